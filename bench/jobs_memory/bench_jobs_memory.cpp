// Resident memory once the program is idle after a run of jobs, against the same run on
// the C library's own malloc limits, and the library list beside it.
// Each side runs in a process of its own (this program started again), rounds
// interleaved:
//   ours   the program's code as it is;
//   glibc  the same run with the program's mallopt and malloc_trim calls made to do
//          nothing (a preloaded library): the C library's own limits, nothing handed back
//          but what they hand back;
//   held   the same run with HeapRetention held from the library's open to the end, as
//          the store held it before (now with the limits a retention slides the C library
//          to: 16 MiB blocks from the heaps, 32 MiB kept at each top; it set 8 and 64 MiB).
// A side opens a library of N recordings (50,000 unless given; one seeded library copied
// for each side), reads the list into the list model as the window holds it, then runs
// K recordings (3) of S seconds (60) of speech from espeak-ng through transcription,
// speaker identification and a summary on the generated models, 4 threads each. Once the
// queue is idle and 2 s have passed: the resident memory (VmRSS and its anonymous part),
// then the list read three times, timed: the first after the work (its rows need pages
// again wherever the work's memory went back), then warm.
// Goals: idle RSS after the jobs within 10 MB of the C library's own limits; the list at
// 50,000 recordings under 60 ms.
//   bench_jobs_memory [recordings (50000)] [--jobs K] [--seconds S] [--rounds R (3)]

#include "Processing/DiarizationManager.h"
#include "Processing/ProcessingQueueManager.h"
#include "Processing/SummaryManager.h"
#include "Processing/TranscriptionManager.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "Storage/RecordingModel.h"
#include "Utils/AppSettings.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"
#include "Utils/linux/HeapRetention.h"

#include "tests/support/BenchFigures.h"
#include "tests/support/LibrarySeed.h"
#include "tests/support/SpeakerModels.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TinyGguf.h"
#include "tests/support/TinyWhisperModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QTextStream>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kThreads = 4;
constexpr int kListReads = 3;

struct Options
{
    int recordings = 50000;
    int jobs = 3;
    int seconds = 60;
    int rounds = 3;
};

// A field of /proc/self/status in MB (10^6 bytes).
double statusMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() * 1024.0 / 1e6;
    }
    return -1;
}

// About `seconds` of speech from espeak-ng: the voice-activity pass lets it through.
QString spokenText(int seconds)
{
    const QString sentence = QStringLiteral("Good morning everyone, the budget review moves to Thursday and the "
                                            "timeline for the second release stays as it was. ");
    QString text;
    // Some 2.5 words a second; the sentence has 24.
    for (int at = 0; at < seconds; at += 10)
        text += sentence;
    return text;
}

