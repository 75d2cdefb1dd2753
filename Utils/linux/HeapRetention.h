#pragma once

// A long transfer streams through short-lived buffers of a few hundred KiB
// that the network thread allocates and another thread frees. By default the
// C library hands such memory back to the kernel as soon as the top of a heap
// is free, and the next buffer faults its pages in again: at a local link's
// pace that costs more than the copying. While a HeapRetention lives, freed
// blocks stay with the process (up to a bound); when the last one goes, the
// usual limits come back and what is free is returned. The limits are the
// whole process's, every thread's heap keeps its freed blocks meanwhile: hold
// one only while such work runs.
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
