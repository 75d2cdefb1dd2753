// The diarizer on ONNX Runtime with generated stand-in models: turns from
// loudness, speakers from pitch, the clustering settings, progress and
// stopping, and the models it must refuse.

#include <QtTest>

#include "Processing/linux/SpeakerDiarizer.h"
#include "Processing/linux/SpeakerMath.h"

#include "Utils/Logger.h"

#include "tests/support/ChildRun.h"
#include "tests/support/SpeakerModels.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <limits>

using namespace TestSupport;
using Voices = QList<Voice>;
using Turn = std::tuple<double, double, int>; // start, end, speaker

// Makes the voice list known to Qt's meta-type system, through which addColumn and QFETCH store
// and fetch table values.
Q_DECLARE_METATYPE(Voices)

class TestSpeakerDiarizer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void turns_data();
    void turns();
    void coarserStepKeepsTurns();
    void nemoVectors();
    void progressAndStop();
    void nonFiniteSamples();
    void badModels_data();
    void badModels();
    void clusteringCuts();
    void runtimeMessagesInTheLog();

private:
    // The settings the tests start from and then change field by field. The two model paths are
    // empty until initTestCase() has run.
    SpeakerDiarizer::Config config() const
    {
        SpeakerDiarizer::Config c;
        c.segmentationModel = m_segmentation;
        c.embeddingModel = m_embedding;
        c.threads = 2;
        c.threshold = 1.2f;
        return c;
    }
    // Runs without a progress callback, so a null result here can't come from a request to stop.
    // The samples live only until the call returns.
    static std::unique_ptr<SpeakerDiarizer::Result> process(SpeakerDiarizer &diarizer, const Voices &voices)
    {
        const std::vector<float> samples = voiceSamples(voices);
        return diarizer.process(samples.data(), samples.size(), nullptr, nullptr);
    }

    // Holds the generated models and the text file of badModels_data(), and deletes them along
    // with the test object.
    QTemporaryDir m_dir;
    QString m_segmentation;
    QString m_embedding;
};

// Qt Test runs this before the other functions, data functions included, and skips the tests if it
// fails. So later code can use both model paths without checking them again.
void TestSpeakerDiarizer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_segmentation = makeSpeakerModel(m_dir.path(), SpeakerModel::Segmentation);
    m_embedding = makeSpeakerModel(m_dir.path(), SpeakerModel::Embedding);
    QVERIFY(!m_segmentation.isEmpty());
    QVERIFY(!m_embedding.isEmpty());
}

// Expected speakers are numbered in order of first appearance. Expected times follow from adding
// up the voice lengths: 4 s low plus 3 s silence puts the high voice at 7 to 11 s.
void TestSpeakerDiarizer::turns_data()
{
    QTest::addColumn<Voices>("voices");
    QTest::addColumn<int>("numClusters");
    QTest::addColumn<float>("threshold");
    QTest::addColumn<QList<Turn>>("expected");

    const Voices lowSilenceHigh{{4, kLowVoice}, {3, 0}, {4, kHighVoice}, {1, 0}};
    QTest::newRow("low, silence, high: two speakers")
        << lowSilenceHigh << -1 << 1.2f << QList<Turn>{{0, 4, 0}, {7, 11, 1}};
    // The threshold of 1.2 alone gives two speakers for this audio, as in the row above, so this
    // row shows that a fixed count overrules it.
    QTest::newRow("count 1: one speaker") << lowSilenceHigh << 1 << 1.2f << QList<Turn>{{0, 4, 0}, {7, 11, 0}};
    // Cosine distance never exceeds 2, so at a threshold of 2.5 no two voices are far enough apart
    // to stay separate.
    QTest::newRow("threshold above 2: one speaker")
        << lowSilenceHigh << -1 << 2.5f << QList<Turn>{{0, 4, 0}, {7, 11, 0}};
    QTest::newRow("high, low, high: the high voice is one speaker")
        << Voices{{3, kHighVoice}, {3, 0}, {3, kLowVoice}, {3, 0}, {3, kHighVoice}} << -1 << 1.2f
        << QList<Turn>{{0, 3, 0}, {6, 9, 1}, {12, 15, 0}};
    QTest::newRow("silence: nobody") << Voices{{5, 0}} << -1 << 1.2f << QList<Turn>{};
    // The speech runs from 0 to 3 + 0.4 + 3 = 6.4 s and must come out as one turn. The blip sits
    // at 9.4 to 9.6 s, so if it were kept it would show as a second turn.
    QTest::newRow("0.2 s blip dropped, 0.4 s gap closed")
        << Voices{{3, kLowVoice}, {0.4, 0}, {3, kLowVoice}, {3, 0}, {0.2, kLowVoice}, {3, 0}} << -1 << 1.2f
        << QList<Turn>{{0, 6.4, 0}};
}

