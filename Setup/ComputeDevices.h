#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <vector>

#include <ggml-backend.h>

// Every question the program asks about GPUs, answered from ggml's device
// registry: which GPU backends exist, how devices are named and ranked, how the
// user's compute-device choice ("auto", "cpu", "<backend>" or
// "<backend>:<card>") resolves for each engine, and what the device selector
// offers. Static functions, safe on any thread; the only state is a cache of
// whether each backend starts.
class ComputeDevices
{
public:
    // One device as the registry reports it. Memory is read only when asked for.
    struct Device
    {
        QString backend;     // registry name in lower case; empty without a registry
        QString name;
        QString description; // as reported, untrimmed
        int type = GGML_BACKEND_DEVICE_TYPE_CPU;
        quint64 freeBytes = 0;
        quint64 totalBytes = 0;
        ggml_backend_dev_t handle = nullptr;

        bool isGpu() const;
        bool discrete() const { return type == GGML_BACKEND_DEVICE_TYPE_GPU; }
        QString cardName() const { return description.trimmed(); }
        QString label() const { return QStringLiteral("%1 (%2)").arg(name, description); }
    };

    // Where the devices come from: ggml's registry unless a test puts a list in
    // its place. start tries to create a backend instance on a device.
    struct Registry
    {
        std::function<QList<Device>(bool withMemory)> devices;
        std::function<bool(const Device &)> start;
    };
    // An empty registry restores ggml's. Clears the start cache.
    static void setRegistry(const Registry &registry);

    struct WhisperDevice
    {
        int gpuIndex = 0; // among all GPU devices of the registry, every backend counted
        bool discrete = false;
        quint64 freeBytes = 0;
        quint64 totalBytes = 0;
        QString label;
        QString description; // card name
    };

    struct AutoGpu
    {
        bool found = false;
        bool discrete = false;
        quint64 totalBytes = 0;
    };

    // Devices the language model splits its layers across; empty = the CPU.
    using DeviceSet = std::vector<ggml_backend_dev_t>;

    // Loads ggml's CPU module, once per process: all that start-up needs.
    static void loadBackends();
    // Loads the GPU modules as well, once per process, and logs the devices then
    // registered. Loading changes ggml's device registry, so every read of it (a
    // device question, a model load) comes after this; the device questions below
    // call it themselves. It starts the system's GPU drivers, which take tens of
    // MB: an idle program leaves them unloaded.
    static void loadDeviceBackends();

    // The thread count of the CPU-side BLAS products (an optimised BLAS the BLAS
    // module runs on) for the work that follows; a job sets its own count first.
    static void setBlasThreads(int threads);

    static QStringList gpuBackends();
    static QList<QVariantMap> options();
    static QString effectiveBackend(const QString &choice);
    static QString cardChoice(const QString &backend, const QString &card);
    static QString choiceBackend(const QString &choice);
    static QString choiceCard(const QString &choice);
    static QString effectiveCard(const QString &choice);
    static QString summaryBackend(const QString &choice);
    static bool summariesFollowDevice();
    static bool ranksBefore(bool aDiscrete, quint64 aTotalBytes, bool bDiscrete, quint64 bTotalBytes);
    static QString backendDisplayName(const QString &backend);

    static QList<WhisperDevice> whisperDevices(const QString &backend, const QString &card);
    static quint64 whisperFreeMemory(int gpuIndex);
    static bool backendStarts(const QString &backend);
    static QString describe(const QString &backend);
    static DeviceSet llamaDevices(const QString &backend, const QString &card, int attempt);
    static AutoGpu autoGpu(bool checkStarts);
    // Logs the devices registered so far, without loading any module.
    static void logAvailable();

private:
    ComputeDevices() = delete;
};
