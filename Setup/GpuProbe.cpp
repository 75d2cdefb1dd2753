/*
 * Runs a model load in a child copy of the program and turns the way that child ends into a
 * decision for the parent. allow does this for a GPU backend that EnginePolicy reports as pending,
 * firstLoad for a model file whose size and time are not yet remembered. Both hold one mutex for
 * the whole trial and go through arguments, runTrial and classify, while parse reads the same
 * command line back. The launch settings, the child flag and the first-load switch are
 * process-wide, so they must be set before the calls they are meant to govern.
 */
#include "Setup/GpuProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimeZone>
#include <QVariantMap>

#include <atomic>
#include <csignal>
#include <cstring>

#include "Setup/ComputeDevices.h"
#include "Setup/DamagedModels.h"
#include "Setup/EnginePolicy.h"
#include "Utils/CrashReporter.h"
#include "Utils/Logger.h"
#include "Utils/NativeSettings.h"
#include "Utils/SettingsFile.h"
#include "Utils/SystemInfo.h"

namespace GpuProbe {

namespace {

// A report takes at most the last 16384 bytes of the child's log, of those the last 30 lines, and
// of each line the first 400 characters left after scrubbing.
constexpr qint64 kLogTailBytes = 16384;
constexpr int kLogTailLines = 30;
constexpr int kLogLineChars = 400;

std::atomic<bool> s_child{false};

// Held while a child runs, so with the default launch a caller can wait about 15 + 120 + 5 = 140
// seconds for each trial ahead of it. It is not recursive: code that runs under it must not come
// back into allow or firstLoad.
QMutex &probeMutex()
{
    static QMutex m;
    return m;
}

// The mutex guards launch, since setLaunch and a trial may run on different threads.
struct LaunchState
{
    QMutex mutex;
    Launch launch;
};

LaunchState &launchState()
{
    static LaunchState s;
    return s;
}

// Returns a copy, so a trial keeps the same program and time limits to its end even if setLaunch
// is called meanwhile.
Launch currentLaunch()
{
    LaunchState &s = launchState();
    QMutexLocker lock(&s.mutex);
    Launch launch = s.launch;
    if (launch.program.isEmpty())
        launch.program = QCoreApplication::applicationFilePath();
    return launch;
}

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

// The cast to unsigned keeps negative codes readable: -1073741819 becomes 0xc0000005, and a plain
// 64 becomes 0x00000040.
QString exitHex(int exitCode)
{
    return QStringLiteral("0x%1").arg(static_cast<quint32>(exitCode), 8, 16, QLatin1Char('0'));
}

// The end of the child's log; the report reduces the paths in it.
QStringList logTail(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The seek may land in the middle of a line, so the first line read can be a fragment.
    if (file.size() > kLogTailBytes)
        file.seek(file.size() - kLogTailBytes);
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() > kLogTailLines)
        lines = lines.mid(lines.size() - kLogTailLines);

    QStringList tail;
    for (const QString &line : std::as_const(lines))
        tail.append(QStringLiteral("  ") + Logger::scrub(line).left(kLogLineChars));
    return tail;
}

// Gathers the facts of a failed GPU trial and hands them to CrashReporter. The result is the
// report's path; allow takes an empty one to mean that nothing was written.
QString reportFailure(const Request &request, Outcome outcome, const QString &hex, qint64 seconds)
{
    const QFileInfo model(request.model);
    // Half a unit is added before the division below, so memory is rounded to the nearest GB: 15.6
    // gives 16, where plain division would give 15.
    const quint64 gib = 1024ull * 1024 * 1024;
    QStringList details{
        QStringLiteral("probe: engine=%1 backend=%2 outcome=%3 exit=%4 seconds=%5")
            .arg(request.engine, request.backend, outcomeName(outcome), hex)
            .arg(seconds),
        QStringLiteral("gpu: %1").arg(ComputeDevices::describe(request.backend)),
        QStringLiteral("card: %1").arg(request.card.isEmpty() ? QStringLiteral("(automatic)") : request.card),
        QStringLiteral("model: %1 (%2 MB)").arg(Logger::fileTag(model.fileName())).arg(model.size() / 1048576),
        QStringLiteral("system: %1 (%2), %3, %4 GB RAM, %5 threads")
            .arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture())
            .arg((SystemInfo::physicalMemoryBytes() + gib / 2) / gib)
            .arg(QThread::idealThreadCount()),
    };
    // A log that is absent or empty leaves out the whole section, heading included.
    const QStringList tail = logTail(logPath());
    if (!tail.isEmpty()) {
        details.append(QStringLiteral("log:"));
        details.append(tail);
    }
    // After a timeout the exit code only reflects the kill made by runTrial, so the report is
    // named for the timeout instead of the code.
    const QString name = outcome == Timeout ? QStringLiteral("gpu-probe timeout") : QStringLiteral("gpu-probe %1").arg(hex);
    return CrashReporter::writeReport(name, EnginePolicy::probeStage(), details);
}

