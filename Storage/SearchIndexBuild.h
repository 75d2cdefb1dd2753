#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

// The steps of making the full-text index anew, each a short transaction of its own on
// a connection of the caller's thread, so that no step holds the database for long and a
// stop between any two leaves what the next start makes anew (the rebuild mark stays
// until the last step). SearchIndexRepair runs them off the window's thread.
//
// The old index goes first, whatever state it is in: its tables' rows a batch at a time,
// then the emptied tables. Nothing of it is read through FTS5, so no damage in it (its
// settings row, its structure record, a missing table, another program's options or
// module) can stop its removal.
namespace SearchIndexBuild {

// Marks the index for a rebuild, unless it is marked already.
bool mark(const QSqlDatabase &db, QSqlError *error);

// The old index's tables that hold rows by row id: those counted and emptied a batch at a
// time. holdsEntries: the table has a row per entry (its texts).
QStringList rowTables(const QSqlDatabase &db);
bool holdsEntries(const QString &table);
// Counts up to `rows` rows of `table` with row ids above `after`, in one read transaction
// of its own: *last is the highest row id counted and *counted how many (0 when none was
// left). Counted a batch at a time, where count(*) is one step that nothing interrupts
// and a large library's index has tens of thousands of pages to walk.
bool countAfter(const QSqlDatabase &db, const QString &table, qint64 after, int rows, qint64 *last, int *counted,
                QSqlError *error);

// Readies db, a connection used for nothing else, to remove the old index: the index's
// table is let go without its module's code running.
bool readyRemoval(const QSqlDatabase &db, QString *error);
// Removes up to `rows` rows of the old index's tables; *removed is how many (0 when none
// is left).
bool removeRows(const QSqlDatabase &db, int rows, int *removed, QSqlError *error);
// Drops the old index's emptied tables, in one transaction.
bool dropTables(const QSqlDatabase &db, QSqlError *error);

// An empty index in place of none (on a connection with FTS5, not the removal's). Until
// mergeSome() finds nothing left to merge, FTS5 merges no whole level at once: a commit
// that finds a level full would merge all of it (seconds at a large library, in a commit
// that nothing interrupts, at times the window's own), where each commit's own merging is
// as large as what it wrote.
bool create(const QSqlDatabase &db, QSqlError *error);
// Up to `pages` pages of merging of the index's segments (each batch's commit adds one),
// in one transaction; *merged: some was done. Where none was left to do, the same
// transaction lets FTS5 merge whole levels again.
bool mergeSome(const QSqlDatabase &db, int pages, bool *merged, QSqlError *error);
// Whether a build's final merges were cut short (a quit, a close or a failure during
// them): the index is whole, but FTS5 still merges no whole level. mergeSome() until it
// finds nothing left to merge puts the setting back.
bool mergesCutShort(const QSqlDatabase &db);
// Indexes up to `rows` recordings with ids above `after`, lowest first, in one
// transaction; *last is the highest id indexed and *count how many (0 when none was
// left). DatabaseManager::s_ftsRebuiltUpTo is raised to *last before the transaction
// commits, so that changes committed after it keep those entries up to date; with none
// left, it covers every id, and the same transaction drops the mark. A batch that fails or
// is interrupted leaves the bound and *last as they were.
bool fillAfter(const QSqlDatabase &db, qint64 after, int rows, qint64 *last, int *count, QSqlError *error);

} // namespace SearchIndexBuild
