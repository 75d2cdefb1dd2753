/*
 * Converts between part files and plain sample vectors: a RecordingWriter header, then 16-bit
 * little-endian samples with the channels interleaved. What write() stores, readFrames() gives
 * back, and channel() splits it.
 */
#pragma once

#include "Audio/RecordingWriter.h"

#include <QFile>
#include <QtEndian>

#include <vector>

// Reading and writing part files directly, for checking what the writer stored and
// for handing the finaliser takes with known content.
namespace PartFiles {

inline std::vector<qint16> readFrames(const QString &path, RecordingWriter::PartHeader *header = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    if (header)
        *header = RecordingWriter::decodeHeader(all.left(RecordingWriter::HeaderSize));
    // An odd last byte is dropped: 7 bytes after the header give 3 samples. A file shorter than
    // the header gives none.
    const qsizetype n = (all.size() - RecordingWriter::HeaderSize) / 2;
    std::vector<qint16> samples(static_cast<size_t>(std::max<qsizetype>(n, 0)));
    for (qsizetype i = 0; i < n; ++i)
        samples[size_t(i)] = qFromLittleEndian<qint16>(all.constData() + RecordingWriter::HeaderSize + 2 * i);
    return samples;
}

// One channel out of interleaved samples.
inline std::vector<qint16> channel(const std::vector<qint16> &interleaved, int channels, int which)
{
    std::vector<qint16> out;
    out.reserve(interleaved.size() / size_t(channels));
    // With two channels, which = 1 takes samples 1, 3, 5 and so on.
    for (size_t i = size_t(which); i < interleaved.size(); i += size_t(channels))
        out.push_back(interleaved[i]);
    return out;
}

inline bool write(const QString &path, int rate, int layout, const std::vector<qint16> &interleaved,
                  float micGain = 1.0f, float systemGain = 1.0f, const QByteArray &trailing = {})
{
    RecordingWriter::PartHeader h;
    h.sampleRate = quint32(rate);
    // Only layout 2 holds two channels; any other value is written as mono.
    h.channels = layout == 2 ? 2 : 1;
    h.layout = quint32(layout);
    h.startedAtMs = 1700000000000;
    h.micGain = micGain;
    h.systemGain = systemGain;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray bytes = RecordingWriter::encodeHeader(h);
    QByteArray body(qsizetype(interleaved.size() * 2), '\0');
    for (size_t i = 0; i < interleaved.size(); ++i)
        qToLittleEndian<qint16>(interleaved[i], body.data() + 2 * i);
    bytes += body;
    // Appended as raw bytes, so a test can end the file in the middle of a sample or frame.
    bytes += trailing;
    return f.write(bytes) == bytes.size();
}

} // namespace PartFiles
