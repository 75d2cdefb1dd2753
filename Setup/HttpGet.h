#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>
#include <QUrl>

class QHostInfo;
class QTcpSocket;

// One HTTP/1.1 GET on the thread that makes it: the status line and headers,
// then the body read straight from the socket into the caller's buffer. Model
// files come through it because Qt's HTTP stack hands every piece of a body
// over from a thread of its own, which costs a third of a fast transfer. It
// follows no redirect and keeps no connection, cache or cookie: the caller
// decides on each answer. Proxies are the application's, as Qt's HTTP stack
// would use them. A host's addresses are tried in turn, the address families
// alternating, each given a few seconds before the next, so that a family
// that does not answer (IPv6 without a route) delays a download only briefly.
class HttpGet : public QObject
{
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    enum class Failure {
        None,
        Connection, // refused, unreachable, reset, no usable proxy
        Tls,        // the handshake failed or the peer could not be verified
        Protocol,   // not an HTTP/1.x answer, or one over the header bounds
        Closed,     // the connection ended before the whole answer
        Aborted,    // abort()
    };

    // What an answer's head may take: a hostile server must not make it grow.
    static constexpr int kMaxHeadBytes = 64 * 1024;
    static constexpr int kMaxHeaderFields = 100;

    explicit HttpGet(QObject *parent = nullptr);
    ~HttpGet() override;

    // Sends "GET" with these headers besides Host and "Connection: close". The
    // answer comes through the signals, never before this returns.
    void get(const QUrl &url, const Headers &headers);
    // Ends the request; finished() is emitted before this returns.
    void abort();

    QUrl url() const { return m_url; }
    // 0 until a final status line arrived.
    int status() const { return m_status; }
    // A header of the answer, its name in any case; repeated fields joined by ", ".
    QByteArray header(QByteArrayView name) const;
    // The announced body length; -1 when none was announced or the body is chunked.
    qint64 contentLength() const { return m_length; }
    bool isFinished() const { return m_finished; }
    Failure failure() const { return m_failure; }
    QString errorString() const { return m_errorText; }

    // Up to maxSize body bytes into data; 0 when none are there now. Read on
    // readyRead until it gives 0, or the rest arrives with the next readyRead.
    qint64 read(char *data, qint64 maxSize);

signals:
    void readyRead();
    // Body bytes received so far and the announced length (-1 unknown), at
    // most every 100 ms and once when the body is complete.
    void downloadProgress(qint64 received, qint64 total);
    void finished();

private:
    enum class Framing { None, Length, Chunked, UntilClose };
    enum class Chunk { Size, Data, DataEnd, Trailers };

    void fail(Failure failure, const QString &text);
    void finish();
    void onLookedUp(const QHostInfo &info);
    void connectNext();
    void onConnected();
    void onReadable();
    void onSocketError();
    bool readHead();
    bool parseHead(QByteArrayView head);
    qint64 take(char *data, qint64 maxSize);
    qint64 readChunked(char *data, qint64 maxSize);
    bool fillLine(QByteArray &line, qsizetype limit);
    void endOfStream();
    void complete();
    void reportProgress(bool force);

    QUrl m_url;
    QByteArray m_request;
    bool m_tls = false;
    QNetworkProxy m_socketProxy;
    QString m_connectHost;
    quint16 m_connectPort = 0;
    int m_lookupId = -1;
    QList<QHostAddress> m_addresses;   // to try in this order
    qsizetype m_attempts = 0;
    QTimer m_attemptTimer;
    QString m_connectError;            // why the last attempt failed
    bool m_connected = false;
    QTcpSocket *m_socket = nullptr;
    bool m_buffered = true;        // the socket keeps its own buffer (TLS)

    QByteArray m_pending;          // bytes read past the head, served before the socket's
    qsizetype m_pendingPos = 0;
    int m_status = 0;
    Headers m_headers;             // names in lower case
    Framing m_framing = Framing::UntilClose;
    qint64 m_length = -1;
    qint64 m_received = 0;
    Chunk m_chunk = Chunk::Size;
    qint64 m_chunkLeft = 0;
    qsizetype m_trailerBytes = 0;
    int m_trailerFields = 0;

    bool m_inBody = false;
    bool m_complete = false;       // the whole body is in
    bool m_finished = false;
    bool m_delivering = false;     // inside readyRead: endings wait until it returns
    bool m_socketRead = false;     // the socket was read during the last readyRead
    Failure m_ending = Failure::None;
    QString m_endingText;
    bool m_ended = false;          // an ending waits for readyRead to return
    Failure m_failure = Failure::None;
    QString m_errorText;
    qint64 m_reported = 0;
    QElapsedTimer m_progressClock;
};
