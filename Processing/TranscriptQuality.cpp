/*
 * Judges a transcript by counting over its segments. assess tests the share of non-speech lines,
 * then the share of the most frequent line, then the characters per minute of speech, and returns
 * the first that fails; findLoops lists where a line repeats without a break. Both compare lines
 * by normalizedKey.
 */
#include "Processing/TranscriptQuality.h"

#include <QHash>
#include <QRegularExpression>

namespace {

const QRegularExpression &nonSpeechPattern()
{
    // After the first tag or run of symbols only bracketed tags may follow: "[Music] (applause)"
    // matches, "[Music] hello" does not. An empty text does not match either.
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(\\[[^\\]]*\\]|\\([^)]*\\)|[\u266A*\\-\\s.]+)(\\s*(\\[[^\\]]*\\]|\\([^)]*\\)))*\\s*$"));
    return re;
}

const QRegularExpression &notLetterOrDigit()
{
    static const QRegularExpression re(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return re;
}

} // namespace

QString TranscriptQuality::normalizedKey(const QString &text)
{
    QString key = text.toLower();
    key.replace(notLetterOrDigit(), QStringLiteral(" "));
    return key.trimmed();
}

bool TranscriptQuality::isNonSpeech(const QString &text)
{
    return nonSpeechPattern().match(text).hasMatch();
}

QualityVerdict TranscriptQuality::assess(const QList<TranscriptionSegment> &segments, double speechSeconds)
{
    const qsizetype n = segments.size();
    if (n == 0)
        return {};

    qint64 characters = 0;
    qsizetype nonSpeech = 0;
    qsizetype maxSame = 0;
    QHash<QString, qsizetype> occurrences;
    occurrences.reserve(n);
    for (const TranscriptionSegment &segment : segments) {
        characters += segment.text.size();
        if (isNonSpeech(segment.text))
            ++nonSpeech;
        // Counts a line wherever it occurs, not just in a row. Lines of punctuation alone share
        // the empty key and count together.
        maxSame = std::max(maxSame, ++occurrences[normalizedKey(segment.text)]);
    }

    // Whole-number form of 70 %: of 6 segments it takes 5, of 10 it takes 7. Five or fewer are too
    // few to judge by share.
    if (n > 5 && nonSpeech * 10 >= n * 7)
        return {true, QStringLiteral("non_speech")};
    if (n > 5 && 2 * maxSame >= n)
        return {true, QStringLiteral("repetition")};
    // Below 120 characters a minute: 90 seconds of speech need at least 180. Less than a minute of
    // speech is not judged.
    if (speechSeconds >= 60.0 && double(characters) / (speechSeconds / 60.0) < 120.0)
        return {true, QStringLiteral("too_little_text")};
    return {};
}

QList<TranscriptQuality::Loop> TranscriptQuality::findLoops(const QList<TranscriptionSegment> &segments)
{
    QStringList keys;
    keys.reserve(segments.size());
    for (const TranscriptionSegment &segment : segments)
        keys.append(normalizedKey(segment.text));

    QList<Loop> loops;
    const int n = int(keys.size());
    int b = 0;
    while (b < n) {
        int e = b;
        // A line of punctuation alone never starts a loop.
        if (!keys.at(b).isEmpty()) {
            while (e + 1 < n && keys.at(e + 1) == keys.at(b))
                ++e;
        }
        // Both ends are inclusive, so a difference of 2 means three segments.
        if (e - b >= 2)
            loops.append({b, e});
        b = e + 1;
    }
    return loops;
}
