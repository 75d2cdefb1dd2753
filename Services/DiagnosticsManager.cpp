/*
 * Gathers a support bundle into a time-stamped folder under the application's data folder, zips
 * it, and forwards questions about the GPU fallback and compute devices to the modules that hold
 * the answers. An export makes the folder first, then adds logs, crash records, a machine summary
 * and the settings; logs, text records and settings are filtered on the way in. The copy steps
 * report success but do not stop the export, so a missing source only makes the bundle smaller.
 * The resulting path is remembered, and a later reveal works from it.
 */
#include "Services/DiagnosticsManager.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

#include <utility>

#include "Setup/ComputeDevices.h"
#include "Setup/EnginePolicy.h"
#include "Storage/DatabaseManager.h"
#include "Utils/AppSettings.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"
#include "Utils/NativeSettings.h"
#include "Utils/ProgramEnvironment.h"
#include "Utils/SystemInfo.h"
#include "Utils/linux/FileManager.h"

namespace {

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral("../Services/DiagnosticsManager.cpp"));
}

QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

DiagnosticsManager::DiagnosticsManager(const CrashReporter::PreviousSession &previous, const QString &appVersion,
                                       const QString &build, QObject *parent)
    : QObject(parent)
    , m_previous(previous)
    , m_appVersion(appVersion)
    , m_build(build)
{
}

bool DiagnosticsManager::cpuFallbackActive() const
{
    return EnginePolicy::forceCpu();
}

QString DiagnosticsManager::disabledBackend() const
{
    return EnginePolicy::disabledBackend();
}

QString DiagnosticsManager::cpuFallbackReason() const
{
    return EnginePolicy::reason();
}

QVariantList DiagnosticsManager::computeDevices() const
{
    QVariantList list;
    for (const QVariantMap &option : ComputeDevices::options())
        list.append(option);
    return list;
}

bool DiagnosticsManager::summariesFollowDevice() const
{
    return ComputeDevices::summariesFollowDevice();
}

bool DiagnosticsManager::x64OnArm64() const
{
    return SystemInfo::x64OnArm64();
}

