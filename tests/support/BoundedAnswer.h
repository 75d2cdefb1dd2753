#pragma once

#include <QByteArray>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include "LocalHttpServer.h"

class QProcess;

// One network reader against an answer it must not read whole. Oversized: an
// answer over its size limit (64 MiB, no length announced, sent as fast as the
// reader takes it while the reader's thread is held). Slow: a slow, steady
// stream that only the deadline on the whole transfer ends, every deadline cut
// to a second while it lives. EndlessOverTls: an endless body from a server of
// its own over TLS that offers HTTP/2 and HTTP/1.1 and speaks what the reader
// chooses, its certificate trusted while the fixture lives; the reader's thread
// is held from each request until the server could send no more, or 64 MiB.
// EndlessChunkSize: from a server of its own like it, over TLS and HTTP/1.1, a
// chunked answer whose chunk-size line never ends, sent at full speed (none of it
// is body, so no read buffer holds it) while the reader's thread runs. EndlessBody:
// from a server like it, an endless body at full speed while the reader's thread
// runs (a fast download). The Held
// kinds: from a server like it, at full speed, what no reader gets as body (a
// chunk-size line, a status line, a header line that never ends, a 401's endless
// body), the reader's thread held from each request until the server could send
// no more, or 64 MiB, as a busy window holds it. The process' peak memory counts
// from its start.
class BoundedAnswer
{
public:
    enum Kind {
        Oversized,
        Slow,
        EndlessOverTls,
        EndlessChunkSize,
        EndlessBody,
        HeldChunkSize,
        HeldStatusLine,
        HeldHeaderLine,
        HeldUnauthorized
    };

    explicit BoundedAnswer(Kind kind);
    ~BoundedAnswer();
    BoundedAnswer(const BoundedAnswer &) = delete;
    BoundedAnswer &operator=(const BoundedAnswer &) = delete;

    // The answer the local server gives (Oversized and Slow).
    LocalHttpServer::Response answer(int status = 200) const;
    // The address the reader is to ask: the path on the TLS server, or else on
    // the local one.
    QUrl url(const LocalHttpServer &local, const QString &path = QString()) const;
    // Whether the answer comes from the fixture's own TLS server.
    bool ownServer() const;
    // Whether the reader's thread is held while the server sends.
    bool holdsReader() const;
    // The failure the reader reports for it.
    QString reason() const;
    // Whether reading it cost no more than a reader's limit and a buffer: the
    // peak's growth, and over TLS what the server could send while the reader's
    // thread was held, each under 32 MiB. figures() says what they were.
    bool withinBound() const;
    QString figures() const;

private:
    void startTlsServer();
    void readServer();
    void holdUntilServerHeld();
    bool takeLine(const QByteArray &line);

    Kind m_kind;
    LocalHttpServer::Response m_answer;
    double m_start = 0.0;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_server;
    QSslConfiguration m_savedTls;
    quint16 m_port = 0;
    bool m_holding = false;
    bool m_heldSeen = false;
    QStringList m_requests;   // "h2 /path" or "http/1.1 /path"
    qint64 m_heldBytes = -1;   // the most sent while the reader's thread was held
};

Q_DECLARE_METATYPE(BoundedAnswer::Kind)
