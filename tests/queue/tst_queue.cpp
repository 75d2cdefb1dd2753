// The processing queue on a real library with scripted engines: the pick,
// the transcription stage with "me"/"others", summaries and titles, the ends of
// a job, interruptions and the safety fixes around stored results.
#include "QueueRig.h"

#include <QSqlQuery>

using namespace QueueTest;

// Runs recordings through a ProcessingQueueManager backed by a real library and scripted speech
// and language engines, then checks the signals, run report, database row and files that a job
// leaves behind. A typical test builds a Rig, adds recordings, scripts the engine by file name,
// marks a row and waits for settle(). Where something must happen in the middle of a job, the
// engine is told to hold, the test acts, and then the engine is released. Failed writes are
// provoked with SQLite triggers created after the old data is in place. The application settings
// are one shared instance, so tests that turn automatic summaries or titles off turn them on again
// at their end.
class TestQueue : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the private slots in the order they are declared, with initTestCase() first
    // and once. A slot whose name ends in _data is not a test: it fills the table for the slot of
    // the same name, which then runs once for each row.
    void initTestCase();
    void emptyQueueStartsAndStops();
    void blockedOlderRowWaitsBehindRunnableNewer();
    void missingAudioFailsAndNextRuns();
    void fallbackLanguage_data();
    void fallbackLanguage();
    void flacJobEndToEnd();
    void convertedAudioGoneAfterEveryEnd_data();
    void convertedAudioGoneAfterEveryEnd();
    void failedConversion();
    void channelAttribution_data();
    void channelAttribution();
    void transcriptionFailures_data();
    void transcriptionFailures();
    void suspectTranscriptStoredThenFails();
    void charsPerSpeechMinute_data();
    void charsPerSpeechMinute();
    void summaryTextChoice_data();
    void summaryTextChoice();
    void presetPrecedence_data();
    void presetPrecedence();
    void summaryErrorCodes_data();
    void summaryErrorCodes();
    void titlesOnlyWhenOnAndGenerated_data();
    void titlesOnlyWhenOnAndGenerated();
    void lateTitleRenamesOnlyItsRecording();
    void deferredSummaryRequeuedWhenQueueEmpties();
    void cancelWaitingLeavesRunningJob();
    void cancelCurrentSummaryMovesOn();
    void rerunSummaryRefusedWhileTranscribing();
    void queuedBeforeClockStartedIsSuspect();
    void interruptedRowResumesFromCheckpoint();
    void stopKeepsStatusAndMark();
    void deletedRows();
    void nameRestore_data();
    void nameRestore();
    void storeFailureKeepsOldTranscript();
    void resultWriteFailureFailsJob_data();
    void resultWriteFailureFailsJob();
    void rerunDuringJobSurvives();
    void archiveFailureKeepsOldSummary();
};

// Both the application names and the scripted engines are set before a test builds its Rig. The
// bus address has to be in the environment before the first connection to the system bus, because
// the address is read when connecting.
void TestQueue::initTestCase()
{
    TestSupport::setAppNames();
    installScriptedEngines();
    // The machine's logind is never asked: the system bus is one that does not exist.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tolvan-test-bus");
}

// Both state changes are checked right after startProcessing() without running the event loop, so
// with nothing to do the queue must start and stop within that one call.
void TestQueue::emptyQueueStartsAndStops()
{
    Rig rig;
    MessageLog log;
    QSignalSpy state(rig.queue.get(), &ProcessingQueueManager::processingStateChanged);
    rig.queue->startProcessing();
    QCOMPARE(state.size(), 2);
    QCOMPARE(state.at(0).at(0).toBool(), true);
    QCOMPARE(state.at(1).at(0).toBool(), false);
    QCOMPARE(rig.queue->currentStage(), QStringLiteral("idle"));
    // No recording has this id. An unknown id is answered with "waiting" and 0 percent, not with
    // an error.
    QCOMPARE(rig.queue->getRecordingStage(12345), QStringLiteral("waiting"));
    QCOMPARE(rig.queue->getRecordingTranscriptionProgress(12345), 0);
    // The sleep inhibitor was asked and let go; the missing bus is only a warning.
    QVERIFY(!rig.queue->sleepInhibitor().isActive());
    // The failure of the D-Bus call may be logged only after the queue is idle again, so the log
    // is polled instead of read once.
    QTRY_VERIFY(MessageLog::has(QStringLiteral("logind Inhibit failed (")));
}

// The older row has no transcript and needs the whisper model, which is deleted. The newer one has
// a transcript and needs only its summary. The queue must pass over the row it cannot run without
// failing it, or one missing model would block everything behind it.
void TestQueue::blockedOlderRowWaitsBehindRunnableNewer()
{
    Rig rig;
    const int older = rig.add(QStringLiteral("older.flac"));
    const int newer = rig.add(QStringLiteral("newer.flac"), QStringLiteral("A transcript."));
    QFile::remove(rig.whisperModel);
    QSignalSpy unavailable(rig.queue.get(), &ProcessingQueueManager::modelsUnavailable);
    QSignalSpy completed(rig.queue.get(), &ProcessingQueueManager::recordingProcessingCompleted);
    // Queued a minute before the newer one (marking it would start the queue at once).
    QVERIFY(rig.store.exec(QStringLiteral("UPDATE recordings SET needs_processing = 1, processing_status = 'pending', "
                                          "queued_at = datetime('now', '-1 minute') WHERE id = ?"),
                           {older}));
    // This mark starts the queue, which now finds both rows: the blocked one with the earlier
    // queued_at and this one, which can run.
    rig.lib().markForProcessing(newer);
    QVERIFY(rig.settle());
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.at(0).at(0).toInt(), newer);
    // The missing model is reported once for the whole run, and the blocked row stays "pending" so
    // that a later start can pick it up.
    QCOMPARE(unavailable.size(), 1);
    QCOMPARE(unavailable.at(0).at(0).toString(), QStringLiteral("models_missing"));
    QCOMPARE(rig.status(older), QStringLiteral("pending"));
    QVERIFY(rig.whisper.seen().isEmpty());
}

// A missing audio file must end only its own job. The row stays in the library while its file is
// removed from disk, and the second recording still has to get through both transcription and
// summary.
void TestQueue::missingAudioFailsAndNextRuns()
{
    Rig rig;
    const int gone = rig.add(QStringLiteral("gone.flac"));
    const int fine = rig.add(QStringLiteral("fine.flac"));
    QFile::remove(rig.lib().getRecording(gone)->filePath());
    QSignalSpy failed(rig.queue.get(), &ProcessingQueueManager::recordingProcessingFailed);
    rig.queue->startProcessing(); // both rows have no transcript and status "none"
    QVERIFY(rig.settle());
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), gone);
    QVERIFY(failed.at(0).at(1).toString().startsWith(QStringLiteral("Audio file not found: ")));
    // The signal carries a readable message with the path, while the library stores a short code.
    // The two are checked apart because they are separate texts.
    QCOMPARE(rig.lib().failureReason(gone), QStringLiteral("audio_missing"));
    QCOMPARE(rig.status(gone), QStringLiteral("failed"));
    QCOMPARE(rig.status(fine), QStringLiteral("none"));
    QVERIFY(!rig.lib().getRecording(fine)->summary().isEmpty());
}

void TestQueue::fallbackLanguage_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("region dropped") << "de_DE" << "de";
    // The expected value is worked out from the machine's own locale, so the row holds everywhere:
    // "en_US" gives "en". The plain C locale names no language, so its "c" is cleared.
    QString system = QLocale::system().name().section(u'_', 0, 0).toLower();
    if (system == QLatin1String("c"))
        system.clear();
    QTest::newRow("system") << "system" << system;
    QTest::newRow("C locale") << "C" << "";
    QTest::newRow("trimmed") << " FR " << "fr";
}

