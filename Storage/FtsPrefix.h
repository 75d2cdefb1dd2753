#pragma once

#include <QByteArrayList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The search's last term matches as a prefix. FTS5 answers a prefix by merging the
// hits of every indexed word that begins with it into one new list, once for the rows
// and once more for the ranking's row count, which for a common word copies megabytes
// per search. Asking for the indexed words it begins finds the very same rows with the
// very same hits, read in step; when it begins none, the search has no hits.
namespace FtsPrefix {

// At most this many words stand in for a prefix; past them it stays a prefix.
constexpr int MaxWords = 16;

struct Search
{
    QString match; // the full-text expression
    QString words; // for FtsRank::wordsExpression when the prefix became several words
    bool none = false; // no indexed word begins with the prefix: no hits
    // The same phrases as alternatives, and the term each stands for, for FtsRank::best;
    // empty unless every term is one token, as only then the two find the same rows.
    QString anyMatch;
    QString anyWords;
};

// The full-text search for the terms: every term required, the last as a prefix
// (SearchQuery::ftsExpression), with that prefix spelled as the indexed words it
// begins: one word as itself; up to maxWords as a group of alternatives, which only
// the grouped ranking (FtsRank::wordsExpression) ranks as the prefix. Anything it
// cannot settle keeps the prefix.
Search narrow(const QSqlDatabase &db, const QStringList &terms, int maxWords);

// The one token each term makes with the index's tokenizer, the last term's as a prefix;
// terms that make none or several are left out.
struct TermTokens
{
    QByteArrayList whole;
    QByteArray prefix;
};
TermTokens tokens(const QSqlDatabase &db, const QStringList &terms);

// The first indexed word that begins with `prefix` and comes after `after` (the first
// of all when `after` is empty), empty when none is left; false when the index's word
// list cannot be read. For a reader that lists a prefix's words one at a time.
bool nextWord(const QSqlDatabase &db, const QByteArray &prefix, const QByteArray &after, QByteArray *word);

} // namespace FtsPrefix
