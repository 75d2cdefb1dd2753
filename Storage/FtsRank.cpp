#include "Storage/FtsRank.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "Storage/Fts5Api.h"
#include "Storage/QSQLCipherDriver.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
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
        return at ? FtsRank::rowTokens(at, at + sqlite3_column_bytes(m_scan, 1), -1) : 0;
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

// What bm25() works out once per query: the average row length and each word's IDF;
// and what each row reuses. A word is a phrase of the query, or with the grouped form
// the phrases that stand for the words one prefix begins.
struct QueryFigures
{
    double averageLength = 0;
    std::vector<int> wordOf;                     // per phrase
    std::vector<double> idf;                     // per word
    std::vector<double> frequency;               // per word
    std::vector<double> weight;                  // per column
    std::vector<std::vector<sqlite3_int64>> hits; // per word, per column
    std::unique_ptr<RowLengths> lengths;
    bool lengthsChecked = false;
};

// The function's own data: the connection, and which of the functions it is.
enum class Form { Plain, Grouped, Tally };

struct FunctionData
{
    sqlite3 *db;
    Form form;
};

// What the tallying function leaves for FtsRank::best: per word the rows that hold it,
// and per row that holds every word its frequencies and length.
struct Tally
{
    static constexpr const char *PointerType = "tolvan_bm25_tally";
    QueryFigures figures;
    sqlite3_int64 tableRows = 0;
    std::vector<sqlite3_int64> rowsWith; // per word
    std::vector<sqlite3_int64> rowids;   // per row holding every word, in the order read
    std::vector<double> frequencies;     // per such row, per word
    std::vector<sqlite3_int64> lengths;  // per such row
    std::vector<char> found;             // per word, of the row at hand
    bool started = false;
};

int countRow(const Fts5ExtensionApi *, Fts5Context *, void *count)
{
    ++*static_cast<sqlite3_int64 *>(count);
    return SQLITE_OK;
}

int collectRow(const Fts5ExtensionApi *api, Fts5Context *fts, void *rows)
{
    static_cast<std::vector<sqlite3_int64> *>(rows)->push_back(api->xRowid(fts));
    return SQLITE_OK;
}

// "0 1 1": per phrase, the word it belongs to; words numbered from 0 in order, each
// phrase of a word right after the previous one. False when the text says otherwise.
bool parseWords(const char *text, int phrases, std::vector<int> *wordOf)
{
    wordOf->clear();
    const QList<QByteArray> fields = QByteArray(text ? text : "").split(' ');
    for (const QByteArray &field : fields) {
        bool ok = false;
        const int word = field.toInt(&ok);
        const int last = wordOf->empty() ? -1 : wordOf->back();
        if (!ok || (word != last && word != last + 1))
            return false;
        wordOf->push_back(word);
    }
    return int(wordOf->size()) == phrases && !wordOf->empty() && wordOf->front() == 0;
}

// The rows that hold any phrase of the word. Each phrase gives its rows in rowid
// order, so the rows of several are counted by merging the lists.
int wordRows(const Fts5ExtensionApi *api, Fts5Context *fts, const std::vector<int> &wordOf, int word,
             sqlite3_int64 *rows)
{
    const auto first = std::find(wordOf.cbegin(), wordOf.cend(), word);
    const auto last = std::find_if(first, wordOf.cend(), [word](int w) { return w != word; });
    if (last - first == 1)
        return api->xQueryPhrase(fts, int(first - wordOf.cbegin()), rows, countRow);
    std::vector<sqlite3_int64> merged;
    std::vector<sqlite3_int64> phraseRows;
    std::vector<sqlite3_int64> both;
    for (auto phrase = first; phrase != last; ++phrase) {
        phraseRows.clear();
        if (const int rc = api->xQueryPhrase(fts, int(phrase - wordOf.cbegin()), &phraseRows, collectRow);
            rc != SQLITE_OK)
            return rc;
        both.clear();
        both.reserve(merged.size() + phraseRows.size());
        std::set_union(merged.cbegin(), merged.cend(), phraseRows.cbegin(), phraseRows.cend(),
                       std::back_inserter(both));
        merged.swap(both);
    }
    *rows = sqlite3_int64(merged.size());
    return SQLITE_OK;
}

