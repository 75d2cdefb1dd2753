/*
 * Writes a recording's title, date, summary, AI chat and transcript to a PDF, text, Markdown or
 * DOCX file. The four public calls differ only in the writer function they pass to startExport,
 * which lets one export run at a time and cleans the texts within the job. runAsync runs that job
 * on the global thread pool and reports back through exportingChanged and exportFinished. The
 * writers get all they need as arguments and answer with a bool. The text export strips Markdown
 * line by line, while the PDF export lays it out in a text document and paints that page by page.
 */
#include "Storage/TextExporter.h"

#include "Storage/DocxWriter.h"
#include "Utils/Logger.h"
#include "Utils/MarkdownLineBreaks.h"
#include "Utils/ModelMarkdown.h"
#include "Utils/TextSanitize.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QFutureWatcher>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentRun>

#include <vector>

namespace {

const QString kSeparator = QString(40, u'-');
const QString kEmDash = QStringLiteral("\u2014");

// The headings are functions, not constants like the two above, so tr() looks them up at each
// export in the language then in force, and not before a translator is installed.
QString summaryHeading() { return QObject::tr("Summary"); }
QString chatHeading() { return QObject::tr("AI chat"); }
QString transcriptHeading() { return QObject::tr("Transcription"); }

bool isBlank(const QString &s)
{
    return s.trimmed().isEmpty();
}

// Writes the whole text as UTF-8 (no byte-order mark) and replaces the target only when
// every byte reached the disk.
bool writeUtf8File(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "[TextExporter] Failed to open file for writing:" << Logger::fileTag(path);
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // A short write skips commit(), and cancelWriting() then drops what was written, so an
    // existing file at the path keeps its old content.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "[TextExporter] Failed to write file:" << Logger::fileTag(path) << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

// The marks that can be matched by expression without a slow search, each applied to a single
// line. A heading mark needs white space after it, so "#tag" stays. The bullet pattern leaves "-"
// out because that is already the plain form the others are turned into.
struct PlainTextPatterns
{
    QRegularExpression heading{QStringLiteral("^\\s{0,3}#{1,6}\\s+")};
    QRegularExpression bullet{QStringLiteral("^(\\s*)[*+]\\s+")};
    QRegularExpression escape{QStringLiteral("\\\\([\\\\`*_{}\\[\\]()#+\\-.!>~|])")};
};

const PlainTextPatterns &plainTextPatterns()
{
    // Built at the first use and then shared; the language makes this initialization safe when two
    // threads arrive together.
    static const PlainTextPatterns p;
    return p;
}

// The inline marks are found by hand in one pass each: as regular expressions
// with a lazy body, every opener without a closer scanned to the line's end,
// so a long line of them took seconds. Each pass keeps what the expression it
// replaces matched: the first closer after an opener, left to right, matches
// never overlapping, lookarounds read in the line as it was before the pass.

// What \s and \w match in the expressions these passes replace (ASCII only).
bool isSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

bool isWord(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
}

// next[i]: the first position at or after i where `at` holds, or n.
template<typename Predicate>
std::vector<qsizetype> nextWhere(qsizetype n, Predicate at)
{
    // Filled from the end, so each entry takes over its right neighbour's answer and a lookup
    // costs one step. For the stars in "a*b*" (n = 4) the entries are 1, 1, 3, 3, 4, 4. The two
    // spare entries hold n, which callers read as "no closer", so a lookup just past the last
    // character stays in range.
    std::vector<qsizetype> next(size_t(n) + 2, n);
    for (qsizetype i = n - 1; i >= 0; --i)
        next[size_t(i)] = at(i) ? i : next[size_t(i) + 1];
    return next;
}

// (\*\*|__)(.+?)\1 -> the body
QString withoutStrong(const QString &line)
{
    const qsizetype n = line.size();
    auto pairAt = [&](qsizetype i, QChar c) { return i + 1 < n && line[i] == c && line[i + 1] == c; };
    const std::vector<qsizetype> stars = nextWhere(n, [&](qsizetype i) { return pairAt(i, u'*'); });
    const std::vector<qsizetype> lows = nextWhere(n, [&](qsizetype i) { return pairAt(i, u'_'); });
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = line[i];
        if ((c == u'*' || c == u'_') && pairAt(i, c) && i + 3 <= n) {
            // Looking from i + 3 leaves at least one character for the body, so "****" stays as it
            // is. In "**a**" the closer is found at 3, the body is the one character at 2, and the
            // walk goes on at 5. Stars close only stars and underscores only underscores.
            const qsizetype close = (c == u'*' ? stars : lows)[size_t(i + 3)];
            if (close < n) {
                out += QStringView(line).mid(i + 2, close - i - 2);
                i = close + 2;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// (?<![\w*])[*_](?!\s)(.+?)(?<!\s)[*_](?![\w*]) -> the body
QString withoutEmphasis(const QString &line)
{
    const qsizetype n = line.size();
    auto mark = [&](qsizetype i) { return line[i] == u'*' || line[i] == u'_'; };
    // A closer follows something other than white space and has no word character or star after
    // it. The table is made from the unchanged line, so marks already dropped from the output do
    // not alter what counts as a neighbour.
    const std::vector<qsizetype> closers = nextWhere(n, [&](qsizetype j) {
        return j > 0 && mark(j) && !isSpace(line[j - 1]) && !(j + 1 < n && (isWord(line[j + 1]) || line[j + 1] == u'*'));
    });
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        // An opener must not follow a word character or a star, nor stand before white space:
        // "snake_case" and "2 * 3 * 4" keep their marks. In "*hi*" the lookup at 2 gives the
        // closer at 3 and the body "hi". Either mark may close the other, so "*a_" becomes "a".
        if (mark(i) && !(i > 0 && (isWord(line[i - 1]) || line[i - 1] == u'*')) && i + 2 < n && !isSpace(line[i + 1])) {
            const qsizetype close = closers[size_t(i + 2)];
            if (close < n) {
                out += QStringView(line).mid(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
        }
        out += line[i];
        ++i;
    }
    return out;
}

// `([^`]*)` -> the body
QString withoutCode(const QString &line)
{
    QString out;
    out.reserve(line.size());
    qsizetype i = 0;
    while (i < line.size()) {
        const qsizetype open = line.indexOf(u'`', i);
        const qsizetype close = open < 0 ? -1 : line.indexOf(u'`', open + 1);
        // With no further pair the rest of the line is copied unchanged after the loop, a lone
        // backtick included. Leaving at the first failed search also keeps the pass linear.
        if (close < 0)
            break;
        // In "a `b` c" the backticks are at 2 and 4: "a " is copied, then "b", and the walk goes
        // on at 5. An empty pair adds nothing and so vanishes.
        out += QStringView(line).mid(i, open - i);
        out += QStringView(line).mid(open + 1, close - open - 1);
        i = close + 1;
    }
    out += QStringView(line).mid(i);
    return out;
}

// \[([^\]]+)\]\([^)]*\) -> the text in brackets
QString withoutLinks(const QString &line)
{
    const qsizetype n = line.size();
    const std::vector<qsizetype> brackets = nextWhere(n, [&](qsizetype i) { return line[i] == u']'; });
    const std::vector<qsizetype> parens = nextWhere(n, [&](qsizetype i) { return line[i] == u')'; });
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        if (line[i] == u'[' && i + 1 < n) {
            const qsizetype close = brackets[size_t(i + 1)];
            // The text in brackets may not be empty, so "[](u)" stays, and the round bracket must
            // follow directly. In "[docs](u)" the closing bracket is at 5 and the parenthesis at
            // 8, which leaves "docs". The address itself is dropped.
            if (close > i + 1 && close + 1 < n && line[close + 1] == u'(') {
                const qsizetype end = parens[size_t(close + 2)];
                if (end < n) {
                    out += QStringView(line).mid(i + 1, close - i - 1);
                    i = end + 1;
                    continue;
                }
            }
        }
        out += line[i];
        ++i;
    }
    return out;
}

// Sets size, weight and colour every time, so text inserted next does not take them over from the
// Markdown before it.
QTextCharFormat runFormat(qreal pointSize, bool bold)
{
    QTextCharFormat fmt;
    fmt.setFontPointSize(pointSize);
    fmt.setForeground(Qt::black);
    fmt.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return fmt;
}

// A paragraph break that does not carry over a list, heading or quote of the Markdown
// inserted before it.
void paragraphBreak(QTextCursor &cursor)
{
    cursor.insertBlock(QTextBlockFormat(), runFormat(11, false));
}

// Adds one section's body at the cursor. A blank one becomes a dash and leaves the cursor in the
// dash's paragraph; any other ends with a break, so the cursor stands in a fresh, plain paragraph.
void insertSection(QTextCursor &cursor, const QString &markdown)
{
    if (isBlank(markdown)) {
        cursor.insertText(kEmDash, runFormat(11, false));
        return;
    }
    // Raw HTML stays text: transcripts and model output often hold things shaped like
    // tags ("<end>", "a <b> c"), and read as HTML they would vanish with what follows.
    cursor.insertMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub
                                                                    | QTextDocument::MarkdownNoHTML));
    paragraphBreak(cursor);
}

} // namespace

TextExporter::TextExporter(QObject *parent)
    : QObject(parent)
{
}

QString TextExporter::footerText()
{
    return QStringLiteral("Created with Tolvan | Local AI notetaker");
}

QString TextExporter::pdfFooterLink()
{
    // The DOCX export replaces the campaign part of this text by an exact match. If that part is
    // worded differently here, the replacement finds nothing and the DOCX link goes on naming the
    // PDF.
    return QStringLiteral("https://havrel.com/?utm_source=app&utm_medium=organic&utm_campaign=pdf");
}

QString TextExporter::withHardLineBreaks(const QString &markdown) const
{
    return MarkdownLineBreaks::withHardLineBreaks(markdown);
}

void TextExporter::exportToPdf(const QString &filePath, const QString &title, const QString &date,
                               const QString &summary, const QString &transcription, const QString &chat)
{
    startExport("exportToPdf", &TextExporter::doExportPdf, filePath, title, date, summary, transcription, chat);
}

void TextExporter::exportToTxt(const QString &filePath, const QString &title, const QString &date,
                               const QString &summary, const QString &transcription, const QString &chat)
{
    startExport("exportToTxt", &TextExporter::doExportTxt, filePath, title, date, summary, transcription, chat);
}

void TextExporter::exportToMd(const QString &filePath, const QString &title, const QString &date,
                              const QString &summary, const QString &transcription, const QString &chat)
{
    startExport("exportToMd", &TextExporter::doExportMd, filePath, title, date, summary, transcription, chat);
}

void TextExporter::exportToDocx(const QString &filePath, const QString &title, const QString &date,
                                const QString &summary, const QString &transcription, const QString &chat)
{
    startExport("exportToDocx", &TextExporter::doExportDocx, filePath, title, date, summary, transcription, chat);
}

// The common entry of the four exports. A request made while another runs is dropped with a log
// line only, so no exportFinished answers it. An empty path is answered at once with
// exportFinished(false), and the exporting state does not change.
void TextExporter::startExport(const char *operation, Writer writer, const QString &filePath,
                               const QString &title, const QString &date, const QString &summary,
                               const QString &transcription, const QString &chat)
{
    if (m_exporting) {
        qWarning() << "[TextExporter] Export already in progress, ignoring request";
        return;
    }
    if (filePath.isEmpty()) {
        qWarning().noquote() << QStringLiteral("[TextExporter] %1 called with empty filePath")
                                    .arg(QLatin1StringView(operation));
        emit exportFinished(false);
        return;
    }
    // A summary, title or chat stored before the model's text was cleaned reaches the file
    // as it is shown: no control character (a NUL makes a text file binary), U+FFFD,
    // unassigned code point or thinking block. The chat arrives as the panel's Markdown of
    // turns already cleaned one by one.
    runAsync([=] {
        // The lambda holds its own copies of the texts, so they outlast the caller's strings.
        // Cleaning is part of the job and does not hold up the calling thread, however long the
        // transcript.
        return writer(filePath, TextSanitize::cleanModelPiece(title), date, TextSanitize::cleanModelText(summary),
                      TextSanitize::withoutControls(transcription), TextSanitize::cleanModelPiece(chat));
    });
}

// Marks the exporter busy before the job is queued, so a second request made from a slot of
// exportingChanged is already refused.
void TextExporter::runAsync(std::function<bool()> job)
{
    m_exporting = true;
    emit exportingChanged();

    auto *watcher = new QFutureWatcher<bool>(this);
    // Connected before setFuture(), so a job that ends at once is still noticed. The watcher
    // belongs to the exporter: if the exporter is deleted first, no signal comes, and the job can
    // still finish because it holds no pointer to either.
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
        const bool ok = watcher->future().result();
        watcher->deleteLater();
        // Cleared before the signals go out, so a slot that hears of the end may start the next
        // export directly.
        m_exporting = false;
        emit exportingChanged();
        emit exportFinished(ok);
    });
    // An exception that left the job would be thrown again by result() in the finished slot, which
    // would then never reset m_exporting. Caught here, it becomes an ordinary false.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [job = std::move(job)]() -> bool {
        // Whatever happens in the job, the exporter must come back to idle.
        try {
            return job();
        } catch (const std::exception &e) {
            qWarning() << "[TextExporter] Export failed:" << e.what();
        } catch (...) {
            qWarning() << "[TextExporter] Export failed";
        }
        return false;
    }));
}

