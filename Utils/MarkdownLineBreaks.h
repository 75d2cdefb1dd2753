#pragma once

#include <QString>

// Markdown written by the language model often relies on single newlines; Markdown reads
// them as spaces. This turns the ones after which the text should visibly break into
// hard line breaks (two trailing spaces), leaving lists, headings, tables, rules, quotes,
// fenced and indented code and paragraph breaks as they are. Idempotent; thread-safe.
namespace MarkdownLineBreaks {

QString withHardLineBreaks(const QString &markdown);

} // namespace MarkdownLineBreaks
