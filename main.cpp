#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>

#include <memory>
#include <optional>

#include "Managers/AnalyticsManager.h"
#include "Managers/AudioManager.h"
#include "Managers/ChatEngine.h"
#include "Managers/MacAudioSetupManager.h"
#include "Managers/NotificationManager.h"
#include "Managers/SummaryManager.h"
#include "Managers/UpdateChecker.h"
#include "Processing/ComputeDevices.h"
#include "Processing/DiarizationManager.h"
#include "Processing/LlamaContext.h"
#include "Processing/ProcessingQueueManager.h"
#include "Processing/TranscriptionManager.h"
#include "Processing/TranscriptionRecords.h"
#include "Processing/WhisperEngine.h"
#include "Setup/ModelRecommendation.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/DatabaseManager.h"
#include "Storage/LibraryLock.h"
#include "Storage/LibraryStartup.h"
#include "Storage/RecordingManager.h"
#include "Storage/RecordingModel.h"
#include "Storage/RecordingProxyModel.h"
#include "Utils/AppSettings.h"
#include "Utils/AudioConverter.h"
#include "Utils/CrashReporter.h"
#include "Utils/CrashUploader.h"
#include "Utils/DiagnosticsManager.h"
#include "Utils/DependencyVersions.h"
#include "Utils/EnginePolicy.h"
#include "Utils/GpuProbe.h"
#include "Utils/InstallIdentity.h"
#include "Utils/LibraryPaths.h"
#include "Utils/LocalOnlyNetwork.h"
#include "Utils/PrivateFiles.h"
#include "Utils/Logger.h"
#include "Utils/SystemInfo.h"
#include "Utils/TextExporter.h"

