/*
 * Turns a transcript into a summary, or into a short title, through one LlamaContext. A summary
 * job reads and tidies its text, asks the context how many tokens fit, cuts the text into chunks
 * by that measure, has the model write notes for each and merges them. The prompt builders read
 * the task and the speaker flag from members, so summarize and runSummary set these before the
 * first prompt is built. Cancelling works through an atomic flag that the token callbacks and the
 * steps between model runs check.
 */
#include "Processing/LlamaEngine.h"

#include "Processing/SummaryPresets.h"
#include "Processing/SummaryText.h"
#include "Processing/TranscriptCleanup.h"
#include "Setup/ComputeDevices.h"
#include "Setup/EnginePolicy.h"
#include "Utils/Logger.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kSource = QStringLiteral(__FILE__);
const QString kCancelled = QStringLiteral("Summary cancelled by user");

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, kSource);
}

// Runs its action on every way out of a scope.
template<typename F>
struct OnExit
{
    F action;
    ~OnExit() { action(); }
};
// Lets OnExit be written without its type argument: F is deduced from the lambda, whose type has
// no name.
template<typename F>
OnExit(F) -> OnExit<F>;

} // namespace

LlamaEngine::LlamaEngine(const LlamaConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
}

LlamaEngine::~LlamaEngine() = default;

void LlamaEngine::cancel()
{
    // Both flags are needed. LlamaContext::generate clears its own when it starts, so a cancel
    // that falls between two chunks would be lost there, while this one lasts until the next
    // summarize. The context's flag stops a prompt that is still being read, before any token
    // callback runs.
    m_cancelRequested = true;
    m_context.requestCancel();
}

bool LlamaEngine::releaseGpuModel()
{
    // Refused for the whole job, also between two chunks, when the context itself is idle but the
    // next chunk still needs the model.
    if (m_running.load())
        return false;
    return m_context.releaseFromGpu();
}

void LlamaEngine::setConfig(const LlamaConfig &config)
{
    // Compared before m_config is overwritten. A new path releases the old model at once; other
    // changes reach the context with the parameters of the next job.
    const bool otherModel = config.modelPath != m_config.modelPath;
    m_config = config;
    if (otherModel)
        m_context.release();
}

LlamaParams LlamaEngine::buildParams() const
{
    LlamaParams p;
    p.modelPath = m_config.modelPath;
    // A negative count becomes 0 before the cast; -1 would otherwise turn into 4294967295 threads.
    p.threads = quint32(qMax(0, m_config.maxThreads));
    p.contextSize = m_config.contextSize;
    p.maxTokens = m_config.maxTokens;
    p.batchSize = m_config.batchSize;
    p.temperature = m_config.temperature;
    p.topK = m_config.topK;
    p.topP = m_config.topP;
    p.gpuLayers = m_config.gpuLayers;
    p.backend = m_config.backend;
    p.card = m_config.card;
    p.contextCeiling = 0;
    p.suppressThinking = true;
    // With this off the context's systemPrefix returns nothing, so each prompt is read from its
    // first token.
    p.cacheSystemPrefix = false;
    // A GPU failure in mid-reply may start the reply over: the callbacks here count the pieces or
    // ignore them and pass no text on.
    p.retryOnCpuAfterOutput = true;
    p.lockMemory = m_config.lockMemoryOnCpu && m_config.gpuLayers == 0;
    return p;
}

QString LlamaEngine::systemPromptForTask() const
{
    // Structured presets take the configured prompt as it is; the others get one built from the
    // task and the speaker flag.
    if (SummaryPresets::isStructured(m_currentTask.preset))
        return m_config.systemPrompt;
    return SummaryPresets::systemPrompt(m_currentTask.preset, m_currentTask.customPrompt,
                                        m_currentTask.language, m_speakersToldApart);
}

QString LlamaEngine::languagePreamble() const
{
    return SummaryText::languagePreamble(m_currentTask.preset, m_currentTask.language);
}

QString LlamaEngine::buildSummaryPrompt(const QString &chunk, int index, int total) const
{
    return SummaryText::chunkPrompt(m_currentTask.preset, m_currentTask.language, chunk, index,
                                    total);
}

QString LlamaEngine::buildReducePrompt(const QString &notes, int count) const
{
    return SummaryText::reducePrompt(m_currentTask.preset, m_currentTask.language, notes, count);
}

QList<QString> LlamaEngine::splitTextIntoChunks(const QString &text, int maxTokens,
                                                const LlamaParams &params)
{
    return SummaryText::splitIntoChunks(text, maxTokens, [&](const QString &piece) {
        // Counts with the loaded model's own tokenizer, loading the model first when needed. The
        // -1 of a failed count goes to the splitter unchanged.
        return m_context.countTokens(piece, params);
    });
}

