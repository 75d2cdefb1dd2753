// The queue's speaker stage with the real speaker identification manager on
// the stand-in models: off, beside the transcription or after it, an engine
// busy with another recording, and the user's own run on the recording the
// queue is transcribing.
#include "QueueRig.h"

#include "Processing/DiarizationManager.h"
#include "Setup/ComputeDevices.h"
#include "Setup/ModelSetupManager.h"

#include "SpeakerModels.h"

using namespace QueueTest;

namespace {

// The rig with speaker identification ready on the stand-in models, and a
// recording of two voices whose scripted transcript has one segment per voice.
struct SpeakerRig : Rig
{
    ModelSetupManager setup;
    std::unique_ptr<DiarizationManager> speakers;
    QStringList stages;
    QStringList statuses;

    SpeakerRig()
    {
        const QString models = store.home.makeDir(QStringLiteral("generated-models"));
        QDir().mkpath(QFileInfo(setup.resolvedDiarizationSegmentationPath()).absolutePath());
        QFile::copy(TestSupport::makeSpeakerModel(models, TestSupport::SpeakerModel::Segmentation),
                    setup.resolvedDiarizationSegmentationPath());
        QFile::copy(TestSupport::makeSpeakerModel(models, TestSupport::SpeakerModel::Embedding),
                    setup.resolvedDiarizationEmbeddingPath());
        speakers = std::make_unique<DiarizationManager>();
        speakers->recordingLibrary = store.store.get();
        speakers->setModelSetupManager(&setup);
        queue->setDiarizationManager(speakers.get());
        QObject::connect(queue.get(), &ProcessingQueueManager::currentStageChanged, queue.get(),
                         [this](const QString &stage) { stages << stage; });
        QObject::connect(store.store.get(), &RecordingManager::recordingUpdated, queue.get(),
                         [this](int id) { statuses << lib().getProcessingStatus(id); });
        // Only the rows a test marks are queued.
        AppSettings::instance()->setAutoTranscribe(false);
        whisper.defaults.segments = {segment(0.0, 3.0, QStringLiteral("Low voice.")),
                                     segment(4.0, 7.0, QStringLiteral("High voice."))};
    }
    ~SpeakerRig()
    {
        whisper.released = true;
        queue.reset();
        speakers.reset();
    }

    int addVoices(const QString &name, double each = 3.0)
    {
        const QString path = store.recordsDir + QLatin1Char('/') + name;
        TestSupport::writeVoices(path, {{each, 150.0}, {1.0, 0.0}, {each, 420.0}});
        return lib().addRecording(name, path, int(2 * each + 1), true);
    }
    QStringList diarizedLabels(int id)
    {
        QStringList out;
        for (const QString &label : speakerLabels(id)) {
            if (label.startsWith(QLatin1String("speaker_")))
                out << label;
        }
        return out;
    }
};

} // namespace

class TestQueueSpeakers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void offNeverDiarizes();
    void besideOrAfter_data();
    void besideOrAfter();
    void engineBusyWithAnotherRecording();
    void usersRunOnTheSameRecording();
    void damagedModelWaitsForASoundFile();
};

void TestQueueSpeakers::initTestCase()
{
    TestSupport::setAppNames();
    installScriptedEngines();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tolvan-test-bus");
    // The software Vulkan device stands in for a GPU (listing it compiles nothing).
    TestSupport::useTestGpu();
}

void TestQueueSpeakers::offNeverDiarizes()
{
    SpeakerRig rig;
    AppSettings::instance()->setAutoDiarize(false);
    AppSettings::instance()->setAutoSummarize(false);
    const int id = rig.addVoices(QStringLiteral("off.wav"));
    rig.lib().markForProcessing(id);
    QVERIFY(rig.settle());
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    QVERIFY(!rig.stages.contains(QStringLiteral("diarization")));
    QVERIFY(!rig.statuses.contains(QStringLiteral("diarizing")));
    QVERIFY(rig.diarizedLabels(id).isEmpty());
    AppSettings::instance()->setAutoDiarize(true);
    AppSettings::instance()->setAutoSummarize(true);
}

void TestQueueSpeakers::besideOrAfter_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("beside");
    QTest::newRow("GPU: beside the transcription") << "auto" << true;
    QTest::newRow("CPU: after the transcript") << "cpu" << false;
}

