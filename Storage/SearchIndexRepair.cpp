#include "Storage/SearchIndexRepair.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "Storage/ConnectionKey.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/SearchIndexBuild.h"
#include "Utils/Logger.h"
#include "Utils/linux/HeapRetention.h"
#include "Utils/linux/ThreadPriority.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace {

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

// How long the application's connection waits on a busy database, as the driver sets it.
constexpr int kBusyWaitMs = 5000;
constexpr int kBusyPollMs = 2;
// Statement steps between two looks at whether a statement of the check or the rebuild is
// to stop or give way: a few, so that a statement's loop looks at every row or so,
// whatever a row costs (a long transcript's words, pages to decrypt).
constexpr int kStepsPerLook = 8;
// Looks of the check between two readings of its thread's processor time (a system call).
constexpr int kLooksPerClock = 16;
// A check stopped for a commit runs again after a wait that doubles each time.
constexpr int kFirstRetryMs = 5000;
constexpr int kLastRetryMs = 300000;
// Rebuild batches: the first of so many rows, later ones sized to take about kBatchMs of
// processor time (the check reads in slices of as much). A change of the user's stops the
// batch under way, but for its commit, whose writes grow with the batch and wait on a
// busy disk.
constexpr int kFirstBatchRows = 32;
constexpr int kMostBatchRows = 4096;
constexpr int kBatchMs = 10;
// ... and to write about so many pages at their commit (1 MiB at the library's 4 KiB
// pages): freed pages are overwritten (SQLCipher deletes securely) and journaled first, so
// a removal batch of little processor time wrote megabytes, which its commit holds the
// database for, on a busy disk for long.
constexpr int kBatchPages = 256;
// A batch is sized by the batches before it, but rows can grow from one batch to the next
// (short transcripts, then long ones): one that has journaled twice its pages stops, and
// is made again smaller. Journaled, as it goes: the pages it overwrites, which its commit
// writes again. Looked at every so many looks (a file's size asked of the system).
constexpr long long kMostBatchJournalBytes = 2LL * kBatchPages * 4096;
constexpr int kLooksPerJournalSize = 8;
// Damage found again while the index is being made anew starts it over, so many times.
constexpr int kMostRestarts = 3;
// The rebuild's connections wait this long for the application's writes and reads.
constexpr int kRebuildBusyWaitMs = 60000;
// The page cache of each of the rebuild's connections, in KiB: a batch's writes fit in it,
// so none takes the database's exclusive lock (which stops the window's reads too) before
// its commit.
constexpr int kRebuildPageCacheKib = 32768;
// A rebuild that gave way to a wait of the application's connection waits in turn until
// that connection commits or rolls back, or until it has not found the database busy for
// so long (a read, which neither hook tells of, or a write the window gave up).
constexpr long long kWindowTurnNs = 100LL * 1000 * 1000;

sqlite3 *handleOf(const QSqlDatabase &db)
{
    return db.driver() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
}

// The pages a connection has written to the database file so far.
long long pagesWritten(const QSqlDatabase &db)
{
    int current = 0;
    int highest = 0;
    sqlite3 *handle = handleOf(db);
    return handle && sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 0) == SQLITE_OK
               ? current
               : 0;
}

long long steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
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
    // the next one. False, as soon as `giveWay` says so (looked at every kBusyPollMs):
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
            m_wake.wait_for(lock, std::chrono::milliseconds(kBusyPollMs));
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

