// Search of the recording store: each recording's entry in the full-text index, written
// with its change, the index's check and repair, and the searches, by the index where
// it answers, else by scanning the texts, else by LIKE.

#include "Storage/RecordingManager.h"

#include "Storage/DatabaseManager.h"
#include "Storage/Fts5Api.h"
#include "Storage/FtsPrefix.h"
#include "Storage/FtsRank.h"
#include "Storage/FtsSnippets.h"
#include "Storage/ModelTextFunction.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingStoreSupport.h"
#include "Storage/SearchHeap.h"
#include "Storage/SearchIndexRepair.h"
#include "Storage/SearchPageReader.h"
#include "Storage/SearchQuery.h"
#include "Storage/SearchScan.h"
#include "Storage/SearchScanner.h"
#include "Utils/TextSanitize.h"
#include "Utils/linux/HeapRetention.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <array>

using RecordingStore::beginLogged;
using RecordingStore::errorText;
using RecordingStore::execLogged;
using RecordingStore::inTransaction;
using RecordingStore::log;

namespace {

// bm25 with the title weighing five times and the summary twice a transcript word.
const QString kRankWeights = QStringLiteral("5.0, 1.0, 2.0");

// The same text as the full-text table holds for a recording.
const QString kIndexedText = QStringLiteral("(%1 || ' ' || COALESCE(NULLIF(edited_transcription, ''), transcription, '') "
                                            "|| ' ' || %2)")
                                 .arg(QLatin1StringView(ModelTextFunction::TITLE),
                                      QLatin1StringView(ModelTextFunction::SUMMARY));

// The memory made ready for the first search on a connection, or after the searching
// stopped: about what a common word's pages take at 10,000 hour-long transcripts.
constexpr qsizetype kFirstSearchHeapBytes = 16 << 20;
// What searching holds is kept this long after the last keystroke or search.
constexpr int kSearchMemoryKeptMs = 2000;
// The search runs ahead once the typing has paused this long (and its pages are read):
// a keystroke within a word comes sooner, and would wait for a search it makes stale.
constexpr qint64 kSearchAheadPauseMs = 80;

// The fields of a hit, in the index's column order.
const std::array<QString, 3> kHitFields = {QStringLiteral("title"), QStringLiteral("transcript"),
                                           QStringLiteral("summary")};

QString rankExpression()
{
    return FtsRank::expression(DatabaseManager::s_ftsRankInstalled, QStringLiteral("recordings_fts"), kRankWeights);
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    return db.driver() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
}

// ---------------------------------------------------------------------------
// Index entries

// Replaces (or only removes) the entry of recording id in a savepoint of its own; false
// with the failed statement's error.
bool replaceEntry(const QSqlDatabase &db, int id, bool write, QString *error)
{
    QSqlQuery savepoint(db);
    QSqlQuery remove = RecordingStore::prepared(db, QStringLiteral("DELETE FROM recordings_fts WHERE rowid = ?"), {id});
    QSqlQuery insert = RecordingStore::prepared(
        db, QLatin1StringView(DatabaseManager::SEARCH_INDEX_FILL) + QStringLiteral(" WHERE id = ?"), {id});
    const auto run = [error](QSqlQuery &query, const QString &sql = QString()) {
        if (sql.isEmpty() ? query.exec() : query.exec(sql))
            return true;
        *error = errorText(query);
        return false;
    };
    return run(savepoint, QStringLiteral("SAVEPOINT search_index_entry")) && run(remove) && (!write || run(insert))
           && run(savepoint, QStringLiteral("RELEASE search_index_entry"));
}

// A change whose commit failed with its index entry, stored again without it: the index
// is marked for a rebuild in the same transaction.
bool writeWithoutEntry(QSqlDatabase &db, int id, const QString &failure, const QString &error,
                       const std::function<bool()> &writes)
{
    log(Logger::WARNING, QStringLiteral("Search index update for recording %1 failed: %2").arg(id).arg(error));
    return inTransaction(db, failure, [&] {
        DatabaseManager::markSearchIndexDamaged(db, error);
        return writes();
    });
}

// ---------------------------------------------------------------------------
// Searches

// The texts scanned by the index's rules where the index cannot answer; nullopt where
// the scan cannot run (a build without FTS5), and LIKE answers instead.
std::optional<QList<int>> scanTexts(const QSqlDatabase &db, const SearchScan::Query &query)
{
    if (!fts5ApiOf(handleOf(db)))
        return std::nullopt;
    bool ok = false;
    QString error;
    QList<int> ids = SearchScan::run(handleOf(db), query, {}, &ok, &error);
    if (ok)
        return ids;
    log(Logger::WARNING, QStringLiteral("Search by scanning the texts failed, falling back to LIKE: %1").arg(error));
    return std::nullopt;
}

// A full-text search that fails on a damaged index is logged and marks the index for a
// rebuild; until then the searches scan the texts.
void searchFailed(const QSqlDatabase &db, const QSqlQuery &query)
{
    log(Logger::WARNING, QStringLiteral("FTS search failed, falling back to LIKE: %1").arg(errorText(query)));
    if ((RecordingStore::nativeCode(query).toInt() & 0xff) == SQLITE_CORRUPT)
        DatabaseManager::markSearchIndexDamaged(db, errorText(query));
}

QList<int> readIds(QSqlQuery &query)
{
    QList<int> ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

// The best hits counted in one pass, where the ranking function and the words allow it.
bool countedIds(const QSqlDatabase &db, const FtsPrefix::Search &search, int limit, QList<int> *ids)
{
    if (!DatabaseManager::s_ftsRankInstalled || search.anyMatch.isEmpty())
        return false;
    QString error;
    if (FtsRank::best(db, QStringLiteral("recordings_fts"), search.anyMatch, search.anyWords, kRankWeights, limit, ids,
                      &error))
        return true;
    log(Logger::DEBUG, QStringLiteral("Search counted in one pass failed: %1").arg(error));
    return false;
}

// Whether a failed search is reported: a search run ahead leaves that to the search.
enum class Failure { Reported, Quiet };

// The best hits ranked by SQLite; nullopt when the index failed.
std::optional<QList<int>> rankedIds(const QSqlDatabase &db, const FtsPrefix::Search &search, int limit,
                                    Failure failure)
{
    const QString rank = search.words.isEmpty()
        ? rankExpression()
        : FtsRank::wordsExpression(QStringLiteral("recordings_fts"), search.words, kRankWeights);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? ORDER BY %1 LIMIT ?")
                      .arg(rank));
    query.addBindValue(search.match);
    query.addBindValue(limit);
    if (query.exec())
        return readIds(query);
    if (failure == Failure::Reported)
        searchFailed(db, query);
    return std::nullopt;
}

// The hits of every term by the full-text index; nullopt when the index failed.
std::optional<QList<int>> fullTextIds(const QSqlDatabase &db, const QStringList &terms, int limit,
                                      Failure failure = Failure::Reported)
{
    DatabaseManager::holdSearchPages(db);
    // A group of words in place of the prefix needs the grouped ranking.
    const FtsPrefix::Search search =
        FtsPrefix::narrow(db, terms, DatabaseManager::s_ftsRankInstalled ? FtsPrefix::MaxWords : 1);
    if (search.none)
        return QList<int>();
    QList<int> ids;
    if (countedIds(db, search, limit, &ids))
        return ids;
    return rankedIds(db, search, limit, failure);
}

// The library as the connection sees it: the commits of other connections (data_version)
// and the connection's own changes. Empty when it cannot be read.
std::optional<std::pair<qint64, qint64>> libraryVersion(sqlite3 *handle)
{
    if (!handle)
        return std::nullopt;
    sqlite3_stmt *statement = nullptr;
    qint64 version = -1;
    if (sqlite3_prepare_v2(handle, "PRAGMA main.data_version", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    if (version < 0)
        return std::nullopt;
    return std::pair<qint64, qint64>(version, sqlite3_total_changes64(handle));
}

// The hits of every term by LIKE, newest first.
QList<int> likeIds(const QSqlDatabase &db, const QStringList &terms, int limit)
{
    QStringList clauses;
    for (qsizetype i = 0; i < terms.size(); ++i)
        clauses.append(kIndexedText + QStringLiteral(" LIKE ? ESCAPE '\\'"));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id FROM recordings WHERE %1 ORDER BY created_at DESC LIMIT ?")
                      .arg(clauses.join(QStringLiteral(" AND "))));
    for (const QString &term : terms)
        query.addBindValue(QLatin1Char('%') + SearchQuery::escapeLike(term) + QLatin1Char('%'));
    query.addBindValue(limit);
    if (!execLogged(query, Logger::WARNING, QStringLiteral("LIKE search failed")))
        return {};
    return readIds(query);
}

// The hits of any term by the full-text index, best first; nullopt when the index failed.
std::optional<QList<int>> fullTextAnyIds(const QSqlDatabase &db, const QStringList &terms, int limit, int folderId)
{
    const bool inFolder = folderId > 0;
    DatabaseManager::holdSearchPages(db);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? %1"
                                 "ORDER BY %2 LIMIT ?")
                      .arg(inFolder ? QStringLiteral("AND rowid IN (SELECT id FROM recordings WHERE folder_id = ?) ")
                                    : QString(),
                           rankExpression()));
    query.addBindValue(SearchQuery::ftsAnyExpression(terms));
    if (inFolder)
        query.addBindValue(folderId);
    query.addBindValue(limit);
    if (query.exec())
        return readIds(query);
    searchFailed(db, query);
    return std::nullopt;
}

