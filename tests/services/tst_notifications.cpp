// The notification inbox against a local service, and system notifications
// through a stand-in notification service on a private session bus.
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QWindow>

#include <memory>

#include <sqlcipher/sqlite3.h>

#include "BoundedAnswer.h"
#include "LocalHttpServer.h"
#include "TestSupport.h"
#include "Services/AnalyticsManager.h"
#include "Services/NotificationManager.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Utils/Logger.h"
#include "Services/linux/SystemNotifier.h"

using TestSupport::TempHome;

namespace {

// While one of these exists, addresses passed to QDesktopServices::openUrl() for its three schemes
// land in a list instead of a browser. Registration is process-wide, so a test keeps the catcher
// in scope for as long as it clicks.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
    UrlCatcher()
    {
        // Qt finds the handler by its name at run time, so open() must stay a slot with this
        // spelling and a single QUrl parameter.
        for (const char *scheme : {"http", "https", "macappstores"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlCatcher() override
    {
        for (const char *scheme : {"http", "https", "macappstores"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Builds one notice as the service sends it, with snake_case keys such as action_arg. The inbox
// stored in the settings spells that key actionArg, so entries preloaded there, as in actions(),
// need their own builder.
QJsonObject notice(int id, const QString &title, const QString &category = QStringLiteral("news"))
{
    return {{"id", id}, {"category", category}, {"title", title}, {"body", "b" + title},
            {"action", "open_app"}, {"action_arg", ""}, {"created_at", "2026-12-01 10:00:00"}};
}

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

    QTemporaryDir m_busDir;
    QProcess m_bus;
    // Null while no notification service is on the bus, which is the state withoutService() needs.
    std::unique_ptr<QProcess> m_standIn;
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<LocalHttpServer> m_server;
    // The notices the default route sends. The route reads this list when a request arrives, so a
    // test may fill it after init() but must do so before polling starts.
    QJsonArray m_reply;

    // Waits for the helper to print "ready" before returning, so that the first call on the bus
    // does not race its start. False means that it stayed silent for ten seconds or printed
    // something else first.
    bool startStandIn(bool markup)
    {
        m_standIn = std::make_unique<QProcess>();
        m_standIn->start(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_notify_standin"),
                         markup ? QStringList{QStringLiteral("--markup")} : QStringList());
        return m_standIn->waitForReadyRead(10000) && m_standIn->readAll().startsWith("ready");
    }
    // Does nothing when no helper runs, so a test may leave one behind or never start one. The
    // wait after the kill lets the process end before its QProcess is destroyed.
    void stopStandIn()
    {
        if (!m_standIn)
            return;
        m_standIn->kill();
        m_standIn->waitForFinished(5000);
        m_standIn.reset();
    }
    // Made afresh for each use, since the process behind the name changes from test to test.
    // Besides the usual interface, the helper answers RecordedCalls, EmitAction and EmitClosed,
    // with which the tests read and drive it.
    static QDBusInterface standIn()
    {
        return QDBusInterface(QStringLiteral("org.freedesktop.Notifications"),
                              QStringLiteral("/org/freedesktop/Notifications"),
                              QStringLiteral("org.freedesktop.Notifications"));
    }
    // Returns the recorded notifications so far, one object apiece. A failed call yields an empty
    // list, so a QTRY_COMPARE on the size simply asks again until its time runs out.
    static QList<QJsonObject> calls()
    {
        QList<QJsonObject> list;
        const QDBusReply<QStringList> reply = standIn().call(QStringLiteral("RecordedCalls"));
        for (const QString &call : reply.value())
            list.append(QJsonDocument::fromJson(call.toUtf8()).object());
        return list;
    }
    // Turns the callback of queryPermission() into a return value by running the event loop for up
    // to eight seconds. No answer in that time gives an empty string, which matches none of the
    // expected states.
    static QString permissionNow()
    {
        QString state;
        SystemNotifier::queryPermission([&](const QString &s) { state = s; });
        (void)QTest::qWaitFor([&] { return !state.isEmpty(); }, 8000);
        return state;
    }
    // The device id set here is the one poll() looks for in the request. Tests that preload an
    // inbox or a seen list write the settings before calling this, and check the loaded state
    // straight afterwards.
    std::unique_ptr<NotificationManager> makeManager()
    {
        auto m = std::make_unique<NotificationManager>(QStringLiteral("1.1.8"));
        m->deviceId = QStringLiteral("dev-1");
        m->language = QStringLiteral("en_US");
        m->setTimings(20, 600000, 1, 2000);
        return m;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_busDir.isValid());
        // Without --nofork the daemon would leave this process, and killing m_bus at the end would
        // miss it. The printed address doubles as the sign that the bus is listening.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                     QStringLiteral("--address=unix:path=%1/bus").arg(m_busDir.path())});
        QVERIFY2(m_bus.waitForReadyRead(10000), "dbus-daemon did not start");
        // Must come before the sessionBus() call below: Qt opens that connection once and reuses
        // it, so a later change of the variable would have no effect.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }
    void cleanupTestCase()
    {
        stopStandIn();
        m_bus.kill();
        m_bus.waitForFinished(5000);
    }
    void init()
    {
        // The order matters: QSettings() takes its file from the application names, and the server
        // has an address to store only after it has started.
        m_home = std::make_unique<TempHome>();
        TestSupport::setAppNames();
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->start());
        QSettings().setValue(QStringLiteral("service/api_base"), m_server->url().toString());
        // The member outlives a test, so notices left by the previous one are dropped here.
        m_reply = {};
        m_server->route("GET", "/v2/notifications", [this](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            r.body = QJsonDocument(QJsonObject{{"notifications", m_reply}}).toJson(QJsonDocument::Compact);
            return r;
        });
    }
    void cleanup()
    {
        stopStandIn();
        m_server.reset();
        m_home.reset();
    }

    // No notification service: the permission is "unknown", a notification is
    // handed over without waiting, and a ready notice is only logged.
    void withoutService()
    {
        QCOMPARE(permissionNow(), QStringLiteral("unknown"));
        QElapsedTimer clock;
        clock.start();
        SystemNotifier::show(QStringLiteral("tolvan.recording.1"), QStringLiteral("t"), QStringLiteral("b"), 0, 1);
        // The clock covers show() alone, so a call that blocked on a reply from the bus would show
        // up here.
        QVERIFY(clock.elapsed() < 500);
        auto m = makeManager();
        QTest::qWait(300);
        QCOMPARE(m->permission(), QStringLiteral("unknown"));
    }

    // Body text is escaped exactly for servers that read markup.
    void notifyBody_data()
    {
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain server") << false << QStringLiteral("<b>5 & 6</b> <img src=\"http://x/y\">");
        // Each special character is escaped once: "5 & 6" becomes "5 &amp; 6", and the quotes
        // become &quot;. A second pass would turn &lt; into &amp;lt; and fail the comparison.
        QTest::newRow("markup server") << true
                                       << QStringLiteral("&lt;b&gt;5 &amp; 6&lt;/b&gt; &lt;img src=&quot;http://x/y&quot;&gt;");
    }
    void notifyBody()
    {
        QFETCH(bool, markup);
        QFETCH(QString, expected);
        QVERIFY(startStandIn(markup));
        QCOMPARE(permissionNow(), QStringLiteral("authorized"));
        SystemNotifier::show(QStringLiteral("tolvan.notification.7"), QStringLiteral("<i>Title</i>"),
                             QStringLiteral("<b>5 & 6</b> <img src=\"http://x/y\">"), 7, 0);
        QTRY_COMPARE(calls().size(), 1);
        const QJsonObject call = calls().constFirst();
        QCOMPARE(call.value("body").toString(), expected);
        // The summary is plain text in the desktop notification protocol, so its tags arrive
        // unchanged from both kinds of server.
        QCOMPARE(call.value("summary").toString(), QStringLiteral("<i>Title</i>"));
        QCOMPARE(call.value("app").toString(), QStringLiteral("Tolvan"));
        // Servers invoke the action called "default" when the notification itself is clicked;
        // without it there would be no click to report.
        QVERIFY(call.value("actions").toArray().contains(QStringLiteral("default")));
    }

    // A click on a notice reports (notice id, 0), on a ready notice (0, recording
    // id); other actions and dismissed notifications report nothing. The same
    // identifier replaces its notification.
    void clicks()
    {
        QVERIFY(startStandIn(false));
        QList<QPair<int, int>> clicked;
        SystemNotifier::install([&](int id, int recordingId) { clicked.append({id, recordingId}); });
        // Each notification is awaited before the next is sent, so the recorded calls have a fixed
        // order: 0 is the notice, 1 the ready notice, 2 its replacement.
        SystemNotifier::show(QStringLiteral("tolvan.notification.7"), "n", "b", 7, 0);
        QTRY_COMPARE(calls().size(), 1);
        SystemNotifier::show(QStringLiteral("tolvan.recording.42"), "r", "b", 0, 42);
        QTRY_COMPARE(calls().size(), 2);
        SystemNotifier::show(QStringLiteral("tolvan.recording.42"), "r2", "b", 0, 42);
        QTRY_COMPARE(calls().size(), 3);
        // These are the numbers the server gave out, not the notice id 7 or the recording id 42.
        // Signals from the server carry the former, and the callback must translate them back.
        const uint notice = calls().at(0).value("id").toInt();
        const uint ready = calls().at(1).value("id").toInt();
        QCOMPARE(calls().at(2).value("replaces").toInt(), int(ready));

        standIn().call(QStringLiteral("EmitAction"), notice, QStringLiteral("default"));
        standIn().call(QStringLiteral("EmitAction"), ready, QStringLiteral("default"));
        QTRY_COMPARE(clicked.size(), 2);
        QCOMPARE(clicked.at(0), qMakePair(7, 0));
        QCOMPARE(clicked.at(1), qMakePair(0, 42));

        standIn().call(QStringLiteral("EmitAction"), notice, QStringLiteral("snooze"));
        // Closing must also forget the notification: the "default" action sent next for the same
        // number adds no click. The number 9999 was not given to any notification here.
        standIn().call(QStringLiteral("EmitClosed"), ready, 2u);
        standIn().call(QStringLiteral("EmitAction"), ready, QStringLiteral("default"));
        standIn().call(QStringLiteral("EmitAction"), 9999u, QStringLiteral("default"));
        // Nothing signals that a click was ignored, so the test allows a fixed time for a wrong
        // one to arrive.
        QTest::qWait(300);
        QCOMPARE(clicked.size(), 2);
        // The callback refers to the local list, so it is taken off before that list goes out of
        // scope.
        SystemNotifier::install({});
    }

    // One poll: ids of 0 or less, repeats, seen and switched-off notices are left
    // out; the last new notice becomes the system notification; the seen list
    // still holds after the settings file is read again by a new inbox.
    void poll()
    {
        QVERIFY(startStandIn(false));
        QSettings().setValue(QStringLiteral("notifications/seen"), QVariantList{5});
        // Of these eight entries two survive. 5 is already seen, 0 and -3 are out of range, "9" is
        // a string and not a number, 7 belongs to a switched-off category, and the second 8 is a
        // repeat. That leaves 8 and 9, hence the unread count of 2.
        m_reply = {notice(5, "seen"), notice(0, "zero"), notice(-3, "negative"),
                   QJsonObject{{"id", "9"}, {"title", "string id"}}, notice(7, "off", "transactional"),
                   notice(8, "eight"), notice(8, "repeat"), notice(9, "nine")};
        {
            auto m = makeManager();
            m->setCategories(false, false);
            // Polling starts once the permission has settled, so the system notification expected
            // below does not depend on how fast that query is answered.
            QTRY_COMPARE(m->permission(), QStringLiteral("authorized"));
            QSignalSpy items(m.get(), &NotificationManager::itemsChanged);
            m->setPollingEnabled(true);
            QVERIFY(items.wait(5000));
            QCOMPARE(m->unreadCount(), 2);
            // The inbox lists the newest first, the reverse of the order in the reply.
            QCOMPARE(m->items().at(0).toMap().value("title").toString(), QStringLiteral("nine"));
            QCOMPARE(m->items().at(1).toMap().value("title").toString(), QStringLiteral("eight"));
            QCOMPARE(m->items().at(0).toMap().value("actionArg").toString(), QString());
            QCOMPARE(m->lastId(), 9);
            // Two notices are new, yet one system notification goes out, for the last of them.
            QTRY_COMPARE(calls().size(), 1);
            QCOMPARE(calls().constFirst().value("summary").toString(), QStringLiteral("nine"));

            const LocalHttpServer::Request r = m_server->requests().constFirst();
            const QUrlQuery q(QString::fromUtf8(r.query));
            QCOMPARE(q.queryItemValue("platform"), QStringLiteral("linux"));
            QCOMPARE(q.queryItemValue("device_id"), QStringLiteral("dev-1"));
            // Nothing has been received yet, so the first request asks from 0; the second inbox
            // below asks from 9.
            QCOMPARE(q.queryItemValue("since"), QStringLiteral("0"));
            QCOMPARE(q.queryItemValue("marketing"), QStringLiteral("0"));
            QCOMPARE(r.headers.value("user-agent"), QByteArray("tolvan-desktop"));
        }
        // Writes pending changes to the file and reads it again, so the next inbox is checked
        // against what was really stored.
        QSettings().sync();

        // A new inbox, as after a restart: the same reply brings nothing new.
        auto m = makeManager();
        // Notice 7 is still in the reply and was not added to the seen list. It must not turn up
        // now either, although the category switches have changed.
        m->setCategories(false, true);
        QCOMPARE(m->unreadCount(), 2);
        QCOMPARE(m->lastId(), 9);
        QSignalSpy items(m.get(), &NotificationManager::itemsChanged);
        m->setPollingEnabled(true);
        // The server counts across both inboxes: one request from the first and one from this one.
        QTRY_COMPARE(m_server->requestCount(), 2);
        QTest::qWait(300);
        QCOMPARE(items.count(), 0);
        QCOMPARE(m->unreadCount(), 2);
        QCOMPARE(calls().size(), 1);
        const QUrlQuery q(QString::fromUtf8(m_server->requests().at(1).query));
        QCOMPARE(q.queryItemValue("since"), QStringLiteral("9"));
        QList<int> seen;
        for (const QVariant &v : QSettings().value(QStringLiteral("notifications/seen")).toList())
            seen.append(v.toInt());
        // The id stored beforehand stays in front, and the accepted ones follow in order of
        // arrival. The left-out ids 0, -3 and 7 are not recorded.
        QCOMPARE(seen, QList<int>({5, 8, 9}));
    }

    // With usage statistics on, a poll of 5,000 new notices records them in one
    // transaction (one disk sync apiece froze the window for seconds), keeps
    // the newest the table holds, and the event loop goes on.
    void manyNoticesWithUsageStatistics()
    {
        registerQSQLCipherDriver();
        DatabaseManager db;
        QVERIFY(db.init(m_home->filePath(QStringLiteral("library/tolvan.db")), QString()));
        // Uploads are answered with 503 and the flush delay is long, so the recorded events are
        // still in the table when it is read at the end.
        m_server->route("POST", "/v2/analytics/events", [](const LocalHttpServer::Request &) {
            LocalHttpServer::Response busy;
            busy.status = 503;
            return busy;
        });
        AnalyticsManager::setFlushDelay(600000);
        const QString connection = QString::fromLatin1(DatabaseManager::CONNECTION_NAME);
        AnalyticsManager analytics(QStringLiteral("1.1.8"), QStringLiteral("dev-1"), connection);
        QVERIFY(analytics.recording());
        // A commit hook belongs to one SQLite connection, so the handle has to come from the
        // connection that the statistics use.
        sqlite3 *handle = QSqlDatabase::database(connection, false).driver()->handle().value<sqlite3 *>();
        QVERIFY(handle);
        int commits = 0;
        // The comma expression counts and then returns 0. Any other value would make SQLite turn
        // the commit into a rollback. Hooking in after the database is set up leaves its own
        // commits out of the count.
        sqlite3_commit_hook(handle, [](void *count) { return ++*static_cast<int *>(count), 0; }, &commits);
        // Declared after the database and the counter, so it runs before either is destroyed: the
        // handle is still open, and the hook cannot write to a dead counter.
        auto unhook = qScopeGuard([handle] { sqlite3_commit_hook(handle, nullptr, nullptr); });

        for (int id = 1; id <= 5000; ++id)
            m_reply.append(notice(id, QStringLiteral("n%1").arg(id)));
        auto m = makeManager();
        m->analytics = &analytics;
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(10);
        // -1 means that itemsChanged has not come yet. The handler notes both counters at that
        // moment, which separates the work done before the inbox changed from what follows.
        int commitsAtItems = -1;
        int ticksAtItems = -1;
        connect(m.get(), &NotificationManager::itemsChanged, this, [&] {
            commitsAtItems = commits;
            ticksAtItems = ticks;
        });
        m->setPollingEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(commitsAtItems >= 0, 60000);
        // One commit for 5,000 events; a transaction for each would give 5,000 here.
        QCOMPARE(commitsAtItems, 1);
        // The 10 ms timer must fire at least four more times after the inbox has changed, which it
        // can do only if the event loop is running.
        QTRY_VERIFY(ticks > ticksAtItems + 3);

        QCOMPARE(m->items().size(), NotificationManager::kInboxSize);
        QCOMPARE(m->items().first().toMap().value("id").toInt(), 5000);
        QSqlQuery q(QSqlDatabase::database(connection, false));
        QVERIFY(q.exec(QStringLiteral("SELECT payload FROM pending_analytics ORDER BY id")));
        QStringList payloads;
        while (q.next())
            payloads.append(q.value(0).toString());
        QCOMPARE(payloads.size(), AnalyticsManager::kStoredCap);
        QVERIFY(payloads.last().contains(QStringLiteral("\"notification_id\":5000")));
        // The oldest rows give way: ids 4501 to 5000 are 500 rows, and 1 to 4500 are gone.
        QVERIFY(payloads.first().contains(QStringLiteral("\"notification_id\":4501")));
    }

    // A click on an inbox entry: only an https address with a host opens.
    void actions()
    {
        const auto entry = [](int id, const QString &action, const QString &arg) {
            return QJsonObject{{"id", id}, {"title", "t"}, {"action", action}, {"actionArg", arg}, {"read", false}};
        };
        // The first three must not open: plain http, another scheme, and https with an empty host.
        // 4 opens, 5 is passed on with its argument, and 6 has no action, so it falls back to
        // open_app.
        const QJsonArray inbox{entry(1, "url", "http://example.com/a"), entry(2, "url", "macappstores://apps/x"),
                               entry(3, "url", "https:///nohost"), entry(4, "url", "https://example.com/news"),
                               entry(5, "open_models", "whisper-large"), entry(6, "", "")};
        QSettings().setValue(QStringLiteral("notifications/inbox"), QJsonDocument(inbox).toJson(QJsonDocument::Compact));
        auto m = makeManager();
        QCOMPARE(m->unreadCount(), 6);
        UrlCatcher catcher;
        QSignalSpy requested(m.get(), &NotificationManager::actionRequested);
        for (int id = 1; id <= 6; ++id)
            m->activate(id);
        // An id that is not in the inbox still asks for open_app, which is the third request
        // counted below.
        m->activate(999);
        // The catcher also listens for http and macappstores, so opening one of the refused
        // addresses would show up as an extra entry.
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/news"))});
        QCOMPARE(requested.count(), 3);
        QCOMPARE(requested.at(0), QVariantList({"open_models", "whisper-large"}));
        QCOMPARE(requested.at(1), QVariantList({"open_app", ""}));
        QCOMPARE(requested.at(2), QVariantList({"open_app", ""}));
        // Activating marks an entry as read even when its address is refused.
        QCOMPARE(m->unreadCount(), 0);
    }

    // Ready notices: shown only while the user is in another application, and a
    // click on one asks for its recording.
    void readyNotices()
    {
        QVERIFY(startStandIn(false));
        auto m = makeManager();
        QTRY_COMPARE(m->permission(), QStringLiteral("authorized"));
        QSignalSpy recording(m.get(), &NotificationManager::recordingRequested);
        // This test has not shown a window yet, so the application counts as being in the
        // background.
        QVERIFY(QGuiApplication::applicationState() != Qt::ApplicationActive);
        // A recording id of 0 sends nothing. The single call awaited below comes from 42, whose
        // empty title brings the general body text.
        m->notifyRecordingReady(0, QStringLiteral("x"), false);
        m->notifyRecordingReady(42, QString(), false);
        QTRY_COMPARE(calls().size(), 1);
        QCOMPARE(calls().constFirst().value("summary").toString(), QStringLiteral("Transcript is ready"));
        QCOMPARE(calls().constFirst().value("body").toString(), QStringLiteral("Click to open the recording."));
        standIn().call(QStringLiteral("EmitAction"), uint(calls().constFirst().value("id").toInt()),
                       QStringLiteral("default"));
        QVERIFY(recording.wait(3000));
        QCOMPARE(recording.constFirst().constFirst().toInt(), 42);

        // A shown and activated window puts the user inside the application, so the notice for 43
        // must not go out and the count stays at 1.
        QWindow window;
        window.show();
        window.requestActivate();
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        m->notifyRecordingReady(43, QStringLiteral("Weekly"), true);
        QTest::qWait(300);
        QCOMPARE(calls().size(), 1);
    }

    // An answer over the size limit is refused with the reason and leaves the
    // inbox as it was; what is kept of each notice is bounded, and so is an
    // inbox an earlier version stored.
    void answersAndInboxBounded()
    {
        // The log goes to this test's own home; no inbox from an earlier test.
        Logger::instance()->setLogFilePath(m_home->filePath(QStringLiteral("tolvan.log")));
        for (const char *key : {"notifications/inbox", "notifications/last_id", "notifications/seen"})
            QSettings().remove(QString::fromLatin1(key));
        m_server->route("GET", "/v2/notifications", [](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            // The title alone is 8 << 20 = 8,388,608 bytes. The JSON around it is well formed, so
            // the refusal is due to size and not to a parsing error.
            r.body = "{\"notifications\":[{\"id\":1,\"title\":\"" + QByteArray(8 << 20, 'x') + "\"}]}";
            return r;
        });
        {
            auto m = makeManager();
            m->setPollingEnabled(true);
            QTRY_VERIFY_WITH_TIMEOUT(TestSupport::logText().contains("poll failed: the answer is larger than the limit"), 10000);
            QCOMPARE(m->items().size(), 0);
            // The last id must not move on a refused answer, or the next poll would ask from
            // beyond notices that never reached the inbox.
            QCOMPARE(m->lastId(), 0);
        }

        const QString longText(10000, u'y');
        for (int id = 1; id <= 30; ++id)
            m_reply.append(QJsonObject{{"id", id}, {"title", longText}, {"body", longText}, {"action_arg", longText}});
        // Replaces the oversized answer with one built from m_reply, as init() had it.
        m_server->route("GET", "/v2/notifications", [this](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            r.body = QJsonDocument(QJsonObject{{"notifications", m_reply}}).toJson(QJsonDocument::Compact);
            return r;
        });
        {
            auto m = makeManager();
            QSignalSpy items(m.get(), &NotificationManager::itemsChanged);
            m->setPollingEnabled(true);
            QVERIFY(items.wait(10000));
            QCOMPARE(m->items().size(), 30);
            QCOMPARE(m->items().first().toMap().value("title").toString().size(), 200);
        }
        // The reply holds 30 notices with three texts of 10,000 characters, about 900,000 in all,
        // so staying below 200,000 bytes shows that the texts are cut before they are stored.
        QVERIFY(QSettings().value(QStringLiteral("notifications/inbox")).toByteArray().size() < 200000);

        QJsonArray stored;
        for (int id = 1; id <= 60; ++id)
            stored.append(QJsonObject{{"id", id}, {"title", longText}, {"body", longText}, {"read", false}});
        QSettings().setValue(QStringLiteral("notifications/inbox"), QJsonDocument(stored).toJson(QJsonDocument::Compact));
        auto m = makeManager();
        // Limits apply on loading too, before any poll: 60 stored entries become 30, and a body of
        // 10,000 characters becomes 2,000.
        QCOMPARE(m->items().size(), 30);
        QCOMPARE(m->items().first().toMap().value("body").toString().size(), 2000);
    }

    // A poll answer over its limit or too slow is refused with the reason, the
    // inbox left as it was, and reading it costs little memory.
    void pollBounded_data()
    {
        QTest::addColumn<BoundedAnswer::Kind>("kind");
        QTest::newRow("over the size limit") << BoundedAnswer::Oversized;
        QTest::newRow("slow steady stream") << BoundedAnswer::Slow;
        QTest::newRow("endless over TLS, HTTP/2 offered") << BoundedAnswer::EndlessOverTls;
        QTest::newRow("endless chunk-size line") << BoundedAnswer::EndlessChunkSize;
        QTest::newRow("endless chunk-size line, reader's thread held") << BoundedAnswer::HeldChunkSize;
        QTest::newRow("endless status line, reader's thread held") << BoundedAnswer::HeldStatusLine;
        QTest::newRow("endless header line, reader's thread held") << BoundedAnswer::HeldHeaderLine;
        QTest::newRow("endless 401 body, reader's thread held") << BoundedAnswer::HeldUnauthorized;
    }
    void pollBounded()
    {
        QFETCH(BoundedAnswer::Kind, kind);
        // Each row gets a new home from init() and so a new log, which keeps a reason logged by an
        // earlier row from satisfying the wait below.
        Logger::instance()->setLogFilePath(m_home->filePath(QStringLiteral("tolvan.log")));
        const BoundedAnswer bound(kind);
        m_server->route("GET", "/v2/notifications", [&bound](const LocalHttpServer::Request &) { return bound.answer(); });
        // The address depends on the kind of answer, so it replaces the one init() stored, and it
        // does so before the inbox is made.
        QSettings().setValue(QStringLiteral("service/api_base"), bound.url(*m_server).toString());
        auto m = makeManager();
        // Compares with the state before the poll rather than with an empty inbox, so the check
        // holds whatever the settings contained.
        const QVariantList inbox = m->items();
        const int lastId = m->lastId();
        m->setPollingEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(
            TestSupport::logText().contains(QStringLiteral("poll failed: %1").arg(bound.reason()).toUtf8()), 20000);
        QCOMPARE(m->items(), inbox);
        QCOMPARE(m->lastId(), lastId);
        // Checked after the refusal has been logged, when the reading is over; a failure prints
        // the measured figures.
        QVERIFY2(bound.withinBound(), qPrintable(bound.figures()));
    }

    // No service address: polling sends nothing.
    void noServiceAddress()
    {
        // Takes away the address that init() stored. Both ways to poll are then tried, switching
        // polling on and asking directly, and the server must see neither.
        QSettings().remove(QStringLiteral("service/api_base"));
        auto m = makeManager();
        m->setPollingEnabled(true);
        m->pollNow();
        QTest::qWait(200);
        QCOMPARE(m_server->requestCount(), 0);
    }
};

// The window and the application state in readyNotices() need a GUI application object, which this
// macro creates when Qt Gui is linked in.
QTEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