// Only the normalising in the setter is tested, so the queue is built with null pointers and never
// started.
void TestQueue::fallbackLanguage()
{
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    ProcessingQueueManager queue(nullptr, nullptr, nullptr);
    queue.setFallbackLanguage(setting);
    QCOMPARE(queue.fallbackLanguage(), expected);
}

// Follows one FLAC recording through the whole job. The engine is held in the middle so that the
// live state can be checked first, and then released so that the stored result, the order of
// signals and the cleared row can be checked at the end.
void TestQueue::flacJobEndToEnd()
{
    Rig rig;
    const int id = rig.add(QStringLiteral("take.flac"));
    const QString file = rig.lib().getRecording(id)->filePath();
    // Microphone loud in the first two seconds, system sound in the next two.
    QList<float> values;
    // The values are interleaved, microphone then system sound, one pair per window. With windows
    // of 20 ms, 200 of them cover 4 s and the change at window 100 falls at 2 s.
    for (int w = 0; w < 200; ++w)
        values << (w < 100 ? 0.3f : 0.001f) << (w < 100 ? 0.001f : 0.3f);
    QVERIFY(writeSidecar(file, 2, values));

    WhisperPlan plan = rig.whisper.defaults;
    // Two live batches: the first has one segment with text and one without, the second has only
    // an empty one. Of the three segments just one may reach the listeners.
    plan.live = {{segment(0, 2, QStringLiteral("Hello there.")), segment(2, 3, QString())}, {segment(3, 3.5, QString())}};
    TranscriptCheckpoint checkpoint;
    checkpoint.fingerprint = QStringLiteral("fp");
    checkpoint.segments = {segment(0, 2, QStringLiteral("Hello there."))};
    checkpoint.texts = {QStringLiteral(" Hello there.")};
    plan.checkpoints = {checkpoint};
    // Keeps the engine inside the job after it has sent its live batches and checkpoint, until the
    // test sets released.
    plan.hold = true;
    // With no language from the engine, the fallback language has to step in. The checks further
    // down show where it is used and where it is not.
    plan.language.clear();
    rig.whisper.setPlan(QStringLiteral("take"), plan);
    rig.queue->setFallbackLanguage(QStringLiteral("de"));

    QStringList order;
    QString reportPass;
    int reportChars = 0;
    QString reportLanguage;
    // The report is read inside the handlers, so the values compared are the ones a listener would
    // find at that very signal and not what is left after the job.
    connect(rig.queue.get(), &ProcessingQueueManager::transcriptSaved, this, [&](int, bool suspect) {
        order << QStringLiteral("saved:%1").arg(suspect);
        reportChars = rig.queue->runReport().charsPerSpeechMinute;
        reportLanguage = rig.queue->runReport().detectedLanguage;
    });
    connect(rig.queue.get(), &ProcessingQueueManager::transcriptionReady, this, [&] { order << QStringLiteral("ready"); });
    connect(rig.queue.get(), &ProcessingQueueManager::summaryReady, this, [&] { order << QStringLiteral("summary"); });
    connect(rig.queue.get(), &ProcessingQueueManager::recordingProcessingCompleted, this, [&](int) {
        order << QStringLiteral("completed");
        reportPass = rig.queue->runReport().pass;
    });
    QSignalSpy live(rig.queue.get(), &ProcessingQueueManager::liveSegmentsAdded);
    QSignalSpy progress(rig.queue.get(), &ProcessingQueueManager::transcriptionProgressChanged);

    rig.lib().markForProcessing(id);
    QTRY_VERIFY(rig.whisper.holding);
    // While the engine works: the status, the live transcript and the checkpoint.
    QCOMPARE(rig.status(id), QStringLiteral("transcribing"));
    QCOMPARE(rig.queue->currentStage(), QStringLiteral("transcription"));
    // The checkpoint may reach the database a little after the engine begins to hold, so it is
    // polled. The live checks that follow rely on this wait.
    QTRY_COMPARE(rig.lib().transcriptCheckpoint(id).segments.size(), 1);
    QCOMPARE(live.size(), 1); // the batch of empty texts sends nothing
    QCOMPARE(rig.queue->liveSegments(id).size(), 1);
    // Live segments belong to one recording. Asking with another id must give nothing, or a view
    // of a different recording would show this one's text.
    QVERIFY(rig.queue->liveSegments(id + 1).isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), 60);
    QCOMPARE(rig.queue->getRecordingTranscriptionProgress(id), 60);
    rig.whisper.released = true;
    QVERIFY(rig.settle());

    // The transcript is announced as saved before it is announced as ready, and completion comes
    // last. The 0 after "saved" is the suspect flag, false here.
    QCOMPARE(order, (QStringList{"saved:0", "ready", "summary", "completed"}));
    QCOMPARE(reportPass, QStringLiteral("full"));
    QCOMPARE(reportLanguage, QStringLiteral("de"));
    // The rate is characters times 60 divided by seconds of speech, so it equals the length of the
    // text when the speech lasts exactly one minute.
    QCOMPARE(reportChars, int(rig.whisper.defaults.text.size()));
    // Read as it is; the output path travels with the task and nothing is written there.
    const TranscriptionTask task = rig.whisper.seen().constFirst();
    QCOMPARE(task.inputPath, file);
    // chopped(5) takes off the five characters of ".flac" before the suffix is added.
    QCOMPARE(task.outputPath, file.chopped(5) + QStringLiteral("_transcription.json"));
    QVERIFY(!QFile::exists(task.outputPath));
    QVERIFY(QFile::exists(file));
    // Once the transcript is stored the live copy is dropped, so nobody sees the text twice.
    QVERIFY(rig.queue->liveSegments(id).isEmpty());

    QCOMPARE(rig.speakerLabels(id), (QStringList{"me", "others"}));
    // The two stored segments fall on either side of the change of channel, so the first goes to
    // "me" and the second to "others", with the library's default names.
    const QVariantList timecodes = rig.lib().getTimecodes(id);
    QCOMPARE(timecodes.size(), 2);
    QCOMPARE(timecodes.at(0).toMap().value("speakerName").toString(), rig.lib().defaultSpeakerName("me"));
    QCOMPARE(timecodes.at(1).toMap().value("speakerName").toString(), rig.lib().defaultSpeakerName("others"));
    // A checkpoint left behind would be offered to the next transcription of this recording, so a
    // finished job has to clear it.
    QVERIFY(rig.lib().transcriptCheckpoint(id).segments.isEmpty());
    QCOMPARE(rig.lib().language(id), QString()); // as the engine gave it
    QCOMPARE(rig.lib().getRecording(id)->transcription(), rig.whisper.defaults.text);
    QCOMPARE(rig.lib().getRecording(id)->summary(), rig.llama.summary);
    QCOMPARE(rig.lib().summaryPreset(id), QStringLiteral("meeting"));
    // The title is made after the job itself has ended, so it can arrive later than settle() and
    // is polled.
    QTRY_COMPARE(rig.lib().getRecording(id)->title(), rig.llama.title);
    // The summary in the fallback language, the title in the stored one (none).
    QCOMPARE(rig.llama.seen(false).constFirst().language, QStringLiteral("de"));
    // seen(true) lists the title requests and seen(false) the summary requests. The fallback
    // language goes to the summary only and is not written to the row.
    QCOMPARE(rig.llama.seen(true).constFirst().language, QString());

    // A finished row goes back to "none" with no mark and no queue time. That is also the status
    // of a row that never ran, so the queue reports "completed" and 100 percent for it through its
    // own calls.
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    QCOMPARE(rig.column("needs_processing", id).toInt(), 0);
    QVERIFY(rig.column("queued_at", id).isNull());
    QCOMPARE(rig.lib().failureReason(id), QString());
    QCOMPARE(rig.queue->getRecordingStage(id), QStringLiteral("completed"));
    QCOMPARE(rig.queue->getRecordingTranscriptionProgress(id), 100);
    QCOMPARE(rig.queue->getRecordingSummaryProgress(id), 100);
}

