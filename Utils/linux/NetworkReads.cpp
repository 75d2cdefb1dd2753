#include "Utils/linux/NetworkReads.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The name Qt gives a manager's thread ("QNetworkAccessManager thread"), as the
// kernel keeps it: its first 15 bytes.
constexpr char kThreadName[] = "QNetworkAccessM";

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

} // namespace

namespace NetworkReads {

bool available()
{
    static const bool counted = ::access("/proc/self/io", R_OK) == 0;
    return counted;
}

std::vector<long> threads()
{
    std::vector<long> found;
    DIR *tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return found;
    while (const dirent *entry = ::readdir(tasks)) {
        char *end = nullptr;
        const long tid = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && isNetworkThread(tid))
            found.push_back(tid);
    }
    ::closedir(tasks);
    return found;
}

qint64 bytesRead(long tid)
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

} // namespace NetworkReads
