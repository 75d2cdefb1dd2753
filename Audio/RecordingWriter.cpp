/*
 * Records one or two live sources into a 16-bit part file behind a fixed header. push places
 * samples on a per-source timeline derived from host time, claims their slots and copies them into
 * that source's ring; a single writer thread drains the rings, fills gaps with silence,
 * interleaves and writes. For each channel, the timeline equals the frames in the file plus the
 * samples in the ring plus those claimed but not yet copied, and the padding decisions rest on
 * that sum. start must finish its set-up before push accepts anything, and stop joins the writer
 * before it closes the file.
 */
#include "Audio/RecordingWriter.h"

#include "Utils/FileSync.h"
#include "Utils/Logger.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Bounds what a power loss can take to roughly the last five seconds of audio.
constexpr qint64 kSyncIntervalNs = 5'000'000'000LL;

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

// Only a file we made is removed; a device node given as path stays.
void removeRegularFile(const QString &path)
{
    if (!path.isEmpty() && QFileInfo(path).isFile())
        QFile::remove(path);
}

} // namespace

// ---- header -----------------------------------------------------------------

QByteArray RecordingWriter::encodeHeader(const PartHeader &h)
{
    // The fields take bytes 0 to 39 and the reserved block follows. decodeHeader reads the same
    // offsets, so a change here has to be made there too.
    QByteArray bytes(HeaderSize, '\0');
    auto *p = reinterpret_cast<uchar *>(bytes.data());
    qToLittleEndian<quint64>(h.magic, p);
    qToLittleEndian<quint32>(h.version, p + 8);
    qToLittleEndian<quint32>(h.sampleRate, p + 12);
    qToLittleEndian<quint32>(h.channels, p + 16);
    qToLittleEndian<quint32>(h.layout, p + 20);
    qToLittleEndian<qint64>(h.startedAtMs, p + 24);
    qToLittleEndian<float>(h.micGain, p + 32);
    qToLittleEndian<float>(h.systemGain, p + 36);
    std::memcpy(p + 40, h.reserved, sizeof h.reserved);
    return bytes;
}

RecordingWriter::PartHeader RecordingWriter::decodeHeader(const QByteArray &bytes)
{
    PartHeader h;
    if (bytes.size() < HeaderSize) {
        // A zero magic makes a short header fail the caller's magic check, although the other
        // fields hold their defaults.
        h.magic = 0;
        return h;
    }
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    h.magic = qFromLittleEndian<quint64>(p);
    h.version = qFromLittleEndian<quint32>(p + 8);
    h.sampleRate = qFromLittleEndian<quint32>(p + 12);
    h.channels = qFromLittleEndian<quint32>(p + 16);
    h.layout = qFromLittleEndian<quint32>(p + 20);
    h.startedAtMs = qFromLittleEndian<qint64>(p + 24);
    h.micGain = qFromLittleEndian<float>(p + 32);
    h.systemGain = qFromLittleEndian<float>(p + 36);
    std::memcpy(h.reserved, p + 40, sizeof h.reserved);
    return h;
}

// Returns 0 once the lock is held, otherwise the system error. Only a lock held elsewhere is worth
// waiting for, with a new try every 5 ms; any other error ends the attempt at once.
int RecordingWriter::lockPart(int fd, int patienceMs)
{
    const QDeadlineTimer deadline(patienceMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        const int error = errno;
        if (error != EWOULDBLOCK || deadline.hasExpired())
            return error;
        QThread::msleep(5);
    }
}

// ---- ring -------------------------------------------------------------------

void RecordingWriter::Ring::reset(size_t capacity)
{
    // Plain set-up with no protection against a running producer or reader; start calls it while
    // push still turns callers away and no writer thread exists.
    m_data.reset(new float[capacity]());
    m_capacity = capacity;
    m_write.store(0);
    m_read.store(0);
}

size_t RecordingWriter::Ring::available() const
{
    const quint64 w = m_write.load(std::memory_order_acquire);
    const quint64 r = m_read.load(std::memory_order_acquire);
    return size_t(w - r);
}

