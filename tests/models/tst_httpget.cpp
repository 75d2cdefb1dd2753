// The model download's own HTTP/1.1 GET against scripted servers on 127.0.0.1:
// how each body framing ends, a cut body never taken for a whole one, a head
// over its bounds refused, the request on the wire, and TLS verified against
// the system's authorities unless a test trusts its own certificate.

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "Setup/HttpGet.h"

namespace {

using Failure = HttpGet::Failure;

// Answers every connection with the scripted bytes, sent in pieces of
// `pieceBytes` (0: at once), then closes it or, with `hold`, keeps it open.
class ScriptedServer : public QObject
{
public:
    // Raw bytes as they go on the wire: status line, fields and body. Nothing is added, so a test
    // can script broken framing.
    QByteArray answer;
    int pieceBytes = 0;
    bool hold = false;
    QByteArray request;   // the last request's head

    explicit ScriptedServer(QTcpServer *server)
        : m_server(server)
    {
        // From here the wrapper owns the server, which is why callers may pass a bare `new`.
        m_server->setParent(this);
        // A TLS server hands a connection over once its handshake is done.
        if (auto *tls = qobject_cast<QSslServer *>(server))
            connect(tls, &QSslServer::pendingConnectionAvailable, this, &ScriptedServer::onConnection);
        else
            connect(server, &QTcpServer::newConnection, this, &ScriptedServer::onConnection);
    }
    // No port is given, so the system picks a free one. url() depends on that port and is useful
    // only after this has succeeded.
    bool listen() { return m_server->listen(QHostAddress::LocalHost); }
    QUrl url(const QString &scheme = QStringLiteral("http"), const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return QUrl(QStringLiteral("%1://%2:%3/models/file.bin?download=true").arg(scheme, host).arg(m_server->serverPort()));
    }

private:
    void onConnection()
    {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            auto *received = new QByteArray;
            connect(socket, &QObject::destroyed, this, [received] { delete received; });
            // A request head may arrive over several reads. The bytes are gathered per connection
            // until the blank line shows the head is complete.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
                received->append(socket->readAll());
                const qsizetype end = received->indexOf("\r\n\r\n");
                if (end < 0 || socket->property("answered").toBool())
                    return;
                // The mark stays on the socket, so further bytes from the client never start a
                // second answer on the same connection.
                socket->setProperty("answered", true);
                // The 4 keeps the closing blank line, so a test can compare the request down to
                // its last byte.
                request = received->left(end + 4);
                send(socket, 0);
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }
    // Writes one piece and schedules itself for the rest. With 7-byte pieces, a 42-byte head and
    // 3000 body bytes make 3042 bytes: 434 full pieces and a last one of 4. With `pieceBytes` 0
    // the first call writes everything.
    void send(QTcpSocket *socket, qsizetype from)
    {
        const qsizetype size = pieceBytes > 0 ? qsizetype(pieceBytes) : answer.size();
        socket->write(answer.mid(from, size));
        if (from + size < answer.size()) {
            // The client may leave between two pieces, and a disconnected socket deletes itself.
            // The guard is then null and the chain of timers ends.
            QPointer<QTcpSocket> guard(socket);
            QTimer::singleShot(1, this, [this, guard, from, size] {
                if (guard)
                    send(guard, from + size);
            });
            return;
        }
        // Qt closes the socket only after its pending bytes are written, so the scripted answer
        // still goes out in full.
        if (!hold)
            socket->disconnectFromHost();
    }

