#include "Utils/LocalTimes.h"

#include <limits>

namespace {

// Intervals kept: enough for decades of summer and winter times.
constexpr qsizetype kMostIntervals = 256;

} // namespace

LocalTimes::LocalTimes(const QTimeZone &zone)
    : m_zone(zone)
{
}

QDateTime LocalTimes::fromUtc(const QDateTime &utc)
{
    if (!utc.isValid())
        return {};
    if (!m_zone.isValid())
        return utc.toLocalTime();
    const qint64 msecs = utc.toMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::fromSecondsAheadOfUtc(intervalAt(msecs).offset));
}

const LocalTimes::Interval &LocalTimes::intervalAt(qint64 msecs)
{
    // Times come mostly in order, so the last interval usually holds the next one.
    if (m_last >= 0 && m_intervals.at(m_last).from <= msecs && msecs < m_intervals.at(m_last).to)
        return m_intervals.at(m_last);
    for (qsizetype i = 0; i < m_intervals.size(); ++i) {
        if (m_intervals.at(i).from <= msecs && msecs < m_intervals.at(i).to) {
            m_last = i;
            return m_intervals.at(i);
        }
    }
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::UTC);
    Interval interval{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                      m_zone.offsetFromUtc(at)};
    if (m_zone.hasTransitions()) {
        // The last transition at or before the time, and the first after it.
        const QTimeZone::OffsetData previous = m_zone.previousTransition(at.addMSecs(1));
        const QTimeZone::OffsetData next = m_zone.nextTransition(at);
        if (previous.atUtc.isValid())
            interval.from = previous.atUtc.toMSecsSinceEpoch();
        if (next.atUtc.isValid())
            interval.to = next.atUtc.toMSecsSinceEpoch();
        // A zone whose data cannot place the time keeps it to itself.
        if (interval.from > msecs || interval.to <= msecs)
            interval.from = interval.to = msecs;
    }
    if (m_intervals.size() >= kMostIntervals)
        m_intervals.clear();
    m_intervals.append(interval);
    m_last = m_intervals.size() - 1;
    return m_intervals.at(m_last);
}
