// Time from a chat question to the first piece streamed back, against a bare
// llama.cpp call on the same rendered prompt (load, tokenize, decode, first
// sample) in a process of its own, started again from this program with the
// same parameters, the thread count ours chose for the run (the BLAS library's
// too), ours' low-priority thread pool and ours' ggml modules (BLAS only on an
// optimised BLAS); the rounds
// alternate which side goes first. A
// generated model, a transcript of about 8,000 tokens answered in full, every
// run cold (the model loaded anew). Prints both medians with their spread and
// the load, and our time over the bare call's (the median of each round's pair), by the clock and by
// each process's processor time to that point (steadier where other work shares the cores). Goals:
// at most 1.1, and the absolute time. With --busy the rounds run again while stress-ng keeps half
// the cores busy.
//
// Usage: bench_chat_first_piece [runs] [--busy]   (5 by default; the model is kept in bench/models)

#include "BenchFigures.h"
#include "Processing/ChatEngine.h"
#include "Processing/LlamaContext.h"
#include "Setup/linux/GgmlBackends.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "Utils/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <ggml-cpu.h>
#include <llama.h>

#include <dlfcn.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kTranscriptTokens = 8000;

void quiet(ggml_log_level, const char *, void *) {}

double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

struct Timing
{
    double seconds = -1;
    double processor = -1;
};

bool oursLoadsBlas()
{
    return !GgmlBackends::optimisedBlas(QDir(GgmlBackends::moduleFolder()).filePath(QStringLiteral("libggml-blas.so")))
                .isEmpty();
}

// Load, tokenize the rendered prompt, decode it and sample one token, as an
// application would with nothing around it. Seconds, or negative values.
Timing bareFirstToken(const QString &modelPath, const QByteArray &prompt, const LlamaParams &p, int nCtx)
{
    QElapsedTimer t;
    t.start();
    const double cpu0 = processorSeconds();
    llama_model_params mp = llama_model_default_params();
    mp.n_gpu_layers = 0;
    mp.load_mode = p.lockMemory ? LLAMA_LOAD_MODE_MMAP_MLOCK : LLAMA_LOAD_MODE_AUTO;
    ggml_backend_dev_t none[] = {nullptr};
    mp.devices = none;
    llama_model *model = llama_model_load_from_file(modelPath.toUtf8().constData(), mp);
    if (!model)
        return {};
    const int threads = int(p.threads);
    llama_context_params cp = llama_context_default_params();
    cp.n_ctx = uint32_t(nCtx);
    cp.n_batch = uint32_t(p.batchSize);
    cp.n_threads = threads;
    cp.n_threads_batch = threads;
    llama_context *ctx = llama_init_from_model(model, cp);
    // The low-priority pool without polling that ours attaches.
    ggml_threadpool_t pool = nullptr;
    using PoolNew = ggml_threadpool_t (*)(ggml_threadpool_params *);
    using PoolFree = void (*)(ggml_threadpool_t);
    ggml_backend_reg_t cpu = ggml_backend_reg_by_name("CPU");
    const auto poolNew = cpu ? reinterpret_cast<PoolNew>(ggml_backend_reg_get_proc_address(cpu, "ggml_threadpool_new")) : nullptr;
    const auto poolFree = cpu ? reinterpret_cast<PoolFree>(ggml_backend_reg_get_proc_address(cpu, "ggml_threadpool_free")) : nullptr;
    if (ctx && poolNew && poolFree) {
        ggml_threadpool_params tp = ggml_threadpool_params_default(threads);
        tp.prio = GGML_SCHED_PRIO_LOW;
        tp.poll = 0;
        pool = poolNew(&tp);
        if (pool)
            llama_attach_threadpool(ctx, pool, pool);
    }
    // Ours gives the BLAS library the request's thread count; ggml's module leaves it at every core.
    if (void *blas = dlopen("libblas.so.3", RTLD_LAZY | RTLD_NOLOAD)) {
        if (const auto setThreads = reinterpret_cast<void (*)(int)>(dlsym(blas, "openblas_set_num_threads")))
            setThreads(threads);
        dlclose(blas);
    }
    Timing timing;
    if (ctx && pool) {
        const llama_vocab *vocab = llama_model_get_vocab(model);
        std::vector<llama_token> tokens(size_t(prompt.size()) + 16);
        const int n = llama_tokenize(vocab, prompt.constData(), int(prompt.size()), tokens.data(), int(tokens.size()),
                                     true, true);
        tokens.resize(size_t(std::max(n, 0)));
        bool ok = n > 0;
        for (size_t from = 0; ok && from < tokens.size(); from += size_t(p.batchSize)) {
            const int count = int(std::min<size_t>(size_t(p.batchSize), tokens.size() - from));
            ok = llama_decode(ctx, llama_batch_get_one(&tokens[from], count)) == 0;
        }
        if (ok) {
            llama_sampler *chain = llama_sampler_chain_init(llama_sampler_chain_default_params());
            llama_sampler_chain_add(chain, llama_sampler_init_top_k(p.topK));
            llama_sampler_chain_add(chain, llama_sampler_init_top_p(p.topP, 1));
            llama_sampler_chain_add(chain, llama_sampler_init_temp(p.temperature));
            llama_sampler_chain_add(chain, llama_sampler_init_dist(LLAMA_DEFAULT_SEED));
            llama_sampler_sample(chain, ctx, -1);
            timing.seconds = t.nsecsElapsed() / 1e9;
            timing.processor = processorSeconds() - cpu0;
            llama_sampler_free(chain);
        }
    }
    if (ctx)
        llama_free(ctx);
    if (pool)
        poolFree(pool);
    llama_model_free(model);
    return timing;
}

} // namespace

