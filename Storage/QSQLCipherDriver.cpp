/*
 * Connects Qt's SQL classes to SQLCipher through the sqlite3 C interface. A driver object owns one
 * connection and creates results that each hold one prepared statement: prepare() compiles it,
 * exec() binds the values and takes the first step, and gotoNext() hands out that first row before
 * stepping further. Each result enters itself in the driver's list, because close() has to
 * finalize their statements before SQLite lets the connection go. Transactions and schema lookups
 * run through the same results. registerQSQLCipherDriver() must have run before a database is
 * added under the name QSQLCIPHER.
 */
#include "Storage/QSQLCipherDriver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QtSql/private/qsqlcachedresult_p.h>
#include <QtSql/private/qsqldriver_p.h>

#include <sqlcipher/sqlite3.h>

#include "Storage/ModelTextFunction.h"

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSqlCipher, "qt.sql.sqlcipher")

namespace {

// SQLite counts the memory of every connection under one process-wide lock, which it
// holds around each allocation and release itself. The search index is remade on a
// low-priority thread that allocates all the time: a query of the window's thread then
// waited on that lock while the repair's thread, holding it, waited for a processor.
// Nothing here reads the counts (nor sets a heap limit, which needs them). Set as the
// library loads, before any connection starts SQLite.
[[maybe_unused]] const bool s_noMemoryCounts = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

// Whole names are compared, except for the numeric prefix: NUMERIC(10,2) gives double, while
// VARCHAR(20) falls through to QString. The result only describes a column; the type of a fetched
// value comes from its storage class in fetchNext().
QMetaType fieldTypeFor(const QString &declaredType)
{
    const QString t = declaredType.toLower();
    if (t == "integer"_L1 || t == "int"_L1)
        return QMetaType::fromType<int>();
    if (t == "double"_L1 || t == "float"_L1 || t == "real"_L1 || t.startsWith("numeric"_L1))
        return QMetaType::fromType<double>();
    if (t == "blob"_L1)
        return QMetaType::fromType<QByteArray>();
    if (t == "boolean"_L1 || t == "bool"_L1)
        return QMetaType::fromType<bool>();
    return QMetaType::fromType<QString>();
}

// Reads up to the terminating zero. A null pointer gives a null string, which buildColumns()
// relies on for expressions, as they have no table and no declared type.
QString fromUtf16(const void *text)
{
    return QString(reinterpret_cast<const QChar *>(text));
}

QString engineMessage(sqlite3 *connection)
{
    return fromUtf16(sqlite3_errmsg16(connection));
}

QSqlError makeError(sqlite3 *connection, const QString &description, QSqlError::ErrorType type,
                    int code)
{
    return QSqlError(description, engineMessage(connection), type, QString::number(code));
}

// Looks at the two ends only, so "a"."b" passes as well; callers that care about a schema split at
// the dot themselves. An empty pair of quotes is too short to count.
bool isEscaped(QStringView identifier)
{
    return identifier.size() > 2
        && ((identifier.startsWith(u'"') && identifier.endsWith(u'"'))
            || (identifier.startsWith(u'`') && identifier.endsWith(u'`'))
            || (identifier.startsWith(u'[') && identifier.endsWith(u']')));
}

// A quote inside the name is doubled, so no name can close the quoting early.
QString quoted(QStringView identifier)
{
    // For example, a"b becomes "a""b".
    QString inner = identifier.toString();
    inner.replace(u'"', "\"\""_L1);
    return u'"' + inner + u'"';
}

// Expects a name that passed isEscaped(), since the first and last characters are cut off unseen.
// Only the double-quoted form has its doubled quotes halved; text in backticks or brackets is
// taken as it stands.
QString unquoted(QStringView escaped)
{
    QString inner = escaped.sliced(1, escaped.size() - 2).toString();
    if (escaped.startsWith(u'"'))
        inner.replace("\"\""_L1, "\""_L1);
    return inner;
}

// SQLITE_STATIC only for a string that stays alive until the next exec.
int bindText(sqlite3_stmt *statement, int pos, const QString &text, sqlite3_destructor_type lifetime)
{
    // The length is in bytes, not characters: a text of 5 UTF-16 units is passed as 10.
    return sqlite3_bind_text16(statement, pos, text.unicode(), int(text.size() * sizeof(QChar)), lifetime);
}

} // namespace

// ---------------------------------------------------------------------------
// Private data

class QSQLCipherDriverPrivate : public QSqlDriverPrivate
{
    Q_DECLARE_PUBLIC(QSQLCipherDriver)

public:
    QSQLCipherDriverPrivate() : QSqlDriverPrivate(QSqlDriver::SQLite) {}

    QSqlIndex tableInfo(const QString &tableName, bool onlyPrimaryKey) const;

    // Owned by the driver, even when it was handed to the second constructor; close() releases it.
    // Null while the driver is closed.
    sqlite3 *connection = nullptr;
    // Not owned. Results add themselves on construction and leave on destruction, so close() can
    // reach statements that queries still hold.
    QList<QSQLCipherResult *> liveResults;
    // The engine's update hook is installed exactly while this list has entries.
    QStringList subscribedTables;
};

