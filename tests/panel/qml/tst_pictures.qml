import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// Pictures of the Speakers tab and the side panel in their states, for a person to look
// at (build/screenshots/panel); each must show something.
TestCase {
    id: tc
    name: "Pictures"
    width: 1300
    height: 820
    visible: true
    when: windowShown

    QtObject {
        id: speakers
        property bool running: false
        property int currentRecordingId: -1
        property int progress: 0
        property bool ready: true
        signal finished(int recordingId, int speakerCount)
        signal failed(int recordingId, string error)
        function diarize(id, count) { return true }
    }

    QtObject {
        id: chat
        property bool generating: false
        property bool loading: false
        property string scope: "recording"
        property int folderId: 2
        property string folderName: "Product team"
        property string contextMode: ""
        property var searchedRecordings: []
        property bool hasTranscript: true
        property var history: []
        property var cited: []
        signal tokenReceived(string token)
        signal responseReady(string text)
        signal generationComplete()
        signal errorOccurred(string error)
        function setTranscriptionContext(text, id) {}
        function loadChatHistory() { return history }
        function sendMessage(text) { generating = true; loading = true }
        function stopGeneration() {}
        function clearHistory() {}
        function citationsFor(answer) { return answer.indexOf("[#") >= 0 ? cited : [] }
    }

    RecordingReviewScreen {
        id: screen
        anchors.fill: parent
        recordingManager: testLibrary.recordingManager
        processingQueueManager: panelRig.processingQueueManager
        summaryManager: panelRig.summaryManager
        diarizationManager: speakers
        chatEngine: chat
    }

    property var store: testLibrary.recordingManager

    function child(name) {
        return findChild(screen, name)
    }
    function shoot(name) {
        waitForRendering(screen)
        wait(150)
        const image = grabImage(screen)
        const path = testLibrary.screenshotPath(name)
        image.save(path)
        verify(!testLibrary.isBlank(path), name + " is blank")
    }
    function meeting(spec) {
        return testLibrary.add(Object.assign({ title: "Design review", segments: [
            { start: 0, end: 40, text: "Good morning, everyone. Let's start with the layout.", speaker: "me" },
            { start: 40, end: 95, text: "The new grid tested well with the pilot group.", speaker: "speaker_1" },
            { start: 95, end: 130, text: "Then we ship it on Friday.", speaker: "speaker_2" }] }, spec))
    }

    function test_pictures() {
        screen.activeTab = 2
        const withSpeakers = meeting({ summary: "## Decisions\n- Ship the new grid on **Friday**\n- Sam owns the release notes\nAsked by Ana\nAnswered by Sam" })
        screen.loadRecording(withSpeakers)
        shoot("01-speakers")
        mouseClick(findChild(screen, "speakerList").children[1])
        tryCompare(child("speakerRenameDialog"), "opened", true)
        shoot("02-rename-dialog")
        keyClick(Qt.Key_Escape)
        tryCompare(child("speakerRenameDialog"), "visible", false)
        const plain = testLibrary.add({ title: "Imported call", segments: [{ start: 0, end: 4, text: "Hello there." }] })
        screen.loadRecording(plain)
        shoot("03-identify-offer-and-summary-offer")
        screen.loadRecording(withSpeakers)
        screen.summaryPredatesSpeakers = true
        shoot("04-summary-offer-after-a-run")
        screen.summaryPredatesSpeakers = false
        screen.activeTab = 0

        const writing = meeting({ status: "pending" })
        screen.loadRecording(writing)
        shoot("05-summary-writing")
        store.cancelProcessing(writing)
        verify(store.requestRerun(withSpeakers, "summary"))
        screen.loadRecording(withSpeakers)
        shoot("06-summary-rewriting")
        store.cancelProcessing(withSpeakers)
        screen.loadRecording(withSpeakers)
        shoot("07-summary-shown-empty-chat")

        const other = meeting({ title: "Kickoff" })
        chat.cited = [{ id: other, title: "Kickoff" }, { id: withSpeakers, title: "Design review" }]
        chat.history = [{ role: "user", content: "When do we ship?" },
                        { role: "assistant", content: "On **Friday** [#" + other + "], after the pilot [#" + withSpeakers + "]." },
                        { role: "user", content: "Who writes the notes?" },
                        { role: "assistant", content: "Error: The AI could not answer this time. Please try again." }]
        screen.loadRecording(withSpeakers)
        shoot("08-turns-chips-error")
        screen.enterChatSelection()
        screen.toggleChatSelection(-1, false)
        screen.toggleChatSelection(1, true)
        shoot("09-selection")
        screen.copySelectedChatMessages()
        tryCompare(child("chatCopyToast"), "opacity", 1)
        shoot("10-copy-toast")

        chat.history = []
        screen.loadRecording(withSpeakers)
        child("chatInput").forceActiveFocus()
        for (const c of "And the budget?")
            keyClick(c)
        keyClick(Qt.Key_Return)
        shoot("11-thinking-row")
        chat.loading = false
        chat.tokenReceived("The budget grows by **ten percent**")
        tryVerify(() => child("streamingText").markdown.endsWith("▍"), 2000)
        shoot("12-streaming-caret")
        chat.generating = false
        chat.responseReady("The budget grows by **ten percent**.")
        chat.generationComplete()
    }
}
