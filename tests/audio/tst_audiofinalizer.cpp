/*
 * Runs AudioFinalizer on made-up part files and checks the FLAC recording, the loudness side file
 * and the system track that come out. Most tests generate samples, store them with
 * PartFiles::write, call finalize and read the results back. The echo tests know from makeTake
 * which windows hold only the far side, and compare the microphone's level there before and after.
 * Others cover cancelling, spoiled headers, recovery and parts in use. The echo pass layout is set
 * for the whole process, so a test that changes it must put it back before it can return.
 */
#include "Audio/AudioFinalizer.h"
#include "Audio/LoudnessEnvelope.h"
#include "Utils/LibraryPaths.h"

#include "PartFiles.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sndfile.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <thread>

namespace {

constexpr int kRate = 48000;
// 960 frames, or 20 ms. makeTake describes a take in these windows so that its index w matches
// window w of the side file.
constexpr int kWindow = kRate / 50;

// Samples are interleaved. rate stays 0 and samples stay empty when the file could not be opened,
// so the comparisons in the tests fail by themselves.
struct Sound
{
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;
};

Sound readSound(const QString &path)
{
    Sound s;
    SF_INFO info{};
    SNDFILE *f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!f)
        return s;
    s.rate = info.samplerate;
    s.channels = info.channels;
    s.samples.resize(size_t(info.frames) * size_t(info.channels));
    // The frame count in the file is what it claims to hold. The second resize cuts the buffer to
    // the frames really decoded, so a short file shows up as a wrong size and not as trailing
    // zeros.
    s.samples.resize(size_t(sf_readf_float(f, s.samples.data(), info.frames)) * size_t(info.channels));
    sf_close(f);
    return s;
}

