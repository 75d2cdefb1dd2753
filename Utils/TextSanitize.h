#pragma once

#include <QString>

// Finds and removes emoji from text before it is stored.
namespace TextSanitize {

bool containsEmoji(const QString &text);
// Without emoji code points. When something was removed, a single-line text is
// simplified; a text of several lines keeps its line breaks and only the lines that
// lost an emoji are tidied.
QString stripEmoji(const QString &text);

} // namespace TextSanitize
