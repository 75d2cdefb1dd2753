// The program started on a desktop whose files Qt reads as settings files hold a typed
// value Qt would size at 64 GiB (a list of 2^31 - 1 variants), under an 8 GiB limit of
// address space: the desktop's theme settings (kdeglobals, read by Qt's theme for the
// desktop as the application object is made, and again when the desktop announces a
// change) and an icon theme's index (read when a file dialog looks up its icons). Each
// run is a child that starts the program from nothing, on the test display, so that Qt
// makes the theme it makes for the user. The program starts, opens its file dialog and
// ends; a file that must not be read is not (no desktop theme, or the icon theme without
// it), the log says why, and the file is left as it was. A sound icon theme is still
// the one icons come from. Every way Qt comes to make its theme for KDE is tried,
// another program renaming crafted and sound copies over the files without pause, an
// icon theme's index landing while the program runs, and theme names that lead out of
// the icon folders.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QThread>
#include <QTimer>
#include <QtCore/qcoreapplication.h>
#include <QtTest>

#include <cstdio>
#include <atomic>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <sys/resource.h>

#include "App/AppStartup.h"
#include "Storage/LibraryStartup.h"
#include "Utils/Logger.h"
#include "Utils/linux/QtDesktopFiles.h"

#include "PrivateBus.h"
#include "RunningProgram.h"
#include "TestSupport.h"

