#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringMatcher>
#include <QTimer>

#include "Storage/RecordingManager.h"
#include "Storage/RecordingRowKeys.h"

#include <functional>
#include <utility>
#include <vector>

// The library in the order the view chose; times are compared from the kept keys.
class RecordingSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The creation times of two source rows, from the kept keys.
    using Times = std::function<std::pair<qint64, qint64>(int leftRow, int rightRow)>;
    explicit RecordingSortModel(Times times, QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    Times m_times;
};

// The sorted and filtered library the grid and list show: by processing state, by folder
// and by a search text (full-text hits from the store, plus titles and date fragments),
// with the passage that matched as the role searchSnippet. A new filter is announced as
// the runs of rows it removes and inserts, so the views keep their place. Main thread only.
class RecordingProxyModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FilterMode filterMode READ filterMode WRITE setFilterMode NOTIFY filterModeChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int folderFilter READ folderFilter WRITE setFolderFilter NOTIFY folderFilterChanged)
    Q_PROPERTY(QAbstractItemModel *sourceModel READ sourceModel WRITE setSourceModel NOTIFY sourceModelChanged)
    Q_PROPERTY(RecordingManager *recordingManager READ recordingManager WRITE setRecordingManager
                   NOTIFY recordingManagerChanged)
    // How many rows the view shows at once: their passages are read with the search, so
    // its first frame shows them; the others' when a view first asks for them.
    Q_PROPERTY(int rowsInSight READ rowsInSight WRITE setRowsInSight NOTIFY rowsInSightChanged)
    // A search whose hits are still being read (the scan that stands in for the index
    // while it is repaired): the rows shown are not its result yet.
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)

public:
    enum FilterMode {
        ShowAll = 0,
        ShowQueuedForProcessing = 1,
        ShowNotQueued = 2,
        ShowWithoutTranscription = 3,
        ShowWithoutSummary = 4,
        ShowWithoutBoth = 5,
        ShowComplete = 6,
    };
    Q_ENUM(FilterMode)

    static constexpr int SearchSnippetRole = 356;
    // Folder filter values besides a folder id.
    static constexpr int AllFolders = -1;
    static constexpr int NoFolder = -2;

    explicit RecordingProxyModel(QObject *parent = nullptr);

    FilterMode filterMode() const { return m_filterMode; }
    void setFilterMode(FilterMode mode);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    int count() const { return rowCount(); }
    int folderFilter() const { return m_folderFilter; }
    void setFolderFilter(int folderId);
    QAbstractItemModel *sourceModel() const { return m_source.data(); }
    void setSourceModel(QAbstractItemModel *model);
    RecordingManager *recordingManager() const { return m_manager.data(); }
    void setRecordingManager(RecordingManager *manager);
    int rowsInSight() const { return m_rowsInSight; }
    void setRowsInSight(int rows);
    bool searching() const { return m_scanRequest != 0; }

    Q_INVOKABLE void setSortByField(const QString &field, bool ascending = true);
    Q_INVOKABLE void clearSearch();
    // Makes the rows' search texts in short turns of the event loop, so that the first
    // search finds them made, and has the store read ahead what searching `text` reads
    // first, then run that search ahead; the search box asks at a keystroke, while its
    // debounce waits. The search itself makes whatever is left.
    Q_INVOKABLE void prepareSearch(const QString &text = QString());

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void filterModeChanged();
    void searchTextChanged();
    void countChanged();
    void folderFilterChanged();
    void sourceModelChanged();
    void recordingManagerChanged();
    void rowsInSightChanged();
    void searchingChanged();

