/*
 * Puts a thin layer over SQLite's default file system: calls are passed on to the real one, and
 * locks, syncs, writes and busy sleeps are measured on the way. The thread that calls install()
 * counts as the window, and its figures go into one plain struct that other threads leave alone.
 * Other threads add to atomic totals that keep growing; begin() notes where these stand and end()
 * reports the difference. So install() has to come before the connections are opened, and begin()
 * and end() belong on the window's thread.
 */
#include "WriteTrace.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <algorithm>

#include <sys/syscall.h>
#include <unistd.h>

namespace WriteTrace {
namespace {

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The calling thread's time on a processor and runnable in the queue, from the scheduler.
void schedStat(long long *runNs, long long *queuedNs)
{
    *runNs = 0;
    *queuedNs = 0;
    // The first two numbers are nanoseconds. Without the file both results stay 0.
    if (FILE *f = std::fopen("/proc/thread-self/schedstat", "r")) {
        if (std::fscanf(f, "%lld %lld", runNs, queuedNs) != 2)
            *runNs = *queuedNs = 0;
        std::fclose(f);
    }
}

// The same for a thread of this process (0: the calling one).
void schedStatOf(int tid, long long *runNs, long long *queuedNs)
{
    *runNs = 0;
    *queuedNs = 0;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/schedstat", tid);
    // A thread that has ended has no such file, so both counts stay 0, which end() takes as no
    // figure.
    if (FILE *f = std::fopen(path, "r")) {
        if (std::fscanf(f, "%lld %lld", runNs, queuedNs) != 2)
            *runNs = *queuedNs = 0;
        std::fclose(f);
    }
}

int threadId()
{
    // The kernel's own number, since it names the thread's folder under /proc/self/task;
    // std::thread::id does not give it.
    return int(syscall(SYS_gettid));
}

std::thread::id s_window;
sqlite3_vfs *s_real = nullptr;
// SQLite keeps the pointer it is given at registration, so this must live as long as the process
// uses SQLite.
sqlite3_vfs s_vfs;
sqlite3_io_methods s_methods;

bool onWindow()
{
    return std::this_thread::get_id() == s_window;
}

// The window's span under way.
struct Current
{
    bool on = false;
    long long startNs = 0;
    long long runNs = 0;
    long long queuedNs = 0;
    long long othersSyncNs = 0;
    int othersSyncs = 0;
    long long othersWriteNs = 0;
    int othersWrites = 0;
    // Picked at the span's first busy sleep. While it is 0, end() leaves the holder's figures at
    // 0.
    int holderTid = 0;
    long long holderRunNs = 0;
    long long holderQueuedNs = 0;
    Span span;
} s_current;

// The other connections' locks (one count per level) and syncs.
std::atomic<int> s_othersAtLevel[5];
// Goes up before a sync and down after it, so it tells what is under way now; the totals below
// only grow.
std::atomic<int> s_othersSyncingNow{0};
std::atomic<long long> s_othersSyncNs{0};
std::atomic<int> s_othersSyncs{0};
std::atomic<long long> s_othersWriteNs{0};
std::atomic<int> s_othersWrites{0};
// Not cleared when the lock is let go: it names the last thread to take a write lock, which may no
// longer hold it.
std::atomic<int> s_holderTid{0};

struct File
{
    // Must stay the first member, because SQLite hands back a pointer to it and of() casts that to
    // the whole File.
    sqlite3_file base;
    int level;
    bool counted; // a main database file of another thread's
    // The real layer's file object lies directly behind this one, in the extra room install() asks
    // for through szOsFile.
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

File *of(sqlite3_file *f)
{
    return reinterpret_cast<File *>(f);
}

void setLevel(File *f, int level)
{
    if (f->level == level)
        return;
    // Each counted file stands in one level's count: going from shared to reserved takes one from
    // [1] and adds one to [2].
    if (f->counted) {
        --s_othersAtLevel[f->level];
        ++s_othersAtLevel[level];
    }
    f->level = level;
}

int othersMostLock()
{
    // Searched from the top, so one exclusive lock among several shared ones gives 4. Level 0 is
    // merely open and needs no look.
    for (int level = 4; level > 0; --level) {
        if (s_othersAtLevel[level].load() > 0)
            return level;
    }
    return 0;
}

int xClose(sqlite3_file *f)
{
    // Goes down to level 0 first, so that the count taken away next is the one the file stands in.
    setLevel(of(f), 0);
    if (of(f)->counted)
        --s_othersAtLevel[0];
    return of(f)->real()->pMethods->xClose(of(f)->real());
}
int xRead(sqlite3_file *f, void *b, int n, sqlite3_int64 o)
{
    return of(f)->real()->pMethods->xRead(of(f)->real(), b, n, o);
}
int xWrite(sqlite3_file *f, const void *b, int n, sqlite3_int64 o)
{
    if (onWindow())
        return of(f)->real()->pMethods->xWrite(of(f)->real(), b, n, o);
    const long long start = nowNs();
    const int rc = of(f)->real()->pMethods->xWrite(of(f)->real(), b, n, o);
    // Durations are summed over threads: two overlapping writes of 10 ms add 20 ms, so the total
    // can exceed the span's wall time.
    s_othersWriteNs += nowNs() - start;
    ++s_othersWrites;
    return rc;
}
int xTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    if (onWindow())
        return of(f)->real()->pMethods->xTruncate(of(f)->real(), size);
    const long long start = nowNs();
    const int rc = of(f)->real()->pMethods->xTruncate(of(f)->real(), size);
    s_othersWriteNs += nowNs() - start;
    ++s_othersWrites;
    return rc;
}
int xSync(sqlite3_file *f, int flags)
{
    const long long start = nowNs();
    const bool window = onWindow();
    if (!window)
        ++s_othersSyncingNow;
    const int rc = of(f)->real()->pMethods->xSync(of(f)->real(), flags);
    const long long took = nowNs() - start;
    if (window) {
        if (s_current.on) {
            s_current.span.syncNs += took;
            ++s_current.span.syncs;
        }
    } else {
        --s_othersSyncingNow;
        // Added whole when the sync ends: one of 50 ms that began 40 ms before begin() still adds
        // 50 ms to the span.
        s_othersSyncNs += took;
        ++s_othersSyncs;
    }
    return rc;
}
int xFileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return of(f)->real()->pMethods->xFileSize(of(f)->real(), size);
}
int xLock(sqlite3_file *f, int level)
{
    const long long start = nowNs();
    const int rc = of(f)->real()->pMethods->xLock(of(f)->real(), level);
    if (rc == SQLITE_OK)
        setLevel(of(f), level);
    // Reserved is the lowest lock a writer takes, so readers with a shared lock do not replace the
    // holder.
    if (rc == SQLITE_OK && of(f)->counted && level >= SQLITE_LOCK_RESERVED)
        s_holderTid = threadId();
    if (onWindow() && s_current.on) {
        s_current.span.lockNs += nowNs() - start;
        // Looked up right at the refusal, as the other connection may have let go by the time of
        // the next sleep.
        if (rc == SQLITE_BUSY)
            s_current.span.othersMostLock = std::max(s_current.span.othersMostLock, othersMostLock());
    }
    return rc;
}
int xUnlock(sqlite3_file *f, int level)
{
    const int rc = of(f)->real()->pMethods->xUnlock(of(f)->real(), level);
    if (rc == SQLITE_OK)
        setLevel(of(f), level);
    return rc;
}
int xCheckReservedLock(sqlite3_file *f, int *out)
{
    return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), out);
}
int xFileControl(sqlite3_file *f, int op, void *arg)
{
    return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file *f)
{
    return of(f)->real()->pMethods->xSectorSize(of(f)->real());
}
int xDeviceCharacteristics(sqlite3_file *f)
{
    return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real());
}

int xOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    File *file = of(f);
    // Stays null until the real open succeeds, so SQLite does not call this layer's methods on a
    // file that never opened.
    file->base.pMethods = nullptr;
    file->level = 0;
    file->counted = false;
    // The real layer gets its own object, not this one, as its functions may rely on the data in
    // it.
    const int rc = s_real->xOpen(s_real, name, file->real(), flags, outFlags);
    if (rc == SQLITE_OK && file->real()->pMethods) {
        // Only the main database file's locks count.
        file->counted = !onWindow() && (flags & SQLITE_OPEN_MAIN_DB);
        if (file->counted)
            ++s_othersAtLevel[0];
        file->base.pMethods = &s_methods;
    }
    return rc;
}

// A rollback journal's end.
int xDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    if (onWindow())
        return s_real->xDelete(s_real, name, syncDir);
    const long long start = nowNs();
    const int rc = s_real->xDelete(s_real, name, syncDir);
    s_othersWriteNs += nowNs() - start;
    ++s_othersWrites;
    return rc;
}

int xSleep(sqlite3_vfs *, int us)
{
    const long long start = nowNs();
    // busySleeps rises only after the sleep, so this holds once per span and the holder's starting
    // counts are taken once.
    const bool first = onWindow() && s_current.on && s_current.span.busySleeps == 0;
    if (first) {
        s_current.span.othersSyncing = s_othersSyncingNow.load() > 0;
        s_current.holderTid = s_holderTid.load();
        if (s_current.holderTid)
            schedStatOf(s_current.holderTid, &s_current.holderRunNs, &s_current.holderQueuedNs);
    }
    if (onWindow() && s_current.on)
        s_current.span.othersMostLock = std::max(s_current.span.othersMostLock, othersMostLock());
    const int rc = s_real->xSleep(s_real, us);
    if (onWindow() && s_current.on) {
        // The time that really passed, not the one asked for: on a loaded machine a sleep can
        // return late.
        s_current.span.busySleepNs += nowNs() - start;
        ++s_current.span.busySleeps;
    }
    return rc;
}

} // namespace

