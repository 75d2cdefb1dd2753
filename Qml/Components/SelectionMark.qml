import QtQuick
import Havrel
import "../UIKit"

// The band and check circle of a picked summary or turn.
Item {
    id: mark

    property bool picking: false
    property bool selected: false
    // Where the circle sits from the top of the turn.
    property real circleTop: 2

    Rectangle {
        objectName: "selectionBand"
        x: -8
        y: -6
        width: mark.width + 16
        height: mark.height + 12
        radius: 10
        color: Colors.blueBg
        visible: mark.selected
    }

    Rectangle {
        objectName: "checkCircle"
        visible: mark.picking
        y: mark.circleTop
        width: 18
        height: 18
        radius: 9
        color: mark.selected ? Colors.blue : "transparent"
        border.width: 1
        border.color: mark.selected ? Colors.blue : Colors.border
        Text {
            anchors.centerIn: parent
            visible: mark.selected
            text: "✓"
            color: Colors.white
            font.pixelSize: 11
            font.weight: Font.DemiBold
        }
    }
}
