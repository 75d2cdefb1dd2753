#include <QtTest>

#include "Utils/SuspendClock.h"

using Tracker = SuspendClock::Tracker;

class TestSuspendClock : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: the process-wide history is still empty.
    void beforeTheFirstSample()
    {
        QCOMPARE(SuspendClock::startedAt().toMSecsSinceEpoch(), 0);
        const QDateTime before = QDateTime::currentDateTimeUtc();
        QCOMPARE(SuspendClock::sleptSecondsSince(before.addSecs(-3600)), 0);
        const QDateTime started = SuspendClock::startedAt();
        QVERIFY(started >= before.addSecs(-1) && started <= QDateTime::currentDateTimeUtc());
        SuspendClock::sample();
        QCOMPARE(SuspendClock::startedAt(), started);
        QCOMPARE(SuspendClock::sleptSecondsSince(started), 0);
    }

    // Sleep between two samples, seen as wall time that outran the uptime.
    void sleptSince_data()
    {
        QTest::addColumn<qint64>("sleptMs");
        QTest::addColumn<qint64>("sinceWallMs");
        QTest::addColumn<qint64>("expectedMs");
        QTest::newRow("4.9 s") << qint64(4900) << qint64(0) << qint64(0);
        QTest::newRow("5 s") << qint64(5000) << qint64(0) << qint64(5000);
        QTest::newRow("an hour") << qint64(3600000) << qint64(0) << qint64(3600000);
        QTest::newRow("moment inside the interval") << qint64(60000) << qint64(61000) << qint64(60000);
        QTest::newRow("moment after the newest sample") << qint64(60000) << qint64(10000000) << qint64(0);
    }

    void sleptSince()
    {
        QFETCH(qint64, sleptMs);
        QFETCH(qint64, sinceWallMs);
        QFETCH(qint64, expectedMs);
        Tracker t;
        t.sample(0, 1000);
        t.sample(60000, 61000);
        t.sample(120000 + sleptMs, 121000);
        QCOMPARE(t.sleptMsSince(sinceWallMs), expectedMs);
    }

    void olderMomentsUseTheOldestKeptSample()
    {
        Tracker t;
        // The first sample, then a 30 s sleep, then 2000 more samples a minute apart.
        t.sample(0, 0);
        t.sample(90000, 60000);
        for (int i = 1; i < 2000; ++i)
            t.sample(90000 + i * 60000, 60000 + i * 60000);
        QCOMPARE(t.size(), Tracker::kMaxSamples);
        QCOMPARE(t.baseline().wallMs, 0);         // baseline kept after it left the list
        QCOMPARE(t.at(0).wallMs, 90000);          // the 2001st sample pushed out the first
        QCOMPARE(t.sleptAt(0), 30000);            // still measured from the baseline
        QCOMPARE(t.sleptMsSince(-5000), 0);       // the sleep before the oldest kept sample is out of reach
        t.sample(90000 + 2000 * 60000 + 20000, 60000 + 2000 * 60000);
        QCOMPARE(t.sleptMsSince(-5000), 20000);
    }

    void wallClockSetBack()
    {
        Tracker t;
        t.sample(100000, 1000);
        t.sample(200000 + 10000, 101000); // slept 10 s
        QCOMPARE(t.sleptAt(1), 10000);
        t.sample(150000, 161000);         // wall clock set back by two minutes
        QCOMPARE(t.sleptAt(2), 0);        // negative sleep counts as 0
        QCOMPARE(t.sleptMsSince(100000), 0);

        // With a clock that runs through sleep and is never set, a wall clock
        // set back only moves the moments, never the sleep.
        Tracker boot;
        boot.sample(100000, 1000, 5000);
        boot.sample(200000, 101000, 115000); // slept 10 s
        boot.sample(150000, 161000, 175000); // wall clock set back
        QCOMPARE(boot.sleptAt(2), 10000);
        QCOMPARE(boot.sleptMsSince(100000), 10000);
    }
};

QTEST_GUILESS_MAIN(TestSuspendClock)
#include "tst_suspendclock.moc"
