#include "LibrarySeed.h"

#include "Storage/DatabaseManager.h"
#include "Storage/RecordingManager.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>

#include <iterator>

namespace TestSupport {

namespace {

const char *const kWords[] = {
    "budget", "review", "meeting", "project", "timeline", "customer", "release", "quality", "design",
    "hiring", "roadmap", "marketing", "numbers", "quarter", "planning", "feedback", "support", "infrastructure",
    "security", "training", "sales", "contract", "partner", "launch", "migration", "testing", "performance",
    "we", "should", "the", "and", "then", "will", "next", "week", "agreed", "decided", "about", "with"};

} // namespace

QString seededText(QRandomGenerator &random, int words)
{
    QStringList out;
    out.reserve(words);
    for (int i = 0; i < words; ++i)
        out.append(QLatin1String(kWords[random.bounded(int(std::size(kWords)))]));
    return out.join(QLatin1Char(' '));
}

bool seedLibrary(const QString &libraryDir, int count, int transcriptWords, quint32 seed)
{
    QSqlDatabase db = QSqlDatabase::database(QString(DatabaseManager::CONNECTION_NAME));
    QRandomGenerator random(seed);
    if (!db.transaction())
        return false;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO recordings (title, file_path, audio_duration_seconds, created_at, "
                                  "transcription, transcription_created_at, summary, summary_created_at, "
                                  "processing_status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'none')"));
    const QDateTime start(QDate(2022, 1, 1), QTime(9, 0), QTimeZone::UTC);
    for (int i = 0; i < count; ++i) {
        const QString when = RecordingManager::toDbDateTime(start.addSecs(qint64(i) * 3600));
        insert.addBindValue(seededText(random, 4));
        insert.addBindValue(QStringLiteral("%1/Records/%2_record.flac").arg(libraryDir).arg(i));
        insert.addBindValue(600 + i % 3000);
        insert.addBindValue(when);
        insert.addBindValue(seededText(random, transcriptWords));
        insert.addBindValue(when);
        insert.addBindValue(seededText(random, 60));
        insert.addBindValue(when);
        if (!insert.exec()) {
            db.rollback();
            return false;
        }
    }
    QSqlQuery(db).exec(QStringLiteral("UPDATE recordings SET summary = summary || ' zeppelin' WHERE id % 997 = 0"));
    if (!db.commit())
        return false;
    if (DatabaseManager::s_ftsAvailable) {
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM recordings_fts"));
        QSqlQuery(db).exec(QStringLiteral(
            "INSERT INTO recordings_fts(rowid, title, transcript, summary) SELECT id, title, "
            "COALESCE(NULLIF(edited_transcription, ''), transcription, ''), COALESCE(summary, '') FROM recordings"));
    }
    return true;
}

} // namespace TestSupport
