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

// Opens a file of the user's folders without ever waiting: a named pipe (or a socket or a
// device) put where a file of ours belongs would hold open() or the first read until
// another program answered, and start-up with it. flags are open()'s (O_RDONLY, or
// O_WRONLY with O_CREAT, O_APPEND, O_TRUNC); with followLinks false a symbolic link is
// refused too. Gives a blocking descriptor of a regular file, or -1 with errno set
// (ENXIO for anything that is not a regular file, ELOOP for a refused link).
int openRegular(const QString &path, int flags, bool followLinks);

} // namespace PrivateFiles
