#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include "Processing/EngineWorker.h"
#include "Storage/TranscriptionRecords.h"

class WhisperEngine;

// Lives on the transcription thread: owns the engine, queues tasks and runs them
// one at a time. The manager hands work over with queued calls; only cancelTask,
// cancelAll and requestStop are called directly from the main thread.
class TranscriptionWorker : public TaskWorker
{
    Q_OBJECT
public:
    using EngineFactory = EngineMaker<WhisperEngine, WhisperConfig>::Make;

    explicit TranscriptionWorker(const WhisperConfig &config, QObject *parent = nullptr);
    ~TranscriptionWorker() override;

    // Where new workers get their engine (tests put a scripted one in); an empty
    // factory restores the whisper engine.
    static void setEngineFactory(EngineFactory factory);

    void enqueueTask(const TranscriptionTask &task);
    void cancelTask(const QString &taskId);
    void cancelAll();
    void updateConfig(const WhisperConfig &config);
    // From any thread: no further task starts, and every task is cancelled.
    void requestStop();
    int queueSize() const;
    bool isProcessing() const;

public slots:
    void start();
    void stop();
    void releaseModelIfIdle();

signals:
    void taskStep(const QString &taskId, const QString &step);
    void taskSegments(const QString &taskId, const QList<TranscriptionSegment> &segments);
    void taskCheckpoint(const QString &taskId, const TranscriptCheckpoint &batch);
    void taskCompleted(const QString &taskId, const TranscriptionResult &result);

private slots:
    void processNextTask();
    void onTranscriptionStarted(const QString &taskId);
    void onTranscriptionCompleted(const QString &taskId, const TranscriptionResult &result);
    void onTranscriptionFailed(const QString &taskId, const QString &errorMessage);
    void onProgressUpdated(const QString &taskId, int progress);

private:
    void runTask(const TranscriptionTask &task);
    void scheduleNext();
    void cancelAllLocked();

    mutable QMutex m_mutex;
    using Jobs = JobQueue<TranscriptionTask, &TranscriptionTask::id>;
    Jobs m_jobs;
    WhisperEngine *m_engine = nullptr;
    WhisperConfig m_config;
    bool m_stopping = false;
};
