// A job cut short goes on after its last stored batch, through the real
// recording store; a checkpoint made for other audio or settings is refused.
#include <QDir>
#include <QFile>
#include <QTest>

#include "EngineFixture.h"
#include "tests/store/StoreFixture.h"

using namespace EngineTest;

// Interrupts a transcription after a set number of stored batches and checks what a later run
// makes of the checkpoint read back from the store. cutShort produces the interrupted job; the
// tests hand its checkpoint to another run and compare log lines, events and batch numbers. One
// test builds its checkpoint by hand to reach exact end times. The clip and model are generated
// once in initTestCase and shared through m_clip, so the tests depend on it having succeeded. The
// fault plan is set on the engine class, not on one engine, so it has to be cleared after use.
class TestTranscriptResume : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void resumesAfterTheLastStoredBatch();
    void settingsDecideWhetherToResume_data();
    void settingsDecideWhetherToResume();
    void endOfTheLastKeptSegment_data();
    void endOfTheLastKeptSegment();

private:
    WhisperConfig config() const;
    // A job that stores every batch and is cancelled after `batches` of them.
    Run cutShort(WhisperEngine &engine, StoreFixture &f, int id, int batches);

    TestSupport::TempHome m_home;
    SpokenClip m_clip;
};

WhisperConfig TestTranscriptResume::config() const
{
    return engineConfig(m_clip.model);
}

void TestTranscriptResume::initTestCase()
{
    TestSupport::setAppNames();
    Logger::instance(); // the log file lives in this test's home
    // Static, so the folder with the clip and model lasts until the process ends. A plain local
    // would delete it on return and leave the paths in m_clip pointing at nothing.
    static QTemporaryDir files;
    const QString failure = makeSpokenClip(files.path(), m_clip);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Each checkpoint signal is saved to the store and counted, and the hook called during the run
// asks for the cancel once the count is reached. With batches at 1, the first hook call after the
// first save cancels.
Run TestTranscriptResume::cutShort(WhisperEngine &engine, StoreFixture &f, int id, int batches)
{
    int seen = 0;
    auto save = QObject::connect(&engine, &WhisperEngine::checkpointed, [&](const QString &, const TranscriptCheckpoint &c) {
        f.store->saveTranscriptCheckpoint(id, c);
        ++seen;
    });
    WhisperEngine::GpuFaultPlan plan;
    plan.duringRun = [&] {
        if (seen >= batches)
            engine.cancel();
    };
    WhisperEngine::setGpuFaultPlanForTests(plan);
    const Run r = run(engine, task(m_clip.speech));
    // The plan's hook refers to locals of this function, so leaving it set would let the next run
    // call into a frame that is gone.
    WhisperEngine::setGpuFaultPlanForTests({});
    // The engine outlives this call, and the slot counts into a local by reference.
    QObject::disconnect(save);
    return r;
}

void TestTranscriptResume::resumesAfterTheLastStoredBatch()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), m_clip.speech, 5);
    QVERIFY(id > 0);

    WhisperEngine engine(config());
    const Run first = cutShort(engine, f, id, 1);
    QCOMPARE(first.failure, QStringLiteral("Transcription cancelled by user"));
    const TranscriptCheckpoint stored = f.store->transcriptCheckpoint(id);
    QCOMPARE(stored.segments.size(), first.checkpoints.first().segments.size());
    QVERIFY(!stored.segments.isEmpty());

    TranscriptionTask again = task(m_clip.speech);
    again.checkpoint = stored;
    const qsizetype mark = logMark();
    const Run second = run(engine, again);
    QVERIFY2(second.completed(), qPrintable(second.failure));
    // Resuming goes back to a sentence end, so fewer segments than were stored may be kept. Texts
    // ending " One.", " two", " three" keep only the first, and the other two are decoded again.
    const int kept = WhisperEngine::segmentsUpToSentenceEnd(stored.texts);
    QVERIFY(logSince(mark).contains(QStringLiteral("segment(s) up to")));
    QVERIFY(logSince(mark).contains(QStringLiteral("whisper: going on at")));

    // The kept part is shown first, without words; then decoding goes on
    // after it, and its first new batch is numbered after the kept segments.
    QCOMPARE(second.events.at(0), QStringLiteral("started"));
    QCOMPARE(second.events.at(1), QStringLiteral("segments"));
    QCOMPARE(second.live.first().size(), kept);
    QCOMPARE(second.checkpoints.first().firstIndex, kept);

    for (int i = 0; i < kept; ++i) {
        QCOMPARE(second.live.first().at(i).text, stored.segments.at(i).text);
        QCOMPARE(second.live.first().at(i).endTime, stored.segments.at(i).endTime);
    }
    // Nothing twice: decoding goes on where the kept part ends, and the text is
    // the kept texts followed by the new ones.
    QVERIFY(!second.checkpoints.isEmpty());
    QCOMPARE(second.checkpoints.first().segments.first().startTime, stored.segments.at(kept - 1).endTime);
    // The raw texts are used because they carry their own leading spaces, which is why they join
    // with nothing between them.
    QStringList texts = stored.texts.mid(0, kept);
    for (const TranscriptCheckpoint &c : second.checkpoints)
        texts += c.texts;
    QCOMPARE(second.result.text, texts.join(QString()).trimmed());
    const QList<TranscriptionSegment> &segments = second.result.segments;
    for (int i = 1; i < segments.size(); ++i)
        QVERIFY(segments.at(i).startTime >= segments.at(i - 1).endTime);

    // The result is stored as the recording's segments.
    QVERIFY(f.store->replaceTimecodes(id, segments));
    QCOMPARE(f.store->getTimecodes(id).size(), segments.size());
}