// Strips the marks of each line in a fixed order, each pass working on the result of the one
// before. "## **Plan**" loses its heading mark, then its stars, and ends as "Plan"; "* [a](u)"
// becomes "- [a](u)" and then "- a".
QString TextExporter::markdownToPlainText(const QString &markdown)
{
    const PlainTextPatterns &p = plainTextPatterns();
    QStringList lines = markdown.split(u'\n');
    for (QString &line : lines) {
        line.replace(p.heading, QString());
        line.replace(p.bullet, QStringLiteral("\\1- "));
        // Double marks must go first: the emphasis pass alone would take one star from each side
        // of "**a**" and leave "*a*".
        line = withoutStrong(line);
        line = withoutEmphasis(line);
        line = withoutCode(line);
        line = withoutLinks(line);
        // Escapes come off last, so a mark they protect is not read as Markdown: "\# 5" ends as "#
        // 5" and does not lose its sign as a heading would.
        line.replace(p.escape, QStringLiteral("\\1"));
    }
    return lines.join(u'\n').trimmed();
}

bool TextExporter::doExportTxt(const QString &filePath, const QString &title, const QString &date,
                               const QString &summary, const QString &transcription, const QString &chat)
{
    qDebug() << "[TextExporter] Exporting TXT to:" << Logger::fileTag(filePath);
    QString out;
    out += title + u'\n' + date + u'\n' + u'\n';

    out += summaryHeading() + u'\n' + kSeparator + u'\n';
    // An empty summary or transcript keeps its heading and shows a dash, while a blank chat is
    // left out together with its heading.
    out += (summary.isEmpty() ? kEmDash : markdownToPlainText(summary)) + u'\n' + u'\n';

    if (!isBlank(chat)) {
        out += chatHeading() + u'\n' + kSeparator + u'\n';
        out += markdownToPlainText(chat) + u'\n' + u'\n';
    }

    out += transcriptHeading() + u'\n' + kSeparator + u'\n';
    out += (transcription.isEmpty() ? kEmDash : markdownToPlainText(transcription)) + u'\n' + u'\n';

    out += kSeparator + u'\n' + footerText() + u'\n';

    if (!writeUtf8File(filePath, out))
        return false;
    qDebug() << "[TextExporter] TXT export done.";
    return true;
}

