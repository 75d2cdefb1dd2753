// One download against a local hub: resume, refusals, stalls, free space, the
// SHA-256 check, the install with its previous file, the token's reach and
// release archives.

#include <QJsonArray>
#include <QLibraryInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <signal.h>
#include <sys/socket.h>

#include "BoundedAnswer.h"
#include "ModelFixture.h"
#include "Setup/DamagedModels.h"

using namespace ModelFixture;
using TestSupport::readFile;
using TestSupport::writeFile;

namespace {
const QString kId = QStringLiteral("diar_segmentation");

// A server that answers every request with a head of its own, then `block`
// over and over (`repeat` bytes in all, or for as long as the client reads
// when it is negative), and then closes the connection, resets it or keeps it
// open. It never holds more than a few blocks of what it sends.
class ScriptedServer : public QObject
{
public:
    enum class End { Close, Reset, Hold };
    QByteArray head;
    QByteArray block;
    qint64 repeat = 0;
    End end = End::Close;

    bool listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &ScriptedServer::onConnection);
        return m_server.listen(QHostAddress::LocalHost);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/seg.onnx").arg(m_server.serverPort()); }

private:
    void onConnection()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (socket->property("sent").isValid() || !socket->peek(65536).contains("\r\n\r\n"))
                    return;
                socket->readAll();
                socket->setProperty("sent", qint64(0));
                socket->write(head);
                pump(socket);
            });
            connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { pump(socket); });
        }
    }
    void pump(QTcpSocket *socket)
    {
        qint64 sent = socket->property("sent").toLongLong();
        while (socket->bytesToWrite() < 4 * block.size() && (repeat < 0 || sent < repeat)) {
            const QByteArray piece = repeat < 0 ? block : block.left(int(qMin<qint64>(block.size(), repeat - sent)));
            socket->write(piece);
            sent += piece.size();
        }
        socket->setProperty("sent", sent);
        if (repeat < 0 || sent < repeat || socket->bytesToWrite() > 0 || socket->property("ended").isValid())
            return;
        socket->setProperty("ended", true);
        if (end == End::Close) {
            socket->disconnectFromHost();
        } else if (end == End::Reset) {
            // Closed with no lingering: the peer gets a reset, not an orderly end.
            const linger now{1, 0};
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
            socket->abort();
        }
    }

    QTcpServer m_server;
};

// The program's and Qt's catalogues of a language, installed while it lives.
class Speaking
{
public:
    explicit Speaking(const QString &language)
    {
        if (language == u"en")
            return;
        m_loaded = m_app.load(QStringLiteral(":/i18n/tolvan_%1.qm").arg(language))
                   && m_qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&m_app);
        QCoreApplication::installTranslator(&m_qt);
    }
    ~Speaking()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_app);
    }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_app;
    QTranslator m_qt;
    bool m_loaded = true;
};

QByteArray chunked(const QByteArray &data, int chunk)
{
    QByteArray out;
    for (qsizetype at = 0; at < data.size(); at += chunk) {
        const QByteArray part = data.mid(at, chunk);
        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return out;
}
} // namespace

