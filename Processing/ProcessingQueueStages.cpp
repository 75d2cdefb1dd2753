// The queue's stages: audio preparation and transcription with "me"/"others"
// attribution, the speakers around a new transcript, summary and title.
#include "Processing/ProcessingQueueManager.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "Audio/LoudnessEnvelope.h"
#include "Processing/DiarizationManager.h"
#include "Processing/SpeakerAssign.h"
#include "Processing/SpeakerBudget.h"
#include "Processing/SummaryManager.h"
#include "Processing/SummaryPresets.h"
#include "Processing/TranscriptionManager.h"
#include "Processing/WhisperEngine.h"
#include "Setup/ComputeDevices.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Utils/AppSettings.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"
#include "Utils/SystemInfo.h"

namespace {

// The role names by which this code asks for a model: the same string goes to modelIdForRole,
// modelPathForRole, passModelPath, modelUsable and failedOnModelFile, so each of them must know it
// in this spelling.
const QString kWhisper = QStringLiteral("whisper");
const QString kLlama = QStringLiteral("llama");

// Wall-clock time, so a span taken from two readings shifts with any change of the system clock
// between them.
qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

// --- Transcription stage ---

void ProcessingQueueManager::startTranscription(const Recording &recording)
{
    // Opens the job: notes how long the row waited, resets the live view and hands the source file
    // to the converter. The work goes on in onAudioPrepared or onAudioPrepareFailed.
    const int c = m_currentRecordingId;
    const QDateTime queuedAt = recording.queuedAt();
    // Without a valid queue time neither wait is measured and both report fields keep their
    // values.
    if (queuedAt.isValid()) {
        const QDateTime now = QDateTime::currentDateTime();
        m_report.queueWaitSeconds = int(queuedAt.secsTo(now));
        m_report.modelsWaitSeconds = 0;
        if (m_modelSetup && m_modelSetup->whisperReadyAt().isValid()) {
            const QDateTime ready = m_modelSetup->whisperReadyAt();
            // Queued at 10:00:00 with the model ready at 10:00:40 gives 40 seconds. A model ready
            // before the row was queued gives 0, not a negative wait.
            m_report.modelsWaitSeconds = ready > queuedAt ? int(queuedAt.secsTo(ready)) : 0;
        }
    }
    m_report.jobStartMs = nowMs();
    const QString whisperId = modelIdForRole(kWhisper);
    const QString key = ModelSetupManager::serverKeyForId(whisperId);
    // A model without a server key is reported under its own id, so the field still tells which
    // model ran.
    m_report.whisperModelKey = key.isEmpty() ? whisperId : key;
    m_report.detectedLanguage.clear();
    m_report.convertError.clear();

    setStage(QStringLiteral("transcription"));
    m_transcriptionProgress = 0;
    setTranscriptionStep(QStringLiteral("preparing_audio"));
    m_recordings->updateProcessingStatus(c, QStringLiteral("transcribing"));
    emit currentStageChanged(m_currentStage);
    emit transcriptionProgressChanged(0);

    // These fields must be set before prepareAsync: onAudioPrepared compares its result with the
    // converting id and the source path, and it can run before this method returns.
    m_convertedAudioPath.clear();
    m_convertingRecordingId = c;
    m_convertingSourcePath = recording.filePath();
    m_liveRecordingId = c;
    m_liveTaskId.clear();
    m_liveSegmentList.clear();
    emit liveRecordingChanged();
    // A file read as it is comes back inside this call.
    m_converter.prepareAsync(m_convertingSourcePath);
}

// Starts the engine on the prepared audio. The converting id is taken and reset first, so one
// preparation can start at most one transcription.
void ProcessingQueueManager::onAudioPrepared(const QString &path)
{
    const int id = m_convertingRecordingId;
    m_convertingRecordingId = -1;
    // The job was cancelled or replaced while its audio was prepared. A path unlike the source is
    // the converter's own output and is removed; an equal path is the recording itself and stays.
    if (id < 0 || id != m_currentRecordingId) {
        if (path != m_convertingSourcePath)
            removeScratchFile(path);
        return;
    }
    // The path stays empty when the source is used as it is, so discardConvertedAudio finds
    // nothing to delete later.
    if (path != m_convertingSourcePath)
        m_convertedAudioPath = path;

    // The JSON goes beside the input, and only the last suffix is dropped: talk.v2.wav becomes
    // talk.v2_transcription.json.
    const QFileInfo input(path);
    const QString outputPath = input.absolutePath() + QLatin1Char('/') + input.completeBaseName()
                               + QStringLiteral("_transcription.json");
    qDebug() << "Starting transcription for recording ID:" << id;
    qDebug() << "Input:" << Logger::pathTag(path);
    qDebug() << "Output JSON:" << Logger::pathTag(outputPath);
    // Kept so that a failure is judged by the file this task was given, even if the model choice
    // changes while it runs.
    m_transcriptionModelPath = passModelPath(kWhisper);
    m_transcriptionTaskId = m_transcriber->transcribe(path, outputPath, TranscriptionTask::JSON,
                                                      modelPathForRole(kWhisper),
                                                      m_rerunOverrides.value(QStringLiteral("language")).toString(),
                                                      m_recordings->transcriptCheckpoint(id));
    if (m_liveRecordingId >= 0)
        m_liveTaskId = m_transcriptionTaskId;
    // Comes after the converted path is set, because a speaker run started here is handed the same
    // WAV.
    considerSpeakersAlongside();
}

// Fails the job when the audio could not be prepared; a failure of an abandoned conversion is
// ignored. The converter's error goes into the report first, since the report is read inside the
// handlers of the end signals.
void ProcessingQueueManager::onAudioPrepareFailed()
{
    const int id = m_convertingRecordingId;
    m_convertingRecordingId = -1;
    if (id < 0 || id != m_currentRecordingId)
        return;
    m_report.convertError = m_converter.lastError();
    failCurrentRecording(QStringLiteral("Failed to convert audio file to WAV: ") + m_convertingSourcePath,
                         QStringLiteral("audio_convert"), QStringLiteral("failed"));
}

// Like the other task handlers, accepts only the id of the running task, so late signals of a
// finished one are dropped. The empty check is needed because the stored id is empty between tasks
// and would equal an empty argument.
void ProcessingQueueManager::onTranscriptionTaskStarted(const QString &taskId)
{
    if (taskId.isEmpty() || taskId != m_transcriptionTaskId)
        return;
    qDebug() << "Transcription task started:" << taskId;
}

// Progress is kept both for the current job and in the recording's own stage entry, which the
// subscript creates if there is none yet.
void ProcessingQueueManager::onTranscriptionTaskProgress(const QString &taskId, int progress)
{
    if (taskId.isEmpty() || taskId != m_transcriptionTaskId)
        return;
    m_transcriptionProgress = progress;
    m_recordingStages[m_currentRecordingId].transcriptionProgress = progress;
    emit transcriptionProgressChanged(progress);
}

// Passes on the engine's step. Only "second_pass" touches the percent; at other steps it stays
// where it was.
void ProcessingQueueManager::onTranscriptionTaskStep(const QString &taskId, const QString &step)
{
    if (taskId.isEmpty() || taskId != m_transcriptionTaskId)
        return;
    // A new decode of the whole recording counts its percent from 0 again; the step and
    // the percent change together for whoever reads them at the step's signal.
    const bool restart = step == QLatin1String("second_pass");
    if (restart) {
        m_transcriptionProgress = 0;
        m_recordingStages[m_currentRecordingId].transcriptionProgress = 0;
    }
    setTranscriptionStep(step);
    if (restart)
        emit transcriptionProgressChanged(0);
}

// The signal carries no value, so the step is stored before it is emitted and listeners read it
// back. Setting the same step again is silent.
void ProcessingQueueManager::setTranscriptionStep(const QString &step)
{
    if (step == m_transcriptionStep)
        return;
    m_transcriptionStep = step;
    emit transcriptionStepChanged();
}

// Feeds the live view. A batch counts only while its task is both the running one and the one tied
// to the view; segments without text are skipped, and a batch made up of those announces nothing.
void ProcessingQueueManager::onTranscriptionTaskSegments(const QString &taskId,
                                                         const QList<TranscriptionSegment> &segments)
{
    if (taskId.isEmpty() || taskId != m_transcriptionTaskId)
        return;
    if (m_liveRecordingId < 0 || taskId != m_liveTaskId)
        return;
    QVariantList added;
    for (const TranscriptionSegment &segment : segments) {
        if (segment.text.isEmpty())
            continue;
        added.append(QVariantMap{{QStringLiteral("startTime"), segment.startTime},
                                 {QStringLiteral("endTime"), segment.endTime},
                                 {QStringLiteral("text"), segment.text}});
    }
    if (added.isEmpty())
        return;
    // Adds the batch's elements, not the batch as a single entry, so liveSegments returns one flat
    // list in order of arrival.
    m_liveSegmentList.append(added);
    // Set once per job, while still negative. It counts from the job's start, so audio preparation
    // is included; 61900 ms is reported as 61 seconds.
    if (m_report.firstSegmentSeconds < 0 && m_report.jobStartMs > 0)
        m_report.firstSegmentSeconds = int((nowMs() - m_report.jobStartMs) / 1000);
    emit liveSegmentsAdded(m_liveRecordingId, added);
}

// Saves partial results under the current recording. onAudioPrepared passes the saved checkpoint
// to the next transcribe call, and onTranscriptionTaskCompleted clears it once the full transcript
// is stored.
void ProcessingQueueManager::onTranscriptionTaskCheckpoint(const QString &taskId, const TranscriptCheckpoint &batch)
{
    if (taskId.isEmpty() || taskId != m_transcriptionTaskId)
        return;
    if (m_currentRecordingId > 0)
        m_recordings->saveTranscriptCheckpoint(m_currentRecordingId, batch);
}

// Gathers text, language, segments and speakers into one write. The label list has one entry per
// segment, empty at first, so labels and segments match by index.
bool ProcessingQueueManager::storeTranscriptWithChannels(const TranscriptionResult &result)
{
    const int c = m_currentRecordingId;
    RecordingManager::TranscriptWrite write;
    write.text = result.text;
    write.language = result.language;
    write.modelId = modelIdForRole(kWhisper);
    write.speakerSource = QStringLiteral("channel");
    write.segments = result.segments;
    write.segmentLabels = QList<QString>(result.segments.size());
    SpeakerAssign::Analysis analysis;
    const RecordingPtr row(m_recordings->getRecording(c));
    LoudnessEnvelope envelope;
    // A missing row, a side file that does not load or a channel count other than two leaves the
    // speaker labels empty, and the transcript is still stored, without speakers.
    if (row && envelope.load(LibraryPaths::sidecarPathFor(row->filePath())) && envelope.channels == 2) {
        const QList<int> codes = SpeakerAssign::assignMeOthers(envelope, result.segments, &analysis);
        write.speakerLabels = {QStringLiteral("me"), QStringLiteral("others")};
        // Stops at the shorter of the two lists. A code that is neither Me nor Others keeps its
        // empty label, so the codes Me, Others and a third value give "me", "others" and "".
        for (qsizetype i = 0; i < result.segments.size() && i < codes.size(); ++i) {
            if (codes.at(i) == SpeakerAssign::Others)
                write.segmentLabels[i] = write.speakerLabels.at(1);
            else if (codes.at(i) == SpeakerAssign::Me)
                write.segmentLabels[i] = write.speakerLabels.at(0);
        }
    }
    // The previous transcript is archived, and the language, speakers, segments
    // and text change together or not at all.
    if (!m_recordings->storeTranscript(c, write))
        return false;
    // The analysis is filled only when attribution ran, hence the check. Ten segments with three
    // empty labels are logged as 7/10.
    if (!write.speakerLabels.isEmpty()) {
        const qsizetype withSpeaker = write.segments.size() - write.segmentLabels.count(QString());
        qInfo().noquote() << QStringLiteral("[ProcessingQueueManager] Speakers: %1/%2 segments attributed (mic floor "
                                            "%3, system floor %4, echo coupling %5)")
                                 .arg(withSpeaker)
                                 .arg(write.segments.size())
                                 .arg(double(analysis.micFloor), 0, 'f', 4)
                                 .arg(double(analysis.systemFloor), 0, 'f', 4)
                                 .arg(double(analysis.echoCoupling), 0, 'f', 2);
    }
    return true;
}

// The name snapshot is dropped because the stored transcript was not replaced: its speakers still
// carry their names and nothing needs restoring.
void ProcessingQueueManager::failOnStorage(const QString &error)
{
    m_speakerNameSnapshot.clear();
    m_snapshotRecordingId = -1;
    failCurrentRecording(error, QStringLiteral("storage"), QStringLiteral("failed"));
}

// Ends the engine's part of the job: saves the old speaker names, stores the transcript, completes
// the report, announces the result, then moves to the speakers. A transcript that cannot be stored
// or looks suspect ends the job here instead.
void ProcessingQueueManager::onTranscriptionTaskCompleted(const QString &taskId, const TranscriptionResult &result)
{
    if (taskId.isEmpty() || taskId != m_transcriptionTaskId)
        return;
    const int c = m_currentRecordingId;
    qDebug() << "Transcription completed:" << result.segments.size() << "segments";

    m_report.detectedLanguage = result.language;
    // The fallback goes into the report only. The transcript is stored with the language as the
    // engine gave it, and startSummary applies the fallback again for itself.
    if (m_report.detectedLanguage.isEmpty() && !m_fallbackLanguage.isEmpty()) {
        m_report.detectedLanguage = m_fallbackLanguage;
        qDebug() << "[ProcessingQueueManager] Whisper language empty, using fallback:" << m_fallbackLanguage;
    } else {
        qDebug() << "[ProcessingQueueManager] Whisper detected language:" << m_report.detectedLanguage;
    }
    // Must run before the transcript is stored, because it reads the speakers and segments that
    // the store replaces.
    snapshotSpeakerNames(c);

    // When the transcript cannot be stored the job fails with the previous
    // transcript, its edit, segments and speakers in place.
    if (!storeTranscriptWithChannels(result)) {
        failOnStorage(QStringLiteral("Transcription failed: could not store the transcript"));
        return;
    }
    // Cleared only after the store succeeded; until then the checkpoint is the only saved part of
    // this transcript.
    m_recordings->clearTranscriptCheckpoint(c);
    // The speaker stage matches its result to these segments later, in applyPendingSpeakers. The
    // recording id beside them keeps them from being used for another recording.
    m_pendingSegments = result.segments;
    m_pendingSegmentsRecordingId = c;
    endLive();

    if (m_report.jobStartMs > 0)
        m_report.transcribeSeconds = int((nowMs() - m_report.jobStartMs) / 1000);
    captureEngineUsed();
    captureSuspension();
    m_report.suspectReason = result.suspect ? result.suspectReason : QString();
    m_report.retried = result.secondPass;
    // For 1500 characters in 90 seconds of speech the division is 1500 / 1.5, giving 1000. Under
    // one second of speech the rate means nothing and would divide by almost zero, so -1 stands
    // for unknown.
    m_report.charsPerSpeechMinute =
        result.speechSeconds >= 1.0 ? int(double(result.text.size()) / (result.speechSeconds / 60.0)) : -1;
    m_recordings->setFailureReason(c, QString());
    // Emitted once the measurements above are in the report, since handlers read them during the
    // signal.
    emit transcriptSaved(c, result.suspect);

    clearRerunUnlessRenewed(c);
    m_transcriptionTaskId.clear();
    m_recordingStages[c].transcriptionProgress = 100;
    // While another transcription waits the model is not released, so the next job can find it
    // still loaded.
    if (!transcriptionWaiting())
        m_transcriber->releaseModelWhenIdle();

    // A suspect transcript stays stored but gets no speaker run or summary. The names are restored
    // here because continueAfterTranscription, which otherwise does it, is not reached.
    if (result.suspect) {
        restoreSpeakerNames(c);
        failCurrentRecording(QStringLiteral("Transcript looks wrong (%1)").arg(result.suspectReason),
                             QStringLiteral("transcript_suspect"), QStringLiteral("suspect"));
        return;
    }
    speakerStep();
}

// Sorts an engine failure into a reason by its message. The comparisons are against literal text,
// so rewording a message in the engine turns its reason into the general "transcription_engine".
void ProcessingQueueManager::onTranscriptionTaskFailed(const QString &taskId, const QString &errorMessage)
{
    if (taskId.isEmpty() || taskId != m_transcriptionTaskId)
        return;
    m_transcriptionTaskId.clear();
    discardConvertedAudio();
    qCritical() << "Transcription failed:" << Logger::withHandedFileTags(errorMessage);
    captureEngineUsed();
    QString reason = QStringLiteral("transcription_engine");
    if (errorMessage == QLatin1String("No speech found in this recording"))
        reason = QStringLiteral("no_speech");
    else if (errorMessage == QLatin1String("Transcription produced no text"))
        reason = QStringLiteral("no_text");
    else if (errorMessage.startsWith(QLatin1String("Not enough memory")))
        reason = QStringLiteral("memory");
    // Only the general reason can point to a damaged model file; missing speech, missing text and
    // lack of memory are settled by their messages. If the file is at fault the row goes back to
    // waiting and is not failed.
    if (reason == QLatin1String("transcription_engine") && failedOnModelFile(kWhisper, m_transcriptionModelPath)) {
        waitForModel(QStringLiteral("Transcription failed: ") + errorMessage);
        return;
    }
    failCurrentRecording(QStringLiteral("Transcription failed: ") + errorMessage, reason, QStringLiteral("failed"));
}

// The load record belongs to the engine class, not to a task, so it is read as the task ends,
// before a later load can replace it.
void ProcessingQueueManager::captureEngineUsed()
{
    const WhisperEngine::LoadInfo info = WhisperEngine::lastLoad();
    m_report.backend = info.backend.isEmpty() ? QStringLiteral("unknown") : info.backend;
    m_report.backendFallbackReason = info.reason;
}

// Closes the live view; a second call does nothing and emits nothing. The state is cleared before
// the signal, so a handler that asks for live segments gets an empty list.
void ProcessingQueueManager::endLive()
{
    if (m_liveRecordingId < 0)
        return;
    m_liveRecordingId = -1;
    m_liveTaskId.clear();
    m_liveSegmentList.clear();
    emit liveRecordingChanged();
}

// The check for a live recording matters because -1 means none: without it a caller passing -1
// would count as a match.
QVariantList ProcessingQueueManager::liveSegments(int recordingId) const
{
    return m_liveRecordingId >= 0 && m_liveRecordingId == recordingId ? m_liveSegmentList : QVariantList();
}

// Counts a view only while that recording is live; opening it after endLive leaves the report as
// it is.
void ProcessingQueueManager::noteLiveViewed(int recordingId)
{
    if (m_liveRecordingId >= 0 && m_liveRecordingId == recordingId)
        m_report.liveViewed = true;
}

// The id is reset before the converter is told to stop, so a result that still arrives is seen as
// stale by onAudioPrepared, which removes its file.
void ProcessingQueueManager::cancelConversion()
{
    if (m_convertingRecordingId < 0)
        return;
    m_convertingRecordingId = -1;
    m_converter.cancelPrepare();
}

// Can be called at any point and more than once: the path is emptied after the removal, and an
// empty path means there is nothing to remove.
void ProcessingQueueManager::discardConvertedAudio()
{
    if (m_convertedAudioPath.isEmpty())
        return;
    removeScratchFile(m_convertedAudioPath);
    m_convertedAudioPath.clear();
}

void ProcessingQueueManager::removeScratchFile(const QString &path)
{
    // Only the converter's own output is ever deleted, never a recording's file.
    const QString scratch = QDir(AudioConverter::scratchDir()).canonicalPath();
    const QFileInfo file(path);
    // The file must lie directly in the scratch folder, compared with links resolved: with /tmp/s
    // as scratch, /tmp/s/a.wav is deleted and /tmp/s/sub/a.wav is not. An empty canonical path
    // means the folder does not exist, and then nothing is deleted.
    if (scratch.isEmpty() || !file.exists() || QFileInfo(file.absolutePath()).canonicalFilePath() != scratch) {
        if (file.exists())
            qWarning() << "[Queue] not deleting" << Logger::pathTag(path) << "outside the scratch folder";
        return;
    }
    QFile::remove(path);
}

// --- Speaker stage ---

void ProcessingQueueManager::setDiarizationManager(DiarizationManager *manager)
{
    // The previous manager is disconnected so that its runs no longer move this queue, and so that
    // setting the same manager twice does not deliver each end twice.
    if (m_diarization)
        disconnect(m_diarization, nullptr, this, nullptr);
    m_diarization = manager;
    if (!manager)
        return;
    // Success and failure lead to the same slot: a failed speaker run does not fail the recording,
    // which goes on without new speakers.
    connect(manager, &DiarizationManager::finished, this, [this](int id, int) { onDiarizationSettled(id); });
    connect(manager, &DiarizationManager::failed, this, [this](int id, const QString &) { onDiarizationSettled(id); });
}

// Decides whether speakers are identified during the transcription or after it. An empty backend
// means whisper runs on the CPU; together with a budget that advises waiting, judged by duration
// and free memory, it postpones the run to speakerStep.
void ProcessingQueueManager::considerSpeakersAlongside()
{
    const int c = m_currentRecordingId;
    const QString backend = ComputeDevices::effectiveBackend(AppSettings::instance()->computeDevice());
    bool wait = false;
    if (const RecordingPtr row{m_recordings->getRecording(c)})
        wait = SpeakerBudget::waitForTranscript(row->durationSeconds(), SystemInfo::availableCommitBytes());
    if (!backend.isEmpty() && !wait) {
        startDiarizationAlongside(c);
        return;
    }
    qInfo().noquote() << QStringLiteral("[Queue] recording %1: speakers after the transcript (%2)")
                             .arg(c)
                             .arg(backend.isEmpty() ? QStringLiteral("whisper on the CPU")
                                                    : QStringLiteral("too little memory for both at once"));
}

// Starts a run only when speakers are wanted, the models are ready and the engine is idle. Nothing
// is returned: callers learn of a start by comparing m_speakerRunId with their recording.
void ProcessingQueueManager::startDiarizationAlongside(int recordingId)
{
    if (!m_diarization || !AppSettings::instance()->autoDiarize() || !m_diarization->isReady()
        || m_diarization->currentRecordingId() >= 0)
        return;
    // The WAV made for the transcription serves the speakers too.
    const QString audio = recordingId == m_currentRecordingId ? m_convertedAudioPath : QString();
    if (m_diarization->diarize(recordingId, 0, false, audio))
        m_speakerRunId = recordingId;
}

// Brings the speakers into the stored transcript. Each branch ends either in
// continueAfterTranscription or in waitForSpeakers; a branch doing neither would leave the job
// standing, and one doing both would advance it twice.
void ProcessingQueueManager::speakerStep()
{
    const int c = m_currentRecordingId;
    if (!m_diarization) {
        continueAfterTranscription();
        return;
    }
    if (m_speakerRunId == c) {
        // The run started alongside may have ended before the transcript did. onDiarizationSettled
        // passed over that end because nobody was waiting yet, so its result is applied here.
        const int running = m_diarization->currentRecordingId();
        if (running < 0 || running != c) {
            m_speakerRunId = -1;
            applyPendingSpeakers(c);
            continueAfterTranscription();
            return;
        }
        waitForSpeakers();
        return;
    }
    if (!AppSettings::instance()->autoDiarize() || !m_diarization->isReady()) {
        // A speaker model whose file can't be used: the speakers wait for a sound one.
        if (AppSettings::instance()->autoDiarize() && m_diarization->modelsUnusable())
            m_diarization->waitForModels(c);
        continueAfterTranscription();
        return;
    }
    if (m_diarization->currentRecordingId() < 0) {
        startDiarizationAlongside(c);
        // The start can be declined, for instance when diarize refuses. The summary then follows
        // without a speaker run.
        if (m_speakerRunId != c) {
            continueAfterTranscription();
            return;
        }
        waitForSpeakers();
        return;
    }
    qInfo().noquote() << QStringLiteral("[Queue] recording %1: speaker engine busy, waiting for it").arg(c);
    // The engine is working on another recording. This mark lets onDiarizationSettled start the
    // run for this one when the other ends.
    m_speakerDeferredId = c;
    waitForSpeakers();
}

// Parks the job in the speaker stage. It moves on when onDiarizationSettled reports an end that
// matches m_speakerWaitId.
void ProcessingQueueManager::waitForSpeakers()
{
    const int c = m_currentRecordingId;
    m_speakerWaitId = c;
    setStage(QStringLiteral("diarization"));
    m_recordings->updateProcessingStatus(c, QStringLiteral("diarizing"));
    emit currentStageChanged(m_currentStage);
}

// Handles the end of a run, the queue's own or another's. If recording 7 is deferred while the
// engine works on 4, the end of 4 starts 7, and the end of 7 applies its speakers and continues
// the job.
void ProcessingQueueManager::onDiarizationSettled(int recordingId)
{
    const int deferred = m_speakerDeferredId;
    if (deferred >= 0 && deferred != recordingId) {
        // Another recording's job ended: the engine is free for the waiting one.
        m_speakerDeferredId = -1;
        if (deferred == m_currentRecordingId && deferred == m_speakerWaitId) {
            startDiarizationAlongside(deferred);
            // The wait id stays set on this return, so the end of the run just started is
            // recognised. If the start was declined, the job continues without it.
            if (m_speakerRunId == deferred)
                return;
            m_speakerWaitId = -1;
            continueAfterTranscription();
        }
        return;
    }
    m_speakerDeferredId = -1;
    if (recordingId == m_speakerWaitId && recordingId == m_currentRecordingId) {
        m_speakerWaitId = -1;
        m_speakerRunId = -1;
        applyPendingSpeakers(recordingId);
        continueAfterTranscription();
    }
}

// Hands the finished speaker result to the manager with the segments of the new transcript. The
// segments are used once and cleared; if they belong to another recording an empty list is passed.
void ProcessingQueueManager::applyPendingSpeakers(int recordingId)
{
    QList<TranscriptionSegment> segments;
    if (m_pendingSegmentsRecordingId == recordingId)
        segments = m_pendingSegments;
    m_pendingSegments.clear();
    m_pendingSegmentsRecordingId = -1;
    if (m_diarization)
        m_diarization->applyPending(recordingId, segments);
}

// Withdraws a recording from the speaker stage. A deferred one has no run to stop. For a started
// one the engine is cancelled only if it is still on this recording, and a result already waiting
// is discarded so it cannot be applied later.
void ProcessingQueueManager::abandonDiarization(int recordingId)
{
    if (m_speakerDeferredId == recordingId) {
        m_speakerDeferredId = -1;
        m_speakerWaitId = -1;
    }
    if (m_diarization && m_speakerRunId == recordingId) {
        if (m_diarization->currentRecordingId() == recordingId)
            m_diarization->cancel();
        m_diarization->discardPending(recordingId);
        m_speakerWaitId = -1;
        m_speakerRunId = -1;
    }
}

// Remembers when each named speaker talked. Times are kept and not ids, because a new transcript
// gets new speakers and the time line is what both share.
void ProcessingQueueManager::snapshotSpeakerNames(int recordingId)
{
    m_speakerNameSnapshot.clear();
    m_snapshotRecordingId = recordingId;
    QHash<int, QString> names;
    for (const QVariant &v : m_recordings->getSpeakers(recordingId)) {
        const QVariantMap speaker = v.toMap();
        const QString name = speaker.value(QStringLiteral("displayName")).toString();
        if (!name.isEmpty())
            names.insert(speaker.value(QStringLiteral("id")).toInt(), name);
    }
    // With no names the snapshot stays empty, and restoreSpeakerNames then does nothing.
    if (names.isEmpty())
        return;
    for (const QVariant &v : m_recordings->getTimecodes(recordingId)) {
        const QVariantMap segment = v.toMap();
        const auto it = names.constFind(segment.value(QStringLiteral("speakerId")).toInt());
        if (it == names.constEnd())
            continue;
        m_speakerNameSnapshot.append(SpeakerNameSpan{*it, segment.value(QStringLiteral("startTime")).toDouble(),
                                                     segment.value(QStringLiteral("endTime")).toDouble()});
    }
}

// Gives the old names to the new speakers who talk at the same times. Each old name collects
// seconds of overlap per new speaker, and goes to the one with a clear majority.
void ProcessingQueueManager::restoreSpeakerNames(int recordingId)
{
    if (m_snapshotRecordingId != recordingId || m_speakerNameSnapshot.isEmpty()) {
        m_snapshotRecordingId = -1;
        return;
    }
    // Emptied as it is taken, so a snapshot is applied at most once.
    const QList<SpeakerNameSpan> snapshot = std::exchange(m_speakerNameSnapshot, {});
    m_snapshotRecordingId = -1;

    // Speakers that already have a name are never renamed here.
    QSet<int> taken;
    for (const QVariant &v : m_recordings->getSpeakers(recordingId)) {
        const QVariantMap speaker = v.toMap();
        if (!speaker.value(QStringLiteral("displayName")).toString().isEmpty())
            taken.insert(speaker.value(QStringLiteral("id")).toInt());
    }
    // Name, then speaker id, to seconds of overlap; visited in sorted order.
    QMap<QString, QMap<int, double>> votes;
    for (const QVariant &v : m_recordings->getTimecodes(recordingId)) {
        const QVariantMap segment = v.toMap();
        const int speakerId = segment.value(QStringLiteral("speakerId")).toInt();
        // A segment without a speaker reads as id 0 and has no vote.
        if (speakerId <= 0)
            continue;
        const double start = segment.value(QStringLiteral("startTime")).toDouble();
        const double end = segment.value(QStringLiteral("endTime")).toDouble();
        for (const SpeakerNameSpan &span : snapshot) {
            // An old span of 10 to 20 s and a new segment of 15 to 30 s share min(30, 20) -
            // max(15, 10) = 5 s. Spans that do not meet give zero or less and are not counted.
            const double overlap = std::min(end, span.endTime) - std::max(start, span.startTime);
            if (overlap > 0)
                votes[span.name][speakerId] += overlap;
        }
    }
    int restored = 0;
    for (auto name = votes.cbegin(); name != votes.cend(); ++name) {
        int best = -1;
        double bestSeconds = 0;
        double total = 0;
        for (auto speaker = name->cbegin(); speaker != name->cend(); ++speaker) {
            total += speaker.value();
            // The strict comparison and the sorted map let the lower id win a tie.
            if (best < 0 || speaker.value() > bestSeconds) {
                best = speaker.key();
                bestSeconds = speaker.value();
            }
        }
        // With 30 s on speaker 4 and 10 s on speaker 5, 30 reaches 0.6 * 40 = 24 and speaker 4
        // gets the name; at 20 s each nobody does. If two names choose the same speaker, the first
        // in sorted order gets it and the other is dropped.
        if (best > 0 && bestSeconds >= 0.6 * total && !taken.contains(best)) {
            m_recordings->renameSpeaker(best, name.key());
            taken.insert(best);
            ++restored;
        }
    }
    if (restored > 0) {
        qInfo().noquote() << QStringLiteral("[Queue] recording %1: %2 speaker name(s) kept from the previous transcript")
                                 .arg(recordingId)
                                 .arg(restored);
        // Sent once after all renames, so listeners reload a single time.
        emit m_recordings->speakersUpdated(recordingId);
    }
}

// Joins all the speaker paths and chooses how the job goes on: with a summary now, a summary left
// pending, or the end. The converted WAV goes first, as transcription and speakers are both done
// with it.
void ProcessingQueueManager::continueAfterTranscription()
{
    const int c = m_currentRecordingId;
    discardConvertedAudio();
    restoreSpeakerNames(c);
    m_pendingSegments.clear();
    m_pendingSegmentsRecordingId = -1;

    const RecordingPtr row(m_recordings->getRecording(c));
    if (!row) {
        failCurrentRecording(QStringLiteral("Recording not found after transcription"), QStringLiteral("row_missing"),
                             QStringLiteral("failed"));
        return;
    }
    emit transcriptionReady(c);
    if (c != m_currentRecordingId)
        return; // a handler ended the job

    // A requested stage marks a re-run. It replaces a summary that already exists and is not put
    // off for other recordings, but with automatic summaries switched off it ends here as well.
    const bool rerun = !m_rerunOverrides.value(QStringLiteral("stage")).toString().isEmpty();
    if (!AppSettings::instance()->autoSummarize() || (!rerun && !row->summary().isEmpty())) {
        completeCurrentRecording(QString());
        return;
    }
    // Waiting transcriptions go ahead of this summary, so the row is completed as
    // "summary_pending" to be summarised later.
    if (!rerun && transcriptionWaiting()) {
        qInfo().noquote() << QStringLiteral("[Queue] recording %1: summary put off, a transcription is waiting").arg(c);
        completeCurrentRecording(QStringLiteral("summary_pending"));
        return;
    }
    if (modelUsable(kLlama, m_rerunOverrides)) {
        startSummary(*row);
        return;
    }
    qInfo().noquote() << QStringLiteral("[Queue] recording %1: summary model not installed yet, summary deferred").arg(c);
    completeCurrentRecording(QStringLiteral("summary_pending"));
}

// --- Summary and title stage ---

void ProcessingQueueManager::startSummary(const Recording &recording)
{
    // Announces the summary stage, picks text, language and preset, and hands them to the
    // summarizer. The outcome returns through onSummaryTaskCompleted or onSummaryTaskFailed.
    const int c = m_currentRecordingId;
    setStage(QStringLiteral("summary"));
    m_summaryProgress = 0;
    const QString backend = ComputeDevices::summaryBackend(AppSettings::instance()->computeDevice());
    m_report.summaryBackend = backend.isEmpty() ? QStringLiteral("cpu") : backend;
    m_recordings->updateProcessingStatus(c, QStringLiteral("summarizing"));
    emit currentStageChanged(m_currentStage);
    emit summaryProgressChanged(0);

    // The user's edited text comes first, then the transcript with speaker labels, then the plain
    // one. A text of blanks only fails the job before the summarizer is called.
    QString text = recording.editedTranscription().trimmed();
    if (text.isEmpty())
        text = m_recordings->buildSpeakerLabelledTranscript(c);
    if (text.isEmpty())
        text = recording.transcription();
    if (text.trimmed().isEmpty()) {
        failCurrentRecording(QStringLiteral("Transcription text is empty, cannot generate summary"),
                             QStringLiteral("empty_transcript"), QStringLiteral("failed"));
        return;
    }
    qDebug() << "Starting summary for recording ID:" << c;

    QString language = m_recordings->language(c);
    if (language.isEmpty())
        language = m_fallbackLanguage;
    // The most specific choice wins: the re-run's preset, then the recording's, then the one in
    // the settings.
    QString preset = m_rerunOverrides.value(QStringLiteral("preset")).toString();
    if (preset.isEmpty())
        preset = m_recordings->summaryPreset(c);
    if (preset.isEmpty())
        preset = AppSettings::instance()->summaryPreset();
    // Kept until the summary is stored, so the preset saved with it is the one it was made with,
    // even if the settings change meanwhile.
    m_currentPreset = SummaryPresets::normalize(preset);
    // A new attempt wipes the recorded failure; onSummaryTaskFailed sets it again if this one
    // fails too.
    m_summaryFailures.remove(c);
    m_summaryTaskId = m_summarizer->summarizeText(text, language, modelPathForRole(kLlama), m_currentPreset,
                                                  AppSettings::instance()->customSummaryPrompt());
}

void ProcessingQueueManager::onSummaryTaskStarted(const QString &taskId)
{
    if (taskId.isEmpty() || taskId != m_summaryTaskId)
        return;
    qDebug() << "Summary task started:" << taskId;
}

void ProcessingQueueManager::onSummaryTaskProgress(const QString &taskId, int progress)
{
    if (taskId.isEmpty() || taskId != m_summaryTaskId)
        return;
    m_summaryProgress = progress;
    m_recordingStages[m_currentRecordingId].summaryProgress = progress;
    emit summaryProgressChanged(progress);
}

// Titles and summaries come back through the same signals. Title tasks are looked up first and do
// not depend on the current job, so a title can arrive while another recording is being processed.
void ProcessingQueueManager::onSummaryTaskCompleted(const QString &taskId, const QString &resultText)
{
    if (const auto title = m_titleJobs.constFind(taskId); title != m_titleJobs.constEnd()) {
        // Copied out before the erase, which invalidates the iterator.
        const int recordingId = *title;
        m_titleJobs.erase(title);
        if (m_recordings->setGeneratedTitle(recordingId, resultText))
            qInfo().noquote() << QStringLiteral("[Queue] recording %1 titled from its summary").arg(recordingId);
        return;
    }
    if (taskId.isEmpty() || taskId != m_summaryTaskId)
        return;
    const int c = m_currentRecordingId;
    qDebug() << "Summary completed, text length:" << resultText.size() << "chars";
    m_summaryTaskId.clear();
    // An empty result counts as a failure and is not stored, so it cannot replace an existing
    // summary with nothing.
    if (resultText.isEmpty()) {
        failCurrentRecording(QStringLiteral("Summary result is empty"), QStringLiteral("empty_summary"),
                             QStringLiteral("failed"));
        return;
    }
    // The summary it replaces, the user's edits included, is archived with the
    // new one stored; when that fails the old one stays and nothing is announced.
    if (!m_recordings->storeSummary(c, resultText, modelIdForRole(kLlama), m_currentPreset)) {
        failOnStorage(QStringLiteral("Summary failed: could not store the summary"));
        return;
    }
    // The title runs under its own task id, so the job completes without waiting for it.
    requestGeneratedTitle(c, resultText);
    emit summaryReady(c);
    if (c != m_currentRecordingId)
        return; // a handler ended the job
    m_recordingStages[c].summaryProgress = 100;
    completeCurrentRecording(QString());
}

// A failed title is only logged and leaves its recording's status alone, while a failed summary
// fails the current job.
void ProcessingQueueManager::onSummaryTaskFailed(const QString &taskId, const QString &errorMessage)
{
    if (const auto title = m_titleJobs.constFind(taskId); title != m_titleJobs.constEnd()) {
        const int recordingId = *title;
        m_titleJobs.erase(title);
        qWarning().noquote() << QStringLiteral("[Queue] title for recording %1 failed: %2")
                                    .arg(recordingId)
                                    .arg(Logger::withHandedFileTags(errorMessage));
        return;
    }
    if (taskId.isEmpty() || taskId != m_summaryTaskId)
        return;
    m_summaryTaskId.clear();
    qCritical() << "Summary failed:" << Logger::withHandedFileTags(errorMessage);
    // The code is stored in the report for this job's end signals and per recording for
    // summaryFailure, which can be asked after the job is over. Both must be set before the
    // failure is announced.
    m_report.summaryError = summaryErrorCode(errorMessage);
    m_summaryFailures.insert(m_currentRecordingId, m_report.summaryError);
    failCurrentRecording(QStringLiteral("Summary failed: ") + errorMessage, QStringLiteral("summary_engine"),
                         QStringLiteral("failed"));
}

// Asks for a title only while the recording's title counts as generated, so other titles are left
// alone.
void ProcessingQueueManager::requestGeneratedTitle(int recordingId, const QString &summary)
{
    if (!AppSettings::instance()->autoTitles() || !m_recordings->isTitleGenerated(recordingId))
        return;
    const QString taskId = m_summarizer->generateTitle(summary, m_recordings->language(recordingId),
                                                       modelPathForRole(kLlama));
    // This entry is what marks the later result as a title. Without it both summary handlers would
    // compare the id with the running summary task and drop it.
    m_titleJobs.insert(taskId, recordingId);
}
