/*
 * Turns a list model's row into sort and filter keys and into one search string. Both read a
 * RecordingModel's row struct directly and fall back to roles for another model. The search string
 * joins the folded title with several spellings of the creation time, which are assembled from
 * parts cached per day, minute and zone. The day and minute caches depend on the locale and day
 * pattern read by languageChanged, so they are emptied together when either differs.
 */
#include "Storage/RecordingRowKeys.h"

#include "Storage/RecordingModel.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

namespace {

// The list's day pattern, looked up in the catalogue the screens' dates use; held in a
// variable so the catalogue keeps the one entry the screens give it.
const char *const kDatesContext = "Dates";
const char *const kDayPattern = "MMM d, yyyy";

// The list model's own values of a row, read without a QVariant per role; null for
// another model, which is read through its roles.
const RecordingListRow *plainRow(const QAbstractItemModel &model, int row)
{
    const auto *list = qobject_cast<const RecordingModel *>(&model);
    return list ? list->rowAt(row) : nullptr;
}

void appendTwoDigits(QString &out, int value)
{
    // Holds for 0 to 99 only: 7 gives "07" and 42 gives "42".
    out.append(QChar(u'0' + value / 10));
    out.append(QChar(u'0' + value % 10));
}

} // namespace

QString RecordingRowKeyMaker::folded(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80) {
            // ASCII capitals lie 32 below their small letters, so 'A' (65) becomes 'a' (97)
            // without a Unicode lookup.
            out.append(c >= u'A' && c <= u'Z' ? QChar(c + 32) : ch);
            continue;
        }
        // Half of a surrogate pair folds to itself here, so the loop below still finds the pair
        // intact.
        out.append(QChar(QChar::toCaseFolded(char32_t(c))));
    }
    // A pair of surrogates folds as one code point.
    for (qsizetype i = 0; i + 1 < out.size(); ++i) {
        if (!out.at(i).isHighSurrogate() || !out.at(i + 1).isLowSurrogate())
            continue;
        const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(out.at(i), out.at(i + 1)));
        // Overwritten in place, so the length never changes: U+10400 (D801 DC00) becomes U+10428
        // (D801 DC28).
        out[i] = QChar(QChar::highSurrogate(folded));
        out[i + 1] = QChar(QChar::lowSurrogate(folded));
        ++i;
    }
    return out;
}

// The search is an exact substring test, so an unfolded needle with capitals misses; an empty
// needle matches every row.
bool RecordingRowKeyMaker::matches(const QString &searchable, const QString &needle)
{
    // A needle with the separator in it matches no single text.
    return !needle.contains(RecordingRowKeys::kSeparator) && searchable.contains(needle);
}

// After a true result, texts that searchable() returned earlier may still hold the old day form.
bool RecordingRowKeyMaker::languageChanged()
{
    const QLocale locale;
    const QString pattern = QCoreApplication::translate(kDatesContext, kDayPattern);
    if (m_languageRead && locale == m_locale && pattern == m_dayPattern)
        return false;
    // The first read has nothing to compare with and reports no change.
    const bool changed = m_languageRead;
    m_languageRead = true;
    m_locale = locale;
    m_dayPattern = pattern;
    // The ISO suffixes are kept, since they do not vary with the language.
    m_days.clear();
    m_minutes.clear();
    return changed;
}

const RecordingRowKeyMaker::DayTexts &RecordingRowKeyMaker::dayTexts(const QDate &day)
{
    auto kept = m_days.constFind(day);
    if (kept != m_days.cend())
        return *kept;
    // Must come before the insert below, because languageChanged empties m_days.
    if (!m_languageRead)
        languageChanged();
    DayTexts texts;
    texts.iso = day.toString(Qt::ISODate);
    texts.dotted = day.toString(QStringLiteral("dd.MM.yyyy"));
    texts.shown = folded(m_locale.toString(day, m_dayPattern));
    // The reference points into the hash and holds only until the next insert or clear.
    return *m_days.insert(day, texts);
}

const QString &RecordingRowKeyMaker::shownTime(const QTime &time)
{
    if (m_minutes.empty())
        m_minutes.resize(24 * 60);
    // One slot per minute of the day: 13:05 is slot 785. The time must be valid, or the index
    // falls outside the vector.
    QString &text = m_minutes[size_t(time.hour() * 60 + time.minute())];
    if (text.isEmpty())
        text = folded(m_locale.toString(QTime(time.hour(), time.minute()), QStringLiteral("HH:mm")));
    return text;
}