class TestModelDownload : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::TempHome> m_home;
    std::unique_ptr<LocalHttpServer> m_hub;
    std::unique_ptr<LocalHttpServer> m_foreign;

    // The other required models are in place, so a run is about this one item.
    std::unique_ptr<ModelSetupManager> manager()
    {
        auto m = makeManager();
        m->checkStatus();
        for (const char *id : {"whisper_model", "llama_model", "diar_embedding", "diar_embedding_call"})
            writeFile(m->item(id)->path, "installed");
        m->checkStatus();
        QTest::qWait(20);   // the configuration answers (no web service: nothing is sent)
        return m;
    }
    // One retry at once, and no run of its own after: a failure ends the run.
    std::unique_ptr<ModelSetupManager> failingManager()
    {
        auto m = manager();
        auto timings = fastTimings();
        timings.itemRetryMs = {5};
        m->setTimings(timings);
        m->setNetworkAllowed(false);
        return m;
    }
    QString path(const ModelSetupManager &m) { return m.item(kId)->path; }
    // Downloads the one item and waits for its run to end.
    void download(ModelSetupManager &m, int timeoutMs = 10000)
    {
        QVERIFY(m.downloadVariant(kId) || m.isDownloading());
        QTRY_VERIFY_WITH_TIMEOUT(!m.isDownloading(), timeoutMs);
    }
    QString reason(const ModelSetupManager &m)
    {
        return m.itemsVariant().at(4).toMap().value("failureReason").toString();
    }
    void giveSum(ModelSetupManager &m, const QString &sum, const QString &url = QString())
    {
        QJsonObject entry{{"sha256", sum}};
        if (!url.isEmpty())
            entry.insert("url", url);
        m.applyRemoteConfig(QJsonObject{{"diar_seg", entry}});
    }
    // The validator an earlier attempt kept beside its partial file: the date the
    // local hub gives its files.
    void giveValidator(const ModelSetupManager &m)
    {
        QVERIFY(writeFile(path(m) + ".part.etag", LocalHttpServer::FileOptions().lastModified));
    }
    QList<QByteArray> rangesAsked(const QByteArray &file)
    {
        QList<QByteArray> ranges;
        for (const auto &r : m_hub->requests()) {
            if (r.path == file)
                ranges << r.headers.value("range");
        }
        return ranges;
    }

    // A new version of the model as the web service may name it (by its checksum, a new
    // address and a size, each as the case asks), its file served both at the built-in
    // address and at the new one.
    struct NewVersion
    {
        QByteArray builtInPath;
        QString part; // the download's partial file
        QJsonObject entry;
    };
    NewVersion serveNewVersion(const QByteArray &data, bool sum, bool address, int sizeMB)
    {
        NewVersion version;
        {
            ModelSetupManager list;
            list.setNetworkAllowed(false);
            list.checkStatus();
            version.builtInPath = hubPath(list, kId);
            version.part = path(list) + ".part";
        }
        m_hub->serveBytes(version.builtInPath, data);
        m_hub->serveBytes("/v3/seg.onnx", data);
        version.entry = QJsonObject{{"name", "Segmentation 3"}};
        if (sum)
            version.entry.insert("sha256", sha(data));
        if (address)
            version.entry.insert("url", m_hub->url("/v3/seg.onnx").toString());
        if (sizeMB > 0)
            version.entry.insert("size_mb", sizeMB);
        return version;
    }

    // The library refuses a file: as damaged, or for its chat template.
    static void refuse(const QString &file, bool templateRefused)
    {
        DamagedModels::markLibraryFailure(file, QStringLiteral("refused in a test"), DamagedModels::Library::OnnxRuntime,
                                          templateRefused ? DamagedModels::Fault::ChatTemplate
                                                          : DamagedModels::Fault::Damaged);
    }
    static void refusalRows()
    {
        QTest::addColumn<bool>("templateRefused");
        QTest::newRow("damaged") << false;
        QTest::newRow("chat template") << true;
    }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TestSupport::TempHome>();
        TestSupport::setAppNames();
    }
    void init()
    {
        QVERIFY(startServers(m_hub, m_foreign));
    }

    void resume_data()
    {
        QTest::addColumn<QByteArray>("part");
        QTest::addColumn<bool>("ignoreRange");
        QTest::addColumn<QByteArray>("firstRange");
        QTest::addColumn<int>("requests");
        const QByteArray data = blob(50000, 1);
        QTest::newRow("206 appends") << data.left(100) << false << QByteArray("bytes=100-") << 1;
        QTest::newRow("200 truncates") << QByteArray(100, 'x') << true << QByteArray("bytes=100-") << 1;
        QTest::newRow("empty part not resumed") << QByteArray() << false << QByteArray() << 1;
        QTest::newRow("416 starts over") << blob(60000, 2) << false << QByteArray("bytes=60000-") << 2;
    }
    void resume()
    {
        QFETCH(QByteArray, part);
        QFETCH(bool, ignoreRange);
        QFETCH(QByteArray, firstRange);
        QFETCH(int, requests);
        const QByteArray data = blob(50000, 1);
        auto m = manager();
        LocalHttpServer::FileOptions options;
        options.ignoreRange = ignoreRange;
        m_hub->serveBytes(hubPath(*m, kId), data, options);
        QVERIFY(writeFile(path(*m) + ".part", part));
        giveValidator(*m);
        // The sum covers the kept part and the bytes that follow it.
        giveSum(*m, sha(data));
        qint64 firstProgress = -1;
        connect(m.get(), &ModelSetupManager::totalProgressChanged, this, [&] {
            if (firstProgress < 0 && m->item(kId)->bytesReceived > 0)
                firstProgress = m->item(kId)->bytesReceived;
        });
        download(*m);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
        QCOMPARE(readFile(path(*m)), data);
        QCOMPARE(m->itemInstalledSha256(kId), sha(data));
        QVERIFY(!QFileInfo::exists(path(*m) + ".part"));
        const QList<QByteArray> ranges = rangesAsked(hubPath(*m, kId));
        QCOMPARE(ranges.size(), requests);
        QCOMPARE(ranges.first(), firstRange);
        if (requests == 2)
            QCOMPARE(ranges.last(), QByteArray());   // the retry starts from zero
        if (firstRange == "bytes=100-" && !ignoreRange)
            QVERIFY(firstProgress > 100);   // the kept bytes count
        QCOMPARE(m->item(kId)->bytesReceived, qint64(data.size()));
    }

    void changedFileRestarts()
    {
        // The part came from another version of the file: If-Range makes the
        // server send the whole new file, never the tail of it.
        const QByteArray data = blob(30000, 3);
        auto m = manager();
        LocalHttpServer::FileOptions options;
        options.etag = "\"v2\"";
        m_hub->serveBytes(hubPath(*m, kId), data, options);
        QVERIFY(writeFile(path(*m) + ".part", blob(1000, 4)));
        QVERIFY(writeFile(path(*m) + ".part.etag", "\"v1\""));
        download(*m);
        QCOMPARE(readFile(path(*m)), data);
        QCOMPARE(m_hub->requests().last().headers.value("if-range"), QByteArray("\"v1\""));
    }

    void wrongOffsetRefused()
    {
        const QByteArray data = blob(30000, 5);
        auto m = manager();
        LocalHttpServer::FileOptions options;
        options.rangeShift = 7;
        m_hub->serveBytes(hubPath(*m, kId), data, options);
        QVERIFY(writeFile(path(*m) + ".part", data.left(500)));
        giveValidator(*m);
        download(*m);
        QCOMPARE(readFile(path(*m)), data);
        QCOMPARE(rangesAsked(hubPath(*m, kId)), QList<QByteArray>({"bytes=500-", QByteArray()}));
    }

    void stallAndDrop_data()
    {
        QTest::addColumn<bool>("stall");
        QTest::newRow("stall") << true;
        QTest::newRow("drop") << false;
    }
    void stallAndDrop()
    {
        QFETCH(bool, stall);
        const QByteArray data = blob(40000, 6);
        auto m = manager();
        LocalHttpServer::FileOptions options;
        (stall ? options.stallAfter : options.dropAfter) = 12345;
        options.dropTimes = 2;
        m_hub->serveBytes(hubPath(*m, kId), data, options);
        download(*m);
        QCOMPARE(readFile(path(*m)), data);
        QCOMPARE(rangesAsked(hubPath(*m, kId)),
                 QList<QByteArray>({QByteArray(), "bytes=12345-", "bytes=24690-"}));
        if (stall)
            QVERIFY(TestSupport::logText().contains("download stalled"));
    }

    void shortReplyNeverInstalled()
    {
        // Every answer ends early: the item fails, and nothing lies at its path.
        auto m = manager();
        auto timings = fastTimings();
        timings.itemRetryMs = {5, 5};
        m->setTimings(timings);
        m->setNetworkAllowed(false);
        LocalHttpServer::FileOptions options;
        options.dropAfter = 0;
        m_hub->serveBytes(hubPath(*m, kId), blob(2000, 7), options);
        download(*m);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        QCOMPARE(reason(*m), QStringLiteral("network"));
        QVERIFY(!QFileInfo::exists(path(*m)));
    }

    // A server that cuts every answer halfway, with nothing to resume from: each
    // attempt starts from zero and never gets further than the first, so the retries
    // run out and the item fails with a reason the row shows, leaving no partial file.
    void cutEveryTimeEnds_data()
    {
        QTest::addColumn<bool>("validator");
        QTest::newRow("no validator") << false;
        QTest::newRow("validator, range ignored") << true;
    }
    void cutEveryTimeEnds()
    {
        QFETCH(bool, validator);
        auto m = manager();
        auto timings = fastTimings();
        timings.itemRetryMs = {5, 5, 5};
        m->setTimings(timings);
        m->setNetworkAllowed(false);
        const QByteArray data = blob(60000, 24);
        LocalHttpServer::FileOptions options;
        options.dropAfter = data.size() / 2;
        if (validator)
            options.ignoreRange = true;
        else
            options.lastModified.clear();
        m_hub->serveBytes(hubPath(*m, kId), data, options);
        download(*m);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        QCOMPARE(m->itemsVariant().at(4).toMap().value("error").toString(),
                 QStringLiteral("The download keeps breaking off. Try again later."));
        QCOMPARE(m_hub->requestCount(hubPath(*m, kId)), 1 + int(timings.itemRetryMs.size()));
        QVERIFY(!QFileInfo::exists(path(*m)));
        QVERIFY(!QFileInfo::exists(path(*m) + ".part"));
    }

    // An outage longer than every retry: the hub serves part of the file, then
    // refuses connections. Each run that gives up keeps what was fetched and
    // says so in the same words, and once the hub is back the file is resumed:
    // no byte is sent twice.
    void outageKeepsThePart()
    {
        auto m = manager();
        const QByteArray data = blob(80000, 25);
        const int cut = 30000;
        LocalHttpServer::FileOptions options;
        options.dropAfter = cut;
        options.dropTimes = 1;
        m_hub->serveBytes(hubPath(*m, kId), data, options);
        giveSum(*m, sha(data));
        // The outage begins with the first answer, which still delivers its bytes.
        connect(m_hub.get(), &LocalHttpServer::requestReceived, this, [this] { m_hub->setRefusing(true); });
        QStringList endings;
        QList<qint64> partSizes;
        connect(m.get(), &ModelSetupManager::isDownloadingChanged, this, [&] {
            if (m->isDownloading())
                return;
            endings << m->itemError(kId);
            partSizes << QFileInfo(path(*m) + ".part").size();
        });
        QVERIFY(m->downloadVariant(kId));
        // The first run fails, then the automatic runs that follow it.
        QTRY_VERIFY_WITH_TIMEOUT(endings.size() >= 3, 30000);
        m->setNetworkAllowed(false);
        QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading(), 10000);
        QCOMPARE(reason(*m), QStringLiteral("network"));
        QVERIFY2(endings.first().endsWith(
                     QStringLiteral(". What was downloaded so far is kept, and the next try continues from there.")),
                 qPrintable(endings.first()));
        for (int i = 0; i < endings.size(); ++i) {
            QCOMPARE(endings.at(i), endings.first());
            QCOMPARE(partSizes.at(i), qint64(cut));
        }

        m_hub->disconnect(this);
        QVERIFY(m_hub->setRefusing(false));
        download(*m);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
        QCOMPARE(readFile(path(*m)), data);
        QCOMPARE(rangesAsked(hubPath(*m, kId)).last(), QByteArray("bytes=30000-"));
        QCOMPARE(m_hub->bodyBytesSent(), qint64(data.size()));
    }

    // A body without an announced length that ends early looks complete: it is
    // installed only when a SHA-256 vouches for it (here the one the hub names in
    // its redirect, as the public hub does for large files).
    void unannouncedLength_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("hubSum");   // "", "right" or "wrong"
        QTest::addColumn<bool>("installed");
        QTest::newRow("cut at half, no sum") << true << "" << false;
        QTest::newRow("whole, no sum") << false << "" << false;
        QTest::newRow("cut at half, the hub's sum") << true << "right" << false;
        QTest::newRow("whole, the hub's sum") << false << "right" << true;
        QTest::newRow("whole, a wrong sum from the hub") << false << "wrong" << false;
    }
    void unannouncedLength()
    {
        QFETCH(bool, cut);
        QFETCH(QString, hubSum);
        QFETCH(bool, installed);
        const QByteArray data = blob(200000, 21);
        auto m = manager();
        LocalHttpServer::FileOptions options;
        options.withoutLength = true;
        if (cut)
            options.dropAfter = data.size() / 2;
        m_foreign->serveBytes("/cdn/seg.onnx", data, options);
        const QByteArray sum = hubSum == "right" ? sha(data).toLatin1() : sha(data + "x").toLatin1();
        const QByteArray location = m_foreign->url("/cdn/seg.onnx").toEncoded();
        m_hub->route("GET", hubPath(*m, kId), [=](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            r.status = 302;
            r.headers.emplaceBack("Location", location);
            if (!hubSum.isEmpty())
                r.headers.emplaceBack("X-Linked-Etag", '"' + sum + '"');
            return r;
        });
        download(*m);
        QCOMPARE(QFileInfo::exists(path(*m)), installed);
        if (installed) {
            QCOMPARE(readFile(path(*m)), data);
            QCOMPARE(m->itemInstalledSha256(kId), sha(data));
            return;
        }
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        QCOMPARE(reason(*m), QStringLiteral("integrity"));
        // Each attempt fetched the file afresh: nothing of a cut body was resumed.
        QCOMPARE(m_foreign->requestCount("/cdn/seg.onnx"), 2);
        for (const auto &r : m_foreign->requests())
            QCOMPARE(r.headers.value("range"), QByteArray());
        QVERIFY(!QFileInfo::exists(path(*m) + ".part"));
    }

    // Answers a hostile or broken server gives: none costs more memory than the
    // read buffer and a little, none keeps the download past its stall limit,
    // and none is taken for the whole file.
    void hostileAnswers_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<qint64>("repeat");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("withSum");
        QTest::addColumn<QString>("failure");
        const QByteArray data = blob(200000, 26);
        const QByteArray ok = "HTTP/1.1 200 OK\r\nLast-Modified: Tue, 01 Dec 2026 10:00:00 GMT\r\n";
        const QByteArray chunkedHead = ok + "Transfer-Encoding: chunked\r\n\r\n";
        const qint64 endless = -1;
        const int close = int(ScriptedServer::End::Close);
        const int reset = int(ScriptedServer::End::Reset);
        const int hold = int(ScriptedServer::End::Hold);
        QTest::newRow("interim answers without end")
            << QByteArray() << QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(2000) << endless << hold << false
            << "stall";
        QTest::newRow("chunk size line cut short")
            << chunkedHead << QByteArray("1f") << qint64(2) << hold << false << "stall";
        const QByteArray chunks = chunked(data, 30000);
        QTest::newRow("chunked, cut in a chunk")
            << chunkedHead << chunks.left(100000) << qint64(100000) << close << true << "network";
        QTest::newRow("chunked, no last chunk")
            << chunkedHead << chunks << qint64(chunks.size()) << close << true << "network";
        // Qt takes a reset for the end of a body without length: only the sum
        // can tell, and without one such a body is never installed.
        QTest::newRow("no length, reset half way, no sum")
            << ok + "\r\n" << data.left(100000) << qint64(100000) << reset << false << "integrity";
        QTest::newRow("no length, reset half way, with its sum")
            << ok + "\r\n" << data.left(100000) << qint64(100000) << reset << true << "integrity";
    }
    void hostileAnswers()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, block);
        QFETCH(qint64, repeat);
        QFETCH(int, end);
        QFETCH(bool, withSum);
        QFETCH(QString, failure);
        auto m = manager();
        auto timings = fastTimings();
        timings.itemRetryMs = {5};
        m->setTimings(timings);
        m->setNetworkAllowed(false);
        // Made after the manager, so it goes first: a flood ends before Qt's
        // network thread, which it keeps busy, is asked to stop.
        ScriptedServer server;
        server.head = head;
        server.block = block;
        server.repeat = repeat;
        server.end = ScriptedServer::End(end);
        QVERIFY(server.listen());
        // The address is the hub's own, so the catalogue takes it.
        m_hub->redirect(hubPath(*m, kId), server.url().toUtf8());
        giveSum(*m, withSum ? sha(blob(200000, 26)) : QString());
        TestSupport::resetPeakMemory();
        const double before = TestSupport::peakMemoryMiB();
        download(*m, 60000);
        const double growth = TestSupport::peakMemoryMiB() - before;
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        QCOMPARE(reason(*m), failure);
        QVERIFY(!QFileInfo::exists(path(*m)));
        QVERIFY2(growth < 16, qPrintable(QStringLiteral("%1 MiB").arg(growth)));
    }

    // A server whose chunk-size line never ends, at full speed, sends no byte of the
    // file: each attempt ends once a bounded amount came, and the download fails
    // saying so, where the memory grew at the sender's rate until the stall watch.
    void endlessChunkSizeLine()
    {
        auto m = manager();
        auto timings = fastTimings();
        timings.itemRetryMs = {5};
        timings.stallMs = 60000;   // the bound ends it, not the stall watch
        m->setTimings(timings);
        m->setNetworkAllowed(false);
        const BoundedAnswer bound(BoundedAnswer::EndlessChunkSize);
        // The hub sends the download on to the server of the endless line.
        m_hub->redirect(hubPath(*m, kId), bound.url(*m_hub, QStringLiteral("/seg.onnx")).toString().toUtf8());
        download(*m, 120000);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        QCOMPARE(reason(*m), QStringLiteral("network"));
        QCOMPARE(m->itemError(kId), QStringLiteral("Download failed: The server sent something other than the file"));
        QCOMPARE(m_hub->requestCount(hubPath(*m, kId)), 2);
        QVERIFY(!QFileInfo::exists(path(*m)));
        QVERIFY2(bound.withinBound(), qPrintable(bound.figures()));
    }

    // A body that runs past the most the model can be (the catalogue's size and
    // a tenth, the room the free-space check asked for) is not the model: it is
    // cut there, nothing past the limit reaches the disk, and nothing of it is
    // kept to resume from.
    void oversizeBody_data()
    {
        QTest::addColumn<bool>("withLength");
        QTest::newRow("no length announced") << false;
        QTest::newRow("a length over the size") << true;
    }
    void oversizeBody()
    {
        QFETCH(bool, withLength);
        auto m = manager();
        auto timings = fastTimings();
        timings.itemRetryMs = {5};
        m->setTimings(timings);
        m->setNetworkAllowed(false);
        LocalHttpServer::Response answer = LocalHttpServer::oversized();
        answer.withoutLength = !withLength;
        answer.headers.emplaceBack("Last-Modified", LocalHttpServer::FileOptions().lastModified);
        m_hub->route("GET", hubPath(*m, kId), [answer](const LocalHttpServer::Request &) { return answer; });
        m->applyRemoteConfig(QJsonObject{{"diar_seg", QJsonObject{{"size_mb", 1}}}});
        const qint64 limit = 1048576 + 104857;
        qint64 largest = 0;
        connect(m.get(), &ModelSetupManager::totalProgressChanged, this,
                [&] { largest = qMax(largest, QFileInfo(path(*m) + ".part").size()); });
        download(*m, 60000);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        QCOMPARE(reason(*m), QStringLiteral("integrity"));
        QCOMPARE(m->itemError(kId), QStringLiteral("Downloaded file failed integrity check"));
        QVERIFY2(largest <= limit, qPrintable(QString::number(largest)));
        if (withLength)
            QCOMPARE(largest, qint64(0));
        QVERIFY(!QFileInfo::exists(path(*m)));
        QVERIFY(!QFileInfo::exists(path(*m) + ".part"));
        QVERIFY(!QFileInfo::exists(path(*m) + ".part.etag"));
        QCOMPARE(m_hub->requestCount(hubPath(*m, kId)), 2);   // one retry, from zero
    }

    // A size the catalogue gave for one file bounds only that file: a new version
    // or address without a size of its own downloads whatever its length, held
    // only by the disk's free space, through the announced length or, without
    // one, by counting what is written against the room the disk has less a
    // reserve (64 MiB). The built-in size of this item is 6 MB, given for the
    // hub's file of no named version: a version named for the first time, at
    // the hub's own address, is another file.
    void sizeOfTheFileItself_data()
    {
        QTest::addColumn<QString>("how");          // "update", "new address", "new version"
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("withLength");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<QString>("failure");       // empty: installed
        const qint64 reserve = 64 << 20;
        const qint64 plenty = qint64(1) << 50;
        QTest::newRow("update to 8 MiB, no size") << "update" << (8 << 20) << true << plenty << "";
        QTest::newRow("new address, 8 MiB, no size") << "new address" << (8 << 20) << true << plenty << "";
        QTest::newRow("new address, no length, past the room")
            << "new address" << 300000 << false << reserve + 100000 << "disk_space";
        QTest::newRow("new address, announced over the free space")
            << "new address" << (9 << 20) << true << qint64(8 << 20) << "disk_space";
        QTest::newRow("new version, 8 MiB, no size") << "new version" << (8 << 20) << true << plenty << "";
        QTest::newRow("new version, 8 MiB, no length") << "new version" << (8 << 20) << false << plenty << "";
        QTest::newRow("new version, no length, past the room")
            << "new version" << 300000 << false << reserve + 100000 << "disk_space";
        QTest::newRow("new version, announced over the free space")
            << "new version" << (9 << 20) << true << qint64(8 << 20) << "disk_space";
    }
    void sizeOfTheFileItself()
    {
        QFETCH(QString, how);
        QFETCH(int, bytes);
        QFETCH(bool, withLength);
        QFETCH(qint64, free);
        QFETCH(QString, failure);
        const QByteArray data = blob(bytes, 31);
        auto m = failingManager();
        m->setFreeSpaceQuery([free](const QString &) { return free; });
        LocalHttpServer::FileOptions options;
        options.withoutLength = !withLength;
        const QByteArray served = how == u"new version" ? hubPath(*m, kId) : QByteArray("/v2/seg.onnx");
        m_hub->serveBytes(served, data, options);
        const QString url = how == u"new version" ? QString() : m_hub->url(QString::fromLatin1(served)).toString();
        qint64 largest = 0;
        connect(m.get(), &ModelSetupManager::totalProgressChanged, this,
                [&] { largest = qMax(largest, QFileInfo(path(*m) + ".part").size()); });
        if (how == u"update") {
            QVERIFY(writeFile(path(*m), blob(6 << 20, 32)));
            m->checkStatus();
            giveSum(*m, sha(data), url);
            QTRY_VERIFY(m->itemStale(kId));
            m->applyAvailableUpdate(kId);
            QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading(), 30000);
        } else {
            giveSum(*m, sha(data), url);
            download(*m, 30000);
        }
        if (failure.isEmpty()) {
            QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
            QCOMPARE(readFile(path(*m)), data);
            return;
        }
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        QCOMPARE(reason(*m), failure);
        QVERIFY(!QFileInfo::exists(path(*m)));
        QVERIFY(!QFileInfo::exists(path(*m) + ".part"));
        if (withLength) {
            QCOMPARE(m->itemError(kId), QStringLiteral("Not enough free disk space: 9 MB needed, 8 MB free."));
            QCOMPARE(largest, qint64(0));
        } else {
            QVERIFY2(largest <= 100000, qPrintable(QString::number(largest)));
        }
    }

    // What the web service names for this model, not downloaded yet, while the
    // hub's address now serves a larger file than the built-in 6 MB (8 MiB): a
    // new version or address without a size downloads whole, at the program's
    // first start and at a start after one that had the same answer and quit
    // before its download, also with a partial file of the old version left;
    // so does an answer that reaches the program while the download runs. A size
    // still bounds the file it was given for: the built-in one the hub's file
    // when nothing else is named, the service's the version it came with. A
    // version named by its checksum stands at a start the service does not
    // answer, with its address and size; an address or a size alone is not a
    // version: the hub's own file comes then, held to the built-in size.
    void fileTheServiceNames_data()
    {
        QTest::addColumn<bool>("sum");
        QTest::addColumn<bool>("address");
        QTest::addColumn<int>("sizeMB");     // 0: none given
        QTest::addColumn<QString>("start");  // "first", "restart", "restart, old part", "restart, service down",
                                             // "during the download"
        QTest::addColumn<bool>("installs");
        for (const char *start : {"first", "restart", "restart, old part", "restart, service down"}) {
            const bool down = QByteArray(start).endsWith("down");
            const auto row = [start](const char *name) -> QTestData & { return QTest::addRow("%s, %s", name, start); };
            row("new sum only") << true << false << 0 << start << true;
            row("new address only") << false << true << 0 << start << !down;
            row("new sum and address") << true << true << 0 << start << true;
            row("neither") << false << false << 0 << start << false;
            row("new sum with its size, 6 MB") << true << false << 6 << start << false;
            row("new size only, 9 MB") << false << false << 9 << start << !down;
        }
        QTest::newRow("new sum only, during the download") << true << false << 0 << "during the download" << true;
    }
    void fileTheServiceNames()
    {
        QFETCH(bool, sum);
        QFETCH(bool, address);
        QFETCH(int, sizeMB);
        QFETCH(QString, start);
        QFETCH(bool, installs);
        const QByteArray data = blob(8 << 20, 33);
        const auto [builtInPath, part, entry] = serveNewVersion(data, sum, address, sizeMB);
        const QJsonObject models{{"diar_seg", entry}};
        const bool during = start == u"during the download";
        const auto answering = std::make_shared<bool>(!during);
        if (!during) {
            QSettings().setValue("service/api_base", m_foreign->url().toString());
            m_foreign->route("GET", "/v2/app/config", [models, answering](const LocalHttpServer::Request &) {
                LocalHttpServer::Response r;
                r.status = *answering ? 200 : 503;
                r.body = configBody(models);
                return r;
            });
        }
        // A start: the status check, whose configuration is answered before the run.
        const auto started = [&] {
            auto m = manager();
            auto timings = fastTimings();
            timings.itemRetryMs = {5};
            // The hub answers at once: a stall seen here is only a busy machine's,
            // and its run's retry would count as attempts of their own.
            timings.stallMs = 60000;
            m->setTimings(timings);
            if (*answering && !QTest::qWaitFor([&] { return m->item(kId)->name == u"Segmentation 3"; }, 10000))
                return std::unique_ptr<ModelSetupManager>();
            return m;
        };
        if (start.startsWith(u"restart"))
            QVERIFY(started());
        *answering = !during && !start.endsWith(u"down");
        // What an earlier download of the hub's file left, under that file's date.
        const qint64 oldPart = start == u"restart, old part" ? 3 << 20 : 0;
        if (oldPart > 0) {
            QVERIFY(writeFile(part, blob(int(oldPart), 34)));
            QVERIFY(writeFile(part + ".etag", "Sun, 01 Nov 2026 10:00:00 GMT"));
        }
        auto m = started();
        QVERIFY(m);
        if (during) {
            // The answer comes while the first attempt waits for the hub.
            auto answered = std::make_shared<bool>(false);
            m_hub->route("GET", builtInPath, [&, answered](const LocalHttpServer::Request &) {
                if (!std::exchange(*answered, true))
                    m->applyRemoteConfig(models);
                LocalHttpServer::Response r;
                r.body = data;
                return r;
            });
        }
        qint64 largest = 0;
        connect(m.get(), &ModelSetupManager::totalProgressChanged, this,
                [&] { largest = qMax(largest, QFileInfo(part).size()); });
        m->autoStartDownloads();
        QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading() && (m->itemStatus(kId) == ModelSetupManager::Done
                                                         || m->itemStatus(kId) == ModelSetupManager::Failed),
                                 30000);
        QVERIFY(!QFileInfo::exists(part));
        if (installs) {
            QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
            QCOMPARE(readFile(path(*m)), data);
            if (address)
                QVERIFY(m_hub->requestCount("/v3/seg.onnx") > 0);
            return;
        }
        // The hub's answer is refused at its announced length, on each attempt.
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        QCOMPARE(reason(*m), QStringLiteral("integrity"));
        QCOMPARE(m->itemError(kId), QStringLiteral("Downloaded file failed integrity check"));
        QVERIFY(!QFileInfo::exists(path(*m)));
        QCOMPARE(m_hub->requestCount(builtInPath), 2);
        QVERIFY2(largest <= oldPart, qPrintable(QString::number(largest)));
    }

    // The size a model's row gives (the setup card's, Settings', the introduction's, and
    // the usage events' totals) is that of the file the row is about: for a version or
    // address the web service names without a size, none until the download announces
    // its length (8 MiB here, against the built-in 6 MB), then that length, and once it
    // is in, the installed file's, also after a restart and once the file went and came
    // again. Meanwhile the run's progress never goes back nor shows the whole while
    // bytes are still to come. The built-in size stands where nothing else is named.
    void sizeShownIsOfTheFileItself_data()
    {
        QTest::addColumn<bool>("sum");
        QTest::addColumn<bool>("address");
        QTest::addColumn<int>("sizeMB");     // 0: none given
        QTest::addColumn<int>("served");     // MiB
        QTest::addColumn<int>("before");     // the size shown before the download; 0 none
        QTest::newRow("new sum only") << true << false << 0 << 8 << 0;
        QTest::newRow("new address only") << false << true << 0 << 8 << 0;
        QTest::newRow("new sum and address") << true << true << 0 << 8 << 0;
        QTest::newRow("new sum with its size, 8 MB") << true << false << 8 << 8 << 8;
        QTest::newRow("neither: the hub's file of 6 MB") << false << false << 0 << 6 << 6;
    }
    void sizeShownIsOfTheFileItself()
    {
        QFETCH(bool, sum);
        QFETCH(bool, address);
        QFETCH(int, sizeMB);
        QFETCH(int, served);
        QFETCH(int, before);
        const QByteArray data = blob(served << 20, 35);
        const auto [builtInPath, part, entry] = serveNewVersion(data, sum, address, sizeMB);
        QSettings().setValue("service/api_base", m_foreign->url().toString());
        m_foreign->route("GET", "/v2/app/config", [entry](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            r.body = configBody(QJsonObject{{"diar_seg", entry}});
            return r;
        });
        const auto rowOf = [](const ModelSetupManager &m) {
            for (const QVariant &row : m.itemsVariant()) {
                if (row.toMap().value("id") == kId)
                    return row.toMap();
            }
            return QVariantMap();
        };
        // A start: the status check, whose configuration asks the web service. Before the
        // first download its answer names the model; it renames no installed model.
        const auto started = [&](bool named) {
            auto m = manager();
            m->setTimings(fastTimings());
            if (named && !QTest::qWaitFor([&] { return m->item(kId)->name == u"Segmentation 3"; }, 10000))
                return std::unique_ptr<ModelSetupManager>();
            return m;
        };
        auto m = started(true);
        QVERIFY(m);
        QCOMPARE(rowOf(*m).value("sizeMB").toInt(), before);

        // Each step of the download as the screens read it.
        QStringList wrong;
        double last = 0;
        connect(m.get(), &ModelSetupManager::itemsChanged, this, [&] {
            const QVariantMap row = rowOf(*m);
            const ModelSetupManager::DownloadItem *item = m->item(kId);
            const double total = m->totalProgress();
            const QString at = QStringLiteral(" at %1 of %2 bytes").arg(item->bytesReceived).arg(item->bytesExpected);
            if (total < last || total > 1.0)
                wrong << QStringLiteral("progress %1 after %2").arg(total).arg(last) + at;
            last = total;
            if (item->status != ModelSetupManager::Downloading || item->bytesExpected <= 0)
                return;
            if (row.value("sizeMB").toInt() != served)
                wrong << QStringLiteral("size %1 MB").arg(row.value("sizeMB").toInt()) + at;
            // The card's received amount: the fraction of the size.
            const double shown = row.value("progress").toDouble() * row.value("sizeMB").toInt() * 1048576;
            if (qAbs(shown - double(item->bytesReceived)) > 1048576)
                wrong << QStringLiteral("%1 bytes shown received").arg(qint64(shown)) + at;
            if (item->bytesReceived < item->bytesExpected && total >= 1.0)
                wrong << QStringLiteral("the whole shown") + at;
        });
        m->autoStartDownloads();
        QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading() && m->itemStatus(kId) != ModelSetupManager::Pending, 30000);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        QCOMPARE(last, 1.0);
        QCOMPARE(rowOf(*m).value("sizeMB").toInt(), served);
        m.reset();

        // A restart: the installed file's size; the file gone, it downloads again whole.
        m = started(false);
        QVERIFY(m);
        QTRY_COMPARE(rowOf(*m).value("sizeMB").toInt(), served);
        QVERIFY(QFile::remove(path(*m)));
        m->checkStatus();
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Pending));
        m->autoStartDownloads();
        QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading() && m->itemStatus(kId) != ModelSetupManager::Pending, 30000);
        QCOMPARE(m->itemError(kId), QString());
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
        QCOMPARE(readFile(path(*m)), data);
        QCOMPARE(rowOf(*m).value("sizeMB").toInt(), served);
    }

    // A model whose file can't be used (found damaged, or its chat template refused) is
    // downloaded again only where that can bring another file. When the web service
    // names another version than the file that failed, the program fetches it by itself,
    // later in the session (the network back) as at the next start; the version that
    // failed is not fetched again, and its row offers no download and says to choose
    // another file.
    void unusableFileComesAgainOnlyAsAnotherVersion_data()
    {
        QTest::addColumn<QString>("fault");   // "damaged", "template"
        QTest::addColumn<bool>("otherVersion");
        QTest::addColumn<QString>("moment");  // "network back", "next start"
        for (const char *moment : {"network back", "next start"}) {
            for (const char *fault : {"damaged", "template"}) {
                QTest::addRow("%s, same version, %s", fault, moment) << fault << false << moment;
                QTest::addRow("%s, another version, %s", fault, moment) << fault << true << moment;
            }
        }
    }
    void unusableFileComesAgainOnlyAsAnotherVersion()
    {
        QFETCH(QString, fault);
        QFETCH(bool, otherVersion);
        QFETCH(QString, moment);
        const QByteArray first = blob(300000, 41);
        const QByteArray second = blob(320000, 42);
        QByteArray file;
        {
            ModelSetupManager list;
            list.setNetworkAllowed(false);
            list.checkStatus();
            file = hubPath(list, kId);
        }
        m_hub->serveBytes(file, first);
        const auto naming = [](const QByteArray &data) {
            return QJsonObject{{"diar_seg", QJsonObject{{"name", "Segmentation 3"}, {"sha256", sha(data)}}}};
        };
        auto models = std::make_shared<QJsonObject>(naming(first));
        QSettings().setValue("service/api_base", m_foreign->url().toString());
        m_foreign->route("GET", "/v2/app/config", [models](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            r.body = configBody(*models);
            return r;
        });
        // A start whose configuration has answered (a model not in place takes its name).
        const auto started = [&] {
            auto m = manager();
            if (!QTest::qWaitFor([&] { return m->item(kId)->name == u"Segmentation 3"; }, 10000))
                return std::unique_ptr<ModelSetupManager>();
            return m;
        };
        auto m = started();
        QVERIFY(m);
        m->autoStartDownloads();
        QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading() && m->itemStatus(kId) == ModelSetupManager::Done, 30000);

        // The library refuses the file it brought.
        refuse(path(*m), fault == u"template");
        QTRY_COMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        if (otherVersion) {
            m_hub->serveBytes(file, second);
            *models = naming(second);
        }
        const int asked = m_hub->requestCount(file);
        if (moment == u"network back") {
            QSignalSpy answered(m.get(), &ModelSetupManager::modelListRefreshed);
            m->refreshModelList();
            QTRY_COMPARE(answered.count(), 1);
            m->setNetworkAllowed(false);
            m->setNetworkAllowed(true);
        } else {
            m.reset();
            m = started();
            QVERIFY(m);
        }
        m->autoStartDownloads();
        if (otherVersion) {
            QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading() && m->itemStatus(kId) == ModelSetupManager::Done, 30000);
            QCOMPARE(readFile(path(*m)), second);
            return;
        }
        // A run would have begun by now.
        QVERIFY(!m->isDownloading());
        QCOMPARE(m_hub->requestCount(file), asked);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        QCOMPARE(readFile(path(*m)), first);
        QVERIFY(!m->itemsVariant().at(4).toMap().value("downloadHelps").toBool());
        QCOMPARE(m->itemError(kId), fault == u"template"
                     ? QStringLiteral("The model file's chat template can't be used. Choose another model file.")
                     : QStringLiteral("The model file is damaged. Choose another model file."));
        // Nor does the user's retry fetch it, nor a pass asked for with this model: the
        // download is refused and the row still says why.
        m->retryDownload(kId);
        QVERIFY(!m->isDownloading());
        QVERIFY(!m->downloadVariant(kId));
        QVERIFY(!m->isDownloading());
        QCOMPARE(m_hub->requestCount(file), asked);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        QVERIFY(!m->itemError(kId).isEmpty());
        QVERIFY(!m->variantInstalled(kId));
    }

    // A file the user chose that can't be used: "Download Again" brings the catalogue's
    // file, which the model then uses; the user's file stays on the disk as it was.
    void usersUnusableFileGivesWayToTheDownload_data() { refusalRows(); }
    void usersUnusableFileGivesWayToTheDownload()
    {
        QFETCH(bool, templateRefused);
        auto m = failingManager();
        const QByteArray data = blob(200000, 43);
        m_hub->serveBytes(hubPath(*m, kId), data);
        const QString own = m_home->path() + QStringLiteral("/My models/seg ü.onnx");
        const QByteArray ownBytes = blob(50000, 44);
        QVERIFY(writeFile(own, ownBytes));
        m->useLocalFile(kId, own);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
        refuse(own, templateRefused);
        QTRY_COMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        QVERIFY(m->itemsVariant().at(4).toMap().value("downloadHelps").toBool());
        m->retryDownload(kId);
        QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading() && m->itemStatus(kId) == ModelSetupManager::Done, 30000);
        QCOMPARE(m->resolvedDiarizationSegmentationPath(), path(*m));
        QCOMPARE(readFile(path(*m)), data);
        QCOMPARE(readFile(own), ownBytes);
        m->checkStatus();
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
        QCOMPARE(m->resolvedDiarizationSegmentationPath(), path(*m));
    }

    // A file the user chose that can't be used, where the catalogue's own file is in
    // place and sound: the model loads the catalogue's file as soon as the user's is
    // found unusable, after a check of the files and when asked for, and is never
    // reported installed while it would load the user's file, which stays as it was.
    void usersUnusableFileGivesWayToTheInstalledFile_data() { refusalRows(); }
    void usersUnusableFileGivesWayToTheInstalledFile()
    {
        QFETCH(bool, templateRefused);
        auto m = failingManager();
        const QByteArray data = blob(200000, 45);
        QVERIFY(writeFile(path(*m), data));
        m->checkStatus();
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
        const QString own = m_home->path() + QStringLiteral("/My models/seg \"é\".onnx");
        const QByteArray ownBytes = blob(50000, 46);
        QVERIFY(writeFile(own, ownBytes));
        m->useLocalFile(kId, own);
        QCOMPARE(m->resolvedDiarizationSegmentationPath(), own);
        const auto usesTheInstalledFile = [&] {
            return m->resolvedDiarizationSegmentationPath() == path(*m) && m->variantInstalled(kId)
                   && m->itemStatus(kId) == ModelSetupManager::Done;
        };
        refuse(own, templateRefused);
        QTRY_VERIFY(usesTheInstalledFile());
        QCOMPARE(m->itemError(kId), QString());
        m->checkStatus();
        QVERIFY(usesTheInstalledFile());
        QVERIFY(m->downloadVariant(kId));
        QVERIFY(!m->isDownloading());
        QVERIFY(usesTheInstalledFile());
        QCOMPARE(readFile(own), ownBytes);
        QCOMPARE(readFile(path(*m)), data);

        // Chosen again, the file found unusable is not taken as ready: the installed one
        // stays, reported as it is, until a check of the files.
        m->useLocalFile(kId, own);
        QVERIFY(m->resolvedDiarizationSegmentationPath() != own || !m->variantInstalled(kId));
        m->checkStatus();
        QVERIFY(usesTheInstalledFile());
        QCOMPARE(readFile(own), ownBytes);
    }

    // The stall watch ends a server that goes quiet and one that trickles a byte
    // now and then below the floor (4 KiB over the watch's time), and the
    // failure says the server stopped sending, in the user's language, where it
    // read as Qt's words for a cancelled request. (Attempts that each brought
    // bytes end as a download that keeps breaking off.)
    void stallAndTrickleAreStalls_data()
    {
        QTest::addColumn<bool>("trickle");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("words");
        QTest::newRow("quiet, en") << false << "en" << "Download failed: The server stopped sending";
        QTest::newRow("trickle, en") << true << "en" << "Download failed: The server stopped sending";
        QTest::newRow("quiet, de") << false << "de" << "Download fehlgeschlagen: Der Server sendet nicht mehr";
        QTest::newRow("trickle, de") << true << "de" << "Download fehlgeschlagen: Der Server sendet nicht mehr";
    }
    void stallAndTrickleAreStalls()
    {
        QFETCH(bool, trickle);
        QFETCH(QString, language);
        QFETCH(QString, words);
        auto speaking = std::make_unique<Speaking>(language);
        QVERIFY(speaking->loaded());
        auto m = failingManager();
        LocalHttpServer::Response answer;
        answer.body = blob(200000, 33);
        answer.headers.emplaceBack("Last-Modified", LocalHttpServer::FileOptions().lastModified);
        if (trickle) {
            answer.trickleMs = 50;
            answer.trickleBytes = 1;
        } else {
            answer.stallAfter = 5000;
        }
        m_hub->route("GET", hubPath(*m, kId), [answer](const LocalHttpServer::Request &) { return answer; });
        // What the banner shows while the retry waits.
        QString waiting;
        connect(m.get(), &ModelSetupManager::retryWaitChanged, this, [&] {
            if (waiting.isEmpty())
                waiting = m->retryWaitReason();
        });
        download(*m, 20000);
        speaking.reset();
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Failed));
        QCOMPARE(reason(*m), QStringLiteral("stall"));
        QCOMPARE(waiting, words);
    }

    // The reason of a network failure is the network access' own text in the
    // user's language, and its code stays beside it: a host that does not
    // resolve, whose text no socket gives already translated.
    void failureInTheUsersLanguage()
    {
        QTranslator app;
        QTranslator qt;
        QVERIFY(app.load(QStringLiteral(":/i18n/tolvan_de.qm")));
        QVERIFY(qt.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&app);
        QCoreApplication::installTranslator(&qt);
        auto m = manager();
        auto timings = fastTimings();
        timings.itemRetryMs = {5};
        m->setTimings(timings);
        m->setNetworkAllowed(false);
        // The .invalid domain never resolves, with or without a network.
        m->applyRemoteConfig(QJsonObject{{"diar_seg", QJsonObject{{"url", "https://tolvan-test.invalid/seg.onnx"}}}});
        download(*m, 60000);
        QCOMPARE(m->itemError(kId),
                 QStringLiteral("Download fehlgeschlagen: Host tolvan-test.invalid konnte nicht gefunden werden"));
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&app);
        QCOMPARE(reason(*m), QStringLiteral("network"));
        // Read in the language shown then, Qt's words included.
        QCOMPARE(m->itemError(kId), QStringLiteral("Download failed: Host tolvan-test.invalid not found"));
        QCOMPARE(m->item(kId)->networkError, QNetworkReply::HostNotFoundError);
    }

    // A partial file that no validator names the version of is never resumed:
    // the hub may serve another version now, and its tail after the old head
    // would be neither.
    void resumeWithoutValidatorStartsAgain()
    {
        const QByteArray oldVersion = blob(30000, 22);
        const QByteArray newVersion = blob(30000, 23);
        auto m = manager();
        LocalHttpServer::FileOptions options;
        options.lastModified.clear();   // nor an ETag
        m_hub->serveBytes(hubPath(*m, kId), newVersion, options);
        QVERIFY(writeFile(path(*m) + ".part", oldVersion.left(12000)));
        download(*m);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
        QCOMPARE(readFile(path(*m)), newVersion);
        QCOMPARE(rangesAsked(hubPath(*m, kId)), QList<QByteArray>{QByteArray()});
    }

    void diskSpace_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("partBytes");
        QTest::addColumn<bool>("fits");
        QTest::newRow("one byte short") << qint64(1153433599) << 0 << false;
        QTest::newRow("exactly enough") << qint64(1153433600) << 0 << true;
        QTest::newRow("part lowers the need") << qint64(1153433599) << 1 << true;
    }
    void diskSpace()
    {
        QFETCH(qint64, free);
        QFETCH(int, partBytes);
        QFETCH(bool, fits);
        auto m = manager();
        m_hub->serveBytes(hubPath(*m, kId), "tiny");
        m->applyRemoteConfig(QJsonObject{{"diar_seg", QJsonObject{{"size_mb", 1000}}}});
        QVERIFY(writeFile(path(*m) + ".part", QByteArray(partBytes, 't')));
        if (partBytes > 0)
            giveValidator(*m);
        QString askedFolder;
        m->setFreeSpaceQuery([&](const QString &folder) {
            askedFolder = folder;
            return free;
        });
        download(*m);
        QCOMPARE(askedFolder, QFileInfo(path(*m)).absolutePath());
        if (fits) {
            QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
            return;
        }
        QCOMPARE(reason(*m), QStringLiteral("disk_space"));
        QCOMPARE(m->itemError(kId), QStringLiteral("Not enough free disk space: 1100 MB needed, 1099 MB free."));
        QCOMPARE(m_hub->requestCount(), 0);
    }

    void integrity()
    {
        const QByteArray data = blob(20000, 8);
        auto m = manager();
        m_hub->serveBytes(hubPath(*m, kId), data);
        QSignalSpy hashed(m.get(), &ModelSetupManager::modelHashComputed);
        // The second mismatch fails the item, and nothing is left behind.
        giveSum(*m, sha("something else"));
        m->setNetworkAllowed(false);
        download(*m);
        QCOMPARE(reason(*m), QStringLiteral("integrity"));
        QCOMPARE(m->item(kId)->integrityFailures, 2);
        QCOMPARE(m_hub->requestCount(), 2);
        QVERIFY(!QFileInfo::exists(path(*m)));
        QVERIFY(!QFileInfo::exists(path(*m) + ".part"));
        QCOMPARE(hashed.count(), 0);
        // The right sum, written in capitals, installs and clears the count.
        giveSum(*m, sha(data).toUpper());
        download(*m);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
        QCOMPARE(m->item(kId)->integrityFailures, 0);
        QCOMPARE(m->itemInstalledSha256(kId), sha(data));
        QCOMPARE(hashed.count(), 1);
        QCOMPARE(m->cachedLocalHash(4), sha(data));
    }

    void updateKeepsPrevious()
    {
        auto m = manager();
        const QByteArray old = blob(1000, 9);
        QVERIFY(writeFile(path(*m), old));
        m->checkStatus();
        QSignalSpy applied(m.get(), &ModelSetupManager::updateApplied);
        for (int round = 1; round <= 2; ++round) {
            const QByteArray next = blob(2000 + round, 10 + round);
            const QByteArray file = "/v" + QByteArray::number(round) + "/seg.onnx";
            m_hub->serveBytes(file, next);
            giveSum(*m, sha(next), m_hub->url(QString::fromLatin1(file)).toString());
            QTRY_VERIFY(m->itemStale(kId));
            m->applyAvailableUpdate(kId);
            QCOMPARE(m->runKind(), QStringLiteral("update"));
            QTRY_COMPARE(applied.count(), round);
            QTRY_VERIFY(!m->isDownloading());
            QCOMPARE(readFile(path(*m)), next);
            QVERIFY(!m->itemStale(kId));
            QCOMPARE(applied.last().at(1).toString(), path(*m) + ".previous");
            const QByteArray expectedPrevious = round == 1 ? old : blob(2001, 11);
            QCOMPARE(applied.last().at(2).toLongLong(), qint64(expectedPrevious.size()));
            QCOMPARE(readFile(path(*m) + ".previous"), expectedPrevious);
        }
        m->confirmDeletePreviousModel(kId, true);
        QVERIFY(!QFileInfo::exists(path(*m) + ".previous"));
    }

    void previousCannotBeKept()
    {
        // A folder in the way of ".previous": the install stops and the old model stays.
        auto m = manager();
        const QByteArray old = blob(1000, 12);
        QVERIFY(writeFile(path(*m), old));
        QVERIFY(writeFile(path(*m) + ".previous/inside", "x"));
        m->checkStatus();
        const QByteArray next = blob(1500, 13);
        m_hub->serveBytes("/v2/seg.onnx", next);
        giveSum(*m, sha(next), m_hub->url("/v2/seg.onnx").toString());
        QTRY_VERIFY(m->itemStale(kId));
        m->applyAvailableUpdate(kId);
        QTRY_VERIFY(!m->isDownloading());
        QCOMPARE(reason(*m), QStringLiteral("write"));
        QCOMPARE(readFile(path(*m)), old);
    }

    void writeFailure()
    {
        auto m = manager();
        m_hub->serveBytes(hubPath(*m, kId), blob(200000, 14));
        QDir().mkpath(QFileInfo(path(*m)).absolutePath());
        // The partial file points into the test services' full file system, never at a device.
        const QString full = qEnvironmentVariable("TOLVAN_FULL_DIR");
        if (full.isEmpty())
            QSKIP("no full file system (TOLVAN_FULL_DIR)");
        const QString target = QDir(full).filePath(QStringLiteral("model_%1.part").arg(QCoreApplication::applicationPid()));
        QVERIFY(QFile::link(target, path(*m) + ".part"));
        download(*m);
        QCOMPARE(reason(*m), QStringLiteral("write"));
        QCOMPARE(m->itemError(kId),
                 QStringLiteral("Could not save the model file. Check that the disk has enough free space."));
        QVERIFY(!QFileInfo::exists(path(*m)));
    }

    void cancelWhileHashing_data()
    {
        QTest::addColumn<bool>("matches");
        QTest::newRow("matching file installed") << true;
        QTest::newRow("mismatch discarded") << false;
    }
    void cancelWhileHashing()
    {
        QFETCH(bool, matches);
        const QByteArray data = blob(30000, 15);
        auto m = manager();
        m_hub->serveBytes(hubPath(*m, kId), data);
        giveSum(*m, matches ? sha(data) : sha("no"));
        bool cancelled = false;
        connect(m.get(), &ModelSetupManager::itemsChanged, this, [&] {
            if (!cancelled && m->item(kId)->hashing) {
                cancelled = true;
                m->cancelDownloads();
            }
        });
        QVERIFY(m->downloadVariant(kId));
        QTRY_VERIFY(cancelled);
        QVERIFY(!m->isDownloading());
        QTRY_VERIFY(!m->item(kId)->hashing);
        QCOMPARE(m->itemStatus(kId), int(matches ? ModelSetupManager::Done : ModelSetupManager::Pending));
        QCOMPARE(QFileInfo::exists(path(*m)), matches);
        QVERIFY(!QFileInfo::exists(path(*m) + ".part"));
        QCOMPARE(m->itemError(kId), QString());
        QVERIFY(!m->isDownloading());
    }

    // ---- the hub token

    void tokenDecision_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("same origin") << "https://huggingface.co/a/b/resolve/main/x.bin" << true;
        QTest::newRow("host in capitals") << "https://HUGGINGFACE.CO/a" << true;
        QTest::newRow("explicit default port") << "https://huggingface.co:443/a" << true;
        QTest::newRow("suffix look-alike") << "https://huggingface.co.example.com/a" << false;
        QTest::newRow("prefix look-alike") << "https://evilhuggingface.co/a" << false;
        QTest::newRow("subdomain") << "https://cdn.huggingface.co/a" << false;
        QTest::newRow("other port") << "https://huggingface.co:8443/a" << false;
        QTest::newRow("plain http") << "http://huggingface.co/a" << false;
        QTest::newRow("user info trick") << "https://huggingface.co@example.com/a" << false;
    }
    void tokenDecision()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(ModelSetupManager::tokenAllowedFor(QUrl(url), QUrl("https://huggingface.co")), allowed);
    }

    void tokenOnTheWire_data()
    {
        QTest::addColumn<int>("hop");   // 0 direct, 1 absolute 302, 2 "//host" redirect, 3 relative on the hub
        QTest::addColumn<bool>("hubSees");
        QTest::addColumn<bool>("foreignSees");
        QTest::newRow("hub") << 0 << true << false;
        QTest::newRow("302 to a foreign host") << 1 << true << false;
        QTest::newRow("network-path redirect") << 2 << true << false;
        QTest::newRow("relative redirect stays") << 3 << true << false;
    }
    void tokenOnTheWire()
    {
        QFETCH(int, hop);
        QFETCH(bool, hubSees);
        QFETCH(bool, foreignSees);
        const QByteArray data = blob(5000, 16);
        auto m = manager();
        const QByteArray file = hubPath(*m, kId);
        if (hop == 0) {
            m_hub->serveBytes(file, data);
        } else if (hop == 3) {
            m_hub->redirect(file, "/mirror/seg.onnx");
            m_hub->serveBytes("/mirror/seg.onnx", data);
        } else {
            const QByteArray target = m_foreign->url("/cdn/seg.onnx").toEncoded();
            m_hub->redirect(file, hop == 1 ? target : target.mid(5));   // "//127.0.0.1:port/..."
            m_foreign->serveBytes("/cdn/seg.onnx", data);
        }
        m->startDownloads("hub-token");
        QVERIFY(m->isDownloading());
        m->cancelDownloads();
        QVERIFY(m->downloadVariant(kId));
        QTRY_VERIFY(!m->isDownloading());
        QCOMPARE(readFile(path(*m)), data);
        bool hubGot = false;
        for (const auto &r : m_hub->requests())
            hubGot = hubGot || r.headers.value("authorization") == "Bearer hub-token";
        bool foreignGot = false;
        for (const auto &r : m_foreign->requests())
            foreignGot = foreignGot || r.headers.contains("authorization");
        QCOMPARE(hubGot, hubSees);
        QCOMPARE(foreignGot, foreignSees);
        QCOMPARE(m_hub->requests().last().headers.value("user-agent"), QByteArray("tolvan-desktop"));
    }

    void redirectLoop()
    {
        auto m = manager();
        auto timings = fastTimings();
        timings.itemRetryMs = {5};
        m->setTimings(timings);
        m->setNetworkAllowed(false);
        const QByteArray file = hubPath(*m, kId);
        m_hub->redirect(file, "/loop");
        m_hub->redirect("/loop", file);
        download(*m);
        QCOMPARE(reason(*m), QStringLiteral("network"));
        QVERIFY(m->itemError(kId).contains("Too many redirects"));
        QCOMPARE(m_hub->requestCount(), 2 * 11);
    }

    // ---- release archives

    void archives_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("withSum");
        QTest::addColumn<bool>("rightSum");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("toolMissing");
        QTest::newRow("tar.gz") << "tar.gz" << true << true << "" << false;
        QTest::newRow("zip") << "zip" << true << true << "" << false;
        QTest::newRow("no sum") << "tar.gz" << false << false << "checksum" << false;
        QTest::newRow("wrong sum") << "zip" << true << false << "checksum" << false;
        QTest::newRow("not an archive") << "bin" << true << true << "extract" << false;
        QTest::newRow("tool cannot start") << "tar.gz" << true << true << "extract" << true;
    }
    void archives()
    {
        QFETCH(QString, format);
        QFETCH(bool, withSum);
        QFETCH(bool, rightSum);
        QFETCH(QString, failure);
        QFETCH(bool, toolMissing);
        // A generated release: a program and a library in a folder, packed.
        QTemporaryDir work;
        const QString tree = work.filePath("tree/tool-1.0/bin");
        QVERIFY(writeFile(tree + "/tolvan-tool", "#!/bin/sh\necho tool\n"));
        QVERIFY(writeFile(tree + "/libhelper.so.1", "library"));
        const QString archive = work.filePath("tool." + format);
        if (format == "tar.gz")
            QVERIFY(TestSupport::run("tar", {"-czf", archive, "-C", work.filePath("tree"), "tool-1.0"}).ok());
        else if (format == "zip")
            QVERIFY(TestSupport::run("sh", {"-c", "cd \"$0\" && zip -qr \"$1\" tool-1.0", work.filePath("tree"), archive}).ok());
        else
            QVERIFY(writeFile(archive, "not an archive"));
        const QByteArray bytes = readFile(archive);
        m_hub->serveBytes("/assets/tool-linux-x64." + format.toUtf8(), bytes);
        const QJsonObject release{{"assets", QJsonArray{
            QJsonObject{{"name", "tool-macos." + format}, {"browser_download_url", m_hub->url("/nope").toString()}},
            QJsonObject{{"name", "Tool-LINUX-x64." + format},
                        {"browser_download_url", m_hub->url("/assets/tool-linux-x64." + format).toString()}},
        }}};
        m_hub->route("GET", "/repos/maker/tool/releases/latest", [release](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            r.body = QJsonDocument(release).toJson();
            return r;
        });

        ModelSetupManager::DownloadItem tool;
        tool.id = "tool";
        tool.name = "Tool";
        tool.releaseRepo = "maker/tool";
        tool.assetPattern = "linux-x64";
        tool.binaryName = "tolvan-tool";
        tool.path = ModelSetupManager::appDataDir() + "/tools/tolvan-tool";
        tool.executable = true;
        tool.optional = true;
        tool.group = "tools";
        if (withSum)
            tool.serverSha256 = rightSum ? sha(bytes) : sha("other");
        auto m = makeManager();
        m->setNetworkAllowed(false);   // the missing models stay out of it
        m->setReleaseApiBase(m_hub->url());
        m->setExtraItems({tool});
        m->checkStatus();
        QTest::qWait(20);
        const QByteArray searchPath = qgetenv("PATH");
        if (toolMissing)
            qputenv("PATH", work.path().toUtf8());
        m->startOptionalDownloads("tools");
        QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading(), 10000);
        qputenv("PATH", searchPath);
        const QVariantMap item = m->itemsVariant().last().toMap();
        if (failure.isEmpty()) {
            QCOMPARE(item.value("status").toInt(), int(ModelSetupManager::Done));
            QCOMPARE(readFile(tool.path), QByteArray("#!/bin/sh\necho tool\n"));
            QVERIFY(QFileInfo(tool.path).isExecutable());
            QCOMPARE(readFile(QFileInfo(tool.path).absolutePath() + "/libhelper.so.1"), QByteArray("library"));
        } else {
            QCOMPARE(item.value("failureReason").toString(), failure);
            QVERIFY(!QFileInfo::exists(tool.path));
        }
        // Nothing is left in the shared temporary folder under a guessable name.
        QVERIFY(QDir::temp().entryList({"tolvan_dl_*", "tolvan_ext_*"}).isEmpty());
    }

    void releaseLookupFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("no assets") << QByteArray(R"({"name": "v1"})") << "No release asset matches 'linux'";
        QTest::newRow("no match") << QByteArray("{\"assets\": [{\"name\": \"mac.zip\", \"browser_download_url\": \"https://x/y\"}]}")
                                  << "No release asset matches 'linux'";
        QTest::newRow("local file address") << QByteArray("{\"assets\": [{\"name\": \"linux.zip\", \"browser_download_url\": \"file:///etc/passwd\"}]}")
                                            << "No release asset matches 'linux'";
    }
    void releaseLookupFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        m_hub->route("GET", "/repos/maker/tool/releases/latest", [body](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            r.body = body;
            return r;
        });
        const auto m = lookUpTool();
        QCOMPARE(m->itemError("tool"), error);
        QCOMPARE(m->itemsVariant().last().toMap().value("failureReason").toString(), QStringLiteral("release_lookup"));
    }

    // A release list over its limit or too slow fails the lookup with the reason,
    // and reading it costs little memory.
    void releaseListBounded_data()
    {
        QTest::addColumn<BoundedAnswer::Kind>("kind");
        QTest::newRow("over the size limit") << BoundedAnswer::Oversized;
        QTest::newRow("slow steady stream") << BoundedAnswer::Slow;
        QTest::newRow("endless over TLS, HTTP/2 offered") << BoundedAnswer::EndlessOverTls;
        QTest::newRow("endless chunk-size line") << BoundedAnswer::EndlessChunkSize;
    }
    void releaseListBounded()
    {
        QFETCH(BoundedAnswer::Kind, kind);
        const BoundedAnswer bound(kind);
        m_hub->route("GET", "/repos/maker/tool/releases/latest",
                     [&bound](const LocalHttpServer::Request &) { return bound.answer(); });
        const auto m = lookUpTool(bound.url(*m_hub));
        QCOMPARE(m->itemError("tool"), QStringLiteral("GitHub API: %1").arg(bound.reason()));
        QCOMPARE(m->itemsVariant().last().toMap().value("failureReason").toString(), QStringLiteral("release_lookup"));
        QVERIFY2(bound.withinBound(), qPrintable(bound.figures()));
    }

