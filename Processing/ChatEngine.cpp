/*
 * Answers questions about one recording, its folder or the whole library with a language model,
 * and streams the text as it comes. ChatEngine gathers transcript, notes, history and sources into
 * a ChatRequest; ChatWorker fits it into the context, runs the model and reports back by signals.
 * Requests carry rising numbers: the worker tests them against a cancel marker, and the engine
 * drops signals whose number is not the current one. A question enters the history before its
 * answer exists and is taken out again when none comes. The recording id must be set before stored
 * messages and segments are loaded.
 */
#include "Processing/ChatEngine.h"

#include "Processing/TranscriptCleanup.h"
#include "Processing/TranscriptRetriever.h"
#include "Setup/ComputeDevices.h"
#include "Setup/EnginePolicy.h"
#include "Setup/GpuMemory.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Storage/SearchQuery.h"
#include "Utils/Logger.h"
#include "Utils/TextSanitize.h"

#include <QMetaObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>

#include <limits>
#include <utility>

namespace {

// How long, in milliseconds, the engine's destructor waits for the worker thread: 10 seconds.
constexpr int kStopWaitMs = 10000;
// Limit on the recordings asked for per library question. pickLibrary requests one more, to tell a
// folder that fits from one that does not.
constexpr int kLibrarySources = 6;

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

} // namespace

// --- ChatWorker -------------------------------------------------------------

ChatWorker::ChatWorker(QObject *parent)
    : QObject(parent)
{
}

// Raises the marker and never lowers it: with the marker at 5, a call with 3 changes nothing and
// one with 8 moves it to 8. A failed exchange reloads current, so the loop also ends once another
// thread has set a value at least as high.
void ChatWorker::cancelThrough(quint64 number)
{
    quint64 current = m_cancelledThrough.load();
    while (number > current && !m_cancelledThrough.compare_exchange_weak(current, number)) {
    }
}

// Since the marker cannot drop again, the largest possible number ends this worker's use for good:
// requests still queued are cancelled too. The context is told separately, for a generation
// already under way.
void ChatWorker::requestStop()
{
    cancelThrough(std::numeric_limits<quint64>::max());
    m_context.requestCancel();
}

// The cache is handed to ChatPrompt::assemble along with this model's token counter, so it is
// dropped together with the model.
void ChatWorker::releaseModel()
{
    m_context.release();
    m_cache.clear();
    m_cpuOnlyForOneJob = false;
}

void ChatWorker::generate(const ChatRequest &request)
{
    run(request);
}

