// The search index's repair and check beside the window's writes: batches on a busy
// machine, the heap, giving way to the window, merges and the removal's reads.

#include "RecordingStoreTest.h"

namespace {

// Each commit of a connection opened meanwhile waits, as a low-priority thread waits for
// a processor on a busy machine, and is counted.
std::atomic<int> s_commits{0};

int waitingCommit(void *)
{
    ++s_commits;
    QThread::msleep(80);
    return 0;
}

int waitOnCommits(sqlite3 *db, const char **, const struct sqlite3_api_routines *)
{
    sqlite3_commit_hook(db, &waitingCommit, nullptr);
    return SQLITE_OK;
}

} // namespace

// A rebuild whose thread waits long for a processor keeps batches of many recordings:
// sized by the time they took on the clock, they shrank to one recording, each its own
// commit, and on a busy machine the rebuild hardly moved.
void TestRecordingStore::repairKeepsItsBatchesOnABusyMachine()
{
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY(f.seedMarkedLibrary(600));

    s_commits = 0;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&waitOnCommits));
    const auto undo = qScopeGuard([] { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&waitOnCommits)); });
    QVERIFY(f.repairIndex());
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&waitOnCommits));
    QCOMPARE(f.store->searchIndexRepairFailure(), RecordingManager::NoFailure);
    QVERIFY(DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings_fts")).toInt(),
             f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt());
    // Doubling from 32 recordings a batch: a few commits for the removal, a few for the
    // fill, and those of the mark and the tables.
    QVERIFY2(s_commits.load() < 40, qPrintable(QString::number(s_commits.load())));
}

namespace {

std::mutex s_trimsMutex;
QList<int> s_trimNices; // each heap-wide trim's thread's nice value

// Blocks that other threads allocate and hand to the window's thread: a queued call's
// or a future's event. Counted where the block is not from the window's own heap (the C
// library's main arena; its chunk header says so).
class ForeignBlocks : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        constexpr std::size_t kNonMainArena = 0x4;
        if ((event->type() == QEvent::MetaCall || event->type() == QEvent::FutureCallOut)
            && (reinterpret_cast<const std::size_t *>(event)[-1] & kNonMainArena))
            ++count;
        return false;
    }
};

} // namespace

// In the test's place of the C library's own, which it calls: every heap-wide trim of
// the process is counted with the nice value of the thread it runs on.
extern "C" int malloc_trim(size_t pad) noexcept
{
    {
        const std::lock_guard<std::mutex> lock(s_trimsMutex);
        s_trimNices.append(getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))));
    }
    using Trim = int (*)(size_t);
    static const Trim real = reinterpret_cast<Trim>(dlsym(RTLD_NEXT, "malloc_trim"));
    return real ? real(pad) : 0;
}

// The rebuild's thread runs at a low priority and waits long for a processor on a busy
// machine; a heap lock it holds meanwhile stops the window's thread until it runs again.
// It hands the window's thread no block of its heap (the window would take its lock to
// grow or free it), and the heap-wide trim after it, which takes the window's heap lock
// in turn, runs on a thread of the window's priority.
void TestRecordingStore::repairSharesNoHeapLockWithTheWindow()
{
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY(f.seedMarkedLibrary(600));

    int steps = 0;
    QObject::connect(f.store.get(), &RecordingManager::searchIndexRepairProgressChanged, f.store.get(), [&] { ++steps; });
    ForeignBlocks foreign;
    QCoreApplication::instance()->installEventFilter(&foreign);
    {
        const std::lock_guard<std::mutex> lock(s_trimsMutex);
        s_trimNices.clear();
    }
    QVERIFY(f.repairIndex());
    QCoreApplication::instance()->removeEventFilter(&foreign);
    QVERIFY(DatabaseManager::s_ftsAvailable);
    QVERIFY2(steps >= 3, qPrintable(QString::number(steps)));
    QCOMPARE(foreign.count, 0);
    // SQLite keeps no process-wide count of its memory, whose lock every connection's
    // allocations take, the rebuild's and the window's alike.
    sqlite3_int64 counted = -1;
    sqlite3_int64 highest = -1;
    QCOMPARE(sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &counted, &highest, 0), SQLITE_OK);
    QCOMPARE(highest, sqlite3_int64(0));

    // The memory the rebuild freed still goes back to the system.
    const auto trims = [] {
        const std::lock_guard<std::mutex> lock(s_trimsMutex);
        return s_trimNices;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!trims().isEmpty(), 30000);
    const int windowNice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    for (int nice : trims())
        QCOMPARE(nice, windowNice);
}

