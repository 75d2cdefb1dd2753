// The recording store: rows, the list, updates, deletes, processing marks, folders and
// chat history. Its index, repair and search tests are in tst_recordingstore_*.cpp.

#include "RecordingStoreTest.h"


// Qt Test runs this once, before the first test function, and a failure here keeps the test
// functions from running. The zone is set before any store exists so that the fixed local and UTC
// times compared in later tests hold on any machine. In a POSIX TZ value the sign counts
// westwards, so "-1" means one hour east of Greenwich: local 09:00 is 08:00 UTC.
void TestRecordingStore::initTestCase()
{
    // One hour ahead of UTC, without summer time.
    qputenv("TZ", "TST-1");
    // Makes the C library read TZ again. Without it a zone cached earlier in the process could
    // stay in force in spite of the new variable.
    tzset();
    StoreFixture probe;
    QVERIFY(probe.ok());
    // The flag is static and so shared by all stores in this process. It is read after the fixture
    // has been built and checked, so the value kept is the one that holds with a store open.
    m_ftsAfterOpen = DatabaseManager::s_ftsAvailable;
    QVERIFY2(m_ftsAfterOpen, "the build's SQLCipher has FTS5");
}

// Qt Test calls this after each test function, also after one that failed. A failed QVERIFY
// returns from the test at once, so a restore written at the end of a test body would be skipped
// just when it is needed.
void TestRecordingStore::cleanup()
{
    restoreFts();
}

// Checks the snapshot object alone, without a database: the defaults a caller sees before anything
// is loaded, and the rule that a setter signals a change of value, not a call.
void TestRecordingStore::recordingSnapshot()
{
    Recording recording;
    QCOMPARE(recording.id(), -1);
    QCOMPARE(recording.processingStatus(), QStringLiteral("none"));
    QCOMPARE(recording.durationSeconds(), 0);
    QCOMPARE(recording.folderId(), 0);
    QVERIFY(!recording.createdAt().isValid());
    QVERIFY(!recording.hasTranscription() && !recording.hasSummary() && !recording.hasEditedTranscription());

    // Two calls with the same text must give one signal. The second finds the value already there
    // and stays silent, so whatever is bound to the title is not refreshed for nothing.
    QSignalSpy title(&recording, &Recording::titleChanged);
    recording.setTitle(QStringLiteral("A"));
    recording.setTitle(QStringLiteral("A"));
    QCOMPARE(title.count(), 1);

    QSignalSpy transcription(&recording, &Recording::transcriptionChanged);
    recording.setTranscription(QStringLiteral("words"));
    QCOMPARE(transcription.count(), 1);
    QVERIFY(recording.hasTranscription());

    // A default QDateTime is invalid, and so is the snapshot's initial creation time. Setting one
    // over the other is no change, hence no signal.
    QSignalSpy created(&recording, &Recording::createdAtChanged);
    recording.setCreatedAt(QDateTime());
    QCOMPARE(created.count(), 0);

    // Whether an edit exists follows from the text held now, not from an edit having been set
    // once: going back to a null string takes the mark away again.
    recording.setEditedTranscription(QStringLiteral("x"));
    recording.setEditedTranscription(QString());
    QVERIFY(!recording.hasEditedTranscription());
}

// A store whose init failed must still answer calls, with neutral values instead of a crash: -1
// for a new id, an empty list, and "unknown" as the status.
void TestRecordingStore::unboundStore()
{
    // Declared before the store so that it is destroyed after it: local objects go in reverse
    // order, and the temporary home has to outlast what may use it.
    TestSupport::TempHome home;
    RecordingManager store;
    QVERIFY(!store.init(QStringLiteral("no_such_connection")));
    QCOMPARE(store.addRecording(QStringLiteral("t"), QStringLiteral("/nowhere.flac"), 3), -1);
    QVERIFY(store.getAllRecordings().isEmpty());
    QCOMPARE(store.getProcessingStatus(1), QStringLiteral("unknown"));
}

