// The database's schema steps: each takes a library from one version to the next in its
// own transaction, so an older library ends up with the columns and tables a new one has.

#include "Storage/DatabaseManager.h"

#include <QSqlQuery>

#include "Storage/DatabaseSupport.h"
#include "Utils/Logger.h"
#include "Utils/TextSanitize.h"

using namespace DatabaseSupport;

namespace {

// The percent signs at both ends let LIKE find this wording anywhere in a text. Step 2 binds the
// same pattern twice: for chat answers and for summaries.
const char kContextSizePattern[] = "%exceeds the available context size%";

} // namespace

// Reads the stored version and runs each step above it in order, so a library at 11 runs 12, 13
// and 14, and one at 14 runs none. The first failure ends the run with false. Steps committed
// before it stay, and because each has stamped its own number, the next call resumes at the step
// that failed.
bool DatabaseManager::runMigrations()
{
    int version = 0;
    {
        // A database that never had its version set reads 0 here, so it goes through every step
        // from 1. The inner scope ends this query before the first step begins its transaction.
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: cannot read schema version: %1")
                                          .arg(query.lastError().text()));
            return false;
        }
        version = query.value(0).toInt();
    }
    // A library from a newer program is left as it is and counts as success: no step runs, and the
    // stored number is not lowered, so the newer program won't repeat its own steps.
    if (version > SCHEMA_VERSION) {
        logLine(Logger::WARNING, QStringLiteral("DatabaseManager: schema version %1 is newer than supported %2")
                                     .arg(version)
                                     .arg(SCHEMA_VERSION));
        return true;
    }

    for (int step = version + 1; step <= SCHEMA_VERSION; ++step) {
        if (!m_db.transaction()) {
            logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: migration %1: cannot begin transaction: %2")
                                          .arg(step)
                                          .arg(m_db.lastError().text()));
            return false;
        }
        // applyMigration has already logged the reason, so only the rollback is left to do. It
        // undoes every statement of the step, including columns and tables added before the
        // failing one, because SQLite's schema changes are transactional.
        if (!applyMigration(step)) {
            m_db.rollback();
            return false;
        }
        {
            QSqlQuery query(m_db);
            if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(step))) {
                logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: migration %1: %2")
                                              .arg(step)
                                              .arg(query.lastError().text()));
                // Resets the statement first, so that it is not still active on the connection
                // when the transaction is rolled back.
                query.finish();
                m_db.rollback();
                return false;
            }
            query.finish();
        }
        // A commit can fail, for instance while another connection holds the database, and leave
        // the transaction open. Rolling back ends it, so the connection is not left inside a
        // half-finished step.
        if (!m_db.commit()) {
            logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: migration %1: commit failed: %2")
                                          .arg(step)
                                          .arg(m_db.lastError().text()));
            m_db.rollback();
            return false;
        }
        logLine(Logger::INFO, QStringLiteral("DatabaseManager: schema migrated to version %1").arg(step));
    }
    return true;
}

// Table_info gives one row per column with the name in field 1, and no rows for a table that does
// not exist. A failed query also answers false; addColumnIfMissing then tries the ALTER, whose own
// error reaches the caller. The comparison is case-sensitive, so pass the name as the table
// declares it.
bool DatabaseManager::hasColumn(const QString &table, const QString &column)
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return false;
    while (query.next()) {
        if (query.value(1).toString() == column)
            return true;
    }
    return false;
}

// SQLite's ADD COLUMN has no IF NOT EXISTS and fails on a column that is already there, so the
// check comes first and an existing column counts as success, whatever its declaration. The three
// strings go into the SQL as they are, so they must be fixed text from the program, as in all the
// steps here.
bool DatabaseManager::addColumnIfMissing(const QString &table, const QString &column,
                                         const QString &declaration, QString *error)
{
    if (hasColumn(table, column))
        return true;
    return execSql(m_db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, declaration),
                   error);
}

