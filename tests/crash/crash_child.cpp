// Helper process of the crash tests. Usage: tst_crash_child <mode> [main stage] [worker stage]
//   read        install, print the previous session as JSON, exit cleanly
//   segv        fault on the main thread (after setting the main stage, if given)
//   worker-segv fault on a worker thread that set the worker stage
//   raise N     raise signal N on the main thread
//   abort       std::abort()
//   throw       an uncaught std::runtime_error naming a path
//   ggml        a ggml abort on an engine that reported its GPU
//   two         two threads fault at the same moment
//   quit        run the event loop until told to stop, then exit cleanly
//   stuck       never return to the event loop

#include "Utils/CrashReporter.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <barrier>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ggml.h>
#include <stdexcept>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

[[noreturn]] void fault()
{
    volatile std::uintptr_t address = 16; // opaque to the compiler
    *reinterpret_cast<volatile int *>(address) = 1;
    std::abort();
}

void say(const char *text)
{
    std::fputs(text, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Havrel Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvan"));

    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    const QByteArray mainStage = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    const QByteArray workerStage = argc > 3 ? QByteArray(argv[3]) : QByteArray();

    if (mode == QLatin1String("read")) {
        const CrashReporter::PreviousSession p = CrashReporter::install(QStringLiteral("9.9.9"));
        QJsonObject o;
        o[QStringLiteral("markerFound")] = p.markerFound;
        o[QStringLiteral("unclean")] = p.unclean;
        o[QStringLiteral("stopped")] = p.stopped;
        o[QStringLiteral("stopSignal")] = p.stopSignal;
        o[QStringLiteral("stage")] = p.stage;
        o[QStringLiteral("version")] = p.version;
        o[QStringLiteral("startedMs")] = QString::number(p.startedMs);
        o[QStringLiteral("reportPath")] = p.reportPath;
        CrashReporter::markCleanExit();
        std::fflush(stdout);
        std::fputs("\n", stdout);
        std::fputs(QJsonDocument(o).toJson(QJsonDocument::Compact).constData(), stdout);
        return 0;
    }

    CrashReporter::install(QStringLiteral("1.2.3"));
    if (!mainStage.isEmpty() && mainStage != "-")
        CrashReporter::setStage(mainStage.constData());

    if (mode == QLatin1String("segv"))
        fault();
    if (mode == QLatin1String("worker-segv")) {
        std::thread worker([&] {
            CrashReporter::setStage(workerStage.constData());
            fault();
        });
        worker.join();
    }
    if (mode == QLatin1String("raise"))
        std::raise(workerStage.toInt());
    if (mode == QLatin1String("abort"))
        std::abort();
    if (mode == QLatin1String("throw"))
        throw std::runtime_error("could not read /home/someone/Notes/meeting.flac: permission denied");
    if (mode == QLatin1String("ggml")) {
        CrashReporter::setGpu("Vulkan0 (llvmpipe)");
        GGML_ASSERT(argc < 0);
    }
    if (mode == QLatin1String("two")) {
        std::barrier sync(2);
        auto crash = [&] {
            sync.arrive_and_wait();
            fault();
        };
        std::thread a(crash);
        std::thread b(crash);
        a.join();
        b.join();
    }
    if (mode == QLatin1String("quit")) {
        QTimer::singleShot(0, [] { say("ready"); });
        const int status = app.exec();
        say("quit");
        CrashReporter::markCleanExit();
        return status;
    }
    if (mode == QLatin1String("stuck")) {
        say("ready");
        for (;;)
            pause();
    }
    return 3; // unknown mode, or a crash that did not end the process
}
