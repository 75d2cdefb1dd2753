#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

#include "Audio/AudioConverter.h"
#include "Processing/linux/SleepInhibitor.h"
#include "Storage/TranscriptionRecords.h"

class DiarizationManager;
class ModelSetupManager;
class Recording;
class RecordingManager;
class SummaryManager;
class TranscriptionManager;

// The queue's per-recording stage, shared with the screens.
struct RecordingStageInfo
{
    QString stage; // "waiting", "transcription", "diarization", "summary", "completed", "failed", "cancelled"
    int transcriptionProgress = 0;
    int summaryProgress = 0;
};

// Takes every recording marked for processing, oldest first and one at a time,
// through transcription (with "me"/"others" from the loudness side file),
// speaker identification, summary and title, storing each result in the library. Lives on the main
// thread; every step starts a piece of work and returns, and the signal that
// brings it back takes the next step. Keeps the machine from idle sleep while
// it works.
class ProcessingQueueManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY processingStateChanged)
    Q_PROPERTY(int currentRecordingId READ currentRecordingId NOTIFY currentRecordingChanged)
    Q_PROPERTY(QString currentStage READ currentStage NOTIFY currentStageChanged)
    Q_PROPERTY(int transcriptionProgress READ transcriptionProgress NOTIFY transcriptionProgressChanged)
    // The part of the transcription stage now running: "preparing_audio", then the
    // engine's steps (WhisperEngine::stepChanged); empty outside that stage.
    Q_PROPERTY(QString transcriptionStep READ transcriptionStep NOTIFY transcriptionStepChanged)
    Q_PROPERTY(int summaryProgress READ summaryProgress NOTIFY summaryProgressChanged)
    Q_PROPERTY(int liveRecordingId READ liveRecordingId NOTIFY liveRecordingChanged)

public:
    // Measurements and outcome of the current or last job, read by the entry
    // point inside the handlers of the end signals.
    struct RunReport
    {
        bool rerun = false;
        QString pass;                  // "full" or "summary_only"
        int modelsWaitSeconds = -1;
        int queueWaitSeconds = -1;
        qint64 jobStartMs = 0;
        int transcribeSeconds = -1;
        int firstSegmentSeconds = -1;
        bool liveViewed = false;
        QString whisperModelKey;
        QString detectedLanguage;
        QString backend;
        QString backendFallbackReason;
        bool retried = false;
        int sleptSeconds = -1;
        bool clockSuspect = false;
        QString summaryBackend;
        QString summaryError;
        QString convertError;
        // Kept across picks: meaningful at the signal that follows their setting.
        QString suspectReason;
        int charsPerSpeechMinute = -1;
        QString failureReason;
        int waitSeconds = -1;
        QString cancelledStage;
    };

    ProcessingQueueManager(RecordingManager *recordings, TranscriptionManager *transcriber,
                           SummaryManager *summarizer, QObject *parent = nullptr);
    ~ProcessingQueueManager() override;

    void setModelSetupManager(ModelSetupManager *setup);
    void setDiarizationManager(DiarizationManager *manager);
    void setFfmpegPath(const QString &path);
    void setFallbackLanguage(const QString &language);
    QString fallbackLanguage() const { return m_fallbackLanguage; }

    bool isProcessing() const { return m_isProcessing; }
    int currentRecordingId() const { return m_currentRecordingId; }
    QString currentStage() const { return m_currentStage; }
    int transcriptionProgress() const { return m_transcriptionProgress; }
    QString transcriptionStep() const { return m_transcriptionStep; }
    int summaryProgress() const { return m_summaryProgress; }
    int liveRecordingId() const { return m_liveRecordingId; }

    Q_INVOKABLE void startProcessing();
    Q_INVOKABLE void queueDeferredSummaries();
    Q_INVOKABLE void stopProcessing();
    Q_INVOKABLE void cancelRecording(int recordingId);
    Q_INVOKABLE bool rerunTranscription(int recordingId, const QString &whisperModelId,
                                        const QString &language = QString());
    Q_INVOKABLE bool rerunSummary(int recordingId, const QString &llamaModelId = QString(),
                                  const QString &preset = QString());
    Q_INVOKABLE QVariantList liveSegments(int recordingId) const;
    Q_INVOKABLE void noteLiveViewed(int recordingId);
    Q_INVOKABLE int getRecordingTranscriptionProgress(int recordingId) const;
    Q_INVOKABLE int getRecordingSummaryProgress(int recordingId) const;
    Q_INVOKABLE QString getRecordingStage(int recordingId) const;
    // Why the recording's last summary failed in this run (summaryErrorCode: "template"
    // for a model whose chat template cannot be used), empty when it has not failed
    // since the program started or has been written since.
    Q_INVOKABLE QString summaryFailure(int recordingId) const { return m_summaryFailures.value(recordingId); }

    const RunReport &runReport() const { return m_report; }
    static QString summaryErrorCode(const QString &message);

    // The sleep inhibitor, for tests that follow the descriptor.
    const SleepInhibitor &sleepInhibitor() const { return m_sleep; }

signals:
    void processingStateChanged(bool isProcessing);
    void currentRecordingChanged(int recordingId);
    void currentStageChanged(const QString &stage);
    void transcriptionProgressChanged(int progress);
    void transcriptionStepChanged();
    void summaryProgressChanged(int progress);
    void liveRecordingChanged();
    void liveSegmentsAdded(int recordingId, const QVariantList &segments);
    void recordingProcessingCompleted(int recordingId);
    void transcriptionReady(int recordingId);
    void summaryReady(int recordingId);
    void recordingProcessingFailed(int recordingId, const QString &error);
    void recordingCancelled(int recordingId);
    void transcriptSaved(int recordingId, bool suspect);
    void modelsUnavailable(const QString &reason);

