/*
 * Runs speaker identification for one recording at a time and writes the outcome to the library.
 * diarize picks the audio, embedding model and threshold, marks the recording as running and hands
 * the job to the worker, whose signals come back to the onWorker slots. A result is either applied
 * at once or kept in m_pendingTurns until applyPending or discardPending is called.
 * m_currentRecordingId is the job slot: it is -1 when free, refuses a second start and filters out
 * late signals. When a job ends, the recordings with the status "waiting" get their turn.
 */
#include "Processing/DiarizationManager.h"

#include "Audio/LoudnessEnvelope.h"
#include "Processing/DiarizationWorker.h"
#include "Processing/SpeakerAssign.h"
#include "Setup/DamagedModels.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <memory>

namespace {

// The engine reports a cancel with this same text. The two must stay equal, or a cancel would be
// stored and shown as a failure.
const QString kCancelled = QStringLiteral("Cancelled");
// The speakers of a recording wait for a speaker model file that can be used.
const QString kWaiting = QStringLiteral("waiting");

void log(Logger::LogLevel level, const QString &message)
{
    // The messages carry their own "[Class]" prefix.
    Logger::instance()->log(level, message);
}

QString countText(int count)
{
    return count < 1 ? QStringLiteral("auto") : QString::number(count);
}

} // namespace

DiarizationManager::DiarizationManager(QObject *parent)
    : QObject(parent)
    , m_worker(QStringLiteral("DiarizationWorker"))
{
    // Signals queued between threads copy their arguments through the meta-type system, so the
    // types are registered before the connections are made.
    qRegisterMetaType<DiarizationConfig>();
    qRegisterMetaType<DiarizationTurn>();
    qRegisterMetaType<QList<DiarizationTurn>>();

    DiarizationWorker *worker = m_worker.get();
    connect(this, &DiarizationManager::requestRun, worker, &DiarizationWorker::run);
    connect(worker, &DiarizationWorker::progress, this, &DiarizationManager::onWorkerProgress);
    connect(worker, &DiarizationWorker::done, this, &DiarizationManager::onWorkerDone);
    connect(worker, &DiarizationWorker::failed, this, &DiarizationManager::onWorkerFailed);
    m_worker.start();
}

DiarizationManager::~DiarizationManager()
{
    m_worker.stop(kStopWaitMs,
                  QStringLiteral("[DiarizationManager] worker thread did not stop in time; leaving it to the process exit"),
                  QStringLiteral(__FILE__));
}

void DiarizationManager::setModelSetupManager(ModelSetupManager *setup)
{
    // Without this a replaced setup manager could still announce readiness or start waiting runs
    // here.
    if (m_modelSetup)
        disconnect(m_modelSetup, nullptr, this, nullptr);
    m_modelSetup = setup;
    if (setup) {
        connect(setup, &ModelSetupManager::itemsChanged, this, &DiarizationManager::readyChanged);
        connect(setup, &ModelSetupManager::optionalGroupReady, this, &DiarizationManager::readyChanged);
        // A speaker model file in place: the recordings whose speakers waited for it.
        connect(setup, &ModelSetupManager::itemReady, this,
                [this](const QString &, const QString &, const QString &group) {
                    // Files of other model groups do not affect the waiting recordings.
                    if (group == QLatin1String("diarization"))
                        scheduleWaitingRun();
                });
    }
    emit readyChanged();
}

// The segmentation and embedding files must exist. The call embedding model may be absent, but if
// it is present and marked as damaged it blocks readiness too.
bool DiarizationManager::isReady() const
{
    return m_modelSetup && QFileInfo(m_modelSetup->resolvedDiarizationSegmentationPath()).isFile()
           && QFileInfo(m_modelSetup->resolvedDiarizationEmbeddingPath()).isFile() && !modelsUnusable();
}

bool DiarizationManager::modelsUnusable() const
{
    if (!m_modelSetup)
        return false;
    for (const QString &path : {m_modelSetup->resolvedDiarizationSegmentationPath(),
                                m_modelSetup->resolvedDiarizationEmbeddingPath(),
                                m_modelSetup->resolvedCallEmbeddingPath()}) {
        // An empty path means that the model is not there, which is not damage. One marked file is
        // enough to hold back every run, whichever audio it would use.
        if (!path.isEmpty() && DamagedModels::isMarked(path))
            return true;
    }
    return false;
}

void DiarizationManager::waitForModels(int recordingId)
{
    log(Logger::INFO, QStringLiteral("[DiarizationManager] Recording %1: speakers wait for a speaker model that can be used")
                          .arg(recordingId));
    // The wait is recorded as a status in the library, not in a member, and runNextWaiting finds
    // the recording again by that status.
    storeStatus(recordingId, kWaiting);
}