QString LlamaEngine::combineSummaries(const QList<QString> &summaries) const
{
    return SummaryText::combineSummaries(summaries);
}

std::vector<LlamaMessage> LlamaEngine::messagesFor(const QString &userPrompt) const
{
    std::vector<LlamaMessage> messages;
    const QString system = systemPromptForTask();
    // A blank system prompt is left out rather than sent as an empty message.
    if (!system.trimmed().isEmpty())
        messages.push_back({QStringLiteral("system"), system});
    messages.push_back({QStringLiteral("user"), userPrompt});
    return messages;
}

QString LlamaEngine::reduceSummaries(const QList<QString> &summaries, const LlamaParams &params)
{
    const QString notes = combineSummaries(summaries);
    if (notes.isEmpty())
        return QString();
    LlamaParams merge = params;
    // The merged summary gets room for at least 1024 tokens: a configured 512 is raised to 1024, a
    // configured 2000 stays.
    merge.maxTokens = qMax(merge.maxTokens, 1024);
    QString reply;
    QString error;
    const bool ok = m_context.generate(messagesFor(buildReducePrompt(notes, int(summaries.size()))),
                                       merge, [this](const QString &) { return !m_cancelRequested; },
                                       reply, error);
    // Not fatal, because the chunk notes already exist. The empty result makes mergeNotes join
    // them instead, for example when all notes together are too long for the context.
    if (!ok) {
        logLine(Logger::WARNING,
                QStringLiteral("[LlamaEngine] reduce pass failed (%1); keeping chunk summaries")
                    .arg(error));
        return QString();
    }
    return finishedOutput(reply, notes);
}

QString LlamaEngine::cleanOutput(const QString &reply) const
{
    return SummaryText::cleanOutput(reply, m_currentTask.preset);
}

QString LlamaEngine::finishedOutput(const QString &reply, const QString &source) const
{
    QString s = cleanOutput(reply);
    // hitTokenLimit belongs to the context's latest request, so this must run before the next
    // generate call. A reply stopped by the limit usually ends in mid-sentence, hence the cut.
    if (m_context.hitTokenLimit) {
        const QString t = SummaryPresets::trimIncompleteTail(s);
        logLine(Logger::INFO,
                QStringLiteral("[LlamaEngine] summary reached the token limit; cut back from %1 "
                               "to %2 chars")
                    .arg(s.size())
                    .arg(t.size()));
        s = t;
    }
    // Free-form summaries are checked against the text they were made from: the chunk itself, or
    // the joined notes in the merge pass.
    if (!SummaryPresets::isStructured(m_currentTask.preset)) {
        const QString t = SummaryPresets::dropUngroundedTail(s, source);
        if (t.size() != s.size()) {
            logLine(Logger::INFO, QStringLiteral("[LlamaEngine] dropped a closing section that is "
                                                 "not about the recording (%1 chars)")
                                      .arg(s.size() - t.size()));
            s = t;
        }
    }
    return s;
}

void LlamaEngine::summarize(const SummaryTask &task)
{
    // The exchange tests and sets the flag in one step, so two callers cannot both get through.
    // The refused call returns before it touches m_currentTask and before the guard below exists,
    // so it neither disturbs the running job nor clears its flag.
    if (m_running.exchange(true)) {
        emit summaryFailed(task.taskId, QStringLiteral("Engine is already processing another task"));
        return;
    }
    m_currentTask = task;
    // A cancel that arrived before this point is forgotten; it applies to the job under way, not
    // to the next one.
    m_cancelRequested = false;
    OnExit notRunning{[this] { m_running = false; }};

    // Titles branch off before the fallback reset, so they run on whatever device set the context
    // is using at the time.
    if (task.preset == SummaryPresets::kTitleTask) {
        generateTitle(task);
        return;
    }

    // Gives the GPU another chance in each summary, even if an earlier one fell back. It has to
    // come before startOnCpu, whose effect it would otherwise undo.
    m_context.endGpuFallback();
    const bool cpuMarker = EnginePolicy::cpuForNextJob(QStringLiteral("llama"));
    if (cpuMarker && m_config.gpuLayers != 0) {
        logLine(Logger::WARNING, QStringLiteral("[LlamaEngine] The app stopped on the GPU the last "
                                                "time; this summary runs on the CPU"));
        m_context.startOnCpu();
    }
    // Reports the marker as used up on success and on failure alike. Being declared after
    // notRunning it is destroyed first, while the engine still counts as running.
    OnExit markerDone{[cpuMarker] {
        if (cpuMarker)
            EnginePolicy::cpuJobDone(QStringLiteral("llama"));
    }};

    QString summary;
    QString error;
    if (!runSummary(task, summary, error)) {
        emit summaryFailed(task.taskId, error);
        return;
    }
    // m_running is still true while these signals go out, so a directly connected slot that calls
    // summarize again gets the refusal above.
    emit progressUpdated(task.taskId, 100);
    emit summaryCompleted(task.taskId, summary);
}

