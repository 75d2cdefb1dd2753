// Decoding one hour of recorded audio (48 kHz mono 16-bit FLAC, as the recorder
// writes it) to the engines' 16 kHz mono through the shared decode cache.
// Goal: at least 200 times faster than real time.

#include "Audio/SharedAudio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <sndfile.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr int kSeconds = 3600;

bool writeHour(const QString &path)
{
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // Tones under noise, so the encoder and decoder have real work.
    std::mt19937 rng(7);
    std::normal_distribution<float> noise(0.0f, 0.02f);
    std::vector<float> second(kRate);
    bool ok = true;
    for (int s = 0; s < kSeconds && ok; ++s) {
        const double f = 180.0 + 40.0 * (s % 7);
        for (int i = 0; i < kRate; ++i) {
            const double t = double(s) + double(i) / kRate;
            second[i] = float(0.3 * std::sin(2.0 * M_PI * f * t)) + noise(rng);
        }
        ok = sf_writef_float(file, second.data(), kRate) == kRate;
    }
    sf_close(file);
    return ok;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hour.flac"));
    std::printf("writing one hour of 48 kHz mono FLAC...\n");
    std::fflush(stdout);
    if (!dir.isValid() || !writeHour(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }

    QElapsedTimer timer;
    const double cpuBefore = cpuSeconds();
    timer.start();
    QString error;
    const SharedAudio::Samples samples = SharedAudio::load(path, &error);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    if (!samples) {
        std::fprintf(stderr, "decode failed: %s\n", qPrintable(error));
        return 1;
    }

    // A second caller while the decode is held shares it at no cost.
    timer.restart();
    const SharedAudio::Samples again = SharedAudio::load(path, nullptr);
    const double sharedSeconds = double(timer.nsecsElapsed()) / 1e9;

    std::printf("decode + resample 1 h 48 kHz -> 16 kHz mono: %.2f s (%.0fx real time; goal >= 200x)\n", seconds,
                kSeconds / seconds);
    std::printf("CPU time of all threads: %.2f s (reading on one thread, resampling on up to %d more)\n", cpu,
                std::min(QThread::idealThreadCount(), 8));
    std::printf("samples: %zu (%.1f s at 16 kHz), %.0f MB\n", samples->size(), samples->size() / 16000.0,
                samples->size() * sizeof(float) / 1e6);
    std::printf("second load of the same file: %.6f s, shared: %s\n", sharedSeconds,
                again.get() == samples.get() ? "yes" : "no");
    return 0;
}
