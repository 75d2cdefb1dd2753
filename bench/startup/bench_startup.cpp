// The program's start on a library of recordings (10,000 unless given) with every
// catalogue model installed (generated in its real format at the path the program
// looks at): the milliseconds of each start-up milestone by the program's clock, the
// first frame from the moment the process was started, and the resident memory once
// it is idle, with what holds it. Five runs after a warm-up; each figure printed with
// its median, its spread, n and the machine's load over the runs. Goals: the first frame
// from the process start at most 0.8 s at 10,000 recordings and 1 s at 50,000 (between
// them, the 50,000's), idle RSS at most 140 MB offscreen and 180 MB on a display with
// Mesa's GL.
//
// A user always has a display: the program runs on DISPLAY when set, else on an Xvfb
// of the benchmark's own with Qt's xcb platform, each round twice, in turn first:
// with the renderer the program chooses (Qt's software renderer where no GPU render
// node opens) and on Mesa's GL (QSG_RHI_BACKEND=opengl, as a user with a GPU gets
// it; without one, Mesa's software rasteriser). Each series prints the renderer its
// runs were drawn with, as Qt names it. --offscreen runs on Qt's offscreen platform
// instead, which loads no GL driver.
//
// Run: scripts/tolvan shell -- build/bench/bench_startup [recordings (10000)] [words per
// transcript (8000)] [--grown] [--offscreen] [--log] [--marked] (--grown grows the full-text
// index one recording at a time; --log prints the last run's log; --marked starts each round
// a second time with the search index marked for a rebuild, as a quit during a repair
// leaves it, and prints its first frame beside the unmarked one's; goal: within 300 ms).

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <map>
#include <vector>

#include "BenchFigures.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"

#include "LibrarySeed.h"
#include "SpeakerModels.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "TinyWhisperModel.h"

namespace {

constexpr int kRuns = 5;

// The milestones' log texts. Those without a time of their own (the banner, the
// counts of files cleaned up) are timed by their log line's clock against M1's.
struct Milestone
{
    const char *id;
    const char *text;
};
const Milestone kMilestones[] = {
    {"M1", "startup: logger ready at"},
    {"M2", "startup: engines initialised at"},
    {"M3", "Tolvan Desktop Application Starting"},
    {"M4", "startup: the x64 build is running emulated"},
    {"M5", "side file(s) moved into the library"},
    {"M6", "scratch file(s) from the app's data folder"},
    {"M7", "leftover temporary file(s)"},
    {"M8", "startup: database ready at"},
    {"M9", "startup: services ready at"},
    {"M10", "startup: QML loaded at"},
    {"M11", "startup: first frame at"},
};

// The catalogue's seven models: three speech models, the language model and the three
// speaker models, each where the model manager finds it installed.
bool installModels(const QString &modelsDir, QTextStream &out)
{
    const QString speakers = modelsDir + QStringLiteral("/diarization");
    for (const char *name : {"ggml-small.bin", "ggml-medium.bin", "ggml-large-v3-turbo.bin"}) {
        if (!TestSupport::makeTinyWhisperModel(modelsDir + QLatin1Char('/') + QLatin1String(name))) {
            out << "cannot write the speech model " << name << "\n";
            return false;
        }
    }
    const QList<std::pair<QString, QString>> generated = {
        {TestSupport::makeTinyGguf(modelsDir), modelsDir + QStringLiteral("/Qwen3.5-2B-Q4_K_M.gguf")},
        {TestSupport::makeSpeakerModel(speakers, TestSupport::SpeakerModel::Segmentation),
         speakers + QStringLiteral("/pyannote-segmentation-3.0.onnx")},
        {TestSupport::makeSpeakerModel(speakers, TestSupport::SpeakerModel::Embedding),
         speakers + QStringLiteral("/3dspeaker-campplus-en.onnx")},
        {TestSupport::makeSpeakerModel(speakers, TestSupport::SpeakerModel::Nemo),
         speakers + QStringLiteral("/nemo-titanet-small-en.onnx")},
    };
    for (const auto &[made, installed] : generated) {
        if (made.isEmpty() || !QFile::rename(made, installed)) {
            out << "cannot install the model " << installed << "\n";
            return false;
        }
    }
    return true;
}

// When a log line was written, in milliseconds since the epoch; -1 when it has no clock.
qint64 lineClock(const QString &line)
{
    static const QRegularExpression clock(QStringLiteral("^\\[(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3})\\]"));
    const QRegularExpressionMatch m = clock.match(line);
    if (!m.hasMatch())
        return -1;
    const QDateTime at = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return at.isValid() ? at.toMSecsSinceEpoch() : -1;
}

// Each milestone's milliseconds since the start: its own figure where the text has
// one, else M1's figure plus the clock difference of the two lines.
void readMilestones(const QByteArray &output, std::map<QString, double> &figures)
{
    const QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
    static const QRegularExpression own(QStringLiteral(" at (\\d+) ms"));
    qint64 firstClock = -1;
    double firstMs = -1;
    for (const Milestone &milestone : kMilestones) {
        for (const QString &line : lines) {
            if (!line.contains(QLatin1String(milestone.text)))
                continue;
            const QRegularExpressionMatch m = own.match(line);
            const qint64 clock = lineClock(line);
            double ms = -1;
            if (m.hasMatch())
                ms = m.captured(1).toDouble();
            else if (firstClock >= 0 && clock >= 0)
                ms = firstMs + double(clock - firstClock);
            if (qstrcmp(milestone.id, "M1") == 0) {
                firstClock = clock;
                firstMs = ms;
            }
            if (ms >= 0)
                figures[QLatin1String(milestone.id)] = ms;
            break;
        }
    }
}

// Resident bytes, as the goal counts them: VmRSS (file-backed pages included).
double residentBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024.0;
    }
    return -1;
}

