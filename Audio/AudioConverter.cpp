/*
 * Gives the caller a file that libsndfile can read, either the input itself or a WAV that ffmpeg
 * writes into the scratch folder. The blocking prepare() and the signalling prepareAsync() share
 * the readability check, planConversion() for the arguments and conversionError() for the verdict.
 * In the asynchronous form m_process marks the running conversion: it is cleared before the
 * process is stopped or a signal goes out, so late events are ignored and a slot may start the
 * next conversion. Both forms report through m_lastError, empty on success.
 */
#include "Audio/AudioConverter.h"

#include "Utils/AudioProbe.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"
#include "Utils/ProgramEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

#include <sndfile.h>

namespace {

const QString kSource = QStringLiteral(__FILE__);
constexpr int kConversionTimeoutMs = 600000;
constexpr int kStartTimeoutMs = 5000;
// How long stopProcess() waits for a killed ffmpeg before it leaves the removal of the output to
// the process's finished signal.
constexpr int kKillWaitMs = 2000;

void logInfo(const QString &message)
{
    Logger::instance()->log(Logger::INFO, message, kSource);
}

void logCritical(const QString &message)
{
    Logger::instance()->log(Logger::CRITICAL, message, kSource);
}

} // namespace

const QStringList AudioConverter::kSupportedExtensions{QStringLiteral("wav"), QStringLiteral("flac")};

AudioConverter::AudioConverter(QObject *parent)
    : QObject(parent)
    , m_ffmpegPath(defaultFfmpegPath())
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kConversionTimeoutMs);
    // Ends the conversion through finishAsync(), which kills ffmpeg and removes the partial output
    // before prepareFailed() is emitted.
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (!m_process)
            return;
        logCritical(QStringLiteral("ffmpeg process timed out during audio conversion"));
        finishAsync(QStringLiteral("timeout"));
    });
}

AudioConverter::~AudioConverter()
{
    if (!m_process)
        return;
    QProcess *process = m_process;
    const QString output = m_outputPath;
    // Cleared first, so nothing that still arrives while the process is being stopped is taken for
    // a running conversion. No signal is emitted from here.
    m_process = nullptr;
    m_timeout.stop();
    stopProcess(process, output);
}

QString AudioConverter::defaultFfmpegPath()
{
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg");
    if (QFileInfo::exists(besideProgram))
        return besideProgram;
    // A bare name leaves the search to QProcess, which looks through PATH when it starts the
    // program.
    return QStringLiteral("ffmpeg");
}

void AudioConverter::setFfmpegPath(const QString &path)
{
    m_ffmpegPath = path;
}

QString AudioConverter::ffmpegPath() const
{
    return m_ffmpegPath;
}

QString AudioConverter::lastError() const
{
    return m_lastError;
}

bool AudioConverter::isSupported(const QString &path)
{
    // Only the part after the last dot counts, in any case: "talk.v2.WAV" gives "wav" and is
    // supported; a name without a dot is not.
    return kSupportedExtensions.contains(QFileInfo(path).suffix().toLower());
}

bool AudioConverter::readableAsIs(const QString &path)
{
    // The extension is checked before the file is opened, so a file with another extension is
    // converted even where libsndfile could have read it.
    if (!isSupported(path)) {
        logInfo(QStringLiteral("Audio file requires conversion: %1").arg(Logger::pathTag(path)));
        return false;
    }
    SF_INFO info{};
    // Opening is enough to tell: libsndfile reads the header here, and a WAV holding a codec it
    // doesn't know fails and goes to ffmpeg.
    SNDFILE *file = sf_open(path.toUtf8().constData(), SFM_READ, &info);
    if (file) {
        sf_close(file);
        logInfo(QStringLiteral("Audio file format is natively supported, no conversion needed: %1")
                    .arg(Logger::pathTag(path)));
        return true;
    }
    logInfo(QStringLiteral("libsndfile cannot read %1, converting it with ffmpeg").arg(Logger::pathTag(path)));
    return false;
}

