#include "Utils/AudioProbe.h"

#include "Utils/Logger.h"
#include "Utils/ProgramEnvironment.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <sndfile.h>

#include <algorithm>
#include <climits>

namespace {

const QString kSource = QStringLiteral(__FILE__);

void logWarning(const QString &message)
{
    Logger::instance()->log(Logger::WARNING, message, kSource);
}

const QRegularExpression &missingDecoderPattern()
{
    static const QRegularExpression re(
        QStringLiteral("no decoder found for:\\s*([\\w-]+)|Decoder \\(codec ([\\w-]+)\\) not found"));
    return re;
}

const QRegularExpression &audioStreamPattern()
{
    static const QRegularExpression re(QStringLiteral("Stream #\\d+:\\d+[^:\\n]*: Audio: ([\\w-]+)"));
    return re;
}

// The channel count of an audio stream line that names none of ffmpeg's layouts.
const QRegularExpression &channelCountPattern()
{
    static const QRegularExpression re(QStringLiteral("Stream #\\d+:\\d+[^:\\n]*: Audio: [^\\n]*?, (\\d+) channels\\b"));
    return re;
}

// The sample rate of the first audio stream line.
const QRegularExpression &sampleRatePattern()
{
    static const QRegularExpression re(QStringLiteral("Stream #\\d+:\\d+[^:\\n]*: Audio: [^\\n]*?, (\\d+) Hz\\b"));
    return re;
}

// The problem of a sound that declares more channels, or a rate other, than a
// recording can have, logged; empty for one that can be read.
QString shapeProblem(const QString &path, int channels, int sampleRate)
{
    if (channels > AudioProbe::kMaxChannels) {
        logWarning(QStringLiteral("[AudioProbe] cannot transcribe %1: %2 channels, at most %3")
                       .arg(Logger::pathTag(path))
                       .arg(channels)
                       .arg(AudioProbe::kMaxChannels));
        return QStringLiteral("too_many_channels");
    }
    if (sampleRate > 0 && !AudioProbe::sampleRateReadable(sampleRate)) {
        logWarning(QStringLiteral("[AudioProbe] cannot transcribe %1: sampled at %2 Hz, not %3 to %4")
                       .arg(Logger::pathTag(path))
                       .arg(sampleRate)
                       .arg(AudioProbe::kMinSampleRate)
                       .arg(AudioProbe::kMaxSampleRate));
        return QStringLiteral("bad_sample_rate");
    }
    return {};
}

const QRegularExpression &durationPattern()
{
    static const QRegularExpression re(QStringLiteral("Duration:\\s*(\\d+):(\\d{2}):(\\d{2})(?:\\.(\\d+))?"));
    return re;
}

int clampToInt(qint64 value)
{
    return value > INT_MAX ? INT_MAX : int(value);
}

// Whole seconds from libsndfile's frame count, 0 when it cannot tell.
int sndfileSeconds(const QString &path, bool roundUp)
{
    qint64 frames = 0;
    int rate = 0;
    if (!AudioProbe::sndfileLength(path, &frames, &rate) || frames < 1 || rate < 1)
        return 0;
    return clampToInt(roundUp ? (frames + rate - 1) / rate : frames / rate);
}

// Seconds of the first "Duration: hh:mm:ss.ff" line, or -1 when there is none.
// A field that does not fit an int counts 0.
int parseDuration(const QString &output, bool roundUp)
{
    const QRegularExpressionMatch m = durationPattern().match(output);
    if (!m.hasMatch())
        return -1;
    auto field = [&m](int i) -> qint64 {
        bool ok = false;
        const int v = m.captured(i).toInt(&ok);
        return ok ? v : 0;
    };
    qint64 seconds = field(1) * 3600 + field(2) * 60 + field(3);
    if (roundUp) {
        const QString fraction = m.captured(4);
        const bool positive = std::any_of(fraction.cbegin(), fraction.cend(),
                                          [](QChar c) { return c != QLatin1Char('0'); });
        if (positive)
            ++seconds;
    }
    return clampToInt(seconds);
}

} // namespace

QString AudioProbe::ffmpegInputArgument(const QString &path)
{
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

bool AudioProbe::sndfileLength(const QString &path, qint64 *frames, int *sampleRate)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(path.toUtf8().constData(), SFM_READ, &info);
    if (!file)
        return false;
    sf_close(file);
    if (frames)
        *frames = info.frames;
    if (sampleRate)
        *sampleRate = info.samplerate;
    return true;
}

