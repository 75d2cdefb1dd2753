/*
 * Checks the signal helpers for echo analysis, resampling and loudness side files against inputs
 * whose answer is known in advance. The analysis tests draw a random loudness envelope, derive a
 * microphone envelope from it with a chosen lag and coupling, and expect EchoCanceller::analyze to
 * find both again. The resampler tests count samples and compare chunked with one-shot output,
 * while the envelope tests build side files byte by byte and load them back. The tests share no
 * state, and random input comes from fixed seeds.
 */
#include "Audio/EchoCanceller.h"
#include "Audio/LoudnessEnvelope.h"
#include "Audio/StreamingResampler.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <random>

namespace {

// The default floor of 0.01 keeps these windows well above the quiet levels used further down
// (0.001 and 0.0049), so they stand for sound and not for silence.
std::vector<float> randomEnvelope(size_t n, unsigned seed, float lo = 0.01f, float hi = 0.2f)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> dist(lo, hi);
    std::vector<float> v(n);
    for (float &x : v)
        x = dist(rng);
    return v;
}

// mic[w] = coupling * system[w - lag] (0 outside).
std::vector<float> delayed(const std::vector<float> &system, int lag, float coupling)
{
    std::vector<float> mic(system.size(), 0.0f);
    // The index is signed on purpose: w - lag goes below zero at the start, and an unsigned index
    // would wrap round to a huge value instead.
    for (long w = 0; w < long(system.size()); ++w) {
        const long src = w - lag;
        if (src >= 0 && src < long(system.size()))
            mic[size_t(w)] = coupling * system[size_t(src)];
    }
    return mic;
}

// Layout: 8 bytes of magic, four little-endian 32-bit fields, then the floats from byte 24 on.
// count goes into the header while values sets how many floats follow, so a test can promise more
// than it stores.
QByteArray sidecarBytes(quint32 windowMs, quint32 channels, quint32 count, quint32 layout, int values)
{
    QByteArray b(24 + values * 4, '\0');
    auto *p = reinterpret_cast<uchar *>(b.data());
    std::memcpy(p, "TLVNSPK1", 8);
    qToLittleEndian<quint32>(windowMs, p + 8);
    qToLittleEndian<quint32>(channels, p + 12);
    qToLittleEndian<quint32>(count, p + 16);
    qToLittleEndian<quint32>(layout, p + 20);
    // Value i is i / 1000, so a loaded value tells which index it was read from.
    for (int i = 0; i < values; ++i)
        qToLittleEndian<float>(float(i) / 1000.0f, p + 24 + 4 * i);
    return b;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data fills the table of rows for
// the slot of the same name without the ending.
class TestAudioDsp : public QObject
{
    Q_OBJECT

private slots:
    void analyzeFindsLagAndCoupling_data();
    void analyzeFindsLagAndCoupling();
    void analyzeSegmentActivityThreshold_data();
    void analyzeSegmentActivityThreshold();
    void analyzeSilentSystemIsInvalid();
    void analyzeTakesUpperMedianOfSegments();
    void referenceOffset_data();
    void referenceOffset();

    void resamplerSizesAndTail();
    void resamplerChunksMatchOneShot();
    void resamplerPassThrough_data();
    void resamplerPassThrough();
    void downmix();

    void envelopeRoundTripAndTruncation();
    void envelopeRejectsBadHeaders_data();
    void envelopeRejectsBadHeaders();
};

void TestAudioDsp::analyzeFindsLagAndCoupling_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<float>("coupling");
    QTest::addColumn<int>("micLength");
    QTest::newRow("mic hears it 3 windows later") << 3 << 1.0f << 3000;
    // A negative lag means the microphone leads: mic[w] is taken from system[w + 6], and the last
    // 6 windows stay 0.
    QTest::newRow("system channel 6 windows late") << -6 << 0.4f << 3000;
    QTest::newRow("shorter mic envelope") << 2 << 0.5f << 2500;
}

void TestAudioDsp::analyzeFindsLagAndCoupling()
{
    QFETCH(int, lag);
    QFETCH(float, coupling);
    QFETCH(int, micLength);
    // 3000 windows of 20 ms make 60 s, exactly one segment, which is why segments must be 1 in
    // each row, also for the microphone cut to 2500 windows.
    const std::vector<float> system = randomEnvelope(3000, 7);
    std::vector<float> mic = delayed(system, lag, coupling);
    mic.resize(size_t(micLength));
    const EchoAnalysis a = EchoCanceller::analyze(mic, system, 20);
    QVERIFY(a.valid);
    QCOMPARE(a.segments, 1);
    // The lag in windows comes back in milliseconds with its sign kept: 3 gives 60, -6 gives -120.
    QCOMPARE(a.delayMs, lag * 20);
    // Where the two overlap the microphone is an exact scaled copy, so at the right lag the
    // correlation is 1 up to rounding.
    QVERIFY(std::abs(a.correlation - 1.0) < 1e-6);
    QVERIFY(std::abs(a.coupling - coupling) < 1e-5);
}

