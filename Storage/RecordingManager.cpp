#include "Storage/RecordingManager.h"

#include "Storage/DatabaseManager.h"
#include "Storage/Fts5Api.h"
#include "Storage/FileTitle.h"
#include "Storage/FtsPrefix.h"
#include "Storage/FtsRank.h"
#include "Storage/FtsSnippets.h"
#include "Storage/ImportDate.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingStoreSupport.h"
#include "Storage/SearchIndexRepair.h"
#include "Storage/SearchScan.h"
#include "Storage/SearchScanner.h"
#include "Storage/SearchQuery.h"
#include "Utils/AudioProbe.h"
#include "Utils/FileSync.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"
#include "Utils/TextSanitize.h"
#include "Utils/linux/HeapRetention.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

#include <sqlcipher/sqlite3.h>

namespace {

// The columns every statement selects that builds Recording snapshots, in the
// order readRecordingRow reads them.
const QString kRecordingColumns = QStringLiteral(
    "id, title, file_path, created_at, transcription, transcription_created_at, summary, "
    "summary_created_at, edited_transcription, needs_processing, queued_at, processing_status, "
    "audio_duration_seconds, folder_id");

// The preview of the library list: at most this many characters are read, and a
// text this long or longer is cut at its last space.
constexpr int kPreviewReadLength = 400;
constexpr int kPreviewCutLength = 390;

const QString kEllipsis = QStringLiteral("\u2026");

using RecordingStore::beginLogged;
using RecordingStore::errorText;
using RecordingStore::execLogged;
using RecordingStore::inTransaction;
using RecordingStore::log;

// The same text as the full-text table holds for a recording's transcript.
const QString kIndexedText = QStringLiteral(
    "(title || ' ' || COALESCE(NULLIF(edited_transcription, ''), transcription, '') || ' ' || "
    "COALESCE(summary, ''))");

char16_t codeUnit(QChar c)
{
    return c.unicode();
}

char16_t codeUnit(char c)
{
    return uchar(c);
}

// The stored form "yyyy-MM-dd HH:mm:ss" (or with 'T'), read without Qt's date parser:
// listing a large library reads four per row. False for any other text.
template <typename Text>
bool parseStoredForm(const Text &text, QDate &date, int &hour, int &minute, int &second)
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
    date = QDate(number(0, 4), number(5, 2), number(8, 2));
    hour = number(11, 2);
    minute = number(14, 2);
    second = number(17, 2);
    return ok && date.isValid() && QTime::isValid(hour, minute, second);
}

bool parseDbDateTime(const QString &text, QDate &date, QTime &time)
{
    int hour = 0, minute = 0, second = 0;
    if (!parseStoredForm(text, date, hour, minute, second))
        return false;
    time = QTime(hour, minute, second);
    return true;
}

// Whether a file lies inside the library folder; only such files are ever
// deleted along with a recording.
bool insideLibrary(const QString &path)
{
    const QString library = QFileInfo(LibraryPaths::libraryDir()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (library.isEmpty() || file.isEmpty())
        return false;
    return file.startsWith(library + QLatin1Char('/'));
}

QString makePreview(const QString &source)
{
    QString text = source.simplified();
    if (text.size() < kPreviewCutLength)
        return text;
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    if (space > 0)
        text.truncate(space);
    return text + kEllipsis;
}

} // namespace

RecordingManager::RecordingManager(QObject *parent)
    : QObject(parent)
{
    log(Logger::DEBUG, QStringLiteral("RecordingManager instance created"));
}

RecordingManager::~RecordingManager() = default;

bool RecordingManager::init()
{
    return init(QString(DatabaseManager::CONNECTION_NAME));
}

bool RecordingManager::init(const QString &connectionName)
{
    m_db = QSqlDatabase::database(connectionName, true);
    if (m_db.isOpen()) {
        if (!m_heapRetention)
            m_heapRetention = std::make_unique<HeapRetention>();
        log(Logger::INFO, QStringLiteral("RecordingManager initialized"));
        return true;
    }
    log(Logger::CRITICAL,
        QStringLiteral("RecordingManager: connection '%1' is not open \u2014 call DatabaseManager::init() first")
            .arg(connectionName));
    return false;
}

QDateTime RecordingManager::fromDbDateTime(const QVariant &value)
{
    return RecordingListRow::localTime(dbTimeMsecs(value));
}

qint64 RecordingManager::dbTimeMsecs(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return RecordingListRow::kNoTime;
    QDate date;
    QTime time;
    if (value.metaType().id() == QMetaType::QDateTime) {
        const QDateTime stored = value.toDateTime();
        date = stored.date();
        time = stored.time();
    } else {
        const QString text = value.toString().trimmed();
        if (!parseDbDateTime(text, date, time)) {
            QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
            if (!parsed.isValid())
                parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
            date = parsed.date();
            time = parsed.time();
        }
    }
    if (!date.isValid() || !time.isValid())
        return RecordingListRow::kNoTime;
    return QDateTime(date, time, QTimeZone::UTC).toMSecsSinceEpoch();
}

QString RecordingManager::toDbDateTime(const QDateTime &when)
{
    return when.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

Recording *RecordingManager::readRecordingRow(const QSqlQuery &query) const
{
    auto *recording = new Recording;
    recording->setId(query.value(0).toInt());
    recording->setTitle(query.value(1).toString());
    recording->setFilePath(query.value(2).toString());
    recording->setCreatedAt(fromDbDateTime(query.value(3)));
    recording->setTranscription(query.value(4).toString());
    recording->setTranscriptionCreatedAt(fromDbDateTime(query.value(5)));
    recording->setSummary(query.value(6).toString());
    recording->setSummaryCreatedAt(fromDbDateTime(query.value(7)));
    recording->setEditedTranscription(query.value(8).toString());
    recording->setNeedsProcessing(query.value(9).toLongLong() != 0);
    recording->setQueuedAt(fromDbDateTime(query.value(10)));
    recording->setProcessingStatus(query.value(11).toString());
    recording->setDurationSeconds(query.value(12).toInt());
    recording->setFolderId(query.value(13).toInt());
    return recording;
}

QList<Recording *> RecordingManager::readRecordingList(const QString &sql, const char *diagnostic)
{
    QList<Recording *> list;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        log(Logger::CRITICAL, QStringLiteral("%1 %2").arg(QLatin1String(diagnostic), errorText(query)));
        return list;
    }
    while (query.next())
        list.append(readRecordingRow(query));
    return list;
}

int RecordingManager::idForFilePath(const QString &filePath) const
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id FROM recordings WHERE file_path = ? LIMIT 1"));
    query.addBindValue(filePath);
    if (query.exec() && query.next())
        return query.value(0).toInt();
    return -1;
}

// An update by id that matched no row changes nothing and is reported as a
// failure, so a caller never takes a missing recording for a stored change.
bool RecordingManager::updateById(int id, const char *operation, const QString &sql, const QVariantList &values,
                                  const QString &failure, Logger::LogLevel level) const
{
    QSqlQuery query = RecordingStore::prepared(m_db, sql, values + QVariantList{id});
    const bool ran = level == Logger::CRITICAL ? execLogged(query, failure) : execLogged(query, level, failure);
    if (!ran)
        return false;
    if (query.numRowsAffected() > 0)
        return true;
    log(Logger::WARNING,
        QStringLiteral("%1: no recording with id=%2").arg(QLatin1String(operation)).arg(id));
    return false;
}

