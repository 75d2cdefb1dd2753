#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

// Usage events: every event is stored in the library database's pending_analytics
// table the moment it is recorded and leaves it only when the server has answered
// for its batch, when the user switches usage statistics off, or at the table's
// cap. Main thread only.
class AnalyticsManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kStoredCap = 500;
    static constexpr int kBatchSize = 200;
    static constexpr int kSendAtOnce = 5;
    static constexpr int kFlushDelayMs = 15000;

    AnalyticsManager(const QString &appVersion, const QString &deviceId, const QString &connectionName,
                     QObject *parent = nullptr);

    Q_INVOKABLE void track(const QString &name, const QVariantMap &properties = QVariantMap());
    // Events of one name at once (a poll's new notices), stored in one
    // transaction. Of more than the table holds only the newest are kept, as its
    // cap would keep them.
    void trackAll(const QString &name, const QList<QVariantMap> &properties);
    void setEnabled(bool enabled);
    // Whether track records anything: enabled, with a service address.
    bool recording() const { return m_enabled && !m_endpoint.isEmpty(); }
    void flush();

    // Where batches go; empty when no service address is set (nothing is then recorded).
    QUrl endpoint() const { return m_endpoint; }
    int queuedCount() const { return int(m_queue.size()); }
    // Tests shorten the wait, for recorders constructed afterwards too.
    static void setFlushDelay(int ms) { s_flushDelayMs = ms; }

private:
    void loadPending();
    void scheduleFlush();
    QJsonObject makeEvent(const QString &name, const QVariantMap &properties) const;
    void queueEvent(const QJsonObject &event);
    void persistEvent(const QJsonObject &event, qint64 *id);
    void trimPending();
    void deleteSent(const QList<qint64> &ids);
    void dropSent(const QList<qint64> &ids, const QList<quint64> &serials);

    QSqlDatabase m_database;
    QList<QJsonObject> m_queue;
    QList<qint64> m_queueIds;
    // Each queued event's number in this run: an answer removes exactly its own
    // batch, also after the queue was emptied and refilled meanwhile.
    QList<quint64> m_queueSerials;
    quint64 m_nextSerial = 1;
    QTimer m_flushTimer;
    QNetworkAccessManager m_network;
    QString m_deviceId;
    QString m_appVersion;
    QString m_os;
    QString m_language;
    QUrl m_endpoint;
    QElapsedTimer m_uptime;
    bool m_enabled = true;
    bool m_sending = false;
    static inline int s_flushDelayMs = kFlushDelayMs;
};
