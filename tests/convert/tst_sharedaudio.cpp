/*
 * Tests that audio files become mono samples at a wanted rate, and that callers loading the same
 * file share one decoded buffer. initTestCase() writes small source files, and each test reads
 * them through AudioMixUtils::readMonoResampled(), which fills the caller's vector, or through
 * SharedAudio::load(), which returns a shared pointer. continuousPass() gives the reference that
 * long files are compared with, and loadTogether() makes threads load at the same moment. Sharing
 * lasts only while some caller holds the samples, so the tests are careful about which pointers
 * stay alive.
 */
#include "Audio/AudioMixUtils.h"
#include "Audio/SharedAudio.h"
#include "Audio/StreamingResampler.h"
#include "Utils/AudioProbe.h"

#include "TestSupport.h"

#include <QFile>
#include <QtTest>

#include <sndfile.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <random>
#include <thread>

namespace {

// Writes interleaved float frames as a WAV file (float samples keep values exact).
bool writeWav(const QString &path, int rate, int channels, const std::vector<float> &interleaved, int format = SF_FORMAT_FLOAT)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | format;
    SNDFILE *file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // An empty vector gives 0 frames, and writing 0 of 0 counts as success. That is how
    // initTestCase() gets a WAV with a header only.
    const sf_count_t frames = sf_count_t(interleaved.size()) / channels;
    const bool ok = sf_writef_float(file, interleaved.data(), frames) == frames;
    sf_close(file);
    return ok;
}

// Loads `path` from several threads at once; returns the results.
std::vector<SharedAudio::Samples> loadTogether(const QString &path, int threads, QStringList *errors = nullptr)
{
    // Both vectors get their full size before a thread starts. Each thread writes just its own
    // slot, so no lock is needed and errors[i] later belongs to results[i].
    std::vector<SharedAudio::Samples> results(threads);
    std::vector<QString> texts(threads);
    std::atomic<int> ready{0};
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        pool.emplace_back([&, i] {
            // Each thread spins until all have arrived, so the loads start close together.
            // Otherwise the first could be done before the last begins.
            ++ready;
            while (ready.load() < threads)
                std::this_thread::yield();
            results[i] = SharedAudio::load(path, &texts[i]);
        });
    }
    for (std::thread &t : pool)
        t.join();
    if (errors) {
        for (const QString &t : texts)
            errors->append(t);
    }
    return results;
}

// The file in one continuous pass through one resampler.
std::vector<float> continuousPass(const QString &path, int targetRate)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(path.toUtf8().constData(), SFM_READ, &info);
    std::vector<float> all(size_t(info.frames) * size_t(info.channels));
    sf_readf_float(file, all.data(), info.frames);
    sf_close(file);
    std::vector<float> mono;
    StreamingResampler::downmixToMono(all.data(), size_t(info.frames), info.channels, mono);
    StreamingResampler resampler(info.samplerate, targetRate, StreamingResampler::Medium);
    std::vector<float> out;
    // One resampler takes the chunks in order and keeps its filter history between them, so chunk
    // borders leave no trace. For example, 192,000 frames go in as 65,536, 65,536 and 60,928.
    for (size_t pos = 0; pos < mono.size(); pos += 65536) {
        const std::vector<float> &chunk = resampler.process(mono.data() + pos, std::min<size_t>(65536, mono.size() - pos), false);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    // The filter holds back some output until it knows that the input has ended. Without this call
    // the reference would lack its tail and the size comparison would fail.
    const std::vector<float> &tail = resampler.process(nullptr, 0, true);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

} // namespace

class TestSharedAudio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void downmixesAndResamples();
    void sixteenKilohertzMonoPassesThrough();
    void longFilesMatchOneContinuousPass_data();
    void longFilesMatchOneContinuousPass();
    void readErrors_data();
    void readErrors();
    void concurrentLoadsShareOneDecode();
    void symlinkSharesTheDecode();
    void releasedDecodeIsReadAgain();
    void failedLoadsEachTryAndReport();
    void enormousFrameCountInHeader();

private:
    QString media(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

    std::unique_ptr<TestSupport::TempHome> m_home;
    QString m_dir;
};