// One side: prints "rss anon completed | list ms...", or fails with a message on stderr.
int runSide(const QString &side, const QString &seededDatabase, const Options &options)
{
    std::optional<HeapRetention> held;
    Logger::instance()->enableConsoleOutput(false);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    registerQSQLCipherDriver();
    const QString library = home.makeDir(QStringLiteral("Tolvan"));
    const QString records = library + QStringLiteral("/Records");
    QDir().mkpath(records);
    QDir().mkpath(library + QStringLiteral("/sidecars"));
    const QString databasePath = library + QStringLiteral("/.tolvan.sqlite3");
    if (!QFile::copy(seededDatabase, databasePath)) {
        std::fprintf(stderr, "cannot copy the library\n");
        return 1;
    }
    LibraryPaths::setLibraryDir(library);
    DatabaseManager database;
    RecordingManager store;
    if (!database.init(databasePath, QString()) || !store.init()) {
        std::fprintf(stderr, "cannot open the library\n");
        return 1;
    }
    if (side == QLatin1StringView("held"))
        held.emplace();
    RecordingModel list(&store);

    AppSettings *settings = AppSettings::instance();
    settings->setComputeDevice(QStringLiteral("cpu"));
    settings->setAutoTranscribe(true);
    settings->setAutoSummarize(true);
    settings->setAutoTitles(true);
    settings->setAutoDiarize(true);
    const QString models = home.makeDir(QStringLiteral("generated-models"));
    const QString whisperModel = models + QStringLiteral("/tiny-whisper.bin");
    const QString llamaModel = TestSupport::makeTinyGguf(models);
    ModelSetupManager setup;
    QDir().mkpath(QFileInfo(setup.resolvedDiarizationSegmentationPath()).absolutePath());
    if (!TestSupport::makeTinyWhisperModel(whisperModel) || llamaModel.isEmpty()
        || !QFile::copy(TestSupport::makeSpeakerModel(models, TestSupport::SpeakerModel::Segmentation),
                        setup.resolvedDiarizationSegmentationPath())
        || !QFile::copy(TestSupport::makeSpeakerModel(models, TestSupport::SpeakerModel::Embedding),
                        setup.resolvedDiarizationEmbeddingPath())) {
        std::fprintf(stderr, "cannot make the models\n");
        return 1;
    }

    TranscriptionManager transcriber;
    transcriber.setComputeDevice(QStringLiteral("cpu"));
    transcriber.setMaxThreads(kThreads);
    transcriber.setModelPath(whisperModel);
    SummaryManager summarizer;
    summarizer.setComputeDevice(QStringLiteral("cpu"));
    summarizer.setMaxThreads(kThreads);
    summarizer.setContextSize(2048);
    summarizer.setMaxTokens(32);
    summarizer.setTemperature(0);
    summarizer.setModelPath(llamaModel);
    DiarizationManager speakers;
    speakers.recordingLibrary = &store;
    speakers.setModelSetupManager(&setup);
    ProcessingQueueManager queue(&store, &transcriber, &summarizer);
    queue.setDiarizationManager(&speakers);
    // A recording completes once its transcript is in and again with its summary.
    QSet<int> completed;
    QObject::connect(&queue, &ProcessingQueueManager::recordingProcessingCompleted,
                     [&completed](int id) { completed.insert(id); });

    const QString voices = home.filePath(QStringLiteral("voices.wav"));
    if (!TestSupport::makeSpeech(voices, spokenText(options.seconds))) {
        std::fprintf(stderr, "cannot write the audio\n");
        return 1;
    }
    for (int job = 0; job < options.jobs; ++job) {
        const QString audio = records + QStringLiteral("/meeting-%1.wav").arg(job);
        const int id = QFile::copy(voices, audio)
                           ? store.addRecording(QStringLiteral("meeting %1").arg(job), audio, options.seconds, true)
                           : -1;
        if (id < 0 || !store.markForProcessing(id)) {
            std::fprintf(stderr, "cannot add a recording\n");
            return 1;
        }
    }
    if (!QTest::qWaitFor([&] { return !queue.isProcessing() && !speakers.isRunning() && !summarizer.isProcessing(); },
                         600000)) {
        std::fprintf(stderr, "the jobs did not end\n");
        return 1;
    }
    // Idle: the model release the queue posts after its last transcription has run.
    QTest::qWait(2000);
    const double rss = statusMegabytes("VmRSS:");
    const double anon = statusMegabytes("RssAnon:");
    QTextStream out(stdout);
    out << rss << ' ' << anon << ' ' << completed.size() << " |";
    for (int read = 0; read < kListReads; ++read) {
        QElapsedTimer timer;
        timer.start();
        const qsizetype rows = store.listRows().size();
        out << ' ' << timer.nsecsElapsed() / 1e6;
        if (rows < options.recordings) {
            std::fprintf(stderr, "the list read %lld rows\n", qlonglong(rows));
            return 1;
        }
    }
    out << '\n';
    return 0;
}

QByteArray runSideProcess(const QString &side, const QString &seeded, const QStringList &passOn)
{
    if (side == QLatin1StringView("glibc"))
        qputenv("LD_PRELOAD", TOLVAN_GLIBC_DEFAULTS);
    const QByteArray output = BenchFigures::runSide(QStringList{QStringLiteral("--side"), side, seeded} + passOn);
    qunsetenv("LD_PRELOAD");
    return output;
}

QString mb(const std::vector<double> &values)
{
    return BenchFigures::describe(BenchFigures::spread(values), 1) + QStringLiteral(" MB");
}