namespace {

// Set in the environment of a child: what it does once the window is up.
constexpr const char *kChildSwitch = "TOLVAN_DESKTOP_CHILD";
constexpr const char *kExpectedTheme = "TOLVAN_DESKTOP_THEME";
constexpr const char *kExpectedIcon = "TOLVAN_DESKTOP_ICON";
constexpr const char *kArguments = "TOLVAN_DESKTOP_ARGS";
// Set instead of the switch above: the file another program renames over while the
// child starts and opens a file dialog, again and again.
constexpr const char *kRaceSwitch = "TOLVAN_DESKTOP_RACE";
// For an index that comes later: where it lands (under the home), and whether it is sound.
constexpr const char *kLaterIndex = "TOLVAN_DESKTOP_LATER_INDEX";
constexpr const char *kLaterSound = "TOLVAN_DESKTOP_LATER_SOUND";

// Qt reads "@Variant" with its 4.0 stream: type 9 (a list of variants) and a count of
// 2^31 - 1, which Qt reserves room for before reading one.
const QByteArray kCrafted = QByteArrayLiteral("@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)");
const QByteArray kServices = "[models]\nhub_base=http://127.0.0.1:9\n[service]\napi_base=http://127.0.0.1:9\n";
constexpr const char *kKdeGlobals = ".config/kdeglobals";
constexpr const char *kIcons = ".local/share/icons/";

enum class Moment {
    Start,          // the program starts and ends
    FileDialog,     // the import's file dialog opened and closed
    SettingsChange, // a value lands in kdeglobals, then the desktop announces a change
    IndexComesLater, // an icon theme's index lands while the file dialog is open
};

class QuietPrompter : public StartupPrompter
{
public:
    void showMessage(Severity, const QString &title, const QString &, const QString &) override
    {
        std::printf("prompter message: %s\n", qPrintable(title));
    }
    KeyChoice askKeyNotFound(const QString &, bool) override { return KeyChoice::Quit; }
    bool askChooseOtherStorage(const QString &) override { return false; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    MissingChoice askLibraryNotFound(const QString &) override { return MissingChoice::Quit; }
    bool askYesNo(const QString &, const QString &) override { return false; }
    bool askOpenExistingLibrary(const QString &, const QString &) override { return false; }
    void beginMoveProgress(const QString &) override {}
    bool setMoveProgress(int) override { return true; }
    void endMoveProgress() override {}
};

// Turns the event loop until the condition holds; false when it does not within the bound.
bool waitFor(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(60000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
    return true;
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

// The child's program and what it does once the window is up.
AppStartup *s_program = nullptr;
std::function<void()> s_step;

// The application object is the program's own: the turns start as it is made.
void startTurns()
{
    auto *turns = new QTimer(QCoreApplication::instance());
    turns->setInterval(10);
    QObject::connect(turns, &QTimer::timeout, turns, [turns] {
        if (!s_program->engine() || s_program->engine()->rootObjects().isEmpty())
            return;
        turns->stop();
        s_step();
        QCoreApplication::quit();
    });
    turns->start();
}

// A small icon in the theme's folder, as a downloaded theme holds it.
bool writeIcon(const QString &path)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::darkBlue);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, "PNG");
}

// The import's file dialog opened, drawn with the icons of what it shows, and closed.
void showFileDialog(QQmlApplicationEngine *engine, const std::function<void(bool, const char *)> &expect,
                    const std::function<void(QFileDialog *)> &whileOpen = {})
{
    QObject *flow = childOfType(engine->rootObjects().constFirst(), "ImportFlow");
    expect(flow && QMetaObject::invokeMethod(flow, "openImportAudio"), "no import flow");
    expect(waitFor([] { return fileDialog() && fileDialog()->isVisible(); }), "no file dialog");
    if (QFileDialog *dialog = fileDialog()) {
        (void)dialog->grab();
        if (whileOpen)
            whileOpen(dialog);
        dialog->reject();
    }
    expect(waitFor([] { return !fileDialog(); }), "the file dialog did not go");
}

// A theme is installed while the file dialog is open (its index lands), and the user
// opens a folder of files of other kinds, whose icons Qt looks up then: in the theme, or
// the theme the desktop's inherits from. The next file dialog finds a sound theme's icon.
void indexComesLater(QQmlApplicationEngine *engine, const std::function<void(bool, const char *)> &expect)
{
    const bool sound = qEnvironmentVariableIsSet(kLaterSound);
    showFileDialog(engine, expect, [&](QFileDialog *dialog) {
        const QString index = QDir::home().filePath(qEnvironmentVariable(kLaterIndex));
        const QString folder = QFileInfo(index).absolutePath();
        expect(TestSupport::writeFile(index, "[Icon Theme]\nName=Later\nDirectories=16x16/mimetypes\n"
                                             "[16x16/mimetypes]\nSize=16\nType=Fixed\n"
                                             + (sound ? QByteArray() : "crafted=" + kCrafted + "\n")),
               "the index was not written");
        expect(writeIcon(folder + QStringLiteral("/16x16/mimetypes/tolvan-later.png")), "no icon");
        const QString others = QDir::home().filePath(QStringLiteral("Recordings"));
        for (const char *name : {"memo.mkv", "talk.flac", "call.opus"})
            expect(TestSupport::writeFile(others + QLatin1Char('/') + QLatin1String(name), "x"), "no file");
        dialog->setDirectory(others);
        expect(waitFor([dialog, others] { return dialog->directory().absolutePath() == others; }), "no folder");
        (void)dialog->grab();
        (void)QIcon::fromTheme(QStringLiteral("tolvan-later")).pixmap(16);
    });
    showFileDialog(engine, expect);
    if (sound)
        expect(!QIcon::fromTheme(QStringLiteral("tolvan-later")).isNull(), "the theme installed is not used");
}

// The child: the program from nothing (its application object is the program's own),
// the moment's step once its window is up, then the end.
int runChild()
{
    // Qt's theme for the desktop listens on the session bus: one of the child's own.
    TestSupport::PrivateSessionBus bus;
    const auto moment = Moment(qEnvironmentVariableIntValue(kChildSwitch));
    int failures = 0;
    const auto expect = [&failures](bool holds, const char *what) {
        if (!holds) {
            std::printf("child: %s\n", what);
            std::fflush(stdout);
            ++failures;
        }
    };
    char name[] = "Tolvan";
    QList<QByteArray> arguments = qgetenv(kArguments).split(' ');
    arguments.removeAll(QByteArray());
    std::vector<char *> argv{name};
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = int(argv.size()) - 1;
    QuietPrompter prompter;
    AppStartup::Options options;
    options.prompter = &prompter;
    AppStartup app(argc, argv.data(), options);
    s_program = &app;
    s_step = [&] {
        expect(QIcon::themeName() == qEnvironmentVariable(kExpectedTheme), "another icon theme than expected");
        if (moment == Moment::FileDialog) {
            QObject *flow = childOfType(app.engine()->rootObjects().constFirst(), "ImportFlow");
            expect(flow && QMetaObject::invokeMethod(flow, "openImportAudio"), "no import flow");
            expect(waitFor([] { return fileDialog() && fileDialog()->isVisible(); }), "no file dialog");
            const QString icon = qEnvironmentVariable(kExpectedIcon);
            if (!icon.isEmpty())
                expect(!QIcon::fromTheme(icon).isNull(), "the icon theme's icon is not found");
            if (fileDialog())
                fileDialog()->reject();
            expect(waitFor([] { return !fileDialog(); }), "the file dialog did not go");
        } else if (moment == Moment::IndexComesLater) {
            indexComesLater(app.engine(), expect);
        } else if (moment == Moment::SettingsChange) {
            const QString file = QDir::home().filePath(QString::fromLatin1(kKdeGlobals));
            TestSupport::writeFile(file, TestSupport::readFile(file) + "[General]\ncrafted=" + kCrafted + "\n");
            // From another connection, as the desktop's settings service sends it.
            QDBusConnection desktop = QDBusConnection::connectToBus(bus.address(), QStringLiteral("desktop"));
            QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                              QStringLiteral("org.freedesktop.portal.Settings"),
                                                              QStringLiteral("SettingChanged"));
            changed << QStringLiteral("org.kde.kdeglobals.General") << QStringLiteral("ColorScheme")
                    << QVariant::fromValue(QDBusVariant(QStringLiteral("BreezeDark")));
            expect(desktop.send(changed), "the change was not sent");
            expect(waitFor([] { return TestSupport::logText().contains("change of its settings is not taken"); }),
                   "the change was not turned away");
        }
    };
    qAddPreRoutine(startTurns);
    const int status = app.run();
    std::fflush(stdout);
    return status != 0 ? status : failures;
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

// The race's child: another program renames a crafted copy and a sound one over the
// file without pause while the program's first steps run again and again: the
// desktop's theme settled, the application object made, the icon themes guarded and a
// file dialog made, which looks up the theme's icons.
int runRaceChild()
{
    TestSupport::PrivateSessionBus bus;
    const QString file = QDir::home().filePath(qEnvironmentVariable(kRaceSwitch));
    const QByteArray sound = TestSupport::readFile(file);
    const QByteArray crafted = sound + "\ncrafted=" + kCrafted + "\n";
    std::atomic<bool> stop{false};
    std::thread other([&] {
        for (int n = 0; !stop; ++n)
            renameOver(file, n % 2 ? sound : crafted);
    });
    for (int n = 0; n < 40; ++n) {
        QGuiApplication::setDesktopSettingsAware(true);
        char name[] = "Tolvan";
        char *argv[] = {name, nullptr};
        int argc = 1;
        QtDesktopFiles::settleTheme(argc, argv);
        QApplication app(argc, argv);
        QtDesktopFiles::applicationMade();
        QtDesktopFiles::guardIconThemes();
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        (void)QIcon::fromTheme(QStringLiteral("tolvan-check")).pixmap(16);
    }
    stop = true;
    other.join();
    std::printf("child: ended\n");
    std::fflush(stdout);
    return 0;
}

} // namespace

