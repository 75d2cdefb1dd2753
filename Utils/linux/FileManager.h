#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Shows files in the desktop's file manager through org.freedesktop.FileManager1 on the
// session bus: the item is selected in its folder.
namespace FileManager {

// Asks the file manager to show `path` selected in its folder. `done` receives an empty
// string once the file manager took the call, otherwise why it did not: the bus error's
// name ("org.freedesktop.DBus.Error.ServiceUnknown" when none runs) or "no session bus".
// `done` runs later on `context`'s thread, never when `context` is gone first.
void showItem(const QString &path, QObject *context, std::function<void(const QString &error)> done);

// A fresh startup-notification id for one request, so the file manager's window can take
// the focus.
QString startupId();

inline constexpr int kTimeoutMs = 10000;

} // namespace FileManager
