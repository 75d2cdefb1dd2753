/*
 * Guards a library folder with flock() on a descriptor of the folder itself, so no lock file is
 * needed. The lock lives as long as m_fd stays open: acquire() stores the descriptor, and
 * release() or the destructor closes it.
 */
#include "Storage/LibraryLock.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_CLOEXEC keeps a started program from inheriting the descriptor, which would hold the lock
// after this process ends.
int openFolder(const QString &folder)
{
    return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

LibraryLock::~LibraryLock()
{
    release();
}

void LibraryLock::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_folder.clear();
}

bool LibraryLock::holds(const QString &folder) const
{
    if (m_fd < 0)
        return false;
    struct stat held {};
    struct stat asked {};
    if (::fstat(m_fd, &held) != 0 || ::stat(QFile::encodeName(folder).constData(), &asked) != 0)
        return false;
    // Device and inode identify the folder, so another spelling of the path or a symbolic link to
    // it counts as the same.
    return held.st_dev == asked.st_dev && held.st_ino == asked.st_ino;
}

LibraryLock::Result LibraryLock::acquire(const QString &folder)
{
    // A second descriptor of the same folder would conflict with our own lock.
    if (holds(folder))
        return Locked;
    const int fd = openFolder(folder);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return errno == ENOENT || errno == ENOTDIR ? Missing : Unsupported;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // close() may change errno, so it is saved first.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return InUse;
        m_error = QString::fromLocal8Bit(std::strerror(err));
        return Unsupported;
    }
    // Only now is the old lock dropped; each failure above leaves it held.
    release();
    m_fd = fd;
    m_folder = folder;
    return Locked;
}
