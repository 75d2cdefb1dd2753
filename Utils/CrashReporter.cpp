/*
 * Tells at start how the previous session ended and keeps the state from which the next start can
 * tell the same of this one. install() reads the old marker file before writing its own, prunes
 * old crash files, fills the CrashState buffers and then installs the handlers. From then on
 * setStage() picks one stage among those the threads report and rewrites the marker, until
 * markCleanExit() removes it; a marker found at start therefore means an unclean end. SIGTERM and
 * SIGHUP reach the event loop through a pipe. The rest writes, bounds, sets aside and filters
 * crash files.
 */
#include "Utils/CrashReporter.h"
#include "Utils/CrashReporter_p.h"
#include "Utils/Logger.h"
#include "Utils/PrivateFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <ggml.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace CrashState;

namespace {

// Threads that can hold a stage at the same time; one more takes over the slot with the oldest
// stage.
constexpr int kStageSlots = 8;
// Counts everything crashFiles() lists, so records and reports share the one allowance.
constexpr int kKeptCrashFiles = 20;
// File times come from a coarse clock (and whole seconds on some file systems),
// so a record written right after the marker can look older than it.
constexpr qint64 kClockSlackMs = 1000;

// A slot stays with its thread until that thread clears its stage. A thread that ends without
// clearing leaves it taken, until it is the oldest and another thread needs it.
struct StageSlot
{
    long tid = 0;
    char stage[kStageSize] = {};
    quint64 sequence = 0; // 0: free
};

// Held while the slots, the sequence and the marker file change, so the marker on disk matches the
// stage last chosen.
std::mutex s_stageMutex;
StageSlot s_slots[kStageSlots];
quint64 s_sequence = 0;
bool s_markerActive = false; // guarded by s_stageMutex
QString s_version;
// Read end first, write end second; both are -1 until prepareQuitPipe() succeeds.
int s_quitPipe[2] = {-1, -1};

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

// Cuts what does not fit and always terminates the text. The size must be at least 1, since size -
// 1 would wrap at 0.
void copyToBuffer(char *buffer, std::size_t size, const QByteArray &bytes)
{
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), size - 1);
    std::memcpy(buffer, bytes.constData(), n);
    buffer[n] = '\0';
}

// The target must hold kStageSize bytes; a longer stage keeps its first kStageSize - 1 characters.
void copyStage(char *target, const char *stage)
{
    std::size_t i = 0;
    for (; stage[i] && i + 1 < kStageSize; ++i)
        target[i] = stage[i];
    target[i] = '\0';
}

// Only the part after the last dash counts: "a-b-cpu" is not a GPU stage, "a-b" is, and a name
// without a dash, such as "idle", is not.
bool isGpuStage(const char *stage)
{
    const char *dash = std::strrchr(stage, '-');
    return dash && std::strcmp(dash + 1, "cpu") != 0;
}

// Caller holds s_stageMutex.
void writeSessionMarker()
{
    // A named pipe in its place would hold open() until a reader came.
    const int fd = PrivateFiles::openRegular(CrashReporter::sessionMarkerPath(), O_WRONLY | O_CREAT | O_TRUNC, false);
    QFile marker;
    if (fd < 0 || !marker.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        // The QFile owns the descriptor only once its open() succeeded; before that it must be
        // closed here.
        if (fd >= 0)
            ::close(fd);
        return;
    }
    char stage[kStageSize];
    loadText(stageText, kStageSize, stage, sizeof stage);
    QString text = QStringLiteral("version=%1\npid=%2\nstarted=%3\nstage=%4\n")
                       .arg(s_version)
                       .arg(QCoreApplication::applicationPid())
                       .arg(QDateTime::currentMSecsSinceEpoch())
                       .arg(QString::fromLatin1(stage));
    // Opening the marker emptied it, so a stop signal already noted has to go into every rewrite,
    // or the next stage change would lose it.
    if (const int signal = stopSignal.load())
        text += QStringLiteral("stopped=%1\n").arg(QLatin1String(stopSignalName(signal)));
    marker.write(text.toUtf8());
}

