// The versions the web service names: the remote configuration with each
// model's address, size and SHA-256, and the checksums of the files on disk
// that tell an installed or failed file from the version named.

#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include "Setup/ModelSetupManager.h"
#include "Setup/ModelSetupManager_p.h"
#include "Utils/BoundedReply.h"
#include "Utils/Logger.h"
#include "Utils/NativeSettings.h"
#include "Utils/ServiceEndpoints.h"
#include "Utils/Sha256.h"

using ModelSetupDetail::removePart;
using ModelSetupDetail::settingKey;

namespace {

// The remote configuration is a few kilobytes of JSON.
constexpr qint64 kConfigMaxBytes = 1 << 20;

const std::pair<const char *, const char *> kServerKeys[] = {
    {"whisper_model", "whisper"},
    {"whisper_medium", "whisper_medium"},
    {"whisper_large_v3_turbo", "whisper_large_v3_turbo"},
    {"llama_model", "qwen-35-2b"},
    {"diar_segmentation", "diar_seg"},
    {"diar_embedding", "diar_emb"},
    {"diar_embedding_call", "diar_emb_call"},
};

// A model's file comes over https, or from the model hub itself.
bool acceptedAddress(const QString &url, const QUrl &hub)
{
    const QUrl parsed(url);
    const bool https = parsed.isValid() && parsed.scheme() == QLatin1String("https") && !parsed.host().isEmpty();
    return https || ServiceEndpoints::sameOrigin(parsed, hub);
}

bool isSha256Hex(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{64}$"));
    return re.match(text).hasMatch();
}

} // namespace

// ---------------------------------------------------------------------------
// Hashes

QString ModelSetupManager::computeSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Sha256 hash;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return {};
        if (got == 0)
            break;
        hash.addData(QByteArrayView(buffer.constData(), got));
    }
    return QString::fromLatin1(hash.hexResult());
}

void ModelSetupManager::cacheLocalHash(int index, const QString &sha256)
{
    if (index < 0 || index >= m_items.size())
        return;
    const DownloadItem &item = m_items[index];
    const QFileInfo info(item.path);
    NativeSettings settings;
    settings.setValue(settingKey(item.id, "local_sha256"), sha256);
    settings.setValue(settingKey(item.id, "local_sha256_size"), info.size());
    settings.setValue(settingKey(item.id, "local_sha256_mtime"), info.lastModified().toSecsSinceEpoch());
}

QString ModelSetupManager::cachedLocalHash(int index) const
{
    if (index < 0 || index >= m_items.size())
        return {};
    const DownloadItem &item = m_items[index];
    NativeSettings settings;
    const QString hash = settings.value(settingKey(item.id, "local_sha256")).toString();
    if (hash.isEmpty())
        return {};
    const QFileInfo info(item.path);
    if (!info.exists())
        return {};
    bool okSize = false;
    bool okTime = false;
    const qint64 size = settings.value(settingKey(item.id, "local_sha256_size")).toLongLong(&okSize);
    const qint64 mtime = settings.value(settingKey(item.id, "local_sha256_mtime")).toLongLong(&okTime);
    if (!okSize || !okTime || size != info.size() || mtime != info.lastModified().toSecsSinceEpoch())
        return {};
    return hash;
}

// ---------------------------------------------------------------------------
// Remote configuration

QString ModelSetupManager::serverKeyForId(const QString &id)
{
    for (const auto &pair : kServerKeys) {
        if (id == QLatin1String(pair.first))
            return QString::fromLatin1(pair.second);
    }
    return {};
}

QString ModelSetupManager::idForServerKey(const QString &key)
{
    if (key == QLatin1String("qwen"))
        return QStringLiteral("llama_model");
    for (const auto &pair : kServerKeys) {
        if (key == QLatin1String(pair.second))
            return QString::fromLatin1(pair.first);
    }
    return {};
}

