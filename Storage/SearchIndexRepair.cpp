#include "Storage/SearchIndexRepair.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "Storage/ConnectionKey.h"
#include "Storage/DatabaseManager.h"
#include "Storage/SearchIndexCheck.h"
#include "Storage/SearchIndexRebuildRun.h"
#include "Storage/SearchIndexRepairThreads.h"
#include "Utils/Logger.h"
#include "Utils/linux/HeapRetention.h"
#include "Utils/linux/ThreadPriority.h"

#include <algorithm>
#include <atomic>

using namespace SearchIndexRepairThreads;

namespace {

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

// How long the application's connection waits on a busy database, as the driver sets it.
constexpr int kBusyWaitMs = 5000;
// A check stopped for a commit runs again after a wait that doubles each time.
constexpr int kFirstRetryMs = 5000;
constexpr int kLastRetryMs = 300000;
// Damage found again while the index is being made anew starts it over, so many times.
constexpr int kMostRestarts = 3;

// The application's connection ended a transaction: the window's turn is over.
int windowCommitted(void *rebuilder)
{
    static_cast<SearchIndexRepair::Rebuilder *>(rebuilder)->windowWaits = false;
    return 0;
}

void windowRolledBack(void *rebuilder)
{
    static_cast<SearchIndexRepair::Rebuilder *>(rebuilder)->windowWaits = false;
}

} // namespace

SearchIndexRepair::SearchIndexRepair(const QString &connectionName, QObject *parent)
    : QObject(parent)
    , m_db(QSqlDatabase::database(connectionName, false))
    , m_checker(std::make_shared<Checker>())
    , m_rebuilder(std::make_shared<Rebuilder>())
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &SearchIndexRepair::runCheck);
    connect(&m_check, &QFutureWatcher<Outcome>::finished, this, &SearchIndexRepair::checkEnded);
    m_lowThread.setMaxThreadCount(1);
    connect(&m_rebuildNotice, &ThreadNotice::posted, this, &SearchIndexRepair::rebuildNoticed);
}

SearchIndexRepair::~SearchIndexRepair()
{
    m_retry.stop();
    m_checker->stopping = true;
    m_rebuilder->stopping = true;
    m_check.waitForFinished();
    m_rebuild.waitForFinished();
    m_batches.reset();
    yieldToCommits(false);
    followWindowTurns(false);
    if (m_progress >= 0 || m_merging) {
        DatabaseManager::s_ftsRebuiltUpTo = -1;
        // What the stopped rebuild freed goes back as after one that ended.
        QThreadPool::globalInstance()->start(&handBackFreedMemory);
    }
}

bool SearchIndexRepair::busy() const
{
    return m_checking || m_retry.isActive() || m_progress >= 0 || m_merging;
}

void SearchIndexRepair::check(const QString &path, const QString &key)
{
    if (busy() || !m_db.isOpen())
        return;
    // Derived once for the library, by the first connection that needs it.
    if (!m_keys || m_keys->path() != path || m_keys->key() != key)
        m_keys = std::make_shared<ConnectionKey>(path, key);
    m_retryMs = kFirstRetryMs;
    if (DatabaseManager::s_ftsRepairDue) {
        m_restarts = 0;
        startRebuild();
        return;
    }
    // An index that failed in this run is made anew at the next start.
    if (!DatabaseManager::s_ftsAvailable)
        return;
    if (DatabaseManager::s_ftsMergesDue)
        startMerges();
    else
        runCheck();
}

void SearchIndexRepair::runCheck()
{
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("tolvan-index-check-%1").arg(++serial);
    m_checker->yield = false;
    m_checking = true;
    yieldToCommits(true);
    m_checkTimer.start();
    m_batches = std::make_unique<BatchThread>();
    BatchThread *batches = m_batches.get();
    m_check.setFuture(QtConcurrent::run(&m_lowThread, [checker = m_checker, name, keys = m_keys, batches] {
        // The check reads on the batch thread, which holds up a waiting commit of the
        // window's only until its next look; this thread grants its slices of processor
        // time, as slowly as a busy machine gives it a processor.
        lowerThreadPriority();
        Outcome outcome;
        batches->run([&] { outcome = SearchIndexCheck::inFull(checker.get(), name, keys.get(), batches); });
        return outcome;
    }));
}

