// The queue driver: the pick, start and stop, model checks, the job's ends,
// re-run requests and the job report.
#include "Processing/ProcessingQueueManager.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QLocale>

#include <utility>
#include <vector>

#include "Processing/DiarizationManager.h"
#include "Processing/SummaryManager.h"
#include "Processing/TranscriptionManager.h"
#include "Setup/DamagedModels.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Utils/AppSettings.h"
#include "Utils/Logger.h"
#include "Utils/SuspendClock.h"

namespace {

constexpr int kSuspendSampleMs = 60000;

// Takes ownership of the rows, so they are freed however the caller leaves its loop. The raw list
// must not be used afterwards. Reserving first means no append has to reallocate while later rows
// are still unowned.
std::vector<std::unique_ptr<Recording>> owned(const QList<Recording *> &rows)
{
    std::vector<std::unique_ptr<Recording>> out;
    out.reserve(size_t(rows.size()));
    for (Recording *row : rows)
        out.emplace_back(row);
    return out;
}

} // namespace

// Each manager may be null, in which case its signals are simply not connected. The converter is a
// member and is connected regardless.
ProcessingQueueManager::ProcessingQueueManager(RecordingManager *recordings, TranscriptionManager *transcriber,
                                               SummaryManager *summarizer, QObject *parent)
    : QObject(parent)
    , m_recordings(recordings)
    , m_transcriber(transcriber)
    , m_summarizer(summarizer)
{
    // The first sample is taken at once, as the timer would give none until a minute has passed.
    SuspendClock::sample();
    m_suspendTimer.setInterval(kSuspendSampleMs);
    connect(&m_suspendTimer, &QTimer::timeout, this, [] { SuspendClock::sample(); });
    m_suspendTimer.start();

    if (m_transcriber) {
        connect(m_transcriber, &TranscriptionManager::taskStarted, this,
                &ProcessingQueueManager::onTranscriptionTaskStarted);
        connect(m_transcriber, &TranscriptionManager::taskProgress, this,
                &ProcessingQueueManager::onTranscriptionTaskProgress);
        connect(m_transcriber, &TranscriptionManager::taskStep, this, &ProcessingQueueManager::onTranscriptionTaskStep);
        connect(m_transcriber, &TranscriptionManager::taskSegments, this,
                &ProcessingQueueManager::onTranscriptionTaskSegments);
        connect(m_transcriber, &TranscriptionManager::taskCheckpoint, this,
                &ProcessingQueueManager::onTranscriptionTaskCheckpoint);
    }
    connect(&m_converter, &AudioConverter::prepared, this, &ProcessingQueueManager::onAudioPrepared);
    connect(&m_converter, &AudioConverter::prepareFailed, this, &ProcessingQueueManager::onAudioPrepareFailed);
    if (m_transcriber) {
        connect(m_transcriber, &TranscriptionManager::taskCompleted, this,
                &ProcessingQueueManager::onTranscriptionTaskCompleted);
        connect(m_transcriber, &TranscriptionManager::taskFailed, this,
                &ProcessingQueueManager::onTranscriptionTaskFailed);
    }
    if (m_summarizer) {
        connect(m_summarizer, &SummaryManager::taskStarted, this, &ProcessingQueueManager::onSummaryTaskStarted);
        connect(m_summarizer, &SummaryManager::taskProgress, this, &ProcessingQueueManager::onSummaryTaskProgress);
        connect(m_summarizer, &SummaryManager::taskCompleted, this, &ProcessingQueueManager::onSummaryTaskCompleted);
        connect(m_summarizer, &SummaryManager::taskFailed, this, &ProcessingQueueManager::onSummaryTaskFailed);
    }
    if (m_recordings) {
        connect(m_recordings, &RecordingManager::processingMarked, this, &ProcessingQueueManager::onProcessingMarked);
        connect(m_recordings, &RecordingManager::recordingDeleted, this, &ProcessingQueueManager::onRecordingDeleted);
    }
}

