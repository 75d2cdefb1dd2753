// Import checks and copies, the duration back-fill and the relinking of moved
// files: the recording store's file work. The slow parts run on the global
// thread pool and come back to the main thread before touching the database.

#include "Storage/RecordingManager.h"

#include "Storage/RecordingStoreSupport.h"
#include "Utils/LibraryPaths.h"

#include "Utils/AudioProbe.h"
#include "Utils/FileSync.h"
#include "Utils/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPair>
#include <QtConcurrent/QtConcurrentRun>

#include <climits>

using RecordingStore::errorText;
using RecordingStore::log;

namespace {

using DurationList = QList<QPair<int, int>>;

// The local path of a file address; any other address as its text.
QString pathOfUrl(const QUrl &url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

QString pathOfEntry(const QVariant &entry)
{
    const QUrl url = entry.toUrl();
    if (url.isLocalFile())
        return url.toLocalFile();
    return entry.toString();
}

// Gives two spellings of one path the same text, so that relinkMovedFiles can compare them as
// strings: "/rec//x/../a.flac" becomes "/rec/a.flac".
QString normalisedPath(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

} // namespace

// Probes one file and packs the findings, together with the limits they are held against, into a
// map. It works from its arguments alone, without the object, because checkImportsAsync runs it on
// a pool thread; reading a member here would break that.
QVariantMap RecordingManager::importCheck(const QUrl &url, const QString &converterPath)
{
    const QString path = pathOfUrl(url);
    AudioProbe::CheckResult probe;
    const QFileInfo info(path);
    if (!path.isEmpty() && info.exists() && !info.isFile()) {
        // A folder (or another non-file) is nothing to import; the probe would
        // report whatever the converter says about it.
        probe.problem = QStringLiteral("missing");
    } else {
        // An empty path or one that does not exist also comes here, so what is reported for it is
        // the probe's own answer.
        probe = AudioProbe::checkTranscribable(path, converterPath);
    }
    // Problems in this list rule the import out. Any other problem is still reported, but with
    // "refuse" false, so the caller can warn and go on.
    static const QStringList refused = {QStringLiteral("unreadable"), QStringLiteral("no_audio"),
                                        QStringLiteral("no_decoder"), QStringLiteral("missing"),
                                        QStringLiteral("too_many_channels"), QStringLiteral("bad_sample_rate")};
    return QVariantMap{{QStringLiteral("seconds"), probe.seconds},
                       {QStringLiteral("problem"), probe.problem},
                       {QStringLiteral("refuse"), refused.contains(probe.problem)},
                       {QStringLiteral("codec"), probe.codec},
                       {QStringLiteral("channels"), probe.channels},
                       {QStringLiteral("maxChannels"), AudioProbe::kMaxChannels},
                       {QStringLiteral("sampleRate"), probe.sampleRate},
                       {QStringLiteral("minSampleRate"), AudioProbe::kMinSampleRate},
                       {QStringLiteral("maxSampleRate"), AudioProbe::kMaxSampleRate},
                       {QStringLiteral("name"), info.fileName()}};
}

// Probes on the calling thread and returns when done; checkImportsAsync is the way that does not
// block.
QVariantMap RecordingManager::checkImport(const QUrl &url) const
{
    return importCheck(url, m_converterPath);
}

// Returns a request id at once; importChecked later carries the same id with one map per file, in
// the order given. The id is how a caller running several checks tells the answers apart.
int RecordingManager::checkImportsAsync(const QVariantList &files)
{
    const int requestId = nextImportRequestId();
    QList<QUrl> urls;
    urls.reserve(files.size());
    for (const QVariant &file : files)
        urls.append(file.toUrl());

    auto *watcher = new QFutureWatcher<QVariantList>(this);
    // The connection is made before setFuture, so a run that ends quickly cannot finish unnoticed.
    connect(watcher, &QFutureWatcher<QVariantList>::finished, this, [this, watcher, requestId] {
        // result() may be read only when one was stored. A run that ended without one is announced
        // with an empty list, so the request still gets its answer.
        const QVariantList checks = watcher->future().resultCount() > 0 ? watcher->result() : QVariantList();
        emit importChecked(requestId, checks);
        watcher->deleteLater();
    });
    // The worker gets its own copy of the converter path, as backfillDurationsAsync may change the
    // member on the main thread meanwhile.
    const QString converter = m_converterPath;
    watcher->setFuture(QtConcurrent::run([urls, converter] {
        QVariantList checks;
        checks.reserve(urls.size());
        for (const QUrl &url : urls)
            checks.append(importCheck(url, converter));
        return checks;
    }));
    return requestId;
}

// Copies a file into the records folder under a free name and returns the new path, or an empty
// string on failure. It uses no member, so the pool can run it. The returned path may differ in
// name from the source, and it is the one a row has to store.
QString RecordingManager::copyIntoRecordsDir(const QString &sourcePath, const QString &recordsDir)
{
    const QFileInfo source(sourcePath);
    if (!source.exists() || !source.isFile()) {
        log(Logger::CRITICAL, QStringLiteral("Source file does not exist: %1").arg(Logger::pathTag(sourcePath)));
        return {};
    }
    if (!QDir().mkpath(recordsDir)) {
        log(Logger::CRITICAL, QStringLiteral("Failed to create Records directory: %1").arg(recordsDir));
        return {};
    }

    const QDir dir(recordsDir);
    // The name is split at the last dot: "live.2.mp3" gives "live.2" and "mp3", so the number
    // added later goes in front of the real extension.
    const QString baseName = source.completeBaseName();
    const QString suffix = source.suffix();
    QString target = dir.filePath(source.fileName());
    // Side files are named by the base name alone, so a copy takes no base name
    // that a file of the records or side-file folders already has.
    const QSet<QString> stems = LibraryPaths::stemsInUse(recordsDir);
    // The copy never replaces a file: a name taken meanwhile (another import
    // running at the same time) moves on to the next free one.
    for (int n = 1;; ++n) {
        // The set of base names was read before the loop, while exists() asks the disk on every
        // turn. With "song.wav" in the folder, "song.mp3" is passed over although that file name
        // is free, and "song_1.mp3" is tried next.
        if (!stems.contains(QFileInfo(target).completeBaseName()) && !QFileInfo::exists(target)) {
            if (QFile::copy(sourcePath, target)) {
                // A copy keeps its source's mode; in the library it is the user's alone.
                PrivateFiles::narrowFile(target);
                // The row that names the copy comes next: the copy is on the disk first.
                if (!FileSync::syncFile(target) || !FileSync::syncDirectory(recordsDir)) {
                    log(Logger::CRITICAL, QStringLiteral("Failed to write the copy of %1 to the disk: %2")
                                               .arg(Logger::pathTag(sourcePath), Logger::pathTag(target)));
                    // A copy that may not have reached the disk is taken away again, so that no
                    // row comes to name it.
                    QFile::remove(target);
                    return {};
                }
                log(Logger::DEBUG, QStringLiteral("File copied successfully: %1 -> %2")
                                       .arg(Logger::pathTag(sourcePath), Logger::pathTag(target)));
                return target;
            }
            // Another name helps only if this one was taken in the meantime. When the target is
            // still absent or the source has gone, the copy failed for a different reason and
            // trying on would repeat it.
            if (!QFileInfo::exists(target) || !QFileInfo::exists(sourcePath)) {
                log(Logger::CRITICAL, QStringLiteral("Failed to copy file from %1 to %2")
                                          .arg(Logger::pathTag(sourcePath), Logger::pathTag(target)));
                return {};
            }
        }
        // Stops before ++n would overflow the int.
        if (n == INT_MAX) {
            log(Logger::CRITICAL, QStringLiteral("Failed to copy file from %1 to %2")
                                          .arg(Logger::pathTag(sourcePath), Logger::pathTag(target)));
            return {};
        }
        // Numbers are added to the original base name, giving "song_1", "song_2" and not
        // "song_1_2". All three values go into one arg() call, so a "%2" inside a file name is
        // kept as text.
        target = dir.filePath(QStringLiteral("%1_%2.%3").arg(baseName, QString::number(n), suffix));
    }
}

QString RecordingManager::copyFileToRecordsDir(const QString &sourceFilePath, const QString &recordsDir)
{
    return copyIntoRecordsDir(sourceFilePath, recordsDir);
}

// Returns a request id at once, then emits importFileCopied for each copy as it becomes ready and
// importCopiesFinished at the end. No row is added here; that is left to whoever receives the
// paths.
int RecordingManager::copyFilesToRecordsDirAsync(const QVariantList &files, const QString &recordsDir)
{
    const int requestId = nextImportRequestId();
    QStringList sources;
    sources.reserve(files.size());
    for (const QVariant &file : files)
        sources.append(pathOfEntry(file));

    auto *watcher = new QFutureWatcher<QString>(this);
    // The worker adds one result per source, an empty path for a failure included, so result 3
    // belongs to sources[3]. Skipping failures there would shift every later file to the wrong
    // source.
    connect(watcher, &QFutureWatcher<QString>::resultReadyAt, this, [this, watcher, requestId, sources](int index) {
        const QString source = index >= 0 && index < sources.size() ? sources.at(index) : QString();
        emit importFileCopied(requestId, index, source, watcher->resultAt(index));
    });
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, requestId] {
        emit importCopiesFinished(requestId);
        watcher->deleteLater();
    });
    // One task copies the files one after another, and the names in use are read anew for each.
    // Two files called "a.mp3" from different folders thus end up as "a.mp3" and "a_1.mp3".
    watcher->setFuture(QtConcurrent::run([sources, recordsDir](QPromise<QString> &promise) {
        for (const QString &source : sources)
            promise.addResult(copyIntoRecordsDir(source, recordsDir));
    }));
    return requestId;
}