void TestQueueSpeakers::besideOrAfter()
{
    QFETCH(QString, device);
    QFETCH(bool, beside);
    SpeakerRig rig;
    AppSettings::instance()->setComputeDevice(device);
    if (beside && ComputeDevices::effectiveBackend(device).isEmpty())
        QSKIP("no GPU device is listed on this machine");
    MessageLog log;
    const int id = rig.addVoices(QStringLiteral("two.wav"));
    rig.hold(QStringLiteral("two"));
    QSignalSpy finished(rig.speakers.get(), &DiarizationManager::finished);
    rig.lib().markForProcessing(id);
    QTRY_VERIFY(rig.whisper.holding);
    if (beside) {
        // Its result is kept until the transcript exists. It may have come while the
        // transcription was reaching its hold.
        QVERIFY(!finished.isEmpty() || finished.wait(60000));
        QCOMPARE(finished.at(0).at(1).toInt(), 0);
    } else {
        QTRY_VERIFY(MessageLog::has(QStringLiteral("speakers after the transcript (whisper on the CPU)")));
        QCOMPARE(rig.speakers->currentRecordingId(), -1);
    }
    rig.whisper.released = true;
    QVERIFY(rig.settle(60000));
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    QCOMPARE(rig.stages.contains(QStringLiteral("diarization")), !beside);
    QCOMPARE(rig.statuses.contains(QStringLiteral("diarizing")), !beside);
    QCOMPARE(rig.lib().diarizationStatus(id), QStringLiteral("done"));
    QVERIFY(!rig.diarizedLabels(id).isEmpty());
    for (const QVariant &v : rig.lib().getTimecodes(id))
        QVERIFY(v.toMap().value(QStringLiteral("speakerId")).toInt() > 0);
    AppSettings::instance()->setComputeDevice(QStringLiteral("cpu"));
}

void TestQueueSpeakers::engineBusyWithAnotherRecording()
{
    SpeakerRig rig;
    AppSettings::instance()->setAutoSummarize(false);
    MessageLog log;
    const int other = rig.addVoices(QStringLiteral("other-long.wav"), 20.0);
    const int id = rig.addVoices(QStringLiteral("mine.wav"));
    rig.hold(QStringLiteral("mine"));
    rig.lib().markForProcessing(id);
    QTRY_VERIFY(rig.whisper.holding);
    // The user starts a long run on another recording; the transcript arrives meanwhile.
    QVERIFY(rig.speakers->diarize(other));
    rig.whisper.released = true;
    QTRY_COMPARE(rig.queue->currentStage(), QStringLiteral("diarization"));
    QVERIFY(MessageLog::has(QStringLiteral("speaker engine busy, waiting for it")));
    QCOMPARE(rig.status(id), QStringLiteral("diarizing"));
    QVERIFY(!rig.queue->rerunSummary(id));
    QVERIFY(rig.settle(120000));
    QCOMPARE(rig.lib().diarizationStatus(other), QStringLiteral("done"));
    QCOMPARE(rig.lib().diarizationStatus(id), QStringLiteral("done"));
    QVERIFY(!rig.diarizedLabels(id).isEmpty());
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    AppSettings::instance()->setAutoSummarize(true);
}

void TestQueueSpeakers::usersRunOnTheSameRecording()
{
    SpeakerRig rig;
    AppSettings::instance()->setAutoSummarize(false);
    const int id = rig.addVoices(QStringLiteral("same.wav"), 20.0);
    rig.hold(QStringLiteral("same"));
    int runs = 0;
    connect(rig.speakers.get(), &DiarizationManager::runningChanged, this, [&] { runs += rig.speakers->isRunning() ? 1 : 0; });
    rig.lib().markForProcessing(id);
    QTRY_VERIFY(rig.whisper.holding);
    QVERIFY(rig.speakers->diarize(id)); // the user's run, applied when it ends
    rig.whisper.released = true;
    QTRY_COMPARE(rig.queue->currentStage(), QStringLiteral("diarization"));
    QVERIFY(rig.settle(120000));
    // The user's run only: the queue started none of its own.
    QCOMPARE(runs, 1);
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    QCOMPARE(rig.lib().diarizationStatus(id), QStringLiteral("done"));
    AppSettings::instance()->setAutoSummarize(true);
}

// A speaker model whose file turns out damaged when it is loaded: the transcript is
// stored and the recording's speakers wait for the model; a sound file the user puts
// in its place identifies them.
void TestQueueSpeakers::damagedModelWaitsForASoundFile()
{
    SpeakerRig rig;
    AppSettings::instance()->setAutoSummarize(false);
    rig.setup.setNetworkAllowed(false);
    const QString segmentation = rig.setup.resolvedDiarizationSegmentationPath();
    const QByteArray sound = TestSupport::readFile(segmentation);
    const QString chosen = rig.store.home.filePath(QStringLiteral("chosen/segmentation.onnx"));
    QVERIFY(TestSupport::writeFile(chosen, sound));
    QVERIFY(TestSupport::writeFile(segmentation, sound.left(sound.size() / 2)));
    rig.setup.checkStatus();
    const int id = rig.addVoices(QStringLiteral("damaged.wav"));
    rig.lib().markForProcessing(id);
    QVERIFY(rig.settle(60000));
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    QVERIFY(!rig.column(QStringLiteral("transcription"), id).toString().isEmpty());
    QCOMPARE(rig.lib().diarizationStatus(id), QStringLiteral("waiting"));
    QVERIFY(rig.diarizedLabels(id).isEmpty());
    QVERIFY(!rig.speakers->isReady());

    rig.setup.useLocalFile(QStringLiteral("diar_segmentation"), chosen);
    QTRY_COMPARE_WITH_TIMEOUT(rig.lib().diarizationStatus(id), QStringLiteral("done"), 60000);
    QVERIFY(!rig.diarizedLabels(id).isEmpty());
    AppSettings::instance()->setAutoSummarize(true);
}

QTEST_GUILESS_MAIN(TestQueueSpeakers)
#include "tst_queue_speakers.moc"
