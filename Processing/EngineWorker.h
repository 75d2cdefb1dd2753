#pragma once

#include "Utils/WorkerThread.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The shape every engine manager shares: a worker object on a thread of its
// own, made with the manager, handed jobs by queued calls, cancelled through
// flags it reads at its checkpoints, and stopped within a bound when the
// manager goes. The pieces below are that shape's parts; each manager keeps
// only what differs (its engine, its records, its signals).

// Owns the worker and its thread. Worker::requestStop must be safe from any
// thread: it sets the worker's stop flag and cancels the running job, so the
// thread's loop ends within the wait unless an engine call ignores the cancel.
template<typename Worker>
class EngineWorker
{
public:
    template<typename... Args>
    explicit EngineWorker(const QString &threadName, Args &&...args)
        : m_thread(threadName)
        , m_worker(new Worker(std::forward<Args>(args)...))
    {
        m_thread.adopt(m_worker);
    }
    // Without a stop before, the thread's default wait applies.
    ~EngineWorker()
    {
        if (!m_stopped)
            m_worker->requestStop();
    }
    EngineWorker(const EngineWorker &) = delete;
    EngineWorker &operator=(const EngineWorker &) = delete;

    void start() { m_thread.start(); }

    Worker *get() const { return m_worker; }
    Worker *operator->() const { return m_worker; }

    // Runs the call on the worker's thread after what it is running now.
    template<typename Call>
    void post(Call &&call) const
    {
        QMetaObject::invokeMethod(m_worker, std::forward<Call>(call), Qt::QueuedConnection);
    }

    // Asks the worker to stop, ends the loop and waits up to waitMs. A thread
    // still running then is left to finish on its own (the worker goes with it)
    // and the warning is logged; an empty warning leaves the report to the
    // caller. True when the thread stopped.
    bool stop(int waitMs, const QString &timeoutWarning, const QString &sourceFile)
    {
        if (m_stopped)
            return m_stoppedInTime;
        m_stopped = true;
        m_worker->requestStop();
        m_stoppedInTime = m_thread.stop(waitMs, timeoutWarning, sourceFile);
        return m_stoppedInTime;
    }

private:
    WorkerThread m_thread;
    Worker *m_worker;
    bool m_stopped = false;
    bool m_stoppedInTime = true;
};

// Where workers get their engine: the real one, or the scripted one a test
// sets. Safe from any thread.
template<typename Engine, typename Config>
class EngineMaker
{
public:
    using Make = std::function<Engine *(const Config &)>;

    // The one every worker of this engine asks.
    static EngineMaker &shared()
    {
        static EngineMaker maker;
        return maker;
    }

    // An empty function restores the real engine.
    void set(Make make)
    {
        QMutexLocker lock(&m_mutex);
        m_make = std::move(make);
    }

    Engine *create(const Config &config)
    {
        {
            QMutexLocker lock(&m_mutex);
            if (m_make) {
                if (Engine *engine = m_make(config))
                    return engine;
            }
        }
        return new Engine(config);
    }

private:
    QMutex m_mutex;
    Make m_make;
};

// What a worker with a queue of engine tasks tells its manager; the result
// signal, whose type is the engine's own, stays with each worker.
class TaskWorker : public QObject
{
    Q_OBJECT
public:
    explicit TaskWorker(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

signals:
    void taskQueued(const QString &taskId);
    void taskStarted(const QString &taskId);
    void taskProgress(const QString &taskId, int progress);
    void taskFailed(const QString &taskId, const QString &errorMessage);
    void taskCancelled(const QString &taskId);
    void queueSizeChanged(int size);
    void allTasksCompleted();
};

// A worker's first-in first-out jobs, the one running, and which were
// cancelled. Not locked: the worker calls it under its own lock. Id names the
// task's id field.
template<typename Task, QString Task::*Id>
class JobQueue
{
public:
    enum class Cancel {
        Running,    // the running job is marked: it ends as cancelled
        Removed,    // a waiting job was taken out
        Remembered, // not here yet: it is dropped when its hand-over arrives
        Ignored,    // an empty id, or the job that just ended
    };

    // A hand-over arrives: false when its job was cancelled on the way (then
    // it is dropped), else it waits at the end.
    bool arrive(const Task &task)
    {
        if (m_cancelledEarly.removeOne(task.*Id))
            return false;
        m_waiting.append(task);
        return true;
    }

