#include "StoreFixture.h"

#include "Storage/FtsPrefix.h"
#include "Storage/FtsRank.h"
#include "Storage/Recording.h"
#include "Storage/RecordingModel.h"
#include "Storage/RecordingProxyModel.h"
#include "Storage/SearchIndexBuild.h"
#include "Storage/SearchPageReader.h"
#include "Storage/SearchQuery.h"
#include "Utils/Logger.h"
#include "Utils/LibraryPaths.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QTimeZone>
#include <QTimer>

#include <sqlcipher/sqlite3.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>

namespace {

// Holds a library thread inside one of its hooks (which has no event loop to wait in)
// until another thread's step has come; the limit only keeps a broken case from hanging
// the suite, and the case then fails on what it checks.
template <typename Reached>
void holdUntil(Reached reached, int limitMs)
{
    QDeadlineTimer deadline(limitMs);
    while (!reached() && !deadline.hasExpired())
        QThread::msleep(1);
}

// Every store signal, in the order emitted, as "name(args)".
class SignalLog
{
public:
    explicit SignalLog(RecordingManager *store)
    {
        auto add = [this](const QString &entry) { entries.append(entry); };
        QObject::connect(store, &RecordingManager::recordingAdded, store, [add](int id) { add(QStringLiteral("added(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::recordingUpdated, store, [add](int id) { add(QStringLiteral("updated(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::recordingDeleted, store, [add](int id) { add(QStringLiteral("deleted(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::aboutToDeleteRecording, store, [add](int id) { add(QStringLiteral("aboutToDelete(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::transcriptionUpdated, store, [add](int id) { add(QStringLiteral("transcription(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::summaryUpdated, store, [add](int id) { add(QStringLiteral("summary(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::processingMarked, store, [add](int id) { add(QStringLiteral("marked(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::foldersChanged, store, [add] { add(QStringLiteral("folders")); });
        QObject::connect(store, &RecordingManager::newRecordingFolderIdChanged, store, [add] { add(QStringLiteral("newFolderId")); });
    }
    QStringList take()
    {
        QStringList out = entries;
        entries.clear();
        return out;
    }
    QStringList entries;
};

QList<int> idsOf(QList<Recording *> list)
{
    QList<int> ids;
    for (Recording *recording : list)
        ids.append(recording->id());
    qDeleteAll(list);
    return ids;
}

QList<int> hitIds(const QVariantList &hits)
{
    QList<int> ids;
    for (const QVariant &hit : hits)
        ids.append(hit.toMap().value(QStringLiteral("id")).toInt());
    return ids;
}


// Hits as one statement with FTS5's own snippet() over whole columns gives them: the
// search as it was before snippets were built from what they need.
QVariantList referenceHits(const QSqlDatabase &db, const QString &text, int limit)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "SELECT rowid, snippet(recordings_fts, 0, '[', ']', '\u2026', 12), "
        "snippet(recordings_fts, 1, '[', ']', '\u2026', 12), snippet(recordings_fts, 2, '[', ']', '\u2026', 12) "
        "FROM recordings_fts WHERE recordings_fts MATCH ? ORDER BY bm25(recordings_fts, 5.0, 1.0, 2.0) LIMIT ?"));
    query.addBindValue(SearchQuery::ftsExpression(SearchQuery::terms(text)));
    query.addBindValue(limit);
    QVariantList hits;
    if (!query.exec())
        return hits;
    const QString fields[] = {QStringLiteral("title"), QStringLiteral("transcript"), QStringLiteral("summary")};
    while (query.next()) {
        QString field = fields[1];
        QString snippet;
        for (int column = 0; column < 3; ++column) {
            if (query.value(column + 1).toString().contains(u'[')) {
                field = fields[column];
                snippet = query.value(column + 1).toString().simplified();
                break;
            }
        }
        hits.append(QVariantMap{{QStringLiteral("id"), query.value(0).toInt()},
                                {QStringLiteral("field"), field},
                                {QStringLiteral("snippet"), snippet}});
    }
    return hits;
}

// Words enough for a transcript of about an hour.
QString longText(int words, const QString &filler = QStringLiteral("and then we went on with the plan. "))
{
    const QStringList parts = filler.split(u' ', Qt::SkipEmptyParts);
    QStringList out;
    out.reserve(words);
    for (int i = 0; i < words; ++i)
        out.append(parts.at(i % parts.size()));
    return out.join(u' ');
}
} // namespace

class TestRecordingStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void recordingSnapshot();
    void unboundStore();
    void addRecording();
    void addRecordingDates();
    void addRecordingIntoFolder();
    void importedTitles();
    void titles();
    void perRecordingSettings();
    void listPreview_data();
    void listPreview();
    void listSnapshotTexts();
    void listRowsReadAsStored();
    void textUpdates();
    void unknownIdsFail();
    void writesCommitOnceWithTheirIndexEntry();
    void damagedIndexKeepsEveryChange();
    void fullCheckRepairsIndexWhileRunning();
    void markedIndexIsRepairedAfterTheOpen();
    void repairCutShortIsMadeAgain_data();
    void repairCutShortIsMadeAgain();
    void damagedIndexOfAnyTableIsMadeAnew_data();
    void damagedIndexOfAnyTableIsMadeAnew();
    void failedRepairIsToldAndTriedAgain_data();
    void failedRepairIsToldAndTriedAgain();
    void repairKeepsItsBatchesOnABusyMachine();
    void repairSharesNoHeapLockWithTheWindow();
    void repairGivesWayToTheWindowsWrites_data();
    void repairGivesWayToTheWindowsWrites();
    void checkGivesWayToTheWindowsWrites_data();
    void checkGivesWayToTheWindowsWrites();
    void writeBetweenGivenUpBatchesKeepsTheIndex_data();
    void writeBetweenGivenUpBatchesKeepsTheIndex();
    void mergesCutShortEndAtTheNextStart_data();
    void mergesCutShortEndAtTheNextStart();
    void repairBatchesKeepTheirSizeWhereRowsGrow_data();
    void repairBatchesKeepTheirSizeWhereRowsGrow();
    void removalTellsASchemaReadItCouldNotMake();
    void failureReasonAndImported();
    void deleteKeepsOrRemovesFiles();
    void deleteRollsBack();
    void deleteRefusedWithoutTransaction();
    void deleteLeavesOutsideFiles();
    void processingMarks();
    void queueOrderWithinOneSecond();
    void folders();
    void deleteFolder();
    void folderNamesNeverLogged();
    void chatHistory();
    void search_data();
    void search();
    void searchSnippets();
    void searchLikeEscapes();
    void scanFindsWhatTheIndexFinds();
    void searchFoldsAsTheIndex();
    void searchSnippetsAsFts5Gives();
    void searchLongTranscripts();
    void searchRanksAsBm25();
    void searchPrefixAsWords();
    void pageCacheGrowsWithTheFirstSearch();
    void pageCacheLetGoAfterSearching();
    void searchReadAheadAsTyped();
    void searchPagesReadWhileTyping();
    void listReadsItsIndex();
    void chatLookups_data();
    void chatLookups();

private:
    void restoreFts() { DatabaseManager::s_ftsAvailable = m_ftsAfterOpen; }
    bool m_ftsAfterOpen = true;
};

void TestRecordingStore::initTestCase()
{
    // One hour ahead of UTC, without summer time.
    qputenv("TZ", "TST-1");
    tzset();
    StoreFixture probe;
    QVERIFY(probe.ok());
    m_ftsAfterOpen = DatabaseManager::s_ftsAvailable;
    QVERIFY2(m_ftsAfterOpen, "the build's SQLCipher has FTS5");
}

void TestRecordingStore::cleanup()
{
    restoreFts();
}

void TestRecordingStore::recordingSnapshot()
{
    Recording recording;
    QCOMPARE(recording.id(), -1);
    QCOMPARE(recording.processingStatus(), QStringLiteral("none"));
    QCOMPARE(recording.durationSeconds(), 0);
    QCOMPARE(recording.folderId(), 0);
    QVERIFY(!recording.createdAt().isValid());
    QVERIFY(!recording.hasTranscription() && !recording.hasSummary() && !recording.hasEditedTranscription());

    QSignalSpy title(&recording, &Recording::titleChanged);
    recording.setTitle(QStringLiteral("A"));
    recording.setTitle(QStringLiteral("A"));
    QCOMPARE(title.count(), 1);

    QSignalSpy transcription(&recording, &Recording::transcriptionChanged);
    recording.setTranscription(QStringLiteral("words"));
    QCOMPARE(transcription.count(), 1);
    QVERIFY(recording.hasTranscription());

    QSignalSpy created(&recording, &Recording::createdAtChanged);
    recording.setCreatedAt(QDateTime());
    QCOMPARE(created.count(), 0);

    recording.setEditedTranscription(QStringLiteral("x"));
    recording.setEditedTranscription(QString());
    QVERIFY(!recording.hasEditedTranscription());
}

void TestRecordingStore::unboundStore()
{
    TestSupport::TempHome home;
    RecordingManager store;
    QVERIFY(!store.init(QStringLiteral("no_such_connection")));
    QCOMPARE(store.addRecording(QStringLiteral("t"), QStringLiteral("/nowhere.flac"), 3), -1);
    QVERIFY(store.getAllRecordings().isEmpty());
    QCOMPARE(store.getProcessingStatus(1), QStringLiteral("unknown"));
}

void TestRecordingStore::addRecording()
{
    StoreFixture f;
    QVERIFY(f.ok());
    SignalLog log(f.store.get());

    // A real file of 2.5 s: its length is probed when the caller does not know it.
    const QString wav = f.recordsDir + QStringLiteral("/tone.wav");
    QVERIFY(TestSupport::makeTone(wav, 2.5));
    const int probed = f.store->addRecording(QStringLiteral("Tone"), wav);
    QVERIFY(probed > 0);
    QCOMPARE(f.value(QStringLiteral("SELECT audio_duration_seconds FROM recordings WHERE id = ?"), {probed}).toInt(), 2);

    // A known duration is stored as given, without a probe (the file does not exist).
    const int given = f.store->addRecording(QStringLiteral("Given"), f.recordsDir + QStringLiteral("/gone.flac"), 7);
    QCOMPARE(f.value(QStringLiteral("SELECT audio_duration_seconds FROM recordings WHERE id = ?"), {given}).toInt(), 7);
    // The probe cannot tell: 0.
    const int unknown = f.store->addRecording(QStringLiteral("Unknown"), f.recordsDir + QStringLiteral("/gone2.flac"), 0);
    QCOMPARE(f.value(QStringLiteral("SELECT audio_duration_seconds FROM recordings WHERE id = ?"), {unknown}).toInt(), 0);
    QCOMPARE(log.take(), (QStringList{QStringLiteral("added(%1)").arg(probed), QStringLiteral("added(%1)").arg(given),
                                      QStringLiteral("added(%1)").arg(unknown)}));

    // The same path again returns the stored id and changes, indexes and signals nothing.
    QCOMPARE(f.store->addRecording(QStringLiteral("Other title"), wav, 99, true,
                                   QDateTime(QDate(2020, 1, 1), QTime(1, 0))),
             probed);
    QVERIFY(log.take().isEmpty());
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt(), 3);
    QCOMPARE(f.value(QStringLiteral("SELECT title FROM recordings WHERE id = ?"), {probed}).toString(), QStringLiteral("Tone"));
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("other"))), QList<int>());

    std::unique_ptr<Recording> recording(f.store->getRecording(probed));
    QVERIFY(recording);
    QCOMPARE(recording->title(), QStringLiteral("Tone"));
    QCOMPARE(recording->filePath(), wav);
    QCOMPARE(recording->durationSeconds(), 2);
    QCOMPARE(recording->processingStatus(), QStringLiteral("none"));
    QVERIFY(!f.store->getRecording(12345));
}

void TestRecordingStore::addRecordingDates()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QDateTime local(QDate(2024, 3, 1), QTime(9, 0));
    const int dated = f.store->addRecording(QStringLiteral("Dated"), f.touch(QStringLiteral("a.flac")), 5, false, local);
    QCOMPARE(f.value(QStringLiteral("SELECT created_at FROM recordings WHERE id = ?"), {dated}).toString(),
             QStringLiteral("2024-03-01 08:00:00"));
    std::unique_ptr<Recording> recording(f.store->getRecording(dated));
    QCOMPARE(recording->createdAt(), local);
    // Shown as the local clock time.
    QCOMPARE(recording->createdAt().offsetFromUtc(), 3600);
    QCOMPARE(recording->createdAt().toString(QStringLiteral("yyyy-MM-dd HH:mm")), QStringLiteral("2024-03-01 09:00"));

    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
    const int undated = f.store->addRecording(QStringLiteral("Undated"), f.touch(QStringLiteral("b.flac")), 5);
    const QString created = f.value(QStringLiteral("SELECT created_at FROM recordings WHERE id = ?"), {undated}).toString();
    QCOMPARE(created, f.value(QStringLiteral("SELECT added_at FROM recordings WHERE id = ?"), {undated}).toString());
    const QDateTime stored = RecordingManager::fromDbDateTime(created);
    QVERIFY(stored >= before && stored <= QDateTime::currentDateTimeUtc().addSecs(2));

    QVERIFY(!RecordingManager::fromDbDateTime(QVariant()).isValid());
    QVERIFY(!RecordingManager::fromDbDateTime(QStringLiteral("not a time")).isValid());
    QCOMPARE(RecordingManager::toDbDateTime(local), QStringLiteral("2024-03-01 08:00:00"));
}

void TestRecordingStore::addRecordingIntoFolder()
{
    StoreFixture f;
    QVERIFY(f.ok());
    SignalLog log(f.store.get());
    const int plain = f.store->addRecording(QStringLiteral("No folder"), f.touch(QStringLiteral("a.flac")), 1);
    QCOMPARE(log.take(), QStringList{QStringLiteral("added(%1)").arg(plain)});
    QVERIFY(f.value(QStringLiteral("SELECT folder_id FROM recordings WHERE id = ?"), {plain}).isNull());

    f.store->setNewRecordingFolderId(5);
    log.take();
    const int filed = f.store->addRecording(QStringLiteral("Filed"), f.touch(QStringLiteral("b.flac")), 1);
    QCOMPARE(log.take(), (QStringList{QStringLiteral("added(%1)").arg(filed), QStringLiteral("folders")}));
    QCOMPARE(f.store->recordingFolder(filed), 5);
}

void TestRecordingStore::importedTitles()
{
    if (!TestSupport::haveTool(QStringLiteral("ffmpeg")))
        QSKIP("ffmpeg is not installed");
    StoreFixture f;
    QVERIFY(f.ok());
    const QString outside = f.home.makeDir(QStringLiteral("Downloads"));
    const QString wav = outside + QStringLiteral("/tone.wav");
    QVERIFY(TestSupport::makeTone(wav, 1.0));
    // 13:03:07 UTC is 14:03:07 in the test's zone.
    const QStringList stamp = {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-metadata"),
                               QStringLiteral("creation_time=2024-05-02T13:03:07Z")};
    const QString personal = outside + QStringLiteral("/Team sync.m4a");
    const QString machine = outside + QStringLiteral("/New Recording 12.m4a");
    QVERIFY(TestSupport::ffmpegConvert(wav, personal, stamp));
    QVERIFY(TestSupport::ffmpegConvert(wav, machine, stamp));

    // The copies in Records carry other names; name and date come from the originals.
    const QString copyA = f.recordsDir + QStringLiteral("/import_1.m4a");
    const QString copyB = f.recordsDir + QStringLiteral("/import_2.m4a");
    QVERIFY(QFile::copy(personal, copyA));
    QVERIFY(QFile::copy(machine, copyB));

    const int a = f.store->addImportedRecording(copyA, QStringLiteral("Voice memo"), personal);
    const int b = f.store->addImportedRecording(copyB, QStringLiteral("Voice memo"), machine);
    QVERIFY(a > 0 && b > 0);
    std::unique_ptr<Recording> ra(f.store->getRecording(a));
    std::unique_ptr<Recording> rb(f.store->getRecording(b));
    QCOMPARE(ra->title(), QStringLiteral("Team sync - 2024-05-02 14:03:07"));
    QVERIFY(!f.store->isTitleGenerated(a));
    QCOMPARE(rb->title(), QStringLiteral("Voice memo - 2024-05-02 14:03"));
    QVERIFY(f.store->isTitleGenerated(b));
    QCOMPARE(f.value(QStringLiteral("SELECT created_at FROM recordings WHERE id = ?"), {a}).toString(),
             QStringLiteral("2024-05-02 13:03:07"));
    QCOMPARE(ra->filePath(), copyA);
    // Before the back-fill hands the store a converter, only the audio-file library
    // measures, and it does not read MP4 files.
    QCOMPARE(ra->durationSeconds(), 0);

    // Without an original the copy's own name is used.
    const QString named = f.touch(QStringLiteral("Board call 2023-11-20 10-15-00.mp3"));
    const int c = f.store->addImportedRecording(named, QStringLiteral("Meeting"));
    std::unique_ptr<Recording> rc(f.store->getRecording(c));
    QCOMPARE(rc->title(), QStringLiteral("Board call 2023-11-20 10-15-00 - 2023-11-20 10:15:00"));
    QCOMPARE(rc->createdAt(), QDateTime(QDate(2023, 11, 20), QTime(10, 15)));
}

void TestRecordingStore::titles()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString path = f.touch(QStringLiteral("take.flac"));
    const int id = f.store->addRecording(QStringLiteral("Recording"), path, 3, true);
    SignalLog log(f.store.get());

    QVERIFY(f.store->setGeneratedTitle(id, QStringLiteral("Generated one")));
    QVERIFY(f.store->isTitleGenerated(id));
    QVERIFY(f.store->updateRecording(id, QStringLiteral("Mine")));
    QVERIFY(!f.store->isTitleGenerated(id));
    QVERIFY(!f.store->setGeneratedTitle(id, QStringLiteral("Generated two")));
    QCOMPARE(f.value(QStringLiteral("SELECT title FROM recordings WHERE id = ?"), {id}).toString(), QStringLiteral("Mine"));
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("mine"))), QList<int>{id});

    QVERIFY(f.store->updateRecordingTitleByFilePath(path, QStringLiteral("Default title"), true));
    QVERIFY(f.store->setGeneratedTitle(id, QStringLiteral("Generated three")));
    QVERIFY(f.store->isTitleGenerated(id));
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("generated three"))), QList<int>{id});
    QCOMPARE(log.take(), (QStringList{QStringLiteral("updated(%1)").arg(id), QStringLiteral("updated(%1)").arg(id),
                                      QStringLiteral("updated(%1)").arg(id), QStringLiteral("updated(%1)").arg(id)}));

