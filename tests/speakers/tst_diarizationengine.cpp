// The speaker identification job on the stand-in models: audio conversion and
// its temporary file, the memory refusal, the forced second speaker, cancels
// and the texts of every failure.

#include <QtTest>

#include "Audio/AudioConverter.h"
#include "Processing/DiarizationEngine.h"
#include "Processing/DiarizationWorker.h"

#include "tests/support/SpeakerModels.h"
#include "tests/support/TestSupport.h"

using namespace TestSupport;
using Voices = QList<Voice>;

// Runs the speaker identification engine directly, and through the worker that reports its results
// as signals, on short synthesised recordings. Qt Test calls initTestCase first, and the other
// tests depend on it: it creates the temporary home and the two model files that config() and
// voices() then point into. A test writes its audio, starts from config() and changes single
// settings, then compares the output arguments or the recorded signals. The converter's scratch
// directory is shared by all tests, so the ones that look at it expect it to be empty.
class TestDiarizationEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertedAudio();
    void failures_data();
    void failures();
    void tooLongForMemory();
    void forcedSecondSpeaker_data();
    void forcedSecondSpeaker();
    void cancel();
    void progress();

private:
    // The baseline settings. Tests that need others change their own copy, so no test affects the
    // next. The paths are empty until initTestCase has run.
    DiarizationConfig config() const
    {
        DiarizationConfig c;
        c.segmentationModel = m_segmentation;
        c.embeddingModel = m_embedding;
        c.threshold = 1.2f;
        c.threads = 2;
        return c;
    }
    // Writes a recording from (seconds, voice) pairs, where voice 0 is a pause. An empty result
    // means that the file could not be written.
    QString voices(const QString &name, const Voices &v) const
    {
        const QString path = m_home->filePath(name);
        return writeVoices(path, v) ? path : QString();
    }
    // Hidden files count too, so a leftover with a leading dot is also found. Names are returned
    // rather than a count so that a failing check can print them.
    QStringList scratchFiles() const
    {
        return QDir(AudioConverter::scratchDir()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<TempHome> m_home;
    QString m_segmentation;
    QString m_embedding;
};

void TestDiarizationEngine::initTestCase()
{
    // The home has to exist before the models directory can be made inside it.
    m_home = std::make_unique<TempHome>();
    setAppNames();
    const QString models = m_home->makeDir(QStringLiteral("models"));
    m_segmentation = makeSpeakerModel(models, SpeakerModel::Segmentation);
    m_embedding = makeSpeakerModel(models, SpeakerModel::Embedding);
    // An empty path means that a model was not made. Failing here keeps Qt Test from running the
    // other tests without models.
    QVERIFY(!m_segmentation.isEmpty() && !m_embedding.isEmpty());
}

void TestDiarizationEngine::convertedAudio()
{
    // The second voice starts after 4 s of speech and a 3 s pause, so its turn is expected near 4
    // + 3 = 7 s.
    const QString wav = voices(QStringLiteral("two.wav"), {{4, kLowVoice}, {3, 0}, {4, kHighVoice}});
    const QString mp3 = m_home->filePath(QStringLiteral("two.mp3"));
    QVERIFY(ffmpegConvert(wav, mp3));
    // The directory must be empty beforehand, otherwise the same check after the run would say
    // nothing about this conversion.
    QVERIFY(scratchFiles().isEmpty());

    DiarizationEngine engine;
    QList<DiarizationTurn> turns;
    // A value no run would report, so the 2 below must have been written by the engine.
    int speakers = -1;
    QString error;
    QVERIFY2(engine.run(mp3, config(), turns, speakers, error), qPrintable(error));
    QCOMPARE(speakers, 2);
    QCOMPARE(turns.size(), 2);
    QVERIFY(qAbs(turns[1].start - 7.0) < 0.3);
    // Speakers are numbered from 0 in order of appearance here, so the second voice is 1.
    QCOMPARE(turns[1].speaker, 1);
    // The temporary WAV is gone once the run returns.
    QVERIFY2(scratchFiles().isEmpty(), qPrintable(scratchFiles().join(u',')));
}

void TestDiarizationEngine::failures_data()
{
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("segmentation");
    QTest::addColumn<QString>("embedding");
    // An empty text stands for a failure whose wording is not fixed: failures() then accepts any
    // message except an empty one and "Cancelled".
    QTest::addColumn<QString>("error");

    const QString good = voices(QStringLiteral("good.wav"), {{2, kLowVoice}});
    const QString missing = m_home->filePath(QStringLiteral("models/none.onnx"));
    const QString text = m_home->filePath(QStringLiteral("models/text.onnx"));
    writeFile(text, "not a model");
    const QString brokenMp3 = m_home->filePath(QStringLiteral("broken.mp3"));
    writeFile(brokenMp3, QByteArray(4096, 'x'));
    // A WAV without samples under a name that needs conversion: ffmpeg
    // converts it, then decoding finds nothing.
    const QString empty = m_home->filePath(QStringLiteral("empty.mp4"));
    writeVoices(empty, {});
    const QString truncatedWav = m_home->filePath(QStringLiteral("truncated.wav"));
    // The length is given because the bytes contain zeros. Without it the array would end at the
    // first one, after 5 of the 16 bytes.
    writeFile(truncatedWav, QByteArray("RIFF\x10\0\0\0WAVEjunk", 16));

    QTest::newRow("segmentation model missing")
        << good << missing << m_embedding << QStringLiteral("Speaker model not found: %1").arg(missing);
    QTest::newRow("embedding model missing")
        << good << m_segmentation << missing << QStringLiteral("Speaker model not found: %1").arg(missing);
    QTest::newRow("not an ONNX model") << good << text << m_embedding
                                       << QStringLiteral("Could not initialize the speaker models");
    // Both files exist here, so the run gets past the "not found" message and fails when the
    // models are loaded.
    QTest::newRow("models swapped") << good << m_embedding << m_segmentation
                                    << QStringLiteral("Could not initialize the speaker models");
    QTest::newRow("MP3 that does not convert")
        << brokenMp3 << m_segmentation << m_embedding
        << QStringLiteral("Could not convert broken.mp3 for speaker identification");
    QTest::newRow("converted, without samples") << empty << m_segmentation << m_embedding << QString();
    QTest::newRow("WAV that does not decode") << truncatedWav << m_segmentation << m_embedding << QString();
}

void TestDiarizationEngine::failures()
{
    QFETCH(QString, audio);
    QFETCH(QString, segmentation);
    QFETCH(QString, embedding);
    QFETCH(QString, error);
    DiarizationConfig c = config();
    c.segmentationModel = segmentation;
    c.embeddingModel = embedding;
    DiarizationEngine engine;
    // The outputs start with a turn and a count of 5, so the checks for an empty list and 0 prove
    // that a failed run resets what the caller passed in.
    QList<DiarizationTurn> turns{{1, 2, 0}};
    int speakers = 5;
    QString message;
    QVERIFY(!engine.run(audio, c, turns, speakers, message));
    if (error.isEmpty())
        QVERIFY(!message.isEmpty() && message != QLatin1String("Cancelled"));
    else
        QCOMPARE(message, error);
    QVERIFY(turns.isEmpty());
    QCOMPARE(speakers, 0);
    // Holds for every row, including those where the conversion succeeds and a later step fails.
    QVERIFY2(scratchFiles().isEmpty(), qPrintable(scratchFiles().join(u',')));
}

void TestDiarizationEngine::tooLongForMemory()
{
    // Ten minutes: 516,960 bytes at the coarsest step, over 0.4 × 1 MiB.
    const QString audio = voices(QStringLiteral("ten-minutes.wav"), {{600, kLowVoice}});
    // The override is static and so applies to every engine in the process. The limit it gives is
    // 0.4 × 1,048,576 = 419,430 bytes, less than the 516,960 needed.
    DiarizationEngine::overrideAvailableMemory(1048576);
    DiarizationEngine engine;
    QSignalSpy progress(&engine, &DiarizationEngine::progressUpdated);
    QList<DiarizationTurn> turns;
    int speakers = 0;
    QString error;
    const bool ok = engine.run(audio, config(), turns, speakers, error);
    // Lifted before the first check, because a failing QVERIFY returns at once and would leave
    // later tests with 1 MiB.
    DiarizationEngine::overrideAvailableMemory(-1);
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("This recording is too long to identify speakers with the memory available."));
    QCOMPARE(progress.size(), 1); // the 0 after decoding, nothing processed
    // The need is logged in whole megabytes, so about half a megabyte reads as 0 MB.
    QVERIFY(logText().contains("600 s of audio: the comparison of voice samples would need 0 MB"));
}