// What bm25() works out once per query but the IDF: tokens over rows of the whole table,
// and the words of the phrases.
int computeTableFigures(const Fts5ExtensionApi *api, Fts5Context *fts, const char *groups, QueryFigures *figures,
                        sqlite3_int64 *rows)
{
    sqlite3_int64 tokens = 0;
    int rc = api->xRowCount(fts, rows);
    if (rc == SQLITE_OK)
        rc = api->xColumnTotalSize(fts, -1, &tokens);
    if (rc != SQLITE_OK)
        return rc;
    figures->averageLength = double(tokens) / double(*rows);
    const int phrases = api->xPhraseCount(fts);
    if (groups) {
        if (!parseWords(groups, phrases, &figures->wordOf))
            return SQLITE_ERROR;
    } else {
        figures->wordOf.resize(phrases);
        std::iota(figures->wordOf.begin(), figures->wordOf.end(), 0);
    }
    const int words = figures->wordOf.empty() ? 0 : figures->wordOf.back() + 1;
    const int columns = api->xColumnCount(fts);
    figures->idf.assign(words, 0.0);
    figures->frequency.assign(words, 0.0);
    figures->weight.assign(columns, 1.0);
    figures->hits.assign(words, std::vector<sqlite3_int64>(columns, 0));
    return SQLITE_OK;
}

// The table's figures and each word's IDF over the rows its phrases find on their own.
int computeQueryFigures(const Fts5ExtensionApi *api, Fts5Context *fts, const char *groups, QueryFigures *figures)
{
    sqlite3_int64 rows = 0;
    int rc = computeTableFigures(api, fts, groups, figures, &rows);
    for (std::size_t word = 0; rc == SQLITE_OK && word < figures->idf.size(); ++word) {
        sqlite3_int64 hits = 0;
        rc = wordRows(api, fts, figures->wordOf, int(word), &hits);
        figures->idf[word] = FtsRank::inverseFrequency(rows, hits);
    }
    return rc;
}

// The bytes below 0x80 in [at, end): a varint's last byte is the only one below 0x80,
// so they count the varints that end there. Eight bytes at a time: a common word's
// position lists are megabytes per search.
std::size_t varintEnds(const unsigned char *at, const unsigned char *end)
{
    constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
    std::size_t ends = std::size_t(end - at);
    for (; end - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        ends -= std::size_t((((word >> 7) & kLowBits) * kLowBits) >> 56);
    }
    for (; at < end; ++at)
        ends -= *at >> 7;
    return ends;
}

// The next column marker from `from`, which begins a varint: a byte 0x01 that begins
// one, that is, follows a varint's last byte (a hit is never below 2, so never 0x01);
// `end` when the list has none.
const unsigned char *nextColumnMarker(const unsigned char *from, const unsigned char *end)
{
    for (const unsigned char *at = from; at < end; ++at) {
        at = static_cast<const unsigned char *>(std::memchr(at, 0x01, std::size_t(end - at)));
        if (!at)
            return end;
        if (at == from || !(at[-1] & 0x80))
            return at;
    }
    return end;
}

// Counts the phrase's hits in the row per column. The hits are read straight from the
// phrase's position list, which xPhraseFirstColumn() leaves in the iterator: varints,
// each a hit, except the column marker 0x01 with the column number after it. *found
// tells whether the row has the phrase at all.
int countPhraseHits(const Fts5ExtensionApi *api, Fts5Context *fts, int phrase, std::vector<sqlite3_int64> *hits,
                    bool *found = nullptr)
{
    Fts5PhraseIter iterator;
    int column = -1;
    const int rc = api->xPhraseFirstColumn(fts, phrase, &iterator, &column);
    if (rc != SQLITE_OK)
        return rc;
    if (found)
        *found = column >= 0;
    if (column < 0 || !iterator.a)
        return SQLITE_OK;
    const unsigned char *at = iterator.a;
    const unsigned char *end = iterator.b;
    std::size_t current = std::size_t(column);
    while (at < end) {
        const unsigned char *marker = nextColumnMarker(at, end);
        if (current < hits->size())
            (*hits)[current] += sqlite3_int64(varintEnds(at, marker));
        if (marker == end)
            break;
        sqlite3_int64 next = 0;
        at = readVarint(marker + 1, end, &next);
        current = std::size_t(next);
    }
    return SQLITE_OK;
}

