/*
 * Two independent jobs for speaker analysis: log mel filterbank features from audio, and
 * clustering of voice vectors into numbered speakers. For features, a frame passes through
 * scaling, mean removal, pre-emphasis, window, Fourier transform and mel weighting, all reading
 * one constant table set that the threads share without locks. For clustering, pairwise distances
 * go into a condensed triangle, a nearest-neighbour chain consumes that triangle and lists merges,
 * and the sorted merges become labels. The listing and labelling steps must get the same cluster
 * count and threshold, since the first decides which merges exist for the second.
 */
#include "Processing/linux/SpeakerMath.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <thread>

namespace SpeakerMath {

namespace {

// Must stay a power of two for the radix-2 transform and be no smaller than kFrameLength, because
// a frame is copied into a buffer of this size and zero-padded.
constexpr int kFftSize = 512;
constexpr int kHalf = kFftSize / 2; // complex points of the packed real transform
constexpr int kBins = kFftSize / 2; // power bins used (Nyquist left out, as Kaldi does)
constexpr float kPreemphasis = 0.97f;

// Natural-log form of the mel scale, on which 1000 Hz lands at about 1000 mel.
double melOf(double hz)
{
    return 1127.0 * std::log(1.0 + hz / 700.0);
}

// Everything that depends only on the frame geometry, built once.
struct Tables
{
    std::array<float, kFrameLength> window{};
    std::array<int, kHalf> bitReverse{};
    // Twiddles of the 256-point transform, stage after stage, each stage's
    // run contiguous (the stage of span s starts at s / 2 - 1).
    std::array<float, kHalf> cosT{};
    std::array<float, kHalf> sinT{};
    std::array<float, kHalf> splitCos{}; // twiddles that split it into the 512-point real one
    std::array<float, kHalf> splitSin{};
    // Each mel bin: its first power bin and the weights from there on.
    std::array<int, kMelBins> firstBin{};
    // Lengths differ from bin to bin, since the triangles cover more power bins as frequency
    // rises.
    std::array<std::vector<float>, kMelBins> weights;