// What counts as the same job is the audio, the model's file name and size, the language and the
// vocabulary. The model's folder and the thread count may differ. The last row leaves the settings
// alone and breaks the checkpoint itself.
void TestTranscriptResume::settingsDecideWhetherToResume_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("resumes");
    QTest::newRow("same settings") << "none" << true;
    QTest::newRow("model in another folder") << "folder" << true;
    QTest::newRow("threads") << "threads" << true;
    QTest::newRow("language") << "language" << false;
    QTest::newRow("model size") << "size" << false;
    QTest::newRow("vocabulary") << "vocabulary" << false;
    QTest::newRow("unequal counts") << "counts" << false;
}

void TestTranscriptResume::settingsDecideWhetherToResume()
{
    QFETCH(QString, change);
    QFETCH(bool, resumes);
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), m_clip.speech, 5);
    WhisperEngine engine(config());
    cutShort(engine, f, id, 1);
    TranscriptCheckpoint stored = f.store->transcriptCheckpoint(id);
    QVERIFY(!stored.segments.isEmpty());

    WhisperConfig c = config();
    const QString other = f.home.makeDir(QStringLiteral("elsewhere"));
    if (change == QLatin1String("folder")) {
        c.modelPath = other + QStringLiteral("/ggml-tiny.bin");
        QVERIFY(QFile::copy(m_clip.model, c.modelPath));
    } else if (change == QLatin1String("size")) {
        // The file name matches the first model's, so only the size of the file can tell the two
        // apart.
        c.modelPath = other + QStringLiteral("/ggml-tiny.bin");
        TestSupport::WhisperModelOptions o;
        o.textContext = 224;
        QVERIFY(TestSupport::makeTinyWhisperModel(c.modelPath, o));
    } else if (change == QLatin1String("threads")) {
        c.maxThreads = 1;
    } else if (change == QLatin1String("language")) {
        c.language = QStringLiteral("de");
    } else if (change == QLatin1String("vocabulary")) {
        c.vocabulary = QStringLiteral("Acme.");
    } else if (change == QLatin1String("counts")) {
        // One text fewer than there are segments: the fingerprint still matches, yet the
        // checkpoint must be refused.
        stored.texts.removeLast();
    }
    WhisperEngine second(c);
    TranscriptionTask again = task(m_clip.speech);
    again.checkpoint = stored;
    const qsizetype mark = logMark();
    const Run r = run(second, again);
    QVERIFY2(r.completed(), qPrintable(r.failure));
    const QString log = logSince(mark);
    QCOMPARE(log.contains(QStringLiteral("segment(s) up to")), resumes);
    QCOMPARE(log.contains(QStringLiteral("whisper: the part kept from an earlier run is for other audio or settings; starting from the beginning")),
             !resumes);
    // A run from the beginning numbers its first batch from 0, a resumed one from the count of
    // kept segments.
    QCOMPARE(r.checkpoints.first().firstIndex > 0, resumes);
}

// The last kept segment may end up to and including one second after the audio. The two non-finite
// rows matter because a comparison with NaN is false, so a plain "greater than the limit" test
// would let it through.
void TestTranscriptResume::endOfTheLastKeptSegment_data()
{
    QTest::addColumn<double>("beyond");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("1.0 s past the end") << 1.0 << true;
    QTest::newRow("1.01 s past the end") << 1.01 << false;
    QTest::newRow("an end that is not a number") << qQNaN() << false;
    QTest::newRow("an infinite end") << qInf() << false;
}

void TestTranscriptResume::endOfTheLastKeptSegment()
{
    QFETCH(double, beyond);
    QFETCH(bool, accepted);
    WhisperEngine engine(config());
    TranscriptionSegment s;
    s.startTime = 0.0;
    s.endTime = double(m_clip.samples) / SharedAudio::kSampleRate + beyond;
    s.text = QStringLiteral("All of it.");
    TranscriptCheckpoint c;
    // Fingerprint, language and list sizes all fit this job, which leaves the end time as the only
    // ground for refusal.
    c.fingerprint = engine.jobFingerprint(m_clip.samples, QStringLiteral("en"), false);
    c.language = QStringLiteral("en");
    c.segments = {s};
    c.texts = {QStringLiteral(" All of it.")};
    TranscriptionTask t = task(m_clip.speech);
    t.checkpoint = c;
    const qsizetype mark = logMark();
    const Run r = run(engine, t);
    QVERIFY2(r.completed(), qPrintable(r.failure));
    // An accepted checkpoint covers the whole clip, so nothing is decoded, no batch appears and
    // the kept text is the result. A refused one leads to a full decode with batches of its own.
    QCOMPARE(logSince(mark).contains(QStringLiteral("whisper: nothing left to transcribe after")), accepted);
    QCOMPARE(r.result.text == QStringLiteral("All of it."), accepted);
    QCOMPARE(r.checkpoints.isEmpty(), accepted);
}

QTEST_GUILESS_MAIN(TestTranscriptResume)
#include "tst_transcriptresume.moc"
