/*
 * Exposes a JSON array of notices to the interface as the properties items and unreadCount, and
 * keeps the polling and permission state beside it. Requests come in through the invokable methods
 * and setters, and results go out as signals, so the interface needs no access to the array or to
 * the network. Polling starts out disabled, with its waits held in plain fields that setTimings
 * can shorten.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

class AnalyticsManager;
class QJsonDocument;
class ModelSetupManager;

// The in-app notification inbox: polls the maker's service for notices, keeps
// the newest 30 in the native settings, shows the last new one of each reply as
// a system notification, and shows the "ready" notices of finished recordings.
// Main thread only; system callbacks are re-posted here.
class NotificationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY itemsChanged)
    Q_PROPERTY(QString permission READ permission NOTIFY permissionChanged)
    Q_PROPERTY(bool usesTrayToasts READ usesTrayToasts CONSTANT)
public:
    static constexpr int kInboxSize = 30;
    static constexpr int kSeenSize = 200;
    static constexpr int kFirstPollMs = 15000;

    // Explicit, so that a plain string is not silently turned into a manager.
    explicit NotificationManager(const QString &appVersion, QObject *parent = nullptr);

    QString deviceId;
    // Both pointers start null and are plain, so destroying this object does not delete what they
    // point to.
    ModelSetupManager *modelSetup = nullptr;
    AnalyticsManager *analytics = nullptr;
    QString language;
    bool processingNotices = true;

    // Builds a new list from the JSON array at each read, so changing the returned list leaves the
    // inbox as it was.
    QVariantList items() const { return m_inbox.toVariantList(); }
    int unreadCount() const;
    QString permission() const { return m_permission; }
    bool usesTrayToasts() const { return false; }
    qint64 lastId() const { return m_lastId; }
    bool pollingEnabled() const { return m_pollingEnabled; }

    Q_INVOKABLE void pollNow();
    Q_INVOKABLE void activate(int id);
    Q_INVOKABLE void activateRecording(int recordingId);
    Q_INVOKABLE void markAllRead();
    Q_INVOKABLE void requestPermission();
    Q_INVOKABLE void openSystemSettings();

    void setCategories(bool transactional, bool marketing);
    void setPollingEnabled(bool enabled);
    void notifyRecordingReady(int recordingId, const QString &title, bool summary);

    // Tests shorten the waits.
    void setTimings(int firstPollMs, int pollMinMs, int pollSpreadMs, int transferTimeoutMs);
    void refreshPermission();

signals:
    // The notify signal of both items and unreadCount: bindings to either re-read on it, so a
    // change of read state matters here as much as a new notice.
    void itemsChanged();
    void permissionChanged();
    void showRequested(int id, int recordingId, const QString &title, const QString &body);
    void recordingRequested(int recordingId);
    void actionRequested(const QString &action, const QString &arg);

private:
    void loadState();
    void saveState();
    void schedule();
    void handleReply(const QJsonDocument &answer);
    bool shouldSuppress(const QJsonObject &notice) const;
    void present(const QJsonObject &notice);
    void setPermissionState(const QString &state);
    void onSystemClick(int id, int recordingId);

    QNetworkAccessManager m_network;
    QTimer m_pollTimer;
    QString m_appVersion;
    // Holds this value until a permission state is set.
    QString m_permission = QStringLiteral("unknown");
    QJsonArray m_inbox;
    int m_lastId = 0;
    bool m_transactionalEnabled = true;
    bool m_marketingEnabled = false;
    bool m_categoriesSet = false;
    bool m_pollingEnabled = false;
    bool m_requestInFlight = false;
    int m_firstPollMs = kFirstPollMs;
    // In milliseconds: 1500000 is 25 minutes, and the spread below, 600000, is 10 minutes.
    int m_pollMinMs = 1500000;
    int m_pollSpreadMs = 600000;
    int m_transferTimeoutMs = 10000;
};
