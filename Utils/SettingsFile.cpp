#include "Utils/SettingsFile.h"
#include "Utils/SettingsFile_p.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>

#include "Utils/Logger.h"
#include "Utils/PrivateFiles.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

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

// The texts Qt reads from a raw value: one, or each of a list's, with its escapes
// undone (\x and octal escapes kept to 16 bits as Qt keeps them). Bytes above ASCII are
// left out: Qt decodes them as UTF-8 in pieces between escapes, and a piece cut short is
// carried into the next, so where their characters land is not fixed; what stays in
// order is every ASCII character, which is all that names a typed value.
QStringList iniTexts(QByteArrayView raw)
{
    QStringList texts;
    QString text;
    bool list = false;
    bool quoted = false;     // inside quotes
    bool wasQuoted = false;  // this text had quotes: no trailing blanks cut
    qsizetype keep = 0;      // blanks before here are the text's own (from escapes)
    auto cutBlanks = [&] {
        while (text.size() > keep && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    };
    auto skipBlanks = [&](qsizetype i) {
        while (i < raw.size() && (raw.at(i) == ' ' || raw.at(i) == '\t'))
            ++i;
        return i;
    };
    auto hex = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1; };
    auto oct = [](char c) { return c >= '0' && c <= '7' ? c - '0' : -1; };
    qsizetype i = skipBlanks(0);
    while (i < raw.size()) {
        const char c = raw.at(i);
        if (c == '\\') {
            if (++i >= raw.size())
                break;
            const char e = raw.at(i++);
            static const char simple[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                             {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool done = false;
            for (const auto &pair : simple) {
                if (e == pair[0]) {
                    text += QLatin1Char(pair[1]);
                    done = true;
                    break;
                }
            }
            if (done) {
                keep = text.size();
                continue;
            }
            if (e == 'x' || oct(e) >= 0) {
                const bool isHex = e == 'x';
                if (isHex && (i >= raw.size() || hex(raw.at(i)) < 0)) {
                    if (i >= raw.size())
                        break;
                    keep = text.size();
                    continue;
                }
                char16_t value = isHex ? 0 : char16_t(oct(e));
                while (i < raw.size() && (isHex ? hex(raw.at(i)) : oct(raw.at(i))) >= 0) {
                    value = char16_t(value * (isHex ? 16 : 8) + (isHex ? hex(raw.at(i)) : oct(raw.at(i))));
                    ++i;
                }
                text += QChar(value);
                keep = text.size();
                continue;
            }
            if ((e == '\n' || e == '\r') && i < raw.size() && (raw.at(i) == '\n' || raw.at(i) == '\r') && raw.at(i) != e)
                ++i;
            keep = text.size();
            continue;
        }
        if (c == '"') {
            ++i;
            wasQuoted = true;
            quoted = !quoted;
            if (!quoted) {
                i = skipBlanks(i);
                keep = text.size();
            }
            continue;
        }
        if (c == ',' && !quoted) {
            if (!wasQuoted)
                cutBlanks();
            list = true;
            texts.append(text);
            text.clear();
            wasQuoted = false;
            i = skipBlanks(i + 1);
            keep = 0;
            continue;
        }
        qsizetype j = i + 1;
        while (j < raw.size() && raw.at(j) != '\\' && raw.at(j) != '"' && raw.at(j) != ',')
            ++j;
        for (; i < j; ++i) {
            if (uchar(raw.at(i)) < 0x80)
                text += QLatin1Char(raw.at(i));
        }
    }
    if (!wasQuoted)
        cutBlanks();
    if (list || texts.isEmpty())
        texts.append(text);
    return texts;
}

// Walks a value in the form Qt streams it into "@Variant(...)" (its 4.0 stream) or
// "@DateTime(...)" (its 5.6 stream, with a null flag after each type), for the types a
// settings file has reason to hold. Every count and length must be backed by the bytes
// that follow, so Qt, which sizes a list or a text by its count before it reads, asks
// for memory in proportion to the value; any other type is refused.
class StreamWalk
{
public:
    StreamWalk(QByteArrayView bytes, bool dateTimeStream)
        : m_bytes(bytes)
        , m_newer(dateTimeStream)
    {
    }

    bool variant(int depth)
    {
        quint32 type = 0;
        if (depth > kMaxDepth || !number(&type) || (m_newer && !skip(1)))
            return false;
        switch (type) {
        case QMetaType::UnknownType:
            return m_newer || text(); // the 4.0 stream writes an empty text after it
        case QMetaType::Bool:
            return skip(1);
        case QMetaType::QChar:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::QTime:
            return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return skip(8);
        case QMetaType::QDate:
            return skip(m_newer ? 8 : 4);
        case QMetaType::QDateTime:
            return dateTime();
        case QMetaType::QString:
            return text();
        case QMetaType::QByteArray:
        case QMetaType::QUrl:
            return bytes();
        case QMetaType::QStringList:
            return elements(4, [this] { return text(); });
        case QMetaType::QVariantList:
            return elements(minVariant(), [this, depth] { return variant(depth + 1); });
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            return elements(4 + minVariant(), [this, depth] { return text() && variant(depth + 1); });
        default:
            return false;
        }
    }

private:
    static constexpr int kMaxDepth = 16;
    static constexpr quint32 kNull = 0xffffffffu;

    qsizetype left() const { return m_bytes.size() - m_at; }
    qsizetype minVariant() const { return m_newer ? 5 : 4; }

    bool skip(qsizetype n)
    {
        if (left() < n)
            return false;
        m_at += n;
        return true;
    }
    bool number(quint32 *value)
    {
        if (left() < 4)
            return false;
        const auto *p = reinterpret_cast<const uchar *>(m_bytes.data() + m_at);
        *value = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
        m_at += 4;
        return true;
    }
    // A length-prefixed run of bytes (a text's are UTF-16, so even); the null mark reads none.
    bool run(bool even)
    {
        quint32 length = 0;
        if (!number(&length))
            return false;
        if (length == kNull)
            return true;
        return (!even || length % 2 == 0) && skip(qsizetype(length));
    }
    bool text() { return run(true); }
    bool bytes() { return run(false); }
    template<typename Each>
    bool elements(qsizetype eachAtLeast, Each each)
    {
        quint32 count = 0;
        if (!number(&count) || qint64(count) * eachAtLeast > left())
            return false;
        for (quint32 n = 0; n < count; ++n) {
            if (!each())
                return false;
        }
        return true;
    }
    bool dateTime()
    {
        if (!skip(m_newer ? 8 + 4 : 4 + 4))
            return false;
        if (left() < 1)
            return false;
        const char spec = m_bytes.at(m_at++);
        if (!m_newer)
            return true;
        // Local time and UTC carry nothing more, an offset its seconds; a named zone is
        // refused (its stream is a structure of its own).
        return spec == 0 || spec == 1 || (spec == 2 && skip(4));
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_newer = false;
};

// Whether Qt's reading of the raw value (outside the text-only group) stays within what
// its bytes hold: every text of it that Qt would decode as "@Variant(...)" or
// "@DateTime(...)" must walk as above. Bytes above ASCII are allowed beside such a text
// only in no value at all: Qt writes its typed values in ASCII, and around other bytes
// where a text ends is not fixed (a byte cut short at the end is dropped).
bool soundValue(QByteArrayView raw)
{
    bool ascii = true;
    for (char c : raw)
        ascii = ascii && uchar(c) < 0x80;
    for (const QString &text : iniTexts(raw)) {
        const bool variant = text.startsWith(QLatin1String("@Variant("));
        const bool dateTime = text.startsWith(QLatin1String("@DateTime("));
        if (!variant && !dateTime)
            continue;
        if (!ascii)
            return false;
        if (!text.endsWith(u')'))
            continue; // read as the text it is
        const QByteArray payload = QStringView(text).sliced(variant ? 9 : 10).toLatin1();
        if (!StreamWalk(payload, dateTime).variant(0))
            return false;
    }
    return true;
}

// A key for the log: its own characters, control characters shown as '?', cut short.
QString loggedKey(const QString &key)
{
    QString shown = key.left(120);
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == u'\u2028' || c == u'\u2029')
            c = u'?';
    }
    return key.size() > shown.size() ? shown + QStringLiteral("...") : shown;
}

const QByteArray kByteOrderMark = QByteArrayLiteral("\xef\xbb\xbf");

// One pass over the file: the file without the values that must go, each with the
// break that ends its line; their keys are added to removed. In the group (none when
// empty) only plain text stays; elsewhere what Qt reads within its bytes.
QByteArray withoutTypedValues(const QByteArray &text, const QString &group, QStringList *removed)
{
    // The file is split into lines and sections as Qt splits it, so a line left
    // in the group is read by Qt as the text this reader took it for.
    const QString prefix = group.isEmpty() ? QString() : group + QLatin1Char('/');
    QString section;
    QByteArray kept;
    kept.reserve(text.size());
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
        const QByteArrayView value = all.sliced(line.equals + 1, line.end - line.equals - 1);
        const bool textOnly = !prefix.isEmpty() && key.startsWith(prefix);
        if (textOnly ? plainText(value) : soundValue(value))
            continue;
        removed->append(key);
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
// that what is written holds nothing it would remove; removed gets the key of every
// value removed. False when passes keep finding some (the file is then unusable).
bool cleaned(const QByteArray &text, const QString &group, QByteArray *kept, QStringList *removed)
{
    *kept = text;
    for (int pass = 0; pass < 4; ++pass) {
        const qsizetype before = removed->size();
        *kept = withoutTypedValues(*kept, group, removed);
        if (removed->size() == before)
            return true;
    }
    kept->clear();
    return false;
}

} // namespace

namespace SettingsFileDetail {

void logWarning(const QString &text)
{
    Logger::instance()->log(Logger::WARNING, text, QStringLiteral("Utils/SettingsFile"));
}

// Replaces the file; false with the reason when it cannot.
bool rewrite(const QString &path, const QByteArray &data, QString *error, bool lockHeld)
{
    std::optional<QLockFile> lock;
    if (!lockHeld) {
        lock.emplace(path + QStringLiteral(".lock"));
        lock->tryLock(2000);
    }
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.commit())
        return true;
    *error = out.errorString();
    return false;
}

} // namespace SettingsFileDetail

