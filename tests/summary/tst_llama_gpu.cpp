// The language model on a GPU: Mesa's software Vulkan device stands in for one
// (GGML_VK_VISIBLE_DEVICES=0). GPU failures are injected through the context's
// fault hook, as a broken driver would fail a load or a decode.

#include "Setup/ComputeDevices.h"
#include "Processing/LlamaContext.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "Utils/CrashReporter.h"

#include <QTest>

#include <memory>

namespace {

LlamaParams gpuParams(const QString &model)
{
    LlamaParams p;
    p.modelPath = model;
    p.threads = 2;
    p.temperature = 0;
    p.maxTokens = 8;
    return p; // gpuLayers -1, backend automatic
}

const std::vector<LlamaMessage> kHello{{QStringLiteral("user"), QStringLiteral("Hello")}};

bool onGpu(const char *step, const QString &backend, const char *failing)
{
    return qstrcmp(step, failing) == 0 && !backend.isEmpty();
}

} // namespace

class TestLlamaGpu : public QObject
{
    Q_OBJECT

private:
    TestSupport::LlamaGpuFixture m_gpu;

    QByteArray logSince(qsizetype from) { return TestSupport::logText().mid(from); }

private slots:
    void initTestCase()
    {
        if (!m_gpu.start())
            QSKIP("no Vulkan device on this machine");
        QVERIFY(!m_gpu.model.isEmpty());
    }

    void cleanupTestCase() { LlamaContext::freeBackend(); }

    // One real request on the GPU; the model is not freed under it, and is
    // given back when the memory is wanted.
    void realRequest()
    {
        LlamaContext llama;
        const qsizetype mark = TestSupport::logText().size();
        QString answer, error, stage;
        bool releasedWhileBusy = true;
        QVERIFY2(llama.generate(kHello, gpuParams(m_gpu.model),
                                [&](const QString &) {
                                    stage = CrashReporter::currentStage();
                                    llama.startOnCpu();
                                    llama.release();
                                    releasedWhileBusy = llama.releaseFromGpu();
                                    return llama.isLoaded();
                                },
                                answer, error),
                 qPrintable(error));
        QCOMPARE(llama.generatedTokens, 8);
        QCOMPARE(llama.loadedBackend(), QStringLiteral("vulkan"));
        QCOMPARE(llama.fallbackLevel, 0);
        QVERIFY(!llama.gpuFailed);
        QCOMPARE(stage, QStringLiteral("llama-run-vulkan"));
        QVERIFY(!releasedWhileBusy);
        QVERIFY(logSince(mark).contains("(ngl=999, mlock=yes, devices=Vulkan0)"));

        QVERIFY(llama.releaseFromGpu());
        QVERIFY(!llama.isLoaded());
        QVERIFY(logSince(mark).contains("llama: model released, the GPU memory is wanted for a transcription"));
        QVERIFY(!llama.releaseFromGpu());
    }

    // A GPU load that fails moves to the next device set, here the CPU; the
    // level holds until the fallback ends; a CPU failure as well names both.
    void loadFailure()
    {
        LlamaContext llama;
        llama.faultHook = [](const char *step, const QString &backend) { return onGpu(step, backend, "load"); };
        const qsizetype mark = TestSupport::logText().size();
        QString answer, error;
        QVERIFY2(llama.generate(kHello, gpuParams(m_gpu.model), {}, answer, error), qPrintable(error));
        QVERIFY(llama.gpuFailed);
        QCOMPARE(llama.fallbackLevel, 1);
        QCOMPARE(llama.loadedBackend(), QString());
        QCOMPARE(llama.generatedTokens, 8);
        QVERIFY(logSince(mark).contains("llama: the GPU failed (Failed to load llama model: "));
        QVERIFY(logSince(mark).contains("; continuing on the CPU"));

        QVERIFY(llama.generate(kHello, gpuParams(m_gpu.model), {}, answer, error));
        QVERIFY(!llama.gpuFailed);
        QCOMPARE(llama.fallbackLevel, 1);

        llama.faultHook = [](const char *step, const QString &) { return qstrcmp(step, "load") == 0; };
        llama.endGpuFallback();
        QVERIFY(!llama.generate(kHello, gpuParams(m_gpu.model), {}, answer, error));
        QCOMPARE(llama.failureKind, 1);
        QCOMPARE(error, QStringLiteral("Failed to load llama model: %1 (on the GPU: Failed to load llama model: %1)")
                            .arg(m_gpu.model));
        QCOMPARE(llama.fallbackLevel, 0);

        llama.faultHook = {};
        llama.startOnCpu();
        QVERIFY(llama.generate(kHello, gpuParams(m_gpu.model), {}, answer, error));
        QCOMPARE(llama.loadedBackend(), QString());
        llama.release();
        QVERIFY(llama.generate(kHello, gpuParams(m_gpu.model), {}, answer, error));
        QCOMPARE(llama.loadedBackend(), QStringLiteral("vulkan"));
    }

    // A decode that fails on the GPU after pieces were streamed: retried on the
    // CPU from the start, or, with that retry off, a failure with the GPU's
    // error, and the next request on the next device set.
    void decodeFailureAfterOutput()
    {
        LlamaContext llama;
        int gpuDecodes = 0;
        llama.faultHook = [&](const char *step, const QString &backend) {
            return onGpu(step, backend, "decode") && ++gpuDecodes == 3;
        };
        QStringList pieces;
        const auto collect = [&](const QString &piece) {
            pieces << piece;
            return true;
        };
        QString answer, error;
        LlamaParams p = gpuParams(m_gpu.model);
        QVERIFY2(llama.generate(kHello, p, collect, answer, error), qPrintable(error));
        QVERIFY(llama.gpuFailed);
        QCOMPARE(llama.fallbackLevel, 1);
        QCOMPARE(llama.generatedTokens, 8);
        // The CPU attempt streams its whole answer again after the GPU's pieces.
        QVERIFY(pieces.join(QString()).endsWith(answer));
        QVERIFY(pieces.join(QString()).size() > answer.size());

        LlamaContext strict;
        gpuDecodes = 0;
        strict.faultHook = llama.faultHook;
        p.retryOnCpuAfterOutput = false;
        pieces.clear();
        QVERIFY(!strict.generate(kHello, p, collect, answer, error));
        QVERIFY(!pieces.isEmpty());
        QCOMPARE(error, QStringLiteral("llama_decode failed with code -1"));
        QCOMPARE(strict.failureKind, 5);
        QVERIFY(strict.gpuFailed);
        QCOMPARE(strict.fallbackLevel, 1);
        QVERIFY(strict.generate(kHello, p, {}, answer, error));
        QCOMPARE(strict.loadedBackend(), QString());
    }
};

QTEST_GUILESS_MAIN(TestLlamaGpu)
#include "tst_llama_gpu.moc"