CrashReporter::PreviousSession readPreviousSession()
{
    CrashReporter::PreviousSession previous;
    const QString marker = CrashReporter::sessionMarkerPath();
    struct stat entry;
    // lstat looks at the entry itself, so even a link that leads nowhere counts as a marker.
    if (::lstat(QFile::encodeName(marker).constData(), &entry) != 0)
        return previous;
    previous.markerFound = true;
    previous.unclean = true;

    QByteArray bytes;
    bool tooLarge = false;
    const bool read = CrashReporter::readBounded(marker, CrashReporter::kMarkerLimitBytes, &bytes, &tooLarge);
    // Not a marker this program wrote: the run before is unclean, with nothing known of it.
    if (!read && (errno == ENXIO || errno == ELOOP)) {
        CrashReporter::setAside(marker, QStringLiteral("not a regular file"));
    } else if (read && tooLarge) {
        CrashReporter::setAside(marker, QStringLiteral("larger than a session marker"));
        // The part that was read is dropped too: the session counts as unclean, with stage,
        // version and start time left at their defaults.
        bytes.clear();
    }
    {
        // A non-empty crash_stage wins over stage in either order: after "crash_stage=a", a later
        // "stage=b" is ignored, and a crash_stage that comes later overwrites.
        bool crashStageSeen = false;
        const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 1)
                continue;
            const QString key = line.left(eq);
            const QString value = line.mid(eq + 1).trimmed();
            if (key == QLatin1String("crash_stage")) {
                previous.stage = value;
                crashStageSeen = crashStageSeen || !value.isEmpty();
            } else if (key == QLatin1String("stage")) {
                if (!crashStageSeen)
                    previous.stage = value;
            } else if (key == QLatin1String("version")) {
                previous.version = value;
            } else if (key == QLatin1String("started")) {
                bool ok = false;
                const qint64 ms = value.toLongLong(&ok);
                // With 0 for an unreadable start time, the newest crash record of whatever age is
                // taken as this session's.
                previous.startedMs = ok ? ms : 0;
            } else if (key == QLatin1String("stopped")) {
                previous.stopped = true;
                previous.stopSignal = value;
            }
        }
    }

    // The list runs from newest to oldest, so the first record that fits is the latest one. With a
    // start at 10000 ms, a record dated 9200 still fits, as the limit is 9000.
    for (const QString &path : CrashReporter::crashFiles()) {
        if (CrashReporter::isReport(path))
            continue;
        if (QFileInfo(path).lastModified().toMSecsSinceEpoch() >= previous.startedMs - kClockSlackMs) {
            previous.reportPath = path;
            break;
        }
    }

    if (previous.stopped && previous.reportPath.isEmpty()) {
        logLine(Logger::INFO, QStringLiteral("[CrashReporter] Previous session was stopped by %1 (stage=%2, version=%3)")
                                  .arg(previous.stopSignal, previous.stage, previous.version));
    } else {
        // A crash record outweighs the stop signal: a session that was told to stop and crashed on
        // the way counts as crashed.
        previous.stopped = false;
        logLine(Logger::WARNING,
                QStringLiteral("[CrashReporter] Previous session ended uncleanly (stage=%1, version=%2, report=%3)")
                    .arg(previous.stage, previous.version,
                         previous.reportPath.isEmpty() ? QStringLiteral("none") : previous.reportPath));
    }
    return previous;
}

