#include "Storage/DatabaseManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "Storage/DatabaseSupport.h"
#include "Storage/FtsRank.h"
#include "Storage/KeyMemory.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/SearchIndexBuild.h"
#include "Storage/SearchQuery.h"
#include "Utils/FileSync.h"
#include "Utils/Logger.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

using namespace DatabaseSupport;

namespace {

struct TableStatement
{
    const char *label;
    const char *sql;
};

// createTables, in order. Columns that later steps add are left to those steps,
// so a new database and an old one end up with the same columns.
const TableStatement kTables[] = {
    {"recordings table",
     "CREATE TABLE IF NOT EXISTS recordings ("
     "id INTEGER PRIMARY KEY AUTOINCREMENT, "
     "title TEXT NOT NULL, "
     "file_path TEXT NOT NULL, "
     "audio_duration_seconds INTEGER DEFAULT 0, "
     "created_at DATETIME DEFAULT CURRENT_TIMESTAMP, "
     "transcription TEXT, "
     "transcription_created_at DATETIME, "
     "summary TEXT, "
     "summary_created_at DATETIME, "
     "edited_transcription TEXT, "
     "needs_processing INTEGER DEFAULT 0, "
     "queued_at DATETIME, "
     "processing_status TEXT DEFAULT 'none', "
     "language TEXT DEFAULT '', "
     "title_generated INTEGER DEFAULT 0, "
     "summary_preset TEXT DEFAULT '', "
     "speaker_count INTEGER DEFAULT 0, "
     "folder_id INTEGER DEFAULT NULL, "
     "added_at DATETIME DEFAULT NULL, "
     "failure_reason TEXT DEFAULT NULL)"},
    {"timecodes table",
     "CREATE TABLE IF NOT EXISTS timecodes ("
     "id INTEGER PRIMARY KEY AUTOINCREMENT, "
     "recording_id INTEGER NOT NULL, "
     "start_time REAL NOT NULL, "
     "end_time REAL NOT NULL, "
     "text TEXT NOT NULL, "
     "FOREIGN KEY (recording_id) REFERENCES recordings(id) ON DELETE CASCADE)"},
    {"chat_messages table",
     "CREATE TABLE IF NOT EXISTS chat_messages ("
     "id INTEGER PRIMARY KEY AUTOINCREMENT, "
     "recording_id INTEGER NOT NULL, "
     "role TEXT NOT NULL, "
     "content TEXT NOT NULL, "
     "created_at DATETIME DEFAULT CURRENT_TIMESTAMP, "
     "FOREIGN KEY (recording_id) REFERENCES recordings(id) ON DELETE CASCADE)"},
    {"archived_results table",
     "CREATE TABLE IF NOT EXISTS archived_results ("
     "id INTEGER PRIMARY KEY AUTOINCREMENT, "
     "recording_id INTEGER NOT NULL, "
     "kind TEXT NOT NULL, "
     "model_id TEXT NOT NULL DEFAULT '', "
     "model_name TEXT NOT NULL DEFAULT '', "
     "text TEXT, "
     "edited_text TEXT, "
     "created_at DATETIME, "
     "archived_at DATETIME DEFAULT CURRENT_TIMESTAMP, "
     "FOREIGN KEY (recording_id) REFERENCES recordings(id) ON DELETE CASCADE)"},
    {"archived_results index",
     "CREATE INDEX IF NOT EXISTS idx_archived_results_recording "
     "ON archived_results(recording_id, archived_at DESC)"},
    {"transcript checkpoint tables",
     "CREATE TABLE IF NOT EXISTS transcript_checkpoint_segments ("
     "recording_id INTEGER NOT NULL, "
     "seq INTEGER NOT NULL, "
     "start_time REAL NOT NULL, "
     "end_time REAL NOT NULL, "
     "text TEXT NOT NULL, "
     "raw_text TEXT NOT NULL, "
     "words TEXT NOT NULL DEFAULT '', "
     "PRIMARY KEY (recording_id, seq))"},
    {"transcript checkpoint tables",
     "CREATE TABLE IF NOT EXISTS transcript_checkpoints ("
     "recording_id INTEGER PRIMARY KEY, "
     "fingerprint TEXT NOT NULL, "
     "language TEXT NOT NULL DEFAULT '', "
     "updated_at DATETIME DEFAULT CURRENT_TIMESTAMP)"},
    {"folders table",
     "CREATE TABLE IF NOT EXISTS folders ("
     "id INTEGER PRIMARY KEY AUTOINCREMENT, "
     "name TEXT NOT NULL UNIQUE COLLATE NOCASE, "
     "created_at DATETIME DEFAULT CURRENT_TIMESTAMP)"},
    {"pending_analytics table",
     "CREATE TABLE IF NOT EXISTS pending_analytics ("
     "id INTEGER PRIMARY KEY AUTOINCREMENT, "
     "payload TEXT NOT NULL, "
     "created_at DATETIME DEFAULT CURRENT_TIMESTAMP)"},
};

const char kProbe[] = "SELECT count(*) FROM sqlite_master";

bool probe(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QString::fromLatin1(kProbe)) && query.next();
}

