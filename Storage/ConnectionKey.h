#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <mutex>

// The key the library's further connections (the search index's check and rebuild) open
// an encrypted database with. Opened with the passphrase, each connection costs
// SQLCipher's derivation of the key, 256,000 rounds of HMAC-SHA-512 that nothing can cut
// short: at a low priority on a busy machine that is seconds, which a quit or a library
// switch waited out. The raw key is derived here once, by a loop that looks whether to
// stop as it goes, and a connection opened with it derives nothing. Shared by threads.
class ConnectionKey
{
public:
    // key: the library's passphrase (empty: plaintext).
    ConnectionKey(const QString &path, const QString &key);
    ~ConnectionKey();
    ConnectionKey(const ConnectionKey &) = delete;
    ConnectionKey &operator=(const ConnectionKey &) = delete;

    QString path() const { return m_path; }
    QString key() const { return m_key; }

    // A connection of the calling thread, as DatabaseManager::openConnection opens it. The
    // first open of an encrypted database derives the raw key, and gives up (invalid, with
    // *error set) when `stop` says so; a raw key that does not open the database is left
    // for the passphrase.
    QSqlDatabase open(const QString &name, const std::function<bool()> &stop, QString *error);

    // SQLCipher's raw-key form ("x'…'", 64 hex digits) of the key the passphrase gives the
    // database at path under SQLCipher 4's settings (PBKDF2-HMAC-SHA-512, 256,000 rounds,
    // the file's salt); empty when the file has no salt to read or `stop` returned true.
    static QByteArray deriveRawKey(const QString &path, const QString &passphrase,
                                   const std::function<bool()> &stop);

private:
    const QString m_path;
    const QString m_key;
    std::mutex m_mutex;
    QByteArray m_raw;
    bool m_rawRefused = false;
};
