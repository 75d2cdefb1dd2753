#include "Utils/linux/WorkerEventLoops.h"

#include <QByteArray>

#include "Utils/ProgramEnvironment.h"

void useQtEventLoopsInWorkerThreads()
{
    // Read by Qt as each thread starts: any value that is not empty turns GLib's loop
    // off for threads other than the main one.
    ProgramEnvironment::set("QT_NO_THREADED_GLIB", "1", ProgramEnvironment::UsersValue::Keep);
}