// Covers [from, to), with to cut to the end of v, so the default means all the rest. An empty
// range gives 0 instead of a division by zero.
double rms(const std::vector<float> &v, size_t from = 0, size_t to = size_t(-1))
{
    to = std::min(to, v.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(v[i]) * v[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// The clamp keeps the rounded value inside 16 bits: 1.0 gives 32767 and -1.0 gives -32767. For
// example, 0.05 * 32767 = 1638.35 is stored as 1638.
qint16 toPcm(double x)
{
    return qint16(std::lrint(std::clamp(x, -1.0, 1.0) * 32767.0));
}

// A two-source take: the far side talks in bursts of noise (the system sound),
// the local speaker in other bursts, and the microphone also hears the far side
// at 0.5 of its level. echoLagMs > 0: the microphone hears it that much later;
// systemLateMs > 0: the system channel carries it that much later than the mic.
struct Take
{
    // Microphone first, then the system channel, for each frame.
    std::vector<qint16> interleaved;
    std::vector<bool> farOnly; // per 20 ms window: the far side talks, the local speaker is silent
    // RMS of the microphone per 20 ms window, echo and noise included, taken before the rounding
    // to 16 bits. The echo tests use it as the level before cancelling.
    std::vector<float> micLevel;
};

// coherentEcho false: the microphone hears the far side's loudness but not its
// waveform (another noise with the same bursts), which no canceller can remove.
// From farQuietFrom to farQuietTo seconds the far side says nothing, and in the
// second after it talks throughout. roomNoise is the peak of a steady noise the
// microphone also hears. Before farBriefTo seconds the far side only puts in a
// word now and then: 100 ms every 400 ms, never half of the pass's chunks.
Take makeTake(double seconds, int echoLagMs, int systemLateMs, unsigned seed = 1, bool coherentEcho = true,
              double farQuietFrom = 0.0, double farQuietTo = 0.0, double roomNoise = 0.0, double farBriefTo = 0.0)
{
    const size_t briefTo = size_t(farBriefTo * kRate);
    const size_t quietFrom = size_t(farQuietFrom * kRate);
    const size_t quietTo = size_t(farQuietTo * kRate);
    // The second of forced talk is tied to farQuietTo alone. With 40 for both limits the pause is
    // empty, yet the far side still talks from 40 s to 41 s. With the default 0 neither range
    // holds a sample.
    const size_t talkTo = farQuietTo > 0.0 ? quietTo + kRate : 0;
    const size_t frames = size_t(seconds * kRate);
    // 9600 frames, exactly 10 windows, so speakers change only at a window's edge and half a block
    // is 5 whole windows. That keeps the farOnly flags clear-cut.
    const size_t block = kRate / 5; // 200 ms
    // Every draw advances this one generator. Adding, dropping or moving a draw changes the rest
    // of the take for a given seed, and with it the levels the tests measure.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    std::uniform_real_distribution<double> level(0.05, 0.3);
    std::uniform_int_distribution<int> who(0, 9);
    std::vector<double> far(frames), local(frames), heard(frames);
    double farAmp = 0, localAmp = 0;
    for (size_t t = 0; t < frames; ++t) {
        if (t % block == 0) {
            // One draw decides who talks in the block: 0 to 5 the far side, 6 nobody, 7 to 9 the
            // local speaker. The two never talk in the same block.
            const int w = who(rng);
            farAmp = w < 6 ? level(rng) : 0.0;   // far side 60 % of the time
            localAmp = w >= 7 ? 0.1 : 0.0;       // local speaker while the far side is quiet
            // The time limits are looked at only when a block starts, so they work in steps of 200
            // ms. Whole seconds fall on a step: 12 s is frame 576000, the start of block 60.
            if (t < briefTo) {
                // Every other block carries a word, at an amplitude from 0.1 to 0.3 depending on
                // the draw. wordOver below silences the block's second half, which leaves 100 ms
                // in every 400.
                farAmp = (t / block) % 2 == 0 ? 0.1 + 0.2 * double(w) / 9.0 : 0.0;
                localAmp = 0.0;
            } else if (t >= quietFrom && t < quietTo) {
                // Only the far side is silenced. The local speaker keeps the blocks already drawn,
                // so the microphone is not empty during the pause.
                farAmp = 0.0;
            } else if (t >= quietTo && t < talkTo && farAmp == 0.0) {
                // Fills the blocks in which the far side drew no turn, and silences the local
                // speaker there, so that the whole second after the pause is far side only.
                farAmp = 0.2;
                localAmp = 0.0;
            }
        }
        const bool wordOver = t < briefTo && t % block >= block / 2;
        far[t] = wordOver ? 0.0 : farAmp * noise(rng);
        local[t] = localAmp * noise(rng);
        // Without coherence a fresh noise sample is drawn at the same amplitude. The bursts and
        // their loudness match the system channel while the waveform does not.
        heard[t] = coherentEcho ? far[t] : (wordOver ? 0.0 : farAmp) * noise(rng);
    }
    const size_t echoLag = size_t(echoLagMs) * kRate / 1000;
    const size_t sysLate = size_t(systemLateMs) * kRate / 1000;
    Take take;
    take.interleaved.resize(frames * 2);
    std::vector<float> mic(frames);
    for (size_t t = 0; t < frames; ++t) {
        // 40 ms is 1920 frames, and before the first of them there is no echo. The loudest echo is
        // 0.5 * 0.3 = 0.15, which with the local speaker's 0.1 stays far from clipping.
        const double echo = t >= echoLag ? 0.5 * heard[t - echoLag] : 0.0;
        mic[t] = float(local[t] + echo + (roomNoise > 0.0 ? roomNoise * noise(rng) : 0.0));
        take.interleaved[2 * t] = toPcm(mic[t]);
        // The delay is applied to the stored channel only. far itself stays on the time line of
        // the take, which the flags below rely on.
        take.interleaved[2 * t + 1] = t >= sysLate ? toPcm(far[t - sysLate]) : 0;
    }
    // A last window that is not full is left out.
    const size_t windows = frames / kWindow;
    for (size_t w = 0; w < windows; ++w) {
        double f = 0, l = 0;
        for (size_t t = w * kWindow; t < (w + 1) * kWindow; ++t) {
            f += far[t] * far[t];
            l += local[t] * local[t];
        }
        // Judged by who talks, before the echo lag is applied. local goes into the microphone
        // without delay, so a flagged window holds none of the local speaker's voice.
        take.farOnly.push_back(f > 0 && l == 0);
        take.micLevel.push_back(float(rms(mic, w * kWindow, (w + 1) * kWindow)));
    }
    return take;
}

// A constant has an RMS equal to its own size, so the level expected after finishing can be worked
// out by hand.
std::vector<qint16> monoConstant(size_t frames, double value)
{
    return std::vector<qint16>(frames, toPcm(value));
}

// A voice-like tone on the microphone and another on the system sound.
std::vector<qint16> tones(size_t frames, int channels)
{
    std::vector<qint16> out;
    out.reserve(frames * size_t(channels));
    for (size_t t = 0; t < frames; ++t) {
        out.push_back(toPcm(0.3 * std::sin(2.0 * M_PI * 440.0 * double(t) / kRate)));
        if (channels == 2)
            out.push_back(toPcm(0.2 * std::sin(2.0 * M_PI * 300.0 * double(t) / kRate + 1.0)));
    }
    return out;
}

// Overwrites the header of a part file with the given bytes (the samples stay).
bool overwriteHeader(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // ReadWrite opens the file without emptying it. WriteOnly alone would truncate it and take the
    // samples along with the header.
    return f.open(QIODevice::ReadWrite) && f.write(bytes) == bytes.size();
}

} // namespace

// Tests that scan a folder for parts use a temporary folder of their own, because m_records can
// still hold parts that other tests kept. Tests that work in m_records give their files names of
// their own.
class TestAudioFinalizer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoSourcesWithEcho_data();
    void twoSourcesWithEcho();
    void segmentedEchoPass();
    void echoAtSegmentEdges_data();
    void echoAtSegmentEdges();
    void monoMicrophone();
    void silentTake();
    void oddTrailingByte();
    void cancelledFinishLeavesNothing_data();
    void cancelledFinishLeavesNothing();
    void badPartFiles();
    void craftedHeaders_data();
    void craftedHeaders();
    void damagedHeaders_data();
    void damagedHeaders();
    void livePartIsLeftAlone();
    void finishWaitsOutALook();
    void orphanedParts();
    void sidePaths();

private:
    std::unique_ptr<TestSupport::TempHome> m_home;
    QTemporaryDir m_dir;
    QString m_records;
    QString m_sidecars;
};

void TestAudioFinalizer::initTestCase()
{
    m_home = std::make_unique<TestSupport::TempHome>();
    m_records = m_dir.filePath(QStringLiteral("Records"));
    // Only the Records folder is created here. The side file folder does not exist yet, so the
    // first finish that writes a side file has to create it.
    m_sidecars = m_dir.filePath(QStringLiteral("sidecars"));
    QVERIFY(QDir().mkpath(m_records));
}

void TestAudioFinalizer::twoSourcesWithEcho_data()
{
    QTest::addColumn<int>("echoLagMs");
    QTest::addColumn<int>("systemLateMs");
    QTest::addColumn<int>("shiftMs");
    QTest::addColumn<bool>("coherent");
    // The shift concerns the system channel only. An echo that reaches the microphone late is
    // ordinary and leaves the shift at 0, while a system channel 120 ms behind the microphone must
    // be reported as 120.
    QTest::newRow("echo 40 ms late in the mic") << 40 << 0 << 0 << true;
    QTest::newRow("system capture 120 ms late") << 0 << 120 << 120 << true;
    QTest::newRow("echo that cannot be cancelled") << 40 << 0 << 0 << false;
}

void TestAudioFinalizer::twoSourcesWithEcho()
{
    QFETCH(int, echoLagMs);
    QFETCH(int, systemLateMs);
    QFETCH(int, shiftMs);
    QFETCH(bool, coherent);
    const double seconds = 20.0;
    const Take take = makeTake(seconds, echoLagMs, systemLateMs, 1, coherent);
    // The row's values are part of the name, so that no row finds the files of another.
    const QString stem = QStringLiteral("echo_%1_%2_%3_record").arg(echoLagMs).arg(systemLateMs).arg(coherent);
    const QString part = m_records + QLatin1Char('/') + stem + QStringLiteral(".part");
    const QString output = m_records + QLatin1Char('/') + stem + QStringLiteral(".flac");
    const QString sidecar = m_sidecars + QLatin1Char('/') + stem + QStringLiteral(".spk");
    QVERIFY(PartFiles::write(part, kRate, 2, take.interleaved));

    AudioFinalizer::Result result;
    QString error;
    QList<int> percents;
    // The callback returns true to let the work go on; false would cancel it. The percentages
    // gathered here must never go back and must end at 100.
    QVERIFY2(AudioFinalizer::finalize(part, output, sidecar, &result, &error,
                                      [&](int p) { percents << p; return true; }),
             qPrintable(error));
    const qint64 frames = qint64(seconds * kRate);
    QCOMPARE(result.outputPath, output);
    QCOMPARE(result.frames, frames);
    QCOMPARE(result.sampleRate, kRate);
    QCOMPARE(result.durationSeconds, 20);
    QCOMPARE(result.startedAtMs, qint64(1700000000000));
    QCOMPARE(result.systemShiftMs, shiftMs);
    // Kept only when it takes at least 2 dB off the far side's level in the mic.
    QCOMPARE(result.echoCancelled, coherent);
    // Without the keep argument a successful finish removes the part. No .aec file may stay behind
    // next to it either, whether or not the cancelled microphone was used.
    QVERIFY(!QFile::exists(part));
    QVERIFY(!QFile::exists(part + QStringLiteral(".aec")));
    QVERIFY(!percents.isEmpty() && percents.last() == 100);
    QVERIFY(std::is_sorted(percents.begin(), percents.end()));

    const Sound recording = readSound(output);
    QCOMPARE(recording.rate, kRate);
    QCOMPARE(recording.channels, 1);
    QCOMPARE(qint64(recording.samples.size()), frames);
    QVERIFY(std::abs(rms(recording.samples) - 0.1) < 0.01); // normalised

    const Sound track = readSound(m_sidecars + QLatin1Char('/') + stem + QStringLiteral(".sys.flac"));
    QCOMPARE(track.rate, 16000);
    QCOMPARE(track.channels, 1);
    // The system track is stored at 16000 Hz, a third of the rate: 960000 frames become 320000,
    // give or take 2 for the resampler.
    QVERIFY2(std::abs(qint64(track.samples.size()) - frames / 3) <= 2, qPrintable(QString::number(track.samples.size())));
    QVERIFY(rms(track.samples) > 0.05);

    LoudnessEnvelope env;
    QVERIFY(env.load(sidecar, &error));
    QCOMPARE(env.channels, 2);
    // Layout 2 marks two sources, microphone in channel 0 and system sound in channel 1. 960000
    // frames make 1000 windows.
    QCOMPARE(env.layout, 2);
    QCOMPARE(env.windowCount(), int(frames / kWindow));

    // Where only the far side talks, the microphone that went into the mix holds
    // far less of it than the microphone did (second half: the filter has settled).
    double before = 0, after = 0;
    int counted = 0;
    // Starts at window 500, which is 10 s into the take.
    for (size_t w = take.farOnly.size() / 2; w < take.farOnly.size(); ++w) {
        if (!take.farOnly[w])
            continue;
        before += double(take.micLevel[w]) * take.micLevel[w];
        after += double(env.at(int(w), 0)) * env.at(int(w), 0);
        ++counted;
    }
    // Keeps the check below from passing on a handful of windows.
    QVERIFY(counted > 50);
    // Both sums are energies over the same windows, so their ratio needs no averaging and takes 10
    // * log10: 10 dB means that a tenth is left. The floor of 1e-12 avoids a division by zero if
    // nothing is left at all.
    const double reducedDb = 10.0 * std::log10(before / std::max(after, 1e-12));
    if (coherent)
        QVERIFY2(reducedDb > 10.0, qPrintable(QString::number(reducedDb)));
    else
        QVERIFY2(std::abs(reducedDb) < 0.5, qPrintable(QString::number(reducedDb))); // the microphone as recorded
}

// The echo pass runs a long take in segments side by side: the same recording
// on any number of threads, and one a listener cannot tell from a single pass.
void TestAudioFinalizer::segmentedEchoPass()
{
    // 70 s is longer than two segments of 25 s, so the segmented runs cross more than one edge and
    // several threads have something to share.
    const Take take = makeTake(70.0, 40, 0, 7);
    const QString part = m_records + QStringLiteral("/segments_record.part");
    QVERIFY(PartFiles::write(part, kRate, 2, take.interleaved));
    const AudioFinalizer::EchoPassLayout defaults = AudioFinalizer::echoPassLayout();
    // Finishes the same part under another layout. The final true keeps the part for the next
    // call, and the empty path means that no side file is asked for. On failure the empty vector
    // makes the size check below fail.
    auto finish = [&](const QString &name, int segmentSeconds, int threads, AudioFinalizer::Result &result) {
        AudioFinalizer::setEchoPassLayout({segmentSeconds, defaults.warmupSeconds, threads, defaults.warmupTalkSeconds});
        const QString output = m_records + QLatin1Char('/') + name + QStringLiteral(".flac");
        QString error;
        const bool ok = AudioFinalizer::finalize(part, output, QString(), &result, &error, {}, true);
        // Put back straight after the call and before any check, because a failing QVERIFY returns
        // from the test at once and would leave the changed layout to the tests after it.
        AudioFinalizer::setEchoPassLayout(defaults);
        return ok ? readSound(output).samples : std::vector<float>();
    };
    AudioFinalizer::Result single, serial, parallel;
    // A segment of 3600 s holds the whole take, so this run is the single pass the others are
    // measured against.
    const std::vector<float> whole = finish(QStringLiteral("single"), 3600, 1, single);
    const std::vector<float> oneThread = finish(QStringLiteral("serial"), 25, 1, serial);
    const std::vector<float> threads = finish(QStringLiteral("parallel"), 25, 3, parallel);
    QCOMPARE(whole.size(), take.interleaved.size() / 2);
    QVERIFY(single.echoCancelled && serial.echoCancelled && parallel.echoCancelled);
    // The gain has to come out the same however the pass is divided. A different one would change
    // the level of the microphone all through the recording and drown the small differences looked
    // for below.
    QCOMPARE(serial.micGainDb, single.micGainDb);
    QCOMPARE(parallel.micGainDb, single.micGainDb);
    QVERIFY(threads == oneThread);

    // The first segment is the single pass's; later ones differ only by how the
    // canceller adapted, far below the recording's level.
    const size_t firstSegment = size_t(25) * kRate;
    // Must hold before the loop, which indexes both vectors by the size of one.
    QCOMPARE(oneThread.size(), whole.size());
    std::vector<float> difference(whole.size());
    for (size_t i = 0; i < whole.size(); ++i)
        difference[i] = oneThread[i] - whole[i];
    QVERIFY(rms(difference, 0, firstSegment) < 1e-3);
    // A ratio of amplitudes, hence 20 * log10: -40 dB means that the difference is a hundredth of
    // the recording's level.
    const double apartDb = 20.0 * std::log10(rms(difference, firstSegment) / rms(whole, firstSegment));
    QVERIFY2(apartDb < -40.0, qPrintable(QString::number(apartDb)));
    qInfo("segmented pass differs from a single pass at %.1f dB", apartDb);
}

void TestAudioFinalizer::echoAtSegmentEdges_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("segmentSeconds");
    QTest::addColumn<double>("quietFrom"); // the far side says nothing from here ...
    QTest::addColumn<double>("quietTo");   // ... to here
    // In each row this equals quietTo, the moment the far side is sure to talk again.
    QTest::addColumn<double>("measureFrom");
    QTest::addColumn<double>("briefTo"); // before this the far side only puts in a word now and then
    // The pause ends exactly at the edge at 40 s. The second canceller meets its first echo where
    // the measurement starts, with nothing but silence just before.
    QTest::newRow("far side silent through the warm-up") << 44.0 << 40 << 12.0 << 40.0 << 40.0 << 0.0;
    // Both limits are 40, so there is no pause. The far side takes its usual turns before the edge
    // and talks all through the second after it.
    QTest::newRow("far side talking across the edge") << 44.0 << 40 << 40.0 << 40.0 << 40.0 << 0.0;
    // Leaves 0.9 s behind the edge, so the measurement stops at the end of the take after 45
    // windows instead of 150.
    QTest::newRow("last segment under a second") << 40.9 << 40 << 12.0 << 40.0 << 40.0 << 0.0;
    QTest::newRow("take under 20 s") << 16.0 << 10 << 4.0 << 10.0 << 10.0 << 0.0;
    // The pause runs from 16 s to 42 s, past the edge at 40 s, and before it there are only short
    // words. The new segment therefore begins in silence and has little speech to look back on.
    QTest::newRow("a few words, then silence past the edge") << 52.0 << 40 << 16.0 << 42.0 << 42.0 << 16.0;
}

