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

bool isHiddenFormat(char32_t cp)
{
    return cp == 0x200B || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2064)
           || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF || cp == 0xE0001 || (cp >= 0xE0020 && cp <= 0xE007F);
}

QString cleanModelPiece(const QString &piece)
{
    // Code points read from the piece as it came, before the controls go: a control
    // between two halves of a pair never joins them.
    const auto noText = [](char32_t cp) {
        const QChar::Category category = QChar::category(cp);
        return category == QChar::Other_NotAssigned || category == QChar::Other_Surrogate
               || cp == QChar::ReplacementCharacter || isHiddenFormat(cp);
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
//
// The text is read a character at a time. Visible text gathers in m_held; when a
// character completes a tag at its end, the tag goes, and the text before it may begin
// another tag with what follows. An opening tag hides what follows up to its closing tag,
// blocks inside it counted, so that the outer closing tag ends the block. The hidden text
// is only looked at for tags.
//
// Released is what no continuation can take back. A character can be taken back only
// with a tag that its text began: the held text from some point on splits into
// beginnings of tags, each one a later text completes (the last first). m_reach[p] is
// the earliest point from which m_held's first p characters so split; m_reach at the end
// is how far the text is decided.

ThinkingFilter::ThinkingFilter()
{
    m_reach.push_back(0);
}

void ThinkingFilter::appendVisible(QChar c, bool track)
{
    m_held.append(c);
    const qsizetype size = m_held.size();
    if (track) {
        qsizetype reach = size;
        for (qsizetype i = qMax<qsizetype>(0, size - kLongestTag + 1); i < size; ++i) {
            if ((m_held.at(i) == u'<' || m_held.at(i) == u'[') && m_reach[std::size_t(i)] < reach
                && tagAt(QStringView(m_held), i).kind == Tag::Partial)
                reach = m_reach[std::size_t(i)];
        }
        m_reach.push_back(reach);
    }
    if (c != u'>' && c != u']')
        return;
    const qsizetype at = completedTag(m_held);
    if (at < 0)
        return;
    const bool opening = tagAt(QStringView(m_held), at).kind == Tag::Opening;
    m_held.truncate(at);
    if (m_reach.size() > std::size_t(at) + 1)
        m_reach.resize(std::size_t(at) + 1);
    if (opening)
        m_depth = 1;
}

void ThinkingFilter::appendHidden(QChar c)
{
    m_hidden.append(c);
    if (c == u'>' || c == u']') {
        const qsizetype at = completedTag(m_hidden);
        if (at >= 0) {
            m_depth += tagAt(QStringView(m_hidden), at).kind == Tag::Opening ? 1 : -1;
            m_hidden.clear();
            return;
        }
    }
    // Only the end that may still become a tag is kept.
    if (m_hidden.size() >= 2 * kLongestTag)
        m_hidden.remove(0, m_hidden.size() - kLongestTag);
}

qsizetype ThinkingFilter::completedTag(const QString &text)
{
    for (qsizetype at = qMax<qsizetype>(0, text.size() - kLongestTag); at < text.size(); ++at) {
        if (text.at(at) != u'<' && text.at(at) != u'[')
            continue;
        const TagMatch tag = tagAt(QStringView(text), at);
        if ((tag.kind == Tag::Opening || tag.kind == Tag::Closing) && at + tag.length == text.size())
            return at;
    }
    return -1;
}

QString ThinkingFilter::push(const QString &piece, bool flush)
{
    // The whole text at once needs no account of what is decided.
    const bool track = !flush;
    for (const QChar c : piece) {
        if (m_depth > 0)
            appendHidden(c);
        else
            appendVisible(c, track);
    }
    if (flush) {
        // A block never closed hides the rest; the text before it stays.
        QString out = std::exchange(m_held, QString());
        reset();
        return out;
    }
    const qsizetype decided = m_reach.back();
    if (decided <= 0)
        return QString();
    QString out = m_held.left(decided);
    m_held.remove(0, decided);
    m_reach.erase(m_reach.begin(), m_reach.begin() + decided);
    for (qsizetype &reach : m_reach)
        reach -= decided;
    return out;
}

void ThinkingFilter::reset()
{
    m_held.clear();
    m_hidden.clear();
    m_reach.assign(1, 0);
    m_depth = 0;
}

} // namespace TextSanitize
