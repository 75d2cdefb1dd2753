/*
 * Keeps one primary program per user with a file lock and a local socket beside it. The lock alone
 * decides the role in claim(); the socket only carries messages, so a leftover socket file has no
 * say in it. A primary calls claim(), then listen(), then handleMessages(), as each builds on what
 * the one before left in m_lockFd or m_server. A second process needs neither and goes straight to
 * send().
 */
#include "App/linux/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Utils/Logger.h"

namespace {

QString baseName()
{
    const QString app = QCoreApplication::applicationName();
    return app.isEmpty() ? QStringLiteral("Tolvan") : app;
}

QString uidText()
{
    return QString::number(::geteuid());
}

// The uid of the process at the other end of a local socket, or -1.
qint64 peerUid(qintptr descriptor)
{
    // The kernel fills in these credentials, not the peer. A 32-bit uid fits in qint64 without
    // turning negative, which leaves -1 free to mean failure.
    struct ucred cred = {};
    socklen_t length = sizeof(cred);
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return -1;
    return qint64(cred.uid);
}

} // namespace

SingleInstance::Switches SingleInstance::parse(const QStringList &arguments)
{
    Switches switches;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--quit"))
            switches.quit = true;
        else if (arguments.at(i) == QLatin1String("--relaunch"))
            switches.relaunch = true;
    }
    return switches;
}

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder)
{
}

SingleInstance::~SingleInstance()
{
    // The server goes before the lock: a process that takes the lock next finds
    // no listener of ours.
    delete m_server;
    m_server = nullptr;
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

// With the folder /run/user/1000, the name Tolvan and the uid 1000 this gives
// /run/user/1000/Tolvan-1000.lock. The path is built afresh at each call, so the application name
// has to be set before claim() and stay as it is.
QString SingleInstance::lockPath() const
{
    return m_folder + QStringLiteral("/%1-%2.lock").arg(baseName(), uidText());
}

QString SingleInstance::serverPath() const
{
    return m_folder + QStringLiteral("/%1_IPC-%2").arg(baseName(), uidText());
}

SingleInstance::Role SingleInstance::claim(bool relaunch, int attempts, int intervalMs)
{
    // A repeated call keeps the lock already held; a second open of the file would conflict with
    // it even within this process.
    if (m_lockFd >= 0)
        return Role::Primary;
    if (m_folder.isEmpty() || !QDir(m_folder).exists()) {
        m_problem = QStringLiteral("no runtime folder");
        return Role::Primary;
    }
    const QByteArray path = QFile::encodeName(lockPath());
    // O_CLOEXEC matters for the lock: a program started from here would otherwise inherit the
    // descriptor and keep the lock held after the primary had ended. With O_NOFOLLOW a symbolic
    // link at this path makes the open fail.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_problem = QStringLiteral("%1: %2").arg(lockPath(), QString::fromLocal8Bit(std::strerror(errno)));
        return Role::Primary;
    }
    // The first try comes before any wait. With relaunch and the default values there are up to
    // 151 tries with 150 pauses of 200 ms between them, about 30 s; without relaunch there is one
    // try.
    for (int attempt = 0;; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_lockFd = fd;
            return Role::Primary;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_problem = QStringLiteral("%1: %2").arg(lockPath(), QString::fromLocal8Bit(std::strerror(errno)));
            ::close(fd);
            return Role::Primary;
        }
        if (!relaunch || attempt >= attempts)
            break;
        QThread::msleep(intervalMs);
    }
    ::close(fd);
    return Role::Second;
}

bool SingleInstance::listen()
{
    if (m_server)
        return m_server->isListening();
    // A primary running without the lock must not listen: the removal below could take away the
    // socket of a live primary.
    if (m_lockFd < 0)
        return false;
    // Only the lock holder gets here: a socket file left there is a dead primary's.
    QLocalServer::removeServer(serverPath());
    // Made without a parent, as the destructor deletes it by hand to have it gone before the lock.
    m_server = new QLocalServer;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverPath()))
        return false;
    QFile::setPermissions(serverPath(), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

bool SingleInstance::send(const QByteArray &message) const
{
    QLocalSocket socket;
    socket.connectToServer(serverPath(), QIODevice::ReadWrite);
    if (!socket.waitForConnected(kConnectWaitMs))
        return false;
    socket.write(message);
    // waitForBytesWritten() also returns false when nothing is left to write, so an empty buffer
    // counts as sent too.
    const bool written = socket.waitForBytesWritten(kWriteWaitMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWriteWaitMs);
    return written;
}

void SingleInstance::handleMessages(std::function<void(const QString &)> handler)
{
    m_handler = std::move(handler);
    // Without a server the handler is stored but nothing is connected, so listen() has to come
    // first.
    if (!m_server)
        return;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    // Connections that came in during start-up are answered on the first turn.
    if (m_server->hasPendingConnections())
        QMetaObject::invokeMethod(this, &SingleInstance::onNewConnection, Qt::QueuedConnection);
}

void SingleInstance::onNewConnection()
{
    // Takes all waiting connections in one go. The queued call from handleMessages() and the
    // signal may both come for the same connection; the later one finds the queue empty and does
    // nothing.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        const qint64 uid = peerUid(socket->socketDescriptor());
        // A peer whose uid could not be read comes back as -1, matches no user and is turned away
        // as well.
        if (uid != qint64(::geteuid())) {
            Logger::instance()->log(Logger::WARNING,
                                    QStringLiteral("Single instance: closed a connection from another user (uid %1)")
                                        .arg(uid),
                                    QStringLiteral(__FILE__));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Blocks this thread for up to kReadWaitMs. If nothing arrives in that time, the handler
        // is still called, with an empty message.
        if (socket->bytesAvailable() == 0)
            socket->waitForReadyRead(kReadWaitMs);
        const QString message = QString::fromUtf8(socket->readAll()).trimmed();
        socket->deleteLater();
        if (m_handler)
            m_handler(message);
    }
}