// ---------------------------------------------------------------------------
// Rows, lists and updates

int RecordingManager::addRecording(const QString &title, const QString &filePath,
                                   int durationSeconds, bool titleGenerated,
                                   const QDateTime &createdAt)
{
    const int existing = idForFilePath(filePath);
    if (existing >= 0) {
        log(Logger::WARNING,
            QStringLiteral("Recording with file_path already exists, returning existing ID: %1").arg(existing));
        return existing;
    }

    int duration = durationSeconds;
    if (duration <= 0)
        duration = AudioProbe::durationSeconds(filePath, m_converterPath, false);

    const bool withDate = createdAt.isValid();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO recordings (title, file_path, audio_duration_seconds, "
                                 "title_generated, folder_id, added_at%1) "
                                 "VALUES (?, ?, ?, ?, ?, CURRENT_TIMESTAMP%2)")
                      .arg(withDate ? QStringLiteral(", created_at") : QString(),
                           withDate ? QStringLiteral(", ?") : QString()));
    query.addBindValue(title);
    query.addBindValue(filePath);
    query.addBindValue(duration);
    query.addBindValue(titleGenerated ? 1 : 0);
    query.addBindValue(m_newRecordingFolderId > 0 ? QVariant(m_newRecordingFolderId)
                                                  : RecordingStore::null<int>());
    if (withDate)
        query.addBindValue(toDbDateTime(createdAt));

    const QString failure = QStringLiteral("Failed to add recording (path='%1')").arg(Logger::pathTag(filePath));
    int id = -1;
    if (!writeIndexed(id, failure, [&] {
            if (!execLogged(query, failure))
                return false;
            id = query.lastInsertId().toInt();
            return true;
        }))
        return -1;
    emit recordingAdded(id);
    if (m_newRecordingFolderId > 0)
        emit foldersChanged();
    return id;
}

int RecordingManager::addImportedRecording(const QString &filePath, const QString &kindName,
                                           const QString &originalPath)
{
    const QString source = originalPath.isEmpty() ? filePath : originalPath;
    const QString name = QFileInfo(source).completeBaseName().trimmed();
    const ImportDate::Result date = ImportDate::recordingDate(source, QDateTime::currentDateTime());
    const QDateTime shown = date.when.isValid() ? date.when.toLocalTime()
                                                : QDateTime::currentDateTime();
    const bool machine = FileTitle::isMachineName(name);

    const QString title = machine
        ? kindName + QStringLiteral(" - ") + shown.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
        : name + QStringLiteral(" - ") + shown.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));

    log(Logger::INFO, QStringLiteral("[Import] %1: %2, dated %3 from %4")
                          .arg(Logger::fileTag(source),
                               machine ? QStringLiteral("machine-made name, title will be generated")
                                       : QStringLiteral("name kept as title"),
                               shown.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                               ImportDate::sourceName(date.source)));

    return addRecording(title, filePath, 0, machine, date.when);
}

bool RecordingManager::updateRecording(int id, const QString &title)
{
    if (!updateIndexed(id, "updateRecording",
                       QStringLiteral("UPDATE recordings SET title = ?, title_generated = 0 WHERE id = ?"), {title},
                       QStringLiteral("Failed to update the title of recording id=%1").arg(id)))
        return false;
    emit recordingUpdated(id);
    return true;
}

bool RecordingManager::updateRecordingTitleByFilePath(const QString &filePath, const QString &title,
                                                      bool generated)
{
    const QString failure = QStringLiteral("Failed to update recording title for file_path='%1'").arg(Logger::pathTag(filePath));
    int id = -1;
    if (!writeIndexed(id, failure, [&] {
            QSqlQuery query = RecordingStore::prepared(
                m_db, QStringLiteral("UPDATE recordings SET title = ?, title_generated = ? WHERE file_path = ?"),
                {title, generated ? 1 : 0, filePath});
            if (!execLogged(query, failure))
                return false;
            if (query.numRowsAffected() <= 0) {
                log(Logger::WARNING,
                    QStringLiteral("No recording found for file_path when updating title: %1").arg(Logger::pathTag(filePath)));
                return false;
            }
            id = idForFilePath(filePath);
            return true;
        }))
        return false;
    if (id >= 0)
        emit recordingUpdated(id);
    return true;
}

bool RecordingManager::isTitleGenerated(int id) const
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT COALESCE(title_generated, 0) FROM recordings WHERE id = ?"));
    query.addBindValue(id);
    return query.exec() && query.next() && query.value(0).toInt() == 1;
}

bool RecordingManager::setGeneratedTitle(int id, const QString &title)
{
    const QString failure = QStringLiteral("setGeneratedTitle(%1)").arg(id);
    if (!writeIndexed(id, failure, [&] {
            QSqlQuery query = RecordingStore::prepared(
                m_db, QStringLiteral("UPDATE recordings SET title = ? WHERE id = ? AND title_generated = 1"),
                {title, id});
            return execLogged(query, Logger::WARNING, failure) && query.numRowsAffected() > 0;
        }))
        return false;
    emit recordingUpdated(id);
    return true;
}

namespace {

bool runSetter(const QSqlDatabase &db, const QString &sql, const QVariant &value, int id)
{
    QSqlQuery query = RecordingStore::prepared(db, sql, {value, id});
    return query.exec() && query.numRowsAffected() > 0;
}

QVariant runGetter(const QSqlDatabase &db, const QString &sql, int id)
{
    QSqlQuery query = RecordingStore::prepared(db, sql, {id});
    if (query.exec() && query.next())
        return query.value(0);
    return {};
}

} // namespace

bool RecordingManager::setLanguage(int id, const QString &language)
{
    return runSetter(m_db, QStringLiteral("UPDATE recordings SET language = ? WHERE id = ?"), language, id);
}

QString RecordingManager::language(int id) const
{
    return runGetter(m_db, QStringLiteral("SELECT COALESCE(language, '') FROM recordings WHERE id = ?"), id)
        .toString();
}

bool RecordingManager::setSummaryPreset(int id, const QString &preset)
{
    return runSetter(m_db, QStringLiteral("UPDATE recordings SET summary_preset = ? WHERE id = ?"), preset, id);
}

QString RecordingManager::summaryPreset(int id) const
{
    return runGetter(m_db, QStringLiteral("SELECT COALESCE(summary_preset, '') FROM recordings WHERE id = ?"), id)
        .toString();
}

bool RecordingManager::setSpeakerCount(int id, int count)
{
    return runSetter(m_db, QStringLiteral("UPDATE recordings SET speaker_count = ? WHERE id = ?"),
                     qMax(0, count), id);
}

int RecordingManager::speakerCount(int id) const
{
    return runGetter(m_db, QStringLiteral("SELECT COALESCE(speaker_count, 0) FROM recordings WHERE id = ?"), id)
        .toInt();
}

Recording *RecordingManager::getRecording(int id)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT %1 FROM recordings WHERE id = ?").arg(kRecordingColumns));
    query.addBindValue(id);
    if (!execLogged(query, QStringLiteral("getRecording(%1): exec failed").arg(id)))
        return nullptr;
    if (!query.next()) {
        log(Logger::WARNING, QStringLiteral("getRecording(%1): no row found in DB").arg(id));
        return nullptr;
    }
    return readRecordingRow(query);
}

