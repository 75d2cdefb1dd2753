/*
 * Tests the DOCX writer at two depths. The table tests compare the XML that documentXml and
 * escapeXml return with strings built by run and para, so attribute order and spacing must match
 * to the letter. The package tests write a real file, check its ZIP records and have unzip and
 * xmllint go over it, then read the extracted parts. fullContent supplies a document with every
 * field set, from which single tests take fields away.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ExportTestUtil.h"
#include "Storage/DocxWriter.h"

namespace {

// Without xml:space="preserve" a reader may drop blanks at the ends of a run, and runs such as "x
// " before a bold word depend on them.
const QString kOpenT = QStringLiteral("<w:t xml:space=\"preserve\">");

// text goes in as it is, so callers pass it already escaped, as in "&gt; said". Without props the
// whole w:rPr element is left out, not written empty.
QString run(const QString &text, const QString &props = QString())
{
    return QStringLiteral("<w:r>") + (props.isEmpty() ? QString() : QStringLiteral("<w:rPr>") + props + QStringLiteral("</w:rPr>"))
           + kOpenT + text + QStringLiteral("</w:t></w:r>");
}

// An indent sets the tab stop and the left edge to the same place and hangs the first line back by
// 360. At 720 the marker therefore starts at 360 and the text after its tab at 720, in line with
// the wrapped lines.
QString para(const QString &runs, const QString &style = QString(), int indent = 0)
{
    QString pPr;
    if (!style.isEmpty())
        pPr += QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(style);
    if (indent > 0)
        pPr += QStringLiteral("<w:tabs><w:tab w:val=\"left\" w:pos=\"%1\"/></w:tabs><w:ind w:left=\"%1\" w:hanging=\"360\"/>").arg(indent);
    return QStringLiteral("<w:p>") + (pPr.isEmpty() ? QString() : QStringLiteral("<w:pPr>") + pPr + QStringLiteral("</w:pPr>"))
           + runs + QStringLiteral("</w:p>");
}

// The paragraphs that a Markdown text becomes, read from the transcript section.
QString blocks(const QString &markdown)
{
    // Only the transcript is filled, so everything between its heading and the section properties
    // comes from the Markdown under test.
    DocxWriter::Content c;
    c.transcriptHeading = QStringLiteral("T");
    c.transcript = markdown;
    const QString doc = QString::fromUtf8(DocxWriter::documentXml(c));
    const QString heading = para(run(QStringLiteral("T")), QStringLiteral("Heading1"));
    const qsizetype from = doc.indexOf(heading);
    const qsizetype to = doc.indexOf(QStringLiteral("<w:sectPr>"));
    // This text equals no expected XML, so a changed document frame shows up as a failed
    // comparison and not as a cut made at position -1.
    if (from < 0 || to < 0)
        return QStringLiteral("<unexpected document>");
    return doc.mid(from + heading.size(), to - from - heading.size());
}

// The texts carry what the package tests look for later: XML specials in the title, ampersands in
// the link, letters beyond ASCII, and control characters at the end of the transcript.
DocxWriter::Content fullContent()
{
    DocxWriter::Content c;
    c.title = QStringLiteral("Plan & \"budget\" <Q3>");
    c.subtitle = QStringLiteral("13.12.2026 18:30");
    c.summaryHeading = QStringLiteral("Summary");
    c.summary = QStringLiteral("## Points\n- **one**\n  - two\n1. first\n> quoted\n---\nplain `code` text");
    c.chatHeading = QStringLiteral("AI chat");
    c.chat = QStringLiteral("**Question?**\nAnswer.");
    c.transcriptHeading = QStringLiteral("Transcription");
    c.transcript = QStringLiteral("**Anna:** hello \u4f1a\u8bae\n\n**Ben:** bye\x0c\x01");
    c.footer = QStringLiteral("Created with Tolvan | Local AI notetaker");
    c.footerLink = QStringLiteral("https://havrel.com/?utm_source=app&utm_medium=organic&utm_campaign=docx");
    c.language = QStringLiteral("en-US");
    return c;
}

} // namespace

class TestDocxWriter : public QObject
{
    Q_OBJECT
private slots:
    void crc32()
    {
        QCOMPARE(DocxWriter::crc32(QByteArray()), 0u);
        // 0xCBF43926 is the published check value of the CRC-32 that ZIP uses, for these nine
        // digits.
        QCOMPARE(DocxWriter::crc32(QByteArray("123456789")), 0xCBF43926u);
    }

    void escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("specials") << QStringLiteral("a & <b> \"c\" 'd'") << QStringLiteral("a &amp; &lt;b&gt; &quot;c&quot; 'd'");
        // The literal is split after \x0c because a following b would be read as one more hex
        // digit of the escape. Line feed and carriage return go as well: of the control characters
        // here only the tab survives.
        QTest::newRow("controls dropped, tab kept") << QStringLiteral("a\x0c" "b\rc\n\td\x01\x7f\u0085e")
                                                    << QStringLiteral("abc\tde");
        // Half a surrogate pair is no character and has no valid UTF-8 form, while the full pair
        // must come through unbroken.
        QTest::newRow("lone surrogate dropped, pair kept")
            << (QStringLiteral("x") + QChar(0xd800) + QStringLiteral("y\U0001F600"))
            << QStringLiteral("xy\U0001F600");
        // XML 1.0 does not allow U+FFFE and U+FFFF even as character references, so dropping them
        // is what keeps the part well-formed.
        QTest::newRow("non-characters dropped") << (QStringLiteral("a") + QChar(0xfffe) + QChar(0xffff) + QStringLiteral("b"))
                                                << QStringLiteral("ab");
    }
    void escaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(DocxWriter::escapeXml(text), escaped);
    }

    void markdownBlocks_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("xml");
        // The marker is a run of its own, apart from the item's text, and ends in the tab that
        // jumps to the indent.
        const QString bullet = run(QStringLiteral("\u2022\t"));
        QTest::newRow("heading 1") << QString::fromUtf8("# Head") << para(run("Head"), "Heading1");
        QTest::newRow("heading 2") << QString::fromUtf8("## Head") << para(run("Head"), "Heading2");
        // Levels below three share the Heading3 style, up to the six marks Markdown allows; a
        // seventh mark makes the line plain text.
        QTest::newRow("heading 4 uses level 3") << QString::fromUtf8("#### Head") << para(run("Head"), "Heading3");
        QTest::newRow("heading 6 uses level 3") << QString::fromUtf8("###### Head") << para(run("Head"), "Heading3");
        QTest::newRow("seven marks are text") << QString::fromUtf8("####### Head") << para(run("####### Head"));
        // Two leading blanks make one level, rounded down, and each level adds 360: 0 or 1 blank
        // gives 360, 2 or 3 give 720, 4 or 5 give 1080.
        QTest::newRow("bullet indent 0") << QString::fromUtf8("- a") << para(bullet + run("a"), "ListParagraph", 360);
        QTest::newRow("bullet indent 1") << QString::fromUtf8(" * a") << para(bullet + run("a"), "ListParagraph", 360);
        QTest::newRow("bullet indent 2") << QString::fromUtf8("  + a") << para(bullet + run("a"), "ListParagraph", 720);
        QTest::newRow("bullet indent 3") << QString::fromUtf8("   - a") << para(bullet + run("a"), "ListParagraph", 720);
        QTest::newRow("bullet indent 4") << QString::fromUtf8("    - a") << para(bullet + run("a"), "ListParagraph", 1080);
        QTest::newRow("bullet indent 5") << QString::fromUtf8("     - a") << para(bullet + run("a"), "ListParagraph", 1080);
        // The number and its closing sign are kept as typed and written as text, so a list that
        // starts at 12 still shows 12.
        QTest::newRow("numbered dot") << QString::fromUtf8("12. a") << para(run("12.\t") + run("a"), "ListParagraph", 360);
        QTest::newRow("numbered paren") << QString::fromUtf8("  3) a") << para(run("3)\t") + run("a"), "ListParagraph", 720);
        QTest::newRow("quote") << QString::fromUtf8("> said") << para(run("said"), "Quote");
        // A quote mark counts only in the first column. Otherwise the line is text and keeps its
        // leading blank.
        QTest::newRow("indented quote is text") << QString::fromUtf8(" > said") << para(run(" &gt; said"));
        // Rules leave no paragraph at all, not even an empty one, so the expected XML is empty.
        QTest::newRow("rules") << QString::fromUtf8("---\n* * *\n___\n- - -") << QString();
        QTest::newRow("blank lines") << QString::fromUtf8("a\n\n   \nb") << para(run("a")) + para(run("b"));
        // A fence opens no block here: the backticks go and the rest of that line is set in the
        // code font.
        QTest::newRow("fence is a plain line") << QString::fromUtf8("```js") << para(run("js", "<w:rFonts w:ascii=\"Courier New\" w:hAnsi=\"Courier New\"/>"));
        QTest::newRow("bold italic code")
            << QString::fromUtf8("x **b** *i* `c*d*` y")
            << para(run("x ") + run("b", "<w:b/>") + run(" ") + run("i", "<w:i/>") + run(" ")
                    + run("c*d*", "<w:rFonts w:ascii=\"Courier New\" w:hAnsi=\"Courier New\"/>") + run(" y"));
        // A mark that is never closed still takes effect up to the end of the text, and its
        // asterisks are not shown.
        QTest::newRow("unmatched bold runs to the end") << QString::fromUtf8("a **b c") << para(run("a ") + run("b c", "<w:b/>"));
        QTest::newRow("underscores are text") << QString::fromUtf8("snake_case __x__") << para(run("snake_case __x__"));
        QTest::newRow("link keeps its text") << QString::fromUtf8("see [the site](https://x.y/?a=1) now")
                                             << para(run("see the site now"));
        // The backslash goes before an asterisk or underscore, but stays before a letter such as q
        // and at the end of the line.
        QTest::newRow("escapes") << QString::fromUtf8("\\*a\\* \\_ \\q \\") << para(run("*a* _ \\q \\"));
        // An escaped backtick inside code does not close it: the run goes on and shows the
        // backtick without its backslash.
        QTest::newRow("escape inside code") << QString::fromUtf8("`a\\`b`") << para(run("a`b", "<w:rFonts w:ascii=\"Courier New\" w:hAnsi=\"Courier New\"/>"));
        QTest::newRow("entities in text") << QString::fromUtf8("a & <b> \"c\"") << para(run("a &amp; &lt;b&gt; &quot;c&quot;"));
        QTest::newRow("heading with emphasis") << QString::fromUtf8("## A *b*") << para(run("A ") + run("b", "<w:i/>"), "Heading2");
    }
    void markdownBlocks()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, xml);
        QCOMPARE(blocks(markdown), xml);
    }

    // A summary or chat of nothing but white space counts as absent and takes its heading with it.
    // An empty transcript keeps its heading and gets a dash in place of text.
    void sectionsLeftOut()
    {
        DocxWriter::Content c;
        c.title = QStringLiteral("T");
        c.summaryHeading = QStringLiteral("SUMH");
        c.summary = QStringLiteral("  \n ");
        c.chatHeading = QStringLiteral("CHATH");
        c.chat = QStringLiteral(" ");
        c.transcriptHeading = QStringLiteral("TRH");
        const QString doc = QString::fromUtf8(DocxWriter::documentXml(c));
        QVERIFY(!doc.contains(QStringLiteral("SUMH")));
        QVERIFY(!doc.contains(QStringLiteral("CHATH")));
        QVERIFY(!doc.contains(QStringLiteral("Subtitle")));
        QVERIFY(!doc.contains(QStringLiteral("Footer")));
        QVERIFY(!doc.contains(QStringLiteral("w:hyperlink")));
        QVERIFY(doc.contains(para(run("TRH"), "Heading1") + para(run(QStringLiteral("\u2014")))));
        QVERIFY(doc.contains(para(run("T"), "Title")));

        // A footer without a link is a plain paragraph. A hyperlink here would point to a
        // relationship that does not exist.
        c.footer = QStringLiteral("F");
        const QString withFooter = QString::fromUtf8(DocxWriter::documentXml(c));
        QVERIFY(withFooter.contains(para(run("F"), "Footer")));
        QVERIFY(!withFooter.contains(QStringLiteral("w:hyperlink")));
    }

    void package()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("out.docx"));
        const DocxWriter::Content c = fullContent();
        QVERIFY(DocxWriter::write(path, c));

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray zip = f.readAll();
        QString error;
        const QList<ExportTestUtil::ZipEntry> entries = ExportTestUtil::readZip(zip, &error);
        // readZip returns no entries when the records disagree, so this check must come before the
        // loop, which would pass on an empty list.
        QVERIFY2(!entries.isEmpty(), qPrintable(error));
        QStringList names;
        for (const auto &e : entries) {
            names << e.name;
            // Bit 11, 0x0800, marks the entry names as UTF-8, and method 0 means the data is
            // stored uncompressed.
            QCOMPARE(e.flags, quint16(0x0800));
            QCOMPARE(e.method, quint16(0));
            // The data starts after the 30 fixed bytes of the local header and the name, which
            // holds only while the writer adds no extra field. A 19-byte name at offset 0 puts it
            // at 49. Stored data is the original data, so its CRC can be taken straight from the
            // package.
            QCOMPARE(e.crc, DocxWriter::crc32(zip.mid(e.offset + 30 + e.name.toUtf8().size(), e.size)));
        }
        QCOMPARE(names, ExportTestUtil::expectedParts());

        // This call also extracts the parts into x, where the checks below read them, so it has to
        // come first.
        const QString problem = ExportTestUtil::checkDocxWithTools(path, dir.filePath(QStringLiteral("x")));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        // A part that cannot be opened yields an empty string, which then fails the check for its
        // content.
        auto part = [&](const QString &name) {
            QFile p(dir.filePath(QStringLiteral("x/") + name));
            return p.open(QIODevice::ReadOnly) ? QString::fromUtf8(p.readAll()) : QString();
        };
        const QString doc = part(QStringLiteral("word/document.xml"));
        // The id must be the same in the document and in its relationships part, or the link has
        // no target.
        QVERIFY(doc.contains(QStringLiteral("<w:hyperlink r:id=\"rId2\">")));
        QVERIFY(doc.contains(QStringLiteral("hello \u4f1a\u8bae")));
        // The closing tag right after "bye" shows that the two control characters behind it are
        // gone, and the blank before it that the space after the bold name was kept.
        QVERIFY(doc.contains(kOpenT + QStringLiteral(" bye</w:t>")));
        QVERIFY(doc.contains(QStringLiteral("Plan &amp; &quot;budget&quot; &lt;Q3&gt;")));
        const QString rels = part(QStringLiteral("word/_rels/document.xml.rels"));
        QVERIFY(rels.contains(QStringLiteral("Id=\"rId2\"")));
        QVERIFY(rels.contains(QStringLiteral("utm_source=app&amp;utm_medium=organic&amp;utm_campaign=docx")));
        QVERIFY(rels.contains(QStringLiteral("TargetMode=\"External\"")));
        QVERIFY(part(QStringLiteral("word/styles.xml")).contains(QStringLiteral("<w:lang w:val=\"en-US\"/>")));
        const QString core = part(QStringLiteral("docProps/core.xml"));
        QVERIFY(core.contains(QStringLiteral("<dc:title>Plan &amp; &quot;budget&quot; &lt;Q3&gt;</dc:title>")));
        // The creation time must be in UTC with whole seconds and a closing Z, as the W3CDTF type
        // declares.
        QVERIFY(core.contains(QRegularExpression(QStringLiteral("<dcterms:created xsi:type=\"dcterms:W3CDTF\">\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ<"))));
    }

    // Takes the link and the language out of a full document. Each must vanish with its markup,
    // leaving neither a relationship nor a w:lang element with an empty value.
    void noLinkNoRelationship()
    {
        DocxWriter::Content c = fullContent();
        c.footerLink.clear();
        c.language.clear();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.docx"));
        QVERIFY(DocxWriter::write(path, c));
        const QString problem = ExportTestUtil::checkDocxWithTools(path, dir.filePath(QStringLiteral("x")));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QFile rels(dir.filePath(QStringLiteral("x/word/_rels/document.xml.rels")));
        QVERIFY(rels.open(QIODevice::ReadOnly));
        QVERIFY(!rels.readAll().contains("rId2"));
        QFile styles(dir.filePath(QStringLiteral("x/word/styles.xml")));
        QVERIFY(styles.open(QIODevice::ReadOnly));
        QVERIFY(!styles.readAll().contains("w:lang"));
    }

    // A path below a regular file cannot be created by any user, so this fails for root too, where
    // a folder without write permission would not. The second path shows that a missing folder is
    // not created.
    void unwritablePath()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("file"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(!DocxWriter::write(blocker + QStringLiteral("/out.docx"), fullContent()));
        QVERIFY(!DocxWriter::write(dir.filePath(QStringLiteral("missing/out.docx")), fullContent()));
    }
};

// No display or GUI application is needed, as these tests only handle text and files.
QTEST_GUILESS_MAIN(TestDocxWriter)
#include "tst_docxwriter.moc"
