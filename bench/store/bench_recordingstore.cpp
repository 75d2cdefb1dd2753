// Lists and searches libraries of 10,000 recordings through the store and prints
// the times, for transcripts of a minute, a few minutes and an hour (8,000 words).
// Goals: the list snapshot under 50 ms, a search (500 hits with snippets) under 20 ms,
// whatever the length of the transcripts.

#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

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

template<typename F>
double medianMs(F &&work)
{
    QList<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(kRuns / 2);
}

struct Figures
{
    int words = 0;
    double listMs = 0;
    double commonSearchMs = 0;
    int commonHits = 0;
};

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
    const double listMs = medianMs([&] {
        const QList<Recording *> list = store.getAllRecordingsForList();
        listed = int(list.size());
        qDeleteAll(list);
    });
    figures->listMs = listMs;
    out << "  getAllRecordingsForList: " << listed << " rows in " << QString::number(listMs, 'f', 1)
        << " ms (goal < 50 ms)\n";

    struct Query { const char *label; QString text; };
    const Query queries[] = {{"rare word", QStringLiteral("zeppelin")},
                             {"two common words, prefix", QStringLiteral("budget rev")},
                             {"common word", QStringLiteral("timeline")}};
    const bool ftsAfterOpen = DatabaseManager::s_ftsAvailable;
    for (bool fts : {true, false}) {
        if (fts && !ftsAfterOpen)
            continue;
        DatabaseManager::s_ftsAvailable = fts;
        for (const Query &query : queries) {
            int hits = 0;
            const double ms = medianMs([&] { hits = int(store.searchRecordings(query.text, 500).size()); });
            if (fts && query.text == QLatin1StringView("timeline")) {
                figures->commonSearchMs = ms;
                figures->commonHits = hits;
            }
            out << "  searchRecordings (" << (fts ? "full text" : "LIKE") << ", " << query.label << "): " << hits
                << " hits in " << QString::number(ms, 'f', 1) << " ms" << (fts ? " (goal < 20 ms)" : "") << "\n";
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
    out << "\nSide by side (10,000 recordings):\n";
    for (const Figures &f : std::as_const(all)) {
        out << "  " << f.words << "-word transcripts: list " << QString::number(f.listMs, 'f', 1)
            << " ms (goal < 50), common-word search " << f.commonHits << " hits with snippets "
            << QString::number(f.commonSearchMs, 'f', 1) << " ms (goal < 20)\n";
    }
    out.flush();
    return 0;
}
