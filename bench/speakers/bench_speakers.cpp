// Speaker identification on an hour of generated two-voice audio with the
// stand-in models (10 s segmentation windows, as the real model has), 4 threads:
//   - the whole diarizer, split into the models' runs and everything around
//     them (filterbank, vectors, clustering, turns), per audio hour;
//   - a bare loop of Session::Run on the same windows and vectors, and the
//     diarizer's time as a ratio to it;
//   - the filterbank alone on 1 and 4 threads;
//   - the clustering at the longest recording the memory plan accepts (the
//     step-0.5 worst case), its peak memory beside SpeakerBudget::clusteringBytes.
// Goal: filterbank plus clustering under 2 s per audio hour.
//   bench_speakers [--hours H] [--worst-seconds S]

#include "Processing/SpeakerBudget.h"
#include "Processing/linux/SpeakerDiarizer.h"
#include "Processing/linux/SpeakerMath.h"

#include "tests/support/SpeakerModels.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <onnxruntime_cxx_api.h>

#include <cmath>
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    double hours = 1.0;
    double worstSeconds = 33444.0;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--hours"))
            hours = args[i + 1].toDouble();
        if (args[i] == QLatin1String("--worst-seconds"))
            worstSeconds = args[i + 1].toDouble();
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

    // Two voices taking turns of 20 to 40 s, a second of silence between.
    QList<TestSupport::Voice> voices;
    std::mt19937 random(7);
    double total = 0.0;
    for (int turn = 0; total < hours * 3600.0; ++turn) {
        const double length = 20.0 + double(random() % 21);
        voices.append({length, turn % 2 ? TestSupport::kHighVoice : TestSupport::kLowVoice});
        voices.append({1.0, 0.0});
        total += length + 1.0;
    }
    const std::vector<float> samples = TestSupport::voiceSamples(voices);
    const double audioHours = double(samples.size()) / 16000.0 / 3600.0;
    out << QStringLiteral("audio: %1 h of two voices, %2 threads\n").arg(audioHours, 0, 'f', 3).arg(kThreads);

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
    out.flush();

    SpeakerDiarizer::Config config;
    config.segmentationModel = segmentation;
    config.embeddingModel = embedding;
    config.threads = kThreads;
    config.threshold = 1.2f;
    QString reason;
    auto diarizer = SpeakerDiarizer::create(config, &reason);
    if (!diarizer) {
        out << "diarizer: " << reason << "\n";
        return 1;
    }
    TestSupport::resetPeakMemory();
    auto result = diarizer->process(samples.data(), samples.size(), nullptr, nullptr);
    const SpeakerDiarizer::Timing t = diarizer->lastTiming();
    if (!result) {
        out << "diarizer failed\n";
        return 1;
    }
    const double runs = t.segmentationRunSeconds + t.embeddingRunSeconds;
    const double outside = t.totalSeconds - runs;
    out << QStringLiteral("diarizer: %1 windows, %2 vectors, %3 speakers, %4 turns, peak %5 MiB\n")
               .arg(t.windows)
               .arg(t.vectors)
               .arg(result->numSpeakers)
               .arg(result->segments.size())
               .arg(TestSupport::peakMemoryMiB(), 0, 'f', 0);
    out << QStringLiteral("  per audio hour: total %1 s; segmentation runs %2 s, embedding runs %3 s; filterbank %4 s, "
                          "clustering %5 s; everything outside Session::Run %6 s\n")
               .arg(t.totalSeconds / audioHours, 0, 'f', 3)
               .arg(t.segmentationRunSeconds / audioHours, 0, 'f', 3)
               .arg(t.embeddingRunSeconds / audioHours, 0, 'f', 3)
               .arg(t.featureSeconds / audioHours, 0, 'f', 3)
               .arg(t.clusteringSeconds / audioHours, 0, 'f', 3)
               .arg(outside / audioHours, 0, 'f', 3);
    out << QStringLiteral("  filterbank + clustering: %1 s per audio hour (goal under 2)\n")
               .arg((t.featureSeconds + t.clusteringSeconds) / audioHours, 0, 'f', 3);
    out.flush();

    const double bare = bareRuns(segmentation, embedding, samples, t.windows, diarizer->windowStepSamples(), t.vectors);
    out << QStringLiteral("bare Session::Run loop on the same windows and vectors: %1 s per audio hour; "
                          "diarizer / bare = %2\n")
               .arg(bare / audioHours, 0, 'f', 3)
               .arg(t.totalSeconds / bare, 0, 'f', 3);
    out.flush();

    // The clustering's worst case: the longest audio that fits, at step 0.5.
    const SpeakerBudget::Plan plan = SpeakerBudget::planFor(worstSeconds, 0);
    const std::size_t n = std::size_t(worstSeconds / 5.0 * 3.0);
    const int dim = 192;
    std::vector<float> vectors(n * dim);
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
    result.reset();
    diarizer.reset();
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
