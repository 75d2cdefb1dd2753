// The model download's own thread: its reply is read there, into the partial
// file, so the window's thread is not woken for every piece of a body.

#include "Setup/DownloadChannel.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "Setup/TrailingHash.h"
#include "Utils/BoundedReply.h"
#include "Utils/StrayRelay.h"
#include "Utils/WorkerThread.h"

namespace {

// What a body may pause for before what came of it is written all the same.
constexpr int kPauseMs = 100;
// The hash's thread is told of the written bytes in steps of at least this much.
constexpr qint64 kHashStep = 4 << 20;
constexpr int kStopWaitMs = 10000;
// How long the thread lets the pieces of a body gather: the read buffer, at
// 1 MiB, takes longer to fill at any rate short of a gigabyte a second.
constexpr unsigned long kGatherUs = 1000;
// What is read from the reply and written to the file at a time. The kernel
// copies a larger write into the page cache many times slower (a 1 MiB write
// cost up to ten times the processor time of eight of 128 KiB), and a piece this
// size is still in the processor's cache from its read when it is written.
constexpr qint64 kPieceBytes = 128 * 1024;

DownloadHead headOf(const QNetworkReply *reply)
{
    DownloadHead head;
    head.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    head.contentLength = known && length >= 0 ? length : -1;
    for (const QNetworkReply::RawHeaderPair &pair : reply->rawHeaderPairs())
        head.headers.append({pair.first, pair.second});
    return head;
}

} // namespace

QByteArray DownloadHead::rawHeader(const QByteArray &name) const
{
    // Repeated fields are one, joined as Qt joins them.
    QByteArray value;
    bool found = false;
    for (const auto &[key, v] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        value = found ? value + ", " + v : v;
        found = true;
    }
    return value;
}

namespace DownloadChannelDetail {

// One request on the channel's thread: its reply, and its body on the way to the file.
class Pump : public QObject
{
public:
    Pump(Channel *channel, quint64 id, QNetworkReply *reply, qint64 readBuffer, DownloadReply *proxy);

    void accept(const DownloadTarget &target);
    // Ends the request: what came of an accepted body is written first when
    // `write`; the end is returned, not posted. False when it was posted already.
    bool endNow(bool write, DownloadEnd *end);
    // Ends the request and tells no one.
    void detach();
    qint64 received() const
    {
        return qMax(m_received, m_end.written + (m_reply->isOpen() ? m_reply->bytesAvailable() : 0));
    }

private:
    enum class Mode { Undecided, Writing, Discarding };

    void sendHead();
    void onReadyRead();
    void onFinished();
    void drain();
    void complete();
    void sendProgress(qint64 received);
    void tellBody();

    Channel *m_channel;
    quint64 m_id;
    QNetworkReply *m_reply;
    DownloadReply *m_proxy;
    qint64 m_readBuffer;
    Mode m_mode = Mode::Undecided;
    DownloadTarget m_target;
    DownloadEnd m_end;
    QByteArray m_buffer;
    QTimer m_pause;
    QTimer m_report;
    qint64 m_hashTold = 0;
    qint64 m_taken = 0;
    qint64 m_bodyTold = 0;
    qint64 m_received = 0;
    qint64 m_total = -1;
    qint64 m_reported = -1;
    bool m_headSent = false;
    bool m_replyFinished = false;
    bool m_done = false;
    bool m_returnEnd = false;
    bool m_relayed = false;
};

class Channel : public QObject
{
public:
    void start(quint64 id, const QNetworkRequest &request, qint64 readBuffer, DownloadReply *proxy)
    {
        // Each request has a manager, and so a network thread, of its own that
        // ends with it: what the thread of an aborted request still read from a
        // server that kept sending never counts against the next one's watch.
        auto *network = new QNetworkAccessManager;
        BoundedReply::guardManager(*network);
        QNetworkReply *reply = network->get(request);
        // Qt's network thread reads no further ahead than this, whatever the server
        // sends. Through a relay, which holds the server back instead (see tellBody),
        // none is set: Qt's socket to a proxy may keep what it held back unread.
        if (!StrayRelay::of(network))
            reply->setReadBufferSize(readBuffer);
        // Nor does what comes without body (an endless chunk-size line) pass the
        // watch's bound: each piece of body read is told to it.
        BoundedReply::watchStray(reply);
        auto *pump = new Pump(this, id, reply, readBuffer, proxy);
        network->setParent(pump);
        m_pumps.insert(id, pump);
    }

