// Entry of the review screen's Qt Quick tests of passes, downloads, export, playback and
// search. Gives the tests `rig`: a real library in a temporary home with the real
// processing queue on scripted engines, the real model manager with its hub and web
// service on local servers, the real exporter, and a private PulseAudio server.
#include <QtQuickTest/quicktest.h>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSet>

#include "App/LocalOnlyNetwork.h"
#include "App/QmlModule.h"
#include "Setup/DamagedModels.h"
#include "Storage/TextExporter.h"
#include "Utils/Logger.h"

#include "LocalHttpServer.h"
#include "QmlTestSetup.h"
#include "PrivatePulse.h"
#include "ModelFixture.h"
#include "tests/queue/QueueRig.h"

class ReviewRig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *recordingManager READ recordingManager CONSTANT)
    Q_PROPERTY(QObject *queue READ queue CONSTANT)
    Q_PROPERTY(QObject *transcription READ transcription CONSTANT)
    Q_PROPERTY(QObject *models READ models NOTIFY modelsChanged)
    Q_PROPERTY(QObject *exporter READ exporter CONSTANT)
    Q_PROPERTY(bool pulseRunning READ pulseRunning CONSTANT)
    Q_PROPERTY(QString home READ home CONSTANT)

public:
    ReviewRig()
    {
        m_pulseRunning = m_pulse.start();
        QueueTest::installScriptedEngines();
        m_rig = std::make_unique<QueueTest::Rig>();
        Logger::instance()->setLogFilePath(m_rig->store.home.filePath(QStringLiteral("review.log")));
        m_hub.start();
        m_api.start();
        m_api.route("GET", "/v2/app/config", [this](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            r.body = ModelFixture::configBody(m_catalogue);
            r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
            return r;
        });
        m_exporter = std::make_unique<TextExporter>();
        resetModels();
    }

    ~ReviewRig() override
    {
        m_rig.reset();
        m_models.reset();
    }

    QObject *recordingManager() const { return &m_rig->lib(); }
    QObject *queue() const { return m_rig->queue.get(); }
    QObject *transcription() const { return m_rig->transcriber.get(); }
    QObject *models() const { return m_models.get(); }
    QObject *exporter() const { return m_exporter.get(); }
    bool pulseRunning() const { return m_pulseRunning; }
    QString home() const { return m_rig->store.home.path(); }

    // A new model manager over no model files and a catalogue of the three speech models
    // (none on disk, none offered by the hub); the queue follows it.
    Q_INVOKABLE void resetModels()
    {
        m_rig->queue->setModelSetupManager(nullptr);
        m_models.reset();
        ModelFixture::resetState(&m_hub, &m_api);
        m_catalogue = {};
        static const QList<std::pair<const char *, const char *>> speech{
            {"whisper_model", "whisper"}, {"whisper_medium", "whisper_medium"},
            {"whisper_large_v3_turbo", "whisper_large_v3_turbo"}};
        for (const auto &[id, key] : speech)
            m_offered.insert(QString::fromLatin1(id), QString::fromLatin1(key));
        m_offered.insert(QStringLiteral("llama_model"), QStringLiteral("qwen-35-2b"));
        m_models = ModelFixture::makeManager();
        m_models->checkStatus();
        m_rig->queue->setModelSetupManager(m_models.get());
        // As the program does: the engines load the models the manager names, and a model
        // that comes starts the queue, which takes the rows that wait for it.
        const auto applyPaths = [this] {
            m_rig->transcriber->setModelPath(m_models->resolvedWhisperModelPath());
            m_rig->summarizer->setModelPath(m_models->resolvedLlamaModelPath());
        };
        applyPaths();
        connect(m_models.get(), &ModelSetupManager::itemReady, this, [this, applyPaths](const QString &, const QString &role) {
            applyPaths();
            if (role == QLatin1String("llama"))
                m_rig->queue->queueDeferredSummaries();
            m_rig->queue->startProcessing();
        });
        emit modelsChanged();
    }

    // A model file on disk for the id.
    Q_INVOKABLE bool installModel(const QString &id)
    {
        const ModelSetupManager::DownloadItem *item = m_models->item(id);
        if (!item || !TestSupport::writeFile(item->path, ModelFixture::blob(2048, 1)))
            return false;
        m_models->checkStatus();
        return m_models->variantInstalled(id);
    }

    // The hub serves the id's file: "ok", "corrupt" (bytes that never match the sum),
    // "stall" (every answer goes quiet half way). Refreshes the catalogue so that the manager
    // learns the address and sum, and the size unless `sized` is false.
    Q_INVOKABLE void offerModel(const QString &id, const QString &mode, int size = 200000, bool sized = true)
    {
        const QByteArray data = ModelFixture::blob(size, ++m_seed);
        const QByteArray path = "/offered/" + id.toUtf8() + "-" + QByteArray::number(m_seed);
        LocalHttpServer::FileOptions options;
        if (mode == u"stall")
            options.stallAfter = size / 2;
        m_hub.serveBytes(path, mode == u"corrupt" ? ModelFixture::blob(size, -m_seed) : data, options);
        QJsonObject entry{{"url", m_hub.url(QString::fromUtf8(path)).toString()}, {"sha256", ModelFixture::sha(data)}};
        if (sized)
            entry.insert("size_mb", (size + (1 << 20) - 1) >> 20);
        m_catalogue.insert(m_offered.value(id), entry);
        m_models->refreshModelList();
    }

    // whisper.cpp (llama.cpp for the summary model) refuses the id's file on disk.
    Q_INVOKABLE void refuseModel(const QString &id)
    {
        const ModelSetupManager::DownloadItem *item = m_models->item(id);
        if (item)
            DamagedModels::markLibraryFailure(item->path, QStringLiteral("refused in a test"),
                                              item->role == QLatin1String("llama") ? DamagedModels::Library::Llama
                                                                                  : DamagedModels::Library::Whisper,
                                              DamagedModels::Fault::Damaged);
    }

    // A recording: title, file ("flac", "m4a" or "missing"), seconds, segments [{start, end,
    // text}], speakers [labels], transcript, edited, summary, status, transcript model.
    Q_INVOKABLE int add(const QVariantMap &spec)
    {
        const QString kind = spec.value(QStringLiteral("file"), QStringLiteral("flac")).toString();
        const QString name = QStringLiteral("take %1.%2").arg(++m_counter).arg(kind == u"m4a" ? QStringLiteral("m4a")
                                                                                              : QStringLiteral("flac"));
        QString path = m_rig->store.recordsDir + QLatin1Char('/') + name;
        if (kind != u"missing")
            path = m_rig->audio(name, spec.value(QStringLiteral("seconds"), 1.0).toDouble());
        RecordingManager &lib = m_rig->lib();
        const int id = lib.addRecording(spec.value(QStringLiteral("title"), QStringLiteral("Take")).toString(), path, 1);
        if (id <= 0)
            return id;
        // Rows wait for nothing: only what a test asks for is processed.
        lib.unmarkForProcessing(id);
        QList<TranscriptionSegment> stored;
        QStringList texts;
        for (const QVariant &s : spec.value(QStringLiteral("segments")).toList()) {
            const QVariantMap m = s.toMap();
            stored << QueueTest::segment(m.value(QStringLiteral("start")).toDouble(),
                                         m.value(QStringLiteral("end")).toDouble(),
                                         m.value(QStringLiteral("text")).toString());
            texts << stored.last().text.trimmed();
        }
        if (!stored.isEmpty())
            lib.addTimecodes(id, stored);
        QString transcript = spec.value(QStringLiteral("transcript")).toString();
        if (transcript.isEmpty())
            transcript = texts.join(QLatin1Char(' ')).trimmed();
        if (!transcript.isEmpty())
            lib.updateTranscription(id, transcript);
        const QStringList speakers = spec.value(QStringLiteral("speakers")).toStringList();
        if (!speakers.isEmpty())
            lib.setSpeakers(id, speakers, QStringLiteral("auto"));
        if (spec.contains(QStringLiteral("model")))
            lib.setResultModel(id, QStringLiteral("transcription"), spec.value(QStringLiteral("model")).toString());
        if (spec.contains(QStringLiteral("edited")))
            lib.updateEditedTranscription(id, spec.value(QStringLiteral("edited")).toString());
        if (spec.contains(QStringLiteral("summary")))
            lib.updateSummary(id, spec.value(QStringLiteral("summary")).toString());
        if (spec.contains(QStringLiteral("status")))
            lib.updateProcessingStatus(id, spec.value(QStringLiteral("status")).toString());
        return id;
    }

    // Transcription runs of recordings whose file name holds the key wait until released.
    Q_INVOKABLE void hold(const QString &key) { m_rig->hold(key); }
    Q_INVOKABLE void release() { m_rig->whisper.released = true; }
    // Held runs as above that decode the whole recording twice.
    Q_INVOKABLE void holdTwoPasses(const QString &key)
    {
        QueueTest::WhisperPlan plan = m_rig->whisper.defaults;
        plan.hold = true;
        plan.secondPass = true;
        m_rig->whisper.setPlan(key, plan);
    }
    // Summaries wait while on.
    Q_INVOKABLE void holdSummaries(bool on) { m_rig->llama.holdSummary = on; }
    Q_INVOKABLE void failRuns(const QString &key, const QString &message)
    {
        QueueTest::WhisperPlan plan = m_rig->whisper.defaults;
        plan.failure = message;
        m_rig->whisper.setPlan(key, plan);
    }
    // Transcription runs of recordings whose file name holds the key find their model file
    // damaged, as whisper.cpp would.
    Q_INVOKABLE void damageOnRun(const QString &key)
    {
        QueueTest::WhisperPlan plan = m_rig->whisper.defaults;
        plan.modelDamaged = true;
        m_rig->whisper.setPlan(key, plan);
    }
    // A file of the model's kind at the path, for the user to choose.
    Q_INVOKABLE QString writeModelFile(const QString &name)
    {
        const QString path = m_rig->store.home.filePath(name);
        return TestSupport::writeFile(path, ModelFixture::blob(4096, ++m_seed)) ? path : QString();
    }
    Q_INVOKABLE bool holding() const { return m_rig->whisper.holding; }
    Q_INVOKABLE void resetEngines()
    {
        m_rig->whisper.released = true;
        (void)QTest::qWaitFor([this] { return !m_rig->queue->isProcessing(); }, 10000);
        QMutexLocker lock(&m_rig->whisper.mutex);
        m_rig->whisper.plans.clear();
        m_rig->whisper.released = false;
    }
    // The model id and language of each transcription the queue ran.
    Q_INVOKABLE QVariantList transcriptionsRun()
    {
        QVariantList out;
        for (const TranscriptionTask &t : m_rig->whisper.seen())
            out << QVariantMap{{QStringLiteral("input"), t.inputPath},
                               {QStringLiteral("model"), t.modelPathOverride},
                               {QStringLiteral("language"), t.languageOverride}};
        return out;
    }
    Q_INVOKABLE bool archive(int id) { return m_rig->lib().archiveCurrent(id, QStringLiteral("transcription")); }
    Q_INVOKABLE QVariantMap rerunRequest(int id) { return m_rig->lib().peekRerunRequest(id); }
    Q_INVOKABLE QString status(int id) { return m_rig->status(id); }
    Q_INVOKABLE QString audioPath(int id)
    {
        const std::unique_ptr<Recording> row(m_rig->lib().getRecording(id));
        return row ? row->filePath() : QString();
    }

    // What a program prints for a file (pdftotext, unzip -p), and a file's text.
    Q_INVOKABLE QString run(const QString &program, const QStringList &args) const
    {
        const TestSupport::ToolResult r = TestSupport::run(program, args);
        return r.exitCode == 0 ? QString::fromUtf8(r.out) : QString();
    }
    Q_INVOKABLE QString readText(const QString &path) const { return QString::fromUtf8(TestSupport::readFile(path)); }
    Q_INVOKABLE bool exists(const QString &path) const { return QFileInfo::exists(path); }
    // The screens' console lines reach the application log, as in the program; the test
    // framework still sees them.
    Q_INVOKABLE void routeConsoleToLog()
    {
        const QtMessageHandler current = qInstallMessageHandler(&ReviewRig::consoleToLog);
        if (current != &ReviewRig::consoleToLog)
            s_previousHandler = current;
    }
    static void consoleToLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        Logger::messageHandler(type, context, message);
        if (s_previousHandler)
            s_previousHandler(type, context, message);
    }
    inline static QtMessageHandler s_previousHandler = nullptr;
    // A picture is blank when it is missing or holds fewer than three colours.
    Q_INVOKABLE bool isBlank(const QString &path) const
    {
        const QImage image(path);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height() && colours.size() < 3; y += 4) {
            for (int x = 0; x < image.width() && colours.size() < 3; x += 4)
                colours.insert(image.pixel(x, y));
        }
        return colours.size() < 3;
    }
    Q_INVOKABLE QString logText() const { return QString::fromUtf8(TestSupport::logText()); }
    Q_INVOKABLE QString localPath(const QUrl &url) const { return url.toLocalFile(); }
    Q_INVOKABLE QUrl fileUrl(const QString &path) const { return QUrl::fromLocalFile(path); }

    // Where a picture of a screen state goes (the folder is made).
    Q_INVOKABLE QString screenshotPath(const QString &name) const
    {
        const QString dir = QStringLiteral(TOLVAN_SCREENSHOT_DIR);
        QDir().mkpath(dir);
        return dir + QLatin1Char('/') + name + QStringLiteral(".png");
    }

signals:
    void modelsChanged();

private:
    TestSupport::PrivatePulse m_pulse;
    bool m_pulseRunning = false;
    std::unique_ptr<QueueTest::Rig> m_rig;
    LocalHttpServer m_hub;
    LocalHttpServer m_api;
    QJsonObject m_catalogue;
    QHash<QString, QString> m_offered;
    std::unique_ptr<ModelSetupManager> m_models;
    std::unique_ptr<TextExporter> m_exporter;
    int m_counter = 0;
    int m_seed = 0;
};

int main(int argc, char **argv)
{
    // One rig for the whole run: the settings and the library stay in one home across the
    // test files.
    std::unique_ptr<ReviewRig> rig;
    TestSupport::QmlTestSetup setup({true, {}, [&rig](QQmlEngine *engine, const QString &) {
                                         if (!rig)
                                             rig = std::make_unique<ReviewRig>();
                                         LocalOnlyNetworkFactory::install(engine);
                                         engine->rootContext()->setContextProperty(QStringLiteral("rig"), rig.get());
                                     }});
    const int result = TestSupport::runQmlTests(argc, argv, "tolvan_review_passes", QUICK_TEST_SOURCE_DIR, &setup);
    rig.reset();
    return result;
}

#include "setup.moc"
