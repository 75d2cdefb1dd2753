// Voice-activity detection with the bundled model over an hour of generated speech
// with pauses: how long it takes, and how much of the audio it passes to the decoder.
//   scripts/tolvan shell -- build/bench/bench_vad [minutes [threads]]
// (defaults: 60 minutes, 1 thread). The model reads 32 ms windows one after the
// other, each a graph of small steps: with more threads the waits between steps
// cost more than the work, and on a busy machine far more.
#include "TestSupport.h"
#include "Audio/AudioMixUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <ggml-backend.h>
#include <whisper.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int minutes = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 60;
    const int threads = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 1;
    ggml_backend_load_all();

    QTemporaryDir dir;
    const QStringList lines = {
        QStringLiteral("Thanks for joining, let us start with the quarterly numbers."),
        QStringLiteral("The second item is the hiring plan for the next two quarters."),
        QStringLiteral("I think we should move the release by a week to be safe."),
        QStringLiteral("Could you send the notes to everyone after the call?"),
    };
    std::vector<std::vector<float>> clips;
    for (int i = 0; i < lines.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("clip%1.wav").arg(i));
        std::vector<float> samples;
        QString error;
        if (!TestSupport::makeSpeech(path, lines[i]) || !AudioMixUtils::readMonoResampled(path, 16000, samples, &error)) {
            std::fprintf(stderr, "cannot make speech: %s\n", qPrintable(error));
            return 1;
        }
        clips.push_back(std::move(samples));
    }

    // Clips with pauses of 0.2 to 6 s between them, to the wanted length.
    const size_t total = size_t(minutes) * 60 * 16000;
    std::vector<float> audio;
    audio.reserve(total);
    QRandomGenerator rng(7);
    size_t speechSamples = 0;
    for (size_t i = 0; audio.size() < total; ++i) {
        const auto &clip = clips[i % clips.size()];
        audio.insert(audio.end(), clip.begin(), clip.end());
        speechSamples += clip.size();
        audio.resize(audio.size() + size_t(rng.bounded(200, 6000)) * 16, 0.0f);
    }
    audio.resize(total);

    whisper_vad_context_params cparams = whisper_vad_default_context_params();
    cparams.n_threads = threads;
    cparams.use_gpu = false;
    const QString model = QDir(QStringLiteral(TOLVAN_SOURCE_DIR)).filePath(QStringLiteral("resources/ggml-silero-v6.2.0.bin"));
    whisper_vad_context *vad = whisper_vad_init_from_file_with_params(model.toLocal8Bit().constData(), cparams);
    if (!vad) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(model));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const bool ok = whisper_vad_detect_speech(vad, audio.data(), int(audio.size()));
    whisper_vad_segments *segments = ok ? whisper_vad_segments_from_probs(vad, whisper_vad_default_params()) : nullptr;
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!segments) {
        std::fprintf(stderr, "detection failed\n");
        return 1;
    }
    double passed = 0;
    const int n = whisper_vad_segments_n_segments(segments);
    for (int i = 0; i < n; ++i)
        passed += (whisper_vad_segments_get_segment_t1(segments, i) - whisper_vad_segments_get_segment_t0(segments, i)) / 100.0;
    whisper_vad_free_segments(segments);
    whisper_vad_free(vad);

    const double audioSeconds = audio.size() / 16000.0;
    std::printf("voice activity over %d min of speech with pauses (%d thread%s, CPU)\n", minutes, threads,
                threads == 1 ? "" : "s");
    std::printf("  detection: %.2f s (%.0fx real time)\n", seconds, audioSeconds / seconds);
    std::printf("  segments: %d, passed to the decoder: %.1f %% of the audio (speech clips make up %.1f %%)\n", n,
                100.0 * passed / audioSeconds, 100.0 * speechSamples / double(audio.size()));
    return 0;
}