// The four ways a job can end in the test below. The type is registered with Qt's meta-type system
// because the test table keeps its values in that form.
enum class End { Success, Failure, Cancel, Stop };
Q_DECLARE_METATYPE(End)

void TestQueue::convertedAudioGoneAfterEveryEnd_data()
{
    QTest::addColumn<End>("end");
    QTest::newRow("success") << End::Success;
    QTest::newRow("failure") << End::Failure;
    QTest::newRow("cancel") << End::Cancel;
    QTest::newRow("stop") << End::Stop;
}

// An MP3 is first converted to a temporary WAV for the engine. That file must be gone whichever
// way the job ends, while the user's own file must stay.
void TestQueue::convertedAudioGoneAfterEveryEnd()
{
    QFETCH(End, end);
    Rig rig;
    const int id = rig.add(QStringLiteral("import.mp3"));
    WhisperPlan plan = rig.whisper.defaults;
    // The engine is held for every end but success, so that cancel and stop are sure to hit a
    // running job. A failure is scripted too, but comes only once the engine is released.
    plan.hold = end != End::Success;
    plan.failure = end == End::Failure ? QStringLiteral("boom") : QString();
    rig.whisper.setPlan(QStringLiteral("import"), plan);
    QVERIFY(rig.scratchFiles().isEmpty());
    rig.lib().markForProcessing(id);
    // Conversion runs before the engine sees a task, so this wait gets 20 s instead of the usual
    // 5.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.whisper.seen().isEmpty(), 20000);
    // The path is noted while the task is known, because later the test can only ask whether that
    // file still exists.
    const QString wav = rig.whisper.seen().constFirst().inputPath;
    QVERIFY(wav.startsWith(QDir(AudioConverter::scratchDir()).absolutePath()));
    QVERIFY(wav.endsWith(QLatin1String(".wav")));
    // Success needs no action here: that plan does not hold, and the job runs to its end by
    // itself.
    if (end == End::Cancel)
        rig.queue->cancelRecording(id);
    else if (end == End::Stop)
        rig.queue->stopProcessing();
    else if (end == End::Failure)
        rig.whisper.released = true;
    QVERIFY(rig.settle());
    QVERIFY(!QFile::exists(wav));
    QVERIFY(rig.scratchFiles().isEmpty());
    QVERIFY(QFile::exists(rig.lib().getRecording(id)->filePath()));
}

// The file has an MP3 name but holds 4096 equal bytes that are not audio, so the conversion itself
// fails. The engine must not be called, and no half-made file may stay in the scratch folder.
void TestQueue::failedConversion()
{
    Rig rig;
    const QString path = rig.store.touch(QStringLiteral("broken.mp3"), QByteArray(4096, 'z'));
    const int id = rig.lib().addRecording(QStringLiteral("broken"), path, 1, true);
    QString convertError;
    // The converter's own message is kept in the run report, apart from the signal's text, which
    // names only the file. It is read while the failure is being announced.
    connect(rig.queue.get(), &ProcessingQueueManager::recordingProcessingFailed, this,
            [&] { convertError = rig.queue->runReport().convertError; });
    QSignalSpy failed(rig.queue.get(), &ProcessingQueueManager::recordingProcessingFailed);
    rig.lib().markForProcessing(id);
    QVERIFY(rig.settle());
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("Failed to convert audio file to WAV: ") + path);
    QVERIFY(!convertError.isEmpty());
    QCOMPARE(rig.lib().failureReason(id), QStringLiteral("audio_convert"));
    QCOMPARE(rig.status(id), QStringLiteral("failed"));
    QVERIFY(rig.whisper.seen().isEmpty());
    QVERIFY(rig.scratchFiles().isEmpty());
}

// Covers side files that give no usable answer about who spoke. Two silent channels still give the
// two speakers, but no segment is assigned to either. One channel, an unreadable file or no file
// at all gives no speakers.
void TestQueue::channelAttribution_data()
{
    QTest::addColumn<int>("channels"); // -1: no side file, 0: not a side file
    QTest::addColumn<float>("level");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("attributed");
    QTest::newRow("silent two channels") << 2 << 0.0f << QStringList{"me", "others"} << 0;
    QTest::newRow("one channel") << 1 << 0.3f << QStringList{} << 0;
    QTest::newRow("not a side file") << 0 << 0.0f << QStringList{} << 0;
    QTest::newRow("no side file") << -1 << 0.0f << QStringList{} << 0;
}

// Missing channel data is no reason to fail: the job must end normally in all four rows. The
// speaker set beforehand has to disappear even when no new ones take its place.
void TestQueue::channelAttribution()
{
    QFETCH(int, channels);
    QFETCH(float, level);
    QFETCH(QStringList, labels);
    QFETCH(int, attributed);
    Rig rig;
    const int id = rig.add(QStringLiteral("chan.flac"));
    const QString file = rig.lib().getRecording(id)->filePath();
    // Speakers of an earlier run that must not survive the new transcript.
    rig.lib().setSpeakers(id, {QStringLiteral("speaker_1")}, QStringLiteral("diarization"));
    // A positive count writes a valid side file with 200 windows of one level, 0 writes something
    // that is not a side file, and -1 writes nothing.
    if (channels > 0)
        QVERIFY(writeSidecar(file, channels, QList<float>(200 * channels, level)));
    else if (channels == 0)
        QVERIFY(TestSupport::writeFile(LibraryPaths::sidecarPathFor(file), "RIFF not a side file at all"));
    rig.lib().markForProcessing(id);
    QVERIFY(rig.settle());
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    QCOMPARE(rig.speakerLabels(id), labels);
    // A segment without a speaker has a negative id. A missing value would read as 0 and be
    // counted as a speaker, so such a gap would show up here as a wrong count.
    int withSpeaker = 0;
    for (const QVariant &v : rig.lib().getTimecodes(id))
        withSpeaker += v.toMap().value("speakerId").toInt() >= 0 ? 1 : 0;
    QCOMPARE(withSpeaker, attributed);
}

// Maps the engine's messages to the stored reason codes. The near miss differs from the first row
// only by its full stop and falls back to the general code, so the start of a known message is not
// enough. The memory message carries a model path after its fixed words.
void TestQueue::transcriptionFailures_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no speech") << "No speech found in this recording" << "no_speech";
    QTest::newRow("no text") << "Transcription produced no text" << "no_text";
    QTest::newRow("memory") << "Not enough memory to load the whisper model: /m.bin" << "memory";
    QTest::newRow("other") << "Failed to load model" << "transcription_engine";
    QTest::newRow("near miss") << "No speech found in this recording." << "transcription_engine";
}

