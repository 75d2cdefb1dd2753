pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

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

    function menuText(name, count) {
        const text = _literal(name)
        return showCounts ? text + "  (" + count + ")" : text
    }

    readonly property bool _manageCurrent: manageable && currentFolderId > 0

    // Item 0 even while hidden: folder entries are inserted after it.
    MenuItem {
        id: allEntry
        text: folderMenu.menuText(qsTranslate("FolderMenu", "All recordings"), folderMenu.allCount)
        visible: folderMenu.showAll
        height: visible ? implicitHeight : 0
        checkable: true
        checked: folderMenu.currentFolderId === -1
        // A click toggles the check mark; the current folder decides it, so bind again.
        onToggled: checked = Qt.binding(() => folderMenu.currentFolderId === -1)
        onTriggered: folderMenu.chosen(-1)
    }

    Instantiator {
        model: folderMenu.folders
        // A removed entry lives on until its deferred deletion without its context, so the
        // bindings check that the menu is still reachable.
        delegate: MenuItem {
            required property var modelData

            text: folderMenu ? folderMenu.menuText(modelData.name, modelData.count) : ""
            checkable: true
            checked: folderMenu ? folderMenu.currentFolderId === modelData.id : false
            onToggled: checked = Qt.binding(() => folderMenu ? folderMenu.currentFolderId === modelData.id : false)
            onTriggered: folderMenu.chosen(modelData.id)
        }
        onObjectAdded: (index, object) => folderMenu.insertItem(index + 1, object)
        onObjectRemoved: (index, object) => folderMenu.removeItem(object)
    }

    MenuItem {
        text: folderMenu.menuText(qsTranslate("FolderMenu", "No folder"), folderMenu.noFolderCount)
        checkable: true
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
