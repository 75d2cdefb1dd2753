#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"

namespace {

constexpr uid_t kUid = 65534; // "nobody": an account with no rights and no files of its own

bool makePrivateDir(const QString &path)
{
    return QDir().mkpath(path) && ::chown(QFile::encodeName(path).constData(), kUid, kUid) == 0
           && ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
}

bool writeTheirs(const QString &path, const QByteArray &data)
{
    return TestSupport::writeFile(path, data) && ::chown(QFile::encodeName(path).constData(), kUid, kUid) == 0
           && ::chmod(QFile::encodeName(path).constData(), 0600) == 0;
}

// The program's own process under the session script: the script's child.
qint64 childOf(qint64 pid)
{
    const QByteArray children =
        TestSupport::readFile(QStringLiteral("/proc/%1/task/%1/children").arg(pid)).trimmed();
    return children.isEmpty() ? 0 : children.split(' ').first().toLongLong();
}

} // namespace

// The program run by an ordinary account with a desktop session of its own (home,
// runtime folder, session bus with its keyring, sound server): it shows its window,
// ends when a second start says "--quit", and everything it writes is that
// account's, in its home, private.
class TestOtherUid : public QObject
{
    Q_OBJECT
private slots:
    void runsAsAnOrdinaryAccount()
    {
        if (::geteuid() != 0 || !TestSupport::haveTool(QStringLiteral("setpriv")))
            QSKIP("needs root to act as another account");
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");

        QTemporaryDir base;
        QVERIFY(base.isValid());
        QVERIFY(QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
        const QString home = base.filePath(QStringLiteral("home"));
        const QString runtime = base.filePath(QStringLiteral("run"));
        QVERIFY(makePrivateDir(home));
        QVERIFY(makePrivateDir(runtime));
        for (const QString &dir : {QStringLiteral("/.config"), QStringLiteral("/.config/Havrel"),
                                   QStringLiteral("/.config/Havrel Labs")})
            QVERIFY(makePrivateDir(home + dir));
        // Offline: no model download starts (quitting would then ask first), and
        // the hub is a closed local port anyway.
        QVERIFY(writeTheirs(home + QStringLiteral("/.config/Havrel/Tolvan.ini"),
                            "[%General]\nOnboardingCompleted=true\nOfflineMode=true\n"));
        QVERIFY(writeTheirs(home + QStringLiteral("/.config/Havrel Labs/Tolvan.conf"),
                            "[models]\nhub_base=http://127.0.0.1:9\n"));

        const QString id = QString::number(kUid);
        // The account's own process with its session's environment.
        const auto asAccount = [&](const QStringList &command) {
            return QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                               QStringLiteral("--clear-groups"), QStringLiteral("--inh-caps=-all"),
                               QStringLiteral("--bounding-set=-all"), QStringLiteral("--"), QStringLiteral("env"), QStringLiteral("-i"),
                               QStringLiteral("HOME=") + home, QStringLiteral("XDG_RUNTIME_DIR=") + runtime,
                               QStringLiteral("PATH=/usr/local/bin:/usr/bin:/bin"), QStringLiteral("LANG=C.UTF-8"),
                               QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY"),
                               QStringLiteral("QT_QPA_PLATFORM=xcb")}
                   + command;
        };
        QProcess session;
        session.setProcessChannelMode(QProcess::MergedChannels);
        session.setWorkingDirectory(home);
        session.setProcessEnvironment(QProcessEnvironment());
        session.start(QStringLiteral("setpriv"),
                      asAccount({QStringLiteral("bash"), QStringLiteral(TOLVAN_SOURCE_DIR "/scripts/inside.sh"),
                                 QStringLiteral("session"), QStringLiteral("--"), QStringLiteral(TOLVAN_EXECUTABLE)}));
        QVERIFY(session.waitForStarted(10000));

        QByteArray output;
        QElapsedTimer timer;
        timer.start();
        while (!output.contains("startup: first frame at") && timer.elapsed() < 90000
               && session.state() == QProcess::Running) {
            session.waitForReadyRead(200);
            output += session.readAll();
        }
        const bool shown = output.contains("startup: first frame at");
        const qint64 program = childOf(session.processId());
        // A second start of the account's program asks the running one to quit.
        const auto quit = TestSupport::run(QStringLiteral("setpriv"),
                                           asAccount({QStringLiteral(TOLVAN_EXECUTABLE), QStringLiteral("--quit")}),
                                           60000);
        const bool ended = session.waitForFinished(30000);
        output += session.readAll();
        if (!ended) {
            if (program > 0)
                ::kill(static_cast<pid_t>(program), SIGKILL);
            session.waitForFinished(5000);
        }
        QVERIFY2(shown, output.right(4000).constData());
        QVERIFY2(quit.ok(), quit.out + quit.err);
        QVERIFY2(ended && session.exitStatus() == QProcess::NormalExit && session.exitCode() == 0,
                 output.right(4000).constData());

        // Its settings, data and library: the account's, readable by it alone.
        QStringList wrong;
        int own = 0;
        QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat st {};
            if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
                continue;
            if (st.st_uid != kUid)
                wrong.append(path + QStringLiteral(": owner %1").arg(st.st_uid));
            if (!path.contains(QLatin1String("Havrel")) || S_ISLNK(st.st_mode))
                continue;
            ++own;
            const mode_t expected = S_ISDIR(st.st_mode) ? 0700 : 0600;
            if ((st.st_mode & 07777) != expected)
                wrong.append(path + QStringLiteral(": mode %1").arg(st.st_mode & 07777, 0, 8));
        }
        QVERIFY2(own > 4, "the program wrote nothing in its home");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestOtherUid)
#include "tst_other_uid.moc"
