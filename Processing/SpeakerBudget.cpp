/*
 * Estimates the memory that comparing voice samples pairwise takes, and chooses the segmentation
 * step and the moment to run from it. The steps are tried from fine to coarse against a budget
 * that planFor and waitForTranscript both take from clusteringBudget, so the two judge the same
 * plan.
 */
#include "SpeakerBudget.h"

#include <limits>

namespace SpeakerBudget {

namespace {
constexpr quint64 Ceiling = 1610612736ULL; // 1.5 GiB
constexpr double AvailableShare = 0.4;
constexpr float FineSteps[] = {0.1f, 0.2f, 0.3f};
constexpr float CoarsestStep = 0.5f;
constexpr double TranscriptionBytesPerHour = 697932185.6;
constexpr double EngineBytesPerHour = 246960619.52;
constexpr double FixedReserve = 1073741824.0;

Plan plan(double seconds, quint64 budget)
{
    for (float step : FineSteps) {
        const quint64 bytes = clusteringBytes(seconds, step);
        if (bytes <= budget)
            return {true, step, bytes};
    }
    const quint64 bytes = clusteringBytes(seconds, CoarsestStep);
    return {bytes <= budget, CoarsestStep, bytes};
}
} // namespace

quint64 clusteringBudget(unsigned long long availableBytes)
{
    if (availableBytes == 0)
        return Ceiling;
    const quint64 share = quint64(AvailableShare * double(availableBytes));
    return share < Ceiling ? share : Ceiling;
}

quint64 clusteringBytes(double seconds, float step)
{
    // Written with ! so that NaN ends here too.
    if (!(seconds > 0) || !(step > 0))
        return 0;
    // One hour at step 0.1 gives 3600 / 1 * 3 = 10800 samples and, at 8 bytes for each pair, about
    // 467 MB. Two hours need about 1.87 GB, over the ceiling, so plan goes on to step 0.2 and is
    // back at 467 MB.
    const double n = seconds / (double(step) * 10.0) * 3.0;
    const double bytes = n * (n - 1.0) * 0.5 * 8.0;
    if (!(bytes > 0))
        return 0;
    // Absurd lengths must not wrap around into a small figure that "fits".
    if (bytes >= 18446744073709551616.0)
        return std::numeric_limits<quint64>::max();
    return quint64(bytes);
}

Plan planFor(double seconds, unsigned long long availableBytes)
{
    if (!(seconds > 0))
        return {true, 0.1f, 0};
    return plan(seconds, clusteringBudget(availableBytes));
}

bool waitForTranscript(double seconds, unsigned long long availableBytes)
{
    if (!(seconds > 0) || availableBytes == 0)
        return false;
    const double hours = seconds / 3600.0;
    const double clustering = double(plan(seconds, clusteringBudget(availableBytes)).bytes);
    const double need = hours * TranscriptionBytesPerHour + hours * EngineBytesPerHour + clustering
                        + FixedReserve;
    return need > double(availableBytes);
}

} // namespace SpeakerBudget