namespace {

// The rebuild's commits, each holding the database for writing as long as a low-priority
// thread holds it on a busy machine, counted, and those on a thread of a priority other
// than the window's. The first kPacedCommits each wait (while they hold the database) for
// a write of the window's to be under way, so that the rebuild meets the window's writes
// however fast the machine runs it.
constexpr int kPacedCommits = 20;
std::atomic<int> s_heldCommits{0};
std::atomic<int> s_commitsBelowTheWindow{0};
std::atomic<int> s_writesBegun{0};
std::atomic<bool> s_writing{false};
int s_windowNice = 0;

int heldCommit(void *)
{
    const int commit = ++s_heldCommits;
    if (getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))) != s_windowNice)
        ++s_commitsBelowTheWindow;
    QThread::msleep(15);
    if (commit <= kPacedCommits) {
        const int begun = s_writesBegun.load();
        holdUntil([begun] { return s_writing.load() || s_writesBegun.load() != begun; }, 5000);
    }
    return 0;
}

int holdCommits(sqlite3 *db, const char **, const struct sqlite3_api_routines *)
{
    sqlite3_commit_hook(db, &heldCommit, nullptr);
    return SQLITE_OK;
}

// The index passes FTS5's own check and each recording's entry holds its texts as
// they are now.
void verifyIndexAsTheTexts(StoreFixture &f)
{
    QVERIFY(f.exec(QStringLiteral("INSERT INTO recordings_fts(recordings_fts) VALUES('integrity-check')")));
    const int recordings = f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt();
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings_fts")).toInt(), recordings);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings r JOIN recordings_fts x ON x.rowid = r.id "
                                    "WHERE x.title = r.title "
                                    "AND x.transcript = COALESCE(NULLIF(r.edited_transcription, ''), r.transcription, '') "
                                    "AND x.summary = COALESCE(r.summary, '')"))
                 .toInt(),
             recordings);
}

} // namespace

void TestRecordingStore::repairGivesWayToTheWindowsWrites_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("plaintext") << QString();
    QTest::newRow("encrypted") << QStringLiteral("correct horse battery staple");
}

