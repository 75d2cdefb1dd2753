#pragma once

#include <QDateTime>
#include <QString>

class QIODevice;

// When an imported file was really recorded: from the MP4 movie header, from a date
// written in the file name, or from the file's own times, accepting only plausible
// dates. Stateless; callable from any thread.
class ImportDate
{
public:
    enum Source { None = 0, Mp4Header = 1, FileName = 2, FileTimes = 3 };

    struct Result
    {
        QDateTime when;         // invalid when no source gave a plausible date
        Source source = None;
    };

    // Creation time in the "moov"/"mvhd" box of an MP4-family file, in UTC.
    static QDateTime mp4CreationTime(const QString &path);
    // A "GMT" stamp (UTC) or a date and time in the name (local time).
    static QDateTime fromFileName(const QString &baseName);
    static Result recordingDate(const QString &path, const QDateTime &now);
    static QString sourceName(Source source);

    // Valid, not before 2001-01-01 00:00 UTC and not after now plus one day.
    static bool isPlausibleRecordingDate(const QDateTime &when, const QDateTime &now);

    struct Box
    {
        bool found = false;
        qint64 payloadStart = 0;
        qint64 end = 0;
    };
    // Walks sibling ISO base-media boxes in [start, end) for the given type.
    static Box findMp4Box(QIODevice &device, qint64 start, qint64 end, const QByteArray &type);
};
