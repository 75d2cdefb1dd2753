/*
 * Offers PulseAudio's sources or sinks as a table, one row for each device. The list changes only
 * in update(), which empties the model, takes one snapshot and inserts the devices found; setting
 * the mode alone leaves the old rows in place. The rows are the entries of a hash in its iteration
 * order, so a row number holds only until the next update() and the device id is what to keep.
 */
#include "Audio/AudioDeviceModel.h"

#include "Audio/linux/PulseAudio.h"

#include <QCoreApplication>
#include <QDebug>

AudioDeviceModel::AudioDeviceModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void AudioDeviceModel::setDeviceMode(DeviceMode mode)
{
    if (m_deviceMode == mode)
        return;
    m_deviceMode = mode;
    emit deviceModeChanged();
}

void AudioDeviceModel::setDefaultDeviceId(const QString &id)
{
    if (m_defaultDeviceId == id)
        return;
    m_defaultDeviceId = id;
    emit defaultDeviceIdChanged();
}

void AudioDeviceModel::update()
{
    // An empty list would give the range 0 to -1, which beginRemoveRows() doesn't accept.
    if (!m_devices.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, int(m_devices.size()) - 1);
        m_devices.clear();
        endRemoveRows();
    }
    // Cleared before the query, so with no mode, no connection or no default among the devices the
    // id stays empty. A default that hasn't changed is still announced twice, as empty and then as
    // the id.
    setDefaultDeviceId(QString());
    if (m_deviceMode == NONE)
        return;

    const PulseAudio::Snapshot snapshot = PulseAudio::query();
    if (!snapshot.connected) {
        qDebug().noquote() << "[AudioDeviceModel] PulseAudio: failed to get device list:" << snapshot.error;
        return;
    }
    QHash<QString, AudioDeviceEntry> found;
    const QList<PulseAudio::Device> &devices = m_deviceMode == INPUT ? snapshot.sources : snapshot.sinks;
    for (const PulseAudio::Device &d : devices) {
        // Monitor sources replay what a sink plays and are no microphones. A device skipped here
        // cannot become the default either.
        if (d.isMonitor || d.channels <= 0 || d.name.isEmpty())
            continue;
        // Every device has a name; a missing description shows the identifier.
        const QString name = d.description.isEmpty() ? d.name : d.description;
        // Announced before the rows are inserted: a slot on this signal finds the model still
        // empty.
        if (d.isDefault && m_defaultDeviceId != d.name)
            setDefaultDeviceId(d.name);
        // The first device with a given name wins; a later duplicate adds no row.
        if (!found.contains(d.name))
            found.insert(d.name, AudioDeviceEntry{d.name, name, d.isDefault});
    }
    if (found.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, int(found.size()) - 1);
    m_devices = std::move(found);
    endInsertRows();
}

// Returns null outside the rows. The pointer goes into the hash and must not be kept past an
// update(). Reaching a row means stepping through the hash from its start.
const AudioDeviceEntry *AudioDeviceModel::entryAt(int row) const
{
    if (row < 0 || row >= m_devices.size())
        return nullptr;
    auto it = m_devices.cbegin();
    std::advance(it, row);
    return &it.value();
}

QString AudioDeviceModel::deviceId(int row) const
{
    const AudioDeviceEntry *e = entryAt(row);
    return e ? e->deviceId : QString();
}

QString AudioDeviceModel::deviceName(int row) const
{
    const AudioDeviceEntry *e = entryAt(row);
    return e ? e->deviceName : QString();
}

QHash<int, QByteArray> AudioDeviceModel::roleNames() const
{
    return {{DeviceIdRole, "deviceId"}, {DeviceNameRole, "deviceName"}, {IsDefaultDeviceRole, "isDefaultDevice"}};
}

int AudioDeviceModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_devices.size());
}

int AudioDeviceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant AudioDeviceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const AudioDeviceEntry *e = entryAt(index.row());
    if (!e)
        return {};
    // A plain table view asks for the display role: column 0 shows DeviceIdRole, column 1 the role
    // numbered one higher, and so on. The numbering of the roles therefore fixes the order of the
    // columns.
    if (role == Qt::DisplayRole)
        role = DeviceIdRole + index.column();
    switch (role) {
    case DeviceIdRole:
        return e->deviceId;
    case DeviceNameRole:
        return e->deviceName;
    case IsDefaultDeviceRole:
        return e->isDefaultDevice;
    default:
        return {};
    }
}

Qt::ItemFlags AudioDeviceModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid())
        f |= Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return f;
}

QVariant AudioDeviceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Answers only for roles above Qt::UserRole. Across the top the role picks the text, not the
    // section; down the side the rows count from 1, so section 0 gives 1.
    if (section < 0 || role <= Qt::UserRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (role) {
    case DeviceIdRole:
        return QCoreApplication::translate("AudioDeviceModel", "Device ID");
    case DeviceNameRole:
        return QCoreApplication::translate("AudioDeviceModel", "Device name");
    case IsDefaultDeviceRole:
        return QCoreApplication::translate("AudioDeviceModel", "IS DEFAULT DEVICE");
    default:
        return {};
    }
}
