#pragma once

#include <QtGlobal>

// Facts about the machine for the engines and diagnostics.
namespace SystemInfo {

// Physical memory in bytes; 0 when it cannot be read.
quint64 physicalMemoryBytes();
// Logical processors this process may run on (its affinity, which a container's
// CPU set narrows), at least 1.
int usableProcessors();
// Threads for one inference job: three quarters of the usable processors (at
// least 1); a positive request can only lower that.
int inferenceThreads(int requested);
// The thread count for a job starting now: at most threads, and no more than
// the usable processors other programs leave free (this process's own work
// counts as free), at least 1. Barrier-synchronised inference threads that
// outnumber the free processors wait on each other at every step, and a job on
// a busy desktop then takes tens of times longer. While a ProcessorWatch lives
// the last few tenths of a second are already measured and the call does not
// wait; otherwise it measures a tenth of a second first.
int threadsBesideOtherWork(int threads);
// Whether threadsBesideOtherWork can answer now from a watch's readings.
bool processorUseMeasured();
// Held while an engine has a model loaded: a sampler thread reads the
// processors' use every tenth of a second until the last watch ends.
class ProcessorWatch
{
public:
    ProcessorWatch();
    ~ProcessorWatch();
    ProcessorWatch(const ProcessorWatch &) = delete;
    ProcessorWatch &operator=(const ProcessorWatch &) = delete;
};
// The rule behind it: threads limited to the free processors, rounded, at least 1.
int threadsForFreeProcessors(int threads, double freeProcessors);
// Emulation of an x64 build on ARM64: never on this platform.
bool x64OnArm64();
// Memory that could still be committed; 0 means no figure is available here.
qint64 availableCommitBytes();
// Whether this process could map `bytes` of private, writable memory now: false
// when an address-space limit or strict overcommit would refuse them. Nothing
// is touched, and the mapping goes again at once. Safe in a signal handler.
bool canMapMemory(quint64 bytes);

} // namespace SystemInfo
