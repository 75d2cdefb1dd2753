import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// The "Summary & chat" panel on a real library and queue, with a chat engine that the
// tests drive through the real engine's properties and signal order. Files of the chat's
// tests build on it: `chat` is the engine, `screen` the review screen.
TestCase {
    width: 1300
    height: 820
    visible: true
    when: windowShown

    readonly property alias chat: chatStub
    readonly property alias screen: reviewScreen

    QtObject {
        id: chatStub
        property bool generating: false
        property bool loading: false
        property string scope: "recording"
        property int folderId: 0
        property string folderName: ""
        property string contextMode: ""
        property var searchedRecordings: []
        property bool hasTranscript: true
        property var history: []
        property var sent: []
        property int stops: 0
        property var bound: []
        signal tokenReceived(string token)
        signal responseReady(string text)
        signal generationComplete()
        signal errorOccurred(string error)
        function setTranscriptionContext(text, id) {
            bound = bound.concat([id])
            generating = false
            loading = false
        }
        function loadChatHistory() { return history }
        function sendMessage(text) {
            sent = sent.concat([text])
            generating = true
            loading = true
        }
        function stopGeneration() { stops += 1 }
        function clearHistory() {
            generating = false
            loading = false
            history = []
        }
        function citationsFor(answer) { return [] }
    }

    RecordingReviewScreen {
        id: reviewScreen
        anchors.fill: parent
        recordingManager: testLibrary.recordingManager
        processingQueueManager: panelRig.processingQueueManager
        summaryManager: panelRig.summaryManager
        chatEngine: chat
    }

    property var store: testLibrary.recordingManager

    function seg(start, end, text, speaker) {
        return { start: start, end: end, text: text, speaker: speaker ?? "" }
    }
    function child(name) {
        return findChild(screen, name)
    }
    function shown(name) {
        const item = child(name)
        return item !== null && item.visible
    }
    // Test events carry made-up times, so two presses on one spot make a double click
    // (and a button then ignores the second): every other click lands 16 px further.
    property int clicks: 0
    function spot(item) {
        const x = item.width / 2 + (++clicks % 2 === 0 ? 8 : -8)
        return Math.max(1, Math.min(item.width - 1, x))
    }
    function click(item, modifiers) {
        tryVerify(() => item.visible && item.width > 0)
        waitForRendering(screen)
        mouseClick(item, spot(item), Math.min(item.height / 2, 10), Qt.LeftButton, modifiers ?? Qt.NoModifier)
    }
    function turnItems() {
        const column = child("chatMessagesColumn")
        const found = []
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].objectName === "chatTurn")
                found.push(column.children[i])
        }
        return found.sort((a, b) => a.turnIndex - b.turnIndex)
    }
    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }
    // The end of an answer in the engine's order: the rest of the text, generating off,
    // the finished answer (when there is one), the end.
    function finishAnswer(pieces, final) {
        chat.loading = false
        for (const p of pieces)
            chat.tokenReceived(p)
        chat.generating = false
        if (final !== undefined)
            chat.responseReady(final)
        chat.generationComplete()
    }
    function open(spec) {
        const id = testLibrary.add(Object.assign({ title: "Chat", segments: [seg(0, 4, "We ship on Friday.", "me")] }, spec))
        verify(screen.loadRecording(id))
        return id
    }
    function input() {
        return child("chatInput")
    }
    // A picture of the item for looking at; it must show something.
    function shoot(item, name) {
        waitForRendering(item)
        const path = testLibrary.screenshotPath(name)
        grabImage(item).save(path)
        verify(!testLibrary.isBlank(path), name + " is blank")
    }

    function init() {
        screen.visible = true
        screen.chatPanelVisible = true
        screen.includeChatInExport = false
        chat.generating = false
        chat.loading = false
        chat.scope = "recording"
        chat.folderId = 0
        chat.folderName = ""
        chat.contextMode = ""
        chat.searchedRecordings = []
        chat.hasTranscript = true
        chat.history = []
        chat.sent = []
        chat.stops = 0
        chat.bound = []
        AppSettings.autoSummarize = true
    }

    // A right-click on the field opens the kit's edit menu, drawn in the window with its
    // own background (the style's menu was a black box on the software renderer) and its
    // entries; `root` is the item the test window shows.
    function verifyEditMenuDrawn(field, root) {
        field.forceActiveFocus()
        mouseClick(field, Math.min(20, field.width / 2), Math.min(12, field.height / 2), Qt.RightButton)
        const menu = field.ContextMenu.menu
        tryCompare(menu, "opened", true)
        waitForRendering(root)
        const image = grabImage(root)
        const background = menu.background
        const at = background.mapToItem(root, 4, background.height / 2)
        const seen = image.pixel(at.x, at.y)
        const own = background.color
        const texts = []
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).text)
                texts.push(menu.itemAt(i).text)
        }
        menu.close()
        tryCompare(menu, "visible", false)
        compare(texts, ["Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"])
        for (const channel of ["r", "g", "b"])
            verify(Math.abs(seen[channel] - own[channel]) <= 3 / 255,
                   "the window shows " + seen + " where the menu's background " + own + " is")
    }

    function fourTurns() {
        return [{ role: "user", content: "Q one" }, { role: "assistant", content: "A one" },
                { role: "user", content: "Q two" }, { role: "assistant", content: "A two" }]
    }

}
