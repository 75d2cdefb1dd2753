// Stands in for the application when its restart is tested: started without
// arguments it asks the settings object to restart it and quits; started again
// with "--relaunch" it appends its arguments to the file named by
// TOLVAN_RESTART_MARKER and exits.

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include "Utils/AppSettings.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Havrel Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvan"));

    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty()) {
        QFile marker(qEnvironmentVariable("TOLVAN_RESTART_MARKER"));
        if (!marker.open(QIODevice::WriteOnly | QIODevice::Append))
            return 2;
        marker.write(args.join(QLatin1Char(' ')).toUtf8() + '\n');
        return 0;
    }
    bool scheduled = false;
    QTimer::singleShot(0, &app, [&] { scheduled = AppSettings::instance()->restartApp(); });
    const int status = app.exec();
    return scheduled ? status : 3;
}
