#include "App/GpuProbeChild.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <exception>
#include <vector>

#include <llama.h>
#include <whisper.h>

#include "Processing/LlamaContext.h"
#include "Processing/WhisperEngine.h"
#include "Setup/ComputeDevices.h"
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

// On the CPU the trial decodes a token of a second of silence on a short encoder
// window, then detects the language (on that window, which whisper keeps) and
// decodes again: a vocabulary that does not match the model aborts there. On a
// GPU it runs the full window, as a job does.
int runWhisper(const Request &request)
{
    const bool cpu = request.backend == kCpuTrial;
    whisper_context_params params = whisper_context_default_params();
    params.use_gpu = !cpu;
    params.gpu_device = request.device;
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
    if (cpu) {
        full.n_threads = 2;
        full.audio_ctx = std::min(64, whisper_n_audio_ctx(context));
        full.max_tokens = 1;
    }
    int status = whisper_full(context, full, silence.data(), static_cast<int>(silence.size()));
    if (status == 0 && cpu && whisper_is_multilingual(context)) {
        full.language = "auto";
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
        if (context.generate({LlamaMessage{QStringLiteral("user"), QStringLiteral("Hi")}}, params, {}, answer, error))
            code = kExitPassed;
        else
            log(Logger::WARNING, QStringLiteral("probe: llama did not run: %1").arg(error));
    }
    LlamaContext::freeBackend();
    return code;
}

} // namespace

int run(int argc, char **argv)
{
    enterChild();
    QCoreApplication app(argc, argv);

    Request request;
    QString probeLog;
    QString profile;
    if (!parse(QCoreApplication::arguments(), &request, &probeLog, &profile))
        return kExitBadArguments;
    if (!QFileInfo::exists(request.model))
        return kExitBadArguments;

    QCoreApplication::setOrganizationName(QStringLiteral("Havrel Labs"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("havrel.com"));
    if (!profile.isEmpty())
        QCoreApplication::setApplicationName(profile);
    if (!probeLog.isEmpty())
        Logger::useFile(probeLog);
    SettingsFile::guardDefaultStore(QStringLiteral("models"));
    WhisperEngine::installLogHandler();
    LlamaContext::installLogHandler();

    log(Logger::INFO, QStringLiteral("probe: %1 on %2 (%3), device %4, model %5")
                          .arg(request.engine, request.backend,
                               request.card.isEmpty() ? QStringLiteral("automatic") : request.card)
                          .arg(request.device)
                          .arg(QFileInfo(request.model).fileName()));

    int code = kExitLoadFailed;
    try {
        ComputeDevices::loadDeviceBackends();
        if (request.engine == QLatin1String("whisper"))
            code = runWhisper(request);
        else if (request.engine == QLatin1String("vad"))
            code = runVad(request);
        else
            code = runLlama(request);
    } catch (const std::exception &e) {
        log(Logger::WARNING, QStringLiteral("probe: %1").arg(QString::fromLocal8Bit(e.what())));
        code = kExitLoadFailed;
    } catch (...) {
        log(Logger::WARNING, QStringLiteral("probe: failed"));
        code = kExitLoadFailed;
    }
    log(Logger::INFO, QStringLiteral("probe: done, exit %1").arg(code));
    return code;
}

} // namespace GpuProbeChild
