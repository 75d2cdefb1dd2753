#pragma once

#include <QElapsedTimer>
#include <QFuture>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

#include "Processing/TranscriptionWorker.h"
#include "Processing/SummaryWorker.h"
#include "Storage/LibraryStartup.h"
#include "Utils/CrashReporter.h"

class AnalyticsManager;
class AudioManager;
class ChatEngine;
class CrashUploader;
class DatabaseManager;
class DiagnosticsManager;
class DiarizationManager;
class LibraryLock;
class MacAudioSetupManager;
class ModelSetupManager;
class NotificationManager;
class ProcessingQueueManager;
class QApplication;
class QQmlApplicationEngine;
class RecordingManager;
class RecordingModel;
class RecordingProxyModel;
class ShellHandlers;
class SingleInstance;
class SummaryManager;
class TextExporter;
class TranscriptionManager;
class UpdateChecker;
class UsageEvents;

// The program from start to end: decides the process's role, prepares it, opens the
// library, makes and wires every manager, shows the window, runs the event loop and
// shuts down. One function per stage, in the order they run; the objects are members
// in order of creation and go in reverse order, the worker-owning ones first.
// A test builds it in its own process with its own arguments, window file and
// engines.
class AppStartup
{
public:
    struct Options
    {
        // The window's file; empty: the interface module's MainScreen.
        QUrl mainFile;
        // Engines for the transcription and summary workers; empty: the real ones.
        TranscriptionWorker::EngineFactory whisperEngines;
        SummaryWorker::EngineFactory llamaEngines;
        // Questions of the library steps; null: the real dialogs.
        StartupPrompter *prompter = nullptr;
    };

    // argc and argv must outlive the object (the application object keeps them). When
    // the process already has an application object (a test), it is used as it is.
    AppStartup(int &argc, char **argv);
    AppStartup(int &argc, char **argv, Options options);
    ~AppStartup();
    AppStartup(const AppStartup &) = delete;
    AppStartup &operator=(const AppStartup &) = delete;

    // The process's exit status: see the stages.
    int run();

    static constexpr const char *kVersion = "1.1.8";

    // What the stages made, for tests; null before their stage and after shutdown.
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    const CrashReporter::PreviousSession &previousSession() const { return m_previous; }
    ShellHandlers *handlers() const { return m_handlers.get(); }
    UsageEvents *usageEvents() const { return m_events.get(); }

private:
    // A stage returns nothing to let the start-up go on, or the exit status that ends it.
    using Stage = std::optional<int>;

    static void settleEnvironment();
    Stage role();
    Stage process();
    void translations();
    void engines();
    void banner();
    Stage library();
    void recordingStore();
    void audioCapture();
    void usageStatistics();
    void libraryViews();
    void modelSetup();
    void notifications();
    void workers();
    void chat();
    void resumeWork();
    Stage interface();
    int eventLoop();
    int shutdown(int status);
    void releaseRest();

    void logMilestone(const char *text) const;

    int &m_argc;
    char **m_argv;
    Options m_options;
    QStringList m_arguments;

    QElapsedTimer m_startupTimer;
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<SingleInstance> m_instance;
    // The settings file when it could not be cleaned: this run reads a cleaned copy
    // and saves nothing to it.
    QString m_unsavedSettingsFile;
    std::unique_ptr<StartupPrompter> m_ownPrompter;
    StartupPrompter *m_prompter = nullptr;
    std::unique_ptr<LibraryLock> m_libraryLock;
    // The handlers' state outlives every manager they serve: a signal emitted while
    // a manager is torn down still finds it.
    std::unique_ptr<ShellHandlers> m_handlers;
    std::unique_ptr<UsageEvents> m_events;
    CrashReporter::PreviousSession m_previous;
    // ffmpeg's version line for the banner, asked for while the engines load.
    QFuture<QString> m_ffmpegVersion;
    std::unique_ptr<DiagnosticsManager> m_diagnostics;
    std::unique_ptr<UpdateChecker> m_updateChecker;
    QString m_storageDirectory;
    LibraryStartup::OpenedLibrary m_library;
    std::unique_ptr<DatabaseManager> m_database;
    std::unique_ptr<RecordingManager> m_recordings;
    std::unique_ptr<AudioManager> m_audio;
    std::unique_ptr<AnalyticsManager> m_analytics;
    std::unique_ptr<CrashUploader> m_crashUploader;
    std::unique_ptr<MacAudioSetupManager> m_macAudioSetup;
    std::unique_ptr<RecordingModel> m_recordingModel;
    std::unique_ptr<RecordingProxyModel> m_recordingProxy;
    std::unique_ptr<TextExporter> m_textExporter;
    std::unique_ptr<ModelSetupManager> m_modelSetup;
    std::unique_ptr<NotificationManager> m_notifications;
    std::unique_ptr<TranscriptionManager> m_transcription;
    std::unique_ptr<SummaryManager> m_summary;
    std::unique_ptr<DiarizationManager> m_diarization;
    std::unique_ptr<ProcessingQueueManager> m_queue;
    std::unique_ptr<ChatEngine> m_chat;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
