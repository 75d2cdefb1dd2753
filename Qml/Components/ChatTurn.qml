pragma ComponentBehavior: Bound
import QtQuick
import Havrel
import "../UIKit"

// One turn of the chat: a question as a bubble on the right, an answer as Markdown with
// the recordings it cites and a copy pill on hover. Picked by a click in selection mode.
Item {
    id: chatTurn

    property var screen: null
    property var message: ({})
    property int turnIndex: -1

    readonly property bool isUser: message.role === "user"
    readonly property bool selecting: screen !== null && screen.chatSelectionMode
    readonly property bool selected: selecting && screen.chatSelection[turnIndex] === true
    readonly property real gutter: selecting ? 32 : 0

    height: isUser ? userBubble.height : assistantBlock.height

    SelectionMark {
        anchors.fill: parent
        picking: chatTurn.selecting
        selected: chatTurn.selected
        circleTop: 2
    }

    Rectangle {
        id: userBubble
        objectName: "userBubble"
        visible: chatTurn.isUser
        anchors.right: parent.right
        width: Math.min(userText.implicitWidth + 28, chatTurn.width * 0.78)
        height: userText.height + 20
        radius: 16
        color: Colors.iconBackground
        Text {
            id: userText
            objectName: "userText"
            x: 14
            y: 10
            width: userBubble.width - 28
            text: chatTurn.isUser ? String(chatTurn.message.content ?? "") : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            lineHeight: 1.4
            color: Colors.textPrimary
        }
    }

    Item {
        id: assistantBlock
        objectName: "assistantBlock"
        visible: !chatTurn.isUser
        x: chatTurn.gutter
        width: chatTurn.width - chatTurn.gutter
        height: visible ? copyRow.y + copyRow.height : 0

        readonly property var citations: {
            const engine = chatTurn.screen ? chatTurn.screen.chatEngine : null
            if (chatTurn.isUser || !engine || typeof engine.citationsFor !== "function")
                return []
            return engine.citationsFor(String(chatTurn.message.content ?? "")) || []
        }

        ModelMarkdownText {
            id: assistantText
            objectName: "assistantText"
            width: parent.width
            markdown: chatTurn.isUser ? "" : String(chatTurn.message.content ?? "")
            lineHeight: 1.5
        }

        MouseArea {
            id: assistantHover
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
        }

        Flow {
            id: sourcesFlow
            objectName: "sourcesFlow"
            y: assistantText.height + 6
            width: parent.width
            spacing: 6
            visible: assistantBlock.citations.length > 0
            height: visible ? implicitHeight : 0
            Repeater {
                model: assistantBlock.citations
                delegate: ChatPill {
                    required property var modelData
                    objectName: "sourceChip"
                    padX: 20
                    padY: 10
                    maximumWidth: assistantBlock.width
                    text: "#" + modelData.id + "  " + modelData.title
                    onClicked: {
                        if (modelData.id !== chatTurn.screen.currentRecordingId)
                            chatTurn.screen.loadRecording(modelData.id)
                    }
                }
            }
        }

        Row {
            id: copyRow
            objectName: "copyRow"
            y: (sourcesFlow.visible ? sourcesFlow.y + sourcesFlow.height : assistantText.height) + 4
            opacity: assistantHover.containsMouse || copyPill.hovered ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
            ChatPill {
                id: copyPill
                objectName: "answerCopyPill"
                text: qsTranslate("RecordingReviewScreen", "Copy")
                onClicked: chatTurn.screen.copyChatMessageToClipboard(chatTurn.message.content)
            }
        }
    }

    // Over the content: in selection mode a click anywhere on the turn picks it.
    MouseArea {
        objectName: "turnPickArea"
        anchors.fill: parent
        enabled: chatTurn.selecting
        acceptedButtons: Qt.LeftButton
        onClicked: mouse => chatTurn.screen.toggleChatSelection(chatTurn.turnIndex,
                                                                (mouse.modifiers & Qt.ShiftModifier) !== 0)
    }

    MouseArea {
        anchors.fill: parent
        enabled: !chatTurn.selecting
        acceptedButtons: Qt.RightButton
        onClicked: chatTurn.screen.openChatMessageMenu(chatTurn.turnIndex)
    }
}
