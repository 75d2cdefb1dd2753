#include "Storage/FtsSnippets.h"

#include "Storage/SearchQuery.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include "Storage/QSQLCipherDriver.h"

#include <sqlcipher/sqlite3.h>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// The snippet columns as the search has always asked for them: "[" and "]" around each
// hit, "…" where text was cut, at most 12 tokens.
QString snippetColumns(const QString &table)
{
    QStringList columns;
    for (int column = 0; column < 3; ++column)
        columns << QStringLiteral("snippet(%1, %2, '[', ']', '\u2026', 12)").arg(table).arg(column);
    return columns.join(QStringLiteral(", "));
}

// Reads one column of the full-text table's own copy of the texts. Opening a blob
// reads only the bytes asked for, where a query would load the whole value.
class ContentReader
{
public:
    ContentReader(sqlite3 *db, const char *column)
        : m_db(db)
        , m_column(column)
    {
    }
    ~ContentReader() { sqlite3_blob_close(m_blob); }
    ContentReader(const ContentReader &) = delete;
    ContentReader &operator=(const ContentReader &) = delete;

    // Up to maxBytes (all when negative); *whole tells whether that was everything.
    bool read(qint64 row, int maxBytes, QByteArray *out, bool *whole)
    {
        if (m_blob && sqlite3_blob_reopen(m_blob, row) != SQLITE_OK) {
            sqlite3_blob_close(m_blob);
            m_blob = nullptr;
        }
        if (!m_blob
            && sqlite3_blob_open(m_db, "main", "recordings_fts_content", m_column, row, 0, &m_blob) != SQLITE_OK) {
            sqlite3_blob_close(m_blob);
            m_blob = nullptr;
            return false;
        }
        const int size = sqlite3_blob_bytes(m_blob);
        const int n = maxBytes < 0 ? size : qMin(size, maxBytes);
        out->resize(n);
        if (n > 0 && sqlite3_blob_read(m_blob, out->data(), n, 0) != SQLITE_OK)
            return false;
        *whole = n == size;
        return true;
    }

private:
    sqlite3 *m_db;
    const char *m_column;
    sqlite3_blob *m_blob = nullptr;
};

// A cut head ends after its last blank, or else at a character boundary, so that no
// word reaches the copy half.
void cutAtWordEnd(QByteArray *head)
{
    qsizetype end = head->size();
    while (end > 0 && !QByteArrayView(" \t\r\n").contains(head->at(end - 1)))
        --end;
    if (end == 0) {
        end = head->size();
        while (end > 0 && (uchar(head->at(end - 1)) & 0xC0) == 0x80)
            --end;
        if (end > 0 && uchar(head->at(end - 1)) >= 0xC0)
            --end; // the lead byte of the character that was cut
    }
    head->truncate(end);
}

// Any of the terms, the last as a prefix: in a copy that lacks part of a row, a row still
// matches through what it holds, and each column's hits are the ones the full query finds.
QString anyTermExpression(const QStringList &terms)
{
    QStringList pieces;
    for (const QString &term : terms)
        pieces << SearchQuery::quoteFtsTerm(term);
    if (!pieces.isEmpty())
        pieces.last().append(u'*');
    return pieces.join(QStringLiteral(" OR "));
}

bool hasHit(const QString &snippet)
{
    return snippet.contains(u'[');
}

} // namespace

