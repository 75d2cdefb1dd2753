pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// The transcripts that re-runs replaced, read-only, so that two models can be compared.
Dialog {
    id: dialog
    objectName: "previousTranscriptsDialog"

    // Archived transcripts, newest first: {modelId, modelName, archivedAt, text, editedText}.
    property var entries: []

    modal: true
    anchors.centerIn: parent
    width: Math.min(680, (parent ? parent.width : 760) - 80)
    height: Math.min(560, (parent ? parent.height : 680) - 120)
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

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
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: qsTr("Previous transcripts")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.subheadingSize
            font.weight: Font.DemiBold
            color: Colors.textPrimary
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Kept when this recording was re-run with a different model, so you can compare them.")
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
        }

        ListView {
            id: archiveList
            objectName: "archiveList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            clip: true
            spacing: 8
            model: dialog.entries
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            delegate: Rectangle {
                id: archivedEntry
                required property var modelData
                property bool expanded: false
                readonly property bool edited: String(modelData.editedText ?? "").length > 0
                objectName: "archivedEntry"
                width: ListView.view.width
                implicitHeight: entryColumn.implicitHeight + 24
                color: Colors.surfaceLight
                radius: 8
                border.width: 1
                border.color: Colors.border

                ColumnLayout {
                    id: entryColumn
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 8

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                objectName: "archivedModel"
                                Layout.fillWidth: true
                                text: archivedEntry.modelData.modelName ?? ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.bodySize
                                font.weight: Font.DemiBold
                                color: Colors.textPrimary
                            }
                            Text {
                                objectName: "archivedWhen"
                                Layout.fillWidth: true
                                text: Dates.dayAndTime(archivedEntry.modelData.archivedAt)
                                      + (archivedEntry.edited ? qsTr(" (includes your edits)") : "")
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.captionSize
                                color: Colors.textSecondary
                            }
                        }
                        AppButton {
                            objectName: "archivedToggle"
                            text: archivedEntry.expanded ? qsTr("Hide") : qsTr("Show")
                            buttonType: AppButton.ButtonType.Tertiary
                            onClicked: archivedEntry.expanded = !archivedEntry.expanded
                        }
                    }

                    TextEdit {
                        objectName: "archivedText"
                        Layout.fillWidth: true
                        visible: archivedEntry.expanded
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        text: archivedEntry.edited ? archivedEntry.modelData.editedText
                                                   : String(archivedEntry.modelData.text ?? "")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        color: Colors.textPrimary
                    }
                }
            }
        }

        AppButton {
            objectName: "previousCloseButton"
            Layout.fillWidth: true
            text: qsTr("Close")
            buttonType: AppButton.ButtonType.Secondary
            onClicked: dialog.close()
        }
    }
}