ProcessingQueueManager::~ProcessingQueueManager() = default;

void ProcessingQueueManager::setModelSetupManager(ModelSetupManager *setup)
{
    m_modelSetup = setup;
}

void ProcessingQueueManager::setFfmpegPath(const QString &path)
{
    m_converter.setFfmpegPath(path);
}

void ProcessingQueueManager::setFallbackLanguage(const QString &language)
{
    // Keeps the language part alone: "pt_BR" gives "pt". Blank text or "system" takes the system
    // locale, so "en_US" there gives "en".
    QString code = language.section(QLatin1Char('_'), 0, 0).toLower().trimmed();
    if (code == QLatin1String("system") || code.isEmpty())
        code = QLocale::system().name().section(QLatin1Char('_'), 0, 0).toLower();
    // The "C" locale names no language, so the fallback is left empty instead of becoming "c".
    m_fallbackLanguage = code == QLatin1String("c") ? QString() : code;
}

// --- Driver ---

void ProcessingQueueManager::startProcessing()
{
    if (m_isProcessing) {
        qDebug() << "Processing already in progress";
        return;
    }
    // The flag goes up before any row is marked. onProcessingMarked starts the queue while the
    // flag is down, so a mark signalled by the steps below would otherwise enter this method
    // again.
    m_isProcessing = true;
    m_sleep.setActive(true);
    emit processingStateChanged(true);

    // Without storage the start is taken back through stopProcessing, so listeners that were told
    // true are told false as well.
    if (!m_recordings) {
        stopProcessing();
        return;
    }
    // The marking steps all run before the first pick, which then chooses among all the rows they
    // queued.
    takeUpEarlierModelFailures();
    for (const auto &row : owned(m_recordings->getRecordingsNeedingResume())) {
        qDebug() << "Resuming interrupted recording ID:" << row->id() << "status:" << row->processingStatus();
        m_recordings->markForProcessing(row->id());
    }
    if (AppSettings::instance()->autoTranscribe()) {
        for (const auto &row : owned(m_recordings->getRecordingsWithoutTranscription())) {
            // Only untouched rows are queued automatically. A row at "failed" also lacks a
            // transcript perhaps, but must not be tried again at each start.
            if (row->processingStatus() != QLatin1String("none"))
                continue;
            qDebug() << "Queuing unprocessed recording ID:" << row->id();
            m_recordings->markForProcessing(row->id());
        }
    }
    queueDeferredSummaries();
    processNextInQueue();
}

void ProcessingQueueManager::takeUpEarlierModelFailures()
{
    // An earlier version failed a pass whose model file was damaged, where this one waits
    // for a sound file. Its failures are judged once: while the model's file is still
    // found damaged, that is why they failed, and they wait as this version's would.
    const QList<int> transcriptions = m_recordings->earlierEngineFailures(QStringLiteral("transcription"));
    if (!transcriptions.isEmpty()) {
        const QString speech = m_modelSetup ? m_modelSetup->resolvedWhisperModelPath()
                                            : configuredModelPath(QStringLiteral("whisper"));
        if (!speech.isEmpty() && DamagedModels::isMarked(speech)) {
            for (int id : transcriptions) {
                const RecordingPtr row(m_recordings->getRecording(id));
                // The stored list may be out of date, so the row itself is checked: it must still
                // be failed, have no transcript and carry the engine's reason. Anything else is
                // left as it is.
                if (!row || row->processingStatus() != QLatin1String("failed") || !row->transcription().isEmpty()
                    || m_recordings->failureReason(id) != QLatin1String("transcription_engine"))
                    continue;
                qInfo().noquote() << QStringLiteral("[Queue] recording %1 failed on a damaged speech model under an "
                                                    "earlier version: it waits for a sound file")
                                         .arg(id);
                m_recordings->markForProcessing(id);
            }
        }
        // Runs whether or not a row was marked, so a failure unrelated to a damaged file is not
        // looked at again on the next start.
        m_recordings->forgetEarlierEngineFailures(QStringLiteral("transcription"));
    }
    // Returning before the speaker failures are forgotten keeps them for a start that has a
    // diarization manager.
    if (!m_diarization)
        return;
    const QList<int> speakers = m_recordings->earlierEngineFailures(QStringLiteral("speakers"));
    if (speakers.isEmpty())
        return;
    if (m_diarization->modelsUnusable()) {
        for (int id : speakers) {
            if (m_recordings->diarizationStatus(id) == QLatin1String("failed"))
                m_diarization->waitForModels(id);
        }
    }
    m_recordings->forgetEarlierEngineFailures(QStringLiteral("speakers"));
}

