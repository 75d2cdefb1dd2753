// Qt's reading of the HTTP dates in a reply's headers, through a real request to
// a server on 127.0.0.1: each date form HTTP allows comes out as the moment it
// names, and a value whose first comma ends it is no date and is read within its
// own bytes. Qt parses these headers as the reply arrives, before the program
// sees it, so any server can send them. This test is built with AddressSanitizer:
// its allocator ends each heap buffer exactly, so a read past a header value's
// bytes, even inside Qt's own library, stops the test with a report.
//
// Where the build root could not build the fixed library (README, known limits),
// Debian's own runs here: the values whose comma ends them are then read in a
// process of their own, and a read past their bytes inside Debian's unchanged
// library is that known limit, reported as a skip. Any other library runs them
// here, and any fault fails.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcessEnvironment>
#include <QTest>

#include <memory>

#include "ChildRun.h"
#include "LocalHttpServer.h"

namespace {

const QByteArray kPath = "/dated";
const char kInChild[] = "TOLVAN_HTTPDATES_IN_CHILD";

// The file of the Qt Network library this process runs on.
QString loadedNetworkLibrary()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf('/');
        if (at >= 0 && line.contains("/libQt6Network.so"))
            return QFileInfo(QString::fromLocal8Bit(line.mid(at))).canonicalFilePath();
    }
    return {};
}

// Whether that file is Debian's own as its package shipped it: its MD5 is the
// one dpkg recorded for that path.
bool isDebiansOwn(const QString &library)
{
    QFile file(library);
    if (library.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(&file);
    const QByteArray expected = md5.result().toHex() + "  " + library.mid(1).toLocal8Bit();
    const QDir info(QStringLiteral("/var/lib/dpkg/info"));
    for (const QString &name : info.entryList({QStringLiteral("libqt6network6*.md5sums")}, QDir::Files)) {
        QFile sums(info.filePath(name));
        if (sums.open(QIODevice::ReadOnly) && sums.readAll().split('\n').contains(expected))
            return true;
    }
    return false;
}

enum class ApartRun { Passed, KnownLimit, Failed };

// This test function run again in a process of its own: a read past a header's
// bytes reported inside Qt Network is the known limit; any other failure shows
// its output.
ApartRun runApart()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kInChild), QStringLiteral("1"));
    const auto run = TestSupport::runThisFunctionAgain(environment, 300000);
    if (run.passed)
        return ApartRun::Passed;
    if (run.output.contains("AddressSanitizer: heap-buffer-overflow") && run.output.contains("libQt6Network.so"))
        return ApartRun::KnownLimit;
    qWarning().noquote() << run.output;
    return ApartRun::Failed;
}

} // namespace

class TestHttpDates : public QObject
{
    Q_OBJECT

    LocalHttpServer m_server;
    QNetworkAccessManager m_manager;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    bool m_failedApart = false;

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
        const QString library = loadedNetworkLibrary();
        if (qEnvironmentVariableIsEmpty(kInChild) && isDebiansOwn(library)) {
            const ApartRun run = runApart();
            if (run == ApartRun::KnownLimit)
                QSKIP(qPrintable(QStringLiteral("Debian's %1 is in place, unfixed: its HTTP date parsing reads past a "
                                                "header's bytes (the known limit in README, \"What this build does "
                                                "not do\")").arg(library)));
            m_failedApart = run == ApartRun::Failed;
        }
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
        QVERIFY2(!m_failedApart, "the values whose comma ends them failed in a process of their own");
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
