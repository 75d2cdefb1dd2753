/*
 * Builds a Word document in memory and saves it as one file. The Markdown texts pass through
 * blocksXml line by line, inlineRunsXml cuts each line into runs of one format, and runXml escapes
 * the text. package() then collects the document, its styles, relationships and properties in a
 * ZipBuilder, and write() puts the finished bytes on disk. The parts refer to each other by plain
 * strings: style ids used in the body must exist in stylesXml, and the link id in documentXml must
 * match the one in documentRelsXml.
 */
#include "Storage/DocxWriter.h"

#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace {

const char kXmlDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char kNsW[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char kNsR[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// ---- Markdown to WordprocessingML -------------------------------------------------------

QString runXml(const QString &text, bool bold, bool italic, bool code)
{
    // Lets inlineRunsXml flush at each marker without leaving empty runs behind.
    if (text.isEmpty())
        return {};
    QString out = QStringLiteral("<w:r>");
    if (bold || italic || code) {
        out += QStringLiteral("<w:rPr>");
        // Schema order: fonts first, then bold and italic.
        if (code)
            out += QStringLiteral("<w:rFonts w:ascii=\"Courier New\" w:hAnsi=\"Courier New\"/>");
        if (bold)
            out += QStringLiteral("<w:b/>");
        if (italic)
            out += QStringLiteral("<w:i/>");
        out += QStringLiteral("</w:rPr>");
    }
    // Runs are cut at format markers, so they often begin or end with a space. In "a *b*" the
    // first run is "a ", whose space would be lost without xml:space="preserve".
    out += QStringLiteral("<w:t xml:space=\"preserve\">") + DocxWriter::escapeXml(text)
           + QStringLiteral("</w:t></w:r>");
    return out;
}

QString plainRun(const QString &text)
{
    return runXml(text, false, false, false);
}

// Takes runs as finished XML and inserts them unescaped, so text has to pass through runXml first.
// The indent is in twentieths of a point; 0 means none.
QString paragraphXml(const QString &runs, const QString &style = QString(), int indent = 0)
{
    QString out = QStringLiteral("<w:p>");
    if (!style.isEmpty() || indent > 0) {
        out += QStringLiteral("<w:pPr>");
        if (!style.isEmpty())
            out += QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(style);
        if (indent > 0) {
            // Both placeholders receive the same indent. With 720 the first line starts at 720 -
            // 360 = 360, where the list marker stands, and the tab stop at 720 lines its text up
            // with the wrapped lines.
            out += QStringLiteral("<w:tabs><w:tab w:val=\"left\" w:pos=\"%1\"/></w:tabs>"
                                  "<w:ind w:left=\"%1\" w:hanging=\"360\"/>")
                       .arg(indent);
        }
        out += QStringLiteral("</w:pPr>");
    }
    out += runs;
    out += QStringLiteral("</w:p>");
    return out;
}

// The line and link forms that blocksXml and inlineRunsXml recognise. A rule needs at least three
// of the same character, with spaces allowed between them: "- - -" matches, "-*-" does not. A
// heading needs white space after one to six signs, so "#tag" stays ordinary text.
struct BlockPatterns
{
    QRegularExpression rule{QStringLiteral("^\\s*([-*_])(\\s*\\1){2,}\\s*$")};
    QRegularExpression heading{QStringLiteral("^(#{1,6})\\s+(.*)$")};
    QRegularExpression bullet{QStringLiteral("^(\\s*)[-*+]\\s+(.*)$")};
    QRegularExpression numbered{QStringLiteral("^(\\s*)(\\d+[.)])\\s+(.*)$")};
    QRegularExpression quote{QStringLiteral("^>\\s?(.*)$")};
    QRegularExpression link{QStringLiteral("\\[([^\\]]+)\\]\\([^)]*\\)")};
};

const BlockPatterns &patterns()
{
    // Compiled on first use and then reused for each line, as compiling expressions is costly.
    static const BlockPatterns p;
    return p;
}

// A backslash before any other character stays in the text, so "C:\temp" keeps its backslash.
bool isEscapable(QChar c)
{
    static const QString escapable = QStringLiteral("\\`*_{}[]()#+-.!>~|");
    return escapable.contains(c);
}

// Scans the line once, with three switches for the current format. Text gathers in pending until a
// marker is met. For "a **b** c" the result is a plain "a ", a bold "b" and a plain " c". The
// switches are local, so a marker left open formats the rest of its line but not the next one.
QString inlineRunsXml(const QString &line)
{
    QString text = line;
    // Links shrink to their label before the scan, so markers inside a label still work:
    // "[**x**](u)" becomes "**x**" and then a bold "x".
    text.replace(patterns().link, QStringLiteral("\\1"));

    QString out;
    QString pending;
    bool bold = false;
    bool italic = false;
    bool code = false;
    // Has to run before a switch changes, because pending belongs to the format that was valid
    // until then.
    auto flush = [&] {
        out += runXml(pending, bold, italic, code);
        pending.clear();
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'`') {
            flush();
            code = !code;
        } else if (c == u'\\' && i + 1 < text.size() && isEscapable(text.at(i + 1))) {
            // Both characters are consumed here, so the escaped one can no longer act as a marker.
            pending += text.at(i + 1);
            ++i;
        } else if (c == u'*' && !code) {
            flush();
            // Two stars are taken as a pair first. "***" therefore switches bold and then italic.
            if (i + 1 < text.size() && text.at(i + 1) == u'*') {
                bold = !bold;
                ++i;
            } else {
                italic = !italic;
            }
        } else {
            pending += c;
        }
    }
    flush();
    return out;
}

// Turns each non-blank line into a paragraph of its own; neighbouring lines are not joined. Blank
// lines and rules produce nothing, since the spacing comes from the styles. The first pattern that
// matches decides the kind of paragraph.
QString blocksXml(const QString &markdown)
{
    const BlockPatterns &p = patterns();
    QString out;
    const QStringList lines = markdown.split(u'\n');
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // Must come before the bullet test: "* * *" would also match as a bullet with the text "*
        // *".
        if (p.rule.match(line).hasMatch())
            continue;
        QRegularExpressionMatch m = p.heading.match(line);
        if (m.hasMatch()) {
            // stylesXml defines three heading levels, so levels 4 to 6 become Heading3.
            const int level = std::min<int>(3, m.capturedLength(1));
            out += paragraphXml(inlineRunsXml(m.captured(2)), QStringLiteral("Heading%1").arg(level));
            continue;
        }
        m = p.bullet.match(line);
        if (m.hasMatch()) {
            // Two leading white-space characters make one level, with the division rounding down:
            // 0 gives 360, 2 or 3 give 720, 4 gives 1080.
            const int indent = int(m.capturedLength(1) / 2) * 360 + 360;
            out += paragraphXml(plainRun(QStringLiteral("\u2022\t")) + inlineRunsXml(m.captured(2)),
                                QStringLiteral("ListParagraph"), indent);
            continue;
        }
        m = p.numbered.match(line);
        if (m.hasMatch()) {
            const int indent = int(m.capturedLength(1) / 2) * 360 + 360;
            // The number is written as ordinary text, exactly as in the source. Word does not
            // renumber the list, and the package needs no numbering part.
            out += paragraphXml(plainRun(m.captured(2) + u'\t') + inlineRunsXml(m.captured(3)),
                                QStringLiteral("ListParagraph"), indent);
            continue;
        }
        m = p.quote.match(line);
        if (m.hasMatch()) {
            out += paragraphXml(inlineRunsXml(m.captured(1)), QStringLiteral("Quote"));
            continue;
        }
        out += paragraphXml(inlineRunsXml(line));
    }
    return out;
}