    QTcpServer *m_server;
};

// What one fetch() saw. The -1 defaults keep "never reported" apart from a real zero.
struct Outcome
{
    bool ended = false;
    Failure failure = Failure::None;
    int status = 0;
    QByteArray body;
    qint64 length = -1;
    qint64 lastProgress = -1;
    QString error;
};

// Runs one GET to its end, reading the body as the model download does: a few
// pieces at a time, and no more once a read comes back short.
Outcome fetch(const QUrl &url, const HttpGet::Headers &headers = {}, int timeoutMs = 20000)
{
    // Declared before `get`, so it is destroyed after it: the handlers below write into it by
    // reference.
    Outcome o;
    HttpGet get;
    QObject::connect(&get, &HttpGet::readyRead, &get, [&] {
        char buffer[1000];
        // At most 4000 bytes are taken per signal. A larger body therefore comes out whole only if
        // HttpGet signals again for what was left unread.
        for (int piece = 0; piece < 4; ++piece) {
            const qint64 got = get.read(buffer, sizeof buffer);
            // A failed read may give a negative count. QByteArray::append would take a negative
            // length as "measure the string", so it is raised to 0.
            o.body.append(buffer, qsizetype(qMax<qint64>(got, 0)));
            if (got < qint64(sizeof buffer))
                break;
        }
    });
    QObject::connect(&get, &HttpGet::downloadProgress, &get, [&](qint64 received, qint64) { o.lastProgress = received; });
    QObject::connect(&get, &HttpGet::finished, &get, [&] { o.ended = true; });
    get.get(url, headers);
    // Waiting runs the event loop, which the scripted server on this same thread needs in order to
    // answer. On a timeout `ended` is false, and the callers check it before they trust the rest.
    o.ended = QTest::qWaitFor([&] { return o.ended; }, timeoutMs);
    o.failure = get.failure();
    o.status = get.status();
    o.length = get.contentLength();
    o.error = get.errorString();
    return o;
}

// Repeatable bytes, for example index 7 gives (917 + 1) & 0xff = 150. The i / 7 term keeps the
// pattern from repeating every 256 bytes (it does so after 1792), so a lost or doubled piece shows
// in a comparison.
QByteArray body(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + i / 7) & 0xff);
    return data;
}

// Encodes data as chunks without the closing zero chunk, which the caller adds or leaves out on
// purpose. 70000 bytes in chunks of 9000 give seven of size 2328 (hex) and one of 1b58. `chunk`
// must be above zero, or the loop never advances.
QByteArray chunked(const QByteArray &data, int chunk)
{
    QByteArray out;
    for (qsizetype at = 0; at < data.size(); at += chunk) {
        const QByteArray part = data.mid(at, chunk);
        // Only the first size line carries an extension, which the client has to skip when it
        // reads the size.
        out += QByteArray::number(part.size(), 16) + (at == 0 ? ";name=value" : "") + "\r\n" + part + "\r\n";
    }
    return out;
}

// A self-signed certificate for 127.0.0.1 (and, with `forOtherName`, only
// for another name) and its key, both PEM.
bool makeCertificate(bool forOtherName, QByteArray &certificate, QByteArray &key)
{
    EVP_PKEY *pkey = EVP_EC_gen("P-256");
    X509 *x509 = X509_new();
    if (!pkey || !x509)
        return false;
    // The field counts from zero, so 2 means X.509 version 3, the one that allows the extension
    // added below.
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from an hour ago until a day from now, so the certificate is already in force when the
    // handshake checks it.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
    X509_set_pubkey(x509, pkey);
    X509_NAME *name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("local test"), -1, -1, 0);
    // Issuer and subject are the same, so adding this certificate to the trusted authorities is
    // enough to complete its chain.
    X509_set_issuer_name(x509, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x509, x509, nullptr, nullptr, 0);
    X509_EXTENSION *san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name,
                                              forOtherName ? "DNS:other.example" : "IP:127.0.0.1,DNS:localhost");
    X509_add_ext(x509, san, -1);
    // X509_add_ext stored its own copy, so this one is still ours to free.
    X509_EXTENSION_free(san);
    // Signing comes last because the signature covers the fields and the extension set above; a
    // later change would make it invalid.
    const bool signedOk = X509_sign(x509, pkey, EVP_sha256()) > 0;
    BIO *certBio = BIO_new(BIO_s_mem());
    BIO *keyBio = BIO_new(BIO_s_mem());
    const bool written = signedOk && PEM_write_bio_X509(certBio, x509)
        && PEM_write_bio_PrivateKey(keyBio, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    char *data = nullptr;
    certificate = QByteArray(data, BIO_get_mem_data(certBio, &data));
    key = QByteArray(data, BIO_get_mem_data(keyBio, &data));
    BIO_free(certBio);
    BIO_free(keyBio);
    X509_free(x509);
    EVP_PKEY_free(pkey);
    return written;
}

} // namespace