// Follows a new row through its three ways to a duration (probed, given, not measurable), then
// through the duplicate path, and last reads it back as a snapshot. The file path is what
// identifies a recording here, not the title.
void TestRecordingStore::addRecording()
{
    StoreFixture f;
    QVERIFY(f.ok());
    SignalLog log(f.store.get());

    // A real file of 2.5 s: its length is probed when the caller does not know it.
    const QString wav = f.recordsDir + QStringLiteral("/tone.wav");
    QVERIFY(TestSupport::makeTone(wav, 2.5));
    // No duration is passed, so the store measures the file. The tone lasts 2.5 s and the column
    // holds 2: the fraction is dropped, where rounding half up would give 3.
    const int probed = f.store->addRecording(QStringLiteral("Tone"), wav);
    QVERIFY(probed > 0);
    QCOMPARE(f.value(QStringLiteral("SELECT audio_duration_seconds FROM recordings WHERE id = ?"), {probed}).toInt(), 2);

    // A known duration is stored as given, without a probe (the file does not exist).
    const int given = f.store->addRecording(QStringLiteral("Given"), f.recordsDir + QStringLiteral("/gone.flac"), 7);
    QCOMPARE(f.value(QStringLiteral("SELECT audio_duration_seconds FROM recordings WHERE id = ?"), {given}).toInt(), 7);
    // The probe cannot tell: 0.
    const int unknown = f.store->addRecording(QStringLiteral("Unknown"), f.recordsDir + QStringLiteral("/gone2.flac"), 0);
    QCOMPARE(f.value(QStringLiteral("SELECT audio_duration_seconds FROM recordings WHERE id = ?"), {unknown}).toInt(), 0);
    // Taking the log also empties it, so the next check sees just the signals sent after this
    // point. The three additions signal once each, in the order of the calls.
    QCOMPARE(log.take(), (QStringList{QStringLiteral("added(%1)").arg(probed), QStringLiteral("added(%1)").arg(given),
                                      QStringLiteral("added(%1)").arg(unknown)}));

    // The same path again returns the stored id and changes, indexes and signals nothing.
    QCOMPARE(f.store->addRecording(QStringLiteral("Other title"), wav, 99, true,
                                   QDateTime(QDate(2020, 1, 1), QTime(1, 0))),
             probed);
    QVERIFY(log.take().isEmpty());
    // The second call differed in title, duration, generated mark and date. The count still being
    // 3, the old title still being stored and the search for "other" finding nothing show that
    // none of it reached the table or the search index.
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt(), 3);
    QCOMPARE(f.value(QStringLiteral("SELECT title FROM recordings WHERE id = ?"), {probed}).toString(), QStringLiteral("Tone"));
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("other"))), QList<int>());

    // getRecording hands over a new object that the caller owns, so it goes straight into a
    // unique_ptr. For an id without a row it returns null, as the last line of this test checks.
    std::unique_ptr<Recording> recording(f.store->getRecording(probed));
    QVERIFY(recording);
    QCOMPARE(recording->title(), QStringLiteral("Tone"));
    QCOMPARE(recording->filePath(), wav);
    QCOMPARE(recording->durationSeconds(), 2);
    QCOMPARE(recording->processingStatus(), QStringLiteral("none"));
    QVERIFY(!f.store->getRecording(12345));
}

// Dates are stored as UTC text and handed out as local time. The test takes one given date through
// both directions, then checks the date the store fills in when it gets none.
void TestRecordingStore::addRecordingDates()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QDateTime local(QDate(2024, 3, 1), QTime(9, 0));
    const int dated = f.store->addRecording(QStringLiteral("Dated"), f.touch(QStringLiteral("a.flac")), 5, false, local);
    QCOMPARE(f.value(QStringLiteral("SELECT created_at FROM recordings WHERE id = ?"), {dated}).toString(),
             QStringLiteral("2024-03-01 08:00:00"));
    std::unique_ptr<Recording> recording(f.store->getRecording(dated));
    // Equality of QDateTime compares the instant alone, so it would also hold for a UTC value. The
    // offset and the formatted text are therefore checked as well.
    QCOMPARE(recording->createdAt(), local);
    // Shown as the local clock time.
    QCOMPARE(recording->createdAt().offsetFromUtc(), 3600);
    QCOMPARE(recording->createdAt().toString(QStringLiteral("yyyy-MM-dd HH:mm")), QStringLiteral("2024-03-01 09:00"));

    // The stored text has whole seconds, so a row added at 10:00:05.700 reads back as 10:00:05,
    // before the moment of the call. The two seconds of slack absorb that lost fraction.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
    const int undated = f.store->addRecording(QStringLiteral("Undated"), f.touch(QStringLiteral("b.flac")), 5);
    const QString created = f.value(QStringLiteral("SELECT created_at FROM recordings WHERE id = ?"), {undated}).toString();
    // Without a date from the caller both columns must hold the same text. That needs one reading
    // of the clock for the two: separate readings could fall on either side of a second's end.
    QCOMPARE(created, f.value(QStringLiteral("SELECT added_at FROM recordings WHERE id = ?"), {undated}).toString());
    const QDateTime stored = RecordingManager::fromDbDateTime(created);
    QVERIFY(stored >= before && stored <= QDateTime::currentDateTimeUtc().addSecs(2));

    // A null value and unreadable text both become an invalid QDateTime, so callers have a single
    // case to test for.
    QVERIFY(!RecordingManager::fromDbDateTime(QVariant()).isValid());
    QVERIFY(!RecordingManager::fromDbDateTime(QStringLiteral("not a time")).isValid());
    QCOMPARE(RecordingManager::toDbDateTime(local), QStringLiteral("2024-03-01 08:00:00"));
}

