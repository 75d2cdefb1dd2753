// The program started over settings files that hold a typed value Qt would size
// before reading it (a list of 2^31 - 1 variants, 64 GiB), under an 8 GiB limit
// of address space, as on a smaller machine: it starts, whichever file holds the
// value. Qt's fallback files (the organisation's file, the system folders) are not
// read; the guard's rewrite keeps a byte-order mark where Qt read it; a settings
// file the guard cannot rewrite is read as a cleaned copy, left as it was, and the
// user is told that settings cannot be saved.
#include <QDir>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <QtTest>

#include <cstdio>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "App/AppStartup.h"
#include "Storage/LibraryStartup.h"
#include "Utils/SettingsFile.h"

#include "RunningProgram.h"
#include "TestSupport.h"

namespace {

// Set in the environment of this test run again as a child process.
constexpr const char *kChildSwitch = "TOLVAN_GUARD_CHILD";

const QByteArray kCrafted = QByteArrayLiteral("@Variant(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)");
const QByteArray kMark = QByteArrayLiteral("\xef\xbb\xbf");
const QByteArray kServices = "[models]\nhub_base=http://127.0.0.1:9\n[service]\napi_base=http://127.0.0.1:9\n";
constexpr const char *kOwnFile = ".config/Havrel Labs/Tolvan.conf";

// Notes every message on the output for the parent to read; answers no question.
class NotingPrompter : public StartupPrompter
{
public:
    void showMessage(Severity, const QString &title, const QString &text, const QString &) override
    {
        // Straight to the output: the program's log takes Qt's messages.
        std::printf("prompter message: %s | %s\n", qPrintable(title), qPrintable(text));
        std::fflush(stdout);
    }
    KeyChoice askKeyNotFound(const QString &, bool) override { return asked(KeyChoice::Quit); }
    bool askChooseOtherStorage(const QString &) override { return asked(false); }
    QString chooseFolder(const QString &, const QString &) override { return asked(QString()); }
    MissingChoice askLibraryNotFound(const QString &) override { return asked(MissingChoice::Quit); }
    bool askYesNo(const QString &, const QString &) override { return asked(false); }
    bool askOpenExistingLibrary(const QString &, const QString &) override { return asked(false); }
    void beginMoveProgress(const QString &) override {}
    bool setMoveProgress(int) override { return true; }
    void endMoveProgress() override {}

private:
    template<typename T>
    T asked(T answer)
    {
        std::printf("prompter question\n");
        std::fflush(stdout);
        return answer;
    }
};

// In the child between fork and exec: the address-space limit, and for a read-only
// case root's two file-access overrides dropped (for good: from the bounding set
// too), so that file modes apply as they do for a user.
void limitChild(bool asUser)
{
    const rlimit limit{8ull << 30, 8ull << 30};
    ::setrlimit(RLIMIT_AS, &limit);
    if (!asUser || ::geteuid() != 0)
        return;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        ::_exit(90);
    const quint32 mask = ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    for (auto &set : data) {
        set.effective &= mask;
        set.permitted &= mask;
        set.inheritable &= mask;
    }
    if (::syscall(SYS_capset, &header, data) != 0)
        ::_exit(91);
}

// The program in this process with its own window, ended once the window is made:
// by then every stage has read what it reads of the settings.
int runProgram()
{
    int argc = 1;
    char name[] = "Tolvan";
    char *argv[] = {name, nullptr};
    NotingPrompter prompter;
    AppStartup::Options options;
    options.prompter = &prompter;
    AppStartup app(argc, argv, options);
    QTimer turns;
    turns.setInterval(10);
    QObject::connect(&turns, &QTimer::timeout, &turns, [&] {
        if (app.engine() && !app.engine()->rootObjects().isEmpty()) {
            turns.stop();
            QCoreApplication::quit();
        }
    });
    turns.start();
    return app.run();
}

bool setMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

} // namespace

class TestSettingsGuard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::setAppNames(); }
    void typedValuesNeverDecodedAtStart_data();
    void typedValuesNeverDecodedAtStart();
};

void TestSettingsGuard::typedValuesNeverDecodedAtStart_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("readOnly");
    // Read by Qt for keys the program's own file lacks: the model choices, and the
    // interface's stored preferences.
    QTest::newRow("organisation's file") << QStringLiteral(".config/Havrel Labs.conf")
                                         << "[models]\nselected\\whisper=" + kCrafted + "\n[Library]\nlistMode=" + kCrafted + "\n"
                                         << false;
    QTest::newRow("system folder") << QStringLiteral("xdg/Havrel Labs/Tolvan.conf")
                                   << "[models]\nselected\\whisper=" + kCrafted + "\n[Library]\nfolderId=" + kCrafted + "\n"
                                   << false;
    // The first line goes; the mark that began the second must not become the file's.
    QTest::newRow("byte-order mark") << QString::fromLatin1(kOwnFile)
                                     << "models\\old=@ByteArray(x)\n" + kMark + "[models]\nlater=" + kCrafted + "\n" + kServices
                                     << false;
    QTest::newRow("read-only file") << QString::fromLatin1(kOwnFile)
                                    << kServices + "[models]\nselected\\whisper=" + kCrafted + "\n" << true;
}

void TestSettingsGuard::typedValuesNeverDecodedAtStart()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(bool, readOnly);
    if (qEnvironmentVariableIsSet(kChildSwitch)) {
        QCOMPARE(runProgram(), 0);
        return;
    }

    TestSupport::TempHome home;
    QVERIFY(TestSupport::writeProgramSettings(home.path()));
    const QString ownFile = home.filePath(QStringLiteral(".config/Havrel Labs/Tolvan.conf"));
    const bool own = file == QLatin1String(kOwnFile);
    // Model downloads and the web service stay on a closed local port.
    QVERIFY(TestSupport::writeFile(ownFile, own ? text : kServices));
    if (!own)
        QVERIFY(TestSupport::writeFile(home.filePath(file), text));
    if (readOnly) {
        QVERIFY(setMode(ownFile, 0400));
        QVERIFY(setMode(QFileInfo(ownFile).absolutePath(), 0500));
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildSwitch), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("xdg")));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([readOnly] { limitChild(readOnly); });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("typedValuesNeverDecodedAtStart:%1").arg(QString::fromLatin1(QTest::currentDataTag()))});
    const bool finished = child.waitForFinished(240000);
    const QByteArray output = child.readAll();
    if (readOnly) {
        setMode(QFileInfo(ownFile).absolutePath(), 0700);
        setMode(ownFile, 0600);
    }
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (!passed) {
        for (const QByteArray &line : output.split('\n'))
            qInfo().noquote() << line;
    }
    QVERIFY2(passed, "the program did not start and end cleanly under the limit");
    QVERIFY(!output.contains("prompter question"));

    if (readOnly) {
        // Told once, and nothing written back: the file is as it was.
        QCOMPARE(output.count("prompter message: Settings Cannot Be Saved"), 1);
        QCOMPARE(TestSupport::readFile(ownFile), text);
        return;
    }
    QVERIFY(!output.contains("prompter message"));
    // The file as the run left it holds nothing typed in the group.
    QCOMPARE(SettingsFile::refuseTypedValues(ownFile, QStringLiteral("models")), 0);
}

QTEST_MAIN(TestSettingsGuard)
#include "tst_settingsguard.moc"