// The listener gets the engine's message behind a fixed prefix, while both the run report and the
// library get the short code. The mark must be cleared too, or the row would still be queued after
// failing.
void TestQueue::transcriptionFailures()
{
    QFETCH(QString, message);
    QFETCH(QString, reason);
    Rig rig;
    const int id = rig.add(QStringLiteral("fail.flac"));
    WhisperPlan plan;
    plan.failure = message;
    rig.whisper.setPlan(QStringLiteral("fail"), plan);
    QString reportReason;
    connect(rig.queue.get(), &ProcessingQueueManager::recordingProcessingFailed, this,
            [&] { reportReason = rig.queue->runReport().failureReason; });
    QSignalSpy failed(rig.queue.get(), &ProcessingQueueManager::recordingProcessingFailed);
    rig.lib().markForProcessing(id);
    QVERIFY(rig.settle());
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("Transcription failed: ") + message);
    QCOMPARE(reportReason, reason);
    QCOMPARE(rig.lib().failureReason(id), reason);
    QCOMPARE(rig.status(id), QStringLiteral("failed"));
    QCOMPARE(rig.column("needs_processing", id).toInt(), 0);
    QCOMPARE(rig.queue->getRecordingStage(id), QStringLiteral("failed"));
}

// A doubtful transcript is kept, not thrown away: text and segments are stored and announced
// first, and only then does the job fail. The row gets the status "suspect" instead of "failed",
// and no summary is made from the text.
void TestQueue::suspectTranscriptStoredThenFails()
{
    Rig rig;
    const int id = rig.add(QStringLiteral("odd.flac"));
    WhisperPlan plan = rig.whisper.defaults;
    plan.suspect = true;
    plan.suspectReason = QStringLiteral("repetition");
    rig.whisper.setPlan(QStringLiteral("odd"), plan);
    QStringList order;
    connect(rig.queue.get(), &ProcessingQueueManager::transcriptSaved, this,
            [&](int, bool suspect) { order << QStringLiteral("saved:%1:%2").arg(suspect).arg(rig.queue->runReport().suspectReason); });
    connect(rig.queue.get(), &ProcessingQueueManager::recordingProcessingFailed, this,
            [&](int, const QString &error) { order << error; });
    rig.lib().markForProcessing(id);
    QVERIFY(rig.settle());
    QCOMPARE(order, (QStringList{"saved:1:repetition", "Transcript looks wrong (repetition)"}));
    QCOMPARE(rig.status(id), QStringLiteral("suspect"));
    QCOMPARE(rig.lib().failureReason(id), QStringLiteral("transcript_suspect"));
    QCOMPARE(rig.lib().getRecording(id)->transcription(), plan.text);
    QCOMPARE(rig.lib().getTimecodes(id).size(), 2);
    QVERIFY(rig.llama.seen().isEmpty());
}

// The rate is characters times 60 divided by seconds of speech, cut to a whole number: 3000 * 60 /
// 90 = 2000, and 100 * 60 / 61 = 98.36 gives 98. Below one second of speech it is reported as -1,
// because a rate from so little speech says nothing.
void TestQueue::charsPerSpeechMinute_data()
{
    QTest::addColumn<double>("speech");
    QTest::addColumn<int>("chars");
    QTest::addColumn<int>("expected");
    QTest::newRow("under a second") << 0.5 << 100 << -1;
    QTest::newRow("90 s, 3000 chars") << 90.0 << 3000 << 2000;
    QTest::newRow("truncated") << 61.0 << 100 << 98;
}

void TestQueue::charsPerSpeechMinute()
{
    QFETCH(double, speech);
    QFETCH(int, chars);
    QFETCH(int, expected);
    Rig rig;
    AppSettings::instance()->setAutoSummarize(false);
    const int id = rig.add(QStringLiteral("rate.flac"));
    WhisperPlan plan = rig.whisper.defaults;
    plan.speechSeconds = speech;
    plan.text = QString(chars, u'a');
    rig.whisper.setPlan(QStringLiteral("rate"), plan);
    // Starts at 0, which no row expects, so a signal that never came would fail the comparison.
    int reported = 0;
    connect(rig.queue.get(), &ProcessingQueueManager::transcriptSaved, this,
            [&] { reported = rig.queue->runReport().charsPerSpeechMinute; });
    rig.lib().markForProcessing(id);
    QVERIFY(rig.settle());
    QCOMPARE(reported, expected);
    QVERIFY(rig.llama.seen().isEmpty()); // automatic summaries off
    // Put back because the settings object is shared with the tests that follow.
    AppSettings::instance()->setAutoSummarize(true);
}

// The rows go through the order of choice: the edited text wins over speaker turns, and those win
// over the plain transcript. Text made only of white space does not count as text.
void TestQueue::summaryTextChoice_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<bool>("speakers");
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<QString>("expected"); // empty: the job fails with empty_transcript
    QTest::newRow("edited, trimmed") << "  my edit \n" << true << "plain" << "my edit";
    QTest::newRow("speaker turns") << "" << true << "plain" << "labelled";
    QTest::newRow("plain") << "" << false << "plain words" << "plain words";
    QTest::newRow("blank") << "   " << false << " \n " << "";
}

// Checks which text reaches the language engine, by reading the input of its one summary request.
void TestQueue::summaryTextChoice()
{
    QFETCH(QString, edited);
    QFETCH(bool, speakers);
    QFETCH(QString, transcript);
    QFETCH(QString, expected);
    Rig rig;
    const int id = rig.add(QStringLiteral("sum.flac"), transcript);
    if (!edited.isEmpty())
        rig.lib().updateEditedTranscription(id, edited);
    if (speakers) {
        // setSpeakers() returns the id for each label. The segment must carry that id, or the
        // labelled transcript could not tie the words to the speaker.
        const auto ids = rig.lib().setSpeakers(id, {QStringLiteral("speaker_1")}, QStringLiteral("diarization"));
        TranscriptionSegment s = segment(0, 1, QStringLiteral("Words of one."));
        s.speakerId = ids.value(QStringLiteral("speaker_1"));
        rig.lib().addTimecodes(id, {s});
    }
    // Built before the job so that the comparison uses the text as it was when the recording was
    // queued. The word "labelled" in the table stands for this text, which is not known until the
    // speaker exists.
    const QString labelled = rig.lib().buildSpeakerLabelledTranscript(id);
    rig.lib().markForProcessing(id);
    QVERIFY(rig.settle());
    if (expected.isEmpty()) {
        QCOMPARE(rig.lib().failureReason(id), QStringLiteral("empty_transcript"));
        QCOMPARE(rig.status(id), QStringLiteral("failed"));
        QVERIFY(rig.llama.seen().isEmpty());
        return;
    }
    QCOMPARE(rig.llama.seen(false).size(), 1);
    QCOMPARE(rig.llama.seen(false).constFirst().inputText, expected == "labelled" ? labelled : expected);
    QVERIFY(rig.whisper.seen().isEmpty()); // a row with a transcript goes straight to its summary
}

// The first row gives three different presets, so it is clear which source won: the re-run
// request, then the row, then the setting. An unknown name in the request is normalised and does
// not fall through to the setting.
void TestQueue::presetPrecedence_data()
{
    QTest::addColumn<QString>("rerun");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("re-run first") << "interview" << "meeting" << "lecture" << "interview";
    QTest::newRow("row next") << "" << "lecture" << "meeting" << "lecture";
    QTest::newRow("setting last") << "" << "" << "interview" << "interview";
    QTest::newRow("unknown normalised") << "no-such-preset" << "" << "lecture" << SummaryPresets::normalize("no-such-preset");
}