int main(int argc, char *argv[])
{
    // Both sides wait as the program does: the OpenMP runtime reads it at load.
    GgmlBackends::restartWithOpenMpWaiting(argv);
    QCoreApplication app(argc, argv);
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Logger::instance()->enableConsoleOutput(false);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--bare") && args.size() == 8) {
        // The bare side: model, prompt file, context, batch, threads, top-k, top-p.
        QFile promptFile(args.at(2));
        if (!promptFile.open(QIODevice::ReadOnly))
            return 1;
        LlamaParams p;
        p.batchSize = args.at(4).toInt();
        p.threads = quint32(args.at(5).toInt());
        p.topK = args.at(6).toInt();
        p.topP = args.at(7).toFloat();
        // The modules ggml_backend_load_all finds, with BLAS where ours loads it too:
        // only on an optimised BLAS.
        ggml_backend_load_all();
        if (ggml_backend_reg_t blas = ggml_backend_reg_by_name("BLAS"); blas && !oursLoadsBlas())
            ggml_backend_unload(blas);
        llama_backend_init();
        llama_log_set(&quiet, nullptr);
        const Timing timing = bareFirstToken(args.at(1), promptFile.readAll(), p, args.at(3).toInt());
        std::printf("%.6f %.6f\n", timing.seconds, timing.processor);
        return timing.seconds < 0 ? 1 : 0;
    }
    QStringList rest = args;
    const bool busy = rest.removeAll(QStringLiteral("--busy")) > 0;
    const int runs = rest.isEmpty() ? 5 : std::max(1, rest.first().toInt());

    TestSupport::TinyGgufOptions o;
    o.embedding = 256;
    o.layers = 4;
    o.feedForward = 768;
    o.heads = 8;
    o.kvHeads = 4;
    o.trainingContext = 32768;
    std::printf("writing the model (first run only)...\n");
    std::fflush(stdout);
    const QString modelPath =
        TestSupport::makeTinyGguf(QCoreApplication::applicationDirPath() + QStringLiteral("/models"), o);
    if (modelPath.isEmpty()) {
        std::fprintf(stderr, "could not write the model\n");
        return 1;
    }
    LlamaContext::initBackend();
    llama_log_set(&quiet, nullptr);

    // A transcript of about 8,000 tokens, counted by the model.
    QString transcript;
    {
        LlamaContext counter;
        LlamaParams p;
        p.modelPath = modelPath;
        p.gpuLayers = 0;
        int tokens = 0;
        for (int i = 0; tokens < kTranscriptTokens; ++i) {
            transcript += QStringLiteral("Speaker %1: the meeting moved on to item %2 of the plan and the budget.\n\n")
                              .arg(i % 3 + 1)
                              .arg(i);
            if (i % 20 == 19)
                tokens = counter.countTokens(transcript, p);
            if (tokens < 0) {
                std::fprintf(stderr, "could not count tokens\n");
                return 1;
            }
        }
        std::printf("model: %s, transcript %d tokens, %d cold runs each, %s\n", qPrintable(QDir(modelPath).dirName()),
                    tokens, runs, oursLoadsBlas() ? "both sides with the BLAS module" : "both sides without BLAS");
    }
    const QString question = QStringLiteral("What did the meeting decide about the budget?");

    QTemporaryDir scratch;
    const QString promptPath = scratch.filePath(QStringLiteral("prompt.txt"));
    const auto runBare = [&](const LlamaParams &used, int nCtx, int threads) {
        const QByteArray out = BenchFigures::runSide(
            {QStringLiteral("--bare"), modelPath, promptPath, QString::number(nCtx), QString::number(used.batchSize),
             QString::number(threads), QString::number(used.topK), QString::number(double(used.topP))});
        const QList<QByteArray> fields = out.trimmed().split('\n').constLast().split(' ');
        Timing timing;
        if (fields.size() == 2) {
            timing.seconds = fields.at(0).toDouble();
            timing.processor = fields.at(1).toDouble();
        }
        return timing;
    };
    // Interleaved rounds; the median of the rounds' own ratios, or a negative value when a side failed.
    const auto rounds = [&]() -> double {
        std::vector<double> ours;
        std::vector<double> bare;
        std::vector<double> oursProcessor;
        std::vector<double> bareProcessor;
        LlamaParams lastUsed;
        int lastContext = 0;
        int lastThreads = 0;
        for (int r = 0; r < runs; ++r) {
            const QString load = BenchFigures::load();
            // Odd rounds start with the bare side, on the prompt and threads of the round before.
            Timing b;
            if (r % 2 == 1)
                b = runBare(lastUsed, lastContext, lastThreads);
            QByteArray prompt;
            LlamaParams used;
            int nCtx = 0;
            int threads = 0;
            {
                ChatEngine engine(modelPath);
                engine.computeDevice = QStringLiteral("cpu");
                engine.setTranscriptionContext(transcript);
                QEventLoop loop;
                QElapsedTimer t;
                double first = -1;
                double cpu0 = 0;
                double cpu = -1;
                QObject::connect(&engine, &ChatEngine::loadingChanged, &engine, [&] {
                    if (engine.loading() || first >= 0)
                        return;
                    first = t.nsecsElapsed() / 1e9;
                    cpu = processorSeconds() - cpu0;
                    engine.stopGeneration();
                });
                QObject::connect(&engine, &ChatEngine::generationComplete, &loop, &QEventLoop::quit);
                QObject::connect(&engine, &ChatEngine::errorOccurred, &loop,
                                 [](const QString &e) { std::fprintf(stderr, "chat failed: %s\n", qPrintable(e)); });
                QTimer::singleShot(600000, &loop, &QEventLoop::quit);
                cpu0 = processorSeconds();
                t.start();
                engine.sendMessage(question);
                loop.exec();
                if (first < 0 || engine.contextMode() != QLatin1String("full")) {
                    std::fprintf(stderr, "no first piece in full mode\n");
                    return -1;
                }
                ours.push_back(first);
                oursProcessor.push_back(cpu);
                const ChatPrompt::Assembly &a = engine.worker()->lastAssembly();
                used = a.params;
                nCtx = a.params.contextSize;
                threads = engine.worker()->context().threadsUsed;
                // The same rendered prompt, as generate builds it.
                LlamaContext render;
                QString text, error;
                if (!render.ensureModel(used, error) || !render.buildPrompt(a.messages, true, text, error)) {
                    std::fprintf(stderr, "could not render the prompt: %s\n", qPrintable(error));
                    return -1;
                }
                render.appendThinkingSuppression(text);
                prompt = text.toUtf8();
            }
            QFile promptFile(promptPath);
            if (!promptFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || promptFile.write(prompt) != prompt.size()) {
                std::fprintf(stderr, "could not write the prompt\n");
                return -1;
            }
            promptFile.close();
            lastUsed = used;
            lastContext = nCtx;
            lastThreads = threads;
            if (r % 2 == 0)
                b = runBare(used, nCtx, threads);
            if (b.seconds < 0 || b.processor < 0) {
                std::fprintf(stderr, "the bare call failed\n");
                return -1;
            }
            bare.push_back(b.seconds);
            bareProcessor.push_back(b.processor);
            std::printf("run %d: chat %.3f s (processor %.3f s), bare %.3f s (processor %.3f s), %d threads  (%s)\n",
                        r + 1, ours.back(), oursProcessor.back(), b.seconds, b.processor, threads, qPrintable(load));
            std::fflush(stdout);
        }
        const BenchFigures::Spread o1 = BenchFigures::spread(ours);
        const BenchFigures::Spread b1 = BenchFigures::spread(bare);
        std::printf("sendMessage to first piece: %s s  (%s)\n", qPrintable(BenchFigures::describe(o1)),
                    qPrintable(BenchFigures::load()));
        std::printf("bare load, decode, first sample: %s s\n", qPrintable(BenchFigures::describe(b1)));
        std::printf("processor time, chat: %s s, bare: %s s\n",
                    qPrintable(BenchFigures::describe(BenchFigures::spread(oursProcessor))),
                    qPrintable(BenchFigures::describe(BenchFigures::spread(bareProcessor))));
        std::printf("ratio chat / bare: %s (goal <= 1.1); first piece %.2f s for an 8,000-token prompt\n",
                    qPrintable(BenchFigures::describePaired(ours, bare)), o1.median);
        std::printf("ratio of processor time chat / bare: %s (goal <= 1.1)\n",
                    qPrintable(BenchFigures::describePaired(oursProcessor, bareProcessor)));
        return BenchFigures::pairedRatio(ours, bare).median;
    };

    std::printf("without added load (%s):\n", qPrintable(BenchFigures::load()));
    if (rounds() < 0)
        return 1;
    if (busy) {
        const BenchFigures::HalfTheCoresBusy stress;
        if (!stress.started())
            return 1;
        std::printf("with stress-ng on %d cores (%s):\n", stress.cores(), qPrintable(BenchFigures::load()));
        if (rounds() < 0)
            return 1;
    }
    LlamaContext::freeBackend();
    return 0;
}
