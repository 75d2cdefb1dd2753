/*
 * Keeps the program's preferences in one process-wide object backed by an INI file, with the
 * encryption consent in a separate native store. Getters supply the default for a missing entry;
 * most setters pass their getter's result to a change helper, which writes only a differing value
 * and reports whether to emit the signal. One read/write lock guards the INI store, and signals go
 * out after it is released, so a slot may read settings. A library move is stored as a request
 * first, recorded as finished by start-up code, and leaves an entry for the old folder until that
 * is cleared.
 */
#include "Utils/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJSEngine>
#include <QProcess>
#include <QStandardPaths>

#include "Utils/Logger.h"
#include "Utils/NativeSettings.h"
#include "Utils/PrivateFiles.h"
#include "Utils/ProgramEnvironment.h"
#include "Utils/SettingsFile.h"

#include <algorithm>
#include <cmath>

std::atomic<AppSettings *> AppSettings::s_instance{nullptr};
QMutex AppSettings::s_instanceMutex;

namespace {

// QSettings writes a group of this name to an INI file as [%General], since it keeps [General] for
// keys without a group. Someone who edits the file by hand has to use the first form.
const QString kGeneral = QStringLiteral("General/");
const QString kAudioDevices = QStringLiteral("AudioDevices/");
// This key belongs to NativeSettings, not to the INI store behind m_settings.
const QString kEncryptionConsent = QStringLiteral("db/encryption_consent");

// The INI store is a GuardedSettings; its sync through the guard's check, as its own sync does.
void syncChecked(QSettings &settings)
{
    // If the check refuses, nothing is written or published, and the changed values stay in memory
    // only.
    if (SettingsFile::recheck(settings.fileName())) {
        settings.sync();
        SettingsFile::published(settings.fileName());
    }
}

QString appDataDir()
{
    // The path contains the organisation and application names held by QCoreApplication, so they
    // must be set before the first call. The constructor can already get here through
    // hideLibraryFolder.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// A library folder the user chose names their folders (or their account, outside
// the home): the log calls it by its role. The default place names nobody.
void hideLibraryFolder(const QString &path, const QString &label)
{
    // cleanPath lets "/data/lib/" match "/data/lib", but the comparison is of text only: symbolic
    // links are not resolved. An empty path stands for the default place and needs no label.
    if (!path.isEmpty() && QDir::cleanPath(path) != QDir::cleanPath(appDataDir()))
        Logger::hideFolder(path, label);
}

const QString kLibraryLabel = QStringLiteral("<library folder>");
const QString kNewLibraryLabel = QStringLiteral("<new library folder>");
const QString kOldLibraryLabel = QStringLiteral("<old library folder>");

} // namespace

// Double-checked creation: once the object exists, callers on any thread need only the atomic load
// and never touch the mutex. The acquire here pairs with the release store below, so whoever sees
// the pointer also sees a fully built object.
AppSettings *AppSettings::instance()
{
    AppSettings *settings = s_instance.load(std::memory_order_acquire);
    if (settings)
        return settings;
    QMutexLocker lock(&s_instanceMutex);
    // Another thread may have created the object while this one waited for the mutex, hence the
    // second look. Relaxed order is enough because the mutex already orders the two threads.
    settings = s_instance.load(std::memory_order_relaxed);
    if (!settings) {
        settings = new AppSettings();
        s_instance.store(settings, std::memory_order_release);
    }
    return settings;
}

AppSettings *AppSettings::create(QQmlEngine *, QJSEngine *)
{
    AppSettings *settings = instance();
    // QML would otherwise take ownership of the singleton and delete it with the engine, leaving
    // s_instance pointing at a dead object for the C++ callers.
    QJSEngine::setObjectOwnership(settings, QJSEngine::CppOwnership);
    return settings;
}

AppSettings::AppSettings(QObject *parent)
    : QObject(parent)
    , m_settings(
          std::make_unique<GuardedSettings>(QSettings::IniFormat, QStringLiteral("Havrel"), QStringLiteral("Tolvan")))
    , m_kAudioInDeviceId(kAudioDevices + QStringLiteral("AudioInDeviceId"))
    , m_kAudioOutDeviceId(kAudioDevices + QStringLiteral("AudioOutDeviceId"))
    , m_kAppLanguage(kGeneral + QStringLiteral("AppLanguage"))
    , m_kStorageDirectory(kGeneral + QStringLiteral("StorageDirectory"))
    , m_kPendingStorageDirectory(kGeneral + QStringLiteral("PendingStorageDirectory"))
    , m_kMoveCleanupDirectory(kGeneral + QStringLiteral("MoveCleanupDirectory"))
    , m_kCaptureMode(kAudioDevices + QStringLiteral("CaptureMode"))
    , m_kMicGain(kAudioDevices + QStringLiteral("MicGain"))
    , m_kSystemAudioGain(kAudioDevices + QStringLiteral("SystemAudioGain"))
    , m_kMacMicPermissionStatus(kAudioDevices + QStringLiteral("MacMicPermissionStatus"))
    , m_kOnboardingCompleted(kGeneral + QStringLiteral("OnboardingCompleted"))
    , m_kAutoDiarize(kGeneral + QStringLiteral("AutoDiarize"))
    , m_kAutoTranscribe(kGeneral + QStringLiteral("AutoTranscribe"))
    , m_kAutoSummarize(kGeneral + QStringLiteral("AutoSummarize"))
    , m_kAutoSummarizeAsked(kGeneral + QStringLiteral("AutoSummarizeAsked"))
    , m_kComputeDevice(kGeneral + QStringLiteral("ComputeDevice"))
    , m_kSendCrashReports(kGeneral + QStringLiteral("SendCrashReports"))
    , m_kSendUsageStatistics(kGeneral + QStringLiteral("SendUsageStatistics"))
    , m_kOfflineMode(kGeneral + QStringLiteral("OfflineMode"))
    , m_kNotifyTransactional(kGeneral + QStringLiteral("NotifyTransactional"))
    , m_kNotifyMarketing(kGeneral + QStringLiteral("NotifyMarketing"))
    , m_kNotifyProcessing(kGeneral + QStringLiteral("NotifyProcessing"))
    , m_kNotificationsConsentAsked(kGeneral + QStringLiteral("NotificationsConsentAsked"))
    , m_kSummaryPreset(kGeneral + QStringLiteral("SummaryPreset"))
    , m_kCustomSummaryPrompt(kGeneral + QStringLiteral("CustomSummaryPrompt"))
    , m_kAutoTitles(kGeneral + QStringLiteral("AutoTitles"))
    , m_kTranscriptionVocabulary(kGeneral + QStringLiteral("TranscriptionVocabulary"))
    , m_kTranscriptionLanguage(kGeneral + QStringLiteral("TranscriptionLanguage"))
{
    // Only this file: Qt would also read the organisation's and the system's files.
    m_settings->setFallbacksEnabled(false);
    // The setters label only folders chosen during this run, so those stored by an earlier run are
    // labelled here, before later log lines can mention them. No lock is needed: instance() has
    // not yet handed the object to other threads.
    hideLibraryFolder(m_settings->value(m_kStorageDirectory).toString(), kLibraryLabel);
    hideLibraryFolder(m_settings->value(m_kPendingStorageDirectory).toString(), kNewLibraryLabel);
    hideLibraryFolder(m_settings->value(m_kMoveCleanupDirectory).toString(), kOldLibraryLabel);
}

// ---- store access -------------------------------------------------------

QVariant AppSettings::read(const QString &key, const QVariant &fallback) const
{
    // Many readers may hold the lock together. The value is returned as a copy, so it stays valid
    // after the lock is gone.
    QReadLocker lock(&m_lock);
    return m_settings->value(key, fallback);
}

bool AppSettings::contains(const QString &key) const
{
    QReadLocker lock(&m_lock);
    return m_settings->contains(key);
}

void AppSettings::sync()
{
    // A write lock, although no value is set here: QSettings::sync also loads changes made to the
    // file by others, which alters what readers see.
    QWriteLocker lock(&m_lock);
    syncChecked(*m_settings);
}

// Changes the value without syncing or emitting anything. Callers that need it on disk at once,
// such as the storage move methods, set it and sync under one lock of their own instead.
void AppSettings::write(const QString &key, const QVariant &value)
{
    QWriteLocker lock(&m_lock);
    m_settings->setValue(key, value);
}

bool AppSettings::readBool(const QString &key, bool fallback) const
{
    // Read without a fallback, so that an invalid variant means a missing entry and nothing else.
    // Only then does the caller's default count.
    const QVariant v = read(key);
    if (!v.isValid())
        return fallback;
    // A value set during this run is still a boolean, while one loaded from the INI file arrives
    // as text, so both forms must be understood.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // A hand-edited value that is neither a boolean nor a number reads as false.
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return true;
    // "1" and "0.5" give true, "0" gives false, and "yes" fails to parse and gives false even
    // where the fallback is true.
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && number != 0.0;
}

QString AppSettings::readString(const QString &key, const QString &fallback) const
{
    // The fallback replaces a missing entry only. A stored empty string comes back empty, which is
    // why storageDirectory tests for that itself.
    return read(key, fallback).toString();
}

double AppSettings::readDouble(const QString &key, double fallback) const
{
    const QVariant v = read(key);
    if (!v.isValid())
        return fallback;
    bool ok = false;
    const double value = v.toDouble(&ok);
    // Text that is not a number reads as 0.0, not as the fallback, which is for a missing entry.
    return ok ? value : 0.0;
}

// The caller passes its getter's result as the current value, default included. Setting
// autoDiarize to true with no entry therefore writes nothing, and the entry stays absent. The
// result tells the setter whether to emit its signal.
bool AppSettings::changeBool(const QString &key, bool current, bool value)
{
    if (current == value)
        return false;
    write(key, value);
    return true;
}

bool AppSettings::changeString(const QString &key, const QString &current, const QString &value)
{
    if (current == value)
        return false;
    write(key, value);
    return true;
}

bool AppSettings::changeGain(const QString &key, double current, double value)
{
    // Clamped before the comparison, so a request beyond the range counts as what would be stored:
    // with 2.0 current, asking for 5.0 becomes 2.0 and changes nothing.
    const double clamped = std::clamp(value, 0.0, 2.0);
    // A relative comparison that ignores rounding noise of about one part in 10^12. From 1.0 to
    // 1.5 the left side is 5e11 against 1.0, so the gain is written. With zero on one side the
    // right side is 0, so only an exact zero counts as equal.
    if (std::abs(current - clamped) * 1e12 <= std::min(std::abs(current), std::abs(clamped)))
        return false;
    write(key, clamped);
    return true;
}

QString AppSettings::fileName() const
{
    QReadLocker lock(&m_lock);
    // The user's file, not the copy Qt reads it from this run.
    return SettingsFile::userFilePath(m_settings->fileName());
}

QUrl AppSettings::nativeStoreLocation() const
{
    return QUrl::fromLocalFile(NativeSettings().fileName());
}

int AppSettings::narrowFiles() const
{
    // Each folder is the organisation's own; the one above it (~/.config) is not ours,
    // and without the application's names a file lies right in it.
    const QString shared = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // Sums what narrowTree returns for the INI file and the native store. For
    // ~/.config/org/app.ini the whole folder ~/.config/org is treated; for ~/.config/app.ini only
    // the file is, as its folder is shared with other programs. If both files lie in one folder,
    // narrowTree runs on it twice.
    int narrowed = 0;
    for (const QString &file : {fileName(), SettingsFile::userFilePath(NativeSettings().fileName())}) {
        const QString folder = QDir::cleanPath(QFileInfo(file).absolutePath());
        const bool ownFolder = folder != shared && folder != QDir::cleanPath(QDir::homePath());
        narrowed += PrivateFiles::narrowTree(ownFolder ? folder : file);
    }
    return narrowed;
}

// ---- properties with rules of their own ---------------------------------

QByteArray AppSettings::audioInDeviceId() const
{
    return read(m_kAudioInDeviceId).toByteArray();
}

void AppSettings::setAudioInDeviceId(const QByteArray &id)
{
    // The change helpers take strings, booleans and gains, so the byte-array ids do the same test
    // by hand. A missing entry reads as an empty id, so setting an empty id then changes nothing.
    if (audioInDeviceId() == id)
        return;
    write(m_kAudioInDeviceId, id);
    emit audioInDeviceIdChanged();
}

QByteArray AppSettings::audioOutDeviceId() const
{
    return read(m_kAudioOutDeviceId).toByteArray();
}

void AppSettings::setAudioOutDeviceId(const QByteArray &id)
{
    if (audioOutDeviceId() == id)
        return;
    write(m_kAudioOutDeviceId, id);
    emit audioOutDeviceIdChanged();
}

// Gives each language one spelling: " pt-BR " becomes "pt_br", while an empty text or "System"
// becomes "system". The getter and the setter both use it, so a differently spelled entry or
// argument does not count as a change.
QString AppSettings::normalizeLanguage(const QString &language)
{
    const QString trimmed = language.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("system"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("system");
    QString normalized = trimmed;
    normalized.replace(QLatin1Char('-'), QLatin1Char('_'));
    return normalized.toLower();
}

QString AppSettings::appLanguage() const
{
    return normalizeLanguage(readString(m_kAppLanguage, QStringLiteral("system")));
}

void AppSettings::setAppLanguage(const QString &language)
{
    if (changeString(m_kAppLanguage, appLanguage(), normalizeLanguage(language)))
        emit appLanguageChanged();
}

QString AppSettings::storageDirectory() const
{
    // An empty entry is the default location too, never the working folder.
    const QString stored = readString(m_kStorageDirectory);
    // Callers get the folder in use, never an empty path, whether the entry is missing or blank.
    return stored.isEmpty() ? appDataDir() : stored;
}

void AppSettings::setStorageDirectory(const QString &dir)
{
    hideLibraryFolder(dir, kLibraryLabel);
    // Compared with the folder in use, not with the raw entry: choosing the default path while
    // nothing is stored writes nothing. This only changes the entry; it moves no files.
    if (changeString(m_kStorageDirectory, storageDirectory(), dir))
        emit storageDirectoryChanged();
}

QString AppSettings::pendingStorageDirectory() const
{
    return readString(m_kPendingStorageDirectory);
}

AppSettings::CaptureMode AppSettings::captureMode() const
{
    bool ok = false;
    const int stored = read(m_kCaptureMode).toInt(&ok);
    // Only a stored number equal to ScreenCaptureOnly selects that mode. A missing entry, text
    // that is no number and an unknown number all give ScreenCaptureAndMic.
    return ok && stored == ScreenCaptureOnly ? ScreenCaptureOnly : ScreenCaptureAndMic;
}

void AppSettings::setCaptureMode(CaptureMode mode)
{
    if (captureMode() == mode)
        return;
    write(m_kCaptureMode, int(mode));
    emit captureModeChanged();
}

double AppSettings::micGain() const
{
    return readDouble(m_kMicGain, 1.0);
}

void AppSettings::setMicGain(double gain)
{
    if (changeGain(m_kMicGain, micGain(), gain))
        emit micGainChanged();
}

double AppSettings::systemAudioGain() const
{
    return readDouble(m_kSystemAudioGain, 1.0);
}

void AppSettings::setSystemAudioGain(double gain)
{
    if (changeGain(m_kSystemAudioGain, systemAudioGain(), gain))
        emit systemAudioGainChanged();
}

bool AppSettings::dbEncryptionEnabled() const
{
    // Each call opens its own NativeSettings object, so m_lock, which guards only the INI store,
    // is not involved.
    NativeSettings native;
    return native.value(kEncryptionConsent, false).toBool();
}

void AppSettings::setDbEncryptionEnabled(bool enabled)
{
    if (dbEncryptionEnabled() == enabled)
        return;
    {
        // The block syncs and destroys the store object before the signal goes out, so a slot that
        // asks for the setting opens the store after the change.
        NativeSettings native;
        native.setValue(kEncryptionConsent, enabled);
        native.sync();
    }
    emit dbEncryptionEnabledChanged();
}

// ---- invokables ---------------------------------------------------------

QString AppSettings::localPath(const QUrl &url) const
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

QUrl AppSettings::folderUrl(const QString &path) const
{
    return QUrl::fromLocalFile(path);
}

bool AppSettings::isCurrentStorageDirectory(const QString &path) const
{
    // An empty path is never the current folder, although an empty storage entry means the default
    // one. Only the text is compared, after cleaning, so a trailing slash makes no difference.
    return !path.isEmpty() && QDir::cleanPath(path) == QDir::cleanPath(storageDirectory());
}

// Only records where the library should go; no file is moved here. finishStorageMove later turns
// the request into the current folder, and cancelStorageMove withdraws it.
void AppSettings::requestStorageMove(const QString &newStorageDirectory)
{
    // Asking for the folder already in use means there is nothing to move, so it also drops an
    // earlier request for another folder.
    if (newStorageDirectory.isEmpty() || isCurrentStorageDirectory(newStorageDirectory)) {
        cancelStorageMove();
        return;
    }
    if (newStorageDirectory == pendingStorageDirectory())
        return;
    // Must come before the log line below, which would otherwise be written before the folder has
    // its label.
    hideLibraryFolder(newStorageDirectory, kNewLibraryLabel);
    {
        // pendingStorageDirectory() takes the read lock itself, so it is called before this block
        // and not inside it. The sync puts the request on disk at once, where the next process can
        // find it after a restart.
        QWriteLocker lock(&m_lock);
        m_settings->setValue(m_kPendingStorageDirectory, newStorageDirectory);
        syncChecked(*m_settings);
    }
    qInfo("%s", qUtf8Printable(QStringLiteral("[AppSettings] library move requested to \"%1\"")
                                   .arg(Logger::folderTag(newStorageDirectory))));
    emit pendingStorageDirectoryChanged();
}

void AppSettings::cancelStorageMove()
{
    // With no request stored there is no file access and no signal.
    if (pendingStorageDirectory().isEmpty())
        return;
    {
        QWriteLocker lock(&m_lock);
        m_settings->remove(m_kPendingStorageDirectory);
        syncChecked(*m_settings);
    }
    emit pendingStorageDirectoryChanged();
}

bool AppSettings::restartApp()
{
    // The shell waits for this process to end, then starts the program again.
    const QString command = QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 0.2; done; exec \"$0\" --relaunch")
                                .arg(QCoreApplication::applicationPid());
    // The next program starts from the user's environment and sets its own variables again.
    QProcess shell;
    // With "sh -c", the argument after the command becomes $0, so the program's path reaches the
    // shell as data and may hold spaces or quotes. For process 4321 the loop runs "kill -0 4321",
    // which sends no signal and only tests that the process exists, every 0.2 seconds; exec then
    // replaces the shell with the program.
    shell.setProgram(QStringLiteral("/bin/sh"));
    shell.setArguments({QStringLiteral("-c"), command, QCoreApplication::applicationFilePath()});
    ProgramEnvironment::prepare(shell);
    // The shell is detached because it must outlive this process. The result says only that the
    // shell started, not that the program will come up again.
    const bool started = shell.startDetached();
    qInfo("[AppSettings] restart %s", started ? "scheduled" : "FAILED");
    // Quits only when the shell is waiting; after a failure the program keeps running and the
    // caller receives false.
    if (started)
        QCoreApplication::quit();
    return started;
}

// ---- start-up only ------------------------------------------------------

bool AppSettings::hasCustomStorageDirectory() const
{
    // Both lookups happen under one lock and go to m_settings directly, because contains() and
    // read() would each take the lock again.
    QReadLocker lock(&m_lock);
    if (!m_settings->contains(m_kStorageDirectory))
        return false;
    const QString stored = m_settings->value(m_kStorageDirectory).toString();
    // An empty entry stands for the default location.
    if (stored.isEmpty())
        return false;
    // An entry that spells out the default location does not count as custom.
    return QDir::cleanPath(stored) != QDir::cleanPath(appDataDir());
}

void AppSettings::finishStorageMove(const QString &newStorageDirectory, const QString &cleanupDirectory)
{
    // The new folder was labelled as the new library during the request. It now takes the role of
    // the library folder, and the folder left behind becomes the old one.
    hideLibraryFolder(newStorageDirectory, kLibraryLabel);
    hideLibraryFolder(cleanupDirectory, kOldLibraryLabel);
    {
        // The three entries change under one lock and one sync, so no reader finds the new folder
        // in use while the move still looks pending.
        QWriteLocker lock(&m_lock);
        // An empty cleanupDirectory means no old folder is left to remove, so an entry from an
        // earlier move is deleted too.
        if (!cleanupDirectory.isEmpty())
            m_settings->setValue(m_kMoveCleanupDirectory, cleanupDirectory);
        else
            m_settings->remove(m_kMoveCleanupDirectory);
        m_settings->setValue(m_kStorageDirectory, newStorageDirectory);
        m_settings->remove(m_kPendingStorageDirectory);
        syncChecked(*m_settings);
    }
    // Both signals go out without comparing old and new values.
    emit storageDirectoryChanged();
    emit pendingStorageDirectoryChanged();
}

QString AppSettings::moveCleanupDirectory() const
{
    // Empty when no old folder waits to be removed.
    return readString(m_kMoveCleanupDirectory);
}

void AppSettings::clearMoveCleanupDirectory()
{
    // To be called once the old folder is dealt with: the sync keeps the next start from finding
    // the entry again. No signal tells of this change.
    QWriteLocker lock(&m_lock);
    m_settings->remove(m_kMoveCleanupDirectory);
    syncChecked(*m_settings);
}

// ---- plain properties ---------------------------------------------------

bool AppSettings::onboardingCompleted() const
{
    return readBool(m_kOnboardingCompleted, false);
}

// This and the setters below follow one pattern: the current value must come from the matching
// getter, so that the default is written down in one place and a missing entry compares like the
// value users see.
void AppSettings::setOnboardingCompleted(bool value)
{
    if (changeBool(m_kOnboardingCompleted, onboardingCompleted(), value))
        emit onboardingCompletedChanged();
}

bool AppSettings::autoDiarize() const
{
    return readBool(m_kAutoDiarize, true);
}

void AppSettings::setAutoDiarize(bool value)
{
    if (changeBool(m_kAutoDiarize, autoDiarize(), value))
        emit autoDiarizeChanged();
}

bool AppSettings::autoTranscribe() const
{
    return readBool(m_kAutoTranscribe, true);
}

void AppSettings::setAutoTranscribe(bool value)
{
    if (changeBool(m_kAutoTranscribe, autoTranscribe(), value))
        emit autoTranscribeChanged();
}

bool AppSettings::autoSummarize() const
{
    return readBool(m_kAutoSummarize, true);
}

void AppSettings::setAutoSummarize(bool value)
{
    if (changeBool(m_kAutoSummarize, autoSummarize(), value))
        emit autoSummarizeChanged();
}

bool AppSettings::autoSummarizeAsked() const
{
    return readBool(m_kAutoSummarizeAsked, false);
}

void AppSettings::setAutoSummarizeAsked(bool value)
{
    if (changeBool(m_kAutoSummarizeAsked, autoSummarizeAsked(), value))
        emit autoSummarizeAskedChanged();
}

bool AppSettings::sendCrashReports() const
{
    // True while there is no entry. A stored value that is neither "true" nor a non-zero number
    // turns it off, as for the other switches that default to true.
    return readBool(m_kSendCrashReports, true);
}

void AppSettings::setSendCrashReports(bool value)
{
    if (changeBool(m_kSendCrashReports, sendCrashReports(), value))
        emit sendCrashReportsChanged();
}

bool AppSettings::sendUsageStatistics() const
{
    return readBool(m_kSendUsageStatistics, true);
}

void AppSettings::setSendUsageStatistics(bool value)
{
    if (changeBool(m_kSendUsageStatistics, sendUsageStatistics(), value))
        emit sendUsageStatisticsChanged();
}

bool AppSettings::offlineMode() const
{
    return readBool(m_kOfflineMode, false);
}

void AppSettings::setOfflineMode(bool value)
{
    if (changeBool(m_kOfflineMode, offlineMode(), value))
        emit offlineModeChanged();
}

bool AppSettings::notifyTransactional() const
{
    return readBool(m_kNotifyTransactional, true);
}

void AppSettings::setNotifyTransactional(bool value)
{
    if (changeBool(m_kNotifyTransactional, notifyTransactional(), value))
        emit notifyTransactionalChanged();
}

bool AppSettings::notifyMarketing() const
{
    // Off until an entry turns it on, unlike the transactional and processing notifications.
    return readBool(m_kNotifyMarketing, false);
}

void AppSettings::setNotifyMarketing(bool value)
{
    if (changeBool(m_kNotifyMarketing, notifyMarketing(), value))
        emit notifyMarketingChanged();
}

bool AppSettings::notifyProcessing() const
{
    return readBool(m_kNotifyProcessing, true);
}

void AppSettings::setNotifyProcessing(bool value)
{
    if (changeBool(m_kNotifyProcessing, notifyProcessing(), value))
        emit notifyProcessingChanged();
}

bool AppSettings::notificationsConsentAsked() const
{
    return readBool(m_kNotificationsConsentAsked, false);
}

void AppSettings::setNotificationsConsentAsked(bool value)
{
    if (changeBool(m_kNotificationsConsentAsked, notificationsConsentAsked(), value))
        emit notificationsConsentAskedChanged();
}

bool AppSettings::autoTitles() const
{
    return readBool(m_kAutoTitles, true);
}

void AppSettings::setAutoTitles(bool value)
{
    if (changeBool(m_kAutoTitles, autoTitles(), value))
        emit autoTitlesChanged();
}

QString AppSettings::macMicPermissionStatus() const
{
    // "unknown" stands for a missing entry. The setter stores any text as given, so the set of
    // valid states is up to the callers.
    return readString(m_kMacMicPermissionStatus, QStringLiteral("unknown"));
}

void AppSettings::setMacMicPermissionStatus(const QString &status)
{
    if (changeString(m_kMacMicPermissionStatus, macMicPermissionStatus(), status))
        emit macMicPermissionStatusChanged();
}

QString AppSettings::computeDevice() const
{
    // "auto" is the setting's own word. WhisperConfig::computeDevice uses an empty string for that
    // choice, so this value cannot be copied there unchanged.
    return readString(m_kComputeDevice, QStringLiteral("auto"));
}

void AppSettings::setComputeDevice(const QString &device)
{
    if (changeString(m_kComputeDevice, computeDevice(), device))
        emit computeDeviceChanged();
}

QString AppSettings::summaryPreset() const
{
    // The name is not checked against a list on reading or writing, so a caller must be ready for
    // one it does not know.
    return readString(m_kSummaryPreset, QStringLiteral("meeting"));
}

void AppSettings::setSummaryPreset(const QString &preset)
{
    if (changeString(m_kSummaryPreset, summaryPreset(), preset))
        emit summaryPresetChanged();
}

QString AppSettings::customSummaryPrompt() const
{
    return readString(m_kCustomSummaryPrompt, QString());
}

void AppSettings::setCustomSummaryPrompt(const QString &prompt)
{
    // A null and an empty QString compare equal, so clearing a prompt that was never stored
    // neither writes nor signals.
    if (changeString(m_kCustomSummaryPrompt, customSummaryPrompt(), prompt))
        emit customSummaryPromptChanged();
}

QString AppSettings::transcriptionVocabulary() const
{
    return readString(m_kTranscriptionVocabulary, QString());
}

void AppSettings::setTranscriptionVocabulary(const QString &vocabulary)
{
    if (changeString(m_kTranscriptionVocabulary, transcriptionVocabulary(), vocabulary))
        emit transcriptionVocabularyChanged();
}

QString AppSettings::transcriptionLanguage() const
{
    // The same word as WhisperConfig's default language. Unlike appLanguage, the code is not
    // normalised: "EN" and "en" count as different values and are stored as given.
    return readString(m_kTranscriptionLanguage, QStringLiteral("auto"));
}

void AppSettings::setTranscriptionLanguage(const QString &language)
{
    if (changeString(m_kTranscriptionLanguage, transcriptionLanguage(), language))
        emit transcriptionLanguageChanged();
}