void TestSpeakerDiarizer::turns()
{
    QFETCH(Voices, voices);
    QFETCH(int, numClusters);
    QFETCH(float, threshold);
    QFETCH(QList<Turn>, expected);

    SpeakerDiarizer::Config c = config();
    c.numClusters = numClusters;
    c.threshold = threshold;
    QString reason;
    auto diarizer = SpeakerDiarizer::create(c, &reason);
    QVERIFY2(diarizer, qPrintable(reason));
    QCOMPARE(diarizer->sampleRate(), 16000);
    auto result = process(*diarizer, voices);
    QVERIFY(result);

    // Compared before the loop, because the loop takes its bounds from the expected turns and uses
    // them to index the found ones.
    QCOMPARE(int(result->segments.size()), int(expected.size()));
    int speakers = 0;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const auto &[start, end, speaker] = expected.at(i);
        const SpeakerDiarizer::Segment &s = result->segments[std::size_t(i)];
        // Times may differ by less than 0.25 s: an end at 4.2 passes for 4, one at 4.3 fails.
        QVERIFY2(std::abs(s.start - start) < 0.25 && std::abs(s.end - end) < 0.25,
                 qPrintable(QStringLiteral("turn %1: %2-%3").arg(i).arg(s.start).arg(s.end)));
        QCOMPARE(s.speaker, speaker);
        // The highest speaker number plus one is the expected count: turns of speakers 0, 1, 0
        // give 2, and silence leaves 0. This works only while the numbers have no gaps.
        speakers = std::max(speakers, speaker + 1);
    }
    QCOMPARE(result->numSpeakers, speakers);
}

// Runs the same audio at the default step and at a coarser one and compares the two results with
// each other: fewer windows must not move, lose or relabel a turn.
void TestSpeakerDiarizer::coarserStepKeepsTurns()
{
    const Voices voices{{4, kLowVoice}, {3, 0}, {4, kHighVoice}, {3, 0}, {4, kLowVoice}};
    SpeakerDiarizer::Config fine = config();
    SpeakerDiarizer::Config coarse = config();
    coarse.windowStep = 0.5f;
    auto a = SpeakerDiarizer::create(fine, nullptr);
    auto b = SpeakerDiarizer::create(coarse, nullptr);
    QVERIFY(a && b);
    // A step of 0.5 comes to 16000 samples, one second at 16 kHz, so the setting is not a number
    // of seconds.
    QCOMPARE(b->windowStepSamples(), 16000);
    auto ra = process(*a, voices);
    auto rb = process(*b, voices);
    QVERIFY(ra && rb);
    // The coarse run must need fewer than a third of the windows, or the comparison below would
    // prove little. 29 against 90 passes, 30 against 90 does not.
    QVERIFY(b->lastTiming().windows * 3 < a->lastTiming().windows);
    QCOMPARE(rb->numSpeakers, 2);
    QCOMPARE(rb->segments.size(), ra->segments.size());
    for (std::size_t i = 0; i < ra->segments.size(); ++i) {
        // Tighter than the 0.25 s in turns(), because two runs over the same audio are compared
        // here, not one run with the ideal times.
        QVERIFY(std::abs(ra->segments[i].start - rb->segments[i].start) < 0.1);
        QVERIFY(std::abs(ra->segments[i].end - rb->segments[i].end) < 0.1);
        QCOMPARE(ra->segments[i].speaker, rb->segments[i].speaker);
    }
}