// Every segment of the echo pass has a canceller of its own. After an edge the
// microphone must be as clean of the far side as after a single pass, also
// when the far side was quiet all through the warm-up. Measured on the
// cancelled microphone itself (the side file's first channel), where only the
// far side talks: the mix, which the system sound dominates, would hide it.
void TestAudioFinalizer::echoAtSegmentEdges()
{
    QFETCH(double, seconds);
    QFETCH(int, segmentSeconds);
    QFETCH(double, quietFrom);
    QFETCH(double, quietTo);
    QFETCH(double, measureFrom);
    QFETCH(double, briefTo);
    // A quiet room's noise, 45 dB under the echo, is the floor a canceller can reach.
    const Take take = makeTake(seconds, 40, 0, 11, true, quietFrom, quietTo, 0.0005, briefTo);
    const QString part = m_records + QStringLiteral("/edges_record.part");
    QVERIFY(PartFiles::write(part, kRate, 2, take.interleaved));
    const AudioFinalizer::EchoPassLayout defaults = AudioFinalizer::echoPassLayout();
    // Returns the microphone's level per window after cancelling, from channel 0 of the side file.
    // The result is empty when the finish failed or the cancelled microphone was not kept, so
    // neither case can pass for a clean one.
    auto cancelledMic = [&](int segment, int threads) {
        AudioFinalizer::setEchoPassLayout({segment, defaults.warmupSeconds, threads, defaults.warmupTalkSeconds});
        const QString output = m_records + QStringLiteral("/edges_record.flac");
        const QString sidecar = m_sidecars + QStringLiteral("/edges_record.spk");
        AudioFinalizer::Result result;
        const bool ok = AudioFinalizer::finalize(part, output, sidecar, &result, nullptr, {}, true);
        // As in segmentedEchoPass, the layout is restored before anything can leave the test.
        AudioFinalizer::setEchoPassLayout(defaults);
        LoudnessEnvelope env;
        std::vector<float> mic;
        if (ok && result.echoCancelled && env.load(sidecar, nullptr)) {
            for (int w = 0; w < env.windowCount(); ++w)
                mic.push_back(env.at(w, 0));
        }
        return mic;
    };
    // A segment of 24 hours puts the whole take into one, which gives the single pass to compare
    // with.
    const std::vector<float> single = cancelledMic(24 * 3600, 1);
    const std::vector<float> segmented = cancelledMic(segmentSeconds, 1);
    QVERIFY(!single.empty());
    QCOMPARE(segmented.size(), single.size());
    // The number of threads may change only when a segment is worked on, so the levels must be
    // equal to the last bit.
    QVERIFY(cancelledMic(segmentSeconds, 3) == segmented);
    // The runs above were told to keep the part, so it is removed by hand and the next row starts
    // without it.
    QVERIFY(QFile::remove(part));

    // Far side left in the cancelled microphone against what the microphone
    // heard of it, in dB, over the windows of [from, to) that only the far
    // side talks in, with neighbours of the same kind (the canceller's
    // frames reach a little into the next window).
    auto farOnly = [&](size_t w) {
        // w > 0 comes first because w - 1 would wrap for the first window. The first and last
        // windows are never counted, as each lacks a neighbour.
        return w > 0 && w + 1 < take.farOnly.size() && take.farOnly[w - 1] && take.farOnly[w] && take.farOnly[w + 1];
    };
    // The range is cut to the length of the take. If no window matches, both sums rest on the
    // floor and the result is 10 * log10(1) = 0 dB, which says nothing. The number of windows
    // counted is handed out so that the caller can tell.
    auto residualDb = [&](const std::vector<float> &mic, size_t from, size_t to, int *counted = nullptr) {
        double left = 0, heard = 0;
        int n = 0;
        for (size_t w = from; w < std::min(to, take.farOnly.size()); ++w) {
            if (!farOnly(w))
                continue;
            left += double(mic[w]) * mic[w];
            heard += double(take.micLevel[w]) * take.micLevel[w];
            ++n;
        }
        if (counted)
            *counted = n;
        return 10.0 * std::log10(std::max(left, 1e-12) / std::max(heard, 1e-12));
    };
    // Half a second at 50 windows a second. The measurement spans six of these, or 3 s: from 40 s
    // that is windows 2000 to 2149, fewer if the take ends sooner.
    const size_t half = 25; // windows
    const size_t start = size_t(measureFrom * 50);
    const size_t end = std::min(start + 6 * half, take.farOnly.size());
    int counted = 0;
    const double singleDb = residualDb(single, start, end, &counted);
    const double segmentedDb = residualDb(segmented, start, end);
    QVERIFY(counted >= 10);
    QVERIFY2(singleDb < -15.0, qPrintable(QString::number(singleDb))); // the echo is there to be cancelled
    qInfo("after the edge: %.1f dB against %.1f dB for a single pass", segmentedDb, singleDb);
    // Over the whole span the segmented pass may leave at most 3 dB more echo than the single
    // pass, about twice the energy.
    QVERIFY2(segmentedDb - singleDb <= 3.0, qPrintable(QStringLiteral("%1 dB against %2").arg(segmentedDb).arg(singleDb)));
    // Goes through the span again in half seconds, so that a short burst of echo right after the
    // edge cannot hide in the average. So few windows scatter more, hence the wider limit of 6 dB,
    // and steps with fewer than 5 of them are skipped.
    for (size_t from = start; from < end; from += half) {
        int n = 0;
        const double a = residualDb(single, from, from + half, &n);
        const double b = residualDb(segmented, from, from + half);
        if (n < 5)
            continue;
        QVERIFY2(b - a <= 6.0, qPrintable(QStringLiteral("%1-%2 s: %3 dB against %4")
                                              .arg(double(from) / 50.0).arg(double(from + half) / 50.0).arg(b).arg(a)));
    }
}

