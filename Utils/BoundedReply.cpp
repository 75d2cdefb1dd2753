#include "Utils/BoundedReply.h"

#include <QFuture>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

#include "Utils/BoundedReplyThread.h"
#include "Utils/StrayRelay.h"
#include "Utils/linux/NetworkReads.h"

namespace {

// Read buffers of up to this size: an answer of megabytes comes in a few dozen
// pieces, and what is in flight (a buffer in each of Qt's stages) stays below
// a megabyte.
constexpr qint64 kMaxReadBuffer = 256 * 1024;
std::atomic<int> s_deadlineCapMs{0};

using BoundedReplyThread::cut;

// Takes a reply's body from it as it arrives, counting, and keeps it until the
// reply goes. A child of the reply.
class Reader : public QObject
{
    Q_OBJECT
public:
    Reader(QNetworkReply *reply, const BoundedReply::Limits &limits)
        : QObject(reply)
        , m_reply(reply)
        , m_maxBytes(qMax<qint64>(limits.maxBytes, 0))
        , m_bufferSize(BoundedReply::readBufferSize(limits.maxBytes))
    {
    }

    QByteArray body() const { return m_body; }

    // Takes every piece the reply holds. Each read asks for more than the read
    // buffer holds, so the reply always hears that its buffer was emptied and
    // lets the network thread read on; a piece that reaches past the limit
    // ends the transfer, and nothing of it is kept.
    void readPieces()
    {
        while (m_reply->isOpen()) {
            const qint64 room = m_maxBytes + 1 - m_count;
            const QByteArray piece = m_reply->read(qMin(room, m_bufferSize + 1));
            if (piece.isEmpty())
                return;
            m_count += piece.size();
            BoundedReplyThread::bodyTaken(m_reply, piece.size());
            if (m_count > m_maxBytes) {
                m_body.clear();
                cut(m_reply, "too_large", true);
                return;
            }
            m_body.append(piece);
        }
    }

    // A length announced over the limit is refused before any of the body comes.
    void checkLength()
    {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBytes)
            cut(m_reply, "too_large");
    }

    // Through a relay, which holds what comes past the body taken by construction,
    // the reply gets no read buffer of its own: Qt's socket to a proxy may keep
    // what the buffer held back unread until more comes.
    void applyReadBuffer()
    {
        if (m_reply->isRunning() && !StrayRelay::of(m_reply->manager()))
            m_reply->setReadBufferSize(m_bufferSize);
    }

private:
    QNetworkReply *m_reply;
    qint64 m_maxBytes;
    qint64 m_bufferSize;
    qint64 m_count = 0;
    QByteArray m_body;
};

Reader *readerOf(const QNetworkReply *reply)
{
    return reply ? reply->findChild<Reader *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Starts reading a reply that was just sent, before the event loop runs again,
// so the read buffer is in place before the body flows.
void watch(QNetworkReply *reply, const BoundedReply::Limits &limits)
{
    auto *reader = new Reader(reply, limits);
    // Qt's network thread hears of a read buffer through a queued signal to the
    // request it holds; one sent before that request is there is lost, and what
    // the thread reads before one arrives is not bounded. So the buffer is set
    // right behind each start of a request: a download's goes with get(), so it
    // is set at once; an upload's is a call already queued here, which the queued
    // call below follows in the same turn of the event loop. A redirect hop Qt
    // follows itself is queued before it says so, and one the caller allows is
    // queued by a queued call, so each hop is followed the same way.
    reader->applyReadBuffer();
    const auto applyNext = [reader] { QMetaObject::invokeMethod(reader, &Reader::applyReadBuffer, Qt::QueuedConnection); };
    applyNext();
    QObject::connect(reply, &QNetworkReply::redirected, reader, applyNext);
    QObject::connect(reply, &QNetworkReply::redirectAllowed, reader,
                     [reader, applyNext] { QMetaObject::invokeMethod(reader, applyNext, Qt::QueuedConnection); });

    QObject::connect(reply, &QNetworkReply::metaDataChanged, reader, &Reader::checkLength);
    QObject::connect(reply, &QNetworkReply::readyRead, reader, &Reader::readPieces);
    // Whatever came with the end of the transfer, before the callers' own
    // finished handlers (connected after this) look at the body.
    QObject::connect(reply, &QNetworkReply::finished, reader, &Reader::readPieces);

    auto *deadline = new QTimer(reader);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply] {
        // Held back by the relay all this while: it brought what was no body.
        const StrayRelay *relay = StrayRelay::of(reply->manager());
        cut(reply, relay && relay->holding() ? "too_large" : "deadline");
    });
    QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    const int cap = s_deadlineCapMs.load();
    deadline->start(cap > 0 ? qMin(cap, limits.deadlineMs) : limits.deadlineMs);
}

} // namespace