// Closes each request with exactly one signal, finished or failed. Cancellation is tested between
// the slow steps and ends with an empty finished, not a failure, because after a user's stop the
// engine still waits for that signal to leave its busy state.
void ChatWorker::run(const ChatRequest &request)
{
    const quint64 number = request.number;
    if (isCancelled(number)) {
        emit finished(number, QString());
        return;
    }
    // The CPU run after a crash lasts one reply; the next one may use the GPU again.
    if (m_cpuOnlyForOneJob) {
        m_context.endGpuFallback();
        m_cpuOnlyForOneJob = false;
    }
    const QString engine = QStringLiteral("llama");
    const bool cpuMark = EnginePolicy::cpuForNextJob(engine);
    // The guard reports the CPU job as done on every return below, a cancel or failure included,
    // but only if this request found the mark set.
    const auto markDone = qScopeGuard([cpuMark, engine] {
        if (cpuMark)
            EnginePolicy::cpuJobDone(engine);
    });
    // A request without GPU layers runs on the CPU anyway and needs no switch; the guard still
    // reports its mark as done.
    if (cpuMark && request.params.gpuLayers != 0) {
        log(Logger::WARNING, QStringLiteral("[ChatEngine] The app stopped on the GPU the last time; this reply runs on the CPU"));
        m_context.startOnCpu();
        m_cpuOnlyForOneJob = true;
    }

    QString error;
    // assemble needs the ceiling as its limit, so it is worked out first. A value below 1 is
    // reported as kind 1, which the engine shows as a model that could not be loaded.
    const int ceiling = m_context.contextCeiling(request.params, &error);
    if (ceiling < 1) {
        emit failed(number, error, 1);
        return;
    }
    const auto stopped = [this, number] { return isCancelled(number); };
    if (stopped()) {
        emit finished(number, QString());
        return;
    }
    // After a cancel every count is 0 without asking the model, so assemble is not held up by
    // further counting; the check after it throws the result away. A negative count from the
    // context is also taken as 0.
    const ChatPrompt::Counter count = [this, &request, &stopped](const QString &text) {
        if (stopped())
            return 0;
        const int n = m_context.countTokens(text, request.params);
        return n < 0 ? 0 : n;
    };
    m_last = ChatPrompt::assemble(request, ceiling, count, m_cache, stopped);
    if (stopped()) {
        emit finished(number, QString());
        return;
    }
    // Has to go out before the closing signal: onWorkerFinished reads the stored mode to decide
    // whether echoed sources are stripped from the answer.
    emit modeResolved(number, m_last.mode, m_last.promptTokens, m_last.contextTokens);
    if (m_last.mode == QLatin1String("library"))
        log(Logger::INFO, QStringLiteral("[ChatEngine] mode=library sources=%1 ctx=%2")
                              .arg(m_last.sources)
                              .arg(m_last.contextTokens));
    else
        log(Logger::INFO, QStringLiteral("[ChatEngine] mode=%1 transcript=%2 tokens, ceiling=%3, ctx>=%4")
                              .arg(m_last.mode)
                              .arg(m_last.transcriptTokens + 8)
                              .arg(ceiling)
                              .arg(m_last.params.contextSize));
    if (stopped()) {
        emit finished(number, QString());
        return;
    }

    QString answer;
    // Messages and parameters both come from assemble's result, not from the request. Returning
    // false from the callback is how a cancel reaches a generation that is producing text.
    const bool ok = m_context.generate(
        m_last.messages, m_last.params,
        [this, number, &stopped](const QString &piece) {
            if (stopped())
                return false;
            emit tokenProduced(number, piece);
            return true;
        },
        answer, error);
    log(Logger::INFO, QStringLiteral("[ChatEngine] generation %1: prompt=%2 tokens, n_ctx=%3, generated=%4, prefixReused=%5")
                          .arg(ok ? QStringLiteral("done") : QStringLiteral("failed"))
                          .arg(m_context.promptTokens)
                          .arg(m_context.contextTokens)
                          .arg(m_context.generatedTokens)
                          .arg(m_context.prefixReused ? QStringLiteral("yes") : QStringLiteral("no")));
    if (!ok) {
        emit failed(number, error, m_context.failureKind);
        return;
    }
    // Counts as a GPU job only if layers were asked for, a backend was named and the context did
    // not fall back. A reply that fell back says nothing about whether the GPU works.
    if (request.params.gpuLayers != 0 && !request.params.backend.isEmpty() && m_context.fallbackLevel < 1)
        EnginePolicy::noteGpuJobDone(request.params.backend);
    emit finished(number, answer);
}

// --- ChatEngine -------------------------------------------------------------

ChatEngine::ChatEngine(const QString &modelPath, QObject *parent)
    : QObject(parent)
    , m_modelPath(modelPath)
    , m_worker(QStringLiteral("ChatWorker"))
{
    // Requests and results cross threads as queued signals, so ChatRequest has to be registered
    // before the first one is sent. The connections are made before the thread starts.
    qRegisterMetaType<ChatRequest>("ChatRequest");
    ChatWorker *worker = m_worker.get();
    GpuMemory::addHolder(worker, [worker] { return worker->context().releaseFromGpu(); });
    connect(this, &ChatEngine::requestGeneration, worker, &ChatWorker::generate);
    connect(worker, &ChatWorker::modeResolved, this, &ChatEngine::onWorkerMode);
    connect(worker, &ChatWorker::tokenProduced, this, &ChatEngine::onWorkerToken);
    connect(worker, &ChatWorker::finished, this, &ChatEngine::onWorkerFinished);
    connect(worker, &ChatWorker::failed, this, &ChatEngine::onWorkerFailed);
    m_worker.start();
}

