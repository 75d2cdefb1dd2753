#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// Which speech model suits this computer.
namespace ModelRecommendation {

enum class GpuClass { None = 0, Integrated = 1, Discrete = 2 };

struct Machine
{
    int kind = 0;   // which rule applies
    quint64 ramBytes = 0;
    int cpuThreads = 0;
    GpuClass gpuClass = GpuClass::None;
    quint64 gpuMemoryBytes = 0;
};

// What the automatic compute backend offers: its best GPU.
struct GpuFacts
{
    bool found = false;
    bool discrete = false;
    quint64 totalBytes = 0;
};
using GpuQuery = std::function<GpuFacts(bool checkStarts)>;
// Stands in for the compute devices' answer (tests); an empty query restores it.
void setGpuQuery(GpuQuery query);

// Kind 1 on this platform: the GPU and memory rule decides.
Machine thisMachine(bool checkStarts);
QString whisperIdFor(const Machine &machine);
QString gpuClassName(GpuClass gpuClass);

} // namespace ModelRecommendation
