#include "Storage/SearchIndexBuild.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

const QString kIndex = QStringLiteral("recordings_fts");
// The tables FTS5 keeps an index in, those with row ids first, the largest first: they
// are emptied a batch at a time, the others are small and go with the table.
const QStringList kRowTables = {QStringLiteral("recordings_fts_content"), QStringLiteral("recordings_fts_data"),
                                QStringLiteral("recordings_fts_docsize")};
const QStringList kOtherTables = {QStringLiteral("recordings_fts_idx"), QStringLiteral("recordings_fts_config")};

sqlite3 *handleOf(const QSqlDatabase &db)
{
    return db.driver() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

struct SchemaEntry
{
    QString type;
    QString sql;
};

// The old index's entries in the schema by name: its own and its tables'. A read that
// fails (given up for the window) is a failure, not an index without tables: those would
// be dropped whole, full, in one long transaction.
bool schemaOfIndex(const QSqlDatabase &db, QHash<QString, SchemaEntry> *found, QSqlError *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QStringList names = QStringList{kIndex} + kRowTables + kOtherTables;
    query.prepare(QStringLiteral("SELECT name, type, COALESCE(sql, '') FROM sqlite_master WHERE name IN (%1)")
                      .arg(QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))));
    for (const QString &name : names)
        query.addBindValue(name);
    if (!query.exec()) {
        *error = query.lastError();
        return false;
    }
    while (query.next())
        found->insert(query.value(0).toString(), {query.value(1).toString(), query.value(2).toString()});
    if (query.lastError().isValid()) {
        *error = query.lastError();
        return false;
    }
    return true;
}

bool isVirtual(const SchemaEntry &entry)
{
    return entry.sql.trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
}

// The tables emptied a batch at a time: those of kRowTables there are, and the index
// itself where it is an ordinary table; each with row ids.
QStringList rowTablesOf(const QHash<QString, SchemaEntry> &schema)
{
    QStringList tables;
    const auto hasRowIds = [](const SchemaEntry &entry) {
        return entry.type == QLatin1String("table") && !isVirtual(entry)
               && !entry.sql.contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive);
    };
    for (const QString &name : kRowTables) {
        if (schema.contains(name) && hasRowIds(schema.value(name)))
            tables << name;
    }
    if (schema.contains(kIndex) && hasRowIds(schema.value(kIndex)))
        tables << kIndex;
    return tables;
}

bool failed(const QSqlQuery &query, QSqlDatabase &db, QSqlError *error)
{
    *error = query.lastError();
    db.rollback();
    return false;
}

bool commit(QSqlDatabase &db, QSqlError *error)
{
    if (db.commit())
        return true;
    *error = db.lastError();
    db.rollback();
    return false;
}

// FTS5's default number of segments at a level before a commit merges the whole level,
// and its largest.
constexpr int kDefaultWholeLevelMerge = 16;
constexpr int kMostWholeLevelMerge = 1999;

bool setWholeLevelMerges(const QSqlDatabase &db, int segments, QSqlError *error)
{
    QSqlQuery query(db);
    if (query.prepare(QStringLiteral("INSERT INTO %1(%1, rank) VALUES('crisismerge', ?)").arg(kIndex))) {
        query.addBindValue(segments);
        if (query.exec())
            return true;
    }
    *error = query.lastError();
    return false;
}

// The module the old index's table is made with, on the removal's connection: the table
// is declared and let go, and nothing else. The index's own module would read its
// settings first, and refuses to let a table go whose settings it cannot read.
int declareOnly(sqlite3 *db, void *, int, const char *const *, sqlite3_vtab **table, char **)
{
    const int rc = sqlite3_declare_vtab(db, "CREATE TABLE x(removed)");
    if (rc != SQLITE_OK)
        return rc;
    *table = static_cast<sqlite3_vtab *>(sqlite3_malloc(sizeof(sqlite3_vtab)));
    if (!*table)
        return SQLITE_NOMEM;
    std::memset(*table, 0, sizeof(sqlite3_vtab));
    return SQLITE_OK;
}

int letGo(sqlite3_vtab *table)
{
    sqlite3_free(table);
    return SQLITE_OK;
}

int refuseReads(sqlite3_vtab *, sqlite3_index_info *)
{
    return SQLITE_ERROR;
}

int refuseCursor(sqlite3_vtab *, sqlite3_vtab_cursor **)
{
    return SQLITE_ERROR;
}

const sqlite3_module kRemovalModule = [] {
    sqlite3_module module{};
    module.xCreate = declareOnly;
    module.xConnect = declareOnly;
    module.xBestIndex = refuseReads;
    module.xDisconnect = letGo;
    module.xDestroy = letGo;
    module.xOpen = refuseCursor;
    return module;
}();

} // namespace