    QVERIFY(!f.store->updateRecordingTitleByFilePath(f.recordsDir + QStringLiteral("/none.flac"), QStringLiteral("x")));
    QVERIFY(log.take().isEmpty());
}

void TestRecordingStore::perRecordingSettings()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    QCOMPARE(f.store->language(id), QString());
    QCOMPARE(f.store->summaryPreset(id), QString());
    QCOMPARE(f.store->speakerCount(id), 0);
    QVERIFY(f.store->setLanguage(id, QStringLiteral("sv")));
    QVERIFY(f.store->setSummaryPreset(id, QStringLiteral("meeting")));
    QVERIFY(f.store->setSpeakerCount(id, -3));
    QCOMPARE(f.store->speakerCount(id), 0);
    QVERIFY(f.store->setSpeakerCount(id, 4));
    QCOMPARE(f.store->language(id), QStringLiteral("sv"));
    QCOMPARE(f.store->summaryPreset(id), QStringLiteral("meeting"));
    QCOMPARE(f.store->speakerCount(id), 4);
    QCOMPARE(f.store->language(999), QString());
}

void TestRecordingStore::listPreview_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("preview");

    const QString e = QStringLiteral("\u2026");
    // Words of 9 characters plus a blank: 10 characters each.
    const QString words389 = QString(QStringLiteral("abcdefghi ")).repeated(38) + QStringLiteral("abcdefghi");
    QCOMPARE(words389.size(), 389);
    const QString words390 = words389 + QLatin1Char('j');
    const QString plain400 = QString(400, QLatin1Char('x'));

    QTest::newRow("389 characters stay whole") << words389 << QString() << words389;
    QTest::newRow("390 characters cut at the last space")
        << words390 << QString() << words390.left(words390.lastIndexOf(QLatin1Char(' '))) + e;
    QTest::newRow("400 without a space stay whole") << plain400 << QString() << plain400 + e;
    QTest::newRow("longer text read to 400")
        << QString(QStringLiteral("word ")).repeated(200) << QString()
        << QString(QStringLiteral("word ")).repeated(78) + QStringLiteral("word") + e;
    QTest::newRow("white space simplified") << QStringLiteral("  a \n\n b\tc ") << QString() << QStringLiteral("a b c");
    QTest::newRow("edit supplies the preview") << QStringLiteral("generated") << QStringLiteral("hand edited")
                                               << QStringLiteral("hand edited");
    QTest::newRow("empty edit does not") << QStringLiteral("generated") << QStringLiteral("") << QStringLiteral("generated");
    QTest::newRow("nothing") << QString() << QString() << QString();
}

void TestRecordingStore::listPreview()
{
    QFETCH(QString, transcript);
    QFETCH(QString, edited);
    QFETCH(QString, preview);
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    if (!transcript.isEmpty())
        QVERIFY(f.store->updateTranscription(id, transcript));
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET edited_transcription = ? WHERE id = ?"),
                   {edited.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(edited), id}));
    bool ok = false;
    const QHash<int, QString> previews = f.store->listPreviews({id, id + 1}, &ok);
    QVERIFY(ok);
    QCOMPARE(previews.keys(), QList<int>{id}); // an unknown id has none
    QCOMPARE(previews.value(id), preview);
}

void TestRecordingStore::listSnapshotTexts()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int older = f.store->addRecording(QStringLiteral("Older"), f.touch(QStringLiteral("a.flac")), 3, false,
                                            QDateTime(QDate(2024, 1, 1), QTime(10, 0)));
    const int newer = f.store->addRecording(QStringLiteral("Newer"), f.touch(QStringLiteral("b.flac")), 3, false,
                                            QDateTime(QDate(2024, 2, 1), QTime(10, 0)));
    QVERIFY(f.store->updateTranscription(older, QStringLiteral("A long transcript")));
    QVERIFY(f.store->updateSummary(older, QStringLiteral("Summary text")));

    QList<Recording *> list = f.store->getAllRecordingsForList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0)->id(), newer);
    Recording *row = list.at(1);
    QVERIFY(row->hasTranscription());
    QCOMPARE(row->transcription(), QStringLiteral("A"));
    QCOMPARE(row->summary(), QStringLiteral("S"));
    QVERIFY(row->hasSummary());
    QVERIFY(!row->hasEditedTranscription());
    QCOMPARE(row->durationSeconds(), 3);
    QVERIFY(row->transcriptionCreatedAt().isValid());
    qDeleteAll(list);

    QCOMPARE(idsOf(f.store->getAllRecordings()), (QList<int>{newer, older}));
    QCOMPARE(idsOf(f.store->getRecordingsWithoutTranscription()), QList<int>{newer});
    QCOMPARE(idsOf(f.store->getRecordingsWithoutSummary()), QList<int>());
    QVERIFY(f.store->updateTranscription(newer, QStringLiteral("x")));
    QCOMPARE(idsOf(f.store->getRecordingsWithoutSummary()), QList<int>{newer});
}

