#include "Utils/SystemInfo.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

namespace SystemInfo {

quint64 physicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return quint64(pages) * quint64(pageSize);
}

namespace {

// The processors this process may run on: its affinity mask, which a
// container's CPU set also narrows. Empty when the mask cannot be read.
std::vector<int> allowedProcessors()
{
    std::vector<int> ids;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return ids;
    for (int i = 0; i < CPU_SETSIZE; ++i)
        if (CPU_ISSET(i, &set))
            ids.push_back(i);
    return ids;
}

} // namespace

int usableProcessors()
{
    const std::vector<int> ids = allowedProcessors();
    return ids.empty() ? qMax(1, QThread::idealThreadCount()) : int(ids.size());
}

int inferenceThreads(int requested)
{
    const int logical = usableProcessors();
    const int automatic = qMax(1, logical * 3 / 4);
    return requested > 0 ? qMin(requested, automatic) : automatic;
}

namespace {

struct CpuTicks
{
    quint64 total = 0;     // every processor, every state
    quint64 idle = 0;      // idle and waiting for input or output
    quint64 own = 0;       // this process, user and system
    int processors = 0;
    bool ok = false;
};

// Only the processors this process may use count: work on the others does not
// compete with its threads, and their idle time is not free for it.
CpuTicks readTicks()
{
    CpuTicks t;
    QFile stat(QStringLiteral("/proc/stat"));
    QFile self(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly) || !self.open(QIODevice::ReadOnly))
        return t;
    const std::vector<int> allowed = allowedProcessors();
    for (const QByteArray &line : stat.readAll().split('\n')) {
        if (!line.startsWith("cpu") || line.startsWith("cpu "))
            continue;
        const QList<QByteArray> f = line.simplified().split(' ');
        bool isNumber = false;
        const int id = f.value(0).mid(3).toInt(&isNumber);
        if (!isNumber || (!allowed.empty() && !std::binary_search(allowed.begin(), allowed.end(), id)))
            continue;
        for (qsizetype i = 1; i < f.size() && i <= 8; ++i) // up to steal; guest time is inside user
            t.total += f[i].toULongLong();
        t.idle += f.value(4).toULongLong() + f.value(5).toULongLong();
        ++t.processors;
    }
    // The command name may hold spaces: the fields after it start past the last ')'.
    const QByteArray own = self.readAll();
    const QList<QByteArray> f = own.mid(own.lastIndexOf(')') + 2).split(' ');
    t.own = f.value(11).toULongLong() + f.value(12).toULongLong(); // utime, stime
    t.ok = t.total > 0 && t.processors > 0 && f.size() > 12;
    return t;
}

double freeProcessorsBetween(const CpuTicks &before, const CpuTicks &after)
{
    const double span = double(after.total - before.total);
    const double freeShare =
        double((after.idle - before.idle) + (after.own - before.own)) / span;
    return freeShare * after.processors;
}

bool comparable(const CpuTicks &before, const CpuTicks &after)
{
    return before.ok && after.ok && after.processors == before.processors && after.total > before.total;
}

// Readings taken every tenth of a second while a watch lives, so a job can
// measure the last few tenths without waiting for them.
class ProcessorSampler
{
public:
    static ProcessorSampler &instance()
    {
        static ProcessorSampler sampler;
        return sampler;
    }

    void watch()
    {
        std::lock_guard lock(m_mutex);
        if (m_watchers++ > 0)
            return;
        m_readings.clear();
        const quint64 generation = ++m_generation;
        m_thread = std::thread([this, generation] { run(generation); });
    }

    // The last watch ends its sampler, and waits for it: a tenth of a second at
    // most, as a new generation wakes it at once.
    void unwatch()
    {
        std::thread ending;
        {
            std::lock_guard lock(m_mutex);
            if (--m_watchers > 0)
                return;
            ++m_generation;
            ending = std::move(m_thread);
        }
        m_wake.notify_all();
        if (ending.joinable())
            ending.join();
    }

    // The oldest reading still recent enough to stand for "now": at least a
    // tenth of a second old, at most a second.
    bool recentBase(CpuTicks &base)
    {
        const auto now = Clock::now();
        std::lock_guard lock(m_mutex);
        if (m_watchers == 0)
            return false;
        for (const Reading &r : m_readings) {
            const auto age = now - r.at;
            if (age <= std::chrono::seconds(1) && age >= std::chrono::milliseconds(90)) {
                base = r.ticks;
                return true;
            }
        }
        return false;
    }

    ~ProcessorSampler()
    {
        std::thread ending;
        {
            std::lock_guard lock(m_mutex);
            m_watchers = 0;
            ++m_generation;
            ending = std::move(m_thread);
        }
        m_wake.notify_all();
        if (ending.joinable())
            ending.join();
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Reading
    {
        Clock::time_point at;
        CpuTicks ticks;
    };

    void run(quint64 generation)
    {
        std::unique_lock lock(m_mutex);
        while (m_generation == generation) {
            lock.unlock();
            Reading r{Clock::now(), readTicks()};
            lock.lock();
            if (m_generation != generation)
                break;
            m_readings.push_back(r);
            while (m_readings.size() > 5)
                m_readings.pop_front();
            m_wake.wait_for(lock, std::chrono::milliseconds(100), [&] { return m_generation != generation; });
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    std::deque<Reading> m_readings;
    int m_watchers = 0;
    quint64 m_generation = 0; // a sampler runs while the generation it began in lasts
};

} // namespace

ProcessorWatch::ProcessorWatch()
{
    ProcessorSampler::instance().watch();
}

ProcessorWatch::~ProcessorWatch()
{
    ProcessorSampler::instance().unwatch();
}

bool processorUseMeasured()
{
    CpuTicks base;
    return ProcessorSampler::instance().recentBase(base);
}

int threadsForFreeProcessors(int threads, double freeProcessors)
{
    const int free = int(std::lround(freeProcessors));
    return qMax(1, qMin(threads, free));
}

int threadsBesideOtherWork(int threads)
{
    CpuTicks before;
    CpuTicks after = readTicks();
    if (!ProcessorSampler::instance().recentBase(before) || !comparable(before, after)) {
        before = after;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        after = readTicks();
    }
    if (!comparable(before, after))
        return qMax(1, threads);
    return threadsForFreeProcessors(threads, freeProcessorsBetween(before, after));
}

bool x64OnArm64()
{
    return false;
}

qint64 availableCommitBytes()
{
    return 0;
}

bool canMapMemory(quint64 bytes)
{
    void *block = ::mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return false;
    ::munmap(block, size_t(bytes));
    return true;
}

} // namespace SystemInfo
