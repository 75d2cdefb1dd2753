#pragma once

#include "Processing/ChatRecords.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// How a chat question is grounded within what the model can hold, and the
// messages that carry it: the whole transcript ("full"), the summary and the
// best passages ("excerpts"), or notes and passages of several recordings
// ("library"). Pure rules over a token counter, so that they can be checked
// without a model; the chat worker runs them with the model's own counts.
namespace ChatPrompt {

// Counts the tokens of a text; 0 when counting fails.
using Counter = std::function<int(const QString &)>;

inline constexpr int kExcerptsCap = 16384;
inline constexpr int kMinReplyTokens = 256;

QString singleRecordingPrompt();
QString libraryPrompt();
// The line added to the library prompt for a folder question.
QString folderLine(const QString &folderName);

// The last single-recording system text and its count: a follow-up question
// about the same recording does not count the transcript again.
struct SystemCache
{
    QString text;
    int tokens = -1;
    void clear()
    {
        text.clear();
        tokens = -1;
    }
};

struct Assembly
{
    QString mode;                 // "full", "excerpts" or "library"
    std::vector<LlamaMessage> messages;
    LlamaParams params;           // the request's, with context size, ceiling and prefix caching set
    int promptTokens = 0;         // what modeResolved reports
    int contextTokens = 0;
    int transcriptTokens = 0;     // the system text's count (single-recording modes)
    int sources = 0;              // library mode: how many recordings were offered
};

// The messages for one request, given the model's context ceiling. When
// stopped answers true, no passages are searched for.
Assembly assemble(const ChatRequest &request, int ceiling, const Counter &count, SystemCache &cache,
                  const std::function<bool()> &stopped = {});

// The first n UTF-16 units of a text, one fewer when the cut would split a
// surrogate pair; empty for n of 0 or less.
QString leftWhole(const QString &text, qsizetype n);

} // namespace ChatPrompt
