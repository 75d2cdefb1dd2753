#pragma once

// Helpers shared by the source files of RecordingManager; not for other classes.

#include "Storage/RecordingListRow.h"
#include "Utils/Logger.h"
#include "Utils/TextSanitize.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace RecordingStore {

// Every line of the store carries the store's own source name, whichever of its
// files writes it.
inline void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral("../Storage/RecordingManager.cpp"));
}

inline QString nativeCode(const QSqlQuery &query)
{
    return query.lastError().nativeErrorCode();
}

inline QString errorText(const QSqlQuery &query)
{
    return query.lastError().text();
}

// Runs a prepared statement; a failure is logged as "<failure>: [code] text".
inline bool execLogged(QSqlQuery &query, const QString &failure)
{
    if (query.exec())
        return true;
    log(Logger::CRITICAL, QStringLiteral("%1: [%2] %3").arg(failure, nativeCode(query), errorText(query)));
    return false;
}

// Runs a prepared statement; a failure is logged at the given level as
// "<failure>: text".
inline bool execLogged(QSqlQuery &query, Logger::LogLevel level, const QString &failure)
{
    if (query.exec())
        return true;
    log(level, QStringLiteral("%1: %2").arg(failure, errorText(query)));
    return false;
}

// A statement prepared on db with the values bound in order.
inline QSqlQuery prepared(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query;
}

// Begins a transaction; a failure is logged at the given level as
// "<failure>: text".
inline bool beginLogged(QSqlDatabase &db, Logger::LogLevel level, const QString &failure)
{
    if (db.transaction())
        return true;
    log(level, QStringLiteral("%1: %2").arg(failure, db.lastError().text()));
    return false;
}

// Commits, or rolls the transaction back; given a failure text, a failed commit
// is logged as "<failure>: text" first.
inline bool commitOrRollback(QSqlDatabase &db, const QString &failure = QString())
{
    if (db.commit())
        return true;
    if (!failure.isEmpty())
        log(Logger::CRITICAL, QStringLiteral("%1: %2").arg(failure, db.lastError().text()));
    db.rollback();
    return false;
}

// Runs writes (a callable returning whether they all succeeded) in one
// transaction: rolled back when they fail, committed otherwise. A failure to
// begin or to commit is logged as "<failure>: text".
template<typename Writes>
bool inTransaction(QSqlDatabase &db, const QString &failure, Writes &&writes)
{
    if (!beginLogged(db, Logger::CRITICAL, failure))
        return false;
    if (!writes()) {
        db.rollback();
        return false;
    }
    return commitOrRollback(db, failure);
}

// What a recording's files are renamed to (their name followed by this) while
// its deletion is under way.
inline QString deletingSuffix()
{
    return QStringLiteral(".deleting");
}

// The columns every statement selects that builds Recording snapshots, in the order
// RecordingManager::readRecordingRow reads them.
inline QString recordingColumns()
{
    return QStringLiteral("id, title, file_path, created_at, transcription, transcription_created_at, summary, "
                          "summary_created_at, edited_transcription, needs_processing, queued_at, processing_status, "
                          "audio_duration_seconds, folder_id, COALESCE(title_generated, 0)");
}

// A recording's stored title as every place shows it (TextSanitize::shownTitle). A title
// the program wrote that cleans to nothing (a model's title of only thinking, kept by an
// earlier version) shows as the title the program gives a recording of its own: "Recording"
// and when it was made (createdAt, UTC milliseconds; RecordingListRow::kNoTime for none).
inline QString shownTitle(const QString &stored, bool generated, qint64 createdAt)
{
    QString title = TextSanitize::shownTitle(stored, generated);
    if (!generated || !title.trimmed().isEmpty())
        return title;
    title = QCoreApplication::translate("QObject", "Recording");
    const QDateTime made = RecordingListRow::localTime(createdAt);
    if (made.isValid())
        title += QStringLiteral(" - ") + made.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return title;
}

// The one value a statement with the id bound reads; invalid when it fails or finds no row.
inline QVariant runGetter(const QSqlDatabase &db, const QString &sql, int id)
{
    QSqlQuery query = prepared(db, sql, {id});
    if (query.exec() && query.next())
        return query.value(0);
    return {};
}

// A NULL of the given type, for binding.
template<typename T>
QVariant null()
{
    return QVariant(QMetaType::fromType<T>());
}

} // namespace RecordingStore
