#pragma once

#include "Managers/RecordingWriter.h"

#include <QString>
#include <QStringList>

#include <functional>

// Turns a part file into the finished recording: a mono 16-bit FLAC file at the
// take's rate (system sound lined up with the microphone, echo removed where it
// pays, local voice balanced, loudness normalised), its loudness side file and,
// for two-source takes, the far side alone at 16 kHz. Stateless; finalize runs
// on the audio manager's finishing thread.
class AudioFinalizer
{
public:
    struct Result
    {
        QString outputPath;
        qint64 frames = 0;
        int sampleRate = 0;
        int durationSeconds = 0;
        qint64 startedAtMs = 0;
        bool echoCancelled = false;
        double micGainDb = 0.0;
        int systemShiftMs = 0;
    };

    static bool inspectPart(const QString &path, RecordingWriter::PartHeader *header, qint64 *frames,
                            QString *error);
    // progress receives a percentage and returns false to cancel.
    static bool finalize(const QString &partPath, const QString &outputPath, const QString &sidecarPath,
                         Result *result, QString *error, const std::function<bool(int)> &progress = {});
    static QStringList findOrphanedParts(const QString &dir);

    static QString sidecarPathFor(const QString &audioPath);
    static QString systemTrackPathFor(const QString &audioPath);
    static bool recordedInTolvan(const QString &audioPath);

    static constexpr int SystemTrackRate = 16000;
};
