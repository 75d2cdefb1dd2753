#pragma once

#include "Audio/RecordingWriter.h"

#include <QDateTime>
#include <QSet>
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

    // Accepts only what the writer writes: its rate, one or two channels, a
    // known layout and finite gains within 0..2.
    static bool inspectPart(const QString &path, RecordingWriter::PartHeader *header, qint64 *frames,
                            QString *error);
    // progress receives a percentage and returns false to cancel. With keepPart
    // the part file stays after success, for the caller to remove once the
    // recording is safely in the library (removePart).
    static bool finalize(const QString &partPath, const QString &outputPath, const QString &sidecarPath,
                         Result *result, QString *error, const std::function<bool(int)> &progress = {},
                         bool keepPart = false);
    static void removePart(const QString &partPath);

    // How the echo pass cuts a take: segments of segmentSeconds, each one's
    // canceller adapting first on the warmupSeconds before it and, when the
    // far side talked less than warmupTalkSeconds there, also on where it
    // talked further back; run on up to `threads` threads at once (0: half the
    // processors). The result depends on the cut, never on the threads.
    struct EchoPassLayout
    {
        int segmentSeconds = 240;
        int warmupSeconds = 20;
        int threads = 0;
        int warmupTalkSeconds = 15;
    };
    static EchoPassLayout echoPassLayout();
    static void setEchoPassLayout(const EchoPassLayout &layout);
    // Usable part files no one is writing or finishing, oldest first.
    static QStringList findOrphanedParts(const QString &dir);
    // Whether a writer or a finishing thread (of any process) holds the part.
    static bool partInUse(const QString &path);

    // Part files in dir whose header is damaged: each gets a header worked out
    // from its size and content at the writer's rate, or is moved aside as
    // "<name>.damaged" when that cannot be decided; parts without a single sample
    // are removed. Every case is logged. Returns how many parts were repaired.
    static int repairDamagedParts(const QString &dir);

    static constexpr int SystemTrackRate = 16000;
};
