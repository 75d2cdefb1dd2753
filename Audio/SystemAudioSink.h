#pragma once

#include <QString>

#include <cstddef>

// Receiver of the other applications' sound: mono samples with their host time,
// the peak of each buffer, and one stop reason when the stream ends by itself.
class SystemAudioSink
{
public:
    virtual ~SystemAudioSink() = default;
    virtual void onSamples(const float *mono, size_t frames, qint64 hostTimeNs) = 0;
    virtual void onPeak(float peak) = 0;
    virtual void onStopped(const QString &reason) = 0;
};
