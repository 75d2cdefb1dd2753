// Entry of the review screen's Qt Quick tests: a real library in a temporary home, with
// a seeder that writes recordings the way the program stores them, given to the tests as
// `testLibrary`.
#include <QtQuickTest/quicktest.h>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>

#include "Storage/QSQLCipherDriver.h"
#include "Utils/LocalOnlyNetwork.h"
#include "Utils/QmlModule.h"
#include "tests/support/ReviewLibrary.h"

class ReviewSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        Tolvan::useQmlModule();
        registerQSQLCipherDriver();
        TestSupport::setAppNames();
        qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        LocalOnlyNetworkFactory::install(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testLibrary"), new ReviewLibrary(QStringLiteral(TOLVAN_SCREENSHOT_DIR), engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tolvan_review, ReviewSetup)

#include "qmlsetup.moc"
