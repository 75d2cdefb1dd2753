#pragma once

#include <QList>
#include <QString>

#include <functional>

// The summary engine's text rules: prompts for chunk and merge passes, the splitting of a
// transcript into chunks, and the cleaning of model replies. Free functions so the rules
// can be checked without a model.
namespace SummaryText {

struct SectionLabels
{
    QString summary;
    QString detailedSummary;
    QString nextSteps;
    QString themes;
    QString decisions;
    QString risks;
    QString blockers;
    QString openQuestions;
};

SectionLabels sectionLabels(const QString &languageCode);

QString languagePreamble(const QString &preset, const QString &language);
QString chunkPrompt(const QString &preset, const QString &language, const QString &chunk,
                    int index, int total);
QString reducePrompt(const QString &preset, const QString &language, const QString &notes,
                     int count);

// Token size of a piece of text; negative when it cannot be counted.
using TokenCounter = std::function<int(const QString &)>;
QList<QString> splitIntoChunks(const QString &text, int maxTokens, const TokenCounter &count);

// Chunk budget: room for the reply and the prompt around the chunk, kept within 1024..8192.
int chunkBudget(int ceiling, int maxReplyTokens);
// The two context errors that a smaller chunk can cure.
bool isPromptTooLong(const QString &error);

QString combineSummaries(const QList<QString> &summaries);

QString stripThinkingMarkers(const QString &text);
// The text as every model text is kept (TextSanitize::cleanModelText): without thinking
// blocks and tags, U+FFFD, unassigned code points and control characters other than
// line breaks and tabs; both cleanings apply it.
QString withoutModelMarkup(const QString &text);
QString extractSummaryBlock(const QString &text);
QString cleanStructuredOutput(const QString &reply);
QString cleanOutput(const QString &reply, const QString &preset);

// The title job's input: trimmed, at most 6000 UTF-16 units, never ending in half a pair.
QString titleInput(const QString &text);
// The title from a raw reply: thinking removed, then the title clean-up.
QString titleFromReply(const QString &reply);

} // namespace SummaryText