namespace {

using SettingsFileDetail::logWarning;

// Each removed value by its key, never by what it held (a group's text-only values, or
// elsewhere those Qt would size beyond their bytes).
void logRemoved(const QString &path, const QString &group, const QStringList &removed, bool rewritten)
{
    const QString prefix = group.isEmpty() ? QString() : group + QLatin1Char('/');
    const QString file = QFileInfo(path).fileName();
    constexpr qsizetype kListed = 20;
    for (qsizetype i = 0; i < std::min(removed.size(), kListed); ++i) {
        const QString &key = removed.at(i);
        const bool textOnly = !prefix.isEmpty() && key.startsWith(prefix);
        logWarning(QStringLiteral("Settings: %1 \"%2\" in %3: %4")
                       .arg(rewritten ? QStringLiteral("removed the value of") : QStringLiteral("left out the value of"),
                            loggedKey(key), file,
                            textOnly ? QStringLiteral("not text or a number")
                                     : QStringLiteral("a typed value that would be read as more than its bytes hold")));
    }
    if (removed.size() > kListed)
        logWarning(QStringLiteral("Settings: and %1 more value(s) in %2").arg(removed.size() - kListed).arg(file));
}

} // namespace

namespace SettingsFileDetail {

// Cleans the file at path; kept is what the file should hold. Gives how many
// values went, or -1 when the file could not be rewritten or is no regular file.
int clean(const QString &path, const QString &group, QByteArray *kept, bool rewriteFile)
{
    // Qt would wait in open() on a named pipe put there: it must not reach one.
    const int fd = PrivateFiles::openRegular(path, O_RDONLY, true);
    if (fd < 0 && errno == ENXIO) {
        kept->clear();
        logWarning(QStringLiteral("Settings: %1 is not a regular file and is not read").arg(QFileInfo(path).fileName()));
        return -1;
    }
    QFile file;
    // A file that cannot be read is not read by Qt either.
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return 0;
    }
    const QByteArray text = file.readAll();
    file.close();

