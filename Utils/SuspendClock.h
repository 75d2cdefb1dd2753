#pragma once

#include <QDateTime>
#include <QList>

// How long the machine slept since a given moment. Keeps a bounded history of
// samples of a clock that runs through sleep and one that stops during sleep;
// their difference grows by the time spent asleep.
class SuspendClock
{
public:
    struct Sample
    {
        qint64 wallMs = 0;    // wall time, locates a moment in the history
        qint64 uptimeMs = 0;  // stops while the machine sleeps
        qint64 runningMs = 0; // keeps running while the machine sleeps
    };

    class Tracker
    {
    public:
        static constexpr int kMaxSamples = 2000;
        static constexpr qint64 kMinSleepMs = 5000;

        // The wall clock doubles as the clock that runs through sleep.
        void sample(qint64 wallMs, qint64 uptimeMs) { sample(wallMs, uptimeMs, wallMs); }
        void sample(qint64 wallMs, qint64 uptimeMs, qint64 runningMs);
        // Total sleep between the baseline and sample i, never negative.
        qint64 sleptAt(int i) const;
        // Sleep since a wall time; below 5 s counts as 0.
        qint64 sleptMsSince(qint64 wallMs) const;

        int size() const { return int(m_samples.size()); }
        const Sample &at(int i) const { return m_samples.at(i); }
        const Sample &baseline() const { return m_baseline; }

    private:
        QList<Sample> m_samples;
        Sample m_baseline;
    };

    static void sample();
    // Whole seconds slept since the moment; 0 for less than 5 s.
    static int sleptSecondsSince(const QDateTime &moment);
    // From when sleep can be measured (the epoch before the first sample).
    static QDateTime startedAt();
};