bool LlamaEngine::runSummary(const SummaryTask &task, QString &summary, QString &error)
{
    QString text;
    if (!readSummaryInput(task, text, error))
        return false;
    // Judged on the whole text before it is cut, so each chunk gets the same system prompt even if
    // just one person speaks in it.
    m_speakersToldApart = SummaryPresets::speakerCount(text) > 1;
    logLine(Logger::INFO,
            QStringLiteral("[LlamaEngine] Input text length: %1 chars, speakers told apart: %2")
                .arg(text.size())
                .arg(m_speakersToldApart ? QStringLiteral("yes") : QStringLiteral("no")));
    emit summaryStarted(task.taskId);

    const LlamaParams params = buildParams();
    // Loads the model, falling back from the GPU if need be, so a model that cannot load ends the
    // job before any text is cut.
    const int ceiling = m_context.contextCeiling(params, &error);
    if (ceiling <= 0)
        return false;
    QList<QString> notes;
    if (!summarizeChunks(task, text, params, ceiling, notes, error))
        return false;
    if (!mergeNotes(task, notes, params, summary, error))
        return false;

    // A fallback level above 0 means the job had to leave its first device set, so it is not
    // recorded as a GPU success.
    if (m_config.gpuLayers != 0 && m_context.fallbackLevel <= 0) {
        const QString backend = m_config.backend.isEmpty()
                                    ? ComputeDevices::effectiveBackend(QStringLiteral("auto"))
                                    : m_config.backend;
        if (!backend.isEmpty())
            EnginePolicy::noteGpuJobDone(backend);
    }
    return true;
}

bool LlamaEngine::readSummaryInput(const SummaryTask &task, QString &text, QString &error)
{
    text = task.inputText;
    // Text given in the task wins over the path. The test is made before trimming: a text of
    // blanks does not lead to the file but fails below as empty.
    if (text.isEmpty()) {
        if (!QFileInfo(task.inputPath).isFile()) {
            error = QStringLiteral("Input file does not exist: %1").arg(task.inputPath);
            return false;
        }
        QFile file(task.inputPath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            error = QStringLiteral("Cannot open input file: %1").arg(task.inputPath);
            return false;
        }
        text = QString::fromUtf8(file.readAll());
    }
    text = TranscriptCleanup::collapseRepetitions(text.trimmed());
    if (text.isEmpty()) {
        error = QStringLiteral("Nothing to summarize: the transcript is empty");
        return false;
    }
    return true;
}

