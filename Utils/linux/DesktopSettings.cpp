/*
 * Opens the desktop's own sound or notification settings by launching an external program. The
 * desktops named in the environment select rows of a fixed table, candidates() turns those into an
 * ordered list of commands without duplicates, and open() starts the first one that is installed
 * and launches. canOpen() walks the same list but only looks for the executables, so open() can
 * still fail after it returned true.
 */
#include "Utils/linux/DesktopSettings.h"

#include <QProcess>
#include <QStandardPaths>

#include "Utils/Logger.h"
#include "Utils/ProgramEnvironment.h"

namespace {

using Programs = QList<QStringList>;

// Each command is a program name followed by its arguments and must not be empty, since first() is
// called on it. Commands are tried in the order listed.
struct DesktopPages
{
    const char *desktop; // as XDG_CURRENT_DESKTOP names it, lower case
    Programs sound;
    Programs notifications;
};

// Each desktop's own pages. Their settings programs may refuse to run on
// another desktop, so only the current desktop's are tried.
const QList<DesktopPages> &desktopPages()
{
    static const QList<DesktopPages> pages = {
        {"kde",
         {{"systemsettings", "kcm_pulseaudio"}, {"systemsettings5", "kcm_pulseaudio"}, {"kcmshell6", "kcm_pulseaudio"},
          {"kcmshell5", "kcm_pulseaudio"}},
         {{"systemsettings", "kcm_notifications"}, {"systemsettings5", "kcm_notifications"}, {"kcmshell6", "kcm_notifications"},
          {"kcmshell5", "kcm_notifications"}}},
        {"gnome", {{"gnome-control-center", "sound"}}, {{"gnome-control-center", "notifications"}}},
        {"unity", {{"gnome-control-center", "sound"}}, {{"gnome-control-center", "notifications"}}},
        {"budgie", {{"budgie-control-center", "sound"}}, {{"budgie-control-center", "notifications"}}},
        {"x-cinnamon", {{"cinnamon-settings", "sound"}}, {{"cinnamon-settings", "notifications"}}},
        {"cinnamon", {{"cinnamon-settings", "sound"}}, {{"cinnamon-settings", "notifications"}}},
        {"mate", {{"mate-volume-control"}}, {{"mate-notification-properties"}}},
        // Xfce has no sound page of its own: it ships a volume control.
        {"xfce", {{"pavucontrol"}, {"xfce4-mixer"}}, {{"xfce4-notifyd-config"}}},
        {"lxqt", {{"pavucontrol-qt"}}, {{"lxqt-config-notificationd"}}},
    };
    return pages;
}

// Volume controls that serve any desktop.
const Programs &anyDesktopSound()
{
    static const Programs programs = {{"pavucontrol"}, {"pavucontrol-qt"}};
    return programs;
}

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

QString pageName(DesktopSettings::Page page)
{
    return page == DesktopSettings::Page::Sound ? QStringLiteral("sound") : QStringLiteral("notification");
}

} // namespace

DesktopSettings::DesktopSettings(QObject *parent)
    : QObject(parent)
{
}

bool DesktopSettings::openSoundSettings()
{
    return open(Page::Sound);
}

bool DesktopSettings::openNotificationSettings()
{
    return open(Page::Notifications);
}

QStringList DesktopSettings::currentDesktops()
{
    // The variable may name several desktops: "ubuntu:GNOME" gives two entries. Unset or empty, it
    // gives an empty list.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QList<QStringList> DesktopSettings::candidates(Page page, const QStringList &desktops)
{
    QList<QStringList> result;
    auto add = [&result](const Programs &programs) {
        for (const QStringList &program : programs) {
            // Compares whole commands, arguments included, and the first position wins. For Xfce
            // sound the list is pavucontrol, xfce4-mixer, pavucontrol-qt: the general pavucontrol
            // is already there and is not tried twice.
            if (!result.contains(program))
                result << program;
        }
    };
    for (const QString &desktop : desktops) {
        for (const DesktopPages &pages : desktopPages()) {
            // The whole name has to match, in any letter case. A name without a row, such as
            // "ubuntu", adds nothing, and the next one is tried.
            if (desktop.compare(QLatin1String(pages.desktop), Qt::CaseInsensitive) == 0)
                add(page == Page::Sound ? pages.sound : pages.notifications);
        }
    }
    // These come last, so a desktop's own page is preferred. Notifications have no such fallback:
    // on a desktop without a row their list is empty.
    if (page == Page::Sound)
        add(anyDesktopSound());
    return result;
}

bool DesktopSettings::canOpen(Page page)
{
    const QList<QStringList> programs = candidates(page, currentDesktops());
    return std::any_of(programs.cbegin(), programs.cend(), [](const QStringList &program) {
        return !QStandardPaths::findExecutable(program.first()).isEmpty();
    });
}

bool DesktopSettings::open(Page page)
{
    const QStringList desktops = currentDesktops();
    for (const QStringList &candidate : candidates(page, desktops)) {
        const QString program = QStandardPaths::findExecutable(candidate.first());
        if (program.isEmpty())
            continue;
        QProcess process;
        process.setProgram(program);
        process.setArguments(candidate.mid(1));
        ProgramEnvironment::prepare(process);
        // Detached, the program outlives this QProcess, which is destroyed at the end of each
        // round. Success means that the program started, not that it showed the page; a failed
        // start moves on to the next candidate.
        if (process.startDetached()) {
            logLine(Logger::INFO, QStringLiteral("[DesktopSettings] opened the %1 settings: %2")
                                      .arg(pageName(page), candidate.join(QLatin1Char(' '))));
            return true;
        }
        logLine(Logger::WARNING, QStringLiteral("[DesktopSettings] could not start %1").arg(candidate.first()));
    }
    logLine(Logger::WARNING, QStringLiteral("[DesktopSettings] no %1 settings program found for the desktop \"%2\"")
                                 .arg(pageName(page), desktops.join(QLatin1Char(':'))));
    return false;
}
