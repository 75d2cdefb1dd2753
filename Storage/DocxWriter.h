#pragma once

#include <QByteArray>
#include <QString>

// Writes one recording's export as a Word document: a WordprocessingML package of six
// parts in a stored (uncompressed) ZIP archive built in memory. Reads a small subset of
// Markdown (headings, lists, quotes, rules, bold, italic, code, links, escapes).
// Stateless; safe to call from any thread.
class DocxWriter
{
public:
    struct Content
    {
        QString title;
        QString subtitle;           // no subtitle paragraph when empty
        QString summaryHeading;
        QString summary;            // Markdown
        QString chatHeading;
        QString chat;               // Markdown; no chat section when blank
        QString transcriptHeading;
        QString transcript;         // Markdown
        QString footer;             // no footer paragraph when empty
        QString footerLink;         // no hyperlink when empty
        QString language;           // BCP 47 tag; no language element when empty
    };

    // Builds the package and replaces the file at path only once every byte is on disk,
    // so a failure leaves an existing file untouched. False when anything failed.
    static bool write(const QString &path, const Content &content);

    // The main document part (word/document.xml), UTF-8.
    static QByteArray documentXml(const Content &content);

    // The whole package as it is written to disk.
    static QByteArray package(const Content &content);

    // Text made safe for XML character data and double-quoted attributes.
    static QString escapeXml(const QString &text);

    // CRC-32 as ZIP uses it.
    static quint32 crc32(const QByteArray &data);
};
