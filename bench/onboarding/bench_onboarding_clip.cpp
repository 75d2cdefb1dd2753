// The onboarding's clip while it plays, in a 1200×800 window on an X display (an Xvfb of
// the benchmark's own when DISPLAY is unset) drawn by Qt's software renderer, as where no
// GPU render node opens (--gl: OpenGL, Mesa's on Xvfb): the process's CPU time per second
// of wall time (100 % is one core, the decoder's threads included) and the window's frames
// per second, against the same window on the step with a still and no clip. Five rounds of
// 8 s on each step, interleaved; each figure printed with its median, its spread and the
// machine's load. The clip is 25 frames a second. Goal: the clip costs at most a quarter of
// a core more than the still, and the window draws no more frames than the clip has.
//
// Run: scripts/tolvan shell -- build/bench/bench_onboarding_clip [--gl]
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QTextStream>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "App/QmlModule.h"
#include "Utils/Logger.h"

#include "BenchFigures.h"
#include "TestSupport.h"

namespace {

constexpr int kRounds = 5;
constexpr int kSeconds = 8;

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Round
{
    double cpuPercent = 0;
    double framesPerSecond = 0;
    double picturesPerSecond = 0;
    bool played = false;
};

// One step shown for a while: what it cost once it was playing (or still).
Round measure(QQuickView &view, int step)
{
    QObject *onboarding = view.rootObject();
    onboarding->setProperty("currentStep", step);
    QObject *player = onboarding->property("player").value<QObject *>();
    const bool clip = !onboarding->property("mediaFrame").value<QObject *>()->property("clipSource").toString().isEmpty();
    // Playing (the player's PlayingState is 1), then a second for the decoder to settle.
    Round round;
    if (clip && !QTest::qWaitFor([&] { return player && player->property("playbackState").toInt() == 1; }, 20000))
        return round;
    round.played = true;
    QTest::qWait(1000);
    QObject *video = onboarding->findChild<QObject *>(QStringLiteral("mediaFrames"));
    const int drawnBefore = video ? video->property("drawnFrames").toInt() : 0;
    int frames = 0;
    const auto counted = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { ++frames; },
                                          Qt::DirectConnection);
    QElapsedTimer wall;
    const double cpu = cpuSeconds();
    wall.start();
    QTest::qWait(kSeconds * 1000);
    const double seconds = wall.nsecsElapsed() / 1e9;
    round.cpuPercent = (cpuSeconds() - cpu) / seconds * 100;
    round.framesPerSecond = frames / seconds;
    round.picturesPerSecond = video ? (video->property("drawnFrames").toInt() - drawnBefore) / seconds : 0;
    QObject::disconnect(counted);
    return round;
}

} // namespace

int main(int argc, char **argv)
{
    const bool gl = std::find_if(argv, argv + argc, [](const char *a) { return qstrcmp(a, "--gl") == 0; }) != argv + argc;
    QProcess xvfb;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        const QString display = BenchFigures::startVirtualDisplay(xvfb);
        if (display.isEmpty()) {
            QTextStream(stdout) << "cannot start Xvfb for a display\n";
            return 1;
        }
        qputenv("DISPLAY", display.toLatin1());
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QQuickWindow::setGraphicsApi(gl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
    QApplication app(argc, argv);
    Logger::instance()->setLogLevel(Logger::WARNING);
    QTextStream out(stdout);
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Tolvan::useQmlModule();

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.loadFromModule("Havrel", "OnboardingScreen");
    if (!view.rootObject()) {
        out << "the onboarding did not load\n";
        return 1;
    }
    view.resize(1200, 800);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        out << "the window did not show\n";
        return 1;
    }

    std::vector<double> clipCpu, stillCpu, clipFps, stillFps, clipPictures;
    QStringList loads;
    for (int i = 0; i < kRounds; ++i) {
        const Round clip = measure(view, 1);
        const Round still = measure(view, 0);
        if (!clip.played) {
            out << "the clip did not play\n";
            return 1;
        }
        clipCpu.push_back(clip.cpuPercent);
        clipFps.push_back(clip.framesPerSecond);
        clipPictures.push_back(clip.picturesPerSecond);
        stillCpu.push_back(still.cpuPercent);
        stillFps.push_back(still.framesPerSecond);
        loads << BenchFigures::load();
    }
    std::vector<double> extra;
    for (int i = 0; i < kRounds; ++i)
        extra.push_back(clipCpu[i] - stillCpu[i]);
    out << "Onboarding at 1200x800 on " << (gl ? "OpenGL" : "Qt's software renderer") << ", " << kRounds
        << " rounds of " << kSeconds << " s per step:\n";
    out << "  CPU with the clip playing:  " << BenchFigures::describe(BenchFigures::spread(clipCpu), 1) << " % of a core\n";
    out << "  CPU on the still:           " << BenchFigures::describe(BenchFigures::spread(stillCpu), 1) << " % of a core\n";
    out << "  the clip's cost, round by round (goal <= 25): " << BenchFigures::describe(BenchFigures::spread(extra), 1)
        << " % of a core\n";
    out << "  frames drawn a second with the clip (it has 25): " << BenchFigures::describe(BenchFigures::spread(clipFps), 1)
        << "; on the still: " << BenchFigures::describe(BenchFigures::spread(stillFps), 1) << "\n";
    if (!gl)
        out << "  pictures made from the clip's frames a second: " << BenchFigures::describe(BenchFigures::spread(clipPictures), 1) << "\n";
    out << "  load after each round: " << loads.join(QStringLiteral(", ")) << "\n";
    xvfb.kill();
    xvfb.waitForFinished(5000);
    return 0;
}
