#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QList>

#include "Storage/RecordingListRow.h"

class RecordingManager;

// Every recording of the library, newest first, as the library views read it. A store
// change re-reads only the rows it names, on the next turn of the event loop, and
// reports each as inserted, removed, moved or changed (never a reset), so the views keep
// their place and selection. A folder change re-reads the folder of every row. A row's
// preview is read when a view first asks for it, and kept for the rows shown last.
// Main thread only.
class RecordingModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program makes the library model at start-up.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1, // 257
        TitleRole,
        FilePathRole,
        CreatedAtRole,
        TranscriptionRole,
        TranscriptionCreatedAtRole,
        SummaryRole,
        SummaryCreatedAtRole,
        NeedsProcessingRole,
        QueuedAtRole,
        ProcessingStatusRole,
        HasTranscriptionRole,
        HasSummaryRole,
        DurationSecondsRole,
        FolderIdRole,
        PreviewRole, // 272
    };
    Q_ENUM(Roles)

    explicit RecordingModel(RecordingManager *manager, QObject *parent = nullptr);
    ~RecordingModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The generic one checks through three virtual calls; a view's sort asks for two
    // indexes at each of its comparisons.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }

    // Reloads the whole list at once, reporting what changed row by row.
    Q_INVOKABLE void refresh();

    // The plain values of a row, for the library views' keys; null outside the list.
    const RecordingListRow *rowAt(int row) const
    {
        return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
    }

public slots:
    // Asks for one whole reload on the next turn of the event loop.
    void scheduleRefresh();

signals:
    void countChanged();

private:
    void rowChanged(int id);
    void foldersChanged();
    void schedule();
    void applyChanges();
    // Puts the store's current row of one recording in its place; false when the store
    // could not be read.
    bool updateRow(int id);
    bool updateFolders();
    int rowOf(int id) const;
    // The preview of one recording, from the kept ones or the store.
    QString preview(int id) const;
    // Reads the kept previews of these rows again and announces those that changed.
    void refreshPreviews(const QList<int> &ids);
    // Where a row with this creation time goes, newest first, counting without `skip`.
    int placeFor(qint64 createdAt, int skip) const;

    RecordingManager *m_manager = nullptr;
    QList<RecordingListRow> m_rows;
    // Previews of the rows shown last, by id; about a hundred at most.
    mutable QHash<int, QString> m_previews;
    QList<int> m_changedIds;
    bool m_foldersChanged = false;
    bool m_refreshPending = false;
    bool m_applyPending = false;
};
