// The Security switch in the running program: turned on, "Restart Now", and the program
// that starts in its place encrypts the library with the keyring's key; turned off in a
// program started on the encrypted library, and the next one decrypts it.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/types.h>
#include <memory>

#include "Storage/DatabaseManager.h"
#include "Storage/DbKeyProvider.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"

#include "LibrarySeed.h"
#include "PrivatePulse.h"
#include "RunningProgram.h"
#include "TestSupport.h"

using TestSupport::RunningProgram;

namespace {

constexpr int kTopBarMiddle = 36;
constexpr int kPageTop = 152; // the top bar and the settings header above the page
constexpr QRgb kAccent = qRgb(0x16, 0x6C, 0xCF);
constexpr QRgb kSwitchOffTrack = qRgb(0xE7, 0xE0, 0xEC);
constexpr QRgb kPrimaryButton = qRgb(0x16, 0xCF, 0x4A);
// The most a step of the program may take: a start, a restart, a page drawn. Only a
// bound; with every core busy a start alone can take a minute.
constexpr int kProgramMs = 180000;

QString databasePath()
{
    return TestSupport::programLibraryFolder() + QStringLiteral("/.tolvan.sqlite3");
}

QString logText()
{
    QString text;
    const QDir logs(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                    + QStringLiteral("/Havrel Labs/Tolvan/logs"));
    for (const QString &name : logs.entryList({QStringLiteral("tolvan_*.log")}, QDir::Files, QDir::Name))
        text += QString::fromUtf8(TestSupport::readFile(logs.filePath(name)));
    return text;
}

// The program started in the home by another process (the restart), if one runs.
qint64 relaunchedProgram(qint64 except)
{
    const QByteArray home = "HOME=" + qgetenv("HOME");
    const QString executable = QFileInfo(QStringLiteral(TOLVAN_EXECUTABLE)).canonicalFilePath();
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || pid == except)
            continue;
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() != executable)
            continue;
        if (TestSupport::readFile(QStringLiteral("/proc/%1/environ").arg(pid)).split('\0').contains(home))
            return pid;
    }
    return -1;
}

bool waitGone(qint64 pid, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid))) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(100);
    }
    return true;
}

// What sqlcipher's own shell reads from the database with the key given (none: plain).
TestSupport::ToolResult sqlcipher(const QString &key, const QString &sql)
{
    const QByteArray script = (key.isEmpty() ? QString() : QStringLiteral("PRAGMA key = '%1';\n").arg(key)).toUtf8()
                              + sql.toUtf8() + '\n';
    return TestSupport::run(QStringLiteral("sqlcipher"), {databasePath()}, 30000, script);
}

// Files below the folder that hold the text.
QStringList filesHolding(const QString &folder, const QByteArray &text)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).size() < 64 * 1024 * 1024 && TestSupport::readFile(path).contains(text))
            found << path;
    }
    return found;
}

// Rows and how many of them the search finds, read with the store.
QPair<int, int> rowsAndHits(const QString &key, const QString &word)
{
    DatabaseManager database;
    if (!database.init(databasePath(), key))
        return {-1, -1};
    RecordingManager store;
    if (!store.init(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)))
        return {-2, -2};
    QSqlQuery count(QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
    const int rows = count.exec(QStringLiteral("SELECT count(*) FROM recordings")) && count.next() ? count.value(0).toInt()
                                                                                                  : -3;
    return {rows, int(store.searchRecordings(word).size())};
}

// The first word of five letters or more in the first recording's transcript.
QString searchWord()
{
    DatabaseManager database;
    if (!database.init(databasePath(), QString()))
        return {};
    QSqlQuery q(QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
    if (!q.exec(QStringLiteral("SELECT transcription FROM recordings ORDER BY id LIMIT 1")) || !q.next())
        return {};
    static const QRegularExpression word(QStringLiteral("\\b[a-z]{5,}\\b"));
    return word.match(q.value(0).toString()).captured(0);
}

// Turns the wheel over the page until it stops moving; the picture of its end.
QImage scrollToEnd(const RunningProgram &program, const QString &path)
{
    QImage last = program.grab(path);
    for (int i = 0; i < 10 && !last.isNull(); ++i) {
        program.wheel(last.width() / 2, last.height() / 2, 150);
        QTest::qWait(700);
        const QImage now = program.grab(path);
        if (now == last)
            break;
        last = now;
    }
    return last;
}

// Scrolls to the end until the picture shows what `found` looks for: a starved
// program can draw the scroll, or a banner it has just shown, well after a grab.
QImage scrollUntil(const RunningProgram &program, const QString &path, const std::function<bool(const QImage &)> &found,
                   int timeoutMs = kProgramMs)
{
    QElapsedTimer timer;
    timer.start();
    QImage page = scrollToEnd(program, path);
    while (!found(page) && timer.elapsed() < timeoutMs) {
        QTest::qWait(500);
        page = scrollToEnd(program, path);
    }
    return page;
}

} // namespace