int userVersion(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

sqlite3 *handleOf(const QSqlDriver *driver)
{
    return driver ? driver->handle().value<sqlite3 *>() : nullptr;
}

// The key goes to the engine directly, never into SQL text, from a buffer cleared after
// (SQLCipher clears its own copies when it lets them go).
bool applyKey(sqlite3 *handle, QByteArrayView keyBytes, const char *schema = nullptr)
{
    return handle && !keyBytes.isEmpty()
           && sqlite3_key_v2(handle, schema, keyBytes.data(), int(keyBytes.size())) == SQLITE_OK;
}

bool applyKey(const QSqlDatabase &db, const QString &key)
{
    const KeyMemory::Utf8 bytes(key);
    return applyKey(handleOf(db.driver()), bytes.view());
}

// Attaches file as schema, plain with an empty key. A key is given to the attached file
// by sqlite3_key_v2 before anything reads it rather than bound to the statement, whose
// values SQLite converts and frees without clearing them. With no KEY clause the file
// takes the main database's key, none where that is plain: a key is for a plain main only.
bool attach(QSqlQuery &query, const QString &file, const QString &schema, const QString &key)
{
    const QString plain = key.isEmpty() ? QStringLiteral(" KEY ''") : QString();
    if (!query.prepare(QStringLiteral("ATTACH DATABASE ? AS %1%2").arg(schema, plain)))
        return false;
    query.addBindValue(file);
    if (!query.exec())
        return false;
    query.finish();
    if (key.isEmpty())
        return true;
    const KeyMemory::Utf8 bytes(key);
    if (applyKey(handleOf(query.driver()), bytes.view(), schema.toUtf8().constData()))
        return true;
    query.exec(QStringLiteral("DETACH DATABASE %1").arg(schema));
    return false;
}

// A swapped-in file and its folder reach the disk before the copy it replaces goes.
void syncSwap(const QString &path)
{
    FileSync::syncFile(path);
    FileSync::syncDirectory(QFileInfo(path).absolutePath());
}

// Whether db's connection holds a search's page cache (holdSearchPages); empty when
// its size cannot be read.
std::optional<bool> holdsSearchPages(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA cache_size")) || !query.next())
        return std::nullopt;
    return query.value(0).toString() == QStringLiteral("-%1").arg(DatabaseManager::PAGE_CACHE_KIB);
}

} // namespace

DatabaseManager::~DatabaseManager()
{
    if (m_db.isOpen()) {
        m_db.close();
        logLine(Logger::DEBUG, QStringLiteral("DatabaseManager: connection closed"));
    }
}

bool DatabaseManager::isOpen() const
{
    return m_db.isOpen();
}

