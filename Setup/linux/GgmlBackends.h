#pragma once

#include <QString>
#include <QStringList>

// Which of ggml's back-end modules this program loads, and loading them.
//
// ggml_backend_load_all() loads whatever modules are installed, BLAS among them;
// on a system whose BLAS is the reference implementation that makes prompt
// prefill an order of magnitude slower, while an optimised BLAS (OpenBLAS, BLIS,
// MKL) prefills long prompts faster than ggml's own CPU kernels. So the set is
// explicit: the CPU module (the variant that scores best on this processor), the
// BLAS module only where the BLAS library it links is an optimised one, and the
// GPU modules; never the network back end.
namespace GgmlBackends {

// Module names, as in the file names libggml-<name>[-<variant>].so.
QString cpuModule();
QString blasModule();
QStringList gpuModules();

// The folder ggml's modules are installed in.
QString moduleFolder();

// The OpenMP runtime that ggml's CPU kernels use reads its waiting policy once,
// when it is loaded with the program, before main(). When neither the policy
// nor the spin count is in the environment, this sets the spin count and starts
// the program again in place (same process, same arguments) so that the runtime
// reads it; it returns only when nothing is to be done or the restart failed.
// In the restarted image it takes the spin count out of the environment again,
// so that the programs this one starts inherit the user's own environment.
// Call it first thing in main(), before any thread exists.
void restartWithOpenMpWaiting(char **argv);

// How the running OpenMP runtime waits, as its environment set it, for the log.
QString openMpWaiting();

// Loads the CPU module, once per process; safe on any thread. False when no
// CPU back end is registered afterwards.
bool loadCpu();

// The optimised BLAS library ("OpenBLAS", "BLIS", "MKL") that the module at the
// path links, as this system's loader resolves it; empty for the reference
// BLAS, a library not known to be optimised, or a module that does not open.
QString optimisedBlas(const QString &modulePath);

// Sets the thread count of the optimised BLAS the BLAS module was loaded on, for
// the products that follow in the whole process (whisper's and llama's alike):
// a job sets its own count before its work. False when no BLAS module is loaded.
bool setBlasThreads(int threads);

// Loads the GPU modules that are installed, and the BLAS module where
// optimisedBlas names its library, once per process, after the CPU
// module. They are not loaded at start-up: a GPU module starts the system's
// GPU drivers (tens of MB resident, a software Vulkan driver among them), and an
// optimised BLAS its own threads, which only a job, or the list of devices, needs. True only for the call
// that loaded them.
bool loadGpus();

} // namespace GgmlBackends