// The window's writes go first while the index is made anew: a rename, a transcript saved
// or edited, a new recording, one every few milliseconds, each waits at most for the
// rebuild's batch under way (its commit, on a busy machine here) and is never refused. The rebuild's batches followed each
// other at once, and a write that found the database busy lost the race to the next one
// batch after batch, until the driver's busy limit refused it. The rebuild still ends,
// with the index as the texts are.
void TestRecordingStore::repairGivesWayToTheWindowsWrites()
{
    QFETCH(QString, key);
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY(f.seedMarkedLibrary(1500, key));
    const QList<int> ids = [&] {
        QList<int> all;
        QSqlQuery query(f.db());
        query.exec(QStringLiteral("SELECT id FROM recordings ORDER BY id"));
        while (query.next())
            all << query.value(0).toInt();
        return all;
    }();

    s_heldCommits = 0;
    s_commitsBelowTheWindow = 0;
    s_writesBegun = 0;
    s_windowNice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&holdCommits));
    const auto undo = qScopeGuard([] { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&holdCommits)); });
    int writes = 0;
    int refused = 0;
    int mostCommitsInOneWrite = 0;
    QTimer writer;
    writer.setInterval(3);
    QObject::connect(&writer, &QTimer::timeout, &writer, [&] {
        if (!f.store->searchIndexRepairBusy())
            return;
        const int id = ids.at((writes * 37) % ids.size());
        const int before = s_heldCommits.load();
        ++s_writesBegun;
        s_writing = true;
        bool ok = true;
        switch (writes % 4) {
        case 0:
            ok = f.store->updateRecording(id, QStringLiteral("Renamed %1 quayside").arg(writes));
            break;
        case 1:
            ok = f.store->updateTranscription(id, QStringLiteral("Saved %1 about the lighthouse").arg(writes));
            break;
        case 2:
            ok = f.store->updateEditedTranscription(id, QStringLiteral("Edited %1 by the harbour").arg(writes));
            break;
        default:
            ok = f.store->addRecording(QStringLiteral("New %1 recording").arg(writes),
                                       f.touch(QStringLiteral("new%1.flac").arg(writes)), 3)
                 > 0;
            break;
        }
        s_writing = false;
        mostCommitsInOneWrite = std::max(mostCommitsInOneWrite, s_heldCommits.load() - before);
        ++writes;
        refused += ok ? 0 : 1;
    });
    writer.start();
    QVERIFY(f.repairIndex());
    writer.stop();
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&holdCommits));

    QCOMPARE(refused, 0);
    QVERIFY2(mostCommitsInOneWrite <= 1, qPrintable(QStringLiteral("%1 of the rebuild's commits during one write of %2")
                                                        .arg(mostCommitsInOneWrite)
                                                        .arg(writes)));
    // Each of the paced commits met a write, which spans at most two of them.
    QVERIFY2(writes >= std::min(kPacedCommits, s_heldCommits.load()) / 2 && s_heldCommits.load() >= 5,
             qPrintable(QStringLiteral("%1 writes, %2 commits").arg(writes).arg(s_heldCommits.load())));
    // A commit holds the database for the window's reads too: it runs at the window's
    // priority, not the low one of the rebuild's thread, which a busy machine keeps waiting.
    QCOMPARE(s_commitsBelowTheWindow.load(), 0);
    QCOMPARE(f.store->searchIndexRepairFailure(), RecordingManager::NoFailure);
    QVERIFY(DatabaseManager::s_ftsAvailable);
    verifyIndexAsTheTexts(f);
}

namespace {

// The window's waits on a busy database: its busy handler's sleeps, seen through a file
// layer whose only own part is the sleep, made the default one while it lives.
// s_windowWaited rises at the first sleep of the thread that made it.
std::atomic<bool> s_windowWaited{false};
Qt::HANDLE s_writerThread = nullptr;
sqlite3_vfs *s_fileLayer = nullptr;
sqlite3_vfs s_sleepNoted;

int noteSleep(sqlite3_vfs *, int microseconds)
{
    if (QThread::currentThreadId() == s_writerThread)
        s_windowWaited = true;
    return s_fileLayer->xSleep(s_fileLayer, microseconds);
}

struct WindowSleepsNoted
{
    WindowSleepsNoted()
    {
        s_writerThread = QThread::currentThreadId();
        s_windowWaited = false;
        s_fileLayer = sqlite3_vfs_find(nullptr);
        if (!s_fileLayer)
            return;
        s_sleepNoted = *s_fileLayer;
        s_sleepNoted.zName = "tolvan-test-sleep-noted";
        s_sleepNoted.xSleep = &noteSleep;
        registered = sqlite3_vfs_register(&s_sleepNoted, 1) == SQLITE_OK;
    }
    ~WindowSleepsNoted()
    {
        if (registered)
            sqlite3_vfs_unregister(&s_sleepNoted);
    }
    WindowSleepsNoted(const WindowSleepsNoted &) = delete;
    WindowSleepsNoted &operator=(const WindowSleepsNoted &) = delete;
    bool registered = false;
};

// The rows the full check reads, on connections of threads other than the window's:
// counted, with those read at another priority than the window's. FTS5 reads the stored
// texts, then checks its index segment by segment, the segment's pages listed by a
// statement and read through blob handles (each page a row of the blob's own). Armed, the
// first row of a segment's list waits (while the check holds the database) for a write
// of the window's to be under way; while one is, each row takes 10 ms, as rows come on a
// busy machine. Counted are the rows read once the write has found the database busy (its
// first wait), not those read while a busy machine keeps the window's thread from its
// commit.
std::atomic<bool> s_checkArmed{false};
std::atomic<bool> s_checkHeld{false};
std::atomic<int> s_checkRowsBelowTheWindow{0};
std::atomic<int> s_checkRowsDuringWrite{0};
Qt::HANDLE s_windowThread = nullptr;

int checkRowRead(unsigned, void *, void *statement, void *)
{
    if (QThread::currentThreadId() == s_windowThread)
        return 0;
    if (getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))) != s_windowNice)
        ++s_checkRowsBelowTheWindow;
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
    if (sql && std::strstr(sql, "_idx'") && s_checkArmed.exchange(false)) {
        s_checkHeld = true;
        holdUntil([] { return s_writing.load(); }, 10000);
        s_checkHeld = false;
    }
    if (s_writing.load()) {
        if (s_windowWaited.load())
            ++s_checkRowsDuringWrite;
        QThread::msleep(10);
    }
    return 0;
}

