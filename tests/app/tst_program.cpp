#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

#include "RunningProgram.h"
#include "TestSupport.h"

namespace {

QString sessionMarker()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Havrel Labs/Tolvan/session.lock");
}

// Model downloads go to a closed local port, never outside; no onboarding. Offline,
// nothing is downloading, so a quit needs no confirmation.
bool prepareHome(const TestSupport::TempHome &home)
{
    return TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel/Tolvan.ini")),
                                  "[%General]\nOnboardingCompleted=true\nOfflineMode=true\n")
           && TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel Labs/Tolvan.conf")),
                                     "[models]\nhub_base=http://127.0.0.1:9\n");
}

// Every file under the folder, relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The program on the offscreen platform: these tests drive no window.
class OffscreenProgram : public TestSupport::RunningProgram
{
public:
    OffscreenProgram()
        : RunningProgram(QStringLiteral(TOLVAN_EXECUTABLE))
    {
        setPlatform(QStringLiteral("offscreen"));
    }
};

} // namespace

// The program as the user starts it: its start-up milestones, one primary per user,
// the command line's quit, and the ways it ends.
class TestProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::setAppNames();
    }
    void startsInOrderAndQuitsFromTheCommandLine();
    void quitWithNothingRunningWritesNothing();
    void killedOrStoppedPrimary();
};

void TestProgram::startsInOrderAndQuitsFromTheCommandLine()
{
    TestSupport::TempHome home;
    QVERIFY(prepareHome(home));
    OffscreenProgram program;
    QVERIFY(program.start());
    QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame at"), 60000));
    const QByteArray out = program.output();
    const QList<QByteArray> milestones = {
        "startup: logger ready at",       "startup: engines initialised at", "Tolvan Desktop Application Starting",
        "Database opened successfully",    "startup: database ready at",      "startup: services ready at",
        "startup: QML loaded at",          "startup: first frame at"};
    qsizetype at = -1;
    for (const QByteArray &milestone : milestones) {
        const qsizetype next = out.indexOf(milestone);
        QVERIFY2(next > at, milestone.constData());
        at = next;
    }
    QVERIFY(QFileInfo::exists(sessionMarker()));

    // A second launch hands over "raise" and ends at once, saying nothing.
    OffscreenProgram second;
    QVERIFY(second.start());
    QCOMPARE(second.waitForExit(15000), 0);
    QCOMPARE(second.output(), QByteArray());

    // "--quit": the running one goes through its quit path and ends cleanly.
    OffscreenProgram quitter;
    QVERIFY(quitter.start({QStringLiteral("--quit")}));
    QCOMPARE(quitter.waitForExit(15000), 0);
    QCOMPARE(quitter.output(), QByteArray());
    QVERIFY(program.waitForOutput(QStringLiteral("Quit requested from the command line"), 10000));
    QCOMPARE(program.waitForExit(30000), 0);
    QVERIFY(!QFileInfo::exists(sessionMarker()));
}

void TestProgram::quitWithNothingRunningWritesNothing()
{
    TestSupport::TempHome home;
    OffscreenProgram quitter;
    QVERIFY(quitter.start({QStringLiteral("--quit")}));
    QCOMPARE(quitter.waitForExit(15000), 0);
    QCOMPARE(quitter.output(), QByteArray());
    // No settings, no log, no library: only the lock it held for that moment.
    QCOMPARE(filesUnder(home.path()), QStringList{QStringLiteral(".runtime/Tolvan-%1.lock").arg(::geteuid())});
}

void TestProgram::killedOrStoppedPrimary()
{
    TestSupport::TempHome home;
    QVERIFY(prepareHome(home));
    {
        OffscreenProgram program;
        QVERIFY(program.start());
        QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame at"), 60000));
        program.kill();
    }
    {
        // The lock and the socket it left hold nothing back.
        OffscreenProgram program;
        QVERIFY(program.start());
        QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame at"), 60000));
        QVERIFY(program.output().contains("Previous session ended uncleanly"));
        // The session's way to end it (a logout): the normal shutdown, a clean end.
        QCOMPARE(program.terminate(), 0);
        QVERIFY(!QFileInfo::exists(sessionMarker()));
    }
    // So the next start finds nothing to report: no unclean session, no crash dialog.
    OffscreenProgram program;
    QVERIFY(program.start());
    QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame at"), 60000));
    QVERIFY2(!program.output().contains("Previous session"), program.output().constData());
    QCOMPARE(program.terminate(), 0);
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
