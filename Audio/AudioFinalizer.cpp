/*
 * Turns a recorded part file into a FLAC file at a set loudness, with an optional file of levels
 * and a separate system track. finalize() runs one TakeFinisher, whose steps hand their
 * measurements on through members: envelopes give the delay and the balance, and these shape the
 * mix. MixSource is then read twice with the same settings, first to measure the level and then to
 * write at the scale derived from it. Guards delete unfinished files on a failing return, and the
 * part goes last, after the FLAC is synced. The other functions look for part files left behind.
 */
#include "Audio/AudioFinalizer.h"

#include "Audio/EchoCanceller.h"
#include "Audio/EchoPass.h"
#include "Audio/LoudnessEnvelope.h"
#include "Audio/StreamingResampler.h"
#include "Audio/TakeFinishing.h"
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

using namespace TakeFinishing;

// Window RMS from which a channel counts as speech, about -50 dBFS. It is compared with levels
// that already include the recorded gain.
constexpr float kSpeechLevel = 0.003f;
// RMS the whole mix is scaled to, which is -20 dBFS.
constexpr double kTargetRms = 0.1;
// Limits the system track's boost to 26 dB, so a far side with an RMS below 0.005 stays under the
// target instead of having its noise lifted to speech level.
constexpr double kMaxTrackScale = 20.0;
constexpr double kKeepReductionDb = 2.0;

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

// RMS per window of a stream of samples (already scaled to -1..1).
struct WindowRms
{
    // The length is in samples and must be at least 1, because add() closes a window when the
    // count equals it.
    explicit WindowRms(int length) : window(length) {}
    int window = 1;
    double sum = 0.0;
    int count = 0;
    std::vector<float> values;

    void add(double v)
    {
        // Only running sums are kept, so a long take costs one float per window and no sample
        // storage.
        sum += v * v;
        if (++count == window) {
            values.push_back(float(std::sqrt(sum / count)));
            sum = 0.0;
            count = 0;
        }
    }
    // Closes a last window that is shorter than the rest. It is divided by its own count, so a
    // short tail doesn't read as quieter than it was. Without leftover samples nothing is added.
    void finishPartial()
    {
        if (count > 0)
            values.push_back(float(std::sqrt(sum / count)));
        sum = 0.0;
        count = 0;
    }
};

// The median, taking the higher of the two middle values when the count is even: 1, 2, 3, 4 gives
// 3. The vector is passed by value because nth_element reorders it, and it must not be empty,
// since the result is read through an iterator.
template<typename T>
T upperMedian(std::vector<T> v)
{
    const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

// Scaling to a target RMS can push single peaks beyond full scale; they are cut to -1..1 before
// they reach the 16-bit encoder.
inline float clampUnit(double v)
{
    return float(std::clamp(v, -1.0, 1.0));
}

// Deletes its file on destruction unless release() was called first. This lets a step return early
// on failure without a cleanup of its own. Release works by emptying the path, which the
// destructor takes as nothing to do.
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
    // The directory is synced even if the file's sync failed, but only the file's result is
    // returned, so a directory that can't be synced doesn't fail the take.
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
        // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor. A file that
        // can't be opened leaves busy() false.
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            return;
        const int error = RecordingWriter::lockPart(m_fd, patienceMs);
        if (error == 0)
            return;
        // Only EWOULDBLOCK means that somebody else holds the lock. Other errors, such as a file
        // system without locks, count as not busy and the caller goes on.
        m_busy = error == EWOULDBLOCK;
        ::close(m_fd);
        m_fd = -1;
    }
    // The lock lasts as long as the descriptor, so closing it is all that is needed to give the
    // lock up.
    ~PartLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time, by when the number may belong to
    // another open file.
    PartLock(const PartLock &) = delete;
    PartLock &operator=(const PartLock &) = delete;
    bool busy() const { return m_busy; }

private:
    int m_fd = -1;
    bool m_busy = false;
};

// Writes the header and then one float per window and channel, interleaved. The first vector sets
// the number of windows. A minute of 20 ms windows in stereo is 3000 * 2 * 4 = 24000 bytes after
// the header.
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
    // The fields sit at fixed offsets and in little-endian order whatever the machine, so a reader
    // depends on these exact positions: 0, 8, 12, 16 and 20.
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
            // A shorter second channel is filled up with silence, so that each window keeps its
            // two values and later ones don't slip.
            qToLittleEndian<float>(w < second.size() ? second[w] : 0.0f, v);
            v += sizeof(float);
        }
    }
    return file.write(bytes) == bytes.size();
}