bool DatabaseManager::init(const QString &path, const QString &key)
{
    logLine(Logger::INFO, QStringLiteral("DatabaseManager: opening %1").arg(path));
    QDir().mkpath(QFileInfo(path).absolutePath());

    // A retry replaces the earlier registration.
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
    }
    const QString name = QString::fromLatin1(CONNECTION_NAME);
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), name);
    m_db.setDatabaseName(path);
    if (!m_db.open()) {
        logLine(Logger::CRITICAL,
                QStringLiteral("DatabaseManager: cannot open DB: %1").arg(m_db.lastError().text()));
        return false;
    }

    if (!key.isEmpty() && !migrateToEncryptedIfNeeded(key))
        return false;
    return createTables();
}

void DatabaseManager::holdSearchPages(const QSqlDatabase &db)
{
    // A search reads a word's whole hit list, megabytes for a common one, and the row
    // sizes: a page cache that holds them spares reading (and, in an encrypted library,
    // decrypting) them again at every search. It grows only with the first search, so
    // the list read at start-up does not fill it in a window that never searches.
    if (holdsSearchPages(db).value_or(false))
        return;
    QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -%1").arg(PAGE_CACHE_KIB));
}

void DatabaseManager::dropReadPages(const QSqlDatabase &db)
{
    // The start-up's list read leaves the default cache full of the list's last pages,
    // which the next list read (longer than the cache) reads anew anyway.
    if (holdsSearchPages(db).value_or(true))
        return;
    if (sqlite3 *handle = handleOf(db.driver()))
        sqlite3_db_release_memory(handle);
}

bool DatabaseManager::dropSearchPages(const QSqlDatabase &db)
{
    // Kept wide, the cache would go on filling with every later read's pages (a list
    // read of 50,000 rows adds megabytes, each page new memory faulted in), where the
    // size the connection opened with reuses its pages, and the idle window would keep
    // them all. Lowering the size frees the pages beyond it at once.
    if (!holdsSearchPages(db).value_or(false))
        return false;
    return QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -%1").arg(OPEN_PAGE_CACHE_KIB));
}

bool DatabaseManager::migrateToEncryptedIfNeeded(const QString &key)
{
    if (!probe(m_db)) {
        // Encrypted already (or not a database at all).
        applyKey(m_db, key);
        if (!probe(m_db)) {
            logLine(Logger::CRITICAL,
                    QStringLiteral("DatabaseManager: encrypted DB could not be opened with the provided key"));
            return false;
        }
        return true;
    }

    logLine(Logger::INFO, QStringLiteral("DatabaseManager: plaintext DB detected — migrating to AES-256 encrypted"));
    const QString path = m_db.databaseName();
    const QString enc = path + QStringLiteral(".enc.tmp");
    const QString bak = path + QStringLiteral(".bak");
    const int version = userVersion(m_db);
    QFile::remove(enc);
    {
        QSqlQuery query(m_db);
        if (!attach(query, enc, QStringLiteral("encrypted"), key)) {
            logLine(Logger::CRITICAL,
                    QStringLiteral("DatabaseManager: migration ATTACH failed: %1").arg(query.lastError().text()));
            return false;
        }
        if (!query.exec(QStringLiteral("SELECT sqlcipher_export('encrypted')"))
            || !copyUserVersion(query, QStringLiteral("encrypted"))) {
            logLine(Logger::CRITICAL,
                    QStringLiteral("DatabaseManager: sqlcipher_export() failed: %1").arg(query.lastError().text()));
            query.exec(QStringLiteral("DETACH DATABASE encrypted"));
            QFile::remove(enc);
            return false;
        }
        query.exec(QStringLiteral("DETACH DATABASE encrypted"));
    }
    m_db.close();
    // The copy is on disk before it is renamed over the library.
    FileSync::syncFile(enc);

    QFile::remove(bak);
    if (!QFile::rename(path, bak)) {
        logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: migration could not back up original DB"));
        QFile::remove(enc);
        m_db.open();
        return false;
    }
    if (!QFile::rename(enc, path)) {
        logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: migration could not move encrypted DB into place"));
        QFile::rename(bak, path);
        m_db.open();
        return false;
    }

    // The original goes only once the encrypted copy is proven; otherwise it comes back.
    auto restoreOriginal = [&] {
        m_db.close();
        QFile::remove(path);
        QFile::rename(bak, path);
        m_db.open();
        return false;
    };
    if (!m_db.open()) {
        logLine(Logger::CRITICAL,
                QStringLiteral("DatabaseManager: cannot reopen encrypted DB: %1").arg(m_db.lastError().text()));
        return restoreOriginal();
    }
    if (!applyKey(m_db, key) || !probe(m_db) || userVersion(m_db) != version) {
        logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: encrypted DB verification failed after migration"));
        return restoreOriginal();
    }
    syncSwap(path);
    QFile::remove(bak);
    logLine(Logger::INFO, QStringLiteral("DatabaseManager: migration to encrypted DB complete"));
    return true;
}

