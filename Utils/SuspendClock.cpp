/*
 * Measures sleep from samples of three clocks, kept in one tracker guarded by s_mutex.
 * sleptSecondsSince samples first, then subtracts the sleep total at the asked moment from the
 * newest one. Sleep before the first sample goes uncounted.
 */
#include "Utils/SuspendClock.h"

#include <QMutex>
#include <QTimeZone>

#include <time.h>

namespace {

QMutex s_mutex;
SuspendClock::Tracker s_tracker;

qint64 clockMs(clockid_t id)
{
    timespec ts{};
    if (clock_gettime(id, &ts) != 0)
        return 0;
    return qint64(ts.tv_sec) * 1000 + qint64(ts.tv_nsec) / 1000000;
}

} // namespace

void SuspendClock::Tracker::sample(qint64 wallMs, qint64 uptimeMs, qint64 runningMs)
{
    const Sample s{wallMs, uptimeMs, runningMs};
    // The baseline outlives the trimming below, so totals from sleptAt stay comparable.
    if (m_samples.isEmpty())
        m_baseline = s;
    m_samples.append(s);
    if (m_samples.size() > kMaxSamples)
        m_samples.removeFirst();
}

qint64 SuspendClock::Tracker::sleptAt(int i) const
{
    const Sample &s = m_samples.at(i);
    // Running time up 70000 and uptime up 10000 since the baseline gives 60000 ms asleep.
    const qint64 slept = (s.runningMs - m_baseline.runningMs) - (s.uptimeMs - m_baseline.uptimeMs);
    return slept > 0 ? slept : 0;
}

qint64 SuspendClock::Tracker::sleptMsSince(qint64 wallMs) const
{
    if (m_samples.isEmpty())
        return 0;
    // A moment older than every kept sample is measured from the oldest.
    int from = 0;
    for (int i = int(m_samples.size()) - 1; i >= 0; --i) {
        if (m_samples.at(i).wallMs <= wallMs) {
            from = i;
            break;
        }
    }
    const qint64 slept = sleptAt(int(m_samples.size()) - 1) - sleptAt(from);
    return slept < kMinSleepMs ? 0 : slept;
}

void SuspendClock::sample()
{
    // Monotonic time stops in suspend, boot time does not: their growths differ
    // by the time asleep, whatever happens to the wall clock.
    const qint64 wall = QDateTime::currentMSecsSinceEpoch();
    const qint64 uptime = clockMs(CLOCK_MONOTONIC);
    const qint64 running = clockMs(CLOCK_BOOTTIME);
    QMutexLocker lock(&s_mutex);
    s_tracker.sample(wall, uptime, running);
}

int SuspendClock::sleptSecondsSince(const QDateTime &moment)
{
    // sample() locks s_mutex itself and QMutex is not recursive, so it must return before the lock
    // below.
    sample();
    QMutexLocker lock(&s_mutex);
    const qint64 ms = s_tracker.sleptMsSince(moment.toMSecsSinceEpoch());
    return ms < Tracker::kMinSleepMs ? 0 : int(ms / 1000);
}

QDateTime SuspendClock::startedAt()
{
    QMutexLocker lock(&s_mutex);
    return QDateTime::fromMSecsSinceEpoch(s_tracker.baseline().wallMs, QTimeZone::UTC);
}
