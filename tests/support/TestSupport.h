#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Shared helpers for the tests: an isolated temporary home, outside tools, and
// generated audio.
namespace TestSupport {

// A temporary folder that stands in for the user's home: the XDG folders (and so
// QStandardPaths, the settings files and the runtime folder) point into it while it lives. Create it
// before anything reads a standard path.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Its own XDG_RUNTIME_DIR.
    QString runtimeDir() const { return m_dir.filePath(QStringLiteral(".runtime")); }
    // A fresh, existing folder inside the home.
    QString makeDir(const QString &name) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_saved[6];
};

// The organisation and application names the application sets at start-up, so that
// settings and standard paths resolve as they do for the user.
void setAppNames();

// Whole-file helpers for fixtures. writeFile creates the missing folders.
QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &data);
// A program stand-in: the text as a file only its owner may read, write and run.
bool writeScript(const QString &path, const QString &text);
// What the process log holds so far.
QByteArray logText();

struct ToolResult
{
    int exitCode = -1;
    bool started = false;
    QByteArray out;
    QByteArray err;
    bool ok() const { return started && exitCode == 0; }
};

// Runs a program with an argument list and waits (timeout in ms).
ToolResult run(const QString &program, const QStringList &args, int timeoutMs = 120000,
               const QByteArray &input = {});
bool haveTool(const QString &program);

// How a program that was to be killed at a chosen file operation ended.
enum class KillOutcome { Killed, Ended, Failed };
// Runs a program with the file-operation killer preloaded: it dies before its
// `at`-th rename, unlink or link of a path inside one of `folders` (1 = the
// first), as a crash there would stop it. Keeps this thread's event loop
// running while it waits, so servers of the test go on answering. Ended: it
// ran to its end with exit code 0 (fewer operations than `at`).
KillOutcome runKilledAt(const QString &program, const QStringList &args, int at, const QStringList &folders,
                        int timeoutMs = 60000);
// Runs a generator script of tests/support with python3 ("--out <part>" plus
// args) and moves its file to path; a file already there is reused. Tests
// running side by side may write the same file: each writes its own part and
// the first rename wins. Empty on failure (the script's message goes to the log).
QString generateFile(const QString &path, const QString &script, const QStringList &args);

// Peak resident memory of this process since the last reset, in MiB, and the
// reset (for benchmarks).
double peakMemoryMiB();
void resetPeakMemory();

// Generated audio, written with sox: a sine tone (frequency 0 means silence).
bool makeTone(const QString &path, double seconds, int rate = 48000, int channels = 1,
              double frequency = 440.0, double gainDb = -6.0);
// Speech from espeak-ng, converted to the given rate and channel count.
bool makeSpeech(const QString &path, const QString &text, int rate = 16000, int channels = 1);
// Any conversion ffmpeg can make: ffmpeg -y -i in <args> out.
bool ffmpegConvert(const QString &in, const QString &out, const QStringList &args = {});

// Whether the test services of the test command are running (bus, keyring, sound).
bool servicesAvailable();

// Points Mesa's shader cache (this process and its children) at one folder of
// the build tree, outside any temporary home, unless a cache is already set:
// the software Vulkan device then compiles its shaders once, not in every test.
// Call before the first Vulkan use.
void shareShaderCache();

// The first Vulkan device (Mesa's software one on a machine without a GPU),
// unless a device is already chosen, with the shared shader cache.
void useTestGpu();

} // namespace TestSupport