// Expects one producer per ring and n within the free space, which push ensures. The counters only
// grow, and their remainder gives the slot: with capacity 8, 14 written and n = 5, two samples go
// to slots 6 and 7 and three to slots 0 to 2.
void RecordingWriter::Ring::write(const float *samples, size_t n)
{
    const quint64 w = m_write.load(std::memory_order_relaxed);
    const size_t slot = size_t(w % m_capacity);
    const size_t first = std::min(n, m_capacity - slot);
    std::memcpy(m_data.get() + slot, samples, first * sizeof(float));
    std::memcpy(m_data.get(), samples + first, (n - first) * sizeof(float));
    // Published after the copy, so a reader that sees the new count also sees the samples.
    m_write.store(w + n);
}

void RecordingWriter::Ring::writeZeros(size_t n)
{
    const quint64 w = m_write.load(std::memory_order_relaxed);
    const size_t slot = size_t(w % m_capacity);
    const size_t first = std::min(n, m_capacity - slot);
    std::fill_n(m_data.get() + slot, first, 0.0f);
    std::fill_n(m_data.get(), n - first, 0.0f);
    m_write.store(w + n);
}

size_t RecordingWriter::Ring::read(float *dst, size_t n)
{
    const quint64 w = m_write.load(std::memory_order_acquire);
    const quint64 r = m_read.load(std::memory_order_acquire);
    n = std::min(n, size_t(w - r));
    const size_t slot = size_t(r % m_capacity);
    const size_t first = std::min(n, m_capacity - slot);
    std::memcpy(dst, m_data.get() + slot, first * sizeof(float));
    std::memcpy(dst + first, m_data.get(), (n - first) * sizeof(float));
    // Moved on only after the copy; until then the producer counts these slots as occupied and
    // does not overwrite them.
    m_read.store(r + n);
    return n;
}

// ---- writer -----------------------------------------------------------------

RecordingWriter::RecordingWriter() = default;

RecordingWriter::~RecordingWriter()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    if (m_running.load())
        stop(nullptr);
}

// Monotonic, so setting the wall clock does not shift the timeline. Host times given to push must
// come from this same clock.
qint64 RecordingWriter::nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

qint16 RecordingWriter::toSample(float x)
{
    // Must come first: NaN fails both comparisons below and would reach lrintf, whose result for
    // it is unspecified.
    if (std::isnan(x))
        return 0;
    if (x < -1.0f)
        return -32767;
    if (x > 1.0f)
        return 32767;
    // Halves to even under the default rounding mode.
    return qint16(std::lrintf(x * 32767.0f));
}

bool RecordingWriter::usesSource(Source source) const
{
    switch (m_options.layout) {
    case 2:
        return true;
    case 1:
        return source == System;
    default:
        return source == Mic;
    }
}

quint64 RecordingWriter::droppedSamples(Source source) const
{
    return (source == Mic ? m_mic : m_system).dropped.load();
}

QString RecordingWriter::writeError() const
{
    QMutexLocker lock(&m_errorMutex);
    return m_error;
}