    Tables()
    {
        // A Hann window raised to the power 0.85, which is zero at both ends.
        for (int i = 0; i < kFrameLength; ++i)
            window[i] = float(std::pow(0.5 - 0.5 * std::cos(2.0 * M_PI * i / (kFrameLength - 1)), 0.85));
        // Counts the index bits, 8 for 256 points. Reversing them sends 1 to 128 and 3 to 192.
        int bits = 0;
        while ((1 << bits) < kHalf)
            ++bits;
        for (int i = 0; i < kHalf; ++i) {
            int r = 0;
            for (int b = 0; b < bits; ++b)
                if (i & (1 << b))
                    r |= 1 << (bits - 1 - b);
            bitReverse[i] = r;
        }
        // Span 2 fills entry 0, span 4 entries 1 and 2, and span 256 entries 127 to 254, so 255
        // entries hold every stage.
        for (int size = 2; size <= kHalf; size <<= 1)
            for (int k = 0; k < size / 2; ++k) {
                cosT[size / 2 - 1 + k] = float(std::cos(-2.0 * M_PI * k / size));
                sinT[size / 2 - 1 + k] = float(std::sin(-2.0 * M_PI * k / size));
            }
        for (int k = 0; k < kHalf; ++k) {
            splitCos[k] = float(std::cos(-2.0 * M_PI * k / kFftSize));
            splitSin[k] = float(std::sin(-2.0 * M_PI * k / kFftSize));
        }
        const double low = melOf(20.0);
        const double high = melOf(8000.0);
        // kMelBins triangles need kMelBins + 2 evenly spaced edges, hence kMelBins + 1 steps. Each
        // triangle starts at its left neighbour's centre.
        const double delta = (high - low) / (kMelBins + 1);
        // The 16000 fixes the sample rate these features assume: power bin i lies at i * 31.25 Hz,
        // and audio at another rate would land in the wrong mel bins.
        const double binWidth = 16000.0 / kFftSize;
        for (int m = 0; m < kMelBins; ++m) {
            const double left = low + m * delta;
            const double centre = low + (m + 1) * delta;
            const double right = low + (m + 2) * delta;
            firstBin[m] = -1;
            for (int i = 0; i < kBins; ++i) {
                const double mel = melOf(binWidth * i);
                if (mel <= left || mel >= right)
                    continue;
                // The slopes are straight in mel, not in hertz, and reach 1 at the centre.
                const double w = mel <= centre ? (mel - left) / (centre - left) : (right - mel) / (right - centre);
                if (firstBin[m] < 0)
                    firstBin[m] = i;
                // The power bins inside a triangle are consecutive, so the list grows by one
                // weight each time.
                weights[m].resize(size_t(i - firstBin[m] + 1), 0.0f);
                weights[m][size_t(i - firstBin[m])] = float(w);
            }
            // A triangle too narrow to contain a power bin keeps an empty weight list. Index 0
            // merely keeps the pointer arithmetic in fbankFrame valid; the energy sum stays 0.
            if (firstBin[m] < 0)
                firstBin[m] = 0;
        }
    }
};

const Tables &tables()
{
    // Built on the first call; the language guarantees a single initialisation even when threads
    // arrive together.
    static const Tables t;
    return t;
}

// In-place radix-2 transform of kHalf complex points (split real/imaginary).
void fft(float *re, float *im, const Tables &t)
{
    for (int i = 0; i < kHalf; ++i) {
        const int j = t.bitReverse[i];
        // Each pair is swapped once, from its lower index. Swapping again from the higher one
        // would undo it.
        if (j > i) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }
    // Each pass joins neighbouring transforms of half the span, so the bit-reversed order must
    // already be in place. The result is not scaled.
    for (int size = 2; size <= kHalf; size <<= 1) {
        const int half = size / 2;
        const float *cs = t.cosT.data() + half - 1;
        const float *sn = t.sinT.data() + half - 1;
        for (int start = 0; start < kHalf; start += size) {
            for (int k = 0; k < half; ++k) {
                const float c = cs[k];
                const float s = sn[k];
                const int a = start + k;
                const int b = a + half;
                const float tr = re[b] * c - im[b] * s;
                const float ti = re[b] * s + im[b] * c;
                re[b] = re[a] - tr;
                im[b] = im[a] - ti;
                re[a] += tr;
                im[a] += ti;
            }
        }
    }
}

// Reads kFrameLength samples from `in` and writes kMelBins values to `out`; the caller guarantees
// both ranges.
void fbankFrame(const float *in, float scale, float *out, const Tables &t)
{
    std::array<float, kFftSize> frame{};
    double mean = 0.0;
    for (int i = 0; i < kFrameLength; ++i) {
        frame[i] = in[i] * scale;
        mean += frame[i];
    }
    mean /= kFrameLength;
    for (int i = 0; i < kFrameLength; ++i)
        frame[i] -= float(mean);
    // Runs from the back so that each sample subtracts its unmodified predecessor. Going forwards
    // would feed already filtered values into the next step.
    for (int i = kFrameLength - 1; i > 0; --i)
        frame[i] -= kPreemphasis * frame[i - 1];
    // The first sample has no predecessor and stands in for it, keeping 0.03 of its value.
    frame[0] -= kPreemphasis * frame[0];
    for (int i = 0; i < kFrameLength; ++i)
        frame[i] *= t.window[i];

    // The 512-point real transform as a 256-point complex one of the even and
    // odd samples, then split.
    std::array<float, kHalf> re{}, im{};
    for (int n = 0; n < kHalf; ++n) {
        re[n] = frame[2 * n];
        im[n] = frame[2 * n + 1];
    }
    fft(re.data(), im.data(), t);
    std::array<float, kBins> power{};
    for (int k = 0; k < kBins; ++k) {
        // The mirror index wraps, so k = 0 pairs with itself and k = 1 with 255. For k = 0 the
        // result is re[0] + im[0], the sum of all samples.
        const int m = (kHalf - k) % kHalf;
        // Even part E = (Z[k] + conj Z[m]) / 2, odd part O = (Z[k] - conj Z[m]) / 2i.
        const float er = 0.5f * (re[k] + re[m]);
        const float ei = 0.5f * (im[k] - im[m]);
        const float orr = 0.5f * (im[k] + im[m]);
        const float oi = -0.5f * (re[k] - re[m]);
        const float c = t.splitCos[k];
        const float s = t.splitSin[k];
        const float xr = er + orr * c - oi * s;
        const float xi = ei + orr * s + oi * c;
        power[k] = xr * xr + xi * xi;
    }
    for (int m = 0; m < kMelBins; ++m) {
        const std::vector<float> &w = t.weights[m];
        const float *p = power.data() + t.firstBin[m];
        float energy = 0.0f;
        for (size_t i = 0; i < w.size(); ++i)
            energy += w[i] * p[i];
        // The floor keeps silence finite: zero energy gives about -15.94 instead of minus
        // infinity.
        out[m] = std::log(std::max(energy, FLT_EPSILON));
    }
}

// Runs body(from, to) over [0, count) split into `threads` parts.
void parallelFor(std::size_t count, int threads, const std::function<void(std::size_t, std::size_t)> &body)
{
    const std::size_t parts = std::size_t(std::clamp(threads, 1, 64));
    // With fewer than four items per part, starting threads is skipped and the caller does
    // everything, including the empty range.
    if (parts <= 1 || count < parts * 4) {
        body(0, count);
        return;
    }
    std::vector<std::thread> workers;
    // Rounded up so no item is left over. With 17 items and 4 parts the chunk is 5: the caller
    // takes 0 to 4, and workers take 5 to 9, 10 to 14, and 15 to 16.
    const std::size_t chunk = (count + parts - 1) / parts;
    for (std::size_t from = chunk; from < count; from += chunk)
        workers.emplace_back(body, from, std::min(count, from + chunk));
    body(0, std::min(count, chunk));
    for (std::thread &w : workers)
        w.join();
}

// Eight independent sums, so the compiler can use vector registers.
float dotProduct(const float *a, const float *b, int dim)
{
    float sums[8] = {};
    int k = 0;
    for (; k + 8 <= dim; k += 8)
        for (int j = 0; j < 8; ++j)
            sums[j] += a[k + j] * b[k + j];
    float dot = 0.0f;
    for (; k < dim; ++k)
        dot += a[k] * b[k];
    for (float s : sums)
        dot += s;
    return dot;
}

// Position of pair (i, j) in the upper triangle stored row by row without the diagonal. For n = 4,
// the pair (1, 3) gives 4 - 1 + 1 = 4, after (0,1), (0,2), (0,3) and (1,2). Swapped or equal
// indices give a wrong position.
inline std::size_t condensedIndex(std::size_t n, std::size_t i, std::size_t j)
{
    // i < j
    return n * i - i * (i + 1) / 2 + (j - i - 1);
}

// Clusters are named by their lowest member, so `a` is the index that lives on and `b` the one
// that disappears.
struct Merge
{
    int a;
    int b;
    double distance;
};

// Halves the path while walking up, so even a lookup changes `parent`; the sets themselves stay
// the same.
int findRoot(std::vector<int> &parent, int x)
{
    while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
    }
    return x;
}

} // namespace

