import QtQuick
import QtQuick.Layouts
import "UIKit"

// The settings page: its header with the way back. The sections come with the settings
// screen's own work.
Rectangle {
    id: settingsScreen
    objectName: "settingsScreen"

    signal closeRequested()

    // Scrolls so that the AI models section is at the top.
    function scrollToModels() {
    }

    color: Colors.surfaceLight

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 40
        spacing: 20

        RowLayout {
            spacing: 16
            AppButton {
                objectName: "settingsBackButton"
                text: qsTr("Back")
                buttonType: AppButton.ButtonType.Secondary
                onClicked: settingsScreen.closeRequested()
            }
            Text {
                text: qsTr("Settings")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.sectionHeadingSize
                font.weight: Font.DemiBold
                color: Colors.textPrimary
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
