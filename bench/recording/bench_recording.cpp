// Writes a 60-minute two-source take through the recording writer, then finishes
// it; prints CPU seconds per hour of audio for the writer and wall seconds for
// the finaliser. Goals: the writer under 1 % of one core (36 s per hour), the
// finaliser at least 60 times faster than real time (under 60 s per hour).
//   bench_recording [minutes] [folder]
#include "Audio/AudioFinalizer.h"
#include "Audio/RecordingWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <thread>

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int minutes = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
    QTemporaryDir tmp;
    const QString dir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.path();
    const QString part = dir + QStringLiteral("/bench_record.part");
    const QString output = dir + QStringLiteral("/bench_record.flac");
    const QString sidecar = dir + QStringLiteral("/sidecars/bench_record.spk");
    constexpr int rate = 48000;

    // Ten seconds of far-side bursts and a microphone that hears them 40 ms late,
    // looped: generating the audio is not the writer's cost.
    const size_t pattern = size_t(rate) * 10;
    std::vector<float> far(pattern), mic(pattern);
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    std::uniform_real_distribution<float> level(0.05f, 0.3f);
    float farLevel = 0.0f;
    for (size_t t = 0; t < pattern; ++t) {
        const bool farTalks = (t / (rate / 5)) % 5 < 3;
        if (t % (rate / 5) == 0)
            farLevel = level(rng);
        far[t] = farTalks ? farLevel * noise(rng) : 0.0f;
        const size_t lag = rate / 25;
        mic[t] = (farTalks ? 0.0f : 0.1f * noise(rng)) + (t >= lag ? 0.5f * far[t - lag] : 0.0f);
    }

    RecordingWriter writer;
    QString error;
    if (!writer.start({part}, &error)) {
        std::fprintf(stderr, "start failed: %s\n", qPrintable(error));
        return 1;
    }
    const qint64 t0 = writer.startNs();
    const size_t buffer = rate / 100; // 10 ms, as a capture callback delivers
    const size_t total = size_t(rate) * 60 * size_t(minutes);
    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (size_t at = 0; at < total; at += buffer) {
        const size_t off = at % pattern;
        const qint64 stamp = t0 + qint64(double(at) * 1e9 / rate);
        writer.push(RecordingWriter::Mic, mic.data() + off, buffer, stamp);
        writer.push(RecordingWriter::System, far.data() + off, buffer, stamp);
        // Never more than a second ahead of the writer, as in a live take.
        if (at % size_t(rate) == 0) {
            while (writer.framesWritten() + quint64(rate) < at)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    if (!writer.stop(&error)) {
        std::fprintf(stderr, "stop failed: %s\n", qPrintable(error));
        return 1;
    }
    const double writerCpu = cpuSeconds() - cpuStart;
    const double hours = double(minutes) / 60.0;
    std::printf("writer: %d min, %.1f MB, %.2f CPU s per hour of audio (%.3f %% of one core), %.1f s wall, dropped %llu/%llu\n",
                minutes, double(QFileInfo(part).size()) / 1e6, writerCpu / hours, writerCpu / hours / 36.0,
                double(wall.elapsed()) / 1000.0, (unsigned long long)writer.droppedSamples(RecordingWriter::Mic),
                (unsigned long long)writer.droppedSamples(RecordingWriter::System));

    wall.restart();
    AudioFinalizer::Result result;
    if (!AudioFinalizer::finalize(part, output, sidecar, &result, &error, {})) {
        std::fprintf(stderr, "finalize failed: %s\n", qPrintable(error));
        return 1;
    }
    const double finalizeSeconds = double(wall.elapsed()) / 1000.0;
    std::printf("finaliser: %.1f s per hour of audio (%.0fx real time), echo %s, FLAC %.1f MB\n",
                finalizeSeconds / hours, double(minutes) * 60.0 / finalizeSeconds,
                result.echoCancelled ? "cancelled" : "left", double(QFileInfo(output).size()) / 1e6);
    return 0;
}