// The list reads its rows straight from SQLite: every stored form of a value (the
// store's own, other time texts, other storage classes, NULL, characters beyond ASCII
// and beyond the basic plane) reads as the full snapshot reads it through Qt's driver.
void TestRecordingStore::listRowsReadAsStored()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QVariant null(QMetaType::fromType<QString>());
    const QList<std::pair<QString, QVariant>> cases = {
        {QStringLiteral("created_at"), QStringLiteral("2024-03-01T10:00:00")},
        {QStringLiteral("created_at"), QStringLiteral("2024-03-01T10:00:00.250")},
        {QStringLiteral("created_at"), QStringLiteral(" 2024-07-01 22:30:05 ")},
        {QStringLiteral("created_at"), QStringLiteral("2024-02-30 10:00:00")},
        {QStringLiteral("created_at"), QStringLiteral("not a time")},
        {QStringLiteral("created_at"), null},
        {QStringLiteral("created_at"), 20240301},
        {QStringLiteral("queued_at"), QStringLiteral("2025-10-26 00:59:59")},
        {QStringLiteral("summary_created_at"), QStringLiteral("2025-03-30 01:00:00")},
        {QStringLiteral("transcription"), QStringLiteral("\u00c4rger im B\u00fcro")},
        {QStringLiteral("transcription"), QStringLiteral("\U0001F600 smile")},
        {QStringLiteral("transcription"), QString(QLatin1StringView(""))},
        {QStringLiteral("summary"), QStringLiteral("\u6458\u8981")},
        {QStringLiteral("edited_transcription"), QStringLiteral("e")},
        {QStringLiteral("title"), QStringLiteral("Caf\u00e9 \U0001F600")},
        {QStringLiteral("title"), QString(QLatin1StringView(""))},
        {QStringLiteral("file_path"), QStringLiteral("/tmp/\u00e4/r.flac")},
        {QStringLiteral("processing_status"), null},
        {QStringLiteral("processing_status"), QStringLiteral("queued")},
        {QStringLiteral("needs_processing"), QStringLiteral("1")},
        {QStringLiteral("needs_processing"), 2},
        {QStringLiteral("needs_processing"), null},
        {QStringLiteral("audio_duration_seconds"), null},
        {QStringLiteral("audio_duration_seconds"), 12.6},
        {QStringLiteral("audio_duration_seconds"), QStringLiteral("42")},
        {QStringLiteral("folder_id"), null},
    };
    for (int i = 0; i < cases.size(); ++i) {
        const int id = f.store->addRecording(QStringLiteral("R%1").arg(i), f.touch(QStringLiteral("r%1.flac").arg(i)), 3,
                                             false, QDateTime(QDate(2024, 1, 1), QTime(10, 0)).addSecs(i));
        QVERIFY(id > 0);
        QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET %1 = ? WHERE id = ?").arg(cases.at(i).first),
                       {cases.at(i).second, id}));
    }

    auto first = [](const QString &text) {
        return text.left(text.size() > 1 && text.at(0).isHighSurrogate() ? 2 : 1);
    };
    auto sameTime = [](const QDateTime &a, const QDateTime &b) {
        return a == b && a.isValid() == b.isValid() && a.toString(Qt::ISODateWithMs) == b.toString(Qt::ISODateWithMs);
    };
    bool ok = false;
    const QList<RecordingListRow> rows = f.store->listRows(&ok);
    QVERIFY(ok);
    QList<Recording *> list = f.store->getAllRecordingsForList();
    QCOMPARE(list.size(), cases.size());
    QCOMPARE(rows.size(), cases.size());
    for (int row = 0; row < list.size(); ++row) {
        const Recording *r = list.at(row);
        QCOMPARE(rows.at(row).id, r->id());
        std::unique_ptr<Recording> full(f.store->getRecording(r->id()));
        QVERIFY(full);
        QCOMPARE(r->title(), full->title());
        QCOMPARE(r->filePath(), full->filePath());
        QVERIFY2(sameTime(r->createdAt(), full->createdAt()), qPrintable(full->createdAt().toString()));
        QCOMPARE(r->transcription(), first(full->transcription()));
        QVERIFY(sameTime(r->transcriptionCreatedAt(), full->transcriptionCreatedAt()));
        QCOMPARE(r->summary(), first(full->summary()));
        QVERIFY(sameTime(r->summaryCreatedAt(), full->summaryCreatedAt()));
        QCOMPARE(r->editedTranscription(), first(full->editedTranscription()));
        QCOMPARE(r->needsProcessing(), full->needsProcessing());
        QVERIFY(sameTime(r->queuedAt(), full->queuedAt()));
        QCOMPARE(r->processingStatus(), full->processingStatus());
        QVERIFY(r->processingStatus().isNull() == full->processingStatus().isNull());
        QCOMPARE(r->durationSeconds(), full->durationSeconds());
        QCOMPARE(r->folderId(), full->folderId());
    }
    qDeleteAll(list);
}

void TestRecordingStore::textUpdates()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    SignalLog log(f.store.get());
    QVERIFY(f.store->updateTranscription(id, QStringLiteral("  spaced  ")));
    QVERIFY(f.store->updateSummary(id, QStringLiteral("Good \U0001F600 news")));
    QVERIFY(f.store->updateEditedTranscription(id, QStringLiteral("edited")));
    QVERIFY(f.store->clearEditedTranscription(id));
    QCOMPARE(log.take(), (QStringList{QStringLiteral("transcription(%1)").arg(id), QStringLiteral("summary(%1)").arg(id),
                                      QStringLiteral("updated(%1)").arg(id), QStringLiteral("updated(%1)").arg(id)}));
    std::unique_ptr<Recording> recording(f.store->getRecording(id));
    QCOMPARE(recording->transcription(), QStringLiteral("  spaced  "));
    QCOMPARE(recording->summary(), QStringLiteral("Good news"));
    QVERIFY(f.value(QStringLiteral("SELECT edited_transcription FROM recordings WHERE id = ?"), {id}).isNull());
    QVERIFY(recording->summaryCreatedAt().isValid());
}

void TestRecordingStore::unknownIdsFail()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("Kept"), f.touch(QStringLiteral("r.flac")), 3);
    SignalLog log(f.store.get());
    const int missing = id + 100;
    QVERIFY(!f.store->updateRecording(missing, QStringLiteral("x")));
    QVERIFY(!f.store->updateTranscription(missing, QStringLiteral("x")));
    QVERIFY(!f.store->updateSummary(missing, QStringLiteral("x")));
    QVERIFY(!f.store->updateEditedTranscription(missing, QStringLiteral("x")));
    QVERIFY(!f.store->clearEditedTranscription(missing));
    QVERIFY(!f.store->markForProcessing(missing));
    QVERIFY(!f.store->unmarkForProcessing(missing));
    QVERIFY(!f.store->updateProcessingStatus(missing, QStringLiteral("failed")));
    QVERIFY(!f.store->cancelProcessing(missing));
    QVERIFY(!f.store->setRecordingFolder(missing, 3));
    QVERIFY(!f.store->setSummaryPreset(missing, QStringLiteral("x")));
    QVERIFY(!f.store->deleteRecording(missing));
    QVERIFY(!f.store->deleteRecordingByFilePath(f.recordsDir + QStringLiteral("/none.flac")));
    QVERIFY(!f.store->markForProcessingByFilePath(f.recordsDir + QStringLiteral("/none.flac")));
    // Only the deletion announces itself before it looks.
    QCOMPARE(log.take(), QStringList{QStringLiteral("aboutToDelete(%1)").arg(missing)});
    std::unique_ptr<Recording> kept(f.store->getRecording(id));
    QCOMPARE(kept->title(), QStringLiteral("Kept"));
    QVERIFY(!kept->hasTranscription());
    QCOMPARE(kept->processingStatus(), QStringLiteral("none"));
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt(), 1);
}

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

namespace {

// A 9-byte SQLite varint of the value, as only a damaged row size holds one.
QByteArray nineByteVarint(quint64 value)
{
    QByteArray out(9, '\0');
    out[8] = char(value & 0xff);
    value >>= 8;
    for (int i = 7; i >= 0; --i) {
        out[i] = char((value & 0x7f) | 0x80);
        value >>= 7;
    }
    return out;
}

} // namespace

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

void TestRecordingStore::failureReasonAndImported()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString path = f.touch(QStringLiteral("2024-05-02_14-03-07_record.flac"));
    const int id = f.store->addRecording(QStringLiteral("R"), path, 3);
    f.store->setFailureReason(id, QStringLiteral("no_audio"));
    QCOMPARE(f.store->failureReason(id), QStringLiteral("no_audio"));
    f.store->setFailureReason(id, QString());
    QCOMPARE(f.store->failureReason(id), QString());
    QVERIFY(f.value(QStringLiteral("SELECT failure_reason FROM recordings WHERE id = ?"), {id}).isNull());

    QVERIFY(f.store->isImported(id));
    const QString sidecar = LibraryPaths::sidecarPathFor(path);
    f.touch(sidecar);
    QVERIFY(!f.store->isImported(id));
    QVERIFY(QFile::remove(sidecar));
    QVERIFY(f.store->isImported(id));
    QVERIFY(!f.store->isImported(id + 1));
}

void TestRecordingStore::deleteKeepsOrRemovesFiles()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString kept = f.touch(QStringLiteral("kept.flac"));
    const QString gone = f.touch(QStringLiteral("gone.flac"));
    const QStringList keptSide = {f.touch(LibraryPaths::sidecarPathFor(kept)), f.touch(LibraryPaths::systemTrackPathFor(kept))};
    const QString goneSpk = f.touch(LibraryPaths::sidecarPathFor(gone)); // no system track: must not matter
    const int a = f.store->addRecording(QStringLiteral("Kept"), kept, 3);
    const int b = f.store->addRecording(QStringLiteral("Gone"), gone, 3);
    for (int id : {a, b}) {
        QVERIFY(f.store->addChatMessage(id, QStringLiteral("user"), QStringLiteral("q")));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO timecodes (recording_id, start_time, end_time, text) VALUES (?, 0, 1, 'x')"), {id}));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO speakers (recording_id, label) VALUES (?, 'me')"), {id}));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO archived_results (recording_id, kind) VALUES (?, 'summary')"), {id}));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO transcript_checkpoints (recording_id, fingerprint) VALUES (?, 'f')"), {id}));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO transcript_checkpoint_segments (recording_id, seq, start_time, end_time, text, raw_text) VALUES (?, 0, 0, 1, 'x', 'x')"), {id}));
    }
    QVERIFY(f.store->updateTranscription(a, QStringLiteral("alpha words")));
    SignalLog log(f.store.get());

    QVERIFY(f.store->deleteRecording(a));
    QCOMPARE(log.take(), (QStringList{QStringLiteral("aboutToDelete(%1)").arg(a), QStringLiteral("deleted(%1)").arg(a),
                                      QStringLiteral("folders")}));
    QVERIFY(QFile::exists(kept));
    for (const QString &side : keptSide)
        QVERIFY(QFile::exists(side));
    QVERIFY(hitIds(f.store->searchRecordings(QStringLiteral("alpha"))).isEmpty());
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings_fts WHERE rowid = ?"), {a}).toInt(), 0);

    QVERIFY(f.store->deleteRecordingByFilePath(gone));
    QVERIFY(!QFile::exists(gone));
    QVERIFY(!QFile::exists(goneSpk));
    for (const char *table : {"recordings", "timecodes", "chat_messages", "speakers", "archived_results",
                              "transcript_checkpoints", "transcript_checkpoint_segments"})
        QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(), 0);
}

