// LlamaContext's runs: the prompt read into the context (its system prefix
// kept for the next request), the reply sampled and streamed, and the fallback
// from a failing GPU to the next device set.
#include "Processing/LlamaContext.h"
#include "Processing/LlamaContextSupport.h"

#include "Processing/Utf8Assembler.h"
#include "Setup/ComputeDevices.h"
#include "Setup/DamagedModels.h"
#include "Utils/CrashReporter.h"
#include "Utils/Logger.h"
#include "Utils/SystemInfo.h"

#include <QElapsedTimer>

#include <llama.h>

#include <exception>

using LlamaSupport::activeBackend;
using LlamaSupport::stageName;
using LlamaSupport::threadsFor;

namespace {

const QString kSource = QStringLiteral(__FILE__);
// 512 MiB. savePrefix keeps no state larger than this, and such a prefix is simply read again by
// the next request.
constexpr size_t kMaxPrefixStateBytes = 536870912;

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, kSource);
}

} // namespace

// --- Generation -------------------------------------------------------------

bool LlamaContext::rebuildSampler(const LlamaParams &params)
{
    // The chain is kept while the settings stay the same, floats compared with a small tolerance.
    // It still has to be reset, so that nothing from the last reply carries over into this one.
    if (m_sampler && qAbs(m_samplerTemperature - params.temperature) < 1e-6f
        && qAbs(m_samplerTopP - params.topP) < 1e-6f && m_samplerTopK == params.topK) {
        llama_sampler_reset(m_sampler);
        return true;
    }
    if (m_sampler)
        llama_sampler_free(m_sampler);
    // Cleared until the new chain is complete. If its creation fails, m_sampler is null, so the
    // next call neither reuses nor frees the old chain.
    m_samplerTemperature = -1;
    m_samplerTopK = -1;
    m_samplerTopP = -1;
    m_sampler = llama_sampler_chain_init(llama_sampler_chain_default_params());
    if (!m_sampler)
        return false;
    // The order counts: the filters narrow the candidates first and the last sampler picks the
    // token. A top-k of 0 or less, or a top-p outside the open range 0 to 1, leaves that filter
    // out. The chain owns what is added to it and frees it with itself.
    if (params.topK > 0)
        llama_sampler_chain_add(m_sampler, llama_sampler_init_top_k(params.topK));
    if (params.topP > 0.0f && params.topP < 1.0f)
        llama_sampler_chain_add(m_sampler, llama_sampler_init_top_p(params.topP, 1));
    // Temperature 0 or below means no randomness: the likeliest token is taken each time.
    if (params.temperature > 0.0f) {
        llama_sampler_chain_add(m_sampler, llama_sampler_init_temp(params.temperature));
        llama_sampler_chain_add(m_sampler, llama_sampler_init_dist(LLAMA_DEFAULT_SEED));
    } else {
        llama_sampler_chain_add(m_sampler, llama_sampler_init_greedy());
    }
    m_samplerTemperature = params.temperature;
    m_samplerTopK = params.topK;
    m_samplerTopP = params.topP;
    return true;
}

