// Entry of the Qt Quick tests: registers the program's QML types, then runs the
// tst_*.qml files of the folder given with -input.
#include <QtQuickTest/quicktest.h>
#include <QQmlEngine>
#include <QObject>

#include "Utils/QmlTypes.h"

class TolvanQmlSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable() { Tolvan::registerQmlTypes(); }
    void qmlEngineAvailable(QQmlEngine *) {}
};

QUICK_TEST_MAIN_WITH_SETUP(tolvan, TolvanQmlSetup)

#include "qmltestmain.moc"
