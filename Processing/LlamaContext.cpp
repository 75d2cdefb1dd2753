/*
 * Owns one llama.cpp model with its context, sampler and thread pool, and turns messages into
 * prompts and tokens for it. A request first goes through ensureModelOrCpu, which loads the model
 * and, when the engine fails on a GPU, raises fallbackLevel and tries the next device set until
 * the CPU is reached. ensureContext needs that model and builds a context for it. Most of the
 * state hangs on the model, so freeModel tears it down in one go, and the public ways to drop a
 * model refuse while a request runs. Progress is passed to CrashReporter as stages, and failures
 * blamed on the file go to DamagedModels.
 */
#include "Processing/LlamaContext.h"
#include "Processing/LlamaContextSupport.h"

#include "Processing/EngineLibraries.h"
#include "Setup/ComputeDevices.h"
#include "Setup/DamagedModels.h"
#include "Setup/EnginePolicy.h"
#include "Setup/GpuProbe.h"
#include "Utils/CrashReporter.h"
#include "Utils/Logger.h"
#include "Utils/SystemInfo.h"

#include <QFileInfo>
#include <QStringList>

#include <ggml-backend.h>
#include <ggml-cpu.h>
#include <ggml.h>
#include <llama.h>

#include <climits>
#include <exception>

using LlamaSupport::activeBackend;
using LlamaSupport::stageName;
using LlamaSupport::threadsFor;

namespace {

const QString kSource = QStringLiteral(__FILE__);
constexpr qint64 kMinModelBytes = 1048576;
// startOnCpu sets this level directly, where fallBack counts up one at a time.
constexpr int kCpuOnlyLevel = 0x100000;

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, kSource);
}

// --- Devices --------------------------------------------------------------

// The device set of a fallback level; empty means the CPU.
std::vector<ggml_backend_dev_t> attemptDevices(const LlamaParams &params, int level)
{
    const QString backend = activeBackend(params);
    // An empty backend means a CPU run, whatever the level. The returned list has no null at its
    // end; ensureModel adds the one llama needs.
    if (backend.isEmpty())
        return {};
    return ComputeDevices::llamaDevices(backend, params.card, level);
}

QString deviceNames(const std::vector<ggml_backend_dev_t> &devices)
{
    QStringList names;
    for (ggml_backend_dev_t dev : devices)
        names << QString::fromUtf8(ggml_backend_dev_name(dev));
    return names.join(QLatin1Char(','));
}

// --- CPU thread pool --------------------------------------------------------
// The CPU backend is a loaded module: its thread-pool functions are looked up
// in its registry rather than linked.

using ThreadpoolNew = ggml_threadpool_t (*)(ggml_threadpool_params *);
using ThreadpoolFree = void (*)(ggml_threadpool_t);

struct ThreadpoolApi
{
    ThreadpoolNew create = nullptr;
    ThreadpoolFree destroy = nullptr;
};

// Looked up once per process and then cached, an empty result included, so the CPU module must be
// loaded (initBackend) before the first call.
const ThreadpoolApi &threadpoolApi()
{
    static const ThreadpoolApi api = [] {
        ThreadpoolApi a;
        ggml_backend_dev_t cpu = ggml_backend_dev_by_type(GGML_BACKEND_DEVICE_TYPE_CPU);
        ggml_backend_reg_t reg = cpu ? ggml_backend_dev_backend_reg(cpu) : nullptr;
        if (reg) {
            a.create = reinterpret_cast<ThreadpoolNew>(ggml_backend_reg_get_proc_address(reg, "ggml_threadpool_new"));
            a.destroy = reinterpret_cast<ThreadpoolFree>(ggml_backend_reg_get_proc_address(reg, "ggml_threadpool_free"));
        }
        // Both functions or neither: a pool that could be created but not destroyed would leak.
        if (!a.create || !a.destroy)
            a = ThreadpoolApi{};
        return a;
    }();
    return api;
}

// Runs inside llama for each line it logs. Levels other than warning and error, llama's info lines
// among them, go to our debug level.
void llamaLog(ggml_log_level level, const char *text, void *)
{
    if (!text)
        return;
    const QString line = QString::fromUtf8(text).trimmed();
    if (line.isEmpty())
        return;
    Logger::LogLevel ours = Logger::DEBUG;
    if (level == GGML_LOG_LEVEL_WARN)
        ours = Logger::WARNING;
    else if (level == GGML_LOG_LEVEL_ERROR)
        ours = Logger::CRITICAL;
    // DamagedModels gets the line as llama wrote it, before the file names are replaced by tags
    // for the log.
    DamagedModels::noteLibraryLogLine(line);
    // Its lines name the model file as llama was given it.
    logLine(ours, QStringLiteral("[llama] ") + Logger::withHandedFileTags(line));
}

} // namespace

