#include "Storage/SearchScanner.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlcipher/sqlite3.h>

#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Utils/Logger.h"

namespace {

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

} // namespace

SearchScanner::SearchScanner(QObject *parent)
    : QObject(parent)
    , m_latest(std::make_shared<std::atomic<int>>(0))
{
    static std::atomic<int> serial{0};
    m_connectionName = QStringLiteral("tolvan-search-scan-%1").arg(++serial);
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
}

SearchScanner::~SearchScanner()
{
    ++*m_latest;
    m_thread.start([name = m_connectionName] {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    });
    m_thread.waitForDone();
}

void SearchScanner::setLibrary(const QString &path, const QString &key)
{
    m_path = path;
    m_key = key;
}

int SearchScanner::scan(const SearchScan::Query &query)
{
    const int request = ++*m_latest;
    m_thread.start([this, latest = m_latest, request, query, name = m_connectionName, path = m_path, key = m_key] {
        if (latest->load() != request)
            return;
        QString error;
        if (!QSqlDatabase::database(name, false).isOpen()) {
            QSqlDatabase::removeDatabase(name);
            DatabaseManager::openConnection(name, path, key, &error);
        }
        QSqlDatabase db = QSqlDatabase::database(name, false);
        sqlite3 *handle = db.isOpen() && db.driver() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
        bool ok = false;
        QList<int> ids;
        // Delivered on the object's thread; the destructor waits for this task, so the
        // object is there to post to.
        auto soFar = [this, &latest, request](const QList<int> &found) {
            if (latest->load() == request)
                QMetaObject::invokeMethod(
                    this, [this, request, found] { emit this->found(request, found); }, Qt::QueuedConnection);
        };
        if (handle)
            ids = SearchScan::run(handle, query, [&] { return latest->load() != request; }, &ok, &error, soFar);
        if (latest->load() != request)
            return;
        if (!ok) {
            log(Logger::WARNING, QStringLiteral("Search by scanning the texts failed: %1").arg(error));
            ids.clear();
        }
        QMetaObject::invokeMethod(
            this, [this, request, ids] { emit scanned(request, ids); }, Qt::QueuedConnection);
    });
    return request;
}
