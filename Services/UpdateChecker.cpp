/*
 * Looks up the address of the update feed and passes it to UpdateKit, which does the version
 * check. Both public entry points lead to start, which sends at most one request at a time, and
 * handleReply turns the answer into kit settings or an outcome. The manual flag travels with the
 * request, so a background check emits no checkFinished.
 */
#include "Services/UpdateChecker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrlQuery>

#include "Services/linux/UpdateKit.h"
#include "Utils/BoundedReply.h"
#include "Utils/ServiceEndpoints.h"

UpdateChecker::UpdateChecker(const QString &appVersion, QObject *parent)
    : QObject(parent)
    , m_appVersion(appVersion)
    , m_available(!ServiceEndpoints::apiBase().isEmpty())
{
    // A member with a parent follows this object to another thread; it is destroyed before the
    // base class deletes its children, so it is not deleted twice.
    m_network.setParent(this);
}

void UpdateChecker::checkInBackground()
{
    start(false);
}

void UpdateChecker::checkNow()
{
    start(true);
}

void UpdateChecker::setChecking(bool checking)
{
    if (checking == m_checking)
        return;
    m_checking = checking;
    emit checkingChanged();
}

void UpdateChecker::start(bool manual)
{
    // A call that arrives during a check is dropped, and the running check keeps its own manual
    // value.
    if (m_checking)
        return;
    QUrl url = ServiceEndpoints::apiUrl(QStringLiteral("/v2/app/status"));
    if (url.isEmpty()) {
        // No service to ask: nothing is sent.
        if (manual)
            emit checkFinished(QStringLiteral("unknown"));
        return;
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("platform"), UpdateKit::platformKey());
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setTransferTimeout(m_transferTimeoutMs);
    setChecking(true);
    // The status answer is one small JSON object.
    QNetworkReply *reply = BoundedReply::get(m_network, request, {64 * 1024, 60000});
    connect(reply, &QNetworkReply::finished, this, [this, reply, manual] {
        reply->deleteLater();
        // Cleared before the outcome is emitted, so a slot on checkFinished can start the next
        // check at once.
        setChecking(false);
        handleReply(reply, manual);
    });
}

void UpdateChecker::handleReply(QNetworkReply *reply, bool manual)
{
    if (const QString failure = BoundedReply::failure(reply); !failure.isEmpty()) {
        qDebug() << "[updater] /v2/app/status failed:" << reply->error() << failure;
        if (manual)
            emit checkFinished(QStringLiteral("failed"));
        return;
    }
    const QByteArray body = BoundedReply::body(reply);
    qDebug() << "[updater] /v2/app/status response:" << BoundedReply::excerpt(body);
    // Malformed JSON, a missing key and a value that is not a string all end as an empty string
    // here.
    const QString feed = QJsonDocument::fromJson(body).object().value(QStringLiteral("updater_url")).toString();
    if (feed.isEmpty()) {
        if (manual)
            emit checkFinished(QStringLiteral("unknown"));
        return;
    }
    UpdateKit *kit = UpdateKit::getInstance();
    // The kit files its settings under this exact string, and a refused address fails inside
    // checkForUpdates itself, so the settings go first.
    kit->setModuleVersion(feed, m_appVersion);
    kit->setNotifyOnUpdate(feed, true);
    // A background check still offers a new version but stays quiet about being up to date or
    // failing.
    kit->setNotifyOnFinish(feed, manual);
    kit->setDownloaderEnabled(feed, true);
    kit->checkForUpdates(feed);
    if (manual)
        emit checkFinished(QStringLiteral("updater"));
}
