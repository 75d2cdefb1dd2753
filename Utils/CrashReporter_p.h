#pragma once

// State shared by the crash reporter's two halves: the Qt side (marker, stages,
// reports, install) and the crash path (signal handlers and crash records).
// The crash path reads these buffers without locks, so text that changes while
// the program runs is stored and read one byte at a time with atomic accesses.

#include <atomic>
#include <cstddef>

namespace CrashState {

constexpr std::size_t kStageSize = 64;
constexpr std::size_t kPathSize = 1024;
constexpr std::size_t kVersionSize = 32;
constexpr std::size_t kGpuSize = 160;
constexpr std::size_t kAbortSize = 1024;
constexpr int kMaxFrames = 64;

// Copies at most size - 1 bytes of text (null: empty), turning line feeds into
// blanks, and ends with a NUL; every byte is an atomic store.
void storeText(char *buffer, std::size_t size, const char *text);
// Reads a buffer written by storeText into out (NUL-terminated); returns the length.
std::size_t loadText(const char *buffer, std::size_t size, char *out, std::size_t outSize);

// Filled by install before any handler is in place, constant afterwards.
extern char versionText[kVersionSize];
extern char recordPath[kPathSize];
extern char markerPath[kPathSize];

extern char stageText[kStageSize]; // the current stage of the process
char *threadStage(); // the calling thread's own stage (kStageSize bytes)
extern char gpuText[kGpuSize];
extern char abortMessage[kAbortSize];

extern std::atomic<int> stopSignal;

// Installs the terminate handler, the alternate stack, the crash and the stop
// signal handlers. quitFd: write end of the pipe that asks the main thread to
// quit on SIGTERM/SIGHUP, or -1 to let those signals end the process at once.
void installHandlers(int quitFd);

const char *stopSignalName(int signal);

} // namespace CrashState