namespace {

const QString kAppVersion = QStringLiteral("1.1.8");
// The window: type MainScreen of the interface's module.
const QString kQmlModule = QStringLiteral("Havrel");
const QString kMainType = QStringLiteral("MainScreen");

void logInfo(const QString &message, Logger::LogLevel level = Logger::INFO)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

void logMilestone(const char *text, const QElapsedTimer &timer)
{
    logInfo(QString::fromLatin1(text).arg(timer.elapsed()));
}

void logBanner()
{
    const QString rule(40, QLatin1Char('='));
    logInfo(rule);
    logInfo(QStringLiteral("Tolvan Desktop Application Starting"));
    logInfo(QStringLiteral("Version: %1").arg(kAppVersion));
    logInfo(QStringLiteral("Dependencies: %1")
                .arg(DependencyVersions::summary(AudioConverter::defaultFfmpegPath())));
    logInfo(rule);
}

// Dumps written by versions before 1.1.7 are removed once per installation.
void removeOldMemoryDumpsOnce()
{
    QSettings native;
    const QString key = QStringLiteral("crash/dumpsBefore117Removed");
    if (native.value(key).toBool())
        return;
    CrashReporter::removeMemoryDumps();
    native.setValue(key, true);
}

// Converter scratch plus the list files an interrupted conversion leaves in the records folder.
int sweepLeftoverTemporaryFiles(const QString &recordsFolder)
{
    int removed = AudioConverter::sweepScratch();
    const QFileInfoList lists = QDir(recordsFolder).entryInfoList(
        {QStringLiteral("*_input.txt")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : lists) {
        if (QFile::remove(info.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

// A finished take (or a recovered one) becomes a library row.
void addFinishedRecording(AudioManager *audioManager, RecordingManager *recordingManager,
                          const QString &filePath, int durationSeconds)
{
    Logger::instance()->log(Logger::INFO,
                            QStringLiteral("New recording file created: %1 (%2s)").arg(filePath).arg(durationSeconds),
                            QStringLiteral("../main"));
    QString title = audioManager->appName();
    if (title.isEmpty()) {
        const int mode = audioManager->captureMode();
        title = (mode == AppSettings::ScreenCaptureOnly || mode == AppSettings::ScreenCaptureAndMic)
                    ? QObject::tr("Meeting")
                    : QObject::tr("Recording");
    }
    title += QStringLiteral(" - ")
             + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const int id = recordingManager->addRecording(title, filePath, durationSeconds, true, QDateTime());
    if (id >= 1) {
        logInfo(QStringLiteral("Recording added to database with ID: %1").arg(id));
        audioManager->confirmStored(filePath);
    } else
        logInfo(QStringLiteral("Failed to add recording to database: %1").arg(filePath), Logger::CRITICAL);
}

// Usage events go out only when the user allows them and the program may use the network.
void applyPrivacySettings(AppSettings *settings, AnalyticsManager *analytics)
{
    const bool offline = settings->offlineMode();
    if (offline)
        CrashReporter::removeMemoryDumps();
    analytics->setEnabled(!offline && settings->sendUsageStatistics());
}

void applyNotificationSettings(AppSettings *settings, NotificationManager *notifications)
{
    QString language = settings->appLanguage();
    if (language == QLatin1String("system"))
        language = QLocale::system().name();
    notifications->language = language;
    notifications->setCategories(settings->notifyTransactional(), settings->notifyMarketing());
    notifications->processingNotices = settings->notifyProcessing();
    const bool polling = !settings->offlineMode()
                         && (settings->notifyTransactional() || settings->notifyMarketing());
    notifications->setPollingEnabled(polling);
}

void applyComputeDevice(AppSettings *settings, TranscriptionManager *transcription, SummaryManager *summary,
                        ChatEngine *chat)
{
    const QString device = settings->computeDevice();
    transcription->setComputeDevice(device);
    summary->setComputeDevice(device);
    chat->computeDevice = device;
}

// A chat answer being generated keeps its model: the new path waits in pendingChatModel.
void applyEngineModelPaths(ModelSetupManager *setup, TranscriptionManager *transcription,
                           SummaryManager *summary, ChatEngine *chat, QString *pendingChatModel)
{
    const QString whisperPath = setup->resolvedWhisperModelPath();
    const QString llamaPath = setup->resolvedLlamaModelPath();
    transcription->setModelPath(whisperPath);
    summary->setModelPath(llamaPath);
    if (chat->generating())
        *pendingChatModel = llamaPath;
    else
        chat->setModelPath(llamaPath);
    const auto exists = [](const QString &path) {
        return !path.isEmpty() && QFileInfo::exists(path) ? QStringLiteral("yes") : QStringLiteral("no");
    };
    logInfo(QStringLiteral("Engine model paths applied \u2014 whisper-model: %1 (exists=%2), llama-model: %3 (exists=%4)")
                .arg(whisperPath, exists(whisperPath), llamaPath, exists(llamaPath)));
}

} // namespace

int main(int argc, char *argv[])
{
    // A GPU trial child runs only the trial: nothing of the application exists in it.
    if (GpuProbe::isProbeInvocation(argc, argv))
        return GpuProbe::runChild(argc, argv);

    QElapsedTimer startupTimer;
    startupTimer.start();
    // Before anything is written: the library, logs, crash records and settings are
    // the user's alone.
    PrivateFiles::restrictNewFiles();

    QApplication app(argc, argv);
    // Closing the window hides it: the program lives on in the tray until it is told to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(QStringLiteral("Havrel Labs"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("havrel.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvan"));
    QCoreApplication::setApplicationVersion(kAppVersion);

    AppSettings *settings = AppSettings::instance();

    Logger::instance();
    qInstallMessageHandler(Logger::messageHandler);
    logMilestone("startup: logger ready at %1 ms", startupTimer);

    // The library folder is held for the whole run: a second program on the
    // same library opens nothing of it.
    DialogStartupPrompter prompter;
    LibraryLock libraryLock;
    if (!LibraryStartup::claimLibrary(libraryLock, LibraryStartup::libraryRootFor(settings->storageDirectory()),
                                      prompter))
        return 0;

    const CrashReporter::PreviousSession previousSession = CrashReporter::install(kAppVersion);
    // A run stopped by a termination signal says nothing about the GPU.
    if (!previousSession.unclean)
        EnginePolicy::noteCleanExit();
    else if (!previousSession.stopped)
        EnginePolicy::noteUncleanExit(previousSession.stage, previousSession.version,
                                      !previousSession.reportPath.isEmpty());
    removeOldMemoryDumpsOnce();
    DiagnosticsManager diagnosticsManager(previousSession, kAppVersion, QStringLiteral("direct"));

    // A value the user set is left alone.
    if (qEnvironmentVariableIsEmpty("GGML_METAL_TENSOR_DISABLE")
        && qEnvironmentVariableIsEmpty("GGML_METAL_TENSOR_ENABLE"))
        qputenv("GGML_METAL_TENSOR_DISABLE", "1");
    ComputeDevices::logAvailable();

    // Records that speech recognition sends across threads, and whisper's log.
    qRegisterMetaType<TranscriptionResult>();
    qRegisterMetaType<TranscriptionSegment>();
    qRegisterMetaType<QList<TranscriptionSegment>>();
    qRegisterMetaType<TranscriptCheckpoint>();
    qRegisterMetaType<LlamaParams>();
    WhisperEngine::installLogHandler();
    // The language-model backend, once, on the main thread.
    LlamaContext::installLogHandler();
    LlamaContext::initBackend();
    logMilestone("startup: engines initialised at %1 ms", startupTimer);

    UpdateChecker updateChecker(kAppVersion);
    if (updateChecker.available()) {
        if (settings->offlineMode())
            logInfo(QStringLiteral("Offline mode: skipping the startup update check"));
        else
            updateChecker.checkInBackground();
    }

    logBanner();
    if (SystemInfo::x64OnArm64())
        logInfo(QStringLiteral("startup: the x64 build is running emulated on an ARM64 PC; "
                               "the ARM64 build is recommended"),
                Logger::WARNING);
    logInfo(QStringLiteral("Storage directory: %1").arg(settings->storageDirectory()));

    // The library: a pending move first, then the database with its key.
    QString storageDirectory = settings->storageDirectory();
    if (!LibraryStartup::runPendingLibraryMove(settings, storageDirectory, prompter)
        || !LibraryStartup::claimLibrary(libraryLock, LibraryStartup::libraryRootFor(storageDirectory), prompter)) {
        CrashReporter::markCleanExit();
        return 0;
    }
    DatabaseManager database;
    LibraryStartup::OpenedLibrary library;
    if (!LibraryStartup::openLibraryDatabase(settings, storageDirectory, database, prompter,
                                             LibraryStartup::keychainKeySource(), &library)) {
        // The user chose to quit: not a crash for the next start to report.
        CrashReporter::markCleanExit();
        return -1;
    }
    if (!LibraryStartup::claimLibrary(libraryLock, library.root, prompter)) {
        CrashReporter::markCleanExit();
        return 0;
    }
    const QString recordsFolder = library.recordsDir;
    logInfo(QStringLiteral("Database opened successfully"));
    LibraryPaths::setLibraryDir(library.root);
    int sideFilesLeft = 0;
    const int sideFilesMoved = LibraryPaths::adoptSideFiles(&sideFilesLeft);
    if (sideFilesMoved > 0 || sideFilesLeft > 0)
        logInfo(QStringLiteral("startup: %1 side file(s) moved into the library, %2 could not be moved")
                    .arg(sideFilesMoved)
                    .arg(sideFilesLeft));
    const int appDataScratch = LibraryPaths::sweepAppDataScratch();
    if (appDataScratch > 0)
        logInfo(QStringLiteral("startup: removed %1 scratch file(s) from the app's data folder").arg(appDataScratch));

    const int leftovers = sweepLeftoverTemporaryFiles(recordsFolder);
    if (leftovers > 0)
        logInfo(QStringLiteral("startup: removed %1 leftover temporary file(s)").arg(leftovers));

    RecordingManager recordingManager;
    recordingManager.init(QString::fromLatin1(DatabaseManager::CONNECTION_NAME));
    recordingManager.relinkMovedFiles(recordsFolder);
    recordingManager.adoptStrandedRecordings(recordsFolder);
    logMilestone("startup: database ready at %1 ms", startupTimer);

    logInfo(QStringLiteral("Initializing AudioManager"));
    AudioManager audioManager;
    audioManager.setAudioInputDeviceId(QString::fromUtf8(settings->audioInDeviceId()));
    audioManager.setAudioOutputDeviceId(QString::fromUtf8(settings->audioOutDeviceId()));
    audioManager.setStorageDirectory(recordsFolder);
    audioManager.setCaptureMode(settings->captureMode());
    QObject::connect(settings, &AppSettings::audioInDeviceIdChanged, &audioManager, [settings, &audioManager] {
        audioManager.setAudioInputDeviceId(QString::fromUtf8(settings->audioInDeviceId()));
    });
    QObject::connect(settings, &AppSettings::audioOutDeviceIdChanged, &audioManager, [settings, &audioManager] {
        audioManager.setAudioOutputDeviceId(QString::fromUtf8(settings->audioOutDeviceId()));
    });

    InstallIdentity::initialise(settings->onboardingCompleted());

    AnalyticsManager analyticsManager(kAppVersion, InstallIdentity::deviceId(),
                                      QString::fromLatin1(DatabaseManager::CONNECTION_NAME));
    applyPrivacySettings(settings, &analyticsManager);
    const auto privacyChanged = [settings, &analyticsManager] { applyPrivacySettings(settings, &analyticsManager); };
    QObject::connect(settings, &AppSettings::sendUsageStatisticsChanged, &analyticsManager, privacyChanged);
    QObject::connect(settings, &AppSettings::offlineModeChanged, &analyticsManager, privacyChanged);
    CrashUploader crashUploader;
    crashUploader.deviceId = InstallIdentity::deviceId();
    crashUploader.appVersion = kAppVersion;
    QTimer::singleShot(5000, Qt::CoarseTimer, &crashUploader, [settings, &crashUploader] {
        if (settings->sendCrashReports() && !settings->offlineMode())
            crashUploader.start();
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &analyticsManager, &AnalyticsManager::flush);

    MacAudioSetupManager macAudioSetupManager;
    qDebug() << "[main] AudioManager initialized with input:" << audioManager.audioInputDeviceId()
             << "output:" << audioManager.audioOutputDeviceId() << "storage:" << audioManager.storageDirectory();

    RecordingModel recordingModel(&recordingManager);
    RecordingProxyModel recordingProxyModel;
    recordingProxyModel.setSourceModel(&recordingModel);
    TextExporter textExporter;

    // Model setup: the network switch follows offline mode from the start, the
    // first speech model is chosen once, then the status check and the
    // automatic download of missing models.
    ModelSetupManager modelSetupManager;
    modelSetupManager.setNetworkAllowed(!settings->offlineMode());
    if (!ModelSetupManager::whisperSelectionStored()) {
        if (settings->onboardingCompleted())
            ModelSetupManager::applyInitialWhisperSelection(true, QString());
        else if (InstallIdentity::launchCount() < 2)
            ModelSetupManager::applyInitialWhisperSelection(
                false, ModelRecommendation::whisperIdFor(ModelRecommendation::thisMachine(true)));
        else
            ModelSetupManager::applyInitialWhisperSelection(true, QString());
    }
    modelSetupManager.checkStatus();
    modelSetupManager.autoStartDownloads();
    QObject::connect(settings, &AppSettings::offlineModeChanged, &modelSetupManager, [settings, &modelSetupManager] {
        if (settings->offlineMode()) {
            modelSetupManager.setNetworkAllowed(false);
            modelSetupManager.cancelDownloads();
        } else {
            modelSetupManager.setNetworkAllowed(true);
            modelSetupManager.autoStartDownloads();
        }
    });
    QObject::connect(settings, &AppSettings::appLanguageChanged, &modelSetupManager,
                     &ModelSetupManager::itemsChanged);

    NotificationManager notificationManager(kAppVersion);
    notificationManager.deviceId = InstallIdentity::deviceId();
    notificationManager.modelSetup = &modelSetupManager;
    notificationManager.analytics = &analyticsManager;
    applyNotificationSettings(settings, &notificationManager);
    const auto notificationSettingsChanged = [settings, &notificationManager] {
        applyNotificationSettings(settings, &notificationManager);
    };
    for (auto changed : {&AppSettings::notifyTransactionalChanged, &AppSettings::notifyMarketingChanged,
                         &AppSettings::notifyProcessingChanged, &AppSettings::offlineModeChanged,
                         &AppSettings::appLanguageChanged})
        QObject::connect(settings, changed, &notificationManager, notificationSettingsChanged);

    // Everything that owns a worker thread, in one object: at shutdown its members go in
    // reverse order (chat first), each stopping its worker with a bounded wait, before
    // the language-model backend is freed.
    struct Workers
    {
        Workers(RecordingManager *recordings, const QString &chatModel)
            : queue(recordings, &transcription, &summary)
            , chat(chatModel)
        {
        }
        TranscriptionManager transcription;
        SummaryManager summary;
        DiarizationManager diarization;
        ProcessingQueueManager queue;
        QString pendingChatModel;
        ChatEngine chat;
    };
    std::optional<Workers> workers;
    workers.emplace(&recordingManager, modelSetupManager.resolvedLlamaModelPath());
    TranscriptionManager &transcriptionManager = workers->transcription;
    SummaryManager &summaryManager = workers->summary;
    DiarizationManager &diarizationManager = workers->diarization;
    ProcessingQueueManager &processingQueueManager = workers->queue;
    ChatEngine &chatEngine = workers->chat;
    QString &pendingChatModel = workers->pendingChatModel;

    diarizationManager.recordingLibrary = &recordingManager;
    diarizationManager.setModelSetupManager(&modelSetupManager);
    processingQueueManager.setModelSetupManager(&modelSetupManager);
    processingQueueManager.setDiarizationManager(&diarizationManager);
    processingQueueManager.setFallbackLanguage(settings->appLanguage());
    QObject::connect(settings, &AppSettings::appLanguageChanged, &processingQueueManager,
                     [settings, &processingQueueManager] {
                         processingQueueManager.setFallbackLanguage(settings->appLanguage());
                     });
    transcriptionManager.setLanguage(settings->transcriptionLanguage());
    QObject::connect(settings, &AppSettings::transcriptionLanguageChanged, &transcriptionManager,
                     [settings, &transcriptionManager] {
                         transcriptionManager.setLanguage(settings->transcriptionLanguage());
                     });
    transcriptionManager.setVocabulary(settings->transcriptionVocabulary());
    QObject::connect(settings, &AppSettings::transcriptionVocabularyChanged, &transcriptionManager,
                     [settings, &transcriptionManager] {
                         transcriptionManager.setVocabulary(settings->transcriptionVocabulary());
                     });
    QObject::connect(settings, &AppSettings::appLanguageChanged, &modelSetupManager,
                     &ModelSetupManager::itemsChanged, Qt::QueuedConnection);

    chatEngine.setRecordingManager(&recordingManager);
    const auto computeDeviceChanged = [settings, &transcriptionManager, &summaryManager, &chatEngine] {
        applyComputeDevice(settings, &transcriptionManager, &summaryManager, &chatEngine);
    };
    computeDeviceChanged();
    QObject::connect(settings, &AppSettings::computeDeviceChanged, &chatEngine, computeDeviceChanged);
    QObject::connect(&diagnosticsManager, &DiagnosticsManager::cpuFallbackChanged, &chatEngine,
                     computeDeviceChanged);
    QObject::connect(&chatEngine, &ChatEngine::generatingChanged, &chatEngine, [&chatEngine, &pendingChatModel] {
        if (chatEngine.generating() || pendingChatModel.isNull())
            return;
        chatEngine.setModelPath(pendingChatModel);
        pendingChatModel = QString();
    });
    const auto modelPathsChanged = [&modelSetupManager, &transcriptionManager, &summaryManager, &chatEngine,
                                    &pendingChatModel] {
        applyEngineModelPaths(&modelSetupManager, &transcriptionManager, &summaryManager, &chatEngine,
                              &pendingChatModel);
    };
    modelPathsChanged();
    QObject::connect(&modelSetupManager, &ModelSetupManager::pathsResolved, &modelSetupManager, modelPathsChanged,
                     Qt::DirectConnection);
    QObject::connect(&modelSetupManager, &ModelSetupManager::itemReady, &modelSetupManager, modelPathsChanged,
                     Qt::DirectConnection);
    QObject::connect(&modelSetupManager, &ModelSetupManager::selectionChanged, &chatEngine, modelPathsChanged);

    // Part files of a run that ended mid-take; their results arrive through the
    // event loop, after the library hand-off below is connected.
    audioManager.recoverOrphanedRecordings();
    QTimer::singleShot(0, &recordingManager, [&recordingManager] {
        recordingManager.backfillDurationsAsync(AudioConverter::defaultFfmpegPath());
    });
    // Rows an earlier run left mid-processing are queued again before any screen exists.
    processingQueueManager.startProcessing();
    QObject::connect(&audioManager, &AudioManager::recordingFinished, &audioManager,
                     [&audioManager, &recordingManager](const QString &filePath, int durationSeconds) {
                         addFinishedRecording(&audioManager, &recordingManager, filePath, durationSeconds);
                     },
                     Qt::DirectConnection);

    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    logMilestone("startup: services ready at %1 ms", startupTimer);

    auto engine = std::make_unique<QQmlApplicationEngine>();
    // Text on screen (model Markdown above all) loads nothing from the network.
    LocalOnlyNetworkFactory::install(engine.get());
    QQmlContext *context = engine->rootContext();
    // Crash records upload by themselves only where there is a service to take them.
    const bool crashUploadAvailable =
        !QSettings().value(QStringLiteral("service/api_base")).toString().trimmed().isEmpty();
    const QList<std::pair<const char *, QVariant>> contextProperties = {
        {"appVersion", kAppVersion},
        {"isDevBuild", false},
        {"appSettings", QVariant::fromValue(settings)},
        {"audioManager", QVariant::fromValue(&audioManager)},
        {"diagnosticsManager", QVariant::fromValue(&diagnosticsManager)},
        {"crashUploadAvailable", crashUploadAvailable},
        {"diarizationManager", QVariant::fromValue(&diarizationManager)},
        {"recordingManager", QVariant::fromValue(&recordingManager)},
        {"recordingModel", QVariant::fromValue(&recordingModel)},
        {"recordingProxyModel", QVariant::fromValue(&recordingProxyModel)},
        {"transcriptionManager", QVariant::fromValue(&transcriptionManager)},
        {"summaryManager", QVariant::fromValue(&summaryManager)},
        {"processingQueueManager", QVariant::fromValue(&processingQueueManager)},
        {"recordsDir", recordsFolder},
        {"analyticsManager", QVariant::fromValue(&analyticsManager)},
        {"notificationManager", QVariant::fromValue(&notificationManager)},
        {"updateChecker", QVariant::fromValue(&updateChecker)},
        {"modelSetupManager", QVariant::fromValue(&modelSetupManager)},
        {"textExporter", QVariant::fromValue(&textExporter)},
        {"chatEngine", QVariant::fromValue(&chatEngine)},
        {"macAudioSetupManager", QVariant::fromValue(&macAudioSetupManager)},
    };
    for (const auto &[name, value] : contextProperties) {
        if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
            context->setContextProperty(QString::fromLatin1(name), value.value<QObject *>());
        else
            context->setContextProperty(QString::fromLatin1(name), value);
    }

    // The window's own inputs.
    engine->setInitialProperties({
        {QStringLiteral("audioManager"), QVariant::fromValue(&audioManager)},
        {QStringLiteral("recordingManager"), QVariant::fromValue(&recordingManager)},
        {QStringLiteral("recordingModel"), QVariant::fromValue(&recordingModel)},
        {QStringLiteral("macAudioSetupManager"), QVariant::fromValue(&macAudioSetupManager)},
        {QStringLiteral("modelSetupManager"), QVariant::fromValue(&modelSetupManager)},
        {QStringLiteral("chatEngine"), QVariant::fromValue(&chatEngine)},
        {QStringLiteral("recordsDir"), recordsFolder},
        {QStringLiteral("crashUploadAvailable"), crashUploadAvailable},
        {QStringLiteral("appVersion"), kAppVersion},
    });
    QObject::connect(engine.get(), &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
    engine->loadFromModule(kQmlModule, kMainType);
    logMilestone("startup: QML loaded at %1 ms", startupTimer);

    const QList<QObject *> roots = engine->rootObjects();
    // The window asks, the shell ends the program.
    if (!roots.isEmpty())
        QObject::connect(roots.first(), SIGNAL(quitApproved()), &app, SLOT(quit()), Qt::QueuedConnection);
    if (auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first())) {
        auto firstFrame = std::make_shared<QMetaObject::Connection>();
        *firstFrame = QObject::connect(window, &QQuickWindow::frameSwapped, window,
                                       [firstFrame, &startupTimer] {
                                           if (!*firstFrame)
                                               return;
                                           logMilestone("startup: first frame at %1 ms", startupTimer);
                                           QObject::disconnect(*firstFrame);
                                           *firstFrame = {};
                                       },
                                       Qt::QueuedConnection);
    }

    CrashReporter::setStage("idle");
    const int status = app.exec();

    // The interface goes first, then every worker (each with its bounded wait); the
    // language-model backend is freed only once no worker can use it. The other managers
    // follow in reverse order of creation when this scope ends.
    engine.reset();
    workers.reset();
    LlamaContext::freeBackend();
    // A take finished while quitting reaches the library before the managers go.
    audioManager.finishBeforeQuit();
    CrashReporter::markCleanExit();
    return status;
}
