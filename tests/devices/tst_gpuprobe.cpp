/*
 * Checks the trial that loads a model on the GPU in a separate process before the app does so
 * itself. The process tests store a probe request in the settings, write into the model file what
 * the test's child program should do, and ask GpuProbe for leave. Its answer is then compared with
 * what the trial left behind: the policy's settings, the finished signal, the log and a crash
 * report. Other tests cover the exit rules and the command line without starting a child.
 * Settings, reports and the child's log are shared state, so init() has to clear them first.
 */
#include "DeviceTestUtil.h"
#include "Utils/CrashReporter.h"
#include "Utils/Logger.h"
#include "Setup/EnginePolicy.h"
#include "Setup/GpuProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <vector>

using GpuProbe::Request;

namespace {

// Expected beside the test program itself, so the tests do not depend on the working directory.
QString standin()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tst_probe_standin");
}

// Takes the first report in the order crashFiles() gives and skips files that are not reports.
// init() removes old ones, so an empty path means that the trial wrote none.
QString newestReport()
{
    for (const QString &path : CrashReporter::crashFiles()) {
        if (CrashReporter::isReport(path))
            return path;
    }
    return {};
}

// Deletes all listed crash files, not just reports, so a leftover cannot pass for the result of
// the next trial.
void removeReports()
{
    for (const QString &path : CrashReporter::crashFiles())
        QFile::remove(path);
}

} // namespace

class TestGpuProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        DeviceTest::setUp();
        // Without this check a missing program would surface later as a row of "not_started"
        // outcomes, far from the cause.
        QVERIFY(QFileInfo(standin()).isExecutable());
        // The space in the folder name makes the model paths below carry one through the child's
        // arguments and through the hiding of paths.
        m_models = m_home.makeDir(QStringLiteral("Models Folder"));
    }

    void init()
    {
        // Removes pending trials and disables together: a disable left by one row would make the
        // next one refuse the GPU without a trial.
        QSettings().remove(QStringLiteral("engines"));
        GpuProbe::setLaunch({standin(), 15000, 120000, 5000});
        removeReports();
        // Two tests read meaning from this file: its absence shows that no child ran, its
        // appearance that one is running.
        QFile::remove(GpuProbe::logPath());
    }

    // Puts the empty launch settings back, so the test program is not used after the last test.
    void cleanupTestCase() { GpuProbe::setLaunch({}); }

    // The rows fix the order of the questions: was it started, did it time out, did it crash, and
    // only then which exit code it gave.
    void classify_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<bool>("crashed");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("exit 0") << true << false << false << 0 << QStringLiteral("passed");
        QTest::newRow("exit 64") << true << false << false << 64 << QStringLiteral("load_failed");
        QTest::newRow("exit 65") << true << false << false << 65 << QStringLiteral("not_started");
        // Codes other than 0, 64 and 65 count as a crash even if the process ended normally.
        QTest::newRow("exit 1") << true << false << false << 1 << QStringLiteral("crashed");
        QTest::newRow("crash exit") << true << false << true << 11 << QStringLiteral("crashed");
        // The crash flag outweighs an exit code of 0.
        QTest::newRow("crash exit with 0") << true << false << true << 0 << QStringLiteral("crashed");
        // A child stopped at the time limit also looks crashed, so the timeout has to be decided
        // first.
        QTest::newRow("timed out") << true << true << true << 9 << QStringLiteral("timeout");
        QTest::newRow("never started") << false << false << false << 0 << QStringLiteral("not_started");
        // The other flags mean nothing if no process ever ran.
        QTest::newRow("never started, crash flags") << false << true << true << 0 << QStringLiteral("not_started");
    }

    void classify()
    {
        QFETCH(bool, started);
        QFETCH(bool, timedOut);
        QFETCH(bool, crashed);
        QFETCH(int, exitCode);
        QFETCH(QString, outcome);
        QCOMPARE(GpuProbe::outcomeName(GpuProbe::classify(started, timedOut, crashed, exitCode)), outcome);
    }

    void outcomeNames()
    {
        // 7 lies outside the named outcomes and has to fall back to a name that does not blame the
        // GPU.
        QCOMPARE(GpuProbe::outcomeName(static_cast<GpuProbe::Outcome>(7)), QStringLiteral("not_started"));
        QCOMPARE(GpuProbe::outcomeName(GpuProbe::Timeout), QStringLiteral("timeout"));
    }

    void argumentsRoundTrip()
    {
        Request request{QStringLiteral("llama"), QStringLiteral("vulkan"), QString(), 2,
                        QStringLiteral("/m/model.gguf"), true};
        const QStringList args = GpuProbe::arguments(request, QStringLiteral("/l/p.log"));
        // The card is empty, so its key is left out and the list ends after 14 words.
        QCOMPARE(args, (QStringList{QStringLiteral("--probe-gpu"), QStringLiteral("llama"), QStringLiteral("--backend"),
                                    QStringLiteral("vulkan"), QStringLiteral("--device"), QStringLiteral("2"),
                                    QStringLiteral("--model"), QStringLiteral("/m/model.gguf"), QStringLiteral("--mlock"),
                                    QStringLiteral("1"), QStringLiteral("--profile"), QStringLiteral("Tolvan"),
                                    QStringLiteral("--log"), QStringLiteral("/l/p.log")}));
        request.card = QStringLiteral("Card: one");
        request.mlock = false;
        const QStringList withCard = GpuProbe::arguments(request, QStringLiteral("/l/p.log"));
        // The card adds a key and a value, 14 + 2 = 16. As mlock is now false, the size also shows
        // that --mlock is still written, with another value.
        QCOMPARE(withCard.size(), 16);
        // The card name with its colon and space stays one argument, since the list never passes
        // through a shell.
        QCOMPARE(withCard.mid(14), (QStringList{QStringLiteral("--card"), QStringLiteral("Card: one")}));

        Request parsed;
        QString log;
        QString profile;
        // parse() takes the full command line, so the program path is put in front as a real start
        // would have it.
        QVERIFY(GpuProbe::parse(QStringList{QStringLiteral("/usr/bin/Tolvan")} + withCard, &parsed, &log, &profile));
        QCOMPARE(parsed.engine, request.engine);
        QCOMPARE(parsed.backend, request.backend);
        QCOMPARE(parsed.card, request.card);
        QCOMPARE(parsed.device, 2);
        QCOMPARE(parsed.model, request.model);
        QCOMPARE(parsed.mlock, false);
        QCOMPARE(log, QStringLiteral("/l/p.log"));
        QCOMPARE(profile, QStringLiteral("Tolvan"));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("mlock");
        // A valid line by itself; rows that append to it change one thing at a time.
        const QString base = QStringLiteral("T --probe-gpu whisper --backend vulkan --model /m.bin");
        QTest::newRow("minimal") << base << true << 0 << false;
        // Engine names have to match exactly, case included.
        QTest::newRow("wrong case") << QStringLiteral("T --probe-gpu Whisper --backend vulkan --model /m.bin") << false << 0 << false;
        // The policy knows diarize as an engine, but a trial accepts whisper and llama alone.
        QTest::newRow("unknown engine") << QStringLiteral("T --probe-gpu diarize --backend vulkan --model /m.bin") << false << 0 << false;
        QTest::newRow("no model") << QStringLiteral("T --probe-gpu whisper --backend vulkan") << false << 0 << false;
        QTest::newRow("no backend") << QStringLiteral("T --probe-gpu llama --model /m.bin") << false << 0 << false;
        // A number below zero refuses the whole line, while text that is no number, further down,
        // merely gives device 0.
        QTest::newRow("negative device") << base + QStringLiteral(" --device -1") << false << 0 << false;
        // A single unknown key refuses the line, even with everything required present.
        QTest::newRow("unknown key") << base + QStringLiteral(" --threads 4") << false << 0 << false;
        QTest::newRow("flag last") << QStringLiteral("T --probe-gpu") << false << 0 << false;
        QTest::newRow("no flag") << QStringLiteral("T whisper --backend vulkan --model /m.bin") << false << 0 << false;
        QTest::newRow("device not a number") << base + QStringLiteral(" --device two") << true << 0 << false;
        // 4294967297 is 2^32 + 1. Cut to 32 bits it would become device 1; the failed conversion
        // gives 0 instead.
        QTest::newRow("device too big") << base + QStringLiteral(" --device 4294967297") << true << 0 << false;
        QTest::newRow("repeated key keeps the last") << base + QStringLiteral(" --device 1 --device 3") << true << 3 << false;
        // The value is compared with "1", so "true" leaves it off.
        QTest::newRow("mlock only for 1") << base + QStringLiteral(" --mlock true") << true << 0 << false;
        QTest::newRow("mlock 1") << base + QStringLiteral(" --mlock 1") << true << 0 << true;
        // A last key without a value is dropped and the default stays.
        QTest::newRow("key without value ignored") << base + QStringLiteral(" --device") << true << 0 << false;
        // Words before the flag are skipped, and the keys may come in any order.
        QTest::newRow("flag after other words") << QStringLiteral("T -x --probe-gpu llama --model /m --backend cuda")
                                                << true << 0 << false;
    }

    void parse()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(int, device);
        QFETCH(bool, mlock);
        Request request;
        // A value no row expects: a successful parse must overwrite it, even with the default 0,
        // and a refused one must leave it alone.
        request.device = 77;
        // Splitting at spaces means that no value in a row may hold one. The two null pointers
        // show that log and profile are optional.
        QCOMPARE(GpuProbe::parse(line.split(QLatin1Char(' ')), &request, nullptr, nullptr), ok);
        if (ok) {
            QCOMPARE(request.device, device);
            QCOMPARE(request.mlock, mlock);
            QVERIFY(!request.model.isEmpty());
        } else {
            QCOMPARE(request.device, 77); // untouched
        }
    }

    void probeInvocation()
    {
        char program[] = "Tolvan";
        char flag[] = "--probe-gpu";
        // Must not match: the flag is compared as a whole word, not as a prefix.
        char near[] = "--probe-gpu=1";
        char other[] = "--quit";
        char *with[] = {program, other, flag, nullptr};
        // The flag stands in the place of the program name, which is not an argument and has to be
        // skipped.
        char *onlyProgram[] = {flag, nullptr};
        char *without[] = {program, near, other, nullptr};
        QVERIFY(GpuProbe::isProbeInvocation(3, with));
        QVERIFY(!GpuProbe::isProbeInvocation(1, onlyProgram));
        QVERIFY(!GpuProbe::isProbeInvocation(3, without));
    }

    // The GPU stays on unless the child died or hung. A model that fails to load or refused
    // arguments do not speak against the GPU, so those rows are allowed too.
    void childOutcomes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("exitHex");
        QTest::newRow("passed") << QStringLiteral("pass") << true << QStringLiteral("passed") << QStringLiteral("0x00000000");
        // The exit code appears as eight hex digits: 64 is 0x40, and 65 in the next row is 0x41.
        QTest::newRow("load failed") << QStringLiteral("load_failed") << true << QStringLiteral("load_failed")
                                     << QStringLiteral("0x00000040");
        QTest::newRow("arguments refused") << QStringLiteral("bad_args") << true << QStringLiteral("not_started")
                                           << QStringLiteral("0x00000041");
        QTest::newRow("odd exit code") << QStringLiteral("exit=3") << false << QStringLiteral("crashed")
                                       << QStringLiteral("0x00000003");
        // For a child ended by a signal the number is the signal's: SIGSEGV is 11, or 0x0b, and
        // the hanging child is ended with SIGKILL, 9.
        QTest::newRow("SIGSEGV") << QStringLiteral("segv") << false << QStringLiteral("crashed")
                                 << QStringLiteral("0x0000000b");
        QTest::newRow("hang") << QStringLiteral("hang") << false << QStringLiteral("timeout") << QStringLiteral("0x00000009");
    }

    void childOutcomes()
    {
        QFETCH(QString, mode);
        QFETCH(bool, allowed);
        QFETCH(QString, outcome);
        QFETCH(QString, exitHex);

        // Differs from init() in the third figure alone, 1500 instead of 120000, so that the hang
        // row reaches its timeout soon.
        GpuProbe::setLaunch({standin(), 15000, 1500, 5000});
        const QString model = m_models + QStringLiteral("/ggml-tiny.bin");
        // The first line tells the child what to do; the second is text for its log, where
        // @MODELS@ stands for the model folder. The report checked at the end has to show that
        // line with the path hidden.
        QVERIFY(TestSupport::writeFile(model, mode.toUtf8() + "\nggml: loading @MODELS@/ggml-tiny.bin\n"));
        // Stored for "gpu", so the request matches a trial on vulkan, and a failure can be seen to
        // disable vulkan alone.
        DeviceTest::storeProbeRequest(QStringLiteral("gpu"));
        // Has to exist before the trial starts, or the signal would be missed.
        QSignalSpy finished(GpuProbe::notifier(), &GpuProbe::Notifier::finished);

        const Request request{QStringLiteral("whisper"), QStringLiteral("vulkan"), QString(), 0, model, false};
        QVERIFY(GpuProbe::needed(request));
        QCOMPARE(DeviceTest::allowOnWorker(request), allowed);

        QCOMPARE(finished.size(), 1);
        const QList<QVariant> signal = finished.first();
        QCOMPARE(signal.at(0).toString(), QStringLiteral("whisper"));
        QCOMPARE(signal.at(1).toString(), QStringLiteral("vulkan"));
        QCOMPARE(signal.at(2).toString(), outcome);
        QCOMPARE(signal.at(3).toString(), exitHex);
        // Whole seconds. The upper bound leaves room above the 1500 ms limit for a slow start and
        // for ending the child.
        QVERIFY(signal.at(4).toInt() >= 0 && signal.at(4).toInt() <= 8);

        const QString log = QString::fromUtf8(TestSupport::logText());
        QVERIFY(log.contains(QStringLiteral("probe: the app stopped in whisper-load-vulkan the last time; loading the "
                                            "whisper model on vulkan in a separate process first")));
        const QString report = newestReport();
        if (allowed) {
            // The engine's trial is done; the GPU stays on, the other engine still has its own.
            QVERIFY(report.isEmpty());
            QVERIFY(!EnginePolicy::backendDisabled(QStringLiteral("vulkan")));
            QVERIFY(!EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("whisper")));
            QVERIFY(EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("llama")));
            QVERIFY(log.contains(QStringLiteral("probe: whisper on vulkan: %1 after %2 s (exit %3); the GPU stays on")
                                     .arg(outcome, signal.at(4).toString(), exitHex)));
            // The trial is used up: the same request must not start a second child.
            QVERIFY(!GpuProbe::needed(request));
            return;
        }

        QVERIFY(!report.isEmpty());
        QVERIFY(EnginePolicy::backendDisabled(QStringLiteral("vulkan")));
        // The request covered every GPU, but only the backend that was tried goes off.
        QVERIFY(!EnginePolicy::backendDisabled(QStringLiteral("cuda")));
        // llama has not been tried, yet its trial is dropped as well, because vulkan is off for
        // both engines.
        QVERIFY(!EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("llama")));
        QCOMPARE(EnginePolicy::reason(), QStringLiteral("The app stopped unexpectedly during 'whisper-load-vulkan'"));
        const QString text = QString::fromUtf8(TestSupport::readFile(report));
        // A timeout is named by word, as its exit code merely tells how the child was ended; other
        // failures carry the code.
        const QString name = outcome == QLatin1String("timeout") ? QStringLiteral("gpu-probe timeout")
                                                                 : QStringLiteral("gpu-probe ") + exitHex;
        // The report opens with the same kind of lines as a crash of the app, with the loading
        // stage as its stage.
        QVERIFY2(text.startsWith(QStringLiteral("crash: %1\nstage: whisper-load-vulkan\n").arg(name)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\nprobe: engine=whisper backend=vulkan outcome=%1 exit=%2 seconds=")
                                  .arg(outcome, exitHex)));
        QVERIFY(text.contains(QStringLiteral("\ncard: (automatic)\n")));
        // The test's model is a few bytes long, which rounds to 0 MB, and its name appears as the
        // logger's tag.
        QVERIFY(text.contains(QStringLiteral("\nmodel: %1 (0 MB)\n").arg(Logger::fileTag(QStringLiteral("ggml-tiny.bin")))));
        QVERIFY(text.contains(QStringLiteral(" GB RAM, %1 threads\n").arg(QThread::idealThreadCount())));
        QVERIFY(text.contains(QStringLiteral("\nlog:\n  ggml: loading %1\n").arg(Logger::fileTag(QStringLiteral("ggml-tiny.bin")))));
        QVERIFY(log.contains(QStringLiteral("probe: whisper on vulkan %1 after ")
                                 .arg(outcome == QLatin1String("timeout") ? QStringLiteral("did not finish")
                                                                          : QStringLiteral("died"))));
        // The log line names the report by file name, without its folder.
        QVERIFY(log.contains(QStringLiteral(" s (exit %1); vulkan is off for this version, report %2")
                                 .arg(exitHex, QFileInfo(report).fileName())));
    }

    void logTailIsCutAndHidden()
    {
        const QString model = m_models + QStringLiteral("/model.gguf");
        QByteArray content = "segv\n";
        // Each pass writes a numbered line and an empty one. The empty ones must not use up places
        // in the tail.
        for (int i = 0; i < 40; ++i)
            content += "line " + QByteArray::number(i) + " @MODELS@/model.gguf in @HOME@/Work\n\n";
        // The folder in capitals tests hiding regardless of case, and the 600 letters make the
        // line too long to keep whole.
        content += m_models.toUpper().toUtf8() + "/x.gguf " + QByteArray(600, 'x') + "\n";
        QVERIFY(TestSupport::writeFile(model, content));
        DeviceTest::storeProbeRequest(QStringLiteral("vulkan"), QStringLiteral("llama-load-vulkan"));

        QVERIFY(!DeviceTest::allowOnWorker({QStringLiteral("llama"), QStringLiteral("vulkan"), QStringLiteral("Card"), 0, model, true}));
        const QStringList lines = QString::fromUtf8(TestSupport::readFile(newestReport())).split(QLatin1Char('\n'));
        const qsizetype start = lines.indexOf(QStringLiteral("log:"));
        QVERIFY(start > 0);
        // The expected line is built in full and then cut, so hiding the path has to come before
        // the cut.
        QVERIFY(lines.contains(QStringLiteral("card: Card")));
        // Leaves out the empty piece that split() yields after the final line break, hence the 2:
        // that piece and the heading itself.
        const QStringList tail = lines.mid(start + 1, lines.size() - start - 2);
        // The child logged 41 lines with text, 40 numbered and the long one; the last 30 are kept.
        QCOMPARE(tail.size(), 30);
        for (const QString &line : tail) {
            QVERIFY(line.startsWith(QLatin1String("  ")));
            // Two spaces of indent plus at most 400 characters.
            QVERIFY(line.size() <= 402);
            QVERIFY(!line.contains(m_models) && !line.contains(m_home.path()));
        }
        // The long line takes one of the 30 places, which leaves 29 for numbers 11 to 39.
        QCOMPARE(tail.first(), QStringLiteral("  line 11 %1 in %2")
                                   .arg(Logger::fileTag(QStringLiteral("model.gguf")), Logger::fileTag(QStringLiteral("Work"))));
        // Reduced whatever the case, then cut to 400 characters.
        QCOMPARE(tail.last(), (QStringLiteral("  %1 ").arg(Logger::fileTag(QStringLiteral("x.gguf"))) + QString(600, QLatin1Char('x'))).left(402));
    }

    // The trial's crash record names no folder and no file of the user's, whatever
    // kind of model the file is and however the child's log names it.
    void crashRecordNamesNoFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ending");
        QTest::newRow("speech model") << QStringLiteral("Quokkaline small.bin") << QStringLiteral(".bin");
        QTest::newRow("language model") << QStringLiteral("Quokkaline q4.gguf") << QStringLiteral(".gguf");
        QTest::newRow("speaker model") << QStringLiteral("Quokkaline seg.onnx") << QStringLiteral(".onnx");
        QTest::newRow("no ending") << QStringLiteral("Quokkaline") << QString();
    }

    void crashRecordNamesNoFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, ending);
        // Unusual words in the folder and file names make a leak easy to find, since neither the
        // report nor the log would hold them otherwise.
        const QString folder = m_home.makeDir(QStringLiteral("Clients/Zanzibarova Layoffs"));
        const QString model = folder + QLatin1Char('/') + name;
        // The path comes once in quotes and once followed by a colon, so hiding has to find where
        // a name with spaces ends. The last line holds a path from building the library, not one
        // of the user's.
        QVERIFY(TestSupport::writeFile(model, "segv\n"
                                              "whisper_init_from_file_with_params_no_state: loading model from '@MODELS@/"
                                              + name.toUtf8() + "'\n"
                                              "llama_model_load: error loading model: mmap failed for @MODELS@/"
                                              + name.toUtf8() + ": Cannot allocate memory\n"
                                              "ggml_abort: /build/ggml/src/ggml.c:1234: GGML_ASSERT(buf != NULL) failed\n"));
        DeviceTest::storeProbeRequest(QStringLiteral("vulkan"));
        QVERIFY(!DeviceTest::allowOnWorker({QStringLiteral("whisper"), QStringLiteral("vulkan"), QString(), 0, model, false}));
        const QString record = QString::fromUtf8(TestSupport::readFile(newestReport()));
        const QString log = QString::fromUtf8(TestSupport::logText());
        // The app's log is searched as well as the report, because the trial writes to both.
        for (const QString &text : {record, log}) {
            for (const QString &word : {QStringLiteral("Clients"), QStringLiteral("Zanzibarova"), QStringLiteral("Layoffs"),
                                        QStringLiteral("Quokkaline"), m_home.path()})
                QVERIFY2(!text.contains(word), qPrintable(word + QStringLiteral(" in ") + text));
        }
        // The same name has to give the same tag here as during the trial; the comparisons below
        // rest on that.
        const QString tag = Logger::fileTag(name);
        // The ending survives, so a reader can still tell what kind of model it was.
        QVERIFY(tag.endsWith(ending));
        QVERIFY2(record.contains(QStringLiteral("\nmodel: %1 (0 MB)\n").arg(tag)), qPrintable(record));
        QVERIFY2(record.contains(QStringLiteral("loading model from '%1'").arg(tag)), qPrintable(record));
        // The text after the path must survive too, as it holds the actual cause.
        QVERIFY2(record.contains(QStringLiteral("mmap failed for %1: Cannot allocate memory").arg(tag)), qPrintable(record));
    }

    void noLogNoTail()
    {
        const QString model = m_models + QStringLiteral("/quiet.bin");
        QVERIFY(TestSupport::writeFile(model, "segv nolog\n"));
        DeviceTest::storeProbeRequest(QStringLiteral("vulkan"));
        QVERIFY(!DeviceTest::allowOnWorker({QStringLiteral("whisper"), QStringLiteral("vulkan"), QString(), 1, model, false}));
        const QString text = QString::fromUtf8(TestSupport::readFile(newestReport()));
        QVERIFY(text.contains(QLatin1String("outcome=crashed")));
        // Without a log the heading is left out as well, rather than standing above nothing.
        QVERIFY(!text.contains(QLatin1String("log:")));
    }

    void noProcessWithoutAPendingTrial()
    {
        const QString model = m_models + QStringLiteral("/never.bin");
        // A child started by mistake would pass and leave a log, which the checks at the end would
        // notice.
        QVERIFY(TestSupport::writeFile(model, "pass\nran\n"));
        QSignalSpy finished(GpuProbe::notifier(), &GpuProbe::Notifier::finished);
        const Request request{QStringLiteral("whisper"), QStringLiteral("vulkan"), QString(), 0, model, false};

        // Nothing pending.
        QVERIFY(!GpuProbe::needed(request));
        QVERIFY(DeviceTest::allowOnWorker(request));
        // No GPU: never probed, settings untouched.
        DeviceTest::storeProbeRequest(QStringLiteral("gpu"));
        // An empty backend means a job without a GPU. It may go ahead, and the check after it
        // shows that the trial for whisper is still waiting.
        QVERIFY(DeviceTest::allowOnWorker({QStringLiteral("whisper"), QString(), QString(), 0, model, false}));
        QVERIFY(EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("whisper")));
        // Disabled: the CPU, pending or not.
        DeviceTest::storeDisable(QStringLiteral("vulkan"));
        // A disable comes before a pending trial: the answer is no, without giving the backend
        // another try.
        QVERIFY(!DeviceTest::allowOnWorker(request));
        // Takes the pending request away, to show that the refusal rests on the disable alone.
        QSettings().remove(QStringLiteral("engines/probeBackend"));
        QVERIFY(!DeviceTest::allowOnWorker(request));

        QCOMPARE(finished.size(), 0);
        QVERIFY(!QFile::exists(GpuProbe::logPath()));
    }

    void childThatCannotStart()
    {
        GpuProbe::setLaunch({m_home.filePath(QStringLiteral("no-such-program")), 15000, 120000, 5000});
        const QString model = m_models + QStringLiteral("/never.bin");
        QVERIFY(TestSupport::writeFile(model, "pass\n"));
        DeviceTest::storeProbeRequest(QStringLiteral("vulkan"));
        QSignalSpy finished(GpuProbe::notifier(), &GpuProbe::Notifier::finished);
        // A child that cannot start proves nothing against the GPU, so the job may use it.
        QVERIFY(DeviceTest::allowOnWorker({QStringLiteral("llama"), QStringLiteral("vulkan"), QString(), 0, model, false}));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(2).toString(), QStringLiteral("not_started"));
        QCOMPARE(finished.first().at(3).toString(), QStringLiteral("0x00000000"));
        // The trial counts as done for llama, so the failing start is not repeated before each
        // job; whisper keeps its own.
        QVERIFY(!EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("llama")));
        QVERIFY(EnginePolicy::probePending(QStringLiteral("vulkan"), QStringLiteral("whisper")));
    }

    void secondCallerDecidesFromTheFirst_data()
    {
        QTest::addColumn<QString>("firstMode");
        QTest::addColumn<bool>("secondAllowed");
        QTest::addColumn<int>("probes");
        // The delay keeps the first trial running while the second caller arrives. That caller
        // finds vulkan disabled and needs no child, so one probe is reported.
        QTest::newRow("first trial dies: both on the CPU") << QStringLiteral("segv delay=800") << false << 1;
        // Passing settles whisper alone, so llama starts a second child once it is let in.
        QTest::newRow("first trial passes: the second has its own") << QStringLiteral("pass delay=800") << true << 2;
    }

    void secondCallerDecidesFromTheFirst()
    {
        QFETCH(QString, firstMode);
        QFETCH(bool, secondAllowed);
        QFETCH(int, probes);
        const QString first = m_models + QStringLiteral("/first.bin");
        const QString second = m_models + QStringLiteral("/second.gguf");
        QVERIFY(TestSupport::writeFile(first, firstMode.toUtf8() + "\n"));
        QVERIFY(TestSupport::writeFile(second, "pass\n"));
        DeviceTest::storeProbeRequest(QStringLiteral("vulkan"));
        QSignalSpy finished(GpuProbe::notifier(), &GpuProbe::Notifier::finished);

        QElapsedTimer clock;
        clock.start();
        // The first trial reports before it lets the next caller in.
        std::atomic<qint64> firstReported{-1};
        std::atomic<qint64> secondDone{0};
        QMetaObject::Connection report = connect(
            GpuProbe::notifier(), &GpuProbe::Notifier::finished, this,
            [&] {
                qint64 none = -1;
                // Stores the time only while the value is still -1, so the report of a second
                // trial cannot replace that of the first.
                firstReported.compare_exchange_strong(none, clock.elapsed());
            },
            Qt::DirectConnection);
        bool firstResult = true;
        // Starts as the wrong answer, so a call that never set it would fail the comparison.
        bool secondResult = !secondAllowed;
        QThread *a = QThread::create([&] {
            firstResult = GpuProbe::allow({QStringLiteral("whisper"), QStringLiteral("vulkan"), QString(), 0, first, false});
        });
        QThread *b = QThread::create([&] {
            secondResult = GpuProbe::allow({QStringLiteral("llama"), QStringLiteral("vulkan"), QString(), 0, second, false});
            secondDone = clock.elapsed();
        });
        a->start();
        // Started any earlier, the second thread might get in first, and the order checked at the
        // end would be left to chance.
        QTRY_VERIFY(QFile::exists(GpuProbe::logPath())); // the first trial runs
        b->start();
        // Waits in short steps and handles events in between, so anything posted to the test's
        // thread is delivered while the callers are still at work.
        while (!a->wait(20) || !b->wait(20))
            QCoreApplication::processEvents();
        delete a;
        delete b;
        // The connected function refers to local variables, so it has to be cut off before they
        // go.
        disconnect(report);

        // Both callers share one expected value: a death in the first trial refuses both, a pass
        // lets both use the GPU.
        QCOMPARE(firstResult, secondAllowed);
        QCOMPARE(secondResult, secondAllowed);
        QVERIFY(firstReported.load() >= 0);
        // The second caller may not finish before the first result is out, which shows that it
        // waited instead of deciding on its own.
        QVERIFY(secondDone.load() >= firstReported.load());
        QCOMPARE(finished.size(), probes);
        QCOMPARE(finished.first().at(0).toString(), QStringLiteral("whisper"));
    }

private:
    TestSupport::TempHome m_home;
    // Lies inside m_home, so it is set in initTestCase() once that folder is known to be valid.
    QString m_models;
};

// No window system is needed, but the application object is: it supplies the folder of the child
// program and the event handling.
QTEST_GUILESS_MAIN(TestGpuProbe)
#include "tst_gpuprobe.moc"
