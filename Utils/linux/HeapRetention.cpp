#include "Utils/linux/HeapRetention.h"

#include <malloc.h>

#include <mutex>

namespace {

std::mutex holdersMutex;
int holders = 0;

// Blocks up to this size come from the heap instead of a mapping of their own,
// and a free heap top is kept up to the second bound.
constexpr int kHeapBlockBytes = 8 << 20;
constexpr int kKeptTopBytes = 64 << 20;
// The C library's documented defaults.
constexpr int kDefaultThresholdBytes = 128 * 1024;

} // namespace

HeapRetention::HeapRetention()
{
    const std::lock_guard<std::mutex> lock(holdersMutex);
    if (holders++ > 0)
        return;
    mallopt(M_MMAP_THRESHOLD, kHeapBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
}

HeapRetention::~HeapRetention()
{
    const std::lock_guard<std::mutex> lock(holdersMutex);
    if (--holders > 0)
        return;
    mallopt(M_TRIM_THRESHOLD, kDefaultThresholdBytes);
    mallopt(M_MMAP_THRESHOLD, kDefaultThresholdBytes);
    malloc_trim(0);
}

void handBackFreedMemory()
{
    const std::lock_guard<std::mutex> lock(holdersMutex);
    if (holders == 0)
        malloc_trim(0);
}