void TestAudioFinalizer::monoMicrophone()
{
    // 10.01 s: 501 windows, the last one over 480 frames.
    std::vector<qint16> samples = monoConstant(480480, 0.05);
    // The last 480 frames are louder, so the incomplete window at the end can be told from the
    // rest by its level.
    std::fill(samples.end() - 480, samples.end(), toPcm(0.2));
    const QString part = m_records + QStringLiteral("/mono_record.part");
    const QString output = m_records + QStringLiteral("/mono_record.flac");
    const QString sidecar = m_sidecars + QStringLiteral("/mono_record.spk");
    // Layout 0 is the microphone alone in one channel. The gains of 2.0 and 0.5 differ from 1 on
    // purpose: the level checks at the end would catch them if they got into the side file.
    QVERIFY(PartFiles::write(part, kRate, 0, samples, 2.0f, 0.5f));
    AudioFinalizer::Result result;
    QString error;
    QVERIFY2(AudioFinalizer::finalize(part, output, sidecar, &result, &error, {}), qPrintable(error));
    QCOMPARE(result.frames, qint64(480480));
    // 10.01 s is reported as 10 whole seconds.
    QCOMPARE(result.durationSeconds, 10);
    QCOMPARE(result.micGainDb, 0.0);
    QVERIFY(!result.echoCancelled);
    QCOMPARE(result.systemShiftMs, 0);
    // With one source there is no system sound, so no system track may appear.
    QVERIFY(!QFile::exists(m_sidecars + QStringLiteral("/mono_record.sys.flac")));

    const Sound recording = readSound(output);
    QCOMPARE(recording.channels, 1);
    QCOMPARE(recording.samples.size(), size_t(480480));
    QVERIFY(std::abs(rms(recording.samples) - 0.1) < 0.002);

    LoudnessEnvelope env;
    QVERIFY(env.load(sidecar, &error));
    QCOMPARE(env.channels, 1);
    QCOMPARE(env.layout, 0);
    // 480480 / 960 = 500.5, and the half window counts as one.
    QCOMPARE(env.windowCount(), 501);
    // Levels are taken before any gain: the stored 16-bit value over 32768.
    QVERIFY(std::abs(env.at(0, 0) - toPcm(0.05) / 32768.0f) < 1e-5f);
    // The last window is averaged over the 480 frames it has. Divided by a full 960, its level
    // would come out as 0.2 / sqrt(2), about 0.14, and not 0.2.
    QVERIFY(std::abs(env.at(500, 0) - toPcm(0.2) / 32768.0f) < 1e-5f);
}