// The folder for new recordings is a setting of the store, not an argument of addRecording. The
// test adds one file before it is set and one after.
void TestRecordingStore::addRecordingIntoFolder()
{
    StoreFixture f;
    QVERIFY(f.ok());
    SignalLog log(f.store.get());
    const int plain = f.store->addRecording(QStringLiteral("No folder"), f.touch(QStringLiteral("a.flac")), 1);
    QCOMPARE(log.take(), QStringList{QStringLiteral("added(%1)").arg(plain)});
    // A recording without a folder holds NULL in the column, while the snapshot and
    // recordingFolder report it as 0. Code that queries the column directly has to test for NULL.
    QVERIFY(f.value(QStringLiteral("SELECT folder_id FROM recordings WHERE id = ?"), {plain}).isNull());

    // No folder with id 5 was created: the setter and the later insert take the id as it is. The
    // log is emptied next, so that the signal of the setter does not mix with those of the insert.
    f.store->setNewRecordingFolderId(5);
    log.take();
    const int filed = f.store->addRecording(QStringLiteral("Filed"), f.touch(QStringLiteral("b.flac")), 1);
    // Filing into a folder adds a second signal after "added". The plain recording above sent the
    // first one alone.
    QCOMPARE(log.take(), (QStringList{QStringLiteral("added(%1)").arg(filed), QStringLiteral("folders")}));
    QCOMPARE(f.store->recordingFolder(filed), 5);
}

// An import gets its title from the name of the original file when a person seems to have chosen
// that name, and otherwise from the fallback title passed in. Either way the recording time is
// appended, and the generated mark remembers which case it was.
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
    // The two files differ in name alone: same sound, same creation time. Any difference between
    // the resulting titles therefore comes from how the store judges the name.
    const QString personal = outside + QStringLiteral("/Team sync.m4a");
    const QString machine = outside + QStringLiteral("/New Recording 12.m4a");
    QVERIFY(TestSupport::ffmpegConvert(wav, personal, stamp));
    QVERIFY(TestSupport::ffmpegConvert(wav, machine, stamp));

    // The copies in Records carry other names; name and date come from the originals.
    const QString copyA = f.recordsDir + QStringLiteral("/import_1.m4a");
    const QString copyB = f.recordsDir + QStringLiteral("/import_2.m4a");
    QVERIFY(QFile::copy(personal, copyA));
    QVERIFY(QFile::copy(machine, copyB));

    // The third argument is the path of the original. Without it the store would judge the copy's
    // name, "import_1", and the chosen name "Team sync" would be lost.
    const int a = f.store->addImportedRecording(copyA, QStringLiteral("Voice memo"), personal);
    const int b = f.store->addImportedRecording(copyB, QStringLiteral("Voice memo"), machine);
    QVERIFY(a > 0 && b > 0);
    std::unique_ptr<Recording> ra(f.store->getRecording(a));
    std::unique_ptr<Recording> rb(f.store->getRecording(b));
    // A chosen name is kept, gets the time with seconds, and does not count as generated, so a
    // later generated title cannot replace it. The machine-made name gives way to "Voice memo"
    // with the time to the minute, and stays replaceable.
    QCOMPARE(ra->title(), QStringLiteral("Team sync - 2024-05-02 14:03:07"));
    QVERIFY(!f.store->isTitleGenerated(a));
    QCOMPARE(rb->title(), QStringLiteral("Voice memo - 2024-05-02 14:03"));
    QVERIFY(f.store->isTitleGenerated(b));
    // The title shows local time, 14:03:07, while the column keeps the 13:03:07 UTC of the file's
    // tag. Both come from the same instant.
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
    // The date is read from the file name as local time. The name is kept whole and the time is
    // appended after it in the title's own format, so here the moment appears twice, once with
    // dashes and once with colons.
    QCOMPARE(rc->title(), QStringLiteral("Board call 2023-11-20 10-15-00 - 2023-11-20 10:15:00"));
    QCOMPARE(rc->createdAt(), QDateTime(QDate(2023, 11, 20), QTime(10, 15)));
}

// Walks the generated mark through its states. While it is set, setGeneratedTitle may replace the
// title; a title set by the user clears it, and from then on a generated title is refused until a
// default title sets the mark again.
void TestRecordingStore::titles()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString path = f.touch(QStringLiteral("take.flac"));
    // The last argument marks the title as generated from the start. Without it the first
    // setGeneratedTitle below would be refused, as it is later, after the user's own title.
    const int id = f.store->addRecording(QStringLiteral("Recording"), path, 3, true);
    SignalLog log(f.store.get());

    QVERIFY(f.store->setGeneratedTitle(id, QStringLiteral("Generated one")));
    QVERIFY(f.store->isTitleGenerated(id));
    QVERIFY(f.store->updateRecording(id, QStringLiteral("Mine")));
    QVERIFY(!f.store->isTitleGenerated(id));
    // The refusal is reported by the return value. The stored title and the search index must both
    // still hold "Mine", so a late result cannot overwrite what the user typed.
    QVERIFY(!f.store->setGeneratedTitle(id, QStringLiteral("Generated two")));
    QCOMPARE(f.value(QStringLiteral("SELECT title FROM recordings WHERE id = ?"), {id}).toString(), QStringLiteral("Mine"));
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("mine"))), QList<int>{id});

    // The last argument sets the mark again. This is the way back from a user's title to one that
    // can be generated, and the next call depends on it.
    QVERIFY(f.store->updateRecordingTitleByFilePath(path, QStringLiteral("Default title"), true));
    QVERIFY(f.store->setGeneratedTitle(id, QStringLiteral("Generated three")));
    QVERIFY(f.store->isTitleGenerated(id));
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("generated three"))), QList<int>{id});
    // Five title calls, four signals: the refused "Generated two" sent none. The entries are
    // otherwise alike, so the count is what this check is about.
    QCOMPARE(log.take(), (QStringList{QStringLiteral("updated(%1)").arg(id), QStringLiteral("updated(%1)").arg(id),
                                      QStringLiteral("updated(%1)").arg(id), QStringLiteral("updated(%1)").arg(id)}));

    QVERIFY(!f.store->updateRecordingTitleByFilePath(f.recordsDir + QStringLiteral("/none.flac"), QStringLiteral("x")));
    QVERIFY(log.take().isEmpty());
}

