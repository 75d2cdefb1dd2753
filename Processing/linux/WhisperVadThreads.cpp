#include "Processing/linux/WhisperVadThreads.h"

#include <dlfcn.h>

#include <whisper.h>

// whisper_full reaches whisper_vad_segments_from_samples through the dynamic
// linker, which finds this program's definition first. Outside a job's guard it
// passes the call on to whisper's own unchanged.

namespace {

struct JobState
{
    QByteArray modelPath;
    int threads = 0;
    bool active = false;
};

// A context of the job's model and thread count, kept for the next job on this
// thread while both stay the same; freed when the thread ends.
struct OwnContext
{
    QByteArray modelPath;
    int threads = 0;
    whisper_vad_context *context = nullptr;

    ~OwnContext() { reset(); }
    void reset()
    {
        if (context)
            whisper_vad_free(context);
        context = nullptr;
        threads = 0;
        modelPath.clear();
    }
    whisper_vad_context *get(const QByteArray &path, int count)
    {
        if (context && path == modelPath && count == threads)
            return context;
        reset();
        whisper_vad_context_params params = whisper_vad_default_context_params();
        params.n_threads = count;
        params.use_gpu = false;
        try {
            context = whisper_vad_init_from_file_with_params(path.constData(), params);
        } catch (...) {
            context = nullptr;
        }
        if (context) {
            modelPath = path;
            threads = count;
        }
        return context;
    }
};

thread_local JobState t_job;
thread_local OwnContext t_context;

using SegmentsFromSamples = whisper_vad_segments *(*)(whisper_vad_context *, whisper_vad_params, const float *, int);

SegmentsFromSamples whispersOwn()
{
    static const auto own = reinterpret_cast<SegmentsFromSamples>(dlsym(RTLD_NEXT, "whisper_vad_segments_from_samples"));
    return own;
}

} // namespace

extern "C" __attribute__((visibility("default"))) whisper_vad_segments *
whisper_vad_segments_from_samples(whisper_vad_context *vctx, whisper_vad_params params, const float *samples,
                                  int n_samples)
{
    const SegmentsFromSamples own = whispersOwn();
    if (!own)
        return nullptr;
    if (t_job.active) {
        // A context that cannot be made here leaves the pass on whisper's.
        if (whisper_vad_context *ours = t_context.get(t_job.modelPath, t_job.threads))
            return own(ours, params, samples, n_samples);
    }
    return own(vctx, params, samples, n_samples);
}

namespace WhisperVadThreads {

JobGuard::JobGuard(const QByteArray &modelPath, int threads)
{
    t_job.modelPath = modelPath;
    t_job.threads = threads > 0 ? threads : 1;
    t_job.active = !modelPath.isEmpty();
}

JobGuard::~JobGuard()
{
    t_job.active = false;
}

} // namespace WhisperVadThreads
