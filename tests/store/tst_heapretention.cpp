// A retention ends with the C library's own sliding limits in force: a block of a few
// MiB, freed and allocated again round after round (a list read, a search's pages),
// comes back from the heap instead of being mapped anew and faulted in page by page
// each time, and a larger block freed later still moves the limits, as in a process
// that never held a retention.
#include <QTest>

#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "Utils/linux/HeapRetention.h"

namespace {

// Through a pointer the compiler cannot see through, so no pair is optimised away.
void *(*volatile allocate)(std::size_t) = std::malloc;

// Whether a fresh block of this size is mapped on its own rather than taken from a heap.
bool mappedAnew(std::size_t bytes)
{
    const std::size_t before = mallinfo2().hblks;
    void *block = allocate(bytes);
    const bool mapped = mallinfo2().hblks > before;
    std::free(block);
    return mapped;
}

} // namespace

class TestHeapRetention : public QObject
{
    Q_OBJECT

private slots:
    void slidingLimitsAfterRetention()
    {
        constexpr std::size_t kRound = 4u << 20;
        constexpr int kRounds = 20;
        {
            HeapRetention retention;
            // While it lives a search's MiB blocks come from the heap.
            QVERIFY(!mappedAnew(1u << 20));
        }
        {
            // Two retentions in turn, and one inside another, end the same way.
            HeapRetention outer;
            HeapRetention inner;
        }

        // Each round touches every page of its block, as a reader filling it would. A
        // block mapped anew is faulted in again page by page (1,025 faults for 4 MiB);
        // the faults themselves are not counted, as huge pages can make them few.
        int mapped = 0;
        for (int round = 0; round < kRounds; ++round) {
            const std::size_t before = mallinfo2().hblks;
            char *block = static_cast<char *>(allocate(kRound));
            QVERIFY(block);
            mapped += mallinfo2().hblks > before ? 1 : 0;
            std::memset(block, round, kRound);
            std::free(block);
        }
        QCOMPARE(mapped, 0);

        // The limits still slide: a 24 MiB block is mapped once, and after its release
        // the next one of that size comes from the heap.
        constexpr std::size_t kLarger = 24u << 20;
        QVERIFY(mappedAnew(kLarger));
        QVERIFY(!mappedAnew(kLarger));
    }
};

QTEST_APPLESS_MAIN(TestHeapRetention)
#include "tst_heapretention.moc"
