/*
 * Presents records of twelve fields as a table that can be read two ways: by column with the
 * display role, or with one role per field. Both meet in data(), where the role minus DISPLAY_NAME
 * is the field's index, so the enumerator order, the two text arrays and the record layout must
 * stay in step. update() only empties the table and tells attached views about it. The registry
 * paths put together in the constructor are kept as text and not read here.
 */
#include "Services/ApplicationInfoModel.h"

#include <QUrl>

namespace {

// Entry i names role DISPLAY_NAME + i, so the order follows the enumerators and the count must
// match kColumns: roleNames() would read past the end of a shorter array.
const char *const kRoleNames[] = {"displayName", "displayIcon", "displayVersion", "publisher",
                                  "installLocation", "uninstallString", "urlInfoAbout", "contact",
                                  "comments", "helpLink", "helpTelephone", "appPath"};

// Only marked for translation here; tr() looks the text up on each headerData() call, under this
// same context name.
const char *const kHeaders[] = {
    QT_TRANSLATE_NOOP("ApplicationInfoModel", "Display name"),
    QT_TRANSLATE_NOOP("ApplicationInfoModel", "Display icon path"),
    QT_TRANSLATE_NOOP("ApplicationInfoModel", "Display version"),
    QT_TRANSLATE_NOOP("ApplicationInfoModel", "Publisher"),
    QT_TRANSLATE_NOOP("ApplicationInfoModel", "Install location"),
    QT_TRANSLATE_NOOP("ApplicationInfoModel", "Uninstall string"),
    QT_TRANSLATE_NOOP("ApplicationInfoModel", "URL info about"),
    QT_TRANSLATE_NOOP("ApplicationInfoModel", "Contact"),
    QT_TRANSLATE_NOOP("ApplicationInfoModel", "Comments"),
    QT_TRANSLATE_NOOP("ApplicationInfoModel", "Help link"),
    QT_TRANSLATE_NOOP("ApplicationInfoModel", "Help telephone"),
    QT_TRANSLATE_NOOP("ApplicationInfoModel", "Application path"),
};

} // namespace

ApplicationInfoModel::ApplicationInfoModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    const QStringList roots{QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\"),
                            QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\"),
                            QStringLiteral("HKEY_CURRENT_USER\\Software\\"),
                            QStringLiteral("HKEY_CURRENT_USER\\Software\\Wow6432Node\\")};
    for (const QString &root : roots) {
        m_uninstallStores.append(root + QStringLiteral("Microsoft\\Windows\\CurrentVersion\\Uninstall"));
        m_appPathStores.append(root + QStringLiteral("Microsoft\\Windows\\CurrentVersion\\App Paths\\"));
    }
}

int ApplicationInfoModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

int ApplicationInfoModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant ApplicationInfoModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= kColumns || index.row() >= rowCount())
        return {};
    // Column 3 under the display role becomes DISPLAY_NAME + 3, which is PUBLISHER; a request by
    // field role ignores the column.
    if (role == Qt::DisplayRole)
        role = DISPLAY_NAME + index.column();
    if (role < DISPLAY_NAME || role > APP_PATH)
        return {};
    return m_records.at(index.row()).value(role - DISPLAY_NAME);
}

QVariant ApplicationInfoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0 || role <= Qt::UserRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (role > APP_PATH)
        return {};
    return tr(kHeaders[role - DISPLAY_NAME]);
}

Qt::ItemFlags ApplicationInfoModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid())
        f |= Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return f;
}

QHash<int, QByteArray> ApplicationInfoModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < kColumns; ++i)
        names.insert(DISPLAY_NAME + i, kRoleNames[i]);
    return names;
}

void ApplicationInfoModel::update()
{
    // An empty table has to skip this: its last row would be -1, which beginRemoveRows() does not
    // accept.
    if (!m_records.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, int(m_records.size()) - 1);
        m_records.clear();
        endRemoveRows();
    }
    // The installed-program stores exist only on another system: nothing to read
    // here, and nothing is opened under their names.
}
