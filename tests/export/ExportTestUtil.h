/*
 * Checks a finished DOCX package in two independent ways. readZip parses the ZIP records of bytes
 * already in memory and hands back the entries with their offsets, so a caller can go on to check
 * the stored data itself. checkDocxWithTools works on the file on disk and leaves the extracted
 * parts in extractDir, where a caller may read them afterwards. Both report a failure as text
 * instead of failing the test themselves.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include "TestSupport.h"

// Checks of a written DOCX package with the real tools and by reading its ZIP records.
namespace ExportTestUtil {

struct ZipEntry
{
    QString name;
    quint16 flags = 0;
    quint16 method = 0;
    quint32 crc = 0;
    quint32 size = 0;
    quint32 offset = 0;
};

// Works at odd offsets too, since qFromLittleEndian reads from unaligned memory; ZIP fields follow
// names of any length.
inline quint16 le16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
inline quint32 le32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Reads the central directory and checks it against each local header. Empty with the
// reason in *error when they disagree.
inline QList<ZipEntry> readZip(const QByteArray &zip, QString *error)
{
    // The end record is 22 bytes long only without an archive comment, so a comment or any byte
    // after it is refused.
    const qsizetype eocd = zip.size() - 22;
    if (eocd < 0 || le32(zip, eocd) != 0x06054b50u) {
        *error = QStringLiteral("no end record at the end");
        return {};
    }
    const int count = le16(zip, eocd + 10);
    if (le16(zip, eocd + 8) != count) {
        *error = QStringLiteral("entry counts differ");
        return {};
    }
    const quint32 dirSize = le32(zip, eocd + 12);
    qsizetype at = le32(zip, eocd + 16);
    // Nothing may stand between the directory and the end record: a directory at 500 that is 300
    // long needs its end record at 800.
    if (at + qsizetype(dirSize) != eocd) {
        *error = QStringLiteral("directory size and offset do not meet the end record");
        return {};
    }
    QList<ZipEntry> entries;
    for (int i = 0; i < count; ++i) {
        if (le32(zip, at) != 0x02014b50u) {
            *error = QStringLiteral("bad central header %1").arg(i);
            return {};
        }
        ZipEntry e;
        e.flags = le16(zip, at + 8);
        e.method = le16(zip, at + 10);
        e.crc = le32(zip, at + 16);
        e.size = le32(zip, at + 20);
        const quint16 nameLen = le16(zip, at + 28);
        e.offset = le32(zip, at + 42);
        e.name = QString::fromUtf8(zip.mid(at + 46, nameLen));
        // A central header is 46 fixed bytes, then the name, the extra field and the comment. All
        // three lengths are read before at moves.
        at += 46 + nameLen + le16(zip, at + 30) + le16(zip, at + 32);

        const qsizetype loc = e.offset;
        // Both local sizes are compared with the one size taken from the directory, so a
        // compressed entry, whose two sizes differ, does not pass.
        if (le32(zip, loc) != 0x04034b50u || le16(zip, loc + 6) != e.flags || le16(zip, loc + 8) != e.method
            || le32(zip, loc + 14) != e.crc || le32(zip, loc + 18) != e.size || le32(zip, loc + 22) != e.size
            || QString::fromUtf8(zip.mid(loc + 30, le16(zip, loc + 26))) != e.name) {
            *error = QStringLiteral("local header of %1 disagrees with the directory").arg(e.name);
            return {};
        }
        entries.append(e);
    }
    return entries;
}

// The order counts: the package test compares this list with the entries as they stand in the
// file.
inline QStringList expectedParts()
{
    return {QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
            QStringLiteral("word/document.xml"), QStringLiteral("word/_rels/document.xml.rels"),
            QStringLiteral("word/styles.xml"), QStringLiteral("docProps/core.xml")};
}

// unzip -t on the package, then xmllint --noout on every part after extracting it into
// extractDir. Returns an empty string when all is well, else what failed.
inline QString checkDocxWithTools(const QString &docx, const QString &extractDir)
{
    const TestSupport::ToolResult t = TestSupport::run(QStringLiteral("unzip"), {QStringLiteral("-t"), docx});
    if (!t.ok())
        return QStringLiteral("unzip -t: ") + QString::fromUtf8(t.out + t.err);
    // With -o unzip overwrites without asking, so a second run into the same folder does not stop
    // at a prompt.
    const TestSupport::ToolResult x = TestSupport::run(
        QStringLiteral("unzip"), {QStringLiteral("-o"), QStringLiteral("-q"), docx, QStringLiteral("-d"), extractDir});
    if (!x.ok())
        return QStringLiteral("unzip: ") + QString::fromUtf8(x.err);
    for (const QString &part : expectedParts()) {
        const TestSupport::ToolResult l = TestSupport::run(
            QStringLiteral("xmllint"), {QStringLiteral("--noout"), QDir(extractDir).filePath(part)});
        if (!l.ok())
            return QStringLiteral("xmllint %1: %2").arg(part, QString::fromUtf8(l.err));
    }
    return {};
}

} // namespace ExportTestUtil
