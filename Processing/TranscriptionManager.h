#pragma once

#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "Processing/EngineWorker.h"
#include "Storage/TranscriptionRecords.h"

class TranscriptionWorker;

// The vocabulary hint typed by the user ("separated by commas or one per line").
namespace Vocabulary {
// Distinct terms (ignoring case) in the order and letter case of their first use.
QStringList terms(const QString &text);
}
// Terms joined with ", " while the text stays within maxLength characters; the
// first term that does not fit ends the walk.
QString joinVocabularyTerms(const QString &text, int maxLength);

// Main-thread face of speech recognition: owns the transcription thread and its
// worker, keeps the engine configuration, creates tasks and follows them.
class TranscriptionManager : public TaskManager
{
    Q_OBJECT
    Q_PROPERTY(int maxThreads READ maxThreads WRITE setMaxThreads NOTIFY configChanged)
public:
    explicit TranscriptionManager(QObject *parent = nullptr);
    ~TranscriptionManager() override;

    Q_INVOKABLE QString transcribe(const QString &inputPath, const QString &outputPath, int format = 0,
                                   const QString &modelPathOverride = QString(),
                                   const QString &languageOverride = QString());
    // The queue's form: resumes from a stored checkpoint.
    QString transcribe(const QString &inputPath, const QString &outputPath, int format,
                       const QString &modelPathOverride, const QString &languageOverride,
                       const TranscriptCheckpoint &checkpoint);
    Q_INVOKABLE QVariantList spokenLanguages() const;
    Q_INVOKABLE void cancelTask(const QString &taskId);
    Q_INVOKABLE void cancelAll();
    Q_INVOKABLE void setModelPath(const QString &path);
    Q_INVOKABLE void setMaxThreads(int threads);
    Q_INVOKABLE void setLanguage(const QString &language);
    Q_INVOKABLE void setVocabulary(const QString &vocabulary);
    Q_INVOKABLE void setTranslateToEnglish(bool translate);
    Q_INVOKABLE void setGpuEnabled(bool enabled);

    void setComputeDevice(const QString &device);
    void releaseModelWhenIdle();

    int maxThreads() const;
    WhisperConfig config() const;

    // Where the shipped voice-activity model is looked for, in order.
    static QStringList vadModelCandidates(const QString &programFolder);
    static QString findVadModel(const QString &programFolder);
    // How long destruction waits for the worker thread.
    static constexpr int kStopWaitMs = 15000;

signals:
    // The part of the job now running (WhisperEngine::stepChanged).
    void taskStep(const QString &taskId, const QString &step);
    void taskSegments(const QString &taskId, const QList<TranscriptionSegment> &segments);
    void taskCheckpoint(const QString &taskId, const TranscriptCheckpoint &batch);
    void taskCompleted(const QString &taskId, const TranscriptionResult &result);
    void configChanged();

private slots:
    void onWorkerTaskCompleted(const QString &taskId, const TranscriptionResult &result);

private:
    static WhisperConfig initialConfig();
    void pushConfig();
    template<typename Change> void changeConfig(Change change);

    mutable QReadWriteLock m_configLock;
    WhisperConfig m_config;
    EngineWorker<TranscriptionWorker> m_worker;
};
