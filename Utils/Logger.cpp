#include "Utils/Logger.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

std::atomic<Logger *> Logger::s_instance{nullptr};
QString Logger::s_presetFile;

namespace {

constexpr qint64 kMaxLogBytes = 52428800; // 50 MiB of daily files
constexpr int kMaxLogDays = 14;

QMutex &presetMutex()
{
    static QMutex m;
    return m;
}

// Set while this thread builds the logger or writes a line: a Qt message raised
// meanwhile must not come back into the logger.
thread_local bool t_busy = false;

struct BusyGuard
{
    bool wasBusy;
    BusyGuard() : wasBusy(t_busy) { t_busy = true; }
    ~BusyGuard() { t_busy = wasBusy; }
};

const QByteArray &runSalt()
{
    static const QByteArray salt = QUuid::createUuid().toRfc4122();
    return salt;
}

QString pseudonym(const QString &name)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(runSalt());
    hash.addData(name.toUtf8());
    return QStringLiteral("<file %1>").arg(QString::fromLatin1(hash.result().toHex().left(8)));
}

QString extensionPattern()
{
    return QStringLiteral(
        R"RX(((?:\.sys)?\.(?:flac|wav|wave|mp3|m4a|m4b|m4v|mp4|mov|mkv|webm|ogg|oga|opus|aac|wma|wmv|avi|aiff|aif|amr|3gp|3g2|caf|ts|mpeg|mpg|spk)(?:\.part|\.moving)?|_transcription\.json|_input\.txt)(?![A-Za-z0-9]))RX");
}

QString lastPathPart(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

void writeConsole(Logger::LogLevel level, const QString &line)
{
    FILE *out = level >= Logger::WARNING ? stderr : stdout;
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
    std::fflush(out);
}

} // namespace

Logger *Logger::instance()
{
    static Logger *const logger = [] {
        BusyGuard guard;
        return new Logger(nullptr);
    }();
    return logger;
}

Logger::Logger(QObject *parent)
    : QObject(parent)
{
    BusyGuard guard;
    QString preset;
    {
        QMutexLocker lock(&presetMutex());
        preset = s_presetFile;
    }
    if (!preset.isEmpty()) {
        m_filePath = preset;
        m_file.setFileName(preset);
        if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            m_stream.setDevice(&m_file);
    } else {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs");
        QDir().mkpath(folder);
        pruneOldLogs(folder);
        m_filePath = folder + QStringLiteral("/tolvan_") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                     + QStringLiteral(".log");
        m_file.setFileName(m_filePath);
        if (m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            m_stream.setDevice(&m_file);
            const QString rule(40, QLatin1Char('='));
            m_stream << "\n" << rule << "\n"
                     << "Application started: "
                     << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << "\n"
                     << rule << "\n\n";
            m_stream.flush();
        }
    }
    Logger *expected = nullptr;
    s_instance.compare_exchange_strong(expected, this);
}

void Logger::useFile(const QString &path)
{
    QMutexLocker lock(&presetMutex());
    s_presetFile = path;
}

void Logger::openFile(QIODevice::OpenMode mode)
{
    if (m_filePath.isEmpty())
        return;
    m_file.setFileName(m_filePath);
    if (m_file.open(mode | QIODevice::Text))
        m_stream.setDevice(&m_file);
}

void Logger::setLogFilePath(const QString &path)
{
    BusyGuard guard;
    QMutexLocker lock(&m_mutex);
    if (m_file.isOpen()) {
        m_stream.flush();
        m_stream.setDevice(nullptr);
        m_file.close();
    }
    m_filePath = path;
    m_file.setFileName(path);
    if (m_fileOutput)
        openFile(QIODevice::WriteOnly | QIODevice::Append);
}

QString Logger::logFilePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_filePath;
}

void Logger::setLogLevel(LogLevel level)
{
    m_minLevel = level;
}

void Logger::enableConsoleOutput(bool enabled)
{
    m_console = enabled;
}

void Logger::enableFileOutput(bool enabled)
{
    BusyGuard guard;
    QMutexLocker lock(&m_mutex);
    m_fileOutput = enabled;
    if (enabled) {
        if (!m_file.isOpen())
            openFile(QIODevice::WriteOnly | QIODevice::Append);
    } else if (m_file.isOpen()) {
        m_stream.flush();
        m_stream.setDevice(nullptr);
        m_file.close();
    }
}

void Logger::log(LogLevel level, const QString &message, const QString &source)
{
    if (level < m_minLevel)
        return;
    BusyGuard guard;
    const QString line = formatMessage(level, scrub(message), source);
    if (m_console)
        writeConsole(level, line);
    if (m_fileOutput)
        writeToFile(line);
}

