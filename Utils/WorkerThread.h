#pragma once

#include <QString>

class QObject;
class QThread;

// The long-lived thread of one worker object. The worker moves onto it and is
// deleted (deferred) when the thread finishes. Stopping waits a bounded time:
// a thread still running after that is left to finish on its own and never
// destroyed under itself.
class WorkerThread
{
public:
    explicit WorkerThread(const QString &name = QString());
    // Stops with the default wait when stop has not run.
    ~WorkerThread();
    WorkerThread(const WorkerThread &) = delete;
    WorkerThread &operator=(const WorkerThread &) = delete;

    // Moves a parentless worker onto the thread; it goes when the thread finishes.
    void adopt(QObject *worker);
    // Starts with the creating thread's priority.
    void start();
    // Ends the event loop and waits up to waitMs; on timeout logs the warning
    // (tagged with the caller's source file; an empty one is the caller's to
    // report) and abandons the thread. True when it stopped.
    bool stop(int waitMs, const QString &timeoutWarning, const QString &sourceFile);

    QThread *thread() const { return m_thread; }

    // Threads of this process that did not stop within their wait and were left
    // running; owners that wait for a thread of their own report theirs too.
    static int abandonedCount();
    static void noteAbandoned();

private:
    QThread *m_thread = nullptr;
};
