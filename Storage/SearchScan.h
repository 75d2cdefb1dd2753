#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

struct sqlite3;

// The search while the full-text index cannot answer (it is damaged, being made anew,
// or marked for a rebuild): every recording's texts are read and cut into words by the
// index's own tokenizer (unicode61, diacritics removed, case folded), so the scan finds
// the recordings the index would find, "cafe" in "Café" and "план" in "ПЛАН" alike,
// and ranks them as the search ranks the index's hits (bm25 with the title weighing
// five times and the summary twice a transcript word, equal scores by id). Plain ASCII
// text is cut without the tokenizer, which makes the same words of it, and the rows are
// cut on the pool's threads. The rows are read a few at a time, each read its own short
// transaction, so a commit of another connection never waits long on the scan.
namespace SearchScan {

enum class Match {
    Every, // every term, the last also as the beginning of a longer word
    Any,   // any one term, each also as the beginning of a longer word
};

struct Query
{
    QStringList terms; // SearchQuery::terms
    Match match = Match::Every;
    int limit = 50;
    int folderId = 0; // above 0: only the recordings of that folder
    // Hits a list shows already for these terms (a scan of them replaced midway): they
    // count as given to soFar, so they stay while they match.
    QList<int> shown;
};

// What the scan has found so far: every row given before that still matches, and new
// rows from the best of those read yet while fewer than query.limit are given.
using SoFar = std::function<void(const QList<int> &ids)>;

// The ids of the best recordings, best first: the best query.limit ranked over every
// row, then those of query.shown and of the rows given to `soFar` that still match and
// are not among them, in rank order. A row given to soFar is thus never dropped from
// what a list shows, and there are at most twice query.limit (query.shown holding at
// most query.limit). Runs on handle's thread; `stop` (may be empty) is asked between
// reads, and a scan it stops returns what it has with *ok false. *ok is false with
// *error set when a read failed or the connection has no FTS5 tokenizer. `soFar` (may
// be empty) is given the hits while the rows are still being read: at once when the
// first are found, then at most every kSoFarIntervalMs while more come, so a long scan
// shows what it has.
constexpr int kSoFarIntervalMs = 250;
QList<int> run(sqlite3 *handle, const Query &query, const std::function<bool()> &stop, bool *ok, QString *error,
               const SoFar &soFar = {});

// Where the first word of text that the term finds begins and how long it is, in
// QString positions, as the scan matches words (prefix: the term may begin a longer
// word); {-1, 0} when none does or the connection has no tokenizer.
std::pair<qsizetype, qsizetype> firstOccurrence(sqlite3 *handle, const QString &text, const QString &term, bool prefix);

} // namespace SearchScan
