#include "Processing/SummaryManager.h"

#include "Processing/SummaryPresets.h"
#include "Processing/SummaryWorker.h"
#include "Setup/ComputeDevices.h"
#include "Setup/EnginePolicy.h"
#include "Utils/Logger.h"
#include "Utils/WorkerThread.h"

#include <QDebug>
#include <QFileInfo>
#include <QMetaObject>
#include <QThread>

namespace {
constexpr int kStopWaitMs = 15000;
}

SummaryManager::SummaryManager(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<SummaryTask>();
    qRegisterMetaType<LlamaConfig>();
    m_config.modelPath.clear();
    m_config.systemPrompt = SummaryPresets::meetingSystemPrompt();
    m_config.maxThreads = 8;
    m_config.contextSize = 8192;
    m_config.maxTokens = 768;
    m_config.gpuLayers = EnginePolicy::forceCpu() ? 0 : -1;

    qDebug() << "[SUMMARY MANAGER] Configuration:";
    qDebug().noquote() << "  Model path:      " << m_config.modelPath
                       << "(exists:" << QFileInfo::exists(m_config.modelPath) << ")";
    qDebug().noquote() << "  Threads:         " << m_config.maxThreads;
    qDebug().noquote() << "  Context size:    " << m_config.contextSize;
    qDebug().noquote() << "  Max tokens:      " << m_config.maxTokens;
    if (m_config.gpuLayers != 0)
        qDebug() << QStringLiteral("  GPU mode:         GPU (%1 layers)")
                        .arg(m_config.gpuLayers < 0 ? 9999 : m_config.gpuLayers);
    else
        qDebug().noquote() << "  GPU mode:         CPU only (no -ngl)";

    initializeWorkerThread();
}

SummaryManager::~SummaryManager()
{
    if (m_workerThread && m_worker) {
        // Bounded shutdown: the stop flag is set directly, so an engine call that
        // never returns cannot hold the main thread beyond the wait below.
        m_worker->cancelAll();
        m_worker->requestStop();
        QMetaObject::invokeMethod(m_worker, &SummaryWorker::stop, Qt::QueuedConnection);
    }
    if (m_workerThread)
        m_workerThread->stop(kStopWaitMs, QStringLiteral("[SummaryManager] worker thread did not stop in time"),
                             QStringLiteral(__FILE__));
}

void SummaryManager::initializeWorkerThread()
{
    m_workerThread = std::make_unique<WorkerThread>();
    m_worker = new SummaryWorker(m_config);
    m_workerThread->adopt(m_worker);
    connect(m_worker, &SummaryWorker::taskStarted, this, &SummaryManager::onWorkerTaskStarted);
    connect(m_worker, &SummaryWorker::taskProgress, this, &SummaryManager::onWorkerTaskProgress);
    connect(m_worker, &SummaryWorker::taskCompleted, this, &SummaryManager::onWorkerTaskCompleted);
    connect(m_worker, &SummaryWorker::taskFailed, this, &SummaryManager::onWorkerTaskFailed);
    connect(m_worker, &SummaryWorker::taskCancelled, this, &SummaryManager::onWorkerTaskCancelled);
    connect(m_worker, &SummaryWorker::queueSizeChanged, this,
            &SummaryManager::onWorkerQueueSizeChanged);
    connect(m_worker, &SummaryWorker::allTasksCompleted, this,
            &SummaryManager::onWorkerAllTasksCompleted);
    connect(m_workerThread->thread(), &QThread::started, m_worker, &SummaryWorker::start);
    m_workerThread->start();
}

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

QString SummaryManager::summarizeText(const QString &text, const QString &language,
                                      const QString &modelPathOverride, const QString &preset,
                                      const QString &customPrompt)
{
    return summarize(QString(), QString(), language, modelPathOverride, preset, customPrompt, text);
}

QString SummaryManager::generateTitle(const QString &text, const QString &language,
                                      const QString &modelPathOverride)
{
    SummaryTask task{QString(), QString()};
    task.language = language;
    task.modelPathOverride = modelPathOverride;
    task.preset = SummaryPresets::kTitleTask;
    task.inputText = text;
    queueTask(task);
    return task.taskId;
}