QList<Recording *> RecordingManager::getAllRecordings()
{
    return readRecordingList(
        QStringLiteral("SELECT %1 FROM recordings ORDER BY created_at DESC").arg(kRecordingColumns),
        "Failed to get recordings:");
}

QList<Recording *> RecordingManager::getRecordingsWithoutTranscription()
{
    // octet_length() reads a text's size from the row's header, so the scan skips the
    // transcripts' pages: comparing with '' would read every transcript in the library.
    return readRecordingList(QStringLiteral("SELECT %1 FROM recordings WHERE transcription IS NULL OR "
                                            "octet_length(transcription) = 0 ORDER BY created_at DESC")
                                 .arg(kRecordingColumns),
                             "Failed to get recordings without transcription:");
}

QList<Recording *> RecordingManager::getRecordingsWithoutSummary()
{
    return readRecordingList(
        QStringLiteral("SELECT %1 FROM recordings WHERE octet_length(transcription) > 0 "
                       "AND (summary IS NULL OR octet_length(summary) = 0) ORDER BY created_at DESC")
            .arg(kRecordingColumns),
        "Failed to get recordings without summary:");
}

namespace {

// The list's columns. The expressions match DatabaseManager::LIST_INDEX_COLUMNS, so
// the whole list is read from that index alone.
QString listSelect()
{
    return QStringLiteral(
               "SELECT id, title, file_path, created_at, substr(transcription, 1, 1), transcription_created_at, "
               "substr(summary, 1, 1), summary_created_at, substr(edited_transcription, 1, 1), needs_processing, "
               "queued_at, processing_status, audio_duration_seconds, folder_id FROM recordings");
}

} // namespace

QString RecordingManager::listStatement()
{
    return listSelect() + QStringLiteral(" ORDER BY created_at DESC");
}

namespace {

// Reads the list's rows straight from SQLite: the values are copied out once, as the
// list keeps them, with no QVariant, no object and no date-time per value. A value of
// an unusual storage class takes the path the Qt driver's value would, so every row
// reads as it did through QSqlQuery.
class ListRowReader
{
public:
    explicit ListRowReader(sqlite3_stmt *statement)
        : m_statement(statement)
    {
    }

    RecordingListRow row()
    {
        RecordingListRow row;
        row.id = integer(0);
        row.title = text(1);
        row.filePathHash = textHash(2);
        row.createdAt = time(3);
        row.transcription = firstCharacter(4);
        row.transcriptionCreatedAt = time(5);
        row.summary = firstCharacter(6);
        row.summaryCreatedAt = time(7);
        row.editedTranscription = firstCharacter(8);
        row.needsProcessing = sqlite3_column_type(m_statement, 9) == SQLITE_INTEGER
                                  ? sqlite3_column_int64(m_statement, 9) != 0
                                  : value(9).toLongLong() != 0;
        row.queuedAt = time(10);
        row.processingStatus = status(11);
        row.durationSeconds = integer(12);
        row.folderId = integer(13);
        return row;
    }

private:
    // The value as the library's Qt driver gives it.
    QVariant value(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER: return qint64(sqlite3_column_int64(m_statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(m_statement, column);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                              sqlite3_column_bytes(m_statement, column));
        case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
        default: return text(column);
        }
    }

    QByteArrayView utf8(int column) const
    {
        const auto *chars = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return QByteArrayView(chars, sqlite3_column_bytes(m_statement, column));
    }

    QString text(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_TEXT: return QString::fromUtf8(utf8(column));
        case SQLITE_NULL: return QString();
        default: return value(column).toString();
        }
    }

    int integer(int column) const
    {
        if (sqlite3_column_type(m_statement, column) == SQLITE_INTEGER)
            return int(sqlite3_column_int64(m_statement, column));
        return value(column).toInt();
    }

    // The first character of a long text (the statement reads one); 0 for none.
    char32_t firstCharacter(int column) const
    {
        if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT) {
            const QByteArrayView bytes = utf8(column);
            if (bytes.size() == 1 && uchar(bytes.front()) < 0x80)
                return char32_t(uchar(bytes.front()));
        }
        const QString value = text(column);
        if (value.isEmpty())
            return 0;
        return value.size() > 1 && value.at(0).isHighSurrogate() && value.at(1).isLowSurrogate()
                   ? QChar::surrogateToUcs4(value.at(0), value.at(1))
                   : char32_t(value.at(0).unicode());
    }

    size_t textHash(int column) const
    {
        if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT)
            return qHash(utf8(column));
        return qHash(text(column));
    }

    // The status is one of a few words: each is made once.
    QString status(int column)
    {
        if (sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
            return text(column);
        const QByteArrayView bytes = utf8(column);
        for (const auto &[utf8Text, kept] : m_statuses) {
            if (utf8Text == bytes)
                return kept;
        }
        const QString made = QString::fromUtf8(bytes);
        if (m_statuses.size() < 16)
            m_statuses.append({bytes.toByteArray(), made});
        return made;
    }

    qint64 time(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_NULL: return RecordingListRow::kNoTime;
        case SQLITE_TEXT: {
            const qint64 msecs = storedTime(utf8(column));
            if (msecs != RecordingListRow::kNoTime)
                return msecs;
            break;
        }
        default: break;
        }
        return RecordingManager::dbTimeMsecs(value(column));
    }

    // The stored form, UTC; kNoTime for any other.
    static qint64 storedTime(QByteArrayView text)
    {
        QDate date;
        int hour = 0, minute = 0, second = 0;
        if (!parseStoredForm(text, date, hour, minute, second))
            return RecordingListRow::kNoTime;
        constexpr qint64 kUnixEpochJulianDay = 2440588;
        return ((date.toJulianDay() - kUnixEpochJulianDay) * 86400 + hour * 3600 + minute * 60 + second) * 1000;
    }

    sqlite3_stmt *m_statement;
    QList<std::pair<QByteArray, QString>> m_statuses;
};

} // namespace

bool RecordingManager::readListRows(const QString &where, int id, QList<RecordingListRow> &rows) const
{
    sqlite3 *handle = m_db.driver() && m_db.isOpen() ? m_db.driver()->handle().value<sqlite3 *>() : nullptr;
    if (!handle) {
        log(Logger::CRITICAL, QStringLiteral("Failed to get recordings for list: the library is not open"));
        return false;
    }
    const QByteArray sql = (listSelect() + where).toUtf8();
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &statement, nullptr);
    if (rc == SQLITE_OK && id >= 0)
        rc = sqlite3_bind_int(statement, 1, id);
    ListRowReader reader(statement);
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.append(reader.row());
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) {
        log(Logger::CRITICAL, QStringLiteral("Failed to get recordings for list: [%1] %2")
                                  .arg(QString::number(rc), QString::fromUtf8(sqlite3_errmsg(handle))));
        rows.clear();
        return false;
    }
    return true;
}

QList<RecordingListRow> RecordingManager::listRows(bool *ok) const
{
    QList<RecordingListRow> rows;
    const bool read = readListRows(QStringLiteral(" ORDER BY created_at DESC"), -1, rows);
    if (ok)
        *ok = read;
    return rows;
}

