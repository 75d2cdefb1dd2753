// Loading the speech model and choosing the compute device it runs on: the
// load and its checks, the device and its memory, and the move to the next
// device when a GPU fails.

#include "Processing/WhisperEngine.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <exception>

#include "Audio/SharedAudio.h"
#include "Processing/EngineLibraries.h"
#include "Processing/SegmentMerge.h"
#include "Processing/TranscriptQuality.h"
#include "Processing/linux/WhisperVadThreads.h"
#include "Setup/ComputeDevices.h"
#include "Setup/DamagedModels.h"
#include "Setup/EnginePolicy.h"
#include "Setup/GpuMemory.h"
#include "Setup/GpuProbe.h"
#include "Utils/CrashReporter.h"
#include "Utils/Logger.h"
#include "Utils/SystemInfo.h"

namespace {

constexpr quint64 kMinModelBytes = 1048576;

// A function-local static is built on first use, and C++ makes that thread-safe. It guards
// loadRecord, which lastLoad may read from any thread.
QMutex &loadMutex()
{
    static QMutex m;
    return m;
}

// Hands out a bare reference, so callers hold loadMutex for as long as they use it.
WhisperEngine::LoadInfo &loadRecord()
{
    static WhisperEngine::LoadInfo info;
    return info;
}

void setLoadRecord(const QString &backend, const QString &reason)
{
    // Both fields change under one lock, so a reader can't see the backend of one load with the
    // reason of another.
    QMutexLocker lock(&loadMutex());
    loadRecord() = {backend, reason};
}

} // namespace

WhisperEngine::LoadInfo WhisperEngine::lastLoad()
{
    QMutexLocker lock(&loadMutex());
    // The copy is made before the lock is released.
    return loadRecord();
}

// A voice-activity model that whisper cannot load would fail every job; such a
// file is reported (whisper logs why) and the job runs without it. A new file
// is loaded in the trial child first, like the speech model.
bool WhisperEngine::vadModelLoads(const QString &path)
{
    EngineLibraries::registerWithDamagedModels();
    if (!DamagedModels::check(path, ModelFileCheck::Format::WhisperVad).ok)
        return false;
    QString why;
    if (!GpuProbe::firstLoadPasses(QStringLiteral("vad"), path, &why))
        return false;
    whisper_vad_context_params params = whisper_vad_default_context_params();
    params.n_threads = 1;
    // On the CPU a refusal can't stem from the graphics card or its memory.
    params.use_gpu = false;
    const char *failure = "whisper refused it";
    // The count before the load lets refusalIsTheFiles tell a shortage of memory during it from a
    // bad file.
    const quint64 allocationFailures = DamagedModels::allocationFailures();
    try {
        Logger::handFile(path);
        whisper_vad_context *vad = whisper_vad_init_from_file_with_params(QFile::encodeName(path).constData(), params);
        if (vad) {
            const bool speech = vadFindsKnownSpeech(vad);
            whisper_vad_free(vad);
            if (speech)
                return true;
            // Replaces the default reason, which stands when whisper returned no context or threw.
            failure = "it finds no speech in a known second of speech";
        }
    } catch (const std::exception &e) {
        DamagedModels::noteLibraryLogLine(QString::fromUtf8(e.what()));
    } catch (...) {
    }
    // The answer is false either way; the file is marked only when the refusal is its own fault.
    if (DamagedModels::refusalIsTheFiles(path, allocationFailures))
        DamagedModels::markLibraryFailure(path, QLatin1String(failure), DamagedModels::Library::Whisper);
    return false;
}

