#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Turns what the user types into search terms and into the expressions handed to
// the full-text table or to the substring fallback; cuts highlighted passages and
// reads the recording numbers that a chat answer cites. Pure functions, callable
// from any thread.
namespace SearchQuery {

// At most this many distinct terms are searched for.
inline constexpr int MaxTerms = 8;

// The words of the text as the full-text index cuts and folds them (FTS5's
// unicode61, diacritics removed: "İstanbul" gives "istanbul"), first occurrences
// only, at most MaxTerms of them. Without FTS5: lower-cased runs of letters, digits
// and marks.
QStringList terms(const QString &text);
// Every word of the text as the full-text index cuts and folds it, in order, repeats
// kept; without FTS5 as terms cuts them.
QStringList words(const QString &text);

// One term as a quoted full-text string: inner double quotes doubled.
QString quoteFtsTerm(const QString &term);

// Every term required; the last also matches as a prefix.
QString ftsExpression(const QStringList &terms);

// Any one of the terms suffices, each as a word prefix: the chat's terms are
// cut to six characters, and "quarte" must still find "quarterly".
QString ftsAnyExpression(const QStringList &terms);

// Text safe inside a LIKE pattern whose escape character is the backslash.
QString escapeLike(const QString &text);

// The passage around the first case-insensitive occurrence of the term, the hit
// in square brackets and "…" where text was cut; empty when there is no hit.
QString makeSnippet(const QString &text, const QString &term, int radius);
// The same passage around the len characters of text at pos.
QString snippetAt(const QString &text, qsizetype pos, qsizetype len, int radius);

// Recording ids cited as "[#12]" or "[#3, #4]" in an answer, in order of first
// appearance, each once.
QList<int> citations(const QString &answer);

// The answer without a tail in which the model repeats its sources.
QString stripEchoedSources(const QString &answer);

} // namespace SearchQuery
