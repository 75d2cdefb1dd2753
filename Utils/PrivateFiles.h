#pragma once

#include <QString>

// The library, its database and recordings, the logs, crash records and settings hold
// every transcript and are the user's alone: folders 0700, files 0600, as a keychain or
// mail client keeps its files. A home folder is often readable by other local users.
namespace PrivateFiles {

// From now on, whatever this process and the programs it starts create is readable by
// its user alone. Called first thing at start-up.
void restrictNewFiles();

// Takes group and other permissions from root and everything below it (symbolic
// links are neither followed nor changed). Returns how many were narrowed.
int narrowTree(const QString &root);

// Takes group and other permissions from one file: a copy keeps its source's mode.
bool narrowFile(const QString &path);

} // namespace PrivateFiles
