#pragma once

#include <cstddef>
#include <vector>

// The numeric parts of the diarizer that need no model: the filterbank
// features the speaker-embedding models read, and the clustering of their
// vectors.
namespace SpeakerMath {

constexpr int kMelBins = 80;
constexpr int kFrameLength = 400; // 25 ms at 16 kHz
constexpr int kFrameShift = 160;  // 10 ms at 16 kHz

// Kaldi-style log-mel filterbank of 16 kHz mono samples in [-1, 1]: 25 ms
// frames every 10 ms (whole frames only), DC removed, pre-emphasis 0.97, Povey
// window, 512-point power spectrum, 80 triangular mel bins from 20 Hz to
// 8 kHz, natural log floored at the float epsilon. `scale` multiplies the
// samples first (32768 for models trained on 16-bit integers). Returns the
// frames one after another, kMelBins values each; the work is split over
// `threads` threads.
std::vector<float> fbank(const float *samples, std::size_t count, float scale, int threads);
// Frames that fbank gives for this many samples.
std::size_t fbankFrames(std::size_t count);

// Complete-linkage clustering of unit vectors (rows of `dim` floats) by cosine
// distance (0 to 2), on one condensed matrix of n(n-1)/2 doubles. With
// numClusters > 0 the tree is cut to that many clusters (at most n), otherwise
// clusters closer than `threshold` are merged. Returns a cluster number per
// vector, numbered from 0 in order of first appearance.
std::vector<int> clusterCompleteLinkage(const std::vector<float> &vectors, int dim, int numClusters,
                                        float threshold, int threads);

} // namespace SpeakerMath
