/*
 * Copies a library to another folder and, as a separate call, deletes one. copyLibrary() checks
 * that the move may start, lists the files, checks the space, and then brings each file over under
 * a temporary name that is renamed once the copy is complete and synced. The source is only read,
 * and a failure or a cancel removes what was copied so far. deleteLibrary() builds on the same
 * file list and adds leftovers that a copy leaves out, so a caller that moves a library should run
 * it only after copyLibrary() has returned Ok.
 */
#include "Storage/LibraryMove.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>

#include "Storage/DatabaseManager.h"
#include "Utils/FileSync.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

namespace {

// Also the step at which progress is reported and a cancel is noticed.
constexpr qint64 kChunk = 4 * 1024 * 1024;
constexpr qint64 kSpaceMargin = 64 * 1024 * 1024;
// Marks a copy that is not finished. Files with this ending are left out of libraryFiles(), so an
// interrupted copy is not taken for content.
const QString kMoving = QStringLiteral(".moving");

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

QStringList contentFolders()
{
    return {QStringLiteral("Records"), LibraryPaths::sidecarFolderName()};
}

// Scratch files are not copied, but their folder still counts as the library's own when a target
// is checked and when the library is deleted.
QStringList ownFolders()
{
    return contentFolders() << LibraryPaths::scratchFolderName();
}

// SQLite's rollback journal. After an interrupted transaction it holds what is needed to restore
// the database, so the two must travel together.
QString journalName()
{
    return LibraryMove::databaseFileName() + QStringLiteral("-journal");
}

// Regular files (hidden ones too) at any depth of root/folder, relative to root.
QStringList walkFiles(const QString &root, const QString &folder, bool onlyMoving)
{
    QStringList out;
    const QDir base(root);
    QDirIterator it(base.filePath(folder), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const bool moving = it.fileName().endsWith(kMoving);
        if (moving != onlyMoving)
            continue;
        out << base.relativeFilePath(it.filePath());
    }
    return out;
}

} // namespace

// A replaceable function, so the free space can be supplied from elsewhere. It gives the bytes
// available to this user, or -1 when the volume cannot be told.
std::function<qint64(const QString &)> LibraryMove::s_freeSpace = [](const QString &path) -> qint64 {
    const QStorageInfo info(path);
    return info.isValid() ? info.bytesAvailable() : -1;
};

QString LibraryMove::databaseFileName()
{
    return QStringLiteral(".tolvan.sqlite3");
}

bool LibraryMove::hasLibrary(const QString &root)
{
    return QFileInfo(QDir(root).filePath(databaseFileName())).isFile();
}

// The order matters: the database comes last, after its journal. hasLibrary() looks for the
// database alone, so a copy cut short by a crash does not pass for a library, and a later attempt
// is not refused with TargetHasLibrary.
QStringList LibraryMove::libraryFiles(const QString &root)
{
    QStringList files;
    for (const QString &folder : contentFolders())
        files += walkFiles(root, folder, false);
    std::sort(files.begin(), files.end());
    if (QFileInfo(QDir(root).filePath(journalName())).isFile())
        files << journalName();
    if (hasLibrary(root))
        files << databaseFileName();
    return files;
}

namespace {

// Why a move from `from` to `to` cannot start; Ok when it can.
LibraryMove::CopyStatus refusal(const QString &from, const QString &to)
{
    const QString fromClean = QDir::cleanPath(QDir::fromNativeSeparators(from));
    const QString toClean = QDir::cleanPath(QDir::fromNativeSeparators(to));
    const QFileInfo fromInfo(from);
    const QFileInfo toInfo(to);
    // Canonical paths see through symbolic links but are empty for a path that does not exist, so
    // a target still to be created is compared by its cleaned text.
    const bool same = (fromInfo.exists() && toInfo.exists())
        ? fromInfo.canonicalFilePath() == toInfo.canonicalFilePath()
        : fromClean == toClean;
    if (same)
        return LibraryMove::SameFolder;
    if (!LibraryMove::hasLibrary(from))
        return LibraryMove::NoLibrary;
    if (LibraryMove::hasLibrary(to))
        return LibraryMove::TargetHasLibrary;
    for (const QString &folder : ownFolders()) {
        // The closing slashes make this a comparison of whole folder names: with the library in
        // /a, the target /a/Records/x is refused while /a/RecordsOld is not. A target elsewhere
        // below the library, such as /a/new, is allowed.
        if ((toClean + u'/').startsWith(QDir::cleanPath(fromClean + u'/' + folder) + u'/'))
            return LibraryMove::TargetInsideLibrary;
    }
    return LibraryMove::Ok;
}

// Free bytes where `to` is or will be created, from its nearest existing
// folder; -1 when unknown.
qint64 freeSpaceFor(const QString &to)
{
    QString existing = QDir::cleanPath(QDir::fromNativeSeparators(to));
    // Climbs until something exists: for /mnt/new/lib with only /mnt present, /mnt is asked. The
    // root is its own parent, which ends the loop.
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break;
        existing = parent;
    }
    return LibraryMove::s_freeSpace ? LibraryMove::s_freeSpace(existing) : -1;
}

