// Folders of the recording store: the folders themselves, which recording is in which,
// and the folder new recordings go to.

#include "Storage/RecordingManager.h"

#include "Storage/RecordingStoreSupport.h"

#include <QSqlQuery>

using RecordingStore::errorText;
using RecordingStore::execLogged;
using RecordingStore::log;
using RecordingStore::runGetter;

namespace {

// Takes the folder's recordings out of it and deletes it, in the caller's transaction;
// *moved is how many recordings it held. A failure gives the statement's error.
bool removeFolderRows(const QSqlDatabase &db, int folderId, int *moved, QString *failure)
{
    // The recordings are released before their folder goes, so none is left pointing at a folder
    // id that no longer exists. They stay in the library with a NULL folder.
    QSqlQuery clear =
        RecordingStore::prepared(db, QStringLiteral("UPDATE recordings SET folder_id = NULL WHERE folder_id = ?"),
                                 {folderId});
    if (!clear.exec()) {
        *failure = errorText(clear);
        return false;
    }
    *moved = clear.numRowsAffected();
    // Deleting an id that has no row is no error in SQL, so an unknown folder also ends in true,
    // with *moved telling how many recordings named it.
    QSqlQuery remove = RecordingStore::prepared(db, QStringLiteral("DELETE FROM folders WHERE id = ?"), {folderId});
    if (!remove.exec()) {
        *failure = errorText(remove);
        return false;
    }
    return true;
}

} // namespace

// Lists the folders by name without regard to case. The count is a subquery per folder, so an
// empty folder is listed with 0 instead of dropping out as it would from a plain join. A failed
// query gives an empty list.
QVariantList RecordingManager::folders() const
{
    QVariantList list;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT f.id, f.name, (SELECT COUNT(*) FROM recordings r WHERE "
                                   "r.folder_id = f.id) FROM folders f ORDER BY f.name COLLATE NOCASE"))) {
        log(Logger::WARNING, QStringLiteral("Failed to list folders: %1").arg(errorText(query)));
        return list;
    }
    while (query.next()) {
        list.append(QVariantMap{{QStringLiteral("id"), query.value(0).toInt()},
                                {QStringLiteral("name"), query.value(1).toString()},
                                {QStringLiteral("count"), query.value(2).toInt()}});
    }
    return list;
}

// Two negative ids are special: -1 counts the whole library and -2 the recordings without a
// folder. Other values are matched as they are, so "no folder" must be asked for as -2 here
// although recordingFolder reports it as 0.
int RecordingManager::folderCount(int folderId) const
{
    QSqlQuery query(m_db);
    if (folderId == -2) {
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE folder_id IS NULL"));
    } else if (folderId == -1) {
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM recordings"));
    } else {
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM recordings WHERE folder_id = ?"));
        query.addBindValue(folderId);
    }
    if (query.exec() && query.next())
        return query.value(0).toInt();
    return 0;
}

QString RecordingManager::folderName(int folderId) const
{
    return runGetter(m_db, QStringLiteral("SELECT name FROM folders WHERE id = ?"), folderId).toString();
}

// Gives the id of the folder with this name, making it if needed, or -1 for a blank name or a
// failed insert. Runs of white space shrink to one space: "  My   Takes " becomes "My Takes", and
// a later "my takes" gets the same id back. foldersChanged is emitted only when a row was added.
int RecordingManager::createFolder(const QString &name)
{
    const QString simplified = name.simplified();
    if (simplified.isEmpty())
        return -1;

    QSqlQuery lookup(m_db);
    // NOCASE folds the ASCII letters alone, so names that differ in the case of an accented letter
    // count as two folders.
    lookup.prepare(QStringLiteral("SELECT id FROM folders WHERE name = ? COLLATE NOCASE"));
    lookup.addBindValue(simplified);
    if (lookup.exec() && lookup.next())
        return lookup.value(0).toInt();

    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO folders (name) VALUES (?)"));
    query.addBindValue(simplified);
    if (!execLogged(query, Logger::WARNING, QStringLiteral("Failed to create folder %1").arg(Logger::nameTag(simplified))))
        return -1;
    const int id = query.lastInsertId().toInt();
    log(Logger::INFO, QStringLiteral("[Folders] created %1 %2").arg(QString::number(id), Logger::nameTag(simplified)));
    emit foldersChanged();
    return id;
}

bool RecordingManager::renameFolder(int folderId, const QString &name)
{
    const QString simplified = name.simplified();
    if (simplified.isEmpty())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE folders SET name = ? WHERE id = ?"));
    query.addBindValue(simplified);
    query.addBindValue(folderId);
    const bool ok = query.exec();
    // An UPDATE that matches no row still succeeds, so the row count is what tells an unknown
    // folder id from a real rename.
    if (ok && query.numRowsAffected() == 1) {
        emit foldersChanged();
        return true;
    }
    log(Logger::WARNING, QStringLiteral("Failed to rename folder %1: %2")
                             .arg(QString::number(folderId), ok ? QString() : errorText(query)));
    return false;
}

// Removes a folder but keeps its recordings. Both statements run in one transaction, and listeners
// are told after the commit, when the new state can be read.
bool RecordingManager::deleteFolder(int folderId)
{
    if (!m_db.transaction())
        return false;
    QString failure;
    int moved = 0;
    // The commit is tried only after both statements have worked. If any of the three fails, the
    // rollback leaves the folder and its recordings as they were.
    if (!removeFolderRows(m_db, folderId, &moved, &failure) || !m_db.commit()) {
        log(Logger::WARNING, QStringLiteral("Failed to delete folder %1: %2").arg(QString::number(folderId), failure));
        m_db.rollback();
        return false;
    }

    log(Logger::INFO, QStringLiteral("[Folders] deleted %1, %2 recording(s) now without a folder")
                          .arg(folderId)
                          .arg(moved));
    // New recordings must not go to a folder that is gone. The choice is reset before
    // foldersChanged, so its listeners no longer find the deleted id there.
    if (m_newRecordingFolderId != 0 && m_newRecordingFolderId == folderId)
        setNewRecordingFolderId(0);
    emit foldersChanged();
    return true;
}

// Zero and negative ids take the recording out of its folder by storing NULL, the value that
// folderCount(-2) looks for. Two signals follow, since both the recording and the folder counts
// have changed.
bool RecordingManager::setRecordingFolder(int recordingId, int folderId)
{
    if (!updateById(recordingId, "setRecordingFolder",
                    QStringLiteral("UPDATE recordings SET folder_id = ? WHERE id = ?"),
                    {folderId > 0 ? QVariant(folderId) : RecordingStore::null<int>()},
                    QStringLiteral("Failed to move recording %1 to folder %2").arg(recordingId).arg(folderId),
                    Logger::WARNING))
        return false;
    emit recordingUpdated(recordingId);
    emit foldersChanged();
    return true;
}

// Turns a NULL folder into 0, so the answer can be handed back to setRecordingFolder unchanged.
int RecordingManager::recordingFolder(int recordingId) const
{
    return runGetter(m_db, QStringLiteral("SELECT COALESCE(folder_id, 0) FROM recordings WHERE id = ?"), recordingId)
        .toInt();
}

// Negative ids become 0, meaning no folder. Setting the current value again emits nothing: -1
// while 0 is set is no change. The member is set before the signal, so a handler already reads the
// new value.
void RecordingManager::setNewRecordingFolderId(int id)
{
    const int value = qMax(0, id);
    if (value == m_newRecordingFolderId)
        return;
    m_newRecordingFolderId = value;
    emit newRecordingFolderIdChanged();
}
