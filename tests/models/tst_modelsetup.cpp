// The catalogue, its status, the remote configuration, the model choice and
// download runs, against a hub and a web service on 127.0.0.1.

#include <QJsonArray>
#include <QtTest>

#include "BoundedAnswer.h"
#include "ModelFixture.h"
#include "Setup/ModelRecommendation.h"
#include "Utils/Logger.h"
#include "Utils/Sha256.h"

using namespace ModelFixture;
using TestSupport::writeFile;

// Drives a ModelSetupManager from the outside and checks it through its signals, item state,
// settings, log and the files it leaves on disk. Two local servers stand behind it: the hub hands
// out model files and counts requests, the api answers the configuration fetch. A typical test
// makes a manager, runs checkStatus() so that the catalogue is filled, sets routes from the
// catalogue's own paths, then applies a configuration or starts a run and turns the event loop
// until it settles. Where state has to outlive a manager, a test makes a second one and reads the
// same settings and files through it.
class TestModelSetup : public QObject
{
    Q_OBJECT

private:
    // Made once in initTestCase() and kept for the whole class. It is declared before the servers,
    // so it is destroyed after them.
    std::unique_ptr<TestSupport::TempHome> m_home;
    // Handed to startServers() before each test. A later route for a path takes the place of an
    // earlier one, so tests call serveAll() first and then override single files.
    std::unique_ptr<LocalHttpServer> m_hub;
    // Answers the configuration path. Its request count is also how tests prove that a fetch did
    // or did not happen.
    std::unique_ptr<LocalHttpServer> m_api;

