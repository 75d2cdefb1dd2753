#pragma once

#include <QString>

class AnalyticsManager;
class AppSettings;
class AudioManager;
class ChatEngine;
class CrashUploader;
class ModelSetupManager;
class NotificationManager;
class ProcessingQueueManager;
class RecordingManager;
class SummaryManager;
class TranscriptionManager;

// What the start-up code does when a setting or a manager changes: settings pushed
// into the managers, models that arrive handed to the engines and the queue, ready
// notices, finished takes added to the library. It holds plain pointers, filled in
// as start-up makes the managers, and owns nothing it points to.
class ShellHandlers
{
public:
    AppSettings *settings = nullptr;
    AudioManager *audio = nullptr;
    RecordingManager *recordings = nullptr;
    AnalyticsManager *analytics = nullptr;
    CrashUploader *crashUploader = nullptr;
    ModelSetupManager *modelSetup = nullptr;
    NotificationManager *notifications = nullptr;
    TranscriptionManager *transcription = nullptr;
    SummaryManager *summary = nullptr;
    ProcessingQueueManager *queue = nullptr;
    ChatEngine *chat = nullptr;

    // A language-model path that waits for the chat answer being generated.
    QString pendingChatModelPath;

    // Usage events only while the user allows them and the program may use the network.
    void applyPrivacySettings();
    void applyNotificationSettings();
    void applyComputeDevice();
    // A chat answer being generated keeps its model: the new path waits.
    void applyEngineModelPaths();
    void applyPendingChatModelPath();

    void forwardAudioDevices();
    void offlineModeChanged();
    void uploadCrashReportsIfAllowed();
    void notifyReady(int recordingId, bool summary);
    void modelPathsResolved();
    void modelItemReady(const QString &role);
    void addFinishedRecording(const QString &filePath, int durationSeconds);
};
