/*
 * Fetches one URL with a single HTTP/1.1 GET over a plain or TLS socket and lets the caller pull
 * the body as it arrives. get checks the input, picks a proxy and builds the request; connectNext
 * then tries the addresses until one accepts. Once the request is sent, onReadable parses the head
 * and emits readyRead, and the caller's handler takes bytes with read. An ending found while that
 * handler runs is held back until it returns; finish then closes the socket and emits finished
 * once. get resets none of this state, so an object serves one request.
 */
#include "Setup/HttpGet.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QMetaObject>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>

#include <cstring>

namespace {

// What a TLS socket may hold decrypted before it is read: one piece of the body.
constexpr qint64 kTlsBufferBytes = 256 * 1024;
// Reads of the head, and of a chunked body's size lines.
constexpr qint64 kHeadReadBytes = 16 * 1024;
// Both the longest size line accepted without its line break and the amount fillLine reads at a
// time.
constexpr qsizetype kMaxChunkLine = 4096;
// How long an address may take to accept a connection before the next is tried.
constexpr int kAttemptMs = 3000;
// Qt's HTTP stack reports progress as often.
constexpr qint64 kProgressIntervalMs = 100;

// Values are pasted into the request as they are, so a line break in one would end its field and
// start another.
bool safeHeaderText(QByteArrayView text)
{
    for (const char c : text) {
        if (c == '\r' || c == '\n' || c == '\0')
            return false;
    }
    return true;
}

// Serves names in both directions, sent and received. Where char is signed, bytes from 128 up are
// negative and fail the first test; where it is unsigned they fail the second.
bool isToken(QByteArrayView name)
{
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        if (c <= ' ' || c >= 127 || c == ':')
            return false;
    }
    return true;
}

// The earliest end of a head in data from `from`: the position of its blank
// line and that line's length with the break before it; -1 when not there yet.
qsizetype headEnd(const QByteArray &data, qsizetype from, qsizetype &terminator)
{
    // Both forms are searched for and the nearer one wins, because the body may contain the other.
    // For "HTTP/1.1 200 OK\r\n\r\nabc" the result is 15 with a terminator of 4, so the body starts
    // at 19.
    const qsizetype crlf = data.indexOf("\r\n\r\n", from);
    const qsizetype lf = data.indexOf("\n\n", from);
    if (crlf >= 0 && (lf < 0 || crlf < lf)) {
        terminator = 4;
        return crlf;
    }
    // When neither form is found lf is -1, which is returned as "not there yet"; the terminator
    // then has no meaning.
    terminator = 2;
    return lf;
}

QByteArrayView withoutCr(QByteArrayView line)
{
    return line.endsWith('\r') ? line.chopped(1) : line;
}

} // namespace

HttpGet::HttpGet(QObject *parent)
    : QObject(parent)
{
    // Bounds one attempt, not the whole request. The text is kept so that fail can give it as the
    // reason if no address is left.
    m_attemptTimer.setSingleShot(true);
    connect(&m_attemptTimer, &QTimer::timeout, this, [this] {
        m_connectError = QStringLiteral("Connection timed out");
        connectNext();
    });
}

