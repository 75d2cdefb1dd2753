#pragma once

#include <QString>

// An exclusive advisory lock on a library folder, held for the whole run: a
// second program on the same library (another user session, a moved library,
// a stale configuration) learns that it is in use before it touches anything.
// The lock goes with the process, also when it crashes.
class LibraryLock
{
public:
    enum Result {
        Locked,      // this process holds the folder
        InUse,       // another process holds it
        Unsupported, // the file system has no locks; nothing is guarded
        Missing,     // the folder does not exist (yet)
    };

    LibraryLock() = default;
    ~LibraryLock();
    LibraryLock(const LibraryLock &) = delete;
    LibraryLock &operator=(const LibraryLock &) = delete;

    // Locks `folder` without waiting; a lock held on another folder is released
    // once the new one is held. Locking the folder already held is Locked.
    Result acquire(const QString &folder);
    void release();
    bool holds(const QString &folder) const;
    QString folder() const { return m_folder; }
    // The system's reason for the last Unsupported result.
    QString lastError() const { return m_error; }

private:
    int m_fd = -1;
    QString m_folder;
    QString m_error;
};
