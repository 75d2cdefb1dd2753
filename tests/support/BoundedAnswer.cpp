#include "BoundedAnswer.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QProcess>
#include <QSslCertificate>
#include <QtDebug>

#include "TestSupport.h"
#include "Utils/BoundedReply.h"

namespace {
constexpr double kBoundMiB = 32.0;
constexpr int kServerWaitMs = 60000;
} // namespace

BoundedAnswer::BoundedAnswer(Kind kind)
    : m_kind(kind)
    , m_answer(kind == Slow ? LocalHttpServer::trickling() : LocalHttpServer::oversized())
{
    // The slow stream ends at its deadline, a second here; the large answer must
    // end at its size limit, under the reader's own deadline.
    if (kind == Slow)
        BoundedReply::capDeadlines(1000);
    if (ownServer())
        startTlsServer();
    // The servers make the large bodies as they send them and keep none of them,
    // so the peak's growth from here is the reader's.
    TestSupport::resetPeakMemory();
    m_start = TestSupport::peakMemoryMiB();
}

BoundedAnswer::~BoundedAnswer()
{
    BoundedReply::capDeadlines(0);
    if (m_server) {
        QSslConfiguration::setDefaultConfiguration(m_savedTls);
        m_server->kill();
        m_server->waitForFinished();
    }
}

// A certificate made for this fixture, trusted only while it lives, and the
// server on a free port.
void BoundedAnswer::startTlsServer()
{
    const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
    const QString key = m_dir.filePath(QStringLiteral("key.pem"));
    const TestSupport::ToolResult made = TestSupport::run(
        QStringLiteral("openssl"),
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
         QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
         QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
         QStringLiteral("-out"), cert});
    if (!made.ok()) {
        qWarning().noquote() << "openssl failed:" << QString::fromUtf8(made.err);
        return;
    }
    m_savedTls = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = m_savedTls;
    trusting.addCaCertificates(QSslCertificate::fromPath(cert));
    QSslConfiguration::setDefaultConfiguration(trusting);

    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral(TOLVAN_SOURCE_DIR "/tests/support/endless_tls_server.py"),
                          QStringLiteral("--cert"), cert, QStringLiteral("--key"), key};
    static const QHash<Kind, QString> endless{{EndlessChunkSize, QStringLiteral("chunk")},
                                              {HeldChunkSize, QStringLiteral("chunk")},
                                              {HeldStatusLine, QStringLiteral("status")},
                                              {HeldHeaderLine, QStringLiteral("header")},
                                              {HeldUnauthorized, QStringLiteral("unauthorized")}};
    if (endless.contains(m_kind))
        arguments << QStringLiteral("--endless") << endless.value(m_kind);
    m_server->start(QStringLiteral("python3"), arguments);
    QDeadlineTimer deadline(kServerWaitMs);
    while (m_port == 0 && m_server->waitForReadyRead(int(deadline.remainingTime()))) {
        while (m_server->canReadLine()) {
            const QByteArray line = m_server->readLine().trimmed();
            if (line.startsWith("port "))
                m_port = quint16(line.mid(5).toUInt());
        }
    }
    if (m_port == 0)
        qWarning() << "the TLS server did not start";
    QObject::connect(m_server.get(), &QProcess::readyReadStandardOutput, m_server.get(), [this] { readServer(); });
}

// Takes one line of the server's; true for "held".
bool BoundedAnswer::takeLine(const QByteArray &line)
{
    if (line.startsWith("request ")) {
        m_requests.append(QString::fromUtf8(line.mid(8)));
        m_heldSeen = false;
        return false;
    }
    if (line.startsWith("held ")) {
        m_heldBytes = qMax(m_heldBytes, line.mid(5).toLongLong());
        m_heldSeen = true;
        return true;
    }
    return false;
}

void BoundedAnswer::readServer()
{
    if (m_holding)
        return;
    while (m_server->canReadLine()) {
        const QByteArray line = m_server->readLine().trimmed();
        takeLine(line);
        // The endless line or body flows while the reader's thread runs.
        if ((m_kind == EndlessChunkSize || m_kind == EndlessBody) && line.startsWith("request ")) {
            m_server->write("go\n");
            continue;
        }
        if (holdsReader() && !m_requests.isEmpty() && !m_heldSeen)
            holdUntilServerHeld();
    }
}

// Holds this thread, the reader's, as a busy machine holds it, while the server
// sends: only a reader whose network thread stops at its read buffer keeps its
// memory then. The server sends nothing of the body before it hears go.
void BoundedAnswer::holdUntilServerHeld()
{
    m_holding = true;
    m_server->write("go\n");
    m_server->waitForBytesWritten(kServerWaitMs);
    QDeadlineTimer deadline(kServerWaitMs);
    while (!m_heldSeen && !deadline.hasExpired()) {
        while (m_server->canReadLine() && !m_heldSeen)
            takeLine(m_server->readLine().trimmed());
        if (!m_heldSeen && !m_server->waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    m_holding = false;
}

LocalHttpServer::Response BoundedAnswer::answer(int status) const
{
    LocalHttpServer::Response r = m_answer;
    r.status = status;
    return r;
}

QUrl BoundedAnswer::url(const LocalHttpServer &local, const QString &path) const
{
    if (!ownServer())
        return local.url(path);
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path));
}

bool BoundedAnswer::ownServer() const
{
    return m_kind != Oversized && m_kind != Slow;
}

bool BoundedAnswer::holdsReader() const
{
    return ownServer() && m_kind != EndlessChunkSize && m_kind != EndlessBody;
}

QString BoundedAnswer::reason() const
{
    return m_kind == Slow ? QStringLiteral("the answer did not arrive in time")
                          : QStringLiteral("the answer is larger than the limit");
}

bool BoundedAnswer::withinBound() const
{
    const double growth = TestSupport::peakMemoryMiB() - m_start;
    if (growth >= kBoundMiB)
        return false;
    if (!holdsReader())
        return true;
    return m_heldBytes >= 0 && double(m_heldBytes) / (1 << 20) < kBoundMiB;
}

QString BoundedAnswer::figures() const
{
    QString text = QStringLiteral("peak growth %1 MiB").arg(TestSupport::peakMemoryMiB() - m_start, 0, 'f', 1);
    if (holdsReader())
        text += QStringLiteral(", sent while held %1 MiB, requests: %2")
                    .arg(double(m_heldBytes) / (1 << 20), 0, 'f', 1)
                    .arg(m_requests.join(QStringLiteral(", ")));
    return text;
}
