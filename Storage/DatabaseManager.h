#pragma once

#include <QSqlDatabase>
#include <QString>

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
    static constexpr int SCHEMA_VERSION = 12;
    // Copies an encryption change makes beside the database file (path + suffix).
    static constexpr const char *SWAP_SUFFIXES[] = {".bak", ".enc.tmp", ".plain.tmp"};
    // True while the full-text table can be used; search falls back to LIKE otherwise.
    static inline bool s_ftsAvailable = false;

    DatabaseManager() = default;
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager &) = delete;
    DatabaseManager &operator=(const DatabaseManager &) = delete;

    // Opens the database at path (key empty: plaintext), encrypts a plaintext
    // database when a key is given, and makes the schema ready. May be called
    // again after a failure.
    bool init(const QString &path, const QString &key);
    bool isOpen() const;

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
    void createSearchIndex();
    bool hasColumn(const QString &table, const QString &column);
    bool addColumnIfMissing(const QString &table, const QString &column, const QString &declaration,
                            QString *error);
    bool removeFailedChatTurns(QString *error);
    bool removeEmoji(QString *error);

    QSqlDatabase m_db;
};
