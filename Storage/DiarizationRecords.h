#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// Value records of speaker identification. Plain copyable values; a copy is the
// only way one crosses a thread.

// One speaker turn of a diarization result.
struct DiarizationTurn
{
    double start = 0.0; // seconds from the start of the audio
    double end = 0.0;
    int speaker = -1;   // cluster number from 0 upwards; -1: none
};

// The settings of one speaker identification job.
struct DiarizationConfig
{
    QString segmentationModel;
    QString embeddingModel;
    int numSpeakers = 0;      // 0 or less: found by the distance threshold
    float threshold = 1.0f;   // clustering distance threshold for the automatic count
    int threads = 0;          // 0 or less: automatic
    QString ffmpegPath;       // empty: the converter's own default
    bool forceTwoWhenOne = false; // one speaker found: try two, keep a plausible second voice
};

Q_DECLARE_METATYPE(DiarizationTurn)
Q_DECLARE_METATYPE(DiarizationConfig)