QString ms(const std::vector<double> &values)
{
    return BenchFigures::describe(BenchFigures::spread(values), 1) + QStringLiteral(" ms");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    Options options;
    QStringList passOn;
    auto take = [&](const QString &name, int *value) {
        const qsizetype at = args.indexOf(name);
        if (at < 0 || at + 1 >= args.size())
            return;
        *value = std::max(1, args.at(at + 1).toInt());
        if (name != QLatin1StringView("--rounds"))
            passOn << name << args.at(at + 1);
        args.remove(at, 2);
    };
    take(QStringLiteral("--jobs"), &options.jobs);
    take(QStringLiteral("--seconds"), &options.seconds);
    take(QStringLiteral("--rounds"), &options.rounds);
    if (args.size() == 3 && args.at(0) == QLatin1StringView("--side"))
        return runSide(args.at(1), args.at(2), options);
    if (!args.isEmpty())
        options.recordings = std::max(1, args.at(0).toInt());

    TestSupport::TempHome home;
    Logger::instance()->enableConsoleOutput(false);
    registerQSQLCipherDriver();
    const QString seededLibrary = home.makeDir(QStringLiteral("Seeded"));
    {
        LibraryPaths::setLibraryDir(seededLibrary);
        DatabaseManager database;
        RecordingManager store;
        if (!database.init(seededLibrary + QStringLiteral("/.tolvan.sqlite3"), QString()) || !store.init()
            || !TestSupport::seedLibrary(seededLibrary, options.recordings, 60, 42)) {
            std::fprintf(stderr, "cannot fill the library\n");
            return 1;
        }
    }
    const QString seeded = seededLibrary + QStringLiteral("/.tolvan.sqlite3");

    QTextStream out(stdout);
    out << "Idle memory after " << options.jobs << " recordings of " << options.seconds
        << " s through transcription, speakers and summary (" << kThreads << " threads each, generated models), "
        << "library of " << options.recordings << " recordings, " << options.rounds << " rounds of three sides "
        << "interleaved:\n";
    out.flush();
    const QStringList sides = {QStringLiteral("ours"), QStringLiteral("glibc"), QStringLiteral("held")};
    std::map<QString, std::vector<double>> rss, anon, completed, firstList, warmList;
    QStringList loads;
    for (int round = 0; round < options.rounds; ++round) {
        // Each round starts with a different side.
        for (int i = 0; i < int(sides.size()); ++i) {
            const QString &side = sides.at((i + round) % sides.size());
            const QList<QByteArray> parts = runSideProcess(side, seeded, passOn).trimmed().split('|');
            const QList<QByteArray> memory = parts.value(0).trimmed().split(' ');
            const QList<QByteArray> lists = parts.value(1).trimmed().split(' ');
            if (parts.size() != 2 || memory.size() != 3 || lists.size() != kListReads) {
                out << "the side " << side << " failed\n";
                return 1;
            }
            rss[side].push_back(memory.at(0).toDouble());
            anon[side].push_back(memory.at(1).toDouble());
            completed[side].push_back(memory.at(2).toDouble());
            firstList[side].push_back(lists.at(0).toDouble());
            for (int read = 1; read < kListReads; ++read)
                warmList[side].push_back(lists.at(read).toDouble());
        }
        loads << BenchFigures::load();
    }
    for (const QString &side : sides) {
        const char *label = side == QLatin1StringView("ours")    ? "ours                        "
                            : side == QLatin1StringView("glibc") ? "the C library's own limits  "
                                                                 : "retention held for the run  ";
        out << "  " << label << "idle RSS " << mb(rss[side]) << " (anonymous " << mb(anon[side]) << "); list "
            << "first after the jobs " << ms(firstList[side]) << ", warm " << ms(warmList[side])
            << "; recordings completed " << BenchFigures::describe(BenchFigures::spread(completed[side]), 0) << " of "
            << options.jobs << "\n";
    }
    // Round by round, as the sides ran beside each other.
    for (const QString &other : {QStringLiteral("glibc"), QStringLiteral("held")}) {
        std::vector<double> difference;
        for (size_t round = 0; round < rss[other].size(); ++round)
            difference.push_back(rss[QStringLiteral("ours")][round] - rss[other][round]);
        out << "  ours minus " << (other == QLatin1StringView("glibc") ? "the C library's own limits" : "retention held")
            << ", round by round: " << mb(difference)
            << (other == QLatin1StringView("glibc") ? " (goal <= 10 MB)" : "") << "\n";
    }
    out << "  list goal < 60 ms at 50,000 recordings; load after each round: " << loads.join(QStringLiteral(", "))
        << "\n";
    return 0;
}
