import QtQuick
import QtQuick.Layouts
import "../UIKit"

// One setting: its label, an optional description and its controls below them.
ColumnLayout {
    id: row

    property string label: ""
    property string description: ""
    property string labelIcon: ""
    default property alias content: extraContent.data

    spacing: 4
    Layout.fillWidth: true

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Image {
            visible: row.labelIcon !== ""
            source: row.labelIcon
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            // Asked for at twice the shown size, so vector icons stay sharp on dense screens.
            sourceSize.width: 36
            sourceSize.height: 36
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Text {
            Layout.fillWidth: true
            text: row.label
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            font.weight: Font.DemiBold
            color: Colors.textPrimary
            wrapMode: Text.Wrap
        }
    }

    Text {
        objectName: "settingDescription"
        Layout.fillWidth: true
        visible: row.description !== ""
        text: row.description
        font.family: Typography.fontFamily
        font.pixelSize: Typography.bodySize
        color: Colors.textSecondary
        wrapMode: Text.Wrap
    }

    ColumnLayout {
        id: extraContent
        objectName: "extraContent"
        Layout.fillWidth: true
        spacing: 0
        visible: children.length > 0
    }
}
