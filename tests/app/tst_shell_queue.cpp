// The shell's handler for a model that arrives, on the processing queue with
// scripted engines: every model re-applies the paths and restarts the queue, and
// only the language model brings back the summaries put off without it.
#include <QFile>
#include <QTest>

#include <memory>

#include "App/ShellHandlers.h"
#include "Processing/ChatEngine.h"
#include "Setup/ModelSetupManager.h"
#include "tests/queue/QueueRig.h"

using namespace QueueTest;

class TestShellQueue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::setAppNames();
        installScriptedEngines();
        // The machine's logind is never asked: the system bus is one that does not exist.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tolvan-test-bus");
    }
    void modelItemReady_data();
    void modelItemReady();
};

void TestShellQueue::modelItemReady_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("requeued");
    QTest::newRow("speech model") << QStringLiteral("whisper") << false;
    QTest::newRow("language model") << QStringLiteral("llama") << true;
}

void TestShellQueue::modelItemReady()
{
    Rig rig;
    ModelSetupManager setup;
    setup.setNetworkAllowed(false);
    setup.checkStatus();
    ChatEngine chat{QString()};
    ShellHandlers handlers;
    handlers.modelSetup = &setup;
    handlers.transcription = rig.transcriber.get();
    handlers.summary = rig.summarizer.get();
    handlers.chat = &chat;
    handlers.queue = rig.queue.get();

    // No language model yet: a summary is put off.
    QVERIFY(QFile::remove(rig.llamaModel));
    const int deferred = rig.add(QStringLiteral("deferred.flac"), QStringLiteral("We ship on Friday."));
    QVERIFY(rig.lib().updateProcessingStatus(deferred, QStringLiteral("summary_pending")));
    // The queue busy with another recording.
    const int busy = rig.add(QStringLiteral("busy.flac"));
    rig.hold(QStringLiteral("busy"));
    rig.lib().markForProcessing(busy);
    QTRY_VERIFY(rig.whisper.holding);
    QCOMPARE(rig.column(QStringLiteral("needs_processing"), deferred).toInt(), 0);

    // The item arrives where model setup resolves it.
    QVERIFY(TestSupport::writeFile(setup.resolvedWhisperModelPath(), "w"));
    QVERIFY(TestSupport::writeFile(setup.resolvedLlamaModelPath(), "l"));
    QFETCH(QString, role);
    handlers.modelItemReady(role);
    QCOMPARE(rig.transcriber->config().modelPath, setup.resolvedWhisperModelPath());
    QCOMPARE(rig.summarizer->config().modelPath, setup.resolvedLlamaModelPath());
    QCOMPARE(chat.modelPath(), setup.resolvedLlamaModelPath());
    QFETCH(bool, requeued);
    QCOMPARE(rig.column(QStringLiteral("needs_processing"), deferred).toInt() == 1, requeued);

    // Either way the put-off summary is written once the queue has run dry.
    rig.whisper.released = true;
    QVERIFY(rig.settle());
    const std::unique_ptr<Recording> row(rig.lib().getRecording(deferred));
    QVERIFY(row && !row->summary().isEmpty());
}

QTEST_MAIN(TestShellQueue)
#include "tst_shell_queue.moc"
