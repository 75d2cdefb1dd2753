#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>
#include <functional>

// A small HTTP/1.1 server on 127.0.0.1 for network tests. Routes answer by
// method and path; static bodies honour "Range: bytes=N-" and "N-M".
class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;   // without the query
        QByteArray query;
        QMap<QByteArray, QByteArray> headers;   // lower-case names
        QByteArray body;
    };
    struct Response
    {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        bool closeWithoutReply = false;   // drop the connection (a failing network)
        int truncateAt = -1;              // send only this many body bytes, then close
    };
    using Handler = std::function<Response(const Request &)>;

    explicit LocalHttpServer(QObject *parent = nullptr);
    bool start();   // listens on 127.0.0.1, any free port
    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString &path = QString()) const;

    void route(const QByteArray &method, const QByteArray &path, Handler handler);
    // A file body served with byte ranges, Content-Length and Accept-Ranges.
    void serveBytes(const QByteArray &path, const QByteArray &data, const QByteArray &contentType = "application/octet-stream");

    QList<Request> requests() const { return m_requests; }
    int requestCount(const QByteArray &path = QByteArray()) const;

signals:
    void requestReceived(const QByteArray &method, const QByteArray &path);

private:
    void onConnection();
    void handle(QTcpSocket *socket, QByteArray &buffer);
    static QByteArray reasonPhrase(int status);

    QTcpServer m_server;
    QHash<QByteArray, Handler> m_routes;   // "METHOD path"
    QList<Request> m_requests;
};