void TestAudioFinalizer::silentTake()
{
    const QString part = m_records + QStringLiteral("/silent_record.part");
    const QString output = m_records + QStringLiteral("/silent_record.flac");
    // 96000 frames of two channels, 2 s of plain zeros. No gain can bring silence up to a target
    // level, so the finish must leave it at 0 rather than divide by its level.
    QVERIFY(PartFiles::write(part, kRate, 2, std::vector<qint16>(2 * 96000, 0)));
    AudioFinalizer::Result result;
    QString error;
    QVERIFY2(AudioFinalizer::finalize(part, output, m_sidecars + QStringLiteral("/silent_record.spk"), &result,
                                      &error, {}),
             qPrintable(error));
    QVERIFY(!result.echoCancelled);
    const Sound recording = readSound(output);
    QCOMPARE(recording.samples.size(), size_t(96000));
    QCOMPARE(rms(recording.samples), 0.0);
}

void TestAudioFinalizer::oddTrailingByte()
{
    const QString part = m_records + QStringLiteral("/odd_record.part");
    const QString output = m_records + QStringLiteral("/odd_record.flac");
    // One byte too many makes half a 16-bit sample, as in a file whose last write was cut short.
    // It must be ignored, and 1000 whole frames remain.
    QVERIFY(PartFiles::write(part, kRate, 1, monoConstant(1000, 0.3), 1.0f, 1.0f, QByteArray(1, '\x7f')));
    qint64 frames = -1;
    RecordingWriter::PartHeader header;
    QVERIFY(AudioFinalizer::inspectPart(part, &header, &frames, nullptr));
    QCOMPARE(frames, qint64(1000));
    // Layout 1 is one source in one channel too, and must come back as it was written.
    QCOMPARE(header.layout, 1u);
    AudioFinalizer::Result result;
    QVERIFY(AudioFinalizer::finalize(part, output, QString(), &result, nullptr, {}));
    QCOMPARE(readSound(output).samples.size(), size_t(1000));
}

