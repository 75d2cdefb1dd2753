#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>

// Opens the desktop's own settings pages for sound and notifications: the
// programs of the desktop named by XDG_CURRENT_DESKTOP, then those that serve
// any desktop. Where none is installed, the interface says what to open instead.
class DesktopSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canOpenSoundSettings READ canOpenSoundSettings CONSTANT)
    Q_PROPERTY(bool canOpenNotificationSettings READ canOpenNotificationSettings CONSTANT)
public:
    enum class Page { Sound, Notifications };

    explicit DesktopSettings(QObject *parent = nullptr);

    // Start the first program found on PATH; false (and logged) when none is
    // installed or none could be started.
    Q_INVOKABLE bool openSoundSettings();
    Q_INVOKABLE bool openNotificationSettings();

    static bool canOpenSoundSettings() { return canOpen(Page::Sound); }
    static bool canOpenNotificationSettings() { return canOpen(Page::Notifications); }

    static bool open(Page page);
    static bool canOpen(Page page);
    // Programs tried for a page on these desktops (XDG_CURRENT_DESKTOP's names,
    // any case), each with its arguments, in order.
    static QList<QStringList> candidates(Page page, const QStringList &desktops);
    static QStringList currentDesktops();
};