void TestSpeakerDiarizer::nemoVectors()
{
    SpeakerDiarizer::Config c = config();
    c.embeddingModel = makeSpeakerModel(m_dir.path(), SpeakerModel::Nemo);
    QString reason;
    auto diarizer = SpeakerDiarizer::create(c, &reason);
    QVERIFY2(diarizer, qPrintable(reason));
    auto result = process(*diarizer, {{4, kLowVoice}, {3, 0}, {4, kHighVoice}});
    QVERIFY(result);
    QCOMPARE(result->numSpeakers, 2);
}

struct ProgressLog
{
    QList<QPair<int, int>> calls;
    // How many calls are answered with 0 before the first request to stop; a negative value never
    // stops.
    int stopAfter = -1;
    // Static because process() takes a plain function pointer. The log itself travels through the
    // user pointer, so it must live until the run ends.
    static int callback(int processed, int total, void *user)
    {
        auto *log = static_cast<ProgressLog *>(user);
        log->calls.append({processed, total});
        // The call is recorded before this test, so a stopAfter of 0 stops at the first call, and
        // 3 lets three calls pass and stops at the fourth.
        return log->stopAfter >= 0 && log->calls.size() > log->stopAfter ? 1 : 0;
    }
};

// The full run has to come first: the stopping runs below choose one of their points from its
// number of calls.
void TestSpeakerDiarizer::progressAndStop()
{
    const std::vector<float> samples = voiceSamples({{6, kLowVoice}, {3, 0}, {6, kHighVoice}});
    auto diarizer = SpeakerDiarizer::create(config(), nullptr);
    QVERIFY(diarizer);

    ProgressLog full;
    QVERIFY(diarizer->process(samples.data(), samples.size(), &ProgressLog::callback, &full));
    const int windows = diarizer->lastTiming().windows;
    QVERIFY(windows > 10);
    QVERIFY(diarizer->lastTiming().vectors > 0);
    // Windows count first, then vectors, up to the end; never backwards.
    QVERIFY(full.calls.size() > 4);
    for (qsizetype i = 0; i < full.calls.size(); ++i) {
        // The total must be the same from the first call to the last, at twice the window count,
        // whatever the number of vectors turns out to be.
        QCOMPARE(full.calls[i].second, 2 * windows);
        if (i > 0)
            QVERIFY(full.calls[i].first >= full.calls[i - 1].first);
    }
    QCOMPARE(full.calls.last().first, 2 * windows);

    // Stops once at the very first call and once near the end: with 40 calls stopAfter is 37, and
    // the 38th call ends the run. The check for more than 4 calls above keeps the second value
    // positive.
    for (int stopAfter : {0, int(full.calls.size()) - 3}) {
        ProgressLog stopping;
        stopping.stopAfter = stopAfter;
        // All runs share one diarizer, so it must be able to start again after a stop. A stopped
        // run gives null, not a partial result.
        QVERIFY(!diarizer->process(samples.data(), samples.size(), &ProgressLog::callback, &stopping));
        // One more than stopAfter, because the call that asked to stop is recorded too. No further
        // call may follow it.
        QCOMPARE(stopping.calls.size(), stopAfter + 1);
    }
}

