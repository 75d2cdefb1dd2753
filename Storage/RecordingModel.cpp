/*
 * Keeps an in-memory list of recording rows in step with a store and tells Qt views what differs.
 * Store signals only note which ids or folders changed; a zero-delay timer then handles the batch
 * by re-reading those rows. When a row cannot be read, or too many changed, the batch falls back
 * to the full comparison in refresh. Preview texts sit in a separate cache that data fills on
 * demand and that updates re-read or drop. Insertions, removals and moves of m_rows happen between
 * the matching begin and end calls, which views and proxies depend on.
 */
#include "Storage/RecordingModel.h"

#include "Storage/RecordingManager.h"

#include <QHash>
#include <QSet>
#include <QTimer>

#include <utility>

RecordingModel::RecordingModel(RecordingManager *manager, QObject *parent)
    : QAbstractListModel(parent)
    , m_manager(manager)
{
    if (m_manager) {
        // Additions, edits and deletions share one slot: updateRow works out which it was from
        // whether the store still has the row and whether the list does.
        connect(m_manager, &RecordingManager::recordingAdded, this, &RecordingModel::rowChanged);
        connect(m_manager, &RecordingManager::recordingUpdated, this, &RecordingModel::rowChanged);
        connect(m_manager, &RecordingManager::recordingDeleted, this, &RecordingModel::rowChanged);
        connect(m_manager, &RecordingManager::transcriptionUpdated, this, &RecordingModel::rowChanged);
        connect(m_manager, &RecordingManager::summaryUpdated, this, &RecordingModel::rowChanged);
        connect(m_manager, &RecordingManager::processingMarked, this, &RecordingModel::rowChanged);
        connect(m_manager, &RecordingManager::foldersChanged, this, &RecordingModel::foldersChanged);
    }
    refresh();
}

RecordingModel::~RecordingModel() = default;

int RecordingModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QModelIndex RecordingModel::index(int row, int column, const QModelIndex &parent) const
{
    return row >= 0 && row < m_rows.size() && column == 0 && !parent.isValid() ? createIndex(row, column)
                                                                                : QModelIndex();
}

QVariant RecordingModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const RecordingListRow &r = m_rows.at(index.row());
    switch (role) {
    case IdRole: return r.id;
    case TitleRole: return r.title;
    // The path is asked of the manager at each read, not kept in the row.
    case FilePathRole: return m_manager ? m_manager->listFilePath(r.id) : QString();
    case CreatedAtRole: return RecordingListRow::localTime(r.createdAt);
    case TranscriptionRole: return RecordingListRow::character(r.transcription);
    case TranscriptionCreatedAtRole: return RecordingListRow::localTime(r.transcriptionCreatedAt);
    case SummaryRole: return RecordingListRow::character(r.summary);
    case SummaryCreatedAtRole: return RecordingListRow::localTime(r.summaryCreatedAt);
    case NeedsProcessingRole: return r.needsProcessing;
    case QueuedAtRole: return RecordingListRow::localTime(r.queuedAt);
    case ProcessingStatusRole: return r.processingStatus;
    case HasTranscriptionRole: return r.hasTranscription();
    case HasSummaryRole: return r.hasSummary();
    case DurationSecondsRole: return r.durationSeconds;
    case FolderIdRole: return r.folderId;
    // This may read the store from inside data; the answer goes into the mutable preview cache.
    case PreviewRole: return preview(r.id);
    default: return {};
    }
}

QHash<int, QByteArray> RecordingModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {TitleRole, "title"},
        {FilePathRole, "filePath"},
        {CreatedAtRole, "createdAt"},
        {TranscriptionRole, "transcription"},
        {TranscriptionCreatedAtRole, "transcriptionCreatedAt"},
        {SummaryRole, "summary"},
        {SummaryCreatedAtRole, "summaryCreatedAt"},
        {NeedsProcessingRole, "needsProcessing"},
        {QueuedAtRole, "queuedAt"},
        {ProcessingStatusRole, "processingStatus"},
        {HasTranscriptionRole, "hasTranscription"},
        {HasSummaryRole, "hasSummary"},
        {DurationSecondsRole, "durationSeconds"},
        {FolderIdRole, "folderId"},
        {PreviewRole, "preview"},
    };
}