private slots:
    void onTranscriptionTaskStarted(const QString &taskId);
    void onTranscriptionTaskProgress(const QString &taskId, int progress);
    void onTranscriptionTaskStep(const QString &taskId, const QString &step);
    void setTranscriptionStep(const QString &step);
    void onTranscriptionTaskSegments(const QString &taskId, const QList<TranscriptionSegment> &segments);
    void onTranscriptionTaskCheckpoint(const QString &taskId, const TranscriptCheckpoint &batch);
    void onTranscriptionTaskCompleted(const QString &taskId, const TranscriptionResult &result);
    void onTranscriptionTaskFailed(const QString &taskId, const QString &errorMessage);
    void onSummaryTaskStarted(const QString &taskId);
    void onSummaryTaskProgress(const QString &taskId, int progress);
    void onSummaryTaskCompleted(const QString &taskId, const QString &resultText);
    void onSummaryTaskFailed(const QString &taskId, const QString &errorMessage);

private:
    struct SpeakerNameSpan
    {
        QString name;
        double startTime = 0.0;
        double endTime = 0.0;
    };
    using RecordingPtr = std::unique_ptr<Recording>;

    // Driver.
    void processNextInQueue();
    void schedulePick();
    void cancelRunningTasks();
    void onProcessingMarked(int recordingId);
    void onRecordingDeleted(int recordingId);
    bool modelUsable(const QString &role, const QVariantMap &overrides) const;
    // Recordings an earlier version failed because a model's file was damaged wait for a
    // sound file, as this version leaves them; judged once per library.
    void takeUpEarlierModelFailures();
    // The model file the current job's pass of the role loads.
    QString passModelPath(const QString &role) const;
    // A pass of the role failed because its model file, at `path`, can't be used: an
    // engine found it damaged. Then the row waits for the model rather than failing.
    bool failedOnModelFile(const QString &role, const QString &path) const;
    QString modelIdForRole(const QString &role) const;
    QString modelPathForRole(const QString &role) const;
    QString configuredModelPath(const QString &role) const;
    bool needsTranscription(const Recording &row, const QVariantMap &request) const;
    bool transcriptionWaiting() const;
    void setStage(const QString &stage);
    void resetJobState();

    // Transcription stage.
    void startTranscription(const Recording &recording);
    void onAudioPrepared(const QString &path);
    void onAudioPrepareFailed();
    void endLive();
    void cancelConversion();
    void discardConvertedAudio();
    static void removeScratchFile(const QString &path);
    void captureEngineUsed();
    // Stores the transcript with "me"/"others" speakers when the recording has a
    // two-channel loudness side file; false when nothing could be stored.
    bool storeTranscriptWithChannels(const TranscriptionResult &result);
    // Ends the job on a result that could not be stored: the row keeps what it
    // had and is offered for another try.
    void failOnStorage(const QString &error);

    // Speaker stage.
    void considerSpeakersAlongside();
    void startDiarizationAlongside(int recordingId);
    void speakerStep();
    void waitForSpeakers();
    void onDiarizationSettled(int recordingId);
    void applyPendingSpeakers(int recordingId);
    void abandonDiarization(int recordingId);
    void snapshotSpeakerNames(int recordingId);
    void restoreSpeakerNames(int recordingId);
    void continueAfterTranscription();

    // Summary and title stage.
    void startSummary(const Recording &recording);
    void requestGeneratedTitle(int recordingId, const QString &summary);

    // Ends.
    void completeCurrentRecording(const QString &status);
    void failCurrentRecording(const QString &error, const QString &reason, const QString &status);
    // Puts the current row back to wait for its model, as a row queued while the model is
    // missing waits; nothing of the row is failed.
    void waitForModel(const QString &error);
    void releaseRow(int recordingId);
    void clearRerunUnlessRenewed(int recordingId);
    int waitSecondsForCurrent() const;
    void captureSuspension();

    RecordingManager *m_recordings = nullptr;
    TranscriptionManager *m_transcriber = nullptr;
    SummaryManager *m_summarizer = nullptr;
    ModelSetupManager *m_modelSetup = nullptr;
    DiarizationManager *m_diarization = nullptr;
    AudioConverter m_converter;
    QTimer m_suspendTimer;
    SleepInhibitor m_sleep;

    bool m_isProcessing = false;
    int m_currentRecordingId = -1;
    QString m_currentStage;
    int m_transcriptionProgress = 0;
    QString m_transcriptionStep;
    int m_summaryProgress = 0;
    QVariantMap m_rerunOverrides;
    // A re-run or mark stored for the current recording while its job runs: the
    // job's end leaves it for the next pick.
    bool m_markedDuringJob = false;
    bool m_pickPosted = false;
    QString m_transcriptionTaskId;
    // The model file the running transcription task was given.
    QString m_transcriptionModelPath;
    QString m_summaryTaskId;
    int m_convertingRecordingId = -1;
    QString m_convertingSourcePath;
    QString m_convertedAudioPath;
    int m_liveRecordingId = -1;
    QString m_liveTaskId;
    QVariantList m_liveSegmentList;
    QString m_fallbackLanguage;
    QString m_currentPreset;
    QHash<QString, int> m_titleJobs;
    QMap<int, RecordingStageInfo> m_recordingStages;
    QHash<int, QString> m_summaryFailures;
    int m_speakerWaitId = -1;
    int m_speakerRunId = -1;
    int m_speakerDeferredId = -1;
    QList<TranscriptionSegment> m_pendingSegments;
    int m_pendingSegmentsRecordingId = -1;
    QList<SpeakerNameSpan> m_speakerNameSnapshot;
    int m_snapshotRecordingId = -1;
    RunReport m_report;
};
