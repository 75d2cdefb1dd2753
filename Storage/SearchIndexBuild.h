#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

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

// How many rows the old index's tables hold, and how many of them are its entries' texts.
struct OldIndex
{
    qint64 rows = 0;
    qint64 entries = 0;
};
OldIndex measure(const QSqlDatabase &db);

// Readies db, a connection used for nothing else, to remove the old index: the index's
// table is let go without its module's code running.
bool readyRemoval(const QSqlDatabase &db, QString *error);
// Removes up to `rows` rows of the old index's tables; *removed is how many (0 when none
// is left).
bool removeRows(const QSqlDatabase &db, int rows, int *removed, QSqlError *error);
// Drops the old index's emptied tables, in one transaction.
bool dropTables(const QSqlDatabase &db, QSqlError *error);

// An empty index in place of none (on a connection with FTS5, not the removal's).
bool create(const QSqlDatabase &db, QSqlError *error);
// Indexes up to `rows` recordings with ids above `after`, lowest first, in one
// transaction; *last is the highest id indexed and *count how many (0 when none was
// left). DatabaseManager::s_ftsRebuiltUpTo is raised to *last once the transaction holds
// the database for writing, so that changes committed after it keep those entries up to
// date; with none left, it covers every id, and the same transaction drops the mark. A
// batch that fails or is interrupted leaves the bound and *last as they were.
bool fillAfter(const QSqlDatabase &db, qint64 after, int rows, qint64 *last, int *count, QSqlError *error);

} // namespace SearchIndexBuild
