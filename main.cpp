#include "App/AppStartup.h"
#include "App/GpuProbeChild.h"
#include "Setup/GpuProbe.h"

int main(int argc, char *argv[])
{
    // A GPU trial child runs only the trial: nothing of the application exists in it.
    if (GpuProbe::isProbeInvocation(argc, argv))
        return GpuProbeChild::run(argc, argv);
    AppStartup app(argc, argv);
    return app.run();
}