int traceRowsRead(sqlite3 *db, const char **, const struct sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_ROW, &checkRowRead, nullptr);
    return SQLITE_OK;
}

} // namespace

void TestRecordingStore::checkGivesWayToTheWindowsWrites_data()
{
    repairGivesWayToTheWindowsWrites_data();
}

// The full check of a sound index reads for long and holds up the window's commits
// meanwhile: a write that finds it reading the index's pages goes ahead once the check
// has read at most a few more, where the check read on through hundreds of them (3.5 s
// here, more on a busy machine), and every row is read at the window's priority. The
// check runs again later and finds the index sound.
void TestRecordingStore::checkGivesWayToTheWindowsWrites()
{
    QFETCH(QString, key);
    StoreFixture f;
    QVERIFY(f.ok());
    // An index larger than the check's page cache: its pages are read from the file.
    QVERIFY(f.seedLibrary(400, 3000));
    f.reopen(key);
    QVERIFY(DatabaseManager::s_ftsAvailable && !DatabaseManager::s_ftsRepairDue);
    const int id = f.value(QStringLiteral("SELECT min(id) FROM recordings")).toInt();

    s_windowThread = QThread::currentThreadId();
    s_windowNice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    const WindowSleepsNoted sleeps;
    QVERIFY(sleeps.registered);
    s_checkRowsBelowTheWindow = 0;
    s_checkRowsDuringWrite = 0;
    s_writing = false;
    s_checkArmed = true;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&traceRowsRead));
    const auto undo = qScopeGuard([] {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&traceRowsRead));
        s_checkArmed = false;
    });
    f.store->checkSearchIndex(f.libraryDir + QStringLiteral("/.tolvan.sqlite3"), key);
    QVERIFY(QTest::qWaitFor([] { return s_checkHeld.load(); }, 60000));

    s_writing = true;
    const bool renamed = f.store->updateRecording(id, QStringLiteral("Renamed while the index is checked"));
    s_writing = false;
    const int rowsDuringWrite = s_checkRowsDuringWrite.load();
    QVERIFY(renamed);
    QVERIFY(s_windowWaited.load());
    QVERIFY2(rowsDuringWrite <= 10, qPrintable(QStringLiteral("%1 rows read once the write waited").arg(rowsDuringWrite)));

    QTRY_VERIFY_WITH_TIMEOUT(!f.store->searchIndexRepairBusy(), 120000);
    QCOMPARE(s_checkRowsBelowTheWindow.load(), 0);
    QVERIFY(DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.store->searchIndexRepairProgress(), -1);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 0);
    QCOMPARE(f.value(QStringLiteral("SELECT title FROM recordings WHERE id = ?"), {id}).toString(),
             QStringLiteral("Renamed while the index is checked"));
}

