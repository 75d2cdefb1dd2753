/*
 * Joins neighbouring transcript segments when the earlier one breaks off mid-sentence and the
 * result stays within limits on gap, span, words and characters. mergeFragments makes one forward
 * pass that grows the last output segment, so a chain of fragments can collapse into one and the
 * limits are tested against the text joined so far. Segments are expected in time order, and
 * rawTexts stays aligned with them by index.
 */
#include "Processing/SegmentMerge.h"

namespace {

constexpr int kMaxShortWords = 5;
constexpr double kMaxGapSeconds = 1.0;
constexpr double kMaxSpanSeconds = 15.0;
constexpr int kMaxWords = 45;
// Sum of both texts without the joining space, so 239 gives 240 characters when no raw texts are
// used.
constexpr qsizetype kMaxChars = 239;

bool isCloser(char16_t c)
{
    switch (c) {
    case u'"': case u'\'': case u')': case u']': case u'\u00BB':
    case u'\u201D': case u'\u2019': case u'\u300D': case u'\u300F':
        return true;
    default:
        return false;
    }
}

bool isTerminator(char16_t c)
{
    switch (c) {
    case u'.': case u'!': case u'?': case u'\u2026':
    case u'\u3002': case u'\uFF01': case u'\uFF1F':
        return true;
    default:
        return false;
    }
}

// The last character that is neither white space nor a closer; 0 when there is none.
char16_t lastSignificant(const QString &text)
{
    // Scans backwards, so a text ending in a full stop, a quote and spaces still yields the full
    // stop.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (!c.isSpace() && !isCloser(c.unicode()))
            return c.unicode();
    }
    return 0;
}

} // namespace

bool SegmentMerge::endsSentence(const QString &text)
{
    return isTerminator(lastSignificant(text));
}

int SegmentMerge::wordCount(const QString &text)
{
    int words = 0;
    bool inWord = false;
    for (const QChar c : text) {
        if (c == u' ') {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++words;
        }
    }
    return words;
}

int SegmentMerge::mergeFragments(QList<TranscriptionSegment> &segments, QList<QString> *rawTexts)
{
    const qsizetype count = segments.size();
    if (count < 2 || (rawTexts && rawTexts->size() != count))
        return 0;

    QList<TranscriptionSegment> out;
    QList<QString> outRaw;
    out.reserve(count);
    out.append(segments.first());
    if (rawTexts) {
        outRaw.reserve(count);
        outRaw.append(rawTexts->first());
    }
    int prevWords = wordCount(out.last().text);

    for (qsizetype i = 1; i < count; ++i) {
        const TranscriptionSegment &cur = segments.at(i);
        TranscriptionSegment &prev = out.last();
        const int curWords = wordCount(cur.text);

        // A blank text has nothing to continue.
        const char16_t last = lastSignificant(prev.text);
        // One side must be short: 3 and 20 words may join, 6 and 7 may not. Overlapping segments
        // have a negative gap and pass that test.
        const bool join = last != 0 && !isTerminator(last)
                          && (prevWords <= kMaxShortWords || curWords <= kMaxShortWords)
                          && cur.startTime - prev.endTime <= kMaxGapSeconds
                          && cur.endTime - prev.startTime <= kMaxSpanSeconds
                          && prevWords + curWords <= kMaxWords
                          && prev.text.size() + cur.text.size() <= kMaxChars
                          && prev.speakerId == cur.speakerId;
        if (!join) {
            out.append(cur);
            if (rawTexts)
                outRaw.append(rawTexts->at(i));
            prevWords = curWords;
            continue;
        }

        prev.endTime = cur.endTime;
        prev.words.append(cur.words);
        if (rawTexts) {
            // Raw texts carry their own spacing, so none is added; only prev.text is trimmed.
            outRaw.last().append(rawTexts->at(i));
            prev.text = outRaw.last().trimmed();
        } else {
            prev.text = prev.text + u' ' + cur.text;
        }
        // Counted afresh because raw pieces may fuse: "un" and "done" make one word, not two.
        prevWords = wordCount(prev.text);
    }

    const int removed = int(count - out.size());
    segments = std::move(out);
    if (rawTexts)
        *rawTexts = std::move(outRaw);
    return removed;
}