void ProcessingQueueManager::queueDeferredSummaries()
{
    // The model is checked without overrides, so deferred rows wait until the selected summary
    // model is usable.
    if (!m_recordings || !AppSettings::instance()->autoSummarize() || !modelUsable(QStringLiteral("llama"), {}))
        return;
    int marked = 0;
    for (int id : m_recordings->getRecordingIdsByStatus(QStringLiteral("summary_pending"))) {
        if (m_recordings->markForProcessing(id))
            ++marked;
    }
    if (marked > 0)
        qInfo().noquote() << QStringLiteral("[Queue] %1 deferred summar(ies) queued").arg(marked);
}

bool ProcessingQueueManager::needsTranscription(const Recording &row, const QVariantMap &request) const
{
    // A transcription request wins over an existing transcript. A summary request cannot skip the
    // transcription when there is no text yet, so such a row gets the full pass.
    return request.value(QStringLiteral("stage")).toString() == QLatin1String("transcription")
           || row.transcription().isEmpty();
}

void ProcessingQueueManager::schedulePick()
{
    // Posted rather than called: a run of rows that fail at once (audio gone)
    // must not nest one call per row.
    if (m_pickPosted)
        return;
    m_pickPosted = true;
    QMetaObject::invokeMethod(this, [this] {
        // Cleared before the pick, because a row that fails inside processNextInQueue posts the
        // next pick itself. With the flag still set that post would be dropped and the queue would
        // stand still.
        m_pickPosted = false;
        // Another job may have begun between the post and this call; its end will post a pick of
        // its own.
        if (m_currentRecordingId < 0)
            processNextInQueue();
    }, Qt::QueuedConnection);
}

