#include "Utils/TextSanitize.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

struct Range
{
    char32_t from;
    char32_t to;
};

constexpr Range kEmojiRanges[] = {
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
    {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
    {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
    {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
    {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
    {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x1F1E6, 0x1F1FF}, {0x1F000, 0x1FAFF},
};

bool isEmoji(char32_t cp)
{
    if (cp == 0x200D || cp == 0xFE0F)
        return true;
    for (const Range &r : kEmojiRanges) {
        if (cp >= r.from && cp <= r.to)
            return true;
    }
    return false;
}

// Walks the code points; a lone surrogate reads as U+FFFD.
template<typename F>
void forEachCodePoint(const QString &text, F &&f)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        char32_t cp = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(c, text.at(i + 1));
            ++i;
        } else if (c.isSurrogate()) {
            cp = 0xFFFD;
        }
        if (!f(cp))
            return;
    }
}

void appendCodePoint(QString &out, char32_t cp)
{
    if (QChar::requiresSurrogates(cp)) {
        out.append(QChar(QChar::highSurrogate(cp)));
        out.append(QChar(QChar::lowSurrogate(cp)));
    } else {
        out.append(QChar(char16_t(cp)));
    }
}

// The text without its emoji code points; *dropped says whether any went.
QString withoutEmoji(const QString &text, bool *dropped)
{
    QString kept;
    kept.reserve(text.size());
    *dropped = false;
    forEachCodePoint(text, [&](char32_t cp) {
        if (isEmoji(cp))
            *dropped = true;
        else
            appendCodePoint(kept, cp);
        return true;
    });
    return kept;
}

// One line that lost an emoji: its own indentation stays (Markdown nesting),
// inner runs of blanks become one blank and trailing blanks go. The indentation
// is read from the original line, so an emoji that opened the line leaves no
// blank behind it.
QString tidyLine(const QString &original, const QString &kept)
{
    qsizetype indent = 0;
    while (indent < original.size() && indent < kept.size() && original.at(indent).isSpace())
        ++indent;
    const QString body = kept.mid(indent).simplified();
    if (body.isEmpty())
        return QString();
    return kept.left(indent) + body;
}

} // namespace

namespace TextSanitize {

bool containsEmoji(const QString &text)
{
    bool found = false;
    forEachCodePoint(text, [&](char32_t cp) {
        found = isEmoji(cp);
        return !found;
    });
    return found;
}

QString stripEmoji(const QString &text)
{
    if (text.isEmpty())
        return text;
    if (!text.contains(QLatin1Char('\n'))) {
        bool dropped = false;
        const QString kept = withoutEmoji(text, &dropped);
        return dropped ? kept.simplified() : text;
    }

    // Several lines: strip line by line so that no line break is ever lost.
    QStringList lines = text.split(QLatin1Char('\n'));
    bool anyDropped = false;
    for (QString &line : lines) {
        const bool cr = line.endsWith(QLatin1Char('\r'));
        const QString content = cr ? line.chopped(1) : line;
        bool dropped = false;
        const QString kept = withoutEmoji(content, &dropped);
        if (!dropped)
            continue;
        anyDropped = true;
        line = tidyLine(content, kept) + (cr ? QStringLiteral("\r") : QString());
    }
    if (!anyDropped)
        return text;
    // Rebuilt text: lone surrogates of untouched lines become U+FFFD too.
    QString joined;
    forEachCodePoint(lines.join(QLatin1Char('\n')), [&](char32_t cp) {
        appendCodePoint(joined, cp);
        return true;
    });
    // Blank lines left at the start and blanks at the end go, as in the single-line form.
    qsizetype start = 0;
    for (qsizetype i = 0; i < joined.size() && joined.at(i).isSpace(); ++i) {
        if (joined.at(i) == QLatin1Char('\n'))
            start = i + 1;
    }
    qsizetype end = joined.size();
    while (end > start && joined.at(end - 1).isSpace())
        --end;
    return joined.mid(start, end - start);
}

QString withoutControls(const QString &text)
{
    const auto control = [](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r';
    };
    if (std::none_of(text.cbegin(), text.cend(), control))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\v' || c == u'\f' || c == QChar(0x85))
            out.append(u'\n');
        else if (!control(c))
            out.append(c);
    }
    return out;
}

QString cleanModelPiece(const QString &piece)
{
    QString out = withoutControls(piece);
    out.remove(QChar::ReplacementCharacter);
    return out;
}

QString cleanModelText(const QString &text)
{
    static const QRegularExpression think(QStringLiteral("<think>.*?</think>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QString t = cleanModelPiece(text);
    if (!t.contains(QLatin1String("think>")))
        return t;
    t.remove(think);
    t.remove(QStringLiteral("<think>"));
    t.remove(QStringLiteral("</think>"));
    return t;
}

} // namespace TextSanitize