// The main thread's end of the SIGTERM/SIGHUP pipe: ends the event loop so the
// normal shutdown (flushing edits and usage events) runs.
int prepareQuitPipe()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return -1;
    // A further call reuses the pipe, so there is never a second notifier on it.
    if (s_quitPipe[0] >= 0)
        return s_quitPipe[1];
    // Non-blocking, so the read loop below ends once the pipe is drained instead of hanging the
    // main thread, and a full pipe cannot hold up a writer.
    if (::pipe2(s_quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        s_quitPipe[0] = s_quitPipe[1] = -1;
        return -1;
    }
    auto *notifier = new QSocketNotifier(s_quitPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char bytes[16];
        ssize_t n = 0;
        int signal = 0;
        // Empties the pipe, or the notifier would fire again. Each byte is a signal number and the
        // last one read is reported: 15 followed by 1 gives 1.
        while ((n = ::read(s_quitPipe[0], bytes, sizeof bytes)) > 0)
            signal = static_cast<unsigned char>(bytes[n - 1]);
        logLine(Logger::INFO,
                QStringLiteral("[CrashReporter] %1 received, quitting").arg(QLatin1String(stopSignalName(signal))));
        QCoreApplication::exit(0);
    });
    return s_quitPipe[1];
}

} // namespace

QString CrashReporter::crashDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/crashes");
}

QString CrashReporter::sessionMarkerPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/session.lock");
}

// Newest first, an order that both the search for the previous record and the pruning in install()
// rely on.
QStringList CrashReporter::crashFiles()
{
    QStringList paths;
    const QFileInfoList entries =
        QDir(crashDirectory()).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo &info : entries)
        paths << info.absoluteFilePath();
    return paths;
}

// Tells reports from records by the name ending that writeReport() gives them.
bool CrashReporter::isReport(const QString &path)
{
    return QFileInfo(path).completeBaseName().endsWith(QLatin1String("_report"));
}

