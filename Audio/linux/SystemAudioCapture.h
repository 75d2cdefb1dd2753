#pragma once

#include "Audio/SystemAudioSink.h"
#include "Audio/linux/PulseAudio.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// The sound of all applications: a record stream on the default output's monitor.
// It follows the default output: when the user switches it (a headset plugged in)
// or it goes away, the new default's monitor is opened within a short gap, which
// the writer fills with silence from the stream times. Only when no output's
// monitor can be had does the sink hear onStopped. It cannot leave out this
// program's own playback.
class SystemAudioCapture
{
public:
    explicit SystemAudioCapture(std::shared_ptr<SystemAudioSink> sink);
    ~SystemAudioCapture();
    SystemAudioCapture(const SystemAudioCapture &) = delete;
    SystemAudioCapture &operator=(const SystemAudioCapture &) = delete;

    // Synchronous; false with the reason when the stream cannot start. A stream
    // that stops later for good reports once through the sink's onStopped.
    bool startCapture(QString *error = nullptr);
    // After it returns the sink hears nothing more from this capture.
    void stopCapture();

private:
    // What the follower thread is asked to look at.
    enum Event : unsigned { DefaultChanged = 1, StreamEnded = 2, ServerLost = 4, Quit = 8 };

    bool openMonitor(QString *sinkName, QString *error);
    void post(unsigned event, const QString &reason = {});
    void follow();
    bool reopen(const QString &why);

    std::shared_ptr<SystemAudioSink> m_sink;
    std::unique_ptr<PulseRecordStream> m_stream; // the follower's once it runs
    PulseServerWatch m_watch;
    QString m_sinkName; // the default output whose monitor is recorded
    std::thread m_follower;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    unsigned m_events = 0;
    QString m_reason;
};
