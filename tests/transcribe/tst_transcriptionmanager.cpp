// The transcription manager and its worker thread, driven with a scripted
// engine: hand-over order, cancelling in every state, configuration changes,
// the vocabulary hint, the language list, the voice-activity model lookup and
// a destruction that must not hang.
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Processing/TranscriptionManager.h"
#include "Processing/TranscriptionWorker.h"
#include "Processing/WhisperEngine.h"

#include "TestSupport.h"

namespace {

// What every scripted run does, shared by the test and the engine on the worker thread.
struct Script
{
    QSemaphore gate;                     // a run waits here when `hold` is set
    std::atomic<bool> hold{false};
    std::atomic<bool> ignoreCancel{false};
    std::atomic<int> blockMs{0};         // a run that ignores everything for this long
    QMutex mutex;
    QList<WhisperConfig> configs;        // the configuration of each run, in order
    QStringList heldInputs;              // runs of these inputs wait like `hold`
    // A run that makes and frees buffers on the worker thread as an engine does, keeping
    // the last one so no heap top can be trimmed, and the anonymous memory after the frees.
    std::atomic<bool> churn{false};
    std::atomic<double> residentAfterFree{0};
    void *pinned = nullptr;

    bool held(const QString &input)
    {
        QMutexLocker lock(&mutex);
        return hold || heldInputs.contains(input);
    }
    void release(const QString &input)
    {
        QMutexLocker lock(&mutex);
        heldInputs.removeAll(input);
    }
};

Script *g_script = nullptr;

// This process's anonymous resident memory in MiB.
double anonymousMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

class ScriptedEngine : public WhisperEngine
{
public:
    explicit ScriptedEngine(const WhisperConfig &c) : WhisperEngine(c) {}

    void transcribe(const TranscriptionTask &task) override
    {
        m_busy = true;
        {
            QMutexLocker lock(&g_script->mutex);
            g_script->configs << config();
        }
        emit transcriptionStarted(task.id);
        emit progressUpdated(task.id, 50);
        if (g_script->blockMs > 0)
            QThread::msleep(g_script->blockMs);
        if (g_script->churn)
            churnBuffers();
        while (g_script->held(task.inputPath) && !(cancelRequested() && !g_script->ignoreCancel))
            g_script->gate.tryAcquire(1, 10);
        m_busy = false;
        if (task.inputPath.endsWith(QStringLiteral("fail.wav"))) {
            reportFailure(task.id, QStringLiteral("scripted failure"));
            return;
        }
        if (cancelRequested()) {
            clearCancel();
            reportFailure(task.id, QStringLiteral("Transcription cancelled by user"));
            return;
        }
        TranscriptionResult r;
        r.text = QStringLiteral("done");
        emit transcriptionCompleted(task.id, r);
    }
    bool isRunning() const override { return m_busy; }

private:
    static void churnBuffers()
    {
        // 48 MiB in blocks below the C library's smallest threshold for a mapping of their own.
        constexpr size_t kBlock = 32 * 1024;
        std::vector<char *> blocks(48 * 1024 * 1024 / kBlock);
        for (char *&block : blocks) {
            block = static_cast<char *>(std::malloc(kBlock));
            std::memset(block, 1, kBlock);
        }
        g_script->pinned = blocks.back();
        blocks.pop_back();
        for (char *block : blocks)
            std::free(block);
        g_script->residentAfterFree = anonymousMiB();
    }

    std::atomic<bool> m_busy{false};
};

} // namespace

class TestTranscriptionManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void defaultsOfANewManager();
    void handOverOrder();
    void failuresAndCancelsAreKeptAndLogged();
    void cancelQueuedRunningAndUnknown();
    void cancelBeforeHandOverArrives();
    void configReachesTheNextTask();
    void vocabularyHint_data();
    void vocabularyHint();
    void spokenLanguages();
    void vadModelLookupOrder();
    void destructionDuringBlockedRunReturns();
    void memoryFreedByARunGoesBack();

private:
    TestSupport::TempHome m_home;
    Script *m_script = nullptr;
};

void TestTranscriptionManager::initTestCase()
{
    TestSupport::setAppNames();
    TranscriptionWorker::setEngineFactory([](const WhisperConfig &c) { return new ScriptedEngine(c); });
}

void TestTranscriptionManager::init()
{
    m_script = new Script;
    g_script = m_script;
}

void TestTranscriptionManager::cleanup()
{
    // A test may leave a run behind on purpose; its script outlives the test.
    if (m_script->blockMs == 0) {
        delete m_script;
        g_script = nullptr;
    }
}

