/*
 * Runs each search scan as a task on a pool of one thread, where the database connection is also
 * opened, used and removed. Every request takes the next number from m_latest, and a task goes on
 * only while its own number is still the newest, so raising the counter is what stops older work.
 * Results go back to the object's thread as queued signals that carry the request number.
 */
#include "Storage/SearchScanner.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlcipher/sqlite3.h>

#include "Storage/QSQLCipherDriver.h"
#include "Utils/Logger.h"

namespace {

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

} // namespace

SearchScanner::SearchScanner(Tells tells, QObject *parent)
    : QObject(parent)
    , m_tells(tells)
    , m_latest(std::make_shared<std::atomic<int>>(0))
    , m_closing(std::make_shared<std::atomic<bool>>(false))
{
    // Connection names are shared by the whole process, so a serial number keeps two scanners
    // apart.
    static std::atomic<int> serial{0};
    m_connectionName = QStringLiteral("tolvan-search-scan-%1").arg(++serial);
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
}

SearchScanner::~SearchScanner()
{
    *m_closing = true;
    // Outdates the scan under way, so it stops at its next check and emits nothing; the closing
    // task queued next runs after it.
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
    // An encrypted library's key is derived once, by the first scan, and the derivation
    // stops when the scanner goes (a quit or a library switch does not wait it out).
    if (!m_keys || m_keys->path() != path || m_keys->key() != key)
        m_keys = std::make_shared<ConnectionKey>(path, key);
}

int SearchScanner::scan(const SearchScan::Query &query)
{
    const int request = ++*m_latest;
    m_thread.start([this, latest = m_latest, closing = m_closing, request, query, name = m_connectionName,
                    keys = m_keys] {
        // Of scans 1, 2 and 3 queued in quick succession, the first two may end here without a
        // read.
        if (latest->load() != request)
            return;
        QString error;
        if (!QSqlDatabase::database(name, false).isOpen()) {
            QSqlDatabase::removeDatabase(name);
            // Asks closing and not latest: a newer scan needs the same key, so it lets the
            // derivation finish.
            if (keys)
                keys->open(name, [&closing] { return closing->load(); }, &error);
        }
        QSqlDatabase db = QSqlDatabase::database(name, false);
        sqlite3 *handle = db.isOpen() && db.driver() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
        bool ok = false;
        QList<int> ids;
        // Delivered on the object's thread; the destructor waits for this task, so the
        // object is there to post to.
        SearchScan::SoFar soFar;
        if (m_tells == Tells::SoFar) {
            soFar = [this, &latest, request](const QList<int> &found) {
                if (latest->load() == request)
                    QMetaObject::invokeMethod(
                        this, [this, request, found] { emit this->found(request, found); }, Qt::QueuedConnection);
            };
        }
        if (handle)
            ids = SearchScan::run(handle, query, [&] { return latest->load() != request; }, &ok, &error, soFar);
        // Comes before the test of ok, since a stopped scan also returns false there and is no
        // failure to log.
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
