#pragma once

#include <QAnyStringView>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <limits>

// The times the library database keeps: UTC text "yyyy-MM-dd HH:mm:ss", as the store
// writes them and as SQLite's CURRENT_TIMESTAMP does. Every reader of a stored time
// reads it here, so a value reads the same in the list, the review screen and the
// usage events.
namespace StoredTime {

// No time: the value is absent or unreadable.
inline constexpr qint64 kNone = std::numeric_limits<qint64>::min();

// A stored value as UTC milliseconds since the epoch; kNone for an absent or unreadable
// one. Besides the stored form (also with 'T'), text in ISO 8601 (with fractions of a
// second; a zone mark is accepted, its offset not applied) and "yyyy-MM-dd HH:mm:ss.zzz"
// is read, white space around it ignored. A date-time value is read by its date and
// clock time, as UTC.
qint64 read(const QVariant &value);
// The same for text, UTF-16 or UTF-8 as SQLite gives it.
qint64 readText(QAnyStringView text);
// UTC text in the stored form.
QString write(const QDateTime &when);

} // namespace StoredTime
