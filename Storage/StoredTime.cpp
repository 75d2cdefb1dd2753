#include "Storage/StoredTime.h"

#include <QTimeZone>

namespace {

char16_t codeUnit(QChar c)
{
    return c.unicode();
}

char16_t codeUnit(QLatin1Char c)
{
    return c.unicode();
}

char16_t codeUnit(char c)
{
    return uchar(c);
}

struct Fields
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A day of the proleptic Gregorian calendar as Qt's dates have it (no year 0).
bool validDate(int year, int month, int day)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year == 0 || month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Days from 1970-01-01 to a valid day of a year from 1 on, by the civil calendar's
// 400-year cycles: what QDate's Julian day less the epoch's gives, without a QDate.
qint64 daysSinceEpoch(int year, int month, int day)
{
    const qint64 y = year - (month <= 2 ? 1 : 0);
    const qint64 era = y / 400;
    const qint64 yearOfEra = y - era * 400;
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The stored form (or with 'T'), read without Qt's date parser or a QDate: listing a
// large library reads four per row. False for any other text.
template <typename Text>
bool parseStoredForm(const Text &text, Fields &fields)
{
    if (text.size() != 19 || codeUnit(text[4]) != u'-' || codeUnit(text[7]) != u'-' || codeUnit(text[13]) != u':'
        || codeUnit(text[16]) != u':' || (codeUnit(text[10]) != u' ' && codeUnit(text[10]) != u'T'))
        return false;
    bool ok = true;
    auto number = [&text, &ok](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i) {
            const char16_t c = codeUnit(text[i]);
            if (c < u'0' || c > u'9')
                ok = false;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    fields.year = number(0, 4);
    fields.month = number(5, 2);
    fields.day = number(8, 2);
    fields.hour = number(11, 2);
    fields.minute = number(14, 2);
    fields.second = number(17, 2);
    return ok && validDate(fields.year, fields.month, fields.day) && fields.hour < 24 && fields.minute < 60
           && fields.second < 60;
}

qint64 utcMsecs(const Fields &fields)
{
    return (daysSinceEpoch(fields.year, fields.month, fields.day) * 86400 + fields.hour * 3600 + fields.minute * 60
            + fields.second)
           * 1000;
}

// A date and clock time taken as UTC; kNone when either is invalid.
qint64 utcMsecs(QDate date, QTime time)
{
    if (!date.isValid() || !time.isValid())
        return StoredTime::kNone;
    return QDateTime(date, time, QTimeZone::UTC).toMSecsSinceEpoch();
}

// The forms other than the stored one, which older versions and hand-made values hold.
qint64 readOtherForms(const QString &text)
{
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return utcMsecs(parsed.date(), parsed.time());
}

} // namespace

qint64 StoredTime::readText(QAnyStringView text)
{
    Fields fields;
    if (text.visit([&fields](auto view) { return parseStoredForm(view, fields); }))
        return utcMsecs(fields);
    const QString trimmed = text.toString().trimmed();
    if (parseStoredForm(trimmed, fields))
        return utcMsecs(fields);
    return readOtherForms(trimmed);
}

qint64 StoredTime::read(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return kNone;
    if (value.metaType().id() == QMetaType::QDateTime) {
        const QDateTime stored = value.toDateTime();
        return utcMsecs(stored.date(), stored.time());
    }
    return readText(value.toString());
}

QString StoredTime::write(const QDateTime &when)
{
    return when.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
