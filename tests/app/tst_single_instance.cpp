/*
 * Drives SingleInstance against real lock files, sockets and child processes. The usual order is
 * claim, listen, handleMessages on the primary, then a second object on the same folder that
 * claims and sends. Primary and test share one thread, so messages arrive only while a test wait
 * runs the event loop. Where a holder must be killed or outlast a wait, a python3 child takes the
 * lock instead. Each test that takes a lock works in its own folder under one temporary home, so
 * leftovers of one cannot decide the role in another.
 */
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "App/linux/SingleInstance.h"
#include "Utils/Logger.h"

#include "TestSupport.h"

namespace {

// A process that holds the lock file the way a primary does, until it ends.
class LockHolder
{
public:
    // Returns true only after a probe claim on the same folder has come back Second, so callers
    // can rely on the lock being held. The seconds count from when the child gets the lock, so
    // part of them may be gone on return.
    bool start(const QString &lockPath, int seconds)
    {
        // A single process that never forks holds the lock, as a primary does: with
        // "flock FILE sleep" or a shell, a child still holding the lock can outlive
        // the killed parent for a moment.
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral("-c"),
                         QStringLiteral("import fcntl, sys, time\n"
                                        "f = open(sys.argv[1], 'w')\n"
                                        "fcntl.flock(f, fcntl.LOCK_EX)\n"
                                        "time.sleep(float(sys.argv[2]))\n"),
                         lockPath, QString::number(seconds)});
        // A started process is not yet a locked file: python still has to load and open the path,
        // hence the polling below.
        if (!m_process.waitForStarted(5000))
            return false;
        // Until it has the lock, a claim could still win.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            // A probe that wins holds the lock itself until it goes out of scope at the end of the
            // pass. The child's flock has no LOCK_NB, so meanwhile it waits instead of failing.
            SingleInstance other(QFileInfo(lockPath).absolutePath());
            if (other.claim(false) == SingleInstance::Role::Second)
                return true;
            QTest::qWait(20);
        }
        return false;
    }
    void kill()
    {
        // SIGKILL leaves the child no chance to clean up, so the lock file stays while the kernel
        // drops the lock. Waiting for the exit means the lock is free on return. The destructor's
        // second call finds nothing running and does no harm.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    ~LockHolder() { kill(); }

private:
    QProcess m_process;
};

} // namespace

// One primary per user: the lock, the relaunch wait, the owner-only channel and the
// messages a later launch sends.
class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::setAppNames();
        m_home = std::make_unique<TestSupport::TempHome>();
    }
    void switches_data();
    void switches();
    void lockDecidesTheRole();
    void lockOfAKilledPrimaryIsFree();
    void relaunchWaitsForTheOldPrimary();
    void channelIsTheOwnersAlone();
    void messages_data();
    void messages();
    void peerOfAnotherUserIsClosedUnread();

private:
    // Sets mode 0700 whatever the umask is. Nothing here empties an existing folder, so callers
    // must pass a name not used before.
    QString freshFolder(const QString &name)
    {
        const QString folder = m_home->makeDir(name);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return folder;
    }
    // Set in initTestCase, before the first freshFolder call.
    std::unique_ptr<TestSupport::TempHome> m_home;
};

// Switches match whole and case-sensitively, at any position after the first. {"--quit"} alone
// gives false, as entry 0 is the program name; "x" is passed over without ending the search.
void TestSingleInstance::switches_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("quit");
    QTest::addColumn<bool>("relaunch");
    QTest::newRow("none") << QStringList{QStringLiteral("Tolvan")} << false << false;
    QTest::newRow("quit") << QStringList{QStringLiteral("Tolvan"), QStringLiteral("--quit")} << true << false;
    QTest::newRow("both, any place")
        << QStringList{QStringLiteral("Tolvan"), QStringLiteral("x"), QStringLiteral("--relaunch"), QStringLiteral("--quit")}
        << true << true;
    QTest::newRow("capitals") << QStringList{QStringLiteral("Tolvan"), QStringLiteral("--QUIT")} << false << false;
    QTest::newRow("one dash") << QStringList{QStringLiteral("Tolvan"), QStringLiteral("-quit")} << false << false;
    QTest::newRow("program name") << QStringList{QStringLiteral("--quit")} << false << false;
    QTest::newRow("with a value") << QStringList{QStringLiteral("Tolvan"), QStringLiteral("--quit=1")} << false << false;
}

void TestSingleInstance::switches()
{
    QFETCH(QStringList, arguments);
    const SingleInstance::Switches s = SingleInstance::parse(arguments);
    QFETCH(bool, quit);
    QCOMPARE(s.quit, quit);
    QFETCH(bool, relaunch);
    QCOMPARE(s.relaunch, relaunch);
}

