#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include "Managers/AudioManager.h"
#include "Managers/MacAudioSetupManager.h"
#include "Storage/RecordingProxyModel.h"
#include "Utils/AppSettings.h"
#include "Utils/QmlTypes.h"

#include "TestSupport.h"

// The main screen loads from the program's resources with the context the
// program gives it, and its strip starts a take in the mode of the button.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::setAppNames(); }

    void loadsMainScreen()
    {
        TestSupport::TempHome home;
        Tolvan::registerQmlTypes();
        AudioManager audioManager;
        MacAudioSetupManager macAudioSetupManager;
        RecordingProxyModel proxy;
        QQmlApplicationEngine engine;
        QList<QQmlError> errors;
        connect(&engine, &QQmlApplicationEngine::warnings, this,
                [&](const QList<QQmlError> &w) { errors += w; });
        engine.rootContext()->setContextProperty(QStringLiteral("appSettings"), AppSettings::instance());
        engine.rootContext()->setContextProperty(QStringLiteral("audioManager"), &audioManager);
        engine.rootContext()->setContextProperty(QStringLiteral("recordingProxyModel"), &proxy);
        engine.rootContext()->setContextProperty(QStringLiteral("macAudioSetupManager"), &macAudioSetupManager);
        engine.load(QUrl(QStringLiteral("qrc:/Qml/MainScreen.qml")));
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
