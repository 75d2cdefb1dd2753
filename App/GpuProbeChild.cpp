#include "App/GpuProbeChild.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>
#include <system_error>
#include <vector>

#include <unistd.h>

#include <llama.h>
#include <whisper.h>

#include "Processing/LlamaContext.h"
#include "Processing/WhisperEngine.h"
#include "Setup/ComputeDevices.h"
#include "Setup/DamagedModels.h"
#include "Setup/GpuProbe.h"
#include "Utils/Logger.h"
#include "Utils/SettingsFile.h"

namespace GpuProbeChild {

using namespace GpuProbe;

namespace {

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

// LlamaContext::failureKind of a prompt the chat template could not build.
constexpr int kPromptFailure = 2;

// A trial that ran short of memory judges nothing: a library that then aborts
// (ggml's asserts), dies on a failed allocation or ends the process itself
// (OpenBLAS's exit(1)) has met the machine's limit, not a fault of the file.
// These hooks turn such an end into kExitOutOfMemory.
std::atomic<quint64> s_allocationsBefore{0};
std::atomic<bool> s_returning{false};
std::atomic<bool> s_judging{false};

// Tells the parent that what follows reads the model file, so that a crash
// from here on may be the file's.
void startJudging()
{
    s_judging.store(true);
    const ssize_t written = ::write(STDOUT_FILENO, kJudgingLine, sizeof kJudgingLine - 1);
    Q_UNUSED(written);
}

void endedByCrash(int signal)
{
    if (DamagedModels::memoryRanShort(s_allocationsBefore.load()))
        _exit(kExitOutOfMemory);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// OpenBLAS raises SIGINT when it cannot start its threads ("pthread_create
// failed"): their stacks could not be mapped, or the processes ran out. The
// file has no part in that; nor in a SIGINT from outside, which a terminal's
// Ctrl+C sends the parent as well.
void stoppedByEnvironment(int)
{
    _exit(DamagedModels::memoryRanShort(s_allocationsBefore.load()) ? kExitOutOfMemory : kExitNoVerdict);
}

// A failed operator new is counted before it throws, so that an end it leads
// to (a std::bad_alloc let out into std::terminate) reads as memory run short.
void allocationFailed()
{
    DamagedModels::noteAllocationFailure();
    throw std::bad_alloc();
}

// An exception let out of a library ends the child through std::terminate and
// abort: one that says memory or a thread's resources ran short is counted
// first, so the abort reads as memory run short.
void terminated()
{
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc &) {
            DamagedModels::noteAllocationFailure();
        } catch (const std::system_error &e) {
            if (e.code() == std::errc::resource_unavailable_try_again || e.code() == std::errc::not_enough_memory)
                DamagedModels::noteAllocationFailure();
        } catch (...) {
        }
    }
    std::abort();
}

// OpenBLAS gives up ("Memory allocation still failed after 10 retries") and
// calls exit(1) when its work area, 128 MiB and more, cannot be mapped.
constexpr quint64 kLibraryAreaBytes = 256ull * 1024 * 1024;

void endedByExit()
{
    if (s_returning.load() || !DamagedModels::memoryRanShort(s_allocationsBefore.load(), kLibraryAreaBytes))
        return;
    if (QCoreApplication::instance())
        log(Logger::WARNING, QStringLiteral("probe: a library ended the trial with memory short"));
    _exit(kExitOutOfMemory);
}

void guardEnds()
{
    s_allocationsBefore.store(DamagedModels::allocationFailures());
    // A stack of its own: a crash may be the stack's own overflow.
    static char altStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = altStack;
    stack.ss_size = sizeof altStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_handler = &endedByCrash;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE})
        ::sigaction(signal, &action, nullptr);
    action.sa_handler = &stoppedByEnvironment;
    ::sigaction(SIGINT, &action, nullptr);
    std::set_new_handler(&allocationFailed);
    std::set_terminate(&terminated);
    std::atexit(&endedByExit);
}

// On the CPU the trial decodes the known speech, which must give text (a
// vocabulary of empty words gives none, and so would every job), then detects
// the language of a second of silence on a short encoder window and decodes
// again: a vocabulary that does not match the model aborts there. On a GPU it
// runs the full window, as a job does.
int runWhisper(const Request &request)
{
    const bool cpu = request.backend == kCpuTrial;
    whisper_context_params params = whisper_context_default_params();
    params.use_gpu = !cpu;
    params.gpu_device = request.device;
    Logger::handFile(request.model);
    whisper_context *context = whisper_init_from_file_with_params(request.model.toUtf8().constData(), params);
    if (!context)
        return kExitLoadFailed;

    const std::vector<float> silence(32000, 0.0f);
    whisper_full_params full = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    full.print_special = false;
    full.print_progress = false;
    full.print_realtime = false;
    full.print_timestamps = false;
    full.no_context = true;
    full.single_segment = true;
    full.language = "en";
    int status = 0;
    if (cpu) {
        full.n_threads = 2;
        full.suppress_nst = true;
        full.max_tokens = 32;
        const std::vector<float> speech = WhisperEngine::knownSpeech();
        status = whisper_full(context, full, speech.data(), static_cast<int>(speech.size()));
        QString text;
        for (int i = 0; status == 0 && i < whisper_full_n_segments(context); ++i)
            text += QString::fromUtf8(whisper_full_get_segment_text(context, i));
        if (status == 0 && text.trimmed().isEmpty()) {
            log(Logger::WARNING, QStringLiteral("probe: the speech model gives no text for the known speech"));
            status = -1;
        }
        full.audio_ctx = std::min(64, whisper_n_audio_ctx(context));
        full.max_tokens = 1;
        if (status == 0 && whisper_is_multilingual(context)) {
            full.language = "auto";
            status = whisper_full(context, full, silence.data(), static_cast<int>(silence.size()));
        }
    } else {
        status = whisper_full(context, full, silence.data(), static_cast<int>(silence.size()));
    }
    whisper_free(context);
    return status == 0 ? kExitPassed : kExitLoadFailed;
}

