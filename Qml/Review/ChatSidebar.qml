pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Havrel
import "../UIKit"
import "../Components"

// The review screen's side panel: "Summary & chat", the turns picked for copying, each
// turn's menu, and the note that confirms a copy.
Rectangle {
    id: sidebar
    objectName: "chatSidebar"
    visible: sidebar.screen.chatPanelVisible

    // The review screen: the turns and the summary the panel shows.
    required property var screen
    readonly property alias panel: chatPanel

    // Picked turns for copying or export: turn indexes, and summaryIndex for the summary.
    readonly property int summaryIndex: -1
    readonly property int noAnchor: -2
    property bool selectionMode: false
    property var selection: ({})
    property int selectionAnchor: noAnchor
    readonly property var turns: screen.chatMessagesModel
    readonly property bool hasSummary: screen.summaryContent.length > 0
    readonly property int selectionCount: Object.keys(selection).length
    readonly property int selectableCount: turns.length + (hasSummary ? 1 : 0)
    readonly property int selectedTurnCount: Object.keys(selection).filter(k => Number(k) >= 0).length

    function openMessageMenu(index) {
        chatMessageMenu.turnIndex = index
        chatMessageMenu.popup()
    }

    function isSelected(index) {
        return selection[index] === true
    }

    function toggleSelection(index, extend) {
        const picked = Object.assign({}, selection)
        if (extend && selectionAnchor !== noAnchor) {
            const from = Math.min(selectionAnchor, index)
            const to = Math.max(selectionAnchor, index)
            for (let i = from; i <= to; ++i)
                picked[i] = true
        } else if (picked[index] === true) {
            delete picked[index]
            selectionAnchor = index
        } else {
            picked[index] = true
            selectionAnchor = index
        }
        selection = picked
        if (Object.keys(picked).length === 0)
            exitSelection()
    }

    function selectAll() {
        const picked = {}
        if (hasSummary)
            picked[summaryIndex] = true
        for (let i = 0; i < turns.length; ++i)
            picked[i] = true
        selection = picked
        selectionAnchor = turns.length > 0 ? turns.length - 1 : summaryIndex
        selectionMode = true
    }

    function sortedSelection() {
        return Object.keys(selection).map(Number).sort((a, b) => a - b)
    }

    function copySelected() {
        if (selectionCount === 0)
            return
        copyIndices(sortedSelection())
        exitSelection()
    }

    function enterSelection() {
        selection = ({})
        selectionAnchor = noAnchor
        selectionMode = true
    }

    function exitSelection() {
        selectionMode = false
        selection = ({})
        selectionAnchor = noAnchor
    }

    function enterSelectionAt(index) {
        const picked = {}
        picked[index] = true
        selection = picked
        selectionAnchor = index
        selectionMode = true
    }

    function pairIndices(index) {
        if (index < 0 || index >= turns.length)
            return null
        if (turns[index].role === "user")
            return index + 1 < turns.length && turns[index + 1].role !== "user" ? [index, index + 1] : null
        return index > 0 && turns[index - 1].role === "user" ? [index - 1, index] : null
    }

    // A turn's text as copied and exported: an answer is the model's text, a question the
    // user's own, kept whole.
    function turnText(turn) {
        const content = String(turn.content ?? "")
        return (turn.role === "user" ? ReviewText.questionWithoutImages(content) : ReviewText.withoutImages(content)).trim()
    }

    function messagesAsText(indices) {
        const parts = []
        for (let i = 0; i < indices.length; ++i) {
            const index = indices[i]
            if (index === summaryIndex) {
                const summary = ReviewText.withoutImages(screen.summaryContent).trim()
                if (summary.length > 0)
                    parts.push(qsTr("Summary") + "\n\n" + summary)
                continue
            }
            const turn = turns[index]
            const text = turn ? turnText(turn) : ""
            if (text.length > 0)
                parts.push((turn.role === "user" ? qsTr("Q:") : qsTr("A:")) + " " + text)
        }
        return parts.join("\n\n")
    }

    function showCopyToast(count) {
        chatCopyToast.messageCount = count
        chatCopyToast.opacity = 1
        chatCopyToastTimer.restart()
    }

    // Through C++: the clipboard is set without taking the keyboard focus from anything.
    function copyIndices(indices) {
        if (!indices || indices.length === 0)
            return
        if (ReviewText.copyText(messagesAsText(indices) ?? ""))
            showCopyToast(indices.length)
    }

    // The stored conversation of the open recording, without blank entries.
    // What the library does not keep of a recording's chat, kept for this session: the
    // question being written, and each question that got no answer with its error
    // ("failed" turns), placed after the stored turns that came before it.
    property var keptChats: ({})

    function keepChat(recordingId, draft) {
        if (recordingId <= 0)
            return
        const failed = []
        let stored = 0
        for (const turn of turns) {
            if (turn.failed === true)
                failed.push({ after: stored, turn: turn })
            else
                ++stored
        }
        const kept = Object.assign({}, keptChats)
        if (failed.length === 0 && draft.length === 0)
            delete kept[recordingId]
        else
            kept[recordingId] = { draft: draft, failed: failed }
        keptChats = kept
    }

    function keptDraft(recordingId) {
        return keptChats[recordingId]?.draft ?? ""
    }

    // The stored turns with the failed ones kept for the recording back in their places;
    // those after turns that are no longer stored (the chat was cleared) are gone.
    function turnsWithKept(recordingId) {
        const stored = storedTurns()
        const failed = keptChats[recordingId]?.failed ?? []
        const result = []
        let next = 0
        for (let i = 0; i <= stored.length; ++i) {
            while (next < failed.length && failed[next].after === i)
                result.push(failed[next++].turn)
            if (i < stored.length)
                result.push(stored[i])
        }
        return result
    }

    // An answer that failed: the question and the error stay together, marked as failed.
    function appendFailedAnswer(text, extra) {
        const current = turns.slice()
        const last = current.length - 1
        if (last >= 0 && current[last].role === "user")
            current[last] = Object.assign({}, current[last], { failed: true })
        current.push(Object.assign({ role: "assistant", content: text, failed: true }, extra || {}))
        screen.chatMessagesModel = current
    }

    function storedTurns() {
        const history = screen.chatEngine ? (screen.chatEngine.loadChatHistory() || []) : []
        const turns = []
        for (let i = 0; i < history.length; ++i) {
            const entry = history[i]
            if (entry && String(entry.content ?? "").trim().length > 0)
                turns.push({ role: entry.role, content: entry.content })
        }
        return turns
    }

    // The chat as a section of a document: the picked turns, or all of them.
    function chatMarkdown() {
        let indices = sortedSelection().filter(i => i >= 0)
        if (indices.length === 0)
            indices = turns.map((turn, i) => i)
        const parts = []
        for (const index of indices) {
            const turn = turns[index]
            const text = turn ? turnText(turn) : ""
            if (text.length === 0)
                continue
            if (turn.role !== "user") {
                parts.push(text)
                continue
            }
            // Each paragraph bold on its own: one pair across a blank line shows the asterisks.
            const paragraphs = text.split(/\n\s*\n/).map(p => p.trim()).filter(p => p.length > 0)
            parts.push(paragraphs.map(p => "**" + ReviewText.escapeMarkdown(p) + "**").join("\n\n"))
        }
        return parts.join("\n\n")
    }

    // The summary's and an answer's own Copy: the raw Markdown, as every model text is
    // kept (one stored before that clean-up included).
    function copyMessage(text) {
        if (ReviewText.copyText(ReviewText.cleanModelText(text ?? "").trim()))
            showCopyToast(1)
    }

    color: Colors.surfaceLight
    border.width: 1
    border.color: Colors.borderLight

    SummaryChatPanel {
        id: chatPanel
        objectName: "summaryChatPanel"
        anchors.fill: parent
        anchors.rightMargin: 40
        anchors.topMargin: 30
        anchors.bottomMargin: 4
        anchors.leftMargin: 0
        screen: sidebar.screen
    }

    // Over the bottom of the chat card, clear of the composer.
    Rectangle {
        id: chatCopyToast
        objectName: "chatCopyToast"
        property int messageCount: 1
        opacity: 0
        visible: opacity > 0
        z: 10
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -chatPanel.anchors.rightMargin / 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: chatPanel.anchors.bottomMargin + 72
        width: toastRow.implicitWidth + 24
        height: toastRow.implicitHeight + 16
        radius: 10
        color: Colors.backgroundDark
        Behavior on opacity { NumberAnimation { duration: 160 } }
        Row {
            id: toastRow
            anchors.centerIn: parent
            spacing: 8
            Rectangle {
                width: 8
                height: 8
                radius: 4
                color: Colors.success
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "chatCopyToastText"
                text: qsTr("%Ln message(s) copied", "", chatCopyToast.messageCount)
                color: Colors.white
                font.family: Typography.fontFamily
                font.pixelSize: Typography.smallSize
            }
        }
    }

    AppMenu {
        id: chatMessageMenu
        objectName: "chatMessageMenu"
        property int turnIndex: sidebar.noAnchor
        readonly property var pair: turnIndex >= 0 ? sidebar.pairIndices(turnIndex) : null
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize

        MenuItem {
            text: qsTr("Copy")
            height: 32
            onTriggered: sidebar.copyIndices([chatMessageMenu.turnIndex])
        }
        MenuItem {
            text: qsTr("Copy question and answer")
            visible: chatMessageMenu.pair !== null
            height: visible ? 32 : 0
            onTriggered: sidebar.copyIndices(chatMessageMenu.pair)
        }
        MenuItem {
            text: qsTr("Select messages")
            height: 32
            onTriggered: sidebar.enterSelectionAt(chatMessageMenu.turnIndex)
        }
    }

    Timer {
        id: chatCopyToastTimer
        interval: 1500
        onTriggered: chatCopyToast.opacity = 0
    }

    Shortcut {
        sequence: "Escape"
        enabled: sidebar.selectionMode && sidebar.screen.visible
        onActivated: sidebar.exitSelection()
    }
}
