// A part file's header checked, and a damaged one worked out again from the
// file's size, content and times, or the file moved aside.

#include "Audio/AudioFinalizer.h"

#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>

#include <unistd.h>

namespace {

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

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
