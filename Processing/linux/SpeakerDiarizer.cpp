/*
 * Finds who speaks when in a recording, with two ONNX models. create() opens and checks both, sets
 * the window step and tries them on known speech; process() wraps run(), which does the work.
 * There segment() marks the active local speakers of each window, candidates() turns them into
 * lists of filterbank frames, embed() gives each a unit voice vector, clustering joins the vectors
 * across windows, and clusterTurns() votes each cluster's activity into turns. Local speaker
 * numbers mean nothing outside their window. A run writes the instance's timing without a lock, so
 * one instance takes one process() call at a time.
 */
#include "Processing/linux/SpeakerDiarizer.h"

#include "Processing/EngineLibraries.h"
#include "Processing/WhisperEngine.h"
#include "Processing/linux/OnnxRuntimeLibrary.h"
#include "Processing/linux/OnnxRuntimeLog.h"
#include "Processing/linux/SpeakerMath.h"
#include "Setup/DamagedModels.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QTimeZone>
#include <QtDebug>

// The runtime is opened by the first job (OnnxRuntimeLibrary), not at load.
#define ORT_API_MANUAL_INIT
#include <onnxruntime_cxx_api.h>
#undef ORT_API_MANUAL_INIT

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Opens the runtime and hands its functions to the C++ wrapper, once.
bool ortReady(QString *reason)
{
    // The table is the same on each call, so handing it over once is enough. With
    // ORT_API_MANUAL_INIT the C++ wrapper has no function table until InitApi() has run, and even
    // making a MemoryInfo needs one.
    const OrtApi *api = OnnxRuntimeLibrary::api(reason);
    static std::once_flag handed;
    if (api)
        std::call_once(handed, [api] { Ort::InitApi(api); });
    return api != nullptr;
}

// One environment for the whole process, made on first use.
Ort::Env &ortEnv()
{
    // Built by the first openSession(), which create() reaches only after ortReady() succeeded.
    // The sessions of all diarizers share it. If making it throws, the static stays unset and the
    // next call tries again.
    static Ort::Env env = OnnxRuntimeLog::makeEnv("speakers");
    return env;
}

constexpr int kLocalSpeakers = 3;
// One class per mask below, so a frame can carry two speakers at once but not three.
constexpr int kPowersetClasses = 7;
// Local speakers of each powerset class: none, the three singles, the three pairs.
constexpr unsigned char kPowerset[kPowersetClasses] = {0b000, 0b001, 0b010, 0b100, 0b011, 0b101, 0b110};
// Fewer filterbank frames than this (0.1 s) give no usable voice vector.
constexpr std::size_t kMinVectorFrames = 10;
// Windows handed to one Run() call. firstRunPasses() tries the same number, so changing it also
// changes what a model must accept. With windows of 160000 samples a batch of 4 takes 2.56 MB of
// floats.
constexpr int kWindowBatch = 4;
// Bounds on what the models' metadata may ask for (real models: 16 kHz, 10 s
// windows, vectors of a few hundred numbers).
constexpr int kMaxSampleRate = 192000;
// Multiplied by a checked sample rate to bound the window: 192000 * 60 = 11520000 still fits an
// int, and raising either limit must keep it so.
constexpr int kMaxWindowSeconds = 60;
constexpr int kMaxEmbeddingDim = 8192;

std::optional<QString> metadata(const Ort::Session &session, const char *key)
{
    // Declared before the value, so it is destroyed after it: the value returns its memory through
    // this allocator.
    Ort::AllocatorWithDefaultOptions allocator;
    Ort::ModelMetadata meta = session.GetModelMetadata();
    Ort::AllocatedStringPtr value = meta.LookupCustomMetadataMapAllocated(key, allocator);
    if (!value)
        return std::nullopt;
    return QString::fromUtf8(value.get());
}

// A whole number in 1..limit; the limits keep a damaged file from sizing buffers
// of gigabytes.
int metadataInt(const Ort::Session &session, const char *key, int limit, QString *reason)
{
    // 0 stands for failure, as no accepted value is 0, so callers can test the result directly.
    // toInt() refuses text such as "16000.0" and numbers beyond int. The reason is written without
    // a null check and must point to a string.
    const std::optional<QString> text = metadata(session, key);
    bool ok = false;
    const int value = text ? text->toInt(&ok) : 0;
    if (!ok || value <= 0 || value > limit) {
        *reason = QStringLiteral("metadata \"%1\" %2").arg(QString::fromLatin1(key),
                                                           text ? QStringLiteral("is not a number from 1 to %1").arg(limit)
                                                                : QStringLiteral("is missing"));
        return 0;
    }
    return value;
}

// Something that is not a tensor keeps an empty shape and the undefined type, which shapeFits()
// refuses.
struct IoInfo
{
    QString name;
    std::vector<int64_t> shape;
    ONNXTensorElementDataType type = ONNX_TENSOR_ELEMENT_DATA_TYPE_UNDEFINED;
};

std::vector<IoInfo> ioInfo(const Ort::Session &session, bool inputs)
{
    Ort::AllocatorWithDefaultOptions allocator;
    std::vector<IoInfo> list;
    const size_t count = inputs ? session.GetInputCount() : session.GetOutputCount();
    for (size_t i = 0; i < count; ++i) {
        IoInfo info;
        // The temporary that owns the name lives to the end of this statement, long enough for
        // fromUtf8() to copy the text.
        info.name = QString::fromUtf8((inputs ? session.GetInputNameAllocated(i, allocator)
                                              : session.GetOutputNameAllocated(i, allocator)).get());
        Ort::TypeInfo type = inputs ? session.GetInputTypeInfo(i) : session.GetOutputTypeInfo(i);
        if (type.GetONNXType() == ONNX_TYPE_TENSOR) {
            auto tensor = type.GetTensorTypeAndShapeInfo();
            info.shape = tensor.GetShape();
            info.type = tensor.GetElementType();
        }
        list.push_back(info);
    }
    return list;
}