// Counts whole frames only, dropping a tail shorter than a shift. The test comes first because the
// unsigned subtraction would wrap for short input.
std::size_t fbankFrames(std::size_t count)
{
    return count < std::size_t(kFrameLength) ? 0 : 1 + (count - kFrameLength) / kFrameShift;
}

// Returns the frames one after another, kMelBins values each, or an empty vector when the input is
// shorter than a frame. Every frame writes its own row, so the thread count does not change the
// result.
std::vector<float> fbank(const float *samples, std::size_t count, float scale, int threads)
{
    const Tables &t = tables();
    const std::size_t frames = fbankFrames(count);
    std::vector<float> out(frames * kMelBins);
    parallelFor(frames, threads, [&](std::size_t from, std::size_t to) {
        for (std::size_t f = from; f < to; ++f)
            fbankFrame(samples + f * kFrameShift, scale, out.data() + f * kMelBins, t);
    });
    return out;
}

namespace {

// Cosine distances of the unit vectors, condensed; rows are shared out by their cost.
std::vector<double> cosineDistances(const std::vector<float> &vectors, std::size_t n, int dim, int threads)
{
    std::vector<double> d(n * (n - 1) / 2);
    const std::size_t parts = std::size_t(std::clamp(threads, 1, 64));
    // Early rows hold more pairs than late ones, so the cuts follow the pair count. With n = 5 and
    // 2 parts there are 10 pairs; rows 0 and 1 bring 7, passing the half, so the bounds are 0, 2,
    // 5.
    std::vector<std::size_t> bounds{0};
    const double total = double(n) * double(n - 1) / 2.0;
    double done = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        done += double(n - 1 - i);
        if (done >= total * double(bounds.size()) / double(parts) && bounds.size() < parts)
            bounds.push_back(i + 1);
    }
    bounds.push_back(n);
    auto rows = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const float *a = vectors.data() + i * std::size_t(dim);
            // For the last row this points one past the end, which is fine because its inner loop
            // has no pairs.
            double *row = d.data() + condensedIndex(n, i, i + 1);
            for (std::size_t j = i + 1; j < n; ++j) {
                const float *b = vectors.data() + j * std::size_t(dim);
                const float dot = dotProduct(a, b, dim);
                // One minus the dot product is the cosine distance only for vectors of length 1.
                // Rounding can push the dot product slightly past 1, and the clamp prevents a
                // negative distance.
                row[j - i - 1] = std::clamp(1.0 - double(dot), 0.0, 2.0);
            }
        }
    };
    std::vector<std::thread> workers;
    for (std::size_t p = 1; p + 1 < bounds.size(); ++p)
        workers.emplace_back(rows, bounds[p], bounds[p + 1]);
    rows(bounds[0], bounds[1]);
    for (std::thread &w : workers)
        w.join();
    return d;
}