HttpGet::~HttpGet()
{
    if (m_lookupId >= 0)
        QHostInfo::abortHostLookup(m_lookupId);
    if (m_socket) {
        // Disconnected before the abort, whose signals would otherwise call slots of an object
        // that is being destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

// Starts the request and returns without waiting. The proxy and the connection target are settled
// first, as they decide which form the request line takes.
void HttpGet::get(const QUrl &url, const Headers &headers)
{
    m_url = url;
    const QString scheme = url.scheme().toLower();
    const bool tls = scheme == QLatin1String("https");
    // Queued so that a bad argument is not reported before get has returned, which leaves the
    // caller time to connect to finished. The call is dropped if this object is destroyed first.
    auto failLater = [this](Failure failure, const QString &text) {
        QMetaObject::invokeMethod(this, [this, failure, text] { fail(failure, text); }, Qt::QueuedConnection);
    };
    if ((!tls && scheme != QLatin1String("http")) || url.host().isEmpty()) {
        failLater(Failure::Protocol, QStringLiteral("Protocol \"%1\" is unknown").arg(scheme));
        return;
    }
    for (const auto &[name, value] : headers) {
        if (!isToken(name) || !safeHeaderText(value)) {
            failLater(Failure::Protocol, QStringLiteral("Invalid request header"));
            return;
        }
    }
    const quint16 port = quint16(url.port(tls ? 443 : 80));

    // The proxy Qt's HTTP stack would take for this address: the first the
    // application's settings give that can carry it.
    QNetworkProxy socketProxy(QNetworkProxy::NoProxy);
    // Set for plain http through an HTTP proxy: the socket then connects to the proxy as if it
    // were the server, and the request line carries the whole URL so that the proxy knows where to
    // go.
    bool absoluteForm = false;
    QString connectHost = url.host();
    quint16 connectPort = port;
    bool usable = false;
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    for (const QNetworkProxy &proxy : proxies) {
        // The first proxy that can carry the request ends the loop; one that cannot leaves usable
        // false, and the next is looked at.
        switch (proxy.type()) {
        case QNetworkProxy::NoProxy:
        case QNetworkProxy::DefaultProxy:
            usable = true;
            break;
        case QNetworkProxy::Socks5Proxy:
            socketProxy = proxy;
            usable = true;
            break;
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy:
            // A caching proxy does not tunnel, so it cannot carry TLS and is passed over.
            if (tls && proxy.type() == QNetworkProxy::HttpCachingProxy)
                break;
            if (tls) {
                socketProxy = proxy;   // a tunnel through CONNECT
            } else {
                absoluteForm = true;
                connectHost = proxy.hostName();
                connectPort = proxy.port();
            }
            usable = true;
            break;
        default:
            break;
        }
        if (usable)
            break;
    }
    if (!usable) {
        failLater(Failure::Connection, QStringLiteral("No suitable proxy found"));
        return;
    }

    // User info and fragment never go into the request line. In the short form "/a/b?x=1#top"
    // becomes "/a/b?x=1".
    QByteArray target = absoluteForm ? url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment)
                                     : url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    // A URL without a path would give an empty target or one such as "?x=1"; the request line
    // needs "/" or "/?x=1".
    if (!absoluteForm && !target.startsWith('/'))
        target.prepend('/');
    // The Host field names the server even when the connection goes to a proxy. An IPv6 address
    // gets brackets, as its colons would otherwise run into the port.
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    // The port is named only when it differs from the scheme's own: 8080 is added, 443 with https
    // is not.
    if (url.port() >= 0 && url.port() != (tls ? 443 : 80))
        host += ':' + QByteArray::number(url.port());
    m_request = "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const auto &[name, value] : headers)
        m_request += name + ": " + value + "\r\n";
    // One connection carries one answer, so the server closes it afterwards. That close is what
    // marks the end of a body without a declared length.
    m_request += "Connection: close\r\n\r\n";

    m_tls = tls;
    m_socketProxy = socketProxy;
    m_connectHost = connectHost;
    m_connectPort = connectPort;
    const QHostAddress literal(connectHost);
    // m_addresses stays empty here, and connectNext passes the host name on to the proxy instead.
    if (socketProxy.type() != QNetworkProxy::NoProxy) {
        connectNext();   // the proxy finds the host
    } else if (!literal.isNull()) {
        m_addresses = {literal};
        connectNext();
    } else {
        m_lookupId = QHostInfo::lookupHost(connectHost, this, &HttpGet::onLookedUp);
    }
}

// The host's addresses, the families taken in turn from the resolver's first
// choice, so that a family that does not answer holds a connection up for one
// attempt only.
void HttpGet::onLookedUp(const QHostInfo &info)
{
    // The lookup is over, so finish and the destructor must not try to abort it.
    m_lookupId = -1;
    if (m_finished)
        return;
    const QList<QHostAddress> found = info.addresses();
    if (info.error() != QHostInfo::NoError || found.isEmpty()) {
        fail(Failure::Connection, QStringLiteral("Host %1 not found").arg(m_connectHost));
        return;
    }
    // With two IPv6 addresses a and b followed by one IPv4 address c, the order tried is a, c, b.
    QList<QHostAddress> first;
    QList<QHostAddress> other;
    for (const QHostAddress &address : found)
        (address.protocol() == found.first().protocol() ? first : other).append(address);
    for (qsizetype i = 0; i < qMax(first.size(), other.size()); ++i) {
        if (i < first.size())
            m_addresses.append(first.at(i));
        if (i < other.size())
            m_addresses.append(other.at(i));
    }
    connectNext();
}

// The next connection attempt: to the next address, or by name through a proxy.
void HttpGet::connectNext()
{
    // deleteLater rather than delete, because this can run inside a slot called by that very
    // socket. Disconnecting first keeps its abort from counting as a failure of the next attempt.
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    const bool byName = m_socketProxy.type() != QNetworkProxy::NoProxy;
    // A proxy gets one attempt by name, a direct connection one for each address. When they are
    // used up, the last recorded error is the one reported.
    if (byName ? m_attempts > 0 : m_attempts >= m_addresses.size()) {
        fail(Failure::Connection, m_connectError.isEmpty() ? QStringLiteral("Connection refused") : m_connectError);
        return;
    }
    const QString target = byName ? m_connectHost : m_addresses.at(m_attempts).toString();
    // Counted before the connection starts, so a failure or a timeout moves on to the next address
    // and does not repeat this one.
    ++m_attempts;
    if (m_tls) {
        auto *socket = new QSslSocket(this);
        m_socket = socket;
        // With a limit, a slow reader holds back the sender; without one, decrypted data would
        // pile up in memory.
        socket->setReadBufferSize(kTlsBufferBytes);
        // The request waits for the handshake, so nothing of it leaves unencrypted.
        connect(socket, &QSslSocket::encrypted, this, &HttpGet::onConnected);
        // The close brings one more pass through onReadable, so that decrypted bytes still in the
        // buffer are read and the end is noticed.
        connect(socket, &QAbstractSocket::disconnected, this, &HttpGet::onReadable);
    } else {
        m_socket = new QTcpSocket(this);
        // Without a buffer of its own the socket reads straight into the caller's.
        m_buffered = false;
    }
    m_socket->setProxy(m_socketProxy);
    connect(m_socket, &QAbstractSocket::connected, this, [this] {
        // The attempt timer covers only the TCP connection, not the TLS handshake after it. Once
        // m_connected is set, a later error ends the request and no further address is tried.
        m_attemptTimer.stop();
        m_connected = true;
        if (!m_tls)
            onConnected();
    });
    connect(m_socket, &QIODevice::readyRead, this, &HttpGet::onReadable);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &HttpGet::onSocketError);
    // An address that does not answer gives way to the next after a while; the last has the socket's own time.
    if (!byName && m_attempts < m_addresses.size())
        m_attemptTimer.start(kAttemptMs);
    // The target is usually a bare address, so the URL's host is passed separately as the name the
    // certificate must match.
    if (m_tls)
        static_cast<QSslSocket *>(m_socket)->connectToHostEncrypted(target, m_connectPort, m_url.host());
    else
        m_socket->connectToHost(target, m_connectPort, QIODevice::ReadWrite | QIODevice::Unbuffered);
}