// ---- The fixed parts --------------------------------------------------------------------

QByteArray contentTypesXml()
{
    // The override names are the archive paths used in package() with a leading slash; both have
    // to change together.
    return QByteArray(kXmlDecl)
           + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
             "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
             "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
             "</Types>";
}

// The entry point of the package: a reader follows these relationships to find the main document
// and the properties. Targets are relative to the package root.
QByteArray packageRelsXml()
{
    return QByteArray(kXmlDecl)
           + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
             "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
             "</Relationships>";
}

// Targets here are relative to the word folder, hence "styles.xml" without a path. The link's
// relationship exists only when footerLink is set, the same condition under which documentXml
// refers to rId2.
QByteArray documentRelsXml(const DocxWriter::Content &content)
{
    QString xml = QString::fromLatin1(kXmlDecl)
                  + QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                   "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>");
    if (!content.footerLink.isEmpty()) {
        xml += QStringLiteral("<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" Target=\"%1\" TargetMode=\"External\"/>")
                   .arg(DocxWriter::escapeXml(content.footerLink));
    }
    xml += QStringLiteral("</Relationships>");
    return xml.toUtf8();
}

// The size is in half-points and the spacing in twentieths of a point, so 32 and 360 mean 16 pt
// text with 18 pt above it. The outline level counts from 0, which is why Heading1 gets level - 1
// = 0.
QString headingStyleXml(int level, int size, int spacing)
{
    return QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Heading%1\">"
                          "<w:name w:val=\"heading %1\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>"
                          "<w:pPr><w:keepNext/><w:spacing w:before=\"%3\" w:after=\"80\"/><w:outlineLvl w:val=\"%4\"/></w:pPr>"
                          "<w:rPr><w:b/><w:sz w:val=\"%2\"/></w:rPr></w:style>")
        .arg(level)
        .arg(size)
        .arg(spacing)
        .arg(level - 1);
}

