// The recording store's rows: opening, snapshots, the library list, updates and
// deletion. Processing marks, folders, chat messages and search have files of their own.

#include "Storage/RecordingManager.h"

#include "Storage/DatabaseManager.h"
#include "Storage/FileTitle.h"
#include "Storage/ImportDate.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingStoreSupport.h"
#include "Storage/SearchHeap.h"
#include "Storage/SearchPageReader.h"
#include "Storage/SearchIndexRepair.h"
#include "Storage/SearchScanner.h"
#include "Storage/StoredTime.h"
#include "Utils/AudioProbe.h"
#include "Utils/FileSync.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"
#include "Utils/TextSanitize.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlcipher/sqlite3.h>

namespace {

// The preview of the library list: at most this many characters are read, and a
// text this long or longer is cut at its last space.
constexpr int kPreviewReadLength = 400;
// The gap to the read length leaves room for collapsed whitespace: a long text read as 400
// characters may lose up to 10 of them and still reach this limit, so it gets its cut and
// ellipsis.
constexpr int kPreviewCutLength = 390;

const QString kEllipsis = QStringLiteral("\u2026");

using RecordingStore::errorText;
using RecordingStore::execLogged;
using RecordingStore::log;
using RecordingStore::recordingColumns;
using RecordingStore::runGetter;

// Whether a file lies inside the library folder; only such files are ever
// deleted along with a recording.
bool insideLibrary(const QString &path)
{
    // canonicalFilePath() resolves links and ".." and is empty for a path that does not exist. A
    // link inside the library that leads out of it therefore counts as outside, and so does a
    // missing file.
    const QString library = QFileInfo(LibraryPaths::libraryDir()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (library.isEmpty() || file.isEmpty())
        return false;
    // The added slash keeps out siblings whose names begin alike: with the library at /data/lib,
    // /data/lib2/a.wav does not match.
    return file.startsWith(library + QLatin1Char('/'));
}

QString makePreview(const QString &source)
{
    // simplified() turns line breaks and runs of whitespace into single spaces, so the length is
    // tested on what the list shows.
    QString text = source.simplified();
    if (text.size() < kPreviewCutLength)
        return text;
    // The last word may have been cut in the middle by the read limit, so it is dropped: 395
    // characters with the last space at index 388 become 388 characters and the ellipsis. A text
    // without a space keeps its length and only gains the ellipsis.
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    if (space > 0)
        text.truncate(space);
    return text + kEllipsis;
}

} // namespace

RecordingManager::RecordingManager(QObject *parent)
    : QObject(parent)
{
    // Both timers are one-shot: each start leads to one call of its slot, and further turns need a
    // new start.
    m_searchEnd.setSingleShot(true);
    connect(&m_searchEnd, &QTimer::timeout, this, &RecordingManager::letGoSearchMemory);
    m_searchAheadTurn.setSingleShot(true);
    // Qt's default coarse timers may fire up to five percent off the interval; a precise one aims
    // at the millisecond.
    m_searchAheadTurn.setTimerType(Qt::PreciseTimer);
    connect(&m_searchAheadTurn, &QTimer::timeout, this, &RecordingManager::runSearchAhead);
    log(Logger::DEBUG, QStringLiteral("RecordingManager instance created"));
}

RecordingManager::~RecordingManager() = default;

bool RecordingManager::init()
{
    return init(QString(DatabaseManager::CONNECTION_NAME));
}

bool RecordingManager::init(const QString &connectionName)
{
    // The second argument lets Qt open the connection if it is registered but still closed. An
    // unknown name yields an invalid database, whose isOpen() is false, so both cases end in the
    // failure below.
    m_db = QSqlDatabase::database(connectionName, true);
    if (m_db.isOpen()) {
        log(Logger::INFO, QStringLiteral("RecordingManager initialized"));
        return true;
    }
    log(Logger::CRITICAL,
        QStringLiteral("RecordingManager: connection '%1' is not open \u2014 call DatabaseManager::init() first")
            .arg(connectionName));
    return false;
}

// Takes the same conversion as the list rows, so a recording's time reads alike in the list and in
// a full object.
QDateTime RecordingManager::fromDbDateTime(const QVariant &value)
{
    return RecordingListRow::localTime(dbTimeMsecs(value));
}

qint64 RecordingManager::dbTimeMsecs(const QVariant &value)
{
    return StoredTime::read(value);
}

QString RecordingManager::toDbDateTime(const QDateTime &when)
{
    return StoredTime::write(when);
}

// Values are read by position, so the statement must select recordingColumns() in exactly this
// order; a column put in the middle would shift the later values without an error. The new object
// has no parent: whoever receives it from the public getters must delete it.
Recording *RecordingManager::readRecordingRow(const QSqlQuery &query) const
{
    auto *recording = new Recording;
    recording->setId(query.value(0).toInt());
    // A title a model wrote before its text was cleaned is shown clean, as everywhere.
    recording->setTitle(RecordingStore::shownTitle(query.value(1).toString(), query.value(14).toInt() == 1,
                                                   dbTimeMsecs(query.value(3))));
    recording->setFilePath(query.value(2).toString());
    recording->setCreatedAt(fromDbDateTime(query.value(3)));
    recording->setTranscription(query.value(4).toString());
    recording->setTranscriptionCreatedAt(fromDbDateTime(query.value(5)));
    // A summary is the model's text, shown clean wherever it goes (the chat reads it too):
    // one kept by an earlier version with its thinking, or made of nothing else, reads as
    // it shows, and one that cleans to nothing as none.
    const QString summary = TextSanitize::cleanModelText(query.value(6).toString());
    recording->setSummary(summary.trimmed().isEmpty() ? QString() : summary);
    recording->setSummaryCreatedAt(fromDbDateTime(query.value(7)));
    recording->setEditedTranscription(query.value(8).toString());
    recording->setNeedsProcessing(query.value(9).toLongLong() != 0);
    recording->setQueuedAt(fromDbDateTime(query.value(10)));
    recording->setProcessingStatus(query.value(11).toString());
    recording->setDurationSeconds(query.value(12).toInt());
    recording->setFolderId(query.value(13).toInt());
    return recording;
}

// Runs a statement that selects recordingColumns() and makes one unparented object for each row,
// owned by the caller. A failed query returns an empty list just as a query without matches does;
// only the log tells them apart.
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

// Returns -1 both when no row has the path and when the query fails. The path is matched as stored
// text, so another spelling of the same file's path is not found.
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
    // The id is appended after the other values, so the statement's last placeholder must be the
    // one in its WHERE clause.
    QSqlQuery query = RecordingStore::prepared(m_db, sql, values + QVariantList{id});
    const bool ran = level == Logger::CRITICAL ? execLogged(query, failure) : execLogged(query, level, failure);
    if (!ran)
        return false;
    // SQLite counts the rows an UPDATE matched, even when the new value equals the old one, so
    // writing the same title again still counts as success.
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
    // One path stands for one recording. Adding it again returns the first row's id, leaves that
    // row's title, date and folder alone, and emits nothing.
    const int existing = idForFilePath(filePath);
    if (existing >= 0) {
        log(Logger::WARNING,
            QStringLiteral("Recording with file_path already exists, returning existing ID: %1").arg(existing));
        return existing;
    }

