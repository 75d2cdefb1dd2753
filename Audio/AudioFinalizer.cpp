#include "Audio/AudioFinalizer.h"

#include "Audio/EchoCanceller.h"
#include "Audio/LoudnessEnvelope.h"
#include "Audio/StreamingResampler.h"
#include "Utils/FileSync.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr qint64 kChunkFrames = 16384;
constexpr float kFarActive = 0.005f;  // system level above which the far side is talking
constexpr float kSpeechLevel = 0.003f;
constexpr double kTargetRms = 0.1;
constexpr double kMaxTrackScale = 20.0;
constexpr double kKeepReductionDb = 2.0;
constexpr int kWindowMs = 20;

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

// Sequential reads of whole frames from a part file (or the cancellation scratch file).
class PartReader
{
public:
    bool open(const QString &path, int channels, qint64 frames)
    {
        m_file.setFileName(path);
        m_channels = channels;
        m_frames = frames;
        return m_file.open(QIODevice::ReadOnly);
    }
    QString errorString() const { return m_file.errorString(); }
    // Up to n frames from frame `start`; 0 at the end or when no whole frame could be read.
    qint64 readAt(qint64 start, qint16 *dst, qint64 n)
    {
        if (start < 0 || start >= m_frames || n <= 0)
            return 0;
        n = std::min(n, m_frames - start);
        const qint64 frameBytes = 2 * qint64(m_channels);
        if (!m_file.seek(RecordingWriter::HeaderSize + start * frameBytes))
            return 0;
        const qint64 got = m_file.read(reinterpret_cast<char *>(dst), n * frameBytes);
        if (got <= 0)
            return 0;
        const qint64 frames = got / frameBytes;
        qFromLittleEndian<qint16>(dst, frames * m_channels, dst);
        return frames;
    }

private:
    QFile m_file;
    int m_channels = 1;
    qint64 m_frames = 0;
};

// RMS per window of a stream of samples (already scaled to -1..1).
struct WindowRms
{
    explicit WindowRms(int length) : window(length) {}
    int window = 1;
    double sum = 0.0;
    int count = 0;
    std::vector<float> values;

    void add(double v)
    {
        sum += v * v;
        if (++count == window) {
            values.push_back(float(std::sqrt(sum / count)));
            sum = 0.0;
            count = 0;
        }
    }
    void finishPartial()
    {
        if (count > 0)
            values.push_back(float(std::sqrt(sum / count)));
        sum = 0.0;
        count = 0;
    }
};

template<typename T>
T upperMedian(std::vector<T> v)
{
    const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

inline float clampUnit(double v)
{
    return float(std::clamp(v, -1.0, 1.0));
}

class FileGuard
{
public:
    explicit FileGuard(QString path) : m_path(std::move(path)) {}
    ~FileGuard()
    {
        if (!m_path.isEmpty())
            QFile::remove(m_path);
    }
    void release() { m_path.clear(); }

private:
    QString m_path;
};

// A finished file's data and its folder entry reach the disk before the part
// file it replaces is deleted.
bool syncToDisk(const QString &path)
{
    const bool ok = FileSync::syncFile(path);
    FileSync::syncDirectory(QFileInfo(path).absolutePath());
    return ok;
}

// An exclusive advisory lock on a part file. The writer holds one while it
// records and the finishing thread while it works, so recovery (in this or any
// other process) leaves such a file alone. A file system without locks gives
// no protection but stops nothing. A holder waits out another's look at the
// part (patienceMs); a look passes 0.
class PartLock
{
public:
    PartLock(const QString &path, int patienceMs)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            return;
        const int error = RecordingWriter::lockPart(m_fd, patienceMs);
        if (error == 0)
            return;
        m_busy = error == EWOULDBLOCK;
        ::close(m_fd);
        m_fd = -1;
    }
    ~PartLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PartLock(const PartLock &) = delete;
    PartLock &operator=(const PartLock &) = delete;
    bool busy() const { return m_busy; }

private:
    int m_fd = -1;
    bool m_busy = false;
};

bool validGain(float g)
{
    return std::isfinite(g) && g >= 0.0f && g <= 2.0f;
}

// Header fields that agree with each other: a layout the writer knows and the
// channel count it implies.
bool consistentLayout(const RecordingWriter::PartHeader &h)
{
    return h.layout <= 2 && h.channels == (h.layout == 2 ? 2u : 1u);
}

// Content evidence: interleaved two-channel audio read as one channel jumps
// between two signals at every sample, so neighbours two samples apart are
// closer than direct neighbours; for one channel it is the other way round.
int channelsFromContent(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const qint64 bytes = size - RecordingWriter::HeaderSize;
    constexpr qint64 kWindowBytes = 4 << 20;
    const qint64 start = RecordingWriter::HeaderSize + std::max<qint64>(0, (bytes - kWindowBytes) / 2 / 4 * 4);
    if (!file.seek(start))
        return 0;
    const QByteArray data = file.read(std::min(bytes, kWindowBytes));
    const qsizetype n = data.size() / 2;
    if (n < 1024)
        return 0;
    double lag1 = 0.0, lag2 = 0.0, level = 0.0;
    qint16 prev2 = qFromLittleEndian<qint16>(data.constData());
    qint16 prev1 = qFromLittleEndian<qint16>(data.constData() + 2);
    for (qsizetype i = 2; i < n; ++i) {
        const qint16 x = qFromLittleEndian<qint16>(data.constData() + 2 * i);
        lag1 += std::abs(int(x) - int(prev1));
        lag2 += std::abs(int(x) - int(prev2));
        level += std::abs(int(x));
        prev2 = prev1;
        prev1 = x;
    }
    if (level < 8.0 * double(n) || lag1 <= 0.0)
        return 0; // silence tells nothing
    const double ratio = lag2 / lag1;
    if (ratio < 0.8)
        return 2;
    if (ratio > 1.25)
        return 1;
    return 0;
}

