/*
 * Exercises the QSQLCIPHER driver through Qt's SQL classes, checking what callers see: connect
 * options, error texts and codes, value types, table information, notifications and locking. Each
 * test opens its own connections through openDb, works on them with run and scalar, and compares
 * the results. A shared counter keeps connection and file names apart inside one temporary folder,
 * so the tests do not depend on each other's tables. The driver has to be registered before the
 * first connection is made, which initTestCase does. Some tests also use the raw sqlite3 handle
 * behind the driver.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlcipher/sqlite3.h>

#include "Storage/QSQLCipherDriver.h"

// The driver against real database files.
class TestSqlCipherDriver : public QObject
{
    Q_OBJECT

private:
    // Holds the database files of the whole run and is removed with its contents when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // Counted up before each use, by openDb for connection names and by some tests for file names,
    // so the numbers have gaps. From 5, options() makes options-6.db and then the connections drv7
    // and drv8.
    int m_serial = 0;

    // Opens a connection under a fresh name; reusing a name would make addDatabase replace the
    // older connection. An empty file name gives the connection a database of its own, such as
    // drv3.db, while passing one name twice puts two connections on the same file. The result of
    // open() is not reported here, so a test that depends on it checks isOpen().
    QSqlDatabase openDb(const QString &file = QString(), const QString &options = QString())
    {
        const QString name = QStringLiteral("drv%1").arg(++m_serial);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), name);
        db.setDatabaseName(m_dir.filePath(file.isEmpty() ? name + QStringLiteral(".db") : file));
        // The options are read when the connection opens, so they have to be set before open().
        db.setConnectOptions(options);
        db.open();
        return db;
    }

    // Runs one statement and prints its text and error on failure, since the QVERIFY around the
    // call would show only that it returned false. The query is local, so its statement does not
    // outlive the call and keeps no read open on the connection.
    static bool run(QSqlDatabase &db, const QString &sql)
    {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            qWarning() << sql << q.lastError().text();
            return false;
        }
        return true;
    }

    // Gives the first column of the first row. A failed statement and an empty result both come
    // back as an invalid QVariant, which toInt() turns into 0 and toString() into an empty string.
    static QVariant scalar(QSqlDatabase &db, const QString &sql)
    {
        QSqlQuery q(db);
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }

private slots:
    // Qt Test runs this before the other test functions, and a failure here keeps them from
    // running. Without the registration, addDatabase would not know the name QSQLCIPHER.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        registerQSQLCipherDriver();
        QVERIFY(QSqlDatabase::drivers().contains(QStringLiteral("QSQLCIPHER")));
    }

    void openAndFeatures()
    {
        QSqlDatabase db = openDb();
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlDriver *drv = db.driver();
        QCOMPARE(drv->metaObject()->className(), "QSQLCipherDriver");
        QCOMPARE(drv->dbmsType(), QSqlDriver::SQLite);
        QVERIFY(drv->hasFeature(QSqlDriver::Transactions));
        QVERIFY(drv->hasFeature(QSqlDriver::NamedPlaceholders));
        QVERIFY(drv->hasFeature(QSqlDriver::EventNotifications));
        // Without QuerySize, a query's size() is -1 even after a select, as valuesAndTypes checks.
        // Without BatchOperations, execBatch() still works, one execution per set of values, as
        // placeholders checks.
        QVERIFY(!drv->hasFeature(QSqlDriver::QuerySize));
        QVERIFY(!drv->hasFeature(QSqlDriver::BatchOperations));
        // The handle travels in a QVariant typed as sqlite3*, so code that calls SQLite directly
        // can take it out with value(). The type name is checked as well, because callers may
        // compare it before they cast.
        QVERIFY(drv->handle().value<sqlite3 *>() != nullptr);
        QCOMPARE(QString::fromLatin1(drv->handle().typeName()), QStringLiteral("sqlite3*"));
        // The engine under the driver is SQLCipher.
        QVERIFY(!scalar(db, QStringLiteral("PRAGMA cipher_version")).toString().isEmpty());
    }

    // Each row gives the option string, the timeout and write access it should lead to, and the
    // error code of a UNIQUE violation. Pieces that are malformed or unknown leave the defaults in
    // place instead of making the open fail.
    void options_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("busyTimeout");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("constraintCode");

        // 2067 is SQLite's extended code for a UNIQUE violation: 8 * 256 + 19, where the low byte
        // 19 is the plain constraint code. The last row turns extended codes off and so expects 19
        // alone.
        QTest::newRow("defaults") << QString() << 5000 << false << 2067;
        QTest::newRow("timeout with blanks") << QStringLiteral("QSQLITE_BUSY_TIMEOUT = 250") << 250 << false << 2067;
        QTest::newRow("timeout without =") << QStringLiteral("QSQLITE_BUSY_TIMEOUT 250") << 5000 << false << 2067;
        QTest::newRow("timeout not a number") << QStringLiteral("QSQLITE_BUSY_TIMEOUT=fast") << 5000 << false << 2067;
        // 99999999999 is above 2147483647, the largest 32-bit int, so the value counts as
        // unreadable and the timeout stays 5000 instead of wrapping to some other number.
        QTest::newRow("timeout beyond 32 bits") << QStringLiteral("QSQLITE_BUSY_TIMEOUT=99999999999") << 5000 << false << 2067;
        // The 0 is a filler: options() returns before it compares the code when the connection
        // cannot write.
        QTest::newRow("read-only") << QStringLiteral("QSQLITE_OPEN_READONLY") << 5000 << true << 0;
        QTest::newRow("read-only lower case is ignored") << QStringLiteral("qsqlite_open_readonly") << 5000 << false << 2067;
        // Splitting at the semicolons yields empty and blank pieces as well as an unknown option;
        // the valid timeout after them must still be found.
        QTest::newRow("unknown and empty pieces")
            << QStringLiteral(";;QSQLITE_ENABLE_REGEXP; ;QSQLITE_BUSY_TIMEOUT=77;") << 77 << false << 2067;
        QTest::newRow("plain result codes") << QStringLiteral("QSQLITE_NO_USE_EXTENDED_RESULT_CODES") << 5000 << false << 19;
    }

    void options()
    {
        QFETCH(QString, options);
        QFETCH(int, busyTimeout);
        QFETCH(bool, readOnly);
        QFETCH(int, constraintCode);

        const QString file = QStringLiteral("options-%1.db").arg(++m_serial);
        {
            // The table is made on a connection with default options, because a read-only one can
            // neither create the file nor the table. It is closed before the connection under test
            // opens the same file.
            QSqlDatabase setup = openDb(file);
            QVERIFY(run(setup, QStringLiteral("CREATE TABLE t (k INTEGER UNIQUE)")));
            QVERIFY(run(setup, QStringLiteral("INSERT INTO t VALUES (1)")));
            setup.close();
        }
        QSqlDatabase db = openDb(file, options);
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA busy_timeout")).toInt(), busyTimeout);

        QSqlQuery q(db);
        const bool wrote = q.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
        QCOMPARE(wrote, !readOnly);
        if (readOnly)
            return;
        // The value 1 is already there from the setup. The violation appears only when the
        // compiled statement is run, so it is reported as a fetch failure of type ConnectionError,
        // whereas statementText gets a StatementError for SQL that does not compile.
        QVERIFY(!q.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        QCOMPARE(q.lastError().nativeErrorCode(), QString::number(constraintCode));
        QCOMPARE(q.lastError().type(), QSqlError::ConnectionError);
        QCOMPARE(q.lastError().driverText(), QStringLiteral("Unable to fetch row"));
        QVERIFY(q.lastError().databaseText().contains(QStringLiteral("UNIQUE")));
    }

    void openFailure()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("bad"));
        // SQLite creates a missing file but not the folders above it, so this path cannot be
        // opened.
        db.setDatabaseName(m_dir.filePath(QStringLiteral("no/such/folder/x.db")));
        QVERIFY(!db.open());
        QCOMPARE(db.lastError().type(), QSqlError::ConnectionError);
        QCOMPARE(db.lastError().driverText(), QStringLiteral("Error opening database"));
        QCOMPARE(db.lastError().nativeErrorCode(), QString::number(SQLITE_CANTOPEN));
        QVERIFY(db.isOpenError());
        // After a failed open the handle is null, so code taking it from the driver has to check
        // it before use.
        QVERIFY(!db.driver()->handle().value<sqlite3 *>());
    }

    // An empty error means the statement must run and return 1. Only blanks may follow the first
    // statement's semicolon; a second statement is refused, not silently dropped.
    void statementText_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("error");
        QTest::newRow("one statement") << QStringLiteral("SELECT 1") << QString();
        QTest::newRow("trailing semicolon and blanks") << QStringLiteral("SELECT 1;  \n") << QString();
        QTest::newRow("trailing newline") << QStringLiteral("SELECT 1\n") << QString();
        QTest::newRow("two statements") << QStringLiteral("SELECT 1; SELECT 2")
                                        << QStringLiteral("Unable to execute multiple statements at a time");
        // SQLite parses the REGEXP operator but has no function behind it unless one is
        // registered, so the statement fails to compile like a syntax error does.
        QTest::newRow("no regexp function") << QStringLiteral("SELECT 'a' REGEXP 'a'")
                                            << QStringLiteral("Unable to execute statement");
        QTest::newRow("syntax error") << QStringLiteral("SELEC 1") << QStringLiteral("Unable to execute statement");
    }

    void statementText()
    {
        QFETCH(QString, sql);
        QFETCH(QString, error);
        QSqlDatabase db = openDb();
        QSqlQuery q(db);
        const bool ok = q.exec(sql);
        QCOMPARE(ok, error.isEmpty());
        if (ok) {
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 1);
            return;
        }
        QCOMPARE(q.lastError().type(), QSqlError::StatementError);
        QCOMPARE(q.lastError().driverText(), error);
        // 21 is SQLITE_MISUSE, so callers can tell a refused second statement from faulty SQL by
        // the code as well as by the text.
        if (error.contains(QStringLiteral("multiple")))
            QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("21"));
    }

    void placeholders()
    {
        QSqlDatabase db = openDb();
        QVERIFY(run(db, QStringLiteral("CREATE TABLE t (a TEXT, b TEXT, c INTEGER)")));

        // One name used twice binds one value to both places.
        QSqlQuery q(db);
        // SQLite gives both places of :x one parameter number, so this statement has two
        // parameters, not three. A driver counting places instead of parameters would report a
        // mismatch here.
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO t (a, b, c) VALUES (:x, :x, :n)")));
        q.bindValue(QStringLiteral(":x"), QStringLiteral("twice"));
        q.bindValue(QStringLiteral(":n"), 7);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(q.exec(QStringLiteral("SELECT a, b, c FROM t")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("twice"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("twice"));
        QCOMPARE(q.value(2).toLongLong(), 7);

        // Positional.
        QVERIFY(q.prepare(QStringLiteral("SELECT ? + ?")));
        q.addBindValue(2);
        q.addBindValue(3);
        QVERIFY(q.exec());
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 5);

        // Too few values.
        QVERIFY(q.prepare(QStringLiteral("SELECT ?, ?")));
        q.addBindValue(1);
        // One value is bound for two parameters. The mismatch is found by the driver and not by
        // SQLite, so the error carries neither a database text nor a native code.
        QVERIFY(!q.exec());
        QCOMPARE(q.lastError().type(), QSqlError::StatementError);
        QCOMPARE(q.lastError().driverText(), QStringLiteral("Parameter count mismatch"));
        QVERIFY(q.lastError().databaseText().isEmpty());
        QVERIFY(q.lastError().nativeErrorCode().isEmpty());
        // The statement stays compiled: binding both values now works.
        q.bindValue(0, 1);
        q.bindValue(1, 2);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toInt(), 2);

        // Too many values.
        QVERIFY(q.prepare(QStringLiteral("SELECT ?")));
        q.addBindValue(1);
        q.addBindValue(2);
        QVERIFY(!q.exec());
        QCOMPARE(q.lastError().driverText(), QStringLiteral("Parameter count mismatch"));

        // Batch execution.
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO t (a, c) VALUES (?, ?)")));
        q.addBindValue(QVariantList{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3")});
        q.addBindValue(QVariantList{1, 2, 3});
        // Each list holds one column's values, so three rows are inserted: (r1, 1), (r2, 2) and
        // (r3, 3). The sum is 1 + 2 + 3 = 6; the earlier row with c = 7 has a = 'twice' and does
        // not match 'r%'.
        QVERIFY2(q.execBatch(), qPrintable(q.lastError().text()));
        QCOMPARE(scalar(db, QStringLiteral("SELECT sum(c) FROM t WHERE a LIKE 'r%'")).toInt(), 6);
    }

    void valuesAndTypes()
    {
        QSqlDatabase db = openDb();
        QVERIFY(run(db, QStringLiteral("CREATE TABLE v (id INTEGER PRIMARY KEY, big BIGINT, n INT, "
                                       "r REAL, t TEXT, b BLOB, d DATETIME, flag BOOLEAN)")));
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO v (big, n, r, t, b, d, flag) VALUES (?, ?, ?, ?, ?, ?, ?)")));
        // This is 2^53 + 1, so a detour through double anywhere on the way in or out would return
        // ...992 and fail the comparison.
        const qint64 big = Q_INT64_C(9007199254740993); // not exact as a double
        // The length is passed because the bytes begin with a zero; a length taken from the text
        // would be 0.
        const QByteArray blob("\x00\x01\xff", 3);
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7, 890), QTimeZone::UTC);
        q.addBindValue(big);
        // A null QVariant is stored as SQL NULL whatever its type. It comes back valid but null,
        // with the type QString and not int, as checked below.
        q.addBindValue(QVariant(QMetaType::fromType<int>())); // NULL
        q.addBindValue(2.5);
        q.addBindValue(QStringLiteral("Grüße ☕"));
        q.addBindValue(blob);
        q.addBindValue(when);
        q.addBindValue(true);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QCOMPARE(q.lastInsertId(), QVariant(qint64(1)));
        QCOMPARE(q.numRowsAffected(), 1);
        QCOMPARE(q.size(), -1);

        // Unsigned 64-bit values are stored as decimal text.
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO v (t) VALUES (?)")));
        // 2^64 - 1 does not fit SQLite's signed 64-bit integer. As text no digit is lost, though
        // the stored value then compares and sorts as text.
        q.addBindValue(quint64(18446744073709551615ULL));
        QVERIFY(q.exec());
        QCOMPARE(scalar(db, QStringLiteral("SELECT typeof(t) || ':' || t FROM v WHERE id = 2")).toString(),
                 QStringLiteral("text:18446744073709551615"));

        QVERIFY(q.exec(QStringLiteral("SELECT big, n, r, t, b, d, flag, id FROM v WHERE id = 1")));
        QVERIFY(q.isSelect());
        QVERIFY(q.next());
        // A value's type follows what SQLite stored in that row, while the record further down
        // follows the column's declaration. The two differ for big: the value is a qint64, the
        // field of the BIGINT column a QString.
        QCOMPARE(q.value(0).metaType(), QMetaType::fromType<qint64>());
        QCOMPARE(q.value(0).toLongLong(), big);
        QVERIFY(q.value(1).isNull());
        QVERIFY(q.value(1).isValid());
        QCOMPARE(q.value(1).metaType(), QMetaType::fromType<QString>());
        QCOMPARE(q.value(2).toDouble(), 2.5);
        QCOMPARE(q.value(3).toString(), QStringLiteral("Grüße ☕"));
        QCOMPARE(q.value(4).toByteArray(), blob);
        // Dates are stored as ISO 8601 text with milliseconds and a Z for UTC, and are read back
        // as that text, not as a QDateTime.
        QCOMPARE(q.value(5).toString(), QStringLiteral("2026-03-04T05:06:07.890Z"));
        QCOMPARE(q.value(6).toInt(), 1);

        // Field types come from the declared column types.
        const QSqlRecord rec = q.record();
        QCOMPARE(rec.field(0).metaType(), QMetaType::fromType<QString>()); // BIGINT
        QCOMPARE(rec.field(1).metaType(), QMetaType::fromType<int>());
        QCOMPARE(rec.field(2).metaType(), QMetaType::fromType<double>());
        QCOMPARE(rec.field(4).metaType(), QMetaType::fromType<QByteArray>());
        QCOMPARE(rec.field(5).metaType(), QMetaType::fromType<QString>()); // DATETIME
        QCOMPARE(rec.field(6).metaType(), QMetaType::fromType<bool>());
        QCOMPARE(rec.field(7).tableName(), QStringLiteral("v"));

        // Precision policy for floats.
        q.setNumericalPrecisionPolicy(QSql::LowPrecisionInt32);
        // The policy is set before exec() because the first row is already fetched there. The
        // stored 2.5 then arrives as an int; only its type is checked.
        QVERIFY(q.exec(QStringLiteral("SELECT r FROM v WHERE id = 1")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).metaType(), QMetaType::fromType<int>());

        // An empty select still knows its columns.
        QSqlQuery none(db);
        // No row matches, so the columns and their types have to come from the compiled statement
        // itself. That is also how isSelect() can be true without a row.
        QVERIFY(none.exec(QStringLiteral("SELECT n, r FROM v WHERE id = -1")));
        QVERIFY(none.isSelect());
        QCOMPARE(none.record().count(), 2);
        QCOMPARE(none.record().field(0).metaType(), QMetaType::fromType<int>());
        QVERIFY(!none.next());
        QSqlQuery inactive(db);
        QVERIFY(!inactive.lastInsertId().isValid());
        QVERIFY(inactive.record().isEmpty());
    }

    void tableInformation()
    {
        QSqlDatabase db = openDb();
        QVERIFY(run(db, QStringLiteral("CREATE TABLE items (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                       "name TEXT NOT NULL DEFAULT 'it''s', qty INT DEFAULT 3, "
                                       "price NUMERIC(10,2), total REAL GENERATED ALWAYS AS (qty * price))")));
        QVERIFY(run(db, QStringLiteral("CREATE VIEW cheap AS SELECT * FROM items WHERE price < 1")));
        QVERIFY(run(db, QStringLiteral("CREATE TABLE pair (a INT, b TEXT, PRIMARY KEY (a, b))")));

        QSqlRecord rec = db.record(QStringLiteral("items"));
        QCOMPARE(rec.count(), 5); // the generated column is listed too
        QVERIFY(rec.field(QStringLiteral("id")).isAutoValue());
        QCOMPARE(rec.field(QStringLiteral("id")).metaType(), QMetaType::fromType<int>());
        QCOMPARE(rec.field(QStringLiteral("name")).requiredStatus(), QSqlField::Required);
        // The default is the SQL literal with only its outer quotes taken off: 'it''s' becomes
        // it''s, and the doubled quote inside stays doubled.
        QCOMPARE(rec.field(QStringLiteral("name")).defaultValue().toString(), QStringLiteral("it''s"));
        QCOMPARE(rec.field(QStringLiteral("qty")).defaultValue().toString(), QStringLiteral("3"));
        // The size in NUMERIC(10,2) must not get in the way of recognising the type as a
        // floating-point one.
        QCOMPARE(rec.field(QStringLiteral("price")).metaType(), QMetaType::fromType<double>());
        QCOMPARE(rec.field(QStringLiteral("total")).tableName(), QStringLiteral("items"));

        const QSqlIndex pk = db.primaryIndex(QStringLiteral("pair"));
        QCOMPARE(pk.count(), 2);
        QVERIFY(!pk.field(0).isAutoValue()); // INT PRIMARY KEY is not the row id

        // With no part quoted, the whole text counts as one table name containing a dot, and no
        // such table exists. Quoting the parts makes the dot a separator between schema and table.
        QCOMPARE(db.record(QStringLiteral("main.items")).count(), 0); // unescaped schema part
        QCOMPARE(db.record(QStringLiteral("\"main\".\"items\"")).count(), 5);

        const QStringList tables = db.tables(QSql::Tables);
        QVERIFY(tables.contains(QStringLiteral("items")));
        QVERIFY(!tables.contains(QStringLiteral("cheap")));
        QCOMPARE(db.tables(QSql::Views), QStringList{QStringLiteral("cheap")});
        QVERIFY(db.tables(QSql::SystemTables).contains(QStringLiteral("sqlite_master")));
    }

    // Each row gives a name, its escaped form, and what stripping the escaped form returns. A dot
    // separates parts only if at least one part is already escaped; otherwise it belongs to the
    // name and is quoted with it.
    void identifiers_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("escaped");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("plain") << "recordings" << "\"recordings\"" << "recordings";
        QTest::newRow("already escaped") << "[x y]" << "[x y]" << "x y";
        QTest::newRow("inner quote doubled") << "we\"ird" << "\"we\"\"ird\"" << "we\"ird";
        // Doubling the inner quote keeps the whole text one identifier. Left single, it would end
        // the name after the a, and the rest would be read as SQL.
        QTest::newRow("quote cannot break out") << "a\" ; DROP TABLE t; --" << "\"a\"\" ; DROP TABLE t; --\""
                                                << "a\" ; DROP TABLE t; --";
        QTest::newRow("dotted, none escaped") << "main.t" << "\"main.t\"" << "main.t";
        QTest::newRow("dotted, left escaped") << "\"main\".t" << "\"main\".\"t\"" << "main.t";
        QTest::newRow("empty") << "" << "" << "";
    }

    void identifiers()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, escaped);
        QFETCH(QString, stripped);
        QSqlDatabase db = openDb();
        QSqlDriver *drv = db.driver();
        const QString e = drv->escapeIdentifier(identifier, QSqlDriver::TableName);
        QCOMPARE(e, escaped);
        // Stripping undoes the escaping, so for a plain name the round trip gives back the input.
        // A name passed in already escaped comes back without its delimiters: [x y] gives x y.
        QCOMPARE(drv->stripDelimiters(e, QSqlDriver::TableName), stripped);
        if (!identifier.isEmpty()) {
            QVERIFY(drv->isIdentifierEscaped(e, QSqlDriver::FieldName) || e.contains(u'.'));
            // The escaped name works as a real table name.
            QSqlQuery q(db);
            // Dotted names are left out, as a quoted schema part would address another database
            // and not name the table. For the others, record() is given the unescaped input and
            // must find the one column x of the table just created.
            if (!identifier.contains(u'.')) {
                QVERIFY2(q.exec(QStringLiteral("CREATE TABLE %1 (x)").arg(e)), qPrintable(q.lastError().text()));
                QCOMPARE(db.record(identifier).count(), 1);
            }
        }
    }

    // A transaction that reads before it writes, begun while another connection writes
    // (the search index's rebuild does, beside the store's), waits for that write like a
    // single statement does, instead of being refused at its first write.
    void transactionWaitsForAnotherWriter()
    {
        const QString file = QStringLiteral("writers-%1.db").arg(++m_serial);
        QSqlDatabase db = openDb(file);
        QVERIFY(run(db, QStringLiteral("CREATE TABLE t (x)")));
        QSqlDatabase other = openDb(file);
        // The insert makes this connection hold the file's write lock until it commits, which
        // happens only inside the busy handler below.
        QVERIFY(other.transaction());
        QVERIFY(run(other, QStringLiteral("INSERT INTO t VALUES (1)")));
        // The other writer commits once this connection waits for it.
        struct Wait
        {
            QSqlDatabase *other;
            int waits = 0;
        } wait{&other};
        sqlite3 *handle = db.driver()->handle().value<sqlite3 *>();
        // SQLite keeps one busy handler per connection, so this replaces the timeout set at
        // opening. The first call commits the other transaction and returns 1, which makes SQLite
        // try the lock again. The handler may use the other connection but not the one that is
        // waiting. The bound of 1000 calls turns a lock that is never released into a failure
        // instead of an endless loop.
        sqlite3_busy_handler(
            handle,
            [](void *data, int) {
                auto *w = static_cast<Wait *>(data);
                if (w->waits++ == 0)
                    w->other->commit();
                return w->waits < 1000 ? 1 : 0;
            },
            &wait);
        // The wait has to happen here, at the begin. If the lock were taken only at the first
        // write, the count below would be read before the other commit and give 0, and SQLite can
        // refuse such a late write without calling the busy handler.
        QVERIFY(db.transaction());
        QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM t")).toInt(), 1);
        QVERIFY(run(db, QStringLiteral("INSERT INTO t VALUES (2)")));
        QVERIFY(db.commit());
        QVERIFY(wait.waits > 0);
        // Two rows: the 1 from the other connection and the 2 from this one.
        QCOMPARE(scalar(other, QStringLiteral("SELECT count(*) FROM t")).toInt(), 2);
    }

    void transactions()
    {
        QSqlDatabase db = openDb();
        QVERIFY(run(db, QStringLiteral("CREATE TABLE t (x)")));
        QVERIFY(db.transaction());
        QVERIFY(run(db, QStringLiteral("INSERT INTO t VALUES (1)")));
        QVERIFY(db.rollback());
        QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
        QVERIFY(db.transaction());
        // SQLite does not nest transactions. The refused begin leaves the first one open, so the
        // insert and commit after it still succeed, while a second commit finds nothing left to
        // commit.
        QVERIFY(!db.transaction());
        QCOMPARE(db.lastError().type(), QSqlError::TransactionError);
        QCOMPARE(db.lastError().driverText(), QStringLiteral("Unable to begin transaction"));
        QVERIFY(run(db, QStringLiteral("INSERT INTO t VALUES (1)")));
        QVERIFY(db.commit());
        QVERIFY(!db.commit());
        QCOMPARE(db.lastError().driverText(), QStringLiteral("Unable to commit transaction"));
        QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM t")).toInt(), 1);
    }

    void notifications()
    {
        QSqlDatabase db = openDb();
        QVERIFY(run(db, QStringLiteral("CREATE TABLE watched (x)")));
        QVERIFY(run(db, QStringLiteral("CREATE TABLE other (x)")));
        QSqlDriver *drv = db.driver();
        QSignalSpy spy(drv, &QSqlDriver::notification);

        QVERIFY(drv->subscribeToNotification(QStringLiteral("watched")));
        // The expected warning has to be announced before the call that prints it; the test also
        // fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             "QSQLCipherDriver::subscribeToNotification: Already subscribing to 'watched'.");
        QVERIFY(!drv->subscribeToNotification(QStringLiteral("watched")));
        QCOMPARE(drv->subscribedToNotifications(), QStringList{QStringLiteral("watched")});

        QVERIFY(run(db, QStringLiteral("INSERT INTO other VALUES (1)")));
        QVERIFY(run(db, QStringLiteral("INSERT INTO watched VALUES (1)")));
        QVERIFY(run(db, QStringLiteral("INSERT INTO watched VALUES (2)")));
        // Nothing may arrive while the writes run: a slot called in the middle of a statement
        // could use the connection while SQLite is still busy with it. QTRY_COMPARE then runs the
        // event loop until both notifications are in.
        QCOMPARE(spy.count(), 0); // delivered from the event loop
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("watched"));
        QCOMPARE(spy.at(0).at(1).value<QSqlDriver::NotificationSource>(), QSqlDriver::UnknownSource);
        // The payload is 2 for the second insert, which here is both its row id and its value of
        // x. The insert into the other table sent nothing.
        QCOMPARE(spy.at(1).at(2), QVariant(qlonglong(2)));

        QVERIFY(drv->unsubscribeFromNotification(QStringLiteral("watched")));
        QTest::ignoreMessage(QtWarningMsg,
                             "QSQLCipherDriver::unsubscribeFromNotification: Not subscribed to 'watched'.");
        QVERIFY(!drv->unsubscribeFromNotification(QStringLiteral("watched")));
        QVERIFY(run(db, QStringLiteral("INSERT INTO watched VALUES (3)")));
        // Notifications come late, so the event loop needs time to run before an unchanged count
        // says anything.
        QTest::qWait(20);
        QCOMPARE(spy.count(), 2);

        db.close();
        QTest::ignoreMessage(QtWarningMsg, "QSQLCipherDriver::subscribeToNotification: Database not open.");
        QVERIFY(!drv->subscribeToNotification(QStringLiteral("watched")));
    }

    void resultsAfterClose()
    {
        QSqlDatabase db = openDb();
        QVERIFY(run(db, QStringLiteral("CREATE TABLE t (x)")));
        QVERIFY(run(db, QStringLiteral("INSERT INTO t VALUES (1), (2), (3)")));
        QSqlQuery q(db);
        // Forward-only keeps no rows back, so each further next() has to ask SQLite, and after the
        // close there is nothing it could still answer from.
        q.setForwardOnly(true);
        QVERIFY(q.exec(QStringLiteral("SELECT x FROM t ORDER BY x")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(q.next()); // the prefetched row came first, this one is a real step

        db.close();
        QVERIFY(!db.isOpen());
        // The third row was never read. Closing the connection ends the query's statement, and
        // next() must report that as an error instead of touching the closed handle.
        QVERIFY(!q.next());
        QCOMPARE(q.lastError().driverText(), QStringLiteral("Unable to fetch row"));
        QCOMPARE(q.lastError().databaseText(), QStringLiteral("No query"));
        QCOMPARE(q.lastError().type(), QSqlError::ConnectionError);
        QVERIFY(!q.exec(QStringLiteral("SELECT 1")));
        QCOMPARE(q.numRowsAffected(), -1);
    }

    void lockedDatabase()
    {
        const QString file = QStringLiteral("locked.db");
        QSqlDatabase holder = openDb(file);
        QVERIFY(run(holder, QStringLiteral("CREATE TABLE t (x)")));
        // An exclusive transaction takes the write lock at once, without a write of its own, so
        // the waiter's insert is blocked until the ROLLBACK.
        QVERIFY(run(holder, QStringLiteral("BEGIN EXCLUSIVE")));
        QSqlDatabase waiter = openDb(file, QStringLiteral("QSQLITE_BUSY_TIMEOUT=150"));
        QSqlQuery q(waiter);
        QElapsedTimer t;
        t.start();
        QVERIFY(!q.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        // The insert must wait out its 150 ms before it fails; the 10 ms below that allow for
        // timer rounding. A driver that ignored the option would wait the default 5000 ms and
        // still pass this line, since only the lower bound is checked.
        QVERIFY(t.elapsed() >= 140);
        QCOMPARE(q.lastError().nativeErrorCode(), QString::number(SQLITE_BUSY));
        QVERIFY(q.lastError().databaseText().contains(QStringLiteral("locked")));
        QVERIFY(run(holder, QStringLiteral("ROLLBACK")));
        // The same query object works once the lock is gone, so a busy error does not leave it
        // unusable.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
    }

    void adoptedConnection()
    {
        // The driver can also be built around a handle opened elsewhere. It then counts as open
        // from the start, without a call to open(), and queries run on that handle.
        sqlite3 *raw = nullptr;
        QCOMPARE(sqlite3_open(":memory:", &raw), SQLITE_OK);
        auto *drv = new QSQLCipherDriver(raw);
        QVERIFY(drv->isOpen());
        QVERIFY(!drv->isOpenError());
        // QSqlDatabase takes ownership of the driver here, so the test must not delete it.
        QSqlDatabase db = QSqlDatabase::addDatabase(drv, QStringLiteral("adopted"));
        QCOMPARE(scalar(db, QStringLiteral("SELECT 40 + 2")).toInt(), 42);
    }
};

// Sets up a QCoreApplication without a GUI, whose event loop the notifications test needs.
QTEST_GUILESS_MAIN(TestSqlCipherDriver)
#include "tst_sqlcipherdriver.moc"
