pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Havrel
import "../UIKit"
import "../Dialogs"

// The window's dialogs for folders and for renaming and deleting recordings. Each is made
// once and reused: an opening writes every piece of state the answer reads.
Item {
    id: dialogs

    required property var window

    readonly property alias deleteConfirmDialog: deleteConfirmDialog
    readonly property alias renameDialog: renameDialog
    readonly property alias folderNameDialog: folderNameDialog
    readonly property alias folderErrorDialog: folderErrorDialog
    readonly property alias deleteFolderDialog: deleteFolderDialog
    readonly property alias refusalDialog: refusalDialog

    // Folder names compare as the store compares them: blanks simplified, ASCII letters
    // without case.
    function folderKey(name) {
        return String(name ?? "").replace(/\s+/g, " ").trim().replace(/[A-Z]/g, c => c.toLowerCase())
    }

    function nameTakenByAnother(folderId, name) {
        const key = folderKey(name)
        return window.folderList.some(f => f.id !== folderId && folderKey(f.name) === key)
    }

    // The store kept things as they were: say so, and what to check.
    function tellRefusal(title, message) {
        refusalDialog.title = title
        refusalDialog.message = message
        refusalDialog.open()
    }

    function keptRecordingsText(count) {
        return qsTr("Its %Ln recording(s) stay in your library, without a folder.", "", count)
    }

    AppDialog {
        id: deleteConfirmDialog
        objectName: "deleteConfirmDialog"
        property int pendingId: -1
        title: qsTr("Delete Recording")
        message: qsTr("This will permanently delete the recording and its audio file. This action cannot be undone.")
        cancelText: qsTr("Cancel")
        confirmText: qsTr("Delete")
        destructive: true
        onConfirmed: {
            const id = pendingId
            pendingId = -1
            if (id === -1)
                return
            // The review screen's player may hold the file open while the library is in front.
            const screen = dialogs.window.reviewScreenLoader.item
            if (screen && screen.audioRecordingId === id) {
                if (screen.audioPlayer) {
                    screen.audioPlayer.stop()
                    screen.audioPlayer.source = ""
                }
                screen.audioRecordingId = -1
            }
            if (!dialogs.window.recordingManager.deleteRecording(id, true))
                dialogs.tellRefusal(qsTr("Recording Not Deleted"),
                                    qsTr("The recording's files could not be set aside for deletion, so nothing was deleted. Check that the library folder can be written to, then try again."))
        }
        onCancelled: pendingId = -1
    }

    AppDialog {
        id: renameDialog
        objectName: "renameDialog"
        property int pendingId: -1
        title: qsTr("Rename Recording")
        inputMode: true
        inputPlaceholder: qsTr("Recording name")
        cancelText: qsTr("Cancel")
        confirmText: qsTr("Rename")
        onConfirmed: text => {
            const id = pendingId
            pendingId = -1
            if (id !== -1 && !dialogs.window.recordingManager.updateRecording(id, text))
                dialogs.tellRefusal(qsTr("Recording Not Renamed"),
                                    qsTr("The recording could not be renamed. Check that the library folder can be written to, then try again."))
        }
        onCancelled: pendingId = -1
    }

    AppDialog {
        id: folderNameDialog
        objectName: "folderNameDialog"
        property int renameId: -1
        property int moveRecordingId: -1
        inputMode: true
        inputPlaceholder: qsTr("Folder name, e.g. Job interviews")
        cancelText: qsTr("Cancel")
        confirmText: renameId > 0 ? qsTr("Rename") : qsTr("Create")

        function openForNew(recordingId) {
            renameId = -1
            moveRecordingId = recordingId
            title = qsTr("New Folder")
            message = ""
            inputValue = ""
            open()
        }

        function openForRename(folderId) {
            renameId = folderId
            moveRecordingId = -1
            title = qsTr("Rename Folder")
            message = ""
            inputValue = dialogs.window.folderNameById(folderId)
            open()
        }

        onConfirmed: text => {
            const renameId = folderNameDialog.renameId
            const moveId = moveRecordingId
            folderNameDialog.renameId = -1
            moveRecordingId = -1
            const manager = dialogs.window.recordingManager
            if (renameId > 0) {
                if (!manager.renameFolder(renameId, text)) {
                    folderErrorDialog.message = dialogs.nameTakenByAnother(renameId, text)
                            ? qsTr("There is already a folder called \"%1\".").arg(text)
                            : qsTr("The folder could not be renamed.")
                    folderErrorDialog.open()
                }
                return
            }
            const id = manager.createFolder(text)
            if (id <= 0) {
                dialogs.tellRefusal(qsTr("Folder Not Created"),
                                    qsTr("The folder could not be created. Check that the library folder can be written to, then try again."))
                return
            }
            if (moveId > 0)
                manager.setRecordingFolder(moveId, id)
            else
                dialogs.window.setLibraryFolder(id)
        }
        onCancelled: {
            renameId = -1
            moveRecordingId = -1
        }
    }

    AppDialog {
        id: folderErrorDialog
        objectName: "folderErrorDialog"
        title: qsTr("Folder Not Renamed")
        showCancel: false
        confirmText: qsTr("OK")
    }

    AppDialog {
        id: refusalDialog
        objectName: "refusalDialog"
        showCancel: false
        confirmText: qsTr("OK")
    }

    AppDialog {
        id: deleteFolderDialog
        objectName: "deleteFolderDialog"
        property int folderId: -1
        cancelText: qsTr("Cancel")
        confirmText: qsTr("Delete Folder")
        destructive: true

        function openFor(id) {
            folderId = id
            title = qsTr("Delete \"%1\"?").arg(dialogs.window.folderNameById(id))
            const count = dialogs.window.recordingManager.folderCount(id)
            message = count > 0 ? dialogs.keptRecordingsText(count) : qsTr("The folder is empty.")
            open()
        }

        onConfirmed: {
            const id = folderId
            folderId = -1
            if (id > 0 && !dialogs.window.recordingManager.deleteFolder(id))
                dialogs.tellRefusal(qsTr("Folder Not Deleted"),
                                    qsTr("The folder could not be deleted. Its recordings stay in it. Check that the library folder can be written to, then try again."))
        }
        onCancelled: folderId = -1
    }
}