void TestTranscriptionManager::defaultsOfANewManager()
{
    TranscriptionManager m;
    QCOMPARE(m.queueSize(), 0);
    QCOMPARE(m.isProcessing(), false);
    const WhisperConfig c = m.config();
    QCOMPARE(c.language, QStringLiteral("auto"));
    QCOMPARE(c.maxThreads, 0);
    QCOMPARE(c.translate, false);
    QCOMPARE(c.modelPath, QString());
    QCOMPARE(c.vadModelPath, TranscriptionManager::findVadModel(QCoreApplication::applicationDirPath()));
    QCOMPARE(m.getTaskStatus(QStringLiteral("nope")), QStringLiteral("Unknown"));
    QCOMPARE(m.getTaskProgress(QStringLiteral("nope")), 0);

    // Every setter pushes and signals, also with the value it already has.
    QSignalSpy changed(&m, &TranscriptionManager::configChanged);
    m.setLanguage(QStringLiteral("auto"));
    m.setMaxThreads(0);
    QCOMPARE(changed.size(), 2);
}

void TestTranscriptionManager::handOverOrder()
{
    TranscriptionManager m;
    QStringList events;
    connect(&m, &TranscriptionManager::taskStarted, this, [&](const QString &id) { events << "started " + id; });
    connect(&m, &TranscriptionManager::taskCompleted, this, [&](const QString &id, const TranscriptionResult &) { events << "completed " + id; });
    connect(&m, &TranscriptionManager::allTasksCompleted, this, [&] { events << QStringLiteral("all"); });
    // The busy state comes before the task's start and before the empty queue's report.
    connect(&m, &TranscriptionManager::processingStateChanged, this,
            [&](bool on) { events << (on ? QStringLiteral("busy") : QStringLiteral("idle")); });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Task started: \"")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Task started: \"")));
    QTest::ignoreMessage(QtDebugMsg, "All tasks completed");
    QTest::ignoreMessage(QtDebugMsg, "All tasks completed");
    m_script->hold = true;
    const QString a = m.transcribe(QStringLiteral("/a.wav"), QString());
    QCOMPARE(m.getTaskStatus(a), QStringLiteral("Pending"));
    QTRY_COMPARE(events.size(), 2);
    // The second hand-over waits behind the first run; when that ends, both
    // the run's end and the hand-over schedule a look at the queue: two runs
    // in order, then one more "all done" from the surplus look.
    const QString b = m.transcribe(QStringLiteral("/a.wav"), QString());
    QVERIFY(a != b);
    m_script->hold = false;
    QTRY_COMPARE(events.count(QStringLiteral("all")), 2);
    QCOMPARE(events, (QStringList{"busy", "started " + a, "completed " + a, "busy", "started " + b,
                                  "completed " + b, "idle", "all", "idle", "all"}));
    QCOMPARE(m.getTaskStatus(a), QStringLiteral("Completed"));
    QCOMPARE(m.getTaskProgress(b), 100);
    QCOMPARE(m.isProcessing(), false);
    QCOMPARE(m.queueSize(), 0);
}

// A failure keeps its text in the table; failures and cancels are written as debug lines.
void TestTranscriptionManager::failuresAndCancelsAreKeptAndLogged()
{
    TranscriptionManager m;
    QSignalSpy failed(&m, &TranscriptionManager::taskFailed);
    QSignalSpy cancelled(&m, &TranscriptionManager::taskCancelled);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Task failed: \".+\" Error: \"scripted failure\"$")));
    const QString bad = m.transcribe(QStringLiteral("/fail.wav"), QString());
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(m.getTaskStatus(bad), QStringLiteral("Failed"));
    QCOMPARE(m.taskError(bad), QStringLiteral("scripted failure"));

    m_script->hold = true;
    const QString held = m.transcribe(QStringLiteral("/a.wav"), QString());
    QTRY_COMPARE(m.getTaskStatus(held), QStringLiteral("Processing"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Task cancelled: \"%1\"$").arg(held)));
    m.cancelTask(held);
    QTRY_COMPARE(cancelled.size(), 1);
    QCOMPARE(m.taskError(held), QString());
}

