/*
 * Sorts and filters a recording list for views in two stages: an inner sort model orders the
 * source rows, and m_rows holds, in ascending order, the sorted positions that pass the state,
 * folder and search filters. The filters read keys kept per source row and built when first
 * needed. Source changes update the keys first and then the sort model, whose signals adjust
 * m_rows; a new filter or search computes the list afresh and announces the differences. Search
 * hits come from the store, at once or later under a request number, and join matches in the kept
 * search texts. Passages of hits are loaded in batches.
 */
#include "Storage/RecordingProxyModel.h"

#include "Storage/RecordingModel.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <numeric>
#include <utility>

RecordingSortModel::RecordingSortModel(Times times, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_times(std::move(times))
{
    // Rows whose sort value changes in the source are put in their new place without another call
    // to sort.
    setDynamicSortFilter(true);
}

bool RecordingSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Creation times come from the kept keys, which avoids building two variants per comparison.
    // The keys go by source row number, so this holds only for top-level indexes of the source
    // itself.
    if (sortRole() == RecordingModel::CreatedAtRole && left.model() == sourceModel() && !left.parent().isValid()) {
        // A time not set sorts before every time.
        const auto [leftTime, rightTime] = m_times(left.row(), right.row());
        return leftTime < rightTime;
    }
    const QVariant l = left.data(sortRole());
    if (l.metaType().id() == QMetaType::QDateTime) {
        const QDateTime a = l.toDateTime();
        const QDateTime b = right.data(sortRole()).toDateTime();
        // An invalid date is less than a valid one, and two invalid dates are equal. A sort needs
        // this consistent order; comparing invalid dates directly would not state it.
        if (!a.isValid())
            return b.isValid();
        if (!b.isValid())
            return false;
        return a < b;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

RecordingProxyModel::RecordingProxyModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_sorted([this](int leftRow, int rightRow) {
        // The sort can ask before anything else has read the keys, so they are made here if stale.
        // A row outside them counts as having no time.
        ensureKeys();
        const auto time = [this](int row) {
            return row >= 0 && row < int(m_keys.size()) ? m_keys[size_t(row)].createdAt : RecordingRowKeys::kNoTime;
        };
        return std::pair{time(leftRow), time(rightRow)};
    })
{
    // Row runs announce no count of their own while a new filter is applied: the count
    // changes once, at its end.
    connect(this, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!m_applying)
            emit countChanged();
    });
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (!m_applying)
            emit countChanged();
    });
    connect(this, &QAbstractItemModel::modelReset, this, &RecordingProxyModel::countChanged);
    // Each timeout does one slice and prepareSlice starts the timer again while rows remain, so
    // other events run between slices.
    m_prepare.setSingleShot(true);
    m_prepare.setInterval(0);
    connect(&m_prepare, &QTimer::timeout, this, &RecordingProxyModel::prepareSlice);
    watchSorted();
}

void RecordingProxyModel::setFilterMode(FilterMode mode)
{
    if (mode == m_filterMode)
        return;
    m_filterMode = mode;
    // While the filter is applied, the row signals hold back countChanged; it is sent once below,
    // even when the number of rows is the same.
    applyFilter();
    emit filterModeChanged();
    emit countChanged();
}

void RecordingProxyModel::setFolderFilter(int folderId)
{
    if (folderId == m_folderFilter)
        return;
    m_folderFilter = folderId;
    applyFilter();
    emit folderFilterChanged();
    emit countChanged();
}

void RecordingProxyModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    // No countChanged here, unlike the other setters: refreshMatches ends in showMatches, which
    // sends it.
    refreshMatches();
    emit searchTextChanged();
}

void RecordingProxyModel::clearSearch()
{
    setSearchText(QString());
}

void RecordingProxyModel::setRecordingManager(RecordingManager *manager)
{
    // A destroyed store reads as null here.
    if (manager == m_manager.data())
        return;
    if (m_manager)
        disconnect(m_manager.data(), nullptr, this, nullptr);
    m_manager = manager;
    if (manager) {
        connect(manager, &RecordingManager::transcriptionUpdated, this, &RecordingProxyModel::onStoreChanged);
        connect(manager, &RecordingManager::summaryUpdated, this, &RecordingProxyModel::onStoreChanged);
        connect(manager, &RecordingManager::recordingUpdated, this, &RecordingProxyModel::onStoreChanged);
        connect(manager, &RecordingManager::searchScanned, this, &RecordingProxyModel::onScanned);
        connect(manager, &RecordingManager::searchScannedSoFar, this, &RecordingProxyModel::onScannedSoFar);
        // In a turn of its own: keystrokes meanwhile go first.
        connect(manager, &RecordingManager::searchRanAhead, this, &RecordingProxyModel::preparePassages,
                Qt::QueuedConnection);
    }
    // Runs for a null manager as well, which drops the old store's hits and leaves title and date
    // matches.
    refreshMatches();
    emit recordingManagerChanged();
}

