#pragma once

#include "Processing/EngineWorker.h"
#include "Storage/SummaryRecords.h"

#include <QMutex>
#include <QObject>

#include <atomic>

class LlamaEngine;

// Lives on the summary thread: a first-in first-out queue of summary and title jobs
// run one at a time on the engine it owns. Queued calls come from the manager;
// cancelTask, cancelAll, requestStop, queueSize and isProcessing may be called from any thread.
class SummaryWorker : public TaskWorker
{
    Q_OBJECT
public:
    using EngineFactory = EngineMaker<LlamaEngine, LlamaConfig>::Make;

    // Where new workers get their engine (tests put a scripted one in); an empty
    // factory restores the language-model engine.
    static void setEngineFactory(EngineFactory factory);

    explicit SummaryWorker(const LlamaConfig &config = LlamaConfig(), QObject *parent = nullptr);
    ~SummaryWorker() override;

    Q_INVOKABLE void enqueueTask(const SummaryTask &task);
    void cancelTask(const QString &taskId);
    void cancelAll();
    Q_INVOKABLE void updateConfig(const LlamaConfig &config);
    // From any thread: no further task starts, and a running one is cancelled.
    void requestStop();
    int queueSize() const;
    bool isProcessing() const;
    // The engine once start has run (tests use it to reach the model context).
    LlamaEngine *engine() const;

public slots:
    void start();
    void stop();

signals:
    void taskCompleted(const QString &taskId, const QString &resultText);

private slots:
    void processNextTask();
    void onSummaryStarted(const QString &taskId);
    void onSummaryCompleted(const QString &taskId, const QString &resultText);
    void onSummaryFailed(const QString &taskId, const QString &errorMessage);
    void onProgressUpdated(const QString &taskId, int progress);

private:
    void processTask(const SummaryTask &task);
    void scheduleNext();

    mutable QMutex m_mutex;
    using Jobs = JobQueue<SummaryTask, &SummaryTask::taskId>;
    Jobs m_jobs;
    LlamaEngine *m_engine = nullptr;
    LlamaConfig m_config;
    std::atomic<bool> m_stopping{false};
};
