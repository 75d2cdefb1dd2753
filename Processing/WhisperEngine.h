#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

#include <whisper.h>

#include "Processing/TranscriptQuality.h"
#include "Storage/TranscriptionRecords.h"

class QMutex;

// The whisper.cpp context of the transcription worker thread and the jobs run
// on it. Everything here runs on that thread, except cancel(), isRunning(),
// lastLoad() (any thread) and installLogHandler() (start-up).
//
// The operations that a job's run, the spoken-language detection and the loop
// repair share (runFull, buildSegment, recoverFromGpuFailure) are public so the
// transcript rules can build on them.
class WhisperEngine : public QObject
{
    Q_OBJECT
public:
    // The last model load of the process: backend ("cpu" or a GPU backend) and
    // the reason code of a CPU load.
    struct LoadInfo
    {
        QString backend;
        QString reason;
    };

    // Test-only faults on the GPU: fail the next GPU load; abort the n-th GPU
    // decode (counted from 1 for the process) through the abort callback once k
    // segments of it arrived.
    struct GpuFaultPlan
    {
        bool failNextLoad = false;
        int abortDecode = 0;
        int abortAfterSegments = 0;
        // Called from inside every decode's new-segment callback (tests use it to
        // block a run or to raise a ggml abort).
        std::function<void()> duringRun;
        // Language detection on the GPU: what the detector answers for the first
        // windows, in order. 0 lets whisper judge, a negative code is that failure,
        // kDetectionThrows a throw.
        QList<int> detectionFaults;
        static constexpr int kDetectionThrows = 1;
    };

    explicit WhisperEngine(const WhisperConfig &config, QObject *parent = nullptr);
    ~WhisperEngine() override;

    // Configuration. A change of model path, GPU switch, backend or card frees
    // the loaded model; any other change keeps it.
    virtual void setConfig(const WhisperConfig &config);
    WhisperConfig config() const { return m_config; }

    bool ensureModelLoaded(QString *error);
    void releaseModel();
    // Frees the model while no job runs.
    virtual void unloadModel();
    bool hasModel() const { return m_ctx != nullptr; }

    QString resolvedBackend() const;
    QString currentBackend() const { return m_backend; }
    QString gpuText() const;
    QByteArray crashStage(const char *phase) const;
    static LoadInfo lastLoad();
    static quint64 gpuBytesNeeded(quint64 fileBytes);
    // Whether whisper loads this voice-activity model and it finds speech in a
    // known second of speech: checked first, and a new file run once in the
    // trial child; a damaged file is marked. A job runs without a model that
    // fails.
    static bool vadModelLoads(const QString &path);
    // Whether the loaded voice-activity model finds speech in the known second of
    // speech the program carries. A model that finds none would make every job
    // end with "No speech found".
    static bool vadFindsKnownSpeech(whisper_vad_context *vad);
    // The known speech ("Good morning everyone", 1.4 s) as 16 kHz samples.
    static std::vector<float> knownSpeech();
    // After a GPU failure during a job: loads the model again on the devices
    // that are left, at last on the CPU. True when a model is loaded again.
    bool recoverFromGpuFailure(const QString &step, const QString &reason, QString *error);
    static void installLogHandler();

    // One job, ending with exactly one of transcriptionCompleted and
    // transcriptionFailed (unless another job is running).
    virtual void transcribe(const TranscriptionTask &task);
    virtual bool isRunning() const { return m_running.load(); }
    // Asks the running job to stop; safe from any thread.
    virtual void cancel() { m_cancel.store(true); }
    // The worker clears the mark when it takes a task, so a cancel asked between
    // that moment and the run's start still stops the run.
    virtual void clearCancel() { m_cancel.store(false); }
    bool cancelRequested() const { return m_cancel.load(); }

    // Decodes the audio after the kept segments.
    int runRest(const whisper_full_params &params, const std::vector<float> &audio);
    // One decode; -100 without a usable model or when whisper throws.
    int runFull(const whisper_full_params &params, const float *samples, int count);
    // Segment i of whisper's current result, times shifted by offset seconds.
    TranscriptionSegment buildSegment(int i, double offset, QString *rawText) const;
    whisper_context *context() const { return m_ctx; }

    QString jobFingerprint(qint64 sampleCount, const QString &requestedLanguage, bool vad) const;
    static int segmentsUpToSentenceEnd(const QStringList &texts);
    // The priming sentence of a language ("" when none).
    static QString primingSentence(const QString &language);
    // Tokens of a text with the loaded model's tokenizer; -1 without a model.
    int tokenCount(const QString &text) const;
    // The tokens of a text; none without a model.
    std::vector<whisper_token> tokenize(const QString &text) const;
    // A job's decoding parameters: beam search up to 120 s of audio, else greedy;
    // the callbacks report to this engine.
    whisper_full_params decodingParameters(double audioSeconds, int threads, bool vad) const;
    // The initial prompt for a language: its priming sentence and the configured
    // vocabulary, cut to the token budget (needs the model).
    QString prompt(const QString &language, QString *fittedVocabulary = nullptr) const;

