// Side-file ownership and the adoption of finished takes that have no row: the
// recording store's side of keeping every take in the library.

#include "Storage/RecordingManager.h"

#include "Storage/RecordingStoreSupport.h"
#include "Utils/AudioProbe.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

using RecordingStore::log;

// Decides whether the files that go by this file's base name are its own, as side files carry no
// audio extension: "a.flac" and "a.mp3" both answer to "a". Rivals are gathered from the folder
// and from the rows, then judged by whether they are FLAC. With no rival the answer is yes at
// once.
bool RecordingManager::ownsSideFiles(const QString &filePath) const
{
    const QFileInfo audio(filePath);
    const QString stem = audio.completeBaseName();
    const QString own = QDir::cleanPath(audio.absoluteFilePath());

    QStringList sharing;
    const QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System;
    // Any other file of the folder with the same base name counts, hidden ones included. The base
    // name runs to the last dot, so "take.1.flac" gives "take.1" and does not clash with
    // "take.flac".
    for (const QFileInfo &other : audio.absoluteDir().entryInfoList(filters)) {
        if (other.completeBaseName() == stem && QDir::cleanPath(other.absoluteFilePath()) != own)
            sharing << other.fileName();
    }
    // Rows add recordings that lie in other folders or are gone from the disk. instr is a coarse
    // filter that takes "%" and "_" literally: "rec1" also finds "rec10.flac" or a folder called
    // "rec1", so the loop compares the base names exactly.
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT file_path FROM recordings WHERE instr(file_path, ?) > 0"));
    query.addBindValue(stem);
    if (query.exec()) {
        while (query.next()) {
            const QFileInfo other(query.value(0).toString());
            if (other.completeBaseName() == stem && QDir::cleanPath(other.absoluteFilePath()) != own)
                sharing << other.fileName();
        }
    }
    if (sharing.isEmpty())
        return true;
    // The program writes side files only for its own takes, which are FLAC files.
    const auto isFlac = [](const QString &name) { return name.endsWith(QStringLiteral(".flac"), Qt::CaseInsensitive); };
    // "a.flac" beside "a.mp3" owns the side files, while "a.mp3" beside "a.flac" does not. Two
    // FLAC files with one base name, say from different folders, leave both without ownership,
    // since neither can be told to be the writer.
    const bool owned = isFlac(audio.fileName()) && std::none_of(sharing.cbegin(), sharing.cend(), isFlac);
    if (!owned)
        log(Logger::INFO, QStringLiteral("RecordingManager: side files of %1 kept: %2 shares their name")
                              .arg(Logger::fileTag(audio.fileName()), Logger::fileTag(sharing.first())));
    return owned;
}

// Adds a row for every finished take in the folder that has none and returns how many were added.
// Candidates are picked from the disk first, so the library is not read when there are none; those
// whose path is already stored are then dropped.
int RecordingManager::adoptStrandedRecordings(const QString &recordsDir)
{
    const QDir records(recordsDir);
    // QDir::Time puts the newest file first; Reversed turns that round, so the oldest take is
    // added first.
    const QFileInfoList flacs =
        records.entryInfoList({QStringLiteral("*.flac")}, QDir::Files, QDir::Time | QDir::Reversed);
    QFileInfoList candidates;
    for (const QFileInfo &info : flacs) {
        // Not recorded here, or still to be finished again from its part file.
        if (!LibraryPaths::recordedInTolvan(info.absoluteFilePath())
            || QFileInfo::exists(records.filePath(info.completeBaseName() + QStringLiteral(".part"))))
            continue;
        candidates << info;
    }
    if (candidates.isEmpty())
        return 0;

    QSet<QString> stored;
    QSqlQuery query(m_db);
    // Without the stored paths every candidate would look as if it had no row and would be added a
    // second time, so a failed read ends the adoption.
    if (!query.exec(QStringLiteral("SELECT file_path FROM recordings"))) {
        log(Logger::WARNING, QStringLiteral("RecordingManager: adoption skipped, the library cannot be read: %1")
                                 .arg(RecordingStore::errorText(query)));
        return 0;
    }
    while (query.next())
        stored.insert(QDir::cleanPath(QFileInfo(query.value(0).toString()).absoluteFilePath()));

    int adopted = 0;
    for (const QFileInfo &info : candidates) {
        const QString path = info.absoluteFilePath();
        // Both sides are absolute and cleaned, so a stored "/rec/x/../a.flac" still matches
        // "/rec/a.flac".
        if (stored.contains(QDir::cleanPath(path)))
            continue;
        qint64 frames = 0;
        int rate = 0;
        // A positive rate is required before the division below. A refused file stays on the disk
        // without a row, so the next call looks at it again.
        if (info.size() == 0 || !AudioProbe::sndfileLength(path, &frames, &rate) || rate <= 0 || frames <= 0) {
            log(Logger::WARNING, QStringLiteral("RecordingManager: %1 has no row but cannot be read as a recording; left alone")
                                     .arg(Logger::pathTag(path)));
            continue;
        }
        // The fraction of a second is dropped: 463050 frames at 44100 give 10, not 10.5.
        const int seconds = int(frames / rate);
        // Takes are named by their local start time.
        QDateTime started = LibraryPaths::startFromName(info.fileName());
        // The modification time stands for the end of the take, so its length is taken off:
        // modified at 10:05:00 with 300 s gives a start of 10:00:00.
        if (!started.isValid())
            started = info.lastModified().addSecs(-seconds);
        // The text is looked up in the "AudioManager" translation context rather than this
        // class's, so changing the context or the wording here loses its translation.
        const QString title = QCoreApplication::translate("AudioManager", "Recovered recording") + QStringLiteral(" - ")
                              + started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const int id = addRecording(title, path, seconds, true, started);
        if (id < 1)
            continue;
        ++adopted;
        log(Logger::WARNING, QStringLiteral("RecordingManager: %1 was finished but never reached the library; "
                                            "added as recording %2 (%3 s)")
                                 .arg(Logger::pathTag(path))
                                 .arg(id)
                                 .arg(seconds));
    }
    return adopted;
}

