#pragma once

#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

#include <whisper.h>

#include "Processing/TranscriptQuality.h"
#include "Storage/TranscriptionRecords.h"

// Repair of a decode that repeats one line over a stretch of audio: each looped
// stretch is decoded again without earlier text, and what still repeats is cut
// to one copy. The engine supplies the decode; what is here needs no model.
namespace LoopRepair {

using Loop = TranscriptQuality::Loop;

// Neighbouring loops (one ending right before the next begins) as one.
QList<Loop> joinLoops(const QList<Loop> &loops);

// Decodes the samples from start to end (exclusive) again; the segments carry
// times from the start of the audio, with one raw text each. False when the
// decode failed.
using Redecode = std::function<bool(qint64 start, qint64 end, QList<TranscriptionSegment> *segments,
                                    QStringList *texts)>;

// Replaces the looped runs of segments (and their raw texts) by a decode of
// their stretch of audio, bounded by the neighbouring segments. Everything
// outside the runs stays as it was, in order. Nothing is decoded when half or
// more of the segments loop, nor once cancelled() is true: a run left undecoded
// keeps one copy of its first segment. New times are kept within the decoded
// stretch. Lists of different lengths are left alone.
void repair(QList<TranscriptionSegment> &segments, QStringList &texts, qint64 sampleCount, const Redecode &redecode,
            const std::function<bool()> &cancelled);

// The job's decoding parameters without earlier text: no initial prompt; the
// prompt's tokens instead, carried into every window, and a text context of
// their count plus one (0 without tokens); no new-segment callback, so the
// decodes add nothing to the live view or the checkpoints. The tokens must
// outlive every decode with the result.
whisper_full_params contextFreeParameters(const whisper_full_params &job, const std::vector<whisper_token> &promptTokens);

} // namespace LoopRepair
