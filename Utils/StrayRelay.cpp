#include "Utils/StrayRelay.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QTcpSocket>
#include <QtEndian>

#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "Utils/BoundedReplyThread.h"

namespace {

// What a connection takes from the server's socket at a time, and lets wait for
// the manager's: Qt's socket to the server reads no further ahead than this.
constexpr qint64 kPiece = 64 * 1024;

// SOCKS5 (RFC 1928): the few codes a relay that only connects needs.
constexpr char kVersion = 5;
constexpr char kNoAuthentication = 0;
constexpr char kNoAcceptableMethod = char(0xff);
constexpr char kConnect = 1;
enum Reply : char {
    Succeeded = 0,
    GeneralFailure = 1,
    NetworkUnreachable = 3,
    HostUnreachable = 4,
    ConnectionRefused = 5,
    TtlExpired = 6,
    CommandNotSupported = 7,
    AddressTypeNotSupported = 8,
};
enum AddressType : char { IPv4 = 1, DomainName = 3, IPv6 = 4 };

// A reply to the manager's request: the code, and no address bound of the relay's own.
QByteArray answer(Reply code)
{
    QByteArray reply(10, '\0');
    reply[0] = kVersion;
    reply[1] = code;
    reply[3] = IPv4;
    return reply;
}

// Whether the connection to the relay comes from a socket of this process: the
// relay on 127.0.0.1 is the manager's, not a proxy for other users of the machine.
bool fromThisProcess(const QTcpSocket &client)
{
    rlimit files{};
    const int last = ::getrlimit(RLIMIT_NOFILE, &files) == 0 ? int(qMin<rlim_t>(files.rlim_cur, 65536)) : 1024;
    for (int fd = 0; fd < last; ++fd) {
        sockaddr_in own{};
        socklen_t size = sizeof own;
        if (::getsockname(fd, reinterpret_cast<sockaddr *>(&own), &size) != 0 || own.sin_family != AF_INET
            || qFromBigEndian(own.sin_port) != client.peerPort()
            || qFromBigEndian<quint32>(own.sin_addr.s_addr) != client.peerAddress().toIPv4Address())
            continue;
        sockaddr_in peer{};
        size = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &size) == 0 && peer.sin_family == AF_INET
            && qFromBigEndian(peer.sin_port) == client.localPort())
            return true;
    }
    return false;
}

Reply replyFor(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return HostUnreachable;
    case QAbstractSocket::ConnectionRefusedError:
        return ConnectionRefused;
    case QAbstractSocket::NetworkError:
        return NetworkUnreachable;
    case QAbstractSocket::SocketTimeoutError:
        return TtlExpired;
    default:
        return GeneralFailure;
    }
}

} // namespace

// One connection of the manager's through the relay: the SOCKS5 greeting and
// request, then the bytes each way, the server's within the relay's allowance.
class StrayRelayConnection : public QObject
{
    Q_OBJECT
public:
    StrayRelayConnection(StrayRelay *relay, QTcpSocket *client)
        : QObject(relay)
        , m_relay(relay)
        , m_client(client)
    {
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, &StrayRelayConnection::readClient);
        connect(client, &QTcpSocket::bytesWritten, this, &StrayRelayConnection::pump);
        connect(client, &QTcpSocket::disconnected, this, &StrayRelayConnection::clientGone);
    }

    // Forwards what the server sent, as far as the allowance and the manager's
    // socket take it.
    void pump()
    {
        if (m_state != State::Relaying)
            return;
        for (;;) {
            const qint64 room = qMin(m_relay->allowance(), kPiece - m_client->bytesToWrite());
            const qint64 available = m_server->bytesAvailable();
            if (room <= 0 || available <= 0)
                break;
            // A read that empties the socket's buffer asks for a byte more, so the
            // socket hears of it and reads from the system again.
            const QByteArray piece = m_server->read(room >= available ? available + 1 : room);
            if (piece.isEmpty())
                break;
            m_client->write(piece);
            m_relay->m_forwarded += piece.size();
        }
        if (m_server->bytesAvailable() > 0 && m_relay->allowance() <= 0)
            m_relay->m_holding = true;
        if (m_serverGone && m_server->bytesAvailable() <= 0)
            m_client->disconnectFromHost();
    }

    bool holding() const { return m_state == State::Relaying && m_server->bytesAvailable() > 0; }

