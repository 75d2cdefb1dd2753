/*
 * Drives RecordingWriter against part files in temporary folders and reads the results back
 * through PartFiles. A typical test starts a writer, pushes float buffers with a nanosecond stamp
 * or 0, stops it and compares frame counts, sample positions and error texts. Writing goes on
 * beside the test, so counts wanted during a take are polled, while those read after stop() are
 * final. Buffers hold one constant value, which makes time readable from the file: at 48000 Hz,
 * the first index of a value is the moment its span began.
 */
#include "Audio/RecordingWriter.h"

#include "FileSizeLimit.h"
#include "PartFiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <cstring>
#include <thread>

namespace {

// Nanoseconds in a millisecond. Stamps given to push() are built as startNs() plus milliseconds
// times this factor.
constexpr qint64 kMs = 1'000'000;

std::vector<float> constant(size_t n, float value)
{
    return std::vector<float>(n, value);
}

// Pushes `seconds` of a constant in 10 ms buffers stamped from `fromMs` on.
void pushSpan(RecordingWriter &w, RecordingWriter::Source source, qint64 t0, int fromMs, int toMs, float value)
{
    // 480 samples are 10 ms at 48000 Hz and must match the loop step, or stamps and lengths would
    // drift apart. A span from 0 to 1000 makes 100 pushes, 48000 samples.
    const std::vector<float> buffer = constant(480, value);
    // The end is exclusive, and a span that is no multiple of 10 is rounded up: 0 to 15 pushes 20
    // ms.
    for (int ms = fromMs; ms < toMs; ms += 10)
        w.push(source, buffer.data(), buffer.size(), t0 + ms * kMs);
}

// The largest size_t means "not found", which the tests also use to prove that a value is absent.
// Pass a single channel: on interleaved stereo the index would count values, not frames.
size_t firstIndexOf(const std::vector<qint16> &v, qint16 value)
{
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == value)
            return i;
    }
    return size_t(-1);
}

} // namespace

class TestRecordingWriter : public QObject
{
    Q_OBJECT

private slots:
    void sampleConversion_data();
    void sampleConversion();
    void headerAndMonoLayout();
    void lateSourceIsPadded();
    void earlySourceIsTrimmed_data();
    void earlySourceIsTrimmed();
    void pauseLeavesNoGap();
    void drainWaitsForTheSlowerChannel_data();
    void drainWaitsForTheSlowerChannel();
    void stalledSourceResumesAligned();
    void fullDiskIsReported();
    void writeFailureIsLatched();
    void stopAndDiscard();
    void startErrors();
};

void TestRecordingWriter::sampleConversion_data()
{
    QTest::addColumn<float>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("above range") << 1.5f << 32767;
    // The range is symmetric: full negative scale is -32767, so -32768 does not occur here.
    QTest::newRow("below range") << -1.5f << -32767;
    QTest::newRow("minus one") << -1.0f << -32767;
    QTest::newRow("one") << 1.0f << 32767;
    // 0.5 times 32767 is 16383.5, exactly between two integers. Rounding to even gives 16384,
    // where truncation would give 16383.
    QTest::newRow("half, to even") << 0.5f << 16384;
    QTest::newRow("zero") << 0.0f << 0;
    // NaN fails every ordered comparison, so clamping alone does not settle it, and converting it
    // to an integer is undefined in C++. It has to become silence.
    QTest::newRow("nan") << std::nanf("") << 0;
    QTest::newRow("infinity") << INFINITY << 32767;
}

void TestRecordingWriter::sampleConversion()
{
    QFETCH(float, in);
    QFETCH(int, out);
    QCOMPARE(int(RecordingWriter::toSample(in)), out);
}

void TestRecordingWriter::headerAndMonoLayout()
{
    QTemporaryDir dir;
    // Neither "sub" nor "folder" exists yet, so start() has to create the whole path.
    const QString path = dir.filePath(QStringLiteral("sub/folder/take_record.part"));
    RecordingWriter w;
    QString error;
    // After the path come sample rate, layout, microphone gain and system gain, as the header read
    // back below shows.
    QVERIFY2(w.start({path, 48000, 0, 1.5f, 0.25f}, &error), qPrintable(error));
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), qint64(64)); // header on disk before any sample
    const float samples[] = {1.5f, -1.5f, -1.0f, 0.5f, std::nanf("")};
    w.push(RecordingWriter::Mic, samples, 5, 0);
    const std::vector<float> other = constant(100, 0.9f);
    // Layout 0 records the microphone alone. These 100 system samples must leave no trace: the
    // count below stays at 5.
    w.push(RecordingWriter::System, other.data(), other.size(), 0);
    QVERIFY(w.stop(&error));
    QCOMPARE(w.framesWritten(), quint64(5));

    RecordingWriter::PartHeader h;
    const std::vector<qint16> frames = PartFiles::readFrames(path, &h);
    QCOMPARE(h.magic, RecordingWriter::Magic);
    QCOMPARE(h.version, 1u);
    QCOMPARE(h.sampleRate, 48000u);
    QCOMPARE(h.channels, 1u);
    QCOMPARE(h.layout, 0u);
    // The gains are stored, not applied. With 1.5 applied, the 0.5 sample would come out near
    // 24575 instead of the 16384 expected below.
    QCOMPARE(h.micGain, 1.5f);
    QCOMPARE(h.systemGain, 0.25f);
    QVERIFY(std::abs(h.startedAtMs - QDateTime::currentMSecsSinceEpoch()) < 60000);
    QCOMPARE(frames, (std::vector<qint16>{32767, -32767, -32767, 16384, 0}));
}