// Time evidence: a take's part file is named by its start and last written at
// its end, and pauses only make the span longer than the audio. 2 when the
// samples are too many for one channel in that span, 1 when one channel fits
// the span closely and two would not, 0 otherwise.
int channelsFromTiming(const QFileInfo &info, qint64 size)
{
    const QDateTime started = LibraryPaths::startFromName(info.fileName());
    if (!started.isValid())
        return 0;
    const double elapsed = started.msecsTo(info.lastModified()) / 1000.0;
    if (elapsed < 0.0 || elapsed > 2.0 * 86400.0)
        return 0;
    const double slack = 2.0 + 0.02 * elapsed;
    const double mono = double(size - RecordingWriter::HeaderSize) / 2.0 / RecordingWriter::CaptureRate;
    const double stereo = mono / 2.0;
    if (stereo > elapsed + slack)
        return 0; // the times do not belong to this take
    if (mono > elapsed + slack)
        return 2;
    if (std::abs(elapsed - mono) <= slack && std::abs(elapsed - stereo) > slack)
        return 1;
    return 0;
}

// 1 or 2 when the samples after the header read as that many channels, 0 when
// that cannot be decided: time evidence that rules one channel out first, then
// the content, then a header whose layout fields still agree.
int guessChannels(const QString &path)
{
    const QFileInfo info(path);
    const qint64 size = info.size();
    if (size <= RecordingWriter::HeaderSize)
        return 0;
    if (const int timed = channelsFromTiming(info, size); timed == 2)
        return 2;
    if (const int heard = channelsFromContent(path, size))
        return heard;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const RecordingWriter::PartHeader h = RecordingWriter::decodeHeader(file.read(RecordingWriter::HeaderSize));
        if (h.magic == RecordingWriter::Magic && consistentLayout(h))
            return int(h.channels);
    }
    return channelsFromTiming(info, size);
}

// A free name beside `path` for a file moved aside.
QString asideName(const QString &path)
{
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged%1").arg(n);
    return aside;
}

enum class PassOutcome { Done, Failed, Cancelled };

struct CancellationStats
{
    double inputEnergy = 0.0;
    double outputEnergy = 0.0;
    double reductionDb() const
    {
        if (outputEnergy <= 0.0)
            return inputEnergy > 0.0 ? 99.0 : 0.0;
        return 10.0 * std::log10(inputEnergy / outputEnergy);
    }
};

std::mutex layoutMutex;
AudioFinalizer::EchoPassLayout currentLayout;

// Writes the scratch file: the echo-cancelled microphone beside the system sound
// as recorded. The canceller is what costs, so the take is cut into segments
// that run side by side; each segment's canceller first adapts on the audio
// before it, and only the segment itself is written. A canceller learns the
// echo only while the far side talks, so when it said too little just before
// a segment, the warm-up also takes the stretches further back where it
// talked, as a single pass would have remembered them. The cut depends on the
// take alone, so the result is the same on any number of threads, and a take
// of one segment gets exactly a single pass.
class EchoPass
{
public:
    // farLevels: the system channel's 20 ms levels as recorded (unshifted).
    EchoPass(const QString &partPath, const QString &scratchPath, int sampleRate, qint64 frames, int delayMs,
             const std::vector<float> &farLevels)
        : m_partPath(partPath)
        , m_scratchPath(scratchPath)
        , m_rate(sampleRate)
        , m_frames(frames)
        , m_offset(EchoCanceller::referenceOffsetSamples(delayMs, sampleRate, 40))
        , m_frame(std::max(1, sampleRate / 100))
        , m_chunk(std::max<qint64>(m_frame, (kChunkFrames / m_frame) * m_frame))
        , m_window(std::max(1, sampleRate / 50))
        , m_farLevels(farLevels)
    {
    }

    // report receives the pass's share of the finishing progress and returns
    // false to cancel; it is called on the calling thread only.
    PassOutcome run(const QByteArray &headerBytes, const std::function<bool(int)> &report, CancellationStats &stats)
    {
        QFile scratch(m_scratchPath);
        if (!scratch.open(QIODevice::WriteOnly | QIODevice::Truncate) || scratch.write(headerBytes) != headerBytes.size()
            || !scratch.flush())
            return PassOutcome::Failed;
        scratch.close();

        const AudioFinalizer::EchoPassLayout layout = AudioFinalizer::echoPassLayout();
        cut(layout);
        std::vector<CancellationStats> segmentStats(m_segments.size());
        const int threads = int(std::min<size_t>(m_segments.size(), size_t(std::max(1, threadCount(layout)))));
        int running = threads;
        std::vector<std::thread> workers;
        workers.reserve(size_t(threads));
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                for (size_t s = m_next++; s < m_segments.size() && !m_stop; s = m_next++) {
                    if (cancelSegment(m_segments[s], segmentStats[s]) == PassOutcome::Failed) {
                        m_failed = true;
                        m_stop = true;
                    }
                }
                const std::lock_guard<std::mutex> lock(m_mutex);
                --running;
                m_finished.notify_all();
            });
        }
        bool cancelled = false;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (running > 0) {
                m_finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; });
                lock.unlock();
                if (!cancelled && !report(progress())) {
                    cancelled = true;
                    m_stop = true;
                }
                lock.lock();
            }
        }
        for (std::thread &w : workers)
            w.join();
        if (m_failed)
            return PassOutcome::Failed;
        if (cancelled)
            return PassOutcome::Cancelled;
        for (const CancellationStats &s : segmentStats) {
            stats.inputEnergy += s.inputEnergy;
            stats.outputEnergy += s.outputEnergy;
        }
        return PassOutcome::Done;
    }