bool RecordingWriter::start(const Options &options, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (m_running.load())
        return fail(QStringLiteral("Recording writer is already running"));
    m_options = options;
    if (m_options.sampleRate <= 0)
        return fail(QStringLiteral("Invalid sample rate"));

    const QString path = m_options.path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail(QStringLiteral("Cannot create %1: %2").arg(path, m_file.errorString()));
    // Held until the file is closed: recovery in any process leaves a part that
    // is being written alone. A file system without locks only loses that guard.
    if (const int error = lockPart(m_file.handle(), LockPatienceMs))
        logLine(Logger::WARNING, QStringLiteral("[RecordingWriter] Cannot lock %1: %2")
                                     .arg(Logger::pathTag(path), QString::fromLocal8Bit(std::strerror(error))));

    PartHeader header;
    header.sampleRate = quint32(m_options.sampleRate);
    header.channels = quint32(channels());
    header.layout = quint32(m_options.layout);
    header.startedAtMs = QDateTime::currentMSecsSinceEpoch();
    header.micGain = m_options.micGain;
    header.systemGain = m_options.systemGain;
    const QByteArray bytes = encodeHeader(header);
    QString reason;
    if (!writeAll(bytes.constData(), bytes.size(), &reason)) {
        m_file.close();
        removeRegularFile(path);
        return fail(QStringLiteral("Cannot write header to %1").arg(path));
    }
    // The new name survives a power loss, not only the data written under it.
    FileSync::syncDirectory(QFileInfo(path).absolutePath());

    // m_running is still false here, so push returns before it touches the rings or counters being
    // reset.
    for (Channel *c : {&m_mic, &m_system}) {
        c->ring.reset(RingCapacity);
        c->timeline.store(0);
        c->dropped.store(0);
    }
    m_first.assign(ChunkFrames, 0.0f);
    m_second.assign(ChunkFrames, 0.0f);
    m_frames.assign(ChunkFrames * 2, 0);
    {
        QMutexLocker lock(&m_errorMutex);
        m_error.clear();
    }
    m_failed.store(false);
    m_framesWritten.store(0);
    m_pausedNs.store(0);
    m_paused.store(false);
    m_stopRequested.store(false);

    // This is time zero of both timelines, so it has to be set before m_running lets push subtract
    // it.
    m_startNs = nowNs();
    m_lastSyncNs = m_startNs;
    m_running.store(true);
    m_thread = std::thread([this] { writerLoop(); });

    logLine(Logger::INFO, QStringLiteral("[RecordingWriter] Recording to %1 (%2 Hz, %3 ch)")
                              .arg(path)
                              .arg(m_options.sampleRate)
                              .arg(channels()));
    return true;
}

void RecordingWriter::push(Source source, const float *samples, size_t count, qint64 hostTimeNs)
{
    if (!samples || count == 0 || !m_running.load() || m_paused.load() || !usesSource(source))
        return;
    Channel &c = source == Mic ? m_mic : m_system;
    const int rate = m_options.sampleRate;
    // The slot where the first sample belongs, with pauses taken out: at 48000 Hz, 2 s after the
    // start with 0.5 s paused gives 72000. Without a host time the samples simply follow the
    // previous ones.
    const qint64 expected =
        hostTimeNs > 0 ? qint64(std::round(double(rate) * double(hostTimeNs - m_startNs - m_pausedNs.load()) / 1e9)) : 0;
    // Differences within these limits count as jitter and the samples are appended unchanged. At
    // 48000 Hz the limits are 2400 samples late and 4800 early.
    const qint64 lateLimit = qint64(std::floor(0.05 * rate));
    const qint64 earlyLimit = qint64(std::floor(0.1 * rate));

    // Claim the slots first: the writer pads a dry ring only when every claimed
    // sample has arrived, and a claim that races with its padding is made again.
    size_t pad = 0, skip = 0, keep = 0;
    quint64 lost = 0;
    quint64 timeline = c.timeline.load();
    do {
        pad = skip = 0;
        lost = 0;
        if (hostTimeNs > 0) {
            const qint64 gap = expected - qint64(timeline);
            if (gap > lateLimit) {
                // With 72000 expected and the timeline at 69000, the gap of 3000 becomes silence.
                // Taking at most half the free space leaves room for the samples themselves.
                pad = size_t(std::min<qint64>(gap, qint64(c.ring.freeSpace() / 2)));
                lost = quint64(gap) - pad;
            } else if (gap < -earlyLimit) {
                // With 72000 expected and the timeline at 78000, the source is 6000 ahead, so a
                // block of 960 is skipped whole.
                skip = size_t(std::min<qint64>(qint64(count), -gap));
                lost = skip;
            }
        }
        const size_t room = c.ring.freeSpace() - pad;
        keep = std::min(count - skip, room);
        lost += count - skip - keep;
    } while (!c.timeline.compare_exchange_weak(timeline, timeline + pad + keep));

    if (lost > 0)
        c.dropped.fetch_add(lost);
    if (pad > 0)
        c.ring.writeZeros(pad);
    if (keep > 0)
        c.ring.write(samples + skip, keep);
    // Smaller amounts wait for the writer's 100 ms timeout, which also bounds the delay if this
    // notification finds nobody waiting.
    if (c.ring.available() > ChunkFrames - 1)
        m_wake.notify_one();
}

