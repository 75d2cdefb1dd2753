#pragma once

// A long transfer streams through short-lived buffers of a few hundred KiB
// that the network thread allocates and another thread frees; the library's
// list and searches make megabytes of rows and keys each time. By default the
// C library hands such memory back to the kernel as soon as the top of a heap
// is free, and the next buffer faults its pages in again: at a local link's
// pace that costs more than the copying. While a HeapRetention lives, freed
// blocks stay with the process (up to a bound); when the last one goes, the
// usual limits come back and what is free is returned.
class HeapRetention
{
public:
    HeapRetention();
    ~HeapRetention();
    HeapRetention(const HeapRetention &) = delete;
    HeapRetention &operator=(const HeapRetention &) = delete;
};
