// A job on a recording or a model file named in any shape: the lines the queue and
// the transcription manager write about its failure name each file by its tag, and
// no word of a name reaches the log.
#include "QueueRig.h"

#include "Utils/Logger.h"
#include "tests/support/AwkwardFileNames.h"

using namespace QueueTest;

class TestQueueLogNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void failuresNameFilesByTag_data();
    void failuresNameFilesByTag();

private:
    TestSupport::TempHome m_home; // the log's folder
};

void TestQueueLogNames::initTestCase()
{
    TestSupport::setAppNames();
    installScriptedEngines();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tolvan-test-bus");
    Logger::instance();
    qInstallMessageHandler(Logger::messageHandler);
}

void TestQueueLogNames::failuresNameFilesByTag_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("words");
    for (const AwkwardFileNames::Name &name : AwkwardFileNames::names())
        QTest::newRow(name.row) << name.name << name.words;
    // The shapes together: a line break in a name without an ending.
    QTest::newRow("a line break, no ending") << QStringLiteral("Boardroom\nHeron minutes")
                                             << QStringList{QStringLiteral("Boardroom"), QStringLiteral("Heron")};
}

void TestQueueLogNames::failuresNameFilesByTag()
{
    QFETCH(QString, name);
    QFETCH(QStringList, words);
    Rig rig;
    const qsizetype mark = TestSupport::logText().size();

    // A recording of that name that cannot be read.
    const QString recording = rig.store.touch(name, QByteArray(4096, 'z'));
    const int broken = rig.lib().addRecording(QStringLiteral("broken"), recording, 1, true);
    QSignalSpy failed(rig.queue.get(), &ProcessingQueueManager::recordingProcessingFailed);
    rig.lib().markForProcessing(broken);
    QVERIFY(rig.settle());
    QCOMPARE(failed.size(), 1);

    // A speech model of that name that turns out damaged: the job fails and waits.
    const QString model = rig.store.home.makeDir(QStringLiteral("Quokka models")) + QLatin1Char('/') + name;
    QVERIFY(TestSupport::writeFile(model, "w"));
    rig.transcriber->setModelPath(model);
    WhisperPlan damaged;
    damaged.modelDamaged = true;
    rig.whisper.setPlan(QStringLiteral("meeting"), damaged);
    const int meeting = rig.add(QStringLiteral("meeting.flac"));
    rig.lib().markForProcessing(meeting);
    QVERIFY(rig.settle());
    QCOMPARE(rig.status(meeting), QStringLiteral("pending"));

    const QString log = QString::fromUtf8(TestSupport::logText().mid(mark));
    const auto lineOf = [&log](const QString &start) {
        const qsizetype at = log.indexOf(start);
        return at < 0 ? QString() : log.mid(at, log.indexOf(QLatin1Char('\n'), at) - at);
    };
    for (const QString &start : {QStringLiteral("Failed processing for recording ID: %1 Error: ").arg(broken),
                                 QStringLiteral("[Queue] recording %1 waits for a model file").arg(meeting)}) {
        const QString line = lineOf(start);
        const QString file = start.startsWith(QLatin1String("Failed")) ? recording : model;
        QVERIFY2(line.contains(Logger::pathTag(file)), qPrintable(line));
    }
    for (const QString &start : {QStringLiteral("Transcription failed: "), QStringLiteral("Task failed: ")})
        QVERIFY2(lineOf(start).contains(Logger::pathTag(model)), qPrintable(lineOf(start)));
    for (const QString &word : words + QStringList{QStringLiteral("Quokka")})
        QVERIFY2(!log.contains(word, Qt::CaseInsensitive), qPrintable(log));
}

QTEST_MAIN(TestQueueLogNames)
#include "tst_queue_lognames.moc"
