/*
 * Sends ShowItems to the desktop's file manager over the session bus without blocking the caller.
 * Each request carries a fresh startupId(), and both outcomes, no bus or a finished call, reach
 * the caller through done.
 */
#include "Utils/linux/FileManager.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDateTime>
#include <QSysInfo>
#include <QUrl>

namespace FileManager {

QString startupId()
{
    static int counter = 0;
    QString app = QCoreApplication::applicationName().simplified();
    app.replace(QLatin1Char(' '), QLatin1Char('_'));
    // With the name "My App", process 4321 and host "pc", the first id is My_App-4321-pc-reveal1-
    // followed by the time in milliseconds. The counter keeps two ids made within the same
    // millisecond apart.
    return QStringLiteral("%1-%2-%3-reveal%4-%5")
        .arg(app.isEmpty() ? QStringLiteral("tolvan") : app)
        .arg(QCoreApplication::applicationPid())
        .arg(QSysInfo::machineHostName())
        .arg(++counter)
        .arg(QDateTime::currentMSecsSinceEpoch());
}

void showItem(const QString &path, QObject *context, std::function<void(const QString &error)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Queued, so done never runs before showItem returns, just as with a real reply.
        QMetaObject::invokeMethod(context, [done] { done(QStringLiteral("no session bus")); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // A URI, percent-encoded: spaces, "#" and non-ASCII names reach the file manager intact.
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << startupId();
    // A child of context, so the watcher goes with it; a call unanswered after kTimeoutMs finishes
    // as an error.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, done] {
        watcher->deleteLater();
        // An empty string means success to done, so an error without a name is passed on as
        // "error".
        if (!watcher->isError())
            done(QString());
        else
            done(watcher->error().name().isEmpty() ? QStringLiteral("error") : watcher->error().name());
    });
}

} // namespace FileManager
