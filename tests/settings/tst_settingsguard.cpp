// The program started over settings files that hold a typed value Qt would size
// before reading it (a list of 2^31 - 1 variants, 64 GiB), under an 8 GiB limit
// of address space, as on a smaller machine: it starts, whichever file and group
// holds the value, and the sound typed values other groups keep (device ids, a
// one-item list) stay byte for byte. A control run reads the value with Qt alone
// under the same limit and must fail, so the value is one Qt really sizes. Qt's
// fallback files (the organisation's file, the system folders) are not read; the
// guard's rewrite keeps a byte-order mark where Qt read it; a settings file the
// guard cannot rewrite, or a named pipe in its place, is read as a cleaned copy,
// left as it was, and the user is told that settings cannot be saved.
#include <QApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLockFile>
#include <QQmlComponent>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "App/AppStartup.h"
#include "Utils/AppSettings.h"
#include "Utils/NativeSettings.h"
#include "Storage/LibraryStartup.h"
#include "Utils/SettingsFile.h"

#include "RunningProgram.h"
#include "TestSupport.h"

namespace {

// Set in the environment of this test run again as a child process.
constexpr const char *kChildSwitch = "TOLVAN_GUARD_CHILD";

// Qt reads "@Variant" with its 4.0 stream, which has no null flag: type 9 (a list of
// variants) and a count of 2^31 - 1, which Qt reserves room for before reading one.
const QByteArray kCrafted = QByteArrayLiteral("@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)");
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
// by then every stage has read what it reads of the settings. A step given runs first,
// with the window up.
int runProgram(const std::function<void(QQmlApplicationEngine *)> &step = {})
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
            if (step)
                step(app.engine());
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

// Sound typed values as Qt itself writes them, one line each: what the guard must keep.
QByteArray soundLine(const QString &key, const QVariant &value)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(key, value);
    }
    for (const QByteArray &line : TestSupport::readFile(path).split('\n')) {
        if (line.contains('='))
            return line;
    }
    return {};
}

// Runs this test again as a child under the limit, for the row's tag.
bool runChild(const QString &function, const QString &xdg, bool readOnly, QByteArray *output, bool *crashed = nullptr)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildSwitch), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), xdg);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([readOnly] { limitChild(readOnly); });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("%1:%2").arg(function, QString::fromLatin1(QTest::currentDataTag()))});
    const bool finished = child.waitForFinished(240000);
    *output = child.readAll();
    if (crashed)
        *crashed = finished && (child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

} // namespace

class TestSettingsGuard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::setAppNames(); }
    void typedValuesNeverDecodedAtStart_data();
    void typedValuesNeverDecodedAtStart();
    void craftedValueInAnyGroup_data();
    void craftedValueInAnyGroup();
    void namedPipeInPlaceOfSettings_data();
    void namedPipeInPlaceOfSettings();
    void typedValueWrittenWhileRunning_data();
    void typedValueWrittenWhileRunning();
    void typedValueBeforeQtReads_data();
    void typedValueBeforeQtReads();
    void typedValueLandsAfterCheck_data();
    void typedValueLandsAfterCheck();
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

    QByteArray output;
    const bool passed = runChild(QStringLiteral("typedValuesNeverDecodedAtStart"), home.filePath(QStringLiteral("xdg")),
                                 readOnly, &output);
    if (readOnly) {
        setMode(QFileInfo(ownFile).absolutePath(), 0700);
        setMode(ownFile, 0600);
    }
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

void TestSettingsGuard::craftedValueInAnyGroup_data()
{
    QTest::addColumn<bool>("iniStore");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<bool>("control");
    // The program's own file: its top level, and the groups of the crash facts, the
    // install identity, the interface and the notices; the preferences' INI store.
    for (const char *section : {"General", "crash", "device", "Library", "notifications"})
        QTest::newRow(section) << false << QByteArray(section) << false;
    QTest::newRow("INI store, top level") << true << QByteArray("General") << false;
    QTest::newRow("INI store, preferences") << true << QByteArray("%General") << false;
    QTest::newRow("INI store, devices") << true << QByteArray("AudioDevices") << false;
    // Qt alone, no guard: the value must really make it ask for more than the limit.
    QTest::newRow("control: Qt alone fails") << false << QByteArray("General") << true;
}

