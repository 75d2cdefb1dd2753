// Prompt prefill and streamed generation through LlamaContext::generate against
// bare llama.cpp loops. Every side runs in a process of its own, started again
// from this program with the same generated model (f16, a few hundred MB),
// prompt, threads, context and greedy tokens; the rounds interleave the sides.
// The bare sides load ggml's modules as a plain application would:
//   bare         ggml_backend_load_all (every installed module, the system's BLAS among them)
//   bare-noblas  the same with the BLAS module unloaded (ggml's own CPU kernels)
// Every side is warmed the same way before it is timed: the model loaded, the
// context made and one token answered to another prompt rendered as generate
// renders it. Every side's threads are ours' as the program runs them: the
// count the machine's free processors allow at the request (ours' rule, taken
// by each side at its own start), a low-priority ggml pool that does not poll,
// and the BLAS library held to the same count; ggml's own default (every
// thread whatever the load, BLAS on every core) makes a loaded round compare
// barrier waits rather than decoding. A round whose sides ran different
// thread counts is void and left out of the ratios. Ours loads BLAS where the system's BLAS is an optimised one; its
// generation and text are compared with the bare side that has its module set.
// With --busy the rounds run again while stress-ng keeps half the cores busy.
// Goals: prefill tokens/s of ours >= 0.95 x the fastest bare side; generation
// ours / the bare side with its module set <= 1.05; with half the cores busy,
// generation <= 2.5 x idle.
//
// Usage: bench_llama_generate [threads [rounds]] [--busy]   (threads 0: the automatic count)
//   LD_LIBRARY_PATH=/usr/lib/x86_64-linux-gnu/blas puts the bare side on the reference BLAS.

#include "BenchFigures.h"
#include "Processing/LlamaContext.h"
#include "Setup/linux/GgmlBackends.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "Utils/Logger.h"
#include "Utils/SystemInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <ggml-cpu.h>
#include <llama.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kTokens = 128;
constexpr int kContext = 4096;
constexpr int kBatch = 1024;

void quiet(ggml_log_level, const char *, void *) {}

std::vector<LlamaMessage> messages(const QString &system)
{
    QString notes;
    for (int i = 0; i < 24; ++i)
        notes += QStringLiteral("Speaker %1: on item %2 the team agreed to ship on Friday and hire a tester.\n")
                     .arg(i % 3 + 1)
                     .arg(i);
    return {{QStringLiteral("system"), system}, {QStringLiteral("user"), QStringLiteral("Summarise:\n") + notes}};
}

const QString kSystem = QStringLiteral("You write short, accurate meeting notes.");

// One side's figures, printed as its last line.
struct Figures
{
    int promptTokens = 0;
    double prefill = 0; // seconds to the first sampled token
    int generated = 0;
    double generation = 0; // seconds for the tokens after it
    size_t textHash = 0;
    int threads = 0; // the threads the side ran
};

void print(const Figures &f)
{
    std::printf("%d %.6f %d %.6f %zu %d\n", f.promptTokens, f.prefill, f.generated, f.generation, f.textHash, f.threads);
}

bool parse(const QByteArray &out, Figures &f)
{
    const QList<QByteArray> fields = out.trimmed().split('\n').constLast().split(' ');
    if (fields.size() != 6)
        return false;
    f = {fields[0].toInt(), fields[1].toDouble(), fields[2].toInt(), fields[3].toDouble(),
         size_t(fields[4].toULongLong()), fields[5].toInt()};
    return true;
}

LlamaParams params(const QString &modelPath, int threads)
{
    LlamaParams p;
    p.modelPath = modelPath;
    p.gpuLayers = 0;
    p.threads = quint32(threads);
    p.contextSize = kContext;
    p.contextCeiling = kContext;
    p.maxTokens = kTokens;
    p.batchSize = kBatch;
    p.temperature = 0;
    return p;
}

int runOurs(const QString &modelPath, int threads)
{
    LlamaContext::initBackend();
    llama_log_set(&quiet, nullptr);
    LlamaContext llama;
    const LlamaParams p = params(modelPath, threads);
    QString answer, error;
    QElapsedTimer t;
    double first = -1;
    const auto onPiece = [&](const QString &) {
        if (first < 0)
            first = t.nsecsElapsed() / 1e9;
        return true;
    };
    LlamaParams warmUp = p; // loads the model and makes the context; another prompt, so nothing is reused
    warmUp.maxTokens = 1;
    t.start();
    if (!llama.generate(messages(QStringLiteral("Notes.")), warmUp, onPiece, answer, error)) {
        std::fprintf(stderr, "generate failed: %s\n", qPrintable(error));
        return 1;
    }
    first = -1;
    t.restart();
    if (!llama.generate(messages(kSystem), p, onPiece, answer, error) || first < 0) {
        std::fprintf(stderr, "generate failed: %s\n", qPrintable(error));
        return 1;
    }
    const double total = t.nsecsElapsed() / 1e9;
    print({0, first, llama.generatedTokens - 1, total - first, qHash(answer), llama.threadsUsed});
    return 0;
}

