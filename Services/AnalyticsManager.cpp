/*
 * Usage events are queued in memory, mirrored in the pending_analytics table and posted to the
 * service as JSON batches. track() and trackAll() build, store and queue events, then flush at
 * once or start the timer. flush() sends the oldest ones, one request at a time, and its reply
 * handler either removes them through dropSent() or keeps them for another try. m_queue,
 * m_queueIds and m_queueSerials run in parallel: one index means one event in all three, so they
 * must change together. Rows left by an earlier run are queued again by the constructor.
 */
#include "Services/AnalyticsManager.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>

#include "Storage/StoredTime.h"
#include "Utils/BoundedReply.h"
#include "Utils/CrashReporter.h"
#include "Utils/Logger.h"
#include "Utils/ServiceEndpoints.h"

namespace {

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral("../Services/AnalyticsManager.cpp"));
}

QString isoNow()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// Paths and file names, bare or in a path, never leave the machine: every string
// of the caller's map, whatever type it came as (a URL, bytes, a nested list or
// map), goes through the crash records' rule once it is JSON, as it is sent.
QJsonValue withoutPaths(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return CrashReporter::withoutPaths(value.toString());
    case QJsonValue::Array: {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            array[i] = withoutPaths(array.at(i));
        return array;
    }
    case QJsonValue::Object: {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = withoutPaths(it.value());
        return object;
    }
    // Numbers, booleans and null carry no text.
    default:
        return value;
    }
}

QString joinIds(const QList<qint64> &ids)
{
    // The result goes straight into an IN (...) clause; integers need no quoting there, so 3, 5
    // and 8 become 3,5,8.
    QStringList parts;
    parts.reserve(ids.size());
    for (qint64 id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

} // namespace

AnalyticsManager::AnalyticsManager(const QString &appVersion, const QString &deviceId,
                                   const QString &connectionName, QObject *parent)
    : QObject(parent)
    , m_deviceId(deviceId)
    , m_appVersion(appVersion)
    , m_os(QStringLiteral("linux"))
    , m_language(QLocale::system().bcp47Name())
{
    // As children, both follow this object if it is moved to another thread. Being members, they
    // are destroyed before QObject's destructor would delete its children.
    m_flushTimer.setParent(this);
    m_network.setParent(this);
    m_endpoint = ServiceEndpoints::apiUrl(QStringLiteral("/v2/analytics/events"));

    // The false keeps Qt from opening the connection here; one opened beforehand under this name
    // is expected. When it is closed, events are still queued and sent, but do not outlast the
    // run.
    m_database = QSqlDatabase::database(connectionName, false);
    if (!m_database.isOpen())
        logLine(Logger::WARNING,
                QStringLiteral("AnalyticsManager: DB connection not open — events will not be persisted"));

    const QString variable = QStringLiteral("TOLVAN_ANALYTICS_ENDPOINT");
    const QString override = qEnvironmentVariable("TOLVAN_ANALYTICS_ENDPOINT");
    if (!override.isEmpty()) {
        const QUrl url(override);
        // A bare word such as "events" is a valid relative URL, so a scheme is required as well.
        if (url.isValid() && !url.scheme().isEmpty()) {
            m_endpoint = url;
            logLine(Logger::INFO, QStringLiteral("AnalyticsManager: endpoint overridden to %1").arg(url.toString()));
        } else {
            logLine(Logger::WARNING, QStringLiteral("AnalyticsManager: ignoring invalid %1 (%2)").arg(variable, override));
        }
    }
    if (m_endpoint.isEmpty())
        logLine(Logger::INFO, QStringLiteral("AnalyticsManager: no service address — usage events are not recorded"));

    // The uptime_ms of every event counts from here.
    m_uptime.start();
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &AnalyticsManager::flush);

    // This only speeds up sending: waiting events go out as soon as the network is back. Without a
    // backend the timer alone drives it.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability reachability) {
                    if (reachability == QNetworkInformation::Reachability::Online)
                        flush();
                });
    }
    // Comes last because it needs the database and the final endpoint, and may start the timer
    // connected above.
    loadPending();
}