void ProcessingQueueManager::processNextInQueue()
{
    if (!m_isProcessing)
        return;
    // The rows stay owned until the method returns, since chosen points into them and is handed to
    // the start methods at the end.
    auto rows = owned(m_recordings->getRecordingsQueuedForProcessing());
    if (rows.empty()) {
        // An empty queue gets one more chance: summaries deferred for lack of a model may be
        // possible by now. If they add no row, the queue stops.
        queueDeferredSummaries();
        rows = owned(m_recordings->getRecordingsQueuedForProcessing());
        if (rows.empty()) {
            qDebug() << "Processing queue is empty, stopping";
            stopProcessing();
            return;
        }
    }

    Recording *chosen = nullptr;
    QVariantMap chosenRequest;
    bool chosenNeedsTranscription = false;
    // Takes the first row whose next stage has a usable model and passes over the others. With the
    // speech model missing, a summary row can thus overtake an earlier transcription. A row that
    // needs transcribing is not held back by a missing summary model.
    for (const auto &row : rows) {
        const QVariantMap request = m_recordings->peekRerunRequest(row->id());
        const bool transcribe = needsTranscription(*row, request);
        if (modelUsable(transcribe ? QStringLiteral("whisper") : QStringLiteral("llama"), request)) {
            chosen = row.get();
            chosenRequest = request;
            chosenNeedsTranscription = transcribe;
            break;
        }
    }
    if (!chosen) {
        qWarning().noquote() << "ProcessingQueueManager: required AI model(s) missing — pausing queue."
                             << "whisper=" + Logger::pathTag(configuredModelPath(QStringLiteral("whisper")))
                             << "llama=" + Logger::pathTag(configuredModelPath(QStringLiteral("llama")));
        // Sent before the stop, so listeners learn the reason before the queue reports itself
        // idle. The rows are not released here and can be picked after a later start.
        emit modelsUnavailable(QStringLiteral("models_missing"));
        stopProcessing();
        return;
    }

    const int id = chosen->id();
    m_rerunOverrides = chosenRequest;
    m_currentRecordingId = id;
    // From here on, a mark for this row means a new request made during the job, and the end
    // methods then keep the row queued.
    m_markedDuringJob = false;

    RunReport report;
    // A request that names a stage counts as a re-run. The pass follows from the work chosen
    // instead: a summary request on a row without a transcript is reported as "full".
    report.rerun = !chosenRequest.value(QStringLiteral("stage")).toString().isEmpty();
    report.pass = chosenNeedsTranscription ? QStringLiteral("full") : QStringLiteral("summary_only");
    // These values are carried over from the previous report, while the other fields start from
    // their defaults.
    report.suspectReason = m_report.suspectReason;
    report.charsPerSpeechMinute = m_report.charsPerSpeechMinute;
    report.failureReason = m_report.failureReason;
    report.waitSeconds = m_report.waitSeconds;
    report.cancelledStage = m_report.cancelledStage;
    m_report = report;

    m_recordingStages[id] = RecordingStageInfo{QStringLiteral("waiting"), 0, 0};
    emit currentRecordingChanged(id);
    qDebug() << "Processing recording ID:" << id;

    const QString path = chosen->filePath();
    // The job's failures name its files.
    for (const QString &file : {path, passModelPath(QStringLiteral("whisper")), passModelPath(QStringLiteral("llama"))})
        Logger::handFile(file);
    // Checked after the row has become the current one, because failCurrentRecording releases
    // whatever m_currentRecordingId names. The next pick is posted from there.
    if (!QFileInfo(path).isFile()) {
        qCritical() << "Audio file does not exist:" << Logger::pathTag(path);
        failCurrentRecording(QStringLiteral("Audio file not found: ") + path, QStringLiteral("audio_missing"),
                             QStringLiteral("failed"));
        return;
    }
    if (chosenNeedsTranscription)
        startTranscription(*chosen);
    else
        startSummary(*chosen);
}

// Ends the run, not the recording: no row is released or given a final status here. A second call
// returns at the flag, so the signals are sent once per run.
void ProcessingQueueManager::stopProcessing()
{
    if (!m_isProcessing)
        return;
    endLive();
    cancelConversion();
    cancelRunningTasks();
    discardConvertedAudio();

    m_isProcessing = false;
    m_sleep.setActive(false);
    m_currentRecordingId = -1;
    m_currentStage = QStringLiteral("idle");
    m_transcriptionProgress = 0;
    setTranscriptionStep(QString());
    m_summaryProgress = 0;
    // The signals come after the state is reset, so a listener that queries the queue sees it
    // idle.
    emit processingStateChanged(false);
    emit currentRecordingChanged(-1);
    emit currentStageChanged(m_currentStage);
}

void ProcessingQueueManager::cancelRunningTasks()
{
    // An empty id means that no task of this kind is known. Clearing the id after the cancel makes
    // a repeated call harmless.
    if (!m_transcriptionTaskId.isEmpty()) {
        m_transcriber->cancelTask(m_transcriptionTaskId);
        m_transcriptionTaskId.clear();
    }
    if (!m_summaryTaskId.isEmpty()) {
        m_summarizer->cancelTask(m_summaryTaskId);
        m_summaryTaskId.clear();
    }
}

void ProcessingQueueManager::onProcessingMarked(int recordingId)
{
    // A mark wakes an idle queue. In a running one only a mark for the current row needs noting,
    // since other rows are read from storage at the next pick.
    if (!m_isProcessing) {
        startProcessing();
        return;
    }
    if (recordingId == m_currentRecordingId)
        m_markedDuringJob = true;
}

