/*
 * Polls the service for notices, keeps a bounded inbox of them in the settings, shows the newest
 * through the desktop's notifier and turns clicks into signals or an opened web page. Turning
 * polling on starts a single-shot timer; a poll filters the answer, stores what is left and then
 * arms the timer again with a random part. The inbox, the highest id and the list of handled ids
 * outlive a restart, and repeats are filtered by them. Answers from the notifier are queued into
 * this object's event loop before they touch its state.
 */
#include "Services/NotificationManager.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QSettings>
#include <QUrlQuery>

#include "Services/AnalyticsManager.h"
#include "Services/linux/SystemNotifier.h"
#include "Services/linux/UpdateKit.h"
#include "Setup/ModelSetupManager.h"
#include "Utils/BoundedReply.h"
#include "Utils/Logger.h"
#include "Utils/NativeSettings.h"
#include "Utils/ServiceEndpoints.h"

namespace {

const QString kInboxKey = QStringLiteral("notifications/inbox");
const QString kLastIdKey = QStringLiteral("notifications/last_id");
const QString kSeenKey = QStringLiteral("notifications/seen");

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral("../Services/NotificationManager.cpp"));
}

// An inbox entry as it is kept: every text cut to a length a notice needs, so the
// stored inbox (read at every start) stays small whatever the service sent.
QJsonObject boundedEntry(QJsonObject entry)
{
    // Lengths are in UTF-16 units: a title of 250 is cut to 200. A list or object under one of
    // these names is removed, while numbers, booleans and null stay. Names not listed, such as id
    // and read, pass unchanged.
    static const QList<QPair<QString, int>> limits{
        {QStringLiteral("category"), 64},  {QStringLiteral("title"), 200},     {QStringLiteral("body"), 2000},
        {QStringLiteral("action"), 64},    {QStringLiteral("actionArg"), 2048}, {QStringLiteral("createdAt"), 64},
    };
    for (const auto &[key, limit] : limits) {
        const QJsonValue value = entry.value(key);
        if (value.isString() && value.toString().size() > limit)
            entry[key] = value.toString().left(limit);
        else if (!value.isString() && !value.isUndefined() && !value.isDouble() && !value.isBool() && !value.isNull())
            entry.remove(key);
    }
    return entry;
}

// The store gives the list back as strings (INI): read each as an int.
QList<int> readSeen()
{
    QList<int> seen;
    const QVariantList stored = NativeSettings().value(kSeenKey).toList();
    for (const QVariant &v : stored) {
        bool ok = false;
        const int id = v.toInt(&ok);
        if (ok)
            seen.append(id);
    }
    return seen;
}

void writeSeen(const QList<int> &seen)
{
    QVariantList list;
    for (int id : seen)
        list.append(id);
    NativeSettings().setValue(kSeenKey, list);
}

} // namespace

NotificationManager::NotificationManager(const QString &appVersion, QObject *parent)
    : QObject(parent)
    , m_appVersion(appVersion)
{
    m_network.setParent(this);
    m_pollTimer.setParent(this);
    m_pollTimer.setSingleShot(true);
    connect(&m_pollTimer, &QTimer::timeout, this, &NotificationManager::pollNow);
    loadState();
    // The notifier may call when this object is gone, or from another thread. The guard is checked
    // when the call comes in and again when the queued part runs.
    QPointer<NotificationManager> self(this);
    SystemNotifier::install([self](int id, int recordingId) {
        if (self)
            QMetaObject::invokeMethod(self, [self, id, recordingId] {
                if (self)
                    self->onSystemClick(id, recordingId);
            }, Qt::QueuedConnection);
    });
    refreshPermission();
    // The user may have changed the permission in the system's settings meanwhile, so it is asked
    // for again whenever the application becomes active.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refreshPermission();
        });
    }
}

void NotificationManager::setTimings(int firstPollMs, int pollMinMs, int pollSpreadMs, int transferTimeoutMs)
{
    m_firstPollMs = firstPollMs;
    m_pollMinMs = pollMinMs;
    m_pollSpreadMs = pollSpreadMs;
    m_transferTimeoutMs = transferTimeoutMs;
}