QString AudioConverter::scratchDir()
{
    const QString dir = LibraryPaths::scratchDir();
    // The permissions are set at each call, so a folder that already existed with wider ones is
    // narrowed to its owner too.
    if (QDir().mkpath(dir))
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

int AudioConverter::sweepScratch()
{
    const QDir dir(scratchDir());
    int removed = 0;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A file that cannot be removed is passed over and not counted; the sweep goes on with the
        // next.
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

QString AudioConverter::prepare(const QString &path)
{
    m_lastError.clear();
    if (readableAsIs(path))
        return path;
    return convertToWav(path, scratchDir());
}

// When the file is readable as it is, or planning fails, the signal is emitted before this method
// returns, so receivers must be connected before the call.
void AudioConverter::prepareAsync(const QString &path)
{
    cancelPrepare();
    m_lastError.clear();
    if (readableAsIs(path)) {
        emit prepared(path);
        return;
    }
    QList<QString> arguments;
    QString outputPath;
    if (!planConversion(path, scratchDir(), arguments, outputPath)) {
        emit prepareFailed();
        return;
    }

    auto *process = new QProcess(this);
    // ffmpeg writes its messages to standard error; merged, they all come through the one
    // readAll() that conversionError() judges.
    process->setProcessChannelMode(QProcess::MergedChannels);
    ProgramEnvironment::prepare(*process);
    m_process = process;
    m_inputPath = path;
    m_outputPath = outputPath;

    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // Other errors are left to the finished handler: a crash is followed by finished, and
        // handling both would report it twice.
        if (error != QProcess::FailedToStart || process != m_process)
            return;
        logCritical(QStringLiteral("Failed to start ffmpeg at path: %1").arg(m_ffmpegPath));
        finishAsync(QStringLiteral("no_ffmpeg"));
    });
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        if (process != m_process)
            return;
        const QString output = QString::fromUtf8(process->readAll());
        finishAsync(conversionError(status == QProcess::NormalExit, exitCode, output, m_inputPath, m_outputPath));
    });

    // Started before the process, so that a start failure reported at once finds the timer running
    // and stops it in finishAsync().
    m_timeout.start();
    process->start(m_ffmpegPath, arguments);
}

// Drops the running conversion without a signal and leaves lastError() as it was. The fields are
// cleared before stopProcess(), which may block for up to kKillWaitMs.
void AudioConverter::cancelPrepare()
{
    if (!m_process)
        return;
    QProcess *process = m_process;
    m_process = nullptr;
    m_timeout.stop();
    const QString output = m_outputPath;
    m_inputPath.clear();
    m_outputPath.clear();
    logInfo(QStringLiteral("Audio conversion cancelled"));
    stopProcess(process, output);
}

// Ends a conversion's process without telling the converter and removes its
// output once the process can no longer write to it. A killed ffmpeg is gone
// within milliseconds; waiting for it here means a cancelled run leaves no file
// behind, even when the converter is destroyed right after.
void AudioConverter::stopProcess(QProcess *process, const QString &outputPath)
{
    // Must come before the kill: killing emits finished, and the converter would otherwise receive
    // it for a conversion it has given up.
    disconnect(process, nullptr, this, nullptr);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        if (!process->waitForFinished(kKillWaitMs)) {
            // Still alive: let it clean up after itself whenever it ends.
            process->setParent(nullptr);
            // The process is its own context object here, so the connection outlives the
            // converter.
            connect(process, &QProcess::finished, process, [process, outputPath] {
                QFile::remove(outputPath);
                process->deleteLater();
            });
            return;
        }
    }
    // An empty path means the output is to be kept, as finishAsync() asks after a success.
    if (!outputPath.isEmpty())
        QFile::remove(outputPath);
    // Deleted later because this can run inside one of the process's own signals, where deleting
    // the sender at once would be unsafe.
    process->deleteLater();
}

// The one way a started conversion ends with a signal: an empty code means success and emits
// prepared(), any other becomes lastError() and emits prepareFailed(). The paths are copied first,
// since the fields are reset before anything is emitted.
void AudioConverter::finishAsync(const QString &code)
{
    QProcess *process = m_process;
    const QString input = m_inputPath;
    const QString output = m_outputPath;
    m_process = nullptr;
    m_inputPath.clear();
    m_outputPath.clear();
    m_timeout.stop();

    // The output stays only when the conversion succeeded.
    if (process)
        stopProcess(process, code.isEmpty() ? QString() : output);
    // Set before the signals, so a slot can read lastError().
    m_lastError = code;
    if (!code.isEmpty()) {
        emit prepareFailed();
        return;
    }
    logInfo(QStringLiteral("Audio conversion successful: %1 -> %2").arg(Logger::pathTag(input), Logger::pathTag(output)));
    emit prepared(output);
}