// The column's weight added once per hit, in the order of the hits (column, then
// offset) as bm25() adds them: within a column every addition is the same. With whole
// weights (the search's are 5, 1 and 2) every partial sum is a whole number well within
// a double's exact range, so counting times weight gives the very same sum at once.
double weightedHits(const std::vector<sqlite3_int64> &hits, const std::vector<double> &weight)
{
    constexpr double kWholeWeight = 1 << 20;
    constexpr sqlite3_int64 kHits = sqlite3_int64(1) << 30;
    const bool whole = std::all_of(weight.cbegin(), weight.cend(),
                                   [](double w) { return w == std::trunc(w) && std::fabs(w) <= kWholeWeight; })
        && std::all_of(hits.cbegin(), hits.cend(), [](sqlite3_int64 n) { return n < kHits; });
    double sum = 0.0;
    if (whole) {
        for (std::size_t column = 0; column < hits.size(); ++column)
            sum += double(hits[column]) * weight[column];
        return sum;
    }
    for (std::size_t column = 0; column < hits.size(); ++column) {
        for (sqlite3_int64 hit = 0; hit < hits[column]; ++hit)
            sum += weight[column];
    }
    return sum;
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

// The row's hits of each word, weighted by column, into figures->frequency, after the
// weights from args; per word whether the row holds it, when `found` is given.
int readRowHits(const Fts5ExtensionApi *api, Fts5Context *fts, QueryFigures *figures, int weights,
                sqlite3_value **args, std::vector<char> *found = nullptr)
{
    for (std::size_t column = 0; column < figures->weight.size(); ++column)
        figures->weight[column] = int(column) < weights ? sqlite3_value_double(args[column]) : 1.0;
    for (auto &hits : figures->hits)
        std::fill(hits.begin(), hits.end(), 0);
    if (found)
        found->assign(figures->hits.size(), 0);
    for (std::size_t phrase = 0; phrase < figures->wordOf.size(); ++phrase) {
        const int word = figures->wordOf[phrase];
        bool has = false;
        if (const int rc = countPhraseHits(api, fts, int(phrase), &figures->hits[word], &has); rc != SQLITE_OK)
            return rc;
        if (found && has)
            (*found)[word] = 1;
    }
    for (std::size_t word = 0; word < figures->frequency.size(); ++word)
        figures->frequency[word] = weightedHits(figures->hits[word], figures->weight);
    return SQLITE_OK;
}

// bm25()'s score of a row of the given length whose words have the given frequencies.
double rowScore(const QueryFigures &figures, const double *frequency, sqlite3_int64 rowTokens)
{
    const double length = double(rowTokens);
    double score = 0.0;
    for (std::size_t word = 0; word < figures.idf.size(); ++word)
        score += FtsRank::termScore(figures.idf[word], frequency[word], length, figures.averageLength);
    return -1.0 * score;
}

// The row sizes' scan, when the first argument names the table.
void scanLengths(sqlite3 *db, sqlite3_value *table, QueryFigures *figures)
{
    if (sqlite3_value_type(table) == SQLITE_TEXT)
        figures->lengths = std::make_unique<RowLengths>(db, reinterpret_cast<const char *>(sqlite3_value_text(table)));
}

// tolvan_bm25(table, 'table', weights...): bm25(table, weights...), the same score.
// tolvan_bm25_words(table, 'table', 'words', weights...): the same, with the phrases of
// one word counted as one phrase, as bm25() counts the prefix they were made from.
void rankRow(const Fts5ExtensionApi *api, Fts5Context *fts, sqlite3_context *context, int argCount,
             sqlite3_value **args)
{
    const auto *data = static_cast<const FunctionData *>(api->xUserData(fts));
    const bool grouped = data->form == Form::Grouped;
    const int before = grouped ? 2 : 1; // the table's name, and the words
    if (argCount < before) {
        sqlite3_result_error(context, "missing arguments", -1);
        return;
    }
    auto *figures = static_cast<QueryFigures *>(api->xGetAuxdata(fts, 0));
    if (!figures) {
        figures = new QueryFigures;
        const char *groups = grouped ? reinterpret_cast<const char *>(sqlite3_value_text(args[1])) : nullptr;
        int rc = computeQueryFigures(api, fts, grouped ? (groups ? groups : "") : nullptr, figures);
        if (rc == SQLITE_OK)
            scanLengths(data->db, args[0], figures);
        if (rc == SQLITE_OK)
            rc = api->xSetAuxdata(fts, figures, [](void *p) { delete static_cast<QueryFigures *>(p); });
        else
            delete figures;
        if (rc != SQLITE_OK) {
            sqlite3_result_error_code(context, rc);
            return;
        }
    }

    sqlite3_int64 rowTokens = 0;
    int rc = readRowHits(api, fts, figures, argCount - before, args + before);
    if (rc == SQLITE_OK)
        rc = rowLength(api, fts, figures, &rowTokens);
    if (rc != SQLITE_OK) {
        sqlite3_result_error_code(context, rc);
        return;
    }
    sqlite3_result_double(context, rowScore(*figures, figures->frequency.data(), rowTokens));
}

// tolvan_bm25_tally(table, 'table', 'words', tally, weights...), over the rows that hold
// any phrase of the search: counts per word the rows that hold it and keeps, for each row
// that holds every word, what its score needs, into the tally bound as a pointer.
void tallyRow(const Fts5ExtensionApi *api, Fts5Context *fts, sqlite3_context *context, int argCount,
              sqlite3_value **args)
{
    constexpr int before = 3;
    auto *tally = argCount >= before ? static_cast<Tally *>(sqlite3_value_pointer(args[2], Tally::PointerType))
                                     : nullptr;
    if (!tally) {
        sqlite3_result_error(context, "missing arguments", -1);
        return;
    }
    QueryFigures &figures = tally->figures;
    int rc = SQLITE_OK;
    if (!tally->started) {
        tally->started = true;
        const char *groups = reinterpret_cast<const char *>(sqlite3_value_text(args[1]));
        rc = computeTableFigures(api, fts, groups ? groups : "", &figures, &tally->tableRows);
        tally->rowsWith.assign(figures.idf.size(), 0);
        scanLengths(static_cast<const FunctionData *>(api->xUserData(fts))->db, args[0], &figures);
    }
    std::vector<char> &found = tally->found;
    if (rc == SQLITE_OK)
        rc = readRowHits(api, fts, &figures, argCount - before, args + before, &found);
    if (rc != SQLITE_OK) {
        sqlite3_result_error_code(context, rc);
        return;
    }
    bool every = true;
    for (std::size_t word = 0; word < found.size(); ++word) {
        tally->rowsWith[word] += found[word];
        every = every && found[word];
    }
    if (!every)
        return;
    sqlite3_int64 rowTokens = 0;
    if (rc = rowLength(api, fts, &figures, &rowTokens); rc != SQLITE_OK) {
        sqlite3_result_error_code(context, rc);
        return;
    }
    tally->rowids.push_back(api->xRowid(fts));
    tally->frequencies.insert(tally->frequencies.end(), figures.frequency.cbegin(), figures.frequency.cend());
    tally->lengths.push_back(rowTokens);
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
        // A hit at 127 is stored as 0x81 0x01, whose second byte is no column marker.
        {QStringLiteral("plan"), QStringLiteral("week ").repeated(127) + QStringLiteral("plan plan"),
         QStringLiteral("plan")},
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
    // The words a prefix begins, each a phrase of one group, score as the prefix.
    const auto scores = [&](const QString &rank, const char *match, QHash<qint64, double> *byRow) {
        query.prepare(QStringLiteral("SELECT rowid, %1 FROM temp.tolvan_rank_probe WHERE tolvan_rank_probe MATCH ?")
                          .arg(rank));
        query.addBindValue(QString::fromLatin1(match));
        if (!query.exec())
            return false;
        while (query.next())
            byRow->insert(query.value(0).toLongLong(), query.value(1).toDouble());
        return true;
    };
    QHash<qint64, double> prefixed;
    QHash<qint64, double> grouped;
    if (!scores(QStringLiteral("bm25(tolvan_rank_probe, 5.0, 1.0, 2.0)"), "\"week\" \"plan\"*", &prefixed)
        || !scores(FtsRank::wordsExpression(QStringLiteral("tolvan_rank_probe"), QStringLiteral("0 1 1 1"),
                                            QStringLiteral("5.0, 1.0, 2.0")),
                   "\"week\" AND (\"plan\" OR \"planning\" OR \"plans\")", &grouped))
        return fail(query.lastError().text());
    if (prefixed.isEmpty() || prefixed != grouped)
        return fail(QStringLiteral("its scores of a prefix's words differ from bm25()'s of the prefix"));
    // Counted in one pass, the best rows come in bm25()'s order.
    query.prepare(QStringLiteral("SELECT rowid FROM temp.tolvan_rank_probe WHERE tolvan_rank_probe MATCH ? "
                                 "ORDER BY bm25(tolvan_rank_probe, 5.0, 1.0, 2.0) LIMIT 3"));
    query.addBindValue(QStringLiteral("\"week\" \"plan\"*"));
    QList<int> ordered;
    if (!query.exec())
        return fail(query.lastError().text());
    while (query.next())
        ordered.append(query.value(0).toInt());
    QString failure;
    for (const auto &[any, words] : {std::pair{"\"week\" OR \"plan\"*", "0 1"},
                                     std::pair{"\"week\" OR \"plan\" OR \"planning\" OR \"plans\"", "0 1 1 1"}}) {
        QList<int> best;
        if (!FtsRank::best(db, QStringLiteral("tolvan_rank_probe"), QString::fromLatin1(any), QString::fromLatin1(words),
                           QStringLiteral("5.0, 1.0, 2.0"), 3, &best, &failure))
            return fail(failure);
        if (ordered.size() != 3 || best != ordered)
            return fail(QStringLiteral("its best rows counted in one pass differ from bm25()'s"));
    }
    query.finish();
    query.exec(QStringLiteral("DROP TABLE temp.tolvan_rank_probe"));
    return true;
}

} // namespace

