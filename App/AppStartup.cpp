#include "App/AppStartup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "App/DependencyVersions.h"
#include "App/DesktopIdentity.h"
#include "App/LocalOnlyNetwork.h"
#include "App/ShellHandlers.h"
#include "App/Translations.h"
#include "App/UsageEvents.h"
#include "Audio/AudioConverter.h"
#include "Audio/AudioManager.h"
#include "Audio/MacAudioSetupManager.h"
#include "Processing/ChatEngine.h"
#include "Processing/DiarizationManager.h"
#include "Processing/EngineLibraries.h"
#include "Processing/LlamaContext.h"
#include "Processing/ProcessingQueueManager.h"
#include "Processing/SummaryManager.h"
#include "Processing/TranscriptionManager.h"
#include "Processing/WhisperEngine.h"
#include "Services/AnalyticsManager.h"
#include "Services/CrashUploader.h"
#include "Services/DiagnosticsManager.h"
#include "Services/NotificationManager.h"
#include "Services/UpdateChecker.h"
#include "Setup/ComputeDevices.h"
#include "Setup/EnginePolicy.h"
#include "Setup/ModelRecommendation.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/DatabaseManager.h"
#include "Storage/LibraryLock.h"
#include "Storage/RecordingManager.h"
#include "Storage/RecordingModel.h"
#include "Storage/RecordingProxyModel.h"
#include "Storage/TextExporter.h"
#include "Storage/TranscriptionRecords.h"
#include "Utils/AppSettings.h"
#include "Utils/InstallIdentity.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"
#include "Utils/SettingsFile.h"
#include "Utils/PrivateFiles.h"
#include "Utils/ProgramEnvironment.h"
#include "Utils/SystemInfo.h"
#include "Utils/WorkerThread.h"
#include "Utils/linux/ExternalOpen.h"
#include "Utils/linux/HeapRetention.h"
#include "Utils/linux/QtDesktopFiles.h"
#include "Utils/linux/WorkerEventLoops.h"

#include <cstdio>
#include <unistd.h>
#include "App/linux/MediaLibraries.h"
#include "App/linux/SceneGraphChoice.h"
#include "App/linux/SingleInstance.h"
#include "Setup/GpuProbe.h"
#include "Utils/NativeSettings.h"

namespace {

const QString kQmlModule = QStringLiteral("Havrel");
const QString kMainType = QStringLiteral("MainScreen");
// After the first frame, when the window's start-up work (the review screen built 3 s
// after it) is done and the window idles.
constexpr int kHandBackAfterFirstFrameMs = 5000;

QString version()
{
    return QString::fromLatin1(AppStartup::kVersion);
}

// What the environment's settling did about the media libraries, for the banner.
QStringList &mediaLibraryNotes()
{
    static QStringList notes;
    return notes;
}

void logInfo(const QString &message, Logger::LogLevel level = Logger::INFO)
{
    Logger::instance()->log(level, message, QStringLiteral("../main"));
}

// Qt's messages to the log. FFmpeg's come at FFmpeg's own level (QT_FFMPEG_DEBUG): its
// warnings and errors go to the log as any; its debug and info lines (a stream's metadata
// in fragments, every render device it tries, each frame's format) go nowhere.
void logQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtDebugMsg || type == QtInfoMsg)
        && (message.startsWith(u"FFmpeg log: ") || message.startsWith(u"\"FFmpeg log: ")))
        return;
    Logger::messageHandler(type, context, message);
}

