/*
 * Works out where the library, its side files and its scratch files live, and moves or clears
 * those that lie in the application-data folder instead. sidecarDir and scratchDir follow from
 * libraryDir, which falls back to the application-data folder while no library is set; until
 * setLibraryDir has run, adoptSideFiles and sweepAppDataScratch therefore find nothing to do. A
 * recording is tied to its side files by its complete base name alone.
 */
#include "Utils/LibraryPaths.h"

#include "Utils/FileSync.h"
#include "Utils/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QStorageInfo>

#include <filesystem>

namespace {

// Guards s_libraryDir, which is copied out under the lock so that no caller holds a reference to
// it.
QMutex s_mutex;
QString s_libraryDir;

QString appDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// A plain rename that fails across volumes (QFile::rename would fall back to
// writing the destination in place, leaving a partial file after a crash).
bool renameInPlace(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    return !error;
}

// Canonical paths resolve symbolic links, so two spellings of one folder compare equal. They are
// empty for a folder that does not exist, and then the cleaned texts decide.
bool sameDirectory(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

void LibraryPaths::setLibraryDir(const QString &dir)
{
    const QString cleaned = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
    QMutexLocker lock(&s_mutex);
    s_libraryDir = cleaned;
}

QString LibraryPaths::describePlace(const QString &folder)
{
    const QString clean = folder.isEmpty() ? QDir::cleanPath(appDataDir()) : QDir::cleanPath(folder);
    const QString home = QDir::cleanPath(QDir::homePath());
    QString where;
    if (clean == QDir::cleanPath(appDataDir()))
        where = QStringLiteral("the default place");
    else if (clean.startsWith(home + QLatin1Char('/')))
        where = QStringLiteral("another place in the home");
    else
        where = QStringLiteral("another place outside the home");
    // The folder may not exist yet, so the nearest existing parent tells the volume. The climb
    // stops at the root, which is its own parent.
    QString probe = clean;
    while (!QFileInfo::exists(probe)) {
        const QString parent = QFileInfo(probe).absolutePath();
        if (parent == probe)
            break;
        probe = parent;
    }
    const QStorageInfo volume(probe);
    const QString kind = volume.isValid() && !volume.fileSystemType().isEmpty()
                             ? QString::fromLatin1(volume.fileSystemType())
                             : QStringLiteral("unknown");
    return QStringLiteral("%1, file system %2").arg(where, kind);
}

QString LibraryPaths::libraryDir()
{
    QString dir;
    {
        QMutexLocker lock(&s_mutex);
        dir = s_libraryDir;
    }
    return dir.isEmpty() ? appDataDir() : dir;
}

QString LibraryPaths::sidecarFolderName()
{
    return QStringLiteral("sidecars");
}

QString LibraryPaths::scratchFolderName()
{
    return QStringLiteral("tmp");
}

QString LibraryPaths::sidecarDir()
{
    return libraryDir() + QLatin1Char('/') + sidecarFolderName();
}

QString LibraryPaths::scratchDir()
{
    return libraryDir() + QLatin1Char('/') + scratchFolderName();
}

QString LibraryPaths::appDataSidecarDir()
{
    return appDataDir() + QLatin1Char('/') + sidecarFolderName();
}

QString LibraryPaths::appDataScratchDir()
{
    return appDataDir() + QLatin1Char('/') + scratchFolderName();
}

int LibraryPaths::adoptSideFiles(int *leftBehind)
{
    if (leftBehind)
        *leftBehind = 0;
    const QString source = appDataSidecarDir();
    const QString destination = sidecarDir();
    // Without this check a library in the application-data folder would meet its own files as
    // existing copies of equal size, and the loop below would delete them.
    if (sameDirectory(source, destination) || !QFileInfo(source).isDir())
        return 0;

    QDir sourceDir(source);
    const QStringList names = sourceDir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    if (names.isEmpty()) {
        QDir().rmdir(source);
        return 0;
    }
    if (!QDir().mkpath(destination)) {
        Logger::instance()->log(Logger::WARNING,
                                QStringLiteral("[LibraryPaths] cannot create %1; %2 side file(s) stay in the app's data folder")
                                    .arg(destination)
                                    .arg(names.size()),
                                QStringLiteral(__FILE__));
        if (leftBehind)
            *leftBehind = int(names.size());
        return 0;
    }

    int moved = 0;
    int left = 0;
    for (const QString &name : names) {
        const QString from = source + QLatin1Char('/') + name;
        const QString to = destination + QLatin1Char('/') + name;
        const qint64 size = QFileInfo(from).size();
        const QFileInfo existing(to);
        if (existing.exists()) {
            // An equal size is taken as a finished copy, as when an earlier run ended before
            // deleting its original; only the original goes. With 500 bytes there and 800 here,
            // the destination is replaced instead.
            if (existing.size() == size) {
                if (QFile::remove(from))
                    ++moved;
                else
                    ++left;
                continue;
            }
            QFile::remove(to);
        }
        if (renameInPlace(from, to)) {
            ++moved;
            continue;
        }
        // Another volume: copy under a temporary name, then put it in place.
        const QString moving = to + QStringLiteral(".moving");
        // QFile::copy refuses to overwrite, so a leftover of an interrupted run has to go first.
        QFile::remove(moving);
        // The copy reaches the disk before the original is deleted.
        if (QFile::copy(from, moving) && QFileInfo(moving).size() == size && FileSync::syncFile(moving)
            && renameInPlace(moving, to)) {
            // When the original cannot be deleted it counts as left behind, though the copy is in
            // place; the next run finds both with equal sizes and tries the deletion again.
            if (QFile::remove(from))
                ++moved;
            else
                ++left;
            continue;
        }
        QFile::remove(moving);
        ++left;
    }
    // rmdir removes only an empty folder, so files left behind keep it.
    QDir().rmdir(source);
    Logger::instance()->log(Logger::INFO,
                            QStringLiteral("[LibraryPaths] %1 side file(s) moved from the app's data folder to the library, %2 left behind")
                                .arg(moved)
                                .arg(left),
                            QStringLiteral(__FILE__));
    if (leftBehind)
        *leftBehind = left;
    return moved;
}

int LibraryPaths::sweepAppDataScratch()
{
    const QString source = appDataScratchDir();
    // When both are one folder, its files belong to the open library and must stay.
    if (sameDirectory(source, scratchDir()) || !QFileInfo(source).isDir())
        return 0;
    int removed = 0;
    const QStringList names = QDir(source).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (QFile::remove(source + QLatin1Char('/') + name))
            ++removed;
    }
    QDir().rmdir(source);
    return removed;
}

QDateTime LibraryPaths::startFromName(const QString &fileName)
{
    // The pattern is 19 characters long, so "2024-05-01_09-30-00_x.flac" is read up to the seconds
    // and the rest is ignored.
    return QDateTime::fromString(fileName.left(19), QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

QSet<QString> LibraryPaths::stemsInUse(const QString &folder)
{
    QSet<QString> stems;
    const QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString &name : QDir(folder).entryList(filters))
        stems.insert(QFileInfo(name).completeBaseName());
    for (QString name : QDir(sidecarDir()).entryList(filters)) {
        // The endings come off from the outside in: "a.sys.flac.moving" becomes "a.sys.flac", then
        // "a". A complete base name alone would leave "a.sys" and miss that "a" is taken.
        if (name.endsWith(QStringLiteral(".moving")))
            name.chop(7);
        if (name.endsWith(QStringLiteral(".sys.flac")))
            name.chop(9);
        else if (name.endsWith(QStringLiteral(".spk")))
            name.chop(4);
        else
            name = QFileInfo(name).completeBaseName();
        stems.insert(name);
    }
    return stems;
}

QString LibraryPaths::sidecarPathFor(const QString &audioPath)
{
    return sidecarDir() + QLatin1Char('/') + QFileInfo(audioPath).completeBaseName()
        + QStringLiteral(".spk");
}

QString LibraryPaths::systemTrackPathFor(const QString &audioPath)
{
    // Built from the loudness file's path so that both share one stem: "a.b.wav" gives "a.b.spk"
    // and "a.b.sys.flac".
    QString path = sidecarPathFor(audioPath);
    if (path.endsWith(QStringLiteral(".spk")))
        path.chop(4);
    return path + QStringLiteral(".sys.flac");
}

bool LibraryPaths::recordedInTolvan(const QString &audioPath)
{
    if (audioPath.isEmpty())
        return false;
    return QFileInfo::exists(sidecarPathFor(audioPath));
}
