#pragma once

#include <QMetaType>
#include <QString>

#include <functional>
#include <vector>

// Value records of a language-model request. Plain copyable values; a copy is
// the only way one crosses a thread.

// Everything one request needs: what to load, how large a context, how to sample.
struct LlamaParams
{
    QString modelPath;
    quint32 threads = 8;         // 0: automatic; never above the automatic count
    int contextSize = 4096;      // smallest context to allocate
    int contextCeiling = 0;      // largest context a request may use; <= 0: the machine's
    int maxTokens = 200;         // reply limit; <= 0: until the context is full
    int batchSize = 1024;        // raised to 64 when smaller
    float temperature = 0.7f;    // <= 0: greedy
    int topK = 40;               // used when > 0
    float topP = 0.9f;           // used when strictly between 0 and 1
    int gpuLayers = -1;          // negative: all; 0: the CPU only
    QString backend;             // GPU backend; empty: the automatic choice
    QString card;                // preferred device of that backend
    bool lockMemory = true;
    bool suppressThinking = true;      // append an empty thinking block
    bool cacheSystemPrefix = false;    // keep the state after the system message
    bool retryOnCpuAfterOutput = true; // retry on the next devices after pieces were streamed
};

// One chat message: role "system", "user" or "assistant", and its text.
struct LlamaMessage
{
    QString role;
    QString content;
};

// Receives each piece of the reply as soon as it is whole UTF-8; false stops
// the request, which then succeeds with the text so far.
using LlamaTokenCallback = std::function<bool(const QString &piece)>;

Q_DECLARE_METATYPE(LlamaParams)
