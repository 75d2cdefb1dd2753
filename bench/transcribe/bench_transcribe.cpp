// The whole transcription job as the program runs it, against bare whisper.cpp.
// Generated speech with pauses (48 kHz FLAC, as a recording is kept) on a
// generated model of a real small model's size (384 wide, 4 + 4 layers),
// language "en", on the CPU, with the shipped voice-activity model on both sides:
//   ours: TranscriptionManager::transcribe to the result stored in a temporary
//         library (audio decode, voice-activity detection inside whisper_full,
//         loop repair, the second pass when the transcript repeats itself);
//   bare: ffmpeg decodes the file to 16 kHz samples, whisper_full with the
//         engine's parameters and VAD, no callbacks, and a second whisper_full
//         without earlier text when ours ran one; ggml's modules loaded as
//         ours loads them.
// whisper_full runs its VAD on a context of its own with whisper's default of
// 4 threads; ours runs that pass on the job's thread count, and so does the bare
// side here (the count ours chose in its round), as does an optimised BLAS under
// ggml's BLAS module, so that the ratio compares the engines and not two thread
// counts.
// Each side runs in a process of its own (this program started again), loads the
// model, runs a short warm-up job and then the measured one; rounds interleave
// the sides and the bare side takes the thread count ours chose in its round.
// Printed with median, spread and load: the engine ratio (the first pass's
// whisper_full, VAD included; goal at most 1.03) and beside it the whole job's
// time and its steps (decode and set-up, VAD, first pass, second pass).
//
// Usage: bench_transcribe [minutes [threads [rounds]]]   (defaults: 3 minutes, 4 threads, 5 rounds)

#include "Audio/SharedAudio.h"
#include "BenchFigures.h"
#include "Processing/LoopRepair.h"
#include "Processing/TranscriptionManager.h"
#include "Processing/WhisperEngine.h"
#include "Processing/linux/WhisperVadThreads.h"
#include "Setup/ComputeDevices.h"
#include "Setup/linux/GgmlBackends.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "TestSupport.h"
#include "TinyWhisperModel.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include <whisper.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWarmUpSeconds = 10;

// One side's figures for its measured job, in seconds; printed as its last line.
struct Figures
{
    int threads = 0;
    double total = 0;   // from the request to the stored result (bare: to the last decode)
    double prepare = 0; // audio decode and the job's set-up
    double vad = 0;     // voice-activity detection, every pass
    double first = 0;   // the first pass with its loop repairs
    double engine = 0;  // the first pass's whisper_full, VAD included
    double second = 0;  // the second pass, when one ran
    int secondPass = 0;
};

void print(const Figures &f)
{
    std::printf("%d %.6f %.6f %.6f %.6f %.6f %.6f %d\n", f.threads, f.total, f.prepare, f.vad, f.first, f.engine,
                f.second, f.secondPass);
}

bool parse(const QByteArray &out, Figures &f)
{
    const QList<QByteArray> v = out.trimmed().split('\n').constLast().split(' ');
    if (v.size() != 8)
        return false;
    f = {v[0].toInt(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(), v[5].toDouble(),
         v[6].toDouble(), v[7].toInt()};
    return true;
}

// whisper.cpp's own figure for each VAD run ("vad time = 12.34 ms"), in seconds.
double vadSeconds(const QString &text)
{
    static const QRegularExpression figure(QStringLiteral("vad time = ([0-9.]+) ms"));
    double seconds = 0;
    for (auto it = figure.globalMatch(text); it.hasNext();)
        seconds += it.next().captured(1).toDouble() / 1000.0;
    return seconds;
}

QString speechText(int i)
{
    static const QStringList lines = {
        QStringLiteral("Thanks for joining, let us start with the numbers for the quarter."),
        QStringLiteral("The second item is the hiring plan for the next two quarters."),
        QStringLiteral("I think we should move the release by one week to be safe."),
        QStringLiteral("The team will review the design on Monday and then talk to the customer again."),
    };
    return lines.at(i % lines.size());
}

// Sentences with pauses of half a second to four seconds between them, repeated
// or cut to the asked length.
bool makeFixture(const QString &folder, const QString &path, double seconds)
{
    QStringList parts;
    const double pauses[] = {0.5, 2.0, 1.0, 4.0};
    for (int i = 0; i < 4; ++i) {
        const QString clip = QStringLiteral("%1/clip%2.wav").arg(folder).arg(i);
        const QString pause = QStringLiteral("%1/pause%2.wav").arg(folder).arg(i);
        if (!TestSupport::makeSpeech(clip, speechText(i), 48000)
            || !TestSupport::makeTone(pause, pauses[i], 48000, 1, 0.0))
            return false;
        parts << clip << pause;
    }
    const QString once = folder + QStringLiteral("/once.wav");
    if (!TestSupport::run(QStringLiteral("sox"), parts + QStringList{once}).ok())
        return false;
    return TestSupport::run(QStringLiteral("sox"), {once, path, QStringLiteral("repeat"), QStringLiteral("-"),
                                                    QStringLiteral("trim"), QStringLiteral("0"), QString::number(seconds)})
        .ok();
}

// ---- ours -------------------------------------------------------------------

qint64 lineClock(const QString &line)
{
    const QDateTime at = QDateTime::fromString(line.mid(1, 23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return at.isValid() ? at.toMSecsSinceEpoch() : -1;
}

// The first pass's whisper_full from the engine's log: its start line to the
// line with its figures, and the thread count the start line names.
void readEngineLog(const QString &text, Figures &f)
{
    static const QRegularExpression threads(QStringLiteral("threads=(\\d+)"));
    qint64 start = -1;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("whisper: start "))) {
            start = lineClock(line);
            f.threads = threads.match(line).captured(1).toInt();
        } else if (start >= 0 && line.contains(QLatin1String(" s audio in ")) && line.contains(QLatin1String("real time"))) {
            f.engine = double(lineClock(line) - start) / 1000.0;
            start = -1;
        }
    }
}

