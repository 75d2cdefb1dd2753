#pragma once

#include <QByteArray>

// whisper runs its voice-activity pass inside whisper_full on a context it makes
// itself, with its default of four threads whatever the job asked for. The
// pass reads 32 ms windows one after another, each a graph of small steps, so
// surplus threads mostly wait on each other, and on a busy machine they make
// the pass many times slower than the transcription it serves. While a job's
// guard is alive on a thread, the pass that whisper runs on that thread uses a
// context of this program's, with the job's thread count.
namespace WhisperVadThreads {

class JobGuard
{
public:
    // modelPath: the voice-activity model whisper was given; threads > 0.
    JobGuard(const QByteArray &modelPath, int threads);
    ~JobGuard();
    JobGuard(const JobGuard &) = delete;
    JobGuard &operator=(const JobGuard &) = delete;
};

} // namespace WhisperVadThreads
