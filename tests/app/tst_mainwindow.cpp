#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include "Utils/QmlTypes.h"

// The main screen loads from the program's resources and shows a window.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void loadsMainScreen()
    {
        Tolvan::registerQmlTypes();
        QQmlApplicationEngine engine;
        QList<QQmlError> errors;
        connect(&engine, &QQmlApplicationEngine::warnings, this,
                [&](const QList<QQmlError> &w) { errors += w; });
        engine.load(QUrl(QStringLiteral("qrc:/Qml/MainScreen.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->title(), QStringLiteral("Tolvan"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).toString()));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