void TestRecordingWriter::lateSourceIsPadded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("late.part"));
    RecordingWriter w;
    // With no layout given the take has two interleaved channels, microphone first and system
    // second.
    QVERIFY(w.start({path}));
    const qint64 t0 = w.startNs();
    const std::vector<float> mic = constant(480, 0.25f);
    // 250 buffers of 480 make 120000 samples, 2.5 s. Stamped 0, they are simply lined up one
    // behind another. Less the 24000 samples of half a second, 96000 frames are written while the
    // system channel is still empty.
    for (int i = 0; i < 250; ++i)
        w.push(RecordingWriter::Mic, mic.data(), mic.size(), 0);
    // The microphone runs half a second ahead before the writer stops waiting.
    QTRY_COMPARE_WITH_TIMEOUT(w.framesWritten(), quint64(96000), 20000);
    // The system sound's first buffer is stamped 2 s after the start.
    const std::vector<float> sys = constant(4800, 0.5f);
    // 2 s is frame 96000, just where the silence written so far ends. The sound must land there
    // with nothing cut and no second padding, and the channel is then filled up to the
    // microphone's 120000.
    w.push(RecordingWriter::System, sys.data(), sys.size(), t0 + 2000 * kMs);
    QVERIFY(w.stop());
    const std::vector<qint16> system = PartFiles::channel(PartFiles::readFrames(path), 2, 1);
    QCOMPARE(system.size(), size_t(120000));
    QCOMPARE(firstIndexOf(system, 16384), size_t(96000));
    QCOMPARE(w.droppedSamples(RecordingWriter::System), quint64(0));
}

void TestRecordingWriter::earlySourceIsTrimmed_data()
{
    QTest::addColumn<int>("aheadMs");
    QTest::addColumn<quint64>("dropped");
    // The overlap is cut from the front of the buffer: 150 ms times 48 samples is 7200.
    QTest::newRow("150 ms ahead") << 150 << quint64(7200);
    // A small overlap is taken as jitter in the stamps and kept whole, so the tolerance lies
    // somewhere between 80 and 150 ms.
    QTest::newRow("80 ms ahead") << 80 << quint64(0);
    // The buffer is 200 ms long and starts 500 ms early, so it ends before the first one does and
    // all 9600 samples go.
    QTest::newRow("whole buffer early") << 500 << quint64(9600);
}

void TestRecordingWriter::earlySourceIsTrimmed()
{
    QFETCH(int, aheadMs);
    QFETCH(quint64, dropped);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("early.part"));
    RecordingWriter w;
    // Layout 1 records the system sound alone, so no microphone channel has to be waited for.
    QVERIFY(w.start({path, 48000, 1}));
    const qint64 t0 = w.startNs();
    const std::vector<float> first = constant(48000, 0.25f);
    w.push(RecordingWriter::System, first.data(), first.size(), t0);
    // 1 s delivered; the next buffer claims to start earlier than that.
    const std::vector<float> next = constant(9600, 0.5f);
    w.push(RecordingWriter::System, next.data(), next.size(), t0 + (1000 - aheadMs) * kMs);
    QVERIFY(w.stop());
    const quint64 got = w.droppedSamples(RecordingWriter::System);
    QCOMPARE(got, dropped);
    QCOMPARE(w.framesWritten(), quint64(48000 + 9600) - got);
}

