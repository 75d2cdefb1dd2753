import QtQuick
import Havrel
import "../UIKit"

// A side-panel pill: scope chips, suggested questions, source chips and the copy actions.
Rectangle {
    id: pill

    property string text: ""
    property int pixelSize: Typography.smallSize
    // Added to the label's size across and down.
    property real padX: 24
    property real padY: 14
    property real maximumWidth: Infinity
    property bool selected: false
    property bool interactive: true
    readonly property bool hovered: mouse.containsMouse
    readonly property alias label: label

    signal clicked(var mouse)

    implicitWidth: Math.min(maximumWidth, label.implicitWidth + padX)
    implicitHeight: label.implicitHeight + padY
    radius: height / 2
    border.width: 1
    border.color: selected ? Colors.textPrimary : Colors.border
    color: selected ? Colors.textPrimary
                    : (interactive && mouse.containsMouse ? Colors.iconBackground : Colors.surfaceLight)

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, pill.width - pill.padX)
        text: pill.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Typography.fontFamily
        font.pixelSize: pill.pixelSize
        color: pill.selected ? Colors.white : Colors.textPrimary
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: pill.interactive
        hoverEnabled: true
        cursorShape: pill.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: mouse => pill.clicked(mouse)
    }
}
