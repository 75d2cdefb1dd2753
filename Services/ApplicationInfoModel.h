#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A table of the applications installed on the machine, from the records of
// installed programs that some systems keep. This platform keeps none, so the
// model stays empty; the interface registers it but no screen uses it.
class ApplicationInfoModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AppInfoModel)
public:
    enum ApplicationInfoItem {
        DISPLAY_NAME = Qt::UserRole + 1,
        DISPLAY_ICON,
        DISPLAY_VERSION,
        PUBLISHER,
        INSTALL_LOCATION,
        UNINSTALL_STRING,
        URL_INFO_ABOUT,
        CONTACT,
        COMMENTS,
        HELP_LINK,
        HELP_TELEPHONE,
        APP_PATH,
    };
    Q_ENUM(ApplicationInfoItem)

    explicit ApplicationInfoModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void update();

private:
    static constexpr int kColumns = 12;
    // One record: the twelve fields in enumerator order.
    using Record = QList<QVariant>;
    QList<Record> m_records;
    // The stores other systems keep; named only, never opened here.
    QStringList m_uninstallStores;
    QStringList m_appPathStores;
};
