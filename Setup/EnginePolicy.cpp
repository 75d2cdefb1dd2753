/*
 * Turns GPU deaths, recorded in the native settings store, into decisions: run one job on the CPU,
 * test a backend first, or keep a backend off for one version. noteUncleanExit moves the record on
 * from suspicion to counted death to disabled backend, while noteCleanExit, noteGpuJobDone and
 * cpuJobDone each clear the part that no longer holds. A probe request is kept beside it, which
 * probePassed shortens engine by engine and probeFailed turns into a disable. The queries read the
 * store afresh at each call; the probe-supported flag alone lives in memory.
 */
#include "EnginePolicy.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <atomic>

#include "Utils/Logger.h"
#include "Utils/NativeSettings.h"

namespace {

const QString kForceCpuVersion = QStringLiteral("engines/forceCpuVersion");
const QString kForceCpuReason = QStringLiteral("engines/forceCpuReason");
const QString kForceCpuStage = QStringLiteral("engines/forceCpuStage");
const QString kDisabledBackend = QStringLiteral("engines/disabledBackend");
const QString kSuspectBackend = QStringLiteral("engines/suspectBackend");
const QString kSuspectVersion = QStringLiteral("engines/suspectVersion");
const QString kSuspectStage = QStringLiteral("engines/suspectStage");
const QString kGpuCrashCount = QStringLiteral("engines/gpuCrashCount");
const QString kGpuCrashBackend = QStringLiteral("engines/gpuCrashBackend");
const QString kGpuCrashVersion = QStringLiteral("engines/gpuCrashVersion");
const QString kCpuForNextJob = QStringLiteral("engines/cpuForNextJob");
const QString kProbeBackend = QStringLiteral("engines/probeBackend");
const QString kProbeEngines = QStringLiteral("engines/probeEngines");
const QString kProbeVersion = QStringLiteral("engines/probeVersion");
const QString kProbeStage = QStringLiteral("engines/probeStage");

// These lists copy the strings above, so they must stay below them: globals of one source file are
// initialised in the order they are declared.
const QStringList kSuspectKeys{kSuspectBackend, kSuspectVersion, kSuspectStage};
const QStringList kCrashCountKeys{kGpuCrashCount, kGpuCrashBackend, kGpuCrashVersion};
const QStringList kProbeKeys{kProbeBackend, kProbeEngines, kProbeVersion, kProbeStage};

// False in each new run, so setProbeSupported has to come before noteUncleanExit for a probe
// request to be stored.
std::atomic<bool> s_probeSupported{false};

// One settings object per call; a store that cannot be read answers as if it
// held no record.
class Store
{
public:
    QString text(const QString &key) const { return readable() ? m_settings.value(key).toString() : QString(); }
    int number(const QString &key) const { return readable() ? m_settings.value(key).toInt() : 0; }
    bool has(const QString &key) const { return readable() && m_settings.contains(key); }
    void set(const QString &key, const QVariant &value) { m_settings.setValue(key, value); }
    void remove(const QStringList &keys)
    {
        for (const QString &key : keys)
            m_settings.remove(key);
    }

private:
    bool readable() const { return m_settings.status() == QSettings::NoError; }
    mutable NativeSettings m_settings;
};

void warn(const QString &message)
{
    Logger::instance()->log(Logger::WARNING, message, QStringLiteral(__FILE__));
}

QString currentVersion()
{
    return QCoreApplication::applicationVersion();
}

QString label(const QString &backend)
{
    return backend == QLatin1String("gpu") ? QStringLiteral("GPU inference") : backend;
}

QString englishReason(const QString &stage)
{
    return QStringLiteral("The app stopped unexpectedly during '%1'").arg(stage);
}

// The version decides whether the record counts: disabledBackend ignores it under any other
// version, so an update needs no clean-up. The stage is stored beside the English sentence so that
// reason can build a translated one.
void writeDisable(Store &store, const QString &version, const QString &stage, const QString &backend)
{
    store.set(kForceCpuVersion, version);
    store.set(kForceCpuReason, englishReason(stage));
    store.set(kForceCpuStage, stage);
    store.set(kDisabledBackend, backend);
}

QStringList probeEngineList(const Store &store)
{
    // Skipping empty parts makes an absent record an empty list, not a list holding one empty
    // name.
    return store.text(kProbeEngines).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

QString EnginePolicy::deviceFromStage(const QString &stage)
{
    const qsizetype dash = stage.lastIndexOf(QLatin1Char('-'));
    return dash < 0 ? QString() : stage.mid(dash + 1).toLower();
}

QString EnginePolicy::disabledBackend()
{
    const Store store;
    const QString version = store.text(kForceCpuVersion);
    // An absent record reads as an empty version, which would otherwise match an application that
    // has no version set.
    if (version.isEmpty() || version != currentVersion())
        return {};
    const QString backend = store.text(kDisabledBackend);
    // A record that names no backend switches all of them off.
    return backend.isEmpty() ? QStringLiteral("gpu") : backend;
}

bool EnginePolicy::backendDisabled(const QString &backend)
{
    const QString disabled = disabledBackend();
    // This works one way only: with "gpu" off every name is off, but with just "vulkan" off,
    // asking about "gpu" gives false.
    return !disabled.isEmpty() && (disabled == QLatin1String("gpu") || disabled == backend);
}

bool EnginePolicy::forceCpu()
{
    return disabledBackend() == QLatin1String("gpu");
}

QString EnginePolicy::reason()
{
    if (disabledBackend().isEmpty())
        return {};
    const Store store;
    const QString stage = store.text(kForceCpuStage);
    // The stage yields a sentence in the language in use now; the stored English one serves a
    // record without a stage.
    if (!stage.isEmpty())
        return QCoreApplication::translate("EnginePolicy", "The app stopped unexpectedly during '%1'").arg(stage);
    return store.text(kForceCpuReason);
}

// With crash records, the first death on "vulkan" sets the count to 1 and sends the next job to
// the CPU, and the second disables the backend. Without them each step takes two sessions:
// suspect, counted, suspect, disabled. Another backend or version in between starts the comparison
// afresh.
void EnginePolicy::noteUncleanExit(const QString &stage, const QString &version, bool hadCrashRecord)
{
    if (!stage.contains(QLatin1Char('-')))
        return;
    const QString backend = deviceFromStage(stage);
    // A stage such as "whisper-load-cpu" stops here, since it counts against no GPU backend.
    if (backend == QLatin1String("startup") || backend == QLatin1String("idle") || backend == QLatin1String("cpu"))
        return;

    Store store;
    // Stored before the death is weighed, so even a session that only raises suspicion asks for a
    // probe. The disabling branch below removes the request again.
    if (s_probeSupported.load()) {
        store.set(kProbeBackend, backend);
        store.set(kProbeEngines, QStringLiteral("whisper,llama"));
        store.set(kProbeVersion, version);
        store.set(kProbeStage, stage);
    }

    if (!hadCrashRecord) {
        if (store.text(kSuspectBackend) == backend && store.text(kSuspectVersion) == version) {
            warn(QStringLiteral("[EnginePolicy] Second session in a row ended without a crash record on %1")
                     .arg(backend));
        } else {
            store.set(kSuspectBackend, backend);
            store.set(kSuspectVersion, version);
            store.set(kSuspectStage, stage);
            warn(QStringLiteral("[EnginePolicy] Previous session ended without a crash record in %1; "
                                "%2 stays on unless the next one ends the same way")
                     .arg(stage, label(backend)));
            return;
        }
    }

    // The suspicion is used up once the death counts, so a later end without a crash record is
    // again a first one.
    store.remove(kSuspectKeys);
    // Backend and version must both match the counted death; otherwise the count below restarts at
    // 1 for the new pair.
    if (store.text(kGpuCrashBackend) == backend && store.text(kGpuCrashVersion) == version
        && store.number(kGpuCrashCount) >= 1) {
        store.remove(kCrashCountKeys);
        store.remove(kProbeKeys);
        store.remove({kCpuForNextJob});
        writeDisable(store, version, stage, backend);
        warn(QStringLiteral("[EnginePolicy] Previous session died in %1, the second time in a row; %2 disabled for %3")
                 .arg(stage, label(backend), version));
        return;
    }

    // "whisper-load-vulkan" gives "whisper". cpuForNextJob compares this exactly, so engines must
    // be asked for by their lower-case names.
    const QString job = stage.section(QLatin1Char('-'), 0, 0).toLower();
    store.set(kGpuCrashCount, 1);
    store.set(kGpuCrashBackend, backend);
    store.set(kGpuCrashVersion, version);
    store.set(kCpuForNextJob, job);
    warn(QStringLiteral("[EnginePolicy] Previous session died in %1; the next %2 job runs on the CPU, "
                        "%3 stays on unless it happens again")
             .arg(stage, job, label(backend)));
}

// Only the suspicion goes. A counted death outlasts a clean exit and waits for noteGpuJobDone,
// because a clean session need not have run a GPU job.
void EnginePolicy::noteCleanExit()
{
    Store store;
    if (store.has(kSuspectBackend))
        store.remove(kSuspectKeys);
}

bool EnginePolicy::cpuForNextJob(const QString &engine)
{
    // With no record the stored text is empty and would equal an empty engine name, hence the
    // first test.
    return !engine.isEmpty() && Store().text(kCpuForNextJob) == engine;
}

void EnginePolicy::cpuJobDone(const QString &engine)
{
    Store store;
    // Another engine's finished CPU job leaves the order in place for the engine it was meant for.
    if (!engine.isEmpty() && store.text(kCpuForNextJob) == engine)
        store.remove({kCpuForNextJob});
}

void EnginePolicy::noteGpuJobDone(const QString &backend)
{
    Store store;
    if (!store.has(kGpuCrashBackend))
        return;
    const QString counted = store.text(kGpuCrashBackend);
    // A death counted against "gpu" names no single backend, so a finished job on any of them
    // clears it.
    if (counted == backend || counted == QLatin1String("gpu"))
        store.remove(kCrashCountKeys);
}

void EnginePolicy::reset()
{
    Store store;
    store.remove({kForceCpuVersion, kForceCpuReason, kForceCpuStage, kDisabledBackend, kCpuForNextJob});
    store.remove(kSuspectKeys);
    store.remove(kCrashCountKeys);
    store.remove(kProbeKeys);
}

bool EnginePolicy::probePending(const QString &backend, const QString &engine)
{
    if (backend.isEmpty() || engine.isEmpty())
        return false;
    const Store store;
    const QString stored = store.text(kProbeBackend);
    if (stored.isEmpty() || store.text(kProbeVersion) != currentVersion())
        return false;
    // A request stored for "gpu" applies to whichever backend is asked about.
    if (stored != backend && stored != QLatin1String("gpu"))
        return false;
    return probeEngineList(store).contains(engine);
}

QString EnginePolicy::probeStage()
{
    return Store().text(kProbeStage);
}

// From "whisper,llama", a pass for "whisper" leaves "llama"; a pass for that one too empties the
// list and removes the whole request. An engine with nothing pending changes nothing.
void EnginePolicy::probePassed(const QString &backend, const QString &engine)
{
    if (!probePending(backend, engine))
        return;
    Store store;
    QStringList engines = probeEngineList(store);
    engines.removeAll(engine);
    if (engines.isEmpty())
        store.remove(kProbeKeys);
    else
        store.set(kProbeEngines, engines.join(QLatin1Char(',')));
}

void EnginePolicy::probeFailed(const QString &backend)
{
    if (backend.isEmpty())
        return;
    Store store;
    // Read before the probe keys are removed, since the disable record and the log line below
    // still need it.
    const QString stage = store.text(kProbeStage);
    store.remove(kProbeKeys);
    store.remove(kCrashCountKeys);
    store.remove(kSuspectKeys);
    store.remove({kCpuForNextJob});
    // The probe ran in this version, so the disable is filed under it, and under the backend
    // tested even when the request said "gpu".
    const QString version = currentVersion();
    writeDisable(store, version, stage, backend);
    warn(QStringLiteral("[EnginePolicy] After the app died in %1, the test of %2 in a separate process died too; "
                        "%2 disabled for %3")
             .arg(stage, backend, version));
}

void EnginePolicy::setProbeSupported(bool supported)
{
    s_probeSupported.store(supported);
}

bool EnginePolicy::probeSupported()
{
    return s_probeSupported.load();
}