// Mono, 16 bits. libsndfile takes float samples in -1..1 and scales them to the integer range
// itself. Returns null when the file can't be created.
SNDFILE *openFlac(const QString &path, int rate)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    return sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
}

// With a null handle libsndfile reports why the last open failed, which is how a failed openFlac()
// is explained.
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
        // In frames at the part's rate. A positive value means system samples are fetched that
        // many frames further on than the microphone's.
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
        // A shifted system channel comes from another place in the file than the microphone, so it
        // has a reader and a buffer of its own.
        if (m_s.shift > 0 && !m_shiftReader.open(path, m_s.channels, m_s.frames)) {
            logLine(Logger::WARNING, QStringLiteral("[AudioFinalizer] Cannot reopen %1, system audio left as stored").arg(Logger::pathTag(path)));
            // Losing the shift doesn't fail the take. shift() now returns 0, so the result reports
            // what was really applied.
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
        // Dividing by 32768 maps the 16-bit range to -1..1: -32768 becomes -1.0 and 32767 just
        // under 1.0. With one channel, system() is left untouched.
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
            // Near the end the shifted reader runs out before the microphone does, and what it
            // doesn't deliver must be silence, not the previous chunk. With 48000 frames and a
            // shift of 2400, the system channel is silent from frame 45600 on.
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
        // A single channel has nothing to be balanced against; only its gain applies, and that is
        // kept in gMic whichever source it came from.
        if (m_s.channels == 1) {
            for (qint64 i = 0; i < n; ++i)
                out[size_t(i)] = float(m_s.gMic * m_mic[size_t(i)]);
            return;
        }
        const std::vector<float> &curve = m_s.curve;
        for (qint64 i = 0; i < n; ++i) {
            double b = m_s.balance;
            if (!curve.empty()) {
                // The balance is interpolated between windows, as a jump at each boundary could be
                // heard. With a window of 960, frame 1440 is at position 1.5, so values of 1.0 and
                // 1.3 on either side give 1.15.
                const double pos = double(c + i) / m_s.window;
                const size_t last = curve.size() - 1;
                // The curve has no entry for an incomplete last window, so positions beyond its
                // end hold the last value.
                const size_t i0 = std::min(size_t(pos), last);
                const size_t i1 = std::min(size_t(pos) + 1, last);
                const double frac = pos - std::floor(pos);
                b = curve[i0] * (1.0 - frac) + curve[i1] * frac;
            }
            out[size_t(i)] = float(m_s.gMic * m_mic[size_t(i)] * b + m_s.gSys * m_system[size_t(i)]);
        }
    }

private:
    // Declared before the buffers because the constructor sizes them from it, and members are
    // initialised in order of declaration.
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
    // Closes the handle before the members go, so the encoder has finished with the file by the
    // time m_guard may delete it.
    ~SystemTrack() { close(); }

    bool open(const QString &path, int rate)
    {
        m_path = path;
        QDir().mkpath(QFileInfo(path).absolutePath());
        m_resampler = std::make_unique<StreamingResampler>(rate, AudioFinalizer::SystemTrackRate, StreamingResampler::Fast);
        // An invalid resampler leaves m_file null and so ends in the same warning as a file that
        // can't be created.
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

    // Resamples one chunk and writes what comes out. The resampler may hold samples back, so a
    // chunk can yield nothing; end tells it that no more input follows. Its filter can overshoot
    // full scale, hence the second clamp after conversion.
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
            // After this isOpen() is false, so writeFiles() stops feeding the track and carries on
            // with the mix alone.
            drop();
        }
    }
    // The encoder writes its last frames on close.
    void finish()
    {
        if (!m_file)
            return;
        const int rc = sf_close(m_file);
        // Cleared before drop(), which would otherwise close the handle a second time. The guard
        // stays armed after a good close, so a later failure of the take still removes the track.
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

    // Runs the steps in the order their results are needed. The guards are released only after the
    // sync, so a failure before that deletes the output and keeps the part. The part is removed
    // last, while its lock is still held.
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
        // The shift is taken from the source, not from m_shift, because open() may have given it
        // up.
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
    // Without a progress function work goes on; a function that returns false cancels the take.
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
    // A reference to the caller's function, so this object must not outlive the call it was made
    // in.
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
    // A linear factor on the microphone alone; exactly 1.0 means unchanged.
    double m_balance = 1.0;
    // Filled only for a boost. Empty makes the mix use m_balance throughout.
    std::vector<float> m_curve;

    QString m_sourcePath;
    bool m_echoCancelled = false;
    // Progress: analysis up to 10 %, echo cancellation, measuring, writing.
    int m_measureFrom = 0;
    // Also the point where writing starts: measuring runs from m_measureFrom to here, writing from
    // here to m_writeTo.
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
    // Later steps divide by m_frames for progress and RMS and rely on it not being zero.
    if (m_frames == 0)
        return fail(QStringLiteral("Recording is empty"));
    m_lock = std::make_unique<PartLock>(m_partPath, RecordingWriter::LockPatienceMs);
    if (m_lock->busy())
        return fail(QStringLiteral("%1 is in use by another recording or finishing process").arg(m_partPath));

    m_channels = int(m_header.channels);
    m_layout = int(m_header.layout);
    // Capped at the largest int, so that a huge header value can't turn negative in the cast.
    m_rate = int(std::min<quint32>(m_header.sampleRate, 0x7fffffff));
    // Samples in 20 ms: 960 at 48000 Hz, 882 at 44100 Hz. The lower bound keeps rates below 50
    // from giving a window of zero.
    m_window = std::max(1, m_rate / 50);
    m_twoSources = m_channels == 2 && m_layout == 2;
    // A mono part with layout 1 takes the system gain. It is still stored as the microphone's,
    // since that is the one gain the mix applies to a single channel.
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
    // Set up before the scratch file exists, so that a partly written one is also removed when the
    // echo pass fails or is cancelled.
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
    // A tail shorter than a window is left out here, so the envelopes may cover slightly less than
    // the take.
    m_micEnv = std::move(micEnv.values);
    m_sysEnv = std::move(sysEnv.values);
    // Copied before lineUpSystem() moves m_sysEnv. The echo pass reads the part as stored and is
    // given the measured delay, so it needs levels that still match that timing.
    m_farEnv = m_sysEnv;
    m_analysis = EchoCanceller::analyze(m_micEnv, m_sysEnv, kWindowMs);
    return true;
}

