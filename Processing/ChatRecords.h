#pragma once

#include "Processing/LlamaRecords.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// Value records of a chat question. Plain copyable values: a copy is the only
// way one crosses to the chat worker's thread.

// One timed transcript segment, as the retriever ranks it.
struct RetrievalSegment
{
    double startTime = 0; // seconds from the start of the recording
    double endTime = 0;
    QString text;
    QString speakerName; // empty when the segment has no speaker
};

// One recording gathered for a folder or library question.
struct LibrarySource
{
    int id = 0;
    QString title;
    QString header; // the line that introduces the recording to the model
    QString notes;  // the summary, trimmed
    QString transcript;
    QList<RetrievalSegment> segments;
};

// One question for the worker. The number tells the engine which question a
// late result belongs to: it ignores every number but the one it waits for.
struct ChatRequest
{
    QString systemPrompt;
    QString transcript;
    QString summary;
    QList<RetrievalSegment> segments;
    QStringList historyRoles;
    QStringList historyContents; // parallel to historyRoles
    QString question;
    LlamaParams params;
    QList<LibrarySource> sources; // empty for a question about one recording
    quint64 number = 0;
};

Q_DECLARE_METATYPE(ChatRequest)