// Language, summary preset and speaker count are kept per recording and have neutral defaults:
// empty text, empty text and 0. An unknown id reads like an unset value, so an empty language does
// not prove that the recording exists.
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
    // A negative count is not refused: the call succeeds and the value reads back as 0, the same
    // as when no count was set.
    QVERIFY(f.store->setSpeakerCount(id, -3));
    QCOMPARE(f.store->speakerCount(id), 0);
    QVERIFY(f.store->setSpeakerCount(id, 4));
    QCOMPARE(f.store->language(id), QStringLiteral("sv"));
    QCOMPARE(f.store->summaryPreset(id), QStringLiteral("meeting"));
    QCOMPARE(f.store->speakerCount(id), 4);
    QCOMPARE(f.store->language(999), QString());
}

// Each row gives a transcript, an edit and the preview expected from them. The lengths sit right
// at the limits: up to 389 characters pass unchanged, from 390 on the text counts as cut, and no
// more than 400 characters are read.
void TestRecordingStore::listPreview_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("preview");

    const QString e = QStringLiteral("\u2026");
    // Words of 9 characters plus a blank: 10 characters each.
    const QString words389 = QString(QStringLiteral("abcdefghi ")).repeated(38) + QStringLiteral("abcdefghi");
    // 38 words of 10 characters with their blank, plus a last one of 9 without: 380 + 9 = 389. The
    // check guards the rows below, which mean nothing if this length is off by one.
    QCOMPARE(words389.size(), 389);
    const QString words390 = words389 + QLatin1Char('j');
    const QString plain400 = QString(400, QLatin1Char('x'));

    QTest::newRow("389 characters stay whole") << words389 << QString() << words389;
    // The last space is at index 379, so the preview keeps the 379 characters before it, 38 whole
    // words, and drops the tenth-letter word at the end before the ellipsis is added.
    QTest::newRow("390 characters cut at the last space")
        << words390 << QString() << words390.left(words390.lastIndexOf(QLatin1Char(' '))) + e;
    // With no space to cut at, the 400 characters stay as they are, but the ellipsis still
    // follows, since the text may go on beyond what was read.
    QTest::newRow("400 without a space stay whole") << plain400 << QString() << plain400 + e;
    // The text has 1000 characters. The first 400 hold 80 words, 399 characters once the trailing
    // blank is gone. Cutting at the last space drops one more word, which leaves 79: 78 with their
    // blank and one without.
    QTest::newRow("longer text read to 400")
        << QString(QStringLiteral("word ")).repeated(200) << QString()
        << QString(QStringLiteral("word ")).repeated(78) + QStringLiteral("word") + e;
    QTest::newRow("white space simplified") << QStringLiteral("  a \n\n b\tc ") << QString() << QStringLiteral("a b c");
    QTest::newRow("edit supplies the preview") << QStringLiteral("generated") << QStringLiteral("hand edited")
                                               << QStringLiteral("hand edited");
    // The edit here is an empty string, not null, so the column holds text of length 0. It must
    // count as no edit; a test for NULL alone would show an empty preview.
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
    // With an empty transcript the update is left out, so the "nothing" row checks a recording
    // whose transcript was not set at all.
    if (!transcript.isEmpty())
        QVERIFY(f.store->updateTranscription(id, transcript));
    // Written straight to the table, because the row must hold exactly NULL or exactly an empty
    // text. The typed null QVariant is what binds as SQL NULL.
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET edited_transcription = ? WHERE id = ?"),
                   {edited.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(edited), id}));
    bool ok = false;
    const QHash<int, QString> previews = f.store->listPreviews({id, id + 1}, &ok);
    QVERIFY(ok);
    // The ids asked for and the ids answered can differ. A known recording without any text still
    // has an entry, with an empty preview, while a missing row has no entry.
    QCOMPARE(previews.keys(), QList<int>{id}); // an unknown id has none
    QCOMPARE(previews.value(id), preview);
}

// Snapshots made for the list carry just the first character of each long text. That is enough for
// hasTranscription and hasSummary, and saves loading whole transcripts; code that needs the words
// must fetch the recording itself.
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

    // The list holds plain pointers that the caller owns, hence the qDeleteAll below. Rows come
    // with the newest creation date first, not in the order they were added.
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
    // The list is empty although the newer recording has no summary: it has no transcript either,
    // so there is nothing to summarise. Two lines on, once it has a transcript, it appears.
    QCOMPARE(idsOf(f.store->getRecordingsWithoutSummary()), QList<int>());
    QVERIFY(f.store->updateTranscription(newer, QStringLiteral("x")));
    QCOMPARE(idsOf(f.store->getRecordingsWithoutSummary()), QList<int>{newer});
}

