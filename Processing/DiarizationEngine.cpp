/*
 * Carries one job from an audio path to speaker turns: it checks the model files, loads the audio,
 * fits the window step to the available memory, and then creates and runs the diarizer. The cancel
 * flag is polled between these stages and from the progress callback, and a cancel leaves through
 * the same path as a failure. One engine can serve one run at a time, because lastPercent and the
 * cancel flag belong to the object.
 */
#include "Processing/DiarizationEngine.h"

#include "Audio/AudioConverter.h"
#include "Audio/SharedAudio.h"
#include "Processing/SpeakerBudget.h"
#include "Processing/linux/SpeakerDiarizer.h"
#include "Utils/CrashReporter.h"
#include "Utils/Logger.h"
#include "Utils/SystemInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

namespace {

const QString kCancelled = QStringLiteral("Cancelled");

// Negative means no override; 0 is a valid override that simulates no free memory. The value is
// shared by every engine in the process.
std::atomic<qint64> g_memoryOverride{-1};

void log(Logger::LogLevel level, const QString &message)
{
    // The messages carry their own "[Class]" prefix.
    Logger::instance()->log(level, message);
}

} // namespace

DiarizationEngine::DiarizationEngine(QObject *parent) : QObject(parent) {}

void DiarizationEngine::overrideAvailableMemory(qint64 bytes)
{
    g_memoryOverride.store(bytes);
}

// Takes three quarters of the processors, rounded down, with 4 as the maximum: 1 and 2 give 1, 4
// gives 3, 6 gives 4, and 8 or more stay at 4.
int DiarizationEngine::automaticThreads(int n)
{
    if (n > 6)
        return 4;
    if (n >= 2)
        return 3 * n / 4;
    return 1;
}

// Static so that it can be passed as a plain function pointer; user brings the engine back. It
// returns 1 once a cancel is requested and 0 otherwise.
int DiarizationEngine::onProgress(int processed, int total, void *user)
{
    auto *engine = static_cast<DiarizationEngine *>(user);
    if (!engine)
        return 0;
    if (engine->cancelRequested.load(std::memory_order_acquire))
        return 1;
    const int percent = total >= 1 ? std::clamp(processed * 100 / total, 0, 100) : 0;
    // Many small steps can share one percentage, so a signal goes out when the number changes. The
    // -1 set at the start of run makes the first callback count as a change.
    if (percent != engine->lastPercent) {
        engine->lastPercent = percent;
        emit engine->progressUpdated(percent);
    }
    return 0;
}