void TestRecordingStore::deleteRollsBack()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString path = f.touch(QStringLiteral("r.flac"));
    const int id = f.store->addRecording(QStringLiteral("R"), path, 3);
    QVERIFY(f.exec(QStringLiteral("INSERT INTO timecodes (recording_id, start_time, end_time, text) VALUES (?, 0, 1, 'x')"), {id}));
    QVERIFY(f.exec(QStringLiteral("INSERT INTO speakers (recording_id, label) VALUES (?, 'me')"), {id}));
    QVERIFY(f.exec(QStringLiteral("CREATE TRIGGER keep_speakers BEFORE DELETE ON speakers BEGIN SELECT RAISE(ABORT, 'speakers are kept'); END")));
    SignalLog log(f.store.get());

    QVERIFY(!f.store->deleteRecording(id, true));
    QCOMPARE(log.take(), QStringList{QStringLiteral("aboutToDelete(%1)").arg(id)});
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM timecodes WHERE recording_id = ?"), {id}).toInt(), 1);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE id = ?"), {id}).toInt(), 1);
    QVERIFY(QFile::exists(path));
    // The connection is usable afterwards: no transaction was left open.
    QVERIFY(f.exec(QStringLiteral("DROP TRIGGER keep_speakers")));
    QVERIFY(f.store->deleteRecording(id, true));
    QVERIFY(!QFile::exists(path));
}

void TestRecordingStore::deleteRefusedWithoutTransaction()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    QVERIFY(f.exec(QStringLiteral("INSERT INTO timecodes (recording_id, start_time, end_time, text) VALUES (?, 0, 1, 'x')"), {id}));
    // A transaction already open on the connection: the deletion cannot begin its
    // own and must not run its statements half outside one.
    QVERIFY(f.exec(QStringLiteral("BEGIN")));
    QVERIFY(!f.store->deleteRecording(id));
    QVERIFY(f.exec(QStringLiteral("ROLLBACK")));
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM timecodes WHERE recording_id = ?"), {id}).toInt(), 1);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE id = ?"), {id}).toInt(), 1);
}

void TestRecordingStore::deleteLeavesOutsideFiles()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString outside = f.touch(f.home.makeDir(QStringLiteral("Music")) + QStringLiteral("/song.mp3"));
    const int id = f.store->addRecording(QStringLiteral("Outside"), outside, 3);
    QVERIFY(f.store->deleteRecording(id, true));
    QVERIFY(QFile::exists(outside));
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt(), 0);

    // A path that climbs out of the library through "..".
    const QString climbing = f.recordsDir + QStringLiteral("/../../Music/song.mp3");
    const int other = f.store->addRecording(QStringLiteral("Climbing"), climbing, 3);
    QVERIFY(f.store->deleteRecording(other, true));
    QVERIFY(QFile::exists(outside));
}

void TestRecordingStore::processingMarks()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int a = f.store->addRecording(QStringLiteral("A"), f.touch(QStringLiteral("a.flac")), 3);
    const int b = f.store->addRecording(QStringLiteral("B"), f.touch(QStringLiteral("b.flac")), 3);
    SignalLog log(f.store.get());

    QVERIFY(f.store->markForProcessing(a));
    QVERIFY(f.store->markForProcessingByFilePath(f.recordsDir + QStringLiteral("/b.flac")));
    QCOMPARE(log.take(), (QStringList{QStringLiteral("marked(%1)").arg(a), QStringLiteral("marked(%1)").arg(b)}));
    QCOMPARE(f.store->pendingProcessingCount(), 2);
    QCOMPARE(f.store->getProcessingStatus(a), QStringLiteral("pending"));

    // A is being worked on and is interrupted.
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET queued_at = '2024-01-01 10:00:00' WHERE id = ?"), {a}));
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET queued_at = '2024-01-01 10:00:05' WHERE id = ?"), {b}));
    QVERIFY(f.store->updateProcessingStatus(a, QStringLiteral("transcribing")));
    QCOMPARE(idsOf(f.store->getRecordingsNeedingResume()), QList<int>{a});
    QCOMPARE(idsOf(f.store->getRecordingsQueuedForProcessing()), (QList<int>{a, b}));

    // Re-marking puts it back to pending, stamped anew, at the end of the queue.
    QVERIFY(f.store->markForProcessing(a));
    QCOMPARE(f.store->getProcessingStatus(a), QStringLiteral("pending"));
    QVERIFY(f.store->getRecordingsNeedingResume().isEmpty());
    QCOMPARE(idsOf(f.store->getRecordingsQueuedForProcessing()), (QList<int>{b, a}));
    std::unique_ptr<Recording> snapshot(f.store->getRecording(a));
    QVERIFY(snapshot->needsProcessing());
    QVERIFY(snapshot->queuedAt() > QDateTime::currentDateTime().addSecs(-30));

    // Status changes leave the marks alone.
    QVERIFY(f.store->updateProcessingStatus(b, QStringLiteral("summary_pending")));
    QCOMPARE(f.value(QStringLiteral("SELECT needs_processing FROM recordings WHERE id = ?"), {b}).toInt(), 1);
    QCOMPARE(f.store->getRecordingIdsByStatus(QStringLiteral("summary_pending")), QList<int>{b});

    // Cancelled rows are neither queued nor pending, also when still marked.
    QVERIFY(f.store->cancelProcessing(a));
    QCOMPARE(f.store->getProcessingStatus(a), QStringLiteral("cancelled"));
    QVERIFY(f.value(QStringLiteral("SELECT queued_at FROM recordings WHERE id = ?"), {a}).isNull());
    QVERIFY(f.store->markForProcessing(b));
    QVERIFY(f.store->updateProcessingStatus(b, QStringLiteral("cancelled")));
    QCOMPARE(f.store->pendingProcessingCount(), 0);
    QVERIFY(f.store->getRecordingsQueuedForProcessing().isEmpty());
    QVERIFY(f.store->markForProcessing(a));
    QCOMPARE(f.store->pendingProcessingCount(), 1);

    QVERIFY(f.store->unmarkForProcessing(a));
    QCOMPARE(f.store->getProcessingStatus(a), QStringLiteral("none"));
    QCOMPARE(f.store->pendingProcessingCount(), 0);
    QCOMPARE(f.store->getProcessingStatus(a + 100), QStringLiteral("unknown"));
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET processing_status = '' WHERE id = ?"), {a}));
    QCOMPARE(f.store->getProcessingStatus(a), QStringLiteral("none"));
    log.take();
}

void TestRecordingStore::queueOrderWithinOneSecond()
{
    StoreFixture f;
    QVERIFY(f.ok());
    QList<int> ids;
    for (int i = 0; i < 4; ++i)
        ids.append(f.store->addRecording(QStringLiteral("R%1").arg(i), f.touch(QStringLiteral("r%1.flac").arg(i)), 3));
    for (int i = 3; i >= 0; --i)
        QVERIFY(f.store->markForProcessing(ids.at(i)));
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET queued_at = '2024-01-01 10:00:00', processing_status = 'transcribing'")));
    QCOMPARE(idsOf(f.store->getRecordingsQueuedForProcessing()), ids);
    QCOMPARE(idsOf(f.store->getRecordingsNeedingResume()), ids);
}

void TestRecordingStore::folders()
{
    StoreFixture f;
    QVERIFY(f.ok());
    SignalLog log(f.store.get());
    const int team = f.store->createFolder(QStringLiteral("  Team \t  notes "));
    QVERIFY(team > 0);
    QCOMPARE(f.store->folderName(team), QStringLiteral("Team notes"));
    QCOMPARE(log.take(), QStringList{QStringLiteral("folders")});
    QCOMPARE(f.store->createFolder(QStringLiteral("team NOTES")), team);
    QVERIFY(log.take().isEmpty());
    QCOMPARE(f.store->createFolder(QStringLiteral(" \n ")), -1);

    const int b = f.store->createFolder(QStringLiteral("b"));
    const int upperA = f.store->createFolder(QStringLiteral("A"));
    f.store->createFolder(QStringLiteral("c"));
    QStringList names;
    for (const QVariant &folder : f.store->folders())
        names.append(folder.toMap().value(QStringLiteral("name")).toString());
    QCOMPARE(names, (QStringList{"A", "b", "c", "Team notes"}));

    QVERIFY(!f.store->renameFolder(b, QStringLiteral("a")));
    QVERIFY(f.store->renameFolder(upperA, QStringLiteral("AAA")));
    QVERIFY(f.store->renameFolder(upperA, QStringLiteral("aaa")));
    QCOMPARE(f.store->folderName(upperA), QStringLiteral("aaa"));
    QVERIFY(!f.store->renameFolder(9999, QStringLiteral("x")));
    QVERIFY(!f.store->renameFolder(b, QStringLiteral("   ")));
    log.take();

    const int r = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    QVERIFY(f.store->setRecordingFolder(r, team));
    QCOMPARE(log.take(), (QStringList{QStringLiteral("added(%1)").arg(r), QStringLiteral("updated(%1)").arg(r),
                                      QStringLiteral("folders")}));
    QCOMPARE(f.store->recordingFolder(r), team);
    QCOMPARE(f.store->folderCount(team), 1);
    QCOMPARE(f.store->folders().last().toMap().value(QStringLiteral("count")).toInt(), 1);
    QVERIFY(f.store->setRecordingFolder(r, -2));
    QCOMPARE(f.store->recordingFolder(r), 0);
    QCOMPARE(f.store->folderCount(-2), 1);
    QCOMPARE(f.store->folderCount(-1), 1);
    QCOMPARE(f.store->folderName(9999), QString());

    log.take();
    f.store->setNewRecordingFolderId(-1);
    QCOMPARE(f.store->newRecordingFolderId(), 0);
    f.store->setNewRecordingFolderId(team);
    f.store->setNewRecordingFolderId(team);
    QCOMPARE(log.take(), QStringList{QStringLiteral("newFolderId")});
}

