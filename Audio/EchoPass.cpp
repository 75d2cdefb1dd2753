/*
 * Cancels the echo in a two-channel 16-bit recording, splitting it into segments that several
 * threads work on at once. Channel 0 is the microphone and channel 1 the system sound, which
 * serves as the reference. Each segment gets its own canceller, first run over earlier chunks so
 * that its filter has adapted before its output counts. Results go to their final positions in one
 * scratch file, whose header is written before the threads start. The calling thread meanwhile
 * reports progress, passes on a cancel request and sums the energies once the threads have ended.
 */
#include "Audio/EchoPass.h"

#include "Audio/AudioFinalizer.h"
#include "Audio/EchoCanceller.h"
#include "Audio/TakeFinishing.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace TakeFinishing;

// Guards currentLayout, which is only copied in or out while this is held.
std::mutex layoutMutex;
AudioFinalizer::EchoPassLayout currentLayout;

// Serves a single run, since the segment counter, progress and stop flags are not reset.
class EchoPass
{
public:
    // farLevels: the system channel's 20 ms levels as recorded (unshifted).
    EchoPass(const QString &partPath, const QString &scratchPath, int sampleRate, qint64 frames, int delayMs,
             const std::vector<float> &farLevels)
        : m_partPath(partPath)
        , m_scratchPath(scratchPath)
        , m_rate(sampleRate)
        , m_frames(frames)
        , m_offset(EchoCanceller::referenceOffsetSamples(delayMs, sampleRate, 40))
        , m_frame(std::max(1, sampleRate / 100))
        , m_chunk(std::max<qint64>(m_frame, (kChunkFrames / m_frame) * m_frame))
        , m_window(std::max(1, sampleRate / 50))
        , m_farLevels(farLevels)
    {
    }

    // report receives the pass's share of the finishing progress and returns
    // false to cancel; it is called on the calling thread only.
    PassOutcome run(const QByteArray &headerBytes, const std::function<bool(int)> &report, CancellationStats &stats)
    {
        QFile scratch(m_scratchPath);
        if (!scratch.open(QIODevice::WriteOnly | QIODevice::Truncate) || scratch.write(headerBytes) != headerBytes.size()
            || !scratch.flush())
            return PassOutcome::Failed;
        // The header is on disk and the file closed before the workers open it again by name.
        scratch.close();

        const AudioFinalizer::EchoPassLayout layout = AudioFinalizer::echoPassLayout();
        cut(layout);
        std::vector<CancellationStats> segmentStats(m_segments.size());
        // No more threads than segments. With no frames there are no segments, no threads start,
        // and the pass is done with the header alone.
        const int threads = int(std::min<size_t>(m_segments.size(), size_t(std::max(1, threadCount(layout)))));
        int running = threads;
        std::vector<std::thread> workers;
        workers.reserve(size_t(threads));
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                // The atomic increment hands each segment to one thread, which alone writes that
                // segment's stats slot, so neither needs the mutex.
                for (size_t s = m_next++; s < m_segments.size() && !m_stop; s = m_next++) {
                    if (cancelSegment(m_segments[s], segmentStats[s]) == PassOutcome::Failed) {
                        m_failed = true;
                        // Makes the other workers quit at their next chunk instead of finishing
                        // their segments.
                        m_stop = true;
                    }
                }
                // Changing the count under the waiter's mutex keeps the last notification from
                // slipping in between its check and its wait.
                const std::lock_guard<std::mutex> lock(m_mutex);
                --running;
                m_finished.notify_all();
            });
        }
        bool cancelled = false;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (running > 0) {
                m_finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; });
                // Unlocked during the report, so a slow callback does not hold up workers that are
                // finishing.
                lock.unlock();
                // After a cancel the callback is not asked again, but the loop goes on until the
                // workers have noticed m_stop.
                if (!cancelled && !report(progress())) {
                    cancelled = true;
                    m_stop = true;
                }
                lock.lock();
            }
        }
        // The workers use locals of this method, so they must end before any return below.
        for (std::thread &w : workers)
            w.join();
        // A failure takes precedence over a cancel.
        if (m_failed)
            return PassOutcome::Failed;
        if (cancelled)
            return PassOutcome::Cancelled;
        // Adding up in segment order after the join keeps the sums independent of thread timing.
        // On failure or cancel, stats stays as it was.
        for (const CancellationStats &s : segmentStats) {
            stats.inputEnergy += s.inputEnergy;
            stats.outputEnergy += s.outputEnergy;
        }
        return PassOutcome::Done;
    }