// The list reads its rows straight from SQLite: every stored form of a value (the
// store's own, other time texts, other storage classes, NULL, characters beyond ASCII
// and beyond the basic plane) reads as the full snapshot reads it through Qt's driver.
void TestRecordingStore::listRowsReadAsStored()
{
    // One recording is made for each case and a single column of it is overwritten. Then the
    // list's reading is compared with that of getRecording, field by field. No expected values are
    // written down: the two readers have to agree, also on values that make no sense.
    StoreFixture f;
    QVERIFY(f.ok());
    const QVariant null(QMetaType::fromType<QString>());
    // Pairs of a column and the raw value to put there. They include forms the store's own setters
    // would not write, such as a 30 February, a number in a date column and a text in a number
    // column. A new column read by the list needs its cases here.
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
        // Each case gets its own file, since adding the same path twice would return the first id
        // and the cases would overwrite one another. The creation times are a second apart, which
        // gives the untouched rows a definite order.
        const int id = f.store->addRecording(QStringLiteral("R%1").arg(i), f.touch(QStringLiteral("r%1.flac").arg(i)), 3,
                                             false, QDateTime(QDate(2024, 1, 1), QTime(10, 0)).addSecs(i));
        QVERIFY(id > 0);
        // The column name is put into the statement as text because a placeholder can stand for a
        // value but not for an identifier. The value itself is bound, so its storage type
        // survives.
        QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET %1 = ? WHERE id = ?").arg(cases.at(i).first),
                       {cases.at(i).second, id}));
    }

    auto first = [](const QString &text) {
        return text.left(text.size() > 1 && text.at(0).isHighSurrogate() ? 2 : 1);
    };
    // Equal instants are not enough: 10:00 UTC equals 11:00 local here, yet the user would see
    // another time. Comparing the text as well catches a difference in zone, and the validity
    // check tells a missing time from a real one.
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
        // The plain rows and the snapshots come from two calls, and both must give the same order.
        // With NULL and unreadable creation dates among the cases this covers the sorting of odd
        // values too.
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
        // QString treats null and empty as equal, so the comparison above cannot tell a NULL
        // status from an empty text. This line does.
        QVERIFY(r->processingStatus().isNull() == full->processingStatus().isNull());
        QCOMPARE(r->durationSeconds(), full->durationSeconds());
        QCOMPARE(r->folderId(), full->folderId());
    }
    qDeleteAll(list);
}

// Transcript and summary are treated differently on their way in, and so are their signals: each
// has one of its own, while setting and clearing an edit both send the general "updated".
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
    // The transcript is stored as given, outer blanks included. The summary loses its emoji, and
    // the two blanks that this would leave in "Good  news" become one.
    QCOMPARE(recording->transcription(), QStringLiteral("  spaced  "));
    QCOMPARE(recording->summary(), QStringLiteral("Good news"));
    // Clearing an edit must leave NULL and not an empty text, which the snapshot alone would not
    // show.
    QVERIFY(f.value(QStringLiteral("SELECT edited_transcription FROM recordings WHERE id = ?"), {id}).isNull());
    QVERIFY(recording->summaryCreatedAt().isValid());
}

// An SQL UPDATE that matches no row is not an error, so these calls can return false only if the
// store also checks that a row was there. They must signal nothing, or listeners would go looking
// for a recording that does not exist.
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
    // The one real row must come out as it went in. This would catch a statement that lost its
    // WHERE clause and changed other recordings while reporting failure.
    std::unique_ptr<Recording> kept(f.store->getRecording(id));
    QCOMPARE(kept->title(), QStringLiteral("Kept"));
    QVERIFY(!kept->hasTranscription());
    QCOMPARE(kept->processingStatus(), QStringLiteral("none"));
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt(), 1);
}


// Two small facts about a recording: the reason of its last failure, which is stored, and whether
// it was imported, which is worked out from the files beside it.
void TestRecordingStore::failureReasonAndImported()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString path = f.touch(QStringLiteral("2024-05-02_14-03-07_record.flac"));
    const int id = f.store->addRecording(QStringLiteral("R"), path, 3);
    f.store->setFailureReason(id, QStringLiteral("no_audio"));
    QCOMPARE(f.store->failureReason(id), QStringLiteral("no_audio"));
    // An empty reason takes the old one away and leaves NULL in the column, so "no failure" has
    // one stored form.
    f.store->setFailureReason(id, QString());
    QCOMPARE(f.store->failureReason(id), QString());
    QVERIFY(f.value(QStringLiteral("SELECT failure_reason FROM recordings WHERE id = ?"), {id}).isNull());

    // The answer depends on the sidecar file: without one the recording counts as imported, even
    // with a name that looks like a dated take. It is looked up at each call, so creating and
    // removing the sidecar flips it at once. An unknown id is not imported.
    QVERIFY(f.store->isImported(id));
    const QString sidecar = LibraryPaths::sidecarPathFor(path);
    f.touch(sidecar);
    QVERIFY(!f.store->isImported(id));
    QVERIFY(QFile::remove(sidecar));
    QVERIFY(f.store->isImported(id));
    QVERIFY(!f.store->isImported(id + 1));
}