// The system capture may run late against the microphone: move it back.
void TakeFinisher::lineUpSystem()
{
    const EchoAnalysis &a = m_analysis;
    // A negative delay means the system channel is late. Only 1 to 1000 ms with a correlation of
    // at least 0.5 is acted on; a weak match could move the audio to the wrong place.
    if (!a.valid || a.delayMs < -1000 || a.delayMs > -1 || a.correlation < 0.5)
        return;
    const int late = -a.delayMs;
    // A delay of -120 ms at 48000 Hz gives 5760 frames. The envelope moves in whole windows, here
    // 6 of 20 ms, and a remainder below one window is ignored there.
    m_shift = qint64(late) * m_rate / 1000;
    const size_t dropWindows = std::min(m_sysEnv.size(), size_t(late / kWindowMs));
    m_sysEnv.erase(m_sysEnv.begin(), m_sysEnv.begin() + std::ptrdiff_t(dropWindows));
    // Filled up with silence, so that the windows at the end of the take still have a system level
    // beside the microphone's.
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
        // A window counts for the local voice when the far channel is quiet, judged by its level
        // before gain, and for the far side when that is louder than the microphone. Windows with
        // both active and the microphone louder are left out, as they could be either.
        if (sysLevel < kFarActive && m >= kSpeechLevel)
            local.push_back(m);
        else if (s >= kSpeechLevel && m < s)
            far.push_back(s);
    }
    // 100 windows are two seconds of speech from each side; with less, a median says little about
    // a voice. Entries are at least kSpeechLevel, so neither the division nor the logarithms meet
    // zero.
    if (local.size() >= 100 && far.size() >= 100) {
        const double me = upperMedian(local);
        const double others = upperMedian(far);
        // Limits the change to about -12 to +24 dB. Medians of 0.02 for the local voice and 0.08
        // for the far side give 4.0, or +12 dB. Changes under 1 dB are not applied.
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
    // A cut can't lift the echo, so it applies evenly and needs no curve.
    if (m_balance <= 1.0)
        return;
    const size_t micWindows = m_micEnv.size();
    m_curve.resize(micWindows);
    // A tenth of the boost per window, so the full boost returns over ten windows, or 200 ms.
    const double step = (m_balance - 1.0) / 10.0;
    double current = m_balance;
    auto sysAt = [&](size_t w) { return w < m_sysEnv.size() ? m_sysEnv[w] : 0.0f; };
    for (size_t w = 0; w < micWindows; ++w) {
        // The next window is checked too, so the boost is already gone when the far side starts.
        // It falls at once and rises in steps: with a balance of 4.0 the curve goes 1.0, 1.3, 1.6
        // and so on up to 4.0.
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
    // A header that can't be read in full counts as a failed pass. Only cancelling ends the take
    // here; after a failure the mix is made from the part itself.
    const PassOutcome outcome = headerBytes.size() == RecordingWriter::HeaderSize
        ? runEchoPass(m_partPath, scratchPath(), m_rate, m_frames, m_analysis.delayMs, m_farEnv, headerBytes,
                      [this](int percent) { return report(percent); }, stats)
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
        // From here the mix reads the scratch file in place of the part, so it must stay until
        // writing is done; m_scratchGuard deletes it afterwards.
        m_sourcePath = scratchPath();
        m_echoCancelled = true;
    }
    // Set whether or not the result was kept, because the pass has been run either way: measuring
    // now reports 40 to 70 and writing 70 to 100.
    m_measureFrom = 40;
    m_measureTo = 70;
    return true;
}