void RecordingProxyModel::setRowsInSight(int rows)
{
    // Zero or less counts as one row, so a search still loads a first passage. The new value takes
    // effect at the next search; nothing is loaded here.
    rows = std::max(rows, 1);
    if (rows == m_rowsInSight)
        return;
    m_rowsInSight = rows;
    emit rowsInSightChanged();
}

void RecordingProxyModel::setSourceModel(QAbstractItemModel *model)
{
    if (model == m_source.data())
        return;
    beginResetModel();
    // Connected before the sorted model's own connections, so the keys follow a change
    // before it sorts the changed rows.
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    m_keys.clear();
    m_searchTexts.clear();
    // Keys and texts are numbered by source row, so none can carry over to another model.
    m_keysValid = false;
    m_searchable = false;
    m_source = model;
    if (model) {
        // watchSource assigns the whole connection list, so the destroyed connection has to be
        // appended after it or it would be lost from the list.
        watchSource(model);
        m_sourceConnections.append(connect(model, &QObject::destroyed, this, [this] {
            // The rows are emptied within a reset, so views stop asking for rows that no longer
            // have a source.
            beginResetModel();
            m_rows.clear();
            m_keys.clear();
            m_searchTexts.clear();
            m_keysValid = false;
            endResetModel();
        }));
    }
    m_settingSource = true;
    m_sorted.setSourceModel(model);
    m_settingSource = false;
    refilterAll();
    endResetModel();
    emit sourceModelChanged();
}

void RecordingProxyModel::watchSource(QAbstractItemModel *model)
{
    // After a reset or a new layout, nothing says which key belongs to which row. Marking them
    // stale is enough: ensureKeys rebuilds them at the next read.
    auto forget = [this] { m_keysValid = false; };
    m_sourceConnections = {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &parent, int first, int last) {
                    // Stale keys are not patched, since ensureKeys will rebuild them whole. The
                    // handlers below do the same.
                    if (parent.isValid() || !m_keysValid)
                        return;
                    // Room is opened at the same place in both lists so that later entries still
                    // match their source row. The texts are either empty or as long as the keys,
                    // hence the check.
                    m_keys.insert(m_keys.begin() + first, size_t(last - first + 1), RecordingRowKeys());
                    if (!m_searchTexts.empty())
                        m_searchTexts.insert(m_searchTexts.begin() + first, size_t(last - first + 1), QString());
                    makeKeys(first, last);
                }),
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &parent, int first, int last) {
                    if (parent.isValid() || !m_keysValid)
                        return;
                    m_keys.erase(m_keys.begin() + first, m_keys.begin() + last + 1);
                    if (!m_searchTexts.empty())
                        m_searchTexts.erase(m_searchTexts.begin() + first, m_searchTexts.begin() + last + 1);
                }),
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &parent, int first, int last, const QModelIndex &to, int row) {
                    if (parent.isValid() || to.isValid() || !m_keysValid)
                        return;
                    const auto move = [&](auto &rows) {
                        const auto begin = rows.begin();
                        // `row` is Qt's destination, counted before the move. Moving row 3 of A B
                        // C D to 1 rotates the range from 1 up to 4 and gives A D B C. Moving row
                        // 1 to 4 rotates the same range the other way and gives A C D B.
                        if (row < first)
                            std::rotate(begin + row, begin + first, begin + last + 1);
                        else
                            std::rotate(begin + first, begin + last + 1, begin + row);
                    };
                    move(m_keys);
                    if (!m_searchTexts.empty())
                        move(m_searchTexts);
                }),
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                    // The roles the keys depend on. A change naming only others, such as a
                    // preview, leaves the keys alone; an empty role list means anything may have
                    // changed. A key made from a further role needs that role added here.
                    static const QList<int> read = {
                        RecordingModel::IdRole, RecordingModel::TitleRole, RecordingModel::CreatedAtRole,
                        RecordingModel::NeedsProcessingRole, RecordingModel::HasTranscriptionRole,
                        RecordingModel::HasSummaryRole, RecordingModel::FolderIdRole};
                    if (topLeft.parent().isValid() || !m_keysValid)
                        return;
                    if (!roles.isEmpty()
                        && std::none_of(roles.cbegin(), roles.cend(), [](int role) { return read.contains(role); }))
                        return;
                    makeKeys(topLeft.row(), bottomRight.row());
                }),
        connect(model, &QAbstractItemModel::modelReset, this, forget),
        connect(model, &QAbstractItemModel::layoutChanged, this, forget),
    };
}

void RecordingProxyModel::makeKeys(int first, int last) const
{
    const QAbstractItemModel *source = sourceModel();
    for (int row = first; row <= last && row < int(m_keys.size()); ++row) {
        m_keys[size_t(row)] = m_keyMaker.keys(*source, row);
        // While the texts are only partly prepared, a changed row gets a null text. Null marks a
        // text as not yet made, so prepareSlice or ensureSearchable makes it later.
        if (!m_searchTexts.empty())
            m_searchTexts[size_t(row)] = m_searchable ? m_keyMaker.searchable(*source, row) : QString();
    }
}