void TestSharedAudio::initTestCase()
{
    m_home = std::make_unique<TestSupport::TempHome>();
    QVERIFY(m_home->isValid());
    m_dir = m_home->makeDir(QStringLiteral("media"));

    // 44.1 kHz stereo, 441,000 frames: left 0.5, right 0.1, so the mono mix is 0.3.
    std::vector<float> stereo(441000 * 2);
    for (size_t i = 0; i < stereo.size(); i += 2) {
        stereo[i] = 0.5f;
        stereo[i + 1] = 0.1f;
    }
    QVERIFY(writeWav(media(QStringLiteral("stereo44k.wav")), 44100, 2, stereo));

    std::vector<float> mono(16000 * 2);
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = float(std::sin(double(i) * 0.05) * 0.25);
    QVERIFY(writeWav(media(QStringLiteral("mono16k.wav")), 16000, 1, mono));
    QVERIFY(writeWav(media(QStringLiteral("empty.wav")), 16000, 1, {}, SF_FORMAT_PCM_16));
    QVERIFY(TestSupport::makeTone(media(QStringLiteral("tone.flac")), 3.0, 48000));

    QFile notes(media(QStringLiteral("notes.wav")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not audio at all\n");
}

void TestSharedAudio::downmixesAndResamples()
{
    std::vector<float> out;
    QString error;
    QVERIFY2(AudioMixUtils::readMonoResampled(media(QStringLiteral("stereo44k.wav")), 16000, out, &error),
             qPrintable(error));
    // Ten seconds at 16 kHz are 160,000 frames, give or take the filter's edges. The check also
    // protects the loop below, where out.size() - 1000 is unsigned and would wrap for a very short
    // result.
    QVERIFY2(std::abs(int(out.size()) - 160000) < 200, qPrintable(QString::number(out.size())));
    // Away from the edges every sample is the average of the two channels.
    for (size_t i = 1000; i < out.size() - 1000; i += 997)
        QVERIFY2(std::abs(out[i] - 0.3f) < 1e-3f, qPrintable(QString::number(out[i])));
    QVERIFY(error.isEmpty());
}

void TestSharedAudio::sixteenKilohertzMonoPassesThrough()
{
    // Old content of the vector must be replaced; appending would give 32,002 samples.
    std::vector<float> out{1.0f, 2.0f};
    QVERIFY(AudioMixUtils::readMonoResampled(media(QStringLiteral("mono16k.wav")), 16000, out, nullptr));
    QCOMPARE(out.size(), size_t(32000));
    for (size_t i = 0; i < out.size(); ++i)
        QCOMPARE(out[i], float(std::sin(double(i) * 0.05) * 0.25));
}

void TestSharedAudio::longFilesMatchOneContinuousPass_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("targetRate");
    QTest::newRow("48 kHz, blocks and a tail") << 48000 << 1 << 25.3 << 16000;
    QTest::newRow("48 kHz, exactly two blocks") << 48000 << 1 << 20.0 << 16000;
    QTest::newRow("44.1 kHz stereo") << 44100 << 2 << 21.7 << 16000;
    QTest::newRow("8 kHz up") << 8000 << 1 << 31.0 << 16000;
    QTest::newRow("96 kHz") << 96000 << 1 << 12.5 << 16000;
    QTest::newRow("odd rate") << 11111 << 1 << 15.0 << 16000;
    // The lowest rate a recording has (lower ones are refused): the widest step up.
    QTest::newRow("lowest rate") << 4000 << 1 << 60.0 << 16000;
    QTest::newRow("shorter than a block") << 48000 << 1 << 4.0 << 16000;
}

void TestSharedAudio::longFilesMatchOneContinuousPass()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(double, seconds);
    QFETCH(int, targetRate);
    // Noise over a sweep: any seam or shift between blocks shows.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> noise(-0.2f, 0.2f);
    const size_t frames = size_t(seconds * rate);
    std::vector<float> samples(frames * size_t(channels));
    // The phase 2 * pi * (100t + 50t^2) lets the pitch climb by 100 Hz each second, from 100 Hz at
    // the start to 2,100 Hz at 20 s. Adding c shifts the second channel, so the mono mix differs
    // from either channel alone.
    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        for (int c = 0; c < channels; ++c)
            samples[i * size_t(channels) + size_t(c)] = float(0.4 * std::sin(2 * M_PI * (100 + 50 * t) * t + c)) + noise(rng);
    }
    // The row name keeps the files of the rows apart, so it must not contain a slash.
    const QString path = media(QStringLiteral("long_%1.wav").arg(QTest::currentDataTag()));
    QVERIFY(writeWav(path, rate, channels, samples));

    const std::vector<float> expected = continuousPass(path, targetRate);
    std::vector<float> out;
    QString error;
    QVERIFY2(AudioMixUtils::readMonoResampled(path, targetRate, out, &error), qPrintable(error));
    QCOMPARE(out.size(), expected.size());
    float worst = 0.0f;
    for (size_t i = 0; i < out.size(); ++i)
        worst = std::max(worst, std::abs(out[i] - expected[i]));
    QVERIFY2(worst < 1e-5f, qPrintable(QString::number(worst)));
}

