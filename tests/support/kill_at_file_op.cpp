// Loaded into a child process with LD_PRELOAD: kills the process at a chosen
// file operation, the way a crash or a power cut would stop it there.
//   TOLVAN_KILL_AT     the operation to die at (1 = the first); unset: never
//   TOLVAN_KILL_UNDER  folders, separated by ':'; only operations on paths
//                      inside them are counted
//   TOLVAN_KILL_TRACE  when set, each counted operation is written to stderr
// Counted: rename, renameat, renameat2, unlink, unlinkat, link. The process is
// killed before the chosen operation runs.

#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> g_count{0};

bool under(const char *path)
{
    const char *folders = std::getenv("TOLVAN_KILL_UNDER");
    if (!path || !folders || !*folders)
        return false;
    const char *start = folders;
    while (*start) {
        const char *end = std::strchr(start, ':');
        const size_t length = end ? size_t(end - start) : std::strlen(start);
        if (length > 0 && std::strncmp(path, start, length) == 0 && (path[length] == '/' || path[length] == '\0'))
            return true;
        if (!end)
            break;
        start = end + 1;
    }
    return false;
}

void count(const char *first, const char *second = nullptr)
{
    const char *at = std::getenv("TOLVAN_KILL_AT");
    if (!at || !(under(first) || under(second)))
        return;
    const long n = ++g_count;
    if (std::getenv("TOLVAN_KILL_TRACE"))
        fprintf(stderr, "file operation %ld: %s%s%s\n", n, first ? first : "", second ? " -> " : "",
                     second ? second : "");
    if (n == std::atol(at))
        ::kill(::getpid(), SIGKILL);
}

template<typename F>
F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int rename(const char *from, const char *to) noexcept
{
    count(from, to);
    static auto real = next<int (*)(const char *, const char *)>("rename");
    return real(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to) noexcept
{
    count(from, to);
    static auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags) noexcept
{
    count(from, to);
    static auto real = next<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    return real(fromDir, from, toDir, to, flags);
}

int unlink(const char *path) noexcept
{
    count(path);
    static auto real = next<int (*)(const char *)>("unlink");
    return real(path);
}

int unlinkat(int dir, const char *path, int flags) noexcept
{
    count(path);
    static auto real = next<int (*)(int, const char *, int)>("unlinkat");
    return real(dir, path, flags);
}

int link(const char *from, const char *to) noexcept
{
    count(from, to);
    static auto real = next<int (*)(const char *, const char *)>("link");
    return real(from, to);
}

} // extern "C"