bool TextExporter::doExportMd(const QString &filePath, const QString &title, const QString &date,
                              const QString &summary, const QString &transcription, const QString &chat)
{
    qDebug() << "[TextExporter] Exporting Markdown to:" << Logger::fileTag(filePath);
    QString out;
    out += QStringLiteral("# ") + title + u'\n';
    out += u'*' + date + u'*' + u'\n' + u'\n';

    out += QStringLiteral("## ") + summaryHeading() + u'\n' + u'\n';
    out += (summary.isEmpty() ? kEmDash : MarkdownLineBreaks::withHardLineBreaks(summary)) + u'\n' + u'\n';

    if (!isBlank(chat)) {
        out += QStringLiteral("## ") + chatHeading() + u'\n' + u'\n';
        out += MarkdownLineBreaks::withHardLineBreaks(chat) + u'\n' + u'\n';
    }

    out += QStringLiteral("## ") + transcriptHeading() + u'\n' + u'\n';
    // The transcript goes in as it is, without the hard line breaks that the summary and the chat
    // are given.
    out += (transcription.isEmpty() ? kEmDash : transcription) + u'\n' + u'\n';

    // The blank line before the dashes comes from the two line ends written after the transcript.
    // Directly under a line of text, "---" would make that line a heading and not draw a rule.
    out += QStringLiteral("---\n*") + footerText() + QStringLiteral("*\n");

    if (!writeUtf8File(filePath, out))
        return false;
    qDebug() << "[TextExporter] Markdown export done.";
    return true;
}

