#include "Utils/BoundedReplyThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Utils/BoundedReply.h"
#include "Utils/StrayRelay.h"
#include "Utils/linux/NetworkReads.h"

namespace {

const char kCutProperty[] = "tolvanCutReason";
// How often a watch looks at what came. At full speed Qt's parser takes at most a
// few hundred megabytes a second, so a line grows by a megabyte or two between
// looks; the readers' thread does nothing that takes longer.
constexpr int kCheckMs = 5;
// The network threads of other managers are looked for this often.
constexpr qint64 kRescanMs = 250;
// A manager's thread starts with its first request and is named a moment later:
// it is waited for this long before the readers' thread goes on, and looked for
// at each check while the reply is younger than kLookMs.
constexpr int kFindThreadMs = 100;
constexpr qint64 kLookMs = 2000;

QThread *s_readers = nullptr;

void stopReaders()
{
    s_readers->quit();
    s_readers->wait(QDeadlineTimer(2000));
}

QThread *readersThread()
{
    static QThread *thread = [] {
        s_readers = new QThread;
        s_readers->setObjectName(QStringLiteral("Bounded readers"));
        s_readers->start();
        qAddPostRoutine(stopReaders);
        return s_readers;
    }();
    return thread;
}

// What a set of network threads read, each from when it was taken in; a thread
// that ends keeps what it read.
class WireCount
{
public:
    void take(long tid, bool fromStart)
    {
        if (m_last.count(tid) == 0)
            m_last.emplace(tid, fromStart ? 0 : qMax<qint64>(0, NetworkReads::bytesRead(tid)));
    }
    void drop(long tid) { m_last.erase(tid); }
    bool holds(long tid) const { return m_last.count(tid) > 0; }
    bool empty() const { return m_last.empty(); }

    qint64 update()
    {
        for (auto it = m_last.begin(); it != m_last.end();) {
            const qint64 read = NetworkReads::bytesRead(it->first);
            if (read < 0) {
                it = m_last.erase(it);
                continue;
            }
            // Less than before: the number is another thread's now, from its start.
            m_total += read >= it->second ? read - it->second : read;
            it->second = read;
            ++it;
        }
        return m_total;
    }

private:
    std::map<long, qint64> m_last;
    qint64 m_total = 0;
};

// Network threads of the bounded replies' own managers. Used on the readers'
// thread only, as is everything below that is not atomic.
std::set<long> s_claimed;

// The network threads of every other manager, each counted from when it was
// found: what a thread read before could have been body its reader took while
// it was not counted. A watch on a reply that just started looks at every check,
// so its manager's thread counts from its first reads on.
struct ForeignPool
{
    WireCount wire;
    QElapsedTimer sinceScan;

    qint64 update(bool eager)
    {
        if (eager || !sinceScan.isValid() || sinceScan.elapsed() >= kRescanMs) {
            for (long tid : NetworkReads::threads()) {
                if (s_claimed.count(tid) == 0)
                    wire.take(tid, false);
            }
            sinceScan.start();
        }
        return wire.update();
    }
};
ForeignPool s_foreign;
std::atomic<qint64> s_foreignBody{0};

// Counts what came without body, from the last piece of body.
class StrayCount
{
public:
    void mark(qint64 wire, qint64 body)
    {
        m_wire = wire;
        m_body = body;
    }
    // True once more than the bound came without body. A line Qt holds ends
    // where body follows it: the count starts again.
    bool passed(qint64 wire, qint64 body, bool bodyCame)
    {
        if ((wire - m_wire) - (body - m_body) > BoundedReplyThread::kStrayBytes)
            return true;
        if (bodyCame)
            mark(wire, body);
        return false;
    }

private:
    qint64 m_wire = 0;
    qint64 m_body = 0;
};

// Network threads that came since `before` and belong to no one yet.
std::vector<long> newThreads(const std::vector<long> &before)
{
    std::vector<long> found;
    for (long tid : NetworkReads::threads()) {
        if (std::find(before.begin(), before.end(), tid) == before.end() && s_claimed.count(tid) == 0
            && !s_foreign.wire.holds(tid))
            found.push_back(tid);
    }
    return found;
}

// The watch on a bounded reply, a child of it on the readers' thread: what its
// manager's network thread read less the body its reader took.
class PrivateWatch : public QObject
{
    Q_OBJECT
public:
    PrivateWatch(QNetworkReply *reply, std::vector<long> before)
        : QObject(reply)
        , m_reply(reply)
        , m_before(std::move(before))
    {
        m_age.start();
        m_timer.setInterval(kCheckMs);
        connect(&m_timer, &QTimer::timeout, this, &PrivateWatch::check);
        connect(reply, &QNetworkReply::finished, &m_timer, &QTimer::stop);
        m_timer.start();
    }