bool DatabaseManager::copyUserVersion(QSqlQuery &query, const QString &schema)
{
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return false;
    const int version = query.value(0).toInt();
    query.finish();
    return query.exec(QStringLiteral("PRAGMA %1.user_version = %2").arg(schema).arg(version));
}

bool DatabaseManager::decryptToPlaintext(const QString &path, const QString &key)
{
    logLine(Logger::INFO, QStringLiteral("DatabaseManager: decrypting DB to plaintext"));
    const QString plain = path + QStringLiteral(".plain.tmp");
    const QString bak = path + QStringLiteral(".bak");
    const QString tmpName = QStringLiteral("tolvan_decrypt_tmp");
    const QString proofName = QStringLiteral("tolvan_decrypt_proof");
    QFile::remove(plain);

    bool exported = false;
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), tmpName);
        db.setDatabaseName(path);
        if (!db.open()) {
            logLine(Logger::CRITICAL,
                    QStringLiteral("DatabaseManager: decryptToPlaintext cannot open DB: %1").arg(db.lastError().text()));
        } else if (!applyKey(db, key) || !probe(db)) {
            logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: decryptToPlaintext: wrong key"));
        } else {
            version = userVersion(db);
            QSqlQuery query(db);
            if (!attach(query, plain, QStringLiteral("plaintext"), QString())) {
                logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: decryptToPlaintext ATTACH failed: %1")
                                              .arg(query.lastError().text()));
            } else if (!query.exec(QStringLiteral("SELECT sqlcipher_export('plaintext')"))
                       || !copyUserVersion(query, QStringLiteral("plaintext"))) {
                logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: decryptToPlaintext export failed: %1")
                                              .arg(query.lastError().text()));
                query.exec(QStringLiteral("DETACH DATABASE plaintext"));
                QFile::remove(plain);
            } else {
                query.exec(QStringLiteral("DETACH DATABASE plaintext"));
                exported = true;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(tmpName);
    if (!exported)
        return false;

    // Prove the plain copy before the encrypted original goes.
    bool proven = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), proofName);
        db.setDatabaseName(plain);
        proven = db.open() && probe(db) && userVersion(db) == version;
        db.close();
    }
    QSqlDatabase::removeDatabase(proofName);
    if (!proven) {
        logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: decryptToPlaintext: the plaintext copy could not be verified"));
        QFile::remove(plain);
        return false;
    }
    FileSync::syncFile(plain);

    QFile::remove(bak);
    if (!QFile::rename(path, bak)) {
        logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: decryptToPlaintext could not back up encrypted DB"));
        QFile::remove(plain);
        return false;
    }
    if (!QFile::rename(plain, path)) {
        logLine(Logger::CRITICAL,
                QStringLiteral("DatabaseManager: decryptToPlaintext could not move plaintext DB into place"));
        QFile::rename(bak, path);
        return false;
    }
    syncSwap(path);
    QFile::remove(bak);
    logLine(Logger::INFO, QStringLiteral("DatabaseManager: decryption to plaintext complete"));
    return true;
}

