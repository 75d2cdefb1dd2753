#pragma once

#include <QByteArray>
#include <QString>

#include <cmath>
#include <functional>
#include <vector>

enum class PassOutcome { Done, Failed, Cancelled };

struct CancellationStats
{
    double inputEnergy = 0.0;
    double outputEnergy = 0.0;
    double reductionDb() const
    {
        if (outputEnergy <= 0.0)
            return inputEnergy > 0.0 ? 99.0 : 0.0;
        return 10.0 * std::log10(inputEnergy / outputEnergy);
    }
};

// Writes the scratch file: the echo-cancelled microphone beside the system sound
// as recorded. The canceller is what costs, so the take is cut into segments
// that run side by side; each segment's canceller first adapts on the audio
// before it, and only the segment itself is written. A canceller learns the
// echo only while the far side talks, so when it said too little just before
// a segment, the warm-up also takes the stretches further back where it
// talked, as a single pass would have remembered them. The cut depends on the
// take alone, so the result is the same on any number of threads, and a take
// of one segment gets exactly a single pass.
//
// partPath is the take's two-channel part file, frames its frames at sampleRate;
// delayMs the echo's delay and farLevels the system channel's 20 ms levels as
// recorded (unshifted). report receives the pass's share of the finishing
// progress and returns false to cancel; it is called on the calling thread only.
PassOutcome runEchoPass(const QString &partPath, const QString &scratchPath, int sampleRate, qint64 frames,
                        int delayMs, const std::vector<float> &farLevels, const QByteArray &headerBytes,
                        const std::function<bool(int)> &report, CancellationStats &stats);
