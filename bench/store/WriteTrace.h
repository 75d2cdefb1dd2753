#pragma once

#include <QString>

// Where a write of the window's thread spends its time, and what the library's other
// connections (a repair's) did with the database file meanwhile: a file layer of the
// benchmark's own under every connection it opens, which times each lock taken, each
// sync and each sleep of a busy handler, and the thread's own processor time and wait
// for a processor (the kernel's scheduler counts).
namespace WriteTrace {

// Installs the layer as the default for connections opened from here on; the calling
// thread is the window's, whose writes are timed.
bool install();

struct Span
{
    long long wallNs = 0;
    long long runNs = 0;        // on a processor
    long long queuedNs = 0;     // runnable, waiting for a processor
    long long busySleepNs = 0;  // in the busy handler's sleeps
    int busySleeps = 0;
    long long syncNs = 0;       // in its own syncs (journal, database)
    int syncs = 0;
    long long lockNs = 0;       // in its own lock calls
    // The other connections meanwhile.
    int othersMostLock = 0;     // the highest lock one held while this waited: 1 shared .. 4 exclusive
    long long othersSyncNs = 0; // their syncs that ended meanwhile, summed
    int othersSyncs = 0;
    bool othersSyncing = false; // one was syncing when this first found the database busy
    long long othersWriteNs = 0; // their writes, truncations and deletions of files meanwhile, summed
    int othersWrites = 0;
    // The thread that last took a write lock of another connection, from this one's first
    // wait to its end: on a processor and runnable in the queue.
    long long holderRunNs = 0;
    long long holderQueuedNs = 0;
};

// Starts a span on the window's thread; end() returns it.
void begin();
Span end();

// "on a processor 3.2, queued 699.5, busy sleeps 64.3 (25), own syncs 706.6 (3), ..., lock holder on a
// processor 4.1, queued 90.2"
QString describe(const Span &span);

} // namespace WriteTrace