namespace LlamaSupport {

// The GPU backend a request runs on; empty for the CPU.
QString activeBackend(const LlamaParams &params)
{
    // Only 0 means the CPU; a negative layer count is a GPU request for all layers (see
    // ensureModel).
    if (params.gpuLayers == 0)
        return {};
    const QString backend = params.backend.isEmpty() ? ComputeDevices::effectiveBackend(QStringLiteral("auto"))
                                                     : params.backend;
    // The policy is asked on each call, so the answer for the same params can change once a
    // backend is disabled, as after a failed trial in ensureModel.
    if (backend.isEmpty() || EnginePolicy::backendDisabled(backend))
        return {};
    return backend;
}

// Gives names such as "llama-load-cpu". The array is returned by value, so its constData() may
// only be used within the calling expression.
QByteArray stageName(const char *phase, const LlamaParams &params)
{
    const QString backend = activeBackend(params);
    return QStringLiteral("llama-%1-%2")
        .arg(QLatin1String(phase), backend.isEmpty() ? QStringLiteral("cpu") : backend)
        .toLatin1();
}

// The unsigned count is capped before the cast: 4294967295 would otherwise turn into -1.
int threadsFor(const LlamaParams &params)
{
    return SystemInfo::inferenceThreads(int(qMin<quint32>(params.threads, INT_MAX)));
}

} // namespace LlamaSupport

// --- Process-wide -----------------------------------------------------------

void LlamaContext::installLogHandler()
{
    // The handler is global to the process, not tied to one LlamaContext, which is why llamaLog
    // uses no user data.
    llama_log_set(&llamaLog, nullptr);
}

void LlamaContext::initBackend()
{
    // One ggml serves whisper and llama; its CPU module is loaded once per process,
    // its GPU modules with the first model.
    ComputeDevices::loadBackends();
    llama_backend_init();
}

void LlamaContext::freeBackend()
{
    llama_backend_free();
}

// Goes through the same SystemInfo call as threadsFor, so a caller learns the count a request for
// that number would get.
int LlamaContext::effectiveThreads(int requested)
{
    return SystemInfo::inferenceThreads(requested);
}


// --- Lifecycle --------------------------------------------------------------

LlamaContext::LlamaContext() = default;

// There is no busy check here as in release(), so no request may still be running on the object.
LlamaContext::~LlamaContext()
{
    freeModel();
    fallbackLevel = 0;
}

// Rewrites the request for the current fallback level. At level 0, or while the level still has
// GPU devices, the params pass unchanged; once no device is left they become a plain CPU request,
// with backend and card cleared so that ensureModel's comparison sees the same values each time.
LlamaParams LlamaContext::applied(const LlamaParams &params) const
{
    LlamaParams p = params;
    if (fallbackLevel != 0 && attemptDevices(params, fallbackLevel).empty()) {
        p.gpuLayers = 0;
        p.backend.clear();
        p.card.clear();
    }
    return p;
}

// The hook is told the backend of the loaded model, or an empty string without one. ensureModel
// calls the hook itself, because at that point the model it asks about is not loaded yet.
bool LlamaContext::injectedFault(const char *step) const
{
    return faultHook && faultHook(step, m_model ? m_loadedActiveBackend : QString());
}