// A float tensor of the given rank whose fixed dimensions match `expected`
// (-1: any).
bool shapeFits(const IoInfo &io, std::initializer_list<int64_t> expected)
{
    if (io.type != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT || io.shape.size() != expected.size())
        return false;
    size_t i = 0;
    for (int64_t want : expected) {
        // A dimension the model leaves open is negative and matches everything: [-1, 1, 160000]
        // fits {-1, 1, -1}, while [-1, 2, -1] fails on the second number. What an open dimension
        // really yields shows only in a run, so segment() and embed() look at their output again.
        const int64_t have = io.shape[i++];
        if (want >= 0 && have >= 0 && have != want)
            return false;
    }
    return true;
}

std::unique_ptr<Ort::Session> openSession(const QString &path, int threads, QString *reason)
{
    if (!QFileInfo(path).isFile()) {
        *reason = QStringLiteral("%1 does not exist").arg(path);
        return nullptr;
    }
    // Done before ONNX Runtime reads the file. A result that was not judged is reported as a lack
    // of memory, not as damage.
    const ModelFileCheck::Result checked = DamagedModels::check(path, ModelFileCheck::Format::Onnx);
    if (!checked.ok) {
        *reason = (checked.judged ? QStringLiteral("%1 is damaged: %2")
                                  : QStringLiteral("Not enough memory to load %1: %2"))
                      .arg(path, checked.reason);
        return nullptr;
    }
    // Taken before loading, so that the handler can tell a lack of memory during the load from a
    // fault of the file, both in the reason it gives and in whether it marks the file.
    const quint64 allocationFailures = DamagedModels::allocationFailures();
    try {
        Ort::SessionOptions options;
        // At least one thread, since ONNX Runtime takes 0 as leave to choose the number itself.
        options.SetIntraOpNumThreads(std::max(1, threads));
        options.SetInterOpNumThreads(1);
        options.SetGraphOptimizationLevel(GraphOptimizationLevel::ORT_ENABLE_ALL);
        // Held in a variable so that the bytes behind constData() live until the session is made.
        const QByteArray file = QFile::encodeName(path);
        return OnnxRuntimeLog::makeSession(ortEnv(), file.constData(), options);
    } catch (const Ort::Exception &e) {
        DamagedModels::noteLibraryLogLine(QString::fromUtf8(e.what()));
        *reason = (DamagedModels::memoryRanShort(allocationFailures) ? QStringLiteral("Not enough memory to load %1: %2")
                                                                     : QStringLiteral("%1 is not a usable ONNX model: %2"))
                      .arg(path, QString::fromUtf8(e.what()));
        if (DamagedModels::refusalIsTheFiles(path, allocationFailures))
            DamagedModels::markLibraryFailure(path, QString::fromUtf8(e.what()), DamagedModels::Library::OnnxRuntime);
    } catch (const std::exception &e) {
        *reason = QStringLiteral("%1 could not be loaded: %2").arg(path, QString::fromUtf8(e.what()));
    }
    return nullptr;
}

// The filterbank frames one active local speaker of one window covers.
struct Candidate
{
    // Index into the activity lists; the window's first sample is this times the step.
    int window;
    // Bit number in the window's masks, 0 to 2. The same number in the next window may be another
    // person.
    int speaker;
    // Ascending indices into the filterbank of the whole recording, not of the window.
    std::vector<std::size_t> frames;
};

// Every window's segmentation frames on one grid over the recording, with how
// many windows cover each frame; frames that start beyond the audio are left out.
struct FrameGrid
{
    std::vector<int> windowOffset;
    // A count, kept as float for the division in clusterTurns().
    std::vector<float> coverage;
    std::size_t frames() const { return coverage.size(); }
};

} // namespace

struct SpeakerDiarizer::Private
{
    SpeakerDiarizer::Config config;
    std::unique_ptr<Ort::Session> segmentation;
    std::unique_ptr<Ort::Session> embedding;
    // Made together with the struct and through the function table, so ortReady() must succeed
    // before a Private is created.
    Ort::MemoryInfo memory = Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);

    // The four lengths below count samples at this rate. checkSegmentation() sets all but the
    // step, which create() derives from the window before the first segment() call.
    int sampleRate = 16000;
    int window = 0;      // samples
    int step = 0;        // samples between window starts
    int frameSize = 0;   // receptive field of one segmentation frame, samples
    int frameShift = 0;  // hop between segmentation frames, samples

    // embed() shapes its input by these two. With nemo it removes mean and spread per bin and
    // passes [1, 80, T] plus a length; otherwise it passes [1, T, 80] and removes the mean only
    // when globalMean is set.
    bool nemo = false;
    bool globalMean = false;
    float sampleScale = 1.0f;
    // Stored as bytes because Run() takes names as plain char pointers, which must stay valid
    // during the call. lengthInput is set only for nemo.
    QByteArray embeddingInput;
    QByteArray lengthInput;
    QByteArray embeddingOutput;
    int embeddingDim = 0;

    SpeakerDiarizer::Timing timing;

    bool checkSegmentation(QString *reason);
    bool checkEmbedding(QString *reason);
    // A job's first steps on the known speech: one window, then a batch of
    // windows as a job runs them, through the segmentation model, and its voice
    // vector through the embedding model. A model that fails there would fail
    // every job, and is marked damaged.
    bool firstRunPasses(QString *reason);
    // Per window, per frame: the bit mask of active local speakers.
    bool segment(const float *samples, std::size_t count, int windows, std::vector<std::vector<unsigned char>> &activity,
                 ProgressCallback callback, void *user, bool *stopped);
    // The unit voice vector of these filterbank frames; empty when unusable.
    std::vector<float> embed(const std::vector<float> &features, const std::vector<std::size_t> &frames);

    // The steps of a run after segmentation: candidates, their voice vectors,
    // the frame grid and the clusters' turns.
    std::vector<Candidate> candidates(const std::vector<std::vector<unsigned char>> &activity, std::size_t count) const;
    bool embedCandidates(const float *samples, std::size_t count, const std::vector<Candidate> &candidates, int windows,
                         ProgressCallback callback, void *user, std::vector<float> &vectors, std::vector<int> &owner);
    FrameGrid frameGrid(const std::vector<std::vector<unsigned char>> &activity, std::size_t count) const;
    std::vector<Segment> clusterTurns(const std::vector<int> &members, int cluster,
                                      const std::vector<Candidate> &candidates,
                                      const std::vector<std::vector<unsigned char>> &activity, const FrameGrid &grid,
                                      std::size_t count, std::vector<float> &sum) const;
};

