// Entry of the kit's tests under Qt's software renderer, which draws the window where
// no GPU can be opened: it leaves shader effects and VideoOutput out.
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "QmlTestSetup.h"

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    TestSupport::QmlTestSetup setup({false, {}, {}});
    return TestSupport::runQmlTests(argc, argv, "tolvan_uikit_software", QUICK_TEST_SOURCE_DIR, &setup);
}