    void claim(const std::vector<long> &threads)
    {
        for (long tid : threads) {
            s_claimed.insert(tid);
            s_foreign.wire.drop(tid);
            // A new thread: all it read is this reply's, unless body already came
            // that its reads then would count twice against.
            m_wire.take(tid, m_body == 0);
            m_threads.push_back(tid);
        }
    }
    const std::vector<long> &threads() const { return m_threads; }

    void bodyTaken(qint64 bytes)
    {
        m_body += bytes;
        m_bodyCame = true;
    }

private:
    void check()
    {
        // Its thread was not named in time at the start: looked for while young.
        if (m_threads.empty() && m_age.elapsed() < kLookMs)
            claim(newThreads(m_before));
        if (m_count.passed(m_wire.update(), m_body, std::exchange(m_bodyCame, false))) {
            m_timer.stop();
            BoundedReplyThread::cut(m_reply, "too_large");
        }
    }

    QNetworkReply *m_reply;
    std::vector<long> m_before;
    std::vector<long> m_threads;
    WireCount m_wire;
    StrayCount m_count;
    QTimer m_timer;
    QElapsedTimer m_age;
    qint64 m_body = 0;
    bool m_bodyCame = false;
};

struct Outcome
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    QUrl url;
    QVariant status;
    QVariant reason;
    QVariant redirectTarget;
    QList<QNetworkReply::RawHeaderPair> headers;
    QByteArray body;
    QString cutReason;
};

// The reply the caller holds, on its thread: it finishes with what the reply on
// the readers' thread came to.
class StandIn : public QNetworkReply
{
    Q_OBJECT
public:
    StandIn(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, QObject *parent)
        : QNetworkReply(parent)
    {
        setOperation(operation);
        setRequest(request);
        setUrl(request.url());
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        // The caller lets a redirect be followed: the next hop is its address.
        connect(this, &QNetworkReply::redirectAllowed, this, [this] {
            if (m_pendingUrl.isValid())
                setUrl(m_pendingUrl);
        });
    }
    ~StandIn() override
    {
        if (!m_done)
            emit abortRequested();
    }

    QByteArray body() const { return m_body; }

    void abort() override
    {
        if (m_done)
            return;
        m_done = true;
        emit abortRequested();
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        setFinished(true);
        emit errorOccurred(OperationCanceledError);
        emit finished();
    }

    void complete(const Outcome &outcome)
    {
        if (m_done)
            return;
        m_done = true;
        setUrl(outcome.url);
        for (const RawHeaderPair &header : outcome.headers)
            setRawHeader(header.first, header.second);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, outcome.status);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, outcome.reason);
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, outcome.redirectTarget);
        m_body = outcome.body;
        if (!outcome.cutReason.isEmpty())
            setProperty(kCutProperty, outcome.cutReason);
        if (outcome.error != NoError)
            setError(outcome.error, outcome.errorString);
        setFinished(true);
        if (outcome.error != NoError)
            emit errorOccurred(outcome.error);
        emit finished();
    }

    void redirectedTo(const QUrl &target)
    {
        m_pendingUrl = target;
        emit redirected(target);
    }

signals:
    void abortRequested();

protected:
    qint64 readData(char *, qint64) override { return isFinished() ? -1 : 0; }

