// One download against a local hub, its transfer: resume, refusals, stalls,
// hostile answers, the size a file may reach and the version the web service
// names.

#include "ModelDownloadCase.h"

void TestModelDownload::initTestCase()
{
    m_home = std::make_unique<TestSupport::TempHome>();
    TestSupport::setAppNames();
}

void TestModelDownload::init()
{
    QVERIFY(startServers(m_hub, m_foreign));
}

void TestModelDownload::resume_data()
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

void TestModelDownload::resume()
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

void TestModelDownload::changedFileRestarts()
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

void TestModelDownload::wrongOffsetRefused()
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

void TestModelDownload::stallAndDrop_data()
{
    QTest::addColumn<bool>("stall");
    QTest::newRow("stall") << true;
    QTest::newRow("drop") << false;
}

void TestModelDownload::stallAndDrop()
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

void TestModelDownload::shortReplyNeverInstalled()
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
void TestModelDownload::cutEveryTimeEnds_data()
{
    QTest::addColumn<bool>("validator");
    QTest::newRow("no validator") << false;
    QTest::newRow("validator, range ignored") << true;
}

void TestModelDownload::cutEveryTimeEnds()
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
             QStringLiteral("The download keeps breaking off."));
    QCOMPARE(m_hub->requestCount(hubPath(*m, kId)), 1 + int(timings.itemRetryMs.size()));
    QVERIFY(!QFileInfo::exists(path(*m)));
    QVERIFY(!QFileInfo::exists(path(*m) + ".part"));
}

// An outage longer than every retry: the hub serves part of the file, then
// refuses connections. Each run that gives up keeps what was fetched and
// says so in the same words, and once the hub is back the file is resumed:
// no byte is sent twice.
void TestModelDownload::outageKeepsThePart()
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
void TestModelDownload::unannouncedLength_data()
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

void TestModelDownload::unannouncedLength()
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
void TestModelDownload::hostileAnswers_data()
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

void TestModelDownload::hostileAnswers()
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
void TestModelDownload::endlessChunkSizeLine()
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
void TestModelDownload::oversizeBody_data()
{
    QTest::addColumn<bool>("withLength");
    QTest::newRow("no length announced") << false;
    QTest::newRow("a length over the size") << true;
}