// A folder's name is the user's words: the log names it by a pseudonym, whether the
// store made, refused, renamed or deleted it.
void TestRecordingStore::folderNamesNeverLogged()
{
    StoreFixture f;
    QVERIFY(f.ok());
    // This home's own log: the file of an earlier fixture's home is gone.
    Logger::instance()->setLogFilePath(f.home.filePath(QStringLiteral("folders.log")));
    const int folder = f.store->createFolder(QStringLiteral("Zorbafeld Kontor"));
    QVERIFY(folder > 0);
    QVERIFY(f.exec(QStringLiteral("CREATE TEMP TRIGGER refuse_folders BEFORE INSERT ON folders "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QCOMPARE(f.store->createFolder(QStringLiteral("Quillbrook Payroll")), -1);
    QVERIFY(f.exec(QStringLiteral("DROP TRIGGER temp.refuse_folders")));
    QVERIFY(f.store->renameFolder(folder, QStringLiteral("Marzipan Legal")));
    QVERIFY(!f.store->renameFolder(folder, QStringLiteral("   ")));
    QVERIFY(f.store->deleteFolder(folder));

    const QByteArray log = TestSupport::logText();
    QVERIFY(log.contains("[Folders] created " + QByteArray::number(folder) + " <name "));
    QVERIFY(log.contains("Failed to create folder <name "));
    for (const char *word : {"Zorbafeld", "Kontor", "Quillbrook", "Payroll", "Marzipan", "Legal"})
        QVERIFY2(!log.contains(word), word);
}

void TestRecordingStore::deleteFolder()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int folder = f.store->createFolder(QStringLiteral("Project"));
    f.store->setNewRecordingFolderId(folder);
    for (int i = 0; i < 3; ++i)
        f.store->addRecording(QStringLiteral("R%1").arg(i), f.touch(QStringLiteral("r%1.flac").arg(i)), 3);
    QCOMPARE(f.store->folderCount(folder), 3);
    SignalLog log(f.store.get());

    QVERIFY(f.store->deleteFolder(folder));
    QCOMPARE(log.take(), (QStringList{QStringLiteral("newFolderId"), QStringLiteral("folders")}));
    QCOMPARE(f.store->newRecordingFolderId(), 0);
    QCOMPARE(f.store->folderCount(-2), 3);
    QCOMPARE(f.store->folderName(folder), QString());

    QVERIFY(f.store->deleteFolder(9999));
    QCOMPARE(log.take(), QStringList{QStringLiteral("folders")});
}

void TestRecordingStore::chatHistory()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    QVERIFY(!f.store->addChatMessage(id, QStringLiteral("user"), QStringLiteral(" \n\t ")));
    QVERIFY(!f.store->addChatMessage(id, QStringLiteral("user"), QStringLiteral(" \U0001F44D\U0001F3FD \u2705\uFE0F ")));
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM chat_messages")).toInt(), 0);

    QVERIFY(f.store->addChatMessage(id, QStringLiteral("user"), QStringLiteral("  Q1 \U0001F600 ok  ")));
    QVERIFY(f.store->addChatMessage(id, QStringLiteral("assistant"), QStringLiteral("A1")));
    QVERIFY(f.store->addChatMessage(id, QStringLiteral("user"), QStringLiteral("Q2")));
    QVariantList messages = f.store->getChatMessages(id);
    QCOMPARE(messages.size(), 3);
    const QVariantMap first = messages.first().toMap();
    QCOMPARE(first.value(QStringLiteral("role")).toString(), QStringLiteral("user"));
    QCOMPARE(first.value(QStringLiteral("content")).toString(), QStringLiteral("Q1 ok"));
    // Stored time as stored: UTC text, not local time.
    const QDateTime created = QDateTime::fromString(first.value(QStringLiteral("created_at")).toString(),
                                                    QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY(qAbs(QDateTime(created.date(), created.time(), QTimeZone::UTC).secsTo(QDateTime::currentDateTimeUtc())) < 30);

    QVERIFY(f.store->removeLastChatMessage(id, QStringLiteral("user")));
    messages = f.store->getChatMessages(id);
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.last().toMap().value(QStringLiteral("content")).toString(), QStringLiteral("A1"));
    QVERIFY(f.store->removeLastChatMessage(id, QStringLiteral("user")));
    messages = f.store->getChatMessages(id);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().toMap().value(QStringLiteral("role")).toString(), QStringLiteral("assistant"));
    QVERIFY(f.store->removeLastChatMessage(id, QStringLiteral("user")));

    QVERIFY(f.store->clearChatMessages(id));
    QVERIFY(f.store->getChatMessages(id).isEmpty());
    QVERIFY(f.store->clearChatMessages(id));
}

void TestRecordingStore::search_data()
{
    QTest::addColumn<bool>("fts");
    QTest::newRow("full text") << true;
    QTest::newRow("scan of the texts") << false;
}

void TestRecordingStore::search()
{
    QFETCH(bool, fts);
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = fts;

    const int budget = f.store->addRecording(QStringLiteral("Quarterly budget review"), f.touch(QStringLiteral("a.flac")), 3,
                                             false, QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    const int eight = f.store->addRecording(QStringLiteral("Eight"), f.touch(QStringLiteral("b.flac")), 3, false,
                                            QDateTime(QDate(2024, 2, 1), QTime(9, 0)));
    QVERIFY(f.store->updateTranscription(eight, QStringLiteral("one two three four five six seven eight")));
    const int edited = f.store->addRecording(QStringLiteral("Edited"), f.touch(QStringLiteral("c.flac")), 3, false,
                                             QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    QVERIFY(f.store->updateTranscription(edited, QStringLiteral("generated wording only")));
    QVERIFY(f.store->updateEditedTranscription(edited, QStringLiteral("corrected wording instead")));
    const int cafe = f.store->addRecording(QStringLiteral("Caf\u00e9 visit"), f.touch(QStringLiteral("d.flac")), 3);
    QVERIFY(f.store->updateSummary(cafe, QStringLiteral("We met at the caf\u00e9.")));

    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("budget"))), QList<int>{budget});
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("?! ..."))), QList<int>());
    // Nine words: only the first eight are searched for.
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("one two three four five six seven eight nine"))),
             QList<int>{eight});
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("one nine"))), QList<int>());
    // The edited transcript replaces the generated one.
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("corrected"))), QList<int>{edited});
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("generated"))), QList<int>());
    QVERIFY(f.store->clearEditedTranscription(edited));
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("generated"))), QList<int>{edited});

    // Only the last term matches as a prefix, by the index and by the scan.
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("budg"))), QList<int>{budget});
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("budg review"))), QList<int>());
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("budget rev"))), QList<int>{budget});
    // Accents fold both ways.
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("cafe"))), QList<int>{cafe});
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("caf\u00e9"))), QList<int>{cafe});
    // Limits, and a change of the text reaches the index.
    QCOMPARE(f.store->searchRecordings(QStringLiteral("e"), 1).size(), 1);
    QVERIFY(f.store->updateRecording(budget, QStringLiteral("Renamed")));
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("quarterly"))), QList<int>());
}

void TestRecordingStore::searchSnippets()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString transcript = QStringLiteral("We opened the meeting. Then the marketing budget was discussed at length, "
                                              "with many numbers and a long argument about the plans for next year.");
    const int id = f.store->addRecording(QStringLiteral("Weekly"), f.touch(QStringLiteral("a.flac")), 3);
    QVERIFY(f.store->updateTranscription(id, transcript));
    QVERIFY(f.store->updateSummary(id, QStringLiteral("Budget talk")));
    const int titled = f.store->addRecording(QStringLiteral("Budget"), f.touch(QStringLiteral("b.flac")), 3, false,
                                             QDateTime::currentDateTime().addDays(1));

    struct Case { bool fts; int id; QString field; QString snippet; };
    const QString e = QStringLiteral("\u2026");
    const QList<Case> cases = {
        {true, titled, QStringLiteral("title"), QStringLiteral("[Budget]")},
        {true, id, QStringLiteral("transcript"),
         e + QStringLiteral("Then the marketing [budget] was discussed at length, with many numbers and") + e},
        {false, titled, QStringLiteral("title"), QStringLiteral("[Budget]")},
        {false, id, QStringLiteral("transcript"),
         QStringLiteral("We opened the meeting. Then the marketing [budget] was discussed at length, with many "
                        "numbers and a long argum") + e},
    };
    for (const Case &c : cases) {
        DatabaseManager::s_ftsAvailable = c.fts;
        const QVariantList hits = f.store->searchRecordings(QStringLiteral("budget"));
        QVariantMap hit;
        for (const QVariant &h : hits) {
            if (h.toMap().value(QStringLiteral("id")).toInt() == c.id)
                hit = h.toMap();
        }
        QVERIFY2(!hit.isEmpty(), qPrintable(QStringLiteral("fts=%1 id=%2").arg(c.fts).arg(c.id)));
        QCOMPARE(hit.value(QStringLiteral("field")).toString(), c.field);
        QCOMPARE(hit.value(QStringLiteral("snippet")).toString(), c.snippet);
    }
    // The scan's hits come in the index's order.
    DatabaseManager::s_ftsAvailable = true;
    const QList<int> ranked = hitIds(f.store->searchRecordings(QStringLiteral("budget")));
    QCOMPARE(ranked.size(), 2);
    DatabaseManager::s_ftsAvailable = false;
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("budget"))), ranked);
}

void TestRecordingStore::searchLikeEscapes()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = false;
    const int percent = f.store->addRecording(QStringLiteral("Growth 50%"), f.touch(QStringLiteral("a.flac")), 3);
    const int plain = f.store->addRecording(QStringLiteral("Growth 500 units"), f.touch(QStringLiteral("b.flac")), 3);
    const int underscore = f.store->addRecording(QStringLiteral("file_name"), f.touch(QStringLiteral("c.flac")), 3);
    const int other = f.store->addRecording(QStringLiteral("filexname"), f.touch(QStringLiteral("d.flac")), 3);
    Q_UNUSED(other);
    // The scan cuts words as the index does: "%" and "_" are no part of a word.
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("50%"))).size(), 2);
    QList<int> any = f.store->searchRecordingIdsAny({QStringLiteral("50%")}, 10, 0);
    std::sort(any.begin(), any.end());
    QCOMPARE(any, (QList<int>{percent, plain}));
    QCOMPARE(f.store->searchRecordingIdsAny({QStringLiteral("e_n")}, 10, 0), QList<int>());
    QCOMPARE(f.store->searchRecordingIdsAny({QStringLiteral("file_name")}, 10, 0), QList<int>{underscore});
}

