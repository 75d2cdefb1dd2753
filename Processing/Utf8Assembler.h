#pragma once

#include <QByteArray>
#include <QString>

// Turns the byte pieces a tokenizer hands out into text as soon as it is whole.
// Only an incomplete UTF-8 sequence at the very end is held back for the next
// piece; any other invalid byte becomes U+FFFD and goes out at once, so a
// stray byte never holds back the rest of a reply.
class Utf8Assembler
{
public:
    // Adds bytes and returns the text they complete (may be empty).
    QString push(const char *data, qsizetype size);
    QString push(const QByteArray &bytes) { return push(bytes.constData(), bytes.size()); }
    // Returns what is still held (an incomplete tail as U+FFFD) and empties it.
    QString flush();
    bool hasPending() const { return !m_pending.isEmpty(); }
    void clear() { m_pending.clear(); }

private:
    QByteArray m_pending;
};