double FtsRank::inverseFrequency(sqlite3_int64 tableRows, sqlite3_int64 rowsWith)
{
    const double idf = std::log((double(tableRows) - double(rowsWith) + 0.5) / (double(rowsWith) + 0.5));
    return idf <= 0.0 ? 1e-6 : idf;
}

double FtsRank::termScore(double idf, double frequency, double length, double averageLength)
{
    constexpr double k1 = 1.2;
    constexpr double b = 0.75;
    const double f = frequency;
    return idf * ((f * (k1 + 1.0)) / (f + k1 * (1 - b + b * length / averageLength)));
}

namespace FtsRank {

sqlite3_int64 rowTokens(const unsigned char *at, const unsigned char *end, int columns)
{
    // FTS5 keeps a row's sizes in ints: a damaged row whose sizes (nine-byte varints,
    // say) pass an int's range stops the sum there.
    constexpr sqlite3_int64 kMost = std::numeric_limits<int>::max();
    sqlite3_int64 total = 0;
    int read = 0;
    while (at < end) {
        sqlite3_int64 column = 0;
        at = readVarint(at, end, &column);
        if (column < 0 || column > kMost - total)
            return -1;
        total += column;
        ++read;
    }
    return columns < 0 || read == columns ? total : -1;
}

QList<sqlite3_int64> varints(const QByteArray &blob)
{
    QList<sqlite3_int64> values;
    const auto *at = reinterpret_cast<const unsigned char *>(blob.constData());
    const unsigned char *end = at + blob.size();
    while (at < end) {
        sqlite3_int64 value = 0;
        at = readVarint(at, end, &value);
        values.append(value);
    }
    return values;
}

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
    const std::pair<const char *, Form> functions[] = {
        {FunctionName, Form::Plain}, {WordsFunctionName, Form::Grouped}, {TallyFunctionName, Form::Tally}};
    for (const auto &[name, form] : functions) {
        const int rc = api->xCreateFunction(api, name, new FunctionData{handle, form},
                                            form == Form::Tally ? tallyRow : rankRow,
                                            [](void *data) { delete static_cast<FunctionData *>(data); });
        if (rc != SQLITE_OK) {
            *error = QString::fromUtf8(sqlite3_errstr(rc));
            return false;
        }
    }
    return ranksLikeBm25(db, error);
}

