// The main window over a library of 10,000 recordings (or as many as the first argument
// says, with transcripts of the second argument's words, 8,000 unless given; --grown
// grows the full-text index one recording at a time) at 1200 x 800, drawn by the
// software renderer on Qt's offscreen platform, or with --on-display (Qt takes --display for itself) on an X display (DISPLAY,
// else an Xvfb of the benchmark's own) by whatever the system draws with: frame times
// (from afterAnimating to frameSwapped) while the list and the grid scroll; searches typed
// into the search field, from the last keystroke to the frame with the results less the
// debounce's 200 ms, each query in rounds of its own and all of them interleaved, beside
// the text set on the model as the debounce sets it and the store's search apart; the
// session's first search, typed in processes of their own (--first-runs N per query, 5
// unless given; 0 leaves it out; --only-first-search leaves out what follows it); store
// changes until their frames (the writes apart from the window's part) and the list
// reload alone, whether the list keeps its place across a change, and the first frame of
// the full library against an empty one, with the machine's load. --library DIR fills
// the folder DIR in place of a temporary one, unless it holds recordings already, which
// are then used as they are (a profiler can run the first-search side, --first-search
// DIR QUERY, on it).
// Goals: 95th percentile under 16 ms while scrolling, every search's frame within 20 ms
// at 10,000 recordings, the session's first one included, and within 100 ms at 50,000, a
// change on screen within 100 ms with the place kept, the first frame at most 300 ms later
// than with an empty library.
// Last, the gaps between frames while the list scrolls a step a frame during the repair of
// a search index marked for a rebuild (as a quit during one leaves it), beside the same
// scroll for as long without a repair, rounds interleaved (--repair-rounds N, 3 unless
// given; --only-repair leaves out everything else), once the window's start-up work is
// done (it builds the review screen in the background after its first frame; that
// stretch is printed apart). The longest gaps of each side are printed with the window
// thread's processor time, its wait for a processor and its page faults in them. Goal:
// p95 within 20 % of the gaps without a repair, and none over 50 ms.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTextStream>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <mutex>
#include <vector>

#include "Storage/DatabaseManager.h"
#include "Storage/RecordingManager.h"
#include "Storage/RecordingModel.h"
#include "Storage/RecordingProxyModel.h"
#include "Utils/Logger.h"
#include "Utils/linux/ThreadPriority.h"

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

// How many recordings the open library holds.
int libraryRecordings()
{
    QSqlQuery query(QSqlDatabase::database(QString(DatabaseManager::CONNECTION_NAME)));
    return query.exec(QStringLiteral("SELECT count(*) FROM recordings")) && query.next() ? query.value(0).toInt() : 0;
}

// The searches: each query kind of the store's benchmark and a date as the list shows it.
struct Query
{
    const char *label;
    const char *text;
};
const Query kQueries[] = {{"rare word", "zeppelin"},
                          {"two common words, prefix", "budget rev"},
                          {"two common words, prefix of two words", "budget re"},
                          {"common word", "timeline"},
                          {"a day as the list shows it", "Jun 5, 2022"}};
constexpr int kQueryCount = int(std::size(kQueries));
// The search box waits this long after the last keystroke before it searches.
constexpr double kDebounceMs = 200;

