#include "Qml/ReviewText.h"

#include "Utils/Logger.h"
#include "Utils/ModelMarkdown.h"
#include "Utils/TextSanitize.h"
#include "Utils/linux/FileManager.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QHash>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>

ReviewText::ReviewText(QObject *parent)
    : QObject(parent)
{
}

QVariantList ReviewText::segmentsFromTimecodes(const QVariantList &timecodes, const QString &transcript,
                                               const QVariantList &speakers)
{
    QVariantList segments;
    if (transcript.isEmpty())
        return segments;
    if (timecodes.isEmpty()) {
        segments.append(QVariantMap{{QStringLiteral("startTime"), 0.0},
                                    {QStringLiteral("endTime"), 0.0},
                                    {QStringLiteral("text"), transcript},
                                    {QStringLiteral("speakerId"), -1},
                                    {QStringLiteral("speakerName"), QString()},
                                    {QStringLiteral("showSpeaker"), false}});
        return segments;
    }
    QHash<int, QString> names;
    for (const QVariant &entry : speakers) {
        const QVariantMap speaker = entry.toMap();
        names.insert(speaker.value(QStringLiteral("id")).toInt(), speaker.value(QStringLiteral("name")).toString());
    }
    segments.reserve(timecodes.size());
    QString previous;
    for (const QVariant &entry : timecodes) {
        const QVariantMap timecode = entry.toMap();
        const QVariant speakerId = timecode.value(QStringLiteral("speakerId"));
        const QString name = speakerId.isValid() ? names.value(speakerId.toInt()) : QString();
        segments.append(QVariantMap{{QStringLiteral("timecodeId"), timecode.value(QStringLiteral("id")).toInt()},
                                    {QStringLiteral("startTime"), timecode.value(QStringLiteral("startTime")).toDouble()},
                                    {QStringLiteral("endTime"), timecode.value(QStringLiteral("endTime")).toDouble()},
                                    {QStringLiteral("text"), timecode.value(QStringLiteral("text")).toString()},
                                    {QStringLiteral("speakerId"), speakerId.isValid() ? speakerId.toInt() : -1},
                                    {QStringLiteral("speakerName"), name},
                                    {QStringLiteral("showSpeaker"), !name.isEmpty() && name != previous}});
        previous = name;
    }
    return segments;
}

bool ReviewText::endsSentence(const QString &character)
{
    return character == u"." || character == u"!" || character == u"?";
}

QList<ReviewText::Paragraph> ReviewText::paragraphs(const QVariantList &segments)
{
    QList<Paragraph> out;
    QString current;
    QString speaker;
    const auto close = [&] {
        if (!current.isEmpty())
            out.append({speaker, current});
        current.clear();
    };
    for (const QVariant &entry : segments) {
        const QVariantMap segment = entry.toMap();
        const QString text = segment.value(QStringLiteral("text")).toString().trimmed();
        if (text.isEmpty())
            continue;
        const QString name = segment.value(QStringLiteral("speakerName")).toString();
        if (name != speaker) {
            close();
            speaker = name;
            current = text;
        } else if (current.isEmpty()) {
            current = text;
        } else if (endsSentence(current.right(1))) {
            close();
            current = text;
        } else {
            current += u' ';
            current += text;
        }
    }
    close();
    return out;
}

QString ReviewText::originalText(const QVariantList &segments)
{
    QStringList parts;
    for (const Paragraph &p : paragraphs(segments))
        parts.append(p.speaker.isEmpty() ? p.text : p.speaker + QStringLiteral(": ") + p.text);
    return parts.join(QStringLiteral("\n\n"));
}

QString ReviewText::transcriptMarkdown(const QVariantList &segments)
{
    QStringList parts;
    for (const Paragraph &p : paragraphs(segments)) {
        parts.append(p.speaker.isEmpty()
                         ? escapeMarkdown(p.text)
                         : QStringLiteral("**") + escapeMarkdown(p.speaker) + QStringLiteral(":** ")
                               + escapeMarkdown(p.text));
    }
    return parts.join(QStringLiteral("\n\n"));
}

QString ReviewText::editedMarkdown(const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = escapeMarkdown(line);
    return lines.join(u'\n');
}