// Broken or missing data gives an empty inbox. Entries are bounded again on reading, and since the
// newest stand first, the size limit drops the oldest.
void NotificationManager::loadState()
{
    NativeSettings settings;
    const QJsonArray stored = QJsonDocument::fromJson(settings.value(kInboxKey).toByteArray()).array();
    m_inbox = QJsonArray();
    for (qsizetype i = 0; i < stored.size() && m_inbox.size() < kInboxSize; ++i)
        m_inbox.append(boundedEntry(stored.at(i).toObject()));
    m_lastId = settings.value(kLastIdKey, 0).toInt();
}

void NotificationManager::saveState()
{
    NativeSettings settings;
    settings.setValue(kInboxKey, QJsonDocument(m_inbox).toJson(QJsonDocument::Compact));
    settings.setValue(kLastIdKey, m_lastId);
}

int NotificationManager::unreadCount() const
{
    int unread = 0;
    for (const QJsonValue &entry : m_inbox)
        unread += entry.toObject().value(QStringLiteral("read")).toBool() ? 0 : 1;
    return unread;
}

void NotificationManager::setPermissionState(const QString &state)
{
    if (state == m_permission)
        return;
    m_permission = state;
    emit permissionChanged();
}

// The answer arrives by callback, so the permission keeps its old value until then;
// setPermissionState signals only a real change.
void NotificationManager::refreshPermission()
{
    QPointer<NotificationManager> self(this);
    SystemNotifier::queryPermission([self](const QString &state) {
        if (self)
            QMetaObject::invokeMethod(self, [self, state] {
                if (self)
                    self->setPermissionState(state);
            }, Qt::QueuedConnection);
    });
}

void NotificationManager::requestPermission()
{
    QPointer<NotificationManager> self(this);
    SystemNotifier::requestPermission([self](const QString &state) {
        if (self)
            QMetaObject::invokeMethod(self, [self, state] {
                if (self)
                    self->setPermissionState(state);
            }, Qt::QueuedConnection);
    });
}

void NotificationManager::openSystemSettings()
{
    SystemNotifier::openSettings();
}

void NotificationManager::setCategories(bool transactional, bool marketing)
{
    // Marketing notices were off and are switched on: since goes back to 0, so the next poll can
    // bring what was passed over, and the seen list holds back repeats. The first call only sets
    // the starting values and resets nothing. The test must come before the fields change.
    if (marketing && m_categoriesSet && !m_marketingEnabled) {
        m_lastId = 0;
        saveState();
    }
    m_categoriesSet = true;
    m_transactionalEnabled = transactional;
    m_marketingEnabled = marketing;
}

void NotificationManager::setPollingEnabled(bool enabled)
{
    // A repeated call must not restart the first wait. Switching off stops only the timer; a
    // request under way is still handled, but pollDone then schedules nothing.
    if (enabled == m_pollingEnabled)
        return;
    m_pollingEnabled = enabled;
    // Without a service address there is nothing to poll.
    if (enabled && !ServiceEndpoints::apiBase().isEmpty())
        m_pollTimer.start(m_firstPollMs);
    else
        m_pollTimer.stop();
    logLine(Logger::INFO, QStringLiteral("NotificationManager: polling %1").arg(enabled ? QStringLiteral("on")
                                                                                        : QStringLiteral("off")));
}

void NotificationManager::schedule()
{
    // With a minimum of 1000 and a spread of 500 the wait is 1000 to 1499 ms, so clients do not
    // all ask at once. qMax keeps the limit for bounded positive: a spread of 0 gives exactly the
    // minimum.
    m_pollTimer.start(m_pollMinMs + int(QRandomGenerator::global()->bounded(qMax(1, m_pollSpreadMs))));
}

void NotificationManager::pollNow()
{
    // Returning without arming the timer is enough while a poll runs, since its pollDone schedules
    // the next.
    if (m_requestInFlight || !m_pollingEnabled)
        return;
    QUrl url = ServiceEndpoints::apiUrl(QStringLiteral("/v2/notifications"));
    if (url.isEmpty())
        return;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("device_id"), deviceId);
    query.addQueryItem(QStringLiteral("platform"), UpdateKit::platformKey());
    query.addQueryItem(QStringLiteral("build"), QStringLiteral("direct"));
    query.addQueryItem(QStringLiteral("version"), m_appVersion);
    query.addQueryItem(QStringLiteral("language"), language);
    query.addQueryItem(QStringLiteral("marketing"), m_marketingEnabled ? QStringLiteral("1") : QStringLiteral("0"));
    query.addQueryItem(QStringLiteral("since"), QString::number(m_lastId));
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setTransferTimeout(m_transferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("tolvan-desktop"));
    m_requestInFlight = true;
    // A poll brings a handful of short notices.
    QNetworkReply *reply = BoundedReply::get(m_network, request, {1 << 20, 60000});
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // The poll counts as running until its answer is handled.
        const auto pollDone = [this] {
            // Reached on failure and after handling alike; if the flag stayed set, pollNow would
            // return early from then on.
            m_requestInFlight = false;
            if (m_pollingEnabled)
                schedule();
        };
        if (const QString failure = BoundedReply::failure(reply); !failure.isEmpty()) {
            logLine(Logger::WARNING, QStringLiteral("NotificationManager: poll failed: %1").arg(failure));
            pollDone();
            return;
        }
        BoundedReply::parseJson(reply, this, [this, pollDone](const QJsonDocument &answer) {
            handleReply(answer);
            pollDone();
        });
    });
}

