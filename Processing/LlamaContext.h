#pragma once

#include "Processing/LlamaRecords.h"
#include "Processing/TokenBudget.h"
#include "Utils/SystemInfo.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct llama_model;
struct llama_context;
struct llama_sampler;
struct ggml_threadpool;

// One loaded language model with its context, sampler chain, CPU thread pool
// and saved system-prompt state. It loads lazily, keeps what a later request
// can reuse, and when a GPU fails moves to the next set of GPU devices and at
// last to the CPU.
//
// Each user owns one instance and calls it from its own thread; only
// requestCancel may be called from another thread. Failures come back as
// false with a text, and the outcome fields say what happened.
class LlamaContext
{
public:
    using Token = std::int32_t;

    LlamaContext();
    ~LlamaContext();
    LlamaContext(const LlamaContext &) = delete;
    LlamaContext &operator=(const LlamaContext &) = delete;

    // Process-wide, on the main thread: the llama log callback (ggml's abort
    // callback belongs to the crash reporter); the backend before the first
    // model and after the last one.
    static void installLogHandler();
    static void initBackend();
    static void freeBackend();
    static int effectiveThreads(int requested);

    // One chat completion: renders the messages, reads them and streams the
    // reply through the callback. True with the reply in answer (also when
    // cancelled or stopped by the callback); false with a text in error and
    // failureKind set. After a GPU failure it retries on the next device set,
    // then on the CPU.
    bool generate(const std::vector<LlamaMessage> &messages, const LlamaParams &params,
                  const LlamaTokenCallback &tokenCallback, QString &answer, QString &error);
    // Tokens of a text as message content, loading the model when needed; -1
    // with the error on failure.
    int countTokens(const QString &text, const LlamaParams &params, QString *error = nullptr);
    // The largest context a request may use, loading the model when needed
    // (with the GPU fallback); 0 with the error when the model does not load.
    int contextCeiling(const LlamaParams &params, QString *error = nullptr);
    // The same for the model as these parameters load it, without fallback.
    int contextCeilingFor(const LlamaParams &params, QString *error = nullptr);
    // Bytes the key/value cache may take for these parameters.
    quint64 kvBudgetFor(const LlamaParams &params) const;
    quint64 kvBudgetBytes(const LlamaParams &params) const;

    bool ensureModel(const LlamaParams &params, QString &error);
    bool ensureContext(const LlamaParams &params, int nCtx, QString &error);
    bool ensureThreadpool(int threads);
    bool ensureModelOrCpu(const LlamaParams &params, LlamaParams &used, QString &error);
    // The parameters adjusted to the current fallback level (the CPU once the
    // device sets are used up).
    LlamaParams applied(const LlamaParams &params) const;

    void fallBack(const LlamaParams &params, const QString &reason);
    // endGpuFallback, startOnCpu and release free the model; while a request
    // runs they do nothing.
    void endGpuFallback();
    // Every later request runs on the CPU until release, releaseFromGpu or
    // endGpuFallback.
    void startOnCpu();
    void release();
    // Frees a model held on a GPU while no request runs; false otherwise.
    bool releaseFromGpu();
    void freeModel();
    void forgetPrefix();
    // Stops the running request within one prompt chunk or one token.
    void requestCancel();

    bool buildPrompt(const std::vector<LlamaMessage> &messages, bool addAssistant, QString &prompt,
                     QString &error);
    void appendThinkingSuppression(QString &prompt) const;
    // Whole text, special tokens parsed (for template text).
    bool tokenize(const QString &text, bool addSpecial, std::vector<Token> &tokens, QString &error);
    bool rebuildSampler(const LlamaParams &params);
    bool decodeRange(const std::vector<Token> &tokens, size_t from, size_t to, QString &error);

    bool isLoaded() const { return m_model != nullptr; }
    int contextSize() const { return m_nCtx; }
    int batchSize() const { return m_nBatch; }
    bool isBusy() const { return m_busy.load(); }
    // The GPU backend of the loaded model; empty for the CPU.
    QString loadedBackend() const { return m_loadedActiveBackend; }
    TokenBudget::ModelGeometry geometry() const;