// Copies the current values, so it must be called after lineUpSystem() and balanceVoices(); later
// changes to the members don't reach the source.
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
            // The side file gets each channel before gain and balance, though after the shift and
            // any echo cancellation, while the loudness target is measured on the finished mix.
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
    // An RMS of 0.025 gives a scale of 4.0. A silent take keeps 1.0, which avoids a division by
    // zero.
    m_scale = m_rms > 0.0 ? kTargetRms / m_rms : 1.0;
    const double trackRms = std::sqrt(trackSquares / double(m_frames));
    // An RMS of 0.002 would ask for 50 and gets the limit of 20.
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
    // Created only once the file is open, so a failed open doesn't delete whatever has that name.
    m_outputGuard = std::make_unique<FileGuard>(m_outputPath);
    // Closes both encoders before returning, so that no handle is open when the guards remove the
    // files.
    auto failClosing = [&](const QString &text) {
        sf_close(out);
        m_track.close();
        return fail(text);
    };

    if (!m_sidecarPath.isEmpty() && m_twoSources) {
        QString trackPath = m_sidecarPath;
        // A side file "take.spk" leads to a track named "take.sys.flac"; another ending is kept
        // and added to.
        if (trackPath.endsWith(QStringLiteral(".spk")))
            trackPath.chop(4);
        // The result isn't needed: when this fails, isOpen() stays false and the loop skips the
        // track.
        m_track.open(trackPath + QStringLiteral(".sys.flac"), m_rate);
    }

    std::vector<float> mix(static_cast<size_t>(kChunkFrames));
    std::vector<float> trackIn(static_cast<size_t>(kChunkFrames));
    bool trackFlushed = false;
    for (qint64 c = 0; c < m_frames;) {
        const qint64 n = source.read(c);
        if (n <= 0)
            break;
        // Lets the resampler give out its held-back tail together with the last chunk.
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
    // If reading stopped before the expected end, no chunk was marked as last and the resampler
    // still has to be flushed.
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
    // Neither the track nor the side file can fail the take from here on; a side file that can't
    // be written is only logged.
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
        // The exact comparison works because m_balance keeps its initial 1.0 unless a ratio was
        // applied.
        result->micGainDb = m_balance != 1.0 ? 20.0 * std::log10(m_balance) : 0.0;
        // Back from frames to milliseconds: 5760 at 48000 Hz is 120.
        result->systemShiftMs = int(shift * 1000 / m_rate);
    }
    logLine(Logger::INFO, QStringLiteral("[AudioFinalizer] %1 -> %2 (%3 frames, rms %4, scale %5)")
                              .arg(Logger::pathTag(m_partPath), Logger::pathTag(m_outputPath))
                              .arg(m_frames)
                              .arg(m_rms, 0, 'f', 4)
                              .arg(m_scale, 0, 'f', 3));
}

} // namespace

bool AudioFinalizer::finalize(const QString &partPath, const QString &outputPath, const QString &sidecarPath,
                              Result *result, QString *error, const std::function<bool(int)> &progress,
                              bool keepPart)
{
    // Its destructor deletes the scratch file, deletes the output files if they weren't released,
    // and then gives up the lock, on success and failure alike.
    TakeFinisher finisher(partPath, outputPath, sidecarPath, progress);
    if (finisher.run(result, keepPart))
        return true;
    if (error)
        *error = finisher.error();
    return false;
}

// Does nothing if the path is missing or isn't a file, and a failed deletion isn't reported.
void AudioFinalizer::removePart(const QString &partPath)
{
    if (QFileInfo(partPath).isFile())
        QFile::remove(partPath);
}

// Tries the lock without waiting and drops it again at once, so the answer holds only for that
// moment. A file that can't be opened reads as not in use.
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
    // QDir::Time sorts newest first; reversed, the oldest recording comes first.
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*.part")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        qint64 frames = 0;
        const QString path = info.absoluteFilePath();
        // Parts that can't be inspected or hold no frames are left out of the list but stay on
        // disk.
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