// Makes the model of these params the loaded one. Returning false leaves no model loaded.
// m_engineFailed is set only when the load itself fails; a missing, truncated or damaged file
// returns before that, so ensureModelOrCpu does not retry it on other devices.
bool LlamaContext::ensureModel(const LlamaParams &params, QString &error)
{
    // Only what shapes the load is compared. Batch size, threads and context length do not matter
    // here; ensureContext deals with the batch and the length.
    if (m_model && params.modelPath == m_loadedPath && params.gpuLayers == m_loadedGpuLayers
        && params.backend == m_loadedBackend && params.card == m_loadedCard
        && params.lockMemory == m_loadedLockMemory)
        return true;
    // The old model goes first, so two models never share the memory, and the failures below need
    // no cleanup.
    freeModel();
    ComputeDevices::loadDeviceBackends();
    // Its failures and llama's lines name the file.
    Logger::handFile(params.modelPath);

    const QFileInfo info(params.modelPath);
    if (params.modelPath.isEmpty() || !info.exists() || !info.isFile()) {
        error = QStringLiteral("Llama model not found: %1").arg(params.modelPath);
        return false;
    }
    if (info.size() < kMinModelBytes) {
        error = QStringLiteral("Llama model looks truncated (%1 bytes): %2").arg(info.size()).arg(params.modelPath);
        // No language model is this small: a download cut short, which the row offers again.
        DamagedModels::mark(params.modelPath, QStringLiteral("smaller than 1 MiB"));
        return false;
    }
    EngineLibraries::registerWithDamagedModels();
    const ModelFileCheck::Result checked = DamagedModels::check(params.modelPath, ModelFileCheck::Format::Gguf);
    if (!checked.ok) {
        // A check that reached no verdict is reported as a lack of memory, not as damage to the
        // file.
        error = (checked.judged ? QStringLiteral("Llama model is damaged (%1): %2")
                                : QStringLiteral("Not enough memory to load the llama model (%1): %2"))
                    .arg(checked.reason, params.modelPath);
        return false;
    }
    QString why;
    bool outOfMemory = false;
    if (!GpuProbe::firstLoadPasses(QStringLiteral("llama"), params.modelPath, &why, &outOfMemory)) {
        error = (outOfMemory ? QStringLiteral("Not enough memory to load the llama model (%1): %2")
                             : QStringLiteral("Llama model is damaged (%1): %2"))
                    .arg(why, params.modelPath);
        return false;
    }

    llama_model_params mp = llama_model_default_params();
    // A negative count asks for all layers: -1 becomes 999, while 20 stays 20 and 0 keeps the
    // model on the CPU.
    mp.n_gpu_layers = params.gpuLayers < 0 ? 999 : params.gpuLayers;
    mp.load_mode = params.lockMemory ? LLAMA_LOAD_MODE_MMAP_MLOCK : LLAMA_LOAD_MODE_AUTO;

    // A pending GPU trial runs first. Its answer is read back through the engine
    // policy: a failed trial disables the backend, so this load goes to the CPU.
    if (!attemptDevices(params, fallbackLevel).empty()) {
        GpuProbe::Request trial;
        trial.engine = QStringLiteral("llama");
        trial.backend = activeBackend(params);
        trial.card = params.card;
        trial.device = 0;
        trial.model = params.modelPath;
        trial.mlock = params.lockMemory;
        GpuProbe::allow(trial);
    }
    // Asked again rather than reused from above, because the trial may just have disabled the
    // backend.
    std::vector<ggml_backend_dev_t> devices = attemptDevices(params, fallbackLevel);
    const QString backend = activeBackend(params);
    const QString names = devices.empty() ? QStringLiteral("CPU") : deviceNames(devices);
    // llama reads the list up to a null entry, so a CPU load passes a list holding only the null.
    // The names are taken before this, since a null device has none, and the vector must live
    // until the load returns because mp.devices points into it.
    devices.push_back(nullptr);
    mp.devices = devices.data();

    logLine(Logger::INFO, QStringLiteral("Loading llama model: %1 (ngl=%2, mlock=%3, devices=%4)")
                              .arg(Logger::pathTag(params.modelPath))
                              .arg(mp.n_gpu_layers)
                              .arg(params.lockMemory ? QStringLiteral("yes") : QStringLiteral("no"), names));

    CrashReporter::setGpu(backend.isEmpty() ? "cpu" : ComputeDevices::describe(backend).toUtf8().constData());
    CrashReporter::setStage(stageName("load", params).constData());
    llama_model *model = nullptr;
    // Taken before the load, so that the failure branch can tell allocation failures during this
    // load from earlier ones.
    const quint64 allocationFailures = DamagedModels::allocationFailures();
    // An injected fault skips the real load and leaves model null, so the ordinary failure path
    // runs; the file is not blamed for it.
    const bool injected = faultHook && faultHook("load", backend);
    if (!injected) {
        // Exceptions must end here and become a null model, so that a throw and a plain refusal
        // share the same failure path and the stage returns to idle.
        try {
            model = llama_model_load_from_file(params.modelPath.toUtf8().constData(), mp);
        } catch (const std::exception &e) {
            logLine(Logger::CRITICAL, QStringLiteral("llama: loading the model failed: %1").arg(QString::fromUtf8(e.what())));
            DamagedModels::noteLibraryLogLine(QString::fromUtf8(e.what()));
            model = nullptr;
        } catch (...) {
            logLine(Logger::CRITICAL, QStringLiteral("llama: loading the model failed"));
            model = nullptr;
        }
    }
    CrashReporter::setStage("idle");

    if (!model) {
        error = (DamagedModels::memoryRanShort(allocationFailures)
                     ? QStringLiteral("Not enough memory to load the llama model: %1")
                     : QStringLiteral("Failed to load llama model: %1"))
                    .arg(params.modelPath);
        // Tells ensureModelOrCpu that another device set may still work.
        m_engineFailed = true;
        // On the CPU only the file explains a refusal, unless memory ran out or the
        // file could not be read; a GPU may fail for its own reasons.
        if (devices.size() == 1 && !injected && DamagedModels::refusalIsTheFiles(params.modelPath, allocationFailures))
            DamagedModels::markLibraryFailure(params.modelPath, QStringLiteral("llama.cpp refused it"),
                                              DamagedModels::Library::Llama);
        return false;
    }
    m_model = model;
    if (!m_processorWatch)
        m_processorWatch = std::make_unique<SystemInfo::ProcessorWatch>();
    // The params as asked for are stored, not the values derived from them (-1, not 999), because
    // the next call compares params with params. The active backend is kept apart: freeModel and
    // injectedFault need the one used for this load, even if the policy has changed since.
    m_loadedPath = params.modelPath;
    m_loadedGpuLayers = params.gpuLayers;
    m_loadedBackend = params.backend;
    m_loadedCard = params.card;
    m_loadedLockMemory = params.lockMemory;
    m_loadedActiveBackend = backend;
    return true;
}

