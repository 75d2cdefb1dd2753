// The recording store's full-text index: each change's entry, a damaged index and its
// repair after the open, cut short or failed.

#include "RecordingStoreTest.h"

namespace {

int countCommit(void *count)
{
    ++*static_cast<int *>(count);
    return 0;
}

} // namespace

// Each change of a recording and its search-index entry are one transaction: one commit
// (each commit syncs the journal and the file). When the index cannot be written the
// change still stands, in one commit, and announces itself; searches scan the texts
// until the next open makes the index anew.
void TestRecordingStore::writesCommitOnceWithTheirIndexEntry()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString path = f.touch(QStringLiteral("r.flac"));
    const int id = f.store->addRecording(QStringLiteral("Machine title"), path, 3, true);
    QVERIFY(id > 0);
    RecordingManager::TranscriptWrite transcript;
    transcript.text = QStringLiteral("delta words");
    transcript.language = QStringLiteral("en");
    transcript.modelId = QStringLiteral("model");
    int added = 0;
    const struct
    {
        const char *name;
        std::function<bool()> write;
    } writes[] = {
        {"add", [&] { return f.store->addRecording(QStringLiteral("New"), f.touch(QStringLiteral("new%1.flac").arg(++added)), 3) > 0; }},
        {"generated title", [&] { return f.store->setGeneratedTitle(id, QStringLiteral("Generated")); }},
        {"transcript", [&] { return f.store->updateTranscription(id, QStringLiteral("alpha words")); }},
        {"summary", [&] { return f.store->updateSummary(id, QStringLiteral("beta summary")); }},
        {"edit", [&] { return f.store->updateEditedTranscription(id, QStringLiteral("gamma edit")); }},
        {"stored summary", [&] { return f.store->storeSummary(id, QStringLiteral("epsilon"), QStringLiteral("m"), QStringLiteral("p")); }},
        {"rename", [&] { return f.store->updateRecording(id, QStringLiteral("Renamed")); }},
        {"rename by path", [&] { return f.store->updateRecordingTitleByFilePath(path, QStringLiteral("Named")); }},
        {"clear edit", [&] { return f.store->clearEditedTranscription(id); }},
        {"stored transcript", [&] { return f.store->storeTranscript(id, transcript); }},
    };
    sqlite3 *handle = f.db().driver()->handle().value<sqlite3 *>();
    QVERIFY(handle);
    int commits = 0;
    sqlite3_commit_hook(handle, &countCommit, &commits);
    const auto deleteExtra = [&](const QString &name) {
        const int extra = f.store->addRecording(QStringLiteral("Extra"), f.touch(name), 3);
        commits = 0;
        QVERIFY(f.store->deleteRecording(extra, true));
        QCOMPARE(commits, 1);
        QVERIFY(!QFile::exists(f.recordsDir + u'/' + name));
    };
    for (const auto &write : writes) {
        commits = 0;
        QVERIFY2(write.write(), write.name);
        QVERIFY2(commits == 1, qPrintable(QStringLiteral("%1: %2 commits").arg(QLatin1String(write.name)).arg(commits)));
    }
    deleteExtra(QStringLiteral("extra.flac"));
    // The index holds what the row holds.
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("delta"))), QList<int>{id});
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("Named"))), QList<int>{id});

    // Every write again, with the index gone from under the store: each is stored and
    // announced, the first with the mark that asks for a new index, in one commit.
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET title_generated = 1 WHERE id = ?"), {id}));
    QVERIFY(f.exec(QStringLiteral("ALTER TABLE recordings_fts RENAME TO recordings_fts_away")));
    transcript.text = QStringLiteral("omega words");
    SignalLog log(f.store.get());
    for (const auto &write : writes) {
        commits = 0;
        QVERIFY2(write.write(), write.name);
        QVERIFY2(commits == 1, qPrintable(QStringLiteral("%1: %2 commits").arg(QLatin1String(write.name)).arg(commits)));
        QVERIFY2(!log.take().isEmpty(), write.name);
    }
    QVERIFY(!DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 1);
    deleteExtra(QStringLiteral("extra2.flac"));
    sqlite3_commit_hook(handle, nullptr, nullptr);
    std::unique_ptr<Recording> stored(f.store->getRecording(id));
    QCOMPARE(stored->title(), QStringLiteral("Named"));
    QCOMPARE(stored->transcription(), QStringLiteral("omega words"));
    // The searches scan the texts, and find the changes.
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("omega"))), QList<int>{id});

    // The next start makes the index anew from the recordings once its window is up.
    QVERIFY(f.exec(QStringLiteral("ALTER TABLE recordings_fts_away RENAME TO recordings_fts")));
    f.reopen();
    QVERIFY(!DatabaseManager::s_ftsAvailable);
    QVERIFY(f.repairIndex());
    QVERIFY(DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 0);
    bool fullText = false;
    QCOMPARE(f.store->searchRecordingIds(QStringLiteral("omega"), 10, &fullText), QList<int>{id});
    QVERIFY(fullText);
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("delta"))), QList<int>());
}

