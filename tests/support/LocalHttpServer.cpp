/*
 * Answers HTTP requests from a table of handlers, and can cut, stall, trickle or shift an answer
 * on purpose. Bytes read from a socket gather in a buffer until handle() finds a whole request,
 * records it and asks its handler for a Response. The head is written at once, while the body
 * becomes an entry in m_outgoing that pump() sends on as the socket drains. That entry also marks
 * the connection as busy, so later requests wait in the buffer until it is gone. Generated bodies
 * bypass m_outgoing and are sent by threads that the destructor joins.
 */
#include "LocalHttpServer.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QSemaphore>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <memory>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

LocalHttpServer::LocalHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
}

LocalHttpServer::~LocalHttpServer()
{
    // Must be set before the joins: a sender checks it between polls of at most 200 ms, so one
    // whose reader has stopped still ends soon. The threads use members of this object, so they
    // have to finish before it goes.
    m_stopping = true;
    for (std::thread &sender : m_senders)
        sender.join();
}

bool LocalHttpServer::start()
{
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return false;
    // Kept apart from m_server, which reports port 0 once closed, so that url() stays the same
    // through an outage and setRefusing() can take the same port again.
    m_port = m_server.serverPort();
    return true;
}

bool LocalHttpServer::setRefusing(bool refusing)
{
    if (refusing) {
        m_server.close();
        return true;
    }
    return m_server.isListening() || m_server.listen(QHostAddress::LocalHost, m_port);
}

QUrl LocalHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void LocalHttpServer::route(const QByteArray &method, const QByteArray &path, Handler handler)
{
    // The key is matched exactly, as in "GET /file", and a second handler for the same key
    // replaces the first.
    m_routes.insert(method + ' ' + path, std::move(handler));
}

void LocalHttpServer::serveBytes(const QByteArray &path, const QByteArray &data, const QByteArray &contentType)
{
    serveFile(path, data, contentType, FileOptions());
}

void LocalHttpServer::serveBytes(const QByteArray &path, const QByteArray &data, const FileOptions &options)
{
    serveFile(path, data, "application/octet-stream", options);
}

void LocalHttpServer::serveFile(const QByteArray &path, const QByteArray &data, const QByteArray &contentType,
                                const FileOptions &options)
{
    // The handler is copied into both the GET and the HEAD route; the pointer lets the copies
    // share one count.
    auto answers = std::make_shared<int>(0);
    auto handler = [data, contentType, options, answers](const Request &req) {
        Response r;
        r.body = data;
        r.headers.emplaceBack("Content-Type", contentType);
        r.headers.emplaceBack("Accept-Ranges", "bytes");
        if (!options.etag.isEmpty())
            r.headers.emplaceBack("ETag", options.etag);
        if (!options.lastModified.isEmpty())
            r.headers.emplaceBack("Last-Modified", options.lastModified);
        r.withoutLength = options.withoutLength;
        // HEAD requests do not use up dropTimes. With dropTimes 1 the first GET gets the cut
        // settings and the second is whole; a negative value skips the counter and sets no limit.
        if (req.method == "GET" && (options.dropTimes < 0 || (*answers)++ < options.dropTimes)) {
            r.stallAfter = options.stallAfter;
            r.truncateAt = int(options.dropAfter);
        }
        const QByteArray range = req.headers.value("range");
        const QByteArray ifRange = req.headers.value("if-range");
        // An If-Range that matches neither validator turns the range off, and the answer falls
        // through to a 200 with the whole body.
        const bool rangeApplies = !options.ignoreRange && range.startsWith("bytes=")
                                  && (ifRange.isEmpty() || ifRange == options.etag || ifRange == options.lastModified);
        if (rangeApplies) {
            // "bytes=100-199" splits into "100" and "199"; "bytes=100-" gives an empty second
            // part, which leaves the end at the last byte. An end past the data is pulled back to
            // the last byte.
            const QList<QByteArray> parts = range.mid(6).split('-');
            bool okFrom = false;
            qint64 from = parts.value(0).toLongLong(&okFrom);
            qint64 to = data.size() - 1;
            if (parts.size() > 1 && !parts[1].isEmpty())
                to = qMin<qint64>(parts[1].toLongLong(), data.size() - 1);
            // With 10 bytes of data a start of 10 is already out of range, and empty data has no
            // valid start at all.
            if (!okFrom || from >= data.size() || from > to) {
                r.status = 416;
                r.headers.emplaceBack("Content-Range", "bytes */" + QByteArray::number(data.size()));
                r.body.clear();
                r.stallAfter = -1;
                r.truncateAt = -1;
                return r;
            }
            // Only the start moves, and it stays between 0 and the end. For 1000 bytes,
            // "bytes=500-" and a shift of 10, bytes 510 to 999 are sent, and Content-Range names
            // those 490 bytes truthfully.
            from = qBound<qint64>(0, from + options.rangeShift, to);
            r.status = 206;
            r.headers.emplaceBack("Content-Range", "bytes " + QByteArray::number(from) + '-' + QByteArray::number(to)
                                                   + '/' + QByteArray::number(data.size()));
            r.bodyOffset = from;
            r.bodyLength = to - from + 1;
            return r;
        }
        return r;
    };
    route("GET", path, handler);
    route("HEAD", path, handler);
}

