#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include "Storage/Recording.h"
#include "Storage/RecordingListRow.h"
#include "Storage/TranscriptionRecords.h"
#include "Utils/Logger.h"

#include <QHash>

#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;
class SearchHeap;
class SearchPageReader;
class SearchIndexRepair;
class SearchScanner;

// The recording library's store: every read and write of a recording goes through
// it, on the main thread, over the one library connection. Nothing is cached;
// every change is announced by a signal after its statement succeeded.
class RecordingManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program makes the one recording manager at start-up.")
    Q_PROPERTY(int newRecordingFolderId READ newRecordingFolderId WRITE setNewRecordingFolderId
                   NOTIFY newRecordingFolderIdChanged)
    Q_PROPERTY(int searchIndexRepairProgress READ searchIndexRepairProgress NOTIFY searchIndexRepairProgressChanged)
    Q_PROPERTY(SearchIndexFailure searchIndexRepairFailure READ searchIndexRepairFailure
                   NOTIFY searchIndexRepairFailureChanged)

public:
    // Why the search index could not be made anew in this run (it is tried again at the
    // next start); NoFailure when it was not, or has not failed.
    enum SearchIndexFailure { NoFailure, DiskFull, NotWritable, DiskError, Busy, OtherFailure };
    Q_ENUM(SearchIndexFailure)

    explicit RecordingManager(QObject *parent = nullptr);
    ~RecordingManager() override;

    // Binds the store to an open connection (the application's one by default).
    Q_INVOKABLE bool init();
    Q_INVOKABLE bool init(const QString &connectionName);

    // A stored time (read by StoredTime) as local time; invalid for an absent or
    // unreadable value.
    static QDateTime fromDbDateTime(const QVariant &value);
    // The same time as UTC milliseconds since the epoch; RecordingListRow::kNoTime for an
    // absent or unreadable value.
    static qint64 dbTimeMsecs(const QVariant &value);
    // UTC text "yyyy-MM-dd HH:mm:ss" as the store writes times (StoredTime::write).
    static QString toDbDateTime(const QDateTime &when);

    // --- Rows, lists and updates ---
    Q_INVOKABLE int addRecording(const QString &title, const QString &filePath,
                                 int durationSeconds = 0, bool titleGenerated = false,
                                 const QDateTime &createdAt = QDateTime());
    Q_INVOKABLE int addImportedRecording(const QString &filePath, const QString &kindName,
                                         const QString &originalPath = QString());
    Q_INVOKABLE bool updateRecording(int id, const QString &title);
    Q_INVOKABLE bool updateRecordingTitleByFilePath(const QString &filePath, const QString &title,
                                                    bool generated = false);
    Q_INVOKABLE bool isTitleGenerated(int id) const;
    bool setGeneratedTitle(int id, const QString &title);

    bool setLanguage(int id, const QString &language);
    QString language(int id) const;
    Q_INVOKABLE bool setSummaryPreset(int id, const QString &preset);
    Q_INVOKABLE QString summaryPreset(int id) const;
    Q_INVOKABLE bool setSpeakerCount(int id, int count);
    Q_INVOKABLE int speakerCount(int id) const;

    // The caller owns every returned snapshot.
    Q_INVOKABLE Recording *getRecording(int id);
    Q_INVOKABLE QList<Recording *> getAllRecordings();
    Q_INVOKABLE QList<Recording *> getRecordingsWithoutTranscription();
    Q_INVOKABLE QList<Recording *> getRecordingsWithoutSummary();
    // The light snapshot for the library list: of each long text only its first
    // character (enough to tell whether there is one).
    QList<Recording *> getAllRecordingsForList();
    // The same list as plain rows, as the list model keeps it. A failed query logs,
    // gives no rows and sets *ok false.
    QList<RecordingListRow> listRows(bool *ok = nullptr) const;
    // Its statement, which the list index covers.
    static QString listStatement();
    // One row of that list; none when the recording is gone. *ok is false when the
    // query failed, so that a failure is never taken for a deletion.
    std::optional<RecordingListRow> listRow(int id, bool *ok) const;
    // The stored path of one recording as the list serves it; "" when it is gone or the
    // query failed.
    QString listFilePath(int id) const;
    // The library list's previews of these recordings, by id: the start of the edited
    // transcript, else of the transcript, simplified and cut at a word ("" when there
    // is neither). Read when a view shows the rows, not with the list. *ok is false
    // when the query failed.
    QHash<int, QString> listPreviews(const QList<int> &ids, bool *ok) const;
    // The folder id of every recording (0: in no folder), by recording id.
    QHash<int, int> folderOfEveryRecording(bool *ok) const;

    Q_INVOKABLE bool updateTranscription(int recordingId, const QString &fullText);
    Q_INVOKABLE bool updateSummary(int recordingId, const QString &summary);
    Q_INVOKABLE bool updateEditedTranscription(int recordingId, const QString &text);
    Q_INVOKABLE bool clearEditedTranscription(int recordingId);

    void setFailureReason(int recordingId, const QString &reason);
    Q_INVOKABLE QString failureReason(int recordingId) const;
    Q_INVOKABLE bool isImported(int recordingId) const;
    QString readTextColumn(const QString &column, int id) const;

    Q_INVOKABLE bool deleteRecording(int id, bool deleteFile = false);
    Q_INVOKABLE bool deleteRecordingByFilePath(const QString &filePath);

    // --- Processing marks and status ---
    Q_INVOKABLE bool markForProcessing(int recordingId);
    Q_INVOKABLE bool markForProcessingByFilePath(const QString &filePath);
    Q_INVOKABLE bool unmarkForProcessing(int recordingId);
    Q_INVOKABLE bool updateProcessingStatus(int recordingId, const QString &status);
    Q_INVOKABLE QString getProcessingStatus(int recordingId);
    Q_INVOKABLE bool cancelProcessing(int recordingId);
    Q_INVOKABLE int pendingProcessingCount();
    Q_INVOKABLE QList<Recording *> getRecordingsQueuedForProcessing();
    Q_INVOKABLE QList<Recording *> getRecordingsNeedingResume();
    QList<int> getRecordingIdsByStatus(const QString &status);

    // --- Folders ---
    Q_INVOKABLE QVariantList folders() const;
    Q_INVOKABLE int folderCount(int folderId) const;
    Q_INVOKABLE QString folderName(int folderId) const;
    Q_INVOKABLE int createFolder(const QString &name);
    Q_INVOKABLE bool renameFolder(int folderId, const QString &name);
    Q_INVOKABLE bool deleteFolder(int folderId);
    Q_INVOKABLE bool setRecordingFolder(int recordingId, int folderId);
    Q_INVOKABLE int recordingFolder(int recordingId) const;
    int newRecordingFolderId() const { return m_newRecordingFolderId; }
    void setNewRecordingFolderId(int id);

    // --- Chat history ---
    Q_INVOKABLE bool addChatMessage(int recordingId, const QString &role, const QString &content);
    Q_INVOKABLE QVariantList getChatMessages(int recordingId) const;
    Q_INVOKABLE bool clearChatMessages(int recordingId);
    bool removeLastChatMessage(int recordingId, const QString &role);

    // --- Full-text index and search ---
    // The search index's entry of a recording, written or removed in a savepoint of its
    // own (inside the caller's transaction, if any): a failure is logged and marks the
    // index for a rebuild, and whatever else the transaction holds stands.
    void reindex(int id);
    void unindex(int id);
    Q_INVOKABLE QVariantList searchRecordings(const QString &query, int limit = 50);
    // The same search in two steps, for a view that shows a few hits at a time: the ids
    // of the best hits, best first (*fullText: whether the full-text index answered),
    // then the field and passage of the hits it shows.
    struct SearchHit
    {
        QString field = QStringLiteral("transcript");
        QString snippet;
    };
    QList<int> searchRecordingIds(const QString &query, int limit, bool *fullText);
    QHash<int, SearchHit> searchHits(const QString &query, const QList<int> &ids, bool fullText);
    QList<int> searchRecordingIdsAny(const QStringList &terms, int limit, int folderId) const;
    // Pays ahead what the search for `query` would read first, for a search box to call
    // at each keystroke while it waits to search: on the first call on a connection, and
    // again once the searching has stopped, the passages' table is made and memory for
    // the pages the search reads is made ready (SearchHeap); then the pages the search
    // will read are read in turns on this thread's event loop until the search
    // (SearchPageReader). A no-op while the index cannot answer. A short while after the
    // last keystroke or search, the connection's page cache goes back to its size before
    // the search and what it held is handed back. With a limit, once the pages are read
    // and the typing has paused, the search itself runs ahead: searchRecordingIds for the same
    // terms and limit answers with it while the library has not changed since.
    void prepareSearch(const QString &query, int limit = 0);
    // The answer of the search for `query` run ahead, while it still holds.
    std::optional<QList<int>> searchedAhead(const QString &query, int limit) const;
    // Makes ahead the passages of these hits of the search run ahead for `query` (the
    // ones a view shows first), which searchHits then gives while the answer holds.
    void prepareSearchHits(const QString &query, const QList<int> &ids);
    QList<int> recentTranscribedIds(int limit, int folderId) const;
    // Checks the index in full in the background (see SearchIndexRepair), for the library
    // at databasePath opened with key; the index is made anew when damaged, or at once
    // when the open found it damaged or marked for a rebuild.
    void checkSearchIndex(const QString &databasePath, const QString &key);
    // While the index cannot answer, searchRecordingIds scans the texts (SearchScan) on
    // this thread; the search box scans them with scanSearch instead.
    bool searchScansTexts() const;
    // The scan of searchRecordingIds on a thread and connection of its own (for the
    // library checkSearchIndex was given), stopping the scan this started before; its
    // ids come with searchScanned, with the request number returned here, and what it has
    // found while it reads on with searchScannedSoFar; those stay in its answer, as do
    // the ids of `shown` that still match (the hits a list shows of a scan of the same
    // query that this one replaces), at most `limit` of them.
    int scanSearch(const QString &query, int limit, const QList<int> &shown = {});
    // searchRecordingIdsAny by the same scan, for a chat question: on a thread and a
    // connection of its own, apart from the search box's scans, which neither stop it nor
    // are stopped by it; its ids come with recordingIdsAnyScanned, with the request number
    // returned here.
    int scanRecordingIdsAny(const QStringList &terms, int limit, int folderId);
    // Percent of the index made anew so far; -1 while none is being made.
    int searchIndexRepairProgress() const;
    SearchIndexFailure searchIndexRepairFailure() const;
    // The check or the rebuild it called for is under way.
    bool searchIndexRepairBusy() const;

    // --- Transcript segments and speakers ---
    Q_INVOKABLE bool addTimecode(int recordingId, double startTime, double endTime, const QString &text);
    Q_INVOKABLE bool clearTimecodes(int recordingId);
    Q_INVOKABLE QVariantList getTimecodes(int recordingId);
    bool addTimecodes(int recordingId, const QList<TranscriptionSegment> &segments);
    // Replaces every segment of the recording in one transaction: either all new
    // segments are stored or the old ones stay.
    bool replaceTimecodes(int recordingId, const QList<TranscriptionSegment> &segments);
    QHash<QString, int> setSpeakers(int recordingId, const QStringList &labels, const QString &source);
    // One transaction: the recording's speakers become `labels` (in that order,
    // with the display names given per label) and its segments become
    // `segments`, each with the speaker of its entry in `segmentLabels` (none
    // when empty). On failure nothing changes.
    bool replaceSpeakersAndTimecodes(int recordingId, const QStringList &labels, const QString &source,
                                     const QHash<QString, QString> &names, QList<TranscriptionSegment> segments,
                                     const QList<QString> &segmentLabels);
    // A finished transcription, stored in one transaction: the previous
    // transcript (with the user's edit) is archived, the speakers and segments
    // replaced as replaceSpeakersAndTimecodes does, the edit cleared, and the
    // text, its model and language written. On failure nothing changes.
    struct TranscriptWrite
    {
        QString text;
        QString language;
        QString modelId;
        QStringList speakerLabels;
        QString speakerSource;
        QList<TranscriptionSegment> segments;
        QList<QString> segmentLabels;   // one per segment; empty: no speaker
    };
    bool storeTranscript(int recordingId, const TranscriptWrite &write);
    // A finished summary in one transaction: the previous one archived, the
    // text, its model and its preset written. On failure nothing changes.
    bool storeSummary(int recordingId, const QString &summary, const QString &modelId, const QString &preset);
    Q_INVOKABLE bool clearSpeakers(int recordingId);
    Q_INVOKABLE QVariantList getSpeakers(int recordingId);
    Q_INVOKABLE bool hasSpeakers(int recordingId);
    Q_INVOKABLE bool renameSpeaker(int speakerId, const QString &name);
    Q_INVOKABLE bool setTimecodeSpeaker(int recordingId, int timecodeId, int speakerId,
                                        const QString &newLabel = QString());
    Q_INVOKABLE QString buildSpeakerLabelledTranscript(int recordingId);
    Q_INVOKABLE bool setDiarizationStatus(int recordingId, const QString &status);
    Q_INVOKABLE QString diarizationStatus(int recordingId);
    // Recordings whose speaker identification is in that state, oldest first.
    QList<int> recordingIdsByDiarizationStatus(const QString &status);
    static QString defaultSpeakerName(const QString &label);

    // --- Transcript checkpoints ---
    bool saveTranscriptCheckpoint(int recordingId, const TranscriptCheckpoint &checkpoint);
    TranscriptCheckpoint transcriptCheckpoint(int recordingId);
    void clearTranscriptCheckpoint(int recordingId);

    // --- Archived results, result models and re-run requests ---
    bool archiveCurrent(int recordingId, const QString &kind);
    bool setResultModel(int recordingId, const QString &kind, const QString &modelId);
    bool clearRerunRequest(int recordingId);
    Q_INVOKABLE QVariantList getArchivedResults(int recordingId, const QString &kind);
    Q_INVOKABLE bool deleteArchivedResult(int archivedId);
    Q_INVOKABLE QString resultModelId(int recordingId, const QString &kind);
    Q_INVOKABLE bool requestRerun(int recordingId, const QString &stage,
                                  const QString &whisperModelId = QString(),
                                  const QString &llamaModelId = QString(),
                                  const QString &summaryPreset = QString(),
                                  const QString &language = QString());
    Q_INVOKABLE QVariantMap peekRerunRequest(int recordingId);
    // Recordings an earlier version failed at a stage ("transcription": an engine fault
    // before any transcript; "speakers") without telling a model file that can't be used
    // from other faults, kept when the library was brought up to date; oldest first.
    // Forgotten once judged.
    QList<int> earlierEngineFailures(const QString &stage);
    bool forgetEarlierEngineFailures(const QString &stage);

    // --- Import checks and copies ---
    // Both safe on any thread: they touch no store state.
    static QVariantMap importCheck(const QUrl &url, const QString &converterPath);
    static QString copyIntoRecordsDir(const QString &sourcePath, const QString &recordsDir);
    Q_INVOKABLE QVariantMap checkImport(const QUrl &url) const;
    Q_INVOKABLE int checkImportsAsync(const QVariantList &files);
    Q_INVOKABLE QString copyFileToRecordsDir(const QString &sourceFilePath, const QString &recordsDir);
    Q_INVOKABLE int copyFilesToRecordsDirAsync(const QVariantList &files, const QString &recordsDir);
    Q_INVOKABLE int probeDurationSeconds(const QString &filePath) const;

    // --- Duration back-fill and relinking ---
    void backfillDurationsAsync(const QString &converterPath);
    int relinkMovedFiles(const QString &recordsDir);
    // Takes that were finished but never reached the library (a crash or a
    // failed insert between the audio file and its row): a FLAC in recordsDir
    // with the program's loudness side file, no part file beside it and no row
    // becomes a recovered recording. Returns how many were added.
    int adoptStrandedRecordings(const QString &recordsDir);
    // Deletions that a crash interrupted: files set aside for a recording whose
    // row is gone are removed, those of a row that is still there are put back.
    // Runs at start-up before relinking and adoption. Returns how many files
    // it removed or put back.
    int finishInterruptedDeletions(const QString &recordsDir);

