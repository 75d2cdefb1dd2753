#pragma once

#include <QDateTime>
#include <QList>
#include <QTimeZone>

// UTC times as a zone's local times, for many times at once (listing a library reads
// four per row). A zone's offset from UTC is the same between two of its transitions,
// so each interval between transitions is looked up once; the zone's own look-up,
// which QDateTime::toTimeZone makes for every time, parses the zone's rule text for
// most recent dates. Each result is the same moment and shows the same date and clock
// time as toTimeZone's, carrying its offset from UTC instead of the zone. One thread.
class LocalTimes
{
public:
    explicit LocalTimes(const QTimeZone &zone = QTimeZone::systemTimeZone());

    // Invalid for an invalid time.
    QDateTime fromUtc(const QDateTime &utc);

private:
    struct Interval
    {
        qint64 from = 0; // msecs since the epoch, first of the interval
        qint64 to = 0;   // first after it
        int offset = 0;  // seconds ahead of UTC
    };
    const Interval &intervalAt(qint64 msecs);

    QTimeZone m_zone;
    QList<Interval> m_intervals;
    qsizetype m_last = -1;
};
