/*
 * Hashes bytes fed in pieces through one OpenSSL context; a failing step or the finished digest
 * sets m_failed, after which added data is ignored and the result is empty.
 */
#include "Utils/Sha256.h"

#include <openssl/evp.h>

struct Sha256::Context
{
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(ctx); }
};

Sha256::Sha256()
    : m_context(std::make_unique<Context>())
{
    // The null test comes first, so a failed allocation never reaches EVP_DigestInit_ex.
    m_failed = !m_context->ctx || EVP_DigestInit_ex(m_context->ctx, EVP_sha256(), nullptr) != 1;
}

Sha256::~Sha256() = default;

void Sha256::addData(QByteArrayView bytes)
{
    if (!m_failed && !bytes.isEmpty())
        m_failed = EVP_DigestUpdate(m_context->ctx, bytes.data(), size_t(bytes.size())) != 1;
}

QByteArray Sha256::hexResult()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (m_failed || EVP_DigestFinal_ex(m_context->ctx, digest, &length) != 1 || length != 32) {
        m_failed = true;
        return {};
    }
    m_failed = true; // finished: a second result would be of nothing
    return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
}
