#pragma once

#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"

#include "tests/support/LibrarySeed.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>
#include <utility>

#include <sqlcipher/sqlite3.h>

// A fresh library in a temporary home: a real database file opened by the
// database manager and a store bound to it.
struct StoreFixture
{
    StoreFixture()
    {
        static const bool registered = [] {
            registerQSQLCipherDriver();
            return true;
        }();
        Q_UNUSED(registered);
        libraryDir = home.makeDir(QStringLiteral("Tolvan"));
        recordsDir = libraryDir + QStringLiteral("/Records");
        QDir().mkpath(recordsDir);
        QDir().mkpath(libraryDir + QStringLiteral("/sidecars"));
        LibraryPaths::setLibraryDir(libraryDir);
        database = std::make_unique<DatabaseManager>();
        opened = database->init(libraryDir + QStringLiteral("/.tolvan.sqlite3"), QString());
        store = std::make_unique<RecordingManager>();
        bound = opened && store->init(QString(DatabaseManager::CONNECTION_NAME));
    }

    ~StoreFixture()
    {
        store.reset();
        database.reset();
    }

    bool ok() const { return opened && bound; }

    // Closes the library and opens it again, as the next start does; with a key, the
    // library is encrypted with it on the way.
    void reopen(const QString &key = QString())
    {
        this->key = key;
        store.reset();
        database = std::make_unique<DatabaseManager>();
        opened = database->init(libraryDir + QStringLiteral("/.tolvan.sqlite3"), key);
        store = std::make_unique<RecordingManager>();
        bound = opened && store->init(QString(DatabaseManager::CONNECTION_NAME));
        QVERIFY(ok());
    }

    // The search index checked and, where due, made anew, as the program does once its
    // window is up; false when that did not end in time.
    bool repairIndex()
    {
        store->checkSearchIndex(libraryDir + QStringLiteral("/.tolvan.sqlite3"), key);
        return QTest::qWaitFor([this] { return !store->searchIndexRepairBusy(); }, 120000);
    }

    // No recordings, folders or search entries left.
    void clearLibrary() const
    {
        for (const char *table : {"recordings", "folders", "recordings_fts"})
            QSqlQuery(db()).exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    }

    // Only `count` generated recordings (see TestSupport::seedLibrary).
    bool seedLibrary(int count, int transcriptWords = 20) const
    {
        clearLibrary();
        return TestSupport::seedLibrary(libraryDir, count, transcriptWords);
    }

    // `count` generated recordings whose search index a quit during a repair left marked,
    // opened as the next start does: the searches scan until the index is made anew.
    // With a key, the library is encrypted.
    bool seedMarkedLibrary(int count, const QString &withKey = QString())
    {
        if (!seedLibrary(count))
            return false;
        DatabaseManager::markSearchIndexDamaged(db(), QStringLiteral("quit during a repair"));
        reopen(withKey);
        return ok() && !DatabaseManager::s_ftsAvailable;
    }

    QSqlDatabase db() const { return QSqlDatabase::database(QString(DatabaseManager::CONNECTION_NAME)); }

    // One value of a row, read behind the store's back.
    QVariant value(const QString &sql, const QVariantList &binds = {}) const
    {
        QSqlQuery query(db());
        query.prepare(sql);
        for (const QVariant &bind : binds)
            query.addBindValue(bind);
        if (!query.exec() || !query.next())
            return {};
        return query.value(0);
    }

    bool exec(const QString &sql, const QVariantList &binds = {}) const
    {
        QSqlQuery query(db());
        query.prepare(sql);
        for (const QVariant &bind : binds)
            query.addBindValue(bind);
        return query.exec();
    }

    // A file with some bytes in it, made in the Records folder.
    QString touch(const QString &name, const QByteArray &data = QByteArrayLiteral("x")) const
    {
        const QString path = name.startsWith(QLatin1Char('/')) ? name : recordsDir + QLatin1Char('/') + name;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(data);
        return path;
    }

    TestSupport::TempHome home;
    QString libraryDir;
    QString key; // the library's, from the last reopen
    QString recordsDir;
    std::unique_ptr<DatabaseManager> database;
    std::unique_ptr<RecordingManager> store;
    bool opened = false;
    bool bound = false;
};

// The statements a connection runs, as SQLite starts them.
class StatementLog
{
public:
    explicit StatementLog(sqlite3 *handle)
        : m_handle(handle)
    {
        sqlite3_trace_v2(
            handle, SQLITE_TRACE_STMT,
            [](unsigned, void *context, void *statement, void *) {
                static_cast<StatementLog *>(context)->m_sql.append(
                    QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement))));
                return 0;
            },
            this);
    }
    ~StatementLog() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    // The statements since the last call, the check of the library's version left out.
    QStringList take()
    {
        QStringList sql = std::exchange(m_sql, {});
        sql.removeAll(QStringLiteral("PRAGMA main.data_version"));
        return sql;
    }

private:
    sqlite3 *m_handle;
    QStringList m_sql;
};
