/*
 * Holds a logind inhibitor descriptor while work is wanted and closes it afterwards. setActive()
 * records the wish and starts callInhibit() on a pool thread; the future watcher brings the answer
 * back to onAnswer(), which keeps or closes the descriptor according to the wish at that moment.
 * The wish (m_wanted), the call under way (m_pending) and the descriptor (m_fd) are separate,
 * because the wish can change during a call.
 */
#include "Processing/linux/SleepInhibitor.h"

#include <QAtomicInt>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDebug>
#include <QtConcurrent/QtConcurrentRun>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kCallTimeoutMs = 25000;
QAtomicInt s_connectionCounter;

// Runs on a pool thread: connecting to a bus and the call both block.
SleepInhibitor::Answer callInhibit(const QString &address)
{
    SleepInhibitor::Answer answer;
    // A new name for each call, since connectToBus() hands back the existing connection when a
    // name is already in use.
    const QString name = QStringLiteral("tolvan-sleep-inhibitor-%1").arg(s_connectionCounter.fetchAndAddRelaxed(1));
    {
        // This block ends before disconnectFromBus(), so no connection object of that name is
        // still held by then.
        QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        if (!bus.isConnected()) {
            const QDBusError error = bus.lastError();
            answer.error = error.isValid() ? error.message() : QStringLiteral("no system bus at %1").arg(address);
        } else {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
            call << QStringLiteral("idle:sleep") << QStringLiteral("Tolvan")
                 << QStringLiteral("Tolvan is transcribing") << QStringLiteral("block");
            const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
            if (reply.type() == QDBusMessage::ErrorMessage) {
                answer.error = QStringLiteral("%1: %2").arg(reply.errorName(), reply.errorMessage());
            } else if (reply.arguments().size() == 1
                       && reply.arguments().constFirst().canConvert<QDBusUnixFileDescriptor>()) {
                const auto fd = qvariant_cast<QDBusUnixFileDescriptor>(reply.arguments().constFirst());
                // The Qt object closes its own descriptor when it goes, so the answer takes a
                // duplicate. Close-on-exec keeps child processes from inheriting it and prolonging
                // the block.
                answer.fd = fd.isValid() ? ::fcntl(fd.fileDescriptor(), F_DUPFD_CLOEXEC, 0) : -1;
                if (answer.fd < 0)
                    answer.error = QStringLiteral("the reply carried no valid descriptor");
            } else {
                answer.error = QStringLiteral("unexpected reply signature '%1'").arg(reply.signature());
            }
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return answer;
}

} // namespace

SleepInhibitor::SleepInhibitor(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<Answer>::finished, this, &SleepInhibitor::onAnswer);
}

SleepInhibitor::~SleepInhibitor()
{
    m_watcher.disconnect(this);
    // A call still under way closes its descriptor when it ends.
    if (m_pending) {
        m_watcher.future().then([](const Answer &answer) {
            if (answer.fd >= 0)
                ::close(answer.fd);
        });
    }
    if (m_fd >= 0)
        ::close(m_fd);
}

void SleepInhibitor::release()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
}

QString SleepInhibitor::systemBusAddress()
{
    const QByteArray fromEnv = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (!fromEnv.isEmpty())
        return QString::fromLocal8Bit(fromEnv);
    return QStringLiteral("unix:path=/var/run/dbus/system_bus_socket");
}

void SleepInhibitor::setActive(bool on)
{
    if (on == m_wanted)
        return;
    m_wanted = on;
    if (on) {
        // On, off and on again during one call starts no second call: the pending answer finds
        // m_wanted true and is kept.
        if (m_fd < 0 && !m_pending)
            startCall();
        return;
    }
    if (m_fd >= 0) {
        release();
        qInfo().noquote() << "Processing: system sleep allowed again";
    }
}

void SleepInhibitor::startCall()
{
    m_pending = true;
    m_watcher.setFuture(QtConcurrent::run(callInhibit, systemBusAddress()));
}

void SleepInhibitor::onAnswer()
{
    m_pending = false;
    const Answer answer = m_watcher.result();
    // After a failure m_wanted stays true, so the next attempt comes only after setActive(false)
    // and setActive(true).
    if (!answer.error.isEmpty()) {
        qWarning().noquote() << QStringLiteral("logind Inhibit failed (%1)").arg(answer.error);
    } else if (m_wanted && m_fd < 0) {
        m_fd = answer.fd;
        qInfo().noquote() << "Processing: system sleep blocked while working";
    } else {
        ::close(answer.fd); // the work stopped while logind answered
    }
    emit answered();
}
