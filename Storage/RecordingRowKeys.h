#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QString>

#include <limits>
#include <vector>

class QAbstractItemModel;

// What the filtered library view reads of each row to filter and sort it, kept per row
// of the list so a search or a sort reads no row through its roles again. A row's search
// text is kept apart (RecordingRowKeyMaker::searchable), made only once a search asks
// for it: a window that never searches keeps 24 bytes a row.
struct RecordingRowKeys
{
    static constexpr qint64 kNoTime = std::numeric_limits<qint64>::min();

    int id = 0;
    int folderId = 0;
    qint64 createdAt = kNoTime; // msecs since the epoch; no time sorts before every time
    bool queued = false;
    bool hasTranscription = false;
    bool hasSummary = false;

    // Splits the texts of a row's search text.
    static constexpr QChar kSeparator = QChar(u'\u0001');
};

// Makes the keys of the rows of a library list model. The creation time's texts are
// made from parts kept by day, minute and offset, as one day holds many recordings.
class RecordingRowKeyMaker
{
public:
    RecordingRowKeys keys(const QAbstractItemModel &model, int row);
    // A row's search text: the case-folded title and the creation time as a search finds
    // it (ISO, "dd.MM.yyyy" and the day and time as the list shows them), split by
    // RecordingRowKeys::kSeparator; never null.
    QString searchable(const QAbstractItemModel &model, int row);

    // Whether the language or the list's date pattern changed since the texts were made;
    // forgets the kept day texts when they did.
    bool languageChanged();

    // The case folding QString's case-insensitive search uses, code point by code point.
    static QString folded(const QString &text);
    // True when `needle` (folded) is in one of the texts of a row's search text.
    static bool matches(const QString &searchable, const QString &needle);

private:
    struct DayTexts
    {
        QString iso;    // yyyy-MM-dd
        QString dotted; // dd.MM.yyyy
        QString shown;  // as the list shows the day, folded
    };
    const DayTexts &dayTexts(const QDate &day);
    const QString &shownTime(const QTime &time);
    QString isoText(const QDateTime &at);

    QHash<QDate, DayTexts> m_days;
    std::vector<QString> m_minutes; // "HH:mm" in the language, by minute of the day
    QHash<qint64, QString> m_isoSuffixes; // what follows the time in ISO, by time spec and offset
    QLocale m_locale;
    QString m_dayPattern;
    bool m_languageRead = false;
};