void ProcessingQueueManager::onRecordingDeleted(int recordingId)
{
    m_summaryFailures.remove(recordingId);
    // The queue holds -1 while it has no job, so without the first test a negative id would match
    // it.
    if (recordingId < 0 || recordingId != m_currentRecordingId)
        return;
    qInfo().noquote() << QStringLiteral("Recording %1 deleted while processing, cancelling").arg(recordingId);
    cancelRecording(recordingId);
}

// --- Models ---

QString ProcessingQueueManager::configuredModelPath(const QString &role) const
{
    // Every role other than "whisper" is answered with the summary model's path, and a missing
    // manager gives an empty one.
    if (role == QLatin1String("whisper"))
        return m_transcriber ? m_transcriber->config().modelPath : QString();
    return m_summarizer ? m_summarizer->config().modelPath : QString();
}

bool ProcessingQueueManager::modelUsable(const QString &role, const QVariantMap &overrides) const
{
    // A file an engine found damaged is no model: a row that waits for it is not taken
    // until another file is in place.
    const auto usable = [](const QString &path) {
        return !path.isEmpty() && QFileInfo::exists(path) && !DamagedModels::isMarked(path);
    };
    const QString id = overrides.value(role).toString();
    if (!id.isEmpty() && m_modelSetup) {
        // A requested model that resolves decides alone: if its file is missing or damaged, the
        // row is not usable even when the selected model is. An id that resolves to nothing falls
        // through to the selected model.
        const QString path = m_modelSetup->resolvedPathForVariant(id);
        if (!path.isEmpty())
            return usable(path);
    }
    if (m_modelSetup)
        return m_modelSetup->roleReady(role);
    return usable(configuredModelPath(role));
}

QString ProcessingQueueManager::passModelPath(const QString &role) const
{
    // A re-run's own model goes first, then the configured file, which also stands in for an
    // unknown id.
    const QString path = modelPathForRole(role);
    return path.isEmpty() ? configuredModelPath(role) : path;
}

// Tells whether another model file could cure the failure. With file A marked as damaged, it is
// true while no usable model exists, and true when the next pass would load B, but false when A
// would be loaded again. It reads m_rerunOverrides, so it must be asked before an end method
// clears them.
bool ProcessingQueueManager::failedOnModelFile(const QString &role, const QString &path) const
{
    if (path.isEmpty() || !DamagedModels::isMarked(path))
        return false;
    // Waiting ends when the model is usable again: then the next pass must load another
    // file than this one, or it would fail the same way at once, again and again.
    return !modelUsable(role, m_rerunOverrides) || passModelPath(role) != path;
}

QString ProcessingQueueManager::modelIdForRole(const QString &role) const
{
    const QString id = m_rerunOverrides.value(role).toString();
    // An id that does not resolve is not reported, because the pass then runs with the selected
    // model.
    if (!id.isEmpty() && m_modelSetup && !m_modelSetup->resolvedPathForVariant(id).isEmpty())
        return id;
    return m_modelSetup ? m_modelSetup->selectedIdForRole(role) : QString();
}

QString ProcessingQueueManager::modelPathForRole(const QString &role) const
{
    const QString id = m_rerunOverrides.value(role).toString();
    // An empty path means there is no override to follow, and passModelPath then uses the
    // configured one.
    if (id.isEmpty() || !m_modelSetup)
        return {};
    const QString path = m_modelSetup->resolvedPathForVariant(id);
    if (path.isEmpty())
        qWarning().noquote()
            << QStringLiteral("[Queue] re-run asked for %1 model '%2', which is unknown — falling back to the selected one")
                   .arg(role, id);
    return path;
}

bool ProcessingQueueManager::transcriptionWaiting() const
{
    // The current row may still be in the queued list, so it is skipped. A row whose speech model
    // is unusable does not count either, as the next pick would pass over it.
    for (const auto &row : owned(m_recordings->getRecordingsQueuedForProcessing())) {
        if (row->id() == m_currentRecordingId)
            continue;
        const QVariantMap request = m_recordings->peekRerunRequest(row->id());
        if (needsTranscription(*row, request) && modelUsable(QStringLiteral("whisper"), request))
            return true;
    }
    return false;
}