class QSQLCipherResultPrivate;

// QSqlCachedResult keeps the rows already read, so a query can move backwards although SQLite only
// steps forward; it calls gotoNext() for rows it does not have yet.
class QSQLCipherResult : public QSqlCachedResult
{
    Q_DECLARE_PRIVATE(QSQLCipherResult)
    friend class QSQLCipherDriver;

public:
    explicit QSQLCipherResult(const QSQLCipherDriver *driver);
    ~QSQLCipherResult() override;
    QVariant handle() const override;

protected:
    bool exec() override;
    bool prepare(const QString &query) override;
    bool reset(const QString &query) override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant lastInsertId() const override;
    void virtual_hook(int id, void *data) override;
    bool execBatch(bool arrayBind) override;
    void detachFromResultSet() override;
    bool gotoNext(QSqlCachedResult::ValueCache &row, int index) override;
};

class QSQLCipherResultPrivate : public QSqlCachedResultPrivate
{
    Q_DECLARE_PUBLIC(QSQLCipherResult)

public:
    Q_DECLARE_SQLDRIVER_PRIVATE(QSQLCipherDriver)
    using QSqlCachedResultPrivate::QSqlCachedResultPrivate;

    // Null once the driver object is gone, because the result's link to it clears itself, or while
    // the driver is closed.
    sqlite3 *connection() const
    {
        const QSQLCipherDriverPrivate *dp = drv_d_func();
        return dp ? dp->connection : nullptr;
    }

    void cleanup();
    void finalize();
    bool statementFailed(const QString &description, int code);
    void buildColumns(bool noRow);
    bool fetchNext(QSqlCachedResult::ValueCache &values, int index, bool initialFetch);

    // Null before a successful prepare(), after a compile or bind error, and after the driver was
    // closed.
    sqlite3_stmt *statement = nullptr;
    QSqlRecord columns;
    // The row exec() fetched ahead of time, kept until the first gotoNext() asks for it.
    QList<QVariant> prefetchedRow;
    bool prefetchStatus = false;
    // True from exec()'s own fetch until the first gotoNext(): that call gets the saved row and
    // prefetchStatus without a step.
    bool replayPrefetched = false;
};

// ---------------------------------------------------------------------------
// Result

void QSQLCipherResultPrivate::finalize()
{
    if (!statement)
        return;
    // Cleared so that a second call does nothing: after the driver's close(), the result's
    // destructor still comes through here.
    sqlite3_finalize(statement);
    statement = nullptr;
}

// Records the engine's error for the statement and drops it; always false.
bool QSQLCipherResultPrivate::statementFailed(const QString &description, int code)
{
    Q_Q(QSQLCipherResult);
    // The message is read from the connection before finalize() makes another engine call.
    q->setLastError(makeError(connection(), description, QSqlError::StatementError, code));
    finalize();
    return false;
}

// Back to the state before any query: no statement, no columns, positioned before the first row.
// prepare() runs it before compiling, the destructor as its last step.
void QSQLCipherResultPrivate::cleanup()
{
    Q_Q(QSQLCipherResult);
    finalize();
    columns.clear();
    prefetchStatus = false;
    replayPrefetched = false;
    q->setAt(QSql::BeforeFirstRow);
    q->setActive(false);
    q->cleanup();
}

void QSQLCipherResultPrivate::buildColumns(bool noRow)
{
    Q_Q(QSQLCipherResult);
    const int count = sqlite3_column_count(statement);
    // Statements such as INSERT return no columns. The list then stays empty, which is how exec()
    // tells them from a SELECT.
    if (count <= 0)
        return;
    // The base class needs the column count to lay out its row cache.
    q->init(count);
    for (int i = 0; i < count; ++i) {
        const QString name = fromUtf16(sqlite3_column_name16(statement, i)).remove(u'"');
        const QString table = fromUtf16(sqlite3_column_table_name16(statement, i)).remove(u'"');
        const QString declared = fromUtf16(sqlite3_column_decltype16(statement, i));
        // The storage class is undefined without a current row.
        const int storage = noRow ? -1 : sqlite3_column_type(statement, i);
        // An expression such as count(*) has no declared type, so its type follows the storage
        // class in the first row. With no row, or with NULL in that row, it stays invalid.
        QMetaType type;
        if (!declared.isEmpty()) {
            type = fieldTypeFor(declared);
        } else {
            switch (storage) {
            case SQLITE_INTEGER: type = QMetaType::fromType<int>(); break;
            case SQLITE_FLOAT: type = QMetaType::fromType<double>(); break;
            case SQLITE_BLOB: type = QMetaType::fromType<QByteArray>(); break;
            case SQLITE_TEXT: type = QMetaType::fromType<QString>(); break;
            default: break;
            }
        }
        columns.append(QSqlField(name, type, table));
    }
}

