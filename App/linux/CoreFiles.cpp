/*
 * Reads both core limits, zeroes the soft one and writes the pair back.
 */
#include "App/linux/CoreFiles.h"

#include <sys/resource.h>

namespace CoreFiles {

bool disable()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_CORE, &limit) != 0)
        return false;
    limit.rlim_cur = 0;
    return ::setrlimit(RLIMIT_CORE, &limit) == 0;
}

} // namespace CoreFiles