namespace {

// What the progress handler of the check's connection looks at.
struct CheckWatch
{
    SearchIndexRepair::Checker *checker = nullptr;
    SearchIndexRepair::BatchThread *thread = nullptr;
    long long sliceStartNs = 0; // the thread's processor time when its slice began
    int looks = 0;
};

bool checkToStop(const SearchIndexRepair::Checker *checker)
{
    return checker->yield.load() || checker->stopping.load();
}

// Whether the check goes on: it stops at once when a commit of the application's
// connection waits or the object goes; after each slice of processor time it waits for
// the low-priority thread to grant the next, and stops if a commit comes to wait
// meanwhile.
bool checkGoesOn(CheckWatch *w)
{
    if (checkToStop(w->checker))
        return false;
    if (++w->looks % kLooksPerClock != 0 || threadProcessorTimeNs() - w->sliceStartNs < kBatchMs * 1000000LL)
        return true;
    if (!w->thread->nextSlice([checker = w->checker] { return checkToStop(checker); }))
        return false;
    w->sliceStartNs = threadProcessorTimeNs();
    return true;
}

// The progress handler of the check's connection: its statements' loops.
int checkLook(void *watch)
{
    return checkGoesOn(static_cast<CheckWatch *>(watch)) ? 0 : 1;
}

// The reads of the check's database file look too. FTS5's check reads its index a page
// at a time through blob handles, whose few steps each reach no progress handler (and no
// sqlite3_interrupt): for a large index, seconds of reads that a waiting commit could not
// stop. A read the check is to stop at fails as interrupted, which ends the check's
// statement; the pager keeps no error for it.
class CheckedFile
{
public:
    CheckedFile(sqlite3 *handle, CheckWatch *watch)
        : m_watch(watch)
    {
        if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &m_file) != SQLITE_OK || !m_file
            || !m_file->pMethods)
            return;
        m_original = m_file->pMethods;
        m_methods = *m_original;
        m_methods.xRead = &CheckedFile::read;
        const std::lock_guard<std::mutex> lock(s_mutex);
        s_files[m_file] = this;
        m_file->pMethods = &m_methods;
    }
    ~CheckedFile()
    {
        if (!m_original)
            return;
        const std::lock_guard<std::mutex> lock(s_mutex);
        m_file->pMethods = m_original;
        s_files.erase(m_file);
    }
    CheckedFile(const CheckedFile &) = delete;
    CheckedFile &operator=(const CheckedFile &) = delete;

private:
    static int read(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
    {
        CheckedFile *checked = nullptr;
        {
            const std::lock_guard<std::mutex> lock(s_mutex);
            checked = s_files.at(file);
        }
        const int read = checked->m_original->xRead(file, buffer, amount, offset);
        // Read all the same: SQLCipher decrypts the page whatever the read returned, and
        // would log a page it cannot authenticate.
        if (read == SQLITE_OK && !checkGoesOn(checked->m_watch))
            return SQLITE_INTERRUPT;
        return read;
    }

    static inline std::mutex s_mutex;
    static inline std::unordered_map<sqlite3_file *, CheckedFile *> s_files;
    CheckWatch *m_watch;
    sqlite3_file *m_file = nullptr;
    const sqlite3_io_methods *m_original = nullptr;
    sqlite3_io_methods m_methods{};
};

