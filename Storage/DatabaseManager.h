#pragma once

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <atomic>

class QSqlQuery;

// Owns the program's one connection to the library database: opens it through
// the SQLCipher driver, keys or encrypts it, and creates and migrates the schema
// and the full-text index. Main thread only.
class DatabaseManager
{
public:
    // Name under which the connection is registered and looked up.
    static constexpr const char *CONNECTION_NAME = "tolvan";
    // Current schema version ("PRAGMA user_version").
    static constexpr int SCHEMA_VERSION = 14;
    // Most memory the connection's page cache may hold while the library is searched, in
    // KiB: the hit lists of three common words at 50,000 hour-long transcripts, about 11 MB
    // each. It fills only as far as reads go, and goes back to the size the connection
    // opened with once the searching stops (dropSearchPages).
    static constexpr int PAGE_CACHE_KIB = 65536;
    // The page cache a connection opens with (SQLite's default), in KiB.
    static constexpr int OPEN_PAGE_CACHE_KIB = 2000;
    // Copies an encryption change makes beside the database file (path + suffix).
    static constexpr const char *SWAP_SUFFIXES[] = {".bak", ".enc.tmp", ".plain.tmp"};
    // The index the library list reads instead of the table: it is ordered like the list
    // and holds each of its columns, of each long text only its first character (whether
    // there is one; previews are read for the rows shown), so listing never walks a long
    // transcript. An index changes no stored data, and older versions keep it up; one
    // made with other columns (an older version's) is made again with these.
    static constexpr const char *LIST_INDEX_NAME = "idx_recordings_list";
    static constexpr const char *LIST_INDEX_COLUMNS =
        "created_at, title, file_path, substr(transcription, 1, 1), transcription_created_at, "
        "substr(summary, 1, 1), summary_created_at, substr(edited_transcription, 1, 1), needs_processing, "
        "queued_at, processing_status, audio_duration_seconds, folder_id, title_generated";
    // The full-text table as this program makes it.
    static constexpr const char *SEARCH_INDEX_TABLE =
        "CREATE VIRTUAL TABLE recordings_fts USING fts5(title, transcript, summary, "
        "tokenize = 'unicode61 remove_diacritics 2')";
    // The statement that fills the full-text index from the recordings: each recording's
    // entry as every change of it writes one, a summary and a title the program wrote as
    // they are shown (ModelTextFunction's TITLE and SUMMARY). The caller adds the rows'
    // clause.
    static constexpr const char *SEARCH_INDEX_FILL =
        "INSERT INTO recordings_fts(rowid, title, transcript, summary) SELECT id, "
        "CASE WHEN title_generated = 1 THEN model_text(title) ELSE title END, "
        "COALESCE(NULLIF(edited_transcription, ''), transcription, ''), model_text(COALESCE(summary, '')) "
        "FROM recordings";
    // True while the full-text table can be used; search falls back to LIKE otherwise,
    // also for the rest of a run in which the index was found damaged.
    static inline bool s_ftsAvailable = false;
    // True while the search ranks with FtsRank's function on the application connection.
    static inline bool s_ftsRankInstalled = false;
    // While the index is made anew during a run (searches scan the texts meanwhile): the
    // highest recording id it holds so far, whose entries changes keep up; -1 otherwise.
    // Raised by the rebuild's thread while its transaction holds the database for writing.
    static inline std::atomic<qint64> s_ftsRebuiltUpTo{-1};
    // How many times the index was found damaged in this run.
    static inline std::atomic<int> s_ftsDamageCount{0};
    // The open found the index damaged, marked for a rebuild or missing beside recordings:
    // SearchIndexRepair makes it anew once the window is up, without a full check first.
    static inline bool s_ftsRepairDue = false;
    // The open found a whole index whose last rebuild's final merges were cut short:
    // SearchIndexRepair finishes them once the window is up, before its full check.
    static inline bool s_ftsMergesDue = false;

    DatabaseManager() = default;
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager &) = delete;
    DatabaseManager &operator=(const DatabaseManager &) = delete;

    // Opens the database at path (key empty: plaintext), encrypts a plaintext
    // database when a key is given, and makes the schema ready. May be called
    // again after a failure.
    bool init(const QString &path, const QString &key);
    bool isOpen() const;
    // Gives db's connection the page cache a search wants (PAGE_CACHE_KIB); a no-op once it has it.
    static void holdSearchPages(const QSqlDatabase &db);
    // Frees the pages db's connection keeps from its reads so far, unless it holds a
    // search's (holdSearchPages): for the start-up's reads once the window is up.
    static void dropReadPages(const QSqlDatabase &db);
    // Gives db's connection back the page cache it opened with, freeing the pages beyond
    // it, where it holds a search's: for when the searching has stopped. Whether it held one.
    static bool dropSearchPages(const QSqlDatabase &db);
    // The full-text index failed (`reason`, the error): searches scan the texts until it
    // is made anew, by the next start at the latest. The mark is written in db's open
    // transaction, if there is one.
    static void markSearchIndexDamaged(const QSqlDatabase &db, const QString &reason);
    // Whether a change of recording id writes its entry in the full-text index.
    // Read after the change's own writes, which hold the database for writing.
    static bool searchIndexTakes(qint64 id)
    {
        const qint64 upTo = s_ftsRebuiltUpTo;
        return s_ftsAvailable || (upTo >= 0 && id <= upTo);
    }

    // Another connection to the library's database, for the calling thread's use, opened
    // with the key (empty: plaintext); invalid with *error set when it cannot read it.
    static QSqlDatabase openConnection(const QString &name, const QString &path, const QString &key, QString *error);
    // The same with the key as sqlite3_key takes it (a passphrase's UTF-8, or a raw key's
    // "x'…'"), from the caller's buffer, which nothing here copies (empty: plaintext).
    static QSqlDatabase openConnectionKeyed(const QString &name, const QString &path, QByteArrayView keyBytes,
                                            QString *error);

    // Replaces the encrypted database at path by a proven plaintext copy.
    // Runs while the main connection is closed.
    static bool decryptToPlaintext(const QString &path, const QString &key);
    // Puts path.bak back when an interrupted swap left only the backup.
    static bool recoverInterruptedSwap(const QString &path);
    // Deletes swap files of earlier runs; returns how many went.
    static int removeSwapLeftovers(const QString &path);

private:
    bool migrateToEncryptedIfNeeded(const QString &key);
    static bool copyUserVersion(QSqlQuery &query, const QString &schema);

    bool createTables();
    bool runMigrations();
    bool applyMigration(int version);
    void createListIndex();
    void createQueueIndexes();
    void createSearchIndex();
    QString searchIndexDamage();
    bool hasColumn(const QString &table, const QString &column);
    bool addColumnIfMissing(const QString &table, const QString &column, const QString &declaration,
                            QString *error);
    bool removeFailedChatTurns(QString *error);
    bool removeEmoji(QString *error);

    QSqlDatabase m_db;
};