// ggml's CPU thread pool as ours makes it: low priority, no polling.
class LowPriorityPool
{
public:
    LowPriorityPool(llama_context *ctx, int threads)
    {
        using PoolNew = ggml_threadpool_t (*)(ggml_threadpool_params *);
        ggml_backend_reg_t cpu = ggml_backend_reg_by_name("CPU");
        const auto poolNew = cpu ? reinterpret_cast<PoolNew>(ggml_backend_reg_get_proc_address(cpu, "ggml_threadpool_new")) : nullptr;
        m_free = cpu ? reinterpret_cast<PoolFree>(ggml_backend_reg_get_proc_address(cpu, "ggml_threadpool_free")) : nullptr;
        if (!poolNew || !m_free)
            return;
        ggml_threadpool_params tp = ggml_threadpool_params_default(threads);
        tp.prio = GGML_SCHED_PRIO_LOW;
        tp.poll = 0;
        m_pool = poolNew(&tp);
        if (m_pool)
            llama_attach_threadpool(ctx, m_pool, m_pool);
    }
    ~LowPriorityPool()
    {
        if (m_pool)
            m_free(m_pool);
    }
    LowPriorityPool(const LowPriorityPool &) = delete;
    LowPriorityPool &operator=(const LowPriorityPool &) = delete;

private:
    using PoolFree = void (*)(ggml_threadpool_t);
    ggml_threadpool_t m_pool = nullptr;
    PoolFree m_free = nullptr;
};

// Ours gives the BLAS library the request's thread count; ggml's module leaves it at every core.
void holdBlasTo(int threads)
{
    if (void *blas = dlopen("libblas.so.3", RTLD_LAZY | RTLD_NOLOAD)) {
        if (const auto setThreads = reinterpret_cast<void (*)(int)>(dlsym(blas, "openblas_set_num_threads")))
            setThreads(threads);
        dlclose(blas);
    }
}

// The loop an application would write with nothing around it, on ours' threads.
int runBare(const QString &modelPath, int threads, bool withBlas)
{
    ggml_backend_load_all();
    if (!withBlas) {
        if (ggml_backend_reg_t blas = ggml_backend_reg_by_name("BLAS"))
            ggml_backend_unload(blas);
    }
    llama_backend_init();
    llama_log_set(&quiet, nullptr);
    llama_model_params mp = llama_model_default_params();
    mp.n_gpu_layers = 0;
    ggml_backend_dev_t none[] = {nullptr};
    mp.devices = none;
    llama_model *model = llama_model_load_from_file(modelPath.toUtf8().constData(), mp);
    if (!model)
        return 1;
    // The count ours' rule gives now, the pool ours attaches and the BLAS library held to the count.
    {
        const SystemInfo::ProcessorWatch watch;
        threads = SystemInfo::threadsBesideOtherWork(threads);
    }
    llama_context_params cp = llama_context_default_params();
    cp.n_ctx = kContext;
    cp.n_batch = kBatch;
    cp.n_threads = threads;
    cp.n_threads_batch = threads;
    llama_context *ctx = llama_init_from_model(model, cp);
    if (!ctx)
        return 1;
    const LowPriorityPool pool(ctx, threads);
    holdBlasTo(threads);
    // The chain generate builds for temperature 0 with its default top-k and top-p.
    llama_sampler *chain = llama_sampler_chain_init(llama_sampler_chain_default_params());
    llama_sampler_chain_add(chain, llama_sampler_init_top_k(40));
    llama_sampler_chain_add(chain, llama_sampler_init_top_p(0.9f, 1));
    llama_sampler_chain_add(chain, llama_sampler_init_greedy());
    const llama_vocab *vocab = llama_model_get_vocab(model);

    // The prompts exactly as generate renders them: the warm-up's and the measured one.
    LlamaContext render;
    QString prompt, warmUpPrompt, error;
    if (!render.ensureModel(params(modelPath, threads), error) || !render.buildPrompt(messages(kSystem), true, prompt, error)
        || !render.buildPrompt(messages(QStringLiteral("Notes.")), true, warmUpPrompt, error))
        return 1;
    render.appendThinkingSuppression(prompt);
    render.appendThinkingSuppression(warmUpPrompt);
    render.freeModel();
    const QByteArray utf8 = prompt.toUtf8();

    const auto run = [&](const QByteArray &text, int count, Figures &f) {
        QElapsedTimer t;
        t.start();
        std::vector<llama_token> tokens(size_t(text.size()) + 16);
        const int n = llama_tokenize(vocab, text.constData(), int(text.size()), tokens.data(), int(tokens.size()),
                                     true, true);
        tokens.resize(size_t(std::max(n, 0)));
        llama_memory_clear(llama_get_memory(ctx), true);
        llama_sampler_reset(chain);
        for (size_t from = 0; from < tokens.size(); from += kBatch) {
            const int size = int(std::min<size_t>(kBatch, tokens.size() - from));
            if (llama_decode(ctx, llama_batch_get_one(&tokens[from], size)) != 0)
                return false;
        }
        QByteArray out;
        char piece[512];
        int i = 0;
        for (; i < count; ++i) {
            llama_token token = llama_sampler_sample(chain, ctx, -1);
            if (i == 0)
                f.prefill = t.nsecsElapsed() / 1e9;
            if (llama_vocab_is_eog(vocab, token))
                break;
            const int len = llama_token_to_piece(vocab, token, piece, sizeof piece, 0, false);
            if (len > 0)
                out.append(piece, len);
            if (i + 1 < count && llama_decode(ctx, llama_batch_get_one(&token, 1)) != 0)
                break;
        }
        f.promptTokens = int(tokens.size());
        f.generated = i - 1;
        f.generation = t.nsecsElapsed() / 1e9 - f.prefill;
        f.textHash = qHash(QString::fromUtf8(out));
        return true;
    };
    Figures warm, f;
    f.threads = threads;
    // The warm-up ours runs: one token to another prompt, so nothing is reused.
    const bool ok = run(warmUpPrompt.toUtf8(), 1, warm) && run(utf8, kTokens, f);
    llama_sampler_free(chain);
    llama_free(ctx);
    llama_model_free(model);
    if (!ok)
        return 1;
    print(f);
    return 0;
}