ChatEngine::~ChatEngine()
{
    m_worker.stop(kStopWaitMs, QStringLiteral("[ChatEngine] worker thread did not stop in time"),
                  QStringLiteral(__FILE__));
}

// Null is allowed and leaves the engine without a library. The old manager is disconnected first,
// otherwise its folder changes and scan results would still arrive here.
void ChatEngine::setRecordingManager(RecordingManager *manager)
{
    if (m_recordingManager)
        disconnect(m_recordingManager, nullptr, this, nullptr);
    m_recordingManager = manager;
    if (manager) {
        connect(manager, &RecordingManager::foldersChanged, this, &ChatEngine::refreshFolder);
        connect(manager, &RecordingManager::recordingIdsAnyScanned, this, &ChatEngine::onLibraryScanned);
    }
}

void ChatEngine::setModelPath(const QString &path)
{
    if (path == m_modelPath)
        return;
    m_modelPath = path;
    // On the worker's thread, after the request it may be running: the model
    // is never freed under a generation, whatever the caller waited for.
    m_worker.post(&ChatWorker::releaseModel);
}

// Anything not accepted becomes "recording": an unknown value, or "folder" while m_folderId is 0.
// Asking for "folder" without one therefore also leaves the scope "all".
void ChatEngine::setScope(const QString &value)
{
    QString accepted = QStringLiteral("recording");
    if (value == QLatin1String("folder") && m_folderId > 0)
        accepted = value;
    else if (value == QLatin1String("all"))
        accepted = value;
    if (accepted == m_scope)
        return;
    m_scope = accepted;
    emit scopeChanged();
}

// Without a manager or a recording the id is 0, meaning no folder. An id of 1 or more can only
// have come from the manager, so the name lookup needs no null check. When the folder is gone, a
// "folder" scope falls back to "recording".
void ChatEngine::refreshFolder()
{
    const int id = (m_recordingManager && m_recordingId >= 0) ? m_recordingManager->recordingFolder(m_recordingId) : 0;
    const QString name = id >= 1 ? m_recordingManager->folderName(id) : QString();
    if (id != m_folderId || name != m_folderName) {
        m_folderId = id;
        m_folderName = name;
        emit folderChanged();
    }
    if (m_folderId < 1 && m_scope == QLatin1String("folder"))
        setScope(QStringLiteral("recording"));
}

// The id -1 marks text that belongs to no recording, which gives refreshFolder no folder to find.
void ChatEngine::setTranscriptionContext(const QString &transcription)
{
    setTranscriptionContext(transcription, -1);
}

// Switches the chat to another text. Cancelling comes first, so late results for the old one no
// longer match the current number and cannot land in the new history. The id has to be set before
// the loaders and refreshFolder run, as they all read it.
void ChatEngine::setTranscriptionContext(const QString &transcription, int recordingId)
{
    cancelAll();
    m_recordingId = recordingId;
    const bool had = !m_transcript.isEmpty();
    m_transcript = TranscriptCleanup::collapseRepetitions(transcription.trimmed());
    m_history.clear();
    m_pendingUserTurn = false;
    m_pendingStored = false;
    resetStreamState();
    setIdle();
    if (!m_contextMode.isEmpty()) {
        m_contextMode.clear();
        emit contextModeChanged();
    }
    loadRecordingContext();
    // Judged after the stored speaker transcript may have replaced the text.
    if (had != !m_transcript.isEmpty())
        emit hasTranscriptChanged();
    loadPersistedHistory();
    refreshFolder();
}

