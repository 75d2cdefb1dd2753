/*
 * Takes looped runs out of a finished transcript and splices a fresh decode of their audio between
 * the untouched segments. Segments and raw texts are cut and joined with the same indices
 * throughout, so entry i of one list still belongs to entry i of the other. The result is built in
 * separate lists and replaces the caller's at the end, which keeps the loop indices valid during
 * the whole pass. The parameter builder serves the decode behind the callback and shares no state
 * with the repair.
 */
#include "Processing/LoopRepair.h"

#include <algorithm>

#include "Utils/Logger.h"

namespace LoopRepair {

namespace {

constexpr double kRate = 16000.0;
const QString kSource = QStringLiteral("Processing/WhisperEngine");

QString oneDecimal(double v)
{
    return QString::number(v, 'f', 1);
}

// The sample at a time, within 0..count; a time that is not a number counts as 0.
qint64 sampleAt(double seconds, qint64 count)
{
    // Written as a negation so that NaN, for which every comparison is false, ends here along with
    // zero and negative times.
    if (!(seconds > 0.0))
        return 0;
    const double sample = seconds * kRate;
    // The range check comes before the cast, because converting a double too large for qint64 is
    // undefined. At 2.5 s the result is sample 40000, or count if the audio is shorter.
    return sample >= double(count) ? count : qint64(sample);
}

} // namespace

QList<Loop> joinLoops(const QList<Loop> &loops)
{
    QList<Loop> joined;
    for (const Loop &loop : loops) {
        // Bounds are inclusive: (2, 4) and (5, 7) become (2, 7), while (2, 4) and (6, 7) stay
        // apart because segment 5 lies between. Unjoined, one run's stretch would be bounded by a
        // segment that is itself looped.
        if (!joined.isEmpty() && joined.last().second + 1 == loop.first)
            joined.last().second = loop.second;
        else
            joined.append(loop);
    }
    return joined;
}

void repair(QList<TranscriptionSegment> &segments, QStringList &texts, qint64 sampleCount, const Redecode &redecode,
            const std::function<bool()> &cancelled)
{
    if (segments.size() != texts.size())
        return;
    const QList<Loop> loops = joinLoops(TranscriptQuality::findLoops(segments));
    if (loops.isEmpty())
        return;

    const int count = int(segments.size());
    int looped = 0;
    for (const Loop &loop : loops)
        looped += loop.second - loop.first + 1;
    // Doubling avoids a rounded half: 5 looped of 10 stops here, 5 of 11 goes on.
    if (2 * looped >= count) {
        Logger::instance()->log(Logger::WARNING,
                                QStringLiteral("whisper: %1 of %2 segments repeat, not decoding them again")
                                    .arg(looped)
                                    .arg(count),
                                kSource);
        return;
    }

    QList<TranscriptionSegment> outSegments;
    QStringList outTexts;
    outSegments.reserve(count);
    outTexts.reserve(count);
    int next = 0;
    for (const auto &[first, last] : loops) {
        outSegments.append(segments.mid(next, first - next));
        outTexts.append(texts.mid(next, first - next));

        // The earlier of the two times also covers a gap before the run: a neighbour ending at
        // 10.0 and a run starting at 10.4 give 10.0.
        const double from = first == 0 ? 0.0 : std::min(segments.at(first - 1).endTime, segments.at(first).startTime);
        const double to = last + 1 < count ? std::max(segments.at(last).endTime, segments.at(last + 1).startTime)
                                           : double(sampleCount) / kRate;
        const qint64 start = sampleAt(from, sampleCount);
        const qint64 end = sampleAt(to, sampleCount);

        QList<TranscriptionSegment> newSegments;
        QStringList newTexts;
        if (start < end && !cancelled()) {
            // A failed decode may have filled the lists partly, so both are emptied and the run
            // falls back to its first segment.
            if (!redecode(start, end, &newSegments, &newTexts) || newSegments.size() != newTexts.size()) {
                newSegments.clear();
                newTexts.clear();
            }
        }
        // Times past the decoded stretch belong to no audio that was decoded (the
        // decoder pads each window); left alone they would overlap the kept
        // segments that follow.
        const double lo = double(start) / kRate, hi = double(end) / kRate;
        for (TranscriptionSegment &segment : newSegments) {
            segment.startTime = std::clamp(segment.startTime, lo, hi);
            // The start is clamped first because it is the lower bound here, and std::clamp needs
            // its lower bound not to exceed the upper.
            segment.endTime = std::clamp(segment.endTime, segment.startTime, hi);
            for (TranscriptionWord &word : segment.words) {
                word.startTime = std::clamp(word.startTime, lo, hi);
                word.endTime = std::clamp(word.endTime, word.startTime, hi);
            }
        }
        const int decoded = int(newSegments.size());
        if (decoded == 0) {
            newSegments = {segments.at(first)};
            newTexts = {texts.at(first)};
        }
        next = last + 1;

        // What still repeats in the new decode keeps its first copy.
        const QList<Loop> inner = TranscriptQuality::findLoops(newSegments);
        // Going backwards keeps the indices of the earlier loops valid. A loop (1, 4) removes
        // three entries from index 2 on and leaves entry 1.
        for (auto it = inner.crbegin(); it != inner.crend(); ++it) {
            newSegments.remove(it->first + 1, it->second - it->first);
            newTexts.remove(it->first + 1, it->second - it->first);
        }

        const bool clean = decoded > 0 && inner.isEmpty();
        Logger::instance()->log(clean ? Logger::INFO : Logger::WARNING,
                                QStringLiteral("whisper: %1 segments repeat one line; %2-%3 s decoded again: %4 segment(s)%5")
                                    .arg(last - first + 1)
                                    .arg(oneDecimal(from), oneDecimal(to))
                                    .arg(decoded)
                                    .arg(clean ? QString() : QStringLiteral(", still repeating, one copy kept")),
                                kSource);
        outSegments.append(newSegments);
        outTexts.append(newTexts);
    }
    outSegments.append(segments.mid(next));
    outTexts.append(texts.mid(next));
    segments = std::move(outSegments);
    texts = std::move(outTexts);
}

whisper_full_params contextFreeParameters(const whisper_full_params &job, const std::vector<whisper_token> &promptTokens)
{
    whisper_full_params params = job;
    params.initial_prompt = nullptr;
    params.prompt_tokens = promptTokens.empty() ? nullptr : promptTokens.data();
    params.prompt_n_tokens = int(promptTokens.size());
    params.carry_initial_prompt = true;
    params.n_max_text_ctx = promptTokens.empty() ? 0 : int(promptTokens.size()) + 1;
    // These decodes cover other stretches of the audio than the job's live view
    // and checkpoints follow: their segments must not reach either.
    params.new_segment_callback = nullptr;
    params.new_segment_callback_user_data = nullptr;
    return params;
}

} // namespace LoopRepair