// The new list replaces the old one row by row: rows that went are removed, new rows
// inserted, rows that changed place moved and rows that changed otherwise announced,
// so views keep their place, their delegates and whatever a delegate has open.
void RecordingModel::refresh()
{
    // A direct call also satisfies a reload asked for by scheduleRefresh, so a timer already under
    // way then finds only the ids noted.
    m_refreshPending = false;
    QList<RecordingListRow> fresh = m_manager ? m_manager->listRows() : QList<RecordingListRow>();
    const int before = int(m_rows.size());
    if (m_rows.isEmpty()) {
        // The first list (or one after an empty library) is one run of new rows.
        if (!fresh.isEmpty()) {
            beginInsertRows(QModelIndex(), 0, int(fresh.size()) - 1);
            m_rows = std::move(fresh);
            endInsertRows();
        }
        // With no rows before, a kept preview belongs to no listed row.
        m_previews.clear();
        if (int(m_rows.size()) != before)
            emit countChanged();
        return;
    }

    QSet<int> freshIds;
    freshIds.reserve(fresh.size());
    for (const RecordingListRow &r : std::as_const(fresh))
        freshIds.insert(r.id);

    // Removals, in runs from the end so the earlier rows keep their numbers.
    for (int row = int(m_rows.size()) - 1; row >= 0;) {
        if (freshIds.contains(m_rows.at(row).id)) {
            --row;
            continue;
        }
        // Example: in A B C D with B and C gone, D is kept, row 2 extends back to first = 1, rows
        // 1 to 2 go in one call, and the walk goes on at row 0.
        int first = row;
        while (first > 0 && !freshIds.contains(m_rows.at(first - 1).id))
            --first;
        beginRemoveRows(QModelIndex(), first, row);
        m_rows.remove(first, row - first + 1);
        endRemoveRows();
        row = first - 1;
    }

    // Built after the removals, so it holds just the ids present in both lists; an incoming id not
    // in it is new.
    QSet<int> currentIds;
    currentIds.reserve(m_rows.size());
    for (const RecordingListRow &r : std::as_const(m_rows))
        currentIds.insert(r.id);

    QHash<int, int> freshRow;
    freshRow.reserve(fresh.size());
    for (int row = 0; row < fresh.size(); ++row)
        freshRow.insert(fresh.at(row).id, row);

    // Walk the new order: keep, move or insert each row at its place.
    for (int row = 0; row < fresh.size(); ++row) {
        const int incoming = fresh.at(row).id;
        // At this point rows 0 to row - 1 already equal the new list. An incoming id that is in
        // the list but not here must therefore stand further down, which is why the search below
        // needs no end check. This relies on ids being unique.
        if (row < m_rows.size() && m_rows.at(row).id != incoming && currentIds.contains(incoming)) {
            // One row that went further down (its date changed) is one move, not a
            // move of every row it passed.
            const int target = freshRow.value(m_rows.at(row).id);
            // Example: A B C D becoming B C D A. At row 0 the target of A is 3, and the rows after
            // it already match the new order one place up, so one move of A settles all four. A
            // target past the present end, possible while insertions are still to come, takes the
            // general move instead.
            bool slidDown = target > row && target < m_rows.size();
            for (int i = row; slidDown && i < target; ++i)
                slidDown = m_rows.at(i + 1).id == fresh.at(i).id;
            if (slidDown) {
                // beginMoveRows names the row to land before, counted before the move, while
                // QList::move takes the final index: moving 0 to 3 is announced with destination
                // 4.
                beginMoveRows(QModelIndex(), row, row, QModelIndex(), target + 1);
                m_rows.move(row, target);
                endMoveRows();
            } else {
                int from = row + 1;
                while (m_rows.at(from).id != incoming)
                    ++from;
                beginMoveRows(QModelIndex(), from, from, QModelIndex(), row);
                m_rows.move(from, row);
                endMoveRows();
            }
        }
        if (row < m_rows.size() && m_rows.at(row).id == incoming) {
            // Compared before the new row is moved in. The new row is stored even when the two
            // compare the same; only the announcement and the dropped preview depend on a
            // difference.
            const bool same = m_rows.at(row).sameAs(fresh.at(row));
            m_rows[row] = std::move(fresh[row]);
            if (!same) {
                m_previews.remove(incoming);
                emit dataChanged(index(row), index(row));
            }
            continue;
        }
        // A run of new rows goes in at once.
        int last = row;
        while (last + 1 < fresh.size() && !currentIds.contains(fresh.at(last + 1).id))
            ++last;
        beginInsertRows(QModelIndex(), row, last);
        // Blank rows make the room in one step and are filled before endInsertRows, so a view
        // reacting to the insertion reads the real values.
        m_rows.insert(row, last - row + 1, RecordingListRow());
        for (int i = row; i <= last; ++i)
            m_rows[i] = std::move(fresh[i]);
        endInsertRows();
        row = last;
    }
    fresh.clear();
    // Changed rows lost their preview above, so what is left belongs to rows that compared the
    // same. Those still listed are read again in one call, and refreshPreviews announces the texts
    // that differ.
    QList<int> shown;
    for (auto it = m_previews.cbegin(); it != m_previews.cend(); ++it) {
        if (freshIds.contains(it.key()))
            shown.append(it.key());
    }
    m_previews.removeIf([&freshIds](const auto &entry) { return !freshIds.contains(entry.key()); });
    refreshPreviews(shown);
    if (int(m_rows.size()) != before)
        emit countChanged();
}