void SearchIndexRepair::checkEnded()
{
    m_checking = false;
    m_batches.reset();
    yieldToCommits(false);
    if (m_checker->stopping.load())
        return;
    const Outcome outcome = m_check.result();
    switch (outcome.verdict) {
    case Verdict::Sound:
        log(Logger::INFO, QStringLiteral("Search index checked in full in %1 ms: sound").arg(m_checkTimer.elapsed()));
        emit finished();
        return;
    case Verdict::Interrupted:
        log(Logger::DEBUG, QStringLiteral("Search index check gave way to a change after %1 ms; again in %2 s")
                               .arg(m_checkTimer.elapsed())
                               .arg(m_retryMs / 1000));
        m_retry.start(m_retryMs);
        m_retryMs = std::min(m_retryMs * 2, kLastRetryMs);
        return;
    case Verdict::Failed:
        log(Logger::WARNING, QStringLiteral("Search index could not be checked in full: %1").arg(outcome.detail));
        emit finished();
        return;
    case Verdict::Damaged:
        break;
    }
    log(Logger::WARNING, QStringLiteral("Search index check found damage in %1 ms: %2")
                             .arg(m_checkTimer.elapsed())
                             .arg(outcome.detail));
    DatabaseManager::markSearchIndexDamaged(m_db, outcome.detail);
    m_restarts = 0;
    startRebuild();
}

void SearchIndexRepair::startRebuild()
{
    log(Logger::INFO, QStringLiteral("Making the search index anew"));
    m_rebuildTimer.start();
    setProgress(0);
    startRun(false);
}

// The index is whole and searched meanwhile: no progress is shown.
void SearchIndexRepair::startMerges()
{
    log(Logger::INFO, QStringLiteral("Finishing the search index's last merges"));
    m_rebuildTimer.start();
    m_merging = true;
    startRun(true);
}

void SearchIndexRepair::startRun(bool mergesOnly)
{
    // The application's connection waits on the rebuild's batches looking often, and the
    // rebuild gives way to it.
    yieldToCommits(true);
    m_rebuilder->percent = 0;
    m_rebuilder->ended = false;
    m_rebuilder->rebuilt = Rebuilt();
    m_rebuilder->windowWaits = false;
    m_rebuilder->turnsGiven = 0;
    followWindowTurns(true);
    // The destructor waits for the run, so the notice outlives it.
    ThreadNotice *notice = &m_rebuildNotice;
    // Ended on this thread too, once the run has: no block of this thread's heap is freed
    // on the low-priority one.
    m_batches = std::make_unique<BatchThread>();
    BatchThread *batches = m_batches.get();
    m_rebuild = QtConcurrent::run(&m_lowThread, [rebuilder = m_rebuilder, keys = m_keys, notice, batches, mergesOnly] {
        // Minutes of work at a large library: where the processors are busy, the window
        // draws first. This thread starts each batch and waits; the batch, which holds the
        // database, runs at the window's priority.
        lowerThreadPriority();
        const auto report = [&rebuilder, notice](int percent) {
            rebuilder->percent = percent;
            notice->post();
        };
        const SearchIndexRebuildRun::Runner onBatchThread = [batches](const std::function<void()> &work) {
            batches->run(work);
        };
        rebuilder->rebuilt = SearchIndexRebuildRun::run(rebuilder.get(), keys.get(), onBatchThread, report, mergesOnly);
        rebuilder->ended = true;
        notice->post();
    });
}

void SearchIndexRepair::rebuildNoticed()
{
    if ((m_progress < 0 && !m_merging) || m_rebuilder->stopping.load())
        return;
    if (!m_merging && m_rebuilder->percent.load() > m_progress)
        setProgress(m_rebuilder->percent.load());
    if (!m_rebuilder->ended.load())
        return;
    m_rebuild.waitForFinished();
    m_batches.reset();
    // The removal read the old index through a page cache of its own, freed on the
    // rebuild's thread, whose heap would keep it. Not on that thread: a heap-wide trim
    // takes every thread's heap lock in turn, the window's too, and a low-priority
    // thread that holds one waits long for a processor on a busy machine.
    QThreadPool::globalInstance()->start(&handBackFreedMemory);
    if (m_merging)
        mergesEnded();
    else
        rebuildEnded();
}

void SearchIndexRepair::mergesEnded()
{
    yieldToCommits(false);
    followWindowTurns(false);
    m_merging = false;
    DatabaseManager::s_ftsMergesDue = false;
    const Rebuilt rebuilt = m_rebuilder->rebuilt;
    if (rebuilt.end == Rebuilt::End::Made) {
        log(Logger::INFO, QStringLiteral("Search index's last merges finished in %1 ms").arg(m_rebuildTimer.elapsed()));
    } else {
        // The index stays whole and searched; the next start tries again.
        const QString why = rebuilt.error.isValid()
                                ? QStringLiteral("[%1] %2").arg(rebuilt.error.nativeErrorCode(), rebuilt.error.text())
                                : rebuilt.detail;
        log(Logger::WARNING, QStringLiteral("The search index's last merges cannot be finished now: %1").arg(why));
    }
    // Damage a change met meanwhile has the index made anew at the next start.
    if (DatabaseManager::s_ftsAvailable)
        runCheck();
    else
        emit finished();
}