int runVad(const Request &request)
{
    whisper_vad_context_params params = whisper_vad_default_context_params();
    params.n_threads = 1;
    params.use_gpu = false;
    Logger::handFile(request.model);
    whisper_vad_context *context = whisper_vad_init_from_file_with_params(request.model.toUtf8().constData(), params);
    if (!context)
        return kExitLoadFailed;
    const bool speech = WhisperEngine::vadFindsKnownSpeech(context);
    whisper_vad_free(context);
    if (!speech)
        log(Logger::WARNING, QStringLiteral("probe: the voice-activity model finds no speech in the known second of speech"));
    return speech ? kExitPassed : kExitLoadFailed;
}

// One short reply through the program's own path: the prompt's token count and
// decode, and a token sampled. On the CPU the reply is one token long.
int runLlama(const Request &request)
{
    const bool cpu = request.backend == kCpuTrial;
    LlamaContext::initBackend();
    int code = kExitLoadFailed;
    {
        LlamaContext context;
        LlamaParams params;
        params.modelPath = request.model;
        params.threads = cpu ? 2 : 8;
        params.contextSize = 512;
        params.contextCeiling = 0;
        params.maxTokens = cpu ? 1 : 4;
        params.batchSize = 1024;
        params.temperature = 0.7f;
        params.topK = 40;
        params.topP = 0.9f;
        params.gpuLayers = cpu ? 0 : -1;
        params.backend = cpu ? QString() : request.backend;
        params.card = request.card;
        params.lockMemory = request.mlock;
        params.suppressThinking = true;
        params.cacheSystemPrefix = false;
        params.retryOnCpuAfterOutput = !cpu;
        QString answer;
        QString error;
        if (context.generate({LlamaMessage{QStringLiteral("user"), QStringLiteral("Hi")}}, params, {}, answer, error)) {
            code = kExitPassed;
        } else if (context.failureKind == kPromptFailure) {
            // A chat template llama.cpp cannot apply fails every request with its
            // own message, and the file is sound: it is kept. What a request
            // still runs of the model, a token count, must work.
            log(Logger::WARNING, QStringLiteral("probe: llama cannot apply the model's chat template (%1); every request "
                                                "will fail so, the file itself is not damaged")
                                     .arg(error));
            QString countError;
            if (context.countTokens(QStringLiteral("Hi"), params, &countError) >= 0)
                code = kExitPassed;
            else
                log(Logger::WARNING, QStringLiteral("probe: llama cannot count tokens: %1").arg(countError));
        } else {
            log(Logger::WARNING, QStringLiteral("probe: llama did not run: %1").arg(error));
        }
    }
    LlamaContext::freeBackend();
    return code;
}

} // namespace

int run(int argc, char **argv)
{
    enterChild();
    guardEnds();
    QCoreApplication app(argc, argv);

    Request request;
    QString probeLog;
    QString profile;
    if (!parse(QCoreApplication::arguments(), &request, &probeLog, &profile)
        || !QFileInfo::exists(request.model)) {
        s_returning.store(true);
        return kExitBadArguments;
    }

    QCoreApplication::setOrganizationName(QStringLiteral("Havrel Labs"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("havrel.com"));
    if (!profile.isEmpty())
        QCoreApplication::setApplicationName(profile);
    if (!probeLog.isEmpty())
        Logger::useFile(probeLog);
    SettingsFile::guardStores();
    WhisperEngine::installLogHandler();
    LlamaContext::installLogHandler();

    log(Logger::INFO, QStringLiteral("probe: %1 on %2 (%3), device %4, model %5")
                          .arg(request.engine, request.backend,
                               request.card.isEmpty() ? QStringLiteral("automatic") : request.card)
                          .arg(request.device)
                          .arg(Logger::fileTag(request.model)));

    int code = kExitLoadFailed;
    const quint64 allocationFailures = DamagedModels::allocationFailures();
    try {
        ComputeDevices::loadDeviceBackends();
        startJudging();
        if (request.engine == QLatin1String("whisper"))
            code = runWhisper(request);
        else if (request.engine == QLatin1String("vad"))
            code = runVad(request);
        else
            code = runLlama(request);
    } catch (const std::exception &e) {
        log(Logger::WARNING, QStringLiteral("probe: %1").arg(QString::fromLocal8Bit(e.what())));
        DamagedModels::noteLibraryLogLine(QString::fromLocal8Bit(e.what()));
        code = kExitLoadFailed;
    } catch (...) {
        log(Logger::WARNING, QStringLiteral("probe: failed"));
        code = kExitLoadFailed;
    }
    // Only the file's own fault is a refusal: not memory that ran short, nor a
    // file that cannot be read to its end.
    if (code == kExitLoadFailed && DamagedModels::memoryRanShort(allocationFailures)) {
        log(Logger::WARNING, QStringLiteral("probe: memory ran short; the file is not judged"));
        code = kExitOutOfMemory;
    } else if (code == kExitLoadFailed && !s_judging.load()) {
        log(Logger::WARNING, QStringLiteral("probe: the trial failed before it read the file; the file is not judged"));
        code = kExitNoVerdict;
    } else if (code == kExitLoadFailed && !DamagedModels::refusalIsTheFiles(request.model, allocationFailures)) {
        code = kExitNoVerdict;
    }
    log(Logger::INFO, QStringLiteral("probe: done, exit %1").arg(code));
    s_returning.store(true);
    return code;
}

} // namespace GpuProbeChild
