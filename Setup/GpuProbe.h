#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// After the program died on a GPU, the next engine that wants that GPU first
// loads the same model in a second copy of the program ("--probe-gpu"), so a
// crashing or hanging driver takes down only that child. A child that finishes
// keeps the GPU on; one that dies or hangs turns the backend off for this
// version and leaves a crash report with the child's log.
namespace GpuProbe {

// What a trial load must prove safe.
struct Request
{
    QString engine;  // "whisper" or "llama"; "vad" (the voice-activity model) only for a first load
    QString backend; // lower-case GPU backend; empty = no GPU, never probed
    QString card;    // card to put first; empty = automatic
    int device = 0;  // the speech engine's GPU index; 0 for the language model
    QString model;   // absolute path of the model file
    bool mlock = false;
};

enum Outcome { Passed = 0, LoadFailed = 1, Crashed = 2, Timeout = 3, NotStarted = 4 };

// The backend of a trial that loads the model on the CPU and does nothing more.
constexpr QLatin1StringView kCpuTrial("cpu");

// Child exit codes.
constexpr int kExitPassed = 0;
constexpr int kExitLoadFailed = 64;
constexpr int kExitBadArguments = 65;
// The trial could not judge the file: it could not be read to its end, or the
// child's environment stopped it (a library could not start its threads).
constexpr int kExitNoVerdict = 66;
// The trial could not judge the file: memory ran short (an allocation failed,
// or a library stopped the child once it did).
constexpr int kExitOutOfMemory = 67;

// What the child writes to its standard output just before it first reads the
// model file: a crash before it (the loader, a library's start-up, memory too
// short for the program to start) says nothing about the file.
constexpr char kJudgingLine[] = "judging\n";

// Reports each probe that ran; emitted on the thread that ran it.
class Notifier : public QObject
{
    Q_OBJECT
signals:
    void finished(const QString &engine, const QString &backend, const QString &outcome, const QString &exitCode,
                  int seconds);
};

// Called by an engine just before it loads on a GPU, on its worker thread: true
// means go on with the GPU, false use the CPU. Blocks while a probe runs (up
// to the three waits below); probes run one at a time.
bool allow(const Request &request);
bool needed(const Request &request);
Outcome classify(bool started, bool timedOut, bool crashed, int exitCode);
QString outcomeName(Outcome outcome);
bool isChild();
// Marks this process as the trial child: no engine in it starts a trial of its own.
void enterChild();
QStringList arguments(const Request &request, const QString &logPath);
bool parse(const QStringList &arguments, Request *request, QString *logPath, QString *profile);
bool isProbeInvocation(int argc, char **argv);
Notifier *notifier();
// "<app data>/logs/gpu_probe.log".
QString logPath();

// How allow starts and waits for the child. An empty program means this
// program's own executable.
struct Launch
{
    QString program;
    int startMs = 15000;
    int runMs = 120000;
    int killMs = 5000;
};
void setLaunch(const Launch &launch);

// A model file the program has not loaded before (by path, size and time of
// last change) is loaded once in the child first, on the CPU and nothing
// more, so a damaged file that crashes the library ends the child, not the
// program. Blocks like allow. Off until the program turns it on (a test
// executable cannot be its own child).
// The child runs the model once as well (a token count and a decode, a
// language detection, speech found in a known second of speech), so a file
// that loads but aborts at first use fails there too.
enum class FirstLoad { Known, Passed, Refused, Crashed, OutOfMemory };
FirstLoad firstLoad(const QString &engine, const QString &model);
// A child that gives no verdict (it did not start, ran too long, was killed
// or stopped from outside as the kernel kills for memory, or said it could not
// judge the file) is Known: nothing is remembered, and the load goes on as before. One
// that ran short of memory is OutOfMemory: nothing is remembered or marked, and
// the load does not go on, as it would run short in the program too.
// firstLoad, with a file the child crashed on or refused marked damaged (until
// it changes, or the library's versions do): false then, with why
// ("crashed"/"refused" and what did). False too when memory ran short in the
// trial, with outOfMemory set and nothing marked.
bool firstLoadPasses(const QString &engine, const QString &model, QString *why, bool *outOfMemory = nullptr);
void setFirstLoadTrials(bool on);

} // namespace GpuProbe