void TestTranscriptionManager::cancelQueuedRunningAndUnknown()
{
    m_script->heldInputs = {QStringLiteral("/x.wav"), QStringLiteral("/a.wav")};
    TranscriptionManager m;
    QSignalSpy cancelled(&m, &TranscriptionManager::taskCancelled);
    QSignalSpy failed(&m, &TranscriptionManager::taskFailed);
    QSignalSpy started(&m, &TranscriptionManager::taskStarted);
    // Two hand-overs wait behind a first run; once it ends both reach the
    // queue, the first is taken and the second waits there.
    m.transcribe(QStringLiteral("/x.wav"), QString());
    QTRY_COMPARE(started.size(), 1);
    const QString running = m.transcribe(QStringLiteral("/a.wav"), QString());
    const QString waiting = m.transcribe(QStringLiteral("/b.wav"), QString());
    m_script->release(QStringLiteral("/x.wav"));
    QTRY_COMPARE(started.size(), 2);
    QCOMPARE(started.last().first().toString(), running);
    QTRY_COMPARE(m.queueSize(), 1);

    m.cancelTask(waiting);
    QCOMPARE(cancelled.size(), 1); // at once: a waiting task is removed directly
    QCOMPARE(cancelled.first().first().toString(), waiting);
    QCOMPARE(m.getTaskStatus(waiting), QStringLiteral("Cancelled"));
    QCOMPARE(m.getTaskProgress(waiting), 0);

    m.cancelTask(QStringLiteral("no-such-task"));
    QCOMPARE(cancelled.size(), 1);

    m.cancelTask(running);
    QTRY_COMPARE(cancelled.size(), 2);
    QCOMPARE(cancelled.last().first().toString(), running);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(m.getTaskStatus(running), QStringLiteral("Cancelled"));
    QCOMPARE(started.size(), 2);

    // cancelAll with nothing queued still reports an empty queue.
    QSignalSpy sizes(&m, &TranscriptionManager::queueSizeChanged);
    m.cancelAll();
    QCOMPARE(sizes.size(), 1);
    QCOMPARE(sizes.first().first().toInt(), 0);
}

void TestTranscriptionManager::cancelBeforeHandOverArrives()
{
    m_script->hold = true;
    TranscriptionManager m;
    QSignalSpy started(&m, &TranscriptionManager::taskStarted);
    QSignalSpy cancelled(&m, &TranscriptionManager::taskCancelled);
    const QString first = m.transcribe(QStringLiteral("/a.wav"), QString());
    QTRY_COMPARE(started.size(), 1);
    // The worker thread is inside the first run, so this hand-over waits behind it.
    const QString second = m.transcribe(QStringLiteral("/b.wav"), QString());
    m.cancelTask(second);
    QCOMPARE(cancelled.size(), 0);
    m_script->hold = false;
    QTRY_COMPARE(cancelled.size(), 1);
    QCOMPARE(cancelled.first().first().toString(), second);
    QTRY_COMPARE(m.getTaskStatus(first), QStringLiteral("Completed"));
    QTest::qWait(50);
    QCOMPARE(started.size(), 1);
    QCOMPARE(m.getTaskStatus(second), QStringLiteral("Cancelled"));
}

void TestTranscriptionManager::configReachesTheNextTask()
{
    m_script->hold = true;
    TranscriptionManager m;
    m.setModelPath(QStringLiteral("/models/a.bin"));
    QSignalSpy started(&m, &TranscriptionManager::taskStarted);
    QSignalSpy completed(&m, &TranscriptionManager::taskCompleted);
    m.transcribe(QStringLiteral("/a.wav"), QString(), 0, QStringLiteral("/models/override.bin"));
    QTRY_COMPARE(started.size(), 1);
    m.setLanguage(QStringLiteral("de"));
    m.transcribe(QStringLiteral("/b.wav"), QString());
    m_script->hold = false;
    QTRY_COMPARE(completed.size(), 2);
    QMutexLocker lock(&m_script->mutex);
    QCOMPARE(m_script->configs.size(), 2);
    QCOMPARE(m_script->configs.at(0).modelPath, QStringLiteral("/models/override.bin"));
    QCOMPARE(m_script->configs.at(0).language, QStringLiteral("auto"));
    // The override was for one task; the change made during the run reaches the next.
    QCOMPARE(m_script->configs.at(1).modelPath, QStringLiteral("/models/a.bin"));
    QCOMPARE(m_script->configs.at(1).language, QStringLiteral("de"));
}

void TestTranscriptionManager::vocabularyHint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint");
    const QString term40 = QString(40, QLatin1Char('a'));
    QStringList eleven; // 10 x 40 + 9 x ", " = 418; the 11th would make 460
    for (int i = 0; i < 11; ++i)
        eleven << QString(40, QChar(char16_t(u'a' + i)));
    const QString exactly450 = QString(446, QLatin1Char('x')) + QStringLiteral(",\nyz");
    QTest::newRow("terms, case and spaces") << QStringLiteral("Acme, acme;Beta\n\n  gamma   ray  ") << QStringLiteral("Acme, Beta, gamma ray.");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("only separators") << QStringLiteral(" ,;\n\r, ") << QString();
    QTest::newRow("exactly 450") << exactly450 << QString(446, QLatin1Char('x')) + QStringLiteral(", yz.");
    QTest::newRow("first term too long") << QString(451, QLatin1Char('q')) + QStringLiteral(", b") << QString();
    QTest::newRow("overflow drops later short terms") << eleven.join(QLatin1Char(',')) + QStringLiteral(",z")
                                                       << eleven.mid(0, 10).join(QStringLiteral(", ")) + QLatin1Char('.');
}

