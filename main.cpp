#include "Utils/AppStartup.h"
#include "Utils/GpuProbe.h"

int main(int argc, char *argv[])
{
    // A GPU trial child runs only the trial: nothing of the application exists in it.
    if (GpuProbe::isProbeInvocation(argc, argv))
        return GpuProbe::runChild(argc, argv);
    AppStartup app(argc, argv);
    return app.run();
}
