import QtQuick
import QtQuick.Layouts
import "UIKit"

// The first-run model setup card over the window.
Rectangle {
    id: setupScreen

    property var modelSetupManager: null

    signal dismissed()

    color: Colors.overlayDark

    // The backdrop takes every click.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.centerIn: parent
        width: 480
        height: column.implicitHeight + 64
        radius: 12
        color: Colors.white

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 32
            spacing: 16

            Text {
                text: qsTr("Set up Tolvan's AI models")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.sectionHeadingSize
                font.weight: Font.DemiBold
                color: Colors.textPrimary
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Tolvan transcribes and summarizes on this computer. It needs its models for that.")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                color: Colors.textSecondary
            }
            RowLayout {
                spacing: 12
                AppButton {
                    objectName: "startSetupButton"
                    text: qsTr("Start Setup")
                    enabled: setupScreen.modelSetupManager !== null
                    onClicked: setupScreen.modelSetupManager.startDownloads("")
                }
                AppButton {
                    objectName: "setupLaterButton"
                    text: qsTr("Later")
                    buttonType: AppButton.ButtonType.Secondary
                    onClicked: setupScreen.dismissed()
                }
            }
        }
    }
}