bool LlamaContext::decodeRange(const std::vector<Token> &tokens, size_t from, size_t to, QString &error)
{
    // llama_decode takes at most n_batch tokens per call. Tokens 0 to 1200 with a batch of 512 go
    // in as 0..512, 512..1024 and 1024..1200. The cancel flag is looked at between these calls,
    // and a cancelled read also returns true, so callers must test the flag themselves.
    const size_t chunk = size_t(qMax<int>(1, int(llama_n_batch(m_ctx))));
    while (from < to && !m_cancelRequested.load()) {
        const size_t n = qMin(to - from, chunk);
        QElapsedTimer timer;
        timer.start();
        // No positions are passed: llama continues after what its memory already holds. So ranges
        // must be read in order, starting where the memory ends.
        int rc = injectedFault("prefill")
                     ? -1
                     : llama_decode(m_ctx, llama_batch_get_one(const_cast<Token *>(&tokens[from]), int32_t(n)));
        logLine(Logger::INFO, QStringLiteral("llama prefill: tokens %1..%2 of %3 in %4 ms")
                                  .arg(from)
                                  .arg(from + n)
                                  .arg(to)
                                  .arg(timer.elapsed()));
        if (rc != 0) {
            error = QStringLiteral("llama_decode failed with code %1 while reading the prompt (tokens %2..%3)")
                        .arg(rc)
                        .arg(from)
                        .arg(from + n);
            // A negative code is a real failure of the backend and lets generate try another
            // device set. A positive one, such as no free room in the cache, fails the request
            // without blaming the device.
            if (rc < 0)
                m_engineFailed = true;
            return false;
        }
        from += chunk;
    }
    return true;
}

void LlamaContext::clearOutcome()
{
    // fallbackLevel is left alone on purpose: this runs at the start of each attempt, and the
    // retry needs the level that fallBack has just set.
    failureKind = 0;
    promptTokens = 0;
    contextTokens = 0;
    ceilingTokens = 0;
    generatedTokens = 0;
    threadsUsed = 0;
    cancelled = false;
    hitTokenLimit = false;
    prefixReused = false;
    gpuFailed = false;
}

bool LlamaContext::generateOnce(const std::vector<LlamaMessage> &messages, const LlamaParams &params,
                                const LlamaTokenCallback &tokenCallback, QString &answer, QString &error)
{
    answer.clear();
    clearOutcome();

    std::vector<Token> tokens;
    if (!prepareRun(messages, params, tokens, error))
        return false;

    size_t restored = 0;
    if (!readPrompt(tokens, systemPrefix(messages, params, tokens), restored, error))
        return false;
    // A cancelled read counts as success with an empty answer. Going on would sample from a prompt
    // that was only partly read.
    if (cancelled)
        return true;
    logLine(Logger::INFO, QStringLiteral("llama prompt: %1 tokens (%2 restored), n_ctx=%3, ceiling=%4, threads=%5")
                              .arg(promptTokens)
                              .arg(restored)
                              .arg(contextTokens)
                              .arg(ceilingTokens)
                              .arg(threadsUsed));
    return sampleReply(params, tokenCallback, answer, error);
}