// Ends at once, even inside a readyRead handler, and emits finished before it returns. It also
// replaces an ending that was noted but not yet reported, so the outcome is then Aborted.
void HttpGet::abort()
{
    if (m_finished)
        return;
    m_failure = Failure::Aborted;
    m_errorText = QStringLiteral("Operation canceled");
    finish();
}

// Fields of the same name are joined in order with ", ", which is why parseHead splits
// Content-Length at commas. A missing field and an empty one give the same result.
QByteArray HttpGet::header(QByteArrayView name) const
{
    QByteArray value;
    bool found = false;
    for (const auto &[key, fieldValue] : m_headers) {
        if (QByteArrayView(key).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (found)
            value += ", ";
        value += fieldValue;
        found = true;
    }
    return value;
}

void HttpGet::onConnected()
{
    if (m_socket && !m_finished)
        m_socket->write(m_request);
}

void HttpGet::onSocketError()
{
    if (!m_socket || m_finished)
        return;
    const QAbstractSocket::SocketError error = m_socket->error();
    // A close by the server is not yet a failure: endOfStream decides, by the framing, whether the
    // answer was whole.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        // The end of the stream: what is still buffered is read first.
        onReadable();
        return;
    }
    if (!m_connected) {
        // Read before connectNext, which replaces the socket that holds the text.
        m_connectError = m_socket->errorString();
        m_attemptTimer.stop();
        connectNext();
        return;
    }
    const bool tls = error == QAbstractSocket::SslHandshakeFailedError || error == QAbstractSocket::SslInternalError
        || error == QAbstractSocket::SslInvalidUserDataError;
    fail(tls ? Failure::Tls : Failure::Connection, m_socket->errorString());
}

