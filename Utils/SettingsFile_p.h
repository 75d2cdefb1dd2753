#pragma once

#include <QByteArray>
#include <QString>

// The settings file's reader shared with the guard of the stores (SettingsGuard.cpp).
namespace SettingsFileDetail {

void logWarning(const QString &text);
// Replaces the file, under its lock unless the caller holds it; false with the reason
// when it cannot.
bool rewrite(const QString &path, const QByteArray &data, QString *error, bool lockHeld = false);
// Cleans the file at path (rewritten unless told not to); kept is what the file should
// hold. Gives how many values went, or -1 when the file could not be rewritten or is no
// regular file.
int clean(const QString &path, const QString &group, QByteArray *kept, bool rewriteFile = true);

} // namespace SettingsFileDetail