// A library whose index was damaged on disk (by another program, a crash, a bad sector)
// takes every change, finds the recordings while it scans the texts, and has a sound
// index again once the next start has made it anew.
void TestRecordingStore::damagedIndexKeepsEveryChange()
{
    struct Damage
    {
        const char *name;
        const char *sql;
        bool seenWhileRunning; // else only the next open can tell
    };
    const Damage damages[] = {
        {"structure record zeroed", "UPDATE recordings_fts_data SET block = zeroblob(length(block)) WHERE id = 10", true},
        {"a data row overwritten",
         "UPDATE recordings_fts_data SET block = CAST(substr(replace(hex(zeroblob(length(block))), '00', 'A5'), 1, "
         "length(block)) AS BLOB) WHERE id = (SELECT max(id) FROM recordings_fts_data)",
         true},
        {"totals record emptied", "UPDATE recordings_fts_data SET block = x'' WHERE id = 1", true},
        {"row sizes cut", "UPDATE recordings_fts_docsize SET sz = x'05'", true},
        {"row sizes gone", "DELETE FROM recordings_fts_docsize", true},
        {"made by another program with other options",
         "DROP TABLE recordings_fts; CREATE VIRTUAL TABLE recordings_fts USING fts5(title, transcript, summary, "
         "detail = none); INSERT INTO recordings_fts(rowid, title) SELECT id, title FROM recordings",
         false},
    };
    for (const Damage &damage : damages) {
        StoreFixture f;
        QVERIFY(f.ok());
        const QString kept = f.touch(QStringLiteral("kept.flac"));
        const int keep = f.store->addRecording(QStringLiteral("Harbour plans"), kept, 3);
        const int renamed = f.store->addRecording(QStringLiteral("Old name"), f.touch(QStringLiteral("b.flac")), 3);
        const int gone = f.store->addRecording(QStringLiteral("Gone soon"), f.touch(QStringLiteral("c.flac")), 3);
        QVERIFY(f.store->updateTranscription(keep, QStringLiteral("We walked along the harbour. ") + longText(300)));
        QVERIFY(f.store->updateTranscription(gone, QStringLiteral("zeppelin notes")));

        // Behind the store's back, as on disk: through a connection of its own.
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("damage"));
            other.setDatabaseName(f.libraryDir + QStringLiteral("/.tolvan.sqlite3"));
            QVERIFY(other.open());
            for (const QString &sql : QString::fromLatin1(damage.sql).split(QStringLiteral("; "))) {
                QSqlQuery query(other);
                QVERIFY2(query.exec(sql), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(damage.name), query.lastError().text())));
            }
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("damage"));

        RecordingManager::TranscriptWrite transcript;
        transcript.text = QStringLiteral("The lighthouse budget was agreed.");
        transcript.language = QStringLiteral("en");
        transcript.modelId = QStringLiteral("model");
        QVERIFY2(f.store->updateRecording(renamed, QStringLiteral("Lighthouse review")), damage.name);
        QVERIFY2(f.store->storeTranscript(renamed, transcript), damage.name);
        QVERIFY2(f.store->storeSummary(renamed, QStringLiteral("Beacon costs"), QStringLiteral("m"), QStringLiteral("p")),
                 damage.name);
        QVERIFY2(f.store->deleteRecording(gone, true), damage.name);
        const int added = f.store->addRecording(QStringLiteral("Lighthouse visit"), f.touch(QStringLiteral("d.flac")), 3);
        QVERIFY2(added > 0, damage.name);
        std::unique_ptr<Recording> stored(f.store->getRecording(renamed));
        QCOMPARE(stored->title(), QStringLiteral("Lighthouse review"));
        QCOMPARE(stored->transcription(), transcript.text);
        QCOMPARE(stored->summary(), QStringLiteral("Beacon costs"));
        QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE id = ?"), {gone}).toInt(), 0);

        // Found now, by full text or, once the damage shows, by scanning the texts; and
        // found by full text after the next open has made the index anew.
        for (bool reopened : {false, true}) {
            if (!reopened && !damage.seenWhileRunning)
                continue;
            if (reopened) {
                f.reopen();
                QVERIFY2(!DatabaseManager::s_ftsAvailable, damage.name);
                QVERIFY2(f.repairIndex(), damage.name);
                QVERIFY2(DatabaseManager::s_ftsAvailable, damage.name);
                QVERIFY2(f.exec(QStringLiteral("INSERT INTO recordings_fts(recordings_fts) VALUES('integrity-check')")),
                         damage.name);
            }
            const QString when = QStringLiteral("%1%2").arg(QLatin1String(damage.name), reopened ? " (reopened)" : "");
            QList<int> lighthouse = hitIds(f.store->searchRecordings(QStringLiteral("lighthouse")));
            std::sort(lighthouse.begin(), lighthouse.end());
            QCOMPARE(lighthouse, (QList<int>{renamed, added}));
            QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("harbour"))), QList<int>{keep});
            QVERIFY2(f.store->searchRecordings(QStringLiteral("zeppelin")).isEmpty(), qPrintable(when));
            QCOMPARE(f.store->searchRecordingIdsAny({QStringLiteral("beacon")}, 10, 0), QList<int>{renamed});
            bool fullText = false;
            f.store->searchRecordingIds(QStringLiteral("harbour"), 10, &fullText);
            QVERIFY2(!reopened || fullText, qPrintable(when));
        }
    }
}
// Damage the open's cheap check cannot see: a stored text changed behind the index, so
// the words indexed for it are not its words. The full check after the open finds it
// without holding up the store's writes, and the index is made anew while the store
// takes changes, with its progress reported; then the searches find by full text again.
void TestRecordingStore::fullCheckRepairsIndexWhileRunning()
{
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY(f.seedLibrary(400));
    const int harbour = f.store->addRecording(QStringLiteral("Harbour plans"), f.touch(QStringLiteral("h.flac")), 3);
    QVERIFY(f.store->updateTranscription(harbour, QStringLiteral("We walked along the harbour at dawn.")));
    const int visit = f.store->addRecording(QStringLiteral("Lighthouse visit"), f.touch(QStringLiteral("v.flac")), 3);
    const int first = f.value(QStringLiteral("SELECT min(id) FROM recordings")).toInt();
    const int second = f.value(QStringLiteral("SELECT min(id) FROM recordings WHERE id > ?"), {first}).toInt();
    const QString path = f.libraryDir + QStringLiteral("/.tolvan.sqlite3");

    QList<int> reported;
    const auto follow = [&] {
        QObject::connect(f.store.get(), &RecordingManager::searchIndexRepairProgressChanged, f.store.get(),
                         [&] { reported << f.store->searchIndexRepairProgress(); });
    };
    // A sound index is checked and left as it is.
    follow();
    f.store->checkSearchIndex(path, QString());
    QTRY_VERIFY_WITH_TIMEOUT(!f.store->searchIndexRepairBusy(), 120000);
    QVERIFY2(reported.isEmpty(), qPrintable(QString::number(reported.size())));

    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("damage"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery query(other);
        query.prepare(QStringLiteral("UPDATE recordings_fts_content SET c1 = ? WHERE id = ?"));
        query.addBindValue(QStringLiteral("We talked along the meadow at dusk."));
        query.addBindValue(harbour);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        query.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    f.reopen();
    QVERIFY(DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 0);

    // Changes while the index is made: to a recording it already holds, to one it does
    // not hold yet, and a deletion of one it holds.
    bool changed = false;
    follow();
    QObject::connect(f.store.get(), &RecordingManager::searchIndexRepairProgressChanged, f.store.get(), [&] {
        const int percent = f.store->searchIndexRepairProgress();
        if (changed || percent <= 0 || percent >= 100)
            return;
        changed = true;
        QVERIFY(f.store->updateRecording(first, QStringLiteral("Zephyr early")));
        QVERIFY(f.store->updateRecording(visit, QStringLiteral("Zephyr late")));
        QVERIFY(f.store->deleteRecording(second, false));
    });
    f.store->checkSearchIndex(path, QString());
    // A change while the check reads: stored at once, the check gives way.
    QVERIFY(f.store->updateTranscription(visit, QStringLiteral("The lighthouse keeper showed us the lamp.")));
    QTRY_VERIFY_WITH_TIMEOUT(!f.store->searchIndexRepairBusy(), 120000);

    const auto listed = [&] {
        QStringList out;
        for (int p : reported)
            out << QString::number(p);
        return out.join(u' ');
    };
    QVERIFY2(changed, qPrintable(listed()));
    QVERIFY2(reported.size() >= 4 && reported.first() == 0 && reported.last() == -1, qPrintable(listed()));
    for (qsizetype i = 1; i + 1 < reported.size(); ++i)
        QVERIFY2(reported.at(i) > reported.at(i - 1), qPrintable(listed()));
    QCOMPARE(reported.at(reported.size() - 2), 100);

    QVERIFY(DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 0);
    QVERIFY(f.exec(QStringLiteral("INSERT INTO recordings_fts(recordings_fts) VALUES('integrity-check')")));
    bool fullText = false;
    QCOMPARE(f.store->searchRecordingIds(QStringLiteral("harbour"), 10, &fullText), QList<int>{harbour});
    QVERIFY(fullText);
    QCOMPARE(f.store->searchRecordingIds(QStringLiteral("meadow"), 10, &fullText), QList<int>());
    QList<int> zephyr = f.store->searchRecordingIds(QStringLiteral("zephyr"), 10, &fullText);
    std::sort(zephyr.begin(), zephyr.end());
    QCOMPARE(zephyr, (QList<int>{first, visit}));
    QCOMPARE(f.store->searchRecordingIds(QStringLiteral("keeper"), 10, &fullText), QList<int>{visit});
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings_fts WHERE rowid = ?"), {second}).toInt(), 0);
}

namespace {

// Collects the statements that write the search index (a trace callback).
int indexWritesOf(unsigned, void *found, void *, void *sql)
{
    const QString text = QString::fromUtf8(static_cast<const char *>(sql)).simplified();
    static const QRegularExpression write(QStringLiteral("^(INSERT INTO|DELETE FROM|DROP TABLE|CREATE VIRTUAL TABLE)"
                                                         "( IF EXISTS)? \"?recordings_fts"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (write.match(text).hasMatch())
        static_cast<QStringList *>(found)->append(text);
    return 0;
}

} // namespace

// An index marked for a rebuild (a quit or a crash during one, a failed index write) or
// found damaged by the open is not made anew by the open, which would hold the window
// for as long as reading every recording takes: the searches scan the texts, and the
// index is made anew in batches once the window is up, with its progress reported.
void TestRecordingStore::markedIndexIsRepairedAfterTheOpen()
{
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY(f.seedLibrary(300));
    const int harbour = f.store->addRecording(QStringLiteral("Harbour plans"), f.touch(QStringLiteral("h.flac")), 3);
    DatabaseManager::markSearchIndexDamaged(f.db(), QStringLiteral("quit during a repair"));
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 1);

    f.reopen();
    QVERIFY(!DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 1);
    bool fullText = true;
    QCOMPARE(f.store->searchRecordingIds(QStringLiteral("harbour"), 10, &fullText), QList<int>{harbour});
    QVERIFY(!fullText);

    QList<int> reported;
    QObject::connect(f.store.get(), &RecordingManager::searchIndexRepairProgressChanged, f.store.get(),
                     [&] { reported << f.store->searchIndexRepairProgress(); });
    // None of it on the window's thread: the application's connection writes nothing of it.
    QStringList onWindowThread;
    sqlite3 *handle = f.db().driver()->handle().value<sqlite3 *>();
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &indexWritesOf, &onWindowThread);
    QVERIFY(f.repairIndex());
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    QVERIFY2(onWindowThread.isEmpty(), qPrintable(onWindowThread.join(QStringLiteral("; "))));
    QVERIFY2(reported.size() >= 3 && reported.first() == 0 && reported.last() == -1, qPrintable(QString::number(reported.size())));
    QCOMPARE(reported.at(reported.size() - 2), 100);
    QCOMPARE(f.store->searchIndexRepairFailure(), RecordingManager::NoFailure);
    QVERIFY(DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 0);
    QVERIFY(f.exec(QStringLiteral("INSERT INTO recordings_fts(recordings_fts) VALUES('integrity-check')")));
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings_fts")).toInt(),
             f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt());
    QCOMPARE(f.store->searchRecordingIds(QStringLiteral("harbour"), 10, &fullText), QList<int>{harbour});
    QVERIFY(fullText);
}

