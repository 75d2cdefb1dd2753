// Idle-sleep inhibition through logind, against a login1 stand-in on a private
// bus that this test starts (the machine's logind is never asked): the call's
// arguments, the descriptor held while the queue works and closed at its stop,
// a late answer, an error reply, no logind and no bus.
#include "QueueRig.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace QueueTest;

namespace {

// Answers Inhibit with the write end of a pipe whose read end it keeps, so a
// test sees the hang-up when the caller closes its descriptor.
class Login1StandIn : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QStringList lastArguments;
    int calls = 0;
    // While set, the call is still counted and its arguments kept, but no pipe is made.
    bool refuse = false;
    int delayMs = 0;
    // One entry per pipe made, in order of the calls and closed only by the destructor. Refused
    // calls add none, so this can be shorter than `calls`.
    QList<int> readEnds;

    ~Login1StandIn() override
    {
        for (int fd : readEnds)
            ::close(fd);
    }

    // Whether the caller closed the descriptor of the n-th answer.
    bool hungUp(int n) const
    {
        // Nothing is ever written to the pipe, so an event here means that the last copy of the
        // write end is gone. The zero timeout makes this a snapshot; callers retry it while a
        // close is still on its way.
        pollfd p{readEnds.at(n), POLLIN, 0};
        return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLIN));
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why, const QString &mode)
    {
        ++calls;
        lastArguments = {what, who, why, mode};
        if (refuse) {
            sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("not allowed"));
            return {};
        }
        // Close-on-exec keeps a child process from inheriting the write end, which would hold the
        // pipe open and hide the hang-up.
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return {};
        readEnds << fds[0];
        QDBusUnixFileDescriptor writeEnd(fds[1]); // a copy of its own
        ::close(fds[1]);
        if (delayMs > 0) {
            // Stops QtDBus from answering with the return value, so the empty descriptor below is
            // never sent. The message and connection are taken now because the D-Bus context is
            // valid only during the call.
            setDelayedReply(true);
            const QDBusMessage reply = message().createReply(QVariant::fromValue(writeEnd));
            const QDBusConnection bus = connection();
            QTimer::singleShot(delayMs, this, [bus, reply] { bus.send(reply); });
            return {};
        }
        return writeEnd;
    }
};

} // namespace

class TestSleepInhibitor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void heldWhileTheQueueWorks();
    void lateAnswerClosedAtOnce();
    void failuresAreOnlyWarnings_data();
    void failuresAreOnlyWarnings();

private:
    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<Login1StandIn> m_standIn;
    QString m_connection = QStringLiteral("login1-stand-in");
};

void TestSleepInhibitor::initTestCase()
{
    TestSupport::setAppNames();
    installScriptedEngines();
    // The daemon picks a socket name under /tmp, so its address is known only from the line it
    // prints. Without forking it stays this process's child, and cleanupTestCase can end it.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                    QStringLiteral("--address=unix:tmpdir=/tmp")});
    QVERIFY2(m_daemon.waitForStarted(5000), "dbus-daemon does not start");
    QTRY_VERIFY(m_daemon.canReadLine());
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
}

void TestSleepInhibitor::cleanupTestCase()
{
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
}

void TestSleepInhibitor::init()
{
    // The "no bus" row leaves this variable on a socket that doesn't exist, so it is set again
    // before each test and row.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
    m_standIn = std::make_unique<Login1StandIn>();
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, m_connection);
    QVERIFY(bus.isConnected());
    // The object is exported before the name is claimed, so whoever finds the service also finds
    // Inhibit on it.
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/login1"), m_standIn.get(),
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.login1")));
}

void TestSleepInhibitor::cleanup()
{
    // Gives up the service name and lets the next init open a connection under the same name.
    // After the "absent" row it is already closed, and this does nothing.
    QDBusConnection::disconnectFromBus(m_connection);
    m_standIn.reset();
}

void TestSleepInhibitor::heldWhileTheQueueWorks()
{
    Rig rig;
    const int id = rig.add(QStringLiteral("long.flac"));
    rig.hold(QStringLiteral("long"));
    rig.lib().markForProcessing(id);
    const SleepInhibitor &sleep = rig.queue->sleepInhibitor();
    QTRY_VERIFY(sleep.holdsDescriptor());
    QCOMPARE(m_standIn->calls, 1);
    QCOMPARE(m_standIn->lastArguments,
             (QStringList{"idle:sleep", "Tolvan", "Tolvan is transcribing", "block"}));
    QVERIFY(!m_standIn->hungUp(0));
    rig.queue->stopProcessing();
    QVERIFY(!sleep.holdsDescriptor());
    QTRY_VERIFY(m_standIn->hungUp(0));

    // The next start takes one again, and the end of the work lets it go.
    rig.whisper.released = true;
    rig.queue->startProcessing();
    QVERIFY(rig.settle());
    QCOMPARE(rig.status(id), QStringLiteral("none"));
    // Checked before `hungUp(1)`, which would index past the end of the list until the second
    // answer exists.
    QTRY_COMPARE(m_standIn->readEnds.size(), 2);
    QTRY_VERIFY(m_standIn->hungUp(1));
    QVERIFY(!sleep.holdsDescriptor());
}

void TestSleepInhibitor::lateAnswerClosedAtOnce()
{
    // Long enough for the four switches below to run before the answer; they never return to the
    // event loop in between.
    m_standIn->delayMs = 300;
    SleepInhibitor sleep;
    QSignalSpy answered(&sleep, &SleepInhibitor::answered);
    sleep.setActive(true);
    sleep.setActive(false);
    sleep.setActive(true); // still the one call under way
    sleep.setActive(false);
    // Switching off doesn't cancel the call: its answer still comes and brings a descriptor that
    // has to be closed.
    QVERIFY(sleep.callPending());
    QVERIFY(answered.wait(5000));
    QCOMPARE(m_standIn->calls, 1);
    QVERIFY(!sleep.holdsDescriptor());
    QTRY_VERIFY(m_standIn->hungUp(0));
}

void TestSleepInhibitor::failuresAreOnlyWarnings_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("warning");
    QTest::newRow("error reply") << "refuse" << "logind Inhibit failed (org.freedesktop.DBus.Error.AccessDenied: not allowed)";
    QTest::newRow("no logind") << "absent" << "logind Inhibit failed (org.freedesktop.DBus.Error.ServiceUnknown";
    QTest::newRow("no bus") << "nobus" << "logind Inhibit failed (";
}

void TestSleepInhibitor::failuresAreOnlyWarnings()
{
    QFETCH(QString, failure);
    QFETCH(QString, warning);
    if (failure == QLatin1String("refuse"))
        m_standIn->refuse = true;
    else if (failure == QLatin1String("absent"))
        QDBusConnection::disconnectFromBus(m_connection);
    else
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tolvan-no-bus");
    MessageLog log;
    SleepInhibitor sleep;
    QSignalSpy answered(&sleep, &SleepInhibitor::answered);
    sleep.setActive(true);
    // The spy's wait counts only signals emitted after it starts, so even with no bus the failure
    // must arrive through the event loop, not inside `setActive`.
    QVERIFY(answered.wait(10000));
    QVERIFY(MessageLog::has(warning));
    QVERIFY(!sleep.holdsDescriptor());
    // Active means that inhibition is wanted, not that it was granted, so a failure leaves it on.
    QVERIFY(sleep.isActive());
    sleep.setActive(false);
}

QTEST_GUILESS_MAIN(TestSleepInhibitor)
#include "tst_sleepinhibitor.moc"