// A map from model path to the fileStamp it had when its trial passed.
const QString kLoadedFilesKey = QStringLiteral("models/loaded_files");
std::atomic<bool> s_firstLoadTrials{false};

// Size and time of last change joined as "size:milliseconds". A change in either makes the file
// count as new; the contents are not read, so the check stays cheap for large models.
QString fileStamp(const QString &path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1:%2").arg(info.size()).arg(info.lastModified(QTimeZone::UTC).toMSecsSinceEpoch());
}

// Runs the trial child with these arguments within the launch's bounds: killed
// when it runs too long. exitCode, when given, receives its exit code (the
// signal's number when signalled is set); judging whether the child got as far
// as reading the model file.
Outcome runTrial(const QStringList &args, int *exitCode = nullptr, bool *signalled = nullptr, bool *judging = nullptr)
{
    // If the child does not start in time, the code stays 0 and classify answers NotStarted,
    // whatever the other values are.
    const Launch launch = currentLaunch();
    QProcess child;
    // OpenBLAS starts a thread per core when it is loaded and raises SIGINT when
    // one cannot start; the trial needs none of them. Only the child's own
    // environment says so: this process's, which other programs inherit, stays.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OPENBLAS_NUM_THREADS"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Standard error is dropped, while standard output stays a pipe because the judging line is
    // looked for there once the child has ended.
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(launch.program, args, QIODevice::ReadWrite);
    const bool started = child.waitForStarted(launch.startMs);
    bool timedOut = false;
    // waitForFinished also returns false for a child that had already ended, so the state is
    // checked too; without that a very quick child would count as timed out.
    if (started && !child.waitForFinished(launch.runMs) && child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(launch.killMs);
        timedOut = true;
    }
    const int code = started ? child.exitCode() : 0;
    if (exitCode)
        *exitCode = code;
    // The kill made here ends the child by a signal as well, so a timeout is left out: signalled
    // means that the child died without this function's doing.
    if (signalled)
        *signalled = started && !timedOut && child.exitStatus() == QProcess::CrashExit;
    if (judging)
        *judging = started && child.readAllStandardOutput().contains(kJudgingLine);
    return classify(started, timedOut, started && child.exitStatus() == QProcess::CrashExit, code);
}

} // namespace

// Takes no lock and starts nothing, so the answer can be out of date by the time the engine loads.
// allow asks again under the mutex and is the one that decides.
bool needed(const Request &request)
{
    return !isChild() && !request.backend.isEmpty() && EnginePolicy::probePending(request.backend, request.engine);
}

// The order of the tests matters. A child killed for running too long also ends as a crash, so
// timedOut is looked at before crashed, and the exit code counts only for a child that ended by
// itself.
Outcome classify(bool started, bool timedOut, bool crashed, int exitCode)
{
    if (!started)
        return NotStarted;
    if (timedOut)
        return Timeout;
    if (crashed)
        return Crashed;
    switch (exitCode) {
    case kExitPassed:
        return Passed;
    // A child that refused its command line tried nothing, so it counts the same as one that never
    // ran.
    case kExitBadArguments:
        return NotStarted;
    // These codes share one outcome because in each case the child came back under its own
    // control. firstLoad tells them apart by the exit code itself.
    case kExitNoVerdict:
    case kExitOutOfMemory:
    case kExitLoadFailed:
        return LoadFailed;
    // A code outside the trial's own set, such as 1, means that something other than the trial
    // ended the process.
    default:
        return Crashed;
    }
}

