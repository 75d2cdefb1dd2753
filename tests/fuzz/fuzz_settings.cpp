// The settings file over any bytes: once the guard has removed what is not plain
// text from the model group, Qt reads every key of the group, and of every section
// the file names under it, as text, without building an object the file
// describes, and the maps the program keeps there read as text or not at all;
// every other value Qt reads without asking for more memory than its bytes back
// (libFuzzer's memory limit catches a huge one). The file the guard wrote is
// guarded again, and must need nothing removed.
#include <cstddef>
#include <cstdint>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "Utils/Logger.h"
#include "Utils/SettingsFile.h"

namespace {

void checkGroup(QSettings &settings, int depth)
{
    for (const QString &key : settings.childKeys()) {
        const QVariant value = settings.value(key);
        if (value.isValid() && value.typeId() != QMetaType::QString)
            __builtin_trap(); // a typed value or a list got through
    }
    if (depth == 4)
        return;
    for (const QString &group : settings.childGroups()) {
        settings.beginGroup(group);
        checkGroup(settings, depth + 1);
        settings.endGroup();
    }
}

// The sections the file names under the group, roughly as Qt decodes their names.
QStringList groupSections(const QByteArray &text)
{
    QStringList names;
    for (qsizetype open = text.indexOf('['); open >= 0 && names.size() < 16; open = text.indexOf('[', open + 1)) {
        const qsizetype close = text.indexOf(']', open);
        if (close < 0)
            break;
        QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(text.mid(open + 1, close - open - 1).trimmed()));
        name.replace(u'\\', u'/');
        if (name.startsWith(QLatin1String("models/")))
            names.append(name);
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static int round = 0;
    static const bool logged = [] {
        Logger::useFile(dir.filePath(QStringLiteral("fuzz.log")));
        return true;
    }();
    (void)logged;
    // A new name each round: Qt keeps the files it read in a cache.
    const QString path = dir.filePath(QStringLiteral("settings-%1.conf").arg(++round));
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(text);
    }
    SettingsFile::refuseTypedValues(path, QStringLiteral("models"));
    // What the guard wrote holds nothing it would remove: no line its removals
    // turned into one of the group (a byte-order mark brought to the start).
    if (SettingsFile::refuseTypedValues(path, QStringLiteral("models")) != 0)
        __builtin_trap();
    {
        QSettings settings(path, QSettings::IniFormat);
        QStringList groups = groupSections(text);
        groups.prepend(QStringLiteral("models"));
        for (const QString &group : groups) {
            settings.beginGroup(group);
            checkGroup(settings, 0);
            settings.endGroup();
        }
        (void)SettingsFile::readTextMap(settings, QStringLiteral("models/damaged_files"));
        // Every other value Qt reads within its bytes (a huge one trips the memory limit).
        for (const QString &key : settings.allKeys())
            (void)settings.value(key);
    }
    QFile::remove(path);
    return 0;
}