int runOurs(const QString &model, const QString &audio, const QString &warmUp, int threads)
{
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Logger::instance()->enableConsoleOutput(false);
    // whisper's log goes to the program's log, as start-up sends it: its VAD figure is read there.
    WhisperEngine::installLogHandler();
    registerQSQLCipherDriver();
    const QString library = home.makeDir(QStringLiteral("Tolvan"));
    QDir().mkpath(library + QStringLiteral("/Records"));
    LibraryPaths::setLibraryDir(library);
    DatabaseManager database;
    RecordingManager store;
    if (!database.init(library + QStringLiteral("/.tolvan.sqlite3"), QString())
        || !store.init(QString(DatabaseManager::CONNECTION_NAME))) {
        std::fprintf(stderr, "ours: cannot open the library\n");
        return 1;
    }

    TranscriptionManager manager;
    if (manager.config().vadModelPath.isEmpty()) {
        std::fprintf(stderr, "ours: no voice-activity model beside the program\n");
        return 1;
    }
    manager.setModelPath(model);
    manager.setMaxThreads(threads);
    manager.setLanguage(QStringLiteral("en"));
    manager.setGpuEnabled(false);

    QElapsedTimer clock;
    QMap<QString, double> at; // when each step began, seconds since the request
    QObject::connect(&manager, &TranscriptionManager::taskStarted, &manager,
                     [&](const QString &) { at[QStringLiteral("started")] = clock.nsecsElapsed() / 1e9; });
    QObject::connect(&manager, &TranscriptionManager::taskStep, &manager,
                     [&](const QString &, const QString &step) { at[step] = clock.nsecsElapsed() / 1e9; });

    const auto job = [&](const QString &input, Figures &f) {
        const int recording = store.addRecording(QStringLiteral("Meeting"), input, 0);
        const qsizetype mark = TestSupport::logText().size();
        at.clear();
        QEventLoop loop;
        bool ok = false;
        const auto done = QObject::connect(&manager, &TranscriptionManager::taskCompleted, &loop,
                                           [&](const QString &, const TranscriptionResult &result) {
                                               ok = store.replaceTimecodes(recording, result.segments)
                                                    && store.updateTranscription(recording, result.text);
                                               f.secondPass = result.secondPass ? 1 : 0;
                                               loop.quit();
                                           });
        const auto failed = QObject::connect(&manager, &TranscriptionManager::taskFailed, &loop,
                                             [&](const QString &, const QString &message) {
                                                 std::fprintf(stderr, "ours failed: %s\n", qPrintable(message));
                                                 loop.quit();
                                             });
        clock.start();
        manager.transcribe(input, QString());
        loop.exec();
        f.total = clock.nsecsElapsed() / 1e9;
        QObject::disconnect(done);
        QObject::disconnect(failed);
        const QString log = QString::fromUtf8(TestSupport::logText().mid(mark));
        const double transcribing = at.value(QStringLiteral("transcribing"), f.total);
        const double second = at.value(QStringLiteral("second_pass"), f.total);
        f.prepare = transcribing - at.value(QStringLiteral("started"), transcribing);
        f.first = second - transcribing;
        f.second = f.total - second;
        f.vad = vadSeconds(log);
        readEngineLog(log, f);
        return ok;
    };
    Figures warm, f;
    if (!job(warmUp, warm) || !job(audio, f))
        return 1;
    print(f);
    return 0;
}

