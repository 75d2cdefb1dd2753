// The program's start on a library of 10,000 recordings: the milliseconds of each
// start-up milestone, the first frame, and the resident memory once it is idle.
// Five runs after a warm-up; medians printed. Goals: first frame at most 1.5 s warm,
// idle RSS at most 150 MB.
//
// Run: scripts/tolvan shell -- build/bench/bench_startup (uses DISPLAY when set,
// else the offscreen platform).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <map>
#include <vector>

#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"

#include "LibrarySeed.h"
#include "TestSupport.h"

namespace {

constexpr int kRecordings = 10000;
constexpr int kRuns = 5;

const char *const kMilestones[] = {"logger ready", "engines initialised", "database ready", "services ready",
                                   "QML loaded", "first frame"};

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// One start: the milestones' milliseconds and the idle RSS, or an empty map.
std::map<QString, double> startOnce(QTextStream &out)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TOLVAN_EXECUTABLE), {});
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (!output.contains("startup: first frame at") && timer.elapsed() < 120000
           && program.state() != QProcess::NotRunning) {
        program.waitForReadyRead(100);
        output += program.readAll();
    }
    std::map<QString, double> figures;
    if (!output.contains("startup: first frame at")) {
        out << "  the program showed no frame:\n" << output.right(2000) << "\n";
        program.kill();
        program.waitForFinished(5000);
        return figures;
    }
    // Idle: the first turns of the loop (duration back-fill, model check) are over.
    QThread::sleep(3);
    figures[QStringLiteral("RSS MiB")] = residentMiB(program.processId());
    program.terminate();
    program.waitForFinished(30000);
    output += program.readAll();
    for (const char *name : kMilestones) {
        const QRegularExpression re(QStringLiteral("startup: %1 at (\\d+) ms").arg(QLatin1String(name)));
        const QRegularExpressionMatch m = re.match(QString::fromUtf8(output));
        if (m.hasMatch())
            figures[QLatin1String(name)] = m.captured(1).toDouble();
    }
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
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
    {
        LibraryPaths::setLibraryDir(library);
        DatabaseManager database;
        if (!database.init(library + QStringLiteral("/.tolvan.sqlite3"), QString())) {
            out << "cannot open the library database\n";
            return 1;
        }
        RecordingManager store;
        store.init();
        if (!TestSupport::seedLibrary(library, kRecordings, 300)) {
            out << "cannot fill the library\n";
            return 1;
        }
    }

    out << "Start-up of the program on a library of " << kRecordings << " recordings (no models present), "
        << kRuns << " runs after a warm-up, medians:\n";
    out.flush();
    if (startOnce(out).empty())
        return 1;
    std::map<QString, std::vector<double>> runs;
    for (int run = 0; run < kRuns; ++run) {
        const std::map<QString, double> figures = startOnce(out);
        if (figures.empty())
            return 1;
        for (const auto &[name, value] : figures)
            runs[name].push_back(value);
    }
    for (const char *name : kMilestones)
        out << "  " << QString::fromLatin1(name).leftJustified(22) << QString::number(median(runs[QLatin1String(name)]), 'f', 0)
            << " ms\n";
    out << "  first frame (goal <= 1500 ms warm): " << QString::number(median(runs[QStringLiteral("first frame")]), 'f', 0)
        << " ms\n";
    out << "  idle RSS (goal <= 150 MB): " << QString::number(median(runs[QStringLiteral("RSS MiB")]), 'f', 1)
        << " MiB\n";
    return 0;
}
