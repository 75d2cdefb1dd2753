#include "Storage/FtsRank.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "Storage/Fts5Api.h"
#include "Storage/QSQLCipherDriver.h"

#include <sqlcipher/sqlite3.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// SQLite's own varint (most significant group first), as FTS5 stores sizes and hits.
const unsigned char *readVarint(const unsigned char *at, const unsigned char *end, sqlite3_int64 *value)
{
    sqlite3_uint64 v = 0;
    for (int i = 0; i < 9 && at < end; ++i) {
        const unsigned char byte = *at++;
        if (i == 8) {
            *value = sqlite3_int64((v << 8) | byte);
            return at;
        }
        v = (v << 7) | (byte & 0x7f);
        if (!(byte & 0x80))
            break;
    }
    *value = sqlite3_int64(v);
    return at;
}

// Each row's length in tokens, read from the table's "%_docsize" rows by one scan that
// walks forward with the query's rows (they come in rowid order), where FTS5 would look
// every row up on its own. Rows it cannot answer for are left to FTS5 (-1).
class RowLengths
{
public:
    RowLengths(sqlite3 *db, const char *table)
    {
        char *sql = sqlite3_mprintf("SELECT id, sz FROM \"%w_docsize\" WHERE id >= ?1", table);
        if (!sql || sqlite3_prepare_v2(db, sql, -1, &m_scan, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_scan);
            m_scan = nullptr;
        }
        sqlite3_free(sql);
    }
    ~RowLengths() { sqlite3_finalize(m_scan); }
    RowLengths(const RowLengths &) = delete;
    RowLengths &operator=(const RowLengths &) = delete;

    sqlite3_int64 tokens(sqlite3_int64 rowid)
    {
        if (!m_scan)
            return -1;
        // Far ahead or behind: seek; close ahead: step, which reads the next leaf cell.
        if (!m_onRow || m_at > rowid || rowid - m_at > 32) {
            sqlite3_reset(m_scan);
            sqlite3_bind_int64(m_scan, 1, rowid);
            step();
        }
        while (m_onRow && m_at < rowid)
            step();
        if (!m_onRow || m_at != rowid)
            return -1;
        const auto *at = static_cast<const unsigned char *>(sqlite3_column_blob(m_scan, 1));
        const unsigned char *end = at + sqlite3_column_bytes(m_scan, 1);
        sqlite3_int64 total = 0;
        while (at && at < end) {
            sqlite3_int64 column = 0;
            at = readVarint(at, end, &column);
            total += column;
        }
        return total;
    }

private:
    void step()
    {
        m_onRow = sqlite3_step(m_scan) == SQLITE_ROW;
        if (m_onRow)
            m_at = sqlite3_column_int64(m_scan, 0);
    }

    sqlite3_stmt *m_scan = nullptr;
    sqlite3_int64 m_at = 0;
    bool m_onRow = false;
};

// What bm25() works out once per query: the average row length and each phrase's IDF;
// and what each row reuses.
struct QueryFigures
{
    double averageLength = 0;
    std::vector<double> idf;
    std::vector<double> frequency; // per phrase
    std::vector<double> weight;    // per column
    std::unique_ptr<RowLengths> lengths;
    bool lengthsChecked = false;
};

int countRow(const Fts5ExtensionApi *, Fts5Context *, void *count)
{
    ++*static_cast<sqlite3_int64 *>(count);
    return SQLITE_OK;
}

// As bm25() computes them: tokens over rows of the whole table, and per phrase
// log((N - n + 0.5) / (n + 0.5)) over the rows n that hold it, never below 1e-6.
int computeQueryFigures(const Fts5ExtensionApi *api, Fts5Context *fts, QueryFigures *figures)
{
    sqlite3_int64 rows = 0;
    sqlite3_int64 tokens = 0;
    int rc = api->xRowCount(fts, &rows);
    if (rc == SQLITE_OK)
        rc = api->xColumnTotalSize(fts, -1, &tokens);
    if (rc != SQLITE_OK)
        return rc;
    figures->averageLength = double(tokens) / double(rows);
    const int phrases = api->xPhraseCount(fts);
    figures->idf.assign(phrases, 0.0);
    figures->frequency.assign(phrases, 0.0);
    figures->weight.assign(api->xColumnCount(fts), 1.0);
    for (int phrase = 0; phrase < phrases; ++phrase) {
        sqlite3_int64 hits = 0;
        rc = api->xQueryPhrase(fts, phrase, &hits, countRow);
        if (rc != SQLITE_OK)
            return rc;
        const double idf = std::log((double(rows) - double(hits) + 0.5) / (double(hits) + 0.5));
        figures->idf[phrase] = idf <= 0.0 ? 1e-6 : idf;
    }
    return SQLITE_OK;
}

