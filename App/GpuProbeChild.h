#pragma once

// The GPU trial child ("--probe-gpu", see GpuProbe): loads the one model its
// parent names on the device it names and exits with GpuProbe's exit codes.
// Nothing of the application exists in it.
namespace GpuProbeChild {

// The whole life of the child process; returns its exit code.
int run(int argc, char **argv);

} // namespace GpuProbeChild