    // Outcome of the last request (every attempt clears all but fallbackLevel).
    int failureKind = 0; // 1 model, 2 prompt, 3 tokens, 4 too long, 5 run
    int promptTokens = 0;
    int contextTokens = 0;
    int ceilingTokens = 0;
    int generatedTokens = 0;
    int threadsUsed = 0; // the request's CPU threads, counted when it started
    bool cancelled = false;
    bool hitTokenLimit = false;
    bool prefixReused = false;
    bool gpuFailed = false;
    int fallbackLevel = 0;

    // Test seam: asked before each model load ("load") and each decode
    // ("prefill", "decode") with the active backend (empty for the CPU); true
    // makes that step fail as a broken driver would.
    std::function<bool(const char *step, const QString &backend)> faultHook;

private:
    // One prompt piece: template text (special tokens parsed) or message content (plain).
    struct PromptPart
    {
        QByteArray utf8;
        bool special = true;
    };

    bool renderPrompt(const std::vector<LlamaMessage> &messages, bool addAssistant, QString &prompt,
                      std::vector<PromptPart> &parts, QString &error);
    bool tokenizeParts(const std::vector<PromptPart> &parts, bool addSpecial, std::vector<Token> &tokens,
                       QString &error);
    bool tokenizeUtf8(const QByteArray &utf8, bool addSpecial, bool parseSpecial, std::vector<Token> &out,
                      QString &error);
    bool generateOnce(const std::vector<LlamaMessage> &messages, const LlamaParams &params,
                      const LlamaTokenCallback &tokenCallback, QString &answer, QString &error);
    // The steps of one request: model, prompt tokens, context and sampler;
    // the prompt read (the system prefix restored or saved); the reply sampled.
    bool prepareRun(const std::vector<LlamaMessage> &messages, const LlamaParams &params, std::vector<Token> &tokens,
                    QString &error);
    std::vector<Token> systemPrefix(const std::vector<LlamaMessage> &messages, const LlamaParams &params,
                                    const std::vector<Token> &tokens);
    bool readPrompt(const std::vector<Token> &tokens, const std::vector<Token> &prefix, size_t &restored,
                    QString &error);
    bool restorePrefix(const std::vector<Token> &prefix);
    void savePrefix(const std::vector<Token> &prefix);
    bool prefixTrimmable() const;
    void keepPendingPrefix();
    bool sampleReply(const LlamaParams &params, const LlamaTokenCallback &tokenCallback, QString &answer,
                     QString &error);
    bool generateGuarded(const std::vector<LlamaMessage> &messages, const LlamaParams &params,
                         const LlamaTokenCallback &tokenCallback, QString &answer, QString &error);
    bool injectedFault(const char *step) const;
    bool refusedWhileBusy(const char *what) const;
    void clearOutcome();

    llama_model *m_model = nullptr;
    llama_context *m_ctx = nullptr;
    llama_sampler *m_sampler = nullptr;
    ggml_threadpool *m_threadpool = nullptr;
    int m_threadpoolThreads = 0;
    // While a model is loaded each request's thread count is ready without a wait.
    std::unique_ptr<SystemInfo::ProcessorWatch> m_processorWatch;

    QString m_loadedPath;
    int m_loadedGpuLayers = 0;
    QString m_loadedBackend;
    QString m_loadedCard;
    QString m_loadedActiveBackend;
    bool m_loadedLockMemory = false;

    int m_nCtx = 0;
    int m_nBatch = 0;

    float m_samplerTemperature = -1;
    int m_samplerTopK = -1;
    float m_samplerTopP = -1;

    bool m_suppressThinking = true;
    bool m_engineFailed = false;

    std::vector<Token> m_savedPrefixTokens;
    std::vector<std::uint8_t> m_savedPrefixState;
    size_t m_savedStateTokens = 0; // the prefix and what was read after it when saved
    const llama_context *m_savedPrefixOwner = nullptr;
    // A prefix read with the rest of its prompt, saved once the first token is sampled.
    std::vector<Token> m_pendingPrefix;

    std::atomic<bool> m_cancelRequested{false};
    std::atomic<bool> m_busy{false};
};