// The window's frames and the moment each search reached the model, on one clock: the
// frame with a search's results is the first one swapped after the model took its text
// (the search runs before the model announces the text). Frames may be swapped on a
// render thread of their own.
class SearchClock
{
public:
    SearchClock(QQuickWindow *window, RecordingProxyModel *proxy)
        : m_window(window)
        , m_proxy(proxy)
    {
        m_clock.start();
        m_connections = {
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
                    const std::lock_guard lock(m_mutex);
                    m_lastSwap = m_clock.nsecsElapsed();
                }, Qt::DirectConnection),
            QObject::connect(proxy, &RecordingProxyModel::searchTextChanged, proxy,
                             [this] { m_searched = m_clock.nsecsElapsed(); }, Qt::DirectConnection),
        };
    }
    ~SearchClock()
    {
        for (const QMetaObject::Connection &c : std::as_const(m_connections))
            QObject::disconnect(c);
    }
    qint64 now() const { return m_clock.nsecsElapsed(); }

    // From `since` to the frame with the results of the search `text` (typed or set after
    // `since`), in ms; -1 when none came within 10 s. The wait sleeps between events, so
    // the window thread's processor time is the window's own.
    double toResults(qint64 since, const QString &text)
    {
        QElapsedTimer wait;
        wait.start();
        while ((m_searched < since || m_proxy->searchText() != text) && wait.elapsed() < 10000)
            sleepForEvents();
        const qint64 searched = m_searched;
        // A search that changes nothing on screen draws no frame of its own.
        m_window->update();
        while (swappedAfter(searched) < 0 && wait.elapsed() < 10000)
            sleepForEvents();
        const qint64 frame = swappedAfter(searched);
        return frame < 0 ? -1 : double(frame - since) / 1e6;
    }

