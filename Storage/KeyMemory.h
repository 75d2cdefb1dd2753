#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>

// The library's key, as text or bytes, leaves no copy in freed memory: each buffer that
// held it is cleared before it goes back to the heap, where a later allocation, a core
// file or a read of the process's memory would find it whole.
namespace KeyMemory {

void wipe(void *data, std::size_t size);
// Clears the characters where this is their last holder, then empties the text. A holder
// that shares them with another only lets go: the last one clears them.
void wipe(QString &text);
void wipe(QByteArray &bytes);

// Writes `size` bytes as lower-case hex digits, two a byte, straight into `out`, which
// holds twice as many characters: no string in between keeps a copy.
void writeHex(const unsigned char *bytes, std::size_t size, char *out);
void writeHex(const unsigned char *bytes, std::size_t size, QChar *out);

// A key's UTF-8, as sqlite3_key takes it, in a buffer of its own cleared when it goes.
class Utf8
{
public:
    explicit Utf8(const QString &key);
    ~Utf8();
    Utf8(const Utf8 &) = delete;
    Utf8 &operator=(const Utf8 &) = delete;
    QByteArrayView view() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace KeyMemory
