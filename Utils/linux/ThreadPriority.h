#pragma once

// Lowers the calling thread's share of the processor (its nice value), for work that
// runs in the background for long, such as remaking the search index: where the
// processors are all busy, the window's thread and the other programs go first; where
// one is free, the work runs at full speed all the same. The thread keeps it: call it
// on a thread kept for such work only.
void lowerThreadPriority();

// The processor time the calling thread has used, in nanoseconds: what a piece of its
// work cost, apart from the time it waited for a processor others held.
long long threadProcessorTimeNs();