// What a stop of the program at any point of a repair leaves (each batch is its own
// transaction, and the mark goes with the last): the next start neither fills nor
// removes anything before its window, and its repair makes the index anew.
void TestRecordingStore::repairCutShortIsMadeAgain_data()
{
    QTest::addColumn<QStringList>("left");
    QTest::newRow("the old index partly removed")
        << QStringList{QStringLiteral("DELETE FROM recordings_fts_content WHERE id % 2 = 0"),
                       QStringLiteral("DELETE FROM recordings_fts_data WHERE id > 10 AND id % 3 = 0")};
    QTest::newRow("the old index removed, the new one not made")
        << QStringList{QStringLiteral("DROP TABLE recordings_fts")};
    QTest::newRow("the new index partly made")
        << QStringList{QStringLiteral("DROP TABLE recordings_fts"), QString::fromLatin1(DatabaseManager::SEARCH_INDEX_TABLE),
                       QLatin1StringView(DatabaseManager::SEARCH_INDEX_FILL) + QStringLiteral(" WHERE id % 2 = 1")};
}

void TestRecordingStore::repairCutShortIsMadeAgain()
{
    QFETCH(QStringList, left);
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY(f.seedLibrary(300));
    const int harbour = f.store->addRecording(QStringLiteral("Harbour plans"), f.touch(QStringLiteral("h.flac")), 3);
    DatabaseManager::markSearchIndexDamaged(f.db(), QStringLiteral("quit during a repair"));
    for (const QString &sql : std::as_const(left))
        QVERIFY2(f.exec(sql), qPrintable(sql));
    const int recordings = f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt();

    f.reopen();
    QVERIFY(!DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 1);
    QVERIFY(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings_fts")).toInt() < recordings);
    bool fullText = true;
    QCOMPARE(f.store->searchRecordingIds(QStringLiteral("harbour"), 10, &fullText), QList<int>{harbour});
    QVERIFY(!fullText);

    QVERIFY(f.repairIndex());
    QCOMPARE(f.store->searchIndexRepairFailure(), RecordingManager::NoFailure);
    QVERIFY(DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 0);
    QVERIFY(f.exec(QStringLiteral("INSERT INTO recordings_fts(recordings_fts) VALUES('integrity-check')")));
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings_fts")).toInt(), recordings);
    QCOMPARE(f.store->searchRecordingIds(QStringLiteral("harbour"), 10, &fullText), QList<int>{harbour});
    QVERIFY(fullText);
}

void TestRecordingStore::damagedIndexOfAnyTableIsMadeAnew_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("its settings row") << QStringLiteral("UPDATE recordings_fts_config SET v = 99 WHERE k = 'version'");
    QTest::newRow("its settings table gone") << QStringLiteral("DROP TABLE recordings_fts_config");
    QTest::newRow("the data table's structure record")
        << QStringLiteral("UPDATE recordings_fts_data SET block = zeroblob(length(block)) WHERE id = 10");
    QTest::newRow("its data table gone") << QStringLiteral("DROP TABLE recordings_fts_data");
}