void DiarizationManager::scheduleWaitingRun()
{
    // After the handlers of the signal that brought us here: the queue's own runs go first.
    QMetaObject::invokeMethod(this, &DiarizationManager::runNextWaiting, Qt::QueuedConnection);
}

// Starts at most one recording. The end of that job schedules this method again, so the waiting
// ones are worked off one after another.
void DiarizationManager::runNextWaiting()
{
    // If a job is running nothing is lost: its end schedules another attempt.
    if (m_currentRecordingId >= 0 || !recordingLibrary || !isReady())
        return;
    for (int id : recordingLibrary->recordingIdsByDiarizationStatus(kWaiting)) {
        // A recording in the queue gets its speakers from its own pass.
        const std::unique_ptr<Recording> row(recordingLibrary->getRecording(id));
        // Skipped without touching the status, so it still counts as waiting if its own pass does
        // not change that.
        if (row && row->needsProcessing())
            continue;
        if (row && !row->transcription().isEmpty() && diarize(id))
            return;
        // A recording that is gone, has no transcript or could not be started leaves the waiting
        // list here; otherwise it would be tried again after every job.
        storeStatus(id, QStringLiteral("none"));
    }
}

// A status that cannot be stored is logged and the run goes on.
void DiarizationManager::storeStatus(int recordingId, const QString &status)
{
    if (recordingLibrary && !recordingLibrary->setDiarizationStatus(recordingId, status))
        log(Logger::WARNING, QStringLiteral("[DiarizationManager] Recording %1: status \"%2\" not stored")
                                 .arg(recordingId)
                                 .arg(status));
}

bool DiarizationManager::diarize(int recordingId, int speakerCount, bool applyOnFinish, QString mixedAudio)
{
    // These refusals leave lastError as it was; the missing audio file below is the one that sets
    // a message.
    if (m_currentRecordingId >= 0 || !recordingLibrary || !isReady() || recordingId < 0)
        return false;

    const std::unique_ptr<Recording> recording(recordingLibrary->getRecording(recordingId));
    if (!recording || !QFileInfo(recording->filePath()).isFile()) {
        m_lastError = tr("The audio file of this recording was not found.");
        emit lastErrorChanged();
        return false;
    }
    const QString filePath = recording->filePath();

    DiarizationConfig config;
    config.segmentationModel = m_modelSetup->resolvedDiarizationSegmentationPath();
    config.embeddingModel = m_modelSetup->resolvedDiarizationEmbeddingPath();
    // A count from the caller wins over the one stored for the recording. A value of 0 leaves the
    // number to the clustering threshold.
    config.numSpeakers = speakerCount > 0 ? speakerCount : recordingLibrary->speakerCount(recordingId);
    log(Logger::INFO, QStringLiteral("[Diarization] recording %1: speakers=%2").arg(recordingId).arg(countText(config.numSpeakers)));

    const bool legacy = m_modelSetup->usingLegacyDiarizationEmbedding();
    const QString systemTrack = LibraryPaths::systemTrackPathFor(filePath);
    QString audio;
    QString input;
    if (QFileInfo(systemTrack).isFile()) {
        audio = systemTrack;
        // The count covers the whole recording, while this track is searched for one speaker
        // fewer: 3 become 2.
        if (config.numSpeakers >= 1)
            config.numSpeakers -= 1;
        const QString call = m_modelSetup->resolvedCallEmbeddingPath();
        if (!call.isEmpty()) {
            // Model and threshold are changed together. Each threshold belongs to one pairing of
            // model and kind of audio, so replacing one without the other would shift how readily
            // voices are merged.
            config.embeddingModel = call;
            config.threshold = m_systemTrackCallThreshold;
            input = QStringLiteral("system track, TitaNet");
        } else {
            config.threshold = m_systemTrackThreshold;
            input = QStringLiteral("system track");
        }
    } else {
        const bool useMixed = !mixedAudio.isEmpty() && QFileInfo(mixedAudio).isFile();
        // A mixed file that is missing by now is no error; the recording's own file takes its
        // place.
        audio = useMixed ? mixedAudio : filePath;
        LoudnessEnvelope envelope;
        // channels is read after a successful load. An envelope that is missing or does not have
        // two channels sends the audio down the plain mixed path.
        const bool callMix = envelope.load(LibraryPaths::sidecarPathFor(filePath)) && envelope.channels == 2;
        if (callMix) {
            // A call mix keeps the default embedding model even when a call model is installed.
            config.threshold = legacy ? 1.0f : m_callMixThreshold;
            input = QStringLiteral("call mix");
        } else {
            const QString call = m_modelSetup->resolvedCallEmbeddingPath();
            if (!call.isEmpty()) {
                config.embeddingModel = call;
                config.threshold = m_mixedCallThreshold;
                input = QStringLiteral("mixed audio, TitaNet");
            } else {
                config.threshold = legacy ? 1.0f : m_mixedThreshold;
                // Set just for plain mixed audio without a call model, and then only if nobody
                // gave a count.
                config.forceTwoWhenOne = config.numSpeakers == 0;
                input = QStringLiteral("mixed audio");
            }
        }
    }

    // Kept for the log line that applyResult writes. A threshold of 0 records that the number of
    // speakers was given and is printed as "count given".
    m_runInfo.insert(recordingId, {input, config.numSpeakers <= 0 ? config.threshold : 0.0f, 0, false});
    m_applyOnFinish = applyOnFinish;
    // A result kept from an earlier run of this recording is replaced by the new run.
    m_pendingTurns.remove(recordingId);
    // The slot is taken before any signal goes out, so a handler that calls diarize again is
    // refused.
    m_currentRecordingId = recordingId;
    m_currentAudio = audio;
    m_progress = 0;
    m_lastError.clear();
    m_cancelled = false;

    storeStatus(recordingId, QStringLiteral("running"));
    emit runningChanged();
    emit progressChanged();
    emit lastErrorChanged();
    log(Logger::INFO, QStringLiteral("[DiarizationManager] Starting for recording %1 (%2 speakers)")
                          .arg(recordingId)
                          .arg(countText(speakerCount)));
    // Cleared here rather than when the worker starts, so a cancel between now
    // and the start of the job is kept.
    m_worker->engine.cancelRequested.store(false, std::memory_order_release);
    // Returning true means the job was handed over. Its outcome arrives later through finished or
    // failed.
    emit requestRun(recordingId, audio, config);
    return true;
}