void TestQueue::presetPrecedence()
{
    QFETCH(QString, rerun);
    QFETCH(QString, row);
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    Rig rig;
    AppSettings::instance()->setSummaryPreset(setting);
    const int id = rig.add(QStringLiteral("preset.flac"), QStringLiteral("Some words."));
    if (!row.isEmpty())
        rig.lib().setSummaryPreset(id, row);
    // A preset for one run can only come in through rerunSummary(). Without one the row is marked
    // in the ordinary way.
    if (rerun.isEmpty())
        rig.lib().markForProcessing(id);
    else
        QVERIFY(rig.queue->rerunSummary(id, QString(), rerun));
    QVERIFY(rig.settle());
    QCOMPARE(rig.llama.seen(false).constFirst().preset, expected);
    // The preset that was really used is written to the row, even if it came from the request or
    // the setting. The request itself must be gone afterwards, or it would apply again to the next
    // job.
    QCOMPARE(rig.lib().summaryPreset(id), expected);
    QVERIFY(rig.lib().peekRerunRequest(id).isEmpty());
}

// Where a message fits more than one code, the order of the checks matters: the text with both
// "exceeds the limit" and "Failed to create llama context" must give context_limit, not
// context_create. Case matters as well, since "llama model not found" with a small l gives
// "other".
void TestQueue::summaryErrorCodes_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("code");
    QTest::newRow("alloc") << "The prompt does not fit the context" << "context_alloc";
    QTest::newRow("limit before create") << "it exceeds the limit; Failed to create llama context" << "context_limit";
    QTest::newRow("create") << "Failed to create llama context" << "context_create";
    QTest::newRow("decode") << "llama_decode failed (1)" << "decode";
    QTest::newRow("missing") << "Llama model not found: x" << "model_missing";
    QTest::newRow("missing, other case") << "llama model not found: x" << "other";
    QTest::newRow("truncated") << "file looks truncated" << "model_truncated";
    QTest::newRow("load") << "Failed to load llama model" << "model_load";
    QTest::newRow("damaged") << "Llama model is damaged (wrong magic number): /m.gguf" << "model_load";
    QTest::newRow("memory") << "Not enough memory to load the llama model: /m.gguf" << "memory";
    QTest::newRow("empty") << "Summary was empty after cleanup" << "empty_output";
    QTest::newRow("input") << "Input file missing" << "input_file";
    QTest::newRow("open input") << "Cannot open input file" << "input_file";
    QTest::newRow("nothing") << "Nothing to summarize" << "input_empty";
    QTest::newRow("tokenize") << "Failed to tokenize prompt" << "tokenize";
    QTest::newRow("Tokenize") << "Tokenizer error" << "tokenize";
    QTest::newRow("template") << "no chat template" << "template";
    QTest::newRow("cancelled") << "Summary cancelled by user" << "cancelled";
    QTest::newRow("none") << "something else" << "other";
}

// summaryErrorCode() is static and depends only on the message, so neither a queue nor a library
// is needed.
void TestQueue::summaryErrorCodes()
{
    QFETCH(QString, message);
    QFETCH(QString, code);
    QCOMPARE(ProcessingQueueManager::summaryErrorCode(message), code);
}

// A title is made only if the setting is on and the present title was generated. A title typed by
// the user must never be overwritten.
void TestQueue::titlesOnlyWhenOnAndGenerated_data()
{
    QTest::addColumn<bool>("autoTitles");
    QTest::addColumn<bool>("generated");
    QTest::addColumn<bool>("titled");
    QTest::newRow("on, generated") << true << true << true;
    QTest::newRow("off") << false << true << false;
    QTest::newRow("typed by the user") << true << false << false;
}

void TestQueue::titlesOnlyWhenOnAndGenerated()
{
    QFETCH(bool, autoTitles);
    QFETCH(bool, generated);
    QFETCH(bool, titled);
    Rig rig;
    AppSettings::instance()->setAutoTitles(autoTitles);
    const int id = rig.add(QStringLiteral("title.flac"), QStringLiteral("Words."), generated);
    rig.lib().markForProcessing(id);
    QVERIFY(rig.settle());
    // Counts the title requests apart from the summary requests, so a title that was asked for but
    // not used would be noticed too.
    QTRY_COMPARE(rig.llama.seen(true).size(), titled ? 1 : 0);
    QTRY_COMPARE(rig.lib().getRecording(id)->title(), titled ? rig.llama.title : QStringLiteral("title.flac"));
    AppSettings::instance()->setAutoTitles(true);
}

// The title request outlives its job: the queue is already on the second recording when the first
// one's title arrives. The title must go to the recording it was made for, not to the current one,
// and must not disturb the running transcription.
void TestQueue::lateTitleRenamesOnlyItsRecording()
{
    Rig rig;
    const int first = rig.add(QStringLiteral("first.flac"), QStringLiteral("First words."));
    const int second = rig.add(QStringLiteral("second.flac"));
    rig.hold(QStringLiteral("second"));
    rig.llama.holdTitle = true;
    rig.lib().markForProcessing(first);
    // The event loop keeps running during this wait, so the first job can move on towards its
    // title before the second is marked.
    QTest::qWait(1100);
    rig.lib().markForProcessing(second);
    QTRY_VERIFY(rig.whisper.holding);
    QCOMPARE(rig.queue->currentRecordingId(), second);
    rig.llama.holdTitle = false;
    QTRY_COMPARE(rig.lib().getRecording(first)->title(), rig.llama.title);
    QCOMPARE(rig.lib().getRecording(second)->title(), QStringLiteral("second.flac"));
    // The late title must leave the current job where it was, with the same id and the same stage.
    QCOMPARE(rig.queue->currentRecordingId(), second);
    QCOMPARE(rig.queue->currentStage(), QStringLiteral("transcription"));
    rig.whisper.released = true;
    QVERIFY(rig.settle());
    QCOMPARE(rig.status(second), QStringLiteral("none"));
}

// Transcriptions go before summaries. While b still waits for its transcription, a ends with its
// summary put off, and it is queued again when nothing else is left.
void TestQueue::deferredSummaryRequeuedWhenQueueEmpties()
{
    Rig rig;
    const int a = rig.add(QStringLiteral("a.flac"));
    const int b = rig.add(QStringLiteral("b.flac"));
    QStringList statusAtEnd;
    // The row's status is read when each completion is announced. Recording a completes twice, and
    // only the status tells the two apart.
    connect(rig.queue.get(), &ProcessingQueueManager::recordingProcessingCompleted, this,
            [&](int id) { statusAtEnd << QStringLiteral("%1:%2").arg(id == a ? "a" : "b", rig.status(id)); });
    rig.lib().markForProcessing(a);
    rig.lib().markForProcessing(b);
    QVERIFY(rig.settle());
    // a waited for b's transcription, then was queued again once the queue ran empty.
    QCOMPARE(statusAtEnd, (QStringList{"a:summary_pending", "b:none", "a:none"}));
    QVERIFY(!rig.lib().getRecording(a)->summary().isEmpty());
    QVERIFY(!rig.lib().getRecording(b)->summary().isEmpty());
    // Two transcriptions for three completions: the second job of a made only the summary and did
    // not transcribe again.
    QCOMPARE(rig.whisper.seen().size(), 2);

    // Without a usable language model the summary is put off and stays so.
    const int c = rig.add(QStringLiteral("c.flac"));
    // Transcription does not need this model, so c still gets its transcript. The mark must be
    // cleared although the summary is missing, or the queue would take up the same row again and
    // again.
    QFile::remove(rig.llamaModel);
    rig.lib().markForProcessing(c);
    QVERIFY(rig.settle());
    QCOMPARE(rig.status(c), QStringLiteral("summary_pending"));
    QCOMPARE(rig.column("needs_processing", c).toInt(), 0);
}