// Reads raw 16-bit samples from the program's resources; the list is empty when the resource can't
// be opened.
std::vector<float> WhisperEngine::knownSpeech()
{
    QFile file(QStringLiteral(":/speech/known-speech.pcm"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pcm = file.readAll();
    // Two bytes make a sample, and an odd last byte is dropped: 7 bytes give 3 samples.
    std::vector<float> samples(size_t(pcm.size()) / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        qint16 v = 0;
        // Copying avoids reading a qint16 through a char pointer that may not be aligned for it.
        std::memcpy(&v, pcm.constData() + 2 * i, 2);
        // Scales to the range from -1.0 to just under 1.0: -32768 becomes -1.0 and 16384 becomes
        // 0.5.
        samples[i] = float(v) / 32768.0f;
    }
    return samples;
}

bool WhisperEngine::vadFindsKnownSpeech(whisper_vad_context *vad)
{
    std::vector<float> samples = knownSpeech();
    // Detection stores its probabilities in the context, and the segments below are built from
    // them, so it has to run first. An empty sample also counts as nothing found.
    if (samples.empty() || !whisper_vad_detect_speech(vad, samples.data(), int(samples.size())))
        return false;
    whisper_vad_segments *segments = whisper_vad_segments_from_probs(vad, whisper_vad_default_params());
    if (!segments)
        return false;
    const bool found = whisper_vad_segments_n_segments(segments) > 0;
    // The segments belong to this function, so their number is read before they are freed.
    whisper_vad_free_segments(segments);
    return found;
}

quint64 WhisperEngine::gpuBytesNeeded(quint64 fileBytes)
{
    // The file size plus a fifth plus 256 MiB. A file of 1,000,000,000 bytes needs 1,468,435,456.
    return fileBytes + fileBytes / 5 + 268435456ull;
}

bool WhisperEngine::ensureModelLoaded(QString *error)
{
    // The key holds the settings asked for, not the device in use, so a model that ended up on the
    // CPU is kept while the settings stay the same. A failed run forces a new load.
    if (m_ctx && !m_runFailed && m_loadedModelPath == m_config.modelPath
        && m_loadedUseGpu == m_config.useGpu && m_loadedBackend == m_config.computeDevice
        && m_loadedCard == m_config.card)
        return true;

    // The old model goes first, so its memory is free again by the time chooseDevice compares what
    // the cards have left.
    releaseModel();
    // Emptied so that lastLoad doesn't show an earlier load when this one stops at a file check.
    setLoadRecord(QString(), QString());
    // Cleared before the file checks as well: recoverFromGpuFailure takes an empty backend after a
    // failed load as the sign that no GPU is left to try.
    m_backend.clear();
    ComputeDevices::loadDeviceBackends();
    // Its failures and whisper's lines name the file.
    Logger::handFile(m_config.modelPath);

    const QFileInfo file(m_config.modelPath);
    if (!file.exists() || !file.isFile()) {
        *error = QStringLiteral("Whisper model not found: %1").arg(m_config.modelPath);
        return false;
    }
    if (quint64(file.size()) < kMinModelBytes) {
        *error = QStringLiteral("Whisper model looks truncated (%1 bytes): %2")
                     .arg(file.size())
                     .arg(m_config.modelPath);
        // No speech model is this small: a download cut short, which the row offers again.
        DamagedModels::mark(m_config.modelPath, QStringLiteral("smaller than 1 MiB"));
        return false;
    }
    EngineLibraries::registerWithDamagedModels();
    const ModelFileCheck::Result checked = DamagedModels::check(m_config.modelPath, ModelFileCheck::Format::Whisper);
    // A check that reached no verdict on the file is reported as a lack of memory, not as damage.
    if (!checked.ok) {
        *error = (checked.judged ? QStringLiteral("Whisper model is damaged (%1): %2")
                                 : QStringLiteral("Not enough memory to load the whisper model (%1): %2"))
                     .arg(checked.reason, m_config.modelPath);
        return false;
    }
    QString why;
    bool outOfMemory = false;
    if (!GpuProbe::firstLoadPasses(QStringLiteral("whisper"), m_config.modelPath, &why, &outOfMemory)) {
        *error = (outOfMemory ? QStringLiteral("Not enough memory to load the whisper model (%1): %2")
                              : QStringLiteral("Whisper model is damaged (%1): %2"))
                     .arg(why, m_config.modelPath);
        return false;
    }

    // From here on an empty m_backend means the CPU. The steps below may still empty it, and a
    // later reason replaces an earlier one.
    m_backend = resolvedBackend();
    QString reason;
    const QString disabled = EnginePolicy::disabledBackend();
    if (m_backend.isEmpty() && !disabled.isEmpty() && ComputeDevices::gpuBackends().contains(disabled))
        reason = QStringLiteral("crash_policy");
    // Set by chooseDevice when it found no device; it takes precedence over the crash policy.
    if (!m_pinnedCpuReason.isEmpty())
        reason = m_pinnedCpuReason;
    if (!m_backend.isEmpty() && !ComputeDevices::backendStarts(m_backend)) {
        m_backend.clear();
        reason = QStringLiteral("init_failed");
    }
    if (!m_backend.isEmpty())
        chooseDevice(quint64(file.size()), &reason);

    // Recorded after the device is settled but before the load, so a load that fails still shows
    // where it was tried.
    setLoadRecord(m_backend.isEmpty() ? QStringLiteral("cpu") : m_backend, reason);

    whisper_context_params cp = whisper_context_default_params();
    cp.use_gpu = !m_backend.isEmpty();
    if (cp.use_gpu)
        cp.gpu_device = m_deviceIndex;

    log(Logger::INFO,
        QStringLiteral("Loading whisper model: %1 (gpu=%2)").arg(Logger::pathTag(m_config.modelPath), gpuText()));
    if (!disabled.isEmpty())
        log(Logger::WARNING, QStringLiteral("whisper: %1 disabled by crash fallback: %2").arg(disabled, EnginePolicy::reason()));

    const QByteArray device = m_backend.isEmpty() ? QByteArrayLiteral("cpu") : ComputeDevices::describe(m_backend).toUtf8();
    CrashReporter::setGpu(device.constData());
    // Set before whisper is called, so a crash inside the load is filed under this stage and
    // device.
    CrashReporter::setStage(crashStage("load").constData());
    bool injected = false;
    const quint64 allocationFailures = DamagedModels::allocationFailures();
    // Only a GPU load takes the injected fault, and reading it clears it, so a single load fails.
    // m_ctx then stays null and the usual failure path below runs.
    if (cp.use_gpu) {
        QMutexLocker lock(&faultMutex());
        injected = faultPlan().failNextLoad;
        faultPlan().failNextLoad = false;
    }
    if (!injected) {
        try {
            m_ctx = whisper_init_from_file_with_params(m_config.modelPath.toUtf8().constData(), cp);
        } catch (const std::exception &e) {
            log(Logger::CRITICAL, QStringLiteral("whisper: loading the model failed: %1").arg(QString::fromUtf8(e.what())));
            DamagedModels::noteLibraryLogLine(QString::fromUtf8(e.what()));
            m_ctx = nullptr;
        } catch (...) {
            log(Logger::CRITICAL, QStringLiteral("whisper: loading the model failed"));
            m_ctx = nullptr;
        }
    }
    CrashReporter::setStage("idle");

    if (!m_ctx) {
        *error = (DamagedModels::memoryRanShort(allocationFailures)
                      ? QStringLiteral("Not enough memory to load the whisper model: %1")
                      : QStringLiteral("Failed to load whisper model: %1"))
                     .arg(m_config.modelPath);
        // On the CPU only the file explains a refusal, unless memory ran out or the
        // file could not be read; a GPU may fail for its own reasons.
        if (!cp.use_gpu && DamagedModels::refusalIsTheFiles(m_config.modelPath, allocationFailures))
            DamagedModels::markLibraryFailure(m_config.modelPath, QStringLiteral("whisper refused it"),
                                              DamagedModels::Library::Whisper);
        return false;
    }
    // The key is stored only after success, so a failed load can't be mistaken for a loaded model.
    m_loadedModelPath = m_config.modelPath;
    m_loadedUseGpu = m_config.useGpu;
    m_loadedBackend = m_config.computeDevice;
    m_loadedCard = m_config.card;
    return true;
}

// Takes the first device in the listed order that isn't excluded and has room, then has it probed.
// If none qualifies or the probe refuses, it empties m_backend, which makes the caller load on the
// CPU.
void WhisperEngine::chooseDevice(quint64 fileBytes, QString *reason)
{
    const quint64 need = gpuBytesNeeded(fileBytes);
    bool releaseAsked = false;
    bool chosen = false;
    for (const ComputeDevices::WhisperDevice &d : ComputeDevices::whisperDevices(m_backend, m_config.card)) {
        if (m_excluded.contains(d.gpuIndex))
            continue;
        quint64 free = d.freeBytes;
        int released = 0;
        // Idle models are asked to leave once per call, whatever the number of cards. Free memory
        // is measured again only if some did.
        if (!releaseAsked && GpuMemory::worthReleasing(free, need)) {
            releaseAsked = true;
            released = GpuMemory::releaseIdle(1500);
            if (released > 0)
                free = ComputeDevices::whisperFreeMemory(d.gpuIndex);
        }
        const bool fits = GpuMemory::fits(free, need);
        // Shifting by 20 turns bytes into whole MiB: 1,468,435,456 is logged as 1400.
        log(Logger::INFO, QStringLiteral("whisper: %1 has %2 MB free, the model needs about %3 MB%4%5")
                              .arg(d.label)
                              .arg(free >> 20)
                              .arg(need >> 20)
                              .arg(released > 0 ? QStringLiteral(" (after %1 model(s) left video memory)").arg(released) : QString(),
                                   fits ? QString() : QStringLiteral(": not enough")));
        if (fits) {
            m_deviceIndex = d.gpuIndex;
            m_deviceLabel = d.label;
            chosen = true;
            break;
        }
    }
    if (!chosen) {
        log(Logger::WARNING, m_excluded.isEmpty()
                                 ? QStringLiteral("whisper: not enough free memory on %1; this job runs on the CPU").arg(m_backend)
                                 : QStringLiteral("whisper: no other %1 device to run on; this job runs on the CPU").arg(m_backend));
        m_backend.clear();
        // Once a device has been excluded, the failure that excluded it is the reason, even if
        // another card merely lacked room. The member keeps it, so later loads report it while it
        // is set.
        m_pinnedCpuReason = m_excluded.isEmpty() ? QStringLiteral("low_memory") : m_exclusionReason;
        *reason = m_pinnedCpuReason;
        return;
    }
    GpuProbe::Request request;
    request.engine = QStringLiteral("whisper");
    request.backend = m_backend;
    request.card = m_config.card;
    request.device = m_deviceIndex;
    request.model = m_config.modelPath;
    request.mlock = false;
    // Only the chosen device is probed. A refusal leads straight to the CPU without trying another
    // card, and the reason isn't pinned.
    if (!GpuProbe::allow(request)) {
        m_backend.clear();
        *reason = QStringLiteral("probe_failed");
    }
}

// Tries the same device once more if video memory could be freed, then excludes one device after
// another. True may also mean that the model now runs on the CPU.
bool WhisperEngine::recoverFromGpuFailure(const QString &step, const QString &reason, QString *error)
{
    // Already on the CPU there is nothing to fall back to, and the error text is left alone.
    if (m_backend.isEmpty())
        return false;
    releaseModel();
    // The failed device isn't excluded yet, so this retry can pick it again. The flag keeps a
    // further failure from repeating the step, and if nothing was freed the retry is skipped.
    if (!m_holdersReleased) {
        m_holdersReleased = true;
        if (GpuMemory::releaseIdle(10000) > 0) {
            log(Logger::WARNING, QStringLiteral("whisper: %1 failed on %2; video memory was freed, trying it again").arg(step, m_deviceLabel));
            if (ensureModelLoaded(error))
                return true;
            log(Logger::WARNING, QStringLiteral("whisper: %1").arg(Logger::withHandedFileTags(*error)));
            releaseModel();
        }
    }
    QString what = step;
    // Each round excludes the device that failed last, so the choices run out. With cards 0 and 1,
    // a failure on 0 leads to 1; if loading there fails too, chooseDevice finds none and the CPU
    // is tried.
    for (;;) {
        log(Logger::WARNING, QStringLiteral("whisper: %1 failed on %2; trying what is left").arg(what, m_deviceLabel));
        m_excluded.append(m_deviceIndex);
        m_exclusionReason = reason;
        if (ensureModelLoaded(error))
            return true;
        log(Logger::WARNING, QStringLiteral("whisper: %1").arg(Logger::withHandedFileTags(*error)));
        releaseModel();
        // The failed attempt was on the CPU or stopped at a file check, so another device wouldn't
        // help.
        if (m_backend.isEmpty())
            return false;
        // Later rounds follow a failed load, not the step that failed first, and the log names it
        // so.
        what = QStringLiteral("loading the model");
    }
}
