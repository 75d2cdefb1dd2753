/*
 * Turns the raw 16-bit part file of a take into a levelled mono FLAC file, and recovers part files
 * left behind by takes that were not finished. A two-source take is read in several chunked
 * passes: level envelopes that yield the echo delay and the microphone balance, an optional echo
 * cancellation into a scratch file, a measurement of the mix, and the write. The measuring and
 * writing passes share the same read and mix steps, so the gain worked out in one fits the samples
 * of the other. The part file goes last, after the output has been synced, and guards delete
 * half-written files on the early returns. For recovery, repairDamagedParts has to run before
 * findOrphanedParts, because the search skips files whose header inspectPart turns down.
 */
#include "Managers/AudioFinalizer.h"

#include "Managers/EchoCanceller.h"
#include "Managers/LoudnessEnvelope.h"
#include "Managers/StreamingResampler.h"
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
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Frames handled per read, so memory use stays the same however long the take is.
constexpr qint64 kChunkFrames = 16384;
constexpr float kFarActive = 0.005f;  // system level above which the far side is talking
// Compared with levels after the recording gains, while kFarActive is compared with the system
// channel as stored.
constexpr float kSpeechLevel = 0.003f;
constexpr double kTargetRms = 0.1;
// Keeps a nearly silent system channel from being blown up into noise: an RMS of 0.001 would ask
// for a factor of 100 to reach kTargetRms and gets 20, which ends at 0.02.
constexpr double kMaxTrackScale = 20.0;
// A smaller reduction means the canceller found little echo to remove, and the recording as stored
// is used instead. 2 dB means the energy fell to about 63 percent.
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
        // The frame count was fixed when the header was inspected, so bytes that lie beyond it are
        // not read.
        n = std::min(n, m_frames - start);
        const qint64 frameBytes = 2 * qint64(m_channels);
        if (!m_file.seek(RecordingWriter::HeaderSize + start * frameBytes))
            return 0;
        const qint64 got = m_file.read(reinterpret_cast<char *>(dst), n * frameBytes);
        if (got <= 0)
            return 0;
        // A read that ends inside a frame loses that fragment, so the channels cannot swap places
        // for the caller. Callers have to go by the returned count, which may be below n.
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

    // A value appears only when a window is full, so the samples of an unfinished window stay out
    // of `values` until finishPartial is called.
    void add(double v)
    {
        sum += v * v;
        if (++count == window) {
            values.push_back(float(std::sqrt(sum / count)));
            sum = 0.0;
            count = 0;
        }
    }
    // The last window is divided by its real sample count, so a short tail is not read as quieter
    // than it was. The analysis envelopes do without this call and hold whole windows only; the
    // sidecar envelopes use it to cover the take to its end.
    void finishPartial()
    {
        if (count > 0)
            values.push_back(float(std::sqrt(sum / count)));
        sum = 0.0;
        count = 0;
    }
};

// Takes a copy because nth_element reorders the values. With an even count the upper of the two
// middle values is returned: {1, 2, 3, 4} gives index 2, the 3. The vector must not be empty,
// which finalize ensures by asking for at least 100 entries.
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

// Deletes its file on leaving the scope unless release() was called first, so every early return
// in finalize cleans up without code of its own. A path at which no file exists does no harm.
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
    // The folder sync has no say in the result; only the file's own sync decides it.
    FileSync::syncDirectory(QFileInfo(path).absolutePath());
    return ok;
}

