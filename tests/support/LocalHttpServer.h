#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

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
        bool holdWithoutReply = false;    // answer nothing and keep the connection open (a stalled server)
        int truncateAt = -1;              // send only this many body bytes, then close
        qint64 stallAfter = -1;           // send only this many body bytes, then hold the connection
        // The part of body that is sent (body stays shared, large files are not copied).
        qint64 bodyOffset = 0;
        qint64 bodyLength = -1;           // -1: to the end of body
        bool withoutLength = false;       // no Content-Length: the body ends when the connection closes
        int trickleMs = -1;               // send trickleBytes of body every trickleMs: a slow, steady stream
        qint64 trickleBytes = 64;
        // A body of this many bytes, in place of body, made as it is sent by a thread
        // of its own as fast as the reader takes it, as a server elsewhere would:
        // none of it is kept, so a test's memory figures are the reader's own.
        qint64 generatedBytes = -1;
        // With generatedBytes: the server's thread, which is the test's and so the
        // reader's, is held (as a busy machine holds it) until the reader takes no
        // more or the body is sent. Only a reader whose network thread stops at its
        // read buffer keeps its memory then; with none it takes the whole body.
        bool holdWhileSending = false;
    };
    // An answer far over any reader's limit (64 MiB) with no length announced, so
    // the reader must count what arrives: generated, and sent while the reader's
    // thread is held.
    static Response oversized(int status = 200);
    // A small answer sent slowly and steadily, never silent long enough for a
    // transfer timeout: only a deadline on the whole transfer ends it.
    static Response trickling(int status = 200);
    // How serveBytes answers beyond plain ranges.
    struct FileOptions
    {
        QByteArray etag;                  // sent as ETag; an If-Range that differs gets the whole file
        // Sent as Last-Modified unless empty; an If-Range that matches neither it nor the ETag gets the whole file.
        QByteArray lastModified = "Tue, 01 Dec 2026 10:00:00 GMT";
        bool withoutLength = false;       // answers carry no Content-Length (see Response)
        bool ignoreRange = false;         // answer every request with 200 and the whole file
        qint64 rangeShift = 0;            // a 206 that starts this many bytes off the asked position
        qint64 stallAfter = -1;           // per answer: body bytes sent before the server goes quiet
        qint64 dropAfter = -1;            // per answer: body bytes sent before the connection closes
        int dropTimes = -1;               // how many answers are dropped or stalled; -1 every one
    };
    using Handler = std::function<Response(const Request &)>;

    explicit LocalHttpServer(QObject *parent = nullptr);
    ~LocalHttpServer() override;
    bool start();   // listens on 127.0.0.1, any free port
    quint16 port() const { return m_port; }
    // An outage: new connections are refused (answers under way go on) until it
    // is turned off again, when the server listens on its port once more.
    bool setRefusing(bool refusing);
    QUrl url(const QString &path = QString()) const;

    void route(const QByteArray &method, const QByteArray &path, Handler handler);
    // A file body served with byte ranges, Content-Length and Accept-Ranges.
    void serveBytes(const QByteArray &path, const QByteArray &data, const QByteArray &contentType = "application/octet-stream");
    void serveBytes(const QByteArray &path, const QByteArray &data, const FileOptions &options);
    // Answers with a redirect to location (taken as it stands, so "//host/x" and relative forms work).
    void redirect(const QByteArray &path, const QByteArray &location, int status = 302);
    // Body bytes written to sockets so far (what a transfer cost).
    qint64 bodyBytesSent() const { return m_bodyBytesSent; }

    QList<Request> requests() const { return m_requests; }
    int requestCount(const QByteArray &path = QByteArray()) const;

signals:
    void requestReceived(const QByteArray &method, const QByteArray &path);

private:
    void onConnection();
    void handle(QTcpSocket *socket, QByteArray &buffer);
    void pump(QTcpSocket *socket);
    void sendGenerated(QTcpSocket *socket, const Response &resp);
    void serveFile(const QByteArray &path, const QByteArray &data, const QByteArray &contentType,
                   const FileOptions &options);

    struct Outgoing
    {
        enum After { KeepAlive, Close, Hold };
        QByteArray body;
        qint64 pos = 0;
        qint64 end = 0;
        After after = KeepAlive;
        int trickleMs = -1;
        qint64 trickleBytes = 0;
        bool waiting = false;
    };
    QHash<QTcpSocket *, Outgoing> m_outgoing;
    static QByteArray reasonPhrase(int status);

    QTcpServer m_server;
    quint16 m_port = 0;
    QHash<QByteArray, Handler> m_routes;   // "METHOD path"
    QList<Request> m_requests;
    std::atomic<qint64> m_bodyBytesSent{0};
    std::atomic<bool> m_stopping{false};
    std::vector<std::thread> m_senders;   // of generated bodies
};
