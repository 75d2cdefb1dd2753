#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

#include "Storage/DatabaseManager.h"
#include "Storage/LibraryStartup.h"
#include "Utils/AppSettings.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"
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
    QQuickStyle::setStyle(QStringLiteral("Material"));

    // The library: a pending move first, then the database with its key.
    AppSettings *settings = AppSettings::instance();
    QString storageDirectory = settings->storageDirectory();
    DialogStartupPrompter prompter;
    if (!LibraryStartup::runPendingLibraryMove(settings, storageDirectory, prompter))
        return 0;
    DatabaseManager database;
    LibraryStartup::OpenedLibrary library;
    if (!LibraryStartup::openLibraryDatabase(settings, storageDirectory, database, prompter,
                                             LibraryStartup::keychainKeySource(), &library))
        return -1;
    LibraryPaths::setLibraryDir(library.root);
    LibraryPaths::adoptSideFiles();
    Logger::instance()->log(Logger::INFO,
                            QStringLiteral("Database opened successfully (%1 ms)").arg(startupTimer.elapsed()),
                            QStringLiteral(__FILE__));

    Tolvan::registerQmlTypes();

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Qml/MainScreen.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
