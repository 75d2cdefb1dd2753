#pragma once

#include <QList>
#include <QString>

#include <functional>

// How the speech engine judges the spoken language of a whole recording: the
// audio is cut into 30-second windows, the loudest (at most five) are judged by
// whisper's detector one after another, and their probabilities are summed.
// The engine supplies the detector; what is here needs no model.
namespace LanguageDetection {

constexpr quint64 kWindowSamples = 480000;   // 30 s at 16 kHz; windows do not overlap
constexpr quint64 kShortestTail = 80000;     // 5 s: a shorter rest after the first window is left out
constexpr double kLoud = 0.005;              // root mean square, full scale 1.0
constexpr double kQuiet = 0.0005;
constexpr int kMaxWindows = 5;

struct Window
{
    quint64 offset = 0; // first sample
    quint64 count = 0;
    double loudness = 0.0; // root mean square of the samples
};

// The windows of the audio, in order, split into loud and quiet ones; quieter
// windows are dropped.
void cutWindows(const float *samples, quint64 count, QList<Window> *loud, QList<Window> *quiet);
// The windows worth judging, loudest first and at most five: the loud ones, or
// the quiet ones when nothing is loud; none when both are empty.
QList<Window> windowsToJudge(const float *samples, quint64 count);

// What whisper made of one window.
struct Judgement
{
    enum Kind { Skipped, Judged, Failed };
    Kind kind = Skipped; // Skipped: its spectrogram could not be computed
    int code = 0;        // the language id when judged, else the detector's negative code
};

struct Detector
{
    // Read before each window.
    std::function<bool()> cancelled;
    // Judges one window, filling one probability per language (indexed by
    // whisper's language id) when it returns Judged.
    std::function<Judgement(const Window &window, float *probabilities)> judge;
    // Whether the model was marked failed (the detector threw).
    std::function<bool()> runFailed;
};

struct Outcome
{
    QString language;        // whisper's code, or "" when nothing was decided
    bool gpuFailure = false; // the device failed before any window was judged
};

// Judges the windows in order and sums the probabilities; the language with the
// largest sum wins, the lower id on a tie. A detector failure with code -6 or -7
// before any judged window, or a throw, reports a GPU failure at once; after a
// judged window such a failure only skips the window.
Outcome judgeWindows(const QList<Window> &windows, const Detector &detector);

} // namespace LanguageDetection