bool LlamaContext::prepareRun(const std::vector<LlamaMessage> &messages, const LlamaParams &params,
                              std::vector<Token> &tokens, QString &error)
{
    // Each step needs the one before: the model gives the tokenizer, the token count gives the
    // context size, and the threads are set on the finished context.
    if (!ensureModel(params, error)) {
        failureKind = 1;
        return false;
    }
    m_suppressThinking = params.suppressThinking;

    QString prompt;
    std::vector<PromptPart> parts;
    if (!renderPrompt(messages, true, prompt, parts, error)) {
        failureKind = 2;
        return false;
    }
    if (!tokenizeParts(parts, true, tokens, error) || tokens.empty()) {
        if (error.isEmpty())
            error = QStringLiteral("Prompt tokenization produced no tokens");
        failureKind = 3;
        return false;
    }
    const int P = int(tokens.size());
    promptTokens = P;

    // The variant without fallback, because moving to other devices is left to the loop in
    // generate, which then repeats this whole preparation.
    const int ceiling = contextCeilingFor(params, &error);
    if (ceiling == 0) {
        failureKind = 1;
        return false;
    }
    ceilingTokens = ceiling;

    // 64-bit: a reply limit near INT_MAX is "too long", not a wrapped count.
    const qint64 reserve = qint64(qMax(params.maxTokens, 1)) + 16;
    // A prompt of 3000 tokens with a reply limit of 1000 needs 3000 + 1016 = 4016. A limit of 0 or
    // less reserves 17, and the reply may then fill whatever room is left.
    const qint64 need = qint64(P) + reserve;
    if (need > ceiling) {
        failureKind = 4;
        error = QStringLiteral("Prompt is %1 tokens; with %2 tokens of reply it exceeds the largest context this "
                               "machine allows (%3 tokens)")
                    .arg(P)
                    .arg(reserve)
                    .arg(ceiling);
        return false;
    }
    // The larger of the rounded need and the configured size, capped by the ceiling. With a need
    // of 4016, a configured 8192 and a ceiling of 6000 this gives 6000. The cap cannot go below
    // the need, which was checked above.
    const int nCtx = qMin(qMax(TokenBudget::roundUpContext(need), params.contextSize), ceiling);
    if (!ensureContext(params, nCtx, error)) {
        failureKind = 1;
        return false;
    }
    if (!rebuildSampler(params)) {
        error = QStringLiteral("Failed to create llama sampler chain");
        failureKind = 1;
        return false;
    }
    // Counted for this request, not for the context's life: a burst of other work
    // when the context was made must not slow every later request.
    threadsUsed = SystemInfo::threadsBesideOtherWork(threadsFor(params));
    llama_set_n_threads(m_ctx, threadsUsed, threadsUsed);
    ComputeDevices::setBlasThreads(threadsUsed);
    CrashReporter::setStage(stageName("run", params).constData());

    // Read back from llama, because the context in use can be smaller than the size asked for; the
    // need is therefore tested a second time against the real size.
    contextTokens = int(llama_n_ctx(m_ctx));
    if (need > contextTokens) {
        failureKind = 4;
        error = QStringLiteral("Prompt is %1 tokens; with %2 tokens of reply it does not fit the %3-token context "
                               "this machine could allocate")
                    .arg(P)
                    .arg(reserve)
                    .arg(contextTokens);
        return false;
    }
    return true;
}

std::vector<LlamaContext::Token> LlamaContext::systemPrefix(const std::vector<LlamaMessage> &messages,
                                                           const LlamaParams &params,
                                                           const std::vector<Token> &tokens)
{
    if (!params.cacheSystemPrefix || messages.size() < 2 || messages.front().role != QLatin1String("system"))
        return {};
    QString systemPrompt;
    std::vector<PromptPart> systemParts;
    QString ignored;
    std::vector<Token> candidate;
    // The system message is rendered and tokenized alone, and counts as a prefix only if the full
    // prompt starts with exactly these tokens; a template may render it differently on its own. It
    // must also be shorter than the prompt, which keeps std::equal in bounds and leaves at least
    // one token to decode, without which there would be nothing to sample from.
    if (renderPrompt({messages.front()}, false, systemPrompt, systemParts, ignored)
        && tokenizeParts(systemParts, true, candidate, ignored) && !candidate.empty()
        && candidate.size() < tokens.size() && std::equal(candidate.begin(), candidate.end(), tokens.begin()))
        return candidate;
    return {};
}

bool LlamaContext::readPrompt(const std::vector<Token> &tokens, const std::vector<Token> &prefix, size_t &restored,
                              QString &error)
{
    // Each request starts from an empty memory; what can be reused comes back through the saved
    // state, not from cells left by the last reply.
    llama_memory_clear(llama_get_memory(m_ctx), true);
    m_pendingPrefix.clear();

    restored = 0;
    if (!prefix.empty()) {
        if (restorePrefix(prefix)) {
            restored = prefix.size();
        } else if (prefixTrimmable()) {
            // Read with the rest in full batches: the few tokens after a prefix,
            // read on their own, cost the CPU's attention about as much as a whole
            // batch. The state is saved once the prompt is in (keepPendingPrefix)
            // and cut back to the prefix when restored.
            m_pendingPrefix = prefix;
        } else {
            // A sliding-window or recurrent memory cannot drop later tokens: its
            // state is saved where the prefix ends.
            if (!decodeRange(tokens, 0, prefix.size(), error)) {
                failureKind = 5;
                return false;
            }
            if (m_cancelRequested.load()) {
                cancelled = true;
                return true;
            }
            savePrefix(prefix);
            restored = prefix.size();
        }
    }

    // Starts after the part that is already in memory, or at 0 when the prefix is pending or there
    // is none.
    if (!decodeRange(tokens, restored, tokens.size(), error)) {
        // A failed read must not be saved later as a good prefix.
        m_pendingPrefix.clear();
        failureKind = 5;
        return false;
    }
    if (m_cancelRequested.load()) {
        cancelled = true;
        keepPendingPrefix();
    }
    return true;
}