class TestDesktopFiles : public QObject
{
    Q_OBJECT
private slots:
    void desktopFileBeforeQtReads_data();
    void desktopFileBeforeQtReads();
    void everyWayToQtsKdeTheme_data();
    void everyWayToQtsKdeTheme();
    void desktopFileRenamedOver_data();
    void desktopFileRenamedOver();
    void iconThemeIndexComesLater_data();
    void iconThemeIndexComesLater();
    void themeNamedOutsideTheIconFolders_data();
    void themeNamedOutsideTheIconFolders();

private:
    // The program started in a child on the test display with these desktop files.
    void runProgram(const QByteArray &desktop, const QByteArray &version, const QByteArray &qtTheme,
                    const QByteArray &kdeGlobals, const QString &file, const QByteArray &text, int moment,
                    const QString &theme, const QByteArray &logged, const QByteArray &arguments = {},
                    const QByteArray &session = {}, const QString &race = {},
                    const QList<std::pair<QString, QByteArray>> &more = {});
};

void TestDesktopFiles::desktopFileBeforeQtReads_data()
{
    QTest::addColumn<QByteArray>("desktop");     // XDG_CURRENT_DESKTOP
    QTest::addColumn<QByteArray>("version");     // KDE_SESSION_VERSION
    QTest::addColumn<QByteArray>("qtTheme");     // QT_QPA_PLATFORMTHEME
    QTest::addColumn<QByteArray>("kdeGlobals");  // the desktop's theme settings
    QTest::addColumn<QString>("file");           // the file that holds the value, or none
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("moment");
    QTest::addColumn<QString>("theme");          // the icon theme Qt looks icons up in
    QTest::addColumn<QByteArray>("logged");

    const QByteArray icons = "[Icons]\nTheme=Downloaded\n";
    const QByteArray crafted = "crafted=" + kCrafted + "\n";
    const QString downloaded = QString::fromLatin1(kIcons) + QStringLiteral("Downloaded/index.theme");
    const QByteArray index = "[Icon Theme]\nName=Downloaded\nDirectories=16x16/actions\n";
    const QByteArray withoutTheme = "kdeglobals holds a value Qt would decode and is not read";
    const QByteArray withoutIndex = "holds a value Qt would decode and is not read; the theme is used without it";

    // Read as the application object is made: the program starts without the desktop's
    // theme (and so with Qt's fallback icon theme).
    QTest::newRow("kdeglobals at start, Plasma 5") << QByteArray("KDE") << QByteArray("5") << QByteArray()
                                                   << "[General]\nColorScheme=BreezeLight\nwidgetStyle=" + kCrafted
                                                          + "\n" + icons
                                                   << QString() << QByteArray() << int(Moment::Start)
                                                   << QStringLiteral("hicolor") << withoutTheme;
    QTest::newRow("kdeglobals at start, Plasma 6 colours")
        << QByteArray("KDE") << QByteArray("6") << QByteArray() << icons + "[Colors:Button]\nBackgroundNormal=" + kCrafted + "\n"
        << QString() << QByteArray() << int(Moment::Start) << QStringLiteral("hicolor") << withoutTheme;
    QTest::newRow("kdeglobals at start, Qt's theme named") << QByteArray("X-Other") << QByteArray("5") << QByteArray("kde")
                                                          << icons + "[KDE]\n" + crafted << QString() << QByteArray()
                                                          << int(Moment::Start) << QStringLiteral("hicolor") << withoutTheme;
    // Read again when the desktop announces a change: the change is not taken.
    QTest::newRow("kdeglobals while running") << QByteArray("KDE") << QByteArray("5") << QByteArray() << icons
                                              << QString() << QByteArray() << int(Moment::SettingsChange)
                                              << QStringLiteral("Downloaded") << QByteArray("not taken");
    // Icon themes, read as the file dialog looks up its icons: the desktop's, a theme it
    // inherits from, and Qt's fallback theme in the user's folder on any desktop.
    QTest::newRow("desktop's icon theme") << QByteArray("KDE") << QByteArray("5") << QByteArray() << icons << downloaded
                                          << index + crafted << int(Moment::FileDialog) << QStringLiteral("Downloaded")
                                          << withoutIndex;
    QTest::newRow("inherited icon theme") << QByteArray("KDE") << QByteArray("6") << QByteArray() << icons
                                          << QString::fromLatin1(kIcons) + QStringLiteral("Parent/index.theme")
                                          << "[Icon Theme]\nName=Parent\n" + crafted << int(Moment::FileDialog)
                                          << QStringLiteral("Downloaded") << withoutIndex;
    QTest::newRow("fallback icon theme, no desktop") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                                     << QString::fromLatin1(kIcons) + QStringLiteral("hicolor/index.theme")
                                                     << "[Icon Theme]\nName=Hicolor\n" + crafted << int(Moment::FileDialog)
                                                     << QStringLiteral("hicolor") << withoutIndex;
    // Nothing to refuse: the desktop's theme and its icon theme are the ones used.
    QTest::newRow("sound files") << QByteArray("KDE") << QByteArray("6") << QByteArray() << icons << QString()
                                 << QByteArray() << int(Moment::FileDialog) << QStringLiteral("Downloaded") << QByteArray();
}

