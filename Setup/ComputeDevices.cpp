/*
 * Lists the compute devices, turns a stored device choice into a backend and card, and ranks the
 * GPUs for each engine. Device questions go through devices(), which asks the installed Registry
 * or, without one, loads ggml's modules and reads its registry afresh. A choice passes through
 * effectiveBackend and effectiveCard, and the results feed whisperDevices and llamaDevices. Two
 * things are shared between threads, each under its own mutex: the installed Registry and the
 * start answers. backendStarts takes the registry mutex while it holds the cache mutex, so no code
 * may take them in the opposite order.
 */
#include "ComputeDevices.h"

#include <QHash>
#include <QMutex>

#include <algorithm>

#include "Setup/EnginePolicy.h"
#include "Setup/linux/GgmlBackends.h"
#include "Utils/Logger.h"

namespace {

using Device = ComputeDevices::Device;

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

QString text(const char *value)
{
    return value ? QString::fromUtf8(value) : QString();
}

// The devices registered so far.
QList<Device> registeredDevices(bool withMemory)
{
    QList<Device> devices;
    const size_t count = ggml_backend_dev_count();
    for (size_t i = 0; i < count; ++i) {
        ggml_backend_dev_t dev = ggml_backend_dev_get(i);
        if (!dev)
            continue;
        Device d;
        ggml_backend_reg_t reg = ggml_backend_dev_backend_reg(dev);
        // Lower case matters because choices, the filter in gpusOf and the keys of
        // backendDisplayName are all compared exactly.
        d.backend = reg ? text(ggml_backend_reg_name(reg)).toLower() : QString();
        d.name = text(ggml_backend_dev_name(dev));
        d.description = text(ggml_backend_dev_description(dev));
        d.type = static_cast<int>(ggml_backend_dev_type(dev));
        d.handle = dev;
        // Without this flag both byte counts stay 0, so a list read that way cannot be ranked by
        // memory.
        if (withMemory) {
            size_t freeBytes = 0;
            size_t totalBytes = 0;
            ggml_backend_dev_memory(dev, &freeBytes, &totalBytes);
            d.freeBytes = freeBytes;
            d.totalBytes = totalBytes;
        }
        devices.append(d);
    }
    return devices;
}

QList<Device> readGgmlRegistry(bool withMemory)
{
    ComputeDevices::loadDeviceBackends();
    return registeredDevices(withMemory);
}

// Creates a backend instance and frees it at once: the answer is whether creation succeeded, and
// no instance outlives the call.
bool startGgmlDevice(const Device &device)
{
    if (!device.handle)
        return false;
    ggml_backend_t backend = ggml_backend_dev_init(device.handle, nullptr);
    if (!backend)
        return false;
    ggml_backend_free(backend);
    return true;
}

struct RegistryState
{
    QMutex mutex;
    ComputeDevices::Registry registry;
};

// A function-local static is built on first use, and C++ makes that safe when several threads
// arrive together.
RegistryState &registryState()
{
    static RegistryState s;
    return s;
}

struct StartCache
{
    QMutex mutex;
    QHash<QString, bool> answers;
};

StartCache &startCache()
{
    static StartCache c;
    return c;
}

// Hands out a copy, so the registry's callbacks run after the mutex is released and a slow one
// does not block setRegistry.
ComputeDevices::Registry currentRegistry()
{
    RegistryState &s = registryState();
    QMutexLocker lock(&s.mutex);
    return s.registry;
}

QList<Device> devices(bool withMemory = false)
{
    const ComputeDevices::Registry r = currentRegistry();
    return r.devices ? r.devices(withMemory) : readGgmlRegistry(withMemory);
}

QList<Device> gpusOf(const QString &backend, bool withMemory = false)
{
    QList<Device> result;
    for (const Device &d : devices(withMemory)) {
        if (d.isGpu() && d.backend == backend)
            result.append(d);
    }
    return result;
}

QStringList backendCards(const QString &backend)
{
    QStringList cards;
    for (const Device &d : gpusOf(backend))
        cards.append(d.cardName());
    return cards;
}

// Keeps the order of gpuBackends; effectiveBackend relies on it when it takes the first entry as
// the automatic choice.
QStringList usableBackends()
{
    QStringList usable;
    for (const QString &backend : ComputeDevices::gpuBackends()) {
        if (!EnginePolicy::backendDisabled(backend))
            usable.append(backend);
    }
    return usable;
}

// One selector row. An empty backend, as in the "auto" and "cpu" rows, leaves the display name
// empty too.
QVariantMap option(const QString &id, const QString &name, bool unavailable, const QString &backend)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("unavailable"), unavailable},
            {QStringLiteral("backend"), backend},
            {QStringLiteral("backendName"),
             backend.isEmpty() ? QString() : ComputeDevices::backendDisplayName(backend)}};
}

