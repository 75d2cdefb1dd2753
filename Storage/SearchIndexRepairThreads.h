#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "Storage/QSQLCipherDriver.h"
#include "Storage/SearchIndexRepair.h"

// What the repair's object, on the window's thread, shares with the threads of its full
// check (SearchIndexCheck) and of its rebuild (SearchIndexRebuildRun): the flags each
// side raises, the thread every statement of theirs runs on, and the timings they keep.
namespace SearchIndexRepairThreads {

constexpr int kBusyPollMs = 2;
// Statement steps between two looks at whether a statement of the check or the rebuild is
// to stop or give way: a few, so that a statement's loop looks at every row or so,
// whatever a row costs (a long transcript's words, pages to decrypt).
constexpr int kStepsPerLook = 8;
// The processor time of a slice of the check's reads.
constexpr int kBatchMs = 10;
// A rebuild that gave way to a wait of the application's connection waits in turn until
// that connection commits or rolls back, or until it has not found the database busy for
// so long (a read, which neither hook tells of, or a write the window gave up).
constexpr long long kWindowTurnNs = 100LL * 1000 * 1000;

inline sqlite3 *handleOf(const QSqlDatabase &db)
{
    return db.driver() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
}

inline long long steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace SearchIndexRepairThreads

struct SearchIndexRepair::Checker
{
    std::atomic<bool> yield{false};    // a commit of the application's connection waits
    std::atomic<bool> stopping{false}; // the object goes
};

// Made on the object's thread and only written on the rebuild's: no block the rebuild's
// thread allocates reaches the object's thread, but for a failure's texts.
struct SearchIndexRepair::Rebuilder
{
    std::atomic<bool> stopping{false}; // the object goes
    std::atomic<int> percent{0};       // the last progress the run reported
    std::atomic<bool> ended{false};    // the run is over and `rebuilt` says how
    Rebuilt rebuilt;

    // The application's connection (the window's writes) goes first: it raises
    // `windowWaits` when it finds the database busy, and lowers it when its transaction
    // ends. A batch under way then gives way at once unless it is of one recording (so that
    // the rebuild moves however often the window writes), and no batch begins until the
    // window's turn is over.
    std::atomic<bool> windowWaits{false};
    std::atomic<long long> windowWaitedNs{0}; // when it last found the database busy
    std::atomic<bool> mayGiveWay{false};      // the batch under way may be given up
    std::atomic<bool> gaveWay{false};         // the last batch was given up for the window
    std::atomic<bool> outgrown{false};        // ... or for outgrowing its size
    std::atomic<int> turnsGiven{0};           // batches given up, for the log

    bool windowsTurn() const
    {
        using namespace SearchIndexRepairThreads;
        return windowWaits.load() && steadyNs() - windowWaitedNs.load() < kWindowTurnNs;
    }
};

// A thread of the window's priority that runs every statement of the check and the
// rebuild: the reads of the check, the rebuild's batches and the steps between them,
// each connection's open and close. A statement holds the database (a read holds up the
// window's commits, a batch's writes its reads and writes), and on the repair's
// low-priority thread, which waits long for a processor on a busy machine, it held the
// database for as long, and the window's writes waited; here a write that waits stops
// the statement at its next look, at once. The low-priority thread only starts each piece
// of work and grants a long read its slices of processor time, so that on a busy machine
// the repair moves as slowly as that thread gets a processor. Made on the window's
// thread, whose priority a new thread takes.
class SearchIndexRepair::BatchThread
{
public:
    BatchThread()
        : m_thread([this] { serve(); })
    {
    }
    ~BatchThread()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    BatchThread(const BatchThread &) = delete;
    BatchThread &operator=(const BatchThread &) = delete;

    // Runs `work` on the thread and returns once it has run; meanwhile grants each slice
    // it asks for (nextSlice) as soon as the calling thread gets a processor.
    void run(const std::function<void()> &work)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_work = &work;
        m_wake.notify_all();
        for (;;) {
            m_done.wait(lock, [this] { return m_work == nullptr || m_sliceAsked; });
            if (m_work == nullptr)
                return;
            m_sliceAsked = false;
            m_sliceGranted = true;
            m_wake.notify_all();
        }
    }

    // On the thread, from work that has used its slice: waits until run()'s caller grants
    // the next one. False, as soon as `giveWay` says so (looked at every SearchIndexRepairThreads::kBusyPollMs):
    // the work holds the database while it waits.
    bool nextSlice(const std::function<bool()> &giveWay)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_sliceAsked = true;
        m_done.notify_all();
        while (!m_sliceGranted) {
            if (giveWay()) {
                m_sliceAsked = false;
                return false;
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(SearchIndexRepairThreads::kBusyPollMs));
        }
        m_sliceGranted = false;
        return true;
    }

private:
    void serve()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_quit || m_work != nullptr; });
            if (m_quit)
                return;
            const std::function<void()> *work = m_work;
            lock.unlock();
            (*work)();
            lock.lock();
            m_work = nullptr;
            m_sliceAsked = false;
            m_sliceGranted = false;
            m_done.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void()> *m_work = nullptr;
    bool m_sliceAsked = false;
    bool m_sliceGranted = false;
    bool m_quit = false;
    std::thread m_thread;
};
