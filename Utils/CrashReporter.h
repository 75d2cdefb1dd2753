#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>

// How the previous run ended, and the traces this run leaves if it dies.
//
// A session marker file in the application-data folder is kept up to date
// while the program runs (version, pid, the current processing stage) and is
// deleted at a clean exit; finding it at the next start means the previous run
// did not end cleanly. Crash signals, uncaught C++ exceptions and ggml aborts
// append a crash record to the crash folder. Everything on the crash path
// writes from fixed buffers filled in advance, without allocating or locking.
class CrashReporter
{
public:
    struct PreviousSession
    {
        bool markerFound = false;
        bool unclean = false;
        bool stopped = false;
        QString stopSignal;
        QString stage;
        QString version;
        qint64 startedMs = 0;
        QString reportPath;
    };

    // Judges the previous run, prunes the crash folder, installs the handlers
    // and writes this run's marker. Called once, on the main thread, right after
    // the log exists. When an application object exists, SIGTERM and SIGHUP then
    // end the event loop so the normal shutdown runs, within a grace period.
    static PreviousSession install(const QString &version);

    // Sets (or, with null, empty or "idle", clears) the calling thread's stage.
    static void setStage(const char *stage);
    static QString currentStage();

    // Deletes the marker, also when a stop signal led to the quit: only a run
    // that did not get this far is unclean.
    static void markCleanExit();

    static QString crashDirectory();
    static QString sessionMarkerPath();
    // Regular, non-hidden files of the crash folder, newest first.
    static QStringList crashFiles();
    static bool isReport(const QString &path);
    static QString writeReport(const QString &crashName, const QString &stage,
                               const QList<QString> &lines);
    static int removeMemoryDumps();

    // The most a session marker holds (a few lines) and the most a crash record holds
    // (a few entries, each a header and a 64-frame backtrace), with room to spare.
    // A larger file is none of ours: it is read no further and set aside.
    static constexpr qint64 kMarkerLimitBytes = 4 * 1024;
    static constexpr qint64 kRecordLimitBytes = 64 * 1024;
    // The file's first limit + 1 bytes at most; tooLarge tells when there were more.
    // False when it cannot be opened; a named pipe, device or symbolic link is never
    // opened (errno ENXIO or ELOOP), so the read cannot wait on one.
    static bool readBounded(const QString &path, qint64 limit, QByteArray *bytes, bool *tooLarge);
    // Moves a file out of the way, unread and whole, into the "set-aside" folder beside
    // it under a free name, and logs it with the reason; where it went, or empty.
    static QString setAside(const QString &path, const QString &reason);

    // The compute device an engine loads its model on ("cpu" for the processor).
    static void setGpu(const char *description);
    // The ggml abort callback (ggml_abort_callback_t), registered by install.
    // ggml keeps one callback per process, so engines log through this one
    // rather than setting their own.
    static void onGgmlAbort(const char *message);
    // One non-signal entry in this run's crash record.
    static void writeCrashRecord(const char *crashName, const char *detail);
    // The detail with line breaks flattened and everything from the first path or
    // file name of a known kind on replaced by "[path removed]": from the path's
    // word when it is absolute, else from where a quote, bracket, "=" or ": " last
    // set words off (a relative path's or a name's first folder may hold blanks),
    // or from the start. Always NUL-terminated within size; no allocation.
    static void recordDetail(const char *detail, char *buffer, std::size_t size);
    // recordDetail's rule for text leaving the machine: a text with a path or a
    // file name of a known kind keeps what comes before it as recordDetail does
    // and "[path removed]"; any other text keeps its words, line breaks as blanks.
    static QString withoutPaths(const QString &text);

    // The line under "version:" in every entry this version writes: its text was
    // reduced with each file name taken whole. An earlier version's rule kept the
    // words of some names before "[path removed]", where no later rule finds them.
    static constexpr const char *kNamesReducedLine = "names: reduced whole";
    // A record as it may leave this machine. One that carries that line comes back
    // as it is; of an earlier version's, only the crash, stage and version lines, a
    // detail's exception code and the backtrace's frames, any other detail as
    // "detail: [left out]". leftOut: the lines left out or emptied.
    static QString withoutEarlierText(const QString &record, int *leftOut = nullptr);

private:
    CrashReporter() = delete;
};
