// Speaker identification on an hour of generated two-voice audio with the
// stand-in models (10 s segmentation windows, as the real model has), 4 threads:
//   - the whole diarizer, split into the models' runs and everything around
//     them (filterbank, vectors, clustering, turns), per audio hour;
//   - a bare loop of Session::Run on the same windows and vectors, and the
//     diarizer's time as a ratio to it: each side in a process of its own (this
//     program started again), rounds alternating which goes first, every figure
//     with its median, spread and the load;
//   - the filterbank alone on 1 and 4 threads;
//   - the clustering at the longest recording the memory plan accepts (the
//     step-0.5 worst case), its peak memory beside SpeakerBudget::clusteringBytes.
// Goal: filterbank plus clustering under 2 s per audio hour.
//   bench_speakers [--hours H] [--worst-seconds S] [--rounds N]

#include "Processing/SpeakerBudget.h"
#include "Processing/linux/SpeakerDiarizer.h"
#include "Processing/linux/SpeakerMath.h"
#include "Utils/Logger.h"

#include "tests/support/SpeakerModels.h"
#include "tests/support/BenchFigures.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <onnxruntime_cxx_api.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr int kThreads = 4;
constexpr int kWindow = 160000;

// Session::Run alone: the segmentation model on every window (batches of 4),
// then the embedding model once per vector with as many frames as a window.
double bareRuns(const QString &segmentation, const QString &embedding, const std::vector<float> &samples,
                int windows, int step, int vectors)
{
    Ort::Env env(ORT_LOGGING_LEVEL_WARNING, "bench");
    Ort::SessionOptions options;
    options.SetIntraOpNumThreads(kThreads);
    options.SetInterOpNumThreads(1);
    options.SetGraphOptimizationLevel(GraphOptimizationLevel::ORT_ENABLE_ALL);
    const QByteArray segFile = QFile::encodeName(segmentation);
    const QByteArray embFile = QFile::encodeName(embedding);
    Ort::Session seg(env, segFile.constData(), options);
    Ort::Session emb(env, embFile.constData(), options);
    Ort::MemoryInfo memory = Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);
    const char *segIn[] = {"x"};
    const char *segOut[] = {"y"};
    const char *embIn[] = {"x"};
    const char *embOut[] = {"embedding"};

    QElapsedTimer timer;
    timer.start();
    std::vector<float> batch;
    for (int first = 0; first < windows; first += 4) {
        const int n = std::min(4, windows - first);
        batch.assign(std::size_t(n) * kWindow, 0.0f);
        for (int b = 0; b < n; ++b) {
            const std::size_t offset = std::size_t(first + b) * std::size_t(step);
            if (offset < samples.size()) {
                const std::size_t take = std::min<std::size_t>(kWindow, samples.size() - offset);
                std::copy_n(samples.begin() + std::ptrdiff_t(offset), take, batch.begin() + std::ptrdiff_t(b) * kWindow);
            }
        }
        const int64_t shape[] = {n, 1, kWindow};
        Ort::Value input = Ort::Value::CreateTensor<float>(memory, batch.data(), batch.size(), shape, 3);
        seg.Run(Ort::RunOptions{nullptr}, segIn, &input, 1, segOut, 1);
    }
    const int frames = (kWindow - 400) / 160 + 1;
    std::vector<float> features(std::size_t(frames) * 80, 0.5f);
    for (int v = 0; v < vectors; ++v) {
        const int64_t shape[] = {1, frames, 80};
        Ort::Value input = Ort::Value::CreateTensor<float>(memory, features.data(), features.size(), shape, 3);
        emb.Run(Ort::RunOptions{nullptr}, embIn, &input, 1, embOut, 1);
    }
    return timer.nsecsElapsed() / 1e9;
}

// Two voices taking turns of 20 to 40 s, a second of silence between; the same
// samples in every process.
std::vector<float> meeting(double hours)
{
    QList<TestSupport::Voice> voices;
    std::mt19937 random(7);
    double total = 0.0;
    for (int turn = 0; total < hours * 3600.0; ++turn) {
        const double length = 20.0 + double(random() % 21);
        voices.append({length, turn % 2 ? TestSupport::kHighVoice : TestSupport::kLowVoice});
        voices.append({1.0, 0.0});
        total += length + 1.0;
    }
    return TestSupport::voiceSamples(voices);
}

