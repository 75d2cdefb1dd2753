pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import "../UIKit"

// The strip that shows an import under way: "Importing…" and, for several files, which
// one of how many. It takes no height while hidden.
Rectangle {
    id: banner

    required property var window

    readonly property int done: window.importDone
    readonly property int total: window.importTotal

    visible: window.currentScreen === "home" && window.importBusy
    implicitHeight: visible ? row.implicitHeight + 16 : 0
    color: Colors.blueBg

    RowLayout {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 8

        Text {
            objectName: "importingText"
            text: qsTr("Importing\u2026")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.weight: Font.DemiBold
            color: Colors.blue
        }
        Text {
            objectName: "importCounter"
            visible: banner.total > 1
            text: Math.min(banner.done + 1, banner.total) + " / " + banner.total
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.blue
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
