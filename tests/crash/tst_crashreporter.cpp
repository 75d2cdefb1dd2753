/*
 * Tests a crash reporter from the outside: a helper program runs as a child process and crashes,
 * is stopped or quits, and a further run of it in "read" mode prints as JSON what it found of the
 * run before. The processes share no memory; they meet in the session marker, crash records and
 * logs below a temporary home folder, made anew for each test and data row. A crash check
 * therefore runs the child, looks at the marker, and only then calls readPrevious(), since that
 * run's own clean end takes the marker away. Stages, report names and the removal of paths from
 * texts are checked by direct calls in the test process.
 */
#include "AwkwardFileNames.h"
#include "TestSupport.h"
#include "Utils/CrashReporter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>

using TestSupport::readFile;

namespace {

// What one finished run left behind. The defaults stand for a program that did not start: not
// crashed, yet with code -1, so neither a check for a crash nor one for exit code 0 passes.
struct Child
{
    bool crashed = false;
    int code = -1; // exit code, or the signal that ended it
    // With stop signals this lacks whatever runChild() read while it waited for "ready", since
    // reading takes the bytes out of the process buffer.
    QByteArray out;
    QByteArray err;
};

// A function rather than a constant because applicationDirPath() needs the application object,
// which does not exist yet when globals are set up. As a default argument of runChild() it is
// evaluated at each call.
QString childProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tst_crash_child");
}

// Runs the helper; with stopSignals, sends each of them once it reports "ready".
Child runChild(const QStringList &args, const QList<int> &stopSignals = {}, const QString &program = childProgram())
{
    Child c;
    QProcess p;
    p.start(program, args);
    // A program that cannot be started returns at once with the defaults of Child; the caller's
    // checks then report it.
    if (!p.waitForStarted(10000))
        return c;
    if (!stopSignals.isEmpty()) {
        // A signal sent before "ready" could reach the child before it is set up for it and end it
        // in another way. The state check ends the loop when the child dies early and will not
        // print the word any more.
        while (!p.readAllStandardOutput().contains("ready") && p.state() == QProcess::Running)
            p.waitForReadyRead(200);
        // The pause lets the child take one signal before the next comes. Two equal standard
        // signals pending at once merge into one, so without it {SIGTERM, SIGTERM} could arrive as
        // a single SIGTERM.
        for (int s : stopSignals) {
            ::kill(static_cast<pid_t>(p.processId()), s);
            QTest::qWait(50);
        }
    }
    // A child still running after 20 s is killed and then shows as crashed with the number of
    // SIGKILL, which no test expects. waitForFinished() also returns false for a process that has
    // already ended; kill() then has nothing to act on and the result stands.
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
    }
    // On Unix Qt reports an end by a signal as CrashExit. A child that ends through SIGTERM thus
    // counts as crashed, while one that catches it and returns from main does not, which is how
    // stopSignals() tells the two apart.
    c.crashed = p.exitStatus() == QProcess::CrashExit;
    c.code = p.exitCode();
    c.out = p.readAllStandardOutput();
    c.err = p.readAllStandardError();
    return c;
}

// Every call is a complete start and end of the helper: it takes in the marker it finds, writes
// its own and removes that on its clean exit. A second call therefore finds no marker, so call it
// once per situation and keep the object.
QJsonObject readPrevious()
{
    const Child c = runChild({QStringLiteral("read")});
    // The empty object returned here reads as false and as empty text for every key, so a test
    // that expects just such values has to check isEmpty() first.
    if (c.crashed || c.code != 0)
        return {};
    // The log may share standard output; the record is the last line.
    return QJsonDocument::fromJson(c.out.trimmed().split('\n').last()).object();
}