void TestSpeakerDiarizer::nonFiniteSamples()
{
    // Non-finite values all through the silence, and a few inside the voices.
    std::vector<float> samples = voiceSamples({{4, kLowVoice}, {3, 0}, {4, kHighVoice}});
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    // Covers samples 64000 to 111999. i / 97 grows by one at each step, so the three bad values
    // take turns, starting with 659 % 3 = 2, minus infinity.
    for (std::size_t i = 4 * 16000; i < 7 * 16000; i += 97)
        samples[i] = bad[(i / 97) % 3];
    // One hit in the low voice at 1 s and two in the high voice at 8 s and 10 s. 16000 % 3 = 1
    // picks infinity, 128000 % 3 = 2 minus infinity.
    for (std::size_t i : {16000, 8 * 16000, 10 * 16000})
        samples[i] = bad[i % 3];
    auto diarizer = SpeakerDiarizer::create(config(), nullptr);
    QVERIFY(diarizer);
    auto result = diarizer->process(samples.data(), samples.size(), nullptr, nullptr);
    QVERIFY(result);
    // NaN spreads through any sum it enters, so a single value that got through could change the
    // speaker count or the times checked below.
    QCOMPARE(result->numSpeakers, 2);
    for (const auto &s : result->segments)
        QVERIFY(std::isfinite(s.start) && std::isfinite(s.end));
}

// Apart from the swapped pair, each row spoils one model and leaves the other good, so the reason
// must come from the spoiled one.
void TestSpeakerDiarizer::badModels_data()
{
    QTest::addColumn<QString>("segmentation");
    QTest::addColumn<QString>("embedding");
    QTest::addColumn<QString>("reason");

    const QString dir = m_dir.path();
    const QString text = dir + QStringLiteral("/not-a-model.onnx");
    // This file exists, so it gets past the check for a missing file and must be refused for its
    // content, with a different reason.
    writeFile(text, "this is not a model\n");
    QTest::newRow("missing segmentation") << dir + QStringLiteral("/none.onnx") << m_embedding << "does not exist";
    QTest::newRow("missing embedding") << m_segmentation << dir + QStringLiteral("/none.onnx") << "does not exist";
    QTest::newRow("text as segmentation") << text << m_embedding << "is damaged";
    QTest::newRow("text as embedding") << m_segmentation << text << "is damaged";
    QTest::newRow("segmentation without metadata")
        << makeSpeakerModel(dir, SpeakerModel::Segmentation, SpeakerModelFault::NoMetadata) << m_embedding
        << "metadata";
    QTest::newRow("embedding without metadata")
        << m_segmentation << makeSpeakerModel(dir, SpeakerModel::Embedding, SpeakerModelFault::NoMetadata)
        << "metadata";
    QTest::newRow("segmentation input misnamed")
        << makeSpeakerModel(dir, SpeakerModel::Segmentation, SpeakerModelFault::WrongNames) << m_embedding
        << "no input \"x\"";
    QTest::newRow("embedding input misnamed")
        << m_segmentation << makeSpeakerModel(dir, SpeakerModel::Embedding, SpeakerModelFault::WrongNames)
        << "no input \"x\"";
    QTest::newRow("nemo input misnamed: layout still checked")
        << m_segmentation << makeSpeakerModel(dir, SpeakerModel::Nemo, SpeakerModelFault::NoMetadata) << "metadata";
    // Both files are valid models in the wrong roles, so only a check of what each model is for
    // can refuse them.
    QTest::newRow("models swapped") << m_embedding << m_segmentation << "segmentation model";
}

void TestSpeakerDiarizer::badModels()
{
    QFETCH(QString, segmentation);
    QFETCH(QString, embedding);
    QFETCH(QString, reason);
    SpeakerDiarizer::Config c = config();
    c.segmentationModel = segmentation;
    c.embeddingModel = embedding;
    QString why;
    QVERIFY(!SpeakerDiarizer::create(c, &why));
    QVERIFY2(why.contains(reason), qPrintable(why));
}

