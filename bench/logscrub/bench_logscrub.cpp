// Cost of scrubbing log lines and of writing them: an ordinary line, a line with
// a path, and long lines full of separators (which must stay linear).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

#include "Utils/Logger.h"

// Averages the time of repeated Logger::scrub calls on one prepared text. main passes it short
// lines, then junk of three sizes with and without a media path at the end, and last times whole
// log() calls into a temporary file.
static void measure(const char *name, const QString &text, int rounds)
{
    QElapsedTimer timer;
    timer.start();
    // The summed result sizes are printed, so the compiler cannot drop the calls as unused.
    qsizetype sink = 0;
    for (int i = 0; i < rounds; ++i)
        sink += Logger::scrub(text).size();
    const double us = double(timer.nsecsElapsed()) / 1000.0 / rounds;
    std::printf("%-40s %8lld chars  %12.2f us/line  (%lld)\n", name, (long long)text.size(), us, (long long)sink);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Logger::useFile(dir.filePath(QStringLiteral("bench.log")));
    Logger *log = Logger::instance();
    log->enableConsoleOutput(false);

    const QString home = QDir::homePath();
    measure("no separator", QStringLiteral("[Queue] transcription finished in 1234 ms"), 100000);
    measure("one recording path",
            QStringLiteral("[Store] added ") + home + QStringLiteral("/Tolvan/Records/2025-03-09_10-00-00_record.flac"),
            100000);
    for (const int size : {10000, 100000, 1000000}) {
        QString junk;
        // Whole 17-character pieces overshoot the size: 10000 takes 589 of them, 10013 characters.
        while (junk.size() < size)
            junk += QStringLiteral("/tmp/x.y/var/a b ");
        // With linear cost, us/line rises about tenfold from one size to the next.
        measure(qPrintable(QStringLiteral("separators, no media (%1)").arg(size)), junk, size >= 1000000 ? 3 : 20);
        measure(qPrintable(QStringLiteral("separators, media at end (%1)").arg(size)),
                junk + QStringLiteral("/tmp/final.flac"), size >= 1000000 ? 3 : 20);
    }

    QElapsedTimer timer;
    timer.start();
    const int lines = 20000;
    // Building each message with arg() is inside the timed loop, so its cost counts too.
    for (int i = 0; i < lines; ++i)
        log->log(Logger::INFO, QStringLiteral("[Bench] line %1 of %2").arg(i).arg(home + QStringLiteral("/a.flac")),
                 QStringLiteral(__FILE__));
    std::printf("%-40s %12.2f us/line (file, flushed)\n", "log()", double(timer.nsecsElapsed()) / 1000.0 / lines);
    return 0;
}
