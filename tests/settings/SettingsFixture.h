#pragma once

// The settings page's managers for its tests, pictures and benchmark: the real settings
// in the current (temporary) home, the real model manager with its hub and web service
// on local servers, the real transcription, summary, audio, diagnostics, notification,
// update and queue managers on a library of their own, a private PulseAudio server whose
// devices can be added, and a private session bus where a stand-in notification service
// can be started.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "Audio/AudioManager.h"
#include "Audio/MacAudioSetupManager.h"
#include "Processing/ProcessingQueueManager.h"
#include "Processing/SummaryManager.h"
#include "Processing/TranscriptionManager.h"
#include "Services/DiagnosticsManager.h"
#include "Services/NotificationManager.h"
#include "Services/UpdateChecker.h"
#include "Services/linux/UpdateKit.h"
#include "Setup/DamagedModels.h"
#include "Setup/EnginePolicy.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "Utils/AppSettings.h"
#include "Utils/LibraryPaths.h"

#include "LocalHttpServer.h"
#include "PrivateBus.h"
#include "PrivatePulse.h"
#include "QmlTestSetup.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "ModelFixture.h"

namespace SettingsFixtureDetail {

inline constexpr auto kVersion = "1.2.3";

// The update kit's dialogs, counted instead of shown.
class CountingPresenter : public UpdatePresenter
{
public:
    int offers = 0;
    int upToDate = 0;
    int failures = 0;
    void offerUpdate(const UpdateOffer &, std::function<void(bool)> answer) override
    {
        ++offers;
        answer(false);
    }
    void showUpToDate(const QString &) override { ++upToDate; }
    void showFailure(const QString &) override { ++failures; }
};

} // namespace SettingsFixtureDetail

class SettingsFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *models READ models NOTIFY modelsChanged)
    Q_PROPERTY(QObject *transcription READ transcription CONSTANT)
    Q_PROPERTY(QObject *summaries READ summaries CONSTANT)
    Q_PROPERTY(AudioManager *audio READ audio CONSTANT)
    Q_PROPERTY(MacAudioSetupManager *permissions READ permissions CONSTANT)
    Q_PROPERTY(QObject *diagnostics READ diagnostics CONSTANT)
    Q_PROPERTY(QObject *notifications READ notifications CONSTANT)
    Q_PROPERTY(QObject *updates READ updates CONSTANT)
    Q_PROPERTY(QObject *queue READ queue CONSTANT)
    Q_PROPERTY(bool pulseRunning READ pulseRunning CONSTANT)
    Q_PROPERTY(QString home READ home CONSTANT)
    Q_PROPERTY(int updateDialogs READ updateDialogs)

