// Entry of the side panel's Qt Quick tests: the review screen's library in a temporary
// home, and the real managers the panel and the Speakers tab drive: speaker
// identification on the generated speaker models, the processing queue (no language
// model, so summary requests stay queued), the summary presets, and chat engines on the
// tiny generated language model or on none.
#include <QtQuickTest/quicktest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include "QmlTestSetup.h"

#include "App/LocalOnlyNetwork.h"
#include "Processing/ChatEngine.h"
#include "Processing/DiarizationManager.h"
#include "Processing/LlamaContext.h"
#include "Processing/ProcessingQueueManager.h"
#include "Processing/SummaryManager.h"
#include "Processing/TranscriptionManager.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "tests/support/HostileModelText.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ReviewLibrary.h"
#include "tests/support/SpeakerModels.h"
#include "tests/support/TinyGguf.h"

#include <memory>

class PanelRig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *diarizationManager READ diarizationManager CONSTANT)
    Q_PROPERTY(QObject *processingQueueManager READ queue CONSTANT)
    Q_PROPERTY(QObject *summaryManager READ summaryManager CONSTANT)
    Q_PROPERTY(int imageRequests READ imageRequests NOTIFY imageRequestsChanged)
    Q_PROPERTY(QString serverUrl READ serverUrl CONSTANT)

public:
    PanelRig(ReviewLibrary *library, QObject *parent)
        : QObject(parent)
        , m_library(library)
    {
        const QString models = library->homePath(QStringLiteral("speaker-models"));
        QDir().mkpath(models);
        const QString segmentation = m_setup.resolvedDiarizationSegmentationPath();
        QDir().mkpath(QFileInfo(segmentation).absolutePath());
        QFile::copy(TestSupport::makeSpeakerModel(models, TestSupport::SpeakerModel::Segmentation), segmentation);
        QFile::copy(TestSupport::makeSpeakerModel(models, TestSupport::SpeakerModel::Embedding),
                    m_setup.resolvedDiarizationEmbeddingPath());
        m_setup.checkStatus();
        m_speakers.recordingLibrary = library->recordingManager();
        m_speakers.setModelSetupManager(&m_setup);
        m_queue = std::make_unique<ProcessingQueueManager>(library->recordingManager(), &m_transcriber, &m_summarizer);
        m_queue->setModelSetupManager(&m_setup);
        m_queue->setDiarizationManager(&m_speakers);
        // Every request that reaches the server is counted: model text must load nothing.
        connect(&m_server, &LocalHttpServer::requestReceived, this, [this] {
            ++m_imageRequests;
            emit imageRequestsChanged();
        });
        m_server.start();
    }

    ~PanelRig() override
    {
        m_chats.clear();
        releaseUnusableTemplateQueue();
        m_queue.reset();
        if (m_backend)
            LlamaContext::freeBackend();
    }

    QObject *diarizationManager() { return &m_speakers; }
    QObject *queue() { return m_queue.get(); }
    QObject *summaryManager() { return &m_summarizer; }
    int imageRequests() const { return m_imageRequests; }
    QString serverUrl() const { return m_server.url().toString(); }

    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    // Hostile model texts with their clean text: [{name, raw, clean, word}].
    Q_INVOKABLE QVariantList hostileModelTexts() const { return HostileModelText::asVariantList(); }

    // A chat engine on the library: on the tiny generated model, or on a file that
    // does not exist (every question then fails to load its model).
    Q_INVOKABLE QObject *makeChatEngine(bool withModel)
    {
        QString model = m_library->homePath(QStringLiteral("no-model.gguf"));
        if (withModel) {
            if (m_tinyModel.isEmpty())
                m_tinyModel = tinyModel({});
            model = m_tinyModel;
        }
        return chatEngineOn(model);
    }

    // A chat engine on the tiny model with a chat template llama.cpp cannot apply.
    Q_INVOKABLE QObject *makeChatEngineWithUnusableTemplate() { return chatEngineOn(unusableTemplateModel()); }

    // A chat engine on the summary model of damagedModelSetup(), the tiny model cut short.
    Q_INVOKABLE QObject *makeChatEngineOnItsModel()
    {
        auto *setup = static_cast<ModelSetupManager *>(damagedModelSetup());
        return chatEngineOn(setup->resolvedLlamaModelPath());
    }

    // Model setup of its own whose summary model, in its own place, is the tiny model
    // with a chat template llama.cpp cannot apply (a file nothing has run yet).
    Q_INVOKABLE QObject *unusableTemplateSetup() { return unusableModelSetup(false); }
    // The same with the tiny model cut short, as a download that broke off leaves it.
    Q_INVOKABLE QObject *damagedModelSetup() { return unusableModelSetup(true); }
    // A sound copy of the tiny model, for the user to choose.
    Q_INVOKABLE QString soundModelFile() { return tinyModel({}); }

    // A processing queue of its own whose summaries run on that model; until released it
    // also takes the library's other queued summaries, which the shared queue leaves
    // waiting.
    Q_INVOKABLE QObject *unusableTemplateQueue()
    {
        if (!m_templateQueue) {
            auto *setup = static_cast<ModelSetupManager *>(unusableTemplateSetup());
            m_templateSummarizer = std::make_unique<SummaryManager>();
            m_templateSummarizer->setComputeDevice(QStringLiteral("cpu"));
            m_templateSummarizer->setMaxThreads(2);
            m_templateSummarizer->setContextSize(512);
            m_templateSummarizer->setMaxTokens(4);
            m_templateSummarizer->setModelPath(setup->resolvedLlamaModelPath());
            m_templateQueue = std::make_unique<ProcessingQueueManager>(m_library->recordingManager(), &m_transcriber,
                                                                       m_templateSummarizer.get());
            m_templateQueue->setModelSetupManager(setup);
            QQmlEngine::setObjectOwnership(m_templateQueue.get(), QQmlEngine::CppOwnership);
        }
        return m_templateQueue.get();
    }
    // What a new run starts from: model setup and the queue made again, remembering
    // nothing of this run; the model file stays.
    Q_INVOKABLE void restartUnusableTemplate()
    {
        m_templateQueue.reset();
        m_templateSummarizer.reset();
        m_templateSetup.reset();
    }
    Q_INVOKABLE void releaseUnusableTemplateQueue()
    {
        // The model's own file, never one the test chose in its place.
        const ModelSetupManager::DownloadItem *own =
            m_templateSetup ? m_templateSetup->item(m_templateSetup->selectedLlamaId()) : nullptr;
        const QString path = own ? own->path : QString();
        restartUnusableTemplate();
        if (!path.isEmpty())
            QFile::remove(path);
    }

