#include "Storage/RecordingProxyModel.h"

#include "Storage/RecordingModel.h"

#include <QDateTime>

#include <algorithm>
#include <utility>

RecordingProxyModel::RecordingProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    connect(this, &QAbstractItemModel::rowsInserted, this, &RecordingProxyModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RecordingProxyModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &RecordingProxyModel::countChanged);
}

void RecordingProxyModel::setFilterMode(FilterMode mode)
{
    if (mode == m_filterMode)
        return;
    beginFilterChange();
    m_filterMode = mode;
    endFilterChange(Direction::Rows);
    emit filterModeChanged();
    emit countChanged();
}

void RecordingProxyModel::setFolderFilter(int folderId)
{
    if (folderId == m_folderFilter)
        return;
    beginFilterChange();
    m_folderFilter = folderId;
    endFilterChange(Direction::Rows);
    emit folderFilterChanged();
    emit countChanged();
}

void RecordingProxyModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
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
    }
    refreshMatches();
    emit recordingManagerChanged();
}

void RecordingProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // Connected before the base class, so the keys follow a change before it filters
    // and sorts the changed rows.
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    m_keys.clear();
    m_keysValid = false;
    m_searchable = false;
    if (model)
        watchSource(model);
    QSortFilterProxyModel::setSourceModel(model);
}

void RecordingProxyModel::watchSource(QAbstractItemModel *model)
{
    auto forget = [this] { m_keysValid = false; };
    m_sourceConnections = {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &parent, int first, int last) {
                    if (parent.isValid() || !m_keysValid)
                        return;
                    m_keys.insert(m_keys.begin() + first, size_t(last - first + 1), RecordingRowKeys());
                    makeKeys(first, last);
                }),
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &parent, int first, int last) {
                    if (parent.isValid() || !m_keysValid)
                        return;
                    m_keys.erase(m_keys.begin() + first, m_keys.begin() + last + 1);
                }),
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &parent, int first, int last, const QModelIndex &to, int row) {
                    if (parent.isValid() || to.isValid() || !m_keysValid)
                        return;
                    const auto begin = m_keys.begin();
                    if (row < first)
                        std::rotate(begin + row, begin + first, begin + last + 1);
                    else
                        std::rotate(begin + first, begin + last + 1, begin + row);
                }),
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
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
    for (int row = first; row <= last && row < int(m_keys.size()); ++row)
        m_keys[size_t(row)] = m_keyMaker.keys(*source, row, m_searchable);
}

void RecordingProxyModel::ensureKeys() const
{
    const QAbstractItemModel *source = sourceModel();
    const int rows = source ? source->rowCount() : 0;
    if (m_keysValid && int(m_keys.size()) == rows)
        return;
    m_keys.assign(size_t(rows), RecordingRowKeys());
    m_keysValid = true;
    makeKeys(0, rows - 1);
}

void RecordingProxyModel::ensureSearchable() const
{
    ensureKeys();
    if (m_searchable)
        return;
    const QAbstractItemModel *source = sourceModel();
    for (int row = 0; row < int(m_keys.size()); ++row)
        m_keyMaker.makeSearchable(*source, row, m_keys[size_t(row)]);
    m_searchable = true;
}

const RecordingRowKeys &RecordingProxyModel::keysOf(int sourceRow) const
{
    ensureKeys();
    return m_keys.at(size_t(sourceRow));
}

void RecordingProxyModel::onStoreChanged()
{
    if (!m_searchText.trimmed().isEmpty())
        refreshMatches();
}

