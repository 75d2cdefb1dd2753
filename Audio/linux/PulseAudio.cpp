/*
 * Talks to a PulseAudio server through its threaded main loop, for three jobs: a one-time list of
 * devices, a watch for server changes, and a mono record stream. All three connect with
 * startContext() and waitUntilReady() and end with closeContext(). PulseAudio's callbacks run on
 * the loop thread with the loop's lock held; they signal the loop to wake a caller blocked in a
 * wait. Stopping joins that thread, so stop() must not be called from inside a callback.
 */
#include "Audio/linux/PulseAudio.h"

#include "Audio/RecordingWriter.h"

#include <pulse/pulseaudio.h>

#include <cstring>

namespace {

QString contextError(pa_context *context)
{
    // Without a context there is no error number to read, so the text is that of an unknown error.
    return QString::fromUtf8(pa_strerror(context ? pa_context_errno(context) : PA_ERR_UNKNOWN));
}

// Waits, with the loop's lock held, until the context is ready; false with the
// context's error once it has failed.
bool waitUntilReady(pa_threaded_mainloop *loop, pa_context *context, QString *error)
{
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            *error = contextError(context);
            return false;
        }
        // The wait gives up the lock while it sleeps and takes it again on return. Any signal can
        // end it, hence the fresh look at the state each time round.
        pa_threaded_mainloop_wait(loop);
    }
}

// Creates the loop and a context whose state changes go to onState(self), connects
// it and starts the loop; the error, or an empty text.
QString startContext(pa_threaded_mainloop *&loop, pa_context *&context, const char *name,
                     pa_context_notify_cb_t onState, void *self)
{
    // On failure, whatever was already created stays in `loop` and `context`, and the caller must
    // pass both to closeContext().
    loop = pa_threaded_mainloop_new();
    if (!loop)
        return QStringLiteral("Cannot create the PulseAudio main loop");
    context = pa_context_new(pa_threaded_mainloop_get_api(loop), name);
    if (!context)
        return QStringLiteral("Cannot create a PulseAudio context");
    // Set before connecting, so no state change is missed. No lock is needed yet, because the loop
    // thread does not run until the end of this function.
    pa_context_set_state_callback(context, onState, self);
    // The flag keeps the library from launching a server when none is running.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return contextError(context);
    if (pa_threaded_mainloop_start(loop) < 0)
        return QStringLiteral("Cannot start the PulseAudio main loop");
    return {};
}

// Detaches and frees the context and stops and frees the loop, whichever of them
// exists. detach() runs first under the loop's lock, to unhook what else hangs
// on the context.
template<typename Detach>
void closeContext(pa_threaded_mainloop *&loop, pa_context *&context, Detach &&detach)
{
    if (loop)
        pa_threaded_mainloop_lock(loop);
    detach();
    if (context) {
        // Disconnecting changes the state, which would otherwise call back into an object that is
        // being torn down.
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }
    if (loop) {
        // The lock must be released before the stop: the stop waits for the loop thread to end,
        // and that thread needs the lock to finish.
        pa_threaded_mainloop_unlock(loop);
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }
}

// A connected context on a running threaded main loop; the loop's lock is held
// by the caller around every use.
struct Connection
{
    // The context holds this object's address as callback data from open() on, so the object must
    // stay where it is until it is destroyed.
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;

    static void onState(pa_context *, void *self)
    {
        pa_threaded_mainloop_signal(static_cast<Connection *>(self)->loop, 0);
    }

    bool open(const char *name, QString *error)
    {
        // A failed open needs no cleanup here, as the destructor frees whatever exists.
        if (QString text = startContext(loop, context, name, &Connection::onState, this); !text.isEmpty()) {
            *error = std::move(text);
            return false;
        }
        pa_threaded_mainloop_lock(loop);
        const bool ready = waitUntilReady(loop, context, error);
        pa_threaded_mainloop_unlock(loop);
        return ready;
    }

