import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

TestCase {
    id: tc
    name: "FolderMenu"
    width: 500
    height: 600
    visible: true
    when: windowShown

    readonly property var threeFolders: [
        { id: 3, name: "Clients", count: 2 },
        { id: 7, name: "R&D", count: 3 },
        { id: 9, name: "Team", count: 0 },
    ]

    // No open and close animations: the tests open the menu often.
    FolderMenu {
        id: menu
        enter: null
        exit: null
    }

    SignalSpy { id: chosenSpy; target: menu; signalName: "chosen" }
    SignalSpy { id: newSpy; target: menu; signalName: "newFolderRequested" }
    SignalSpy { id: renameSpy; target: menu; signalName: "renameRequested" }
    SignalSpy { id: deleteSpy; target: menu; signalName: "deleteRequested" }

    function init() {
        menu.folders = []
        menu.currentFolderId = -1
        menu.showAll = false
        menu.showCounts = false
        menu.allCount = 0
        menu.noFolderCount = 0
        menu.manageable = false
        chosenSpy.clear(); newSpy.clear(); renameSpy.clear(); deleteSpy.clear()
        openMenu()
    }

    // Entries report themselves visible only while the menu is open.
    function openMenu() {
        if (!menu.visible)
            menu.popup(tc, 0, 0)
        tryVerify(() => menu.opened)
    }

    function cleanup() {
        menu.close()
        tryVerify(() => !menu.visible)
    }

    // Texts of the entries a user sees, top to bottom; separators as "-".
    function shown() {
        const texts = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (!item.visible)
                continue
            texts.push(item instanceof MenuSeparator ? "-" : item.text)
        }
        return texts
    }

    function checkedTexts() {
        const texts = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item.visible && item.checkable && item.checked)
                texts.push(item.text)
        }
        return texts
    }

    function itemWithText(text) {
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).text === text)
                return menu.itemAt(i)
        }
        return null
    }

    // Freshly opened, so the entries stand where the menu lays them out for the current state.
    function pick(text) {
        menu.close()
        tryVerify(() => !menu.visible)
        openMenu()
        // Entries that just became visible take their place at the list's next layout.
        waitForItemPolished(menu.contentItem)
        const item = itemWithText(text)
        verify(item, "no entry " + text)
        mouseClick(item)
        tryVerify(() => !menu.visible)
        openMenu()
    }

    function test_entriesWithoutAll() {
        compare(shown(), ["No folder", "-", "New folder…"])
        menu.folders = threeFolders
        compare(shown(), ["Clients", "R&&D", "Team", "No folder", "-", "New folder…"])
        // The hidden "All recordings" entry leaves no gap.
        compare(menu.itemAt(0).height, 0)
        // -1 without the all entry: nothing checked.
        compare(checkedTexts(), [])
    }

    function test_libraryUse() {
        menu.folders = threeFolders
        menu.showAll = true
        menu.showCounts = true
        menu.allCount = 12
        menu.noFolderCount = 4
        menu.manageable = true
        menu.currentFolderId = 7
        compare(menu.currentName, "R&D")
        compare(shown(), ["All recordings  (12)", "Clients  (2)", "R&&D  (3)", "Team  (0)", "No folder  (4)",
                          "-", "New folder…", "Rename \"R&&D\"…", "Delete \"R&&D\"…"])
        compare(checkedTexts(), ["R&&D  (3)"])
        menu.currentFolderId = -1
        compare(checkedTexts(), ["All recordings  (12)"])
    }

    function test_menuText() {
        compare(menu.menuText("A & B && C", 3), "A && B &&&& C")
        menu.showCounts = true
        compare(menu.menuText("Work", 3), "Work  (3)")
        // A large library's counts are grouped as the language groups digits.
        menu.allCount = 10000
        menu.showAll = true
        compare(shown()[0], "All recordings  (10,000)")
        compare(findChild(menu.itemAt(0), "folderCount").text, "(10,000)")
    }

    function test_renameAndDeleteOnlyForRealFolders_data() {
        return [
            { tag: "all", id: -1, shown: false, name: "" },
            { tag: "no folder", id: -2, shown: false, name: "" },
            { tag: "a folder", id: 3, shown: true, name: "Clients" },
            { tag: "unknown folder", id: 42, shown: true, name: "" },
        ]
    }

    function test_renameAndDeleteOnlyForRealFolders(data) {
        menu.folders = threeFolders
        menu.manageable = true
        menu.currentFolderId = data.id
        const rename = "Rename \"" + data.name + "\"…"
        const del = "Delete \"" + data.name + "\"…"
        compare(shown().indexOf(rename) >= 0, data.shown)
        compare(shown().indexOf(del) >= 0, data.shown)
        if (!data.shown)
            return
        pick(rename)
        compare(renameSpy.count, 1)
        compare(renameSpy.signalArguments[0][0], data.id)
        pick(del)
        compare(deleteSpy.count, 1)
        compare(deleteSpy.signalArguments[0][0], data.id)
        if (data.id === 42)
            compare(checkedTexts(), [])
    }

    function test_notManageable() {
        menu.folders = threeFolders
        menu.currentFolderId = 3
        compare(shown(), ["Clients", "R&&D", "Team", "No folder", "-", "New folder…"])
    }

    function test_picks() {
        menu.folders = threeFolders
        menu.showAll = true
        menu.currentFolderId = 3
        pick("Clients")
        pick("R&&D")
        pick("No folder")
        pick("All recordings")
        compare(chosenSpy.signalArguments.map(a => a[0]), [3, 7, -2, -1])
        // Picking the checked entry does not clear its check mark.
        compare(checkedTexts(), ["Clients"])
        pick("New folder…")
        compare(newSpy.count, 1)
        compare(chosenSpy.count, 4)
    }

    function test_replaceAndRemove() {
        menu.folders = threeFolders
        menu.folders = [threeFolders[2], threeFolders[0], threeFolders[1]]
        compare(shown(), ["Team", "Clients", "R&&D", "No folder", "-", "New folder…"])
        menu.folders = [threeFolders[2], threeFolders[1]]
        compare(shown(), ["Team", "R&&D", "No folder", "-", "New folder…"])
        menu.folders = []
        compare(shown(), ["No folder", "-", "New folder…"])
    }

    function test_font() {
        compare(menu.font.pixelSize, Typography.captionSize)
        compare(menu.font.family, Typography.fontFamily)
    }
}