// These words go into the log, the crash report and the finished signal, so changing one changes
// what receivers of the signal see.
QString outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Passed:
        return QStringLiteral("passed");
    case LoadFailed:
        return QStringLiteral("load_failed");
    case Crashed:
        return QStringLiteral("crashed");
    case Timeout:
        return QStringLiteral("timeout");
    default:
        return QStringLiteral("not_started");
    }
}

// Nothing here clears the flag again. From this call on allow and firstLoad return before they
// reach the mutex, which keeps a child from starting children.
void enterChild()
{
    s_child.store(true);
}

bool isChild()
{
    return s_child.load();
}

QString logPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs/gpu_probe.log");
}

void setLaunch(const Launch &launch)
{
    LaunchState &s = launchState();
    QMutexLocker lock(&s.mutex);
    s.launch = launch;
}

// Created on first use and destroyed at program exit, after which notifier returns null.
Q_GLOBAL_STATIC(Notifier, s_notifier)

Notifier *notifier()
{
    return s_notifier();
}

// Everything after the engine is a key followed by its value, which parse relies on as it steps
// two at a time. A new key must be added in parse as well, since it rejects keys it does not know.
QStringList arguments(const Request &request, const QString &logPath)
{
    QStringList args{QStringLiteral("--probe-gpu"), request.engine,
                     QStringLiteral("--backend"), request.backend,
                     QStringLiteral("--device"), QString::number(request.device),
                     QStringLiteral("--model"), request.model,
                     QStringLiteral("--mlock"), request.mlock ? QStringLiteral("1") : QStringLiteral("0"),
                     QStringLiteral("--profile"), QCoreApplication::applicationName(),
                     QStringLiteral("--log"), logPath};
    // Left out when no card is chosen; parse then leaves the field empty, which means automatic.
    if (!request.card.isEmpty())
        args << QStringLiteral("--card") << request.card;
    return args;
}

// The outputs are written only on success, and each may be null if the caller does not need it.
bool parse(const QStringList &arguments, Request *request, QString *logPath, QString *profile)
{
    const qsizetype flag = arguments.indexOf(QStringLiteral("--probe-gpu"));
    if (flag < 0 || flag + 1 >= arguments.size())
        return false;
    Request parsed;
    parsed.engine = arguments.at(flag + 1);
    QString log;
    QString prof;
    // A last key without a value is not read, so a command line that ends in "--model" is refused
    // below for its empty model.
    for (qsizetype i = flag + 2; i + 1 < arguments.size(); i += 2) {
        const QString &key = arguments.at(i);
        const QString &value = arguments.at(i + 1);
        if (key == QLatin1String("--backend")) {
            parsed.backend = value;
        } else if (key == QLatin1String("--card")) {
            parsed.card = value;
        } else if (key == QLatin1String("--device")) {
            // Text that is not a number falls back to device 0, whereas "-1" is a valid number and
            // is refused by the range check below.
            bool ok = false;
            const int device = value.toInt(&ok, 10);
            parsed.device = ok ? device : 0;
        } else if (key == QLatin1String("--model")) {
            parsed.model = value;
        } else if (key == QLatin1String("--mlock")) {
            parsed.mlock = value == QLatin1String("1");
        } else if (key == QLatin1String("--profile")) {
            prof = value;
        } else if (key == QLatin1String("--log")) {
            log = value;
        } else {
            return false;
        }
    }
    // The voice-activity model is accepted only with the CPU trial backend; the other engines take
    // whatever backend is named.
    const bool known = parsed.engine == QLatin1String("whisper") || parsed.engine == QLatin1String("llama")
                       || (parsed.engine == QLatin1String("vad") && parsed.backend == kCpuTrial);
    if (!known || parsed.backend.isEmpty() || parsed.model.isEmpty() || parsed.device < 0)
        return false;
    if (request)
        *request = parsed;
    if (logPath)
        *logPath = log;
    if (profile)
        *profile = prof;
    return true;
}