// The files (or anonymous memory) holding most of a process's resident memory.
QByteArray largestMappings(qint64 pid, int count)
{
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    std::map<QByteArray, double> byFile;
    QByteArray current;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !line.endsWith(" kB")) {
            current = fields.size() >= 6 ? fields.mid(5).join(' ') : QByteArrayLiteral("[anonymous]");
        } else if (line.startsWith("Rss:")) {
            byFile[current] += fields.value(1).toDouble() / 1024.0;
        }
    }
    std::vector<std::pair<double, QByteArray>> sorted;
    for (const auto &[file, mib] : byFile)
        sorted.emplace_back(mib, file);
    std::sort(sorted.rbegin(), sorted.rend());
    QByteArray text;
    for (int i = 0; i < count && i < int(sorted.size()); ++i)
        text += "  " + QByteArray::number(sorted[i].first, 'f', 1) + " MiB  " + sorted[i].second + "\n";
    return text;
}

// Resident memory by kind, in MiB: the GL and graphics drivers, Qt, the other
// libraries, the heap, the rest of anonymous memory, and the program itself.
std::map<QString, double> residentByKind(qint64 pid)
{
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    std::map<QString, double> kinds;
    if (!smaps.open(QIODevice::ReadOnly))
        return kinds;
    QString current;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !line.endsWith(" kB")) {
            const QByteArray file = fields.size() >= 6 ? fields.mid(5).join(' ') : QByteArray();
            const QByteArray base = file.mid(file.lastIndexOf('/') + 1);
            if (file.isEmpty())
                current = QStringLiteral("anonymous");
            else if (file == "[heap]")
                current = QStringLiteral("heap");
            else if (base.startsWith("libLLVM"))
                current = QStringLiteral("libLLVM");
            else if (base.startsWith("libgallium") || base.startsWith("libGL") || base.startsWith("libEGL")
                     || base.startsWith("libvulkan") || base.startsWith("libdrm") || base.contains("_dri")
                     || base.startsWith("libglapi") || file.contains("/dri/"))
                current = QStringLiteral("GL and graphics drivers");
            else if (base.startsWith("libQt6"))
                current = QStringLiteral("Qt libraries");
            else if (base.startsWith("tolvan") || base.startsWith("libtolvan"))
                current = QStringLiteral("the program");
            else if (file.startsWith('['))
                current = QStringLiteral("stacks and kernel");
            else if (base.contains(".so"))
                current = QStringLiteral("other libraries");
            else
                current = QStringLiteral("other files (fonts, caches, database)");
        } else if (line.startsWith("Rss:")) {
            kinds[current] += fields.value(1).toDouble() / 1024.0;
        }
    }
    return kinds;
}

