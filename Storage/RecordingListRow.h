#pragma once

#include <QDateTime>
#include <QString>

#include "Storage/StoredTime.h"

class Recording;

// One row of the library list as the store reads it: plain values, no object per row and
// few bytes, so a list of tens of thousands of recordings costs little more than its
// reading. The long texts carry only their first character (enough to tell whether there
// is one); times are kept as UTC milliseconds and made into the local date-time the list
// shows when asked.
struct RecordingListRow
{
    static constexpr qint64 kNoTime = StoredTime::kNone;

    int id = -1;
    QString title;
    // Only the stored path's hash, to tell a changed path: the path is read from the store
    // when asked, so tens of thousands of rows keep none of their paths' bytes.
    size_t filePathHash = 0;
    qint64 createdAt = kNoTime;
    qint64 transcriptionCreatedAt = kNoTime;
    qint64 summaryCreatedAt = kNoTime;
    qint64 queuedAt = kNoTime;
    QString processingStatus;
    // The first character of each long text; 0 when there is none.
    char32_t transcription = 0;
    char32_t summary = 0;
    char32_t editedTranscription = 0;
    int durationSeconds = 0;
    int folderId = 0;
    bool needsProcessing = false;

    bool hasTranscription() const { return transcription != 0; }
    bool hasSummary() const { return summary != 0; }

    // A first character as the list serves it: one character, or "" for none.
    static QString character(char32_t first);
    // A stored time as the store reads it: local time, invalid for kNoTime.
    static QDateTime localTime(qint64 utcMsecs);

    // Whether the two show the same in every role the list serves (the edited transcript's
    // first character is none of them).
    bool sameAs(const RecordingListRow &other) const;

    // The snapshot object of this row with its stored path, for callers that need one; the
    // caller owns it.
    Recording *toRecording(const QString &filePath) const;
};

// Every member moves with its bytes: a growing list of rows is moved by memcpy.
Q_DECLARE_TYPEINFO(RecordingListRow, Q_RELOCATABLE_TYPE);
