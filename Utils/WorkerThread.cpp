/*
 * Gives one worker object its own QThread and ends that thread within a bounded wait. adopt() and
 * start() need the thread, so they have to come before stop(), which clears the pointer whether it
 * deleted or abandoned the thread.
 */
#include "Utils/WorkerThread.h"

#include "Utils/Logger.h"

#include <QObject>
#include <QThread>

#include <atomic>

namespace {
constexpr int kDefaultWaitMs = 10000;
// Atomic, because owners on different threads may report at the same time.
std::atomic<int> s_abandoned{0};
}

int WorkerThread::abandonedCount()
{
    return s_abandoned.load();
}

void WorkerThread::noteAbandoned()
{
    s_abandoned.fetch_add(1);
}

WorkerThread::WorkerThread(const QString &name)
    : m_thread(new QThread)
{
    if (!name.isEmpty())
        m_thread->setObjectName(name);
}

WorkerThread::~WorkerThread()
{
    if (m_thread)
        stop(kDefaultWaitMs, QStringLiteral("worker thread %1 did not stop in time").arg(m_thread->objectName()),
             QStringLiteral(__FILE__));
}

void WorkerThread::adopt(QObject *worker)
{
    worker->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
}

void WorkerThread::start()
{
    m_thread->start(QThread::InheritPriority);
}

bool WorkerThread::stop(int waitMs, const QString &timeoutWarning, const QString &sourceFile)
{
    // Makes a second call, such as the destructor's, harmless; it returns true even if the first
    // one timed out.
    if (!m_thread)
        return true;
    m_thread->quit();
    if (!m_thread->wait(waitMs)) {
        if (!timeoutWarning.isEmpty())
            Logger::instance()->log(Logger::WARNING, timeoutWarning, sourceFile);
        m_thread = nullptr; // abandoned: a running thread is never destroyed
        noteAbandoned();
        return false;
    }
    delete m_thread;
    m_thread = nullptr;
    return true;
}
