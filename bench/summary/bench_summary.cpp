// A chunked summary of a generated meeting transcript through LlamaEngine, on the
// generated f16 model of the streaming benchmark (1024 wide, 12 layers, 4,096-token
// training context), on the CPU, against a bare llama_decode prefill of the same
// prompt sizes with the same context, batch and threads. Each side runs in a process
// of its own (this program started again), and the rounds alternate which side goes
// first. Prints the chunk passes' prompt reading rate beside the bare rate, each with
// its median, spread and the load, and the job's time split into token counting (the
// split into chunks), prefill and generation. Goal: the chunk passes read at least
// 0.95 x the bare rate.
//
// Usage: bench_summary [minutes [reply tokens [threads [rounds]]]]
//   (defaults: 60 minutes of transcript, the summary default of 768 reply tokens,
//   the inference threads the app would use, 3 rounds; the model is kept in bench/models)

#include "Processing/LlamaContext.h"
#include "Processing/LlamaEngine.h"
#include "Processing/SummaryPresets.h"
#include "BenchFigures.h"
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

// What one run of our engine measured; printed by the side on one line.
struct OursFigures
{
    qint64 chunkTokens = 0;
    double chunkPrefill = 0;
    double counting = 0;
    double mergePrefill = 0;
    double generation = 0;
    int generated = 0;
    double total = 0;
    int chunkPasses = 0;
    int notes = 0;
    bool merged = false;
    bool completed = false;
    int contextSize = 0;
    int batchSize = 0;
    QList<int> promptSizes;
};

QString modelFile()
{
    TestSupport::TinyGgufOptions o; // the streaming benchmark's model
    o.embedding = 1024;
    o.layers = 12;
    o.feedForward = 2816;
    o.heads = 16;
    o.kvHeads = 4;
    o.f16 = true;
    o.trainingContext = 4096;
    return TestSupport::makeTinyGguf(QCoreApplication::applicationDirPath() + QStringLiteral("/models"), o);
}

// The summary job as the program runs it, after a warm-up that loads the model and
// makes the context (the same size for every prompt: the configured 8,192 tokens,
// cut to the model's 4,096).
bool summarize(const QString &modelPath, const QString &text, int replyTokens, int threads, OursFigures &f)
{
    LlamaConfig config;
    config.modelPath = modelPath;
    config.systemPrompt = SummaryPresets::meetingSystemPrompt();
    config.gpuLayers = 0;
    config.maxThreads = threads;
    config.maxTokens = replyTokens;
    config.temperature = 0;
    config.lockMemoryOnCpu = false;
    LlamaEngine engine(config);

    QObject::connect(&engine, &LlamaEngine::summaryFailed, [&f](const QString &, const QString &) { f.completed = false; });
    QObject::connect(&engine, &LlamaEngine::summaryCompleted, [&f](const QString &, const QString &) { f.completed = true; });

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
    QObject::connect(&engine, &LlamaEngine::chunkProcessed, [&f](const QString &, int, const QString &) { ++f.notes; });

    SummaryTask task;
    task.taskId = QStringLiteral("meeting");
    task.preset = SummaryPresets::kMeeting;
    task.language = QStringLiteral("en");
    task.inputText = text;
    f.completed = false;
    clock.clock.start();
    engine.summarize(task);
    f.total = clock.now();
    engine.context().faultHook = nullptr;
    f.contextSize = engine.context().contextSize();
    f.batchSize = engine.context().batchSize();

    f.counting = clock.passes.empty() ? f.total : clock.passes.front().start;
    for (const PassClock::Pass &p : clock.passes) {
        const double end = p.firstDecode >= 0 ? p.firstDecode : f.total;
        f.generated += p.decodes;
        if (p.merge) {
            f.mergePrefill += end - p.start;
            f.merged = true;
            continue;
        }
        f.chunkPrefill += end - p.start;
        f.chunkTokens += p.promptTokens;
        f.promptSizes.append(p.promptTokens);
        ++f.chunkPasses;
    }
    f.generation = f.total - f.counting - f.chunkPrefill - f.mergePrefill;
    return true;
}