struct Side
{
    std::vector<double> prefill;     // seconds to the first token
    std::vector<double> generation;  // seconds
    QStringList loads;
    size_t textHash = 0;
};

// Interleaved rounds of every side; false when a side failed.
// Ours decodes the prompt the bare sides decode and reports no count of its own.
int promptTokens = 0;

bool rounds(const QStringList &sides, const QString &modelPath, int threads, int count, QMap<QString, Side> &out)
{
    int counted = 0;
    for (int r = 0; r < count; ++r) {
        QMap<QString, Figures> round;
        QMap<QString, QString> loads;
        for (int i = 0; i < sides.size(); ++i) {
            const QString &name = sides.at((i + r) % sides.size());
            const QString load = BenchFigures::load();
            Figures f;
            if (!parse(BenchFigures::runSide({QStringLiteral("--side"), name, modelPath, QString::number(threads)}), f))
                return false;
            round.insert(name, f);
            loads.insert(name, load);
            std::printf("  round %d %-12s prefill %5d tokens %.3f s, %d tokens in %.3f s, %d threads  (%s)\n", r + 1,
                        qPrintable(name), f.promptTokens, f.prefill, f.generated, f.generation, f.threads,
                        qPrintable(load));
            std::fflush(stdout);
        }
        // The load changed between the sides' starts: their figures compare thread counts, not code.
        const auto differs = [&](const Figures &f) { return f.threads != round.first().threads; };
        if (std::any_of(round.cbegin(), round.cend(), differs)) {
            std::printf("  round %d void: the sides ran different thread counts\n", r + 1);
            continue;
        }
        ++counted;
        for (auto it = round.cbegin(); it != round.cend(); ++it) {
            Side &s = out[it.key()];
            s.prefill.push_back(it->prefill);
            promptTokens = std::max(promptTokens, it->promptTokens);
            s.generation.push_back(it->generation);
            s.loads.append(loads.value(it.key()));
            s.textHash = it->textHash;
        }
    }
    if (counted == 0)
        std::fprintf(stderr, "every round was void: the load kept changing the thread counts\n");
    return counted > 0;
}

double prefillRate(const Side &s)
{
    return promptTokens / BenchFigures::spread(s.prefill).median;
}

