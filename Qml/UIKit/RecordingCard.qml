import QtQuick
import QtQuick.Layouts
import QtQuick.Effects

// The grid tile of one recording. Presentational: the host binds plain properties and
// handles the three signals. Every card has the same height, whatever its text.
Rectangle {
    id: card

    property string title: ""
    property string description: ""
    property string date: ""
    property string duration: ""
    property string recordingType: "transcription"
    property bool hasTranscription: false
    property bool hasSummary: false
    property string statusText: ""
    property color accentColor: recordingType === "transcription" ? Colors.blue : Colors.teal
    readonly property int descriptionLines: 3
    property bool _buttonsVisible: cardHover.containsMouse || renameArea.containsMouse
                                   || deleteArea.containsMouse

    signal clicked()
    signal renameClicked()
    signal deleteClicked()

    color: Colors.white
    radius: 12
    border.width: 1
    border.color: Colors.borderLight
    implicitWidth: 360
    implicitHeight: cardContent.implicitHeight + 40

    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.effect: MultiEffect {
        shadowEnabled: true
        shadowColor: Colors.shadowBlack
        shadowBlur: 0.2
        shadowVerticalOffset: 2
        shadowHorizontalOffset: 0
    }
    PlainShadow {
        radius: card.radius
        color: Colors.shadowBlack
        verticalOffset: 2
    }

    // Three lines of the description's font: the font metrics' line spacing is a pixel short
    // of what a text item draws, and three times it cut off the third line.
    Text {
        id: threeLines
        visible: false
        text: "X\nX\nX"
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
    }

    // Above the content (which takes no input) and parent of the two buttons, so the card
    // keeps the pointer while it moves onto a button.
    MouseArea {
        id: cardHover
        anchors.fill: parent
        z: 10
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: card.border.color = card.accentColor
        onExited: card.border.color = Colors.borderLight
        onClicked: card.clicked()

        Rectangle {
            id: renameButton
            objectName: "renameButton"
            z: 10
            width: 28
            height: 28
            radius: 14
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.right: deleteButton.left
            anchors.rightMargin: 4
            color: renameArea.containsMouse ? Colors.borderLight : "transparent"
            visible: card._buttonsVisible

            Text {
                anchors.centerIn: parent
                text: "\u270E"
                font.pixelSize: Typography.bodySize
                color: Colors.textSecondary
            }

            MouseArea {
                id: renameArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: mouse => {
                    mouse.accepted = true
                    card.renameClicked()
                }
            }
        }

        Rectangle {
            id: deleteButton
            objectName: "deleteButton"
            z: 10
            width: 28
            height: 28
            radius: 14
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 10
            color: deleteArea.containsMouse ? Colors.errorLighter : "transparent"
            visible: card._buttonsVisible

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
                id: deleteArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: mouse => {
                    mouse.accepted = true
                    card.deleteClicked()
                }
            }
        }
    }

    ColumnLayout {
        id: cardContent
        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                radius: 8
                color: Colors.iconBackground

                Image {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    sourceSize: Qt.size(16, 16)
                    source: card.recordingType === "meeting" ? "qrc:/Images/General/AppRecording.png"
                                                             : "qrc:/Images/General/MicrophoneRecording.png"
                    fillMode: Image.PreserveAspectFit
                    mipmap: true
                }
            }

            // Preferred width 0: a long title never pushes the status corner.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                spacing: 2

                Text {
                    objectName: "titleText"
                    Layout.fillWidth: true
                    text: card.title
                    textFormat: Text.PlainText
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                    elide: Text.ElideRight
                }

                // Elided with the title: its length must not push the title under the status.
                Text {
                    objectName: "dateText"
                    Layout.fillWidth: true
                    text: card.duration !== "" ? card.date + " - " + card.duration : card.date
                    elide: Text.ElideRight
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    color: Colors.textSecondary
                }
            }

            // Made transparent rather than hidden under the buttons, so the title keeps its width.
            RowLayout {
                objectName: "statusGroup"
                Layout.alignment: Qt.AlignTop
                Layout.rightMargin: -6
                spacing: 6
                opacity: card._buttonsVisible ? 0 : 1

                // A long status ("Waiting for the speech model, whose file can't be used")
                // wraps within three fifths of the card, leaving the title its room, in two
                // lines at most: the cards all have the height of one without a status.
                Text {
                    objectName: "statusLine"
                    visible: card.statusText !== ""
                    Layout.maximumWidth: Math.round(cardContent.width * 0.6)
                    text: card.statusText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.captionSize
                    color: Colors.info
                }

                StatusChip {
                    objectName: "transcribedChip"
                    visible: card.statusText === "" && card.hasTranscription
                    label: qsTranslate("RecordingCard", "Transcribed")
                    tint: Colors.green
                    background: Colors.greenBg
                }

                StatusChip {
                    objectName: "summarizedChip"
                    visible: card.statusText === "" && card.hasSummary
                    label: qsTranslate("RecordingCard", "Summarized")
                    tint: Colors.blue
                    background: Colors.blueBg
                }
            }
        }

        Text {
            objectName: "descriptionText"
            Layout.fillWidth: true
            Layout.preferredHeight: threeLines.implicitHeight
            verticalAlignment: Text.AlignTop
            text: card.description
            textFormat: Text.PlainText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: card.descriptionLines
        }
    }
}
