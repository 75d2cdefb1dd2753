#pragma once

#include <QString>

// Finds and removes emoji from text before it is stored, and what a language model
// writes that is no part of its text.
namespace TextSanitize {

bool containsEmoji(const QString &text);
// Without emoji code points. When something was removed, a single-line text is
// simplified; a text of several lines keeps its line breaks and only the lines that
// lost an emoji are tidied.
QString stripEmoji(const QString &text);

// Without control characters other than tabs and line breaks: the interface draws them
// as boxes (NUL as U+FFFD) and a text file holding them reads as binary. Vertical tab,
// form feed and NEL end a line, so they become a line break.
QString withoutControls(const QString &text);
// What a language model writes, as it is stored, shown and exported: without
// "<think>" blocks and stray "<think>" or "</think>" tags, without U+FFFD (bytes cut
// inside a character or never text) and without control characters as above.
// Summaries, titles and chat answers all go through it.
QString cleanModelText(const QString &text);
// The same for one piece of a streamed reply, whose tags the stream's own filter
// handles: control characters and U+FFFD only.
QString cleanModelPiece(const QString &piece);

} // namespace TextSanitize