namespace {

// A batch of the rebuild given up for a write of the window's. Armed, the first batch that
// fills the new index waits (holding the database for writing) until the window's write
// has found the database busy, so that the batch gives way; once its transaction is rolled
// back (the database let go), it waits in turn until that write comes to commit, having
// chosen meanwhile whether the index takes its entry (the window's waits: WindowSleepsNoted).
std::atomic<bool> s_fillArmed{false};
std::atomic<bool> s_fillHeld{false};
std::atomic<bool> s_givenUpHeld{false};
std::atomic<bool> s_windowCommitting{false};

int fillStarted(unsigned, void *, void *statement, void *)
{
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
    if (QThread::currentThreadId() == s_writerThread || !sql || !std::strstr(sql, "INSERT INTO recordings_fts(rowid")
        || !s_fillArmed.exchange(false))
        return 0;
    s_fillHeld = true;
    holdUntil([] { return s_windowWaited.load(); }, 10000);
    return 0;
}

void batchRolledBack(void *)
{
    if (!s_fillHeld.load() || s_givenUpHeld.exchange(true))
        return;
    holdUntil([] { return s_windowCommitting.load(); }, 10000);
}

int holdGivenUpBatch(sqlite3 *db, const char **, const struct sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &fillStarted, nullptr);
    sqlite3_rollback_hook(db, &batchRolledBack, nullptr);
    return SQLITE_OK;
}

int windowStatement(unsigned, void *, void *statement, void *)
{
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
    if (sql && qstrnicmp(sql, "COMMIT", 6) == 0)
        s_windowCommitting = true;
    return 0;
}

} // namespace

void TestRecordingStore::writeBetweenGivenUpBatchesKeepsTheIndex_data()
{
    repairGivesWayToTheWindowsWrites_data();
}

// A rebuild's batch that a write of the window's interrupts is rolled back at once, and
// the database let go, before the batch puts back the bound of what the new index holds:
// a write that came in then wrote the entry of a recording the batch had raised the bound
// over, and the next batch, indexing it again, failed on the entry already there, so the
// index was not made ("constraint failed"). The write is stored, the rebuild ends with
// every entry as the texts are.
void TestRecordingStore::writeBetweenGivenUpBatchesKeepsTheIndex()
{
    QFETCH(QString, key);
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY(f.seedMarkedLibrary(200, key));
    // In the first batch of the fill.
    const int id = f.value(QStringLiteral("SELECT min(id) FROM recordings")).toInt();

    s_fillHeld = false;
    s_givenUpHeld = false;
    s_windowCommitting = false;
    const WindowSleepsNoted sleeps;
    QVERIFY(sleeps.registered);
    sqlite3 *window = f.db().driver()->handle().value<sqlite3 *>();
    QVERIFY(window);
    sqlite3_trace_v2(window, SQLITE_TRACE_STMT, &windowStatement, nullptr);
    s_fillArmed = true;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&holdGivenUpBatch));
    const auto undo = qScopeGuard([window] {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&holdGivenUpBatch));
        sqlite3_trace_v2(window, 0, nullptr, nullptr);
        s_fillArmed = false;
    });

    f.store->checkSearchIndex(f.libraryDir + QStringLiteral("/.tolvan.sqlite3"), key);
    QVERIFY(QTest::qWaitFor([] { return s_fillHeld.load(); }, 60000));
    QVERIFY(f.store->updateRecording(id, QStringLiteral("Renamed while a batch gave way")));
    QVERIFY(s_givenUpHeld.load());
    QTRY_VERIFY_WITH_TIMEOUT(!f.store->searchIndexRepairBusy(), 120000);

    QCOMPARE(f.store->searchIndexRepairFailure(), RecordingManager::NoFailure);
    QVERIFY(DatabaseManager::s_ftsAvailable);
    verifyIndexAsTheTexts(f);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(f.value(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH 'gave'")).toInt(), id);
}

namespace {

// The rebuild's final merges cut short by a close. Armed, the first merge batch waits
// (holding the database) until the library is being closed, and its commit is refused,
// so that it is rolled back as a close that stops it at its next look rolls it back.
std::atomic<bool> s_mergeArmed{false};
std::atomic<bool> s_mergeHeld{false};
std::atomic<bool> s_closing{false};
std::atomic<sqlite3 *> s_mergeConnection{nullptr};

int mergeStarted(unsigned, void *, void *statement, void *)
{
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
    if (!sql || !std::strstr(sql, "VALUES('merge'") || !s_mergeArmed.exchange(false))
        return 0;
    s_mergeConnection = sqlite3_db_handle(static_cast<sqlite3_stmt *>(statement));
    s_mergeHeld = true;
    holdUntil([] { return s_closing.load(); }, 10000);
    return 0;
}

int refuseMergeCommit(void *db)
{
    return static_cast<sqlite3 *>(db) == s_mergeConnection.load() ? 1 : 0;
}

int holdMerges(sqlite3 *db, const char **, const struct sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &mergeStarted, nullptr);
    sqlite3_commit_hook(db, &refuseMergeCommit, db);
    return SQLITE_OK;
}

int wholeLevelMergeSetting(const StoreFixture &f)
{
    const QVariant stored = f.value(QStringLiteral("SELECT v FROM recordings_fts_config WHERE k = 'crisismerge'"));
    return stored.isValid() ? stored.toInt() : 16;
}

} // namespace

