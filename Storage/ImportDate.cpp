/*
 * Finds when a recording was made by trying the sources from most to least direct and taking the
 * first plausible date. recordingDate() drives the rest: it asks mp4CreationTime(), then
 * fromFileName(), then the file system's own times, and passes each answer through
 * isPlausibleRecordingDate(). A source that has nothing to say returns an invalid QDateTime, which
 * that check rejects, so failure needs no separate path. The MP4 reader goes down two levels with
 * findMp4Box(), first over the whole file and then inside the box it found.
 */
#include "Storage/ImportDate.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimeZone>
#include <QtEndian>

namespace {

// Seconds from 1904-01-01 (the MP4 epoch) to 1970-01-01.
constexpr quint64 kMp4EpochOffset = 2082844800ULL;

const QDateTime &earliestPlausible()
{
    static const QDateTime when(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::UTC);
    return when;
}

const QRegularExpression &gmtStampPattern()
{
    static const QRegularExpression re(QStringLiteral("GMT(\\d{8})-(\\d{6})"));
    return re;
}

// Takes "2024-03-05 14.07.09" as well as "20240305_140709". One separator between date and time is
// required, and the look-arounds refuse a match that is part of a longer run of digits.
const QRegularExpression &dateTimePattern()
{
    static const QRegularExpression re(QStringLiteral(
        "(?<!\\d)(\\d{4})-?(\\d{2})-?(\\d{2})[ _T-](\\d{2})[.:\\-]?(\\d{2})[.:\\-]?(\\d{2})(?!\\d)"));
    return re;
}

// Reads from the current position; `bytes` must be 4 or 8. A short read returns false and leaves
// `value` as it was.
bool readBigEndian(QIODevice &device, int bytes, quint64 &value)
{
    const QByteArray data = device.read(bytes);
    if (data.size() != bytes)
        return false;
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    value = bytes == 8 ? qFromBigEndian<quint64>(p) : qFromBigEndian<quint32>(p);
    return true;
}

} // namespace

// Steps from header to header without reading payloads. With a 32-byte box at 0 and the wanted box
// of 1000 bytes at 32, the result has payloadStart 40 and end 1032. Malformed or short data ends
// the walk with found false.
ImportDate::Box ImportDate::findMp4Box(QIODevice &device, qint64 start, qint64 end,
                                       const QByteArray &type)
{
    Box box;
    qint64 offset = start;
    while (end - offset >= 8) {
        if (!device.seek(offset))
            return box;
        const QByteArray header = device.read(8);
        if (header.size() != 8)
            return box;
        quint64 size = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(header.constData()));
        qint64 headerLength = 8;
        // The size counts the header too. 0 means the box runs to the end of the range, and 1
        // means that a 64-bit size follows the type, which makes the header 16 bytes.
        if (size == 0) {
            size = quint64(end - offset);
        } else if (size == 1) {
            if (!readBigEndian(device, 8, size))
                return box;
            headerLength = 16;
        }
        // A size below the header's would stall the walk or land inside the header; one beyond the
        // range would let a child box reach out of its parent.
        if (size < quint64(headerLength) || size > quint64(end - offset))
            return box;
        if (header.mid(4, 4) == type) {
            box.found = true;
            box.payloadStart = offset + headerLength;
            box.end = offset + qint64(size);
            return box;
        }
        offset += qint64(size);
    }
    return box;
}

QDateTime ImportDate::mp4CreationTime(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const Box moov = findMp4Box(file, 0, file.size(), QByteArrayLiteral("moov"));
    if (!moov.found)
        return {};
    const Box mvhd = findMp4Box(file, moov.payloadStart, moov.end, QByteArrayLiteral("mvhd"));
    if (!mvhd.found || !file.seek(mvhd.payloadStart))
        return {};
    const QByteArray versionAndFlags = file.read(4);
    if (versionAndFlags.size() != 4)
        return {};
    // Version 1 stores the creation time in 64 bits, other versions are read as 32. It follows the
    // four bytes just read, so the position must not move in between.
    quint64 created = 0;
    if (!readBigEndian(file, versionAndFlags.at(0) == 1 ? 8 : 4, created))
        return {};
    // Covers an unset time of 0 and keeps the unsigned subtraction from wrapping. As an example,
    // 3786912000 gives 1704067200, which is 2024-01-01 00:00 UTC.
    if (created <= kMp4EpochOffset)
        return {};
    return QDateTime::fromSecsSinceEpoch(qint64(created - kMp4EpochOffset), QTimeZone::UTC);
}

QDateTime ImportDate::fromFileName(const QString &baseName)
{
    // Must be tried first: the general pattern also matches the digits of "GMT20240305-140709" and
    // would read them as local time.
    const QRegularExpressionMatch gmt = gmtStampPattern().match(baseName);
    if (gmt.hasMatch()) {
        const QDate date = QDate::fromString(gmt.captured(1), QStringLiteral("yyyyMMdd"));
        const QTime time = QTime::fromString(gmt.captured(2), QStringLiteral("HHmmss"));
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, QTimeZone::UTC);
    }
    const QRegularExpressionMatch m = dateTimePattern().match(baseName);
    if (m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (date.isValid() && time.isValid())
            return QDateTime(date, time);
    }
    return {};
}

bool ImportDate::isPlausibleRecordingDate(const QDateTime &when, const QDateTime &now)
{
    return when.isValid() && when >= earliestPlausible() && when <= now.addDays(1);
}

ImportDate::Result ImportDate::recordingDate(const QString &path, const QDateTime &now)
{
    const QDateTime header = mp4CreationTime(path);
    if (isPlausibleRecordingDate(header, now))
        return {header, Mp4Header};

    const QFileInfo info(path);
    // completeBaseName() drops only the last suffix, so "2024-03-05 14.07.09.mp4" keeps its
    // minutes and seconds; baseName() would cut at the first dot.
    const QDateTime named = fromFileName(info.completeBaseName());
    if (isPlausibleRecordingDate(named, now))
        return {named, FileName};

    // The earlier plausible time wins, since a copied file can be born later than its content was
    // last modified. A birth time the file system does not record is invalid and drops out.
    QDateTime best;
    for (const QDateTime &candidate : {info.birthTime(), info.lastModified()}) {
        if (isPlausibleRecordingDate(candidate, now) && (!best.isValid() || candidate < best))
            best = candidate;
    }
    if (best.isValid())
        return {best, FileTimes};
    return {};
}

QString ImportDate::sourceName(Source source)
{
    switch (source) {
    case Mp4Header:
        return QStringLiteral("mp4 header");
    case FileName:
        return QStringLiteral("file name");
    case FileTimes:
        return QStringLiteral("file times");
    default:
        return QStringLiteral("import time");
    }
}
