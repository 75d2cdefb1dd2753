#include "Storage/SearchQuery.h"

#include "Storage/Fts5Api.h"

#include <QRegularExpression>

#include <sqlcipher/sqlite3.h>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// Without FTS5: letters, digits and the marks that belong to them make words.
const QRegularExpression &separatorPattern()
{
    static const QRegularExpression re(QStringLiteral("[^\\p{L}\\p{N}\\p{M}]+"));
    return re;
}

// FTS5's interface from an in-memory connection of the process's own, opened once and
// kept open: the tokenizer folds text without a library, on any thread (each use makes
// its own tokenizer). Null when the build has no FTS5.
fts5_api *foldingApi()
{
    struct Connection
    {
        sqlite3 *handle = nullptr;
        fts5_api *api = nullptr;
        Connection()
        {
            if (sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) == SQLITE_OK)
                api = fts5ApiOf(handle);
        }
        ~Connection() { sqlite3_close_v2(handle); }
    };
    static const Connection connection;
    return connection.api;
}

int collectWord(void *context, int flags, const char *token, int size, int, int)
{
    if (!(flags & FTS5_TOKEN_COLOCATED))
        static_cast<QStringList *>(context)->append(QString::fromUtf8(token, size));
    return SQLITE_OK;
}

// The words of the text as the full-text index cuts and folds them; false when there is
// no tokenizer.
bool indexWords(const QString &text, QStringList *words)
{
    const Fts5TableTokenizer tokenizer(foldingApi());
    const QByteArray utf8 = text.toUtf8();
    return tokenizer.isValid()
        && tokenizer.tokenize(words, FTS5_TOKENIZE_QUERY, utf8.constData(), int(utf8.size()), collectWord) == SQLITE_OK;
}

// Lower case one character at a time: "İ" stays one letter, where the full mapping
// makes "i" and a combining dot.
QString lowerEach(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        out.append(QStringView(QChar::fromUcs4(QChar::toLower(c))));
    return out;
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

QStringList words(const QString &text)
{
    QStringList parts;
    if (!indexWords(text, &parts))
        parts = lowerEach(text).split(separatorPattern(), Qt::SkipEmptyParts);
    return parts;
}

QStringList terms(const QString &text)
{
    QStringList result;
    const QStringList parts = words(text);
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
