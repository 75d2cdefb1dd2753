#include "Utils/linux/DesktopSettings.h"

#include <QProcess>
#include <QStandardPaths>

#include "Utils/Logger.h"

DesktopSettings::DesktopSettings(QObject *parent)
    : QObject(parent)
{
}

QList<QStringList> DesktopSettings::soundSettingsCandidates()
{
    return {
        {QStringLiteral("gnome-control-center"), QStringLiteral("sound")},
        {QStringLiteral("pavucontrol")},
    };
}

bool DesktopSettings::openSoundSettings()
{
    return startFirst(soundSettingsCandidates(), QStringLiteral("sound"));
}

bool DesktopSettings::openNotificationSettings()
{
    return startFirst({{QStringLiteral("gnome-control-center"), QStringLiteral("notifications")}},
                      QStringLiteral("notification"));
}

bool DesktopSettings::startFirst(const QList<QStringList> &candidates, const QString &what)
{
    for (const QStringList &candidate : candidates) {
        const QString program = QStandardPaths::findExecutable(candidate.first());
        if (program.isEmpty())
            continue;
        if (QProcess::startDetached(program, candidate.mid(1)))
            return true;
        Logger::instance()->log(Logger::WARNING,
                                QStringLiteral("[DesktopSettings] could not start %1").arg(candidate.first()),
                                QStringLiteral(__FILE__));
    }
    Logger::instance()->log(Logger::WARNING, QStringLiteral("[DesktopSettings] no %1 settings program found").arg(what),
                            QStringLiteral(__FILE__));
    return false;
}