bool best(const QSqlDatabase &db, const QString &table, const QString &anyMatch, const QString &words,
          const QString &weights, int limit, QList<int> *ids, QString *error)
{
    ids->clear();
    sqlite3 *handle = db.driver() && db.isOpen() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
    if (!handle) {
        *error = QStringLiteral("the connection is not open");
        return false;
    }
    // The tally orders nothing; as a sort key it keeps the rows inside SQLite, where handing
    // each back would cost more than its tally.
    const QByteArray sql
        = QStringLiteral("SELECT rowid FROM %2 WHERE %2 MATCH ?2 ORDER BY %1(%2, '%2', '%3', ?1, %4) LIMIT 1")
              .arg(QLatin1StringView(TallyFunctionName), table, words, weights)
              .toUtf8();
    const QByteArray match = anyMatch.toUtf8();
    Tally tally;
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &statement, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_pointer(statement, 1, &tally, Tally::PointerType, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(statement, 2, match.constData(), int(match.size()), SQLITE_STATIC);
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW)
        rc = SQLITE_OK;
    if (rc != SQLITE_DONE) {
        *error = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_finalize(statement);
        return false;
    }
    sqlite3_finalize(statement);

    QueryFigures &figures = tally.figures;
    for (std::size_t word = 0; word < figures.idf.size(); ++word)
        figures.idf[word] = FtsRank::inverseFrequency(tally.tableRows, tally.rowsWith[word]);
    // ORDER BY with a LIMIT keeps equal scores in the order the rows came, by rowid.
    struct Ranked
    {
        double score;
        sqlite3_int64 rowid;
    };
    std::vector<Ranked> ranked(tally.rowids.size());
    for (std::size_t row = 0; row < ranked.size(); ++row) {
        ranked[row] = {rowScore(figures, tally.frequencies.data() + row * figures.idf.size(), tally.lengths[row]),
                       tally.rowids[row]};
        if (std::isnan(ranked[row].score)) {
            *error = QStringLiteral("a score that is not a number");
            return false;
        }
    }
    // A negative limit, as SQLite reads it, is none.
    const auto kept = ranked.begin()
        + (limit < 0 ? std::ptrdiff_t(ranked.size()) : std::min<std::ptrdiff_t>(limit, std::ptrdiff_t(ranked.size())));
    std::partial_sort(ranked.begin(), kept, ranked.end(), [](const Ranked &a, const Ranked &b) {
        return a.score < b.score || (a.score == b.score && a.rowid < b.rowid);
    });
    for (auto at = ranked.begin(); at != kept; ++at)
        ids->append(int(at->rowid));
    return true;
}

QString wordsExpression(const QString &table, const QString &words, const QString &weights)
{
    return QStringLiteral("%1(%2, '%2', '%3', %4)").arg(QLatin1StringView(WordsFunctionName), table, words, weights);
}

QString expression(bool installed, const QString &table, const QString &weights)
{
    if (!installed)
        return QStringLiteral("bm25(%1, %2)").arg(table, weights);
    return QStringLiteral("%1(%2, '%2', %3)").arg(QLatin1StringView(FunctionName), table, weights);
}

} // namespace FtsRank