void LocalHttpServer::redirect(const QByteArray &path, const QByteArray &location, int status)
{
    route("GET", path, [location, status](const Request &) {
        Response r;
        r.status = status;
        r.headers.emplaceBack("Location", location);
        r.headers.emplaceBack("Content-Type", "text/plain");
        r.body = "moved";
        return r;
    });
}

int LocalHttpServer::requestCount(const QByteArray &path) const
{
    // Requests are recorded before they are routed, so those answered with 404 or a dropped
    // connection count too.
    if (path.isEmpty())
        return m_requests.size();
    int n = 0;
    for (const Request &r : m_requests)
        n += r.path == path ? 1 : 0;
    return n;
}

void LocalHttpServer::onConnection()
{
    // One newConnection signal can stand for several waiting connections, so the queue is emptied
    // here.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // While an answer is under way new bytes are only gathered; handling them now would
            // replace its entry in m_outgoing.
            if (!m_outgoing.contains(socket))
                handle(socket, *buffer);
        });
        // Drained bytes make room for the next piece. Once the answer is finished, requests that
        // arrived during it are taken up from the buffer, since no further readyRead may come for
        // them; a socket that is closing is left alone.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket, buffer] {
            pump(socket);
            if (!m_outgoing.contains(socket) && socket->state() == QAbstractSocket::ConnectedState)
                handle(socket, *buffer);
        });
        // Without this a new socket at the same address could inherit the old entry. The sockets
        // are children of m_server, and m_outgoing is declared before it, so the hash still exists
        // when the server's destruction deletes them.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_outgoing.remove(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::handle(QTcpSocket *socket, QByteArray &buffer)
{
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        Request req;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        const QByteArray target = first.value(1);
        const int q = target.indexOf('?');
        req.path = q < 0 ? target : target.left(q);
        req.query = q < 0 ? QByteArray() : target.mid(q + 1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                req.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // A request without Content-Length has no body. An incomplete body leaves the buffer
        // untouched, and the head is parsed again when more arrives: a head ending at 50 with
        // length 10 needs 64 bytes, four of them the blank line.
        const qsizetype length = req.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        req.body = buffer.mid(headerEnd + 4, length);
        // Removes this request alone, so that one sent right behind it stays for the next round of
        // the loop.
        buffer.remove(0, headerEnd + 4 + length);
        m_requests.append(req);
        emit requestReceived(req.method, req.path);

        Response resp;
        const auto it = m_routes.constFind(req.method + ' ' + req.path);
        if (it == m_routes.constEnd()) {
            resp.status = 404;
            resp.body = "not found";
        } else {
            resp = (*it)(req);
        }
        if (resp.closeWithoutReply) {
            socket->abort();
            return;
        }
        if (resp.holdWithoutReply)
            return;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(resp.status) + ' ' + reasonPhrase(resp.status) + "\r\n";
        bool hasType = false;
        for (const auto &h : resp.headers) {
            out += h.first + ": " + h.second + "\r\n";
            hasType = hasType || h.first.compare("content-type", Qt::CaseInsensitive) == 0;
        }
        if (!hasType)
            out += "Content-Type: application/json\r\n";
        if (resp.generatedBytes >= 0) {
            out += resp.withoutLength ? "Connection: close\r\n\r\n"
                                      : "Content-Length: " + QByteArray::number(resp.generatedBytes)
                                            + "\r\nConnection: close\r\n\r\n";
            socket->write(out);
            sendGenerated(socket, resp);
            return;
        }
        // The part sent is held within the body. For a body of 100 and an offset of 40, a length
        // of -1 or of 80 both give 60 bytes.
        const qint64 bodyStart = qBound<qint64>(0, resp.bodyOffset, resp.body.size());
        const qint64 bodySize = resp.bodyLength < 0 ? resp.body.size() - bodyStart
                                                    : qMin<qint64>(resp.bodyLength, resp.body.size() - bodyStart);
        if (resp.withoutLength)
            out += "Connection: close\r\n\r\n";
        else
            out += "Content-Length: " + QByteArray::number(bodySize) + "\r\nConnection: keep-alive\r\n\r\n";
        socket->write(out);
        // The head has announced the length a GET would have, but no body follows, so the next
        // request can be read at once.
        if (req.method == "HEAD")
            continue;
        // The body goes out in pieces as the socket drains, so large files stream.
        Outgoing o;
        o.body = resp.body;
        o.pos = bodyStart;
        o.end = bodyStart + bodySize;
        if (resp.withoutLength)
            o.after = Outgoing::Close;
        o.trickleMs = resp.trickleMs;
        // At least one byte per tick, or the stream would never reach its end.
        o.trickleBytes = qMax<qint64>(resp.trickleBytes, 1);
        // Cuts count from the start of the part sent, and closing wins over stalling. For bytes
        // 400 to 999 and truncateAt 100, o.end becomes 500 while the head still announces 600, so
        // the reader can tell that the body is short. A cut at or past the end does nothing.
        if (resp.truncateAt >= 0 && o.pos + resp.truncateAt < o.end) {
            o.end = o.pos + resp.truncateAt;
            o.after = Outgoing::Close;
        } else if (resp.stallAfter >= 0 && o.pos + resp.stallAfter < o.end) {
            o.end = o.pos + resp.stallAfter;
            o.after = Outgoing::Hold;
        }
        m_outgoing.insert(socket, o);
        pump(socket);
        // An entry still there means that pump() has more to send or holds the connection; the
        // bytesWritten slot carries on from here.
        if (m_outgoing.contains(socket))
            return;
    }
}