// Settles files that still carry the deletion mark at the end of their name, using the rows to
// decide: a file that a row still needs gets its old name back, the others are removed. Returns
// how many files were put back or removed.
int RecordingManager::finishInterruptedDeletions(const QString &recordsDir)
{
    const QString suffix = RecordingStore::deletingSuffix();
    QFileInfoList marked;
    for (const QString &folder : {recordsDir, LibraryPaths::sidecarDir()})
        marked += QDir(folder).entryInfoList({QLatin1Char('*') + suffix}, QDir::Files | QDir::Hidden | QDir::System);
    if (marked.isEmpty())
        return 0;

    // The files of every row: its audio and, for a take of the program's own,
    // its side files.
    QSet<QString> kept;
    QSqlQuery query(m_db);
    // The rows alone tell which marked files are still wanted. Going on without them would remove
    // the audio of recordings that are still in the library.
    if (!query.exec(QStringLiteral("SELECT file_path FROM recordings"))) {
        log(Logger::WARNING, QStringLiteral("RecordingManager: unfinished deletions left for later, the library "
                                            "cannot be read: %1")
                                 .arg(RecordingStore::errorText(query)));
        return 0;
    }
    while (query.next()) {
        const QString path = query.value(0).toString();
        if (path.isEmpty())
            continue;
        kept.insert(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
        // An imported "a.mp3" protects its audio alone; for "a.flac" the sidecar and the system
        // track are kept as well.
        if (path.endsWith(QStringLiteral(".flac"), Qt::CaseInsensitive)) {
            kept.insert(QDir::cleanPath(LibraryPaths::sidecarPathFor(path)));
            kept.insert(QDir::cleanPath(LibraryPaths::systemTrackPathFor(path)));
        }
    }

    int finished = 0;
    for (const QFileInfo &info : std::as_const(marked)) {
        const QString path = info.absoluteFilePath();
        const QString original = path.chopped(suffix.size());
        // Both conditions matter: when a file already stands under the original name, renaming
        // could not replace it, and the marked one is removed below even though a row names that
        // path.
        if (kept.contains(QDir::cleanPath(original)) && !QFileInfo::exists(original)) {
            // The deletion never reached the library: its row is still there.
            if (QFile::rename(path, original)) {
                ++finished;
                log(Logger::WARNING, QStringLiteral("RecordingManager: %1 put back, its deletion was interrupted "
                                                    "before it was stored")
                                         .arg(Logger::fileTag(original)));
            }
            // This is reached after a failed rename too, so a file that a row needs never falls
            // through to the removal; it keeps its mark for the next call.
            continue;
        }
        if (QFile::remove(path)) {
            ++finished;
            log(Logger::INFO, QStringLiteral("RecordingManager: finished an interrupted deletion: %1")
                                  .arg(Logger::fileTag(path)));
        }
    }
    return finished;
}