void TestAudioFinalizer::cancelledFinishLeavesNothing_data()
{
    QTest::addColumn<int>("stopAt");
    // Each value stops the finish in another phase of the work, so that whatever files exist at
    // that point have to be cleaned up.
    QTest::newRow("analysis") << 5;
    QTest::newRow("echo cancellation") << 20;
    QTest::newRow("measuring") << 50;
    QTest::newRow("writing") << 90;
}

void TestAudioFinalizer::cancelledFinishLeavesNothing()
{
    QFETCH(int, stopAt);
    const Take take = makeTake(8.0, 40, 0, 3);
    const QString part = m_records + QStringLiteral("/cancel_record.part");
    const QString output = m_records + QStringLiteral("/cancel_record.flac");
    const QString sidecar = m_sidecars + QStringLiteral("/cancel_record.spk");
    QVERIFY(PartFiles::write(part, kRate, 2, take.interleaved));
    QString error;
    bool reached = false;
    QVERIFY(!AudioFinalizer::finalize(part, output, sidecar, nullptr, &error, [&](int p) {
        reached = reached || p >= stopAt;
        // True until the progress reaches stopAt, then false, which asks finalize to stop. The
        // result pointer is null here, which finalize has to accept.
        return p < stopAt;
    }));
    // Shows that the callback really refused, so the failure is not one from before that point.
    QVERIFY(reached);
    QCOMPARE(error, QStringLiteral("Cancelled"));
    // The part is the only copy of the recording until a finish succeeds, so a cancelled one must
    // leave it in place and remove only what it made itself.
    QVERIFY(QFile::exists(part));
    QVERIFY(!QFile::exists(output));
    QVERIFY(!QFile::exists(sidecar));
    QVERIFY(!QFile::exists(m_sidecars + QStringLiteral("/cancel_record.sys.flac")));
    QVERIFY(!QFile::exists(part + QStringLiteral(".aec")));
    QVERIFY(QFile::remove(part));
}

void TestAudioFinalizer::badPartFiles()
{
    QString error;
    const QString missing = m_records + QStringLiteral("/missing.part");
    QVERIFY(!AudioFinalizer::finalize(missing, missing + QStringLiteral(".flac"), QString(), nullptr, &error, {}));
    // Only the beginning is compared, because the reason after the colon is worded by the system.
    QVERIFY(error.startsWith(QStringLiteral("Cannot open %1: ").arg(missing)));

    const QString empty = m_records + QStringLiteral("/empty.part");
    // A good header with no samples behind it. This gets a message of its own, unlike a file that
    // is no part at all.
    QVERIFY(PartFiles::write(empty, kRate, 0, {}));
    QVERIFY(!AudioFinalizer::finalize(empty, empty + QStringLiteral(".flac"), QString(), nullptr, &error, {}));
    QCOMPARE(error, QStringLiteral("Recording is empty"));
    QVERIFY(QFile::remove(empty));

    const QString junk = m_records + QStringLiteral("/junk.part");
    QFile f(junk);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 200 bytes are more than the 64 of a header, so the file is turned down for what it contains
    // and not for its length.
    f.write(QByteArray(200, 'x'));
    f.close();
    QVERIFY(!AudioFinalizer::finalize(junk, junk + QStringLiteral(".flac"), QString(), nullptr, &error, {}));
    QCOMPARE(error, QStringLiteral("%1 is not a Tolvan recording part file").arg(junk));
    // A file that is not recognised may belong to something else, so it is refused but never
    // deleted.
    QVERIFY(QFile::exists(junk));
    QVERIFY(QFile::remove(junk));
}

void TestAudioFinalizer::craftedHeaders_data()
{
    // Each row spoils one field of a two-source header; the samples are intact.
    QTest::addColumn<quint32>("rate");
    QTest::addColumn<quint32>("channels");
    QTest::addColumn<quint32>("layout");
    QTest::addColumn<float>("micGain");
    QTest::addColumn<float>("systemGain");
    const float one = 1.0f;
    for (quint32 rate : {0u, 1u, 2u, 3u})
        QTest::addRow("rate %u", rate) << rate << 2u << 2u << one << one;
    QTest::newRow("rate 50") << 50u << 2u << 2u << one << one;
    QTest::newRow("rate 2^32-1") << 0xFFFFFFFFu << 2u << 2u << one << one;
    // An ordinary rate in itself, but still not one that a part is accepted with.
    QTest::newRow("rate 44100") << 44100u << 2u << 2u << one << one;
    QTest::newRow("mic gain NaN") << 48000u << 2u << 2u << std::numeric_limits<float>::quiet_NaN() << one;
    QTest::newRow("system gain infinite") << 48000u << 2u << 2u << one << std::numeric_limits<float>::infinity();
    QTest::newRow("gain above 2") << 48000u << 2u << 2u << 5.0f << one;
    QTest::newRow("negative gain") << 48000u << 2u << 2u << one << -1.0f;
    QTest::newRow("layout 3") << 48000u << 2u << 3u << one << one;
    QTest::newRow("layout 2^32-1") << 48000u << 2u << 0xFFFFFFFFu << one << one;
    // Two sources need two channels, so layout and channel count are checked together even though
    // each value is fine alone.
    QTest::newRow("two sources in one channel") << 48000u << 1u << 2u << one << one;
    QTest::newRow("three channels") << 48000u << 3u << 2u << one << one;
}

