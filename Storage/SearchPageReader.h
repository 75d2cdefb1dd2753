#pragma once

#include <QByteArrayList>
#include <QDeadlineTimer>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QTimer>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// Reads into a connection's page cache, a few milliseconds at a time on its thread's
// event loop, the pages a search for the terms will read: every row's size, which the
// ranking reads, and the hits of each term's words, the last term's being every word it
// begins. A search box starts it while it waits to search, so the search finds its
// pages in memory instead of reading them one at a time, each a read of the file (and,
// in an encrypted library, a decryption). It leaves no statement open between its
// turns, so writes and the search run as if it were not there; it stops at the first
// failure, which the search meets again and reports. Reads no more than half the
// connection's page cache for one search, so its own reads push none of it out.
class SearchPageReader
{
public:
    // For the connection the searches run on, by its name (it may close or go while this
    // lives), and the page cache they have.
    SearchPageReader(const QString &connectionName, qint64 cacheBytes);
    ~SearchPageReader();
    SearchPageReader(const SearchPageReader &) = delete;
    SearchPageReader &operator=(const SearchPageReader &) = delete;

    // Starts reading for the terms, in place of the terms read before; what was read
    // whole since the last reset() is not read again.
    void read(const QStringList &terms);
    // Stops reading and forgets what it read: for the search, after which other reads
    // may push those pages out of the cache.
    void reset();
    bool reading() const { return m_turn.isActive(); }
    // Called on the connection's thread when a read started by read() ends: all read, the
    // budget spent or a read failed.
    void setFinished(std::function<void()> finished) { m_finished = std::move(finished); }

private:
    enum class Run { Done, Paused, Failed };
    void stop();
    void turn();
    // Reads until the deadline; false when nothing is left or a read failed.
    bool stepSome(const QSqlDatabase &db, sqlite3 *handle, const QDeadlineTimer &deadline);
    // Steps the statement until it is done, the deadline passes or row() says stop.
    Run run(sqlite3 *handle, const char *sql, const QDeadlineTimer &deadline,
            const std::function<void(sqlite3_stmt *)> &bind, const std::function<bool(sqlite3_stmt *)> &row);
    qint64 missedBytes(sqlite3 *handle) const;

    QString m_connection;
    qint64 m_budgetBytes;
    QTimer m_turn;
    std::function<void()> m_finished;

    bool m_sizesRead = false;
    qint64 m_afterSize = 0; // the last row whose size was read
    QByteArray m_prefix; // the last term's, while its words are listed
    QByteArray m_afterWord; // the last word listed
    QByteArrayList m_words; // words whose hits are left to read, first first
    qint64 m_afterHit = 0; // the last hit read of m_words.first()
    QSet<QByteArray> m_readWords; // words whose hits were read whole
    qint64 m_missesAtStart = 0;
    int m_pageSize = 0;
};