public:
    SettingsFixture(QObject *parent, const QString &home)
        : QObject(parent)
        , m_home(home)
    {
        // Before anything reaches the session bus: the notification service is the test's. One
        // bus for the program's whole run (the connection to the session bus, once made, stays).
        static const TestSupport::PrivateSessionBus bus;
        if (!bus.isRunning())
            qWarning("no private session bus: the notification service cannot be reached");
        // The version the crash markers and the update check go by, as the shell sets it.
        QCoreApplication::setApplicationVersion(QString::fromLatin1(SettingsFixtureDetail::kVersion));
        m_pulseRunning = m_pulse.start();
        // A GNOME desktop whose settings program is a stand-in on PATH.
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        QDir().mkpath(desktopBin());
        qputenv("PATH", (desktopBin() + QLatin1Char(':')).toLocal8Bit() + qgetenv("PATH"));
        setDesktopSettingsInstalled(true);
        m_hub.api.route("GET", "/v2/app/status", [this](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            if (m_updateStatus == u"failed")
                r.status = 500;
            else if (m_updateStatus == u"updater")
                r.body = QJsonDocument(QJsonObject{{"updater_url", m_hub.api.url(QStringLiteral("/feed")).toString()}})
                             .toJson(QJsonDocument::Compact);
            else
                r.body = "{}";
            return r;
        });
        m_hub.api.route("GET", "/feed", [](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            const QJsonObject entry{{"latest-version", QString::fromLatin1(SettingsFixtureDetail::kVersion)},
                                    {"download-url", ""},
                                    {"open-url", ""},
                                    {"changelog", ""},
                                    {"mandatory-update", false}};
            r.body = QJsonDocument(QJsonObject{{"updates", QJsonObject{{UpdateKit::platformKey(), entry}}}})
                         .toJson(QJsonDocument::Compact);
            return r;
        });
        resetModels();
        // The software Vulkan device is the machine's GPU.
        TestSupport::startLlamaOnTestGpu();
        m_diagnostics = std::make_unique<DiagnosticsManager>(CrashReporter::PreviousSession{},
                                                             QString::fromLatin1(SettingsFixtureDetail::kVersion), QStringLiteral("direct"));
        m_notifications = std::make_unique<NotificationManager>(QString::fromLatin1(SettingsFixtureDetail::kVersion));
        UpdateKit::getInstance()->setPresenter(&m_presenter);
        m_updates = std::make_unique<UpdateChecker>(QString::fromLatin1(SettingsFixtureDetail::kVersion));
        m_transcription = std::make_unique<TranscriptionManager>();
        m_summaries = std::make_unique<SummaryManager>();
        m_audio = std::make_unique<AudioManager>();
        m_permissions = std::make_unique<MacAudioSetupManager>();
        openLibrary();
        m_queue = std::make_unique<ProcessingQueueManager>(m_store.get(), m_transcription.get(), m_summaries.get());
        m_queue->setModelSetupManager(m_models.get());
    }

    ~SettingsFixture() override
    {
        UpdateKit::getInstance()->setPresenter(nullptr);
        m_queue.reset();
        m_models.reset();
        m_audio.reset();
        stopNotificationService();
    }

    QObject *models() const { return m_models.get(); }
    QObject *transcription() const { return m_transcription.get(); }
    QObject *summaries() const { return m_summaries.get(); }
    AudioManager *audio() const { return m_audio.get(); }
    MacAudioSetupManager *permissions() const { return m_permissions.get(); }
    QObject *diagnostics() const { return m_diagnostics.get(); }
    QObject *notifications() const { return m_notifications.get(); }
    QObject *updates() const { return m_updates.get(); }
    QObject *queue() const { return m_queue.get(); }
    bool pulseRunning() const { return m_pulseRunning; }
    QString home() const { return m_home; }
    int updateDialogs() const { return m_presenter.offers + m_presenter.upToDate + m_presenter.failures; }

    // The settings page's inputs, as the main window hands them over.
    QVariantMap pageInputs() const
    {
        return {
            {QStringLiteral("audioManager"), QVariant::fromValue(m_audio.get())},
            {QStringLiteral("macAudioSetupManager"), QVariant::fromValue(m_permissions.get())},
            {QStringLiteral("modelSetupManager"), QVariant::fromValue(m_models.get())},
            {QStringLiteral("transcriptionManager"), QVariant::fromValue(m_transcription.get())},
            {QStringLiteral("summaryManager"), QVariant::fromValue(m_summaries.get())},
            {QStringLiteral("diagnosticsManager"), QVariant::fromValue(m_diagnostics.get())},
            {QStringLiteral("notificationManager"), QVariant::fromValue(m_notifications.get())},
            {QStringLiteral("updateChecker"), QVariant::fromValue(m_updates.get())},
            {QStringLiteral("processingQueueManager"), QVariant::fromValue(m_queue.get())},
            {QStringLiteral("appVersion"), QString::fromLatin1(SettingsFixtureDetail::kVersion)},
        };
    }

    // A new model manager over no files, no stored choices and an empty catalogue.
    Q_INVOKABLE void resetModels()
    {
        if (m_queue)
            m_queue->setModelSetupManager(nullptr);
        m_models.reset();
        m_hub.reset();
        m_models = ModelFixture::makeManager();
        m_models->checkStatus();
        if (m_queue)
            m_queue->setModelSetupManager(m_models.get());
        emit modelsChanged();
    }

    // A model file of `size` bytes on disk for the id (the seed sets its content).
    Q_INVOKABLE bool installModel(const QString &id, int size, int seed)
    {
        const ModelSetupManager::DownloadItem *item = m_models->item(id);
        if (!item || !TestSupport::writeFile(item->path, ModelFixture::blob(size, seed)))
            return false;
        m_models->checkStatus();
        return m_models->itemStatus(id) == ModelSetupManager::Done;
    }

    // The hub serves the id's file (slow: the first answer stops half way, so the download
    // shows its progress); the catalogue lists it with its name and sum.
    Q_INVOKABLE void offerModel(const QString &id, int size, int seed, const QString &name, bool slow)
    {
        using Answer = ModelFixture::Hub::Answer;
        m_hub.offer(id, ModelFixture::blob(size, seed), slow ? Answer::StallHalfOnce : Answer::Whole, name);
    }

    // The catalogue lists the id's file at an address that answers 404.
    Q_INVOKABLE void offerMissingModel(const QString &id)
    {
        m_hub.offer(id, ModelFixture::blob(4096, 1), ModelFixture::Hub::Answer::NotFound);
    }

    // The catalogue answers 200 with an empty model list while nothing is offered.
    Q_INVOKABLE void answerWithoutModels() { m_hub.answerWithoutModels = true; }

    // Writes a value into the settings file behind AppSettings' back (values no control
    // would write).
    Q_INVOKABLE void setRawSetting(const QString &key, const QVariant &value)
    {
        QSettings ini(AppSettings::instance()->fileName(), QSettings::IniFormat);
        ini.setValue(key, value);
        ini.sync();
    }
    Q_INVOKABLE QVariant rawSetting(const QString &key) const
    {
        QSettings ini(AppSettings::instance()->fileName(), QSettings::IniFormat);
        return ini.value(key);
    }
    Q_INVOKABLE void removeRawSetting(const QString &key)
    {
        QSettings ini(AppSettings::instance()->fileName(), QSettings::IniFormat);
        ini.remove(key);
        ini.sync();
    }

    // How many characters of the text no installed font draws in the font given, its
    // fallbacks included: those shown as empty boxes (Qt's box engine has no family and
    // claims every character).
    Q_INVOKABLE int missingGlyphs(const QString &text, const QFont &font) const
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        int missing = 0;
        for (const char32_t c : text.toUcs4()) {
            if (QChar::isSpace(c))
                continue;
            const bool drawn = std::any_of(runs.cbegin(), runs.cend(), [c](const QGlyphRun &run) {
                const QRawFont raw = run.rawFont();
                return raw.isValid() && !raw.familyName().isEmpty() && raw.supportsCharacter(c);
            });
            missing += drawn ? 0 : 1;
        }
        return missing;
    }

    // The id's installed file found unusable as the program finds it: its chat template
    // can't be used (template), or a library refused it.
    Q_INVOKABLE bool refuseModel(const QString &id, bool chatTemplate)
    {
        const ModelSetupManager::DownloadItem *item = m_models->item(id);
        if (!item)
            return false;
        const DamagedModels::Library library = item->role == u"whisper"       ? DamagedModels::Library::Whisper
                                               : item->group == u"diarization" ? DamagedModels::Library::OnnxRuntime
                                                                               : DamagedModels::Library::Llama;
        DamagedModels::markLibraryFailure(item->path, QStringLiteral("refused in a test"), library,
                                          chatTemplate ? DamagedModels::Fault::ChatTemplate
                                                       : DamagedModels::Fault::Damaged);
        return m_models->itemStatus(id) == ModelSetupManager::Failed;
    }
    // A file of `size` bytes in the home, and its file URL.
    Q_INVOKABLE QUrl writeHomeFile(const QString &relative, int size) const
    {
        const QString path = m_home + QLatin1Char('/') + relative;
        return TestSupport::writeFile(path, ModelFixture::blob(size, 3)) ? QUrl::fromLocalFile(path) : QUrl();
    }

    Q_INVOKABLE bool fileExists(const QString &path) const { return QFile::exists(path); }
    Q_INVOKABLE QString modelPath(const QString &id) const
    {
        const ModelSetupManager::DownloadItem *item = m_models->item(id);
        return item ? item->path : QString();
    }
    Q_INVOKABLE QString makeDir(const QString &name) const
    {
        const QString path = m_home + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }
    // A file of the home's, by its name there.
    Q_INVOKABLE bool writeFile(const QString &name, const QString &text) const
    {
        return TestSupport::writeFile(m_home + QLatin1Char('/') + name, text.toUtf8());
    }

    // A microphone plugged in: one more pipe source (its description without blanks).
    Q_INVOKABLE bool addSource(const QString &name, const QString &description)
    {
        return TestSupport::PrivatePulse::pactl(
            {QStringLiteral("load-module"), QStringLiteral("module-pipe-source"), QStringLiteral("source_name=") + name,
             QStringLiteral("file=") + m_home + QStringLiteral("/") + name + QStringLiteral(".fifo"),
             QStringLiteral("format=float32le"), QStringLiteral("rate=48000"), QStringLiteral("channels=1"),
             QStringLiteral("source_properties=device.description=") + description});
    }

    // Every microphone unplugged: the pipe sources taken out of the server.
    Q_INVOKABLE bool unplugMicrophones()
    {
        QByteArray modules;
        if (!TestSupport::PrivatePulse::pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")},
                                              &modules))
            return false;
        for (const QByteArray &line : modules.split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() > 1 && fields.at(1) == "module-pipe-source"
                && !TestSupport::PrivatePulse::pactl({QStringLiteral("unload-module"), QString::fromLatin1(fields.at(0))}))
                return false;
        }
        return true;
    }

    // The previous run died on the GPU in this stage ("whisper-load-vulkan") until the
    // backend is switched off, as start-up records it.
    Q_INVOKABLE QString crashOnGpu(const QString &stage)
    {
        for (int i = 0; i < 3 && EnginePolicy::disabledBackend().isEmpty(); ++i)
            EnginePolicy::noteUncleanExit(stage, QString::fromLatin1(SettingsFixtureDetail::kVersion), true);
        return EnginePolicy::disabledBackend();
    }

    // What the service answers to the update status: "failed", "updater" or "unknown".
    Q_INVOKABLE void setUpdateStatus(const QString &status) { m_updateStatus = status; }

    // An update checker built while no service address is set.
    Q_INVOKABLE QObject *updatesWithoutService()
    {
        QSettings native;
        const QVariant base = native.value(QStringLiteral("service/api_base"));
        native.remove(QStringLiteral("service/api_base"));
        auto *checker = new UpdateChecker(QString::fromLatin1(SettingsFixtureDetail::kVersion), this);
        native.setValue(QStringLiteral("service/api_base"), base);
        return checker;
    }

    // Whether the desktop's settings program is installed; pages made afterwards see it.
    Q_INVOKABLE void setDesktopSettingsInstalled(bool installed)
    {
        const QString program = desktopBin() + QStringLiteral("/gnome-control-center");
        QFile::remove(program);
        if (installed)
            TestSupport::writeScript(program, QStringLiteral("#!/bin/sh\nexit 0\n"));
    }

    // Takes the web service's address away (and gives it back): the program as
    // built without a service.
    Q_INVOKABLE void setServiceConfigured(bool configured)
    {
        QSettings native;
        if (configured && !m_savedApiBase.isNull())
            native.setValue(QStringLiteral("service/api_base"), m_savedApiBase);
        if (!configured) {
            m_savedApiBase = native.value(QStringLiteral("service/api_base"));
            native.remove(QStringLiteral("service/api_base"));
        }
    }

    // The stand-in notification service on the private bus, started or stopped; the
    // manager asks again, as it does when the window comes to the front.
    Q_INVOKABLE bool setNotificationService(bool running)
    {
        stopNotificationService();
        if (running) {
            m_notifyService = std::make_unique<QProcess>();
            m_notifyService->start(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_notify_standin"));
            if (!m_notifyService->waitForReadyRead(10000) || !m_notifyService->readAll().startsWith("ready"))
                return false;
        }
        m_notifications->refreshPermission();
        return true;
    }

    // The export folder cannot be made: a file stands where it goes.
    Q_INVOKABLE bool blockDiagnosticsFolder(bool blocked)
    {
        const QString folder = ModelSetupManager::appDataDir() + QStringLiteral("/diagnostics");
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        return !blocked || TestSupport::writeFile(folder, "not a folder");
    }

    // A recording waiting in the library and the queue started on it: busy until stopped.
    Q_INVOKABLE bool startQueue()
    {
        const QString audio = m_records + QStringLiteral("/queued_%1.wav").arg(++m_queued);
        if (!installModel(QStringLiteral("whisper_model"), 4096, 1) || !TestSupport::makeTone(audio, 2.0, 16000))
            return false;
        const int id = m_store->addRecording(QStringLiteral("Queued"), audio, 2, false);
        if (id <= 0 || !m_store->markForProcessing(id))
            return false;
        m_queue->startProcessing();
        return m_queue->isProcessing();
    }

signals:
    void modelsChanged();

private:
    QString desktopBin() const { return m_home + QStringLiteral("/desktop-bin"); }
    void stopNotificationService()
    {
        if (!m_notifyService)
            return;
        m_notifyService->kill();
        m_notifyService->waitForFinished(5000);
        m_notifyService.reset();
    }

    void openLibrary()
    {
        registerQSQLCipherDriver();
        const QString library = makeDir(QStringLiteral("Library/Tolvan"));
        m_records = library + QStringLiteral("/Records");
        QDir().mkpath(m_records);
        LibraryPaths::setLibraryDir(library);
        m_database = std::make_unique<DatabaseManager>();
        m_store = std::make_unique<RecordingManager>();
        if (!m_database->init(library + QStringLiteral("/.tolvan.sqlite3"), QString())
            || !m_store->init(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)))
            qWarning("the test library did not open");
    }

    QString m_home;
    std::unique_ptr<QProcess> m_notifyService;
    TestSupport::PrivatePulse m_pulse;
    bool m_pulseRunning = false;
    ModelFixture::Hub m_hub;
    QString m_updateStatus = QStringLiteral("unknown");
    SettingsFixtureDetail::CountingPresenter m_presenter;
    QVariant m_savedApiBase;
    QString m_records;
    int m_queued = 0;
    std::unique_ptr<DatabaseManager> m_database;
    std::unique_ptr<RecordingManager> m_store;
    std::unique_ptr<ModelSetupManager> m_models;
    std::unique_ptr<DiagnosticsManager> m_diagnostics;
    std::unique_ptr<NotificationManager> m_notifications;
    std::unique_ptr<UpdateChecker> m_updates;
    std::unique_ptr<TranscriptionManager> m_transcription;
    std::unique_ptr<SummaryManager> m_summaries;
    std::unique_ptr<AudioManager> m_audio;
    std::unique_ptr<MacAudioSetupManager> m_permissions;
    std::unique_ptr<ProcessingQueueManager> m_queue;
};

