#pragma once

#include <QList>
#include <QString>

#include "Storage/TranscriptionRecords.h"

// Joins sentence fragments the decoder cut apart back into one segment, while the
// joined segment stays short. Stateless; safe from any thread.
class SegmentMerge
{
public:
    // Rewrites segments (and rawTexts, one untrimmed decoder text per segment, when
    // given) and returns how many segments were removed by joining. Nothing changes
    // when there are fewer than two segments or rawTexts has another length.
    static int mergeFragments(QList<TranscriptionSegment> &segments, QList<QString> *rawTexts);

    // Whether the text ends a sentence: its last character that is neither white
    // space nor a closing quote or bracket is a full stop, "!", "?", "…" or their
    // CJK forms. Empty and blank texts do not.
    static bool endsSentence(const QString &text);
    // Non-empty pieces between U+0020 spaces.
    static int wordCount(const QString &text);

    SegmentMerge() = delete;
};
