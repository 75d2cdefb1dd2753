/*
 * Keeps a process-wide list of objects that can give up GPU memory and asks them to do so on
 * demand. releaseIdle runs each release function on its holder's own thread and waits a limited
 * time for the answers. The two size checks use no shared state.
 */
#include "GpuMemory.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

struct Holder
{
    QObject *holder = nullptr;
    std::function<bool()> release;
};

struct Registry
{
    QMutex mutex;
    QList<Holder> holders;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Shared by one releaseIdle call and the calls it posts, so a call that runs
// after the caller gave up still finds it.
struct Request
{
    QSemaphore finished;
    std::atomic<int> released{0};
};

} // namespace

void GpuMemory::addHolder(QObject *holder, std::function<bool()> release)
{
    if (!holder || !release)
        return;
    Registry &r = registry();
    {
        QMutexLocker lock(&r.mutex);
        r.holders.append({holder, std::move(release)});
    }
    // Runs directly in the destroying thread, so the entry is gone before the holder is. It drops
    // every entry of that holder.
    QObject::connect(
        holder, &QObject::destroyed, holder,
        [holder] {
            Registry &r = registry();
            QMutexLocker lock(&r.mutex);
            r.holders.removeIf([holder](const Holder &h) { return h.holder == holder; });
        },
        Qt::DirectConnection);
}

int GpuMemory::releaseIdle(int ms)
{
    auto request = std::make_shared<Request>();
    int posted = 0;
    {
        Registry &r = registry();
        // Held over the whole loop, so a holder destroyed elsewhere waits in its handler until the
        // loop is done. A release function run here must not call addHolder or destroy a holder,
        // as the mutex is not recursive.
        QMutexLocker lock(&r.mutex);
        for (const Holder &h : std::as_const(r.holders)) {
            // A call queued to this very thread could not run while it waits below.
            if (h.holder->thread() == QThread::currentThread()) {
                if (h.release())
                    request->released.fetch_add(1);
                continue;
            }
            const bool queued = QMetaObject::invokeMethod(
                h.holder,
                [release = h.release, request] {
                    if (release())
                        request->released.fetch_add(1);
                    request->finished.release();
                },
                Qt::QueuedConnection);
            if (queued)
                ++posted;
        }
    }
    // Needs all posted calls; on a timeout the result counts only the releases done so far.
    if (posted > 0)
        request->finished.tryAcquire(posted, QDeadlineTimer(ms, Qt::CoarseTimer));
    return request->released.load();
}

bool GpuMemory::worthReleasing(quint64 freeBytes, quint64 neededBytes)
{
    // For 1000 needed bytes, 1499 free gives true and 1500 gives false.
    return freeBytes == 0 || freeBytes < neededBytes + neededBytes / 2;
}

bool GpuMemory::fits(quint64 freeBytes, quint64 neededBytes)
{
    return freeBytes == 0 || freeBytes >= neededBytes;
}