// ---- bare -------------------------------------------------------------------

QString whisperLog;

// What a plain application does for a compressed file: ffmpeg to 16 kHz mono floats.
bool decode(const QString &path, std::vector<float> &samples)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                            QStringLiteral("-i"), path, QStringLiteral("-ac"), QStringLiteral("1"),
                                            QStringLiteral("-ar"), QStringLiteral("16000"), QStringLiteral("-f"),
                                            QStringLiteral("f32le"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0)
        return false;
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    samples.resize(size_t(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return !samples.empty();
}

int runBare(const QString &model, const QString &audio, const QString &warmUp, int threads, bool secondPass)
{
    // ggml's modules as ours loads them for a job (the CPU module, and BLAS on an
    // optimised BLAS), with the OpenMP waiting policy ours runs with: the
    // comparison is of the engines, not of two module sets.
    ComputeDevices::loadDeviceBackends();
    whisper_log_set([](ggml_log_level, const char *text, void *) { whisperLog += QString::fromUtf8(text); }, nullptr);
    whisper_context_params cp = whisper_context_default_params();
    cp.use_gpu = false;
    whisper_context *ctx = whisper_init_from_file_with_params(QFile::encodeName(model).constData(), cp);
    if (!ctx) {
        std::fprintf(stderr, "bare: the model does not load\n");
        return 1;
    }
    const QByteArray vadModel = QFile::encodeName(TranscriptionManager::findVadModel(QCoreApplication::applicationDirPath()));
    const QByteArray prompt = WhisperEngine::primingSentence(QStringLiteral("en")).toUtf8();
    std::vector<whisper_token> promptTokens(size_t(prompt.size()) + 8);
    promptTokens.resize(size_t(qMax(0, whisper_tokenize(ctx, prompt.constData(), promptTokens.data(),
                                                         int(promptTokens.size())))));

    const auto job = [&](const QString &input, Figures &f) {
        whisperLog.clear();
        QElapsedTimer clock;
        clock.start();
        std::vector<float> samples;
        if (!decode(input, samples))
            return false;
        f.prepare = clock.nsecsElapsed() / 1e9;
        WhisperConfig config;
        config.modelPath = model;
        const WhisperEngine paramsSource(config);
        whisper_full_params p = paramsSource.decodingParameters(double(samples.size()) / SharedAudio::kSampleRate,
                                                                threads, true);
        p.new_segment_callback = nullptr;
        p.progress_callback = nullptr;
        p.abort_callback = nullptr;
        p.vad_model_path = vadModel.constData();
        p.language = "en";
        p.initial_prompt = prompt.constData();
        p.carry_initial_prompt = true;
        // The voice-activity pass, and the BLAS library where the BLAS module is
        // loaded, on the job's thread count, as ours runs them.
        const WhisperVadThreads::JobGuard vadThreads(vadModel, threads);
        ComputeDevices::setBlasThreads(threads);
        if (whisper_full(ctx, p, samples.data(), int(samples.size())) != 0)
            return false;
        f.engine = f.first = clock.nsecsElapsed() / 1e9 - f.prepare;
        if (secondPass) {
            const whisper_full_params again = LoopRepair::contextFreeParameters(p, promptTokens);
            if (whisper_full(ctx, again, samples.data(), int(samples.size())) != 0)
                return false;
            f.secondPass = 1;
        }
        f.total = clock.nsecsElapsed() / 1e9;
        f.second = f.total - f.prepare - f.first;
        f.vad = vadSeconds(whisperLog);
        f.threads = threads;
        return true;
    };
    Figures warm, f;
    const bool ok = job(warmUp, warm) && job(audio, f);
    whisper_free(ctx);
    if (!ok) {
        std::fprintf(stderr, "bare: the job failed\n");
        return 1;
    }
    print(f);
    return 0;
}

// ---- rounds -----------------------------------------------------------------

struct Side
{
    std::vector<double> total, prepare, vad, first, engine, second;
    QStringList loads;
};

void add(Side &s, const Figures &f, const QString &load)
{
    s.total.push_back(f.total);
    s.prepare.push_back(f.prepare);
    s.vad.push_back(f.vad);
    s.first.push_back(f.first);
    s.engine.push_back(f.engine);
    s.second.push_back(f.second);
    s.loads.append(load);
}

void report(const char *name, const Side &s)
{
    const auto line = [&](const char *what, const std::vector<double> &v) {
        std::printf("  %-5s %-32s %s s\n", name, what, qPrintable(BenchFigures::describe(BenchFigures::spread(v))));
    };
    line("whole job", s.total);
    line("decode and set-up", s.prepare);
    line("voice-activity detection", s.vad);
    line("first pass (VAD, repairs)", s.first);
    line("first pass's whisper_full", s.engine);
    line("second pass", s.second);
    std::printf("  %-5s loads: %s\n", name, qPrintable(s.loads.join(QStringLiteral("; "))));
}

} // namespace