void TestSettingsGuard::craftedValueInAnyGroup()
{
    QFETCH(bool, iniStore);
    QFETCH(QByteArray, section);
    QFETCH(bool, control);
    const QString own = QString::fromLatin1(kOwnFile);
    const QString ini = QStringLiteral(".config/Havrel/Tolvan.ini");
    if (qEnvironmentVariableIsSet(kChildSwitch)) {
        if (!control) {
            QCOMPARE(runProgram(), 0);
            return;
        }
        QSettings settings(QDir::home().filePath(own), QSettings::IniFormat);
        // Reading one key decodes its whole group.
        std::printf("read: %s\n", qPrintable(settings.value(QStringLiteral("keep")).toString()));
        return;
    }

    TestSupport::TempHome home;
    QVERIFY(TestSupport::writeProgramSettings(home.path()));
    // Sound typed values of other groups, as Qt writes them: a device id, a notice
    // inbox, a one-item list (Qt streams a list of one as "@Variant").
    const QByteArray device = soundLine(QStringLiteral("AudioDevices/AudioInDeviceId"),
                                        QByteArray("alsa_input.pci-0000_00_1f.3.analog-stereo"));
    const QByteArray inbox = soundLine(QStringLiteral("notifications/inbox"), QByteArray("[]"));
    const QByteArray seen = soundLine(QStringLiteral("notifications/seen"), QVariantList{7});
    QVERIFY(device.startsWith("AudioInDeviceId=@ByteArray(") && seen.startsWith("seen=@Variant("));
    const QByteArray crafted = "crafted=" + kCrafted + "\n";
    const QByteArray ownText = (iniStore ? QByteArray() : "[" + section + "]\n" + crafted) + kServices
                               + "[notifications]\n" + inbox + "\n" + seen + "\n";
    const QByteArray iniText = "[%General]\nOnboardingCompleted=true\n[AudioDevices]\n" + device + "\n"
                               + (iniStore ? "[" + section + "]\n" + crafted : QByteArray());
    QVERIFY(TestSupport::writeFile(home.filePath(own), ownText));
    QVERIFY(TestSupport::writeFile(home.filePath(ini), iniText));

    QByteArray output;
    bool crashed = false;
    const bool passed = runChild(QStringLiteral("craftedValueInAnyGroup"), home.filePath(QStringLiteral("xdg")), false,
                                 &output, &crashed);
    if (control) {
        QVERIFY2(crashed, "Qt read the crafted value under the limit: it no longer tests the guard");
        return;
    }
    if (!passed) {
        for (const QByteArray &line : output.split('\n'))
            qInfo().noquote() << line;
    }
    QVERIFY2(passed, "the program did not start and end cleanly under the limit");
    QVERIFY(!output.contains("prompter"));

    // The crafted value is gone, named in the log by its key alone; the sound values
    // of the other groups are there byte for byte.
    const QByteArray ownAfter = TestSupport::readFile(home.filePath(own));
    const QByteArray iniAfter = TestSupport::readFile(home.filePath(ini));
    QVERIFY(!ownAfter.contains("crafted=") && !iniAfter.contains("crafted="));
    QVERIFY2(ownAfter.contains(inbox + "\n") && ownAfter.contains(seen + "\n"), ownAfter.constData());
    QVERIFY2(iniAfter.contains(device + "\n"), iniAfter.constData());
    QByteArray log;
    for (const QFileInfo &file : QDir(home.filePath(QStringLiteral(".local/share/Havrel Labs/Tolvan/logs"))).entryInfoList(QDir::Files))
        log += TestSupport::readFile(file.absoluteFilePath());
    QVERIFY2(log.contains("crafted\" in Tolvan."), log.right(2000).constData());
    QVERIFY(!log.contains("x7f"));
}