private:
    enum class State { Greeting, Request, Connecting, Relaying, Ended };

    void readClient()
    {
        if (m_state == State::Relaying) {
            m_server->write(m_client->readAll());
            return;
        }
        m_pending += m_client->readAll();
        if (m_state == State::Greeting)
            greeting();
        if (m_state == State::Request)
            request();
    }

    void greeting()
    {
        if (m_pending.size() < 2)
            return;
        const int methods = quint8(m_pending.at(1));
        if (m_pending.at(0) != kVersion) {
            end();
            return;
        }
        if (m_pending.size() < 2 + methods)
            return;
        const bool plain = m_pending.mid(2, methods).contains(kNoAuthentication);
        const char method[] = {kVersion, plain ? kNoAuthentication : kNoAcceptableMethod};
        m_client->write(method, sizeof method);
        m_pending.remove(0, 2 + methods);
        if (!plain) {
            end();
            return;
        }
        m_state = State::Request;
    }

    void request()
    {
        if (m_pending.size() < 5)
            return;
        if (m_pending.at(0) != kVersion || m_pending.at(1) != kConnect) {
            fail(CommandNotSupported);
            return;
        }
        const char type = m_pending.at(3);
        const qsizetype addressSize = type == IPv4 ? 4 : type == IPv6 ? 16 : type == DomainName ? 1 + quint8(m_pending.at(4)) : -1;
        if (addressSize < 0) {
            fail(AddressTypeNotSupported);
            return;
        }
        if (m_pending.size() < 4 + addressSize + 2)
            return;
        const auto *address = reinterpret_cast<const uchar *>(m_pending.constData() + 4);
        QString host;
        if (type == IPv4)
            host = QHostAddress(qFromBigEndian<quint32>(address)).toString();
        else if (type == IPv6)
            host = QHostAddress(address).toString();
        else
            host = QString::fromLatin1(m_pending.mid(5, addressSize - 1));
        const quint16 port = qFromBigEndian<quint16>(address + addressSize);
        m_pending.remove(0, 4 + addressSize + 2);
        m_state = State::Connecting;
        connectServer(host, port);
    }

    void connectServer(const QString &host, quint16 port)
    {
        m_server = new QTcpSocket(this);
        m_server->setProxy(m_relay->m_upstream);
        // Qt's socket reads no more from the system than is forwarded.
        m_server->setReadBufferSize(kPiece);
        connect(m_server, &QTcpSocket::connected, this, [this] {
            m_state = State::Relaying;
            // Bound to no address of its own: the manager does not ask for one.
            m_client->write(answer(Succeeded));
            if (!m_pending.isEmpty())
                m_server->write(std::exchange(m_pending, {}));
            pump();
        });
        connect(m_server, &QTcpSocket::readyRead, this, &StrayRelayConnection::pump);
        connect(m_server, &QTcpSocket::disconnected, this, [this] {
            m_serverGone = true;
            pump();
        });
        connect(m_server, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (m_state == State::Connecting) {
                fail(replyFor(error));
            } else if (error != QAbstractSocket::RemoteHostClosedError && m_state == State::Relaying) {
                // The server's connection broke: the manager's breaks too, not as an
                // orderly end that would close a body of unknown length.
                resetClient();
            }
        });
        m_server->connectToHost(host, port);
    }

    void fail(Reply code)
    {
        m_client->write(answer(code));
        end();
    }

    void end()
    {
        m_state = State::Ended;
        m_client->disconnectFromHost();
    }

    void resetClient()
    {
        m_state = State::Ended;
        const linger now{1, 0};
        ::setsockopt(int(m_client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
        m_client->abort();
        clientGone();
    }

    void clientGone()
    {
        m_state = State::Ended;
        if (m_server)
            m_server->abort();
        deleteLater();
    }

    StrayRelay *m_relay;
    QTcpSocket *m_client;
    QTcpSocket *m_server = nullptr;
    State m_state = State::Greeting;
    QByteArray m_pending;
    bool m_serverGone = false;
};

StrayRelay::StrayRelay(const QNetworkProxy &upstream, QNetworkAccessManager *network)
    : QObject(network)
    , m_upstream(upstream)
{
    connect(&m_server, &QTcpServer::newConnection, this, &StrayRelay::accept);
}

bool StrayRelay::guard(QNetworkAccessManager &network)
{
    if (of(&network))
        return true;
    auto *relay = new StrayRelay(network.proxy(), &network);
    if (!relay->listen()) {
        delete relay;
        return false;
    }
    network.setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), relay->m_server.serverPort()));
    return true;
}

StrayRelay *StrayRelay::of(const QNetworkAccessManager *network)
{
    return network ? network->findChild<StrayRelay *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool StrayRelay::listen()
{
    return m_server.listen(QHostAddress::LocalHost);
}

void StrayRelay::accept()
{
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        if (!fromThisProcess(*client)) {
            client->abort();
            client->deleteLater();
            continue;
        }
        new StrayRelayConnection(this, client);
    }
}

qint64 StrayRelay::allowance() const
{
    return m_body + BoundedReplyThread::kStrayBytes - m_forwarded;
}

void StrayRelay::bodyTaken(qint64 bytes)
{
    m_body += bytes;
    if (m_holding)
        pumpAll();
}

void StrayRelay::pumpAll()
{
    m_holding = false;
    for (StrayRelayConnection *connection : findChildren<StrayRelayConnection *>(Qt::FindDirectChildrenOnly))
        connection->pump();
}

bool StrayRelay::holding() const
{
    if (!m_holding)
        return false;
    for (const StrayRelayConnection *connection : findChildren<StrayRelayConnection *>(Qt::FindDirectChildrenOnly)) {
        if (connection->holding())
            return true;
    }
    return false;
}

#include "StrayRelay.moc"
