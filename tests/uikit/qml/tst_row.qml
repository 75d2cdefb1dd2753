import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

TestCase {
    id: tc
    name: "RecordingRow"
    width: 1000
    height: 600
    visible: true
    when: windowShown

    readonly property var folderList: [{ id: 3, name: "Clients", count: 1 }, { id: 7, name: "R&D", count: 2 }]

    Column {
        id: list
        width: 900

        RecordingRow { id: normalRow; width: list.width; title: "Weekly sync"; subtitle: "12.11.2026 14:30"; dateText: "Nov 12, 2026"; durationText: "12:04"; hasTranscription: true; hasSummary: true; folders: tc.folderList; folderId: 7 }
        RecordingRow { id: longRow; width: list.width; title: "A very long title ".repeat(30); subtitle: "matched passage ".repeat(30); dateText: "Nov 12, 2026"; durationText: "1:02:03" }
        RecordingRow { id: emptyRow; width: list.width; folders: [] }
    }

    SignalSpy { id: clickSpy; target: normalRow; signalName: "clicked" }
    SignalSpy { id: transcribeSpy; target: normalRow; signalName: "transcribeClicked" }
    SignalSpy { id: renameSpy; target: normalRow; signalName: "renameClicked" }
    SignalSpy { id: deleteSpy; target: normalRow; signalName: "deleteClicked" }
    SignalSpy { id: moveSpy; target: normalRow; signalName: "moveToFolder" }
    SignalSpy { id: newFolderSpy; target: normalRow; signalName: "newFolderForMove" }

    function init() {
        for (const spy of [clickSpy, transcribeSpy, renameSpy, deleteSpy, moveSpy, newFolderSpy])
            spy.clear()
        normalRow.statusText = ""
        normalRow.hasTranscription = true
        normalRow.hasSummary = true
        normalRow.folderId = 7
    }

    function cell(row, name) {
        return findChild(row, name)
    }

    function xIn(row, name) {
        const item = cell(row, name)
        return item.mapToItem(row, 0, 0).x
    }

    function test_columnsAlign() {
        compare(normalRow.height, 64)
        for (const name of ["dateCell", "durationCell", "statusCell", "menuButton"]) {
            compare(xIn(longRow, name), xIn(normalRow, name), name)
            compare(xIn(emptyRow, name), xIn(normalRow, name), name)
        }
        for (const row of [normalRow, longRow, emptyRow]) {
            compare(cell(row, "dateCell").width, 150)
            compare(cell(row, "durationCell").width, 110)
            compare(cell(row, "statusCell").width, 230)
            compare(cell(row, "menuButton").width, 28)
            // 16 px inset at the right.
            compare(xIn(row, "menuButton") + 28, row.width - 16)
        }
        const title = cell(longRow, "titleCell")
        verify(title.children[0].truncated)
        verify(title.children[1].truncated)
    }

    function test_statusCell() {
        const status = cell(normalRow, "statusCell")
        normalRow.statusText = "Summarizing…"
        verify(!cell(normalRow, "transcribedChip").visible)
        verify(!cell(normalRow, "summarizedChip").visible)
        normalRow.statusText = ""
        verify(cell(normalRow, "transcribedChip").visible)
        verify(cell(normalRow, "summarizedChip").visible)
        normalRow.hasTranscription = false
        // A lone chip stands at the left edge of the cell.
        tryCompare(cell(normalRow, "summarizedChip"), "x", 0)
        normalRow.hasSummary = false
        verify(!cell(normalRow, "summarizedChip").visible)
    }

    function icons(row) {
        const found = []
        const stack = [row]
        while (stack.length) {
            const item = stack.pop()
            if (item instanceof Image)
                found.push(String(item.source))
            for (let i = 0; i < item.children.length; ++i)
                stack.push(item.children[i])
        }
        return found
    }

    function test_icon_data() {
        return [
            { tag: "meeting", type: "meeting", icon: "AppRecording.png" },
            { tag: "Meeting", type: "Meeting", icon: "MicrophoneRecording.png" },
            { tag: "empty", type: "", icon: "MicrophoneRecording.png" },
        ]
    }

    function test_icon(data) {
        emptyRow.recordingType = data.type
        verify(icons(emptyRow)[0].endsWith("/" + data.icon))
        emptyRow.recordingType = "transcription"
    }

    function test_rowClicks() {
        mouseClick(normalRow, 20, 32)
        mouseClick(normalRow, xIn(normalRow, "statusCell") + 10, 32)
        compare(clickSpy.count, 2)
    }

    function openMenu(row) {
        const button = cell(row, "menuButton")
        mouseMove(button, 14, 14)
        mouseClick(button)
        let menu = null
        tryVerify(() => {
            menu = findChild(button, "recordingRowMenu")
            return menu !== null && menu.opened
        })
        return menu
    }

    function itemText(item) {
        return item.subMenu ? item.subMenu.title : item.text
    }

    function menuTexts(menu) {
        const texts = []
        for (let i = 0; i < menu.count; ++i)
            texts.push(itemText(menu.itemAt(i)))
        return texts
    }

    function test_menuEntries() {
        normalRow.hasTranscription = false
        const menu = openMenu(normalRow)
        compare(clickSpy.count, 0)
        compare(menuTexts(menu), ["Transcribe…", "Rename", "Move to folder", "Delete"])
        // The first entry follows the row while the menu is open.
        normalRow.hasTranscription = true
        compare(menu.itemAt(0).text, "Transcribe again…")
        menu.close()
    }

    function test_menuActions_data() {
        return [
            { tag: "transcribe", entry: 0, spy: transcribeSpy },
            { tag: "rename", entry: 1, spy: renameSpy },
            { tag: "delete", entry: 3, spy: deleteSpy },
        ]
    }

    function test_menuActions(data) {
        const menu = openMenu(normalRow)
        mouseClick(menu.itemAt(data.entry))
        compare(data.spy.count, 1)
        compare(clickSpy.count, 0)
        tryVerify(() => testSupport.countObjects(normalRow, "QQuickMenu") === 0)
    }

    function folderSubMenu(menu) {
        return menu.itemAt(2).subMenu
    }

    function test_moveToFolder_data() {
        return [
            { tag: "into a folder", folderId: 0, pick: "R&&D", expected: 7, marked: "No folder" },
            { tag: "out of folders", folderId: 7, pick: "No folder", expected: 0, marked: "R&&D" },
            { tag: "same folder again", folderId: 3, pick: "Clients", expected: 3, marked: "Clients" },
        ]
    }

    function test_moveToFolder(data) {
        normalRow.folderId = data.folderId
        const menu = openMenu(normalRow)
        const sub = folderSubMenu(menu)
        compare(sub.currentFolderId, data.folderId > 0 ? data.folderId : -2)
        mouseClick(menu.itemAt(2))
        tryVerify(() => sub.opened)
        let target = null
        for (let i = 0; i < sub.count; ++i) {
            const item = sub.itemAt(i)
            if (item.checkable && item.checked)
                compare(item.text, data.marked)
            if (item.text === data.pick)
                target = item
        }
        mouseClick(target)
        compare(moveSpy.count, 1)
        compare(moveSpy.signalArguments[0][0], data.expected)
        tryVerify(() => testSupport.countObjects(normalRow, "QQuickMenu") === 0)
    }

    function test_emptyFolderSubmenu() {
        const menu = openMenu(emptyRow)
        const sub = folderSubMenu(menu)
        const texts = []
        for (let i = 0; i < sub.count; ++i) {
            if (sub.itemAt(i).height > 0 && !(sub.itemAt(i) instanceof MenuSeparator))
                texts.push(sub.itemAt(i).text)
        }
        compare(texts, ["No folder", "New folder…"])
        menu.close()
    }

    function test_menusDoNotLeak() {
        const cycle = i => {
            const menu = openMenu(normalRow)
            if (i % 2)
                keyClick(Qt.Key_Escape)
            else
                mouseClick(tc, 5, tc.height - 5)
            tryVerify(() => !menu.visible)
        }
        cycle(0)
        tryVerify(() => testSupport.countObjects(normalRow, "QQuickMenu") === 0)
        const baseline = testSupport.countObjects(tc, "QObject")
        for (let i = 1; i <= 6; ++i)
            cycle(i)
        tryVerify(() => testSupport.countObjects(normalRow, "QQuickMenu") === 0)
        compare(testSupport.countObjects(tc, "QObject"), baseline)
        compare(clickSpy.count, 0)
    }
}
