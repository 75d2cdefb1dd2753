// Shows every component of the interface kit on one page.
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

#include "App/QmlModule.h"

int main(int argc, char *argv[])
{
    // Set before the application object exists, so it is in place when the Material style reads
    // its accent.
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    Tolvan::useQmlModule();

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/gallery/Gallery.qml")));
    // load() returns nothing, so an empty root list is what shows that the page failed.
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
