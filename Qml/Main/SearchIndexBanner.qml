pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import "../UIKit"

// The strip that shows the search index being made anew after damage was found: how
// far it is, and that searching goes on meanwhile. It takes no height while hidden.
Rectangle {
    id: banner

    required property var window

    readonly property int progress: window.recordingManager ? window.recordingManager.searchIndexRepairProgress : -1

    visible: window.currentScreen === "home" && progress >= 0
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
            objectName: "searchIndexProgress"
            text: qsTr("Repairing the search index\u2026 %1%").arg(banner.progress)
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.weight: Font.DemiBold
            color: Colors.blue
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Search still finds every recording meanwhile, only more slowly.")
            elide: Text.ElideRight
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.blue
        }
    }
}