private:
    struct Segment
    {
        std::vector<qint64> warmup; // chunk starts, in time order
        qint64 from = 0;
        qint64 to = 0;
    };

    static int threadCount(const AudioFinalizer::EchoPassLayout &layout)
    {
        if (layout.threads > 0)
            return layout.threads;
        return int(std::max(1u, std::thread::hardware_concurrency() / 2));
    }

    // Windows of the chunk at frame c whose reference the far side talks in.
    qint64 farTalk(qint64 c) const
    {
        const qint64 first = std::max<qint64>(0, (c + m_offset) / m_window);
        const qint64 end = std::min<qint64>(qint64(m_farLevels.size()), (c + m_offset + m_chunk) / m_window);
        qint64 talk = 0;
        for (qint64 w = first; w < end; ++w)
            talk += m_farLevels[size_t(w)] >= kFarActive ? 1 : 0;
        return talk;
    }

    // The warm-up of the segment starting at `from`: the chunks of the
    // `warmup` frames before it and, while those hold less far-side talk than
    // `talkWindows`, earlier chunks where the far side talks at all: a single
    // pass adapts on every word, also when the far side only puts one in now
    // and then. Each such chunk comes with the chunk before it, so the
    // canceller meets it with the reference history it really had. Only
    // talking chunks and their lead-ins are run, so a long quiet stretch costs
    // nothing, and no more of them than four times the chunks the wanted talk
    // fills, so sparse talk costs no more than talk through whole chunks.
    std::vector<qint64> warmupChunks(qint64 from, qint64 warmup, qint64 talkWindows) const
    {
        const qint64 near = std::max<qint64>(0, from - warmup);
        std::vector<qint64> chunks;
        qint64 talk = 0;
        for (qint64 c = near; c < from; c += m_chunk) {
            chunks.push_back(c);
            talk += farTalk(c);
        }
        const qint64 windowsPerChunk = std::max<qint64>(1, m_chunk / m_window);
        const qint64 budget = 4 * ((talkWindows + windowsPerChunk - 1) / windowsPerChunk);
        qint64 taken = 0;
        qint64 needsLeadIn = near; // the earliest chunk taken so far
        for (qint64 c = near - m_chunk; c >= 0 && talk < talkWindows && taken < budget; c -= m_chunk) {
            const qint64 t = farTalk(c);
            if (t == 0)
                continue;
            if (c + m_chunk != needsLeadIn) {
                chunks.push_back(needsLeadIn - m_chunk);
                ++taken;
            }
            chunks.push_back(c);
            ++taken;
            talk += t;
            needsLeadIn = c;
        }
        std::sort(chunks.begin(), chunks.end());
        chunks.erase(std::unique(chunks.begin(), chunks.end()), chunks.end());
        return chunks;
    }

    // Segments in whole chunks, so that every chunk is either adaptation or output.
    void cut(const AudioFinalizer::EchoPassLayout &layout)
    {
        const qint64 length = std::max<qint64>(1, qint64(layout.segmentSeconds) * m_rate / m_chunk) * m_chunk;
        const qint64 warmup = std::max<qint64>(0, qint64(layout.warmupSeconds) * m_rate / m_chunk) * m_chunk;
        const qint64 talkWindows = std::max<qint64>(0, qint64(layout.warmupTalkSeconds) * 1000 / kWindowMs);
        m_segments.clear();
        m_total = 0;
        for (qint64 from = 0; from < m_frames; from += length) {
            Segment s{warmupChunks(from, warmup, talkWindows), from, std::min(from + length, m_frames)};
            m_total += qint64(s.warmup.size()) * m_chunk + (s.to - s.from);
            m_segments.push_back(std::move(s));
        }
    }

    int progress() const { return int(10 + m_done * 30 / std::max<qint64>(1, m_total)); }

    PassOutcome cancelSegment(const Segment &segment, CancellationStats &stats)
    {
        PartReader nearReader;
        PartReader refReader;
        QFile scratch(m_scratchPath);
        if (!nearReader.open(m_partPath, 2, m_frames) || !refReader.open(m_partPath, 2, m_frames)
            || !scratch.open(QIODevice::ReadWrite))
            return PassOutcome::Failed;

        const qint64 frame = m_frame;
        EchoCanceller::Canceller canceller(m_rate, int(frame), 250);
        std::vector<qint16> nearBuf(size_t(m_chunk) * 2);
        std::vector<qint16> refBuf(size_t(m_chunk) * 2);
        std::vector<qint16> outBuf(size_t(m_chunk) * 2);
        std::vector<short> nearFrame(static_cast<size_t>(frame));
        std::vector<short> farFrame(static_cast<size_t>(frame));
        std::vector<short> cancelled(static_cast<size_t>(frame));

        std::vector<qint64> chunks = segment.warmup;
        for (qint64 c = segment.from; c < segment.to; c += m_chunk)
            chunks.push_back(c);
        for (const qint64 c : chunks) {
            if (m_stop)
                return PassOutcome::Cancelled;
            const qint64 n = nearReader.readAt(c, nearBuf.data(), std::min(m_chunk, segment.to - c));
            if (n <= 0)
                break;
            // Reference frames c + offset ... that exist; the rest is silence.
            std::fill(refBuf.begin(), refBuf.end(), qint16(0));
            const qint64 refStart = c + m_offset;
            const qint64 from = std::max<qint64>(refStart, 0);
            const qint64 to = std::min(refStart + n, m_frames);
            if (to > from)
                refReader.readAt(from, refBuf.data() + (from - refStart) * 2, to - from);

            const bool output = c >= segment.from;
            for (qint64 t = 0; t < n; t += frame) {
                const qint64 len = std::min<qint64>(frame, n - t);
                double farSum = 0.0;
                for (qint64 i = 0; i < frame; ++i) {
                    const bool in = i < len;
                    nearFrame[size_t(i)] = in ? nearBuf[size_t(2 * (t + i))] : 0;
                    farFrame[size_t(i)] = in ? refBuf[size_t(2 * (t + i) + 1)] : 0;
                    const double f = farFrame[size_t(i)] / 32768.0;
                    farSum += f * f;
                }
                canceller.process(nearFrame.data(), farFrame.data(), cancelled.data());
                if (!output)
                    continue;
                const bool farActive = std::sqrt(farSum / frame) >= kFarActive;
                for (qint64 i = 0; i < len; ++i) {
                    if (farActive) {
                        const double a = nearFrame[size_t(i)], b = cancelled[size_t(i)];
                        stats.inputEnergy += a * a;
                        stats.outputEnergy += b * b;
                    }
                    outBuf[size_t(2 * (t + i))] = cancelled[size_t(i)];
                    outBuf[size_t(2 * (t + i) + 1)] = nearBuf[size_t(2 * (t + i) + 1)];
                }
            }
            m_done += n;
            if (!output)
                continue;
            qToLittleEndian<qint16>(outBuf.data(), n * 2, outBuf.data());
            const qint64 bytes = n * 4;
            if (!scratch.seek(RecordingWriter::HeaderSize + c * 4)
                || scratch.write(reinterpret_cast<const char *>(outBuf.data()), bytes) != bytes)
                return PassOutcome::Failed;
        }
        return scratch.flush() ? PassOutcome::Done : PassOutcome::Failed;
    }

    const QString m_partPath;
    const QString m_scratchPath;
    const int m_rate;
    const qint64 m_frames;
    const qint64 m_offset;
    const qint64 m_frame;
    const qint64 m_chunk;
    const qint64 m_window;
    const std::vector<float> &m_farLevels;
    std::vector<Segment> m_segments;
    qint64 m_total = 0;

    std::atomic<size_t> m_next{0};
    std::atomic<qint64> m_done{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    std::mutex m_mutex;
    std::condition_variable m_finished;
};