// A named pipe where a settings file belongs would hold Qt's read of it, and the
// start, for ever: the run reads a copy instead, says settings cannot be saved, and
// leaves the pipe as it was.
void TestSettingsGuard::namedPipeInPlaceOfSettings_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("own file") << QString::fromLatin1(kOwnFile);
    QTest::newRow("INI store") << QStringLiteral(".config/Havrel/Tolvan.ini");
}

void TestSettingsGuard::namedPipeInPlaceOfSettings()
{
    QFETCH(QString, file);
    if (qEnvironmentVariableIsSet(kChildSwitch)) {
        QCOMPARE(runProgram(), 0);
        return;
    }
    TestSupport::TempHome home;
    QVERIFY(TestSupport::writeProgramSettings(home.path()));
    QVERIFY(TestSupport::writeFile(home.filePath(QString::fromLatin1(kOwnFile)), kServices));
    const QString pipe = home.filePath(file);
    QVERIFY(QFile::remove(pipe));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    QByteArray output;
    const bool passed =
        runChild(QStringLiteral("namedPipeInPlaceOfSettings"), home.filePath(QStringLiteral("xdg")), false, &output);
    if (!passed) {
        for (const QByteArray &line : output.split('\n'))
            qInfo().noquote() << line;
    }
    QVERIFY2(passed, "the program did not start and end with a named pipe for its settings");
    QCOMPARE(output.count("prompter message: Settings Cannot Be Saved"), 1);
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
}

// A typed value that lands in a settings file while the program runs (another
// program, a sync tool, a second copy) after the store was first read: the program's
// next write of that store, which has Qt read the changed file again and decode every
// group, neither ends the program under the limit nor keeps the value; the write lands.
enum class Writer {
    NoticesInbox,    // a store made for one write, written when it goes (the notices' inbox)
    EncryptionSwitch, // a store made, written and synced (the encryption switch)
    Interface,       // the interface's stored preferences: their file, Qt's deferred write
    Preference,      // the preferences' INI store, its deferred write and a sync
};

void TestSettingsGuard::typedValueWrittenWhileRunning_data()
{
    QTest::addColumn<bool>("iniStore");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("writer");
    QTest::newRow("own file [General], notices inbox") << false << QByteArray("General") << int(Writer::NoticesInbox);
    QTest::newRow("own file [Library], encryption switch") << false << QByteArray("Library") << int(Writer::EncryptionSwitch);
    QTest::newRow("own file [Library], interface") << false << QByteArray("Library") << int(Writer::Interface);
    QTest::newRow("INI store [%General], preference") << true << QByteArray("%General") << int(Writer::Preference);
}

