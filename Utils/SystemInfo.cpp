#include "Utils/SystemInfo.h"

#include <QFile>
#include <QThread>

#include <cmath>
#include <chrono>
#include <thread>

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

int inferenceThreads(int requested)
{
    int logical = QThread::idealThreadCount();
    if (logical < 2)
        logical = 1;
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

CpuTicks readTicks()
{
    CpuTicks t;
    QFile stat(QStringLiteral("/proc/stat"));
    QFile self(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly) || !self.open(QIODevice::ReadOnly))
        return t;
    for (const QByteArray &line : stat.readAll().split('\n')) {
        if (line.startsWith("cpu ")) {
            const QList<QByteArray> f = line.simplified().split(' ');
            for (qsizetype i = 1; i < f.size() && i <= 8; ++i) // up to steal; guest time is inside user
                t.total += f[i].toULongLong();
            t.idle = f.value(4).toULongLong() + f.value(5).toULongLong();
        } else if (line.startsWith("cpu")) {
            ++t.processors;
        }
    }
    // The command name may hold spaces: the fields after it start past the last ')'.
    const QByteArray own = self.readAll();
    const QList<QByteArray> f = own.mid(own.lastIndexOf(')') + 2).split(' ');
    t.own = f.value(11).toULongLong() + f.value(12).toULongLong(); // utime, stime
    t.ok = t.total > 0 && t.processors > 0 && f.size() > 12;
    return t;
}

} // namespace

int threadsForFreeProcessors(int threads, double freeProcessors)
{
    const int free = int(std::lround(freeProcessors));
    return qMax(1, qMin(threads, free));
}

int threadsBesideOtherWork(int threads)
{
    const CpuTicks before = readTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const CpuTicks after = readTicks();
    if (!before.ok || !after.ok || after.total <= before.total)
        return qMax(1, threads);
    const double span = double(after.total - before.total);
    const double freeShare =
        double((after.idle - before.idle) + (after.own - before.own)) / span;
    return threadsForFreeProcessors(threads, freeShare * after.processors);
}

bool x64OnArm64()
{
    return false;
}

qint64 availableCommitBytes()
{
    return 0;
}

} // namespace SystemInfo
