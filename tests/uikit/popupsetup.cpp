// Entry of the kit's popup tests on the renderer TOLVAN_RENDERER names: "software", Qt's
// software renderer, as where no GPU render node opens; or "opengl", OpenGL in a window
// on the test display (Mesa's llvmpipe on Xvfb). The test reads it as `expectedRenderer`.
#include <QByteArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "QmlTestSetup.h"

int main(int argc, char **argv)
{
    const QByteArray renderer(TOLVAN_RENDERER);
    if (renderer == "opengl") {
        qputenv("QT_QPA_PLATFORM", "xcb");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    } else {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    TestSupport::QmlTestSetup setup({false, {}, [renderer](QQmlEngine *engine, const QString &) {
        engine->rootContext()->setContextProperty(QStringLiteral("expectedRenderer"), QString::fromLatin1(renderer));
    }});
    return TestSupport::runQmlTests(argc, argv, "tolvan_uikit_popups", QUICK_TEST_SOURCE_DIR, &setup);
}