class TestSettingsApp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::setAppNames();
        registerQSQLCipherDriver();
    }
    void encryptionSwitchAndRestart();

private:
    // Opens the settings with the gear, scrolls to the end and turns the Security switch
    // from the state the step names ("on": it was off).
    bool turnEncryptionSwitch(RunningProgram &program, const TestSupport::TempHome &home, const QString &step);
    // Starts the program (the `started`-th start of the run), turns the switch, restarts
    // from the banner, and waits for the program that follows to log `applied` and show
    // its window; that one is ended.
    bool switchAndRestart(const TestSupport::TempHome &home, const QString &step, int started, const QString &applied);
};

bool TestSettingsApp::turnEncryptionSwitch(RunningProgram &program, const TestSupport::TempHome &home,
                                           const QString &step)
{
    const QImage library = program.grab(home.filePath(step + QStringLiteral("-library.png")));
    if (library.isNull())
        return false;
    // The gear: the top bar's last item, 38 pixels wide, 20 from the right edge; framed
    // in blue while the settings show.
    const QPoint gear(library.width() - 20 - 19, kTopBarMiddle);
    const auto opened = [&](const QImage &image) {
        return !image.isNull() && (image.pixel(gear.x() - 19, gear.y()) & 0xFFFFFF) == (kAccent & 0xFFFFFF);
    };
    // A window just shown may miss its first click: clicked again while it stays closed.
    QImage page;
    for (int attempt = 0; attempt < 3 && !opened(page); ++attempt) {
        if (!program.click(gear.x(), gear.y()))
            return false;
        QElapsedTimer opening;
        opening.start();
        do {
            QTest::qWait(300);
            page = program.grab(home.filePath(step + QStringLiteral("-settings.png")));
        } while (!opened(page) && opening.elapsed() < 20000);
    }
    if (!opened(page)) {
        qWarning("the gear did not open the settings");
        return false;
    }
    // The Security section is the page's last: its switch is the lowest.
    const QRgb was = step == u"off" ? kAccent : kSwitchOffTrack;
    const QImage before = scrollUntil(program, home.filePath(step + QStringLiteral("-security.png")),
                                      [&](const QImage &page) { return !TestSupport::lowestArea(page, was, 20, kPageTop).isNull(); });
    const QPoint track = TestSupport::lowestArea(before, was, 20, kPageTop);
    if (track.isNull() || !program.click(track.x(), track.y())) {
        qWarning("no switch at the end of the page");
        return false;
    }
    // Away from the switch, whose colour changes under the pointer.
    program.moveMouse(before.width() - 60, track.y());
    // Turned: its former colour is gone from there.
    const auto turned = [&] {
        const QImage after = program.grab(home.filePath(step + QStringLiteral("-turned.png")));
        const QPoint still = TestSupport::lowestArea(after, was, 20, kPageTop);
        return !after.isNull() && (still.isNull() || std::abs(still.y() - track.y()) >= 6);
    };
    if (!QTest::qWaitFor(turned, kProgramMs)) {
        qWarning("the switch did not turn");
        return false;
    }
    return true;
}

// Keeps the pictures of a failed run beside the test, for a person to look at.
static void keepPictures(const TestSupport::TempHome &home)
{
    const QDir kept(QDir::currentPath() + QStringLiteral("/tst_settings_app-pictures"));
    kept.mkpath(QStringLiteral("."));
    for (const QString &name : QDir(home.path()).entryList({QStringLiteral("*.png")}, QDir::Files)) {
        QFile::remove(kept.filePath(name));
        QFile::copy(home.filePath(name), kept.filePath(name));
    }
    qInfo().noquote() << "pictures in" << kept.path();
}

// "Restart Now" in the banner that appeared under the switch.
static bool clickRestartNow(RunningProgram &program, const TestSupport::TempHome &home, const QString &step)
{
    const QImage probe = program.grab(home.filePath(step + QStringLiteral("-probe.png")));
    if (probe.isNull())
        return false;
    const QImage banner = scrollUntil(program, home.filePath(step + QStringLiteral("-banner.png")), [](const QImage &page) {
        return !TestSupport::lowestArea(page, kPrimaryButton, 70, kPageTop).isNull();
    });
    // The banner's button: the lowest filled primary button on the page.
    const QPoint button = TestSupport::lowestArea(banner, kPrimaryButton, 70, kPageTop);
    return !button.isNull() && program.click(button.x(), button.y());
}

