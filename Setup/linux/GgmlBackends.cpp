#include "Setup/linux/GgmlBackends.h"

#include <QDir>
#include <QFile>

#include <ggml-backend.h>

#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>

#include "Utils/Logger.h"
#include "Utils/ProgramEnvironment.h"

#ifndef TOLVAN_GGML_MODULE_DIR
#define TOLVAN_GGML_MODULE_DIR ""
#endif

namespace {

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

// How well a module variant suits this processor, as the module reports it;
// 0 when it does not run here or cannot be opened.
int moduleScore(const QString &path)
{
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return 0;
    using ScoreFn = int (*)();
    const auto score = reinterpret_cast<ScoreFn>(dlsym(handle, "ggml_backend_score"));
    const int result = score ? score() : 0;
    dlclose(handle);
    return result;
}

// The best-scoring libggml-<name>-<variant>.so of the folder, else
// libggml-<name>.so; empty when neither is there.
QString bestModule(const QDir &folder, const QString &name)
{
    const QString prefix = QStringLiteral("libggml-") + name;
    QString best;
    int bestScore = 0;
    const QFileInfoList variants = folder.entryInfoList({prefix + QStringLiteral("-*.so")}, QDir::Files, QDir::Name);
    for (const QFileInfo &variant : variants) {
        const int score = moduleScore(variant.absoluteFilePath());
        if (score > bestScore) {
            bestScore = score;
            best = variant.absoluteFilePath();
        }
    }
    if (best.isEmpty() && folder.exists(prefix + QStringLiteral(".so")))
        best = folder.absoluteFilePath(prefix + QStringLiteral(".so"));
    return best;
}

void loadModule(const QString &name, const QString &path)
{
    if (ggml_backend_reg_t reg = ggml_backend_load(QFile::encodeName(path).constData()))
        log(Logger::INFO, QStringLiteral("ggml back end %1 from %2").arg(QString::fromUtf8(ggml_backend_reg_name(reg)),
                                                                        QFileInfo(path).fileName()));
    else
        log(Logger::WARNING, QStringLiteral("ggml back end %1 did not load from %2").arg(name, path));
}

// BLAS libraries known to be tuned for the processor, each by a function only it
// exports, with the function that sets its thread count. The reference BLAS, and
// any library not named here, exports none.
enum class ThreadsArgument { Int, Int64 };
struct KnownBlas
{
    const char *symbol;
    const char *name;
    const char *setThreads;
    ThreadsArgument argument;
};
constexpr KnownBlas kOptimisedBlas[] = {
    {"openblas_get_config", "OpenBLAS", "openblas_set_num_threads", ThreadsArgument::Int},
    {"bli_info_get_version_str", "BLIS", "bli_thread_set_num_threads", ThreadsArgument::Int64},
    {"MKL_Get_Version", "MKL", "MKL_Set_Num_Threads", ThreadsArgument::Int},
};

// The optimised BLAS among the libraries an opened module links, or null.
const KnownBlas *knownBlasOf(void *module)
{
    for (const KnownBlas &blas : kOptimisedBlas) {
        // A handle's lookup searches the module and the libraries it links.
        if (dlsym(module, blas.symbol))
            return &blas;
    }
    return nullptr;
}

QString optimisedBlasOf(void *module)
{
    const KnownBlas *blas = knownBlasOf(module);
    return blas ? QString::fromLatin1(blas->name) : QString();
}

// ggml's BLAS module, as distributions build it against the generic BLAS
// interface, never sets the library's thread count: the library would start a
// thread on every core for each product, whatever the request's count, and on a
// busy machine its fixed shares of the work wait on the slowest core. The count
// is set through the library's own function instead.
std::atomic<void *> s_blasSetThreads{nullptr};
std::atomic<ThreadsArgument> s_blasThreadsArgument{ThreadsArgument::Int};

void rememberThreadSetter(void *module)
{
    const KnownBlas *blas = knownBlasOf(module);
    if (!blas)
        return;
    s_blasThreadsArgument = blas->argument;
    s_blasSetThreads = dlsym(module, blas->setThreads);
}

void leaveOutBlas(const QString &module)
{
    log(Logger::INFO, QStringLiteral("ggml back end BLAS left out: %1 links no optimised BLAS (the reference BLAS "
                                     "is slower than ggml's own kernels)")
                          .arg(module));
}

// The BLAS module when the BLAS library it links, as this system resolves it, is
// an optimised one. The module stays open while ggml loads it, so the library
// starts once.
void loadBlasIfOptimised(const QDir &folder)
{
    const QString path = bestModule(folder, GgmlBackends::blasModule());
    if (path.isEmpty())
        return;
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    const QString blas = module ? optimisedBlasOf(module) : QString();
    if (blas.isEmpty()) {
        leaveOutBlas(QFileInfo(path).fileName());
    } else if (ggml_backend_reg_t reg = ggml_backend_load(QFile::encodeName(path).constData())) {
        rememberThreadSetter(module);
        log(Logger::INFO, QStringLiteral("ggml back end %1 from %2, on %3")
                              .arg(QString::fromUtf8(ggml_backend_reg_name(reg)), QFileInfo(path).fileName(), blas));
    } else {
        log(Logger::WARNING, QStringLiteral("ggml back end blas did not load from %1").arg(path));
    }
    if (module)
        dlclose(module);
}

// A ggml installed elsewhere than where it was built for: let ggml find its
// modules, then drop the ones this program does not use: the network back end,
// and BLAS unless the library it links is an optimised one.
void loadFromGgmlsSearch()
{
    ggml_backend_load_all();
    if (ggml_backend_reg_t rpc = ggml_backend_reg_by_name("RPC"))
        ggml_backend_unload(rpc);
    ggml_backend_reg_t blas = ggml_backend_reg_by_name("BLAS");
    if (!blas)
        return;
    // The module ggml's search found: the registration lives inside it.
    Dl_info where{};
    void *module = dladdr(blas, &where) && where.dli_fname
                       ? dlopen(where.dli_fname, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)
                       : nullptr;
    const QString name = module ? optimisedBlasOf(module) : QString();
    if (module && !name.isEmpty())
        rememberThreadSetter(module);
    if (module)
        dlclose(module);
    if (name.isEmpty()) {
        leaveOutBlas(QStringLiteral("the BLAS module ggml found"));
        ggml_backend_unload(blas);
    }
}

// ggml's registry is a plain list: loading a module adds to it while another
// thread may be reading it. Every read outside the loading steps therefore
// waits for them through these flags, and the answers the steps found are kept
// for the calls after them.
std::once_flag cpuOnce;
bool cpuLoaded = false;
// Whether the CPU module came from the module folder, so the GPU modules are
// still to be loaded from there.
bool gpusFromFolder = false;
std::once_flag gpusOnce;

} // namespace

