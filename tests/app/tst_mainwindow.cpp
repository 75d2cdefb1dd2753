#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include "Managers/AudioManager.h"
#include "Storage/RecordingProxyModel.h"

#include "TestSupport.h"

// The main screen loads from the program's QML module with the inputs the
// program gives it.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::setAppNames(); }

    void loadsMainScreen()
    {
        TestSupport::TempHome home;
        AudioManager audioManager;
        RecordingProxyModel proxy;
        QQmlApplicationEngine engine;
        QList<QQmlError> errors;
        connect(&engine, &QQmlApplicationEngine::warnings, this,
                [&](const QList<QQmlError> &w) { errors += w; });
        engine.setInitialProperties({
            {QStringLiteral("audioManager"), QVariant::fromValue(&audioManager)},
            {QStringLiteral("recordingProxyModel"), QVariant::fromValue(&proxy)},
        });
        engine.loadFromModule("Havrel", "MainScreen");
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->title(), QStringLiteral("Tolvan"));
        QVERIFY(window->findChild<QQuickItem *>(QStringLiteral("recordingToolbar")));
        QVERIFY(window->findChild<QQuickItem *>(QStringLiteral("recordingList")));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).toString()));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
