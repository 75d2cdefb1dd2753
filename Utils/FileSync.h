#pragma once

#include <QString>

// Makes data durable before something that depends on it happens (an original
// deleted, a move reported done).
namespace FileSync {

// fsync of a file's data and size.
bool syncFile(const QString &path);
// fsync of a folder, so the names created or renamed in it survive a crash.
bool syncDirectory(const QString &path);

} // namespace FileSync
