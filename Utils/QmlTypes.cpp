/*
 * Makes four C++ classes creatable from QML, once per process however often it is called; it must
 * run before QML that imports the module is loaded, or that import fails.
 */
#include "Utils/QmlTypes.h"

#include <QtQml/qqml.h>

#include "Managers/AudioDeviceModel.h"
#include "Storage/RecordingProxyModel.h"
#include "Utils/AppSettings.h"
#include "Utils/linux/DesktopSettings.h"

namespace Tolvan {

void registerQmlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // One line per type: qmlRegisterType<T>("Havrel", 1, 0, "T");
    qmlRegisterType<AppSettings>("Havrel", 1, 0, "AppSettings");
    qmlRegisterType<AudioDeviceModel>("Havrel", 1, 0, "AudioDeviceModel");
    qmlRegisterType<DesktopSettings>("Havrel", 1, 0, "DesktopSettings");
    qmlRegisterType<RecordingProxyModel>("Havrel", 1, 0, "RecordingProxyModel");
}

} // namespace Tolvan
