/*
 * Warms a connection's page cache for a coming search in short slices driven by a zero-interval
 * timer. A read request sets up the work left, then each timer turn resumes it from saved
 * positions, first the row sizes, then the hits of one word after another, and rearms the timer
 * while work and budget remain. Progress lives in the members, not in an open statement, so every
 * turn prepares its queries afresh and continues after the last row seen. A new request keeps the
 * sizes and whole words already read; only a reset drops them.
 */
#include "Storage/SearchPageReader.h"

#include "Storage/DatabaseManager.h"
#include "Storage/FtsPrefix.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/SearchQuery.h"

#include <QDeadlineTimer>
#include <QSqlDriver>

#include <sqlcipher/sqlite3.h>

#include <algorithm>

namespace {

// A turn's length: keystrokes and frames meanwhile wait no longer than this.
constexpr qint64 kTurnNs = 3'000'000;

sqlite3 *handleOf(const QSqlDatabase &db)
{
    return db.isOpen() && db.driver() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
}

} // namespace

SearchPageReader::SearchPageReader(const QString &connectionName, qint64 cacheBytes)
    : m_connection(connectionName)
    , m_budgetBytes(cacheBytes / 2)
{
    // Single shot with no delay: each turn is queued behind the events already waiting, and the
    // next exists only if turn() starts it.
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    m_turn.callOnTimeout([this] { turn(); });
}

SearchPageReader::~SearchPageReader() = default;

void SearchPageReader::read(const QStringList &terms)
{
    stop();
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    sqlite3 *handle = handleOf(db);
    if (!handle)
        return;
    const FtsPrefix::TermTokens tokens = FtsPrefix::tokens(db, terms);
    m_words.clear();
    for (const QByteArray &word : tokens.whole) {
        if (!m_readWords.contains(word) && !m_words.contains(word))
            m_words.append(word);
    }
    m_prefix = tokens.prefix;
    // The prefix's words are listed from the start again, but those in m_readWords are skipped. A
    // word left half read starts over at its first hit, since m_afterHit belongs to one word only.
    m_afterWord.clear();
    m_afterHit = 0;
    // Nothing is left to read, so no turn starts and m_finished is not called.
    if (m_sizesRead && m_words.isEmpty() && m_prefix.isEmpty())
        return;
    // The search's cache first: the default one would hold a fraction of it.
    DatabaseManager::holdSearchPages(db);
    if (m_pageSize == 0) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(handle, "PRAGMA page_size", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            m_pageSize = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        m_pageSize = m_pageSize > 0 ? m_pageSize : 4096;
    }
    // SQLite's miss counter runs on for the connection's life, so the budget is measured as the
    // growth from here.
    m_missesAtStart = missedBytes(handle);
    m_turn.start();
}

void SearchPageReader::stop()
{
    m_turn.stop();
}

void SearchPageReader::reset()
{
    stop();
    m_sizesRead = false;
    m_afterSize = 0;
    m_readWords.clear();
    m_words.clear();
    m_prefix.clear();
}

qint64 SearchPageReader::missedBytes(sqlite3 *handle) const
{
    int misses = 0;
    int highest = 0;
    sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 0);
    // Widened before multiplying, as the byte count can exceed an int.
    return qint64(misses) * m_pageSize;
}

void SearchPageReader::turn()
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    sqlite3 *handle = handleOf(db);
    if (!handle)
        return;
    const bool more = stepSome(db, handle, QDeadlineTimer(std::chrono::nanoseconds(kTurnNs), Qt::PreciseTimer));
    // The budget is checked between turns, so the last turn may overrun it. A 64 MiB cache gives
    // 32 MiB, or 8192 misses of 4096-byte pages.
    if (more && missedBytes(handle) - m_missesAtStart < m_budgetBytes)
        m_turn.start();
    else if (m_finished)
        m_finished();
}

SearchPageReader::Run SearchPageReader::run(sqlite3 *handle, const char *sql, const QDeadlineTimer &deadline,
                                            const std::function<void(sqlite3_stmt *)> &bind,
                                            const std::function<bool(sqlite3_stmt *)> &row)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return Run::Failed;
    }
    bind(statement);
    int rc = SQLITE_ROW;
    // row() saves the position before the deadline is checked, so even an expired deadline
    // advances by one row and none is skipped on resuming.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW && row(statement) && !deadline.hasExpired()) {
    }
    // Between turns the connection holds no statement, and so no read transaction.
    sqlite3_finalize(statement);
    if (rc == SQLITE_ROW)
        return Run::Paused;
    return rc == SQLITE_DONE ? Run::Done : Run::Failed;
}

bool SearchPageReader::stepSome(const QSqlDatabase &db, sqlite3 *handle, const QDeadlineTimer &deadline)
{
    while (!deadline.hasExpired()) {
        if (!m_sizesRead) {
            // The ranking reads the sizes of every row from the first hit on, and the
            // index's row count and average sizes (its record 1).
            const Run sizes = run(
                handle,
                "SELECT id, sz FROM recordings_fts_docsize WHERE id > ?1 "
                "UNION ALL SELECT 0, block FROM recordings_fts_data WHERE id = 1",
                deadline,
                [this](sqlite3_stmt *s) { sqlite3_bind_int64(s, 1, m_afterSize); },
                [this](sqlite3_stmt *s) {
                    // The second SELECT yields id 0; without max it would send the position back
                    // to the start.
                    m_afterSize = std::max(m_afterSize, sqlite3_column_int64(s, 0));
                    return true;
                });
            if (sizes == Run::Failed)
                return false;
            m_sizesRead = sizes == Run::Done;
        } else if (!m_words.isEmpty()) {
            const QByteArray phrase = SearchQuery::quoteFtsTerm(QString::fromUtf8(m_words.first())).toUtf8();
            const Run hits = run(
                handle, "SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ?1 AND rowid > ?2", deadline,
                [&](sqlite3_stmt *s) {
                    sqlite3_bind_text(s, 1, phrase.constData(), int(phrase.size()), SQLITE_TRANSIENT);
                    sqlite3_bind_int64(s, 2, m_afterHit);
                },
                [this](sqlite3_stmt *s) {
                    m_afterHit = sqlite3_column_int64(s, 0);
                    return true;
                });
            if (hits == Run::Failed)
                return false;
            if (hits == Run::Done) {
                // A word counts as read only once its hits are exhausted; a paused one stays first
                // and resumes after m_afterHit.
                m_readWords.insert(m_words.takeFirst());
                m_afterHit = 0;
            }
        } else if (!m_prefix.isEmpty()) {
            // The last term's next word.
            QByteArray next;
            if (!FtsPrefix::nextWord(db, m_prefix, m_afterWord, &next))
                return false;
            if (next.isEmpty()) {
                m_prefix.clear();
                continue;
            }
            // One word is listed at a time: the loop reads its hits through the branch above
            // before coming back for the next.
            m_afterWord = next;
            if (!m_readWords.contains(next))
                m_words.append(next);
        } else {
            return false;
        }
    }
    // Time ran out, perhaps just as the work did; the next turn then finds nothing and returns
    // false.
    return true;
}
