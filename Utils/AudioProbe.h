#pragma once

#include <QString>

// Length and decodability of audio and video files, without converting them.
// libsndfile answers for the formats it reads; only otherwise is ffmpeg run,
// with short time-outs, and its text output read. Every function is reentrant
// and may run on any thread (each run has its own process).
class AudioProbe
{
public:
    struct CheckResult
    {
        int seconds = 0;   // whole seconds, 0 when unknown
        QString problem;   // empty when the file can be transcribed, else a problem code
        QString codec;     // first audio stream's codec, or the codec ffmpeg has no decoder for
        int channels = 0;  // the sound's channel count, 0 when unknown
        int sampleRate = 0; // the sound's sample rate in Hz, 0 when unknown
    };

    // The most channels a recording can have here: the converter's resampler
    // (ffmpeg's) mixes no more, and decoding reads a chunk of every channel at
    // once. A file that declares more is refused ("too_many_channels").
    static constexpr int kMaxChannels = 64;

    // The sample rates a recording can have here. Decoding makes 16 kHz of a file
    // whatever rate its header declares, so a rate far below any recording's (1 Hz,
    // 63 Hz) turns a few KiB into hundreds of MiB and seconds of resampling; the
    // slowest rates in use are 8 kHz and the old 5.5 and 6 kHz. The converter
    // (libsamplerate) changes a rate by at most 256 times: above 16 kHz x 256 it
    // cannot read a file at all. A file outside is refused ("bad_sample_rate").
    static constexpr int kMinSampleRate = 4000;
    static constexpr int kMaxSampleRate = 16000 * 256;
    static bool sampleRateReadable(int rate) { return rate >= kMinSampleRate && rate <= kMaxSampleRate; }

    // Maps ffmpeg's output to a problem code: "missing", "no_access", "no_decoder",
    // "no_audio", "unreadable" or "other". Writes the codec of a missing decoder to
    // `codec` when given.
    static QString classifyFfmpegError(const QString &output, QString *codec);

    // Whether the file's audio can be decoded, and its length (rounded up); a file
    // with more than kMaxChannels channels, or a sample rate outside kMinSampleRate to
    // kMaxSampleRate, cannot.
    // Blocks for up to 5 s + 30 s + 1 s when ffmpeg has to be asked.
    static CheckResult checkTranscribable(const QString &path, const QString &ffmpegPath);

    // Length in whole seconds, 0 when it cannot be learned. Blocks for up to
    // 3 s + 15 s + 1 s when ffmpeg has to be asked.
    static int durationSeconds(const QString &path, const QString &ffmpegPath, bool roundUp);

    // The argument that makes ffmpeg read `path` as a local file and nothing else:
    // the absolute path behind "file:", so that a name starting with "-" or holding
    // "http:" is never taken as an option or a protocol.
    static QString ffmpegInputArgument(const QString &path);

    // Length in frames and sample rate as libsndfile reports them; false when it
    // cannot open the file.
    static bool sndfileLength(const QString &path, qint64 *frames, int *sampleRate);
};