// Every way Qt comes to make its theme for KDE, and every folder that theme reads its
// settings from: the desktop's names (XDG_CURRENT_DESKTOP among others, DESKTOP_SESSION
// and the session's desktop entry), the theme named by -platformtheme over
// QT_QPA_PLATFORMTHEME, the system's folders of XDG_CONFIG_DIRS, and KDE 4's own
// folders. A session's desktop entry Qt reads as a settings file too.
void TestDesktopFiles::everyWayToQtsKdeTheme_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("qtTheme");
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QByteArray>("session"); // DESKTOP_SESSION, "~/" for the home
    QTest::addColumn<QString>("file");       // a file under the home
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("logged");

    const QByteArray crafted = "[KDE]\nSingleClick=" + kCrafted + "\n";
    const QByteArray withoutTheme = "The user's kdeglobals holds a value Qt would decode and is not read";
    const QString kdeglobals = QString::fromLatin1(kKdeGlobals);
    QTest::newRow("-platformtheme kde") << QByteArray("X-Other") << QByteArray("5") << QByteArray() << QByteArray("-platformtheme kde")
                                        << QByteArray() << kdeglobals << crafted << withoutTheme;
    QTest::newRow("--platformtheme kde over another") << QByteArray() << QByteArray("6") << QByteArray("generic")
                                                      << QByteArray("--platformtheme kde") << QByteArray() << kdeglobals
                                                      << crafted << withoutTheme;
    QTest::newRow("X-KDE") << QByteArray("X-KDE") << QByteArray("5") << QByteArray() << QByteArray() << QByteArray()
                           << kdeglobals << crafted << withoutTheme;
    QTest::newRow("KDE among other names") << QByteArray("Other:KDE") << QByteArray("6") << QByteArray() << QByteArray()
                                           << QByteArray() << kdeglobals << crafted << withoutTheme;
    QTest::newRow("DESKTOP_SESSION kde") << QByteArray() << QByteArray("5") << QByteArray() << QByteArray()
                                         << QByteArray("kde") << kdeglobals << crafted << withoutTheme;
    QTest::newRow("DESKTOP_SESSION's entry names KDE")
        << QByteArray() << QByteArray("6") << QByteArray() << QByteArray() << QByteArray("~/sessions/plasma")
        << kdeglobals << crafted << withoutTheme;
    QTest::newRow("XDG_CONFIG_DIRS") << QByteArray("KDE") << QByteArray("6") << QByteArray() << QByteArray()
                                     << QByteArray() << QStringLiteral("xdg/kdeglobals") << crafted
                                     << QByteArray("A system kdeglobals holds a value Qt would decode and is not read");
    QTest::newRow("KDE 4, the home's .kde4") << QByteArray("KDE") << QByteArray("4") << QByteArray() << QByteArray()
                                             << QByteArray() << QStringLiteral(".kde4/share/config/kdeglobals") << crafted
                                             << QByteArray("Qt's theme for KDE 4 reads its settings where no checked copy");
    QTest::newRow("session's desktop entry") << QByteArray() << QByteArray("5") << QByteArray() << QByteArray()
                                             << QByteArray("~/sessions/crafted") << QStringLiteral("sessions/crafted.desktop")
                                             << "[Desktop Entry]\nDesktopNames=" + kCrafted + "\n"
                                             << QByteArray("The session's desktop entry holds a value Qt would decode");
}

