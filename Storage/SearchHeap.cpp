#include "Storage/SearchHeap.h"

#include "Utils/linux/HeapRetention.h"

#include <QThreadPool>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// Below the heap's block limit while retained, so each comes from the heap.
constexpr qsizetype kBlockBytes = 1 << 20;
constexpr qsizetype kPageBytes = 4096;

} // namespace

// Shared with the worker: whichever of release() and the worker comes second frees
// the blocks (a block goes back to the heap it came from, whichever thread frees it).
struct SearchHeap::Blocks
{
    std::vector<char *> blocks;
    std::atomic<bool> released = false;
    std::mutex mutex;
    bool touched = false; // the worker is done with the blocks

    void free()
    {
        for (char *block : blocks)
            std::free(block);
        blocks.clear();
    }
};

SearchHeap::SearchHeap(qsizetype bytes)
    : m_retention(std::make_unique<HeapRetention>())
    , m_blocks(std::make_shared<Blocks>())
{
    for (qsizetype made = 0; made < bytes; made += kBlockBytes) {
        if (auto *block = static_cast<char *>(std::malloc(kBlockBytes)))
            m_blocks->blocks.push_back(block);
    }
    // No one waits for the touching: release() and the worker settle who frees.
    QThreadPool::globalInstance()->start([blocks = m_blocks] {
        for (char *block : blocks->blocks) {
            if (blocks->released.load(std::memory_order_relaxed))
                break;
            for (qsizetype at = 0; at < kBlockBytes; at += kPageBytes)
                static_cast<volatile char *>(block)[at] = 0;
        }
        std::lock_guard lock(blocks->mutex);
        blocks->touched = true;
        if (blocks->released)
            blocks->free();
    });
}

SearchHeap::~SearchHeap()
{
    release();
}

void SearchHeap::release()
{
    if (!m_blocks)
        return;
    std::lock_guard lock(m_blocks->mutex);
    m_blocks->released = true;
    if (m_blocks->touched)
        m_blocks->free();
    // else the worker frees them when it is done
}
