// Streaming a reply through LlamaContext::generate against a bare llama.cpp
// loop in the same program: the same generated model (f16, a few hundred MB),
// prompt, threads, context and 256 greedy tokens. Prints both rates and our
// time over the bare loop's. Goal: at most 1.05.
//
// Usage: bench_llama_generate [threads [runs]]   (the model is kept in bench/models;
// the best of the runs counts, 3 by default)

#include "Processing/LlamaContext.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "Utils/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <llama.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kTokens = 256;
constexpr int kContext = 4096;
constexpr int kBatch = 1024;

void quiet(ggml_log_level, const char *, void *) {}

// The loop an application would write with nothing around it.
struct BareLoop
{
    llama_model *model = nullptr;
    llama_context *ctx = nullptr;
    llama_sampler *chain = nullptr;

    bool open(const QString &path, int threads)
    {
        llama_model_params mp = llama_model_default_params();
        mp.n_gpu_layers = 0;
        ggml_backend_dev_t none[] = {nullptr};
        mp.devices = none;
        model = llama_model_load_from_file(path.toUtf8().constData(), mp);
        if (!model)
            return false;
        llama_context_params cp = llama_context_default_params();
        cp.n_ctx = kContext;
        cp.n_batch = kBatch;
        cp.n_threads = threads;
        cp.n_threads_batch = threads;
        ctx = llama_init_from_model(model, cp);
        if (!ctx)
            return false;
        // The chain generate builds for temperature 0 with its default top-k and top-p.
        chain = llama_sampler_chain_init(llama_sampler_chain_default_params());
        llama_sampler_chain_add(chain, llama_sampler_init_top_k(40));
        llama_sampler_chain_add(chain, llama_sampler_init_top_p(0.9f, 1));
        llama_sampler_chain_add(chain, llama_sampler_init_greedy());
        return true;
    }

    ~BareLoop()
    {
        if (chain)
            llama_sampler_free(chain);
        if (ctx)
            llama_free(ctx);
        if (model)
            llama_model_free(model);
    }

    QByteArray run(const QByteArray &prompt, int count, int *generated)
    {
        const llama_vocab *vocab = llama_model_get_vocab(model);
        std::vector<llama_token> tokens(prompt.size() + 16);
        const int n = llama_tokenize(vocab, prompt.constData(), int(prompt.size()), tokens.data(),
                                     int(tokens.size()), true, true);
        tokens.resize(std::max(n, 0));
        llama_memory_clear(llama_get_memory(ctx), true);
        llama_sampler_reset(chain);
        for (size_t from = 0; from < tokens.size(); from += kBatch) {
            const int count = int(std::min<size_t>(kBatch, tokens.size() - from));
            if (llama_decode(ctx, llama_batch_get_one(&tokens[from], count)) != 0)
                return {};
        }
        QByteArray out;
        char piece[512];
        int i = 0;
        for (; i < count; ++i) {
            llama_token t = llama_sampler_sample(chain, ctx, -1);
            if (llama_vocab_is_eog(vocab, t))
                break;
            const int len = llama_token_to_piece(vocab, t, piece, sizeof piece, 0, false);
            if (len > 0)
                out.append(piece, len);
            if (i + 1 < count && llama_decode(ctx, llama_batch_get_one(&t, 1)) != 0)
                break;
        }
        *generated = i;
        return out;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Logger::instance()->enableConsoleOutput(false);
    const int threads = argc > 1 ? std::max(1, atoi(argv[1])) : LlamaContext::effectiveThreads(0);
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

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
    std::printf("model: %s (%.0f MB), threads %d, context %d, %d greedy tokens\n",
                qPrintable(QDir(modelPath).dirName()), double(QFileInfo(modelPath).size()) / 1e6, threads, kContext,
                kTokens);

    LlamaContext::initBackend();
    llama_log_set(&quiet, nullptr);

    const std::vector<LlamaMessage> messages{
        {QStringLiteral("system"), QStringLiteral("You write short, accurate meeting notes.")},
        {QStringLiteral("user"), QStringLiteral("Summarise: the team agreed to ship the release on Friday, "
                                                "move the design review to Monday and hire one more tester.")}};
    LlamaParams p;
    p.modelPath = modelPath;
    p.gpuLayers = 0;
    p.threads = quint32(threads);
    p.contextSize = kContext;
    p.contextCeiling = kContext;
    p.maxTokens = kTokens;
    p.batchSize = kBatch;
    p.temperature = 0;

    double oursBest = 1e30;
    double bareBest = 1e30;
    QString oursText;
    QByteArray bareText;
    int bareTokens = 0;
    {
        LlamaContext llama;
        QString answer, error;
        int pieces = 0;
        const auto onPiece = [&pieces](const QString &) {
            ++pieces;
            return true;
        };
        LlamaParams warmUp = p; // loads the model and makes the context
        warmUp.maxTokens = 1;
        if (!llama.generate(messages, warmUp, onPiece, answer, error)) {
            std::fprintf(stderr, "generate failed: %s\n", qPrintable(error));
            return 1;
        }
        QString prompt;
        llama.buildPrompt(messages, true, prompt, error);

        BareLoop bare;
        if (!bare.open(modelPath, threads)) {
            std::fprintf(stderr, "the bare loop could not load the model\n");
            return 1;
        }
        bare.run(prompt.toUtf8(), 1, &bareTokens); // warm-up

        for (int r = 0; r < runs; ++r) {
            QElapsedTimer t;
            t.start();
            llama.generate(messages, p, onPiece, answer, error);
            oursBest = std::min(oursBest, t.nsecsElapsed() / 1e9);
            oursText = answer;

            t.restart();
            bareText = bare.run(prompt.toUtf8(), kTokens, &bareTokens);
            bareBest = std::min(bareBest, t.nsecsElapsed() / 1e9);
        }
        if (llama.generatedTokens != kTokens || bareTokens != kTokens)
            std::printf("warning: generated %d (generate) and %d (bare) tokens\n", llama.generatedTokens, bareTokens);
    }
    const bool same = oursText == QString::fromUtf8(bareText);
    std::printf("generate with streaming: %.1f tokens/s (%.3f s, prompt included)\n", kTokens / oursBest, oursBest);
    std::printf("bare llama.cpp loop:     %.1f tokens/s (%.3f s, prompt included)\n", kTokens / bareBest, bareBest);
    std::printf("same tokens: %s\n", same ? "yes" : "NO");
    std::printf("ratio generate / bare: %.3f (goal <= 1.05)\n", oursBest / bareBest);
    LlamaContext::freeBackend();
    return same ? 0 : 1;
}