bool writeSidecar(const QString &path, int channels, int layout, const std::vector<float> &first,
                  const std::vector<float> &second)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const size_t windows = first.size();
    QByteArray bytes(LoudnessEnvelope::HeaderSize + qsizetype(windows * size_t(channels) * sizeof(float)), '\0');
    auto *p = reinterpret_cast<uchar *>(bytes.data());
    qToLittleEndian<quint64>(LoudnessEnvelope::Magic, p);
    qToLittleEndian<quint32>(quint32(kWindowMs), p + 8);
    qToLittleEndian<quint32>(quint32(channels), p + 12);
    qToLittleEndian<quint32>(quint32(windows), p + 16);
    qToLittleEndian<quint32>(quint32(layout), p + 20);
    uchar *v = p + LoudnessEnvelope::HeaderSize;
    for (size_t w = 0; w < windows; ++w) {
        qToLittleEndian<float>(first[w], v);
        v += sizeof(float);
        if (channels == 2) {
            qToLittleEndian<float>(w < second.size() ? second[w] : 0.0f, v);
            v += sizeof(float);
        }
    }
    return file.write(bytes) == bytes.size();
}

SNDFILE *openFlac(const QString &path, int rate)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    return sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
}

QString sndError(SNDFILE *file)
{
    return QString::fromLocal8Bit(sf_strerror(file));
}

// The file a finished take is mixed from, chunk by chunk: the microphone (or
// only) channel and the system channel moved back by the shift, and their mix
// at the take's gains and the local voice's balance.
class MixSource
{
public:
    struct Settings
    {
        int channels = 1;
        qint64 frames = 0;
        qint64 shift = 0;
        int window = 1;
        double gMic = 1.0;
        double gSys = 1.0;
        double balance = 1.0;
        std::vector<float> curve; // balance per envelope window; empty: balance throughout
    };

    explicit MixSource(Settings settings)
        : m_s(std::move(settings))
        , m_buf(size_t(kChunkFrames) * size_t(m_s.channels))
        , m_shiftBuf(m_s.shift > 0 ? m_buf.size() : 0)
        , m_mic(size_t(kChunkFrames))
        , m_system(size_t(kChunkFrames))
    {
    }

    bool open(const QString &path, QString *error)
    {
        if (!m_reader.open(path, m_s.channels, m_s.frames)) {
            *error = QStringLiteral("Cannot open %1: %2").arg(path, m_reader.errorString());
            return false;
        }
        if (m_s.shift > 0 && !m_shiftReader.open(path, m_s.channels, m_s.frames)) {
            logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Cannot reopen %1, system audio left as stored").arg(Logger::pathTag(path)));
            m_s.shift = 0;
        }
        return true;
    }
    qint64 shift() const { return m_s.shift; }

    // The chunk at frame c into mic() and system(); its length, 0 at the end.
    qint64 read(qint64 c)
    {
        const qint64 n = m_reader.readAt(c, m_buf.data(), kChunkFrames);
        if (n <= 0)
            return 0;
        if (m_s.channels == 1) {
            for (qint64 i = 0; i < n; ++i)
                m_mic[size_t(i)] = m_buf[size_t(i)] / 32768.0f;
            return n;
        }
        for (qint64 i = 0; i < n; ++i)
            m_mic[size_t(i)] = m_buf[size_t(2 * i)] / 32768.0f;
        if (m_s.shift == 0) {
            for (qint64 i = 0; i < n; ++i)
                m_system[size_t(i)] = m_buf[size_t(2 * i + 1)] / 32768.0f;
        } else {
            std::fill(m_system.begin(), m_system.begin() + n, 0.0f);
            const qint64 got = m_shiftReader.readAt(c + m_s.shift, m_shiftBuf.data(), n);
            for (qint64 i = 0; i < got; ++i)
                m_system[size_t(i)] = m_shiftBuf[size_t(2 * i + 1)] / 32768.0f;
        }
        return n;
    }
    const std::vector<float> &mic() const { return m_mic; }
    const std::vector<float> &system() const { return m_system; }

    // The mix of the chunk read at frame c, n frames.
    void mix(qint64 c, qint64 n, std::vector<float> &out) const
    {
        if (m_s.channels == 1) {
            for (qint64 i = 0; i < n; ++i)
                out[size_t(i)] = float(m_s.gMic * m_mic[size_t(i)]);
            return;
        }
        const std::vector<float> &curve = m_s.curve;
        for (qint64 i = 0; i < n; ++i) {
            double b = m_s.balance;
            if (!curve.empty()) {
                const double pos = double(c + i) / m_s.window;
                const size_t last = curve.size() - 1;
                const size_t i0 = std::min(size_t(pos), last);
                const size_t i1 = std::min(size_t(pos) + 1, last);
                const double frac = pos - std::floor(pos);
                b = curve[i0] * (1.0 - frac) + curve[i1] * frac;
            }
            out[size_t(i)] = float(m_s.gMic * m_mic[size_t(i)] * b + m_s.gSys * m_system[size_t(i)]);
        }
    }

private:
    Settings m_s;
    PartReader m_reader;
    PartReader m_shiftReader;
    std::vector<qint16> m_buf;
    std::vector<qint16> m_shiftBuf;
    std::vector<float> m_mic;
    std::vector<float> m_system;
};

// The far side alone at 16 kHz beside a two-source take. A failure here costs
// only this file: it is logged and the file dropped.
class SystemTrack
{
public:
    ~SystemTrack() { close(); }