// Writes one row into values, starting at index. exec() calls it with initialFetch to fill
// prefetchedRow; gotoNext() calls it for the base class's cache. False means either the end of the
// rows or a failure, and only a failure sets the last error.
bool QSQLCipherResultPrivate::fetchNext(QSqlCachedResult::ValueCache &values, int index,
                                        bool initialFetch)
{
    Q_Q(QSQLCipherResult);

    if (replayPrefetched) {
        // Cleared at once so the next call steps. With three rows, exec() steps to row 1, the
        // first gotoNext() copies row 1 and the second steps to row 2.
        replayPrefetched = false;
        for (qsizetype i = 0; i < prefetchedRow.size(); ++i)
            values[i + index] = prefetchedRow[i];
        return prefetchStatus;
    }
    // Set before stepping, so an empty outcome is replayed too. Without it, the first gotoNext()
    // after a finished statement would step it again, and since it has been reset, that would run
    // it from the start: an INSERT would insert twice.
    replayPrefetched = initialFetch;
    if (initialFetch) {
        prefetchedRow.clear();
        prefetchedRow.resize(statement ? sqlite3_column_count(statement) : 0);
    }

    // Reached after a failed compile or bind, or once the driver has closed, since those paths
    // finalize the statement.
    if (!statement) {
        q->setLastError(QSqlError(QCoreApplication::translate("QSQLCipherResult", "Unable to fetch row"),
                                  QCoreApplication::translate("QSQLCipherResult", "No query"),
                                  QSqlError::ConnectionError));
        q->setAt(QSql::AfterLastRow);
        return false;
    }

    int rc = sqlite3_step(statement);
    switch (rc) {
    case SQLITE_ROW:
        // Built once per execution, as exec() empties the list; here a current row exists, so
        // storage classes can be read.
        if (columns.isEmpty())
            buildColumns(false);
        // A negative index asks only to move past the row, so its values are not read.
        if (index < 0 && !initialFetch)
            return true;
        for (int i = 0; i < columns.count(); ++i) {
            QVariant &out = values[i + index];
            // SQLite stores a type with each value, so the column's declaration does not decide
            // here: text kept in an INTEGER column comes out as a QString. Integers come out as
            // 64-bit values even where the field says int.
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER:
                out = qint64(sqlite3_column_int64(statement, i));
                break;
            case SQLITE_FLOAT:
                // The precision policy touches floating-point values only: 2.75 becomes 2 under
                // either integer policy and stays 2.75 otherwise.
                switch (q->numericalPrecisionPolicy()) {
                case QSql::LowPrecisionInt32: out = sqlite3_column_int(statement, i); break;
                case QSql::LowPrecisionInt64: out = qint64(sqlite3_column_int64(statement, i)); break;
                default: out = sqlite3_column_double(statement, i); break;
                }
                break;
            case SQLITE_BLOB:
                out = QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, i)),
                                 sqlite3_column_bytes(statement, i));
                break;
            case SQLITE_NULL:
                // A typed null, so isNull() tells a stored NULL from an empty text.
                out = QVariant(QMetaType::fromType<QString>());
                break;
            default:
                // The library stores UTF-8: Qt's decoder is far faster than SQLite's
                // conversion to UTF-16, which listing a large library would pay per row.
                out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i)),
                                        sqlite3_column_bytes(statement, i));
                break;
            }
        }
        return true;
    case SQLITE_DONE:
        // A SELECT without rows still needs its column list, or exec() would not recognise it as a
        // SELECT. Only declared types are available in this case.
        if (columns.isEmpty())
            buildColumns(true);
        q->setAt(QSql::AfterLastRow);
        sqlite3_reset(statement);
        return false;
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
        // The step only says "error"; the reset reports the real code.
        rc = sqlite3_reset(statement);
        q->setLastError(makeError(connection(),
                                  QCoreApplication::translate("QSQLCipherResult", "Unable to fetch row"),
                                  QSqlError::ConnectionError, rc));
        q->setAt(QSql::AfterLastRow);
        return false;
    // Takes codes such as SQLITE_BUSY, and with extended codes on also the detailed constraint
    // codes: a unique violation arrives as 2067, not as 19. These are already exact, so the step's
    // own code is kept, and the message is read before the reset.
    default:
        q->setLastError(makeError(connection(),
                                  QCoreApplication::translate("QSQLCipherResult", "Unable to fetch row"),
                                  QSqlError::ConnectionError, rc));
        sqlite3_reset(statement);
        q->setAt(QSql::AfterLastRow);
        return false;
    }
}

QSQLCipherResult::QSQLCipherResult(const QSQLCipherDriver *driver)
    : QSqlCachedResult(*new QSQLCipherResultPrivate(this, driver))
{
    Q_D(QSQLCipherResult);
    if (QSQLCipherDriverPrivate *dp = d->drv_d_func())
        dp->liveResults.append(this);
}

QSQLCipherResult::~QSQLCipherResult()
{
    Q_D(QSQLCipherResult);
    // Leaves the list first, so close() cannot reach a result that is being destroyed. If the
    // driver went first, its destructor has already finalized the statement.
    if (QSQLCipherDriverPrivate *dp = d->drv_d_func())
        dp->liveResults.removeOne(this);
    d->cleanup();
}

QVariant QSQLCipherResult::handle() const
{
    Q_D(const QSQLCipherResult);
    // The statement remains the result's own: callers must not finalize it, and the pointer goes
    // stale with the next prepare() or the driver's close().
    return QVariant::fromValue(d->statement);
}

