#include <QAbstractEventDispatcher>
#include <QDir>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

#include <ggml.h>

#include "App/AppStartup.h"
#include "Processing/TranscriptionManager.h"
#include "Processing/WhisperEngine.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/LibraryStartup.h"
#include "Utils/AppSettings.h"
#include "Utils/CrashReporter.h"

#include "LocalHttpServer.h"
#include "ChildRun.h"
#include "TestSupport.h"

namespace {

// The library steps must ask nothing of a fresh home: any question is a failure.
class NoQuestions : public StartupPrompter
{
public:
    QStringList asked;
    void showMessage(Severity, const QString &title, const QString &text, const QString &) override
    {
        asked << title + QLatin1String(": ") + text;
    }
    KeyChoice askKeyNotFound(const QString &, bool) override { return note("key", KeyChoice::Quit); }
    bool askChooseOtherStorage(const QString &) override { return note("storage", false); }
    QString chooseFolder(const QString &, const QString &) override { return note("folder", QString()); }
    MissingChoice askLibraryNotFound(const QString &) override { return note("missing", MissingChoice::Quit); }
    bool askYesNo(const QString &title, const QString &) override { return note(title, false); }
    bool askOpenExistingLibrary(const QString &, const QString &) override { return note("existing", false); }
    void beginMoveProgress(const QString &) override {}
    bool setMoveProgress(int) override { return true; }
    void endMoveProgress() override {}

private:
    template<typename T>
    T note(const QString &what, T answer)
    {
        asked << what;
        return answer;
    }
};

QString sessionMarker()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Havrel Labs/Tolvan/session.lock");
}

QString settingsFile()
{
    return QDir::homePath() + QStringLiteral("/.config/Havrel/Tolvan.ini");
}

// Set in the environment of this test run again as a child process.
constexpr const char *kChildSwitch = "TOLVAN_STAGES_CHILD";

// A speech job that runs until it is cancelled, or never ends when stuck; it notes
// whether the run was already marked clean when it ended.
struct HeldJob
{
    static inline std::atomic<bool> running{false};
    static inline std::atomic<bool> stuck{false};
    // -1: not ended; 1: the session marker was still there; 0: it was gone.
    static inline std::atomic<int> markerAtEnd{-1};
    static inline QString marker;
};

class HeldWhisper : public WhisperEngine
{
public:
    explicit HeldWhisper(const WhisperConfig &config)
        : WhisperEngine(config)
    {
    }
    void transcribe(const TranscriptionTask &task) override
    {
        emit transcriptionStarted(task.id);
        HeldJob::running = true;
        while (HeldJob::stuck || !cancelRequested())
            QThread::msleep(5);
        HeldJob::markerAtEnd = QFileInfo::exists(HeldJob::marker) ? 1 : 0;
        HeldJob::running = false;
        clearCancel();
        reportFailure(task.id, QStringLiteral("Transcription cancelled by user"));
    }
    bool isRunning() const override { return HeldJob::running; }
};

// The program in this process with a window that does nothing and held speech jobs.
// `step` runs on every turn of the loop once the window is there, until it returns true.
int runProgram(const std::function<bool(QQmlContext *)> &step)
{
    const QString window = QDir::home().filePath(QStringLiteral("idle.qml"));
    if (!TestSupport::writeFile(window, "import QtQuick\nItem {}\n"))
        return -100;
    HeldJob::marker = sessionMarker();
    HeldJob::markerAtEnd = -1;
    int argc = 1;
    char name[] = "Tolvan";
    char *argv[] = {name, nullptr};
    NoQuestions prompter;
    AppStartup::Options options;
    options.mainFile = QUrl::fromLocalFile(window);
    options.prompter = &prompter;
    options.whisperEngines = [](const WhisperConfig &config) { return new HeldWhisper(config); };
    AppStartup app(argc, argv, options);
    QTimer turns;
    turns.setInterval(10);
    QObject::connect(&turns, &QTimer::timeout, &turns, [&] {
        if (app.engine() && !app.engine()->rootObjects().isEmpty() && step(app.engine()->rootContext()))
            turns.stop();
    });
    turns.start();
    return app.run();
}

// Starts one held speech job, and once it runs changes a setting and quits in the
// same turn of the loop.
std::function<bool(QQmlContext *)> quitMidJob(const QString &language)
{
    auto asked = std::make_shared<bool>(false);
    return [asked, language](QQmlContext *context) {
        if (!*asked) {
            auto *transcription =
                qobject_cast<TranscriptionManager *>(context->contextProperty(QStringLiteral("transcriptionManager")).value<QObject *>());
            transcription->transcribe(QDir::home().filePath(QStringLiteral("held.wav")),
                                      QDir::home().filePath(QStringLiteral("held.txt")));
            *asked = true;
            return false;
        }
        if (!HeldJob::running)
            return false;
        AppSettings::instance()->setTranscriptionLanguage(language);
        QCoreApplication::quit();
        return true;
    };
}

} // namespace