void AnalyticsManager::loadPending()
{
    // Without a service address the stored rows wait for a run that has one.
    if (!m_database.isOpen() || m_endpoint.isEmpty())
        return;
    // Ascending ids put the oldest rows at the front of the queue, which is where flush() takes
    // its batch.
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("SELECT id, payload, created_at FROM pending_analytics ORDER BY id ASC LIMIT %1")
                        .arg(kStoredCap)))
        return;
    while (query.next()) {
        const QJsonDocument doc = QJsonDocument::fromJson(query.value(1).toString().toUtf8());
        QJsonObject event = doc.object();
        // A row that is not a JSON object, or is an empty one, is not queued; it stays in the
        // table until trimPending() drops it among the oldest.
        if (!doc.isObject() || event.isEmpty())
            continue;
        // Stored by an earlier version, whose rule let a bare file name through.
        if (event.contains(QStringLiteral("properties")))
            event[QStringLiteral("properties")] = withoutPaths(event.value(QStringLiteral("properties")));
        // An event stored without its time gets the time its row was created, marked as an
        // estimate. If that cannot be read either, the event goes without a time.
        if (!event.contains(QStringLiteral("occurred_at"))) {
            const qint64 created = StoredTime::read(query.value(2));
            if (created != StoredTime::kNone) {
                event[QStringLiteral("occurred_at")] =
                    QDateTime::fromMSecsSinceEpoch(created, QTimeZone::UTC).toString(Qt::ISODateWithMs);
                event[QStringLiteral("occurred_at_estimated")] = true;
            }
        }
        m_queue.append(event);
        m_queueIds.append(query.value(0).toLongLong());
        // Serials are given out anew in each run and never stored; they tell queued events apart
        // even when these have no row id.
        m_queueSerials.append(m_nextSerial++);
    }
    if (!m_queue.isEmpty()) {
        logLine(Logger::INFO, QStringLiteral("AnalyticsManager: %1 unsent event(s) loaded from DB").arg(m_queue.size()));
        scheduleFlush();
    }
}

void AnalyticsManager::scheduleFlush()
{
    // A running timer is not restarted, so a steady stream of events cannot keep putting off the
    // send.
    if (!m_flushTimer.isActive())
        m_flushTimer.start(s_flushDelayMs);
}

QJsonObject AnalyticsManager::makeEvent(const QString &name, const QVariantMap &properties) const
{
    QJsonObject event;
    event[QStringLiteral("name")] = name;
    event[QStringLiteral("device_id")] = m_deviceId;
    event[QStringLiteral("app_version")] = m_appVersion;
    event[QStringLiteral("os")] = m_os;
    event[QStringLiteral("language")] = m_language;
    event[QStringLiteral("occurred_at")] = isoNow();
    event[QStringLiteral("uptime_ms")] = m_uptime.elapsed();
    if (!properties.isEmpty())
        event[QStringLiteral("properties")] = withoutPaths(QJsonObject::fromVariantMap(properties));
    return event;
}

void AnalyticsManager::queueEvent(const QJsonObject &event)
{
    // The id stays -1 when the row could not be written; the event is queued all the same and can
    // still be sent in this run.
    qint64 id = -1;
    persistEvent(event, &id);
    m_queue.append(event);
    m_queueIds.append(id);
    m_queueSerials.append(m_nextSerial++);
}

void AnalyticsManager::track(const QString &name, const QVariantMap &properties)
{
    // Nothing is recorded for a service that does not exist.
    if (!recording())
        return;
    queueEvent(makeEvent(name, properties));
    trimPending();
    if (m_queue.size() >= kSendAtOnce)
        flush();
    else
        scheduleFlush();
}

void AnalyticsManager::trackAll(const QString &name, const QList<QVariantMap> &properties)
{
    if (!recording() || properties.isEmpty())
        return;
    // One statement's transaction each cost a disk sync apiece: thousands froze
    // the window for seconds.
    const qsizetype first = qMax<qsizetype>(0, properties.size() - kStoredCap);
    if (first > 0)
        logLine(Logger::WARNING, QStringLiteral("AnalyticsManager: dropped %1 oldest of %2 new event(s) at the %3-row cap")
                                     .arg(first)
                                     .arg(properties.size())
                                     .arg(kStoredCap));
    // When no transaction can be started the inserts still run, each on its own, and the commit
    // below is skipped.
    const bool transaction = m_database.isOpen() && m_database.transaction();
    for (qsizetype i = first; i < properties.size(); ++i)
        queueEvent(makeEvent(name, properties.at(i)));
    trimPending();
    // After a rollback the rows are gone, but the events are still in the memory queue and are
    // sent from there.
    if (transaction && !m_database.commit())
        m_database.rollback();
    if (m_queue.size() >= kSendAtOnce)
        flush();
    else
        scheduleFlush();
}

void AnalyticsManager::persistEvent(const QJsonObject &event, qint64 *id)
{
    *id = -1;
    if (!m_database.isOpen())
        return;
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("INSERT INTO pending_analytics (payload) VALUES (?)"));
    query.addBindValue(QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)));
    if (query.exec())
        *id = query.lastInsertId().toLongLong();
}

void AnalyticsManager::trimPending()
{
    if (!m_database.isOpen())
        return;
    QSqlQuery query(m_database);
    // Keeps the rows with the highest ids, which are the newest. With a cap of 3, ids 4 to 8 would
    // lose 4 and 5. Only the table is trimmed, not the memory queue.
    if (query.exec(QStringLiteral("DELETE FROM pending_analytics WHERE id NOT IN (SELECT id FROM pending_analytics "
                                  "ORDER BY id DESC LIMIT %1)")
                       .arg(kStoredCap))
        && query.numRowsAffected() > 0)
        logLine(Logger::WARNING, QStringLiteral("AnalyticsManager: dropped %1 oldest pending event(s) at the %2-row cap")
                                     .arg(query.numRowsAffected())
                                     .arg(kStoredCap));
}