void TestAudioDsp::analyzeSegmentActivityThreshold_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<bool>("valid");
    // A segment holds 3000 windows, so 300 is a tenth of it. Measured against the 1000 windows
    // recorded here, 299 would be nearly 30 %, and a share taken from the recording's own length
    // would let both rows pass.
    QTest::newRow("299 active windows") << 299 << false;
    QTest::newRow("300 active windows") << 300 << true;
}

void TestAudioDsp::analyzeSegmentActivityThreshold()
{
    QFETCH(int, active);
    QFETCH(bool, valid);
    // Activity is counted against the full 60 s segment even for a shorter recording.
    std::vector<float> system(1000, 0.001f);
    const std::vector<float> levels = randomEnvelope(size_t(active), 3);
    for (int i = 0; i < active; ++i)
        system[size_t(100 + i)] = levels[size_t(i)];
    const std::vector<float> mic = delayed(system, 1, 0.5f);
    QCOMPARE(EchoCanceller::analyze(mic, system, 20).valid, valid);
}

void TestAudioDsp::analyzeSilentSystemIsInvalid()
{
    // The system level is constant and just too low to count as activity. The loud microphone must
    // not make up for it, and the result must keep its zeros rather than a delay found in nothing.
    const std::vector<float> system(3000, 0.0049f);
    const std::vector<float> mic = randomEnvelope(3000, 1);
    const EchoAnalysis a = EchoCanceller::analyze(mic, system, 20);
    QVERIFY(!a.valid);
    QCOMPARE(a.delayMs, 0);
    QCOMPARE(a.coupling, 0.0);
    QCOMPARE(a.correlation, 0.0);
    QCOMPARE(a.segments, 0);
    // An empty microphone envelope and a window length of 0 must be turned down as well, not read
    // or divided by.
    QVERIFY(!EchoCanceller::analyze({}, system, 20).valid);
    QVERIFY(!EchoCanceller::analyze(mic, system, 0).valid);
}

void TestAudioDsp::analyzeTakesUpperMedianOfSegments()
{
    const std::vector<float> system = randomEnvelope(6000, 11);
    std::vector<float> first(system.begin(), system.begin() + 3000);
    std::vector<float> second(system.begin() + 3000, system.end());
    std::vector<float> mic = delayed(first, 2, 0.5f);
    // The second half is delayed by itself, so its first 4 windows are 0 and nothing of the first
    // segment leaks into it.
    const std::vector<float> tail = delayed(second, 4, 0.5f);
    mic.insert(mic.end(), tail.begin(), tail.end());
    const EchoAnalysis a = EchoCanceller::analyze(mic, system, 20);
    QCOMPARE(a.segments, 2);
    // The segments give 40 ms and 80 ms. With an even number the upper of the two middle values is
    // taken, so 80 and not the mean of 60.
    QCOMPARE(a.delayMs, 80);
}

void TestAudioDsp::referenceOffset_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("expected");
    // The offset is (lead - delay) in samples. With a lead of 40 ms, a delay of -200 gives 240 ms,
    // and 240 * 48 = 11520. A delay of 100 gives -60 ms, or -2880, and a delay equal to the lead
    // gives 0.
    QTest::newRow("system late") << -200 << 11520;
    QTest::newRow("mic late") << 100 << -2880;
    QTest::newRow("lead only") << 40 << 0;
}

void TestAudioDsp::referenceOffset()
{
    QFETCH(int, delay);
    QFETCH(int, expected);
    QCOMPARE(EchoCanceller::referenceOffsetSamples(delay, 48000, 40), expected);
}

void TestAudioDsp::resamplerSizesAndTail()
{
    StreamingResampler r(48000, 16000, StreamingResampler::Fast);
    QVERIFY(r.isValid());
    std::vector<float> in(16384);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = float(0.5 * std::sin(2 * M_PI * 440.0 * double(i) / 48000.0));
    size_t total = 0;
    const std::vector<float> &first = r.process(in.data(), in.size(), false);
    QVERIFY(first.capacity() >= 5526);
    // A third of 16384 is 5461.3, so 5462 is the most one chunk can yield. The first chunk may
    // come out shorter because the filter holds samples back until more input or the flush
    // arrives.
    QVERIFY(first.size() > 5300 && first.size() <= 5462);
    total += first.size();
    total += r.process(in.data(), in.size(), false).size();
    // No input with the last argument true flushes what the filter still holds. A second flush
    // below must find nothing left.
    const size_t tail = r.process(nullptr, 0, true).size();
    QVERIFY(tail > 0);
    total += tail;
    // Two chunks of 16,384 samples become a third of that, give or take a sample.
    QVERIFY2(std::abs(long(total) - long(2 * 16384 / 3)) <= 2, qPrintable(QString::number(total)));
    QCOMPARE(r.process(nullptr, 0, true).size(), size_t(0));
}