// Needs m_recordingManager to be set; callers see to that. Entries with blank text are left out,
// so the result can be shorter than the stored list.
QList<RetrievalSegment> ChatEngine::segmentsOf(int recordingId) const
{
    QList<RetrievalSegment> segments;
    const QVariantList timecodes = m_recordingManager->getTimecodes(recordingId);
    for (const QVariant &entry : timecodes) {
        const QVariantMap map = entry.toMap();
        RetrievalSegment segment{map.value(QStringLiteral("startTime")).toDouble(),
                                 map.value(QStringLiteral("endTime")).toDouble(),
                                 map.value(QStringLiteral("text")).toString(),
                                 map.value(QStringLiteral("speakerName")).toString()};
        if (!segment.text.trimmed().isEmpty())
            segments.append(segment);
    }
    return segments;
}

// Summary and segments are emptied before the store is checked, so nothing of the previous
// recording remains without one. The transcript is replaced only if a speaker-labelled text
// exists; otherwise the text passed to setTranscriptionContext stays.
void ChatEngine::loadRecordingContext()
{
    m_summary.clear();
    m_segments.clear();
    if (!hasStore())
        return;
    if (std::unique_ptr<Recording> recording{m_recordingManager->getRecording(m_recordingId)})
        m_summary = recording->summary().trimmed();
    const QString labelled = m_recordingManager->buildSpeakerLabelledTranscript(m_recordingId);
    if (!labelled.isEmpty())
        m_transcript = TranscriptCleanup::collapseRepetitions(labelled);
    m_segments = segmentsOf(m_recordingId);
}

// Builds the history meant for the model, so only user and assistant turns with text are kept.
// loadChatHistory instead returns the stored entries unchanged, whatever their role, and drops
// just the blank ones.
void ChatEngine::loadPersistedHistory()
{
    m_history.clear();
    if (!hasStore())
        return;
    const QVariantList messages = m_recordingManager->getChatMessages(m_recordingId);
    for (const QVariant &entry : messages) {
        const QVariantMap map = entry.toMap();
        const QString role = map.value(QStringLiteral("role")).toString().trimmed();
        const QString content = map.value(QStringLiteral("content")).toString().trimmed();
        if ((role == QLatin1String("user") || role == QLatin1String("assistant")) && !content.isEmpty())
            m_history.append({role, content});
    }
}

QVariantList ChatEngine::loadChatHistory() const
{
    QVariantList out;
    if (!hasStore())
        return out;
    const QVariantList messages = m_recordingManager->getChatMessages(m_recordingId);
    for (const QVariant &entry : messages) {
        if (!entry.toMap().value(QStringLiteral("content")).toString().trimmed().isEmpty())
            out.append(entry);
    }
    return out;
}

// Takes one question at a time: a blank text, or a call while an answer is being made, is ignored
// without a signal. Sources are found right here or, if the texts must be scanned, later in
// onLibraryScanned. In the second case the finished request waits in m_gathering with everything
// but its sources.
void ChatEngine::sendMessage(const QString &text)
{
    const QString question = text.trimmed();
    if (m_generating || question.isEmpty())
        return;

    ChatRequest request;
    bool scanned = false;
    if ((m_scope == QLatin1String("folder") || m_scope == QLatin1String("all")) && !m_recordingManager) {
        publishSearched({});
    } else if (m_scope == QLatin1String("folder") || m_scope == QLatin1String("all")) {
        const LibraryPick pick = pickLibrary(question);
        // While the index cannot answer, the words are looked for in every text: off this
        // thread, the question going to the model once they are found.
        scanned = pick.search && m_recordingManager->searchScansTexts();
        if (scanned) {
            m_gatheringPick = pick;
            // The ids come back through recordingIdsAnyScanned with this scan number.
            // onLibraryScanned accepts them only once m_gathering is filled at the end of this
            // function, so the signal must not arrive from inside this call.
            m_libraryScan = m_recordingManager->scanRecordingIdsAny(pick.terms, kLibrarySources, pick.folder);
        } else {
            request.sources = sourcesOf(
                pick, pick.search ? m_recordingManager->searchRecordingIdsAny(pick.terms, kLibrarySources, pick.folder)
                                  : QList<int>());
            publishSearched(request.sources);
        }
    } else if (!m_searchedRecordings.isEmpty()) {
        m_searchedRecordings.clear();
        emit searchedRecordingsChanged();
    }

    request.transcript = m_transcript;
    request.summary = m_summary;
    request.segments = m_segments;
    // Copied before the new question is appended to m_history below; otherwise the model would get
    // it twice, as history and as request.question.
    for (const auto &[role, content] : std::as_const(m_history)) {
        if (content.trimmed().isEmpty())
            continue;
        request.historyRoles.append(role);
        request.historyContents.append(content);
    }
    request.question = question;
    request.params = buildParams();

    m_history.append({QStringLiteral("user"), question});
    m_pendingStored = persistMessage(QStringLiteral("user"), question);
    m_pendingUserTurn = true;
    resetStreamState();
    m_generating = true;
    emit generatingChanged();
    // Loading ends with the first piece of text, generating only when the request closes, so a
    // view can tell waiting from writing.
    m_loading = true;
    emit loadingChanged();

    // Raised before use, because 0 stands for "no request" in both m_currentNumber and
    // m_gathering.
    request.number = ++m_lastNumber;
    m_currentNumber = request.number;
    if (scanned)
        m_gathering = request;
    else
        dispatch(request);
}