private:
    // Looks up the release of a tool at the hub and waits for the outcome.
    std::unique_ptr<ModelSetupManager> lookUpTool(const QUrl &releaseApi = QUrl())
    {
        ModelSetupManager::DownloadItem tool;
        tool.id = "tool";
        tool.releaseRepo = "maker/tool";
        tool.assetPattern = "linux";
        tool.binaryName = "tool";
        tool.path = ModelSetupManager::appDataDir() + "/tools/tool";
        tool.group = "tools";
        auto m = makeManager();
        m->setNetworkAllowed(false);   // the missing models stay out of it
        m->setReleaseApiBase(releaseApi.isEmpty() ? m_hub->url() : releaseApi);
        m->setExtraItems({tool});
        m->checkStatus();
        QTest::qWait(20);
        m->startOptionalDownloads("tools");
        // The callers check the outcome; a lookup that never ends fails there.
        (void)QTest::qWaitFor([&m] { return !m->isDownloading(); }, 20000);
        return m;
    }

private slots:

    // ---- a download killed half-way

    void killedMidwayResumes()
    {
        const QByteArray data = blob(3 * 1024 * 1024, 17);
        auto m = manager();
        LocalHttpServer::FileOptions options;
        options.stallAfter = 1024 * 1024;
        options.dropTimes = 1;
        m_hub->serveBytes(hubPath(*m, kId), data, options);
        giveSum(*m, sha(data));

        QProcess fetcher;
        fetcher.setProcessChannelMode(QProcess::ForwardedChannels);
        fetcher.start(QStringLiteral(FETCHER_PATH), {kId});
        QVERIFY(fetcher.waitForStarted());
        const QString part = path(*m) + ".part";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(part).size() == 1024 * 1024, 15000);
        ::kill(pid_t(fetcher.processId()), SIGKILL);
        QVERIFY(fetcher.waitForFinished());
        QVERIFY(!QFileInfo::exists(path(*m)));

        download(*m);
        QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
        QCOMPARE(m->itemInstalledSha256(kId), sha(data));
        QCOMPARE(rangesAsked(hubPath(*m, kId)).last(), QByteArray("bytes=1048576-"));
    }

    // An update killed at any step of its install leaves a whole model at the
    // item's path at the next start: the old one, or the new one.
    void installKilledAtEachStep()
    {
        const QByteArray old = blob(3000, 24);
        const QByteArray next = blob(4000, 25);
        int killedInside = 0;
        for (int at = 1;; ++at) {
            QVERIFY2(at < 20, "the update never ran to its end");
            resetState(m_hub.get());
            const QString model = ModelSetupManager::appDataDir() + "/models";
            {
                auto m = manager();
                for (const QString &leftover : {path(*m) + ".previous", path(*m) + ".part", path(*m) + ".part.etag"})
                    QFile::remove(leftover);
                QVERIFY(writeFile(path(*m), old));
            }
            const QByteArray file = "/v" + QByteArray::number(at) + "/seg.onnx";
            m_hub->serveBytes(file, next);
            const TestSupport::KillOutcome outcome = TestSupport::runKilledAt(
                QStringLiteral(FETCHER_PATH), {kId, "diar_seg", m_hub->url(QString::fromLatin1(file)).toString(), sha(next)},
                at, {model});
            QVERIFY(outcome != TestSupport::KillOutcome::Failed);

            auto m = manager();   // the next start
            QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
            const QByteArray installed = readFile(path(*m));
            QVERIFY2(installed == old || installed == next, qPrintable(QString::number(installed.size())));
            if (outcome == TestSupport::KillOutcome::Ended) {
                QCOMPARE(installed, next);
                break;
            }
            if (installed == old && QFileInfo::exists(path(*m) + ".part"))
                ++killedInside;   // the new file was downloaded and checked, not yet in place
        }
        QVERIFY(killedInside > 0);
    }
};

QTEST_GUILESS_MAIN(TestModelDownload)
#include "tst_modeldownload.moc"