void TestRecordingStore::mergesCutShortEndAtTheNextStart_data()
{
    repairGivesWayToTheWindowsWrites_data();
}

// A rebuild takes FTS5's whole-level merges off while it fills the new index, and its
// final merges put them back. A close during those merges left the index whole, its mark
// gone, and the setting raised: the next start's check found the index sound, and the
// setting stayed for good. The next start now finishes the merges, a batch at a time as
// the rebuild does, and puts the setting back; the index stays as the texts.
void TestRecordingStore::mergesCutShortEndAtTheNextStart()
{
    QFETCH(QString, key);
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY(f.seedMarkedLibrary(200, key));

    s_mergeHeld = false;
    s_closing = false;
    s_mergeConnection = nullptr;
    s_mergeArmed = true;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&holdMerges));
    const auto undo = qScopeGuard([] {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&holdMerges));
        s_mergeArmed = false;
        s_closing = true;
    });
    f.store->checkSearchIndex(f.libraryDir + QStringLiteral("/.tolvan.sqlite3"), key);
    QVERIFY(QTest::qWaitFor([] { return s_mergeHeld.load(); }, 60000));
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&holdMerges));
    s_closing = true;
    f.reopen(key);
    s_mergeConnection = nullptr;

    // What the close left: a whole index, unmarked, with the merges off.
    QVERIFY(DatabaseManager::s_ftsAvailable && !DatabaseManager::s_ftsRepairDue);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 0);
    QVERIFY2(wholeLevelMergeSetting(f) > 16, qPrintable(QString::number(wholeLevelMergeSetting(f))));

    QVERIFY(f.repairIndex());
    QCOMPARE(wholeLevelMergeSetting(f), 16);
    QCOMPARE(f.store->searchIndexRepairFailure(), RecordingManager::NoFailure);
    QVERIFY(DatabaseManager::s_ftsAvailable);
    verifyIndexAsTheTexts(f);
    // And so at the start after.
    f.reopen(key);
    QCOMPARE(wholeLevelMergeSetting(f), 16);
}

