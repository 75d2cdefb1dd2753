#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QProcess;

// What the comparing benchmarks share: each side runs in a process of its own
// (the benchmark started again with the side's arguments, so it inherits the
// same cores and scheduling class), rounds interleave the sides, and every
// figure is printed with its median, its spread and the machine's load.
namespace BenchFigures {

struct Spread
{
    double median = 0;
    double low = 0;
    double high = 0;
    int count = 0;
};

Spread spread(std::vector<double> values);

// "median 1.234 (1.100-1.300, n=5)" with the given printf precision.
QString describe(const Spread &s, int decimals = 3);

// The ratio of two sides round by round: a[i] / b[i] for each round both sides ran in
// (the shorter list bounds them), as a spread. Where the machine's load moves between
// rounds, a ratio of the two medians sets one round's figure against another's and can
// land outside every round's own ratio; the rounds' own ratios cannot.
Spread pairedRatio(const std::vector<double> &a, const std::vector<double> &b);

// "median of each round's pair 0.982 (0.970-1.004, n=5)": the line every side-by-side
// benchmark prints for its ratio.
QString describePaired(const std::vector<double> &a, const std::vector<double> &b, int decimals = 3);

// The one-minute load average and the number of cores, as "load 12.3 on 8 cores".
QString load();

// The one-minute load average alone, for a spread of it over a benchmark's rounds.
double oneMinuteLoad();

// The loads taken at the rounds, as "load median 5.1 (4.2-6.0, n=5) on 8 cores".
QString load(const std::vector<double> &loads);

// Runs this program again with arguments, waits for it and returns its
// standard output; empty when it failed (its error output is passed on).
QByteArray runSide(const QStringList &arguments);

// An X display of the benchmark's own: Xvfb started on `xvfb` with the number it chose,
// as ":N", kept while `xvfb` runs; empty when Xvfb did not start.
QString startVirtualDisplay(QProcess &xvfb);

// stress-ng keeping half the cores busy while it lives.
class HalfTheCoresBusy
{
public:
    HalfTheCoresBusy();
    ~HalfTheCoresBusy();
    HalfTheCoresBusy(const HalfTheCoresBusy &) = delete;
    HalfTheCoresBusy &operator=(const HalfTheCoresBusy &) = delete;
    bool started() const { return m_started; }
    int cores() const { return m_cores; }

private:
    struct Process;
    Process *m_process;
    int m_cores = 0;
    bool m_started = false;
};

} // namespace BenchFigures
