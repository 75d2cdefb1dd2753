/*
 * Sends notifications over the session bus and maps clicks back to the notice and recording they
 * stand for. One shared Listener holds the click handler and two tables that are filled when the
 * service returns an id and pruned when it reports the notification closed. Showing takes two
 * calls in a row, first for the server's capabilities and then for the delivery itself. Calls do
 * not wait for the service: results arrive in callbacks.
 */
#include "Services/linux/SystemNotifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QVariantMap>

#include "Utils/Logger.h"
#include "Utils/linux/DesktopSettings.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral("../Services/linux/SystemNotifier.cpp"));
}

// Receives the service's signals and remembers what each delivered notification opens.
class Listener : public QObject
{
    Q_OBJECT
public:
    SystemNotifier::ClickHandler handler;
    QHash<uint, QPair<int, int>> targets;   // server id -> (notice id, recording id)
    QHash<QString, uint> byIdentifier;      // identifier -> server id, for replacing

    // Runs at install and again before each show, so a session bus that was not there at first
    // gets another try. Only when both signals are hooked up does it stop trying.
    void connectBus()
    {
        if (m_connected)
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        m_connected = bus.isConnected()
                      && bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                                     SLOT(onActionInvoked(uint, QString)))
                      && bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                                     SLOT(onClosed(uint, uint)));
    }

public slots:
    // Connected by its signature as text, so the parameter types here must match those in the SLOT
    // string in connectBus.
    void onActionInvoked(uint serverId, const QString &action)
    {
        // The key that show sends as its one action; other keys open nothing.
        if (action != QLatin1String("default"))
            return;
        // Ids that show did not record are ignored, as are clicks before a handler is installed.
        const auto it = targets.constFind(serverId);
        if (it == targets.constEnd() || !handler)
            return;
        handler(it->first, it->second);
    }
    void onClosed(uint serverId, uint)
    {
        targets.remove(serverId);
        // This table is keyed by identifier, so the id has to be searched for among the values. An
        // entry left behind would make the next show ask to replace a notification that is gone.
        // The iterator moves on through erase, since the erased one is no longer valid.
        for (auto it = byIdentifier.begin(); it != byIdentifier.end();) {
            if (it.value() == serverId)
                it = byIdentifier.erase(it);
            else
                ++it;
        }
    }

private:
    bool m_connected = false;
};

// Created at first use and never deleted, so it can serve as receiver and parent for calls still
// under way.
Listener *listener()
{
    static Listener *instance = new Listener;
    return instance;
}

QDBusMessage serviceCall(const QString &method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

// Hands done either the service's reply or an error message, so callers need only test the message
// type. Without a bus, done runs before this function returns; otherwise it runs later, from the
// event loop, after at most 5000 ms.
template<typename Done>
void callAsync(const QDBusMessage &message, Done done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        done(QDBusMessage::createError(QDBusError::Disconnected, QStringLiteral("no session bus")));
        return;
    }
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, 5000), listener());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, listener(), [watcher, done] {
        watcher->deleteLater();
        done(watcher->reply());
    });
}

} // namespace

// For example, R&D becomes R&amp;D, which a server that reads markup shows as R&D again.
QString SystemNotifier::escapeMarkup(const QString &text)
{
    return text.toHtmlEscaped();
}

// Keeps one handler: a second call replaces the first.
void SystemNotifier::install(ClickHandler handler)
{
    listener()->handler = std::move(handler);
    listener()->connectBus();
}

void SystemNotifier::queryPermission(PermissionCallback callback)
{
    callAsync(serviceCall(QStringLiteral("GetServerInformation")), [callback](const QDBusMessage &reply) {
        // An error, a timeout and a missing bus all count as unknown, not as a refusal.
        callback(reply.type() == QDBusMessage::ReplyMessage ? QStringLiteral("authorized")
                                                            : QStringLiteral("unknown"));
    });
}

void SystemNotifier::requestPermission(PermissionCallback callback)
{
    queryPermission(std::move(callback));
}

void SystemNotifier::show(const QString &identifier, const QString &title, const QString &body, int id,
                          int recordingId)
{
    listener()->connectBus();
    // The lambdas copy the texts and ids, because show has returned by the time the replies come.
    callAsync(serviceCall(QStringLiteral("GetCapabilities")), [=](const QDBusMessage &capsReply) {
        // A failed or empty answer leaves the list empty, and the notification is still sent, with
        // its body as it is.
        const QStringList caps = capsReply.type() == QDBusMessage::ReplyMessage && !capsReply.arguments().isEmpty()
                                     ? capsReply.arguments().constFirst().toStringList()
                                     : QStringList();
        // Notice texts come from the network: a server that reads markup gets them escaped.
        const QString shownBody = caps.contains(QLatin1String("body-markup")) ? escapeMarkup(body) : body;
        QDBusMessage notify = serviceCall(QStringLiteral("Notify"));
        // The service checks argument types and order, hence 0u and int(-1). Id 0 asks for a new
        // notification, and -1 leaves the display time to the server. If the service answered 7
        // for an identifier, the next show with that identifier sends 7 and so replaces it.
        notify << QCoreApplication::applicationName() << listener()->byIdentifier.value(identifier, 0u)
               << QString() << title << shownBody
               << QStringList{QStringLiteral("default"), QCoreApplication::translate("SystemNotifier", "Open")}
               << QVariantMap() << int(-1);
        callAsync(notify, [=](const QDBusMessage &reply) {
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                logLine(Logger::WARNING,
                        QStringLiteral("[SystemNotifier] Notify failed: %1").arg(reply.errorMessage()));
                return;
            }
            const uint serverId = reply.arguments().constFirst().toUInt();
            // Only now is the server's id known, so a click can be resolved from here on.
            listener()->targets.insert(serverId, {id, recordingId});
            listener()->byIdentifier.insert(identifier, serverId);
        });
    });
}

void SystemNotifier::openSettings()
{
    DesktopSettings().openNotificationSettings();
}

#include "SystemNotifier.moc"