// FTS5's full check of the index (the one its 'integrity-check' command runs: every
// entry against the stored texts), on a connection of its own; on the batch thread, in
// slices that `thread`'s caller grants. The pragma form only reads, where the command
// would hold the database for writing throughout.
SearchIndexRepair::Outcome checkInFull(SearchIndexRepair::Checker *checker, const QString &name, ConnectionKey *keys,
                                       SearchIndexRepair::BatchThread *thread)
{
    using Verdict = SearchIndexRepair::Verdict;
    SearchIndexRepair::Outcome outcome;
    {
        QString error;
        // The key's derivation holds no lock, so only the object's end stops it, not a commit.
        QSqlDatabase db = keys->open(name, [checker] { return checker->stopping.load(); }, &error);
        if (!db.isOpen()) {
            outcome = {checker->stopping.load() ? Verdict::Interrupted : Verdict::Failed, error};
        } else {
            sqlite3 *handle = handleOf(db);
            CheckWatch watch{checker, thread, threadProcessorTimeNs()};
            sqlite3_progress_handler(handle, kStepsPerLook, &checkLook, &watch);
            QStringList findings;
            QSqlError failure;
            {
                const CheckedFile file(handle, &watch);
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
            if (checkToStop(checker) || code == SQLITE_BUSY || code == SQLITE_LOCKED)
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
    // thread whose heap would keep it for the rest of the run.
    handBackFreedMemory();
    return outcome;
}

using Rebuilt = SearchIndexRepair::Rebuilt;
// Runs its work on the batch thread and returns once it has run.
using Runner = std::function<void(const std::function<void()> &)>;

// What the progress handler of one of the rebuild's connections looks at.
struct Watch
{
    SearchIndexRepair::Rebuilder *rebuilder = nullptr;
    sqlite3 *handle = nullptr;
    int looks = 0;
};

// The bytes the connection's transaction has journaled so far.
long long journaled(sqlite3 *handle)
{
    sqlite3_file *journal = nullptr;
    sqlite3_int64 bytes = 0;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) != SQLITE_OK || !journal
        || !journal->pMethods || journal->pMethods->xFileSize(journal, &bytes) != SQLITE_OK)
        return 0;
    return bytes;
}

// The statements of the rebuild's connections stop when the rebuild is to stop, and a
// batch's when the window waits for the database or the batch has outgrown its size, if
// it may be given up; not its commit, which has taken the batch's bound of the index up
// already (and is short).
int stopRebuild(void *watch)
{
    auto *w = static_cast<Watch *>(watch);
    SearchIndexRepair::Rebuilder *r = w->rebuilder;
    if (r->stopping.load())
        return 1;
    if (!r->mayGiveWay.load() || sqlite3_get_autocommit(w->handle))
        return 0;
    if (r->windowsTurn()) {
        r->gaveWay = true;
        return 1;
    }
    if (++w->looks % kLooksPerJournalSize != 0 || journaled(w->handle) <= kMostBatchJournalBytes)
        return 0;
    r->outgrown = true;
    return 1;
}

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

// The rebuild's connections wait on the application's writes and reads, looking often,
// and give up at once when the rebuild is to stop.
int waitUnlessStopping(void *rebuilder, int count)
{
    if (static_cast<const SearchIndexRepair::Rebuilder *>(rebuilder)->stopping.load()
        || count * kBusyPollMs >= kRebuildBusyWaitMs)
        return 0;
    sqlite3_sleep(kBusyPollMs);
    return 1;
}

// A connection of the rebuild, for one stage of it: opened, used and closed on the batch
// thread (opening reads the schema).
class RebuildConnection
{
public:
    RebuildConnection(const QString &stage, ConnectionKey *keys, SearchIndexRepair::Rebuilder *rebuilder)
    {
        static std::atomic<int> serial{0};
        m_name = QStringLiteral("tolvan-index-%1-%2").arg(stage).arg(++serial);
        m_db = keys->open(m_name, [rebuilder] { return rebuilder->stopping.load(); }, &m_error);
        if (sqlite3 *handle = m_db.isOpen() ? handleOf(m_db) : nullptr) {
            m_watch = {rebuilder, handle};
            sqlite3_busy_handler(handle, &waitUnlessStopping, rebuilder);
            sqlite3_progress_handler(handle, kStepsPerLook, &stopRebuild, &m_watch);
            QSqlQuery(m_db).exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kRebuildPageCacheKib));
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
    Watch m_watch;
};

} // namespace

namespace {

// Sizes batches to take about kBatchMs of the thread's processor time each and to write
// about kBatchPages pages. Counted in processor time, not on the clock: on a busy machine
// the low-priority thread waits long for a processor, and batches sized by the clock
// shrank to one row, each its own commit, so that the rebuild hardly moved.
class BatchSize
{
public:
    int rows() const { return m_rows; }
    // The batch was given up, for the window or for outgrowing its size: the next is
    // smaller.
    void gaveWay() { m_rows = std::max(m_rows / 2, 1); }
    // The batch took tookNs of its thread's processor time and wrote so many pages.
    void adjust(long long tookNs, long long pages)
    {
        const long long tookMs = tookNs / 1000000;
        if (tookMs > kBatchMs * 2 || pages > kBatchPages * 2)
            m_rows = std::max(m_rows / 2, 1);
        else if (tookMs < kBatchMs / 2 && pages < kBatchPages / 2)
            m_rows = std::min(m_rows * 2, kMostBatchRows);
    }

private:
    int m_rows = kFirstBatchRows;
};

// One run of the rebuild on its thread: the old index removed, then the new one made.
// Progress goes to `report` in percent, the removal weighing as the entries it removes
// against the recordings indexed.
class RebuildRun
{
public:
    RebuildRun(SearchIndexRepair::Rebuilder *rebuilder, ConnectionKey *keys, Runner onBatchThread,
               std::function<void(int)> report)
        : m_rebuilder(rebuilder)
        , m_keys(keys)
        , m_onBatchThread(std::move(onBatchThread))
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