void TestRecordingWriter::pauseLeavesNoGap()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pause.part"));
    RecordingWriter w;
    QVERIFY(w.start({path, 48000, 0}));
    const qint64 t0 = w.startNs();
    pushSpan(w, RecordingWriter::Mic, t0, 0, 1000, 0.25f);
    // Taken before pausing, and the end is read after resuming, so the measured pause is slightly
    // longer than the writer's own. That small excess must not turn into padding.
    const qint64 pauseStart = RecordingWriter::nowNs();
    w.setPaused(true);
    w.setPaused(true); // no change
    pushSpan(w, RecordingWriter::Mic, t0, 1000, 1200, 0.75f); // ignored while paused
    // The pause must take real time, because the later stamps are shifted by it. If the writer did
    // not subtract it, 300 ms would show up as 14400 zero samples.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    w.setPaused(false);
    const qint64 paused = RecordingWriter::nowNs() - pauseStart;
    // Stamps continue on the host clock, which ran on through the pause.
    const std::vector<float> buffer = constant(480, 0.5f);
    for (int ms = 0; ms < 1000; ms += 10)
        w.push(RecordingWriter::Mic, buffer.data(), buffer.size(), t0 + paused + (1000 + ms) * kMs);
    QVERIFY(w.stop());
    const std::vector<qint16> frames = PartFiles::readFrames(path);
    // Two seconds of unpaused sound are 96000 samples. Finding neither 0 nor the 0.75 level shows
    // that no gap was filled and nothing pushed during the pause got in.
    QCOMPARE(frames.size(), size_t(96000));
    QCOMPARE(firstIndexOf(frames, 0), size_t(-1));
    QCOMPARE(firstIndexOf(frames, RecordingWriter::toSample(0.75f)), size_t(-1));
}

void TestRecordingWriter::drainWaitsForTheSlowerChannel_data()
{
    QTest::addColumn<int>("micSamples");
    QTest::addColumn<int>("systemSamples");
    QTest::addColumn<int>("written");
    // The writer goes as far as the shorter channel, or to 24000 samples behind the longer one if
    // that is further. Here 30000 - 24000 = 6000 is beyond 1000, so 6000 frames are written.
    QTest::newRow("system far behind") << 30000 << 1000 << 6000;
    // 10000 is beyond 6000, so the writer stops where the system sound ends and pads nothing yet.
    QTest::newRow("within half a second") << 30000 << 10000 << 10000;
}

