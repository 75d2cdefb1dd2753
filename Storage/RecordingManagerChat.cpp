// Chat messages of the recording store: each recording's questions and answers, in the
// order they were asked.

#include "Storage/RecordingManager.h"

#include "Storage/RecordingStoreSupport.h"
#include "Utils/TextSanitize.h"

#include <QSqlQuery>

using RecordingStore::execLogged;

bool RecordingManager::addChatMessage(int recordingId, const QString &role, const QString &content)
{
    // Judged after the emoji are gone, so an emoji-only message is never stored empty.
    const QString cleaned = TextSanitize::stripEmoji(content.trimmed()).trimmed();
    if (cleaned.isEmpty())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO chat_messages (recording_id, role, content) VALUES (?, ?, ?)"));
    query.addBindValue(recordingId);
    query.addBindValue(role);
    query.addBindValue(cleaned);
    return execLogged(query, Logger::WARNING, QStringLiteral("Failed to insert chat message"));
}

QVariantList RecordingManager::getChatMessages(int recordingId) const
{
    QVariantList list;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT role, content, created_at FROM chat_messages WHERE recording_id = ? "
                                 "ORDER BY id ASC"));
    query.addBindValue(recordingId);
    if (!execLogged(query, Logger::WARNING, QStringLiteral("Failed to query chat messages")))
        return list;
    while (query.next()) {
        const QString role = query.value(0).toString();
        // An answer is the model's text, as it shows (one an earlier version kept with its
        // thinking too); a question is the user's, kept whole.
        const QString content = query.value(1).toString();
        list.append(QVariantMap{{QStringLiteral("role"), role},
                                {QStringLiteral("content"),
                                 role == QLatin1String("user") ? content : TextSanitize::cleanModelText(content)},
                                {QStringLiteral("created_at"), query.value(2).toString()}});
    }
    return list;
}

bool RecordingManager::clearChatMessages(int recordingId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM chat_messages WHERE recording_id = ?"));
    query.addBindValue(recordingId);
    return execLogged(query, Logger::WARNING, QStringLiteral("Failed to clear chat messages"));
}

bool RecordingManager::removeLastChatMessage(int recordingId, const QString &role)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM chat_messages WHERE id = (SELECT id FROM chat_messages WHERE "
                                 "recording_id = ? AND role = ? ORDER BY id DESC LIMIT 1)"));
    query.addBindValue(recordingId);
    query.addBindValue(role);
    return execLogged(query, Logger::WARNING, QStringLiteral("Failed to remove last chat message"));
}