void LocalHttpServer::pump(QTcpSocket *socket)
{
    auto it = m_outgoing.find(socket);
    if (it == m_outgoing.end())
        return;
    Outgoing &o = *it;
    if (o.trickleMs >= 0 && o.pos < o.end) {
        // The bytesWritten slot calls in as well; without this check the pace would follow the
        // socket, not the timer.
        if (o.waiting)
            return;
        const qint64 n = qMin(o.trickleBytes, o.end - o.pos);
        socket->write(o.body.constData() + o.pos, n);
        o.pos += n;
        m_bodyBytesSent += n;
        o.waiting = true;
        // The socket as context drops the timer when the socket is deleted. The entry is looked up
        // afresh because the hash may have changed meanwhile, which would leave the reference o
        // dangling.
        QTimer::singleShot(o.trickleMs, socket, [this, socket] {
            const auto next = m_outgoing.find(socket);
            if (next != m_outgoing.end()) {
                next->waiting = false;
                pump(socket);
            }
        });
        return;
    }
    constexpr qint64 kChunk = 256 * 1024;
    // Queues pieces until 1 MiB or more is unsent. Stopping early therefore means that bytes are
    // still queued, and their bytesWritten signal brings the next call.
    while (o.pos < o.end && socket->bytesToWrite() < 4 * kChunk) {
        const qint64 n = qMin(kChunk, o.end - o.pos);
        socket->write(o.body.constData() + o.pos, n);
        o.pos += n;
        m_bodyBytesSent += n;
    }
    if (o.pos < o.end)
        return;
    if (o.after == Outgoing::Close) {
        // The entry goes first because flush() can emit bytesWritten, which calls pump() again.
        // The disconnect waits until the queued bytes are written.
        m_outgoing.erase(it);
        socket->flush();
        socket->disconnectFromHost();
    } else if (o.after == Outgoing::KeepAlive) {
        m_outgoing.erase(it);
    }
    // Hold: the entry stays, so the connection says nothing more.
}

