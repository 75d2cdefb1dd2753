#include "SoundCheck.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>

#include "Audio/LoudnessEnvelope.h"

namespace TestSupport {

SoundInfo probeSound(const QString &path)
{
    SF_INFO info{};
    SNDFILE *f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!f)
        return {};
    sf_close(f);
    return {info.samplerate, info.channels, info.frames};
}

double meanLevel(const LoudnessEnvelope &env, int channel)
{
    const int windows = env.windowCount();
    double sum = 0;
    int n = 0;
    for (int w = windows / 4; w < windows * 3 / 4; ++w, ++n)
        sum += env.at(w, channel);
    return n ? sum / n : 0.0;
}

double maxLevel(const LoudnessEnvelope &env, int channel)
{
    double m = 0;
    for (int w = 0; w < env.windowCount(); ++w)
        m = std::max(m, double(env.at(w, channel)));
    return m;
}

} // namespace TestSupport