void RecordingProxyModel::ensureKeys() const
{
    const QAbstractItemModel *source = sourceModel();
    const int rows = source ? source->rowCount() : 0;
    // The size is compared too, so keys marked valid are still rebuilt when the source has a
    // different number of rows.
    if (m_keysValid && int(m_keys.size()) == rows)
        return;
    // Sized with blank entries first, because makeKeys fills existing entries and adds none. With
    // no rows it is called for 0 to -1 and does nothing.
    m_keys.assign(size_t(rows), RecordingRowKeys());
    if (m_searchable)
        m_searchTexts.assign(size_t(rows), QString());
    else
        m_searchTexts.clear();
    m_keysValid = true;
    makeKeys(0, rows - 1);
}

void RecordingProxyModel::ensureSearchable() const
{
    ensureKeys();
    if (m_searchable)
        return;
    const QAbstractItemModel *source = sourceModel();
    m_searchTexts.resize(m_keys.size());
    for (int row = 0; row < int(m_keys.size()); ++row) {
        // Only null texts are made, so the work prepareSlice has done is not repeated. Without a
        // source there are no keys, and the loop never reaches the null pointer.
        if (m_searchTexts[size_t(row)].isNull())
            m_searchTexts[size_t(row)] = m_keyMaker.searchable(*source, row);
    }
    m_searchable = true;
}

void RecordingProxyModel::forgetTextsOfOtherLanguage()
{
    if (!m_keyMaker.languageChanged())
        return;
    // Clearing the flag alone would not do: ensureSearchable fills null texts only and would keep
    // those of the old language.
    m_searchable = false;
    m_searchTexts.clear();
}

void RecordingProxyModel::prepareSearch(const QString &text)
{
    // Remembered for preparePassages, which runs when the store reports that its search ahead is
    // done.
    m_preparedText = text;
    if (m_manager && !m_manager->searchScansTexts())
        m_manager->prepareSearch(text, kMostHits);
    forgetTextsOfOtherLanguage();
    if (m_searchable || m_prepare.isActive() || !sourceModel())
        return;
    // Starts from the first row again; texts already made are passed over quickly, since only null
    // ones are built.
    m_prepareRow = 0;
    m_prepare.start();
}

void RecordingProxyModel::prepareSlice()
{
    // A few milliseconds a turn, so the keystrokes meanwhile show at once.
    constexpr qint64 kSliceNs = 4'000'000;
    const QAbstractItemModel *source = sourceModel();
    if (m_searchable || !source)
        return;
    ensureKeys();
    QElapsedTimer slice;
    slice.start();
    // Rows that come or change meanwhile are left unmade; the search makes them.
    const int rows = int(m_keys.size());
    // Grows the list with null strings and keeps the texts made in earlier slices.
    m_searchTexts.resize(m_keys.size());
    for (; m_prepareRow < rows; ++m_prepareRow) {
        QString &text = m_searchTexts[size_t(m_prepareRow)];
        if (text.isNull())
            text = m_keyMaker.searchable(*source, m_prepareRow);
        // The clock is read once per 64 rows, after rows 63, 127 and so on, to keep the check
        // cheap. The break skips the loop's own step, so the row is advanced by hand and the next
        // slice begins at 64.
        if (m_prepareRow % 64 == 63 && slice.nsecsElapsed() > kSliceNs) {
            ++m_prepareRow;
            break;
        }
    }
    // m_searchable stays false even after the last row: ensureSearchable still has to look for
    // rows left null meanwhile, and sets the flag itself.
    if (m_prepareRow < rows)
        m_prepare.start();
}

const RecordingRowKeys &RecordingProxyModel::keysOf(int sourceRow) const
{
    // Out-of-range rows, including the -1 of an invalid index, share one blank entry, so callers
    // need no check. The returned reference points into m_keys and is good only until the keys
    // next change.
    static const RecordingRowKeys none;
    ensureKeys();
    return sourceRow >= 0 && sourceRow < int(m_keys.size()) ? m_keys[size_t(sourceRow)] : none;
}

void RecordingProxyModel::onStoreChanged()
{
    // Matches are searched again as the same search, so hits already shown by a running scan stay
    // on screen. A blank search has no store hits to refresh.
    if (!m_searchText.trimmed().isEmpty())
        refreshMatches(Refresh::SameSearch);
}

