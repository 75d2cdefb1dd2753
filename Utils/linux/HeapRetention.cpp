#include "Utils/linux/HeapRetention.h"

#include <malloc.h>

#include <cstdlib>
#include <mutex>

namespace {

std::mutex holdersMutex;
int holders = 0;

// The block whose release moves the C library's sliding threshold: blocks below it
// come from the heap, and a free heap top below twice it is kept. The library slides
// only for blocks up to 32 MiB (with their header and page rounding).
constexpr std::size_t kSlideBlockBytes = 16u << 20;

// Allocates and frees the block through a pointer the compiler cannot see through, so
// the pair is not optimised away. Below the current threshold the block comes from the
// heap and nothing changes: the threshold is already higher.
void slideThresholds()
{
    void *(*volatile allocate)(std::size_t) = std::malloc;
    void *block = allocate(kSlideBlockBytes);
    if (!block)
        return;
    static_cast<volatile char *>(block)[0] = 0;
    std::free(block);
}

} // namespace

HeapRetention::HeapRetention()
{
    const std::lock_guard<std::mutex> lock(holdersMutex);
    if (holders++ == 0)
        slideThresholds();
}

HeapRetention::~HeapRetention()
{
    const std::lock_guard<std::mutex> lock(holdersMutex);
    if (--holders == 0)
        malloc_trim(0);
}

void handBackFreedMemory()
{
    const std::lock_guard<std::mutex> lock(holdersMutex);
    if (holders == 0)
        malloc_trim(0);
}
