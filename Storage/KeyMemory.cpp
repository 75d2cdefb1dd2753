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
