// The crash path: signal handlers, the terminate handler and crash records.
// Everything here that runs after a crash is async-signal-safe: fixed buffers,
// open/write/close, no allocation and no locks.

#include "Utils/CrashReporter.h"
#include "Utils/CrashReporter_p.h"
#include "Utils/FileEndings.h"
#include "Utils/Logger.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace CrashState {

char versionText[kVersionSize];
char recordPath[kPathSize];
char markerPath[kPathSize];
char stageText[kStageSize] = "startup";
char gpuText[kGpuSize];
char abortMessage[kAbortSize];
std::atomic<int> stopSignal{0};

// Initial-exec: the crash path must not go through lazy TLS allocation.
static thread_local char t_threadStage[kStageSize] __attribute__((tls_model("initial-exec")));

char *threadStage()
{
    return t_threadStage;
}

void storeText(char *buffer, std::size_t size, const char *text)
{
    if (!buffer || size == 0)
        return;
    std::size_t i = 0;
    if (text) {
        for (; i + 1 < size && text[i] != '\0'; ++i) {
            const char c = text[i] == '\n' ? ' ' : text[i];
            std::atomic_ref<char>(buffer[i]).store(c, std::memory_order_relaxed);
        }
    }
    std::atomic_ref<char>(buffer[i]).store('\0', std::memory_order_release);
}

std::size_t loadText(const char *buffer, std::size_t size, char *out, std::size_t outSize)
{
    if (!out || outSize == 0)
        return 0;
    std::size_t i = 0;
    for (; i < size && i + 1 < outSize; ++i) {
        const char c = std::atomic_ref<char>(const_cast<char &>(buffer[i])).load(std::memory_order_acquire);
        if (c == '\0')
            break;
        out[i] = c;
    }
    out[i] = '\0';
    return i;
}

const char *stopSignalName(int signal)
{
    switch (signal) {
    case SIGHUP: return "SIGHUP";
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return "signal";
    }
}

} // namespace CrashState

using namespace CrashState;

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE, SIGTRAP};
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
// How long a SIGTERM/SIGHUP quit may take before the signal's default action:
// longer than the engines' bounded stop (15 s), so that an orderly quit on a busy
// machine, as at a logout, completes and counts as a clean end.
constexpr unsigned kStopGraceSeconds = 20;
// How long a second crashing thread waits for the first one's entry.
constexpr int kCrashWaitMs = 3000;

std::atomic<int> s_crashCounter{0};
std::atomic<int> s_crashDone{0};
std::atomic<long> s_crashTid{0};
std::atomic<int> s_quitFd{-1};
std::atomic<int> s_alarmArmed{0};

const char *crashSignalName(int signal)
{
    switch (signal) {
    case SIGILL: return "SIGILL";
    case SIGTRAP: return "SIGTRAP";
    case SIGABRT: return "SIGABRT";
    case SIGFPE: return "SIGFPE";
    case SIGBUS: return "SIGBUS";
    case SIGSEGV: return "SIGSEGV";
    default: return "signal";
    }
}

long currentTid()
{
    return static_cast<long>(syscall(SYS_gettid));
}

void writeAll(int fd, const char *data, std::size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, std::strlen(text));
}

// Appends into a fixed buffer, cutting what does not fit.
struct Line
{
    char *data;
    std::size_t capacity; // including the NUL
    std::size_t length = 0;

    void add(const char *text)
    {
        for (; *text && length + 1 < capacity; ++text)
            data[length++] = *text;
        data[length] = '\0';
    }
    void addDecimal(long value)
    {
        char digits[24];
        int n = 0;
        unsigned long v = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v && n < 23);
        if (value < 0)
            digits[n++] = '-';
        char text[24];
        for (int i = 0; i < n; ++i)
            text[i] = digits[n - 1 - i];
        text[n] = '\0';
        add(text);
    }
    void addHex(std::uintptr_t value)
    {
        char digits[2 + 2 * sizeof(value) + 1];
        int n = 0;
        char reversed[2 * sizeof(value)];
        do {
            reversed[n++] = "0123456789abcdef"[value & 0xf];
            value >>= 4;
        } while (value);
        int o = 0;
        digits[o++] = '0';
        digits[o++] = 'x';
        while (n > 0)
            digits[o++] = reversed[--n];
        digits[o] = '\0';
        add(digits);
    }
    // As glibc's printf prints %p.
    void addPointer(const void *p)
    {
        if (!p)
            add("(nil)");
        else
            addHex(reinterpret_cast<std::uintptr_t>(p));
    }
};

