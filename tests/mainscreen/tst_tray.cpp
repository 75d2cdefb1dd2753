// The tray icon as a desktop's tray host sees it: on a private session bus with a
// stand-in org.kde.StatusNotifierWatcher, the window's item and its menu are read and
// clicked over D-Bus, the way a panel does.
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QProcess>
#include <QQuickWindow>
#include <QtTest>

#include "Audio/AudioManager.h"
#include "Utils/AppSettings.h"

#include "MainScreenHarness.h"
#include "PrivateBus.h"
#include "PrivatePulse.h"

namespace {

// One menu row as the host reads it. The defaults stand for a row that was not found: id 0 belongs
// to the menu's root in the dbusmenu protocol, so no real row has it.
struct Entry
{
    int id = 0;
    QString label;
    bool visible = true;
    bool enabled = true;
    bool separator = false;
};

// Takes the layout part of a GetLayout reply: a structure of id, property map and array of
// children, where each child is a variant holding a structure of the same shape. Only the first
// level is returned; a submenu's rows would be passed over.
QList<Entry> readChildren(const QDBusArgument &arg)
{
    QList<Entry> entries;
    arg.beginStructure();
    int id = 0;
    QVariantMap props;
    // The root's own id and properties are not used, but they must be read to bring the stream to
    // the children.
    arg >> id >> props;
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant child;
        arg >> child;
        const QDBusArgument inner = child.variant().value<QDBusArgument>();
        inner.beginStructure();
        Entry e;
        QVariantMap p;
        inner >> e.id >> p;
        inner.endStructure();
        e.label = p.value(QStringLiteral("label")).toString();
        // The protocol lets a menu leave out properties that have their default value, so a
        // missing "visible" or "enabled" means true.
        e.visible = p.value(QStringLiteral("visible"), true).toBool();
        e.enabled = p.value(QStringLiteral("enabled"), true).toBool();
        e.separator = p.value(QStringLiteral("type")).toString() == QLatin1StringView("separator");
        entries.append(e);
    }
    arg.endArray();
    arg.endStructure();
    return entries;
}

} // namespace

class TestTray : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuHasItsEntries();
    void recordMeetingRecordsOtherAppsOnly();
    void startBeforeOnboardingOnlyRaises();
    void activateToggles();

private:
    // A call to the window's item over the bus; the window answers on this thread, so
    // the call is waited for with the event loop running.
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &args = {});
    QList<Entry> menu();
    Entry entry(const QString &label);
    void click(const QString &label);

    QProcess m_watcher;
    // Bus name of the window's item, as the watcher printed it; call() sends everything there.
    QString m_item;
    QString m_menuPath;
    std::unique_ptr<TestSupport::PrivatePulse> m_pulse;
    std::unique_ptr<TestSupport::MicFeeder> m_mic;
    std::unique_ptr<TestSupport::MainScreenHarness> m_harness;
};

QDBusMessage TestTray::call(const QString &path, const QString &interface, const QString &method,
                            const QVariantList &args)
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_item, path, interface, method);
    message.setArguments(args);
    // Generous: a starved bus or program can take many seconds to answer.
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(message, 60000);
    // The loop's limit lies past the call's own 60 s timeout, so a silent peer normally ends as an
    // error reply, not as an unfinished call.
    QElapsedTimer timer;
    timer.start();
    while (!pending.isFinished() && timer.elapsed() < 65000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pending.reply();
}

QList<Entry> TestTray::menu()
{
    // Parent 0 is the root, depth -1 asks for all levels, and the empty list asks for all
    // properties. The reply holds a revision number first and the layout second.
    const QDBusMessage reply = call(m_menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"),
                                    {0, -1, QStringList()});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
        return {};
    return readChildren(reply.arguments().at(1).value<QDBusArgument>());
}

// Reads the menu anew each time, so the state is current. An unknown label gives a default Entry,
// which is visible and enabled: only its id of 0 tells that it is missing.
Entry TestTray::entry(const QString &label)
{
    for (const Entry &e : menu()) {
        if (e.label == label)
            return e;
    }
    return {};
}

void TestTray::click(const QString &label)
{
    const Entry e = entry(label);
    QVERIFY2(e.id != 0, qPrintable(label));
    // Event takes an int, a string, a variant and an unsigned timestamp. The QDBusVariant wrapper
    // and the 0u keep those types on the wire; a plain 0 would be sent as an int.
    call(m_menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"),
         {e.id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QVariant(0))), 0u});
    // Gives the click time to take effect, which matters to callers that check at once that
    // nothing started.
    QTest::qWait(200);
}