namespace SearchIndexBuild {

bool mark(const QSqlDatabase &db, QSqlError *error)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT 1 FROM search_index_rebuild LIMIT 1")) && query.next())
        return true;
    if (query.exec(QStringLiteral("INSERT INTO search_index_rebuild (reason) VALUES ('made anew')")))
        return true;
    *error = query.lastError();
    return false;
}

QStringList rowTables(const QSqlDatabase &db)
{
    QHash<QString, SchemaEntry> schema;
    QSqlError error;
    return schemaOfIndex(db, &schema, &error) ? rowTablesOf(schema) : QStringList();
}

bool holdsEntries(const QString &table)
{
    return table == kRowTables.first() || table == kIndex;
}

bool countAfter(const QSqlDatabase &db, const QString &table, qint64 after, int rows, qint64 *last, int *counted,
                QSqlError *error)
{
    QSqlDatabase connection = db;
    *counted = 0;
    // A transaction of its own, so that a wait of the window's write interrupts it as it
    // does a batch that writes; one that only reads (the driver's transactions take the
    // write lock at their start), so that a write of the window's begins beside it and
    // it commits nothing.
    QSqlQuery begin(connection);
    if (!begin.exec(QStringLiteral("BEGIN DEFERRED"))) {
        *error = begin.lastError();
        return false;
    }
    QSqlQuery count(connection);
    count.setForwardOnly(true);
    if (!count.prepare(QStringLiteral("SELECT count(*), max(rowid) FROM (SELECT rowid FROM %1 WHERE rowid > ? "
                                      "ORDER BY rowid LIMIT ?)")
                           .arg(quoted(table))))
        return failed(count, connection, error);
    count.addBindValue(after);
    count.addBindValue(rows);
    if (!count.exec() || !count.next())
        return failed(count, connection, error);
    const int found = count.value(0).toInt();
    const qint64 highest = found > 0 ? count.value(1).toLongLong() : after;
    count.finish();
    if (!commit(connection, error))
        return false;
    *counted = found;
    *last = highest;
    return true;
}