// The hits of any term by LIKE, those with more terms first, then the newest.
QList<int> likeAnyIds(const QSqlDatabase &db, const QStringList &terms, int limit, int folderId)
{
    const bool inFolder = folderId > 0;
    QStringList clauses;
    for (qsizetype i = 0; i < terms.size(); ++i)
        clauses.append(QStringLiteral("(%1 LIKE ? ESCAPE '\\')").arg(kIndexedText));
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT id, (%1) AS hits FROM recordings WHERE hits > 0 %2"
                                 "ORDER BY hits DESC, created_at DESC LIMIT ?")
                      .arg(clauses.join(QStringLiteral(" + ")),
                           inFolder ? QStringLiteral("AND folder_id = ? ") : QString()));
    for (const QString &term : terms)
        query.addBindValue(QLatin1Char('%') + SearchQuery::escapeLike(term) + QLatin1Char('%'));
    if (inFolder)
        query.addBindValue(folderId);
    query.addBindValue(limit);
    if (!query.exec())
        return {};
    return readIds(query);
}

// ---------------------------------------------------------------------------
// Hits' passages

// The first field, title first, whose text gives a passage ("" for none).
template<typename Passage>
RecordingManager::SearchHit firstHit(const std::array<QString, 3> &texts, Passage &&passage)
{
    for (int column = 0; column < 3; ++column) {
        const QString text = passage(texts[column]);
        if (!text.isEmpty())
            return {kHitFields[column], text};
    }
    return {};
}

