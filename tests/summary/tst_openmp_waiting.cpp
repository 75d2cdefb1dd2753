// The waiting policy of the engines' OpenMP runtime, as the running program's
// runtime parsed it: the runtime prints what it read from the environment when
// it is loaded (OMP_DISPLAY_ENV), so the last such report of a program run is
// the one of the image that went on to run.
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"

class TestOpenMpWaiting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }
    void policySeenByTheRunningProgram_data();
    void policySeenByTheRunningProgram();
    void programsStartedGetTheUsersEnvironment_data();
    void programsStartedGetTheUsersEnvironment();

private:
    TestSupport::TempHome m_home;
};

void TestOpenMpWaiting::policySeenByTheRunningProgram_data()
{
    QTest::addColumn<QString>("variable"); // set by the user before the start, or none
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("reports");       // 2: the program started itself again
    QTest::addColumn<QString>("spinCount"); // as the running runtime parsed it
    QTest::addColumn<QString>("waitPolicy");
    QTest::newRow("nothing set: the program's short spin") << QString() << QString() << 2 << "10000" << QString();
    QTest::newRow("the user's spin count is kept") << "GOMP_SPINCOUNT" << "77" << 1 << "77" << QString();
    QTest::newRow("the user's policy is kept") << "OMP_WAIT_POLICY" << "ACTIVE" << 1 << QString() << "ACTIVE";
}

void TestOpenMpWaiting::policySeenByTheRunningProgram()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(int, reports);
    QFETCH(QString, spinCount);
    QFETCH(QString, waitPolicy);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("GOMP_SPINCOUNT"));
    env.remove(QStringLiteral("OMP_WAIT_POLICY"));
    if (!variable.isEmpty())
        env.insert(variable, value);
    env.insert(QStringLiteral("OMP_DISPLAY_ENV"), QStringLiteral("VERBOSE"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    // --quit: the program starts, finds no other copy to end, and ends.
    program.start(QStringLiteral(TOLVAN_EXECUTABLE), {QStringLiteral("--quit")});
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    const QStringList blocks = err.split(QStringLiteral("OPENMP DISPLAY ENVIRONMENT BEGIN"));
    QCOMPARE(blocks.size() - 1, reports);
    const QString running = blocks.last();
    const auto parsed = [&running](const QString &name) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\\b%1 = '([^']*)'").arg(name)).match(running);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    if (!spinCount.isEmpty())
        QCOMPARE(parsed(QStringLiteral("GOMP_SPINCOUNT")), spinCount);
    if (!waitPolicy.isEmpty())
        QCOMPARE(parsed(QStringLiteral("OMP_WAIT_POLICY")), waitPolicy);
}

void TestOpenMpWaiting::programsStartedGetTheUsersEnvironment_data()
{
    QTest::addColumn<QString>("spinCount"); // the user's, or none
    QTest::newRow("none: the restart's own is not passed on") << QString();
    QTest::newRow("the user's is passed on") << QStringLiteral("77");
}

// The program starts ffmpeg at start-up (its version for the log): a stand-in
// first on the path tells what environment it got.
void TestOpenMpWaiting::programsStartedGetTheUsersEnvironment()
{
    QFETCH(QString, spinCount);
    QTemporaryDir tools;
    QVERIFY(tools.isValid());
    const QString seen = tools.filePath(QStringLiteral("environment"));
    QVERIFY(TestSupport::writeScript(tools.filePath(QStringLiteral("ffmpeg")),
                                     QStringLiteral("#!/bin/sh\nenv > '%1.part' && mv '%1.part' '%1'\n"
                                                    "echo 'ffmpeg version stand-in'\n")
                                         .arg(seen)));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("GOMP_SPINCOUNT"));
    env.remove(QStringLiteral("OMP_WAIT_POLICY"));
    if (!spinCount.isEmpty())
        env.insert(QStringLiteral("GOMP_SPINCOUNT"), spinCount);
    env.insert(QStringLiteral("PATH"), tools.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(TOLVAN_EXECUTABLE), {});
    QVERIFY(program.waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(seen) || program.state() == QProcess::NotRunning, 120000);
    program.terminate();
    if (!program.waitForFinished(60000))
        program.kill();
    QVERIFY2(QFileInfo::exists(seen), program.readAll().constData());

    QStringList spinLines;
    for (const QString &line : QString::fromLocal8Bit(TestSupport::readFile(seen)).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("GOMP_SPINCOUNT=")) || line.startsWith(QLatin1String("TOLVAN_OPENMP")))
            spinLines << line;
    }
    QCOMPARE(spinLines, spinCount.isEmpty() ? QStringList() : QStringList{QStringLiteral("GOMP_SPINCOUNT=") + spinCount});
}

QTEST_GUILESS_MAIN(TestOpenMpWaiting)
#include "tst_openmp_waiting.moc"