// Adds the column's weight for each hit of the phrase in the row, in the order of the
// hits (column, then offset) as bm25() adds them. The hits are read straight from the
// phrase's position list, which xPhraseFirstColumn() leaves in the iterator: varints,
// each a hit, except the column marker 0x01 with the column number after it.
int phraseFrequency(const Fts5ExtensionApi *api, Fts5Context *fts, int phrase,
                    const std::vector<double> &weight, double *frequency)
{
    Fts5PhraseIter hits;
    int column = -1;
    const int rc = api->xPhraseFirstColumn(fts, phrase, &hits, &column);
    if (rc != SQLITE_OK)
        return rc;
    double sum = 0.0;
    const unsigned char *at = hits.a;
    const unsigned char *end = hits.b;
    while (column >= 0 && at && at < end) {
        if (*at == 0x01) {
            sqlite3_int64 next = 0;
            at = readVarint(at + 1, end, &next);
            column = int(next);
            continue;
        }
        while (at < end && (*at & 0x80))
            ++at;
        ++at;
        if (std::size_t(column) < weight.size())
            sum += weight[column];
    }
    *frequency = sum;
    return SQLITE_OK;
}

// The row's length in tokens. The scan is trusted once its first row agrees with FTS5.
int rowLength(const Fts5ExtensionApi *api, Fts5Context *fts, QueryFigures *figures, sqlite3_int64 *length)
{
    const sqlite3_int64 scanned = figures->lengths ? figures->lengths->tokens(api->xRowid(fts)) : -1;
    if (scanned >= 0 && figures->lengthsChecked) {
        *length = scanned;
        return SQLITE_OK;
    }
    int tokens = 0;
    const int rc = api->xColumnSize(fts, -1, &tokens);
    if (rc != SQLITE_OK)
        return rc;
    if (!figures->lengthsChecked) {
        figures->lengthsChecked = true;
        if (scanned != tokens)
            figures->lengths.reset();
    }
    *length = tokens;
    return SQLITE_OK;
}

// tolvan_bm25(table, 'table', weights...): bm25(table, weights...), the same score.
void rankRow(const Fts5ExtensionApi *api, Fts5Context *fts, sqlite3_context *context, int argCount,
             sqlite3_value **args)
{
    constexpr double k1 = 1.2;
    constexpr double b = 0.75;

    auto *figures = static_cast<QueryFigures *>(api->xGetAuxdata(fts, 0));
    if (!figures) {
        figures = new QueryFigures;
        int rc = computeQueryFigures(api, fts, figures);
        if (rc == SQLITE_OK && argCount > 0 && sqlite3_value_type(args[0]) == SQLITE_TEXT) {
            figures->lengths = std::make_unique<RowLengths>(
                static_cast<sqlite3 *>(api->xUserData(fts)),
                reinterpret_cast<const char *>(sqlite3_value_text(args[0])));
        }
        if (rc == SQLITE_OK)
            rc = api->xSetAuxdata(fts, figures, [](void *p) { delete static_cast<QueryFigures *>(p); });
        else
            delete figures;
        if (rc != SQLITE_OK) {
            sqlite3_result_error_code(context, rc);
            return;
        }
    }

    const int weights = argCount - 1; // after the table's name
    for (std::size_t column = 0; column < figures->weight.size(); ++column)
        figures->weight[column] = int(column) < weights ? sqlite3_value_double(args[column + 1]) : 1.0;
    for (std::size_t phrase = 0; phrase < figures->frequency.size(); ++phrase) {
        if (const int rc = phraseFrequency(api, fts, int(phrase), figures->weight, &figures->frequency[phrase]);
            rc != SQLITE_OK) {
            sqlite3_result_error_code(context, rc);
            return;
        }
    }
    sqlite3_int64 rowTokens = 0;
    if (const int rc = rowLength(api, fts, figures, &rowTokens); rc != SQLITE_OK) {
        sqlite3_result_error_code(context, rc);
        return;
    }

    const double length = double(rowTokens);
    double score = 0.0;
    for (std::size_t phrase = 0; phrase < figures->idf.size(); ++phrase) {
        const double f = figures->frequency[phrase];
        score += figures->idf[phrase] * ((f * (k1 + 1.0)) / (f + k1 * (1 - b + b * length / figures->averageLength)));
    }
    sqlite3_result_double(context, -1.0 * score);
}