// The index's snippets of the hits asked for (scoring those of every match of a common
// word would read every transcript whole); false when they cannot be made.
bool fullTextHits(const QSqlDatabase &db, const QStringList &terms, const QList<int> &ids,
                  QHash<int, RecordingManager::SearchHit> *hits)
{
    QHash<int, std::array<QString, 3>> snippets;
    QString error;
    if (!FtsSnippets::build(db, SearchQuery::ftsExpression(terms), terms, ids, &snippets, &error)) {
        log(Logger::WARNING, QStringLiteral("FTS snippets failed, cutting them from the texts: %1").arg(error));
        return false;
    }
    const auto marked = [](const QString &text) { return text.contains(QLatin1Char('[')) ? text.simplified() : QString(); };
    for (int id : ids)
        hits->insert(id, firstHit(snippets.value(id), marked));
    return true;
}

// Passages cut from the texts around the first word the first term finds, as the scan
// finds words; by LIKE's rules where it cannot.
QHash<int, RecordingManager::SearchHit> cutHits(const QSqlDatabase &db, const QStringList &terms, const QList<int> &ids)
{
    QHash<int, RecordingManager::SearchHit> hits;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, title, COALESCE(NULLIF(edited_transcription, ''), transcription, ''), "
                                 "COALESCE(summary, ''), COALESCE(title_generated, 0) FROM recordings WHERE id IN (%1)")
                      .arg(QStringList(ids.size(), QStringLiteral("?")).join(QLatin1Char(','))));
    for (int id : ids)
        query.addBindValue(id);
    if (!execLogged(query, Logger::WARNING, QStringLiteral("Search snippets failed")))
        return hits;
    sqlite3 *handle = handleOf(db);
    const bool words = fts5ApiOf(handle) != nullptr;
    const auto snippet = [&](const QString &text) {
        if (!words)
            return SearchQuery::makeSnippet(text, terms.first(), FtsSnippets::CutRadius);
        const auto [at, length] = SearchScan::firstOccurrence(handle, text, terms.first(), terms.size() == 1);
        return at < 0 ? QString() : SearchQuery::snippetAt(text, at, length, FtsSnippets::CutRadius);
    };
    while (query.next()) {
        // A summary or a title stored before the model's text was cleaned gives its
        // passage from the clean text, as it is shown.
        const std::array<QString, 3> texts = {TextSanitize::shownTitle(query.value(1).toString(),
                                                                       query.value(4).toInt() == 1),
                                              query.value(2).toString(),
                                              TextSanitize::cleanModelText(query.value(3).toString())};
        hits.insert(query.value(0).toInt(), firstHit(texts, snippet));
    }
    return hits;
}

} // namespace