// The start-up class built in the test's own process with a window file of the
// test: what each stage leaves behind.
class TestStartupStages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::setAppNames();
        // A child run works in the home its parent made for it.
        if (!qEnvironmentVariableIsSet(kChildSwitch)) {
            m_home = std::make_unique<TestSupport::TempHome>();
            QVERIFY(writeServices(QStringLiteral("http://127.0.0.1:9")));
        }
        qunsetenv("GGML_METAL_TENSOR_DISABLE");
        qunsetenv("GGML_METAL_TENSOR_ENABLE");
    }
    void everyStageRunsAndTheInterfaceGetsEveryManager();
    void windowFileWithoutAnObjectEndsWithMinusOne();
    void quitWhileAJobRuns();
    void quitWhileAModelDownloads();
    void crashRecordsUploadAfterStart();
    void stuckWorkerLeavesTheRunUnclean();

private:
    // Model downloads and the web service of the current home, never outside.
    static bool writeServices(const QString &hub)
    {
        QSettings services;
        services.setValue(QStringLiteral("models/hub_base"), hub);
        services.setValue(QStringLiteral("service/api_base"), QStringLiteral("http://127.0.0.1:9"));
        services.sync();
        return services.status() == QSettings::NoError;
    }
    std::unique_ptr<TestSupport::TempHome> m_home;
};

void TestStartupStages::everyStageRunsAndTheInterfaceGetsEveryManager()
{
    int argc = 1;
    char name[] = "Tolvan";
    char *argv[] = {name, nullptr};
    NoQuestions prompter;
    AppStartup::Options options;
    options.mainFile = QUrl::fromLocalFile(QStringLiteral(TOLVAN_STAGE_QML));
    options.prompter = &prompter;
    AppStartup app(argc, argv, options);
    QCOMPARE(app.run(), 0);
    QCOMPARE(prompter.asked, QStringList());

    // The crash reporter owns ggml's abort callback.
    const ggml_abort_callback_t installed = ggml_set_abort_callback(nullptr);
    ggml_set_abort_callback(installed);
    QVERIFY(installed == &CrashReporter::onGgmlAbort);
    // Neither switch set by the user: the tensor path is off.
    QCOMPARE(qgetenv("GGML_METAL_TENSOR_DISABLE"), QByteArray("1"));
    QVERIFY(qgetenv("GGML_METAL_TENSOR_ENABLE").isEmpty());
    // A worker thread started after the start runs Qt's own event loop, which wakes it
    // without a system call for each event posted to a thread already awake.
    QByteArray workerLoop;
    const std::unique_ptr<QThread> worker(QThread::create(
        [&workerLoop] { workerLoop = QAbstractEventDispatcher::instance()->metaObject()->className(); }));
    worker->start();
    QVERIFY(worker->wait(60000));
    QCOMPARE(workerLoop, QByteArray("QEventDispatcherUNIX"));

    const QByteArray log = TestSupport::logText();
    QVERIFY(log.contains("startup: logger ready at"));
    QVERIFY(log.contains("Database opened successfully"));
    QVERIFY(log.contains("startup: QML loaded at"));
    QVERIFY(!log.contains("stage check: missing"));
    // The interface is gone with the shutdown.
    QVERIFY(!app.engine());
}

void TestStartupStages::windowFileWithoutAnObjectEndsWithMinusOne()
{
    int argc = 1;
    char name[] = "Tolvan";
    char *argv[] = {name, nullptr};
    NoQuestions prompter;
    AppStartup::Options options;
    options.mainFile = QUrl::fromLocalFile(m_home->filePath(QStringLiteral("no-such-window.qml")));
    options.prompter = &prompter;
    AppStartup app(argc, argv, options);
    QCOMPARE(app.run(), -1);
    // The full shutdown ran: the clean exit is recorded.
    QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral(".local/share/Havrel Labs/Tolvan/session.lock"))));
}

// Quitting while a worker runs a job: the job is cancelled and its worker ends before
// the run is marked clean; a setting changed in the loop's last turn reaches the disk.
void TestStartupStages::quitWhileAJobRuns()
{
    HeldJob::stuck = false;
    QCOMPARE(runProgram(quitMidJob(QStringLiteral("fr"))), 0);
    QCOMPARE(HeldJob::markerAtEnd.load(), 1);
    QVERIFY(!HeldJob::running);
    QVERIFY(!QFileInfo::exists(sessionMarker()));
    QVERIFY(!TestSupport::logText().contains("a worker thread is still running"));
    // Read from the file: a settings object of this process would show unsaved values.
    QVERIFY(TestSupport::readFile(settingsFile()).contains("TranscriptionLanguage=fr"));
}