// The sources choose the prompt, not the scope: a library question that found none goes out with
// the single-recording prompt and the open recording's transcript.
void ChatEngine::dispatch(ChatRequest request)
{
    if (!request.sources.isEmpty()) {
        request.systemPrompt = ChatPrompt::libraryPrompt();
        if (m_scope == QLatin1String("folder") && !m_folderName.isEmpty())
            request.systemPrompt += ChatPrompt::folderLine(m_folderName);
    } else {
        request.systemPrompt = ChatPrompt::singleRecordingPrompt();
    }
    emit requestGeneration(request);
}

// Accepts a result only from the latest scan and only while a question waits for it. The exchange
// empties m_gathering at once, so a repeated result finds number 0 and does nothing.
void ChatEngine::onLibraryScanned(int scan, const QList<int> &ids)
{
    if (scan != m_libraryScan || m_gathering.number == 0)
        return;
    ChatRequest request = std::exchange(m_gathering, ChatRequest());
    m_libraryScan = 0;
    if (request.number != m_currentNumber)
        return;
    request.sources = sourcesOf(m_gatheringPick, ids);
    publishSearched(request.sources);
    dispatch(request);
}

void ChatEngine::publishSearched(const QList<LibrarySource> &sources)
{
    m_searchedRecordings.clear();
    for (const LibrarySource &source : sources)
        m_searchedRecordings.append(source.title);
    emit searchedRecordingsChanged();
}

// Unlike cancelAll, this keeps m_currentNumber, so the worker's finished signal is still accepted
// and the text streamed so far is stored as the answer. If nothing was streamed, the question is
// dropped.
void ChatEngine::stopGeneration()
{
    // A question still waiting for its sources ends here, as one stopped before it
    // generates ends on the worker.
    if (m_gathering.number != 0 && m_gathering.number == m_currentNumber) {
        m_gathering = ChatRequest();
        onWorkerFinished(m_currentNumber, QString());
        return;
    }
    // The marker stops a request that is still queued or being assembled; the context's own cancel
    // is for a generation already running.
    if (m_currentNumber != 0)
        m_worker->cancelThrough(m_currentNumber);
    m_worker->context().requestCancel();
}

void ChatEngine::clearHistory()
{
    cancelAll();
    m_history.clear();
    m_pendingUserTurn = false;
    m_pendingStored = false;
    resetStreamState();
    setIdle();
    if (hasStore())
        m_recordingManager->clearChatMessages(m_recordingId);
}

