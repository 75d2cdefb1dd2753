// One download against a local hub, its end: a file that can't be used, the
// failure's words, free space, the SHA-256 check, the install with its previous
// file, the token's reach, release archives and a download killed half way.

#include "ModelDownloadCase.h"

// A model whose file can't be used (found damaged, or its chat template refused) is
// downloaded again only where that can bring another file. When the web service
// names another version than the file that failed, the program fetches it by itself,
// later in the session (the network back) as at the next start; the version that
// failed is not fetched again, and its row offers no download and says to choose
// another file.
void TestModelDownload::unusableFileComesAgainOnlyAsAnotherVersion_data()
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

void TestModelDownload::unusableFileComesAgainOnlyAsAnotherVersion()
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
void TestModelDownload::usersUnusableFileGivesWayToTheDownload_data()
{
    refusalRows();
}

void TestModelDownload::usersUnusableFileGivesWayToTheDownload()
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
void TestModelDownload::usersUnusableFileGivesWayToTheInstalledFile_data()
{
    refusalRows();
}

void TestModelDownload::usersUnusableFileGivesWayToTheInstalledFile()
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
void TestModelDownload::stallAndTrickleAreStalls_data()
{
    QTest::addColumn<bool>("trickle");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("words");
    QTest::newRow("quiet, en") << false << "en" << "Download failed: The server stopped sending";
    QTest::newRow("trickle, en") << true << "en" << "Download failed: The server stopped sending";
    QTest::newRow("quiet, de") << false << "de" << "Download fehlgeschlagen: Der Server sendet nicht mehr";
    QTest::newRow("trickle, de") << true << "de" << "Download fehlgeschlagen: Der Server sendet nicht mehr";
}

void TestModelDownload::stallAndTrickleAreStalls()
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
void TestModelDownload::failureInTheUsersLanguage()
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
void TestModelDownload::resumeWithoutValidatorStartsAgain()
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

void TestModelDownload::diskSpace_data()
{
    QTest::addColumn<qint64>("free");
    QTest::addColumn<int>("partBytes");
    QTest::addColumn<bool>("fits");
    QTest::newRow("one byte short") << qint64(1153433599) << 0 << false;
    QTest::newRow("exactly enough") << qint64(1153433600) << 0 << true;
    QTest::newRow("part lowers the need") << qint64(1153433599) << 1 << true;
}

void TestModelDownload::diskSpace()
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
    // The figures are written as the language shown writes numbers, as the sizes beside them are.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(m->itemError(kId), QStringLiteral("Not enough free disk space: 1.100 MB needed, 1.099 MB free."));
    QLocale::setDefault(before);
}

void TestModelDownload::integrity()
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

void TestModelDownload::updateKeepsPrevious()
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

void TestModelDownload::previousCannotBeKept()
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

void TestModelDownload::writeFailure()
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

void TestModelDownload::cancelWhileHashing_data()
{
    QTest::addColumn<bool>("matches");
    QTest::newRow("matching file installed") << true;
    QTest::newRow("mismatch discarded") << false;
}

void TestModelDownload::cancelWhileHashing()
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

void TestModelDownload::tokenDecision_data()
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

void TestModelDownload::tokenDecision()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(ModelSetupManager::tokenAllowedFor(QUrl(url), QUrl("https://huggingface.co")), allowed);
}

void TestModelDownload::tokenOnTheWire_data()
{
    QTest::addColumn<int>("hop");   // 0 direct, 1 absolute 302, 2 "//host" redirect, 3 relative on the hub
    QTest::addColumn<bool>("hubSees");
    QTest::addColumn<bool>("foreignSees");
    QTest::newRow("hub") << 0 << true << false;
    QTest::newRow("302 to a foreign host") << 1 << true << false;
    QTest::newRow("network-path redirect") << 2 << true << false;
    QTest::newRow("relative redirect stays") << 3 << true << false;
}

void TestModelDownload::tokenOnTheWire()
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

void TestModelDownload::redirectLoop()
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

void TestModelDownload::archives_data()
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

void TestModelDownload::archives()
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

void TestModelDownload::releaseLookupFailures_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    QTest::newRow("no assets") << QByteArray(R"({"name": "v1"})") << "No release asset matches 'linux'";
    QTest::newRow("no match") << QByteArray("{\"assets\": [{\"name\": \"mac.zip\", \"browser_download_url\": \"https://x/y\"}]}")
                              << "No release asset matches 'linux'";
    QTest::newRow("local file address") << QByteArray("{\"assets\": [{\"name\": \"linux.zip\", \"browser_download_url\": \"file:///etc/passwd\"}]}")
                                        << "No release asset matches 'linux'";
}

void TestModelDownload::releaseLookupFailures()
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
void TestModelDownload::releaseListBounded_data()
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

void TestModelDownload::releaseListBounded()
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

// ---- a download killed half-way

void TestModelDownload::killedMidwayResumes()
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
void TestModelDownload::installKilledAtEachStep()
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
