#pragma once

#include "Processing/ChatRecords.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Picks the transcript passages that best answer a question: ranks the timed
// segments of one recording with BM25 and builds, within a token budget, a
// block of timestamped lines around the best ones. A plain value built per
// request; its statics may be used from any thread.
class TranscriptRetriever
{
public:
    // Counts the tokens of a text; an empty function counts a third of its length.
    using TokenCounter = std::function<int(const QString &)>;

    explicit TranscriptRetriever(QList<RetrievalSegment> segments);

    // The words as the full-text index folds them (case and diacritics), of two or more
    // characters and not stop words, longer ones cut to their first six characters; in
    // text order, repeats kept.
    static QStringList queryTerms(const QString &text);
    // "mm:ss", or "h:mm:ss" from one hour on; negative times count as 0.
    static QString formatTimestamp(double seconds);
    // The line a segment contributes: "[mm:ss] Speaker: text".
    static QString segmentLine(const RetrievalSegment &segment);

    // Indices of the best-matching segments, best first, at most limit.
    QList<int> rank(const QString &query, int limit) const;
    // The passages for the question within the budget: each hit with window
    // neighbours on each side, in transcript order, gaps marked with "…".
    // Without hits, evenly spread parts of the transcript.
    QString buildExcerpts(const QString &query, int budget, const TokenCounter &countTokens, int window) const;

    int segmentCount() const { return int(m_segments.size()); }
    double averageLength() const { return m_averageLength; }

private:
    struct Document
    {
        QStringList terms;
        int length = 0;
        QHash<QString, int> frequency;
    };

    QList<int> anchors(int window) const;

    QList<RetrievalSegment> m_segments;
    QList<Document> m_documents;
    double m_averageLength = 0;
};