// While the index is marked, the searches scan the texts and cut them into words by the
// index's own rules: accents, letter case and other scripts fold as the index folds
// them, the last term is a prefix and every term is needed, and the hits come in the
// index's order. The search box's scan runs on a thread of its own, and its hits reach
// the library view as the index's do.
void TestRecordingStore::scanFindsWhatTheIndexFinds()
{
    StoreFixture f;
    QVERIFY(f.ok());
    struct Row { QString title; QString transcript; QString summary; };
    const QList<Row> rows = {
        {QStringLiteral("Caf\u00e9 in Z\u00fcrich"), QStringLiteral("Wir trafen uns im Caf\u00e9 am See."), QString()},
        {QStringLiteral("\u041f\u041b\u0410\u041d \u043d\u0430 \u043d\u0435\u0434\u0435\u043b\u044e"),
         QStringLiteral("\u041e\u0431\u0441\u0443\u0434\u0438\u043b\u0438 \u043f\u043b\u0430\u043d \u0438 "
                        "\u0431\u044e\u0434\u0436\u0435\u0442."),
         QStringLiteral("\u041f\u043b\u0430\u043d \u0443\u0442\u0432\u0435\u0440\u0436\u0434\u0451\u043d")},
        {QStringLiteral("Budget review"), QStringLiteral("The CAFE budget for ZURICH was discussed. Na\u00efve numbers."),
         QStringLiteral("Budget talk, cafe plans")},
        {QStringLiteral("Notes"), QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e at the cafeteria; r\u00e9sum\u00e9 of the plans"),
         QStringLiteral("Sm\u00f6rg\u00e5sbord")},
        {QStringLiteral("Mixed"), QStringLiteral("\u00c9COLE and ecole and Ecole, caf\u00e9 caf\u00e9"),
         QStringLiteral("zurich zurich")},
        {QStringLiteral("\u6771\u4eac meeting"), QStringLiteral("\u4f1a\u8b70 about Tokyo"), QString()},
        {QStringLiteral("Plain"), QStringLiteral("nothing to see here"), QString()},
    };
    for (const Row &row : rows) {
        const int id = f.store->addRecording(row.title, f.touch(row.title.left(4) + QStringLiteral(".flac")), 3);
        QVERIFY(f.store->updateTranscription(id, row.transcript));
        if (!row.summary.isEmpty())
            QVERIFY(f.store->updateSummary(id, row.summary));
    }
    const QStringList queries = {
        QStringLiteral("cafe"), QStringLiteral("CAF\u00c9"), QStringLiteral("Caf\u00e9"), QStringLiteral("zurich"),
        QStringLiteral("Z\u00dcRICH"), QStringLiteral("z\u00fcr"),
        QStringLiteral("\u043f\u043b\u0430\u043d"), QStringLiteral("\u041f\u041b\u0410\u041d"),
        QStringLiteral("\u0431\u044e\u0434\u0436"), QStringLiteral("\u043f\u043b\u0430\u043d \u0431\u044e\u0434\u0436\u0435\u0442"),
        QStringLiteral("creme brulee"), QStringLiteral("resume"), QStringLiteral("naive"), QStringLiteral("ecole"),
        QStringLiteral("cafe budget"), QStringLiteral("budget caf"), QStringLiteral("caf budget"),
        QStringLiteral("smorgasbord"), QStringLiteral("\u6771\u4eac"), QStringLiteral("plan"), QStringLiteral("see"),
    };
    struct Found { QList<int> every; QList<int> any; QString snippet; };
    const auto searchAll = [&](bool expectFullText) {
        QList<Found> found;
        for (const QString &query : queries) {
            bool fullText = !expectFullText;
            Found one;
            one.every = f.store->searchRecordingIds(query, 50, &fullText);
            if (fullText != expectFullText)
                qWarning() << "not searched as expected:" << query;
            one.any = f.store->searchRecordingIdsAny(SearchQuery::terms(query), 50, 0);
            found.append(one);
        }
        return found;
    };
    const QList<Found> byIndex = searchAll(true);
    DatabaseManager::markSearchIndexDamaged(f.db(), QStringLiteral("a failed index write"));
    QVERIFY(!DatabaseManager::s_ftsAvailable);
    const QList<Found> byScan = searchAll(false);
    for (qsizetype i = 0; i < queries.size(); ++i) {
        QVERIFY2(byScan.at(i).every == byIndex.at(i).every, qPrintable(queries.at(i)));
        const auto text = [](const QList<int> &ids) {
            QStringList out;
            for (int id : ids)
                out << QString::number(id);
            return out.join(u' ');
        };
        QVERIFY2(byScan.at(i).any == byIndex.at(i).any,
                 qPrintable(queries.at(i) + u": " + text(byScan.at(i).any) + u" / " + text(byIndex.at(i).any)));
    }
    // The cases differ: most find something, not all find the same.
    QCOMPARE(byScan.at(0).every.size(), 4);
    QCOMPARE(byScan.at(3).every.size(), 3);
    QCOMPARE(byScan.at(6).every.size(), 1);
    QCOMPARE(byScan.at(16).every.size(), 0);
    // The passage marks the word as written.
    const QVariantList hits = f.store->searchRecordings(QStringLiteral("zurich"));
    QStringList snippets;
    for (const QVariant &hit : hits)
        snippets << hit.toMap().value(QStringLiteral("snippet")).toString();
    QVERIFY2(snippets.contains(QStringLiteral("Caf\u00e9 in [Z\u00fcrich]")), qPrintable(snippets.join(u'|')));

    // The search box's scan: delivered later, on this thread, with the same hits.
    QVERIFY(f.repairIndex()); // only gives the store the library; the mark holds in this run
    QVERIFY(!DatabaseManager::s_ftsAvailable);
    QVERIFY(f.store->searchScansTexts());
    QSignalSpy scanned(f.store.get(), &RecordingManager::searchScanned);
    const int request = f.store->scanSearch(QStringLiteral("zurich"), 500);
    QCOMPARE(scanned.count(), 0);
    QVERIFY(scanned.wait(30000));
    QCOMPARE(scanned.first().at(0).toInt(), request);
    QCOMPARE(scanned.first().at(1).value<QList<int>>(), byIndex.at(3).every);

    RecordingModel model(f.store.get());
    RecordingProxyModel view;
    view.setSourceModel(&model);
    view.setRecordingManager(f.store.get());
    view.setSearchText(QStringLiteral("zurich"));
    QTRY_COMPARE_WITH_TIMEOUT(view.rowCount(), 3, 30000);
    QSet<int> shown;
    for (int row = 0; row < view.rowCount(); ++row)
        shown.insert(view.index(row).data(RecordingModel::IdRole).toInt());
    QCOMPARE(shown, QSet<int>(byIndex.at(3).every.cbegin(), byIndex.at(3).every.cend()));
}

// A word typed as the title spells it finds the title, by the index and by the scan
// alike: the query folds as the index folds its texts ("İ" stays one letter where
// lower-casing makes "i" and a combining dot, "ẞ" is "ß", a final "ς" is "σ").
void TestRecordingStore::searchFoldsAsTheIndex()
{
    StoreFixture f;
    QVERIFY(f.ok());
    struct Case { QString title; QStringList queries; };
    const QList<Case> cases = {
        {QStringLiteral("İstanbul trip"), {QStringLiteral("İstanbul"), QStringLiteral("İSTANBUL trip"),
                                           QStringLiteral("istanbul"), QStringLiteral("İst")}},
        {QStringLiteral("Straße plan"), {QStringLiteral("Straße"), QStringLiteral("STRAẞE"), QStringLiteral("plan straß")}},
        {QStringLiteral("Οδυσσέας notes"), {QStringLiteral("Οδυσσέας"), QStringLiteral("ΟΔΥΣΣΈΑΣ"),
                                            QStringLiteral("notes οδυσσέας")}},
    };
    QList<int> ids;
    for (const Case &c : cases)
        ids << f.store->addRecording(c.title, f.touch(QString::number(ids.size()) + QStringLiteral(".flac")), 3);
    f.store->addRecording(QStringLiteral("stanbul i"), f.touch(QStringLiteral("decoy.flac")), 3);
    for (const bool fts : {true, false}) {
        DatabaseManager::s_ftsAvailable = fts;
        for (qsizetype i = 0; i < cases.size(); ++i) {
            for (const QString &query : cases.at(i).queries) {
                const QByteArray what = (query + (fts ? u" (index)" : u" (scan)")).toUtf8();
                bool fullText = !fts;
                QVERIFY2(f.store->searchRecordingIds(query, 50, &fullText) == QList<int>{ids.at(i)}, what);
                QCOMPARE(fullText, fts);
                QVERIFY2(f.store->searchRecordingIdsAny(SearchQuery::terms(query), 50, 0).contains(ids.at(i)), what);
            }
        }
    }
}

// For texts that fit the head copy, hits, their order, fields and snippets are what
// FTS5's snippet() over the whole row gives.
void TestRecordingStore::searchSnippetsAsFts5Gives()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = true;
    struct Row { QString title; QString transcript; QString edited; QString summary; };
    const QList<Row> rows = {
        {QStringLiteral("Budget review"), QStringLiteral("We opened. The budget was discussed: numbers and plans."),
         QString(), QStringLiteral("Budget talk and review of plans")},
        {QStringLiteral("Weekly"), QStringLiteral("Caf\u00e9 visit, then the review of the marketing budget. Long argument "
                                                  "about reviews, revisions and the budget for next year's plans."),
         QString(), QStringLiteral("Short.")},
        {QStringLiteral("Edited one"), QStringLiteral("generated words about budget"),
         QStringLiteral("Hand corrected words: the budget and the review."), QString()},
        {QStringLiteral("Summary only"), QStringLiteral("Nothing relevant here at all."), QString(),
         QStringLiteral("In the end the budget review was postponed. Plans follow.")},
        {QStringLiteral("\u4f1a\u8bae budget"), QStringLiteral("\u9884\u7b97 \u4f1a\u8bae\u7eaa\u8981 review and "
                                                              "\u65e5\u672c\u8a9e text"), QString(), QString()},
        {QStringLiteral("Split"), QStringLiteral("Revision of everything."), QString(),
         QStringLiteral("The budget only here.")},
    };
    for (const Row &row : rows) {
        const int id = f.store->addRecording(row.title, f.touch(row.title + QStringLiteral(".flac")), 3);
        QVERIFY(id > 0);
        QVERIFY(f.store->updateTranscription(id, row.transcript));
        if (!row.edited.isEmpty())
            QVERIFY(f.store->updateEditedTranscription(id, row.edited));
        if (!row.summary.isEmpty())
            QVERIFY(f.store->updateSummary(id, row.summary));
    }
    for (const QString &text : {QStringLiteral("budget"), QStringLiteral("budget rev"), QStringLiteral("cafe"),
                                QStringLiteral("review"), QStringLiteral("plans budget"), QStringLiteral("\u4f1a\u8bae"),
                                QStringLiteral("revision budget"), QStringLiteral("nothing")}) {
        for (int limit : {500, 2}) {
            const QVariantList want = referenceHits(f.db(), text, limit);
            QVERIFY2(!want.isEmpty(), qPrintable(text));
            QCOMPARE(f.store->searchRecordings(text, limit), want);
        }
    }
}

// Transcripts of an hour: each hit's passage is the one FTS5's snippet() chooses over the
// whole text, wherever in it the best window lies; the ranking is untouched.
void TestRecordingStore::searchLongTranscripts()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = true;
    const QString e = QStringLiteral("\u2026");
    const int early = f.store->addRecording(QStringLiteral("Early"), f.touch(QStringLiteral("a.flac")), 3);
    QVERIFY(f.store->updateTranscription(early, QStringLiteral("Welcome. The zeppelin budget comes first. ")
                                                    + longText(8000)));
    const int late = f.store->addRecording(QStringLiteral("Late"), f.touch(QStringLiteral("b.flac")), 3);
    QVERIFY(f.store->updateTranscription(late, longText(8000) + QStringLiteral(" Finally the zeppelin landed. Done.")));
    QVERIFY(f.store->updateSummary(late, QStringLiteral("A zeppelin story.")));
    const int titled = f.store->addRecording(QStringLiteral("Zeppelin day"), f.touch(QStringLiteral("c.flac")), 3);
    QVERIFY(f.store->updateTranscription(titled, longText(8000)));
    const int edited = f.store->addRecording(QStringLiteral("Edited"), f.touch(QStringLiteral("d.flac")), 3);
    QVERIFY(f.store->updateTranscription(edited, longText(8000)));
    QVERIFY(f.store->updateEditedTranscription(edited, QStringLiteral("A zeppelin, corrected. ") + longText(8000)));
    const int summarised = f.store->addRecording(QStringLiteral("Summed up"), f.touch(QStringLiteral("e.flac")), 3);
    QVERIFY(f.store->updateTranscription(summarised, longText(8000)));
    QVERIFY(f.store->updateSummary(summarised, QStringLiteral("We saw a zeppelin, in short.")));
    // The best window lies past the first few kilobytes: both words in one sentence.
    const int both = f.store->addRecording(QStringLiteral("Plans"), f.touch(QStringLiteral("f.flac")), 3);
    QVERIFY(f.store->updateTranscription(both, QStringLiteral("Welcome. The zeppelin budget comes first. ")
                                                   + longText(500) + QStringLiteral(". Then the budget review was done. ")
                                                   + longText(500, QStringLiteral("talk: budget, later. "))));
    // Text beyond ASCII goes through FTS5's tokenizer.
    const int accented = f.store->addRecording(QStringLiteral("Caf\u00e9"), f.touch(QStringLiteral("g.flac")), 3);
    QVERIFY(f.store->updateTranscription(accented, longText(700, QStringLiteral("Caf\u00e9 na\u00efve r\u00e9sum\u00e9: the "))
                                                       + QStringLiteral(" zeppelin \u00fcber alles. Zeppelin budget review. ")
                                                       + longText(700)));

    for (const QString &text : {QStringLiteral("zeppelin"), QStringLiteral("budget review"), QStringLiteral("zeppelin budget rev"),
                                QStringLiteral("budget"), QStringLiteral("cafe"), QStringLiteral("the"),
                                QStringLiteral("review zeppelin")}) {
        const QVariantList want = referenceHits(f.db(), text, 500);
        QVERIFY2(!want.isEmpty(), qPrintable(text));
        QCOMPARE(f.store->searchRecordings(text, 500), want);
        QCOMPARE(f.store->searchRecordings(text, 2), referenceHits(f.db(), text, 2));
    }
    const auto passage = [&](const QString &text, int id) {
        for (const QVariant &hit : f.store->searchRecordings(text, 500)) {
            if (hit.toMap().value(QStringLiteral("id")).toInt() == id)
                return hit.toMap().value(QStringLiteral("snippet")).toString();
        }
        return QString();
    };
    QCOMPARE(passage(QStringLiteral("budget review"), both),
             e + QStringLiteral("Then the [budget] [review] was done. talk: [budget], later. talk: [budget], later") + e);
    QCOMPARE(passage(QStringLiteral("zeppelin"), early),
             e + QStringLiteral("The [zeppelin] budget comes first. and then we went on with the") + e);
    QCOMPARE(passage(QStringLiteral("zeppelin"), late), e + QStringLiteral("Finally the [zeppelin] landed. Done."));
    QCOMPARE(passage(QStringLiteral("zeppelin"), titled), QStringLiteral("[Zeppelin] day"));
    QCOMPARE(passage(QStringLiteral("zeppelin"), summarised), QStringLiteral("We saw a [zeppelin], in short."));
    // Repeated searches reuse the window copy without carrying rows over.
    QCOMPARE(f.store->searchRecordings(QStringLiteral("landed"), 500).size(), 1);
}

