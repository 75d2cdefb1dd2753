// Entry of the review screen's Qt Quick tests: a real library in a temporary home, with
// a seeder that writes recordings the way the program stores them, given to the tests as
// `testLibrary`.
#include <QQmlContext>
#include <QQmlEngine>

#include "QmlTestSetup.h"
#include "ReviewLibrary.h"
#include "Storage/QSQLCipherDriver.h"
#include "App/LocalOnlyNetwork.h"

int main(int argc, char **argv)
{
    TestSupport::QmlTestSetup setup({true, {}, [](QQmlEngine *engine, const QString &) {
                                         registerQSQLCipherDriver();
                                         LocalOnlyNetworkFactory::install(engine);
                                         engine->rootContext()->setContextProperty(
                                             QStringLiteral("testLibrary"),
                                             new ReviewLibrary(QStringLiteral(TOLVAN_SCREENSHOT_DIR), engine));
                                     }});
    return TestSupport::runQmlTests(argc, argv, "tolvan_review", QUICK_TEST_SOURCE_DIR, &setup);
}
