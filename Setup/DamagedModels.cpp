#include "Setup/DamagedModels.h"

#include <QDateTime>
#include <QTimeZone>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QVariantMap>

#include "Utils/Logger.h"
#include "Utils/NativeSettings.h"
#include "Utils/SettingsFile.h"

namespace {

const QString kKey = QStringLiteral("models/damaged_files");
// Appended to the stamp of a file a library crashed on or refused.
const QString kLibraryFailed = QStringLiteral("|trial");

QMutex &mutex()
{
    static QMutex m;
    return m;
}

// path -> stamp of the file when it was found damaged.
QVariantMap marks()
{
    return SettingsFile::readTextMap(NativeSettings(), kKey);
}

QString stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return QStringLiteral("%1:%2").arg(info.size()).arg(info.lastModified(QTimeZone::UTC).toMSecsSinceEpoch());
}

void store(const QVariantMap &map)
{
    NativeSettings settings;
    SettingsFile::writeTextMap(settings, kKey, map);
}

} // namespace

namespace DamagedModels {

Notifier *notifier()
{
    static Notifier n;
    return &n;
}

ModelFileCheck::Result check(const QString &path, ModelFileCheck::Format format)
{
    // A file a library failed on stays refused until it changes: it passes these
    // checks.
    {
        QMutexLocker lock(&mutex());
        if (marks().value(path).toString() == stampOf(path) + kLibraryFailed)
            return {false, QStringLiteral("found damaged before")};
    }
    const ModelFileCheck::Result result = ModelFileCheck::checkFile(path, format);
    if (!result.ok) {
        mark(path, result.reason);
        return result;
    }
    QMutexLocker lock(&mutex());
    QVariantMap map = marks();
    if (map.remove(path) > 0)
        store(map);
    return result;
}

void mark(const QString &path, const QString &reason, Finding finding)
{
    Logger::instance()->log(Logger::WARNING,
                            QStringLiteral("Model file is damaged (%1): %2").arg(reason, Logger::scrub(path)),
                            QStringLiteral("Setup/DamagedModels"));
    {
        QMutexLocker lock(&mutex());
        QVariantMap map = marks();
        map.insert(path, stampOf(path) + (finding == Finding::LibraryFailed ? kLibraryFailed : QString()));
        store(map);
    }
    emit notifier()->marked(path);
}

bool isMarked(const QString &path)
{
    QMutexLocker lock(&mutex());
    const QVariant stamp = marks().value(path);
    return stamp.isValid() && stamp.toString().section(u'|', 0, 0) == stampOf(path);
}

} // namespace DamagedModels