// --- Stage bookkeeping and queries ---

void ProcessingQueueManager::setStage(const QString &stage)
{
    m_currentStage = stage;
    // Without this test, operator[] would add an entry for id -1 whenever no job is running.
    if (m_currentRecordingId >= 0)
        m_recordingStages[m_currentRecordingId].stage = stage;
    // The step text belongs to the transcription stage, so entering any other stage clears it.
    if (stage != QLatin1String("transcription"))
        setTranscriptionStep(QString());
}

QString ProcessingQueueManager::getRecordingStage(int recordingId) const
{
    // A recording without an entry counts as waiting, and the lookup does not add one.
    const auto it = m_recordingStages.constFind(recordingId);
    return it == m_recordingStages.constEnd() ? QStringLiteral("waiting") : it->stage;
}

int ProcessingQueueManager::getRecordingTranscriptionProgress(int recordingId) const
{
    return m_recordingStages.value(recordingId).transcriptionProgress;
}

int ProcessingQueueManager::getRecordingSummaryProgress(int recordingId) const
{
    return m_recordingStages.value(recordingId).summaryProgress;
}

// Clears the job but not its entry in m_recordingStages, so the final stage can still be asked
// for. The callers copy the id first and announce the new id and stage afterwards.
void ProcessingQueueManager::resetJobState()
{
    m_currentRecordingId = -1;
    m_currentStage = QStringLiteral("idle");
    m_transcriptionProgress = 0;
    setTranscriptionStep(QString());
    m_summaryProgress = 0;
    m_transcriptionTaskId.clear();
    m_summaryTaskId.clear();
}

// --- Ends ---

void ProcessingQueueManager::clearRerunUnlessRenewed(int recordingId)
{
    // A request stored while this job ran is for the next pick.
    if (!m_markedDuringJob)
        m_recordings->clearRerunRequest(recordingId);
}

void ProcessingQueueManager::releaseRow(int recordingId)
{
    // A row marked again during its job goes back to pending and keeps its mark, so the new
    // request gets its own pass.
    if (m_markedDuringJob)
        m_recordings->updateProcessingStatus(recordingId, QStringLiteral("pending"));
    else
        m_recordings->unmarkForProcessing(recordingId);
}

void ProcessingQueueManager::completeCurrentRecording(const QString &status)
{
    const int c = m_currentRecordingId;
    if (c < 1)
        return;
    // Both measurements look up the current row and its queuedAt, so they are taken before the row
    // is released and the current id is reset.
    m_report.waitSeconds = waitSecondsForCurrent();
    captureSuspension();
    clearRerunUnlessRenewed(c);
    m_rerunOverrides.clear();
    qDebug() << "Completed processing for recording ID:" << c;

    releaseRow(c);
    m_recordings->setFailureReason(c, QString());
    // Written after the release so that it is the final status, but not over the pending status of
    // a row that was marked again.
    if (!status.isEmpty() && !m_markedDuringJob)
        m_recordings->updateProcessingStatus(c, status);

    m_recordingStages[c].stage = QStringLiteral("completed");
    emit recordingProcessingCompleted(c);
    endLive();
    resetJobState();
    emit currentRecordingChanged(-1);
    emit currentStageChanged(m_currentStage);
    schedulePick();
}

