#pragma once

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <functional>
#include <mutex>
#include <optional>

// SQLCipher's raw-key form of a key ("x'…'", 64 hex digits), in a buffer of its own: a
// copy is another such buffer, and each is cleared when it goes, so no heap block freed
// on the way keeps the key.
class RawKey
{
public:
    static constexpr int kLength = 67;

    RawKey() = default;
    RawKey(const RawKey &other) { *this = other; }
    RawKey &operator=(const RawKey &other);
    ~RawKey() { clear(); }

    bool isEmpty() const { return !m_set; }
    QByteArrayView view() const { return QByteArrayView(m_text.data(), m_set ? kLength : 0); }
    void clear();

private:
    friend class ConnectionKey;
    std::array<char, kLength> m_text{};
    bool m_set = false;
};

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

    // A connection of the calling thread, as DatabaseManager::openConnection opens it. An
    // open of an encrypted database derives the raw key where none was derived for the
    // file as it is now (the first open, or the file was encrypted anew since, with a new
    // salt), and gives up (invalid, with *error set) when `stop` says so; a raw key the
    // file refuses though it was derived for its salt is left for the passphrase.
    QSqlDatabase open(const QString &name, const std::function<bool()> &stop, QString *error);

    // The raw key the passphrase gives the database at path under SQLCipher 4's settings
    // (PBKDF2-HMAC-SHA-512, 256,000 rounds, the file's salt); empty when the file has no
    // salt to read (missing, short or plaintext) or `stop` returned true.
    static RawKey deriveRawKey(const QString &path, const QString &passphrase, const std::function<bool()> &stop);

private:
    using Salt = std::array<unsigned char, 16>;
    static std::optional<Salt> readSalt(const QString &path);
    static RawKey derive(const Salt &salt, const QString &passphrase, const std::function<bool()> &stop);
    // Under m_mutex: forgets a key derived for another salt than the file's.
    void forgetIfStale(const Salt &salt);

    const QString m_path;
    QString m_key; // cleared by the destructor where it is the last holder
    std::mutex m_mutex;
    std::optional<Salt> m_salt; // the file's salt m_raw and m_rawRefused are about
    RawKey m_raw;
    bool m_rawRefused = false;
};