// Both rows find one speaker at first and are then run for two. What differs is whether the second
// voice speaks long enough to count.
void TestDiarizationEngine::forcedSecondSpeaker_data()
{
    QTest::addColumn<double>("secondSeconds");
    QTest::addColumn<int>("speakers");
    QTest::addColumn<bool>("forced");
    QTest::newRow("25 s of a second voice: kept") << 25.0 << 2 << true;
    QTest::newRow("5 s of a second voice: discarded") << 5.0 << 1 << false;
}

void TestDiarizationEngine::forcedSecondSpeaker()
{
    QFETCH(double, secondSeconds);
    QFETCH(int, speakers);
    QFETCH(bool, forced);
    // The length is part of the file name, so the two rows do not write to the same file.
    const QString audio = voices(QStringLiteral("forced-%1.wav").arg(secondSeconds),
                                 {{60, kLowVoice}, {3, 0}, {secondSeconds, kHighVoice}});
    DiarizationConfig c = config();
    c.threshold = 2.5f; // everything merges: the first run finds one speaker
    c.forceTwoWhenOne = true;

    DiarizationWorker worker;
    QSignalSpy done(&worker, &DiarizationWorker::done);
    QSignalSpy failed(&worker, &DiarizationWorker::failed);
    // Called directly instead of over a thread, so the signals have been recorded when it returns.
    // The 7 is an arbitrary recording id that must come back as the first argument.
    worker.run(7, audio, c);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done[0][0].toInt(), 7);
    const auto turns = done[0][1].value<QList<DiarizationTurn>>();
    QCOMPARE(done[0][2].toInt(), speakers);
    QCOMPARE(done[0][3].toBool(), forced);
    // With two speakers the last turn belongs to speaker 1. When the second voice is discarded,
    // the turn belongs to speaker 0.
    QCOMPARE(turns.last().speaker, speakers - 1);
    // The second voice starts at 60 + 3 = 63 s, so the last turn ends near 88 s or 68 s. Its
    // speech stays covered even when it is not kept as a speaker.
    QVERIFY(qAbs(turns.last().end - (63.0 + secondSeconds)) < 0.3);
}

