/*
 * Opens the shared library named by a build-time macro and fetches its function table. api() does
 * this on its first call and keeps the outcome, while loadedVersion() reads a separate atomic, so
 * asking for the version does not trigger the load.
 */
#include "Processing/linux/OnnxRuntimeLibrary.h"

#include <onnxruntime_c_api.h>

#include <dlfcn.h>

#include <atomic>

namespace {

struct Opened
{
    const OrtApiBase *base = nullptr;
    const OrtApi *api = nullptr;
    QString error;
};

// Set once the library is open, for the version question that must not open it.
std::atomic<const OrtApiBase *> g_openBase{nullptr};

Opened open()
{
    Opened opened;
    const char *name = TOLVAN_ONNXRUNTIME_SONAME;
    void *handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *error = dlerror();
        opened.error = QStringLiteral("ONNX Runtime (%1) cannot be loaded: %2")
                           .arg(QLatin1StringView(name), QString::fromLocal8Bit(error ? error : "unknown error"));
        return opened;
    }
    using GetApiBase = const OrtApiBase *(*)();
    const auto getBase = reinterpret_cast<GetApiBase>(dlsym(handle, "OrtGetApiBase"));
    opened.base = getBase ? getBase() : nullptr;
    if (!opened.base) {
        opened.error = QStringLiteral("%1 is not ONNX Runtime: it has no OrtGetApiBase").arg(QLatin1StringView(name));
        return opened;
    }
    opened.api = opened.base->GetApi(ORT_API_VERSION);
    if (!opened.api) {
        opened.error = QStringLiteral("ONNX Runtime %1 does not offer interface version %2, which this build uses")
                           .arg(QString::fromUtf8(opened.base->GetVersionString()))
                           .arg(ORT_API_VERSION);
        return opened;
    }
    // Stored only after every check, so a refused library reports no version. The release pairs
    // with the acquire in loadedVersion().
    g_openBase.store(opened.base, std::memory_order_release);
    return opened;
}

} // namespace

namespace OnnxRuntimeLibrary {

const OrtApi *api(QString *reason)
{
    // One thread initialises this static while others wait. A failed open is kept too: it is not
    // tried again, and each later call gives the same reason.
    static const Opened opened = open();
    if (!opened.api && reason)
        *reason = opened.error;
    return opened.api;
}

QString loadedVersion()
{
    const OrtApiBase *base = g_openBase.load(std::memory_order_acquire);
    return base ? QString::fromUtf8(base->GetVersionString()) : QString();
}

QString builtVersion()
{
    return QStringLiteral(TOLVAN_ONNXRUNTIME_VERSION);
}

} // namespace OnnxRuntimeLibrary
