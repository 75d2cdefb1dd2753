// Usage events against a local server and the real library database.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>

#include <memory>

#include "BoundedAnswer.h"
#include "LocalHttpServer.h"
#include "TestSupport.h"
#include "Services/AnalyticsManager.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Utils/Logger.h"

using TestSupport::TempHome;

namespace {

// The helpers here and the manager under test share this connection, so a test sees rows as soon
// as the manager has written them.
const QString kConnection = QString::fromLatin1(DatabaseManager::CONNECTION_NAME);

// Rows come in order of id, so constFirst() is the oldest and constLast() the one inserted last. A
// query that fails gives an empty list, as an empty table does.
QStringList storedPayloads()
{
    QStringList rows;
    QSqlQuery q(QSqlDatabase::database(kConnection, false));
    q.exec(QStringLiteral("SELECT payload FROM pending_analytics ORDER BY id"));
    while (q.next())
        rows.append(q.value(0).toString());
    return rows;
}

int storedCount()
{
    return int(storedPayloads().size());
}

// A body that is not a JSON array gives an empty array, so a check of the batch size fails on it
// too.
QJsonArray batchOf(const LocalHttpServer::Request &r)
{
    return QJsonDocument::fromJson(r.body).array();
}

} // namespace

// Qt Test calls init() and cleanup() around each data row as well as each plain test, so every run
// starts with an empty table and a new server. Managers are locals of the test functions and are
// gone before cleanup() takes the server and database away.
class TestAnalytics : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<DatabaseManager> m_db;
    std::unique_ptr<LocalHttpServer> m_server;
    QList<LocalHttpServer::Response> m_answers; // taken one per request; then 200

    // The delay is set through a static call, before the manager exists. The constructor also
    // loads the stored queue, so rows a test wants found there must be inserted before this call.
    // A delay of 60000 keeps the timer out of a test, leaving the fifth event as what starts a
    // send.
    std::unique_ptr<AnalyticsManager> makeManager(int flushDelayMs)
    {
        AnalyticsManager::setFlushDelay(flushDelayMs);
        return std::make_unique<AnalyticsManager>(QStringLiteral("1.1.8"), QStringLiteral("dev-1"), kConnection);
    }
    // The property i counts from 0, which lets a test tell the first event of a batch from the
    // later ones.
    void trackSome(AnalyticsManager &m, int n, const QString &name = QStringLiteral("e"))
    {
        for (int i = 0; i < n; ++i)
            m.track(name, {{QStringLiteral("i"), i}});
    }

