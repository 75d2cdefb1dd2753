#pragma once

#include "Processing/EngineWorker.h"
#include "Storage/SummaryRecords.h"

#include <QObject>
#include <QReadWriteLock>
#include <QVariantList>

class SummaryWorker;

// The main thread's face of summaries and titles: owns the summary thread and its worker,
// the master configuration and a table of this run's tasks.
class SummaryManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int queueSize READ queueSize NOTIFY queueSizeChanged)
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY processingStateChanged)
    Q_PROPERTY(int maxThreads READ maxThreads WRITE setMaxThreads NOTIFY configChanged)
public:
    explicit SummaryManager(QObject *parent = nullptr);
    ~SummaryManager() override;

    Q_INVOKABLE QString summarize(const QString &inputPath, const QString &outputPath,
                                  const QString &language = QString(),
                                  const QString &modelPathOverride = QString(),
                                  const QString &preset = QString(),
                                  const QString &customPrompt = QString(),
                                  const QString &inputText = QString());
    Q_INVOKABLE QVariantList presets() const;
    Q_INVOKABLE void cancelTask(const QString &taskId);
    Q_INVOKABLE void cancelAll();
    Q_INVOKABLE void setModelPath(const QString &path);
    Q_INVOKABLE void setSystemPrompt(const QString &prompt);
    Q_INVOKABLE void setMaxThreads(int threads);
    Q_INVOKABLE void setContextSize(int contextSize);
    Q_INVOKABLE void setMaxTokens(int maxTokens);
    Q_INVOKABLE void setTemperature(float temperature);
    Q_INVOKABLE void setGpuLayers(int layers);
    Q_INVOKABLE QString getTaskStatus(const QString &taskId) const;
    Q_INVOKABLE int getTaskProgress(const QString &taskId) const;

    QString summarizeText(const QString &text, const QString &language,
                          const QString &modelPathOverride, const QString &preset,
                          const QString &customPrompt);
    QString generateTitle(const QString &text, const QString &language,
                          const QString &modelPathOverride);
    void setComputeDevice(const QString &device);
    int queueSize() const;
    bool isProcessing() const;
    int maxThreads() const;
    LlamaConfig config() const;
    // The worker, for tests that reach the engine behind it.
    SummaryWorker *worker() const { return m_worker.get(); }

signals:
    void taskStarted(const QString &taskId);
    void taskProgress(const QString &taskId, int progress);
    void taskCompleted(const QString &taskId, const QString &resultText);
    void taskFailed(const QString &taskId, const QString &errorMessage);
    void taskCancelled(const QString &taskId);
    void queueSizeChanged(int size);
    void processingStateChanged(bool isProcessing);
    void allTasksCompleted();
    void configChanged();

private slots:
    void onWorkerTaskStarted(const QString &taskId);
    void onWorkerTaskProgress(const QString &taskId, int progress);
    void onWorkerTaskCompleted(const QString &taskId, const QString &resultText);
    void onWorkerTaskFailed(const QString &taskId, const QString &errorMessage);
    void onWorkerTaskCancelled(const QString &taskId);
    void onWorkerQueueSizeChanged(int size);
    void onWorkerAllTasksCompleted();

private:
    static LlamaConfig initialConfig();
    void updateWorkerConfig();
    void queueTask(const SummaryTask &task);
    template<typename F>
    void setField(F change);

    mutable QReadWriteLock m_configLock;
    LlamaConfig m_config;
    TaskTable<SummaryTask> m_tasks;
    EngineWorker<SummaryWorker> m_worker;
};