// Filters the notices, records their ids, then stores, reports and shows what is left. An answer
// of unexpected shape gives an empty list and leaves the inbox as it was.
void NotificationManager::handleReply(const QJsonDocument &answer)
{
    const QJsonArray notices = answer.object().value(QStringLiteral("notifications")).toArray();
    QList<int> seen = readSeen();
    QSet<int> known(seen.cbegin(), seen.cend());
    QJsonArray fresh;
    for (const QJsonValue &value : notices) {
        const QJsonObject notice = value.toObject();
        const QJsonValue idValue = notice.value(QStringLiteral("id"));
        // A missing, textual or fractional id becomes 0 and is skipped.
        const int id = idValue.isDouble() ? idValue.toInt() : 0;
        if (id <= 0)
            continue;
        // Raised before the filters, so skipped notices are not asked for again. A transactional
        // notice turned away below is not put in seen, so it can still appear if m_lastId is set
        // back.
        m_lastId = qMax(m_lastId, id);
        if (known.contains(id))
            continue;
        if (notice.value(QStringLiteral("category")).toString() == QLatin1String("transactional")
            && !m_transactionalEnabled)
            continue;
        // Marked before shouldSuppress, so a suppressed notice stays settled, and a second copy
        // within the same answer is caught by known.
        seen.append(id);
        known.insert(id);
        if (shouldSuppress(notice))
            continue;
        fresh.append(notice);
    }
    if (seen.size() > kSeenSize)
        seen.remove(0, seen.size() - kSeenSize);
    writeSeen(seen);

    if (fresh.isEmpty()) {
        // m_lastId may have moved although nothing is fresh.
        saveState();
        return;
    }
    static const QList<QPair<QString, QString>> keys{
        {QStringLiteral("id"), QStringLiteral("id")},
        {QStringLiteral("category"), QStringLiteral("category")},
        {QStringLiteral("title"), QStringLiteral("title")},
        {QStringLiteral("body"), QStringLiteral("body")},
        {QStringLiteral("action"), QStringLiteral("action")},
        {QStringLiteral("actionArg"), QStringLiteral("action_arg")},
        {QStringLiteral("createdAt"), QStringLiteral("created_at")},
    };
    // Only the newest fit the inbox; every one is counted as shown, in one go.
    QList<QVariantMap> shown;
    shown.reserve(fresh.size());
    for (qsizetype i = 0; i < fresh.size(); ++i) {
        const QJsonObject notice = fresh.at(i).toObject();
        shown.append({{QStringLiteral("notification_id"), notice.value(QStringLiteral("id")).toInt()}});
        // Were kInboxSize 50 and 53 notices fresh, indexes 0 to 2 would be counted as shown but
        // not stored. With no more than 50, none is skipped.
        if (i < fresh.size() - kInboxSize)
            continue;
        QJsonObject entry;
        for (const auto &[entryKey, noticeKey] : keys) {
            if (notice.contains(noticeKey))
                entry[entryKey] = notice.value(noticeKey);
        }
        entry[QStringLiteral("read")] = false;
        // The last notice of the answer ends up first, so trimming from the back removes the
        // oldest.
        m_inbox.prepend(boundedEntry(entry));
    }
    if (analytics)
        analytics->trackAll(QStringLiteral("notification_shown"), shown);
    while (m_inbox.size() > kInboxSize)
        m_inbox.removeLast();
    saveState();
    emit itemsChanged();
    // One poll raises at most one desktop notice, for the last entry; the others wait in the
    // inbox.
    present(fresh.last().toObject());
    logLine(Logger::INFO, QStringLiteral("NotificationManager: %1 new notification(s)").arg(fresh.size()));
}

