#include "Utils/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMutex>
#include <QObject>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include "Utils/Logger.h"
#include "Utils/PrivateFiles.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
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

// Cleans the file at path; kept is what the file should hold. Gives how many
// values went, or -1 when the file could not be rewritten or is no regular file.
int clean(const QString &path, const QString &group, QByteArray *kept)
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
    if (!settled || !rewrite(path, *kept, &error)) {
        logRemoved(path, group, removed, false);
        logWarning(QStringLiteral("Settings: %1 could not be rewritten: %2").arg(QFileInfo(path).fileName(), error));
        return -1;
    }
    logRemoved(path, group, removed, true);
    return int(removed.size());
}

QString copyFolderBase()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return (runtime.isEmpty() ? QDir::tempPath() : runtime) + QStringLiteral("/tolvan-settings-XXXXXX");
}

// What a store's file was when the guard last found it clean: Qt reads it again
// whenever its size or time changes, and so must the guard.
struct FileStamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp &o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
               && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec
               && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileStamp stampOf(const QString &path)
{
    struct stat st{};
    FileStamp stamp;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
    return stamp;
}

// A settings file the guard checks before Qt reads it: the program's two stores (the
// application's default one, its model group text only, and the INI store of its
// preferences), Qt's own store (the state of its file dialogs), and any other file Qt
// reads for an object it makes (a QML Settings object's).
struct Store
{
    QSettings::Format format;
    QString organisation;
    QString application; // none for an organisation's file, as Qt's own store is
    QString textOnlyGroup;
    // Opened by its names, in the user folder Qt's path table gives for its format: the
    // stores' files move to the guard's copies together, format by format.
    bool openedByName = false;
    bool qtOwn = false; // Qt's own store, not the program's
};

QString extension(QSettings::Format format)
{
    return format == QSettings::NativeFormat ? QStringLiteral(".conf") : QStringLiteral(".ini");
}

// Where the store's file is in a folder of user settings, as Qt's XDG rule places it.
QString storeFile(const Store &store, const QString &folder)
{
    const QString name = store.application.isEmpty() ? store.organisation
                                                     : store.organisation + QLatin1Char('/') + store.application;
    return QDir::cleanPath(folder + QLatin1Char('/') + name + extension(store.format));
}

QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

const Store kQtStore{QSettings::NativeFormat, QStringLiteral("QtProject"), QString(), QString(), true, true};

// The guard's folder: its copies, and the empty place Qt's system settings folder points
// to. Its own (owner-only), and it goes with the process.
QTemporaryDir &guardFolder()
{
    static QTemporaryDir folder(copyFolderBase());
    return folder;
}

// The settings files the guard found, checked again before every later read.
struct GuardedStore
{
    Store store;
    QString userFile; // where the user's file is
    QString file;     // what this process reads: the user's file, or the guard's copy
    FileStamp clean;  // the file as last found clean
    bool checked = false;
};

struct Guarded
{
    QMutex mutex;
    std::vector<GuardedStore> stores;
};

Guarded &guarded()
{
    static Guarded g;
    return g;
}

// The folder of the guard's copies. An empty path would send Qt back to the user's
// file: a folder that is never made stands in for one that could not be.
QString copyFolder()
{
    QTemporaryDir &folder = guardFolder();
    return folder.isValid() ? folder.path() : QDir::tempPath() + QStringLiteral("/tolvan-settings-unavailable");
}

// Where this process reads the store from now on: a copy of what the guard kept, in the
// guard's folder, so that nothing written reaches the user's file. A copy that cannot be
// written leaves the store empty.
void writeCopy(GuardedStore &entry, const QString &folder, const QByteArray &kept)
{
    // A file of no store keeps its place under the folder by its own path.
    const QString copy = entry.store.organisation.isEmpty()
                             ? QDir::cleanPath(folder + QStringLiteral("/files") + entry.userFile)
                             : storeFile(entry.store, folder);
    entry.file = copy;
    entry.checked = false;
    QString error;
    if (!guardFolder().isValid() || !QDir().mkpath(QFileInfo(copy).absolutePath()) || !rewrite(copy, kept, &error))
        logWarning(QStringLiteral("Settings: no copy of %1 could be made; this run starts from its defaults")
                       .arg(QFileInfo(copy).fileName()));
    else
        logWarning(QStringLiteral("Settings: %1 is read from a cleaned copy this run; changes are not saved")
                       .arg(QFileInfo(copy).fileName()));
}