// A last term that begins indexed words is searched as those words: one as itself,
// several as alternatives (only while the grouped ranking is there); with none the
// search has no hits. Either way the hits, their order, fields and passages are FTS5's
// own for the prefix query, also when a word a prefix begins belongs to a deleted
// recording only.
void TestRecordingStore::searchPrefixAsWords()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = true;
    QVERIFY(DatabaseManager::s_ftsRankInstalled);
    const QStringList texts = {
        QStringLiteral("Budget review of the caf\u00e9 chain"), QStringLiteral("budget reviews and revenue"),
        QStringLiteral("Revenue first, budget later"), QStringLiteral("No word of money here"),
        QStringLiteral("The revolution of the budget"),
    };
    QList<int> ids;
    for (const QString &text : texts) {
        const int id = f.store->addRecording(QStringLiteral("Talk %1").arg(ids.size()), f.touch(QStringLiteral("%1.flac").arg(ids.size())), 3);
        QVERIFY(id > 0);
        QVERIFY(f.store->updateTranscription(id, text));
        ids.append(id);
    }
    QVERIFY(f.store->deleteRecording(ids.last()));

    struct Case { const char *text; int maxWords; const char *match; const char *words; };
    const Case cases[] = {
        {"budget revenu", FtsPrefix::MaxWords, "\"budget\" \"revenue\"", ""},
        {"caf", FtsPrefix::MaxWords, "\"cafe\"", ""}, // the index keeps the word without its accent
        {"Caf\u00c9", FtsPrefix::MaxWords, "\"cafe\"", ""},
        {"budget revi", FtsPrefix::MaxWords, "\"budget\" AND (\"review\" OR \"reviews\")", "0 1 1"},
        {"budget revi", 1, "\"budget\" \"revi\"*", ""}, // without the grouped ranking
        {"of re", FtsPrefix::MaxWords, nullptr, nullptr},
        {"re", 2, "\"re\"*", ""},
        {"revo", FtsPrefix::MaxWords, nullptr, nullptr}, // only in the deleted recording
        {"zeppelin", FtsPrefix::MaxWords, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const FtsPrefix::Search search = FtsPrefix::narrow(f.db(), SearchQuery::terms(text), c.maxWords);
        if (c.match) {
            QCOMPARE(search.match, QString::fromUtf8(c.match));
            QCOMPARE(search.words, QString::fromUtf8(c.words));
        }
        if (text == QLatin1StringView("zeppelin"))
            QVERIFY(search.none);
        for (int limit : {500, 2}) {
            const QVariantList want = referenceHits(f.db(), text, limit);
            QVERIFY(!search.none || want.isEmpty());
            QCOMPARE(f.store->searchRecordings(text, limit), want);
        }
    }
}

int cacheSize(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA cache_size")) && query.next() ? query.value(0).toInt() : 0;
}

// The bytes the connection's page cache holds.
qint64 cacheUsed(const QSqlDatabase &db)
{
    int used = 0;
    int highest = 0;
    sqlite3_db_status(db.driver()->handle().value<sqlite3 *>(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
}

// The list read at start-up leaves SQLite's page cache at its default size, which an
// idle window's memory pays for; the first search (library or chat lookup) widens it.
void TestRecordingStore::pageCacheGrowsWithTheFirstSearch()
{
    const int wide = -DatabaseManager::PAGE_CACHE_KIB;
    for (bool chat : {false, true}) {
        StoreFixture f;
        QVERIFY(f.ok());
        DatabaseManager::s_ftsAvailable = true;
        QVERIFY(f.seedLibrary(20, 50));
        QCOMPARE(f.store->getAllRecordings().size(), 20);
        QVERIFY(cacheSize(f.db()) != wide);
        if (chat)
            f.store->searchRecordingIdsAny({QStringLiteral("the")}, 10, 0);
        else
            f.store->searchRecordings(QStringLiteral("the"), 10);
        QCOMPARE(cacheSize(f.db()), wide);
    }
}

// The search's page cache lasts as long as the searching: a short while after the last
// search (library or chat lookup) the connection's cache is back at the size it opened
// with, its pages handed back, and a list read after it keeps no more pages than the
// same read before any search, where the wide cache kept the list's pages too, each a
// new page of memory faulted in, and an idle window kept them for good. The next search
// typed readies its cache anew and answers as before.
void TestRecordingStore::pageCacheLetGoAfterSearching()
{
    const int wide = -DatabaseManager::PAGE_CACHE_KIB;
    const int open = -DatabaseManager::OPEN_PAGE_CACHE_KIB;
    // What the cache it opens with holds, each page with its own bookkeeping (some 2.4 MB).
    const qint64 openBytes = qint64(DatabaseManager::OPEN_PAGE_CACHE_KIB) * 1024 * 3 / 2;
    for (bool chat : {false, true}) {
        StoreFixture f;
        QVERIFY(f.ok());
        DatabaseManager::s_ftsAvailable = true;
        // The list reads some 8.7 MB of pages (what a wide cache keeps of it), more than
        // three times what that cache holds.
        QVERIFY(f.seedLibrary(40000, 20));
        QCOMPARE(cacheSize(f.db()), open);
        QCOMPARE(f.store->listRows().size(), 40000);
        const qint64 listed = cacheUsed(f.db());
        QVERIFY2(listed <= openBytes, qPrintable(QString::number(listed)));

        const QString text = QStringLiteral("budget re");
        if (chat) {
            QVERIFY(!f.store->searchRecordingIdsAny(SearchQuery::terms(text), 10, 0).isEmpty());
        } else {
            f.store->prepareSearch(text);
            QVERIFY(!f.store->searchRecordings(text, 500).isEmpty());
        }
        QCOMPARE(cacheSize(f.db()), wide);
        QTRY_COMPARE_WITH_TIMEOUT(cacheSize(f.db()), open, 30000);
        QVERIFY2(cacheUsed(f.db()) <= openBytes, qPrintable(QString::number(cacheUsed(f.db()))));

        QCOMPARE(f.store->listRows().size(), 40000);
        QVERIFY2(cacheUsed(f.db()) <= openBytes,
                 qPrintable(QStringLiteral("%1 bytes after the list, %2 before any search").arg(cacheUsed(f.db())).arg(listed)));

        for (qsizetype length = 1; length <= text.size(); ++length)
            f.store->prepareSearch(text.left(length));
        QCOMPARE(f.store->searchRecordings(text, 500), referenceHits(f.db(), text, 500));
        QCOMPARE(cacheSize(f.db()), wide);
    }
}

// What the search box has the store read ahead at each key changes no search: typed key
// by key, every search returns what FTS5 alone gives, on a plain library and on one
// encrypted on its next open (a new connection), and while the index is being made
// anew the texts are scanned as they are without it.
// Statements of the connection that are part way through; a reader between its turns
// must leave none, or writers and the search would meet its read.
int busyStatements(sqlite3 *handle)
{
    int busy = 0;
    for (sqlite3_stmt *statement = sqlite3_next_stmt(handle, nullptr); statement;
         statement = sqlite3_next_stmt(handle, statement))
        busy += sqlite3_stmt_busy(statement) ? 1 : 0;
    return busy;
}

qint64 cacheMisses(sqlite3 *handle)
{
    int misses = 0;
    int highest = 0;
    sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 0);
    return misses;
}

void TestRecordingStore::searchPagesReadWhileTyping()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = true;
    QVERIFY(f.seedLibrary(150, 1500));
    // Encrypted, every page the search reads is decrypted as it is read.
    f.reopen(QStringLiteral("page reader key"));
    sqlite3 *handle = f.db().driver()->handle().value<sqlite3 *>();
    QVERIFY(handle);
    SearchPageReader reader(f.db().connectionName(), qint64(DatabaseManager::PAGE_CACHE_KIB) * 1024);
    // A search whose every page was read ahead reads nothing from the file; one with a
    // term of several words, which the reader leaves alone, still answers.
    const struct
    {
        QString text;
        bool readWhole;
    } searches[] = {{QStringLiteral("budget re"), true},          {QStringLiteral("timeline budget"), true},
                    {QStringLiteral("zeppelin"), true},           {QStringLiteral("nothingindexed re"), true},
                    {QStringLiteral("Caf\u00c9 \"quo"), false}, {QStringLiteral("co-op budget"), false}};
    for (const auto &[text, readWhole] : searches) {
        reader.reset();
        QVERIFY(sqlite3_db_release_memory(handle) == SQLITE_OK);
        const QStringList terms = SearchQuery::terms(text);
        reader.read(terms);
        QTRY_VERIFY_WITH_TIMEOUT(!reader.reading(), 30000);
        const qint64 before = cacheMisses(handle);
        bool fullText = false;
        const QList<int> ids = f.store->searchRecordingIds(text, 500, &fullText);
        const qint64 missed = cacheMisses(handle) - before;
        QVERIFY(fullText);
        QCOMPARE(ids, hitIds(referenceHits(f.db(), text, 500)));
        QVERIFY2(!readWhole || missed == 0, qPrintable(QStringLiteral("%1: %2 pages").arg(text).arg(missed)));
    }

    // A store change between the reader's turns commits, and the search sees it.
    const QString typed = QStringLiteral("zeppelin budget re");
    QVERIFY(f.store->searchRecordings(typed, 500).isEmpty());
    reader.reset();
    QVERIFY(sqlite3_db_release_memory(handle) == SQLITE_OK);
    reader.read(SearchQuery::terms(typed));
    bool renamed = false;
    while (reader.reading()) {
        QCoreApplication::processEvents();
        QCOMPARE(busyStatements(handle), 0);
        if (!renamed)
            renamed = f.store->updateRecording(7, QStringLiteral("Zeppelin budget review"));
    }
    QVERIFY(renamed);
    const QVariantList hits = f.store->searchRecordings(typed, 500);
    QCOMPARE(hits, referenceHits(f.db(), typed, 500));
    QCOMPARE(hitIds(hits), QList<int>{7});
}

