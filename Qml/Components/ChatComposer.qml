pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Havrel
import "../UIKit"

// The question field: grows with its text up to about five lines, Return sends,
// Shift+Return starts a new line; one round button sends, or stops a running answer.
Rectangle {
    id: composer

    property var chatEngine: null
    property bool transcriptReady: false
    property bool transcribing: false
    property alias text: chatInput.text
    readonly property alias input: chatInput
    readonly property bool generating: chatEngine !== null && chatEngine.generating === true
    readonly property bool loading: chatEngine !== null && chatEngine.loading === true

    // The field had the focus when a question went: it gets it back once it takes typing again.
    property bool refocus: false

    signal submitted(string text)

    function send() {
        refocus = chatInput.activeFocus
        submitted(chatInput.text)
    }

    implicitHeight: inputArea.height + 16
    radius: 16
    color: Colors.white
    border.width: 1
    border.color: chatInput.activeFocus ? Colors.blue : Colors.border

    ScrollView {
        id: inputArea
        objectName: "chatInputArea"
        x: 4
        y: 8
        width: chatSendButton.x - 8 - x
        height: Math.min(140, Math.max(36, (chatHint.visible ? chatHint.implicitHeight : chatInput.contentHeight) + 12))
        clip: true
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        AppTextArea {
            id: chatInput
            objectName: "chatInput"
            width: inputArea.availableWidth
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            selectByMouse: true
            enabled: !composer.loading
            onEnabledChanged: {
                if (enabled && composer.refocus) {
                    composer.refocus = false
                    forceActiveFocus()
                }
            }
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textPrimary
            background: null
            leftPadding: 10
            rightPadding: 6
            topPadding: 6
            bottomPadding: 6
            // The hint while the field is empty, drawn here rather than as the style's
            // placeholder, which floats onto the frame and is cut short in a narrow panel.
            Text {
                id: chatHint
                objectName: "chatHint"
                x: chatInput.leftPadding
                y: chatInput.topPadding
                width: chatInput.width - chatInput.leftPadding - chatInput.rightPadding
                visible: chatInput.length === 0 && chatInput.preeditText === ""
                text: composer.transcriptReady
                      ? qsTranslate("RecordingReviewScreen", "Ask about this meeting…")
                      : composer.transcribing
                        ? qsTranslate("RecordingReviewScreen", "You can ask once the transcript is ready…")
                        : qsTranslate("RecordingReviewScreen", "Transcribe this recording to ask about it")
                wrapMode: Text.WordWrap
                font: chatInput.font
                color: Colors.textSecondary
            }
            Keys.onPressed: event => {
                if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                        && !(event.modifiers & Qt.ShiftModifier)) {
                    event.accepted = true
                    composer.send()
                }
            }
        }
    }

    Rectangle {
        id: chatSendButton
        objectName: "chatSendButton"
        readonly property bool canSend: chatInput.text.trim().length > 0 && !composer.loading && composer.transcriptReady
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        width: 32
        height: 32
        radius: 16
        color: composer.generating ? Colors.textPrimary : (canSend ? Colors.blue : Colors.borderLight)
        Image {
            anchors.centerIn: parent
            source: composer.generating ? "qrc:/Images/General/StopLight.svg"
                                        : (chatSendButton.canSend ? "qrc:/Images/General/SendLight.svg"
                                                                  : "qrc:/Images/General/Send.svg")
            sourceSize.width: 32
            sourceSize.height: 32
            width: composer.generating ? 14 : 18
            height: width
            fillMode: Image.PreserveAspectFit
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: composer.generating || chatSendButton.canSend ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (composer.generating)
                    composer.chatEngine.stopGeneration()
                else
                    composer.send()
            }
        }
    }
}