void TestSettingsApp::encryptionSwitchAndRestart()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !TestSupport::haveTool(QStringLiteral("xdotool"))
        || !TestSupport::haveTool(QStringLiteral("import")) || !TestSupport::haveTool(QStringLiteral("sqlcipher")))
        QSKIP("needs an X display, xdotool, ImageMagick and sqlcipher");
    if (!TestSupport::servicesAvailable())
        QSKIP("needs the test services (keyring)");

    TestSupport::TempHome home;
    QVERIFY(TestSupport::writeProgramSettings(home.path()));
    TestSupport::PrivatePulse pulse;
    QVERIFY(pulse.start());
    QVERIFY(QDir().mkpath(TestSupport::programLibraryFolder()));
    {
        DatabaseManager database;
        QVERIFY(database.init(databasePath(), QString()));
        QVERIFY(TestSupport::seedLibrary(TestSupport::programLibraryFolder(), 5, 40));
    }
    const QString word = searchWord();
    QVERIFY(!word.isEmpty());
    const QPair<int, int> before = rowsAndHits(QString(), word);
    QCOMPARE(before.first, 5);
    QVERIFY(before.second > 0);

    // On: the program that follows encrypts the library with a new key in the keyring.
    QVERIFY(switchAndRestart(home, QStringLiteral("on"), 1, QStringLiteral("migration to encrypted DB complete")));
    // sqlcipher reads nothing without the key, and everything with the keyring's key.
    const QString key = retrieveDbKey();
    QVERIFY(!key.isEmpty());
    QVERIFY(!sqlcipher(QString(), QStringLiteral("SELECT count(*) FROM recordings;")).ok());
    const TestSupport::ToolResult keyed = sqlcipher(key, QStringLiteral("SELECT count(*) FROM recordings;"));
    QVERIFY2(keyed.ok(), keyed.err.constData());
    QVERIFY2(keyed.out.trimmed().endsWith("5"), keyed.out.constData());
    QCOMPARE(rowsAndHits(key, word), before);

    // Off again, in a program started on the encrypted library: the next one decrypts it.
    QVERIFY(switchAndRestart(home, QStringLiteral("off"), 3, QStringLiteral("decrypting DB to plaintext")));
    QVERIFY(logText().contains(QStringLiteral("DB is encrypted, retrieving keychain key")));
    const TestSupport::ToolResult plain = sqlcipher(QString(), QStringLiteral("SELECT count(*) FROM recordings;"));
    QVERIFY2(plain.ok(), plain.err.constData());
    QCOMPARE(rowsAndHits(QString(), word), before);

    // The key is in no log and no settings file.
    QCOMPARE(filesHolding(home.filePath(QStringLiteral(".config")), key.toUtf8()), QStringList());
    QCOMPARE(filesHolding(home.filePath(QStringLiteral(".local/share")), key.toUtf8()), QStringList());
}

bool TestSettingsApp::switchAndRestart(const TestSupport::TempHome &home, const QString &step, int started,
                                       const QString &applied)
{
    RunningProgram program(QStringLiteral(TOLVAN_EXECUTABLE));
    // A file of its own: the output of the earlier starts holds their milestones.
    program.setOutputFile(home.filePath(QStringLiteral("output-%1.txt").arg(step)));
    if (!program.start() || !program.waitForOutput(QStringLiteral("startup: first frame"), kProgramMs)
        || !program.findWindow()) {
        qWarning("the program did not show its window");
        return false;
    }
    const bool restarted = turnEncryptionSwitch(program, home, step) && clickRestartNow(program, home, step);
    if (!restarted) {
        keepPictures(home);
        qWarning("no \"Restart Now\" under the turned switch");
        return false;
    }
    // The program quits by itself and another takes its place.
    if (program.waitForExit(kProgramMs) != 0) {
        qWarning("the program did not end for the restart");
        return false;
    }
    qint64 next = -1;
    if (!QTest::qWaitFor([&] { return (next = relaunchedProgram(program.processId())) > 0; }, kProgramMs)) {
        qWarning("no program started in its place");
        return false;
    }
    const auto frames = [] { return int(logText().count(QStringLiteral("startup: first frame"))); };
    (void)QTest::qWaitFor([&] { return frames() > started || !QFileInfo::exists(QStringLiteral("/proc/%1").arg(next)); },
                          kProgramMs);
    const QString log = logText();
    const bool shown = frames() > started && log.contains(applied);
    if (!shown) {
        for (const QString &line : log.right(6000).split(QLatin1Char('\n')))
            qInfo().noquote() << line;
        qWarning("the program that followed did not apply the change or show its window");
    }
    ::kill(pid_t(next), SIGTERM);
    return waitGone(next, kProgramMs) && shown;
}

QTEST_GUILESS_MAIN(TestSettingsApp)
#include "tst_settings_app.moc"
