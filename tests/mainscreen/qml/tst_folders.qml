import QtQuick
import QtTest
import Havrel

// Folders and the recording dialogs, answered like a user on the real store.
WindowCase {
    name: "Folders"

    function init() {
        fixture.clear()
        AppSettings.onboardingCompleted = true
    }

    function add(title) {
        return fixture.store.addRecording(title, fixture.recordsDir + "/" + title + ".flac", 60, false)
    }

    function dialog(name) {
        return window.folderDialogs[name]
    }

    // Types `text` into an open dialog's field and presses its confirm button.
    function answer(name, text) {
        const d = dialog(name)
        tryVerify(() => d.opened)
        if (text !== undefined) {
            const field = findChild(d.contentItem, "inputField")
            field.text = text
        }
        mouseClick(findChild(d.contentItem, "confirmButton"))
    }

    function folderNames() {
        return fixture.store.folders().map(f => f.name)
    }

    function test_newFolderFromTheLibraryIsSimplifiedAndShown() {
        makeWindow()
        window.requestNewFolder(-1)
        compare(dialog("folderNameDialog").title, "New Folder")
        compare(dialog("folderNameDialog").confirmText, "Create")
        answer("folderNameDialog", "  Job   interviews ")
        tryVerify(() => !dialog("folderNameDialog").visible)
        compare(folderNames(), ["Job interviews"])
        const id = fixture.store.folders()[0].id
        compare(window.libraryFolderId, id)
        compare(window.libraryFolderLabel(), "Job interviews")
        compare(window.librarySettings.folderId, id)
        compare(fixture.store.newRecordingFolderId, id)
        compare(window.mainProxyModel.folderFilter, id)
    }

    // Blanks only keep the dialog open; "&" is stored as typed.
    function test_blankAndAmpersandNames() {
        makeWindow()
        window.requestNewFolder(-1)
        answer("folderNameDialog", "   ")
        verify(dialog("folderNameDialog").visible, "still open")
        compare(folderNames(), [])
        answer("folderNameDialog", "Q&A")
        tryVerify(() => !dialog("folderNameDialog").visible)
        compare(folderNames(), ["Q&A"])
        compare(window.libraryFolderLabel(), "Q&A")
    }

    // A name that exists in another case: shown from the library, moved into from a row.
    function test_existingNameInOtherCase() {
        const work = fixture.store.createFolder("Work")
        const rec = add("Standup")
        makeWindow()
        window.requestNewFolder(-1)
        answer("folderNameDialog", "  WORK ")
        tryCompare(window, "libraryFolderId", work)
        window.setLibraryFolder(-1)
        window.requestNewFolder(rec)
        answer("folderNameDialog", "work")
        tryCompare(fixture.store, "newRecordingFolderId", 0)
        compare(fixture.store.recordingFolder(rec), work)
        compare(window.libraryFolderId, -1, "the library keeps what it showed")
        compare(folderNames(), ["Work"])
        tryVerify(() => window.folderList[0].count === 1)
    }

    function test_renameFolder_data() {
        return [
            {tag: "onto another, other case", typed: "  personal ", error: "There is already a folder called \"personal\".",
             names: ["Personal", "Work"]},
            {tag: "onto its own, other case", typed: "WORK", names: ["Personal", "WORK"]},
            {tag: "padded new name", typed: " Clients  2026 ", names: ["Clients 2026", "Personal"]},
            {tag: "folder gone meanwhile", typed: "Archive", gone: true,
             error: "The folder could not be renamed.", names: ["Personal"]}
        ]
    }

    function test_renameFolder(data) {
        const work = fixture.store.createFolder("Work")
        fixture.store.createFolder("Personal")
        makeWindow()
        window.requestRenameFolder(work)
        const d = dialog("folderNameDialog")
        compare(d.title, "Rename Folder")
        compare(d.confirmText, "Rename")
        tryVerify(() => d.opened)
        compare(findChild(d.contentItem, "inputField").text, "Work")
        if (data.gone)
            fixture.store.deleteFolder(work)
        answer("folderNameDialog", data.typed)
        const error = dialog("folderErrorDialog")
        if (data.error) {
            tryVerify(() => error.opened)
            compare(error.title, "Folder Not Renamed")
            compare(error.message, data.error)
            mouseClick(findChild(error.contentItem, "confirmButton"))
        } else {
            wait(50)
            verify(!error.visible)
        }
        compare(folderNames(), data.names)
    }

    function test_deleteShownFolder() {
        const work = fixture.store.createFolder("Work")
        const a = add("A")
        add("B")
        fixture.store.setRecordingFolder(a, work)
        makeWindow()
        window.setLibraryFolder(work)
        compare(window.mainProxyModel.count, 1)
        window.requestDeleteFolder(work)
        compare(dialog("deleteFolderDialog").title, "Delete \"Work\"?")
        answer("deleteFolderDialog")
        tryCompare(window, "libraryFolderId", -1)
        compare(window.librarySettings.folderId, -1)
        compare(fixture.store.newRecordingFolderId, 0)
        compare(window.folderList.length, 0)
        tryCompare(window.mainProxyModel, "count", 2)
        window.setLibraryFolder(-2)
        tryCompare(window.mainProxyModel, "count", 2)
        window.setLibraryFolder(-1)
    }

    function test_storedFolderGone() {
        const work = fixture.store.createFolder("Work")
        fixture.store.deleteFolder(work)
        makeWindow()
        window.librarySettings.folderId = work
        window.destroy()
        wait(50)
        makeWindow({}, true)
        compare(window.libraryFolderId, -1)
        compare(window.librarySettings.folderId, -1)
        compare(window.libraryFolderLabel(), "All recordings")
    }

    function test_deleteFolderTexts_data() {
        return [
            {tag: "empty", count: 0, text: "The folder is empty."},
            {tag: "one", count: 1, text: "Its 1 recording stays in your library, without a folder."},
            {tag: "two", count: 2, text: "Its 2 recordings stay in your library, without a folder."}
        ]
    }

    function test_deleteFolderTexts(data) {
        const work = fixture.store.createFolder("Work")
        for (let i = 0; i < data.count; ++i)
            fixture.store.setRecordingFolder(add("R" + i), work)
        makeWindow()
        window.requestDeleteFolder(work)
        compare(dialog("deleteFolderDialog").message, data.text)
        dialog("deleteFolderDialog").close()
    }

    function test_renameRecording() {
        const id = add("Old title")
        makeWindow()
        window.requestRename(id, "Old title")
        const d = dialog("renameDialog")
        tryVerify(() => d.opened)
        compare(findChild(d.contentItem, "inputField").text, "Old title")
        answer("renameDialog", "   ")
        verify(d.visible)
        answer("renameDialog", "  New title ")
        tryVerify(() => !d.visible)
        compare(fixture.store.getRecording(id).title, "New title")
        verify(!fixture.store.isTitleGenerated(id))
    }

    // The recording playing in the mini player: stopped and released before the file goes.
    function test_deletePlayingRecording() {
        const id = add("Playing")
        const other = add("Other")
        makeWindow()
        window.openRecording(id)
        tryVerify(() => window.reviewScreenLoader.item !== null)
        const screen = window.reviewScreenLoader.item
        screen.audioRecordingId = id
        screen.audioPlayer.source = "file:///tmp/playing.flac"
        screen.audioPlayer.play()
        let stateAtDelete = -1
        const spy = () => { stateAtDelete = screen.audioPlayer.playbackState }
        fixture.store.aboutToDeleteRecording.connect(spy)
        window.requestDelete(other)
        answer("deleteConfirmDialog")
        tryVerify(() => fixture.store.getRecording(other) === null)
        compare(screen.audioPlayer.playbackState, 1, "another recording leaves the player alone")
        window.requestDelete(id)
        compare(dialog("deleteConfirmDialog").title, "Delete Recording")
        answer("deleteConfirmDialog")
        tryVerify(() => fixture.store.getRecording(id) === null)
        compare(stateAtDelete, 0, "stopped before the delete")
        compare(String(screen.audioPlayer.source), "")
        compare(screen.audioRecordingId, -1)
        compare(dialog("deleteConfirmDialog").pendingId, -1)
        fixture.store.aboutToDeleteRecording.disconnect(spy)
    }

    // A change the library refuses leaves everything as it was and says so, with what to
    // check; the dialog that asked for it closes.
    function test_refusalsAreTold_data() {
        return [
            {tag: "delete recording", block: "file", asked: "deleteConfirmDialog",
             title: "Recording Not Deleted", message: "The recording's files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again."},
            {tag: "rename recording", block: ["UPDATE", "recordings"], asked: "renameDialog", text: "New title",
             title: "Recording Not Renamed",
             message: "The recording could not be renamed. Check that the library folder can be written to, then try again."},
            {tag: "delete folder", block: ["DELETE", "folders"], asked: "deleteFolderDialog",
             title: "Folder Not Deleted",
             message: "The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again."},
            {tag: "create folder", block: ["INSERT", "folders"], asked: "folderNameDialog", text: "Clients",
             title: "Folder Not Created",
             message: "The folder could not be created. Check that the library folder can be written to, then try again."}
        ]
    }

    function test_refusalsAreTold(data) {
        const work = fixture.store.createFolder("Work")
        const id = add("Kept")
        fixture.store.setRecordingFolder(id, work)
        makeWindow()
        if (data.block === "file")
            verify(fixture.blockMovingAside("Kept.flac", true))
        else
            verify(fixture.refuse(data.block[0], data.block[1], true))
        if (data.asked === "deleteConfirmDialog")
            window.requestDelete(id)
        else if (data.asked === "renameDialog")
            window.requestRename(id, "Kept")
        else if (data.asked === "deleteFolderDialog")
            window.requestDeleteFolder(work)
        else
            window.requestNewFolder(-1)
        answer(data.asked, data.text)
        const refusal = dialog("refusalDialog")
        tryVerify(() => refusal.opened)
        verify(!dialog(data.asked).visible)
        compare(refusal.title, data.title)
        compare(refusal.message, data.message)
        mouseClick(findChild(refusal.contentItem, "confirmButton"))
        tryVerify(() => !refusal.visible)
        if (data.block === "file")
            verify(fixture.blockMovingAside("Kept.flac", false))
        else
            verify(fixture.refuse(data.block[0], data.block[1], false))
        compare(fixture.store.getRecording(id).title, "Kept")
        compare(fixture.store.recordingFolder(id), work)
        compare(folderNames(), ["Work"])
        if (data.block === "file")
            verify(fixture.recordsFiles().indexOf("Kept.flac") >= 0, "the file stays")
    }
}
