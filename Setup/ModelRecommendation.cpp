/*
 * Turns a few facts about the machine into the id of a Whisper model. thisMachine() collects
 * memory, thread count and the best GPU; whisperIdFor() works on that struct alone, so a
 * hand-filled Machine gets the same answer. The GPU facts come from a replaceable query, kept
 * under a mutex, or from ComputeDevices while none is set.
 */
#include "ModelRecommendation.h"

#include <QMutex>
#include <QThread>

#include "Setup/ComputeDevices.h"
#include "Utils/SystemInfo.h"

namespace ModelRecommendation {

namespace {

QMutex s_queryMutex;
GpuQuery s_query;

constexpr quint64 kGpuMemoryFloor = 5905580032ULL;   // 5.5 GiB
constexpr quint64 kRamFloor = 16106127360ULL;        // 15 GiB

} // namespace

void setGpuQuery(GpuQuery query)
{
    QMutexLocker lock(&s_queryMutex);
    s_query = std::move(query);
}

Machine thisMachine(bool checkStarts)
{
    Machine m;
    // Kind 0 would recommend the large model to every machine, GPU or not.
    m.kind = 1;
    m.ramBytes = SystemInfo::physicalMemoryBytes();
    m.cpuThreads = QThread::idealThreadCount();
    GpuQuery query;
    {
        // The query is copied under the lock and called after its release, so a slow one holds up
        // no other caller and may itself call setGpuQuery() without a deadlock.
        QMutexLocker lock(&s_queryMutex);
        query = s_query;
    }
    GpuFacts gpu;
    if (query) {
        gpu = query(checkStarts);
    } else {
        const ComputeDevices::AutoGpu best = ComputeDevices::autoGpu(checkStarts);
        gpu = GpuFacts{best.found, best.discrete, best.totalBytes};
    }
    if (gpu.found) {
        m.gpuClass = gpu.discrete ? GpuClass::Discrete : GpuClass::Integrated;
        m.gpuMemoryBytes = gpu.totalBytes;
    }
    return m;
}

QString whisperIdFor(const Machine &machine)
{
    if (machine.kind == 2 || machine.kind == 3)
        return QStringLiteral("whisper_model");
    if (machine.kind == 0)
        return QStringLiteral("whisper_large_v3_turbo");
    // All three must hold: a discrete GPU with 6 GiB beside 8 GiB of RAM still gets whisper_model.
    const bool strong = machine.gpuClass == GpuClass::Discrete && machine.gpuMemoryBytes >= kGpuMemoryFloor
                        && machine.ramBytes >= kRamFloor;
    return strong ? QStringLiteral("whisper_large_v3_turbo") : QStringLiteral("whisper_model");
}

QString gpuClassName(GpuClass gpuClass)
{
    switch (gpuClass) {
    case GpuClass::Discrete: return QStringLiteral("discrete");
    case GpuClass::Integrated: return QStringLiteral("integrated");
    default: return QStringLiteral("none");
    }
}

} // namespace ModelRecommendation
