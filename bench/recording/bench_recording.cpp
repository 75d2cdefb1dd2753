// Writes a two-source take (60 minutes by default) through the recording
// writer, then finishes it in interleaved rounds: the finaliser as it runs
// (the echo pass in segments side by side) and the single echo pass it
// replaced, on the same part file. The far side says nothing in the 30 s
// before every 240 s edge, so every segment's warm-up has to reach back for
// the far side's talk. Prints CPU seconds per hour of audio for
// the writer, and for each finaliser its wall seconds per hour of audio and
// times real time (median, spread, the load at each round) with the time of
// each step; the rounds alternate which finaliser runs first. Goals: the writer under 1 % of one core (36 s per hour), the
// finaliser at least 60 times faster than real time on an idle machine.
//   bench_recording [minutes] [folder] [rounds]
#include "Audio/AudioFinalizer.h"
#include "Audio/RecordingWriter.h"

#include "BenchFigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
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
    std::vector<float> far(pattern), mic(pattern), quiet(pattern, 0.0f), micAlone(pattern);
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
        micAlone[t] = farTalks ? 0.0f : 0.1f * noise(rng);
        mic[t] = micAlone[t] + (t >= lag ? 0.5f * far[t - lag] : 0.0f);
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
        const bool farPause = at % (size_t(rate) * 240) >= size_t(rate) * 210;
        writer.push(RecordingWriter::Mic, (farPause ? micAlone : mic).data() + off, buffer, stamp);
        writer.push(RecordingWriter::System, (farPause ? quiet : far).data() + off, buffer, stamp);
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

    // Progress marks where each step ends: analysis 10 %, echo pass 40 %,
    // measuring 70 %, writing 100 %.
    struct Round
    {
        double wall = 0;
        double cpu = 0;
        std::array<double, 4> steps{};
        bool echoCancelled = false;
    };
    auto finish = [&](const AudioFinalizer::EchoPassLayout &layout, Round &round) {
        AudioFinalizer::setEchoPassLayout(layout);
        QElapsedTimer clock;
        clock.start();
        const double cpu0 = cpuSeconds();
        std::array<double, 4> marks{};
        const std::array<int, 4> ends{10, 40, 70, 100};
        auto progress = [&](int percent) {
            for (size_t i = 0; i < ends.size(); ++i)
                if (percent >= ends[i] && marks[i] == 0)
                    marks[i] = double(clock.nsecsElapsed()) / 1e9;
            return true;
        };
        AudioFinalizer::Result result;
        if (!AudioFinalizer::finalize(part, output, sidecar, &result, &error, progress, true)) {
            std::fprintf(stderr, "finalize failed: %s\n", qPrintable(error));
            return false;
        }
        round.wall = double(clock.nsecsElapsed()) / 1e9;
        round.cpu = cpuSeconds() - cpu0;
        double previous = 0;
        for (size_t i = 0; i < marks.size(); ++i) {
            round.steps[i] = std::max(0.0, marks[i] - previous);
            previous = std::max(previous, marks[i]);
        }
        round.echoCancelled = result.echoCancelled;
        return true;
    };

    const AudioFinalizer::EchoPassLayout segmented = AudioFinalizer::echoPassLayout();
    const AudioFinalizer::EchoPassLayout single{24 * 3600, 0, 1, 0};
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 3;
    std::vector<Round> ours, before;
    QStringList loads;
    for (int r = 0; r < rounds; ++r) {
        // Which side runs first alternates: the second finds the page cache and the
        // processor's clock as the first left them.
        Round a, b;
        const bool oursFirst = r % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool oursNow = (turn == 0) == oursFirst;
            loads << QStringLiteral("%1 %2").arg(oursNow ? QStringLiteral("ours") : QStringLiteral("single"),
                                                 BenchFigures::load());
            if (!finish(oursNow ? segmented : single, oursNow ? a : b))
                return 1;
        }
        ours.push_back(a);
        before.push_back(b);
        std::printf("  round %d (%s first): ours %.2f s, single pass %.2f s\n", r + 1, oursFirst ? "ours" : "single pass",
                    a.wall, b.wall);
        std::fflush(stdout);
    }
    auto report = [&](const char *name, const std::vector<Round> &list) {
        std::vector<double> perHour, speed, cpu;
        std::array<std::vector<double>, 4> steps;
        for (const Round &round : list) {
            perHour.push_back(round.wall / hours);
            speed.push_back(double(minutes) * 60.0 / round.wall);
            cpu.push_back(round.cpu / hours);
            for (size_t i = 0; i < steps.size(); ++i)
                steps[i].push_back(round.steps[i] / hours);
        }
        std::printf("%s: %s s per hour of audio, %sx real time, CPU %s s per hour, echo %s\n", name,
                    qPrintable(BenchFigures::describe(BenchFigures::spread(perHour), 1)),
                    qPrintable(BenchFigures::describe(BenchFigures::spread(speed), 1)),
                    qPrintable(BenchFigures::describe(BenchFigures::spread(cpu), 1)),
                    list.front().echoCancelled ? "cancelled" : "left");
        std::printf("  steps, s per hour (median): analysis %.1f, echo pass %.1f, measuring %.1f, writing %.1f\n",
                    BenchFigures::spread(steps[0]).median, BenchFigures::spread(steps[1]).median,
                    BenchFigures::spread(steps[2]).median, BenchFigures::spread(steps[3]).median);
    };
    const int threads = segmented.threads > 0 ? segmented.threads : int(std::max(1u, std::thread::hardware_concurrency() / 2));
    std::printf("finaliser, %d-s segments on up to %d threads:\n", segmented.segmentSeconds, threads);
    report("  ours", ours);
    report("  single echo pass", before);
    std::vector<double> oursWall, beforeWall;
    for (size_t i = 0; i < ours.size(); ++i) {
        oursWall.push_back(ours[i].wall);
        beforeWall.push_back(before[i].wall);
    }
    std::printf("  speed-up over the single pass: %s\n",
                qPrintable(BenchFigures::describePaired(beforeWall, oursWall, 2)));
    std::printf("  loads at the rounds' starts: %s\n", qPrintable(loads.join(QStringLiteral(", "))));
    std::printf("  FLAC %.1f MB\n", double(QFileInfo(output).size()) / 1e6);
    return 0;
}