// Converter scratch plus the list files an interrupted conversion leaves in the records folder.
int sweepLeftoverTemporaryFiles(const QString &recordsFolder)
{
    int removed = AudioConverter::sweepScratch();
    const QFileInfoList lists = QDir(recordsFolder).entryInfoList({QStringLiteral("*_input.txt")},
                                                                   QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : lists) {
        if (QFile::remove(info.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace

AppStartup::AppStartup(int &argc, char **argv)
    : AppStartup(argc, argv, Options())
{
}

AppStartup::AppStartup(int &argc, char **argv, Options options)
    : m_argc(argc)
    , m_argv(argv)
    , m_options(std::move(options))
{
    for (int i = 0; i < argc; ++i)
        m_arguments.append(QString::fromLocal8Bit(argv[i]));
    settleEnvironment();
}

// Every change of the environment is made here, before the application object or any
// thread exists: a thread that starts a program or reads a variable meanwhile would
// race with it. A value the user set is left alone, except the style's accent.
void AppStartup::settleEnvironment()
{
    // Each through ProgramEnvironment, which keeps them from the programs this one starts.
    if (qEnvironmentVariableIsEmpty("GGML_METAL_TENSOR_ENABLE"))
        ProgramEnvironment::set("GGML_METAL_TENSOR_DISABLE", "1", ProgramEnvironment::UsersValue::Keep);
    ProgramEnvironment::set("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF", ProgramEnvironment::UsersValue::Replace);
    // Qt's media back end leaves FFmpeg's messages to FFmpeg, which prints them to the
    // terminal, a recording's full path among them each time one opens. With this switch
    // Qt hands them to Qt's logging at their level, and so to the log, paths reduced as in
    // every line; FFmpeg's debug and info lines come with them, and logQtMessage drops them.
    ProgramEnvironment::set("QT_FFMPEG_DEBUG", "1", ProgramEnvironment::UsersValue::Replace);
    mediaLibraryNotes() = MediaLibraries::quieten();
    useQtEventLoopsInWorkerThreads();
}

// Whatever a stage made is destroyed here in reverse order of creation; after a full
// run, shutdown() has already taken the interface and the workers.
AppStartup::~AppStartup()
{
    SettingsFile::releaseStores();
}

int AppStartup::run()
{
    if (const Stage end = role())
        return *end;
    if (const Stage end = process())
        return *end;
    engines();
    banner();
    if (const Stage end = library())
        return *end;
    recordingStore();
    audioCapture();
    usageStatistics();
    libraryViews();
    modelSetup();
    notifications();
    workers();
    chat();
    resumeWork();
    const Stage failed = interface();
    return shutdown(failed ? *failed : eventLoop());
}

void AppStartup::logMilestone(const char *text) const
{
    logInfo(QString::fromLatin1(text).arg(m_startupTimer.elapsed()));
}

// The application object, its names, and whether this process is the user's primary one.
AppStartup::Stage AppStartup::role()
{
    m_startupTimer.start();
    // Before anything is written: the library, logs, crash records and settings are
    // the user's alone.
    PrivateFiles::restrictNewFiles();
    if (!QCoreApplication::instance()) {
        // The application object reads the desktop's theme settings as it is made.
        QtDesktopFiles::settleTheme(m_argc, m_argv);
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
        QtDesktopFiles::applicationMade();
    }
    // Closing the window hides it: the program lives on in the tray until it is told to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(QStringLiteral("Havrel Labs"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("havrel.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvan"));
    QCoreApplication::setApplicationVersion(version());
    // Before anything reads the settings: no value in them makes Qt ask for more memory
    // than the file holds, and the model group holds only text and numbers.
    QStringList unsaved;
    if (SettingsFile::guardStores(&unsaved) == SettingsFile::StoreGuard::Unsaved)
        m_unsavedSettingsFile = unsaved.join(QStringLiteral(", "));
    // Before any icon is looked up: Qt reads the icon themes' indexes as settings files.
    QtDesktopFiles::guardIconThemes();
    // Window and desktop entry meet under one id on Wayland and X11.
    DesktopIdentity::apply();
    // Links and folders open with the user's environment, not the program's.
    ExternalOpen::install();

    const SingleInstance::Switches switches = SingleInstance::parse(m_arguments);
    m_instance = std::make_unique<SingleInstance>();
    if (m_instance->claim(switches.relaunch) == SingleInstance::Role::Second) {
        // Nothing is read or written here: the primary does what was asked.
        m_instance->send(switches.quit ? QByteArrayLiteral("quit") : QByteArrayLiteral("raise"));
        return 0;
    }
    if (switches.quit)
        return 0;
    m_instance->listen();
    return std::nullopt;
}

// Settings, translations, the log, the crash facts of the previous run.
AppStartup::Stage AppStartup::process()
{
    AppSettings *settings = AppSettings::instance();
    translations();

    Logger::instance();
    qInstallMessageHandler(logQtMessage);
    logMilestone("startup: logger ready at %1 ms");
    // Settings an earlier version wrote (or a copied home holds) may be open to others.
    if (const int narrowed = settings->narrowFiles(); narrowed > 0)
        logInfo(QStringLiteral("startup: %1 settings item(s) were open to other users; now only their owner may use them")
                    .arg(narrowed));
    if (!m_instance->folderProblem().isEmpty())
        logInfo(QStringLiteral("Single instance: %1; a second program will not be turned away")
                    .arg(m_instance->folderProblem()),
                Logger::WARNING);

    // The library folder is held for the whole run: a second program on the same
    // library (another user's) opens nothing of it.
    if (!m_options.prompter)
        m_ownPrompter = std::make_unique<DialogStartupPrompter>();
    m_prompter = m_options.prompter ? m_options.prompter : m_ownPrompter.get();
    if (!m_unsavedSettingsFile.isEmpty())
        m_prompter->showMessage(
            StartupPrompter::Severity::Warning, QObject::tr("Settings Cannot Be Saved"),
            QObject::tr("Tolvan's settings file holds values it cannot use, and the file cannot be changed. Tolvan "
                        "starts without those values, and changes to the settings kept in that file last only until "
                        "it quits."),
            QObject::tr("Check that %1 can be written to and that the disk has free space, then start Tolvan again.")
                .arg(QDir::toNativeSeparators(m_unsavedSettingsFile)));
    m_libraryLock = std::make_unique<LibraryLock>();
    if (!LibraryStartup::claimLibrary(*m_libraryLock, LibraryStartup::libraryRootFor(settings->storageDirectory()),
                                      *m_prompter))
        return 0;
    m_handlers = std::make_unique<ShellHandlers>();
    m_handlers->settings = settings;
    m_events = std::make_unique<UsageEvents>();

    m_previous = CrashReporter::install(version());
    // Dumps written by versions before 1.1.7 are removed once per installation.
    NativeSettings native;
    const QString dumpsRemoved = QStringLiteral("crash/dumpsBefore117Removed");
    if (!native.value(dumpsRemoved).toBool()) {
        CrashReporter::removeMemoryDumps();
        native.setValue(dumpsRemoved, true);
    }
    return std::nullopt;
}

// The language's translators are installed here; a change of the language installs
// them again and retranslates the interface (Translations::followLanguageSetting).
void AppStartup::translations()
{
    installTranslations(AppSettings::instance()->appLanguage());
}

// The GPU crash policy, diagnostics, the records that cross threads, the engines'
// logs and back ends, the update check.
void AppStartup::engines()
{
    // A run stopped by a termination signal says nothing about the GPU.
    if (!m_previous.unclean)
        EnginePolicy::noteCleanExit();
    else if (!m_previous.stopped)
        EnginePolicy::noteUncleanExit(m_previous.stage, m_previous.version, !m_previous.reportPath.isEmpty());
    m_diagnostics = std::make_unique<DiagnosticsManager>(m_previous, version(), QStringLiteral("direct"));

    qRegisterMetaType<TranscriptionResult>();
    qRegisterMetaType<TranscriptionSegment>();
    qRegisterMetaType<QList<TranscriptionSegment>>();
    qRegisterMetaType<TranscriptCheckpoint>();
    qRegisterMetaType<LlamaParams>();

    // Starting ffmpeg takes about as long as loading the engines' back ends: the two
    // run side by side, and the banner waits for the version line. The environment,
    // which the child's start reads from another thread, was settled before any thread.
    m_ffmpegVersion = QtConcurrent::run(
        [path = AudioConverter::defaultFfmpegPath()] { return DependencyVersions::ffmpegVersionLine(path); });
    if (m_options.whisperEngines)
        TranscriptionWorker::setEngineFactory(m_options.whisperEngines);
    if (m_options.llamaEngines)
        SummaryWorker::setEngineFactory(m_options.llamaEngines);
    WhisperEngine::installLogHandler();
    LlamaContext::installLogHandler();
    // A model file a library failed on is judged under that library's versions.
    EngineLibraries::registerWithDamagedModels();
    // The language-model backend, once, on the main thread.
    LlamaContext::initBackend();
    logMilestone("startup: engines initialised at %1 ms");
    ComputeDevices::loadBackends();
    ComputeDevices::logAvailable();

    m_updateChecker = std::make_unique<UpdateChecker>(version());
    if (m_updateChecker->available()) {
        if (AppSettings::instance()->offlineMode())
            logInfo(QStringLiteral("Offline mode: skipping the startup update check"));
        else
            m_updateChecker->checkInBackground();
    }
}

void AppStartup::banner()
{
    const QString rule(40, QLatin1Char('='));
    logInfo(rule);
    logInfo(QStringLiteral("Tolvan Desktop Application Starting"));
    logInfo(QStringLiteral("Version: %1").arg(version()));
    logInfo(QStringLiteral("Dependencies: %1").arg(DependencyVersions::summaryWithFfmpegLine(m_ffmpegVersion.result())));
    for (const QString &note : std::as_const(mediaLibraryNotes()))
        logInfo(note);
    const auto fileName = [](const QString &path) { return path.isEmpty() ? QStringLiteral("none") : QFileInfo(path).fileName(); };
    logInfo(QStringLiteral("Language: %1, the program's texts from %2, Qt's from %3")
                .arg(QLocale().name(), fileName(Translations::installedCatalogue()),
                     fileName(Translations::installedQtCatalogue())));
    logInfo(rule);
    if (SystemInfo::x64OnArm64())
        logInfo(QStringLiteral("startup: the x64 build is running emulated on an ARM64 PC; "
                               "the ARM64 build is recommended"),
                Logger::WARNING);
    const QString storage = AppSettings::instance()->storageDirectory();
    logInfo(QStringLiteral("Storage directory: %1 (%2)")
                .arg(Logger::folderTag(storage), LibraryPaths::describePlace(storage)));
}

// A pending move, then the database with its key, then the library's side files.
AppStartup::Stage AppStartup::library()
{
    AppSettings *settings = AppSettings::instance();
    m_storageDirectory = settings->storageDirectory();
    if (!LibraryStartup::runPendingLibraryMove(settings, m_storageDirectory, *m_prompter)
        || !LibraryStartup::claimLibrary(*m_libraryLock, LibraryStartup::libraryRootFor(m_storageDirectory),
                                         *m_prompter)) {
        CrashReporter::markCleanExit();
        return 0;
    }
    m_database = std::make_unique<DatabaseManager>();
    if (!LibraryStartup::openLibraryDatabase(settings, m_storageDirectory, *m_database, *m_prompter,
                                             LibraryStartup::keychainKeySource(), &m_library)) {
        // The user chose to quit: not a crash for the next start to report.
        CrashReporter::markCleanExit();
        return -1;
    }
    if (!LibraryStartup::claimLibrary(*m_libraryLock, m_library.root, *m_prompter)) {
        CrashReporter::markCleanExit();
        return 0;
    }
    logInfo(QStringLiteral("Database opened successfully"));
    LibraryPaths::setLibraryDir(m_library.root);
    int sideFilesLeft = 0;
    const int sideFilesMoved = LibraryPaths::adoptSideFiles(&sideFilesLeft);
    if (sideFilesMoved > 0 || sideFilesLeft > 0)
        logInfo(QStringLiteral("startup: %1 side file(s) moved into the library, %2 could not be moved")
                    .arg(sideFilesMoved)
                    .arg(sideFilesLeft));
    const int appDataScratch = LibraryPaths::sweepAppDataScratch();
    if (appDataScratch > 0)
        logInfo(QStringLiteral("startup: removed %1 scratch file(s) from the app's data folder").arg(appDataScratch));
    return std::nullopt;
}

void AppStartup::recordingStore()
{
    const int leftovers = sweepLeftoverTemporaryFiles(m_library.recordsDir);
    if (leftovers > 0)
        logInfo(QStringLiteral("startup: removed %1 leftover temporary file(s)").arg(leftovers));

    m_recordings = std::make_unique<RecordingManager>();
    m_recordings->init(QString::fromLatin1(DatabaseManager::CONNECTION_NAME));
    m_recordings->finishInterruptedDeletions(m_library.recordsDir);
    m_recordings->relinkMovedFiles(m_library.recordsDir);
    m_recordings->adoptStrandedRecordings(m_library.recordsDir);
    m_handlers->recordings = m_recordings.get();
    m_events->recordings = m_recordings.get();
    logMilestone("startup: database ready at %1 ms");
}

void AppStartup::audioCapture()
{
    AppSettings *settings = AppSettings::instance();
    ShellHandlers *h = m_handlers.get();
    logInfo(QStringLiteral("Initializing AudioManager"));
    m_audio = std::make_unique<AudioManager>();
    h->audio = m_audio.get();
    h->forwardAudioDevices();
    m_audio->setStorageDirectory(m_library.recordsDir);
    m_audio->setCaptureMode(settings->captureMode());
    QObject::connect(settings, &AppSettings::audioInDeviceIdChanged, m_audio.get(), [h] {
        h->audio->setAudioInputDeviceId(QString::fromUtf8(h->settings->audioInDeviceId()));
    });
    QObject::connect(settings, &AppSettings::audioOutDeviceIdChanged, m_audio.get(), [h] {
        h->audio->setAudioOutputDeviceId(QString::fromUtf8(h->settings->audioOutDeviceId()));
    });

    InstallIdentity::initialise(settings->onboardingCompleted());
}

// Usage events and crash upload, both as the privacy settings say.
void AppStartup::usageStatistics()
{
    AppSettings *settings = AppSettings::instance();
    ShellHandlers *h = m_handlers.get();
    m_analytics = std::make_unique<AnalyticsManager>(version(), InstallIdentity::deviceId(),
                                                     QString::fromLatin1(DatabaseManager::CONNECTION_NAME));
    h->analytics = m_analytics.get();
    h->applyPrivacySettings();
    QObject::connect(settings, &AppSettings::sendUsageStatisticsChanged, m_analytics.get(),
                     [h] { h->applyPrivacySettings(); });
    QObject::connect(settings, &AppSettings::offlineModeChanged, m_analytics.get(), [h] { h->applyPrivacySettings(); });

    m_crashUploader = std::make_unique<CrashUploader>();
    m_crashUploader->deviceId = InstallIdentity::deviceId();
    m_crashUploader->appVersion = version();
    h->crashUploader = m_crashUploader.get();
    QTimer::singleShot(5000, Qt::CoarseTimer, m_crashUploader.get(), [h] { h->uploadCrashReportsIfAllowed(); });
    UsageEvents *events = m_events.get();
    events->analytics = m_analytics.get();
    // A model file is loaded in a child process the first time, so a damaged one
    // that crashes its library does not take the program down.
    GpuProbe::setFirstLoadTrials(true);
    QObject::connect(
        GpuProbe::notifier(), &GpuProbe::Notifier::finished, m_analytics.get(),
        [h, events](const QString &engine, const QString &backend, const QString &outcome, const QString &exitCode,
                    int seconds) {
            events->gpuProbeFinished(engine, backend, outcome, exitCode, seconds);
            h->uploadCrashReportsIfAllowed();
        },
        Qt::QueuedConnection);

    events->appOpen(m_previous);
    m_analytics->flush();

    // Before the take is added to the library (connected later).
    QObject::connect(m_audio.get(), &AudioManager::recordingFinished, m_audio.get(),
                     [events](const QString &, int durationSeconds) { events->recordingCompleted(durationSeconds); },
                     Qt::DirectConnection);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, m_analytics.get(), &AnalyticsManager::flush);
}

void AppStartup::libraryViews()
{
    m_macAudioSetup = std::make_unique<MacAudioSetupManager>();
    qDebug() << "[main] AudioManager initialized with input:" << m_audio->audioInputDeviceId()
             << "output:" << m_audio->audioOutputDeviceId() << "storage:" << m_audio->storageDirectory();
    m_recordingModel = std::make_unique<RecordingModel>(m_recordings.get());
    m_recordingProxy = std::make_unique<RecordingProxyModel>();
    m_recordingProxy->setSourceModel(m_recordingModel.get());
    m_textExporter = std::make_unique<TextExporter>();
}

// The network switch follows offline mode from the start, the first speech model is
// chosen once, then the status check and the automatic download of missing models.
void AppStartup::modelSetup()
{
    AppSettings *settings = AppSettings::instance();
    ShellHandlers *h = m_handlers.get();
    m_modelSetup = std::make_unique<ModelSetupManager>();
    h->modelSetup = m_modelSetup.get();
    m_events->modelSetup = m_modelSetup.get();
    m_modelSetup->setNetworkAllowed(!settings->offlineMode());
    QObject::connect(settings, &AppSettings::offlineModeChanged, m_modelSetup.get(), [h] { h->offlineModeChanged(); });
    if (!ModelSetupManager::whisperSelectionStored()) {
        const bool existingInstall = settings->onboardingCompleted() || InstallIdentity::launchCount() >= 2;
        ModelSetupManager::applyInitialWhisperSelection(
            existingInstall,
            existingInstall ? QString() : ModelRecommendation::whisperIdFor(ModelRecommendation::thisMachine(true)));
    }
    m_modelSetup->checkStatus();
    m_modelSetup->autoStartDownloads();
}

void AppStartup::notifications()
{
    AppSettings *settings = AppSettings::instance();
    ShellHandlers *h = m_handlers.get();
    m_notifications = std::make_unique<NotificationManager>(version());
    m_notifications->deviceId = InstallIdentity::deviceId();
    m_notifications->modelSetup = m_modelSetup.get();
    m_notifications->analytics = m_analytics.get();
    h->notifications = m_notifications.get();
    h->applyNotificationSettings();
    for (auto changed : {&AppSettings::notifyTransactionalChanged, &AppSettings::notifyMarketingChanged,
                         &AppSettings::notifyProcessingChanged, &AppSettings::offlineModeChanged,
                         &AppSettings::appLanguageChanged})
        QObject::connect(settings, changed, m_notifications.get(), [h] { h->applyNotificationSettings(); });
}

// Transcription, summaries and speaker identification (each starts its worker
// thread), and the queue that drives them.
void AppStartup::workers()
{
    AppSettings *settings = AppSettings::instance();
    ShellHandlers *h = m_handlers.get();
    m_transcription = std::make_unique<TranscriptionManager>();
    m_summary = std::make_unique<SummaryManager>();
    m_diarization = std::make_unique<DiarizationManager>();
    m_diarization->recordingLibrary = m_recordings.get();
    m_diarization->setModelSetupManager(m_modelSetup.get());
    m_queue = std::make_unique<ProcessingQueueManager>(m_recordings.get(), m_transcription.get(), m_summary.get());
    m_queue->setDiarizationManager(m_diarization.get());
    m_queue->setModelSetupManager(m_modelSetup.get());
    h->transcription = m_transcription.get();
    h->summary = m_summary.get();
    h->queue = m_queue.get();
    m_events->queue = m_queue.get();

    QObject::connect(m_queue.get(), &ProcessingQueueManager::transcriptionReady, m_notifications.get(),
                     [h](int id) { h->notifyReady(id, false); });
    QObject::connect(m_queue.get(), &ProcessingQueueManager::summaryReady, m_notifications.get(),
                     [h](int id) { h->notifyReady(id, true); });
    m_queue->setFallbackLanguage(settings->appLanguage());
    QObject::connect(settings, &AppSettings::appLanguageChanged, m_queue.get(),
                     [h] { h->queue->setFallbackLanguage(h->settings->appLanguage()); });
    m_transcription->setLanguage(settings->transcriptionLanguage());
    QObject::connect(settings, &AppSettings::transcriptionLanguageChanged, m_transcription.get(),
                     [h] { h->transcription->setLanguage(h->settings->transcriptionLanguage()); });
    m_transcription->setVocabulary(settings->transcriptionVocabulary());
    QObject::connect(settings, &AppSettings::transcriptionVocabularyChanged, m_transcription.get(),
                     [h] { h->transcription->setVocabulary(h->settings->transcriptionVocabulary()); });
    // The interface reads the model list again, in the new language.
    QObject::connect(settings, &AppSettings::appLanguageChanged, m_modelSetup.get(), &ModelSetupManager::itemsChanged,
                     Qt::QueuedConnection);
}

void AppStartup::chat()
{
    AppSettings *settings = AppSettings::instance();
    ShellHandlers *h = m_handlers.get();
    m_chat = std::make_unique<ChatEngine>(m_modelSetup->resolvedLlamaModelPath());
    m_chat->setRecordingManager(m_recordings.get());
    h->chat = m_chat.get();
    h->applyComputeDevice();
    QObject::connect(settings, &AppSettings::computeDeviceChanged, m_chat.get(), [h] { h->applyComputeDevice(); });
    QObject::connect(m_diagnostics.get(), &DiagnosticsManager::cpuFallbackChanged, m_chat.get(),
                     [h] { h->applyComputeDevice(); });
    QObject::connect(m_chat.get(), &ChatEngine::generatingChanged, m_chat.get(), [h] { h->applyPendingChatModelPath(); });
    h->applyEngineModelPaths();
    QObject::connect(m_modelSetup.get(), &ModelSetupManager::pathsResolved, m_modelSetup.get(),
                     [h] { h->modelPathsResolved(); }, Qt::DirectConnection);
    QObject::connect(m_modelSetup.get(), &ModelSetupManager::itemReady, m_modelSetup.get(),
                     [h](const QString &, const QString &role, const QString &) { h->modelItemReady(role); },
                     Qt::DirectConnection);
    QObject::connect(m_modelSetup.get(), &ModelSetupManager::selectionChanged, m_chat.get(),
                     [h] { h->applyEngineModelPaths(); });

    // Usage events of the queue, the library and capture. The pause is re-armed after
    // the item handler above has restarted the queue: a pause that restart causes
    // records nothing.
    UsageEvents *events = m_events.get();
    AnalyticsManager *analytics = m_analytics.get();
    ProcessingQueueManager *queue = m_queue.get();
    QObject::connect(queue, &ProcessingQueueManager::modelsUnavailable, m_modelSetup.get(),
                     [events](const QString &reason) { events->processingPaused(reason); });
    QObject::connect(m_modelSetup.get(), &ModelSetupManager::itemReady, analytics,
                     [events] { events->rearmProcessingPaused(); });
    QObject::connect(queue, &ProcessingQueueManager::transcriptSaved, analytics,
                     [events](int id, bool suspect) { events->transcriptReady(id, suspect); });
    QObject::connect(queue, &ProcessingQueueManager::recordingCancelled, analytics,
                     [events](int id) { events->recordingCancelled(id); });
    QObject::connect(m_recordings.get(), &RecordingManager::aboutToDeleteRecording, analytics,
                     [events](int id) { events->recordingDeleted(id); });
    QObject::connect(m_audio.get(), &AudioManager::recordingDiscarded, analytics,
                     [events](const QString &reason) { events->recordingDiscarded(reason); });
    QObject::connect(queue, &ProcessingQueueManager::recordingProcessingCompleted, analytics,
                     [events](int id) { events->processingFinished(id, QStringLiteral("completed"), QString()); });
    // The failure code, not the message, is the reason.
    QObject::connect(queue, &ProcessingQueueManager::recordingProcessingFailed, analytics, [events, queue](int id) {
        events->processingFinished(id, QStringLiteral("failed"), queue->runReport().failureReason);
    });
}

// Work an earlier run left: part files of interrupted takes, missing durations, rows
// left mid-processing (queued again before any screen exists).
void AppStartup::resumeWork()
{
    ShellHandlers *h = m_handlers.get();
    UsageEvents *events = m_events.get();
    events->resumedRuns(m_previous);
    QObject::connect(m_modelSetup.get(), &ModelSetupManager::isDownloadingChanged, m_analytics.get(),
                     [events] { events->modelDownloads(); });
    // Their results arrive through the event loop, after the library hand-off below
    // is connected.
    m_audio->recoverOrphanedRecordings();
    QTimer::singleShot(0, m_recordings.get(),
                       [h] { h->recordings->backfillDurationsAsync(AudioConverter::defaultFfmpegPath()); });
    m_queue->startProcessing();
    QObject::connect(m_audio.get(), &AudioManager::recordingFinished, m_audio.get(),
                     [h](const QString &filePath, int durationSeconds) {
                         h->addFinishedRecording(filePath, durationSeconds);
                     },
                     Qt::DirectConnection);
}

// The declarative engine with the managers by name, the window, and the messages of
// later launches.
AppStartup::Stage AppStartup::interface()
{
    AppSettings *settings = AppSettings::instance();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    logInfo(SceneGraphChoice::apply());
    logMilestone("startup: services ready at %1 ms");

    m_engine = std::make_unique<QQmlApplicationEngine>();
    Translations::followLanguageSetting(settings, m_engine.get());
    // Text on screen (model Markdown above all) loads nothing from the network.
    LocalOnlyNetworkFactory::install(m_engine.get());
    // Crash records upload by themselves only where there is a service to take them.
    const bool crashUploadAvailable =
        !NativeSettings().value(QStringLiteral("service/api_base")).toString().trimmed().isEmpty();
    const QString recordsDir = m_library.recordsDir;
    const QList<std::pair<const char *, QVariant>> contextProperties = {
        {"appVersion", version()},
        {"isDevBuild", false},
        {"appSettings", QVariant::fromValue(settings)},
        {"audioManager", QVariant::fromValue(m_audio.get())},
        {"diagnosticsManager", QVariant::fromValue(m_diagnostics.get())},
        {"crashUploadAvailable", crashUploadAvailable},
        {"diarizationManager", QVariant::fromValue(m_diarization.get())},
        {"recordingManager", QVariant::fromValue(m_recordings.get())},
        {"recordingModel", QVariant::fromValue(m_recordingModel.get())},
        {"recordingProxyModel", QVariant::fromValue(m_recordingProxy.get())},
        {"transcriptionManager", QVariant::fromValue(m_transcription.get())},
        {"summaryManager", QVariant::fromValue(m_summary.get())},
        {"processingQueueManager", QVariant::fromValue(m_queue.get())},
        {"recordsDir", recordsDir},
        {"analyticsManager", QVariant::fromValue(m_analytics.get())},
        {"notificationManager", QVariant::fromValue(m_notifications.get())},
        {"updateChecker", QVariant::fromValue(m_updateChecker.get())},
        {"modelSetupManager", QVariant::fromValue(m_modelSetup.get())},
        {"textExporter", QVariant::fromValue(m_textExporter.get())},
        {"chatEngine", QVariant::fromValue(m_chat.get())},
        {"macAudioSetupManager", QVariant::fromValue(m_macAudioSetup.get())},
    };
    QQmlContext *context = m_engine->rootContext();
    for (const auto &[name, value] : contextProperties) {
        if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
            context->setContextProperty(QString::fromLatin1(name), value.value<QObject *>());
        else
            context->setContextProperty(QString::fromLatin1(name), value);
    }

    // The window's own inputs: every manager it shows or drives.
    QVariantMap initial;
    for (const char *name : {"audioManager", "recordingManager", "recordingModel", "macAudioSetupManager",
                             "modelSetupManager", "processingQueueManager", "diarizationManager", "chatEngine",
                             "analyticsManager", "diagnosticsManager", "notificationManager", "transcriptionManager",
                             "summaryManager", "updateChecker", "textExporter", "recordsDir", "crashUploadAvailable", "appVersion"}) {
        for (const auto &[property, value] : contextProperties) {
            if (qstrcmp(property, name) == 0)
                initial.insert(QString::fromLatin1(name), value);
        }
    }
    m_engine->setInitialProperties(initial);

    // A window file that makes no object ends the run at the loop's first turn.
    QObject::connect(m_engine.get(), &QQmlApplicationEngine::objectCreationFailed, qApp,
                     [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
    if (m_options.mainFile.isEmpty())
        m_engine->loadFromModule(kQmlModule, kMainType);
    else
        m_engine->load(m_options.mainFile);
    // The engine put Qt's catalogue of the start's language over the program's as it loaded.
    Translations::dropEngineCatalogue(m_engine.get());
    logMilestone("startup: QML loaded at %1 ms");

    const QList<QObject *> roots = m_engine->rootObjects();
    QObject *root = roots.value(0);
    // The window asks, the shell ends the program.
    if (root && root->metaObject()->indexOfSignal("quitApproved()") >= 0)
        QObject::connect(root, SIGNAL(quitApproved()), qApp, SLOT(quit()), Qt::QueuedConnection);
    if (auto *window = qobject_cast<QQuickWindow *>(root)) {
        auto firstFrame = std::make_shared<QMetaObject::Connection>();
        *firstFrame = QObject::connect(window, &QQuickWindow::frameSwapped, window,
                                       [this, firstFrame] {
                                           if (!*firstFrame)
                                               return;
                                           logMilestone("startup: first frame at %1 ms");
                                           QObject::disconnect(*firstFrame);
                                           *firstFrame = {};
                                           // The full check of the search index, too long for the open.
                                           m_recordings->checkSearchIndex(m_library.databasePath, m_library.key);
                                           DatabaseManager::dropReadPages(QSqlDatabase::database(
                                               QString::fromLatin1(DatabaseManager::CONNECTION_NAME), false));
                                           // What the start-up freed (the list's and the QML's passing
                                           // memory, the pages just dropped, the review screen built in the
                                           // background 3 s after the window) stays in the heap, touched,
                                           // for as long as the window idles: handed back once it is built.
                                           QTimer::singleShot(kHandBackAfterFirstFrameMs, Qt::CoarseTimer, qApp, [] {
                                               QThreadPool::globalInstance()->start(&handBackFreedMemory);
                                           });
                                       },
                                       Qt::QueuedConnection);
    }

    QQmlApplicationEngine *engine = m_engine.get();
    m_instance->handleMessages([engine](const QString &message) {
        QObject *window = engine->rootObjects().value(0);
        if (message == QLatin1String("quit")) {
            logInfo(QStringLiteral("Quit requested from the command line"));
            if (!window || !QMetaObject::invokeMethod(window, "quitFromCommandLine")) {
                if (window)
                    logInfo(QStringLiteral("The window could not take the quit; quitting directly"), Logger::WARNING);
                QCoreApplication::quit();
            }
            return;
        }
        if (auto *quick = qobject_cast<QQuickWindow *>(window)) {
            quick->show();
            quick->raise();
            quick->requestActivate();
        }
    });
    return std::nullopt;
}

int AppStartup::eventLoop()
{
    CrashReporter::setStage("idle");
    return QCoreApplication::exec();
}

// The interface first, then every worker (each with its bounded wait); the
// language-model backend is freed only once no worker can use it. The other managers
// follow in reverse order of creation when the object goes.
int AppStartup::shutdown(int status)
{
    const int abandonedBefore = WorkerThread::abandonedCount();
    // The interface's file dialogs and Settings objects write back what they hold as
    // they go, which has Qt read their files again.
    SettingsFile::recheckAll();
    m_engine.reset();
    // What they wrote as they went reaches the user's files.
    SettingsFile::recheckAll();
    m_chat.reset();
    m_queue.reset();
    m_diarization.reset();
    m_summary.reset();
    m_transcription.reset();
    // A worker that is still running may still use the backend: it stays, and the run
    // is not marked clean, so the next start learns the stage it was in.
    const bool workerStuck = WorkerThread::abandonedCount() > abandonedBefore;
    if (!workerStuck)
        LlamaContext::freeBackend();
    // A take finished while quitting reaches the library before the managers go.
    m_audio->finishBeforeQuit();
    if (!workerStuck)
        CrashReporter::markCleanExit();
    // A change made in the loop's last turn is kept.
    AppSettings::instance()->sync();
    if (workerStuck) {
        logInfo(QStringLiteral("Shutdown: a worker thread is still running; ending without the clean-exit mark"),
                Logger::WARNING);
        releaseRest();
        // Static destructors must not run under the running thread.
        std::fflush(nullptr);
        ::_exit(status);
    }
    return status;
}

// The objects the shutdown has not taken yet, in reverse order of creation (what the
// destructor does, for a run that cannot return).
void AppStartup::releaseRest()
{
    m_notifications.reset();
    m_modelSetup.reset();
    m_textExporter.reset();
    m_recordingProxy.reset();
    m_recordingModel.reset();
    m_macAudioSetup.reset();
    m_crashUploader.reset();
    m_analytics.reset();
    m_audio.reset();
    m_recordings.reset();
    m_database.reset();
    m_updateChecker.reset();
    m_diagnostics.reset();
    m_events.reset();
    m_handlers.reset();
    m_libraryLock.reset();
    m_instance.reset();
}