// Defines the style ids that documentXml and blocksXml use; a paragraph naming an id absent here
// would lose its look. The defaults come first: 22 half-points are 11 pt, and a line value of 276
// against 240 for single spacing gives 1.15 lines.
QByteArray stylesXml(const DocxWriter::Content &content)
{
    QString xml = QString::fromLatin1(kXmlDecl);
    xml += QStringLiteral("<w:styles xmlns:w=\"%1\">").arg(QLatin1StringView(kNsW));
    xml += QStringLiteral("<w:docDefaults><w:rPrDefault><w:rPr>"
                          "<w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:eastAsia=\"Calibri\" w:cs=\"Calibri\"/>"
                          "<w:sz w:val=\"22\"/>");
    if (!content.language.isEmpty())
        xml += QStringLiteral("<w:lang w:val=\"%1\"/>").arg(DocxWriter::escapeXml(content.language));
    xml += QStringLiteral("</w:rPr></w:rPrDefault>"
                          "<w:pPrDefault><w:pPr><w:spacing w:after=\"120\" w:line=\"276\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
                          "</w:docDefaults>");
    xml += QStringLiteral("<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/></w:style>");
    xml += QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Title\"><w:name w:val=\"Title\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>"
                          "<w:pPr><w:spacing w:after=\"40\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"44\"/></w:rPr></w:style>");
    xml += QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Subtitle\"><w:name w:val=\"Subtitle\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>"
                          "<w:pPr><w:spacing w:after=\"240\"/></w:pPr><w:rPr><w:color w:val=\"666666\"/></w:rPr></w:style>");
    xml += headingStyleXml(1, 32, 360);
    xml += headingStyleXml(2, 26, 240);
    xml += headingStyleXml(3, 22, 200);
    xml += QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"ListParagraph\"><w:name w:val=\"List Paragraph\"/><w:basedOn w:val=\"Normal\"/><w:qFormat/>"
                          "<w:pPr><w:spacing w:after=\"60\"/></w:pPr></w:style>");
    xml += QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Quote\"><w:name w:val=\"Quote\"/><w:basedOn w:val=\"Normal\"/><w:qFormat/>"
                          "<w:pPr><w:ind w:left=\"360\"/></w:pPr><w:rPr><w:i/><w:color w:val=\"404040\"/></w:rPr></w:style>");
    // Used for the closing paragraph of the body, not for a page footer. Paragraphs refer to the
    // styleId, so the differing display name has no effect on them.
    xml += QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Footer\"><w:name w:val=\"Footer Note\"/><w:basedOn w:val=\"Normal\"/>"
                          "<w:pPr><w:spacing w:before=\"480\"/></w:pPr><w:rPr><w:color w:val=\"888888\"/><w:sz w:val=\"18\"/></w:rPr></w:style>");
    xml += QStringLiteral("</w:styles>");
    return xml.toUtf8();
}

