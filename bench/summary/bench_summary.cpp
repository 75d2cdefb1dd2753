// A chunked summary of a generated meeting transcript through LlamaEngine, on the
// generated f16 model of the streaming benchmark (1024 wide, 12 layers, 4,096-token
// training context), on the CPU. Prints the chunk passes' prompt reading rate beside
// a bare llama_decode prefill of the same prompt sizes in the same program, and the
// job's time split into token counting (the split into chunks), prefill and
// generation. Goal: the chunk passes read at least 0.95 x the bare rate.
//
// Usage: bench_summary [minutes [reply tokens [threads]]]
//   (defaults: 60 minutes of transcript, the summary default of 768 reply tokens,
//   the inference threads the app would use; the model is kept in bench/models)

#include "Processing/LlamaContext.h"
#include "Processing/LlamaEngine.h"
#include "Processing/SummaryPresets.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "Utils/Logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>

#include <llama.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void quiet(ggml_log_level, const char *, void *) {}

// About 150 spoken words a minute from three speakers, in paragraphs with speaker
// labels, never repeating itself (repetitions are collapsed before summarising).
QString transcript(int minutes)
{
    const QStringList speakers{QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Carla")};
    const QStringList subjects{QStringLiteral("the release"), QStringLiteral("the budget"), QStringLiteral("the hiring plan"),
                               QStringLiteral("the design review"), QStringLiteral("the customer call"),
                               QStringLiteral("the test results"), QStringLiteral("the migration"),
                               QStringLiteral("the support queue"), QStringLiteral("the roadmap"),
                               QStringLiteral("the contract")};
    const QStringList verbs{QStringLiteral("should move"), QStringLiteral("looks fine for"), QStringLiteral("depends on"),
                            QStringLiteral("needs another pass before"), QStringLiteral("was blocked by"),
                            QStringLiteral("can wait until"), QStringLiteral("is ahead of"), QStringLiteral("slipped behind")};
    const QStringList times{QStringLiteral("Monday"), QStringLiteral("the end of the quarter"), QStringLiteral("next week"),
                            QStringLiteral("the board meeting"), QStringLiteral("the holidays"), QStringLiteral("Friday")};
    QRandomGenerator rng(23);
    const auto pick = [&rng](const QStringList &list) { return list.at(int(rng.bounded(list.size()))); };
    const int words = minutes * 150;
    QString text;
    int count = 0;
    for (int paragraph = 0; count < words; ++paragraph) {
        text += speakers.at(paragraph % speakers.size()) + QStringLiteral(": ");
        const int sentences = 2 + int(rng.bounded(5));
        for (int s = 0; s < sentences; ++s) {
            const QString sentence = QStringLiteral("I think %1 %2 %3, item %4 on our list, so %5 owns it. ")
                                         .arg(pick(subjects), pick(verbs), pick(times))
                                         .arg(rng.bounded(1, 400))
                                         .arg(pick(speakers));
            text += sentence;
            count += int(sentence.count(QLatin1Char(' ')));
        }
        text += QStringLiteral("\n\n");
    }
    return text;
}

// The engine's passes as its context meets them: a prefill step after a decode
// step (or first in the job) starts a pass; its first decode step ends the prefill.
struct PassClock
{
    struct Pass
    {
        int promptTokens = 0;
        double start = 0;       // first prefill step
        double firstDecode = -1; // end of the prompt reading
        int decodes = 0;
        bool merge = false;
    };

    QElapsedTimer clock;
    std::vector<Pass> passes;
    bool inPrefill = false;
    bool merging = false;

    double now() const { return clock.nsecsElapsed() / 1e9; }

    void step(const char *what, const LlamaContext &context)
    {
        const QByteArray s(what);
        if (s == "prefill") {
            if (!inPrefill) {
                Pass p;
                p.promptTokens = context.promptTokens;
                p.start = now();
                p.merge = merging;
                passes.push_back(p);
                inPrefill = true;
            }
        } else if (s == "decode" && !passes.empty()) {
            Pass &p = passes.back();
            if (p.firstDecode < 0)
                p.firstDecode = now();
            ++p.decodes;
            inPrefill = false;
        }
    }
};

// The prompt reading an application would write with nothing around it: the same
// context size, batch and threads, each prompt read from an empty cache.
struct BarePrefill
{
    llama_model *model = nullptr;
    llama_context *ctx = nullptr;

    bool open(const QString &path, int nCtx, int nBatch, int threads)
    {
        llama_model_params mp = llama_model_default_params();
        mp.n_gpu_layers = 0;
        ggml_backend_dev_t none[] = {nullptr};
        mp.devices = none;
        model = llama_model_load_from_file(path.toUtf8().constData(), mp);
        if (!model)
            return false;
        llama_context_params cp = llama_context_default_params();
        cp.n_ctx = uint32_t(nCtx);
        cp.n_batch = uint32_t(nBatch);
        cp.n_threads = threads;
        cp.n_threads_batch = threads;
        ctx = llama_init_from_model(model, cp);
        return ctx != nullptr;
    }

    ~BarePrefill()
    {
        if (ctx)
            llama_free(ctx);
        if (model)
            llama_model_free(model);
    }

    // Seconds to read the first `count` tokens (fewer when the text is shorter:
    // `count` then says how many), or a negative value on failure.
    double read(std::vector<llama_token> &tokens, int &count)
    {
        count = std::min<int>(count, int(tokens.size()));
        const int batch = int(llama_n_batch(ctx));
        llama_memory_clear(llama_get_memory(ctx), true);
        QElapsedTimer t;
        t.start();
        for (int from = 0; from < count; from += batch)
            if (llama_decode(ctx, llama_batch_get_one(&tokens[size_t(from)], std::min(batch, count - from))) != 0)
                return -1;
        return t.nsecsElapsed() / 1e9;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Logger::instance()->enableConsoleOutput(false);
    const int minutes = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
    const int replyTokens = argc > 2 ? std::max(2, atoi(argv[2])) : 768;
    const int threads = argc > 3 ? std::max(1, atoi(argv[3])) : LlamaContext::effectiveThreads(0);

    TestSupport::TinyGgufOptions o; // the streaming benchmark's model
    o.embedding = 1024;
    o.layers = 12;
    o.feedForward = 2816;
    o.heads = 16;
    o.kvHeads = 4;
    o.f16 = true;
    o.trainingContext = 4096;
    std::printf("writing the model (first run only)...\n");
    std::fflush(stdout);
    const QString modelPath = TestSupport::makeTinyGguf(QCoreApplication::applicationDirPath() + QStringLiteral("/models"), o);
    if (modelPath.isEmpty()) {
        std::fprintf(stderr, "could not write the model\n");
        return 1;
    }

    LlamaContext::initBackend();
    llama_log_set(&quiet, nullptr);

    LlamaConfig config;
    config.modelPath = modelPath;
    config.systemPrompt = SummaryPresets::meetingSystemPrompt();
    config.gpuLayers = 0;
    config.maxThreads = threads;
    config.maxTokens = replyTokens;
    config.temperature = 0;
    config.lockMemoryOnCpu = false;
    LlamaEngine engine(config);

    QString failure;
    QObject::connect(&engine, &LlamaEngine::summaryFailed, [&failure](const QString &, const QString &m) { failure = m; });
    QObject::connect(&engine, &LlamaEngine::summaryCompleted, [&failure](const QString &, const QString &) { failure.clear(); });

    // Warm-up: loads the model and makes the context (the same size for every
    // prompt: the configured 8,192 tokens, cut to the model's 4,096).
    const QString text = transcript(minutes);
    SummaryTask warmUp;
    warmUp.taskId = QStringLiteral("warm-up");
    warmUp.preset = SummaryPresets::kMeeting;
    warmUp.language = QStringLiteral("en");
    warmUp.inputText = text.left(200);
    LlamaConfig shortReply = config;
    shortReply.maxTokens = 2;
    engine.setConfig(shortReply);
    engine.summarize(warmUp);
    engine.setConfig(config);

    PassClock clock;
    engine.context().faultHook = [&clock, &engine](const char *step, const QString &) {
        clock.step(step, engine.context());
        return false;
    };
    // A 95 right after a 100 announces the merge pass.
    int lastProgress = -1;
    QObject::connect(&engine, &LlamaEngine::progressUpdated, [&](const QString &, int p) {
        if (p == 95 && lastProgress == 100)
            clock.merging = true;
        lastProgress = p;
    });
    int chunks = 0;
    QObject::connect(&engine, &LlamaEngine::chunkProcessed, [&chunks](const QString &, int, const QString &) { ++chunks; });

    SummaryTask task;
    task.taskId = QStringLiteral("meeting");
    task.preset = SummaryPresets::kMeeting;
    task.language = QStringLiteral("en");
    task.inputText = text;
    clock.clock.start();
    engine.summarize(task);
    const double total = clock.now();
    engine.context().faultHook = nullptr;

    double counting = clock.passes.empty() ? total : clock.passes.front().start;
    double chunkPrefill = 0, mergePrefill = 0;
    qint64 chunkTokens = 0;
    int chunkPasses = 0, generated = 0;
    std::vector<int> promptSizes;
    for (const PassClock::Pass &p : clock.passes) {
        const double end = p.firstDecode >= 0 ? p.firstDecode : total;
        generated += p.decodes;
        if (p.merge) {
            mergePrefill += end - p.start;
            continue;
        }
        chunkPrefill += end - p.start;
        chunkTokens += p.promptTokens;
        promptSizes.push_back(p.promptTokens);
        ++chunkPasses;
    }
    const double generation = total - counting - chunkPrefill - mergePrefill;

    // Bare prefill of the same prompt sizes.
    BarePrefill bare;
    if (!bare.open(modelPath, engine.context().contextSize(), engine.context().batchSize(), threads)) {
        std::fprintf(stderr, "the bare prefill could not load the model\n");
        return 1;
    }
    std::vector<llama_token> tokens(size_t(text.size()) * 2 + 16);
    const QByteArray utf8 = text.toUtf8();
    const int n = llama_tokenize(llama_model_get_vocab(bare.model), utf8.constData(), int(utf8.size()), tokens.data(),
                                 int(tokens.size()), false, false);
    tokens.resize(size_t(std::max(n, 0)));
    int warmUpTokens = 512;
    bare.read(tokens, warmUpTokens);
    double bareSeconds = 0;
    qint64 bareTokens = 0;
    for (int size : promptSizes) {
        const double s = bare.read(tokens, size);
        bareTokens += size;
        if (s < 0) {
            std::fprintf(stderr, "the bare prefill failed\n");
            return 1;
        }
        bareSeconds += s;
    }

    std::printf("model: %s (%.0f MB), CPU, threads %d, context %d, batch %d\n", qPrintable(QFileInfo(modelPath).fileName()),
                double(QFileInfo(modelPath).size()) / 1e6, threads, engine.context().contextSize(),
                engine.context().batchSize());
    std::printf("transcript: %d minutes, %lld characters; reply limit %d tokens\n", minutes, qint64(text.size()),
                replyTokens);
    std::printf("job: %s, %d chunk pass(es), %d with notes, merge pass %s\n",
                failure.isEmpty() ? "completed" : qPrintable(QStringLiteral("failed (%1)").arg(failure)), chunkPasses,
                chunks,
                std::any_of(clock.passes.begin(), clock.passes.end(), [](const PassClock::Pass &p) { return p.merge; })
                    ? "read"
                    : "not read (one chunk, or its prompt did not fit)");
    if (chunkPasses == 0 || chunkPrefill <= 0 || bareSeconds <= 0) {
        std::printf("no chunk pass read a prompt\n");
        return 1;
    }
    const double ours = chunkTokens / chunkPrefill;
    const double bareRate = bareTokens / bareSeconds;
    std::printf("chunk prefill: %lld tokens, %.2f s, %.1f tokens/s\n", chunkTokens, chunkPrefill, ours);
    std::printf("bare prefill:  %lld tokens, %.2f s, %.1f tokens/s\n", bareTokens, bareSeconds, bareRate);
    std::printf("ratio chunk / bare: %.3f (goal >= 0.95)\n", ours / bareRate);
    std::printf("job %.2f s: counting %.2f s, prefill %.2f s (merge %.2f s), generation %.2f s (%d tokens, %.1f tokens/s)\n",
                total, counting, chunkPrefill + mergePrefill, mergePrefill, generation, generated,
                generation > 0 ? generated / generation : 0.0);
    LlamaContext::freeBackend();
    return 0;
}