// Copies src to temp, on disk with src's modification time and size; done
// counts the bytes copied by the whole move.
LibraryMove::CopyStatus copyToTemp(const QString &src, const QString &temp, qint64 &done, qint64 total,
                                   const LibraryMove::Progress &progress, QString &error)
{
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(src, in.errorString());
        return LibraryMove::Failed;
    }
    QFile out(temp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = QStringLiteral("cannot write %1: %2").arg(temp, out.errorString());
        return LibraryMove::Failed;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        // An empty chunk can mean an error or simply the end of the file; only in() tells which.
        if (chunk.isEmpty()) {
            if (in.error() != QFileDevice::NoError) {
                error = QStringLiteral("cannot read %1: %2").arg(src, in.errorString());
                return LibraryMove::Failed;
            }
            break;
        }
        if (out.write(chunk) < chunk.size()) {
            error = QStringLiteral("cannot write %1: %2").arg(temp, out.errorString());
            return LibraryMove::Failed;
        }
        // `done` runs on across files, so the caller sees one progress for the whole move.
        done += chunk.size();
        if (progress && !progress(done, total)) {
            out.close();
            return LibraryMove::Cancelled;
        }
    }
    // QFile buffers its writes, so a full disk may only show here.
    if (!out.flush()) {
        error = QStringLiteral("cannot write %1: %2").arg(temp, out.errorString());
        return LibraryMove::Failed;
    }
    out.close();
    in.close();
    // The old library is deleted after the move: every copy must be on disk.
    if (!FileSync::syncFile(temp)) {
        error = QStringLiteral("cannot write %1: %2").arg(temp, QStringLiteral("sync failed"));
        return LibraryMove::Failed;
    }
    // Stamped after the last write, because writing would set the time anew. A failure to stamp
    // does not fail the copy.
    const QDateTime modified = QFileInfo(src).lastModified();
    if (modified.isValid()) {
        QFile stamp(temp);
        if (stamp.open(QIODevice::ReadWrite))
            stamp.setFileTime(modified, QFileDevice::FileModificationTime);
    }
    // Also catches a source that grew or shrank while it was being read.
    if (QFileInfo(temp).size() != QFileInfo(src).size()) {
        error = QStringLiteral("the copy of %1 has the wrong size").arg(src);
        return LibraryMove::Failed;
    }
    return LibraryMove::Ok;
}

// The renames, and the folders created for them, must survive a crash too:
// each folder and its parents up to `to`, deepest first, then to's parent.
void syncFolders(const QSet<QString> &folders, const QString &to)
{
    const QString root = QDir(to).absolutePath();
    QStringList toSync(folders.begin(), folders.end());
    // A folder's path is longer than its parent's, so sorting by length puts the deeper one first.
    std::sort(toSync.begin(), toSync.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &folder : std::as_const(toSync)) {
        for (QString dir = folder; dir.startsWith(root); dir = QFileInfo(dir).path()) {
            FileSync::syncDirectory(dir);
            if (dir == root)
                break;
        }
    }
    FileSync::syncDirectory(QFileInfo(root).path());
}

} // namespace

