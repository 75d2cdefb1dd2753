#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

#include <cstdint>

// The PulseAudio side of capture and device lists (works on PipeWire through its
// PulseAudio server). Each object has its own threaded main loop, so the
// microphone and the system sound are delivered on threads of their own.
namespace PulseAudio {

struct Device
{
    QString name;        // the stable identifier
    QString description; // what the user sees
    int channels = 0;
    bool isMonitor = false;
    bool isDefault = false;
    QString monitor; // a sink's monitor source
};

struct Snapshot
{
    bool connected = false;
    QString error;
    QString defaultSource;
    QString defaultSink;
    QList<Device> sources; // monitors included, flagged
    QList<Device> sinks;
};

// Reads the server's sources, sinks and defaults; synchronous.
Snapshot query();

// The input a microphone take should record from: the saved source when it still
// exists, else the default source. Monitors never count as inputs. Empty when
// there is none. `usedSaved` tells whether the saved source was found.
QString chooseInput(const Snapshot &snapshot, const QString &saved, bool *usedSaved = nullptr);

} // namespace PulseAudio

// The server's own events: a change of its defaults (the default output, the
// default input) and the end of the connection. Callbacks run on the watcher's
// thread; after stop() returns none runs.
class PulseServerWatch
{
public:
    using ChangedFn = std::function<void()>;
    using LostFn = std::function<void(const QString &)>;

    PulseServerWatch() = default;
    ~PulseServerWatch();
    PulseServerWatch(const PulseServerWatch &) = delete;
    PulseServerWatch &operator=(const PulseServerWatch &) = delete;

    // Connects and subscribes; false with the reason when the server cannot be reached.
    bool start(ChangedFn onServerChanged, LostFn onLost, QString *error);
    void stop();

private:
    static void contextState(pa_context *context, void *self);
    static void event(pa_context *context, int type, uint32_t index, void *self);

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    ChangedFn m_onChanged;
    LostFn m_onLost;
    std::atomic<bool> m_running{false};
};

// One 48 kHz mono float record stream.
class PulseRecordStream
{
public:
    // Samples, frame count, host-clock time of the first sample (0 when unknown).
    using SamplesFn = std::function<void(const float *, size_t, qint64)>;
    using StoppedFn = std::function<void(const QString &)>;

    static constexpr int SampleRate = 48000;
    // The default sink's monitor: the sound that all applications play.
    static QString defaultMonitor() { return QStringLiteral("@DEFAULT_MONITOR@"); }

    PulseRecordStream() = default;
    ~PulseRecordStream();
    PulseRecordStream(const PulseRecordStream &) = delete;
    PulseRecordStream &operator=(const PulseRecordStream &) = delete;

    // Connects and waits until the stream records or fails. device empty: the
    // default source. followDevice false: the stream ends (one stop report) when
    // its device goes away instead of moving to another one. Callbacks run on the
    // stream's own thread; onStopped is called at most once and never after stop().
    bool start(const QString &device, const QString &streamName, size_t fragmentSamples, bool followDevice,
               SamplesFn onSamples, StoppedFn onStopped, QString *error);
    // After it returns no callback runs.
    void stop();
    bool isRunning() const { return m_running.load(); }

private:
    static void contextState(pa_context *context, void *self);
    static void streamState(pa_stream *stream, void *self);
    static void readable(pa_stream *stream, size_t bytes, void *self);
    void reportStop(const QString &reason);
    void teardown();

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    SamplesFn m_onSamples;
    StoppedFn m_onStopped;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_reported{false};
    std::vector<float> m_zeros;
};
