#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "Storage/TranscriptionRecords.h"

// The verdict on a finished transcript.
struct QualityVerdict
{
    bool suspect = false;
    QString reason; // "non_speech", "repetition" or "too_little_text" when suspect, else empty
};

// Judges a finished transcript from its segment texts alone. Stateless; safe
// from any thread.
class TranscriptQuality
{
public:
    // A run of segments repeating one line: first and last index, both inclusive.
    using Loop = QPair<int, int>;

    // speechSeconds: how much of the recording is speech, as the run measured it.
    static QualityVerdict assess(const QList<TranscriptionSegment> &segments, double speechSeconds);
    // Runs of three or more segments with one normalised key, in segment order.
    static QList<Loop> findLoops(const QList<TranscriptionSegment> &segments);

    // The text in lower case, every run of characters that are neither letters nor
    // digits turned into one space, trimmed: texts that differ only in case,
    // punctuation or spacing share a key, and punctuation alone gives "".
    static QString normalizedKey(const QString &text);
    // A text made only of sound tags in brackets, music notes, asterisks, hyphens,
    // dots and white space.
    static bool isNonSpeech(const QString &text);

    TranscriptQuality() = delete;
};
