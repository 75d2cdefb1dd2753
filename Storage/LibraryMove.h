#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// File-level part of moving a library folder: which files make a library, a
// checked copy with progress, cancellation and rollback, and deletion.
// Stateless; main thread (the progress callback keeps the interface alive).
class LibraryMove
{
public:
    enum CopyStatus {
        Ok = 0,
        NoLibrary = 1,
        SameFolder = 2,
        TargetHasLibrary = 3,
        TargetInsideLibrary = 4,
        NotEnoughSpace = 5,
        Cancelled = 6,
        Failed = 7,
    };

    struct CopyResult
    {
        CopyStatus status = Failed;
        QString error;
        int filesCopied = 0;
        qint64 bytesTotal = 0;
    };

    // (bytes done, bytes in total) -> go on.
    using Progress = std::function<bool(qint64, qint64)>;

    static QString databaseFileName();
    static bool hasLibrary(const QString &root);
    // The library's files relative to root, in copy order (the database last).
    static QStringList libraryFiles(const QString &root);
    static CopyResult copyLibrary(const QString &from, const QString &to, const Progress &progress = {});
    // Returns how many of the library's files could not be deleted.
    static int deleteLibrary(const QString &root);

    // Free bytes of the volume holding path; tests replace it to simulate a full disk.
    static std::function<qint64(const QString &)> s_freeSpace;
};
