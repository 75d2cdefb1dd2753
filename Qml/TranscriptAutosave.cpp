/*
 * Edited transcripts are held in memory by recording id until the store accepts them. edited()
 * puts the text in m_texts and restarts the typing timer; that timer, the retry timer and flush()
 * all end in write(), which lets go of a text only once the store has taken it. An id in m_texts
 * is therefore either the one still being typed (m_typingId) or one whose write failed. One retry
 * timer serves all failed ids together.
 */
#include "Qml/TranscriptAutosave.h"

#include "Storage/RecordingManager.h"
#include "Utils/Logger.h"

#include <QCoreApplication>

#include <algorithm>

TranscriptAutosave::TranscriptAutosave(QObject *parent)
    : QObject(parent)
{
    m_typingTimer.setSingleShot(true);
    m_typingTimer.setInterval(kTypingDelayMs);
    connect(&m_typingTimer, &QTimer::timeout, this, [this] {
        // Cleared before the write, so that code reached from the store's signal sees no typing
        // pending, and a text that fails counts as unsaved from here on.
        const int id = m_typingId;
        m_typingId = -1;
        if (id != -1 && m_texts.contains(id) && !write(id))
            scheduleRetry();
        emit stateChanged();
    });
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(kRetryDelayMs);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        // Typing still under way is left to its own timer.
        const QList<int> ids = m_texts.keys();
        bool left = false;
        for (int id : ids) {
            if (id != m_typingId && !write(id))
                left = true;
        }
        if (left)
            scheduleRetry();
        emit stateChanged();
    });
    // Every normal end of the program passes here: the window's quit, "--quit" and the
    // termination signals the shell turns into a quit.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &TranscriptAutosave::flush);
}

TranscriptAutosave::~TranscriptAutosave()
{
    // The store is held by a QPointer: if it was destroyed first, write() finds null, the texts
    // stay in m_texts, and the critical line below reports them.
    if (!m_texts.isEmpty())
        flush();
    if (!m_texts.isEmpty()) {
        Logger::instance()->log(Logger::CRITICAL,
                                QStringLiteral("[TranscriptAutosave] %1 edited transcript(s) could not be stored at exit")
                                    .arg(m_texts.size()));
    }
}

void TranscriptAutosave::setStore(RecordingManager *store)
{
    if (m_store == store)
        return;
    // Without this, a deletion in the previous store would still drop the text held here under the
    // same id.
    disconnect(m_deletedConnection);
    m_store = store;
    if (store) {
        m_deletedConnection = connect(store, &RecordingManager::recordingDeleted, this,
                                      &TranscriptAutosave::onRecordingDeleted);
    }
    emit storeChanged();
}

QList<int> TranscriptAutosave::unsavedRecordingIds() const
{
    QList<int> ids;
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        // The text being typed has not failed, it only waits for its timer.
        if (it.key() != m_typingId)
            ids.append(it.key());
    }
    // QHash iterates in no fixed order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void TranscriptAutosave::edited(int recordingId, const QString &text)
{
    if (recordingId < 0)
        return;
    // Listeners hear of a new pending recording, not of each keystroke in the same one.
    const bool changed = m_typingId != recordingId;
    if (m_typingId != -1 && m_typingId != recordingId && m_texts.contains(m_typingId)) {
        // Typing moved to another recording without a flush: the first one is written now.
        if (!write(m_typingId))
            scheduleRetry();
    }
    m_texts.insert(recordingId, text);
    m_typingId = recordingId;
    // Starting a running timer begins the second anew: edits at 0, 400 and 800 ms give one write
    // at about 1800 ms.
    m_typingTimer.start();
    if (changed)
        emit stateChanged();
}

bool TranscriptAutosave::flush()
{
    m_typingTimer.stop();
    m_typingId = -1;
    // The keys are copied because write() takes entries out of the hash, and may put them back,
    // while the loop runs.
    const QList<int> ids = m_texts.keys();
    for (int id : ids)
        write(id);
    if (m_texts.isEmpty())
        m_retryTimer.stop();
    else
        scheduleRetry();
    emit stateChanged();
    return m_texts.isEmpty();
}

void TranscriptAutosave::discard(int recordingId)
{
    if (m_typingId == recordingId) {
        m_typingTimer.stop();
        m_typingId = -1;
    }
    if (m_texts.remove(recordingId) > 0 || recordingId == -1)
        emit stateChanged();
    if (m_texts.isEmpty())
        m_retryTimer.stop();
}

bool TranscriptAutosave::write(int recordingId)
{
    // The text has not been taken out yet at this point, so it stays for the retry.
    if (!m_store) {
        Logger::instance()->log(Logger::CRITICAL,
                                QStringLiteral("[TranscriptAutosave] no library to store the edit of recording %1")
                                    .arg(recordingId));
        return false;
    }
    // Taken out first: the store's signal may reach code that reads the state.
    const QString text = m_texts.take(recordingId);
    if (m_store->updateEditedTranscription(recordingId, text))
        return true;
    // Typing that arrived meanwhile is newer than the text that failed.
    if (!m_texts.contains(recordingId))
        m_texts.insert(recordingId, text);
    Logger::instance()->log(Logger::WARNING,
                            QStringLiteral("[TranscriptAutosave] the edit of recording %1 is not stored yet; trying again")
                                .arg(recordingId));
    return false;
}

void TranscriptAutosave::scheduleRetry()
{
    // A retry already counting down is left alone; restarting it on every failure could put it off
    // again and again.
    if (!m_retryTimer.isActive())
        m_retryTimer.start();
}

void TranscriptAutosave::onRecordingDeleted(int recordingId)
{
    if (!m_texts.contains(recordingId))
        return;
    Logger::instance()->log(Logger::WARNING,
                            QStringLiteral("[TranscriptAutosave] recording %1 was deleted; its unsaved edit is dropped")
                                .arg(recordingId));
    discard(recordingId);
}