void report(const QMap<QString, Side> &sides)
{
    for (auto it = sides.cbegin(); it != sides.cend(); ++it) {
        std::printf("  %-12s prefill s        %s = %.1f tokens/s\n", qPrintable(it.key()),
                    qPrintable(BenchFigures::describe(BenchFigures::spread(it->prefill))), prefillRate(*it));
        std::printf("  %-12s generation s     %s\n", qPrintable(it.key()),
                    qPrintable(BenchFigures::describe(BenchFigures::spread(it->generation))));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Every side waits as the program does: the OpenMP runtime reads it at load.
    GgmlBackends::restartWithOpenMpWaiting(argv);
    QCoreApplication app(argc, argv);
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Logger::instance()->enableConsoleOutput(false);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--side") && args.size() == 4) {
        const QString side = args.at(1);
        const int threads = args.at(3).toInt();
        return side == QLatin1String("ours") ? runOurs(args.at(2), threads)
                                             : runBare(args.at(2), threads, side == QLatin1String("bare"));
    }
    const bool busy = args.removeAll(QStringLiteral("--busy")) > 0;
    const int threads = LlamaContext::effectiveThreads(args.value(0).toInt());
    const int count = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 5;

    TestSupport::TinyGgufOptions o;
    o.embedding = 1024;
    o.layers = 12;
    o.feedForward = 2816;
    o.heads = 16;
    o.kvHeads = 4;
    o.f16 = true;
    o.trainingContext = kContext;
    std::printf("writing the model (first run only)...\n");
    std::fflush(stdout);
    const QString modelPath = TestSupport::makeTinyGguf(QCoreApplication::applicationDirPath() + QStringLiteral("/models"), o);
    if (modelPath.isEmpty()) {
        std::fprintf(stderr, "could not write the model\n");
        return 1;
    }
    std::printf("model: %s (%.0f MB), threads %d, context %d, %d greedy tokens, %d rounds, each side its own process\n",
                qPrintable(QDir(modelPath).dirName()), double(QFileInfo(modelPath).size()) / 1e6, threads, kContext,
                kTokens, count);

    // The bare side with ours' module set: BLAS only on an optimised BLAS.
    const QString blas = GgmlBackends::optimisedBlas(QDir(GgmlBackends::moduleFolder()).filePath(QStringLiteral("libggml-blas.so")));
    const QString peer = blas.isEmpty() ? QStringLiteral("bare-noblas") : QStringLiteral("bare");
    std::printf("the system's BLAS: %s; ours loads %s\n", blas.isEmpty() ? "the reference BLAS or none" : qPrintable(blas),
                blas.isEmpty() ? "ggml's own CPU kernels alone" : "the BLAS module with them");
    const QStringList sides{QStringLiteral("ours"), QStringLiteral("bare"), QStringLiteral("bare-noblas")};
    QMap<QString, Side> idle;
    std::printf("without added load (%s):\n", qPrintable(BenchFigures::load()));
    if (!rounds(sides, modelPath, threads, count, idle))
        return 1;
    report(idle);

    // Each ratio is taken within a round, where the sides ran one after the other: a
    // rate over a rate is the other side's seconds over ours (the same prompt).
    const Side &ours = idle[QStringLiteral("ours")];
    const Side &bare = idle[QStringLiteral("bare")];
    const Side &noBlas = idle[QStringLiteral("bare-noblas")];
    std::vector<double> fastest;
    for (size_t i = 0; i < std::min(bare.prefill.size(), noBlas.prefill.size()); ++i)
        fastest.push_back(std::min(bare.prefill[i], noBlas.prefill[i]));
    const double oursGen = BenchFigures::spread(ours.generation).median;
    std::printf("prefill ours %.1f tokens/s; x the fastest bare side of the round: %s (goal >= 0.95)  (%s)\n",
                prefillRate(ours), qPrintable(BenchFigures::describePaired(fastest, ours.prefill)),
                qPrintable(BenchFigures::load()));
    std::printf("  x bare: %s; x bare-noblas: %s\n", qPrintable(BenchFigures::describePaired(bare.prefill, ours.prefill)),
                qPrintable(BenchFigures::describePaired(noBlas.prefill, ours.prefill)));
    std::printf("generation ours / %s: %s (goal <= 1.05)  (%s)\n", qPrintable(peer),
                qPrintable(BenchFigures::describePaired(ours.generation, idle[peer].generation)),
                qPrintable(BenchFigures::load()));
    std::printf("same text as %s: %s\n", qPrintable(peer),
                idle[QStringLiteral("ours")].textHash == idle[peer].textHash ? "yes" : "NO");

    if (busy) {
        const BenchFigures::HalfTheCoresBusy stress;
        if (!stress.started())
            return 1;
        QMap<QString, Side> loaded;
        std::printf("with stress-ng on %d cores (%s):\n", stress.cores(), qPrintable(BenchFigures::load()));
        const bool ok = rounds({QStringLiteral("ours"), peer}, modelPath, threads, count, loaded);
        if (!ok)
            return 1;
        report(loaded);
        std::printf("generation ours / %s with half the cores busy: %s\n", qPrintable(peer),
                    qPrintable(BenchFigures::describePaired(loaded[QStringLiteral("ours")].generation,
                                                            loaded[peer].generation)));
        const double busyGen = BenchFigures::spread(loaded[QStringLiteral("ours")].generation).median;
        std::printf("generation with half the cores busy / idle: %.2f (goal <= 2.5)\n", busyGen / oursGen);
    }
    return 0;
}