bool install()
{
    s_window = std::this_thread::get_id();
    s_real = sqlite3_vfs_find(nullptr);
    if (!s_real)
        return false;
    // The copy keeps the real functions for whatever is not replaced below, such as path lookups
    // and randomness.
    s_vfs = *s_real;
    // Version 3 adds the system call overrides, which are not offered here.
    s_vfs.iVersion = std::min(s_real->iVersion, 2);
    s_vfs.zName = "windowtrace";
    // SQLite allocates this much per file. On a 64-bit build File takes 16 bytes, so a real size
    // of 120 gives 136.
    s_vfs.szOsFile = int(sizeof(File)) + s_real->szOsFile;
    s_vfs.xOpen = &xOpen;
    s_vfs.xSleep = &xSleep;
    s_vfs.xDelete = &xDelete;
    s_methods = {};
    // Version 1 has no shared memory or memory mapping methods, so reads and writes come through
    // xRead and xWrite.
    s_methods.iVersion = 1;
    s_methods.xClose = &xClose;
    s_methods.xRead = &xRead;
    s_methods.xWrite = &xWrite;
    s_methods.xTruncate = &xTruncate;
    s_methods.xSync = &xSync;
    s_methods.xFileSize = &xFileSize;
    s_methods.xLock = &xLock;
    s_methods.xUnlock = &xUnlock;
    s_methods.xCheckReservedLock = &xCheckReservedLock;
    s_methods.xFileControl = &xFileControl;
    s_methods.xSectorSize = &xSectorSize;
    s_methods.xDeviceCharacteristics = &xDeviceCharacteristics;
    return sqlite3_vfs_register(&s_vfs, 1) == SQLITE_OK;
}

void begin()
{
    s_current = Current();
    s_current.on = true;
    s_current.othersSyncNs = s_othersSyncNs.load();
    s_current.othersSyncs = s_othersSyncs.load();
    s_current.othersWriteNs = s_othersWriteNs.load();
    s_current.othersWrites = s_othersWrites.load();
    schedStat(&s_current.runNs, &s_current.queuedNs);
    // Read last, as end() reads the clock first, so that reading the scheduler's counts stays out
    // of the wall time.
    s_current.startNs = nowNs();
}

Span end()
{
    Span span = s_current.span;
    span.wallNs = nowNs() - s_current.startNs;
    long long run = 0;
    long long queued = 0;
    schedStat(&run, &queued);
    span.runNs = run - s_current.runNs;
    span.queuedNs = queued - s_current.queuedNs;
    span.othersSyncNs = s_othersSyncNs.load() - s_current.othersSyncNs;
    span.othersSyncs = s_othersSyncs.load() - s_current.othersSyncs;
    span.othersWriteNs = s_othersWriteNs.load() - s_current.othersWriteNs;
    span.othersWrites = s_othersWrites.load() - s_current.othersWrites;
    if (s_current.holderTid) {
        long long holderRun = 0;
        long long holderQueued = 0;
        schedStatOf(s_current.holderTid, &holderRun, &holderQueued);
        // A holder that has ended reads as 0, and subtracting its starting count would give a
        // negative time.
        if (holderRun > 0) {
            span.holderRunNs = holderRun - s_current.holderRunNs;
            span.holderQueuedNs = holderQueued - s_current.holderQueuedNs;
        }
    }
    s_current.on = false;
    return span;
}

QString describe(const Span &s)
{
    // Indexed by SQLite's lock levels, 0 to 4.
    static const char *locks[] = {"none", "shared", "reserved", "pending", "exclusive"};
    const auto ms = [](long long ns) { return QString::number(double(ns) / 1e6, 'f', 1); };
    // Each arg() fills the lowest numbers still open, so the calls must keep the order of %1 to
    // %15. Times go from nanoseconds to milliseconds: 699500000 prints as 699.5.
    return QStringLiteral("on a processor %1, queued %2, busy sleeps %3 (%4), own syncs %5 (%6), own locks %7; "
                          "others: most lock %8, syncing at first wait %9, syncs meanwhile %10 ms (%11), writes %12 ms "
                          "(%13); lock holder on a processor %14, queued %15")
        .arg(ms(s.runNs), ms(s.queuedNs), ms(s.busySleepNs))
        .arg(s.busySleeps)
        .arg(ms(s.syncNs))
        .arg(s.syncs)
        .arg(ms(s.lockNs), QLatin1String(locks[std::clamp(s.othersMostLock, 0, 4)]),
             s.othersSyncing ? QStringLiteral("yes") : QStringLiteral("no"), ms(s.othersSyncNs))
        .arg(s.othersSyncs)
        .arg(ms(s.othersWriteNs))
        .arg(s.othersWrites)
        .arg(ms(s.holderRunNs), ms(s.holderQueuedNs));
}

} // namespace WriteTrace