// Needs devices read with memory: otherwise the totals are both 0 and cards of the same kind tie.
bool deviceRanksBefore(const Device &a, const Device &b)
{
    return ComputeDevices::ranksBefore(a.discrete(), a.totalBytes, b.discrete(), b.totalBytes);
}

} // namespace

// Integrated GPUs count here, while discrete() accepts the other type alone. CPU and accelerator
// devices are left out.
bool ComputeDevices::Device::isGpu() const
{
    return type == GGML_BACKEND_DEVICE_TYPE_GPU || type == GGML_BACKEND_DEVICE_TYPE_IGPU;
}

void ComputeDevices::setRegistry(const Registry &registry)
{
    {
        // This scope releases the registry mutex before the cache mutex is taken. Holding both
        // here could deadlock with backendStarts, which locks the cache first and then reads the
        // registry.
        RegistryState &s = registryState();
        QMutexLocker lock(&s.mutex);
        s.registry = registry;
    }
    StartCache &c = startCache();
    QMutexLocker lock(&c.mutex);
    c.answers.clear();
}

void ComputeDevices::loadBackends()
{
    if (!GgmlBackends::loadCpu())
        log(Logger::CRITICAL, QStringLiteral("No ggml CPU back end could be loaded"));
}

void ComputeDevices::loadDeviceBackends()
{
    loadBackends();
    if (GgmlBackends::loadGpus())
        logAvailable();
}

void ComputeDevices::setBlasThreads(int threads)
{
    GgmlBackends::setBlasThreads(threads);
}

// Backends come in the order their first GPU appears in the registry, each once. Skipping empty
// names lets an empty string mean "no backend" elsewhere.
QStringList ComputeDevices::gpuBackends()
{
    QStringList backends;
    for (const Device &d : devices()) {
        if (d.isGpu() && !d.backend.isEmpty() && !backends.contains(d.backend))
            backends.append(d.backend);
    }
    return backends;
}

QList<QVariantMap> ComputeDevices::options()
{
    QList<QVariantMap> entries;
    const QString automatic = effectiveBackend(QStringLiteral("auto"));
    entries.append(option(QStringLiteral("auto"),
                          automatic.isEmpty() ? QStringLiteral("CPU") : backendDisplayName(automatic), false, {}));
    const QStringList backends = gpuBackends();
    for (const QString &backend : backends) {
        const bool unavailable = EnginePolicy::backendDisabled(backend);
        QStringList cards = backendCards(backend);
        // Two identical cards share one name and so one choice; they collapse to a single entry
        // and count as one card below.
        cards.removeDuplicates();
        // The plain backend row is dropped when it would add little: one backend with cards A and
        // B gives rows A and B. With a second backend present, the backend row appears as well as
        // its card rows. Disabled backends count in backends.size(), since they are still listed
        // as unavailable.
        if (cards.size() < 2 || backends.size() > 1)
            entries.append(option(backend, backendDisplayName(backend), unavailable, backend));
        if (cards.size() >= 2) {
            for (const QString &card : std::as_const(cards))
                entries.append(option(cardChoice(backend, card), card, unavailable, backend));
        }
    }
    entries.append(option(QStringLiteral("cpu"), QString(), false, {}));
    return entries;
}

QString ComputeDevices::effectiveBackend(const QString &choice)
{
    if (choice == QLatin1String("cpu"))
        return {};
    const QStringList usable = usableBackends();
    const QString wanted = choiceBackend(choice);
    // For "auto" and an empty choice, wanted is empty, which no usable backend matches, so both
    // reach the fallback below without a warning.
    if (usable.contains(wanted))
        return wanted;
    if (!choice.isEmpty() && choice != QLatin1String("auto")) {
        log(Logger::WARNING, QStringLiteral("Compute device '%1' not usable (%2); using automatic")
                                 .arg(choice, EnginePolicy::backendDisabled(wanted)
                                                  ? QStringLiteral("stopped after a crash")
                                                  : QStringLiteral("not on this machine")));
    }
    return usable.isEmpty() ? QString() : usable.first();
}

