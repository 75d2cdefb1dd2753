#include "App/AppStartup.h"
#include "App/GpuProbeChild.h"
#include "App/linux/CoreFiles.h"
#include "Setup/GpuProbe.h"
#include "Setup/linux/GgmlBackends.h"

int main(int argc, char *argv[])
{
    // No core file of this process or of the GPU trial child: it would hold the library's key.
    CoreFiles::disable();
    // Next, before anything else: the engines' OpenMP runtime read its settings when the program was loaded.
    GgmlBackends::restartWithOpenMpWaiting(argv);
    // A GPU trial child runs only the trial: nothing of the application exists in it.
    if (GpuProbe::isProbeInvocation(argc, argv))
        return GpuProbeChild::run(argc, argv);
    AppStartup app(argc, argv);
    return app.run();
}
