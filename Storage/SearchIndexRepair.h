#pragma once

#include <QElapsedTimer>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <memory>

#include "Utils/linux/ThreadNotice.h"

class ConnectionKey;

// The full-text index checked in full once the window is up, and made anew while the
// program runs when the check finds it damaged.
//
// The open checks the index cheaply (sizes, definition, one probe), which misses damage
// inside its word lists. FTS5's full check reads every entry against the stored texts:
// too long for the open of a large library, so it runs after, on a connection of its own,
// reading only. Its read would hold up the commits of the application's connection;
// while it runs, a commit that finds the database busy stops it at its next look (every
// row or page it reads) and it runs again later, so no change of the user's waits on it.
//
// A damaged index is marked (the searches scan the texts from then on) and made anew
// off the window's thread, on connections of that thread's own (SearchIndexBuild): the
// old index removed and the new one filled a batch at a time, each batch its own short
// transaction, so the window draws as it does without a repair. A change of the user's
// goes first: when the application's connection finds the database busy, the batch under
// way gives up at once (unless it is of one recording, so that the rebuild moves however
// often the user writes), and no batch begins until that connection's transaction ends.
// The repair's own thread runs at a low priority and only starts each piece of work:
// every statement of the check and the rebuild (a connection's open, the old index
// counted, a batch, the tables dropped and made) holds the database (a read holds up the
// window's commits, a commit its reads too) and runs on a thread of the window's
// priority, so that no lock the window waits on is held by a thread a busy machine keeps
// waiting; the check's long read goes on in slices of processor time that the
// low-priority thread grants, the rebuild in batches it starts. It shares no heap block
// with the window's thread: it tells of its progress and its end through a ThreadNotice,
// and the memory it freed is handed back from a thread of normal priority once it has
// ended. Changes during the rebuild keep the entries already made up to date; the mark
// goes with the last batch, so a rebuild cut short by a quit, a kill or a failure is done
// again at the next start. An index the open found damaged, marked or missing is made
// anew the same way, without a full check first; one whose rebuild was cut short in its
// final merges (whole and unmarked, FTS5's whole-level merges still off) has them
// finished the same way before the check. Main thread, but for the check and the
// rebuild.
class SearchIndexRepair : public QObject
{
    Q_OBJECT

public:
    // connectionName: the application's connection, open.
    explicit SearchIndexRepair(const QString &connectionName, QObject *parent = nullptr);
    ~SearchIndexRepair() override;

    // Starts the full check of the database at path (key empty: plaintext).
    void check(const QString &path, const QString &key);
    // Percent of a rebuild under way; -1 when none runs.
    int progress() const { return m_progress; }
    // A check or a rebuild is under way, or a check is waiting to run again.
    bool busy() const;
    // Why the last rebuild of this run failed; None when none did.
    enum class Failure { None, DiskFull, NotWritable, DiskError, Busy, Other };
    Failure failure() const { return m_failure; }

    enum class Verdict { Sound, Damaged, Interrupted, Failed };
    struct Outcome
    {
        Verdict verdict = Verdict::Failed;
        QString detail; // FTS5's finding, or the error
    };
    // What the check's thread is told while it runs.
    struct Checker;
    // What the rebuild's thread is told while it runs.
    struct Rebuilder;
    // Where the rebuild's batches run.
    class BatchThread;
    // How a rebuild's run on its thread ended.
    struct Rebuilt
    {
        enum class End { Made, Failed, DamagedMeanwhile, Stopped };
        End end = End::Failed;
        QSqlError error; // the failed statement's, where one failed
        QString detail;  // else what failed
        qint64 indexed = 0;
        int damageAtStart = 0;
    };

signals:
    void progressChanged();
    void failureChanged();
    // The check and any rebuild it called for have ended.
    void finished();

private:
    void runCheck();
    void checkEnded();
    void startRebuild();
    void startMerges();
    // Starts a rebuild's run, or only its final merges, off this thread.
    void startRun(bool mergesOnly);
    void rebuildNoticed();
    void rebuildEnded();
    void mergesEnded();
    void endRebuild(bool made, const QString &error, Failure why = Failure::None);
    void rebuildFailed(const QSqlError &error);
    void setProgress(int percent);
    // While the check runs, a commit that finds the database busy stops it.
    void yieldToCommits(bool yield);
    // While the rebuild runs, the end of each transaction of the application's connection
    // ends the window's turn.
    void followWindowTurns(bool follow);
    static int onBusy(void *self, int count);

    QSqlDatabase m_db;
    std::shared_ptr<ConnectionKey> m_keys; // what the check's and the rebuild's connections open with
    QFutureWatcher<Outcome> m_check;
    bool m_checking = false; // until its outcome is taken on this thread
    QElapsedTimer m_checkTimer;
    QTimer m_retry;
    int m_retryMs = 0;
    bool m_yielding = false;
    bool m_following = false;
    std::shared_ptr<Checker> m_checker;

    QThreadPool m_lowThread; // one thread of low priority: it starts the check's and the rebuild's work
    QFuture<void> m_rebuild;
    ThreadNotice m_rebuildNotice; // the rebuild's progress or its end
    std::shared_ptr<Rebuilder> m_rebuilder;
    std::unique_ptr<BatchThread> m_batches; // while a check or a rebuild runs
    QElapsedTimer m_rebuildTimer;
    int m_restarts = 0;
    int m_progress = -1;
    bool m_merging = false; // only the final merges of a rebuild cut short in them run
    Failure m_failure = Failure::None;
};
