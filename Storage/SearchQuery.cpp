#include "Storage/SearchQuery.h"

#include <QRegularExpression>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

const QRegularExpression &separatorPattern()
{
    static const QRegularExpression re(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return re;
}

const QRegularExpression &citationGroupPattern()
{
    static const QRegularExpression re(
        QStringLiteral("\\[\\s*(#\\d+(?:\\s*[,; ]\\s*#?\\d+)*)\\s*\\]"));
    return re;
}

const QRegularExpression &digitsPattern()
{
    static const QRegularExpression re(QStringLiteral("\\d+"));
    return re;
}

const QRegularExpression &echoedSourcesPattern()
{
    // A line that starts (after blanks) with a one-number citation followed by a
    // quote, or with one of the headings the chat prompts put before the model.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:\\[#\\d+\\]\\s*\"|Transcript passages:|Notes:\\s*$|<recordings>)"),
        QRegularExpression::MultilineOption);
    return re;
}

} // namespace

namespace SearchQuery {

QStringList terms(const QString &text)
{
    QStringList result;
    const QStringList parts = text.toLower().split(separatorPattern(), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (result.contains(part))
            continue;
        result.append(part);
        if (result.size() >= MaxTerms)
            break;
    }
    return result;
}

QString quoteFtsTerm(const QString &term)
{
    QString inner = term;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString ftsExpression(const QStringList &terms)
{
    QStringList pieces;
    pieces.reserve(terms.size());
    for (const QString &term : terms)
        pieces.append(quoteFtsTerm(term));
    if (!pieces.isEmpty())
        pieces.last().append(QLatin1Char('*'));
    return pieces.join(QLatin1Char(' '));
}

QString ftsAnyExpression(const QStringList &terms)
{
    QStringList pieces;
    pieces.reserve(terms.size());
    for (const QString &term : terms)
        pieces.append(quoteFtsTerm(term) + QLatin1Char('*'));
    return pieces.join(QStringLiteral(" OR "));
}

QString escapeLike(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    out.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return out;
}

QString makeSnippet(const QString &text, const QString &term, int radius)
{
    if (term.isEmpty())
        return {};
    const qsizetype pos = text.indexOf(term, 0, Qt::CaseInsensitive);
    if (pos < 0)
        return {};
    return snippetAt(text, pos, term.size(), radius);
}

QString snippetAt(const QString &text, qsizetype pos, qsizetype len, int radius)
{
    radius = qMax(0, radius);
    const qsizetype beforeStart = qMax<qsizetype>(0, pos - radius);
    const QString before = text.mid(beforeStart, qMin<qsizetype>(pos, radius));
    const qsizetype end = qMin<qsizetype>(pos + len + radius, text.size());
    const QString after = text.mid(pos + len, end - (pos + len));

    QString snippet = (before + QLatin1Char('[') + text.mid(pos, len) + QLatin1Char(']') + after)
                          .simplified();
    if (pos - radius > 0)
        snippet.prepend(kEllipsis);
    if (end < text.size())
        snippet.append(kEllipsis);
    return snippet;
}

QList<int> citations(const QString &answer)
{
    QList<int> ids;
    auto groups = citationGroupPattern().globalMatch(answer);
    while (groups.hasNext()) {
        const QString group = groups.next().captured(1);
        auto numbers = digitsPattern().globalMatch(group);
        while (numbers.hasNext()) {
            bool ok = false;
            int value = numbers.next().captured(0).toInt(&ok);
            if (!ok)
                value = 0; // too large for an int
            if (value <= 0 || ids.contains(value))
                continue;
            ids.append(value);
        }
    }
    return ids;
}

QString stripEchoedSources(const QString &answer)
{
    const QRegularExpressionMatch match = echoedSourcesPattern().match(answer);
    if (!match.hasMatch() || match.capturedStart() <= 0)
        return answer;
    return answer.left(match.capturedStart()).trimmed();
}

} // namespace SearchQuery
