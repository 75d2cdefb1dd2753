/*
 * Runs the sides of a benchmark and boils their figures down to a median, a range and a count. A
 * side is this same program started again with other arguments, so it begins in a fresh process
 * and hands its results back through standard output. Other helpers report how busy the machine
 * is, keep half its cores busy for as long as an object lives, or start a virtual display. The
 * load is read from /proc, so those figures need Linux.
 */
#include "BenchFigures.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace BenchFigures {

Spread spread(std::vector<double> values)
{
    Spread s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // An even count has no middle value: 1, 2, 3, 4 gives (2 + 3) / 2 = 2.5.
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.low = values.front();
    s.high = values.back();
    s.count = int(n);
    return s;
}

QString describe(const Spread &s, int decimals)
{
    return QStringLiteral("median %1 (%2-%3, n=%4)")
        .arg(s.median, 0, 'f', decimals)
        .arg(s.low, 0, 'f', decimals)
        .arg(s.high, 0, 'f', decimals)
        .arg(s.count);
}

// Divides round by round, so a slow spell that hits both sides of a round largely cancels out.
// Sides of 2, 6 and 1, 2 give the ratios 2 and 3, median 2.5; surplus rounds and zero divisors are
// left out.
Spread pairedRatio(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (b[i] != 0)
            ratios.push_back(a[i] / b[i]);
    }
    return spread(std::move(ratios));
}

QString describePaired(const std::vector<double> &a, const std::vector<double> &b, int decimals)
{
    const Spread s = pairedRatio(a, b);
    return QStringLiteral("median of each round's pair %1 (%2-%3, n=%4)")
        .arg(s.median, 0, 'f', decimals)
        .arg(s.low, 0, 'f', decimals)
        .arg(s.high, 0, 'f', decimals)
        .arg(s.count);
}

QString load()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    const QByteArray first = f.open(QIODevice::ReadOnly) ? f.readLine().split(' ').value(0) : QByteArray("?");
    return QStringLiteral("load %1 on %2 cores").arg(QString::fromLatin1(first)).arg(QThread::idealThreadCount());
}

double oneMinuteLoad()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readLine().split(' ').value(0).toDouble() : -1;
}

QString load(const std::vector<double> &loads)
{
    return QStringLiteral("load %1 on %2 cores").arg(describe(spread(loads), 1)).arg(QThread::idealThreadCount());
}

QByteArray runSide(const QStringList &arguments)
{
    QProcess side;
    side.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    side.start(QCoreApplication::applicationFilePath(), arguments);
    if (!side.waitForFinished(-1) || side.exitStatus() != QProcess::NormalExit || side.exitCode() != 0) {
        std::fprintf(stderr, "side %s failed\n", qPrintable(arguments.join(QLatin1Char(' '))));
        return {};
    }
    return side.readAllStandardOutput();
}

struct HalfTheCoresBusy::Process
{
    QProcess stress;
};

HalfTheCoresBusy::HalfTheCoresBusy()
    : m_process(new Process)
    , m_cores(std::max(1, QThread::idealThreadCount() / 2))
{
    m_process->stress.start(QStringLiteral("stress-ng"), {QStringLiteral("--cpu"), QString::number(m_cores),
                                                          QStringLiteral("--quiet")});
    m_started = m_process->stress.waitForStarted();
    if (!m_started)
        std::fprintf(stderr, "stress-ng did not start\n");
}

HalfTheCoresBusy::~HalfTheCoresBusy()
{
    if (m_started) {
        m_process->stress.terminate();
        m_process->stress.waitForFinished();
    }
    delete m_process;
}

QString startVirtualDisplay(QProcess &xvfb)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    // Xvfb is told to write its display number to descriptor 3, so the child puts the pipe there
    // before the program starts. The parent closes its own writing end after the start; otherwise
    // the read loop would wait forever if Xvfb quit without writing a number.
    xvfb.setChildProcessModifier([fd = pipeFds[1]] { dup2(fd, 3); });
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("3"), QStringLiteral("-screen"),
                                        QStringLiteral("0"), QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp")});
    ::close(pipeFds[1]);
    QByteArray number;
    char c = 0;
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(pipeFds[0]);
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
}

} // namespace BenchFigures