void RecordingProxyModel::setSortByField(const QString &field, bool ascending)
{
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
    setSortRole(role);
    sort(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

namespace {

// The passages read with the search itself: about as many rows as a screen shows.
constexpr int kFirstRows = 40;

} // namespace

void RecordingProxyModel::refreshMatches()
{
    // A new language shows other dates: their texts are made again.
    if (m_keyMaker.languageChanged())
        m_searchable = false;
    m_foldedSearch = RecordingRowKeyMaker::folded(m_searchText);
    beginFilterChange();
    m_matches.clear();
    m_snippets.clear();
    m_wanted.clear();
    m_fullText = false;
    if (m_manager && !m_searchText.trimmed().isEmpty()) {
        const QList<int> ids = m_manager->searchRecordingIds(m_searchText, 500, &m_fullText);
        m_matches = QSet<int>(ids.cbegin(), ids.cend());
    }
    endFilterChange(Direction::Rows);
    const int rows = rowCount();
    // The first rows' passages at once, so a new search shows them in its first frame.
    QList<int> first;
    const qsizetype wanted = std::min<qsizetype>(kFirstRows, m_matches.size());
    for (int row = 0; row < rows && first.size() < wanted; ++row) {
        const int id = keysOf(mapToSource(index(row, 0)).row()).id;
        if (m_matches.contains(id))
            first.append(id);
    }
    loadSnippets(first);
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0), {SearchSnippetRole});
    emit countChanged();
}

void RecordingProxyModel::loadSnippets(const QList<int> &ids)
{
    if (!m_manager || ids.isEmpty())
        return;
    const QHash<int, RecordingManager::SearchHit> hits = m_manager->searchHits(m_searchText, ids, m_fullText);
    for (int id : ids) {
        const RecordingManager::SearchHit hit = hits.value(id);
        // A title hit shows no passage: the title is on the card already.
        m_snippets.insert(id, hit.field == QLatin1StringView("title") ? QString() : hit.snippet);
    }
}

void RecordingProxyModel::loadWantedSnippets()
{
    m_wantedPending = false;
    const QList<int> ids = std::exchange(m_wanted, {});
    QList<int> missing;
    for (int id : ids) {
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

QVariant RecordingProxyModel::data(const QModelIndex &index, int role) const
{
    if (role != SearchSnippetRole)
        return QSortFilterProxyModel::data(index, role);
    if (m_searchText.trimmed().isEmpty() || !index.isValid())
        return QString();
    const int id = QSortFilterProxyModel::data(index, RecordingModel::IdRole).toInt();
    if (!m_matches.contains(id))
        return QString();
    const auto snippet = m_snippets.constFind(id);
    if (snippet != m_snippets.cend())
        return *snippet;
    // Read with the others a view asks for in this turn of the event loop.
    if (!m_wanted.contains(id))
        m_wanted.append(id);
    if (!m_wantedPending) {
        m_wantedPending = true;
        QMetaObject::invokeMethod(const_cast<RecordingProxyModel *>(this), &RecordingProxyModel::loadWantedSnippets,
                                  Qt::QueuedConnection);
    }
    return QString();
}

QHash<int, QByteArray> RecordingProxyModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(SearchSnippetRole, "searchSnippet");
    return names;
}

bool RecordingProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source || sourceParent.isValid())
        return false;
    const RecordingRowKeys &row = keysOf(sourceRow);

    const bool queued = row.queued;
    const bool hasTranscript = row.hasTranscription;
    const bool hasSummary = row.hasSummary;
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
        const int folder = row.folderId;
        if (m_folderFilter == NoFolder ? folder != 0 : folder != m_folderFilter)
            return false;
    }

    if (m_searchText.isEmpty())
        return true;
    if (m_matches.contains(row.id))
        return true;
    if (m_foldedSearch.contains(RecordingRowKeys::kSeparator))
        return fallbackMatch(source->index(sourceRow, 0));
    ensureSearchable();
    return RecordingRowKeyMaker::matches(m_keys[size_t(sourceRow)], m_foldedSearch);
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

bool RecordingProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (sortRole() == RecordingModel::CreatedAtRole && left.model() == sourceModel() && !left.parent().isValid()) {
        // A time not set sorts before every time.
        return keysOf(left.row()).createdAt < keysOf(right.row()).createdAt;
    }
    const QVariant l = left.data(sortRole());
    if (l.metaType().id() == QMetaType::QDateTime) {
        const QDateTime a = l.toDateTime();
        const QDateTime b = right.data(sortRole()).toDateTime();
        if (!a.isValid())
            return b.isValid();
        if (!b.isValid())
            return false;
        return a < b;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}