namespace {

// The most a commit of a connection of another thread than the window's had journaled:
// the pages it overwrites, as many as it holds the database for at its commit.
std::atomic<long long> s_mostJournaled{0};
Qt::HANDLE s_journalWindow = nullptr;

int noteJournal(void *db)
{
    if (QThread::currentThreadId() == s_journalWindow)
        return 0;
    sqlite3_file *journal = nullptr;
    sqlite3_int64 bytes = 0;
    if (sqlite3_file_control(static_cast<sqlite3 *>(db), "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK
        && journal && journal->pMethods && journal->pMethods->xFileSize(journal, &bytes) == SQLITE_OK) {
        long long most = s_mostJournaled.load();
        while (bytes > most && !s_mostJournaled.compare_exchange_weak(most, bytes)) {
        }
    }
    return 0;
}

int watchJournals(sqlite3 *db, const char **, const struct sqlite3_api_routines *)
{
    sqlite3_commit_hook(db, &noteJournal, db);
    return SQLITE_OK;
}

} // namespace

void TestRecordingStore::repairBatchesKeepTheirSizeWhereRowsGrow_data()
{
    repairGivesWayToTheWindowsWrites_data();
}

// The rebuild's batches are sized by the pages their commits write, which the window's
// writes wait on, but the size was learnt from the batches before: where the old index's
// rows grew from one batch to the next (short transcripts, then long ones), a batch grown
// on the short rows removed the long ones all at once, and its commit overwrote and
// journaled megabytes. No batch journals much more than its size now, wherever the rows
// grow; the index is made as the texts.
void TestRecordingStore::repairBatchesKeepTheirSizeWhereRowsGrow()
{
    QFETCH(QString, key);
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY(f.seedLibrary(3000, 1));
    const qint64 firstLong = f.value(QStringLiteral("SELECT max(id) - 99 FROM recordings")).toLongLong();
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET transcription = ? WHERE id >= ?"), {longText(20000), firstLong}));
    QVERIFY(f.exec(QStringLiteral("DELETE FROM recordings_fts WHERE rowid >= ?"), {firstLong}));
    QVERIFY(f.exec(QLatin1StringView(DatabaseManager::SEARCH_INDEX_FILL) + QStringLiteral(" WHERE id >= ?"), {firstLong}));
    DatabaseManager::markSearchIndexDamaged(f.db(), QStringLiteral("quit during a repair"));
    f.reopen(key);
    QVERIFY(!DatabaseManager::s_ftsAvailable);

    s_journalWindow = QThread::currentThreadId();
    s_mostJournaled = 0;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watchJournals));
    const auto undo = qScopeGuard([] { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watchJournals)); });
    QVERIFY(f.repairIndex());
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watchJournals));

    // A batch's size is 1 MiB of pages; one that outgrew it stops at twice as much.
    QVERIFY2(s_mostJournaled.load() <= 3 * 1024 * 1024,
             qPrintable(QStringLiteral("a commit journaled %1 KiB").arg(s_mostJournaled.load() / 1024)));
    QCOMPARE(f.store->searchIndexRepairFailure(), RecordingManager::NoFailure);
    verifyIndexAsTheTexts(f);
}

// Refuses reads of the schema table, as a read of it given up for the window's write fails.
int refuseSchemaReads(void *, int action, const char *table, const char *, const char *, const char *)
{
    return action == SQLITE_READ && table
                   && (std::strcmp(table, "sqlite_master") == 0 || std::strcmp(table, "sqlite_schema") == 0)
               ? SQLITE_DENY
               : SQLITE_OK;
}

// A removal batch or the drop whose read of the index's tables fails (a read given up for
// the window) fails and leaves the tables, rather than taking the index for removed: the
// drop then emptied the whole index in one transaction, holding the database for its
// every page while the window's write waited.
void TestRecordingStore::removalTellsASchemaReadItCouldNotMake()
{
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY(f.seedLibrary(40));
    const QString path = f.libraryDir + QStringLiteral("/.tolvan.sqlite3");
    const QString name = QStringLiteral("removal");
    const auto forget = qScopeGuard([&] { QSqlDatabase::removeDatabase(name); });
    QString error;
    QSqlDatabase removal = DatabaseManager::openConnection(name, path, QString(), &error);
    QVERIFY2(removal.isOpen(), qPrintable(error));
    QVERIFY2(SearchIndexBuild::readyRemoval(removal, &error), qPrintable(error));
    QVERIFY(!SearchIndexBuild::rowTables(removal).isEmpty());
    const auto rows = [&] { return f.value(QStringLiteral("SELECT count(*) FROM recordings_fts_content")).toInt(); };
    const int before = rows();
    QVERIFY(before > 0);

    sqlite3 *handle = removal.driver()->handle().value<sqlite3 *>();
    sqlite3_set_authorizer(handle, &refuseSchemaReads, nullptr);
    int removed = -1;
    QSqlError failure;
    QVERIFY(!SearchIndexBuild::removeRows(removal, 8, &removed, &failure));
    QVERIFY(failure.isValid());
    QCOMPARE(removed, 0);
    QVERIFY(!SearchIndexBuild::dropTables(removal, &failure));
    QVERIFY(failure.isValid());
    sqlite3_set_authorizer(handle, nullptr, nullptr);
    QCOMPARE(rows(), before);
    QVERIFY(f.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'recordings_fts_data'")).toInt() == 1);

    // Read again, the removal goes on.
    QVERIFY(SearchIndexBuild::removeRows(removal, 8, &removed, &failure));
    QCOMPARE(removed, 8);
    QCOMPARE(rows(), before - 8);
    removal.close();
}
