// Time from a chat question to the first piece streamed back, against a bare
// llama.cpp call on the same rendered prompt (load, tokenize, decode, first
// sample). A generated model, a transcript of about 8,000 tokens answered in
// full, every run cold (the model loaded anew). Prints both medians and our
// time over the bare call's. Goal: at most 1.1.
//
// Usage: bench_chat_first_piece [runs]   (5 by default; the model is kept in bench/models)

#include "Managers/ChatEngine.h"
#include "Processing/LlamaContext.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "Utils/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <llama.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kTranscriptTokens = 8000;

void quiet(ggml_log_level, const char *, void *) {}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Load, tokenize the rendered prompt, decode it and sample one token, as an
// application would with nothing around it. Seconds, or a negative value.
double bareFirstToken(const QString &modelPath, const QByteArray &prompt, const LlamaParams &p, int nCtx)
{
    QElapsedTimer t;
    t.start();
    llama_model_params mp = llama_model_default_params();
    mp.n_gpu_layers = 0;
    mp.load_mode = p.lockMemory ? LLAMA_LOAD_MODE_MMAP_MLOCK : LLAMA_LOAD_MODE_AUTO;
    ggml_backend_dev_t none[] = {nullptr};
    mp.devices = none;
    llama_model *model = llama_model_load_from_file(modelPath.toUtf8().constData(), mp);
    if (!model)
        return -1;
    const int threads = LlamaContext::effectiveThreads(int(p.threads));
    llama_context_params cp = llama_context_default_params();
    cp.n_ctx = uint32_t(nCtx);
    cp.n_batch = uint32_t(p.batchSize);
    cp.n_threads = threads;
    cp.n_threads_batch = threads;
    llama_context *ctx = llama_init_from_model(model, cp);
    double seconds = -1;
    if (ctx) {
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
            seconds = t.nsecsElapsed() / 1e9;
            llama_sampler_free(chain);
        }
        llama_free(ctx);
    }
    llama_model_free(model);
    return seconds;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Logger::instance()->enableConsoleOutput(false);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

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
        std::printf("model: %s, transcript %d tokens, %d cold runs each\n", qPrintable(QDir(modelPath).dirName()),
                    tokens, runs);
    }
    const QString question = QStringLiteral("What did the meeting decide about the budget?");

    std::vector<double> ours;
    std::vector<double> bare;
    for (int r = 0; r < runs; ++r) {
        QByteArray prompt;
        LlamaParams used;
        int nCtx = 0;
        {
            ChatEngine engine(modelPath);
            engine.computeDevice = QStringLiteral("cpu");
            engine.setTranscriptionContext(transcript);
            QEventLoop loop;
            QElapsedTimer t;
            double first = -1;
            QObject::connect(&engine, &ChatEngine::loadingChanged, &engine, [&] {
                if (engine.loading() || first >= 0)
                    return;
                first = t.nsecsElapsed() / 1e9;
                engine.stopGeneration();
            });
            QObject::connect(&engine, &ChatEngine::generationComplete, &loop, &QEventLoop::quit);
            QObject::connect(&engine, &ChatEngine::errorOccurred, &loop,
                             [](const QString &e) { std::fprintf(stderr, "chat failed: %s\n", qPrintable(e)); });
            QTimer::singleShot(600000, &loop, &QEventLoop::quit);
            t.start();
            engine.sendMessage(question);
            loop.exec();
            if (first < 0 || engine.contextMode() != QLatin1String("full")) {
                std::fprintf(stderr, "no first piece in full mode\n");
                return 1;
            }
            ours.push_back(first);
            const ChatPrompt::Assembly &a = engine.worker()->lastAssembly();
            used = a.params;
            nCtx = a.params.contextSize;
            // The same rendered prompt, as generate builds it.
            LlamaContext render;
            QString text, error;
            if (!render.ensureModel(used, error) || !render.buildPrompt(a.messages, true, text, error)) {
                std::fprintf(stderr, "could not render the prompt: %s\n", qPrintable(error));
                return 1;
            }
            render.appendThinkingSuppression(text);
            prompt = text.toUtf8();
        }
        const double b = bareFirstToken(modelPath, prompt, used, nCtx);
        if (b < 0) {
            std::fprintf(stderr, "the bare call failed\n");
            return 1;
        }
        bare.push_back(b);
        std::printf("run %d: chat %.3f s, bare %.3f s\n", r + 1, ours.back(), b);
        std::fflush(stdout);
    }
    const double o1 = median(ours);
    const double b1 = median(bare);
    std::printf("sendMessage to first piece (median): %.3f s\n", o1);
    std::printf("bare load, decode, first sample (median): %.3f s\n", b1);
    std::printf("ratio chat / bare: %.3f (goal <= 1.1)\n", o1 / b1);
    LlamaContext::freeBackend();
    return 0;
}