    // Runs an operation to its end, under the lock.
    void wait(pa_operation *op)
    {
        // The request could not even be issued, so no callback will come to wait for.
        if (!op)
            return;
        // The operation's own callback has to signal the loop, or this would sleep on after it
        // finished. A lost connection signals through onState() and cancels the operation, which
        // ends the loop too.
        while (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            pa_threaded_mainloop_wait(loop);
        pa_operation_unref(op);
    }

    ~Connection()
    {
        closeContext(loop, context, [] {});
    }
};

// A text PulseAudio may leave unset.
QString paText(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

// What sources and sinks report alike.
template<typename Info>
PulseAudio::Device deviceFrom(const Info &info)
{
    PulseAudio::Device d;
    d.name = paText(info.name);
    d.description = paText(info.description);
    d.channels = info.channel_map.channels;
    return d;
}

// Lives on the stack of query(), which is sound because query() waits for each operation before it
// returns.
struct QueryState
{
    pa_threaded_mainloop *loop;
    PulseAudio::Snapshot *snapshot;
};

} // namespace

namespace PulseAudio {

Snapshot query()
{
    Snapshot snapshot;
    Connection c;
    if (!c.open("Tolvan devices", &snapshot.error))
        return snapshot;
    // Stays false when the server cannot be reached, which tells that case from a server without
    // devices.
    snapshot.connected = true;
    QueryState state{c.loop, &snapshot};

    pa_threaded_mainloop_lock(c.loop);
    c.wait(pa_context_get_server_info(
        c.context,
        [](pa_context *, const pa_server_info *info, void *data) {
            auto *s = static_cast<QueryState *>(data);
            // Null when the request failed; the default names then stay empty.
            if (info) {
                s->snapshot->defaultSource = paText(info->default_source_name);
                s->snapshot->defaultSink = paText(info->default_sink_name);
            }
            pa_threaded_mainloop_signal(s->loop, 0);
        },
        &state));
    c.wait(pa_context_get_source_info_list(
        c.context,
        [](pa_context *, const pa_source_info *info, int eol, void *data) {
            auto *s = static_cast<QueryState *>(data);
            // The callback runs once per device with eol 0, then once more with a nonzero eol for
            // the end of the list or an error, and no device.
            if (eol == 0 && info) {
                Device d = deviceFrom(*info);
                // A monitor source carries the index of the sink it listens to; a real input has
                // the invalid index here.
                d.isMonitor = info->monitor_of_sink != PA_INVALID_INDEX;
                s->snapshot->sources << d;
            }
            pa_threaded_mainloop_signal(s->loop, 0);
        },
        &state));
    c.wait(pa_context_get_sink_info_list(
        c.context,
        [](pa_context *, const pa_sink_info *info, int eol, void *data) {
            auto *s = static_cast<QueryState *>(data);
            if (eol == 0 && info) {
                Device d = deviceFrom(*info);
                d.monitor = paText(info->monitor_source_name);
                s->snapshot->sinks << d;
            }
            pa_threaded_mainloop_signal(s->loop, 0);
        },
        &state));
    pa_threaded_mainloop_unlock(c.loop);

    // The operations are over and nothing else touches the snapshot, so this needs no lock. The
    // defaults are known by name, so the devices are marked by comparing names.
    for (Device &d : snapshot.sources)
        d.isDefault = d.name == snapshot.defaultSource;
    for (Device &d : snapshot.sinks)
        d.isDefault = d.name == snapshot.defaultSink;
    return snapshot;
}

// Prefers the saved device, then the server's default, and returns an empty text when neither is
// usable. With a saved microphone unplugged and a monitor as the default source, the result is
// empty, so a monitor is not taken for an input.
QString chooseInput(const Snapshot &snapshot, const QString &saved, bool *usedSaved)
{
    if (usedSaved)
        *usedSaved = false;
    auto usable = [&](const QString &name) {
        for (const Device &d : snapshot.sources) {
            // The first source of that name decides, and a name that is not listed counts as
            // unusable.
            if (d.name == name)
                return !d.isMonitor && d.channels > 0;
        }
        return false;
    };
    if (!saved.isEmpty() && usable(saved)) {
        if (usedSaved)
            *usedSaved = true;
        return saved;
    }
    return usable(snapshot.defaultSource) ? snapshot.defaultSource : QString();
}

} // namespace PulseAudio

PulseServerWatch::~PulseServerWatch()
{
    stop();
}

void PulseServerWatch::contextState(pa_context *context, void *self)
{
    auto *s = static_cast<PulseServerWatch *>(self);
    // The exchange lets one loss through at most. A failure while start() is still waiting finds
    // m_running false and is left for start() to return as its error.
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) && s->m_running.exchange(false) && s->m_onLost)
        s->m_onLost(contextError(context));
    pa_threaded_mainloop_signal(s->m_loop, 0);
}

void PulseServerWatch::event(pa_context *, int type, uint32_t, void *self)
{
    auto *s = static_cast<PulseServerWatch *>(self);
    // The type packs the facility and the kind of change into one number, so the mask must come
    // before the comparison.
    if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER && s->m_running.load()
        && s->m_onChanged)
        s->m_onChanged();
}