    Pump *pump(quint64 id) const { return m_pumps.value(id); }
    void remove(quint64 id) { m_pumps.remove(id); }

    void detachAll()
    {
        const QList<Pump *> pumps = m_pumps.values();
        for (Pump *pump : pumps)
            pump->detach();
    }

private:
    QHash<quint64, Pump *> m_pumps;
};

Pump::Pump(Channel *channel, quint64 id, QNetworkReply *reply, qint64 readBuffer, DownloadReply *proxy)
    : QObject(channel)
    , m_channel(channel)
    , m_id(id)
    , m_reply(reply)
    , m_proxy(proxy)
    , m_readBuffer(readBuffer)
    , m_relayed(StrayRelay::of(reply->manager()) != nullptr)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        if (m_mode == Mode::Writing)
            drain();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, &Pump::sendHead);
    connect(reply, &QNetworkReply::readyRead, this, &Pump::onReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_received = received;
        m_total = total;
        sendProgress(received);
    });
    // Qt tells progress at most every 100 ms and drops what came in between, so
    // the last bytes before a pause would go untold until more came: what has
    // come is told again a moment later, for as long as the request lives.
    m_report.setInterval(kPauseMs);
    connect(&m_report, &QTimer::timeout, this, [this] {
        if (received() > m_reported)
            sendProgress(received());
    });
    m_report.start();
    connect(reply, &QNetworkReply::finished, this, &Pump::onFinished);
}

// The head goes to the window's thread, which says what becomes of the body;
// until it has, the body waits in the reply's read buffer.
void Pump::sendHead()
{
    if (m_headSent)
        return;
    m_headSent = true;
    // Until Qt tells progress, the size the head announced is the total.
    if (m_total == -1) {
        bool known = false;
        const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length >= 0)
            m_total = length;
    }
    if (DownloadReply *proxy = m_proxy)
        QMetaObject::invokeMethod(proxy, [proxy, head = headOf(m_reply)] { proxy->onHead(head); },
                                  Qt::QueuedConnection);
}

void Pump::accept(const DownloadTarget &target)
{
    if (m_done || m_mode != Mode::Undecided)
        return;
    m_target = target;
    m_end.room = target.room;
    m_mode = Mode::Writing;
    m_hashTold = target.file->pos();
    if (m_replyFinished)
        complete();
    else
        onReadyRead();
}

// Over TLS Qt's network thread hands the body over in pieces of 4 KiB, each
// with an event to this thread, for as long as the read buffer has room. The
// buffer is emptied only once it is full, and while it fills the pieces are let
// gather: a thread woken for each piece cost more than the rest of the body's
// way. What waits when the body pauses goes a moment later.
void Pump::onReadyRead()
{
    tellBody();
    if (m_mode != Mode::Writing)
        return;
    const qint64 available = m_reply->bytesAvailable();
    if (available >= m_readBuffer) {
        drain();
        return;
    }
    if (available <= 0)
        return;
    if (!m_pause.isActive())
        m_pause.start();
    // Each piece wakes this thread; a moment's wait lets the next ones gather,
    // and they come as one.
    QThread::usleep(kGatherUs);
}

