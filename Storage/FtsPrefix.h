#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The search's last term matches as a prefix. FTS5 answers a prefix by merging the
// hits of every indexed word that begins with it into one new list, once for the rows
// and once more for the ranking's row count, which for a common word copies megabytes
// per search. When the prefix begins exactly one indexed word, asking for that word
// finds the very same rows with the very same hits, so ranking and passages are
// unchanged; when it begins none, the search has no hits.
namespace FtsPrefix {

// The full-text expression for the terms: every term required, the last as a prefix
// (SearchQuery::ftsExpression), with that prefix replaced by the one indexed word it
// begins when there is just one. *none is set when no indexed word begins with it.
// Anything it cannot settle keeps the prefix.
QString expression(const QSqlDatabase &db, const QStringList &terms, bool *none);

} // namespace FtsPrefix
