#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// Value records of speech recognition that the recording library stores. Plain
// copyable values; a copy is the only way one crosses a thread.

// One word of a segment.
struct TranscriptionWord
{
    double startTime = 0.0; // seconds: start of the word's first token
    double endTime = 0.0;   // seconds: end of its last token
    QString text;           // trimmed, never empty
};

// One timed piece of transcript.
struct TranscriptionSegment
{
    double startTime = 0.0; // seconds from the start of the audio
    double endTime = 0.0;
    QString text;           // trimmed of surrounding white space
    int speakerId = -1;     // -1 (any negative value): no speaker
    QList<TranscriptionWord> words;
};

// One batch of segments decoded while a job runs; handed back to a later job of
// the same recording so that it can resume.
struct TranscriptCheckpoint
{
    QString fingerprint;    // identifies the job
    QString language;
    int firstIndex = 0;     // position of the batch's first segment in the whole transcript
    QList<TranscriptionSegment> segments;
    QStringList texts;      // one raw, untrimmed decoded text per segment
};

Q_DECLARE_METATYPE(TranscriptionSegment)
Q_DECLARE_METATYPE(TranscriptCheckpoint)
