#pragma once

#include <QtGlobal>

// Facts about the machine for the engines and diagnostics.
namespace SystemInfo {

// Physical memory in bytes; 0 when it cannot be read.
quint64 physicalMemoryBytes();
// Threads for one inference job: three quarters of the logical processors (at
// least 1); a positive request can only lower that.
int inferenceThreads(int requested);
// The thread count for a job starting now: at most threads, and no more than
// the processors other programs leave free (measured over a tenth of a second;
// this process's own work counts as free), at least 1. Barrier-synchronised
// inference threads that outnumber the free processors wait on each other at
// every step, and a job on a busy desktop then takes tens of times longer.
int threadsBesideOtherWork(int threads);
// The rule behind it: threads limited to the free processors, rounded, at least 1.
int threadsForFreeProcessors(int threads, double freeProcessors);
// Emulation of an x64 build on ARM64: never on this platform.
bool x64OnArm64();
// Memory that could still be committed; 0 means no figure is available here.
qint64 availableCommitBytes();

} // namespace SystemInfo
