#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QQuickWindow>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>

// Frame figures for the benchmarks.
namespace TestSupport {

struct Spread
{
    double median = 0, p95 = 0, max = 0;
    int count = 0;
};

inline Spread spread(QList<double> values)
{
    Spread s;
    s.count = int(values.size());
    if (values.isEmpty())
        return s;
    std::sort(values.begin(), values.end());
    s.median = values.at(values.size() / 2);
    s.p95 = values.at(std::min<qsizetype>(values.size() - 1, qsizetype(values.size() * 0.95)));
    s.max = values.last();
    return s;
}

inline QString ms(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" ms");
}

// Runs the work and gives the time of each frame the window drew meanwhile, from
// afterAnimating to frameSwapped, in milliseconds.
inline QList<double> frameTimes(QQuickWindow *window, const std::function<void(const QList<double> &)> &work)
{
    QList<double> frames;
    QElapsedTimer frame;
    const auto started = QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] { frame.start(); },
                                          Qt::DirectConnection);
    const auto swapped = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (frame.isValid())
            frames.append(frame.nsecsElapsed() / 1e6);
    }, Qt::DirectConnection);
    work(frames);
    QObject::disconnect(started);
    QObject::disconnect(swapped);
    return frames;
}

// Milliseconds from running `action` to the next frame the window swaps.
inline double toFrame(QQuickWindow &window, const std::function<void()> &action)
{
    bool swapped = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { swapped = true; },
                                             Qt::DirectConnection);
    QElapsedTimer timer;
    timer.start();
    action();
    window.update();
    while (!swapped && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(connection);
    return timer.nsecsElapsed() / 1e6;
}

// One line of a benchmark's figures: median, 95th percentile and worst.
inline void printSpread(const char *what, const QList<double> &values, int width = 40)
{
    if (values.isEmpty())
        return;
    const Spread s = spread(values);
    std::printf("%-*s median %7.2f ms   95th %7.2f ms   worst %7.2f ms   (n=%d)\n", width, what, s.median, s.p95,
                s.max, s.count);
}

} // namespace TestSupport
