#include "Processing/SummaryWorker.h"

#include "Processing/LlamaEngine.h"
#include "Setup/GpuMemory.h"

#include <QMetaObject>
#include <QMutexLocker>

namespace {

QMutex &factoryMutex()
{
    static QMutex m;
    return m;
}

SummaryWorker::EngineFactory &engineFactory()
{
    static SummaryWorker::EngineFactory f;
    return f;
}

} // namespace

void SummaryWorker::setEngineFactory(EngineFactory factory)
{
    QMutexLocker lock(&factoryMutex());
    engineFactory() = std::move(factory);
}

SummaryWorker::SummaryWorker(const LlamaConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
    GpuMemory::addHolder(this, [this] {
        QMutexLocker lock(&m_mutex);
        LlamaEngine *engine = m_engine;
        lock.unlock();
        return engine ? engine->releaseGpuModel() : false;
    });
}

SummaryWorker::~SummaryWorker()
{
    m_stopping = true;
    QMutexLocker lock(&m_mutex);
    LlamaEngine *engine = m_engine;
    m_engine = nullptr;
    m_queue.clear();
    lock.unlock();
    if (engine && engine->isRunning())
        engine->cancel();
    delete engine;
}

void SummaryWorker::start()
{
    m_stopping = false;
    QMutexLocker lock(&m_mutex);
    if (!m_engine) {
        {
            QMutexLocker factoryLock(&factoryMutex());
            if (engineFactory())
                m_engine = engineFactory()(m_config);
        }
        if (!m_engine)
            m_engine = new LlamaEngine(m_config);
        connect(m_engine, &LlamaEngine::summaryStarted, this, &SummaryWorker::onSummaryStarted,
                Qt::DirectConnection);
        connect(m_engine, &LlamaEngine::summaryCompleted, this,
                &SummaryWorker::onSummaryCompleted, Qt::DirectConnection);
        connect(m_engine, &LlamaEngine::summaryFailed, this, &SummaryWorker::onSummaryFailed,
                Qt::DirectConnection);
        connect(m_engine, &LlamaEngine::progressUpdated, this, &SummaryWorker::onProgressUpdated,
                Qt::DirectConnection);
    }
    lock.unlock();
    processNextTask();
}

void SummaryWorker::requestStop()
{
    m_stopping = true;
    QMutexLocker lock(&m_mutex);
    if (m_engine && m_engine->isRunning())
        m_engine->cancel();
}

void SummaryWorker::stop()
{
    requestStop();
}

void SummaryWorker::enqueueTask(const SummaryTask &task)
{
    QMutexLocker lock(&m_mutex);
    if (m_cancelledEarly.remove(task.taskId)) {
        lock.unlock();
        emit taskCancelled(task.taskId);
        return;
    }
    m_queue.append(task);
    emit taskQueued(task.taskId);
    emit queueSizeChanged(int(m_queue.size()));
    if (!m_processing)
        scheduleNext();
}

void SummaryWorker::scheduleNext()
{
    QMetaObject::invokeMethod(this, &SummaryWorker::processNextTask, Qt::QueuedConnection);
}

void SummaryWorker::cancelTask(const QString &taskId)
{
    QMutexLocker lock(&m_mutex);
    if (m_processing && m_currentTask.taskId == taskId) {
        m_cancelledTaskId = taskId;
        if (m_engine)
            m_engine->cancel();
        return;
    }
    for (qsizetype i = 0; i < m_queue.size(); ++i) {
        if (m_queue.at(i).taskId == taskId) {
            // A waiting task goes at once rather than running for minutes to be discarded.
            m_queue.removeAt(i);
            const int size = int(m_queue.size());
            lock.unlock();
            emit queueSizeChanged(size);
            emit taskCancelled(taskId);
            return;
        }
    }
    // Not here yet (its queued enqueue call is still on its way): dropped when it arrives.
    // The running task's cancel target stays as it is.
    if (!taskId.isEmpty() && m_currentTask.taskId != taskId)
        m_cancelledEarly.insert(taskId);
}

void SummaryWorker::cancelAll()
{
    QMutexLocker lock(&m_mutex);
    m_queue.clear();
    emit queueSizeChanged(0);
    if (m_engine && m_engine->isRunning())
        m_engine->cancel();
}

void SummaryWorker::updateConfig(const LlamaConfig &config)
{
    QMutexLocker lock(&m_mutex);
    m_config = config;
    if (m_engine && !m_processing)
        m_engine->setConfig(config);
}

int SummaryWorker::queueSize() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_queue.size());
}

bool SummaryWorker::isProcessing() const
{
    QMutexLocker lock(&m_mutex);
    return m_processing;
}

LlamaEngine *SummaryWorker::engine() const
{
    QMutexLocker lock(&m_mutex);
    return m_engine;
}

void SummaryWorker::processNextTask()
{
    if (m_stopping)
        return;
    const SummaryTask task = dequeueTask();
    if (!task.taskId.isEmpty()) {
        {
            QMutexLocker lock(&m_mutex);
            m_processing = true;
            m_currentTask = task;
        }
        processTask(task);
    } else {
        {
            QMutexLocker lock(&m_mutex);
            m_processing = false;
        }
        emit allTasksCompleted();
    }
}

SummaryTask SummaryWorker::dequeueTask()
{
    QMutexLocker lock(&m_mutex);
    if (m_queue.isEmpty())
        return SummaryTask();
    const SummaryTask task = m_queue.takeFirst();
    emit queueSizeChanged(int(m_queue.size()));
    return task;
}

void SummaryWorker::processTask(const SummaryTask &task)
{
    QMutexLocker lock(&m_mutex);
    LlamaEngine *engine = m_engine;
    if (!engine) {
        m_processing = false;
        lock.unlock();
        emit taskFailed(task.taskId, QStringLiteral("Engine not initialized"));
        return;
    }
    LlamaConfig config = m_config;
    lock.unlock();
    if (!task.modelPathOverride.isEmpty())
        config.modelPath = task.modelPathOverride;
    engine->setConfig(config);
    engine->summarize(task);
}

void SummaryWorker::onSummaryStarted(const QString &taskId)
{
    emit taskStarted(taskId);
}

void SummaryWorker::onProgressUpdated(const QString &taskId, int progress)
{
    emit taskProgress(taskId, progress);
}

void SummaryWorker::onSummaryCompleted(const QString &taskId, const QString &resultText)
{
    emit taskCompleted(taskId, resultText);
    {
        QMutexLocker lock(&m_mutex);
        m_processing = false;
    }
    scheduleNext();
}

void SummaryWorker::onSummaryFailed(const QString &taskId, const QString &errorMessage)
{
    bool cancelled = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_cancelledTaskId.isEmpty() && m_cancelledTaskId == taskId) {
            m_cancelledTaskId.clear();
            cancelled = true;
        }
    }
    if (cancelled)
        emit taskCancelled(taskId);
    else
        emit taskFailed(taskId, errorMessage);
    {
        QMutexLocker lock(&m_mutex);
        m_processing = false;
    }
    scheduleNext();
}