// Every request sent so far stops, and none of its results is shown any more.
void ChatEngine::cancelAll()
{
    m_worker->cancelThrough(m_lastNumber);
    m_worker->context().requestCancel();
    // With 0 here, signals already queued by the worker fail the number check in their handlers.
    // No closing signal will then reset the busy flags, so callers have to follow with setIdle.
    m_currentNumber = 0;
    m_gathering = ChatRequest();
}

void ChatEngine::setIdle()
{
    if (m_loading) {
        m_loading = false;
        emit loadingChanged();
    }
    if (m_generating) {
        m_generating = false;
        emit generatingChanged();
    }
}

// Cited ids that lead to no recording are left out, so each entry returned has a title from the
// library.
QVariantList ChatEngine::citationsFor(const QString &answer) const
{
    QVariantList out;
    if (!m_recordingManager)
        return out;
    const QList<int> ids = SearchQuery::citations(answer);
    for (int id : ids) {
        if (std::unique_ptr<Recording> recording{m_recordingManager->getRecording(id)})
            out.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("title"), recording->title()}});
    }
    return out;
}

LlamaParams ChatEngine::buildParams() const
{
    LlamaParams p;
    p.modelPath = m_modelPath;
    p.threads = 0;
    p.contextSize = 4096;
    p.contextCeiling = 0;
    p.maxTokens = 1024;
    p.batchSize = 2048;
    p.temperature = 0.7f;
    p.topK = 40;
    p.topP = 0.9f;
    // An empty backend name means the CPU: 0 GPU layers, no card, memory locked. Otherwise
    // gpuLayers is -1, which ChatWorker::run counts as GPU use because it tests for anything but
    // 0.
    p.backend = ComputeDevices::summaryBackend(computeDevice);
    p.gpuLayers = p.backend.isEmpty() ? 0 : -1;
    p.card = p.backend.isEmpty() ? QString() : ComputeDevices::effectiveCard(computeDevice);
    p.lockMemory = p.gpuLayers == 0;
    p.suppressThinking = true;
    p.cacheSystemPrefix = false;
    p.retryOnCpuAfterOutput = false;
    return p;
}

// Decides between taking a small folder whole and searching. One id above the limit is requested:
// a folder with 4 transcribed recordings returns 4 and all are used, while one with 7 or more
// returns 7, which clears the list and turns to a search by the question's words. An empty folder
// and the scope "all" also end in a search.
ChatEngine::LibraryPick ChatEngine::pickLibrary(const QString &question) const
{
    LibraryPick pick;
    if (m_scope == QLatin1String("folder")) {
        pick.folder = m_folderId;
        if (pick.folder > 0) {
            pick.ids = m_recordingManager->recentTranscribedIds(kLibrarySources + 1, pick.folder);
            if (pick.ids.size() > kLibrarySources)
                pick.ids.clear();
        }
    }
    if (pick.ids.isEmpty()) {
        pick.terms = TranscriptRetriever::queryTerms(question);
        pick.search = true;
    }
    return pick;
}

QList<LibrarySource> ChatEngine::gatherLibrary(const QString &question) const
{
    if (!m_recordingManager)
        return {};
    const LibraryPick pick = pickLibrary(question);
    return sourcesOf(pick, pick.search ? m_recordingManager->searchRecordingIdsAny(pick.terms, kLibrarySources, pick.folder)
                                       : QList<int>());
}