// An index damaged in any of its tables, of an encrypted library, is removed and made
// anew: FTS5 itself refuses to drop a table whose settings it cannot read.
void TestRecordingStore::damagedIndexOfAnyTableIsMadeAnew()
{
    QFETCH(QString, damage);
    const QString key = QStringLiteral("correct horse battery staple");
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY(f.seedLibrary(120));
    const int harbour = f.store->addRecording(QStringLiteral("Harbour plans"), f.touch(QStringLiteral("h.flac")), 3);
    f.reopen(key);
    QVERIFY(DatabaseManager::s_ftsAvailable);
    const QString path = f.libraryDir + QStringLiteral("/.tolvan.sqlite3");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.read(16).startsWith("SQLite format 3"));
    }
    {
        // Behind the store's back, as on disk.
        QString error;
        QSqlDatabase other = DatabaseManager::openConnection(QStringLiteral("damage"), path, key, &error);
        QVERIFY2(other.isOpen(), qPrintable(error));
        sqlite3_db_config(other.driver()->handle().value<sqlite3 *>(), SQLITE_DBCONFIG_DEFENSIVE, 0,
                          static_cast<int *>(nullptr));
        QSqlQuery query(other);
        QVERIFY2(query.exec(damage), qPrintable(query.lastError().text()));
        query.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));

    f.reopen(key);
    QVERIFY(!DatabaseManager::s_ftsAvailable);
    bool fullText = true;
    QCOMPARE(f.store->searchRecordingIds(QStringLiteral("harbour"), 10, &fullText), QList<int>{harbour});
    QVERIFY(!fullText);
    QVERIFY(f.repairIndex());
    QCOMPARE(f.store->searchIndexRepairFailure(), RecordingManager::NoFailure);
    QVERIFY(DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 0);
    QVERIFY(f.exec(QStringLiteral("INSERT INTO recordings_fts(recordings_fts) VALUES('integrity-check')")));
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings_fts")).toInt(),
             f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt());
    QCOMPARE(f.store->searchRecordingIds(QStringLiteral("harbour"), 10, &fullText), QList<int>{harbour});
    QVERIFY(fullText);

    // And it stays sound at the next start.
    f.reopen(key);
    QVERIFY(DatabaseManager::s_ftsAvailable);
    QVERIFY(!f.store->searchIndexRepairBusy());
}