void TestModelDownload::oversizeBody()
{
    QFETCH(bool, withLength);
    auto m = manager();
    auto timings = fastTimings();
    timings.itemRetryMs = {5};
    timings.stallMs = 60000;   // a flood never stalls, however busy the machine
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
void TestModelDownload::sizeOfTheFileItself_data()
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

void TestModelDownload::sizeOfTheFileItself()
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
void TestModelDownload::fileTheServiceNames_data()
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

void TestModelDownload::fileTheServiceNames()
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

// A version the web service names at a later start without an address comes from
// the hub, as at a first start: the address an earlier answer gave was that
// version's, kept for a start the service does not answer. Before, the kept
// address stood, so the new version came from there as the old file and failed
// its integrity check: for a model not downloaded yet, one with a partial file
// of the old version left (under the same date, so the server would resume it),
// and the update of one installed.
void TestModelDownload::laterVersionWithoutAnAddress_data()
{
    QTest::addColumn<QString>("before");   // "nothing", "part", "installed"
    QTest::newRow("not downloaded") << "nothing";
    QTest::newRow("partial file of the old version") << "part";
    QTest::newRow("old version installed, updated") << "installed";
}

void TestModelDownload::laterVersionWithoutAnAddress()
{
    QFETCH(QString, before);
    const QByteArray oldData = blob(3 << 20, 40);
    const QByteArray newData = blob(3 << 20, 41);
    const NewVersion version = serveNewVersion(newData, false, false, 0);
    m_hub->serveBytes("/v3/seg.onnx", oldData);
    auto answer = std::make_shared<QJsonObject>(
        QJsonObject{{"sha256", sha(oldData)}, {"url", m_hub->url("/v3/seg.onnx").toString()}});
    QSettings().setValue("service/api_base", m_foreign->url().toString());
    m_foreign->route("GET", "/v2/app/config", [answer](const LocalHttpServer::Request &) {
        LocalHttpServer::Response r;
        r.body = configBody(QJsonObject{{"diar_seg", *answer}});
        return r;
    });
    const auto started = [&](const QByteArray &data) {
        auto m = manager();
        if (!QTest::qWaitFor([&] { return m->item(kId)->serverSha256 == sha(data); }, 10000))
            return std::unique_ptr<ModelSetupManager>();
        return m;
    };
    {
        auto m = started(oldData);
        QVERIFY(m);
        if (before == u"installed") {
            m->autoStartDownloads();
            QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading() && m->itemStatus(kId) == ModelSetupManager::Done, 30000);
            QCOMPARE(readFile(path(*m)), oldData);
        }
    }
    // Under the date the local hub gives every file.
    if (before == u"part") {
        QVERIFY(writeFile(version.part, oldData.left(1 << 20)));
        QVERIFY(writeFile(version.part + ".etag", LocalHttpServer::FileOptions().lastModified));
    }
    *answer = QJsonObject{{"sha256", sha(newData)}};
    auto m = started(newData);
    QVERIFY(m);
    if (before == u"installed") {
        QTRY_VERIFY_WITH_TIMEOUT(m->itemStale(kId), 10000);
        m->applyAvailableUpdate(kId);
    } else {
        m->autoStartDownloads();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading() && m->itemStatus(kId) != ModelSetupManager::Pending, 30000);
    QCOMPARE(m->itemError(kId), QString());
    QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
    QCOMPARE(readFile(path(*m)), newData);
    QVERIFY(m_hub->requestCount(version.builtInPath) > 0);
}

// The size a model's row gives (the setup card's, Settings', the introduction's, and
// the usage events' totals) is that of the file the row is about: for a version or
// address the web service names without a size, none until the download announces
// its length (8 MiB here, against the built-in 6 MB), then that length, and once it
// is in, the installed file's, also after a restart and once the file went and came
// again. Meanwhile the run's progress never goes back nor shows the whole while
// bytes are still to come. The built-in size stands where nothing else is named.
void TestModelDownload::sizeShownIsOfTheFileItself_data()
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

void TestModelDownload::sizeShownIsOfTheFileItself()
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

QTEST_GUILESS_MAIN(TestModelDownload)

// A body of many pieces reaches the window's thread only as its progress: its
// pieces are read, written and hashed on the download's own thread. Counted are
// the queued calls the window's thread runs while the file comes, against the
// progress reports it gets (each one such call), where every piece of the body
// was one.
void TestModelDownload::bodyStaysOffTheWindowThread()
{
    class QueuedCalls : public QObject
    {
    public:
        int count = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::MetaCall)
                ++count;
            return QObject::eventFilter(watched, event);
        }
    };
    const QByteArray data = blob(32 << 20, 95);
    auto m = manager();
    m_hub->serveBytes(hubPath(*m, kId), data);
    giveSum(*m, sha(data));
    int progress = 0;
    connect(m.get(), &ModelSetupManager::totalProgressChanged, this, [&] { ++progress; });
    QueuedCalls calls;
    QCoreApplication::instance()->installEventFilter(&calls);
    download(*m, 120000);
    QCoreApplication::instance()->removeEventFilter(&calls);
    QCOMPARE(m->itemStatus(kId), int(ModelSetupManager::Done));
    QCOMPARE(m->itemInstalledSha256(kId), sha(data));
    // The head, the end, the hash's result and the server's own calls besides progress.
    QVERIFY2(calls.count <= progress + 40,
             qPrintable(QStringLiteral("%1 queued calls, %2 progress reports").arg(calls.count).arg(progress)));
}
