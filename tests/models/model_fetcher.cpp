// Downloads one catalogue item from the configured hub and waits; the resume
// test kills it half-way.
#include <QCoreApplication>

#include "Setup/ModelSetupManager.h"
#include "TestSupport.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestSupport::setAppNames();
    const QString id = app.arguments().value(1);
    ModelSetupManager manager;
    manager.setFreeSpaceQuery([](const QString &) { return qint64(1) << 50; });
    manager.checkStatus();
    QObject::connect(&manager, &ModelSetupManager::isDownloadingChanged, &app, [&] {
        if (!manager.isDownloading())
            app.exit(manager.itemStatus(id) == ModelSetupManager::Done ? 0 : 1);
    });
    if (!manager.downloadVariant(id))
        return 2;
    return app.exec();
}
