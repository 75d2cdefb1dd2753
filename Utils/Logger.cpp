/*
 * Builds log lines and sends them to the console and to a log file, with folders and file names
 * turned into labels or salted pseudonyms. Messages enter through log(), or from Qt through
 * messageHandler(), which first tags the files registered by handFile(). log() then drops low
 * levels, scrubs hidden folders, the home and the remaining paths in that order, and formats and
 * writes the line. The open file and its stream are guarded by m_mutex, while the preset path, the
 * hidden folders and the handed files have a mutex each. A per-thread busy flag keeps Qt messages
 * raised by the logger's own work from re-entering it.
 */
#include "Utils/Logger.h"
#include "Utils/FileEndings.h"
#include "Utils/LogPathScanner.h"
#include "Utils/PrivateFiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

std::atomic<Logger *> Logger::s_instance{nullptr};
const QLatin1StringView Logger::kTaggedRunLine("Files are named by their log tags");
// Read once, when a Logger is constructed, and guarded by presetMutex().
QString Logger::s_presetFile;

namespace {

constexpr qint64 kMaxLogBytes = 52428800; // 50 MiB of daily files
constexpr int kMaxLogDays = 14;

// A function's static is built on first use, so the mutex is ready even for a caller that runs
// during static initialisation.
QMutex &presetMutex()
{
    static QMutex m;
    return m;
}

// Set while this thread builds the logger or writes a line: a Qt message raised
// meanwhile must not come back into the logger.
thread_local bool t_busy = false;

// Restores the earlier value rather than false: log() holds a guard while writeToFile() takes
// another, and the inner one must not clear the flag for the rest of log().
struct BusyGuard
{
    bool wasBusy;
    BusyGuard() : wasBusy(t_busy) { t_busy = true; }
    ~BusyGuard() { t_busy = wasBusy; }
};

// Sixteen random bytes drawn once per process. Within a run one name keeps one tag, so lines can
// be matched up; in another run the same name gets a different tag.
const QByteArray &runSalt()
{
    static const QByteArray salt = QUuid::createUuid().toRfc4122();
    return salt;
}

// Hashes salt and name, then shows the first four digest bytes as eight hex digits. The kind is
// not hashed, so one text has the same digits as "file" and as "name". With 32 bits, two names can
// share a tag: it is a reading aid, not a unique key.
QString pseudonym(QStringView name, QLatin1StringView kind = QLatin1StringView("file"))
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(runSalt());
    hash.addData(name.toUtf8());
    const QByteArrayView digest = hash.resultView();
    static const char digits[] = "0123456789abcdef";
    QString tag;
    tag.reserve(kind.size() + 11);
    tag += QLatin1Char('<');
    tag += kind;
    tag += QLatin1Char(' ');
    for (int i = 0; i < 4; ++i) {
        // The cast to uchar comes before the shift because char may be signed. The high half goes
        // first, so byte 0x0a reads "0a".
        tag += QLatin1Char(digits[(uchar(digest.at(i)) >> 4) & 0xf]);
        tag += QLatin1Char(digits[uchar(digest.at(i)) & 0xf]);
    }
    tag += QLatin1Char('>');
    return tag;
}

struct HiddenFolder
{
    QString path;
    QString label;
};

QMutex &hiddenMutex()
{
    static QMutex m;
    return m;
}

// Longest first, so that a folder inside another keeps its own label.
QList<HiddenFolder> &hiddenFolders()
{
    static QList<HiddenFolder> folders;
    return folders;
}

// Keeps a hidden folder from matching the front of a longer name: "/data/Acme" counts in
// "/data/Acme/x" but not in "/data/AcmeOld".
bool isPathEnd(const QString &text, qsizetype at)
{
    return at >= text.size() || text.at(at) == QLatin1Char('/') || text.at(at) == QLatin1Char('\\')
           || text.at(at).isSpace() || text.at(at) == QLatin1Char('"') || text.at(at) == QLatin1Char('\'')
           || text.at(at) == QLatin1Char(':') || text.at(at) == QLatin1Char(')') || text.at(at) == QLatin1Char(',');
}