void DiarizationManager::cancel()
{
    if (m_currentRecordingId < 0)
        return;
    // Two flags are needed: the engine's stops the work, and m_cancelled discards a result that
    // was already on its way. The slot stays taken until the worker answers.
    m_cancelled = true;
    m_worker->engine.cancelRequested.store(true, std::memory_order_release);
}

void DiarizationManager::onWorkerProgress(int recordingId, int percent)
{
    // Drops progress of a job that is no longer current, and repeats of the same percentage.
    if (recordingId != m_currentRecordingId || percent == m_progress)
        return;
    m_progress = percent;
    emit progressChanged();
}

void DiarizationManager::onWorkerDone(int recordingId, QList<DiarizationTurn> turns, int numSpeakers, bool forcedTwo)
{
    if (recordingId != m_currentRecordingId)
        return;
    if (m_cancelled) {
        // The result crossed the cancel: the user asked for nothing to change.
        onWorkerFailed(recordingId, kCancelled);
        return;
    }
    log(Logger::INFO, QStringLiteral("[DiarizationManager] Recording %1: %2 turns, %3 raw speakers")
                          .arg(recordingId)
                          .arg(turns.size())
                          .arg(numSpeakers));
    auto info = m_runInfo.find(recordingId);
    if (info != m_runInfo.end()) {
        info->rawSpeakers = numSpeakers;
        info->forcedTwo = forcedTwo;
    }
    int count = 0;
    if (m_applyOnFinish) {
        count = applyResult(recordingId, turns, {});
        // applyResult has already set the message and the "failed" status, so the job goes
        // straight to endJob and not through onWorkerFailed.
        if (count < 0) {
            endJob(recordingId, m_lastError);
            return;
        }
        storeStatus(recordingId, QStringLiteral("done"));
    } else {
        // The status stays "running" and finished reports a count of 0 until applyPending stores
        // the speakers or discardPending drops them.
        m_pendingTurns.insert(recordingId, turns);
    }
    // Freed before the signals, so a handler of finished can start the next recording directly.
    // The waiting run is queued and comes after it.
    m_currentRecordingId = -1;
    emit runningChanged();
    emit finished(recordingId, count);
    scheduleWaitingRun();
}

