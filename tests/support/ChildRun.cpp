/*
 * Re-executes the test binary for just the current test function and reports how that child
 * process ended.
 */
#include "ChildRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace TestSupport {

ChildRun runThisFunctionAgain(const QProcessEnvironment &environment, int timeoutMs)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QTest::currentTestFunction())});
    ChildRun run;
    const bool finished = child.waitForFinished(timeoutMs);
    run.output = child.readAll();
    // The exit code means nothing after a crash, so the exit status is checked first.
    run.passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return run;
}

} // namespace TestSupport