private slots:
    void initTestCase() { registerQSQLCipherDriver(); }
    // The order matters: the database file lies in the temporary home, and the address put in the
    // settings is that of the started server. A test builds its manager only afterwards, when the
    // address is in place.
    void init()
    {
        m_home = std::make_unique<TempHome>();
        TestSupport::setAppNames();
        m_db = std::make_unique<DatabaseManager>();
        QVERIFY(m_db->init(m_home->filePath(QStringLiteral("library/tolvan.db")), QString()));
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->start());
        m_answers.clear();
        // Answers queued by a test are used up from the front. Once they run out a request
        // succeeds, so a test lists only the answers that differ.
        m_server->route("POST", "/v2/analytics/events", [this](const LocalHttpServer::Request &) {
            if (!m_answers.isEmpty())
                return m_answers.takeFirst();
            LocalHttpServer::Response ok;
            // The body claims one stored event whatever the size of the batch. storedQueue() gets
            // this answer for 200 events and expects them all to leave the table, so the removal
            // cannot go by this number.
            ok.body = R"({"stored": 1, "skipped": 0})";
            return ok;
        });
        QSettings().setValue(QStringLiteral("service/api_base"), m_server->url().toString());
    }
    // Takes things down in the reverse order of init(), so the database is closed before the
    // folder holding its file goes.
    void cleanup()
    {
        m_server.reset();
        m_db.reset();
        m_home.reset();
    }

    // Which answers keep a batch for a retry and which remove it from queue and table.
    void answerStatus_data()
    {
        // Status 0 is no HTTP status: answerStatus() turns it into a connection closed without a
        // reply.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("kept");
        QTest::newRow("no answer") << 0 << true;
        QTest::newRow("200") << 200 << false;
        QTest::newRow("401") << 401 << true;
        QTest::newRow("408") << 408 << true;
        QTest::newRow("429") << 429 << true;
        QTest::newRow("500") << 500 << true;
        QTest::newRow("503") << 503 << true;
        // From here on the answer refuses the request itself, and the batch is dropped. Among the
        // 4xx answers above, 401, 408 and 429 are the ones that keep it.
        QTest::newRow("400") << 400 << false;
        QTest::newRow("404") << 404 << false;
        QTest::newRow("413") << 413 << false;
    }
    void answerStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, kept);
        LocalHttpServer::Response answer;
        answer.status = status;
        answer.closeWithoutReply = status == 0;
        m_answers = {answer};
        auto m = makeManager(60000);
        trackSome(*m, 5); // the fifth sends at once
        QTRY_COMPARE(m_server->requestCount("/v2/analytics/events"), 1);
        QCOMPARE(batchOf(m_server->requests().constFirst()).size(), 5);
        // For the kept rows this holds from the start, since five events are queued before any
        // answer comes. The wait and the second check below are what would catch a batch removed
        // wrongly once the answer is read.
        QTRY_COMPARE(m->queuedCount(), kept ? 5 : 0);
        QTest::qWait(50);
        QCOMPARE(m->queuedCount(), kept ? 5 : 0);
        QCOMPARE(storedCount(), kept ? 5 : 0);
    }

    // An answer over its limit or too slow is refused with the reason, the batch
    // kept for a retry, and reading it costs little memory.
    void answerBounded_data()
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
    void answerBounded()
    {
        QFETCH(BoundedAnswer::Kind, kind);
        // The reason for a refusal is read from the log, so the log must go to a known file before
        // the manager sends.
        Logger::instance()->setLogFilePath(m_home->filePath(QStringLiteral("tolvan.log")));
        const BoundedAnswer bound(kind);
        m_answers = {bound.answer()};
        // Replaces the address from init(), and has to come before makeManager().
        QSettings().setValue(QStringLiteral("service/api_base"), bound.url(*m_server).toString());
        auto m = makeManager(60000);
        trackSome(*m, 5);
        // The queue holds five events both before and after the failure, so its size cannot tell
        // when the send has ended; the log line can. The long limit leaves time for the slow kinds
        // of answer.
        QTRY_VERIFY_WITH_TIMEOUT(TestSupport::logText().contains(
                                     QStringLiteral("AnalyticsManager: send failed (%1)").arg(bound.reason()).toUtf8()),
                                 20000);
        QCOMPARE(m->queuedCount(), 5);
        QCOMPARE(storedCount(), 5);
        QVERIFY2(bound.withinBound(), qPrintable(bound.figures()));
    }

    // Small batches wait for the timer, which later events do not push back; the
    // fifth event sends everything at once; the request is the bare array with
    // the common fields.
    void batching()
    {
        // The delay is long enough to tell the two causes of a send apart: the fifth event must
        // bring the request before 1500 ms are up, the last two events only after them.
        auto m = makeManager(1500);
        QElapsedTimer clock;
        clock.start();
        trackSome(*m, 4);
        QTest::qWait(300);
        QCOMPARE(m_server->requestCount(), 0);
        // The rows are in the table although nothing was sent: an event is stored when it is
        // tracked.
        QCOMPARE(storedCount(), 4);
        trackSome(*m, 1);
        QTRY_COMPARE(m_server->requestCount(), 1);
        QVERIFY(clock.elapsed() < 1500);
        const LocalHttpServer::Request r = m_server->requests().constFirst();
        QCOMPARE(r.headers.value("content-type"), QByteArray("application/json"));
        QVERIFY(r.headers.value("x-tolvan-sent-at").endsWith('Z'));
        // The batch keeps the order of tracking, so its first event is the one with i = 0.
        const QJsonObject first = batchOf(r).at(0).toObject();
        QCOMPARE(first.value("name").toString(), QStringLiteral("e"));
        QCOMPARE(first.value("device_id").toString(), QStringLiteral("dev-1"));
        QCOMPARE(first.value("os").toString(), QStringLiteral("linux"));
        QCOMPARE(first.value("properties").toObject().value("i").toInt(), 0);
        // The rows leave the table only after the answer is read, which is later than the request
        // being counted, hence the retrying check.
        QTRY_COMPARE(storedCount(), 0);

        // Two events more: one request, after the delay.
        clock.restart();
        trackSome(*m, 2);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 2, 5000);
        // The 100 ms of slack are for the timer: a coarse Qt timer may fire up to 5 percent early,
        // which is 75 ms of 1500.
        QVERIFY(clock.elapsed() >= 1400);
        QCOMPARE(batchOf(m_server->requests().at(1)).size(), 2);
    }

    // The stored queue of an earlier run: 450 good rows leave in batches of 200,
    // 200 and 50; a payload that is not JSON stays in the table; a row without a
    // time gets the row's time, marked estimated.
    void storedQueue()
    {
        {
            QSqlQuery q(QSqlDatabase::database(kConnection, false));
            // The unreadable row goes in first and so has the lowest id. It must neither block the
            // good rows behind it nor be counted with them.
            QVERIFY(q.exec("INSERT INTO pending_analytics (payload) VALUES ('not json')"));
            // This row has no occurred_at, so its time has to come from created_at. As the oldest
            // good row it is the first event of the first batch.
            QVERIFY(q.exec("INSERT INTO pending_analytics (payload, created_at) VALUES "
                           "('{\"name\":\"old\"}', '2026-01-02 03:04:05')"));
            // One transaction spares a commit for each of the 449 inserts.
            QSqlDatabase::database(kConnection, false).transaction();
            for (int i = 0; i < 449; ++i)
                QVERIFY(q.exec(QStringLiteral("INSERT INTO pending_analytics (payload) VALUES "
                                              "('{\"name\":\"n%1\",\"occurred_at\":\"x\"}')")
                                   .arg(i)));
            QSqlDatabase::database(kConnection, false).commit();
        }
        auto m = makeManager(100);
        // 449 rows from the loop and the one named old make 450; the row that is not JSON is left
        // out. The count is right at once, so the constructor has read the table before it
        // returns.
        QCOMPARE(m->queuedCount(), 450);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 3, 5000);
        // Three times the flush delay, so a fourth request, say for the row left behind, would
        // have been seen.
        QTest::qWait(300);
        QCOMPARE(m_server->requestCount(), 3);
        const QList<LocalHttpServer::Request> r = m_server->requests();
        QCOMPARE(batchOf(r.at(0)).size(), 200);
        QCOMPARE(batchOf(r.at(1)).size(), 200);
        QCOMPARE(batchOf(r.at(2)).size(), 50);
        const QJsonObject old = batchOf(r.at(0)).at(0).toObject();
        QCOMPARE(old.value("name").toString(), QStringLiteral("old"));
        // The stored time is read as UTC and written in ISO form with milliseconds and a Z.
        QCOMPARE(old.value("occurred_at").toString(), QStringLiteral("2026-01-02T03:04:05.000Z"));
        QCOMPARE(old.value("occurred_at_estimated").toBool(), true);
        QTRY_COMPARE(storedPayloads(), QStringList{QStringLiteral("not json")});
    }

    // The table keeps the newest 500 rows.
    void storedCap()
    {
        {
            QSqlQuery q(QSqlDatabase::database(kConnection, false));
            QSqlDatabase::database(kConnection, false).transaction();
            // Rows that are not JSON are never sent, so only the cap can make the count fall. They
            // count towards it all the same.
            for (int i = 0; i < 600; ++i)
                QVERIFY(q.exec("INSERT INTO pending_analytics (payload) VALUES ('not json')"));
            QSqlDatabase::database(kConnection, false).commit();
        }
        auto m = makeManager(60000);
        // With this row there are 601, so the 101 oldest have to go. One event under a long delay
        // starts no send that could change the count.
        m->track(QStringLiteral("newest"));
        const QStringList rows = storedPayloads();
        QCOMPARE(rows.size(), 500);
        QVERIFY(rows.constLast().contains(QStringLiteral("newest")));
    }

    // Switching off and on again while a batch is out: its answer removes its own
    // events only, and the events recorded since stay queued and stored.
    void disableDuringBatch()
    {
        auto m = makeManager(60000);
        AnalyticsManager *raw = m.get();
        // The handler runs before its answer goes out, so the calls on the manager land exactly
        // while the five events are under way. The plain pointer is good for as long as m lives,
        // which is to the end of the test.
        m_server->route("POST", "/v2/analytics/events", [raw](const LocalHttpServer::Request &) {
            // Switching off empties queue and table, so the two events tracked below are the only
            // ones left when the answer comes.
            raw->setEnabled(false);
            raw->setEnabled(true);
            raw->track(QStringLiteral("after-1"));
            raw->track(QStringLiteral("after-2"));
            LocalHttpServer::Response ok;
            ok.body = R"({"stored": 5})";
            return ok;
        });
        trackSome(*m, 5);
        QTRY_COMPARE(m_server->requestCount(), 1);
        QTest::qWait(100);
        // An answer that removed the first five entries of the queue, instead of the five events
        // it was for, would take after-1 and after-2 with it and leave 0.
        QCOMPARE(m->queuedCount(), 2);
        const QStringList rows = storedPayloads();
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows.at(0).contains(QStringLiteral("after-1")));
        QVERIFY(rows.at(1).contains(QStringLiteral("after-2")));

        // Switching off deletes exactly the queued rows.
        m->setEnabled(false);
        QCOMPARE(storedCount(), 0);
        // While off, an event is not kept for later either: it reaches neither the table nor the
        // queue.
        m->track(QStringLiteral("while-off"));
        QCOMPARE(storedCount(), 0);
        QCOMPARE(m->queuedCount(), 0);
    }

    // Paths and their file names leave neither in the table nor in a request.
    void privacy()
    {
        const QString home = m_home->path();
        // The values cover a path as the whole text, a path inside a sentence, a home-relative
        // path deep in a list within a map, and a number that must come through unchanged.
        const QVariantMap properties{
            {QStringLiteral("home"), home},
            {QStringLiteral("recording"), QStringLiteral("%1/Tolvan/Records/Board Meeting 2026.flac").arg(home)},
            {QStringLiteral("error"), QStringLiteral("could not open %1/models/ggml-secret-model.bin: denied").arg(home)},
            {QStringLiteral("nested"), QVariantMap{{QStringLiteral("list"),
                                                    QStringList{QStringLiteral("ok"),
                                                                QStringLiteral("~/Notes/Quarterly Plans.m4a")}}}},
            {QStringLiteral("count"), 3},
        };
        auto m = makeManager(60000);
        for (int i = 0; i < 5; ++i)
            m->track(QStringLiteral("import_failed"), properties);
        // Read before the event loop runs again: once the answer arrives, the rows are removed and
        // there would be nothing to check.
        const QString table = storedPayloads().join(QLatin1Char('\n'));
        QTRY_COMPARE(m_server->requestCount(), 1);
        const QString sent = QString::fromUtf8(m_server->requests().constFirst().body);
        for (const QString &text : {table, sent}) {
            for (const char *secret : {"/Tolvan/Records", "Board Meeting", "ggml-secret-model", "Quarterly Plans",
                                       "Notes/"}) {
                QVERIFY2(!text.contains(QLatin1String(secret)), secret);
            }
            QVERIFY(!text.contains(home));
            // Only the path and what follows it are replaced; the words before it stay.
            QVERIFY(text.contains(QStringLiteral("could not open [path removed]")));
            QVERIFY(text.contains(QStringLiteral("\"count\":3")));
        }
    }

    // A file's name leaves no more than its path does, bare, quoted or after
    // ": ", whatever type the property came as, in an event recorded now and in
    // one an earlier version stored with the name in it; the words before it
    // stay where a mark sets them off, and a text without a name stays whole.
    void bareNames_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QJsonValue>("expected");
        // Nothing sets the name off from the words before it, and a name may contain spaces, so
        // where it begins cannot be told. The whole text goes.
        QTest::newRow("ffmpeg's error") << QVariant(QStringLiteral("Invalid data found when processing Kestrel layoffs.m4a"))
                                        << QJsonValue(QStringLiteral("[path removed]"));
        // Here ": " marks where the name can begin, so the words up to it are kept.
        QTest::newRow("llama.cpp's error") << QVariant(QStringLiteral("cannot load: Quokka board.gguf"))
                                           << QJsonValue(QStringLiteral("cannot load: [path removed]"));
        // The opening quote is the mark. What follows the name goes as well, here the bracket with
        // its reason.
        QTest::newRow("Qt's file error") << QVariant(QStringLiteral("write failed for 'Numbat minutes.docx' (disk full)"))
                                         << QJsonValue(QStringLiteral("write failed for [path removed]"));
        QTest::newRow("a work file") << QVariant(QStringLiteral("read failed (Kestrel layoffs_transcription.json) twice"))
                                     << QJsonValue(QStringLiteral("read failed [path removed]"));
        // Entries of a list are treated one by one, so the first stays whole. In the second the
        // cut is at ": " and not at the equals sign, so model= goes too.
        QTest::newRow("in a list") << QVariant(QStringList{QStringLiteral("kept words"),
                                                           QStringLiteral("whisper: model=Quokka board.bin failed")})
                                   << QJsonValue(QJsonArray{QStringLiteral("kept words"),
                                                            QStringLiteral("whisper: [path removed]")});
        QTest::newRow("in a map") << QVariant(QVariantMap{{QStringLiteral("why"), QStringLiteral("export: Numbat minutes.pdf")},
                                                          {QStringLiteral("n"), 2}})
                                  << QJsonValue(QJsonObject{{QStringLiteral("why"), QStringLiteral("export: [path removed]")},
                                                            {QStringLiteral("n"), 2}});
        QTest::newRow("bytes") << QVariant(QByteArray("Kestrel layoffs.m4a: Invalid data"))
                               << QJsonValue(QStringLiteral("[path removed]"));
        QTest::newRow("a relative URL") << QVariant(QUrl(QStringLiteral("Kestrel layoffs.m4a")))
                                        << QJsonValue(QStringLiteral("[path removed]"));
        // A bracket inside the name must not pass for a mark: a cut there would leave "Kestrel
        // layoffs" standing.
        QTest::newRow("a bracket of its own")
            << QVariant(QStringLiteral("Invalid data found when processing Kestrel layoffs (1).m4a"))
            << QJsonValue(QStringLiteral("[path removed]"));
        // The quotes belong to the name, so the cut has to be at the colon before them. A cut at
        // the last quoted word would leave Numbat in the text.
        QTest::newRow("quotes of its own") << QVariant(QStringLiteral("cannot load: 'Q3' Numbat \"minutes\".flac"))
                                           << QJsonValue(QStringLiteral("cannot load: [path removed]"));
        // A line break does not end the name; if it did, "import of Kestrel" would remain.
        QTest::newRow("a line break") << QVariant(QStringLiteral("import of Kestrel\nlayoffs.wav failed"))
                                      << QJsonValue(QStringLiteral("[path removed]"));
        QTest::newRow("an ending of another kind") << QVariant(QStringLiteral("cannot read: Quokka minutes.mka"))
                                                   << QJsonValue(QStringLiteral("cannot read: [path removed]"));
        // Dots, colons and brackets alone do not make a name: the source file with its line, the
        // version and the assertion all stay.
        QTest::newRow("no name") << QVariant(QStringLiteral("ggml.c:123: GGML_ASSERT(n > 0) failed in v1.1.8, code=3"))
                                 << QJsonValue(QStringLiteral("ggml.c:123: GGML_ASSERT(n > 0) failed in v1.1.8, code=3"));
    }
    void bareNames()
    {
        QFETCH(QVariant, value);
        QFETCH(QJsonValue, expected);
        // The neighbours before and after show that cleaning one property leaves the others as
        // they were.
        const QVariantMap properties{{QStringLiteral("before"), QStringLiteral("kept before")},
                                     {QStringLiteral("error"), value},
                                     {QStringLiteral("after"), 3}};
        {
            // Written straight into the table, past track(), so the name is still in the row when
            // the manager loads it.
            const QJsonObject old{{QStringLiteral("name"), QStringLiteral("stored")},
                                  {QStringLiteral("occurred_at"), QStringLiteral("2026-01-02T03:04:05.000Z")},
                                  {QStringLiteral("properties"), QJsonObject::fromVariantMap(properties)}};
            QSqlQuery q(QSqlDatabase::database(kConnection, false));
            q.prepare(QStringLiteral("INSERT INTO pending_analytics (payload) VALUES (?)"));
            q.addBindValue(QString::fromUtf8(QJsonDocument(old).toJson(QJsonDocument::Compact)));
            QVERIFY(q.exec());
        }
        auto m = makeManager(50);
        m->track(QStringLiteral("recorded"), properties);
        // The last row is the event just tracked. The row inserted by hand is checked through the
        // request, where both events are.
        const QString table = storedPayloads().constLast();
        QTRY_COMPARE(m_server->requestCount(), 1);
        const QJsonArray batch = batchOf(m_server->requests().constFirst());
        // One event from the table and one tracked now, too few to be sent at once, so the 50 ms
        // timer sends them together.
        QCOMPARE(batch.size(), 2);
        const QString sent = QString::fromUtf8(m_server->requests().constFirst().body);
        for (const QString &text : {table, sent}) {
            for (const char *secret : {"Kestrel", "layoffs", "Quokka", "Numbat", "minutes"})
                QVERIFY2(!text.contains(QLatin1String(secret)), qPrintable(text));
        }
        for (const QJsonValue &event : batch) {
            const QJsonObject p = event.toObject().value(QStringLiteral("properties")).toObject();
            QCOMPARE(p.value(QStringLiteral("error")), expected);
            QCOMPARE(p.value(QStringLiteral("before")).toString(), QStringLiteral("kept before"));
            QCOMPARE(p.value(QStringLiteral("after")).toInt(), 3);
        }
    }

    // No service address: nothing is recorded or sent. An override that is not a
    // URL is ignored; a good one is used.
    void serviceAddress()
    {
        QSettings().remove(QStringLiteral("service/api_base"));
        {
            auto m = makeManager(50);
            QVERIFY(m->endpoint().isEmpty());
            // Six events pass the mark of five, and flush() asks for a send outright, so neither
            // way may store or send without an address.
            trackSome(*m, 6);
            m->flush();
            QTest::qWait(200);
            QCOMPARE(storedCount(), 0);
            QCOMPARE(m_server->requestCount(), 0);
        }
        qputenv("TOLVAN_ANALYTICS_ENDPOINT", "justaword");
        // The setting is still removed, so an override that is ignored leaves no other address and
        // the endpoint is empty.
        QVERIFY(makeManager(50)->endpoint().isEmpty());
        const QByteArray override = m_server->url(QStringLiteral("/elsewhere")).toEncoded();
        qputenv("TOLVAN_ANALYTICS_ENDPOINT", override);
        auto m = makeManager(50);
        // The manager has read the variable when it was built, as the check below confirms.
        // Unsetting it before that check matters, because a failing QCOMPARE returns at once and
        // would leave the variable set for later tests.
        qunsetenv("TOLVAN_ANALYTICS_ENDPOINT");
        QCOMPARE(m->endpoint().toEncoded(), override);
        m->track(QStringLiteral("e"));
        // The request goes to the override's own path, with nothing added to it.
        QTRY_COMPARE(m_server->requestCount("/elsewhere"), 1);
    }
};

QTEST_GUILESS_MAIN(TestAnalytics)
#include "tst_analytics.moc"