// One pass over what has arrived: the head if it is still due, then a single readyRead. It is
// reached from socket signals, from the error slot and from its own queued call, so it must cope
// with having nothing new to read.
void HttpGet::onReadable()
{
    if (m_finished || !m_socket)
        return;
    if (!m_inBody && !readHead())
        return;
    // An answer with an empty body has already finished inside readHead, so it gives finished
    // without any readyRead.
    if (m_finished)
        return;
    // While this is set, fail only notes an outcome. Otherwise finished could reach the caller
    // from within its own read call, before it had dealt with the last bytes.
    m_delivering = true;
    m_socketRead = false;
    emit readyRead();
    m_delivering = false;
    if (m_finished)
        return;   // aborted meanwhile
    if (m_ended) {
        m_failure = m_ending;
        m_errorText = m_endingText;
        finish();
        return;
    }
    reportProgress(false);
    // Bytes that no socket notice will announce again: those held here or in
    // the socket's buffer, and an unbuffered socket's, which gives no notice
    // until it is read once more.
    const bool left = m_pendingPos < m_pending.size() || (m_buffered && m_socket && m_socket->bytesAvailable() > 0)
        || (!m_buffered && !m_socketRead);
    // Queued instead of looped, so other events get their turn between two pieces of the body.
    if (left)
        QMetaObject::invokeMethod(this, &HttpGet::onReadable, Qt::QueuedConnection);
}

// Reads until the head is complete; false while it is not (or when it failed).
bool HttpGet::readHead()
{
    char buffer[kHeadReadBytes];
    for (;;) {
        qsizetype terminator = 0;
        const qsizetype end = headEnd(m_pending, m_pendingPos, terminator);
        if (end >= 0) {
            const QByteArrayView head(m_pending.constData() + m_pendingPos, end - m_pendingPos);
            // Moved past the blank line before parsing, so that after an interim answer the search
            // goes on with the next head.
            m_pendingPos = end + terminator;
            if (!parseHead(head))
                return false;
            if (m_status != 0) {
                // What is left in m_pending now starts with the first body byte, and take hands it
                // out before it reads the socket.
                m_pending.remove(0, m_pendingPos);
                m_pendingPos = 0;
                m_inBody = true;
                if (m_framing == Framing::None || (m_framing == Framing::Length && m_length == 0))
                    complete();
                return true;
            }
            continue;   // an interim answer; the final one follows
        }
        // Checked before each read, so the buffer can pass the limit by at most one read of 16 KB.
        if (m_pending.size() - m_pendingPos >= kMaxHeadBytes) {
            fail(Failure::Protocol, QStringLiteral("The server's answer has too large a header"));
            return false;
        }
        const qint64 got = m_socket->read(buffer, sizeof buffer);
        // Zero bytes mean the end only when the socket is no longer connected; otherwise the next
        // readyRead brings more.
        if (got < 0 || (got == 0 && m_socket->state() == QAbstractSocket::UnconnectedState)) {
            endOfStream();
            return false;
        }
        if (got == 0)
            return false;
        m_pending.append(buffer, qsizetype(got));
    }
}

