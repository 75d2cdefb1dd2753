#pragma once

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <sqlcipher/sqlite3.h>

// The search's ranking, computed faster. FTS5's bm25() gathers every hit of every
// phrase of a row into one merged, position-sorted list through a call per hit, and
// looks each row's size up on its own; for a common word that is millions of calls
// and ten thousand lookups per query. This function computes the very same score (the
// same formula, constants, column weights, average row length and IDF, the same
// additions in the same order) by counting each phrase's hits straight from its
// position list and reading the row sizes in one forward scan, so it orders the rows
// exactly as bm25() does.
namespace FtsRank {

// The function's SQL name. It is called as tolvan_bm25(table, 'table', weights...): the
// name, as text, tells it whose row sizes to read; the weights are bm25()'s.
constexpr const char *FunctionName = "tolvan_bm25";
// The same ranking where the query names the indexed words a prefix begins in place of
// the prefix: tolvan_bm25_words(table, 'table', 'words', weights...), where words gives
// per phrase of the query the number of the term it stands for ("0 1 1" for a first
// term and a prefix spelled as two words); the phrases of one term count together as
// bm25() counts the prefix's hits, so the scores are the prefix query's.
constexpr const char *WordsFunctionName = "tolvan_bm25_words";
// The same scores, worked out in one pass over the rows that hold any phrase of the
// search (FtsRank::best): tolvan_bm25_tally(table, 'table', 'words', tally, weights...).
constexpr const char *TallyFunctionName = "tolvan_bm25_tally";

// The tokens of a row, from its "%_docsize" blob [at, end): the sum of its sizes, one per
// column; -1 when the blob holds other than `columns` sizes (any number when negative) or
// a size or their sum passes an int's range, as only a damaged row does.
sqlite3_int64 rowTokens(const unsigned char *at, const unsigned char *end, int columns);

// bm25()'s IDF of a word: log((N - n + 0.5) / (n + 0.5)) over the rows n that hold it
// among the table's N, never below 1e-6.
double inverseFrequency(sqlite3_int64 tableRows, sqlite3_int64 rowsWith);
// bm25()'s addition for one word of a row: its IDF and (weighted) frequency in a row of
// `length` tokens, where rows average `averageLength`.
double termScore(double idf, double frequency, double length, double averageLength);

// The varints of a blob of the table's sizes ("%_docsize", or the totals record of
// "%_data": the row count, then the tokens of each column), in order.
QList<sqlite3_int64> varints(const QByteArray &blob);

// Makes both functions known on the connection (again after a reopen) and checks that
// they rank a small table exactly as bm25() does. False with *error set when FTS5, the
// connection or that check refuse them; bm25() then ranks, and prefixes stay prefixes.
bool install(const QSqlDatabase &db, QString *error);

// The ranking expression for ORDER BY: the function when installed, else bm25().
QString expression(bool installed, const QString &table, const QString &weights);

// The grouped ranking expression for ORDER BY; only with the functions installed.
QString wordsExpression(const QString &table, const QString &words, const QString &weights);

// The ids of the `limit` best rows that hold every word, in the order "ORDER BY
// wordsExpression(table, words, weights) LIMIT limit" gives them, equal scores by rowid.
// `anyMatch` names the same phrases as alternatives, one of which suffices, and `words`
// numbers them as the grouped ranking does. Where bm25() reads each word's rows once more
// to count them, and the search reads the rows of every word together, this reads them
// all once and counts them on the way. False with *error set when the search fails; only
// with the functions installed.
bool best(const QSqlDatabase &db, const QString &table, const QString &anyMatch, const QString &words,
          const QString &weights, int limit, QList<int> *ids, QString *error);

} // namespace FtsRank