void RecordingWriter::setPaused(bool paused)
{
    if (m_paused.load() == paused)
        return;
    if (paused) {
        m_pauseStartNs = nowNs();
        m_paused.store(true);
    } else {
        // Added before m_paused is cleared, so the first push let through already subtracts the
        // whole pause. A pause from 10 s to 14 s puts audio captured at 15 s at 11 s in the file.
        m_pausedNs.fetch_add(nowNs() - m_pauseStartNs);
        m_paused.store(false);
    }
}

void RecordingWriter::writerLoop()
{
    while (!m_stopRequested.load()) {
        {
            std::unique_lock<std::mutex> lock(m_wakeMutex);
            // No condition is checked on waking, since an early wake-up merely drains what is
            // there.
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
        }
        if (!drain(false))
            break;
        const qint64 now = nowNs();
        if (now - m_lastSyncNs > kSyncIntervalNs) {
            if (!syncFile())
                break;
            m_lastSyncNs = now;
        }
    }
    // Empties the rings after a stop request; after a failure it returns at once because m_failed
    // is set.
    drain(true);
}

// How much of `frames` a channel fills now. A ring that holds fewer samples is
// padded with silence only when its source has nothing claimed and still in
// flight; otherwise the step waits for those samples rather than filling their time.
RecordingWriter::Take RecordingWriter::planTake(Channel &c, size_t frames, bool final)
{
    quint64 timeline = c.timeline.load();
    const size_t available = c.ring.available();
    if (available >= frames)
        return {frames, frames};
    // Every channel has exactly framesWritten slots in the file.
    const quint64 inFile = m_framesWritten.load();
    const quint64 silence = frames - available;
    // With 1000 frames in the file, 300 samples in the ring and 480 wanted, a timeline of 1300
    // means nothing is in flight: it moves to 1480 and 180 zeros are added. At 1460, 160 samples
    // are still coming and only 300 frames are taken. The exchange fails if push claims slots in
    // between.
    if (timeline == inFile + available && c.timeline.compare_exchange_strong(timeline, timeline + silence))
        return {available, frames};
    if (final) {
        // The sources have stopped: what is left is filled.
        c.timeline.fetch_add(silence);
        return {available, frames};
    }
    return {available, available};
}

bool RecordingWriter::drain(bool final)
{
    if (m_failed.load())
        return false;
    Channel *first = m_options.layout == 1 ? &m_system : &m_mic;
    Channel *second = m_options.layout == 2 ? &m_system : nullptr;
    const size_t halfSecond = size_t(std::floor(m_options.sampleRate * 0.5));

    for (;;) {
        size_t d = first->ring.available();
        // While recording, the step follows the shorter ring until the other is more than half a
        // second ahead; then the excess is written and the lagging source padded. At 48000 Hz,
        // 30000 against 1000 samples gives 6000 frames, while 20000 against 1000 gives 1000. The
        // last drain takes the longer ring whole.
        if (second) {
            const size_t e = second->ring.available();
            if (final)
                d = std::max(d, e);
            else if (d > e + halfSecond)
                d -= halfSecond;
            else if (e > d + halfSecond)
                d = e - halfSecond;
            else
                d = std::min(d, e);
        }
        if (d == 0)
            return true;
        size_t n = std::min(d, ChunkFrames);
        // At most one channel is short of n: the other held at least d, and rings
        // only grow between the writer's reads.
        const Take a = planTake(*first, n, final);
        n = std::min(n, a.frames);
        const Take b = second ? planTake(*second, n, final) : Take{n, n};
        // Since only one channel can be short, n does not shrink after a timeline was advanced for
        // padding, which would leave that timeline ahead of the file.
        n = std::min(n, b.frames);
        // The short channel has nothing ready but samples in flight, so the rest waits for the
        // next round.
        if (n == 0)
            return true;
        const size_t gotFirst = first->ring.read(m_first.data(), std::min(a.samples, n));
        std::fill(m_first.begin() + std::ptrdiff_t(gotFirst), m_first.begin() + std::ptrdiff_t(n), 0.0f);
        if (second) {
            const size_t gotSecond = second->ring.read(m_second.data(), std::min(b.samples, n));
            std::fill(m_second.begin() + std::ptrdiff_t(gotSecond), m_second.begin() + std::ptrdiff_t(n), 0.0f);
        }
        if (!writeInterleaved(m_first.data(), second ? m_second.data() : nullptr, n))
            return false;
    }
}

