#include "Processing/linux/WhisperVadThreads.h"

#include <dlfcn.h>

#include <ggml-backend.h>
#include <whisper.h>

// whisper_full reaches whisper_vad_segments_from_samples through the dynamic
// linker, which finds this program's definition first. Outside a job's guard it
// passes the call on to whisper's own unchanged.
//
// whisper's pass computes one graph per window through ggml_backend_sched_graph_compute,
// which the dynamic linker also finds here first: this program's definition passes each
// call on and, while a guarded pass runs on the thread, counts it as a window read.

namespace {

struct JobState
{
    QByteArray modelPath;
    int threads = 0;
    bool active = false;
    WhisperVadThreads::PassProgress progress;
};

// The pass now running on this thread, while its windows are counted.
struct PassState
{
    whisper_vad_context *context = nullptr; // holds the pass's window count once it runs
    int done = 0;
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
thread_local PassState t_pass;

using SegmentsFromSamples = whisper_vad_segments *(*)(whisper_vad_context *, whisper_vad_params, const float *, int);

SegmentsFromSamples whispersOwn()
{
    static const auto own = reinterpret_cast<SegmentsFromSamples>(dlsym(RTLD_NEXT, "whisper_vad_segments_from_samples"));
    return own;
}

// whisper's pass on the context, its windows counted for the job's progress function.
whisper_vad_segments *countedPass(SegmentsFromSamples own, whisper_vad_context *context, const whisper_vad_params &params,
                                  const float *samples, int n_samples)
{
    struct Counting
    {
        explicit Counting(whisper_vad_context *context)
        {
            t_pass.context = t_job.progress ? context : nullptr;
            t_pass.done = 0;
        }
        ~Counting() { t_pass.context = nullptr; }
    } counting(context);
    return own(context, params, samples, n_samples);
}

using GraphCompute = ggml_status (*)(ggml_backend_sched_t, ggml_cgraph *);

GraphCompute ggmlsOwn()
{
    static const auto own = reinterpret_cast<GraphCompute>(dlsym(RTLD_NEXT, "ggml_backend_sched_graph_compute"));
    return own;
}

} // namespace

extern "C" __attribute__((visibility("default"))) ggml_status ggml_backend_sched_graph_compute(ggml_backend_sched_t sched,
                                                                                               ggml_cgraph *graph)
{
    const GraphCompute own = ggmlsOwn();
    if (!own)
        return GGML_STATUS_FAILED;
    const ggml_status status = own(sched, graph);
    // The pass has sized its list of window probabilities before its first window.
    if (t_pass.context)
        t_job.progress(++t_pass.done, whisper_vad_n_probs(t_pass.context));
    return status;
}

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
            return countedPass(own, ours, params, samples, n_samples);
    }
    return countedPass(own, vctx, params, samples, n_samples);
}

namespace WhisperVadThreads {

JobGuard::JobGuard(const QByteArray &modelPath, int threads, PassProgress progress)
{
    t_job.modelPath = modelPath;
    t_job.threads = threads > 0 ? threads : 1;
    t_job.active = !modelPath.isEmpty();
    t_job.progress = std::move(progress);
}

JobGuard::~JobGuard()
{
    t_job.active = false;
    t_job.progress = {};
}

} // namespace WhisperVadThreads
