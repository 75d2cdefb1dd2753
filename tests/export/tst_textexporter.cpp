/*
 * Tests the exporter from its text helpers up to finished files. The helpers are called directly
 * with tables of input and output; whole exports start through exportAndWait, which calls a method
 * by name and waits for exportFinished, because the work goes on after the call returns. Text
 * formats are compared with golden files, while PDF and DOCX are turned back into text by outside
 * tools and searched. The last tests cover the exporter's busy state: refused requests, failed
 * writes and a job that throws.
 */
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "ExportTestUtil.h"
#include "TestSupport.h"
#include "Utils/MarkdownLineBreaks.h"
#include "Storage/TextExporter.h"

using TestSupport::readFile;

namespace {

// The fixture recording: a summary with headings, lists and a table, a transcript with
// speakers and a chat.
struct Fixture
{
    // Each test makes its own Fixture and may change it freely. The defaults are also the source
    // of the golden files, so editing a text here means updating those files too. The title mixes
    // markup signs, quotes and a dash beyond ASCII to exercise escaping and encoding.
    QString title = QStringLiteral("Weekly sync \u2013 Q3 <plans> & \"budget\"");
    QString date = QStringLiteral("13.12.2026 18:30");
    // Single newlines, as after the list, are deliberate: Markdown would join such lines unless
    // the export adds hard breaks.
    QString summary = QStringLiteral("## Key points\n"
                                     "- Budget approved for **Q3**\n"
                                     "- Hiring: *two* engineers\n"
                                     "Next steps follow.\n"
                                     "Owner: `Anna`\n"
                                     "\n"
                                     "| Item | Owner |\n"
                                     "|------|-------|\n"
                                     "| Launch | Ben |");
    QString transcript = QStringLiteral("**Anna:** Good morning, everyone.\n"
                                        "\n"
                                        "**Ben:** Let's start with the [roadmap](https://example.com).\n"
                                        "Second line.");
    QString chat = QStringLiteral("**What was decided?**\nThe budget was approved.");
};

// The path is fixed at build time from the source folder, so the tests find the files from any
// working directory.
QByteArray golden(const QString &name)
{
    return readFile(QStringLiteral(TOLVAN_SOURCE_DIR "/tests/export/golden/") + name);
}

// Text of the PDF; with layout, lines in the order they stand on the page.
QString pdfText(const QString &pdf, int page = 0, bool layout = false)
{
    // Page 0 stands for the whole document. A failed tool gives an empty string, so a test that
    // only checks for absent text must also check that there is some.
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    // First and last page are the same number, which limits the output to that one page.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The final dash sends the text to standard output, where it is picked up without a temporary
    // file.
    args << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf << QStringLiteral("-");
    const TestSupport::ToolResult r = TestSupport::run(QStringLiteral("pdftotext"), args);
    return r.ok() ? QString::fromUtf8(r.out) : QString();
}

QString pdfInfo(const QString &pdf)
{
    const TestSupport::ToolResult r = TestSupport::run(QStringLiteral("pdfinfo"), {pdf});
    return r.ok() ? QString::fromUtf8(r.out) : QString();
}

// Runs one export through the exporter and waits for its outcome.
bool exportAndWait(TextExporter &exporter, const char *format, const QString &path, const Fixture &f,
                   const QString &chat)
{
    // The spy must exist before the call so that no signal is missed. The wait needs a signal that
    // arrives after the call has returned; an empty path is answered during the call itself, so
    // emptyPath does without this helper.
    QSignalSpy finished(&exporter, &TextExporter::exportFinished);
    // format is the name of the exporter's method, such as "exportToPdf", looked up at run time so
    // that one test can run over several formats. The chat is passed apart from the fixture
    // because tests vary or omit it.
    QMetaObject::invokeMethod(&exporter, format, Q_ARG(QString, path), Q_ARG(QString, f.title),
                              Q_ARG(QString, f.date), Q_ARG(QString, f.summary), Q_ARG(QString, f.transcript),
                              Q_ARG(QString, chat));
    // False stands for a timeout and for a second outcome as well as for a failed export, so a
    // test that expects failure needs further evidence.
    if (!finished.wait(30000) || finished.size() != 1)
        return false;
    return finished.first().first().toBool();
}


// Words as a reader sees them: letters, digits and marks, compatibility-normalised
// (pdftotext hands some CJK ideographs back as their radical forms). A character
// reference such as "&amp;" is one character in Markdown, so it is no word.
QStringList wordsOf(const QString &text)
{
    // "Fish &amp; chips" gives Fish and chips, without an "amp". The semicolon is required, so
    // "AT&T" still gives AT and T.
    static const QRegularExpression reference(QStringLiteral("&(?:#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);"));
    // Marks count as part of a word, or a combining accent would cut it in two.
    static const QRegularExpression separator(QStringLiteral("[^\\p{L}\\p{N}\\p{M}]+"));
    QString plain = text;
    plain.replace(reference, QStringLiteral(" "));
    // This form also composes accents: e followed by U+0301 becomes the single letter é, so both
    // spellings compare equal.
    return plain.normalized(QString::NormalizationForm_KC).split(separator, Qt::SkipEmptyParts);
}

// The first of words that is not found in text after the one before it, or an empty
// string when all are there in order. Line breaks and spaces in text do not count.
QString firstMissing(const QStringList &words, const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // The text gets the same normal form as the words, or equal characters could differ in code.
    // Removing all white space lets a word match even where the page layout broke it over two
    // lines.
    QString flat = text.normalized(QString::NormalizationForm_KC);
    flat.remove(space);
    qsizetype at = 0;
    for (const QString &word : words) {
        // Each search starts behind the last match, which is what enforces the order. For "one"
        // and "two" in "one\ntwo" the flat text is "onetwo": matches at 0 and 3. With the spaces
        // gone, a word may also match inside a longer one.
        const qsizetype found = flat.indexOf(word, at);
        // The message adds up to 40 characters before the point where the search stood and some
        // after it, to show where the texts part.
        if (found < 0)
            return word + QStringLiteral(" (after: ") + flat.mid(qMax<qsizetype>(0, at - 40), 60) + u')';
        at = found + word.size();
    }
    return {};
}

// The visible text of a DOCX package: its runs in order, one paragraph a line.
QString docxText(const QString &docx, const QString &extractDir)
{
    if (!TestSupport::run(QStringLiteral("unzip"), {QStringLiteral("-o"), QStringLiteral("-q"), docx,
                                                    QStringLiteral("-d"), extractDir})
             .ok())
        return {};
    QString xml = QString::fromUtf8(readFile(QDir(extractDir).filePath(QStringLiteral("word/document.xml"))));
    // Paragraph ends become newlines first, because the expression below looks at nothing else
    // outside the text runs.
    xml.replace(QStringLiteral("</w:p>"), QStringLiteral("\n"));
    // The opening part would also fit w:tab and w:tabs, but those are never followed by text and a
    // closing w:t, so they do not match.
    static const QRegularExpression run(QStringLiteral("<w:t[^>]*>([^<]*)</w:t>|\\n"));
    QString out;
    for (const QRegularExpressionMatch &m : run.globalMatch(xml)) {
        if (m.captured(0) == QLatin1StringView("\n")) {
            out += u'\n';
            continue;
        }
        QString t = m.captured(1);
        // The ampersand has to be decoded last. Done first, the written text "&amp;lt;" would turn
        // into "&lt;" and then wrongly into "<"; in this order it ends as "&lt;".
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        t.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        out += t;
    }
    return out;
}

// A ticked or open task box is drawn in the PDF, not written: its "x" is no word.
QString withoutTaskBoxes(const QString &text)
{
    // Applied to the text and DOCX exports before they are compared with the PDF, since their
    // "[x]" would otherwise leave an x that the PDF lacks.
    static const QRegularExpression box(QStringLiteral("\\[[ xX]\\]"));
    QString out = text;
    return out.remove(box);
}
} // namespace

