#include "Utils/SettingsFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>

#include "Utils/Logger.h"

namespace {

int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool iniSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One logical line of the file, split where Qt's reader splits it: a quote
// carries it past a line's end, a backslash escapes the next character (a line
// break too), an unquoted ';' ends it, and a ';' that begins a line makes that
// line a comment, which is skipped. [start, end) is the line without its break;
// equals is the first unquoted '=' or -1.
struct IniLine
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
};

bool nextIniLine(const QByteArray &data, qsizetype &pos, IniLine &line)
{
    const qsizetype size = data.size();
    qsizetype start = pos;
    while (start < size && iniSpace(data.at(start)))
        ++start;
    qsizetype equals = -1;
    bool quoted = false;
    bool ended = false;
    qsizetype i = start;
    while (i < size && !ended) {
        const char c = data.at(i++);
        if (c == '=') {
            if (!quoted && equals < 0)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1)
                ++start;
            else if (!quoted)
                ended = true;
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size && ((escaped == '\n' && data.at(i) == '\r') || (escaped == '\r' && data.at(i) == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && iniSpace(data.at(i)))
                    ++i;
                start = i;
            } else if (!quoted) {
                ended = true;
            }
        }
    }
    if (ended)
        --i; // the break or ';' that ended the line is not part of it
    pos = i;
    line = {start, i, equals < 0 ? -1 : equals};
    return i > start;
}

// A section name or key as Qt decodes it: UTF-8, %XX and %UXXXX escapes, a
// backslash a group separator. certain turns false at an escape that is not
// plain hexadecimal digits, which Qt's number reading might still take.
QString iniKey(QByteArrayView raw, bool *certain)
{
    const QString text = QString::fromUtf8(raw);
    QString key;
    key.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            key += u'/';
            continue;
        }
        if (c != u'%' || i == text.size() - 1) {
            key += c;
            continue;
        }
        const bool wide = text.at(i + 1) == u'U';
        const qsizetype from = i + (wide ? 2 : 1);
        const int digits = wide ? 4 : 2;
        if (from + digits > text.size()) {
            key += c;
            continue;
        }
        char16_t code = 0;
        bool hex = true;
        for (int d = 0; d < digits && hex; ++d) {
            const int v = hexValue(text.at(from + d).unicode());
            hex = v >= 0;
            code = char16_t(code * 16 + v);
        }
        if (!hex) {
            *certain = false;
            key += c;
            continue;
        }
        key += QChar(code);
        i = from + digits - 1;
    }
    return key;
}

// The group prefix ("" or "name/") a section header gives its keys.
QString iniSection(QByteArrayView header, bool *certain)
{
    const qsizetype close = header.indexOf(']');
    const QByteArrayView name = header.sliced(1, (close < 0 ? header.size() : close) - 1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + u'/';
    return iniKey(name, certain) + u'/';
}

// Whether the raw value (after "=") is one the group keeps: bare text, or one
// quoted text, with no escape but \" and \\, no control character, no unquoted
// comma and no "@" first unless doubled. Qt reads such a value as exactly that
// text, never as a list or a typed value; anything else is refused.
bool plainText(QByteArrayView raw)
{
    qsizetype i = 0;
    while (i < raw.size() && (raw.at(i) == ' ' || raw.at(i) == '\t'))
        ++i;
    const bool quoted = i < raw.size() && raw.at(i) == '"';
    if (quoted)
        ++i;
    const qsizetype first = i;
    bool closed = false;
    for (; i < raw.size() && !closed; ++i) {
        const char c = raw.at(i);
        if (uchar(c) < 0x20 && c != '\t')
            return false;
        if (c == '\\') {
            if (i + 1 >= raw.size() || (raw.at(i + 1) != '"' && raw.at(i + 1) != '\\'))
                return false;
            ++i;
        } else if (c == '"') {
            if (!quoted)
                return false;
            closed = true;
        } else if (c == ',' && !quoted) {
            return false;
        }
    }
    if (quoted && !closed)
        return false;
    for (; quoted && i < raw.size(); ++i) {
        if (raw.at(i) != ' ' && raw.at(i) != '\t')
            return false;
    }
    if (first < raw.size() && raw.at(first) == '@')
        return first + 1 < raw.size() && raw.at(first + 1) == '@';
    return true;
}

} // namespace

namespace SettingsFile {

int refuseTypedValues(const QString &path, const QString &group)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
    file.close();

    // The file is split into lines and sections as Qt splits it, so a line left
    // in the group is read by Qt as the text this reader took it for.
    const QString prefix = group + QLatin1Char('/');
    QString section;
    bool sectionCertain = true;
    QByteArray kept;
    kept.reserve(text.size());
    int refused = 0;
    qsizetype copied = 0;
    qsizetype pos = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    const QByteArrayView all(text);
    IniLine line;
    while (nextIniLine(text, pos, line)) {
        if (text.at(line.start) == '[') {
            sectionCertain = true;
            section = iniSection(all.sliced(line.start, line.end - line.start), &sectionCertain);
            continue;
        }
        if (line.equals < 0)
            continue; // Qt reads no value from it
        // A key whose escapes Qt might read otherwise is judged as if in the group.
        bool certain = sectionCertain;
        const QString key = section + iniKey(all.sliced(line.start, line.equals - line.start).trimmed(), &certain);
        if ((certain && !key.startsWith(prefix)) || plainText(all.sliced(line.equals + 1, line.end - line.equals - 1)))
            continue;
        // The line goes with the break that ends it.
        ++refused;
        kept += all.sliced(copied, line.start - copied);
        copied = line.end;
        if (copied < text.size() && (text.at(copied) == '\n' || text.at(copied) == '\r')) {
            const char first = text.at(copied++);
            if (copied < text.size() && (text.at(copied) == '\n' || text.at(copied) == '\r') && text.at(copied) != first)
                ++copied;
        }
    }
    kept += all.sliced(copied);
    if (refused == 0)
        return 0;

    QLockFile lock(path + QStringLiteral(".lock"));
    lock.tryLock(2000);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(kept) != kept.size() || !out.commit()) {
        Logger::instance()->log(Logger::WARNING,
                                QStringLiteral("Settings: %1 typed value(s) under [%2] could not be removed: %3")
                                    .arg(refused)
                                    .arg(group, out.errorString()),
                                QStringLiteral("Utils/SettingsFile"));
        return -1;
    }
    Logger::instance()->log(Logger::WARNING,
                            QStringLiteral("Settings: removed %1 value(s) under [%2] that were not text or numbers")
                                .arg(refused)
                                .arg(group),
                            QStringLiteral("Utils/SettingsFile"));
    return refused;
}

QVariantMap readTextMap(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString)
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(value.toString().toUtf8());
    QVariantMap map;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString())
            map.insert(it.key(), it.value().toString());
    }
    return map;
}

void writeTextMap(QSettings &settings, const QString &key, const QVariantMap &map)
{
    if (map.isEmpty()) {
        settings.remove(key);
        return;
    }
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value().toString());
    settings.setValue(key, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

} // namespace SettingsFile
