#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QUrl>

#include "Utils/QmlTypes.h"

int main(int argc, char *argv[])
{
    QElapsedTimer startupTimer;
    startupTimer.start();

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Havrel Labs"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("havrel.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvan"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.8"));

    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");

    Tolvan::registerQmlTypes();

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Qml/MainScreen.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