// Returns the archive's path, the folder's path when it could not be zipped, or an empty string
// when the folder could not be made. The folder stays beside the archive. Two exports within one
// second share a folder: the log, crash and settings copies keep the files already there, while
// system.txt is written anew.
QString DiagnosticsManager::exportDiagnostics()
{
    const QString folder = appData() + QStringLiteral("/diagnostics/tolvan-diagnostics-%1")
                                           .arg(QDateTime::currentDateTime().toString(
                                               QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    if (!QDir().mkpath(folder)) {
        logLine(Logger::CRITICAL, QStringLiteral("[Diagnostics] Cannot create %1").arg(folder));
        return QString();
    }
    copyRecentLogs(appData() + QStringLiteral("/logs"), folder + QStringLiteral("/logs"), kLogDays);
    copyRecentCrashRecords(CrashReporter::crashDirectory(), folder + QStringLiteral("/crashes"), kCrashDays);
    writeSystemInfo(folder);
    const QString settingsFile = AppSettings::instance()->fileName();
    if (QFileInfo::exists(settingsFile))
        copySettingsWithoutSecrets(settingsFile, folder + QStringLiteral("/settings.ini"));

    QString result = zipFolder(folder);
    if (result.isEmpty())
        result = folder;
    // Set before the signal, since a property binding reads lastExportPath as soon as it is told.
    m_lastExportPath = result;
    emit lastExportChanged();
    logLine(Logger::INFO, QStringLiteral("[Diagnostics] Exported to %1").arg(result));
    return result;
}

// Returns true when at least one file was copied. A .dmp file goes on byte for byte; other files
// are treated as text, with a closing line that counts what was left out.
bool DiagnosticsManager::copyRecentCrashRecords(const QString &from, const QString &to, int days)
{
    const QDir source(from);
    if (!source.exists())
        return false;
    QDir().mkpath(to);
    const QDateTime cutoff = QDateTime::currentDateTime().addDays(-days);
    bool any = false;
    const QFileInfoList files = source.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        if (file.lastModified() < cutoff)
            continue;
        const QString target = to + QLatin1Char('/') + file.fileName();
        if (file.suffix() == QLatin1String("dmp")) {
            // The copy stands before any: the other way round, the first success would
            // short-circuit every later copy.
            any = QFile::copy(file.absoluteFilePath(), target) || any;
            continue;
        }
        QByteArray bytes;
        bool tooLarge = false;
        // Larger than any record of ours: not one, and not read as one.
        if (!CrashReporter::readBounded(file.absoluteFilePath(), CrashReporter::kRecordLimitBytes, &bytes, &tooLarge)
            || tooLarge)
            continue;
        // The bytes are replaced only when something was left out, so an unaffected record is not
        // decoded and encoded again.
        int leftOut = 0;
        const QString kept = CrashReporter::withoutEarlierText(QString::fromUtf8(bytes), &leftOut);
        if (leftOut > 0) {
            bytes = kept.toUtf8();
            if (!bytes.endsWith('\n'))
                bytes += '\n';
            bytes += "[" + QByteArray::number(leftOut)
                     + " lines of detail left out: an earlier version wrote this record, and its rule kept words"
                       " of file names]\n";
        }
        QFile out(target);
        any = (out.open(QIODevice::WriteOnly | QIODevice::NewOnly) && out.write(bytes) == bytes.size()) || any;
    }
    return any;
}

namespace {

// A log file's lines, run by run: the lines of a run this version wrote go on as they
// are; an earlier version's run wrote file names as they are, so only its banner goes
// on, with the count of its lines left out. Lines before any banner are nobody's known
// run and are left out alike.
class TaggedRuns
{
public:
    explicit TaggedRuns(QIODevice &out)
        : m_out(out)
    {
    }

    // Takes the next line, line break included. m_banner holds the state: empty means inside a
    // run, a lone rule means a banner may be starting, and a rule plus its start line means the
    // next line decides. If that third line is the tag, all three are written and the run follows;
    // if not, the banner is written and the run's lines are only counted.
    void feed(const QByteArray &line)
    {
        if (m_banner.isEmpty()) {
            if (line == rule())
                m_banner = line;
            else
                take(line);
        } else if (m_banner == rule()) {
            if (line.startsWith(kStarted)) {
                m_banner += line;
                return;
            }
            // A rule with no start line after it was only a separator. It is handed on and the
            // line fed again; m_banner is emptied first, so the second call takes the first branch
            // and goes no deeper.
            take(std::exchange(m_banner, {}));
            feed(line);
        } else {
            // The line under "Application started:" tells whose run begins.
            endRun();
            // The old run's count has to be written before this, ahead of the new banner, so that
            // the note stands at the end of the run it counts.
            m_keep = line == QByteArray(Logger::kTaggedRunLine.data(), Logger::kTaggedRunLine.size()) + '\n';
            m_out.write(std::exchange(m_banner, {}));
            if (m_keep)
                m_out.write(line);
            else
                feed(line);
        }
    }

    // Must follow the last line: a banner may still be held, and the last run's count is not yet
    // written.
    void finish()
    {
        if (!m_banner.isEmpty())
            take(std::exchange(m_banner, {}));
        endRun();
    }

private:
    static constexpr const char *kStarted = "Application started: ";

    static QByteArray rule() { return QByteArray(40, '=') + '\n'; }

    // Rules and blank lines pass even from a run that is left out, and are not counted.
    void take(const QByteArray &line)
    {
        if (m_keep || line == rule() || line.trimmed().isEmpty())
            m_out.write(line);
        else
            ++m_leftOut;
    }

    void endRun()
    {
        if (m_leftOut > 0)
            m_out.write(QByteArrayLiteral("[") + QByteArray::number(m_leftOut)
                        + " lines of an earlier version left out: it wrote file names as they are]\n");
        m_leftOut = 0;
    }

    QIODevice &m_out;
    QByteArray m_banner; // a rule and the line after it, until the run they begin is known
    bool m_keep = false;
    qint64 m_leftOut = 0;
};

} // namespace

bool DiagnosticsManager::copyRecentLogs(const QString &from, const QString &to, int days)
{
    const QDir source(from);
    if (!source.exists())
        return false;
    QDir().mkpath(to);
    const QDateTime cutoff = QDateTime::currentDateTime().addDays(-days);
    // Far above a line the program writes: a longer one goes on in pieces.
    constexpr qint64 kLineLimit = 1 << 20;
    bool any = false;
    const QFileInfoList files = source.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        if (file.lastModified() < cutoff)
            continue;
        QFile in(file.absoluteFilePath());
        QFile out(to + QLatin1Char('/') + file.fileName());
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        // A new object for each file: whether lines are kept must not carry over from one log to
        // the next.
        TaggedRuns runs(out);
        while (!in.atEnd()) {
            const QByteArray line = in.readLine(kLineLimit);
            // A failed read gives an empty line while atEnd may still be false; without this the
            // loop would not end.
            if (line.isEmpty())
                break;
            runs.feed(line);
        }
        runs.finish();
        any = out.error() == QFileDevice::NoError || any;
    }
    return any;
}