bool LlamaContext::restorePrefix(const std::vector<Token> &prefix)
{
    // The state is tied to the context it was taken from and to the exact tokens; any difference
    // means reading the prefix again.
    if (m_savedPrefixOwner != m_ctx || m_savedPrefixState.empty() || m_savedPrefixTokens != prefix)
        return false;
    // The state may hold the whole prompt it was saved with. If that was 1000 tokens and the
    // prefix is 400, positions 400 and up are removed, and the new prompt goes on at 400. A return
    // of 0 from the first call means the state was not accepted.
    if (llama_state_seq_set_data(m_ctx, m_savedPrefixState.data(), m_savedPrefixState.size(), 0) != 0
        && (m_savedStateTokens <= prefix.size()
            || llama_memory_seq_rm(llama_get_memory(m_ctx), 0, llama_pos(prefix.size()), -1))) {
        prefixReused = true;
        return true;
    }
    logLine(Logger::WARNING, QStringLiteral("Saved prompt prefix could not be restored; re-reading it"));
    // A failed restore may have left cells behind, so the memory is emptied before readPrompt
    // reads the prefix afresh. The state is dropped too, or each later request would fail on it
    // again.
    llama_memory_clear(llama_get_memory(m_ctx), true);
    forgetPrefix();
    return false;
}

void LlamaContext::savePrefix(const std::vector<Token> &prefix)
{
    forgetPrefix();
    const size_t size = llama_state_seq_get_size(m_ctx, 0);
    if (size < 1 || size > kMaxPrefixStateBytes)
        return;
    m_savedPrefixState.resize(size);
    const size_t written = llama_state_seq_get_data(m_ctx, m_savedPrefixState.data(), size, 0);
    if (written == 0 || written > size) {
        forgetPrefix();
        return;
    }
    m_savedPrefixState.resize(written);
    // Positions count from 0 and an empty memory gives -1, so the highest position plus one is the
    // number of tokens: 999 means 1000. restorePrefix uses it to decide whether a cut is needed.
    m_savedStateTokens = size_t(qMax(llama_memory_seq_pos_max(llama_get_memory(m_ctx), 0) + 1, 0));
    m_savedPrefixTokens = prefix;
    m_savedPrefixOwner = m_ctx;
    logLine(Logger::INFO, QStringLiteral("Saved prompt prefix: %1 tokens, %2 MiB")
                              .arg(prefix.size())
                              .arg(double(written) / 1048576.0, 0, 'f', 1));
}

bool LlamaContext::prefixTrimmable() const
{
    return llama_model_n_swa(m_model) == 0 && !llama_model_is_recurrent(m_model) && !llama_model_is_hybrid(m_model);
}

void LlamaContext::keepPendingPrefix()
{
    if (m_pendingPrefix.empty())
        return;
    // Taken out first, so that a second call finds nothing pending. The explicit clear is needed
    // because a vector that was moved from has no guaranteed content.
    const std::vector<Token> prefix = std::move(m_pendingPrefix);
    m_pendingPrefix.clear();
    // A request stopped inside the prefix leaves nothing worth keeping.
    if (llama_memory_seq_pos_max(llama_get_memory(m_ctx), 0) + 1 >= llama_pos(prefix.size()))
        savePrefix(prefix);
}