void ModelSetupManager::fetchRemoteConfig(std::function<void(bool)> onDone)
{
    const QUrl url = ServiceEndpoints::apiUrl(QStringLiteral("/v2/app/config"));
    if (url.isEmpty()) {
        // No web service configured: nothing is sent, the built-in catalogue stays.
        m_modelListFailure = QStringLiteral("no_service");
        QTimer::singleShot(0, this, [onDone] { onDone(false); });
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("tolvan-desktop"));
    request.setTransferTimeout(m_timings.configTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply
        = BoundedReply::get(m_network, request, {kConfigMaxBytes, qMax(m_timings.configTimeoutMs * 2, 10000)});
    connect(reply, &QNetworkReply::finished, this, [this, reply, onDone] {
        reply->deleteLater();
        if (const QString failure = BoundedReply::failure(reply); !failure.isEmpty()) {
            log(Logger::INFO, QStringLiteral("ModelSetupManager: config fetch failed (%1) — using built-in defaults")
                                  .arg(failure));
            m_modelListFailure = QStringLiteral("unreachable");
            onDone(false);
            return;
        }
        BoundedReply::parseJson(reply, this, [this, onDone](const QJsonDocument &doc) {
            const QJsonObject models = doc.object().value(QStringLiteral("models")).toObject();
            if (models.isEmpty()) {
                log(Logger::WARNING,
                    QStringLiteral("ModelSetupManager: /v2/app/config had no models — using built-in defaults"));
                m_modelListFailure = QStringLiteral("no_models");
                onDone(false);
                return;
            }
            m_modelListFailure.clear();
            applyRemoteConfig(models);
            onDone(true);
        });
    });
}

void ModelSetupManager::applyRemoteConfig(const QJsonObject &models)
{
    const bool hasNewLlamaKey = models.contains(QStringLiteral("qwen-35-2b"));
    const QUrl hub = ServiceEndpoints::hubBase();
    const QList<DownloadItem> catalogue = builtInItems();
    bool changed = false;
    NativeSettings settings;
    for (auto it = models.constBegin(); it != models.constEnd(); ++it) {
        const QString key = it.key();
        if (hasNewLlamaKey && key == QLatin1String("qwen"))
            continue;
        const int index = indexOf(idForServerKey(key));
        if (index < 0 || !it.value().isObject())
            continue;
        const QJsonObject entry = it.value().toObject();
        DownloadItem &item = m_items[index];

        QString url = entry.value(QStringLiteral("url")).toString();
        if (!url.isEmpty() && !acceptedAddress(url, hub)) {
            log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] ignoring a model address that is "
                                                "neither https nor on the model hub")
                                     .arg(item.id));
            url.clear();
        }
        const QString name = entry.value(QStringLiteral("name")).toString();
        const int sizeMB = entry.value(QStringLiteral("size_mb")).toInt();
        QString sha = entry.value(QStringLiteral("sha256")).toString().trimmed().toLower();
        if (!sha.isEmpty() && !isSha256Hex(sha)) {
            log(Logger::WARNING,
                QStringLiteral("ModelSetupManager: [%1] ignoring a SHA-256 that is not 64 hexadecimal digits")
                    .arg(item.id));
            sha.clear();
        }

        // Where the file of the version the entry names is: its address, else the hub's
        // own. An address an earlier answer gave (kept for a start the service does not
        // answer) was its version's, not this one's.
        QString source = url;
        if (source.isEmpty() && !sha.isEmpty()) {
            for (const DownloadItem &builtIn : catalogue) {
                if (builtIn.id == item.id)
                    source = builtIn.url;
            }
        }

        const QString previousSha = item.serverSha256;
        // A version the entry did not name so far is another file than the one its
        // size was given for; the built-in entry names none.
        const bool otherVersion = !sha.isEmpty() && sha != previousSha;
        if (!sha.isEmpty()) {
            if (sha != item.serverSha256) {
                item.serverSha256 = sha;
                changed = true;
                // A size given for another version is not this one's.
                if (!previousSha.isEmpty())
                    item.availableSizeMB = 0;
            }
            if (!source.isEmpty())
                item.availableUrl = source;
            if (!name.isEmpty())
                item.availableName = name;
            if (sizeMB > 0)
                item.availableSizeMB = sizeMB;
            // The version is kept with what the entry says of it, for a start the
            // service does not answer.
            settings.setValue(settingKey(item.id, "server_sha256"), sha);
            settings.setValue(settingKey(item.id, "server_url"), url);
            settings.setValue(settingKey(item.id, "server_size_mb"), qMax(sizeMB, 0));
            updateStaleness(index);
        }
        const bool takesSize = item.status == Pending || item.status == Failed;
        bool urlChanged = false;
        if (takesSize) {
            urlChanged = !source.isEmpty() && source != item.url;
            if (urlChanged) {
                item.url = source;
                removePart(item.path + QStringLiteral(".part"));
                item.bytesReceived = 0;
                changed = true;
            }
            // The length an earlier answer announced was of the file it served then.
            if ((urlChanged || otherVersion) && item.bytesExpected > 0) {
                item.bytesExpected = 0;
                changed = true;
            }
            if (!name.isEmpty() && name != item.name) {
                item.name = name;
                changed = true;
            }
            if (sizeMB > 0 && sizeMB != item.sizeMB) {
                item.sizeMB = sizeMB;
                changed = true;
            }
        }
        // Another file (address or version) without a size of its own: the size
        // known so far is of the earlier one. Also while the item downloads, so
        // that its next attempt is not held to it, and for an installed model,
        // whose file may have come from the address named.
        bool earlierFile = item.sizeOfEarlierFile;
        if (takesSize && sizeMB > 0)
            earlierFile = false;
        else if (urlChanged || otherVersion || (item.status == Done && !url.isEmpty() && url != item.url))
            earlierFile = true;
        if (earlierFile != item.sizeOfEarlierFile) {
            item.sizeOfEarlierFile = earlierFile;
            changed = true;   // the size shown goes with it
        }
    }
    if (changed) {
        log(Logger::INFO, QStringLiteral("ModelSetupManager: applied model config from /v2/app/config"));
        emit itemsChanged();
        emit totalProgressChanged();
    }
}