private:
    QObject *unusableModelSetup(bool damaged)
    {
        if (!m_templateSetup) {
            m_templateSetup = std::make_unique<ModelSetupManager>();
            m_templateSetup->setNetworkAllowed(false);
            m_templateSetup->checkStatus();
            const QString path = m_templateSetup->resolvedLlamaModelPath();
            if (!QFileInfo::exists(path)) {
                QDir().mkpath(QFileInfo(path).absolutePath());
                if (damaged) {
                    QFile whole(tinyModel({}));
                    QFile cut(path);
                    if (whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly))
                        cut.write(whole.read(whole.size() * 2 / 3));
                } else {
                    TestSupport::TinyGgufOptions unknown;
                    unknown.chatTemplate = TestSupport::TinyGgufOptions::Template::Unknown;
                    unknown.seed = 2;
                    QFile::copy(tinyModel(unknown), path);
                }
            }
            m_templateSetup->checkStatus();
            // As the program does: a model that comes is loaded from then on, and the
            // summaries that waited for it are written.
            connect(m_templateSetup.get(), &ModelSetupManager::itemReady, this, [this] {
                if (!m_templateQueue)
                    return;
                m_templateSummarizer->setModelPath(m_templateSetup->resolvedLlamaModelPath());
                m_templateQueue->startProcessing();
            });
            QQmlEngine::setObjectOwnership(m_templateSetup.get(), QQmlEngine::CppOwnership);
        }
        return m_templateSetup.get();
    }

    QString tinyModel(const TestSupport::TinyGgufOptions &options)
    {
        if (!m_backend) {
            LlamaContext::installLogHandler();
            LlamaContext::initBackend();
            m_backend = true;
        }
        return TestSupport::makeTinyGguf(m_library->homePath(QStringLiteral("llm")), options);
    }
    QString unusableTemplateModel()
    {
        TestSupport::TinyGgufOptions unknown;
        unknown.chatTemplate = TestSupport::TinyGgufOptions::Template::Unknown;
        return tinyModel(unknown);
    }
    QObject *chatEngineOn(const QString &model)
    {
        auto engine = std::make_unique<ChatEngine>(model);
        engine->setRecordingManager(m_library->recordingManager());
        engine->computeDevice = QStringLiteral("cpu");
        // Kept here: an object handed to QML without a parent would be the script's to delete.
        QQmlEngine::setObjectOwnership(engine.get(), QQmlEngine::CppOwnership);
        m_chats.push_back(std::move(engine));
        return m_chats.back().get();
    }

signals:
    void imageRequestsChanged();

private:
    ReviewLibrary *m_library;
    ModelSetupManager m_setup;
    DiarizationManager m_speakers;
    TranscriptionManager m_transcriber;
    SummaryManager m_summarizer;
    std::unique_ptr<ProcessingQueueManager> m_queue;
    std::unique_ptr<ModelSetupManager> m_templateSetup;
    std::unique_ptr<SummaryManager> m_templateSummarizer;
    std::unique_ptr<ProcessingQueueManager> m_templateQueue;
    std::vector<std::unique_ptr<ChatEngine>> m_chats;
    LocalHttpServer m_server;
    QString m_tinyModel;
    bool m_backend = false;
    int m_imageRequests = 0;
};

class PanelSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        registerQSQLCipherDriver();
        TestSupport::setAppNames();
        TestSupport::prepareInterface();
    }
    // Each test file gets an engine of its own; the library and the managers are made
    // once and shared by all of them.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        LocalOnlyNetworkFactory::install(engine);
        if (!m_library) {
            m_library = std::make_unique<ReviewLibrary>(QStringLiteral(TOLVAN_SCREENSHOT_DIR), nullptr);
            m_rig = std::make_unique<PanelRig>(m_library.get(), nullptr);
        }
        engine->rootContext()->setContextProperty(QStringLiteral("testLibrary"), m_library.get());
        engine->rootContext()->setContextProperty(QStringLiteral("panelRig"), m_rig.get());
        // A language switch as the shell makes it, on the shipped catalogues.
        auto *support = new TestSupport::QmlTestHelper(engine, {}, QStringLiteral(TOLVAN_SCREENSHOT_DIR));
        support->setParent(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testSupport"), support);
    }
    void cleanupTestCase()
    {
        m_rig.reset();
        m_library.reset();
    }

private:
    std::unique_ptr<ReviewLibrary> m_library;
    std::unique_ptr<PanelRig> m_rig;
};

QUICK_TEST_MAIN_WITH_SETUP(tolvan_panel, PanelSetup)

#include "panelsetup.moc"