// Makes the missing parent folders too. Without a valid time the file keeps the time of writing. A
// failed QVERIFY returns from this helper only: the test counts as failed, but its body goes on.
void writeFile(const QString &path, const QByteArray &data, const QDateTime &modified = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
    f.flush(); // a later flush would touch the time again
    if (modified.isValid())
        QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

// The backtrace lines of one entry (after "backtrace:" up to the blank line).
QList<QByteArray> backtraceLines(const QByteArray &entry)
{
    const QList<QByteArray> lines = entry.split('\n');
    // Stays empty for an entry without a "backtrace:" line, which checkBacktrace() rejects.
    QList<QByteArray> frames;
    bool in = false;
    for (const QByteArray &line : lines) {
        if (line == "backtrace:") {
            in = true;
            continue;
        }
        // Only the first backtrace in the text is gathered, so a record with two entries must be
        // cut in two beforehand. Text that ends in a single line break stops here as well, because
        // split() gives an empty last piece.
        if (in && line.isEmpty())
            break;
        if (in)
            frames << line;
    }
    return frames;
}

// A thread whose calls to the crash reporter run on it, one at a time.
class StageThread
{
public:
    // The context object is created on the test's thread and then handed over, so calls queued to
    // it run on m_thread. moveToThread() has to be called from the thread the object lives on,
    // which here is still the test's.
    StageThread()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
    }
    // The thread must have ended before the members go: destroying a QThread that still runs
    // aborts the program. Once wait() returns, m_context can be destroyed from the test's thread.
    ~StageThread()
    {
        m_thread.quit();
        m_thread.wait();
    }
    // Blocks until setStage() has run on the other thread, so a currentStage() right after it sees
    // the change and the pointer need only stay valid for the call. Called from the object's own
    // thread it would wait for itself for ever.
    void set(const char *stage)
    {
        QMetaObject::invokeMethod(&m_context, [stage] { CrashReporter::setStage(stage); },
                                  Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    // Declared after m_thread and so destroyed before it, which means the thread object it belongs
    // to still exists at that moment.
    QObject m_context;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, calls init() and cleanup() around
// each test and each data row, and takes the rows from the slot with the "_data" ending. Files do
// not outlast a test, but stages belong to the process, so tests that set one must end with their
// threads at "idle".
class TestCrashReporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::setAppNames();
        // Stops the run here when the helper was not built; otherwise each test that starts it
        // would fail with the less telling code -1.
        QVERIFY(QFileInfo::exists(childProgram()));
        // Nothing has set a stage in this process yet.
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("startup"));
    }

    // The last check guards the user's own data: tests below write, prune and delete files in
    // crashDirectory(), so it has to lie in the temporary home before one of them runs.
    void init()
    {
        m_home = std::make_unique<TestSupport::TempHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(CrashReporter::crashDirectory().startsWith(m_home->path()));
    }

    // Removes the old home before init() makes the next. By assignment in init() alone, the new
    // one would be built while the old still existed.
    void cleanup() { m_home.reset(); }

    void firstStartFindsNothing()
    {
        const QJsonObject p = readPrevious();
        // The checks below expect false and empty values, which an empty object from a failed run
        // would also give.
        QVERIFY(!p.isEmpty());
        QCOMPARE(p.value(QStringLiteral("markerFound")).toBool(), false);
        QCOMPARE(p.value(QStringLiteral("unclean")).toBool(), false);
        QCOMPARE(p.value(QStringLiteral("stopped")).toBool(), false);
        QCOMPARE(p.value(QStringLiteral("stage")).toString(), QString());
        QCOMPARE(p.value(QStringLiteral("reportPath")).toString(), QString());
        // The clean exit of the reader removed its own marker.
        QVERIFY(!QFileInfo::exists(CrashReporter::sessionMarkerPath()));
        // The second start must find nothing either: the first reader was a session of its own and
        // ended cleanly.
        QVERIFY(readPrevious().value(QStringLiteral("markerFound")) == false);
    }

    // The args are the helper's mode, then the stages it sets; "-" stands where no stage is
    // wanted, so the record says "startup". An empty markerCrashStage means that the marker must
    // hold no crash_stage line at all.
    void crashSignals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("recordStage");
        QTest::addColumn<QString>("markerCrashStage");
        QTest::addColumn<bool>("fromHome"); // the program itself lies in the home folder

        // The head is the record's exact first line. With SIGSEGV being 11 on Linux, it reads
        // "crash: SIGSEGV (11) fault_addr=0x10". The rows for abort and raise expect (nil), as no
        // memory access failed there.
        QTest::newRow("segv, no stage") << QStringList{QStringLiteral("segv")} << SIGSEGV
                                        << QStringLiteral("crash: SIGSEGV (%1) fault_addr=0x10\n").arg(SIGSEGV)
                                        << QStringLiteral("startup") << QString() << false;
        // The program's own path now begins with the home folder, so a backtrace that wrote
        // modules with their folders would show it. The last check of crashSignals() looks for
        // that.
        QTest::newRow("segv of a program in the home folder")
            << QStringList{QStringLiteral("segv")} << SIGSEGV
            << QStringLiteral("crash: SIGSEGV (%1) fault_addr=0x10\n").arg(SIGSEGV) << QStringLiteral("startup")
            << QString() << true;
        QTest::newRow("segv in its own stage")
            << QStringList{QStringLiteral("segv"), QStringLiteral("diarize-cpu")} << SIGSEGV
            << QStringLiteral("crash: SIGSEGV (%1) fault_addr=0x10\n").arg(SIGSEGV) << QStringLiteral("diarize-cpu")
            << QString() << false;
        // Two threads have a stage here. currentStage() ranks a GPU stage above a CPU one, as
        // stageRanking() shows, so the crashing worker's stage would be lost in the marker without
        // a crash_stage line of its own.
        QTest::newRow("worker crash below a gpu stage")
            << QStringList{QStringLiteral("worker-segv"), QStringLiteral("whisper-run-vulkan0"),
                           QStringLiteral("diarize-cpu")}
            << SIGSEGV << QStringLiteral("crash: SIGSEGV (%1) fault_addr=0x10\n").arg(SIGSEGV)
            << QStringLiteral("diarize-cpu") << QStringLiteral("diarize-cpu") << false;
        QTest::newRow("abort") << QStringList{QStringLiteral("abort"), QStringLiteral("llama-run-cpu")} << SIGABRT
                               << QStringLiteral("crash: SIGABRT (%1) fault_addr=(nil)\n").arg(SIGABRT)
                               << QStringLiteral("llama-run-cpu") << QString() << false;
        // The numbers 7 here and 8 in the next row are written out as Linux defines SIGBUS and
        // SIGFPE, so these rows also check the figure itself and not just the constant.
        QTest::newRow("bus") << QStringList{QStringLiteral("raise"), QStringLiteral("-"), QString::number(SIGBUS)}
                             << SIGBUS << QStringLiteral("crash: SIGBUS (7) fault_addr=(nil)\n") << QStringLiteral("startup")
                             << QString() << false;
        QTest::newRow("fpe") << QStringList{QStringLiteral("raise"), QStringLiteral("-"), QString::number(SIGFPE)}
                             << SIGFPE << QStringLiteral("crash: SIGFPE (8) fault_addr=(nil)\n") << QStringLiteral("startup")
                             << QString() << false;
    }

    void crashSignals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, signal);
        QFETCH(QString, head);
        QFETCH(QString, recordStage);
        QFETCH(QString, markerCrashStage);
        QFETCH(bool, fromHome);

        QString program = childProgram();
        if (fromHome) {
            program = m_home->makeDir(QStringLiteral("Programs")) + QStringLiteral("/tst_crash_child");
            // QFile::copy() takes the permissions along, so the copy can be executed.
            QVERIFY(QFile::copy(childProgram(), program));
        }
        const Child c = runChild(args, {}, program);
        QVERIFY2(c.crashed, c.err.constData());
        // The process must die by the very signal that struck it, after the record is written, so
        // that a parent process sees the true cause.
        QCOMPARE(c.code, signal);

        // Has to be read before readPrevious(), whose run replaces the marker and removes it at
        // its end.
        const QByteArray marker = readFile(CrashReporter::sessionMarkerPath());
        // Compares both ways: a crash_stage line must be there when the row names one and must be
        // missing when it does not.
        QCOMPARE(marker.contains("crash_stage="), !markerCrashStage.isEmpty());
        if (!markerCrashStage.isEmpty())
            QVERIFY(marker.contains("crash_stage=" + markerCrashStage.toUtf8() + "\n"));

        const QJsonObject p = readPrevious();
        QCOMPARE(p.value(QStringLiteral("markerFound")).toBool(), true);
        QCOMPARE(p.value(QStringLiteral("unclean")).toBool(), true);
        QCOMPARE(p.value(QStringLiteral("stopped")).toBool(), false);
        QCOMPARE(p.value(QStringLiteral("version")).toString(), QStringLiteral("1.2.3"));
        QCOMPARE(p.value(QStringLiteral("stage")).toString(), recordStage);
        const QString reportPath = p.value(QStringLiteral("reportPath")).toString();
        QVERIFY(QFileInfo(reportPath).fileName().startsWith(QLatin1String("crash_")));
        QCOMPARE(QFileInfo(reportPath).absolutePath(), CrashReporter::crashDirectory());

        const QByteArray record = readFile(reportPath);
        // One crash gives one entry. A second one would mean that the handler ran twice or that an
        // earlier record was added to.
        QCOMPARE(record.count("crash: "), 1);
        QVERIFY2(record.startsWith(head.toUtf8()), record.constData());
        QVERIFY(record.contains("\nstage: " + recordStage.toUtf8() + "\nversion: 1.2.3\n"));
        // The helper names no GPU in these modes, and a plain abort() has no message, so neither
        // line may appear, not even in the "abort" row. ggmlAbort() covers the case where both do.
        QVERIFY(!record.contains("gpu: "));
        QVERIFY(!record.contains("abort: "));
        // The blank line closes an entry; backtraceLines() and the split in uncaughtException()
        // depend on it.
        QVERIFY(record.endsWith("\n\n"));
        checkBacktrace(record);
        QVERIFY(!record.contains(m_home->path().toUtf8()));
    }

    // An exception that nobody catches ends in std::terminate and then in abort(), so this crash
    // leaves two entries in one file. Both must be complete in themselves, with their own version
    // line and backtrace.
    void uncaughtException()
    {
        const Child c = runChild({QStringLiteral("throw"), QStringLiteral("whisper-run-cpu")});
        QVERIFY(c.crashed);
        QCOMPARE(c.code, SIGABRT);
        const QString reportPath = readPrevious().value(QStringLiteral("reportPath")).toString();
        const QByteArray record = readFile(reportPath);

        // The terminate entry first, then the abort that follows it.
        QCOMPARE(record.count("crash: "), 2);
        // The text is compared from the first byte up to "backtrace:", so the order of the lines
        // is fixed as well. Of the exception's message only the words before the path remain.
        QVERIFY2(record.startsWith("crash: std::terminate\ndetail: could not read [path removed]\n"
                                   "stage: whisper-run-cpu\nversion: 1.2.3\nnames: reduced whole\nbacktrace:\n"),
                 record.constData());
        // Finds the blank line that closes the first entry together with the head of the second. A
        // missing second entry gives -1, which the next check catches before the value is used for
        // cutting.
        const qsizetype second = record.indexOf("\n\ncrash: SIGABRT (6) fault_addr=");
        QVERIFY(second > 0);
        QVERIFY(record.mid(second).contains("\nversion: 1.2.3\nnames: reduced whole\n"));
        QVERIFY(!record.contains("someone"));
        QVERIFY(!record.contains("meeting.flac"));
        // If the blank line's two breaks lie at 900 and 901, left(901) keeps the first break and
        // mid(902) starts at "crash: SIGABRT". Each half is then an entry with a backtrace of its
        // own.
        checkBacktrace(record.left(second + 1));
        checkBacktrace(record.mid(second + 2));
    }

    // A failed check inside ggml ends in abort() too, but its message must survive in three
    // places: standard error, the crash record and the log.
    void ggmlAbort()
    {
        const Child c = runChild({QStringLiteral("ggml"), QStringLiteral("llama-run-vulkan0")});
        QVERIFY(c.crashed);
        QCOMPARE(c.code, SIGABRT);
        QVERIFY2(c.err.contains("GGML_ASSERT(argc < 0) failed"), c.err.constData());

        const QByteArray record = readFile(readPrevious().value(QStringLiteral("reportPath")).toString());
        QCOMPARE(record.count("crash: "), 1);
        QVERIFY2(record.startsWith("crash: SIGABRT (6) fault_addr=(nil)\n"), record.constData());
        QVERIFY(record.contains("\nstage: llama-run-vulkan0\n"));
        // Stands apart from the stage: the stage says Vulkan0 was meant, this line says which
        // device that was.
        QVERIFY(record.contains("\ngpu: Vulkan0 (llvmpipe)\n"));
        // ggml's message keeps the file name and line of the failed check, not its folder.
        static const QRegularExpression abortLine(
            QStringLiteral("\nabort: crash_child\\.cpp:\\d+: GGML_ASSERT\\(argc < 0\\) failed\n"));
        QVERIFY2(abortLine.match(QString::fromUtf8(record)).hasMatch(), record.constData());
        checkBacktrace(record);

        // The log holds the message at CRITICAL.
        const QString logs = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs");
        // Joins whatever files the log folder holds, so the test does not depend on the name of
        // the day's log.
        QByteArray logText;
        for (const QFileInfo &f : QDir(logs).entryInfoList(QDir::Files))
            logText += readFile(f.absoluteFilePath());
        // The dot does not match a line break, so the level and the message have to stand on the
        // same log line.
        static const QRegularExpression logLine(QStringLiteral("CRITICAL.*ggml abort: .*GGML_ASSERT\\(argc < 0\\)"));
        QVERIFY2(logLine.match(QString::fromUtf8(logText)).hasMatch(), logText.constData());
    }

    // Both threads fault in the same process, yet there must be one file with one whole entry. A
    // second head, a missing blank line or a broken frame line would show that the two had written
    // into each other.
    void twoThreadsCrashing()
    {
        const Child c = runChild({QStringLiteral("two")});
        QVERIFY(c.crashed);
        QCOMPARE(c.code, SIGSEGV);
        const QStringList files = CrashReporter::crashFiles();
        QCOMPARE(files.size(), 1);
        const QByteArray record = readFile(files.first());
        QCOMPARE(record.count("crash: "), 1);
        QVERIFY(record.endsWith("\n\n"));
        checkBacktrace(record);
    }

    // In mode "quit" the helper can end in an orderly way when asked; in mode "stuck" it does not.
    // The name is the text expected in the marker's stopped line and is unused when normalQuit is
    // true.
    void stopSignals_data()
    {
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<bool>("normalQuit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mode");

        QTest::newRow("SIGTERM quits normally") << QList<int>{SIGTERM} << true << QStringLiteral("SIGTERM")
                                                << QStringLiteral("quit");
        QTest::newRow("SIGHUP quits normally") << QList<int>{SIGHUP} << true << QStringLiteral("SIGHUP")
                                               << QStringLiteral("quit");
        // Unlike SIGTERM and SIGHUP, SIGINT ends the helper by the signal even though it could
        // quit.
        QTest::newRow("SIGINT ends at once") << QList<int>{SIGINT} << false << QStringLiteral("SIGINT")
                                             << QStringLiteral("quit");
        // The helper must end by SIGTERM although its quit does not come, and within the 20 s that
        // runChild() grants; past that it would be killed and the code would be that of SIGKILL.
        QTest::newRow("SIGTERM without a quit in time")
            << QList<int>{SIGTERM} << false << QStringLiteral("SIGTERM") << QStringLiteral("stuck");
        QTest::newRow("second SIGTERM ends at once")
            << QList<int>{SIGTERM, SIGTERM} << false << QStringLiteral("SIGTERM") << QStringLiteral("stuck");
    }

    void stopSignals()
    {
        QFETCH(QList<int>, sent);
        QFETCH(bool, normalQuit);
        QFETCH(QString, name);
        QFETCH(QString, mode);

        const Child c = runChild({mode, QStringLiteral("whisper-run-cpu")}, sent);
        if (normalQuit) {
            // The orderly quit completed: a clean end, as after a logout.
            QVERIFY2(!c.crashed, c.err.constData());
            QCOMPARE(c.code, 0);
            QVERIFY(c.out.contains("quit"));
            // A normal quit leaves no trace: no marker, no record, and nothing for the next start
            // to report.
            QVERIFY(!QFileInfo::exists(CrashReporter::sessionMarkerPath()));
            QCOMPARE(readPrevious().value(QStringLiteral("unclean")).toBool(), false);
            QVERIFY(CrashReporter::crashFiles().isEmpty());
            return;
        }
        QVERIFY(c.crashed);
        // The helper ends through the signal itself and not with an exit code, so its parent can
        // see why it ended.
        QCOMPARE(c.code, sent.last());
        // The marker has to be read before readPrevious() takes it away. It names the signal,
        // which is how the next start tells a stop from a crash without a record.
        QVERIFY(readFile(CrashReporter::sessionMarkerPath()).contains("stopped=" + name.toUtf8() + "\n"));

        const QJsonObject p = readPrevious();
        // A forced stop is unclean and stopped at once: the work in the named stage was cut off,
        // but there is no crash and so no record to point to.
        QCOMPARE(p.value(QStringLiteral("unclean")).toBool(), true);
        QCOMPARE(p.value(QStringLiteral("stopped")).toBool(), true);
        QCOMPARE(p.value(QStringLiteral("stopSignal")).toString(), name);
        QCOMPARE(p.value(QStringLiteral("stage")).toString(), QStringLiteral("whisper-run-cpu"));
        QCOMPARE(p.value(QStringLiteral("reportPath")).toString(), QString());
        QVERIFY(CrashReporter::crashFiles().isEmpty());
    }

    // These rows write the marker by hand, so they cover contents that a run of the helper would
    // not produce on demand. An empty reportName means that no record may be found.
    void previousMarker_data()
    {
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<QStringList>("newerFiles"); // modified after the marker's time
        QTest::addColumn<QString>("stage");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QString>("reportName");

        // The start time is the same figure from which previousMarker() sets the file times, 60 s
        // before it and 60 s after it.
        const QByteArray base = "version=1.0.0\npid=42\nstarted=1700000000000\n";
        QTest::newRow("stage only") << base + "stage=llama-run-cpu\n" << QStringList{} << QStringLiteral("llama-run-cpu")
                                    << false << QString();
        // The crash stage wins over the plain stage. The next row swaps the two lines, so the
        // result cannot depend on which is read last.
        QTest::newRow("crash stage after stage")
            << base + "stage=whisper-run-vulkan0\ncrash_stage=diarize-cpu\n" << QStringList{}
            << QStringLiteral("diarize-cpu") << false << QString();
        QTest::newRow("crash stage before stage")
            << base + "crash_stage=diarize-cpu\nstage=whisper-run-vulkan0\n" << QStringList{}
            << QStringLiteral("diarize-cpu") << false << QString();
        // A marker without a stage gives empty text and not "startup", which is the answer of a
        // running process that has set none.
        QTest::newRow("no stage line") << base << QStringList{} << QString() << false << QString();
        // The newer file is a written report, not the record of a crash, so the run still counts
        // as stopped.
        QTest::newRow("stopped, no record") << base + "stage=idle\nstopped=SIGTERM\n"
                                            << QStringList{QStringLiteral("crash_2024-01-01_00-00-00_report.txt")}
                                            << QStringLiteral("idle") << true << QString();
        // A record newer than the session's start outweighs the stop: the run crashed, so stopped
        // is false, although the signal's name is still passed on.
        QTest::newRow("stopped, but a record")
            << base + "stage=idle\nstopped=SIGTERM\n" << QStringList{QStringLiteral("crash_2024-01-01_00-00-00.txt")}
            << QStringLiteral("idle") << false << QStringLiteral("crash_2024-01-01_00-00-00.txt");
        QTest::newRow("reports are not records")
            << base + "stage=idle\n"
            << QStringList{QStringLiteral("crash_2024-01-01_00-00-00_report.txt"),
                           QStringLiteral("crash_2024-01-01_00-00-00_2_report.txt")}
            << QStringLiteral("idle") << false << QString();
    }

    void previousMarker()
    {
        QFETCH(QByteArray, marker);
        QFETCH(QStringList, newerFiles);
        QFETCH(QString, stage);
        QFETCH(bool, stopped);
        QFETCH(QString, reportName);

        const QDateTime started = QDateTime::fromMSecsSinceEpoch(1700000000000);
        const QString dir = CrashReporter::crashDirectory();
        // Present in each row and older than the session, so it must not be taken for this
        // session's crash, not even when no newer record exists.
        writeFile(dir + QStringLiteral("/crash_2023-01-01_00-00-00.txt"), "old\n", started.addSecs(-60));
        for (const QString &name : newerFiles)
            writeFile(dir + QLatin1Char('/') + name, "new\n", started.addSecs(60));
        writeFile(CrashReporter::sessionMarkerPath(), marker);

        const QJsonObject p = readPrevious();
        QCOMPARE(p.value(QStringLiteral("markerFound")).toBool(), true);
        QCOMPARE(p.value(QStringLiteral("unclean")).toBool(), true);
        QCOMPARE(p.value(QStringLiteral("version")).toString(), QStringLiteral("1.0.0"));
        QCOMPARE(p.value(QStringLiteral("startedMs")).toString(), QStringLiteral("1700000000000"));
        QCOMPARE(p.value(QStringLiteral("stage")).toString(), stage);
        QCOMPARE(p.value(QStringLiteral("stopped")).toBool(), stopped);
        // Derived from the marker and not from the stopped column, since the row with both a stop
        // and a record expects the name with stopped false.
        QCOMPARE(p.value(QStringLiteral("stopSignal")).toString(),
                 marker.contains("stopped=") ? QStringLiteral("SIGTERM") : QString());
        // The file name of an empty path is empty, so this one check also covers the rows without
        // a record.
        QCOMPARE(QFileInfo(p.value(QStringLiteral("reportPath")).toString()).fileName(), reportName);
    }

    // A marker far larger than any this program writes is read no further than a
    // marker's size and set aside whole, with a line in the log; the next start
    // finds none.
    void oversizedMarkerIsSetAside()
    {
        // The first lines are well formed and name a stage, yet the test expects an empty stage
        // below: nothing is taken from a marker of this size, not even the part that could be
        // read.
        const QByteArray marker = "version=1.0.0\npid=42\nstarted=1700000000000\nstage=llama-run-cpu\n"
                                  + QByteArray(8 * 1024 * 1024, 'x') + '\n';
        writeFile(CrashReporter::sessionMarkerPath(), marker);
        // Run directly and not through readPrevious(), because the text on standard error is
        // needed as well.
        const Child c = runChild({QStringLiteral("read")});
        QVERIFY(!c.crashed);
        QCOMPARE(c.code, 0);
        const QJsonObject p = QJsonDocument::fromJson(c.out.trimmed().split('\n').last()).object();
        QCOMPARE(p.value(QStringLiteral("markerFound")).toBool(), true);
        QCOMPARE(p.value(QStringLiteral("unclean")).toBool(), true);
        QCOMPARE(p.value(QStringLiteral("stage")).toString(), QString());
        const QString aside =
            QFileInfo(CrashReporter::sessionMarkerPath()).absolutePath() + QStringLiteral("/set-aside/session.lock");
        // Compares every byte, so a copy that stopped at the reading limit would fail.
        QVERIFY(readFile(aside) == marker);
        QVERIFY2(c.err.contains("set aside"), c.err.constData());
        QCOMPARE(readPrevious().value(QStringLiteral("markerFound")).toBool(), false);
    }

    // A named pipe where the marker or the day's log belongs (or a link to one) would hold
    // the start in open() until a reader came: the start goes on, the marker found is set
    // aside unread, and the log is left alone.
    void namedPipesNeverHoldTheStart_data()
    {
        // The column "where" picks the path the pipe takes. With linked, the pipe lies elsewhere
        // in the home folder and that path is a symbolic link to it.
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("linked");
        QTest::newRow("marker") << QStringLiteral("marker") << false;
        QTest::newRow("marker as a link to a pipe") << QStringLiteral("marker") << true;
        QTest::newRow("log") << QStringLiteral("log") << false;
    }
    void namedPipesNeverHoldTheStart()
    {
        QFETCH(QString, where);
        QFETCH(bool, linked);
        const QString marker = CrashReporter::sessionMarkerPath();
        const QString folder = QFileInfo(marker).absolutePath();
        // Built the way the helper names its log for the day, since the pipe has to lie on the
        // exact path that the helper would open.
        const QString log = folder + QStringLiteral("/logs/tolvan_")
                            + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log");
        const QString path = where == QLatin1String("marker") ? marker : log;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QString pipe = linked ? m_home->filePath(QStringLiteral("pipe")) : path;
        // The owner may read and write the pipe, so opening it would not be refused for lack of
        // rights but would really wait for the other end.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (linked)
            QVERIFY(QFile::link(pipe, path));

        // If the start did hang, runChild() would kill it after 20 s and the next check would
        // fail, so the test itself cannot hang.
        const Child c = runChild({QStringLiteral("read")});
        QVERIFY2(!c.crashed && c.code == 0, c.err.constData());
        const QJsonObject p = QJsonDocument::fromJson(c.out.trimmed().split('\n').last()).object();
        const bool markerCase = where == QLatin1String("marker");
        // In the log case no marker was made, so the start must look like a first one. A pipe in
        // the marker's place counts as a marker found, though nothing is known of its stage.
        QCOMPARE(p.value(QStringLiteral("markerFound")).toBool(), markerCase);
        QCOMPARE(p.value(QStringLiteral("unclean")).toBool(), markerCase);
        QCOMPARE(p.value(QStringLiteral("stage")).toString(), QString());
        if (markerCase) {
            const QFileInfo aside(folder + QStringLiteral("/set-aside/session.lock"));
            // exists() follows a link while isSymLink() looks at the link itself, so the moved
            // pipe and the moved link both pass.
            QVERIFY(aside.exists() || aside.isSymLink());
            QVERIFY2(c.err.contains("not a regular file"), c.err.constData());
            // The clean end removed the marker this run wrote in its place.
            QCOMPARE(readPrevious().value(QStringLiteral("markerFound")).toBool(), false);
        } else {
            // lstat() neither follows a link nor opens the file, so asking cannot block. The path
            // must still hold the pipe: the helper has not removed it or put a regular log in its
            // place.
            struct stat info;
            QCOMPARE(::lstat(QFile::encodeName(log).constData(), &info), 0);
            QVERIFY(S_ISFIFO(info.st_mode));
        }
    }

    // With a start time that is not a number, the session gives no limit for the age of a record
    // and the newest one is taken. crash_b at 200 s beats crash_a at 300 s; crash_c is newer still
    // but is a report.
    void unreadableStartTakesNewestRecord()
    {
        const QString dir = CrashReporter::crashDirectory();
        const QDateTime now = QDateTime::currentDateTime();
        writeFile(dir + QStringLiteral("/crash_a.txt"), "a\n", now.addSecs(-300));
        writeFile(dir + QStringLiteral("/crash_b.txt"), "b\n", now.addSecs(-200));
        writeFile(dir + QStringLiteral("/crash_c_report.txt"), "c\n", now.addSecs(-100));
        writeFile(CrashReporter::sessionMarkerPath(), "started=soon\nstage=x-cpu\n");
        const QJsonObject p = readPrevious();
        // "soon" cannot be read as a number and becomes 0, which puts the start before every file.
        QCOMPARE(p.value(QStringLiteral("startedMs")).toString(), QStringLiteral("0"));
        QCOMPARE(QFileInfo(p.value(QStringLiteral("reportPath")).toString()).fileName(), QStringLiteral("crash_b.txt"));
    }

    // The start that reads the marker also prunes. Of 25 records aged 100 s to 340 s in steps of
    // 10, crash_00 to crash_19 stay and the five oldest go.
    void pruneKeepsTwentyNewest()
    {
        const QString dir = CrashReporter::crashDirectory();
        const QDateTime now = QDateTime::currentDateTime();
        QStringList names;
        for (int i = 0; i < 25; ++i) { // crash_00 is the newest
            names << QStringLiteral("crash_%1.txt").arg(i, 2, 10, QLatin1Char('0'));
            writeFile(dir + QLatin1Char('/') + names.last(), "x\n", now.addSecs(-100 - 10 * i));
        }
        // Older than every record, so it would be the first to go if pruning took in files that
        // are not crash files.
        writeFile(dir + QStringLiteral("/.hidden"), "x\n", now.addSecs(-1000));
        writeFile(CrashReporter::sessionMarkerPath(), "stage=idle\n");

        const QJsonObject p = readPrevious();
        // The report found must be among those kept, so pruning may not remove the record that
        // this start points to.
        QCOMPARE(QFileInfo(p.value(QStringLiteral("reportPath")).toString()).fileName(), names.first());
        QStringList kept;
        for (const QString &path : CrashReporter::crashFiles())
            kept << QFileInfo(path).fileName();
        // Compares the order as well: crashFiles() has to list the newest first.
        QCOMPARE(kept, names.mid(0, 20));
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/.hidden")));
    }

    // With several threads at work, currentStage() names one of them: a GPU stage before a CPU
    // stage, and the one set last among equals. The CPU stage here is set after the GPU stage and
    // still loses.
    void stageRanking()
    {
        StageThread gpu, cpu;
        gpu.set("whisper-run-vulkan0");
        cpu.set("diarize-cpu");
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("whisper-run-vulkan0"));
        {
            StageThread laterGpu;
            laterGpu.set("llama-run-vulkan1");
            QCOMPARE(CrashReporter::currentStage(), QStringLiteral("llama-run-vulkan1"));
            // Cleared from its own thread while that still runs; the block's end stops the thread.
            // The earlier GPU stage must then show again, so the later one may hide it but not
            // overwrite it.
            laterGpu.set("idle");
        }
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("whisper-run-vulkan0"));
        // A null stage takes the thread out of the ranking just as "idle" does, which leaves the
        // CPU stage.
        gpu.set(nullptr);
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("diarize-cpu"));
        cpu.set("");
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("idle"));

        // A stage without a device counts as a CPU stage; long texts are cut at 63.
        const QByteArray longStage = QByteArray(80, 'x') + "-vulkan0";
        // Set first, so it would win only if it were ranked as a GPU stage. The long text is 80
        // letters and then the device; its first 63 characters are letters alone, so the device
        // falls away in the result.
        gpu.set("startup");
        cpu.set(longStage.constData());
        QCOMPARE(CrashReporter::currentStage(), QString::fromLatin1(longStage.left(63)));
        // The stages outlive this test within the process, and the next test counts on finding
        // none set.
        gpu.set("idle");
        cpu.set("idle");
    }

    // Nine threads set a stage one after the other while the reporter keeps eight. The ninth must
    // push out the one set longest ago, not be dropped itself.
    void ninthThreadTakesOldestSlot()
    {
        // Held by pointer because a StageThread contains a QThread and a QObject and so can be
        // neither copied nor moved, which a growing vector would need.
        std::vector<std::unique_ptr<StageThread>> threads;
        static const char *const stages[9] = {"s1-cpu", "s2-cpu", "s3-cpu", "s4-cpu", "s5-cpu",
                                              "s6-cpu", "s7-cpu", "s8-cpu", "s9-cpu"};
        for (const char *stage : stages) {
            threads.push_back(std::make_unique<StageThread>());
            threads.back()->set(stage);
        }
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("s9-cpu"));
        threads[8]->set("idle");
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("s8-cpu"));
        // Clears the threads from s8 down to s2. If s1 still had a slot, it would now be the
        // answer instead of "idle".
        for (int i = 7; i >= 1; --i)
            threads[i]->set("idle");
        // The first thread's slot went to the ninth, so nothing is left.
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("idle"));
        // The thread without a slot may still report; that must not bring its old stage back.
        threads[0]->set("idle");
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("idle"));
    }

    void reportNames()
    {
        // Three reports in one second: no number, then 2 and 3.
        QStringList paths;
        // The clock may move on to the next second between two reports, and the numbering would
        // then start anew. Up to three tries, each with the old files removed, give a set of three
        // from one second.
        for (int attempt = 0; attempt < 3; ++attempt) {
            for (const QString &f : CrashReporter::crashFiles())
                QFile::remove(f);
            paths.clear();
            for (int i = 0; i < 3; ++i)
                paths << CrashReporter::writeReport(QStringLiteral("gpu_probe"), QStringLiteral("probe-vulkan0"),
                                                    {QStringLiteral("line one\nstill one"), QStringLiteral("two")});
            // "crash_" has 6 characters and the time 19, so the first 25 are equal when both fall
            // in the same second. The middle report lies between the two and needs no check.
            if (QFileInfo(paths[0]).fileName().left(25) == QFileInfo(paths[2]).fileName().left(25))
                break;
        }
        // Cuts out the 19 characters of the time that follow "crash_", to build the three expected
        // names from it.
        const QString stamp = QFileInfo(paths[0]).fileName().mid(6, 19);
        QCOMPARE(QFileInfo(paths[0]).fileName(), QStringLiteral("crash_%1_report.txt").arg(stamp));
        QCOMPARE(QFileInfo(paths[1]).fileName(), QStringLiteral("crash_%1_2_report.txt").arg(stamp));
        QCOMPARE(QFileInfo(paths[2]).fileName(), QStringLiteral("crash_%1_3_report.txt").arg(stamp));
        for (const QString &p : paths)
            QVERIFY(CrashReporter::isReport(p));
        const QByteArray text = readFile(paths[0]);
        QVERIFY(text.startsWith("crash: gpu_probe\nstage: probe-vulkan0\nversion: "));
        // A line break inside a detail becomes a space, so each detail stays on one line and
        // cannot pass for several.
        QVERIFY(text.endsWith("\nline one still one\ntwo\n"));
    }

    void nothingBeforeInstall()
    {
        // This process never installed the reporter: it has no record to write to.
        CrashReporter::writeCrashRecord("std::terminate", "detail");
        QVERIFY(CrashReporter::crashFiles().isEmpty());
    }

    void reportInUnwritableFolder()
    {
        // The crash folder's place is taken by a file: no report, empty path.
        writeFile(CrashReporter::crashDirectory(), "not a folder");
        QCOMPARE(CrashReporter::writeReport(QStringLiteral("x"), QStringLiteral("y"), {}), QString());
    }

    // The rows pin the rule to the exact ending "_report.txt": capitals or a further extension
    // make it something else, and a number before the ending does not matter.
    void isReport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("report");
        QTest::newRow("record") << QStringLiteral("crash_2024-01-01_00-00-00.txt") << false;
        QTest::newRow("report") << QStringLiteral("crash_2024-01-01_00-00-00_report.txt") << true;
        QTest::newRow("numbered report") << QStringLiteral("crash_2024-01-01_00-00-00_3_report.txt") << true;
        QTest::newRow("case differs") << QStringLiteral("crash_x_REPORT.txt") << false;
        QTest::newRow("two extensions") << QStringLiteral("crash_x_report.txt.gz") << false;
        QTest::newRow("payload") << QStringLiteral("metrickit_x.json") << false;
    }

    void isReport()
    {
        QFETCH(QString, name);
        QFETCH(bool, report);
        // The folder is made up and nothing lies there, so the answer has to come from the name
        // alone.
        QCOMPARE(CrashReporter::isReport(QStringLiteral("/tmp/crashes/") + name), report);
    }

    // Removes files by the last ending ".dmp" and returns how many went. crash_a.txt.dmp counts as
    // a dump in spite of its ".txt", while the record crash_a.txt beside it stays.
    void memoryDumps()
    {
        QCOMPARE(CrashReporter::removeMemoryDumps(), 0);
        const QString dir = CrashReporter::crashDirectory();
        writeFile(dir + QStringLiteral("/crash_a.txt.dmp"), "d");
        writeFile(dir + QStringLiteral("/b.dmp"), "d");
        writeFile(dir + QStringLiteral("/crash_a.txt"), "r");
        QCOMPARE(CrashReporter::removeMemoryDumps(), 2);
        QCOMPARE(CrashReporter::crashFiles().size(), 1);
    }

    void recordDetail_data()
    {
        QTest::addColumn<QByteArray>("detail");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("expected");

        // Everything after a path goes with it, here "for reading", because a name may contain
        // spaces and its end cannot be told.
        QTest::newRow("words then a path") << QByteArray("cannot open /home/u/a.wav for reading") << 512
                                           << QByteArray("cannot open [path removed]");
        QTest::newRow("starts with a path") << QByteArray("/home/u/a.wav missing") << 512
                                            << QByteArray("[path removed]");
        QTest::newRow("windows path") << QByteArray("bad C:\\Users\\u\\a.wav") << 512
                                      << QByteArray("bad [path removed]");
        // The key goes too, as it is joined to the path without a space; nothing stands before it,
        // so only the mark is left.
        QTest::newRow("path glued to a word") << QByteArray("file=/tmp/x gone") << 512
                                              << QByteArray("[path removed]");
        // Each break character becomes one space, so "\r\n" gives two.
        QTest::newRow("line breaks") << QByteArray("one\ntwo\r\nthree") << 512 << QByteArray("one two  three");
        QTest::newRow("break before a path") << QByteArray("failed:\n/tmp/x") << 512
                                             << QByteArray("failed: [path removed]");
        QTest::newRow("null") << QByteArray() << 512 << QByteArray();
        // The size includes the closing zero: 700 letters in a buffer of 512 leave 511.
        QTest::newRow("long") << QByteArray(700, 'a') << 512 << QByteArray(511, 'a');
        // Ten bytes hold nine characters and the zero, which cuts the mark itself to "see [path".
        QTest::newRow("marker cut by size") << QByteArray("see /x") << 10 << QByteArray("see [path");
        // The buffer's end falls inside a name: what fits of it goes too.
        QTest::newRow("name cut by size") << QByteArray(500, 'a') + " Zephyr Quokka.wav" << 512
                                          << QByteArray("[path removed]");
        // 505 letters and the space take 506 of the 511 characters, so five of the mark fit:
        // "[path".
        QTest::newRow("path cut by size") << QByteArray(505, 'a') + " /data/Zephyr" << 512
                                          << QByteArray(505, 'a') + " [path";
    }

    void recordDetail()
    {
        QFETCH(QByteArray, detail);
        QFETCH(int, size);
        QFETCH(QByteArray, expected);
        // Filled with a letter so that a missing closing zero would show: the text read back below
        // would run on into it.
        std::vector<char> buffer(static_cast<std::size_t>(size), 'z');
        // A null QByteArray is passed on as a null pointer, since constData() would turn it into
        // an empty text and the null case would go untested.
        CrashReporter::recordDetail(detail.isNull() ? nullptr : detail.constData(), buffer.data(), buffer.size());
        QCOMPARE(QByteArray(buffer.data()), expected);
        CrashReporter::recordDetail("x", nullptr, 0); // nothing to write into
    }

    // Details generated from paths of every shape in every opening form, with
    // words before and after: no folder or name is left, in the record as in
    // what leaves the machine (the upload and usage events reduce every text
    // with withoutPaths). The words before stay where the path's start shows
    // (an absolute path, an opening mark, "KEY=", ": "); a relative path's or a
    // bare name's first word may be part of its name, so without a mark nothing
    // before it stays. Nothing after a path does; a text without one, dotted
    // words included, keeps every word.
    void recordDetailGeneratedLines()
    {
        // Puts one text through both ways out, the record's buffer and withoutPaths(), and wants
        // the same result from each. A failed check returns from this lambda alone, so the loops
        // go on and later failures show too.
        const auto check = [](const QByteArray &detail, const QByteArray &expected) {
            char buffer[512];
            CrashReporter::recordDetail(detail.constData(), buffer, sizeof buffer);
            QVERIFY2(QByteArray(buffer) == expected,
                     (detail + "\n  gives " + QByteArray(buffer) + "\n  not   " + expected).constData());
            const QByteArray sent = CrashReporter::withoutPaths(QString::fromUtf8(detail)).toUtf8();
            QVERIFY2(sent == expected, (detail + "\n  sends " + sent + "\n  not   " + expected).constData());
        };
        // The flag decides what may stay in front: an absolute path shows where it starts, a
        // relative one does not. The inner spaces, quotes, line breaks and accents are there
        // because each could be mistaken for the end of a name.
        const QList<std::pair<QByteArray, bool>> shapes = {// the path, whether it is absolute
                                                           {"/home/u/Zephyr Quokka/Kestrel Osprey.bin", true},
                                                           {"/data/Zephyr\nQuokka/Kestrel", true},
                                                           {"~/Zephyr/Kestrel.gguf", true},
                                                           {"C:\\Users\\Zephyr\\Kestrel.wav", true},
                                                           {"file:///data/Zephyr/Kestrel.bin", true},
                                                           {"/Volumes/Élodie Zephyr/Kestrel Ørsted.m4a", true},
                                                           {"/home/u/O'Zephyr \"Quokka\"/Kestrel.pdf", true},
                                                           {"Zephyr Quokka/Kestrel.bin", false},
                                                           {"Zephyr\nQuokka/Kestrel", false},
                                                           {"Élodie Zephyr/Kestrel Ørsted", false},
                                                           {"Zephyr Kestrel.wav", false},
                                                           {"Kestrel.onnx", false},
                                                           {"Zephyr Kestrel_transcription.json", false},
                                                           {"Zephyr Kestrel.m4a", false},
                                                           {"Quokka Osprey.gguf", false},
                                                           {"Zephyr Kestrel.docx", false},
                                                           {"Zephyr\nKestrel.pdf", false}};
        // Each pair is what opens and what closes the path. The single space is the one form that
        // does not mark where the path begins.
        const QList<std::pair<QByteArray, QByteArray>> forms = {
            {" ", ""},   {" (", ")"}, {" [", "]"},       {" <", ">"},
            {" \"", "\""}, {" '", "'"}, {" model=", ""}, {": ", ""}};
        const QByteArray before = "cannot open";
        const QByteArray after = " after Omega";
        // 17 shapes in 8 forms give 136 texts, each with words before and after the path.
        for (const auto &[path, absolute] : shapes) {
            for (const auto &[open, close] : forms) {
                const QByteArray detail = before + open + path + close + after;
                const bool marked = open != " ";
                // "cannot open (Zephyr Kestrel.wav) after Omega" becomes "cannot open [path
                // removed]": the bracket goes with the name, and so does "model=", while ": "
                // stays. Without a mark "cannot open Kestrel.onnx after Omega" loses every word,
                // as "cannot open" might belong to the name.
                const QByteArray expected = absolute || marked
                                                ? before + (open == ": " ? ": " : " ") + "[path removed]"
                                                : QByteArray("[path removed]");
                check(detail, expected);
            }
        }
        // The counterpart: source file names, version numbers, sizes and brackets have dots and
        // marks as well, but must come through unchanged, or messages would lose their meaning for
        // no gain.
        for (const QByteArray &plain : {QByteArray("Invalid data found when processing input"),
                                        QByteArray("ggml.c:123: GGML_ASSERT(n > 0) failed in v1.1.8 (code=3)"),
                                        QByteArray("[Logger.cpp] need 3.5GB, have 1.2GB (e=2)"),
                                        QByteArray("cannot open: No such file or directory")})
            check(before + " " + plain + after, before + " " + plain + after);
    }

    // Names as browsers and file managers make them, in the messages libraries
    // write about them: no word of one is left, in the record as in what leaves
    // the machine, whatever brackets, quotes or line breaks it holds, whatever its
    // ending; what stays is words before it that a mark sets off. A name without
    // an ending cannot be told from words by its shape: the program names such a
    // file by its tag.
    void namesOfEveryShape()
    {
        // Each pair is the text before and after the name. The first has no mark in front, so its
        // words may be lost; the others set the name off by a colon, quote, bracket or equals
        // sign.
        const QList<std::pair<QString, QString>> messages = {
            {QStringLiteral("Invalid data found when processing "), QString()},
            {QStringLiteral("cannot load: "), QStringLiteral(" (code 3)")},
            {QStringLiteral("write failed for '"), QStringLiteral("' (disk full)")},
            {QStringLiteral("read failed ("), QStringLiteral(") twice")},
            {QStringLiteral("model="), QStringLiteral(" failed")}};
        for (const AwkwardFileNames::Name &name : AwkwardFileNames::names()) {
            // Names without an ending are left out, as nothing in their shape tells them from
            // ordinary words.
            if (!name.ending)
                continue;
            for (const auto &[before, after] : messages) {
                const QString detail = before + name.name + after;
                char buffer[512];
                CrashReporter::recordDetail(detail.toUtf8().constData(), buffer, sizeof buffer);
                const QString recorded = QString::fromUtf8(buffer);
                const QString sent = CrashReporter::withoutPaths(detail);
                for (const QString &out : {recorded, sent}) {
                    const QString why = QStringLiteral("%1: %2\n  gives %3").arg(QLatin1String(name.row), detail, out);
                    // Looks for each word of the name by itself, so a result that removes only
                    // part of it fails and the message shows which name and text it was.
                    for (const QString &word : name.words)
                        QVERIFY2(!out.contains(word), qPrintable(why));
                    QVERIFY2(out.endsWith(QStringLiteral("[path removed]")), qPrintable(why));
                    // The mark has 14 characters; what stands before it must be the beginning of
                    // the message's own words. "cannot load: [path removed]" leaves "cannot load:
                    // ". An empty rest passes too, since losing those words is allowed.
                    QVERIFY2(before.startsWith(out.chopped(14)), qPrintable(why));
                }
            }
        }
        const auto reduced = [](const char *detail) {
            char buffer[512];
            CrashReporter::recordDetail(detail, buffer, sizeof buffer);
            return QByteArray(buffer);
        };
        QCOMPARE(reduced("Invalid data found when processing Kestrel layoffs (1).m4a"), QByteArray("[path removed]"));
        QCOMPARE(reduced("cannot load: Report (1).m4a"), QByteArray("cannot load: [path removed]"));
        QCOMPARE(reduced("cannot load: notes.xlsx, retry"), QByteArray("cannot load: [path removed]"));
        // Here the ending follows the closing bracket, so the bracket is part of the name and
        // "open" goes with it. In the next line the ending lies inside the bracket, which
        // therefore marks the start and lets the words before it stay.
        QCOMPARE(reduced("open (Quokka 'Q3' plan).srt"), QByteArray("[path removed]"));
        QCOMPARE(reduced("open \"Q3\" (Zephyr minutes.mka)"), QByteArray("open \"Q3\" [path removed]"));
    }

