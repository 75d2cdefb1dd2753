#include "Processing/Utf8Assembler.h"

namespace {

bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts; 1 for ASCII and for bytes that
// can never start a sequence.
int sequenceLength(unsigned char b)
{
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    return 1;
}

// Whether a second byte may follow this lead (no overlong forms, surrogates or
// code points above U+10FFFF).
bool secondByteFits(unsigned char lead, unsigned char second)
{
    switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return isContinuation(second);
    }
}

// Bytes at the end of data that start a sequence still waiting for bytes.
qsizetype incompleteTail(const QByteArray &data)
{
    const qsizetype n = data.size();
    for (qsizetype k = 1; k <= 3 && k <= n; ++k) {
        const auto b = static_cast<unsigned char>(data[n - k]);
        if (isContinuation(b))
            continue;
        const int length = sequenceLength(b);
        if (length <= k)
            return 0;
        if (k >= 2 && !secondByteFits(b, static_cast<unsigned char>(data[n - k + 1])))
            return 0;
        return k;
    }
    return 0;
}

} // namespace

QString Utf8Assembler::push(const char *data, qsizetype size)
{
    if (size > 0)
        m_pending.append(data, size);
    const qsizetype hold = incompleteTail(m_pending);
    if (hold == m_pending.size())
        return {};
    const QString text = QString::fromUtf8(m_pending.constData(), m_pending.size() - hold);
    m_pending.remove(0, m_pending.size() - hold);
    return text;
}

QString Utf8Assembler::flush()
{
    const QString text = QString::fromUtf8(m_pending);
    m_pending.clear();
    return text;
}
