// The window's writes during the repair of a search index marked for a rebuild (as a quit
// during one leaves it), and the close of the library in the middle of one: a rename, a
// transcript saved, a transcript edited and a new recording, one every 5 ms on the
// window's thread while the index is made anew, each timed from its call to its return,
// on a plaintext and an encrypted library, rounds interleaved; then the library closed
// (the store and the database let go, as a quit or a library switch does) at a few
// points of a repair, timed. Run it with every processor busy (stress-ng --cpu N).
// Usage: bench_indexrepair [recordings (5000)] [words per transcript (8000)] [--rounds N (2)]
// Goals: each write p95 at most 100 ms and max at most 500 ms, none refused; the close at
// most 300 ms; each repair ends with the index as the texts are.

#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

#include "tests/support/BenchFigures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include "LibrarySeed.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString kKey = QStringLiteral("correct horse battery staple");
// How long the bare side writes.
constexpr qint64 kBareMs = 20000;

// A library of its own folder, opened as the program opens it.
struct Library
{
    QString dir;
    QString key;
    std::unique_ptr<DatabaseManager> database;
    std::unique_ptr<RecordingManager> store;

    QString path() const { return dir + QStringLiteral("/.tolvan.sqlite3"); }

    bool open()
    {
        close();
        LibraryPaths::setLibraryDir(dir);
        database = std::make_unique<DatabaseManager>();
        if (!database->init(path(), key))
            return false;
        store = std::make_unique<RecordingManager>();
        return store->init(QString(DatabaseManager::CONNECTION_NAME));
    }

    void close()
    {
        store.reset();
        database.reset();
    }

    QSqlDatabase db() const { return QSqlDatabase::database(QString(DatabaseManager::CONNECTION_NAME)); }

    // Opened with its index marked for a rebuild, and the rebuild started.
    bool startRepair()
    {
        if (!open())
            return false;
        DatabaseManager::markSearchIndexDamaged(db(), QStringLiteral("benchmark"));
        if (!open() || !DatabaseManager::s_ftsRepairDue)
            return false;
        store->checkSearchIndex(path(), key);
        return store->searchIndexRepairBusy();
    }

    QList<int> ids() const
    {
        QList<int> all;
        QSqlQuery query(db());
        query.exec(QStringLiteral("SELECT id FROM recordings ORDER BY id"));
        while (query.next())
            all << query.value(0).toInt();
        return all;
    }

    // The index holds each recording's texts as they are.
    bool indexMatches() const
    {
        QSqlQuery query(db());
        return query.exec(QStringLiteral(
                   "SELECT (SELECT COUNT(*) FROM recordings) = (SELECT COUNT(*) FROM recordings_fts) AND "
                   "(SELECT COUNT(*) FROM recordings) = (SELECT COUNT(*) FROM recordings r JOIN recordings_fts x "
                   "ON x.rowid = r.id WHERE x.title = r.title AND x.transcript = "
                   "COALESCE(NULLIF(r.edited_transcription, ''), r.transcription, '') "
                   "AND x.summary = COALESCE(r.summary, ''))"))
               && query.next() && query.value(0).toBool();
    }
};

// One of the slowest writes: what it was and when, into the run.
struct SlowWrite
{
    double ms = 0;
    const char *kind = "";
    double atSeconds = 0;
};

struct Writes
{
    std::vector<double> ms;
    std::vector<SlowWrite> slowest; // the three slowest, slowest first
    int refused = 0;
    double repairSeconds = 0;
    bool matched = false;
};

// One write every 5 ms on this thread until the repair ends (or, with no repair, for
// `forMs`), each timed.
Writes writeDuringRepair(Library &library, qint64 forMs = -1)
{
    Writes result;
    if (forMs < 0 ? !library.startRepair() : !library.open())
        return result;
    const QList<int> ids = library.ids();
    QElapsedTimer repair;
    repair.start();
    const auto going = [&] { return forMs < 0 ? library.store->searchIndexRepairBusy() : repair.elapsed() < forMs; };
    int n = 0;
    // Each run's new recordings have files of their own: a path already stored is only
    // looked up, not written.
    static int run = 0;
    ++run;
    static const char *kinds[] = {"rename", "transcript saved", "transcript edited", "new recording"};
    QTimer writer;
    writer.setInterval(5);
    QObject::connect(&writer, &QTimer::timeout, &writer, [&] {
        if (!going())
            return;
        const int id = ids.at((n * 37) % ids.size());
        QElapsedTimer write;
        write.start();
        bool ok = true;
        switch (n % 4) {
        case 0:
            ok = library.store->updateRecording(id, QStringLiteral("Renamed %1 quayside").arg(n));
            break;
        case 1:
            ok = library.store->updateTranscription(id, QStringLiteral("Saved %1 about the lighthouse").arg(n));
            break;
        case 2:
            ok = library.store->updateEditedTranscription(id, QStringLiteral("Edited %1 by the harbour").arg(n));
            break;
        default:
            ok = library.store->addRecording(QStringLiteral("New %1").arg(n),
                                             library.dir + QStringLiteral("/Records/new%1-%2.flac").arg(run).arg(n), 3)
                 > 0;
            break;
        }
        const double took = write.nsecsElapsed() / 1e6;
        result.ms.push_back(took);
        result.slowest.push_back({took, kinds[n % 4], repair.elapsed() / 1000.0});
        std::sort(result.slowest.begin(), result.slowest.end(),
                  [](const SlowWrite &a, const SlowWrite &b) { return a.ms > b.ms; });
        if (result.slowest.size() > 3)
            result.slowest.pop_back();
        result.refused += ok ? 0 : 1;
        ++n;
    });
    writer.start();
    const bool ended = QTest::qWaitFor([&] { return !going(); }, 3600 * 1000);
    writer.stop();
    result.repairSeconds = repair.elapsed() / 1000.0;
    result.matched = ended && DatabaseManager::s_ftsAvailable && library.indexMatches();
    library.close();
    return result;
}