LibraryMove::CopyResult LibraryMove::copyLibrary(const QString &from, const QString &to, const Progress &progress)
{
    CopyResult result;
    result.status = refusal(from, to);
    if (result.status != Ok)
        return result;
    // From here on an early return means failure unless it sets another status.
    result.status = Failed;

    const QStringList files = libraryFiles(from);
    for (const QString &file : files)
        result.bytesTotal += QFileInfo(QDir(from).filePath(file)).size();
    // Unknown space (-1) does not stop the move. With 40 MiB to copy, 100 MiB free is refused,
    // because 104 MiB are asked for.
    const qint64 free = freeSpaceFor(to);
    if (free >= 0 && free < result.bytesTotal + kSpaceMargin) {
        result.status = NotEnoughSpace;
        return result;
    }
    if (!QDir().mkpath(to)) {
        result.error = QStringLiteral("cannot create %1").arg(to);
        return result;
    }

    QStringList copied;
    QString temp;
    // Undoes the copy on each failing way out of the loop. `temp` names the file in progress and
    // is empty when there is none; `copied` holds those already renamed. Files are removed, but
    // folders that were created stay.
    auto rollBack = [&](CopyStatus status, const QString &error) {
        if (!temp.isEmpty())
            QFile::remove(temp);
        for (const QString &file : std::as_const(copied))
            QFile::remove(file);
        result.status = status;
        result.error = error;
        return result;
    };

    // Starts with the target itself, so it is synced even when no file lies directly in it.
    QSet<QString> folders{QDir(to).absolutePath()};
    qint64 done = 0;
    for (const QString &relative : files) {
        const QString src = QDir(from).filePath(relative);
        const QString dst = QDir(to).filePath(relative);
        temp = dst + kMoving;
        const QString folder = QFileInfo(dst).absolutePath();
        if (!QDir().mkpath(folder)) {
            // Nothing has been written under this name yet, so there is nothing to remove.
            temp.clear();
            return rollBack(Failed, QStringLiteral("cannot create %1").arg(folder));
        }
        folders.insert(folder);
        QFile::remove(temp);

        QString error;
        const CopyStatus copiedOne = copyToTemp(src, temp, done, result.bytesTotal, progress, error);
        if (copiedOne != Ok)
            return rollBack(copiedOne, error);
        // QFile::rename() does not overwrite, so a file left at this place by an earlier attempt
        // has to go first.
        QFile::remove(dst);
        if (!QFile::rename(temp, dst))
            return rollBack(Failed, QStringLiteral("cannot rename %1").arg(temp));
        // The file now belongs to `copied`; the temporary name no longer exists.
        temp.clear();
        copied << dst;
        ++result.filesCopied;
    }
    syncFolders(folders, to);

    // The answer is ignored: every file is in place, so it is too late to cancel.
    if (progress)
        progress(result.bytesTotal, result.bytesTotal);
    result.status = Ok;
    logLine(Logger::INFO, QStringLiteral("[LibraryMove] copied %1 file(s), %2 bytes, to %3")
                              .arg(result.filesCopied)
                              .arg(result.bytesTotal)
                              .arg(to));
    return result;
}

// Returns how many files could not be removed, and goes on after a failure. Folders do not count.
int LibraryMove::deleteLibrary(const QString &root)
{
    const QDir base(root);
    QStringList paths = libraryFiles(root);
    // Files the database swap may have left next to the database; those that do not exist are
    // passed over below.
    for (const char *suffix : DatabaseManager::SWAP_SUFFIXES)
        paths << databaseFileName() + QString::fromLatin1(suffix);
    for (const QString &folder : contentFolders())
        paths += walkFiles(root, folder, true);
    const QString scratch = LibraryPaths::scratchFolderName();
    for (const QFileInfo &info :
         QDir(base.filePath(scratch)).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        paths << scratch + u'/' + info.fileName();

    int failed = 0;
    for (const QString &relative : std::as_const(paths)) {
        const QString path = base.filePath(relative);
        // isFile() follows links, so isSymLink() is needed to catch one whose target is gone.
        // Removing a link leaves its target alone.
        if (QFileInfo(path).isFile() || QFileInfo(path).isSymLink()) {
            if (!QFile::remove(path)) {
                logLine(Logger::WARNING, QStringLiteral("[LibraryMove] could not delete %1").arg(Logger::pathTag(path)));
                ++failed;
            }
        }
    }

    QStringList subfolders;
    for (const QString &folder : contentFolders()) {
        QDirIterator it(base.filePath(folder), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            subfolders << it.next();
    }
    // Children before parents, since rmdir() removes only empty folders. For the same reason a
    // folder that still holds a file, whether a failed removal or something not listed above,
    // stays, and so do its parents up to the root.
    std::sort(subfolders.begin(), subfolders.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &folder : std::as_const(subfolders))
        QDir().rmdir(folder);
    for (const QString &folder : ownFolders())
        base.rmdir(folder);
    QDir().rmdir(base.absolutePath());

    logLine(Logger::INFO,
            QStringLiteral("[LibraryMove] deleted the library in %1 (%2 file(s) left)")
                .arg(Logger::folderTag(root))
                .arg(failed));
    return failed;
}