bool DatabaseManager::recoverInterruptedSwap(const QString &path)
{
    const QString bak = path + QStringLiteral(".bak");
    if (QFileInfo::exists(path) || !QFileInfo::exists(bak))
        return false;
    if (!QFile::rename(bak, path)) {
        logLine(Logger::CRITICAL,
                QStringLiteral("DatabaseManager: database missing and its .bak could not be put back: %1").arg(bak));
        return false;
    }
    logLine(Logger::WARNING, QStringLiteral("DatabaseManager: database missing but its .bak was there — put it back "
                                            "(interrupted encryption change)"));
    return true;
}

int DatabaseManager::removeSwapLeftovers(const QString &path)
{
    int removed = 0;
    for (const char *suffix : SWAP_SUFFIXES) {
        const QString file = path + QString::fromLatin1(suffix);
        if (QFileInfo::exists(file) && QFile::remove(file)) {
            logLine(Logger::INFO, QStringLiteral("DatabaseManager: removed a leftover database copy (%1)")
                                      .arg(QString::fromLatin1(suffix)));
            ++removed;
        }
    }
    return removed;
}

// ---------------------------------------------------------------------------
// Schema

bool DatabaseManager::createTables()
{
    for (const TableStatement &statement : kTables) {
        QString error;
        if (!execSql(m_db, QString::fromLatin1(statement.sql), &error)) {
            logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: %1: %2")
                                          .arg(QString::fromLatin1(statement.label), error));
            return false;
        }
    }
    if (!runMigrations())
        return false;
    createListIndex();
    createQueueIndexes();
    createSearchIndex();
    logLine(Logger::INFO, QStringLiteral("DatabaseManager: schema ready"));
    return true;
}

// The queue's look-ups at start (rows left mid-processing, rows queued) find their rows
// here: a scan of the table would walk every long transcript to reach these columns.
// Like the list's index, a missing one only makes them slower.
void DatabaseManager::createQueueIndexes()
{
    static constexpr const char *kStatements[] = {
        "CREATE INDEX IF NOT EXISTS idx_recordings_status ON recordings(processing_status)",
        "CREATE INDEX IF NOT EXISTS idx_recordings_queued ON recordings(needs_processing)",
    };
    for (const char *statement : kStatements) {
        QString error;
        if (!execSql(m_db, QString::fromLatin1(statement), &error))
            logLine(Logger::WARNING, QStringLiteral("DatabaseManager: queue index unavailable: %1").arg(error));
    }
}

// ---------------------------------------------------------------------------
// Full-text index

// Without the index the list still works, only slower: a failure is logged, not fatal.
void DatabaseManager::createListIndex()
{
    const QString name = QLatin1StringView(LIST_INDEX_NAME);
    const QString columns = QLatin1StringView(LIST_INDEX_COLUMNS);
    QString stored;
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"));
        query.addBindValue(name);
        if (query.exec() && query.next())
            stored = query.value(0).toString();
    }
    if (stored.contains(columns))
        return;
    // Made anew in one transaction: a failure keeps the index there was.
    QString error;
    const bool made = m_db.transaction()
                      && (stored.isEmpty() || execSql(m_db, QStringLiteral("DROP INDEX %1").arg(name), &error))
                      && execSql(m_db, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON recordings(%2)").arg(name, columns),
                                 &error)
                      && m_db.commit();
    if (made)
        return;
    if (error.isEmpty())
        error = m_db.lastError().text();
    m_db.rollback();
    logLine(Logger::WARNING, QStringLiteral("DatabaseManager: list index unavailable: %1").arg(error));
}

namespace {

const QString kSearchIndexTable = QString::fromLatin1(DatabaseManager::SEARCH_INDEX_TABLE);

} // namespace

