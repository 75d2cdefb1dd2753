#include "Storage/StoredTime.h"
#include "Utils/LocalTimes.h"

#include <QTest>

#include <algorithm>

// Stored UTC times shown in local time: every result must be the moment, date, clock
// time and offset that QDateTime::toTimeZone gives, whatever order the times come in,
// on both sides of every transition of zones with summer time, a half-hour shift, summer
// time abolished, and none.
class TestLocalTimes : public QObject
{
    Q_OBJECT

private slots:
    void matchesTheZone_data();
    void matchesTheZone();
    void invalidTime();
    void storedFormReadAsQtDates();
};

void TestLocalTimes::matchesTheZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    for (const char *zone : {"Europe/Berlin", "Australia/Lord_Howe", "America/Sao_Paulo", "Asia/Tokyo", "UTC"})
        QTest::newRow(zone) << QByteArray(zone);
}

void TestLocalTimes::matchesTheZone()
{
    QFETCH(QByteArray, zone);
    const QTimeZone tz(zone);
    QVERIFY2(tz.isValid(), zone.constData());

    const QDateTime first(QDate(1900, 1, 1), QTime(0, 0), QTimeZone::UTC);
    const QDateTime last(QDate(2100, 12, 31), QTime(0, 0), QTimeZone::UTC);
    QList<QDateTime> times{first, last, QDateTime(QDate(2400, 7, 1), QTime(12, 0), QTimeZone::UTC),
                           QDateTime(QDate(2026, 12, 14), QTime(20, 47), QTimeZone::UTC)};
    for (const QTimeZone::OffsetData &transition : tz.transitions(first, last)) {
        for (int seconds : {-3600, -1, 0, 1, 1800})
            times.append(transition.atUtc.addSecs(seconds).toUTC());
    }
    const auto check = [&tz](LocalTimes &local, const QDateTime &utc) {
        const QDateTime got = local.fromUtc(utc);
        const QDateTime expected = utc.toTimeZone(tz);
        if (got.toMSecsSinceEpoch() == expected.toMSecsSinceEpoch() && got.offsetFromUtc() == expected.offsetFromUtc()
            && got.date() == expected.date() && got.time() == expected.time())
            return true;
        qWarning() << utc << "shows" << got.toString(Qt::ISODate) << "not" << expected.toString(Qt::ISODate);
        return false;
    };
    // In order and backwards through one converter.
    QList<QDateTime> backwards = times;
    std::reverse(backwards.begin(), backwards.end());
    for (const QList<QDateTime> &order : {times, backwards}) {
        LocalTimes local(tz);
        for (const QDateTime &utc : order)
            QVERIFY(check(local, utc));
    }
    // Each time first, then its neighbours on either side of it.
    for (const QDateTime &utc : std::as_const(times)) {
        LocalTimes local(tz);
        QVERIFY(check(local, utc));
        QVERIFY(check(local, utc.addSecs(-1)));
        QVERIFY(check(local, utc.addSecs(1)));
    }
}

void TestLocalTimes::invalidTime()
{
    LocalTimes local(QTimeZone("Europe/Berlin"));
    QVERIFY(!local.fromUtc(QDateTime()).isValid());
}

// The stored form read as the moment Qt's calendar gives its date and clock time, UTF-8
// and UTF-16 alike, across leap years, century years, the years' ends and month lengths;
// a day the calendar has not (a year 0, a 30th of February, a month 13) reads as no time.
void TestLocalTimes::storedFormReadAsQtDates()
{
    const QTime clocks[] = {QTime(0, 0, 0), QTime(12, 34, 56), QTime(23, 59, 59)};
    for (int year : {0, 1, 4, 99, 100, 400, 1582, 1600, 1900, 1969, 1970, 2000, 2023, 2024, 2100, 2400, 9999}) {
        for (int month = 0; month <= 13; ++month) {
            for (int day = 0; day <= 32; ++day) {
                const QDate date(year, month, day);
                const QTime clock = clocks[day % 3];
                const QString text = QStringLiteral("%1-%2-%3 %4")
                                         .arg(year, 4, 10, QLatin1Char('0'))
                                         .arg(month, 2, 10, QLatin1Char('0'))
                                         .arg(day, 2, 10, QLatin1Char('0'))
                                         .arg(clock.toString(QStringLiteral("HH:mm:ss")));
                const qint64 want = date.isValid() ? QDateTime(date, clock, QTimeZone::UTC).toMSecsSinceEpoch()
                                                   : StoredTime::kNone;
                const QByteArray utf8 = text.toUtf8();
                QCOMPARE(StoredTime::readText(QUtf8StringView(utf8)), want);
                QCOMPARE(StoredTime::readText(text), want);
                QCOMPARE(StoredTime::readText(QString(text).replace(10, 1, QLatin1Char('T'))), want);
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestLocalTimes)
#include "tst_localtimes.moc"