bool readyRemoval(const QSqlDatabase &db, QString *error)
{
    sqlite3 *handle = handleOf(db);
    if (!handle) {
        *error = QStringLiteral("no connection");
        return false;
    }
    // The index's tables are the program's own to write on this connection.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 0, static_cast<int *>(nullptr));
    QHash<QString, SchemaEntry> schema;
    QSqlError failure;
    if (!schemaOfIndex(db, &schema, &failure)) {
        *error = failure.text();
        return false;
    }
    const SchemaEntry entry = schema.value(kIndex);
    if (!isVirtual(entry))
        return true;
    static const QRegularExpression module(QStringLiteral("\\bUSING\\s+[\"'`\\[]?([^\\s(\"'`\\]]+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = module.match(entry.sql);
    if (!m.hasMatch()) {
        *error = QStringLiteral("the search index's module cannot be read from \"%1\"").arg(entry.sql);
        return false;
    }
    // Registered on this connection only, in place of the module of that name.
    const int rc = sqlite3_create_module_v2(handle, m.captured(1).toUtf8().constData(), &kRemovalModule, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return true;
    *error = QString::fromUtf8(sqlite3_errmsg(handle));
    return false;
}

bool removeRows(const QSqlDatabase &db, int rows, int *removed, QSqlError *error)
{
    QSqlDatabase connection = db;
    *removed = 0;
    if (!connection.transaction()) {
        *error = connection.lastError();
        return false;
    }
    QHash<QString, SchemaEntry> schema;
    if (!schemaOfIndex(connection, &schema, error)) {
        connection.rollback();
        return false;
    }
    for (const QString &table : rowTablesOf(schema)) {
        QSqlQuery remove(connection);
        remove.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT rowid FROM %1 LIMIT ?)").arg(quoted(table)));
        remove.addBindValue(rows - *removed);
        if (!remove.exec())
            return failed(remove, connection, error);
        *removed += remove.numRowsAffected();
        if (*removed >= rows)
            break;
    }
    return commit(connection, error);
}

bool dropTables(const QSqlDatabase &db, QSqlError *error)
{
    QSqlDatabase connection = db;
    if (!connection.transaction()) {
        *error = connection.lastError();
        return false;
    }
    QHash<QString, SchemaEntry> schema;
    if (!schemaOfIndex(connection, &schema, error)) {
        connection.rollback();
        return false;
    }
    for (const QString &name : kRowTables + kOtherTables + QStringList{kIndex}) {
        if (!schema.contains(name))
            continue;
        const QString type = schema.value(name).type;
        if (type != QLatin1String("table") && type != QLatin1String("view"))
            continue;
        QSqlQuery drop(connection);
        if (!drop.exec(QStringLiteral("DROP %1 %2").arg(type.toUpper(), quoted(name))))
            return failed(drop, connection, error);
    }
    return commit(connection, error);
}

bool create(const QSqlDatabase &db, QSqlError *error)
{
    QSqlDatabase connection = db;
    if (!connection.transaction()) {
        *error = connection.lastError();
        return false;
    }
    QSqlQuery query(connection);
    if (!query.exec(QString::fromLatin1(DatabaseManager::SEARCH_INDEX_TABLE)))
        return failed(query, connection, error);
    if (!setWholeLevelMerges(connection, kMostWholeLevelMerge, error)) {
        connection.rollback();
        return false;
    }
    return commit(connection, error);
}

bool mergeSome(const QSqlDatabase &db, int pages, bool *merged, QSqlError *error)
{
    QSqlDatabase connection = db;
    *merged = false;
    if (!connection.transaction()) {
        *error = connection.lastError();
        return false;
    }
    qint64 before = 0;
    qint64 after = 0;
    QSqlQuery changes(connection);
    QSqlQuery merge(connection);
    if (!changes.prepare(QStringLiteral("SELECT total_changes()")) || !changes.exec() || !changes.next())
        return failed(changes, connection, error);
    before = changes.value(0).toLongLong();
    if (!merge.prepare(QStringLiteral("INSERT INTO %1(%1, rank) VALUES('merge', ?)").arg(kIndex)))
        return failed(merge, connection, error);
    merge.addBindValue(std::max(pages, 1));
    if (!merge.exec() || !changes.exec() || !changes.next())
        return failed(merge.lastError().isValid() ? merge : changes, connection, error);
    after = changes.value(0).toLongLong();
    changes.finish();
    // The command itself counts one change; merging writes more.
    *merged = after - before >= 2;
    if (!*merged && !setWholeLevelMerges(connection, kDefaultWholeLevelMerge, error)) {
        connection.rollback();
        return false;
    }
    return commit(connection, error);
}

bool mergesCutShort(const QSqlDatabase &db)
{
    // FTS5 keeps a setting given in its config table, and the default where none is.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    return query.exec(QStringLiteral("SELECT v FROM %1_config WHERE k = 'crisismerge'").arg(kIndex)) && query.next()
           && query.value(0).toInt() != kDefaultWholeLevelMerge;
}

bool fillAfter(const QSqlDatabase &db, qint64 after, int rows, qint64 *lastIndexed, int *count, QSqlError *error)
{
    QSqlDatabase connection = db;
    *count = 0;
    // The transaction holds the database for writing from its start: no change of
    // another connection comes between its statements.
    if (!connection.transaction()) {
        *error = connection.lastError();
        return false;
    }
    QSqlQuery range(connection);
    if (!range.prepare(QStringLiteral("SELECT max(id) FROM (SELECT id FROM recordings WHERE id > ? ORDER BY id LIMIT ?)")))
        return failed(range, connection, error);
    range.addBindValue(after);
    range.addBindValue(rows);
    if (!range.exec() || !range.next())
        return failed(range, connection, error);
    qint64 last = after;
    int filled = 0;
    qint64 upTo = 0;
    if (range.value(0).isNull()) {
        // Every recording is in: changes from here on write their entries.
        upTo = std::numeric_limits<qint64>::max();
        QSqlQuery done(connection);
        if (!done.exec(QStringLiteral("DELETE FROM search_index_rebuild")))
            return failed(done, connection, error);
    } else {
        last = range.value(0).toLongLong();
        upTo = last;
        QSqlQuery fill(connection);
        if (!fill.prepare(QLatin1StringView(DatabaseManager::SEARCH_INDEX_FILL) + QStringLiteral(" WHERE id > ? AND id <= ?")))
            return failed(fill, connection, error);
        fill.addBindValue(after);
        fill.addBindValue(last);
        if (!fill.exec())
            return failed(fill, connection, error);
        filled = fill.numRowsAffected();
    }
    // Raised once the batch's statements are done, while its transaction still holds the
    // database: a statement given up for the window rolls the transaction back and lets
    // the database go at once, and a write of the window's that came in before the bound
    // went back wrote an entry that the next batch wrote again. A commit that fails with
    // the database busy keeps it held until the rollback below.
    const qint64 bound = DatabaseManager::s_ftsRebuiltUpTo;
    DatabaseManager::s_ftsRebuiltUpTo = upTo;
    if (!connection.commit()) {
        *error = connection.lastError();
        DatabaseManager::s_ftsRebuiltUpTo = bound;
        connection.rollback();
        return false;
    }
    *lastIndexed = last;
    *count = filled;
    return true;
}

} // namespace SearchIndexBuild
