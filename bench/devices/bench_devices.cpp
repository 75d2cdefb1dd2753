// 1. Compute-device start-up cost: in fresh processes, loading ggml's backends
//    plus the first options() and logAvailable(), against a bare
//    ggml_backend_load_all() and registry walk. Goal: under 50 ms above it.
// 2. One GPU trial of a whisper model in the child process, started from a
//    worker thread while a 5 ms timer on the main thread records how late it
//    fires: the trial's seconds, their ratio to loading and decoding the same
//    model in this process, and the worst main-thread stall (goal under 16 ms).
//
// Run inside the build root; GGML_VK_VISIBLE_DEVICES=0 makes Mesa's software
// device a GPU when the machine has none.

#include "BenchFigures.h"
#include "Setup/ComputeDevices.h"
#include "TestSupport.h"
#include "TinyWhisperModel.h"
#include "Setup/GpuProbe.h"
#include "Utils/Logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <cstdio>
#include <vector>

#include <ggml-backend.h>
#include <whisper.h>

namespace {

constexpr int kRuns = 9;

// One measurement in this process; prints the milliseconds.
int measure(const QString &mode)
{
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Logger::instance()->enableConsoleOutput(false);
    QElapsedTimer clock;
    clock.start();
    if (mode == QLatin1String("bare")) {
        ggml_backend_load_all();
        size_t gpus = 0;
        for (size_t i = 0; i < ggml_backend_dev_count(); ++i) {
            ggml_backend_dev_t dev = ggml_backend_dev_get(i);
            ggml_backend_reg_t reg = ggml_backend_dev_backend_reg(dev);
            size_t freeBytes = 0, totalBytes = 0;
            ggml_backend_dev_memory(dev, &freeBytes, &totalBytes);
            if (reg && ggml_backend_reg_name(reg) && ggml_backend_dev_description(dev)
                && ggml_backend_dev_type(dev) == GGML_BACKEND_DEVICE_TYPE_GPU)
                ++gpus;
        }
        std::printf("result %.3f %zu\n", clock.nsecsElapsed() / 1e6, gpus);
    } else {
        const qsizetype options = ComputeDevices::options().size();
        ComputeDevices::logAvailable();
        std::printf("result %.3f %lld\n", clock.nsecsElapsed() / 1e6, static_cast<long long>(options));
    }
    return 0;
}

// Runs this program once in the given mode; its milliseconds, or -1.
double fresh(const QString &mode)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), mode});
    if (!p.waitForFinished(120000))
        return -1;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith("result "))
            return line.split(' ').value(1).toDouble();
    }
    return -1;
}

struct TrialFigures
{
    bool allowed = false;
    double seconds = 0;
    double worstStallMs = 0;
};

// Runs job on a worker thread while a 5 ms timer on this thread measures how
// late it fires.
TrialFigures onWorker(const std::function<bool()> &job)
{
    TrialFigures figures;
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        figures.worstStallMs = std::max(figures.worstStallMs, sinceTick.nsecsElapsed() / 1e6 - 5.0);
        sinceTick.restart();
    });
    std::atomic<bool> result{false};
    QThread *worker = QThread::create([&] { result = job(); });
    QObject::connect(worker, &QThread::finished, &ticker, &QTimer::stop);
    QObject::connect(worker, &QThread::finished, QCoreApplication::instance(), &QCoreApplication::quit);
    clock.start();
    sinceTick.start();
    ticker.start();
    worker->start();
    QCoreApplication::exec();
    worker->wait();
    figures.seconds = clock.nsecsElapsed() / 1e9;
    figures.allowed = result;
    delete worker;
    return figures;
}

// One trial of the model on vulkan, run by allow() on a worker thread.
TrialFigures trial(const QString &model)
{
    QSettings settings;
    settings.setValue(QStringLiteral("engines/probeBackend"), QStringLiteral("vulkan"));
    settings.setValue(QStringLiteral("engines/probeEngines"), QStringLiteral("whisper"));
    settings.setValue(QStringLiteral("engines/probeVersion"), QCoreApplication::applicationVersion());
    settings.setValue(QStringLiteral("engines/probeStage"), QStringLiteral("whisper-run-vulkan"));
    settings.sync();
    return onWorker([&model] {
        return GpuProbe::allow({QStringLiteral("whisper"), QStringLiteral("vulkan"), QString(), 0, model, false});
    });
}