    // Every catalogue file served by the hub, small and with its own bytes.
    QHash<QString, QByteArray> serveAll(const ModelSetupManager &m)
    {
        // Needs a manager whose checkStatus() has run, since the ids and paths come from its
        // items. The returned bytes let a test compare an installed file with what was served.
        QHash<QString, QByteArray> files;
        int seed = 1;
        for (const auto &item : m.items()) {
            // The seed changes both length and content: the first file is blob(3100, 1), the
            // second blob(3200, 2). A file stored under the wrong id therefore shows up in a
            // comparison.
            files.insert(item.id, blob(3000 + seed * 100, seed));
            m_hub->serveBytes(hubPath(m, item.id), files.value(item.id));
            ++seed;
        }
        return files;
    }
    void installFile(const ModelSetupManager &m, const QString &id, const QByteArray &data = "model")
    {
        // Any bytes will do, because the status check goes by the file being there. A failed
        // QVERIFY returns from this helper, not from the test that called it.
        QVERIFY(writeFile(m.item(id)->path, data));
    }
    QStringList requiredIds(const ModelSetupManager &m)
    {
        // Reads the variant rows, in catalogue order. The answer depends on the state at the time:
        // an old embedding file takes both embedding models out, and another whisper choice
        // changes which whisper model is in it.
        QStringList ids;
        for (const QVariant &v : m.itemsVariant()) {
            const QVariantMap map = v.toMap();
            if (map.value("required").toBool())
                ids << map.value("id").toString();
        }
        return ids;
    }
    void serveConfig(const QByteArray &body)
    {
        // The body is captured by value because the handler runs later, when the request arrives
        // and the caller's array may be gone.
        m_api->route("GET", "/v2/app/config", [body](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            r.body = body;
            return r;
        });
    }
    // A manager after its status check, with the configuration answered.
    std::unique_ptr<ModelSetupManager> checkedManager()
    {
        auto m = makeManager();
        m->checkStatus();
        // qWait() turns the event loop, so the fetch begun by checkStatus() can finish here.
        // Otherwise its outcome could arrive in the middle of a test that applies its own
        // configuration.
        QTest::qWait(50);
        return m;
    }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TestSupport::TempHome>();
        // A default QSettings finds its store through the application names, so they have to be
        // set before a test reads or writes a setting.
        TestSupport::setAppNames();
    }
    void init()
    {
        // Qt Test calls init() before each test function and again before each data row. If this
        // check fails, the test function is not run.
        QVERIFY(startServers(m_hub, m_api));
    }

    // ---- status

    void freshInstall()
    {
        auto m = makeManager();
        // Before the first check nothing is known: the status is -1 and setup is not reported as
        // required, although no file exists yet.
        QCOMPARE(m->itemStatus("whisper_model"), -1);
        QVERIFY(!m->setupRequired());
        // Connected before checkStatus(), as the signal may come from inside that call. The count
        // of 0 below then really means that missing models announce no paths.
        QSignalSpy resolved(m.get(), &ModelSetupManager::pathsResolved);
        m->checkStatus();
        QCOMPARE(m->items().size(), 7);
        for (const auto &item : m->items())
            QCOMPARE(item.status, ModelSetupManager::Pending);
        QVERIFY(m->setupRequired());
        QVERIFY(!m->allComplete());
        // Five of the seven models are required. The two left out are the other whisper variants,
        // whisper_medium and whisper_large_v3_turbo. The comparison also fixes the order.
        QCOMPARE(requiredIds(*m), QStringList({"whisper_model", "llama_model", "diar_segmentation",
                                               "diar_embedding", "diar_embedding_call"}));
        QCOMPARE(resolved.count(), 0);
        // The added slash closes the host and port. Without it a base ending in port 80 would also
        // match an address with port 8080.
        QVERIFY(m->item("llama_model")->url.startsWith(m_hub->url().toString() + "/"));
        QVERIFY(m->item("llama_model")->url.endsWith("?download=true"));
    }

    void requiredPresentResolvesPaths()
    {
        auto m = makeManager();
        m->checkStatus();
        for (const QString &id : requiredIds(*m))
            installFile(*m, id, QByteArray());   // even an empty file counts
        // Connected after the first check, so the count of 1 belongs to the second check alone.
        QSignalSpy resolved(m.get(), &ModelSetupManager::pathsResolved);
        m->checkStatus();
        QCOMPARE(resolved.count(), 1);
        QVERIFY(m->allComplete());
        QVERIFY(!m->setupRequired());
        // allComplete() holds although this variant is still pending: optional models do not count
        // towards it.
        QCOMPARE(m->itemStatus("whisper_medium"), int(ModelSetupManager::Pending));
        QCOMPARE(m->resolvedWhisperModelPath(), m->item("whisper_model")->path);
        QVERIFY(!m->resolvedCallEmbeddingPath().isEmpty());
    }

    void legacyEmbeddingMigration()
    {
        // This manager is there to learn the paths and to serve the files. The one under test is
        // made later, so that its first check already finds the old file.
        auto m = makeManager();
        m->checkStatus();
        const QHash<QString, QByteArray> files = serveAll(*m);
        const QString legacy = ModelSetupManager::legacyDiarizationEmbeddingPath();
        QVERIFY(writeFile(legacy, "old voices"));
        // Both embedding models are left out on purpose, so that the old file is the sole source
        // of speaker voices.
        for (const char *id : {"diar_segmentation", "whisper_model", "llama_model"})
            installFile(*m, id);

        auto fresh = makeManager();
        QSignalSpy downloading(fresh.get(), &ModelSetupManager::isDownloadingChanged);
        fresh->checkStatus();
        QStringList required = requiredIds(*fresh);
        // While the old file stands in, neither embedding model is required, so setup is not held
        // up by them.
        QVERIFY(!required.contains("diar_embedding"));
        QVERIFY(!required.contains("diar_embedding_call"));
        QCOMPARE(fresh->resolvedDiarizationEmbeddingPath(), legacy);
        QVERIFY(fresh->usingLegacyDiarizationEmbedding());
        // One background run of the speaker models, on the next turn.
        QTRY_COMPARE(downloading.count(), 2);
        // isDownloadingChanged fires once at the start and once at the end, so two signals are one
        // whole run. It is of the "group" kind, not a setup run.
        QCOMPARE(fresh->runKind(), QStringLiteral("group"));
        QCOMPARE(fresh->itemStatus("diar_embedding"), int(ModelSetupManager::Done));
        QCOMPARE(TestSupport::readFile(fresh->item("diar_embedding")->path), files.value("diar_embedding"));
        // The old file goes once its replacement is installed. A further check then finds nothing
        // to migrate, which is why the count stays at 2 after the wait.
        QVERIFY(!QFileInfo::exists(legacy));
        fresh->checkStatus();
        QTest::qWait(50);
        QCOMPARE(downloading.count(), 2);
        QVERIFY(!fresh->usingLegacyDiarizationEmbedding());
    }

    void staleHashCacheIgnored()
    {
        auto m = makeManager();
        m->checkStatus();
        installFile(*m, "whisper_model", "abc");
        m->checkStatus();
        // The cache functions take a position in the catalogue, not an id; whisper_model is the
        // first entry.
        const int index = 0;
        m->cacheLocalHash(index, sha("abc"));
        QCOMPARE(m->cachedLocalHash(index), sha("abc"));
        // The new content is one byte longer, so the change shows in the file size even if both
        // writes get the same file time.
        installFile(*m, "whisper_model", "abcd");
        // An empty string means that no usable hash is cached. The stored one belonged to the
        // three-byte file and must not be returned for this one.
        QCOMPARE(m->cachedLocalHash(index), QString());
        QCOMPARE(ModelSetupManager::computeSha256(m->item("whisper_model")->path), sha("abcd"));
        // A file that cannot be read gives an empty string, not the hash of empty data, so a
        // caller can tell the two apart.
        QCOMPARE(ModelSetupManager::computeSha256(m->item("whisper_model")->path + ".none"), QString());
    }

    // The model check's hash equals Qt's on lengths around SHA-256's 64-byte block and
    // the 1 MiB read size, however the bytes arrive.
    void sha256AsQtHashes()
    {
        // 3 MiB and 130 bytes: three full reads and a short one. As 130 is 2 * 64 + 2, the last
        // SHA-256 block holds two bytes of data.
        QByteArray data(3 * (1 << 20) + 130, Qt::Uninitialized);
        // i * 131 alone would repeat after 256 bytes and make all full reads alike. The i / 977
        // term shifts the pattern, so blocks that are swapped or read twice change the hash.
        for (qsizetype i = 0; i < data.size(); ++i)
            data[i] = char(i * 131 + i / 977);
        // SHA-256 padding takes one byte and an eight-byte length. 55 bytes still fit one block
        // (55 + 1 + 8 = 64), 56 need a second one, and 64 fill a block before the padding starts.
        for (qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(55), qsizetype(56), qsizetype(64),
                               qsizetype(1 << 20), qsizetype(1 << 20) + 1, data.size()}) {
            const QByteArrayView bytes(data.constData(), size);
            const QByteArray want = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
            // 63 puts the block boundary at a different place in each chunk. 65539 gives many
            // whole blocks and a remainder of three bytes in one call.
            for (qsizetype chunk : {qsizetype(1), qsizetype(63), qsizetype(65536 + 3)}) {
                // Single bytes are tried up to 4096 bytes; a 1 MiB input would take over a million
                // calls without reaching a new case.
                if (chunk == 1 && size > 4096)
                    continue;
                Sha256 hash;
                // For size 0 the loop does not run, so the hash is taken with no call to addData()
                // at all.
                for (qsizetype at = 0; at < size; at += chunk)
                    hash.addData(bytes.sliced(at, qMin(chunk, size - at)));
                QCOMPARE(hash.hexResult(), want);
                QCOMPARE(hash.hexResult(), QByteArray()); // a second result is refused
            }
            const QString path = m_home->filePath(QStringLiteral("hashed.bin"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes.data(), size), size);
            // QFile buffers its writes. Closing gets all bytes into the file before
            // computeSha256() opens it by path.
            file.close();
            QCOMPARE(ModelSetupManager::computeSha256(path), QString::fromLatin1(want));
        }
    }

    // ---- remote configuration

    void configLlamaKeys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("name");
        // The language model can be listed under two keys. With both present the longer key wins;
        // with "qwen" alone that one is used.
        QTest::newRow("both") << QStringList{"qwen", "qwen-35-2b"} << "from qwen-35-2b";
        QTest::newRow("old key only") << QStringList{"qwen"} << "from qwen";
    }
    void configLlamaKeys()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, name);
        auto m = checkedManager();
        QJsonObject models;
        // Each entry is named after its own key, so the resulting model name tells which entry was
        // taken.
        for (const QString &key : keys)
            models.insert(key, QJsonObject{{"name", "from " + key}});
        // applyRemoteConfig() takes the object found under "models", not the whole answer that the
        // service sends.
        m->applyRemoteConfig(models);
        QCOMPARE(m->item("llama_model")->name, name);
    }

    void configSums()
    {
        auto m = checkedManager();
        installFile(*m, "whisper_model", "small model");
        installFile(*m, "whisper_medium", "medium model");
        // The manager has to know both files as installed before the configuration comes, since an
        // installed model is treated differently from a pending one.
        m->checkStatus();
        QSignalSpy hashed(m.get(), &ModelSetupManager::modelHashComputed);
        // Capitals and surrounding spaces are accepted in a sum. What is kept is the trimmed
        // lower-case form, as the next checks show.
        const QString upper = "  " + sha("small model").toUpper() + " ";
        m->applyRemoteConfig(QJsonObject{
            {"whisper", QJsonObject{{"sha256", upper}, {"url", "https://example.org/new.bin"}, {"name", "Small 2"},
                                    {"size_mb", 470}}},
            {"whisper_medium", QJsonObject{{"sha256", sha("other")}}},
        });
        // The sum is in place as soon as the call returns, both in the item and in the settings.
        // Hashing the files takes longer and is reported by modelHashComputed.
        QCOMPARE(m->item("whisper_model")->serverSha256, sha("small model"));
        QCOMPARE(QSettings().value("models/whisper_model/server_sha256").toString(), sha("small model"));
        // One signal for each of the two installed files. Staleness compares the local hash with
        // the server's sum, so it can be judged from here on.
        QTRY_COMPARE(hashed.count(), 2);
        // The small model's bytes match the sent sum. The medium file holds "medium model" while
        // its sum is that of "other", so that one is stale.
        QVERIFY(!m->itemStale("whisper_model"));
        QVERIFY(m->itemStale("whisper_medium"));
        QVERIFY(m->anyModelStale());
        // Installed: its own fields stay, the server's version is offered.
        QCOMPARE(m->item("whisper_model")->name, QStringLiteral("Whisper Small"));
        QVERIFY(m->item("whisper_model")->url.startsWith(m_hub->url().toString()));
        // The new name and size are kept beside the item's own, so a screen can offer the update
        // while still describing the file on disk.
        QCOMPARE(m->itemAvailableName("whisper_model"), QStringLiteral("Small 2"));
        QCOMPARE(m->itemAvailableSizeMB("whisper_model"), 470);
        // The next start knows the staleness from the settings and the hash cache.
        auto next = makeManager();
        next->checkStatus();
        // Asked right after checkStatus(), with no turn of the event loop in between, so no new
        // hashing or fetch can have supplied the answer.
        QVERIFY(next->itemStale("whisper_medium"));
        QVERIFY(!next->itemStale("whisper_model"));
    }

    void configNewAddressDropsPendingPart()
    {
        auto m = checkedManager();
        // A partial file alone does not make the model installed, so the configuration's address
        // and size replace the item's own at once, unlike in configSums().
        const QString part = m->item("diar_segmentation")->path + ".part";
        QVERIFY(writeFile(part, "old bytes"));
        const QString address = m_hub->url("/elsewhere/seg.onnx").toString();
        m->applyRemoteConfig(QJsonObject{{"diar_seg", QJsonObject{{"url", address}, {"size_mb", 7}}}});
        QCOMPARE(m->item("diar_segmentation")->url, address);
        QCOMPARE(m->item("diar_segmentation")->sizeMB, 7);
        // Bytes from the former address must not be continued with bytes from the new one; the
        // joined file would belong to neither.
        QVERIFY(!QFileInfo::exists(part));
    }

    void configRefusedValues_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        // Plain http is refused for a host elsewhere, while the local hub's plain http address is
        // accepted in configNewAddressDropsPendingPart().
        QTest::newRow("plain http elsewhere") << QJsonObject{{"url", "http://example.org/x.onnx"}};
        QTest::newRow("file scheme") << QJsonObject{{"url", "file:///etc/passwd"}};
        QTest::newRow("short sum") << QJsonObject{{"sha256", "abc123"}};
        // 64 characters is the right length for a sum, so this row gets past a length check and
        // depends on the characters being looked at.
        QTest::newRow("sum not hex") << QJsonObject{{"sha256", QString(64, 'g')}};
        // Three fields of the wrong JSON type in one entry. Each must leave the item's value as it
        // was and not turn into an empty string or zero.
        QTest::newRow("wrong types") << QJsonObject{{"url", 5}, {"sha256", QJsonArray{1}}, {"size_mb", "big"}};
    }
    void configRefusedValues()
    {
        QFETCH(QJsonObject, entry);
        auto m = checkedManager();
        // A copy, as item() returns a pointer into the manager's own list, where a change would
        // alter both sides of the comparison.
        const ModelSetupManager::DownloadItem before = *m->item("diar_segmentation");
        m->applyRemoteConfig(QJsonObject{{"diar_seg", entry}});
        const ModelSetupManager::DownloadItem *after = m->item("diar_segmentation");
        QCOMPARE(after->url, before.url);
        QCOMPARE(after->serverSha256, QString());
        QCOMPARE(after->sizeMB, before.sizeMB);
    }

    void configFetch_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::newRow("models") << configBody({{"diar_seg", QJsonObject{{"name", "Seg 2"}}}}) << true;
        // Near the limit: read on a worker, still applied.
        QTest::newRow("large answer") << QJsonDocument(QJsonObject{{"models", QJsonObject{{"diar_seg", QJsonObject{{"name", "Seg 2"}}}}},
                                                                   {"notes", QString(900 * 1024, u'n')}})
                                             .toJson()
                                      << true;
        QTest::newRow("not json") << QByteArray("<html>") << false;
        // Valid JSON is not enough: "models" has to be present and has to be an object. The last
        // row sends an array in its place.
        QTest::newRow("no models") << QByteArray(R"({"other": 1})") << false;
        QTest::newRow("models not an object") << QByteArray(R"({"models": [1, 2]})") << false;
    }
    void configFetch()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        resetState(m_hub.get(), m_api.get());
        serveConfig(body);
        auto m = makeManager();
        QSignalSpy refreshed(m.get(), &ModelSetupManager::modelListRefreshed);
        m->checkStatus();   // fetches once
        // checkStatus() has its fetch under way already, and this call asks for one more. Neither
        // refresh waits for the answer here, so the second falls into the time of the first.
        m->refreshModelList();
        m->refreshModelList();   // ignored while the first runs
        // modelListRefreshed answers the accepted refresh. The fetch made by checkStatus() does
        // not add to the count, nor does the refresh that was ignored.
        QTRY_COMPARE(refreshed.count(), 1);
        QCOMPARE(refreshed.at(0).at(0).toBool(), ok);
        // Three calls but two requests: one from checkStatus() and one from the first refresh.
        QTRY_COMPARE(m_api->requestCount("/v2/app/config"), 2);
        // After a refused answer the item keeps its built-in name.
        QCOMPARE(m->item("diar_segmentation")->name, ok ? QStringLiteral("Seg 2") : QStringLiteral("Speaker segmentation"));
        QCOMPARE(m_api->requests().first().headers.value("user-agent"), QByteArray("tolvan-desktop"));
    }

    // A configuration over its limit or too slow is refused with the reason, and
    // reading it costs little memory, also where the answer comes after a
    // redirect (a request of its own).
    void configBounded_data()
    {
        QTest::addColumn<BoundedAnswer::Kind>("kind");
        QTest::addColumn<bool>("redirected");
        QTest::newRow("over the size limit") << BoundedAnswer::Oversized << false;
        // The limit has to hold for the request made after a redirect too, not just for the first
        // one.
        QTest::newRow("over the size limit after a redirect") << BoundedAnswer::Oversized << true;
        QTest::newRow("slow steady stream") << BoundedAnswer::Slow << false;
        QTest::newRow("endless over TLS, HTTP/2 offered") << BoundedAnswer::EndlessOverTls << false;
        QTest::newRow("endless chunk-size line") << BoundedAnswer::EndlessChunkSize << false;
        QTest::newRow("endless chunk-size line, reader's thread held") << BoundedAnswer::HeldChunkSize << false;
        QTest::newRow("endless status line, reader's thread held") << BoundedAnswer::HeldStatusLine << false;
        QTest::newRow("endless header line, reader's thread held") << BoundedAnswer::HeldHeaderLine << false;
        QTest::newRow("endless 401 body, reader's thread held") << BoundedAnswer::HeldUnauthorized << false;
    }
    void configBounded()
    {
        QFETCH(BoundedAnswer::Kind, kind);
        QFETCH(bool, redirected);
        resetState(m_hub.get(), m_api.get());
        // The signal carries no more than true or false. The reason is checked through the log, so
        // the log file is set before the fetch starts.
        Logger::instance()->setLogFilePath(m_home->filePath(QStringLiteral("tolvan.log")));
        // The route below keeps a reference to this object. It is declared before the manager, so
        // it is still there while the manager is being destroyed.
        const BoundedAnswer bound(kind);
        QSettings().setValue(QStringLiteral("service/api_base"), bound.url(*m_api).toString());
        const QByteArray path = redirected ? "/v2/app/config-moved" : "/v2/app/config";
        if (redirected)
            m_api->redirect("/v2/app/config", path);
        m_api->route("GET", path, [&bound](const LocalHttpServer::Request &) { return bound.answer(); });
        auto m = makeManager();
        // The bound ends each answer, not the wait for a next byte of body.
        auto timings = fastTimings();
        // 60 s is longer than the 20 s the test waits for the signal. If the fetch ends in time,
        // this timeout cannot be what ended it.
        timings.configTimeoutMs = 60000;
        m->setTimings(timings);
        QSignalSpy refreshed(m.get(), &ModelSetupManager::modelListRefreshed);
        m->refreshModelList();
        QVERIFY(refreshed.wait(20000));
        QCOMPARE(refreshed.at(0).at(0).toBool(), false);
        QVERIFY(TestSupport::logText().contains(
            QStringLiteral("config fetch failed (%1) — using built-in defaults").arg(bound.reason()).toUtf8()));
        // Checked once the fetch has ended. The measured figures are printed if the check fails.
        QVERIFY2(bound.withinBound(), qPrintable(bound.figures()));
    }

    void noApiBaseSendsNothing()
    {
        auto m = makeManager();
        m->checkStatus();
        serveAll(*m);
        bool answered = false;
        bool result = true;
        // The callback writes to locals by reference, so the test must stay in this scope until it
        // has run; QTRY_VERIFY below does that.
        m->fetchRemoteConfig([&](bool ok) {
            answered = true;
            result = ok;
        });
        // The failure is delivered on a later turn even though there is nothing to ask. Callers
        // can therefore finish their own set-up before the callback runs.
        QVERIFY(!answered);   // not within the call
        QTRY_VERIFY(answered);
        QVERIFY(!result);
        // Counts all paths, and covers the fetch made by checkStatus() as well.
        QCOMPARE(m_api->requestCount(), 0);
        // The automatic run waits for the first fetch, and still starts.
        auto next = makeManager();
        QSignalSpy downloading(next.get(), &ModelSetupManager::isDownloadingChanged);
        next->checkStatus();
        next->autoStartDownloads();
        // The request for an automatic run is remembered while the first fetch is open. Once that
        // fetch has ended, even with a failure, the run starts.
        QCOMPARE(downloading.count(), 0);
        QTRY_VERIFY(next->isDownloading());
        QVERIFY(next->runAutoStarted());
        QTRY_VERIFY(next->allComplete());
    }

    // ---- choice

    void recommendation_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("gpu");
        QTest::addColumn<quint64>("gpuBytes");
        QTest::addColumn<quint64>("ram");
        QTest::addColumn<QString>("id");
        // 5.5 * 2^30 bytes; the RAM floor on the next line is 15 * 2^30.
        const quint64 gpuFloor = 5905580032ULL;
        const quint64 ramFloor = 16106127360ULL;
        // Both floors are inclusive: exactly these amounts get the large model, and one byte less
        // of either gives whisper_model in the next two rows.
        QTest::newRow("at both floors") << 1 << 2 << gpuFloor << ramFloor << "whisper_large_v3_turbo";
        QTest::newRow("gpu a byte short") << 1 << 2 << gpuFloor - 1 << ramFloor << "whisper_model";
        QTest::newRow("ram a byte short") << 1 << 2 << gpuFloor << ramFloor - 1 << "whisper_model";
        // Twice the memory on both counts does not help: the GPU class has to fit as well.
        QTest::newRow("integrated") << 1 << 1 << gpuFloor * 2 << ramFloor * 2 << "whisper_model";
        QTest::newRow("no gpu") << 1 << 0 << quint64(0) << ramFloor * 4 << "whisper_model";
        // In the rows for kinds 0 and 2 memory does not decide. Kind 0 gets the large model with
        // no memory given at all, and kind 2 stays with whisper_model at twice both floors.
        QTest::newRow("kind 0") << 0 << 0 << quint64(0) << quint64(0) << "whisper_large_v3_turbo";
        QTest::newRow("kind 2") << 2 << 2 << gpuFloor * 2 << ramFloor * 2 << "whisper_model";
    }
    void recommendation()
    {
        QFETCH(int, kind);
        QFETCH(int, gpu);
        QFETCH(quint64, gpuBytes);
        QFETCH(quint64, ram);
        QFETCH(QString, id);
        ModelRecommendation::Machine machine;
        machine.kind = kind;
        machine.gpuClass = ModelRecommendation::GpuClass(gpu);
        machine.gpuMemoryBytes = gpuBytes;
        machine.ramBytes = ram;
        QCOMPARE(ModelRecommendation::whisperIdFor(machine), id);
    }

    void thisMachineUsesGpuQuery()
    {
        // Replaces the real hardware question, so the expected class and memory do not depend on
        // the GPU of the machine that runs the test.
        ModelRecommendation::setGpuQuery([](bool) { return ModelRecommendation::GpuFacts{true, true, 8ULL << 30}; });
        const ModelRecommendation::Machine machine = ModelRecommendation::thisMachine(false);
        // The query is shared by the whole process. It is reset before the comparisons, because a
        // failed QCOMPARE returns at once and would leave the fake answer in place for later
        // tests.
        ModelRecommendation::setGpuQuery({});
        QCOMPARE(machine.kind, 1);
        QCOMPARE(machine.gpuClass, ModelRecommendation::GpuClass::Discrete);
        QCOMPARE(machine.gpuMemoryBytes, 8ULL << 30);
    }

    void firstChoice_data()
    {
        QTest::addColumn<bool>("existingInstall");
        QTest::addColumn<bool>("smallFile");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("logged");
        // The recommendation is followed on a new install alone. A small model on disk or an
        // earlier onboarding each suffices to count as an existing install, which keeps
        // whisper_model.
        QTest::newRow("new install") << false << false << "whisper_large_v3_turbo" << "new install";
        QTest::newRow("small model on disk") << false << true << "whisper_model" << "existing install";
        QTest::newRow("onboarded before") << true << false << "whisper_model" << "existing install";
    }
    void firstChoice()
    {
        QFETCH(bool, existingInstall);
        QFETCH(bool, smallFile);
        QFETCH(QString, choice);
        QFETCH(QString, logged);
        // Written by hand into the models folder, because the first choice is made by a static
        // function before any manager exists.
        if (smallFile)
            QVERIFY(writeFile(modelsDir() + "/ggml-small.bin", "x"));
        QVERIFY(!ModelSetupManager::whisperSelectionStored());
        QCOMPARE(ModelSetupManager::applyInitialWhisperSelection(existingInstall, "whisper_large_v3_turbo"), choice);
        QVERIFY(TestSupport::logText().contains(
            QStringLiteral("first whisper choice: %1 (%2)").arg(choice, logged).toUtf8()));
        // A choice is stored by now, so a second call changes nothing and returns an empty string.
        // The new manager below still reads the first choice.
        QCOMPARE(ModelSetupManager::applyInitialWhisperSelection(false, "whisper_medium"), QString());
        auto m = checkedManager();
        QCOMPARE(m->selectedWhisperId(), choice);
    }

    void storedChoiceOfAnotherRoleIgnored()
    {
        // The id exists in the catalogue but belongs to the language model, so being a known id is
        // not enough for the setting to be used.
        QSettings().setValue("models/selected/whisper", "llama_model");
        auto m = checkedManager();
        QCOMPARE(m->selectedWhisperId(), QStringLiteral("whisper_model"));
        // The rank counts from 0 among the whisper variants, so the third one has rank 2. A model
        // of another role has rank -1.
        QCOMPARE(m->whisperRank("whisper_large_v3_turbo"), 2);
        QCOMPARE(m->whisperRank("llama_model"), -1);
        QCOMPARE(m->variantsForRole("llama").size(), 1);
        // "diarization" names a group to download as a whole; it has no variants to choose
        // between.
        QCOMPARE(m->variantsForRole("diarization").size(), 0);
    }

    void selectVariant()
    {
        auto m = checkedManager();
        serveAll(*m);
        for (const QString &id : requiredIds(*m))
            installFile(*m, id);
        installFile(*m, "whisper_medium");
        // Makes the manager see the files just written. The signals are watched from after this
        // call, so its own pathsResolved is not counted.
        m->checkStatus();
        QSignalSpy resolved(m.get(), &ModelSetupManager::pathsResolved);
        QSignalSpy selection(m.get(), &ModelSetupManager::selectionChanged);
        m->selectVariant("whisper", "whisper_medium");   // installed
        // An installed variant takes effect within the call: the paths are resolved anew and no
        // run starts.
        QCOMPARE(resolved.count(), 1);
        QVERIFY(!m->isDownloading());
        QCOMPARE(m->resolvedWhisperModelPath(), m->item("whisper_medium")->path);
        m->selectVariant("whisper", "whisper_medium");   // already selected
        m->selectVariant("llama", "whisper_model");      // wrong role
        // The one signal comes from the first call. Choosing the current variant again, or a model
        // that does not fit the role, is ignored.
        QCOMPARE(selection.count(), 1);
        m->selectVariant("whisper", "whisper_large_v3_turbo");   // missing: a run fetches it
        QVERIFY(m->isDownloading());
        // The other required models are in place, so the run holds nothing but the missing
        // variant.
        QCOMPARE(m->runItemIds(), QStringList{"whisper_large_v3_turbo"});
        QTRY_VERIFY(!m->isDownloading());
        QVERIFY(m->variantInstalled("whisper_large_v3_turbo"));
        QVERIFY(m->whisperReadyAt().isValid());
    }

    void chooseWhisperMidRun()
    {
        auto m = checkedManager();
        serveAll(*m);
        LocalHttpServer::FileOptions stall;
        stall.stallAfter = 10;
        // The server goes quiet after ten bytes, which holds the run on this file while the choice
        // changes. It has to come after serveAll(), whose route for the same path it replaces.
        m_hub->serveBytes(hubPath(*m, "whisper_model"), blob(5000, 9), stall);
        m->startDownloads("secret");
        QCOMPARE(m->activeDownloadName(), QStringLiteral("Whisper Small"));
        QSignalSpy resolved(m.get(), &ModelSetupManager::pathsResolved);
        m->chooseWhisperDuringSetup("whisper_large_v3_turbo");
        // Within the call the old run stops and the new choice is taken. The new run starts on a
        // later turn of the event loop, hence the QTRY_VERIFY below.
        QVERIFY(!m->isDownloading());
        QCOMPARE(m->selectedWhisperId(), QStringLiteral("whisper_large_v3_turbo"));
        QTRY_VERIFY(m->isDownloading());
        QVERIFY(m->runItemIds().contains("whisper_large_v3_turbo"));
        QVERIFY(!m->runItemIds().contains("whisper_model"));
        QTRY_COMPARE(resolved.count(), 1);
        QVERIFY(m->allComplete());
        // The model that was dropped half way goes back to pending; giving it up is not a failure.
        QCOMPARE(m->itemStatus("whisper_model"), int(ModelSetupManager::Pending));
        // The restart carried the token of the user's run.
        QCOMPARE(m_hub->requests().last().headers.value("authorization"), QByteArray("Bearer secret"));
    }

    // ---- runs

    void itemRetriesThenFails()
    {
        auto m = checkedManager();
        serveAll(*m);
        // Every request for this file gets a 503, so no byte of it arrives and the retry count is
        // never started again.
        m_hub->route("GET", hubPath(*m, "diar_segmentation"), [](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            r.status = 503;
            return r;
        });
        m->setNetworkAllowed(false);   // no run retry here
        m->startOptionalDownloads("diarization");
        QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading(), 10000);
        QCOMPARE(m->itemStatus("diar_segmentation"), int(ModelSetupManager::Failed));
        // Row 4 is diar_segmentation: three whisper variants and the language model come before
        // it. The reason is a code for the program, the error below is the text for the user.
        QCOMPARE(m->itemsVariant().at(4).toMap().value("failureReason").toString(), QStringLiteral("http_503"));
        QCOMPARE(m->itemError("diar_segmentation"), QStringLiteral("Download failed: HTTP 503"));
        // The first attempt and six retries make seven requests, in line with "retry 6/6" in the
        // log.
        QCOMPARE(m_hub->requestCount(hubPath(*m, "diar_segmentation")), 7);
        QVERIFY(TestSupport::logText().contains("retry 6/6 in 0 s"));
        // The rest of the run went on.
        QCOMPARE(m->itemStatus("diar_embedding"), int(ModelSetupManager::Done));
        // Data between failures starts the count again: nine drops still end installed.
        const QByteArray data = blob(20000, 3);
        LocalHttpServer::FileOptions drops;
        drops.dropAfter = 1000;
        // Nine is more than the six retries that ended the run above. If the count ran on over all
        // drops, this run would fail too.
        drops.dropTimes = 9;
        m_hub->serveBytes(hubPath(*m, "diar_segmentation"), data, drops);
        m->startOptionalDownloads("diarization");
        QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading(), 15000);
        QCOMPARE(m->itemStatus("diar_segmentation"), int(ModelSetupManager::Done));
        // Compares all bytes, so a piece lost or repeated where one attempt continues another
        // would show.
        QCOMPARE(TestSupport::readFile(m->item("diar_segmentation")->path), data);
    }

    // A run the program starts again by itself leaves the failure in view (the row,
    // the banner's model) until bytes of the model arrive again.
    void automaticRunKeepsTheFailure()
    {
        auto m = checkedManager();
        const QHash<QString, QByteArray> files = serveAll(*m);
        for (const QString &id : requiredIds(*m)) {
            if (id != "diar_segmentation")
                installFile(*m, id);
        }
        m->checkStatus();
        auto timings = fastTimings();
        // One retry for an item means two requests in each run. The two entries on the next line
        // allow two automatic runs, 30 ms after a failure.
        timings.itemRetryMs = {5};
        timings.runRetryMs = {30, 30};
        m->setTimings(timings);
        // The user's run and the first automatic one fail; the second gets the file.
        const QByteArray data = files.value("diar_segmentation");
        // Held by a shared pointer, because the handler lives in the hub and the test reads the
        // count as well.
        auto asked = std::make_shared<int>(0);
        m_hub->route("GET", hubPath(*m, "diar_segmentation"), [data, asked](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            // Requests 1 and 2 are the user's run, 3 and 4 the first automatic run. The fifth, in
            // the second automatic run, gets the file.
            if ((*asked)++ < 4)
                r.status = 503;
            else
                r.body = data;
            return r;
        });
        struct Seen
        {
            int status;
            QString failedModel;
        };
        QList<Seen> seenBeforeBytes;
        connect(m.get(), &ModelSetupManager::itemsChanged, this, [&] {
            // Keeps just the moments that matter: an automatic run is going and no byte of the
            // model has arrived yet.
            if (!m->isDownloading() || !m->runAutoStarted() || m->item("diar_segmentation")->bytesReceived > 0)
                return;
            seenBeforeBytes.append({m->itemsVariant().at(4).toMap().value("status").toInt(), m->failedModelError()});
        });
        m->startDownloads();
        QTRY_VERIFY_WITH_TIMEOUT(m->allComplete() && !m->isDownloading(), 10000);
        QCOMPARE(*asked, 5);
        // With nothing recorded the loop below would pass without checking anything.
        QVERIFY(!seenBeforeBytes.isEmpty());
        for (const Seen &seen : seenBeforeBytes) {
            QCOMPARE(seen.status, int(ModelSetupManager::Failed));
            QCOMPARE(seen.failedModel, QStringLiteral("Download failed: HTTP 503"));
        }
        QVERIFY(m->failedModelName().isEmpty());
        QCOMPARE(m->itemsVariant().at(4).toMap().value("error").toString(), QString());
    }

    // Retry of a failed model while the run goes on with another: the model is
    // taken again by the same run, without waiting for its end.
    void retryDuringRun()
    {
        auto m = checkedManager();
        const QHash<QString, QByteArray> files = serveAll(*m);
        for (const QString &id : requiredIds(*m)) {
            // Two models are left to fetch. The speaker model comes before the language model, so
            // it fails while the run still has work to do.
            if (id != "diar_segmentation" && id != "llama_model")
                installFile(*m, id);
        }
        m->checkStatus();
        m->setNetworkAllowed(false);   // no run retry here
        auto timings = fastTimings();
        timings.itemRetryMs = {5};
        // How long the quiet language model is waited for before it is asked again. The failure
        // and the retry below have to fit into these 1.5 s.
        timings.stallMs = 1500;
        m->setTimings(timings);
        const QByteArray data = files.value("diar_segmentation");
        auto asked = std::make_shared<int>(0);
        m_hub->route("GET", hubPath(*m, "diar_segmentation"), [data, asked](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            // With one retry the first two requests use up the model's attempts. The third comes
            // from retryDownload() and succeeds.
            if ((*asked)++ < 2)
                r.status = 503;
            else
                r.body = data;
            return r;
        });
        // The language model, fetched last, stalls once half way: the run is still on.
        LocalHttpServer::FileOptions stallOnce;
        stallOnce.stallAfter = files.value("llama_model").size() / 2;
        stallOnce.dropTimes = 1;
        m_hub->serveBytes(hubPath(*m, "llama_model"), files.value("llama_model"), stallOnce);
        QSignalSpy downloading(m.get(), &ModelSetupManager::isDownloadingChanged);
        m->startDownloads();
        QTRY_VERIFY_WITH_TIMEOUT(m->itemStatus("diar_segmentation") == ModelSetupManager::Failed, 10000);
        QVERIFY(m->isDownloading());
        QCOMPARE(m->failedModelId(), QStringLiteral("diar_segmentation"));
        m->retryDownload(m->failedModelId());
        // The retry takes effect within the call: the model is pending again and the failure is
        // out of view, although its turn in the run is still to come.
        QCOMPARE(m->itemStatus("diar_segmentation"), int(ModelSetupManager::Pending));
        QVERIFY(m->failedModelName().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!m->isDownloading(), 10000);
        QVERIFY(m->allComplete());
        QCOMPARE(downloading.count(), 2);   // one run
        QCOMPARE(TestSupport::readFile(m->item("diar_segmentation")->path), data);
    }

    void runRetries_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<int>("runs");
        // 2^50 free bytes keep disk space out of the question. Five runs are the user's own and
        // four automatic ones after it.
        QTest::newRow("transient") << 503 << (qint64(1) << 50) << 5;
        // The server would answer with 200, but 1000 free bytes are too few. Such a failure starts
        // no further run by itself, so the count stays at one.
        QTest::newRow("disk space") << 200 << qint64(1000) << 1;
    }
    void runRetries()
    {
        QFETCH(int, status);
        QFETCH(qint64, freeBytes);
        QFETCH(int, runs);
        auto m = checkedManager();
        for (const QString &id : requiredIds(*m))
            installFile(*m, id);
        // Everything was installed first, so the language model is the one file that each run has
        // to fetch.
        QFile::remove(m->item("llama_model")->path);
        m->checkStatus();
        auto timings = fastTimings();
        timings.itemRetryMs = {5};
        m->setTimings(timings);
        m->setFreeSpaceQuery([freeBytes](const QString &) { return freeBytes; });
        m_hub->route("GET", hubPath(*m, "llama_model"), [status](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            r.status = status;
            return r;
        });
        QSignalSpy downloading(m.get(), &ModelSetupManager::isDownloadingChanged);
        m->startDownloads();
        // Each run gives two signals, so five runs give ten. The count is needed because
        // isDownloading() is false between two runs as well.
        QTRY_VERIFY_WITH_TIMEOUT(downloading.count() >= 2 * runs && !m->isDownloading(), 10000);
        // Leaves time for a run too many to start; the exact count afterwards would show it.
        QTest::qWait(400);
        QCOMPARE(downloading.count(), 2 * runs);
        QCOMPARE(m->runRetries(), runs - 1);
        QVERIFY(m->setupRequired());
    }

    void languageModelLast()
    {
        auto m = checkedManager();
        serveAll(*m);
        QList<QByteArray> order;
        connect(m_hub.get(), &LocalHttpServer::requestReceived, this,
                [&order](const QByteArray &, const QByteArray &path) { order << path; });
        QSignalSpy ready(m.get(), &ModelSetupManager::itemReady);
        QSignalSpy resolved(m.get(), &ModelSetupManager::pathsResolved);
        QList<QByteArray> orderAtResolved;
        int readyAtResolved = 0;
        // Copies both lists at the moment the paths are resolved. Downloading goes on in the
        // background after that, and later values would say nothing about the order up to here.
        connect(m.get(), &ModelSetupManager::pathsResolved, this, [&] {
            orderAtResolved = order;
            readyAtResolved = int(ready.count());
        });
        QSignalSpy setupState(m.get(), &ModelSetupManager::setupStateChanged);
        m->startDownloads();
        QCOMPARE(m->runKind(), QStringLiteral("setup"));
        QTRY_COMPARE(resolved.count(), 1);
        // Once the speaker voices are in, the call-side model no longer holds up
        // setup: it follows in the background.
        QCOMPARE(orderAtResolved, QList<QByteArray>({hubPath(*m, "whisper_model"), hubPath(*m, "diar_segmentation"),
                                                     hubPath(*m, "diar_embedding"), hubPath(*m, "llama_model")}));
        // The four are the whisper model, two speaker models and the language model. The signal's
        // second argument is the role of the model that is ready.
        QCOMPARE(readyAtResolved, 4);
        QCOMPARE(ready.at(3).at(1).toString(), QStringLiteral("llama"));
        QCOMPARE(setupState.count(), 1);   // the banner hears that setup is done
        QVERIFY(!m->setupRequired());
        QTRY_COMPARE(m->itemStatus("diar_embedding_call"), int(ModelSetupManager::Done));
        // The remaining model is fetched under the "group" kind; the setup itself ended with the
        // language model.
        QCOMPARE(m->runKind(), QStringLiteral("group"));
        QTRY_VERIFY(!m->isDownloading());
        QCOMPARE(m->totalProgress(), 1.0);
        QVERIFY(!m->resolvedCallEmbeddingPath().isEmpty());
    }

    // A run's progress is over the bytes still to come: the models in place before
    // it count for nothing, it never reads 100 % while bytes remain, and what the
    // coming models add is named. A row's description gives no size of its own
    // beside the one the row shows.
    void progressCountsWhatComes_data()
    {
        QTest::addColumn<QString>("coming");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("stallAfter");
        QTest::addColumn<int>("percent");      // as the screens round it
        QTest::addColumn<QStringList>("adds");
        QTest::newRow("only the speech model, no byte yet") << "whisper_model" << 200000 << 0 << 0
                                                            << QStringList{"transcripts"};
        QTest::newRow("only a speaker model, half of it") << "diar_segmentation" << 200000 << 100000 << 50
                                                          << QStringList{"speakers"};
        // 199990 of 200000 bytes is 99.995 %, which would round to 100. The expected 99 means that
        // progress is held back while bytes are missing.
        QTest::newRow("only a speaker model, all but a few bytes")
            << "diar_segmentation" << 200000 << 199990 << 99 << QStringList{"speakers"};
        QTest::newRow("only the summary model, a quarter") << "llama_model" << 200000 << 50000 << 25
                                                           << QStringList{"summaries"};
    }
    void progressCountsWhatComes()
    {
        QFETCH(QString, coming);
        QFETCH(int, bytes);
        QFETCH(int, stallAfter);
        QFETCH(int, percent);
        QFETCH(QStringList, adds);
        auto m = checkedManager();
        m->setNetworkAllowed(false);
        auto timings = fastTimings();
        // Longer than the 30 s allowed for the bytes to arrive, so the quiet answer is not given
        // up and asked again while the progress is read.
        timings.stallMs = 60000;
        m->setTimings(timings);
        // Installs the optional variants too. Models in place must add nothing to the total, or
        // the percentage would start above zero.
        for (const auto &item : m->items()) {
            if (item.id != coming)
                installFile(*m, item.id);
        }
        m->checkStatus();
        QCOMPARE(m->comingAdditions(), adds);
        // The part the server sends comes in two pieces further apart than Qt's
        // reports of progress, so the last one is reported too; then it goes quiet.
        LocalHttpServer::Response answer;
        answer.body = blob(bytes, 7);
        answer.stallAfter = stallAfter;
        answer.trickleMs = 150;
        // Half of what is sent makes two pieces, for example 2 * 50000 of 100000 bytes. qMax()
        // keeps the piece at one byte for the row that sends nothing.
        answer.trickleBytes = qMax(1, stallAfter / 2);
        m_hub->route("GET", hubPath(*m, coming), [answer](const LocalHttpServer::Request &) { return answer; });
        m->startDownloads();
        QVERIFY(m->isDownloading());
        QTRY_COMPARE_WITH_TIMEOUT(m->item(coming)->bytesReceived, qint64(stallAfter), 30000);
        // Waited for separately, as the total may follow the item's own byte count a little later.
        QTRY_COMPARE(qRound(m->totalProgress() * 100), percent);
        QCOMPARE(m->comingAdditions(), adds);
        m->cancelDownloads();

        for (const QVariant &row : m->itemsVariant()) {
            // A digit followed by MB or GB, with or without a space, such as "470 MB".
            static const QRegularExpression size(QStringLiteral("\\d\\s*[MG]B"));
            const QString description = row.toMap().value("description").toString();
            QVERIFY2(!size.match(description).hasMatch(), qPrintable(description));
        }
    }

    void variantQueue()
    {
        auto m = checkedManager();
        m->setNetworkAllowed(false);   // no automatic run in between
        serveAll(*m);
        LocalHttpServer::FileOptions stall;
        stall.stallAfter = 10;
        // The file stalls once and is then served in full, so the group run can end and the queue
        // gets its turn.
        stall.dropTimes = 1;
        m_hub->serveBytes(hubPath(*m, "diar_segmentation"), blob(4000, 5), stall);
        auto timings = fastTimings();
        timings.stallMs = 1500;
        m->setTimings(timings);
        m->startOptionalDownloads("diarization");
        // False means that the model is not being downloaded now; it waits in the queue. Asking a
        // second time does not queue it twice, as the list below shows.
        QVERIFY(!m->downloadVariant("whisper_medium"));
        QVERIFY(!m->downloadVariant("whisper_medium"));
        QVERIFY(!m->downloadVariant("whisper_large_v3_turbo"));
        QVERIFY(m->downloadVariant("diar_segmentation"));   // the one downloading
        // An unknown id also returns false but is not queued, so the return value alone does not
        // tell waiting from refused.
        QVERIFY(!m->downloadVariant("nonexistent"));
        QCOMPARE(m->variantQueue(), QStringList({"whisper_medium", "whisper_large_v3_turbo"}));
        // Taking a waiting model out of the queue leaves the current run alone.
        m->cancelVariant("whisper_large_v3_turbo");
        QCOMPARE(m->variantQueue(), QStringList{"whisper_medium"});
        QTRY_VERIFY_WITH_TIMEOUT(m->variantInstalled("whisper_medium"), 10000);
        QTRY_VERIFY(!m->isDownloading());
        QCOMPARE(m->runKind(), QStringLiteral("model"));
        QVERIFY(!m->variantInstalled("whisper_large_v3_turbo"));
        QVERIFY(m->groupReady("diarization"));
        QCOMPARE(m->groupProgress("diarization"), 1.0);

        // Cancelling the model being downloaded ends the run and empties the queue.
        QVERIFY(QFile::remove(m->item("whisper_medium")->path));
        m->checkStatus();
        m_hub->serveBytes(hubPath(*m, "whisper_large_v3_turbo"), blob(4000, 6), stall);
        QVERIFY(m->downloadVariant("whisper_large_v3_turbo"));
        // Ten bytes on disk show that the download is under way and stalled, so the cancel below
        // meets an active model and not a waiting one.
        QTRY_VERIFY(QFileInfo(m->item("whisper_large_v3_turbo")->path + ".part").size() == 10);
        QVERIFY(!m->downloadVariant("whisper_medium"));
        m->cancelVariant("whisper_large_v3_turbo");
        QVERIFY(!m->isDownloading());
        QVERIFY(m->variantQueue().isEmpty());
        // The partial download still counts after the cancel, so a later run can go on from there.
        QCOMPARE(m->item("whisper_large_v3_turbo")->bytesReceived, qint64(10));
        QVERIFY(m->cancelled());
    }

    void offlineSwitch()
    {
        auto m = makeManager();
        m->setNetworkAllowed(true);
        m->checkStatus();
        // Lets the first configuration fetch end. Until then autoStartDownloads() would just wait,
        // and the check right after it expects a running download.
        QTest::qWait(20);
        serveAll(*m);
        LocalHttpServer::FileOptions stall;
        stall.stallAfter = 10;
        stall.dropTimes = 1;
        m_hub->serveBytes(hubPath(*m, "whisper_model"), blob(4000, 7), stall);
        auto timings = fastTimings();
        timings.stallMs = 5000;
        m->setTimings(timings);
        m->autoStartDownloads();
        QVERIFY(m->isDownloading());
        QVERIFY(m->runAutoStarted());
        QTRY_COMPARE(QFileInfo(m->item("whisper_model")->path + ".part").size(), qint64(10));
        // Offline on: the run stops and nothing starts by itself.
        m->setNetworkAllowed(false);
        m->cancelDownloads();
        QVERIFY(!m->isDownloading());
        m->autoStartDownloads();
        // Neither of the two automatic triggers, the start request and the network coming back,
        // gets past the switch.
        m->onNetworkOnline();
        QVERIFY(!m->isDownloading());
        // Offline off: the automatic run starts again and resumes the part.
        m->setNetworkAllowed(true);
        m->autoStartDownloads();
        QVERIFY(m->isDownloading());
        QTRY_VERIFY_WITH_TIMEOUT(m->allComplete(), 10000);
        // Request 0 was the stalled one, request 1 is the resumed one. The part holds bytes 0 to
        // 9, so the range starts at 10.
        QCOMPARE(m_hub->requests().at(1).headers.value("range"), QByteArray("bytes=10-"));
    }

    void networkBackResumes()
    {
        auto m = checkedManager();
        const QHash<QString, QByteArray> files = serveAll(*m);
        for (const QString &id : requiredIds(*m)) {
            if (id != "diar_segmentation")
                installFile(*m, id);
        }
        m->checkStatus();
        // A server that is gone: no HTTP status at all.
        QSettings().setValue("models/hub_base", "http://127.0.0.1:1");
        auto timings = fastTimings();
        timings.itemRetryMs = {5};
        // The next automatic run is a minute away, longer than the waits in this test. A download
        // that starts earlier must come from onNetworkOnline().
        timings.runRetryMs = {60000};
        m->setTimings(timings);
        const QString url = m->item("diar_segmentation")->url;
        // Changing the setting does not alter the address already in the item. The configuration
        // replaces it, with the hub's base swapped for the dead one.
        m->applyRemoteConfig(QJsonObject{
            {"diar_seg", QJsonObject{{"url", QString(url).replace(m_hub->url().toString(), "http://127.0.0.1:1")}}}});
        m->startDownloads();
        QTRY_VERIFY(!m->isDownloading());
        // "network" stands for a failure without an HTTP answer, in contrast to "http_503". It
        // goes together with the manager waiting for the connection.
        QCOMPARE(m->itemsVariant().at(4).toMap().value("failureReason").toString(), QStringLiteral("network"));
        QVERIFY(m->waitingForNetwork());
        QSettings().setValue("models/hub_base", m_hub->url().toString());
        m->applyRemoteConfig(QJsonObject{{"diar_seg", QJsonObject{{"url", url}}}});
        m->onNetworkOnline();
        // The run starts within the call and does not wait for the retry time.
        QVERIFY(m->isDownloading());
        QTRY_VERIFY(m->allComplete());
    }
};

// Runs the tests with a QCoreApplication and no GUI; the servers, timers and signals need its
// event loop. The moc file is included because a class with Q_OBJECT is defined in this source
// file.
QTEST_GUILESS_MAIN(TestModelSetup)
#include "tst_modelsetup.moc"