void RecordingModel::scheduleRefresh()
{
    m_refreshPending = true;
    schedule();
}

void RecordingModel::rowChanged(int id)
{
    // An id reported several times in one turn, such as added and then updated, is read once.
    if (!m_changedIds.contains(id))
        m_changedIds.append(id);
    schedule();
}

void RecordingModel::foldersChanged()
{
    m_foldersChanged = true;
    schedule();
}

void RecordingModel::schedule()
{
    // One timer serves all signals of a turn. applyChanges clears the flag first, so a signal that
    // arrives while it works starts a new timer.
    if (m_applyPending)
        return;
    m_applyPending = true;
    QTimer::singleShot(0, this, &RecordingModel::applyChanges);
}

namespace {

// Beyond this many changed rows in one turn, one pass over the whole list is cheaper.
constexpr int kMostRowsOneByOne = 200;
// Previews kept: several screens of rows. Past it they are dropped and the rows on
// screen read theirs again.
constexpr qsizetype kMostPreviews = 120;

} // namespace

QString RecordingModel::preview(int id) const
{
    const auto kept = m_previews.constFind(id);
    if (kept != m_previews.cend())
        return *kept;
    bool ok = false;
    const QHash<int, QString> read = m_manager ? m_manager->listPreviews({id}, &ok) : QHash<int, QString>();
    // A failed read is not kept, so the next request tries again. An empty text from a successful
    // read is kept and counts as an answer.
    if (!ok)
        return {};
    // The cache is emptied whole, not by age: with 120 kept, the next new id clears them and
    // leaves one.
    if (m_previews.size() >= kMostPreviews)
        m_previews.clear();
    const QString text = read.value(id);
    m_previews.insert(id, text);
    return text;
}

void RecordingModel::refreshPreviews(const QList<int> &ids)
{
    if (ids.isEmpty())
        return;
    bool ok = false;
    const QHash<int, QString> read = m_manager ? m_manager->listPreviews(ids, &ok) : QHash<int, QString>();
    for (int id : ids) {
        QString text;
        if (ok) {
            text = read.value(id);
            // An unchanged text announces nothing, which spares the views a repaint.
            if (text == m_previews.value(id))
                continue;
            m_previews.insert(id, text);
        } else {
            // Read again when a view asks.
            m_previews.remove(id);
        }
        const int row = rowOf(id);
        if (row >= 0)
            emit dataChanged(index(row), index(row), {PreviewRole});
    }
}

