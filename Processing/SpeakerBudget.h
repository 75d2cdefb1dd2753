#pragma once

#include <QtGlobal>

// Memory of the pairwise comparison of voice samples, which grows with the
// square of the audio length. Static rules without state.
namespace SpeakerBudget {

struct Plan
{
    bool fits = true;
    float step = 0.1f;  // segmentation window step
    quint64 bytes = 0;  // the comparison's memory at that step
};

// The comparison's budget for this much available memory; 0 means unknown.
quint64 clusteringBudget(unsigned long long availableBytes);
// Bytes of the condensed distance matrix for this audio at this window step.
quint64 clusteringBytes(double seconds, float step);
// The finest window step whose comparison fits the budget, else 0.5 (which may
// not fit either: then the recording is too long).
Plan planFor(double seconds, unsigned long long availableBytes);
// True when speaker identification would not fit in memory beside the
// transcription and must wait for the transcript. False when memory is unknown.
bool waitForTranscript(double seconds, unsigned long long availableBytes);

} // namespace SpeakerBudget
