#include "Processing/ProcessingQueueManager.h"
#include "Processing/SummaryManager.h"
#include "Processing/TranscriptionManager.h"
#include "Setup/ComputeDevices.h"
#include "Setup/DamagedModels.h"
#include "Processing/LlamaContext.h"
#include "Processing/LlamaEngine.h"
#include "Processing/SummaryWorker.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "Setup/GpuMemory.h"
#include "tests/store/StoreFixture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

QString prose(int n)
{
    QString out;
    for (int i = 0; out.size() < n; ++i)
        out += QStringLiteral("Point %1 was agreed by everyone present. ").arg(i);
    return out.trimmed();
}

} // namespace

class TestSummaryManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::TempHome> m_home;
    QString m_model;

    // A manager on the tiny model, on the CPU, its start-up report received.
    std::unique_ptr<SummaryManager> makeManager(int maxTokens = 4)
    {
        auto m = std::make_unique<SummaryManager>();
        QSignalSpy ready(m.get(), &SummaryManager::processingStateChanged);
        m->setComputeDevice(QStringLiteral("cpu"));
        m->setModelPath(m_model);
        m->setMaxThreads(2);
        m->setContextSize(512);
        m->setTemperature(0);
        m->setMaxTokens(maxTokens);
        if (ready.isEmpty())
            ready.wait(10000);
        return m;
    }

    // Members, so that a worker thread that outlives a test never reads a dead flag.
    std::atomic<bool> m_hold{false};
    std::atomic<bool> m_gate{false};

    // Every model load and decode of the manager's engine waits while m_hold is set.
    void holdEngine(SummaryManager &m)
    {
        m_hold = true;
        LlamaEngine *engine = m.worker()->engine();
        QVERIFY(engine);
        std::atomic<bool> *hold = &m_hold;
        engine->context().faultHook = [hold](const char *, const QString &) {
            while (hold->load())
                QThread::msleep(5);
            return false;
        };
    }

    // Keeps the worker thread busy until m_gate is cleared, so calls queued meanwhile
    // arrive together.
    void closeGate(SummaryManager &m)
    {
        m_gate = true;
        std::atomic<bool> *gate = &m_gate;
        QMetaObject::invokeMethod(m.worker(), [gate] {
            while (gate->load())
                QThread::msleep(5);
        }, Qt::QueuedConnection);
    }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TestSupport::TempHome>();
        TestSupport::setAppNames();
        // The GPU case compiles Vulkan shaders: a cold cache per run is minutes on a busy machine.
        TestSupport::shareShaderCache();
        LlamaContext::installLogHandler();
        LlamaContext::initBackend();
        m_model = TestSupport::makeTinyGguf(m_home->makeDir(QStringLiteral("models")));
        QVERIFY(!m_model.isEmpty());
    }

    // A model whose chat template cannot be applied fails every summary the same way:
    // the recording's failure is the summary's, and the queue keeps why ("template") for
    // the review screen to say so.
    void unusableChatTemplate()
    {
        StoreFixture store;
        QVERIFY(store.ok());
        TestSupport::TinyGgufOptions unknown;
        unknown.chatTemplate = TestSupport::TinyGgufOptions::Template::Unknown;
        const QString model = TestSupport::makeTinyGguf(m_home->makeDir(QStringLiteral("models")), unknown);
        QVERIFY(!model.isEmpty());
        auto summarizer = makeManager();
        summarizer->setModelPath(model);
        TranscriptionManager transcriber;
        ProcessingQueueManager queue(store.store.get(), &transcriber, summarizer.get());
        QSignalSpy failed(&queue, &ProcessingQueueManager::recordingProcessingFailed);

        const int id = store.store->addRecording(QStringLiteral("Weekly"), store.touch(QStringLiteral("weekly.flac")), 3);
        QVERIFY(store.store->updateTranscription(id, QStringLiteral("We agreed to ship on Friday.")));
        QCOMPARE(queue.summaryFailure(id), QString());
        QVERIFY(queue.rerunSummary(id));
        QVERIFY(failed.wait(60000));
        QCOMPARE(failed.first().at(0).toInt(), id);
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Summary failed: Failed to apply chat template"));
        QCOMPARE(store.store->failureReason(id), QStringLiteral("summary_engine"));
        QCOMPARE(queue.summaryFailure(id), QStringLiteral("template"));
        // The file is kept and marked, so its model's row says why after a restart too.
        QVERIFY(DamagedModels::chatTemplateRefused(model));
        QVERIFY(QFileInfo(model).size() > 0);
        QVERIFY(store.store->deleteRecording(id));
        QCOMPARE(queue.summaryFailure(id), QString());
    }

    void startUpReport()
    {
        SummaryManager m;
        QSignalSpy all(&m, &SummaryManager::allTasksCompleted);
        QSignalSpy state(&m, &SummaryManager::processingStateChanged);
        QSignalSpy size(&m, &SummaryManager::queueSizeChanged);
        QVERIFY(state.wait(10000));
        QCOMPARE(all.size(), 1);
        QCOMPARE(state.first().first().toBool(), false);
        QCOMPARE(size.size(), 0);
        QCOMPARE(m.config().systemPrompt.size(), 1371);
        QCOMPARE(m.presets().size(), 5);
    }

    // The busy state follows the task's own signal: taskStarted, then processingStateChanged(true);
    // allTasksCompleted, then processingStateChanged(false). A task that fails before the engine
    // begins it never turns the state on, and its error text stays in the table.
    void signalOrder()
    {
        auto m = makeManager();
        QStringList events;
        QString failure;
        connect(m.get(), &SummaryManager::taskStarted, this, [&](const QString &id) { events << "started " + id; });
        connect(m.get(), &SummaryManager::taskCompleted, this,
                [&](const QString &id, const QString &) { events << "completed " + id; });
        connect(m.get(), &SummaryManager::taskFailed, this,
                [&](const QString &id, const QString &error) {
                    events << "failed " + id;
                    failure = error;
                });
        connect(m.get(), &SummaryManager::allTasksCompleted, this, [&] { events << QStringLiteral("all"); });
        connect(m.get(), &SummaryManager::processingStateChanged, this,
                [&](bool on) { events << (on ? QStringLiteral("busy") : QStringLiteral("idle")); });

        const QString empty = m->summarizeText(QString(), QString(), QString(), "", QString());
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 3, 30000);
        QCOMPARE(events, (QStringList{"failed " + empty, "all", "idle"}));
        QCOMPARE(m->getTaskStatus(empty), QString("Failed"));
        QVERIFY(!failure.isEmpty());
        QCOMPARE(m->taskError(empty), failure);

        events.clear();
        const QString ok = m->summarizeText(prose(300), QString(), QString(), "lecture", QString());
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 5, 60000);
        QCOMPARE(events, (QStringList{"started " + ok, "busy", "completed " + ok, "all", "idle"}));
        QCOMPARE(m->taskError(ok), QString());
        QCOMPARE(m->isProcessing(), false);
    }

    // Two tasks run in order; an override applies to its task only; a model change while a
    // task runs reaches the next task.
    void tasksInOrderWithOverrideAndConfigChange()
    {
        auto m = makeManager();
        QSignalSpy done(m.get(), &SummaryManager::taskCompleted);
        QSignalSpy failed(m.get(), &SummaryManager::taskFailed);
        const QString a = m->summarizeText(prose(300), "en", QString(), "lecture", QString());
        const QString b = m->summarizeText(prose(300), QString(), "/nonexistent/other.gguf", "", QString());
        const QString c = m->summarizeText(prose(200), QString(), QString(), "custom", "Be brief.");
        QCOMPARE(m->getTaskStatus(a), QString("Pending"));
        QTRY_COMPARE_WITH_TIMEOUT(done.size() + failed.size(), 3, 60000);
        QCOMPARE(done.at(0).at(0).toString(), a);
        QCOMPARE(failed.at(0).at(0).toString(), b); // the override's load error
        QVERIFY(!failed.at(0).at(1).toString().isEmpty());
        QCOMPARE(done.at(1).at(0).toString(), c);   // back on the configured model
        QCOMPARE(m->getTaskStatus(a), QString("Completed"));
        QCOMPARE(m->getTaskProgress(a), 100);
        QCOMPARE(m->getTaskStatus(b), QString("Failed"));

        holdEngine(*m);
        const QString d = m->summarizeText(prose(300), QString(), QString(), "lecture", QString());
        QTRY_VERIFY_WITH_TIMEOUT(m->getTaskStatus(d) == "Processing", 20000);
        m->setModelPath("/nonexistent/new.gguf");
        const QString e = m->summarizeText(prose(300), QString(), QString(), "lecture", QString());
        m_hold = false;
        QTRY_COMPARE_WITH_TIMEOUT(m->getTaskStatus(e), QString("Failed"), 60000);
        QCOMPARE(m->getTaskStatus(d), QString("Completed"));
    }

    void cancelRunningWaitingAndNotArrived()
    {
        auto m = makeManager(64);
        holdEngine(*m);
        QSignalSpy cancelled(m.get(), &SummaryManager::taskCancelled);
        QSignalSpy failed(m.get(), &SummaryManager::taskFailed);
        QSignalSpy done(m.get(), &SummaryManager::taskCompleted);
        const QString running = m->summarizeText(prose(300), QString(), QString(), "", QString());
        QTRY_VERIFY_WITH_TIMEOUT(m->getTaskStatus(running) == "Processing", 20000);
        // The worker is busy: this task has not reached its queue when it is cancelled.
        const QString early = m->summarizeText(prose(300), QString(), QString(), "", QString());
        m->cancelTask(early);
        m->cancelTask(running);
        m_hold = false;
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size(), 2, 30000);
        QCOMPARE(m->getTaskStatus(running), QString("Cancelled"));
        QCOMPARE(m->getTaskStatus(early), QString("Cancelled"));

        m_hold = true;
        closeGate(*m);
        const QString first = m->summarizeText(prose(300), QString(), QString(), "", QString());
        const QString waiting = m->summarizeText(prose(300), QString(), QString(), "", QString());
        m_gate = false;
        QTRY_VERIFY_WITH_TIMEOUT(m->getTaskStatus(first) == "Processing", 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m->worker()->queueSize(), 1, 20000);
        m->cancelTask(waiting); // removed at once
        QCOMPARE(cancelled.size(), 3);
        QCOMPARE(cancelled.last().first().toString(), waiting);
        m_hold = false;
        QTRY_COMPARE_WITH_TIMEOUT(m->getTaskStatus(first), QString("Completed"), 30000);
        QCOMPARE(failed.size(), 0);
    }

    void cancelAllDropsWaiting()
    {
        auto m = makeManager(64);
        holdEngine(*m);
        QSignalSpy failed(m.get(), &SummaryManager::taskFailed);
        QSignalSpy done(m.get(), &SummaryManager::taskCompleted);
        QSignalSpy sizes(m.get(), &SummaryManager::queueSizeChanged);
        closeGate(*m);
        const QString running = m->summarizeText(prose(300), QString(), QString(), "", QString());
        const QString dropped = m->summarizeText(prose(300), QString(), QString(), "", QString());
        m_gate = false;
        QTRY_VERIFY_WITH_TIMEOUT(m->getTaskStatus(running) == "Processing", 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m->worker()->queueSize(), 1, 20000);
        m->cancelAll();
        QCOMPARE(sizes.last().first().toInt(), 0);
        m_hold = false;
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 30000);
        QCOMPARE(failed.first().at(1).toString(), QString("Summary cancelled by user"));
        QTest::qWait(300);
        QCOMPARE(done.size(), 0);
        QCOMPARE(m->getTaskStatus(dropped), QString("Pending"));
    }

    void computeDevice()
    {
        SummaryManager m;
        m.setComputeDevice("cpu");
        QCOMPARE(m.config().gpuLayers, 0);
        QVERIFY(m.config().backend.isEmpty() && m.config().card.isEmpty());
        if (!ComputeDevices::gpuBackends().contains("vulkan"))
            QSKIP("no Vulkan device");
        m.setComputeDevice("vulkan");
        QCOMPARE(m.config().backend, QString("vulkan"));
        QCOMPARE(m.config().gpuLayers, -1);
    }

    void gpuMemoryRelease()
    {
        if (!ComputeDevices::gpuBackends().contains("vulkan"))
            QSKIP("no Vulkan device");
        // The first job on the software device compiles its shaders: with a cold shader
        // cache on a busy machine that takes minutes. The waits end with their condition;
        // the bound is the test's own limit.
        constexpr int kGpuJobMs = 480000;
        auto m = makeManager();
        m->setComputeDevice("vulkan");
        QSignalSpy done(m.get(), &SummaryManager::taskCompleted);
        m->summarizeText(prose(200), QString(), QString(), "lecture", QString());
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, kGpuJobMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m->isProcessing(), kGpuJobMs);
        QCOMPARE(GpuMemory::releaseIdle(kGpuJobMs), 1); // ends with the idle worker's answer

        holdEngine(*m);
        m->summarizeText(prose(200), QString(), QString(), "lecture", QString());
        QTRY_VERIFY_WITH_TIMEOUT(m->isProcessing(), kGpuJobMs);
        QCOMPARE(GpuMemory::releaseIdle(300), 0); // refused while a job runs
        m_hold = false;
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, kGpuJobMs);
    }

    // A stalled engine call cannot hold shutdown beyond the bounded wait.
    void destructorIsBounded()
    {
        auto m = makeManager();
        holdEngine(*m);
        const QString id = m->summarizeText(prose(300), QString(), QString(), "", QString());
        QTRY_VERIFY_WITH_TIMEOUT(m->getTaskStatus(id) == "Processing", 20000);
        QElapsedTimer timer;
        timer.start();
        m.reset();
        QVERIFY2(timer.elapsed() < 16000, qPrintable(QString::number(timer.elapsed())));
        m_hold = false;
        QTest::qWait(1000); // let the abandoned thread finish before the model's backend goes
    }

    void cleanupTestCase() { LlamaContext::freeBackend(); }
};

QTEST_GUILESS_MAIN(TestSummaryManager)
#include "tst_summary_manager.moc"