class TestHttpGet : public QObject
{
    Q_OBJECT

private slots:
    // Each row scripts an answer and says how the GET must end. Status 0 means no final head was
    // accepted; a row that fails in the body still has 200. For Closed rows `body` is only a
    // prefix that must have been delivered.
    void framing_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("pieceBytes");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        const QByteArray data = body(70000);
        const QByteArray length = "HTTP/1.1 200 OK\r\nContent-Length: 70000\r\n\r\n";
        const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        const int none = int(Failure::None);
        const int closed = int(Failure::Closed);
        const int protocol = int(Failure::Protocol);
        QTest::newRow("length") << length + data << 0 << none << 200 << data;
        // The head promises 70000 bytes and 3000 come, so this row also ends as Closed, with the
        // split falling inside the head as well as the body.
        QTest::newRow("length, in small pieces") << length + data.left(3000) << 7 << closed << 200 << data.left(3000);
        QTest::newRow("length, cut short") << length + data.left(50000) << 0 << closed << 200 << data.left(50000);
        QTest::newRow("chunked") << chunkedHead + chunked(data, 9000) + "0\r\nX-Trailer: 1\r\n\r\n" << 0 << none << 200
                                 << data;
        QTest::newRow("chunked, in small pieces") << chunkedHead + chunked(data.left(5000), 700) + "0\r\n\r\n" << 5
                                                  << none << 200 << data.left(5000);
        // The first chunk takes 9019 bytes encoded and the next two 9008 each, so the cut at 30000
        // falls 2959 bytes into the data of the fourth. The empty expected body leaves open how
        // much was handed over before.
        QTest::newRow("chunked, cut in a chunk") << chunkedHead + chunked(data, 9000).left(30000) << 0 << closed << 200
                                                 << QByteArray();
        // All 70000 bytes arrive, yet without the zero chunk the body counts as cut.
        QTest::newRow("chunked, no last chunk") << chunkedHead + chunked(data, 9000) << 0 << closed << 200 << data;
        QTest::newRow("chunked, bad size") << chunkedHead + "zz\r\nabc\r\n0\r\n\r\n" << 0 << protocol << 200
                                           << QByteArray();
        // With neither a length nor chunks the close itself is the end of the body, so here it is
        // a success.
        QTest::newRow("until close") << "HTTP/1.0 200 OK\r\n\r\n" + data << 0 << none << 200 << data;
        QTest::newRow("interim answer first") << "HTTP/1.1 100 Continue\r\n\r\n" + length + data << 0 << none << 200
                                              << data;
        // A 304 has no body whatever its Content-Length says. Waiting for the 10 bytes would turn
        // this row into Closed.
        QTest::newRow("no body") << QByteArray("HTTP/1.1 304 Not Modified\r\nContent-Length: 10\r\n\r\n") << 0 << none
                                 << 304 << QByteArray();
        QTest::newRow("closed before the head") << QByteArray("HTTP/1.1 200 OK\r\nContent-") << 0 << closed << 0
                                                << QByteArray();
        QTest::newRow("not http") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << 0 << protocol << 0 << QByteArray();
        // Two lengths that disagree leave the end of the body undecided, so the answer is refused
        // instead of one of them being picked.
        QTest::newRow("two lengths") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n")
                                     << 0 << protocol << 200 << QByteArray();
        QTest::newRow("head over its size")
            << "HTTP/1.1 200 OK\r\nX-Big: " + QByteArray(HttpGet::kMaxHeadBytes, 'a') + "\r\n\r\n" << 0 << protocol << 0
            << QByteArray();
        QByteArray many = "HTTP/1.1 200 OK\r\n";
        // The `<=` makes one field more than the limit.
        for (int i = 0; i <= HttpGet::kMaxHeaderFields; ++i)
            many += "X-" + QByteArray::number(i) + ": 1\r\n";
        QTest::newRow("too many fields") << many + "\r\n" << 0 << protocol << 0 << QByteArray();
        // The field limit holds for trailers too. The head and the three bytes before them are
        // valid, hence status 200 with a Protocol failure.
        QByteArray trailers = chunkedHead + "3\r\nabc\r\n0\r\n";
        for (int i = 0; i <= HttpGet::kMaxHeaderFields; ++i)
            trailers += "X-" + QByteArray::number(i) + ": 1\r\n";
        QTest::newRow("too many trailers") << trailers + "\r\n" << 0 << protocol << 200 << QByteArray("abc");
    }
    void framing()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, pieceBytes);
        QFETCH(int, failure);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        ScriptedServer server(new QTcpServer);
        server.answer = answer;
        server.pieceBytes = pieceBytes;
        QVERIFY(server.listen());
        const Outcome o = fetch(server.url());
        QVERIFY(o.ended);
        QCOMPARE(int(o.failure), failure);
        QCOMPARE(o.status, status);
        // Rows that end in Protocol skip this check, so their `body` column is not compared.
        if (failure == int(Failure::None) || failure == int(Failure::Closed))
            QVERIFY(o.body.startsWith(body));
        if (failure == int(Failure::None)) {
            QCOMPARE(o.body, body);
            if (!body.isEmpty())
                QCOMPARE(o.lastProgress, qint64(body.size()));   // the last report is the whole body
        }
    }

    void headersAndRequest()
    {
        ScriptedServer server(new QTcpServer);
        // Mixed-case names, a field given twice and a folded line, to be read back below through
        // differently cased lookups.
        server.answer = "HTTP/1.1 206 Partial Content\r\ncontent-length: 3\r\nETag: \"v1\"\r\nX-Split: a\r\n"
                        "x-split: b\r\nX-Folded: one\r\n two\r\n\r\nabc";
        server.hold = true;   // the body's length ends the answer, not the connection
        QVERIFY(server.listen());
        Outcome o;
        HttpGet get;
        connect(&get, &HttpGet::readyRead, &get, [&] {
            char buffer[16];
            qint64 got = 0;
            while ((got = get.read(buffer, sizeof buffer)) > 0)
                o.body.append(buffer, qsizetype(got));
        });
        connect(&get, &HttpGet::finished, &get, [&] { o.ended = true; });
        get.get(server.url(), {{"User-Agent", "tolvan-desktop"}, {"Range", "bytes=5-"}});
        QTRY_VERIFY_WITH_TIMEOUT(o.ended, 20000);
        QCOMPARE(get.failure(), Failure::None);
        QCOMPARE(get.status(), 206);
        QCOMPARE(get.contentLength(), 3);
        QCOMPARE(get.header("Content-Length"), QByteArray("3"));
        QCOMPARE(get.header("etag"), QByteArray("\"v1\""));
        // Repeated fields are joined in the order they came, with a comma and a space; the folded
        // line below is joined by a single space.
        QCOMPARE(get.header("X-SPLIT"), QByteArray("a, b"));
        QCOMPARE(get.header("X-Folded"), QByteArray("one two"));
        QCOMPARE(o.body, QByteArray("abc"));
        const QByteArray port = QByteArray::number(server.url().port());
        // Compared whole, so this fixes the order too: Host with its port first, the caller's
        // headers as given, Connection last.
        QCOMPARE(server.request, "GET /models/file.bin?download=true HTTP/1.1\r\nHost: 127.0.0.1:" + port
                                     + "\r\nUser-Agent: tolvan-desktop\r\nRange: bytes=5-\r\nConnection: close\r\n\r\n");
    }

    void byName()
    {
        // "localhost" may name ::1 before 127.0.0.1: an address that refuses gives way to the next.
        ScriptedServer server(new QTcpServer);
        server.answer = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc";
        QVERIFY(server.listen());
        const Outcome o = fetch(server.url(QStringLiteral("http"), QStringLiteral("localhost")));
        QCOMPARE(o.failure, Failure::None);
        QCOMPARE(o.body, QByteArray("abc"));
        // Host carries the name from the address, not the IP address it resolved to.
        QVERIFY(server.request.contains("\r\nHost: localhost:"));
    }

    void refusedRequests_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("failure");
        // A port nothing listens on: a server bound and closed again.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QUrl closedPort(QStringLiteral("http://127.0.0.1:%1/x").arg(probe.serverPort()));
        probe.close();
        QTest::newRow("connection refused") << closedPort << QByteArray("v") << int(Failure::Connection);
        // The value would smuggle in a header line. The port is the same closed one, so Protocol
        // instead of Connection shows the value is refused before any connection is tried.
        QTest::newRow("line break in a value") << closedPort << QByteArray("v\r\nX-Injected: 1") << int(Failure::Protocol);
        QTest::newRow("not http") << QUrl("ftp://127.0.0.1/x") << QByteArray("v") << int(Failure::Protocol);
    }
    void refusedRequests()
    {
        QFETCH(QUrl, url);
        QFETCH(QByteArray, value);
        QFETCH(int, failure);
        const Outcome o = fetch(url, {{"Authorization", value}});
        QVERIFY(o.ended);
        QCOMPARE(int(o.failure), failure);
        // No answer was received, so there is no status, but the error text must still be set.
        QCOMPARE(o.status, 0);
        QVERIFY(!o.error.isEmpty());
    }

    void abortEndsAtOnce()
    {
        ScriptedServer server(new QTcpServer);
        // Announces 100000 bytes, sends 3 and stays open, so the transfer cannot end by itself
        // before the abort.
        server.answer = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nabc";
        server.hold = true;
        QVERIFY(server.listen());
        HttpGet get;
        int finished = 0;
        connect(&get, &HttpGet::finished, &get, [&] { ++finished; });
        connect(&get, &HttpGet::readyRead, &get, [&] {
            char buffer[16];
            while (get.read(buffer, sizeof buffer) > 0) {
            }
        });
        get.get(server.url(), {});
        QTRY_VERIFY_WITH_TIMEOUT(get.status() == 200, 20000);
        get.abort();
        // No event loop runs between abort() and this check, so finished() must have been emitted
        // inside the call.
        QCOMPARE(finished, 1);
        QCOMPARE(get.failure(), Failure::Aborted);
        get.abort();
        // A second finished() would be a queued event by now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(finished, 1);
    }

    void tls_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("otherName");
        QTest::addColumn<int>("failure");
        QTest::newRow("self-signed, not trusted") << false << false << int(Failure::Tls);
        QTest::newRow("trusted authority") << true << false << int(Failure::None);
        // Trusting the certificate is not enough: its name must also match the host asked for.
        QTest::newRow("trusted, another host's name") << true << true << int(Failure::Tls);
    }
    void tls()
    {
        QFETCH(bool, trusted);
        QFETCH(bool, otherName);
        QFETCH(int, failure);
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS back end");
        QByteArray certificatePem;
        QByteArray keyPem;
        QVERIFY(makeCertificate(otherName, certificatePem, keyPem));
        const QSslCertificate certificate(certificatePem);
        const QSslKey key(keyPem, QSsl::Ec);
        QVERIFY(!certificate.isNull() && !key.isNull());

        // ScriptedServer takes ownership below and, as this is a QSslServer, waits for the
        // finished handshake before it handles a connection.
        auto *tlsServer = new QSslServer;
        QSslConfiguration serverConfig = QSslConfiguration::defaultConfiguration();
        serverConfig.setLocalCertificate(certificate);
        serverConfig.setPrivateKey(key);
        // The server asks the client for no certificate; only the client's check of the server is
        // under test.
        serverConfig.setPeerVerifyMode(QSslSocket::VerifyNone);
        tlsServer->setSslConfiguration(serverConfig);
        ScriptedServer server(tlsServer);
        const QByteArray data = body(300000);
        server.answer = "HTTP/1.1 200 OK\r\nContent-Length: 300000\r\n\r\n" + data;
        server.hold = true;
        QVERIFY(server.listen());

        // The default configuration is shared by the whole process. It is put back right after the
        // fetch, ahead of the checks, because a failing QVERIFY returns at once and later tests
        // would go on trusting this certificate.
        const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
        if (trusted) {
            QSslConfiguration client = saved;
            client.addCaCertificate(certificate);
            QSslConfiguration::setDefaultConfiguration(client);
        }
        const Outcome o = fetch(server.url(QStringLiteral("https")));
        QSslConfiguration::setDefaultConfiguration(saved);
        QVERIFY(o.ended);
        QCOMPARE(int(o.failure), failure);
        // After a refused handshake the status must still be 0: nothing of the answer was taken
        // in.
        if (failure == int(Failure::None))
            QCOMPARE(o.body, data);
        else
            QCOMPARE(o.status, 0);
    }
};

// Runs with a QCoreApplication, which supplies the event loop the sockets and timers need without
// a display.
QTEST_GUILESS_MAIN(TestHttpGet)
#include "tst_httpget.moc"
