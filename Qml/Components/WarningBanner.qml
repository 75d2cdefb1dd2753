import QtQuick
import QtQuick.Layouts
import "../UIKit"

// A full-width notice in the warning style with one secondary button beside its text.
Rectangle {
    id: banner

    property string text: ""
    property string buttonText: ""

    signal buttonClicked()

    implicitHeight: bannerRow.implicitHeight + 24
    color: Colors.warningBg
    radius: 8
    border.width: 1
    border.color: Colors.warningBorder

    RowLayout {
        id: bannerRow
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        Text {
            objectName: "bannerText"
            Layout.fillWidth: true
            text: banner.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.warningText
        }
        AppButton {
            objectName: "bannerButton"
            text: banner.buttonText
            buttonType: AppButton.ButtonType.Secondary
            onClicked: banner.buttonClicked()
        }
    }
}
