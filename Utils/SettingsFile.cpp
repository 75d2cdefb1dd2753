#include "Utils/SettingsFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>

#include "Utils/Logger.h"

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether Qt would read the raw value (after "=") as a typed value: one of its
// comma-separated texts, once quotes and backslash escapes are undone, begins
// with "@" and not "@@". Escapes are read generously (any hex or octal run), so
// a value counts as typed whenever Qt could read it so.
bool typedValue(const QByteArray &raw)
{
    bool quoted = false;
    int first = -1;  // the current text's first two characters, -1 while missing
    int second = -1;
    auto typedText = [&] { return first == '@' && second != '@'; };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        char c = raw.at(i);
        int code = uchar(c);
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (c == ',' && !quoted) {
            if (typedText())
                return true;
            first = second = -1;
            continue;
        }
        if (c == '\\' && i + 1 < raw.size()) {
            c = raw.at(++i);
            if (c == 'x' || c == 'X') {
                code = 0;
                while (i + 1 < raw.size() && hexValue(raw.at(i + 1)) >= 0)
                    code = (code * 16 + hexValue(raw.at(++i))) & 0xffff;
            } else if (c >= '0' && c <= '7') {
                code = c - '0';
                while (i + 1 < raw.size() && raw.at(i + 1) >= '0' && raw.at(i + 1) <= '7')
                    code = (code * 8 + (raw.at(++i) - '0')) & 0xffff;
            } else {
                code = 0x100; // another escaped character: never '@'
            }
        }
        if (first < 0 && !quoted && (code == ' ' || code == '\t'))
            continue;
        if (first < 0)
            first = code;
        else if (second < 0)
            second = code;
    }
    return typedText();
}

// A section name or key as Qt reads it: %XX and %UXXXX decoded, a backslash a
// group separator; "General" alone is the top level.
QString iniKey(const QByteArray &raw, bool section)
{
    QString key;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (c == '%' && i + 1 < raw.size()) {
            const bool wide = raw.at(i + 1) == 'U';
            const int digits = wide ? 4 : 2;
            const qsizetype from = i + (wide ? 2 : 1);
            int code = 0;
            bool ok = from + digits <= raw.size();
            for (int d = 0; ok && d < digits; ++d) {
                const int v = hexValue(raw.at(from + d));
                ok = v >= 0;
                code = code * 16 + v;
            }
            if (ok) {
                key += QChar(char16_t(code));
                i = from + digits - 1;
                continue;
            }
        }
        key += c == '\\' ? QLatin1Char('/') : QLatin1Char(c);
    }
    key = key.trimmed();
    if (section && key == QLatin1String("General") && !raw.trimmed().startsWith('%'))
        return {};
    return key;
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

    const QString prefix = group + QLatin1Char('/');
    QString section;
    QByteArray kept;
    kept.reserve(text.size());
    int refused = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        // A line and the lines it runs on to, judged as one as Qt reads them and
        // kept or dropped whole: a quote left open goes on past the line's end, and
        // so does a trailing backslash that escapes nothing else.
        QByteArray line;
        QByteArray body;
        bool quoted = false;
        bool continues = true;
        while (continues && start < text.size()) {
            qsizetype end = text.indexOf('\n', start);
            end = end < 0 ? text.size() : end + 1;
            const QByteArray piece = text.mid(start, end - start);
            start = end;
            line += piece;
            QByteArray trimmed = piece.trimmed();
            bool escapes = false;
            for (qsizetype i = 0; i < trimmed.size(); ++i) {
                if (trimmed.at(i) == '\\' && i + 1 < trimmed.size())
                    ++i;
                else if (trimmed.at(i) == '\\')
                    escapes = true;
                else if (trimmed.at(i) == '"')
                    quoted = !quoted;
            }
            continues = quoted || escapes;
            if (escapes)
                trimmed.chop(1);
            body += quoted ? trimmed + '\n' : trimmed;
        }
        if (body.startsWith('[')) {
            const qsizetype close = body.indexOf(']');
            section = iniKey(body.mid(1, close < 0 ? -1 : close - 1), true);
        } else if (!body.startsWith(';') && !body.startsWith('#')) {
            // A key of any section can land in the group ("[General]" with "models\\x").
            const qsizetype equals = body.indexOf('=');
            const QString key = equals > 0 ? iniKey(body.left(equals), false) : QString();
            const QString full = section.isEmpty() ? key : section + QLatin1Char('/') + key;
            if (equals > 0 && (full + QLatin1Char('/')).startsWith(prefix) && typedValue(body.mid(equals + 1).trimmed())) {
                ++refused;
                continue;
            }
        }
        kept += line;
    }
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
