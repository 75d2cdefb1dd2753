// The engine on a GPU: Mesa's software Vulkan device stands in for one. A run
// there, a failed GPU load and a failed GPU decode that both end on the CPU
// (the next job back on the GPU), and the one CPU job after a GPU crash.
#include <QDir>
#include <QProcess>
#include <QTest>

#include <ggml.h>

#include "EngineFixture.h"
#include "Setup/ComputeDevices.h"
#include "Utils/CrashReporter.h"
#include "Setup/EnginePolicy.h"

using namespace EngineTest;

// Runs jobs on a real WhisperEngine with a generated tiny model and generated speech, and judges
// each by the Run it returns, the static WhisperEngine::lastLoad() and the log written since a
// mark. initTestCase makes the model and audio that the other tests share, and skips them all when
// no Vulkan backend is found. Faults come from a plan set on the class, not on one engine, so a
// test that sets one clears it before the next job. The abort test needs a process that dies, so
// main can also act as that child, chosen by an environment variable.
class TestWhisperGpu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void runsOnTheGpu();
    void failedLoadEndsOnTheCpu();
    void failedDecodeKeepsItsSegmentsAndEndsOnTheCpu();
    void cpuForTheJobAfterACrash();
    void ggmlAbortDuringARunNamesItsStage();

private:
    WhisperConfig config() const;
    TestSupport::TempHome m_home;
    QString m_model;
    QString m_speech;
};

WhisperConfig TestWhisperGpu::config() const
{
    WhisperConfig c = engineConfig(m_model, QStringLiteral("en"), true);
    // Vulkan is asked for by name, so a backend of "cpu" in lastLoad() means the engine fell back.
    c.computeDevice = QStringLiteral("vulkan");
    return c;
}

void TestWhisperGpu::initTestCase()
{
    TestSupport::useTestGpu();
    TestSupport::setAppNames();
    // The same version is passed to noteUncleanExit below, so the noted crash is one of the
    // running version.
    QCoreApplication::setApplicationVersion(QStringLiteral("9.9.9"));
    Logger::instance();
    ComputeDevices::loadBackends();
    if (!ComputeDevices::gpuBackends().contains(QStringLiteral("vulkan")))
        QSKIP("no Vulkan device here");
    m_model = m_home.filePath(QStringLiteral("models/ggml-tiny.bin"));
    QVERIFY(TestSupport::makeTinyWhisperModel(m_model));
    m_speech = m_home.filePath(QStringLiteral("speech.wav"));
    QVERIFY(TestSupport::makeSpeech(m_speech, QStringLiteral("The quick brown fox jumps over the lazy dog. It was a sunny day.")));
}

void TestWhisperGpu::runsOnTheGpu()
{
    WhisperEngine engine(config());
    // Taken before the job, so that logSince() leaves out what earlier tests logged.
    const qsizetype mark = logMark();
    const Run r = run(engine, task(m_speech));
    QVERIFY2(r.completed(), qPrintable(r.failure));
    QCOMPARE(WhisperEngine::lastLoad().backend, QStringLiteral("vulkan"));
    QCOMPARE(WhisperEngine::lastLoad().reason, QString());
    QVERIFY(logSince(mark).contains(QStringLiteral("gpu=yes (vulkan)")));
    QVERIFY(logSince(mark).contains(QStringLiteral("the model needs about")));
}

void TestWhisperGpu::failedLoadEndsOnTheCpu()
{
    WhisperEngine engine(config());
    WhisperEngine::GpuFaultPlan plan;
    plan.failNextLoad = true;
    WhisperEngine::setGpuFaultPlanForTests(plan);
    const Run r = run(engine, task(m_speech));
    // Cleared before the checks: a failing QVERIFY2 returns at once and would leave the plan set
    // for later tests.
    WhisperEngine::setGpuFaultPlanForTests({});
    QVERIFY2(r.completed(), qPrintable(r.failure));
    QCOMPARE(WhisperEngine::lastLoad().backend, QStringLiteral("cpu"));
    QCOMPARE(WhisperEngine::lastLoad().reason, QStringLiteral("load_failed"));

    // The same engine object runs again, which shows that the fallback lasted for one job only.
    const Run next = run(engine, task(m_speech));
    QVERIFY2(next.completed(), qPrintable(next.failure));
    QCOMPARE(WhisperEngine::lastLoad().backend, QStringLiteral("vulkan"));
}