void TestSettingsGuard::typedValueWrittenWhileRunning()
{
    QFETCH(bool, iniStore);
    QFETCH(QByteArray, section);
    QFETCH(int, writer);
    const QString ini = QStringLiteral(".config/Havrel/Tolvan.ini");
    if (!qEnvironmentVariableIsSet(kChildSwitch)) {
        TestSupport::TempHome home;
        QVERIFY(TestSupport::writeFile(home.filePath(QString::fromLatin1(kOwnFile)), kServices));
        QVERIFY(TestSupport::writeFile(home.filePath(ini), "[%General]\nOnboardingCompleted=true\n"));
        QByteArray output;
        const bool passed = runChild(QStringLiteral("typedValueWrittenWhileRunning"),
                                     home.filePath(QStringLiteral("xdg")), false, &output);
        if (!passed) {
            for (const QByteArray &line : output.split('\n'))
                qInfo().noquote() << line;
        }
        QVERIFY2(passed, "the program's write after the value landed did not end cleanly under the limit");
        return;
    }

    // The child, under the limit: the start-up guard, then the store's first read.
    SettingsFile::guardStores();
    const QString file = QDir::home().filePath(iniStore ? ini : QString::fromLatin1(kOwnFile));
    const QString interfaceKey = QStringLiteral("Library/listMode");
    std::unique_ptr<QSettings> interface;
    switch (Writer(writer)) {
    case Writer::NoticesInbox:
        QVERIFY(!NativeSettings().contains(QStringLiteral("notifications/inbox")));
        break;
    case Writer::EncryptionSwitch:
        QVERIFY(!AppSettings::instance()->dbEncryptionEnabled());
        break;
    case Writer::Interface:
        // As the interface's Settings make theirs: the file given by its location.
        interface = std::make_unique<QSettings>(AppSettings::instance()->nativeStoreLocation().toLocalFile(),
                                                QSettings::IniFormat);
        QVERIFY(!interface->contains(interfaceKey));
        break;
    case Writer::Preference:
        QVERIFY(!AppSettings::instance()->offlineMode());
        break;
    }

    // Another program writes a typed value Qt would size at 64 GiB.
    QByteArray text = TestSupport::readFile(file);
    text += "\n[" + section + "]\ncrafted=" + kCrafted + "\n";
    QVERIFY(TestSupport::writeFile(file, text));

    QByteArray written;
    switch (Writer(writer)) {
    case Writer::NoticesInbox:
        NativeSettings().setValue(QStringLiteral("notifications/inbox"), QByteArray("[]"));
        written = "inbox=";
        break;
    case Writer::EncryptionSwitch:
        AppSettings::instance()->setDbEncryptionEnabled(true);
        written = "encryption_consent=true";
        break;
    case Writer::Interface:
        interface->setValue(interfaceKey, 2);
        QCoreApplication::sendPostedEvents(interface.get(), QEvent::UpdateRequest);
        written = "listMode=2";
        break;
    case Writer::Preference:
        AppSettings::instance()->setOfflineMode(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        AppSettings::instance()->sync();
        written = "OfflineMode=true";
        break;
    }
    const QByteArray after = TestSupport::readFile(file);
    QVERIFY2(!after.contains("crafted="), after.constData());
    QVERIFY2(after.contains(written), after.constData());
}

// Qt's own readers of settings files, each made after a typed value landed in the file
// it reads (another program, a sync tool, another Qt program): Qt's file dialog, which
// reads its store (QtProject.conf) when it is made and writes it back when it goes, and
// the interface's Settings objects, which read their file when they are made. None ends
// the program under the limit; the value is gone from the file, its other values stay.
enum class QtReader {
    DialogMade,      // the import's file dialog, opened after the value landed in Qt's store
    DialogGoes,      // the value lands while it shows; closing it writes Qt's store back
    FolderChooser,   // the start-up folder chooser, opened and closed over a value each time
    DialogOverPipe,  // the file dialog made where a named pipe stands in for Qt's store
    SettingsObject,  // a Settings object given its file, which then reads it
};

namespace {

constexpr const char *kQtStore = ".config/QtProject.conf";
constexpr const char *kOtherFile = ".config/Elsewhere/pane.conf";

// Another program adds a typed value Qt would size at 64 GiB.
bool landValue(const QString &file, const QByteArray &section)
{
    return TestSupport::writeFile(file, TestSupport::readFile(file) + "\n[" + section + "]\ncrafted=" + kCrafted + "\n");
}

QFileDialog *fileDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget))
            return dialog;
    }
    return nullptr;
}

QObject *childOfType(QObject *root, const char *type)
{
    for (QObject *object : root->findChildren<QObject *>()) {
        if (QByteArray(object->metaObject()->className()).startsWith(type))
            return object;
    }
    return nullptr;
}

} // namespace

void TestSettingsGuard::typedValueBeforeQtReads_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("kept");
    const QString qtStore = QString::fromLatin1(kQtStore);
    const QByteArray otherProgram("kept=@ByteArray(AAAA)");
    QTest::newRow("file dialog made") << int(QtReader::DialogMade) << qtStore << otherProgram;
    QTest::newRow("file dialog goes") << int(QtReader::DialogGoes) << qtStore << otherProgram;
    QTest::newRow("start-up folder chooser") << int(QtReader::FolderChooser) << qtStore << otherProgram;
    // Qt would wait on the pipe for ever: a cleaned copy is read, the pipe left as it is.
    QTest::newRow("file dialog, named pipe") << int(QtReader::DialogOverPipe) << qtStore << QByteArray();
    // Qt's system folder: not read at all.
    QTest::newRow("file dialog, system folder") << int(QtReader::DialogMade) << QStringLiteral("xdg/QtProject.conf")
                                                << QByteArray();
    // As the screens' Settings: the location is given first (the review screen's, built in
    // the background, reads its file only once every binding of the screen is set).
    QTest::newRow("Settings of the program's file") << int(QtReader::SettingsObject) << QString::fromLatin1(kOwnFile)
                                                    << QByteArray("api_base=http://127.0.0.1:9");
    QTest::newRow("Settings of another file") << int(QtReader::SettingsObject) << QString::fromLatin1(kOtherFile)
                                              << QByteArray("width=7");
}

