#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include "Utils/CrashReporter.h"

// The diagnostics bundle (recent logs and crash records, a summary of the
// machine and the application, the settings without secrets, zipped) and a
// read-only view of how the previous run ended and of the GPU fallback.
// Main thread only.
class DiagnosticsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool previousSessionCrashed READ previousSessionCrashed CONSTANT)
    Q_PROPERTY(QString previousStage READ previousStage CONSTANT)
    Q_PROPERTY(bool cpuFallbackActive READ cpuFallbackActive NOTIFY cpuFallbackChanged)
    Q_PROPERTY(QString disabledBackend READ disabledBackend NOTIFY cpuFallbackChanged)
    Q_PROPERTY(QString cpuFallbackReason READ cpuFallbackReason NOTIFY cpuFallbackChanged)
    Q_PROPERTY(QString lastExportPath READ lastExportPath NOTIFY lastExportChanged)
    Q_PROPERTY(QVariantList computeDevices READ computeDevices NOTIFY cpuFallbackChanged)
    Q_PROPERTY(bool summariesFollowDevice READ summariesFollowDevice CONSTANT)
    Q_PROPERTY(bool x64OnArm64 READ x64OnArm64 CONSTANT)
public:
    static constexpr int kLogDays = 14;
    static constexpr int kCrashDays = 90;
    static constexpr int kZipTimeoutMs = 30000;

    DiagnosticsManager(const CrashReporter::PreviousSession &previous, const QString &appVersion,
                       const QString &build, QObject *parent = nullptr);

    bool previousSessionCrashed() const { return m_previous.unclean; }
    QString previousStage() const { return m_previous.stage; }
    bool cpuFallbackActive() const;
    QString disabledBackend() const;
    QString cpuFallbackReason() const;
    QString lastExportPath() const { return m_lastExportPath; }
    QVariantList computeDevices() const;
    bool summariesFollowDevice() const;
    bool x64OnArm64() const;

    Q_INVOKABLE QString exportDiagnostics();
    // Shows the last export in the file manager; without one, opens the folder that holds
    // it. Ends with revealFinished.
    Q_INVOKABLE void revealLastExport();
    Q_INVOKABLE void resetCpuFallback();

    // The crash records of the last days: an earlier version's record goes in
    // without its free text, which may hold words of file names (the file stays
    // here as it is).
    static bool copyRecentCrashRecords(const QString &from, const QString &to, int days);
    // The log files of the last days with the runs this version wrote: an earlier
    // version's lines may name files, and they stay on this machine.
    static bool copyRecentLogs(const QString &from, const QString &to, int days);
    QString writeSystemInfo(const QString &folder) const;
    static QString zipFolder(const QString &folder);
    // The settings file without values that look like secrets.
    static bool copySettingsWithoutSecrets(const QString &from, const QString &to);

signals:
    void cpuFallbackChanged();
    void lastExportChanged();
    // How a reveal ended: "file-manager" (shown there), "folder" (no file manager answered,
    // for `reason`, and the folder was opened) or "failed" (nothing opened).
    void revealFinished(const QString &outcome, const QString &reason);

private:
    CrashReporter::PreviousSession m_previous;
    QString m_appVersion;
    QString m_build;
    QString m_lastExportPath;
};