// The stage a crash entry reports: the thread's own, else the process's.
void crashStage(char *out, std::size_t size)
{
    if (loadText(threadStage(), kStageSize, out, size) == 0)
        loadText(stageText, kStageSize, out, size);
}

void markCrashStageInMarker()
{
    if (markerPath[0] == '\0')
        return;
    char own[kStageSize];
    char current[kStageSize];
    if (loadText(threadStage(), kStageSize, own, sizeof own) == 0)
        return;
    loadText(stageText, kStageSize, current, sizeof current);
    if (std::strcmp(own, current) == 0)
        return;
    const int fd = ::open(markerPath, O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return;
    char line[kStageSize + 16];
    Line l{line, sizeof line};
    l.add("crash_stage=");
    l.add(own);
    l.add("\n");
    writeAll(fd, line, l.length);
    ::close(fd);
}

// Module lookup for the backtrace. /proc/self/maps is read with plain read()
// calls and parsed byte by byte; only a frame's module file name (never its
// folder) and its offset from the module's load address are written, so records
// carry no user paths.
constexpr std::size_t kModuleNameSize = 96;

struct FrameModule
{
    char name[kModuleNameSize];
    std::uintptr_t offset;
};

struct MapsParser
{
    void *const *frames;
    int count;
    FrameModule *modules;

    int field = 0;
    bool inPath = false;
    std::uintptr_t start = 0, end = 0, fileOffset = 0;
    unsigned long inode = 0;
    char name[kModuleNameSize] = {};
    std::size_t nameLength = 0;
    // Load address of the file mapped last with offset 0.
    unsigned long baseInode = 0;
    std::uintptr_t base = 0;

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    }

    // Line: start-end perms offset dev inode [path]
    void feed(char c)
    {
        if (c == '\n') {
            finishLine();
            return;
        }
        if (field == 6 && !inPath && c != ' ')
            inPath = true;
        if (inPath) {
            if (c == '/')
                nameLength = 0;
            else if (nameLength + 1 < kModuleNameSize)
                name[nameLength++] = c;
            return;
        }
        if (field == 0 && c == '-') {
            field = 1;
            return;
        }
        if (c == ' ') {
            if (field < 6)
                ++field;
            return;
        }
        const int h = hexValue(c);
        const auto digit = static_cast<std::uintptr_t>(h < 0 ? 0 : h);
        switch (field) {
        case 0: start = start * 16 + digit; break;
        case 1: end = end * 16 + digit; break;
        case 3: fileOffset = fileOffset * 16 + digit; break;
        case 5:
            if (c >= '0' && c <= '9')
                inode = inode * 10 + static_cast<unsigned long>(c - '0');
            break;
        default: break;
        }
    }

    void finishLine()
    {
        name[nameLength] = '\0';
        if (fileOffset == 0 && inode != 0) {
            baseInode = inode;
            base = start;
        }
        for (int i = 0; i < count; ++i) {
            const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
            if (modules[i].name[0] != '\0' || address < start || address >= end)
                continue;
            std::size_t n = 0;
            const char *label = nameLength > 0 ? name : "?";
            for (; label[n] && n + 1 < kModuleNameSize; ++n)
                modules[i].name[n] = label[n];
            modules[i].name[n] = '\0';
            const std::uintptr_t loadAddress = (inode != 0 && inode == baseInode) ? base : start - fileOffset;
            modules[i].offset = address - loadAddress;
        }
        field = 0;
        inPath = false;
        start = end = fileOffset = 0;
        inode = 0;
        nameLength = 0;
    }
};