void TestDiarizationEngine::cancel()
{
    const QString audio = voices(QStringLiteral("cancel.wav"), {{30, kLowVoice}, {3, 0}, {30, kHighVoice}});
    DiarizationEngine engine;
    QList<DiarizationTurn> turns;
    int speakers = 0;
    QString error;

    // Set before the run: it stops after decoding and stays set.
    engine.cancelRequested.store(true);
    QVERIFY(!engine.run(audio, config(), turns, speakers, error));
    QCOMPARE(error, QStringLiteral("Cancelled"));
    QVERIFY(engine.cancelRequested.load());

    // Set while the models work: the callback stops them.
    engine.cancelRequested.store(false);
    int last = -1;
    // The engine and this object share a thread, so the lambda runs inside engine.run() and the
    // flag is set while the models are still busy.
    connect(&engine, &DiarizationEngine::progressUpdated, this, [&](int percent) {
        last = percent;
        if (percent >= 10)
            engine.cancelRequested.store(true);
    });
    QVERIFY(!engine.run(audio, config(), turns, speakers, error));
    QCOMPARE(error, QStringLiteral("Cancelled"));
    // At least 10 shows that the cancel came from the lambda, and less than 100 that the run
    // stopped early.
    QVERIFY(last >= 10 && last < 100);
    QVERIFY(turns.isEmpty());

    // A worker shutting down runs nothing.
    DiarizationWorker worker;
    worker.stopping.store(true);
    QSignalSpy failed(&worker, &DiarizationWorker::failed);
    QSignalSpy progress(&worker, &DiarizationWorker::progress);
    worker.run(3, audio, config());
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][1].toString(), QStringLiteral("Cancelled"));
    QCOMPARE(progress.size(), 0);
}

void TestDiarizationEngine::progress()
{
    const QString audio = voices(QStringLiteral("progress.wav"), {{10, kLowVoice}, {3, 0}, {10, kHighVoice}});
    DiarizationWorker worker;
    QSignalSpy progress(&worker, &DiarizationWorker::progress);
    QSignalSpy done(&worker, &DiarizationWorker::done);
    worker.run(11, audio, config());
    QCOMPARE(done.size(), 1);
    QVERIFY(progress.size() > 5);
    // Starts below 0 so that a first report of 0 % passes.
    int previous = -1;
    for (const QList<QVariant> &call : progress) {
        QCOMPARE(call[0].toInt(), 11);
        QVERIFY(call[1].toInt() >= previous); // never backwards
        previous = call[1].toInt();
    }
    QCOMPARE(progress.first()[1].toInt(), 0);
    QCOMPARE(progress.last()[1].toInt(), 100);

    // The callback's own rules: nothing without an engine, 0 % without a total.
    QCOMPARE(DiarizationEngine::onProgress(1, 2, nullptr), 0);
    DiarizationEngine engine;
    QSignalSpy percents(&engine, &DiarizationEngine::progressUpdated);
    // The four calls give 0, 0, 75 and 140 %. The repeated 0 is not emitted again and 140 is
    // capped, which leaves the three signals 0, 75 and 100.
    DiarizationEngine::onProgress(5, 0, &engine);
    DiarizationEngine::onProgress(0, 0, &engine);
    DiarizationEngine::onProgress(3, 4, &engine);
    DiarizationEngine::onProgress(7, 5, &engine);
    QCOMPARE(percents.size(), 3);
    QCOMPARE(percents[0][0].toInt(), 0);
    QCOMPARE(percents[1][0].toInt(), 75);
    QCOMPARE(percents[2][0].toInt(), 100);
    // Threads: all of them up to a point, never more than 4.
    const QList<QPair<int, int>> threads{{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {6, 4}, {7, 4}, {64, 4}};
    for (const auto &[ideal, expected] : threads)
        QCOMPARE(DiarizationEngine::automaticThreads(ideal), expected);
}

// Runs the tests with a core application and no display. The generated moc file is included after
// it because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestDiarizationEngine)
#include "tst_diarizationengine.moc"