bool SpeakerDiarizer::Private::checkSegmentation(QString *reason)
{
    const std::vector<IoInfo> in = ioInfo(*segmentation, true);
    const std::vector<IoInfo> out = ioInfo(*segmentation, false);
    // segment() passes the names "x" and "y" as they stand and reads seven scores a frame, so a
    // model with another interface is refused here instead of failing in a run.
    if (in.size() != 1 || in[0].name != QLatin1String("x") || !shapeFits(in[0], {-1, 1, -1})) {
        *reason = QStringLiteral("segmentation model: no input \"x\" [N, 1, T]");
        return false;
    }
    if (out.empty() || out[0].name != QLatin1String("y") || !shapeFits(out[0], {-1, -1, kPowersetClasses})) {
        *reason = QStringLiteral("segmentation model: no output \"y\" [N, frames, 7]");
        return false;
    }
    // Each value is read only when the one before it was good, so the reason keeps the first
    // failure and frameShift ends as 0 after any of them. The limits build on each other: the
    // window may last 60 s at this rate, and a frame's size and hop may not exceed the window.
    sampleRate = metadataInt(*segmentation, "sample_rate", kMaxSampleRate, reason);
    window = sampleRate ? metadataInt(*segmentation, "window_size", sampleRate * kMaxWindowSeconds, reason) : 0;
    frameSize = window ? metadataInt(*segmentation, "receptive_field_size", window, reason) : 0;
    frameShift = frameSize ? metadataInt(*segmentation, "receptive_field_shift", window, reason) : 0;
    if (!frameShift) {
        reason->prepend(QStringLiteral("segmentation model: "));
        return false;
    }
    if (frameSize > window) {
        *reason = QStringLiteral("segmentation model: frames larger than the window");
        return false;
    }
    return true;
}

bool SpeakerDiarizer::Private::checkEmbedding(QString *reason)
{
    const std::optional<QString> framework = metadata(*embedding, "framework");
    if (!framework) {
        *reason = QStringLiteral("embedding model: metadata \"framework\" is missing");
        return false;
    }
    // Read before the shapes, which are compared with it. It is also the length of each vector in
    // the flat array that goes to the clustering.
    embeddingDim = metadataInt(*embedding, "output_dim", kMaxEmbeddingDim, reason);
    if (!embeddingDim) {
        reason->prepend(QStringLiteral("embedding model: "));
        return false;
    }
    const std::vector<IoInfo> in = ioInfo(*embedding, true);
    const std::vector<IoInfo> out = ioInfo(*embedding, false);
    nemo = *framework == QLatin1String("nemo");
    // The nemo layout is recognised by position and shape, so its names are taken from the model;
    // the other layout must use the fixed names.
    if (nemo) {
        if (in.size() != 2 || !shapeFits(in[0], {-1, SpeakerMath::kMelBins, -1}) || in[1].shape.size() != 1
            || in[1].type != ONNX_TENSOR_ELEMENT_DATA_TYPE_INT64) {
            *reason = QStringLiteral("embedding model: no inputs [N, 80, T] and lengths [N]");
            return false;
        }
        // The voice vector is the second output in this layout; the first is neither checked nor
        // read.
        if (out.size() < 2 || !shapeFits(out[1], {-1, embeddingDim})) {
            *reason = QStringLiteral("embedding model: no second output [N, %1]").arg(embeddingDim);
            return false;
        }
        embeddingInput = in[0].name.toUtf8();
        lengthInput = in[1].name.toUtf8();
        embeddingOutput = out[1].name.toUtf8();
    } else {
        if (in.size() != 1 || in[0].name != QLatin1String("x") || !shapeFits(in[0], {-1, -1, SpeakerMath::kMelBins})) {
            *reason = QStringLiteral("embedding model: no input \"x\" [N, T, 80]");
            return false;
        }
        const auto found = std::find_if(out.begin(), out.end(),
                                        [](const IoInfo &io) { return io.name == QLatin1String("embedding"); });
        if (found == out.end() || !shapeFits(*found, {-1, embeddingDim})) {
            *reason = QStringLiteral("embedding model: no output \"embedding\" [N, %1]").arg(embeddingDim);
            return false;
        }
        embeddingInput = QByteArrayLiteral("x");
        embeddingOutput = QByteArrayLiteral("embedding");
        globalMean = metadata(*embedding, "feature_normalize_type").value_or(QString()) == QLatin1String("global-mean");
    }
    // The factor goes to fbank(): 1 also when the key is missing, and 32768, the full scale of
    // 16-bit audio, when the model says "0".
    sampleScale = metadata(*embedding, "normalize_samples").value_or(QStringLiteral("1")) == QLatin1String("0")
                      ? 32768.0f
                      : 1.0f;
    return true;
}