void SummaryManager::queueTask(const SummaryTask &task)
{
    {
        QWriteLocker lock(&m_taskTableLock);
        m_tasks.insert(task.taskId, task);
    }
    QMetaObject::invokeMethod(m_worker, "enqueueTask", Qt::QueuedConnection,
                              Q_ARG(SummaryTask, task));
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
    const QString backend = ComputeDevices::summaryBackend(device);
    QString card;
    {
        QWriteLocker lock(&m_configLock);
        card = backend.isEmpty() ? QString() : ComputeDevices::effectiveCard(device);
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
    const LlamaConfig copy = config();
    QMetaObject::invokeMethod(m_worker, "updateConfig", Qt::QueuedConnection,
                              Q_ARG(LlamaConfig, copy));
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

int SummaryManager::queueSize() const
{
    QReadLocker lock(&m_stateLock);
    return m_queueSize;
}

bool SummaryManager::isProcessing() const
{
    QReadLocker lock(&m_stateLock);
    return m_processing;
}

QString SummaryManager::getTaskStatus(const QString &taskId) const
{
    QReadLocker lock(&m_taskTableLock);
    const auto it = m_tasks.constFind(taskId);
    if (it == m_tasks.cend())
        return QStringLiteral("Unknown");
    switch (it->status) {
    case SummaryTask::Pending: return QStringLiteral("Pending");
    case SummaryTask::Processing: return QStringLiteral("Processing");
    case SummaryTask::Completed: return QStringLiteral("Completed");
    case SummaryTask::Failed: return QStringLiteral("Failed");
    case SummaryTask::Cancelled: return QStringLiteral("Cancelled");
    }
    return QStringLiteral("Unknown");
}

int SummaryManager::getTaskProgress(const QString &taskId) const
{
    QReadLocker lock(&m_taskTableLock);
    const auto it = m_tasks.constFind(taskId);
    return it == m_tasks.cend() ? 0 : it->progress;
}

template<typename F>
void SummaryManager::changeTask(const QString &taskId, F change)
{
    QWriteLocker lock(&m_taskTableLock);
    const auto it = m_tasks.find(taskId);
    if (it != m_tasks.end())
        change(*it);
}

void SummaryManager::onWorkerTaskStarted(const QString &taskId)
{
    changeTask(taskId, [](SummaryTask &t) { t.status = SummaryTask::Processing; });
    {
        QWriteLocker lock(&m_stateLock);
        m_processing = true;
    }
    emit taskStarted(taskId);
    emit processingStateChanged(true);
}

void SummaryManager::onWorkerTaskProgress(const QString &taskId, int progress)
{
    changeTask(taskId, [&](SummaryTask &t) { t.progress = progress; });
    emit taskProgress(taskId, progress);
}

void SummaryManager::onWorkerTaskCompleted(const QString &taskId, const QString &resultText)
{
    changeTask(taskId, [](SummaryTask &t) {
        t.status = SummaryTask::Completed;
        t.progress = 100;
    });
    emit taskCompleted(taskId, resultText);
}

void SummaryManager::onWorkerTaskFailed(const QString &taskId, const QString &errorMessage)
{
    changeTask(taskId, [&](SummaryTask &t) {
        t.status = SummaryTask::Failed;
        t.errorMessage = errorMessage;
    });
    emit taskFailed(taskId, errorMessage);
}

void SummaryManager::onWorkerTaskCancelled(const QString &taskId)
{
    changeTask(taskId, [](SummaryTask &t) { t.status = SummaryTask::Cancelled; });
    emit taskCancelled(taskId);
}

void SummaryManager::onWorkerQueueSizeChanged(int size)
{
    {
        QWriteLocker lock(&m_stateLock);
        m_queueSize = size;
    }
    emit queueSizeChanged(size);
}

void SummaryManager::onWorkerAllTasksCompleted()
{
    {
        QWriteLocker lock(&m_stateLock);
        m_processing = false;
    }
    emit allTasksCompleted();
    emit processingStateChanged(false);
}
