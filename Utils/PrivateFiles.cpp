#include "Utils/PrivateFiles.h"

#include <QDirIterator>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns 1 when the entry lost permissions, 0 when it had none to lose or is a link,
// -1 when it could not be read or changed.
int narrow(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::lstat(native.constData(), &info) != 0)
        return -1;
    if (S_ISLNK(info.st_mode) || (info.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return 0;
    return ::chmod(native.constData(), info.st_mode & S_IRWXU) == 0 ? 1 : -1;
}

} // namespace

namespace PrivateFiles {

void restrictNewFiles()
{
    const mode_t previous = ::umask(S_IRWXG | S_IRWXO);
    ::umask(previous | S_IRWXG | S_IRWXO);
}

int narrowTree(const QString &root)
{
    if (root.isEmpty())
        return 0;
    int narrowed = qMax(0, narrow(root));
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        narrowed += qMax(0, narrow(it.next()));
    return narrowed;
}

bool narrowFile(const QString &path)
{
    return narrow(path) >= 0;
}

int openRegular(const QString &path, int flags, bool followLinks)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          flags | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW), 0600);
    if (fd < 0)
        return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = ENXIO;
        return -1;
    }
    // Reads and writes of a regular file wait as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace PrivateFiles