namespace FtsSnippets {

bool build(const QSqlDatabase &db, const QString &ftsExpression, const QStringList &terms,
           const QList<int> &ids, QHash<int, std::array<QString, 3>> *snippets, QString *error)
{
    snippets->clear();
    if (ids.isEmpty())
        return true;
    sqlite3 *handle = db.driver() ? db.driver()->handle().value<sqlite3 *>() : nullptr;

    // Rows the head copy cannot answer for, read whole from the library's table.
    QList<int> whole;
    QSet<int> truncated;
    bool copied = false;
    if (handle) {
        // The build keeps temporary tables in memory, so no text reaches a file.
        QSqlQuery query(db);
        copied = query.exec(QStringLiteral(
                     "CREATE VIRTUAL TABLE IF NOT EXISTS temp.recordings_fts_heads USING fts5(title, transcript, "
                     "summary, tokenize = 'unicode61 remove_diacritics 2')"));
    }
    ContentReader titles(handle, "c0");
    ContentReader transcripts(handle, "c1");
    ContentReader summaries(handle, "c2");
    // Copies the rows: title, transcript head, and the summary where the transcript is
    // whole or `summaryOfCut` asks for it (a cut row reaches its summary only through
    // every page of its transcript).
    const auto copy = [&](const QList<int> &rows, bool summaryOfCut) {
        QSqlQuery insert(db);
        if (!QSqlQuery(db).exec(QStringLiteral("DELETE FROM temp.recordings_fts_heads"))
            || !insert.prepare(QStringLiteral(
                "INSERT INTO temp.recordings_fts_heads(rowid, title, transcript, summary) VALUES (?, ?, ?, ?)"))) {
            *error = insert.lastError().text();
            return false;
        }
        for (int id : rows) {
            QByteArray title;
            QByteArray transcript;
            QByteArray summary;
            bool titleWhole = false;
            bool transcriptWhole = false;
            bool summaryWhole = false;
            if (!titles.read(id, -1, &title, &titleWhole) || !transcripts.read(id, HeadBytes, &transcript, &transcriptWhole)
                || ((transcriptWhole || summaryOfCut) && !summaries.read(id, -1, &summary, &summaryWhole))) {
                whole.append(id);
                continue;
            }
            if (!transcriptWhole) {
                cutAtWordEnd(&transcript);
                truncated.insert(id);
            }
            insert.bindValue(0, id);
            insert.bindValue(1, QString::fromUtf8(title));
            insert.bindValue(2, QString::fromUtf8(transcript));
            insert.bindValue(3, QString::fromUtf8(summary));
            if (!insert.exec()) {
                *error = insert.lastError().text();
                return false;
            }
        }
        return true;
    };
    // The copy's snippets: a cut row counts when its title or head holds a hit, or,
    // with `summaryOfCut`, when its summary does.
    const auto snippetsOfCopy = [&](bool summaryOfCut) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.prepare(QStringLiteral("SELECT rowid, %1 FROM temp.recordings_fts_heads "
                                          "WHERE recordings_fts_heads MATCH ?")
                               .arg(snippetColumns(QStringLiteral("recordings_fts_heads"))))) {
            *error = query.lastError().text();
            return false;
        }
        query.addBindValue(anyTermExpression(terms));
        if (!query.exec()) {
            *error = query.lastError().text();
            return false;
        }
        while (query.next()) {
            const int id = query.value(0).toInt();
            std::array<QString, 3> row{query.value(1).toString(), query.value(2).toString(),
                                       query.value(3).toString()};
            if (truncated.contains(id)) {
                if (!hasHit(row[0]) && !hasHit(row[1]) && !(summaryOfCut && hasHit(row[2])))
                    continue; // the hit lies further in
                if (hasHit(row[1]) && !row[1].endsWith(kEllipsis))
                    row[1] += kEllipsis;
            }
            snippets->insert(id, row);
        }
        return true;
    };

    if (copied) {
        copied = copy(ids, false) && snippetsOfCopy(false);
        // Cut rows without a hit in title or head: when the index shows none in the rest
        // of the transcript either, the summary's passage stands, from a copy with the
        // summary; otherwise the row is read whole below.
        QList<int> summaryOnly;
        QSqlQuery transcriptHit(db);
        transcriptHit.setForwardOnly(true);
        const bool canAsk = copied
            && transcriptHit.prepare(
                QStringLiteral("SELECT 1 FROM recordings_fts WHERE recordings_fts MATCH ? AND rowid = ?"));
        const QString inTranscript = QStringLiteral("transcript : (%1)").arg(anyTermExpression(terms));
        for (int id : ids) {
            if (!canAsk || !truncated.contains(id) || snippets->contains(id))
                continue;
            transcriptHit.bindValue(0, inTranscript);
            transcriptHit.bindValue(1, id);
            if (transcriptHit.exec() && !transcriptHit.next())
                summaryOnly.append(id);
        }
        transcriptHit.finish();
        if (copied && !summaryOnly.isEmpty())
            copied = copy(summaryOnly, true) && snippetsOfCopy(true);
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM temp.recordings_fts_heads"));
    }
    for (int id : ids) {
        if (!snippets->contains(id) && !whole.contains(id))
            whole.append(id);
    }
    if (whole.isEmpty())
        return true;

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT %1 FROM recordings_fts WHERE recordings_fts MATCH ? AND rowid = ?")
                           .arg(snippetColumns(QStringLiteral("recordings_fts"))))) {
        *error = query.lastError().text();
        return false;
    }
    for (int id : std::as_const(whole)) {
        query.bindValue(0, ftsExpression);
        query.bindValue(1, id);
        if (!query.exec()) {
            *error = query.lastError().text();
            return false;
        }
        if (query.next())
            snippets->insert(id, {query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    }
    return true;
}

} // namespace FtsSnippets
