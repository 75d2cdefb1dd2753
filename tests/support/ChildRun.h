#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

namespace TestSupport {

// The running test function, run again by this test program in a process of
// its own with that environment: its merged output, and whether it ended
// normally with status 0 within the time.
struct ChildRun
{
    bool passed = false;
    QByteArray output;
};
ChildRun runThisFunctionAgain(const QProcessEnvironment &environment, int timeoutMs);

} // namespace TestSupport