// Both kinds of deletion remove the database rows. deleteRecording, called with the id alone,
// leaves the audio and its side files on disk; deleteRecordingByFilePath takes them along.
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
    // Gives both recordings a row in each dependent table, so the counts at the end fail if a
    // deletion forgets one of them. A new table that refers to recordings belongs here, in the
    // list below and in the store's deletion.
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
    // An empty search result could also come from a join with the deleted row. Counting in the
    // index table itself, whose rowid is the recording id, shows that the entry is really gone.
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings_fts WHERE rowid = ?"), {a}).toInt(), 0);

    // The second recording has a sidecar but no system track. The missing file must not make the
    // deletion fail or stop before the others are removed.
    QVERIFY(f.store->deleteRecordingByFilePath(gone));
    QVERIFY(!QFile::exists(gone));
    QVERIFY(!QFile::exists(goneSpk));
    for (const char *table : {"recordings", "timecodes", "chat_messages", "speakers", "archived_results",
                              "transcript_checkpoints", "transcript_checkpoint_segments"})
        QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(), 0);
}

// Forces a failure in the middle of a deletion. The trigger refuses to give up the speakers row,
// so the store has to undo whatever it had deleted and keep the files.
void TestRecordingStore::deleteRollsBack()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString path = f.touch(QStringLiteral("r.flac"));
    const int id = f.store->addRecording(QStringLiteral("R"), path, 3);
    QVERIFY(f.exec(QStringLiteral("INSERT INTO timecodes (recording_id, start_time, end_time, text) VALUES (?, 0, 1, 'x')"), {id}));
    QVERIFY(f.exec(QStringLiteral("INSERT INTO speakers (recording_id, label) VALUES (?, 'me')"), {id}));
    // RAISE(ABORT) undoes the statement that failed but leaves the surrounding transaction open
    // with its earlier changes. The rollback is therefore up to the store, and that is what the
    // counts below check.
    QVERIFY(f.exec(QStringLiteral("CREATE TRIGGER keep_speakers BEFORE DELETE ON speakers BEGIN SELECT RAISE(ABORT, 'speakers are kept'); END")));
    SignalLog log(f.store.get());

    QVERIFY(!f.store->deleteRecording(id, true));
    // "aboutToDelete" is an announcement, not a promise: here no "deleted" follows. A listener
    // that lets go of something on the first signal has to cope with the recording still being
    // there.
    QCOMPARE(log.take(), QStringList{QStringLiteral("aboutToDelete(%1)").arg(id)});
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM timecodes WHERE recording_id = ?"), {id}).toInt(), 1);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE id = ?"), {id}).toInt(), 1);
    // Removal of the files was asked for, yet the audio is still there. Files cannot be rolled
    // back, so they may go only once the rows are gone for good.
    QVERIFY(QFile::exists(path));
    // The connection is usable afterwards: no transaction was left open.
    QVERIFY(f.exec(QStringLiteral("DROP TRIGGER keep_speakers")));
    // The same call succeeds once the trigger is dropped, which shows that the failed attempt left
    // nothing behind that would block a second one.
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
    // This succeeds only while a transaction is open; otherwise SQLite reports an error. So it
    // also shows that the failed deletion did not end a transaction it had not begun.
    QVERIFY(f.exec(QStringLiteral("ROLLBACK")));
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM timecodes WHERE recording_id = ?"), {id}).toInt(), 1);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE id = ?"), {id}).toInt(), 1);
}

// Removing files is limited to those inside the library. A recording may point elsewhere, such as
// to the user's music; then its row goes, the call succeeds, and the file stays.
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
    // As text this path starts with the records folder, so comparing prefixes would take it for a
    // library file. The ".." parts have to be resolved before the location is judged.
    const int other = f.store->addRecording(QStringLiteral("Climbing"), climbing, 3);
    QVERIFY(f.store->deleteRecording(other, true));
    QVERIFY(QFile::exists(outside));
}