void TestDesktopFiles::everyWayToQtsKdeTheme()
{
    QFETCH(QByteArray, desktop);
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, qtTheme);
    QFETCH(QByteArray, arguments);
    QFETCH(QByteArray, session);
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, logged);
    runProgram(desktop, version, qtTheme, "[Icons]\nTheme=Downloaded\n", file, text, int(Moment::Start),
               QStringLiteral("hicolor"), logged, arguments, session);
}

// Another program renames a crafted copy and a sound one over the desktop's file
// without pause: each start reads the desktop's theme settings, each file dialog the
// icon theme's index, and the program survives every one.
void TestDesktopFiles::desktopFileRenamedOver_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("qtTheme");
    QTest::newRow("kdeglobals, at each start") << QString::fromLatin1(kKdeGlobals) << QByteArray();
    // The portal's theme makes Qt's theme for the desktop beneath its own.
    QTest::newRow("kdeglobals under the portal's theme, at each start")
        << QString::fromLatin1(kKdeGlobals) << QByteArray("xdgdesktopportal");
    QTest::newRow("icon theme's index, at each file dialog")
        << QString::fromLatin1(kIcons) + QStringLiteral("Downloaded/index.theme") << QByteArray();
}

void TestDesktopFiles::desktopFileRenamedOver()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, qtTheme);
    runProgram("KDE", "5", qtTheme, "[Icons]\nTheme=Downloaded\n", {}, {}, int(Moment::Start),
               QStringLiteral("Downloaded"), {}, {}, {}, file);
}

