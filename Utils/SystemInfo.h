#pragma once

#include <QtGlobal>

// Facts about the machine for the engines and diagnostics.
namespace SystemInfo {

// Physical memory in bytes; 0 when it cannot be read.
quint64 physicalMemoryBytes();
// Threads for one inference job: three quarters of the logical processors (at
// least 1); a positive request can only lower that.
int inferenceThreads(int requested);
// Emulation of an x64 build on ARM64: never on this platform.
bool x64OnArm64();
// Memory that could still be committed; 0 means no figure is available here.
qint64 availableCommitBytes();

} // namespace SystemInfo
