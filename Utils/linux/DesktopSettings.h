#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>

// Opens panes of the desktop's settings for the interface, where the system offers one.
class DesktopSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DesktopSettings(QObject *parent = nullptr);

    // Starts the first sound-settings program found on PATH. Returns false (and logs) when
    // none is installed or it cannot be started.
    Q_INVOKABLE bool openSoundSettings();
    // Starts the desktop's notification settings; false (and logged) when there are none.
    Q_INVOKABLE bool openNotificationSettings();

    // Programs tried, in order, each with its arguments.
    static QList<QStringList> soundSettingsCandidates();

private:
    // Starts the first candidate found on PATH; what names the pane in the log.
    static bool startFirst(const QList<QStringList> &candidates, const QString &what);
};