void TestRecordingStore::searchReadAheadAsTyped()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = true;
    QVERIFY(f.seedLibrary(60, 300));
    const auto typed = [&f](const QString &text) {
        for (qsizetype length = 1; length <= text.size(); ++length)
            f.store->prepareSearch(text.left(length));
        return f.store->searchRecordings(text, 500);
    };
    const QStringList texts = {QStringLiteral("budget rev"), QStringLiteral("zeppelin"), QStringLiteral("timeline budget re"),
                               QStringLiteral("Caf\u00c9 \"quo"), QStringLiteral("?! ..."), QStringLiteral("budget revie")};
    for (const bool encrypted : {false, true}) {
        if (encrypted) {
            f.reopen(QStringLiteral("read-ahead key"));
            QFile file(f.libraryDir + QStringLiteral("/.tolvan.sqlite3"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(!file.read(16).startsWith("SQLite format 3"));
        }
        for (const QString &text : texts) {
            const QVariantList hits = typed(text);
            QCOMPARE(hits, referenceHits(f.db(), text, 500));
            QVERIFY(!text.contains(QLatin1StringView("budget")) || !hits.isEmpty());
        }
    }
    // While the index cannot answer, the search scans the texts, typed or not.
    DatabaseManager::s_ftsAvailable = false;
    const QVariantList scanned = f.store->searchRecordings(QStringLiteral("budget rev"), 500);
    QVERIFY(!scanned.isEmpty());
    QCOMPARE(typed(QStringLiteral("budget rev")), scanned);
    restoreFts();
}

// The store ranks with its own function; over a library of varied lengths, column hits,
// prefixes and edited transcripts, every score equals bm25()'s and every search returns
// the ids in bm25()'s order, ties included.
void TestRecordingStore::searchRanksAsBm25()
{
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY2(DatabaseManager::s_ftsRankInstalled, "the rank function installs on the library connection");
    QVERIFY(f.seedLibrary(300, 120));
    QRandomGenerator random(5);
    const int folder = f.store->createFolder(QStringLiteral("Work"));
    int damaged = 0;
    for (int i = 0; i < 40; ++i) {
        const int id = f.store->addRecording(TestSupport::seededText(random, 1 + i % 5),
                                             f.touch(QStringLiteral("x%1.flac").arg(i)), 3);
        QVERIFY(id > 0);
        // Lengths from a few words to an hour; some rows edited, some in a folder, a few
        // with a rare word.
        QVERIFY(f.store->updateTranscription(id, TestSupport::seededText(random, (i * 397) % 9000 + 3)
                                                     + (i % 9 == 0 ? QStringLiteral(" zeppelin") : QString())));
        if (i % 3 == 0)
            QVERIFY(f.store->updateSummary(id, TestSupport::seededText(random, 1 + i % 40)));
        if (i % 7 == 0)
            QVERIFY(f.store->updateEditedTranscription(id, TestSupport::seededText(random, 50 + i)));
        if (i % 4 == 0)
            QVERIFY(f.store->setRecordingFolder(id, folder));
        if (i == 36)
            damaged = id;
    }
    // A damaged row size of three nine-byte varints, whose sum passes any integer's
    // range (FTS5 reads each as 32 bits): the row is ranked as bm25() ranks it.
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings_fts_docsize SET sz = ? WHERE id = ?"),
                   {nineByteVarint(0x6000000000000000ULL).repeated(3), damaged}));

    QSqlQuery scores(f.db());
    scores.prepare(QStringLiteral("SELECT rowid, bm25(recordings_fts, 5.0, 1.0, 2.0), %1 FROM recordings_fts "
                                  "WHERE recordings_fts MATCH ?")
                       .arg(FtsRank::expression(true, QStringLiteral("recordings_fts"), QStringLiteral("5.0, 1.0, 2.0"))));
    QSqlQuery order(f.db());
    order.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? "
                                 "ORDER BY bm25(recordings_fts, 5.0, 1.0, 2.0) LIMIT ?"));
    struct Case { const char *text; bool any; int limit; };
    const Case cases[] = {
        {"timeline", false, 500}, {"timeline", false, 7},  {"budget rev", false, 500}, {"we the", false, 50},
        {"zeppelin", false, 500}, {"infra", false, 500},   {"budget review zeppelin", true, 500},
        {"sales week", true, 7},  {"re", false, 500},      {"budget re", false, 500}, {"s", false, 40},
        {"the p", false, 500},
    };
    for (const Case &c : cases) {
        const QStringList terms = SearchQuery::terms(QString::fromLatin1(c.text));
        const QString match = c.any ? SearchQuery::ftsAnyExpression(terms) : SearchQuery::ftsExpression(terms);
        scores.bindValue(0, match);
        QVERIFY2(scores.exec(), qPrintable(scores.lastError().text()));
        int rows = 0;
        while (scores.next()) {
            ++rows;
            QVERIFY2(scores.value(1).toDouble() == scores.value(2).toDouble(),
                     qPrintable(QStringLiteral("%1, row %2: %3 against %4")
                                    .arg(QLatin1StringView(c.text), scores.value(0).toString())
                                    .arg(scores.value(1).toDouble(), 0, 'g', 17)
                                    .arg(scores.value(2).toDouble(), 0, 'g', 17)));
        }
        QVERIFY2(rows > 0, c.text);
        // Where the prefix becomes several words, their grouped scores are the prefix's.
        const FtsPrefix::Search search = FtsPrefix::narrow(f.db(), terms, FtsPrefix::MaxWords);
        if (!c.any && !search.words.isEmpty()) {
            QHash<qint64, double> want;
            scores.bindValue(0, match);
            QVERIFY(scores.exec());
            while (scores.next())
                want.insert(scores.value(0).toLongLong(), scores.value(1).toDouble());
            QSqlQuery grouped(f.db());
            grouped.prepare(QStringLiteral("SELECT rowid, %1 FROM recordings_fts WHERE recordings_fts MATCH ?")
                                .arg(FtsRank::wordsExpression(QStringLiteral("recordings_fts"), search.words,
                                                              QStringLiteral("5.0, 1.0, 2.0"))));
            grouped.addBindValue(search.match);
            QVERIFY2(grouped.exec(), qPrintable(grouped.lastError().text()));
            QHash<qint64, double> got;
            while (grouped.next())
                got.insert(grouped.value(0).toLongLong(), grouped.value(1).toDouble());
            QVERIFY2(got == want, c.text);
        }

        order.bindValue(0, match);
        order.bindValue(1, c.limit);
        QVERIFY(order.exec());
        QList<int> want;
        while (order.next())
            want.append(order.value(0).toInt());
        bool fullText = false;
        const QList<int> got = c.any ? f.store->searchRecordingIdsAny(terms, c.limit, 0)
                                     : f.store->searchRecordingIds(QString::fromLatin1(c.text), c.limit, &fullText);
        QVERIFY(c.any || fullText);
        QCOMPARE(got, want);
        // Counted in one pass over the rows with any of the words, as the store searches.
        if (!c.any) {
            QVERIFY2(!search.anyMatch.isEmpty(), c.text);
            QList<int> best;
            QString error;
            QVERIFY2(FtsRank::best(f.db(), QStringLiteral("recordings_fts"), search.anyMatch, search.anyWords,
                                   QStringLiteral("5.0, 1.0, 2.0"), c.limit, &best, &error),
                     qPrintable(error));
            QCOMPARE(best, want);
        }
    }
    // Within a folder too.
    const QStringList terms = {QStringLiteral("budget"), QStringLiteral("zeppelin")};
    const QList<int> inFolder = f.store->searchRecordingIdsAny(terms, 500, folder);
    QVERIFY(!inFolder.isEmpty());
    QSqlQuery folderOrder(f.db());
    folderOrder.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? AND rowid IN "
                                       "(SELECT id FROM recordings WHERE folder_id = ?) "
                                       "ORDER BY bm25(recordings_fts, 5.0, 1.0, 2.0) LIMIT 500"));
    folderOrder.addBindValue(SearchQuery::ftsAnyExpression(terms));
    folderOrder.addBindValue(folder);
    QVERIFY(folderOrder.exec());
    QList<int> want;
    while (folderOrder.next())
        want.append(folderOrder.value(0).toInt());
    QCOMPARE(inFolder, want);
}

// The list is answered from its index: no long text is read past its preview.
void TestRecordingStore::listReadsItsIndex()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const auto checkPlan = [&f] {
        QSqlQuery plan(f.db());
        QVERIFY(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + RecordingManager::listStatement()));
        QString details;
        while (plan.next())
            details += plan.value(3).toString() + u'\n';
        QVERIFY2(details.contains(QStringLiteral("COVERING INDEX ") + QLatin1StringView(DatabaseManager::LIST_INDEX_NAME)),
                 qPrintable(details));
        QVERIFY2(!details.contains(QStringLiteral("TEMP B-TREE")), qPrintable(details));
    };
    checkPlan();
    if (QTest::currentTestFailed())
        return;

    // A list index of other columns, as an older version made it, is made anew on open.
    const QString index = QLatin1StringView(DatabaseManager::LIST_INDEX_NAME);
    QVERIFY(f.exec(QStringLiteral("DROP INDEX %1").arg(index)));
    QVERIFY(f.exec(QStringLiteral("CREATE INDEX %1 ON recordings(created_at, title, substr(transcription, 1, 400))").arg(index)));
    f.store.reset();
    f.database = std::make_unique<DatabaseManager>();
    QVERIFY(f.database->init(f.libraryDir + QStringLiteral("/.tolvan.sqlite3"), QString()));
    QVERIFY(f.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"), {index})
                .toString()
                .contains(QLatin1StringView(DatabaseManager::LIST_INDEX_COLUMNS)));
    checkPlan();
}

void TestRecordingStore::chatLookups_data()
{
    QTest::addColumn<bool>("fts");
    QTest::newRow("full text") << true;
    QTest::newRow("scan of the texts") << false;
}

void TestRecordingStore::chatLookups()
{
    QFETCH(bool, fts);
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = fts;
    const int folder = f.store->createFolder(QStringLiteral("Work"));
    const int both = f.store->addRecording(QStringLiteral("Budget and hiring"), f.touch(QStringLiteral("a.flac")), 3,
                                           false, QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    const int one = f.store->addRecording(QStringLiteral("Hiring only"), f.touch(QStringLiteral("b.flac")), 3, false,
                                          QDateTime(QDate(2024, 2, 1), QTime(9, 0)));
    const int none = f.store->addRecording(QStringLiteral("Nothing"), f.touch(QStringLiteral("c.flac")), 3, false,
                                           QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    QVERIFY(f.store->setRecordingFolder(one, folder));
    QVERIFY(f.store->updateTranscription(both, QStringLiteral("t")));
    QVERIFY(f.store->updateTranscription(none, QStringLiteral("t")));
    QVERIFY(f.store->updateEditedTranscription(one, QStringLiteral("edited only")));

    QList<int> ids = f.store->searchRecordingIdsAny({QStringLiteral("budget"), QStringLiteral("hiring")}, 7, 0);
    if (fts)
        QCOMPARE((QSet<int>(ids.begin(), ids.end())), (QSet<int>{both, one}));
    else
        QCOMPARE(ids, (QList<int>{both, one}));
    QCOMPARE(f.store->searchRecordingIdsAny({QStringLiteral("budget"), QStringLiteral("hiring")}, 7, folder), QList<int>{one});
    QCOMPARE(f.store->searchRecordingIdsAny({QStringLiteral("budget"), QStringLiteral("hiring")}, 7, -1).size(), 2);
    QVERIFY(f.store->searchRecordingIdsAny({}, 7, 0).isEmpty());
    QCOMPARE(f.store->recentTranscribedIds(6, 0), (QList<int>{none, both}));
    QCOMPARE(f.store->recentTranscribedIds(1, 0), QList<int>{none});
    QVERIFY(f.store->recentTranscribedIds(6, folder).isEmpty());
}

QTEST_GUILESS_MAIN(TestRecordingStore)
#include "tst_recordingstore.moc"
