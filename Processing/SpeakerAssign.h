#pragma once

#include "Storage/DiarizationRecords.h"
#include "Storage/TranscriptionRecords.h"

#include <QList>
#include <QString>

class LoudnessEnvelope;

// Attaches speakers to transcript segments: "me"/"others" from a two-channel
// loudness envelope, and "speaker_N" labels from diarization turns. Static
// rules without state.
namespace SpeakerAssign {

// Written by assignMeOthers.
struct Analysis
{
    float micFloor = 0.0f;
    float systemFloor = 0.0f;
    float echoCoupling = 0.0f; // share of the system sound that reaches the microphone, 0..1
};

struct ClusterOptions
{
    double minShare = 0.03;     // least share of the total talk time for a cluster but the largest
    double minSeconds = 5.0;    // least talk time for a cluster but the largest
    double keepSeconds = 20.0;  // talk time that keeps a cluster under minShare
    int maxSpeakers = 8;
    double maxGapSeconds = 1.0; // how far a segment without overlap may reach for a turn
};

// Attribution codes of assignMeOthers.
enum Code { Undecided = -1, Me = 0, Others = 1 };

// One code per segment. Everything stays Undecided, and analysis untouched,
// unless the envelope has two channels (microphone, system) with data.
QList<int> assignMeOthers(const LoudnessEnvelope &envelope,
                          const QList<TranscriptionSegment> &segments, Analysis *analysis);

// Cuts segments where the turns show a change of speaker, using word times.
// Replaces segments and labels (and origin, when given, with each piece's
// source index); returns how many source segments were cut.
int splitAtSpeakerChanges(QList<TranscriptionSegment> &segments, QList<QString> &labels,
                          const QList<DiarizationTurn> &turns, double minRunSeconds,
                          QList<int> *origin);

// One label per segment: "speaker_N" numbered by first appearance for the
// kept clusters; segments without a cluster keep their input label.
QList<QString> assignClusters(const QList<TranscriptionSegment> &segments,
                              const QList<QString> &labels, const QList<DiarizationTurn> &turns,
                              const ClusterOptions &options, int *speakerCount, int *foldedCount);

// Whether the second-largest speaker talks at least minSeconds and at least
// minShare of the total.
bool secondSpeakerPlausible(const QList<DiarizationTurn> &turns, double minSeconds,
                            double minShare);

} // namespace SpeakerAssign