void TestTranscriptionManager::vocabularyHint()
{
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    TranscriptionManager m;
    m.setVocabulary(typed);
    QCOMPARE(m.config().vocabulary, hint);
}

void TestTranscriptionManager::spokenLanguages()
{
    TranscriptionManager m;
    const QVariantList list = m.spokenLanguages();
    QCOMPARE(list.size(), 23);
    QCOMPARE(list.first().toMap().value(QStringLiteral("code")).toString(), QStringLiteral("auto"));
    QCOMPARE(list.first().toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Detect automatically"));
    QCOMPARE(list.last().toMap().value(QStringLiteral("code")).toString(), QStringLiteral("zh"));
    bool norwegian = false;
    for (const QVariant &v : list) {
        const QVariantMap e = v.toMap();
        const QString name = e.value(QStringLiteral("name")).toString();
        QVERIFY(!name.isEmpty());
        QCOMPARE(name.at(0), name.at(0).toUpper());
        if (e.value(QStringLiteral("code")) == QStringLiteral("no")) {
            norwegian = true;
            QString bokmaal = QLocale(QStringLiteral("nb")).nativeLanguageName();
            bokmaal[0] = bokmaal.at(0).toUpper();
            QCOMPARE(name, bokmaal);
        }
    }
    QVERIFY(norwegian);
}

void TestTranscriptionManager::vadModelLookupOrder()
{
    const QString root = m_home.makeDir(QStringLiteral("install"));
    const QString bin = m_home.makeDir(QStringLiteral("install/bin"));
    const QString file = QStringLiteral("ggml-silero-v6.2.0.bin");
    QCOMPARE(TranscriptionManager::findVadModel(bin), QString());
    QVERIFY(TestSupport::writeFile(bin + QLatin1Char('/') + file, "x"));
    QCOMPARE(TranscriptionManager::findVadModel(bin), QFileInfo(bin + QLatin1Char('/') + file).canonicalFilePath());
    QVERIFY(TestSupport::writeFile(bin + QStringLiteral("/resources/") + file, "x"));
    QCOMPARE(TranscriptionManager::findVadModel(bin), QFileInfo(bin + QStringLiteral("/resources/") + file).canonicalFilePath());
    QVERIFY(TestSupport::writeFile(root + QStringLiteral("/share/tolvan/") + file, "x"));
    QCOMPARE(TranscriptionManager::findVadModel(bin), QFileInfo(root + QStringLiteral("/share/tolvan/") + file).canonicalFilePath());
    // A folder of that name is no model.
    QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("other/bin/") + file)));
    QCOMPARE(TranscriptionManager::findVadModel(m_home.filePath(QStringLiteral("other/bin"))), QString());
}

void TestTranscriptionManager::destructionDuringBlockedRunReturns()
{
    // A run that ignores the cancel for longer than destruction waits, as a
    // hanging driver would.
    m_script->blockMs = TranscriptionManager::kStopWaitMs + 3000;
    auto *m = new TranscriptionManager;
    QSignalSpy started(m, &TranscriptionManager::taskStarted);
    m->transcribe(QStringLiteral("/a.wav"), QString());
    QTRY_COMPARE(started.size(), 1);
    QTest::ignoreMessage(QtWarningMsg, "[TranscriptionManager] worker thread did not stop in time");
    QElapsedTimer timer;
    timer.start();
    delete m;
    const qint64 took = timer.elapsed();
    QVERIFY2(took >= TranscriptionManager::kStopWaitMs - 100 && took < TranscriptionManager::kStopWaitMs + 2000,
             qPrintable(QString::number(took)));
    // Let the abandoned run end before the process does.
    QTest::qWait(4000);
}


// What a run freed on the worker thread goes back to the system once the queue is empty,
// also where the C library would keep it (free blocks below a live one).
void TestTranscriptionManager::memoryFreedByARunGoesBack()
{
    TranscriptionManager m;
    QSignalSpy done(&m, &TranscriptionManager::allTasksCompleted);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Task started: \"")));
    QTest::ignoreMessage(QtDebugMsg, "All tasks completed");
    m_script->churn = true;
    m.transcribe(QStringLiteral("/a.wav"), QString());
    QVERIFY(done.wait(60000));
    const double afterFree = m_script->residentAfterFree;
    QVERIFY2(afterFree > 48, qPrintable(QString::number(afterFree)));
    QTRY_VERIFY2_WITH_TIMEOUT(anonymousMiB() < afterFree - 32,
                              qPrintable(QStringLiteral("%1 MiB, %2 after the frees").arg(anonymousMiB()).arg(afterFree)),
                              60000);
    std::free(m_script->pinned);
}

QTEST_GUILESS_MAIN(TestTranscriptionManager)
#include "tst_transcriptionmanager.moc"
