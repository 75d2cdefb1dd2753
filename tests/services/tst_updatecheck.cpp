// The update check against a local service and feed: outcomes, version order,
// what is opened and what is never fetched.
#include <QApplication>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "BoundedAnswer.h"
#include "LocalHttpServer.h"
#include "TestSupport.h"
#include "Services/UpdateChecker.h"
#include "Services/linux/UpdateKit.h"
#include "Utils/Logger.h"

using TestSupport::TempHome;
using Response = LocalHttpServer::Response;

namespace {

// Turns a JSON object into a served answer in compact form, with status 200 unless told otherwise.
// The feed route in init() answers through it.
Response json(const QJsonObject &o, int status = 200)
{
    Response r;
    r.status = status;
    r.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return r;
}

// Catches what the program asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
    UrlCatcher()
    {
        // setUrlHandler() finds the receiver by the slot's name as text, so "open" has to match
        // the slot below; renaming the slot would still compile. "file" is in the list so that a
        // local address handed to the desktop would be recorded rather than launched.
        for (const char *scheme : {"http", "https", "file", "macappstores"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Handlers are registered for the whole process, so they are taken back when the catcher goes
    // out of scope and a later test starts without them.
    ~UrlCatcher() override
    {
        for (const char *scheme : {"http", "https", "file", "macappstores"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Stands in for the update dialogs: it keeps the offers, counts the other two reports, and answers
// an offer at once, so no test using it has to operate a window.
class ScriptedPresenter : public UpdatePresenter
{
public:
    bool accept = true;
    QList<UpdateOffer> offers;
    int upToDate = 0;
    int failures = 0;
    void offerUpdate(const UpdateOffer &offer, std::function<void(bool)> answer) override
    {
        offers.append(offer);
        // The answer is given before offerUpdate() returns, so whatever the kit does on agreement
        // can follow without a wait for a user.
        answer(accept);
    }
    void showUpToDate(const QString &) override { ++upToDate; }
    void showFailure(const QString &) override { ++failures; }
};

} // namespace

// Qt Test runs init() and cleanup() around every data row, so each row gets a new home, server and
// presenter state. The update kit is a singleton that outlives them, which is why its presenter is
// set and cleared each time. Tests either drive UpdateChecker, which asks the status address
// first, or call the kit directly with a feed address.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<LocalHttpServer> m_server;
    ScriptedPresenter m_presenter;
    // The entry the feed route serves. It is read at the time of the request, and init() does not
    // clear it, so a test that depends on the feed's content fills it before starting its check.
    QJsonObject m_feedEntry;

    // The kit takes this string both as the address to read and as the key for a feed's settings,
    // so the setter calls and checkForUpdates() must be given the same text.
    QString feedUrl() const { return m_server->url(QStringLiteral("/feed.json")).toString(); }

private slots:
    void init()
    {
        m_home = std::make_unique<TempHome>();
        // A default QSettings picks its file from the application's names, so these are set before
        // the service address is written below.
        TestSupport::setAppNames();
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->start());
        QSettings().setValue(QStringLiteral("service/api_base"), m_server->url().toString());
        // The entry sits under the running platform's key inside "updates". The lambda looks at
        // m_feedEntry on each request, so changes made after init() are served.
        m_server->route("GET", "/feed.json", [this](const LocalHttpServer::Request &) {
            return json({{"updates", QJsonObject{{UpdateKit::platformKey(), m_feedEntry}}}});
        });
        // The presenter is a member shared by all rows; assigning a new one puts the counts back
        // to zero and accept back to true.
        m_presenter = ScriptedPresenter();
        UpdateKit::getInstance()->setPresenter(&m_presenter);
    }
    void cleanup()
    {
        // The kit is detached from the presenter first, then the server goes before the home, the
        // reverse of the order in init().
        UpdateKit::getInstance()->setPresenter(nullptr);
        m_server.reset();
        m_home.reset();
    }

    // What a check the user started reports for each status answer.
    void outcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");
        // For the two error statuses the status alone decides: the same "{}" body sent with 200
        // gives "unknown" instead.
        QTest::newRow("404") << 404 << QByteArray("{}") << "failed";
        QTest::newRow("500") << 500 << QByteArray("{}") << "failed";
        QTest::newRow("empty object") << 200 << QByteArray("{}") << "unknown";
        QTest::newRow("not json") << 200 << QByteArray("<html>") << "unknown";
        QTest::newRow("number") << 200 << QByteArray(R"({"updater_url": 5})") << "unknown";
        // FEED is a placeholder. Qt Test calls the data function before init(), when there is no
        // server to ask for its address, so the test function fills it in.
        QTest::newRow("feed") << 200 << QByteArray(R"({"updater_url": "FEED"})") << "updater";
        // Over the status answer's limit: refused before it is read whole.
        const QByteArray padding(4 << 20, 'x');
        // The padding is 4 << 20 = 4194304 bytes. The body is otherwise well-formed and names a
        // good feed, so without the size limit this row would end as "updater".
        QTest::newRow("too large") << 200 << QByteArray("{\"updater_url\": \"FEED\", \"pad\": \"" + padding + "\"}")
                                   << "failed";
    }
    void outcomes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        // The same version as the checker's below, so the row that reaches the feed ends as up to
        // date and not with an offer.
        m_feedEntry = {{"latest-version", "1.1.8"}};
        m_server->route("GET", "/v2/app/status", [&](const LocalHttpServer::Request &) {
            Response r;
            r.status = status;
            // replace() edits in place, so it works on a copy and the fetched body keeps its
            // placeholder for the second request.
            r.body = QByteArray(body).replace("FEED", feedUrl().toUtf8());
            return r;
        });
        UpdateChecker checker(QStringLiteral("1.1.8"));
        QVERIFY(checker.available());
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        QList<bool> checkingAtFinish;
        // Reads checking() from inside the signal, which the spy cannot do: a listener that looks
        // at the state when told of the end must already see false.
        connect(&checker, &UpdateChecker::checkFinished, this, [&] { checkingAtFinish.append(checker.checking()); });
        checker.checkNow();
        QVERIFY(checker.checking());
        checker.checkNow(); // ignored while the first is out
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.constFirst().constFirst().toString(), outcome);
        QCOMPARE(checkingAtFinish, QList<bool>{false});
        // Two calls of checkNow() gave one request: the second was dropped, not queued for later.
        QCOMPARE(m_server->requestCount("/v2/app/status"), 1);
        QCOMPARE(m_server->requests().constFirst().query, QByteArray("platform=linux"));
        if (outcome == QLatin1String("updater")) {
            QTRY_COMPARE(m_presenter.upToDate, 1); // the kit's own answer, for a check the user started
        }
        // A background check reports nothing, whatever the answer.
        checker.checkInBackground();
        QTRY_COMPARE(m_server->requestCount("/v2/app/status"), 2);
        QTRY_VERIFY(!checker.checking());
        // Runs the event loop a little longer, so that a late signal or report from the background
        // check would show up in the counts below.
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
        // For the "updater" row the 1 is left from the first check; the background check must not
        // raise it.
        QCOMPARE(m_presenter.upToDate, outcome == QLatin1String("updater") ? 1 : 0);
    }

    void versions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("ok");
        // Parts are compared as numbers. Compared as text, "1.10.0" would come before "1.9.0",
        // since '1' sorts before '9'.
        QTest::newRow("1.10.0 > 1.9.0") << "1.10.0" << "1.9.0" << 1 << true;
        QTest::newRow("equal") << "1.1.8" << "1.1.8" << 0 << true;
        QTest::newRow("older") << "1.1.7" << "1.1.8" << -1 << true;
        // Missing parts count as zero, so "2" equals "2.0.0".
        QTest::newRow("shorter equal") << "2" << "2.0.0" << 0 << true;
        QTest::newRow("garbage") << "banana" << "1.1.8" << 0 << false;
        // A suffix makes the whole version invalid; its leading 1.2.0 is not used, though it would
        // be newer than 1.1.8. The order is then 0, as for equal versions, so callers have to look
        // at the flag to tell the two apart.
        QTest::newRow("suffix") << "1.2.0-evil" << "1.1.8" << 0 << false;
        QTest::newRow("empty") << "" << "1.1.8" << 0 << false;
    }
    void versions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QFETCH(bool, ok);
        // Starts as true so that the invalid rows pass only if compareVersions() really writes
        // false.
        bool valid = true;
        QCOMPARE(UpdateKit::compareVersions(a, b, &valid), order);
        QCOMPARE(valid, ok);
    }

    // A newer feed: the user agrees, the page opens in the browser and nothing is
    // downloaded; other schemes are never opened; garbage versions are a failure.
    void newerFeed_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("openUrl");
        QTest::addColumn<QString>("downloadUrl");
        QTest::addColumn<QString>("opened"); // empty: nothing
        QTest::addColumn<int>("failures");
        // PAGE and DL are placeholders for addresses on the local server, which does not exist yet
        // when the rows are built.
        QTest::newRow("page") << "1.10.0" << "PAGE" << "DL" << "PAGE" << 0;
        // The download address is opened in the browser like a page; the test still expects no
        // request for the file itself.
        QTest::newRow("download page only") << "1.10.0" << "" << "DL" << "DL" << 0;
        // The version is newer, but neither address is a web one: nothing is opened, and that does
        // not count as a failure.
        QTest::newRow("other schemes") << "2.0" << "file:///etc/passwd" << "ftp://x/y.bin" << "" << 0;
        QTest::newRow("equal") << "1.1.8" << "PAGE" << "DL" << "" << 0;
        // A version that cannot be parsed gives one reported failure, unlike an equal one, which
        // opens nothing and reports none.
        QTest::newRow("garbage version") << "soon" << "PAGE" << "DL" << "" << 1;
    }
    void newerFeed()
    {
        QFETCH(QString, latest);
        QFETCH(QString, openUrl);
        QFETCH(QString, downloadUrl);
        QFETCH(QString, opened);
        QFETCH(int, failures);
        // Takes the string by value because replace() changes it. It also fills the expected
        // address, so both sides of the comparison use the same server address; text without a
        // placeholder passes through unchanged.
        const auto fill = [this](QString s) {
            return s.replace(QLatin1String("PAGE"), m_server->url(QStringLiteral("/page")).toString())
                .replace(QLatin1String("DL"), m_server->url(QStringLiteral("/Tolvan-2.0.bin")).toString());
        };
        m_feedEntry = {{"latest-version", latest}, {"open-url", fill(openUrl)}, {"download-url", fill(downloadUrl)},
                       {"changelog", "fixes"}};
        // Made before the check starts, so that an address opened during it lands here and not in
        // a real browser.
        UrlCatcher catcher;
        UpdateKit *kit = UpdateKit::getInstance();
        QSignalSpy done(kit, &UpdateKit::checkDone);
        kit->setModuleVersion(feedUrl(), QStringLiteral("1.1.8"));
        kit->setNotifyOnUpdate(feedUrl(), true);
        kit->setNotifyOnFinish(feedUrl(), true);
        kit->checkForUpdates(feedUrl());
        QVERIFY(done.wait(5000));
        const QStringList openedNow = [&] {
            QStringList l;
            for (const QUrl &u : catcher.opened)
                l.append(u.toString());
            return l;
        }();
        // Compares whole lists, so opening the right address twice would fail as well as opening a
        // wrong one.
        QCOMPARE(openedNow, opened.isEmpty() ? QStringList() : QStringList{fill(opened)});
        QCOMPARE(m_presenter.failures, failures);
        // The catcher only records addresses, so any request for the file or the page would have
        // come from the program itself.
        QCOMPARE(m_server->requestCount("/Tolvan-2.0.bin"), 0);
        QCOMPARE(m_server->requestCount("/page"), 0);
        QCOMPARE(m_server->requestCount("/feed.json"), 1);
        QCOMPARE(m_server->requests().constFirst().headers.value("user-agent").isEmpty(), false);
    }

    // A status answer over its limit or too slow is refused with the reason, the
    // check the user started fails, and reading it costs little memory.
    void statusBounded_data()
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
    void statusBounded()
    {
        QFETCH(BoundedAnswer::Kind, kind);
        // The route below holds this object by reference, so it has to live as long as requests
        // can arrive.
        const BoundedAnswer bound(kind);
        m_server->route("GET", "/v2/app/status", [&bound](const LocalHttpServer::Request &) { return bound.answer(); });
        // Replaces the address init() stored, because some kinds are answered by a server of their
        // own. It is done before the checker is built.
        QSettings().setValue(QStringLiteral("service/api_base"), bound.url(*m_server).toString());
        // ignoreMessage() also fails the test if the message never comes, so this checks that the
        // reason is logged. The reason is escaped because it is plain text inside a pattern.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("/v2/app/status failed: .*%1")
                                                                .arg(QRegularExpression::escape(bound.reason()))));
        UpdateChecker checker(QStringLiteral("1.1.8"));
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        checker.checkNow();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.constFirst().constFirst().toString(), QStringLiteral("failed"));
        // A refused status answer must not lead on to the feed.
        QCOMPARE(m_server->requestCount("/feed.json"), 0);
        QVERIFY2(bound.withinBound(), qPrintable(bound.figures()));
    }

    // A status answer within its limit goes to the log as its start, not whole.
    void statusLoggedShort()
    {
        m_server->route("GET", "/v2/app/status", [](const LocalHttpServer::Request &) {
            Response r;
            r.body = "{\"updater_url\": \"\", \"pad\": \"" + QByteArray(60000, 'x') + "\"}";
            return r;
        });
        // The pattern is anchored at both ends and allows at most 260 characters after the prefix,
        // so logging the 60000 bytes of padding whole would not match and the test would fail.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[updater\\] /v2/app/status response: .{1,260}$")));
        UpdateChecker checker(QStringLiteral("1.1.8"));
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        checker.checkNow();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.constFirst().constFirst().toString(), QStringLiteral("unknown"));
    }

    // A feed over its limit or too slow is refused with the reason, the user told
    // it could not be read, and reading it costs little memory, also where the
    // answer comes after a redirect the kit allowed (a request of its own).
    void feedBounded_data()
    {
        QTest::addColumn<BoundedAnswer::Kind>("kind");
        QTest::addColumn<bool>("redirected");
        QTest::newRow("over the size limit") << BoundedAnswer::Oversized << false;
        QTest::newRow("over the size limit after a redirect") << BoundedAnswer::Oversized << true;
        QTest::newRow("slow steady stream") << BoundedAnswer::Slow << false;
        QTest::newRow("endless over TLS, HTTP/2 offered") << BoundedAnswer::EndlessOverTls << false;
        QTest::newRow("endless chunk-size line") << BoundedAnswer::EndlessChunkSize << false;
        QTest::newRow("endless chunk-size line, reader's thread held") << BoundedAnswer::HeldChunkSize << false;
        QTest::newRow("endless status line, reader's thread held") << BoundedAnswer::HeldStatusLine << false;
        QTest::newRow("endless header line, reader's thread held") << BoundedAnswer::HeldHeaderLine << false;
        QTest::newRow("endless 401 body, reader's thread held") << BoundedAnswer::HeldUnauthorized << false;
    }
    void feedBounded()
    {
        QFETCH(BoundedAnswer::Kind, kind);
        QFETCH(bool, redirected);
        // The reason is looked up in the log file here. The file lies in this row's own home, so
        // an earlier row's text cannot satisfy the check.
        Logger::instance()->setLogFilePath(m_home->filePath(QStringLiteral("tolvan.log")));
        const BoundedAnswer bound(kind);
        const QByteArray path = redirected ? "/moved/feed.json" : "/feed.json";
        // The check still starts at /feed.json, which now only points on; the bounded answer waits
        // at /moved/feed.json, so the limits are tried on the second request. Without a redirect,
        // the route below takes the place of the one from init().
        if (redirected)
            m_server->redirect("/feed.json", path);
        m_server->route("GET", path, [&bound](const LocalHttpServer::Request &) { return bound.answer(); });
        const QString feed = bound.url(*m_server, QStringLiteral("/feed.json")).toString();
        UpdateKit *kit = UpdateKit::getInstance();
        QSignalSpy done(kit, &UpdateKit::checkDone);
        kit->setModuleVersion(feed, QStringLiteral("1.1.8"));
        kit->setNotifyOnFinish(feed, true);
        kit->checkForUpdates(feed);
        QVERIFY(done.wait(20000));
        QCOMPARE(m_presenter.failures, 1);
        QVERIFY(TestSupport::logText().contains(QStringLiteral("[updater] feed not read: %1").arg(bound.reason()).toUtf8()));
        // Kinds with a server of their own never reach this one, hence 0. For the others, exactly
        // 1 shows that a refused feed is not asked for again.
        QCOMPARE(m_server->requestCount(path), bound.ownServer() ? 0 : 1);
        QVERIFY2(bound.withinBound(), qPrintable(bound.figures()));
    }

    // The kit's own dialog shows the changelog as plain text: markup loads nothing.
    void changelogLoadsNothing()
    {
        // With no presenter set the kit falls back to its own message box, which is what this test
        // examines.
        UpdateKit::getInstance()->setPresenter(nullptr);
        const QString pixel = m_server->url(QStringLiteral("/pixel.png")).toString();
        // 9.0.0 is newer than 1.1.8, so an offer is made. The changelog names the same picture
        // once as HTML and once as Markdown, to cover both kinds of rich text.
        m_feedEntry = {{"latest-version", "9.0.0"},
                       {"open-url", m_server->url(QStringLiteral("/page")).toString()},
                       {"changelog", QStringLiteral("<h1>New</h1><img src=\"%1\"> ![x](%1)").arg(pixel)}};
        UrlCatcher catcher;
        UpdateKit *kit = UpdateKit::getInstance();
        QSignalSpy done(kit, &UpdateKit::checkDone);
        kit->setModuleVersion(feedUrl(), QStringLiteral("1.1.8"));
        kit->checkForUpdates(feedUrl());
        QVERIFY(done.wait(5000));
        QMessageBox *box = nullptr;
        // Takes the active modal window if it is a message box, else looks for a visible one among
        // the top-level windows. The macro evaluates the expression repeatedly, so the assignments
        // to box have to be harmless when repeated.
        QTRY_VERIFY((box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) != nullptr
                    || [&] {
                           for (QWidget *w : QApplication::topLevelWidgets())
                               if ((box = qobject_cast<QMessageBox *>(w)) && w->isVisible())
                                   return true;
                           return false;
                       }());
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QVERIFY(box->detailedText().contains(QStringLiteral("<img src=")));
        // Gives an image load time to reach the server before its absence is checked.
        QTest::qWait(300);
        QCOMPARE(m_server->requestCount("/pixel.png"), 0);
        QPushButton *open = nullptr;
        // The button is found by its role and not by its label, so the wording can change without
        // breaking the test.
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::AcceptRole)
                open = qobject_cast<QPushButton *>(b);
        QVERIFY(open);
        open->click();
        QTRY_COMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.constFirst(), m_server->url(QStringLiteral("/page")));
    }

    // No service address: nothing to check, nothing sent.
    void noServiceAddress()
    {
        // Removed before the checker is built, undoing what init() stored.
        QSettings().remove(QStringLiteral("service/api_base"));
        UpdateChecker checker(QStringLiteral("1.1.8"));
        QVERIFY(!checker.available());
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        checker.checkInBackground();
        checker.checkNow();
        // Read without running the event loop, so checkNow() must report "unknown" within the call
        // itself. One signal for two calls: the background check stays silent here too.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.constFirst().constFirst().toString(), QStringLiteral("unknown"));
        QTest::qWait(100);
        QCOMPARE(m_server->requestCount(), 0);
    }
};

// Supplies main() with an application object and runs the class. The moc include has to follow
// because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
