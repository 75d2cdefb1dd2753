/*
 * Turns what the managers report into named usage events with a map of properties, all sent
 * through record(). Handlers that get a recording id look the row up again, and details of a run
 * come from the queue's run report, so they must be called while that report still describes the
 * run in question. transcriptReady() leaves ids in two sets that processingFinished() empties
 * again, which ties the two events of one recording together. modelDownloads() instead compares
 * the download state with the one it saw last, to find where a run begins and ends.
 */
#include "App/UsageEvents.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <memory>

#include "Processing/ProcessingQueueManager.h"
#include "Services/AnalyticsManager.h"
#include "Setup/EnginePolicy.h"
#include "Setup/ModelRecommendation.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Utils/InstallIdentity.h"
#include "Utils/LibraryPaths.h"

namespace {

const QStringList &knownExtensions()
{
    // Built on the first call and shared afterwards. Entries must be lower case and without a dot,
    // since they are compared with a lower-cased suffix.
    static const QStringList extensions = {
        QStringLiteral("flac"), QStringLiteral("wav"), QStringLiteral("mp3"),  QStringLiteral("m4a"),
        QStringLiteral("aac"),  QStringLiteral("ogg"), QStringLiteral("opus"), QStringLiteral("wma"),
        QStringLiteral("aiff"), QStringLiteral("aif"), QStringLiteral("mp4"),  QStringLiteral("mov"),
        QStringLiteral("m4v"),  QStringLiteral("3gp"), QStringLiteral("amr"),  QStringLiteral("webm"),
        QStringLiteral("mkv")};
    return extensions;
}

} // namespace

// "Talk.MP3" gives "mp3", "notes.v2" gives "other", and both "take" and "take." give "none". An
// unlisted suffix is never passed on as it stands, so no free text from a file name gets into an
// event this way.
QString UsageEvents::fileExtCategory(const Recording *recording)
{
    if (!recording)
        return QStringLiteral("none");
    // Only the last path component is searched, so a dot in a folder name is not taken for the
    // start of a suffix.
    const QString name = QFileInfo(recording->filePath()).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    if (suffix.isEmpty())
        return QStringLiteral("none");
    return knownExtensions().contains(suffix) ? suffix : QStringLiteral("other");
}

int UsageEvents::wholeGiB(quint64 bytes)
{
    // Adding half a GiB before the whole-number division does the rounding: 1.5 GiB is 1610612736
    // bytes, plus 536870912 makes 2147483648, which divides to 2. Just under 1.5 GiB gives 1.
    return int((bytes + 536870912ull) / 1073741824ull);
}

// The order of the tests ranks the answers: a clean exit ignores the other fields, and "stopped"
// wins even if there is a report. A report path is what tells "crash" from "unclean_exit".
QString UsageEvents::previousExit(const CrashReporter::PreviousSession &previous)
{
    if (!previous.unclean)
        return QStringLiteral("clean");
    if (previous.stopped)
        return QStringLiteral("stopped");
    return previous.reportPath.isEmpty() ? QStringLiteral("unclean_exit") : QStringLiteral("crash");
}

// A missing recording counts as "import", so callers may pass null.
QString UsageEvents::source(const Recording *recording)
{
    return recording && LibraryPaths::recordedInTolvan(recording->filePath()) ? QStringLiteral("record")
                                                                                : QStringLiteral("import");
}

// A sink replaces analytics rather than adding to it. With neither set, the event is dropped
// without notice.
void UsageEvents::record(const QString &name, const QVariantMap &properties)
{
    if (sink)
        sink(name, properties);
    else if (analytics)
        analytics->track(name, properties);
}