void TestSettingsGuard::typedValueBeforeQtReads()
{
    QFETCH(int, reader);
    QFETCH(QString, file);
    QFETCH(QByteArray, kept);
    if (!qEnvironmentVariableIsSet(kChildSwitch)) {
        TestSupport::TempHome home;
        QVERIFY(TestSupport::writeProgramSettings(home.path()));
        QVERIFY(TestSupport::writeFile(home.filePath(QString::fromLatin1(kOwnFile)), kServices));
        // Qt's store as Qt writes it, and a value of another Qt program.
        QVERIFY(TestSupport::writeFile(home.filePath(QString::fromLatin1(kQtStore)),
                                       "[FileDialog]\nviewMode=Detail\n[Other]\nkept=@ByteArray(AAAA)\n"));
        QVERIFY(TestSupport::writeFile(home.filePath(QString::fromLatin1(kOtherFile)), "[Pane]\nwidth=7\n"));
        if (QtReader(reader) == QtReader::DialogOverPipe) {
            QVERIFY(QFile::remove(home.filePath(file)));
            QCOMPARE(::mkfifo(QFile::encodeName(home.filePath(file)).constData(), 0600), 0);
        }
        QByteArray output;
        const bool passed =
            runChild(QStringLiteral("typedValueBeforeQtReads"), home.filePath(QStringLiteral("xdg")), false, &output);
        if (!passed) {
            for (const QByteArray &line : output.split('\n'))
                qInfo().noquote() << line;
        }
        QVERIFY2(passed, "Qt's reading of the file did not end cleanly under the limit");
        if (kept.isEmpty()) {
            // A named pipe or a system file: left as it is, and not read.
            if (reader == int(QtReader::DialogOverPipe)) {
                QVERIFY(!QFileInfo(home.filePath(file)).isFile());
                // Qt's own store is read from a cleaned copy this run; the program's
                // settings are still saved: nothing to tell.
                QVERIFY(!output.contains("prompter message"));
            }
            return;
        }
        const QByteArray after = TestSupport::readFile(home.filePath(file));
        QVERIFY2(!after.contains("crafted="), after.constData());
        QVERIFY2(after.contains(kept), after.constData());
        return;
    }

    const QString qtStore = QDir::home().filePath(QString::fromLatin1(kQtStore));
    const QString path = QDir::home().filePath(file);
    if (QtReader(reader) == QtReader::FolderChooser) {
        SettingsFile::guardStores();
        QVERIFY(landValue(qtStore, "FileDialog"));
        // Once it shows: another value lands, and the chooser is closed, which writes
        // Qt's store back.
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            closer.stop();
            landValue(qtStore, "Qt");
            dialog->reject();
        });
        closer.start();
        DialogStartupPrompter prompter;
        QVERIFY(prompter.chooseFolder(QStringLiteral("Choose"), QDir::homePath()).isEmpty());
        return;
    }

    bool stepped = false;
    QCOMPARE(runProgram([&](QQmlApplicationEngine *engine) {
                 QObject *window = engine->rootObjects().constFirst();
                 switch (QtReader(reader)) {
                 case QtReader::DialogMade:
                 case QtReader::DialogOverPipe:
                 case QtReader::DialogGoes: {
                     const bool before = QtReader(reader) != QtReader::DialogGoes;
                     if (QtReader(reader) == QtReader::DialogMade)
                         QVERIFY(landValue(path, "FileDialog"));
                     QObject *flow = childOfType(window, "ImportFlow");
                     QVERIFY(flow);
                     QVERIFY(QMetaObject::invokeMethod(flow, "openImportAudio"));
                     QTRY_VERIFY(fileDialog() && fileDialog()->isVisible());
                     if (!before)
                         QVERIFY(landValue(path, "FileDialog"));
                     // Closed, it goes with the import's dialog, and writes Qt's store back.
                     fileDialog()->reject();
                     QTRY_VERIFY(!fileDialog());
                     break;
                 }
                 case QtReader::SettingsObject: {
                     const QUrl location = file == QLatin1String(kOwnFile)
                                               ? AppSettings::instance()->nativeStoreLocation()
                                               : QUrl::fromLocalFile(path);
                     QQmlComponent component(engine);
                     component.setData("import QtCore\nSettings { category: \"Pane\"; property int width: 1 }", QUrl());
                     std::unique_ptr<QObject> settings(component.beginCreate(engine->rootContext()));
                     QVERIFY2(settings, qPrintable(component.errorString()));
                     component.setInitialProperties(settings.get(), {{QStringLiteral("location"), location}});
                     QVERIFY(landValue(path, "Pane"));
                     component.completeCreate();
                     QCOMPARE(settings->property("width").toInt(), path.endsWith(QLatin1String("pane.conf")) ? 7 : 1);
                     break;
                 }
                 case QtReader::FolderChooser:
                     break;
                 }
                 stepped = true;
             }),
             0);
    QVERIFY(stepped);
}

