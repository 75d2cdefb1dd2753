// Ten minutes of generated speech (48 kHz FLAC) on a generated model of a real
// small model's size (384 wide, 4 + 4 layers), language "en", on the CPU. Its
// decoder picks from 32 words, so whisper keeps its first decode of a window as
// with a real model (no retries at higher temperatures), and each window covers
// about as much audio as a real model's.
//   ours: TranscriptionManager::transcribe to the result stored in a temporary
//         library (shared decode, engine, rules, stored batches);
//   bare: whisper_full on the same samples with the engine's parameters, no
//         callbacks, the model loaded once.
// Both alternate twice after a warm-up on 30 s; prints the seconds of each, the
// ratio (goal at most 1.03) and each phase's peak memory. Repair and second-pass
// decodes (read from the engine's log) are timed apart and left out of the ratio.
//
// Usage: bench_transcribe [minutes [threads]]   (defaults: 10 minutes, 4 threads;
// with fewer cores free than threads, ggml's threads wait on each other and both
// sides slow down many times over: give a busy machine fewer threads)

#include "Audio/SharedAudio.h"
#include "Processing/TranscriptionManager.h"
#include "Processing/WhisperEngine.h"
#include "Setup/ComputeDevices.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"
#include "Utils/SystemInfo.h"

#include "tests/support/TestSupport.h"
#include "tests/support/TinyWhisperModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>

#include <memory>

