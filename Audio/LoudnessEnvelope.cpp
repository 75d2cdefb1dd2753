/*
 * Reads a 24-byte little-endian header and the float levels behind it, then answers lookups by
 * window and channel. load works on local copies and assigns the members last, so a failed load
 * leaves the earlier contents as they were.
 */
#include "Audio/LoudnessEnvelope.h"

#include <QFile>
#include <QtEndian>

bool LoudnessEnvelope::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open %1").arg(path);
        return false;
    }
    const QByteArray header = file.read(HeaderSize);
    const auto *h = reinterpret_cast<const uchar *>(header.constData());
    const bool complete = header.size() == HeaderSize;
    const quint64 magic = complete ? qFromLittleEndian<quint64>(h) : 0;
    const quint32 win = complete ? qFromLittleEndian<quint32>(h + 8) : 0;
    const quint32 ch = complete ? qFromLittleEndian<quint32>(h + 12) : 0;
    const quint32 count = complete ? qFromLittleEndian<quint32>(h + 16) : 0;
    const quint32 lay = complete ? qFromLittleEndian<quint32>(h + 20) : 0;
    // The limit on win keeps it positive once it is converted to int below.
    if (!complete || magic != Magic || win == 0 || win > 0x7fffffffu || (ch != 1 && ch != 2)) {
        if (error)
            *error = QStringLiteral("%1 is not a loudness sidecar").arg(path);
        return false;
    }

    // A short file yields the whole windows it holds; the header's count is never
    // trusted for an allocation beyond what the file has.
    const qint64 promised = qint64(count) * qint64(ch);
    // For example, a header promising 10 windows of 2 channels over a 61-byte body gives 15 whole
    // floats, cut to 14, so 7 windows load.
    const qint64 present = (file.size() - HeaderSize) / qint64(sizeof(float));
    qint64 n = std::min(promised, std::max<qint64>(present, 0));
    n -= n % qint64(ch);
    const QByteArray body = file.read(n * qint64(sizeof(float)));
    // The read may return less than was asked, so the count is taken again from the bytes that
    // arrived.
    n = body.size() / qint64(sizeof(float));
    n -= n % qint64(ch);

    std::vector<float> v(static_cast<size_t>(n));
    const auto *p = reinterpret_cast<const uchar *>(body.constData());
    for (qint64 i = 0; i < n; ++i)
        v[size_t(i)] = qFromLittleEndian<float>(p + i * qint64(sizeof(float)));

    windowMs = int(win);
    channels = int(ch);
    layout = int(lay);
    values = std::move(v);
    return true;
}

float LoudnessEnvelope::at(int window, int channel) const
{
    if (window < 0 || channel < 0 || channel >= channels)
        return 0.0f;
    // Windows past the end read as 0, like negative ones.
    const size_t index = size_t(window) * size_t(channels) + size_t(channel);
    return index < values.size() ? values[index] : 0.0f;
}
