#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>

// Passages for full-text hits, the very ones FTS5's snippet() gives over whole columns,
// built from what they need. snippet() tokenises each column twice through FTS5's
// tokenizer and scores every window at every hit with a pass over all of the row's
// hits, which for an hour's transcript costs a millisecond per row. Here each column
// is read once and its tokens found in one pass (plain ASCII text without the
// tokenizer, which makes the same tokens of it); FTS5's choice of window is made from
// them by its own rules, and FTS5's snippet() then marks the hits in a copy of that
// window alone, in a per-connection in-memory table of the same tokenizer.
namespace FtsSnippets {

// The passage length in tokens, as the search asks snippet() for it.
constexpr int PassageTokens = 12;
// The characters either side of a hit where a passage is cut from a text itself.
constexpr int CutRadius = 60;

// Makes the connection's table the windows are marked in, which the first build()
// would make; false when it cannot.
bool prepare(const QSqlDatabase &db);

// Per id: the snippets of the title, the transcript and the summary (empty where the
// column holds no hit; the summary's from its text as the model text clean-up leaves it), for the rows of recordings_fts that match ftsExpression, which
// is SearchQuery::ftsExpression(terms). False with *error set when a statement failed.
bool build(const QSqlDatabase &db, const QString &ftsExpression, const QStringList &terms,
           const QList<int> &ids, QHash<int, std::array<QString, 3>> *snippets, QString *error);

} // namespace FtsSnippets