void TestSingleInstance::lockDecidesTheRole()
{
    const QString folder = freshFolder(QStringLiteral("role"));
    {
        SingleInstance first(folder);
        QCOMPARE(first.claim(false), SingleInstance::Role::Primary);
        QVERIFY(first.folderProblem().isEmpty());
        QVERIFY(first.lockPath().endsWith(QStringLiteral("/Tolvan-%1.lock").arg(::geteuid())));
        SingleInstance second(folder);
        // Both objects live in one process and still exclude each other. A flock lock does that
        // because it belongs to the open file; a POSIX record lock belongs to the process and
        // would let this claim win.
        QCOMPARE(second.claim(false), SingleInstance::Role::Second);
    }
    // Gone with its holder.
    SingleInstance next(folder);
    QCOMPARE(next.claim(false), SingleInstance::Role::Primary);

    // No runtime folder: the program still runs, unguarded, and says why.
    SingleInstance nowhere(m_home->filePath(QStringLiteral("missing")));
    // Primary alone does not prove that a lock is held; folderProblem() tells this case from the
    // guarded one above.
    QCOMPARE(nowhere.claim(false), SingleInstance::Role::Primary);
    QVERIFY(!nowhere.folderProblem().isEmpty());
}

void TestSingleInstance::lockOfAKilledPrimaryIsFree()
{
    if (!TestSupport::haveTool(QStringLiteral("python3")))
        QSKIP("needs python3");
    const QString folder = freshFolder(QStringLiteral("killed"));
    SingleInstance me(folder);
    LockHolder holder;
    // 60 seconds outlast the test, so it is the kill that frees the lock and not the end of the
    // sleep.
    QVERIFY(holder.start(me.lockPath(), 60));
    holder.kill();
    // The killed primary's lock file and socket file are both still there.
    QVERIFY(QFileInfo::exists(me.lockPath()));
    // Binding to a path that already exists fails, so listen() has to get past this leftover to
    // succeed.
    QVERIFY(TestSupport::writeFile(me.serverPath(), "left over"));
    QCOMPARE(me.claim(false), SingleInstance::Role::Primary);
    QVERIFY(me.listen());
}

void TestSingleInstance::relaunchWaitsForTheOldPrimary()
{
    if (!TestSupport::haveTool(QStringLiteral("python3")))
        QSKIP("needs python3");
    const QString folder = freshFolder(QStringLiteral("relaunch"));
    {
        // The old one goes after about a second: the new one becomes primary.
        SingleInstance next(folder);
        LockHolder old;
        QVERIFY(old.start(next.lockPath(), 1));
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(next.claim(true), SingleInstance::Role::Primary);
        // A generous ceiling for slow machines. There is no lower bound, since the holder's second
        // may be partly used up before the claim starts.
        QVERIFY2(waited.elapsed() < 10000, qPrintable(QString::number(waited.elapsed())));
    }
    {
        // One that stays past the attempts leaves the newcomer a second process.
        SingleInstance next(folder);
        LockHolder old;
        QVERIFY(old.start(next.lockPath(), 60));
        // Few, short attempts, so that the claim gives up long before the holder's 60 seconds end.
        QCOMPARE(next.claim(true, 3, 100), SingleInstance::Role::Second);
        // Without the switch there is no wait at all.
        QElapsedTimer once;
        once.start();
        QCOMPARE(next.claim(false), SingleInstance::Role::Second);
        QVERIFY2(once.elapsed() < 5000, qPrintable(QString::number(once.elapsed())));
    }
}

void TestSingleInstance::channelIsTheOwnersAlone()
{
    const QString folder = freshFolder(QStringLiteral("modes"));
    SingleInstance primary(folder);
    QCOMPARE(primary.claim(false), SingleInstance::Role::Primary);
    // The socket exists only after listen(), so both calls must come before the stat checks.
    QVERIFY(primary.listen());
    struct stat socketStat = {}, lockStat = {};
    QCOMPARE(::stat(QFile::encodeName(primary.serverPath()).constData(), &socketStat), 0);
    QCOMPARE(::stat(QFile::encodeName(primary.lockPath()).constData(), &lockStat), 0);
    QVERIFY(S_ISSOCK(socketStat.st_mode));
    // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits:
    // 0140600 & 07777 is 0600.
    QCOMPARE(socketStat.st_mode & 07777, mode_t(0600));
    QCOMPARE(lockStat.st_mode & 07777, mode_t(0600));
    QCOMPARE(socketStat.st_uid, ::geteuid());
    QVERIFY(primary.serverPath().endsWith(QStringLiteral("/Tolvan_IPC-%1").arg(::geteuid())));
}

