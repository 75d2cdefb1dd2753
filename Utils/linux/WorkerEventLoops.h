#pragma once

// Gives every thread started from now on, other than the application's own, Qt's own
// event loop in place of GLib's. Call it before the application object or any thread
// exists. A value the user set is left alone.
//
// GLib's loop wakes its thread with a system call for every event posted to it, even
// to a thread that is running and will see the event anyway; Qt's skips the call then.
// Qt's network thread posts one to itself and one to the reader for each 4 KiB it
// decrypts, so over TLS that was about a fifth of a download's processor time. Nothing in
// the program's worker threads relies on GLib's loop; the window's thread keeps it for
// the desktop's dialogs.
void useQtEventLoopsInWorkerThreads();