void RecordingProxyModel::setSortByField(const QString &field, bool ascending)
{
    // A field name not listed below sorts by id.
    int role = RecordingModel::IdRole;
    if (field == QLatin1StringView("title"))
        role = RecordingModel::TitleRole;
    else if (field == QLatin1StringView("createdAt"))
        role = RecordingModel::CreatedAtRole;
    else if (field == QLatin1StringView("transcriptionCreatedAt"))
        role = RecordingModel::TranscriptionCreatedAtRole;
    else if (field == QLatin1StringView("summaryCreatedAt"))
        role = RecordingModel::SummaryCreatedAtRole;
    else if (field == QLatin1StringView("queuedAt"))
        role = RecordingModel::QueuedAtRole;
    m_sorted.setSortRole(role);
    m_sorted.sort(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void RecordingProxyModel::refreshMatches(Refresh refresh)
{
    // A new language shows other dates: their texts are made again.
    forgetTextsOfOtherLanguage();
    // The pattern is folded like the texts it is compared with; the matcher then serves all rows
    // of this search.
    m_foldedSearch = RecordingRowKeyMaker::folded(m_searchText);
    m_searchMatcher.setPattern(m_foldedSearch);
    // The hits a scan under way has shown stay while a scan of the same text replaces it
    // (also where the index has become ready meanwhile), and after, where they still match.
    const bool carry = refresh == Refresh::SameSearch && searching();
    const bool scanning =
        m_manager && !m_searchText.trimmed().isEmpty() && (carry || m_manager->searchScansTexts());
    // When a scan continues the same search, the present hits stay in m_matches and are also
    // handed to scanSearch. In other cases the old hits are dropped at once.
    QList<int> shown;
    if (carry && scanning)
        shown = m_matches.values();
    else
        m_matches.clear();
    // Passages and requests for them belong to the previous search. m_fullText is set again by
    // searchRecordingIds and later passed along when passages are loaded.
    m_snippets.clear();
    m_wanted.clear();
    m_fullText = false;
    int scan = 0;
    if (m_manager && !m_searchText.trimmed().isEmpty()) {
        // The scan that stands in for the index runs off this thread: its hits join the
        // titles and dates matched here when they come.
        if (scanning) {
            scan = m_manager->scanSearch(m_searchText, kMostHits, shown);
        } else {
            const QList<int> ids = m_manager->searchRecordingIds(m_searchText, kMostHits, &m_fullText);
            m_matches = QSet<int>(ids.cbegin(), ids.cend());
        }
    }
    // Called once, after the choice above, so one scan replacing another does not make the
    // searching state flicker. A request of 0 means that no scan is awaited.
    setScanRequest(scan);
    showMatches();
}

void RecordingProxyModel::onScanned(int request, const QList<int> &ids)
{
    // A replaced scan may still answer; its number no longer matches and its hits are ignored.
    if (request == 0 || request != m_scanRequest)
        return;
    m_matches = QSet<int>(ids.cbegin(), ids.cend());
    // The final answer drops the passages loaded for the partial hits, so showMatches loads them
    // anew. onScannedSoFar keeps them.
    m_snippets.clear();
    m_wanted.clear();
    setScanRequest(0);
    showMatches();
}

// The hits a long scan has found so far show while it reads on; it is still searching,
// and its answer replaces them.
void RecordingProxyModel::onScannedSoFar(int request, const QList<int> &ids)
{
    if (request == 0 || request != m_scanRequest)
        return;
    m_matches = QSet<int>(ids.cbegin(), ids.cend());
    showMatches();
}

void RecordingProxyModel::setScanRequest(int request)
{
    const bool was = searching();
    m_scanRequest = request;
    if (searching() != was)
        emit searchingChanged();
}

void RecordingProxyModel::showMatches()
{
    // The filter goes first, since the rows walked below must be those of the new search.
    applyFilter();
    const int rows = rowCount();
    // The first rows' passages at once, so a new search shows them in its first frame.
    // A scan's later hits keep the passages loaded for its earlier ones.
    QList<int> first;
    // Bounded by the number of hits so the walk can end early: with 6 rows in sight and 2 hits it
    // stops at the second. Rows shown for their title or date alone are passed over, as they have
    // no passage.
    const qsizetype wanted = std::min<qsizetype>(m_rowsInSight, m_matches.size());
    for (int row = 0, matched = 0; row < rows && matched < wanted; ++row) {
        const int id = keysOfSorted(sortedRowOf(row)).id;
        if (!m_matches.contains(id))
            continue;
        ++matched;
        if (!m_snippets.contains(id))
            first.append(id);
    }
    loadSnippets(first);
    // Announced for the whole list, because passages of rows further down may have been dropped as
    // well.
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0), {SearchSnippetRole});
    emit countChanged();
}

void RecordingProxyModel::preparePassages()
{
    // A text that is already the current search needs no preparation: showMatches has loaded its
    // first passages.
    if (!m_manager || m_preparedText.trimmed().isEmpty() || m_preparedText == m_searchText)
        return;
    const std::optional<QList<int>> ids = m_manager->searchedAhead(m_preparedText, kMostHits);
    if (!ids || ids->isEmpty())
        return;
    // The hits the search's first rows will show, as showMatches picks them.
    const QSet<int> hits(ids->cbegin(), ids->cend());
    const qsizetype wanted = std::min<qsizetype>(m_rowsInSight, hits.size());
    QList<int> first;
    // Walks the sorted rows, not m_rows, which still reflects the search now shown. The state and
    // folder filters are therefore applied here by hand.
    for (int row = 0; row < m_sorted.rowCount() && first.size() < wanted; ++row) {
        const RecordingRowKeys &keys = keysOfSorted(row);
        if (hits.contains(keys.id) && passesStateAndFolder(keys))
            first.append(keys.id);
    }
    m_manager->prepareSearchHits(m_preparedText, first);
}

