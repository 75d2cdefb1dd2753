#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

// The interface's view of the capture permissions. No per-application permission
// exists here: the microphone is "authorized" while PulseAudio has a usable input
// and "denied" otherwise; capturing other applications' sound is always allowed.
class MacAudioSetupManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program makes the audio setup manager at start-up.")
    Q_PROPERTY(QString micPermissionStatus READ micPermissionStatus NOTIFY micPermissionStatusChanged)
    Q_PROPERTY(QString screenCapturePermission READ screenCapturePermission NOTIFY screenCapturePermissionChanged)
    // A sound-settings program is installed, so "Microphone settings" can open one.
    Q_PROPERTY(bool canOpenSoundSettings READ canOpenSoundSettings CONSTANT)

public:
    explicit MacAudioSetupManager(QObject *parent = nullptr);

    QString micPermissionStatus() const { return m_micPermissionStatus; }
    QString screenCapturePermission() const { return m_screenCapturePermission; }
    bool canOpenSoundSettings() const;

    Q_INVOKABLE void requestMicPermission();
    Q_INVOKABLE void requestScreenCapturePermission();
    Q_INVOKABLE void openScreenRecordingSettings();
    Q_INVOKABLE void openMicrophoneSettings();
    Q_INVOKABLE void relaunchApp();
    Q_INVOKABLE void recheckSetup();

    void setMicPermissionStatus(const QString &status);
    void setScreenCapturePermission(const QString &status);

    // The shell command that waits for `pid` to end and starts `program` again.
    static QStringList relaunchArguments(qint64 pid, const QString &program);

signals:
    void micPermissionStatusChanged();
    void screenCapturePermissionChanged();

private:
    QString readMicStatus() const;
    void openSoundSettings(const QString &label);

    QString m_micPermissionStatus = QStringLiteral("unknown");
    QString m_screenCapturePermission = QStringLiteral("unknown");
};
