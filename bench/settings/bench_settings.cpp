// The settings page in the main window, drawn by the software renderer at 1200 x 800,
// on the real managers of the settings tests: the time from the gear's click to the
// first frame of the page on the first visit (the page is made then), and the frame
// times (from afterAnimating to frameSwapped) while the page is flung down and up.
// Goals: the first visit drawn within 250 ms of the click; 95th percentile of the
// frames while flinging at most 16 ms.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <memory>

#include "Utils/Logger.h"

#include "SettingsFixture.h"
#include "tests/support/FrameTimes.h"
#include "tests/support/MainScreenHarness.h"

namespace {

using TestSupport::ms;

QPoint middleOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Milliseconds from the gear's click to the first frame that shows the page made for it.
double firstVisitMs(QQuickWindow *window, QQuickItem *gear, QObject *loader)
{
    QElapsedTimer clock;
    double shownMs = -1;
    const auto swapped = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (shownMs < 0 && loader->property("status").toInt() == 1 /* Loader.Ready */
            && loader->property("visible").toBool())
            shownMs = clock.nsecsElapsed() / 1e6;
    }, Qt::DirectConnection);
    clock.start();
    QTest::mouseClick(window, Qt::LeftButton, {}, middleOf(gear));
    QElapsedTimer wait;
    wait.start();
    while (shownMs < 0 && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(swapped);
    return shownMs;
}

// Flings the page down and back up, `times` over, and collects the frame times.
QList<double> flingFrames(QQuickWindow *window, QObject *flickable, int times)
{
    return TestSupport::frameTimes(window, [&](const QList<double> &) {
        for (int i = 0; i < times * 2; ++i) {
            const double velocity = i % 2 == 0 ? -4000 : 4000;
            QMetaObject::invokeMethod(flickable, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, velocity));
            QElapsedTimer wait;
            wait.start();
            QTest::qWait(50);
            while (flickable->property("moving").toBool() && wait.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    // The window goes before the managers it shows.
    auto harnessOwner = std::make_unique<TestSupport::MainScreenHarness>();
    TestSupport::MainScreenHarness &harness = *harnessOwner;
    TestSupport::prepareInterface();
    auto fixtureOwner = std::make_unique<SettingsFixture>(nullptr, QDir::homePath());
    SettingsFixture &fixture = *fixtureOwner;
    Logger::instance()->setLogLevel(Logger::WARNING);
    // The window keeps the harness's own audio and permission objects.
    QVariantMap windowInputs = fixture.pageInputs();
    windowInputs.remove(QStringLiteral("audioManager"));
    windowInputs.remove(QStringLiteral("macAudioSetupManager"));
    if (!harness.openLibrary()
        || !harness.load(windowInputs)) {
        out << "cannot load the window\n";
        return 1;
    }
    QQuickWindow *window = harness.window();
    window->resize(1200, 800);
    harness.waitForFrame();
    QTest::qWait(500);

    auto *gear = qobject_cast<QQuickItem *>(harness.item(QStringLiteral("settingsToggle")));
    QObject *loader = harness.item(QStringLiteral("settingsScreenLoader"));
    if (!gear || !loader) {
        out << "no gear or settings page in the window\n";
        return 1;
    }
    const double firstMs = firstVisitMs(window, gear, loader);
    out << "Gear click to the first frame of the page, first visit: " << ms(firstMs) << " (goal at most 250 ms)\n";
    out.flush();

    auto *page = qvariant_cast<QObject *>(loader->property("item"));
    auto *scroll = page ? qvariant_cast<QObject *>(page->property("settingsScroll")) : nullptr;
    QObject *flickable = scroll ? qvariant_cast<QObject *>(scroll->property("contentItem")) : nullptr;
    if (!flickable) {
        out << "no scrolling area in the page\n";
        return 1;
    }
    harness.waitForFrame();
    const TestSupport::Spread fling = TestSupport::spread(flingFrames(window, flickable, 3));
    out << "Flinging the page: " << fling.count << " frames, median " << ms(fling.median) << ", p95 "
        << ms(fling.p95) << ", max " << ms(fling.max) << " (goal p95 at most 16 ms)\n";
    out << "Page height: " << flickable->property("contentHeight").toDouble() << " px\n";
    out.flush();
    harnessOwner.reset();
    fixtureOwner.reset();
    return firstMs >= 0 && fling.count > 0 ? 0 : 1;
}