// Needs a loaded model. On success the context may still be smaller than nCtx if memory was short,
// so m_nCtx is the size to go by.
bool LlamaContext::ensureContext(const LlamaParams &params, int nCtx, QString &error)
{
    const int batch = qMax(params.batchSize, 64);
    // A larger context is reused, a smaller one replaced: one of 8192 tokens serves a request for
    // 4096, but a request for 16384 rebuilds it. The batch size must match exactly, after its
    // minimum of 64 is applied.
    if (m_ctx && m_nCtx >= nCtx && m_nBatch == batch)
        return true;

    // The saved prefix and the sampler were made alongside the old context and are dropped with
    // it. The settings go back to -1 so that they do not describe a sampler that no longer exists.
    forgetPrefix();
    if (m_sampler) {
        llama_sampler_free(m_sampler);
        m_sampler = nullptr;
    }
    m_samplerTemperature = -1;
    m_samplerTopK = -1;
    m_samplerTopP = -1;
    if (m_ctx) {
        llama_free(m_ctx);
        m_ctx = nullptr;
    }
    // Cleared before anything can fail, so that a failed creation does not leave sizes behind for
    // a context that is gone.
    m_nCtx = 0;
    m_nBatch = 0;
    if (!m_model) {
        error = QStringLiteral("Failed to create llama context (%1 tokens)").arg(nCtx);
        return false;
    }

    llama_context_params cp = llama_context_default_params();
    // The most a request may use; each request sets its own count (prepareRun).
    const int threads = threadsFor(params);
    cp.n_batch = uint32_t(batch);
    cp.n_threads = threads;
    cp.n_threads_batch = threads;

    int size = qMax(nCtx, 256);
    // Halving stops at 4096 tokens, or at the first size when that is smaller. For 20000 the
    // attempts are 20000, 10000, 5000 and 4096; for 100 there is one attempt, at 256.
    const int floor = qMin(size, 4096);
    for (;;) {
        cp.n_ctx = uint32_t(size);
        logLine(Logger::INFO, QStringLiteral("Creating llama context: n_ctx=%1 n_batch=%2 threads=%3")
                                  .arg(size)
                                  .arg(batch)
                                  .arg(threads));
        CrashReporter::setStage(stageName("context", params).constData());
        llama_context *ctx = nullptr;
        try {
            ctx = llama_init_from_model(m_model, cp);
        } catch (const std::exception &e) {
            logLine(Logger::CRITICAL, QStringLiteral("llama: creating the context failed: %1").arg(QString::fromUtf8(e.what())));
            DamagedModels::noteLibraryLogLine(QString::fromUtf8(e.what()));
        } catch (...) {
            logLine(Logger::CRITICAL, QStringLiteral("llama: creating the context failed"));
        }
        CrashReporter::setStage("idle");
        if (ctx) {
            if (size < nCtx)
                logLine(Logger::WARNING, QStringLiteral("[Llama] Context allocation fell back to %1 tokens (asked for "
                                                        "%2) — memory estimate was optimistic")
                                             .arg(size)
                                             .arg(nCtx));
            m_ctx = ctx;
            // The same pool serves both single tokens and batches. Without one the context runs on
            // llama's own default threads, which is no error.
            if (ensureThreadpool(threads))
                llama_attach_threadpool(m_ctx, m_threadpool, m_threadpool);
            // What the library made of the request: it may round n_ctx and caps n_batch at it.
            m_nCtx = int(llama_n_ctx(m_ctx));
            // The requested batch is stored, not the library's capped one; otherwise the check at
            // the top would rebuild a small context on each call.
            m_nBatch = batch;
            return true;
        }
        // Even the smallest size failed, which counts as an engine failure and not as a fault of
        // the request.
        if (size <= floor) {
            error = QStringLiteral("Failed to create llama context (%1 tokens)").arg(size);
            m_engineFailed = true;
            return false;
        }
        size = qMax(size / 2, floor);
    }
}