// An exclusive advisory lock on a part file. The writer holds one while it
// records and the finishing thread while it works, so recovery (in this or any
// other process) leaves such a file alone. A file system without locks gives
// no protection but stops nothing.
class PartLock
{
public:
    explicit PartLock(const QString &path)
    {
        // A lock taken with flock belongs to this one open, so a second open of the same file
        // conflicts even within the same process. O_CLOEXEC stops a program started meanwhile from
        // inheriting the descriptor and holding the lock on.
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            return;
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return;
        // Only a lock held elsewhere counts as busy. Other errors, such as a file system without
        // locks, and a file that cannot be opened leave the object without a lock and not busy.
        m_busy = errno == EWOULDBLOCK;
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
    // Layouts 0 and 1 go with one channel and layout 2 with two. The channel count can therefore
    // not be zero, which inspectPart relies on when it divides by it.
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
    // Up to 4 MiB from the middle of the audio are examined, since a take may well begin or end in
    // silence. For 10 MiB of samples the window starts 3 MiB in. Rounding to a multiple of 4 bytes
    // keeps the start on a whole sample and a whole two-channel frame.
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
    // A mean level below 8 of 32768 is too quiet to judge, and a constant signal would lead to a
    // division by zero.
    if (level < 8.0 * double(n) || lag1 <= 0.0)
        return 0; // silence tells nothing
    // Two channels holding a steady 1000 and 0 read as 1000, 0, 1000, 0: direct neighbours differ
    // by 1000, samples two apart by 0, so the ratio is 0 and the answer 2. One channel rising by
    // 10 per sample gives 10 and 20, ratio 2, and the answer 1. Ratios between the two limits stay
    // undecided.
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
    const QDateTime started = AudioFinalizer::startFromName(info.fileName());
    if (!started.isValid())
        return 0;
    const double elapsed = started.msecsTo(info.lastModified()) / 1000.0;
    // A last write before the start, or more than two days after it, means that the name and the
    // file time do not describe the same take.
    if (elapsed < 0.0 || elapsed > 2.0 * 86400.0)
        return 0;
    // Two seconds plus two percent of the span, so a span of 600 seconds allows 14 seconds of
    // difference.
    const double slack = 2.0 + 0.02 * elapsed;
    const double mono = double(size - RecordingWriter::HeaderSize) / 2.0 / RecordingWriter::CaptureRate;
    const double stereo = mono / 2.0;
    if (stereo > elapsed + slack)
        return 0; // the times do not belong to this take
    // A two-channel take of 600 seconds would last 1200 seconds if read as one channel, more than
    // the 614 that fit, so one channel is ruled out.
    if (mono > elapsed + slack)
        return 2;
    // This is the weaker finding. A two-channel take of 600 seconds that was paused for another
    // 600 also has exactly as many samples as one channel needs for the span of 1200, which is why
    // guessChannels asks the content before it accepts a 1 from here.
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
    // The header comes late because this is called for files whose header has already failed
    // inspection; its layout fields may still be intact when another field is the damaged one.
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
    // The new name no longer ends in .part, so later scans pass the file over while its samples
    // are kept. Further files of the same name get .damaged2, .damaged3 and so on.
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged%1").arg(n);
    return aside;
}

// finalize treats the two bad outcomes differently: Cancelled ends the whole run, while Failed
// merely means going on with the part file without echo cancellation.
enum class PassOutcome { Done, Failed, Cancelled };

struct CancellationStats
{
    double inputEnergy = 0.0;
    double outputEnergy = 0.0;
    // The energies are summed only over blocks in which the system sound is active, since
    // elsewhere there is no echo to remove. Halving the energy gives 3.0 dB. With no active block
    // both sums are 0 and the result is 0 dB, so the scratch file is discarded; complete silence
    // out of a real input counts as 99 dB.
    double reductionDb() const
    {
        if (outputEnergy <= 0.0)
            return inputEnergy > 0.0 ? 99.0 : 0.0;
        return 10.0 * std::log10(inputEnergy / outputEnergy);
    }
};

// Writes the scratch file: the echo-cancelled microphone beside the system sound
// as recorded.
PassOutcome cancellationPass(const QString &partPath, const QString &scratchPath, const QByteArray &headerBytes,
                             int sampleRate, qint64 frames, int delayMs, const std::function<bool(int)> &progress,
                             CancellationStats &stats)
{
    PartReader nearReader;
    PartReader refReader;
    QFile scratch(scratchPath);
    if (!nearReader.open(partPath, 2, frames) || !refReader.open(partPath, 2, frames)
        || !scratch.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return PassOutcome::Failed;
    // The scratch file starts with the same header and keeps the same two-channel layout, so
    // finalize can read either file through PartReader just by changing the path.
    if (scratch.write(headerBytes) != headerBytes.size())
        return PassOutcome::Failed;

    const qint64 offset = EchoCanceller::referenceOffsetSamples(delayMs, sampleRate, 40);
    // The canceller works on blocks of 10 ms, 480 frames at 48000 Hz.
    const int frame = std::max(1, sampleRate / 100);
    EchoCanceller::Canceller canceller(sampleRate, frame, 250);
    // A chunk is a whole number of blocks, for example 34 * 480 = 16320 frames, so that a block is
    // not cut and padded with zeros at a chunk border in the middle of the take.
    const qint64 chunk = std::max<qint64>(frame, (kChunkFrames / frame) * frame);

    std::vector<qint16> nearBuf(size_t(chunk) * 2);
    std::vector<qint16> refBuf(size_t(chunk) * 2);
    std::vector<qint16> outBuf(size_t(chunk) * 2);
    std::vector<short> nearFrame(static_cast<size_t>(frame));
    std::vector<short> farFrame(static_cast<size_t>(frame));
    std::vector<short> cancelled(static_cast<size_t>(frame));

    for (qint64 c = 0; c < frames; c += chunk) {
        const qint64 n = nearReader.readAt(c, nearBuf.data(), std::min(chunk, frames - c));
        if (n <= 0)
            break;
        // Reference frames c + offset ... that exist; the rest is silence.
        std::fill(refBuf.begin(), refBuf.end(), qint16(0));
        // The reference is read from another place than the microphone, moved by the echo delay.
        // With an offset of -480 the first chunk asks for frames from -480 on: reading starts at
        // frame 0 and lands 480 frames into the buffer, after silence. Past the end of the take
        // the buffer stays silent in the same way.
        const qint64 refStart = c + offset;
        const qint64 from = std::max<qint64>(refStart, 0);
        const qint64 to = std::min(refStart + n, frames);
        if (to > from)
            refReader.readAt(from, refBuf.data() + (from - refStart) * 2, to - from);

        for (qint64 t = 0; t < n; t += frame) {
            const qint64 len = std::min<qint64>(frame, n - t);
            double farSum = 0.0;
            for (qint64 i = 0; i < frame; ++i) {
                // The canceller needs full blocks, so the last one is filled up with zeros. Only
                // `len` frames of its output are kept, so the padding does not make the scratch
                // file longer.
                const bool in = i < len;
                nearFrame[size_t(i)] = in ? nearBuf[size_t(2 * (t + i))] : 0;
                farFrame[size_t(i)] = in ? refBuf[size_t(2 * (t + i) + 1)] : 0;
                const double f = farFrame[size_t(i)] / 32768.0;
                farSum += f * f;
            }
            canceller.process(nearFrame.data(), farFrame.data(), cancelled.data());
            const bool farActive = std::sqrt(farSum / frame) >= kFarActive;
            for (qint64 i = 0; i < len; ++i) {
                if (farActive) {
                    const double a = nearFrame[size_t(i)], b = cancelled[size_t(i)];
                    stats.inputEnergy += a * a;
                    stats.outputEnergy += b * b;
                }
                outBuf[size_t(2 * (t + i))] = cancelled[size_t(i)];
                // The system channel is copied from its original position, not from the moved
                // reference. A late system capture is corrected afterwards, while mixing, and
                // would be moved twice if it were changed here as well.
                outBuf[size_t(2 * (t + i) + 1)] = nearBuf[size_t(2 * (t + i) + 1)];
            }
        }
        qToLittleEndian<qint16>(outBuf.data(), n * 2, outBuf.data());
        const qint64 bytes = n * 4;
        if (scratch.write(reinterpret_cast<const char *>(outBuf.data()), bytes) != bytes)
            return PassOutcome::Failed;
        if (progress && !progress(int(10 + (c + n) * 30 / frames)))
            return PassOutcome::Cancelled;
    }
    if (!scratch.flush())
        return PassOutcome::Failed;
    scratch.close();
    return PassOutcome::Done;
}

// Writes the envelopes in little-endian form: the magic, then window length, channel count, window
// count and layout at offsets 8, 12, 16 and 20, and from HeaderSize on one float per window and
// channel, interleaved. The length of `first` sets the window count; a shorter `second` is filled
// up with zeros.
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

// Opens a mono 16-bit FLAC file for writing and replaces one that is already there. On failure the
// result is null and the reason comes from sndError(nullptr), which libsndfile answers with the
// error of the last failed open.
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

} // namespace

// The three output pointers may be null. `header` and `frames` are set only on success, and a
// header without audio also succeeds, with 0 frames, so callers have to check the count
// themselves.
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
    // A take cut off in the middle of a frame loses the fragment: 10 bytes of two-channel audio
    // make 2 frames.
    if (frames)
        *frames = std::max<qint64>(0, (file.size() - RecordingWriter::HeaderSize) / (2 * qint64(h.channels)));
    return true;
}