// The renderers a round starts the program with.
struct Renderer
{
    QString name;
    QString rhiBackend; // QSG_RHI_BACKEND, or empty for the program's own choice
};

// The renderer that drew a start's window, as Qt's scene graph names it (QSG_INFO),
// else as the program's own log line says.
QString rendererOf(const QByteArray &output)
{
    const QString text = QString::fromUtf8(output);
    static const QRegularExpression gl(QStringLiteral("RENDERER:\\s*([^\\n]*?)\\s*(VERSION:|\\n|$)"));
    const QRegularExpressionMatch m = gl.match(text);
    if (m.hasMatch())
        return QStringLiteral("OpenGL on ") + m.captured(1).trimmed();
    if (text.contains(QLatin1String("Qt's software renderer")))
        return QStringLiteral("Qt's software renderer");
    static const QRegularExpression line(QStringLiteral("graphics: ([^\\n]*)"));
    const QRegularExpressionMatch g = line.match(text);
    return g.hasMatch() ? g.captured(1).trimmed() : QStringLiteral("not named in the program's output");
}

// One start: the milestones' milliseconds, the first frame from the process start
// ("FF") and the idle RSS with its kinds, or an empty map; the renderer that drew it.
std::map<QString, double> startOnce(QTextStream &out, bool offscreen, const Renderer &renderer,
                                    QString *drawnWith = nullptr, QByteArray *log = nullptr)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), offscreen ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    env.insert(QStringLiteral("QSG_INFO"), QStringLiteral("1"));
    if (renderer.rhiBackend.isEmpty())
        env.remove(QStringLiteral("QSG_RHI_BACKEND"));
    else
        env.insert(QStringLiteral("QSG_RHI_BACKEND"), renderer.rhiBackend);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    program.start(QStringLiteral(TOLVAN_EXECUTABLE), {});
    // The line is read as soon as the program writes it: the pipe is its only wait.
    qint64 firstFrameMs = -1;
    while (!output.contains("startup: first frame at") && timer.elapsed() < 120000
           && program.state() != QProcess::NotRunning) {
        program.waitForReadyRead(100);
        output += program.readAll();
        if (firstFrameMs < 0 && output.contains("startup: first frame at"))
            firstFrameMs = timer.elapsed();
    }
    std::map<QString, double> figures;
    if (!output.contains("startup: first frame at")) {
        out << "  the program showed no frame:\n" << output.right(2000) << "\n";
        program.kill();
        program.waitForFinished(5000);
        return figures;
    }
    // Idle: the first turns of the loop (duration back-fill, model check) are over, the
    // review screen, built in the background 3 s after the window, is made, and what the
    // start-up freed is handed back (5 s after the window).
    QThread::sleep(8);
    figures[QStringLiteral("FF")] = double(firstFrameMs);
    figures[QStringLiteral("RSS")] = residentBytes(program.processId());
    for (const auto &[kind, mib] : residentByKind(program.processId()))
        figures[QStringLiteral("kind:") + kind] = mib;
    const QByteArray mappings = log ? largestMappings(program.processId(), 25) : QByteArray();
    program.terminate();
    program.waitForFinished(30000);
    output += program.readAll();
    readMilestones(output, figures);
    if (drawnWith)
        *drawnWith = rendererOf(output);
    if (log)
        *log = output + "\nLargest resident mappings when idle:\n" + mappings;
    return figures;
}

