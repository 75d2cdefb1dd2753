#include "Utils/linux/WorkerEventLoops.h"

#include <QByteArray>

void useQtEventLoopsInWorkerThreads()
{
    // Read by Qt as each thread starts: any value that is not empty turns GLib's loop
    // off for threads other than the main one.
    if (qEnvironmentVariableIsEmpty("QT_NO_THREADED_GLIB"))
        qputenv("QT_NO_THREADED_GLIB", "1");
}
