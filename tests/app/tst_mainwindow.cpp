/*
 * Loads the QML main screen on a fixture-backed store and checks that one visible window results,
 * with its title, its key items and no QML warnings.
 */
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include "Audio/AudioManager.h"
#include "Storage/RecordingModel.h"

#include "TestSupport.h"
#include "tests/store/StoreFixture.h"

// The main screen loads from the program's QML module with the inputs the
// program gives it.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::setAppNames(); }

    void loadsMainScreen()
    {
        // Locals are destroyed in reverse order, so the engine goes before the model, audio
        // manager and store that its screen holds as plain pointers.
        StoreFixture f;
        QVERIFY(f.ok());
        AudioManager audioManager;
        RecordingModel model(f.store.get());
        QQmlApplicationEngine engine;
        QList<QQmlError> errors;
        // Connected before the load, or warnings raised while loading would be missed.
        connect(&engine, &QQmlApplicationEngine::warnings, this,
                [&](const QList<QQmlError> &w) { errors += w; });
        // Initial properties reach only root objects created afterwards, so they precede the load.
        engine.setInitialProperties({
            {QStringLiteral("audioManager"), QVariant::fromValue(&audioManager)},
            {QStringLiteral("recordingManager"), QVariant::fromValue(f.store.get())},
            {QStringLiteral("recordingModel"), QVariant::fromValue(&model)},
        });
        engine.loadFromModule("Havrel", "MainScreen");
        // A failed load leaves this list empty; stopping here keeps first() valid.
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->title(), QStringLiteral("Tolvan - Local Transcription"));
        // findChild searches all descendants by objectName, not by QML id.
        QVERIFY(window->findChild<QQuickItem *>(QStringLiteral("recordingToolbar")));
        QVERIFY(window->findChild<QQuickItem *>(QStringLiteral("newRecordingButton")));
        QVERIFY(window->findChild<QQuickItem *>(QStringLiteral("libraryView")));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).toString()));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