// Replaces the pool when the thread count changes. The old pool is destroyed here, so no live
// context may still be attached to it; ensureContext frees the old context before calling and
// attaches the new one only afterwards.
bool LlamaContext::ensureThreadpool(int n)
{
    if (m_threadpool && m_threadpoolThreads == n)
        return true;
    const ThreadpoolApi &api = threadpoolApi();
    if (m_threadpool && api.destroy)
        api.destroy(m_threadpool);
    m_threadpool = nullptr;
    m_threadpoolThreads = 0;
    if (api.create) {
        ggml_threadpool_params tp = ggml_threadpool_params_default(n);
        // Low priority leaves the processor to other programs, and poll 0 lets idle threads sleep
        // instead of spinning.
        tp.prio = GGML_SCHED_PRIO_LOW;
        tp.poll = 0;
        m_threadpool = api.create(&tp);
    }
    if (!m_threadpool) {
        logLine(Logger::WARNING, QStringLiteral("Could not create a low-priority ggml threadpool; falling back to defaults"));
        return false;
    }
    m_threadpoolThreads = n;
    return true;
}

// Loads the model on the best device set that works. On return, used holds the params that were
// really applied, and later steps must be given these instead of params. An engine failure on a
// GPU moves one level on; any other failure, or one on the CPU, ends the loop.
bool LlamaContext::ensureModelOrCpu(const LlamaParams &params, LlamaParams &used, QString &error)
{
    used = applied(params);
    m_engineFailed = false;
    for (;;) {
        if (ensureModel(used, error))
            return true;
        if (m_engineFailed && !activeBackend(used).isEmpty()) {
            // The original params are passed, not used: applied() has to start from the request
            // each time to work out what the new level means.
            fallBack(params, error);
            used = applied(params);
            m_engineFailed = false;
            error.clear();
            continue;
        }
        // After a final failure the next request starts again with the GPU.
        fallbackLevel = 0;
        return false;
    }
}

// Only prepares the next attempt and loads nothing. The level is raised before the devices are
// looked up, so the log names where the work will continue.
void LlamaContext::fallBack(const LlamaParams &params, const QString &reason)
{
    freeModel();
    ++fallbackLevel;
    const std::vector<ggml_backend_dev_t> next = attemptDevices(applied(params), fallbackLevel);
    logLine(Logger::WARNING, QStringLiteral("llama: the GPU failed (%1); continuing on %2")
                                 .arg(reason, next.empty() ? QStringLiteral("the CPU") : deviceNames(next)));
}

void LlamaContext::endGpuFallback()
{
    // The level is tested first, so that a call with no fallback to end does not log a refusal. At
    // level 0 a loaded model stays loaded.
    if (fallbackLevel == 0 || refusedWhileBusy("endGpuFallback"))
        return;
    logLine(Logger::INFO, QStringLiteral("llama: the fallback model is released; the next request tries the GPU again"));
    freeModel();
    fallbackLevel = 0;
}

// The level holds until release, endGpuFallback or releaseFromGpu resets it, or until a load fails
// for good in ensureModelOrCpu.
void LlamaContext::startOnCpu()
{
    if (refusedWhileBusy("startOnCpu"))
        return;
    freeModel();
    fallbackLevel = kCpuOnlyLevel;
}

void LlamaContext::release()
{
    if (refusedWhileBusy("release"))
        return;
    freeModel();
    fallbackLevel = 0;
}

// The model of a running request is never freed under it (a token callback
// or another thread may ask).
bool LlamaContext::refusedWhileBusy(const char *what) const
{
    if (!m_busy.load())
        return false;
    logLine(Logger::WARNING, QStringLiteral("llama: %1 ignored while a request runs").arg(QLatin1String(what)));
    return true;
}

bool LlamaContext::releaseFromGpu()
{
    // A model that fell back to the CPU has 0 loaded layers, since applied() cleared them, and is
    // kept: freeing it would win no GPU memory. The return value tells the caller whether a model
    // was released.
    if (!m_model || m_loadedGpuLayers == 0 || m_busy.load())
        return false;
    logLine(Logger::INFO, QStringLiteral("llama: model released, the GPU memory is wanted for a transcription"));
    freeModel();
    fallbackLevel = 0;
    return true;
}