// ---------------------------------------------------------------------------
// Index entries

bool RecordingManager::writeIndexed(const int &id, const QString &failure, const std::function<bool()> &writes,
                                    IndexEntry entry)
{
    if (!beginLogged(m_db, Logger::CRITICAL, failure))
        return false;
    if (!writes()) {
        m_db.rollback();
        return false;
    }
    // Read after the writes, which give a new recording its id.
    const bool indexed = id >= 0 && DatabaseManager::searchIndexTakes(id);
    if (indexed)
        writeIndexEntry(id, entry);
    if (m_db.commit())
        return true;
    const QString error = m_db.lastError().text();
    m_db.rollback();
    // The entry may have cost the commit: the change again, without it.
    if (indexed)
        return writeWithoutEntry(m_db, id, failure, error, writes);
    log(Logger::CRITICAL, QStringLiteral("%1: %2").arg(failure, error));
    return false;
}

bool RecordingManager::updateIndexed(int id, const char *operation, const QString &sql, const QVariantList &values,
                                     const QString &failure)
{
    return writeIndexed(id, failure, [&] { return updateById(id, operation, sql, values, failure); });
}

void RecordingManager::writeIndexEntry(int id, IndexEntry entry)
{
    QString error;
    if (replaceEntry(m_db, id, entry == IndexEntry::Write, &error))
        return;
    // Only the entry goes back; the index is made anew at the next start.
    QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK TO search_index_entry"));
    QSqlQuery(m_db).exec(QStringLiteral("RELEASE search_index_entry"));
    log(Logger::WARNING, (entry == IndexEntry::Write ? QStringLiteral("Search index update for recording %1 failed: %2")
                                                     : QStringLiteral("Search index removal of recording %1 failed: %2"))
                             .arg(id)
                             .arg(error));
    DatabaseManager::markSearchIndexDamaged(m_db, error);
}

void RecordingManager::reindex(int id)
{
    if (DatabaseManager::searchIndexTakes(id))
        writeIndexEntry(id, IndexEntry::Write);
}

void RecordingManager::unindex(int id)
{
    if (DatabaseManager::searchIndexTakes(id))
        writeIndexEntry(id, IndexEntry::Remove);
}

// ---------------------------------------------------------------------------
// The index's check and the scans while it cannot answer

void RecordingManager::checkSearchIndex(const QString &databasePath, const QString &key)
{
    if (!m_indexRepair) {
        m_indexRepair = std::make_unique<SearchIndexRepair>(m_db.connectionName());
        connect(m_indexRepair.get(), &SearchIndexRepair::progressChanged, this,
                &RecordingManager::searchIndexRepairProgressChanged);
        connect(m_indexRepair.get(), &SearchIndexRepair::failureChanged, this,
                &RecordingManager::searchIndexRepairFailureChanged);
    }
    m_indexRepair->check(databasePath, key);
    scanner()->setLibrary(databasePath, key);
    if (m_anyScanner)
        m_anyScanner->setLibrary(databasePath, key);
}

