#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace TestSupport {

// Stand-ins for the speaker models, written by
// tests/support/make_speaker_onnx.py with python3-onnx: the real input and
// output names, shapes and metadata; segmentation follows loudness, the voice
// vector follows pitch (a low and a high voice lie far apart).
enum class SpeakerModel { Segmentation, Embedding, Nemo };
// The first two are refused at load; the others load and fail when run: a
// reshape no input fits, 5 segmentation classes, a voice vector as long as the
// input has frames, a vector of NaN; a segmentation model that runs one window
// but no batch of several (declared so, or folded into one row by its graph).
enum class SpeakerModelFault {
    None,
    NoMetadata,
    WrongNames,
    RunFails,
    FiveClasses,
    VectorPerFrame,
    NotANumber,
    BatchOfOneDeclared,
    BatchFoldedIntoOne
};

// Writes the model into dir (reused when already there) and returns its path;
// empty on failure. windowSamples applies to the segmentation model.
QString makeSpeakerModel(const QString &dir, SpeakerModel kind, SpeakerModelFault fault = SpeakerModelFault::None,
                         int windowSamples = 32000);

// Pitches of two voices the stand-in embedding tells far apart.
constexpr double kLowVoice = 200.0;
constexpr double kHighVoice = 3000.0;

// One stretch of a generated voice: a tone with vibrato (frequency 0: silence).
struct Voice
{
    double seconds = 0.0;
    double frequency = 0.0;
};

// 16 kHz mono samples of the voices one after another.
std::vector<float> voiceSamples(const QList<Voice> &voices);
// The same, written as a 16 kHz mono 16-bit WAV file.
bool writeVoices(const QString &path, const QList<Voice> &voices);

} // namespace TestSupport