void UsageEvents::appOpen(const CrashReporter::PreviousSession &previous)
{
    // The machine's facts ask for the GPU devices, which loads their drivers:
    // not for an event that nothing records.
    if (!sink && !(analytics && analytics->recording()))
        return;
    const ModelRecommendation::Machine machine = ModelRecommendation::thisMachine(false);
    // Both memory sizes go out as whole GiB, not as exact byte counts.
    record(QStringLiteral("app_open"),
           {{QStringLiteral("install_day"), InstallIdentity::firstSeenDate()},
            {QStringLiteral("day_index"), InstallIdentity::daysSinceInstall()},
            {QStringLiteral("launch_number"), InstallIdentity::launchCount()},
            {QStringLiteral("install_estimated"), InstallIdentity::firstSeenEstimated()},
            {QStringLiteral("prev_exit"), previousExit(previous)},
            {QStringLiteral("ram_gb"), wholeGiB(machine.ramBytes)},
            {QStringLiteral("cpu_threads"), machine.cpuThreads},
            {QStringLiteral("gpu_class"), ModelRecommendation::gpuClassName(machine.gpuClass)},
            {QStringLiteral("gpu_memory_gb"), wholeGiB(machine.gpuMemoryBytes)},
            {QStringLiteral("recommended_whisper"), ModelRecommendation::whisperIdFor(machine)}});
}

// Stage, backend, version and reason describe the previous session, so they are the same in each
// event; the status, transcript, duration and source come from the row itself.
void UsageEvents::resumedRuns(const CrashReporter::PreviousSession &previous)
{
    if (!previous.unclean || !recordings)
        return;
    const QList<Recording *> rows = recordings->getRecordingsNeedingResume();
    for (Recording *row : rows) {
        // The outcome has two values but the reason three: an unclean exit without a report is
        // sent as "crashed" with the reason "unclean_exit".
        record(QStringLiteral("processing_finished"),
               {{QStringLiteral("outcome"), previous.stopped ? QStringLiteral("interrupted") : QStringLiteral("crashed")},
                {QStringLiteral("reason"), previousExit(previous)},
                {QStringLiteral("stage"), previous.stage},
                {QStringLiteral("backend"), EnginePolicy::deviceFromStage(previous.stage)},
                {QStringLiteral("crashed_version"), previous.version},
                {QStringLiteral("processing_stage"), row->processingStatus()},
                {QStringLiteral("transcript_saved"), !row->transcription().isEmpty()},
                {QStringLiteral("audio_duration_s"), row->durationSeconds()},
                {QStringLiteral("source"), source(row)}});
    }
    // The list holds plain pointers that belong to this method. The events took values from the
    // rows, so the rows can go once the loop is done.
    qDeleteAll(rows);
}

void UsageEvents::gpuProbeFinished(const QString &engine, const QString &backend, const QString &outcome,
                                   const QString &exitCode, int seconds)
{
    record(QStringLiteral("gpu_probe"), {{QStringLiteral("engine"), engine},
                                         {QStringLiteral("backend"), backend},
                                         {QStringLiteral("outcome"), outcome},
                                         {QStringLiteral("exit_code"), exitCode},
                                         {QStringLiteral("seconds"), seconds}});
}

void UsageEvents::recordingCompleted(int durationSeconds)
{
    record(QStringLiteral("recording_completed"), {{QStringLiteral("duration_s"), durationSeconds}});
}

void UsageEvents::recordingDiscarded(const QString &reason)
{
    record(QStringLiteral("recording_discarded"), {{QStringLiteral("reason"), reason}});
}

void UsageEvents::processingPaused(const QString &reason)
{
    // Stands before the early return so that repeated pauses check too, and before the event so
    // that its progress and ready flags are read after the check.
    modelSetup->checkStatus();
    if (processingPausedSent)
        return;
    processingPausedSent = true;
    // The percentage is cut, not rounded: a progress of 0.579 is sent as 57.
    record(QStringLiteral("processing_paused"),
           {{QStringLiteral("reason"), reason},
            {QStringLiteral("queued_count"), recordings->pendingProcessingCount()},
            {QStringLiteral("downloading"), modelSetup->isDownloading()},
            {QStringLiteral("progress_pct"), int(modelSetup->totalProgress() * 100.0)},
            {QStringLiteral("whisper_ready"), modelSetup->roleReady(QStringLiteral("whisper"))},
            {QStringLiteral("llama_ready"), modelSetup->roleReady(QStringLiteral("llama"))}});
}