SearchScanner *RecordingManager::scanner()
{
    if (!m_scanner) {
        m_scanner = std::make_unique<SearchScanner>(SearchScanner::Tells::SoFar);
        connect(m_scanner.get(), &SearchScanner::scanned, this, &RecordingManager::searchScanned);
        connect(m_scanner.get(), &SearchScanner::found, this, &RecordingManager::searchScannedSoFar);
    }
    return m_scanner.get();
}

bool RecordingManager::searchScansTexts() const
{
    return !DatabaseManager::s_ftsAvailable;
}

int RecordingManager::scanSearch(const QString &queryText, int limit, const QList<int> &shown)
{
    SearchScan::Query query;
    query.terms = SearchQuery::terms(queryText);
    query.limit = limit;
    query.shown = shown.mid(0, limit);
    SearchScanner *scan = scanner();
    if (!query.terms.isEmpty() && scan->hasLibrary() && fts5ApiOf(handleOf(m_db)))
        return scan->scan(query);
    // Nothing to read, no connection of its own to read on, or no tokenizer to scan with:
    // here, delivered the same way.
    static int request = 0;
    const int here = --request;
    bool fullText = false;
    const QList<int> ids = searchRecordingIds(queryText, limit, &fullText);
    QMetaObject::invokeMethod(this, [this, here, ids] { emit searchScanned(here, ids); }, Qt::QueuedConnection);
    return here;
}

int RecordingManager::scanRecordingIdsAny(const QStringList &terms, int limit, int folderId)
{
    if (!m_anyScanner) {
        m_anyScanner = std::make_unique<SearchScanner>(SearchScanner::Tells::Answer);
        if (scanner()->hasLibrary())
            m_anyScanner->setLibrary(scanner()->libraryPath(), scanner()->libraryKey());
        connect(m_anyScanner.get(), &SearchScanner::scanned, this, &RecordingManager::recordingIdsAnyScanned);
    }
    SearchScan::Query query;
    query.terms = terms;
    query.match = SearchScan::Match::Any;
    query.limit = limit;
    query.folderId = folderId;
    if (!terms.isEmpty() && m_anyScanner->hasLibrary() && fts5ApiOf(handleOf(m_db)))
        return m_anyScanner->scan(query);
    // As scanSearch does without a connection of its own.
    static int request = 0;
    const int here = --request;
    const QList<int> ids = searchRecordingIdsAny(terms, limit, folderId);
    QMetaObject::invokeMethod(this, [this, here, ids] { emit recordingIdsAnyScanned(here, ids); }, Qt::QueuedConnection);
    return here;
}

int RecordingManager::searchIndexRepairProgress() const
{
    return m_indexRepair ? m_indexRepair->progress() : -1;
}

RecordingManager::SearchIndexFailure RecordingManager::searchIndexRepairFailure() const
{
    static_assert(int(SearchIndexRepair::Failure::Other) == OtherFailure);
    return m_indexRepair ? SearchIndexFailure(m_indexRepair->failure()) : NoFailure;
}

bool RecordingManager::searchIndexRepairBusy() const
{
    return m_indexRepair && m_indexRepair->busy();
}

// ---------------------------------------------------------------------------
// Searches

QVariantList RecordingManager::searchRecordings(const QString &queryText, int limit)
{
    bool fullText = false;
    const QList<int> ids = searchRecordingIds(queryText, limit, &fullText);
    const QHash<int, SearchHit> found = searchHits(queryText, ids, fullText);
    QVariantList hits;
    hits.reserve(ids.size());
    for (int id : ids) {
        const SearchHit hit = found.value(id);
        hits.append(QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("field"), hit.field},
                                {QStringLiteral("snippet"), hit.snippet}});
    }
    return hits;
}

