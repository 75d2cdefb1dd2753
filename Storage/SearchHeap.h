#pragma once

#include <QtGlobal>

#include <memory>

class HeapRetention;

// Memory for the pages a first search reads into the store's page cache. A common
// word's hits are megabytes, and the kernel hands in fresh memory page by page at its
// first touch, which costs more than reading the pages. Made while a search box waits
// to search: blocks of the main thread's heap are touched on a worker, then freed with
// the heap's top kept, so the search's page cache takes them ready. Freed memory stays
// with the process while this lives (HeapRetention); what the search did not take goes
// back when it goes. Main thread only.
class SearchHeap
{
public:
    explicit SearchHeap(qsizetype bytes);
    ~SearchHeap();
    SearchHeap(const SearchHeap &) = delete;
    SearchHeap &operator=(const SearchHeap &) = delete;

    // Frees the blocks for the search to take, without waiting for the worker: one
    // still queued behind other pool work (or still touching) stops and frees them
    // itself, and the search goes on without them.
    void release();

private:
    struct Blocks;
    std::unique_ptr<HeapRetention> m_retention;
    std::shared_ptr<Blocks> m_blocks;
};