void replaceHiddenFolders(QString &text)
{
    QList<HiddenFolder> folders;
    {
        // The list is copied under the lock, so the text is searched without holding up other
        // threads.
        QMutexLocker lock(&hiddenMutex());
        folders = hiddenFolders();
    }
    for (const HiddenFolder &folder : std::as_const(folders)) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = text.indexOf(folder.path, from);
            if (at < 0)
                break;
            const qsizetype end = at + folder.path.size();
            if (isPathEnd(text, end)) {
                text.replace(at, folder.path.size(), folder.label);
                // The search goes on after the label, so a label that itself contains the folder's
                // path cannot make this loop run forever.
                from = at + folder.label.size();
            } else {
                from = end;
            }
        }
    }
}

// Takes the later of the two kinds of separator. Without one the whole text is the name; a path
// that ends in a separator gives an empty name.
QString lastPathPart(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

// As above without a copy: the result points into the caller's text and must not outlive it.
QStringView lastPathPart(QStringView path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

void writeConsole(Logger::LogLevel level, const QString &line)
{
    // Relies on the level values rising with severity, as the filter in log() does.
    FILE *out = level >= Logger::WARNING ? stderr : stdout;
    const QByteArray bytes = line.toUtf8() + '\n';
    // Text and line break go out in one call, so lines from several threads are not mixed within a
    // line.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
    std::fflush(out);
}

} // namespace

// The object is allocated once and not deleted here, so logging still works while other statics
// are being destroyed. The guard matters: a Qt message that called instance() during construction
// would re-enter the static's own initialisation.
Logger *Logger::instance()
{
    static Logger *const logger = [] {
        BusyGuard guard;
        return new Logger(nullptr);
    }();
    return logger;
}

// A preset file starts empty and gets neither pruning nor a header; the daily file is appended to,
// so several runs of a day share it. If opening fails, the logger carries on without a file.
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
        openFile(QIODevice::WriteOnly | QIODevice::Truncate);
    } else {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs");
        QDir().mkpath(folder);
        // Pruning comes before opening, so it cannot remove the file this object is about to write
        // to.
        pruneOldLogs(folder);
        m_filePath = folder + QStringLiteral("/tolvan_") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                     + QStringLiteral(".log");
        openFile(QIODevice::WriteOnly | QIODevice::Append);
        if (m_file.isOpen()) {
            const QString rule(40, QLatin1Char('='));
            m_stream << "\n" << rule << "\n"
                     << "Application started: "
                     << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << "\n"
                     << kTaggedRunLine << "\n"
                     << rule << "\n\n";
            m_stream.flush();
        }
    }
    Logger *expected = nullptr;
    // Only the first Logger is recorded; a later one leaves the pointer as it is.
    s_instance.compare_exchange_strong(expected, this);
}

// Has an effect only before the Logger is constructed, since the constructor reads the preset
// once. After that, setLogFilePath() changes the file.
void Logger::useFile(const QString &path)
{
    QMutexLocker lock(&presetMutex());
    s_presetFile = path;
}

// Expects m_file to be closed and, outside the constructor, m_mutex to be held. On failure m_file
// stays closed, which writeToFile() takes as "no file".
void Logger::openFile(QIODevice::OpenMode mode)
{
    if (m_filePath.isEmpty())
        return;
    // A named pipe in the log's place would hold open() until a reader came: the
    // log is a regular file or none.
    const int flags = O_WRONLY | O_CREAT | (mode & QIODevice::Truncate ? O_TRUNC : O_APPEND);
    const int fd = PrivateFiles::openRegular(m_filePath, flags, false);
    if (fd < 0)
        return;
    m_file.setFileName(m_filePath);
    // AutoCloseHandle hands the descriptor to m_file on success; if the open fails it is still
    // ours and is closed below.
    if (m_file.open(fd, mode | QIODevice::Text, QFileDevice::AutoCloseHandle))
        m_stream.setDevice(&m_file);
    else
        ::close(fd);
}