    // Spoken-language detection and loop repair (the transcript rules).
    QString detectLanguageFromSpeech(const std::vector<float> &audio, int threads, bool *gpuFailed);
    void repairLoops(const std::vector<float> &audio, const whisper_full_params &params,
                     QList<TranscriptionSegment> &segments, QStringList &texts);
    // The decode without earlier text after a "repetition" verdict; may replace
    // the result's text, segments, speech, language, the texts and the verdict.
    void secondPass(const std::vector<float> &audio, bool vad, const whisper_full_params &params,
                    TranscriptionResult *result, QStringList *texts, QualityVerdict *verdict);

    static void setGpuFaultPlanForTests(const GpuFaultPlan &plan);

signals:
    void progressUpdated(const QString &taskId, int progress);
    // The part of the job now running: "loading_model", "detecting_language",
    // "transcribing" or "second_pass" (a whole decode again, its percent from 0).
    void stepChanged(const QString &taskId, const QString &step);
    void transcriptionStarted(const QString &taskId);
    void transcriptionCompleted(const QString &taskId, const TranscriptionResult &result);
    void transcriptionFailed(const QString &taskId, const QString &errorMessage);
    void segmentsDecoded(const QString &taskId, const QList<TranscriptionSegment> &segments);
    void checkpointed(const QString &taskId, const TranscriptCheckpoint &batch);

protected:
    // For stand-in engines of tests: a job's outcome as the real engine reports it.
    void reportFailure(const QString &taskId, const QString &message) { emit transcriptionFailed(taskId, message); }

private:
    static void onNewSegment(whisper_context *ctx, whisper_state *state, int count, void *user);
    static void onProgress(whisper_context *ctx, whisper_state *state, int progress, void *user);
    // The voice-activity pass has read `done` of its `total` windows.
    void onVadProgress(int done, int total);
    // The current decode is `hundredths` / 100 percent done (its pass and its decoding):
    // the job's percent, reported when it grew, and the log line of each tenth.
    void reportPercent(int hundredths);
    static bool onAbort(void *user);

    void runJob(QString *failure, TranscriptionResult *result);
    bool startJob(QString *failure);
    QString jobLanguage(const QString &requested, bool resumed, const std::vector<float> &audio, int threads,
                        QString *failure);
    bool runWithRecovery(const whisper_full_params &params, const std::vector<float> &audio, int threads,
                         QString *failure);
    bool resumeFrom(const TranscriptCheckpoint &checkpoint, double audioSeconds);
    void finishResult(const std::vector<float> &audio, bool vad, const whisper_full_params &params,
                      TranscriptionResult *result, QString *failure);
    void clearJobState();
    void endJob();
    void chooseDevice(quint64 fileBytes, QString *reason);
    void log(int level, const QString &message) const;
    // Every segment of whisper's current result with text, times shifted by offset seconds.
    void collectSegments(double offset, QList<TranscriptionSegment> *segments, QStringList *texts) const;
    // The fault plan's answer for the n-th judged window of a detection on the GPU; 0 for none.
    int detectionFault(int window) const;
    // The plan setGpuFaultPlanForTests set, under its lock.
    static QMutex &faultMutex();
    static GpuFaultPlan &faultPlan();

    WhisperConfig m_config;
    whisper_context *m_ctx = nullptr;

    // Load key.
    QString m_loadedModelPath;
    bool m_loadedUseGpu = false;
    QString m_loadedBackend;
    QString m_loadedCard;

    QString m_backend;          // backend the context runs on; empty: the CPU
    int m_deviceIndex = -1;
    QString m_deviceLabel;
    QList<int> m_excluded;
    QString m_exclusionReason;
    QString m_pinnedCpuReason;
    bool m_runFailed = false;
    bool m_holdersReleased = false;

    // Job state.
    TranscriptionTask m_task;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_cancel{false};
    bool m_cpuForNextJob = false;
    QList<TranscriptionSegment> m_kept;
    QStringList m_keptTexts;
    QList<TranscriptionSegment> m_run;
    QStringList m_runTexts;
    double m_offset = 0.0;
    double m_audioSeconds = 0; // the job's audio: no time reported past its end
    int m_progressBase = 0;
    int m_vadShare = 0;         // percent of the current decode's range its voice-activity pass covers
    bool m_decoded = false;
    QString m_fingerprint;
    QString m_language;
    int m_lastPercent = -1;
    int m_lastDecile = 0;
    QElapsedTimer m_runTimer;
    int m_decodeSegments = 0;   // segments of the current decode (fault plan)
    bool m_abortThisDecode = false;
};