// From now on this process reads the store from a copy (writeCopy). A store opened by
// its names is found through Qt's path table, which holds one user folder for each
// format: the format's folder becomes the guard's, and every other store of the format
// still read from the user's file is read from a cleaned copy there too (the program's
// own default store and Qt's, whose file dialogs read it, share a format).
void useCopy(Guarded &g, GuardedStore &entry, const QByteArray &kept)
{
    const QString path = copyFolder();
    writeCopy(entry, path, kept);
    if (!entry.store.openedByName)
        return;
    QSettings::setPath(entry.store.format, QSettings::UserScope, path);
    for (GuardedStore &other : g.stores) {
        if (&other == &entry || !other.store.openedByName || other.store.format != entry.store.format
            || other.file != other.userFile)
            continue;
        QByteArray otherKept;
        clean(other.userFile, other.store.textOnlyGroup, &otherKept);
        writeCopy(other, path, otherKept);
    }
}

// The file of a store checked now, under the guard's lock: cleaned when it changed
// since it was last found clean; sent to a copy (as at start) when it cannot be.
bool recheckStore(GuardedStore &entry)
{
    const FileStamp now = stampOf(entry.file);
    if (entry.checked && now == entry.clean)
        return true;
    QByteArray kept;
    if (clean(entry.file, entry.store.textOnlyGroup, &kept) < 0) {
        if (entry.file != entry.userFile)
            return false;
        useCopy(guarded(), entry, kept);
        return false;
    }
    entry.clean = stampOf(entry.file);
    entry.checked = true;
    return true;
}

// The guarded file at file (cleaned), or a store's user file while the store is read
// from a copy; null for a file the guard does not know.
GuardedStore *entryOf(Guarded &g, const QString &file)
{
    for (GuardedStore &entry : g.stores) {
        if (file == entry.file || file == entry.userFile)
            return &entry;
    }
    return nullptr;
}

bool recheckEntry(GuardedStore &entry, const QString &file)
{
    if (file != entry.file)
        return false; // the store lives in a copy this run: its user file is not read
    return recheckStore(entry);
}

// What Qt reads for a QML Settings object: the file given as its location, or for any
// other location (none, a remote address) the application's default store by its
// names, with the organisation's file (Qt's system folder holds nothing: the guard
// points it at its own).
QStringList settingsObjectFiles(const QObject *settings)
{
    const QUrl location = settings->property("location").toUrl();
    if (location.isLocalFile())
        return {QDir::cleanPath(location.toLocalFile())};
    if (location.scheme() == QLatin1String("qrc"))
        return {}; // built into the program
    QString folder;
    {
        Guarded &g = guarded();
        QMutexLocker lock(&g.mutex);
        for (const GuardedStore &entry : g.stores) {
            if (entry.store.qtOwn)
                folder = QFileInfo(entry.file).absolutePath();
        }
    }
    if (folder.isEmpty())
        folder = userFolder();
    const QString organisation = QCoreApplication::organizationName().isEmpty()
                                     ? QCoreApplication::organizationDomain()
                                     : QCoreApplication::organizationName();
    const Store own{QSettings::NativeFormat, organisation, QCoreApplication::applicationName(), QString()};
    return {storeFile(own, folder), storeFile({QSettings::NativeFormat, organisation, QString(), QString()}, folder)};
}

// The checks of the files Qt reads for objects it makes, not the program: Qt's deferred
// write of a QSettings (a Settings object's); a window made (Qt's file dialog reads its
// store as it is made); a Settings object's QSettings made (it has read its file, and
// decodes the values right after); and a deferred delete while such readers live (a file
// dialog writes its store back as it goes, a Settings object its last changes).
class QtReadsCheck : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::UpdateRequest:
            if (auto *settings = qobject_cast<QSettings *>(watched))
                return !SettingsFile::recheckForQt(settings->fileName()); // a file the guard could not clean is not read
            break;
        case QEvent::Create:
            // Sent by the widget's constructor, before a dialog's own reads its settings.
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
                track(watched);
                SettingsFile::recheckQtStore();
            }
            break;
        case QEvent::ChildAdded:
            if (watched->inherits("QQmlSettings"))
                settingsObjectReads(watched);
            break;
        case QEvent::DeferredDelete:
            if (!m_readers.isEmpty())
                SettingsFile::recheckAll();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void track(QObject *reader)
    {
        if (m_readers.contains(reader))
            return;
        connect(reader, &QObject::destroyed, this, [this, reader] { m_readers.remove(reader); });
        m_readers.insert(reader);
    }

    // The Settings object's new QSettings has read its file but decoded nothing yet: the
    // file is checked, then read again (readers of one file share what Qt read of it), so
    // that what the object decodes is what the guard found clean.
    void settingsObjectReads(QObject *settingsObject)
    {
        const QStringList files = settingsObjectFiles(settingsObject);
        track(settingsObject);
        if (files.isEmpty())
            return;
        for (const QString &file : files)
            SettingsFile::recheckForQt(file);
        // Qt reads a file again only when it changed since it last read it.
        if (files.size() == 1) {
            QSettings readAgain(files.constFirst(), QSettings::NativeFormat);
            readAgain.sync();
        } else {
            QSettings readAgain;
            readAgain.sync();
        }
    }

    QSet<QObject *> m_readers;
};

} // namespace

