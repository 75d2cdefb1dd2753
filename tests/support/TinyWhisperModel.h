#pragma once

#include <QString>

namespace TestSupport {

// Shape of a generated whisper model. The defaults give the smallest model the
// engine accepts (a little over 6 MiB, multilingual vocabulary); the benchmark
// asks for the real sizes of a small model (384 wide, 4 + 4 layers, 6 heads).
struct WhisperModelOptions
{
    int state = 64;        // n_audio_state = n_text_state
    int heads = 2;         // n_audio_head = n_text_head
    int audioLayers = 1;
    int textLayers = 1;
    int textContext = 448;
    bool f16 = true;       // big matrices in half precision, as released models are
    quint32 seed = 1;      // the random parts are repeatable
    double segmentSeconds = 2.0; // length of each decoded segment
    // How many word tokens the decoder picks from (at most 256). With fewer, each
    // pick is surer: with 32 whisper keeps its first decode of a window, as with a
    // real model on clear speech, where the full 256 make it retry most windows
    // at higher temperatures.
    int words = 256;
};

// Writes a whisper model in ggml's file format: the 51,865-token multilingual
// vocabulary, whose tokens 0-255 are the single bytes (so a text has as many
// tokens as bytes) and whose other text tokens never match written text.
//
// Its decoder is built rather than trained: every decode window yields one
// segment of segmentSeconds holding one word token (which one depends on the
// sound and the position, so the text is noise), and a window starts where
// the last segment ended. Language detection answers English. The encoder is
// random. Returns false when the file cannot be written.
bool makeTinyWhisperModel(const QString &path, const WhisperModelOptions &options = {});

} // namespace TestSupport