// Text reaches the handler trimmed at both ends but with its case kept: " quit\n" becomes "quit",
// while "QUIT" stays as it is.
void TestSingleInstance::messages_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quit") << QByteArray("quit") << false << QStringLiteral("quit");
    QTest::newRow("quit in spaces and a line break") << QByteArray(" quit\n") << false << QStringLiteral("quit");
    QTest::newRow("capitals") << QByteArray("QUIT") << false << QStringLiteral("QUIT");
    QTest::newRow("raise") << QByteArray("raise") << false << QStringLiteral("raise");
    // The explicit length keeps the bytes after the NUL, which would otherwise end the string.
    // 0xff is not valid UTF-8 and turns into U+FFFD, so four bytes give four characters.
    QTest::newRow("junk") << QByteArray("\xff\x00zz", 4) << false << QStringLiteral("\ufffd\u0000zz");
    QTest::newRow("empty") << QByteArray() << false << QString();
    // Same empty data as the row above, but this peer stays connected instead of closing. Both end
    // in one empty message, so a handler must accept an empty string.
    QTest::newRow("silence") << QByteArray() << true << QString();
}

void TestSingleInstance::messages()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, silent);
    // Rows run the same function, so the tag goes into the name to give each its own folder.
    const QString folder = freshFolder(QStringLiteral("messages-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    SingleInstance primary(folder);
    QCOMPARE(primary.claim(false), SingleInstance::Role::Primary);
    QVERIFY(primary.listen());
    QStringList handled;
    primary.handleMessages([&](const QString &message) { handled << message; });

    // Declared outside the branches so that the silent peer stays connected during the wait below;
    // closing early would turn it into the "empty" case.
    QLocalSocket peer;
    QElapsedTimer timer;
    if (silent) {
        // Connected, nothing written: the primary stops waiting after its read wait.
        peer.connectToServer(primary.serverPath());
        QVERIFY(peer.waitForConnected(1000));
        timer.start();
    } else if (sent.isEmpty()) {
        peer.connectToServer(primary.serverPath());
        QVERIFY(peer.waitForConnected(1000));
        peer.disconnectFromServer();
    } else {
        // What a second launch does.
        SingleInstance second(folder);
        QCOMPARE(second.claim(false), SingleInstance::Role::Second);
        QVERIFY(second.send(sent));
    }
    // Runs the event loop the primary needs to accept and read. On a timeout the test returns
    // here, so first() below never sees an empty list.
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 1, 5000);
    QFETCH(QString, expected);
    QCOMPARE(handled.first(), expected);
    // The lower bound shows that the empty message came from the read wait running out, not from
    // an early close. The 50 ms are slack for timer precision.
    if (silent)
        QVERIFY2(timer.elapsed() >= SingleInstance::kReadWaitMs - 50, qPrintable(QString::number(timer.elapsed())));
}

void TestSingleInstance::peerOfAnotherUserIsClosedUnread()
{
    if (::geteuid() != 0 || !TestSupport::haveTool(QStringLiteral("setpriv"))
        || !TestSupport::haveTool(QStringLiteral("python3")))
        QSKIP("needs root, setpriv and python3");
    const QString folder = freshFolder(QStringLiteral("foreign"));
    SingleInstance primary(folder);
    QCOMPARE(primary.claim(false), SingleInstance::Role::Primary);
    QVERIFY(primary.listen());
    QStringList handled;
    primary.handleMessages([&](const QString &message) { handled << message; });

    // Another user cannot even reach the owner-only socket.
    const QString client = QStringLiteral(
        "import socket,sys\n"
        "s=socket.socket(socket.AF_UNIX)\n"
        "try:\n s.connect(sys.argv[1])\nexcept OSError:\n sys.exit(3)\n"
        "s.sendall(b'quit')\n"
        "import time; time.sleep(1)\n");
    // Groups are cleared too, or the child would keep root's supplementary groups along with its
    // new uid.
    const QStringList asNobody = {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QStringLiteral("python3"), QStringLiteral("-c"),
                                  client, primary.serverPath()};
    // Others need the search bit on both folders. Without it the connect would fail on the path,
    // and the exit code below would say nothing about the socket's own mode.
    QFile::setPermissions(m_home->path(), QFile::permissions(m_home->path()) | QFile::ExeOther);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    QProcess blocked;
    blocked.start(QStringLiteral("setpriv"), asNobody);
    QVERIFY(blocked.waitForFinished(10000));
    // 3 is the script's own code for a failed connect; an uncaught Python error would give 1.
    QCOMPARE(blocked.exitCode(), 3);

    // Opened up by hand, the peer's uid still turns it away, unread.
    QVERIFY(QFile::setPermissions(primary.serverPath(), QFile::permissions(primary.serverPath()) | QFile::ReadOther
                                                             | QFile::WriteOther));
    QProcess foreign;
    foreign.start(QStringLiteral("setpriv"), asNobody);
    QVERIFY(foreign.waitForStarted(5000));
    // Waits for the log line because an empty handled list alone would also fit a peer that never
    // connected. The wait also runs the event loop in which the primary accepts the peer.
    QTRY_VERIFY_WITH_TIMEOUT(TestSupport::logText().contains("closed a connection from another user (uid 65534)"),
                             10000);
    foreign.waitForFinished(10000);
    // Gives a message that was wrongly read time to reach the handler before the list is checked.
    QTest::qWait(200);
    QVERIFY(handled.isEmpty());
}

// Sockets and child processes need an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
