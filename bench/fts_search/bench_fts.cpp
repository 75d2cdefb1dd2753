// Library search speed: the full-text query against the LIKE fallback over a
// large library. Usage: bench_fts [recordings] [words per transcript]
// Goal: a full-text query under 20 ms on one core with 10,000 recordings of
// 5,000 words each.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Utils/Logger.h"

namespace {

// A vocabulary with a natural (Zipf-like) spread of word frequencies.
class Vocabulary
{
public:
    explicit Vocabulary(int size)
    {
        static const char *const kSyll[] = {"ka", "lo", "mi", "ne", "ru", "sa", "te", "vi", "do", "pe",
                                            "ba", "ri", "to", "mu", "le", "ga", "fi", "no", "se", "zu"};
        QRandomGenerator gen(7);
        m_words.reserve(size);
        m_cumulative.reserve(size);
        double total = 0;
        for (int i = 0; i < size; ++i) {
            QString w;
            const int syllables = 2 + int(gen.bounded(3));
            for (int s = 0; s < syllables; ++s)
                w += QLatin1String(kSyll[gen.bounded(20)]);
            m_words << w + QString::number(i % 97);
            total += 1.0 / std::pow(i + 1, 1.05);
            m_cumulative << total;
        }
        for (double &c : m_cumulative)
            c /= total;
    }
    const QString &pick(QRandomGenerator &gen) const
    {
        const double r = gen.generateDouble();
        const auto it = std::lower_bound(m_cumulative.begin(), m_cumulative.end(), r);
        return m_words.at(std::min<qsizetype>(it - m_cumulative.begin(), m_words.size() - 1));
    }
    const QString &at(int rank) const { return m_words.at(rank); }

private:
    QStringList m_words;
    QList<double> m_cumulative;
};

double timeQuery(QSqlQuery &q, int runs, int *rows)
{
    double best = 1e99;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (!q.exec()) {
            std::fprintf(stderr, "query failed: %s\n", qPrintable(q.lastError().text()));
            return -1;
        }
        int n = 0;
        while (q.next())
            ++n;
        best = std::min(best, t.nsecsElapsed() / 1e6);
        *rows = n;
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int recordings = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int wordsPer = argc > 2 ? std::max(1, atoi(argv[2])) : 5000;

    // One core, as the goal says.
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(0, &set);
    sched_setaffinity(0, sizeof(set), &set);

    QTemporaryDir dir;
    Logger::useFile(dir.filePath(QStringLiteral("bench.log")));
    Logger::instance()->enableConsoleOutput(false);
    registerQSQLCipherDriver();
    const QString path = dir.filePath(QStringLiteral(".tolvan.sqlite3"));

    std::printf("library: %d recordings x %d words\n", recordings, wordsPer);
    QElapsedTimer phase;
    phase.start();
    {
        DatabaseManager dm;
        if (!dm.init(path, QString()))
            return 1;
        QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME));
        // Filled afresh by the next open, like a library from before the index existed.
        QSqlQuery(db).exec(QStringLiteral("DROP TABLE recordings_fts"));

