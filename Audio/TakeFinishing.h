#pragma once

#include "Audio/RecordingWriter.h"

#include <QFile>
#include <QString>
#include <QtEndian>

#include <algorithm>

// What the steps of finishing a take share across their files: the part
// file's reader and the sizes and levels they read it with.
namespace TakeFinishing {

inline constexpr qint64 kChunkFrames = 16384;
inline constexpr float kFarActive = 0.005f; // system level above which the far side is talking
inline constexpr int kWindowMs = 20;

// Sequential reads of whole frames from a part file (or the cancellation scratch file).
class PartReader
{
public:
    bool open(const QString &path, int channels, qint64 frames)
    {
        m_file.setFileName(path);
        m_channels = channels;
        m_frames = frames;
        return m_file.open(QIODevice::ReadOnly);
    }
    QString errorString() const { return m_file.errorString(); }
    // Up to n frames from frame `start`; 0 at the end or when no whole frame could be read.
    qint64 readAt(qint64 start, qint16 *dst, qint64 n)
    {
        if (start < 0 || start >= m_frames || n <= 0)
            return 0;
        n = std::min(n, m_frames - start);
        const qint64 frameBytes = 2 * qint64(m_channels);
        if (!m_file.seek(RecordingWriter::HeaderSize + start * frameBytes))
            return 0;
        const qint64 got = m_file.read(reinterpret_cast<char *>(dst), n * frameBytes);
        if (got <= 0)
            return 0;
        const qint64 frames = got / frameBytes;
        qFromLittleEndian<qint16>(dst, frames * m_channels, dst);
        return frames;
    }

private:
    QFile m_file;
    int m_channels = 1;
    qint64 m_frames = 0;
};

} // namespace TakeFinishing
