#include "Utils/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Utils/Logger.h"
#include "Utils/NativeSettings.h"

namespace {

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

// A section name or key as Qt decodes it: UTF-8, a backslash a group separator,
// and %XX and %UXXXX read with the number parsing Qt's own reader uses, so that a
// key lands in the group Qt puts it in whatever its escapes hold.
QString iniKey(QByteArrayView raw)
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
        bool ok = false;
        const ushort code = QStringView(text).sliced(from, digits).toUShort(&ok, 16);
        if (!ok) {
            key += c;
            continue;
        }
        key += QChar(code);
        i = from + digits - 1;
    }
    return key;
}

// The group prefix ("" or "name/") a section header gives its keys.
QString iniSection(QByteArrayView header)
{
    const qsizetype close = header.indexOf(']');
    const QByteArrayView name = header.sliced(1, (close < 0 ? header.size() : close) - 1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + u'/';
    return iniKey(name) + u'/';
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

const QByteArray kByteOrderMark = QByteArrayLiteral("\xef\xbb\xbf");

// One pass over the file: the file without the group's values that are not plain
// text, each with the break that ends its line; refused counts them.
QByteArray withoutTypedValues(const QByteArray &text, const QString &group, int *refused)
{
    // The file is split into lines and sections as Qt splits it, so a line left
    // in the group is read by Qt as the text this reader took it for.
    const QString prefix = group + QLatin1Char('/');
    QString section;
    QByteArray kept;
    kept.reserve(text.size());
    *refused = 0;
    qsizetype copied = 0;
    // Qt skips a byte-order mark only at the very start of the file.
    const bool marked = text.startsWith(kByteOrderMark);
    qsizetype pos = marked ? kByteOrderMark.size() : 0;
    const QByteArrayView all(text);
    IniLine line;
    while (nextIniLine(text, pos, line)) {
        if (text.at(line.start) == '[') {
            section = iniSection(all.sliced(line.start, line.end - line.start));
            continue;
        }
        if (line.equals < 0)
            continue; // Qt reads no value from it
        const QString key = section + iniKey(all.sliced(line.start, line.equals - line.start).trimmed());
        if (!key.startsWith(prefix) || plainText(all.sliced(line.equals + 1, line.end - line.equals - 1)))
            continue;
        ++*refused;
        kept += all.sliced(copied, line.start - copied);
        copied = line.end;
        if (copied < text.size() && (text.at(copied) == '\n' || text.at(copied) == '\r')) {
            const char first = text.at(copied++);
            if (copied < text.size() && (text.at(copied) == '\n' || text.at(copied) == '\r') && text.at(copied) != first)
                ++copied;
        }
    }
    kept += all.sliced(copied);
    // A mark that removed lines bring to the start would be skipped there, and the
    // line it began would become a section or key of its own: a line break in front
    // keeps it where Qt read it.
    if (!marked && kept.startsWith(kByteOrderMark))
        kept.prepend('\n');
    return kept;
}

// The file as the guard leaves it, read again until a pass removes nothing, so
// that what is written holds nothing typed in the group; refused counts every
// value removed, -1 when passes keep finding some (the file is then unusable).
QByteArray cleaned(const QByteArray &text, const QString &group, int *refused)
{
    QByteArray kept = text;
    *refused = 0;
    for (int pass = 0; pass < 4; ++pass) {
        int removed = 0;
        kept = withoutTypedValues(kept, group, &removed);
        if (removed == 0)
            return kept;
        *refused += removed;
    }
    *refused = -1;
    return {};
}

void logWarning(const QString &text)
{
    Logger::instance()->log(Logger::WARNING, text, QStringLiteral("Utils/SettingsFile"));
}

// Replaces the file; false with the reason when it cannot.
bool rewrite(const QString &path, const QByteArray &data, QString *error)
{
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.tryLock(2000);
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.commit())
        return true;
    *error = out.errorString();
    return false;
}

// Cleans the file at path; kept is what the file should hold. Gives how many
// values went, or -1 when the file could not be rewritten.
int clean(const QString &path, const QString &group, QByteArray *kept)
{
    QFile file(path);
    // A file that cannot be read is not read by Qt either.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
    file.close();

    int refused = 0;
    *kept = cleaned(text, group, &refused);
    if (refused == 0)
        return 0;
    QString error = QStringLiteral("values keep appearing");
    if (refused < 0 || !rewrite(path, *kept, &error)) {
        logWarning(QStringLiteral("Settings: typed value(s) under [%1] could not be removed: %2").arg(group, error));
        return -1;
    }
    logWarning(QStringLiteral("Settings: removed %1 value(s) under [%2] that were not text or numbers")
                   .arg(refused)
                   .arg(group));
    return refused;
}

QString copyFolderBase()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return (runtime.isEmpty() ? QDir::tempPath() : runtime) + QStringLiteral("/tolvan-settings-XXXXXX");
}

// From now on this process's default store is a copy of what the guard kept, in a
// folder of its own that goes with the process: Qt reads only that, and nothing
// the program writes reaches the user's file. A copy that cannot be written leaves
// the store empty.
void useCopy(const QByteArray &kept)
{
    static QTemporaryDir folder(copyFolderBase());
    // An empty path would send Qt back to the user's file: a folder that is never
    // made stands in for one that could not be.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       folder.isValid() ? folder.path() : QDir::tempPath() + QStringLiteral("/tolvan-settings-unavailable"));
    const QString copy = NativeSettings().fileName();
    QString error;
    if (!folder.isValid() || !QDir().mkpath(QFileInfo(copy).absolutePath()) || !rewrite(copy, kept, &error))
        logWarning(QStringLiteral("Settings: no copy of the settings could be made; this run starts from their defaults"));
    else
        logWarning(QStringLiteral("Settings: read from a cleaned copy this run; changes are not saved"));
}

} // namespace

namespace SettingsFile {

int refuseTypedValues(const QString &path, const QString &group)
{
    QByteArray kept;
    return clean(path, group, &kept);
}

StoreGuard guardDefaultStore(const QString &group)
{
    QByteArray kept;
    const int refused = clean(NativeSettings().fileName(), group, &kept);
    if (refused == 0)
        return StoreGuard::Clean;
    if (refused > 0)
        return StoreGuard::Cleaned;
    useCopy(kept);
    return StoreGuard::Unsaved;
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
