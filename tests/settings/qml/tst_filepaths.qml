import QtQuick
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