    // A duration of 0 or less means unknown, as for imports, which pass 0. The file is then probed
    // here, ahead of writeIndexed(), so the write does not wait for the probe.
    int duration = durationSeconds;
    if (duration <= 0)
        duration = AudioProbe::durationSeconds(filePath, m_converterPath, false);

    // Without a valid date created_at is not named in the INSERT at all, which leaves it to the
    // column's default. The statement has five placeholders without a date and six with one, so
    // the date has to be bound last.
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
    // A folder id of 0 or below means no folder and is stored as null, which the readers give back
    // as 0.
    query.addBindValue(m_newRecordingFolderId > 0 ? QVariant(m_newRecordingFolderId)
                                                  : RecordingStore::null<int>());
    if (withDate)
        query.addBindValue(toDbDateTime(createdAt));

    const QString failure = QStringLiteral("Failed to add recording (path='%1')").arg(Logger::pathTag(filePath));
    // The id is still -1 when writeIndexed() is called; the callback holds it by reference and
    // fills it in once the row exists.
    int id = -1;
    if (!writeIndexed(id, failure, [&] {
            if (!execLogged(query, failure))
                return false;
            // Read right after the INSERT: SQLite keeps one last row id per connection, and a
            // later insert on the same connection would replace it.
            id = query.lastInsertId().toInt();
            return true;
        }))
        return -1;
    // Emitted only after the write has succeeded, so a listener that loads the row by this id
    // finds it. The folder signal follows only when the recording went into a folder.
    emit recordingAdded(id);
    if (m_newRecordingFolderId > 0)
        emit foldersChanged();
    return id;
}