void DiarizationManager::onWorkerFailed(int recordingId, QString error)
{
    if (recordingId != m_currentRecordingId)
        return;
    log(Logger::WARNING, QStringLiteral("[DiarizationManager] Recording %1 failed: %2")
                             .arg(recordingId)
                             .arg(Logger::withFileTag(error, m_currentAudio)));
    // A cancel leaves no error to show, yet the failed signal still carries its text so that
    // listeners can tell the two apart.
    m_lastError = error == kCancelled ? QString() : error;
    // If a model was marked as damaged, the recording waits for a usable file instead of ending as
    // "failed". A cancel does not take this branch.
    if (!m_lastError.isEmpty() && modelsUnusable())
        waitForModels(recordingId);
    else
        storeStatus(recordingId, m_lastError.isEmpty() ? QStringLiteral("none") : QStringLiteral("failed"));
    endJob(recordingId, error);
}

void DiarizationManager::endJob(int recordingId, const QString &error)
{
    // Reset before the signals: a handler may start a new job from here, and its cancel state must
    // not be wiped afterwards. The slot is likewise freed before failed is emitted.
    m_cancelled = false;
    emit lastErrorChanged();
    m_currentRecordingId = -1;
    emit runningChanged();
    emit failed(recordingId, error);
    scheduleWaitingRun();
}

int DiarizationManager::applyPending(int recordingId)
{
    return applyPending(recordingId, {});
}

// Segments that still carry their words allow a transcript segment to be split where the speaker
// changes; the overload above passes none and so does without splitting. A return of 0 can mean no
// kept result or a failed save, and the latter also emits failed.
int DiarizationManager::applyPending(int recordingId, const QList<TranscriptionSegment> &segments)
{
    auto it = m_pendingTurns.find(recordingId);
    if (it == m_pendingTurns.end())
        return 0;
    // Copied because the erase ends the iterator. The kept result is gone before it is applied, so
    // a failed save cannot be repeated from it.
    const QList<DiarizationTurn> turns = *it;
    m_pendingTurns.erase(it);
    const int count = applyResult(recordingId, turns, segments);
    if (count < 0) {
        emit lastErrorChanged();
        emit failed(recordingId, m_lastError);
        return 0;
    }
    storeStatus(recordingId, QStringLiteral("done"));
    return count;
}

void DiarizationManager::discardPending(int recordingId)
{
    // A kept result holds the status at "running"; dropping it ends the run.
    const bool kept = m_pendingTurns.remove(recordingId) > 0;
    // The second condition also ends a "running" status that neither a kept result nor the current
    // job accounts for.
    if (kept || (recordingId != m_currentRecordingId && recordingLibrary
                 && recordingLibrary->diarizationStatus(recordingId) == QLatin1String("running")))
        storeStatus(recordingId, QStringLiteral("none"));
}

