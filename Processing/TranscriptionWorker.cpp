#include "Processing/TranscriptionWorker.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutexLocker>

#include "Processing/WhisperEngine.h"

namespace {

constexpr int kRememberedCancels = 64;

QMutex &factoryMutex()
{
    static QMutex m;
    return m;
}

TranscriptionWorker::EngineFactory &engineFactory()
{
    static TranscriptionWorker::EngineFactory f;
    return f;
}

} // namespace

void TranscriptionWorker::setEngineFactory(EngineFactory factory)
{
    QMutexLocker lock(&factoryMutex());
    engineFactory() = std::move(factory);
}

TranscriptionWorker::TranscriptionWorker(const WhisperConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
    {
        QMutexLocker lock(&factoryMutex());
        if (engineFactory())
            m_engine = engineFactory()(config);
    }
    if (!m_engine)
        m_engine = new WhisperEngine(config);
    connect(m_engine, &WhisperEngine::transcriptionStarted, this, &TranscriptionWorker::onTranscriptionStarted);
    connect(m_engine, &WhisperEngine::transcriptionCompleted, this, &TranscriptionWorker::onTranscriptionCompleted);
    connect(m_engine, &WhisperEngine::transcriptionFailed, this, &TranscriptionWorker::onTranscriptionFailed);
    connect(m_engine, &WhisperEngine::progressUpdated, this, &TranscriptionWorker::onProgressUpdated);
    connect(m_engine, &WhisperEngine::stepChanged, this, &TranscriptionWorker::taskStep);
    connect(m_engine, &WhisperEngine::segmentsDecoded, this, &TranscriptionWorker::taskSegments);
    connect(m_engine, &WhisperEngine::checkpointed, this, &TranscriptionWorker::taskCheckpoint);
}

TranscriptionWorker::~TranscriptionWorker()
{
    stop();
    delete m_engine;
}

void TranscriptionWorker::enqueueTask(const TranscriptionTask &task)
{
    QMutexLocker lock(&m_mutex);
    if (m_cancelledBeforeArrival.removeOne(task.id)) {
        qDebug() << "Task cancelled before it arrived:" << task.id;
        emit taskCancelled(task.id);
        return;
    }
    m_queue.append(task);
    emit taskQueued(task.id);
    emit queueSizeChanged(int(m_queue.size()));
    qDebug() << "Task enqueued:" << task.id << "Queue size:" << m_queue.size();
    if (!m_processing)
        scheduleNext();
}

void TranscriptionWorker::scheduleNext()
{
    QMetaObject::invokeMethod(this, &TranscriptionWorker::processNextTask, Qt::QueuedConnection);
}

void TranscriptionWorker::processNextTask()
{
    TranscriptionTask task;
    {
        QMutexLocker lock(&m_mutex);
        if (m_stopping)
            return;
        if (!m_queue.isEmpty()) {
            task = m_queue.takeFirst();
            emit queueSizeChanged(int(m_queue.size()));
        }
        if (task.id.isEmpty()) {
            m_processing = false;
            emit allTasksCompleted();
            qDebug() << "All tasks completed";
            return;
        }
        m_processing = true;
        m_currentTask = task;
        m_cancelledTaskId.clear();
        m_engine->clearCancel();
    }
    runTask(task);
}

void TranscriptionWorker::runTask(const TranscriptionTask &task)
{
    WhisperConfig config;
    {
        QMutexLocker lock(&m_mutex);
        config = m_config;
    }
    if (!task.modelPathOverride.isEmpty())
        config.modelPath = task.modelPathOverride;
    m_engine->setConfig(config);
    qDebug() << "Processing task:" << task.id << "Input:" << task.inputPath << "Output:" << task.outputPath
             << "Model:" << config.modelPath;
    m_engine->transcribe(task);
}

void TranscriptionWorker::onTranscriptionStarted(const QString &taskId)
{
    emit taskStarted(taskId);
    qDebug() << "Transcription started:" << taskId;
}

void TranscriptionWorker::onProgressUpdated(const QString &taskId, int progress)
{
    emit taskProgress(taskId, progress);
}

void TranscriptionWorker::onTranscriptionCompleted(const QString &taskId, const TranscriptionResult &result)
{
    qDebug() << "Transcription completed:" << taskId << "segments:" << result.segments.size()
             << "language:" << result.language;
    emit taskCompleted(taskId, result);
    QMutexLocker lock(&m_mutex);
    m_processing = false;
    scheduleNext();
}

void TranscriptionWorker::onTranscriptionFailed(const QString &taskId, const QString &errorMessage)
{
    qDebug() << "Transcription failed:" << taskId << "Error:" << errorMessage;
    bool cancelled = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!taskId.isEmpty() && taskId == m_cancelledTaskId) {
            cancelled = true;
            m_cancelledTaskId.clear();
        }
    }
    if (cancelled)
        emit taskCancelled(taskId);
    else
        emit taskFailed(taskId, errorMessage);
    QMutexLocker lock(&m_mutex);
    m_processing = false;
    scheduleNext();
}

void TranscriptionWorker::cancelTask(const QString &taskId)
{
    QMutexLocker lock(&m_mutex);
    if (m_processing && taskId == m_currentTask.id) {
        m_cancelledTaskId = taskId;
        m_engine->cancel();
        return;
    }
    for (int i = 0; i < m_queue.size(); ++i) {
        if (m_queue.at(i).id == taskId) {
            m_queue.removeAt(i);
            emit taskCancelled(taskId);
            emit queueSizeChanged(int(m_queue.size()));
            qDebug() << "Task removed from queue:" << taskId;
            return;
        }
    }
    // Its hand-over may still be on the way (behind a run): drop it on arrival.
    if (!taskId.isEmpty() && taskId != m_currentTask.id && !m_cancelledBeforeArrival.contains(taskId)) {
        m_cancelledBeforeArrival.append(taskId);
        while (m_cancelledBeforeArrival.size() > kRememberedCancels)
            m_cancelledBeforeArrival.removeFirst();
    }
}

void TranscriptionWorker::cancelAll()
{
    QMutexLocker lock(&m_mutex);
    cancelAllLocked();
}

void TranscriptionWorker::cancelAllLocked()
{
    if (m_processing) {
        m_cancelledTaskId = m_currentTask.id;
        m_engine->cancel();
    }
    while (!m_queue.isEmpty())
        emit taskCancelled(m_queue.takeFirst().id);
    emit queueSizeChanged(0);
    qDebug() << "All tasks cancelled";
}

void TranscriptionWorker::updateConfig(const WhisperConfig &config)
{
    QMutexLocker lock(&m_mutex);
    m_config = config;
    if (!m_processing)
        m_engine->setConfig(config);
}

int TranscriptionWorker::queueSize() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_queue.size());
}

bool TranscriptionWorker::isProcessing() const
{
    QMutexLocker lock(&m_mutex);
    return m_processing;
}

void TranscriptionWorker::start()
{
    QMutexLocker lock(&m_mutex);
    qDebug() << "TranscriptionWorker started";
    m_stopping = false;
}

void TranscriptionWorker::stop()
{
    QMutexLocker lock(&m_mutex);
    qDebug() << "TranscriptionWorker stopping...";
    m_stopping = true;
    cancelAllLocked();
}

void TranscriptionWorker::releaseModelIfIdle()
{
    QMutexLocker lock(&m_mutex);
    if (!m_processing && m_queue.isEmpty())
        m_engine->unloadModel();
}