    // Only the final merges, of a whole index whose rebuild was cut short in them.
    Rebuilt finishMerges()
    {
        m_rebuilt.damageAtStart = DatabaseManager::s_ftsDamageCount;
        Stage merging(QStringLiteral("merges"), this);
        if (!merging->isOpen())
            failed(merging->error());
        else if (merge(merging->db()))
            m_rebuilt.end = Rebuilt::End::Made;
        return m_rebuilt;
    }

private:
    // A connection of the stage's own, opened and closed on the batch thread.
    class Stage
    {
    public:
        Stage(const QString &stage, RebuildRun *run)
            : m_run(run)
        {
            m_run->m_onBatchThread([&] { m_connection.emplace(stage, m_run->m_keys, m_run->m_rebuilder); });
        }
        ~Stage()
        {
            m_run->m_onBatchThread([&] { m_connection.reset(); });
        }
        Stage(const Stage &) = delete;
        Stage &operator=(const Stage &) = delete;
        RebuildConnection *operator->() { return &*m_connection; }

    private:
        RebuildRun *m_run;
        std::optional<RebuildConnection> m_connection;
    };

    bool remove()
    {
        Stage removal(QStringLiteral("removal"), this);
        if (!removal->isOpen())
            return failed(removal->error());
        QSqlError error;
        QString why;
        bool marked = false;
        bool ready = false;
        QStringList tables;
        m_onBatchThread([&] {
            marked = SearchIndexBuild::mark(removal->db(), &error);
            ready = marked && SearchIndexBuild::readyRemoval(removal->db(), &why);
            if (ready)
                tables = SearchIndexBuild::rowTables(removal->db());
        });
        if (!marked)
            return failed(error);
        if (!ready)
            return failed(why);
        for (const QString &table : tables) {
            qint64 rows = 0;
            if (!count(removal->db(), table, &rows))
                return false;
            m_old.rows += rows;
            m_old.entries += SearchIndexBuild::holdsEntries(table) ? rows : 0;
        }
        if (!count(removal->db(), QStringLiteral("recordings"), &m_total))
            return false;
        BatchSize batch;
        for (;;) {
            if (stopping())
                return false;
            int removed = 0;
            const Batch done = runBatch(removal->db(), batch, &error, [&](int rows, QSqlError *failure) {
                return SearchIndexBuild::removeRows(removal->db(), rows, &removed, failure);
            });
            if (done == Batch::GaveWay)
                continue;
            if (done == Batch::Failed)
                return failed(error);
            if (removed == 0)
                break;
            m_removed += removed;
            progress();
        }
        waitForWindow();
        bool dropped = false;
        m_onBatchThread([&] { dropped = SearchIndexBuild::dropTables(removal->db(), &error); });
        return dropped || failed(error);
    }

    // Counts a table's rows for the progress, a batch at a time that gives way to the
    // window as the removal's do. A table that cannot be read counts as far as it could.
    bool count(const QSqlDatabase &db, const QString &table, qint64 *rows)
    {
        *rows = 0;
        // Below any row id the tables hold.
        qint64 last = std::numeric_limits<qint64>::min();
        BatchSize batch;
        for (;;) {
            if (stopping())
                return false;
            int counted = 0;
            QSqlError error;
            const Batch done = runBatch(db, batch, &error, [&](int n, QSqlError *failure) {
                return SearchIndexBuild::countAfter(db, table, last, n, &last, &counted, failure);
            });
            if (done == Batch::GaveWay)
                continue;
            if (done == Batch::Failed || counted == 0)
                return !stopping();
            *rows += counted;
        }
    }

