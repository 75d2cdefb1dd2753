/*
 * Carries settings into the managers and passes their results on to one another. Each handler
 * reads the settings or resolved paths afresh when it is called and keeps no copy, apart from a
 * chat model path that has to wait. Both model handlers go through applyEngineModelPaths() before
 * they start the queue, so a run begins with the current paths. The member pointers are used
 * without a null check, so start-up must fill in those a handler touches before calling it.
 */
#include "App/ShellHandlers.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <memory>

#include "Audio/AudioManager.h"
#include "Processing/ChatEngine.h"
#include "Processing/ProcessingQueueManager.h"
#include "Processing/SummaryManager.h"
#include "Processing/TranscriptionManager.h"
#include "Services/AnalyticsManager.h"
#include "Services/CrashUploader.h"
#include "Services/NotificationManager.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Utils/AppSettings.h"
#include "Utils/CrashReporter.h"
#include "Utils/Logger.h"

namespace {

void log(const QString &message, Logger::LogLevel level = Logger::INFO)
{
    Logger::instance()->log(level, message, QStringLiteral("../main"));
}

} // namespace

// Offline mode outranks the statistics setting: with both on, analytics is switched off. The dumps
// are removed each time this runs offline, not just at the switch.
void ShellHandlers::applyPrivacySettings()
{
    const bool offline = settings->offlineMode();
    if (offline)
        CrashReporter::removeMemoryDumps();
    analytics->setEnabled(!offline && settings->sendUsageStatistics());
}

void ShellHandlers::applyNotificationSettings()
{
    // "system" is replaced by the locale's name, such as "de_DE", so the notification manager gets
    // a locale name rather than the keyword.
    QString language = settings->appLanguage();
    if (language == QLatin1String("system"))
        language = QLocale::system().name();
    notifications->language = language;
    notifications->setCategories(settings->notifyTransactional(), settings->notifyMarketing());
    notifications->processingNotices = settings->notifyProcessing();
    // Processing notices have no part in this: with those alone switched on, polling stays off.
    const bool polling = !settings->offlineMode() && (settings->notifyTransactional() || settings->notifyMarketing());
    notifications->setPollingEnabled(polling);
}

void ShellHandlers::applyComputeDevice()
{
    const QString device = settings->computeDevice();
    transcription->setComputeDevice(device);
    summary->setComputeDevice(device);
    chat->computeDevice = device;
}

void ShellHandlers::applyEngineModelPaths()
{
    const QString whisperPath = modelSetup->resolvedWhisperModelPath();
    const QString llamaPath = modelSetup->resolvedLlamaModelPath();
    transcription->setModelPath(whisperPath);
    summary->setModelPath(llamaPath);
    // A further change during the same answer overwrites the waiting path, so the latest one wins.
    if (chat->generating())
        pendingChatModelPath = llamaPath;
    else
        chat->setModelPath(llamaPath);
    const auto exists = [](const QString &path) {
        return !path.isEmpty() && QFileInfo::exists(path) ? QStringLiteral("yes") : QStringLiteral("no");
    };
    // The four-argument arg() fills all places in one pass, so a "%2" inside a path is not taken
    // for a placeholder.
    log(QStringLiteral("Engine model paths applied \u2014 whisper-model: %1 (exists=%2), llama-model: %3 (exists=%4)")
            .arg(whisperPath, exists(whisperPath), llamaPath, exists(llamaPath)));
}

void ShellHandlers::applyPendingChatModelPath()
{
    // An empty string means that nothing waits, which makes extra calls harmless.
    if (chat->generating() || pendingChatModelPath.isEmpty())
        return;
    chat->setModelPath(pendingChatModelPath);
    pendingChatModelPath.clear();
}

void ShellHandlers::forwardAudioDevices()
{
    audio->setAudioInputDeviceId(QString::fromUtf8(settings->audioInDeviceId()));
    audio->setAudioOutputDeviceId(QString::fromUtf8(settings->audioOutDeviceId()));
}

void ShellHandlers::offlineModeChanged()
{
    // The network permission changes first in both branches, so automatic downloads start only
    // once it has been given back.
    if (settings->offlineMode()) {
        modelSetup->setNetworkAllowed(false);
        modelSetup->cancelDownloads();
    } else {
        modelSetup->setNetworkAllowed(true);
        modelSetup->autoStartDownloads();
    }
}

void ShellHandlers::uploadCrashReportsIfAllowed()
{
    if (settings->sendCrashReports() && !settings->offlineMode())
        crashUploader->start();
}

void ShellHandlers::notifyReady(int recordingId, bool summary)
{
    // The caller owns the returned row, hence the unique_ptr. Without a row the notice still goes
    // out, with an empty title.
    const std::unique_ptr<Recording> recording(recordings->getRecording(recordingId));
    notifications->notifyRecordingReady(recordingId, recording ? recording->title() : QString(), summary);
}

void ShellHandlers::modelPathsResolved()
{
    applyEngineModelPaths();
    queue->startProcessing();
}

void ShellHandlers::modelItemReady(const QString &role)
{
    // Order matters: the engines get their paths, then the deferred summaries join the queue, and
    // only then does processing start.
    applyEngineModelPaths();
    // Summaries put off while the language model was missing.
    if (role == QLatin1String("llama"))
        queue->queueDeferredSummaries();
    queue->startProcessing();
}

void ShellHandlers::addFinishedRecording(const QString &filePath, int durationSeconds)
{
    log(QStringLiteral("New recording file created: %1 (%2s)").arg(Logger::pathTag(filePath)).arg(durationSeconds));
    // The captured application's name comes first; without one, the capture mode decides between
    // the two translated words. The time added is that of storing, not of the recording's start.
    QString title = audio->appName();
    if (title.isEmpty()) {
        const int mode = audio->captureMode();
        title = (mode == AppSettings::ScreenCaptureOnly || mode == AppSettings::ScreenCaptureAndMic)
                    ? QObject::tr("Meeting")
                    : QObject::tr("Recording");
    }
    title += QStringLiteral(" - ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const int id = recordings->addRecording(title, filePath, durationSeconds, true, QDateTime());
    // Ids count from 1, so anything lower is a failed insert. The audio manager gets its
    // confirmation only after the row exists; on failure the log entry is all that happens.
    if (id >= 1) {
        log(QStringLiteral("Recording added to database with ID: %1").arg(id));
        audio->confirmStored(filePath);
    } else {
        log(QStringLiteral("Failed to add recording to database: %1").arg(Logger::pathTag(filePath)), Logger::CRITICAL);
    }
}