bool LlamaContext::sampleReply(const LlamaParams &params, const LlamaTokenCallback &tokenCallback, QString &answer,
                               QString &error)
{
    const int P = promptTokens;
    const llama_vocab *vocab = llama_model_get_vocab(m_model);
    // Without a reply limit the rest of the context is the limit: 4096 tokens with a prompt of
    // 1000 leave 3096.
    const int limit = params.maxTokens > 0 ? params.maxTokens : contextTokens - P;
    Utf8Assembler utf8;
    std::vector<char> piece(512);
    bool stoppedByCaller = false;
    int i = 0;
    while (i < limit) {
        if (m_cancelRequested.load()) {
            logLine(Logger::INFO, QStringLiteral("llama generation cancelled after %1 tokens").arg(i));
            cancelled = true;
            break;
        }
        // Index -1 means the output of the last decoded token. The call also tells the chain which
        // token was chosen, so no separate accept is needed.
        Token token = llama_sampler_sample(m_sampler, m_ctx, -1);
        if (llama_vocab_is_eog(vocab, token))
            break;

        int n = llama_token_to_piece(vocab, token, piece.data(), int(piece.size()), 0, false);
        // A negative result is the size needed: -600 grows the buffer to 601 bytes and the
        // conversion is repeated. The larger buffer serves the later tokens too.
        if (n < 0) {
            piece.resize(size_t(-n) + 1);
            n = llama_token_to_piece(vocab, token, piece.data(), int(piece.size()), 0, false);
        }
        if (n < 0) {
            error = QStringLiteral("Failed to turn token %1 into text").arg(token);
            failureKind = 5;
            return false;
        }
        // One character may be spread over several tokens. Its first bytes give an empty text
        // here, and the callback is skipped until the character is whole.
        const QString text = utf8.push(piece.data(), n);
        if (!text.isEmpty()) {
            answer += text;
            // The piece is already part of the answer when the callback declines to go on, but its
            // token is not counted in generatedTokens.
            if (tokenCallback && !tokenCallback(text)) {
                stoppedByCaller = true;
                break;
            }
        }
        // Saved after the first piece went out, while the context holds the prompt alone.
        if (i == 0)
            keepPendingPrefix();

        ++i;
        // The context has no position left for the token just sampled, so it is not decoded. With
        // 4096 positions and a prompt of 1000 this happens at i = 3096, which equals the limit
        // when none was set, so the reply is also marked as cut by the limit.
        if (P + i >= contextTokens) {
            logLine(Logger::WARNING, QStringLiteral("llama generation hit the context limit (%1)").arg(contextTokens));
            break;
        }
        // Feeds the token back, so that the next turn has fresh output to sample from.
        const int rc = injectedFault("decode") ? -1 : llama_decode(m_ctx, llama_batch_get_one(&token, 1));
        if (rc < 0) {
            error = QStringLiteral("llama_decode failed with code %1").arg(rc);
            failureKind = 5;
            m_engineFailed = true;
            return false;
        }
        // A positive code ends the reply but keeps the text so far, and the request still
        // succeeds.
        if (rc > 0) {
            logLine(Logger::WARNING, QStringLiteral("llama_decode returned %1; stopping generation").arg(rc));
            break;
        }
    }
    // Does nothing if the first turn already saved the prefix. It is needed when the loop ended
    // before that: an end token at once, a cancel, or a callback that stopped at the first piece.
    keepPendingPrefix();
    // A reply never loses its last bytes: a cut sequence goes out as U+FFFD.
    if (!stoppedByCaller && utf8.hasPending()) {
        const QString rest = utf8.flush();
        answer += rest;
        if (tokenCallback)
            tokenCallback(rest);
    }

    generatedTokens = i;
    if (i >= limit && !cancelled) {
        hitTokenLimit = true;
        logLine(Logger::INFO, QStringLiteral("llama generation stopped at the token limit (%1)").arg(limit));
    }
    return true;
}

