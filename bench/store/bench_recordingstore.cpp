// Lists and searches libraries through the store and prints the times, for transcripts
// of a minute, a few minutes and an hour (8,000 words). The list is read by the store and
// by bare SQLite (the same statement, each value copied out once), each side in a process
// of its own, rounds interleaved: warm, and first after a reopen with the file's pages
// dropped from the system's cache. The list model's load (the store's list and the model's
// rows) and the library view's over it (its keys and its sort, newest first) are timed in
// their own processes too.
// Usage: bench_recordingstore [recordings (10000)] [words per transcript (all three)]
//        [--grown: the full-text index grown one recording at a time]
//        [--session-only: a session's two lists alone] [--list-only: the list figures alone]
//        [--library DIR: the library in DIR, filled there when it has no recordings, and kept]
// Goals: the list snapshot under 50 ms at 10,000 and under 60 ms at 50,000 and at most
// bare SQLite's time (each round's pair at most 1.0), warm and cold, by the clock and by
// the thread's processor time; a search (500 hits with the snippets of the rows a view
// shows) under 20 ms, whatever the length of the transcripts. The same searches with the index marked for a rebuild scan the
// texts (on the window's thread here; the search box scans on a thread of its own). A
// session's second list, read after a search has let its memory go, within 10 % of its
// first. The search box's scan shows its first hits within a second. Each figure prints
// with its median, spread and the machine's load.

#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "Storage/RecordingModel.h"
#include "Storage/RecordingProxyModel.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

#include "tests/support/BenchFigures.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include "LibrarySeed.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <time.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

namespace {

int s_recordings = 10000;
bool s_sessionOnly = false; // --session-only: a session's two lists alone
bool s_listOnly = false; // --list-only: the list figures alone
QString s_libraryDir; // --library DIR
TestSupport::SeedIndex s_index = TestSupport::SeedIndex::Bulk;
constexpr int kListRounds = 5;
constexpr int kShortTranscriptWords = 60;
constexpr int kLongTranscriptWords = 600;
constexpr int kHourTranscriptWords = 8000;
constexpr int kRuns = 5;

// Every run's time in ms, for its median and spread.
template<typename F>
BenchFigures::Spread timeRuns(F &&work)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return BenchFigures::spread(times);
}

QString ms(const BenchFigures::Spread &s)
{
    return BenchFigures::describe(s, 1) + QStringLiteral(" ms");
}

// The search box's scan while the index is marked, on its thread and connection of its
// own: how long until the list has hits to show, and until the scan's answer.
template<typename Queries>
void scanFigures(RecordingManager &store, const QString &library, const Queries &queries, QTextStream &out)
{
    store.checkSearchIndex(library + QStringLiteral("/.tolvan.sqlite3"), QString());
    const bool ftsAfterOpen = DatabaseManager::s_ftsAvailable;
    DatabaseManager::s_ftsAvailable = false;
    for (const auto &query : queries) {
        std::vector<double> firstHits;
        std::vector<double> answers;
        int hits = 0;
        for (int run = 0; run < kRuns; ++run) {
            QEventLoop loop;
            QElapsedTimer timer;
            double first = -1.0;
            int request = 0;
            auto soFar = QObject::connect(&store, &RecordingManager::searchScannedSoFar, &loop,
                                          [&](int r, const QList<int> &ids) {
                                              if (r == request && first < 0 && !ids.isEmpty())
                                                  first = timer.nsecsElapsed() / 1e6;
                                          });
            auto done = QObject::connect(&store, &RecordingManager::searchScanned, &loop,
                                         [&](int r, const QList<int> &ids) {
                                             if (r != request)
                                                 return;
                                             answers.push_back(timer.nsecsElapsed() / 1e6);
                                             if (first < 0 && !ids.isEmpty())
                                                 first = answers.back();
                                             hits = int(ids.size());
                                             loop.quit();
                                         });
            timer.start();
            request = store.scanSearch(query.text, 500);
            loop.exec();
            QObject::disconnect(soFar);
            QObject::disconnect(done);
            if (first >= 0)
                firstHits.push_back(first);
        }
        out << "  search box while the index is marked (scan on its own thread, " << query.label << "), " << hits
            << " hits: first hits shown after "
            << (firstHits.empty() ? QStringLiteral("(none)") : ms(BenchFigures::spread(firstHits)))
            << ", the answer after " << ms(BenchFigures::spread(answers)) << ", " << BenchFigures::load() << "\n";
        out.flush();
    }
    DatabaseManager::s_ftsAvailable = ftsAfterOpen;
}

