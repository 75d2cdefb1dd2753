#include "Utils/linux/ThreadPriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

// Ten steps behind the default, as desktop file indexers commonly run.
constexpr int kBackgroundNice = 10;

} // namespace

void lowerThreadPriority()
{
    // On Linux a nice value is a thread's own, set through its thread id; a failure
    // leaves the thread as it was.
    const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
    if (::getpriority(PRIO_PROCESS, thread) < kBackgroundNice)
        ::setpriority(PRIO_PROCESS, thread, kBackgroundNice);
}

long long threadProcessorTimeNs()
{
    timespec used{};
    if (::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) != 0)
        return 0;
    return static_cast<long long>(used.tv_sec) * 1000000000LL + used.tv_nsec;
}
