import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Havrel 1.0
import "../UIKit"
import "../Dialogs"

// File Paths: where the library lives, and a move carried out at the next start.
SettingsSection {
    id: section

    property bool canRestart: true

    readonly property alias recordingsFolderDialog: recordingsFolderDialog
    readonly property alias moveLibraryDialog: moveLibraryDialog

    sectionTitle: qsTranslate("SettingsScreen", "File Paths")
    sectionIcon: "qrc:/Images/General/FolderSettings.svg"

    // A folder picked in the dialog: the current folder (however written) withdraws a
    // pending move, any other asks before the move is recorded.
    function folderChosen(url) {
        const path = AppSettings.localPath(url)
        if (AppSettings.isCurrentStorageDirectory(path)) {
            AppSettings.cancelStorageMove()
            return
        }
        moveLibraryDialog.targetPath = path
        moveLibraryDialog.open()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 20

        SettingRow {
            label: qsTranslate("SettingsScreen", "Recordings Directory")
            description: qsTranslate("SettingsScreen", "Where audio files are saved")
            RowLayout {
                spacing: 12
                AppTextField {
                    objectName: "storageDirectoryField"
                    Layout.preferredWidth: 400
                    readOnly: true
                    text: AppSettings.storageDirectory
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                }
                AppButton {
                    objectName: "browseButton"
                    buttonType: AppButton.ButtonType.Secondary
                    text: qsTranslate("SettingsScreen", "Browse")
                    onClicked: section.chooseFolder()
                }
            }
        }

        RestartBanner {
            objectName: "moveBanner"
            visible: AppSettings.pendingStorageDirectory !== ""
            message: qsTranslate("SettingsScreen", "Your library moves to %1 when Tolvan starts again.").arg(AppSettings.pendingStorageDirectory)
            canRestart: section.canRestart
            onRestartRequested: AppSettings.restartApp()

            AppButton {
                objectName: "cancelMoveButton"
                buttonType: AppButton.ButtonType.Secondary
                text: qsTranslate("SettingsScreen", "Cancel Move")
                onClicked: AppSettings.cancelStorageMove()
            }
        }
    }

    // Qt's widget dialog takes its first folder only once it is open.
    function chooseFolder() {
        recordingsFolderDialog.open()
        recordingsFolderDialog.currentFolder = AppSettings.folderUrl(AppSettings.storageDirectory)
        FileDialogFit.fitShown()
    }

    // The desktop's own chooser, else Qt's widget dialog, drawn whole on every renderer.
    Platform.FolderDialog {
        id: recordingsFolderDialog
        objectName: "recordingsFolderDialog"
        title: qsTranslate("SettingsScreen", "Select Recordings Directory")
        // Folders only: the library's own files (its lock, its database) are no choice.
        options: Platform.FolderDialog.ShowDirsOnly
        currentFolder: AppSettings.folderUrl(AppSettings.storageDirectory)
        onAccepted: section.folderChosen(folder)
    }

    AppDialog {
        id: moveLibraryDialog
        objectName: "moveLibraryDialog"
        property string targetPath: ""
        title: qsTranslate("SettingsScreen", "Move Library")
        message: qsTranslate("SettingsScreen", "Tolvan moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.").arg(targetPath)
        confirmText: qsTranslate("SettingsScreen", "Move")
        onConfirmed: AppSettings.requestStorageMove(targetPath)
    }
}