// Takes a head without its closing blank line. Status and fields are stored only for a final
// answer, from 200 up; for an interim one m_status stays 0, which tells readHead to go on.
bool HttpGet::parseHead(QByteArrayView head)
{
    const QList<QByteArrayView> lines = [&] {
        QList<QByteArrayView> list;
        qsizetype from = 0;
        while (from <= head.size()) {
            qsizetype at = head.indexOf('\n', from);
            if (at < 0)
                at = head.size();
            list.append(withoutCr(head.sliced(from, at - from)));
            from = at + 1;
        }
        return list;
    }();
    const QByteArrayView statusLine = lines.value(0);
    bool numeric = false;
    // In "HTTP/1.1 200 OK" position 8 is a space, 9 to 11 hold the code, and position 12 is a
    // space or the end of the line. The length is tested first so that these positions exist.
    const int status = statusLine.size() >= 12 && statusLine.startsWith("HTTP/1.") && statusLine.at(8) == ' '
            && (statusLine.size() == 12 || statusLine.at(12) == ' ')
        ? statusLine.sliced(9, 3).toInt(&numeric)
        : 0;
    // 101 would switch to another protocol, which this request never asks for.
    if (!numeric || status < 100 || status > 599 || status == 101) {
        fail(Failure::Protocol, QStringLiteral("The server's answer is not HTTP/1.1"));
        return false;
    }
    Headers headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArrayView line = lines.at(i);
        if (line.isEmpty())
            continue;
        if (line.front() == ' ' || line.front() == '\t') {
            // A folded line continues the field before it.
            if (headers.isEmpty()) {
                fail(Failure::Protocol, QStringLiteral("The server's answer has a malformed header"));
                return false;
            }
            headers.last().second += ' ' + line.trimmed().toByteArray();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // Refuses a line without a colon, an empty name, and a name with a space before the colon.
        if (colon <= 0 || !isToken(line.first(colon))) {
            fail(Failure::Protocol, QStringLiteral("The server's answer has a malformed header"));
            return false;
        }
        if (headers.size() >= kMaxHeaderFields) {
            fail(Failure::Protocol, QStringLiteral("The server's answer has too many header fields"));
            return false;
        }
        // Names are kept in lower case; the value loses the blanks around it.
        headers.append({line.first(colon).toByteArray().toLower(), line.sliced(colon + 1).trimmed().toByteArray()});
    }
    if (status < 200)
        return true;   // 100 Continue and the like: the answer is still to come
    m_status = status;
    m_headers = std::move(headers);

    // The order below sets the precedence: a status that has no body wins over the fields, and
    // Transfer-Encoding wins over Content-Length.
    const QByteArray transferEncoding = header("transfer-encoding");
    const QByteArray length = header("content-length");
    if (status == 204 || status == 304) {
        m_framing = Framing::None;
    } else if (!transferEncoding.isEmpty()) {
        // Chunked only when it is the last coding; else the body ends with the connection.
        m_framing = transferEncoding.split(',').last().trimmed().toLower() == "chunked" ? Framing::Chunked
                                                                                        : Framing::UntilClose;
    } else if (!length.isEmpty()) {
        qint64 value = -1;
        // Repeated lengths are accepted if they agree: "5, 5" gives 5, while "5, 6" is refused.
        // The sign is checked separately because toLongLong would accept "+5".
        for (const QByteArray &part : length.split(',')) {
            bool ok = false;
            const QByteArray digits = part.trimmed();
            const qint64 v = digits.toLongLong(&ok);
            const bool plain = ok && !digits.isEmpty() && digits.front() != '+' && digits.front() != '-';
            if (!plain || v < 0 || (value >= 0 && v != value)) {
                fail(Failure::Protocol, QStringLiteral("The server's answer has an invalid Content-Length"));
                return false;
            }
            value = v;
        }
        m_framing = Framing::Length;
        m_length = value;
    } else {
        m_framing = Framing::UntilClose;
    }
    return true;
}