void QSQLCipherResult::virtual_hook(int id, void *data)
{
    QSqlCachedResult::virtual_hook(id, data);
}

bool QSQLCipherResult::reset(const QString &query)
{
    if (!prepare(query))
        return false;
    return exec();
}

bool QSQLCipherResult::prepare(const QString &query)
{
    Q_D(QSQLCipherResult);
    if (!driver() || !driver()->isOpen() || driver()->isOpenError())
        return false;

    // The previous statement has to be finalized before its pointer is overwritten below, or it
    // would keep the connection from closing.
    d->cleanup();
    setSelect(false);

    const void *tail = nullptr;
    // Counts the terminating zero as well, which spares SQLite a copy of the text: SELECT 1 has 8
    // characters and is passed as 18 bytes.
    const int bytes = int((query.size() + 1) * sizeof(QChar));
    const int rc = sqlite3_prepare16_v2(d->connection(), query.constData(), bytes, &d->statement, &tail);
    if (rc != SQLITE_OK)
        return d->statementFailed(QCoreApplication::translate("QSQLCipherResult", "Unable to execute statement"), rc);
    // SQLite compiles the first statement and points tail at the rest. "SELECT 1; " leaves only a
    // blank and passes; "SELECT 1; SELECT 2" is refused, as the second part would otherwise be
    // dropped silently. A comment after the semicolon is refused too.
    if (tail && !fromUtf16(tail).trimmed().isEmpty()) {
        return d->statementFailed(
            QCoreApplication::translate("QSQLCipherResult", "Unable to execute multiple statements at a time"),
            SQLITE_MISUSE);
    }
    return true;
}

// Here the bound values are columns, one list per placeholder, and the statement runs once per
// row: the lists (1, 2) and (a, b) execute it with (1, a) and then (2, b).
bool QSQLCipherResult::execBatch(bool arrayBind)
{
    Q_UNUSED(arrayBind);
    Q_D(QSQLCipherResult);
    // Puts the column lists back on every way out, since each row overwrites the bound values with
    // its own.
    QScopedValueRollback<QList<QVariant>> valuesGuard(d->values);
    const QList<QVariant> values = d->values;
    if (values.isEmpty())
        return false;

    // The first list sets the number of runs. A shorter list yields invalid values for the rows it
    // lacks, and those are bound as NULL.
    const qsizetype rows = values.at(0).toList().size();
    for (qsizetype row = 0; row < rows; ++row) {
        d->values.clear();
        QScopedValueRollback<QHash<QString, QList<int>>> indexGuard(d->indexes);
        for (auto it = d->indexes.constBegin(); it != d->indexes.constEnd(); ++it)
            bindValue(it.key(), values.at(it.value().first()).toList().value(row), QSql::In);
        // Stops at the first failure. Rows that ran before it stay written, so a caller who needs
        // all or none must open a transaction around the batch.
        if (!exec())
            return false;
    }
    return true;
}

