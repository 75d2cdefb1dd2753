import QtQuick
import Havrel
import "../UIKit"

// Says when the other apps' sound is not being recorded while the microphone goes on.
Rectangle {
    id: banner

    required property var window

    readonly property string notice: window.audioManager.systemAudioNotice
    objectName: "systemAudioBanner"
    visible: window.currentScreen === "home" && window.audioManager.isActive && notice !== ""
    implicitHeight: visible ? column.implicitHeight + 16 : 0
    color: Colors.warningBg
    border.width: 1
    border.color: Colors.warningBorder

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 2

        Text {
            objectName: "systemAudioBannerText"
            width: parent.width
            wrapMode: Text.WordWrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.warningText
            text: banner.notice === "permission"
                  ? qsTr("Computer audio isn't being recorded: recording other apps is off for Tolvan. Your microphone is being recorded.")
                  : qsTr("Computer audio stopped. Recording continues with your microphone.")
        }
        Text {
            visible: banner.notice === "permission"
            text: qsTr("Enable for next time")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.underline: true
            color: Colors.warningText
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (banner.window.macAudioSetupManager)
                        banner.window.macAudioSetupManager.openScreenRecordingSettings()
                }
            }
        }
    }
}