// Notes for each chunk of the transcript, in order. A chunk that turns out too
// long for the context cuts it and the rest smaller and is tried again.
bool LlamaEngine::summarizeChunks(const SummaryTask &task, const QString &text, const LlamaParams &params,
                                  int ceiling, QList<QString> &notes, QString &error)
{
    int budget = SummaryText::chunkBudget(ceiling, params.maxTokens);
    QList<QString> chunks = splitTextIntoChunks(text, budget, params);
    logLine(Logger::INFO, QStringLiteral("[LlamaEngine] %1 chunk(s) of <= %2 tokens (ceiling %3)")
                              .arg(chunks.size())
                              .arg(budget)
                              .arg(ceiling));

    for (int i = 0; i < chunks.size(); ++i) {
        const int n = int(chunks.size());
        if (m_cancelRequested) {
            error = kCancelled;
            return false;
        }
        // Each chunk owns an equal slice of the bar. With 3 chunks and a limit of 512 tokens, the
        // second starts at 33; after 256 pieces q is 50 and the value 33 + 33 * 50 / 100 = 49. The
        // slice ends at 66 once the chunk is done.
        const int base = i * 100 / n;
        const int span = 100 / n;
        int pieces = 0;
        int lastValue = -1;
        const auto onPiece = [&](const QString &) {
            ++pieces;
            // The cap of 99 matters when a GPU failure restarts the reply, since pieces keeps
            // counting across the retry. The inner qMax avoids a division by zero.
            const int q = qMin(pieces * 100 / qMax(m_config.maxTokens, 1), 99);
            const int value = base + span * q / 100;
            if (value != lastValue) {
                lastValue = value;
                emit progressUpdated(m_currentTask.taskId, value);
            }
            return !m_cancelRequested;
        };
        QString reply;
        QString chunkError;
        const bool ok = m_context.generate(messagesFor(buildSummaryPrompt(chunks.at(i), i, n)),
                                           params, onPiece, reply, chunkError);
        // generate also returns true when it was stopped, with a partial reply that must not
        // become a note.
        if (ok && m_cancelRequested) {
            error = kCancelled;
            return false;
        }
        if (ok) {
            const QString cleaned = finishedOutput(reply, chunks.at(i));
            if (!cleaned.isEmpty()) {
                notes << cleaned;
                emit chunkProcessed(task.taskId, i, cleaned);
            } else {
                logLine(Logger::WARNING,
                        QStringLiteral("Llama produced no usable summary for chunk %1 of %2")
                            .arg(i + 1)
                            .arg(n));
            }
            emit progressUpdated(task.taskId, (i + 1) * 100 / n);
            continue;
        }
        // The error text is all that isPromptTooLong sees, so the wording chosen in the context
        // counts here. The budget is halved while it is at least 1024: 3000 goes to 1500, then
        // 750, and there it stops.
        if (SummaryText::isPromptTooLong(chunkError) && budget >= 1024 && !m_cancelRequested) {
            budget /= 2;
            QList<QString> rest;
            for (int j = i; j < n; ++j)
                rest += splitTextIntoChunks(chunks.at(j), budget, params);
            // Retried if the cut produced more chunks than were left. With i = 2 and n = 5 three
            // are left, so rest needs at least four; otherwise the error below ends the job.
            if (rest.size() > n - i) {
                logLine(Logger::WARNING,
                        QStringLiteral("[LlamaEngine] chunk %1 does not fit (%2); the rest cut to "
                                       "<= %3 tokens, %4 chunk(s)")
                            .arg(i + 1)
                            .arg(chunkError)
                            .arg(budget)
                            .arg(rest.size()));
                // Finished chunks keep their places, so notes stays in order. The total grows, so
                // progress can step back: at i = 2, going from 5 chunks to 8 moves the base from
                // 40 to 25.
                chunks = chunks.mid(0, i) + rest;
                --i; // the same chunk again, now smaller
                continue;
            }
        }
        error = chunkError;
        return false;
    }
    return true;
}

// One summary from the chunks' notes: reduced by the model when there are
// several, else (or when that gives nothing) the notes joined.
bool LlamaEngine::mergeNotes(const SummaryTask &task, const QList<QString> &notes, const LlamaParams &params,
                             QString &summary, QString &error)
{
    if (notes.size() > 1) {
        emit progressUpdated(task.taskId, 95);
        summary = reduceSummaries(notes, params);
        // Checked before the result is used, because a cancelled merge can leave a partial summary
        // or an empty one.
        if (m_cancelRequested) {
            error = kCancelled;
            return false;
        }
        if (summary.isEmpty())
            summary = combineSummaries(notes);
    } else {
        summary = combineSummaries(notes);
    }
    if (summary.isEmpty()) {
        error = QStringLiteral("Summary was empty after cleanup");
        return false;
    }
    return true;
}

void LlamaEngine::generateTitle(const SummaryTask &task)
{
    emit summaryStarted(task.taskId);
    // Titles are made from the task's inline text; inputPath is not read.
    const QString text = SummaryText::titleInput(task.inputText);
    if (text.isEmpty()) {
        emit summaryFailed(task.taskId, QStringLiteral("Nothing to title"));
        return;
    }
    const QString language =
        task.language.isEmpty() ? QString() : SummaryPresets::languageName(task.language);
    const std::vector<LlamaMessage> messages = {
        {QStringLiteral("user"), SummaryPresets::titlePrompt(language, text)}};
    LlamaParams params = buildParams();
    params.maxTokens = 32;
    params.temperature = 0.3f;
    QString reply;
    QString error;
    const bool ok = m_context.generate(messages, params,
                                       [this](const QString &) { return !m_cancelRequested; },
                                       reply, error);
    if (!ok) {
        emit summaryFailed(task.taskId, error);
        return;
    }
    const QString title = SummaryText::titleFromReply(reply);
    if (title.isEmpty())
        emit summaryFailed(task.taskId, QStringLiteral("Title was empty after cleanup"));
    else
        emit summaryCompleted(task.taskId, title);
}