    bool open(const QString &path, int rate)
    {
        m_path = path;
        QDir().mkpath(QFileInfo(path).absolutePath());
        m_resampler = std::make_unique<StreamingResampler>(rate, AudioFinalizer::SystemTrackRate, StreamingResampler::Fast);
        if (m_resampler->isValid())
            m_file = openFlac(path, AudioFinalizer::SystemTrackRate);
        if (!m_file) {
            logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Could not create the system track %1").arg(Logger::pathTag(path)));
            return false;
        }
        m_guard = std::make_unique<FileGuard>(path);
        return true;
    }
    bool isOpen() const { return m_file != nullptr; }
    // Whether a finished file exists (until release, a failure removes it).
    bool kept() const { return m_guard != nullptr; }

    void write(const float *in, size_t count, bool end)
    {
        const std::vector<float> &converted = m_resampler->process(in, count, end);
        m_resampled.resize(converted.size());
        for (size_t i = 0; i < converted.size(); ++i)
            m_resampled[i] = clampUnit(converted[i]);
        if (m_resampled.empty())
            return;
        const auto frames = sf_count_t(m_resampled.size());
        if (sf_writef_float(m_file, m_resampled.data(), frames) != frames) {
            logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Write failed for the system track %1: %2")
                                         .arg(Logger::pathTag(m_path), sndError(m_file)));
            drop();
        }
    }
    // The encoder writes its last frames on close.
    void finish()
    {
        if (!m_file)
            return;
        const int rc = sf_close(m_file);
        m_file = nullptr;
        if (rc != 0) {
            logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Write failed for the system track %1: %2")
                                         .arg(Logger::pathTag(m_path), QString::fromLocal8Bit(sf_error_number(rc))));
            drop();
        }
    }
    void close()
    {
        if (m_file)
            sf_close(m_file);
        m_file = nullptr;
    }
    void sync() const
    {
        if (m_guard)
            syncToDisk(m_path);
    }
    void release()
    {
        if (m_guard)
            m_guard->release();
    }

private:
    void drop()
    {
        close();
        QFile::remove(m_path);
        m_guard.reset();
    }

    QString m_path;
    SNDFILE *m_file = nullptr;
    std::unique_ptr<StreamingResampler> m_resampler;
    std::unique_ptr<FileGuard> m_guard;
    std::vector<float> m_resampled;
};

// One finalize call, step by step: inspect the part, analyse the echo, line up
// and balance the sources, cancel the echo, measure the mix, write the files
// and sync them. Each step returns false with m_error set.
class TakeFinisher
{
public:
    TakeFinisher(const QString &partPath, const QString &outputPath, const QString &sidecarPath,
                 const std::function<bool(int)> &progress)
        : m_partPath(partPath)
        , m_outputPath(outputPath)
        , m_sidecarPath(sidecarPath)
        , m_progress(progress)
    {
    }

    bool run(AudioFinalizer::Result *result, bool keepPart)
    {
        if (!inspect() || !analyseEcho())
            return false;
        lineUpSystem();
        balanceVoices();
        if (!cancelEcho())
            return false;
        MixSource source(mixSettings());
        if (!source.open(m_sourcePath, &m_error) || !measureMix(source) || !writeFiles(source) || !syncFiles())
            return false;
        m_outputGuard->release();
        m_track.release();
        if (!keepPart)
            AudioFinalizer::removePart(m_partPath);
        fillResult(result, source.shift());
        return true;
    }
    QString error() const { return m_error; }

private:
    bool fail(const QString &text)
    {
        m_error = text;
        return false;
    }
    bool report(int percent) const { return !m_progress || m_progress(percent); }
    QString scratchPath() const { return m_partPath + QStringLiteral(".aec"); }

    bool inspect();
    bool analyseEcho();
    void lineUpSystem();
    void balanceVoices();
    bool cancelEcho();
    MixSource::Settings mixSettings() const;
    bool measureMix(MixSource &source);
    bool writeFiles(MixSource &source);
    bool syncFiles();
    void fillResult(AudioFinalizer::Result *result, qint64 shift) const;

    const QString m_partPath;
    const QString m_outputPath;
    const QString m_sidecarPath;
    const std::function<bool(int)> &m_progress;
    QString m_error;

    // Held from inspection to the end; the scratch file goes before the lock.
    std::unique_ptr<PartLock> m_lock;
    std::unique_ptr<FileGuard> m_scratchGuard;
    std::unique_ptr<FileGuard> m_outputGuard;
    SystemTrack m_track;

    RecordingWriter::PartHeader m_header;
    qint64 m_frames = 0;
    int m_channels = 1;
    int m_layout = 0;
    int m_rate = 0;
    int m_window = 1;
    bool m_twoSources = false;
    double m_gMic = 1.0;
    double m_gSys = 1.0;

    std::vector<float> m_micEnv;
    std::vector<float> m_sysEnv;
    std::vector<float> m_farEnv; // the system levels as recorded, before any shift
    EchoAnalysis m_analysis;
    qint64 m_shift = 0;
    double m_balance = 1.0;
    std::vector<float> m_curve;

    QString m_sourcePath;
    bool m_echoCancelled = false;
    // Progress: analysis up to 10 %, echo cancellation, measuring, writing.
    int m_measureFrom = 0;
    int m_measureTo = 50;
    int m_writeTo = 100;

    double m_rms = 0.0;
    double m_scale = 1.0;
    double m_trackScale = 1.0;
    std::vector<float> m_side0;
    std::vector<float> m_side1;
};

