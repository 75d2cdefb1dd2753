/*
 * Checks the per-installation record kept under "device/" in the default QSettings store: launch
 * count, first-seen day, activation time and device id. The tests write entries straight into the
 * store, valid or broken, then call InstallIdentity and compare what it reports and what it leaves
 * stored. init() clears the store before every test and data row, so each starts as a fresh
 * installation. Some checks also look for the line that initialise() logs.
 */
#include <QtTest>

#include <limits>

#include "TestSupport.h"
#include "Utils/InstallIdentity.h"
#include "Utils/Logger.h"

using TestSupport::logText;

namespace {

QString todayUtc()
{
    // The day is taken in UTC as the stored one is: a local date would differ from it for part of
    // the day in most time zones.
    return QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
}

} // namespace

class TestInstallIdentity : public QObject
{
    Q_OBJECT
private:
    TestSupport::TempHome m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        TestSupport::setAppNames();
    }

    void init()
    {
        QSettings store;
        store.clear();
        store.sync();
    }

    void firstAndLaterLaunches()
    {
        // With an empty store the count is 0 and the age is -1, which keeps "unknown" apart from
        // 0, installed today.
        QCOMPARE(InstallIdentity::launchCount(), 0);
        QCOMPARE(InstallIdentity::firstSeenDate(), QString());
        QCOMPARE(InstallIdentity::daysSinceInstall(), -1);

        InstallIdentity::initialise(true);
        QCOMPARE(InstallIdentity::firstSeenDate(), todayUtc());
        QVERIFY(InstallIdentity::firstSeenEstimated());
        QCOMPARE(InstallIdentity::launchCount(), 1);
        QCOMPARE(InstallIdentity::daysSinceInstall(), 0);
        QVERIFY(logText().contains(
            QStringLiteral("InstallIdentity: launch #1, first seen %1 (estimated)").arg(todayUtc()).toUtf8()));

        // Written to disk: a new store object (as at the next launch) reads it.
        QSettings store;
        QCOMPARE(store.value(QStringLiteral("device/launch_count")).toInt(), 1);

        // An earlier day with a cleared flag stands in for an older installation. The second
        // initialise(true) must keep both and only raise the count from 1 to 2.
        store.setValue(QStringLiteral("device/first_seen_at"), QStringLiteral("2024-01-02"));
        store.setValue(QStringLiteral("device/first_seen_estimated"), false);
        store.sync();
        InstallIdentity::initialise(true);
        QCOMPARE(InstallIdentity::firstSeenDate(), QStringLiteral("2024-01-02"));
        QVERIFY(!InstallIdentity::firstSeenEstimated());
        QCOMPARE(InstallIdentity::launchCount(), 2);
        // The newline right after the day proves that "(estimated)" was left out.
        QVERIFY(logText().contains("InstallIdentity: launch #2, first seen 2024-01-02\n"));
    }

    void unreadableLaunchCountStartsAgain()
    {
        QSettings().setValue(QStringLiteral("device/launch_count"), QStringLiteral("many"));
        // Text that is no number counts as 0, so the next launch becomes number 1.
        QCOMPARE(InstallIdentity::launchCount(), 0);
        InstallIdentity::initialise(false);
        QCOMPARE(InstallIdentity::launchCount(), 1);
        QVERIFY(!InstallIdentity::firstSeenEstimated());
    }

    // A stored count at the edge of its range: the largest stays, a negative one starts again.
    void launchCountAtTheEdges_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("after");
        // Adding one to the largest int would overflow, so the count stays where it is.
        QTest::newRow("largest") << QVariant(std::numeric_limits<int>::max()) << std::numeric_limits<int>::max();
        // A count of -5 is treated as 0 before the launch is added, which gives 1.
        QTest::newRow("negative") << QVariant(-5) << 1;
    }

    void launchCountAtTheEdges()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, after);
        QSettings().setValue(QStringLiteral("device/launch_count"), stored);
        InstallIdentity::initialise(false);
        QCOMPARE(InstallIdentity::launchCount(), after);
    }

    void daysSinceInstall_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        const QDate today = QDateTime::currentDateTimeUtc().date();
        QTest::newRow("today") << today.toString(Qt::ISODate) << 0;
        QTest::newRow("ten days ago") << today.addDays(-10).toString(Qt::ISODate) << 10;
        // A day ahead of today, as after a clock change, gives 0 and not -3, since -1 is kept for
        // unreadable days.
        QTest::newRow("in the future") << today.addDays(3).toString(Qt::ISODate) << 0;
        QTest::newRow("not a date") << QStringLiteral("last spring") << -1;
        QTest::newRow("not ISO") << QStringLiteral("09.03.2025") << -1;
    }

    void daysSinceInstall()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        QSettings().setValue(QStringLiteral("device/first_seen_at"), stored);
        QCOMPARE(InstallIdentity::daysSinceInstall(), expected);
        // A stored day, valid or not, is never replaced.
        InstallIdentity::initialise(false);
        QCOMPARE(InstallIdentity::firstSeenDate(), stored);
    }

    void activatedOnce()
    {
        QVERIFY(InstallIdentity::markActivated());
        const QString stamp = QSettings().value(QStringLiteral("device/activated_at")).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")).match(stamp).hasMatch(),
                 qPrintable(stamp));
        // Only the first call reports true and writes the time; later ones must leave the stamp
        // alone.
        QVERIFY(!InstallIdentity::markActivated());
        QVERIFY(!InstallIdentity::markActivated());
        QCOMPARE(QSettings().value(QStringLiteral("device/activated_at")).toString(), stamp);
    }

    void deviceIdIsStable()
    {
        const QString id = InstallIdentity::deviceId();
        // The pattern is a random (version 4) UUID in lower case without braces: the third group
        // starts with 4 and the fourth with 8, 9, a or b.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                     .match(id)
                     .hasMatch(),
                 qPrintable(id));
        QCOMPARE(InstallIdentity::deviceId(), id);
        QCOMPARE(QSettings().value(QStringLiteral("device/id")).toString(), id);
        // Removing the entry must lead to a new id, which shows that the stored entry decides and
        // not a copy kept in memory.
        QSettings().remove(QStringLiteral("device/id"));
        const QString fresh = InstallIdentity::deviceId();
        QVERIFY(fresh != id);
        QCOMPARE(InstallIdentity::deviceId(), fresh);
    }
};

QTEST_GUILESS_MAIN(TestInstallIdentity)
#include "tst_installidentity.moc"