// The library closed `afterMs` into a repair, timed.
double closeDuringRepair(Library &library, int afterMs)
{
    if (!library.startRepair())
        return -1;
    QTest::qWait(afterMs);
    QElapsedTimer close;
    close.start();
    library.close();
    return close.nsecsElapsed() / 1e6;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, size_t(p * double(values.size()))));
}

QString ms(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" ms");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    Logger::instance()->setLogLevel(Logger::WARNING);
    registerQSQLCipherDriver();
    int rounds = 2;
    if (const qsizetype at = args.indexOf(QStringLiteral("--rounds")); at > 0 && at + 1 < args.size()) {
        rounds = std::max(1, args.at(at + 1).toInt());
        args.remove(at, 2);
    }
    const int recordings = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 5000;
    const int words = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 8000;
    QTextStream out(stdout);
    out << BenchFigures::load() << "\n" << recordings << " recordings, transcripts of " << words << " words\n";
    out.flush();

    QTemporaryDir home;
    std::vector<Library> libraries(2);
    for (int i = 0; i < 2; ++i) {
        Library &library = libraries.at(i);
        library.dir = home.path() + (i == 0 ? QStringLiteral("/plain") : QStringLiteral("/encrypted"));
        library.key = i == 0 ? QString() : kKey;
        QDir().mkpath(library.dir + QStringLiteral("/Records"));
        QDir().mkpath(library.dir + QStringLiteral("/sidecars"));
        LibraryPaths::setLibraryDir(library.dir);
        // Made plaintext; the key encrypts it at its next open.
        library.key.clear();
        const bool seeded = library.open() && TestSupport::seedLibrary(library.dir, recordings, words);
        library.key = i == 0 ? QString() : kKey;
        if (!seeded || !library.open()) {
            out << "cannot make the library\n";
            return 1;
        }
        library.close();
    }
    out << "Libraries made; " << BenchFigures::load() << "\n";
    out.flush();

    const char *names[] = {"plaintext", "encrypted"};
    std::vector<double> all[2];
    std::vector<double> bare[2];
    std::vector<double> closes[2];
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < 2; ++i) {
            // The same writes without a repair, as the bare side.
            const Writes alone = writeDuringRepair(libraries.at(i), kBareMs);
            libraries.at(i).close();
            bare[i].insert(bare[i].end(), alone.ms.begin(), alone.ms.end());
            out << "round " << round + 1 << ", " << names[i] << ": " << alone.ms.size() << " writes without a repair, p50 "
                << ms(percentile(alone.ms, 0.5)) << ", p95 " << ms(percentile(alone.ms, 0.95)) << ", max "
                << ms(percentile(alone.ms, 1.0)) << "; " << BenchFigures::load() << "\n";
            const Writes writes = writeDuringRepair(libraries.at(i));
            all[i].insert(all[i].end(), writes.ms.begin(), writes.ms.end());
            out << "round " << round + 1 << ", " << names[i] << ": " << writes.ms.size() << " writes during a repair of "
                << QString::number(writes.repairSeconds, 'f', 1) << " s, p50 " << ms(percentile(writes.ms, 0.5))
                << ", p95 " << ms(percentile(writes.ms, 0.95)) << ", max " << ms(percentile(writes.ms, 1.0))
                << ", refused " << writes.refused << ", index " << (writes.matched ? "as the texts" : "NOT as the texts")
                << "; " << BenchFigures::load() << "\n";
            for (const SlowWrite &slow : writes.slowest)
                out << "    " << ms(slow.ms) << ": " << slow.kind << " at " << QString::number(slow.atSeconds, 'f', 1)
                    << " s\n";
            out.flush();
        }
        for (int i = 0; i < 2; ++i) {
            for (int afterMs : {300, 1500, 4000}) {
                const double took = closeDuringRepair(libraries.at(i), afterMs);
                closes[i].push_back(took);
                out << "round " << round + 1 << ", " << names[i] << ": closed " << afterMs << " ms into a repair in "
                    << ms(took) << "\n";
                out.flush();
            }
        }
    }
    for (int i = 0; i < 2; ++i) {
        out << names[i] << ": writes without a repair p50 " << ms(percentile(bare[i], 0.5)) << ", p95 "
            << ms(percentile(bare[i], 0.95)) << ", max " << ms(percentile(bare[i], 1.0)) << " (n=" << bare[i].size()
            << ")\n";
        out << names[i] << ": writes during a repair p50 " << ms(percentile(all[i], 0.5)) << ", p95 " << ms(percentile(all[i], 0.95))
            << ", max " << ms(percentile(all[i], 1.0)) << " (n=" << all[i].size()
            << "; goal p95 at most 100 ms, max at most 500 ms); close "
            << BenchFigures::describe(BenchFigures::spread(closes[i]), 1) << " ms, max "
            << ms(percentile(closes[i], 1.0)) << " (goal at most 300 ms)\n";
    }
    out << BenchFigures::load() << "\n";
    return 0;
}