void LocalHttpServer::sendGenerated(QTcpSocket *socket, const Response &resp)
{
    // The head goes first, from this thread; the body from a thread of its own,
    // on a descriptor of its own for the same connection, which it closes when done.
    while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(10000)) {
    }
    // The socket may be closed and deleted while the thread still sends; a duplicate keeps the
    // thread's descriptor valid until it closes it itself.
    const int fd = ::dup(int(socket->socketDescriptor()));
    if (fd < 0) {
        socket->abort();
        return;
    }
    // Released once the reader takes no more (nothing could be sent for a while)
    // or the body is sent.
    auto paused = std::make_shared<QSemaphore>();
    m_senders.emplace_back([this, fd, total = resp.generatedBytes, paused] {
        const QByteArray piece(64 * 1024, 'x');
        qint64 left = total;
        bool told = false;
        while (left > 0 && !m_stopping) {
            pollfd p{fd, POLLOUT, 0};
            // The timeout serves two ends: m_stopping is seen in time, and 200 ms without room is
            // taken as the reader having stopped.
            const int ready = ::poll(&p, 1, 200);
            if (ready == 0) {
                if (!told)
                    paused->release();
                told = true;
                continue;
            }
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0 || (p.revents & (POLLERR | POLLHUP)))
                break;
            // MSG_DONTWAIT keeps a full buffer from blocking the thread past the poll, and
            // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end
            // the process.
            const ssize_t n = ::send(fd, piece.constData(), size_t(qMin<qint64>(left, piece.size())),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0)
                break;
            left -= n;
            m_bodyBytesSent += n;
        }
        // A body sent without a pause must still release the waiter, or it would sit out its full
        // minute. The shutdown is needed because the socket holds the connection too: closing this
        // descriptor alone would not tell the reader that the body has ended.
        if (!told)
            paused->release();
        ::shutdown(fd, SHUT_WR);
        ::close(fd);
    });
    // Blocks the server's event loop for up to 60 seconds; the body still flows because the sender
    // needs nothing from that loop.
    if (resp.holdWhileSending)
        paused->tryAcquire(1, QDeadlineTimer(60000));
}

QByteArray LocalHttpServer::reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 304: return "Not Modified";
    case 202: return "Accepted";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    // Reached by statuses not listed, such as the 302 that redirect() uses by default; clients go
    // by the number.
    default: return "Status";
    }
}

LocalHttpServer::Response LocalHttpServer::oversized(int status)
{
    Response r;
    r.status = status;
    r.generatedBytes = qint64(64) << 20;
    r.holdWhileSending = true;
    r.withoutLength = true;
    return r;
}

LocalHttpServer::Response LocalHttpServer::trickling(int status)
{
    Response r;
    r.status = status;
    // 16 KiB in pieces of 32 bytes makes 512 pieces, and at 50 ms each the answer takes about 25.6
    // seconds.
    r.body = QByteArray(16 * 1024, ' ');
    r.trickleMs = 50;
    r.trickleBytes = 32;
    return r;
}