QByteArray coreXml(const DocxWriter::Content &content)
{
    // The literal Z marks UTC and is right only because the time is taken in UTC.
    const QString now = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
    QString xml = QString::fromLatin1(kXmlDecl);
    xml += QStringLiteral("<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\""
                          " xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\""
                          " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">");
    xml += QStringLiteral("<dc:title>%1</dc:title><dc:creator>Tolvan</dc:creator>").arg(DocxWriter::escapeXml(content.title));
    xml += QStringLiteral("<dcterms:created xsi:type=\"dcterms:W3CDTF\">%1</dcterms:created>"
                          "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">%1</dcterms:modified>")
               .arg(now);
    xml += QStringLiteral("</cp:coreProperties>");
    return xml.toUtf8();
}

// ---- The stored ZIP archive -------------------------------------------------------------

class ZipBuilder
{
public:
    // Fixes one time stamp for the whole archive, packed in the DOS form. The time has two-second
    // steps: 13:45:30 becomes 13 * 2048 + 45 * 32 + 15 = 28079. The year has seven bits, so the
    // clamp to 127 years after 1980 keeps the date within 16 bits.
    ZipBuilder()
    {
        const QDateTime now = QDateTime::currentDateTime();
        const QDate d = now.date();
        const QTime t = now.time();
        // DOS dates start in 1980 and end in 2107.
        const int year = std::clamp(d.year(), 1980, 2107);
        m_time = quint16(t.hour() * 2048 + t.minute() * 32 + t.second() / 2);
        m_date = quint16((year - 1980) * 512 + d.month() * 32 + d.day());
    }

    // Appends a local header, the name and the data. The checksum and size are computed beforehand
    // and so can stand in the header itself, with no record after the data. Sizes and offsets are
    // 32-bit values, a limit the whole archive has to stay within.
    void add(const QString &name, const QByteArray &data)
    {
        Entry e;
        e.name = name.toUtf8();
        e.crc = DocxWriter::crc32(data);
        e.size = quint32(data.size());
        // Taken before the header is written, because the directory must point at the header's
        // first byte.
        e.offset = quint32(m_buffer.size());
        put32(0x04034b50);
        put16(20);
        putEntryFields(e);
        m_buffer += e.name;
        m_buffer += data;
        m_entries.append(e);
    }

    // Writes the central directory and the end record behind the entries. Call it once, after the
    // last add(), as it appends to the same buffer.
    QByteArray finish()
    {
        const quint32 dirOffset = quint32(m_buffer.size());
        for (const Entry &e : std::as_const(m_entries)) {
            put32(0x02014b50);
            put16(20);
            put16(20);
            putEntryFields(e);
            // No comment, first disk, and no internal or external attributes; then comes the
            // position of the entry's local header.
            put16(0);
            put16(0);
            put16(0);
            put32(0);
            put32(e.offset);
            m_buffer += e.name;
        }
        // Measured before the end record is added, so it covers the directory entries alone.
        const quint32 dirSize = quint32(m_buffer.size()) - dirOffset;
        put32(0x06054b50);
        put16(0);
        put16(0);
        // The count appears twice: entries on this disk and entries in total, equal in a
        // single-file archive.
        put16(quint16(m_entries.size()));
        put16(quint16(m_entries.size()));
        put32(dirSize);
        put32(dirOffset);
        put16(0);
        return m_buffer;
    }

private:
    struct Entry
    {
        QByteArray name;
        quint32 crc = 0;
        quint32 size = 0;
        quint32 offset = 0;
    };

    // ZIP numbers are little-endian, whatever the machine's byte order: 0x0800 is written as 00
    // 08.
    void put16(quint16 v)
    {
        m_buffer.append(char(v & 0xff));
        m_buffer.append(char((v >> 8) & 0xff));
    }
    // Low half first, so the signature 0x04034b50 becomes the bytes 50 4b 03 04, which begin with
    // "PK".
    void put32(quint32 v)
    {
        put16(quint16(v & 0xffff));
        put16(quint16(v >> 16));
    }

    // The fields the local header and the central directory share, from the flags
    // (UTF-8 names) to the extra-field length: stored, no compression.
    void putEntryFields(const Entry &e)
    {
        put16(0x0800);
        put16(0);
        put16(m_time);
        put16(m_date);
        put32(e.crc);
        // Compressed and uncompressed size, equal because the data is stored as it is.
        put32(e.size);
        put32(e.size);
        put16(quint16(e.name.size()));
        put16(0);
    }

    // The archive so far; its length is also the offset of whatever is appended next.
    QByteArray m_buffer;
    QList<Entry> m_entries;
    quint16 m_time = 0;
    quint16 m_date = 0;
};

} // namespace

// Makes text fit for element content and for double-quoted attribute values. Characters that XML
// does not allow are dropped rather than replaced, since a single one would make the whole part
// unreadable.
QString DocxWriter::escapeXml(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // A valid pair is copied whole and skipped as one; this has to precede the surrogate test
        // below, which would drop both halves.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c.isSurrogate())
            continue; // an unpaired half is not a character; XML forbids it
        // Removes line feeds and carriage returns too, so a text with Windows line ends leaves no
        // stray character after blocksXml has split it.
        if (u < 0x20 && u != u'\t')
            continue;
        if ((u >= 0x7f && u <= 0x9f) || u == 0xfffe || u == 0xffff)
            continue;
        switch (u) {
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        default: out += c; break;
        }
    }
    return out;
}

