/*
 * Turns the compact rows of the library list into what callers show: a code point into text, UTC
 * milliseconds into a local date-time, a whole row into a Recording. The last uses the other two
 * for its fields, so its long texts are one character at most.
 */
#include "Storage/RecordingListRow.h"

#include "Storage/Recording.h"
#include "Utils/LocalTimes.h"

#include <QTimeZone>

QString RecordingListRow::character(char32_t first)
{
    // A code point above U+FFFF becomes two QChars: U+1F600 gives a surrogate pair.
    return first ? QString::fromUcs4(&first, 1) : QString();
}

QDateTime RecordingListRow::localTime(qint64 utcMsecs)
{
    if (utcMsecs == kNoTime)
        return {};
    // Listing a large library converts four times a row.
    thread_local LocalTimes local;
    // Each thread keeps one converter for all its rows, so its state is not shared between
    // threads.
    return local.fromUtc(QDateTime::fromMSecsSinceEpoch(utcMsecs, QTimeZone::UTC));
}

bool RecordingListRow::sameAs(const RecordingListRow &other) const
{
    // The id is not compared, so the caller must already have paired the rows.
    return title == other.title && filePathHash == other.filePathHash && createdAt == other.createdAt
           && transcription == other.transcription && transcriptionCreatedAt == other.transcriptionCreatedAt
           && summary == other.summary && summaryCreatedAt == other.summaryCreatedAt
           && needsProcessing == other.needsProcessing
           && queuedAt == other.queuedAt && processingStatus == other.processingStatus
           && durationSeconds == other.durationSeconds && folderId == other.folderId;
}

Recording *RecordingListRow::toRecording(const QString &filePath) const
{
    auto *recording = new Recording;
    recording->setId(id);
    recording->setTitle(title);
    recording->setFilePath(filePath);
    recording->setCreatedAt(localTime(createdAt));
    recording->setTranscription(character(transcription));
    recording->setTranscriptionCreatedAt(localTime(transcriptionCreatedAt));
    recording->setSummary(character(summary));
    recording->setSummaryCreatedAt(localTime(summaryCreatedAt));
    recording->setEditedTranscription(character(editedTranscription));
    recording->setNeedsProcessing(needsProcessing);
    recording->setQueuedAt(localTime(queuedAt));
    recording->setProcessingStatus(processingStatus);
    recording->setDurationSeconds(durationSeconds);
    recording->setFolderId(folderId);
    return recording;
}
