// A stand-in for the desktop's notification service on the test's session bus.
// Usage: tst_notify_standin [--markup]
// It records every Notify call, answers GetServerInformation and GetCapabilities
// ("body-markup" only with --markup), and on the test's request emits the
// service's signals. It prints "ready" once it owns the name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

class StandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    bool markup = false;
    QStringList calls;
    uint nextId = 100;
    QSet<uint> live;

public slots:
    QStringList GetCapabilities()
    {
        QStringList caps{QStringLiteral("actions"), QStringLiteral("body")};
        if (markup)
            caps.append(QStringLiteral("body-markup"));
        return caps;
    }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("stand-in");
    }
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(icon);
        Q_UNUSED(hints);
        // An id that is not showing gets a new notification.
        const uint id = live.contains(replacesId) ? replacesId : nextId++;
        live.insert(id);
        QJsonObject call{{"app", appName},       {"replaces", int(replacesId)}, {"summary", summary},
                         {"body", body},         {"actions", QJsonValue::fromVariant(actions)},
                         {"timeout", timeout},   {"id", int(id)}};
        calls.append(QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)));
        return id;
    }
    void CloseNotification(uint id) { EmitClosed(id, 3); }

    // For the test.
    QStringList RecordedCalls() { return calls; }
    void EmitAction(uint id, const QString &action) { emit ActionInvoked(id, action); }
    void EmitClosed(uint id, uint reason)
    {
        live.remove(id);
        emit NotificationClosed(id, reason);
    }

signals:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    StandIn standIn;
    standIn.markup = app.arguments().contains(QStringLiteral("--markup"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &standIn,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        || !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fputs("no bus\n", stdout);
        return 1;
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}

#include "notify_standin.moc"
