import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import "../UIKit"

// Play and pause, the position slider and the times of the screen's one media player.
Rectangle {
    id: strip
    objectName: "playerStrip"

    property MediaPlayer player: null
    // A take records the default output's monitor: nothing plays meanwhile.
    property bool playbackBlocked: false

    signal playPauseRequested()

    readonly property bool playing: player !== null && player.playbackState === MediaPlayer.PlayingState

    // Minutes, a colon and two-digit seconds; minutes are not folded into hours.
    function formatTime(milliseconds) {
        let seconds = Math.max(0, Math.floor(milliseconds / 1000))
        const minutes = Math.floor(seconds / 60)
        seconds = seconds % 60
        return minutes + ":" + (seconds < 10 ? "0" : "") + seconds
    }

    implicitHeight: 80
    color: Colors.surfaceLight
    radius: 12
    border.width: 1
    border.color: Colors.borderLight

    RowLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        Rectangle {
            id: playButton
            objectName: "playButton"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            radius: 24
            color: Colors.blue
            opacity: playMouse.enabled ? 1 : 0.5
            Image {
                objectName: strip.playing ? "pauseIcon" : "playIcon"
                anchors.centerIn: parent
                source: strip.playing ? "qrc:/Images/General/Pause.svg" : "qrc:/Images/General/Play.svg"
                sourceSize.width: 16
                sourceSize.height: 16
            }
            MouseArea {
                id: playMouse
                objectName: "playMouse"
                enabled: !strip.playbackBlocked
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: strip.playPauseRequested()
            }
            // The disabled button still answers hovering with the reason.
            HoverHandler {
                id: playHover
            }
            ToolTip.visible: strip.playbackBlocked && playHover.hovered
            ToolTip.delay: 300
            ToolTip.text: qsTr("Playback is paused while recording.")
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Slider {
                id: audioSlider
                objectName: "audioSlider"
                Layout.fillWidth: true
                from: 0
                to: 100
                value: 0
                padding: 0
                implicitHeight: 16
                background: Rectangle {
                    x: audioSlider.leftPadding
                    y: audioSlider.topPadding + audioSlider.availableHeight / 2 - height / 2
                    width: audioSlider.availableWidth
                    height: 4
                    radius: 2
                    color: Colors.borderLight
                    Rectangle {
                        width: audioSlider.visualPosition * parent.width
                        height: parent.height
                        radius: 2
                        color: Colors.blue
                    }
                }
                handle: Rectangle {
                    x: audioSlider.leftPadding + audioSlider.visualPosition * (audioSlider.availableWidth - width)
                    y: audioSlider.topPadding + audioSlider.availableHeight / 2 - height / 2
                    width: 12
                    height: 12
                    radius: 6
                    color: Colors.white
                    border.width: 2
                    border.color: Colors.blue
                }
                onMoved: {
                    if (strip.player)
                        strip.player.position = value
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "positionText"
                    text: strip.formatTime(strip.player ? strip.player.position : 0)
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    color: Colors.textSecondary
                }
                Item {
                    Layout.fillWidth: true
                }
                Text {
                    id: durationText
                    objectName: "durationText"
                    text: strip.formatTime(strip.player ? strip.player.duration : 0)
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    color: Colors.textSecondary
                }
            }
        }
    }

    // The slider follows the player once its duration is known.
    Connections {
        target: strip.player
        function onPositionChanged() {
            if (strip.player.duration > 0 && !audioSlider.pressed)
                audioSlider.value = strip.player.position
        }
        function onDurationChanged() {
            if (strip.player.duration > 0)
                audioSlider.to = strip.player.duration
        }
    }
}
