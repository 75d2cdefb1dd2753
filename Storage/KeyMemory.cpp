#include "Storage/KeyMemory.h"

#include <openssl/crypto.h>

namespace KeyMemory {

void wipe(void *data, std::size_t size)
{
    if (data && size > 0)
        OPENSSL_cleanse(data, size);
}

void wipe(QString &text)
{
    // data() on a shared text would clear a copy of its own and leave the shared one. The
    // whole capacity: a text shortened in place keeps its old end beyond its size.
    if (text.isDetached() && text.capacity() > 0)
        wipe(text.data(), std::size_t(text.capacity()) * sizeof(QChar));
    text = QString();
}

void wipe(QByteArray &bytes)
{
    if (bytes.isDetached() && bytes.capacity() > 0)
        wipe(bytes.data(), std::size_t(bytes.capacity()));
    bytes = QByteArray();
}

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

} // namespace

void writeHex(const unsigned char *bytes, std::size_t size, char *out)
{
    for (std::size_t i = 0; i < size; ++i) {
        out[2 * i] = kHexDigits[bytes[i] >> 4];
        out[2 * i + 1] = kHexDigits[bytes[i] & 0xf];
    }
}

void writeHex(const unsigned char *bytes, std::size_t size, QChar *out)
{
    for (std::size_t i = 0; i < size; ++i) {
        out[2 * i] = QLatin1Char(kHexDigits[bytes[i] >> 4]);
        out[2 * i + 1] = QLatin1Char(kHexDigits[bytes[i] & 0xf]);
    }
}

// toUtf8() writes into one buffer of the worst case's size and shortens it in place.
Utf8::Utf8(const QString &key)
    : m_bytes(key.toUtf8())
{
}

Utf8::~Utf8()
{
    wipe(m_bytes);
}

} // namespace KeyMemory
