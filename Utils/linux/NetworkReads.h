#pragma once

#include <QtGlobal>

#include <vector>

// What Qt's network threads read from their sockets. Qt's network access reads
// each manager's HTTP connections in a thread of its own, and the kernel counts
// every thread's reads: what a thread read is what came over the network for
// that manager's connections, whether or not any of it became an answer's body.
namespace NetworkReads {

// Whether the system tells what a thread read.
bool available();
// The network threads there are now (a thread takes its name a moment after it
// starts, and is listed from then on).
std::vector<long> threads();
// The bytes the network thread has read so far; -1 once it is gone or is another
// thread.
qint64 bytesRead(long tid);

} // namespace NetworkReads
