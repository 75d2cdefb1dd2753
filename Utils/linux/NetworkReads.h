#pragma once

#include <QtGlobal>

// What the process's network threads have read from their sockets. Qt's network
// access reads each manager's HTTP connections in a thread of its own, and the
// kernel counts every thread's reads: the sum over those threads is what came
// over the network, whether or not any of it became an answer's body.
namespace NetworkReads {

// Bytes read by the network threads since the first call, never going back (a
// thread that ends keeps what it read); -1 where the system does not tell. With
// `rescan` the list of threads is read again at once (a manager's thread starts
// with its first request), else at most once a second.
qint64 total(bool rescan = false);

} // namespace NetworkReads