std::optional<RecordingListRow> RecordingManager::listRow(int id, bool *ok) const
{
    QList<RecordingListRow> rows;
    *ok = readListRows(QStringLiteral(" WHERE id = ?"), id, rows);
    if (rows.isEmpty())
        return std::nullopt;
    return std::move(rows.first());
}

QList<Recording *> RecordingManager::getAllRecordingsForList()
{
    QList<Recording *> list;
    const QList<RecordingListRow> rows = listRows();
    QHash<int, QString> paths;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, file_path FROM recordings"));
    if (!rows.isEmpty() && execLogged(query, QStringLiteral("Failed to read the recordings' paths"))) {
        while (query.next())
            paths.insert(query.value(0).toInt(), query.value(1).toString());
    }
    list.reserve(rows.size());
    for (const RecordingListRow &row : rows)
        list.append(row.toRecording(paths.value(row.id)));
    return list;
}

QString RecordingManager::listFilePath(int id) const
{
    return readTextColumn(QStringLiteral("file_path"), id);
}

QHash<int, QString> RecordingManager::listPreviews(const QList<int> &ids, bool *ok) const
{
    // Bound parameters per statement, well below SQLite's limit.
    constexpr qsizetype kIdsPerQuery = 500;
    QHash<int, QString> previews;
    *ok = true;
    for (qsizetype first = 0; first < ids.size(); first += kIdsPerQuery) {
        const QList<int> batch = ids.mid(first, kIdsPerQuery);
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT id, substr(transcription, 1, %1), substr(edited_transcription, 1, %1) "
                                     "FROM recordings WHERE id IN (%2)")
                          .arg(kPreviewReadLength)
                          .arg(QStringList(batch.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        for (int id : batch)
            query.addBindValue(id);
        if (!execLogged(query, QStringLiteral("Failed to read the previews of %1 recording(s)").arg(batch.size()))) {
            *ok = false;
            return {};
        }
        while (query.next()) {
            const QString edited = query.value(2).toString();
            previews.insert(query.value(0).toInt(), makePreview(edited.isEmpty() ? query.value(1).toString() : edited));
        }
    }
    return previews;
}

QHash<int, int> RecordingManager::folderOfEveryRecording(bool *ok) const
{
    QHash<int, int> folders;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    *ok = query.exec(QStringLiteral("SELECT id, COALESCE(folder_id, 0) FROM recordings"));
    if (!*ok) {
        qCritical() << "Failed to get the folders of the recordings:" << errorText(query);
        return folders;
    }
    while (query.next())
        folders.insert(query.value(0).toInt(), query.value(1).toInt());
    return folders;
}

bool RecordingManager::updateTranscription(int recordingId, const QString &fullText)
{
    if (!updateIndexed(recordingId, "updateTranscription",
                       QStringLiteral("UPDATE recordings SET transcription = ?, "
                                      "transcription_created_at = CURRENT_TIMESTAMP WHERE id = ?"),
                       {fullText},
                       QStringLiteral("Failed to update transcription for recording id=%1 (%2 chars)")
                           .arg(recordingId)
                           .arg(fullText.size())))
        return false;
    emit transcriptionUpdated(recordingId);
    return true;
}

bool RecordingManager::updateSummary(int recordingId, const QString &summary)
{
    if (!updateIndexed(recordingId, "updateSummary",
                       QStringLiteral("UPDATE recordings SET summary = ?, summary_created_at = CURRENT_TIMESTAMP "
                                      "WHERE id = ?"),
                       {TextSanitize::stripEmoji(summary)},
                       QStringLiteral("Failed to update summary for recording id=%1 (%2 chars)")
                           .arg(recordingId)
                           .arg(summary.size())))
        return false;
    emit summaryUpdated(recordingId);
    return true;
}

bool RecordingManager::updateEditedTranscription(int recordingId, const QString &text)
{
    if (!updateIndexed(recordingId, "updateEditedTranscription",
                       QStringLiteral("UPDATE recordings SET edited_transcription = ? WHERE id = ?"), {text},
                       QStringLiteral("Failed to update edited_transcription for recording id=%1").arg(recordingId)))
        return false;
    emit recordingUpdated(recordingId);
    return true;
}

bool RecordingManager::clearEditedTranscription(int recordingId)
{
    if (!updateIndexed(recordingId, "clearEditedTranscription",
                       QStringLiteral("UPDATE recordings SET edited_transcription = NULL WHERE id = ?"), {},
                       QStringLiteral("Failed to clear edited_transcription for recording id=%1").arg(recordingId)))
        return false;
    emit recordingUpdated(recordingId);
    return true;
}

void RecordingManager::setFailureReason(int recordingId, const QString &reason)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE recordings SET failure_reason = ? WHERE id = ?"));
    query.addBindValue(reason.isEmpty() ? RecordingStore::null<QString>() : QVariant(reason));
    query.addBindValue(recordingId);
    execLogged(query, Logger::WARNING, QStringLiteral("setFailureReason(%1)").arg(recordingId));
}

QString RecordingManager::failureReason(int recordingId) const
{
    return readTextColumn(QStringLiteral("failure_reason"), recordingId);
}

bool RecordingManager::isImported(int recordingId) const
{
    const QString path = readTextColumn(QStringLiteral("file_path"), recordingId);
    if (path.isEmpty())
        return false;
    return !LibraryPaths::recordedInTolvan(path);
}

QString RecordingManager::readTextColumn(const QString &column, int id) const
{
    // Column names come from this class only, never from outside input.
    return runGetter(m_db, QStringLiteral("SELECT %1 FROM recordings WHERE id = ?").arg(column), id)
        .toString();
}

bool RecordingManager::deleteRecording(int id, bool deleteFile)
{
    emit aboutToDeleteRecording(id);

    QString filePath;
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT file_path FROM recordings WHERE id = ?"));
        query.addBindValue(id);
        if (!execLogged(query, QStringLiteral("Failed to delete recording id=%1 from recordings").arg(id)))
            return false;
        if (!query.next()) {
            log(Logger::WARNING, QStringLiteral("deleteRecording: no recording with id=%1").arg(id));
            return false;
        }
        filePath = query.value(0).toString();
    }

    // The files go aside under a marked name before the row goes: a crash
    // after the commit leaves only marked files, which the next start removes
    // and adoption never takes back; a crash before it leaves the row, whose
    // files the next start puts back.
    QStringList setAside;
    if (deleteFile && !filePath.isEmpty() && !setFilesAside(filePath, setAside))
        return false;

    static const char *const tables[] = {"timecodes", "chat_messages", "speakers", "archived_results",
                                         "transcript_checkpoint_segments", "transcript_checkpoints",
                                         "recordings"};
    const auto deleteRows = [&] {
        for (const char *table : tables) {
            const QString name = QLatin1String(table);
            const QString key = name == QLatin1String("recordings") ? QStringLiteral("id")
                                                                     : QStringLiteral("recording_id");
            QSqlQuery query(m_db);
            query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(name, key));
            query.addBindValue(id);
            if (!execLogged(query,
                            QStringLiteral("Failed to delete recording id=%1 from %2").arg(QString::number(id), name)))
                return false;
        }
        return true;
    };
    if (!writeIndexed(id, QStringLiteral("Failed to delete recording id=%1").arg(id), deleteRows,
                      IndexEntry::Remove)) {
        putFilesBack(setAside);
        return false;
    }

    for (const QString &path : std::as_const(setAside)) {
        const QString marked = path + RecordingStore::deletingSuffix();
        if (!QFile::remove(marked) && QFileInfo::exists(marked))
            log(Logger::WARNING, QStringLiteral("RecordingManager: could not delete %1 yet; the next start will")
                                     .arg(Logger::fileTag(marked)));
    }

    emit recordingDeleted(id);
    emit foldersChanged();
    return true;
}

