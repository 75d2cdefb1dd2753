#include "Storage/SearchIndexRepair.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/SearchIndexBuild.h"
#include "Utils/Logger.h"
#include "Utils/linux/HeapRetention.h"
#include "Utils/linux/ThreadPriority.h"

#include <algorithm>
#include <atomic>
#include <functional>

namespace {

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

// How long the application's connection waits on a busy database, as the driver sets it.
constexpr int kBusyWaitMs = 5000;
constexpr int kBusyPollMs = 2;
// Statement steps between two looks at whether the check is to stop.
constexpr int kStepsPerLook = 1000;
// A check stopped for a commit runs again after a wait that doubles each time.
constexpr int kFirstRetryMs = 5000;
constexpr int kLastRetryMs = 300000;
// Rebuild batches: the first of so many rows, later ones sized to take about kBatchMs of
// processor time, on a free processor the longest a change of the user's waits for one.
constexpr int kFirstBatchRows = 32;
constexpr int kMostBatchRows = 4096;
constexpr int kBatchMs = 30;
// Damage found again while the index is being made anew starts it over, so many times.
constexpr int kMostRestarts = 3;
// The rebuild's connections wait this long for the application's writes and reads.
constexpr int kRebuildBusyWaitMs = 60000;

sqlite3 *handleOf(const QSqlDatabase &db)
{
    return db.driver() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
}

} // namespace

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
};