// Marks the library's search index for a rebuild, as a quit during a repair leaves it.
bool markSearchIndex(const QString &databasePath)
{
    bool marked = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("bench-mark"));
        db.setDatabaseName(databasePath);
        marked = db.open()
                 && QSqlQuery(db).exec(QStringLiteral("INSERT INTO search_index_rebuild (reason) VALUES ('benchmark')"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-mark"));
    return marked;
}

// Puts the library's database back as it was seeded: a marked start makes its index anew.
bool restoreDatabase(const QString &databasePath, const QString &copy)
{
    QFile::remove(databasePath + QStringLiteral("-journal"));
    return QFile::remove(databasePath) && QFile::copy(copy, databasePath);
}

// The first frame the project holds to: 0.8 s at 10,000 recordings (and fewer), 1 s at 50,000.
int firstFrameGoalMs(int recordings)
{
    return recordings > 10000 ? 1000 : 800;
}

// One renderer's figures, each with its median and spread.
void report(QTextStream &out, std::map<QString, std::vector<double>> &runs, bool offscreen, int recordings,
            const QString &loads)
{
    for (const Milestone &milestone : kMilestones) {
        const std::vector<double> &values = runs[QLatin1String(milestone.id)];
        out << "  " << QString::fromLatin1(milestone.id).leftJustified(4) << " "
            << QString::fromLatin1(milestone.text).leftJustified(44)
            << (values.empty() ? QStringLiteral("not logged") : BenchFigures::describe(BenchFigures::spread(values), 0) + QStringLiteral(" ms"))
            << "\n";
    }
    out << "  first frame by the program's clock, which starts after the loader: "
        << BenchFigures::describe(BenchFigures::spread(runs[QStringLiteral("M11")]), 0) << " ms\n";
    out << "  first frame from the process start: "
        << BenchFigures::describe(BenchFigures::spread(runs[QStringLiteral("FF")]), 0) << " ms (goal <= "
        << firstFrameGoalMs(recordings) << " ms at " << recordings << " recordings), " << loads << "\n";
    // The goal is in MB (10^6 bytes); MiB beside it for smaps and top.
    std::vector<double> megabytes;
    std::vector<double> mebibytes;
    for (double bytes : runs[QStringLiteral("RSS")]) {
        megabytes.push_back(bytes / 1e6);
        mebibytes.push_back(bytes / double(1 << 20));
    }
    out << "  idle RSS (goal <= " << (offscreen ? 140 : 180) << " MB): "
        << BenchFigures::describe(BenchFigures::spread(megabytes), 1) << " MB = "
        << BenchFigures::describe(BenchFigures::spread(mebibytes), 1) << " MiB, " << loads << "; of which (MiB):\n";
    for (const auto &[name, values] : runs) {
        if (name.startsWith(QLatin1String("kind:")))
            out << "    " << name.mid(5).leftJustified(40) << BenchFigures::describe(BenchFigures::spread(values), 1) << "\n";
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList args = app.arguments();
    const bool printLog = args.removeAll(QStringLiteral("--log")) > 0;
    const bool offscreen = args.removeAll(QStringLiteral("--offscreen")) > 0;
    const bool marked = args.removeAll(QStringLiteral("--marked")) > 0;
    const TestSupport::SeedIndex index =
        args.removeAll(QStringLiteral("--grown")) > 0 ? TestSupport::SeedIndex::Grown : TestSupport::SeedIndex::Bulk;
    const int recordings = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 10000;
    const int words = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 8000;
    QProcess xvfb;
    if (!offscreen && qEnvironmentVariableIsEmpty("DISPLAY")) {
        const QString display = BenchFigures::startVirtualDisplay(xvfb);
        if (display.isEmpty()) {
            out << "cannot start Xvfb for a display (--offscreen runs without one)\n";
            return 1;
        }
        qputenv("DISPLAY", display.toLatin1());
    }
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    registerQSQLCipherDriver();
    TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel/Tolvan.ini")),
                           "[%General]\nOnboardingCompleted=true\n");
    TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel Labs/Tolvan.conf")),
                           "[models]\nhub_base=http://127.0.0.1:9\n");
    const QString library =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Havrel Labs/Tolvan");
    QDir().mkpath(library + QStringLiteral("/Records"));
    if (!installModels(ModelSetupManager::appDataDir() + QStringLiteral("/models"), out))
        return 1;
    {
        LibraryPaths::setLibraryDir(library);
        DatabaseManager database;
        if (!database.init(library + QStringLiteral("/.tolvan.sqlite3"), QString())) {
            out << "cannot open the library database\n";
            return 1;
        }
        RecordingManager store;
        store.init();
        if (!TestSupport::seedLibrary(library, recordings, words, 42, index)) {
            out << "cannot fill the library\n";
            return 1;
        }
    }

    const QString databasePath = library + QStringLiteral("/.tolvan.sqlite3");
    const QString seeded = home.filePath(QStringLiteral("seeded.sqlite3"));
    if (marked && !QFile::copy(databasePath, seeded)) {
        out << "cannot keep a copy of the library database\n";
        return 1;
    }

    const QString platform = offscreen ? QStringLiteral("Qt's offscreen platform")
                                       : QStringLiteral("the X display %1").arg(qEnvironmentVariable("DISPLAY"));
    out << "Start-up of the program on a library of " << recordings << " recordings (" << words
        << "-word transcripts" << (index == TestSupport::SeedIndex::Grown ? ", index grown one at a time" : "") << ") with the seven catalogue models, on " << platform << ", " << kRuns
        << " runs after a warm-up, medians:\n";
    out.flush();
    QList<Renderer> renderers;
    if (offscreen) {
        renderers.append({QStringLiteral("Qt's offscreen platform"), {}});
    } else {
        renderers.append({QStringLiteral("the program's choice of renderer"), {}});
        renderers.append({QStringLiteral("Mesa's GL"), QStringLiteral("opengl")});
    }
    for (const Renderer &renderer : renderers) {
        if (startOnce(out, offscreen, renderer).empty())
            return 1;
    }
    std::vector<std::map<QString, std::vector<double>>> series(size_t(renderers.size()));
    std::vector<QStringList> drawnWith(size_t(renderers.size()));
    std::vector<double> loads;
    QByteArray lastLog;
    std::vector<double> markedFirstFrames;
    std::vector<double> markedLater;
    for (int run = 0; run < kRuns; ++run) {
        std::map<QString, double> figures; // the program's choice's, for the marked start
        for (qsizetype i = 0; i < renderers.size(); ++i) {
            const qsizetype which = (i + run) % renderers.size();
            QString drawn;
            const std::map<QString, double> one =
                startOnce(out, offscreen, renderers.at(which), &drawn, which == 0 ? &lastLog : nullptr);
            if (one.empty())
                return 1;
            for (const auto &[name, value] : one)
                series[size_t(which)][name].push_back(value);
            if (!drawnWith[size_t(which)].contains(drawn))
                drawnWith[size_t(which)].append(drawn);
            if (which == 0)
                figures = one;
        }
        loads.push_back(BenchFigures::oneMinuteLoad());
        if (!marked)
            continue;
        if (!markSearchIndex(databasePath)) {
            out << "cannot mark the search index\n";
            return 1;
        }
        const std::map<QString, double> markedFigures = startOnce(out, offscreen, renderers.first());
        if (markedFigures.empty() || !restoreDatabase(databasePath, seeded))
            return 1;
        markedFirstFrames.push_back(markedFigures.at(QStringLiteral("FF")));
        markedLater.push_back(markedFigures.at(QStringLiteral("FF")) - figures.at(QStringLiteral("FF")));
        loads.push_back(BenchFigures::oneMinuteLoad());
    }
    if (printLog)
        out << "The last run's log (the program's choice of renderer):\n" << lastLog << "\n";
    for (size_t i = 0; i < series.size(); ++i) {
        out << "On " << renderers.at(qsizetype(i)).name << ", drawn by " << drawnWith[i].join(QStringLiteral(" / "))
            << ":\n";
        report(out, series[i], offscreen, recordings, BenchFigures::load(loads));
    }
    if (marked) {
        out << "  first frame from the process start with the search index marked for a rebuild: "
            << BenchFigures::describe(BenchFigures::spread(markedFirstFrames), 0) << " ms; later than the same start "
            << "unmarked, round by round (goal <= 300 ms): "
            << BenchFigures::describe(BenchFigures::spread(markedLater), 0) << " ms, " << BenchFigures::load(loads) << "\n";
    }
    return 0;
}