// Can be called at any time, also with nothing loaded. The other m_loaded fields keep their old
// values, which does no harm because ensureModel looks at them only while m_model is set.
void LlamaContext::freeModel()
{
    forgetPrefix();
    bool staged = false;
    // The stage is set only for a GPU model, and the backend name is read here because it is
    // cleared further down.
    if ((m_model || m_ctx) && !m_loadedActiveBackend.isEmpty()) {
        CrashReporter::setStage(QStringLiteral("llama-free-%1").arg(m_loadedActiveBackend).toLatin1().constData());
        staged = true;
    }
    try {
        // The context refers to the model, so it has to be freed before it. If one call throws,
        // the rest are skipped and left behind.
        if (m_sampler)
            llama_sampler_free(m_sampler);
        if (m_ctx)
            llama_free(m_ctx);
        if (m_model)
            llama_model_free(m_model);
    } catch (const std::exception &e) {
        logLine(Logger::WARNING, QStringLiteral("llama: freeing the model failed (%1); it is left behind")
                                     .arg(QString::fromUtf8(e.what())));
    } catch (...) {
        logLine(Logger::WARNING, QStringLiteral("llama: freeing the model failed; it is left behind"));
    }
    // Cleared even after a throw, so that nothing is freed a second time.
    m_sampler = nullptr;
    m_ctx = nullptr;
    m_model = nullptr;
    m_processorWatch.reset();
    // Comes after the context that was attached to the pool is gone.
    if (m_threadpool && threadpoolApi().destroy)
        threadpoolApi().destroy(m_threadpool);
    m_threadpool = nullptr;
    m_threadpoolThreads = 0;
    m_loadedPath.clear();
    m_nCtx = 0;
    m_nBatch = 0;
    m_samplerTemperature = -1;
    m_samplerTopK = -1;
    m_samplerTopP = -1;
    m_loadedActiveBackend.clear();
    if (staged)
        CrashReporter::setStage("idle");
}

// The saved tokens, the saved state and its owner describe one another, so they are cleared
// together.
void LlamaContext::forgetPrefix()
{
    m_savedPrefixTokens.clear();
    m_savedPrefixState.clear();
    m_savedStateTokens = 0;
    m_savedPrefixOwner = nullptr;
    m_pendingPrefix.clear();
}

// Only raises an atomic flag, which makes it callable from another thread; it does not wait for
// the request to stop.
void LlamaContext::requestCancel()
{
    m_cancelRequested.store(true);
}

// --- Context sizing ---------------------------------------------------------

TokenBudget::ModelGeometry LlamaContext::geometry() const
{
    TokenBudget::ModelGeometry g;
    if (m_model) {
        g.n_layer = llama_model_n_layer(m_model);
        g.n_head = llama_model_n_head(m_model);
        g.n_head_kv = llama_model_n_head_kv(m_model);
        g.n_embd = llama_model_n_embd(m_model);
    }
    return g;
}

quint64 LlamaContext::kvBudgetFor(const LlamaParams &params) const
{
    if (params.gpuLayers != 0) {
        // The first device that reports free memory decides; several cards are not added up. When
        // the model is already loaded, as in contextCeilingFor, its weights are missing from that
        // figure, so no model size is passed. The CPU path starts from the physical memory and
        // passes the model size along.
        for (ggml_backend_dev_t dev : attemptDevices(params, fallbackLevel)) {
            size_t free = 0;
            size_t total = 0;
            ggml_backend_dev_memory(dev, &free, &total);
            if (free > 0)
                return TokenBudget::kvBudget(free, 0, 0);
        }
    }
    return TokenBudget::kvBudget(0, SystemInfo::physicalMemoryBytes(), m_model ? llama_model_size(m_model) : 0);
}

// Loads nothing, so before a load the GPU figure still includes the room the weights will take.
quint64 LlamaContext::kvBudgetBytes(const LlamaParams &params) const
{
    return kvBudgetFor(applied(params));
}

// Takes the smallest of the configured ceiling, the trained length and what the memory budget can
// hold, but at least 4096. With a ceiling of 32768, a trained length of 16384 and room for 9000
// the result is 9000; with room for 2000 it is 4096. 0 is returned only when the model cannot be
// loaded.
int LlamaContext::contextCeilingFor(const LlamaParams &params, QString *error)
{
    QString loadError;
    if (!ensureModel(params, loadError)) {
        if (error)
            *error = loadError;
        return 0;
    }
    int limit = params.contextCeiling > 0 ? params.contextCeiling : TokenBudget::contextCeiling();
    const int train = llama_model_n_ctx_train(m_model);
    if (train > 0 && train < limit)
        limit = train;
    const quint64 budget = kvBudgetFor(params);
    // A budget or fit of 0 gives no usable limit, so the ceiling is left as it is.
    if (budget != 0) {
        const TokenBudget::ModelGeometry g = geometry();
        const int fit = TokenBudget::contextForKvBudget(g, budget);
        if (fit > 0 && fit < limit) {
            logLine(Logger::INFO, QStringLiteral("[Llama] Context ceiling %1 -> %2 tokens: KV cache costs %3 KiB/token "
                                                 "for this model and only %4 MiB is available for it")
                                      .arg(limit)
                                      .arg(fit)
                                      .arg(TokenBudget::kvBytesPerToken(g) / 1024)
                                      .arg(budget / 1048576));
            limit = fit;
        }
    }
    return limit <= 4096 ? 4096 : limit;
}

