#include "LocalHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

LocalHttpServer::LocalHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
}

bool LocalHttpServer::start()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl LocalHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void LocalHttpServer::route(const QByteArray &method, const QByteArray &path, Handler handler)
{
    m_routes.insert(method + ' ' + path, std::move(handler));
}

void LocalHttpServer::serveBytes(const QByteArray &path, const QByteArray &data, const QByteArray &contentType)
{
    auto handler = [data, contentType](const Request &req) {
        Response r;
        r.headers.emplaceBack("Content-Type", contentType);
        r.headers.emplaceBack("Accept-Ranges", "bytes");
        const QByteArray range = req.headers.value("range");
        if (range.startsWith("bytes=")) {
            const QList<QByteArray> parts = range.mid(6).split('-');
            bool okFrom = false;
            const qint64 from = parts.value(0).toLongLong(&okFrom);
            qint64 to = data.size() - 1;
            if (parts.size() > 1 && !parts[1].isEmpty())
                to = qMin<qint64>(parts[1].toLongLong(), data.size() - 1);
            if (!okFrom || from >= data.size() || from > to) {
                r.status = 416;
                r.headers.emplaceBack("Content-Range", "bytes */" + QByteArray::number(data.size()));
                return r;
            }
            r.status = 206;
            r.headers.emplaceBack("Content-Range", "bytes " + QByteArray::number(from) + '-' + QByteArray::number(to)
                                                   + '/' + QByteArray::number(data.size()));
            r.body = data.mid(from, to - from + 1);
            return r;
        }
        r.body = data;
        return r;
    };
    route("GET", path, handler);
    route("HEAD", path, handler);
}

int LocalHttpServer::requestCount(const QByteArray &path) const
{
    if (path.isEmpty())
        return m_requests.size();
    int n = 0;
    for (const Request &r : m_requests)
        n += r.path == path ? 1 : 0;
    return n;
}

void LocalHttpServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            handle(socket, *buffer);
        });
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
        const qsizetype length = req.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        req.body = buffer.mid(headerEnd + 4, length);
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
        QByteArray out = "HTTP/1.1 " + QByteArray::number(resp.status) + ' ' + reasonPhrase(resp.status) + "\r\n";
        bool hasType = false;
        for (const auto &h : resp.headers) {
            out += h.first + ": " + h.second + "\r\n";
            hasType = hasType || h.first.compare("content-type", Qt::CaseInsensitive) == 0;
        }
        if (!hasType)
            out += "Content-Type: application/json\r\n";
        out += "Content-Length: " + QByteArray::number(resp.body.size()) + "\r\n";
        out += "Connection: keep-alive\r\n\r\n";
        if (req.method != "HEAD")
            out += resp.truncateAt >= 0 ? resp.body.left(resp.truncateAt) : resp.body;
        socket->write(out);
        if (resp.truncateAt >= 0) {
            socket->flush();
            socket->disconnectFromHost();
            return;
        }
    }
}

QByteArray LocalHttpServer::reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}