private:
    // The hits asked of the store; a scan's answer keeps the rows it showed besides.
    static constexpr int kMostHits = 500;
    // Why the matches are read again: a new search, or the store's change under the same.
    enum class Refresh { NewSearch, SameSearch };
    void refreshMatches(Refresh refresh = Refresh::NewSearch);
    void onScanned(int request, const QList<int> &ids);
    void onScannedSoFar(int request, const QList<int> &ids);
    void setScanRequest(int request);
    // Filters by the matches and reads the first rows' passages.
    void showMatches();
    void onStoreChanged();
    // Reads the passages of the hits in `ids` from the store.
    void loadSnippets(const QList<int> &ids);
    // Has the store make ahead the passages of the first rows of the search it ran ahead.
    void preparePassages();
    void loadWantedSnippets();

    // The keys of every source row, kept in step with the source's changes; read again
    // whole after a reset or a layout change, or when their count went astray.
    void watchSource(QAbstractItemModel *model);
    const RecordingRowKeys &keysOf(int sourceRow) const;
    void ensureKeys() const;
    // Makes the keys of these rows, and their search texts where those are kept.
    void makeKeys(int first, int last) const;
    // Makes the search texts of every row once a search needs them.
    void ensureSearchable() const;
    // Texts made in another language are made again.
    void forgetTextsOfOtherLanguage();
    void prepareSlice();
    bool fallbackMatch(const QModelIndex &sourceIndex) const;

    // Filtering the sorted rows.
    void watchSorted();
    bool accepts(int sortedRow) const;
    bool acceptsSource(int sourceRow) const;
    // The sorted rows that pass the filter, ascending.
    std::vector<int> filteredRows() const;
    bool passesStateAndFolder(const RecordingRowKeys &row) const;
    // No filter is set: every row passes.
    bool passesEveryRow() const;
    const RecordingRowKeys &keysOfSorted(int sortedRow) const;
    int sortedRowOf(int row) const { return m_rows[size_t(row)]; }
    // The first of this model's rows showing a sorted row at or after `sortedRow`.
    int lowerBound(int sortedRow) const;
    // Filters every sorted row again and announces the rows that went and came: as their
    // runs, so the views keep their place, unless there are more than kMostRuns of them.
    // A view merges each run into the changes it has not laid out yet, so thousands of
    // scattered runs (a common word's hits among tens of thousands of rows) would cost it
    // quadratic time; then the rows from the first difference on go and come as one run
    // each.
    void applyFilter();
    // Announces the change from the rows shown to `next` (ascending sorted rows).
    void announce(const std::vector<int> &next);
    static constexpr int kMostRuns = 64;
    // How many runs announcing the change from `shown` to `next` takes (both ascending).
    static int runsBetween(const std::vector<int> &shown, const std::vector<int> &next);
    void announceRuns(const std::vector<int> &next);
    void announceTail(const std::vector<int> &next);
    void refilterAll();
    void sortedInserted(int first, int last);
    void sortedAboutToBeRemoved(int first, int last);
    void sortedRemoved(int first, int last);
    void sortedChanged(int first, int last, const QList<int> &roles);
    void sortedLayoutAboutToChange();
    void sortedLayoutChanged();

    QPointer<QAbstractItemModel> m_source;
    RecordingSortModel m_sorted;
    std::vector<int> m_rows; // the sorted rows shown, ascending
    QList<QPersistentModelIndex> m_layoutSorted; // during a layout change: what each persistent index showed
    QModelIndexList m_layoutPersistent;
    QSet<int> m_layoutShown; // during a layout change: the ids of the rows shown before it
    bool m_applying = false;
    bool m_settingSource = false;

    QPointer<RecordingManager> m_manager;
    // Every hit's id; the passage of a hit is read when a view first shows it ("" for a
    // title hit), so a search of 500 hits costs the passages of the rows in sight.
    QSet<int> m_matches;
    QHash<int, QString> m_snippets;
    bool m_fullText = false;
    int m_scanRequest = 0; // the scan whose hits are awaited; 0: none
    mutable QList<int> m_wanted; // hits a view asked for, not read yet
    mutable bool m_wantedPending = false;
    int m_rowsInSight = 40; // about as many as a tall screen shows
    FilterMode m_filterMode = ShowAll;
    QString m_searchText;
    QString m_preparedText; // the text prepareSearch was last given
    int m_folderFilter = AllFolders;
    QString m_foldedSearch;
    QStringMatcher m_searchMatcher; // finds m_foldedSearch
    mutable std::vector<RecordingRowKeys> m_keys;
    // Each source row's search text beside its keys (null: not made yet); empty until a
    // search asks for them, then as long as m_keys.
    mutable std::vector<QString> m_searchTexts;
    mutable bool m_keysValid = false;
    mutable bool m_searchable = false; // every row has its search texts
    QTimer m_prepare; // the next turn of prepareSearch
    int m_prepareRow = 0;
    mutable RecordingRowKeyMaker m_keyMaker;
    QList<QMetaObject::Connection> m_sourceConnections;
};
