#include "Storage/ConnectionKey.h"

#include <QFile>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <array>
#include <memory>

#include "Storage/DatabaseManager.h"
#include "Utils/Logger.h"

namespace {

// SQLCipher 4's defaults, which the library's databases are made with.
constexpr int kSaltBytes = 16;
constexpr int kKdfRounds = 256000;
constexpr int kKeyBytes = 32;
constexpr int kDigestBytes = 64; // SHA-512
// HMAC rounds between two looks at whether to stop: well under a millisecond.
constexpr int kRoundsPerLook = 1024;

struct MacFree
{
    void operator()(EVP_MAC *mac) const { EVP_MAC_free(mac); }
    void operator()(EVP_MAC_CTX *ctx) const { EVP_MAC_CTX_free(ctx); }
};

void cleanse(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

} // namespace

ConnectionKey::ConnectionKey(const QString &path, const QString &key)
    : m_path(path)
    , m_key(key)
{
}

ConnectionKey::~ConnectionKey()
{
    cleanse(m_raw);
}

QSqlDatabase ConnectionKey::open(const QString &name, const std::function<bool()> &stop, QString *error)
{
    if (m_key.isEmpty())
        return DatabaseManager::openConnection(name, m_path, QString(), error);
    QByteArray raw;
    bool refused = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        raw = m_raw;
        refused = m_rawRefused;
    }
    if (raw.isEmpty() && !refused) {
        raw = deriveRawKey(m_path, m_key, stop);
        if (raw.isEmpty() && stop && stop()) {
            *error = QStringLiteral("stopped while deriving the key");
            return QSqlDatabase();
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_raw = raw;
        m_rawRefused = raw.isEmpty();
    }
    if (!raw.isEmpty()) {
        QSqlDatabase db = DatabaseManager::openConnection(name, m_path, QString::fromLatin1(raw), error);
        cleanse(raw);
        if (db.isOpen())
            return db;
        QSqlDatabase::removeDatabase(name);
        Logger::instance()->log(Logger::WARNING,
                                QStringLiteral("The derived key did not open the library (%1); opening with the "
                                               "passphrase")
                                    .arg(*error),
                                QStringLiteral(__FILE__));
        const std::lock_guard<std::mutex> lock(m_mutex);
        cleanse(m_raw);
        m_rawRefused = true;
    }
    return DatabaseManager::openConnection(name, m_path, m_key, error);
}

QByteArray ConnectionKey::deriveRawKey(const QString &path, const QString &passphrase,
                                       const std::function<bool()> &stop)
{
    QFile file(path);
    if (passphrase.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(kSaltBytes);
    if (salt.size() != kSaltBytes)
        return {};
    QByteArray secret = passphrase.toUtf8();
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
    bool ok = EVP_MAC_init(ctx.get(), reinterpret_cast<const unsigned char *>(secret.constData()),
                           size_t(secret.size()), params)
              && EVP_MAC_update(ctx.get(), reinterpret_cast<const unsigned char *>(salt.constData()),
                                size_t(salt.size()))
              && EVP_MAC_update(ctx.get(), block, sizeof block) && EVP_MAC_final(ctx.get(), u.data(), &length, u.size());
    cleanse(secret);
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
    QByteArray key;
    if (ok)
        key = "x'" + QByteArray(reinterpret_cast<const char *>(t.data()), kKeyBytes).toHex() + "'";
    OPENSSL_cleanse(u.data(), u.size());
    OPENSSL_cleanse(t.data(), t.size());
    return key;
}
