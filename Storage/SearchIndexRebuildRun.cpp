#include "Storage/SearchIndexRebuildRun.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "Storage/ConnectionKey.h"
#include "Storage/DatabaseManager.h"
#include "Storage/SearchIndexBuild.h"
#include "Storage/SearchIndexRepairThreads.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>

using namespace SearchIndexRepairThreads;
using SearchIndexRebuildRun::Runner;

namespace {

// Rebuild batches: the first of so many rows, later ones sized to write about kBatchPages
// pages at their commit. A change of the user's stops the batch under way, but for its
// commit, whose work grows with what it writes (FTS5's pending entries written out, freed
// pages overwritten and journaled) and waits on a busy disk.
constexpr int kFirstBatchRows = 32;
constexpr int kMostBatchRows = 4096;
// 1 MiB at the library's 4 KiB pages: freed pages are overwritten (SQLCipher deletes
// securely) and journaled first, so a removal batch of little processor time wrote
// megabytes, which its commit holds the database for, on a busy disk for long.
constexpr int kBatchPages = 256;
// A batch is sized by the batches before it, but rows can grow from one batch to the next
// (short transcripts, then long ones): one that has journaled twice its pages stops, and
// is made again smaller. Journaled, as it goes: the pages it overwrites, which its commit
// writes again. Looked at every so many looks (a file's size asked of the system).
constexpr long long kMostBatchJournalBytes = 2LL * kBatchPages * 4096;
constexpr int kLooksPerJournalSize = 8;
// The rebuild's connections wait this long for the application's writes and reads.
constexpr int kRebuildBusyWaitMs = 60000;
// The page cache of each of the rebuild's connections, in KiB: a batch's writes fit in it,
// so none takes the database's exclusive lock (which stops the window's reads too) before
// its commit.
constexpr int kRebuildPageCacheKib = 32768;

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

using Rebuilt = SearchIndexRepair::Rebuilt;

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

// Sizes batches to write about kBatchPages pages at their commit, the part of a batch that
// does not give way to the window: one grows while its commit writes under half as many,
// and shrinks when it wrote over twice as many or was given up. Judged by the work, not by
// its time: on a busy machine a thread's processor time stretches too (cores and caches
// shared with other work, a virtual machine's host), and batches judged by it stopped
// growing or shrank, each its own commit, so that the rebuild hardly moved.
class BatchSize
{
public:
    int rows() const { return m_rows; }
    // The batch was given up, for the window or for outgrowing its size: the next is
    // smaller.
    void gaveWay() { m_rows = std::max(m_rows / 2, 1); }
    // The batch's commit wrote so many pages.
    void adjust(long long pages)
    {
        if (pages > kBatchPages * 2)
            m_rows = std::max(m_rows / 2, 1);
        else if (pages < kBatchPages / 2)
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
        long long pages = 0;
        m_onBatchThread([&] {
            const long long written = pagesWritten(db);
            made = step(batch.rows(), error);
            pages = pagesWritten(db) - written;
        });
        m_rebuilder->mayGiveWay = false;
        if (made) {
            batch.adjust(pages);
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

SearchIndexRepair::Rebuilt SearchIndexRebuildRun::run(SearchIndexRepair::Rebuilder *rebuilder, ConnectionKey *keys,
                                                      Runner onBatchThread, std::function<void(int)> report,
                                                      bool mergesOnly)
{
    RebuildRun run(rebuilder, keys, std::move(onBatchThread), std::move(report));
    return mergesOnly ? run.finishMerges() : run.run();
}