// Runs one step's statements, chained with || so that the first failure skips the rest. It neither
// begins nor commits: runMigrations does both around it. Steps run by number, not by their place
// in the switch, so 13 and 14 can rely on columns that 3, 7 and 11 add further up or down. A new
// schema version needs its own case here.
bool DatabaseManager::applyMigration(int version)
{
    QString error;
    // Captures error by reference, so it logs the text the failing statement has just put there.
    // The message must still hold one free %1 for it. Returning false lets a case report and leave
    // in one line.
    auto fail = [&](const QString &message) {
        logLine(Logger::CRITICAL, message.arg(error));
        return false;
    };
    // Built in two parts because arg would fill every %1 at once. The first part takes the
    // version, the second adds a fresh %1 for the error: step 9 gives "DatabaseManager: migration
    // 9: %1".
    const QString stepError = QStringLiteral("DatabaseManager: migration %1: ").arg(version) + QStringLiteral("%1");

    switch (version) {
    case 1:
        if (!addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("audio_duration_seconds"),
                                QStringLiteral("INTEGER DEFAULT 0"), &error)
            || !addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("edited_transcription"),
                                   QStringLiteral("TEXT DEFAULT NULL"), &error))
            return fail(stepError);
        return true;

    case 2:
        // The timecodes index leads with recording_id and then start_time, so one recording's rows
        // can be read in time order without a sort.
        if (!removeFailedChatTurns(&error)
            || !execSql(m_db,
                        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_timecodes_recording "
                                       "ON timecodes(recording_id, start_time)"),
                        &error)
            || !execSql(m_db,
                        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_chat_messages_recording "
                                       "ON chat_messages(recording_id)"),
                        &error))
            return fail(stepError);
        return true;

    case 3:
        // The UNIQUE pair allows a label once per recording, while other recordings may use the
        // same one. Existing timecodes get a NULL speaker_id, as that column has no default. The
        // two deletes clear rows whose recording is gone; the speakers table declares no foreign
        // key either, so a deleted recording's rows do not go through the table itself.
        if (!execSql(m_db,
                     QStringLiteral("CREATE TABLE IF NOT EXISTS speakers ("
                                    "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                    "recording_id INTEGER NOT NULL, "
                                    "label TEXT NOT NULL, "
                                    "display_name TEXT, "
                                    "source TEXT NOT NULL DEFAULT 'channel', "
                                    "color_index INTEGER DEFAULT 0, "
                                    "UNIQUE(recording_id, label))"),
                     &error)
            || !execSql(m_db,
                        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_speakers_recording ON speakers(recording_id)"),
                        &error)
            || !addColumnIfMissing(QStringLiteral("timecodes"), QStringLiteral("speaker_id"),
                                   QStringLiteral("INTEGER"), &error)
            || !addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("channel_layout"),
                                   QStringLiteral("TEXT DEFAULT 'mono'"), &error)
            || !addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("diarization_status"),
                                   QStringLiteral("TEXT DEFAULT 'none'"), &error)
            || !execSql(m_db,
                        QStringLiteral("DELETE FROM timecodes WHERE recording_id NOT IN (SELECT id FROM recordings)"),
                        &error)
            || !execSql(m_db,
                        QStringLiteral(
                            "DELETE FROM chat_messages WHERE recording_id NOT IN (SELECT id FROM recordings)"),
                        &error))
            return fail(stepError);
        return true;

    case 4:
        // The model columns must exist before the two updates that fill them. These touch only
        // rows that have a text but no model name: a transcript with an empty transcription_model
        // gets 'whisper_model', while a recording without a transcript keeps ''. The octet_length
        // test is false for NULL as well as for an empty text. The index holds a recording's
        // archived results newest first.
        if (!execSql(m_db,
                     QStringLiteral("CREATE TABLE IF NOT EXISTS archived_results ("
                                    "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                    "recording_id INTEGER NOT NULL, "
                                    "kind TEXT NOT NULL, "
                                    "model_id TEXT NOT NULL DEFAULT '', "
                                    "model_name TEXT NOT NULL DEFAULT '', "
                                    "text TEXT, "
                                    "edited_text TEXT, "
                                    "created_at DATETIME, "
                                    "archived_at DATETIME DEFAULT CURRENT_TIMESTAMP)"),
                     &error)
            || !execSql(m_db,
                        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_archived_results_recording "
                                       "ON archived_results(recording_id, archived_at DESC)"),
                        &error)
            || !addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("transcription_model"),
                                   QStringLiteral("TEXT DEFAULT ''"), &error)
            || !addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("summary_model"),
                                   QStringLiteral("TEXT DEFAULT ''"), &error)
            || !addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("rerun_request"),
                                   QStringLiteral("TEXT DEFAULT ''"), &error)
            || !execSql(m_db,
                        QStringLiteral("UPDATE recordings SET transcription_model = 'whisper_model' "
                                       "WHERE COALESCE(transcription_model, '') = '' AND octet_length(transcription) > 0"),
                        &error)
            || !execSql(m_db,
                        QStringLiteral("UPDATE recordings SET summary_model = 'llama_model' "
                                       "WHERE COALESCE(summary_model, '') = '' AND octet_length(summary) > 0"),
                        &error)
            || !execSql(m_db,
                        QStringLiteral(
                            "DELETE FROM archived_results WHERE recording_id NOT IN (SELECT id FROM recordings)"),
                        &error))
            return fail(stepError);
        return true;

    case 5:
        if (!removeEmoji(&error))
            return fail(stepError);
        return true;

    // These versions change nothing in the database, but their cases must stay: without them a
    // library at 5 or 11 would reach the default branch, fail, and never get to the later steps.
    case 6:
    case 12:
        return true;

    // Only a mark is written here. The SELECT gives its single row when all three tests hold:
    // there is a full-text table, at least one recording has a generated title or a summary, and
    // no mark is waiting yet. Otherwise it inserts nothing. It reads title_generated, which step 7
    // adds.
    case 13:
        // Earlier versions indexed a summary or a title the model wrote as it was stored,
        // thinking blocks and all, so a word no place shows found the recording: the
        // index is made anew once, with the text as it is shown, after the first frame.
        if (!execSql(m_db, QStringLiteral("CREATE TABLE IF NOT EXISTS search_index_rebuild (reason TEXT)"), &error)
            || !execSql(m_db,
                        QStringLiteral("INSERT INTO search_index_rebuild (reason) SELECT 'model text indexed as shown' "
                                       "WHERE EXISTS (SELECT 1 FROM sqlite_master WHERE name = 'recordings_fts') "
                                       "AND EXISTS (SELECT 1 FROM recordings "
                                       "WHERE title_generated = 1 OR octet_length(summary) > 0) "
                                       "AND NOT EXISTS (SELECT 1 FROM search_index_rebuild)"),
                        &error))
            return fail(stepError);
        return true;

    // The key is the recording together with the stage, so one recording can be listed for both
    // stages but once for each, and OR IGNORE passes over a pair already there. A transcription
    // failure counts only where no transcript is stored, NULL or empty. The filters need
    // failure_reason from step 11 and diarization_status from step 3.
    case 14:
        // Earlier versions failed a pass whose model file turned out damaged as they failed
        // any engine fault, where this one leaves its recording waiting for a sound file.
        // Such failures are kept aside until the queue has judged them once, by whether the
        // model's file is still found damaged.
        if (!execSql(m_db,
                     QStringLiteral("CREATE TABLE IF NOT EXISTS earlier_engine_failures ("
                                    "recording_id INTEGER NOT NULL, stage TEXT NOT NULL, "
                                    "PRIMARY KEY (recording_id, stage))"),
                     &error)
            || !execSql(m_db,
                        QStringLiteral("INSERT OR IGNORE INTO earlier_engine_failures (recording_id, stage) "
                                       "SELECT id, 'transcription' FROM recordings WHERE processing_status = 'failed' "
                                       "AND failure_reason = 'transcription_engine' "
                                       "AND COALESCE(transcription, '') = ''"),
                        &error)
            || !execSql(m_db,
                        QStringLiteral("INSERT OR IGNORE INTO earlier_engine_failures (recording_id, stage) "
                                       "SELECT id, 'speakers' FROM recordings WHERE diarization_status = 'failed'"),
                        &error))
            return fail(stepError);
        return true;

    // Existing recordings get title_generated 0, so their titles are taken as they stand:
    // SEARCH_INDEX_FILL passes a title through model_text only where the value is 1.
    case 7:
        if (!addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("language"),
                                QStringLiteral("TEXT DEFAULT ''"), &error)
            || !addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("title_generated"),
                                   QStringLiteral("INTEGER DEFAULT 0"), &error)
            || !addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("summary_preset"),
                                   QStringLiteral("TEXT DEFAULT ''"), &error))
            return fail(stepError);
        return true;

    case 8:
        if (!addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("speaker_count"),
                                QStringLiteral("INTEGER DEFAULT 0"), &error))
            return fail(stepError);
        return true;

    // The column has to come before the index that names it. The index has its own message, so the
    // log tells which of the two failed.
    case 9:
        if (!addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("folder_id"),
                                QStringLiteral("INTEGER DEFAULT NULL"), &error))
            return fail(stepError);
        if (!execSql(m_db, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_recordings_folder ON recordings(folder_id)"),
                     &error))
            return fail(QStringLiteral("DatabaseManager: migration 9 index: %1"));
        return true;

    // SQLite refuses ADD COLUMN with a default of CURRENT_TIMESTAMP, which CREATE TABLE allows, so
    // the default is NULL and older recordings have no value here.
    case 10:
        if (!addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("added_at"),
                                QStringLiteral("DATETIME DEFAULT NULL"), &error))
            return fail(QStringLiteral("DatabaseManager: migration 10 (added_at): %1"));
        return true;

    case 11:
        if (!addColumnIfMissing(QStringLiteral("recordings"), QStringLiteral("failure_reason"),
                                QStringLiteral("TEXT DEFAULT NULL"), &error))
            return fail(stepError);
        return true;

    // Reached when SCHEMA_VERSION is raised without a case for the new number. Failing keeps
    // runMigrations from stamping a version whose changes were not made.
    default:
        logLine(Logger::CRITICAL, QStringLiteral("DatabaseManager: no migration defined for version %1").arg(version));
        return false;
    }
}

