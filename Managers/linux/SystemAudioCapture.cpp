/*
 * Passes the sound of the default monitor to a SystemAudioSink. The stream's callbacks forward
 * samples, peaks and a late stop, so startCapture must succeed before the sink hears anything.
 */
#include "Managers/linux/SystemAudioCapture.h"

#include "Utils/Logger.h"

#include <cmath>

SystemAudioCapture::SystemAudioCapture(std::shared_ptr<SystemAudioSink> sink)
    : m_sink(std::move(sink))
{
}

SystemAudioCapture::~SystemAudioCapture()
{
    stopCapture();
}

bool SystemAudioCapture::startCapture(QString *error)
{
    // The callbacks hold their own reference to the sink and not this object, so the sink lives as
    // long as they do.
    std::shared_ptr<SystemAudioSink> sink = m_sink;
    QString reason;
    const bool ok = m_stream.start(
        PulseRecordStream::defaultMonitor(), QStringLiteral("Tolvan system audio"), 4096, false,
        [sink](const float *mono, size_t frames, qint64 time) {
            // The peak is the largest absolute value in the block: -0.5 and 0.2 give 0.5, and an
            // empty block gives 0.
            float peak = 0.0f;
            for (size_t i = 0; i < frames; ++i)
                peak = std::max(peak, std::fabs(mono[i]));
            sink->onSamples(mono, frames, time);
            sink->onPeak(peak);
        },
        [sink](const QString &why) {
            Logger::instance()->log(Logger::WARNING, QStringLiteral("[SystemAudioCapture] Stream stopped: %1").arg(why),
                                    QStringLiteral(__FILE__));
            sink->onStopped(why);
        },
        &reason);
    if (!ok) {
        Logger::instance()->log(Logger::WARNING, QStringLiteral("[SystemAudioCapture] %1").arg(reason),
                                QStringLiteral(__FILE__));
        if (error)
            *error = reason;
        return false;
    }
    Logger::instance()->log(Logger::INFO, QStringLiteral("[SystemAudioCapture] Capturing all app audio"),
                            QStringLiteral(__FILE__));
    return true;
}

void SystemAudioCapture::stopCapture()
{
    m_stream.stop();
}