    // The first waiting job becomes the running one; none when nothing waits.
    std::optional<Task> startNext()
    {
        if (m_waiting.isEmpty())
            return std::nullopt;
        m_current = m_waiting.takeFirst();
        m_running = true;
        m_cancelledRunning.clear();
        return m_current;
    }

    Cancel cancel(const QString &id)
    {
        if (m_running && id == m_current.*Id) {
            m_cancelledRunning = id;
            return Cancel::Running;
        }
        for (qsizetype i = 0; i < m_waiting.size(); ++i) {
            if (m_waiting.at(i).*Id == id) {
                m_waiting.removeAt(i);
                return Cancel::Removed;
            }
        }
        if (id.isEmpty() || id == m_current.*Id)
            return Cancel::Ignored;
        if (!m_cancelledEarly.contains(id)) {
            m_cancelledEarly.append(id);
            while (m_cancelledEarly.size() > kRememberedCancels)
                m_cancelledEarly.removeFirst();
        }
        return Cancel::Remembered;
    }

    // Marks the running job cancelled; false when none runs.
    bool cancelRunning()
    {
        if (m_running)
            m_cancelledRunning = m_current.*Id;
        return m_running;
    }

    // Every waiting job, taken out in order.
    QList<Task> takeWaiting() { return std::exchange(m_waiting, {}); }

    // The running job ended; true when it was cancelled, so that its failure
    // is reported as a cancel.
    bool finish(const QString &id)
    {
        m_running = false;
        if (id.isEmpty() || id != m_cancelledRunning)
            return false;
        m_cancelledRunning.clear();
        return true;
    }

    void setIdle() { m_running = false; }
    bool running() const { return m_running; }
    int size() const { return int(m_waiting.size()); }
    bool isEmpty() const { return m_waiting.isEmpty(); }

private:
    static constexpr int kRememberedCancels = 64;

    QList<Task> m_waiting;
    Task m_current;
    bool m_running = false;
    QString m_cancelledRunning;
    QStringList m_cancelledEarly;
};

// The main thread's side of a TaskWorker: the table of this run's tasks and
// the worker's queue as last reported, readable from any thread. Each manager
// adds its result signal and its configuration.
class TaskManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int queueSize READ queueSize NOTIFY queueSizeChanged)
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY processingStateChanged)
public:
    // "Pending", "Processing", "Completed", "Failed", "Cancelled", or "Unknown".
    Q_INVOKABLE QString getTaskStatus(const QString &taskId) const;
    Q_INVOKABLE int getTaskProgress(const QString &taskId) const;
    // The failure text of a task that failed; empty otherwise.
    QString taskError(const QString &taskId) const;
    int queueSize() const;
    bool isProcessing() const;

signals:
    void taskStarted(const QString &taskId);
    void taskProgress(const QString &taskId, int progress);
    void taskFailed(const QString &taskId, const QString &errorMessage);
    void taskCancelled(const QString &taskId);
    void queueSizeChanged(int size);
    void processingStateChanged(bool isProcessing);
    void allTasksCompleted();

protected:
    // How a manager tells its listeners: whether processingStateChanged comes
    // before taskStarted and allTasksCompleted (else after them), and whether
    // task starts, failures, cancels and the empty queue are written as debug
    // lines.
    struct Reporting
    {
        bool stateFirst = false;
        bool debugLines = false;
    };
    explicit TaskManager(Reporting reporting, QObject *parent = nullptr);

    // Keeps the table in step with the worker's signals and passes them on.
    void follow(TaskWorker *worker);
    // A new task: Pending at 0 %.
    void addTask(const QString &taskId);
    // Its result arrived: Completed at 100 %, before the manager passes it on.
    void noteCompleted(const QString &taskId);

private:
    enum class Status { Pending, Processing, Completed, Failed, Cancelled };
    struct Entry
    {
        Status status = Status::Pending;
        int progress = 0;
        QString error;
    };

    void update(const QString &taskId, Status status, int progress = -1, const QString *error = nullptr);
    void onStarted(const QString &taskId);
    void onProgress(const QString &taskId, int progress);
    void onFailed(const QString &taskId, const QString &errorMessage);
    void onCancelled(const QString &taskId);
    void onQueueSize(int size);
    void onAllDone();

    const Reporting m_reporting;
    mutable QReadWriteLock m_lock;
    QMap<QString, Entry> m_tasks;
    int m_queueSize = 0;
    bool m_processing = false;
};