signals:
    void recordingAdded(int id);
    void recordingUpdated(int id);
    void recordingDeleted(int id);
    void aboutToDeleteRecording(int id);
    void transcriptionUpdated(int recordingId);
    void summaryUpdated(int recordingId);
    void processingMarked(int recordingId);
    void speakersUpdated(int recordingId);
    void foldersChanged();
    void newRecordingFolderIdChanged();
    void searchIndexRepairProgressChanged();
    void searchIndexRepairFailureChanged();
    void searchScanned(int request, const QList<int> &ids);
    // What the scan of scanSearch's request has found so far, while it reads on.
    void searchScannedSoFar(int request, const QList<int> &ids);
    // prepareSearch ran the search ahead (searchedAhead has its answer).
    void searchRanAhead();
    void recordingIdsAnyScanned(int request, const QList<int> &ids);
    void importChecked(int requestId, QVariantList checks);
    void importFileCopied(int requestId, int index, QString sourcePath, QString copiedPath);
    void importCopiesFinished(int requestId);

private:
    Recording *readRecordingRow(const QSqlQuery &query) const;
    QList<Recording *> readRecordingList(const QString &sql, const char *diagnostic);
    // The list's rows with this clause after its columns (and `id` bound, when not negative).
    bool readListRows(const QString &where, int id, QList<RecordingListRow> &rows) const;
    int idForFilePath(const QString &filePath) const;
    // Whether the side files named after this audio file belong to it: another
    // file or row with the same base name may own them instead.
    bool ownsSideFiles(const QString &filePath) const;
    // Renames the audio file and the side files it owns to their marked names;
    // on failure puts back what it moved and returns false.
    bool setFilesAside(const QString &filePath, QStringList &setAside) const;
    void putFilesBack(QStringList &setAside) const;
    // Runs an UPDATE of the recording `id` with `values` bound in order and the id
    // last. A failed statement is logged with `failure` (at `level`); one that
    // matched no row is logged with `operation`: both return false.
    bool updateById(int id, const char *operation, const QString &sql, const QVariantList &values,
                    const QString &failure, Logger::LogLevel level = Logger::CRITICAL) const;
    enum class IndexEntry { Write, Remove };
    // Runs the writes of one change of recording `id` (read after them; none when
    // negative) and its search-index entry in one transaction: one commit (each syncs the
    // journal and the file). A failure of the writes stores nothing. The entry is written
    // last, in a savepoint of its own: when it fails, or the commit fails with it (FTS5
    // writes its pages at the commit), the change is stored without it, the failure
    // logged and the index marked for a rebuild. A failure to begin or commit otherwise
    // is logged with `failure`.
    bool writeIndexed(const int &id, const QString &failure, const std::function<bool()> &writes,
                      IndexEntry entry = IndexEntry::Write);
    void writeIndexEntry(int id, IndexEntry entry);
    // updateById and the search-index entry in one transaction.
    bool updateIndexed(int id, const char *operation, const QString &sql, const QVariantList &values,
                       const QString &failure);
    // Runs the writes that replace a stored result and indexes the recording again,
    // in one transaction.
    bool storeResult(int recordingId, const QString &what, const std::function<bool()> &writes);
    bool insertTimecodes(int recordingId, const QList<TranscriptionSegment> &segments);
    // Replaces the speaker rows inside the caller's transaction.
    bool writeSpeakers(int recordingId, const QStringList &labels, const QString &source,
                       const QHash<QString, QString> &names, QHash<QString, int> &ids);
    // Speakers, then the segments with their speakers, inside the caller's transaction.
    bool writeSpeakersAndTimecodes(int recordingId, const QStringList &labels, const QString &source,
                                   const QHash<QString, QString> &names, QList<TranscriptionSegment> segments,
                                   const QList<QString> &segmentLabels);
    int nextImportRequestId() { return ++m_importRequestCounter; }
    SearchScanner *scanner();

    QSqlDatabase m_db;
    QString m_converterPath;
    qint32 m_importRequestCounter = 0;
    qint32 m_newRecordingFolderId = 0;
    std::unique_ptr<SearchIndexRepair> m_indexRepair;
    std::unique_ptr<SearchScanner> m_scanner;
    std::unique_ptr<SearchScanner> m_anyScanner;
    // What searching holds (the search's page cache, the memory made ready for it) is
    // kept until a short while after the last keystroke or search, then let go.
    void keepSearchMemory() const;
    void letGoSearchMemory();
    void *m_searchPrepared = nullptr; // the connection prepareSearch prepared
    QStringList m_searchPreparedTerms; // the terms it read last
    // The memory made ready for the first search after the searching last stopped.
    std::unique_ptr<SearchHeap> m_searchHeap;
    mutable QTimer m_searchEnd;
    // Reads the pages of the search being typed while the search box waits.
    std::unique_ptr<SearchPageReader> m_pageReader;
    // The search run ahead for the text being typed, and the library's version it read.
    struct SearchAhead
    {
        QStringList terms;
        int limit = 0;
        bool ranked = false; // the ranking function was installed
        std::optional<std::pair<qint64, qint64>> version;
        QList<int> ids;
        QHash<int, SearchHit> hits; // the passages made ahead
    };
    void scheduleSearchAhead();
    void runSearchAhead();
    std::optional<QList<int>> answeredAhead(const QStringList &terms, int limit) const;
    SearchAhead m_aheadWanted; // terms and limit only
    std::optional<SearchAhead> m_ahead;
    QTimer m_searchAheadTurn;
    QElapsedTimer m_aheadTyped; // since the last keystroke
};