    QStringList removed;
    const bool settled = cleaned(text, group, kept, &removed);
    if (removed.isEmpty())
        return 0;
    QString error = QStringLiteral("values keep appearing");
    if (!settled || (rewriteFile && !rewrite(path, *kept, &error))) {
        logRemoved(path, group, removed, false);
        logWarning(QStringLiteral("Settings: %1 could not be rewritten: %2").arg(QFileInfo(path).fileName(), error));
        return -1;
    }
    logRemoved(path, group, removed, rewriteFile);
    return int(removed.size());
}

} // namespace SettingsFileDetail

namespace SettingsFile {

int refuseTypedValues(const QString &path, const QString &group)
{
    QByteArray kept;
    return SettingsFileDetail::clean(path, group, &kept);
}

bool decodesTypedValue(const QByteArray &text)
{
    qsizetype pos = text.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const QByteArrayView all(text);
    IniLine line;
    while (nextIniLine(text, pos, line)) {
        if (text.at(line.start) == '[' || line.equals < 0)
            continue;
        for (const QString &value : iniTexts(all.sliced(line.equals + 1, line.end - line.equals - 1))) {
            if (value.startsWith(QLatin1String("@Variant(")) || value.startsWith(QLatin1String("@DateTime(")))
                return true;
        }
    }
    return false;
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