namespace BoundedReply {

qint64 readBufferSize(qint64 maxBytes)
{
    return qBound<qint64>(1, maxBytes, kMaxReadBuffer);
}

void watchStray(QNetworkReply *reply)
{
    BoundedReplyThread::watchForeign(reply);
}

void bodyTaken(QNetworkReply *reply, qint64 bytes)
{
    BoundedReplyThread::bodyTaken(reply, bytes);
}

void guardManager(QNetworkAccessManager &network)
{
    if (!NetworkReads::available())
        StrayRelay::guard(network);
}

qint64 strayBytesBound()
{
    return BoundedReplyThread::kStrayBytes;
}

void keepToHttp1(QNetworkRequest &request)
{
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::Http2CleartextAllowedAttribute, false);
    request.setAttribute(QNetworkRequest::Http2DirectAttribute, false);
}

QNetworkReply *get(QNetworkAccessManager &network, QNetworkRequest request, const Limits &limits)
{
    keepToHttp1(request);
    return BoundedReplyThread::send(network, QNetworkAccessManager::GetOperation, request, {},
                                    [limits](QNetworkReply *reply) { watch(reply, limits); });
}

QNetworkReply *post(QNetworkAccessManager &network, QNetworkRequest request, const QByteArray &data,
                    const Limits &limits)
{
    keepToHttp1(request);
    return BoundedReplyThread::send(network, QNetworkAccessManager::PostOperation, request, data,
                                    [limits](QNetworkReply *reply) { watch(reply, limits); });
}

QByteArray body(const QNetworkReply *reply)
{
    if (QByteArray standIn; BoundedReplyThread::bodyOf(reply, &standIn))
        return standIn;
    const Reader *reader = readerOf(reply);
    return reader ? reader->body() : QByteArray();
}

void capDeadlines(int ms)
{
    s_deadlineCapMs.store(qMax(ms, 0));
}

QString cutReason(const QNetworkReply *reply)
{
    return BoundedReplyThread::cutReason(reply);
}

QString failure(const QNetworkReply *reply)
{
    const QString reason = cutReason(reply);
    if (reason == QLatin1String("too_large"))
        return QStringLiteral("the answer is larger than the limit");
    if (reason == QLatin1String("deadline"))
        return QStringLiteral("the answer did not arrive in time");
    return reply->error() == QNetworkReply::NoError ? QString() : reply->errorString();
}

void parseJson(QNetworkReply *reply, QObject *context, std::function<void(const QJsonDocument &)> done)
{
    QtConcurrent::run([body = body(reply)] { return QJsonDocument::fromJson(body); })
        .then(context, [done = std::move(done)](const QJsonDocument &document) { done(document); });
}

QString excerpt(const QByteArray &body, int maxChars)
{
    QString text = QString::fromUtf8(body.left(qsizetype(maxChars) * 4)).left(maxChars);
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return body.size() > text.toUtf8().size() ? text + QStringLiteral("…") : text;
}

} // namespace BoundedReply

#include "BoundedReply.moc"
