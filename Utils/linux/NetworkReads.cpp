#include "Utils/linux/NetworkReads.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The name Qt gives a manager's thread ("QNetworkAccessManager thread"), as the
// kernel keeps it: its first 15 bytes.
constexpr char kThreadName[] = "QNetworkAccessM";

// A thread's files in /proc, kept open while the thread is listed: a watch looks
// two hundred times a second, and a look is then a read of each, not an open, a
// read and a close. An open file stays its thread's: once the thread has ended
// it reads nothing, whichever thread takes its number.
struct TaskFiles
{
    int comm = -1;
    int io = -1;
};

std::mutex s_mutex;
std::map<long, TaskFiles> s_files;

void closeFiles(const TaskFiles &files)
{
    for (int fd : {files.io, files.comm}) {
        if (fd >= 0)
            ::close(fd);
    }
}

void forget(long tid)
{
    const auto it = s_files.find(tid);
    if (it == s_files.end())
        return;
    closeFiles(it->second);
    s_files.erase(it);
}

int openTaskFile(long tid, const char *name)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%ld/%s", tid, name);
    return ::open(path, O_RDONLY | O_CLOEXEC);
}

// The thread's files, opened on first use; null when it is gone.
TaskFiles *filesOf(long tid)
{
    if (const auto it = s_files.find(tid); it != s_files.end())
        return &it->second;
    TaskFiles files;
    files.comm = openTaskFile(tid, "comm");
    if (files.comm < 0)
        return nullptr;
    return &s_files.emplace(tid, files).first->second;
}

// A small file of /proc, whole, as it is now; false when it can't be read.
bool readNow(int fd, std::string *text)
{
    char buffer[512];
    const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (got <= 0)
        return false;
    text->assign(buffer, size_t(got));
    return true;
}

// The files of the thread that has the number now, if it is a network thread.
// Files kept from a thread that ended are opened again for the one that took
// its number.
TaskFiles *networkThread(long tid)
{
    std::string name;
    TaskFiles *files = filesOf(tid);
    if (files && !readNow(files->comm, &name)) {
        forget(tid);
        files = filesOf(tid);
        if (files && !readNow(files->comm, &name))
            files = nullptr;
    }
    return files && name.compare(0, sizeof kThreadName - 1, kThreadName) == 0 ? files : nullptr;
}

} // namespace

namespace NetworkReads {

bool available()
{
    // The watch reads each network thread's own files: a process whose own count
    // can be read (a kernel that counts the process, not each thread) is not enough.
    static const bool counted = [] {
        const int fd = openTaskFile(long(::gettid()), "io");
        std::string io;
        const bool read = fd >= 0 && readNow(fd, &io) && io.find("rchar:") != std::string::npos;
        if (fd >= 0)
            ::close(fd);
        return read;
    }();
    return counted;
}

std::vector<long> threads()
{
    std::vector<long> found;
    DIR *tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return found;
    const std::lock_guard lock(s_mutex);
    std::set<long> listed;
    while (const dirent *entry = ::readdir(tasks)) {
        char *end = nullptr;
        const long tid = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0')
            continue;
        listed.insert(tid);
        if (networkThread(tid))
            found.push_back(tid);
    }
    ::closedir(tasks);
    // The files of threads that ended are let go.
    for (auto it = s_files.begin(); it != s_files.end();) {
        if (listed.count(it->first) == 0) {
            closeFiles(it->second);
            it = s_files.erase(it);
        } else {
            ++it;
        }
    }
    return found;
}

qint64 bytesRead(long tid)
{
    const std::lock_guard lock(s_mutex);
    TaskFiles *files = networkThread(tid);
    if (!files) {
        forget(tid);
        return -1;
    }
    // Opened while the thread its name was read from still lives (its name reads
    // again after), the file is that thread's.
    std::string name;
    if (files->io < 0 && (files->io = openTaskFile(tid, "io")) >= 0 && !readNow(files->comm, &name)) {
        forget(tid);
        return -1;
    }
    std::string io;
    const size_t at = files->io >= 0 && readNow(files->io, &io) ? io.find("rchar:") : std::string::npos;
    if (at == std::string::npos) {
        forget(tid);
        return -1;
    }
    return std::strtoll(io.c_str() + at + 6, nullptr, 10);
}

} // namespace NetworkReads
