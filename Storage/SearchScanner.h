#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>

#include "Storage/ConnectionKey.h"
#include "Storage/SearchScan.h"

// SearchScan for the search box, off the window's thread: on a thread of its own with
// a connection of its own to the library, opened at the first scan and kept. A new scan
// stops the one under way, whose ids are never delivered. Main thread, but for the scan.
class SearchScanner : public QObject
{
    Q_OBJECT

public:
    // What a scan under way tells: its answer only, or also what it has found so far,
    // which its answer then keeps (SearchScan::run).
    enum class Tells { Answer, SoFar };
    explicit SearchScanner(Tells tells, QObject *parent = nullptr);
    // Stops the scan under way and closes the connection.
    ~SearchScanner() override;

    // The library to open: its database file and key (empty: plaintext).
    void setLibrary(const QString &path, const QString &key);
    bool hasLibrary() const { return !m_path.isEmpty(); }
    QString libraryPath() const { return m_path; }
    QString libraryKey() const { return m_keys ? m_keys->key() : QString(); }
    // Starts a scan and returns its request number, which scanned() gives back.
    int scan(const SearchScan::Query &query);

signals:
    // What a scan under way has found so far (SearchScan::SoFar), before scanned(); with
    // Tells::SoFar only.
    void found(int request, const QList<int> &ids);
    // The ids found, best first; empty, with a warning logged, when the scan failed.
    void scanned(int request, const QList<int> &ids);

private:
    const Tells m_tells;
    QThreadPool m_thread; // one thread, kept: the connection belongs to it
    std::shared_ptr<std::atomic<int>> m_latest;
    std::shared_ptr<std::atomic<bool>> m_closing; // the destructor runs: a key's derivation stops
    QString m_connectionName;
    QString m_path;
    std::shared_ptr<ConnectionKey> m_keys;
};