// Returns false with a text in `error` on failure or when `progress` returns false; the part file
// then stays, so the take can be finished again. Problems with the system track or the sidecar are
// logged and do not fail the take.
bool AudioFinalizer::finalize(const QString &partPath, const QString &outputPath, const QString &sidecarPath,
                              Result *result, QString *error, const std::function<bool(int)> &progress,
                              bool keepPart)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    auto report = [&progress](int percent) { return !progress || progress(percent); };

    RecordingWriter::PartHeader header;
    qint64 frames = 0;
    QString inspectError;
    if (!inspectPart(partPath, &header, &frames, &inspectError))
        return fail(inspectError);
    // The progress figures and the RMS values below divide by the frame count, so an empty take
    // has to end here.
    if (frames == 0)
        return fail(QStringLiteral("Recording is empty"));
    // Held until the function returns, and therefore still in force while the part file is removed
    // at the end.
    const PartLock lock(partPath);
    if (lock.busy())
        return fail(QStringLiteral("%1 is in use by another recording or finishing process").arg(partPath));

    const int channels = int(header.channels);
    const int layout = int(header.layout);
    const int rate = int(std::min<quint32>(header.sampleRate, 0x7fffffff));
    // Samples per 20 ms window, 960 at 48000 Hz. This has to agree with kWindowMs, which is what
    // the analysis and the sidecar are told.
    const int window = std::max(1, rate / 50);
    const bool twoSources = channels == 2 && layout == 2;
    // A one-channel take uses the gain of the source it holds: the system gain for layout 1, the
    // microphone gain otherwise.
    const double gMic = channels == 1 ? (layout == 1 ? header.systemGain : header.micGain) : header.micGain;
    const double gSys = header.systemGain;

    PartReader partCheck;
    if (!partCheck.open(partPath, channels, frames))
        return fail(QStringLiteral("Cannot open %1: %2").arg(partPath, partCheck.errorString()));
    const QString scratchPath = partPath + QStringLiteral(".aec");
    FileGuard scratchGuard(scratchPath);

    std::vector<qint16> buf(size_t(kChunkFrames) * size_t(channels));

    // Analysis: 20 ms envelopes of both channels, for the echo delay and the balance.
    WindowRms micEnv(window), sysEnv(window);
    EchoAnalysis analysis;
    if (twoSources) {
        for (qint64 c = 0; c < frames;) {
            const qint64 n = partCheck.readAt(c, buf.data(), kChunkFrames);
            if (n <= 0)
                break;
            for (qint64 i = 0; i < n; ++i) {
                micEnv.add(buf[size_t(2 * i)] / 32768.0);
                sysEnv.add(buf[size_t(2 * i + 1)] / 32768.0);
            }
            c += n;
            if (!report(int(c * 10 / frames)))
                return fail(QStringLiteral("Cancelled"));
        }
        analysis = EchoCanceller::analyze(micEnv.values, sysEnv.values, kWindowMs);
    }

    // The system capture may run late against the microphone: move it back.
    qint64 shift = 0;
    if (analysis.valid && analysis.delayMs >= -1000 && analysis.delayMs <= -1 && analysis.correlation >= 0.5) {
        const int late = -analysis.delayMs;
        shift = qint64(late) * rate / 1000;
        // The envelope is moved along with the audio, in whole windows, so that the balance and
        // the boost curve below line up with the shifted sound. 130 ms late at 48000 Hz means a
        // shift of 6240 frames and 6 dropped windows, which cover 120 ms. The tail is filled with
        // zeros because no system sound is left for it.
        const size_t dropWindows = std::min(sysEnv.values.size(), size_t(late / kWindowMs));
        sysEnv.values.erase(sysEnv.values.begin(), sysEnv.values.begin() + std::ptrdiff_t(dropWindows));
        if (sysEnv.values.size() < micEnv.values.size())
            sysEnv.values.resize(micEnv.values.size(), 0.0f);
        logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] system audio %1 ms late, moved back").arg(late));
    }

    // Balance the local voice against the far side.
    double balance = 1.0;
    std::vector<float> curve;
    if (twoSources) {
        const size_t windows = std::min(micEnv.values.size(), sysEnv.values.size());
        std::vector<double> local, far;
        for (size_t w = 0; w < windows; ++w) {
            const double sysLevel = sysEnv.values[w];
            const double m = gMic * micEnv.values[w];
            const double s = gSys * sysLevel;
            // A window counts for the local voice when the system is quiet, and for the far side
            // when the system is the louder of the two. With gains of 1, system 0.001 and
            // microphone 0.05 is local, and system 0.1 with microphone 0.03 is far. System 0.02
            // with microphone 0.05 is both at once and counts for neither.
            if (sysLevel < kFarActive && m >= kSpeechLevel)
                local.push_back(m);
            else if (s >= kSpeechLevel && m < s)
                far.push_back(s);
        }
        // A hundred windows are two seconds of speech from each side; less gives no dependable
        // median.
        if (local.size() >= 100 && far.size() >= 100) {
            const double me = upperMedian(local);
            const double others = upperMedian(far);
            // The correction stays between about -12 and +24 dB. A local level of 0.02 against
            // 0.08 gives 4, or +12 dB. Differences below 1 dB are ignored. `me` cannot be zero,
            // since entries below kSpeechLevel were not collected.
            const double ratio = std::clamp(others / me, 0.25, 16.0);
            if (std::abs(20.0 * std::log10(ratio)) >= 1.0)
                balance = ratio;
            logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] mic balance: me %1 dBFS, others %2 dBFS -> mic %3%4 dB")
                                      .arg(20.0 * std::log10(me), 0, 'f', 1)
                                      .arg(20.0 * std::log10(others), 0, 'f', 1)
                                      .arg(balance >= 1.0 ? QStringLiteral("+") : QString())
                                      .arg(20.0 * std::log10(balance), 0, 'f', 1));
        } else {
            logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] mic balance: not enough speech from both sides, unchanged"));
        }
        // A cut needs no curve: it applies to the whole take as one constant factor, and the empty
        // curve tells mixChunk so.
        if (balance > 1.0) {
            // A boost only where the far side is quiet, so it never lifts the echo.
            const size_t micWindows = micEnv.values.size();
            curve.resize(micWindows);
            const double step = (balance - 1.0) / 10.0;
            double current = balance;
            auto sysAt = [&](size_t w) { return w < sysEnv.values.size() ? sysEnv.values[w] : 0.0f; };
            for (size_t w = 0; w < micWindows; ++w) {
                // The next window is checked too, so the gain is already back at 1 when the far
                // side starts to talk. It falls at once but rises by a tenth of the boost per
                // window: with a balance of 4 the steps are 0.3, and full gain returns after ten
                // windows, 200 ms.
                const double target = (sysAt(w) >= kFarActive || sysAt(w + 1) >= kFarActive) ? 1.0 : balance;
                current = target < current ? target : std::min(target, current + step);
                curve[w] = float(current);
            }
        }
    }

    // Echo cancellation into the scratch file, kept only when it clearly helps.
    QString sourcePath = partPath;
    bool echoCancelled = false;
    // Shares of the progress scale. Without analysis, measuring covers 0 to 50 percent and writing
    // the rest. The analysis of two sources takes the first 10, and echo cancellation reports 10
    // to 40, which moves the later ranges up so the figure does not run backwards.
    int measureFrom = 0, measureTo = 50, writeTo = 100;
    if (twoSources) {
        measureFrom = 10;
        measureTo = 55;
    }
    if (analysis.valid) {
        QFile headerFile(partPath);
        QByteArray headerBytes;
        if (headerFile.open(QIODevice::ReadOnly))
            headerBytes = headerFile.read(RecordingWriter::HeaderSize);
        CancellationStats stats;
        PassOutcome outcome = headerBytes.size() == RecordingWriter::HeaderSize
            ? cancellationPass(partPath, scratchPath, headerBytes, rate, frames, analysis.delayMs, progress, stats)
            : PassOutcome::Failed;
        if (outcome == PassOutcome::Cancelled)
            return fail(QStringLiteral("Cancelled"));
        const double reduction = stats.reductionDb();
        const bool keep = outcome == PassOutcome::Done && reduction >= kKeepReductionDb;
        logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] echo: %1 segment(s), delay %2 ms, coupling %3, corr %4 -> reduced %5 dB, %6")
                                  .arg(analysis.segments)
                                  .arg(analysis.delayMs)
                                  .arg(analysis.coupling, 0, 'f', 3)
                                  .arg(analysis.correlation, 0, 'f', 2)
                                  .arg(reduction, 0, 'f', 1)
                                  .arg(outcome != PassOutcome::Done ? QStringLiteral("failed")
                                       : keep                        ? QStringLiteral("kept")
                                                                     : QStringLiteral("discarded")));
        if (keep) {
            sourcePath = scratchPath;
            echoCancelled = true;
        }
        measureFrom = 40;
        measureTo = 70;
    }

    PartReader reader;
    if (!reader.open(sourcePath, channels, frames))
        return fail(QStringLiteral("Cannot open %1: %2").arg(sourcePath, reader.errorString()));
    // The system channel is taken `shift` frames ahead of the microphone, so a second reader works
    // at that other position with a buffer of its own.
    PartReader shiftReader;
    if (shift > 0 && !shiftReader.open(sourcePath, channels, frames)) {
        logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Cannot reopen %1, system audio left as stored").arg(sourcePath));
        shift = 0;
    }

    std::vector<qint16> shiftBuf(shift > 0 ? buf.size() : 0);
    std::vector<float> mix(static_cast<size_t>(kChunkFrames));
    std::vector<float> shifted(static_cast<size_t>(kChunkFrames));
    std::vector<float> micIn(static_cast<size_t>(kChunkFrames));

    // One chunk of the file in use: the microphone (or only) channel and the
    // system channel moved back by the shift.
    auto readChunk = [&](qint64 c) -> qint64 {
        const qint64 n = reader.readAt(c, buf.data(), kChunkFrames);
        if (n <= 0)
            return 0;
        if (channels == 1) {
            for (qint64 i = 0; i < n; ++i)
                micIn[size_t(i)] = buf[size_t(i)] / 32768.0f;
            return n;
        }
        for (qint64 i = 0; i < n; ++i)
            micIn[size_t(i)] = buf[size_t(2 * i)] / 32768.0f;
        if (shift == 0) {
            for (qint64 i = 0; i < n; ++i)
                shifted[size_t(i)] = buf[size_t(2 * i + 1)] / 32768.0f;
        } else {
            // Near the end of the take the moved system channel has run out, and the read may
            // return fewer frames or none; what is not overwritten stays silent.
            std::fill(shifted.begin(), shifted.begin() + n, 0.0f);
            const qint64 got = shiftReader.readAt(c + shift, shiftBuf.data(), n);
            for (qint64 i = 0; i < got; ++i)
                shifted[size_t(i)] = shiftBuf[size_t(2 * i + 1)] / 32768.0f;
        }
        return n;
    };
    // Works on what the last readChunk call left in micIn and shifted, so it has to follow that
    // call with the same position and count. The position matters as well, because it selects the
    // place on the boost curve.
    auto mixChunk = [&](qint64 c, qint64 n) {
        if (channels == 1) {
            for (qint64 i = 0; i < n; ++i)
                mix[size_t(i)] = float(gMic * micIn[size_t(i)]);
            return;
        }
        for (qint64 i = 0; i < n; ++i) {
            double b = balance;
            if (!curve.empty()) {
                const double pos = double(c + i) / window;
                const size_t last = curve.size() - 1;
                // Each curve value applies at the start of its window, with a straight line to the
                // next, so the gain has no audible steps. With 960 samples per window, frame 1440
                // is position 1.5, halfway between curve[1] and curve[2]. The last value is held
                // at the end, because an unfinished window has no entry.
                const size_t i0 = std::min(size_t(pos), last);
                const size_t i1 = std::min(size_t(pos) + 1, last);
                const double frac = pos - std::floor(pos);
                b = curve[i0] * (1.0 - frac) + curve[i1] * frac;
            }
            mix[size_t(i)] = float(gMic * micIn[size_t(i)] * b + gSys * shifted[size_t(i)]);
        }
    };

    const bool wantTrack = !sidecarPath.isEmpty() && twoSources;
    double mixSquares = 0.0, trackSquares = 0.0;
    WindowRms side0(window), side1(window);
    for (qint64 c = 0; c < frames;) {
        const qint64 n = readChunk(c);
        if (n <= 0)
            break;
        mixChunk(c, n);
        for (qint64 i = 0; i < n; ++i) {
            const double m = mix[size_t(i)];
            // The level is measured over the finished mix, with gains and balance applied, while
            // the sidecar envelopes take both channels before any gain.
            mixSquares += m * m;
            side0.add(micIn[size_t(i)]);
            if (channels == 2) {
                side1.add(shifted[size_t(i)]);
                if (wantTrack) {
                    const double s = gSys * shifted[size_t(i)];
                    trackSquares += s * s;
                }
            }
        }
        c += n;
        if (!report(int(measureFrom + c * (measureTo - measureFrom) / frames)))
            return fail(QStringLiteral("Cancelled"));
    }
    side0.finishPartial();
    side1.finishPartial();

    const double rms = std::sqrt(mixSquares / double(frames));
    // One factor for the whole take, pauses included: an RMS of 0.025 is multiplied by 4. A silent
    // take keeps a factor of 1 instead of dividing by zero.
    const double scale = rms > 0.0 ? kTargetRms / rms : 1.0;
    const double trackRms = std::sqrt(trackSquares / double(frames));
    const double trackScale = trackRms > 0.0 ? std::min(kTargetRms / trackRms, kMaxTrackScale) : 1.0;

    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    SNDFILE *out = openFlac(outputPath, rate);
    if (!out)
        return fail(QStringLiteral("Cannot create %1: %2").arg(outputPath, sndError(nullptr)));
    // Set up only after the file was opened, so a failed open deletes nothing. From here on each
    // return before release() removes the unfinished output.
    FileGuard outputGuard(outputPath);

    QString trackPath;
    if (wantTrack) {
        // Turns name.spk into name.sys.flac. systemTrackPathFor builds the same name for those who
        // look for the track later, and stemsInUse strips the same ending, so the three have to
        // change together.
        trackPath = sidecarPath;
        if (trackPath.endsWith(QStringLiteral(".spk")))
            trackPath.chop(4);
        trackPath += QStringLiteral(".sys.flac");
    }
    SNDFILE *track = nullptr;
    std::unique_ptr<StreamingResampler> resampler;
    std::unique_ptr<FileGuard> trackGuard;
    // Gives up the system track without failing the take. The null handle makes the writing loop
    // skip the track from then on.
    auto dropTrack = [&] {
        if (track)
            sf_close(track);
        track = nullptr;
        QFile::remove(trackPath);
        trackGuard.reset();
    };
    if (wantTrack) {
        QDir().mkpath(QFileInfo(trackPath).absolutePath());
        resampler = std::make_unique<StreamingResampler>(rate, SystemTrackRate, StreamingResampler::Fast);
        if (resampler->isValid())
            track = openFlac(trackPath, SystemTrackRate);
        if (!track) {
            logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Could not create the system track %1").arg(trackPath));
        } else {
            trackGuard = std::make_unique<FileGuard>(trackPath);
        }
    }
    // Has to run before a failing return, so that the files are closed when the guards delete
    // them. Clearing the handles prevents a second close.
    auto closeAll = [&] {
        if (out)
            sf_close(out);
        out = nullptr;
        if (track)
            sf_close(track);
        track = nullptr;
    };

    std::vector<float> trackIn(static_cast<size_t>(kChunkFrames));
    std::vector<float> resampled;
    bool trackFlushed = false;
    // Converts one stretch of system sound to the track's rate and writes it, clamped. An empty
    // conversion result is not an error. A failed write drops the track, so `track` may be null
    // after this call.
    auto writeTrack = [&](const float *in, size_t count, bool end) {
        const std::vector<float> &converted = resampler->process(in, count, end);
        resampled.resize(converted.size());
        for (size_t i = 0; i < converted.size(); ++i)
            resampled[i] = clampUnit(converted[i]);
        if (resampled.empty())
            return;
        if (sf_writef_float(track, resampled.data(), sf_count_t(resampled.size())) != sf_count_t(resampled.size())) {
            logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Write failed for the system track %1: %2")
                                         .arg(trackPath, sndError(track)));
            dropTrack();
        }
    };

    for (qint64 c = 0; c < frames;) {
        const qint64 n = readChunk(c);
        if (n <= 0)
            break;
        // The resampler is told about the end together with the last samples. Should reading stop
        // before the expected frame count, the separate call after the loop flushes it instead.
        const bool last = c + n >= frames;
        if (track) {
            // The track gets a level of its own from trackScale, independent of the microphone and
            // of the scale of the mix.
            for (qint64 i = 0; i < n; ++i)
                trackIn[size_t(i)] = clampUnit(gSys * trackScale * shifted[size_t(i)]);
            writeTrack(trackIn.data(), size_t(n), last);
            trackFlushed = last;
        }
        mixChunk(c, n);
        // The scale is chosen by average level, so single peaks may exceed full range and are cut
        // off at -1 and 1.
        for (qint64 i = 0; i < n; ++i)
            mix[size_t(i)] = clampUnit(mix[size_t(i)] * scale);
        if (sf_writef_float(out, mix.data(), n) != n) {
            // The text has to be fetched before closeAll, since the error belongs to the open
            // handle.
            const QString text = QStringLiteral("Write failed for %1: %2").arg(outputPath, sndError(out));
            closeAll();
            return fail(text);
        }
        c += n;
        if (!report(int(measureTo + c * (writeTo - measureTo) / frames))) {
            closeAll();
            return fail(QStringLiteral("Cancelled"));
        }
    }
    if (track && !trackFlushed)
        writeTrack(nullptr, 0, true);

    // The encoder writes its last frames on close; a failure there is a failed take.
    const int outClose = sf_close(out);
    // The handle is gone even when closing failed. Clearing it keeps closeAll from closing it
    // again, and the error text has to come from the returned number instead.
    out = nullptr;
    if (outClose != 0) {
        closeAll();
        return fail(QStringLiteral("Write failed for %1: %2").arg(outputPath, QString::fromLocal8Bit(sf_error_number(outClose))));
    }
    if (track) {
        const int trackClose = sf_close(track);
        track = nullptr;
        if (trackClose != 0) {
            logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Write failed for the system track %1: %2")
                                         .arg(trackPath, QString::fromLocal8Bit(sf_error_number(trackClose))));
            dropTrack();
        }
    }
    if (!syncToDisk(outputPath))
        return fail(QStringLiteral("Write failed for %1: %2").arg(outputPath, QStringLiteral("cannot sync to disk")));
    if (trackGuard)
        syncToDisk(trackPath);

    // Written for one-channel takes too, whenever a path is given, because recordedInTolvan goes
    // by the existence of this file.
    if (!sidecarPath.isEmpty()
        && !writeSidecar(sidecarPath, channels, layout, side0.values, side1.values))
        logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Could not write sidecar %1").arg(sidecarPath));

    // Only now, with the output on disk, do the guards let go, and the part file may be removed
    // after that. In the opposite order a crash could leave neither the recording nor its result.
    outputGuard.release();
    if (trackGuard)
        trackGuard->release();
    if (!keepPart)
        removePart(partPath);

    // The duration is rounded down to whole seconds. The other figures are given back in the units
    // of the log: a balance of 4 is about 12 dB, and a shift of 6240 frames at 48000 Hz is 130 ms.
    if (result) {
        result->outputPath = outputPath;
        result->frames = frames;
        result->sampleRate = rate;
        result->durationSeconds = int(frames / rate);
        result->startedAtMs = header.startedAtMs;
        result->echoCancelled = echoCancelled;
        result->micGainDb = balance != 1.0 ? 20.0 * std::log10(balance) : 0.0;
        result->systemShiftMs = int(shift * 1000 / rate);
    }
    logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] %1 -> %2 (%3 frames, rms %4, scale %5)")
                              .arg(partPath, outputPath)
                              .arg(frames)
                              .arg(rms, 0, 'f', 4)
                              .arg(scale, 0, 'f', 3));
    return true;
}

