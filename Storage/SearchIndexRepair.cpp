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
#include "Utils/Logger.h"
#include "Utils/linux/HeapRetention.h"

#include <algorithm>
#include <atomic>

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
// Rebuild batches: the first of so many recordings, later ones sized to take about
// kBatchMs, so the window answers between them.
constexpr int kFirstBatchRows = 32;
constexpr int kMostBatchRows = 4096;
constexpr int kBatchMs = 30;
// Damage found again while the index is being made anew starts it over, so many times.
constexpr int kMostRestarts = 3;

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

} // namespace

SearchIndexRepair::SearchIndexRepair(const QString &connectionName, QObject *parent)
    : QObject(parent)
    , m_db(QSqlDatabase::database(connectionName, false))
    , m_checker(std::make_shared<Checker>())
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &SearchIndexRepair::runCheck);
    m_step.setSingleShot(true);
    connect(&m_step, &QTimer::timeout, this, &SearchIndexRepair::rebuildStep);
    connect(&m_check, &QFutureWatcher<Outcome>::finished, this, &SearchIndexRepair::checkEnded);
}

SearchIndexRepair::~SearchIndexRepair()
{
    m_retry.stop();
    m_step.stop();
    m_checker->stopping = true;
    m_check.waitForFinished();
    yieldToCommits(false);
    if (m_progress >= 0)
        DatabaseManager::s_ftsRebuiltUpTo = -1;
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
    m_damageAtStart = DatabaseManager::s_ftsDamageCount;
    {
        QSqlQuery count(m_db);
        m_total = count.exec(QStringLiteral("SELECT count(*) FROM recordings")) && count.next()
            ? count.value(0).toLongLong()
            : 0;
    }
    QSqlError error;
    if (!DatabaseManager::emptySearchIndex(m_db, &error)) {
        rebuildFailed(error);
        return;
    }
    log(Logger::INFO, QStringLiteral("Making the search index anew for %1 recording(s)").arg(m_total));
    DatabaseManager::s_ftsRebuiltUpTo = 0;
    m_done = 0;
    m_batch = kFirstBatchRows;
    m_rebuildTimer.start();
    setProgress(0);
    m_step.start(0);
}

void SearchIndexRepair::rebuildStep()
{
    // An entry that failed since the start is missing from what is made: start over.
    if (DatabaseManager::s_ftsDamageCount != m_damageAtStart) {
        if (++m_restarts > kMostRestarts) {
            endRebuild(false, QStringLiteral("the index keeps failing while it is made"), Failure::Other);
            return;
        }
        startRebuild();
        return;
    }
    QElapsedTimer batch;
    batch.start();
    qint64 last = DatabaseManager::s_ftsRebuiltUpTo;
    int count = 0;
    QSqlError error;
    if (!DatabaseManager::fillSearchIndexAfter(m_db, last, m_batch, &last, &count, &error)) {
        rebuildFailed(error);
        return;
    }
    if (count == 0) {
        endRebuild(true, QString());
        return;
    }
    DatabaseManager::s_ftsRebuiltUpTo = last;
    m_done += count;
    // Recordings added meanwhile join the count; 100 is for the end.
    setProgress(int(std::min<qint64>(99, m_done * 100 / std::max(m_total, m_done))));
    const qint64 took = batch.elapsed();
    if (took < kBatchMs / 2)
        m_batch = std::min(m_batch * 2, kMostBatchRows);
    else if (took > kBatchMs * 2)
        m_batch = std::max(m_batch / 2, 1);
    m_step.start(0);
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
    m_step.stop();
    DatabaseManager::s_ftsRebuiltUpTo = -1;
    DatabaseManager::s_ftsRepairDue = false;
    if (made) {
        DatabaseManager::s_ftsAvailable = true;
        setProgress(100);
        log(Logger::INFO, QStringLiteral("Search index made anew for %1 recording(s) in %2 ms")
                              .arg(m_done)
                              .arg(m_rebuildTimer.elapsed()));
    } else {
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