int RecordingManager::probeDurationSeconds(const QString &filePath) const
{
    return AudioProbe::durationSeconds(filePath, m_converterPath, false);
}

// Fills in missing durations: the rows are read here, the files are probed on the pool, and the
// results are written back here. It also sets the converter path that checkImport,
// checkImportsAsync and probeDurationSeconds use from then on.
void RecordingManager::backfillDurationsAsync(const QString &converterPath)
{
    m_converterPath = converterPath;

    QSqlQuery query(m_db);
    // COALESCE makes a NULL duration count as 0, so both kinds of unknown length are picked up.
    if (!query.exec(QStringLiteral("SELECT id, file_path FROM recordings WHERE COALESCE(audio_duration_seconds, 0) = 0 "
                                   "AND file_path IS NOT NULL AND file_path != '' ORDER BY id"))) {
        log(Logger::WARNING, QStringLiteral("backfillDurations: %1").arg(errorText(query)));
        return;
    }
    QList<QPair<int, QString>> items;
    while (query.next()) {
        const QString path = query.value(1).toString();
        // A recording whose file is absent is left out and keeps its unknown duration, so a later
        // call can fill it in once the file is back.
        if (QFileInfo::exists(path))
            items.append({query.value(0).toInt(), path});
    }
    if (items.isEmpty())
        return;

    log(Logger::INFO, QStringLiteral("[Duration] backfilling %1 recording(s)").arg(items.size()));
    auto *watcher = new QFutureWatcher<DurationList>(this);
    // The watcher delivers this on the object's own thread, which matters because a Qt database
    // connection belongs to the thread that opened it.
    connect(watcher, &QFutureWatcher<DurationList>::finished, this, [this, watcher] {
        const DurationList pairs = watcher->future().resultCount() > 0 ? watcher->result() : DurationList();
        watcher->deleteLater();
        int written = 0;
        for (const auto &[id, seconds] : pairs) {
            // No usable length was found. The row is left as it was and is probed again on the
            // next call.
            if (seconds <= 0)
                continue;
            QSqlQuery update(m_db);
            update.prepare(QStringLiteral("UPDATE recordings SET audio_duration_seconds = ? WHERE id = ?"));
            update.addBindValue(seconds);
            update.addBindValue(id);
            if (!update.exec())
                continue;
            emit recordingUpdated(id);
            ++written;
        }
        log(Logger::INFO, QStringLiteral("[Duration] backfill wrote %1 of %2").arg(written).arg(pairs.size()));
    });
    watcher->setFuture(QtConcurrent::run([items, converterPath] {
        DurationList pairs;
        pairs.reserve(items.size());
        for (const auto &[id, path] : items)
            pairs.append({id, AudioProbe::durationSeconds(path, converterPath, false)});
        return pairs;
    }));
}