void writeBacktrace(int fd)
{
    void *frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    FrameModule modules[kMaxFrames];
    for (int i = 0; i < count; ++i) {
        modules[i].name[0] = '\0';
        modules[i].offset = 0;
    }

    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        MapsParser parser{frames, count, modules};
        char chunk[1024];
        for (;;) {
            const ssize_t n = ::read(maps, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n; ++i)
                parser.feed(chunk[i]);
        }
        ::close(maps);
    }

    for (int i = 0; i < count; ++i) {
        char text[kModuleNameSize + 64];
        Line l{text, sizeof text};
        if (modules[i].name[0] != '\0') {
            l.add(modules[i].name);
            l.add("(+");
            l.addHex(modules[i].offset);
            l.add(") ");
        }
        l.add("[");
        l.addPointer(frames[i]);
        l.add("]\n");
        writeAll(fd, text, l.length);
    }
}

void writeOptionalLines(int fd)
{
    char text[kAbortSize];
    if (loadText(gpuText, kGpuSize, text, sizeof text) > 0) {
        writeText(fd, "gpu: ");
        writeText(fd, text);
        writeText(fd, "\n");
    }
    if (loadText(abortMessage, kAbortSize, text, sizeof text) > 0) {
        writeText(fd, "abort: ");
        writeText(fd, text);
        writeText(fd, "\n");
    }
}

int openRecord()
{
    if (recordPath[0] == '\0')
        return -1;
    return ::open(recordPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
}

// A plain handler: no flags, nothing blocked (SIG_DFL for the default action).
void setHandler(int signal, void (*handler)(int))
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

void sleepMs(int ms)
{
    struct timespec t{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// The handler stays installed while the first entry is written, so that a
// second thread crashing at the same moment waits here instead of taking the
// default action and ending the process halfway through that entry.
void onCrashSignal(int signal, siginfo_t *info, void *)
{
    const int savedErrno = errno;
    const long tid = currentTid();
    if (s_crashCounter.fetch_add(1) != 0) {
        if (s_crashTid.load() != tid) {
            for (int waited = 0; waited < kCrashWaitMs && s_crashDone.load() == 0; waited += 10)
                sleepMs(10);
        }
        setHandler(signal, SIG_DFL);
        ::raise(signal);
        errno = savedErrno;
        return;
    }
    s_crashTid.store(tid);

    const int fd = openRecord();
    if (fd >= 0) {
        char stage[kStageSize];
        crashStage(stage, sizeof stage);
        char version[kVersionSize];
        loadText(versionText, kVersionSize, version, sizeof version);

        char head[256];
        Line l{head, sizeof head};
        l.add("crash: ");
        l.add(crashSignalName(signal));
        l.add(" (");
        l.addDecimal(signal);
        l.add(") fault_addr=");
        // Only a signal the kernel raised for a fault carries an address; for
        // kill/raise/abort that field holds the sender's pid.
        l.addPointer(info && info->si_code > 0 ? info->si_addr : nullptr);
        l.add("\nstage: ");
        l.add(stage);
        l.add("\nversion: ");
        l.add(version);
        l.add("\n");
        l.add(CrashReporter::kNamesReducedLine);
        l.add("\n");
        writeAll(fd, head, l.length);

        markCrashStageInMarker();

        writeOptionalLines(fd);
        writeText(fd, "backtrace:\n");
        writeBacktrace(fd);
        writeText(fd, "\n");
        ::close(fd);
    }
    s_crashDone.store(1);
    setHandler(signal, SIG_DFL);
    ::raise(signal);
    errno = savedErrno;
}

void onStopTimeout(int)
{
    const int signal = stopSignal.load();
    if (signal == 0)
        return;
    setHandler(signal, SIG_DFL);
    ::raise(signal);
}

// SIGTERM and SIGHUP (a session ending the program) ask the main thread to quit
// normally through the pipe, with a grace period; a second stop signal, SIGINT,
// or no application to ask take the default action at once.
void onStopSignal(int signal)
{
    const int savedErrno = errno;
    setHandler(signal, SIG_DFL);
    const int previous = stopSignal.exchange(signal);

    if (markerPath[0] != '\0') {
        const int fd = ::open(markerPath, O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd >= 0) {
            char line[48];
            Line l{line, sizeof line};
            l.add("stopped=");
            l.add(stopSignalName(signal));
            l.add("\n");
            writeAll(fd, line, l.length);
            ::close(fd);
        }
    }

    const int quitFd = s_quitFd.load();
    if (signal != SIGINT && previous == 0 && quitFd >= 0) {
        if (s_alarmArmed.exchange(1) == 0) {
            setHandler(SIGALRM, onStopTimeout);
            ::alarm(kStopGraceSeconds);
        }
        const char byte = static_cast<char>(signal);
        if (::write(quitFd, &byte, 1) == 1) {
            errno = savedErrno;
            return;
        }
    }
    ::raise(signal);
    errno = savedErrno;
}

[[noreturn]] void onTerminate()
{
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception &e) {
            CrashReporter::writeCrashRecord("std::terminate", e.what());
        } catch (...) {
            CrashReporter::writeCrashRecord("std::terminate", "non-std exception");
        }
    } else {
        CrashReporter::writeCrashRecord("std::terminate", "unknown");
    }
    std::abort();
}

} // namespace

