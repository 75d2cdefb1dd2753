/*
 * Implements the setters of an object that holds one recording's values as notifying properties.
 * Each setter passes its member and the new value to one shared helper, which stores a changed
 * value and says so; the matching signal then goes out when the member already holds the new
 * value. No setter touches another member, so a caller that sets a text must also set that text's
 * time.
 */
#include "Storage/Recording.h"

namespace {

// Stores the value and reports whether it changed.
template<typename T>
bool assign(T &member, const T &value)
{
    // An equal value ends here, so a binding that writes back what it has just read raises no
    // signal. QString treats null and empty as equal, so swapping one for the other is no change.
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

Recording::Recording(QObject *parent)
    : QObject(parent)
{
}

void Recording::setId(int id)
{
    if (assign(m_id, id))
        emit idChanged();
}

void Recording::setTitle(const QString &title)
{
    if (assign(m_title, title))
        emit titleChanged();
}

void Recording::setFilePath(const QString &filePath)
{
    if (assign(m_filePath, filePath))
        emit filePathChanged();
}

void Recording::setCreatedAt(const QDateTime &createdAt)
{
    // QDateTime compares instants, so the same moment in another time zone counts as unchanged.
    if (assign(m_createdAt, createdAt))
        emit createdAtChanged();
}

void Recording::setTranscription(const QString &transcription)
{
    if (assign(m_transcription, transcription))
        emit transcriptionChanged();
}

void Recording::setTranscriptionCreatedAt(const QDateTime &when)
{
    if (assign(m_transcriptionCreatedAt, when))
        emit transcriptionCreatedAtChanged();
}

void Recording::setSummary(const QString &summary)
{
    if (assign(m_summary, summary))
        emit summaryChanged();
}

void Recording::setSummaryCreatedAt(const QDateTime &when)
{
    if (assign(m_summaryCreatedAt, when))
        emit summaryCreatedAtChanged();
}

void Recording::setNeedsProcessing(bool needsProcessing)
{
    if (assign(m_needsProcessing, needsProcessing))
        emit needsProcessingChanged();
}

void Recording::setQueuedAt(const QDateTime &queuedAt)
{
    if (assign(m_queuedAt, queuedAt))
        emit queuedAtChanged();
}

void Recording::setProcessingStatus(const QString &status)
{
    if (assign(m_processingStatus, status))
        emit processingStatusChanged();
}

void Recording::setDurationSeconds(int seconds)
{
    if (assign(m_durationSeconds, seconds))
        emit durationSecondsChanged();
}

void Recording::setFolderId(int folderId)
{
    if (assign(m_folderId, folderId))
        emit folderIdChanged();
}

void Recording::setEditedTranscription(const QString &text)
{
    if (assign(m_editedTranscription, text))
        emit editedTranscriptionChanged();
}