// Adds the parts of the run report that transcript_ready and processing_finished share. A negative
// time or an empty text means there is no value, and its key is left out; a time of 0 is a real
// value and is sent. Whoever reads the events must therefore tell a missing key from a zero.
void UsageEvents::addTimingProperties(QVariantMap &p) const
{
    const ProcessingQueueManager::RunReport &r = queue->runReport();
    if (r.modelsWaitSeconds >= 0)
        p.insert(QStringLiteral("models_wait_s"), r.modelsWaitSeconds);
    if (r.queueWaitSeconds >= 0)
        p.insert(QStringLiteral("queue_wait_s"), r.queueWaitSeconds);
    if (r.transcribeSeconds >= 0)
        p.insert(QStringLiteral("transcribe_s"), r.transcribeSeconds);
    // The clock flag goes out only along with a suspended time, never alone.
    if (r.sleptSeconds >= 0) {
        p.insert(QStringLiteral("suspended_s"), r.sleptSeconds);
        p.insert(QStringLiteral("clock_suspect"), r.clockSuspect);
    }
    if (!r.whisperModelKey.isEmpty())
        p.insert(QStringLiteral("whisper_model"), r.whisperModelKey);
    // When the backend is known, backend_fallback is sent even if false; the reason follows only
    // if there was a fallback.
    if (!r.backend.isEmpty()) {
        p.insert(QStringLiteral("backend"), r.backend);
        p.insert(QStringLiteral("backend_fallback"), !r.backendFallbackReason.isEmpty());
        if (!r.backendFallbackReason.isEmpty())
            p.insert(QStringLiteral("backend_fallback_reason"), r.backendFallbackReason);
    }
    if (!r.summaryBackend.isEmpty())
        p.insert(QStringLiteral("summary_backend"), r.summaryBackend);
    // Sent only as true: a missing key means the run was not retried.
    if (r.retried)
        p.insert(QStringLiteral("retried"), true);
}

// Must run before processingFinished() for the same recording, which reads and clears the ids
// noted here. A row that can't be found still gives an event, with source "import", file_ext
// "none" and no duration.
void UsageEvents::transcriptReady(int recordingId, bool suspect)
{
    const std::unique_ptr<Recording> recording(recordings->getRecording(recordingId));
    const ProcessingQueueManager::RunReport &r = queue->runReport();
    QVariantMap p = {{QStringLiteral("suspect"), suspect},
                     {QStringLiteral("rerun"), r.rerun},
                     {QStringLiteral("source"), source(recording.get())},
                     {QStringLiteral("file_ext"), fileExtCategory(recording.get())}};
    if (recording)
        p.insert(QStringLiteral("audio_duration_s"), recording->durationSeconds());
    // The reason is tied to the flag passed in: a reason left in the report is not sent for a
    // transcript that is not suspect.
    if (suspect && !r.suspectReason.isEmpty())
        p.insert(QStringLiteral("suspect_reason"), r.suspectReason);
    if (r.charsPerSpeechMinute >= 0)
        p.insert(QStringLiteral("chars_per_speech_min"), r.charsPerSpeechMinute);
    if (r.firstSegmentSeconds >= 0)
        p.insert(QStringLiteral("first_segment_s"), r.firstSegmentSeconds);
    p.insert(QStringLiteral("live_viewed"), r.liveViewed);
    addTimingProperties(p);
    // Noted for processingFinished(), which sends it as transcript_saved. Being a set, it keeps
    // one entry even if a second transcript arrives for the same recording.
    transcriptSavedIds.insert(recordingId);
    // A re-run is never the installation's first transcript.
    if (!r.rerun && InstallIdentity::markActivated()) {
        // The re-run test comes first in the condition, so markActivated() is not even called for
        // a re-run. The id is kept so that the later processing_finished event carries the same
        // mark.
        p.insert(QStringLiteral("is_first_transcript"), true);
        firstTranscriptIds.insert(recordingId);
    }
    record(QStringLiteral("transcript_ready"), p);
}