namespace {

QString fileStamp(const QString &path)
{
    // Size and modification time join the path, so a file replaced under the same name counts as
    // new and gets its own first run.
    const QFileInfo info(path);
    return QStringLiteral("%1:%2:%3")
        .arg(path)
        .arg(info.size())
        .arg(info.lastModified(QTimeZone::UTC).toMSecsSinceEpoch());
}

// Pairs of files whose first run passed in this process: each pair is tried once.
QMutex s_passedMutex;
// Shared by all diarizers. Only a full pass is entered, so a pair that failed is tried again by
// the next create().
QSet<QString> s_passedPairs;

} // namespace

bool SpeakerDiarizer::Private::firstRunPasses(QString *reason)
{
    // Needs both sessions, the window and the step in place, which is why create() calls this
    // last.
    const QString pair = fileStamp(config.segmentationModel) + u'|' + fileStamp(config.embeddingModel);
    {
        // The lock covers the lookup, not the model runs. Two threads may therefore try the same
        // new pair side by side; the second insert then changes nothing.
        QMutexLocker lock(&s_passedMutex);
        if (s_passedPairs.contains(pair))
            return true;
    }
    std::vector<float> speech = WhisperEngine::knownSpeech();
    if (speech.empty())
        return true; // nothing to try with proves nothing about the files
    // segment() and embed() add to the timing. The copy is put back on failure and on success, so
    // lastTiming() does not show the trial.
    const Timing kept = timing;
    // Common exit of the three trials. Each passes the count of failed allocations taken just
    // before it, so that a shortage in an earlier step is not held against this one. A shortage of
    // memory changes the reason and leaves the file unmarked.
    const auto refused = [&](const QString &path, const QString &what, quint64 before) {
        if (DamagedModels::memoryRanShort(before)) {
            *reason = QStringLiteral("Not enough memory to run %1").arg(path);
        } else {
            *reason = QStringLiteral("%1 is damaged: %2").arg(path, what);
            if (DamagedModels::refusalIsTheFiles(path, before))
                DamagedModels::markLibraryFailure(path, what, DamagedModels::Library::OnnxRuntime);
        }
        timing = kept;
        return false;
    };

    quint64 before = DamagedModels::allocationFailures();
    std::vector<std::vector<unsigned char>> activity;
    bool stopped = false;
    if (!segment(speech.data(), speech.size(), 1, activity, nullptr, nullptr, &stopped))
        return refused(config.segmentationModel, QStringLiteral("its first window does not run"), before);
    // A job hands the windows over in batches: a model that takes one window
    // and no more would pass the window above and fail every recording.
    before = DamagedModels::allocationFailures();
    // The known speech need not fill four windows: segment() gives zeros for whatever lies past
    // its end, and here the size of the batch is what matters.
    if (!segment(speech.data(), speech.size(), kWindowBatch, activity, nullptr, nullptr, &stopped))
        return refused(config.segmentationModel,
                       QStringLiteral("it does not run a batch of %1 windows, as every job gives it").arg(kWindowBatch),
                       before);

    before = DamagedModels::allocationFailures();
    const std::vector<float> features = SpeakerMath::fbank(speech.data(), speech.size(), sampleScale, config.threads);
    std::vector<std::size_t> frames(SpeakerMath::fbankFrames(speech.size()));
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = i;
    // All frames count as one voice here. Speech below a job's minimum is not tried, as a job
    // would not embed it either.
    if (frames.size() >= kMinVectorFrames && embed(features, frames).empty())
        return refused(config.embeddingModel, QStringLiteral("it gives no voice vector for known speech"), before);

    timing = kept;
    QMutexLocker lock(&s_passedMutex);
    s_passedPairs.insert(pair);
    return true;
}

bool SpeakerDiarizer::Private::segment(const float *samples, std::size_t count, int windows,
                                       std::vector<std::vector<unsigned char>> &activity, ProgressCallback callback,
                                       void *user, bool *stopped)
{
    const char *inputNames[] = {"x"};
    const char *outputNames[] = {"y"};
    // One mask list per window, filled batch by batch. After a failure or a stop the later lists
    // stay empty, and run() then returns without using any of them.
    activity.assign(std::size_t(windows), {});
    std::vector<float> batch;
    for (int first = 0; first < windows; first += kWindowBatch) {
        // The last batch may be smaller: 21 windows go as five batches of 4 and one of 1.
        const int n = std::min(kWindowBatch, windows - first);
        // Refilled with zeros each time, so a window reaching past the recording ends in silence
        // and not in samples of the previous batch.
        batch.assign(std::size_t(n) * std::size_t(window), 0.0f);
        for (int b = 0; b < n; ++b) {
            const std::size_t offset = std::size_t(first + b) * std::size_t(step);
            // Also guards the subtraction below: count - offset is unsigned and would wrap round
            // for a window that starts past the end.
            if (offset < count) {
                const std::size_t take = std::min<std::size_t>(std::size_t(window), count - offset);
                std::copy(samples + offset, samples + offset + take, batch.begin() + std::ptrdiff_t(b) * window);
            }
        }
        const int64_t shape[] = {n, 1, window};
        const auto started = Clock::now();
        std::vector<Ort::Value> output;
        try {
            // The tensor points into the batch without copying it, so the buffer must neither
            // change nor move until Run() returns.
            Ort::Value input = Ort::Value::CreateTensor<float>(memory, batch.data(), batch.size(), shape, 3);
            output = segmentation->Run(Ort::RunOptions{nullptr}, inputNames, &input, 1, outputNames, 1);
        } catch (const Ort::Exception &e) {
            qWarning().noquote() << "[SpeakerDiarizer] segmentation run failed:" << e.what();
            DamagedModels::noteLibraryLogLine(QString::fromUtf8(e.what()));
            return false;
        }
        timing.segmentationRunSeconds += secondsSince(started);
        const std::vector<int64_t> outShape = output[0].GetTensorTypeAndShapeInfo().GetShape();
        // checkSegmentation() lets open dimensions pass, so the real shape is tested before the
        // scores are indexed. At least one frame is required because candidates() clamps to frames
        // - 1.
        if (outShape.size() != 3 || outShape[0] != n || outShape[2] != kPowersetClasses || outShape[1] < 1) {
            qWarning().noquote() << "[SpeakerDiarizer] segmentation output has an unexpected shape";
            return false;
        }
        const int frames = int(outShape[1]);
        const float *scores = output[0].GetTensorData<float>();
        for (int b = 0; b < n; ++b) {
            std::vector<unsigned char> &mask = activity[std::size_t(first + b)];
            mask.resize(std::size_t(frames));
            for (int f = 0; f < frames; ++f) {
                // Scores lie by window, then frame, then class: with 589 frames a window, frame 2
                // of window 1 starts at (589 + 2) * 7 = 4137.
                const float *row = scores + (std::size_t(b) * frames + f) * kPowersetClasses;
                int best = 0;
                // The highest score wins, and the lower class on a tie. Class 5, for example,
                // gives the mask 0b101: local speakers 0 and 2 talk at once.
                for (int c = 1; c < kPowersetClasses; ++c)
                    if (row[c] > row[best])
                        best = c;
                mask[std::size_t(f)] = kPowerset[best];
            }
        }
        // Segmentation is the first half of the progress, hence a total of twice the windows: with
        // 21 windows the second batch reports 8 of 42. A non-zero answer from the callback ends
        // the job.
        if (callback && callback(first + n, 2 * windows, user) != 0) {
            *stopped = true;
            return false;
        }
    }
    return true;
}