void AudioFinalizer::removePart(const QString &partPath)
{
    if (QFileInfo(partPath).isFile())
        QFile::remove(partPath);
}

// Takes the lock for a moment and gives it back at once, so the answer may be outdated soon after;
// finalize takes a lock of its own. Whoever holds a PartLock on the file gets true here as well.
bool AudioFinalizer::partInUse(const QString &path)
{
    return PartLock(path).busy();
}

// Returns the oldest file first. The test for an empty name is needed because QDir takes an empty
// path for the current directory.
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
            logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] %1 is being written or finished; left alone").arg(path));
            continue;
        }
        found << path;
    }
    return found;
}

// Returns how many headers were rewritten; files removed for lack of audio or moved aside are not
// counted. Files in use and those with a valid header and audio are left as they are.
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
            logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Cannot open %1: %2").arg(path, file.errorString()));
            continue;
        }
        const qint64 size = file.size();
        // Only files without sample data, or with a valid header and less than one whole frame,
        // are deleted. A damaged header followed by data goes on to the steps below, which keep
        // the samples.
        if (size <= RecordingWriter::HeaderSize || (valid && frames == 0)) {
            file.close();
            if (QFile::remove(path))
                logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] %1 holds no audio (%2 bytes); removed").arg(path).arg(size));
            continue;
        }

        const int channels = guessChannels(path);
        if (channels == 0) {
            file.close();
            const QString aside = asideName(path);
            if (QFile::rename(path, aside))
                logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] %1 has a damaged header and its layout cannot be "
                                                        "worked out; moved aside to %2").arg(path, aside));
            else
                logLine(Logger::CRITICAL, QStringLiteral("[AudioFinalizer] %1 has a damaged header and could not be moved aside")
                                              .arg(path));
            continue;
        }

        // The samples are intact: a new header at the writer's rate, keeping
        // what the old one still says plausibly.
        const RecordingWriter::PartHeader old = RecordingWriter::decodeHeader(file.read(RecordingWriter::HeaderSize));
        // Without the right magic the old bytes may be anything, so no field of theirs is carried
        // over.
        const bool oldMagic = old.magic == RecordingWriter::Magic;
        RecordingWriter::PartHeader h;
        h.sampleRate = quint32(RecordingWriter::CaptureRate);
        h.channels = quint32(channels);
        // The channel count worked out from the file decides. For one channel the old header can
        // still tell system sound (1) from the default 0, provided its own channel count agrees.
        h.layout = channels == 2 ? 2u : (oldMagic && old.layout == 1 && old.channels == 1 ? 1u : 0u);
        const qint64 seconds = (size - RecordingWriter::HeaderSize) / (2 * channels) / RecordingWriter::CaptureRate;
        // Estimates the start as the last write less the length of the audio, so pauses make it
        // later than the real start. It has to be worked out before the header is written, since
        // writing changes the file time.
        h.startedAtMs = info.lastModified().toMSecsSinceEpoch() - seconds * 1000;
        h.micGain = oldMagic && validGain(old.micGain) ? old.micGain : 1.0f;
        h.systemGain = oldMagic && validGain(old.systemGain) ? old.systemGain : 1.0f;
        const QByteArray bytes = RecordingWriter::encodeHeader(h);
        // Only the header bytes at the front are overwritten; the samples behind them stay in
        // place. The flush hands Qt's buffer to the system, and fsync then brings it to the disk,
        // so the order matters.
        if (!file.seek(0) || file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
            logLine(Logger::CRITICAL, QStringLiteral("[AudioFinalizer] %1 has a damaged header that could not be rewritten: %2")
                                          .arg(path, file.errorString()));
            continue;
        }
        logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] %1 had a damaged header; recovering it as %2 channel(s) "
                                                "at %3 Hz, layout %4")
                                     .arg(path)
                                     .arg(channels)
                                     .arg(RecordingWriter::CaptureRate)
                                     .arg(h.layout));
        ++repaired;
    }
    return repaired;
}