// The function reads FTS5's position lists and row sizes itself: before it is used,
// it must rank a small table of varied rows exactly as bm25() does.
bool ranksLikeBm25(const QSqlDatabase &db, QString *error)
{
    QSqlQuery query(db);
    const auto fail = [&](const QString &why) {
        *error = why;
        query.exec(QStringLiteral("DROP TABLE IF EXISTS temp.tolvan_rank_probe"));
        return false;
    };
    if (!query.exec(QStringLiteral("CREATE VIRTUAL TABLE temp.tolvan_rank_probe USING fts5(a, b, c)")))
        return fail(query.lastError().text());
    const QString rows[][3] = {
        {QStringLiteral("plan plan"), QStringLiteral("the plan for the week"), QString()},
        {QStringLiteral("week"), QStringLiteral("plans and planning, plan b"), QStringLiteral("plan")},
        {QString(), QStringLiteral("nothing here"), QStringLiteral("plan plan plan plan")},
        {QStringLiteral("a long title about the plan"), QStringLiteral("week ").repeated(200) + QStringLiteral("plan"),
         QStringLiteral("week plan")},
    };
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO temp.tolvan_rank_probe(a, b, c) VALUES (?, ?, ?)"));
    for (const auto &row : rows) {
        for (int column = 0; column < 3; ++column)
            insert.bindValue(column, row[column]);
        if (!insert.exec())
            return fail(insert.lastError().text());
    }
    insert.finish();
    for (const char *match : {"\"plan\"", "\"week\" \"plan\"*", "\"plan\" OR \"week\" OR \"nothing\""}) {
        query.prepare(QStringLiteral("SELECT bm25(tolvan_rank_probe, 5.0, 1.0, 2.0), %1(tolvan_rank_probe, "
                                     "'tolvan_rank_probe', 5.0, 1.0, 2.0) FROM temp.tolvan_rank_probe "
                                     "WHERE tolvan_rank_probe MATCH ?")
                          .arg(QLatin1StringView(FtsRank::FunctionName)));
        query.addBindValue(QString::fromLatin1(match));
        if (!query.exec())
            return fail(query.lastError().text());
        while (query.next()) {
            if (query.value(0).toDouble() != query.value(1).toDouble())
                return fail(QStringLiteral("its scores differ from bm25()"));
        }
    }
    query.finish();
    query.exec(QStringLiteral("DROP TABLE temp.tolvan_rank_probe"));
    return true;
}

} // namespace

namespace FtsRank {

bool install(const QSqlDatabase &db, QString *error)
{
    sqlite3 *handle = db.driver() && db.isOpen() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
    if (!handle) {
        *error = QStringLiteral("the connection is not open");
        return false;
    }
    fts5_api *api = fts5ApiOf(handle);
    if (!api || api->iVersion < 2) {
        *error = QStringLiteral("FTS5 offers no extension interface");
        return false;
    }
    const int rc = api->xCreateFunction(api, FunctionName, handle, rankRow, nullptr);
    if (rc != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errstr(rc));
        return false;
    }
    return ranksLikeBm25(db, error);
}

QString expression(bool installed, const QString &table, const QString &weights)
{
    if (!installed)
        return QStringLiteral("bm25(%1, %2)").arg(table, weights);
    return QStringLiteral("%1(%2, '%2', %3)").arg(QLatin1StringView(FunctionName), table, weights);
}

} // namespace FtsRank