bool TakeFinisher::inspect()
{
    QString inspectError;
    if (!AudioFinalizer::inspectPart(m_partPath, &m_header, &m_frames, &inspectError))
        return fail(inspectError);
    if (m_frames == 0)
        return fail(QStringLiteral("Recording is empty"));
    m_lock = std::make_unique<PartLock>(m_partPath, RecordingWriter::LockPatienceMs);
    if (m_lock->busy())
        return fail(QStringLiteral("%1 is in use by another recording or finishing process").arg(m_partPath));

    m_channels = int(m_header.channels);
    m_layout = int(m_header.layout);
    m_rate = int(std::min<quint32>(m_header.sampleRate, 0x7fffffff));
    m_window = std::max(1, m_rate / 50);
    m_twoSources = m_channels == 2 && m_layout == 2;
    m_gMic = m_channels == 1 ? (m_layout == 1 ? m_header.systemGain : m_header.micGain) : m_header.micGain;
    m_gSys = m_header.systemGain;
    m_sourcePath = m_partPath;
    if (m_twoSources) {
        m_measureFrom = 10;
        m_measureTo = 55;
    }

    PartReader partCheck;
    if (!partCheck.open(m_partPath, m_channels, m_frames))
        return fail(QStringLiteral("Cannot open %1: %2").arg(m_partPath, partCheck.errorString()));
    m_scratchGuard = std::make_unique<FileGuard>(scratchPath());
    return true;
}

// 20 ms envelopes of both channels, for the echo delay and the balance.
bool TakeFinisher::analyseEcho()
{
    if (!m_twoSources)
        return true;
    PartReader reader;
    if (!reader.open(m_partPath, m_channels, m_frames))
        return fail(QStringLiteral("Cannot open %1: %2").arg(m_partPath, reader.errorString()));
    std::vector<qint16> buf(size_t(kChunkFrames) * size_t(m_channels));
    WindowRms micEnv(m_window), sysEnv(m_window);
    for (qint64 c = 0; c < m_frames;) {
        const qint64 n = reader.readAt(c, buf.data(), kChunkFrames);
        if (n <= 0)
            break;
        for (qint64 i = 0; i < n; ++i) {
            micEnv.add(buf[size_t(2 * i)] / 32768.0);
            sysEnv.add(buf[size_t(2 * i + 1)] / 32768.0);
        }
        c += n;
        if (!report(int(c * 10 / m_frames)))
            return fail(QStringLiteral("Cancelled"));
    }
    m_micEnv = std::move(micEnv.values);
    m_sysEnv = std::move(sysEnv.values);
    m_farEnv = m_sysEnv;
    m_analysis = EchoCanceller::analyze(m_micEnv, m_sysEnv, kWindowMs);
    return true;
}

// The system capture may run late against the microphone: move it back.
void TakeFinisher::lineUpSystem()
{
    const EchoAnalysis &a = m_analysis;
    if (!a.valid || a.delayMs < -1000 || a.delayMs > -1 || a.correlation < 0.5)
        return;
    const int late = -a.delayMs;
    m_shift = qint64(late) * m_rate / 1000;
    const size_t dropWindows = std::min(m_sysEnv.size(), size_t(late / kWindowMs));
    m_sysEnv.erase(m_sysEnv.begin(), m_sysEnv.begin() + std::ptrdiff_t(dropWindows));
    if (m_sysEnv.size() < m_micEnv.size())
        m_sysEnv.resize(m_micEnv.size(), 0.0f);
    logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] system audio %1 ms late, moved back").arg(late));
}

// The local voice balanced against the far side, boosted only where the far
// side is quiet so that the boost never lifts the echo.
void TakeFinisher::balanceVoices()
{
    if (!m_twoSources)
        return;
    const size_t windows = std::min(m_micEnv.size(), m_sysEnv.size());
    std::vector<double> local, far;
    for (size_t w = 0; w < windows; ++w) {
        const double sysLevel = m_sysEnv[w];
        const double m = m_gMic * m_micEnv[w];
        const double s = m_gSys * sysLevel;
        if (sysLevel < kFarActive && m >= kSpeechLevel)
            local.push_back(m);
        else if (s >= kSpeechLevel && m < s)
            far.push_back(s);
    }
    if (local.size() >= 100 && far.size() >= 100) {
        const double me = upperMedian(local);
        const double others = upperMedian(far);
        const double ratio = std::clamp(others / me, 0.25, 16.0);
        if (std::abs(20.0 * std::log10(ratio)) >= 1.0)
            m_balance = ratio;
        logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] mic balance: me %1 dBFS, others %2 dBFS -> mic %3%4 dB")
                                  .arg(20.0 * std::log10(me), 0, 'f', 1)
                                  .arg(20.0 * std::log10(others), 0, 'f', 1)
                                  .arg(m_balance >= 1.0 ? QStringLiteral("+") : QString())
                                  .arg(20.0 * std::log10(m_balance), 0, 'f', 1));
    } else {
        logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] mic balance: not enough speech from both sides, unchanged"));
    }
    if (m_balance <= 1.0)
        return;
    const size_t micWindows = m_micEnv.size();
    m_curve.resize(micWindows);
    const double step = (m_balance - 1.0) / 10.0;
    double current = m_balance;
    auto sysAt = [&](size_t w) { return w < m_sysEnv.size() ? m_sysEnv[w] : 0.0f; };
    for (size_t w = 0; w < micWindows; ++w) {
        const double target = (sysAt(w) >= kFarActive || sysAt(w + 1) >= kFarActive) ? 1.0 : m_balance;
        current = target < current ? target : std::min(target, current + step);
        m_curve[w] = float(current);
    }
}

// Echo cancellation into the scratch file, kept only when it clearly helps.
bool TakeFinisher::cancelEcho()
{
    if (!m_analysis.valid)
        return true;
    QFile headerFile(m_partPath);
    QByteArray headerBytes;
    if (headerFile.open(QIODevice::ReadOnly))
        headerBytes = headerFile.read(RecordingWriter::HeaderSize);
    CancellationStats stats;
    const PassOutcome outcome = headerBytes.size() == RecordingWriter::HeaderSize
        ? EchoPass(m_partPath, scratchPath(), m_rate, m_frames, m_analysis.delayMs, m_farEnv)
              .run(headerBytes, [this](int percent) { return report(percent); }, stats)
        : PassOutcome::Failed;
    if (outcome == PassOutcome::Cancelled)
        return fail(QStringLiteral("Cancelled"));
    const double reduction = stats.reductionDb();
    const bool keep = outcome == PassOutcome::Done && reduction >= kKeepReductionDb;
    logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] echo: %1 segment(s), delay %2 ms, coupling %3, corr %4 -> reduced %5 dB, %6")
                              .arg(m_analysis.segments)
                              .arg(m_analysis.delayMs)
                              .arg(m_analysis.coupling, 0, 'f', 3)
                              .arg(m_analysis.correlation, 0, 'f', 2)
                              .arg(reduction, 0, 'f', 1)
                              .arg(outcome != PassOutcome::Done ? QStringLiteral("failed")
                                   : keep                        ? QStringLiteral("kept")
                                                                 : QStringLiteral("discarded")));
    if (keep) {
        m_sourcePath = scratchPath();
        m_echoCancelled = true;
    }
    m_measureFrom = 40;
    m_measureTo = 70;
    return true;
}

