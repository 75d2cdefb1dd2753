import QtQuick
import QtQuick.Layouts
import Havrel 1.0
import "../UIKit"

// Follows, pauses, stops and cancels the running recording through `audioManager`. Starting
// is the host's: it needs permission checks and a capture mode.
Rectangle {
    id: toolbar

    enum RecordingMode {
        None,
        App,
        Mic
    }

    // The program's AudioManager, or a stand-in with its recording state (isActive, isPause,
    // isCanceled, isFinalizing, micSilent, appName) as the kit's tests and gallery give.
    required property var audioManager
    property int recordingSeconds: 0
    property int recordingMode: RecordingToolbar.RecordingMode.None

    signal startRecording()
    signal startMicRecording()
    signal pauseRecording()
    signal stopRecording()
    signal cancelRecording()

    function formatTime(seconds) {
        const h = Math.floor(seconds / 3600)
        const m = Math.floor((seconds % 3600) / 60)
        const r = seconds % 60
        const two = n => (n < 10 ? "0" : "") + n
        return h > 0 ? h + ":" + two(m) + ":" + two(r) : two(m) + ":" + two(r)
    }

    readonly property bool _active: toolbar.audioManager.isActive
    readonly property bool _running: toolbar.audioManager.isActive && !toolbar.audioManager.isPause

    implicitWidth: 1000
    implicitHeight: 80
    height: 80
    color: Colors.surfaceLight
    border.width: 1
    border.color: Colors.borderLight

    // Counts timer ticks, not audio. A restart after a pause waits a full second again.
    Timer {
        id: recordingTimer
        interval: 1000
        repeat: true
        running: toolbar._running
        onTriggered: toolbar.recordingSeconds += 1
    }

    DesktopSettings {
        id: desktopSettings
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 24

        Row {
            Layout.alignment: Qt.AlignVCenter
            spacing: 12

            Rectangle {
                id: statusDot
                objectName: "statusDot"
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                radius: 5
                color: toolbar._active ? Colors.error : Colors.textSecondary

                SequentialAnimation on opacity {
                    running: toolbar._running
                    loops: Animation.Infinite
                    NumberAnimation { from: 1.0; to: 0.3; duration: 500 }
                    NumberAnimation { from: 0.3; to: 1.0; duration: 500 }
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Text {
                    objectName: "titleText"
                    text: {
                        if (toolbar._active)
                            return toolbar.audioManager.isPause ? qsTranslate("RecordingToolbar", "Recording Paused")
                                                                : qsTranslate("RecordingToolbar", "Recording")
                        return toolbar.audioManager.isFinalizing ? qsTranslate("RecordingToolbar", "Saving recording…")
                                                                 : qsTranslate("RecordingToolbar", "Ready to Record")
                    }
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    font.weight: Font.Medium
                    color: toolbar._active ? Colors.textPrimary : Colors.textSecondary
                }

                Text {
                    objectName: "appNameText"
                    visible: toolbar.audioManager.appName !== ""
                    text: toolbar.audioManager.appName
                    textFormat: Text.PlainText
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    color: Colors.textSecondary
                }
            }
        }

        Rectangle {
            objectName: "timeChip"
            visible: toolbar._active
            Layout.preferredWidth: 100
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignVCenter
            radius: 8
            color: "#21D92D2D"
            border.width: 1
            border.color: Colors.red

            Text {
                objectName: "timeText"
                anchors.centerIn: parent
                text: toolbar.formatTime(toolbar.recordingSeconds)
                // The system's fixed-pitch font ("monospace" is its fontconfig name).
                font.family: "monospace"
                font.pixelSize: 16
                font.weight: Font.Medium
                color: Colors.textPrimary
            }
        }

        Text {
            id: silentNotice
            objectName: "silentNotice"
            visible: toolbar.audioManager.micSilent && toolbar.audioManager.isActive
            Layout.maximumWidth: 420
            Layout.alignment: Qt.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.StyledText
            // A link where a settings program can be opened, else what to check by hand.
            text: qsTranslate("RecordingToolbar", "No sound from the microphone.") + " "
                  + (desktopSettings.canOpenSoundSettings
                     ? "<a href=\"settings\">" + qsTranslate("RecordingToolbar", "Check microphone settings") + "</a>"
                     : qsTranslate("RecordingToolbar", "Check your sound settings."))
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.warningText
            linkColor: Colors.blue
            onLinkActivated: desktopSettings.openSoundSettings()

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: silentNotice.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Row {
            id: launchButtons
            objectName: "launchButtons"
            visible: !toolbar._active
            enabled: !toolbar.audioManager.isFinalizing
            opacity: enabled ? 1.0 : 0.5
            Layout.alignment: Qt.AlignVCenter
            spacing: 10

            readonly property real buttonWidth: Math.max(appContent.implicitWidth, micContent.implicitWidth) + 32

            Rectangle {
                objectName: "recordAppButton"
                width: launchButtons.buttonWidth
                height: 44
                radius: 10
                color: Colors.blue

                Row {
                    id: appContent
                    anchors.centerIn: parent
                    spacing: 8
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        source: "qrc:/Images/General/Speaker.png"
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        mipmap: true
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("RecordingToolbar", "Record from App")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        font.weight: Font.Normal
                        color: Colors.white
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        toolbar.recordingSeconds = 0
                        toolbar.recordingMode = RecordingToolbar.RecordingMode.App
                        toolbar.startRecording()
                    }
                }
            }

            Rectangle {
                objectName: "recordMicButton"
                width: launchButtons.buttonWidth
                height: 44
                radius: 10
                color: Colors.green

                Row {
                    id: micContent
                    anchors.centerIn: parent
                    spacing: 8
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        source: "qrc:/Images/General/VoiceNote.png"
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        mipmap: true
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("RecordingToolbar", "Microphone Recording")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        font.weight: Font.Normal
                        color: Colors.white
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        toolbar.recordingSeconds = 0
                        toolbar.recordingMode = RecordingToolbar.RecordingMode.Mic
                        toolbar.startMicRecording()
                    }
                }
            }
        }

        Row {
            objectName: "recordingControls"
            visible: toolbar._active
            Layout.alignment: Qt.AlignVCenter
            spacing: 8

            Rectangle {
                id: stopPauseSegment
                objectName: "stopPauseSegment"
                width: stopHalf.width + pauseHalf.width
                height: 36
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: Colors.red

                Rectangle {
                    id: stopHalf
                    objectName: "stopHalf"
                    anchors.left: parent.left
                    height: parent.height
                    width: stopLabel.implicitWidth + 32
                    radius: 8
                    color: Colors.red

                    // Squares off the right-hand corners: only the pill's outer corners are round.
                    Rectangle {
                        anchors.right: parent.right
                        width: 8
                        height: parent.height
                        color: Colors.red
                    }

                    Text {
                        id: stopLabel
                        anchors.centerIn: parent
                        text: qsTranslate("RecordingToolbar", "stop")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        font.weight: Font.Medium
                        color: Colors.white
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            toolbar.audioManager.isActive = false
                            toolbar.recordingSeconds = 0
                            toolbar.stopRecording()
                        }
                    }
                }

                Item {
                    id: pauseHalf
                    objectName: "pauseHalf"
                    anchors.left: stopHalf.right
                    height: parent.height
                    width: pauseLabel.implicitWidth + 32

                    Text {
                        id: pauseLabel
                        objectName: "pauseLabel"
                        anchors.centerIn: parent
                        text: toolbar.audioManager.isPause ? qsTranslate("RecordingToolbar", "resume")
                                                           : qsTranslate("RecordingToolbar", "pause")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        font.weight: Font.Medium
                        color: Colors.textPrimary
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            toolbar.audioManager.isPause = !toolbar.audioManager.isPause
                            toolbar.pauseRecording()
                        }
                    }
                }
            }

            Rectangle {
                objectName: "cancelButton"
                width: cancelLabel.implicitWidth + 32
                height: 36
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: Colors.borderLight

                Text {
                    id: cancelLabel
                    anchors.centerIn: parent
                    text: qsTranslate("RecordingToolbar", "Cancel")
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    font.weight: Font.Medium
                    color: Colors.textPrimary
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        toolbar.audioManager.isCanceled = true
                        toolbar.audioManager.isActive = false
                        toolbar.recordingSeconds = 0
                        toolbar.cancelRecording()
                    }
                }
            }
        }
    }
}