int RecordingManager::addImportedRecording(const QString &filePath, const QString &kindName,
                                           const QString &originalPath)
{
    // Name and date come from the original file when one is given, while the row itself points to
    // filePath.
    const QString source = originalPath.isEmpty() ? filePath : originalPath;
    // Only the last suffix is dropped: talk.part1.mp3 gives talk.part1.
    const QString name = QFileInfo(source).completeBaseName().trimmed();
    const ImportDate::Result date = ImportDate::recordingDate(source, QDateTime::currentDateTime());
    // The current time stands in for a missing date in the title only. The call at the end passes
    // the date as found, so an undated file is added without a created_at value.
    const QDateTime shown = date.when.isValid() ? date.when.toLocalTime()
                                                : QDateTime::currentDateTime();
    const bool machine = FileTitle::isMachineName(name);

    // A machine-made name is replaced by the kind's name with the time to the minute, and the row
    // is flagged as generated so that setGeneratedTitle() may write over it. Another name is kept,
    // with the time to the second.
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
    // Setting title_generated to 0 makes this title final for the model: setGeneratedTitle() no
    // longer matches the row.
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
            // An unknown path is no SQL error, so it has to be turned into a failure by hand;
            // returning false makes the whole write fail.
            if (query.numRowsAffected() <= 0) {
                log(Logger::WARNING,
                    QStringLiteral("No recording found for file_path when updating title: %1").arg(Logger::pathTag(filePath)));
                return false;
            }
            // The update went by path, so the id is looked up inside the callback: writeIndexed()
            // was given this variable and has it filled when the callback returns.
            id = idForFilePath(filePath);
            return true;
        }))
        return false;
    // If the lookup failed, the id is still -1: the title is stored and the call succeeds, but
    // there is no id to signal.
    if (id >= 0)
        emit recordingUpdated(id);
    return true;
}

// A missing row and a failed query also give false, so only true is a definite answer.
bool RecordingManager::isTitleGenerated(int id) const
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT COALESCE(title_generated, 0) FROM recordings WHERE id = ?"));
    query.addBindValue(id);
    return query.exec() && query.next() && query.value(0).toInt() == 1;
}

// The flag is tested inside the UPDATE, not beforehand, so a title set through updateRecording()
// in the meantime is not overwritten. In that case no row matches and the result is false, without
// a signal. The flag stays 1, so a later generated title can replace this one.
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

// Writes one column by id, with the value as the first placeholder and the id as the second. False
// covers a failed statement as well as a missing row. Nothing is logged or emitted and
// writeIndexed() is not involved, so a view showing the value has to be told by the caller.
bool runSetter(const QSqlDatabase &db, const QString &sql, const QVariant &value, int id)
{
    QSqlQuery query = RecordingStore::prepared(db, sql, {value, id});
    return query.exec() && query.numRowsAffected() > 0;
}

} // namespace