bool RecordingManager::setFilesAside(const QString &filePath, QStringList &setAside) const
{
    QStringList files;
    if (QFileInfo::exists(filePath)) {
        if (insideLibrary(filePath))
            files << filePath;
        else
            log(Logger::WARNING, QStringLiteral("RecordingManager: audio file outside the library kept: %1").arg(Logger::pathTag(filePath)));
    }
    if (ownsSideFiles(filePath)) {
        for (const QString &side : {LibraryPaths::sidecarPathFor(filePath), LibraryPaths::systemTrackPathFor(filePath)}) {
            if (QFileInfo::exists(side) && insideLibrary(side))
                files << side;
        }
    }
    QSet<QString> folders;
    for (const QString &path : std::as_const(files)) {
        const QString marked = path + RecordingStore::deletingSuffix();
        QFile::remove(marked);
        if (!QFile::rename(path, marked)) {
            if (!QFileInfo::exists(path))
                continue;
            log(Logger::WARNING, QStringLiteral("RecordingManager: cannot delete %1: it cannot be moved aside")
                                     .arg(Logger::fileTag(path)));
            putFilesBack(setAside);
            return false;
        }
        setAside << path;
        folders.insert(QFileInfo(path).absolutePath());
    }
    // The new names reach the disk before the row's deletion does.
    for (const QString &folder : std::as_const(folders))
        FileSync::syncDirectory(folder);
    return true;
}

void RecordingManager::putFilesBack(QStringList &setAside) const
{
    for (const QString &path : std::as_const(setAside)) {
        if (!QFile::rename(path + RecordingStore::deletingSuffix(), path))
            log(Logger::WARNING, QStringLiteral("RecordingManager: could not put back %1; the next start will")
                                     .arg(Logger::fileTag(path)));
    }
    setAside.clear();
}

bool RecordingManager::deleteRecordingByFilePath(const QString &filePath)
{
    const int id = idForFilePath(filePath);
    if (id < 0)
        return false;
    return deleteRecording(id, true);
}

// ---------------------------------------------------------------------------
// Processing marks and status

bool RecordingManager::markForProcessing(int recordingId)
{
    if (!updateById(recordingId, "markForProcessing",
                    QStringLiteral("UPDATE recordings SET needs_processing = 1, queued_at = CURRENT_TIMESTAMP, "
                                   "processing_status = 'pending' WHERE id = ?"),
                    {}, QStringLiteral("Failed to mark recording id=%1 for processing").arg(recordingId)))
        return false;
    emit processingMarked(recordingId);
    return true;
}

bool RecordingManager::markForProcessingByFilePath(const QString &filePath)
{
    const int id = idForFilePath(filePath);
    if (id < 0)
        return false;
    return markForProcessing(id);
}

bool RecordingManager::unmarkForProcessing(int recordingId)
{
    if (!updateById(recordingId, "unmarkForProcessing",
                    QStringLiteral("UPDATE recordings SET needs_processing = 0, queued_at = NULL, "
                                   "processing_status = 'none' WHERE id = ?"),
                    {}, QStringLiteral("Failed to unmark recording id=%1 from processing").arg(recordingId)))
        return false;
    emit recordingUpdated(recordingId);
    return true;
}

bool RecordingManager::updateProcessingStatus(int recordingId, const QString &status)
{
    log(Logger::INFO, QStringLiteral("Updating processing status for recording %1 to: %2").arg(recordingId).arg(status));
    if (!updateById(recordingId, "updateProcessingStatus",
                    QStringLiteral("UPDATE recordings SET processing_status = ? WHERE id = ?"), {status},
                    QStringLiteral("Failed to update processing status")))
        return false;
    emit recordingUpdated(recordingId);
    return true;
}

QString RecordingManager::getProcessingStatus(int recordingId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT processing_status FROM recordings WHERE id = ?"));
    query.addBindValue(recordingId);
    if (!execLogged(query, Logger::CRITICAL, QStringLiteral("Failed to get processing status")) || !query.next())
        return QStringLiteral("unknown");
    const QString status = query.value(0).toString();
    return status.isEmpty() ? QStringLiteral("none") : status;
}

bool RecordingManager::cancelProcessing(int recordingId)
{
    log(Logger::INFO, QStringLiteral("Cancelling processing for recording %1").arg(recordingId));
    if (!updateById(recordingId, "cancelProcessing",
                    QStringLiteral("UPDATE recordings SET needs_processing = 0, processing_status = 'cancelled', "
                                   "queued_at = NULL WHERE id = ?"),
                    {}, QStringLiteral("Failed to cancel processing")))
        return false;
    emit recordingUpdated(recordingId);
    return true;
}

int RecordingManager::pendingProcessingCount()
{
    QSqlQuery query(m_db);
    if (query.exec(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE needs_processing = 1 AND "
                                  "processing_status != 'cancelled'"))
        && query.next())
        return query.value(0).toInt();
    return 0;
}

QList<Recording *> RecordingManager::getRecordingsQueuedForProcessing()
{
    // Rows queued within the same second keep their insertion order.
    return readRecordingList(QStringLiteral("SELECT %1 FROM recordings WHERE needs_processing = 1 AND "
                                            "processing_status != 'cancelled' ORDER BY queued_at ASC, id ASC")
                                 .arg(kRecordingColumns),
                             "Failed to get queued recordings:");
}

QList<Recording *> RecordingManager::getRecordingsNeedingResume()
{
    return readRecordingList(QStringLiteral("SELECT %1 FROM recordings WHERE processing_status IN ('transcribing', "
                                            "'diarizing', 'summarizing') ORDER BY queued_at ASC, id ASC")
                                 .arg(kRecordingColumns),
                             "Failed to get recordings needing resume:");
}

QList<int> RecordingManager::getRecordingIdsByStatus(const QString &status)
{
    QList<int> ids;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id FROM recordings WHERE processing_status = ? ORDER BY created_at ASC, id ASC"));
    query.addBindValue(status);
    if (!execLogged(query, Logger::CRITICAL, QStringLiteral("Failed to list recordings with status %1").arg(status)))
        return ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

// ---------------------------------------------------------------------------
// Folders

QVariantList RecordingManager::folders() const
{
    QVariantList list;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT f.id, f.name, (SELECT COUNT(*) FROM recordings r WHERE "
                                   "r.folder_id = f.id) FROM folders f ORDER BY f.name COLLATE NOCASE"))) {
        log(Logger::WARNING, QStringLiteral("Failed to list folders: %1").arg(errorText(query)));
        return list;
    }
    while (query.next()) {
        list.append(QVariantMap{{QStringLiteral("id"), query.value(0).toInt()},
                                {QStringLiteral("name"), query.value(1).toString()},
                                {QStringLiteral("count"), query.value(2).toInt()}});
    }
    return list;
}