// Works on the raw arguments, so it can be asked before a QCoreApplication exists. It only looks
// for the flag; parse decides whether the rest is usable.
bool isProbeInvocation(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], "--probe-gpu") == 0)
            return true;
    }
    return false;
}

// Only a crash or a timeout returns false after a trial. The policy is asked under the lock, so an
// engine that waited for another's probe sees the verdict that probe left.
bool allow(const Request &request)
{
    if (isChild() || request.backend.isEmpty())
        return true;
    QMutexLocker lock(&probeMutex());
    if (EnginePolicy::backendDisabled(request.backend))
        return false;
    if (!EnginePolicy::probePending(request.backend, request.engine))
        return true;

    log(Logger::WARNING, QStringLiteral("probe: the app stopped in %1 the last time; "
                                        "loading the %2 model on %3 in a separate process first")
                             .arg(EnginePolicy::probeStage(), request.engine, request.backend));
    const QString probeLog = logPath();
    // The old log goes first, so that the tail in a report can only come from this child.
    QDir().mkpath(QFileInfo(probeLog).path());
    QFile::remove(probeLog);

    QElapsedTimer clock;
    clock.start();
    int exitCode = 0;
    const Outcome outcome = runTrial(arguments(request, probeLog), &exitCode);
    const qint64 seconds = clock.elapsed() / 1000;
    const QString hex = exitHex(exitCode);

    bool result = true;
    // A refused model or a child that never started is no evidence against the driver, so both
    // take the other branch and clear the pending probe.
    if (outcome == Crashed || outcome == Timeout) {
        // The report is written before the policy hears of the failure, so it names the probe
        // stage as it stood during the trial.
        const QString report = reportFailure(request, outcome, hex, seconds);
        EnginePolicy::probeFailed(request.backend);
        log(Logger::WARNING,
            QStringLiteral("probe: %1 on %2 %3 after %4 s (exit %5); %2 is off for this version, report %6")
                .arg(request.engine, request.backend,
                     outcome == Timeout ? QStringLiteral("did not finish") : QStringLiteral("died"))
                .arg(seconds)
                .arg(hex, report.isEmpty() ? QStringLiteral("not written") : QFileInfo(report).fileName()));
        result = false;
    } else {
        EnginePolicy::probePassed(request.backend, request.engine);
        log(Logger::INFO, QStringLiteral("probe: %1 on %2: %3 after %4 s (exit %5); the GPU stays on")
                              .arg(request.engine, request.backend, outcomeName(outcome))
                              .arg(seconds)
                              .arg(hex));
    }
    // Emitted with the mutex still held: a directly connected slot that calls allow or firstLoad
    // would wait for itself.
    emit notifier()->finished(request.engine, request.backend, outcomeName(outcome), hex, static_cast<int>(seconds));
    return result;
}

void setFirstLoadTrials(bool on)
{
    s_firstLoadTrials.store(on);
}