void TestAudioDsp::resamplerChunksMatchOneShot()
{
    std::vector<float> in(48000);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> dist(-0.5f, 0.5f);
    for (float &x : in)
        x = dist(rng);
    StreamingResampler whole(48000, 16000);
    const std::vector<float> expected = whole.process(in.data(), in.size(), true);
    StreamingResampler chunked(48000, 16000);
    std::vector<float> got;
    // 48 chunks of 1000 samples. Only the one that ends exactly at in.size() carries the end flag,
    // since a flush in the middle would break the stream in two.
    for (size_t at = 0; at < in.size(); at += 1000) {
        const size_t n = std::min<size_t>(1000, in.size() - at);
        const auto &out = chunked.process(in.data() + at, n, at + n == in.size());
        // Each chunk is copied out before the next process call, so the test does not rely on an
        // earlier result staying intact.
        got.insert(got.end(), out.begin(), out.end());
    }
    QCOMPARE(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        QVERIFY(std::abs(got[i] - expected[i]) < 1e-4f);
}

void TestAudioDsp::resamplerPassThrough_data()
{
    QTest::addColumn<int>("inRate");
    QTest::addColumn<int>("outRate");
    QTest::newRow("equal") << 16000 << 16000;
    // A rate of 0 gives no usable ratio, so the samples go through untouched, just as with equal
    // rates.
    QTest::newRow("zero") << 0 << 16000;
}

void TestAudioDsp::resamplerPassThrough()
{
    QFETCH(int, inRate);
    QFETCH(int, outRate);
    StreamingResampler r(inRate, outRate);
    QVERIFY(r.isPassThrough());
    const std::vector<float> in{0.1f, -0.2f, 0.3f};
    QCOMPARE(r.process(in.data(), in.size(), false), in);
    // Nothing is held back when passing through, so the flush is empty.
    QVERIFY(r.process(nullptr, 0, true).empty());
}

void TestAudioDsp::downmix()
{
    const float stereo[] = {0.5f, -0.5f, 1.0f, 0.0f};
    std::vector<float> out;
    StreamingResampler::downmixToMono(stereo, 2, 2, out);
    // Each frame becomes the mean of its channels: (0.5 - 0.5) / 2 = 0 and (1 + 0) / 2 = 0.5.
    QCOMPARE(out, (std::vector<float>{0.0f, 0.5f}));
    // Three frames of one channel are copied as they are. out still holds the two samples from
    // before, which must be replaced and not added to.
    StreamingResampler::downmixToMono(stereo, 3, 1, out);
    QCOMPARE(out, (std::vector<float>{0.5f, -0.5f, 1.0f}));
}

void TestAudioDsp::envelopeRoundTripAndTruncation()
{
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.spk"));
    const QString cut = dir.filePath(QStringLiteral("cut.spk"));
    QFile f(whole);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(sidecarBytes(20, 2, 1000, 2, 2000));
    f.close();
    QFile g(cut);
    QVERIFY(g.open(QIODevice::WriteOnly));
    // One float short of 1000 windows of two channels: the last window has only its first channel.
    g.write(sidecarBytes(20, 2, 1000, 2, 1999));
    g.close();

    LoudnessEnvelope env;
    QString error;
    QVERIFY2(env.load(whole, &error), qPrintable(error));
    QCOMPARE(env.windowMs, 20);
    QCOMPARE(env.channels, 2);
    QCOMPARE(env.layout, 2);
    QCOMPARE(env.windowCount(), 1000);
    // Window 1, channel 1 is value 1 * 2 + 1 = 3, stored as 0.003. A window or channel out of
    // range reads as 0.
    QCOMPARE(env.at(1, 1), 0.003f);
    QCOMPARE(env.at(-1, 0), 0.0f);
    QCOMPARE(env.at(0, 2), 0.0f);
    QCOMPARE(env.at(1000, 0), 0.0f);

    LoudnessEnvelope truncated;
    QVERIFY(truncated.load(cut, &error));
    // The half window is dropped, which leaves 999 * 2 = 1998 values, although the header still
    // says 1000.
    QCOMPARE(truncated.windowCount(), 999);
    QCOMPARE(truncated.values.size(), size_t(1998));
}

void TestAudioDsp::envelopeRejectsBadHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("window 0") << sidecarBytes(0, 1, 1, 0, 1);
    QTest::newRow("three channels") << sidecarBytes(20, 3, 1, 0, 3);
    // 20 of the 24 header bytes, so the last field is cut off.
    QTest::newRow("short header") << sidecarBytes(20, 1, 1, 0, 0).left(20);
    QByteArray wrongMagic = sidecarBytes(20, 1, 1, 0, 1);
    wrongMagic[7] = '2';
    QTest::newRow("wrong magic") << wrongMagic;
}

void TestAudioDsp::envelopeRejectsBadHeaders()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.spk"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    LoudnessEnvelope env;
    // Values set beforehand show whether a failed load leaves the object alone.
    env.channels = 1;
    env.values = {0.5f};
    QString error;
    QVERIFY(!env.load(path, &error));
    QCOMPARE(error, QStringLiteral("%1 is not a loudness sidecar").arg(path));
    QCOMPARE(env.values.size(), size_t(1)); // unchanged
    QVERIFY(!env.load(dir.filePath(QStringLiteral("missing.spk")), &error));
    QCOMPARE(error, QStringLiteral("Cannot open %1").arg(dir.filePath(QStringLiteral("missing.spk"))));
}

// Runs without a GUI application. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestAudioDsp)
#include "tst_audiodsp.moc"