int RecordingManager::folderCount(int folderId) const
{
    QSqlQuery query(m_db);
    if (folderId == -2) {
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE folder_id IS NULL"));
    } else if (folderId == -1) {
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM recordings"));
    } else {
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE folder_id = ?"));
        query.addBindValue(folderId);
    }
    if (query.exec() && query.next())
        return query.value(0).toInt();
    return 0;
}

QString RecordingManager::folderName(int folderId) const
{
    return runGetter(m_db, QStringLiteral("SELECT name FROM folders WHERE id = ?"), folderId).toString();
}

int RecordingManager::createFolder(const QString &name)
{
    const QString simplified = name.simplified();
    if (simplified.isEmpty())
        return -1;

    QSqlQuery lookup(m_db);
    lookup.prepare(QStringLiteral("SELECT id FROM folders WHERE name = ? COLLATE NOCASE"));
    lookup.addBindValue(simplified);
    if (lookup.exec() && lookup.next())
        return lookup.value(0).toInt();

    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO folders (name) VALUES (?)"));
    query.addBindValue(simplified);
    if (!execLogged(query, Logger::WARNING, QStringLiteral("Failed to create folder %1").arg(Logger::nameTag(simplified))))
        return -1;
    const int id = query.lastInsertId().toInt();
    log(Logger::INFO, QStringLiteral("[Folders] created %1 %2").arg(QString::number(id), Logger::nameTag(simplified)));
    emit foldersChanged();
    return id;
}

bool RecordingManager::renameFolder(int folderId, const QString &name)
{
    const QString simplified = name.simplified();
    if (simplified.isEmpty())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE folders SET name = ? WHERE id = ?"));
    query.addBindValue(simplified);
    query.addBindValue(folderId);
    const bool ok = query.exec();
    if (ok && query.numRowsAffected() == 1) {
        emit foldersChanged();
        return true;
    }
    log(Logger::WARNING, QStringLiteral("Failed to rename folder %1: %2")
                             .arg(QString::number(folderId), ok ? QString() : errorText(query)));
    return false;
}

bool RecordingManager::deleteFolder(int folderId)
{
    if (!m_db.transaction())
        return false;

    QSqlQuery clear(m_db);
    clear.prepare(QStringLiteral("UPDATE recordings SET folder_id = NULL WHERE folder_id = ?"));
    clear.addBindValue(folderId);
    QString failure;
    bool ok = clear.exec();
    int moved = 0;
    if (ok) {
        moved = clear.numRowsAffected();
        QSqlQuery remove(m_db);
        remove.prepare(QStringLiteral("DELETE FROM folders WHERE id = ?"));
        remove.addBindValue(folderId);
        ok = remove.exec();
        if (!ok)
            failure = errorText(remove);
    } else {
        failure = errorText(clear);
    }
    if (ok)
        ok = m_db.commit();

    if (!ok) {
        log(Logger::WARNING, QStringLiteral("Failed to delete folder %1: %2").arg(QString::number(folderId), failure));
        m_db.rollback();
        return false;
    }

    log(Logger::INFO, QStringLiteral("[Folders] deleted %1, %2 recording(s) now without a folder")
                          .arg(folderId)
                          .arg(moved));
    if (m_newRecordingFolderId != 0 && m_newRecordingFolderId == folderId) {
        m_newRecordingFolderId = 0;
        emit newRecordingFolderIdChanged();
    }
    emit foldersChanged();
    return true;
}

bool RecordingManager::setRecordingFolder(int recordingId, int folderId)
{
    if (!updateById(recordingId, "setRecordingFolder",
                    QStringLiteral("UPDATE recordings SET folder_id = ? WHERE id = ?"),
                    {folderId > 0 ? QVariant(folderId) : RecordingStore::null<int>()},
                    QStringLiteral("Failed to move recording %1 to folder %2").arg(recordingId).arg(folderId),
                    Logger::WARNING))
        return false;
    emit recordingUpdated(recordingId);
    emit foldersChanged();
    return true;
}

int RecordingManager::recordingFolder(int recordingId) const
{
    return runGetter(m_db, QStringLiteral("SELECT COALESCE(folder_id, 0) FROM recordings WHERE id = ?"), recordingId)
        .toInt();
}

void RecordingManager::setNewRecordingFolderId(int id)
{
    const int value = qMax(0, id);
    if (value == m_newRecordingFolderId)
        return;
    m_newRecordingFolderId = value;
    emit newRecordingFolderIdChanged();
}

// ---------------------------------------------------------------------------
// Chat history

bool RecordingManager::addChatMessage(int recordingId, const QString &role, const QString &content)
{
    // Judged after the emoji are gone, so an emoji-only message is never stored empty.
    const QString cleaned = TextSanitize::stripEmoji(content.trimmed()).trimmed();
    if (cleaned.isEmpty())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO chat_messages (recording_id, role, content) VALUES (?, ?, ?)"));
    query.addBindValue(recordingId);
    query.addBindValue(role);
    query.addBindValue(cleaned);
    return execLogged(query, Logger::WARNING, QStringLiteral("Failed to insert chat message"));
}

QVariantList RecordingManager::getChatMessages(int recordingId) const
{
    QVariantList list;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT role, content, created_at FROM chat_messages WHERE recording_id = ? "
                                 "ORDER BY id ASC"));
    query.addBindValue(recordingId);
    if (!execLogged(query, Logger::WARNING, QStringLiteral("Failed to query chat messages")))
        return list;
    while (query.next()) {
        list.append(QVariantMap{{QStringLiteral("role"), query.value(0).toString()},
                                {QStringLiteral("content"), query.value(1).toString()},
                                {QStringLiteral("created_at"), query.value(2).toString()}});
    }
    return list;
}

bool RecordingManager::clearChatMessages(int recordingId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM chat_messages WHERE recording_id = ?"));
    query.addBindValue(recordingId);
    return execLogged(query, Logger::WARNING, QStringLiteral("Failed to clear chat messages"));
}

bool RecordingManager::removeLastChatMessage(int recordingId, const QString &role)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM chat_messages WHERE id = (SELECT id FROM chat_messages WHERE "
                                 "recording_id = ? AND role = ? ORDER BY id DESC LIMIT 1)"));
    query.addBindValue(recordingId);
    query.addBindValue(role);
    return execLogged(query, Logger::WARNING, QStringLiteral("Failed to remove last chat message"));
}

// ---------------------------------------------------------------------------
// Full-text index and search

namespace {

// bm25 with the title weighing five times and the summary twice a transcript word.
const QString kRankWeights = QStringLiteral("5.0, 1.0, 2.0");

QString rankExpression()
{
    return FtsRank::expression(DatabaseManager::s_ftsRankInstalled, QStringLiteral("recordings_fts"), kRankWeights);
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    return db.driver() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
}

// The texts scanned by the index's rules where the index cannot answer; nullopt where
// the scan cannot run (a build without FTS5), and LIKE answers instead.
std::optional<QList<int>> scanTexts(const QSqlDatabase &db, const SearchScan::Query &query)
{
    if (!fts5ApiOf(handleOf(db)))
        return std::nullopt;
    bool ok = false;
    QString error;
    QList<int> ids = SearchScan::run(handleOf(db), query, {}, &ok, &error);
    if (ok)
        return ids;
    log(Logger::WARNING, QStringLiteral("Search by scanning the texts failed, falling back to LIKE: %1").arg(error));
    return std::nullopt;
}

// A full-text search that fails on a damaged index is logged and marks the index for a
// rebuild; until then the searches scan the texts.
void searchFailed(const QSqlDatabase &db, const QSqlQuery &query)
{
    log(Logger::WARNING, QStringLiteral("FTS search failed, falling back to LIKE: %1").arg(errorText(query)));
    if ((RecordingStore::nativeCode(query).toInt() & 0xff) == SQLITE_CORRUPT)
        DatabaseManager::markSearchIndexDamaged(db, errorText(query));
}

} // namespace

