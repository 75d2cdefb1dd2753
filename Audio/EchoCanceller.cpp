/*
 * Measures how the far side's sound leaks into the microphone and takes it out with Speex. The
 * analysis compares two loudness envelopes a minute at a time, and the medians over the accepted
 * minutes give delay and coupling. That delay, turned into a sample offset, tells where to read
 * the reference. The canceller carries its adapted filter from call to call, so frames must follow
 * each other in time.
 */
#include "Audio/EchoCanceller.h"

#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Being positive, this level also keeps the divisor of the microphone / system ratio above zero.
constexpr float kActiveLevel = 0.005f;
constexpr double kMinCorrelation = 0.3;
constexpr double kMinCoupling = 0.03;

// The element at count / 2 after partial sorting (the upper middle for an even count).
template<typename T>
T upperMedian(std::vector<T> v)
{
    // The vector is a copy because nth_element reorders it, and it must not be empty. Four values
    // give index 2, the third smallest.
    const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

} // namespace

EchoAnalysis EchoCanceller::analyze(const std::vector<float> &mic, const std::vector<float> &system, int windowMs)
{
    EchoAnalysis result;
    if (windowMs < 1 || mic.empty() || system.empty())
        return result;
    const long n = long(std::min(mic.size(), system.size()));
    // With 20 ms windows a segment is 3000 windows, lags reach 50 windows either way, and 300
    // windows must be active.
    const long segmentLength = std::max(1, 60000 / windowMs);
    const long maxLag = 1000 / windowMs;
    const long minActive = segmentLength / 10;

    std::vector<int> delays;
    std::vector<double> couplings;
    std::vector<double> correlations;
    std::vector<long> active;
    std::vector<double> ratios;

    for (long s = 0; s < n; s += segmentLength) {
        const long end = std::min(s + segmentLength, n);
        active.clear();
        for (long w = s; w < end; ++w) {
            if (system[size_t(w)] >= kActiveLevel)
                active.push_back(w);
        }
        if (long(active.size()) < minActive)
            continue;

        double bestCorrelation = -1.0;
        long bestLag = 0;
        for (long j = -maxLag; j <= maxLag; ++j) {
            double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
            long pairs = 0;
            for (long w : active) {
                const long m = w + j;
                // A shifted window may fall in a neighbouring segment; only the ends of the
                // recording drop a pair.
                if (m < 0 || m >= n)
                    continue;
                const double x = mic[size_t(m)];
                const double y = system[size_t(w)];
                sx += x;
                sy += y;
                sxx += x * x;
                syy += y * y;
                sxy += x * y;
                ++pairs;
            }
            if (pairs < 10)
                continue;
            const double k = double(pairs);
            const double mx = sx / k, my = sy / k;
            const double vx = sxx / k - mx * mx;
            const double vy = syy / k - my * my;
            // A flat level has no variance to divide by.
            if (vx <= 0.0 || vy <= 0.0)
                continue;
            const double corr = (sxy / k - mx * my) / std::sqrt(vx * vy);
            if (corr > bestCorrelation) {
                bestCorrelation = corr;
                bestLag = j;
            }
        }

        ratios.clear();
        for (long w : active) {
            const long m = w + bestLag;
            if (m >= 0 && m < n)
                ratios.push_back(double(mic[size_t(m)]) / double(system[size_t(w)]));
        }
        // Segments of under 10 windows make minActive 0, so active can be empty here, and
        // upperMedian needs an element.
        if (ratios.empty())
            continue;
        const double coupling = upperMedian(ratios);
        if (bestCorrelation >= kMinCorrelation && coupling >= kMinCoupling) {
            delays.push_back(int(windowMs * bestLag));
            couplings.push_back(coupling);
            correlations.push_back(bestCorrelation);
        }
    }

    if (delays.empty())
        return result;
    result.valid = true;
    result.segments = int(delays.size());
    // Each median is taken on its own, so one odd minute shifts little, and the three values may
    // stem from different segments.
    result.delayMs = upperMedian(delays);
    result.coupling = upperMedian(couplings);
    result.correlation = upperMedian(correlations);
    return result;
}

int EchoCanceller::referenceOffsetSamples(int delayMs, int sampleRate, int leadMs)
{
    // A 120 ms delay with a 40 ms lead at 16000 Hz gives -1280: the reference is read 1280 samples
    // behind the microphone position.
    return int((int64_t(leadMs) - int64_t(delayMs)) * int64_t(sampleRate) / 1000);
}

EchoCanceller::Canceller::Canceller(int sampleRate, int frameSize, int filterMs)
    : m_frameSize(frameSize)
    , m_buffer(size_t(std::max(frameSize, 0)), 0)
{
    // The filter length is in samples: 250 ms at 16000 Hz is 4000.
    m_echo = speex_echo_state_init(frameSize, int(int64_t(filterMs) * sampleRate / 1000));
    int rate = sampleRate;
    speex_echo_ctl(m_echo, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    m_preprocess = speex_preprocess_state_init(frameSize, sampleRate);
    int off = 0;
    speex_preprocess_ctl(m_preprocess, SPEEX_PREPROCESS_SET_DENOISE, &off);
    speex_preprocess_ctl(m_preprocess, SPEEX_PREPROCESS_SET_AGC, &off);
    speex_preprocess_ctl(m_preprocess, SPEEX_PREPROCESS_SET_DEREVERB, &off);
    // Linked to the echo state, the preprocessor suppresses the residual echo.
    speex_preprocess_ctl(m_preprocess, SPEEX_PREPROCESS_SET_ECHO_STATE, m_echo);
}

EchoCanceller::Canceller::~Canceller()
{
    // The preprocessor points to the echo state, so it goes first.
    if (m_preprocess)
        speex_preprocess_state_destroy(m_preprocess);
    if (m_echo)
        speex_echo_state_destroy(m_echo);
}

void EchoCanceller::Canceller::process(const short *near, const short *far, short *out)
{
    // Working in m_buffer lets out be the same array as near or far, since both are read before
    // the copy.
    speex_echo_cancellation(m_echo, near, far, m_buffer.data());
    speex_preprocess_run(m_preprocess, m_buffer.data());
    std::memcpy(out, m_buffer.data(), size_t(m_frameSize) * sizeof(short));
}