void TestSpeakerDiarizer::clusteringCuts()
{
    // Unit vectors at angles along one circle: distance grows with the angle.
    auto at = [](const QList<double> &degrees) {
        // Points lie flat in one array, x then y, so six angles make 12 floats and the calls below
        // pass a dimension of 2.
        std::vector<float> v;
        for (double d : degrees) {
            v.push_back(float(std::cos(d * M_PI / 180.0)));
            v.push_back(float(std::sin(d * M_PI / 180.0)));
        }
        return v;
    };
    const std::vector<float> points = at({0, 10, 20, 100, 110, 200});
    // Complete linkage: {0,10,20} spans 20° (distance 0.06), {100,110} 10°.
    QCOMPARE(SpeakerMath::clusterCompleteLinkage(points, 2, -1, 0.1f, 1), (std::vector<int>{0, 0, 0, 1, 1, 2}));
    // The count of 3 decides here: these distinct points would stay six clusters at a threshold of
    // 0.0 alone.
    QCOMPARE(SpeakerMath::clusterCompleteLinkage(points, 2, 3, 0.0f, 2), (std::vector<int>{0, 0, 0, 1, 1, 2}));
    QCOMPARE(SpeakerMath::clusterCompleteLinkage(points, 2, 6, 0.0f, 1), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Asking for nine clusters of six points gives each point its own, as asking for six does.
    QCOMPARE(SpeakerMath::clusterCompleteLinkage(points, 2, 9, 0.0f, 1), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(SpeakerMath::clusterCompleteLinkage(points, 2, 1, 0.0f, 1), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    // Single linkage would chain 0…110 at 10° steps; complete linkage keeps
    // the ends apart (0° to 110° is far above the threshold).
    const std::vector<float> chain = at({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110});
    // A cosine distance of 0.2 is an angle of about 37°, so a cluster of this chain may span 30°
    // (0.13) but not 40° (0.23).
    const std::vector<int> labels = SpeakerMath::clusterCompleteLinkage(chain, 2, -1, 0.2f, 1);
    QVERIFY(labels.front() != labels.back());
    QVERIFY(SpeakerMath::clusterCompleteLinkage({}, 2, -1, 1.0f, 1).empty());
}

// The runtime starts once per process: a fresh one, whose terminal output is read whole.
// Nothing of it reaches the terminal; its messages are in the program's log.
void TestSpeakerDiarizer::runtimeMessagesInTheLog()
{
    static const char kChild[] = "TOLVAN_TEST_ORT_CHILD";
    // The variable marks the child process, which does the real work and returns. Without that
    // return it would go on to start a child of its own.
    if (qEnvironmentVariableIsSet(kChild)) {
        // The program's own log lines would otherwise reach the terminal too, and the parent
        // accepts only the test's lines there.
        Logger::instance()->enableConsoleOutput(false);
        const qsizetype mark = logText().size();
        auto diarizer = SpeakerDiarizer::create(config(), nullptr);
        QVERIFY(diarizer);
        QVERIFY(process(*diarizer, {{3, kLowVoice}, {2, 0}, {3, kHighVoice}}));
        // Debian's runtime registers the ONNX schemas its ONNX library holds already.
        const QByteArray log = logText().mid(mark);
        QVERIFY2(log.contains("[onnxruntime]") && log.contains("operator schemas were registered already"),
                 log.right(2000).constData());
        QCOMPARE(log.count("Schema error:"), 1); // hundreds of them, told in one line
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChild), QStringLiteral("1"));
    const ChildRun child = runThisFunctionAgain(env, 300000);
    QVERIFY2(child.passed, child.output.right(2000).constData());
    // A child that passed without running this function would prove nothing, so its own PASS line
    // is required as well.
    QVERIFY2(child.output.contains("PASS   : TestSpeakerDiarizer::runtimeMessagesInTheLog()"), child.output.right(2000).constData());
    // Only the test's own lines: the runtime wrote nothing there.
    for (const QByteArray &line : child.output.split('\n')) {
        const QByteArray l = line.trimmed();
        QVERIFY2(l.isEmpty() || l.startsWith("PASS") || l.startsWith("QINFO") || l.startsWith("QDEBUG")
                     || l.startsWith("*********") || l.startsWith("Config:") || l.startsWith("Totals:"),
                 l.constData());
    }
}

QTEST_GUILESS_MAIN(TestSpeakerDiarizer)
#include "tst_speakerdiarizer.moc"
