import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

SettingsTestCase {
    id: tc
    name: "FilePaths"

    property string storage: ""

    function init() {
        storage = fixture.makeDir("Library Home")
        AppSettings.storageDirectory = storage
        AppSettings.cancelStorageMove()
    }

    // What the folder picker hands over when the user accepts a folder.
    function choose(path) {
        find("filePathsSection").folderChosen(AppSettings.folderUrl(path))
    }

    function test_pickerOpensAtTheStorageFolder() {
        AppSettings.storageDirectory = fixture.makeDir("Notes #1 ü")
        makePage()
        const folders = find("recordingsFolderDialog")
        compare(AppSettings.localPath(folders.currentFolder), AppSettings.storageDirectory)
    }

    // A right-click on the field opens the kit's edit menu, drawn in the window with its
    // own background (the style's menu was a black box on the software renderer) and its
    // entries; `root` is the item the test window shows.
    function verifyEditMenuDrawn(field, root) {
        field.forceActiveFocus()
        mouseClick(field, Math.min(20, field.width / 2), Math.min(12, field.height / 2), Qt.RightButton)
        const menu = field.ContextMenu.menu
        tryCompare(menu, "opened", true)
        waitForRendering(root)
        const image = grabImage(root)
        const background = menu.background
        const at = background.mapToItem(root, 4, background.height / 2)
        const seen = image.pixel(at.x, at.y)
        const own = background.color
        const texts = []
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).text)
                texts.push(menu.itemAt(i).text)
        }
        menu.close()
        tryCompare(menu, "visible", false)
        compare(texts, ["Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"])
        for (const channel of ["r", "g", "b"])
            verify(Math.abs(seen[channel] - own[channel]) <= 3 / 255,
                   "the window shows " + seen + " where the menu's background " + own + " is")
    }

    function test_pathFieldEditMenuDrawn() {
        makePage()
        reveal(find("storageDirectoryField"))
        verifyEditMenuDrawn(find("storageDirectoryField"), page)
    }

    // "Browse" shows a whole folder dialog (its list, not a black box) at the library's
    // folder, also the first time it opens; it lists the folders there, not the library's
    // own files.
    function test_pickerDrawnWholeAtTheStorageFolder() {
        AppSettings.storageDirectory = fixture.makeDir("Notes #2 ü")
        fixture.makeDir("Notes #2 ü/Archive")
        fixture.writeFile("Notes #2 ü/session.lock", "")
        makePage()
        find("browseButton").clicked()
        tryVerify(() => testSupport.shownFileDialog().title === "Select Recordings Directory", 10000,
                  "no folder dialog shows")
        const shown = testSupport.shownFileDialog("settings-folder-dialog")
        verify(shown.list, JSON.stringify(shown))
        verify(shown.blackShare < 0.2, "the dialog is " + Math.round(shown.blackShare * 100) + " % black")
        compare(shown.folder, AppSettings.storageDirectory)
        tryVerify(() => testSupport.shownFileDialog().entries.length > 0, 5000, "the list stays empty")
        compare(testSupport.shownFileDialog().entries, ["Archive"])
        find("recordingsFolderDialog").reject()
        tryVerify(() => testSupport.shownFileDialog().title === undefined)
        // The dialog was a window of its own: keys go to the page's window again.
        page.Window.window.requestActivate()
        tryVerify(() => page.Window.window.active)
    }

    // The same folder however written withdraws a pending move without asking.
    function test_sameFolderWithdrawsPendingMove_data() {
        return [
            { tag: "as stored", suffix: "" },
            { tag: "trailing slash", suffix: "/" },
            { tag: "dot component", suffix: "/." }
        ]
    }
    function test_sameFolderWithdrawsPendingMove(data) {
        makePage()
        AppSettings.requestStorageMove(fixture.makeDir("elsewhere"))
        verify(find("moveBanner").visible)
        choose(storage + data.suffix)
        verify(!find("moveLibraryDialog").visible)
        compare(AppSettings.pendingStorageDirectory, "")
        verify(!find("moveBanner").visible)
    }

    function test_twoConfirmsOneSignal() {
        makePage()
        const spy = signalSpy.createObject(tc, { target: AppSettings, signalName: "pendingStorageDirectoryChanged" })
        const target = fixture.makeDir("Moved #2 ü")
        const dialog = find("moveLibraryDialog")
        for (let i = 0; i < 2; ++i) {
            choose(target)
            tryVerify(() => dialog.opened)
            verify(dialog.message.includes(target))
            mouseClick(findChild(dialog.contentItem, "confirmButton"))
            tryVerify(() => !dialog.visible)
        }
        compare(spy.count, 1)
        compare(AppSettings.pendingStorageDirectory, target)
        const banner = find("moveBanner")
        verify(banner.visible)
        compare(find("storageDirectoryField").text, storage)
        click(find("cancelMoveButton"))
        compare(AppSettings.pendingStorageDirectory, "")
        verify(!banner.visible)
        compare(find("storageDirectoryField").text, storage)
    }

    function test_cancellingTheConfirmationRecordsNothing() {
        makePage()
        const dialog = find("moveLibraryDialog")
        choose(fixture.makeDir("other"))
        tryVerify(() => dialog.opened)
        mouseClick(findChild(dialog.contentItem, "cancelButton"))
        tryVerify(() => !dialog.visible)
        compare(AppSettings.pendingStorageDirectory, "")
    }

    Component { id: signalSpy; SignalSpy {} }
}