        Vocabulary vocab(30000);
        QRandomGenerator gen(42);
        db.transaction();
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("INSERT INTO recordings (title, file_path, transcription, summary, created_at) "
                                   "VALUES (?, ?, ?, ?, datetime('2025-01-01', ? || ' minutes'))"));
        for (int r = 0; r < recordings; ++r) {
            QString text;
            text.reserve(wordsPer * 9);
            for (int w = 0; w < wordsPer; ++w) {
                text += vocab.pick(gen);
                text += (w % 17 == 16) ? QStringLiteral(". ") : QStringLiteral(" ");
            }
            QString summary;
            for (int w = 0; w < 60; ++w)
                summary += vocab.pick(gen) + u' ';
            ins.addBindValue(QStringLiteral("Meeting %1 %2").arg(r).arg(vocab.pick(gen)));
            ins.addBindValue(QStringLiteral("/lib/Records/%1.flac").arg(r));
            ins.addBindValue(text);
            ins.addBindValue(summary);
            ins.addBindValue(r);
            if (!ins.exec()) {
                std::fprintf(stderr, "insert failed: %s\n", qPrintable(ins.lastError().text()));
                return 1;
            }
        }
        db.commit();
    }
    std::printf("rows written:        %8.1f s\n", phase.elapsed() / 1000.0);

    phase.restart();
    DatabaseManager dm;
    if (!dm.init(path, QString()) || !DatabaseManager::s_ftsAvailable)
        return 1;
    std::printf("index back-fill:     %8.1f s\n", phase.elapsed() / 1000.0);
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME));

    Vocabulary vocab(30000);
    struct Case
    {
        const char *name;
        QStringList terms;
    };
    const QList<Case> cases = {
        {"uncommon word", {vocab.at(29000)}},
        {"mid-frequency word", {vocab.at(2000)}},
        {"common word", {vocab.at(50)}},
        {"two words, prefix", {vocab.at(200), vocab.at(800).left(5)}},
    };
    const int limit = 50;
    std::printf("\n%-20s %10s %12s %10s %8s %9s\n", "query", "FTS ms", "(no snippet)", "LIKE ms", "ratio", "hits");
    bool goalMet = true;
    for (const Case &c : cases) {
        QString expr;
        for (int i = 0; i < c.terms.size(); ++i) {
            if (i)
                expr += u' ';
            expr += u'"' + c.terms.at(i) + u'"';
        }
        expr += u'*';
        QSqlQuery fts(db);
        fts.setForwardOnly(true);
        fts.prepare(QStringLiteral(
            "SELECT rowid, snippet(recordings_fts, 0, '[', ']', '…', 12), snippet(recordings_fts, 1, '[', ']', "
            "'…', 12), snippet(recordings_fts, 2, '[', ']', '…', 12) FROM recordings_fts WHERE recordings_fts "
            "MATCH ? ORDER BY bm25(recordings_fts, 5.0, 1.0, 2.0) LIMIT ?"));
        fts.addBindValue(expr);
        fts.addBindValue(limit);
        int ftsRows = 0;
        const double ftsMs = timeQuery(fts, 5, &ftsRows);
        // The same ranking without snippets, to show where the time goes.
        QSqlQuery ids(db);
        ids.setForwardOnly(true);
        ids.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? "
                                   "ORDER BY bm25(recordings_fts, 5.0, 1.0, 2.0) LIMIT ?"));
        ids.addBindValue(expr);
        ids.addBindValue(limit);
        int idRows = 0;
        const double idsMs = timeQuery(ids, 5, &idRows);

        QStringList clauses;
        for (int i = 0; i < c.terms.size(); ++i)
            clauses << QStringLiteral("(title || ' ' || COALESCE(NULLIF(edited_transcription, ''), transcription, '') "
                                      "|| ' ' || COALESCE(summary, '')) LIKE ? ESCAPE '\\'");
        QSqlQuery like(db);
        like.setForwardOnly(true);
        like.prepare(QStringLiteral("SELECT id, title, COALESCE(NULLIF(edited_transcription, ''), transcription, ''), "
                                    "COALESCE(summary, '') FROM recordings WHERE %1 ORDER BY created_at DESC LIMIT ?")
                         .arg(clauses.join(QStringLiteral(" AND "))));
        for (const QString &t : c.terms)
            like.addBindValue(u'%' + t + u'%');
        like.addBindValue(limit);
        int likeRows = 0;
        const double likeMs = timeQuery(like, 2, &likeRows);

        std::printf("%-20s %10.2f %12.2f %10.1f %7.0fx %4d/%-4d\n", c.name, ftsMs, idsMs, likeMs,
                    likeMs / std::max(ftsMs, 1e-3), ftsRows, likeRows);
        goalMet = goalMet && ftsMs >= 0 && ftsMs < 20.0;
    }
    std::printf("\ngoal (FTS under 20 ms on one core): %s\n", goalMet ? "met" : "NOT met");
    return 0;
}