namespace GgmlBackends {

QString optimisedBlas(const QString &modulePath)
{
    void *module = dlopen(QFile::encodeName(modulePath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return {};
    const QString name = optimisedBlasOf(module);
    dlclose(module);
    return name;
}

// ggml's CPU kernels run their threads under OpenMP, and libgomp spins at every
// barrier for a long while before it sleeps. On a desktop where a video call or
// a build holds some cores, spinning workers take turns with the work they
// wait for and a generation gets several times slower. A short spin keeps the
// idle speed and lets a loaded machine degrade in proportion. A policy the user
// set is kept.
namespace {
constexpr char kSpinCountName[] = "GOMP_SPINCOUNT";
constexpr char kSpinCount[] = "10000";
constexpr char kWaitPolicyName[] = "OMP_WAIT_POLICY";
// Set with the spin count for the restart: this image's spin count is the program's, not the user's.
constexpr char kRestartName[] = "TOLVAN_OPENMP_RESTART";
// The spin count the restart gave the runtime, once it is gone from the environment.
const char *s_restartSpinCount = nullptr;

bool openMpRuntimeLoaded()
{
    void *runtime = dlopen("libgomp.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (runtime)
        dlclose(runtime);
    return runtime != nullptr;
}
} // namespace

void restartWithOpenMpWaiting(char **argv)
{
    if (getenv(kRestartName)) {
        // The restarted image. The runtime has read the spin count; the programs this one
        // starts (a file manager, xdg-open, ffmpeg) get the environment the user started it
        // with, where the variable was absent. A runtime not loaded yet reads it later:
        // then it stays.
        if (openMpRuntimeLoaded()) {
            s_restartSpinCount = kSpinCount;
            unsetenv(kSpinCountName);
            unsetenv(kRestartName);
        } else {
            // Both stay for the runtime; the programs started still get neither.
            ProgramEnvironment::noteSet(kSpinCountName, std::nullopt);
            ProgramEnvironment::noteSet(kRestartName, std::nullopt);
        }
        return;
    }
    if (!argv || !argv[0] || getenv(kWaitPolicyName) || getenv(kSpinCountName))
        return;
    if (setenv(kSpinCountName, kSpinCount, 0) != 0 || setenv(kRestartName, "1", 1) != 0) {
        unsetenv(kSpinCountName);
        return;
    }
    execv("/proc/self/exe", argv);
    // Not restarted (no /proc, or the program file was replaced): the runtime
    // keeps its default, and the environment says so.
    unsetenv(kSpinCountName);
    unsetenv(kRestartName);
}

QString openMpWaiting()
{
    if (const char *policy = getenv(kWaitPolicyName))
        return QStringLiteral("%1=%2, as set").arg(QLatin1String(kWaitPolicyName), QString::fromLocal8Bit(policy));
    if (s_restartSpinCount)
        return QStringLiteral("%1=%2").arg(QLatin1String(kSpinCountName), QLatin1String(s_restartSpinCount));
    if (const char *spins = getenv(kSpinCountName))
        return QStringLiteral("%1=%2").arg(QLatin1String(kSpinCountName), QString::fromLocal8Bit(spins));
    return QStringLiteral("the runtime's default (long spins: the program was not started through its own restart)");
}

QString cpuModule()
{
    return QStringLiteral("cpu");
}

QString blasModule()
{
    return QStringLiteral("blas");
}

bool setBlasThreads(int threads)
{
    void *setter = s_blasSetThreads.load();
    if (!setter || threads < 1)
        return false;
    if (s_blasThreadsArgument.load() == ThreadsArgument::Int64)
        reinterpret_cast<void (*)(int64_t)>(setter)(int64_t(threads));
    else
        reinterpret_cast<void (*)(int)>(setter)(threads);
    return true;
}

QStringList gpuModules()
{
    return {QStringLiteral("cuda"), QStringLiteral("hip"), QStringLiteral("musa"), QStringLiteral("sycl"),
            QStringLiteral("vulkan"), QStringLiteral("opencl")};
}

QString moduleFolder()
{
    return QStringLiteral(TOLVAN_GGML_MODULE_DIR);
}

bool loadCpu()
{
    std::call_once(cpuOnce, [] {
        log(Logger::INFO, QStringLiteral("OpenMP waiting: %1").arg(openMpWaiting()));
        const QString cpu = ggml_backend_reg_by_name("CPU") || moduleFolder().isEmpty()
                                ? QString() // built in, or found by ggml's search below
                                : bestModule(QDir(moduleFolder()), cpuModule());
        if (!cpu.isEmpty()) {
            loadModule(cpuModule(), cpu);
            gpusFromFolder = true;
        } else if (!ggml_backend_reg_by_name("CPU")) {
            loadFromGgmlsSearch();
        }
        cpuLoaded = ggml_backend_reg_by_name("CPU") != nullptr;
    });
    return cpuLoaded;
}

bool loadGpus()
{
    bool loadedNow = false;
    std::call_once(gpusOnce, [&loadedNow] {
        loadCpu();
        loadedNow = true;
        // Built in, or loaded by ggml's own search with the CPU module.
        if (!gpusFromFolder)
            return;
        const QDir folder(moduleFolder());
        loadBlasIfOptimised(folder);
        for (const QString &gpu : gpuModules()) {
            const QString path = bestModule(folder, gpu);
            if (!path.isEmpty())
                loadModule(gpu, path);
        }
    });
    return loadedNow;
}

} // namespace GgmlBackends