QString AudioProbe::classifyFfmpegError(const QString &output, QString *codec)
{
    if (output.contains(QLatin1String("No such file or directory")))
        return QStringLiteral("missing");
    if (output.contains(QLatin1String("Permission denied")) || output.contains(QLatin1String("Operation not permitted")))
        return QStringLiteral("no_access");
    const QRegularExpressionMatch decoder = missingDecoderPattern().match(output);
    if (decoder.hasMatch()) {
        if (codec) {
            const QString first = decoder.captured(1);
            *codec = first.isEmpty() ? decoder.captured(2) : first;
        }
        return QStringLiteral("no_decoder");
    }
    if (output.contains(QLatin1String("does not contain any stream")) || output.contains(QLatin1String("matches no streams")))
        return QStringLiteral("no_audio");
    if (output.contains(QLatin1String("Invalid data found when processing input")))
        return QStringLiteral("unreadable");
    return QStringLiteral("other");
}

AudioProbe::CheckResult AudioProbe::checkTranscribable(const QString &path, const QString &ffmpegPath)
{
    CheckResult result;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        result.problem = QStringLiteral("missing");
        return result;
    }
    SF_INFO info{};
    if (SNDFILE *file = sf_open(path.toUtf8().constData(), SFM_READ, &info)) {
        sf_close(file);
        result.channels = info.channels;
        result.sampleRate = info.samplerate;
        result.problem = shapeProblem(path, info.channels, info.samplerate);
        if (!result.problem.isEmpty())
            return result;
    }
    const int known = sndfileSeconds(path, true);
    if (known > 0) {
        result.seconds = known;
        return result;
    }
    if (ffmpegPath.isEmpty()) {
        result.problem = QStringLiteral("no_ffmpeg");
        return result;
    }

    // Decodes at most the first second of audio into the null device.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    ProgramEnvironment::prepare(process);
    process.start(ffmpegPath, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-i"),
                               ffmpegInputArgument(path), QStringLiteral("-t"), QStringLiteral("1"),
                               QStringLiteral("-vn"), QStringLiteral("-ar"), QStringLiteral("16000"),
                               QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-c:a"),
                               QStringLiteral("pcm_s16le"), QStringLiteral("-f"), QStringLiteral("wav"),
                               QStringLiteral("-y"), QStringLiteral("/dev/null")});
    if (!process.waitForStarted(5000)) {
        logWarning(QStringLiteral("[AudioProbe] ffmpeg did not start for %1").arg(Logger::pathTag(path)));
        result.problem = QStringLiteral("no_ffmpeg");
        return result;
    }
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
        logWarning(QStringLiteral("[AudioProbe] ffmpeg timed out checking %1").arg(Logger::pathTag(path)));
        result.problem = QStringLiteral("timeout");
        return result;
    }

    const QString output = QString::fromUtf8(process.readAll());
    const QRegularExpressionMatch stream = audioStreamPattern().match(output);
    if (stream.hasMatch())
        result.codec = stream.captured(1);
    result.seconds = qMax(0, parseDuration(output, true));

    if (const QRegularExpressionMatch count = channelCountPattern().match(output); count.hasMatch())
        result.channels = count.captured(1).toInt();
    if (const QRegularExpressionMatch rate = sampleRatePattern().match(output); rate.hasMatch())
        result.sampleRate = rate.captured(1).toInt(); // 0 when it does not fit an int: unknown
    if (const QString problem = shapeProblem(path, result.channels, result.sampleRate); !problem.isEmpty()) {
        result.problem = problem;
    } else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QString missingCodec;
        result.problem = classifyFfmpegError(output, &missingCodec);
        if (!missingCodec.isEmpty())
            result.codec = missingCodec;
        logWarning(QStringLiteral("[AudioProbe] cannot transcribe %1: %2%3")
                       .arg(Logger::fileTag(path), result.problem,
                            result.codec.isEmpty() ? QString() : QStringLiteral(" (") + result.codec + QLatin1Char(')')));
    } else if (!stream.hasMatch()) {
        result.problem = QStringLiteral("no_audio");
    }
    return result;
}

int AudioProbe::durationSeconds(const QString &path, const QString &ffmpegPath, bool roundUp)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return 0;
    const int known = sndfileSeconds(path, roundUp);
    if (known > 0)
        return known;
    if (ffmpegPath.isEmpty())
        return 0;

    // With no output named, ffmpeg prints the input's description and stops.
    QProcess process;
    ProgramEnvironment::prepare(process);
    process.start(ffmpegPath, {QStringLiteral("-hide_banner"), QStringLiteral("-i"), ffmpegInputArgument(path)});
    if (!process.waitForStarted(3000)) {
        logWarning(QStringLiteral("[AudioProbe] ffmpeg did not start for %1").arg(Logger::pathTag(path)));
        return 0;
    }
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished(1000);
        logWarning(QStringLiteral("[AudioProbe] ffmpeg timed out on %1").arg(Logger::pathTag(path)));
        return 0;
    }
    return qMax(0, parseDuration(QString::fromUtf8(process.readAllStandardError()), roundUp));
}