void TestSharedAudio::readErrors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("readOk");
    QTest::addColumn<QString>("readError");
    QTest::addColumn<QString>("loadError");

    // Qt Test calls this after initTestCase(), so m_dir is set and the expected messages can hold
    // full paths.
    const QString missing = media(QStringLiteral("gone.wav"));
    const QString notes = media(QStringLiteral("notes.wav"));
    const QString empty = media(QStringLiteral("empty.wav"));
    QTest::newRow("missing") << missing << 16000 << false
                             << "Failed to open audio file for reading: " + missing
                             << "Failed to open audio file for reading: " + missing;
    QTest::newRow("not audio") << notes << 16000 << false << "Failed to open audio file for reading: " + notes
                               << "Failed to open audio file for reading: " + notes;
    // The two readers differ here: no samples is a valid result for readMonoResampled(), but
    // load() reports it as a failure.
    QTest::newRow("no frames") << empty << 16000 << true << "" << "Could not read audio: " + empty;
    // Only readMonoResampled() takes a rate. load() gets the same file as in the row above and so
    // gives the same text.
    QTest::newRow("rate 0") << empty << 0 << false << "Read invalid audio buffer from: " + empty
                            << "Could not read audio: " + empty;
}

void TestSharedAudio::readErrors()
{
    QFETCH(QString, file);
    QFETCH(int, rate);
    QFETCH(bool, readOk);
    QFETCH(QString, readError);
    QFETCH(QString, loadError);

    std::vector<float> out{1.0f};
    QString error;
    QCOMPARE(AudioMixUtils::readMonoResampled(file, rate, out, &error), readOk);
    QCOMPARE(error, readError);
    QVERIFY(out.empty());

    QString loadText = QStringLiteral("untouched");
    QVERIFY(!SharedAudio::load(file, &loadText));
    QCOMPARE(loadText, loadError);
    QVERIFY(!SharedAudio::load(file, nullptr));
}

void TestSharedAudio::concurrentLoadsShareOneDecode()
{
    // results keeps the samples alive to the end of the test. The later load() can get the same
    // pointer only because of that.
    const std::vector<SharedAudio::Samples> results = loadTogether(media(QStringLiteral("tone.flac")), 6);
    QVERIFY(results[0]);
    QVERIFY2(std::abs(int(results[0]->size()) - 48000) < 100, qPrintable(QString::number(results[0]->size())));
    for (const SharedAudio::Samples &r : results)
        QCOMPARE(r.get(), results[0].get());

    // A later caller shares it too, and leaves `error` alone.
    QString error = QStringLiteral("untouched");
    QCOMPARE(SharedAudio::load(media(QStringLiteral("tone.flac")), &error).get(), results[0].get());
    QCOMPARE(error, QStringLiteral("untouched"));
}