QString ComputeDevices::cardChoice(const QString &backend, const QString &card)
{
    return card.isEmpty() ? backend : backend + QLatin1Char(':') + card;
}

// Without a colon, section returns the whole text, so "vulkan" and "vulkan:Card" both give
// "vulkan".
QString ComputeDevices::choiceBackend(const QString &choice)
{
    if (choice == QLatin1String("cpu") || choice == QLatin1String("auto"))
        return {};
    return choice.section(QLatin1Char(':'), 0, 0);
}

// Splits at the first colon, so a card name may contain colons itself: "vulkan:Card: X" gives
// "Card: X". Trimming matches cardName(), against which the result is compared.
QString ComputeDevices::choiceCard(const QString &choice)
{
    const qsizetype colon = choice.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : choice.mid(colon + 1).trimmed();
}

QString ComputeDevices::effectiveCard(const QString &choice)
{
    const QString card = choiceCard(choice);
    if (card.isEmpty())
        return {};
    const QString backend = choiceBackend(choice);
    // The card is dropped when the choice fell back to another backend, or when that backend no
    // longer reports a card of this name; the engine then ranks the cards itself.
    if (effectiveBackend(choice) != backend || !backendCards(backend).contains(card))
        return {};
    return card;
}

QString ComputeDevices::summaryBackend(const QString &choice)
{
    return effectiveBackend(choice);
}

bool ComputeDevices::summariesFollowDevice()
{
    return true;
}

// Kind outweighs size: a discrete card with 4 GB comes before an integrated one with 16 GB. Equal
// devices give false both ways, as the standard sorting algorithms require of a comparison.
bool ComputeDevices::ranksBefore(bool aDiscrete, quint64 aTotalBytes, bool bDiscrete, quint64 bTotalBytes)
{
    if (aDiscrete != bDiscrete)
        return aDiscrete;
    return aTotalBytes > bTotalBytes;
}

QString ComputeDevices::backendDisplayName(const QString &backend)
{
    static const QHash<QString, QString> names{{QStringLiteral("mtl"), QStringLiteral("Metal")},
                                               {QStringLiteral("metal"), QStringLiteral("Metal")},
                                               {QStringLiteral("cuda"), QStringLiteral("CUDA")},
                                               {QStringLiteral("vulkan"), QStringLiteral("Vulkan")},
                                               {QStringLiteral("opencl"), QStringLiteral("OpenCL")}};
    // A backend missing from the table is shown under its registry name.
    return names.value(backend, backend);
}

QList<ComputeDevices::WhisperDevice> ComputeDevices::whisperDevices(const QString &backend, const QString &card)
{
    QList<WhisperDevice> result;
    int gpuIndex = 0;
    for (const Device &d : devices(true)) {
        if (!d.isGpu())
            continue;
        if (d.backend == backend)
            result.append({gpuIndex, d.discrete(), d.freeBytes, d.totalBytes, d.label(), d.cardName()});
        // Counts GPUs of other backends too, before filtering and sorting. With a CPU, a Vulkan
        // GPU and a CUDA GPU registered in that order, the CUDA one gets index 1 although it is
        // the sole result for "cuda".
        ++gpuIndex;
    }
    std::stable_sort(result.begin(), result.end(), [](const WhisperDevice &a, const WhisperDevice &b) {
        return ranksBefore(a.discrete, a.totalBytes, b.discrete, b.totalBytes);
    });
    if (!card.isEmpty() && result.size() >= 2) {
        const auto it = std::find_if(result.begin() + 1, result.end(),
                                     [&card](const WhisperDevice &w) { return w.description == card; });
        if (it != result.end())
            std::rotate(result.begin(), it, it + 1);
    }
    return result;
}

// Numbers the GPUs as whisperDevices does, so its gpuIndex can be passed here for a fresh memory
// reading. An index that matches no GPU gives 0.
quint64 ComputeDevices::whisperFreeMemory(int gpuIndex)
{
    int index = 0;
    for (const Device &d : devices(true)) {
        if (!d.isGpu())
            continue;
        if (index++ == gpuIndex)
            return d.freeBytes;
    }
    return 0;
}