std::vector<float> SpeakerDiarizer::Private::embed(const std::vector<float> &features,
                                                   const std::vector<std::size_t> &frames)
{
    const int bins = SpeakerMath::kMelBins;
    const std::size_t t = frames.size();
    // The chosen frames are copied out of the recording's filterbank and set side by side, so the
    // model sees one speaker's speech as a single stretch. Callers pass at least kMinVectorFrames
    // frames.
    std::vector<float> x(t * bins);
    for (std::size_t i = 0; i < t; ++i)
        std::copy_n(features.data() + frames[i] * bins, bins, x.data() + i * bins);
    if (globalMean || nemo) {
        // Mean and spread are taken per mel bin over this speaker's frames alone, not over the
        // recording.
        for (int b = 0; b < bins; ++b) {
            double sum = 0.0;
            for (std::size_t i = 0; i < t; ++i)
                sum += x[i * bins + b];
            const double mean = sum / double(t);
            double spread = 0.0;
            for (std::size_t i = 0; i < t; ++i) {
                x[i * bins + b] -= float(mean);
                spread += double(x[i * bins + b]) * x[i * bins + b];
            }
            if (nemo) { // per-feature: unit spread as well
                // Divides by the sample deviation. For a bin with 2, 4, 6 the mean 4 leaves -2, 0,
                // 2; the spread is 8, the deviation sqrt(8 / 2) = 2, and the bin becomes about -1,
                // 0, 1. The 1e-5 keeps a constant bin from dividing by zero, and the max does so
                // for a single frame.
                const float scale = float(1.0 / (std::sqrt(spread / double(std::max<std::size_t>(1, t - 1))) + 1e-5));
                for (std::size_t i = 0; i < t; ++i)
                    x[i * bins + b] *= scale;
            }
        }
    }
    std::vector<float> input;
    std::vector<int64_t> shape;
    if (nemo) { // [1, 80, T]
        input.resize(x.size());
        // Turns rows of frames into rows of bins. With 200 frames, bin 5 of frame 3 moves from 3 *
        // 80 + 5 = 245 to 5 * 200 + 3 = 1003.
        for (std::size_t i = 0; i < t; ++i)
            for (int b = 0; b < bins; ++b)
                input[std::size_t(b) * t + i] = x[i * bins + b];
        shape = {1, bins, int64_t(t)};
    } else {
        input = std::move(x);
        shape = {1, int64_t(t), bins};
    }

    std::vector<float> vector;
    const auto started = Clock::now();
    try {
        std::vector<Ort::Value> inputs;
        std::vector<const char *> names{embeddingInput.constData()};
        inputs.push_back(Ort::Value::CreateTensor<float>(memory, input.data(), input.size(), shape.data(), shape.size()));
        // The length tensor points to this variable, so it has to live until Run() has returned.
        int64_t length = int64_t(t);
        const int64_t lengthShape[] = {1};
        if (nemo) {
            inputs.push_back(Ort::Value::CreateTensor<int64_t>(memory, &length, 1, lengthShape, 1));
            names.push_back(lengthInput.constData());
        }
        const char *outputNames[] = {embeddingOutput.constData()};
        std::vector<Ort::Value> output = embedding->Run(Ort::RunOptions{nullptr}, names.data(), inputs.data(),
                                                        inputs.size(), outputNames, 1);
        const auto info = output[0].GetTensorTypeAndShapeInfo();
        const float *data = output[0].GetTensorData<float>();
        // Copied out because the data belongs to the output value, which is gone after this block.
        vector.assign(data, data + info.GetElementCount());
    } catch (const Ort::Exception &e) {
        qWarning().noquote() << "[SpeakerDiarizer] embedding run failed:" << e.what();
        DamagedModels::noteLibraryLogLine(QString::fromUtf8(e.what()));
        timing.embeddingRunSeconds += secondsSince(started);
        return {};
    }
    timing.embeddingRunSeconds += secondsSince(started);

    // Only finite vectors of some length reach the clustering.
    double norm = 0.0;
    for (float v : vector) {
        if (!std::isfinite(v))
            return {};
        norm += double(v) * v;
    }
    norm = std::sqrt(norm);
    // Another length would shift every later vector in the flat array the clustering gets. The
    // norm test keeps a vector of zeros from the division below, and written with ! it would
    // refuse NaN as well.
    if (vector.size() != std::size_t(embeddingDim) || !(norm > 1e-12) || !std::isfinite(norm))
        return {};
    // Unit length leaves only the direction to compare: (3, 4) has the norm 5 and becomes (0.6,
    // 0.8).
    for (float &v : vector)
        v = float(v / norm);
    return vector;
}