void TestAudioFinalizer::craftedHeaders()
{
    QFETCH(quint32, rate);
    QFETCH(quint32, channels);
    QFETCH(quint32, layout);
    QFETCH(float, micGain);
    QFETCH(float, systemGain);
    QTemporaryDir dir;
    const QString part = dir.filePath(QStringLiteral("crafted_record.part"));
    const QString flac = dir.filePath(QStringLiteral("crafted_record.flac"));
    const size_t frames = 3 * kRate;
    // Both channels carry a tone. Recovery has to work out the layout from the samples, which
    // silence would not allow, as damagedHeaders shows.
    QVERIFY(PartFiles::write(part, kRate, 2, tones(frames, 2)));
    // Starts from the defaults and sets just the five fields of the row. encodeHeader then writes
    // them as they are, which is how a bad value gets into the file.
    RecordingWriter::PartHeader h;
    h.sampleRate = rate;
    h.channels = channels;
    h.layout = layout;
    h.micGain = micGain;
    h.systemGain = systemGain;
    QVERIFY(overwriteHeader(part, RecordingWriter::encodeHeader(h)));

    // Never finished as it stands: nothing reaches the echo canceller or the mix.
    QVERIFY(!AudioFinalizer::inspectPart(part, nullptr, nullptr, nullptr));
    QString error;
    QVERIFY(!AudioFinalizer::finalize(part, flac, QString(), nullptr, &error, {}));
    QCOMPARE(error, QStringLiteral("%1 is not a Tolvan recording part file").arg(part));
    QVERIFY(!QFile::exists(flac));
    // The part is no candidate for a normal finish until it has been repaired.
    QCOMPARE(AudioFinalizer::findOrphanedParts(dir.path()), QStringList());

    // Recovery gives it the writer's header back and finishes it whole.
    QCOMPARE(AudioFinalizer::repairDamagedParts(dir.path()), 1);
    RecordingWriter::PartHeader repaired;
    qint64 found = 0;
    QVERIFY(AudioFinalizer::inspectPart(part, &repaired, &found, nullptr));
    QCOMPARE(repaired.sampleRate, 48000u);
    QCOMPARE(repaired.channels, 2u);
    QCOMPARE(repaired.layout, 2u);
    // A gain of NaN or infinity would spread into every sample it is multiplied with, so the
    // repaired header must hold finite ones.
    QVERIFY(std::isfinite(repaired.micGain) && std::isfinite(repaired.systemGain));
    QCOMPARE(found, qint64(frames));
    AudioFinalizer::Result result;
    // The folder named side does not exist yet and has to be created by the finish. The system
    // track is placed next to the side file, under the same base name.
    QVERIFY2(AudioFinalizer::finalize(part, flac, dir.filePath(QStringLiteral("side/crafted_record.spk")), &result, &error, {}),
             qPrintable(error));
    QCOMPARE(result.durationSeconds, 3);
    const Sound sound = readSound(flac);
    QCOMPARE(sound.rate, kRate);
    QCOMPARE(sound.samples.size(), frames);
    QCOMPARE(readSound(dir.filePath(QStringLiteral("side/crafted_record.sys.flac"))).rate, 16000);
    // Guards against a repaired gain of 0, which would give a file of the right length with
    // nothing in it.
    QVERIFY(rms(sound.samples) > 0.05);
}

void TestAudioFinalizer::damagedHeaders_data()
{
    QTest::addColumn<QString>("content");   // "mono", "stereo", "silence" or "none"
    QTest::addColumn<QByteArray>("header"); // what stands where the header was
    QTest::addColumn<int>("expected");      // channels it is recovered with; 0 moved aside, -1 removed
    const QByteArray zeros(64, '\0');
    // 8 characters times 8 are 64 bytes, exactly the size of the header, so the first sample
    // behind it stays untouched.
    const QByteArray junk = QByteArray("garbage!").repeated(8);
    QTest::newRow("microphone, header zeroed") << QStringLiteral("mono") << zeros << 1;
    QTest::newRow("two sources, header overwritten") << QStringLiteral("stereo") << junk << 2;
    QTest::newRow("silence: layout cannot be told") << QStringLiteral("silence") << junk << 0;
    QTest::newRow("0 bytes") << QStringLiteral("none") << QByteArray() << -1;
    // One byte less than a header, so there cannot be any audio.
    QTest::newRow("63 bytes") << QStringLiteral("none") << junk.left(63) << -1;
}

void TestAudioFinalizer::damagedHeaders()
{
    QFETCH(QString, content);
    QFETCH(QByteArray, header);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString part = dir.filePath(QStringLiteral("damaged_record.part"));
    // 96123 frames, which is neither a whole number of seconds nor of windows. The count must
    // still come back to the frame.
    const size_t frames = 2 * kRate + 123;
    if (content == QLatin1String("none")) {
        QVERIFY(TestSupport::writeFile(part, header));
    } else {
        const int channels = content == QLatin1String("mono") ? 1 : 2;
        const std::vector<qint16> samples =
            content == QLatin1String("silence") ? std::vector<qint16>(frames * 2, 0) : tones(frames, channels);
        QVERIFY(PartFiles::write(part, kRate, channels == 2 ? 2 : 0, samples));
        QVERIFY(overwriteHeader(part, header));
    }
    QVERIFY(!AudioFinalizer::inspectPart(part, nullptr, nullptr, nullptr));

    const int repaired = AudioFinalizer::repairDamagedParts(dir.path());
    const QByteArray log = TestSupport::logText();
    // A file too short to hold a sample is deleted, as nothing is lost with it, and it does not
    // count as repaired.
    if (expected < 0) {
        QCOMPARE(repaired, 0);
        QVERIFY(!QFile::exists(part));
        QVERIFY(log.contains("holds no audio"));
        return;
    }
    if (expected == 0) {
        // Never deleted: kept aside under a name recovery does not take up again.
        QCOMPARE(repaired, 0);
        QVERIFY(!QFile::exists(part));
        // The whole file is kept, broken header included: 64 + 96123 * 2 channels * 2 bytes =
        // 384556 bytes.
        QCOMPARE(QFileInfo(part + QStringLiteral(".damaged")).size(), qint64(64 + frames * 4));
        QVERIFY(log.contains("moved aside"));
        QCOMPARE(AudioFinalizer::findOrphanedParts(dir.path()), QStringList());
        return;
    }
    QCOMPARE(repaired, 1);
    QVERIFY(log.contains("had a damaged header"));
    QCOMPARE(AudioFinalizer::findOrphanedParts(dir.path()), QStringList{part});
    AudioFinalizer::Result result;
    QString error;
    const QString flac = dir.filePath(QStringLiteral("damaged_record.flac"));
    QVERIFY2(AudioFinalizer::finalize(part, flac, QString(), &result, &error, {}), qPrintable(error));
    QCOMPARE(result.frames, qint64(frames));
    const Sound sound = readSound(flac);
    QCOMPARE(sound.samples.size(), frames);
    // The microphone's 440 Hz tone comes back at its pitch: about 880 zero crossings a second.
    int crossings = 0;
    // Looks at the first second only and counts each change of sign between neighbours.
    for (size_t i = 1; i < size_t(kRate); ++i)
        crossings += (sound.samples[i - 1] < 0) != (sound.samples[i] < 0);
    // A wrong guess of the layout would show here. One channel read as two would keep every second
    // sample, double the pitch and give about 1760 crossings. With two sources the 300 Hz tone, at
    // about 600 crossings, is mixed in, so the lower limit is relaxed to 500.
    QVERIFY2(crossings > (expected == 1 ? 860 : 500) && crossings < 900, qPrintable(QString::number(crossings)));
}