namespace {

int stopWhenAsked(void *checker)
{
    const auto *c = static_cast<const SearchIndexRepair::Checker *>(checker);
    return c->yield.load() || c->stopping.load() ? 1 : 0;
}

// FTS5's full check of the index (the one its 'integrity-check' command runs: every
// entry against the stored texts), on a connection of this thread's own. The pragma
// form only reads, where the command would hold the database for writing throughout.
SearchIndexRepair::Outcome checkInFull(SearchIndexRepair::Checker *checker, const QString &name, const QString &path,
                                       const QString &key)
{
    using Verdict = SearchIndexRepair::Verdict;
    SearchIndexRepair::Outcome outcome;
    {
        QString error;
        QSqlDatabase db = DatabaseManager::openConnection(name, path, key, &error);
        if (!db.isOpen()) {
            outcome = {Verdict::Failed, error};
        } else {
            sqlite3 *handle = handleOf(db);
            sqlite3_progress_handler(handle, kStepsPerLook, &stopWhenAsked, checker);
            QStringList findings;
            QSqlError failure;
            {
                QSqlQuery query(db);
                query.setForwardOnly(true);
                if (query.exec(QStringLiteral("PRAGMA integrity_check(recordings_fts)"))) {
                    while (query.next())
                        findings << query.value(0).toString();
                }
                failure = query.lastError();
            }
            sqlite3_progress_handler(handle, 0, nullptr, nullptr);
            const int code = failure.nativeErrorCode().toInt() & 0xff;
            const bool unsure = std::any_of(findings.cbegin(), findings.cend(), [](const QString &finding) {
                return finding.startsWith(QLatin1String("unable to validate"));
            });
            if (checker->yield.load() || checker->stopping.load() || code == SQLITE_BUSY || code == SQLITE_LOCKED)
                outcome = {Verdict::Interrupted, failure.text()};
            else if (failure.isValid() && code == SQLITE_CORRUPT)
                outcome = {Verdict::Damaged, failure.text()};
            else if (failure.isValid() || unsure || findings.isEmpty())
                outcome = {Verdict::Failed, failure.isValid() ? failure.text() : findings.join(QStringLiteral("; "))};
            else if (findings == QStringList{QStringLiteral("ok")})
                outcome = {Verdict::Sound, QString()};
            else
                outcome = {Verdict::Damaged, findings.join(QStringLiteral("; "))};
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // The check read the whole index through a page cache of its own, freed now on a
    // pool thread whose heap would keep it for the rest of the run.
    handBackFreedMemory();
    return outcome;
}

using Rebuilt = SearchIndexRepair::Rebuilt;

int stopRebuild(void *rebuilder)
{
    return static_cast<const SearchIndexRepair::Rebuilder *>(rebuilder)->stopping.load() ? 1 : 0;
}

// The rebuild's connections wait on the application's writes and reads, looking often,
// and give up at once when the rebuild is to stop.
int waitUnlessStopping(void *rebuilder, int count)
{
    if (stopRebuild(rebuilder) || count * kBusyPollMs >= kRebuildBusyWaitMs)
        return 0;
    sqlite3_sleep(kBusyPollMs);
    return 1;
}

// A connection of the rebuild's thread, for one stage of it.
class RebuildConnection
{
public:
    RebuildConnection(const QString &stage, const QString &path, const QString &key,
                      SearchIndexRepair::Rebuilder *rebuilder)
    {
        static std::atomic<int> serial{0};
        m_name = QStringLiteral("tolvan-index-%1-%2").arg(stage).arg(++serial);
        m_db = DatabaseManager::openConnection(m_name, path, key, &m_error);
        if (sqlite3 *handle = m_db.isOpen() ? handleOf(m_db) : nullptr) {
            sqlite3_busy_handler(handle, &waitUnlessStopping, rebuilder);
            sqlite3_progress_handler(handle, kStepsPerLook, &stopRebuild, rebuilder);
        }
    }
    ~RebuildConnection()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isOpen() const { return m_db.isOpen(); }
    const QSqlDatabase &db() const { return m_db; }
    QString error() const { return m_error; }

private:
    QString m_name;
    QSqlDatabase m_db;
    QString m_error;
};

// Sizes batches to take about kBatchMs of the thread's processor time each. Counted in
// processor time, not on the clock: on a busy machine the low-priority thread waits long
// for a processor, and batches sized by the clock shrank to one row, each its own commit,
// so that the rebuild hardly moved.
class BatchSize
{
public:
    int rows() const { return m_rows; }
    void start() { m_startNs = threadProcessorTimeNs(); }
    void adjust()
    {
        const long long tookMs = (threadProcessorTimeNs() - m_startNs) / 1000000;
        if (tookMs < kBatchMs / 2)
            m_rows = std::min(m_rows * 2, kMostBatchRows);
        else if (tookMs > kBatchMs * 2)
            m_rows = std::max(m_rows / 2, 1);
    }

private:
    int m_rows = kFirstBatchRows;
    long long m_startNs = 0;
};

// One run of the rebuild on its thread: the old index removed, then the new one made.
// Progress goes to `report` in percent, the removal weighing as the entries it removes
// against the recordings indexed.
class RebuildRun
{
public:
    RebuildRun(SearchIndexRepair::Rebuilder *rebuilder, const QString &path, const QString &key,
               std::function<void(int)> report)
        : m_rebuilder(rebuilder)
        , m_path(path)
        , m_key(key)
        , m_report(std::move(report))
    {
    }

    Rebuilt run()
    {
        m_rebuilt.damageAtStart = DatabaseManager::s_ftsDamageCount;
        DatabaseManager::s_ftsRebuiltUpTo = -1;
        if (remove() && make())
            m_rebuilt.end = Rebuilt::End::Made;
        return m_rebuilt;
    }

private:
    bool remove()
    {
        RebuildConnection removal(QStringLiteral("removal"), m_path, m_key, m_rebuilder);
        if (!removal.isOpen())
            return failed(removal.error());
        QSqlError error;
        QString why;
        if (!SearchIndexBuild::mark(removal.db(), &error))
            return failed(error);
        if (!SearchIndexBuild::readyRemoval(removal.db(), &why))
            return failed(why);
        m_old = SearchIndexBuild::measure(removal.db());
        {
            QSqlQuery count(removal.db());
            m_total = count.exec(QStringLiteral("SELECT count(*) FROM recordings")) && count.next()
                ? count.value(0).toLongLong()
                : 0;
        }
        BatchSize batch;
        for (;;) {
            if (stopping())
                return false;
            int removed = 0;
            batch.start();
            if (!SearchIndexBuild::removeRows(removal.db(), batch.rows(), &removed, &error))
                return failed(error);
            if (removed == 0)
                break;
            batch.adjust();
            m_removed += removed;
            progress();
        }
        return SearchIndexBuild::dropTables(removal.db(), &error) || failed(error);
    }

    bool make()
    {
        RebuildConnection making(QStringLiteral("rebuild"), m_path, m_key, m_rebuilder);
        if (!making.isOpen())
            return failed(making.error());
        QSqlError error;
        if (!SearchIndexBuild::create(making.db(), &error))
            return failed(error);
        qint64 last = 0;
        DatabaseManager::s_ftsRebuiltUpTo = last;
        BatchSize batch;
        for (;;) {
            if (stopping())
                return false;
            // An entry that failed since the start is missing from what is made.
            if (DatabaseManager::s_ftsDamageCount != m_rebuilt.damageAtStart) {
                m_rebuilt.end = Rebuilt::End::DamagedMeanwhile;
                return false;
            }
            int count = 0;
            batch.start();
            if (!SearchIndexBuild::fillAfter(making.db(), last, batch.rows(), &last, &count, &error))
                return failed(error);
            if (count == 0)
                return true;
            batch.adjust();
            m_rebuilt.indexed += count;
            progress();
        }
    }

    bool stopping()
    {
        if (!m_rebuilder->stopping.load())
            return false;
        m_rebuilt.end = Rebuilt::End::Stopped;
        return true;
    }

    bool failed(const QSqlError &error)
    {
        if (!stopping()) {
            m_rebuilt.end = Rebuilt::End::Failed;
            m_rebuilt.error = error;
        }
        return false;
    }

    bool failed(const QString &detail)
    {
        m_rebuilt.end = Rebuilt::End::Failed;
        m_rebuilt.detail = detail;
        return false;
    }

    void progress()
    {
        const double entries = double(m_old.entries);
        const double share = entries + double(m_total) > 0 ? entries / (entries + double(m_total)) : 0;
        const double removed = m_old.rows > 0 ? std::min(1.0, double(m_removed) / double(m_old.rows)) : 1;
        // Recordings added meanwhile join the count; 100 is for the end.
        const qint64 indexed = m_rebuilt.indexed;
        const double made = indexed > 0 ? double(indexed) / double(std::max(m_total, indexed)) : 0;
        const int percent = std::min(99, int((share * removed + (1 - share) * made) * 100));
        if (percent > m_reported) {
            m_reported = percent;
            m_report(percent);
        }
    }

    SearchIndexRepair::Rebuilder *m_rebuilder;
    QString m_path;
    QString m_key;
    std::function<void(int)> m_report;
    Rebuilt m_rebuilt;
    SearchIndexBuild::OldIndex m_old;
    qint64 m_total = 0;
    qint64 m_removed = 0;
    int m_reported = 0;
};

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
    m_rebuildThread.setMaxThreadCount(1);
    connect(&m_rebuildNotice, &ThreadNotice::posted, this, &SearchIndexRepair::rebuildNoticed);
}

SearchIndexRepair::~SearchIndexRepair()
{
    m_retry.stop();
    m_checker->stopping = true;
    m_rebuilder->stopping = true;
    m_check.waitForFinished();
    m_rebuild.waitForFinished();
    yieldToCommits(false);
    if (m_progress >= 0) {
        DatabaseManager::s_ftsRebuiltUpTo = -1;
        // What the stopped rebuild freed goes back as after one that ended.
        QThreadPool::globalInstance()->start(&handBackFreedMemory);
    }
}

bool SearchIndexRepair::busy() const
{
    return m_checking || m_retry.isActive() || m_progress >= 0;
}

void SearchIndexRepair::check(const QString &path, const QString &key)
{
    if (busy() || !m_db.isOpen())
        return;
    m_path = path;
    m_key = key;
    m_retryMs = kFirstRetryMs;
    if (DatabaseManager::s_ftsRepairDue) {
        m_restarts = 0;
        startRebuild();
        return;
    }
    // An index that failed in this run is made anew at the next start.
    if (DatabaseManager::s_ftsAvailable)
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
    m_check.setFuture(QtConcurrent::run([checker = m_checker, name, path = m_path, key = m_key] {
        QThread *thread = QThread::currentThread();
        const QThread::Priority priority = thread->priority();
        thread->setPriority(QThread::LowPriority);
        const Outcome outcome = checkInFull(checker.get(), name, path, key);
        thread->setPriority(priority == QThread::InheritPriority ? QThread::NormalPriority : priority);
        return outcome;
    }));
}

void SearchIndexRepair::checkEnded()
{
    m_checking = false;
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
    // The application's connection waits on the rebuild's batches looking often.
    yieldToCommits(true);
    m_rebuilder->percent = 0;
    m_rebuilder->ended = false;
    m_rebuilder->rebuilt = Rebuilt();
    // The destructor waits for the run, so the notice outlives it.
    ThreadNotice *notice = &m_rebuildNotice;
    m_rebuild = QtConcurrent::run(&m_rebuildThread, [rebuilder = m_rebuilder, path = m_path, key = m_key, notice] {
        // Minutes of work at a large library: where the processors are busy, the window
        // draws first.
        lowerThreadPriority();
        const auto report = [&rebuilder, notice](int percent) {
            rebuilder->percent = percent;
            notice->post();
        };
        rebuilder->rebuilt = RebuildRun(rebuilder.get(), path, key, report).run();
        rebuilder->ended = true;
        notice->post();
    });
}

void SearchIndexRepair::rebuildNoticed()
{
    if (m_progress < 0 || m_rebuilder->stopping.load())
        return;
    if (m_rebuilder->percent.load() > m_progress)
        setProgress(m_rebuilder->percent.load());
    if (!m_rebuilder->ended.load())
        return;
    m_rebuild.waitForFinished();
    // The removal read the old index through a page cache of its own, freed on the
    // rebuild's thread, whose heap would keep it. Not on that thread: a heap-wide trim
    // takes every thread's heap lock in turn, the window's too, and a low-priority
    // thread that holds one waits long for a processor on a busy machine.
    QThreadPool::globalInstance()->start(&handBackFreedMemory);
    rebuildEnded();
}

void SearchIndexRepair::rebuildEnded()
{
    yieldToCommits(false);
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
        log(Logger::INFO, QStringLiteral("Search index made anew for %1 recording(s) in %2 ms")
                              .arg(rebuilt.indexed)
                              .arg(m_rebuildTimer.elapsed()));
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

// The application's connection found the database busy: the check's read is what
// holds it (or another program), so the check stops, and the connection waits as the
// driver's timeout would have it wait.
int SearchIndexRepair::onBusy(void *self, int count)
{
    static_cast<SearchIndexRepair *>(self)->m_checker->yield = true;
    if (count * kBusyPollMs >= kBusyWaitMs)
        return 0;
    sqlite3_sleep(kBusyPollMs);
    return 1;
}