bool TextExporter::doExportDocx(const QString &filePath, const QString &title, const QString &date,
                                const QString &summary, const QString &transcription, const QString &chat)
{
    qDebug() << "[TextExporter] Exporting DOCX to:" << Logger::fileTag(filePath);
    // The texts are handed over as Markdown source with no step of their own here; unlike the
    // other writers, this one puts in no dash and leaves blank sections to DocxWriter.
    DocxWriter::Content content;
    content.title = title;
    content.subtitle = date;
    content.summaryHeading = summaryHeading();
    content.summary = summary;
    content.chatHeading = chatHeading();
    content.chat = chat;
    content.transcriptHeading = transcriptHeading();
    content.transcript = transcription;
    content.footer = footerText();
    content.footerLink = pdfFooterLink().replace(QLatin1StringView("campaign=pdf"), QLatin1StringView("campaign=docx"));
    content.language = QLocale().bcp47Name();
    if (!DocxWriter::write(filePath, content)) {
        qWarning() << "[TextExporter] Failed to write DOCX:" << Logger::fileTag(filePath);
        return false;
    }
    qDebug() << "[TextExporter] DOCX export done.";
    return true;
}

// Lays the whole text out in one document, then paints it page by page with a rule and a footer.
// The order of declaration matters: the file comes before the writer and the writer before the
// painter, so on an early return they go in reverse and none outlives what it writes to. The
// target is replaced only by commit() at the end, so each failure before it leaves an existing
// file as it was.
bool TextExporter::doExportPdf(const QString &filePath, const QString &title, const QString &date,
                               const QString &summary, const QString &transcription, const QString &chat)
{
    qDebug() << "[TextExporter] Exporting PDF to:" << Logger::fileTag(filePath);

    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "[TextExporter] Failed to open file for writing:" << Logger::fileTag(filePath);
        return false;
    }

    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setResolution(96);
    writer.setTitle(title);

    // Both are read after the margins and the resolution are set, since they depend on them. At 96
    // units to the inch, A4 less 20 mm on each side is about 642 wide and 971 high.
    const qreal W = writer.width();
    const qreal H = writer.height();
    // Keeps 28 units free at the foot: the rule is drawn at H - 25 and the footer fills the last
    // 22. With H at 971 the body ends at 943, the rule lies at 946 and the footer starts at 949.
    const qreal bodyHeight = H - 28;

    QFont baseFont;
    baseFont.setPointSizeF(11);

    // Model-written Markdown may name images (local files too): the document loads
    // none, and every image the Markdown made is taken out before layout.
    ModelMarkdown::InertTextDocument body;
    body.setDefaultFont(baseFont);
    // Makes the layout break its lines into pages of exactly bodyHeight. The paint loop cuts the
    // document into slices of the same height, so the two must stay equal or lines would be split
    // between pages.
    body.setPageSize(QSizeF(W, bodyHeight));
    {
        QTextCursor cursor(&body);
        cursor.insertText(date, runFormat(10, false));
        paragraphBreak(cursor);
        paragraphBreak(cursor);
        cursor.insertText(title, runFormat(14, true));
        paragraphBreak(cursor);
        paragraphBreak(cursor);

        cursor.insertText(summaryHeading(), runFormat(12, true));
        paragraphBreak(cursor);
        insertSection(cursor, MarkdownLineBreaks::withHardLineBreaks(summary));
        paragraphBreak(cursor);

        if (!isBlank(chat)) {
            cursor.insertText(chatHeading(), runFormat(12, true));
            paragraphBreak(cursor);
            insertSection(cursor, MarkdownLineBreaks::withHardLineBreaks(chat));
            paragraphBreak(cursor);
        }

        cursor.insertText(transcriptHeading(), runFormat(12, true));
        paragraphBreak(cursor);
        insertSection(cursor, transcription);
    }
    ModelMarkdown::removeImages(body);

    // The footer is a small document of its own, filled once and drawn again on every page, with
    // its text as a link.
    QTextDocument footer;
    footer.setDefaultFont(baseFont);
    footer.setPageSize(QSizeF(W, 22));
    {
        QTextCharFormat fmt;
        fmt.setFontPointSize(10);
        fmt.setForeground(QColor(QStringLiteral("#888888")));
        fmt.setAnchor(true);
        fmt.setAnchorHref(pdfFooterLink());
        QTextCursor(&footer).insertText(footerText(), fmt);
    }

    QPainter painter;
    if (!painter.begin(&writer)) {
        qWarning() << "[TextExporter] Failed to start the PDF:" << Logger::fileTag(filePath);
        return false;
    }
    // Asked only after the last change to the body, because taking images out can alter the number
    // of pages.
    const int pages = body.pageCount();
    const QPen rulePen(QColor(QStringLiteral("#CCCCCC")), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (int i = 0; i < pages; ++i) {
        // The painter starts on the first page by itself, so newPage() is called only from the
        // second on: twice for three pages.
        if (i > 0 && !writer.newPage()) {
            painter.end();
            qWarning() << "[TextExporter] Failed to add a PDF page:" << Logger::fileTag(filePath);
            return false;
        }
        painter.fillRect(QRectF(0, 0, W, H), Qt::white);

        painter.save();
        // Moves the document up so that slice i lands at the top of the page. With a body height
        // of 943, the third page (i = 2) shows 1886 to 2829 of the document at 0 to 943; the
        // rectangle passed next is in document coordinates and clips the rest.
        painter.translate(0, -i * bodyHeight);
        body.drawContents(&painter, QRectF(0, i * bodyHeight, W, bodyHeight));
        // Back to page coordinates, which the rule and the footer are placed in.
        painter.restore();

        painter.setPen(rulePen);
        painter.drawLine(QPointF(0, H - 25), QPointF(W, H - 25));

        painter.save();
        painter.translate(0, H - 22);
        footer.drawContents(&painter, QRectF(0, 0, W, 22));
        painter.restore();
    }
    // Ending the painter writes the closing parts of the PDF to the file, so it has to succeed
    // before the commit.
    if (!painter.end()) {
        qWarning() << "[TextExporter] Failed to finish the PDF:" << Logger::fileTag(filePath);
        return false;
    }
    // QSaveFile remembers a write that failed during painting and refuses here, so a full disk is
    // reported even though the drawing calls return nothing.
    if (!file.commit()) {
        qWarning() << "[TextExporter] Failed to write file:" << Logger::fileTag(filePath) << file.errorString();
        return false;
    }
    qDebug() << "[TextExporter] Done. Pages:" << pages;
    return true;
}
