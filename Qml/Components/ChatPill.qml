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
    // A label longer than the widest pill goes on to further lines, where it would be cut.
    property bool wraps: false
    property bool selected: false
    property bool interactive: true
    readonly property bool hovered: mouse.containsMouse
    readonly property alias label: label

    signal clicked(var mouse)

    implicitWidth: Math.min(maximumWidth, label.implicitWidth + padX)
    implicitHeight: label.implicitHeight + padY
    // Round ends on one line; a pill of several lines keeps the same corners.
    radius: label.lineCount > 1 ? 14 : height / 2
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
        wrapMode: pill.wraps ? Text.Wrap : Text.NoWrap
        elide: pill.wraps ? Text.ElideNone : Text.ElideRight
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