// Three columns work together here: needs_processing is the mark, processing_status says how far
// the work has come, and queued_at gives the place in the queue. The test takes two recordings
// through marking, interruption, marking again, cancelling and unmarking.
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
    // Fixed stamps five seconds apart, because two marks set in a fast test can share a second.
    // They also lie far in the past, so a stamp made by marking again is sure to be later.
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET queued_at = '2024-01-01 10:00:05' WHERE id = ?"), {b}));
    QVERIFY(f.store->updateProcessingStatus(a, QStringLiteral("transcribing")));
    // Only the recording left in a working state needs resuming; B is still pending. The queue
    // holds both, the older stamp first.
    QCOMPARE(idsOf(f.store->getRecordingsNeedingResume()), QList<int>{a});
    QCOMPARE(idsOf(f.store->getRecordingsQueuedForProcessing()), (QList<int>{a, b}));

    // Re-marking puts it back to pending, stamped anew, at the end of the queue.
    QVERIFY(f.store->markForProcessing(a));
    QCOMPARE(f.store->getProcessingStatus(a), QStringLiteral("pending"));
    QVERIFY(f.store->getRecordingsNeedingResume().isEmpty());
    QCOMPARE(idsOf(f.store->getRecordingsQueuedForProcessing()), (QList<int>{b, a}));
    std::unique_ptr<Recording> snapshot(f.store->getRecording(a));
    QVERIFY(snapshot->needsProcessing());
    // Also a check of the time zone: a UTC stamp read as local time would be an hour early here
    // and fall outside the 30 seconds.
    QVERIFY(snapshot->queuedAt() > QDateTime::currentDateTime().addSecs(-30));

    // Status changes leave the marks alone.
    QVERIFY(f.store->updateProcessingStatus(b, QStringLiteral("summary_pending")));
    QCOMPARE(f.value(QStringLiteral("SELECT needs_processing FROM recordings WHERE id = ?"), {b}).toInt(), 1);
    QCOMPARE(f.store->getRecordingIdsByStatus(QStringLiteral("summary_pending")), QList<int>{b});

    // Cancelled rows are neither queued nor pending, also when still marked.
    QVERIFY(f.store->cancelProcessing(a));
    // Cancelling sets the status and clears the stamp, so the recording has no place in the queue
    // to return to.
    QCOMPARE(f.store->getProcessingStatus(a), QStringLiteral("cancelled"));
    QVERIFY(f.value(QStringLiteral("SELECT queued_at FROM recordings WHERE id = ?"), {a}).isNull());
    QVERIFY(f.store->markForProcessing(b));
    // Here the status alone is changed, and as shown above that leaves the mark in place. B is
    // thus marked and cancelled at once, and the count and the queue must both go by the status as
    // well.
    QVERIFY(f.store->updateProcessingStatus(b, QStringLiteral("cancelled")));
    QCOMPARE(f.store->pendingProcessingCount(), 0);
    QVERIFY(f.store->getRecordingsQueuedForProcessing().isEmpty());
    // Cancelled is not final: marking again brings the recording back and it counts as pending
    // once more.
    QVERIFY(f.store->markForProcessing(a));
    QCOMPARE(f.store->pendingProcessingCount(), 1);

    QVERIFY(f.store->unmarkForProcessing(a));
    QCOMPARE(f.store->getProcessingStatus(a), QStringLiteral("none"));
    QCOMPARE(f.store->pendingProcessingCount(), 0);
    // "unknown" means there is no such row. An existing row with an empty status reads as "none",
    // as the next two lines check, so callers can tell the two apart.
    QCOMPARE(f.store->getProcessingStatus(a + 100), QStringLiteral("unknown"));
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET processing_status = '' WHERE id = ?"), {a}));
    QCOMPARE(f.store->getProcessingStatus(a), QStringLiteral("none"));
    log.take();
}

// Stamps have whole seconds, so recordings marked together often tie. The marks are set in reverse
// order and the stamps then made equal: the result must follow the ids, 0 to 3, and not the order
// of marking.
void TestRecordingStore::queueOrderWithinOneSecond()
{
    StoreFixture f;
    QVERIFY(f.ok());
    QList<int> ids;
    for (int i = 0; i < 4; ++i)
        ids.append(f.store->addRecording(QStringLiteral("R%1").arg(i), f.touch(QStringLiteral("r%1.flac").arg(i)), 3));
    for (int i = 3; i >= 0; --i)
        QVERIFY(f.store->markForProcessing(ids.at(i)));
    // There is no WHERE, so all four rows get the same stamp and status. With "transcribing" they
    // show up in the queue and in the list to resume, and one setup checks the order of both.
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET queued_at = '2024-01-01 10:00:00', processing_status = 'transcribing'")));
    QCOMPARE(idsOf(f.store->getRecordingsQueuedForProcessing()), ids);
    QCOMPARE(idsOf(f.store->getRecordingsNeedingResume()), ids);
}