int LlamaContext::contextCeiling(const LlamaParams &params, QString *error)
{
    LlamaParams used;
    QString loadError;
    if (!ensureModelOrCpu(params, used, loadError)) {
        if (error)
            *error = loadError;
        return 0;
    }
    // The model for used is already loaded, so the ensureModel inside returns at once.
    return contextCeilingFor(used, error);
}

// --- Prompt -----------------------------------------------------------------

void LlamaContext::appendThinkingSuppression(QString &prompt) const
{
    // A closed, empty thinking block makes the model go on with the answer. A prompt that already
    // holds a closing tag is left alone.
    if (m_suppressThinking && !prompt.contains(QLatin1String("</think>")))
        prompt += QStringLiteral("<think>\n\n</think>\n\n");
}

bool LlamaContext::buildPrompt(const std::vector<LlamaMessage> &messages, bool addAssistant, QString &prompt,
                               QString &error)
{
    std::vector<PromptPart> parts;
    return renderPrompt(messages, addAssistant, prompt, parts, error);
}

// Produces the prompt twice: as one string, and as parts that say which pieces may contain special
// tokens. Joined in order, the parts give the UTF-8 bytes of the prompt, and each change to one
// must be made to the other.
bool LlamaContext::renderPrompt(const std::vector<LlamaMessage> &messages, bool addAssistant, QString &prompt,
                                std::vector<PromptPart> &parts, QString &error)
{
    parts.clear();
    prompt.clear();
    if (!m_model) {
        error = QStringLiteral("Failed to apply chat template");
        return false;
    }
    const char *tmpl = llama_model_chat_template(m_model, nullptr);

    // These arrays own the bytes that the chat entries point to, so they must outlive the template
    // call.
    std::vector<QByteArray> roles;
    std::vector<QByteArray> contents;
    qint64 total = 0;
    for (const LlamaMessage &m : messages) {
        roles.push_back(m.role.toUtf8());
        contents.push_back(m.content.toUtf8());
        total += roles.back().size() + contents.back().size();
    }

    if (!tmpl) {
        logLine(Logger::WARNING, QStringLiteral("Model has no chat template; using plain prompt concatenation"));
        for (const QByteArray &c : contents) {
            parts.push_back({c, false});
            parts.push_back({QByteArrayLiteral("\n"), true});
            prompt += QString::fromUtf8(c) + QLatin1Char('\n');
        }
    } else {
        std::vector<llama_chat_message> chat;
        for (size_t i = 0; i < messages.size(); ++i)
            chat.push_back({roles[i].constData(), contents[i].constData()});
        // A first guess at the size: 5000 bytes of messages get 11024, and 100 bytes get the
        // minimum of 4096.
        qint64 size = qMax<qint64>(2 * total + 1024, 4096);
        if (size > INT_MAX) {
            error = QStringLiteral("Failed to apply chat template");
            return false;
        }
        QByteArray buffer(size, '\0');
        int n = llama_chat_apply_template(tmpl, chat.data(), chat.size(), addAssistant, buffer.data(), int(size));
        // The call returns the length it needs, so a result above the size means the text was cut.
        // With 4096 bytes and a need of 5000 the buffer grows to 8192, with a need of 10000 to
        // 10001, and the template is applied again.
        if (n > size) {
            size = qMax<qint64>(qint64(n) + 1, 2 * size);
            if (size > INT_MAX)
                size = qint64(n) + 1;
            buffer = QByteArray(size, '\0');
            n = llama_chat_apply_template(tmpl, chat.data(), chat.size(), addAssistant, buffer.data(), n + 1);
        }
        if (n < 0 || n > buffer.size()) {
            error = QStringLiteral("Failed to apply chat template");
            // Every request fails so until the file or llama.cpp changes: the file is
            // kept, and its model's row offers another one, as for a damaged file.
            if (n < 0 && !m_loadedPath.isEmpty())
                DamagedModels::markLibraryFailure(m_loadedPath, QStringLiteral("llama.cpp cannot apply its chat template"),
                                                  DamagedModels::Library::Llama, DamagedModels::Fault::ChatTemplate);
            return false;
        }
        const QByteArray rendered = buffer.left(n);
        prompt = QString::fromUtf8(rendered);

        // Message contents are read as plain text and only the template around
        // them with special tokens, so a content holding "<|im_end|>" cannot end
        // its turn. Contents are found in order; a template that trims them is
        // matched on the trimmed text.
        qsizetype cursor = 0;
        bool located = true;
        for (const QByteArray &c : contents) {
            if (c.isEmpty())
                continue;
            QByteArray needle = c;
            qsizetype at = rendered.indexOf(needle, cursor);
            if (at < 0) {
                needle = c.trimmed();
                at = needle.isEmpty() ? -1 : rendered.indexOf(needle, cursor);
            }
            if (at < 0) {
                located = false;
                // The cursor stays put, so the next content is still searched for from here, and
                // the text in between ends up in a template part.
                continue;
            }
            if (at > cursor)
                parts.push_back({rendered.mid(cursor, at - cursor), true});
            parts.push_back({needle, false});
            cursor = at + needle.size();
        }
        if (cursor < rendered.size())
            parts.push_back({rendered.mid(cursor), true});
        if (!located)
            logLine(Logger::WARNING, QStringLiteral("The chat template changed a message's text; part of it is read with "
                                                    "special tokens"));
    }

    if (addAssistant) {
        const qsizetype before = prompt.size();
        appendThinkingSuppression(prompt);
        // Only what was really added becomes a part, which keeps parts and prompt in step.
        if (prompt.size() > before)
            parts.push_back({prompt.mid(before).toUtf8(), true});
    }
    return true;
}

