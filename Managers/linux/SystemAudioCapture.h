#pragma once

#include "Managers/SystemAudioSink.h"
#include "Managers/linux/PulseAudio.h"

#include <memory>

// The sound of all applications: a record stream on the default sink's monitor.
// It cannot leave out this program's own playback.
class SystemAudioCapture
{
public:
    explicit SystemAudioCapture(std::shared_ptr<SystemAudioSink> sink);
    ~SystemAudioCapture();
    SystemAudioCapture(const SystemAudioCapture &) = delete;
    SystemAudioCapture &operator=(const SystemAudioCapture &) = delete;

    // Synchronous; false with the reason when the stream cannot start. A stream
    // that stops later reports once through the sink's onStopped.
    bool startCapture(QString *error = nullptr);
    // After it returns the sink hears nothing more from this capture.
    void stopCapture();

private:
    std::shared_ptr<SystemAudioSink> m_sink;
    PulseRecordStream m_stream;
};