void DatabaseManager::markSearchIndexDamaged(const QSqlDatabase &db, const QString &reason)
{
    if (s_ftsAvailable) {
        logLine(Logger::WARNING, QStringLiteral("DatabaseManager: search index damaged, searches scan the texts until "
                                                "it is made anew: %1")
                                     .arg(reason));
    }
    s_ftsAvailable = false;
    ++s_ftsDamageCount;
    QSqlQuery mark(db);
    mark.prepare(QStringLiteral("INSERT INTO search_index_rebuild (reason) SELECT ? "
                                "WHERE NOT EXISTS (SELECT 1 FROM search_index_rebuild)"));
    mark.addBindValue(reason);
    if (!mark.exec())
        logLine(Logger::WARNING, QStringLiteral("DatabaseManager: cannot mark the search index for a rebuild: %1")
                                     .arg(mark.lastError().text()));
}

QSqlDatabase DatabaseManager::openConnection(const QString &name, const QString &path, const QString &key,
                                             QString *error)
{
    const KeyMemory::Utf8 bytes(key);
    return openConnectionKeyed(name, path, bytes.view(), error);
}

QSqlDatabase DatabaseManager::openConnectionKeyed(const QString &name, const QString &path, QByteArrayView keyBytes,
                                                  QString *error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), name);
    db.setDatabaseName(path);
    if (!db.open()) {
        *error = db.lastError().text();
        return QSqlDatabase();
    }
    if ((!keyBytes.isEmpty() && !applyKey(handleOf(db.driver()), keyBytes)) || !probe(db)) {
        *error = QStringLiteral("the library cannot be read on a second connection");
        db.close();
        return QSqlDatabase();
    }
    return db;
}

void DatabaseManager::createSearchIndex()
{
    s_ftsRepairDue = false;
    s_ftsMergesDue = false;
    bool existed = false;
    {
        QSqlQuery query(m_db);
        existed = query.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' "
                                            "AND name = 'recordings_fts'"))
            && query.next();
    }

    QString error;
    if (!execSql(m_db, QString(kSearchIndexTable).replace(QStringLiteral("TABLE"), QStringLiteral("TABLE IF NOT EXISTS")),
                 &error)) {
        s_ftsAvailable = false;
        s_ftsRankInstalled = false;
        logLine(Logger::WARNING,
                QStringLiteral("DatabaseManager: FTS5 unavailable, search falls back to LIKE: %1").arg(error));
        return;
    }
    s_ftsAvailable = true;
    s_ftsRankInstalled = FtsRank::install(m_db, &error);
    if (!s_ftsRankInstalled)
        logLine(Logger::WARNING, QStringLiteral("DatabaseManager: search ranks with bm25(): %1").arg(error));
    if (!execSql(m_db, QStringLiteral("CREATE TABLE IF NOT EXISTS search_index_rebuild (reason TEXT)"), &error))
        logLine(Logger::WARNING, QStringLiteral("DatabaseManager: search index rebuild marks unavailable: %1").arg(error));

    if (existed) {
        QElapsedTimer timer;
        timer.start();
        const QString damage = searchIndexDamage();
        logLine(Logger::DEBUG, QStringLiteral("DatabaseManager: search index checked in %1 ms").arg(timer.elapsed()));
        if (damage.isEmpty()) {
            logLine(Logger::INFO, QStringLiteral("DatabaseManager: FTS5 search index ready"));
            // Finished off the window's thread: put back at once, the setting would have
            // the window's next write merge a whole level of what the build left.
            s_ftsMergesDue = SearchIndexBuild::mergesCutShort(m_db);
            if (s_ftsMergesDue)
                logLine(Logger::INFO, QStringLiteral("DatabaseManager: the search index's last merges are finished "
                                                     "once the window is up"));
            return;
        }
        // Made anew after the first frame, a batch at a time (SearchIndexRepair): at the
        // open it would hold the window for as long as reading every recording takes.
        logLine(Logger::WARNING,
                QStringLiteral("DatabaseManager: the search index is made anew once the window is up: %1").arg(damage));
        markSearchIndexDamaged(m_db, damage);
        s_ftsRepairDue = true;
        return;
    }

    // A new index beside recordings (a library of a version without one, or a stop
    // between the removal of the old and the making of the new) is filled the same way,
    // after the first frame.
    QSqlQuery any(m_db);
    if (any.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM recordings)")) && any.next() && !any.value(0).toBool()) {
        logLine(Logger::INFO, QStringLiteral("DatabaseManager: FTS5 search index built for 0 recording(s)"));
        return;
    }
    any.finish();
    logLine(Logger::WARNING, QStringLiteral("DatabaseManager: the search index is made once the window is up"));
    s_ftsAvailable = false;
    markSearchIndexDamaged(m_db, QStringLiteral("made anew"));
    s_ftsRepairDue = true;
}

