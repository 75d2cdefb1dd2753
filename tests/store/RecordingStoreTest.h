/*
 * The helpers turn what the store emits or returns into plain lists a test can compare whole:
 * signals become strings, recordings and search hits become ids. referenceHits asks SQLite itself
 * for hits, in maps with the same id key that hitIds reads, and the last two helpers build input:
 * raw bytes for damaged rows and texts of a chosen length. All of them sit in an unnamed
 * namespace, so each source that includes the header has its own copy. The test class shares one
 * process-wide search flag with the database manager, which restoreFts sets back.
 */
#pragma once

// The recording store's test class and the helpers its files share; one executable,
// its tests by theme in tst_recordingstore*.cpp.

#include "StoreFixture.h"

#include "Storage/FtsPrefix.h"
#include "Storage/FtsRank.h"
#include "Storage/Recording.h"
#include "Storage/RecordingModel.h"
#include "Storage/RecordingProxyModel.h"
#include "Storage/SearchIndexBuild.h"
#include "Storage/SearchPageReader.h"
#include "Storage/SearchQuery.h"
#include "Utils/Logger.h"
#include "Utils/LibraryPaths.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QTimeZone>
#include <QTimer>

#include <sqlcipher/sqlite3.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>

namespace {

// Holds a library thread inside one of its hooks (which has no event loop to wait in)
// until another thread's step has come; the limit only keeps a broken case from hanging
// the suite, and the case then fails on what it checks.
template <typename Reached>
void holdUntil(Reached reached, int limitMs)
{
    QDeadlineTimer deadline(limitMs);
    // The step is looked at before the clock, so one already reached returns at once, even with a
    // limit of 0. The callable runs on the held thread while another thread makes the step, so
    // what it reads must be fit for use across threads.
    while (!reached() && !deadline.hasExpired())
        QThread::msleep(1);
}

// Every store signal, in the order emitted, as "name(args)".
class SignalLog
{
public:
    // The store is both sender and context, so the connections end with the store and not with the
    // log. Each of them holds a pointer to this log, which must therefore stay alive and in place
    // for as long as the store can still emit.
    explicit SignalLog(RecordingManager *store)
    {
        auto add = [this](const QString &entry) { entries.append(entry); };
        QObject::connect(store, &RecordingManager::recordingAdded, store, [add](int id) { add(QStringLiteral("added(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::recordingUpdated, store, [add](int id) { add(QStringLiteral("updated(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::recordingDeleted, store, [add](int id) { add(QStringLiteral("deleted(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::aboutToDeleteRecording, store, [add](int id) { add(QStringLiteral("aboutToDelete(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::transcriptionUpdated, store, [add](int id) { add(QStringLiteral("transcription(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::summaryUpdated, store, [add](int id) { add(QStringLiteral("summary(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::processingMarked, store, [add](int id) { add(QStringLiteral("marked(%1)").arg(id)); });
        QObject::connect(store, &RecordingManager::foldersChanged, store, [add] { add(QStringLiteral("folders")); });
        QObject::connect(store, &RecordingManager::newRecordingFolderIdChanged, store, [add] { add(QStringLiteral("newFolderId")); });
    }
    // Empties the log as it hands the entries over, so a test can take after each step and see
    // only the signals that step caused.
    QStringList take()
    {
        QStringList out = entries;
        entries.clear();
        return out;
    }
    QStringList entries;
};

// Takes over the recordings: they are deleted here, so the caller must not use the pointers
// afterwards. The ids keep the order of the list.
inline QList<int> idsOf(QList<Recording *> list)
{
    QList<int> ids;
    for (Recording *recording : list)
        ids.append(recording->id());
    qDeleteAll(list);
    return ids;
}

// Keeps the order of the hits, so a comparison checks the ranking too. A hit without an id shows
// up as 0.
inline QList<int> hitIds(const QVariantList &hits)
{
    QList<int> ids;
    for (const QVariant &hit : hits)
        ids.append(hit.toMap().value(QStringLiteral("id")).toInt());
    return ids;
}


// Hits as one statement with FTS5's own snippet() over whole columns gives them: the
// search as it was before snippets were built from what they need.
inline QVariantList referenceHits(const QSqlDatabase &db, const QString &text, int limit)
{
    QSqlQuery query(db);
    // bm25() gives better matches lower values, so the plain ascending order puts the best first.
    // The weights follow the column order: a match in the title counts 5, in the transcript 1, in
    // the summary 2. Each snippet holds at most 12 tokens.
    query.prepare(QStringLiteral(
        "SELECT rowid, snippet(recordings_fts, 0, '[', ']', '\u2026', 12), "
        "snippet(recordings_fts, 1, '[', ']', '\u2026', 12), snippet(recordings_fts, 2, '[', ']', '\u2026', 12) "
        "FROM recordings_fts WHERE recordings_fts MATCH ? ORDER BY bm25(recordings_fts, 5.0, 1.0, 2.0) LIMIT ?"));
    query.addBindValue(SearchQuery::ftsExpression(SearchQuery::terms(text)));
    query.addBindValue(limit);
    QVariantList hits;
    // A statement that fails gives the same empty list as a search without a match.
    if (!query.exec())
        return hits;
    const QString fields[] = {QStringLiteral("title"), QStringLiteral("transcript"), QStringLiteral("summary")};
    while (query.next()) {
        // Stays the transcript, with an empty snippet, when no column shows a mark.
        QString field = fields[1];
        QString snippet;
        for (int column = 0; column < 3; ++column) {
            // The opening mark tells that the column matched. The first such column wins, so a
            // word found in both transcript and summary is reported for the transcript. Value 0 is
            // the rowid, hence the shift by one.
            if (query.value(column + 1).toString().contains(u'[')) {
                field = fields[column];
                snippet = query.value(column + 1).toString().simplified();
                break;
            }
        }
        hits.append(QVariantMap{{QStringLiteral("id"), query.value(0).toInt()},
                                {QStringLiteral("field"), field},
                                {QStringLiteral("snippet"), snippet}});
    }
    return hits;
}

// A 9-byte SQLite varint of the value, as only a damaged row size holds one.
inline QByteArray nineByteVarint(quint64 value)
{
    QByteArray out(9, '\0');
    // The last byte carries 8 whole bits and the eight before it 7 each, 64 in all, with their top
    // bit set to say that more follows. 300 (0x12C) ends in 0x2C, the 1 left over makes the byte
    // before it 0x81, and the first seven are 0x80.
    out[8] = char(value & 0xff);
    value >>= 8;
    for (int i = 7; i >= 0; --i) {
        out[i] = char((value & 0x7f) | 0x80);
        value >>= 7;
    }
    return out;
}

// Words enough for a transcript of about an hour.
inline QString longText(int words, const QString &filler = QStringLiteral("and then we went on with the plan. "))
{
    // The words are repeated in turn: the default filler has 8, so 10 words end in "and then"
    // again. The filler needs at least one word, as their number is the divisor below.
    const QStringList parts = filler.split(u' ', Qt::SkipEmptyParts);
    QStringList out;
    out.reserve(words);
    for (int i = 0; i < words; ++i)
        out.append(parts.at(i % parts.size()));
    return out.join(u' ');
}
} // namespace

// Qt Test runs the private slots in the order declared, on one object, so members keep their
// values from test to test. A slot ending in _data fills the table of rows for the slot of the
// same name without the ending.
class TestRecordingStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after every test and every data row, also after a failed one.
    void cleanup();

    void recordingSnapshot();
    void unboundStore();
    void addRecording();
    void addRecordingDates();
    void addRecordingIntoFolder();
    void importedTitles();
    void titles();
    void perRecordingSettings();
    void listPreview_data();
    void listPreview();
    void listSnapshotTexts();
    void listRowsReadAsStored();
    void textUpdates();
    void unknownIdsFail();
    void writesCommitOnceWithTheirIndexEntry();
    void damagedIndexKeepsEveryChange();
    void fullCheckRepairsIndexWhileRunning();
    void markedIndexIsRepairedAfterTheOpen();
    void repairCutShortIsMadeAgain_data();
    void repairCutShortIsMadeAgain();
    void damagedIndexOfAnyTableIsMadeAnew_data();
    void damagedIndexOfAnyTableIsMadeAnew();
    void failedRepairIsToldAndTriedAgain_data();
    void failedRepairIsToldAndTriedAgain();
    void repairKeepsItsBatchesOnABusyMachine();
    void repairSharesNoHeapLockWithTheWindow();
    void repairGivesWayToTheWindowsWrites_data();
    void repairGivesWayToTheWindowsWrites();
    void checkGivesWayToTheWindowsWrites_data();
    void checkGivesWayToTheWindowsWrites();
    void writeBetweenGivenUpBatchesKeepsTheIndex_data();
    void writeBetweenGivenUpBatchesKeepsTheIndex();
    void mergesCutShortEndAtTheNextStart_data();
    void mergesCutShortEndAtTheNextStart();
    void repairBatchesKeepTheirSizeWhereRowsGrow_data();
    void repairBatchesKeepTheirSizeWhereRowsGrow();
    void removalTellsASchemaReadItCouldNotMake();
    void failureReasonAndImported();
    void deleteKeepsOrRemovesFiles();
    void deleteRollsBack();
    void deleteRefusedWithoutTransaction();
    void deleteLeavesOutsideFiles();
    void processingMarks();
    void queueOrderWithinOneSecond();
    void folders();
    void deleteFolder();
    void folderNamesNeverLogged();
    void chatHistory();
    void search_data();
    void search();
    void searchSnippets();
    void searchLikeEscapes();
    void scanFindsWhatTheIndexFinds();
    void searchFoldsAsTheIndex();
    void searchSnippetsAsFts5Gives();
    void searchLongTranscripts();
    void searchRanksAsBm25();
    void searchPrefixAsWords();
    void pageCacheGrowsWithTheFirstSearch();
    void pageCacheLetGoAfterSearching();
    void searchReadAheadAsTyped();
    void searchPagesReadWhileTyping();
    void searchRunAheadWhileTyping();
    void listReadsItsIndex();
    void chatLookups_data();
    void chatLookups();

private:
    // The flag is static and outlives a test's store, so a change made by one test could otherwise
    // reach the next.
    void restoreFts() { DatabaseManager::s_ftsAvailable = m_ftsAfterOpen; }
    bool m_ftsAfterOpen = true;
};