void RecordingProxyModel::loadSnippets(const QList<int> &ids)
{
    if (!m_manager || ids.isEmpty())
        return;
    const QHash<int, RecordingManager::SearchHit> hits = m_manager->searchHits(m_searchText, ids, m_fullText);
    // An entry is stored for each id asked for, even when the store returned none for it.
    // Otherwise data would find it missing and ask again at each repaint.
    for (int id : ids) {
        const RecordingManager::SearchHit hit = hits.value(id);
        // A title hit shows no passage: the title is on the card already.
        m_snippets.insert(id, hit.field == QLatin1StringView("title") ? QString() : hit.snippet);
    }
}

void RecordingProxyModel::loadWantedSnippets()
{
    // Cleared before loading, so that reads set off by the dataChanged below can queue another
    // batch.
    m_wantedPending = false;
    const QList<int> ids = std::exchange(m_wanted, {});
    QList<int> missing;
    for (int id : ids) {
        // Between the request and this turn the search may have changed or the passage may have
        // been loaded, so both are checked again.
        if (m_matches.contains(id) && !m_snippets.contains(id))
            missing.append(id);
    }
    if (missing.isEmpty())
        return;
    loadSnippets(missing);
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0), {SearchSnippetRole});
}

int RecordingProxyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecordingProxyModel::data(const QModelIndex &index, int role) const
{
    // The passage role answers an empty string even for an invalid index, so its value is a string
    // wherever a view asks.
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_rows.size()))
        return role == SearchSnippetRole ? QVariant(QString()) : QVariant();
    const int sortedRow = sortedRowOf(index.row());
    if (role != SearchSnippetRole)
        return m_sorted.index(sortedRow, 0).data(role);
    if (m_searchText.trimmed().isEmpty())
        return QString();
    const int id = keysOfSorted(sortedRow).id;
    // Only store hits have a passage; a row matched by title or date gets an empty one without a
    // read.
    if (!m_matches.contains(id))
        return QString();
    const auto snippet = m_snippets.constFind(id);
    if (snippet != m_snippets.cend())
        return *snippet;
    // Read with the others a view asks for in this turn of the event loop.
    if (!m_wanted.contains(id))
        m_wanted.append(id);
    // The first miss of a turn queues one call and later misses only join the list, so a screen of
    // rows costs one store read. Queuing also keeps dataChanged from being sent while a view is
    // still reading.
    if (!m_wantedPending) {
        m_wantedPending = true;
        QMetaObject::invokeMethod(const_cast<RecordingProxyModel *>(this), &RecordingProxyModel::loadWantedSnippets,
                                  Qt::QueuedConnection);
    }
    return QString();
}

QHash<int, QByteArray> RecordingProxyModel::roleNames() const
{
    QHash<int, QByteArray> names = m_source ? m_source->roleNames() : QAbstractListModel::roleNames();
    names.insert(SearchSnippetRole, "searchSnippet");
    return names;
}

const RecordingRowKeys &RecordingProxyModel::keysOfSorted(int sortedRow) const
{
    // From sorted row to source row to keys. A sorted row that does not exist maps to source row
    // -1, for which keysOf returns the blank entry.
    return keysOf(m_sorted.mapToSource(m_sorted.index(sortedRow, 0)).row());
}

bool RecordingProxyModel::passesEveryRow() const
{
    // Relies on the state filters being consecutive values from ShowQueuedForProcessing to
    // ShowComplete. A new state filter outside that range would be taken for no filter, and its
    // rows would go unchecked.
    const bool stateFilter = m_filterMode >= ShowQueuedForProcessing && m_filterMode <= ShowComplete;
    return !stateFilter && m_folderFilter == AllFolders && m_searchText.isEmpty();
}

bool RecordingProxyModel::accepts(int sortedRow) const
{
    if (!sourceModel())
        return false;
    // No filter reads a row: a view that shows the whole library makes no keys for it.
    if (passesEveryRow())
        return true;
    return acceptsSource(m_sorted.mapToSource(m_sorted.index(sortedRow, 0)).row());
}

bool RecordingProxyModel::acceptsSource(int sourceRow) const
{
    const QAbstractItemModel *source = sourceModel();
    const RecordingRowKeys &row = keysOf(sourceRow);
    if (!passesStateAndFolder(row))
        return false;

    // Tests for empty, not blank: a text of spaces asks nothing of the store but is still compared
    // with the row texts below.
    if (m_searchText.isEmpty())
        return true;
    if (m_matches.contains(row.id))
        return true;
    // The search text of a row is several texts joined by the separator, so a pattern holding it
    // could match across two of them.
    if (m_foldedSearch.contains(RecordingRowKeys::kSeparator))
        return fallbackMatch(source->index(sourceRow, 0));
    // Made only when a row gets this far, so filters without a search never build the texts.
    ensureSearchable();
    // As RecordingRowKeyMaker::matches finds it, with the search's skip table made once
    // for every row.
    return m_searchMatcher.indexIn(m_searchTexts[size_t(sourceRow)]) >= 0;
}