bool RecordingManager::setLanguage(int id, const QString &language)
{
    return runSetter(m_db, QStringLiteral("UPDATE recordings SET language = ? WHERE id = ?"), language, id);
}

QString RecordingManager::language(int id) const
{
    // COALESCE turns a NULL language into an empty string, so a row where none was set reads like
    // one set to empty.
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

// Negative counts are stored as 0. speakerCount() returns 0 for a NULL column too, so 0 cannot be
// told from a count that was not set.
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

// The caller owns the returned object. A null pointer means either that the query failed or that
// no row has this id; both are logged, at different levels.
Recording *RecordingManager::getRecording(int id)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT %1 FROM recordings WHERE id = ?").arg(recordingColumns()));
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
        QStringLiteral("SELECT %1 FROM recordings ORDER BY created_at DESC").arg(recordingColumns()),
        "Failed to get recordings:");
}

// NULL and empty both count as missing. The two tests are needed because octet_length(NULL) is
// NULL, and comparing that with 0 does not select the row.
QList<Recording *> RecordingManager::getRecordingsWithoutTranscription()
{
    // octet_length() reads a text's size from the row's header, so the scan skips the
    // transcripts' pages: comparing with '' would read every transcript in the library.
    return readRecordingList(QStringLiteral("SELECT %1 FROM recordings WHERE transcription IS NULL OR "
                                            "octet_length(transcription) = 0 ORDER BY created_at DESC")
                                 .arg(recordingColumns()),
                             "Failed to get recordings without transcription:");
}

// Only recordings that have a transcript qualify. One with a NULL transcript drops out without a
// test of its own, since NULL > 0 is not true in SQL.
QList<Recording *> RecordingManager::getRecordingsWithoutSummary()
{
    return readRecordingList(
        QStringLiteral("SELECT %1 FROM recordings WHERE octet_length(transcription) > 0 "
                       "AND (summary IS NULL OR octet_length(summary) = 0) ORDER BY created_at DESC")
            .arg(recordingColumns()),
        "Failed to get recordings without summary:");
}

namespace {

// The list's columns. The expressions match DatabaseManager::LIST_INDEX_COLUMNS, so
// the whole list is read from that index alone.
QString listSelect()
{
    // ListRowReader::row() reads these columns by position, 0 for the id up to 14 for
    // title_generated, so a change in the order has to be made there too.
    return QStringLiteral(
               "SELECT id, title, file_path, created_at, substr(transcription, 1, 1), transcription_created_at, "
               "substr(summary, 1, 1), summary_created_at, substr(edited_transcription, 1, 1), needs_processing, "
               "queued_at, processing_status, audio_duration_seconds, folder_id, title_generated FROM recordings");
}

} // namespace

QString RecordingManager::listStatement()
{
    // Has to stay the same text that listRows() puts together from listSelect() and its own ORDER
    // BY.
    return listSelect() + QStringLiteral(" ORDER BY created_at DESC");
}

namespace {

// Reads the list's rows straight from SQLite: the values are copied out once, as the
// list keeps them, with no QVariant, no object and no date-time per value. Each column's
// value is taken once and read as it is stored (the statement is the window thread's
// own, so the value needs no lock of the connection's per read). A value of an unusual
// storage class takes the path the Qt driver's value would, so every row reads as it
// did through QSqlQuery.
class ListRowReader
{
public:
    // The statement is only borrowed: readListRows() steps and finalizes it. row() may be called
    // only while the statement stands on a row.
    explicit ListRowReader(sqlite3_stmt *statement)
        : m_statement(statement)
    {
    }

