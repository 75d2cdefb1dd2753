#pragma once

#include <QString>

class LoudnessEnvelope;

// Checks of recorded files shared by the recording tests.
namespace TestSupport {

struct SoundInfo
{
    int rate = 0;
    int channels = 0;
    qint64 frames = 0;
    double seconds() const { return rate > 0 ? double(frames) / rate : 0.0; }
};

// The header of an audio file as libsndfile reads it; all zero when it cannot.
SoundInfo probeSound(const QString &path);

// Mean of a channel's window levels over the middle half of the take.
double meanLevel(const LoudnessEnvelope &env, int channel);
double maxLevel(const LoudnessEnvelope &env, int channel);

} // namespace TestSupport
