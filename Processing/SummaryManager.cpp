/*
 * Takes requests for summaries and titles on the caller's thread and hands them as tasks to a
 * worker with a thread of its own. Tasks, start-up and configuration are posted to the worker,
 * while cancelling calls it directly, so that a busy worker need not return to its queue first.
 * The master configuration sits behind a read-write lock: a setter changes it there, posts a copy
 * to the worker and then emits configChanged. A finished task comes back through
 * onWorkerTaskCompleted under the id that the request returned.
 */
#include "Processing/SummaryManager.h"

#include "Processing/SummaryPresets.h"
#include "Processing/SummaryWorker.h"
#include "Setup/ComputeDevices.h"
#include "Setup/EnginePolicy.h"
#include "Utils/Logger.h"

#include <QDebug>
#include <QFileInfo>

namespace {
constexpr int kStopWaitMs = 15000;
}

// The type registration is done here because m_config is built before m_worker, so Qt knows both
// types before the worker exists.
LlamaConfig SummaryManager::initialConfig()
{
    qRegisterMetaType<SummaryTask>();
    qRegisterMetaType<LlamaConfig>();
    LlamaConfig config;
    config.modelPath.clear();
    config.systemPrompt = SummaryPresets::meetingSystemPrompt();
    config.maxThreads = 8;
    config.contextSize = 8192;
    config.maxTokens = 768;
    config.gpuLayers = EnginePolicy::forceCpu() ? 0 : -1;
    return config;
}

SummaryManager::SummaryManager(QObject *parent)
    : TaskManager({.stateFirst = false, .debugLines = false}, parent)
    , m_config(initialConfig())
    , m_worker(QString(), m_config)
{
    qDebug() << "[SUMMARY MANAGER] Configuration:";
    qDebug().noquote() << "  Model path:      " << Logger::pathTag(m_config.modelPath)
                       << "(exists:" << QFileInfo::exists(m_config.modelPath) << ")";
    qDebug().noquote() << "  Threads:         " << m_config.maxThreads;
    qDebug().noquote() << "  Context size:    " << m_config.contextSize;
    qDebug().noquote() << "  Max tokens:      " << m_config.maxTokens;
    if (m_config.gpuLayers != 0)
        qDebug() << QStringLiteral("  GPU mode:         GPU (%1 layers)")
                        .arg(m_config.gpuLayers < 0 ? 9999 : m_config.gpuLayers);
    else
        qDebug().noquote() << "  GPU mode:         CPU only (no -ngl)";

    // Connected before the thread starts, so that no result can be emitted while nobody listens.
    follow(m_worker.get());
    connect(m_worker.get(), &SummaryWorker::taskCompleted, this, &SummaryManager::onWorkerTaskCompleted);
    m_worker.start();
    m_worker.post(&SummaryWorker::start);
}

SummaryManager::~SummaryManager()
{
    // Bounded shutdown: the stop flag is set directly, so an engine call that
    // never returns cannot hold the main thread beyond the wait.
    m_worker->cancelAll();
    m_worker.stop(kStopWaitMs, QStringLiteral("[SummaryManager] worker thread did not stop in time"),
                  QStringLiteral(__FILE__));
}

// Returns the task's id without waiting for the result. An unknown or empty preset becomes
// "meeting" through normalize, and an empty language leaves the task's own default in place.
QString SummaryManager::summarize(const QString &inputPath, const QString &outputPath,
                                  const QString &language, const QString &modelPathOverride,
                                  const QString &preset, const QString &customPrompt,
                                  const QString &inputText)
{
    SummaryTask task(inputPath, outputPath);
    task.inputText = inputText;
    task.modelPathOverride = modelPathOverride;
    task.preset = SummaryPresets::normalize(preset);
    task.customPrompt = customPrompt;
    if (!language.isEmpty()) {
        task.language = language;
        qDebug() << "[SummaryManager] summarize() — language set to:" << language;
    } else {
        qDebug() << "[SummaryManager] summarize() — no language provided, model will infer";
    }
    queueTask(task);
    return task.taskId;
}

// Passes empty paths, so the text itself is the only input. Mind the order: summarize takes the
// text last, here it comes first.
QString SummaryManager::summarizeText(const QString &text, const QString &language,
                                      const QString &modelPathOverride, const QString &preset,
                                      const QString &customPrompt)
{
    return summarize(QString(), QString(), language, modelPathOverride, preset, customPrompt, text);
}