void Logger::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    LogLevel level = DEBUG;
    switch (type) {
    case QtDebugMsg: level = DEBUG; break;
    case QtInfoMsg: level = INFO; break;
    case QtWarningMsg: level = WARNING; break;
    case QtCriticalMsg: level = CRITICAL; break;
    case QtFatalMsg: level = FATAL; break;
    }
    const QString source = context.file ? QString::fromUtf8(context.file) : QString();
    if (t_busy) {
        // Raised by the logger's own work on this thread: the console only, never back into the logger.
        const QString line = QStringLiteral("[%1] [%2]")
                                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")),
                                      levelToString(level))
                             + (source.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(lastPathPart(source)))
                             + QLatin1Char(' ') + message;
        writeConsole(level, line);
    } else {
        instance()->log(level, message, source);
    }
    if (type == QtFatalMsg)
        std::abort();
}

QString Logger::formatMessage(LogLevel level, const QString &message, const QString &source) const
{
    QString line = QStringLiteral("[%1] [%2]").arg(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")), levelToString(level));
    if (!source.isEmpty())
        line += QStringLiteral(" [%1]").arg(lastPathPart(source));
    line += QLatin1Char(' ');
    line += message;
    return line;
}

QString Logger::levelToString(LogLevel level)
{
    switch (level) {
    case DEBUG: return QStringLiteral("DEBUG   ");
    case INFO: return QStringLiteral("INFO    ");
    case WARNING: return QStringLiteral("WARNING ");
    case CRITICAL: return QStringLiteral("CRITICAL");
    case FATAL: return QStringLiteral("FATAL   ");
    }
    return QStringLiteral("UNKNOWN ");
}

void Logger::writeToFile(const QString &line)
{
    BusyGuard guard;
    QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen())
        return;
    m_stream << line << "\n";
    m_stream.flush();
}

void Logger::pruneOldLogs(const QString &folder)
{
    const QDateTime cutoff = QDateTime::currentDateTime().addDays(-kMaxLogDays);
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("tolvan_*.log")},
                                                          QDir::Files | QDir::Hidden, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo &info : files) {
        total += info.size();
        if (info.lastModified() < cutoff || total > kMaxLogBytes)
            QFile::remove(info.absoluteFilePath());
    }
}

QString Logger::fileTag(const QString &path)
{
    static const QRegularExpression nameExpr(QStringLiteral("^(.+?)") + extensionPattern() + QStringLiteral("$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString name = lastPathPart(path);
    const QRegularExpressionMatch m = nameExpr.match(name);
    if (m.hasMatch())
        return pseudonym(m.captured(1)) + m.captured(2);
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    QString tag = pseudonym(info.completeBaseName());
    if (!suffix.isEmpty())
        tag += QLatin1Char('.') + suffix;
    return tag;
}

QString Logger::scrub(const QString &text)
{
    if (text.isEmpty() || (!text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('\\'))))
        return text;

    static const QString home = QDir::homePath();
    QString out = text;
    if (home.size() >= 4) {
        out.replace(home, QStringLiteral("~"), Qt::CaseInsensitive);
        const QString nativeHome = QDir::toNativeSeparators(home);
        if (nativeHome != home)
            out.replace(nativeHome, QStringLiteral("~"), Qt::CaseInsensitive);
    }
    if (!out.contains(QLatin1Char('.')))
        return out;

    static const QRegularExpression pathExpr = [] {
        const QString roots = QStringLiteral("/(?:Users|Volumes|home|private|var|tmp|mnt|media)/");
        QString pattern = QStringLiteral(
            R"RX((?:(?<![A-Za-z])[A-Za-z]:(?=[\\/])|~(?=[\\/])|\\\\[^\\/\s]+|(?=%1))((?:(?!\s(?:[A-Za-z]:[\\/]|~[\\/]|%1))[^"'\r\n<>|*?])*?)[\\/]([^\\/"'\r\n<>|*?]+?))RX");
        pattern.replace(QStringLiteral("%1"), roots);
        return QRegularExpression(pattern + extensionPattern(), QRegularExpression::CaseInsensitiveOption);
    }();
    static const QRegularExpression separators(QStringLiteral(R"([\\/])"));

    QString result;
    qsizetype last = 0;
    bool any = false;
    auto it = pathExpr.globalMatch(out);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        any = true;
        result += QStringView(out).mid(last, m.capturedStart(0) - last);
        const QString folder = m.captured(1).split(separators).constLast();
        if (folder.compare(QLatin1String("Records"), Qt::CaseInsensitive) == 0
            || folder.compare(QLatin1String("sidecars"), Qt::CaseInsensitive) == 0
            || folder.compare(QLatin1String("tmp"), Qt::CaseInsensitive) == 0)
            result += folder + QLatin1Char('/');
        result += pseudonym(m.captured(2)) + m.captured(3);
        last = m.capturedEnd(0);
    }
    if (!any)
        return out;
    result += QStringView(out).mid(last);
    return result;
}
