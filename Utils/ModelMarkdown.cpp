#include "Utils/ModelMarkdown.h"

#include "Utils/MarkdownLineBreaks.h"
#include "Utils/TextSanitize.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <algorithm>
#include <vector>

namespace {

// For every "[", the index of the "]" that closes it (nested pairs counted, a
// character after "\\" skipped); -1 when none. One pass with a stack.
std::vector<qsizetype> closingBrackets(const QString &text)
{
    std::vector<qsizetype> closing(size_t(text.size()), -1);
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            ++i;
        } else if (c == u'[') {
            open.push_back(i);
        } else if (c == u']' && !open.empty()) {
            closing[size_t(open.back())] = i;
            open.pop_back();
        }
    }
    return closing;
}

// Where a string occurs in the text, found in one pass; the next occurrence at or
// after a position is then a binary search, however the positions asked jump.
class Occurrences
{
public:
    Occurrences(const QString &text, QStringView what)
    {
        for (qsizetype i = text.indexOf(what); i >= 0; i = text.indexOf(what, i + what.size()))
            m_at.push_back(i);
    }

    qsizetype from(qsizetype pos) const
    {
        const auto it = std::lower_bound(m_at.begin(), m_at.end(), pos);
        return it == m_at.end() ? -1 : *it;
    }

private:
    std::vector<qsizetype> m_at;
};

// Every image ![alt](...) and ![alt][...] becomes its alt text, images inside the
// alt text too. Memory linear in the text and time n log n at most: brackets are
// matched once, and the alt text is walked in place (an explicit stack of the
// enclosing images' ends), never copied or searched again.
QString replaceImages(const QString &text)
{
    const std::vector<qsizetype> closing = closingBrackets(text);
    const Occurrences nextImage(text, u"![");
    const Occurrences nextParen(text, u")");
    const Occurrences nextBracket(text, u"]");
    struct Open
    {
        qsizetype close; // the alt text's "]"
        qsizetype stop;  // the image's last character
    };
    std::vector<Open> open;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    // The part of the text the current alt text spans: images inside it end in it.
    auto limit = [&] { return open.empty() ? text.size() : open.back().close; };
    while (i < text.size() || !open.empty()) {
        if (!open.empty() && i >= open.back().close) {
            i = open.back().stop + 1;
            open.pop_back();
            continue;
        }
        const qsizetype end = limit();
        const qsizetype bang = nextImage.from(i);
        if (bang < 0 || bang + 1 >= end) {
            out += QStringView(text).mid(i, end - i);
            i = end;
            continue;
        }
        out += QStringView(text).mid(i, bang - i);
        const qsizetype close = closing[size_t(bang + 1)];
        if (close < 0 || close + 1 >= end) {
            // No whole image fits in what is left: the rest stays as written.
            out += QStringView(text).mid(bang, end - bang);
            i = end;
            continue;
        }
        const QChar next = text.at(close + 1);
        qsizetype stop = next == u'(' ? nextParen.from(close + 2) : next == u'[' ? nextBracket.from(close + 2) : -1;
        if (stop >= end)
            stop = -1;
        if (stop < 0) {
            // Not an image after all: keep the "!" and go on inside the brackets.
            out += u'!';
            i = bang + 1;
            continue;
        }
        open.push_back({close, stop});
        i = bang + 2;
    }
    return out;
}

} // namespace

namespace ModelMarkdown {

QString withoutImages(const QString &markdown)
{
    if (markdown.isEmpty())
        return markdown;
    // A summary or answer stored before its clean-up still shows clean.
    return typedWithoutImages(TextSanitize::cleanModelText(markdown));
}

QString typedWithoutImages(const QString &markdown)
{
    QString text = markdown;
    if (text.contains(u'!') || text.contains(u'<')) {
        text = replaceImages(text);
        static const QRegularExpression imgTag(QStringLiteral("<img\\b[^>]*>?"),
                                               QRegularExpression::CaseInsensitiveOption);
        text.remove(imgTag);
    }
    return MarkdownLineBreaks::withHardLineBreaks(text);
}

void removeImages(QTextDocument &document)
{
    QList<QPair<int, int>> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                images.append({fragment.position(), fragment.length()});
        }
    }
    for (auto it = images.crbegin(); it != images.crend(); ++it) {
        QTextCursor cursor(&document);
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

QString toSafeHtml(const QString &markdown)
{
    InertTextDocument document;
    document.setMarkdown(withoutImages(markdown),
                         QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub
                                                         | QTextDocument::MarkdownNoHTML));
    // Whatever image the Markdown reader still made (a form the text rule does not
    // know) is removed, so the rich text names no image source.
    removeImages(document);
    return document.toHtml();
}

bool isOpenableLink(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"mailto")
        return !url.path().isEmpty();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

} // namespace ModelMarkdown
