import QtQuick

// The shadow of a card or button where the window is drawn without shaders (Qt's
// software renderer leaves MultiEffect out, and an item whose layer has an effect it
// cannot draw is not drawn at all). Two rounded rectangles below the item, offset
// down, stand in for the blur. Put it in the item; it shows only there.
Item {
    id: shadow
    property real radius: 0
    property color color: "#000000"
    property real verticalOffset: 2
    property bool active: true

    objectName: "plainShadow"
    anchors.fill: parent
    z: -1
    visible: active && GraphicsInfo.api === GraphicsInfo.Software

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        anchors.topMargin: shadow.verticalOffset - 1
        anchors.bottomMargin: -shadow.verticalOffset - 2
        radius: shadow.radius + 2
        color: shadow.color
        opacity: 0.35
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        anchors.topMargin: shadow.verticalOffset
        anchors.bottomMargin: -shadow.verticalOffset
        radius: shadow.radius + 1
        color: shadow.color
        opacity: 0.7
    }
}