QStringList numbers(const QList<int> &values)
{
    QStringList out;
    for (int v : values)
        out.append(QString::number(v));
    return out;
}

int runOurs(const QString &modelPath, int minutes, int replyTokens, int threads)
{
    OursFigures f;
    summarize(modelPath, transcript(minutes), replyTokens, threads, f);
    std::printf("%lld %.6f %.6f %.6f %.6f %d %.6f %d %d %d %d %d %d %s\n", f.chunkTokens, f.chunkPrefill, f.counting,
                f.mergePrefill, f.generation, f.generated, f.total, f.chunkPasses, f.notes, int(f.merged),
                int(f.completed), f.contextSize, f.batchSize, qPrintable(numbers(f.promptSizes).join(QLatin1Char(','))));
    return 0;
}

bool parseOurs(const QByteArray &line, OursFigures &f)
{
    const QList<QByteArray> v = line.trimmed().split(' ');
    if (v.size() != 14)
        return false;
    f.chunkTokens = v[0].toLongLong();
    f.chunkPrefill = v[1].toDouble();
    f.counting = v[2].toDouble();
    f.mergePrefill = v[3].toDouble();
    f.generation = v[4].toDouble();
    f.generated = v[5].toInt();
    f.total = v[6].toDouble();
    f.chunkPasses = v[7].toInt();
    f.notes = v[8].toInt();
    f.merged = v[9] == "1";
    f.completed = v[10] == "1";
    f.contextSize = v[11].toInt();
    f.batchSize = v[12].toInt();
    for (const QByteArray &size : v[13].split(','))
        f.promptSizes.append(size.toInt());
    return f.chunkPasses > 0 && f.chunkPrefill > 0;
}