    bool make()
    {
        Stage making(QStringLiteral("rebuild"), this);
        if (!making->isOpen())
            return failed(making->error());
        QSqlError error;
        bool created = false;
        m_onBatchThread([&] { created = SearchIndexBuild::create(making->db(), &error); });
        if (!created)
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
            const Batch done = runBatch(making->db(), batch, &error, [&](int rows, QSqlError *failure) {
                return SearchIndexBuild::fillAfter(making->db(), last, rows, &last, &count, failure);
            });
            if (done == Batch::GaveWay)
                continue;
            if (done == Batch::Failed)
                return failed(error);
            if (count == 0)
                return merge(making->db());
            m_rebuilt.indexed += count;
            progress();
        }
    }

    // Merges the index's segments a batch of pages at a time until no level holds enough
    // to merge.
    bool merge(const QSqlDatabase &db)
    {
        BatchSize batch;
        for (;;) {
            if (stopping())
                return false;
            bool merged = false;
            QSqlError error;
            const Batch done = runBatch(db, batch, &error, [&](int pages, QSqlError *failure) {
                return SearchIndexBuild::mergeSome(db, pages, &merged, failure);
            });
            if (done == Batch::GaveWay)
                continue;
            if (done == Batch::Failed)
                return failed(error);
            if (!merged)
                return true;
        }
    }

    enum class Batch { Made, GaveWay, Failed };

    // One batch (`step`, a transaction of its own) on the batch thread, after the
    // window's turn if it waits; a batch of more than one row gives way to the window
    // while it runs.
    Batch runBatch(const QSqlDatabase &db, BatchSize &batch, QSqlError *error,
                   const std::function<bool(int, QSqlError *)> &step)
    {
        waitForWindow();
        m_rebuilder->gaveWay = false;
        m_rebuilder->outgrown = false;
        m_rebuilder->mayGiveWay = batch.rows() > 1;
        bool made = false;
        long long tookNs = 0;
        long long pages = 0;
        m_onBatchThread([&] {
            const long long start = threadProcessorTimeNs();
            const long long written = pagesWritten(db);
            made = step(batch.rows(), error);
            tookNs = threadProcessorTimeNs() - start;
            pages = pagesWritten(db) - written;
        });
        m_rebuilder->mayGiveWay = false;
        if (made) {
            batch.adjust(tookNs, pages);
            return Batch::Made;
        }
        if (m_rebuilder->stopping.load() || !(m_rebuilder->gaveWay.load() || m_rebuilder->outgrown.load()))
            return Batch::Failed;
        batch.gaveWay();
        if (m_rebuilder->gaveWay.load())
            ++m_rebuilder->turnsGiven;
        return Batch::GaveWay;
    }

    void waitForWindow()
    {
        while (!m_rebuilder->stopping.load() && m_rebuilder->windowsTurn())
            sqlite3_sleep(kBusyPollMs);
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
        if (!stopping()) {
            m_rebuilt.end = Rebuilt::End::Failed;
            m_rebuilt.detail = detail;
        }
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
    ConnectionKey *m_keys;
    Runner m_onBatchThread;
    std::function<void(int)> m_report;
    Rebuilt m_rebuilt;
    // How many rows the old index's tables hold, and how many of them are its entries.
    struct
    {
        qint64 rows = 0;
        qint64 entries = 0;
    } m_old;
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
        batches->run([&] { outcome = checkInFull(checker.get(), name, keys.get(), batches); });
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
        const Runner onBatchThread = [batches](const std::function<void()> &work) { batches->run(work); };
        RebuildRun run(rebuilder.get(), keys.get(), onBatchThread, report);
        rebuilder->rebuilt = mergesOnly ? run.finishMerges() : run.run();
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