private:
    // Every frame names a module by file name and offset, never a folder.
    static void checkBacktrace(const QByteArray &entry)
    {
        // Takes one entry: with two in the text only the first backtrace would be looked at. As in
        // writeFile(), a failed check ends this helper and not the test that called it.
        const QList<QByteArray> frames = backtraceLines(entry);
        QVERIFY(!frames.isEmpty());
        QVERIFY(frames.size() <= 64);
        bool ownCode = false;
        // Matches "tst_crash_child(+0x1a2b) [0x55d01a2b]" as well as a bare "[0x55d01a2b]" for an
        // address outside a known module. The module part allows no slash and no space, so a path
        // cannot match.
        static const QRegularExpression frame(QStringLiteral("^([^/ ]+\\(\\+0x[0-9a-f]+\\) )?\\[0x[0-9a-f]+\\]$"));
        for (const QByteArray &line : frames) {
            QVERIFY2(frame.match(QString::fromUtf8(line)).hasMatch(), line.constData());
            // At least one frame must lie in the helper or its core library; a trace of nothing
            // but system libraries would not show where the crash was.
            ownCode = ownCode || line.startsWith("tst_crash_child(") || line.startsWith("libtolvan_core.so(");
        }
        QVERIFY2(ownCode, entry.constData());
        QVERIFY(!entry.contains(QDir::homePath().toUtf8()));
    }

    // Set between init() and cleanup() only, so it is null in initTestCase().
    std::unique_ptr<TestSupport::TempHome> m_home;
};

// Makes the main function with a QCoreApplication, which childProgram() and the event handling in
// QTest::qWait() need, but without a display. The .moc file has to be included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCrashReporter)
#include "tst_crashreporter.moc"