// The pattern covers exactly the first 19 characters, so whatever follows in the name is ignored.
// A name that does not begin this way gives an invalid date, which channelsFromTiming checks for.
QDateTime AudioFinalizer::startFromName(const QString &fileName)
{
    return QDateTime::fromString(fileName.left(19), QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

// Collects the base names taken in `folder`, hidden entries and subfolders included, and those in
// the sidecar folder. The latter count even when their audio is gone, because sidecars are found
// by base name alone and a new take of that name would pick them up.
QSet<QString> AudioFinalizer::stemsInUse(const QString &folder)
{
    QSet<QString> stems;
    const QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString &name : QDir(folder).entryList(filters))
        stems.insert(QFileInfo(name).completeBaseName());
    for (QString name : QDir(LibraryPaths::sidecarDir()).entryList(filters)) {
        // The endings come off from the outside in: x.sys.flac.moving becomes x.sys.flac and then
        // x. The double ending needs its own case, as completeBaseName would leave x.sys.
        if (name.endsWith(QStringLiteral(".moving")))
            name.chop(7);
        if (name.endsWith(QStringLiteral(".sys.flac")))
            name.chop(9);
        else if (name.endsWith(QStringLiteral(".spk")))
            name.chop(4);
        else
            name = QFileInfo(name).completeBaseName();
        stems.insert(name);
    }
    return stems;
}

// Only the base name goes into the path, not the folder or the extension, so two audio files of
// the same base name in different folders share one sidecar.
QString AudioFinalizer::sidecarPathFor(const QString &audioPath)
{
    return LibraryPaths::sidecarDir() + QLatin1Char('/') + QFileInfo(audioPath).completeBaseName()
        + QStringLiteral(".spk");
}

QString AudioFinalizer::systemTrackPathFor(const QString &audioPath)
{
    QString path = sidecarPathFor(audioPath);
    if (path.endsWith(QStringLiteral(".spk")))
        path.chop(4);
    return path + QStringLiteral(".sys.flac");
}

// The audio file itself is not examined: a take whose sidecar is gone or could not be written
// counts as not recorded here.
bool AudioFinalizer::recordedInTolvan(const QString &audioPath)
{
    if (audioPath.isEmpty())
        return false;
    return QFileInfo::exists(sidecarPathFor(audioPath));
}