// Returns 0 both when nothing is there yet and when the body has ended; the finished signal tells
// which. Called outside a readyRead handler, it can emit finished before it returns.
qint64 HttpGet::read(char *data, qint64 maxSize)
{
    if (m_finished || m_ended || !m_inBody || m_complete || maxSize <= 0)
        return 0;
    qint64 got = 0;
    switch (m_framing) {
    case Framing::None:
        return 0;
    case Framing::Length:
        // Never asks for more than the declared rest: with a length of 10 and 7 received, a
        // 4096-byte request becomes 3.
        got = take(data, qMin(maxSize, m_length - m_received));
        break;
    case Framing::UntilClose:
        got = take(data, maxSize);
        break;
    case Framing::Chunked:
        got = readChunked(data, maxSize);
        break;
    }
    // Counts body bytes only, without the framing of chunks, so for a declared length it can be
    // compared directly.
    if (got > 0) {
        m_received += got;
        if (m_framing == Framing::Length && m_received == m_length)
            complete();
    }
    return got;
}

// Body bytes: those read past the head first, then the socket's.
qint64 HttpGet::take(char *data, qint64 maxSize)
{
    // These bytes came before anything still in the socket, so they must go out first. The call
    // returns with them alone even if the caller has room for more.
    if (m_pendingPos < m_pending.size()) {
        const qint64 n = qMin<qint64>(maxSize, m_pending.size() - m_pendingPos);
        std::memcpy(data, m_pending.constData() + m_pendingPos, size_t(n));
        m_pendingPos += qsizetype(n);
        if (m_pendingPos == m_pending.size()) {
            m_pending.clear();
            m_pendingPos = 0;
        }
        return n;
    }
    if (!m_socket)
        return 0;
    // Tells onReadable that an unbuffered socket has been read, so it will announce new data by
    // itself.
    m_socketRead = true;
    const qint64 got = m_socket->read(data, maxSize);
    if (got < 0 || (got == 0 && m_socket->state() == QAbstractSocket::UnconnectedState)) {
        endOfStream();
        return 0;
    }
    return got;
}

// Steps through the framing until there is data to hand out or nothing more to read. For
// "4\r\nabcd\r\n0\r\n\r\n" the size line sets 4, the data goes out, the empty line closes the
// chunk, and size 0 leads to the trailers, whose empty line completes the body.
qint64 HttpGet::readChunked(char *data, qint64 maxSize)
{
    for (;;) {
        if (m_chunk == Chunk::Data) {
            const qint64 got = take(data, qMin(maxSize, m_chunkLeft));
            m_chunkLeft -= got;
            if (m_chunkLeft == 0)
                m_chunk = Chunk::DataEnd;
            return got;
        }
        QByteArray line;
        // All trailers together share the size limit of a head, so the allowance shrinks with each
        // one.
        if (!fillLine(line, m_chunk == Chunk::Trailers ? kMaxHeadBytes - m_trailerBytes : kMaxChunkLine))
            return 0;
        switch (m_chunk) {
        case Chunk::DataEnd:
            if (!line.isEmpty()) {
                fail(Failure::Protocol, QStringLiteral("The server's answer has a malformed chunk"));
                return 0;
            }
            m_chunk = Chunk::Size;
            break;
        case Chunk::Size: {
            const qsizetype extension = line.indexOf(';');
            // Anything after a semicolon is ignored: "1a;x=y" is a chunk of 26 bytes.
            const QByteArray digits = (extension < 0 ? line : line.left(extension)).trimmed();
            bool ok = false;
            // Fifteen hex digits are 60 bits and fit into qint64. Empty text fails the conversion,
            // so front() below is not reached without a character.
            const qint64 size = digits.size() <= 15 ? digits.toLongLong(&ok, 16) : -1;
            if (!ok || size < 0 || digits.front() == '+' || digits.front() == '-') {
                fail(Failure::Protocol, QStringLiteral("The server's answer has a malformed chunk"));
                return 0;
            }
            m_chunkLeft = size;
            m_chunk = size == 0 ? Chunk::Trailers : Chunk::Data;
            break;
        }
        case Chunk::Trailers:
            if (line.isEmpty()) {
                complete();
                return 0;
            }
            // The 2 stands for the line break that fillLine has removed. Trailer fields are
            // counted against the limits and then dropped.
            m_trailerBytes += line.size() + 2;
            if (++m_trailerFields > kMaxHeaderFields) {
                fail(Failure::Protocol, QStringLiteral("The server's answer has too many header fields"));
                return 0;
            }
            break;
        // Handled before the switch, so this case is not reached; it keeps the switch complete.
        case Chunk::Data:
            break;
        }
    }
}