void TestSharedAudio::symlinkSharesTheDecode()
{
    const QString link = media(QStringLiteral("link.flac"));
    QVERIFY(QFile::link(media(QStringLiteral("tone.flac")), link));
    // real has to stay alive over the next two loads, or there would be nothing left to share.
    // Both other spellings lead to the same file, so the lookup has to go by the resolved path and
    // not by its text.
    const SharedAudio::Samples real = SharedAudio::load(media(QStringLiteral("tone.flac")), nullptr);
    QVERIFY(real);
    QCOMPARE(SharedAudio::load(link, nullptr).get(), real.get());
    QCOMPARE(SharedAudio::load(m_dir + QStringLiteral("/../media/./tone.flac"), nullptr).get(), real.get());
}

void TestSharedAudio::releasedDecodeIsReadAgain()
{
    const QString path = media(QStringLiteral("mono16k.wav"));
    SharedAudio::Samples first = SharedAudio::load(path, nullptr);
    QVERIFY(first);
    // A weak pointer watches the samples without keeping them alive. If the cache owned them,
    // expired() would stay false after the reset.
    const std::weak_ptr<const std::vector<float>> watch = first;
    first.reset();
    QVERIFY(watch.expired()); // the cache holds no strong reference

    // The address is not compared with the first one, since freed memory may be handed out again.
    // The length shows that the whole file was read.
    const SharedAudio::Samples second = SharedAudio::load(path, nullptr);
    QVERIFY(second);
    QCOMPARE(second->size(), size_t(32000));
}

void TestSharedAudio::failedLoadsEachTryAndReport()
{
    QStringList errors;
    const QString path = media(QStringLiteral("notes.wav"));
    // A failure leaves no samples to share, so each caller needs its own null result and its own
    // error text.
    const std::vector<SharedAudio::Samples> results = loadTogether(path, 4, &errors);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!results[i]);
        QCOMPARE(errors[i], QStringLiteral("Failed to open audio file for reading: ") + path);
    }
}

void TestSharedAudio::enormousFrameCountInHeader()
{
    // A real FLAC whose stream header claims 2^36 - 1 frames (about 16 days at 48 kHz).
    const QString path = media(QStringLiteral("liar.flac"));
    QVERIFY(QFile::copy(media(QStringLiteral("tone.flac")), path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("fLaC"));
    // The low seven bits hold the block type, 0 for the stream header. The top bit only marks the
    // last block and is masked off.
    QCOMPARE(bytes[4] & 0x7f, 0); // the first block is the stream header
    // Stream header at byte 8: 2+2+3+3 bytes of block and frame sizes, then 20 bits
    // rate, 3 bits channels, 5 bits depth and 36 bits of total frames.
    bytes[21] = char(bytes[21] | 0x0f);
    // The fields before the total take 10 bytes and 28 bits, so they end halfway through byte 21.
    // The low four bits of that byte, set above, and the 32 bits of bytes 22 to 25 make up the
    // 36-bit total.
    for (int i = 22; i < 26; ++i)
        bytes[i] = char(0xff);
    // readAll() left the position at the end, where a write would append instead of replacing the
    // header.
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    // Shows that the changed header is what libsndfile reports; without that, the failures below
    // could have another cause.
    qint64 frames = 0;
    QVERIFY(AudioProbe::sndfileLength(path, &frames, nullptr));
    QCOMPARE(frames, (qint64(1) << 36) - 1);

    // Every caller gets an answer; none blocks the next.
    QStringList errors;
    // At 16 kHz the claim comes to about 22.9 billion samples, or 92 GB of floats. The load has to
    // end in an error for each of the four callers instead.
    const std::vector<SharedAudio::Samples> results = loadTogether(path, 4, &errors);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!results[i]);
        QCOMPARE(errors[i], QStringLiteral("libsamplerate resample failed: ") + path);
    }
    QString error;
    QVERIFY(!SharedAudio::load(path, &error));
    QVERIFY(!error.isEmpty());

    // The file's real audio still decodes where the length claim does not matter.
    std::vector<float> out;
    QVERIFY(AudioMixUtils::readMonoResampled(path, 48000, out, nullptr));
    // The 3 s of tone at 48 kHz are 144,000 frames. The target equals the file's own rate, so no
    // conversion is needed.
    QVERIFY2(std::abs(int(out.size()) - 144000) < 100, qPrintable(QString::number(out.size())));
}

QTEST_GUILESS_MAIN(TestSharedAudio)
#include "tst_sharedaudio.moc"
