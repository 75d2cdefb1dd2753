/*
 * Keeps two permission strings for the interface and works the microphone's out from whether
 * PulseAudio offers an input. The constructor runs recheckSetup, which reads the state, passes it
 * through the setters and stores the microphone's status in AppSettings. The request and open
 * methods lead to the desktop's sound settings where the user has to act. Relaunching hands over
 * to a detached shell that waits for this process to end.
 */
#include "Audio/MacAudioSetupManager.h"

#include <algorithm>

#include "Audio/linux/PulseAudio.h"
#include "Utils/AppSettings.h"
#include "Utils/Logger.h"
#include "Utils/ProgramEnvironment.h"
#include "Utils/linux/DesktopSettings.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

} // namespace

MacAudioSetupManager::MacAudioSetupManager(QObject *parent)
    : QObject(parent)
{
    recheckSetup();
}

void MacAudioSetupManager::setMicPermissionStatus(const QString &status)
{
    // An unchanged status emits nothing, so repeated rechecks do not make bindings evaluate again.
    if (m_micPermissionStatus == status)
        return;
    m_micPermissionStatus = status;
    emit micPermissionStatusChanged();
}

void MacAudioSetupManager::setScreenCapturePermission(const QString &status)
{
    if (m_screenCapturePermission == status)
        return;
    m_screenCapturePermission = status;
    emit screenCapturePermissionChanged();
}

QString MacAudioSetupManager::readMicStatus() const
{
    const PulseAudio::Snapshot snapshot = PulseAudio::query();
    return PulseAudio::chooseInput(snapshot, QString()).isEmpty() ? QStringLiteral("denied")
                                                                  : QStringLiteral("authorized");
}

void MacAudioSetupManager::recheckSetup()
{
    logLine(Logger::INFO, QStringLiteral("[MacAudioSetupManager] Rechecking setup"));
    setMicPermissionStatus(readMicStatus());
    setScreenCapturePermission(QStringLiteral("authorized"));
    // Saved after the setter has run, so the setting gets the status just read.
    AppSettings::instance()->setMacMicPermissionStatus(m_micPermissionStatus);
    logLine(Logger::INFO, QStringLiteral("[MacAudioSetupManager] mic=%1 screenCapture=%2")
                              .arg(m_micPermissionStatus, m_screenCapturePermission));
}

void MacAudioSetupManager::requestMicPermission()
{
    // The branch below goes by this reading; recheckSetup makes a query of its own to update the
    // properties.
    const QString current = readMicStatus();
    logLine(Logger::INFO, QStringLiteral("[MacAudioSetupManager] Requesting microphone permission (current=%1)").arg(current));
    recheckSetup();
    // Without an input there is nothing to grant: the user has to connect or
    // enable one in the sound settings.
    if (current != QStringLiteral("authorized")) {
        logLine(Logger::WARNING, QStringLiteral("[MacAudioSetupManager] Microphone permission is %1; no input device is available")
                                     .arg(current));
        openSoundSettings(QStringLiteral("microphone"));
    }
}

void MacAudioSetupManager::requestScreenCapturePermission()
{
    setScreenCapturePermission(QStringLiteral("authorized"));
}

void MacAudioSetupManager::openScreenRecordingSettings()
{
    logLine(Logger::INFO, QStringLiteral("[MacAudioSetupManager] Opening System Settings for screen capture permission"));
    openSoundSettings(QStringLiteral("screen capture"));
}

void MacAudioSetupManager::openMicrophoneSettings()
{
    logLine(Logger::INFO, QStringLiteral("[MacAudioSetupManager] Opening System Settings for microphone permission"));
    openSoundSettings(QStringLiteral("microphone"));
}

bool MacAudioSetupManager::canOpenSoundSettings() const
{
    return DesktopSettings::canOpenSoundSettings();
}

void MacAudioSetupManager::openSoundSettings(const QString &label)
{
    if (!DesktopSettings::open(DesktopSettings::Page::Sound))
        logLine(Logger::WARNING, QStringLiteral("[MacAudioSetupManager] Failed to open System Settings for %1 permission").arg(label));
}

QStringList MacAudioSetupManager::relaunchArguments(qint64 pid, const QString &program)
{
    // kill -0 sends no signal and only tests whether the process still exists, here every 0.2 s.
    // With sh -c, the argument after the script becomes $0, so the program path is never pasted
    // into the script text, and the quotes keep a path with spaces in one piece. exec then
    // replaces the shell with the program.
    const QString script = QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 0.2; done; exec \"$0\" --relaunch").arg(pid);
    return {QStringLiteral("-c"), script, program};
}

void MacAudioSetupManager::relaunchApp()
{
    const QString program = QCoreApplication::applicationFilePath();
    QProcess shell;
    shell.setProgram(QStringLiteral("/bin/sh"));
    shell.setArguments(relaunchArguments(QCoreApplication::applicationPid(), program));
    ProgramEnvironment::prepare(shell);
    // Detached, because the shell has to outlive this process.
    const bool ok = shell.startDetached();
    logLine(Logger::INFO, QStringLiteral("[MacAudioSetupManager] Relaunch requested (%1): %2")
                              .arg(ok ? QStringLiteral("scheduled") : QStringLiteral("FAILED"), program));
    // The shell's loop ends only when this process is gone, so quitting is what lets the new
    // instance start. If the shell could not be started, the program keeps running.
    if (ok)
        QCoreApplication::quit();
}
