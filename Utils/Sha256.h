#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

// SHA-256 through OpenSSL's libcrypto, which Qt Core and SQLCipher load already: it
// uses the processor's SHA instructions (over 1 GB/s here), where QCryptographicHash
// hashes in plain C at about 200 MB/s, slower than a model arrives from a local
// network. A model's check runs at disk speed with it.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void addData(QByteArrayView bytes);
    // The lower-case hex digest of everything added, or an empty string when the
    // library failed (it reports no result rather than a wrong one). Call once.
    QByteArray hexResult();

private:
    struct Context;
    std::unique_ptr<Context> m_context;
    bool m_failed = false;
};