bool RecordingManager::writeIndexed(const int &id, const QString &failure, const std::function<bool()> &writes,
                                    IndexEntry entry)
{
    if (!beginLogged(m_db, Logger::CRITICAL, failure))
        return false;
    if (!writes()) {
        m_db.rollback();
        return false;
    }
    // Read after the writes, which give a new recording its id.
    const bool indexed = id >= 0 && DatabaseManager::searchIndexTakes(id);
    if (indexed)
        writeIndexEntry(id, entry);
    if (m_db.commit())
        return true;
    const QString error = m_db.lastError().text();
    m_db.rollback();
    if (!indexed) {
        log(Logger::CRITICAL, QStringLiteral("%1: %2").arg(failure, error));
        return false;
    }
    // The entry may have cost the commit: the change again, without it.
    log(Logger::WARNING, QStringLiteral("Search index update for recording %1 failed: %2").arg(id).arg(error));
    return inTransaction(m_db, failure, [&] {
        DatabaseManager::markSearchIndexDamaged(m_db, error);
        return writes();
    });
}

bool RecordingManager::updateIndexed(int id, const char *operation, const QString &sql, const QVariantList &values,
                                     const QString &failure)
{
    return writeIndexed(id, failure, [&] { return updateById(id, operation, sql, values, failure); });
}

void RecordingManager::writeIndexEntry(int id, IndexEntry entry)
{
    QSqlQuery savepoint(m_db);
    QSqlQuery remove(m_db);
    QSqlQuery insert(m_db);
    remove.prepare(QStringLiteral("DELETE FROM recordings_fts WHERE rowid = ?"));
    remove.addBindValue(id);
    insert.prepare(QStringLiteral(
        "INSERT INTO recordings_fts(rowid, title, transcript, summary) SELECT id, title, "
        "COALESCE(NULLIF(edited_transcription, ''), transcription, ''), COALESCE(summary, '') "
        "FROM recordings WHERE id = ?"));
    insert.addBindValue(id);
    QString error;
    const auto run = [&error](QSqlQuery &query, const QString &sql = QString()) {
        if (sql.isEmpty() ? query.exec() : query.exec(sql))
            return true;
        error = errorText(query);
        return false;
    };
    if (run(savepoint, QStringLiteral("SAVEPOINT search_index_entry")) && run(remove)
        && (entry == IndexEntry::Remove || run(insert)) && run(savepoint, QStringLiteral("RELEASE search_index_entry")))
        return;
    // Only the entry goes back; the index is made anew at the next start.
    QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK TO search_index_entry"));
    QSqlQuery(m_db).exec(QStringLiteral("RELEASE search_index_entry"));
    log(Logger::WARNING, (entry == IndexEntry::Write ? QStringLiteral("Search index update for recording %1 failed: %2")
                                                     : QStringLiteral("Search index removal of recording %1 failed: %2"))
                             .arg(id)
                             .arg(error));
    DatabaseManager::markSearchIndexDamaged(m_db, error);
}

void RecordingManager::reindex(int id)
{
    if (DatabaseManager::searchIndexTakes(id))
        writeIndexEntry(id, IndexEntry::Write);
}

void RecordingManager::unindex(int id)
{
    if (DatabaseManager::searchIndexTakes(id))
        writeIndexEntry(id, IndexEntry::Remove);
}

void RecordingManager::checkSearchIndex(const QString &databasePath, const QString &key)
{
    if (!m_indexRepair) {
        m_indexRepair = std::make_unique<SearchIndexRepair>(m_db.connectionName());
        connect(m_indexRepair.get(), &SearchIndexRepair::progressChanged, this,
                &RecordingManager::searchIndexRepairProgressChanged);
        connect(m_indexRepair.get(), &SearchIndexRepair::failureChanged, this,
                &RecordingManager::searchIndexRepairFailureChanged);
    }
    m_indexRepair->check(databasePath, key);
    scanner()->setLibrary(databasePath, key);
}

SearchScanner *RecordingManager::scanner()
{
    if (!m_scanner) {
        m_scanner = std::make_unique<SearchScanner>();
        connect(m_scanner.get(), &SearchScanner::scanned, this, &RecordingManager::searchScanned);
    }
    return m_scanner.get();
}

bool RecordingManager::searchScansTexts() const
{
    return !DatabaseManager::s_ftsAvailable;
}

int RecordingManager::scanSearch(const QString &queryText, int limit)
{
    SearchScan::Query query;
    query.terms = SearchQuery::terms(queryText);
    query.limit = limit;
    SearchScanner *scan = scanner();
    if (!query.terms.isEmpty() && scan->hasLibrary() && fts5ApiOf(handleOf(m_db)))
        return scan->scan(query);
    // Nothing to read, no connection of its own to read on, or no tokenizer to scan with:
    // here, delivered the same way.
    static int request = 0;
    const int here = --request;
    bool fullText = false;
    const QList<int> ids = searchRecordingIds(queryText, limit, &fullText);
    QMetaObject::invokeMethod(this, [this, here, ids] { emit searchScanned(here, ids); }, Qt::QueuedConnection);
    return here;
}

int RecordingManager::searchIndexRepairProgress() const
{
    return m_indexRepair ? m_indexRepair->progress() : -1;
}

RecordingManager::SearchIndexFailure RecordingManager::searchIndexRepairFailure() const
{
    static_assert(int(SearchIndexRepair::Failure::Other) == OtherFailure);
    return m_indexRepair ? SearchIndexFailure(m_indexRepair->failure()) : NoFailure;
}

bool RecordingManager::searchIndexRepairBusy() const
{
    return m_indexRepair && m_indexRepair->busy();
}

QVariantList RecordingManager::searchRecordings(const QString &queryText, int limit)
{
    bool fullText = false;
    const QList<int> ids = searchRecordingIds(queryText, limit, &fullText);
    const QHash<int, SearchHit> found = searchHits(queryText, ids, fullText);
    QVariantList hits;
    hits.reserve(ids.size());
    for (int id : ids) {
        const SearchHit hit = found.value(id);
        hits.append(QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("field"), hit.field},
                                {QStringLiteral("snippet"), hit.snippet}});
    }
    return hits;
}