void ModelSetupManager::restoreNamedVersion(DownloadItem &item) const
{
    NativeSettings settings;
    const QString sha = settings.value(settingKey(item.id, "server_sha256")).toString();
    if (sha.isEmpty() || !isSha256Hex(sha))
        return;
    QString url = settings.value(settingKey(item.id, "server_url")).toString();
    if (!url.isEmpty() && !acceptedAddress(url, ServiceEndpoints::hubBase()))
        url.clear();
    const int sizeMB = qMax(settings.value(settingKey(item.id, "server_size_mb")).toInt(), 0);
    item.serverSha256 = sha;
    if (fileInstalled(item)) {
        // What an update to it fetches. The built-in size is of the hub's file of no
        // named version, not of the one installed.
        if (!url.isEmpty())
            item.availableUrl = url;
        item.availableSizeMB = sizeMB;
        item.sizeOfEarlierFile = true;
        return;
    }
    // Not downloaded yet, or to come again: the version named is the one to fetch,
    // held to its own size where the service gave one, else to its announced length
    // and the disk's room, as at the start that heard it.
    if (!url.isEmpty())
        item.url = url;
    if (sizeMB > 0)
        item.sizeMB = sizeMB;
    item.sizeOfEarlierFile = sizeMB <= 0;
}

void ModelSetupManager::updateStaleness(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    DownloadItem &item = m_items[index];
    if (!item.localFile.isEmpty()) {
        if (item.isStale) {
            item.isStale = false;
            emit itemsChanged();
        }
        return;
    }
    const bool unusable = unusableAtItsPath(item);
    if ((item.status != Done && !unusable) || item.serverSha256.isEmpty())
        return;
    const QString cached = cachedLocalHash(index);
    if (!cached.isEmpty()) {
        item.localSha256 = cached;
        if (unusable) {
            unusableFileKnown(index);
            return;
        }
        const bool stale = cached.compare(item.serverSha256, Qt::CaseInsensitive) != 0;
        if (stale != item.isStale) {
            item.isStale = stale;
            emit itemsChanged();
        }
        return;
    }
    if (!item.hashing)
        startBackgroundHash(index);
}

void ModelSetupManager::startBackgroundHash(int index)
{
    DownloadItem &item = m_items[index];
    item.hashing = true;
    const QString id = item.id;
    const QString serverSha = item.serverSha256;
    const QString path = item.path;
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, id, serverSha] {
        watcher->deleteLater();
        onBackgroundHash(id, serverSha, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([path] { return computeSha256(path); }));
}

void ModelSetupManager::onBackgroundHash(const QString &id, const QString &serverSha, const QString &result)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    DownloadItem &item = m_items[index];
    item.hashing = false;
    if (result.isEmpty()) {
        log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] backfill hash failed (unreadable file)").arg(id));
        emit itemsChanged();
        return;
    }
    item.localSha256 = result;
    cacheLocalHash(index, result);
    if (unusableAtItsPath(item)) {
        unusableFileKnown(index);
        return;
    }
    emit modelHashComputed(id, result);
    item.isStale = result.compare(serverSha, Qt::CaseInsensitive) != 0;
    emit itemsChanged();
}

void ModelSetupManager::unusableFileKnown(int index)
{
    DownloadItem &item = m_items[index];
    markDamaged(item, item.path);
    emit itemsChanged();
    if (!downloadHelps(item))
        return;
    // Another version is named for a model whose file can't be used: it downloads as a
    // missing model does, once the program's own start of downloads has come.
    if (m_autoStarted && !m_configFetchInFlight && isRequired(item)) {
        log(Logger::INFO, QStringLiteral("ModelSetupManager: [%1] another version is named for a file that can't be "
                                         "used")
                              .arg(item.id));
        beginAutoRun();
    }
}

bool ModelSetupManager::itemStale(const QString &id) const
{
    const DownloadItem *it = item(id);
    return it && it->isStale;
}

QString ModelSetupManager::itemAvailableName(const QString &id) const
{
    const DownloadItem *it = item(id);
    return it ? it->availableName : QString();
}

int ModelSetupManager::itemAvailableSizeMB(const QString &id) const
{
    const DownloadItem *it = item(id);
    return it ? it->availableSizeMB : 0;
}

void ModelSetupManager::confirmDeletePreviousModel(const QString &id, bool shouldDelete)
{
    const auto it = m_previousFiles.constFind(id);
    if (it == m_previousFiles.constEnd())
        return;
    if (shouldDelete)
        QFile::remove(it.value());
    m_previousFiles.erase(it);
}

bool ModelSetupManager::hasModelService() const
{
    return !ServiceEndpoints::apiBase().isEmpty();
}

void ModelSetupManager::refreshModelList()
{
    if (m_refreshingModelList)
        return;
    m_refreshingModelList = true;
    emit refreshingModelListChanged();
    m_configFetchStarted = true;
    fetchRemoteConfig([this](bool ok) {
        m_refreshingModelList = false;
        emit refreshingModelListChanged();
        emit modelListRefreshed(ok);
    });
}