// Step 2: a stored "context size exceeded" answer and the question before it
// go; summaries that hold that failure are queued again.
bool DatabaseManager::removeFailedChatTurns(QString *error)
{
    const QString pattern = QString::fromLatin1(kContextSizePattern);
    // The matches are collected first and deleted once the reading query is gone, so no row is
    // removed from the table while it is being read.
    QList<QPair<qint64, qint64>> failed;
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!query.prepare(QStringLiteral("SELECT id, recording_id FROM chat_messages "
                                          "WHERE role = 'assistant' AND content LIKE ?"))) {
            return queryFailed(query, error);
        }
        query.addBindValue(pattern);
        if (!query.exec())
            return queryFailed(query, error);
        while (query.next())
            failed.append({query.value(0).toLongLong(), query.value(1).toLongLong()});
    }

    QSqlQuery del(m_db);
    // Takes the failed answer and the nearest user message before it in the same recording. With a
    // question 10 and its failed answer 11, the values 11, recording, 11 remove both. Without an
    // earlier question the subquery gives NULL, which equals no id, so only the answer goes.
    if (!del.prepare(QStringLiteral("DELETE FROM chat_messages WHERE id = ? OR id = "
                                    "(SELECT id FROM chat_messages WHERE recording_id = ? AND role = 'user' "
                                    "AND id < ? ORDER BY id DESC LIMIT 1)"))) {
        return queryFailed(del, error);
    }
    for (const auto &[id, recordingId] : std::as_const(failed)) {
        // Values fill the placeholders in order, so the id is bound twice, around the recording.
        // After each exec the binding starts again at the first placeholder, which lets one
        // prepared statement serve every pair.
        del.addBindValue(id);
        del.addBindValue(recordingId);
        del.addBindValue(id);
        if (!del.exec())
            return queryFailed(del, error);
    }
    if (!failed.isEmpty())
        logLine(Logger::INFO,
                QStringLiteral("DatabaseManager: migration 2: removed %1 failed chat turn(s)").arg(failed.size()));

    QSqlQuery requeue(m_db);
    // LIKE on a NULL summary is not true, so recordings without a summary are left alone. The
    // failure text is cleared in the same statement that queues the recording, and the transcript
    // is not touched.
    if (!requeue.prepare(QStringLiteral("UPDATE recordings SET summary = NULL, summary_created_at = NULL, "
                                        "needs_processing = 1, queued_at = CURRENT_TIMESTAMP, "
                                        "processing_status = 'pending' WHERE summary LIKE ?"))) {
        return queryFailed(requeue, error);
    }
    requeue.addBindValue(pattern);
    if (!requeue.exec())
        return queryFailed(requeue, error);
    if (requeue.numRowsAffected() > 0)
        logLine(Logger::INFO, QStringLiteral("DatabaseManager: migration 2: re-queued %1 summary(ies)")
                                  .arg(requeue.numRowsAffected()));
    return true;
}