// One diarizer run; prints its timing on one line for the parent.
int runOurs(const QString &segmentation, const QString &embedding, double hours)
{
    const std::vector<float> samples = meeting(hours);
    SpeakerDiarizer::Config config;
    config.segmentationModel = segmentation;
    config.embeddingModel = embedding;
    config.threads = kThreads;
    config.threshold = 1.2f;
    QString reason;
    auto diarizer = SpeakerDiarizer::create(config, &reason);
    if (!diarizer) {
        std::fprintf(stderr, "diarizer: %s\n", qPrintable(reason));
        return 1;
    }
    TestSupport::resetPeakMemory();
    auto result = diarizer->process(samples.data(), samples.size(), nullptr, nullptr);
    const SpeakerDiarizer::Timing t = diarizer->lastTiming();
    if (!result) {
        std::fprintf(stderr, "diarizer failed\n");
        return 1;
    }
    std::printf("%d %d %d %d %lld %.1f %.6f %.6f %.6f %.6f %.6f\n", t.windows, t.vectors, diarizer->windowStepSamples(),
                result->numSpeakers, qint64(result->segments.size()), TestSupport::peakMemoryMiB(), t.totalSeconds,
                t.segmentationRunSeconds, t.embeddingRunSeconds, t.featureSeconds, t.clusteringSeconds);
    return 0;
}