QList<int> RecordingManager::searchRecordingIds(const QString &queryText, int limit, bool *fullText)
{
    *fullText = false;
    const QStringList terms = SearchQuery::terms(queryText);
    QList<int> ids;
    if (terms.isEmpty())
        return ids;

    if (DatabaseManager::s_ftsAvailable) {
        DatabaseManager::holdSearchPages(m_db);
        // A group of words in place of the prefix needs the grouped ranking.
        const FtsPrefix::Search search =
            FtsPrefix::narrow(m_db, terms, DatabaseManager::s_ftsRankInstalled ? FtsPrefix::MaxWords : 1);
        if (search.none) {
            *fullText = true;
            return ids;
        }
        // Counted in one pass where the words allow; else (or should it fail) ranked by SQLite.
        QString error;
        if (DatabaseManager::s_ftsRankInstalled && !search.anyMatch.isEmpty()) {
            if (FtsRank::best(m_db, QStringLiteral("recordings_fts"), search.anyMatch, search.anyWords, kRankWeights,
                              limit, &ids, &error)) {
                *fullText = true;
                return ids;
            }
            log(Logger::DEBUG, QStringLiteral("Search counted in one pass failed: %1").arg(error));
        }
        const QString rank = search.words.isEmpty()
            ? rankExpression()
            : FtsRank::wordsExpression(QStringLiteral("recordings_fts"), search.words, kRankWeights);
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? ORDER BY %1 LIMIT ?")
                          .arg(rank));
        query.addBindValue(search.match);
        query.addBindValue(limit);
        if (query.exec()) {
            while (query.next())
                ids.append(query.value(0).toInt());
            *fullText = true;
            return ids;
        }
        searchFailed(m_db, query);
    }

    SearchScan::Query scan;
    scan.terms = terms;
    scan.limit = limit;
    if (const std::optional<QList<int>> scanned = scanTexts(m_db, scan))
        return *scanned;

    QStringList clauses;
    for (qsizetype i = 0; i < terms.size(); ++i)
        clauses.append(kIndexedText + QStringLiteral(" LIKE ? ESCAPE '\\'"));
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id FROM recordings WHERE %1 ORDER BY created_at DESC LIMIT ?")
                      .arg(clauses.join(QStringLiteral(" AND "))));
    for (const QString &term : terms)
        query.addBindValue(QLatin1Char('%') + SearchQuery::escapeLike(term) + QLatin1Char('%'));
    query.addBindValue(limit);
    if (!execLogged(query, Logger::WARNING, QStringLiteral("LIKE search failed")))
        return {};
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

QHash<int, RecordingManager::SearchHit> RecordingManager::searchHits(const QString &queryText, const QList<int> &ids,
                                                                     bool fullText)
{
    static const QString fields[] = {QStringLiteral("title"), QStringLiteral("transcript"),
                                     QStringLiteral("summary")};
    const QStringList terms = SearchQuery::terms(queryText);
    QHash<int, SearchHit> hits;
    if (terms.isEmpty() || ids.isEmpty())
        return hits;

    if (fullText) {
        // Only the hits asked for: scoring snippets of every match of a common word would
        // read every transcript whole.
        QHash<int, std::array<QString, 3>> snippets;
        QString error;
        if (FtsSnippets::build(m_db, SearchQuery::ftsExpression(terms), terms, ids, &snippets, &error)) {
            for (int id : ids) {
                SearchHit hit;
                const std::array<QString, 3> texts = snippets.value(id);
                for (int column = 0; column < 3; ++column) {
                    if (texts[column].contains(QLatin1Char('['))) {
                        hit = {fields[column], texts[column].simplified()};
                        break;
                    }
                }
                hits.insert(id, hit);
            }
            return hits;
        }
        log(Logger::WARNING, QStringLiteral("FTS snippets failed, cutting them from the texts: %1").arg(error));
    }

    QStringList marks;
    for (qsizetype i = 0; i < ids.size(); ++i)
        marks.append(QStringLiteral("?"));
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, title, COALESCE(NULLIF(edited_transcription, ''), transcription, ''), "
                                 "COALESCE(summary, '') FROM recordings WHERE id IN (%1)")
                      .arg(marks.join(QLatin1Char(','))));
    for (int id : ids)
        query.addBindValue(id);
    if (!execLogged(query, Logger::WARNING, QStringLiteral("Search snippets failed")))
        return hits;
    // Around the first word the first term finds, as the scan finds words; by LIKE's
    // rules where it cannot.
    sqlite3 *handle = handleOf(m_db);
    const bool words = fts5ApiOf(handle) != nullptr;
    const auto snippet = [&](const QString &text) {
        if (!words)
            return SearchQuery::makeSnippet(text, terms.first(), 60);
        const auto [at, length] = SearchScan::firstOccurrence(handle, text, terms.first(), terms.size() == 1);
        return at < 0 ? QString() : SearchQuery::snippetAt(text, at, length, 60);
    };
    while (query.next()) {
        SearchHit hit;
        for (int column = 0; column < 3; ++column) {
            const QString text = snippet(query.value(column + 1).toString());
            if (!text.isEmpty()) {
                hit = {fields[column], text};
                break;
            }
        }
        hits.insert(query.value(0).toInt(), hit);
    }
    return hits;
}

QList<int> RecordingManager::searchRecordingIdsAny(const QStringList &terms, int limit, int folderId) const
{
    QList<int> ids;
    if (terms.isEmpty())
        return ids;
    const bool inFolder = folderId > 0;

    if (DatabaseManager::s_ftsAvailable) {
        DatabaseManager::holdSearchPages(m_db);
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? %1"
                                     "ORDER BY %2 LIMIT ?")
                          .arg(inFolder ? QStringLiteral("AND rowid IN (SELECT id FROM recordings WHERE folder_id = ?) ")
                                        : QString(),
                               rankExpression()));
        query.addBindValue(SearchQuery::ftsAnyExpression(terms));
        if (inFolder)
            query.addBindValue(folderId);
        query.addBindValue(limit);
        if (query.exec()) {
            while (query.next())
                ids.append(query.value(0).toInt());
            return ids;
        }
        searchFailed(m_db, query);
    }

    SearchScan::Query scan;
    scan.terms = terms;
    scan.match = SearchScan::Match::Any;
    scan.limit = limit;
    scan.folderId = folderId;
    if (const std::optional<QList<int>> scanned = scanTexts(m_db, scan))
        return *scanned;

    QStringList clauses;
    for (qsizetype i = 0; i < terms.size(); ++i)
        clauses.append(QStringLiteral("(%1 LIKE ? ESCAPE '\\')").arg(kIndexedText));
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id, (%1) AS hits FROM recordings WHERE hits > 0 %2"
                                 "ORDER BY hits DESC, created_at DESC LIMIT ?")
                      .arg(clauses.join(QStringLiteral(" + ")),
                           inFolder ? QStringLiteral("AND folder_id = ? ") : QString()));
    for (const QString &term : terms)
        query.addBindValue(QLatin1Char('%') + SearchQuery::escapeLike(term) + QLatin1Char('%'));
    if (inFolder)
        query.addBindValue(folderId);
    query.addBindValue(limit);
    if (query.exec()) {
        while (query.next())
            ids.append(query.value(0).toInt());
    }
    return ids;
}

QList<int> RecordingManager::recentTranscribedIds(int limit, int folderId) const
{
    QList<int> ids;
    const bool inFolder = folderId > 0;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id FROM recordings WHERE COALESCE(transcription, '') != '' %1"
                                 "ORDER BY created_at DESC LIMIT ?")
                      .arg(inFolder ? QStringLiteral("AND folder_id = ? ") : QString()));
    if (inFolder)
        query.addBindValue(folderId);
    query.addBindValue(limit);
    if (query.exec()) {
        while (query.next())
            ids.append(query.value(0).toInt());
    }
    return ids;
}
