#include "Storage/ConnectionKey.h"

#include <QFile>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>

#include "Storage/DatabaseManager.h"
#include "Storage/KeyMemory.h"
#include "Utils/Logger.h"

namespace {

// SQLCipher 4's defaults, which the library's databases are made with.
constexpr int kKdfRounds = 256000;
constexpr int kKeyBytes = 32;
constexpr int kDigestBytes = 64; // SHA-512
// HMAC rounds between two looks at whether to stop: well under a millisecond.
constexpr int kRoundsPerLook = 1024;
// What a plaintext database starts with where an encrypted one has its salt.
constexpr char kPlainHeader[] = "SQLite format 3";

struct MacFree
{
    void operator()(EVP_MAC *mac) const { EVP_MAC_free(mac); }
    void operator()(EVP_MAC_CTX *ctx) const { EVP_MAC_CTX_free(ctx); }
};

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

} // namespace

RawKey &RawKey::operator=(const RawKey &other)
{
    if (this != &other) {
        m_text = other.m_text;
        m_set = other.m_set;
    }
    return *this;
}

void RawKey::clear()
{
    KeyMemory::wipe(m_text.data(), m_text.size());
    m_set = false;
}

ConnectionKey::ConnectionKey(const QString &path, const QString &key)
    : m_path(path)
    , m_key(key)
{
}

ConnectionKey::~ConnectionKey()
{
    m_raw.clear();
    KeyMemory::wipe(m_key);
}

void ConnectionKey::forgetIfStale(const Salt &salt)
{
    if (m_salt == salt)
        return;
    if (m_salt)
        log(Logger::INFO, QStringLiteral("The library was encrypted anew; its key is derived again"));
    m_raw.clear();
    m_rawRefused = false;
    m_salt = salt;
}

QSqlDatabase ConnectionKey::open(const QString &name, const std::function<bool()> &stop, QString *error)
{
    if (m_key.isEmpty())
        return DatabaseManager::openConnection(name, m_path, QString(), error);
    // Twice at most: a raw key the file refuses because it was encrypted anew meanwhile
    // (with another salt) is derived again for the new salt, stoppably as before, not
    // left for the passphrase's derivation, which nothing stops.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<Salt> salt = readSalt(m_path);
        if (!salt)
            break;
        RawKey raw;
        bool refused = false;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            forgetIfStale(*salt);
            raw = m_raw;
            refused = m_rawRefused;
        }
        if (refused)
            break;
        if (raw.isEmpty()) {
            raw = derive(*salt, m_key, stop);
            if (raw.isEmpty() && stop && stop()) {
                *error = QStringLiteral("stopped while deriving the key");
                return QSqlDatabase();
            }
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_salt == salt) {
                m_raw = raw;
                m_rawRefused = raw.isEmpty();
            }
            if (raw.isEmpty())
                break;
        }
        QSqlDatabase db = DatabaseManager::openConnectionKeyed(name, m_path, raw.view(), error);
        if (db.isOpen())
            return db;
        QSqlDatabase::removeDatabase(name);
        if (readSalt(m_path) != salt)
            continue;
        log(Logger::WARNING,
            QStringLiteral("The derived key did not open the library (%1); opening with the passphrase").arg(*error));
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_salt == salt) {
            m_raw.clear();
            m_rawRefused = true;
        }
        break;
    }
    return DatabaseManager::openConnection(name, m_path, m_key, error);
}

std::optional<ConnectionKey::Salt> ConnectionKey::readSalt(const QString &path)
{
    QFile file(path);
    Salt salt{};
    if (!file.open(QIODevice::ReadOnly)
        || file.read(reinterpret_cast<char *>(salt.data()), qint64(salt.size())) != qint64(salt.size())
        || std::equal(salt.cbegin(), salt.cend(), reinterpret_cast<const unsigned char *>(kPlainHeader)))
        return std::nullopt;
    return salt;
}

RawKey ConnectionKey::deriveRawKey(const QString &path, const QString &passphrase, const std::function<bool()> &stop)
{
    const std::optional<Salt> salt = readSalt(path);
    return salt ? derive(*salt, passphrase, stop) : RawKey();
}

RawKey ConnectionKey::derive(const Salt &salt, const QString &passphrase, const std::function<bool()> &stop)
{
    if (passphrase.isEmpty())
        return {};
    const std::unique_ptr<EVP_MAC, MacFree> mac(EVP_MAC_fetch(nullptr, OSSL_MAC_NAME_HMAC, nullptr));
    const std::unique_ptr<EVP_MAC_CTX, MacFree> ctx(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr);
    if (!ctx)
        return {};
    char digest[] = "SHA512";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0), OSSL_PARAM_END};
    // PBKDF2: the key is shorter than one digest, so one block, U1 = HMAC(salt || 1),
    // Ui = HMAC(Ui-1), the key the XOR of them all.
    std::array<unsigned char, kDigestBytes> u{};
    std::array<unsigned char, kDigestBytes> t{};
    size_t length = 0;
    const unsigned char block[4] = {0, 0, 0, 1};
    bool ok = false;
    {
        const KeyMemory::Utf8 secret(passphrase);
        ok = EVP_MAC_init(ctx.get(), reinterpret_cast<const unsigned char *>(secret.view().data()),
                          size_t(secret.view().size()), params)
             && EVP_MAC_update(ctx.get(), salt.data(), salt.size()) && EVP_MAC_update(ctx.get(), block, sizeof block)
             && EVP_MAC_final(ctx.get(), u.data(), &length, u.size());
    }
    t = u;
    for (int round = 1; ok && round < kKdfRounds; ++round) {
        if (round % kRoundsPerLook == 0 && stop && stop()) {
            ok = false;
            break;
        }
        // A null key keeps the one given first.
        ok = EVP_MAC_init(ctx.get(), nullptr, 0, nullptr) && EVP_MAC_update(ctx.get(), u.data(), u.size())
             && EVP_MAC_final(ctx.get(), u.data(), &length, u.size());
        for (size_t i = 0; i < t.size(); ++i)
            t[i] ^= u[i];
    }
    RawKey key;
    if (ok) {
        // Written as hex straight into the key's own buffer: no string on the heap holds it.
        key.m_text[0] = 'x';
        key.m_text[1] = '\'';
        KeyMemory::writeHex(t.data(), kKeyBytes, key.m_text.data() + 2);
        key.m_text[RawKey::kLength - 1] = '\'';
        key.m_set = true;
    }
    KeyMemory::wipe(u.data(), u.size());
    KeyMemory::wipe(t.data(), t.size());
    return key;
}
