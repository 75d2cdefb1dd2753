// Compute-device start-up cost: in fresh processes, loading ggml's backends plus
// the first options() and logAvailable(), against a bare ggml_backend_load_all()
// and registry walk. Goal: under 50 ms above the bare walk.
//
// Run inside the build root; GGML_VK_VISIBLE_DEVICES=0 makes Mesa's software
// device a GPU when the machine has none.

#include "Processing/ComputeDevices.h"
#include "TestSupport.h"
#include "Utils/Logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <ggml-backend.h>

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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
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
    const double bare = median(bareRuns);
    const double ours = median(ourRuns);
    std::printf("device start-up, median of %d fresh processes\n", kRuns);
    std::printf("  bare ggml_backend_load_all + registry walk: %8.1f ms\n", bare);
    std::printf("  loadBackends + options() + logAvailable():  %8.1f ms\n", ours);
    std::printf("  extra: %.1f ms (goal under 50 ms), ratio %.2f\n", ours - bare, bare > 0 ? ours / bare : 0.0);
    return 0;
}