// Rewrites the file line by line, so key names and layout survive, and judges each value by a
// parsed copy. The first matching rule wins: secret key, free text, library folder, then a value
// that starts like a path. Returns false when the source cannot be read, the target exists or the
// write falls short.
bool DiagnosticsManager::copySettingsWithoutSecrets(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // A key or token never goes into a bundle that is sent to support.
    static const QRegularExpression secretKey(QStringLiteral(R"(^\s*[^=]*(token|secret|password|passphrase|api_?key)[^=]*=)"),
                                              QRegularExpression::CaseInsensitiveOption);
    // Nor does what the user wrote in free text (a prompt, the names in a
    // vocabulary): only its length goes in.
    static const QStringList freeTextKeys = {QStringLiteral("General/CustomSummaryPrompt"),
                                             QStringLiteral("General/TranscriptionVocabulary")};
    // A library folder names the user's own folders, or their account outside the home:
    // support learns only what kind of place it is. Any other path is left out.
    static const QStringList libraryKeys = {QStringLiteral("General/StorageDirectory"),
                                            QStringLiteral("General/PendingStorageDirectory"),
                                            QStringLiteral("General/MoveCleanupDirectory")};
    static const QRegularExpression entry(QStringLiteral(R"(^\s*([^=\s]+)\s*=)"));
    static const QRegularExpression section(QStringLiteral(R"(^\s*\[(.*)\]\s*$)"));
    // The raw line holds values escaped and quoted as INI text; the parsed ones give the true
    // length and the true start of a path.
    const GuardedSettings values(from, QSettings::IniFormat);
    // Paths name the user: their home becomes "~", as in the log.
    const QString home = QDir::homePath();
    // The lookahead wants the path name to end there: with the home /home/user, "/home/user/a"
    // becomes "~/a" but "/home/user2" stays. The home is escaped because it may hold characters
    // that mean something in a pattern.
    const QRegularExpression homePath(QStringLiteral("%1(?=[/\\\\\"\\s]|$)").arg(QRegularExpression::escape(home)));

    QString group;
    QByteArray out;
    while (!in.atEnd()) {
        QString text = QString::fromUtf8(in.readLine());
        const QRegularExpressionMatch header = section.match(text);
        if (header.hasMatch()) {
            group = header.captured(1);
            // The framework writes a group named General as "%General".
            group = group == QLatin1String("General") ? QString()
                    : group == QLatin1String("%General") ? QStringLiteral("General")
                                                          : group;
        } else if (const QRegularExpressionMatch m = entry.match(text); m.hasMatch()) {
            // Builds the name that the lists above and the parsed settings use:
            // CustomSummaryPrompt under [%General] becomes "General/CustomSummaryPrompt", while a
            // key under [General] has no group and stays bare.
            const QString key = group.isEmpty() ? m.captured(1) : group + QLatin1Char('/') + m.captured(1);
            // The word must stand before the first "=", so a value that merely holds it does not
            // match. "ApiToken=abc" becomes "ApiToken=[removed]".
            if (secretKey.match(text).hasMatch()) {
                text = text.left(text.indexOf(QLatin1Char('=')) + 1) + QStringLiteral("[removed]\n");
            } else if (freeTextKeys.contains(key)) {
                text = text.left(text.indexOf(QLatin1Char('=')) + 1)
                       + QStringLiteral("[left out: %1 characters]\n").arg(values.value(key).toString().size());
            } else if (libraryKeys.contains(key)) {
                const QString folder = values.value(key).toString();
                text = text.left(text.indexOf(QLatin1Char('=')) + 1)
                       + (folder.isEmpty() ? QString() : QStringLiteral("[%1]").arg(LibraryPaths::describePlace(folder)))
                       + QLatin1Char('\n');
            } else if (const QString value = values.value(key).toString();
                       value.startsWith(QLatin1Char('/')) || value.startsWith(QLatin1String("~/"))
                       || value.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
                text = text.left(text.indexOf(QLatin1Char('=')) + 1) + QStringLiteral("[a path, left out]\n");
            }
        }
        // Runs on each line, whatever the rules above did, for a home path inside a longer value.
        // A very short home such as "/" is skipped, because replacing it would garble unrelated
        // text.
        if (home.size() >= 4)
            text.replace(homePath, QStringLiteral("~"));
        out += text.toUtf8();
    }
    QFile file(to);
    if (file.exists())
        return false;
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(out) == out.size();
}

