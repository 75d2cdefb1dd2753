import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// Searching the saved transcript of the open recording, typed into the search bar.
TestCase {
    id: tc
    name: "ReviewSearch"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    RecordingReviewScreen {
        id: screen
        anchors.fill: parent
        recordingManager: rig.recordingManager
        processingQueueManager: rig.queue
        modelSetupManager: rig.models
    }

    function seg(start, end, text) {
        return { start: start, end: end, text: text }
    }

    function child(name) {
        return findChild(screen, name)
    }

    property int recording: -1

    function init() {
        screen.clearSearch()
        screen.activeTab = 0
        const segments = []
        for (let i = 0; i < 60; ++i)
            segments.push(seg(i * 2, i * 2 + 2, "Filler line " + i + "."))
        segments[5] = seg(10, 12, "The budget is fine.")
        segments[30] = seg(60, 62, "Budget, budget and BUDGET again")
        segments[50] = seg(100, 102, "R&D <draft> budget")
        recording = rig.add({ title: "Search", segments: segments })
        verify(screen.loadRecording(recording))
        tryCompare(child("transcriptListView"), "count", 60)
    }

    function openSearch() {
        mouseClick(child("searchToggleMouseArea"))
        verify(screen.searchActive)
        tryCompare(child("searchInput"), "activeFocus", true)
    }

    function typeQuery(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function search(text) {
        openSearch()
        typeQuery(text)
        searchRan()
    }

    // The search runs once typing pauses; a busy machine can take longer than the pause.
    function searchRan() {
        tryVerify(() => !child("searchDebounceTimer").running, 10000)
    }

    function rowText(index) {
        const list = child("transcriptListView")
        list.positionViewAtIndex(index, ListView.Contain)
        return findChild(list.itemAtIndex(index), "segmentText").text
    }

    function test_matchesAndCounter() {
        openSearch()
        // The hint shows only while the field is empty; the field keeps its name.
        verify(child("searchHint").visible)
        compare(child("searchInput").Accessible.name, "Search transcript…")
        typeQuery("budget")
        searchRan()
        verify(!child("searchHint").visible)
        compare(screen.searchMatches.map(m => m.segmentIndex), [5, 30, 50])
        compare(screen.currentMatchIndex, 0)
        compare(child("matchCounter").text, "1/3")
        // The current match stands in the middle of the list.
        const list = child("transcriptListView")
        const item = list.itemAtIndex(5)
        verify(Math.abs(item.y + item.height / 2 - (list.contentY + list.height / 2)) < list.height / 2)
        // Three occurrences in one segment: one match, each occurrence marked in its own case.
        const row = rowText(30)
        compare(row.split("<span").length - 1, 3)
        verify(row.indexOf("#FFEB3B") >= 0 && row.indexOf(">BUDGET</span>") >= 0, row)
        verify(rowText(5).indexOf("#FF9500") >= 0)
        // The escaped text around a match shows as written.
        verify(rowText(50).indexOf("R&amp;D &lt;draft&gt; <span") === 0, rowText(50))
    }

    // Pixels of one colour where the row is drawn in a picture of the screen (sampled every
    // other pixel).
    function drawnPixels(index, colour) {
        const list = child("transcriptListView")
        list.positionViewAtIndex(index, ListView.Contain)
        tryVerify(() => list.itemAtIndex(index) !== null)
        waitForRendering(screen)
        const item = list.itemAtIndex(index)
        const at = item.mapToItem(screen, 0, 0)
        const image = grabImage(screen)
        const want = Qt.color(colour)
        let count = 0
        for (let y = Math.max(0, Math.floor(at.y)); y < Math.min(image.height, at.y + item.height); y += 2) {
            for (let x = Math.max(0, Math.floor(at.x)); x < Math.min(image.width, at.x + item.width); x += 2) {
                if (Math.abs(image.red(x, y) - want.r * 255) <= 2 && Math.abs(image.green(x, y) - want.g * 255) <= 2
                        && Math.abs(image.blue(x, y) - want.b * 255) <= 2)
                    ++count
            }
        }
        return count
    }

    // What is drawn, not the markup: the current match in orange, the others in yellow,
    // rows outside the matches in neither.
    function test_highlightsAreDrawn() {
        search("budget")
        mouseMove(screen, screen.width - 5, screen.height - 5)
        const current = "#FF9500", other = "#FFEB3B"
        const drawn = () => [5, 30, 6].map(i => [drawnPixels(i, current) > 0, drawnPixels(i, other) > 0])
        compare(drawn(), [[true, false], [false, true], [false, false]])
        keyClick(Qt.Key_Return)
        compare(drawn(), [[false, true], [true, false], [false, false]])
        // The yellow of a row with three occurrences covers more than one word's width.
        verify(drawnPixels(30, current) > 2 * drawnPixels(5, other), "three marks against one")
    }

    function test_navigationWraps() {
        search("budget")
        keyClick(Qt.Key_Return)
        compare(child("matchCounter").text, "2/3")
        mouseClick(child("nextMatchButton"))
        compare(child("matchCounter").text, "3/3")
        mouseClick(child("nextMatchButton"))
        compare(child("matchCounter").text, "1/3")
        mouseClick(child("previousMatchButton"))
        compare(child("matchCounter").text, "3/3")
    }

    function test_queries_data() {
        return [
            { tag: "blanks only close the bar", query: "   ", matches: [], active: false },
            { tag: "a trailing blank counts only where a blank follows", query: "budget ", matches: [5, 30],
              active: true },
            { tag: "less-than", query: "<draft", matches: [50], active: true },
            { tag: "ampersand", query: "&", matches: [50], active: true },
            { tag: "letters of an escape", query: "amp", matches: [], active: true },
            { tag: "regex characters", query: "line 1.", matches: [1], active: true },
            { tag: "capitals find small letters", query: "FILLER LINE 59", matches: [59], active: true },
        ]
    }

    function test_queries(data) {
        search(data.query)
        compare(screen.searchMatches.map(m => m.segmentIndex), data.matches)
        compare(screen.searchActive, data.active)
        compare(child("searchBar").visible, data.active)
        if (data.matches.length === 0) {
            verify(!child("matchCounter").visible)
            verify(!child("previousMatchButton").enabled)
            for (const i of [5, 50])
                verify(rowText(i).indexOf("<span") < 0, rowText(i))
        }
    }

    function test_returnBeforeTheSearchRan() {
        search("budget")
        keyClick(Qt.Key_Return)
        compare(screen.currentMatchIndex, 1)
        // A new query: Return steps through the last completed search until it runs.
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Return)
        compare(screen.currentMatchIndex, 2)
        searchRan()
        compare(screen.searchQuery, "budge")
        compare(screen.currentMatchIndex, 0)
    }

    function test_closing() {
        search("budget")
        keyClick(Qt.Key_Escape)
        compare(screen.searchActive, false)
        compare(screen.searchQuery, "")
        compare(screen.searchMatches.length, 0)
        verify(rowText(5).indexOf("<span") < 0)
        search("budget")
        mouseClick(child("searchCloseButton"))
        compare(screen.searchActive, false)
        search("budget")
        mouseClick(child("searchToggleMouseArea"))
        compare(screen.searchActive, false)
        compare(child("searchInput").text, "")
    }

    function test_otherRecordingSearchedAgain() {
        search("budget")
        const other = rig.add({ title: "Other", segments: [seg(0, 1, "No match."), seg(1, 2, "budget here")] })
        verify(screen.loadRecording(other))
        compare(screen.searchMatches.map(m => m.segmentIndex), [1])
        compare(child("matchCounter").text, "1/1")
    }

    function test_liveTextClearsTheSearch() {
        search("budget")
        rig.hold("take")
        verify(rig.models.variantInstalled("whisper_model") || rig.installModel("whisper_model"))
        verify(rig.models.variantInstalled("llama_model") || rig.installModel("llama_model"))
        verify(rig.queue.rerunTranscription(recording, "whisper_model", ""))
        tryCompare(screen, "liveActive", true, 10000)
        compare(screen.searchActive, false)
        compare(screen.searchQuery, "")
        verify(!child("searchToggle").visible)
        rig.resetEngines()
    }
}
