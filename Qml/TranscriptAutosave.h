#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "Storage/RecordingManager.h"

// Writes the review screen's typed transcript to the library, one second after the last
// keystroke, at once when asked (another recording opens, the program quits) and when it
// is destroyed. Typing belongs to the recording it was typed in, whatever the screen shows
// by the time it is written. A write that fails keeps its text for that recording and is
// tried again every five seconds and at every flush, until it is stored or the recording
// is deleted; nothing typed is dropped silently.
class TranscriptAutosave : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordingManager *store READ store WRITE setStore NOTIFY storeChanged)
    // The recording whose typing waits for the one-second timer; -1 none.
    Q_PROPERTY(int pendingRecordingId READ pendingRecordingId NOTIFY stateChanged)
    // Recordings whose text could not be written yet.
    Q_PROPERTY(QList<int> unsavedRecordingIds READ unsavedRecordingIds NOTIFY stateChanged)

public:
    explicit TranscriptAutosave(QObject *parent = nullptr);
    ~TranscriptAutosave() override;

    RecordingManager *store() const { return m_store; }
    void setStore(RecordingManager *store);
    int pendingRecordingId() const { return m_typingId; }
    QList<int> unsavedRecordingIds() const;

    // The user changed the text of a recording: it is written one second after the last call.
    Q_INVOKABLE void edited(int recordingId, const QString &text);
    // Writes everything that waits now. True when nothing is left unwritten.
    Q_INVOKABLE bool flush();
    // Drops what waits for this recording without writing it (its text was replaced).
    Q_INVOKABLE void discard(int recordingId);
    // Text of this recording that is not stored yet; hasUnsaved tells an empty edit from none.
    Q_INVOKABLE bool hasUnsaved(int recordingId) const { return m_texts.contains(recordingId); }
    Q_INVOKABLE QString unsavedText(int recordingId) const { return m_texts.value(recordingId); }

    static constexpr int kTypingDelayMs = 1000;
    static constexpr int kRetryDelayMs = 5000;

signals:
    void storeChanged();
    void stateChanged();

private:
    bool write(int recordingId);
    void onRecordingDeleted(int recordingId);
    void scheduleRetry();

    QPointer<RecordingManager> m_store;
    QHash<int, QString> m_texts;
    int m_typingId = -1;
    QTimer m_typingTimer;
    QTimer m_retryTimer;
    QMetaObject::Connection m_deletedConnection;
};