// Cancelling a row that has not started must touch that row alone. The signal, the stage "queued"
// in the report and the new status are all there when the call returns.
void TestQueue::cancelWaitingLeavesRunningJob()
{
    Rig rig;
    const int running = rig.add(QStringLiteral("running.flac"));
    const int waiting = rig.add(QStringLiteral("waiting.flac"));
    rig.hold(QStringLiteral("running"));
    rig.lib().markForProcessing(running);
    QTRY_VERIFY(rig.whisper.holding);
    rig.lib().markForProcessing(waiting);
    QSignalSpy cancelled(rig.queue.get(), &ProcessingQueueManager::recordingCancelled);
    QString stage;
    connect(rig.queue.get(), &ProcessingQueueManager::recordingCancelled, this,
            [&] { stage = rig.queue->runReport().cancelledStage; });
    rig.queue->cancelRecording(waiting);
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(stage, QStringLiteral("queued"));
    QCOMPARE(rig.status(waiting), QStringLiteral("cancelled"));
    QCOMPARE(rig.queue->currentRecordingId(), running);
    QCOMPARE(rig.queue->liveRecordingId(), running);
    rig.whisper.released = true;
    QVERIFY(rig.settle());
    QCOMPARE(rig.status(running), QStringLiteral("none"));
    // One task in all: the cancelled row never reached the engine, even after the running job was
    // done.
    QCOMPARE(rig.whisper.seen().size(), 1);
    QCOMPARE(rig.queue->getRecordingStage(waiting), QStringLiteral("cancelled"));
}

// The summary engine is held so that the first job can be cancelled during its summary, with
// another recording already waiting.
void TestQueue::cancelCurrentSummaryMovesOn()
{
    Rig rig;
    const int first = rig.add(QStringLiteral("first.flac"), QStringLiteral("Words."));
    const int next = rig.add(QStringLiteral("next.flac"));
    rig.llama.holdSummary = true;
    rig.lib().markForProcessing(first);
    QTRY_COMPARE(rig.queue->currentStage(), QStringLiteral("summary"));
    rig.lib().markForProcessing(next);
    QString stage;
    connect(rig.queue.get(), &ProcessingQueueManager::recordingCancelled, this,
            [&] { stage = rig.queue->runReport().cancelledStage; });
    rig.queue->cancelRecording(first);
    QCOMPARE(stage, QStringLiteral("summary"));
    QCOMPARE(rig.status(first), QStringLiteral("cancelled"));
    // The queue has to go on with the next row although the engine was still held when the job was
    // cancelled.
    QTRY_COMPARE(rig.queue->currentRecordingId(), next);
    // Releases the engine for the next recording's summary. The checks on the first one come after
    // this, so a late answer to the cancelled request would be caught: it must neither fill in a
    // summary nor change the status.
    rig.llama.holdSummary = false;
    QVERIFY(rig.settle());
    QVERIFY(rig.lib().getRecording(first)->summary().isEmpty());
    QCOMPARE(rig.status(next), QStringLiteral("none"));
    QCOMPARE(rig.status(first), QStringLiteral("cancelled"));
}

// A summary made now would describe a transcript that is about to be replaced, so the request is
// refused both while the transcription runs and while one is only asked for.
void TestQueue::rerunSummaryRefusedWhileTranscribing()
{
    Rig rig;
    const int id = rig.add(QStringLiteral("busy.flac"));
    rig.hold(QStringLiteral("busy"));
    MessageLog log;
    rig.lib().markForProcessing(id);
    QTRY_VERIFY(rig.whisper.holding);
    QVERIFY(!rig.queue->rerunSummary(id));
    QVERIFY(MessageLog::has(QStringLiteral("summary request ignored — it is being transcribed")));
    // A stored transcription request refuses it too.
    const int other = rig.add(QStringLiteral("other.flac"), QStringLiteral("Words."));
    QVERIFY(rig.queue->rerunTranscription(other, QString()));
    // With no language given, the stored request holds nothing but the stage. Peeking leaves it in
    // place, so the refusal on the next line still finds it.
    QCOMPARE(rig.lib().peekRerunRequest(other), (QVariantMap{{"stage", "transcription"}}));
    QVERIFY(!rig.queue->rerunSummary(other));
    rig.whisper.released = true;
    QVERIFY(rig.settle());
}

// The time a job waited may include time the machine was asleep, and the queue can only count
// sleep while it samples the clock. For a row queued before that, the report must give 0 seconds
// slept and mark the figure as doubtful.
void TestQueue::queuedBeforeClockStartedIsSuspect()
{
    Rig rig;
    AppSettings::instance()->setAutoSummarize(false);
    const int id = rig.add(QStringLiteral("old.flac"));
    rig.lib().markForProcessing(id);
    QVERIFY(rig.settle());
    bool suspect = true;
    // Starts at a value the check does not expect, so the 0 at the end also proves that the
    // handler ran.
    int slept = -2;
    // Connected only after the first job has settled, so the values come from the re-run alone.
    connect(rig.queue.get(), &ProcessingQueueManager::recordingProcessingCompleted, this, [&] {
        suspect = rig.queue->runReport().clockSuspect;
        slept = rig.queue->runReport().sleptSeconds;
    });
    // Queued an hour before this run began sampling the clock: sleep then is unseen.
    QVERIFY(rig.queue->rerunTranscription(id, QString()));
    QVERIFY(rig.store.exec(QStringLiteral("UPDATE recordings SET queued_at = datetime('now', '-1 hour') WHERE id = ?"), {id}));
    QVERIFY(rig.settle());
    QCOMPARE(slept, 0);
    QVERIFY(suspect);
    AppSettings::instance()->setAutoSummarize(true);
}

// Sets up by hand what a program that ended during a job leaves in the database: a checkpoint, the
// mark and the status "transcribing". The next start has to recognise this and give the engine the
// saved part instead of beginning anew.
void TestQueue::interruptedRowResumesFromCheckpoint()
{
    Rig rig;
    const int id = rig.add(QStringLiteral("resume.flac"));
    TranscriptCheckpoint saved;
    saved.fingerprint = QStringLiteral("job-fp");
    saved.language = QStringLiteral("sv");
    saved.segments = {segment(0, 2, QStringLiteral("Hej."))};
    saved.texts = {QStringLiteral(" Hej.")};
    QVERIFY(rig.lib().saveTranscriptCheckpoint(id, saved));
    // What the previous run left behind: the mark and the status of a running job.
    QVERIFY(rig.store.exec(QStringLiteral("UPDATE recordings SET needs_processing = 1, processing_status = "
                                          "'transcribing', queued_at = CURRENT_TIMESTAMP WHERE id = ?"),
                           {id}));
    MessageLog log;
    rig.queue->startProcessing();
    QVERIFY(rig.settle());
    QVERIFY(MessageLog::has(QStringLiteral("Resuming interrupted recording ID:")));
    const TranscriptionTask task = rig.whisper.seen().constFirst();
    // The fingerprint has to reach the engine unchanged together with the segments. Once the job
    // is done the checkpoint must be gone again.
    QCOMPARE(task.checkpoint.fingerprint, QStringLiteral("job-fp"));
    QCOMPARE(task.checkpoint.segments.size(), 1);
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    QVERIFY(rig.lib().transcriptCheckpoint(id).segments.isEmpty());
}

