/*
 * Gives QML a typed object with the values of one recording, each property with a signal for its
 * changes. The yes-or-no properties about texts are computed from the texts and share their
 * signals, so they have no setter. Duration and the edited transcript are read-only for QML, while
 * C++ code can set them. A fresh object stands for no stored row until its values are filled in.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

// A snapshot of one library row. Setting a property changes only this object;
// changes to the library go through RecordingManager.
class Recording : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows come from the library.")
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString filePath READ filePath WRITE setFilePath NOTIFY filePathChanged)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY createdAtChanged)
    Q_PROPERTY(QString transcription READ transcription WRITE setTranscription NOTIFY transcriptionChanged)
    Q_PROPERTY(QDateTime transcriptionCreatedAt READ transcriptionCreatedAt WRITE setTranscriptionCreatedAt NOTIFY transcriptionCreatedAtChanged)
    Q_PROPERTY(QString summary READ summary WRITE setSummary NOTIFY summaryChanged)
    Q_PROPERTY(QDateTime summaryCreatedAt READ summaryCreatedAt WRITE setSummaryCreatedAt NOTIFY summaryCreatedAtChanged)
    Q_PROPERTY(bool needsProcessing READ needsProcessing WRITE setNeedsProcessing NOTIFY needsProcessingChanged)
    Q_PROPERTY(QDateTime queuedAt READ queuedAt WRITE setQueuedAt NOTIFY queuedAtChanged)
    Q_PROPERTY(QString processingStatus READ processingStatus WRITE setProcessingStatus NOTIFY processingStatusChanged)
    Q_PROPERTY(bool hasTranscription READ hasTranscription NOTIFY transcriptionChanged)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY summaryChanged)
    Q_PROPERTY(int durationSeconds READ durationSeconds NOTIFY durationSecondsChanged)
    Q_PROPERTY(QString editedTranscription READ editedTranscription NOTIFY editedTranscriptionChanged)
    Q_PROPERTY(bool hasEditedTranscription READ hasEditedTranscription NOTIFY editedTranscriptionChanged)
    Q_PROPERTY(int folderId READ folderId WRITE setFolderId NOTIFY folderIdChanged)

public:
    explicit Recording(QObject *parent = nullptr);

    int id() const { return m_id; }
    QString title() const { return m_title; }
    QString filePath() const { return m_filePath; }
    QDateTime createdAt() const { return m_createdAt; }
    QString transcription() const { return m_transcription; }
    QDateTime transcriptionCreatedAt() const { return m_transcriptionCreatedAt; }
    QString summary() const { return m_summary; }
    QDateTime summaryCreatedAt() const { return m_summaryCreatedAt; }
    bool needsProcessing() const { return m_needsProcessing; }
    QDateTime queuedAt() const { return m_queuedAt; }
    QString processingStatus() const { return m_processingStatus; }
    // Computed on each read, which is why its property notifies through transcriptionChanged. An
    // object made from a list row holds one character of the text at most, and that is enough for
    // a right answer here.
    bool hasTranscription() const { return !m_transcription.isEmpty(); }
    bool hasSummary() const { return !m_summary.isEmpty(); }
    int durationSeconds() const { return m_durationSeconds; }
    QString editedTranscription() const { return m_editedTranscription; }
    // Null and empty read the same, so clearing the edited text in either way turns this off.
    bool hasEditedTranscription() const { return !m_editedTranscription.isEmpty(); }
    int folderId() const { return m_folderId; }

    void setId(int id);
    void setTitle(const QString &title);
    void setFilePath(const QString &filePath);
    void setCreatedAt(const QDateTime &createdAt);
    void setTranscription(const QString &transcription);
    void setTranscriptionCreatedAt(const QDateTime &when);
    void setSummary(const QString &summary);
    void setSummaryCreatedAt(const QDateTime &when);
    void setNeedsProcessing(bool needsProcessing);
    void setQueuedAt(const QDateTime &queuedAt);
    void setProcessingStatus(const QString &status);
    // The property declares no WRITE, so only C++ code reaches this setter.
    void setDurationSeconds(int seconds);
    void setFolderId(int folderId);
    void setEditedTranscription(const QString &text);

signals:
    void idChanged();
    void titleChanged();
    void filePathChanged();
    void createdAtChanged();
    void transcriptionChanged();
    void transcriptionCreatedAtChanged();
    void summaryChanged();
    void summaryCreatedAtChanged();
    void needsProcessingChanged();
    void queuedAtChanged();
    void processingStatusChanged();
    void durationSecondsChanged();
    void editedTranscriptionChanged();
    void folderIdChanged();

private:
    // No stored row: RecordingManager also returns -1 when it finds or adds no recording.
    int m_id = -1;
    QString m_title;
    QString m_filePath;
    // Date-times start invalid, which is also what a list row's missing time becomes.
    QDateTime m_createdAt;
    QString m_transcription;
    QDateTime m_transcriptionCreatedAt;
    QString m_summary;
    QDateTime m_summaryCreatedAt;
    bool m_needsProcessing = false;
    QDateTime m_queuedAt;
    // The starting value is a word, not an empty string; filling the object from a row replaces it
    // with whatever the row holds.
    QString m_processingStatus = QStringLiteral("none");
    // RecordingManager::addRecording() takes 0 or less as unknown and probes the file.
    int m_durationSeconds = 0;
    QString m_editedTranscription;
    // 0 means outside any folder, since a NULL folder_id reads as 0.
    int m_folderId = 0;
};