void SearchIndexRepair::rebuildEnded()
{
    yieldToCommits(false);
    followWindowTurns(false);
    const Rebuilt rebuilt = m_rebuilder->rebuilt;
    // An entry that failed after the last batch is missing from what was made.
    const bool damaged = rebuilt.end == Rebuilt::End::DamagedMeanwhile
                         || (rebuilt.end == Rebuilt::End::Made
                             && DatabaseManager::s_ftsDamageCount != rebuilt.damageAtStart);
    if (damaged) {
        if (++m_restarts > kMostRestarts) {
            endRebuild(false, QStringLiteral("the index keeps failing while it is made"), Failure::Other);
            return;
        }
        startRebuild();
        return;
    }
    switch (rebuilt.end) {
    case Rebuilt::End::Made:
        log(Logger::INFO, QStringLiteral("Search index made anew for %1 recording(s) in %2 ms, giving way to the "
                                         "window's writes %3 time(s)")
                              .arg(rebuilt.indexed)
                              .arg(m_rebuildTimer.elapsed())
                              .arg(m_rebuilder->turnsGiven.load()));
        endRebuild(true, QString());
        return;
    case Rebuilt::End::Failed:
        if (rebuilt.error.isValid())
            rebuildFailed(rebuilt.error);
        else
            endRebuild(false, rebuilt.detail, Failure::Other);
        return;
    case Rebuilt::End::DamagedMeanwhile:
    case Rebuilt::End::Stopped:
        endRebuild(false, QStringLiteral("stopped"), Failure::Other);
        return;
    }
}

// What the user is told of a failed rebuild: the cause as the database names it.
void SearchIndexRepair::rebuildFailed(const QSqlError &error)
{
    Failure kind = Failure::Other;
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case SQLITE_FULL:
        kind = Failure::DiskFull;
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        kind = Failure::NotWritable;
        break;
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        kind = Failure::DiskError;
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        kind = Failure::Busy;
        break;
    default:
        break;
    }
    endRebuild(false, QStringLiteral("[%1] %2").arg(error.nativeErrorCode(), error.text()), kind);
}

void SearchIndexRepair::endRebuild(bool made, const QString &error, Failure why)
{
    DatabaseManager::s_ftsRepairDue = false;
    if (made) {
        // Before the bound goes: a change from here on writes its entry either way.
        DatabaseManager::s_ftsAvailable = true;
        DatabaseManager::s_ftsRebuiltUpTo = -1;
        setProgress(100);
    } else {
        DatabaseManager::s_ftsRebuiltUpTo = -1;
        // The mark stays: the next start makes it anew.
        log(Logger::WARNING, QStringLiteral("The search index cannot be made anew now, searches scan the texts until "
                                            "the next start: %1")
                                 .arg(error));
        if (m_failure != why) {
            m_failure = why;
            emit failureChanged();
        }
    }
    setProgress(-1);
    emit finished();
}

void SearchIndexRepair::setProgress(int percent)
{
    if (percent == m_progress)
        return;
    m_progress = percent;
    emit progressChanged();
}

void SearchIndexRepair::yieldToCommits(bool yield)
{
    sqlite3 *handle = handleOf(m_db);
    if (!handle || yield == m_yielding)
        return;
    m_yielding = yield;
    if (yield)
        sqlite3_busy_handler(handle, &SearchIndexRepair::onBusy, this);
    else
        sqlite3_busy_timeout(handle, kBusyWaitMs);
}

void SearchIndexRepair::followWindowTurns(bool follow)
{
    sqlite3 *handle = handleOf(m_db);
    if (!handle || follow == m_following)
        return;
    m_following = follow;
    sqlite3_commit_hook(handle, follow ? &windowCommitted : nullptr, follow ? m_rebuilder.get() : nullptr);
    sqlite3_rollback_hook(handle, follow ? &windowRolledBack : nullptr, follow ? m_rebuilder.get() : nullptr);
}

// The application's connection found the database busy: the check's read is what
// holds it (or another program), so the check stops; a rebuild's batch gives way. The
// connection waits as the driver's timeout would have it wait.
int SearchIndexRepair::onBusy(void *self, int count)
{
    auto *repair = static_cast<SearchIndexRepair *>(self);
    repair->m_checker->yield = true;
    repair->m_rebuilder->windowWaitedNs = steadyNs();
    repair->m_rebuilder->windowWaits = true;
    if (count * kBusyPollMs >= kBusyWaitMs)
        return 0;
    sqlite3_sleep(kBusyPollMs);
    return 1;
}
