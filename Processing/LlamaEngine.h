#pragma once

#include "Processing/LlamaContext.h"
#include "Storage/SummaryRecords.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

// The summary engine: runs one summary or title job at a time on the calling thread
// on its own LlamaContext, which keeps the model loaded between jobs. Every call of
// summarize ends with exactly one summaryCompleted or summaryFailed.
class LlamaEngine : public QObject
{
    Q_OBJECT
public:
    explicit LlamaEngine(const LlamaConfig &config = LlamaConfig(), QObject *parent = nullptr);
    ~LlamaEngine() override;

    // Virtual so tests can put a scripted engine behind the worker.
    virtual void summarize(const SummaryTask &task);
    void generateTitle(const SummaryTask &task);
    // Any thread.
    void cancel();
    bool isRunning() const { return m_running.load(); }
    bool releaseGpuModel();
    void setConfig(const LlamaConfig &config);
    LlamaConfig config() const { return m_config; }

    LlamaParams buildParams() const;
    QString systemPromptForTask() const;
    QString languagePreamble() const;
    QString buildSummaryPrompt(const QString &chunk, int index, int total) const;
    QString buildReducePrompt(const QString &notes, int count) const;
    QList<QString> splitTextIntoChunks(const QString &text, int maxTokens, const LlamaParams &params);
    QString combineSummaries(const QList<QString> &summaries) const;
    QString reduceSummaries(const QList<QString> &summaries, const LlamaParams &params);
    QString cleanOutput(const QString &reply) const;
    QString finishedOutput(const QString &reply, const QString &source) const;

    // The engine's context, for tests that inject faults or stalls.
    LlamaContext &context() { return m_context; }

signals:
    void progressUpdated(const QString &taskId, int progress);
    void summaryStarted(const QString &taskId);
    void summaryCompleted(const QString &taskId, const QString &resultText);
    void summaryFailed(const QString &taskId, const QString &errorMessage);
    void chunkProcessed(const QString &taskId, int chunkIndex, const QString &chunkResult);

protected:
    bool cancelRequested() const { return m_cancelRequested.load(); }
    void clearCancelRequest() { m_cancelRequested = false; }

private:
    bool runSummary(const SummaryTask &task, QString &summary, QString &error);
    bool readSummaryInput(const SummaryTask &task, QString &text, QString &error);
    bool summarizeChunks(const SummaryTask &task, const QString &text, const LlamaParams &params, int ceiling,
                         QList<QString> &notes, QString &error);
    bool mergeNotes(const SummaryTask &task, const QList<QString> &notes, const LlamaParams &params,
                    QString &summary, QString &error);
    std::vector<LlamaMessage> messagesFor(const QString &userPrompt) const;

    LlamaConfig m_config;
    LlamaContext m_context;
    SummaryTask m_currentTask;
    bool m_speakersToldApart = true;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_cancelRequested{false};
};