void TestAudioFinalizer::livePartIsLeftAlone()
{
    QTemporaryDir dir;
    const QString part = dir.filePath(QStringLiteral("live_record.part"));
    RecordingWriter writer;
    QVERIFY(writer.start({part, kRate, 0}));
    const std::vector<float> samples(kRate, 0.1f);
    writer.push(RecordingWriter::Mic, samples.data(), samples.size(), 0);
    // Samples may reach the file some time after push, so this polls until there is something
    // behind the 64 header bytes. Until then the part would be skipped merely for being empty.
    QTRY_VERIFY(QFileInfo(part).size() > 64);
    QVERIFY(AudioFinalizer::partInUse(part));
    QCOMPARE(AudioFinalizer::findOrphanedParts(dir.path()), QStringList());
    // Recovery must not touch the header of a part that is still being written, and finalize below
    // must refuse it for the same reason.
    QCOMPARE(AudioFinalizer::repairDamagedParts(dir.path()), 0);
    QString error;
    QVERIFY(!AudioFinalizer::finalize(part, part + QStringLiteral(".flac"), QString(), nullptr, &error, {}));
    QVERIFY(error.contains(QStringLiteral("in use")));
    // Stopping gives the part free. From here on the same file counts as orphaned and can be
    // finished.
    QVERIFY(writer.stop());

    QVERIFY(!AudioFinalizer::partInUse(part));
    QCOMPARE(AudioFinalizer::findOrphanedParts(dir.path()), QStringList{part});
    // Kept until the caller has the recording safely stored.
    QVERIFY(AudioFinalizer::finalize(part, part + QStringLiteral(".flac"), QString(), nullptr, &error, {}, true));
    QVERIFY(QFile::exists(part));
    // With keep set, removing the part is up to the caller, who does it with this call.
    AudioFinalizer::removePart(part);
    QVERIFY(!QFile::exists(part));
}

void TestAudioFinalizer::finishWaitsOutALook()
{
    // Another recovery looks at every part again and again (each look takes
    // the part's lock for an instant); a finish that meets a look still runs.
    QTemporaryDir dir;
    const QString part = dir.filePath(QStringLiteral("a_record.part"));
    // 4800 frames, a tenth of a second, so that 20 finishes take little time and meet many looks.
    QVERIFY(PartFiles::write(part, kRate, 0, monoConstant(kRate / 10, 0.1)));
    std::atomic<bool> stop{false};
    std::atomic<int> looks{0};
    std::thread looker([&] {
        // Looks without a pause, which makes it likely that a finish and a look want the lock at
        // the same moment.
        while (!stop) {
            AudioFinalizer::partInUse(part);
            ++looks;
        }
    });
    // Errors are gathered and checked only after join. A QVERIFY inside the loop would return with
    // the thread still running, and destroying a joinable std::thread ends the program.
    QStringList errors;
    for (int i = 0; i < 20; ++i) {
        QString error;
        if (!AudioFinalizer::finalize(part, dir.filePath(QStringLiteral("a_record.flac")), QString(), nullptr, &error,
                                      {}, true))
            errors << error;
    }
    stop = true;
    looker.join();
    // Without a single look the loop would have proved nothing.
    QVERIFY(looks > 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestAudioFinalizer::orphanedParts()
{
    QTemporaryDir dir;
    // A folder that does not exist gives an empty list and no error.
    QCOMPARE(AudioFinalizer::findOrphanedParts(dir.filePath(QStringLiteral("none"))), QStringList());
    // The names run against the ages: b is the older file, a the newer. Sorting by name would give
    // the opposite order to the one expected.
    const QString older = dir.filePath(QStringLiteral("b_record.part"));
    const QString newer = dir.filePath(QStringLiteral("a_record.part"));
    QVERIFY(PartFiles::write(newer, kRate, 0, monoConstant(100, 0.1)));
    QVERIFY(PartFiles::write(older, kRate, 2, std::vector<qint16>(200, 1)));
    // Has a good header but no samples, so there is nothing to recover.
    QVERIFY(PartFiles::write(dir.filePath(QStringLiteral("headeronly.part")), kRate, 0, {}));
    // Holds the content of a good part under another ending, which shows that the name counts as
    // well.
    QVERIFY(PartFiles::write(dir.filePath(QStringLiteral("other.flac")), kRate, 0, monoConstant(100, 0.1)));
    QFile junk(dir.filePath(QStringLiteral("junk.part")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(100, 'x'));
    junk.close();
    QFile o(older);
    QVERIFY(o.open(QIODevice::ReadWrite));
    // The files are written within moments of each other, so the age is set an hour back
    // explicitly. Qt can change the time only while the file is open.
    QVERIFY(o.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    o.close();
    // The oldest comes first, and the three other files are left out.
    QCOMPARE(AudioFinalizer::findOrphanedParts(dir.path()), (QStringList{older, newer}));
}

void TestAudioFinalizer::sidePaths()
{
    const QString base = LibraryPaths::sidecarDir();
    // Only the file's base name counts. The folder of the recording is dropped, so the side file
    // is found wherever the recording lies.
    QCOMPARE(LibraryPaths::sidecarPathFor(QStringLiteral("/any/where/a_record.flac")),
             base + QStringLiteral("/a_record.spk"));
    QCOMPARE(LibraryPaths::systemTrackPathFor(QStringLiteral("/any/where/a_record.flac")),
             base + QStringLiteral("/a_record.sys.flac"));
    QVERIFY(!LibraryPaths::recordedInTolvan(QString()));
    const QString audio = m_records + QStringLiteral("/made_record.flac");
    // Nothing is at either path yet. The side file alone will turn the answer to true: it may be
    // empty, and the recording itself is never created here.
    QVERIFY(!LibraryPaths::recordedInTolvan(audio));
    QVERIFY(QDir().mkpath(base));
    QFile side(LibraryPaths::sidecarPathFor(audio));
    QVERIFY(side.open(QIODevice::WriteOnly));
    side.close();
    QVERIFY(LibraryPaths::recordedInTolvan(audio));
}

QTEST_GUILESS_MAIN(TestAudioFinalizer)
#include "tst_audiofinalizer.moc"
