#pragma once

// A long transfer or a search's page cache goes through blocks of a few hundred KiB
// to a few MiB that one thread allocates and another frees. With its limits where
// they start, the C library maps each such block anew and hands a free heap top back
// at once, so the next block faults its pages in again. While a HeapRetention lives,
// blocks up to 16 MiB come from the heap and a free heap top of up to 32 MiB is kept;
// when the last one goes, what is free is returned.
//
// The limits are raised the C library's own way: its sliding threshold follows the
// largest mapped block freed (up to 32 MiB, the trim limit twice that), and a freed
// 16 MiB block moves it there. mallopt() is never called: any limit set through it
// stops the sliding for the rest of the process, and every larger block would then be
// mapped anew for good. The limits stay where the sliding left them, as after any
// block of that size, and keep following the blocks the process frees.
class HeapRetention
{
public:
    HeapRetention();
    ~HeapRetention();
    HeapRetention(const HeapRetention &) = delete;
    HeapRetention &operator=(const HeapRetention &) = delete;
};

// Hands back to the system the memory that work which has ended freed: the whole free
// pages of every thread's heap, which the C library's own limits keep (an engine's
// buffers of a few MiB each, freed on its threads). Nothing while a HeapRetention lives,
// whose work reuses that memory.
void handBackFreedMemory();