// Nearest-neighbour chain: complete linkage is reducible, so the merges it
// finds are those of the plain algorithm, in O(n^2) time and no extra matrix.
// The distances are updated in place. With a threshold (numClusters <= 0)
// merges at or beyond it are not made.
std::vector<Merge> chainMerges(std::vector<double> &d, std::size_t n, int numClusters, float threshold)
{
    auto dist = [&](std::size_t i, std::size_t j) -> double & {
        return i < j ? d[condensedIndex(n, i, j)] : d[condensedIndex(n, j, i)];
    };
    const bool byThreshold = numClusters <= 0;
    // Stays in ascending order, which the binary searches before each erase rely on.
    std::vector<int> active(n);
    std::iota(active.begin(), active.end(), 0);
    std::vector<int> chain;
    chain.reserve(n);
    std::vector<Merge> merges;
    merges.reserve(n - 1);
    while (active.size() > 1) {
        if (chain.empty())
            chain.push_back(active.front());
        int x = 0;
        int y = 0;
        double best = 0.0;
        for (;;) {
            x = chain.back();
            y = -1;
            best = std::numeric_limits<double>::infinity();
            // Starting from the predecessor, with the strict comparison below, lets it win ties.
            // Otherwise equal distances could send the chain round in circles without finding a
            // mutual pair.
            if (chain.size() >= 2) {
                y = chain[chain.size() - 2];
                best = dist(std::size_t(x), std::size_t(y));
            }
            for (int i : active) {
                if (i == x)
                    continue;
                const double v = dist(std::size_t(x), std::size_t(i));
                if (v < best) {
                    best = v;
                    y = i;
                }
            }
            // The two top clusters are each other's nearest, so they can merge now even if a
            // closer pair exists elsewhere.
            if (chain.size() >= 2 && y == chain[chain.size() - 2])
                break;
            if (byThreshold && best >= double(threshold))
                break;
            chain.push_back(y);
        }
        if (byThreshold && best >= double(threshold)) {
            // Cut by threshold: the chain's distances fall towards its top, so
            // every cluster on it is at least `threshold` from all others, and
            // merging others only moves them further off. They are final.
            for (int c : chain)
                active.erase(std::lower_bound(active.begin(), active.end(), c));
            chain.clear();
            continue;
        }
        // Only the merged pair leaves the chain. The rest stays valid because the merged cluster
        // is no nearer to it than the closer of its two parts was.
        chain.pop_back();
        chain.pop_back();
        // The merged cluster lives on at the lower index.
        const int keep = std::min(x, y);
        const int gone = std::max(x, y);
        merges.push_back({keep, gone, best});
        for (int i : active) {
            if (i == keep || i == gone)
                continue;
            // Complete linkage takes the farthest members: if a cluster is 0.4 from one part and
            // 0.7 from the other, it is 0.7 from the merged one. Entries of the vanished index go
            // stale but are not read again.
            double &target = dist(std::size_t(i), std::size_t(keep));
            target = std::max(target, dist(std::size_t(i), std::size_t(gone)));
        }
        active.erase(std::lower_bound(active.begin(), active.end(), gone));
    }
    return merges;
}