// Turns ids into sources with their texts. A search without a hit falls back to the most recent
// transcribed recordings of the same folder or library, so a question that shares no words with
// them still gets material. Needs m_recordingManager to be set.
QList<LibrarySource> ChatEngine::sourcesOf(const LibraryPick &pick, const QList<int> &found) const
{
    QList<LibrarySource> sources;
    QList<int> ids = pick.search ? found : pick.ids;
    if (pick.search && ids.isEmpty())
        ids = m_recordingManager->recentTranscribedIds(kLibrarySources, pick.folder);
    for (int id : std::as_const(ids)) {
        std::unique_ptr<Recording> recording{m_recordingManager->getRecording(id)};
        if (!recording)
            continue;
        LibrarySource source;
        source.id = id;
        source.title = recording->title();
        // The three values go in with a single arg call, so a title that itself contains something
        // like %3 is kept as it is and not filled in.
        source.header = QStringLiteral("[#%1] \"%2\" (%3)")
                            .arg(QString::number(id), source.title,
                                 recording->createdAt().toString(QStringLiteral("yyyy-MM-dd")));
        source.notes = recording->summary().trimmed();
        // The first text that is not empty wins: speaker-labelled, then edited, then the plain
        // transcription.
        QString transcript = m_recordingManager->buildSpeakerLabelledTranscript(id);
        if (transcript.isEmpty())
            transcript = recording->editedTranscription();
        if (transcript.isEmpty())
            transcript = recording->transcription();
        source.transcript = TranscriptCleanup::collapseRepetitions(transcript.trimmed());
        source.segments = segmentsOf(id);
        // A recording with no notes, transcript or segments would give the model only a header, so
        // it is skipped; the list can end up empty.
        if (!source.notes.isEmpty() || !source.transcript.isEmpty() || !source.segments.isEmpty())
            sources.append(source);
    }
    return sources;
}

// All three are reset together: text the filter still holds back from one answer would otherwise
// come out at the start of the next.
void ChatEngine::resetStreamState()
{
    m_visibleText.clear();
    m_streamedRaw.clear();
    m_filter.reset();
}

bool ChatEngine::persistMessage(const QString &role, const QString &content)
{
    return hasStore() && m_recordingManager->addChatMessage(m_recordingId, role, content);
}

// Takes back a question that got no answer, so the next request does not carry it as history. An
// answer clears m_pendingUserTurn, and after that a call here does nothing.
void ChatEngine::dropPendingUserTurn()
{
    if (!m_pendingUserTurn)
        return;
    m_pendingUserTurn = false;
    if (!m_history.isEmpty() && m_history.last().first == QLatin1String("user"))
        m_history.removeLast();
    // Only a question that was stored is removed: an earlier one stays.
    if (m_pendingStored && hasStore())
        m_recordingManager->removeLastChatMessage(m_recordingId, QStringLiteral("user"));
    m_pendingStored = false;
}

void ChatEngine::onWorkerMode(quint64 number, const QString &mode, int, int)
{
    if (number != m_currentNumber || mode == m_contextMode)
        return;
    m_contextMode = mode;
    emit contextModeChanged();
}

void ChatEngine::onWorkerToken(quint64 number, const QString &piece)
{
    if (number != m_currentNumber)
        return;
    if (m_loading) {
        m_loading = false;
        emit loadingChanged();
    }
    // The raw piece is recorded before the early returns, since the filter may hide it entirely
    // and cleanAnswer falls back on the raw text when nothing was visible.
    m_streamedRaw += piece;
    QString visible = m_filter.push(TextSanitize::cleanModelPiece(piece), false);
    if (visible.isEmpty())
        return;
    // Newlines are dropped only until the first visible text: "\n" followed by "\nHi" shows "Hi",
    // while newlines later in the answer stay.
    if (m_visibleText.isEmpty()) {
        qsizetype i = 0;
        while (i < visible.size() && visible.at(i) == QLatin1Char('\n'))
            ++i;
        visible.remove(0, i);
        if (visible.isEmpty())
            return;
    }
    m_visibleText += visible;
    emit tokenReceived(visible);
}