// Checks the input and fills in the arguments and the output path without starting anything. On
// false the code is already in m_lastError and no output exists.
bool AudioConverter::planConversion(const QString &input, const QString &outputFolder, QList<QString> &arguments,
                                    QString &outputPath)
{
    if (!QFileInfo(input).isFile()) {
        logCritical(QStringLiteral("Audio conversion failed: input file does not exist: %1").arg(Logger::pathTag(input)));
        m_lastError = QStringLiteral("missing");
        return false;
    }
    // A fresh UUID for each conversion keeps two of them from writing to the same file.
    const QString fileName =
        QStringLiteral("audio_") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".wav");
    outputPath = outputFolder + QLatin1Char('/') + fileName;
    QDir().mkpath(outputFolder);

    // The input goes in the "file:" form and the output as an absolute path, so
    // neither can be read as an option or a protocol.
    arguments = {QStringLiteral("-y"),
                 QStringLiteral("-i"),
                 AudioProbe::ffmpegInputArgument(input),
                 QStringLiteral("-ar"),
                 QStringLiteral("16000"),
                 QStringLiteral("-ac"),
                 QStringLiteral("1"),
                 QStringLiteral("-c:a"),
                 QStringLiteral("pcm_s16le"),
                 QFileInfo(outputFolder).absoluteFilePath() + QLatin1Char('/') + fileName};
    QStringList shown = arguments;
    // Index 2 is the input, after "-y" and "-i". Only this copy for the log is changed; ffmpeg
    // gets the real path.
    shown[2] = QStringLiteral("file:") + Logger::pathTag(input);
    logInfo(QStringLiteral("Running ffmpeg: %1 %2").arg(m_ffmpegPath, shown.join(QLatin1Char(' '))));
    return true;
}

// The blocking form: it needs no event loop and leaves m_process and the timer alone. Each failure
// after the start removes the output, so no partial WAV is left to be taken for a result.
QString AudioConverter::convertToWav(const QString &input, const QString &outputFolder)
{
    QList<QString> arguments;
    QString outputPath;
    if (!planConversion(input, outputFolder, arguments, outputPath))
        return QString();

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    ProgramEnvironment::prepare(process);
    process.start(m_ffmpegPath, arguments);
    if (!process.waitForStarted(kStartTimeoutMs)) {
        logCritical(QStringLiteral("Failed to start ffmpeg at path: %1").arg(m_ffmpegPath));
        m_lastError = QStringLiteral("no_ffmpeg");
        return QString();
    }
    if (!process.waitForFinished(kConversionTimeoutMs)) {
        logCritical(QStringLiteral("ffmpeg process timed out during audio conversion"));
        process.kill();
        // Waits for the killed process to end before the file is removed, as it could still be
        // writing to it.
        process.waitForFinished(1000);
        QFile::remove(outputPath);
        m_lastError = QStringLiteral("timeout");
        return QString();
    }
    const QString output = QString::fromUtf8(process.readAll());
    m_lastError =
        conversionError(process.exitStatus() == QProcess::NormalExit, process.exitCode(), output, input, outputPath);
    if (!m_lastError.isEmpty()) {
        QFile::remove(outputPath);
        return QString();
    }
    logInfo(QStringLiteral("Audio conversion successful: %1 -> %2").arg(Logger::pathTag(input), Logger::pathTag(outputPath)));
    return outputPath;
}

// Turns the end of a run into a code, empty for success. Success takes all three: a normal exit,
// exit code 0 and an output file that exists. Exit code 0 without a file gives "other".
QString AudioConverter::conversionError(bool normalExit, int exitCode, const QString &output,
                                        const QString &inputPath, const QString &outputPath)
{
    if (!normalExit || exitCode != 0) {
        // ffmpeg names the input by its path or its name alone: the log gets its tag.
        const QStringList lines = Logger::withFileTag(output, inputPath).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Keeps the last four lines: of 10 lines mid(6) gives the lines from index 6 to 9; with 3
        // lines qMax() holds the start at 0 and all are shown.
        logCritical(QStringLiteral("ffmpeg exited with code %1. Last lines:\n%2")
                        .arg(exitCode)
                        .arg(lines.mid(qMax(0, lines.size() - 4)).join(QLatin1Char('\n'))));
        // After a crash the output may break off anywhere, so it is not classified.
        return normalExit ? AudioProbe::classifyFfmpegError(output, nullptr) : QStringLiteral("other");
    }
    if (QFileInfo::exists(outputPath))
        return QString();
    logCritical(QStringLiteral("ffmpeg conversion finished but output file not found: %1").arg(Logger::pathTag(outputPath)));
    return QStringLiteral("other");
}