// An icon theme's index that is not there when the program looks (a theme installed
// while it runs, its folder made first or not at all), and theme names that lead out of
// the icon folders: Qt looks up each theme when it needs an icon of it, in the file
// dialog as it shows files of a kind it has not shown yet, and reads only checked copies.
void TestDesktopFiles::iconThemeIndexComesLater_data()
{
    QTest::addColumn<QByteArray>("kdeGlobals");
    QTest::addColumn<QString>("index"); // where the index lands while the dialog is open
    QTest::addColumn<QString>("folder"); // made at start (the theme's folder), or none
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QByteArray>("logged");

    const QByteArray later = "[Icons]\nTheme=Later\n";
    const QByteArray downloaded = "[Icons]\nTheme=Downloaded\n";
    const QString icons = QString::fromLatin1(kIcons);
    const QByteArray refused = "holds a value Qt would decode and is not read; the theme is used without it";
    QTest::newRow("desktop's theme, folder made first") << later << icons + "Later/index.theme" << icons + "Later"
                                                        << false << QStringLiteral("Later") << refused;
    QTest::newRow("desktop's theme in ~/.icons, folder made first")
        << later << QStringLiteral(".icons/Later/index.theme") << QStringLiteral(".icons/Later") << false
        << QStringLiteral("Later") << refused;
    QTest::newRow("desktop's theme in a system folder, folder made first")
        << later << QStringLiteral("data/icons/Later/index.theme") << QStringLiteral("data/icons/Later") << false
        << QStringLiteral("Later") << refused;
    QTest::newRow("inherited theme, folder made first") << downloaded << icons + "Parent/index.theme"
                                                        << icons + "Parent" << false << QStringLiteral("Downloaded")
                                                        << refused;
    QTest::newRow("inherited theme, no folder at start") << downloaded << icons + "Parent/index.theme" << QString()
                                                         << false << QStringLiteral("Downloaded") << refused;
    // A sound theme installed while the program runs is used from the next file dialog.
    QTest::newRow("sound theme, no folder at start") << later << icons + "Later/index.theme" << QString() << true
                                                     << QStringLiteral("Later") << QByteArray();
}

void TestDesktopFiles::iconThemeIndexComesLater()
{
    QFETCH(QByteArray, kdeGlobals);
    QFETCH(QString, index);
    QFETCH(QString, folder);
    QFETCH(bool, sound);
    QFETCH(QString, theme);
    QFETCH(QByteArray, logged);
    qputenv(kLaterIndex, index.toLocal8Bit());
    if (sound)
        qputenv(kLaterSound, "1");
    else
        qunsetenv(kLaterSound);
    // The inherited theme comes later, and a system folder of themes is one of the home's.
    QList<std::pair<QString, QByteArray>> more{{QString::fromLatin1(kIcons) + QStringLiteral("Parent/index.theme"), {}},
                                               {QStringLiteral("data/icons/"), "folder"}};
    if (!folder.isEmpty())
        more.append({folder + QLatin1Char('/'), "folder"});
    runProgram("KDE", "5", {}, kdeGlobals, {}, {}, int(Moment::IndexComesLater), theme, logged, {}, {}, {}, more);
}