void Logger::closeFile()
{
    if (!m_file.isOpen())
        return;
    // The stream is flushed while the file is still open, then detached, so that it does not keep
    // a closed device.
    m_stream.flush();
    m_stream.setDevice(nullptr);
    m_file.close();
}

void Logger::setLogFilePath(const QString &path)
{
    // The busy flag is set before the lock: a Qt message raised by the file calls then goes to the
    // console instead of coming back for m_mutex. With file output off the path is only
    // remembered, and enableFileOutput(true) opens it.
    BusyGuard guard;
    QMutexLocker lock(&m_mutex);
    closeFile();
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

// Turning output on twice keeps the open file. Reopening appends, so a preset file that was
// emptied at the start keeps its lines.
void Logger::enableFileOutput(bool enabled)
{
    BusyGuard guard;
    QMutexLocker lock(&m_mutex);
    m_fileOutput = enabled;
    if (!enabled)
        closeFile();
    else if (!m_file.isOpen())
        openFile(QIODevice::WriteOnly | QIODevice::Append);
}

void Logger::log(LogLevel level, const QString &message, const QString &source)
{
    // Checked first, so a dropped message costs no scan.
    if (level < m_minLevel)
        return;
    BusyGuard guard;
    // Scrubbing and formatting run outside m_mutex. The time is taken here, so lines from two
    // threads may reach the file slightly out of time order.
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
    // Qt leaves the file null when built without message context; the source is then left out of
    // the line.
    const QString source = context.file ? QString::fromUtf8(context.file) : QString();
    if (t_busy) {
        // Raised by the logger's own work on this thread: the console only, never back into the logger.
        writeConsole(level, formatMessage(level, message, source));
    } else {
        // A file the program handed a library (a recording to the media player) by its tag.
        instance()->log(level, withHandedFileTags(message), source);
    }
    // The line has been flushed by now, so it survives the abort.
    if (type == QtFatalMsg)
        std::abort();
}

QString Logger::formatMessage(LogLevel level, const QString &message, const QString &source)
{
    QString line = QStringLiteral("[%1] [%2]").arg(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")), levelToString(level));
    if (!source.isEmpty())
        line += QStringLiteral(" [%1]").arg(lastPathPart(source));
    line += QLatin1Char(' ');
    // Appended rather than passed through arg(), so a "%1" within the message stays as it is.
    line += message;
    return line;
}

// Each name is padded to eight characters, which keeps the columns aligned.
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
    // Flushed after each line, so a crash does not lose what was logged before it.
    m_stream.flush();
}

// QDir::Time lists the newest first, so the running total reaches the limit at the older files.
// With files of 30, 15 and 10 MiB the total goes 30, 45, 55, and the third is removed. Age goes by
// modification time, not by the date in the name.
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
    // The shortest base name whose rest is one known ending; any other name,
    // whatever dots it holds, is a pseudonym whole. A line break is part of a
    // name like any other character.
    const QString name = lastPathPart(path);
    const auto charAt = [&name](std::ptrdiff_t i) { return name.at(i).unicode(); };
    // Starts at 1 so that at least one character is left to hash. With ".onnx" a known ending,
    // "a.b.onnx" fails at 1, as ".b.onnx" is not one ending, and is cut at 3.
    for (qsizetype e = 1; e < name.size(); ++e) {
        if ((name.at(e) == QLatin1Char('.') || name.at(e) == QLatin1Char('_'))
            && FileEndings::knownEndingAt(charAt, e, name.size()) == name.size() - e) {
            // Only the base name is hashed, so files that differ just in their ending share the
            // same digits.
            QString tag = pseudonym(QStringView(name).left(e));
            tag += QStringView(name).mid(e);
            return tag;
        }
    }
    return pseudonym(name);
}

