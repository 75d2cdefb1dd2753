// Processing marks and status of the recording store: which recordings wait for the
// queue, where each one's processing stands, and what a restart resumes.

#include "Storage/RecordingManager.h"

#include "Storage/RecordingStoreSupport.h"

#include <QSqlQuery>

using RecordingStore::execLogged;
using RecordingStore::log;
using RecordingStore::recordingColumns;

// Sets the flag, queue time and status in one statement, so the queue queries never see one
// without the others. Marking a recording that already waits renews queued_at and moves it behind
// those queued before.
bool RecordingManager::markForProcessing(int recordingId)
{
    if (!updateById(recordingId, "markForProcessing",
                    QStringLiteral("UPDATE recordings SET needs_processing = 1, queued_at = CURRENT_TIMESTAMP, "
                                   "processing_status = 'pending' WHERE id = ?"),
                    {}, QStringLiteral("Failed to mark recording id=%1 for processing").arg(recordingId)))
        return false;
    emit processingMarked(recordingId);
    return true;
}

bool RecordingManager::markForProcessingByFilePath(const QString &filePath)
{
    const int id = idForFilePath(filePath);
    // A negative id means no recording has this path; nothing is written and no signal goes out.
    if (id < 0)
        return false;
    return markForProcessing(id);
}

// Leaves the status at 'none', as if never queued, where cancelProcessing leaves 'cancelled' as a
// trace.
bool RecordingManager::unmarkForProcessing(int recordingId)
{
    if (!updateById(recordingId, "unmarkForProcessing",
                    QStringLiteral("UPDATE recordings SET needs_processing = 0, queued_at = NULL, "
                                   "processing_status = 'none' WHERE id = ?"),
                    {}, QStringLiteral("Failed to unmark recording id=%1 from processing").arg(recordingId)))
        return false;
    emit recordingUpdated(recordingId);
    return true;
}

// Writes the status alone: needs_processing and queued_at stay as they were. A marked recording
// moved from 'pending' to 'transcribing' therefore still counts in pendingProcessingCount, until
// it is unmarked or cancelled. The status text is stored without a check against the known values.
bool RecordingManager::updateProcessingStatus(int recordingId, const QString &status)
{
    log(Logger::INFO, QStringLiteral("Updating processing status for recording %1 to: %2").arg(recordingId).arg(status));
    if (!updateById(recordingId, "updateProcessingStatus",
                    QStringLiteral("UPDATE recordings SET processing_status = ? WHERE id = ?"), {status},
                    QStringLiteral("Failed to update processing status")))
        return false;
    emit recordingUpdated(recordingId);
    return true;
}

QString RecordingManager::getProcessingStatus(int recordingId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT processing_status FROM recordings WHERE id = ?"));
    query.addBindValue(recordingId);
    // A failed query and an id without a row both give "unknown", so callers cannot tell them
    // apart.
    if (!execLogged(query, Logger::CRITICAL, QStringLiteral("Failed to get processing status")) || !query.next())
        return QStringLiteral("unknown");
    const QString status = query.value(0).toString();
    // A NULL status reads as an empty string, so both come back as "none".
    return status.isEmpty() ? QStringLiteral("none") : status;
}

// Clearing the flag takes the recording out of the queue, and overwriting a status such as
// 'diarizing' keeps getRecordingsNeedingResume from picking it up.
bool RecordingManager::cancelProcessing(int recordingId)
{
    log(Logger::INFO, QStringLiteral("Cancelling processing for recording %1").arg(recordingId));
    if (!updateById(recordingId, "cancelProcessing",
                    QStringLiteral("UPDATE recordings SET needs_processing = 0, processing_status = 'cancelled', "
                                   "queued_at = NULL WHERE id = ?"),
                    {}, QStringLiteral("Failed to cancel processing")))
        return false;
    emit recordingUpdated(recordingId);
    return true;
}

// Uses the same condition as getRecordingsQueuedForProcessing; keep the two alike, or the count
// and the list disagree. A failed query also gives 0.
int RecordingManager::pendingProcessingCount()
{
    QSqlQuery query(m_db);
    if (query.exec(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE needs_processing = 1 AND "
                                  "processing_status != 'cancelled'"))
        && query.next())
        return query.value(0).toInt();
    return 0;
}

QList<Recording *> RecordingManager::getRecordingsQueuedForProcessing()
{
    // Rows queued within the same second keep their insertion order.
    return readRecordingList(QStringLiteral("SELECT %1 FROM recordings WHERE needs_processing = 1 AND "
                                            "processing_status != 'cancelled' ORDER BY queued_at ASC, id ASC")
                                 .arg(recordingColumns()),
                             "Failed to get queued recordings:");
}

// Goes by status alone, not by needs_processing. A recording with the flag set and status
// 'summarizing' is thus in both this list and the queue's, while a 'pending' one is only in the
// queue's.
QList<Recording *> RecordingManager::getRecordingsNeedingResume()
{
    return readRecordingList(QStringLiteral("SELECT %1 FROM recordings WHERE processing_status IN ('transcribing', "
                                            "'diarizing', 'summarizing') ORDER BY queued_at ASC, id ASC")
                                 .arg(recordingColumns()),
                             "Failed to get recordings needing resume:");
}

// Matches the stored text exactly: asking for 'none' misses rows with a NULL or empty status,
// though getProcessingStatus reports those as "none". An empty list can also mean the query
// failed.
QList<int> RecordingManager::getRecordingIdsByStatus(const QString &status)
{
    QList<int> ids;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id FROM recordings WHERE processing_status = ? ORDER BY created_at ASC, id ASC"));
    query.addBindValue(status);
    if (!execLogged(query, Logger::CRITICAL, QStringLiteral("Failed to list recordings with status %1").arg(status)))
        return ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}