// Appends to out and leaves the tokens already there untouched; on failure out is cut back to its
// former length. Empty text succeeds and adds nothing, even with addSpecial.
bool LlamaContext::tokenizeUtf8(const QByteArray &utf8, bool addSpecial, bool parseSpecial, std::vector<Token> &out,
                                QString &error)
{
    const llama_vocab *vocab = m_model ? llama_model_get_vocab(m_model) : nullptr;
    if (!vocab) {
        error = QStringLiteral("Model has no vocabulary");
        return false;
    }
    if (utf8.isEmpty())
        return true;
    if (utf8.size() > INT_MAX) {
        error = QStringLiteral("Tokenization failed");
        return false;
    }
    const size_t start = out.size();
    // Stays negative if the tokenizer throws, so an exception ends in the failure branch below.
    int got = INT32_MIN;
    // The tokenizer throws on vocabularies it cannot handle; every caller (the
    // token counter too) gets that as a failed tokenization.
    try {
        // With no room for output the call returns the negated count: -12 means 12 tokens, so out
        // grows by 12 and the second call fills them. A result of 0 means there is nothing to add.
        // INT32_MIN signals an overflow and cannot be negated, so it is treated as a failure.
        const int n = llama_tokenize(vocab, utf8.constData(), int(utf8.size()), nullptr, 0, addSpecial, parseSpecial);
        if (n >= 0)
            return true;
        if (n != INT32_MIN) {
            out.resize(start + size_t(-n));
            got = llama_tokenize(vocab, utf8.constData(), int(utf8.size()), out.data() + start, -n, addSpecial,
                                 parseSpecial);
        }
    } catch (const std::exception &e) {
        logLine(Logger::CRITICAL, QStringLiteral("llama: tokenization failed: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        logLine(Logger::CRITICAL, QStringLiteral("llama: tokenization failed"));
    }
    if (got < 0) {
        out.resize(start);
        error = QStringLiteral("Tokenization failed");
        return false;
    }
    out.resize(start + size_t(got));
    return true;
}

// Reads the whole text with special tokens, so a marker such as "<|im_end|>" in it becomes a
// control token. Message content that must stay plain goes through tokenizeParts.
bool LlamaContext::tokenize(const QString &text, bool addSpecial, std::vector<Token> &tokens, QString &error)
{
    tokens.clear();
    if (!tokenizeUtf8(text.toUtf8(), addSpecial, true, tokens, error)) {
        tokens.clear();
        return false;
    }
    return true;
}

bool LlamaContext::tokenizeParts(const std::vector<PromptPart> &parts, bool addSpecial, std::vector<Token> &tokens,
                                 QString &error)
{
    tokens.clear();
    bool first = true;
    for (const PromptPart &part : parts) {
        if (part.utf8.isEmpty())
            continue;
        // Only the first part that is not empty may get the leading special tokens; otherwise they
        // would turn up again in the middle of the prompt.
        if (!tokenizeUtf8(part.utf8, addSpecial && first, part.special, tokens, error)) {
            tokens.clear();
            return false;
        }
        first = false;
    }
    return true;
}

// Loads the model if needed, with the same fallback as a request. An empty text gives 0, while -1
// means failure. The tokens of the chat template around a message are not included.
int LlamaContext::countTokens(const QString &text, const LlamaParams &params, QString *error)
{
    LlamaParams used;
    QString message;
    if (!ensureModelOrCpu(params, used, message)) {
        if (error)
            *error = message;
        return -1;
    }
    // Counted as message content is read: as plain text.
    std::vector<Token> tokens;
    if (!tokenizeUtf8(text.toUtf8(), false, false, tokens, message)) {
        if (error)
            *error = message;
        return -1;
    }
    return int(tokens.size());
}