private:
    QByteArray m_body;
    QUrl m_pendingUrl;
    bool m_done = false;
};

// One bounded request on the readers' thread, through a manager of its own.
class Transfer : public QObject
{
    Q_OBJECT
public:
    struct Setup
    {
        QNetworkAccessManager::Operation operation;
        QNetworkRequest request;
        QByteArray data;
        QNetworkProxy proxy;
        std::function<void(QNetworkReply *)> watch;
    };

    explicit Transfer(Setup setup)
        : m_setup(std::move(setup))
    {
    }
    ~Transfer() override
    {
        const std::vector<long> threads = m_watch ? m_watch->threads() : std::vector<long>();
        // Its network thread ends with its manager.
        delete m_reply;
        m_network.reset();
        for (long tid : threads)
            s_claimed.erase(tid);
    }

    void start()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_network->setProxy(m_setup.proxy);
        // Where no thread's reads can be counted, a relay holds them.
        BoundedReply::guardManager(*m_network);
        const std::vector<long> before = NetworkReads::available() ? NetworkReads::threads() : std::vector<long>();
        m_reply = m_setup.operation == QNetworkAccessManager::PostOperation
            ? m_network->post(m_setup.request, m_setup.data)
            : m_network->get(m_setup.request);
        m_setup.watch(m_reply);
        const QString scheme = m_setup.request.url().scheme();
        if (NetworkReads::available() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
            m_watch = new PrivateWatch(m_reply, before);
            // The manager's thread started with the request: its reads are this reply's.
            const QDeadlineTimer deadline(kFindThreadMs);
            std::vector<long> found = newThreads(before);
            while (found.empty() && m_reply->isRunning() && !deadline.hasExpired()) {
                QThread::usleep(500);
                found = newThreads(before);
            }
            m_watch->claim(found);
        }
        connect(m_reply, &QNetworkReply::redirected, this, &Transfer::redirectedTo);
        connect(m_reply, &QNetworkReply::finished, this, &Transfer::finish);
    }

    void abort()
    {
        if (m_reply && m_reply->isRunning())
            m_reply->abort();
    }

    void allowRedirect()
    {
        if (m_reply)
            emit m_reply->redirectAllowed();
    }

signals:
    void redirectedTo(const QUrl &target);
    void done(const Outcome &outcome);

private:
    void finish()
    {
        Outcome outcome;
        outcome.error = m_reply->error();
        outcome.errorString = m_reply->errorString();
        outcome.url = m_reply->url();
        outcome.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        outcome.reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute);
        outcome.redirectTarget = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
        outcome.headers = m_reply->rawHeaderPairs();
        outcome.body = BoundedReply::body(m_reply);
        outcome.cutReason = BoundedReplyThread::cutReason(m_reply);
        emit done(outcome);
        deleteLater();
    }

    Setup m_setup;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_reply;
    QPointer<PrivateWatch> m_watch;
};

// The caller's side of a foreign watch, a child of its reply: the cut comes here.
struct ForeignState
{
    std::atomic<bool> bodyCame{false};
    std::atomic<bool> over{false};
};

class ForeignHandle : public QObject
{
    Q_OBJECT
public:
    ForeignHandle(QNetworkReply *reply, std::shared_ptr<ForeignState> state)
        : QObject(reply)
        , m_reply(reply)
        , m_state(std::move(state))
    {
        connect(reply, &QNetworkReply::finished, this, [this] { m_state->over = true; });
    }
    ~ForeignHandle() override { m_state->over = true; }

    ForeignState &state() { return *m_state; }
    void tooMuch() { BoundedReplyThread::cut(m_reply, "too_large"); }

private:
    QNetworkReply *m_reply;
    std::shared_ptr<ForeignState> m_state;
};

// The readers' side of a foreign watch.
class ForeignCheck : public QObject
{
    Q_OBJECT
public:
    explicit ForeignCheck(std::shared_ptr<ForeignState> state)
        : m_state(std::move(state))
    {
    }

