#include "Utils/SystemInfo.h"

#include <QThread>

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

bool x64OnArm64()
{
    return false;
}

qint64 availableCommitBytes()
{
    return 0;
}

} // namespace SystemInfo
