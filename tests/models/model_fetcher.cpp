// Downloads one catalogue item from the configured hub and waits; the resume
// test kills it half-way. With a configuration key, an address and a SHA-256 it
// instead updates the installed item to the file at that address, and the
// install test kills it between the install's steps.
#include <QCoreApplication>
#include <QJsonObject>

#include "Setup/ModelSetupManager.h"
#include "TestSupport.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestSupport::setAppNames();
    const QStringList args = app.arguments();
    const QString id = args.value(1);
    ModelSetupManager manager;
    manager.setFreeSpaceQuery([](const QString &) { return qint64(1) << 50; });
    manager.checkStatus();
    QObject::connect(&manager, &ModelSetupManager::isDownloadingChanged, &app, [&] {
        if (!manager.isDownloading())
            app.exit(manager.itemStatus(id) == ModelSetupManager::Done ? 0 : 1);
    });
    if (args.size() >= 5) {
        // The installed file is found stale once its hash is known.
        manager.applyRemoteConfig(QJsonObject{{args.at(2), QJsonObject{{"url", args.at(3)}, {"sha256", args.at(4)}}}});
        bool asked = false;
        QObject::connect(&manager, &ModelSetupManager::itemsChanged, &app, [&] {
            if (!asked && manager.itemStale(id)) {
                asked = true;
                manager.applyAvailableUpdate(id);
            }
        });
        return app.exec();
    }
    if (!manager.downloadVariant(id))
        return 2;
    return app.exec();
}
