#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include "Processing/EngineWorker.h"
#include "Storage/DiarizationRecords.h"
#include "Storage/TranscriptionRecords.h"

class DiarizationWorker;
class ModelSetupManager;
class RecordingManager;

// Facts of one started job, for the final log line.
struct DiarizationRunInfo
{
    QString input;
    float threshold = 0.0f; // 0 when a speaker count was given
    int rawSpeakers = 0;
    bool forcedTwo = false;
};

// Main-thread face of speaker identification: chooses the audio, the embedding
// model and the clustering threshold of a recording, hands one job at a time to
// the worker thread, follows its progress and turns the finished speaker turns
// into stored speakers, keeping the names the user gave.
class DiarizationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int currentRecordingId READ currentRecordingId NOTIFY runningChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
public:
    explicit DiarizationManager(QObject *parent = nullptr);
    ~DiarizationManager() override;

    // Set by the entry point right after construction; not owned.
    RecordingManager *recordingLibrary = nullptr;

    // Starts a job; false when none was started. A speakerCount of 0 or less
    // means the count stored on the recording. With applyOnFinish false the
    // result waits for applyPending or discardPending.
    Q_INVOKABLE bool diarize(int recordingId, int speakerCount = 0, bool applyOnFinish = true,
                             QString mixedAudio = QString());
    // Asks the running job to stop; it ends with failed(id, "Cancelled").
    Q_INVOKABLE void cancel();
    Q_INVOKABLE int applyPending(int recordingId);
    // Applies a kept result with the transcript's segments (for their words);
    // the number of speakers stored, 0 when nothing was pending.
    int applyPending(int recordingId, const QList<TranscriptionSegment> &segments);
    // Drops a kept result without applying it; no signal. The status becomes
    // "none" rather than staying "running".
    void discardPending(int recordingId);

    void setModelSetupManager(ModelSetupManager *setup);
    // The speaker models are in place and none was found damaged.
    bool isReady() const;
    // A speaker model file was found damaged: speakers wait for another file.
    bool modelsUnusable() const;
    // The recording's speakers wait for a speaker model that can be used; they are
    // identified once one is in place.
    void waitForModels(int recordingId);

    // Maps turns onto the stored transcript and stores the speakers; returns the
    // number of speakers stored (0 when the recording has no segments), or -1
    // when storing failed (then nothing changed and lastError says so).
    int applyResult(int recordingId, const QList<DiarizationTurn> &turns,
                    const QList<TranscriptionSegment> &segments);

    bool isRunning() const { return m_currentRecordingId >= 0; }
    int progress() const { return m_progress; }
    int currentRecordingId() const { return m_currentRecordingId; }
    QString lastError() const { return m_lastError; }

    // How long destruction waits for the worker thread.
    static constexpr int kStopWaitMs = 15000;

signals:
    void runningChanged();
    void progressChanged();
    void lastErrorChanged();
    void readyChanged();
    void finished(int recordingId, int speakerCount);
    void failed(int recordingId, QString error);
    void requestRun(int recordingId, QString audioPath, DiarizationConfig config);

private slots:
    void onWorkerProgress(int recordingId, int percent);
    void onWorkerDone(int recordingId, QList<DiarizationTurn> turns, int numSpeakers, bool forcedTwo);
    void onWorkerFailed(int recordingId, QString error);

private:
    void storeStatus(int recordingId, const QString &status);
    void scheduleWaitingRun();
    // Starts the next recording whose speakers wait, when the models can be used.
    void runNextWaiting();
    void endJob(int recordingId, const QString &error);

    ModelSetupManager *m_modelSetup = nullptr;
    EngineWorker<DiarizationWorker> m_worker;
    int m_currentRecordingId = -1;
    // The file the running job reads; its failure names it, the log by its tag.
    QString m_currentAudio;
    int m_progress = 0;
    QString m_lastError;
    const float m_mixedThreshold = 1.2f;
    const float m_callMixThreshold = 1.3f;
    const float m_systemTrackThreshold = 1.0f;
    const float m_systemTrackCallThreshold = 0.9f;
    const float m_mixedCallThreshold = 0.9f;
    QHash<int, DiarizationRunInfo> m_runInfo;
    bool m_applyOnFinish = true;
    QHash<int, QList<DiarizationTurn>> m_pendingTurns;
    // A cancel reached the running job: it ends "Cancelled" even when its
    // result was already on its way.
    bool m_cancelled = false;
};