// Folder names are cleaned of extra white space and are unique without regard to case. The test
// creates, renames, lists and counts folders, and moves a recording in and out of one.
void TestRecordingStore::folders()
{
    StoreFixture f;
    QVERIFY(f.ok());
    SignalLog log(f.store.get());
    const int team = f.store->createFolder(QStringLiteral("  Team \t  notes "));
    QVERIFY(team > 0);
    QCOMPARE(f.store->folderName(team), QStringLiteral("Team notes"));
    QCOMPARE(log.take(), QStringList{QStringLiteral("folders")});
    // Cleaned and compared without case this is the existing "Team notes", so its id comes back
    // and no signal is sent. A caller cannot tell from the id whether the folder is new.
    QCOMPARE(f.store->createFolder(QStringLiteral("team NOTES")), team);
    QVERIFY(log.take().isEmpty());
    QCOMPARE(f.store->createFolder(QStringLiteral(" \n ")), -1);

    const int b = f.store->createFolder(QStringLiteral("b"));
    const int upperA = f.store->createFolder(QStringLiteral("A"));
    f.store->createFolder(QStringLiteral("c"));
    QStringList names;
    for (const QVariant &folder : f.store->folders())
        names.append(folder.toMap().value(QStringLiteral("name")).toString());
    // Sorted without regard to case. By character codes the capitals would come first: "A", "Team
    // notes", "b", "c".
    QCOMPARE(names, (QStringList{"A", "b", "c", "Team notes"}));

    // Refused because "a" and the existing "A" are the same name. Unlike createFolder, a rename
    // cannot fall back on the other folder, so it fails.
    QVERIFY(!f.store->renameFolder(b, QStringLiteral("a")));
    QVERIFY(f.store->renameFolder(upperA, QStringLiteral("AAA")));
    // Changing just the case of a folder's own name must work. The check for a clash has to leave
    // out the folder being renamed, or it would collide with itself.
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
    // A negative id takes the recording out of its folder, and it then reads as 0. It is not
    // stored as a folder of its own.
    QVERIFY(f.store->setRecordingFolder(r, -2));
    QCOMPARE(f.store->recordingFolder(r), 0);
    // Negative ids have a meaning when counting: -2 counts the recordings without a folder. The
    // store holds a single recording, now unfiled, so -1 gives 1 as well.
    QCOMPARE(f.store->folderCount(-2), 1);
    QCOMPARE(f.store->folderCount(-1), 1);
    QCOMPARE(f.store->folderName(9999), QString());

    log.take();
    f.store->setNewRecordingFolderId(-1);
    QCOMPARE(f.store->newRecordingFolderId(), 0);
    f.store->setNewRecordingFolderId(team);
    f.store->setNewRecordingFolderId(team);
    // Three calls, one signal. The -1 became 0, which was already the value, and the second call
    // with the same folder changed nothing.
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
    // The words in these folder names are made up and rare, so finding one in the log can only
    // mean that a name was written there.
    const int folder = f.store->createFolder(QStringLiteral("Zorbafeld Kontor"));
    QVERIFY(folder > 0);
    // Makes the insert fail inside the database, which leads the store into its error branch,
    // where a name could slip into the message. The trigger is temporary and belongs to this
    // connection, so it is dropped by its name in the "temp" schema.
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
    // Searches for the words one by one, so part of a name or a name with altered spacing is found
    // too.
    for (const char *word : {"Zorbafeld", "Kontor", "Quillbrook", "Payroll", "Marzipan", "Legal"})
        QVERIFY2(!log.contains(word), word);
}

// Deleting a folder does not delete what is in it: the recordings stay and become unfiled. If it
// was also the folder for new recordings, that setting goes back to 0.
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
    // The setting is reset before the change of folders is announced, so a listener that reloads
    // on "folders" no longer finds the deleted id there. The three recordings moved out do not
    // signal one by one.
    QCOMPARE(log.take(), (QStringList{QStringLiteral("newFolderId"), QStringLiteral("folders")}));
    QCOMPARE(f.store->newRecordingFolderId(), 0);
    QCOMPARE(f.store->folderCount(-2), 3);
    QCOMPARE(f.store->folderName(folder), QString());

    // Deleting a folder that does not exist succeeds and still signals, unlike renaming one, which
    // fails. The wanted state is reached either way.
    QVERIFY(f.store->deleteFolder(9999));
    QCOMPARE(log.take(), QStringList{QStringLiteral("folders")});
}

// Messages are cleaned before they are stored and come back oldest first. The removals further
// down also set the rule for what counts as the last message.
void TestRecordingStore::chatHistory()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    QVERIFY(!f.store->addChatMessage(id, QStringLiteral("user"), QStringLiteral(" \n\t ")));
    // Once the emoji are taken out nothing is left, so this is refused like the blank text above.
    // The skin tone U+1F3FD and the variation selector U+FE0F have to go as well, or an invisible
    // remainder would pass as content.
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
    // The text carries no zone, so parsing gives a local time with the right digits. Date and time
    // are put together again as UTC before comparing. Had the store written local time, the
    // difference would be 3600 seconds, not under 30.
    QVERIFY(qAbs(QDateTime(created.date(), created.time(), QTimeZone::UTC).secsTo(QDateTime::currentDateTimeUtc())) < 30);

    QVERIFY(f.store->removeLastChatMessage(id, QStringLiteral("user")));
    messages = f.store->getChatMessages(id);
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.last().toMap().value(QStringLiteral("content")).toString(), QStringLiteral("A1"));
    // Removes the last message with the given role, not the last message if it has that role: the
    // history is Q1, A1, and Q1 goes although A1 came after it.
    QVERIFY(f.store->removeLastChatMessage(id, QStringLiteral("user")));
    messages = f.store->getChatMessages(id);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().toMap().value(QStringLiteral("role")).toString(), QStringLiteral("assistant"));
    // No user message is left, and the call still reports success. The same holds for clearing an
    // empty history below; true means that nothing went wrong, not that something was removed.
    QVERIFY(f.store->removeLastChatMessage(id, QStringLiteral("user")));

    QVERIFY(f.store->clearChatMessages(id));
    QVERIFY(f.store->getChatMessages(id).isEmpty());
    QVERIFY(f.store->clearChatMessages(id));
}

// Supplies main() with a QCoreApplication instead of a GUI application, so the tests also run
// where there is no display. Signals and timers work as usual.
QTEST_GUILESS_MAIN(TestRecordingStore)