// Theme names that lead out of the icon folders: a parent named by a path in a theme's
// index, and the desktop's theme named by one, each to an index Qt would decode.
void TestDesktopFiles::themeNamedOutsideTheIconFolders_data()
{
    QTest::addColumn<QByteArray>("kdeGlobals");
    QTest::addColumn<QByteArray>("inherits");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QByteArray>("logged");
    const QByteArray outside = "../../../../../../../../../../../../~/outside";
    QTest::newRow("parent theme") << QByteArray("[Icons]\nTheme=Downloaded\n") << outside
                                  << QStringLiteral("Downloaded")
                                  << QByteArray("names a parent theme outside the icon folders and is not read");
    QTest::newRow("parent theme among others, blank") << QByteArray("[Icons]\nTheme=Downloaded\n")
                                                      << QByteArray("hicolor,\" \"") << QStringLiteral("Downloaded")
                                                      << QByteArray("names a parent theme outside the icon folders");
    QTest::newRow("desktop's theme") << "[Icons]\nTheme=" + outside + "\n" << QByteArray("Parent")
                                     << QStringLiteral("breeze")
                                     << QByteArray("the desktop names an icon theme outside the icon folders");
}

void TestDesktopFiles::themeNamedOutsideTheIconFolders()
{
    QFETCH(QByteArray, kdeGlobals);
    QFETCH(QByteArray, inherits);
    QFETCH(QString, theme);
    QFETCH(QByteArray, logged);
    const QByteArray crafted = "[Icon Theme]\nName=Outside\ncrafted=" + kCrafted + "\n";
    // A blank parent is the folder of themes itself.
    runProgram("KDE", "5", {}, kdeGlobals, {}, {}, int(Moment::FileDialog), theme, logged, {}, {}, {},
               {{QString::fromLatin1(kIcons) + QStringLiteral("Downloaded/index.theme"),
                 "[Icon Theme]\nName=Downloaded\nInherits=" + inherits
                     + "\nDirectories=16x16/actions\n[16x16/actions]\nSize=16\nType=Fixed\n"},
                {QStringLiteral("outside/index.theme"), crafted},
                {QString::fromLatin1(kIcons) + QStringLiteral("index.theme"), crafted}});
}

void TestDesktopFiles::desktopFileBeforeQtReads()
{
    QFETCH(QByteArray, desktop);
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, qtTheme);
    QFETCH(QByteArray, kdeGlobals);
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(int, moment);
    QFETCH(QString, theme);
    QFETCH(QByteArray, logged);
    runProgram(desktop, version, qtTheme, kdeGlobals, file, text, moment, theme, logged);
}

