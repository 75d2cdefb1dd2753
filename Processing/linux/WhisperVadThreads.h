#pragma once

#include <QByteArray>

#include <functional>

// whisper runs its voice-activity pass inside whisper_full on a context it makes
// itself, with its default of four threads whatever the job asked for. The
// pass reads 32 ms windows one after another, each a graph of small steps, so
// surplus threads mostly wait on each other, and on a busy machine they make
// the pass many times slower than the transcription it serves. While a job's
// guard is alive on a thread, the pass that whisper runs on that thread uses a
// context of this program's, with the job's thread count.
//
// whisper reports no progress through the pass either (its progress callback
// starts with the decoding). The guard's progress function hears of every window
// the pass has read, so a long recording's pass shows how far it is.
namespace WhisperVadThreads {

// Windows read of the pass's total; called on the pass's thread after each window.
using PassProgress = std::function<void(int done, int total)>;

class JobGuard
{
public:
    // modelPath: the voice-activity model whisper was given; threads > 0.
    JobGuard(const QByteArray &modelPath, int threads, PassProgress progress = {});
    ~JobGuard();
    JobGuard(const JobGuard &) = delete;
    JobGuard &operator=(const JobGuard &) = delete;
};

} // namespace WhisperVadThreads