    void start()
    {
        m_age.start();
        m_count.mark(s_foreign.update(true), s_foreignBody.load());
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &ForeignCheck::check);
        timer->start(kCheckMs);
    }

signals:
    void tooMuch();

private:
    void check()
    {
        if (m_state->over) {
            deleteLater();
            return;
        }
        const qint64 wire = s_foreign.update(m_age.elapsed() < kLookMs);
        if (m_count.passed(wire, s_foreignBody.load(), m_state->bodyCame.exchange(false))) {
            emit tooMuch();
            deleteLater();
        }
    }

    std::shared_ptr<ForeignState> m_state;
    StrayCount m_count;
    QElapsedTimer m_age;
};

} // namespace

Q_DECLARE_METATYPE(Outcome)

namespace BoundedReplyThread {

QNetworkReply *send(QNetworkAccessManager &network, QNetworkAccessManager::Operation operation,
                    const QNetworkRequest &request, const QByteArray &data,
                    const std::function<void(QNetworkReply *)> &watch)
{
    static const int registered = qRegisterMetaType<Outcome>();
    Q_UNUSED(registered);
    QNetworkRequest own = request;
    if (!own.attribute(QNetworkRequest::RedirectPolicyAttribute).isValid())
        own.setAttribute(QNetworkRequest::RedirectPolicyAttribute, network.redirectPolicy());
    if (own.transferTimeoutAsDuration().count() == 0)
        own.setTransferTimeout(network.transferTimeoutAsDuration());

    auto *standIn = new StandIn(operation, request, &network);
    auto *transfer = new Transfer({operation, own, data, network.proxy(), watch});
    QObject::connect(transfer, &Transfer::done, standIn, &StandIn::complete);
    QObject::connect(transfer, &Transfer::redirectedTo, standIn, &StandIn::redirectedTo);
    QObject::connect(standIn, &StandIn::abortRequested, transfer, &Transfer::abort);
    QObject::connect(standIn, &QNetworkReply::redirectAllowed, transfer, &Transfer::allowRedirect);
    transfer->moveToThread(readersThread());
    QMetaObject::invokeMethod(transfer, &Transfer::start, Qt::QueuedConnection);
    return standIn;
}

bool bodyOf(const QNetworkReply *reply, QByteArray *body)
{
    const auto *standIn = qobject_cast<const StandIn *>(reply);
    if (!standIn)
        return false;
    *body = standIn->body();
    return true;
}

void watchForeign(QNetworkReply *reply)
{
    if (!reply || !NetworkReads::available()
        || reply->findChild<ForeignHandle *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto state = std::make_shared<ForeignState>();
    auto *handle = new ForeignHandle(reply, state);
    auto *check = new ForeignCheck(state);
    QObject::connect(check, &ForeignCheck::tooMuch, handle, &ForeignHandle::tooMuch);
    check->moveToThread(readersThread());
    QMetaObject::invokeMethod(check, &ForeignCheck::start, Qt::QueuedConnection);
}

void bodyTaken(QNetworkReply *reply, qint64 bytes)
{
    if (!reply || bytes <= 0)
        return;
    if (StrayRelay *relay = StrayRelay::of(reply->manager()))
        relay->bodyTaken(bytes);
    if (auto *watch = reply->findChild<PrivateWatch *>(QString(), Qt::FindDirectChildrenOnly)) {
        watch->bodyTaken(bytes);
    } else if (auto *handle = reply->findChild<ForeignHandle *>(QString(), Qt::FindDirectChildrenOnly)) {
        s_foreignBody.fetch_add(bytes);
        handle->state().bodyCame = true;
    }
}

void cut(QNetworkReply *reply, const char *reason, bool atEnd)
{
    if ((!reply->isRunning() && !atEnd) || !reply->property(kCutProperty).isNull())
        return;
    reply->setProperty(kCutProperty, QString::fromLatin1(reason));
    reply->abort();
}

QString cutReason(const QNetworkReply *reply)
{
    return reply->property(kCutProperty).toString();
}

} // namespace BoundedReplyThread

#include "BoundedReplyThread.moc"
