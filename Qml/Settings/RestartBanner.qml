import QtQuick
import QtQuick.Layouts
import "../UIKit"

// The warning box of a change that applies at the next start, with its restart button;
// further buttons go after it.
Rectangle {
    id: banner

    property string message: ""
    property bool canRestart: true
    default property alias buttons: buttonRow.data

    signal restartRequested()

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 16
    radius: 8
    color: Colors.warningBg
    border.width: 1
    border.color: Colors.warningBorder

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: banner.message
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.warningText
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "restartLaterText"
            Layout.fillWidth: true
            visible: !banner.canRestart
            text: qsTranslate("SettingsScreen", "You can restart once the current recording or transcription has finished.")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
            wrapMode: Text.Wrap
        }
        RowLayout {
            id: buttonRow
            spacing: 12

            AppButton {
                objectName: "restartNowButton"
                text: qsTranslate("SettingsScreen", "Restart Now")
                enabled: banner.canRestart
                onClicked: banner.restartRequested()
            }
        }
    }
}