    RecordingListRow row()
    {
        RecordingListRow row;
        row.id = integer(column(0));
        // Whether the title is generated and when the recording was made both go into the shown
        // title, as in readRecordingRow(), so list and full object show the same one.
        row.title = RecordingStore::shownTitle(text(column(1)), integer(column(14)) == 1, time(column(3)));
        row.filePathHash = textHash(column(2));
        row.createdAt = time(column(3));
        row.transcription = firstCharacter(column(4));
        row.transcriptionCreatedAt = time(column(5));
        row.summary = firstCharacter(column(6));
        row.summaryCreatedAt = time(column(7));
        row.editedTranscription = firstCharacter(column(8));
        row.needsProcessing = integer64(column(9)) != 0;
        row.queuedAt = time(column(10));
        row.processingStatus = status(column(11));
        row.durationSeconds = integer(column(12));
        row.folderId = integer(column(13));
        return row;
    }

private:
    // The value belongs to the statement and lasts until the next step or the finalize, so
    // whatever goes into a row has to be copied out first.
    sqlite3_value *column(int index) const { return sqlite3_column_value(m_statement, index); }

    // The value as the library's Qt driver gives it.
    static QVariant variant(sqlite3_value *value)
    {
        // This and text() call each other without looping: text() comes here only for types other
        // than TEXT and NULL, and only the default case goes back to it. NULL becomes a null
        // string, whose toInt() is 0.
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: return qint64(sqlite3_value_int64(value));
        case SQLITE_FLOAT: return sqlite3_value_double(value);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
        case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
        default: return text(value);
        }
    }

    static QByteArrayView utf8(sqlite3_value *value)
    {
        // The order matters: sqlite3_value_text() may first convert the value to UTF-8, and
        // sqlite3_value_bytes() then gives the length of that form. The view points into SQLite's
        // own buffer and must not outlive the row.
        const auto *chars = reinterpret_cast<const char *>(sqlite3_value_text(value));
        return QByteArrayView(chars, sqlite3_value_bytes(value));
    }

    static QString text(sqlite3_value *value)
    {
        switch (sqlite3_value_type(value)) {
        case SQLITE_TEXT: return QString::fromUtf8(utf8(value));
        case SQLITE_NULL: return QString();
        default: return variant(value).toString();
        }
    }

    // NULL (folder_id outside a folder) reads as the driver's null text does, 0, without
    // making that text.
    static qint64 integer64(sqlite3_value *value)
    {
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: return sqlite3_value_int64(value);
        case SQLITE_NULL: return 0;
        default: return variant(value).toLongLong();
        }
    }

    static int integer(sqlite3_value *value)
    {
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: return int(sqlite3_value_int64(value));
        case SQLITE_NULL: return 0;
        default: return variant(value).toInt();
        }
    }

    // The first character of a long text (the statement reads one); 0 for none.
    static char32_t firstCharacter(sqlite3_value *value)
    {
        const int type = sqlite3_value_type(value);
        if (type == SQLITE_NULL)
            return 0;
        if (type == SQLITE_TEXT) {
            const QByteArrayView bytes = utf8(value);
            // A single ASCII byte is its own code point, so "H" returns 72 without a QString being
            // made. A letter such as é takes two bytes in UTF-8 and goes the longer way below.
            if (bytes.size() == 1 && uchar(bytes.front()) < 0x80)
                return char32_t(uchar(bytes.front()));
        }
        const QString first = text(value);
        if (first.isEmpty())
            return 0;
        // A character above U+FFFF arrives as two QChars and is joined into one code point, the
        // form RecordingListRow::character() expects. U+1F600, for example, comes in as D83D and
        // DE00.
        return first.size() > 1 && first.at(0).isHighSurrogate() && first.at(1).isLowSurrogate()
                   ? QChar::surrogateToUcs4(first.at(0), first.at(1))
                   : char32_t(first.at(0).unicode());
    }

    static size_t textHash(sqlite3_value *value)
    {
        // A text path is hashed from its UTF-8 bytes, which saves building a string for each row.
        // Other storage classes are hashed as decoded strings, so two hashes are comparable only
        // when both paths were stored in the same way.
        if (sqlite3_value_type(value) == SQLITE_TEXT)
            return qHash(utf8(value));
        return qHash(text(value));
    }

    // The status is one of a few words: each is made once.
    QString status(sqlite3_value *value)
    {
        if (sqlite3_value_type(value) != SQLITE_TEXT)
            return text(value);
        const QByteArrayView bytes = utf8(value);
        // A match returns the kept string, which shares its data, so thousands of rows with the
        // same status hold one buffer between them.
        for (const auto &[utf8Text, kept] : m_statuses) {
            if (utf8Text == bytes)
                return kept;
        }
        const QString made = QString::fromUtf8(bytes);
        // The limit of 16 keeps this linear search short if the column holds many different
        // values; later ones are made anew for each row. The key is a copy because the bytes
        // belong to SQLite and go with the row.
        if (m_statuses.size() < 16)
            m_statuses.append({bytes.toByteArray(), made});
        return made;
    }

    static qint64 time(sqlite3_value *value)
    {
        // NULL becomes the value that RecordingListRow::localTime() turns into an invalid
        // date-time. Text is parsed from its bytes directly, and a number or blob goes through the
        // same reading as a value from QSqlQuery.
        switch (sqlite3_value_type(value)) {
        case SQLITE_NULL: return StoredTime::kNone;
        case SQLITE_TEXT: {
            const QByteArrayView bytes = utf8(value);
            return StoredTime::readText(QUtf8StringView(bytes.data(), bytes.size()));
        }
        default: return StoredTime::read(variant(value));
        }
    }

    sqlite3_stmt *m_statement;
    QList<std::pair<QByteArray, QString>> m_statuses;
};

} // namespace