MixSource::Settings TakeFinisher::mixSettings() const
{
    MixSource::Settings s;
    s.channels = m_channels;
    s.frames = m_frames;
    s.shift = m_shift;
    s.window = m_window;
    s.gMic = m_gMic;
    s.gSys = m_gSys;
    s.balance = m_balance;
    s.curve = m_curve;
    return s;
}

// The mix's level for the loudness target, the system track's for its own, and
// the loudness envelopes of the side file.
bool TakeFinisher::measureMix(MixSource &source)
{
    const bool wantTrack = !m_sidecarPath.isEmpty() && m_twoSources;
    std::vector<float> mix(static_cast<size_t>(kChunkFrames));
    double mixSquares = 0.0, trackSquares = 0.0;
    WindowRms side0(m_window), side1(m_window);
    for (qint64 c = 0; c < m_frames;) {
        const qint64 n = source.read(c);
        if (n <= 0)
            break;
        source.mix(c, n, mix);
        const std::vector<float> &mic = source.mic();
        const std::vector<float> &system = source.system();
        for (qint64 i = 0; i < n; ++i) {
            const double m = mix[size_t(i)];
            mixSquares += m * m;
            side0.add(mic[size_t(i)]);
            if (m_channels == 2) {
                side1.add(system[size_t(i)]);
                if (wantTrack) {
                    const double s = m_gSys * system[size_t(i)];
                    trackSquares += s * s;
                }
            }
        }
        c += n;
        if (!report(int(m_measureFrom + c * (m_measureTo - m_measureFrom) / m_frames)))
            return fail(QStringLiteral("Cancelled"));
    }
    side0.finishPartial();
    side1.finishPartial();
    m_side0 = std::move(side0.values);
    m_side1 = std::move(side1.values);

    m_rms = std::sqrt(mixSquares / double(m_frames));
    m_scale = m_rms > 0.0 ? kTargetRms / m_rms : 1.0;
    const double trackRms = std::sqrt(trackSquares / double(m_frames));
    m_trackScale = trackRms > 0.0 ? std::min(kTargetRms / trackRms, kMaxTrackScale) : 1.0;
    return true;
}

// The finished FLAC file and, for two-source takes with a side file, the
// system track beside it.
bool TakeFinisher::writeFiles(MixSource &source)
{
    QDir().mkpath(QFileInfo(m_outputPath).absolutePath());
    SNDFILE *out = openFlac(m_outputPath, m_rate);
    if (!out)
        return fail(QStringLiteral("Cannot create %1: %2").arg(m_outputPath, sndError(nullptr)));
    m_outputGuard = std::make_unique<FileGuard>(m_outputPath);
    auto failClosing = [&](const QString &text) {
        sf_close(out);
        m_track.close();
        return fail(text);
    };

    if (!m_sidecarPath.isEmpty() && m_twoSources) {
        QString trackPath = m_sidecarPath;
        if (trackPath.endsWith(QStringLiteral(".spk")))
            trackPath.chop(4);
        m_track.open(trackPath + QStringLiteral(".sys.flac"), m_rate);
    }

    std::vector<float> mix(static_cast<size_t>(kChunkFrames));
    std::vector<float> trackIn(static_cast<size_t>(kChunkFrames));
    bool trackFlushed = false;
    for (qint64 c = 0; c < m_frames;) {
        const qint64 n = source.read(c);
        if (n <= 0)
            break;
        const bool last = c + n >= m_frames;
        if (m_track.isOpen()) {
            const std::vector<float> &system = source.system();
            for (qint64 i = 0; i < n; ++i)
                trackIn[size_t(i)] = clampUnit(m_gSys * m_trackScale * system[size_t(i)]);
            m_track.write(trackIn.data(), size_t(n), last);
            trackFlushed = last;
        }
        source.mix(c, n, mix);
        for (qint64 i = 0; i < n; ++i)
            mix[size_t(i)] = clampUnit(mix[size_t(i)] * m_scale);
        if (sf_writef_float(out, mix.data(), n) != n)
            return failClosing(QStringLiteral("Write failed for %1: %2").arg(m_outputPath, sndError(out)));
        c += n;
        if (!report(int(m_measureTo + c * (m_writeTo - m_measureTo) / m_frames)))
            return failClosing(QStringLiteral("Cancelled"));
    }
    if (m_track.isOpen() && !trackFlushed)
        m_track.write(nullptr, 0, true);

    // The encoder writes its last frames on close; a failure there is a failed take.
    const int outClose = sf_close(out);
    if (outClose != 0) {
        m_track.close();
        return fail(QStringLiteral("Write failed for %1: %2")
                        .arg(m_outputPath, QString::fromLocal8Bit(sf_error_number(outClose))));
    }
    m_track.finish();
    return true;
}

// The finished files reach the disk, then the side file is written.
bool TakeFinisher::syncFiles()
{
    if (!syncToDisk(m_outputPath))
        return fail(QStringLiteral("Write failed for %1: %2").arg(m_outputPath, QStringLiteral("cannot sync to disk")));
    m_track.sync();
    if (!m_sidecarPath.isEmpty() && !writeSidecar(m_sidecarPath, m_channels, m_layout, m_side0, m_side1))
        logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Could not write sidecar %1").arg(Logger::pathTag(m_sidecarPath)));
    return true;
}