bool PulseServerWatch::start(ChangedFn onServerChanged, LostFn onLost, QString *error)
{
    // Ends an earlier watch first, so that no loop thread is using the two callbacks while they
    // are replaced.
    stop();
    m_onChanged = std::move(onServerChanged);
    m_onLost = std::move(onLost);
    auto fail = [&](const QString &text) {
        // Must be called with the lock released, because stop() takes it and then joins the loop
        // thread.
        if (error)
            *error = text;
        stop();
        return false;
    };
    if (const QString text = startContext(m_loop, m_context, "Tolvan server events", &PulseServerWatch::contextState, this);
        !text.isEmpty())
        return fail(text);
    pa_threaded_mainloop_lock(m_loop);
    QString text;
    bool ok = waitUntilReady(m_loop, m_context, &text);
    if (ok) {
        // In place before the subscription is requested, so the first event already has a
        // receiver.
        pa_context_set_subscribe_callback(
            m_context,
            [](pa_context *c, pa_subscription_event_type_t type, uint32_t index, void *self) {
                event(c, int(type), index, self);
            },
            this);
        pa_operation *op = pa_context_subscribe(
            m_context, PA_SUBSCRIPTION_MASK_SERVER,
            [](pa_context *, int, void *loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0); },
            m_loop);
        if (!op) {
            ok = false;
            // Read while still locked and before fail() frees the context.
            text = contextError(m_context);
        } else {
            while (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
                pa_threaded_mainloop_wait(m_loop);
            pa_operation_unref(op);
        }
    }
    // Set under the lock, so the loop thread cannot slip in a state change between the successful
    // wait and this store.
    if (ok)
        m_running.store(true);
    pa_threaded_mainloop_unlock(m_loop);
    return ok ? true : fail(text);
}

void PulseServerWatch::stop()
{
    // Cleared before the lock is taken, so events that arrive while the watch closes are ignored.
    m_running.store(false);
    closeContext(m_loop, m_context, [this] {
        if (m_context)
            pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    });
}

PulseRecordStream::~PulseRecordStream()
{
    stop();
}

void PulseRecordStream::contextState(pa_context *context, void *self)
{
    auto *s = static_cast<PulseRecordStream *>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    // Before m_running is set, start() sees the failure in its own wait and returns it, so nothing
    // is reported here.
    if (!PA_CONTEXT_IS_GOOD(state) && s->m_running.load())
        s->reportStop(contextError(context));
    pa_threaded_mainloop_signal(s->m_loop, 0);
}

void PulseRecordStream::streamState(pa_stream *stream, void *self)
{
    auto *s = static_cast<PulseRecordStream *>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (!PA_STREAM_IS_GOOD(state) && s->m_running.load())
        s->reportStop(contextError(s->m_context));
    pa_threaded_mainloop_signal(s->m_loop, 0);
}

// Runs on the loop thread, and so does the handler it calls. stop() sets m_reported beforehand,
// which silences the report for a requested end.
void PulseRecordStream::reportStop(const QString &reason)
{
    // A dying server fails the stream and the context: one report.
    if (m_reported.exchange(true))
        return;
    m_running.store(false);
    if (m_onStopped)
        m_onStopped(reason);
}

void PulseRecordStream::readable(pa_stream *stream, size_t, void *self)
{
    auto *s = static_cast<PulseRecordStream *>(self);
    // One callback may stand for several fragments, so it reads until none is left.
    while (pa_stream_readable_size(stream) > 0) {
        const void *data = nullptr;
        size_t bytes = 0;
        // Zero bytes means an empty buffer, which must not be dropped. A hole has a length but no
        // data and does need the drop below.
        if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0)
            break;
        if (s->m_running.load() && s->m_onSamples) {
            // Stays 0, meaning unknown, while the stream has no timing data yet.
            qint64 time = 0;
            pa_usec_t latency = 0;
            int negative = 0;
            // The oldest unread sample was captured `latency` ago.
            if (pa_stream_get_latency(stream, &latency, &negative) == 0) {
                // Microseconds to nanoseconds: a latency of 20000 puts the capture 20,000,000 ns
                // before now. A negative latency moves it past now.
                const qint64 latencyNs = qint64(latency) * 1000 * (negative ? -1 : 1);
                time = RecordingWriter::nowNs() - latencyNs;
            }
            // The stream is mono, so one float is one frame: 3840 bytes hold 960.
            const size_t frames = bytes / sizeof(float);
            if (data) {
                s->m_onSamples(static_cast<const float *>(data), frames, time);
            } else {
                // A hole in the stream: silence of that length.
                for (size_t done = 0; done < frames;) {
                    // A hole of 10000 frames goes out as 4096, 4096 and 1808, with each piece's
                    // time moved on by the frames already sent.
                    const size_t n = std::min(frames - done, s->m_zeros.size());
                    s->m_onSamples(s->m_zeros.data(), n, time ? time + qint64(done) * 1'000'000'000 / SampleRate : 0);
                    done += n;
                }
            }
        }
        // Comes after the handler, because `data` is valid only until the drop.
        pa_stream_drop(stream);
    }
}

