// The window's writes during repairs of a search index marked for a rebuild (as a quit
// during one leaves it) and during full checks of a sound one, and the close of the
// library in the middle of a repair: a rename, a transcript saved, a transcript edited, a
// new recording, a move to a folder and a delete, one every 5 ms on the window's thread,
// each timed from its call to its return, beside the same writes without a repair or a
// check, on a plaintext and an encrypted library, rounds interleaved; then the library
// closed (the store and the database let go, as a quit or a library switch does) at a
// few points of a repair, timed. A repair that ends within the 20 s the writes run is
// started again, so the writes meet repairs throughout, however small the library. Run
// it with the machine loaded twice over (stress-ng --cpu with twice the processors).
// Usage: bench_indexrepair [recordings (5000)] [words per transcript (8000)] [--rounds N (2)]
// Goals: in every round, no write waits more than 250 ms on the connections of a repair or
// a check (the busy handler's sleeps: a write's own syncs are the disk's, which the writes
// without a repair pay as much), none refused; the close at most 300 ms; each repair ends
// with the index as the texts are. The slowest write less its own syncs is printed beside
// the same without a repair, as the median of the rounds' pairs.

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
#include "WriteTrace.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString kKey = QStringLiteral("correct horse battery staple");
// How long each side writes: the bare side, during full checks, and during repairs (started
// again as each ends, the last one met by writes to its end).
constexpr qint64 kBareMs = 20000;
// The longest a write may wait on a repair's or a check's connections.
constexpr double kGoalMs = 250;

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

    // The open library's index marked again and its repair started, as an open that finds
    // the mark starts it.
    bool restartRepair()
    {
        DatabaseManager::markSearchIndexDamaged(db(), QStringLiteral("benchmark"));
        DatabaseManager::s_ftsRepairDue = true;
        store->checkSearchIndex(path(), key);
        return store->searchIndexRepairBusy();
    }

    // Opened with a sound index, and its full check started (it gives way to each write
    // and runs again later).
    bool startCheck()
    {
        if (!open() || DatabaseManager::s_ftsRepairDue)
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
    int repairPercent = -1; // the repair's progress when it ended
    WriteTrace::Span span;
};

struct Writes
{
    std::vector<double> ms;
    // Of each write: its own syncs, and its waits for another connection (busy sleeps).
    std::vector<double> syncMs;
    std::vector<double> waitMs;
    std::vector<SlowWrite> slowest; // the three slowest, slowest first
    int refused = 0;
    std::vector<double> repairSeconds; // of each repair the writes met
    bool matched = false;

    // Each write less its own syncs: what the disk gives every write alike taken out.
    std::vector<double> apartFromSyncs() const
    {
        std::vector<double> apart;
        for (size_t i = 0; i < ms.size(); ++i)
            apart.push_back(ms[i] - syncMs[i]);
        return apart;
    }
};

enum class During { Nothing, Repair, Check };