QString RecordingRowKeyMaker::isoText(const QDateTime &at)
{
    const QDate day = at.date();
    // The ISO text is the day, 'T', the time to the second and the zone's suffix; years of
    // other widths take Qt's own text.
    if (day.year() < 1000 || day.year() > 9999)
        return at.toString(Qt::ISODate);
    // The spec is part of the key because local time at offset 0 has no suffix while UTC has "Z".
    // The quint32 cast keeps a negative offset from overwriting the upper half.
    const qint64 zone = qint64(at.timeSpec()) << 32 | quint32(at.offsetFromUtc());
    auto suffix = m_isoSuffixes.constFind(zone);
    if (suffix == m_isoSuffixes.cend()) {
        const QString whole = at.toString(Qt::ISODate);
        if (whole.size() < 19)
            return whole;
        // "2024-03-05T14:07:09" is 19 characters, so the rest is the suffix, possibly empty.
        suffix = m_isoSuffixes.insert(zone, whole.mid(19));
    }
    const QTime time = at.time();
    // A copy, so the appends leave the cached day text alone.
    QString text = dayTexts(day).iso;
    text.reserve(19 + suffix->size());
    text.append(QLatin1Char('T'));
    appendTwoDigits(text, time.hour());
    text.append(QLatin1Char(':'));
    appendTwoDigits(text, time.minute());
    text.append(QLatin1Char(':'));
    appendTwoDigits(text, time.second());
    text.append(*suffix);
    return text;
}

QString RecordingRowKeyMaker::searchable(const QAbstractItemModel &model, int row)
{
    QString title;
    QDateTime created;
    if (const RecordingListRow *plain = plainRow(model, row)) {
        title = plain->title;
        created = RecordingListRow::localTime(plain->createdAt);
    } else {
        const QModelIndex index = model.index(row, 0);
        title = index.data(RecordingModel::TitleRole).toString();
        created = index.data(RecordingModel::CreatedAtRole).toDateTime();
    }
    QString text = folded(title);
    text.append(RecordingRowKeys::kSeparator);
    if (created.isValid()) {
        // The row's time is in the system's zone already, as the list shows it.
        const DayTexts &day = dayTexts(created.date());
        // Folding turns the 'T' into 't', as in a folded needle. isoText finds this date already
        // cached and inserts nothing, so the reference in day stays valid.
        text.append(folded(isoText(created)));
        text.append(RecordingRowKeys::kSeparator);
        text.append(day.dotted);
        text.append(RecordingRowKeys::kSeparator);
        text.append(day.shown);
        // With an English locale and the untranslated pattern this part reads "mar 5, 2024,
        // 14:07".
        text.append(QStringLiteral(", "));
        text.append(shownTime(created.time()));
    }
    return text;
}

RecordingRowKeys RecordingRowKeyMaker::keys(const QAbstractItemModel &model, int row)
{
    RecordingRowKeys keys;
    if (const RecordingListRow *plain = plainRow(model, row)) {
        keys.id = plain->id;
        keys.folderId = plain->folderId;
        keys.createdAt = plain->createdAt == RecordingListRow::kNoTime ? RecordingRowKeys::kNoTime : plain->createdAt;
        keys.queued = plain->needsProcessing;
        keys.hasTranscription = plain->hasTranscription();
        keys.hasSummary = plain->hasSummary();
    } else {
        const QModelIndex index = model.index(row, 0);
        keys.id = index.data(RecordingModel::IdRole).toInt();
        keys.folderId = index.data(RecordingModel::FolderIdRole).toInt();
        const QDateTime created = index.data(RecordingModel::CreatedAtRole).toDateTime();
        // An invalid time leaves createdAt at kNoTime, the same result as the branch above.
        if (created.isValid())
            keys.createdAt = created.toMSecsSinceEpoch();
        keys.queued = index.data(RecordingModel::NeedsProcessingRole).toBool();
        keys.hasTranscription = index.data(RecordingModel::HasTranscriptionRole).toBool();
        keys.hasSummary = index.data(RecordingModel::HasSummaryRole).toBool();
    }
    return keys;
}