// Another program replaces a store's file while the program reads it, without pause (a
// crafted copy renamed over it, then a sound one, again and again), or a value lands in
// the preferences' file after the quit's check, before its write: Qt decodes only what
// the guard checked, and the preference changed just before the quit is in the file.
enum class Race {
    StoreRead,   // the program's own store read
    QtStoreRead, // Qt's store, read by each file dialog made
    QuitWrite,   // the preferences written at the quit
    QuitBesideOther, // written at the quit while another program writes the store
};

namespace {

// Until the condition holds, or a minute has gone (false).
bool waitUntil(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(60000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

// Writes text to path the way an editor or a sync tool does: a new file renamed over it.
void renameOver(const QString &path, const QByteArray &text)
{
    const QByteArray copy = QFile::encodeName(path + QStringLiteral(".swap"));
    const int fd = ::open(copy.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    if (written)
        ::rename(copy.constData(), QFile::encodeName(path).constData());
}

} // namespace

void TestSettingsGuard::typedValueLandsAfterCheck_data()
{
    QTest::addColumn<int>("race");
    QTest::newRow("program's store read while renamed over") << int(Race::StoreRead);
    QTest::newRow("Qt's store read by file dialogs while renamed over") << int(Race::QtStoreRead);
    QTest::newRow("preference written at the quit, value after the check") << int(Race::QuitWrite);
    QTest::newRow("preference written at the quit, another program's write beside it") << int(Race::QuitBesideOther);
}

void TestSettingsGuard::typedValueLandsAfterCheck()
{
    QFETCH(int, race);
    const QString ini = QStringLiteral(".config/Havrel/Tolvan.ini");
    if (!qEnvironmentVariableIsSet(kChildSwitch)) {
        TestSupport::TempHome home;
        QVERIFY(TestSupport::writeFile(home.filePath(QString::fromLatin1(kOwnFile)), kServices));
        QVERIFY(TestSupport::writeFile(home.filePath(ini), "[%General]\nOnboardingCompleted=true\n"));
        QVERIFY(TestSupport::writeFile(home.filePath(QString::fromLatin1(kQtStore)), "[FileDialog]\nviewMode=Detail\n"));
        QByteArray output;
        const bool passed =
            runChild(QStringLiteral("typedValueLandsAfterCheck"), home.filePath(QStringLiteral("xdg")), false, &output);
        if (!passed) {
            for (const QByteArray &line : output.split('\n'))
                qInfo().noquote() << line;
        }
        QVERIFY2(passed, "a reader of the file did not end cleanly under the limit");
        if (Race(race) == Race::QuitWrite) {
            const QByteArray after = TestSupport::readFile(home.filePath(ini));
            QVERIFY2(after.contains("OfflineMode=true") && !after.contains("crafted="), after.constData());
        }
        // The user's change and the other program's are both kept, its typed value not.
        if (Race(race) == Race::QuitBesideOther) {
            const QByteArray after = TestSupport::readFile(home.filePath(ini));
            QVERIFY2(after.contains("OfflineMode=true") && after.contains("written=beside") && !after.contains("crafted="),
                     after.constData());
        }
        return;
    }

    SettingsFile::guardStores();
    if (Race(race) == Race::QuitWrite) {
        const QString file = QDir::home().filePath(ini);
        AppSettings *settings = AppSettings::instance();
        QVERIFY(!settings->offlineMode());
        // Another Qt program holds the file's lock, as Qt does while it reads and writes
        // the file: a value lands, and once the quit's check has cleaned it, lands again.
        std::atomic<bool> holding{false};
        std::atomic<bool> landedAfter{false};
        std::thread other([&] {
            QLockFile lock(file + QStringLiteral(".lock"));
            if (!lock.tryLock(0))
                return;
            landValue(file, "%General");
            holding = true;
            if (waitUntil([&] { return !TestSupport::readFile(file).contains("crafted="); }))
                landedAfter = landValue(file, "%General");
            lock.unlock();
        });
        QVERIFY(waitUntil([&] { return holding.load(); }));
        settings->setOfflineMode(true);
        // The quit's write, as AppStartup::shutdown makes it.
        settings->sync();
        other.join();
        QVERIFY(landedAfter);
        return;
    }

    if (Race(race) == Race::QuitBesideOther) {
        const QString file = QDir::home().filePath(ini);
        AppSettings *settings = AppSettings::instance();
        const QString copy = SettingsFile::storeFilePath(QSettings::IniFormat, QStringLiteral("Havrel"),
                                                         QStringLiteral("Tolvan"));
        QVERIFY(copy != file);
        // Another Qt program writes the store as Qt does, its lock held from its read to its
        // write: it reads the file as the quit's check last saw it, and writes once the
        // quit's write reached the program's copy (the quit then waits for the lock).
        std::atomic<bool> holding{false};
        std::atomic<bool> written{false};
        std::thread other([&] {
            QLockFile lock(file + QStringLiteral(".lock"));
            if (!lock.tryLock(0))
                return;
            const QByteArray before = TestSupport::readFile(file);
            holding = true;
            if (waitUntil([&] { return TestSupport::readFile(copy).contains("OfflineMode=true"); }))
                written = TestSupport::writeFile(file, before + "\n[Other]\nwritten=beside\ncrafted=" + kCrafted + "\n");
            lock.unlock();
        });
        QVERIFY(waitUntil([&] { return holding.load(); }));
        settings->setOfflineMode(true);
        // The quit's write, as AppStartup::shutdown makes it, and the guard's last look.
        settings->sync();
        other.join();
        QVERIFY(written);
        SettingsFile::releaseStores();
        return;
    }

    const QString file = QDir::home().filePath(QString::fromLatin1(Race(race) == Race::StoreRead ? kOwnFile : kQtStore));
    const QByteArray sound = TestSupport::readFile(file);
    const QByteArray crafted =
        sound + (Race(race) == Race::StoreRead ? "\n[Library]\n" : "\n[FileDialog]\n") + "crafted=" + kCrafted + "\n";
    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    std::thread other([&] {
        for (int n = 0; !stop; ++n) {
            renameOver(file, n % 2 ? sound : crafted);
            ++swaps;
        }
    });
    // Reads until many replacements fell among them.
    int reads = 0;
    while (reads < 200 || swaps < 2000) {
        if (Race(race) == Race::StoreRead) {
            NativeSettings settings;
            (void)settings.value(QStringLiteral("Library/listMode"));
        } else {
            QFileDialog dialog;
        }
        ++reads;
    }
    stop = true;
    other.join();
}

QTEST_MAIN(TestSettingsGuard)
#include "tst_settingsguard.moc"