// Loading the model on the GPU and decoding 2 s of silence here, as the child does.
double inProcess(const QString &model)
{
    QElapsedTimer clock;
    clock.start();
    whisper_context_params params = whisper_context_default_params();
    params.use_gpu = true;
    params.gpu_device = 0;
    whisper_context *context = whisper_init_from_file_with_params(model.toUtf8().constData(), params);
    if (!context)
        return -1;
    const std::vector<float> silence(32000, 0.0f);
    whisper_full_params full = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    full.print_progress = false;
    full.no_context = true;
    full.single_segment = true;
    full.language = "en";
    const int status = whisper_full(context, full, silence.data(), int(silence.size()));
    whisper_free(context);
    return status == 0 ? clock.nsecsElapsed() / 1e9 : -1;
}

void probeFigures()
{
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    QCoreApplication::setApplicationVersion(QStringLiteral("bench"));
    TestSupport::shareShaderCache();
    Logger::instance()->enableConsoleOutput(false);
    whisper_log_set([](ggml_log_level, const char *, void *) {}, nullptr);
    const QString model = home.makeDir(QStringLiteral("models")) + QStringLiteral("/ggml-tiny.bin");
    if (!TestSupport::makeTinyWhisperModel(model)) {
        std::printf("could not write the whisper model\n");
        return;
    }
    GpuProbe::setLaunch({QStringLiteral(TOLVAN_PROGRAM), 15000, 600000, 5000});

    const TrialFigures first = trial(model); // fills the shader cache when it is empty
    const TrialFigures warm = trial(model);
    ComputeDevices::loadBackends();
    inProcess(model);
    const double here = inProcess(model);
    // The same timer while the worker only sleeps: what the machine's load alone costs.
    const TrialFigures idle = onWorker([&warm] {
        QThread::usleep(static_cast<unsigned long>(warm.seconds * 1e6));
        return true;
    });
    std::printf("GPU trial of a generated whisper model on %s\n",
                qPrintable(ComputeDevices::describe(QStringLiteral("vulkan"))));
    std::printf("  first trial (shader cache as found): %6.2f s, %s\n", first.seconds,
                first.allowed ? "GPU kept" : "GPU turned off");
    std::printf("  trial:                               %6.2f s, %s\n", warm.seconds,
                warm.allowed ? "GPU kept" : "GPU turned off");
    std::printf("  load and decode in this process:     %6.2f s; trial ratio %.2f\n", here,
                here > 0 ? warm.seconds / here : 0.0);
    std::printf("  worst main-thread stall during a trial: %.1f ms (goal under 16 ms); "
                "with an idle worker: %.1f ms\n",
                std::max(first.worstStallMs, warm.worstStallMs), idle.worstStallMs);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--measure"))
        return measure(args[2]);
    if (qEnvironmentVariableIsEmpty("GGML_VK_VISIBLE_DEVICES"))
        qputenv("GGML_VK_VISIBLE_DEVICES", "0");

    // One warm-up of each, then turns, so both see the same file cache.
    fresh(QStringLiteral("bare"));
    fresh(QStringLiteral("devices"));
    std::vector<double> bareRuns, ourRuns;
    for (int i = 0; i < kRuns; ++i) {
        bareRuns.push_back(fresh(QStringLiteral("bare")));
        ourRuns.push_back(fresh(QStringLiteral("devices")));
    }
    // The extra time and the ratio of each turn's pair: the load may move between turns.
    std::vector<double> extra;
    for (size_t i = 0; i < std::min(bareRuns.size(), ourRuns.size()); ++i)
        extra.push_back(ourRuns[i] - bareRuns[i]);
    std::printf("device start-up, %d fresh processes of each (%s)\n", kRuns, qPrintable(BenchFigures::load()));
    std::printf("  bare ggml_backend_load_all + registry walk: %s ms\n",
                qPrintable(BenchFigures::describe(BenchFigures::spread(bareRuns), 1)));
    std::printf("  loadBackends + options() + logAvailable():  %s ms\n",
                qPrintable(BenchFigures::describe(BenchFigures::spread(ourRuns), 1)));
    std::printf("  extra, each turn's pair: %s ms (goal under 50 ms)\n",
                qPrintable(BenchFigures::describe(BenchFigures::spread(extra), 1)));
    std::printf("  ratio: %s\n", qPrintable(BenchFigures::describePaired(ourRuns, bareRuns, 2)));

    probeFigures();
    return 0;
}