QList<int> RecordingManager::searchRecordingIds(const QString &queryText, int limit, bool *fullText)
{
    *fullText = false;
    // This search is the one the turn would have run ahead.
    m_searchAheadTurn.stop();
    if (m_pageReader)
        m_pageReader->reset();
    if (m_searchHeap)
        m_searchHeap->release();
    keepSearchMemory();
    const QStringList terms = SearchQuery::terms(queryText);
    if (terms.isEmpty())
        return {};
    if (DatabaseManager::s_ftsAvailable) {
        if (const std::optional<QList<int>> ahead = answeredAhead(terms, limit)) {
            *fullText = true;
            return *ahead;
        }
        if (const std::optional<QList<int>> ids = fullTextIds(m_db, terms, limit)) {
            *fullText = true;
            return *ids;
        }
    }
    SearchScan::Query scan;
    scan.terms = terms;
    scan.limit = limit;
    if (const std::optional<QList<int>> scanned = scanTexts(m_db, scan))
        return *scanned;
    return likeIds(m_db, terms, limit);
}

QHash<int, RecordingManager::SearchHit> RecordingManager::searchHits(const QString &queryText, const QList<int> &ids,
                                                                     bool fullText)
{
    const QStringList terms = SearchQuery::terms(queryText);
    QHash<int, SearchHit> hits;
    if (terms.isEmpty() || ids.isEmpty())
        return hits;
    // The passages made ahead, where the search's answer came from there and still holds.
    QList<int> missing = ids;
    if (fullText && m_ahead && answeredAhead(terms, m_ahead->limit)) {
        missing.clear();
        for (int id : ids) {
            const auto ahead = m_ahead->hits.constFind(id);
            if (ahead == m_ahead->hits.cend())
                missing.append(id);
            else
                hits.insert(id, *ahead);
        }
        if (missing.isEmpty())
            return hits;
    }
    QHash<int, SearchHit> made;
    if (!fullText || !fullTextHits(m_db, terms, missing, &made))
        made = cutHits(m_db, terms, missing);
    hits.insert(made);
    return hits;
}

QList<int> RecordingManager::searchRecordingIdsAny(const QStringList &terms, int limit, int folderId) const
{
    if (terms.isEmpty())
        return {};
    keepSearchMemory();
    if (DatabaseManager::s_ftsAvailable) {
        if (const std::optional<QList<int>> ids = fullTextAnyIds(m_db, terms, limit, folderId))
            return *ids;
    }
    SearchScan::Query scan;
    scan.terms = terms;
    scan.match = SearchScan::Match::Any;
    scan.limit = limit;
    scan.folderId = folderId;
    if (const std::optional<QList<int>> scanned = scanTexts(m_db, scan))
        return *scanned;
    return likeAnyIds(m_db, terms, limit, folderId);
}

void RecordingManager::keepSearchMemory() const
{
    m_searchEnd.start(kSearchMemoryKeptMs);
}

void RecordingManager::letGoSearchMemory()
{
    // The pages read ahead go with the cache, and memory made ready for them would be
    // handed back before the next search: the next keystroke readies both anew.
    m_pageReader.reset();
    m_searchPrepared = nullptr;
    m_searchPreparedTerms.clear();
    m_searchAheadTurn.stop();
    m_aheadWanted = {};
    m_ahead.reset();
    const bool dropped = DatabaseManager::dropSearchPages(m_db);
    // The heap's end hands back what is free, the pages the cache let go included.
    if (m_searchHeap)
        m_searchHeap.reset();
    else if (dropped)
        handBackFreedMemory();
}

void RecordingManager::prepareSearch(const QString &query, int limit)
{
    sqlite3 *handle = handleOf(m_db);
    if (!handle || !DatabaseManager::s_ftsAvailable)
        return;
    // What fails here fails again in the search, which logs it and falls back.
    if (handle != m_searchPrepared) {
        m_searchPrepared = handle;
        m_searchPreparedTerms.clear();
        FtsSnippets::prepare(m_db);
        m_searchHeap = std::make_unique<SearchHeap>(kFirstSearchHeapBytes);
        m_pageReader = std::make_unique<SearchPageReader>(m_db.connectionName(),
                                                          qint64(DatabaseManager::PAGE_CACHE_KIB) * 1024);
        m_pageReader->setFinished([this] { scheduleSearchAhead(); });
    }
    keepSearchMemory();
    m_aheadTyped.start();
    QStringList terms = SearchQuery::terms(query);
    m_aheadWanted.terms = limit > 0 ? terms : QStringList();
    m_aheadWanted.limit = limit;
    if (!terms.isEmpty() && terms != m_searchPreparedTerms) {
        m_pageReader->read(terms);
        m_searchPreparedTerms = std::move(terms);
    }
    // The search itself once the pages are read, in a turn of its own.
    if (m_pageReader->reading())
        m_searchAheadTurn.stop();
    else
        scheduleSearchAhead();
}