// The merges applied closest first, up to numClusters clusters or the
// threshold; clusters numbered by their first member.
std::vector<int> labelsFromMerges(std::vector<Merge> merges, std::size_t n, int numClusters, float threshold)
{
    // The chain finds merges out of distance order, so they are sorted before the cut. Stability
    // keeps a merge behind the equally distant ones that built its clusters.
    std::stable_sort(merges.begin(), merges.end(),
                     [](const Merge &a, const Merge &b) { return a.distance < b.distance; });
    std::size_t apply = 0;
    if (numClusters > 0) {
        // Each merge removes one cluster: 10 vectors cut to 3 need 7 merges. Asking for more
        // clusters than vectors gives 0 merges, leaving each vector alone.
        apply = n - std::min(n, std::size_t(numClusters));
    } else {
        while (apply < merges.size() && merges[apply].distance < double(threshold))
            ++apply;
    }
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    // Merges name clusters by a member, which may no longer be a root, so both sides are looked up
    // first.
    for (std::size_t m = 0; m < apply; ++m)
        parent[findRoot(parent, merges[m].a)] = findRoot(parent, merges[m].b);

    // Roots depend on the merge order, so they are mapped to dense numbers in order of first
    // appearance. Clusters {0, 2} and {1} give labels 0, 1, 0.
    std::vector<int> number(n, -1);
    std::vector<int> labels(n);
    int next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int root = findRoot(parent, int(i));
        if (number[root] < 0)
            number[root] = next++;
        labels[i] = number[root];
    }
    return labels;
}

} // namespace

// Returns one label per vector, in input order. A positive numClusters overrides the threshold.
// The vectors must already have length 1, and the distances take n * (n - 1) / 2 doubles, about 4
// MB for 1000 vectors.
std::vector<int> clusterCompleteLinkage(const std::vector<float> &vectors, int dim, int numClusters,
                                        float threshold, int threads)
{
    // A non-positive dim yields no labels, and trailing values that do not fill a vector are
    // ignored.
    const std::size_t n = dim > 0 ? vectors.size() / std::size_t(dim) : 0;
    if (n == 0)
        return {};
    if (n == 1)
        return {0};
    std::vector<double> d = cosineDistances(vectors, n, dim, threads);
    return labelsFromMerges(chainMerges(d, n, numClusters, threshold), n, numClusters, threshold);
}

} // namespace SpeakerMath