private:
    // Handles the events that come within a millisecond, waiting for them asleep.
    static void sleepForEvents()
    {
        QEventLoop loop;
        QTimer::singleShot(1, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    qint64 swappedAfter(qint64 at)
    {
        const std::lock_guard lock(m_mutex);
        return m_lastSwap >= at ? m_lastSwap : -1;
    }

    QQuickWindow *m_window;
    RecordingProxyModel *m_proxy;
    QElapsedTimer m_clock;
    std::mutex m_mutex;
    qint64 m_lastSwap = -1;
    qint64 m_searched = -1;
    QList<QMetaObject::Connection> m_connections;
};

// A search the two ways the benchmark times it, each from an empty search field.
class Searcher
{
public:
    explicit Searcher(TestSupport::MainScreenHarness &harness)
        : m_harness(harness)
        , m_proxy(qobject_cast<RecordingProxyModel *>(harness.window()->property("mainProxyModel").value<QObject *>()))
        , m_clock(harness.window(), m_proxy)
    {
        // The bar's text field: its one item that holds a selection.
        if (QObject *bar = harness.item(QStringLiteral("searchBar"))) {
            for (QQuickItem *item : bar->findChildren<QQuickItem *>()) {
                if (item->metaObject()->indexOfProperty("selectedText") >= 0)
                    m_field = item;
            }
        }
    }
    // Keys go to the active window's focused item; a window the display does not
    // activate types nothing, and its searches count as failed.
    bool valid() const
    {
        if (!m_proxy || !m_field)
            return false;
        m_harness.window()->requestActivate();
        if (!QTest::qWaitForWindowActive(m_harness.window(), 10000))
            std::fprintf(stderr, "the window was not activated\n");
        return true;
    }
    RecordingProxyModel *proxy() const { return m_proxy; }

    // The text typed into the search field key by key: from the last keystroke to the frame
    // with the results, less the debounce's wait. *cpuMs: the window thread's processor
    // time from the last keystroke to then, what it did while the debounce waited included.
    double typed(const QString &text, double *cpuMs = nullptr)
    {
        clear();
        QMetaObject::invokeMethod(m_field, "forceActiveFocus");
        for (qsizetype i = 0; i + 1 < text.size(); ++i)
            QTest::keyClick(m_harness.window(), text.at(i).toLatin1());
        const qint64 lastKey = m_clock.now();
        const long long cpuAtKey = threadProcessorTimeNs();
        QTest::keyClick(m_harness.window(), text.back().toLatin1());
        if (m_field->property("text").toString() != text)
            return -1;
        const double ms = m_clock.toResults(lastKey, text);
        if (cpuMs)
            *cpuMs = double(threadProcessorTimeNs() - cpuAtKey) / 1e6;
        return ms < 0 ? -1 : ms - kDebounceMs;
    }
    // The text set on the model as the debounce sets it: from then to the frame.
    double set(const QString &text)
    {
        clear();
        const qint64 start = m_clock.now();
        m_proxy->setSearchText(text);
        return m_clock.toResults(start, text);
    }
    // The field emptied, which clears the search at once, to its frame.
    double clear()
    {
        if (m_field->property("text").toString().isEmpty() && m_proxy->searchText().isEmpty())
            return 0;
        const qint64 start = m_clock.now();
        // After a search set on the model, the field is empty already.
        if (m_field->property("text").toString().isEmpty())
            m_proxy->setSearchText(QString());
        else
            m_field->setProperty("text", QString());
        return m_clock.toResults(start, QString());
    }

private:
    TestSupport::MainScreenHarness &m_harness;
    RecordingProxyModel *m_proxy;
    QQuickItem *m_field = nullptr;
    SearchClock m_clock;
};

// A figure of the searches that showed their results (a failed one counts -1).
QString figure(std::vector<double> values)
{
    const auto failed = std::erase_if(values, [](double ms) { return ms < 0; });
    return BenchFigures::describe(BenchFigures::spread(values), 1)
           + (failed > 0 ? QStringLiteral(", %1 FAILED").arg(failed) : QString());
}

// A process's first search: the window over the library the parent filled, shown for a
// second as a user would see it before typing, then the query typed. Prints its ms.
int firstSearchSide(const QString &library, int query)
{
    TestSupport::MainScreenHarness harness;
    if (query < 0 || query >= kQueryCount || !harness.openLibrary(library) || !harness.load())
        return 1;
    harness.waitForFrame(10000);
    harness.window()->resize(1200, 800);
    harness.waitForFrame();
    QTest::qWait(1000);
    Searcher searcher(harness);
    if (!searcher.valid())
        return 1;
    double cpuMs = 0;
    const double ms = searcher.typed(QString::fromLatin1(kQueries[query].text), &cpuMs);
    std::printf("%.3f %.3f\n", ms, cpuMs);
    return ms < 0 ? 1 : 0;
}

// The session's first search, each query in processes of its own (the library's pages in
// the system's cache, none in the process), rounds rotating the queries.
void firstSearchFigures(const QString &library, int runs, QTextStream &out)
{
    std::vector<double> first[kQueryCount], cpu[kQueryCount];
    for (int run = 0; run < runs; ++run) {
        for (int q = 0; q < kQueryCount; ++q) {
            const QByteArray output = BenchFigures::runSide(
                {QStringLiteral("--first-search"), library, QString::number(q)});
            const QList<QByteArray> figures = output.trimmed().split(' ');
            if (figures.size() == 2) {
                first[q].push_back(figures.at(0).toDouble());
                cpu[q].push_back(figures.at(1).toDouble());
            }
        }
    }
    out << "The session's first search, typed into the field a second after the first frame, from the last "
           "keystroke to the frame with its results less the debounce's "
        << kDebounceMs << " ms (goal under " << (s_recordings > 10000 ? 100 : 20) << " ms), one process per search, "
        << BenchFigures::load() << ":\n";
    std::vector<double> all;
    for (int q = 0; q < kQueryCount; ++q) {
        out << "  " << kQueries[q].label << " \"" << kQueries[q].text << "\": " << figure(first[q])
            << "; the window thread's processor time from the last keystroke " << figure(cpu[q]) << "\n";
        all.insert(all.end(), first[q].cbegin(), first[q].cend());
    }
    out << "  every first search: " << figure(all) << "; the worst is the figure for the goal\n";
    out.flush();
}

// Every query in rounds of its own (the same query again and again, its pages warm) and
// interleaved with the others (each round runs every query once), typed into the field
// and set on the model; each search starts from an empty field.
void searchFigures(TestSupport::MainScreenHarness &harness, QTextStream &out)
{
    Searcher searcher(harness);
    if (!searcher.valid()) {
        out << "the search field is missing\n";
        return;
    }
    std::vector<double> own[kQueryCount], interleaved[kQueryCount], set[kQueryCount], store[kQueryCount],
        cleared[kQueryCount];
    int rows[kQueryCount] = {};
    for (int q = 0; q < kQueryCount; ++q) {
        for (int round = 0; round < kSearchRounds; ++round)
            own[q].push_back(searcher.typed(QString::fromLatin1(kQueries[q].text)));
    }
    const QString ownLoad = BenchFigures::load();
    for (int round = 0; round < kSearchRounds; ++round) {
        for (int q = 0; q < kQueryCount; ++q) {
            const QString text = QString::fromLatin1(kQueries[q].text);
            interleaved[q].push_back(searcher.typed(text));
            rows[q] = searcher.proxy()->count();
            cleared[q].push_back(searcher.clear());
            set[q].push_back(searcher.set(text));
            // The store's part: its search and the passages of the first rows, as the model runs them.
            QElapsedTimer timer;
            timer.start();
            bool fullText = false;
            const QList<int> ids = harness.store()->searchRecordingIds(text, 500, &fullText);
            harness.store()->searchHits(text, ids.mid(0, 40), fullText);
            store[q].push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    // The figures after these scroll and change the whole library.
    searcher.clear();
    out << "A search typed into the field, from the last keystroke to the frame with its results less the "
           "debounce's "
        << kDebounceMs << " ms (goal under " << (s_recordings > 10000 ? 100 : 20) << " ms), ms:\n"
        << "  each query in " << kSearchRounds << " rounds of its own, " << ownLoad << ":\n";
    for (int q = 0; q < kQueryCount; ++q)
        out << "    " << kQueries[q].label << " \"" << kQueries[q].text << "\": " << figure(own[q]) << "\n";
    out << "  the queries interleaved, " << kSearchRounds << " rounds, " << BenchFigures::load() << ":\n";
    for (int q = 0; q < kQueryCount; ++q) {
        out << "    " << kQueries[q].label << " \"" << kQueries[q].text << "\", " << rows[q]
            << " rows: " << figure(interleaved[q]) << "\n      set on the model as the debounce sets it, to its frame "
            << figure(set[q]) << "; the store's search in it " << figure(store[q])
            << "; the field emptied to its frame " << figure(cleared[q]) << "\n";
    }
    out.flush();
}

// What the window's thread did, from the kernel: its processor time, its wait for a
// processor while runnable, and its page faults.
struct ThreadUse
{
    qint64 cpuNs = 0;
    qint64 queuedNs = 0;
    long minorFaults = 0;
    long majorFaults = 0;
    long preempted = 0;

    static ThreadUse now()
    {
        ThreadUse use;
        use.cpuNs = threadProcessorTimeNs();
        if (FILE *f = std::fopen("/proc/thread-self/schedstat", "r")) {
            long long run = 0, queued = 0;
            if (std::fscanf(f, "%lld %lld", &run, &queued) == 2)
                use.queuedNs = queued;
            std::fclose(f);
        }
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        use.minorFaults = usage.ru_minflt;
        use.majorFaults = usage.ru_majflt;
        use.preempted = usage.ru_nivcsw;
        return use;
    }
};

struct Gap
{
    double ms = 0;       // from swap to swap
    double atMs = 0;     // its end, from the scroll's start
    double renderMs = 0; // synchronising, rendering and swapping
    double cpuMs = 0;    // the window's thread on a processor
    double queuedMs = 0; // runnable, waiting for a processor
    long faults = 0;
    long preempted = 0;
    int round = 0;
};

// The gaps between the frames the window swaps while the list scrolls a step a frame,
// until `done` says so.
QList<Gap> scrollGaps(QQuickWindow *window, QObject *view, double step, const std::function<bool()> &done)
{
    QList<Gap> gaps;
    QElapsedTimer clock;
    clock.start();
    qint64 lastSwap = -1;
    qint64 syncStart = -1;
    ThreadUse lastUse;
    bool swapped = false;
    const auto sync = QObject::connect(window, &QQuickWindow::beforeSynchronizing, window,
                                       [&] { syncStart = clock.nsecsElapsed(); }, Qt::DirectConnection);
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const qint64 now = clock.nsecsElapsed();
        const ThreadUse use = ThreadUse::now();
        if (lastSwap >= 0) {
            Gap gap;
            gap.ms = double(now - lastSwap) / 1e6;
            gap.atMs = double(now) / 1e6;
            gap.renderMs = syncStart >= lastSwap ? double(now - syncStart) / 1e6 : 0;
            gap.cpuMs = double(use.cpuNs - lastUse.cpuNs) / 1e6;
            gap.queuedMs = double(use.queuedNs - lastUse.queuedNs) / 1e6;
            gap.faults = use.minorFaults - lastUse.minorFaults + use.majorFaults - lastUse.majorFaults;
            gap.preempted = use.preempted - lastUse.preempted;
            gaps.append(gap);
        }
        lastSwap = now;
        lastUse = use;
        swapped = true;
    }, Qt::DirectConnection);
    while (!done()) {
        const double height = view->property("contentHeight").toDouble() - view->property("height").toDouble();
        const double y = view->property("contentY").toDouble() + step;
        view->setProperty("contentY", y > height ? 0.0 : y);
        swapped = false;
        window->update();
        // The thread sleeps until the frame as the window's event loop does: a thread
        // that polls stays runnable and meets a busy machine's processors as a batch job.
        QElapsedTimer wait;
        wait.start();
        while (!swapped && wait.elapsed() < 5000) {
            QTimer guard;
            guard.start(5000);
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
    }
    QObject::disconnect(connection);
    QObject::disconnect(sync);
    return gaps;
}

QList<double> gapMs(const QList<Gap> &gaps)
{
    QList<double> ms;
    for (const Gap &gap : gaps)
        ms.append(gap.ms);
    return ms;
}

// The longest gaps with what the kernel says of the window's thread in each: work of its
// own, a wait for a processor, or (the rest) a sleep on something it waited for.
void printLongest(QList<Gap> gaps, const char *side, QTextStream &out, int count = 3)
{
    std::sort(gaps.begin(), gaps.end(), [](const Gap &a, const Gap &b) { return a.ms > b.ms; });
    out << "  longest gaps " << side << ":\n";
    for (qsizetype i = 0; i < std::min<qsizetype>(gaps.size(), count); ++i) {
        const Gap &g = gaps.at(i);
        out << "    " << ms(g.ms) << " in round " << g.round << " at " << QString::number(g.atMs / 1000, 'f', 2) << " s: render " << ms(g.renderMs)
            << ", on a processor " << ms(g.cpuMs) << ", runnable waiting " << ms(g.queuedMs) << ", "
            << g.faults << " page faults, " << g.preempted << " preemptions\n";
    }
}

// Frame gaps during the repair of a marked index against the same scroll without one.
void repairFigures(TestSupport::MainScreenHarness &harness, int rounds, QTextStream &out)
{
    QQuickWindow *window = harness.window();
    QObject *list = harness.item(QStringLiteral("libraryList"));
    const QString databasePath = harness.libraryDir() + QStringLiteral("/.tolvan.sqlite3");
    QList<Gap> without, during;
    std::vector<double> repairSeconds, p95Without, maxWithout, p95During, maxDuring, progressSteps;
    QStringList loads;
    qint64 lastRepairMs = 10000;
    // The window's own start-up work ends first: it builds the review screen in the
    // background a few seconds after its first frame, which neither side is to measure.
    QObject *review = harness.item(QStringLiteral("reviewScreenLoader"));
    QElapsedTimer settling;
    settling.start();
    const QList<Gap> settled = scrollGaps(window, list, 37, [&] {
        return settling.elapsed() >= 30000 || (review && review->property("status").toInt() == 1 /* Loader.Ready */);
    });
    if (!settled.isEmpty()) {
        out << "Before the rounds, " << QString::number(settling.elapsed() / 1000.0, 'f', 1)
            << " s of scrolling until the window built its review screen in the background; "
            << BenchFigures::load() << "\n";
        printLongest(settled, "meanwhile", out, 2);
    }
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer plain;
        plain.start();
        const qsizetype plainBefore = without.size();
        for (Gap gap : scrollGaps(window, list, 37, [&] { return plain.elapsed() >= lastRepairMs; })) {
            gap.round = round + 1;
            without.append(gap);
        }
        DatabaseManager::markSearchIndexDamaged(QSqlDatabase::database(QString(DatabaseManager::CONNECTION_NAME)),
                                                QStringLiteral("benchmark"));
        DatabaseManager::s_ftsRepairDue = true;
        QElapsedTimer repair;
        repair.start();
        int steps = 0;
        const auto shown = QObject::connect(harness.store(), &RecordingManager::searchIndexRepairProgressChanged,
                                            harness.store(), [&] { ++steps; });
        harness.store()->checkSearchIndex(databasePath, QString());
        QList<Gap> thisRound = scrollGaps(window, list, 37, [&] { return !harness.store()->searchIndexRepairBusy(); });
        QObject::disconnect(shown);
        progressSteps.push_back(steps);
        for (Gap &gap : thisRound)
            gap.round = round + 1;
        const QList<Gap> plainRound = without.mid(plainBefore);
        p95Without.push_back(spread(gapMs(plainRound)).p95);
        maxWithout.push_back(spread(gapMs(plainRound)).max);
        p95During.push_back(spread(gapMs(thisRound)).p95);
        maxDuring.push_back(spread(gapMs(thisRound)).max);
        during += thisRound;
        lastRepairMs = std::max<qint64>(1000, repair.elapsed());
        repairSeconds.push_back(repair.elapsed() / 1000.0);
        loads << BenchFigures::load();
        if (!DatabaseManager::s_ftsAvailable) {
            out << "the repair failed; see the log\n";
            return;
        }
    }
    const Spread a = spread(gapMs(without));
    const Spread b = spread(gapMs(during));
    out << "Frame gaps while the list scrolls a step a frame, " << rounds << " rounds interleaved (goal during a repair: "
        << "p95 within 20 % of the p95 without, max under 50 ms):\n"
        << "  without a repair: median " << ms(a.median) << ", p95 " << ms(a.p95) << ", max " << ms(a.max) << ", "
        << a.count << " frames\n"
        << "  during the repair of a marked index: median " << ms(b.median) << ", p95 " << ms(b.p95) << ", max "
        << ms(b.max) << ", " << b.count << " frames; p95 " << QString::number((b.p95 / std::max(a.p95, 0.001) - 1) * 100, 'f', 0)
        << " % from without\n"
        << "  per round, without: p95 " << BenchFigures::describe(BenchFigures::spread(p95Without), 1) << " ms, max "
        << BenchFigures::describe(BenchFigures::spread(maxWithout), 1) << " ms\n"
        << "  per round, during: p95 " << BenchFigures::describe(BenchFigures::spread(p95During), 1) << " ms, max "
        << BenchFigures::describe(BenchFigures::spread(maxDuring), 1) << " ms\n"
        << "  during / without, p95: " << BenchFigures::describePaired(p95During, p95Without, 2) << "\n"
        << "  each repair took " << BenchFigures::describe(BenchFigures::spread(repairSeconds), 1)
        << " s, its progress shown in " << BenchFigures::describe(BenchFigures::spread(progressSteps), 0) << " steps\n"
        << "  load at each round's end: " << loads.join(QStringLiteral(", ")) << "\n";
    printLongest(without, "without a repair", out);
    printLongest(during, "during the repair", out);
    out.flush();
}

QString rendererName(QQuickWindow *window)
{
    switch (window->rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software:
        return QStringLiteral("the software renderer");
    case QSGRendererInterface::OpenGL:
        return QStringLiteral("OpenGL");
    case QSGRendererInterface::Vulkan:
        return QStringLiteral("Vulkan");
    default:
        return QStringLiteral("graphics API %1").arg(int(window->rendererInterface()->graphicsApi()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Before the application: the platform and renderer, which the first-search processes inherit.
    bool onDisplay = false;
    bool firstSide = false;
    for (int i = 1; i < argc; ++i) {
        onDisplay = onDisplay || qstrcmp(argv[i], "--on-display") == 0;
        firstSide = firstSide || qstrcmp(argv[i], "--first-search") == 0;
    }
    QProcess xvfb;
    const auto endDisplay = qScopeGuard([&] {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    });
    if (onDisplay && !firstSide) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            const QString display = BenchFigures::startVirtualDisplay(xvfb);
            if (display.isEmpty()) {
                std::fprintf(stderr, "cannot start Xvfb for a display\n");
                return 1;
            }
            qputenv("DISPLAY", display.toLatin1());
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (!onDisplay) {
        qputenv("QT_QUICK_BACKEND", "software");
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    Logger::instance()->setLogLevel(Logger::WARNING);
    if (firstSide)
        return args.size() == 4 ? firstSearchSide(args.at(2), args.at(3).toInt()) : 1;
    args.removeAll(QStringLiteral("--on-display"));
    if (args.removeAll(QStringLiteral("--grown")) > 0)
        s_index = TestSupport::SeedIndex::Grown;
    const bool onlyRepair = args.removeAll(QStringLiteral("--only-repair")) > 0;
    int repairRounds = 3;
    if (const qsizetype at = args.indexOf(QStringLiteral("--repair-rounds")); at > 0 && at + 1 < args.size()) {
        repairRounds = std::max(1, args.at(at + 1).toInt());
        args.remove(at, 2);
    }
    // A library folder of the caller's, filled unless it holds recordings already: runs
    // after the first reuse it, and a profiler can run the first-search side on it.
    QString libraryDir;
    if (const qsizetype at = args.indexOf(QStringLiteral("--library")); at > 0 && at + 1 < args.size()) {
        libraryDir = QDir(args.at(at + 1)).absolutePath();
        args.remove(at, 2);
    }
    const bool onlyFirstSearch = args.removeAll(QStringLiteral("--only-first-search")) > 0;
    int firstRuns = 5;
    if (const qsizetype at = args.indexOf(QStringLiteral("--first-runs")); at > 0 && at + 1 < args.size()) {
        firstRuns = std::max(0, args.at(at + 1).toInt());
        args.remove(at, 2);
    }
    if (args.size() > 1)
        s_recordings = std::max(1, args.at(1).toInt());
    if (args.size() > 2)
        s_words = std::max(1, args.at(2).toInt());
    QTextStream out(stdout);
    out << BenchFigures::load() << "\n";
    out << s_recordings << " recordings, transcripts of " << s_words << " words, full-text index "
        << (s_index == TestSupport::SeedIndex::Grown ? "grown one recording at a time" : "built at once") << "\n";

    // The first window of the process also pays for loading the engine and its types.
    firstFrameMs(out);
    const double emptyFirst = firstFrameMs(out);

    TestSupport::MainScreenHarness harness;
    if (!libraryDir.isEmpty() && !QDir().mkpath(libraryDir)) {
        out << "cannot make the folder " << libraryDir << "\n";
        return 1;
    }
    if (!harness.openLibrary(libraryDir)) {
        out << "cannot make the library\n";
        return 1;
    }
    const int held = libraryRecordings();
    if (held > 0) {
        out << "The library in " << libraryDir << " holds " << held << " recordings already; it is used as it is\n";
    } else if (!TestSupport::seedLibrary(harness.libraryDir(), s_recordings, s_words, 42, s_index)) {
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
    out << "On " << (onDisplay ? QStringLiteral("the X display %1").arg(qEnvironmentVariable("DISPLAY"))
                               : QStringLiteral("Qt's %1 platform").arg(QGuiApplication::platformName()))
        << ", drawn by " << rendererName(window) << "\n";
    if (onlyRepair) {
        repairFigures(harness, repairRounds, out);
        return 0;
    }
    if (firstRuns > 0)
        firstSearchFigures(harness.libraryDir(), firstRuns, out);
    if (onlyFirstSearch)
        return 0;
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
    harness.waitForFrame();
    repairFigures(harness, repairRounds, out);
    out << BenchFigures::load() << "\n";
    return 0;
}