QString SummaryManager::generateTitle(const QString &text, const QString &language,
                                      const QString &modelPathOverride)
{
    // The braces are needed: with round brackets C++ would read this line as the declaration of a
    // function named task.
    SummaryTask task{QString(), QString()};
    task.language = language;
    task.modelPathOverride = modelPathOverride;
    // Set directly, because normalize accepts only the listed presets and would turn "title" into
    // "meeting".
    task.preset = SummaryPresets::kTitleTask;
    task.inputText = text;
    queueTask(task);
    return task.taskId;
}

void SummaryManager::queueTask(const SummaryTask &task)
{
    // The id is entered before the worker gets the task, so a quick result cannot arrive for an id
    // not yet noted.
    addTask(task.taskId);
    m_worker.post([worker = m_worker.get(), task] { worker->enqueueTask(task); });
}

QVariantList SummaryManager::presets() const
{
    return SummaryPresets::forDisplay();
}

void SummaryManager::cancelTask(const QString &taskId)
{
    m_worker->cancelTask(taskId);
}

void SummaryManager::cancelAll()
{
    m_worker->cancelAll();
}

template<typename F>
void SummaryManager::setField(F change)
{
    {
        // The inner scope releases the write lock before updateWorkerConfig, whose call to
        // config() takes the same lock for reading. QReadWriteLock is not recursive by default, so
        // keeping it would deadlock there, as it would in a directly connected slot of
        // configChanged that reads maxThreads.
        QWriteLocker lock(&m_configLock);
        change(m_config);
    }
    updateWorkerConfig();
    emit configChanged();
}

void SummaryManager::setModelPath(const QString &path)
{
    setField([&](LlamaConfig &c) { c.modelPath = path; });
}
void SummaryManager::setSystemPrompt(const QString &prompt)
{
    setField([&](LlamaConfig &c) { c.systemPrompt = prompt; });
}
void SummaryManager::setMaxThreads(int threads)
{
    setField([&](LlamaConfig &c) { c.maxThreads = threads; });
}
void SummaryManager::setContextSize(int contextSize)
{
    setField([&](LlamaConfig &c) { c.contextSize = contextSize; });
}
void SummaryManager::setMaxTokens(int maxTokens)
{
    setField([&](LlamaConfig &c) { c.maxTokens = maxTokens; });
}
void SummaryManager::setTemperature(float temperature)
{
    setField([&](LlamaConfig &c) { c.temperature = temperature; });
}
void SummaryManager::setGpuLayers(int layers)
{
    setField([&](LlamaConfig &c) { c.gpuLayers = layers; });
}

void SummaryManager::setComputeDevice(const QString &device)
{
    // The automatic choice is made when a job loads the model, so that start-up
    // does not load the GPU modules for it.
    if (device.isEmpty() || device == QLatin1String("auto")) {
        {
            QWriteLocker lock(&m_configLock);
            m_config.gpuLayers = EnginePolicy::forceCpu() ? 0 : -1;
            m_config.backend.clear();
            m_config.card.clear();
        }
        Logger::instance()->log(Logger::INFO, QStringLiteral("Summary device: automatic, chosen by the first job"),
                                QStringLiteral(__FILE__));
        updateWorkerConfig();
        emit configChanged();
        return;
    }
    const QString backend = ComputeDevices::summaryBackend(device);
    QString card;
    {
        QWriteLocker lock(&m_configLock);
        card = backend.isEmpty() ? QString() : ComputeDevices::effectiveCard(device);
        // An empty backend means the CPU, hence 0 layers and no card. The three fields change
        // under one lock, so a reader does not get the new backend with the previous device's
        // card.
        m_config.gpuLayers = backend.isEmpty() ? 0 : -1;
        m_config.backend = backend;
        m_config.card = card;
    }
    Logger::instance()->log(Logger::INFO,
                            QStringLiteral("Summary device: %1 -> %2%3")
                                .arg(device, ComputeDevices::describe(backend),
                                     card.isEmpty() ? QString()
                                                    : QStringLiteral(", %1 first").arg(card)),
                            QStringLiteral(__FILE__));
    updateWorkerConfig();
    emit configChanged();
}

void SummaryManager::updateWorkerConfig()
{
    // config() makes the copy under the read lock in the caller's thread and the lambda owns it,
    // so the worker needs no lock to take it over.
    m_worker.post([worker = m_worker.get(), copy = config()] { worker->updateConfig(copy); });
}

LlamaConfig SummaryManager::config() const
{
    QReadLocker lock(&m_configLock);
    return m_config;
}

int SummaryManager::maxThreads() const
{
    QReadLocker lock(&m_configLock);
    return m_config.maxThreads;
}

// The base class notes the completion first, so that the table is current when the receivers of
// taskCompleted run.
void SummaryManager::onWorkerTaskCompleted(const QString &taskId, const QString &resultText)
{
    noteCompleted(taskId);
    emit taskCompleted(taskId, resultText);
}