namespace SettingsFile {

bool recheck(const QString &path)
{
    if (path.isEmpty())
        return true;
    const QString file = QDir::cleanPath(path);
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    GuardedStore *entry = entryOf(g, file);
    return entry ? recheckEntry(*entry, file) : true;
}

bool recheckForQt(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')))
        return true;
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    if (GuardedStore *entry = entryOf(g, file))
        return recheckEntry(*entry, file);
    // A file no store has: guarded from now on as Qt's own store is.
    g.stores.push_back({Store{QSettings::NativeFormat, QString(), QString(), QString()}, file, file, {}, false});
    return recheckStore(g.stores.back());
}

bool recheckQtStore()
{
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    for (GuardedStore &entry : g.stores) {
        if (entry.store.qtOwn)
            return recheckStore(entry);
    }
    return true;
}

void recheckAll()
{
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    for (GuardedStore &entry : g.stores)
        recheckStore(entry);
}

QString storeFilePath(QSettings::Format format, const QString &organisation, const QString &application)
{
    const Store store{format, organisation, application, QString()};
    const QString user = storeFile(store, userFolder());
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    const GuardedStore *entry = entryOf(g, user);
    return entry ? entry->file : user;
}

QString readablePath(const QString &path)
{
    if (recheck(path))
        return path;
    const QString file = QDir::cleanPath(path);
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    const GuardedStore *entry = entryOf(g, file);
    return entry ? entry->file : path;
}

int refuseTypedValues(const QString &path, const QString &group)
{
    QByteArray kept;
    return clean(path, group, &kept);
}

StoreGuard guardStores(QStringList *unsaved)
{
    // Found without a QSettings: making one reads the file, which a named pipe in its
    // place would hold for ever.
    const Store stores[] = {
        {QSettings::NativeFormat, QCoreApplication::organizationName(), QCoreApplication::applicationName(),
         QStringLiteral("models"), true},
        {QSettings::IniFormat, QStringLiteral("Havrel"), QStringLiteral("Tolvan"), QString(), true},
        kQtStore,
    };
    StoreGuard outcome = StoreGuard::Clean;
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    g.stores.clear();
    // Qt would read its own store also from the system configuration folders, which the
    // guard does not clean: its system folder is the guard's own, which holds none.
    if (guardFolder().isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, guardFolder().path() + QStringLiteral("/system"));
    for (const Store &store : stores) {
        const QString path = storeFile(store, userFolder());
        // Its format's folder may be the guard's already, for a store before it.
        const bool formatMoved = std::any_of(g.stores.begin(), g.stores.end(), [&](const GuardedStore &earlier) {
            return earlier.store.format == store.format && earlier.file != earlier.userFile;
        });
        // From now on every read of the store is checked again: another program may
        // write to the file while this one runs.
        g.stores.push_back({store, path, path, {}, false});
        GuardedStore &entry = g.stores.back();
        QByteArray kept;
        const int refused = clean(path, store.textOnlyGroup, &kept);
        if (refused > 0 && outcome == StoreGuard::Clean)
            outcome = StoreGuard::Cleaned;
        if (formatMoved) {
            writeCopy(entry, copyFolder(), kept);
        } else if (refused < 0) {
            useCopy(g, entry, kept);
        } else {
            entry.clean = stampOf(path);
            entry.checked = true;
        }
    }
    // A store of the program's read from a copy: its changes this run are not saved.
    for (const GuardedStore &entry : g.stores) {
        if (entry.file != entry.userFile && !entry.store.qtOwn) {
            outcome = StoreGuard::Unsaved;
            if (unsaved)
                unsaved->append(entry.userFile);
        }
    }
    static QObject *qtReads = nullptr;
    if (!qtReads && QCoreApplication::instance()) {
        qtReads = new QtReadsCheck(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(qtReads);
    }
    return outcome;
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