void AnalyticsManager::flush()
{
    // The batch stays at the front of the queue until its reply, so a second request would send
    // the same events twice. Nothing is lost by returning here while sending: the reply handler
    // starts the timer again if events remain.
    if (m_queue.isEmpty() || m_sending || m_endpoint.isEmpty())
        return;
    m_flushTimer.stop();
    m_sending = true;

    const int n = int(qMin<qsizetype>(m_queue.size(), kBatchSize));
    QJsonArray batch;
    for (int i = 0; i < n; ++i)
        batch.append(m_queue.at(i));
    // The handler needs its own copies, because the queue may have grown or been cleared by the
    // time the reply comes.
    const QList<qint64> ids = m_queueIds.mid(0, n);
    const QList<quint64> serials = m_queueSerials.mid(0, n);

    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("X-Tolvan-Sent-At", isoNow().toUtf8());
    // The answer is two counts.
    QNetworkReply *reply = BoundedReply::post(m_network, request, QJsonDocument(batch).toJson(QJsonDocument::Compact),
                                              {64 * 1024, 60000});
    connect(reply, &QNetworkReply::finished, this, [this, reply, ids, serials] {
        // The reply is still emitting its signal, so it must not be deleted directly. Passing this
        // as context drops the handler if the manager is destroyed first.
        reply->deleteLater();
        m_sending = false;
        // Without any HTTP answer the attribute is empty and the status is 0, which the check
        // below treats as worth a retry.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (BoundedReply::failure(reply).isEmpty()) {
            const QJsonObject answer = QJsonDocument::fromJson(BoundedReply::body(reply)).object();
            const int stored = answer.value(QStringLiteral("stored")).toInt();
            const int skipped = answer.value(QStringLiteral("skipped")).toInt();
            if (skipped < 1)
                logLine(Logger::INFO, QStringLiteral("AnalyticsManager: sent %1 event(s)").arg(ids.size()));
            else
                logLine(Logger::WARNING, QStringLiteral("AnalyticsManager: server stored %1 of %2 event(s), skipped %3")
                                             .arg(stored)
                                             .arg(ids.size())
                                             .arg(skipped));
            // Events the server skipped go too; the whole batch counts as answered and is not sent
            // again.
            dropSent(ids, serials);
        } else if (status < 400 || status > 499 || status == 401 || status == 408 || status == 429) {
            // The events stay queued because these failures can pass: no answer (0), a server
            // error such as 503, or 401, 408 and 429. Other client errors, such as 400 or 422,
            // take the branch below.
            logLine(Logger::WARNING, QStringLiteral("AnalyticsManager: send failed (%1), will retry in %2 s")
                                         .arg(BoundedReply::failure(reply))
                                         .arg(kFlushDelayMs / 1000));
            scheduleFlush();
        } else {
            // The same batch would most likely be refused again and, standing at the front of the
            // queue, would hold up all later events.
            logLine(Logger::WARNING,
                    QStringLiteral("AnalyticsManager: server rejected %1 event(s) with HTTP %2 — discarding")
                        .arg(ids.size())
                        .arg(status));
            dropSent(ids, serials);
        }
    });
}

void AnalyticsManager::dropSent(const QList<qint64> &ids, const QList<quint64> &serials)
{
    // The batch's own events, wherever they now are: a queue emptied by switching
    // off and refilled since holds none of them, and keeps its new events.
    for (qsizetype i = m_queueSerials.size() - 1; i >= 0; --i) {
        // Matched by serial because events without a row all share the id -1. Going backwards, a
        // removal does not shift the entries still to be checked.
        if (serials.contains(m_queueSerials.at(i))) {
            m_queue.removeAt(i);
            m_queueIds.removeAt(i);
            m_queueSerials.removeAt(i);
        }
    }
    deleteSent(ids);
    if (!m_queue.isEmpty())
        scheduleFlush();
}

void AnalyticsManager::deleteSent(const QList<qint64> &ids)
{
    if (!m_database.isOpen() || ids.isEmpty())
        return;
    QSqlQuery query(m_database);
    // An id of -1, from an event that was never stored, matches no row.
    query.exec(QStringLiteral("DELETE FROM pending_analytics WHERE id IN (%1)").arg(joinIds(ids)));
}

void AnalyticsManager::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    logLine(Logger::INFO, QStringLiteral("AnalyticsManager: %1")
                              .arg(enabled ? QStringLiteral("enabled") : QStringLiteral("disabled by user")));
    // Switching on needs no more than the flag: the queue was emptied when it was switched off,
    // and the next event starts the timer.
    if (enabled)
        return;
    m_flushTimer.stop();
    // The waiting rows are deleted as well, or the next run would load and send them. A request
    // already under way is not aborted; its handler finds none of its serials in the queue.
    if (!m_queueIds.isEmpty())
        deleteSent(m_queueIds);
    m_queue.clear();
    m_queueIds.clear();
    m_queueSerials.clear();
}
