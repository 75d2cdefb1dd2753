#pragma once

#include <QCryptographicHash>
#include <QHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

#include "LocalHttpServer.h"
#include "Setup/ModelSetupManager.h"
#include "TestSupport.h"

// Model managers for tests: a manager with short pauses and plenty of room, a hub on
// 127.0.0.1 and generated model files with known sums.
namespace ModelFixture {

inline ModelSetupManager::Timings fastTimings()
{
    ModelSetupManager::Timings t;
    t.itemRetryMs = {20, 40, 80, 160, 300, 300};
    t.runRetryMs = {30, 60, 90, 120};
    t.stallMs = 400;
    t.networkBackMs = 5;
    t.configTimeoutMs = 2000;
    return t;
}

inline std::unique_ptr<ModelSetupManager> makeManager()
{
    auto m = std::make_unique<ModelSetupManager>();
    m->setTimings(fastTimings());
    m->setFreeSpaceQuery([](const QString &) { return qint64(1) << 50; });
    return m;
}

// Deterministic bytes that differ by seed.
inline QByteArray blob(int size, int seed)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 x = 2463534242u + quint32(seed) * 7919u;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = char(x & 0xff);
    }
    return data;
}

inline QString sha(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

inline QByteArray hubPath(const ModelSetupManager &m, const QString &id)
{
    return QUrl(m.item(id)->url).path().toUtf8();
}

inline QString modelsDir()
{
    return ModelSetupManager::appDataDir() + QStringLiteral("/models");
}

inline QByteArray configBody(const QJsonObject &models)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("models"), models}}).toJson();
}

// A clean slate for one test: no settings, no model files, the hub and the
// web service (when given) pointed at local servers.
inline void resetState(const LocalHttpServer *hub, const LocalHttpServer *api = nullptr)
{
    QSettings settings;
    settings.clear();
    if (hub)
        settings.setValue(QStringLiteral("models/hub_base"), hub->url().toString());
    if (api)
        settings.setValue(QStringLiteral("service/api_base"), api->url().toString());
    settings.sync();
    QDir(modelsDir()).removeRecursively();
    QDir(ModelSetupManager::appDataDir() + QStringLiteral("/tools")).removeRecursively();
}

// Fresh servers on 127.0.0.1 for one test function: the hub, whose address the
// cleared settings hold, and a second server; no models are left from before.
inline bool startServers(std::unique_ptr<LocalHttpServer> &hub, std::unique_ptr<LocalHttpServer> &other)
{
    hub = std::make_unique<LocalHttpServer>();
    other = std::make_unique<LocalHttpServer>();
    if (!hub->start() || !other->start())
        return false;
    resetState(hub.get());
    return true;
}

// A model hub and the web service's catalogue on 127.0.0.1: generated files offered by id
// with their sums, answered whole or in one of the ways a real server fails. The
// catalogue answers 503 while nothing is offered (or, with `answerWithoutModels`, 200 with
// an empty model list). A manager reads it once (at its first
// check or run), so files are offered before that.
class Hub
{
public:
    enum class Answer {
        Whole,
        StallHalfOnce,        // the first answer stops half way and the server goes quiet
        WrongSum,             // the catalogue's sum does not match the file
        NotFound,             // 404
        DropHalfThenRefuse,   // the first connection closes half way, every later one at once
    };

    Hub()
    {
        hub.start();
        api.start();
        api.route("GET", "/v2/app/config", [this](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            if (catalogue.isEmpty() && !answerWithoutModels) {
                r.status = 503;
                return r;
            }
            r.body = configBody(catalogue);
            r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
            return r;
        });
    }

    // Forgets the offers and points the settings at these servers (see resetState).
    void reset()
    {
        catalogue = {};
        answerWithoutModels = false;
        urls.clear();
        resetState(&hub, &api);
    }

    // The catalogue gives the file `name` when one is given.
    QString offer(const QString &id, const QByteArray &data, Answer answer = Answer::Whole,
                  const QString &name = QString())
    {
        const QByteArray path = "/offered/" + id.toUtf8() + "-" + QByteArray::number(++m_offers);
        switch (answer) {
        case Answer::NotFound:
            hub.route("GET", path, [](const LocalHttpServer::Request &) {
                LocalHttpServer::Response r;
                r.status = 404;
                r.body = "not here";
                return r;
            });
            break;
        case Answer::DropHalfThenRefuse: {
            auto answers = std::make_shared<int>(0);
            hub.route("GET", path, [data, answers](const LocalHttpServer::Request &) {
                LocalHttpServer::Response r;
                r.body = data;
                if ((*answers)++ == 0)
                    r.truncateAt = int(data.size() / 2);
                else
                    r.closeWithoutReply = true;
                return r;
            });
            break;
        }
        case Answer::StallHalfOnce: {
            LocalHttpServer::FileOptions options;
            options.stallAfter = data.size() / 2;
            options.dropTimes = 1;
            hub.serveBytes(path, data, options);
            break;
        }
        case Answer::Whole:
        case Answer::WrongSum:
            hub.serveBytes(path, data);
            break;
        }
        const QString url = hub.url(QString::fromUtf8(path)).toString();
        offered.insert(id, data);
        const QString sum = answer == Answer::WrongSum ? sha(data + "x") : sha(data);
        QJsonObject entry{{"url", url}, {"size_mb", 1}, {"sha256", sum}};
        if (!name.isEmpty())
            entry.insert(QStringLiteral("name"), name);
        catalogue.insert(ModelSetupManager::serverKeyForId(id), entry);
        urls.insert(id, url);
        return url;
    }

    // The hub's own address for the id serves `data`, and the catalogue names it by its
    // sum alone: a version without an address or a size of its own.
    void offerVersion(const QString &id, const QByteArray &data, const LocalHttpServer::FileOptions &options = {})
    {
        ModelSetupManager list;
        list.setNetworkAllowed(false);
        list.checkStatus();
        hub.serveBytes(hubPath(list, id), data, options);
        catalogue.insert(ModelSetupManager::serverKeyForId(id), QJsonObject{{"sha256", sha(data)}});
        urls.insert(id, list.item(id)->url);
        offered.insert(id, data);
    }

    // Every model of the built-in catalogue not offered yet, as a small good file.
    void offerTheRest(int size)
    {
        ModelSetupManager list;
        list.setNetworkAllowed(false);
        list.checkStatus();
        int seed = 1;
        for (const auto &item : list.items()) {
            if (!urls.contains(item.id))
                offer(item.id, blob(size + seed * 100, seed));
            ++seed;
        }
    }

    // The manager's first check, and the wait until the offered addresses are its items' own.
    bool check(ModelSetupManager &manager) const
    {
        manager.checkStatus();
        return QTest::qWaitFor([&] {
            for (auto it = urls.constBegin(); it != urls.constEnd(); ++it) {
                const ModelSetupManager::DownloadItem *item = manager.item(it.key());
                if (!item || item->url != it.value())
                    return false;
            }
            return true;
        }, 5000);
    }

    QByteArray pathOf(const QString &id) const { return QUrl(urls.value(id)).path().toUtf8(); }

    LocalHttpServer hub;
    LocalHttpServer api;
    QJsonObject catalogue;
    bool answerWithoutModels = false;
    QHash<QString, QString> urls;
    QHash<QString, QByteArray> offered;   // the file offered for each id

private:
    int m_offers = 0;
};

} // namespace ModelFixture
