// The settings file's model group over any bytes: once the guard has removed
// its typed values, Qt reads every key of the group without building an object
// the file describes (libFuzzer's memory limit catches a huge one), and the
// maps the program keeps there read as text or not at all.
#include <cstddef>
#include <cstdint>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "Utils/Logger.h"
#include "Utils/SettingsFile.h"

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
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    SettingsFile::refuseTypedValues(path, QStringLiteral("models"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("models"));
        for (const QString &key : settings.childKeys()) {
            const QVariant value = settings.value(key);
            if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QStringList && value.isValid())
                __builtin_trap(); // a typed value got through
        }
        settings.endGroup();
        (void)SettingsFile::readTextMap(settings, QStringLiteral("models/damaged_files"));
    }
    QFile::remove(path);
    return 0;
}
