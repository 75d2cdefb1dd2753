#include "Audio/linux/SystemAudioCapture.h"

#include "Utils/Logger.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace {

// How long a lost monitor waits for the server to name a new default output.
constexpr auto kNewDefaultWait = std::chrono::milliseconds(1500);

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

} // namespace

SystemAudioCapture::SystemAudioCapture(std::shared_ptr<SystemAudioSink> sink)
    : m_sink(std::move(sink))
{
}

SystemAudioCapture::~SystemAudioCapture()
{
    stopCapture();
}

// Opens a stream on the default output's monitor, naming that output.
bool SystemAudioCapture::openMonitor(QString *sinkName, QString *error)
{
    const PulseAudio::Snapshot snapshot = PulseAudio::query();
    *sinkName = snapshot.defaultSink;
    // The monitor of the named output, not "the default's": a later change of the
    // default must not move this stream under the follower's feet.
    QString device = PulseRecordStream::defaultMonitor();
    for (const PulseAudio::Device &output : snapshot.sinks) {
        if (output.name == snapshot.defaultSink && !output.monitor.isEmpty())
            device = output.monitor;
    }
    auto stream = std::make_unique<PulseRecordStream>();
    std::shared_ptr<SystemAudioSink> sink = m_sink;
    const bool ok = stream->start(
        device, QStringLiteral("Tolvan system audio"), 4096, false,
        [sink](const float *mono, size_t frames, qint64 time) {
            float peak = 0.0f;
            for (size_t i = 0; i < frames; ++i)
                peak = std::max(peak, std::fabs(mono[i]));
            sink->onSamples(mono, frames, time);
            sink->onPeak(peak);
        },
        [this](const QString &why) { post(StreamEnded, why); }, error);
    if (!ok)
        return false;
    std::lock_guard lock(m_mutex);
    m_stream = std::move(stream);
    return true;
}

bool SystemAudioCapture::startCapture(QString *error)
{
    QString reason;
    // Without the server's events the capture still records, only without following.
    if (!m_watch.start([this] { post(DefaultChanged); }, [this](const QString &why) { post(ServerLost, why); }, &reason))
        logLine(Logger::WARNING, QStringLiteral("[SystemAudioCapture] Cannot follow the default output: %1").arg(reason));
    if (!openMonitor(&m_sinkName, &reason)) {
        m_watch.stop();
        logLine(Logger::WARNING, QStringLiteral("[SystemAudioCapture] %1").arg(reason));
        if (error)
            *error = reason;
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        m_events = 0;
    }
    m_follower = std::thread([this] { follow(); });
    logLine(Logger::INFO, QStringLiteral("[SystemAudioCapture] Capturing all app audio from the output \"%1\"").arg(m_sinkName));
    return true;
}

void SystemAudioCapture::stopCapture()
{
    if (m_follower.joinable()) {
        post(Quit);
        m_follower.join();
    }
    m_watch.stop();
    std::unique_ptr<PulseRecordStream> stream;
    {
        std::lock_guard lock(m_mutex);
        stream = std::move(m_stream);
    }
    if (stream)
        stream->stop();
}

void SystemAudioCapture::post(unsigned event, const QString &reason)
{
    {
        std::lock_guard lock(m_mutex);
        m_events |= event;
        if (!reason.isEmpty())
            m_reason = reason;
    }
    m_wake.notify_one();
}

// The follower thread: reopens the monitor when the default output changes or the
// recorded one goes away; reports a loss only when no monitor can be opened.
void SystemAudioCapture::follow()
{
    for (;;) {
        unsigned events = 0;
        QString reason;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_events != 0; });
            events = std::exchange(m_events, 0u);
            reason = m_reason;
        }
        if (events & Quit)
            return;
        if (events & ServerLost) {
            m_sink->onStopped(reason);
            return;
        }
        if (events & StreamEnded) {
            // The output went away; the server names another default soon after,
            // if it has one.
            if (!(events & DefaultChanged)) {
                std::unique_lock lock(m_mutex);
                m_wake.wait_for(lock, kNewDefaultWait,
                                [this] { return (m_events & (DefaultChanged | Quit | ServerLost)) != 0; });
                if (m_events & (Quit | ServerLost))
                    continue;
            }
            if (!reopen(reason)) {
                m_sink->onStopped(reason);
                return;
            }
            continue;
        }
        if ((events & DefaultChanged) && PulseAudio::query().defaultSink != m_sinkName && !reopen(reason)) {
            m_sink->onStopped(QStringLiteral("The new default output cannot be recorded"));
            return;
        }
    }
}

// Closes the current stream and opens the default output's monitor.
bool SystemAudioCapture::reopen(const QString &why)
{
    std::unique_ptr<PulseRecordStream> old;
    {
        std::lock_guard lock(m_mutex);
        old = std::move(m_stream);
    }
    if (old)
        old->stop();
    const QString previous = m_sinkName;
    QString error;
    if (!openMonitor(&m_sinkName, &error)) {
        logLine(Logger::WARNING, QStringLiteral("[SystemAudioCapture] No output to record after \"%1\" (%2): %3")
                                     .arg(previous, why.isEmpty() ? QStringLiteral("default changed") : why, error));
        return false;
    }
    logLine(Logger::INFO, QStringLiteral("[SystemAudioCapture] Following the default output: \"%1\" -> \"%2\"")
                              .arg(previous, m_sinkName));
    return true;
}