void TestTray::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || QGuiApplication::platformName() != u"xcb")
        QSKIP("needs an X display and the private bus of this test");
    // Only standard output carries the "ready" and "item" lines; errors go straight to the test's
    // log.
    m_watcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_watcher.start(QStringLiteral(TRAY_WATCHER_STANDIN), {});
    // The watcher must be up before the window loads below, so that the tray icon finds a host to
    // register with.
    QVERIFY(m_watcher.waitForReadyRead(10000));
    QVERIFY(m_watcher.readLine().startsWith("ready"));

    m_pulse = std::make_unique<TestSupport::PrivatePulse>();
    QVERIFY(m_pulse->start());
    m_mic = std::make_unique<TestSupport::MicFeeder>(m_pulse->fifo(), 0.3);
    m_harness = std::make_unique<TestSupport::MainScreenHarness>();
    QVERIFY(m_harness->openLibrary());
    QVERIFY(m_harness->load());
    QObject *tray = m_harness->window()->property("sysTrayIcon").value<QObject *>();
    QVERIFY(tray);
    QVERIFY(tray->property("available").toBool());

    QTRY_VERIFY_WITH_TIMEOUT(m_watcher.canReadLine(), 10000);
    const QByteArray line = m_watcher.readLine().trimmed();
    QVERIFY(line.startsWith("item "));
    // "item :1.7" would leave ":1.7".
    m_item = QString::fromUtf8(line.mid(5));
    const QDBusMessage reply = call(QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"),
                                    {QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu")});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    // Properties.Get wraps its value in a variant, which is opened before the object path is read.
    // An empty reply ends as an empty path, caught by the next check.
    m_menuPath = reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
    QVERIFY(!m_menuPath.isEmpty());
}

void TestTray::cleanupTestCase()
{
    // Reached with a take still running if a case failed half way. The cancel flag is set first,
    // so it is already in place when the stop is handled.
    if (m_harness && m_harness->audio() && m_harness->audio()->isActive()) {
        m_harness->audio()->setIsCanceled(true);
        m_harness->audio()->setIsActive(false);
    }
    // Reverse order of creation: the window and its audio go before the sound server they were
    // started on.
    m_harness.reset();
    m_mic.reset();
    m_pulse.reset();
    m_watcher.kill();
    m_watcher.waitForFinished(3000);
}

void TestTray::menuHasItsEntries()
{
    QList<Entry> entries = menu();
    QStringList labels;
    for (const Entry &e : std::as_const(entries))
        labels << (e.separator ? QStringLiteral("-") : e.label);
    QCOMPARE(labels, (QStringList{QStringLiteral("Record Voice Note"), QStringLiteral("Record Meeting"),
                                  QStringLiteral("Stop Recording"), QStringLiteral("-"), QStringLiteral("Quit")}));
    // GetLayout lists hidden rows too, which is why this label is among those compared above.
    QVERIFY(!entry(QStringLiteral("Stop Recording")).visible);
    QVERIFY(entry(QStringLiteral("Record Voice Note")).enabled);
}

void TestTray::recordMeetingRecordsOtherAppsOnly()
{
    AudioManager *audio = m_harness->audio();
    // The menu's choice holds for this take only: the manager's mode changes while the stored
    // setting must stay as it was.
    const int stored = AppSettings::instance()->captureMode();
    click(QStringLiteral("Record Meeting"));
    QTRY_VERIFY(audio->isActive());
    QCOMPARE(audio->captureMode(), int(AppSettings::ScreenCaptureOnly));
    QCOMPARE(int(AppSettings::instance()->captureMode()), stored);
    QTRY_VERIFY(entry(QStringLiteral("Stop Recording")).visible);
    QVERIFY(!entry(QStringLiteral("Record Voice Note")).enabled);
    QVERIFY(!entry(QStringLiteral("Record Meeting")).enabled);
    // Leaves some sound in the take before it is stopped.
    QTest::qWait(1500);
    click(QStringLiteral("Stop Recording"));
    QTRY_VERIFY_WITH_TIMEOUT(!audio->isActive(), 60000);
    // A start while the take is saved is ignored.
    if (audio->isFinalizing()) {
        click(QStringLiteral("Record Voice Note"));
        QVERIFY(!audio->isActive());
    }
    // Waits out the save, so the next case starts with an idle manager.
    QTRY_VERIFY_WITH_TIMEOUT(!audio->isFinalizing(), 120000);
    QTRY_VERIFY(!entry(QStringLiteral("Stop Recording")).visible);
}

void TestTray::startBeforeOnboardingOnlyRaises()
{
    AppSettings::instance()->setOnboardingCompleted(false);
    // Hidden first, so that a visible window afterwards can only come from the click.
    m_harness->window()->hide();
    click(QStringLiteral("Record Voice Note"));
    QTRY_VERIFY(m_harness->window()->isVisible());
    QVERIFY(!m_harness->audio()->isActive());
    AppSettings::instance()->setOnboardingCompleted(true);
}

void TestTray::activateToggles()
{
    QQuickWindow *window = m_harness->window();
    window->show();
    QTRY_VERIFY(window->isVisible());
    // The two numbers are the screen position of the click, which a host passes along. The same
    // call hides a visible window and shows a hidden one.
    call(QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"),
         {0, 0});
    QTRY_VERIFY(!window->isVisible());
    call(QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"),
         {0, 0});
    QTRY_VERIFY(window->isVisible());
}

// The bus is private to this test: a tray host stand-in must not meet the session's.
int main(int argc, char **argv)
{
    // Made before the application, so that Qt's first session bus connection already goes to it,
    // and as the earlier local it also outlives the application.
    TestSupport::PrivateSessionBus bus;
    // Qt reads the platform name while QApplication is constructed, so it has to be set by then.
    if (bus.isRunning())
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestTray test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tray.moc"