// One line of a chunked body's framing into line; false while it is not all
// there (or when it failed).
bool HttpGet::fillLine(QByteArray &line, qsizetype limit)
{
    for (;;) {
        const qsizetype at = m_pending.indexOf('\n', m_pendingPos);
        if (at >= 0) {
            line = withoutCr(QByteArrayView(m_pending.constData() + m_pendingPos, at - m_pendingPos)).toByteArray();
            m_pendingPos = at + 1;
            return true;
        }
        if (m_pending.size() - m_pendingPos > limit) {
            fail(Failure::Protocol, QStringLiteral("The server's answer has too large a header"));
            return false;
        }
        // Used bytes are dropped before new ones are added, which keeps the buffer from growing
        // with the length of the body.
        m_pending.remove(0, m_pendingPos);
        m_pendingPos = 0;
        char buffer[kMaxChunkLine];
        m_socketRead = true;
        const qint64 got = m_socket ? m_socket->read(buffer, sizeof buffer) : 0;
        if (got < 0 || (got == 0 && m_socket && m_socket->state() == QAbstractSocket::UnconnectedState)) {
            endOfStream();
            return false;
        }
        // The partial line stays in m_pending, and the next call carries on from it.
        if (got == 0)
            return false;
        m_pending.append(buffer, qsizetype(got));
    }
}

// Needs a socket; its callers have just read from one. Only a body that is framed by the close
// itself can be complete here; with any other framing the answer was cut short.
void HttpGet::endOfStream()
{
    const QAbstractSocket::SocketError error = m_socket->error();
    // UnknownSocketError is what a socket reports when no error was set, so it counts as an
    // ordinary close.
    const bool clean = error == QAbstractSocket::RemoteHostClosedError || error == QAbstractSocket::UnknownSocketError;
    if (!clean)
        fail(Failure::Connection, m_socket->errorString());
    else if (!m_inBody)
        fail(Failure::Closed, QStringLiteral("Connection closed"));
    else if (m_framing == Framing::UntilClose)
        complete();
    else
        fail(Failure::Closed, QStringLiteral("Connection closed before the whole answer arrived"));
}

void HttpGet::complete()
{
    // Set even when the ending is held back, so further reads in the same handler return 0.
    m_complete = true;
    fail(Failure::None, QString());
}

// Ends the request with this outcome; inside readyRead, once it returns.
void HttpGet::fail(Failure failure, const QString &text)
{
    // The first outcome stands; a later one, such as the close after a complete body, is ignored.
    if (m_finished || m_ended)
        return;
    if (m_delivering) {
        m_ended = true;
        m_ending = failure;
        m_endingText = text;
        return;
    }
    m_failure = failure;
    m_errorText = text;
    finish();
}

void HttpGet::finish()
{
    if (m_finished)
        return;
    // Set before anything below emits a signal, so that calls coming back in find the request
    // over.
    m_finished = true;
    m_attemptTimer.stop();
    if (m_lookupId >= 0) {
        QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
    }
    // The last progress comes before finished, and only on success, so that the total is reported
    // even within the 100 ms pause.
    if (m_failure == Failure::None)
        reportProgress(true);
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    // Callers further up, such as onReadable, still read members after this, so a handler must
    // free the object with deleteLater and not with delete.
    emit finished();
}

// Emits only when the count has changed, and at most every 100 ms unless forced.
void HttpGet::reportProgress(bool force)
{
    if (m_received == m_reported)
        return;
    if (!force && m_progressClock.isValid() && m_progressClock.elapsed() < kProgressIntervalMs)
        return;
    m_progressClock.start();
    m_reported = m_received;
    emit downloadProgress(m_received, m_length);
}
