#pragma once

#include <QString>

#include <functional>

// The program's system notifications over the desktop's notification service
// (org.freedesktop.Notifications on the session bus): permission state, delivery
// of a notification that says what a click opens, click reports and the
// notification settings. Callers re-post the callbacks to their own thread.
class SystemNotifier
{
public:
    using ClickHandler = std::function<void(int id, int recordingId)>;
    using PermissionCallback = std::function<void(const QString &state)>;

    // Makes handler the one that receives clicks (notice id, recording id).
    static void install(ClickHandler handler);
    // "authorized" when the notification service answers, else "unknown".
    static void queryPermission(PermissionCallback callback);
    // The service asks nobody for permission: the same as queryPermission.
    static void requestPermission(PermissionCallback callback);
    // Delivers one notification; returns before the service has it. A later
    // notification with the same identifier replaces it.
    static void show(const QString &identifier, const QString &title, const QString &body, int id,
                     int recordingId);
    static void openSettings();

    // For body text on servers that read markup.
    static QString escapeMarkup(const QString &text);

private:
    SystemNotifier() = delete;
};