bool PulseRecordStream::start(const QString &device, const QString &streamName, size_t fragmentSamples,
                              bool followDevice, SamplesFn onSamples, StoppedFn onStopped, QString *error)
{
    // Has to precede the reset of m_reported below, since stop() sets that flag.
    stop();
    m_onSamples = std::move(onSamples);
    m_onStopped = std::move(onStopped);
    m_reported.store(false);
    // Allocated before the loop starts, so readable() finds it ready and has nothing to allocate
    // for a hole.
    m_zeros.assign(4096, 0.0f);
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        teardown();
        return false;
    };

    if (const QString text = startContext(m_loop, m_context, "Tolvan", &PulseRecordStream::contextState, this);
        !text.isEmpty())
        return fail(text);

    pa_threaded_mainloop_lock(m_loop);
    if (QString text; !waitUntilReady(m_loop, m_context, &text)) {
        pa_threaded_mainloop_unlock(m_loop);
        return fail(text);
    }

    // The server converts the device's own format, rate and channels to this one. readable()
    // relies on it when it casts the bytes to float and counts a float as a frame.
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32LE;
    spec.rate = SampleRate;
    spec.channels = 1;
    m_stream = pa_stream_new(m_context, streamName.toUtf8().constData(), &spec, nullptr);
    if (!m_stream) {
        const QString text = contextError(m_context);
        pa_threaded_mainloop_unlock(m_loop);
        return fail(text);
    }
    pa_stream_set_state_callback(m_stream, &PulseRecordStream::streamState, this);
    pa_stream_set_read_callback(m_stream, &PulseRecordStream::readable, this);
    pa_buffer_attr attr{};
    // The value -1 leaves a limit to the server. Of these fields, a record stream uses just
    // maxlength and fragsize.
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(-1);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    // In bytes: 480 samples make 1920. This sets how much sound arrives at a time, and with the
    // latency flag below the server tunes the device towards it.
    attr.fragsize = uint32_t(fragmentSamples * sizeof(float));
    // The two timing flags keep the figures fresh that pa_stream_get_latency() works from in
    // readable().
    int flags = PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE;
    // Pins the stream to its device; without the flag the server may move it to another source.
    if (!followDevice)
        flags |= PA_STREAM_DONT_MOVE;
    // Held in a variable because the connect call takes a pointer into it. An empty device passes
    // null instead, which selects the server's default source.
    const QByteArray name = device.toUtf8();
    if (pa_stream_connect_record(m_stream, device.isEmpty() ? nullptr : name.constData(), &attr,
                                 pa_stream_flags_t(flags))
        < 0) {
        const QString text = contextError(m_context);
        pa_threaded_mainloop_unlock(m_loop);
        return fail(text);
    }
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state)) {
            const QString text = contextError(m_context);
            pa_threaded_mainloop_unlock(m_loop);
            return fail(text);
        }
        pa_threaded_mainloop_wait(m_loop);
    }
    // Sound that arrived before this point was read and dropped by readable() without reaching the
    // handler.
    m_running.store(true);
    pa_threaded_mainloop_unlock(m_loop);
    return true;
}

void PulseRecordStream::stop()
{
    m_running.store(false);
    m_reported.store(true); // a stop we asked for is not reported
    teardown();
}

void PulseRecordStream::teardown()
{
    m_running.store(false);
    // The stream belongs to the context, so it is released first, under the same lock.
    closeContext(m_loop, m_context, [this] {
        if (!m_stream)
            return;
        // Both callbacks go before the disconnect, which would otherwise call streamState() once
        // more.
        pa_stream_set_read_callback(m_stream, nullptr, nullptr);
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        // A stream that failed or never connected has nothing to disconnect and is just released.
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)))
            pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    });
}