// The where text is appended as it stands, so it must begin with a space. An id of 0 or more is
// bound to its first placeholder; a negative one binds nothing.
bool RecordingManager::readListRows(const QString &where, int id, QList<RecordingListRow> &rows) const
{
    // value() gives a null pointer if the variant does not hold an sqlite3 handle, so a connection
    // of another kind is handled like a closed one.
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
    // rc steers the loop: OK allows the next step, ROW is set back to OK once the row is read, and
    // DONE or an error ends the loop with its code kept for the test below. After a failed prepare
    // or bind no step runs, so the reader does not touch a null statement.
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.append(reader.row());
        rc = SQLITE_OK;
    }
    // SQLite accepts a null statement here and does nothing, so a failed prepare needs no branch
    // of its own.
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) {
        log(Logger::CRITICAL, QStringLiteral("Failed to get recordings for list: [%1] %2")
                                  .arg(QString::number(rc), QString::fromUtf8(sqlite3_errmsg(handle))));
        // Rows read before the error are thrown away, so a broken read cannot pass for a shorter
        // library.
        rows.clear();
        return false;
    }
    return true;
}

QList<RecordingListRow> RecordingManager::listRows(bool *ok) const
{
    QList<RecordingListRow> rows;
    const bool read = readListRows(QStringLiteral(" ORDER BY created_at DESC"), -1, rows);
    // A caller that passes no flag cannot tell an empty library from a failed read.
    if (ok)
        *ok = read;
    return rows;
}

// ok must not be null here, unlike in listRows(). An empty result with ok true means that the
// recording is gone; with ok false the read failed. A negative id stays unbound, SQLite takes it
// as NULL, and no row matches.
std::optional<RecordingListRow> RecordingManager::listRow(int id, bool *ok) const
{
    QList<RecordingListRow> rows;
    *ok = readListRows(QStringLiteral(" WHERE id = ?"), id, rows);
    if (rows.isEmpty())
        return std::nullopt;
    return std::move(rows.first());
}