void TestDesktopFiles::runProgram(const QByteArray &desktop, const QByteArray &version, const QByteArray &qtTheme,
                                  const QByteArray &kdeGlobals, const QString &file, const QByteArray &text, int moment,
                                  const QString &theme, const QByteArray &logged, const QByteArray &arguments,
                                  const QByteArray &session, const QString &race,
                                  const QList<std::pair<QString, QByteArray>> &more)
{
    TestSupport::TempHome home;
    // "~/" in the desktop's files is the home, reached from the root by a relative path.
    const auto inHome = [&home](QByteArray bytes) {
        return bytes.replace("~/", QFile::encodeName(home.path()).mid(1) + '/');
    };
    QVERIFY(TestSupport::writeProgramSettings(home.path()));
    QVERIFY(TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel Labs/Tolvan.conf")), kServices));
    if (!kdeGlobals.isEmpty())
        QVERIFY(TestSupport::writeFile(home.filePath(QString::fromLatin1(kKdeGlobals)), inHome(kdeGlobals)));
    // The downloaded theme (inheriting from another), with an icon of its own.
    const QString themes = home.filePath(QString::fromLatin1(kIcons));
    QVERIFY(TestSupport::writeFile(themes + QStringLiteral("Downloaded/index.theme"),
                                   "[Icon Theme]\nName=Downloaded\nInherits=Parent\nDirectories=16x16/actions\n"
                                   "[16x16/actions]\nSize=16\nType=Fixed\n"));
    QVERIFY(writeIcon(themes + QStringLiteral("Downloaded/16x16/actions/tolvan-check.png")));
    QVERIFY(TestSupport::writeFile(themes + QStringLiteral("Parent/index.theme"), "[Icon Theme]\nName=Parent\n"));
    if (!file.isEmpty())
        QVERIFY(TestSupport::writeFile(home.filePath(file), text));

    // More of the desktop's files: an empty text takes the file's folder away, a path
    // ending in a slash is a folder.
    for (const auto &[path, bytes] : more) {
        const QString where = home.filePath(path);
        if (path.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(where));
        else if (bytes.isEmpty())
            QVERIFY(QDir(QFileInfo(where).absolutePath()).removeRecursively());
        else
            QVERIFY(TestSupport::writeFile(where, inHome(bytes)));
    }

    // The session's entries, one naming the desktop.
    QVERIFY(TestSupport::writeFile(home.filePath(QStringLiteral("sessions/plasma.desktop")),
                                   "[Desktop Entry]\nName=Plasma\nDesktopNames=KDE\n"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (race.isEmpty())
        env.insert(QString::fromLatin1(kChildSwitch), QString::number(moment));
    else
        env.insert(QString::fromLatin1(kRaceSwitch), race);
    env.insert(QString::fromLatin1(kArguments), QString::fromLatin1(arguments));
    env.insert(QString::fromLatin1(kExpectedTheme), theme);
    if (theme == QLatin1String("Downloaded") && file.isEmpty() && logged.isEmpty())
        env.insert(QString::fromLatin1(kExpectedIcon), QStringLiteral("tolvan-check"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("xdg")));
    // A system folder of data (and of icon themes) the test may write.
    env.insert(QStringLiteral("XDG_DATA_DIRS"), home.filePath(QStringLiteral("data")) + QStringLiteral(":/usr/local/share:/usr/share"));
    for (const auto &[name, value] : {std::pair{"XDG_CURRENT_DESKTOP", desktop}, std::pair{"KDE_SESSION_VERSION", version},
                                      std::pair{"QT_QPA_PLATFORMTHEME", qtTheme}}) {
        if (value.isEmpty())
            env.remove(QString::fromLatin1(name));
        else
            env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    for (const char *name : {"KDE_FULL_SESSION", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDEHOME", "KDEDIRS"})
        env.remove(QString::fromLatin1(name));
    if (!session.isEmpty())
        env.insert(QStringLiteral("DESKTOP_SESSION"),
                   QString::fromLocal8Bit(session).replace(QLatin1String("~/"), home.path() + QLatin1Char('/')));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([] {
        const rlimit limit{8ull << 30, 8ull << 30};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    child.start(QCoreApplication::applicationFilePath(), {});
    const bool finished = child.waitForFinished(240000);
    const QByteArray output = child.readAll();
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (!passed) {
        for (const QByteArray &line : output.split('\n'))
            qInfo().noquote() << line;
    }
    QVERIFY2(passed, "the program did not start, show its file dialog and end cleanly under the limit");
    // Qt read the checked copies beside links to the user's folders: those stay whole.
    QVERIFY(QFile::exists(home.filePath(QStringLiteral(".config/Havrel Labs/Tolvan.conf"))));
    if (!race.isEmpty()) {
        QVERIFY2(output.contains("child: ended"), output.constData());
        return;
    }
    QVERIFY(!output.contains("prompter message"));

    QByteArray log;
    for (const QFileInfo &entry :
         QDir(home.filePath(QStringLiteral(".local/share/Havrel Labs/Tolvan/logs"))).entryInfoList(QDir::Files))
        log += TestSupport::readFile(entry.absoluteFilePath());
    if (logged.isEmpty()) {
        QVERIFY2(!log.contains("Desktop:") && !log.contains("Icons:"), log.right(2000).constData());
        return;
    }
    QVERIFY2(log.contains(logged), log.right(2000).constData());
    // A theme's folder is named by its tag, never by its name.
    for (const QByteArray &line : log.split('\n')) {
        if (line.contains("Icons:"))
            QVERIFY2(!line.contains("Downloaded") && !line.contains("Parent") && !line.contains(".local"), line.constData());
    }
    // The desktop's files are never written.
    if (!file.isEmpty())
        QCOMPARE(TestSupport::readFile(home.filePath(file)), text);
    else if (moment != int(Moment::SettingsChange))
        QCOMPARE(TestSupport::readFile(home.filePath(QString::fromLatin1(kKdeGlobals))), inHome(kdeGlobals));
}

int main(int argc, char **argv)
{
    // A child starts the program before any application object exists, as the user does.
    if (qEnvironmentVariableIsSet(kChildSwitch))
        return runChild();
    if (qEnvironmentVariableIsSet(kRaceSwitch))
        return runRaceChild();
    QCoreApplication app(argc, argv);
    TestSupport::setAppNames();
    TestDesktopFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopfiles.moc"
