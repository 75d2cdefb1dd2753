#pragma once

#include <QString>

// Remembers, across runs, on which GPU backend the program died and in which
// engine, and decides from that whether the next job runs on the CPU and
// whether a backend stays off for this version. Every answer is read from the
// native settings store ("engines/...") at the moment of the call, so any
// thread may ask. The current version is the application's version string.
//
// A backend is a lower-case ggml backend name; "gpu" stands for every GPU
// backend. Stages are "-"-joined parts, the job first and the device last
// ("whisper-load-vulkan"); "startup" and "idle" name no job.
class EnginePolicy
{
public:
    // The last "-" part of the stage in lower case; empty without a "-".
    static QString deviceFromStage(const QString &stage);

    // The backend switched off for this version ("gpu" for all), or empty.
    static QString disabledBackend();
    static bool backendDisabled(const QString &backend);
    // Every GPU backend is off.
    static bool forceCpu();
    // Why the backend is off, translated; empty while nothing is.
    static QString reason();

    // How the previous run ended, fed once at start-up. A run stopped by a
    // termination signal is fed to neither.
    static void noteUncleanExit(const QString &stage, const QString &version, bool hadCrashRecord);
    static void noteCleanExit();

    // The engine's next job must run on the CPU; cpuJobDone when it has.
    static bool cpuForNextJob(const QString &engine);
    static void cpuJobDone(const QString &engine);
    // A job finished on this GPU backend: the death count starts again.
    static void noteGpuJobDone(const QString &backend);
    // Forgets everything (the diagnostics screen's "try again").
    static void reset();

    // The stored request to prove a backend in a separate process first.
    static bool probePending(const QString &backend, const QString &engine);
    static QString probeStage();
    static void probePassed(const QString &backend, const QString &engine);
    static void probeFailed(const QString &backend);
    // Whether noteUncleanExit stores such a request; off at program start.
    static void setProbeSupported(bool supported);
    static bool probeSupported();

private:
    EnginePolicy() = delete;
};
