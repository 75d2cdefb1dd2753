import QtQuick
import Havrel
import "../UIKit"

// A small action written as text: "Select", "Clear questions", "Cancel".
Text {
    id: link

    signal clicked()

    font.family: Typography.fontFamily
    font.pixelSize: Typography.smallSize
    color: mouse.containsMouse ? Colors.textPrimary : Colors.textSecondary

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
