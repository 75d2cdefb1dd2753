import QtQuick
import QtQuick.Layouts
import QtMultimedia
import "../UIKit"

// Keeps the review screen's player visible and controllable after that screen is left. It
// drives that very player; the host decides when the strip shows.
Rectangle {
    id: strip

    // The review screen's MediaPlayer (or any object with its members).
    property var player: null
    property string title: ""

    signal openRequested()

    readonly property bool playing: player !== null && player.playbackState === MediaPlayer.PlayingState
    readonly property real progress: player !== null && player.duration > 0 ? player.position / player.duration : 0
    readonly property bool seekHovered: seekArea.containsMouse || seekArea.pressed

    function formatTime(milliseconds) {
        let seconds = Math.floor(milliseconds / 1000)
        const minutes = Math.floor(seconds / 60)
        seconds = seconds % 60
        return minutes + ":" + (seconds < 10 ? "0" : "") + seconds
    }

    implicitWidth: 600
    implicitHeight: 40
    color: Colors.blueBg

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 20
        spacing: 12

        Rectangle {
            objectName: "playButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            radius: 14
            color: Colors.blue

            Image {
                anchors.centerIn: parent
                source: strip.playing ? "qrc:/Images/General/Pause.svg" : "qrc:/Images/General/Play.svg"
                sourceSize.width: 14
                sourceSize.height: 14
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (!strip.player)
                        return
                    if (strip.playing)
                        strip.player.pause()
                    else
                        strip.player.play()
                }
            }
        }

        Text {
            objectName: "titleText"
            Layout.fillWidth: true
            text: strip.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textPrimary

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: strip.openRequested()
            }
        }

        Text {
            objectName: "timeLabel"
            text: strip.player ? strip.formatTime(strip.player.position) + " / "
                                 + strip.formatTime(strip.player.duration)
                               : ""
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
        }

        Item {
            objectName: "closeButton"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24

            Image {
                anchors.centerIn: parent
                width: 14
                height: 14
                sourceSize: Qt.size(14, 14)
                source: "qrc:/Images/General/Close.png"
                fillMode: Image.PreserveAspectFit
                mipmap: true
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (strip.player)
                        strip.player.stop()
                }
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Colors.borderLight
    }

    Rectangle {
        id: seekTrack
        objectName: "seekTrack"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: strip.seekHovered ? 4 : 2
        color: strip.seekHovered ? Colors.border : "transparent"

        Behavior on height {
            NumberAnimation {
                duration: 120
                easing.type: Easing.Linear
            }
        }

        // The position may run past the duration; the fill still ends at the track's end.
        Rectangle {
            objectName: "seekFill"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: seekTrack.width * Math.max(0, Math.min(1, strip.progress))
            color: Colors.blue
        }
    }

    MouseArea {
        id: seekArea
        objectName: "seekArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 8
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        enabled: strip.player !== null && strip.player.seekable && strip.player.duration > 0

        function seekTo(x) {
            const ratio = Math.max(0, Math.min(1, x / width))
            strip.player.position = Math.round(ratio * strip.player.duration)
        }

        onPressed: mouse => seekTo(mouse.x)
        onPositionChanged: mouse => {
            if (pressed)
                seekTo(mouse.x)
        }
    }
}
