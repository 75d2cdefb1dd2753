// The main window over a library of 10,000 recordings (or as many as the first argument
// says, with transcripts of the second argument's words, 8,000 unless given; --grown
// grows the full-text index one recording at a time), drawn by the software renderer at
// 1200 x 800: frame times (from afterAnimating to frameSwapped) while the list and the
// grid scroll, a search from setting the view's text to the frame with its results (the
// store's search apart), store changes until their frames (the writes apart from the
// window's part) and the list reload alone, whether the list keeps its place across a
// change, and the first frame of the full library against an empty one, with the
// machine's load.
// Goals: 95th percentile under 16 ms while scrolling, a search's frame within 30 ms at
// 10,000 recordings and 100 ms at 50,000, a change on screen within 100 ms with the
// place kept, the first frame at most 300 ms later than with an empty library.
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

int s_recordings = 10000;
int s_words = 8000;
TestSupport::SeedIndex s_index = TestSupport::SeedIndex::Bulk;
constexpr int kFrames = 240;
// Enough rounds for a steady median: a round is a fraction of a second, and single
// rounds vary by tens of ms with what else the machine does.
constexpr int kSearchRounds = 15;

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

// Milliseconds from loading the window to its first frame, over an empty library.
double firstFrameMs(QTextStream &out)
{
    TestSupport::MainScreenHarness harness;
    if (!harness.openLibrary()) {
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

// Each query kind of the store's benchmark and a date as the list shows it: the view's
// search text set, timed to the frame with the results, then cleared, timed to its frame.
void searchFigures(TestSupport::MainScreenHarness &harness, QTextStream &out)
{
    struct Query { const char *label; QString text; };
    const Query queries[] = {{"rare word", QStringLiteral("zeppelin")},
                             {"two common words, prefix", QStringLiteral("budget rev")},
                             {"two common words, prefix of two words", QStringLiteral("budget re")},
                             {"common word", QStringLiteral("timeline")},
                             {"a day as the list shows it", QStringLiteral("Jun 5, 2022")}};
    QObject *proxy = harness.window()->property("mainProxyModel").value<QObject *>();
    std::vector<double> shown[std::size(queries)], store[std::size(queries)], cleared[std::size(queries)];
    int rows[std::size(queries)] = {};
    for (int round = 0; round < kSearchRounds; ++round) {
        for (size_t q = 0; q < std::size(queries); ++q) {
            QElapsedTimer timer;
            timer.start();
            proxy->setProperty("searchText", queries[q].text);
            harness.waitForFrame();
            shown[q].push_back(timer.nsecsElapsed() / 1e6);
            rows[q] = proxy->property("count").toInt();
            // The store's part: its search and the passages of the first rows, as the view runs them.
            timer.restart();
            bool fullText = false;
            const QList<int> ids = harness.store()->searchRecordingIds(queries[q].text, 500, &fullText);
            harness.store()->searchHits(queries[q].text, ids.mid(0, 40), fullText);
            store[q].push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            proxy->setProperty("searchText", QString());
            harness.waitForFrame();
            cleared[q].push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    out << "A search from setting the text to its frame (goal under " << (s_recordings > 10000 ? 100 : 30)
        << " ms), ms, " << BenchFigures::load() << ":\n";
    for (size_t q = 0; q < std::size(queries); ++q) {
        out << "  " << queries[q].label << " \"" << queries[q].text << "\", " << rows[q]
            << " rows: " << BenchFigures::describe(BenchFigures::spread(shown[q]), 1)
            << "\n    the store's search in it " << BenchFigures::describe(BenchFigures::spread(store[q]), 1)
            << "; the search cleared to its frame " << BenchFigures::describe(BenchFigures::spread(cleared[q]), 1)
            << "\n";
    }
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.removeAll(QStringLiteral("--grown")) > 0)
        s_index = TestSupport::SeedIndex::Grown;
    if (args.size() > 1)
        s_recordings = std::max(1, args.at(1).toInt());
    if (args.size() > 2)
        s_words = std::max(1, args.at(2).toInt());
    Logger::instance()->setLogLevel(Logger::WARNING);
    QTextStream out(stdout);
    out << BenchFigures::load() << "\n";
    out << s_recordings << " recordings, transcripts of " << s_words << " words, full-text index "
        << (s_index == TestSupport::SeedIndex::Grown ? "grown one recording at a time" : "built at once") << "\n";

    // The first window of the process also pays for loading the engine and its types.
    firstFrameMs(out);
    const double emptyFirst = firstFrameMs(out);

    TestSupport::MainScreenHarness harness;
    if (!harness.openLibrary() || !TestSupport::seedLibrary(harness.libraryDir(), s_recordings, s_words, 42, s_index)) {
        out << "cannot make the library\n";
        return 1;
    }
    QElapsedTimer first;
    first.start();
    if (!harness.load()) {
        out << "cannot load the window\n";
        return 1;
    }
    harness.waitForFrame(10000);
    const double fullFirst = first.nsecsElapsed() / 1e6;
    out << "First frame: empty library " << ms(emptyFirst) << ", " << s_recordings << " recordings " << ms(fullFirst)
        << " (" << ms(fullFirst - emptyFirst) << " later; goal at most 300 ms)\n";
    out.flush();
    QQuickWindow *window = harness.window();
    window->resize(1200, 800);
    harness.waitForFrame();
    searchFigures(harness, out);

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
