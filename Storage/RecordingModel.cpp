#include "Storage/RecordingModel.h"

#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"

#include <QTimer>

RecordingModel::RecordingModel(RecordingManager *manager, QObject *parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
{
    if (m_manager) {
        connect(m_manager, &RecordingManager::recordingAdded, this, &RecordingModel::scheduleRefresh);
        connect(m_manager, &RecordingManager::recordingUpdated, this, &RecordingModel::scheduleRefresh);
        connect(m_manager, &RecordingManager::recordingDeleted, this, &RecordingModel::scheduleRefresh);
        connect(m_manager, &RecordingManager::transcriptionUpdated, this, &RecordingModel::scheduleRefresh);
        connect(m_manager, &RecordingManager::summaryUpdated, this, &RecordingModel::scheduleRefresh);
        connect(m_manager, &RecordingManager::processingMarked, this, &RecordingModel::scheduleRefresh);
        connect(m_manager, &RecordingManager::foldersChanged, this, &RecordingModel::scheduleRefresh);
    }
    refresh();
}

RecordingModel::~RecordingModel()
{
    qDeleteAll(m_recordings);
}

int RecordingModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_recordings.size());
}

QVariant RecordingModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_recordings.size())
        return {};
    const Recording *r = m_recordings.at(index.row());
    switch (role) {
    case IdRole: return r->id();
    case TitleRole: return r->title();
    case FilePathRole: return r->filePath();
    case CreatedAtRole: return r->createdAt();
    case TranscriptionRole: return r->transcription();
    case TranscriptionCreatedAtRole: return r->transcriptionCreatedAt();
    case SummaryRole: return r->summary();
    case SummaryCreatedAtRole: return r->summaryCreatedAt();
    case NeedsProcessingRole: return r->needsProcessing();
    case QueuedAtRole: return r->queuedAt();
    case ProcessingStatusRole: return r->processingStatus();
    case HasTranscriptionRole: return r->hasTranscription();
    case HasSummaryRole: return r->hasSummary();
    case DurationSecondsRole: return r->durationSeconds();
    case FolderIdRole: return r->folderId();
    case PreviewRole: return r->preview;
    default: return {};
    }
}

QHash<int, QByteArray> RecordingModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {TitleRole, "title"},
        {FilePathRole, "filePath"},
        {CreatedAtRole, "createdAt"},
        {TranscriptionRole, "transcription"},
        {TranscriptionCreatedAtRole, "transcriptionCreatedAt"},
        {SummaryRole, "summary"},
        {SummaryCreatedAtRole, "summaryCreatedAt"},
        {NeedsProcessingRole, "needsProcessing"},
        {QueuedAtRole, "queuedAt"},
        {ProcessingStatusRole, "processingStatus"},
        {HasTranscriptionRole, "hasTranscription"},
        {HasSummaryRole, "hasSummary"},
        {DurationSecondsRole, "durationSeconds"},
        {FolderIdRole, "folderId"},
        {PreviewRole, "preview"},
    };
}

void RecordingModel::refresh()
{
    m_refreshPending = false;
    beginResetModel();
    qDeleteAll(m_recordings);
    m_recordings.clear();
    if (m_manager)
        m_recordings = m_manager->getAllRecordingsForList();
    endResetModel();
    emit countChanged();
}

void RecordingModel::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, &RecordingModel::refresh);
}