QString ReviewText::escapeMarkdown(const QString &text)
{
    static const QString special = QStringLiteral("\\`*_{}[]()#+-.!>~|");
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        if (special.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

int ReviewText::segmentIndexAtTime(const QVariantList &segments, double t)
{
    if (segments.isEmpty())
        return -1;
    qsizetype lo = 0;
    qsizetype hi = segments.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (segments.at(mid).toMap().value(QStringLiteral("endTime")).toDouble() > t)
            hi = mid;
        else
            lo = mid + 1;
    }
    return int(qMin(lo, segments.size() - 1));
}

QString ReviewText::localFileUrl(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QString absolute = path.startsWith(u'/') ? path : QLatin1Char('/') + path;
    return QString::fromLatin1(QUrl::fromLocalFile(absolute).toEncoded(QUrl::FullyEncoded));
}

QString ReviewText::playbackUrl(const QString &path)
{
    Logger::handFile(path);
    return localFileUrl(path);
}

bool ReviewText::fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString ReviewText::cleanModelText(const QString &text)
{
    return TextSanitize::cleanModelText(text);
}

QString ReviewText::withoutImages(const QString &markdown)
{
    return ModelMarkdown::withoutImages(markdown);
}

QString ReviewText::questionWithoutImages(const QString &text)
{
    return ModelMarkdown::typedWithoutImages(text);
}

QString ReviewText::modelMarkdownHtml(const QString &markdown)
{
    return ModelMarkdown::toSafeHtml(markdown);
}

bool ReviewText::openLink(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    // Only web pages, in the browser: model text decides where a link leads.
    const QString scheme = url.scheme().toLower();
    if ((scheme != u"http" && scheme != u"https") || !ModelMarkdown::isOpenableLink(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool ReviewText::copyText(const QString &text)
{
    if (text.trimmed().isEmpty())
        return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

namespace {

QString escapedRich(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\n': out += QLatin1String("<br>"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

QVariantList ReviewText::searchMatches(const QVariantList &segments, const QString &query)
{
    QVariantList matches;
    if (query.isEmpty())
        return matches;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString text = segments.at(i).toMap().value(QStringLiteral("text")).toString();
        if (text.contains(query, Qt::CaseInsensitive))
            matches.append(QVariantMap{{QStringLiteral("segmentIndex"), int(i)}, {QStringLiteral("text"), text}});
    }
    return matches;
}

QString ReviewText::highlightedText(const QString &text, const QString &query, const QString &color)
{
    if (query.isEmpty())
        return escapedRich(text);
    // Matched on the text itself: case-insensitive comparison keeps lengths, so every
    // occurrence is cut from the text in its own letter case.
    const QString open = QStringLiteral("<span style=\"background-color: %1; padding: 2px 4px; border-radius: 2px;\">")
                             .arg(color);
    QString out;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(query, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        out += escapedRich(QStringView(text).mid(from, at - from));
        out += open;
        out += escapedRich(QStringView(text).mid(at, query.size()));
        out += QLatin1String("</span>");
        from = at + query.size();
    }
    out += escapedRich(QStringView(text).mid(from));
    return out;
}

QString ReviewText::exportFileName(const QString &title, const QString &suffix)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString name;
    name.reserve(title.size());
    // What a file name cannot carry goes: control characters, U+FFFD (bytes a model's
    // reply cut inside a character), a surrogate without its pair, and characters that
    // draw nothing but change how the name reads: a right-to-left override shows the
    // name's ending reversed (TextSanitize::isHiddenFormat), and the bidi marks too.
    const auto hidden = [](char32_t code) {
        return TextSanitize::isHiddenFormat(code) || code == 0x200E || code == 0x200F || code == 0x061C;
    };
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QChar c = title.at(i);
        if (c.isHighSurrogate() && i + 1 < title.size() && title.at(i + 1).isLowSurrogate()) {
            if (!hidden(QChar::surrogateToUcs4(c, title.at(i + 1)))) {
                name += c;
                name += title.at(i + 1);
            }
            ++i;
        } else if (!c.isSurrogate() && c.category() != QChar::Other_Control && c != QChar::ReplacementCharacter
                   && !hidden(c.unicode())) {
            name += forbidden.contains(c) ? QChar(u'_') : c;
        }
    }
    // Only blanks, dots and characters that draw nothing (the joiners a title keeps) would
    // name no file, or one that looks hidden.
    const auto drawsNothing = [](QChar c) { return c == u'.' || c.isSpace() || c.category() == QChar::Other_Format; };
    if (std::all_of(name.cbegin(), name.cend(), drawsNothing))
        name = QStringLiteral("Recording");
    // At least one character of the title stays, whatever the suffix.
    const qsizetype room = qMax<qsizetype>(255 - 1 - suffix.toUtf8().size(), 1);
    // Keep the longest run of whole characters (a surrogate pair stays whole) whose
    // UTF-8 bytes fit: one pass, however long the title.
    qsizetype bytes = 0;
    qsizetype keep = 0;
    while (keep < name.size()) {
        const bool pair = name.at(keep).isHighSurrogate() && keep + 1 < name.size() && name.at(keep + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(name.at(keep), name.at(keep + 1)) : name.at(keep).unicode();
        const qsizetype width = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (bytes + width > room && keep > 0)
            break;
        bytes += width;
        keep += pair ? 2 : 1;
        if (bytes >= room)
            break;
    }
    name.truncate(keep);
    return name + QLatin1Char('.') + suffix;
}

QString ReviewText::localPath(const QUrl &url)
{
    return url.toLocalFile();
}

QString ReviewText::exportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString ReviewText::exportPath(const QString &chosen, const QString &suffix)
{
    if (chosen.isEmpty() || suffix.isEmpty())
        return chosen;
    const QString ending = QLatin1Char('.') + suffix;
    if (chosen.endsWith(ending, Qt::CaseInsensitive))
        return chosen;
    return chosen + ending;
}

bool ReviewText::showInFolder(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    FileManager::showItem(path, this, [path](const QString &error) {
        if (error.isEmpty())
            return;
        const QString folder = QFileInfo(path).absolutePath();
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
            qInfo().noquote() << "[ReviewText] No file manager answered (" + error + "); opened" << Logger::folderTag(folder);
        else
            qWarning().noquote() << "[ReviewText] Cannot show" << Logger::pathTag(path) << "- no file manager answered (" + error
                                        + ") and the folder did not open";
    });
    return true;
}