struct Figures
{
    int words = 0;
    BenchFigures::Spread list;
    BenchFigures::Spread bareList;
    BenchFigures::Spread coldList;
    BenchFigures::Spread bareColdList;
    BenchFigures::Spread model;
    BenchFigures::Spread view;
    BenchFigures::Spread commonSearch;
    BenchFigures::Spread commonViewSearch;
    int commonHits = 0;
};

// The rows a library view shows at once, whose passages its search reads.
constexpr int kShownRows = 40;

QString databasePath(const QString &library)
{
    return library + QStringLiteral("/.tolvan.sqlite3");
}

// Drops the database file's pages from the system's cache, so the next read comes
// from the disk as after a restart. Only this file: other work keeps its cache.
void dropFileCache(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// The list as bare SQLite reads it: the store's statement, each value copied out once.
struct BareRow
{
    int id = 0;
    std::string title, filePath, createdAt, transcribed, transcribedAt, summarized, summarizedAt, edited;
    long long needsProcessing = 0;
    std::string queuedAt, status;
    int duration = 0, folder = 0;
};

std::string text(sqlite3_stmt *statement, int column)
{
    const auto *chars = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return chars ? std::string(chars, size_t(sqlite3_column_bytes(statement, column))) : std::string();
}

// `rows` keeps its memory from run to run, as the store's allocator keeps its chunks. A
// function of its own, as the store's list is, so a profiler counts either alone.
[[gnu::noinline]] int bareList(sqlite3 *db, std::vector<BareRow> &rows)
{
    sqlite3_stmt *statement = nullptr;
    const QByteArray sql = RecordingManager::listStatement().toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        return -1;
    rows.clear();
    while (sqlite3_step(statement) == SQLITE_ROW) {
        BareRow row;
        row.id = sqlite3_column_int(statement, 0);
        row.title = text(statement, 1);
        row.filePath = text(statement, 2);
        row.createdAt = text(statement, 3);
        row.transcribed = text(statement, 4);
        row.transcribedAt = text(statement, 5);
        row.summarized = text(statement, 6);
        row.summarizedAt = text(statement, 7);
        row.edited = text(statement, 8);
        row.needsProcessing = sqlite3_column_int64(statement, 9);
        row.queuedAt = text(statement, 10);
        row.status = text(statement, 11);
        row.duration = sqlite3_column_int(statement, 12);
        row.folder = sqlite3_column_int(statement, 13);
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return int(rows.size());
}

// The page faults this process has taken that needed no disk: memory handed back to the
// system and touched again.
long minorFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The calling thread's processor time in ms: what the machine's load moves less than the clock.
double threadCpuMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One side of the list figures: opens the library with a cold file cache, reads the
// list once cold and kRuns times warm, and prints "rows cold warm... | faults of each |
// processor ms of each".
int runListSide(const QString &side, const QString &library)
{
    Logger::instance()->enableConsoleOutput(false);
    registerQSQLCipherDriver();
    QTextStream out(stdout);
    const QString path = databasePath(library);
    std::vector<double> times;
    std::vector<long> faults;
    std::vector<double> cpu;
    int rows = 0;
    auto timed = [&](auto &&read) {
        const long faultsBefore = minorFaults();
        const double cpuBefore = threadCpuMs();
        QElapsedTimer timer;
        timer.start();
        rows = read();
        times.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(threadCpuMs() - cpuBefore);
        faults.push_back(minorFaults() - faultsBefore);
    };
    if (side == QLatin1StringView("bare")) {
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return 1;
        // The schema is read at the first statement; it is read before the drop, as the store's open does.
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (qEnvironmentVariableIsSet("BENCH_PLAN")) {
            const QByteArray plan = "EXPLAIN QUERY PLAN " + RecordingManager::listStatement().toUtf8();
            sqlite3_exec(db, plan.constData(), [](void *, int n, char **values, char **) {
                for (int i = 0; i < n; ++i) std::fprintf(stderr, "%s ", values[i] ? values[i] : "");
                std::fprintf(stderr, "\n");
                return 0;
            }, nullptr, nullptr);
        }
        dropFileCache(path);
        std::vector<BareRow> read;
        for (int run = 0; run <= kRuns; ++run)
            timed([&] { return bareList(db, read); });
        sqlite3_close(db);
    } else {
        LibraryPaths::setLibraryDir(library);
        DatabaseManager database;
        if (!database.init(path, QString()))
            return 1;
        RecordingManager store;
        store.init();
        dropFileCache(path);
        for (int run = 0; run <= kRuns; ++run) {
            if (side == QLatin1StringView("model")) {
                timed([&] { return RecordingModel(&store).count(); });
            } else if (side == QLatin1StringView("view")) {
                timed([&] {
                    RecordingModel model(&store);
                    RecordingProxyModel view;
                    view.setSourceModel(&model);
                    view.setSortByField(QStringLiteral("createdAt"), false);
                    return view.count();
                });
            } else {
                timed([&] { return int(store.listRows().size()); });
            }
        }
    }
    out << rows;
    for (double t : times)
        out << ' ' << t;
    out << " |";
    for (long f : faults)
        out << ' ' << f;
    out << " |";
    for (double c : cpu)
        out << ' ' << c;
    out << '\n';
    return rows > 0 ? 0 : 1;
}

// One session's two list reads (the list model's load with the library view over it,
// newest first), the first after the open and the second some seconds later: with a search typed between them ("search", the store's first-search memory
// kept and let go as the search box leaves it), or without ("plain"). Prints
// "rows first second | faults of each".
int runSessionSide(const QString &side, const QString &library)
{
    Logger::instance()->enableConsoleOutput(false);
    registerQSQLCipherDriver();
    LibraryPaths::setLibraryDir(library);
    DatabaseManager database;
    if (!database.init(databasePath(library), QString()))
        return 1;
    RecordingManager store;
    store.init();
    double times[2] = {0, 0};
    long faults[2] = {0, 0};
    int rows = 0;
    auto timed = [&](int at) {
        const long before = minorFaults();
        QElapsedTimer timer;
        timer.start();
        // As the window reads it: the list model's load and the library view over it.
        RecordingModel model(&store);
        RecordingProxyModel view;
        view.setSourceModel(&model);
        view.setSortByField(QStringLiteral("createdAt"), false);
        rows = view.count();
        times[at] = timer.nsecsElapsed() / 1e6;
        faults[at] = minorFaults() - before;
    };
    timed(0);
    if (side == QLatin1StringView("search")) {
        const QString query = QStringLiteral("budget re");
        store.prepareSearch(query);
        bool fullText = false;
        const QList<int> ids = store.searchRecordingIds(query, 500, &fullText);
        store.searchHits(query, ids.mid(0, kShownRows), fullText);
    }
    // The store lets a search's memory go 2 s after it; both sides wait as long.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 2500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    timed(1);
    std::printf("%d %f %f | %ld %ld\n", rows, times[0], times[1], faults[0], faults[1]);
    return rows > 0 ? 0 : 1;
}

// A session's second list read against its first, with a search between and without,
// kListRounds rounds of one process per side, interleaved.
bool sessionFigures(const QString &library, QTextStream &out)
{
    const QString sides[] = {QStringLiteral("plain"), QStringLiteral("search")};
    std::vector<double> first[2], second[2], ratio[2], firstFaults[2], secondFaults[2];
    for (int round = 0; round < kListRounds; ++round) {
        for (int side = 0; side < 2; ++side) {
            const QList<QByteArray> parts =
                BenchFigures::runSide({QStringLiteral("--session-side"), sides[side], library}).trimmed().split('|');
            const QList<QByteArray> fields = parts.at(0).trimmed().split(' ');
            const QList<QByteArray> faults = parts.value(1).trimmed().split(' ');
            if (fields.size() != 3 || faults.size() != 2)
                return false;
            first[side].push_back(fields.at(1).toDouble());
            second[side].push_back(fields.at(2).toDouble());
            ratio[side].push_back(100.0 * fields.at(2).toDouble() / std::max(0.001, fields.at(1).toDouble()));
            firstFaults[side].push_back(faults.at(0).toDouble());
            secondFaults[side].push_back(faults.at(1).toDouble());
        }
    }
    out << "  a session's second list, 2.5 s after its first, " << BenchFigures::load() << ":\n";
    for (int side = 0; side < 2; ++side) {
        out << "    " << (side ? "a search between (its memory let go meanwhile)" : "nothing between") << ": first "
            << ms(BenchFigures::spread(first[side])) << ", second " << ms(BenchFigures::spread(second[side]))
            << ", second/first " << BenchFigures::describe(BenchFigures::spread(ratio[side]), 0) << " %"
            << (side ? " (goal <= 110 %)" : "") << "; page faults "
            << BenchFigures::describe(BenchFigures::spread(firstFaults[side]), 0) << " and "
            << BenchFigures::describe(BenchFigures::spread(secondFaults[side]), 0) << "\n";
    }
    out << "    second list, a search between / nothing between: " << BenchFigures::describePaired(second[1], second[0], 2)
        << "\n";
    return true;
}

// The list figures of both sides, kListRounds rounds of one process per side.
bool listFigures(const QString &library, Figures *figures, QTextStream &out)
{
    constexpr int kSides = 4;
    std::vector<double> warm[kSides], cold[kSides], warmFaults[kSides], coldFaults[kSides], warmCpu[kSides],
        coldCpu[kSides];
    std::vector<double> loads;
    int rows[kSides] = {0, 0, 0, 0};
    const QString sides[kSides] = {QStringLiteral("store"), QStringLiteral("bare"), QStringLiteral("model"),
                                   QStringLiteral("view")};
    for (int round = 0; round < kListRounds; ++round) {
        for (int side = 0; side < kSides; ++side) {
            const QList<QByteArray> parts = BenchFigures::runSide({QStringLiteral("--list-side"), sides[side], library})
                                                .trimmed()
                                                .split('|');
            const QList<QByteArray> fields = parts.at(0).trimmed().split(' ');
            const QList<QByteArray> faults = parts.value(1).trimmed().split(' ');
            const QList<QByteArray> cpu = parts.value(2).trimmed().split(' ');
            if (fields.size() < 3 || faults.size() + 1 != fields.size() || cpu.size() != faults.size())
                return false;
            rows[side] = fields.at(0).toInt();
            cold[side].push_back(fields.at(1).toDouble());
            coldFaults[side].push_back(faults.at(0).toDouble());
            coldCpu[side].push_back(cpu.at(0).toDouble());
            for (qsizetype f = 2; f < fields.size(); ++f) {
                warm[side].push_back(fields.at(f).toDouble());
                warmFaults[side].push_back(faults.at(f - 1).toDouble());
                warmCpu[side].push_back(cpu.at(f - 1).toDouble());
            }
        }
        loads.push_back(BenchFigures::oneMinuteLoad());
    }
    figures->list = BenchFigures::spread(warm[0]);
    figures->bareList = BenchFigures::spread(warm[1]);
    figures->coldList = BenchFigures::spread(cold[0]);
    figures->bareColdList = BenchFigures::spread(cold[1]);
    figures->model = BenchFigures::spread(warm[2]);
    figures->view = BenchFigures::spread(warm[3]);
    out << "  list, " << rows[0] << " rows (bare SQLite " << rows[1] << "), " << BenchFigures::load(loads) << ":\n"
        << "    store " << ms(figures->list) << ", bare SQLite " << ms(figures->bareList) << " (goal < 50 ms at 10,000, < 60 ms at 50,000)\n"
        << "    store / bare SQLite (goal <= 1.00, warm and cold, by the clock and by processor time): by the clock "
        << BenchFigures::describePaired(warm[0], warm[1], 2) << "; processor time "
        << BenchFigures::describePaired(warmCpu[0], warmCpu[1], 2) << " (store "
        << ms(BenchFigures::spread(warmCpu[0])) << ", bare " << ms(BenchFigures::spread(warmCpu[1])) << ")\n"
        << "    first after a reopen, file cache dropped: store " << ms(figures->coldList) << ", bare SQLite "
        << ms(figures->bareColdList) << "; store / bare by the clock " << BenchFigures::describePaired(cold[0], cold[1], 2)
        << ", processor time " << BenchFigures::describePaired(coldCpu[0], coldCpu[1], 2) << "\n"
        << "    the list model's load " << ms(figures->model) << "; with the library view over it, newest first "
        << ms(figures->view) << "\n";
    // Memory the process touches for the first time, or again after handing it back.
    const char *const labels[kSides] = {"store", "bare SQLite", "the model's load", "with the view"};
    for (const auto &[faults, when] : {std::pair{coldFaults, "the first list in a process"},
                                       std::pair{warmFaults, "a warm list"}}) {
        out << "    page faults of " << when << ":";
        for (int side = 0; side < kSides; ++side)
            out << (side ? ", " : " ") << labels[side] << ' ' << BenchFigures::describe(BenchFigures::spread(faults[side]), 0);
        out << "\n";
    }
    return rows[0] == rows[1] && rows[2] == rows[1] && rows[3] == rows[1];
}

} // namespace

// Fills a fresh library with s_recordings rows whose transcripts have the given
// number of words, then lists and searches it.
int runLibrary(int wordsPerTranscript, QTextStream &out, Figures *figures)
{
    figures->words = wordsPerTranscript;
    TestSupport::TempHome home;
    const QString library = s_libraryDir.isEmpty() ? home.makeDir(QStringLiteral("Tolvan")) : s_libraryDir;
    QDir().mkpath(library);
    LibraryPaths::setLibraryDir(library);
    DatabaseManager database;
    if (!database.init(library + QStringLiteral("/.tolvan.sqlite3"), QString())) {
        out << "cannot open the library database\n";
        return 1;
    }
    RecordingManager store;
    store.init();

    const bool seeded = !s_libraryDir.isEmpty() && !store.listRows().isEmpty();
    if (!seeded && !TestSupport::seedLibrary(library, s_recordings, wordsPerTranscript, 42, s_index)) {
        out << "cannot fill the library\n";
        return 1;
    }

    out << "Library of " << s_recordings << " recordings, transcripts of " << wordsPerTranscript << " words, "
        << (s_index == TestSupport::SeedIndex::Grown ? "index grown one recording at a time" : "index built at once")
        << ":\n";
    out.flush();
    if (!s_sessionOnly && !listFigures(library, figures, out)) {
        out << "the list sides failed or read different rows\n";
        return 1;
    }
    if (s_listOnly)
        return 0;
    if (!sessionFigures(library, out)) {
        out << "the session sides failed\n";
        return 1;
    }
    out.flush();
    if (s_sessionOnly)
        return 0;

    struct Query { const char *label; QString text; };
    const Query queries[] = {{"rare word", QStringLiteral("zeppelin")},
                             {"two common words, prefix", QStringLiteral("budget rev")},
                             {"two common words, prefix of two words", QStringLiteral("budget re")},
                             {"common word", QStringLiteral("timeline")}};
    const bool ftsAfterOpen = DatabaseManager::s_ftsAvailable;
    for (bool fts : {true, false}) {
        if (fts && !ftsAfterOpen)
            continue;
        DatabaseManager::s_ftsAvailable = fts;
        for (const Query &query : queries) {
            int hits = 0;
            // As the library view searches: 500 ranked ids, the passages of the rows it shows;
            // timed first, as no view runs the search with every passage, whose 500 texts
            // would leave the page cache full of pages the view never reads.
            const BenchFigures::Spread view = timeRuns([&] {
                bool fullText = false;
                const QList<int> ids = store.searchRecordingIds(query.text, 500, &fullText);
                store.searchHits(query.text, ids.mid(0, kShownRows), fullText);
            });
            const BenchFigures::Spread all = timeRuns([&] { hits = int(store.searchRecordings(query.text, 500).size()); });
            if (fts && query.text == QLatin1StringView("timeline")) {
                figures->commonSearch = all;
                figures->commonViewSearch = view;
                figures->commonHits = hits;
            }
            out << "  search (" << (fts ? "full text" : "index marked: scan of the texts") << ", " << query.label << "), " << hits
                << " hits: as the view runs it (snippets of " << kShownRows << ") " << ms(view)
                << (fts ? " (goal < 20 ms)" : "") << "; searchRecordings with every snippet " << ms(all) << "\n";
        }
    }
    DatabaseManager::s_ftsAvailable = ftsAfterOpen;
    scanFigures(store, library, queries, out);
    out.flush();
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1StringView("--list-side"))
        return runListSide(args.at(2), args.at(3));
    if (args.size() == 4 && args.at(1) == QLatin1StringView("--session-side"))
        return runSessionSide(args.at(2), args.at(3));
    if (args.removeAll(QStringLiteral("--session-only")) > 0)
        s_sessionOnly = true;
    if (args.removeAll(QStringLiteral("--list-only")) > 0)
        s_listOnly = true;
    if (const qsizetype at = args.indexOf(QStringLiteral("--library")); at > 0 && at + 1 < args.size()) {
        s_libraryDir = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.removeAll(QStringLiteral("--grown")) > 0)
        s_index = TestSupport::SeedIndex::Grown;
    if (args.size() > 1)
        s_recordings = std::max(1, args.at(1).toInt());
    QList<int> sizes = {kShortTranscriptWords, kLongTranscriptWords, kHourTranscriptWords};
    if (args.size() > 2)
        sizes = {std::max(1, args.at(2).toInt())};
    TestSupport::TempHome home;
    Logger::instance()->enableConsoleOutput(false);
    registerQSQLCipherDriver();
    QTextStream out(stdout);
    // Short transcripts fit the table's pages; long ones (a few minutes of speech, an
    // hour) spill into overflow pages that neither the list nor a search should walk.
    QList<Figures> all;
    for (int words : std::as_const(sizes)) {
        Figures figures;
        if (const int status = runLibrary(words, out, &figures))
            return status;
        all.append(figures);
    }
    if (s_sessionOnly || s_listOnly)
        return 0;
    out << "\nSide by side (" << s_recordings << " recordings), " << BenchFigures::load() << ":\n";
    for (const Figures &f : std::as_const(all)) {
        out << "  " << f.words << "-word transcripts: list " << ms(f.list) << " (bare SQLite " << ms(f.bareList)
            << "; cold " << ms(f.coldList) << ", bare " << ms(f.bareColdList) << "; model " << ms(f.model)
            << ", with the view " << ms(f.view) << "); common word, "
            << f.commonHits << " hits, as the view searches " << ms(f.commonViewSearch)
            << " (goal < 20), with all snippets " << ms(f.commonSearch) << "\n";
    }
    out.flush();
    return 0;
}