void RecordingModel::applyChanges()
{
    m_applyPending = false;
    // The notes are taken and emptied before the work, so ids reported during it wait for the next
    // turn instead of being lost.
    const QList<int> ids = std::exchange(m_changedIds, {});
    const bool folders = std::exchange(m_foldersChanged, false);
    // 200 ids are still handled one by one; 201 reload the list. A reload reads the folders too,
    // so the folder flag needs no handling of its own here.
    if (m_refreshPending || ids.size() > kMostRowsOneByOne) {
        refresh();
        return;
    }
    const int before = int(m_rows.size());
    bool read = true;
    // updateRow stands left of the &&, so the remaining ids are still tried after one fails.
    for (int id : ids)
        read = updateRow(id) && read;
    // Folders come after the rows because updateFolders expects the list to have as many rows as
    // the store.
    if (read && folders)
        read = updateFolders();
    // What could not be read one by one is read with the whole list.
    if (!read) {
        refresh();
        return;
    }
    if (int(m_rows.size()) != before)
        emit countChanged();
}

int RecordingModel::rowOf(int id) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).id == id)
            return row;
    }
    return -1;
}

// The result counts as if row `skip` were taken out, which is the final index QList::move wants.
// Example: times 50 40 30 20 with row 0 changing to 25 gives 2, and the list becomes 40 30 25 20.
// Pass -1 for a row not in the list.
int RecordingModel::placeFor(qint64 createdAt, int skip) const
{
    // The list is newest first; a row goes before the first that is not newer, as the
    // store's order puts it (no time is older than every time).
    int place = 0;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (row == skip)
            continue;
        if (!(m_rows.at(row).createdAt > createdAt))
            break;
        ++place;
    }
    return place;
}

bool RecordingModel::updateRow(int id)
{
    bool ok = false;
    // Three outcomes: ok false means the store could not be read, ok with no value means the
    // recording is gone, otherwise the row is current. Without a manager ok stays false.
    std::optional<RecordingListRow> fresh = m_manager ? m_manager->listRow(id, &ok) : std::nullopt;
    if (!ok)
        return false;
    const int row = rowOf(id);
    if (!fresh) {
        m_previews.remove(id);
        if (row >= 0) {
            beginRemoveRows(QModelIndex(), row, row);
            m_rows.removeAt(row);
            endRemoveRows();
        }
        return true;
    }
    if (row < 0) {
        const int place = placeFor(fresh->createdAt, -1);
        beginInsertRows(QModelIndex(), place, place);
        m_rows.insert(place, std::move(*fresh));
        endInsertRows();
        return true;
    }
    int at = row;
    if (fresh->createdAt != m_rows.at(row).createdAt) {
        const int place = placeFor(fresh->createdAt, row);
        if (place != row) {
            // A move down is announced one past the final index, since Qt counts the destination
            // with the row still in its old place; a move up needs no correction.
            beginMoveRows(QModelIndex(), row, row, QModelIndex(), place > row ? place + 1 : place);
            m_rows.move(row, place);
            endMoveRows();
            at = place;
        }
    }
    const bool same = m_rows.at(at).sameAs(*fresh);
    m_rows[at] = std::move(*fresh);
    if (!same) {
        // The preview is read again when a view asks.
        m_previews.remove(id);
        emit dataChanged(index(at), index(at));
        return true;
    }
    // The store named this row though its compared values are the same, so a kept preview is
    // checked as well. One that is not kept will be read when asked for.
    if (m_previews.contains(id))
        refreshPreviews({id});
    return true;
}

bool RecordingModel::updateFolders()
{
    bool ok = false;
    const QHash<int, int> folders = m_manager ? m_manager->folderOfEveryRecording(&ok) : QHash<int, int>();
    // Equal sizes, together with finding the id of each row below, show that list and store hold
    // the same recordings. Any mismatch returns false and makes applyChanges reload; folders
    // already announced by then stay correct.
    if (!ok || folders.size() != m_rows.size())
        return false;
    for (int row = 0; row < m_rows.size(); ++row) {
        RecordingListRow &recording = m_rows[row];
        const auto folder = folders.constFind(recording.id);
        if (folder == folders.cend())
            return false;
        if (*folder != recording.folderId) {
            recording.folderId = *folder;
            emit dataChanged(index(row), index(row), {FolderIdRole});
        }
    }
    return true;
}
