#pragma once

#include <QMetaType>
#include <QString>
#include <QUuid>

// One job for the language model: a summary of a text, or a title for it
// (preset SummaryPresets::kTitleTask). Copied between threads, never shared.
struct SummaryTask
{
    enum Status : qint32 { Pending = 0, Processing = 1, Completed = 2, Failed = 3, Cancelled = 4 };

    SummaryTask() = default;
    SummaryTask(const QString &inputPath, const QString &outputPath)
        : inputPath(inputPath)
        , outputPath(outputPath)
        , taskId(QUuid::createUuid().toString(QUuid::WithBraces))
    {
    }

    QString inputPath;
    QString outputPath;
    Status status = Pending;
    QString taskId;
    qint32 progress = 0;
    QString errorMessage;
    QString language;
    QString modelPathOverride;
    QString preset;
    QString customPrompt;
    QString inputText;
};

// The summary engine's configuration.
struct LlamaConfig
{
    QString modelPath = QStringLiteral("models/Qwen3.5-2B-Q4_K_M.gguf");
    QString systemPrompt;
    int maxThreads = 8;
    int contextSize = 8192;
    int maxTokens = 768;
    float temperature = 0.7f;
    int topK = 40;
    float topP = 0.9f;
    int batchSize = 2048;
    int gpuLayers = -1; // -1 all layers, 0 the CPU only
    QString backend;
    QString card;
    bool lockMemoryOnCpu = true;
};

Q_DECLARE_METATYPE(SummaryTask)
Q_DECLARE_METATYPE(LlamaConfig)