// One write every 5 ms on this thread for kBareMs, each timed: during repairs (one started
// again as the last ends, and the writes go on until the last ends), during the full check
// of a sound index, or with nothing else under way.
Writes writeDuring(Library &library, During during)
{
    Writes result;
    const bool started = during == During::Repair ? library.startRepair()
                         : during == During::Check ? library.startCheck()
                                                   : library.open();
    if (!started)
        return result;
    const QList<int> ids = library.ids();
    const int folder = library.store->createFolder(QStringLiteral("Harbour %1").arg(ids.size()));
    QElapsedTimer repair;
    repair.start();
    QElapsedTimer thisRepair;
    thisRepair.start();
    bool repairsMatched = true;
    bool repairRunning = during == During::Repair;
    const auto going = [&] {
        return repair.elapsed() < kBareMs || (during == During::Repair && library.store->searchIndexRepairBusy());
    };
    // A repair that ended meanwhile: its time kept, and another started while the writes run.
    const auto repairEnded = [&] {
        if (!repairRunning || library.store->searchIndexRepairBusy())
            return;
        result.repairSeconds.push_back(thisRepair.elapsed() / 1000.0);
        repairsMatched = repairsMatched && DatabaseManager::s_ftsAvailable;
        thisRepair.restart();
        repairRunning = repair.elapsed() < kBareMs;
        if (repairRunning && !library.restartRepair()) {
            repairsMatched = false;
            repairRunning = false;
        }
    };
    int n = 0;
    // Each run's new recordings have files of their own: a path already stored is only
    // looked up, not written.
    static int run = 0;
    ++run;
    static const char *kinds[] = {"rename",        "transcript saved", "transcript edited",
                                  "new recording", "move to a folder", "delete"};
    QList<int> added;
    QTimer writer;
    writer.setInterval(5);
    QObject::connect(&writer, &QTimer::timeout, &writer, [&] {
        repairEnded();
        if (!going())
            return;
        const int id = ids.at((n * 37) % ids.size());
        const int kind = n % 6;
        QElapsedTimer write;
        write.start();
        WriteTrace::begin();
        bool ok = true;
        switch (kind) {
        case 0:
            ok = library.store->updateRecording(id, QStringLiteral("Renamed %1 quayside").arg(n));
            break;
        case 1:
            ok = library.store->updateTranscription(id, QStringLiteral("Saved %1 about the lighthouse").arg(n));
            break;
        case 2:
            ok = library.store->updateEditedTranscription(id, QStringLiteral("Edited %1 by the harbour").arg(n));
            break;
        case 3: {
            const int made = library.store->addRecording(
                QStringLiteral("New %1").arg(n), library.dir + QStringLiteral("/Records/new%1-%2.flac").arg(run).arg(n), 3);
            ok = made > 0;
            if (ok)
                added << made;
            break;
        }
        case 4:
            ok = folder > 0 && library.store->setRecordingFolder(id, n % 12 == 4 ? folder : 0);
            break;
        default:
            // A recording of this run's own, so that the others stay for the next writes.
            ok = added.isEmpty() || library.store->deleteRecording(added.takeLast(), false);
            break;
        }
        const double took = write.nsecsElapsed() / 1e6;
        const WriteTrace::Span span = WriteTrace::end();
        result.ms.push_back(took);
        result.syncMs.push_back(span.syncNs / 1e6);
        result.waitMs.push_back(span.busySleepNs / 1e6);
        result.slowest.push_back({took, kinds[kind], repair.elapsed() / 1000.0,
                                  library.store->searchIndexRepairProgress(), span});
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
    repairEnded();
    result.matched = ended && repairsMatched && DatabaseManager::s_ftsAvailable && library.indexMatches();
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
    if (!WriteTrace::install()) {
        QTextStream(stderr) << "cannot trace the writes\n";
        return 1;
    }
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
    std::vector<double> checked[2];
    std::vector<double> closes[2];
    std::vector<double> loads;
    // Each round's longest wait of a write on the repair's or the check's connections, and
    // its slowest write less its own syncs, beside the same without either.
    std::vector<double> repairWait[2], checkWait[2], slowestAlone[2], slowestRepair[2], slowestCheck[2];
    int refused[2] = {0, 0};
    bool matched[2] = {true, true};
    const auto line = [&](int round, int i, const QString &what, const Writes &writes) {
        out << "round " << round + 1 << ", " << names[i] << ": " << writes.ms.size() << " writes " << what << ", p50 "
            << ms(percentile(writes.ms, 0.5)) << ", p95 " << ms(percentile(writes.ms, 0.95)) << ", max "
            << ms(percentile(writes.ms, 1.0)) << ", refused " << writes.refused << "; " << BenchFigures::load() << "\n";
        // Whether its slowest writes waited on the repair or on the disk (their own syncs,
        // which writes without a repair pay too).
        const auto over = [](const std::vector<double> &values) {
            return std::count_if(values.begin(), values.end(), [](double value) { return value > kGoalMs; });
        };
        out << "    own syncs p99 " << ms(percentile(writes.syncMs, 0.99)) << ", max " << ms(percentile(writes.syncMs, 1.0))
            << ", over 250 ms " << over(writes.syncMs) << "; waits on others p99 " << ms(percentile(writes.waitMs, 0.99))
            << ", max " << ms(percentile(writes.waitMs, 1.0)) << ", over 250 ms " << over(writes.waitMs) << "\n";
        for (const SlowWrite &slow : writes.slowest)
            out << "    " << ms(slow.ms) << ": " << slow.kind << " at " << QString::number(slow.atSeconds, 'f', 1)
                << " s, repair at " << slow.repairPercent << "%; " << WriteTrace::describe(slow.span) << "\n";
        out.flush();
    };
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < 2; ++i) {
            // The same writes without a repair, as the bare side.
            const Writes alone = writeDuring(libraries.at(i), During::Nothing);
            bare[i].insert(bare[i].end(), alone.ms.begin(), alone.ms.end());
            line(round, i, QStringLiteral("without a repair"), alone);
            const Writes writes = writeDuring(libraries.at(i), During::Repair);
            all[i].insert(all[i].end(), writes.ms.begin(), writes.ms.end());
            QStringList repairs;
            for (double seconds : writes.repairSeconds)
                repairs << QString::number(seconds, 'f', 1);
            line(round, i,
                 QStringLiteral("during %1 repair(s) of %2 s (index %3)")
                     .arg(writes.repairSeconds.size())
                     .arg(repairs.join(QStringLiteral(", ")),
                          writes.matched ? QStringLiteral("as the texts") : QStringLiteral("NOT as the texts")),
                 writes);
            const Writes check = writeDuring(libraries.at(i), During::Check);
            checked[i].insert(checked[i].end(), check.ms.begin(), check.ms.end());
            line(round, i, QStringLiteral("during full checks of the sound index"), check);
            repairWait[i].push_back(percentile(writes.waitMs, 1.0));
            checkWait[i].push_back(percentile(check.waitMs, 1.0));
            slowestAlone[i].push_back(percentile(alone.apartFromSyncs(), 1.0));
            slowestRepair[i].push_back(percentile(writes.apartFromSyncs(), 1.0));
            slowestCheck[i].push_back(percentile(check.apartFromSyncs(), 1.0));
            refused[i] += alone.refused + writes.refused + check.refused;
            matched[i] = matched[i] && writes.matched;
            out << "round " << round + 1 << ", " << names[i] << ": the longest wait of a write on the repair "
                << ms(repairWait[i].back()) << ", on the check " << ms(checkWait[i].back()) << " (goal at most "
                << kGoalMs << " ms)\n";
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
        loads.push_back(BenchFigures::oneMinuteLoad());
    }
    out << "\nEach round's figure, as the median of the rounds (range, n), " << BenchFigures::load(loads) << ":\n";
    for (int i = 0; i < 2; ++i) {
        const auto figure = [](const std::vector<double> &values) {
            return BenchFigures::describe(BenchFigures::spread(values), 1) + QStringLiteral(" ms");
        };
        out << names[i] << ": the longest wait of a write on a repair's connections " << figure(repairWait[i])
            << ", on a check's " << figure(checkWait[i]) << " (goal at most " << kGoalMs << " ms in every round); "
            << refused[i] << " refused (goal none); every repair's index " << (matched[i] ? "as the texts" : "NOT as the texts")
            << "\n";
        out << names[i] << ": the slowest write less its own syncs: without a repair " << figure(slowestAlone[i])
            << ", during repairs " << figure(slowestRepair[i]) << ", during checks " << figure(slowestCheck[i])
            << "; during repairs / without, " << BenchFigures::describePaired(slowestRepair[i], slowestAlone[i], 2)
            << "; during checks / without, " << BenchFigures::describePaired(slowestCheck[i], slowestAlone[i], 2) << "\n";
        out << names[i] << ": all writes without a repair p50 " << ms(percentile(bare[i], 0.5)) << ", p95 "
            << ms(percentile(bare[i], 0.95)) << ", max " << ms(percentile(bare[i], 1.0)) << " (n=" << bare[i].size()
            << "); during repairs p50 " << ms(percentile(all[i], 0.5)) << ", p95 " << ms(percentile(all[i], 0.95))
            << ", max " << ms(percentile(all[i], 1.0)) << " (n=" << all[i].size() << "); during full checks p50 "
            << ms(percentile(checked[i], 0.5)) << ", p95 " << ms(percentile(checked[i], 0.95)) << ", max "
            << ms(percentile(checked[i], 1.0)) << " (n=" << checked[i].size() << ")\n";
        out << names[i] << ": close " << figure(closes[i]) << " (goal at most 300 ms)\n";
    }
    out << BenchFigures::load() << "\n";
    return 0;
}
