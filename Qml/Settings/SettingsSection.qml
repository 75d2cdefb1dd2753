import QtQuick
import QtQuick.Layouts
import "../UIKit"

// A titled card of the settings page; its children stand in the card's column.
ColumnLayout {
    id: section

    property string sectionTitle: ""
    property string sectionIcon: ""
    default property alias content: contentArea.data

    spacing: 16
    Layout.fillWidth: true
    Layout.leftMargin: 40
    Layout.rightMargin: 40

    RowLayout {
        spacing: 12
        Image {
            visible: section.sectionIcon !== ""
            source: section.sectionIcon
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            sourceSize.width: 40
            sourceSize.height: 40
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Text {
            text: section.sectionTitle
            font.family: Typography.fontFamily
            font.pixelSize: Typography.sectionHeadingSize
            font.weight: Font.DemiBold
            color: Colors.textPrimary
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: contentArea.implicitHeight + 48
        radius: 16
        color: Colors.surfaceLight
        border.width: 1
        border.color: Colors.borderLight

        ColumnLayout {
            id: contentArea
            anchors.fill: parent
            anchors.margins: 24
            spacing: 0
        }
    }
}