// What has come of the body goes to the file, counted against the limit and the room.
void Pump::drain()
{
    if (m_end.oversize || m_end.noRoom || m_end.writeFailed || !m_reply->isOpen())
        return;
    m_pause.stop();
    if (m_buffer.size() < kPieceBytes)
        m_buffer.resize(kPieceBytes);
    QFile *file = m_target.file;
    for (;;) {
        const qint64 got = m_reply->read(m_buffer.data(), m_buffer.size());
        if (got <= 0)
            break;
        // Told to the watch already, as it reached the reply.
        m_taken += got;
        // Bytes past the file's greatest size are not the file: none is written.
        if (m_target.limit >= 0 && file->pos() + got > m_target.limit) {
            m_end.oversize = true;
            m_reply->abort();
            return;
        }
        // Without a size to hold it to, the body may take the room the disk had
        // when it began, or has now.
        if (m_end.room >= 0 && m_end.written + got > m_end.room) {
            const qint64 available = m_target.freeSpace(QFileInfo(m_target.filePath).absolutePath());
            if (available >= 0)
                m_end.room = qMax(m_end.room, m_end.written + available - m_target.reserve);
            if (m_end.written + got > m_end.room) {
                m_end.noRoom = true;
                m_reply->abort();
                return;
            }
        }
        if (file->write(m_buffer.constData(), got) != got) {
            m_end.writeFailed = true;
            m_reply->abort();
            return;
        }
        m_end.written += got;
    }
    if (m_target.hash && file->pos() - m_hashTold >= kHashStep) {
        m_hashTold = file->pos();
        m_target.hash->advance(m_hashTold);
    }
    if (m_relayed)
        tellBody();
}

// What reached the reply is body, read or not: the watch on what comes without
// body counts it as soon as it is here, not once this thread got round to it. A
// relay hears only of what was taken, so that a reply without a read buffer of its
// own holds no more than the bound while the disk keeps this thread.
void Pump::tellBody()
{
    const qint64 arrived = m_taken + (m_reply->isOpen() && !m_relayed ? m_reply->bytesAvailable() : 0);
    if (arrived > m_bodyTold) {
        BoundedReply::bodyTaken(m_reply, arrived - m_bodyTold);
        m_bodyTold = arrived;
    }
}

void Pump::onFinished()
{
    m_replyFinished = true;
    m_pause.stop();
    // An answer that ends with its head: the window's thread still says what its body is.
    if (!m_headSent && m_reply->error() == QNetworkReply::NoError)
        sendHead();
    if (m_mode == Mode::Undecided && m_headSent && !m_returnEnd)
        return;
    complete();
}

void Pump::sendProgress(qint64 received)
{
    m_reported = received;
    if (DownloadReply *proxy = m_proxy)
        QMetaObject::invokeMethod(proxy, [proxy, received, total = m_total] { emit proxy->progress(received, total); },
                                  Qt::QueuedConnection);
}

void Pump::complete()
{
    if (m_done)
        return;
    m_done = true;
    m_report.stop();
    if (m_mode == Mode::Writing) {
        drain();
        if (m_target.hash)
            m_target.hash->advance(m_target.file->pos());
    }
    m_end.error = m_reply->error();
    m_end.errorString = m_reply->errorString();
    m_end.cutReason = BoundedReply::cutReason(m_reply);
    m_end.head = headOf(m_reply);
    if (DownloadReply *proxy = m_proxy; proxy && !m_returnEnd)
        QMetaObject::invokeMethod(proxy, [proxy, end = m_end] { proxy->onEnd(end); }, Qt::QueuedConnection);
    m_proxy = nullptr;
    m_channel->remove(m_id);
    m_reply->disconnect(this);
    m_reply->deleteLater();
    deleteLater();
}

bool Pump::endNow(bool write, DownloadEnd *end)
{
    if (m_done)
        return false;
    m_returnEnd = true;
    if (m_mode == Mode::Writing && write)
        drain();
    else
        m_mode = Mode::Discarding;
    // An abort drops what the reply holds: what came was written above.
    if (!m_replyFinished)
        m_reply->abort();
    complete();
    *end = m_end;
    return true;
}