// Resets the statement, checks and binds the values, then steps once. That step runs an INSERT or
// UPDATE and brings a SELECT to its first row, so errors surface here and not at the first next().
bool QSQLCipherResult::exec()
{
    Q_D(QSQLCipherResult);
    // A copy, as repeated names may be thinned out below. Its strings share their data with
    // d->values, which is why in-place binding outlasts this function; the bound values must stay
    // unchanged while rows are still being read.
    QList<QVariant> values = d->values;

    // A replay flag left over from the last run would make the fetch below return the old first
    // row without stepping.
    d->prefetchStatus = false;
    d->replayPrefetched = false;
    d->columns.clear();
    clearValues();
    setLastError(QSqlError());

    // Values can be bound only to a statement that is not in the middle of a run. The reset also
    // returns the error of a failed last step, which is why fetchNext() resets after failures
    // itself: otherwise a rerun would stop here.
    int rc = sqlite3_reset(d->statement);
    if (rc != SQLITE_OK)
        return d->statementFailed(QCoreApplication::translate("QSQLCipherResult", "Unable to reset statement"), rc);

    const int paramCount = sqlite3_bind_parameter_count(d->statement);
    bool countValid = paramCount == values.size();

    // A named placeholder used twice has one engine parameter but a bound
    // value per use: keep one value per distinct name.
    if (paramCount >= 1 && paramCount < values.size()) {
        // The reduction works only if every value belongs to a known placeholder, so the positions
        // of all names must add up to the number of values.
        qsizetype boundPositions = 0;
        for (const QList<int> &positions : std::as_const(d->indexes))
            boundPositions += positions.size();
        countValid = boundPositions == values.size();
        if (countValid) {
            // For "a = :x OR b = :x OR c = :y" there are 2 parameters and 3 values, with :x at
            // positions 0 and 1 and :y at 2. The loop takes value 0 for :x, skips 1 and takes 2
            // for :y, leaving the two values SQLite expects.
            QList<QVariant> reduced;
            QList<int> handled;
            for (int i = 0, taken = 0; i < values.size(); ++i) {
                if (handled.contains(i))
                    continue;
                // SQLite numbers names from 1 in the order they first appear, the same order in
                // which this loop meets unhandled values. A plain ? has no name, so its surplus
                // values cannot be matched.
                const char *name = sqlite3_bind_parameter_name(d->statement, taken + 1);
                if (!name) {
                    countValid = false;
                    break;
                }
                const QList<int> positions = d->indexes.value(QString::fromUtf8(name));
                if (positions.isEmpty()) {
                    countValid = false;
                    break;
                }
                handled << positions;
                reduced << values.at(positions.first());
                ++taken;
            }
            values = reduced;
            countValid = countValid && values.size() == paramCount;
        }
    }

    // SQLite treats an unbound parameter as NULL and would run the statement anyway. The statement
    // is kept here, so the caller can correct the values and execute again.
    if (!countValid) {
        setLastError(QSqlError(QCoreApplication::translate("QSQLCipherResult", "Parameter count mismatch"),
                               QString(), QSqlError::StatementError));
        return false;
    }

    // Strings and byte arrays are bound in place: the values stay alive in the
    // bound-value list until the next exec.
    for (int i = 0; i < paramCount; ++i) {
        const QVariant &value = values.at(i);
        const int pos = i + 1;
        // Looks inside the variant too: a null QString is bound as NULL, while an empty one that
        // is not null is bound as text.
        if (QSqlResultPrivate::isVariantNull(value)) {
            rc = sqlite3_bind_null(d->statement, pos);
        } else {
            switch (value.userType()) {
            case QMetaType::QByteArray: {
                const auto *bytes = static_cast<const QByteArray *>(value.constData());
                rc = sqlite3_bind_blob(d->statement, pos, bytes->constData(), int(bytes->size()),
                                       SQLITE_STATIC);
                break;
            }
            case QMetaType::Int:
            case QMetaType::Bool:
                rc = sqlite3_bind_int(d->statement, pos, value.toInt());
                break;
            // An unsigned int needs the 64-bit call: 3000000000 does not fit into a signed 32-bit
            // integer.
            case QMetaType::UInt:
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(d->statement, pos, value.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(d->statement, pos, value.toDouble());
                break;
            case QMetaType::QString:
                rc = bindText(d->statement, pos, *static_cast<const QString *>(value.constData()), SQLITE_STATIC);
                break;
            // The formatted text is a temporary that ends with the statement, so SQLite must make
            // its own copy; the same holds for the cases below.
            case QMetaType::QTime:
                rc = bindText(d->statement, pos, value.toTime().toString(u"hh:mm:ss.zzz"), SQLITE_TRANSIENT);
                break;
            case QMetaType::QDateTime:
                rc = bindText(d->statement, pos, value.toDateTime().toString(Qt::ISODateWithMs), SQLITE_TRANSIENT);
                break;
            // Types without a case of their own are bound as text, for instance a QDate as
            // 2024-05-01 or a quint64 as its digits.
            default:
                rc = bindText(d->statement, pos, value.toString(), SQLITE_TRANSIENT);
                break;
            }
        }
        if (rc != SQLITE_OK)
            return d->statementFailed(QCoreApplication::translate("QSQLCipherResult", "Unable to bind parameters"), rc);
    }

    d->prefetchStatus = d->fetchNext(d->prefetchedRow, 0, true);
    // fetchNext() returns false for an empty result as well as for a failure. The last error,
    // cleared at the start, tells them apart.
    if (lastError().isValid()) {
        setSelect(false);
        setActive(false);
        return false;
    }
    setSelect(!d->columns.isEmpty());
    setActive(true);
    return true;
}

bool QSQLCipherResult::gotoNext(QSqlCachedResult::ValueCache &row, int index)
{
    Q_D(QSQLCipherResult);
    return d->fetchNext(row, index, false);
}

int QSQLCipherResult::size()
{
    // SQLite finds rows only as it steps, so the total is unknown; -1 is Qt's value for that.
    return -1;
}

int QSQLCipherResult::numRowsAffected()
{
    Q_D(const QSQLCipherResult);
    // The count belongs to the connection, not to this statement: it has to be read before another
    // query on the same connection writes.
    sqlite3 *c = d->connection();
    return c ? sqlite3_changes(c) : -1;
}

QVariant QSQLCipherResult::lastInsertId() const
{
    Q_D(const QSQLCipherResult);
    sqlite3 *c = d->connection();
    if (isActive() && c) {
        // Also kept per connection; 0 means that it has not inserted any row yet.
        const qint64 id = sqlite3_last_insert_rowid(c);
        if (id)
            return id;
    }
    return QVariant();
}

QSqlRecord QSQLCipherResult::record() const
{
    Q_D(const QSQLCipherResult);
    if (!isActive() || !isSelect())
        return QSqlRecord();
    return d->columns;
}

void QSQLCipherResult::detachFromResultSet()
{
    Q_D(QSQLCipherResult);
    // Ends the read, and with it the statement's hold on the database, but keeps the compiled
    // statement and its bindings for another exec().
    if (d->statement)
        sqlite3_reset(d->statement);
}

// ---------------------------------------------------------------------------
// Driver

// Empty while the connection is closed.
QSqlIndex QSQLCipherDriverPrivate::tableInfo(const QString &tableName, bool onlyPrimaryKey) const
{
    Q_Q(const QSQLCipherDriver);
    if (!q->isOpen())
        return QSqlIndex();
    QString schema;
    QString table = q->escapeIdentifier(tableName, QSqlDriver::TableName);
    const qsizetype dot = table.indexOf(u'.');
    if (dot > -1) {
        const QStringView left = QStringView(table).first(dot);
        const QStringView right = QStringView(table).sliced(dot + 1);
        if (isEscaped(left) && isEscaped(right)) {
            schema = left.toString() + u'.';
            table = right.toString();
        }
    }

    QSqlQuery query(q->createResult());
    query.setForwardOnly(true);
    query.exec("PRAGMA "_L1 + schema + "table_xinfo ("_L1 + table + u')');
    QSqlIndex index;
    while (query.next()) {
        const bool isPrimaryKey = query.value(5).toInt() != 0;
        if (onlyPrimaryKey && !isPrimaryKey)
            continue;
        const QString declared = query.value(2).toString().toLower();
        QString defaultText = query.value(4).toString();
        // The default arrives as SQL text: 'new' loses its quotes, while 0 or CURRENT_TIMESTAMP
        // stays as written.
        if (defaultText.startsWith(u'\'')) {
            const qsizetype end = defaultText.lastIndexOf(u'\'');
            if (end > 0)
                defaultText = defaultText.mid(1, end - 1);
        }
        QSqlField field(query.value(1).toString(), fieldTypeFor(declared), tableName);
        // Only INTEGER PRIMARY KEY is the row id; INT PRIMARY KEY is not.
        if (isPrimaryKey && declared == "integer"_L1)
            field.setAutoValue(true);
        field.setRequired(query.value(3).toInt() != 0);
        field.setDefaultValue(defaultText);
        index.append(field);
    }
    return index;
}

QSQLCipherDriver::QSQLCipherDriver(QObject *parent)
    : QSqlDriver(*new QSQLCipherDriverPrivate, parent)
{
}

// Takes over an open handle, which close() will close. The busy timeout, the result-code setting
// and model_text are set up in open() only, so here the handle keeps whatever its maker gave it.
QSQLCipherDriver::QSQLCipherDriver(sqlite3 *connection, QObject *parent)
    : QSqlDriver(*new QSQLCipherDriverPrivate, parent)
{
    Q_D(QSQLCipherDriver);
    d->connection = connection;
    setOpen(true);
    setOpenError(false);
}

QSQLCipherDriver::~QSQLCipherDriver()
{
    close();
}

bool QSQLCipherDriver::hasFeature(DriverFeature feature) const
{
    // Qt consults these answers to decide how to run a query. With prepared queries and both
    // placeholder styles supported, it leaves binding to exec(); the query size falls under false,
    // in line with size() returning -1.
    switch (feature) {
    case Transactions:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case NamedPlaceholders:
    case PositionalPlaceholders:
    case LastInsertId:
    case SimpleLocking:
    case LowPrecisionNumbers:
    case EventNotifications:
    case FinishQuery:
        return true;
    default:
        return false;
    }
}

// User, password, host and port are ignored, as the database is a file. Either the connection is
// open with its function and settings in place, or the error is set and the handle is null.
bool QSQLCipherDriver::open(const QString &db, const QString &, const QString &, const QString &, int,
                            const QString &connectOptions)
{
    Q_D(QSQLCipherDriver);
    if (isOpen())
        close();

    // In milliseconds; this is how long a statement waits for another connection's lock before it
    // fails.
    int busyTimeout = 5000;
    bool readOnly = false;
    bool uri = false;
    bool sharedCache = false;
    bool extendedCodes = true;

    // "QSQLITE_BUSY_TIMEOUT=10000; QSQLITE_OPEN_READONLY" waits up to 10 seconds and opens
    // read-only. Unknown options are passed over, and a timeout that is not a number leaves the
    // default.
    const auto pieces = QStringView(connectOptions).split(u';', Qt::SkipEmptyParts);
    for (QStringView piece : pieces) {
        piece = piece.trimmed();
        if (piece.startsWith("QSQLITE_BUSY_TIMEOUT"_L1)) {
            // 20 is the length of the option's name.
            const QStringView rest = piece.sliced(20).trimmed();
            if (rest.startsWith(u'=')) {
                bool ok = false;
                const int value = rest.sliced(1).trimmed().toInt(&ok);
                if (ok)
                    busyTimeout = value;
            }
        } else if (piece == "QSQLITE_OPEN_READONLY"_L1) {
            readOnly = true;
        } else if (piece == "QSQLITE_OPEN_URI"_L1) {
            uri = true;
        } else if (piece == "QSQLITE_ENABLE_SHARED_CACHE"_L1) {
            sharedCache = true;
        } else if (piece == "QSQLITE_NO_USE_EXTENDED_RESULT_CODES"_L1) {
            extendedCodes = false;
        }
    }

    int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    flags |= sharedCache ? SQLITE_OPEN_SHAREDCACHE : SQLITE_OPEN_PRIVATECACHE;
    if (uri)
        flags |= SQLITE_OPEN_URI;
    // SQLite then does no locking of its own for the connection, so it and its queries must not be
    // used by two threads at once.
    flags |= SQLITE_OPEN_NOMUTEX;

    // SQLite does not read the file's content yet, so a file it cannot read shows up only at the
    // first statement.
    int rc = sqlite3_open_v2(db.toUtf8().constData(), &d->connection, flags, nullptr);
    // Every connection to a library reads and indexes model text as it is shown.
    if (rc == SQLITE_OK && !ModelTextFunction::install(d->connection))
        rc = SQLITE_ERROR;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(d->connection, busyTimeout);
        sqlite3_extended_result_codes(d->connection, extendedCodes ? 1 : 0);
        setOpen(true);
        setOpenError(false);
        return true;
    }

    // A failed open usually still yields a handle, and it carries the message; hence the error is
    // made first and the handle closed after it.
    setLastError(makeError(d->connection, tr("Error opening database"), QSqlError::ConnectionError, rc));
    setOpenError(true);
    if (d->connection) {
        sqlite3_close(d->connection);
        d->connection = nullptr;
    }
    return false;
}

