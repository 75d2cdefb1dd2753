/*
 * Walks the text line by line and lengthens a line by two spaces when it and the next one read as
 * running text. The pair decision looks at two neighbouring lines only; whether they lie in fenced
 * code is tracked by the loop, since that depends on all the lines before. The patterns are built
 * once and shared by every call.
 */
#include "Utils/MarkdownLineBreaks.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

struct Patterns
{
    QRegularExpression blockStart{QStringLiteral("^\\s{0,3}(?:#{1,6}(?:\\s|$)|[-*+]\\s|\\d+[.)]\\s|```|~~~|\\|)")};
    // The back reference asks for the same character three times or more, spaces allowed between:
    // "- - -" matches, "-*-" does not.
    QRegularExpression rule{QStringLiteral("^\\s{0,3}([-*_=])(?:\\s*\\1){2,}\\s*$")};
    QRegularExpression heading{QStringLiteral("^\\s{0,3}#{1,6}(?:\\s|$)")};
    QRegularExpression tableRow{QStringLiteral("^\\s{0,3}\\|")};
    QRegularExpression fence{QStringLiteral("^\\s{0,3}(?:```|~~~)")};
    QRegularExpression quote{QStringLiteral("^\\s{0,3}>\\s?(.*)$")};
    QRegularExpression indented{QStringLiteral("^(?: {4}|\\t)")};
};

const Patterns &patterns()
{
    static const Patterns p;
    return p;
}

bool isBlank(const QString &s)
{
    return s.trimmed().isEmpty();
}

QString body(const QString &line)
{
    const QRegularExpressionMatch m = patterns().quote.match(line);
    return m.hasMatch() ? m.captured(1) : line;
}

bool needsBreak(const QString &prev, const QString &next)
{
    const Patterns &p = patterns();
    if (isBlank(prev) || isBlank(next))
        return false;
    // Such a line already breaks; this is also why a second run adds nothing.
    if (prev.endsWith(QLatin1StringView("  ")) || prev.endsWith(u'\\'))
        return false;
    // A quote starting after plain text is a new block, not a continued line.
    if (p.quote.match(next).hasMatch() && !p.quote.match(prev).hasMatch())
        return false;
    // Quoted lines are judged by what follows the ">": "> a" before "> - b" gets no break, as "-
    // b" starts a list item.
    const QString prevBody = body(prev);
    const QString nextBody = body(next);
    if (isBlank(prevBody) || isBlank(nextBody))
        return false;
    if (p.heading.match(prevBody).hasMatch() || p.tableRow.match(prevBody).hasMatch()
        || p.rule.match(prevBody).hasMatch())
        return false;
    if (p.blockStart.match(nextBody).hasMatch() || p.rule.match(nextBody).hasMatch()
        || p.indented.match(nextBody).hasMatch())
        return false;
    return true;
}

} // namespace

QString MarkdownLineBreaks::withHardLineBreaks(const QString &markdown)
{
    if (!markdown.contains(u'\n'))
        return markdown;
    const Patterns &p = patterns();
    QStringList lines = markdown.split(u'\n');
    bool inFence = false;
    // With "a\nb\n\nc" only "a" gets the spaces: "b" stands before a blank line, and the last line
    // is never a candidate.
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        if (p.fence.match(lines.at(k)).hasMatch()) {
            inFence = !inFence;
            continue;
        }
        if (inFence || p.fence.match(lines.at(k + 1)).hasMatch())
            continue;
        if (needsBreak(lines.at(k), lines.at(k + 1)))
            lines[k] += QLatin1StringView("  ");
    }
    return lines.join(u'\n');
}
