// Qt's reading of the HTTP dates in a reply's headers, through a real request to
// a server on 127.0.0.1: each date form HTTP allows comes out as the moment it
// names, and a value whose first comma ends it is no date and is read within its
// own bytes. Qt parses these headers as the reply arrives, before the program
// sees it, so any server can send them. This test is built with AddressSanitizer:
// its allocator ends each heap buffer exactly, so a read past a header value's
// bytes, even inside Qt's own library, stops the test with a report.
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <memory>

#include "LocalHttpServer.h"

namespace {

const QByteArray kPath = "/dated";

} // namespace

class TestHttpDates : public QObject
{
    Q_OBJECT

    LocalHttpServer m_server;
    QNetworkAccessManager m_manager;
    QList<QPair<QByteArray, QByteArray>> m_headers;

    // The reply to a GET whose answer carries m_headers, once it has finished.
    std::unique_ptr<QNetworkReply> fetch()
    {
        std::unique_ptr<QNetworkReply> reply(m_manager.get(QNetworkRequest(m_server.url(QString::fromLatin1(kPath)))));
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 60000))
            return {};
        return reply;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_server.route("GET", kPath, [this](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            r.headers = m_headers;
            r.body = "dated";
            return r;
        });
    }

    void datesParse_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime moment(QDate(1994, 11, 6), QTime(8, 49, 37), QTimeZone::UTC);
        QTest::newRow("RFC 1123") << QByteArray("Sun, 06 Nov 1994 08:49:37 GMT") << moment;
        QTest::newRow("RFC 850") << QByteArray("Sunday, 06-Nov-94 08:49:37 GMT") << moment;
        QTest::newRow("asctime") << QByteArray("Sun Nov  6 08:49:37 1994") << moment;
    }

    // Each date form, in both headers Qt parses as dates on arrival.
    void datesParse()
    {
        QFETCH(QByteArray, value);
        QFETCH(QDateTime, expected);
        m_headers = {{"Last-Modified", value}, {"If-Modified-Since", value}};
        const auto reply = fetch();
        QVERIFY(reply);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->header(QNetworkRequest::LastModifiedHeader).toDateTime(), expected);
        QCOMPARE(reply->header(QNetworkRequest::IfModifiedSinceHeader).toDateTime(), expected);
    }

    void commaAtEnd_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("one letter") << QByteArray("x,");
        QTest::newRow("comma alone") << QByteArray(",");
        QTest::newRow("long weekday") << QByteArray("Tuesday,");
        QTest::newRow("short weekday") << QByteArray("Tue,");
        QTest::newRow("weekday and space") << QByteArray("Tuesday, x");
    }

    // A value that names no date is no date; the reply and its body are as sent.
    void commaAtEnd()
    {
        QFETCH(QByteArray, value);
        m_headers = {{"Last-Modified", value}, {"If-Modified-Since", value}};
        const auto reply = fetch();
        QVERIFY(reply);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->rawHeader("Last-Modified"), value);
        QVERIFY(!reply->header(QNetworkRequest::LastModifiedHeader).isValid());
        QVERIFY(!reply->header(QNetworkRequest::IfModifiedSinceHeader).isValid());
        QCOMPARE(reply->readAll(), QByteArray("dated"));
    }
};

QTEST_GUILESS_MAIN(TestHttpDates)
#include "tst_httpdates.moc"
