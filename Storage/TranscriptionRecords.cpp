/*
 * Makes transcription tasks with a fresh random id and names each output format, as a bare word or
 * as a file extension.
 */
#include "Storage/TranscriptionRecords.h"

#include <QUuid>

TranscriptionTask::TranscriptionTask(const QString &inputPath, const QString &outputPath,
                                     OutputFormat format)
    : inputPath(inputPath)
    , outputPath(outputPath)
    , format(format)
    , id(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

QString TranscriptionTask::outputFormatString() const
{
    switch (format) {
    case SRT:
        return QStringLiteral("srt");
    case VTT:
        return QStringLiteral("vtt");
    case JSON:
        return QStringLiteral("json");
    case Text:
        break;
    }
    // Text ends here, as does a number outside the enum.
    return QStringLiteral("txt");
}

QString TranscriptionTask::formatToExtension(OutputFormat format)
{
    // A throwaway task without an id lends its switch: SRT gives ".srt".
    TranscriptionTask t;
    t.format = format;
    return QLatin1Char('.') + t.outputFormatString();
}
