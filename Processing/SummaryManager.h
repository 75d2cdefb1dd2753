/*
 * Offers summaries and titles as asynchronous calls: a request returns a task id at once, and the
 * text comes later with taskCompleted under the same id. QML reaches the methods marked
 * Q_INVOKABLE and the maxThreads property; the remaining public methods are for C++ callers. The
 * setters feed one configuration, which the worker receives as a copy.
 */
#pragma once

#include "Processing/EngineWorker.h"
#include "Storage/SummaryRecords.h"

#include <QObject>
#include <QReadWriteLock>
#include <QVariantList>

class SummaryWorker;

// The main thread's face of summaries and titles: owns the summary thread and its worker,
// the master configuration and a table of this run's tasks.
class SummaryManager : public TaskManager
{
    Q_OBJECT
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

    QString summarizeText(const QString &text, const QString &language,
                          const QString &modelPathOverride, const QString &preset,
                          const QString &customPrompt);
    QString generateTitle(const QString &text, const QString &language,
                          const QString &modelPathOverride);
    void setComputeDevice(const QString &device);
    int maxThreads() const;
    // Returns a copy taken under the lock, so it stays consistent while setters run.
    LlamaConfig config() const;
    // The worker, for tests that reach the engine behind it.
    SummaryWorker *worker() const { return m_worker.get(); }

signals:
    void taskCompleted(const QString &taskId, const QString &resultText);
    void configChanged();

private slots:
    void onWorkerTaskCompleted(const QString &taskId, const QString &resultText);

private:
    static LlamaConfig initialConfig();
    void updateWorkerConfig();
    void queueTask(const SummaryTask &task);
    // Being private, the template can be defined in the .cpp, next to its callers.
    template<typename F>
    void setField(F change);

    // Guards m_config; mutable so that the const getters can lock it.
    mutable QReadWriteLock m_configLock;
    LlamaConfig m_config;
    // Must stay declared after m_config, because it is built from it. "m_worker." addresses the
    // wrapper with the thread, "m_worker->" the worker itself.
    EngineWorker<SummaryWorker> m_worker;
};
