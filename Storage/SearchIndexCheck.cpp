#include "Storage/SearchIndexCheck.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "Storage/ConnectionKey.h"
#include "Storage/SearchIndexRepairThreads.h"
#include "Utils/linux/HeapRetention.h"
#include "Utils/linux/ThreadPriority.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

using namespace SearchIndexRepairThreads;

namespace {

// Looks of the check between two readings of its thread's processor time (a system call).
constexpr int kLooksPerClock = 16;
// The page cache of the check's connection, in KiB. The check reads each page of the
// index and of the texts once, in order: a small cache reads it as fast as SQLite's
// default of 2,000 KiB, which a large library's check (minutes, after the first frame)
// would hold filled for as long as the idle window runs beside it.
constexpr int kCheckPageCacheKib = 256;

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

} // namespace

// FTS5's full check of the index (the one its 'integrity-check' command runs: every
// entry against the stored texts), on a connection of its own; on the batch thread, in
// slices that `thread`'s caller grants. The pragma form only reads, where the command
// would hold the database for writing throughout.
SearchIndexRepair::Outcome SearchIndexCheck::inFull(SearchIndexRepair::Checker *checker, const QString &name,
                                                    ConnectionKey *keys, SearchIndexRepair::BatchThread *thread)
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
            QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kCheckPageCacheKib));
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