void QSQLCipherDriver::close()
{
    Q_D(QSQLCipherDriver);
    if (!isOpen())
        return;

    // SQLite refuses to close a connection that has unfinalized statements. The results themselves
    // live on, and a later fetch that needs a step finds no statement and reports an error.
    for (QSQLCipherResult *result : std::as_const(d->liveResults))
        result->d_func()->finalize();

    if (d->connection && !d->subscribedTables.isEmpty()) {
        d->subscribedTables.clear();
        sqlite3_update_hook(d->connection, nullptr, nullptr);
    }

    const int rc = sqlite3_close(d->connection);
    if (rc != SQLITE_OK)
        setLastError(makeError(d->connection, tr("Error closing database"), QSqlError::ConnectionError, rc));
    d->connection = nullptr;
    setOpen(false);
    setOpenError(false);
}

QSqlResult *QSQLCipherDriver::createResult() const
{
    return new QSQLCipherResult(this);
}

bool QSQLCipherDriver::runTransactionStatement(const QString &sql, const QString &failure)
{
    if (!isOpen() || isOpenError())
        return false;
    // A query of its own, finalized on return, so no transaction statement is left open on the
    // connection. Its error is copied to the driver, where callers of the transaction methods
    // look.
    QSqlQuery query(createResult());
    if (!query.exec(sql)) {
        setLastError(QSqlError(failure, query.lastError().databaseText(), QSqlError::TransactionError));
        return false;
    }
    return true;
}