// frames must not exceed ChunkFrames, the size the buffers were given in start.
bool RecordingWriter::writeInterleaved(const float *first, const float *second, size_t frames)
{
    const int ch = channels();
    if (ch == 2) {
        for (size_t i = 0; i < frames; ++i) {
            m_frames[2 * i] = toSample(first[i]);
            m_frames[2 * i + 1] = toSample(second ? second[i] : 0.0f);
        }
    } else {
        for (size_t i = 0; i < frames; ++i)
            m_frames[i] = toSample(first[i]);
    }
    const qint64 bytes = qint64(frames) * ch * qint64(sizeof(qint16));
    QString reason;
    if (!writeAll(reinterpret_cast<const char *>(m_frames.data()), bytes, &reason)) {
        failWrite(QStringLiteral("Write failed for %1: %2").arg(m_options.path, reason));
        return false;
    }
    // Counted only after the whole block is written; planTake compares this number with the
    // timelines.
    m_framesWritten.fetch_add(frames);
    return true;
}

// Straight to the descriptor, so a short write or a full disk is seen with its
// system error at the write that hit it.
bool RecordingWriter::writeAll(const char *data, qint64 size, QString *reason)
{
    const int fd = m_file.handle();
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 sets no errno, so it is reported as a full disk instead of being
        // tried forever.
        if (n <= 0) {
            *reason = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : ENOSPC));
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool RecordingWriter::syncFile()
{
    if (!m_file.isOpen())
        return true;
    // EINVAL: the file does not support syncing (a pipe or device); nothing to wait for.
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL) {
        failWrite(QStringLiteral("Sync failed for %1: %2").arg(m_options.path, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    return true;
}

void RecordingWriter::failWrite(const QString &text)
{
    {
        QMutexLocker lock(&m_errorMutex);
        // The first error is kept as the cause, and it is stored before m_failed is set so that
        // whoever sees the flag finds the text.
        if (m_error.isEmpty())
            m_error = text;
    }
    m_failed.store(true);
    logLine(Logger::CRITICAL, QStringLiteral("[RecordingWriter] %1").arg(text));
}

// The writer does its last drain before the join returns, and m_running stays true until then, so
// the sources must have stopped pushing beforehand. A call when nothing is running only reports
// the last outcome.
bool RecordingWriter::stop(QString *error)
{
    if (!m_running.load())
        return !m_failed.load();
    m_stopRequested.store(true);
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    m_running.store(false);
    if (!m_failed.load())
        syncFile();
    // Closing also gives up the lock taken in start, so it comes after the final sync.
    m_file.close();
    if (error && m_failed.load())
        *error = writeError();
    logLine(Logger::INFO, QStringLiteral("[RecordingWriter] Stopped: %1 frames, dropped mic=%2 system=%3, paused %4 ms")
                              .arg(m_framesWritten.load())
                              .arg(m_mic.dropped.load())
                              .arg(m_system.dropped.load())
                              .arg(m_pausedNs.load() / 1'000'000));
    return !m_failed.load();
}

void RecordingWriter::discard()
{
    // The writer has to be finished and the file closed before its name is removed.
    stop(nullptr);
    removeRegularFile(m_options.path);
}
