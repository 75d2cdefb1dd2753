/*
 * Runs summary jobs one after another on a single engine. enqueueTask queues a job,
 * processNextTask takes the next one, processTask hands it to the engine, and the engine's
 * completed or failed signal finishes it and schedules another round. m_mutex guards the queue,
 * the engine pointer and the config, and is released before the long call to summarize. start has
 * to run first because it creates the engine; without one, processTask reports the job as failed.
 */
#include "Processing/SummaryWorker.h"

#include "Processing/LlamaEngine.h"
#include "Setup/GpuMemory.h"
#include "Utils/linux/HeapRetention.h"

#include <QMetaObject>
#include <QMutexLocker>

void SummaryWorker::setEngineFactory(EngineFactory factory)
{
    EngineMaker<LlamaEngine, LlamaConfig>::shared().set(std::move(factory));
}

SummaryWorker::SummaryWorker(const LlamaConfig &config, QObject *parent)
    : TaskWorker(parent)
    , m_config(config)
{
    // The pointer is copied under the lock and the lock dropped before the engine call, so a
    // release does not hold up cancelTask or queueSize. Before start there is no engine and the
    // answer is false.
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
    // The member is cleared under the lock before the delete, so a later engine() call or release
    // request sees null instead of a dying engine.
    LlamaEngine *engine = m_engine;
    m_engine = nullptr;
    m_jobs.takeWaiting();
    lock.unlock();
    if (engine && engine->isRunning())
        engine->cancel();
    delete engine;
}

void SummaryWorker::start()
{
    m_stopping = false;
    QMutexLocker lock(&m_mutex);
    // A second start keeps the engine and its connections; connecting again would deliver each
    // signal twice.
    if (!m_engine) {
        m_engine = EngineMaker<LlamaEngine, LlamaConfig>::shared().create(m_config);
        // Direct connections run the slots in the emitting thread. The completed and failed slots
        // lock m_mutex, which is not recursive, so summarize must be called with it released.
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
    // Set before the cancel, so the round that the failed signal schedules finds the flag and
    // takes no further job.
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
    // A refused task is one whose cancel came before it did; it is reported as cancelled and never
    // queued.
    if (!m_jobs.arrive(task)) {
        lock.unlock();
        emit taskCancelled(task.taskId);
        return;
    }
    emit taskQueued(task.taskId);
    emit queueSizeChanged(m_jobs.size());
    // While a job runs, its finish slot schedules the next round, so a wake-up is needed only when
    // none is running.
    if (!m_jobs.running())
        scheduleNext();
}

void SummaryWorker::scheduleNext()
{
    // Queued for two reasons: enqueueTask calls this with m_mutex held, which a direct call would
    // lock again, and the next job must not start inside the engine's signal for the last one.
    QMetaObject::invokeMethod(this, &SummaryWorker::processNextTask, Qt::QueuedConnection);
}

void SummaryWorker::cancelTask(const QString &taskId)
{
    QMutexLocker lock(&m_mutex);
    switch (m_jobs.cancel(taskId)) {
    case Jobs::Cancel::Running:
        // No signal here: the engine reports the cancel as a failure, and onSummaryFailed turns
        // that into taskCancelled.
        if (m_engine)
            m_engine->cancel();
        break;
    case Jobs::Cancel::Removed: {
        // A waiting task goes at once rather than running for minutes to be discarded.
        const int size = m_jobs.size();
        lock.unlock();
        emit queueSizeChanged(size);
        emit taskCancelled(taskId);
        break;
    }
    default:
        break; // not here yet (its queued enqueue call is on its way): dropped when it arrives
    }
}

// Waiting tasks are dropped without a signal; the running one ends as the
// engine reports its cancel.
void SummaryWorker::cancelAll()
{
    QMutexLocker lock(&m_mutex);
    m_jobs.takeWaiting();
    emit queueSizeChanged(0);
    if (m_engine && m_engine->isRunning())
        m_engine->cancel();
}

void SummaryWorker::updateConfig(const LlamaConfig &config)
{
    QMutexLocker lock(&m_mutex);
    m_config = config;
    // A running job keeps the settings it began with. The new ones reach the next job anyway,
    // since processTask sets the config each time.
    if (m_engine && !m_jobs.running())
        m_engine->setConfig(config);
}

int SummaryWorker::queueSize() const
{
    QMutexLocker lock(&m_mutex);
    return m_jobs.size();
}

bool SummaryWorker::isProcessing() const
{
    QMutexLocker lock(&m_mutex);
    return m_jobs.running();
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
    QMutexLocker lock(&m_mutex);
    const std::optional<SummaryTask> task = m_jobs.startNext();
    if (!task) {
        m_jobs.setIdle();
        // Unlocked first, so a directly connected slot may call queueSize or isProcessing without
        // a deadlock.
        lock.unlock();
        emit allTasksCompleted();
        handBackFreedMemory();
        return;
    }
    emit queueSizeChanged(m_jobs.size());
    lock.unlock();
    processTask(*task);
}

void SummaryWorker::processTask(const SummaryTask &task)
{
    QMutexLocker lock(&m_mutex);
    LlamaEngine *engine = m_engine;
    if (!engine) {
        m_jobs.finish(task.taskId);
        lock.unlock();
        emit taskFailed(task.taskId, QStringLiteral("Engine not initialized"));
        return;
    }
    // A copy, so a model override lasts for this job only and the next starts from m_config again.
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
        m_jobs.finish(taskId);
    }
    scheduleNext();
}

void SummaryWorker::onSummaryFailed(const QString &taskId, const QString &errorMessage)
{
    QMutexLocker lock(&m_mutex);
    // finish tells whether this job had been cancelled, which separates a wanted end from a real
    // failure.
    const bool cancelled = m_jobs.finish(taskId);
    lock.unlock();
    if (cancelled)
        emit taskCancelled(taskId);
    else
        emit taskFailed(taskId, errorMessage);
    scheduleNext();
}
