// The main window over a library of 10,000 recordings, drawn by the software renderer
// at 1200 x 800: frame times (from afterAnimating to frameSwapped) while the list and
// the grid scroll, store changes until their frames (the writes apart from the window's
// part) and the list reload alone, whether the list keeps its place across a change, and
// the first frame of the full library against an empty one, with the machine's load.
// Goals: 95th percentile under 16 ms while scrolling, a change on screen within 100 ms
// with the place kept, the first frame at most 300 ms later than with an empty library.
#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "Storage/DatabaseManager.h"
#include "Storage/RecordingManager.h"
#include "Storage/RecordingModel.h"
#include "Utils/Logger.h"

#include "tests/support/BenchFigures.h"
#include "tests/support/FrameTimes.h"
#include "tests/support/LibrarySeed.h"
#include "tests/support/MainScreenHarness.h"

namespace {

using TestSupport::ms;
using TestSupport::spread;
using TestSupport::Spread;

constexpr int kRecordings = 10000;
constexpr int kFrames = 240;

// Scrolls the view down by one step per frame and collects the frame times.
QList<double> scrollFrames(QQuickWindow *window, QObject *view, double step)
{
    return TestSupport::frameTimes(window, [&](const QList<double> &frames) {
        for (int i = 0; i < kFrames; ++i) {
            view->setProperty("contentY", view->property("contentY").toDouble() + step);
            window->update();
            QTest::qWait(1);
            const int drawn = int(frames.size());
            QElapsedTimer wait;
            wait.start();
            while (frames.size() == drawn && wait.elapsed() < 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    });
}

int topId(QObject *list)
{
    const double y = list->property("contentY").toDouble() + 5;
    QQuickItem *top = nullptr;
    QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem *, top), Q_ARG(qreal, 100), Q_ARG(qreal, y));
    return top ? top->property("id").toInt() : -1;
}

// Milliseconds from loading the window to its first frame.
double firstFrameMs(int recordings, QTextStream &out)
{
    TestSupport::MainScreenHarness harness;
    if (!harness.openLibrary() || (recordings > 0 && !TestSupport::seedLibrary(harness.libraryDir(), recordings, 60))) {
        out << "cannot make the library\n";
        return -1;
    }
    QElapsedTimer timer;
    timer.start();
    if (!harness.load())
        return -1;
    harness.waitForFrame(10000);
    return timer.nsecsElapsed() / 1e6;
}

// A setting of the library's connection, as SQLite reports it.
QString pragma(const QString &name)
{
    QSqlQuery query(QSqlDatabase::database(QString(DatabaseManager::CONNECTION_NAME)));
    return query.exec(QStringLiteral("PRAGMA ") + name) && query.next() ? query.value(0).toString() : QStringLiteral("?");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    Logger::instance()->setLogLevel(Logger::WARNING);
    QTextStream out(stdout);
    out << BenchFigures::load() << "\n";

    // The first window of the process also pays for loading the engine and its types.
    firstFrameMs(0, out);
    const double emptyFirst = firstFrameMs(0, out);
    const double fullFirst = firstFrameMs(kRecordings, out);
    out << "First frame: empty library " << ms(emptyFirst) << ", " << kRecordings << " recordings " << ms(fullFirst)
        << " (" << ms(fullFirst - emptyFirst) << " later; goal at most 300 ms)\n";
    out.flush();

    TestSupport::MainScreenHarness harness;
    if (!harness.openLibrary() || !TestSupport::seedLibrary(harness.libraryDir(), kRecordings, 60)
        || !harness.load()) {
        out << "cannot load the window\n";
        return 1;
    }
    QQuickWindow *window = harness.window();
    window->resize(1200, 800);
    harness.waitForFrame();

    QObject *list = harness.item(QStringLiteral("libraryList"));
    const Spread listFrames = spread(scrollFrames(window, list, 37));
    out << "Scrolling the list: median " << ms(listFrames.median) << ", p95 " << ms(listFrames.p95) << ", max "
        << ms(listFrames.max) << " (goal p95 under 16 ms)\n";
    out.flush();

    // Changes: a new recording at the top while the view is far down, and the title of
    // the row on top, each round timed to its frame; the store's writes apart from what
    // the window does after them.
    constexpr int kChanges = 9;
    std::vector<double> changes, writes, drawn;
    int kept = 0;
    for (int round = 0; round < kChanges; ++round) {
        list->setProperty("contentY", 64.0 * 3000);
        harness.waitForFrame();
        const int before = topId(list);
        QElapsedTimer change;
        change.start();
        harness.store()->addRecording(QStringLiteral("Brand new %1").arg(round),
                                      harness.libraryDir() + QStringLiteral("/new%1.flac").arg(round), 30);
        harness.store()->updateRecording(before, QStringLiteral("Renamed on screen %1").arg(round));
        const double writesMs = change.nsecsElapsed() / 1e6;
        harness.waitForFrame();
        const double changeMs = change.nsecsElapsed() / 1e6;
        changes.push_back(changeMs);
        writes.push_back(writesMs);
        drawn.push_back(changeMs - writesMs);
        kept += topId(list) == before ? 1 : 0;
    }
    out << "A store change to its frame (goal under 100 ms), ms: " << BenchFigures::describe(BenchFigures::spread(changes), 1)
        << "\n  the two writes: " << BenchFigures::describe(BenchFigures::spread(writes), 1)
        << "\n  the window after them: " << BenchFigures::describe(BenchFigures::spread(drawn), 1)
        << "\n  place kept in " << kept << " of " << kChanges << " changes\n"
        << "  each write is one commit; the library's journal mode " << pragma(QStringLiteral("journal_mode"))
        << ", synchronous " << pragma(QStringLiteral("synchronous")) << " (SQLite's defaults, which it keeps)\n";

    // The whole list read again, as a new library or a burst of changes does.
    std::vector<double> reloads;
    for (int round = 0; round < 5; ++round) {
        QSqlQuery(QSqlDatabase::database(QString(DatabaseManager::CONNECTION_NAME)))
            .exec(QStringLiteral("UPDATE recordings SET title = 'Quiet change %1' WHERE id = 5000").arg(round));
        QElapsedTimer reload;
        reload.start();
        harness.model()->refresh();
        reloads.push_back(reload.nsecsElapsed() / 1e6);
    }
    out << "The list reload alone, ms: " << BenchFigures::describe(BenchFigures::spread(reloads), 1) << "\n";
    out.flush();

    QObject *settings = window->property("librarySettings").value<QObject *>();
    settings->setProperty("listMode", false);
    harness.waitForFrame();
    QObject *grid = harness.item(QStringLiteral("libraryGrid"));
    const Spread gridFrames = spread(scrollFrames(window, grid, 43));
    out << "Scrolling the grid: median " << ms(gridFrames.median) << ", p95 " << ms(gridFrames.p95) << ", max "
        << ms(gridFrames.max) << " (goal p95 under 16 ms)\n";
    settings->setProperty("listMode", true);
    out << BenchFigures::load() << "\n";
    return 0;
}