SpeakerDiarizer::SpeakerDiarizer(std::unique_ptr<Private> p) : d(std::move(p)) {}

// Defined here, where Private is a complete type, because unique_ptr needs that to delete it.
SpeakerDiarizer::~SpeakerDiarizer() = default;

std::unique_ptr<SpeakerDiarizer> SpeakerDiarizer::create(const Config &config, QString *reason)
{
    EngineLibraries::registerWithDamagedModels();
    QString why;
    // Must come before make_unique<Private>() below, whose MemoryInfo member already calls into
    // the runtime.
    if (!ortReady(&why)) {
        if (reason)
            *reason = why;
        return nullptr;
    }
    std::unique_ptr<Private> p;
    try {
        p = std::make_unique<Private>();
        p->config = config;
        p->segmentation = openSession(config.segmentationModel, config.threads, &why);
        // The embedding model is opened only once the segmentation model has passed, so the reason
        // names the first problem. A failed check leaves the embedding session null, and the test
        // after this block takes that as failure of either model.
        if (p->segmentation && !p->checkSegmentation(&why))
            DamagedModels::mark(config.segmentationModel, why);
        else if (p->segmentation)
            p->embedding = openSession(config.embeddingModel, config.threads, &why);
        if (p->embedding && !p->checkEmbedding(&why)) {
            DamagedModels::mark(config.embeddingModel, why);
            p->embedding.reset();
        }
    } catch (const std::exception &e) {
        why = QString::fromUtf8(e.what());
        p.reset();
    }
    if (!p || !p->segmentation || !p->embedding) {
        if (reason)
            *reason = why;
        return nullptr;
    }
    // A step of zero or less falls back to a tenth of the window: 160000 samples give 16000. The
    // result is at least one sample, because run() divides by the step.
    const float fraction = config.windowStep > 0.0f ? config.windowStep : 0.1f;
    p->step = std::max(1, int(std::lround(double(fraction) * p->window)));
    bool ran = false;
    try {
        ran = p->firstRunPasses(&why);
    } catch (const std::exception &e) {
        // Out of memory here says nothing about the files.
        why = QString::fromUtf8(e.what());
    }
    if (!ran) {
        if (reason)
            *reason = why;
        return nullptr;
    }
    return std::unique_ptr<SpeakerDiarizer>(new SpeakerDiarizer(std::move(p)));
}

// The rate that samples given to process() must have; they are used as they come, without
// resampling.
int SpeakerDiarizer::sampleRate() const
{
    return d->sampleRate;
}

int SpeakerDiarizer::windowSize() const
{
    return d->window;
}

int SpeakerDiarizer::windowStepSamples() const
{
    return d->step;
}

// A copy of the latest run's figures. A run that fails or is stopped leaves what it had measured
// until then; the total is written only at the end of a full run.
SpeakerDiarizer::Timing SpeakerDiarizer::lastTiming() const
{
    return d->timing;
}

std::unique_ptr<SpeakerDiarizer::Result> SpeakerDiarizer::process(const float *samples, std::size_t count,
                                                                  ProgressCallback callback, void *user)
{
    // Nothing thrown inside (ONNX Runtime, allocation) leaves the diarizer.
    try {
        // Null covers both a failed run and one the callback stopped.
        return run(samples, count, callback, user);
    } catch (const std::exception &e) {
        qWarning().noquote() << "[SpeakerDiarizer] processing failed:" << e.what();
    }
    return nullptr;
}

std::unique_ptr<SpeakerDiarizer::Result> SpeakerDiarizer::run(const float *samples, std::size_t count,
                                                              ProgressCallback callback, void *user)
{
    const auto started = Clock::now();
    d->timing = {};
    auto result = std::make_unique<Result>();
    // Empty input is no failure: it gives a result without segments, not null.
    if (count == 0 || !samples)
        return result;

    // Non-finite samples become silence; a copy only when there are any.
    std::vector<float> cleaned;
    // The copy is declared outside this block because the samples pointer refers to it for the
    // rest of the run.
    if (!std::all_of(samples, samples + count, [](float v) { return std::isfinite(v); })) {
        cleaned.assign(samples, samples + count);
        for (float &v : cleaned)
            if (!std::isfinite(v))
                v = 0.0f;
        samples = cleaned.data();
    }

    const int window = d->window;
    const int step = d->step;
    // Rounded up, so the last window reaches the end of the audio. With a window of 160000 and a
    // step of 16000, 480000 samples give 1 + 320000 / 16000 = 21 windows; one sample more gives
    // 22, the last one padded by segment().
    const int windows = count <= std::size_t(window)
                            ? 1
                            : 1 + int((count - std::size_t(window) + std::size_t(step) - 1) / std::size_t(step));
    d->timing.windows = windows;

    std::vector<std::vector<unsigned char>> activity;
    bool stopped = false;
    if (!d->segment(samples, count, windows, activity, callback, user, &stopped))
        return nullptr;

    const std::vector<Candidate> candidates = d->candidates(activity, count);
    std::vector<float> vectors;
    std::vector<int> owner; // candidate of each vector
    // Vectors holds embeddingDim numbers for each entry of owner. The two differ in count from the
    // candidates when a voice vector was unusable, so labels are led back through owner.
    if (!d->embedCandidates(samples, count, candidates, windows, callback, user, vectors, owner))
        return nullptr;

    const auto clusterStart = Clock::now();
    const std::vector<int> labels = SpeakerMath::clusterCompleteLinkage(vectors, d->embeddingDim, d->config.numClusters,
                                                                        d->config.threshold, d->config.threads);
    d->timing.clusteringSeconds = secondsSince(clusterStart);

    const FrameGrid grid = d->frameGrid(activity, count);
    // Without a usable vector there are no labels, and the run ends with no clusters, no segments
    // and zero speakers.
    const int clusters = labels.empty() ? 0 : *std::max_element(labels.begin(), labels.end()) + 1;
    std::vector<std::vector<int>> members(static_cast<std::size_t>(clusters));
    // Candidates were found window by window and owner keeps their order, so each member list
    // ascends by window. clusterTurns() relies on that.
    for (std::size_t v = 0; v < labels.size(); ++v)
        members[std::size_t(labels[v])].push_back(owner[v]);

    // One scratch row for all clusters. clusterTurns() hands it back zeroed, which saves clearing
    // the whole recording for each cluster.
    std::vector<float> sum(grid.frames(), 0.0f);
    std::vector<Segment> segments;
    for (int c = 0; c < clusters; ++c) {
        const std::vector<Segment> own =
            d->clusterTurns(members[std::size_t(c)], c, candidates, activity, grid, count, sum);
        segments.insert(segments.end(), own.begin(), own.end());
    }

    // Turns that start together are ordered by cluster, so the numbering below does not depend on
    // how the sort treats equals.
    std::sort(segments.begin(), segments.end(), [](const Segment &a, const Segment &b) {
        return a.start < b.start || (a.start == b.start && a.speaker < b.speaker);
    });
    // Speakers numbered by their first turn.
    std::vector<int> renumber(std::size_t(clusters), -1);
    int speakers = 0;
    // Turns of clusters 2, 0, 2, 1 in order of time become speakers 0, 1, 0, 2. A cluster whose
    // turns were all dropped gets no number and is not counted.
    for (Segment &s : segments) {
        int &n = renumber[std::size_t(s.speaker)];
        if (n < 0)
            n = speakers++;
        s.speaker = n;
    }
    result->numSpeakers = speakers;
    result->segments = std::move(segments);
    d->timing.totalSeconds = secondsSince(started);
    return result;
}