QString DiagnosticsManager::writeSystemInfo(const QString &folder) const
{
    QString text = QStringLiteral("Tolvan diagnostics\n");
    text += QStringLiteral("generated: %1\n").arg(QDateTime::currentDateTime().toString(Qt::ISODate));
    text += QStringLiteral("app_version: %1\nbuild: %2\n").arg(m_appVersion, m_build);
    text += QStringLiteral("os: %1 (%2, kernel %3)\n")
                .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(), QSysInfo::kernelVersion());
    if (SystemInfo::x64OnArm64())
        text += QStringLiteral("x64_on_arm64: yes (the x64 build, emulated on an ARM64 PC)\n");
    text += QStringLiteral("cpu_threads: %1\nram_gib: %2\n")
                .arg(QThread::idealThreadCount())
                .arg(double(SystemInfo::physicalMemoryBytes()) / 1073741824.0, 0, 'f', 1);
    const QString disabled = EnginePolicy::disabledBackend();
    text += QStringLiteral("gpu_fallback: %1\n")
                .arg(disabled.isEmpty() ? QStringLiteral("no")
                                        : QStringLiteral("%1 (%2)").arg(disabled, EnginePolicy::reason()));
    // stopped counts only together with unclean, so the line reads "no", "stopped (signal)" or
    // "yes".
    const QString unclean = !m_previous.unclean ? QStringLiteral("no")
                            : m_previous.stopped ? QStringLiteral("stopped (%1)").arg(m_previous.stopSignal)
                                                 : QStringLiteral("yes");
    text += QStringLiteral("previous_session_unclean: %1\nprevious_stage: %2\nprevious_version: %3\n")
                .arg(unclean, m_previous.stage, m_previous.version);
    text += QStringLiteral("current_stage: %1\n").arg(CrashReporter::currentStage());

    // A missing models folder gives no lines. The division drops the remainder: a file of 1572864
    // bytes is listed as 1 MB.
    const QFileInfoList models = QDir(appData() + QStringLiteral("/models")).entryInfoList(QDir::Files, QDir::NoSort);
    for (const QFileInfo &model : models)
        text += QStringLiteral("model: %1 (%2 MB)\n").arg(model.fileName()).arg(model.size() / 1048576);

    // false keeps Qt from opening the connection: the counts come only from a database that is
    // already open, and are left out otherwise.
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME), false);
    if (db.isValid() && db.isOpen()) {
        // SQL cannot bind a table name, so it is put into the text, from this fixed list only. A
        // failed query costs just its own line.
        for (const char *table : {"recordings", "timecodes", "chat_messages"}) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))) && query.next())
                text += QStringLiteral("rows_%1: %2\n").arg(QLatin1String(table), query.value(0).toString());
        }
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("SELECT processing_status, count(*) FROM recordings GROUP BY processing_status"))) {
            while (query.next())
                text += QStringLiteral("recordings_%1: %2\n").arg(query.value(0).toString(), query.value(1).toString());
        }
    }

    QFile file(folder + QStringLiteral("/system.txt"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(text.toUtf8());
    return text;
}

// Needs the system's zip program and blocks the caller for up to kZipTimeoutMs. A failure gives an
// empty string, which exportDiagnostics takes as the sign to offer the folder itself.
QString DiagnosticsManager::zipFolder(const QString &folder)
{
    const QFileInfo info(folder);
    const QString name = info.fileName();
    const QString archive = folder + QStringLiteral(".zip");
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zip.isEmpty())
        return QString();
    // zip adds to an archive that exists: a second export in the same second
    // starts a fresh one.
    QFile::remove(archive);
    QProcess process;
    // Run from the parent folder with bare names, so the entries begin with the bundle's own
    // folder name and not with the full path to it.
    process.setWorkingDirectory(info.absolutePath());
    ProgramEnvironment::prepare(process);
    process.start(zip, {QStringLiteral("-r"), QStringLiteral("-q"), QStringLiteral("-y"), name + QStringLiteral(".zip"),
                        name});
    // Also false when zip could not be started. After the kill, a short wait lets the process end
    // before QProcess is destroyed.
    if (!process.waitForFinished(kZipTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFileInfo::exists(archive))
        return QString();
    return archive;
}

// Tries the file manager first, then opens the containing folder, and reports the outcome through
// revealFinished. Before any export it returns without a signal.
void DiagnosticsManager::revealLastExport()
{
    if (m_lastExportPath.isEmpty())
        return;
    // A copy, so an export made while the file manager is still answering does not change which
    // path the reply speaks of.
    const QString path = m_lastExportPath;
    FileManager::showItem(path, this, [this, path](const QString &error) {
        if (error.isEmpty()) {
            emit revealFinished(QStringLiteral("file-manager"), QString());
            return;
        }
        const QString folder = QFileInfo(path).absolutePath();
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
            logLine(Logger::INFO, QStringLiteral("[Diagnostics] No file manager answered (%1); opened %2").arg(error, Logger::folderTag(folder)));
            emit revealFinished(QStringLiteral("folder"), error);
            return;
        }
        logLine(Logger::WARNING,
                QStringLiteral("[Diagnostics] Cannot show %1: no file manager answered (%2) and the folder did not open")
                    .arg(Logger::pathTag(path), error));
        emit revealFinished(QStringLiteral("failed"), error);
    });
}

void DiagnosticsManager::resetCpuFallback()
{
    // The reset comes before the signal, because the fallback properties and computeDevices are
    // read again when it fires.
    EnginePolicy::reset();
    emit cpuFallbackChanged();
}