bool RecordingProxyModel::passesStateAndFolder(const RecordingRowKeys &row) const
{
    const bool queued = row.queued;
    const bool hasTranscript = row.hasTranscription;
    const bool hasSummary = row.hasSummary;
    // The cases only reject; a row that passes its state test still faces the folder test below.
    switch (m_filterMode) {
    case ShowQueuedForProcessing:
        if (!queued)
            return false;
        break;
    case ShowNotQueued:
        if (queued)
            return false;
        break;
    case ShowWithoutTranscription:
        if (hasTranscript)
            return false;
        break;
    case ShowWithoutSummary:
        if (hasSummary)
            return false;
        break;
    case ShowWithoutBoth:
        if (hasTranscript || hasSummary)
            return false;
        break;
    case ShowComplete:
        if (!hasTranscript || !hasSummary)
            return false;
        break;
    default:
        break;
    }

    if (m_folderFilter != AllFolders) {
        // Folder 0 in a row means it is in none, so NoFolder lets through just those rows.
        const int folder = row.folderId;
        if (m_folderFilter == NoFolder ? folder != 0 : folder != m_folderFilter)
            return false;
    }
    return true;
}

// A search text holding the keys' separator: each text on its own.
bool RecordingProxyModel::fallbackMatch(const QModelIndex &idx) const
{
    if (idx.data(RecordingModel::TitleRole).toString().contains(m_searchText, Qt::CaseInsensitive))
        return true;
    const QDateTime created = idx.data(RecordingModel::CreatedAtRole).toDateTime();
    return created.toString(Qt::ISODate).contains(m_searchText, Qt::CaseInsensitive)
           || created.toString(QStringLiteral("dd.MM.yyyy")).contains(m_searchText);
}


// ---------------------------------------------------------------------------
// Filtering the sorted rows

void RecordingProxyModel::watchSorted()
{
    // An insertion is handled once it is done, but a removal takes two steps: shown rows leave
    // while their sorted positions still exist, and the remaining numbers are lowered afterwards.
    connect(&m_sorted, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { sortedInserted(first, last); });
    connect(&m_sorted, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { sortedAboutToBeRemoved(first, last); });
    connect(&m_sorted, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { sortedRemoved(first, last); });
    connect(&m_sorted, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                sortedChanged(topLeft.row(), bottomRight.row(), roles);
            });
    connect(&m_sorted, &QAbstractItemModel::layoutAboutToBeChanged, this,
            &RecordingProxyModel::sortedLayoutAboutToChange);
    connect(&m_sorted, &QAbstractItemModel::layoutChanged, this, &RecordingProxyModel::sortedLayoutChanged);
    // A move in the sorted model is treated as a layout change, since the moved rows may be partly
    // hidden here and have no single matching move.
    connect(&m_sorted, &QAbstractItemModel::rowsAboutToBeMoved, this,
            &RecordingProxyModel::sortedLayoutAboutToChange);
    connect(&m_sorted, &QAbstractItemModel::rowsMoved, this, &RecordingProxyModel::sortedLayoutChanged);
    // A new source is one reset of this model, announced by setSourceModel.
    connect(&m_sorted, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (!m_settingSource)
            beginResetModel();
    });
    connect(&m_sorted, &QAbstractItemModel::modelReset, this, [this] {
        if (m_settingSource)
            return;
        refilterAll();
        endResetModel();
    });
}

int RecordingProxyModel::lowerBound(int sortedRow) const
{
    // The place in m_rows of the first entry not below sortedRow, which is also where that row
    // would be inserted. With 2, 5, 9 in m_rows, 5 gives 1, 6 gives 2 and 10 gives 3. It needs
    // m_rows ascending, so every change to m_rows must keep that order.
    return int(std::lower_bound(m_rows.cbegin(), m_rows.cend(), sortedRow) - m_rows.cbegin());
}

std::vector<int> RecordingProxyModel::filteredRows() const
{
    std::vector<int> next;
    const int rows = m_sorted.rowCount();
    if (!sourceModel())
        return next;
    if (passesEveryRow()) {
        next.resize(size_t(rows));
        std::iota(next.begin(), next.end(), 0);
        return next;
    }
    // Each source row is read where it is kept, and only the rows that pass are looked
    // up in the sorted order: a search shows a few hundred of thousands of rows.
    ensureKeys();
    std::vector<int> passing;
    for (int row = 0; row < int(m_keys.size()); ++row) {
        if (acceptsSource(row))
            passing.push_back(row);
    }
    const QAbstractItemModel *source = sourceModel();
    // The limit is a quarter: of 1000 rows, 251 passing take the walk and 250 are looked up one by
    // one.
    if (passing.size() * 4 > size_t(rows)) {
        // Most pass: a walk of the sorted rows costs less than sorting them.
        std::vector<char> passes(m_keys.size(), 0);
        for (int row : passing)
            passes[size_t(row)] = 1;
        next.reserve(passing.size());
        for (int row = 0; row < rows; ++row) {
            const int sourceRow = m_sorted.mapToSource(m_sorted.index(row, 0)).row();
            if (sourceRow >= 0 && sourceRow < int(passes.size()) && passes[size_t(sourceRow)])
                next.push_back(row);
        }
        return next;
    }
    next.reserve(passing.size());
    for (int row : passing) {
        const int sorted = m_sorted.mapFromSource(source->index(row, 0)).row();
        if (sorted >= 0)
            next.push_back(sorted);
    }
    // The rows were collected in source order; the binary searches and the run comparison need
    // them ascending.
    std::sort(next.begin(), next.end());
    return next;
}