// Quitting while a model downloads: the run ends at once and cleanly, and the part
// already fetched stays for the next start to resume.
void TestStartupStages::quitWhileAModelDownloads()
{
    LocalHttpServer hub;
    QVERIFY(hub.start());
    QVERIFY(writeServices(hub.url().toString()));
    {
        ModelSetupManager catalogue;
        catalogue.setNetworkAllowed(false);
        catalogue.checkStatus();
        LocalHttpServer::FileOptions stall;
        stall.stallAfter = 100;
        for (const ModelSetupManager::DownloadItem &item : catalogue.items())
            hub.serveBytes(QUrl(item.url).path().toUtf8(), QByteArray(4096, 'm'), stall);
    }
    QString part;
    QElapsedTimer quitAt;
    const int status = runProgram([&](QQmlContext *context) {
        auto *setup = qobject_cast<ModelSetupManager *>(
            context->contextProperty(QStringLiteral("modelSetupManager")).value<QObject *>());
        if (!setup->isDownloading())
            return false;
        for (const ModelSetupManager::DownloadItem &item : setup->items()) {
            if (item.status == ModelSetupManager::Downloading && QFileInfo(item.path + QStringLiteral(".part")).size() >= 100)
                part = item.path + QStringLiteral(".part");
        }
        if (part.isEmpty())
            return false;
        quitAt.start();
        QCoreApplication::quit();
        return true;
    });
    QVERIFY(writeServices(QStringLiteral("http://127.0.0.1:9")));
    QCOMPARE(status, 0);
    QVERIFY(quitAt.isValid());
    // The stalled transfer holds nothing up.
    QVERIFY2(quitAt.elapsed() < 5000, qPrintable(QString::number(quitAt.elapsed())));
    QVERIFY(!QFileInfo::exists(sessionMarker()));
    QCOMPARE(QFileInfo(part).size(), qint64(100));
}

// A crash record an earlier run left is sent by itself once the start-up is well
// behind: five seconds after start, not during it.
void TestStartupStages::crashRecordsUploadAfterStart()
{
    LocalHttpServer api;
    QVERIFY(api.start());
    api.route("POST", "/v2/crashes", [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response r;
        r.status = 202;
        r.body = "{\"id\":7}";
        return r;
    });
    QSettings services;
    services.setValue(QStringLiteral("service/api_base"), api.url().toString());
    services.sync();
    AppSettings::instance()->setSendCrashReports(true);
    const QString record = CrashReporter::crashDirectory() + QStringLiteral("/crash_2026-03-02_10-11-12.txt");
    QVERIFY(TestSupport::writeFile(record, "crash: SIGSEGV (11) fault_addr=0x0\nstage: whisper:cpu\n"));
    QElapsedTimer sinceStart;
    sinceStart.start();
    qint64 sentAt = -1;
    const int status = runProgram([&](QQmlContext *) {
        if (api.requestCount("/v2/crashes") == 0)
            return false;
        sentAt = sinceStart.elapsed();
        QCoreApplication::quit();
        return true;
    });
    QVERIFY(writeServices(QStringLiteral("http://127.0.0.1:9")));
    QFile::remove(record);
    QCOMPARE(status, 0);
    // Coarse timers may fire up to a twentieth early.
    QVERIFY2(sentAt >= 4700, qPrintable(QString::number(sentAt)));
    QVERIFY(api.requests().constLast().body.contains("SIGSEGV"));
}

// A worker that does not end within its wait: the backend is not freed, the run is not
// marked clean (the next start learns the stage), the rest shuts down, the last
// turn's setting is kept, and the process ends without returning. Run as a child of
// this test, in a home of its own.
void TestStartupStages::stuckWorkerLeavesTheRunUnclean()
{
    if (qEnvironmentVariableIsSet(kChildSwitch)) {
        HeldJob::stuck = true;
        runProgram(quitMidJob(QStringLiteral("de")));
        QFAIL("the run returned with a worker still running");
    }
    TestSupport::TempHome home;
    QVERIFY(writeServices(QStringLiteral("http://127.0.0.1:9")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildSwitch), QStringLiteral("1"));
    const TestSupport::ChildRun child = TestSupport::runThisFunctionAgain(env, 120000);
    const QByteArray &out = child.output;
    QVERIFY2(child.passed, out.constData());
    QVERIFY2(out.contains("Shutdown: a worker thread is still running; ending without the clean-exit mark"),
             out.constData());
    // Ended inside the test function: the test framework never got to its summary.
    QVERIFY(!out.contains("Totals:"));
    // The managers after the workers went too: the library was closed.
    QVERIFY(out.contains("DatabaseManager: connection closed"));
    QVERIFY(QFileInfo::exists(sessionMarker()));
    QVERIFY(TestSupport::readFile(settingsFile()).contains("TranscriptionLanguage=de"));
}

QTEST_MAIN(TestStartupStages)
#include "tst_startup_stages.moc"