void UsageEvents::recordingCancelled(int recordingId)
{
    const std::unique_ptr<Recording> recording(recordings->getRecording(recordingId));
    // If the row can't be found, had_transcript is false and the event is still sent; the stage
    // comes from the queue's report and needs no row.
    record(QStringLiteral("recording_cancelled"),
           {{QStringLiteral("stage"), queue->runReport().cancelledStage},
            {QStringLiteral("had_transcript"), recording && !recording->transcription().isEmpty()}});
}

// Has to be called while the row can still be read, since a missing one ends the method without an
// event. Recordings that already have a transcript are left out on purpose: the event counts those
// given up before one existed.
void UsageEvents::recordingDeleted(int recordingId)
{
    const std::unique_ptr<Recording> recording(recordings->getRecording(recordingId));
    if (!recording || !recording->transcription().isEmpty())
        return;
    QVariantMap p = {{QStringLiteral("status"), recording->processingStatus()},
                     {QStringLiteral("source"), source(recording.get())}};
    // Without a valid creation time the age is left out rather than sent as a made-up number.
    if (recording->createdAt().isValid())
        p.insert(QStringLiteral("age_s"), int(recording->createdAt().secsTo(QDateTime::currentDateTime())));
    record(QStringLiteral("deleted_before_transcript"), p);
}

// Closes the run that transcriptReady() may have opened. The detail keys depend on the reason: a
// convert, summary or suspect detail is added only under its own reason, so an error text in the
// report doesn't end up beside an unrelated outcome.
void UsageEvents::processingFinished(int recordingId, const QString &outcome, const QString &reason)
{
    const ProcessingQueueManager::RunReport &r = queue->runReport();
    QVariantMap p = {{QStringLiteral("outcome"), outcome}};
    if (!reason.isEmpty()) {
        p.insert(QStringLiteral("reason"), reason);
        if (reason == QLatin1String("audio_convert") && !r.convertError.isEmpty())
            p.insert(QStringLiteral("convert_error"), r.convertError);
        if (reason == QLatin1String("summary_engine") && !r.summaryError.isEmpty())
            p.insert(QStringLiteral("summary_error"), r.summaryError);
    }
    if (reason == QLatin1String("transcript_suspect")) {
        if (!r.suspectReason.isEmpty())
            p.insert(QStringLiteral("suspect_reason"), r.suspectReason);
        if (r.charsPerSpeechMinute >= 0)
            p.insert(QStringLiteral("chars_per_speech_min"), r.charsPerSpeechMinute);
    }
    const std::unique_ptr<Recording> recording(recordings->getRecording(recordingId));
    // Without a row, the keys taken from it are left out and the event is still sent.
    if (recording) {
        p.insert(QStringLiteral("audio_duration_s"), recording->durationSeconds());
        p.insert(QStringLiteral("source"), source(recording.get()));
        p.insert(QStringLiteral("file_ext"), fileExtCategory(recording.get()));
        // A completed run may still owe its summary: the status "summary_pending" is how that
        // shows here. For other outcomes the key is missing, not false.
        if (outcome == QLatin1String("completed"))
            p.insert(QStringLiteral("summary_deferred"), recording->processingStatus() == QLatin1String("summary_pending"));
    }
    p.insert(QStringLiteral("rerun"), r.rerun);
    p.insert(QStringLiteral("pass"), r.pass);
    // remove() returns whether the id was in the set, so this reads and clears the mark in one
    // step. A later run of the same recording starts without it and reports false unless a new
    // transcript was saved.
    p.insert(QStringLiteral("transcript_saved"), transcriptSavedIds.remove(recordingId));
    addTimingProperties(p);
    if (r.waitSeconds >= 0) {
        p.insert(QStringLiteral("wait_s"), r.waitSeconds);
        p.insert(QStringLiteral("total_s"), r.waitSeconds);
    }
    // Cleared whatever the outcome was, so the mark reaches one processing_finished event at most.
    if (firstTranscriptIds.remove(recordingId))
        p.insert(QStringLiteral("is_first_transcript"), true);
    record(QStringLiteral("processing_finished"), p);
}