// Why the full-text index cannot be trusted; empty when it can. It is checked against
// itself, not against the recordings, and cheaply at any size: the rebuild mark, the
// table's definition, every row's sizes (a few bytes each) against the table's totals,
// and a search for a word of the last row's title, which reads the index's structure,
// that word's pages and the row's sizes and text.
QString DatabaseManager::searchIndexDamage()
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT reason FROM search_index_rebuild LIMIT 1")) && query.next())
        return QStringLiteral("marked for a rebuild after \"%1\"").arg(query.value(0).toString());
    if (!query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'recordings_fts'"))
        || !query.next())
        return query.lastError().text();
    // Another program's table, or one with other options, may hold what the ranking and
    // the passages cannot read.
    const QString made = query.value(0).toString();
    if (made.simplified().compare(kSearchIndexTable, Qt::CaseInsensitive) != 0)
        return QStringLiteral("made as \"%1\"").arg(made);

    constexpr sqlite3_int64 kMost = std::numeric_limits<int>::max();
    sqlite3_int64 rows = 0;
    sqlite3_int64 tokens = 0;
    if (!query.exec(QStringLiteral("SELECT sz FROM recordings_fts_docsize")))
        return query.lastError().text();
    while (query.next()) {
        const QList<sqlite3_int64> sizes = FtsRank::varints(query.value(0).toByteArray());
        if (sizes.size() != 3 || std::any_of(sizes.cbegin(), sizes.cend(), [](sqlite3_int64 n) { return n < 0 || n > kMost; }))
            return QStringLiteral("a damaged row size");
        ++rows;
        tokens += sizes.at(0) + sizes.at(1) + sizes.at(2);
    }
    if (!query.exec(QStringLiteral("SELECT block FROM recordings_fts_data WHERE id = 1")))
        return query.lastError().text();
    const QList<sqlite3_int64> totals = query.next() ? FtsRank::varints(query.value(0).toByteArray())
                                                     : QList<sqlite3_int64>();
    const sqlite3_int64 totalRows = totals.value(0);
    const sqlite3_int64 totalTokens = std::accumulate(totals.cbegin() + std::min<qsizetype>(1, totals.size()),
                                                      totals.cend(), sqlite3_int64(0));
    if (totals.size() > 4 || totalRows != rows || totalTokens != tokens)
        return QStringLiteral("%1 rows of %2 tokens against totals of %3 rows of %4 tokens")
            .arg(rows)
            .arg(tokens)
            .arg(totalRows)
            .arg(totalTokens);

    if (!query.exec(QStringLiteral("SELECT id, c0 FROM recordings_fts_content ORDER BY id DESC LIMIT 1")))
        return query.lastError().text();
    if (!query.next())
        return {};
    const qint64 id = query.value(0).toLongLong();
    const QStringList words = SearchQuery::terms(query.value(1).toString());
    if (words.isEmpty())
        return {};
    QSqlQuery probe(m_db);
    probe.prepare(QStringLiteral("SELECT bm25(recordings_fts), snippet(recordings_fts, 0, '[', ']', '\u2026', 12) "
                                 "FROM recordings_fts WHERE recordings_fts MATCH ? AND rowid = ?"));
    probe.addBindValue(QStringLiteral("title : ") + SearchQuery::quoteFtsTerm(words.first()));
    probe.addBindValue(id);
    if (!probe.exec())
        return probe.lastError().text();
    if (!probe.next())
        return QStringLiteral("row %1 is not found by its title").arg(id);
    return {};
}