class TestTextExporter : public QObject
{
    Q_OBJECT
private slots:
    // Two blanks at the end of a line are Markdown's hard break. The rows pin where they are
    // added: only between two lines that would otherwise flow together, and not where the next
    // line starts a block of its own.
    void hardLineBreaks_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("no newline") << QStringLiteral("a  b") << QStringLiteral("a  b");
        QTest::newRow("two plain lines") << QStringLiteral("a\nb") << QStringLiteral("a  \nb");
        QTest::newRow("three plain lines") << QStringLiteral("a\nb\nc") << QStringLiteral("a  \nb  \nc");
        QTest::newRow("before list item") << QStringLiteral("a\n- b\n* c\n+ d\n1. e\n2) f")
                                          << QStringLiteral("a\n- b\n* c\n+ d\n1. e\n2) f");
        // The list item takes the break because the plain line after it would continue the item.
        QTest::newRow("list item before plain") << QStringLiteral("- a\nb") << QStringLiteral("- a  \nb");
        QTest::newRow("heading line") << QStringLiteral("# h\nb") << QStringLiteral("# h\nb");
        QTest::newRow("before heading") << QStringLiteral("a\n## h") << QStringLiteral("a\n## h");
        QTest::newRow("table rows") << QStringLiteral("a\n| x |\n|---|\n| y |") << QStringLiteral("a\n| x |\n|---|\n| y |");
        QTest::newRow("rule after") << QStringLiteral("a\n---\nb") << QStringLiteral("a\n---\nb");
        QTest::newRow("equals rule") << QStringLiteral("a\n===") << QStringLiteral("a\n===");
        // Two blanks or a backslash already break the line, so nothing is added to either.
        QTest::newRow("already broken") << QStringLiteral("a  \nb\\\nc") << QStringLiteral("a  \nb\\\nc");
        QTest::newRow("blank line") << QStringLiteral("a\n\nb\n  \nc") << QStringLiteral("a\n\nb\n  \nc");
        // Lines inside the fence are code and stay as they are, and so do the fence lines. After
        // the closing fence the rule applies again, to b.
        QTest::newRow("fenced block") << QStringLiteral("a\n```\nx\ny\n```\nb\nc")
                                      << QStringLiteral("a\n```\nx\ny\n```\nb  \nc");
        QTest::newRow("tilde fence") << QStringLiteral("~~~\nx\ny\n~~~") << QStringLiteral("~~~\nx\ny\n~~~");
        QTest::newRow("plain then quote") << QStringLiteral("a\n> q") << QStringLiteral("a\n> q");
        // "-- A" is neither a list item nor a rule, so it would run on into the quote without a
        // break.
        QTest::newRow("quote then plain") << QStringLiteral("> q\n-- A") << QStringLiteral("> q  \n-- A");
        QTest::newRow("quote lines") << QStringLiteral("> a\n> b") << QStringLiteral("> a  \n> b");
        QTest::newRow("empty quote line") << QStringLiteral("> a\n>\n> b") << QStringLiteral("> a\n>\n> b");
        // The line before an indented one gets no break, yet the indented line itself does when
        // plain text follows.
        QTest::newRow("indented next") << QStringLiteral("a\n    code\nb\n\tcode")
                                       << QStringLiteral("a\n    code  \nb\n\tcode");
        QTest::newRow("question and answer") << QStringLiteral("**Q?**\nAnswer.") << QStringLiteral("**Q?**  \nAnswer.");
    }
    void hardLineBreaks()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(MarkdownLineBreaks::withHardLineBreaks(in), out);
        // A second pass must change nothing, or text that goes through twice would gather more
        // blanks each time.
        QCOMPARE(MarkdownLineBreaks::withHardLineBreaks(out), out);
        TextExporter exporter;
        QCOMPARE(exporter.withHardLineBreaks(in), out);
    }

    void plainText_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("emphasis and code") << QStringLiteral("a **bold** and *it* and `co de` and __b2__ and _i2_")
                                           << QStringLiteral("a bold and it and co de and b2 and i2");
        // The marks may be indented, here by three blanks, and the indent goes with them. Seven
        // marks are no heading and stay.
        QTest::newRow("headings") << QStringLiteral("# One\n   ### Three\n####### Seven")
                                  << QStringLiteral("One\nThree\n####### Seven");
        // All bullet signs become a dash, while the indent that shows the nesting and the numbers
        // of ordered items are kept.
        QTest::newRow("bullets") << QStringLiteral("* a\n  + b\n- c\n1. d") << QStringLiteral("- a\n  - b\n- c\n1. d");
        QTest::newRow("link") << QStringLiteral("see [site](http://x.y/a_b) now") << QStringLiteral("see site now");
        QTest::newRow("word underscores") << QStringLiteral("snake_case_name and 2*3*4")
                                          << QStringLiteral("snake_case_name and 2*3*4");
        QTest::newRow("escapes") << QStringLiteral("\\# \\q \\[x\\] 2\\*3") << QStringLiteral("# \\q [x] 2*3");
        QTest::newRow("trimmed") << QStringLiteral("\n\n  a\n\n") << QStringLiteral("a");
        QTest::newRow("quote and table pass") << QStringLiteral("> q\n| a |\n---")
                                              << QStringLiteral("> q\n| a |\n---");
        // A mark without its partner is ordinary text and must stay, unlike in the DOCX, where an
        // open bold mark runs to the end.
        QTest::newRow("marks left open") << QStringLiteral("_a _a **b `c [d [e](f")
                                         << QStringLiteral("_a _a **b `c [d [e](f");
        // In "*a*b*" the second asterisk cannot close because a letter follows it, so the last one
        // does and the middle one stays: "a*b". Bold has no such rule, so "**a**b**" closes at the
        // first pair and leaves "ab**".
        QTest::newRow("first closer wins") << QStringLiteral("**a**b** *a*b* `a`b` [a](b) c)")
                                           << QStringLiteral("ab** a*b ab` a c)");
        // An asterisk may be closed by an underscore and the reverse. In "x*y*" the first asterisk
        // follows a letter and opens nothing.
        QTest::newRow("mixed emphasis marks") << QStringLiteral("*a_ _b* *c**d* x*y*") << QStringLiteral("a b c**d x*y*");
        // Bold goes first: "***a***" loses two marks on each side of "*a" and becomes "*a*", which
        // the emphasis pass then reduces to "a".
        QTest::newRow("strong beside emphasis") << QStringLiteral("***a*** __*b*__") << QStringLiteral("a b");
        // Two backticks enclose nothing and vanish, and the blank after them falls to the trim. A
        // link needs text in its brackets and the round bracket directly behind the first closing
        // square one, so the others stay.
        QTest::newRow("empty and nested") << QStringLiteral("`` [](x) [[a]](b) [a]c(d)")
                                          << QStringLiteral("[](x) [[a]](b) [a]c(d)");
        // Accented letters do not count as word characters here, so the marks between them still
        // work, unlike between plain letters. The final carriage return is trimmed.
        QTest::newRow("beside other text") << QStringLiteral("é*a*é _ä_ *a*\r") << QStringLiteral("éaé ä a");
    }
    void plainText()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(TextExporter::markdownToPlainText(in), out);
    }

    // The inline marks as the regular expressions that first defined them (slow on
    // long lines of unclosed marks), against the export's own passes.
    void plainTextMatchesTheExpressions()
    {
        // An opening mark may not follow a word character or asterisk nor precede a space; a
        // closing mark has the mirrored limits.
        const QRegularExpression strong(QStringLiteral("(\\*\\*|__)(.+?)\\1"));
        const QRegularExpression emphasis(QStringLiteral("(?<![\\w*])[*_](?!\\s)(.+?)(?<!\\s)[*_](?![\\w*])"));
        const QRegularExpression code(QStringLiteral("`([^`]*)`"));
        const QRegularExpression link(QStringLiteral("\\[([^\\]]+)\\]\\([^)]*\\)"));
        // Mostly marks, some listed more than once so that they are drawn more often; the few
        // letters and blanks between them decide whether a mark may open or close.
        const QString alphabet = QStringLiteral("**__`[]()a a\t\ré_");
        // The fixed seed gives the same lines in every run, so a failure can be repeated.
        QRandomGenerator random(7);
        for (int n = 0; n < 20000; ++n) {
            QString line;
            const int length = int(random.bounded(24));
            for (int i = 0; i < length; ++i)
                line += alphabet.at(int(random.bounded(alphabet.size())));
            // Framed so that no line begins as a heading or bullet or loses spaces to the trim.
            QString expected = QLatin1Char('.') + line + QLatin1Char('.');
            // The order is part of the definition: each step sees what the one before left over,
            // and swapping bold and emphasis would change the result for runs of three marks.
            expected.replace(strong, QStringLiteral("\\2"));
            expected.replace(emphasis, QStringLiteral("\\1"));
            expected.replace(code, QStringLiteral("\\1"));
            expected.replace(link, QStringLiteral("\\1"));
            QCOMPARE(TextExporter::markdownToPlainText(QLatin1Char('.') + line + QLatin1Char('.')), expected);
        }
    }

    void goldenFiles_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("bare");
        QTest::addColumn<QString>("goldenName");
        QTest::newRow("txt") << QStringLiteral("exportToTxt") << false << QStringLiteral("full.txt");
        QTest::newRow("txt bare") << QStringLiteral("exportToTxt") << true << QStringLiteral("bare.txt");
        QTest::newRow("md") << QStringLiteral("exportToMd") << false << QStringLiteral("full.md");
        QTest::newRow("md bare") << QStringLiteral("exportToMd") << true << QStringLiteral("bare.md");
    }
    void goldenFiles()
    {
        QFETCH(QString, format);
        QFETCH(bool, bare);
        QFETCH(QString, goldenName);
        Fixture f;
        QString chat = f.chat;
        // The summary and transcript are empty and the chat is white space only, so the bare files
        // cover both kinds of nothing.
        if (bare) {
            f.summary.clear();
            f.transcript.clear();
            chat = QStringLiteral("  \n ");
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out"));
        // Overwriting an existing file replaces it whole.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Far longer than the export, so a file that was only written over from the start would
        // keep a tail of x and fail the comparison.
        old.write(QByteArray(100000, 'x'));
        old.close();

        TextExporter exporter;
        QVERIFY(exportAndWait(exporter, format.toLatin1().constData(), path, f, chat));
        const QByteArray want = golden(goldenName);
        // Without this, a golden file that could not be read might match an export that wrote
        // nothing.
        QVERIFY(!want.isEmpty());
        QCOMPARE(readFile(path), want);
        // Nothing else may be left in the folder, such as a temporary file. Hidden files have to
        // be asked for, or a name starting with a dot would go unseen.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out")});
    }

    // Text stored before the model's output was cleaned (a summary that held 83 control
    // characters, NUL among them) reaches the file without them: the export is the one
    // of the clean text, byte for byte.
    void controlCharactersNeverReachTheFile_data()
    {
        // These are the same golden files as for the clean fixture, so there is no second set to
        // maintain.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("goldenName");
        QTest::newRow("txt") << QStringLiteral("exportToTxt") << QStringLiteral("full.txt");
        QTest::newRow("md") << QStringLiteral("exportToMd") << QStringLiteral("full.md");
    }
    void controlCharactersNeverReachTheFile()
    {
        QFETCH(QString, format);
        QFETCH(QString, goldenName);
        Fixture f;
        // Literals keep their NULs, which a C string would end at.
        const auto soil = [](QString text, const QString &after, const QString &junk) {
            // Puts the junk behind each place where the given words stand: "Weekly sync" becomes
            // "Weekly", a NUL, then " sync".
            return text.replace(after, after + junk);
        };
        f.title = soil(f.title, QStringLiteral("Weekly"), QStringLiteral("\u0000"));
        // The inner call soils the heading and the outer one a list line. Besides an escape and a
        // delete character, the second set holds U+FFFD, the replacement character, which must go
        // too.
        f.summary = soil(soil(f.summary, QStringLiteral("Key"), QStringLiteral("\u0000\u0001")), QStringLiteral("Hiring"),
                         QStringLiteral("\u001B\uFFFD\u007F"));
        f.transcript = soil(f.transcript, QStringLiteral("morning"), QStringLiteral("\u0000"));
        const QString chat = soil(f.chat, QStringLiteral("budget"), QStringLiteral("\u0000\u0008\u0090"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out"));
        TextExporter exporter;
        QVERIFY(exportAndWait(exporter, format.toLatin1().constData(), path, f, chat));
        const QByteArray written = readFile(path);
        // Checked ahead of the full comparison so that the most harmful case is named in the
        // failure message.
        QVERIFY2(!written.contains('\0'), "a NUL reached the file");
        QCOMPARE(written, golden(goldenName));
    }

    void pdf()
    {
        Fixture f;
        // Chinese and Japanese text makes the PDF find glyphs outside a Latin font.
        f.summary += QStringLiteral("\n\n\u4f1a\u8bae\u7eaa\u8981\uff1a\u9884\u7b97\u5df2\u6279\u51c6\u3002 \u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8");
        // The first arg fills the speaker, who cycles from 1 to 3, and the second the number: the
        // last paragraph, i = 119, reads "Speaker 3" and "Paragraph number 119".
        for (int i = 0; i < 120; ++i)
            f.transcript += QStringLiteral("\n\n**Speaker %1:** Paragraph number %2 of the long meeting transcript.").arg(i % 3 + 1).arg(i);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.pdf"));
        TextExporter exporter;
        QVERIFY(exportAndWait(exporter, "exportToPdf", path, f, f.chat));

        const QString info = pdfInfo(path);
        QVERIFY2(info.contains(QStringLiteral("A4")), qPrintable(info));
        // The newline at the end of the pattern makes sure the title is complete and not followed
        // by anything.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Weekly sync \u2013 Q3 <plans> & \"budget\"\n"))), qPrintable(info));
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY(pages.hasMatch());
        const int pageCount = pages.captured(1).toInt();
        // Three pages mean at least two page breaks, without which the checks for lost lines and
        // repeated footers would prove little.
        QVERIFY2(pageCount >= 3, qPrintable(info));

        // pdftotext maps the CJK font's glyph for U+65E5 to a radical, so that character
        // is left out of the needle.
        const QString text = pdfText(path);
        for (const QString &needle : {f.title, f.date, QStringLiteral("Summary"), QStringLiteral("Key points"),
                                      QStringLiteral("Launch"), QStringLiteral("AI chat"), QStringLiteral("What was decided?"),
                                      QStringLiteral("Transcription"), QStringLiteral("Anna:"), QStringLiteral("roadmap"),
                                      QStringLiteral("Paragraph number 119 of"),
                                      QStringLiteral("\u9884\u7b97\u5df2\u6279\u51c6"),
                                      QStringLiteral("\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8")}) {
            QVERIFY2(text.contains(needle), qPrintable(QStringLiteral("missing: ") + needle + QStringLiteral(" in ") + text.left(600)));
        }
        QVERIFY(text.indexOf(QStringLiteral("Summary")) < text.indexOf(QStringLiteral("AI chat")));
        QVERIFY(text.indexOf(QStringLiteral("AI chat")) < text.indexOf(QStringLiteral("Transcription")));
        QVERIFY(!text.contains(QStringLiteral("**")));
        // Read page by page, since a count over the whole text could hide one page with two
        // footers and another with none.
        for (int page = 1; page <= pageCount; ++page) {
            const QString pageText = pdfText(path, page);
            QCOMPARE(pageText.count(TextExporter::footerText()), 1);
        }
        // Every page paragraph shows up exactly once: no line lost or doubled at page breaks.
        for (int i = 0; i < 120; ++i)
            QCOMPARE(text.count(QStringLiteral("Paragraph number %1 of").arg(i)), 1);
        // The link target is not part of the visible text, so it is looked for in the raw bytes of
        // the file.
        QVERIFY(readFile(path).contains("utm_campaign=pdf"));
    }

    // Text shaped like markup must reach the PDF as the characters it is: every word of
    // the plain-text export is in the PDF in the same order, and the DOCX holds the same.
    void pdfKeepsEveryWord_data()
    {
        // Each row is used as summary, chat and transcript at once. Keep new rows short: the
        // footer stands on every PDF page, and on a second page it would break the word order
        // shared with the DOCX.
        QTest::addColumn<QString>("text");
        QTest::newRow("tags") << QStringLiteral("Thanks & goodbye <end>. A quoted <tags> & ampersands.\n"
                                                "Hello <b>bold</b> and <script>alert(1)</script> end.");
        // A tag comes before a heading and a list, to show that it does not swallow the structure
        // that follows.
        QTest::newRow("tag before structure") << QStringLiteral("Notes <details> follow\n\n## Heading after a tag\n\n"
                                                                "- first item <x>\n- second item\n\n"
                                                                "A line after the list <br> and <!-- more --> text.");
        QTest::newRow("lone signs") << QStringLiteral("5 < 6 & 7 > 3, a<b and x & y; AT&T <3 <<not>> </end and < alone");
        // wordsOf skips references on all sides, even the unknown one, so this row checks the
        // words around them.
        QTest::newRow("entities") << QStringLiteral("Fish &amp; chips &lt;b&gt; not bold &copy; 2026 &#169; &#x263A; "
                                                    "&nbsp; &unknown; done");
        // With no closing fence everything to the end is code, and the tag inside it must still
        // appear as text.
        QTest::newRow("unclosed fence") << QStringLiteral("Before the code\n```\nint a = b <c> d;\n<div>inside</div>\n"
                                                          "no closing fence here");
        QTest::newRow("task list") << QStringLiteral("- [ ] open task <later>\n- [x] done task\n* [X] also done\n"
                                                     "1. [ ] numbered task");
        QTest::newRow("links") << QStringLiteral("See [the docs](https://example.com/a_(b)) and "
                                                 "[Wiki page](https://en.wikipedia.org/wiki/Foo_(bar)) now, "
                                                 "<https://example.org/auto> too, plain https://example.net/p(q) end.");
        // Only the escape character itself is a control character; the "[31mred" behind it is
        // ordinary text and has to arrive.
        QTest::newRow("control characters") << QStringLiteral("bell\u0007here tab\tand escape\u001b[31mred\u001b[0m "
                                                              "vertical\u000btab form\u000cfeed\r\ncarriage line")
                                                   + QChar(u'\0') + QStringLiteral(" after null");
        // The accents are written as separate combining marks, which the PDF text may return
        // composed; the normal form makes both equal.
        QTest::newRow("scripts and marks") << QStringLiteral("\u4f1a\u8bae\u7eaa\u8981\uff1a\u9884\u7b97\u5df2\u6279\u51c6\u3002 "
                                                             "\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8 "
                                                             "\ud55c\uad6d\uc5b4 \ud68c\uc758 "
                                                             "e\u0301te\u0301 cafe\u0301 Zo\u0308e n\u0303o \u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac");
        QTest::newRow("markdown punctuation") << QStringLiteral("**bold <i>italic</i>** and *star* 2*3*4 snake_case_name "
                                                                "\\<escaped\\> # not heading\n#hashtag\n> quote <q> here\n"
                                                                "1. one\n2) two");
    }
    void pdfKeepsEveryWord()
    {
        QFETCH(QString, text);
        Fixture f;
        f.date.clear(); // the PDF puts the date above the title, the DOCX below it
        f.summary = text;
        f.transcript = text;
        QTemporaryDir dir;
        TextExporter exporter;
        const QString txt = dir.filePath(QStringLiteral("out.txt"));
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        const QString docx = dir.filePath(QStringLiteral("out.docx"));
        QVERIFY(exportAndWait(exporter, "exportToTxt", txt, f, text));
        QVERIFY(exportAndWait(exporter, "exportToPdf", pdf, f, text));
        QVERIFY(exportAndWait(exporter, "exportToDocx", docx, f, text));

        const QString pdfWords = pdfText(pdf, 0, true);
        // Both texts must be non-empty, because an empty one has no words to look for and would
        // pass the reverse checks below.
        QVERIFY(!pdfWords.isEmpty());
        const QString docxWords = docxText(docx, dir.filePath(QStringLiteral("x")));
        QVERIFY(!docxWords.isEmpty());
        const QStringList expected = wordsOf(withoutTaskBoxes(QString::fromUtf8(readFile(txt))));
        // Guards against a text export so short that the comparison would prove nothing.
        QVERIFY(expected.size() > 20);

        QString missing = firstMissing(expected, pdfWords);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("text export word missing from the PDF: ") + missing));
        // Together with the next check this compares DOCX and PDF both ways, so neither may hold a
        // word the other lacks.
        missing = firstMissing(wordsOf(withoutTaskBoxes(docxWords)), pdfWords);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("DOCX word missing from the PDF: ") + missing));
        missing = firstMissing(wordsOf(pdfWords), docxWords);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("PDF word missing from the DOCX: ") + missing));
    }

    // A blank chat leaves no heading, whereas an empty summary and transcript keep their sections.
    void pdfWithoutChatAndEmptySections()
    {
        Fixture f;
        f.summary = QStringLiteral("   ");
        f.transcript.clear();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.pdf"));
        TextExporter exporter;
        QVERIFY(exportAndWait(exporter, "exportToPdf", path, f, QStringLiteral(" \n")));
        const QString text = pdfText(path);
        QVERIFY(!text.contains(QStringLiteral("AI chat")));
        // One em dash for each of the two empty sections. The title's dash is U+2013, a different
        // character, and does not count.
        QCOMPARE(text.count(QStringLiteral("\u2014")), 2);
        QVERIFY(pdfInfo(path).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    }

    // Model-written Markdown may name images, local files too: whatever the form, the
    // PDF loads and holds none of them, in the summary or the chat.
    void pdfHoldsNoImage_data()
    {
        QTest::addColumn<QString>("markdown");
        // The placeholder is filled in two steps because the folder is not known yet. Each row's
        // arg turns "(%1)" into "(%1/pic.png)", and the test then puts its temporary folder in
        // place of the %1 that remains.
        const QString png = QStringLiteral("%1/pic.png");
        QTest::newRow("inline path") << QStringLiteral("See ![inline](%1) here").arg(png);
        QTest::newRow("inline file url") << QStringLiteral("![inline](file://%1 \"t\")").arg(png);
        QTest::newRow("full reference") << QStringLiteral("![full][pic]\n\n[pic]: %1").arg(png);
        QTest::newRow("collapsed reference") << QStringLiteral("![collapsed][]\n\n[collapsed]: %1").arg(png);
        QTest::newRow("shortcut reference") << QStringLiteral("![shortcut]\n\n[shortcut]: %1").arg(png);
        QTest::newRow("html img") << QStringLiteral("<img src=\"%1\">\n\n<p><img src=\"file://%1\"/></p>").arg(png);
        QTest::newRow("image in a link in a table")
            << QStringLiteral("| a |\n|---|\n| [![x](%1)](https://example.com) |").arg(png);
    }

    void pdfHoldsNoImage()
    {
        QFETCH(QString, markdown);
        QTemporaryDir dir;
        // The picture has to exist and be readable: with a missing file the PDF would hold no
        // image in any case.
        QImage picture(48, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(dir.filePath(QStringLiteral("pic.png"))));
        const QString text = markdown.arg(dir.path());

        Fixture f;
        f.summary = text;
        const QString path = dir.filePath(QStringLiteral("out.pdf"));
        TextExporter exporter;
        QVERIFY(exportAndWait(exporter, "exportToPdf", path, f, text));

        const TestSupport::ToolResult list = TestSupport::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
        QVERIFY2(list.ok(), list.err.constData());
        // The header and its rule, then one line per image.
        const QList<QByteArray> lines = list.out.trimmed().split('\n');
        QVERIFY2(lines.size() == 2, list.out.constData());
        // Shows that the section after the images was still written.
        QVERIFY(pdfText(path).contains(QStringLiteral("Transcription")));
    }

    void docx_data()
    {
        QTest::addColumn<bool>("withChat");
        QTest::newRow("chat") << true;
        QTest::newRow("no chat") << false;
    }
    void docx()
    {
        QFETCH(bool, withChat);
        Fixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.docx"));
        TextExporter exporter;
        QVERIFY(exportAndWait(exporter, "exportToDocx", path, f, withChat ? f.chat : QString()));
        // Also extracts the package into x, from which the parts below are read.
        const QString problem = ExportTestUtil::checkDocxWithTools(path, dir.filePath(QStringLiteral("x")));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QString doc = QString::fromUtf8(readFile(dir.filePath(QStringLiteral("x/word/document.xml"))));
        QVERIFY(doc.contains(QStringLiteral("Weekly sync \u2013 Q3 &lt;plans&gt; &amp; &quot;budget&quot;")));
        QVERIFY(doc.contains(QStringLiteral(">13.12.2026 18:30<")));
        // The angle brackets tie the match to a whole run, so the words inside a longer text would
        // not count as the heading.
        QCOMPARE(doc.contains(QStringLiteral(">AI chat<")), withChat);
        QVERIFY(doc.contains(QStringLiteral(">Created with Tolvan | Local AI notetaker<")));
        QVERIFY(readFile(dir.filePath(QStringLiteral("x/word/_rels/document.xml.rels"))).contains("utm_campaign=docx"));
    }

    // Also supplies the rows for unwritablePath.
    void emptyPath_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("pdf") << QStringLiteral("exportToPdf");
        QTest::newRow("txt") << QStringLiteral("exportToTxt");
        QTest::newRow("md") << QStringLiteral("exportToMd");
        QTest::newRow("docx") << QStringLiteral("exportToDocx");
    }
    void emptyPath()
    {
        QFETCH(QString, format);
        TextExporter exporter;
        QSignalSpy finished(&exporter, &TextExporter::exportFinished);
        QSignalSpy exporting(&exporter, &TextExporter::exportingChanged);
        // Must be set before the call. It also makes the warning a requirement, since the test
        // fails if the message does not come.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("[TextExporter] %1 called with empty filePath").arg(format)));
        // The five-argument form, as the review screen may call it.
        QVERIFY(QMetaObject::invokeMethod(&exporter, format.toLatin1().constData(), Q_ARG(QString, QString()),
                                          Q_ARG(QString, QStringLiteral("t")), Q_ARG(QString, QStringLiteral("d")),
                                          Q_ARG(QString, QStringLiteral("s")), Q_ARG(QString, QStringLiteral("x"))));
        // The refusal is reported during the call, with no wait. The exporter was never busy, so
        // exportingChanged stays silent.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(exporting.size(), 0);
        QVERIFY(!exporter.exporting());
    }

    void unwritablePath_data()
    {
        emptyPath_data();
    }
    void unwritablePath()
    {
        QFETCH(QString, format);
        QTemporaryDir dir;
        // A regular file stands where the path needs a folder, so the write fails whatever rights
        // the user has.
        const QString blocker = dir.filePath(QStringLiteral("file"));
        QFile b(blocker);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.close();
        TextExporter exporter;
        QSignalSpy exporting(&exporter, &TextExporter::exportingChanged);
        QVERIFY(!exportAndWait(exporter, format.toLatin1().constData(), blocker + QStringLiteral("/out"), Fixture(),
                               QString()));
        // Two changes, to busy and back, show that the job really started and ended, which the
        // false above could not tell from a timeout.
        QCOMPARE(exporting.size(), 2);
        QVERIFY(!exporter.exporting());
        // Only the blocking file remains, so the failed export left nothing behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("file")});
    }

    void secondExportWhileRunning()
    {
        Fixture f;
        // Makes the first export long enough to be still at work when the next requests come.
        for (int i = 0; i < 300; ++i)
            f.transcript += QStringLiteral("\n\nParagraph %1 of a long transcript.").arg(i);
        QTemporaryDir dir;
        TextExporter exporter;
        QSignalSpy finished(&exporter, &TextExporter::exportFinished);
        QSignalSpy exporting(&exporter, &TextExporter::exportingChanged);
        exporter.exportToPdf(dir.filePath(QStringLiteral("a.pdf")), f.title, f.date, f.summary, f.transcript);
        QVERIFY(exporter.exporting());
        QCOMPARE(exporting.size(), 1);
        // One expected message covers one warning, so it is set again before the second request.
        QTest::ignoreMessage(QtWarningMsg, "[TextExporter] Export already in progress, ignoring request");
        exporter.exportToTxt(dir.filePath(QStringLiteral("b.txt")), f.title, f.date, f.summary, f.transcript);
        QTest::ignoreMessage(QtWarningMsg, "[TextExporter] Export already in progress, ignoring request");
        // Being busy is checked before the empty path: this call gives the busy warning and no
        // exportFinished, as the count of 0 below confirms.
        exporter.exportToTxt(QString(), f.title, f.date, f.summary, f.transcript);
        QCOMPARE(finished.size(), 0);
        QVERIFY(finished.wait(30000));
        // Leaves time for a wrong extra signal from the refused requests to arrive before the
        // count is checked.
        QTest::qWait(100);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        // One change to busy and one back, both from the first export.
        QCOMPARE(exporting.size(), 2);
        QVERIFY(!exporter.exporting());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("a.pdf"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("b.txt"))));

        // Idle again: the next request is taken.
        QVERIFY(exportAndWait(exporter, "exportToTxt", dir.filePath(QStringLiteral("b.txt")), f, QString()));
    }

    void jobFailureComesBackIdle()
    {
        TextExporter exporter;
        QSignalSpy finished(&exporter, &TextExporter::exportFinished);
        // An exception in the job must not escape or leave the exporter busy for good; it is
        // reported as a failed export.
        exporter.runAsync([]() -> bool { throw std::bad_alloc(); });
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(!exporter.exporting());
    }
};

QTEST_MAIN(TestTextExporter)
#include "tst_textexporter.moc"