int main(int argc, char **argv)
{
    // Every side waits as the program does: the OpenMP runtime reads it at load.
    GgmlBackends::restartWithOpenMpWaiting(argv);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--side") && args.size() == 7) {
        const int threads = args.at(5).toInt();
        return args.at(1) == QLatin1String("ours")
                   ? runOurs(args.at(2), args.at(3), args.at(4), threads)
                   : runBare(args.at(2), args.at(3), args.at(4), threads, args.at(6) == QLatin1String("1"));
    }
    const int minutes = qMax(1, args.value(0, QStringLiteral("3")).toInt());
    const int threads = qMax(1, args.value(1, QStringLiteral("4")).toInt());
    const int rounds = qMax(1, args.value(2, QStringLiteral("5")).toInt());

    TestSupport::TempHome home;
    const QString model = home.filePath(QStringLiteral("ggml-base-sized.bin"));
    TestSupport::WhisperModelOptions options;
    options.state = 384;
    options.heads = 6;
    options.audioLayers = 4;
    options.textLayers = 4;
    options.segmentSeconds = 28.0;
    options.words = 32;
    const QString audio = home.filePath(QStringLiteral("meeting.flac"));
    const QString warmUp = home.filePath(QStringLiteral("warm-up.flac"));
    if (!TestSupport::makeTinyWhisperModel(model, options) || !makeFixture(home.path(), audio, minutes * 60.0)
        || !makeFixture(home.path(), warmUp, kWarmUpSeconds)) {
        std::fprintf(stderr, "cannot write the model or the speech\n");
        return 1;
    }
    if (TranscriptionManager::findVadModel(QCoreApplication::applicationDirPath()).isEmpty()) {
        std::fprintf(stderr, "no voice-activity model beside %s\n", qPrintable(QCoreApplication::applicationFilePath()));
        return 1;
    }
    std::printf("%d min of speech with pauses, VAD on both sides, %d threads asked, %d rounds, each side its own process\n",
                minutes, threads, rounds);
    std::fflush(stdout);

    Side ours, bare;
    int secondPasses = 0;
    for (int r = 0; r < rounds; ++r) {
        const QString oursLoad = BenchFigures::load();
        Figures o, b;
        if (!parse(BenchFigures::runSide({QStringLiteral("--side"), QStringLiteral("ours"), model, audio, warmUp,
                                          QString::number(threads), QStringLiteral("0")}),
                   o))
            return 1;
        const QString bareLoad = BenchFigures::load();
        if (!parse(BenchFigures::runSide({QStringLiteral("--side"), QStringLiteral("bare"), model, audio, warmUp,
                                          QString::number(o.threads), QString::number(o.secondPass)}),
                   b))
            return 1;
        add(ours, o, oursLoad);
        add(bare, b, bareLoad);
        secondPasses += o.secondPass;
        std::printf("  round %d, %d threads: whole job ours %.2f s, bare %.2f s; whisper_full ours %.2f s, bare %.2f s%s\n",
                    r + 1, o.threads, o.total, b.total, o.engine, b.engine, o.secondPass ? "; second pass" : "");
        std::fflush(stdout);
    }
    report("ours", ours);
    report("bare", bare);
    std::printf("engine ratio ours / bare, first pass with VAD: %s (goal <= 1.03)\n",
                qPrintable(BenchFigures::describePaired(ours.engine, bare.engine)));
    std::printf("whole job ours: %s s for %d s of audio (decode %.2f s, VAD %.2f s, second pass %.2f s; %d of %d rounds ran one)\n",
                qPrintable(BenchFigures::describe(BenchFigures::spread(ours.total), 2)), minutes * 60,
                BenchFigures::spread(ours.prepare).median, BenchFigures::spread(ours.vad).median,
                BenchFigures::spread(ours.second).median, secondPasses, rounds);
    return 0;
}
