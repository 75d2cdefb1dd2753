import QtQuick

Rectangle {
    id: chip

    property string label: ""
    property color tint: Colors.textSecondary
    property color background: Colors.surfaceLight

    color: background
    radius: 12
    implicitHeight: 24
    implicitWidth: labelText.implicitWidth + 18

    Text {
        id: labelText
        anchors.centerIn: parent
        text: chip.label
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.weight: Font.DemiBold
        color: chip.tint
    }
}
