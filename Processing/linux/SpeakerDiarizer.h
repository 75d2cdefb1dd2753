#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// Offline speaker diarization on ONNX Runtime: a speaker segmentation model
// finds up to three local speakers in overlapping windows, a speaker-embedding
// model gives each window's speaker a voice vector, complete-linkage clustering
// groups the vectors into speakers, and the clusters' activity becomes turns.
// Always on the CPU. A diarizer is used from one thread at a time.
class SpeakerDiarizer
{
public:
    struct Config
    {
        QString segmentationModel;
        float windowStep = 0.0f; // fraction of the window moved per step; 0 means 0.1
        QString embeddingModel;
        int threads = 1;
        int numClusters = -1;    // > 0: cut to this many speakers; else by threshold
        float threshold = 1.0f;  // cosine distance below which clusters merge
        float minDurationOn = 0.3f;  // shorter turns are dropped
        float minDurationOff = 0.5f; // shorter gaps inside one speaker's talk are closed
    };

    struct Segment
    {
        float start = 0.0f; // seconds
        float end = 0.0f;
        int speaker = 0;
    };

    struct Result
    {
        int numSpeakers = 0;
        std::vector<Segment> segments; // sorted by start
    };

    // Progress: (processed, total) in units of windows and vectors; a non-zero
    // return stops the run.
    using ProgressCallback = int (*)(int processed, int total, void *user);

    // Figures of the last process() call, for the benchmark.
    struct Timing
    {
        int windows = 0;
        int vectors = 0;
        double segmentationRunSeconds = 0.0; // inside the segmentation model's runs
        double embeddingRunSeconds = 0.0;    // inside the embedding model's runs
        double featureSeconds = 0.0;         // filterbank
        double clusteringSeconds = 0.0;
        double totalSeconds = 0.0;
    };

    ~SpeakerDiarizer();

    // Null when a model is missing, is not an ONNX model, or lacks the inputs,
    // outputs or metadata the diarizer needs; `reason` says which.
    static std::unique_ptr<SpeakerDiarizer> create(const Config &config, QString *reason);

    // The segmentation model's sample rate.
    int sampleRate() const;
    // Samples at sampleRate(), mono, in [-1, 1]. Null when stopped through the
    // callback or when a model run failed.
    std::unique_ptr<Result> process(const float *samples, std::size_t count, ProgressCallback callback,
                                    void *user);
    Timing lastTiming() const;
    // Window size in samples and the step between windows.
    int windowSize() const;
    int windowStepSamples() const;

private:
    struct Private;
    explicit SpeakerDiarizer(std::unique_ptr<Private> d);
    std::unique_ptr<Result> run(const float *samples, std::size_t count, ProgressCallback callback, void *user);
    std::unique_ptr<Private> d;
};