void TestRecordingWriter::drainWaitsForTheSlowerChannel()
{
    QFETCH(int, micSamples);
    QFETCH(int, systemSamples);
    QFETCH(int, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drain.part"));
    RecordingWriter w;
    QVERIFY(w.start({path}));
    // System first: whenever the writer wakes before the microphone arrives, it
    // has nothing both channels can fill, so what it writes is deterministic.
    const std::vector<float> sys = constant(size_t(systemSamples), 0.5f);
    w.push(RecordingWriter::System, sys.data(), sys.size(), 0);
    const std::vector<float> mic = constant(size_t(micSamples), 0.25f);
    w.push(RecordingWriter::Mic, mic.data(), mic.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(w.framesWritten(), quint64(written), 2000);
    // The count must also hold still: going further before stop() would fill in silence for sound
    // that may yet come.
    QTest::qWait(250);
    QCOMPARE(w.framesWritten(), quint64(written));
    QVERIFY(w.stop());
    // The final drain writes the rest, the shorter channel padded with zeros.
    QCOMPARE(w.framesWritten(), quint64(micSamples));
    const std::vector<qint16> frames = PartFiles::readFrames(path);
    const std::vector<qint16> system = PartFiles::channel(frames, 2, 1);
    QCOMPARE(system.size(), size_t(micSamples));
    QCOMPARE(system[size_t(systemSamples - 1)], RecordingWriter::toSample(0.5f));
    QCOMPARE(system[size_t(systemSamples)], qint16(0));
    QCOMPARE(system.back(), qint16(0));
}

void TestRecordingWriter::stalledSourceResumesAligned()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stall.part"));
    RecordingWriter w;
    QVERIFY(w.start({path}));
    const qint64 t0 = w.startNs();
    // The two sources alternate every 10 ms, so neither gets far ahead and the first second holds
    // real sound in both channels.
    for (int ms = 0; ms < 1000; ms += 10) {
        pushSpan(w, RecordingWriter::Mic, t0, ms, ms + 10, 0.25f);
        pushSpan(w, RecordingWriter::System, t0, ms, ms + 10, 0.25f);
    }
    // The system sound stalls for 2 s while the microphone goes on; the writer
    // fills the system channel with silence once the microphone is half a second ahead.
    pushSpan(w, RecordingWriter::Mic, t0, 1000, 3000, 0.25f);
    // The microphone stands at 3 s, 144000 samples; less 24000 that is 120000. The system channel
    // then holds 48000 real samples and 72000 zeros.
    QTRY_COMPARE_WITH_TIMEOUT(w.framesWritten(), quint64(120000), 20000);
    for (int ms = 3000; ms < 4000; ms += 10) {
        pushSpan(w, RecordingWriter::Mic, t0, ms, ms + 10, 0.25f);
        pushSpan(w, RecordingWriter::System, t0, ms, ms + 10, 0.5f);
    }
    QVERIFY(w.stop());
    const std::vector<qint16> frames = PartFiles::readFrames(path);
    QCOMPARE(frames.size() / 2, size_t(192000));
    const std::vector<qint16> system = PartFiles::channel(frames, 2, 1);
    // The resumed sound sits at its own time, 3 s in, not padded a second time.
    const size_t resumed = firstIndexOf(system, RecordingWriter::toSample(0.5f));
    // 3 s times 48000 is 144000. If the 72000 zeros already written were not counted as delivered,
    // the gap would be padded again and the sound would start at 216000.
    QCOMPARE(resumed, size_t(144000));
    QCOMPARE(system[100000], qint16(0));
}

void TestRecordingWriter::fullDiskIsReported()
{
    // The test services provide a small file system that is already full.
    const QString full = qEnvironmentVariable("TOLVAN_FULL_DIR");
    if (full.isEmpty())
        QSKIP("no full file system (TOLVAN_FULL_DIR)");
    // The process id keeps runs that share this folder from using the same file name.
    const QString path = QDir(full).filePath(QStringLiteral("take_%1.part").arg(QCoreApplication::applicationPid()));
    RecordingWriter w;
    QString error;
    // start() writes the header before it returns, so a full disk shows up here and not at the
    // first push.
    QVERIFY(!w.start({path}, &error));
    QCOMPARE(error, QStringLiteral("Cannot write header to %1").arg(path));
    QVERIFY(!w.isRunning());
    w.discard();
    QVERIFY(!QFileInfo::exists(path)); // the failed part file does not stay behind
}

void TestRecordingWriter::writeFailureIsLatched()
{
    // A file size limit stands in for a disk that fills up during the take.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("limited.part"));
    // The header takes 64 bytes, which leaves 20000, or 10000 mono 16-bit samples: the bound
    // checked at the end. The pointer allows the limit to be lifted before the final checks.
    auto limit = std::make_unique<TestSupport::FileSizeLimit>(64 + 20000);

    RecordingWriter w;
    QString error;
    const bool started = w.start({path, 48000, 0}, &error);
    const std::vector<float> samples = constant(48000, 0.25f);
    // The results of start() and stop() are kept and checked further down, once the limit is gone.
    if (started) {
        w.push(RecordingWriter::Mic, samples.data(), samples.size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!w.writeError().isEmpty(), 2000);
        w.push(RecordingWriter::Mic, samples.data(), samples.size(), 0); // piles up, never written
    }
    const bool stopped = w.stop(&error);
    limit.reset();

    QVERIFY(started);
    QVERIFY(!stopped);
    QCOMPARE(error, QStringLiteral("Write failed for %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(EFBIG))));
    QCOMPARE(w.writeError(), error);
    QVERIFY(w.framesWritten() <= 10000);
    QVERIFY(QFile::exists(path)); // stop never deletes the part file
    // The failure outlives the first stop(): asking again must not turn it into a success.
    QVERIFY(!w.stop());
}

void TestRecordingWriter::stopAndDiscard()
{
    RecordingWriter idle;
    // Stopping a writer that was never started counts as success, however often it is done.
    QVERIFY(idle.stop());
    QVERIFY(idle.stop());
    QCOMPARE(idle.framesWritten(), quint64(0));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone.part"));
    RecordingWriter w;
    QVERIFY(w.start({path}));
    const std::vector<float> samples = constant(4800, 0.25f);
    w.push(RecordingWriter::Mic, samples.data(), samples.size(), 0);
    // Called without stop(), so discard() has to end the running take itself before the file can
    // go.
    w.discard();
    QVERIFY(!QFile::exists(path));
    QVERIFY(!w.isRunning());
}

void TestRecordingWriter::startErrors()
{
    QTemporaryDir dir;
    RecordingWriter w;
    QString error;
    QVERIFY(!w.start({dir.filePath(QStringLiteral("a.part")), 0}, &error));
    QCOMPARE(error, QStringLiteral("Invalid sample rate"));
    // The refused start must leave the writer usable, here even with the same file name.
    QVERIFY(w.start({dir.filePath(QStringLiteral("a.part"))}, &error));
    QVERIFY(!w.start({dir.filePath(QStringLiteral("b.part"))}, &error));
    QCOMPARE(error, QStringLiteral("Recording writer is already running"));
    QVERIFY(w.stop());
    // A plain file where a folder is needed makes creation impossible for every user, which
    // missing permissions would not do for root.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RecordingWriter v;
    const QString impossible = dir.filePath(QStringLiteral("file/c.part"));
    QVERIFY(!v.start({impossible}, &error));
    // The text after the colon is the reason for the failure, which is not fixed here, so just the
    // beginning is compared.
    QVERIFY2(error.startsWith(QStringLiteral("Cannot create %1: ").arg(impossible)), qPrintable(error));
}

// A core application is enough, so no display is needed. The moc include has to follow because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestRecordingWriter)
#include "tst_recordingwriter.moc"
