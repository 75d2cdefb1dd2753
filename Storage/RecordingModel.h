#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <QList>

class Recording;
class RecordingManager;

// Every recording of the library, newest first, as the library views read it. Reloads
// the list from the store whenever the store reports a change; any burst of changes
// within one turn of the event loop costs one reload, which reports the rows it
// inserted, removed, moved and changed (never a reset). Main thread only.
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
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }

    // Reloads at once.
    Q_INVOKABLE void refresh();

public slots:
    // Asks for one reload on the next turn of the event loop.
    void scheduleRefresh();

signals:
    void countChanged();

private:
    RecordingManager *m_manager = nullptr;
    QList<Recording *> m_recordings; // owned
    bool m_refreshPending = false;
};
