#include "Audio/AudioMixUtils.h"

#include "Audio/StreamingResampler.h"
#include "Utils/AudioProbe.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <memory>
#include <numeric>
#include <optional>

namespace {

constexpr sf_count_t kChunkFrames = 65536;
// The reservation is only a hint: a header can claim any frame count, so it
// never asks for more than three hours of output up front.
constexpr double kMaxReserveSeconds = 3 * 3600.0;

// Resampling dominates decoding, so long files are resampled in blocks on
// several threads. Each block is converted with some input before and after it,
// far more than the filter's reach, and only its own stretch of output is kept,
// so the joined result matches one continuous pass.
constexpr double kBlockSeconds = 10.0;
constexpr double kOverlapSeconds = 0.1;
constexpr sf_count_t kMinOverlapFrames = 4096;
// Block edges must fall on whole output samples: a multiple of the rate step.
constexpr sf_count_t kMaxRateStep = 4800;
constexpr int kMaxWorkers = 8;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

struct SndFileCloser
{
    void operator()(SNDFILE *file) const { sf_close(file); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

sf_count_t roundUpTo(sf_count_t value, sf_count_t step)
{
    return (value + step - 1) / step * step;
}

// Reads the file in chunks through one buffer, handing each chunk's mono mix to
// `sink` until the file ends or `sink` returns false.
template<typename Sink>
void readMono(SNDFILE *file, int channels, Sink &&sink)
{
    std::vector<float> buffer(size_t(kChunkFrames) * size_t(channels), 0.0f);
    std::vector<float> mono;
    for (;;) {
        const sf_count_t got = sf_readf_float(file, buffer.data(), kChunkFrames);
        if (got < 1)
            break;
        StreamingResampler::downmixToMono(buffer.data(), size_t(got), channels, mono);
        if (!sink(mono))
            return;
    }
}

// One block's conversion: `input` starts `discard` output samples before the
// block's own output; a middle block keeps exactly `keep` samples, the last one
// everything up to the flushed end.
struct BlockResult
{
    std::vector<float> samples;
    bool started = true;
    bool complete = true;
};

BlockResult convertBlock(const std::vector<float> &input, int inRate, int outRate, size_t discard, size_t keep,
                         bool last)
{
    BlockResult result;
    StreamingResampler resampler(inRate, outRate, StreamingResampler::Medium);
    if (!resampler.isValid()) {
        result.started = false;
        return result;
    }
    result.samples.reserve(last ? size_t(std::ceil(double(input.size()) * outRate / inRate)) + 1024 : keep);
    size_t skipped = 0;
    auto take = [&](const std::vector<float> &chunk) {
        size_t from = 0;
        if (skipped < discard) {
            from = std::min(chunk.size(), discard - skipped);
            skipped += from;
        }
        size_t to = chunk.size();
        if (!last)
            to = std::min(to, from + (keep - result.samples.size()));
        result.samples.insert(result.samples.end(), chunk.begin() + from, chunk.begin() + to);
    };
    for (size_t pos = 0; pos < input.size(); pos += size_t(kChunkFrames)) {
        const size_t count = std::min(size_t(kChunkFrames), input.size() - pos);
        take(resampler.process(input.data() + pos, count, false));
        if (!last && result.samples.size() >= keep)
            return result;
    }
    if (last)
        take(resampler.process(nullptr, 0, true));
    else
        result.complete = false;
    return result;
}

// Decodes and resamples with the blocks spread over a few threads. Returns
// nothing when the resampler could not start, else whether every block held.
std::optional<bool> readBlocksInParallel(SNDFILE *file, const SF_INFO &info, int targetRate, sf_count_t step,
                                         int workers, std::vector<float> &out)
{
    const int inRate = info.samplerate;
    const sf_count_t blockFrames = roundUpTo(sf_count_t(kBlockSeconds * inRate), step);
    const sf_count_t overlap = roundUpTo(std::max(kMinOverlapFrames, sf_count_t(kOverlapSeconds * inRate)), step);
    // Output samples for a stretch of input frames that is a multiple of `step`.
    const sf_count_t outStep = targetRate / std::gcd(inRate, targetRate);
    auto outputFor = [step, outStep](sf_count_t inputFrames) { return size_t(inputFrames / step * outStep); };
    const size_t keep = outputFor(blockFrames);

    QThreadPool pool;
    pool.setMaxThreadCount(workers);
    std::deque<QFuture<BlockResult>> running;
    bool ok = true;
    bool started = true;
    auto collect = [&](QFuture<BlockResult> &future) {
        BlockResult r = future.result();
        started = started && r.started;
        ok = ok && r.started && r.complete;
        if (ok)
            out.insert(out.end(), r.samples.begin(), r.samples.end());
    };

    // `window` holds the mono input from `windowStart` on; block b starts at b * blockFrames.
    std::vector<float> window;
    sf_count_t windowStart = 0;
    sf_count_t nextBlock = 0;
    readMono(file, info.channels, [&](const std::vector<float> &mono) {
        window.insert(window.end(), mono.begin(), mono.end());
        for (;;) {
            const sf_count_t blockStart = nextBlock * blockFrames;
            const sf_count_t inputStart = std::max<sf_count_t>(0, blockStart - overlap);
            const sf_count_t inputEnd = blockStart + blockFrames + overlap;
            if (windowStart + sf_count_t(window.size()) < inputEnd)
                break;
            std::vector<float> input(window.begin() + (inputStart - windowStart),
                                     window.begin() + (inputEnd - windowStart));
            const size_t discard = outputFor(blockStart - inputStart);
            running.push_back(QtConcurrent::run(&pool, [input = std::move(input), inRate, targetRate, discard, keep] {
                return convertBlock(input, inRate, targetRate, discard, keep, false);
            }));
            ++nextBlock;
            // Keep only what the next block needs before its start.
            const sf_count_t keepFrom = std::max<sf_count_t>(0, nextBlock * blockFrames - overlap);
            window.erase(window.begin(), window.begin() + (keepFrom - windowStart));
            windowStart = keepFrom;
            while (running.size() > size_t(workers) * 2) {
                collect(running.front());
                running.pop_front();
            }
        }
        return ok;
    });
    while (!running.empty()) {
        collect(running.front());
        running.pop_front();
    }
    if (!ok)
        return started ? std::optional<bool>(false) : std::nullopt;

    // The rest, flushed, on this thread.
    const sf_count_t blockStart = nextBlock * blockFrames;
    const sf_count_t inputStart = std::max<sf_count_t>(0, blockStart - overlap);
    const std::vector<float> input(window.begin() + (inputStart - windowStart), window.end());
    const BlockResult tail = convertBlock(input, inRate, targetRate, outputFor(blockStart - inputStart), 0, true);
    if (!tail.started)
        return std::nullopt;
    out.insert(out.end(), tail.samples.begin(), tail.samples.end());
    return true;
}

} // namespace

bool AudioMixUtils::readMonoResampled(const QString &path, int targetRate, std::vector<float> &out, QString *error)
{
    out.clear();
    SF_INFO info{};
    SndFilePtr file(sf_open(path.toUtf8().constData(), SFM_READ, &info));
    if (!file) {
        setError(error, QStringLiteral("Failed to open audio file for reading: %1").arg(path));
        return false;
    }
    if (targetRate < 1 || info.channels < 1 || info.samplerate < 1) {
        setError(error, QStringLiteral("Read invalid audio buffer from: %1").arg(path));
        return false;
    }
    // A chunk holds every channel: a header that declares a thousand would cost
    // hundreds of MB before one sample is read.
    if (info.channels > AudioProbe::kMaxChannels) {
        setError(error, QStringLiteral("%1 has %2 channels; at most %3 can be read")
                            .arg(path, QString::number(info.channels),
                                 QString::number(AudioProbe::kMaxChannels)));
        return false;
    }
    // The output is made at the target rate whatever the header declares: 1 Hz would
    // make 16,000 samples of each one read.
    if (!AudioProbe::sampleRateReadable(info.samplerate)) {
        setError(error, QStringLiteral("%1 is sampled at %2 Hz; only %3 to %4 Hz can be read")
                            .arg(path, QString::number(info.samplerate), QString::number(AudioProbe::kMinSampleRate),
                                 QString::number(AudioProbe::kMaxSampleRate)));
        return false;
    }

    const QString couldNotStart = QStringLiteral("libsamplerate resample failed: could not start");
    StreamingResampler resampler(info.samplerate, targetRate, StreamingResampler::Medium);
    if (!resampler.isValid()) {
        setError(error, couldNotStart);
        return false;
    }

    const sf_count_t frames = info.frames > 0 ? info.frames : 0;
    const double expected = double(targetRate) * double(frames) / double(info.samplerate);
    try {
        out.reserve(size_t(std::min(std::ceil(expected), kMaxReserveSeconds * targetRate) + 1024.0));
    } catch (const std::exception &) {
        // Without the reservation the output simply grows as it is read.
    }

    try {
        const sf_count_t step = info.samplerate / std::gcd(info.samplerate, targetRate);
        const int workers = std::min(QThread::idealThreadCount(), kMaxWorkers);
        if (resampler.isPassThrough()) {
            readMono(file.get(), info.channels, [&out](const std::vector<float> &mono) {
                out.insert(out.end(), mono.begin(), mono.end());
                return true;
            });
            return true;
        }
        if (workers > 1 && step <= kMaxRateStep) {
            const std::optional<bool> done =
                readBlocksInParallel(file.get(), info, targetRate, step, workers, out);
            if (!done) {
                setError(error, couldNotStart);
                return false;
            }
            if (!*done) {
                setError(error, QStringLiteral("libsamplerate resample failed: %1").arg(path));
                return false;
            }
        } else {
            readMono(file.get(), info.channels, [&](const std::vector<float> &mono) {
                const std::vector<float> &chunk = resampler.process(mono.data(), mono.size(), false);
                out.insert(out.end(), chunk.begin(), chunk.end());
                return true;
            });
            const std::vector<float> &tail = resampler.process(nullptr, 0, true);
            out.insert(out.end(), tail.begin(), tail.end());
        }
    } catch (const std::exception &) {
        // A file too long for this machine's memory fails like any unreadable one.
        out.clear();
        out.shrink_to_fit();
        setError(error, QStringLiteral("Not enough memory to decode %1").arg(path));
        return false;
    }
    if (frames >= 1 && double(out.size()) < 0.9 * expected) {
        setError(error, QStringLiteral("libsamplerate resample failed: %1").arg(path));
        return false;
    }
    return true;
}
