#include <QDir>
#include <QQmlApplicationEngine>
#include <QtTest>

#include <ggml.h>

#include "Storage/LibraryStartup.h"
#include "Utils/AppStartup.h"
#include "Utils/CrashReporter.h"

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

} // namespace

// The start-up class built in the test's own process with a window file of the
// test: what each stage leaves behind.
class TestStartupStages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TestSupport::TempHome>();
        QVERIFY(TestSupport::writeFile(m_home->filePath(QStringLiteral(".config/Havrel Labs/Tolvan.conf")),
                                       "[models]\nhub_base=http://127.0.0.1:9\n"));
        qunsetenv("GGML_METAL_TENSOR_DISABLE");
        qunsetenv("GGML_METAL_TENSOR_ENABLE");
    }
    void everyStageRunsAndTheInterfaceGetsEveryManager();
    void windowFileWithoutAnObjectEndsWithMinusOne();

private:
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

QTEST_MAIN(TestStartupStages)
#include "tst_startup_stages.moc"
