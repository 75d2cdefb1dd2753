#pragma once

#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <functional>

#include "Utils/CrashReporter.h"

class AnalyticsManager;
class ModelSetupManager;
class ProcessingQueueManager;
class Recording;
class RecordingManager;

// The usage events the start-up code raises from the managers' signals. Holds plain
// pointers, filled in as start-up makes the managers, and the little state that ties
// events of one recording or one download run together.
class UsageEvents
{
public:
    AnalyticsManager *analytics = nullptr;
    RecordingManager *recordings = nullptr;
    ModelSetupManager *modelSetup = nullptr;
    ProcessingQueueManager *queue = nullptr;
    // Where an event goes; empty: AnalyticsManager::track.
    std::function<void(const QString &name, const QVariantMap &properties)> sink;

    // A "processing_paused" was recorded and no model item became ready since.
    bool processingPausedSent = false;
    // Recordings whose transcript was saved since their last "processing_finished".
    QSet<int> transcriptSavedIds;
    // Recordings whose saved transcript was the installation's first.
    QSet<int> firstTranscriptIds;
    QElapsedTimer downloadRunTimer;
    bool lastDownloading = false;

    // The file kind of a recording: one of the known audio and video suffixes,
    // "other", or "none" (no recording, no suffix).
    static QString fileExtCategory(const Recording *recording);
    // Bytes as whole GiB, to the nearest (a half counts upwards).
    static int wholeGiB(quint64 bytes);
    // "clean", "stopped", "crash" or "unclean_exit".
    static QString previousExit(const CrashReporter::PreviousSession &previous);
    // "record" for a take of this program, else "import".
    static QString source(const Recording *recording);

    void appOpen(const CrashReporter::PreviousSession &previous);
    // One "processing_finished" per recording an unclean previous run left mid-processing.
    void resumedRuns(const CrashReporter::PreviousSession &previous);
    void gpuProbeFinished(const QString &engine, const QString &backend, const QString &outcome,
                          const QString &exitCode, int seconds);
    void recordingCompleted(int durationSeconds);
    void recordingDiscarded(const QString &reason);
    // Model setup checks its files on every pause; one event per pause episode.
    void processingPaused(const QString &reason);
    void rearmProcessingPaused() { processingPausedSent = false; }
    void transcriptReady(int recordingId, bool suspect);
    void recordingCancelled(int recordingId);
    void recordingDeleted(int recordingId);
    void processingFinished(int recordingId, const QString &outcome, const QString &reason);
    void modelDownloads();

private:
    void record(const QString &name, const QVariantMap &properties);
    void addTimingProperties(QVariantMap &properties) const;
};