void ProcessingQueueManager::failCurrentRecording(const QString &error, const QString &reason, const QString &status)
{
    const int c = m_currentRecordingId;
    endLive();
    m_report.failureReason = reason;
    m_report.waitSeconds = waitSecondsForCurrent();
    captureSuspension();
    // Fills in a duration only if the transcription has not set one: a job that failed 95400 ms
    // after its start gets 95 seconds.
    if (m_report.transcribeSeconds < 0 && m_report.jobStartMs > 0)
        m_report.transcribeSeconds = int((QDateTime::currentMSecsSinceEpoch() - m_report.jobStartMs) / 1000);
    clearRerunUnlessRenewed(c);
    m_rerunOverrides.clear();
    // The report is filled even when no row is current; what follows needs one.
    if (c < 1)
        return;

    qCritical() << "Failed processing for recording ID:" << c << "Error:" << Logger::withHandedFileTags(error);
    abandonDiarization(c);
    m_recordings->clearTranscriptCheckpoint(c);
    cancelConversion();
    discardConvertedAudio();
    releaseRow(c);
    // The reason is stored even for a row marked again, while its status stays pending for the new
    // pass.
    m_recordings->setFailureReason(c, reason);
    if (!m_markedDuringJob)
        m_recordings->updateProcessingStatus(c, status);

    m_recordingStages[c].stage = QStringLiteral("failed");
    emit recordingProcessingFailed(c, error);
    resetJobState();
    emit currentRecordingChanged(-1);
    emit currentStageChanged(m_currentStage);
    qDebug() << "Recording" << c << "unmarked from processing queue due to error";
    schedulePick();
}

// Puts the job back instead of failing it: no failure reason is stored and no failure signal is
// sent. Meant for cases where failedOnModelFile is true. The pick takes the row again as soon as
// its model counts as usable, so waiting on a file that would be loaded again would repeat the
// failure without end.
void ProcessingQueueManager::waitForModel(const QString &error)
{
    const int c = m_currentRecordingId;
    endLive();
    m_rerunOverrides.clear();
    if (c < 1)
        return;
    qWarning().noquote() << QStringLiteral("[Queue] recording %1 waits for a model file that can be used: %2")
                                .arg(c)
                                .arg(Logger::withHandedFileTags(error));
    abandonDiarization(c);
    m_recordings->clearTranscriptCheckpoint(c);
    cancelConversion();
    discardConvertedAudio();
    // The row keeps its place, its mark and its request (model, language): the pick takes
    // it again once the model is usable.
    m_recordings->updateProcessingStatus(c, QStringLiteral("pending"));
    m_recordingStages[c].stage = QStringLiteral("waiting");
    resetJobState();
    emit currentRecordingChanged(-1);
    emit currentStageChanged(m_currentStage);
    schedulePick();
}

void ProcessingQueueManager::cancelRecording(int recordingId)
{
    qDebug() << "Cancelling recording ID:" << recordingId;
    const bool current = recordingId >= 0 && recordingId == m_currentRecordingId;
    // Read before resetJobState turns the stage to "idle".
    m_report.cancelledStage = current ? m_currentStage : QStringLiteral("queued");
    // A row that is not being processed has no work to tear down, and no pick is posted because
    // the current job, if there is one, goes on.
    if (!current) {
        m_recordings->cancelProcessing(recordingId);
        m_recordings->clearRerunRequest(recordingId);
        m_recordingStages[recordingId].stage = QStringLiteral("cancelled");
        emit recordingCancelled(recordingId);
        return;
    }

    abandonDiarization(recordingId);
    endLive();
    cancelConversion();
    cancelRunningTasks();
    discardConvertedAudio();
    m_recordings->clearTranscriptCheckpoint(recordingId);
    m_recordings->cancelProcessing(recordingId);
    // Unlike completion and failure, a cancel also drops a request that was renewed during the
    // job.
    m_recordings->clearRerunRequest(recordingId);
    m_rerunOverrides.clear();

    m_recordingStages[recordingId].stage = QStringLiteral("cancelled");
    emit recordingCancelled(recordingId);
    resetJobState();
    emit currentRecordingChanged(-1);
    emit currentStageChanged(m_currentStage);
    schedulePick();
}

bool ProcessingQueueManager::rerunTranscription(int recordingId, const QString &whisperModelId,
                                                const QString &language)
{
    // The checkpoint belongs to the earlier pass, perhaps made with another model or language, so
    // it is dropped before the new request is stored. The two empty strings below are the summary
    // model and the preset, which a transcription request leaves open.
    m_recordings->clearTranscriptCheckpoint(recordingId);
    return m_recordings->requestRerun(recordingId, QStringLiteral("transcription"), whisperModelId, QString(),
                                      QString(), language);
}