void Pump::detach()
{
    m_proxy = nullptr;
    DownloadEnd ignored;
    endNow(false, &ignored);
}

} // namespace DownloadChannelDetail

using DownloadChannelDetail::Channel;

DownloadReply::DownloadReply(QObject *parent)
    : QObject(parent)
{
}

void DownloadReply::onHead(const DownloadHead &head)
{
    m_head = head;
    emit headArrived();
}

void DownloadReply::onEnd(const DownloadEnd &end)
{
    if (m_finished)
        return;
    m_finished = true;
    m_end = end;
    m_head = end.head;
    emit finished();
}

void DownloadReply::writeBody(const DownloadTarget &target)
{
    Channel *channel = m_channel;
    if (!channel || m_finished)
        return;
    const quint64 id = m_id;
    QMetaObject::invokeMethod(channel, [channel, id, target] {
        if (DownloadChannelDetail::Pump *pump = channel->pump(id))
            pump->accept(target);
    }, Qt::QueuedConnection);
}

void DownloadReply::abort()
{
    endOnChannel(false);
}

void DownloadReply::stop()
{
    endOnChannel(true);
}

void DownloadReply::endOnChannel(bool write)
{
    Channel *channel = m_channel;
    if (!channel || m_finished)
        return;
    const quint64 id = m_id;
    DownloadEnd end;
    bool ended = false;
    QMetaObject::invokeMethod(channel, [channel, id, write, &end, &ended] {
        if (DownloadChannelDetail::Pump *pump = channel->pump(id))
            ended = pump->endNow(write, &end);
    }, Qt::BlockingQueuedConnection);
    // Else its end is on its way here.
    if (ended)
        onEnd(end);
}

qint64 DownloadReply::received() const
{
    Channel *channel = m_channel;
    if (!channel || m_finished)
        return -1;
    const quint64 id = m_id;
    qint64 received = -1;
    QMetaObject::invokeMethod(channel, [channel, id, &received] {
        if (const DownloadChannelDetail::Pump *pump = channel->pump(id))
            received = pump->received();
    }, Qt::BlockingQueuedConnection);
    return received;
}

DownloadReply::~DownloadReply()
{
    Channel *channel = m_channel;
    if (!channel || m_finished)
        return;
    const quint64 id = m_id;
    QMetaObject::invokeMethod(channel, [channel, id] {
        if (DownloadChannelDetail::Pump *pump = channel->pump(id))
            pump->detach();
    }, Qt::BlockingQueuedConnection);
}

DownloadChannel::DownloadChannel()
    : m_thread(std::make_unique<WorkerThread>(QStringLiteral("Model download")))
    , m_channel(new Channel)
{
    m_thread->adopt(m_channel);
    m_thread->start();
}

DownloadChannel::~DownloadChannel()
{
    for (const QPointer<DownloadReply> &reply : std::as_const(m_replies)) {
        if (reply)
            reply->m_channel = nullptr;
    }
    Channel *channel = m_channel;
    QMetaObject::invokeMethod(channel, [channel] { channel->detachAll(); }, Qt::BlockingQueuedConnection);
    m_thread->stop(kStopWaitMs, QStringLiteral("the model download's thread did not stop in time"),
                   QStringLiteral(__FILE__));
}

DownloadReply *DownloadChannel::get(const QNetworkRequest &request, qint64 readBuffer)
{
    m_replies.removeIf([](const QPointer<DownloadReply> &reply) { return reply.isNull(); });
    auto *reply = new DownloadReply(nullptr);
    reply->m_channel = m_channel;
    reply->m_id = ++m_lastId;
    m_replies.append(reply);
    Channel *channel = m_channel;
    const quint64 id = reply->m_id;
    QMetaObject::invokeMethod(channel, [channel, id, request, readBuffer, reply] {
        channel->start(id, request, readBuffer, reply);
    }, Qt::QueuedConnection);
    return reply;
}
