/*
 * Keeps a table of task states in step with a worker's signals and passes those signals on to the
 * manager's own listeners. Each handler first writes the new state under the write lock, releases
 * it, and then emits. That order matters because the lock is not recursive: a directly connected
 * listener that calls a getter would otherwise deadlock. A task must be added before its signals
 * arrive, since updates for an unknown id leave the table alone.
 */
#include "Processing/EngineWorker.h"
#include "Utils/Logger.h"

#include <QDebug>

TaskManager::TaskManager(Reporting reporting, QObject *parent)
    : QObject(parent)
    , m_reporting(reporting)
{
}

void TaskManager::follow(TaskWorker *worker)
{
    // With automatic connections, signals emitted on the worker's thread are queued to this
    // object's thread, so the handlers run there one after another.
    connect(worker, &TaskWorker::taskStarted, this, &TaskManager::onStarted);
    connect(worker, &TaskWorker::taskProgress, this, &TaskManager::onProgress);
    connect(worker, &TaskWorker::taskFailed, this, &TaskManager::onFailed);
    connect(worker, &TaskWorker::taskCancelled, this, &TaskManager::onCancelled);
    connect(worker, &TaskWorker::queueSizeChanged, this, &TaskManager::onQueueSize);
    connect(worker, &TaskWorker::allTasksCompleted, this, &TaskManager::onAllDone);
}

void TaskManager::addTask(const QString &taskId)
{
    QWriteLocker lock(&m_lock);
    // Adding an id that is already in the table replaces its entry, which resets status, progress
    // and error.
    m_tasks.insert(taskId, Entry());
}

void TaskManager::noteCompleted(const QString &taskId)
{
    update(taskId, Status::Completed, 100);
}

QString TaskManager::getTaskStatus(const QString &taskId) const
{
    QReadLocker lock(&m_lock);
    const auto it = m_tasks.constFind(taskId);
    if (it == m_tasks.constEnd())
        return QStringLiteral("Unknown");
    switch (it->status) {
    case Status::Pending: return QStringLiteral("Pending");
    case Status::Processing: return QStringLiteral("Processing");
    case Status::Completed: return QStringLiteral("Completed");
    case Status::Failed: return QStringLiteral("Failed");
    case Status::Cancelled: return QStringLiteral("Cancelled");
    }
    return QStringLiteral("Unknown");
}

int TaskManager::getTaskProgress(const QString &taskId) const
{
    QReadLocker lock(&m_lock);
    const auto it = m_tasks.constFind(taskId);
    return it == m_tasks.constEnd() ? 0 : it->progress;
}

QString TaskManager::taskError(const QString &taskId) const
{
    QReadLocker lock(&m_lock);
    const auto it = m_tasks.constFind(taskId);
    return it == m_tasks.constEnd() ? QString() : it->error;
}

int TaskManager::queueSize() const
{
    QReadLocker lock(&m_lock);
    return m_queueSize;
}

bool TaskManager::isProcessing() const
{
    QReadLocker lock(&m_lock);
    return m_processing;
}

// A negative progress or a null error keeps the stored value: a task that fails at 40 % becomes
// Failed and still reads 40.
void TaskManager::update(const QString &taskId, Status status, int progress, const QString *error)
{
    QWriteLocker lock(&m_lock);
    const auto it = m_tasks.find(taskId);
    if (it == m_tasks.end())
        return;
    it->status = status;
    if (progress >= 0)
        it->progress = progress;
    if (error)
        it->error = *error;
}

void TaskManager::onStarted(const QString &taskId)
{
    update(taskId, Status::Processing);
    {
        // Taken after update() has released the lock; holding it across that call would deadlock.
        QWriteLocker lock(&m_lock);
        m_processing = true;
    }
    // The flag is already set here, so in either order listeners of both signals read
    // isProcessing() as true.
    if (m_reporting.stateFirst)
        emit processingStateChanged(true);
    emit taskStarted(taskId);
    if (!m_reporting.stateFirst)
        emit processingStateChanged(true);
    if (m_reporting.debugLines)
        qDebug() << "Task started:" << taskId;
}

void TaskManager::onProgress(const QString &taskId, int progress)
{
    {
        QWriteLocker lock(&m_lock);
        const auto it = m_tasks.find(taskId);
        if (it != m_tasks.end())
            it->progress = progress;
    }
    emit taskProgress(taskId, progress);
}

void TaskManager::onFailed(const QString &taskId, const QString &errorMessage)
{
    update(taskId, Status::Failed, -1, &errorMessage);
    emit taskFailed(taskId, errorMessage);
    // The debug line alone gets the tagged text; the table and the signal carry the message
    // unchanged.
    if (m_reporting.debugLines)
        qDebug() << "Task failed:" << taskId << "Error:" << Logger::withHandedFileTags(errorMessage);
}

void TaskManager::onCancelled(const QString &taskId)
{
    update(taskId, Status::Cancelled);
    emit taskCancelled(taskId);
    if (m_reporting.debugLines)
        qDebug() << "Task cancelled:" << taskId;
}

void TaskManager::onQueueSize(int size)
{
    {
        QWriteLocker lock(&m_lock);
        m_queueSize = size;
    }
    emit queueSizeChanged(size);
}

// The processing flag is cleared here and not when a single task ends, so it stays true between
// queued tasks.
void TaskManager::onAllDone()
{
    {
        QWriteLocker lock(&m_lock);
        m_processing = false;
    }
    if (m_reporting.stateFirst)
        emit processingStateChanged(false);
    emit allTasksCompleted();
    if (!m_reporting.stateFirst)
        emit processingStateChanged(false);
    if (m_reporting.debugLines)
        qDebug() << "All tasks completed";
}
