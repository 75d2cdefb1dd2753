#include "Utils/ModelMarkdown.h"

#include "Utils/MarkdownLineBreaks.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

namespace {

// Index of the "]" that closes the "[" at open, counting nested pairs; -1 when none.
qsizetype closingBracket(const QString &text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            ++i;
        } else if (c == u'[') {
            ++depth;
        } else if (c == u']') {
            if (--depth == 0)
                return i;
        }
    }
    return -1;
}

QString replaceImages(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype bang = text.indexOf(QStringLiteral("!["), i);
        if (bang < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        out += QStringView(text).mid(i, bang - i);
        const qsizetype close = closingBracket(text, bang + 1);
        if (close < 0 || close + 1 >= text.size()) {
            out += QStringView(text).mid(bang);
            break;
        }
        const QChar next = text.at(close + 1);
        const QChar end = next == u'(' ? u')' : next == u'[' ? u']' : QChar();
        const qsizetype stop = end.isNull() ? -1 : text.indexOf(end, close + 2);
        if (stop < 0) {
            // Not an image after all: keep the "!" and go on inside the brackets.
            out += u'!';
            i = bang + 1;
            continue;
        }
        // The alt text may itself hold image syntax.
        out += replaceImages(text.mid(bang + 2, close - bang - 2));
        i = stop + 1;
    }
    return out;
}

} // namespace

namespace ModelMarkdown {

QString withoutImages(const QString &markdown)
{
    if (markdown.isEmpty())
        return markdown;
    QString text = markdown;
    if (text.contains(u'!') || text.contains(u'<')) {
        text = replaceImages(text);
        static const QRegularExpression imgTag(QStringLiteral("<img\\b[^>]*>?"),
                                               QRegularExpression::CaseInsensitiveOption);
        text.remove(imgTag);
    }
    return MarkdownLineBreaks::withHardLineBreaks(text);
}

QString toSafeHtml(const QString &markdown)
{
    QTextDocument document;
    document.setMarkdown(withoutImages(markdown),
                         QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub
                                                         | QTextDocument::MarkdownNoHTML));
    // Whatever image the Markdown reader still made (a form the text rule does not
    // know) is removed, so the rich text names no image source.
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
