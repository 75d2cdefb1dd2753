// The chat worker on a GPU: Mesa's software Vulkan device stands in for one
// (GGML_VK_VISIBLE_DEVICES=0). A clean reply there clears the recorded GPU
// crash of that backend.

#include "Processing/ChatEngine.h"
#include "Setup/ComputeDevices.h"
#include "Processing/LlamaContext.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "Setup/EnginePolicy.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestChatGpu : public QObject
{
    Q_OBJECT

private:
    TestSupport::LlamaGpuFixture m_gpu;

private slots:
    void initTestCase()
    {
        if (!m_gpu.start())
            QSKIP("no Vulkan device on this machine");
        QVERIFY(!m_gpu.model.isEmpty());
    }

    void cleanupTestCase() { LlamaContext::freeBackend(); }

    void cleanReplyClearsGpuCrash()
    {
        EnginePolicy::reset();
        // A transcription died on this GPU last time: counted, but the chat is not sent to the CPU.
        EnginePolicy::noteUncleanExit(QStringLiteral("whisper-run-vulkan"), QStringLiteral("0.0.1"), true);
        QVERIFY(QSettings().contains(QStringLiteral("engines/gpuCrashBackend")));
        QVERIFY(!EnginePolicy::cpuForNextJob(QStringLiteral("llama")));

        ChatEngine engine(m_gpu.model);
        engine.computeDevice = QStringLiteral("vulkan");
        const LlamaParams sent = engine.buildParams();
        QCOMPARE(sent.backend, QStringLiteral("vulkan"));
        QCOMPARE(sent.gpuLayers, -1);
        QVERIFY(!sent.lockMemory);

        ChatWorker worker;
        QSignalSpy finished(&worker, &ChatWorker::finished);
        ChatRequest r;
        r.systemPrompt = ChatPrompt::singleRecordingPrompt();
        r.transcript = QStringLiteral("We agreed on the budget.");
        r.question = QStringLiteral("What was agreed?");
        r.params = sent;
        r.params.threads = 2;
        r.params.maxTokens = 4;
        r.number = 1;
        worker.generate(r);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(worker.context().loadedBackend(), QStringLiteral("vulkan"));
        QCOMPARE(worker.context().fallbackLevel, 0);
        QVERIFY(!QSettings().contains(QStringLiteral("engines/gpuCrashBackend")));
        EnginePolicy::reset();
    }
};

QTEST_GUILESS_MAIN(TestChatGpu)
#include "tst_chat_gpu.moc"