// The CRC-32 that ZIP requires, one table step per byte. The start value and the final inversion
// are part of the definition; empty data gives 0.
quint32 DocxWriter::crc32(const QByteArray &data)
{
    // Built on the first call: each entry is the effect of one byte value after eight single-bit
    // steps.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xffffffffu;
    for (const char ch : data)
        crc = table[(crc ^ quint8(ch)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

// Puts the sections in reading order. Titles and headings go through plainRun, so Markdown signs
// in them stay visible. A blank summary or chat disappears together with its heading, while the
// transcript heading is always written, followed by a dash if there is no text.
QByteArray DocxWriter::documentXml(const Content &content)
{
    QString body;
    body += paragraphXml(plainRun(content.title), QStringLiteral("Title"));
    if (!content.subtitle.isEmpty())
        body += paragraphXml(plainRun(content.subtitle), QStringLiteral("Subtitle"));
    if (!content.summary.trimmed().isEmpty()) {
        body += paragraphXml(plainRun(content.summaryHeading), QStringLiteral("Heading1"));
        body += blocksXml(content.summary);
    }
    if (!content.chat.trimmed().isEmpty()) {
        body += paragraphXml(plainRun(content.chatHeading), QStringLiteral("Heading1"));
        body += blocksXml(content.chat);
    }
    body += paragraphXml(plainRun(content.transcriptHeading), QStringLiteral("Heading1"));
    if (!content.transcript.trimmed().isEmpty())
        body += blocksXml(content.transcript);
    else
        body += paragraphXml(plainRun(QStringLiteral("\u2014")));
    if (!content.footer.isEmpty()) {
        QString run = plainRun(content.footer);
        // The relationship id lives in documentRelsXml, which writes it under the same footerLink
        // condition.
        if (!content.footerLink.isEmpty())
            run = QStringLiteral("<w:hyperlink r:id=\"rId2\">") + run + QStringLiteral("</w:hyperlink>");
        body += paragraphXml(run, QStringLiteral("Footer"));
    }

    QString xml = QString::fromLatin1(kXmlDecl);
    xml += QStringLiteral("<w:document xmlns:w=\"%1\" xmlns:r=\"%2\"><w:body>")
               .arg(QLatin1StringView(kNsW), QLatin1StringView(kNsR));
    // Appended after the placeholders were filled, so a "%1" in the user's text is not taken for
    // one.
    xml += body;
    // The section properties must be the last element of the body. The page is A4 in twentieths of
    // a point, with margins of 1134, about 2 cm.
    xml += QStringLiteral("<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
                          "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\""
                          " w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr>"
                          "</w:body></w:document>");
    return xml.toUtf8();
}

// The names given here are the paths that the content types and relationships point to, so
// renaming a part means changing those as well.
QByteArray DocxWriter::package(const Content &content)
{
    ZipBuilder zip;
    zip.add(QStringLiteral("[Content_Types].xml"), contentTypesXml());
    zip.add(QStringLiteral("_rels/.rels"), packageRelsXml());
    zip.add(QStringLiteral("word/document.xml"), documentXml(content));
    zip.add(QStringLiteral("word/_rels/document.xml.rels"), documentRelsXml(content));
    zip.add(QStringLiteral("word/styles.xml"), stylesXml(content));
    zip.add(QStringLiteral("docProps/core.xml"), coreXml(content));
    return zip.finish();
}

// Returns false if opening, writing or committing fails. QSaveFile writes to a temporary file and
// replaces the target only in commit(), so a failure leaves an existing document as it was.
bool DocxWriter::write(const QString &path, const Content &content)
{
    const QByteArray bytes = package(content);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as a failure; cancelling discards the incomplete temporary file.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