// Step 5: emoji out of stored texts. Line breaks stay: summaries and
// transcripts are Markdown.
bool DatabaseManager::removeEmoji(QString *error)
{
    // Table and column names cannot be bound as values, so they are put into the SQL text and must
    // stay fixed strings. Every table listed needs an id column, which both statements below use.
    static const char *const kPairs[][2] = {
        {"chat_messages", "content"},
        {"recordings", "summary"},
        {"recordings", "transcription"},
        {"recordings", "edited_transcription"},
    };
    int updated = 0;
    for (const auto &pair : kPairs) {
        const QString table = QString::fromLatin1(pair[0]);
        const QString column = QString::fromLatin1(pair[1]);
        // Holds only the texts that change, already cleaned, until the reading query has ended;
        // the updates then write to the same table.
        QList<QPair<qint64, QString>> cleaned;
        {
            QSqlQuery query(m_db);
            query.setForwardOnly(true);
            // Both %1 take the column and %2 the table, as in "SELECT id, summary FROM recordings
            // WHERE summary IS NOT NULL AND summary != ''".
            if (!query.exec(QStringLiteral("SELECT id, %1 FROM %2 WHERE %1 IS NOT NULL AND %1 != ''")
                                .arg(column, table))) {
                return queryFailed(query, error);
            }
            while (query.next()) {
                const QString text = query.value(1).toString();
                if (TextSanitize::containsEmoji(text))
                    cleaned.append({query.value(0).toLongLong(), TextSanitize::stripEmoji(text)});
            }
        }
        QSqlQuery update(m_db);
        if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table, column)))
            return queryFailed(update, error);
        // A failure partway returns false, and runMigrations then rolls back the texts already
        // written for this and the earlier columns.
        for (const auto &[id, text] : std::as_const(cleaned)) {
            update.addBindValue(text);
            update.addBindValue(id);
            if (!update.exec())
                return queryFailed(update, error);
            // Counts texts written, not recordings: one with emoji in both its summary and its
            // transcript adds 2.
            ++updated;
        }
    }
    if (updated > 0)
        logLine(Logger::INFO, QStringLiteral("DatabaseManager: migration 5 cleaned emoji from %1 row(s)").arg(updated));
    return true;
}
