pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The library's folders as a menu: picks the folder the library shows, or the folder a
// recording moves to. It only reports choices; hosts change the library and refill it.
// Ids: > 0 a folder, -1 all recordings, -2 recordings in no folder.
AppMenu {
    id: folderMenu

    property var folders: []
    property int currentFolderId: -1
    property bool showAll: false
    property bool showCounts: false
    property int allCount: 0
    property int noFolderCount: 0
    property bool manageable: false
    readonly property string currentName: {
        const list = folders || []
        for (let i = 0; i < list.length; ++i) {
            if (list[i] && list[i].id === currentFolderId)
                return list[i].name
        }
        return ""
    }

    signal chosen(int folderId)
    signal newFolderRequested()
    signal renameRequested(int folderId)
    signal deleteRequested(int folderId)

    font.family: Typography.fontFamily
    font.pixelSize: Typography.captionSize

    // A menu reads a single "&" as a shortcut mark; folder names must show as written.
    function _literal(name) {
        return String(name ?? "").replace(/&/g, "&&")
    }

    // A count as the language writes numbers ("10,000", "10.000").
    function formatCount(count) {
        return "(" + Number(count).toLocaleString(Qt.locale(), "f", 0) + ")"
    }

    function menuText(name, count) {
        const text = _literal(name)
        return showCounts ? text + "  " + formatCount(count) : text
    }

    readonly property bool _manageCurrent: manageable && currentFolderId > 0

    // A folder's entry: its name, shortened where the menu is too narrow, and its count,
    // which always shows in full.
    component FolderEntry: MenuItem {
        id: entry
        property string name
        property int count
        readonly property string countText: folderMenu && folderMenu.showCounts ? folderMenu.formatCount(count) : ""
        text: folderMenu ? folderMenu.menuText(name, count) : ""
        checkable: true
        contentItem: Item {
            readonly property real indicatorPadding: entry.indicator ? entry.indicator.width + entry.spacing : 0
            implicitWidth: indicatorPadding + nameText.implicitWidth + (countLabel.text ? 8 + countLabel.implicitWidth : 0)
            implicitHeight: nameText.implicitHeight
            Text {
                id: nameText
                objectName: "folderName"
                x: parent.indicatorPadding
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - x - (countLabel.text ? countLabel.implicitWidth + 8 : 0))
                text: entry.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: entry.font
                color: entry.enabled ? entry.Material.foreground : entry.Material.hintTextColor
            }
            Text {
                id: countLabel
                objectName: "folderCount"
                anchors.left: nameText.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: entry.countText
                font: entry.font
                color: nameText.color
            }
        }
    }

    // Item 0 even while hidden: folder entries are inserted after it.
    FolderEntry {
        id: allEntry
        name: qsTranslate("FolderMenu", "All recordings")
        count: folderMenu.allCount
        visible: folderMenu.showAll
        height: visible ? implicitHeight : 0
        checked: folderMenu.currentFolderId === -1
        // A click toggles the check mark; the current folder decides it, so bind again.
        onToggled: checked = Qt.binding(() => folderMenu.currentFolderId === -1)
        onTriggered: folderMenu.chosen(-1)
    }

    Instantiator {
        model: folderMenu.folders
        // A removed entry lives on until its deferred deletion without its context, so the
        // bindings check that the menu is still reachable.
        delegate: FolderEntry {
            required property var modelData

            name: modelData.name ?? ""
            count: modelData.count ?? 0
            checked: folderMenu ? folderMenu.currentFolderId === modelData.id : false
            onToggled: checked = Qt.binding(() => folderMenu ? folderMenu.currentFolderId === modelData.id : false)
            onTriggered: folderMenu.chosen(modelData.id)
        }
        onObjectAdded: (index, object) => folderMenu.insertItem(index + 1, object)
        onObjectRemoved: (index, object) => folderMenu.removeItem(object)
    }

    FolderEntry {
        name: qsTranslate("FolderMenu", "No folder")
        count: folderMenu.noFolderCount
        checked: folderMenu.currentFolderId === -2
        onToggled: checked = Qt.binding(() => folderMenu.currentFolderId === -2)
        onTriggered: folderMenu.chosen(-2)
    }

    MenuSeparator {}

    MenuItem {
        text: qsTranslate("FolderMenu", "New folder…")
        onTriggered: folderMenu.newFolderRequested()
    }

    MenuItem {
        text: qsTranslate("FolderMenu", "Rename \"%1\"…").arg(folderMenu._literal(folderMenu.currentName))
        visible: folderMenu._manageCurrent
        height: visible ? implicitHeight : 0
        onTriggered: folderMenu.renameRequested(folderMenu.currentFolderId)
    }

    MenuItem {
        text: qsTranslate("FolderMenu", "Delete \"%1\"…").arg(folderMenu._literal(folderMenu.currentName))
        visible: folderMenu._manageCurrent
        height: visible ? implicitHeight : 0
        onTriggered: folderMenu.deleteRequested(folderMenu.currentFolderId)
    }
}