bool QSQLCipherDriver::beginTransaction()
{
    // Every transaction of the program writes. Taking the write lock at its start lets it
    // wait for another connection's write (the search index's rebuild) like any
    // statement does; a transaction that read first and met that write half-way would
    // be refused at once, as SQLite refuses to wait where two could wait on each other.
    return runTransactionStatement("BEGIN IMMEDIATE"_L1, tr("Unable to begin transaction"));
}

bool QSQLCipherDriver::commitTransaction()
{
    return runTransactionStatement("COMMIT"_L1, tr("Unable to commit transaction"));
}

bool QSQLCipherDriver::rollbackTransaction()
{
    return runTransactionStatement("ROLLBACK"_L1, tr("Unable to rollback transaction"));
}

QStringList QSQLCipherDriver::tables(QSql::TableType type) const
{
    QStringList names;
    if (!isOpen())
        return names;

    QString filter;
    if ((type & QSql::Tables) && (type & QSql::Views))
        filter = "type='table' OR type='view'"_L1;
    else if (type & QSql::Tables)
        filter = "type='table'"_L1;
    else if (type & QSql::Views)
        filter = "type='view'"_L1;

    // Empty when only system tables are asked for; no query runs then. The filter fills both
    // halves of the union, so temporary tables and views are listed too.
    if (!filter.isEmpty()) {
        QSqlQuery query(createResult());
        query.setForwardOnly(true);
        const QString sql = "SELECT name FROM sqlite_master WHERE %1 "
                            "UNION ALL SELECT name FROM sqlite_temp_master WHERE %1"_L1.arg(filter);
        if (query.exec(sql)) {
            while (query.next())
                names.append(query.value(0).toString());
        }
    }
    // The schema table has no row for itself, so it is added by hand.
    if (type & QSql::SystemTables)
        names.append("sqlite_master"_L1);
    return names;
}

QSqlRecord QSQLCipherDriver::record(const QString &tableName) const
{
    Q_D(const QSQLCipherDriver);
    return d->tableInfo(tableName, false);
}

QSqlIndex QSQLCipherDriver::primaryIndex(const QString &tableName) const
{
    Q_D(const QSQLCipherDriver);
    return d->tableInfo(tableName, true);
}

QVariant QSQLCipherDriver::handle() const
{
    Q_D(const QSQLCipherDriver);
    return QVariant::fromValue(d->connection);
}