// Tries an unknown model file on the CPU in a child. The mutex is shared with allow, so the two
// kinds of trial take turns and the remembered map is read, changed and written without another
// trial in between.
FirstLoad firstLoad(const QString &engine, const QString &model)
{
    if (isChild() || !s_firstLoadTrials.load())
        return FirstLoad::Known;
    QMutexLocker lock(&probeMutex());
    // Taken before the trial: if the file is replaced while the child runs, the stored stamp no
    // longer matches and the next load tries it again.
    const QString stamp = fileStamp(model);
    NativeSettings settings;
    QVariantMap loaded = SettingsFile::readTextMap(settings, kLoadedFilesKey);
    if (loaded.value(model).toString() == stamp)
        return FirstLoad::Known;

    log(Logger::INFO, QStringLiteral("probe: first load of a new %1 model file, in a separate process").arg(engine));
    // Card, device and mlock keep their defaults, as a CPU trial has no use for them.
    Request request;
    request.engine = engine;
    request.backend = kCpuTrial;
    request.model = model;
    int exitCode = 0;
    bool signalled = false;
    bool judging = false;
    const Outcome outcome = runTrial(arguments(request, QString()), &exitCode, &signalled, &judging);
    log(Logger::INFO, QStringLiteral("probe: first load of the %1 model: %2").arg(engine, outcomeName(outcome)));
    if (outcome == LoadFailed && exitCode == kExitOutOfMemory) {
        log(Logger::WARNING,
            QStringLiteral("probe: memory ran short in the trial of the %1 model; the file is not judged").arg(engine));
        return FirstLoad::OutOfMemory;
    }
    // The file unreadable or the child stopped by its environment, killed or
    // stopped from outside (the kernel kills for memory with SIGKILL, a
    // terminal stops with SIGINT, OpenBLAS raises it when its threads cannot
    // start; a crash of the library is another signal), a crash before the
    // child read the file (a library's start-up with memory short), or an exit
    // code of no trial's (the loader could not start it, a library stopped the
    // process for reasons of its own): no verdict on the file.
    const bool foreignExit = outcome == Crashed && !signalled;
    // For example, SIGSEGV after the judging line passes all these tests and ends as Crashed,
    // SIGSEGV before it gives no verdict, and SIGKILL gives none at either point.
    const bool stopped = outcome == Crashed && signalled
                         && (exitCode == SIGKILL || exitCode == SIGINT || exitCode == SIGTERM || exitCode == SIGHUP);
    const bool beforeTheFile = outcome == Crashed && signalled && !judging;
    if ((outcome == LoadFailed && exitCode == kExitNoVerdict) || stopped || foreignExit || beforeTheFile) {
        log(Logger::WARNING, QStringLiteral("probe: the trial of the %1 model gave no verdict (%2); the file is not judged")
                                 .arg(engine, foreignExit     ? QStringLiteral("exit %1").arg(exitCode)
                                              : stopped       ? QStringLiteral("signal %1").arg(exitCode)
                                              : beforeTheFile ? QStringLiteral("signal %1 before it read the file").arg(exitCode)
                                                              : QStringLiteral("the child could not judge it")));
        return FirstLoad::Known;
    }
    switch (outcome) {
    case Passed:
        // Only files that loaded are remembered; a stale entry of an old file goes.
        for (auto it = loaded.begin(); it != loaded.end();) {
            if (QFileInfo::exists(it.key()))
                ++it;
            else
                it = loaded.erase(it);
        }
        // Replaces the stamp of an earlier version at the same path, so a path has one entry.
        loaded.insert(model, stamp);
        SettingsFile::writeTextMap(settings, kLoadedFilesKey, loaded);
        return FirstLoad::Passed;
    // Only kExitLoadFailed gets here, since the other two codes that classify as LoadFailed have
    // returned above.
    case LoadFailed:
        return FirstLoad::Refused;
    case Crashed:
        return FirstLoad::Crashed;
    default:
        // No answer (the child did not start or ran too long) proves nothing
        // about the file: the load goes on as before.
        return FirstLoad::Known;
    }
}

// why must not be null and is written only when the result is false; outOfMemory may be null and
// is otherwise set on every call.
bool firstLoadPasses(const QString &engine, const QString &model, QString *why, bool *outOfMemory)
{
    const FirstLoad outcome = firstLoad(engine, model);
    if (outOfMemory)
        *outOfMemory = outcome == FirstLoad::OutOfMemory;
    if (outcome == FirstLoad::OutOfMemory) {
        *why = QStringLiteral("memory ran short in its trial");
        return false;
    }
    if (outcome != FirstLoad::Crashed && outcome != FirstLoad::Refused)
        return true;
    // Any engine other than llama, the voice-activity model included, is put down to whisper, both
    // in the text and in the mark.
    const QString library = engine == QLatin1String("llama") ? QStringLiteral("llama.cpp") : QStringLiteral("whisper");
    *why = outcome == FirstLoad::Crashed ? QStringLiteral("%1 crashed on it in a trial").arg(library)
                                         : QStringLiteral("%1 refused it in a trial").arg(library);
    DamagedModels::markLibraryFailure(model, *why,
                                      engine == QLatin1String("llama") ? DamagedModels::Library::Llama
                                                                       : DamagedModels::Library::Whisper);
    return false;
}

} // namespace GpuProbe
