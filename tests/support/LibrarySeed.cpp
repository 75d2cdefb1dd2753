/*
 * Fills the recordings table with made-up text drawn from a seeded generator, then rebuilds the
 * full-text index from it. The rows go in under one transaction, so a failed insert leaves none
 * behind. The index is filled after that commit, by one statement or by one per row, which differ
 * in how its segments come about. It all runs on the connection registered under DatabaseManager's
 * name, which must exist beforehand.
 */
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

bool seedLibrary(const QString &libraryDir, int count, int transcriptWords, quint32 seed, SeedIndex index)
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
        // Title, transcription and summary draw from one generator in turn, so changing a word
        // count or the order of these calls changes the later texts for the same seed.
        insert.addBindValue(seededText(random, 4));
        insert.addBindValue(QStringLiteral("%1/Records/%2_record.flac").arg(libraryDir).arg(i));
        // Runs from 600 to 3599 seconds: row 2999 gets 3599 and row 3000 is back at 600.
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
    // The added word is not in kWords, so a search can single out these few rows: with ids 1 to
    // 2000, rows 997 and 1994.
    QSqlQuery(db).exec(QStringLiteral("UPDATE recordings SET summary = summary || ' zeppelin' WHERE id % 997 = 0"));
    if (!db.commit())
        return false;
    if (!DatabaseManager::s_ftsAvailable)
        return true;
    const QString fill = QString::fromLatin1(DatabaseManager::SEARCH_INDEX_FILL);
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM recordings_fts"));
    if (index == SeedIndex::Bulk) {
        QSqlQuery(db).exec(fill);
        return true;
    }
    // Each commit adds a segment that FTS5 merges as the store's own writes would.
    QSqlQuery ids(db);
    ids.setForwardOnly(true);
    if (!ids.exec(QStringLiteral("SELECT id FROM recordings ORDER BY id")))
        return false;
    // The ids are collected first, so the SELECT is finished before the writes start.
    QList<int> all;
    while (ids.next())
        all.append(ids.value(0).toInt());
    ids.finish();
    QSqlQuery synchronous(db);
    const QString before = synchronous.exec(QStringLiteral("PRAGMA synchronous")) && synchronous.next()
                               ? synchronous.value(0).toString()
                               : QStringLiteral("2");
    synchronous.finish();
    // The seed's commits need not reach the disk one by one; the index is the same.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    QSqlQuery one(db);
    // Appending WHERE works only while the fill statement has no WHERE clause or closing semicolon
    // of its own.
    one.prepare(fill + QStringLiteral(" WHERE id = ?"));
    bool ok = true;
    for (int id : std::as_const(all)) {
        one.addBindValue(id);
        // Calls exec() before testing ok, so a failed row is remembered and the remaining rows are
        // still tried.
        ok = one.exec() && ok;
    }
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = ") + before);
    return ok;
}

} // namespace TestSupport