void RecordingProxyModel::applyFilter()
{
    const std::vector<int> next = filteredRows();
    announce(next);
}

void RecordingProxyModel::announce(const std::vector<int> &next)
{
    // While this is set, the constructor's row handlers send no countChanged. Callers send it once
    // when they are done.
    m_applying = true;
    // Many scattered runs would each cost the views an update, so past the limit the list is
    // replaced from the first difference on, with at most one removal and one insertion.
    if (runsBetween(m_rows, next) > kMostRuns)
        announceTail(next);
    else
        announceRuns(next);
    m_applying = false;
}

int RecordingProxyModel::runsBetween(const std::vector<int> &shown, const std::vector<int> &next)
{
    // Both ascending: one walk. A kept row ends a run of removed rows and a run of new
    // ones; a new row does not end a removed run, nor a removed row a new one, as the
    // removals are announced before the insertions.
    int runs = 0;
    bool removing = false, inserting = false;
    size_t a = 0, b = 0;
    // Example: 1 2 3 6 becoming 3 4 5 6. Rows 1 and 2 are one removed run, 3 is kept and ends it,
    // 4 and 5 are one new run, and 6 is kept: two runs.
    while (a < shown.size() || b < next.size()) {
        if (b == next.size() || (a < shown.size() && shown[a] < next[b])) {
            runs += removing ? 0 : 1;
            removing = true;
            ++a;
        } else if (a == shown.size() || next[b] < shown[a]) {
            runs += inserting ? 0 : 1;
            inserting = true;
            ++b;
        } else {
            removing = inserting = false;
            ++a;
            ++b;
        }
    }
    return runs;
}

void RecordingProxyModel::announceRuns(const std::vector<int> &next)
{
    // The rows that went, in runs from the end, so the earlier rows keep their numbers.
    for (int row = int(m_rows.size()) - 1; row >= 0;) {
        if (std::binary_search(next.cbegin(), next.cend(), m_rows[size_t(row)])) {
            --row;
            continue;
        }
        int first = row;
        while (first > 0 && !std::binary_search(next.cbegin(), next.cend(), m_rows[size_t(first - 1)]))
            --first;
        beginRemoveRows(QModelIndex(), first, row);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + row + 1);
        endRemoveRows();
        row = first - 1;
    }
    // The rows that came, in runs from the start: each goes where the new list has it.
    for (int at = 0; at < int(next.size());) {
        // After the removals, m_rows holds only rows that are also in `next`, in the same order. A
        // difference here therefore means a new row, and the run lasts until `next` reaches the
        // row now standing at this place. With 3 6 becoming 3 4 5 6, rows 1 to 2 are inserted at
        // once.
        if (at < int(m_rows.size()) && m_rows[size_t(at)] == next[size_t(at)]) {
            ++at;
            continue;
        }
        int last = at;
        while (last + 1 < int(next.size())
               && (at >= int(m_rows.size()) || m_rows[size_t(at)] != next[size_t(last + 1)]))
            ++last;
        beginInsertRows(QModelIndex(), at, last);
        m_rows.insert(m_rows.begin() + at, next.begin() + at, next.begin() + last + 1);
        endInsertRows();
        at = last + 1;
    }
}

void RecordingProxyModel::announceTail(const std::vector<int> &next)
{
    // The common start is left untouched, so a view showing the top keeps its rows. Example: 0 1 4
    // 6 becoming 0 1 5 differs from place 2, so rows 2 to 3 are removed and row 2 is inserted.
    const auto differ = std::mismatch(m_rows.cbegin(), m_rows.cend(), next.cbegin(), next.cend());
    const int first = int(differ.first - m_rows.cbegin());
    if (first < int(m_rows.size())) {
        beginRemoveRows(QModelIndex(), first, int(m_rows.size()) - 1);
        m_rows.resize(size_t(first));
        endRemoveRows();
    }
    if (first < int(next.size())) {
        beginInsertRows(QModelIndex(), first, int(next.size()) - 1);
        m_rows.insert(m_rows.end(), next.begin() + first, next.end());
        endInsertRows();
    }
}

void RecordingProxyModel::sortedInserted(int first, int last)
{
    const int count = last - first + 1;
    const int at = lowerBound(first);
    // Entries at or after the insertion are renumbered before anything is announced, and even if
    // no new row passes; otherwise they would point at the wrong sorted rows. Example: 2 5 with
    // rows 3 to 4 inserted becomes 2 7, and then 2 3 7 if row 3 passes.
    for (size_t i = size_t(at); i < m_rows.size(); ++i)
        m_rows[i] += count;
    std::vector<int> shown;
    for (int row = first; row <= last; ++row) {
        if (accepts(row))
            shown.push_back(row);
    }
    if (shown.empty())
        return;
    beginInsertRows(QModelIndex(), at, at + int(shown.size()) - 1);
    m_rows.insert(m_rows.begin() + at, shown.cbegin(), shown.cend());
    endInsertRows();
}