std::vector<Candidate> SpeakerDiarizer::Private::candidates(const std::vector<std::vector<unsigned char>> &activity,
                                                            std::size_t count) const
{
    std::vector<Candidate> found;
    // Two frame grids meet here: the filterbank's, with SpeakerMath::kFrameShift, and the
    // segmentation model's, with the member frameShift. Each filterbank frame takes the activity
    // of the segmentation frame nearest to its centre.
    const std::size_t featureFrames = SpeakerMath::fbankFrames(count);
    for (int w = 0; w < int(activity.size()); ++w) {
        const std::vector<unsigned char> &mask = activity[std::size_t(w)];
        const int frames = int(mask.size());
        const std::size_t offset = std::size_t(w) * std::size_t(step);
        for (int s = 0; s < kLocalSpeakers; ++s) {
            Candidate c{w, s, {}};
            // Starts at the filterbank frame that begins at or just before the window, so a late
            // window does not walk the recording from its beginning.
            const std::size_t first = offset / SpeakerMath::kFrameShift;
            for (std::size_t k = first; k < featureFrames; ++k) {
                const std::size_t centre = k * SpeakerMath::kFrameShift + SpeakerMath::kFrameLength / 2;
                if (centre < offset)
                    continue;
                if (centre >= offset + std::size_t(window))
                    break;
                // Segmentation frame f has its centre at f * frameShift + frameSize / 2; the added
                // half shift turns the floor below into rounding to the nearest. With size 991 and
                // shift 270, a centre 1100 samples into the window gives (1100 - 495.5 + 135) /
                // 270 = 2.74, so frame 2, centred at 1035.5.
                const double pos = (double(centre - offset) - frameSize / 2.0 + frameShift / 2.0) / frameShift;
                // Centres near the window's edges lie before the first or after the last
                // segmentation centre and take that frame's activity.
                const int f = std::clamp(int(std::floor(pos)), 0, frames - 1);
                if (mask[std::size_t(f)] & (1u << s))
                    c.frames.push_back(k);
            }
            // The frames may be scattered over the window. A local speaker with fewer gets no
            // vector, so no cluster counts that activity.
            if (c.frames.size() >= kMinVectorFrames)
                found.push_back(std::move(c));
        }
    }
    return found;
}

bool SpeakerDiarizer::Private::embedCandidates(const float *samples, std::size_t count,
                                               const std::vector<Candidate> &candidates, int windows,
                                               ProgressCallback callback, void *user, std::vector<float> &vectors,
                                               std::vector<int> &owner)
{
    if (!candidates.empty()) {
        const auto featureStart = Clock::now();
        // Computed once for the whole recording, and only when there is a candidate. The
        // candidates' frame numbers index this array.
        const std::vector<float> features = SpeakerMath::fbank(samples, count, sampleScale, config.threads);
        timing.featureSeconds = secondsSince(featureStart);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const std::vector<float> v = embed(features, candidates[i].frames);
            // An unusable vector is passed over and the job goes on; its candidate then belongs to
            // no cluster.
            if (!v.empty()) {
                vectors.insert(vectors.end(), v.begin(), v.end());
                owner.push_back(int(i));
            }
            // Second half of the progress, scaled to the number of windows: with 21 windows and 10
            // candidates the fifth reports 21 + 10 = 31 of 42, and the last 42 of 42.
            const int processed = windows + int(double(i + 1) * windows / double(candidates.size()));
            if (callback && callback(processed, 2 * windows, user) != 0)
                return false;
        }
    }
    timing.vectors = int(owner.size());
    return true;
}

