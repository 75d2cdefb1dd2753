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
    QDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The stored form (or with 'T'), read without Qt's date parser: listing a large library
// reads four per row. False for any other text.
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
    fields.date = QDate(number(0, 4), number(5, 2), number(8, 2));
    fields.hour = number(11, 2);
    fields.minute = number(14, 2);
    fields.second = number(17, 2);
    return ok && fields.date.isValid() && QTime::isValid(fields.hour, fields.minute, fields.second);
}

qint64 utcMsecs(const Fields &fields)
{
    constexpr qint64 kUnixEpochJulianDay = 2440588;
    return ((fields.date.toJulianDay() - kUnixEpochJulianDay) * 86400 + fields.hour * 3600 + fields.minute * 60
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
