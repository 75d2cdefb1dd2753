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

    // Programs tried, in order, each with its arguments.
    static QList<QStringList> soundSettingsCandidates();
};