// List rows keep only a hash of the path, so the paths come from a second query and are joined by
// id. If that query fails, the objects are still returned, with empty paths. The caller owns them
// all, and their long texts hold just the first character.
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
    // mid() stops at the end of the list, so 1200 ids make batches of 500, 500 and 200. An empty
    // list runs no query and returns an empty result with ok true.
    for (qsizetype first = 0; first < ids.size(); first += kIdsPerQuery) {
        const QList<int> batch = ids.mid(first, kIdsPerQuery);
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        // The first arg() fills both length markers with 400, and the second writes one question
        // mark per id: three ids give ?,?,?.
        query.prepare(QStringLiteral("SELECT id, substr(transcription, 1, %1), substr(edited_transcription, 1, %1) "
                                     "FROM recordings WHERE id IN (%2)")
                          .arg(kPreviewReadLength)
                          .arg(QStringList(batch.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        for (int id : batch)
            query.addBindValue(id);
        if (!execLogged(query, QStringLiteral("Failed to read the previews of %1 recording(s)").arg(batch.size()))) {
            *ok = false;
            // One failed batch discards the previews of the earlier ones as well, so the caller
            // gets either all batches or none. An id without a row is simply absent from the
            // result.
            return {};
        }
        while (query.next()) {
            // The edited transcript wins over the raw one; NULL and empty both mean that there is
            // no edit.
            const QString edited = query.value(2).toString();
            previews.insert(query.value(0).toInt(), makePreview(edited.isEmpty() ? query.value(1).toString() : edited));
        }
    }
    return previews;
}

// Maps each recording's id to its folder id, with 0 for one outside any folder. ok must not be
// null; when it is false the result is empty.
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
    // The edited transcript is left alone, so after a new transcription a recording that has one
    // still shows the edited text in its preview. CURRENT_TIMESTAMP is in UTC.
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
    // Only emoji are taken out before storing; readRecordingRow() does the fuller cleaning when
    // the summary is read. The length in the failure text is that of the summary as passed in.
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
    // An empty text is stored as empty, not NULL, yet listPreviews() treats both as no edit and
    // falls back to the raw transcript.
    if (!updateIndexed(recordingId, "updateEditedTranscription",
                       QStringLiteral("UPDATE recordings SET edited_transcription = ? WHERE id = ?"), {text},
                       QStringLiteral("Failed to update edited_transcription for recording id=%1").arg(recordingId)))
        return false;
    emit recordingUpdated(recordingId);
    return true;
}

bool RecordingManager::clearEditedTranscription(int recordingId)
{
    // NULL is written in the statement itself, so the list of values is empty and the id is the
    // only placeholder.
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
    // An empty reason clears the column to NULL. The method returns nothing, and an id that
    // matches no row goes unnoticed, because the affected rows are not checked.
    query.addBindValue(reason.isEmpty() ? RecordingStore::null<QString>() : QVariant(reason));
    query.addBindValue(recordingId);
    execLogged(query, Logger::WARNING, QStringLiteral("setFailureReason(%1)").arg(recordingId));
}

QString RecordingManager::failureReason(int recordingId) const
{
    return readTextColumn(QStringLiteral("failure_reason"), recordingId);
}

// Nothing is stored about the origin: it is worked out from the path on each call. An empty path,
// which a missing recording gives as well, counts as not imported.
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
    // Goes out while the row and its files are still in place, so listeners can let go of them
    // first. It is also sent when the id turns out to be missing or the deletion fails later, so
    // only recordingDeleted() means that the recording is gone.
    emit aboutToDeleteRecording(id);

    QString filePath;
    {
        // The block ends this query before the deletes begin, so no SELECT is left open on the
        // connection while rows are removed.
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
    // When the file is to be kept, or the row has no path, the list stays empty and the later
    // steps on files have nothing to do. A file that cannot be moved stops the deletion before any
    // row is touched.
    if (deleteFile && !filePath.isEmpty() && !setFilesAside(filePath, setAside))
        return false;

    // The recording's own row goes last, after the rows that refer to it, and checkpoint segments
    // go before their checkpoints. With foreign keys enforced, removing a parent first could be
    // refused.
    static const char *const tables[] = {"timecodes", "chat_messages", "speakers", "archived_results",
                                         "transcript_checkpoint_segments", "transcript_checkpoints",
                                         "recordings"};
    const auto deleteRows = [&] {
        for (const char *table : tables) {
            const QString name = QLatin1String(table);
            // The other tables point to the recording through recording_id; only its own table is
            // keyed by id.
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
        // The row is still there, so its files get their old names back and the recording stays
        // whole.
        putFilesBack(setAside);
        return false;
    }

    for (const QString &path : std::as_const(setAside)) {
        const QString marked = path + RecordingStore::deletingSuffix();
        // remove() also fails for a file that is already gone, so only one that still exists is
        // worth a warning. The row has been deleted by now, so a leftover file does not make the
        // call fail.
        if (!QFile::remove(marked) && QFileInfo::exists(marked))
            log(Logger::WARNING, QStringLiteral("RecordingManager: could not delete %1 yet; the next start will")
                                     .arg(Logger::fileTag(marked)));
    }

    emit recordingDeleted(id);
    // Sent for every deleted recording, whether or not it was in a folder, since the folder is not
    // looked up here.
    emit foldersChanged();
    return true;
}

// Renames the recording's files to their marked names and lists the original paths in setAside,
// which deleteRecording() needs later to remove them or to put them back. On failure the files
// already moved are restored and the list is empty.
bool RecordingManager::setFilesAside(const QString &filePath, QStringList &setAside) const
{
    QStringList files;
    // A missing audio file is no error, so a recording whose file has vanished can still be
    // deleted.
    if (QFileInfo::exists(filePath)) {
        if (insideLibrary(filePath))
            files << filePath;
        else
            log(Logger::WARNING, QStringLiteral("RecordingManager: audio file outside the library kept: %1").arg(Logger::pathTag(filePath)));
    }
    // Side files are looked for even when the audio is missing or kept, but each must itself lie
    // inside the library to be taken.
    if (ownsSideFiles(filePath)) {
        for (const QString &side : {LibraryPaths::sidecarPathFor(filePath), LibraryPaths::systemTrackPathFor(filePath)}) {
            if (QFileInfo::exists(side) && insideLibrary(side))
                files << side;
        }
    }
    QSet<QString> folders;
    for (const QString &path : std::as_const(files)) {
        const QString marked = path + RecordingStore::deletingSuffix();
        // QFile::rename() does not replace an existing file, so a marked file left from an earlier
        // attempt would block the move.
        QFile::remove(marked);
        if (!QFile::rename(path, marked)) {
            // The file disappeared after it was listed, so there is nothing left to move and the
            // others go on.
            if (!QFileInfo::exists(path))
                continue;
            log(Logger::WARNING, QStringLiteral("RecordingManager: cannot delete %1: it cannot be moved aside")
                                     .arg(Logger::fileTag(path)));
            putFilesBack(setAside);
            return false;
        }
        setAside << path;
        // Files often share a folder; the set makes sure that each folder is synced once.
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
        // The rename fails if another file has taken the old name meanwhile, and it does not
        // overwrite that file. The remaining files are still tried.
        if (!QFile::rename(path + RecordingStore::deletingSuffix(), path))
            log(Logger::WARNING, QStringLiteral("RecordingManager: could not put back %1; the next start will")
                                     .arg(Logger::fileTag(path)));
    }
    // Cleared even when a rename failed, so a second call has nothing to repeat.
    setAside.clear();
}

bool RecordingManager::deleteRecordingByFilePath(const QString &filePath)
{
    const int id = idForFilePath(filePath);
    // Without a matching row nothing is deleted, and a file at that path stays where it is. A
    // failed lookup ends here too.
    if (id < 0)
        return false;
    return deleteRecording(id, true);
}