// Closed blocks go first, then a block that was never closed, with everything after it:
// "<think>a</think>b<think>c" leaves "b". In the reverse order the first tag would take the whole
// text with it. The lazy match keeps text between two blocks.
QString ChatEngine::removeThinkingBlocks(const QString &text)
{
    static const QRegularExpression closed(
        QStringLiteral("(\\[\\s*Start thinking\\s*\\]|<think>).*?(\\[\\s*End thinking\\s*\\]|</think>)\\s*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression open(QStringLiteral("(\\[\\s*Start thinking\\s*\\]|<think>).*"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    QString out = text;
    out.replace(closed, QString());
    out.replace(open, QString());
    return out;
}

// Makes the final answer from the visible text, or from the raw stream if the filter let nothing
// through. An empty result tells onWorkerFinished that there was no answer.
QString ChatEngine::cleanAnswer(const QString &visibleText, const QString &streamedRaw, const QString &mode)
{
    QString answer = visibleText.trimmed();
    if (answer.isEmpty() && !streamedRaw.trimmed().isEmpty()) {
        // The model answered inside a thinking block: its text is the answer.
        static const QRegularExpression start(
            QStringLiteral("^\\s*(\\[\\s*Start thinking\\s*\\]|<think>)\\s*(\\n*Thinking Process:\\s*\\n*)?"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression end(QStringLiteral("(\\[\\s*End thinking\\s*\\]|</think>)\\s*"),
                                            QRegularExpression::CaseInsensitiveOption);
        // Only the tags are removed and the words between them kept: a raw "<think>Yes</think>"
        // gives "Yes". The opening tag is matched just at the start of the text.
        QString text = streamedRaw;
        text.replace(start, QString());
        text.replace(end, QString());
        answer = text.trimmed();
        if (answer.isEmpty())
            answer = removeThinkingBlocks(streamedRaw).trimmed();
    }
    // Cleaned as a summary is; the block's own tags are gone by now.
    answer = TextSanitize::cleanModelText(answer).trimmed();
    if (mode == QLatin1String("library"))
        answer = SearchQuery::stripEchoedSources(answer);
    return answer;
}

// The text that comes with the signal is not used; the answer is built from what was streamed and
// filtered here.
void ChatEngine::onWorkerFinished(quint64 number, const QString &)
{
    if (number != m_currentNumber)
        return;
    m_currentNumber = 0;
    // The final push makes the filter give up text it was holding back. It has to happen before
    // cleanAnswer, or the end of the answer could be missing.
    const QString rest = m_filter.push(QString(), true);
    if (!rest.isEmpty()) {
        m_visibleText += rest;
        emit tokenReceived(rest);
    }
    const QString answer = cleanAnswer(m_visibleText, m_streamedRaw, m_contextMode);
    // The flags are cleared before any listener hears of the answer, so a slot that sends the next
    // question at once is not turned away by the m_generating check.
    setIdle();
    if (!answer.isEmpty()) {
        m_pendingUserTurn = false;
        m_pendingStored = false;
        m_history.append({QStringLiteral("assistant"), answer});
        persistMessage(QStringLiteral("assistant"), answer);
        emit responseReady(answer);
    } else {
        dropPendingUserTurn();
    }
    emit generationComplete();
}

// Partial text is discarded here, unlike after a stop, and the question is taken back so it can be
// asked again. The signals come last, when flags and history are already settled.
void ChatEngine::onWorkerFailed(quint64 number, const QString &error, int kind)
{
    if (number != m_currentNumber) {
        log(Logger::INFO,
            QStringLiteral("[ChatEngine] a cancelled request ended with: %1").arg(Logger::withHandedFileTags(error)));
        return;
    }
    m_currentNumber = 0;
    log(Logger::CRITICAL, QStringLiteral("[ChatEngine] generation failed: %1").arg(Logger::withHandedFileTags(error)));
    setIdle();
    resetStreamState();
    dropPendingUserTurn();
    emit errorOccurred(failureText(kind), kind);
    emit generationComplete();
}

// Kinds without a text of their own, 3 among them, get the general message at the end.
QString ChatEngine::failureText(int kind) const
{
    if (kind == 1)
        return tr("The AI model could not be loaded. Check the AI Models section in Settings.");
    if (kind == 2) // the prompt: only the model's chat template can fail it, every time
        return tr("The AI model's chat template can't be used, so the AI can't answer. Choose another model "
                  "file for \"Summarization Model\" in Settings.");
    if (kind == 4)
        return tr("This transcript is too long for the AI chat on this computer. Try a more specific question.");
    return tr("The AI could not answer this time. Please try again.");
}