QString QSQLCipherDriver::escapeIdentifier(const QString &identifier, IdentifierType) const
{
    // Names already quoted come back unchanged, so escaping twice adds nothing.
    if (identifier.isEmpty() || isEscaped(identifier))
        return identifier;
    const qsizetype dot = identifier.indexOf(u'.');
    if (dot > -1) {
        const QStringView left = QStringView(identifier).first(dot);
        const QStringView right = QStringView(identifier).sliced(dot + 1);
        const bool leftEscaped = isEscaped(left);
        const bool rightEscaped = isEscaped(right);
        // A dot counts as a separator only if one side is quoted: main."notes" becomes
        // "main"."notes", but main.notes becomes "main.notes", since a dot may be part of a name.
        if (leftEscaped || rightEscaped) {
            return (leftEscaped ? left.toString() : quoted(left)) + u'.'
                + (rightEscaped ? right.toString() : quoted(right));
        }
    }
    return quoted(identifier);
}

bool QSQLCipherDriver::isIdentifierEscaped(const QString &identifier, IdentifierType) const
{
    return isEscaped(identifier);
}

QString QSQLCipherDriver::stripDelimiters(const QString &identifier, IdentifierType) const
{
    // The halves are tried before the whole, because "a"."b" also starts and ends with a quote; it
    // gives a.b. For "a.b" neither half is quoted, so the check further down strips it as one
    // name.
    const qsizetype dot = identifier.indexOf(u'.');
    if (dot > -1) {
        const QStringView left = QStringView(identifier).first(dot);
        const QStringView right = QStringView(identifier).sliced(dot + 1);
        const bool leftEscaped = isEscaped(left);
        const bool rightEscaped = isEscaped(right);
        if (leftEscaped || rightEscaped) {
            return (leftEscaped ? unquoted(left) : left.toString()) + u'.'
                + (rightEscaped ? unquoted(right) : right.toString());
        }
    }
    if (isEscaped(identifier))
        return unquoted(identifier);
    return identifier;
}

// SQLite calls this for each row inserted, updated or deleted in an ordinary table, whether
// subscribed or not. It must not use the connection. The table name is the engine's memory, so it
// is copied into a QString before the call is queued.
static void updateHook(void *context, int, const char *, const char *table, sqlite3_int64 rowid)
{
    auto *driver = static_cast<QSQLCipherDriver *>(context);
    // The hook runs inside the engine's call; the signal goes out from the event loop.
    QMetaObject::invokeMethod(driver, "handleNotification", Qt::QueuedConnection,
                              Q_ARG(QString, QString::fromUtf8(table)), Q_ARG(qlonglong, rowid));
}

bool QSQLCipherDriver::subscribeToNotification(const QString &name)
{
    Q_D(QSQLCipherDriver);
    if (!isOpen()) {
        qCWarning(lcSqlCipher, "QSQLCipherDriver::subscribeToNotification: Database not open.");
        return false;
    }
    if (d->subscribedTables.contains(name)) {
        qCWarning(lcSqlCipher, "QSQLCipherDriver::subscribeToNotification: Already subscribing to '%ls'.",
                  qUtf16Printable(name));
        return false;
    }
    d->subscribedTables.append(name);
    // A connection has room for one update hook, so a single one serves all names: the first
    // subscription installs it and the last to leave removes it.
    if (d->subscribedTables.size() == 1)
        sqlite3_update_hook(d->connection, &updateHook, this);
    return true;
}

bool QSQLCipherDriver::unsubscribeFromNotification(const QString &name)
{
    Q_D(QSQLCipherDriver);
    if (!isOpen()) {
        qCWarning(lcSqlCipher, "QSQLCipherDriver::unsubscribeFromNotification: Database not open.");
        return false;
    }
    if (!d->subscribedTables.contains(name)) {
        qCWarning(lcSqlCipher, "QSQLCipherDriver::unsubscribeFromNotification: Not subscribed to '%ls'.",
                  qUtf16Printable(name));
        return false;
    }
    d->subscribedTables.removeAll(name);
    if (d->subscribedTables.isEmpty())
        sqlite3_update_hook(d->connection, nullptr, nullptr);
    return true;
}

QStringList QSQLCipherDriver::subscribedToNotifications() const
{
    Q_D(const QSQLCipherDriver);
    return d->subscribedTables;
}

// Filters for the hook, which reports every table. The check comes this late because the call was
// queued and the table may have been unsubscribed in the meantime.
void QSQLCipherDriver::handleNotification(const QString &tableName, qlonglong rowid)
{
    Q_D(const QSQLCipherDriver);
    if (d->subscribedTables.contains(tableName))
        emit notification(tableName, QSqlDriver::UnknownSource, QVariant(rowid));
}

void registerQSQLCipherDriver()
{
    // Names the pointer types that the two handle() methods wrap in a QVariant.
    qRegisterMetaType<sqlite3 *>("sqlite3*");
    qRegisterMetaType<sqlite3_stmt *>("sqlite3_stmt*");
    // Qt takes ownership of the creator and asks it for a new driver per connection.
    QSqlDatabase::registerSqlDriver(QStringLiteral("QSQLCIPHER"),
                                    new QSqlDriverCreator<QSQLCipherDriver>);
}