void CrashState::installHandlers(int quitFd)
{
    // Loads the unwinder now, so the crash path never has to.
    void *warmUp[kMaxFrames];
    ::backtrace(warmUp, kMaxFrames);

    std::set_terminate(onTerminate);

    static char *alternateStack = nullptr;
    constexpr std::size_t kAlternateStackSize = 64 * 1024;
    if (!alternateStack)
        alternateStack = static_cast<char *>(std::malloc(kAlternateStackSize));
    if (alternateStack) {
        stack_t stack;
        std::memset(&stack, 0, sizeof stack);
        stack.ss_sp = alternateStack;
        stack.ss_size = kAlternateStackSize;
        ::sigaltstack(&stack, nullptr);
    }

    struct sigaction crash;
    std::memset(&crash, 0, sizeof crash);
    crash.sa_sigaction = onCrashSignal;
    sigemptyset(&crash.sa_mask);
    crash.sa_flags = SA_ONSTACK | SA_NODEFER | SA_SIGINFO;
    for (int signal : kCrashSignals)
        ::sigaction(signal, &crash, nullptr);

    s_quitFd.store(quitFd);
    stopSignal.store(0);
    struct sigaction stop;
    std::memset(&stop, 0, sizeof stop);
    stop.sa_handler = onStopSignal;
    sigemptyset(&stop.sa_mask);
    // The process may live on after a stop signal: restart interrupted calls.
    stop.sa_flags = SA_RESTART;
    for (int signal : kStopSignals)
        ::sigaction(signal, &stop, nullptr);
}