// Points rows at files of the same name in the records folder and returns how many were changed.
// With records at "/new", a row for "/old/a.flac" becomes "/new/a.flac", provided that file
// exists. Files themselves are not moved.
int RecordingManager::relinkMovedFiles(const QString &recordsDir)
{
    const QString records = normalisedPath(recordsDir);
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT id, file_path FROM recordings"))) {
        log(Logger::WARNING, QStringLiteral("RecordingManager: relink: %1").arg(errorText(query)));
        return 0;
    }

    QList<QPair<int, QString>> items;
    while (query.next()) {
        const QString stored = normalisedPath(query.value(1).toString());
        // Such a path names no file, so there is no name to look for.
        if (stored.isEmpty() || stored == QLatin1String("."))
            continue;
        const QString candidate = records + QLatin1Char('/') + QFileInfo(stored).fileName();
        if (stored == candidate)
            continue;
        const QFileInfo candidateInfo(candidate);
        if (!candidateInfo.exists() || !candidateInfo.isFile())
            continue;
        // While the old file is still there, a different size marks the namesake as another
        // recording and the row is left alone. Equal sizes are taken for a copy. Once the old file
        // is gone, the name alone decides.
        const QFileInfo storedInfo(stored);
        if (storedInfo.exists() && storedInfo.size() != candidateInfo.size())
            continue;
        items.append({query.value(0).toInt(), candidate});
    }
    if (items.isEmpty())
        return 0;

    // The rows were read to the end and the matches collected first, so the transaction holds
    // nothing but the updates.
    if (!RecordingStore::beginLogged(m_db, Logger::CRITICAL,
                                     QStringLiteral("RecordingManager: relink: cannot begin a transaction")))
        return 0;
    int count = 0;
    QSqlQuery update(m_db);
    update.prepare(QStringLiteral("UPDATE recordings SET file_path = ? WHERE id = ?"));
    // The statement is prepared once and bound again by position for each row. A row that fails is
    // logged and not counted, while the others go on to the commit.
    for (const auto &[id, candidate] : items) {
        update.bindValue(0, candidate);
        update.bindValue(1, id);
        if (update.exec())
            ++count;
        else
            log(Logger::WARNING, QStringLiteral("RecordingManager: relink id=%1: %2").arg(QString::number(id), errorText(update)));
    }
    // If the commit fails, none of the counted updates was stored, hence 0 rather than count.
    if (!RecordingStore::commitOrRollback(m_db, QStringLiteral("RecordingManager: relink commit failed")))
        return 0;
    log(Logger::INFO, QStringLiteral("RecordingManager: %1 recording(s) now point at %2").arg(count).arg(records));
    return count;
}