int runBare(const QString &segmentation, const QString &embedding, double hours, int windows, int step, int vectors)
{
    const std::vector<float> samples = meeting(hours);
    std::printf("%.6f\n", bareRuns(segmentation, embedding, samples, windows, step, vectors));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A side's output is its figures alone: the log's lines (ONNX Runtime's among them) stay off it.
    Logger::instance()->enableConsoleOutput(false);
    const QStringList args = app.arguments();
    // --side ours <segmentation> <embedding> <hours>
    // --side bare <segmentation> <embedding> <hours> <windows> <step> <vectors>
    if (args.value(1) == QLatin1String("--side")) {
        const double h = args.value(5).toDouble();
        return args.value(2) == QLatin1String("ours")
                   ? runOurs(args.value(3), args.value(4), h)
                   : runBare(args.value(3), args.value(4), h, args.value(6).toInt(), args.value(7).toInt(),
                             args.value(8).toInt());
    }
    double hours = 1.0;
    double worstSeconds = 33444.0;
    int rounds = 3;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--hours"))
            hours = args[i + 1].toDouble();
        if (args[i] == QLatin1String("--worst-seconds"))
            worstSeconds = args[i + 1].toDouble();
        if (args[i] == QLatin1String("--rounds"))
            rounds = std::max(1, args[i + 1].toInt());
    }
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QString segmentation = TestSupport::makeSpeakerModel(dir.path(), TestSupport::SpeakerModel::Segmentation,
                                                               TestSupport::SpeakerModelFault::None, kWindow);
    const QString embedding = TestSupport::makeSpeakerModel(dir.path(), TestSupport::SpeakerModel::Embedding);
    if (segmentation.isEmpty() || embedding.isEmpty()) {
        out << "could not write the stand-in models\n";
        return 1;
    }

    std::vector<float> samples = meeting(hours);
    const double audioHours = double(samples.size()) / 16000.0 / 3600.0;
    out << QStringLiteral("audio: %1 h of two voices, %2 threads, %3 rounds\n").arg(audioHours, 0, 'f', 3).arg(kThreads).arg(rounds);

    // The filterbank alone.
    for (int threads : {1, kThreads}) {
        QElapsedTimer timer;
        timer.start();
        const std::vector<float> features = SpeakerMath::fbank(samples.data(), samples.size(), 1.0f, threads);
        out << QStringLiteral("filterbank, %1 thread(s): %2 s per audio hour (%3 frames)\n")
                   .arg(threads)
                   .arg(timer.nsecsElapsed() / 1e9 / audioHours, 0, 'f', 3)
                   .arg(features.size() / 80);
    }
    samples = {};
    out.flush();

    // The diarizer and the bare loop, each in a process of its own, interleaved.
    const QString hoursArg = QString::number(hours, 'g', 10);
    std::vector<double> total, segRuns, embRuns, filterbank, clustering, bare;
    QList<QByteArray> last;
    for (int r = 0; r < rounds; ++r) {
        const bool oursFirst = r % 2 == 0 || last.isEmpty();
        double oursSeconds = 0, bareSeconds = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const QString load = BenchFigures::load();
            if ((turn == 0) == oursFirst) {
                const QList<QByteArray> v = BenchFigures::runSide({QStringLiteral("--side"), QStringLiteral("ours"),
                                                                   segmentation, embedding, hoursArg})
                                                .trimmed()
                                                .split(' ');
                if (v.size() != 11) {
                    out << "the diarizer side failed\n";
                    return 1;
                }
                last = v;
                oursSeconds = v[6].toDouble();
                total.push_back(oursSeconds / audioHours);
                segRuns.push_back(v[7].toDouble() / audioHours);
                embRuns.push_back(v[8].toDouble() / audioHours);
                filterbank.push_back(v[9].toDouble() / audioHours);
                clustering.push_back(v[10].toDouble() / audioHours);
                out << QStringLiteral("  round %1 diarizer: %2 windows, %3 vectors, %4 speakers, %5 turns, peak %6 MiB, "
                                      "%7 s  (%8)\n")
                           .arg(r + 1)
                           .arg(QString::fromLatin1(v[0]), QString::fromLatin1(v[1]), QString::fromLatin1(v[3]),
                                QString::fromLatin1(v[4]), QString::fromLatin1(v[5]))
                           .arg(oursSeconds, 0, 'f', 3)
                           .arg(load);
            } else {
                bareSeconds = BenchFigures::runSide({QStringLiteral("--side"), QStringLiteral("bare"), segmentation,
                                                     embedding, hoursArg, QString::fromLatin1(last[0]),
                                                     QString::fromLatin1(last[2]), QString::fromLatin1(last[1])})
                                  .trimmed()
                                  .toDouble();
                if (bareSeconds <= 0) {
                    out << "the bare side failed\n";
                    return 1;
                }
                bare.push_back(bareSeconds / audioHours);
                out << QStringLiteral("  round %1 bare Session::Run loop: %2 s  (%3)\n")
                           .arg(r + 1)
                           .arg(bareSeconds, 0, 'f', 3)
                           .arg(load);
            }
            out.flush();
        }
    }
    using BenchFigures::describe;
    using BenchFigures::spread;
    out << QStringLiteral("per audio hour, s:\n  diarizer total %1\n  segmentation runs %2\n  embedding runs %3\n"
                          "  filterbank %4\n  clustering %5\n  bare Session::Run loop %6\n")
               .arg(describe(spread(total)), describe(spread(segRuns)), describe(spread(embRuns)),
                    describe(spread(filterbank)), describe(spread(clustering)), describe(spread(bare)));
    out << QStringLiteral("diarizer / bare: %1\n").arg(BenchFigures::describePaired(total, bare));
    std::vector<double> outside;
    for (std::size_t k = 0; k < filterbank.size(); ++k)
        outside.push_back(filterbank[k] + clustering[k]);
    out << QStringLiteral("filterbank + clustering: %1 s per audio hour (goal under 2)\n").arg(describe(spread(outside)));
    out << BenchFigures::load() << "\n";
    out.flush();

    // The clustering's worst case: the longest audio that fits, at step 0.5.
    const SpeakerBudget::Plan plan = SpeakerBudget::planFor(worstSeconds, 0);
    const std::size_t n = std::size_t(worstSeconds / 5.0 * 3.0);
    const int dim = 192;
    std::vector<float> vectors(n * dim);
    std::mt19937 random(7);
    std::normal_distribution<float> normal;
    for (std::size_t i = 0; i < n; ++i) {
        // Eight speakers: a centre each, with some spread.
        double norm = 0.0;
        for (int k = 0; k < dim; ++k) {
            const float centre = (k % 8 == int(i % 8)) ? 3.0f : 0.0f;
            vectors[i * dim + k] = centre + normal(random);
            norm += double(vectors[i * dim + k]) * vectors[i * dim + k];
        }
        for (int k = 0; k < dim; ++k)
            vectors[i * dim + k] = float(vectors[i * dim + k] / std::sqrt(norm));
    }
    TestSupport::resetPeakMemory();
    const double before = TestSupport::peakMemoryMiB();
    QElapsedTimer timer;
    timer.start();
    const std::vector<int> labels = SpeakerMath::clusterCompleteLinkage(vectors, dim, -1, 1.2f, kThreads);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const int clusters = labels.empty() ? 0 : *std::max_element(labels.begin(), labels.end()) + 1;
    out << QStringLiteral("clustering worst case: %1 s of audio (plan: step %2, fits %3), %4 vectors -> %5 clusters "
                          "in %6 s; peak %7 MiB above the %8 MiB held before, budgeted matrix %9 MiB\n")
               .arg(worstSeconds, 0, 'f', 0)
               .arg(plan.step, 0, 'f', 1)
               .arg(plan.fits ? QStringLiteral("yes") : QStringLiteral("no"))
               .arg(n)
               .arg(clusters)
               .arg(seconds, 0, 'f', 2)
               .arg(TestSupport::peakMemoryMiB() - before, 0, 'f', 0)
               .arg(before, 0, 'f', 0)
               .arg(double(SpeakerBudget::clusteringBytes(worstSeconds, 0.5f)) / 1048576.0, 0, 'f', 0);
    return 0;
}