namespace {

bool isDetailBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDetailOpener(char c)
{
    return c == '"' || c == '\'' || c == '(' || c == '[' || c == '<' || c == '{' || c == '=';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the word from `word` names an absolute path at its separator: after a
// "KEY=" and an opening mark, a separator, "~", a drive letter or a "file:" URL.
// Such a path begins with its word; any other one may have begun words earlier.
bool absoluteWord(const char *word)
{
    const char *p = word;
    while (isAsciiLetter(*p) || (*p >= '0' && *p <= '9') || *p == '_' || *p == '-' || *p == '.')
        ++p;
    p = *p == '=' ? p + 1 : word;
    while (isDetailOpener(*p))
        ++p;
    if (*p == '/' || *p == '\\' || *p == '~')
        return true;
    if (isAsciiLetter(p[0]) && p[1] == ':')
        return true;
    return (p[0] == 'f' || p[0] == 'F') && (p[1] == 'i' || p[1] == 'I') && (p[2] == 'l' || p[2] == 'L')
           && (p[3] == 'e' || p[3] == 'E') && p[4] == ':';
}

// The quote or bracket that closes one opened with c, or 0.
char closerOfMark(char c)
{
    switch (c) {
    case '"': return '"';
    case '\'': return '\'';
    case '(': return ')';
    case '[': return ']';
    case '<': return '>';
    case '{': return '}';
    default: return 0;
    }
}

// Whether the dot at p ends a file's name of a kind the program does not know
// ("notes.xlsx", "talk.mka", "x.weight'"): a letter, then up to ten letters or
// digits in all, ending the word (the text's end or a blank, after closing marks
// such as "'", ")" or "."). Not a number ("3.5GB", "v1.1.8"), not a source file
// of the program as logs and aborts name it ("ggml.c:12", "[Logger.cpp]").
bool otherEndingAt(const char *text, const char *p)
{
    if (*p != '.' || p == text || isDetailBlank(p[-1]) || !isAsciiLetter(p[1]))
        return false;
    const char *e = p + 1;
    while (isAsciiLetter(*e) || (*e >= '0' && *e <= '9'))
        ++e;
    if (e - p - 1 > 10)
        return false;
    static const char *const kSource[] = {"c", "cc", "cpp", "cxx", "h", "hpp", "m", "mm", "cu", "metal", "qml"};
    for (const char *source : kSource) {
        if (std::size_t(e - p - 1) == std::strlen(source) && std::strncmp(p + 1, source, std::strlen(source)) == 0)
            return false;
    }
    const char *after = e;
    while (*after == '"' || *after == '\'' || *after == ')' || *after == ']' || *after == '>' || *after == '}'
           || *after == ',' || *after == ';' || *after == ':' || *after == '.')
        ++after;
    return *after == '\0' || isDetailBlank(*after);
}

// A source file of the program and its line, as ggml names where it stopped
// ("ggml.c:123:"): a name of letters, digits, "_", "-" and ".", a source ending,
// then ":" and digits, and a ":" at most.
bool sourceLocation(const char *from, const char *to)
{
    static const char *const kSource[] = {".c:", ".cc:", ".cpp:", ".cu:", ".h:", ".hpp:", ".m:", ".mm:", ".metal:"};
    const char *p = from;
    while (p < to && (isAsciiLetter(*p) || (*p >= '0' && *p <= '9') || *p == '_' || *p == '-' || *p == '.')
           && *p != ':')
        ++p;
    if (p == from || p >= to || *p != ':')
        return false;
    bool ending = false;
    for (const char *source : kSource) {
        const std::size_t n = std::strlen(source) - 1;
        ending = ending || (std::size_t(p - from) > n && std::strncmp(p - n, source, n) == 0);
    }
    const char *digits = ++p;
    while (p < to && *p >= '0' && *p <= '9')
        ++p;
    if (p < to && *p == ':')
        ++p;
    return ending && p > digits && p == to;
}

} // namespace

void CrashReporter::recordDetail(const char *detail, char *buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return;
    static const char kRemoved[] = "[path removed]";
    const char *text = detail ? detail : "";
    const std::ptrdiff_t length = std::ptrdiff_t(std::strlen(text));
    const auto charAt = [text](std::ptrdiff_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t room = size - 1;
    // Places count as if the buffer had no end: a path found past its end may
    // have begun inside it, and the name's start that fits must go too.
    std::size_t next = 0;      // where the next character goes
    std::size_t wordStart = 0; // where the current word starts
    const char *word = text;   // and where it starts in the detail
    std::size_t safe = 0;      // where a path with no mark of its own may have begun at the latest
    // The quotes and brackets open at this place, each with the place that was
    // safe before it: one that closes before a name's ending was the name's own
    // ("Report (1).m4a", "'Q3' plan.wav"), and sets nothing off.
    struct Open
    {
        char closer;
        std::size_t safeBefore;
    };
    Open open[8];
    std::size_t depth = 0;
    std::ptrdiff_t cut = -1;
    for (const char *p = text; *p && safe < room; ++p) {
        const char c = *p;
        if (c == '/' || c == '\\') {
            cut = std::ptrdiff_t(absoluteWord(word) ? wordStart : safe);
            break;
        }
        // A bare file name: of a kind the program knows ("model.bin"), or any
        // other name's ending ("notes.xlsx"); its name may hold blanks, as a
        // folder's may.
        if ((c == '.' || c == '_') && p > word
            && (FileEndings::knownEndingAt(charAt, p - text, length) > 0 || otherEndingAt(text, p))) {
            cut = std::ptrdiff_t(safe);
            break;
        }
        if (next < room)
            buffer[next] = (c == '\n' || c == '\r') ? ' ' : c;
        ++next;
        if (depth > 0 && c == open[depth - 1].closer) {
            safe = open[depth - 1].safeBefore;
            --depth;
        } else if (c == '=') {
            safe = wordStart;
        } else if (const char closer = closerOfMark(c); closer && (p == word || isDetailOpener(p[-1]))) {
            // A mark inside a word ("Anna's", "f(x)") opens nothing. With no room
            // to remember one more, the mark moves nothing either.
            if (depth < std::size(open)) {
                open[depth++] = {closer, safe};
                safe = wordStart;
            }
        }
        if (isDetailBlank(c)) {
            wordStart = next;
            word = p + 1;
            if (p > text && p[-1] == ':')
                safe = next;
        }
    }
    std::size_t out = std::min(next, room);
    if (cut >= 0 && std::size_t(cut) <= out) {
        out = std::size_t(cut);
        for (const char *r = kRemoved; *r && out < room; ++r)
            buffer[out++] = *r;
    }
    buffer[out] = '\0';
}

QString CrashReporter::withoutPaths(const QString &text)
{
    // No early return for a text without a separator: a bare file name is as
    // much the user's as a path is.
    if (text.isEmpty())
        return text;
    const QByteArray utf8 = text.toUtf8();
    // Room for the whole text and the marker: only the path rule shortens it.
    QByteArray buffer(utf8.size() + 32, '\0');
    recordDetail(utf8.constData(), buffer.data(), std::size_t(buffer.size()));
    return QString::fromUtf8(buffer.constData());
}

void CrashReporter::writeCrashRecord(const char *crashName, const char *detail)
{
    const int fd = openRecord();
    if (fd < 0)
        return;
    markCrashStageInMarker();

    char sanitised[512];
    recordDetail(detail, sanitised, sizeof sanitised);
    char stage[kStageSize];
    crashStage(stage, sizeof stage);
    char version[kVersionSize];
    loadText(versionText, kVersionSize, version, sizeof version);

    writeText(fd, "crash: ");
    writeText(fd, crashName ? crashName : "?");
    writeText(fd, "\ndetail: ");
    writeText(fd, sanitised);
    writeText(fd, "\nstage: ");
    writeText(fd, stage);
    writeText(fd, "\nversion: ");
    writeText(fd, version);
    writeText(fd, "\n");
    writeText(fd, CrashReporter::kNamesReducedLine);
    writeText(fd, "\n");
    writeOptionalLines(fd);
    writeText(fd, "backtrace:\n");
    writeBacktrace(fd);
    writeText(fd, "\n");
    ::close(fd);
}

void CrashReporter::setGpu(const char *description)
{
    storeText(gpuText, kGpuSize, description);
}

void CrashReporter::onGgmlAbort(const char *message)
{
    // ggml's message starts with its source file's full path and line
    // ("…/ggml.c:123: "): the record keeps that file's name, the program's own,
    // like its backtrace; the rest is reduced as any detail is.
    char reduced[kAbortSize];
    const char *text = message ? message : "";
    std::size_t out = 0;
    const char *wordEnd = text;
    const char *name = nullptr;
    while (*wordEnd && !isDetailBlank(*wordEnd)) {
        if (*wordEnd == '/' || *wordEnd == '\\')
            name = wordEnd + 1;
        ++wordEnd;
    }
    const char *rest = text;
    if (name && sourceLocation(name, wordEnd)) {
        for (const char *p = name; p < wordEnd && out + 1 < sizeof reduced; ++p)
            reduced[out++] = *p;
        for (rest = wordEnd; isDetailBlank(*rest) && out + 1 < sizeof reduced; ++rest)
            reduced[out++] = ' ';
    }
    recordDetail(rest, reduced + out, sizeof reduced - out);
    storeText(abortMessage, kAbortSize, reduced);

    writeAll(STDERR_FILENO, text, std::strlen(text));
    writeAll(STDERR_FILENO, "\n", 1);

    Logger::instance()->log(Logger::CRITICAL, QStringLiteral("ggml abort: %1").arg(QString::fromUtf8(text)),
                            QStringLiteral(__FILE__));
}
