/*
 * Shortens repeats in two passes. The first cuts the text into tokens with positions and
 * comparison keys, then copies it across while skipping all but the first token of each long run.
 * The second applies a regular expression to that result, which also catches repeats with no space
 * between them.
 */
#include "Processing/TranscriptCleanup.h"

#include <QList>
#include <QRegularExpression>

namespace {

constexpr int kMinWordRun = 6;

const QRegularExpression &tokenPattern()
{
    static const QRegularExpression re(QStringLiteral("\\S+"));
    return re;
}

const QRegularExpression &phrasePattern()
{
    // The lazy unit tries the shortest length first, so "121212121212" matches as "12" with five
    // copies and becomes "12". A unit may span line breaks.
    static const QRegularExpression re(QStringLiteral("(.{2,%1}?)\\1{%2,}").arg(60).arg(5),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re;
}

struct Token
{
    qsizetype start = 0;
    qsizetype end = 0;
    QString key;
};

// Letters and digits in lower case, one UTF-16 code unit at a time.
QString tokenKey(QStringView token)
{
    QString key;
    key.reserve(token.size());
    for (const QChar c : token) {
        const char16_t u = c.unicode();
        // Punctuation adds nothing, so a token of marks alone gets an empty key. So does one made
        // of surrogate pairs, whose halves are not letters.
        if (u < 0x80) {
            if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z'))
                key.append(c);
            else if (u >= u'A' && u <= u'Z')
                key.append(QChar(u - u'A' + u'a'));
        } else if (c.isLetterOrNumber()) {
            key.append(c.toLower());
        }
    }
    return key;
}

} // namespace

QString TranscriptCleanup::collapseRepetitions(const QString &text)
{
    if (text.isEmpty())
        return text;

    QList<Token> tokens;
    for (auto it = tokenPattern().globalMatchView(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        tokens.append({m.capturedStart(), m.capturedEnd(), tokenKey(m.capturedView())});
    }

    QString out;
    out.reserve(text.size());
    qsizetype copyFrom = 0;
    for (qsizetype i = 0; i < tokens.size();) {
        const QString &key = tokens.at(i).key;
        qsizetype run = 1;
        // Empty keys never form a run, so this pass leaves rows of dashes alone.
        if (!key.isEmpty()) {
            while (i + run < tokens.size() && tokens.at(i + run).key == key)
                ++run;
        }
        if (run >= kMinWordRun) {
            // Copies up to the end of the run's first token and resumes after its last: "да да да
            // да да да, нет" becomes "да нет", the comma going with the sixth token.
            out.append(QStringView(text).mid(copyFrom, tokens.at(i).end - copyFrom));
            copyFrom = tokens.at(i + run - 1).end;
        }
        i += run;
    }
    out.append(QStringView(text).mid(copyFrom));

    out.replace(phrasePattern(), QStringLiteral("\\1"));
    return out;
}
