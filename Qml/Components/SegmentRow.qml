import QtQuick
import "../UIKit"

// One timed row of a transcript: its time range, the speaker chip where a speaker's run
// starts, and the text. Stored rows show their text as rich text that the screen has
// escaped; live rows show plain text and have no speaker.
Rectangle {
    id: row

    // A segment record, or a live row ({startTime, endTime, text}).
    property var segment: ({})
    property int segmentIndex: -1
    property bool live: false
    property string timeText: ""
    // For stored rows: the text as escaped rich text (with search highlights).
    property string richText: ""

    signal seekRequested(real seconds)
    signal speakerMenuRequested()

    readonly property string speakerName: segment.speakerName ?? ""
    readonly property bool isMe: speakerName === qsTr("Me")

    implicitHeight: rowColumn.implicitHeight + 24
    height: implicitHeight
    radius: 8
    color: rowMouse.containsMouse ? Colors.blueBg : "transparent"

    MouseArea {
        id: rowMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: row.live ? Qt.LeftButton : (Qt.LeftButton | Qt.RightButton)
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                row.speakerMenuRequested()
            else
                row.seekRequested(Number(row.segment.startTime ?? 0))
        }
    }

    Column {
        id: rowColumn
        x: 12
        y: 12
        width: row.width - 24
        spacing: 6

        Row {
            spacing: 8
            Text {
                objectName: "segmentTime"
                text: row.timeText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.smallSize
                font.weight: Font.DemiBold
                color: Colors.blue
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle {
                objectName: "speakerChip"
                visible: !row.live && row.segment.showSpeaker === true
                height: 18
                radius: 9
                width: chipLabel.implicitWidth + 12
                color: row.isMe ? Colors.blueBg : Colors.tealBg
                Text {
                    id: chipLabel
                    anchors.centerIn: parent
                    text: row.speakerName
                    textFormat: Text.PlainText
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    font.weight: Font.DemiBold
                    color: row.isMe ? Colors.blue : Colors.teal
                }
            }
        }

        Text {
            objectName: "segmentText"
            width: parent.width
            wrapMode: Text.Wrap
            // Rich, not styled, text: styled text drops the highlights' background colour.
            textFormat: row.live ? Text.PlainText : Text.RichText
            text: row.live ? String(row.segment.text ?? "") : row.richText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            lineHeight: 1.5
            color: Colors.textPrimary
        }
    }
}