bool ComputeDevices::backendStarts(const QString &backend)
{
    if (backend.isEmpty())
        return false;
    StartCache &cache = startCache();
    // Held through the start attempt, so threads asking together wait for one attempt and share
    // its answer. The mutex is not recursive: a registry's start callback must not call
    // backendStarts or setRegistry.
    QMutexLocker lock(&cache.mutex);
    const auto cached = cache.answers.constFind(backend);
    if (cached != cache.answers.cend())
        return cached.value();

    const QList<Device> gpus = gpusOf(backend);
    bool starts = false;
    if (!gpus.isEmpty()) {
        const Registry r = currentRegistry();
        // The first GPU in registry order stands for the whole backend.
        starts = r.start ? r.start(gpus.first()) : startGgmlDevice(gpus.first());
    }
    if (!starts)
        log(Logger::WARNING,
            QStringLiteral("Compute device %1 does not start on this machine; using the CPU").arg(describe(backend)));
    // Failures are remembered as well, so a backend is not retried, nor its warning repeated,
    // until setRegistry clears the cache.
    cache.answers.insert(backend, starts);
    return starts;
}

QString ComputeDevices::describe(const QString &backend)
{
    if (backend.isEmpty())
        return QStringLiteral("CPU");
    QStringList labels;
    for (const Device &d : gpusOf(backend))
        labels.append(d.label());
    return labels.join(QStringLiteral(", "));
}

// Gives the device set for one try at loading. A caller can count attempt up from 0 until the set
// comes back empty, which means the CPU.
ComputeDevices::DeviceSet ComputeDevices::llamaDevices(const QString &backend, const QString &card, int attempt)
{
    if (attempt < 0 || backend.isEmpty() || !backendStarts(backend))
        return {};

    std::vector<DeviceSet> attempts;
    const QList<Device> gpus = gpusOf(backend, true);
    // cend() stands for "no card chosen", whether the name is empty or matches no GPU; both cases
    // take the grouping branch below.
    const auto chosen = card.isEmpty() ? gpus.cend()
                                       : std::find_if(gpus.cbegin(), gpus.cend(),
                                                      [&card](const Device &d) { return d.cardName() == card; });
    if (chosen != gpus.cend()) {
        QList<Device> others;
        for (auto it = gpus.cbegin(); it != gpus.cend(); ++it) {
            // Compares positions, not names, so a second card of the same name remains as a later
            // attempt.
            if (it != chosen)
                others.append(*it);
        }
        std::stable_sort(others.begin(), others.end(), deviceRanksBefore);
        // A chosen card is tried alone, then the others one by one, best first. Choosing B among A
        // (8 GB), B (4 GB) and C (12 GB), all discrete, gives B, C, A.
        attempts.push_back({chosen->handle});
        for (const Device &d : std::as_const(others))
            attempts.push_back({d.handle});
    } else {
        DeviceSet discrete;
        DeviceSet integrated;
        // Discrete and integrated GPUs are kept in separate sets, so a model is not split across
        // both kinds. Two discrete cards and one integrated give attempt 0 with two devices,
        // attempt 1 with one, and an empty set from attempt 2.
        for (const Device &d : gpus)
            (d.discrete() ? discrete : integrated).push_back(d.handle);
        if (!discrete.empty())
            attempts.push_back(discrete);
        if (!integrated.empty())
            attempts.push_back(integrated);
    }
    return attempt < static_cast<int>(attempts.size()) ? attempts[static_cast<size_t>(attempt)] : DeviceSet();
}

ComputeDevices::AutoGpu ComputeDevices::autoGpu(bool checkStarts)
{
    const QString backend = effectiveBackend(QStringLiteral("auto"));
    // With checkStarts false no backend instance is created, though reading the devices may still
    // load the GPU modules.
    if (backend.isEmpty() || (checkStarts && !backendStarts(backend)))
        return {};
    const QList<Device> gpus = gpusOf(backend, true);
    if (gpus.isEmpty())
        return {};
    // "Ranks before" plays the part of "less than", so the minimum is the best GPU; on a tie the
    // earlier one in the registry wins.
    const Device best = *std::min_element(gpus.cbegin(), gpus.cend(), deviceRanksBefore);
    return {true, best.discrete(), best.totalBytes};
}

void ComputeDevices::logAvailable()
{
    const Registry r = currentRegistry();
    // Reads ggml's registry directly instead of through devices(), which would call
    // loadDeviceBackends, the function that calls this one.
    const QList<Device> all = r.devices ? r.devices(true) : registeredDevices(true);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Device &d = all.at(i);
        log(Logger::INFO, QStringLiteral("compute device %1: %2, backend=%3, type=%4, memory=%5 MB")
                              .arg(i)
                              .arg(d.label(), d.backend)
                              .arg(d.type)
                              .arg(d.totalBytes / 1048576));
    }
}