void TakeFinisher::fillResult(AudioFinalizer::Result *result, qint64 shift) const
{
    if (result) {
        result->outputPath = m_outputPath;
        result->frames = m_frames;
        result->sampleRate = m_rate;
        result->durationSeconds = int(m_frames / m_rate);
        result->startedAtMs = m_header.startedAtMs;
        result->echoCancelled = m_echoCancelled;
        result->micGainDb = m_balance != 1.0 ? 20.0 * std::log10(m_balance) : 0.0;
        result->systemShiftMs = int(shift * 1000 / m_rate);
    }
    logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] %1 -> %2 (%3 frames, rms %4, scale %5)")
                              .arg(Logger::pathTag(m_partPath), Logger::pathTag(m_outputPath))
                              .arg(m_frames)
                              .arg(m_rms, 0, 'f', 4)
                              .arg(m_scale, 0, 'f', 3));
}

} // namespace

bool AudioFinalizer::inspectPart(const QString &path, RecordingWriter::PartHeader *header, qint64 *frames,
                                 QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.read(RecordingWriter::HeaderSize);
    const RecordingWriter::PartHeader h = RecordingWriter::decodeHeader(bytes);
    // Anything the writer would not have written is damage: a stray rate would
    // reach the echo canceller's set-up and a stray gain the mix.
    if (bytes.size() != RecordingWriter::HeaderSize || h.magic != RecordingWriter::Magic || h.version != 1
        || h.sampleRate != quint32(RecordingWriter::CaptureRate) || !consistentLayout(h) || !validGain(h.micGain)
        || !validGain(h.systemGain)) {
        if (error)
            *error = QStringLiteral("%1 is not a Tolvan recording part file").arg(path);
        return false;
    }
    if (header)
        *header = h;
    if (frames)
        *frames = std::max<qint64>(0, (file.size() - RecordingWriter::HeaderSize) / (2 * qint64(h.channels)));
    return true;
}

bool AudioFinalizer::finalize(const QString &partPath, const QString &outputPath, const QString &sidecarPath,
                              Result *result, QString *error, const std::function<bool(int)> &progress,
                              bool keepPart)
{
    TakeFinisher finisher(partPath, outputPath, sidecarPath, progress);
    if (finisher.run(result, keepPart))
        return true;
    if (error)
        *error = finisher.error();
    return false;
}

void AudioFinalizer::removePart(const QString &partPath)
{
    if (QFileInfo(partPath).isFile())
        QFile::remove(partPath);
}

bool AudioFinalizer::partInUse(const QString &path)
{
    return PartLock(path, 0).busy();
}

QStringList AudioFinalizer::findOrphanedParts(const QString &dir)
{
    QStringList found;
    QDir folder(dir);
    if (dir.isEmpty() || !folder.exists())
        return found;
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*.part")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        qint64 frames = 0;
        const QString path = info.absoluteFilePath();
        if (!inspectPart(path, nullptr, &frames, nullptr) || frames <= 0)
            continue;
        if (partInUse(path)) {
            logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] %1 is being written or finished; left alone").arg(Logger::pathTag(path)));
            continue;
        }
        found << path;
    }
    return found;
}

int AudioFinalizer::repairDamagedParts(const QString &dir)
{
    if (dir.isEmpty())
        return 0;
    int repaired = 0;
    const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.part")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        const QString path = info.absoluteFilePath();
        if (partInUse(path))
            continue;
        qint64 frames = 0;
        const bool valid = inspectPart(path, nullptr, &frames, nullptr);
        if (valid && frames > 0)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite)) {
            logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Cannot open %1: %2").arg(Logger::pathTag(path), file.errorString()));
            continue;
        }
        const qint64 size = file.size();
        if (size <= RecordingWriter::HeaderSize || (valid && frames == 0)) {
            file.close();
            if (QFile::remove(path))
                logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] %1 holds no audio (%2 bytes); removed").arg(Logger::pathTag(path)).arg(size));
            continue;
        }

        const int channels = guessChannels(path);
        if (channels == 0) {
            file.close();
            const QString aside = asideName(path);
            if (QFile::rename(path, aside))
                logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] %1 has a damaged header and its layout cannot be "
                                                        "worked out; moved aside to %2").arg(Logger::pathTag(path), Logger::pathTag(aside)));
            else
                logLine(Logger::CRITICAL, QStringLiteral("[AudioFinalizer] %1 has a damaged header and could not be moved aside")
                                              .arg(Logger::pathTag(path)));
            continue;
        }

        // The samples are intact: a new header at the writer's rate, keeping
        // what the old one still says plausibly.
        const RecordingWriter::PartHeader old = RecordingWriter::decodeHeader(file.read(RecordingWriter::HeaderSize));
        const bool oldMagic = old.magic == RecordingWriter::Magic;
        RecordingWriter::PartHeader h;
        h.sampleRate = quint32(RecordingWriter::CaptureRate);
        h.channels = quint32(channels);
        h.layout = channels == 2 ? 2u : (oldMagic && old.layout == 1 && old.channels == 1 ? 1u : 0u);
        const qint64 seconds = (size - RecordingWriter::HeaderSize) / (2 * channels) / RecordingWriter::CaptureRate;
        h.startedAtMs = info.lastModified().toMSecsSinceEpoch() - seconds * 1000;
        h.micGain = oldMagic && validGain(old.micGain) ? old.micGain : 1.0f;
        h.systemGain = oldMagic && validGain(old.systemGain) ? old.systemGain : 1.0f;
        const QByteArray bytes = RecordingWriter::encodeHeader(h);
        if (!file.seek(0) || file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
            logLine(Logger::CRITICAL, QStringLiteral("[AudioFinalizer] %1 has a damaged header that could not be rewritten: %2")
                                          .arg(Logger::pathTag(path), file.errorString()));
            continue;
        }
        logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] %1 had a damaged header; recovering it as %2 channel(s) "
                                                "at %3 Hz, layout %4")
                                     .arg(Logger::pathTag(path))
                                     .arg(channels)
                                     .arg(RecordingWriter::CaptureRate)
                                     .arg(h.layout));
        ++repaired;
    }
    return repaired;
}

AudioFinalizer::EchoPassLayout AudioFinalizer::echoPassLayout()
{
    const std::lock_guard<std::mutex> lock(layoutMutex);
    return currentLayout;
}

void AudioFinalizer::setEchoPassLayout(const EchoPassLayout &layout)
{
    const std::lock_guard<std::mutex> lock(layoutMutex);
    currentLayout = layout;
}
