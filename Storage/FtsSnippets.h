#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>

// Snippets for full-text hits, built from what they need. FTS5's snippet() reads and
// tokenises a whole column and scores every hit in it, which for an hour's transcript
// costs a millisecond per row. Here each hit row is copied, with only the head of its
// transcript, into a per-connection in-memory full-text table of the same tokenizer,
// and FTS5's snippet() runs there. A transcript whose head holds no hit is read whole
// from the library's own table, unless the index shows that the rest of it holds none
// either: then its summary's passage comes from a copy with the summary, which a cut
// row reaches only through every page of its transcript. So the column a snippet comes
// from never changes.
namespace FtsSnippets {

// Bytes of a transcript that the head copy keeps.
constexpr int HeadBytes = 2048;

// Per id: the snippets of the title, the transcript and the summary (empty where the
// column holds no hit), for the rows of recordings_fts that match ftsExpression.
// False with *error set when a statement failed.
bool build(const QSqlDatabase &db, const QString &ftsExpression, const QStringList &terms,
           const QList<int> &ids, QHash<int, std::array<QString, 3>> *snippets, QString *error);

} // namespace FtsSnippets
