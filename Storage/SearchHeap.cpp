#include "Storage/SearchHeap.h"

#include "Utils/linux/HeapRetention.h"

#include <QtConcurrent/QtConcurrentRun>

#include <cstdlib>

namespace {

// Below the heap's block limit while retained, so each comes from the heap.
constexpr qsizetype kBlockBytes = 1 << 20;
constexpr qsizetype kPageBytes = 4096;

} // namespace

SearchHeap::SearchHeap(qsizetype bytes)
    : m_retention(std::make_unique<HeapRetention>())
{
    for (qsizetype made = 0; made < bytes; made += kBlockBytes) {
        if (auto *block = static_cast<char *>(std::malloc(kBlockBytes)))
            m_blocks.push_back(block);
    }
    m_touched = QtConcurrent::run([blocks = m_blocks] {
        for (char *block : blocks) {
            for (qsizetype at = 0; at < kBlockBytes; at += kPageBytes)
                static_cast<volatile char *>(block)[at] = 0;
        }
    });
}

SearchHeap::~SearchHeap()
{
    release();
}

void SearchHeap::release()
{
    m_touched.waitForFinished();
    for (char *block : m_blocks)
        std::free(block);
    m_blocks.clear();
}