// May be called on any change in model setup: only a flip of the downloading state gets past the
// first test. The flip to true sends the start event, the flip to false the finish event and the
// failures.
void UsageEvents::modelDownloads()
{
    const bool downloading = modelSetup->isDownloading();
    if (downloading == lastDownloading)
        return;
    lastDownloading = downloading;
    const QString kind = modelSetup->runKind();
    const QStringList ids = modelSetup->runItemIds();
    int count = 0, done = 0, totalMb = 0;
    QStringList failed;
    QHash<QString, QString> failureReasons;
    for (const QVariant &entry : modelSetup->itemsVariant()) {
        const QVariantMap item = entry.toMap();
        const QString id = item.value(QStringLiteral("id")).toString();
        // Items outside this run are skipped, so models that were already there don't raise the
        // counts or the size.
        if (!ids.contains(id))
            continue;
        ++count;
        totalMb += item.value(QStringLiteral("sizeMB")).toInt();
        const int status = item.value(QStringLiteral("status")).toInt();
        // The list keeps the failed ids in item order for the events at the end; the hash only
        // supplies their reasons.
        if (status == ModelSetupManager::Failed) {
            failed.append(id);
            failureReasons.insert(id, item.value(QStringLiteral("failureReason")).toString());
        } else if (status == ModelSetupManager::Done) {
            ++done;
        }
    }
    if (downloading) {
        // Started here and read at the flip back to false, so the elapsed time spans the whole
        // run.
        downloadRunTimer.start();
        record(QStringLiteral("model_download_started"),
               {{QStringLiteral("kind"), kind},
                {QStringLiteral("item_ids"), ids.join(QLatin1Char(','))},
                {QStringLiteral("item_count"), count},
                {QStringLiteral("total_mb"), totalMb},
                {QStringLiteral("auto_started"), modelSetup->runAutoStarted()}});
        return;
    }
    // The first match wins. A cancelled run is "cancelled" even if some items were done; otherwise
    // 3 of 3 done is "complete", 2 done and 1 failed is "partial", and none done is "failed".
    QString outcome;
    if (modelSetup->cancelled())
        outcome = QStringLiteral("cancelled");
    else if (failed.isEmpty() && done == count)
        outcome = QStringLiteral("complete");
    else if (done > 0)
        outcome = QStringLiteral("partial");
    else
        outcome = QStringLiteral("failed");
    // Milliseconds are cut to whole seconds, so 1999 ms gives 1. The timer is asked only if it was
    // ever started; otherwise 0 is sent.
    record(QStringLiteral("model_download_finished"),
           {{QStringLiteral("kind"), kind},
            {QStringLiteral("outcome"), outcome},
            {QStringLiteral("done"), done},
            {QStringLiteral("failed"), int(failed.size())},
            {QStringLiteral("elapsed_s"), int(downloadRunTimer.isValid() ? downloadRunTimer.elapsed() / 1000 : 0)}});
    // One further event for each failed item, after the summary of the run, which holds only their
    // number.
    for (const QString &id : failed)
        record(QStringLiteral("model_download_failed"),
               {{QStringLiteral("item_id"), id}, {QStringLiteral("reason"), failureReasons.value(id)}});
}