void TestWhisperGpu::failedDecodeKeepsItsSegmentsAndEndsOnTheCpu()
{
    WhisperEngine engine(config());
    WhisperEngine::GpuFaultPlan plan;
    plan.abortDecode = 1;
    plan.abortAfterSegments = 1;
    WhisperEngine::setGpuFaultPlanForTests(plan);
    const qsizetype mark = logMark();
    const Run r = run(engine, task(m_speech));
    WhisperEngine::setGpuFaultPlanForTests({});
    QVERIFY2(r.completed(), qPrintable(r.failure));
    QCOMPARE(WhisperEngine::lastLoad().backend, QStringLiteral("cpu"));
    QCOMPARE(WhisperEngine::lastLoad().reason, QStringLiteral("run_failed"));
    QVERIFY(logSince(mark).contains(QStringLiteral("failed on ")));

    // The segment decoded on the GPU stays; the CPU goes on after it.
    QVERIFY(r.checkpoints.size() >= 2);
    QCOMPARE(r.checkpoints.at(0).firstIndex, 0);
    // With one segment in the first checkpoint, the second must start at index 1; a 0 here would
    // mean the CPU had begun again from the start.
    QCOMPARE(r.checkpoints.at(1).firstIndex, int(r.checkpoints.at(0).segments.size()));
    // The times must meet exactly, so no audio is skipped or decoded twice at the change of
    // device.
    QCOMPARE(r.checkpoints.at(1).segments.first().startTime, r.checkpoints.at(0).segments.last().endTime);
    QStringList texts;
    for (const TranscriptCheckpoint &c : r.checkpoints)
        texts += c.texts;
    // The pieces are joined without a separator and only the ends are trimmed, so a segment lost
    // or repeated at the change would show up in the text.
    QCOMPARE(r.result.text, texts.join(QString()).trimmed());

    const Run next = run(engine, task(m_speech));
    QVERIFY2(next.completed(), qPrintable(next.failure));
    QCOMPARE(WhisperEngine::lastLoad().backend, QStringLiteral("vulkan"));
}

void TestWhisperGpu::cpuForTheJobAfterACrash()
{
    WhisperEngine engine(config());
    // The previous run died during a GPU decode of whisper.
    EnginePolicy::noteUncleanExit(QStringLiteral("whisper-run-vulkan"), QStringLiteral("9.9.9"), true);
    // Asking does not use up the mark: the job below still finds it and reports after_crash.
    QVERIFY(EnginePolicy::cpuForNextJob(QStringLiteral("whisper")));
    const Run r = run(engine, task(m_speech));
    QVERIFY2(r.completed(), qPrintable(r.failure));
    QCOMPARE(WhisperEngine::lastLoad().backend, QStringLiteral("cpu"));
    QCOMPARE(WhisperEngine::lastLoad().reason, QStringLiteral("after_crash"));
    QVERIFY(!EnginePolicy::cpuForNextJob(QStringLiteral("whisper")));

    // A failed job consumes the mark too.
    EnginePolicy::reset();
    // Noted afresh, because the job above has already used up the first mark.
    EnginePolicy::noteUncleanExit(QStringLiteral("whisper-run-vulkan"), QStringLiteral("9.9.9"), true);
    // No such file is created, so the job ends with "failed" as its single event.
    const Run failed = run(engine, task(m_home.filePath(QStringLiteral("missing.wav"))));
    QCOMPARE(failed.events, QStringList{QStringLiteral("failed")});
    QVERIFY(!EnginePolicy::cpuForNextJob(QStringLiteral("whisper")));
    // Leaves no crash state behind for the next test.
    EnginePolicy::reset();
}

void TestWhisperGpu::ggmlAbortDuringARunNamesItsStage()
{
    // In a copy of this test program: the crash reporter is installed and ggml
    // aborts inside a decode on the GPU.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLVAN_ABORT_CHILD_MODEL"), m_model);
    env.insert(QStringLiteral("TOLVAN_ABORT_CHILD_AUDIO"), m_speech);
    child.setProcessEnvironment(env);
    // Started without arguments; the variables set above are what make main take the child's path.
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(180000));
    // A child that got through its job would return 0 and count as a normal exit, which fails
    // here.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QByteArray records;
    for (const QString &file : CrashReporter::crashFiles())
        records += TestSupport::readFile(file);
    // The newlines on both sides make this match a whole line, so a longer stage name would not
    // pass.
    QVERIFY2(records.contains("\nstage: whisper-run-vulkan\n"), records.constData());
    QVERIFY(records.contains("abort: "));
}

// The child of ggmlAbortDuringARunNamesItsStage.
static int abortChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestSupport::setAppNames();
    CrashReporter::install(QStringLiteral("9.9.9"));
    WhisperConfig c;
    c.modelPath = qEnvironmentVariable("TOLVAN_ABORT_CHILD_MODEL");
    c.maxThreads = 2;
    c.language = QStringLiteral("en");
    c.computeDevice = QStringLiteral("vulkan");
    WhisperEngine engine(c);
    WhisperEngine::GpuFaultPlan plan;
    // GGML_ABORT ends the whole process, so it can't be run inside the test program itself.
    plan.duringRun = [] { GGML_ABORT("test abort in a decode"); };
    WhisperEngine::setGpuFaultPlanForTests(plan);
    EngineTest::run(engine, EngineTest::task(qEnvironmentVariable("TOLVAN_ABORT_CHILD_AUDIO")));
    return 0; // not reached
}

int main(int argc, char **argv)
{
    // Checked before any application object exists, since abortChild creates its own and a process
    // may hold only one. Without this branch the child would run the tests and start a further
    // child.
    if (qEnvironmentVariableIsSet("TOLVAN_ABORT_CHILD_MODEL"))
        return abortChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestWhisperGpu test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_whispergpu.moc"
