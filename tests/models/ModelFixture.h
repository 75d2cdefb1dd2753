#pragma once

#include <QCryptographicHash>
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

// Shared pieces of the model tests: a manager with short pauses and plenty of
// room, a hub on 127.0.0.1 and generated model files with known sums.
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

} // namespace ModelFixture