// Stopping is not cancelling: the row keeps the status and mark of a running job, and these are
// what the next start uses to find and resume it.
void TestQueue::stopKeepsStatusAndMark()
{
    Rig rig;
    const int id = rig.add(QStringLiteral("stop.flac"));
    rig.hold(QStringLiteral("stop"));
    rig.lib().markForProcessing(id);
    QTRY_VERIFY(rig.whisper.holding);
    QSignalSpy stage(rig.queue.get(), &ProcessingQueueManager::currentStageChanged);
    rig.queue->stopProcessing();
    QCOMPARE(stage.last().at(0).toString(), QStringLiteral("idle"));
    QTRY_VERIFY(!rig.whisper.holding); // the task was cancelled
    QCOMPARE(rig.status(id), QStringLiteral("transcribing"));
    QCOMPARE(rig.column("needs_processing", id).toInt(), 1);
    // No recording is live after a stop, and -1 says so.
    QCOMPARE(rig.queue->liveRecordingId(), -1);

    // The next start takes it up again and finishes it.
    MessageLog log;
    // The first plan would hold again, so it is replaced with one that runs through.
    rig.whisper.setPlan(QStringLiteral("stop"), rig.whisper.defaults);
    rig.queue->startProcessing();
    QVERIFY(MessageLog::has(QStringLiteral("Resuming interrupted recording ID:")));
    QVERIFY(rig.settle());
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    // The stopped run and the resumed one are two separate engine tasks.
    QCOMPARE(rig.whisper.seen().size(), 2);
}