QString Logger::pathTag(const QString &path)
{
    if (path.isEmpty())
        return path;
    const QString name = lastPathPart(path);
    // Cuts the name, then the separator before it: "/a/Records/x.bin" becomes "/a/Records", whose
    // last part is "Records". A bare name has no separator to cut and gives an empty folder.
    const QString folder = lastPathPart(path.chopped(name.size()).chopped(path.size() > name.size() ? 1 : 0));
    QString tag;
    if (folder.compare(QLatin1String("Records"), Qt::CaseInsensitive) == 0
        || folder.compare(QLatin1String("sidecars"), Qt::CaseInsensitive) == 0
        || folder.compare(QLatin1String("tmp"), Qt::CaseInsensitive) == 0)
        tag = folder + QLatin1Char('/');
    return tag + fileTag(name);
}

namespace {

// A text as qDebug() quotes it, as Qt's messages about a file (FFmpeg's among them) hold it.
QString debugQuoted(const QString &text)
{
    QString out = text;
    // Backslashes go first; done later, this would double the ones the other replacements add.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    out.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return out;
}

// The whole path (also inside "file:…"), in the forms a tool may echo.
void tagPathForms(QString &out, const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (const QString &form : {path, absolute, QDir::toNativeSeparators(path), QDir::cleanPath(path),
                                debugQuoted(absolute)}) {
        // A form without a separator is just a name, which tagName() handles.
        if (form.contains(QLatin1Char('/')) || form.contains(QLatin1Char('\\')))
            out.replace(form, Logger::pathTag(path));
    }
}

void tagName(QString &out, const QString &path)
{
    const QString name = lastPathPart(path);
    // Replacing an empty text would insert the tag between all characters.
    if (name.isEmpty())
        return;
    out.replace(name, Logger::fileTag(name));
    const QString quoted = debugQuoted(name);
    if (quoted != name)
        out.replace(quoted, Logger::fileTag(name));
}

} // namespace

QString Logger::withFileTag(const QString &text, const QString &path)
{
    if (text.isEmpty() || path.isEmpty())
        return text;
    QString out = text;
    // Paths before the name: tagging the name first would change the paths, and they would no
    // longer be found.
    tagPathForms(out, path);
    tagName(out, path);
    return out;
}

namespace {

constexpr qsizetype kHandedFiles = 16;

QMutex &handedMutex()
{
    static QMutex m;
    return m;
}

// The files handed over, the latest last.
QStringList &handedFiles()
{
    static QStringList files;
    return files;
}

} // namespace

void Logger::handFile(const QString &path)
{
    if (path.isEmpty())
        return;
    QMutexLocker lock(&handedMutex());
    QStringList &files = handedFiles();
    // Removing before appending moves a file handed over again to the end, so the one dropped at
    // the seventeenth is the one handed over longest ago.
    files.removeOne(path);
    files.append(path);
    if (files.size() > kHandedFiles)
        files.removeFirst();
}

QString Logger::withHandedFileTags(const QString &text)
{
    QStringList files;
    {
        QMutexLocker lock(&handedMutex());
        files = handedFiles();
    }
    if (text.isEmpty() || files.isEmpty())
        return text;
    // Every path before any name alone, so that a file's name met in another's path
    // leaves that path whole; longest first, so that a path holding another is too.
    const auto longestFirst = [](const QString &a, const QString &b) { return a.size() > b.size(); };
    std::stable_sort(files.begin(), files.end(), longestFirst);
    QString out = text;
    for (const QString &path : std::as_const(files))
        tagPathForms(out, path);
    // Sorted again by name length, as a long path may have a short name. With "x.bin" before
    // "max.bin", the latter would become "ma" and a tag.
    std::stable_sort(files.begin(), files.end(), [&longestFirst](const QString &a, const QString &b) {
        return longestFirst(lastPathPart(a), lastPathPart(b));
    });
    for (const QString &path : std::as_const(files))
        tagName(out, path);
    return out;
}

