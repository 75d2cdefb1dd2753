import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// Downloads the speech model of a confirmed re-run, then hands the re-run on. It keeps its
// own copy of the request, so the pass is queued for the recording it was asked for even
// when the dialog was hidden or another recording was opened meanwhile; a model that did
// not arrive never leads to a pass.
Dialog {
    id: dialog
    objectName: "modelDownloadDialog"

    property var modelSetupManager: null

    // The request.
    property int recordingId: -1
    property string modelId: ""
    property string modelName: ""
    property string language: ""
    property bool armed: false
    property bool failed: false

    // Followed through the notifying list, never by one-off queries; read again after a
    // language switch (Qt.uiLanguage), as its failure is worded when read.
    readonly property var item: {
        const items = modelSetupManager && Qt.uiLanguage !== undefined ? modelSetupManager.items : []
        for (let i = 0; i < items.length; ++i) {
            if (items[i].id === modelId)
                return items[i]
        }
        return null
    }
    readonly property int status: item ? item.status : 0
    readonly property real progress: item ? item.progress : 0
    readonly property int sizeMB: item ? item.sizeMB : 0
    // Failed for a file that a download would bring again as it is: nothing to try again.
    readonly property bool unusable: failed && item !== null && item.downloadHelps === false
    readonly property bool waiting: status === 0 && modelSetupManager !== null && modelSetupManager.isDownloading
                                    && modelSetupManager.activeDownloadName.length > 0
                                    && modelSetupManager.activeDownloadName !== modelName
    readonly property string progressText: progressLabel(progress, sizeMB)

    // The model is there: queue the pass for this recording with this language.
    signal modelReady(int recordingId, string modelId, string language)

    modal: true
    anchors.centerIn: parent
    width: 420
    padding: 24
    // Escape hides it and keeps the request; only the buttons drop it.
    closePolicy: Popup.CloseOnEscape

    // Whole numbers, halves upward; without a size only the percentage.
    function progressLabel(fraction, size) {
        const percent = Math.floor(fraction * 100 + 0.5)
        if (size > 0)
            return qsTr("%1%  ·  %2 of %3 MB").arg(percent).arg(Number(Math.floor(fraction * size + 0.5)).toLocaleString(Qt.locale(), "f", 0)).arg(Number(size).toLocaleString(Qt.locale(), "f", 0))
        return qsTr("%1%").arg(percent)
    }

    function start(recId, id, name, lang) {
        recordingId = recId
        modelId = id
        modelName = name
        language = lang
        failed = false
        armed = true
        open()
        if (modelSetupManager)
            modelSetupManager.downloadVariant(id)
        // A model that is already there by now needs no download.
        react()
    }

    function disarm() {
        armed = false
        close()
    }

    function react() {
        if (!armed)
            return
        if (status === 3) {
            const recId = recordingId, id = modelId, lang = language
            disarm()
            modelReady(recId, id, lang)
        } else if (status === 4) {
            failed = true
            // Also while it is still fading out after a Hide.
            if (!opened)
                open()
        }
    }

    onStatusChanged: react()

    Overlay.modal: Rectangle {
        color: Colors.overlayDark
    }

    background: Rectangle {
        color: Colors.white
        radius: 16
        border.width: 1
        border.color: Colors.borderLight
    }

    contentItem: ColumnLayout {
        spacing: 12

        Text {
            objectName: "downloadTitle"
            Layout.fillWidth: true
            text: dialog.unusable ? qsTr("%1 can't be used").arg(dialog.modelName)
                  : dialog.failed ? qsTr("Could not download %1").arg(dialog.modelName)
                                  : qsTr("Downloading %1").arg(dialog.modelName)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.subheadingSize
            font.weight: Font.DemiBold
            color: Colors.textPrimary
        }

        Text {
            objectName: "downloadBody"
            Layout.fillWidth: true
            text: {
                if (dialog.failed)
                    return dialog.item ? String(dialog.item.error ?? "") : ""
                if (dialog.waiting)
                    return qsTr("Waiting for %1 to finish downloading. %2 follows, then transcription starts.")
                           .arg(dialog.modelSetupManager.activeDownloadName).arg(dialog.modelName)
                return qsTr("Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.")
            }
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
        }

        ProgressBar {
            objectName: "downloadProgress"
            Layout.fillWidth: true
            visible: !dialog.failed
            from: 0
            to: 1
            value: dialog.progress
        }

        Text {
            objectName: "downloadProgressText"
            visible: !dialog.failed
            text: dialog.progressText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12
            AppButton {
                objectName: "downloadCancelButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: dialog.failed ? qsTr("Close") : qsTr("Cancel download")
                buttonType: AppButton.ButtonType.Secondary
                onClicked: {
                    if (!dialog.failed && dialog.modelSetupManager)
                        dialog.modelSetupManager.cancelVariant(dialog.modelId)
                    dialog.disarm()
                }
            }
            AppButton {
                objectName: "downloadHideButton"
                visible: !dialog.unusable
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: dialog.failed ? qsTr("Try again") : qsTr("Hide")
                buttonType: AppButton.ButtonType.Primary
                onClicked: {
                    if (dialog.failed) {
                        dialog.failed = false
                        if (dialog.modelSetupManager)
                            dialog.modelSetupManager.downloadVariant(dialog.modelId)
                    } else {
                        dialog.close()
                    }
                }
            }
        }
    }
}