namespace {

constexpr int kThreads = 4;
constexpr int kWarmUpSeconds = 30;

QString speechText()
{
    const QString sentence = QStringLiteral(
        "We looked at the numbers for the quarter and agreed to move the release by one week. "
        "The team will review the design on Monday, and then we can talk to the customer again. ");
    QString text;
    for (int i = 0; i < 40; ++i)
        text += sentence;
    return text;
}

struct Phase
{
    double seconds = 0.0;
    double peak = 0.0;
};

// Decodes of loops and of a second pass that the engine ran after its main run,
// from its log lines since `mark`: how many, and how long from the end of the
// main run to the last of them.
struct Extras
{
    int runs = 0;
    double seconds = 0.0;
};

Extras extrasSince(qsizetype mark)
{
    const QString text = QString::fromUtf8(TestSupport::logText().mid(mark));
    QDateTime mainEnd, last;
    Extras e;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QDateTime at = QDateTime::fromString(line.mid(1, 23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        if (line.contains(QLatin1String(" s audio in ")) && line.contains(QLatin1String("real time"))) {
            mainEnd = at;
        } else if (line.contains(QLatin1String("decoded again")) || line.contains(QLatin1String("whisper: second pass"))) {
            if (line.contains(QLatin1String("decoded again")) || line.contains(QLatin1String("whisper: second pass,")))
                ++e.runs;
            last = at;
        }
    }
    if (e.runs > 0 && mainEnd.isValid() && last.isValid())
        e.seconds = mainEnd.msecsTo(last) / 1000.0;
    return e;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int minutes = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10;
    const int requestedThreads = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : kThreads;
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Logger::instance()->enableConsoleOutput(false);
    QTextStream out(stdout);

    const QString model = home.filePath(QStringLiteral("models/ggml-base-sized.bin"));
    TestSupport::WhisperModelOptions options;
    options.state = 384;
    options.heads = 6;
    options.audioLayers = 4;
    options.textLayers = 4;
    options.segmentSeconds = 28.0;
    options.words = 32;
    if (!TestSupport::makeTinyWhisperModel(model, options)) {
        out << "cannot write the model\n";
        return 1;
    }
    const QString raw = home.filePath(QStringLiteral("speech.flac"));
    if (!TestSupport::makeSpeech(raw, speechText(), 48000)) {
        out << "cannot make the speech\n";
        return 1;
    }
    // Exactly the asked length: the speech repeated or cut.
    const QString audio = home.filePath(QStringLiteral("meeting.flac"));
    const QString warmUpAudio = home.filePath(QStringLiteral("warm-up.flac"));
    TestSupport::run(QStringLiteral("sox"), {raw, audio, QStringLiteral("repeat"), QString::number(minutes / 3 + 1),
                                             QStringLiteral("trim"), QStringLiteral("0"), QString::number(minutes * 60)});
    TestSupport::run(QStringLiteral("sox"), {raw, warmUpAudio, QStringLiteral("trim"), QStringLiteral("0"),
                                             QString::number(kWarmUpSeconds)});
    QString error;
    const SharedAudio::Samples samples = SharedAudio::load(audio, &error);
    const SharedAudio::Samples warmUpSamples = SharedAudio::load(warmUpAudio, &error);
    if (!samples || !warmUpSamples) {
        out << "cannot read the speech: " << error << "\n";
        return 1;
    }
    const double audioSeconds = double(samples->size()) / SharedAudio::kSampleRate;

    // The library that ours stores into.
    registerQSQLCipherDriver();
    const QString library = home.makeDir(QStringLiteral("Tolvan"));
    QDir().mkpath(library + QStringLiteral("/Records"));
    LibraryPaths::setLibraryDir(library);
    DatabaseManager database;
    RecordingManager store;
    if (!database.init(library + QStringLiteral("/.tolvan.sqlite3"), QString())
        || !store.init(QString(DatabaseManager::CONNECTION_NAME))) {
        out << "cannot open the library\n";
        return 1;
    }
    const int recording = store.addRecording(QStringLiteral("Meeting"), audio, int(audioSeconds));

    TranscriptionManager manager;
    manager.setModelPath(model);
    manager.setMaxThreads(requestedThreads);
    manager.setLanguage(QStringLiteral("en"));
    manager.setGpuEnabled(false);
    QObject::connect(&manager, &TranscriptionManager::taskCheckpoint, &store,
                     [&](const QString &, const TranscriptCheckpoint &batch) { store.saveTranscriptCheckpoint(recording, batch); });

    Extras extras;
    auto ours = [&](const QString &input) -> Phase {
        const qsizetype mark = TestSupport::logText().size();
        TestSupport::resetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        QEventLoop loop;
        bool ok = false;
        const auto done = QObject::connect(&manager, &TranscriptionManager::taskCompleted, &loop,
                                           [&](const QString &, const TranscriptionResult &result) {
                                               ok = store.replaceTimecodes(recording, result.segments);
                                               store.updateTranscription(recording, result.text);
                                               store.clearTranscriptCheckpoint(recording);
                                               loop.quit();
                                           });
        const auto failed = QObject::connect(&manager, &TranscriptionManager::taskFailed, &loop,
                                             [&](const QString &, const QString &message) {
                                                 out << "ours failed: " << message << "\n";
                                                 loop.quit();
                                             });
        manager.transcribe(input, QString());
        loop.exec();
        QObject::disconnect(done);
        QObject::disconnect(failed);
        Phase p{timer.nsecsElapsed() / 1e9, TestSupport::peakMemoryMiB()};
        const Extras e = extrasSince(mark);
        p.seconds -= e.seconds;
        if (input == audio) {
            extras.runs += e.runs;
            extras.seconds += e.seconds;
        }
        if (!ok)
            out << "ours: the result was not stored\n";
        return p;
    };

    // Bare whisper with the engine's parameters and no callbacks.
    ComputeDevices::loadBackends();
    whisper_context_params cp = whisper_context_default_params();
    cp.use_gpu = false;
    whisper_context *ctx = whisper_init_from_file_with_params(model.toUtf8().constData(), cp);
    if (!ctx) {
        out << "bare: the model does not load\n";
        return 1;
    }
    WhisperConfig config;
    config.modelPath = model;
    config.maxThreads = requestedThreads;
    WhisperEngine paramsSource(config);
    const int threads = SystemInfo::inferenceThreads(requestedThreads);
    whisper_full_params bare = paramsSource.decodingParameters(audioSeconds, threads, false);
    bare.new_segment_callback = nullptr;
    bare.progress_callback = nullptr;
    bare.abort_callback = nullptr;
    bare.language = "en";
    const QByteArray prompt = WhisperEngine::primingSentence(QStringLiteral("en")).toUtf8();
    bare.initial_prompt = prompt.constData();
    bare.carry_initial_prompt = true;
    auto bareRun = [&](const SharedAudio::Samples &input) -> Phase {
        TestSupport::resetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        if (whisper_full(ctx, bare, input->data(), int(input->size())) != 0)
            out << "bare: whisper_full failed\n";
        return {timer.nsecsElapsed() / 1e9, TestSupport::peakMemoryMiB()};
    };

    out << "audio " << QString::number(audioSeconds, 'f', 1) << " s, threads " << threads << "\n";
    out.flush();
    ours(warmUpAudio);
    bareRun(warmUpSamples);
    Phase oursTotal, bareTotal;
    for (int round = 0; round < 2; ++round) {
        const Phase o = ours(audio);
        const Phase b = bareRun(samples);
        out << "round " << round + 1 << ": ours " << QString::number(o.seconds, 'f', 2) << " s (peak "
            << QString::number(o.peak, 'f', 0) << " MiB), bare " << QString::number(b.seconds, 'f', 2) << " s (peak "
            << QString::number(b.peak, 'f', 0) << " MiB)\n";
        out.flush();
        oursTotal.seconds += o.seconds;
        bareTotal.seconds += b.seconds;
        oursTotal.peak = qMax(oursTotal.peak, o.peak);
        bareTotal.peak = qMax(bareTotal.peak, b.peak);
    }
    out << "ours " << QString::number(oursTotal.seconds / 2, 'f', 2) << " s, bare "
        << QString::number(bareTotal.seconds / 2, 'f', 2) << " s, ratio "
        << QString::number(oursTotal.seconds / bareTotal.seconds, 'f', 3) << " (goal <= 1.03)\n";
    out << "peak memory: ours " << QString::number(oursTotal.peak, 'f', 0) << " MiB, bare "
        << QString::number(bareTotal.peak, 'f', 0) << " MiB\n";
    if (extras.runs == 0)
        out << "repair and second-pass decodes: none ran\n";
    else
        out << "repair and second-pass decodes (not in the ratio): " << extras.runs << " in the two rounds, "
            << QString::number(extras.seconds, 'f', 2) << " s\n";
    whisper_free(ctx);
    return 0;
}
