// One recording through the real engines on the tiny generated models: the
// whisper model, the GGUF language model and the speaker stand-ins. Their
// output is noise, so only the shape of the end is checked: one consistent
// end, every stored piece in agreement, nothing left behind.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "Audio/AudioConverter.h"
#include "Processing/DiarizationManager.h"
#include "Processing/ProcessingQueueManager.h"
#include "Processing/SummaryManager.h"
#include "Processing/TranscriptionManager.h"
#include "Setup/DamagedModels.h"
#include "Setup/ModelSetupManager.h"
#include "Utils/AppSettings.h"
#include "tests/store/StoreFixture.h"

#include "SpeakerModels.h"
#include "TinyGguf.h"
#include "TinyWhisperModel.h"

class TestQueueModels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordingThroughRealEngines();
    void damagedSpeechModelWaitsForASoundFile();
    void earlierVersionsDamagedModelFailuresWait();
};

void TestQueueModels::initTestCase()
{
    TestSupport::setAppNames();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tolvan-test-bus");
}

void TestQueueModels::recordingThroughRealEngines()
{
    StoreFixture store;
    QVERIFY(store.ok());
    AppSettings *settings = AppSettings::instance();
    settings->setComputeDevice(QStringLiteral("cpu"));
    settings->setAutoTranscribe(true);
    settings->setAutoSummarize(true);
    settings->setAutoTitles(true);
    settings->setAutoDiarize(true);

    const QString models = store.home.makeDir(QStringLiteral("generated-models"));
    const QString whisperModel = models + QStringLiteral("/tiny-whisper.bin");
    QVERIFY(TestSupport::makeTinyWhisperModel(whisperModel));
    const QString llamaModel = TestSupport::makeTinyGguf(models);
    QVERIFY(!llamaModel.isEmpty());

    ModelSetupManager setup;
    QDir().mkpath(QFileInfo(setup.resolvedDiarizationSegmentationPath()).absolutePath());
    QVERIFY(QFile::copy(TestSupport::makeSpeakerModel(models, TestSupport::SpeakerModel::Segmentation),
                        setup.resolvedDiarizationSegmentationPath()));
    QVERIFY(QFile::copy(TestSupport::makeSpeakerModel(models, TestSupport::SpeakerModel::Embedding),
                        setup.resolvedDiarizationEmbeddingPath()));

    // Two voices, converted to MP3 as an import would be.
    const QString voices = store.home.filePath(QStringLiteral("voices.wav"));
    QVERIFY(TestSupport::writeVoices(voices, {{3.0, 150.0}, {1.0, 0.0}, {3.0, 420.0}}));
    const QString audio = store.recordsDir + QStringLiteral("/meeting.mp3");
    QVERIFY(TestSupport::ffmpegConvert(voices, audio));

    TranscriptionManager transcriber;
    transcriber.setComputeDevice(QStringLiteral("cpu"));
    transcriber.setMaxThreads(2);
    transcriber.setModelPath(whisperModel);
    SummaryManager summarizer;
    summarizer.setComputeDevice(QStringLiteral("cpu"));
    summarizer.setMaxThreads(2);
    summarizer.setContextSize(512);
    summarizer.setMaxTokens(4);
    summarizer.setTemperature(0);
    summarizer.setModelPath(llamaModel);
    DiarizationManager speakers;
    speakers.recordingLibrary = store.store.get();
    speakers.setModelSetupManager(&setup);
    QVERIFY(speakers.isReady());

    ProcessingQueueManager queue(store.store.get(), &transcriber, &summarizer);
    queue.setDiarizationManager(&speakers);
    QSignalSpy completed(&queue, &ProcessingQueueManager::recordingProcessingCompleted);
    QSignalSpy failed(&queue, &ProcessingQueueManager::recordingProcessingFailed);
    QSignalSpy saved(&queue, &ProcessingQueueManager::transcriptSaved);

    const int id = store.store->addRecording(QStringLiteral("meeting"), audio, 7, true);
    QVERIFY(store.store->markForProcessing(id));
    QVERIFY(QTest::qWaitFor([&] { return !queue.isProcessing(); }, 240000));

    QCOMPARE(completed.size() + failed.size(), 1);
    const std::unique_ptr<Recording> row(store.store->getRecording(id));
    QCOMPARE(row->needsProcessing(), false);
    QVERIFY(store.store->transcriptCheckpoint(id).segments.isEmpty());
    QVERIFY(QDir(AudioConverter::scratchDir()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(QFile::exists(audio));
    QCOMPARE(speakers.currentRecordingId(), -1);
    QVERIFY(store.store->diarizationStatus(id) != QLatin1String("running"));
    if (!saved.isEmpty()) {
        // A stored transcript: its segments are stored with it.
        QVERIFY(!row->transcription().isEmpty());
        QVERIFY(!store.store->getTimecodes(id).isEmpty());
    }
    if (completed.size() == 1) {
        QCOMPARE(row->processingStatus(), QStringLiteral("none"));
        QVERIFY(!row->summary().isEmpty());
        QCOMPARE(store.store->failureReason(id), QString());
    } else {
        const QString reason = store.store->failureReason(id);
        QVERIFY2(!reason.isEmpty(), qPrintable(failed.at(0).at(1).toString()));
        QVERIFY(row->processingStatus() == QLatin1String("failed")
                || row->processingStatus() == QLatin1String("suspect"));
    }
}

// An imported recording whose speech model file turns out damaged when whisper loads it
// waits in the queue for the model, as it would for one still downloading, and is
// transcribed once the user puts a sound file in place.
void TestQueueModels::damagedSpeechModelWaitsForASoundFile()
{
    StoreFixture store;
    QVERIFY(store.ok());
    AppSettings *settings = AppSettings::instance();
    settings->setComputeDevice(QStringLiteral("cpu"));
    settings->setAutoTranscribe(true);
    settings->setAutoSummarize(false);
    settings->setAutoDiarize(false);

    ModelSetupManager setup;
    setup.setNetworkAllowed(false);
    setup.checkStatus();
    const QString installed = setup.resolvedWhisperModelPath();
    const QString sound = store.home.filePath(QStringLiteral("chosen/tiny-whisper.bin"));
    QVERIFY(TestSupport::makeTinyWhisperModel(sound));
    // The installed file lost its end, past the size any speech model has at least.
    const QByteArray whole = TestSupport::readFile(sound);
    QVERIFY(TestSupport::writeFile(installed, whole.left(whole.size() * 2 / 3)));
    setup.checkStatus();
    QVERIFY(setup.transcriptionModelReady());

    TranscriptionManager transcriber;
    transcriber.setComputeDevice(QStringLiteral("cpu"));
    transcriber.setMaxThreads(2);
    transcriber.setModelPath(setup.resolvedWhisperModelPath());
    SummaryManager summarizer;
    ProcessingQueueManager queue(store.store.get(), &transcriber, &summarizer);
    queue.setModelSetupManager(&setup);
    // As the program does: a model that comes is loaded from then on and starts the queue.
    connect(&setup, &ModelSetupManager::itemReady, &queue, [&] {
        transcriber.setModelPath(setup.resolvedWhisperModelPath());
        queue.startProcessing();
    });
    QSignalSpy failed(&queue, &ProcessingQueueManager::recordingProcessingFailed);
    QSignalSpy paused(&queue, &ProcessingQueueManager::modelsUnavailable);
    QSignalSpy saved(&queue, &ProcessingQueueManager::transcriptSaved);

    const QString voices = store.home.filePath(QStringLiteral("voices.wav"));
    QVERIFY(TestSupport::writeVoices(voices, {{3.0, 150.0}, {1.0, 0.0}, {3.0, 420.0}}));
    const QString audio = store.recordsDir + QStringLiteral("/imported.mp3");
    QVERIFY(TestSupport::ffmpegConvert(voices, audio));
    const int id = store.store->addRecording(QStringLiteral("imported"), audio, 7, true);
    QVERIFY(store.store->markForProcessing(id));
    QVERIFY(QTest::qWaitFor([&] { return !queue.isProcessing(); }, 120000));

    // Waiting for the speech model, whose file can't be used: nothing failed.
    QCOMPARE(failed.size(), 0);
    QVERIFY(!paused.isEmpty());
    QCOMPARE(saved.size(), 0);
    QCOMPARE(store.store->getProcessingStatus(id), QStringLiteral("pending"));
    QCOMPARE(store.store->failureReason(id), QString());
    std::unique_ptr<Recording> row(store.store->getRecording(id));
    QVERIFY(row->needsProcessing());
    QVERIFY(setup.speechModelFailed());
    QCOMPARE(setup.item(QStringLiteral("whisper_model"))->failureReason, QStringLiteral("damaged"));

    // A sound file chosen: the recording is transcribed with it.
    setup.useLocalFile(QStringLiteral("whisper_model"), sound);
    QVERIFY(QTest::qWaitFor([&] { return !saved.isEmpty() || !failed.isEmpty(); }, 240000));
    QVERIFY(QTest::qWaitFor([&] { return !queue.isProcessing(); }, 60000));
    QCOMPARE(failed.size(), 0);
    QCOMPARE(saved.size(), 1);
    row.reset(store.store->getRecording(id));
    QVERIFY(!row->transcription().isEmpty());
    QVERIFY(!row->needsProcessing());
}

// A library of an earlier version, which failed a pass whose model file was damaged as it
// failed any engine fault: while the file is still found damaged, those recordings wait
// for a sound file as this version's do, and are done once one is in place; recordings
// that failed for other reasons, or under this version, stay as they are.
void TestQueueModels::earlierVersionsDamagedModelFailuresWait()
{
    StoreFixture store;
    QVERIFY(store.ok());
    AppSettings *settings = AppSettings::instance();
    settings->setComputeDevice(QStringLiteral("cpu"));
    settings->setAutoTranscribe(true);
    settings->setAutoSummarize(false);
    settings->setAutoDiarize(false);

    // The speech model and the speaker segmentation model lost their ends and were found
    // damaged; sound copies wait to be chosen.
    ModelSetupManager setup;
    setup.setNetworkAllowed(false);
    setup.checkStatus();
    const QString models = store.home.makeDir(QStringLiteral("generated-models"));
    const QString soundSpeech = store.home.filePath(QStringLiteral("chosen/tiny-whisper.bin"));
    QVERIFY(TestSupport::makeTinyWhisperModel(soundSpeech));
    const QByteArray speech = TestSupport::readFile(soundSpeech);
    QVERIFY(TestSupport::writeFile(setup.resolvedWhisperModelPath(), speech.left(speech.size() * 2 / 3)));
    DamagedModels::mark(setup.resolvedWhisperModelPath(), QStringLiteral("cut short"));
    const QString soundSegmentation = store.home.filePath(QStringLiteral("chosen/segmentation.onnx"));
    QVERIFY(TestSupport::writeFile(soundSegmentation, TestSupport::readFile(TestSupport::makeSpeakerModel(
                                                          models, TestSupport::SpeakerModel::Segmentation))));
    const QByteArray segmentation = TestSupport::readFile(soundSegmentation);
    QVERIFY(TestSupport::writeFile(setup.resolvedDiarizationSegmentationPath(),
                                   segmentation.left(segmentation.size() / 2)));
    DamagedModels::mark(setup.resolvedDiarizationSegmentationPath(), QStringLiteral("cut short"));
    QVERIFY(QFile::copy(TestSupport::makeSpeakerModel(models, TestSupport::SpeakerModel::Embedding),
                        setup.resolvedDiarizationEmbeddingPath()));
    setup.checkStatus();

    const QString voices = store.home.filePath(QStringLiteral("voices.wav"));
    QVERIFY(TestSupport::writeVoices(voices, {{3.0, 150.0}, {1.0, 0.0}, {3.0, 420.0}}));
    const auto take = [&](const QString &name) {
        const QString audio = store.recordsDir + QLatin1Char('/') + name + QStringLiteral(".wav");
        return QFile::copy(voices, audio) ? store.store->addRecording(name, audio, 7, true) : -1;
    };
    const auto failed = [&](int id, const QString &reason) {
        return store.store->unmarkForProcessing(id) && store.store->updateProcessingStatus(id, QStringLiteral("failed"))
               && (store.store->setFailureReason(id, reason), true);
    };
    // As the earlier version left them: a transcription its engine failed (the damaged
    // model), one without speech, and speakers that failed with the transcript stored.
    const int engine = take(QStringLiteral("engine"));
    const int silent = take(QStringLiteral("silent"));
    const int speakers = take(QStringLiteral("speakers"));
    QVERIFY(engine > 0 && silent > 0 && speakers > 0);
    QVERIFY(failed(engine, QStringLiteral("transcription_engine")));
    QVERIFY(failed(silent, QStringLiteral("no_speech")));
    QVERIFY(store.store->unmarkForProcessing(speakers));
    QList<TranscriptionSegment> segments(2);
    segments[0].startTime = 0.0;
    segments[0].endTime = 3.0;
    segments[0].text = QStringLiteral("Hello there.");
    segments[1].startTime = 4.0;
    segments[1].endTime = 7.0;
    segments[1].text = QStringLiteral("General Kenobi.");
    QVERIFY(store.store->addTimecodes(speakers, segments));
    QVERIFY(store.store->updateTranscription(speakers, QStringLiteral("Hello there. General Kenobi.")));
    QVERIFY(store.store->setDiarizationStatus(speakers, QStringLiteral("failed")));
    QVERIFY(store.exec(QStringLiteral("DROP TABLE IF EXISTS earlier_engine_failures")));
    QVERIFY(store.exec(QStringLiteral("PRAGMA user_version = 13")));
    store.reopen();
    // Failed under this version: not the model's file.
    const int later = take(QStringLiteral("later"));
    QVERIFY(failed(later, QStringLiteral("transcription_engine")));

    TranscriptionManager transcriber;
    transcriber.setComputeDevice(QStringLiteral("cpu"));
    transcriber.setMaxThreads(2);
    transcriber.setModelPath(setup.resolvedWhisperModelPath());
    SummaryManager summarizer;
    DiarizationManager diarization;
    diarization.recordingLibrary = store.store.get();
    diarization.setModelSetupManager(&setup);
    ProcessingQueueManager queue(store.store.get(), &transcriber, &summarizer);
    queue.setModelSetupManager(&setup);
    queue.setDiarizationManager(&diarization);
    connect(&setup, &ModelSetupManager::itemReady, &queue, [&] {
        transcriber.setModelPath(setup.resolvedWhisperModelPath());
        queue.startProcessing();
    });
    QSignalSpy saved(&queue, &ProcessingQueueManager::transcriptSaved);
    QSignalSpy failures(&queue, &ProcessingQueueManager::recordingProcessingFailed);

    // The start: the damaged model's failures wait for it, the others stay failed.
    queue.startProcessing();
    QVERIFY(QTest::qWaitFor([&] { return !queue.isProcessing(); }, 60000));
    QCOMPARE(store.store->getProcessingStatus(engine), QStringLiteral("pending"));
    QVERIFY(std::unique_ptr<Recording>(store.store->getRecording(engine))->needsProcessing());
    QCOMPARE(store.store->diarizationStatus(speakers), QStringLiteral("waiting"));
    QCOMPARE(store.store->getProcessingStatus(silent), QStringLiteral("failed"));
    QCOMPARE(store.store->failureReason(silent), QStringLiteral("no_speech"));
    QCOMPARE(store.store->getProcessingStatus(later), QStringLiteral("failed"));
    QCOMPARE(store.value(QStringLiteral("SELECT COUNT(*) FROM earlier_engine_failures")).toInt(), 0);

    // Sound files chosen: the recording is transcribed and the speakers are identified.
    setup.useLocalFile(QStringLiteral("whisper_model"), soundSpeech);
    QVERIFY(QTest::qWaitFor([&] { return !saved.isEmpty() || !failures.isEmpty(); }, 240000));
    QVERIFY(QTest::qWaitFor([&] { return !queue.isProcessing(); }, 60000));
    QCOMPARE(failures.size(), 0);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.at(0).at(0).toInt(), engine);
    QVERIFY(!std::unique_ptr<Recording>(store.store->getRecording(engine))->transcription().isEmpty());
    setup.useLocalFile(QStringLiteral("diar_segmentation"), soundSegmentation);
    QTRY_COMPARE_WITH_TIMEOUT(store.store->diarizationStatus(speakers), QStringLiteral("done"), 120000);
    QCOMPARE(store.store->getProcessingStatus(silent), QStringLiteral("failed"));
    QCOMPARE(store.store->getProcessingStatus(later), QStringLiteral("failed"));
    QCOMPARE(store.store->failureReason(later), QStringLiteral("transcription_engine"));

    // A start after: nothing more is taken up.
    queue.startProcessing();
    QVERIFY(QTest::qWaitFor([&] { return !queue.isProcessing(); }, 60000));
    QCOMPARE(store.store->getProcessingStatus(later), QStringLiteral("failed"));
}

QTEST_GUILESS_MAIN(TestQueueModels)
#include "tst_queue_models.moc"