bool LlamaContext::generateGuarded(const std::vector<LlamaMessage> &messages, const LlamaParams &params,
                                   const LlamaTokenCallback &tokenCallback, QString &answer, QString &error)
{
    m_engineFailed = false;
    CrashReporter::setStage(stageName("run", params).constData());
    QString what;
    try {
        return generateOnce(messages, params, tokenCallback, answer, error);
    } catch (const std::exception &e) {
        what = QString::fromUtf8(e.what());
        DamagedModels::noteLibraryLogLine(what);
    } catch (...) {
        what = QStringLiteral("unknown error");
    }
    const QString backend = activeBackend(params);
    logLine(Logger::CRITICAL, QStringLiteral("llama: %1 failed during the run: %2")
                                  .arg(backend.isEmpty() ? QStringLiteral("the CPU") : backend, what));
    error = QStringLiteral("The model failed while running: %1").arg(what);
    failureKind = 5;
    // An exception counts as a failure of the device, just like a negative decode code, so
    // generate may go on to the next device set.
    m_engineFailed = true;
    // On the CPU no other device set follows, so the model is dropped and the next request loads
    // it anew.
    if (backend.isEmpty())
        freeModel();
    return false;
}

bool LlamaContext::generate(const std::vector<LlamaMessage> &messages, const LlamaParams &params,
                            const LlamaTokenCallback &tokenCallback, QString &answer, QString &error)
{
    // Clears a cancel meant for an earlier request; one that arrives from here on applies to this
    // one.
    m_cancelRequested.store(false);
    m_busy.store(true);
    struct Done
    {
        // Runs on each way out of generate, so neither the busy flag nor the crash stage can
        // outlast the request.
        std::atomic<bool> &busy;
        ~Done()
        {
            busy.store(false);
            CrashReporter::setStage("idle");
        }
    } done{m_busy};

    bool emitted = false;
    const LlamaTokenCallback wrapper = [&emitted, &tokenCallback](const QString &piece) {
        // Remembers that the caller has seen text, because a retry would then send the reply again
        // from its beginning.
        emitted = true;
        return tokenCallback ? tokenCallback(piece) : true;
    };

    LlamaParams used = applied(params);
    if (generateGuarded(messages, used, wrapper, answer, error))
        return true;
    // Only a failing engine on a GPU is worth a retry. A prompt that is too long, a failure on the
    // CPU or a cancelled request goes straight back to the caller.
    if (!m_engineFailed || activeBackend(used).isEmpty() || m_cancelRequested.load())
        return false;

    QString gpuError;
    // Each pass moves one level on and runs the whole request again, until it succeeds, is
    // cancelled, fails for a reason other than the engine, or fails on the CPU as well.
    while (m_engineFailed) {
        if (activeBackend(used).isEmpty() || m_cancelRequested.load()) {
            if (activeBackend(used).isEmpty()) {
                // The CPU failed too, so the level goes back to its start for later requests. The
                // text then carries both reasons: the CPU's error first, then that of the last GPU
                // attempt.
                fallbackLevel = 0;
                error = QStringLiteral("%1 (on the GPU: %2)").arg(error, gpuError);
            }
            return false;
        }
        // Done even if this request is not repeated, so that the next one already runs on the new
        // level. It gets the original parameters, not those adjusted for the set that failed.
        fallBack(params, error);
        if (emitted && !params.retryOnCpuAfterOutput) {
            gpuFailed = true;
            return false;
        }
        gpuError = error;
        error.clear();
        used = applied(params);
        const bool ok = generateGuarded(messages, used, wrapper, answer, error);
        // Set after the attempt, because clearOutcome wipes it at the start of each one. It stays
        // true on success, which tells the caller that the reply came from a fallback.
        gpuFailed = true;
        if (ok)
            return true;
    }
    return false;
}