bool ProcessingQueueManager::rerunSummary(int recordingId, const QString &llamaModelId, const QString &preset)
{
    // Refused during transcription or diarization, and while a transcription request is stored,
    // because the transcript to summarize is about to change. During the summary stage a new
    // request is accepted.
    const bool transcribingNow = recordingId == m_currentRecordingId
                                 && (m_currentStage == QLatin1String("transcription")
                                     || m_currentStage == QLatin1String("diarization"));
    if (transcribingNow
        || m_recordings->peekRerunRequest(recordingId).value(QStringLiteral("stage")).toString()
               == QLatin1String("transcription")) {
        qInfo().noquote()
            << QStringLiteral("[Queue] recording %1: summary request ignored — it is being transcribed").arg(recordingId);
        return false;
    }
    return m_recordings->requestRerun(recordingId, QStringLiteral("summary"), QString(), llamaModelId, preset,
                                      QString());
}

// --- Report ---

int ProcessingQueueManager::waitSecondsForCurrent() const
{
    if (m_currentRecordingId <= 0)
        return -1;
    const RecordingPtr row(m_recordings->getRecording(m_currentRecordingId));
    if (!row || !row->queuedAt().isValid())
        return -1;
    // Counts up to the moment of the call, so a call at the end of a job includes the job's own
    // running time. -1 stands for unknown.
    return int(row->queuedAt().secsTo(QDateTime::currentDateTime()));
}

void ProcessingQueueManager::captureSuspension()
{
    // Reset first, so an early return reports unknown sleep and no suspicion instead of values
    // from the job before.
    m_report.sleptSeconds = -1;
    m_report.clockSuspect = false;
    if (m_currentRecordingId <= 0)
        return;
    const RecordingPtr row(m_recordings->getRecording(m_currentRecordingId));
    if (!row || !row->queuedAt().isValid())
        return;
    const QDateTime queuedAt = row->queuedAt();
    m_report.sleptSeconds = SuspendClock::sleptSecondsSince(queuedAt);
    // Durations are also doubtful if the row was queued more than two seconds before the clock
    // started, a time it did not watch. Queued at 12:00:00 with a start at 12:00:03 is suspect;
    // with a start at 12:00:02 it is not.
    m_report.clockSuspect = m_report.sleptSeconds >= 1 || queuedAt.addSecs(2) < SuspendClock::startedAt();
}

QString ProcessingQueueManager::summaryErrorCode(const QString &message)
{
    // The first match wins, so order matters: a message with both "tokenize" and "chat template"
    // gives "tokenize". Matching is case-sensitive, which is why "Input file" does not cover
    // "Cannot open input file", and why "okeniz" leaves out the first letter to accept both
    // "Tokenize" and "tokenize".
    static const std::pair<const char *, const char *> kCodes[] = {
        {"does not fit the", "context_alloc"},
        {"it exceeds the", "context_limit"},
        {"Failed to create llama context", "context_create"},
        {"llama_decode failed", "decode"},
        {"Llama model not found", "model_missing"},
        {"looks truncated", "model_truncated"},
        {"Failed to load llama model", "model_load"},
        {"Llama model is damaged", "model_load"},
        {"Not enough memory", "memory"},
        {"empty after cleanup", "empty_output"},
        {"Input file", "input_file"},
        {"Cannot open input file", "input_file"},
        {"Nothing to summarize", "input_empty"},
        {"okeniz", "tokenize"},
        {"chat template", "template"},
        {"cancelled", "cancelled"},
    };
    for (const auto &[fragment, code] : kCodes) {
        if (message.contains(QLatin1String(fragment)))
            return QLatin1String(code);
    }
    // The codes depend on the wording of the messages: one that is reworded and matches no
    // fragment ends here.
    return QStringLiteral("other");
}
