/*
 * Works through transcription jobs one at a time, driven by the engine's signals. enqueueTask adds
 * a job and, if none is running, schedules processNextTask, which picks the next job and starts
 * the engine; the completed and failed handlers finish the job and schedule again until the queue
 * is empty. m_mutex guards the queue, the stored configuration and the stop flag, because cancels
 * and stop requests arrive from other threads. It is not held while the engine transcribes, so
 * those requests get through during a run.
 */
#include "Processing/TranscriptionWorker.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutexLocker>

#include "Processing/WhisperEngine.h"
#include "Utils/Logger.h"
#include "Utils/linux/HeapRetention.h"

void TranscriptionWorker::setEngineFactory(EngineFactory factory)
{
    EngineMaker<WhisperEngine, WhisperConfig>::shared().set(std::move(factory));
}

TranscriptionWorker::TranscriptionWorker(const WhisperConfig &config, QObject *parent)
    : TaskWorker(parent)
    , m_config(config)
{
    m_engine = EngineMaker<WhisperEngine, WhisperConfig>::shared().create(config);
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
    // Must come before the delete, because stopping may call cancel on the engine.
    stop();
    delete m_engine;
}

void TranscriptionWorker::enqueueTask(const TranscriptionTask &task)
{
    QMutexLocker lock(&m_mutex);
    if (!m_jobs.arrive(task)) {
        qDebug() << "Task cancelled before it arrived:" << task.id;
        emit taskCancelled(task.id);
        return;
    }
    emit taskQueued(task.id);
    emit queueSizeChanged(m_jobs.size());
    qDebug() << "Task enqueued:" << task.id << "Queue size:" << m_jobs.size();
    // While a job runs, its completed or failed handler schedules the next one, so only an idle
    // worker needs a push.
    if (!m_jobs.running())
        scheduleNext();
}

// Callers hold m_mutex, which is not recursive, so calling processNextTask directly would deadlock
// on its lock. The queued call also lets the engine's signal handler return before the next run
// begins, so runs do not nest.
void TranscriptionWorker::scheduleNext()
{
    QMetaObject::invokeMethod(this, &TranscriptionWorker::processNextTask, Qt::QueuedConnection);
}

void TranscriptionWorker::processNextTask()
{
    std::optional<TranscriptionTask> task;
    {
        QMutexLocker lock(&m_mutex);
        // A call queued before requestStop can still arrive after it and must not start anything.
        if (m_stopping)
            return;
        task = m_jobs.startNext();
        if (task) {
            emit queueSizeChanged(m_jobs.size());
            // Cleared under the same lock that marks the job as running. If the lock were released
            // in between, a cancel arriving there would be wiped out and the job would run on.
            m_engine->clearCancel();
        } else {
            m_jobs.setIdle();
            emit allTasksCompleted();
            qDebug() << "All tasks completed";
        }
    }
    if (!task) {
        // Outside the lock: a cancel or a new task need not wait for it.
        handBackFreedMemory();
        return;
    }
    runTask(*task);
}

void TranscriptionWorker::runTask(const TranscriptionTask &task)
{
    WhisperConfig config;
    {
        QMutexLocker lock(&m_mutex);
        config = m_config;
    }
    // The override changes the local copy alone, so the next task starts from the shared
    // configuration again.
    if (!task.modelPathOverride.isEmpty())
        config.modelPath = task.modelPathOverride;
    // Set before each run, which also brings in settings that updateConfig only stored because a
    // job was running.
    m_engine->setConfig(config);
    qDebug() << "Processing task:" << task.id << "Input:" << Logger::pathTag(task.inputPath) << "Output:" << Logger::pathTag(task.outputPath)
             << "Model:" << Logger::pathTag(config.modelPath);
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
    // Emitted before the lock is taken, so a directly connected listener may call queueSize or
    // cancelTask. The job still counts as running at that moment.
    emit taskCompleted(taskId, result);
    QMutexLocker lock(&m_mutex);
    m_jobs.finish(taskId);
    scheduleNext();
}

void TranscriptionWorker::onTranscriptionFailed(const QString &taskId, const QString &errorMessage)
{
    qDebug() << "Transcription failed:" << taskId << "Error:" << Logger::withHandedFileTags(errorMessage);
    QMutexLocker lock(&m_mutex);
    // A cancelled run also ends here; finish tells whether a cancel had been asked for, and the
    // job is then reported as cancelled instead of failed. The lock is released for the signals so
    // that listeners can call back into the worker.
    const bool cancelled = m_jobs.finish(taskId);
    lock.unlock();
    if (cancelled)
        emit taskCancelled(taskId);
    else
        emit taskFailed(taskId, errorMessage);
    lock.relock();
    scheduleNext();
}

void TranscriptionWorker::cancelTask(const QString &taskId)
{
    QMutexLocker lock(&m_mutex);
    switch (m_jobs.cancel(taskId)) {
    case Jobs::Cancel::Running:
        // This only asks the engine to give up; taskCancelled follows from onTranscriptionFailed
        // once the run has ended. A job still waiting is reported at once below.
        m_engine->cancel();
        break;
    case Jobs::Cancel::Removed:
        emit taskCancelled(taskId);
        emit queueSizeChanged(m_jobs.size());
        qDebug() << "Task removed from queue:" << taskId;
        break;
    default:
        break; // its hand-over may still be on the way (behind a run): dropped on arrival
    }
}

void TranscriptionWorker::cancelAll()
{
    QMutexLocker lock(&m_mutex);
    cancelAllLocked();
}

// The caller must hold m_mutex. With one job running and two waiting, two taskCancelled signals go
// out here, and the running job's own follows when the engine reports its end.
void TranscriptionWorker::cancelAllLocked()
{
    if (m_jobs.cancelRunning())
        m_engine->cancel();
    for (const TranscriptionTask &task : m_jobs.takeWaiting())
        emit taskCancelled(task.id);
    emit queueSizeChanged(0);
    qDebug() << "All tasks cancelled";
}

void TranscriptionWorker::updateConfig(const WhisperConfig &config)
{
    QMutexLocker lock(&m_mutex);
    m_config = config;
    // A running job keeps the settings it started with; the new ones reach the engine with the
    // next job.
    if (!m_jobs.running())
        m_engine->setConfig(config);
}

int TranscriptionWorker::queueSize() const
{
    QMutexLocker lock(&m_mutex);
    return m_jobs.size();
}

bool TranscriptionWorker::isProcessing() const
{
    QMutexLocker lock(&m_mutex);
    return m_jobs.running();
}

void TranscriptionWorker::start()
{
    QMutexLocker lock(&m_mutex);
    qDebug() << "TranscriptionWorker started";
    m_stopping = false;
}

void TranscriptionWorker::stop()
{
    requestStop();
}

void TranscriptionWorker::requestStop()
{
    QMutexLocker lock(&m_mutex);
    qDebug() << "TranscriptionWorker stopping...";
    // Flag and cancellation share one hold of the lock, so processNextTask cannot start a job
    // between them. start clears the flag again.
    m_stopping = true;
    cancelAllLocked();
}

void TranscriptionWorker::releaseModelIfIdle()
{
    {
        QMutexLocker lock(&m_mutex);
        // A waiting job would need the model again straight away, so it is unloaded only when
        // nothing is running and nothing is queued.
        if (m_jobs.running() || !m_jobs.isEmpty())
            return;
        m_engine->unloadModel();
    }
    handBackFreedMemory();
}