QString Logger::folderTag(const QString &path)
{
    if (path.isEmpty())
        return path;
    const QString clean = QDir::cleanPath(path);
    QList<HiddenFolder> folders;
    {
        QMutexLocker lock(&hiddenMutex());
        folders = hiddenFolders();
    }
    for (const HiddenFolder &folder : std::as_const(folders)) {
        if (clean == folder.path)
            return folder.label;
        // The path is longer than the folder here, since equality was ruled out above, so at()
        // stays in range. The slash test keeps "/data/AcmeOld" from taking the label of
        // "/data/Acme".
        if (clean.startsWith(folder.path) && clean.at(folder.path.size()) == QLatin1Char('/'))
            return folder.label + clean.mid(folder.path.size());
    }
    return pseudonym(lastPathPart(clean));
}

QString Logger::nameTag(const QString &name)
{
    return pseudonym(name, QLatin1StringView("name"));
}

// Stores the cleaned path, without a trailing slash, since isPathEnd() looks for the separator
// after it. A folder already listed keeps its first label. The root is refused because it would
// match in nearly any path.
void Logger::hideFolder(const QString &path, const QString &label)
{
    const QString clean = QDir::cleanPath(path);
    if (path.isEmpty() || clean == QLatin1String("/"))
        return;
    QMutexLocker lock(&hiddenMutex());
    QList<HiddenFolder> &folders = hiddenFolders();
    for (const HiddenFolder &folder : std::as_const(folders)) {
        if (folder.path == clean)
            return;
    }
    folders.append({clean, label});
    // Lines name it below the home as "~/…" once the home is replaced.
    const QString home = QDir::homePath();
    // With home "/home/u", "/home/u/Lib" is also stored as "~/Lib".
    if (home.size() >= 4 && clean.startsWith(home + QLatin1Char('/'), Qt::CaseInsensitive))
        folders.append({QLatin1Char('~') + clean.mid(home.size()), label});
    std::stable_sort(folders.begin(), folders.end(),
                     [](const HiddenFolder &a, const HiddenFolder &b) { return a.path.size() > b.path.size(); });
}

QString Logger::scrub(const QString &text)
{
    // Without a separator the text comes back unchanged, so a bare file name must be tagged by the
    // caller, with fileTag() or withFileTag().
    if (text.isEmpty() || (!text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('\\'))))
        return text;

    // The folders the user chose first, by their labels; what the library holds
    // below them is then reduced as anywhere else.
    QString out = text;
    replaceHiddenFolders(out);
    return scrubPaths(out);
}

QString Logger::scrubPaths(const QString &text)
{
    static const QString home = QDir::homePath();
    QString out = text;
    // A very short home is left alone: if it were "/", each slash in the text would become "~".
    if (home.size() >= 4) {
        out.replace(home, QStringLiteral("~"), Qt::CaseInsensitive);
        const QString nativeHome = QDir::toNativeSeparators(home);
        if (nativeHome != home)
            out.replace(nativeHome, QStringLiteral("~"), Qt::CaseInsensitive);
    }
    QString result;
    qsizetype last = 0;
    bool any = false;
    // The scanner keeps a reference to this string and the views below point into it, so it must
    // not change from here on.
    LogPathScanner scanner(out);
    LogPathScanner::Match m;
    const QStringView view(out);
    while (scanner.next(&m)) {
        if (!any)
            result.reserve(out.size());
        any = true;
        // Copies the text between matches. In "open ~/Docs/plan.onnx failed" the match runs from 5
        // to 21: "open " is copied, "Docs" dropped, "plan" hashed, ".onnx" kept, and " failed"
        // follows after the loop.
        result += view.mid(last, m.start - last);
        const QStringView folder = lastPathPart(view.mid(m.folderStart, m.folderEnd - m.folderStart));
        if (folder.compare(QLatin1String("Records"), Qt::CaseInsensitive) == 0
            || folder.compare(QLatin1String("sidecars"), Qt::CaseInsensitive) == 0
            || folder.compare(QLatin1String("tmp"), Qt::CaseInsensitive) == 0) {
            result += folder;
            result += QLatin1Char('/');
        }
        result += pseudonym(view.mid(m.nameStart, m.nameEnd - m.nameStart));
        result += view.mid(m.nameEnd, m.end - m.nameEnd);
        last = m.end;
    }
    if (!any)
        return out;
    result += QStringView(out).mid(last);
    return result;
}