// True only for a notice whose action is open_models and whose argument names a model that is
// unknown here or not stale. Without an argument, or without modelSetup to ask, the notice is let
// through.
bool NotificationManager::shouldSuppress(const QJsonObject &notice) const
{
    if (notice.value(QStringLiteral("action")).toString() != QLatin1String("open_models") || !modelSetup)
        return false;
    const QString arg = notice.value(QStringLiteral("action_arg")).toString();
    if (arg.isEmpty())
        return false;
    const QString id = ModelSetupManager::idForServerKey(arg);
    return id.isEmpty() || !modelSetup->itemStale(id);
}

void NotificationManager::present(const QJsonObject &notice)
{
    if (m_permission != QLatin1String("authorized"))
        return;
    // The 0 in the recording's place tells onSystemClick that this is an inbox notice; a ready
    // notice passes 0 as the id instead.
    const int id = notice.value(QStringLiteral("id")).toInt();
    SystemNotifier::show(QStringLiteral("tolvan.notification.%1").arg(id),
                         notice.value(QStringLiteral("title")).toString(),
                         notice.value(QStringLiteral("body")).toString(), id, 0);
}

void NotificationManager::notifyRecordingReady(int recordingId, const QString &title, bool summary)
{
    if (recordingId <= 0 || !processingNotices || QGuiApplication::applicationState() == Qt::ApplicationActive)
        return;
    const QString heading = summary ? tr("Summary is ready") : tr("Transcript is ready");
    const QString body = title.isEmpty() ? tr("Click to open the recording.") : title;
    if (m_permission == QLatin1String("authorized"))
        SystemNotifier::show(QStringLiteral("tolvan.recording.%1").arg(recordingId), heading, body, 0, recordingId);
    else
        logLine(Logger::INFO, QStringLiteral("NotificationManager: ready notice skipped, permission %1").arg(m_permission));
}

// Marks the entry read, saves, then acts on it. An id that has dropped out of the inbox still asks
// for the application to open. A click is tracked even when the entry was read before.
void NotificationManager::activate(int id)
{
    qsizetype index = -1;
    for (qsizetype i = 0; i < m_inbox.size(); ++i) {
        if (m_inbox.at(i).toObject().value(QStringLiteral("id")).toInt() == id) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        emit actionRequested(QStringLiteral("open_app"), QString());
        return;
    }
    QJsonObject entry = m_inbox.at(index).toObject();
    if (!entry.value(QStringLiteral("read")).toBool()) {
        entry[QStringLiteral("read")] = true;
        m_inbox.replace(index, entry);
        saveState();
        emit itemsChanged();
    }
    if (analytics)
        analytics->track(QStringLiteral("notification_clicked"), {{QStringLiteral("notification_id"), id}});

    const QString action = entry.value(QStringLiteral("action")).toString();
    const QString arg = entry.value(QStringLiteral("actionArg")).toString();
    if (action == QLatin1String("url")) {
        // Network text opens only a web page over https.
        const QUrl url(arg, QUrl::StrictMode);
        // StrictMode leaves malformed text invalid instead of repairing it, so it fails this test
        // and is only logged.
        if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
            QDesktopServices::openUrl(url);
        else
            logLine(Logger::WARNING, QStringLiteral("NotificationManager: url rejected: %1").arg(arg));
    } else if (action.isEmpty()) {
        emit actionRequested(QStringLiteral("open_app"), arg);
    } else {
        emit actionRequested(action, arg);
    }
}

void NotificationManager::activateRecording(int recordingId)
{
    if (recordingId > 0)
        emit recordingRequested(recordingId);
}

void NotificationManager::markAllRead()
{
    // Saves and signals once for the whole pass, and not at all when every entry was read already.
    bool changed = false;
    for (qsizetype i = 0; i < m_inbox.size(); ++i) {
        QJsonObject entry = m_inbox.at(i).toObject();
        if (entry.value(QStringLiteral("read")).toBool())
            continue;
        entry[QStringLiteral("read")] = true;
        m_inbox.replace(i, entry);
        changed = true;
    }
    if (changed) {
        saveState();
        emit itemsChanged();
    }
}

void NotificationManager::onSystemClick(int id, int recordingId)
{
    // The notice id is looked at first; a click that carries two zeros does nothing.
    if (id > 0)
        activate(id);
    else if (recordingId > 0)
        emit recordingRequested(recordingId);
}