private:
    struct Segment
    {
        std::vector<qint64> warmup; // chunk starts, in time order
        qint64 from = 0;
        qint64 to = 0;
    };

    static int threadCount(const AudioFinalizer::EchoPassLayout &layout)
    {
        if (layout.threads > 0)
            return layout.threads;
        // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives
        // one thread.
        return int(std::max(1u, std::thread::hardware_concurrency() / 2));
    }

    // Windows of the chunk at frame c whose reference the far side talks in.
    qint64 farTalk(qint64 c) const
    {
        // The levels are unshifted, so the chunk is moved by m_offset into reference time first.
        // At 16000 Hz with an offset of -1280, a chunk at frame 16000 starts at window 14720 / 320
        // = 46.
        const qint64 first = std::max<qint64>(0, (c + m_offset) / m_window);
        const qint64 end = std::min<qint64>(qint64(m_farLevels.size()), (c + m_offset + m_chunk) / m_window);
        qint64 talk = 0;
        for (qint64 w = first; w < end; ++w)
            talk += m_farLevels[size_t(w)] >= kFarActive ? 1 : 0;
        return talk;
    }

    // The warm-up of the segment starting at `from`: the chunks of the
    // `warmup` frames before it and, while those hold less far-side talk than
    // `talkWindows`, earlier chunks where the far side talks at all: a single
    // pass adapts on every word, also when the far side only puts one in now
    // and then. Each such chunk comes with the chunk before it, so the
    // canceller meets it with the reference history it really had. Only
    // talking chunks and their lead-ins are run, so a long quiet stretch costs
    // nothing, and no more of them than four times the chunks the wanted talk
    // fills, so sparse talk costs no more than talk through whole chunks.
    std::vector<qint64> warmupChunks(qint64 from, qint64 warmup, qint64 talkWindows) const
    {
        const qint64 near = std::max<qint64>(0, from - warmup);
        std::vector<qint64> chunks;
        qint64 talk = 0;
        // These nearest chunks are taken whether or not the far side talks, and do not count
        // against the budget.
        for (qint64 c = near; c < from; c += m_chunk) {
            chunks.push_back(c);
            talk += farTalk(c);
        }
        const qint64 windowsPerChunk = std::max<qint64>(1, m_chunk / m_window);
        // With 50 windows to a chunk and 520 wanted, 11 chunks would hold the talk, so the budget
        // is 44. No wanted talk gives 0 and skips the search.
        const qint64 budget = 4 * ((talkWindows + windowsPerChunk - 1) / windowsPerChunk);
        qint64 taken = 0;
        qint64 needsLeadIn = near; // the earliest chunk taken so far
        for (qint64 c = near - m_chunk; c >= 0 && talk < talkWindows && taken < budget; c -= m_chunk) {
            const qint64 t = farTalk(c);
            if (t == 0)
                continue;
            // A gap lies between c and the earliest chunk taken, so that one's predecessor goes in
            // as its lead-in. If chunk 10 was the earliest and 6 talks, 9 and 6 are added.
            if (c + m_chunk != needsLeadIn) {
                chunks.push_back(needsLeadIn - m_chunk);
                ++taken;
            }
            chunks.push_back(c);
            ++taken;
            talk += t;
            needsLeadIn = c;
        }
        // The search ran backwards, but the canceller has to hear the chunks in time order.
        std::sort(chunks.begin(), chunks.end());
        chunks.erase(std::unique(chunks.begin(), chunks.end()), chunks.end());
        return chunks;
    }

    // Segments in whole chunks, so that every chunk is either adaptation or output.
    void cut(const AudioFinalizer::EchoPassLayout &layout)
    {
        // Rounded down to whole chunks, but at least one: 10 s at 32000 Hz with chunks of 48000
        // frames gives 6 chunks, or 288000 frames.
        const qint64 length = std::max<qint64>(1, qint64(layout.segmentSeconds) * m_rate / m_chunk) * m_chunk;
        const qint64 warmup = std::max<qint64>(0, qint64(layout.warmupSeconds) * m_rate / m_chunk) * m_chunk;
        const qint64 talkWindows = std::max<qint64>(0, qint64(layout.warmupTalkSeconds) * 1000 / kWindowMs);
        m_segments.clear();
        m_total = 0;
        // Every start is a multiple of m_chunk; only the end of the last segment can fall off that
        // grid.
        for (qint64 from = 0; from < m_frames; from += length) {
            Segment s{warmupChunks(from, warmup, talkWindows), from, std::min(from + length, m_frames)};
            // Warm-up costs the same work as output, so both count towards the progress total.
            m_total += qint64(s.warmup.size()) * m_chunk + (s.to - s.from);
            m_segments.push_back(std::move(s));
        }
    }

    // Maps the pass to 10 to 40 percent of the finishing: half the frames done gives 25.
    int progress() const { return int(10 + m_done * 30 / std::max<qint64>(1, m_total)); }

    PassOutcome cancelSegment(const Segment &segment, CancellationStats &stats)
    {
        // Microphone and reference are read at places m_offset apart, and other threads read
        // elsewhere, so each reader and file object here keeps its own position.
        PartReader nearReader;
        PartReader refReader;
        QFile scratch(m_scratchPath);
        // ReadWrite opens without truncating; WriteOnly alone would wipe the header and the other
        // segments' output.
        if (!nearReader.open(m_partPath, 2, m_frames) || !refReader.open(m_partPath, 2, m_frames)
            || !scratch.open(QIODevice::ReadWrite))
            return PassOutcome::Failed;

        const qint64 frame = m_frame;
        EchoCanceller::Canceller canceller(m_rate, int(frame), 250);
        std::vector<qint16> nearBuf(size_t(m_chunk) * 2);
        std::vector<qint16> refBuf(size_t(m_chunk) * 2);
        std::vector<qint16> outBuf(size_t(m_chunk) * 2);
        std::vector<short> nearFrame(static_cast<size_t>(frame));
        std::vector<short> farFrame(static_cast<size_t>(frame));
        std::vector<short> cancelled(static_cast<size_t>(frame));

        std::vector<qint64> chunks = segment.warmup;
        for (qint64 c = segment.from; c < segment.to; c += m_chunk)
            chunks.push_back(c);
        for (const qint64 c : chunks) {
            // The worker loop acts only on Failed; run learns of a cancel from its own flag.
            if (m_stop)
                return PassOutcome::Cancelled;
            const qint64 n = nearReader.readAt(c, nearBuf.data(), std::min(m_chunk, segment.to - c));
            if (n <= 0)
                break;
            // Reference frames c + offset ... that exist; the rest is silence.
            std::fill(refBuf.begin(), refBuf.end(), qint16(0));
            // With an offset of -1280 the chunk at frame 0 wants reference from -1280 on: the
            // first 1280 frames stay silent and frame 0 of the file lands behind them.
            const qint64 refStart = c + m_offset;
            const qint64 from = std::max<qint64>(refStart, 0);
            const qint64 to = std::min(refStart + n, m_frames);
            if (to > from)
                refReader.readAt(from, refBuf.data() + (from - refStart) * 2, to - from);

            const bool output = c >= segment.from;
            for (qint64 t = 0; t < n; t += frame) {
                // The canceller takes full frames only, so a short last frame is padded with
                // silence and just len samples of it are kept.
                const qint64 len = std::min<qint64>(frame, n - t);
                double farSum = 0.0;
                for (qint64 i = 0; i < frame; ++i) {
                    const bool in = i < len;
                    nearFrame[size_t(i)] = in ? nearBuf[size_t(2 * (t + i))] : 0;
                    farFrame[size_t(i)] = in ? refBuf[size_t(2 * (t + i) + 1)] : 0;
                    const double f = farFrame[size_t(i)] / 32768.0;
                    farSum += f * f;
                }
                canceller.process(nearFrame.data(), farFrame.data(), cancelled.data());
                // Warm-up only adapts the filter; its stretch of the file belongs to an earlier
                // segment.
                if (!output)
                    continue;
                // Energies are compared only where the far side is heard, so microphone sound
                // during its silence does not blur the measured reduction.
                const bool farActive = std::sqrt(farSum / frame) >= kFarActive;
                for (qint64 i = 0; i < len; ++i) {
                    if (farActive) {
                        const double a = nearFrame[size_t(i)], b = cancelled[size_t(i)];
                        stats.inputEnergy += a * a;
                        stats.outputEnergy += b * b;
                    }
                    outBuf[size_t(2 * (t + i))] = cancelled[size_t(i)];
                    // The system channel is copied from its recorded position, not from the
                    // shifted reference.
                    outBuf[size_t(2 * (t + i) + 1)] = nearBuf[size_t(2 * (t + i) + 1)];
                }
            }
            m_done += n;
            if (!output)
                continue;
            // Converted in place, after the samples have served as numbers in host byte order.
            qToLittleEndian<qint16>(outBuf.data(), n * 2, outBuf.data());
            const qint64 bytes = n * 4;
            // A frame is two 16-bit samples, 4 bytes, so frame 1000 lies 4000 bytes past the
            // header. Segments cover separate ranges, so the threads write without a lock.
            if (!scratch.seek(RecordingWriter::HeaderSize + c * 4)
                || scratch.write(reinterpret_cast<const char *>(outBuf.data()), bytes) != bytes)
                return PassOutcome::Failed;
        }
        // Buffered data may fail to reach the disk only now, so the flush decides the outcome.
        return scratch.flush() ? PassOutcome::Done : PassOutcome::Failed;
    }

    const QString m_partPath;
    const QString m_scratchPath;
    const int m_rate;
    const qint64 m_frames;
    // Added to a microphone frame to get its reference frame; negative once the echo delay exceeds
    // the 40 ms lead.
    const qint64 m_offset;
    const qint64 m_frame;
    // A whole number of 10 ms frames, so only a read cut short can end in a partial one.
    const qint64 m_chunk;
    const qint64 m_window;
    // Held by reference: the caller's vector must outlive the pass.
    const std::vector<float> &m_farLevels;
    // Filled by cut before the threads start and only read afterwards, so it needs no lock.
    std::vector<Segment> m_segments;
    qint64 m_total = 0;

    std::atomic<size_t> m_next{0};
    std::atomic<qint64> m_done{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    // Guards the count of running workers, a local of run.
    std::mutex m_mutex;
    std::condition_variable m_finished;
};

} // namespace

// Blocks until all workers have joined, so the arguments need to last only for this call.
PassOutcome runEchoPass(const QString &partPath, const QString &scratchPath, int sampleRate, qint64 frames,
                        int delayMs, const std::vector<float> &farLevels, const QByteArray &headerBytes,
                        const std::function<bool(int)> &report, CancellationStats &stats)
{
    return EchoPass(partPath, scratchPath, sampleRate, frames, delayMs, farLevels).run(headerBytes, report, stats);
}

// Returns a copy, so a pass already under way keeps the layout it started with.
AudioFinalizer::EchoPassLayout AudioFinalizer::echoPassLayout()
{
    const std::lock_guard<std::mutex> lock(layoutMutex);
    return currentLayout;
}

void AudioFinalizer::setEchoPassLayout(const EchoPassLayout &layout)
{
    const std::lock_guard<std::mutex> lock(layoutMutex);
    currentLayout = layout;
}