bool DiarizationEngine::run(const QString &audioPath, const DiarizationConfig &config, QList<DiarizationTurn> &turns,
                            int &numSpeakers, QString &error)
{
    turns.clear();
    numSpeakers = 0;
    lastPercent = -1;
    // Clears the outputs again and returns false, so an early exit can return its result directly
    // and no partial turns reach the caller.
    auto fail = [&](const QString &message) {
        turns.clear();
        numSpeakers = 0;
        error = message;
        return false;
    };

    if (!QFileInfo::exists(config.segmentationModel))
        return fail(tr("Speaker model not found: %1").arg(config.segmentationModel));
    if (!QFileInfo::exists(config.embeddingModel))
        return fail(tr("Speaker model not found: %1").arg(config.embeddingModel));

    // Audio that the audio-file library cannot read goes through a temporary WAV.
    QString path = audioPath;
    if (!AudioConverter::isSupported(audioPath)) {
        AudioConverter converter;
        if (!config.ffmpegPath.isEmpty())
            converter.setFfmpegPath(config.ffmpegPath);
        path = converter.prepare(audioPath);
        if (path.isEmpty())
            return fail(tr("Could not convert %1 for speaker identification").arg(QFileInfo(audioPath).fileName()));
    }
    QString loadError;
    SharedAudio::Samples audio = SharedAudio::load(path, &loadError);
    // The paths differ when a temporary file was made. It is removed before the load is checked,
    // so a failed load does not leave it behind.
    if (path != audioPath)
        QFile::remove(path);
    if (!audio)
        return fail(loadError);

    if (cancelRequested.load(std::memory_order_acquire))
        return fail(kCancelled);
    emit progressUpdated(0);
    // The samples are taken as 16000 per second, so 960000 of them are 60 seconds.
    const double seconds = double(audio->size()) / 16000.0;

    const qint64 overridden = g_memoryOverride.load();
    const qint64 available = overridden >= 0 ? overridden : SystemInfo::availableCommitBytes();
    // A negative figure would turn into a huge unsigned one and let any plan fit, so it is raised
    // to 0.
    const SpeakerBudget::Plan plan = SpeakerBudget::planFor(seconds, (unsigned long long)std::max<qint64>(0, available));
    if (!plan.fits) {
        log(Logger::WARNING, QStringLiteral("[DiarizationEngine] %1 s of audio: the comparison of voice samples would "
                                            "need %2 MB even at the coarsest step; speakers are not identified")
                                 .arg(QString::number(seconds, 'f', 0), QString::number(plan.bytes / 1048576)));
        return fail(tr("This recording is too long to identify speakers with the memory available."));
    }

    const int threads = config.threads > 0 ? config.threads : automaticThreads(QThread::idealThreadCount());
    const float step = plan.step > 0.1f ? plan.step : 0.0f;
    if (plan.step > 0.1f)
        log(Logger::INFO, QStringLiteral("[DiarizationEngine] %1 s of audio: window step %2 instead of 0.1, so the "
                                         "comparison of voice samples stays near %3 MB")
                              .arg(QString::number(seconds, 'f', 0), QString::number(plan.step, 'f', 1),
                                   QString::number(plan.bytes / 1048576)));

    SpeakerDiarizer::Config setup;
    setup.segmentationModel = config.segmentationModel;
    setup.windowStep = step;
    setup.embeddingModel = config.embeddingModel;
    setup.threads = threads;
    // -1 stands for an unknown number of speakers; the threshold is passed in either case.
    setup.numClusters = config.numSpeakers > 0 ? config.numSpeakers : -1;
    setup.threshold = config.threshold;
    setup.minDurationOn = 0.3f;
    setup.minDurationOff = 0.5f;

    // From here on each exit has to set the stage back to "idle" itself, since fail does not.
    CrashReporter::setStage("diarize-cpu");
    QString reason;
    std::unique_ptr<SpeakerDiarizer> diarizer = SpeakerDiarizer::create(setup, &reason);
    if (!diarizer) {
        CrashReporter::setStage("idle");
        log(Logger::WARNING, QStringLiteral("[DiarizationEngine] the speaker models could not be used: %1").arg(reason));
        return fail(tr("Could not initialize the speaker models"));
    }
    // Catches a cancel that arrived while the models were being created, before the long
    // processing starts.
    if (cancelRequested.load(std::memory_order_acquire)) {
        diarizer.reset();
        CrashReporter::setStage("idle");
        return fail(kCancelled);
    }
    if (diarizer->sampleRate() != 16000)
        log(Logger::WARNING, QStringLiteral("[DiarizationEngine] model expects %1 Hz, audio prepared at %2 Hz")
                                 .arg(diarizer->sampleRate())
                                 .arg(16000));
    log(Logger::INFO, QStringLiteral("[DiarizationEngine] %1: %2 s of audio, %3 threads, speakers=%4")
                          .arg(Logger::fileTag(audioPath))
                          .arg(qulonglong(audio->size() / 16000))
                          .arg(threads)
                          .arg(config.numSpeakers > 0 ? QString::number(config.numSpeakers) : QStringLiteral("auto")));

    std::unique_ptr<SpeakerDiarizer::Result> result =
        diarizer->process(audio->data(), audio->size(), &DiarizationEngine::onProgress, this);
    bool ok = false;
    // Tested before the result, so turns that were completed after a cancel are dropped.
    if (cancelRequested.load(std::memory_order_acquire)) {
        fail(kCancelled);
    } else if (!result) {
        fail(tr("Speaker diarization failed"));
    } else {
        numSpeakers = result->numSpeakers;
        for (const SpeakerDiarizer::Segment &s : result->segments)
            turns.append({double(s.start), double(s.end), s.speaker});
        log(Logger::INFO, QStringLiteral("[DiarizationEngine] %1 turns, %2 speakers").arg(turns.size()).arg(numSpeakers));
        ok = true;
    }
    // Both objects are released while the stage still names the diarizer, so a crash in their
    // destruction is reported under it.
    result.reset();
    diarizer.reset();
    CrashReporter::setStage("idle");
    if (ok)
        emit progressUpdated(100);
    return ok;
}