// Deleting a waiting row only shortens the queue, without a signal. Deleting the current one has
// to cancel its job, and the queue must then go on to the last row.
void TestQueue::deletedRows()
{
    Rig rig;
    const int current = rig.add(QStringLiteral("current.flac"));
    const int waiting = rig.add(QStringLiteral("waiting.flac"));
    const int last = rig.add(QStringLiteral("last.flac"));
    rig.hold(QStringLiteral("current"));
    rig.lib().markForProcessing(current);
    QTRY_VERIFY(rig.whisper.holding);
    rig.lib().markForProcessing(waiting);
    rig.lib().markForProcessing(last);
    QSignalSpy cancelled(rig.queue.get(), &ProcessingQueueManager::recordingCancelled);
    QVERIFY(rig.lib().deleteRecording(waiting, true));
    QCOMPARE(cancelled.size(), 0); // a waiting row simply leaves the queue
    QVERIFY(rig.queue->isProcessing());
    QVERIFY(rig.lib().deleteRecording(current, true));
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(cancelled.at(0).at(0).toInt(), current);
    QVERIFY(rig.settle());
    QCOMPARE(rig.status(last), QStringLiteral("none"));
    QVERIFY(!rig.lib().getRecording(last)->summary().isEmpty());
    QCOMPARE(rig.store.value(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE id IN (?, ?)"), {current, waiting}).toInt(), 0);
    // The engine was inside the deleted job, so this makes sure that nothing was stored for a
    // recording that no longer exists.
    QCOMPARE(rig.store.value(QStringLiteral("SELECT COUNT(*) FROM timecodes WHERE recording_id = ?"), {current}).toInt(), 0);
    // One task for the deleted current recording and one for the last. The waiting one was gone
    // before its turn.
    QCOMPARE(rig.whisper.seen().size(), 2);
}

void TestQueue::nameRestore_data()
{
    QTest::addColumn<double>("split");
    QTest::addColumn<QStringList>("names");
    // Old speakers: Ann 0-60 s, Bo 60-120 s; the new transcript splits at `split`
    // into "me" and "others".
    QTest::newRow("58 of 60 s") << 58.0 << QStringList{"Ann", "Bo"};
    // At 58 s, "me" covers 58 of Ann's 60 seconds and "others" covers 2 of hers and all of Bo's,
    // so both names carry over. At 30 s, Ann's time is divided 30 to 30 between the two new
    // speakers. Neither has the larger share, so her name is dropped, while Bo lies wholly in
    // "others".
    QTest::newRow("even split") << 60.0 << QStringList{"Ann", "Bo"};
    QTest::newRow("50/50 dropped") << 30.0 << QStringList{"", "Bo"};
}

// Names typed for the old speakers should survive a new transcription, although the new speakers
// have other labels. They are matched by how much of their speaking time overlaps.
void TestQueue::nameRestore()
{
    QFETCH(double, split);
    QFETCH(QStringList, names);
    Rig rig;
    AppSettings::instance()->setAutoSummarize(false);
    const int id = rig.add(QStringLiteral("names.flac"));
    const QString file = rig.lib().getRecording(id)->filePath();
    const auto old = rig.lib().setSpeakers(id, {QStringLiteral("speaker_1"), QStringLiteral("speaker_2")},
                                           QStringLiteral("diarization"));
    TranscriptionSegment a = segment(0, 60, QStringLiteral("one")), b = segment(60, 120, QStringLiteral("two"));
    a.speakerId = old.value(QStringLiteral("speaker_1"));
    b.speakerId = old.value(QStringLiteral("speaker_2"));
    rig.lib().addTimecodes(id, {a, b});
    // Only renamed speakers have something to restore, so both get a name of their own before the
    // new run.
    rig.lib().renameSpeaker(a.speakerId, QStringLiteral("Ann"));
    rig.lib().renameSpeaker(b.speakerId, QStringLiteral("Bo"));

    // Microphone before the split, system sound after it; 20 ms windows.
    QList<float> values;
    // 6000 windows of 20 ms cover the full 120 s. For a split at 58 s the loud channel changes at
    // about window 2900, the same moment at which the planned segments change.
    for (int w = 0; w < 6000; ++w)
        values << (w * 0.02 < split ? 0.3f : 0.001f) << (w * 0.02 < split ? 0.001f : 0.3f);
    QVERIFY(writeSidecar(file, 2, values));
    WhisperPlan plan = rig.whisper.defaults;
    if (split == 30.0)
        plan.segments = {segment(0, 30, QStringLiteral("x")), segment(30, 120, QStringLiteral("y"))};
    else
        plan.segments = {segment(0, split, QStringLiteral("x")), segment(split, 120, QStringLiteral("y"))};
    rig.whisper.setPlan(QStringLiteral("names"), plan);
    rig.lib().markForProcessing(id);
    QVERIFY(rig.settle());
    QStringList got;
    // The speakers come in a fixed order, "me" before "others", and the expected names rely on it.
    for (const QVariant &v : rig.lib().getSpeakers(id))
        got << v.toMap().value(QStringLiteral("displayName")).toString();
    QCOMPARE(got, names);
    AppSettings::instance()->setAutoSummarize(true);
}

// A new transcript replaces text, edited text, speakers and segments. If one of these writes
// fails, all of the old data must still be there, including the link from the old segment to its
// speaker.
void TestQueue::storeFailureKeepsOldTranscript()
{
    Rig rig;
    const int id = rig.add(QStringLiteral("keep.flac"), QStringLiteral("Old transcript."));
    rig.lib().updateEditedTranscription(id, QStringLiteral("Old, edited."));
    const auto ids = rig.lib().setSpeakers(id, {QStringLiteral("speaker_1")}, QStringLiteral("diarization"));
    TranscriptionSegment s = segment(0, 1, QStringLiteral("Old."));
    s.speakerId = ids.value(QStringLiteral("speaker_1"));
    rig.lib().addTimecodes(id, {s});
    // Created only now, because it would also block the old segment inserted above. In SQLite,
    // RAISE(ABORT) undoes just the failing statement, so earlier writes of the same store step
    // have to be rolled back by the code that made them.
    QVERIFY(rig.store.exec(QStringLiteral("CREATE TRIGGER no_new_segments BEFORE INSERT ON timecodes "
                                          "BEGIN SELECT RAISE(ABORT, 'disk says no'); END")));
    QSignalSpy saved(rig.queue.get(), &ProcessingQueueManager::transcriptSaved);
    QSignalSpy failed(rig.queue.get(), &ProcessingQueueManager::recordingProcessingFailed);
    QVERIFY(rig.queue->rerunTranscription(id, QString()));
    QVERIFY(rig.settle());
    // No saved signal may go out for a transcript that was not stored.
    QCOMPARE(saved.size(), 0);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("Transcription failed: could not store the transcript"));
    QCOMPARE(rig.lib().failureReason(id), QStringLiteral("storage"));
    const std::unique_ptr<Recording> row(rig.lib().getRecording(id));
    QCOMPARE(row->transcription(), QStringLiteral("Old transcript."));
    QCOMPARE(row->editedTranscription(), QStringLiteral("Old, edited."));
    QCOMPARE(rig.speakerLabels(id), QStringList{"speaker_1"});
    const QVariantList timecodes = rig.lib().getTimecodes(id);
    QCOMPARE(timecodes.size(), 1);
    QCOMPARE(timecodes.at(0).toMap().value("speakerId").toInt(), s.speakerId);
}

void TestQueue::resultWriteFailureFailsJob_data()
{
    // The column whose UPDATE fails (a full disk, an I/O error), what the job was
    // asked for, and what the row held before.
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("summaryRerun");
    QTest::addColumn<bool>("autoSummaries");
    QTest::addColumn<QString>("oldTranscript");
    QTest::addColumn<QString>("oldSummary");
    // In the first two rows the old values are not empty, so a result lost halfway through would
    // show. The summary row fails after the language engine has done its work, the transcription
    // rows before it is asked.
    QTest::newRow("summary re-run") << "summary" << true << true << "Words." << "Old summary.";
    QTest::newRow("transcription, summaries on") << "transcription" << false << true << "Old words." << "Old summary.";
    QTest::newRow("transcription, summaries off") << "transcription" << false << false << "" << "";
}

// An engine that succeeds is not enough: if its result cannot be written, the job must fail with
// "storage", announce no success and leave the old row as it was.
void TestQueue::resultWriteFailureFailsJob()
{
    QFETCH(QString, column);
    QFETCH(bool, summaryRerun);
    QFETCH(bool, autoSummaries);
    QFETCH(QString, oldTranscript);
    QFETCH(QString, oldSummary);
    Rig rig;
    AppSettings::instance()->setAutoSummarize(autoSummaries);
    const int id = rig.add(QStringLiteral("full.flac"), oldTranscript);
    if (!oldSummary.isEmpty())
        QVERIFY(rig.lib().updateSummary(id, oldSummary));
    const int segmentsBefore = int(rig.lib().getTimecodes(id).size());
    // The trigger fires only for an UPDATE that names this column, so the status and the failure
    // reason can still be written. It comes after the setup, whose own writes to the column it
    // would block.
    QVERIFY(rig.store.exec(QStringLiteral("CREATE TRIGGER disk_full BEFORE UPDATE OF %1 ON recordings "
                                          "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                               .arg(column)));
    QSignalSpy saved(rig.queue.get(), &ProcessingQueueManager::transcriptSaved);
    QSignalSpy transcriptReady(rig.queue.get(), &ProcessingQueueManager::transcriptionReady);
    QSignalSpy summaryReady(rig.queue.get(), &ProcessingQueueManager::summaryReady);
    QSignalSpy completed(rig.queue.get(), &ProcessingQueueManager::recordingProcessingCompleted);
    QSignalSpy failed(rig.queue.get(), &ProcessingQueueManager::recordingProcessingFailed);

    QVERIFY(summaryRerun ? rig.queue->rerunSummary(id) : rig.queue->rerunTranscription(id, QString()));
    QVERIFY(rig.settle());

    QCOMPARE(failed.size(), 1);
    QCOMPARE(completed.size(), 0);
    QCOMPARE(summaryReady.size(), 0);
    QCOMPARE(saved.size(), 0);
    QCOMPARE(transcriptReady.size(), 0);
    QCOMPARE(rig.status(id), QStringLiteral("failed"));
    QCOMPARE(rig.lib().failureReason(id), QStringLiteral("storage"));
    // The failed row must not stay queued, or the queue would run it again against the same full
    // disk.
    QCOMPARE(rig.lib().pendingProcessingCount(), 0);
    const std::unique_ptr<Recording> row(rig.lib().getRecording(id));
    QCOMPARE(row->transcription(), oldTranscript);
    QCOMPARE(row->summary(), oldSummary);
    // The transcript's segments and text change together or not at all.
    QCOMPARE(int(rig.lib().getTimecodes(id).size()), segmentsBefore);
    // The old result is archived when a new one replaces it. As the replacement failed, the
    // archive must not hold a copy of something that is still current.
    QCOMPARE(rig.store.value(QStringLiteral("SELECT COUNT(*) FROM archived_results WHERE recording_id = ?"), {id})
                 .toInt(),
             0);
    // A summary that was not stored gets no title; a transcript that was not stored gets no summary.
    QCOMPARE(rig.llama.seen(true).size(), 0);
    // A summary re-run did reach the language engine once, since only storing its answer failed.
    // After a failed transcription it must not be asked at all.
    QCOMPARE(rig.llama.seen(false).size(), summaryRerun ? 1 : 0);
    AppSettings::instance()->setAutoSummarize(true);
}

// A new request for the recording that is being transcribed must not be lost when the running job
// ends and clears its own mark. It has to wait and then run with its own language.
void TestQueue::rerunDuringJobSurvives()
{
    Rig rig;
    AppSettings::instance()->setAutoSummarize(false);
    const int id = rig.add(QStringLiteral("again.flac"));
    rig.hold(QStringLiteral("again"));
    rig.lib().markForProcessing(id);
    QTRY_VERIFY(rig.whisper.holding);
    // Unlike a summary re-run, a new transcription is accepted while the recording is being
    // transcribed.
    QVERIFY(rig.queue->rerunTranscription(id, QString(), QStringLiteral("sv")));
    rig.whisper.released = true;
    QVERIFY(rig.settle());
    // The request stored during the first job ran as a job of its own.
    const QList<TranscriptionTask> tasks = rig.whisper.seen();
    QCOMPARE(tasks.size(), 2);
    // The running job keeps the settings it started with. The language asked for meanwhile appears
    // only in the second task.
    QCOMPARE(tasks.at(0).languageOverride, QString());
    QCOMPARE(tasks.at(1).languageOverride, QStringLiteral("sv"));
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    QVERIFY(rig.lib().peekRerunRequest(id).isEmpty());
    AppSettings::instance()->setAutoSummarize(true);
}

// The old summary goes to the archive before a new one takes its place. If that copy cannot be
// made, the new summary must be given up, or a text edited by hand would be lost for good.
void TestQueue::archiveFailureKeepsOldSummary()
{
    Rig rig;
    const int id = rig.add(QStringLiteral("arch.flac"), QStringLiteral("Words."));
    rig.lib().updateSummary(id, QStringLiteral("My hand-edited summary."));
    // Blocks only the archive. The write of the new summary itself would succeed, so the old text
    // survives only if the failed copy stops it.
    QVERIFY(rig.store.exec(QStringLiteral("CREATE TRIGGER no_archive BEFORE INSERT ON archived_results "
                                          "BEGIN SELECT RAISE(ABORT, 'disk says no'); END")));
    QVERIFY(rig.queue->rerunSummary(id));
    QVERIFY(rig.settle());
    QCOMPARE(std::unique_ptr<Recording>(rig.lib().getRecording(id))->summary(), QStringLiteral("My hand-edited summary."));
    QCOMPARE(rig.lib().failureReason(id), QStringLiteral("storage"));
    QCOMPARE(rig.status(id), QStringLiteral("failed"));
    QCOMPARE(rig.llama.seen(true).size(), 0); // no title from a summary that was not stored
}

// Provides main() with an application object that needs no display, which is enough for the timers
// and signals used here. The moc file is included below it because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestQueue)
#include "tst_queue.moc"
