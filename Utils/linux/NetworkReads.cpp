#include "Utils/linux/NetworkReads.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The name Qt gives a manager's thread ("QNetworkAccessManager thread"), as the
// kernel keeps it: its first 15 bytes.
constexpr char kThreadName[] = "QNetworkAccessM";
constexpr qint64 kRescanMs = 1000;

// A small file of /proc, whole; empty when it can't be read.
std::string readProcFile(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char buffer[512];
    const ssize_t got = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    return got > 0 ? std::string(buffer, size_t(got)) : std::string();
}

bool isNetworkThread(long tid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%ld/comm", tid);
    const std::string name = readProcFile(path);
    return name.compare(0, sizeof kThreadName - 1, kThreadName) == 0;
}

// The bytes a thread has read so far; -1 once it is gone or is another thread.
qint64 bytesReadBy(long tid)
{
    if (!isNetworkThread(tid))
        return -1;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%ld/io", tid);
    const std::string io = readProcFile(path);
    const size_t at = io.find("rchar:");
    if (at == std::string::npos)
        return -1;
    return std::strtoll(io.c_str() + at + 6, nullptr, 10);
}

struct State
{
    std::mutex lock;
    std::map<long, qint64> lastRead;   // per network thread, as last seen
    QElapsedTimer sinceScan;
    bool started = false;
    bool unavailable = false;
    qint64 total = 0;
};

State &state()
{
    static State s;
    return s;
}

// Takes in the network threads not known yet: those there at the first call
// count from then, those that came after from their start.
void scan(State &s)
{
    DIR *tasks = ::opendir("/proc/self/task");
    if (!tasks) {
        s.unavailable = true;
        return;
    }
    while (const dirent *entry = ::readdir(tasks)) {
        char *end = nullptr;
        const long tid = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || s.lastRead.count(tid) > 0)
            continue;
        const qint64 read = bytesReadBy(tid);
        if (read >= 0)
            s.lastRead.emplace(tid, s.started ? 0 : read);
    }
    ::closedir(tasks);
    s.sinceScan.start();
    // A system without per-thread counts tells nothing.
    if (!s.started && ::access("/proc/self/io", R_OK) != 0)
        s.unavailable = true;
    s.started = true;
}

} // namespace

namespace NetworkReads {

qint64 total(bool rescan)
{
    State &s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    if (!s.started || rescan || s.sinceScan.elapsed() >= kRescanMs)
        scan(s);
    if (s.unavailable)
        return -1;
    for (auto it = s.lastRead.begin(); it != s.lastRead.end();) {
        const qint64 read = bytesReadBy(it->first);
        if (read < 0) {
            it = s.lastRead.erase(it);
            continue;
        }
        // Less than before: the number is another thread's now, from its start.
        s.total += read >= it->second ? read - it->second : read;
        it->second = read;
        ++it;
    }
    return s.total;
}

} // namespace NetworkReads
