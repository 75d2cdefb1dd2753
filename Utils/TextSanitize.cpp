#include "Utils/TextSanitize.h"

#include <QStringList>

#include <algorithm>
#include <string_view>
#include <utility>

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

// A thinking tag at a position of a text, one that the text's end leaves undecided
// (Partial), or none.
enum class Tag { None, Partial, Opening, Closing };
struct TagMatch
{
    Tag kind = Tag::None;
    qsizetype length = 0;
};

// The longest tag: a bracket, the blanks, "start thinking", the blanks, a bracket.
constexpr qsizetype kLongestTag = 2 + 2 * TextSanitize::MaxTagBlanks + 14;

// ASCII letters in either case; everything else as it is.
bool sameLetter(QChar c, char16_t lower)
{
    char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        u += u'a' - u'A';
    return u == lower;
}

enum class Step { Mismatch, TextEnded, Matched };

Step matchWord(QStringView text, qsizetype &i, std::u16string_view word)
{
    for (const char16_t letter : word) {
        if (i == text.size())
            return Step::TextEnded;
        if (!sameLetter(text[i], letter))
            return Step::Mismatch;
        ++i;
    }
    return Step::Matched;
}

// Skips the blanks a bracketed tag allows; TextEnded when the text ends among them.
Step skipBlanks(QStringView text, qsizetype &i)
{
    for (int n = 0; n < TextSanitize::MaxTagBlanks && i < text.size(); ++n) {
        const QChar c = text[i];
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            break;
        ++i;
    }
    return i == text.size() ? Step::TextEnded : Step::Matched;
}

TagMatch tagAt(QStringView text, qsizetype at)
{
    struct Form
    {
        std::u16string_view word;
        Tag kind;
    };
    bool undecided = false;
    if (text[at] == u'<') {
        for (const Form &form : {Form{u"<think>", Tag::Opening}, Form{u"</think>", Tag::Closing}}) {
            qsizetype i = at;
            const Step step = matchWord(text, i, form.word);
            if (step == Step::Matched)
                return {form.kind, i - at};
            undecided = undecided || step == Step::TextEnded;
        }
    } else if (text[at] == u'[') {
        qsizetype i = at + 1;
        if (skipBlanks(text, i) == Step::TextEnded)
            return {Tag::Partial, 0};
        for (const Form &form : {Form{u"start thinking", Tag::Opening}, Form{u"end thinking", Tag::Closing}}) {
            qsizetype j = i;
            const Step step = matchWord(text, j, form.word);
            if (step == Step::TextEnded)
                undecided = true;
            if (step != Step::Matched)
                continue;
            if (skipBlanks(text, j) == Step::TextEnded)
                return {Tag::Partial, 0};
            if (text[j] == u']')
                return {form.kind, j + 1 - at};
        }
    }
    return {undecided ? Tag::Partial : Tag::None, 0};
}

// The length of the longest end of the text that a tag may begin.
qsizetype tailBeginningTag(QStringView text)
{
    for (qsizetype k = qMax<qsizetype>(0, text.size() - kLongestTag + 1); k < text.size(); ++k) {
        if ((text[k] == u'<' || text[k] == u'[') && tagAt(text, k).kind == Tag::Partial)
            return text.size() - k;
    }
    return 0;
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
    // Code points read from the piece as it came, before the controls go: a control
    // between two halves of a pair never joins them.
    const auto noText = [](char32_t cp) {
        const QChar::Category category = QChar::category(cp);
        return category == QChar::Other_NotAssigned || category == QChar::Other_Surrogate
               || cp == QChar::ReplacementCharacter;
    };
    // Lone surrogates read as U+FFFD, so they go too.
    bool change = false;
    forEachCodePoint(piece, [&](char32_t cp) {
        change = noText(cp);
        return !change;
    });
    if (!change)
        return withoutControls(piece);
    QString out;
    out.reserve(piece.size());
    forEachCodePoint(piece, [&](char32_t cp) {
        if (!noText(cp))
            appendCodePoint(out, cp);
        return true;
    });
    return withoutControls(out);
}

QString cleanModelText(const QString &text)
{
    QString t = cleanModelPiece(text);
    // Every tag holds the word.
    if (!t.contains(QLatin1StringView("think"), Qt::CaseInsensitive))
        return t;
    ThinkingFilter filter;
    return filter.push(t, true);
}

QString shownTitle(const QString &title, bool programWritten)
{
    return programWritten ? cleanModelText(title) : title;
}

// --- ThinkingFilter ----------------------------------------------------------

QString ThinkingFilter::push(const QString &piece, bool flush)
{
    m_held += piece;
    QString out;
    // Puts text back in front of the undecided rest at i, into the room the tag it
    // followed took where there is room.
    const auto rejoin = [this](const QString &text, qsizetype &i) {
        if (text.isEmpty())
            return;
        if (i >= text.size()) {
            i -= text.size();
            for (qsizetype k = 0; k < text.size(); ++k)
                m_held[i + k] = text.at(k);
        } else {
            m_held = text + QStringView(m_held).sliced(i);
            i = 0;
        }
    };
    qsizetype i = 0;
    qsizetype visibleFrom = 0;
    while (i < m_held.size()) {
        const QChar c = m_held.at(i);
        if (c != u'<' && c != u'[') {
            ++i;
            continue;
        }
        const TagMatch tag = tagAt(m_held, i);
        if (tag.kind == Tag::None || (tag.kind == Tag::Partial && flush)) {
            ++i;
            continue;
        }
        if (tag.kind == Tag::Partial)
            break;
        if (m_inside) {
            i += tag.length;
            if (tag.kind == Tag::Closing) {
                m_inside = false;
                rejoin(std::exchange(m_before, QString()), i);
                visibleFrom = i;
            }
            continue;
        }
        // The text before the tag shows, but for its end, which may begin a tag with
        // what follows the tag once the tag is gone.
        out += QStringView(m_held).sliced(visibleFrom, i - visibleFrom);
        QString tail = out.right(tailBeginningTag(out));
        out.chop(tail.size());
        i += tag.length;
        if (tag.kind == Tag::Opening) {
            m_inside = true;
            m_before = std::move(tail);
        } else {
            rejoin(tail, i);
        }
        visibleFrom = i;
    }

    if (m_inside) {
        if (flush) {
            // A block never closed hides the rest; the text before it stays.
            out += std::exchange(m_before, QString());
            m_held.clear();
            m_inside = false;
        } else {
            m_held.remove(0, i);
        }
        return out;
    }
    out += QStringView(m_held).sliced(visibleFrom, i - visibleFrom);
    if (flush) {
        m_held.clear();
        return out;
    }
    // What may begin a tag with the next piece waits for it.
    const QString rest = m_held.sliced(i);
    const qsizetype keep = tailBeginningTag(out);
    m_held = out.right(keep) + rest;
    out.chop(keep);
    return out;
}

void ThinkingFilter::reset()
{
    m_held.clear();
    m_before.clear();
    m_inside = false;
}

} // namespace TextSanitize
