// Lists and searches libraries of 10,000 recordings through the store and prints
// the times, for transcripts of a minute, a few minutes and an hour (8,000 words).
// Goals: the list snapshot under 50 ms, a search (500 hits with the snippets of the rows
// a view shows) under 20 ms, whatever the length of the transcripts. Each figure prints
// with its median, spread and the machine's load.

#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

#include "tests/support/BenchFigures.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include "LibrarySeed.h"

#include <algorithm>

namespace {

constexpr int kRecordings = 10000;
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

struct Figures
{
    int words = 0;
    BenchFigures::Spread list;
    BenchFigures::Spread commonSearch;
    BenchFigures::Spread commonViewSearch;
    int commonHits = 0;
};

// The rows a library view shows at once, whose passages its search reads.
constexpr int kShownRows = 40;

} // namespace

// Fills a fresh library with kRecordings rows whose transcripts have the given
// number of words, then lists and searches it.
int runLibrary(int wordsPerTranscript, QTextStream &out, Figures *figures)
{
    figures->words = wordsPerTranscript;
    TestSupport::TempHome home;
    const QString library = home.makeDir(QStringLiteral("Tolvan"));
    LibraryPaths::setLibraryDir(library);
    DatabaseManager database;
    if (!database.init(library + QStringLiteral("/.tolvan.sqlite3"), QString())) {
        out << "cannot open the library database\n";
        return 1;
    }
    RecordingManager store;
    store.init();

    if (!TestSupport::seedLibrary(library, kRecordings, wordsPerTranscript)) {
        out << "cannot fill the library\n";
        return 1;
    }

    out << "Library of " << kRecordings << " recordings, transcripts of " << wordsPerTranscript << " words:\n";
    int listed = 0;
    figures->list = timeRuns([&] {
        const QList<Recording *> list = store.getAllRecordingsForList();
        listed = int(list.size());
        qDeleteAll(list);
    });
    out << "  getAllRecordingsForList: " << listed << " rows, " << ms(figures->list) << " (goal < 50 ms)\n";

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
            out << "  search (" << (fts ? "full text" : "LIKE") << ", " << query.label << "), " << hits
                << " hits: as the view runs it (snippets of " << kShownRows << ") " << ms(view)
                << (fts ? " (goal < 20 ms)" : "") << "; searchRecordings with every snippet " << ms(all) << "\n";
        }
    }
    DatabaseManager::s_ftsAvailable = ftsAfterOpen;
    out.flush();
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestSupport::TempHome home;
    Logger::instance()->enableConsoleOutput(false);
    registerQSQLCipherDriver();
    QTextStream out(stdout);
    // Short transcripts fit the table's pages; long ones (a few minutes of speech, an
    // hour) spill into overflow pages that neither the list nor a search should walk.
    QList<Figures> all;
    for (int words : {kShortTranscriptWords, kLongTranscriptWords, kHourTranscriptWords}) {
        Figures figures;
        if (const int status = runLibrary(words, out, &figures))
            return status;
        all.append(figures);
    }
    out << "\nSide by side (10,000 recordings), " << BenchFigures::load() << ":\n";
    for (const Figures &f : std::as_const(all)) {
        out << "  " << f.words << "-word transcripts: list " << ms(f.list) << " (goal < 50); common word, "
            << f.commonHits << " hits, as the view searches " << ms(f.commonViewSearch)
            << " (goal < 20), with all snippets " << ms(f.commonSearch) << "\n";
    }
    out.flush();
    return 0;
}