void RecordingManager::scheduleSearchAhead()
{
    const qint64 typed = m_aheadTyped.isValid() ? m_aheadTyped.elapsed() : kSearchAheadPauseMs;
    m_searchAheadTurn.start(int(std::max<qint64>(0, kSearchAheadPauseMs - typed)));
}

void RecordingManager::runSearchAhead()
{
    const SearchAhead &wanted = m_aheadWanted;
    if (wanted.terms.isEmpty() || !DatabaseManager::s_ftsAvailable || (m_pageReader && m_pageReader->reading())
        || answeredAhead(wanted.terms, wanted.limit))
        return;
    SearchAhead ahead = wanted;
    ahead.ranked = DatabaseManager::s_ftsRankInstalled;
    const std::optional<std::pair<qint64, qint64>> before = libraryVersion(handleOf(m_db));
    if (!before)
        return;
    if (m_searchHeap)
        m_searchHeap->release();
    std::optional<QList<int>> ids = fullTextIds(m_db, ahead.terms, ahead.limit, Failure::Quiet);
    // Another connection's commit meanwhile may have come between its statements.
    ahead.version = libraryVersion(handleOf(m_db));
    if (!ids || !ahead.version || ahead.version->first != before->first)
        return;
    ahead.ids = std::move(*ids);
    m_ahead = std::move(ahead);
    emit searchRanAhead();
}

void RecordingManager::prepareSearchHits(const QString &query, const QList<int> &ids)
{
    const QStringList terms = SearchQuery::terms(query);
    if (!m_ahead || !answeredAhead(terms, m_ahead->limit))
        return;
    QList<int> missing;
    for (int id : ids) {
        if (!m_ahead->hits.contains(id))
            missing.append(id);
    }
    if (missing.isEmpty())
        return;
    const std::optional<std::pair<qint64, qint64>> before = m_ahead->version;
    QHash<int, SearchHit> hits;
    if (!fullTextHits(m_db, terms, missing, &hits))
        hits = cutHits(m_db, terms, missing);
    // The passages' own table changes count as the connection's changes; another
    // connection's commit meanwhile makes the answer stale.
    const std::optional<std::pair<qint64, qint64>> after = libraryVersion(handleOf(m_db));
    if (!after || after->first != before->first) {
        m_ahead.reset();
        return;
    }
    m_ahead->version = after;
    m_ahead->hits.insert(hits);
    for (int id : std::as_const(missing)) {
        if (!hits.contains(id))
            m_ahead->hits.insert(id, SearchHit{});
    }
}

std::optional<QList<int>> RecordingManager::answeredAhead(const QStringList &terms, int limit) const
{
    if (!m_ahead || m_ahead->terms != terms || m_ahead->limit != limit
        || m_ahead->ranked != DatabaseManager::s_ftsRankInstalled)
        return std::nullopt;
    const std::optional<std::pair<qint64, qint64>> version = libraryVersion(handleOf(m_db));
    if (!version || version != m_ahead->version)
        return std::nullopt;
    return m_ahead->ids;
}

std::optional<QList<int>> RecordingManager::searchedAhead(const QString &query, int limit) const
{
    if (!DatabaseManager::s_ftsAvailable)
        return std::nullopt;
    return answeredAhead(SearchQuery::terms(query), limit);
}

QList<int> RecordingManager::recentTranscribedIds(int limit, int folderId) const
{
    QList<int> ids;
    const bool inFolder = folderId > 0;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id FROM recordings WHERE COALESCE(transcription, '') != '' %1"
                                 "ORDER BY created_at DESC LIMIT ?")
                      .arg(inFolder ? QStringLiteral("AND folder_id = ? ") : QString()));
    if (inFolder)
        query.addBindValue(folderId);
    query.addBindValue(limit);
    if (query.exec()) {
        while (query.next())
            ids.append(query.value(0).toInt());
    }
    return ids;
}