CrashReporter::PreviousSession CrashReporter::install(const QString &version)
{
    s_version = version;
    copyToBuffer(versionText, kVersionSize, version.left(kVersionSize - 1).toLatin1());
    QDir().mkpath(crashDirectory());

    // Has to come before writeSessionMarker() below, which overwrites the marker read here.
    const PreviousSession previous = readPreviousSession();

    const QStringList files = crashFiles();
    // With 23 files, indexes 20 to 22 go, which are the three oldest.
    for (qsizetype i = kKeptCrashFiles; i < files.size(); ++i)
        QFile::remove(files.at(i));

    // The name is fixed now, so it carries the time of install(), not that of a crash.
    const QString record = crashDirectory() + QStringLiteral("/crash_%1.txt").arg(
                               QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    copyToBuffer(recordPath, kPathSize, record.toUtf8());
    copyToBuffer(markerPath, kPathSize, sessionMarkerPath().toUtf8());

    // Comes after the version and path buffers are filled, so a signal that arrives at once finds
    // them complete.
    installHandlers(prepareQuitPipe());
    // One abort callback serves every ggml user: the engines and the crash record.
    ggml_set_abort_callback(&CrashReporter::onGgmlAbort);

    // Until this point a setStage() on another thread changes only memory; from here each call
    // also rewrites the file.
    std::lock_guard lock(s_stageMutex);
    s_markerActive = true;
    writeSessionMarker();
    return previous;
}

// Sets or clears the calling thread's stage, then chooses anew the one stage that stands for the
// whole program. Null, "" and "idle" all clear.
void CrashReporter::setStage(const char *stage)
{
    const bool clearing = !stage || !*stage || std::strcmp(stage, "idle") == 0;
    const long tid = static_cast<long>(syscall(SYS_gettid));

    std::lock_guard lock(s_stageMutex);
    StageSlot *slot = nullptr;
    for (StageSlot &s : s_slots) {
        if (s.sequence != 0 && s.tid == tid) {
            slot = &s;
            break;
        }
    }
    if (clearing) {
        storeText(threadStage(), kStageSize, nullptr);
        if (slot)
            slot->sequence = 0;
    } else {
        char text[kStageSize];
        // Shortened once, so the thread's own text and its slot hold the same characters.
        copyStage(text, stage);
        storeText(threadStage(), kStageSize, text);
        if (!slot) {
            for (StageSlot &s : s_slots) {
                if (s.sequence == 0) {
                    slot = &s;
                    break;
                }
            }
        }
        // All slots are taken: the lowest sequence gives way. With sequences 3 to 10 in use, the
        // slot with 3 is overwritten, and its thread no longer counts in the choice below until it
        // sets a stage again.
        if (!slot) {
            slot = &s_slots[0];
            for (StageSlot &s : s_slots) {
                if (s.sequence < slot->sequence)
                    slot = &s;
            }
        }
        slot->tid = tid;
        copyStage(slot->stage, text);
        // Incremented before use, so the first value is 1 and a taken slot never looks free.
        slot->sequence = ++s_sequence;
    }

    // A GPU stage beats a CPU one whatever its age; among equals the latest wins. "a-cpu" with
    // sequence 5 loses to "b-gpu" with 3, and once "b-gpu" is cleared "a-cpu" shows again.
    const StageSlot *winner = nullptr;
    for (const StageSlot &s : s_slots) {
        if (s.sequence == 0)
            continue;
        if (!winner) {
            winner = &s;
            continue;
        }
        const bool gpu = isGpuStage(s.stage);
        const bool winnerGpu = isGpuStage(winner->stage);
        if ((gpu && !winnerGpu) || (gpu == winnerGpu && s.sequence > winner->sequence))
            winner = &s;
    }
    storeText(stageText, kStageSize, winner ? winner->stage : "idle");

    // Written at each change rather than at the end, so a process killed outright still leaves its
    // last stage on disk.
    if (s_markerActive)
        writeSessionMarker();
}

// The stage chosen over all threads, which need not be the caller's own.
QString CrashReporter::currentStage()
{
    std::lock_guard lock(s_stageMutex);
    char stage[kStageSize];
    loadText(stageText, kStageSize, stage, sizeof stage);
    return QString::fromLatin1(stage);
}

void CrashReporter::markCleanExit()
{
    std::lock_guard lock(s_stageMutex);
    // Cleared under the lock before the file goes, so a late setStage() from another thread cannot
    // bring the marker back.
    s_markerActive = false;
    // Also after SIGTERM/SIGHUP: a session that logs out ends the program that
    // way, and a quit that got this far is a clean end. One that cannot finish
    // in time dies by the signal and leaves its "stopped" line behind.
    QFile::remove(sessionMarkerPath());
}

// Returns the path written, or an empty string when the file cannot be opened.
QString CrashReporter::writeReport(const QString &crashName, const QString &stage, const QList<QString> &lines)
{
    const QString folder = crashDirectory();
    QDir().mkpath(folder);
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    // A second report within the same second becomes crash_<time>_2_report.txt; the number goes
    // before "_report" so that isReport() still knows it.
    QString path = folder + QStringLiteral("/crash_%1_report.txt").arg(time);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + QStringLiteral("/crash_%1_%2_report.txt").arg(time).arg(n);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return QString();
    char version[kVersionSize];
    loadText(versionText, kVersionSize, version, sizeof version);
    // All four values go in with one arg() call, so a "%1" inside a crash name is not filled in
    // again. The last header line is what makes withoutEarlierText() return the record unchanged.
    QString text = QStringLiteral("crash: %1\nstage: %2\nversion: %3\n%4\n")
                       .arg(crashName, stage, QString::fromLatin1(version), QLatin1String(kNamesReducedLine));
    // A record names no folder of the user's: every path in it is reduced as the
    // log reduces it, whoever wrote the line.
    for (QString line : lines) {
        // Keeps each entry on one line, so its text cannot pass for a header line of its own.
        line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        text += Logger::scrub(line) + QLatin1Char('\n');
    }
    file.write(text.toUtf8());
    return path;
}

// False means the file could not be opened; a file over the limit still gives true, with its first
// bytes and tooLarge set.
bool CrashReporter::readBounded(const QString &path, qint64 limit, QByteArray *bytes, bool *tooLarge)
{
    *tooLarge = false;
    bytes->clear();
    // Never a named pipe or a device, which would hold open() or the read for ever.
    const int fd = PrivateFiles::openRegular(path, O_RDONLY, false);
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    *bytes = file.read(limit + 1);
    // One byte more than the limit was asked for: at a limit of 100, a file of 100 bytes passes
    // whole, while one of 101 is flagged and cut to 100.
    if (bytes->size() > limit) {
        *tooLarge = true;
        bytes->truncate(limit);
    }
    return true;
}

// Moves the file into a "set-aside" folder beside it, adding .2, .3 and so on when the name is
// taken. Returns the new path, or an empty string when the move failed.
QString CrashReporter::setAside(const QString &path, const QString &reason)
{
    const QFileInfo file(path);
    // Taken before the rename, after which nothing is left at the old path to measure.
    const qint64 size = file.size();
    const QString folder = file.absolutePath() + QStringLiteral("/set-aside");
    QString target = folder + QLatin1Char('/') + file.fileName();
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder + QLatin1Char('/') + file.fileName() + QLatin1Char('.') + QString::number(n);
    if (!QDir().mkpath(folder) || !QFile::rename(path, target)) {
        logLine(Logger::WARNING, QStringLiteral("[CrashReporter] %1 (%2 bytes) is %3, and could not be set aside")
                                     .arg(file.fileName())
                                     .arg(size)
                                     .arg(reason));
        return QString();
    }
    logLine(Logger::WARNING, QStringLiteral("[CrashReporter] %1 (%2 bytes) is %3: set aside unread as %4")
                                 .arg(file.fileName())
                                 .arg(size)
                                 .arg(reason, target));
    return target;
}

int CrashReporter::removeMemoryDumps()
{
    QDir folder(crashDirectory());
    int removed = 0;
    // Hidden files are included, so a dump whose name starts with a dot goes too.
    const QFileInfoList dumps =
        folder.entryInfoList({QStringLiteral("*.dmp")}, QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo &dump : dumps) {
        if (QFile::remove(dump.absoluteFilePath()))
            ++removed;
    }
    if (removed > 0)
        logLine(Logger::INFO, QStringLiteral("[CrashReporter] Removed %1 memory dump(s)").arg(removed));
    return removed;
}

// Filters a record by what may stay, so an unfamiliar line is dropped rather than passed on.
// leftOut may be null; it counts dropped lines and replaced details alike.
QString CrashReporter::withoutEarlierText(const QString &record, int *leftOut)
{
    if (leftOut)
        *leftOut = 0;
    const QStringList lines = record.split(QLatin1Char('\n'));
    const QLatin1String marker(kNamesReducedLine);
    for (const QString &line : lines) {
        if (line == marker || (line.endsWith(QLatin1Char('\r')) && line.chopped(1) == marker))
            return record;
    }

    // Lets through only a bare code and place, such as "detail: code=0x1f at abc"; a further word
    // after the place makes it free text, which is left out.
    static const QRegularExpression code(QStringLiteral(R"(^detail: code=0x[0-9a-fA-F]+ at \S+\r?$)"));
    QStringList kept;
    bool inBacktrace = false;
    int dropped = 0;
    for (const QString &line : lines) {
        const bool crash = line.startsWith(QLatin1String("crash: "));
        // A blank line or the next "crash: " ends a backtrace; otherwise everything after it would
        // be kept unchecked.
        if (line.trimmed().isEmpty() || crash)
            inBacktrace = false;
        if (inBacktrace || line.trimmed().isEmpty() || crash || line.startsWith(QLatin1String("stage: "))
            || line.startsWith(QLatin1String("version: ")) || code.match(line).hasMatch()) {
            kept.append(line);
        } else if (line.startsWith(QLatin1String("backtrace:"))) {
            kept.append(line);
            inBacktrace = true;
        } else if (line.startsWith(QLatin1String("detail: "))) {
            // A placeholder stays, so a reader can see that the record had a detail.
            kept.append(QStringLiteral("detail: [left out]"));
            ++dropped;
        } else {
            ++dropped;
        }
    }
    if (leftOut)
        *leftOut = dropped;
    return kept.join(QLatin1Char('\n'));
}