void RecordingProxyModel::sortedAboutToBeRemoved(int first, int last)
{
    // The sorted model still has its old numbering here, so views can read these rows until they
    // are gone. Entries after the range keep their old numbers until sortedRemoved.
    const int from = lowerBound(first);
    const int to = lowerBound(last + 1);
    if (from >= to)
        return;
    beginRemoveRows(QModelIndex(), from, to - 1);
    m_rows.erase(m_rows.begin() + from, m_rows.begin() + to);
    endRemoveRows();
}

void RecordingProxyModel::sortedRemoved(int first, int last)
{
    const int count = last - first + 1;
    // The removed entries have left m_rows already, so those from `first` on stood after the
    // range. Example: with rows 3 to 4 removed, 7 becomes 5.
    for (size_t i = size_t(lowerBound(first)); i < m_rows.size(); ++i)
        m_rows[i] -= count;
}

void RecordingProxyModel::sortedChanged(int first, int last, const QList<int> &roles)
{
    // Rows that now pass or fail come or go; the others announce their change.
    for (int row = first; row <= last; ++row) {
        // Looked up anew for each row, because an earlier pass of the loop may have added or
        // removed an entry.
        const int at = lowerBound(row);
        const bool shown = at < int(m_rows.size()) && m_rows[size_t(at)] == row;
        const bool passes = accepts(row);
        if (shown && passes) {
            emit dataChanged(index(at, 0), index(at, 0), roles);
        } else if (shown) {
            beginRemoveRows(QModelIndex(), at, at);
            m_rows.erase(m_rows.begin() + at);
            endRemoveRows();
        } else if (passes) {
            beginInsertRows(QModelIndex(), at, at);
            m_rows.insert(m_rows.begin() + at, row);
            endInsertRows();
        }
    }
}

void RecordingProxyModel::sortedLayoutAboutToChange()
{
    // The recordings shown, by id: a layout change only moves them, and the rows the
    // change lets in or out come and go after it.
    m_layoutShown.clear();
    // Without a filter the new list is simply all rows, so no ids need collecting.
    if (!passesEveryRow()) {
        m_layoutShown.reserve(qsizetype(m_rows.size()));
        for (int sortedRow : m_rows)
            m_layoutShown.insert(keysOfSorted(sortedRow).id);
    }
    // Sent before the persistent indexes are listed, since views and selection models may create
    // some in answer to it, and those must be carried over too.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_layoutPersistent = persistentIndexList();
    m_layoutSorted.clear();
    m_layoutSorted.reserve(m_layoutPersistent.size());
    for (const QModelIndex &index : std::as_const(m_layoutPersistent)) {
        // An invalid index still gets a blank entry, so both lists keep the same length and order.
        // The valid ones become persistent indexes of the sorted model, which follow its
        // reordering and later tell the new position.
        const bool valid = index.isValid() && index.row() < int(m_rows.size());
        m_layoutSorted.append(valid ? QPersistentModelIndex(m_sorted.index(sortedRowOf(index.row()), 0))
                                    : QPersistentModelIndex());
    }
}

void RecordingProxyModel::refilterAll()
{
    // Announces nothing, so it may run only between beginResetModel and endResetModel, as its
    // callers do.
    m_rows.clear();
    for (int row = 0; row < m_sorted.rowCount(); ++row) {
        if (accepts(row))
            m_rows.push_back(row);
    }
}

void RecordingProxyModel::sortedLayoutChanged()
{
    // A view counts rows by their insertions and removals only, and takes a layout
    // change as a new order of the rows it has: the rows shown before are laid out
    // again, and those that pass or fail now come and go after it.
    const std::vector<int> next = filteredRows();
    if (passesEveryRow()) {
        m_rows = next;
    } else {
        m_rows.clear();
        for (int row = 0; row < m_sorted.rowCount(); ++row) {
            // Walking the sorted rows upwards keeps m_rows ascending. Only rows shown before are
            // taken, so the number of rows does not grow during the layout change.
            if (m_layoutShown.contains(keysOfSorted(row).id))
                m_rows.push_back(row);
        }
    }
    m_layoutShown.clear();
    QModelIndexList to;
    to.reserve(m_layoutPersistent.size());
    for (const QPersistentModelIndex &sorted : std::as_const(m_layoutSorted)) {
        const int at = sorted.isValid() ? lowerBound(sorted.row()) : -1;
        // A row that is not in the list gets an invalid index, so selections do not slip onto its
        // neighbour.
        const bool shown = at >= 0 && at < int(m_rows.size()) && m_rows[size_t(at)] == sorted.row();
        to.append(shown ? index(at, 0) : QModelIndex());
    }
    // The persistent indexes must be exchanged before layoutChanged, as views read their new
    // places when it arrives.
    changePersistentIndexList(m_layoutPersistent, to);
    m_layoutPersistent.clear();
    m_layoutSorted.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    // Only after the layout change is closed do rows that newly pass or fail get announced as
    // insertions and removals.
    if (next != m_rows)
        announce(next);
    emit countChanged();
}
