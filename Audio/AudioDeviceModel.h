/*
 * A Qt table model that QML can create and bind to, with its entries held in a hash under string
 * keys and shown through the usual row, column and role overrides. The mode and the default device
 * are properties with a change signal each. A new model starts in mode NONE with no entries and an
 * empty default.
 */
#pragma once

#include <QAbstractTableModel>
#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QString>

struct AudioDeviceEntry
{
    QString deviceId;
    QString deviceName;
    bool isDefaultDevice = false;
};

// The machine's audio inputs or outputs, for the settings screen's device lists.
// Identifiers are PulseAudio names; monitors of outputs are never inputs.
class AudioDeviceModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DeviceMode deviceMode READ deviceMode WRITE setDeviceMode NOTIFY deviceModeChanged)
    Q_PROPERTY(QString defaultDeviceId READ defaultDeviceId WRITE setDefaultDeviceId NOTIFY defaultDeviceIdChanged)

public:
    enum DeviceMode { NONE = 0, INPUT = 1, OUTPUT = 2 };
    Q_ENUM(DeviceMode)
    enum Roles { DeviceIdRole = Qt::UserRole + 1, DeviceNameRole, IsDefaultDeviceRole };

    explicit AudioDeviceModel(QObject *parent = nullptr);

    DeviceMode deviceMode() const { return m_deviceMode; }
    void setDeviceMode(DeviceMode mode);
    QString defaultDeviceId() const { return m_defaultDeviceId; }
    void setDefaultDeviceId(const QString &id);

    Q_INVOKABLE void update();
    Q_INVOKABLE QString deviceId(int row) const;
    // The shown name of a row; empty out of range.
    Q_INVOKABLE QString deviceName(int row) const;

    QHash<int, QByteArray> roleNames() const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void deviceModeChanged();
    void defaultDeviceIdChanged();

private:
    // QHash has no positional access and no fixed iteration order, so a row number means something
    // only until m_devices next changes. The same goes for a pointer to one of its values: use it
    // at once and don't keep it.
    const AudioDeviceEntry *entryAt(int row) const;

    QHash<QString, AudioDeviceEntry> m_devices;
    int m_columnCount = 3;
    DeviceMode m_deviceMode = NONE;
    QString m_defaultDeviceId;
};