// The bare prefill of the prompt sizes ours read, with ours' context and batch.
int runBare(const QString &modelPath, int minutes, int contextSize, int batchSize, int threads, const QByteArray &sizes)
{
    BarePrefill bare;
    if (!bare.open(modelPath, contextSize, batchSize, threads)) {
        std::fprintf(stderr, "the bare prefill could not load the model\n");
        return 1;
    }
    const QByteArray utf8 = transcript(minutes).toUtf8();
    std::vector<llama_token> tokens(size_t(utf8.size()) * 2 + 16);
    const int n = llama_tokenize(llama_model_get_vocab(bare.model), utf8.constData(), int(utf8.size()), tokens.data(),
                                 int(tokens.size()), false, false);
    tokens.resize(size_t(std::max(n, 0)));
    int warmUpTokens = 512;
    bare.read(tokens, warmUpTokens);
    double seconds = 0;
    qint64 read = 0;
    for (const QByteArray &size : sizes.split(',')) {
        int count = size.toInt();
        const double s = bare.read(tokens, count);
        if (s < 0) {
            std::fprintf(stderr, "the bare prefill failed\n");
            return 1;
        }
        seconds += s;
        read += count;
    }
    std::printf("%lld %.6f\n", read, seconds);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Logger::instance()->enableConsoleOutput(false);
    const QStringList args = app.arguments().mid(1);
    const bool side = args.value(0) == QLatin1String("--side");
    if (side) {
        LlamaContext::initBackend();
        llama_log_set(&quiet, nullptr);
        // --side ours <model> <minutes> <reply tokens> <threads>
        // --side bare <model> <minutes> <context> <batch> <threads> <sizes>
        const int result = args.value(1) == QLatin1String("ours")
                               ? runOurs(args.value(2), args.value(3).toInt(), args.value(4).toInt(), args.value(5).toInt())
                               : runBare(args.value(2), args.value(3).toInt(), args.value(4).toInt(),
                                         args.value(5).toInt(), args.value(6).toInt(), args.value(7).toLatin1());
        LlamaContext::freeBackend();
        return result;
    }
    const int minutes = args.size() > 0 ? std::max(1, args.at(0).toInt()) : 60;
    const int replyTokens = args.size() > 1 ? std::max(2, args.at(1).toInt()) : 768;
    const int threads = args.size() > 2 ? std::max(1, args.at(2).toInt()) : LlamaContext::effectiveThreads(0);
    const int rounds = args.size() > 3 ? std::max(1, args.at(3).toInt()) : 3;

    std::printf("writing the model (first run only)...\n");
    std::fflush(stdout);
    const QString modelPath = modelFile();
    if (modelPath.isEmpty()) {
        std::fprintf(stderr, "could not write the model\n");
        return 1;
    }
    std::printf("model: %s (%.0f MB), CPU, threads %d; transcript %d minutes; reply limit %d tokens; %d rounds, each "
                "side its own process\n",
                qPrintable(QFileInfo(modelPath).fileName()), double(QFileInfo(modelPath).size()) / 1e6, threads, minutes,
                replyTokens, rounds);

    std::vector<double> oursRate, bareRate, total, counting, prefill, generation;
    OursFigures last;
    for (int r = 0; r < rounds; ++r) {
        // Ours goes first in even rounds; the bare side needs the prompt sizes of an
        // earlier run of ours, so round 1 always starts with ours.
        const bool oursFirst = r % 2 == 0 || last.promptSizes.isEmpty();
        for (int turn = 0; turn < 2; ++turn) {
            const QString load = BenchFigures::load();
            if ((turn == 0) == oursFirst) {
                OursFigures f;
                if (!parseOurs(BenchFigures::runSide({QStringLiteral("--side"), QStringLiteral("ours"), modelPath,
                                                      QString::number(minutes), QString::number(replyTokens),
                                                      QString::number(threads)}),
                               f)) {
                    std::printf("no chunk pass read a prompt\n");
                    return 1;
                }
                last = f;
                oursRate.push_back(f.chunkTokens / f.chunkPrefill);
                total.push_back(f.total);
                counting.push_back(f.counting);
                prefill.push_back(f.chunkPrefill + f.mergePrefill);
                generation.push_back(f.generation);
                std::printf("  round %d ours  %s, %d chunk pass(es), %d with notes, merge %s; chunk prefill %lld tokens "
                            "in %.2f s; job %.2f s  (%s)\n",
                            r + 1, f.completed ? "completed" : "FAILED", f.chunkPasses, f.notes,
                            f.merged ? "read" : "not read", f.chunkTokens, f.chunkPrefill, f.total, qPrintable(load));
            } else {
                const QList<QByteArray> v = BenchFigures::runSide({QStringLiteral("--side"), QStringLiteral("bare"),
                                                                   modelPath, QString::number(minutes),
                                                                   QString::number(last.contextSize),
                                                                   QString::number(last.batchSize),
                                                                   QString::number(threads),
                                                                   numbers(last.promptSizes).join(QLatin1Char(','))})
                                                .trimmed()
                                                .split(' ');
                const double seconds = v.value(1).toDouble();
                if (v.size() != 2 || seconds <= 0) {
                    std::printf("the bare side read nothing\n");
                    return 1;
                }
                bareRate.push_back(v[0].toLongLong() / seconds);
                std::printf("  round %d bare  prefill %lld tokens in %.2f s  (%s)\n", r + 1, v[0].toLongLong(), seconds,
                            qPrintable(load));
            }
            std::fflush(stdout);
        }
    }

    using BenchFigures::describe;
    using BenchFigures::spread;
    std::printf("context %d, batch %d\n", last.contextSize, last.batchSize);
    std::printf("chunk prefill tokens/s: %s\n", qPrintable(describe(spread(oursRate), 1)));
    std::printf("bare prefill tokens/s:  %s\n", qPrintable(describe(spread(bareRate), 1)));
    std::printf("ratio chunk / bare: %s (goal >= 0.95)\n", qPrintable(BenchFigures::describePaired(oursRate, bareRate)));
    std::printf("job s: %s; counting %s, prefill %s, generation %s (%d tokens in the last round)\n",
                qPrintable(describe(spread(total), 2)), qPrintable(describe(spread(counting), 2)),
                qPrintable(describe(spread(prefill), 2)), qPrintable(describe(spread(generation), 2)), last.generated);
    std::printf("%s\n", qPrintable(BenchFigures::load()));
    return 0;
}