namespace {

// The rebuild's statements refused on every connection opened meanwhile, as a library
// folder that cannot be written refuses them: actions on the table named.
struct Refusal
{
    QByteArray table;
    QList<int> actions;
};
Refusal s_refusal;

int refuseIndexWrites(void *, int action, const char *table, const char *, const char *, const char *)
{
    return table && s_refusal.table == table && s_refusal.actions.contains(action) ? SQLITE_DENY : SQLITE_OK;
}

int refuseOnOpen(sqlite3 *db, const char **, const struct sqlite3_api_routines *)
{
    sqlite3_set_authorizer(db, &refuseIndexWrites, nullptr);
    return SQLITE_OK;
}

} // namespace

void TestRecordingStore::failedRepairIsToldAndTriedAgain_data()
{
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<QList<int>>("actions");
    QTest::newRow("removing the old index") << QByteArray("recordings_fts") << QList<int>{SQLITE_DROP_VTABLE};
    QTest::newRow("a batch") << QByteArray("recordings_fts") << QList<int>{SQLITE_INSERT};
    QTest::newRow("the last batch") << QByteArray("search_index_rebuild") << QList<int>{SQLITE_INSERT, SQLITE_DELETE};
}

// A rebuild that fails says why, leaves the mark for the next start, and the searches
// go on scanning the texts; the next start makes the index anew.
void TestRecordingStore::failedRepairIsToldAndTriedAgain()
{
    QFETCH(QByteArray, refused);
    QFETCH(QList<int>, actions);
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY(f.seedLibrary(200));
    const int harbour = f.store->addRecording(QStringLiteral("Harbour plans"), f.touch(QStringLiteral("h.flac")), 3);
    DatabaseManager::markSearchIndexDamaged(f.db(), QStringLiteral("a failed index write"));
    f.reopen();
    QVERIFY(!DatabaseManager::s_ftsAvailable);

    s_refusal = {refused, actions};
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&refuseOnOpen));
    const auto allow = qScopeGuard([] { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&refuseOnOpen)); });
    QSignalSpy told(f.store.get(), &RecordingManager::searchIndexRepairFailureChanged);
    QVERIFY(f.repairIndex());
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&refuseOnOpen));
    QCOMPARE(told.count(), 1);
    QCOMPARE(f.store->searchIndexRepairFailure(), RecordingManager::NotWritable);
    QCOMPARE(f.store->searchIndexRepairProgress(), -1);
    QVERIFY(!DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 1);
    bool fullText = true;
    QCOMPARE(f.store->searchRecordingIds(QStringLiteral("harbour"), 10, &fullText), QList<int>{harbour});
    QVERIFY(!fullText);
    // Not tried again in this run.
    QVERIFY(f.repairIndex());
    QCOMPARE(f.store->searchIndexRepairFailure(), RecordingManager::NotWritable);
    QVERIFY(!DatabaseManager::s_ftsAvailable);

    f.reopen();
    QVERIFY(f.repairIndex());
    QCOMPARE(f.store->searchIndexRepairFailure(), RecordingManager::NoFailure);
    QVERIFY(DatabaseManager::s_ftsAvailable);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 0);
    QCOMPARE(f.store->searchRecordingIds(QStringLiteral("harbour"), 10, &fullText), QList<int>{harbour});
    QVERIFY(fullText);
}