FrameGrid SpeakerDiarizer::Private::frameGrid(const std::vector<std::vector<unsigned char>> &activity,
                                              std::size_t count) const
{
    FrameGrid grid;
    const std::size_t windows = activity.size();
    grid.windowOffset.resize(windows);
    std::size_t gridFrames = 0;
    for (std::size_t w = 0; w < windows; ++w) {
        // Rounded afresh from the exact position, so the error stays within half a frame instead
        // of adding up. With a step of 16000 and a shift of 270, windows 1 to 3 start at frames
        // 59, 119 and 178, where adding 59 each time would reach 177.
        grid.windowOffset[w] = int(std::lround(double(w) * step / frameShift));
        gridFrames = std::max(gridFrames, std::size_t(grid.windowOffset[w]) + activity[w].size());
    }
    // Rounded up to count the frames that start inside the audio: 1000 samples with a shift of 270
    // give 4, starting at 0, 270, 540 and 810. Padding of the last window gets no grid frame.
    const std::size_t realFrames = std::min(gridFrames, (count + std::size_t(frameShift) - 1) / std::size_t(frameShift));
    grid.coverage.assign(realFrames, 0.0f);
    for (std::size_t w = 0; w < windows; ++w)
        for (std::size_t f = 0; f < activity[w].size(); ++f) {
            // Must be the same mapping as in clusterTurns(), which divides its votes by this
            // coverage.
            const std::size_t g = std::size_t(grid.windowOffset[w]) + f;
            if (g < realFrames)
                grid.coverage[g] += 1.0f;
        }
    return grid;
}

// One cluster's turns: its activity averaged over the windows that cover a
// frame, binarised, joined across short gaps and short turns dropped. `sum` is
// a zeroed scratch row of the grid's length and is left zeroed.
std::vector<SpeakerDiarizer::Segment>
SpeakerDiarizer::Private::clusterTurns(const std::vector<int> &members, int cluster,
                                       const std::vector<Candidate> &candidates,
                                       const std::vector<std::vector<unsigned char>> &activity, const FrameGrid &grid,
                                       std::size_t count, std::vector<float> &sum) const
{
    const std::size_t realFrames = grid.frames();
    const std::vector<int> &windowOffset = grid.windowOffset;
    const std::vector<float> &coverage = grid.coverage;
    const double rate = sampleRate;
    const double hop = frameShift / rate;
    const double duration = double(count) / rate;
    // In seconds from the start of the recording. The centre lies half a receptive field after the
    // frame's first sample.
    auto frameCentre = [&](std::size_t g) { return (double(g) * frameShift + frameSize / 2.0) / rate; };
    // Every member adds one vote to each frame where its speaker is active. Two local speakers of
    // one window can land in the same cluster, and then both count.
    for (int idx : members) {
        const Candidate &cand = candidates[std::size_t(idx)];
        const std::vector<unsigned char> &mask = activity[std::size_t(cand.window)];
        for (std::size_t f = 0; f < mask.size(); ++f) {
            const std::size_t g = std::size_t(windowOffset[std::size_t(cand.window)]) + f;
            if (g < realFrames && (mask[f] & (1u << cand.speaker)))
                sum[g] += 1.0f;
        }
    }
    // Only the frames of the member windows can be active: walk their
    // union, so the cost follows the members, not the recording's length.
    std::vector<Segment> own;
    std::size_t i = 0;
    while (i < members.size()) {
        // Relies on members ascending by window: the first unread member opens a span, and
        // following windows extend it as long as they overlap or touch it.
        const int w0 = candidates[std::size_t(members[i])].window;
        std::size_t spanFrom = std::size_t(windowOffset[std::size_t(w0)]);
        std::size_t spanTo = spanFrom + activity[std::size_t(w0)].size();
        for (++i; i < members.size(); ++i) {
            const int w = candidates[std::size_t(members[i])].window;
            // A window that starts exactly at the span's end still joins, so a turn running across
            // that point is not cut in two here.
            if (std::size_t(windowOffset[std::size_t(w)]) > spanTo)
                break;
            spanTo = std::max(spanTo, std::size_t(windowOffset[std::size_t(w)]) + activity[std::size_t(w)].size());
        }
        spanTo = std::min(spanTo, realFrames);
        std::size_t g = spanFrom;
        while (g < spanTo) {
            // At least half of the windows over a frame must agree: with a coverage of 10, five
            // votes make it active and four do not. Testing the coverage first avoids a division
            // by zero.
            if (!(coverage[g] > 0.0f && sum[g] / coverage[g] >= 0.5f)) {
                ++g;
                continue;
            }
            const std::size_t from = g;
            while (g < spanTo && coverage[g] > 0.0f && sum[g] / coverage[g] >= 0.5f)
                ++g;
            // Half a hop on either side makes a turn as long as its frames. At 16 kHz with size
            // 991 and shift 270, frames 0 to 99 run from 0.0225 s to 1.7100 s, which is 100 hops
            // or 1.6875 s. Both ends are held within the recording.
            const double start = std::max(0.0, frameCentre(from) - hop / 2.0);
            const double end = std::min(duration, frameCentre(g - 1) + hop / 2.0);
            // Compared with the last turn of this cluster, also across spans. With a
            // minDurationOff of 0.5 a pause of 0.3 s is bridged and one of 0.5 s is not.
            if (!own.empty() && start - own.back().end < config.minDurationOff)
                own.back().end = float(end);
            else
                own.push_back({float(start), float(end), cluster});
        }
        // Each frame that got a vote lies in one of the spans, so clearing span by span leaves the
        // whole row zero for the next cluster. The min keeps the range from running backwards when
        // a span starts past the grid's end.
        std::fill(sum.begin() + std::ptrdiff_t(std::min(spanFrom, spanTo)), sum.begin() + std::ptrdiff_t(spanTo), 0.0f);
    }
    std::vector<Segment> kept;
    // Short turns are dropped only after the joining. With a minDurationOn of 0.3, two pieces of
    // 0.2 s bridged over 0.1 s survive as one turn of 0.5 s; tested earlier, both would be lost.
    for (const Segment &s : own)
        if (s.end - s.start >= config.minDurationOn)
            kept.push_back(s);
    return kept;
}