// Merges the turns with the stored transcript, rebuilds the speaker list and carries user-given
// names over. Returns the number of listed speakers, 0 without a library or stored segments, and
// -1 when saving failed.
int DiarizationManager::applyResult(int recordingId, const QList<DiarizationTurn> &turns,
                                    const QList<TranscriptionSegment> &given)
{
    if (!recordingLibrary)
        return 0;

    QHash<int, QString> labelOf;
    QHash<int, QString> nameOf;
    for (const QVariant &row : recordingLibrary->getSpeakers(recordingId)) {
        const QVariantMap speaker = row.toMap();
        const int id = speaker.value(QStringLiteral("id")).toInt();
        labelOf.insert(id, speaker.value(QStringLiteral("label")).toString());
        nameOf.insert(id, speaker.value(QStringLiteral("displayName")).toString());
    }

    QList<TranscriptionSegment> segments;
    QList<int> oldIds;
    QList<QString> oldLabels;
    for (const QVariant &row : recordingLibrary->getTimecodes(recordingId)) {
        const QVariantMap timecode = row.toMap();
        TranscriptionSegment segment;
        segment.startTime = timecode.value(QStringLiteral("startTime")).toDouble();
        segment.endTime = timecode.value(QStringLiteral("endTime")).toDouble();
        segment.text = timecode.value(QStringLiteral("text")).toString();
        // The new speaker travels in the separate list of labels, matched by index. The previous
        // id is kept in oldIds, because the names are moved by it later.
        segment.speakerId = -1;
        segments.append(segment);
        const int oldId = timecode.value(QStringLiteral("speakerId")).toInt();
        oldIds.append(oldId);
        oldLabels.append(labelOf.value(oldId));
    }
    if (segments.isEmpty())
        return 0;

    int splitCount = 0;
    // Words are borrowed when both lists have the same length and the starts differ by less than
    // 0.05 s: 12.00 pairs with 12.03 but not with 12.06. With different lengths the indexes cannot
    // be matched, so no splitting is tried.
    if (given.size() == segments.size()) {
        for (qsizetype i = 0; i < segments.size(); ++i)
            if (std::abs(segments[i].startTime - given[i].startTime) < 0.05)
                segments[i].words = given[i].words;
        QList<int> origin;
        splitCount = SpeakerAssign::splitAtSpeakerChanges(segments, oldLabels, turns, 1.0, &origin);
        // Splitting lengthens the segment list, and oldIds must stay parallel to it. If the second
        // of two segments was cut in two, origin is 0, 1, 1 and the ids 7, 9 become 7, 9, 9.
        if (splitCount > 0) {
            QList<int> rebuilt;
            rebuilt.reserve(origin.size());
            for (int source : origin)
                rebuilt.append(oldIds.value(source, -1));
            oldIds = rebuilt;
        }
    }

    SpeakerAssign::ClusterOptions options;
    options.minShare = 0.03;
    options.minSeconds = 5.0;
    options.keepSeconds = 20.0;
    options.maxSpeakers = 8;
    options.maxGapSeconds = 1.0;
    int speakerCount = 0;
    int foldedCount = 0;
    const QList<QString> labels =
        SpeakerAssign::assignClusters(segments, oldLabels, turns, options, &speakerCount, &foldedCount);

    // Builds the stored order: "me" first, then speaker_1 up to the count, then other labels as
    // they first appear. Empty labels and duplicates are left out.
    QStringList list;
    if (labels.contains(QStringLiteral("me")))
        list.append(QStringLiteral("me"));
    for (int n = 1; n <= speakerCount; ++n)
        list.append(QStringLiteral("speaker_%1").arg(n));
    for (const QString &label : labels)
        if (!label.isEmpty() && !list.contains(label))
            list.append(label);

    // Names the user gave follow the new speaker that took at least 60 % of
    // the old speaker's talk time.
    QHash<QString, QString> names;
    // Adds up where each named speaker's time went. If 100 s were theirs and 70 s now belong to
    // speaker_2, the name moves there; with 55 s as the largest part it is dropped.
    for (auto it = nameOf.cbegin(); it != nameOf.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        QMap<QString, double> perLabel; // sorted, so equal sums go to the first label
        double total = 0.0;
        for (qsizetype i = 0; i < segments.size(); ++i) {
            if (oldIds.value(i, -1) != it.key())
                continue;
            // A segment whose end lies before its start counts as 0 and cannot reduce the sums.
            const double length = std::max(segments[i].endTime - segments[i].startTime, 0.0);
            perLabel[labels.value(i)] += length;
            total += length;
        }
        QString best;
        double bestSum = -1.0;
        for (auto p = perLabel.cbegin(); p != perLabel.cend(); ++p)
            if (p.value() > bestSum) {
                best = p.key();
                bestSum = p.value();
            }
        // best is empty when most of the time went to segments without a speaker; the name then
        // has nowhere to go.
        if (!best.isEmpty() && total > 0.0 && bestSum >= 0.6 * total && list.contains(best))
            names.insert(best, it.value());
    }

    // Speakers, names, segments and labels are handed over in one call, and segments and labels
    // must have the same length and order.
    if (!recordingLibrary->replaceSpeakersAndTimecodes(recordingId, list, QStringLiteral("diarization"), names,
                                                       segments, labels)) {
        m_lastError = tr("The speakers could not be saved.");
        storeStatus(recordingId, QStringLiteral("failed"));
        log(Logger::WARNING, QStringLiteral("[DiarizationManager] Recording %1: speakers not stored; the transcript "
                                            "is unchanged")
                                 .arg(recordingId));
        return -1;
    }

    // Taken out after a successful save, as nothing needs it later. If there is no entry, default
    // values are logged and the input shows as "?".
    const DiarizationRunInfo info = m_runInfo.take(recordingId);
    log(Logger::INFO,
        QStringLiteral("[DiarizationManager] Recording %1: %2 speaker(s) after merging (input %3, threshold %4, %5 "
                       "raw%6, %7 folded, %8 segment(s) split)")
            .arg(recordingId)
            .arg(list.size())
            .arg(info.input.isEmpty() ? QStringLiteral("?") : info.input)
            .arg(info.threshold > 0.0f ? QString::number(info.threshold, 'f', 2) : QStringLiteral("count given"))
            .arg(info.rawSpeakers)
            .arg(info.forcedTwo ? QStringLiteral(", two forced") : QString())
            .arg(foldedCount)
            .arg(splitCount));
    // Sent after the save, so listeners that reload find the new speakers.
    emit recordingLibrary->speakersUpdated(recordingId);
    // The size of the list counts "me" and carried-over labels too, so it can be larger than
    // speakerCount.
    return int(list.size());
}
