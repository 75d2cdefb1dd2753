// Search ranking speed: FTS5's own search ranked by bm25() against the store's, which
// spells a prefix as the words it begins and ranks with its own functions, and must
// return every query's ids in exactly bm25()'s order, over a library of 10,000 recordings
// with 8,000-word transcripts (the store's benchmark library).
// Usage: bench_fts [recordings] [words per transcript] [rounds]
// Each side opens the library in a process of its own; rounds interleave the sides.
// Goal: the 500 best ids of a search well under the 20 ms a whole search may take. Also
// prints how long the library takes to open, which checks the search index.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <vector>

#include "Storage/DatabaseManager.h"
#include "Storage/FtsRank.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "Storage/SearchQuery.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

#include "tests/support/BenchFigures.h"
#include "tests/support/LibrarySeed.h"

namespace {

constexpr int kLimit = 500;
constexpr int kRunsPerSide = 3;

struct Case
{
    const char *label;
    const char *text;
};
const Case kCases[] = {{"rare word", "zeppelin"},
                       {"common word", "timeline"},
                       {"two words, prefix", "budget rev"},
                       {"two words, prefix of two words", "budget re"},
                       {"two words", "budget review"},
                       {"any of three words", "budget review zeppelin"}};

// The last case is library chat's "any word" search, which keeps its terms as they are.
bool anyWord(const Case &c)
{
    return &c == &kCases[std::size(kCases) - 1];
}

// The search as FTS5 alone runs it: the expression, ranked by bm25().
QList<int> plainSearch(const QSqlDatabase &db, const Case &c, bool *ok)
{
    const QStringList terms = SearchQuery::terms(QString::fromLatin1(c.text));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? ORDER BY %1 LIMIT ?")
                      .arg(FtsRank::expression(false, QStringLiteral("recordings_fts"), QStringLiteral("5.0, 1.0, 2.0"))));
    query.addBindValue(anyWord(c) ? SearchQuery::ftsAnyExpression(terms) : SearchQuery::ftsExpression(terms));
    query.addBindValue(kLimit);
    QList<int> ids;
    *ok = query.exec();
    if (!*ok)
        std::fprintf(stderr, "query failed: %s\n", qPrintable(query.lastError().text()));
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

// The search as the store runs it.
QList<int> storeSearch(RecordingManager &store, const Case &c, bool *ok)
{
    const QString text = QString::fromLatin1(c.text);
    if (anyWord(c)) {
        *ok = true;
        return store.searchRecordingIdsAny(SearchQuery::terms(text), kLimit, 0);
    }
    bool fullText = false;
    const QList<int> ids = store.searchRecordingIds(text, kLimit, &fullText);
    *ok = fullText;
    return ids;
}

// One side: opens the library and ranks every case kRunsPerSide times after a warm-up.
// Prints per case: its index, the ids' count and checksum, then each time in ms.
int runSide(const QString &library, bool counted)
{
    Logger::useFile(QDir(library).filePath(QStringLiteral("side.log")));
    Logger::instance()->enableConsoleOutput(false);
    registerQSQLCipherDriver();
    DatabaseManager database;
    QElapsedTimer opening;
    opening.start();
    if (!database.init(library + QStringLiteral("/.tolvan.sqlite3"), QString()) || !DatabaseManager::s_ftsAvailable)
        return 1;
    const double openMs = opening.nsecsElapsed() / 1e6;
    if (counted && !DatabaseManager::s_ftsRankInstalled)
        return 1;
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME));
    // The page cache the store's searches run with, for FTS5's search too.
    DatabaseManager::holdSearchPages(db);
    RecordingManager store;
    if (!store.init())
        return 1;
    QTextStream out(stdout);
    out << "open " << openMs << '\n';
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        QList<int> ids;
        QList<double> times;
        for (int run = 0; run <= kRunsPerSide; ++run) {
            QElapsedTimer timer;
            timer.start();
            bool ok = false;
            ids = counted ? storeSearch(store, kCases[i], &ok) : plainSearch(db, kCases[i], &ok);
            if (!ok)
                return 1;
            if (run > 0) // the first run warms the page cache
                times.append(timer.nsecsElapsed() / 1e6);
        }
        out << i << ' ' << ids.size() << ' ' << qHash(ids);
        for (double ms : std::as_const(times))
            out << ' ' << ms;
        out << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1StringView("--side"))
        return runSide(args.at(3), args.at(2) == QLatin1StringView("counted"));

    const int recordings = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int words = argc > 2 ? std::max(1, atoi(argv[2])) : 8000;
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 5;

    QTemporaryDir dir;
    const QString library = dir.filePath(QStringLiteral("Tolvan"));
    QDir().mkpath(library);
    Logger::useFile(dir.filePath(QStringLiteral("bench.log")));
    Logger::instance()->enableConsoleOutput(false);
    registerQSQLCipherDriver();
    std::printf("library: %d recordings x %d words, top %d ids per query\n", recordings, words, kLimit);
    {
        LibraryPaths::setLibraryDir(library);
        DatabaseManager database;
        if (!database.init(library + QStringLiteral("/.tolvan.sqlite3"), QString())
            || !TestSupport::seedLibrary(library, recordings, words)) {
            std::fprintf(stderr, "cannot fill the library\n");
            return 1;
        }
    }

    // Per side and case: every time, and the ids' count and checksum of each run.
    std::map<QString, std::map<int, std::vector<double>>> times;
    std::map<int, std::map<QString, QByteArray>> ids;
    std::vector<double> opens;
    bool same = true;
    const QStringList sides = {QStringLiteral("bm25"), QStringLiteral("counted")};
    for (int round = 0; round < rounds; ++round) {
        for (const QString &side : sides) {
            const QByteArray output = BenchFigures::runSide({QStringLiteral("--side"), side, library});
            if (output.isEmpty())
                return 1;
            for (const QByteArray &line : output.split('\n')) {
                const QList<QByteArray> fields = line.split(' ');
                if (fields.size() == 2 && fields.at(0) == "open") {
                    opens.push_back(fields.at(1).toDouble());
                    continue;
                }
                if (fields.size() < 3)
                    continue;
                const int index = fields.at(0).toInt();
                const QByteArray key = fields.at(1) + ' ' + fields.at(2);
                QByteArray &seen = ids[index][side];
                same = same && (seen.isEmpty() || seen == key);
                seen = key;
                for (qsizetype f = 3; f < fields.size(); ++f)
                    times[side][index].push_back(fields.at(f).toDouble());
            }
        }
    }

    std::printf("%s\n\n", qPrintable(BenchFigures::load()));
    std::printf("%-31s %-40s %-40s %s\n", "query", "FTS5 with bm25() ms", "as the store searches ms",
                "same ids, same order");
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const int index = int(i);
        const bool sameOrder = ids[index][sides.at(0)] == ids[index][sides.at(1)];
        same = same && sameOrder;
        std::printf("%-31s %-40s %-40s %s (%s ids)\n", kCases[i].label,
                    qPrintable(BenchFigures::describe(BenchFigures::spread(times[sides.at(0)][index]), 1)),
                    qPrintable(BenchFigures::describe(BenchFigures::spread(times[sides.at(1)][index]), 1)),
                    sameOrder ? "yes" : "NO", ids[index][sides.at(0)].split(' ').at(0).constData());
        std::printf("%-31s the store's over FTS5's: %s\n", "",
                    qPrintable(BenchFigures::describePaired(times[sides.at(1)][index], times[sides.at(0)][index], 2)));
    }
    std::printf("\nlibrary open, with the search index's check: %s ms\n",
                qPrintable(BenchFigures::describe(BenchFigures::spread(opens), 1)));
    std::printf("same ranking on every query: %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}
