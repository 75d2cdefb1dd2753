import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// The review screen on a real library: loading, keeping in step, live text, views and
// saving, driven by clicks and keys.
TestCase {
    id: tc
    name: "ReviewScreen"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    // The processing queue's members the screen uses, scripted by the tests.
    QtObject {
        id: queue
        property int liveRecordingId: -1
        property int transcriptionProgress: 0
        property string currentStage: "idle"
        property var segments: []
        property var viewed: []
        signal liveSegmentsAdded(int recordingId, var segments)
        signal recordingProcessingFailed(int recordingId, string error)
        function liveSegments(recordingId) { return recordingId === liveRecordingId ? segments : [] }
        function noteLiveViewed(recordingId) { viewed = viewed.concat([recordingId]) }
        function start(id) { segments = []; liveRecordingId = id }
        function add(batch) {
            const kept = batch.filter(s => String(s.text).trim().length > 0)
            if (kept.length === 0)
                return
            segments = segments.concat(kept)
            liveSegmentsAdded(liveRecordingId, kept)
        }
    }

    QtObject {
        id: chat
        property bool generating: false
        property bool loading: false
        property var bound: []
        property var history: []
        function setTranscriptionContext(text, id) { bound = [text, id] }
        function loadChatHistory() { return history }
        function stopGeneration() {}
    }

    QtObject {
        id: diarization
        property bool running: false
        property int currentRecordingId: -1
    }

    // The speech model's state, as the model manager gives it.
    QtObject {
        id: models
        property bool transcriptionModelReady: true
        property bool speechModelFailed: false
        property string failedModelId: ""
        property var items: []
        property var whisperVariants: []
        function variantName(id) { return "" }
    }

    RecordingReviewScreen {
        id: screen
        anchors.fill: parent
        recordingManager: testLibrary.recordingManager
        processingQueueManager: queue
        chatEngine: chat
        diarizationManager: diarization
    }

    property var store: testLibrary.recordingManager

    function seg(start, end, text, speaker) {
        return { start: start, end: end, text: text, speaker: speaker ?? "" }
    }

    function child(name) {
        return findChild(screen, name)
    }

    function rowsOf(list) {
        const rows = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            const item = list.itemAtIndex(i)
            rows.push(item)
        }
        return rows
    }

    function init() {
        screen.visible = true
        queue.liveRecordingId = -1
        queue.transcriptionProgress = 0
        queue.currentStage = "idle"
        queue.viewed = []
        diarization.running = false
        chat.history = []
        screen.activeTab = 0
    }

    function cleanup() {
        testLibrary.repairAll()
        screen.flushTranscriptSave()
    }

    // Types text into the item with the focus, one key at a time.
    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function test_load_data() {
        return [
            { tag: "speakers A A B – B give chips on 1, 3, 5",
              segments: [seg(0, 2, "One.", "speaker_1"), seg(2, 4, "Two", "speaker_1"), seg(4, 6, "Three", "speaker_2"),
                         seg(6, 8, "Four"), seg(8, 9, "Five", "speaker_2")],
              chips: [true, false, true, false, true],
              times: ["0:00 - 0:02", "0:02 - 0:04", "0:04 - 0:06", "0:06 - 0:08", "0:08 - 0:09"],
              document: "Speaker 1: One.\n\nSpeaker 1: Two\n\nSpeaker 2: Three\n\nFour\n\nSpeaker 2: Five" },
            { tag: "no timecodes: one untimed row",
              segments: [], transcript: "All of it, untimed.",
              chips: [false], times: ["0:00 - 0:00"], document: "All of it, untimed." },
            { tag: "markup stays text",
              segments: [seg(0, 1, "<b>a</b> & <img src=x> ok")],
              chips: [false], times: ["0:00 - 0:01"], document: "<b>a</b> & <img src=x> ok",
              shown: "<b>a</b> & <img src=x> ok" },
        ]
    }

    property int fileCounter: 0

    function test_load(data) {
        const id = testLibrary.add({ title: "Weekly & sync", segments: data.segments, transcript: data.transcript,
                                     file: "a b#1?%ö-" + (++fileCounter) + ".flac" })
        verify(screen.loadRecording(id))
        compare(screen.currentRecordingId, id)
        compare(child("titleText").text, "Weekly & sync")
        compare(child("dateText").text, Dates.dayAndTime(screen.recordingData.createdAt))
        verify(/, \d\d:\d\d$/.test(child("dateText").text), child("dateText").text)
        // The player gets a file address that names that very file.
        compare(testLibrary.localPath(screen.audioPlayer.source), testLibrary.recordsDir + "/a b#1?%ö-" + fileCounter + ".flac")
        const list = child("transcriptListView")
        tryCompare(list, "count", data.chips.length)
        const rows = rowsOf(list)
        for (let i = 0; i < rows.length; ++i) {
            compare(findChild(rows[i], "speakerChip").visible, data.chips[i], "chip " + i)
            compare(findChild(rows[i], "segmentTime").text, data.times[i])
        }
        if (data.shown) {
            // Rich text shows the characters as written.
            const text = findChild(rows[0], "segmentText")
            compare(text.textFormat, Text.RichText)
            verify(text.text.indexOf("&lt;b&gt;") >= 0)
        }
        compare(child("documentTextArea").text, data.document)
        compare(screen.currentRecordingHasEdits, false)
        compare(chat.bound[1], id)
    }

    function test_loadMissingChangesNothing() {
        const id = testLibrary.add({ title: "Kept", segments: [seg(0, 1, "Kept text")] })
        verify(screen.loadRecording(id))
        const source = screen.audioPlayer.source
        verify(!screen.loadRecording(99999))
        compare(screen.currentRecordingId, id)
        compare(child("titleText").text, "Kept")
        compare(screen.audioPlayer.source, source)
        // Typing still goes to the shown recording.
        screen.activeTab = 1
        const area = child("documentTextArea")
        area.forceActiveFocus()
        area.cursorPosition = area.length
        keyClick(Qt.Key_X)
        screen.flushTranscriptSave()
        compare(testLibrary.editedText(id), "Kept textx")
    }

    function test_reopeningKeepsPlayerSource() {
        const a = testLibrary.add({ title: "A", segments: [seg(0, 1, "a")] })
        const b = testLibrary.add({ title: "B", segments: [seg(0, 1, "b")] })
        screen.loadRecording(a)
        const first = screen.audioPlayer.source
        compare(screen.audioRecordingId, a)
        screen.audioPlayer.source = first   // still the same after a reopen
        screen.loadRecording(a)
        compare(screen.audioPlayer.source, first)
        screen.loadRecording(b)
        verify(screen.audioPlayer.source !== first)
        compare(screen.audioRecordingId, b)
    }

    function typeInDocument(text) {
        screen.activeTab = 1
        const area = child("documentTextArea")
        area.forceActiveFocus()
        area.cursorPosition = area.length
        typeText(text)
        return area
    }

    function test_typingGoesToItsOwnRecording_data() {
        return [
            { tag: "switch", act: (a, b) => screen.loadRecording(b), storedA: "First.xyz", storedB: "" },
            { tag: "new transcript drops the typing", act: (a, b) => { store.updateTranscription(a, "First. again") },
              storedA: "", storedB: "" },
            { tag: "reset within the second", act: (a, b) => mouseClick(child("resetToOriginalButton")),
              storedA: "", storedB: "" },
        ]
    }

    function test_typingGoesToItsOwnRecording(data) {
        const a = testLibrary.add({ title: "A", segments: [seg(0, 1, "First.")] })
        const b = testLibrary.add({ title: "B", segments: [seg(0, 1, "Second.")] })
        screen.loadRecording(a)
        typeInDocument("xyz")
        compare(screen.currentRecordingHasEdits, true)
        compare(screen.pendingSaveRecordingId, a)
        data.act(a, b)
        compare(testLibrary.editedText(a), data.storedA)
        wait(1300)
        compare(testLibrary.editedText(a), data.storedA)
        compare(testLibrary.editedText(b), data.storedB)
    }

    function test_savedAfterASecondAndEmptyEditIsNone() {
        const a = testLibrary.add({ title: "A", segments: [seg(0, 1, "Hi.")] })
        screen.loadRecording(a)
        typeInDocument("!")
        tryCompare(screen, "pendingSaveRecordingId", -1, 3000)
        compare(testLibrary.editedText(a), "Hi.!")
        verify(child("resetToOriginalButton").visible)
        // Deleting everything stores an empty edit, which counts as none.
        const area = child("documentTextArea")
        area.selectAll()
        keyClick(Qt.Key_Delete)
        screen.flushTranscriptSave()
        compare(screen.currentRecordingHasEdits, false)
        verify(!child("resetToOriginalButton").visible)
        screen.loadRecording(a)
        compare(area.text, "Hi.")
    }

    function test_failedSaveIsKeptShownAndRetried() {
        const a = testLibrary.add({ title: "A", segments: [seg(0, 1, "Base.")] })
        const b = testLibrary.add({ title: "B", segments: [seg(0, 1, "Other.")] })
        verify(testLibrary.breakColumn("edited_transcription"))
        screen.loadRecording(a)
        typeInDocument(" more")
        screen.loadRecording(b)            // the flush fails
        compare(testLibrary.editedText(a), "")
        screen.loadRecording(a)            // reopening shows the unsaved text and the warning
        compare(child("documentTextArea").text, "Base. more")
        compare(screen.currentRecordingHasEdits, true)
        tryCompare(child("saveStatusText"), "text", "Changes not saved yet. Tolvan keeps trying.")
        // A store signal meanwhile does not make the edit look saved or gone.
        store.updateRecording(a, "A renamed")
        compare(screen.currentRecordingHasEdits, true)
        verify(testLibrary.repair("edited_transcription"))
        tryCompare(child("saveStatusText"), "text", "All changes are saved automatically", 8000)
        compare(testLibrary.editedText(a), "Base. more")
    }

    function test_failedResetKeepsTheEdit() {
        const a = testLibrary.add({ title: "A", segments: [seg(0, 1, "Base.")], edited: "Mine" })
        screen.loadRecording(a)
        screen.activeTab = 1
        verify(testLibrary.breakColumn("edited_transcription"))
        mouseClick(child("resetToOriginalButton"))
        compare(child("documentTextArea").text, "Mine")
        compare(screen.currentRecordingHasEdits, true)
        verify(testLibrary.repair("edited_transcription"))
        mouseClick(child("resetToOriginalButton"))
        compare(child("documentTextArea").text, "Base.")
        verify(!testLibrary.hasEditedValue(a))
    }

    // A take waiting in the queue for the speech model says so, and says when its download
    // failed, in place of a transcription that is not running.
    function test_waitsForTheSpeechModel_data() {
        return [
            { tag: "downloading", ready: false, failed: false,
              text: "This recording waits for the speech model to finish downloading." },
            { tag: "download failed", ready: false, failed: true,
              text: "This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have." },
            // Its file is there but can't be used: no download failed.
            { tag: "file damaged", ready: false, failed: true, reason: "damaged",
              text: "This recording waits for the speech model, whose file can't be used. The notice in the library says what to do." },
            { tag: "model there", ready: true, failed: false, text: "Transcribing is in progress…" }
        ]
    }
    function test_waitsForTheSpeechModel(data) {
        models.transcriptionModelReady = data.ready
        models.speechModelFailed = data.failed
        models.failedModelId = data.failed ? "whisper_model" : ""
        models.items = data.failed ? [{id: "whisper_model", status: 4, failureReason: data.reason ?? "network"}] : []
        screen.modelSetupManager = models
        const id = testLibrary.add({ title: "Waits", status: "pending" })
        screen.loadRecording(id)
        const note = child("inProgressNote")
        waitForRendering(screen)
        verify(note.visible)
        compare(note.text, data.text)
        // Drawn whole, inside its view.
        verify(!note.truncated)
        const box = note.mapToItem(note.parent, 0, 0)
        verify(box.x >= 0 && box.x + note.width <= note.parent.width, "inside the view")
        screen.modelSetupManager = null
    }

    // The Document tab says why there is no transcript in the Timestamps tab's words, with
    // the same way on, drawn inside its view: it showed an empty page in each of these.
    function test_documentTabSaysWhyThereIsNoTranscript_data() {
        const waits = { status: "pending", ready: false }
        return [
            Object.assign({ tag: "waits, file damaged", failed: true, reason: "damaged", shot: "9-document-waits-damaged" }, waits),
            Object.assign({ tag: "waits, download failed", failed: true, reason: "network" }, waits),
            Object.assign({ tag: "waits, downloading", failed: false }, waits),
            { tag: "queued", status: "pending", ready: true, failed: false },
            { tag: "never transcribed", status: "none", ready: true, failed: false, panel: true },
            { tag: "failed pass", status: "failed", failure: "engine", ready: true, failed: false, panel: true },
            { tag: "no speech", status: "failed", failure: "no_text", ready: true, failed: false, panel: true }
        ]
    }
    function test_documentTabSaysWhyThereIsNoTranscript(data) {
        models.transcriptionModelReady = data.ready
        models.speechModelFailed = data.failed
        models.failedModelId = data.failed ? "whisper_model" : ""
        models.items = data.failed ? [{id: "whisper_model", status: 4, failureReason: data.reason}] : []
        screen.modelSetupManager = models
        const dialog = findChild(screen, "transcribeDialog")
        try {
            const id = testLibrary.add({ title: "Nothing yet", status: data.status, failure: data.failure ?? "",
                                         recorded: false })
            screen.loadRecording(id)
            const name = data.panel ? "notTranscribedMessage" : "inProgressNote"
            const said = child(name).text
            verify(said.length > 0)
            screen.activeTab = 1
            const view = child("documentView")
            const text = child("document" + name.charAt(0).toUpperCase() + name.slice(1))
            waitForRendering(screen)
            verify(text.visible, "the Document tab shows why")
            compare(text.text, said)
            verify(!text.truncated)
            const box = text.mapToItem(view, 0, 0)
            verify(box.x >= 0 && box.y >= 0 && box.x + text.width <= view.width && box.y + text.height <= view.height,
                   "inside the view")
            compare(child(data.panel ? "documentInProgressNote" : "documentNotTranscribedPanel").visible, false)
            if (data.shot)
                shoot(data.shot)
            if (data.panel) {
                // The same way on, pressed where it is drawn over the editor.
                mouseClick(child("documentTranscribeButton"))
                tryCompare(dialog, "opened", true)
                dialog.close()
                tryCompare(dialog, "visible", false)
                // Typed into the empty editor, the text is the user's: the notice makes way.
                mouseClick(view, 40, 24)
                keyClick(Qt.Key_A)
                compare(child("documentTextArea").text, "a")
                verify(!child("documentNotTranscribedPanel").visible)
            }
        } finally {
            dialog.close()
            screen.modelSetupManager = null
        }
    }

    function test_liveText() {
        const id = testLibrary.add({ title: "Live", status: "transcribing" })
        screen.loadRecording(id)
        compare(child("inProgressNote").visible, true)
        queue.start(id)
        compare(screen.liveActive, true)
        compare(child("liveStatusText").text, "Preparing the audio…")
        queue.transcriptionProgress = 12
        compare(child("liveStatusText").text, "Transcribing… 12%")
        screen.activeTab = 1
        verify(child("liveDocumentText").visible)
        verify(!child("documentTextArea").visible)
        screen.activeTab = 0
        queue.add([{ startTime: 0, endTime: 1, text: " Hello " }])
        queue.add([{ startTime: 1, endTime: 2, text: "world." }])
        queue.add([{ startTime: 2, endTime: 3, text: "   " }])
        queue.add([{ startTime: 3, endTime: 4, text: "Next" }])
        compare(child("liveListView").count, 3)
        compare(child("liveDocumentText").text, "Hello world.\n\nNext")
        verify(child("liveListView").visible)
        verify(!child("transcriptListView").visible)
        tryVerify(() => queue.viewed.indexOf(id) >= 0)
        // Hidden: batches wait in the queue; shown again: every row once.
        screen.visible = false
        queue.add([{ startTime: 4, endTime: 5, text: "Later" }])
        compare(child("liveListView").count, 3)
        screen.visible = true
        compare(child("liveListView").count, 4)
        compare(child("liveDocumentText").text, "Hello world.\n\nNext Later")
        // The pass saves: live ends before the new transcript is signalled.
        queue.liveRecordingId = -1
        store.addTimecode(id, 0, 2, "Hello world.")
        store.addTimecode(id, 3, 5, "Next later")
        store.updateTranscription(id, "Hello world. Next later")
        store.updateProcessingStatus(id, "none")
        compare(child("liveListView").count, 0)
        compare(child("transcriptListView").count, 2)
        verify(child("transcriptListView").visible)
        compare(child("documentTextArea").text, "Hello world.\n\nNext later")
    }

    function test_liveFollowsOnlyAtTheEnd() {
        const id = testLibrary.add({ title: "Long live", status: "transcribing" })
        screen.loadRecording(id)
        queue.start(id)
        const batch = []
        for (let i = 0; i < 60; ++i)
            batch.push({ startTime: i, endTime: i + 1, text: "Sentence number " + i + "." })
        queue.add(batch)
        const list = child("liveListView")
        tryVerify(() => list.atYEnd && list.contentY > 0)
        wait(50)
        verify(!child("jumpToLatest").visible)
        // The user scrolls up: new rows leave the view where it is.
        mouseDrag(list, 100, 100, 0, 300)
        tryVerify(() => !list.atYEnd && !list.moving)
        compare(list.following, false)
        const top = list.contentY
        queue.add([{ startTime: 60, endTime: 61, text: "More." }])
        wait(100)
        compare(list.contentY, top)
        verify(child("jumpToLatest").visible)
        mouseClick(child("jumpToLatest"))
        tryVerify(() => list.atYEnd)
        queue.add([{ startTime: 61, endTime: 62, text: "Followed." }])
        tryVerify(() => list.atYEnd)
        queue.liveRecordingId = -1
    }

    // Dark (text) pixels where the item is on screen, sampling every other pixel.
    function inkOver(item) {
        const root = tc
        const image = grabImage(root)
        const at = item.mapToItem(root, 0, 0)
        let count = 0
        for (let y = Math.max(0, Math.floor(at.y)); y < Math.min(image.height, at.y + item.height); y += 2) {
            for (let x = Math.max(0, Math.floor(at.x)); x < Math.min(image.width, at.x + item.width); x += 2) {
                if (image.red(x, y) + image.green(x, y) + image.blue(x, y) < 300)
                    ++count
            }
        }
        return count
    }

    // A live text far longer than its view follows its end, draws only the lines in view
    // (also after an earlier live text was emptied) and draws them wherever the reader
    // scrolls.
    function test_longLiveTextIsDrawnWhereverItIsScrolled() {
        const id = testLibrary.add({ title: "Long live", status: "transcribing" })
        screen.loadRecording(id)
        screen.activeTab = 1
        queue.start(id)
        queue.add([{ startTime: 0, endTime: 1, text: "An earlier pass." }])
        queue.liveRecordingId = -1
        queue.start(id)
        const text = child("liveDocumentText")
        compare(text.text, "")
        verify(text.TextInView.enabled)
        for (let b = 0; b < 40; ++b) {
            const batch = []
            for (let i = 0; i < 10; ++i) {
                const n = b * 10 + i
                batch.push({ startTime: n, endTime: n + 1, text: "Sentence number " + n + " of the live text." })
            }
            queue.add(batch)
        }
        verify(text.length > 10000)
        verify(text.TextInView.enabled)
        const flick = child("documentFlickable")
        tryVerify(() => flick.atYEnd && flick.contentY > 0)
        for (const y of [flick.contentY, 0, Math.round((flick.contentHeight - flick.height) / 2)]) {
            flick.contentY = y
            waitForRendering(flick)
            verify(inkOver(flick) > 200, "text drawn at " + y)
        }
        // A reader who scrolled up stays where they are as the text grows.
        const middle = flick.contentY
        queue.add([{ startTime: 400, endTime: 401, text: "One more." }])
        waitForRendering(flick)
        compare(flick.contentY, middle)
        queue.liveRecordingId = -1
    }

    function test_inStepWhileVisibleOrHidden() {
        const a = testLibrary.add({ title: "A", segments: [seg(0, 1, "a")] })
        const other = testLibrary.add({ title: "Other", segments: [seg(0, 1, "o")] })
        screen.loadRecording(a)
        store.updateSummary(other, "Not this one")
        compare(screen.summaryContent, "")
        store.updateSummary(a, "  Summary of A  ")
        compare(screen.summaryContent, "Summary of A")
        screen.visible = false
        store.updateSummary(a, "Changed while hidden")
        compare(screen.summaryContent, "Summary of A")
        compare(screen.staleWhileHidden, true)
        screen.visible = true
        compare(screen.summaryContent, "Changed while hidden")
        compare(screen.staleWhileHidden, false)
    }

    function test_rerunFailure_data() {
        return [
            { tag: "transcription with a transcript", stage: "transcription", segments: [seg(0, 1, "old")], failure: "transcription_engine", shown: true },
            { tag: "transcription without one", stage: "transcription", segments: [], failure: "transcription_engine", shown: false },
            { tag: "suspect", stage: "transcription", segments: [seg(0, 1, "old")], failure: "transcript_suspect", shown: false },
            { tag: "summary stage", stage: "summary", segments: [seg(0, 1, "old")], failure: "summary_engine", shown: false },
        ]
    }

    function test_rerunFailure(data) {
        const id = testLibrary.add({ title: "R", segments: data.segments, failure: data.failure, status: "failed" })
        screen.loadRecording(id)
        queue.currentStage = data.stage
        queue.recordingProcessingFailed(id, "Transcription failed: boom")
        compare(screen.rerunError, data.shown ? "Transcription failed: boom" : "")
    }

    function test_passEndsInSummary_data() {
        return [
            { tag: "summarizing", status: "summarizing", auto: false, stage: "", coming: true },
            { tag: "transcribing, auto off", status: "transcribing", auto: false, stage: "", coming: false },
            { tag: "transcribing, auto on", status: "transcribing", auto: true, stage: "", coming: true },
            { tag: "summary-only request", status: "pending", auto: false, stage: "summary", coming: true },
            { tag: "done", status: "none", auto: true, stage: "", coming: false },
        ]
    }

    function test_passEndsInSummary(data) {
        const id = testLibrary.add({ title: "S", segments: [seg(0, 1, "x")] })
        if (data.stage)
            store.requestRerun(id, data.stage)
        store.updateProcessingStatus(id, data.status)
        const saved = AppSettings.autoSummarize
        AppSettings.autoSummarize = data.auto
        screen.loadRecording(id)
        compare(screen.passEndsInSummary(store.getRecording(id)), data.coming)
        compare(screen.summaryPending, data.coming)
        AppSettings.autoSummarize = !data.auto
        if (!data.stage && (data.status === "transcribing"))
            compare(screen.summaryPending, !data.coming)
        AppSettings.autoSummarize = saved
    }

    function test_notTranscribedMessages_data() {
        return [
            { tag: "never transcribed", status: "none", failure: "", recorded: true, text: "This recording has not been transcribed yet.", mic: false },
            { tag: "no speech, recorded here", status: "failed", failure: "no_speech", recorded: true,
              text: "No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn't muted and is the input chosen in the sound settings.", mic: true },
            { tag: "no speech, imported", status: "failed", failure: "no_text", recorded: false,
              text: "No speech was found in this file. It may contain only music, noise or silence: play it to check.", mic: false },
            { tag: "unreadable", status: "failed", failure: "audio_convert", recorded: false,
              text: "Tolvan couldn't read the audio in this file. It may be damaged, or in a format Tolvan can't decode.", mic: false },
            { tag: "memory ran short", status: "failed", failure: "memory", recorded: true,
              text: "There wasn't enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.", mic: false },
            { tag: "not stored", status: "failed", failure: "storage", recorded: true,
              text: "The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.", mic: false },
            { tag: "other failure", status: "failed", failure: "engine", recorded: true,
              text: "Transcription failed. You can try again, for example with another model or on the CPU.", mic: false },
        ]
    }

    function test_notTranscribedMessages(data) {
        const id = testLibrary.add({ title: "N", status: data.status, failure: data.failure, recorded: data.recorded })
        screen.loadRecording(id)
        verify(child("notTranscribedPanel").visible)
        compare(child("notTranscribedMessage").text, data.text)
        // Shown only where a sound-settings program could open.
        compare(child("microphoneSettingsButton").visible, false)
        compare(screen.failedForNoSpeech && !screen.importedRecording, data.mic)
        screen.activeTab = 1
        verify(child("documentTextArea").visible)
        compare(child("documentTextArea").readOnly, false)
    }

    // The panel's buttons take their own clicks, pressed where they are drawn: the empty
    // transcript list fills the pane beneath them.
    function test_notTranscribedButtonsTakeTheirClicks_data() {
        return [
            { tag: "never transcribed", status: "none", failure: "", recorded: true, mic: false },
            { tag: "failed pass", status: "failed", failure: "engine", recorded: true, mic: false },
            { tag: "no speech, recorded here", status: "failed", failure: "no_speech", recorded: true, mic: true },
            { tag: "no speech, imported", status: "failed", failure: "no_text", recorded: false, mic: false },
        ]
    }
    function test_notTranscribedButtonsTakeTheirClicks(data) {
        screen.macAudioSetupManager = soundSettings.manager
        soundSettings.forget()
        const dialog = findChild(screen, "transcribeDialog")
        try {
            const id = testLibrary.add({ title: "N", status: data.status, failure: data.failure, recorded: data.recorded })
            screen.loadRecording(id)
            verify(child("notTranscribedPanel").visible)
            const mic = child("microphoneSettingsButton")
            waitForRendering(screen)
            compare(mic.visible, data.mic)
            if (data.mic) {
                mouseClick(mic)
                tryVerify(() => soundSettings.started(), 10000, "the sound settings opened")
                verify(!dialog.visible)
            }
            mouseClick(child("transcribeButton"))
            tryCompare(dialog, "opened", true)
        } finally {
            dialog.close()
            tryCompare(dialog, "visible", false)
            screen.macAudioSetupManager = null
        }
    }

    function test_speakerMenuGate_data() {
        return [
            { tag: "finished", status: "none", running: -1, opens: true },
            { tag: "queued", status: "pending", running: -1, opens: false },
            { tag: "waiting for speakers", status: "diarizing", running: -1, opens: false },
            { tag: "speakers run here", status: "none", running: 0, opens: false },
            { tag: "speakers run elsewhere", status: "none", running: 99999, opens: true },
        ]
    }

    function test_speakerMenuGate(data) {
        const id = testLibrary.add({ title: "M", segments: [seg(0, 1, "Hi", "me"), seg(1, 2, "Yo")], status: data.status })
        screen.loadRecording(id)
        diarization.running = data.running !== -1
        diarization.currentRecordingId = data.running === 0 ? id : data.running
        const list = child("transcriptListView")
        tryCompare(list, "count", 2)
        const menu = child("segmentSpeakerMenu")
        mouseClick(list.itemAtIndex(0), 20, 10, Qt.RightButton)
        compare(menu.visible, data.opens)
        if (data.opens) {
            // A "me" speaker exists: no "Me" item; the segment has a speaker: rename offered.
            compare(child("meItem").visible, false)
            compare(child("renameSpeakerItem").visible, true)
            compare(child("renameSpeakerItem").text, "Rename “Me”…")
            menu.close()
            tryCompare(menu, "visible", false)
            mouseClick(list.itemAtIndex(1), 20, 10, Qt.RightButton)
            compare(child("meItem").visible, false)
            compare(child("renameSpeakerItem").visible, false)
            menu.close()
            tryCompare(menu, "visible", false)
        }
    }

    function test_speakerMenuGivesSegmentNewSpeaker() {
        const id = testLibrary.add({ title: "M", segments: [seg(0, 1, "Hi.", "speaker_1"), seg(1, 2, "Yo.")] })
        screen.loadRecording(id)
        const list = child("transcriptListView")
        tryCompare(list, "count", 2)
        mouseClick(list.itemAtIndex(1), 20, 10, Qt.RightButton)
        const item = child("newSpeakerItem")
        tryCompare(child("segmentSpeakerMenu"), "opened", true)
        mouseClick(item)
        compare(screen.transcriptSegmentsModel[1].speakerName, "Speaker 2")
        compare(child("documentTextArea").text, "Speaker 1: Hi.\n\nSpeaker 2: Yo.")
    }

    // The speaker each segment shows in the three views: Timestamps (the chip that starts
    // its run), Document (its paragraph's name) and Speakers (the names listed).
    function timestampSpeakers() {
        screen.activeTab = 0
        const list = child("transcriptListView")
        let current = ""
        return rowsOf(list).map(row => {
            const chip = findChild(row, "speakerChip")
            if (chip.visible)
                current = chip.children[0].text
            else if (row.speakerName === "")
                current = ""
            return current
        })
    }
    function documentSpeakers(texts) {
        const paragraphs = child("documentTextArea").text.split("\n\n")
        return texts.map(text => {
            const paragraph = paragraphs.find(p => p.endsWith(text)) ?? ""
            return paragraph === text ? "" : paragraph.slice(0, paragraph.length - text.length - 2)
        })
    }
    function listedSpeakers() {
        const list = findChild(screen, "speakerList")
        const names = []
        for (let i = 0; i < list.children.length; ++i) {
            if (list.children[i].objectName === "speakerRow")
                names.push(findChild(list.children[i], "speakerName").text)
        }
        return names
    }

    function test_speakerLabelsAgreeAcrossViews_data() {
        const speakerId = (id, label) => store.getSpeakers(id).find(s => s.label === label).id
        return [
            { tag: "as stored: named, numbered, none", act: id => {},
              shown: ["Me", "Speaker 1", "Speaker 2", "", "Speaker 1"], listed: ["Me", "Speaker 1", "Speaker 2"] },
            { tag: "renamed after load", act: id => store.renameSpeaker(speakerId(id, "speaker_1"), "Anna"),
              shown: ["Me", "Anna", "Speaker 2", "", "Anna"], listed: ["Me", "Anna", "Speaker 2"] },
            { tag: "name cleared: the number again", act: id => {
                  store.renameSpeaker(speakerId(id, "speaker_2"), "Bo")
                  store.renameSpeaker(speakerId(id, "speaker_2"), "  ")
              },
              shown: ["Me", "Speaker 1", "Speaker 2", "", "Speaker 1"], listed: ["Me", "Speaker 1", "Speaker 2"] },
            { tag: "a segment given a new speaker", act: id => store.setTimecodeSpeaker(id, store.getTimecodes(id)[3].id, -1),
              shown: ["Me", "Speaker 1", "Speaker 2", "Speaker 3", "Speaker 1"],
              listed: ["Me", "Speaker 1", "Speaker 2", "Speaker 3"] },
            { tag: "results while hidden, shown after", act: id => {
                  screen.visible = false
                  store.renameSpeaker(speakerId(id, "me"), "Kim")
                  store.setTimecodeSpeaker(id, store.getTimecodes(id)[4].id, speakerId(id, "speaker_2"))
                  screen.visible = true
              },
              shown: ["Kim", "Speaker 1", "Speaker 2", "", "Speaker 2"], listed: ["Kim", "Speaker 1", "Speaker 2"] },
        ]
    }

    function test_speakerLabelsAgreeAcrossViews(data) {
        const texts = ["Hello there.", "Morning all.", "Agenda first.", "Noise.", "Right."]
        const id = testLibrary.add({ title: "Speakers", segments: [
                                         seg(0, 2, texts[0], "me"), seg(2, 4, texts[1], "speaker_1"),
                                         seg(4, 6, texts[2], "speaker_2"), seg(6, 8, texts[3]), seg(8, 10, texts[4], "speaker_1")] })
        verify(screen.loadRecording(id))
        data.act(id)
        tryCompare(child("transcriptListView"), "count", texts.length)
        compare(timestampSpeakers(), data.shown, "Timestamps")
        compare(documentSpeakers(texts), data.shown, "Document")
        const pictures = data.tag === "renamed after load"
        if (pictures) {
            shoot("8-speakers-timestamps")
            screen.activeTab = 1
            shoot("8-speakers-document")
        }
        screen.activeTab = 2
        tryVerify(() => listedSpeakers().length === data.listed.length)
        compare(listedSpeakers(), data.listed, "Speakers")
        if (pictures)
            shoot("8-speakers-list")
    }

    function test_titleEditing_data() {
        return [
            { tag: "trimmed on Return", keys: "  New name  ", finish: "return", shown: "New name", stored: "New name" },
            { tag: "blank is never stored", keys: "   ", finish: "return", shown: "Old", stored: "Old" },
            { tag: "escape keeps the old title", keys: "Other", finish: "escape", shown: "Old", stored: "Old" },
            { tag: "focus moving away commits", keys: "Focus", finish: "focus", shown: "Focus", stored: "Focus" },
            { tag: "failed store shows the stored title", keys: "Lost", finish: "return", broken: true, shown: "Old", stored: "Old" },
        ]
    }

    function test_titleEditing(data) {
        const id = testLibrary.add({ title: "Old", segments: [seg(0, 1, "t")] })
        screen.loadRecording(id)
        if (data.broken)
            verify(testLibrary.breakColumn("title"))
        mouseClick(child("titleText"))
        const field = child("titleField")
        tryCompare(field, "activeFocus", true)
        keySequence(StandardKey.SelectAll)
        keyClick(Qt.Key_Delete)
        typeText(data.keys)
        if (data.finish === "return")
            keyClick(Qt.Key_Return)
        else if (data.finish === "escape")
            keyClick(Qt.Key_Escape)
        else
            child("documentTextArea").forceActiveFocus()
        child("documentTextArea").forceActiveFocus()   // a later focus loss commits nothing more
        testLibrary.repair("title")
        compare(child("titleText").text, data.shown)
        compare(testLibrary.storedTitle(id), data.stored)
        verifyRefusalTold(!!data.broken)
    }

    // A title the model wrote before its text was cleaned shows clean in the header and
    // in its editor, and Escape keeps what was stored; the user's own shows as typed.
    function test_storedTitleShown_data() {
        return testLibrary.titleCases().map(row => Object.assign({ tag: row.name }, row))
    }
    function test_storedTitleShown(data) {
        const id = testLibrary.add({ title: data.stored, titleGenerated: data.generated, segments: [seg(0, 1, "t")] })
        verify(screen.loadRecording(id))
        compare(child("titleText").text, data.shown)
        compare(screen.recordingData.title, data.shown)
        mouseClick(child("titleText"))
        const field = child("titleField")
        tryCompare(field, "activeFocus", true)
        compare(field.text, data.shown)
        keyClick(Qt.Key_Escape)
        child("documentTextArea").forceActiveFocus()
        compare(child("titleText").text, data.shown)
        compare(testLibrary.storedTitle(id), data.stored)
    }

    // A refused title is told in the library rename's words, on the screen; nothing else is.
    function verifyRefusalTold(told) {
        const dialog = child("titleRefusedDialog")
        if (!told) {
            verify(!dialog.visible)
            return
        }
        tryVerify(() => dialog.opened)
        compare(dialog.header.text, "Recording Not Renamed")
        const message = findChild(dialog.contentItem, "messageText")
        verify(message.visible)
        compare(message.text, "The recording could not be renamed. Check that the library folder can be written to, then try again.")
        mouseClick(findChild(dialog.contentItem, "confirmButton"))
        tryVerify(() => !dialog.visible)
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

    function test_editMenusDrawn() {
        const id = testLibrary.add({ title: "Old", segments: [seg(0, 1, "Some words of the transcript.")] })
        screen.loadRecording(id)
        mouseClick(child("titleText"))
        const field = child("titleField")
        tryCompare(field, "activeFocus", true)
        verifyEditMenuDrawn(field, screen)
        keyClick(Qt.Key_Escape)
        screen.activeTab = 1
        const document = child("documentTextArea")
        tryVerify(() => document.visible && document.width > 0)
        verifyEditMenuDrawn(document, screen)
    }

    function test_titleEditGoesToItsOwnRecording_data() {
        return [ { tag: "stored" }, { tag: "refused", broken: true } ]
    }

    function test_titleEditGoesToItsOwnRecording(data) {
        const a = testLibrary.add({ title: "A", segments: [seg(0, 1, "t")] })
        const b = testLibrary.add({ title: "B", segments: [seg(0, 1, "t")] })
        screen.loadRecording(a)
        mouseClick(child("titleText"))
        tryCompare(child("titleField"), "activeFocus", true)
        typeText("2")
        if (data.broken)
            verify(testLibrary.breakColumn("title"))
        screen.loadRecording(b)                     // a citation chip, while the field has the focus
        compare(child("titleField").text, "2", "the edit goes on over the other recording")
        child("documentTextArea").forceActiveFocus()
        testLibrary.repair("title")
        // The edit selected the whole title, so the typed text replaced it.
        compare(testLibrary.storedTitle(a), data.broken ? "A" : "2")
        compare(testLibrary.storedTitle(b), "B")
        compare(child("titleText").text, "B")
        verifyRefusalTold(!!data.broken)
    }

    function test_chatHistoryAndMenu() {
        const id = testLibrary.add({ title: "C", segments: [seg(0, 1, "t")], summary: "Sum ![x](http://127.0.0.1:9/x.png)" })
        chat.history = [{ role: "user", content: "Q1" }, { role: "assistant", content: "  " },
                        { role: "assistant", content: "A1" }]
        screen.loadRecording(id)
        compare(screen.chatMessagesModel.length, 2)
        compare(screen.chatPairIndices(0), [0, 1])
        compare(screen.chatPairIndices(-1), null)
        compare(screen.chatMessagesAsText([-1, 0, 1]), "Summary\n\nSum x\n\nQ: Q1\n\nA: A1")
        screen.copyChatIndicesToClipboard([0, 1])
        tryCompare(child("chatCopyToast"), "opacity", 1)   // it fades in
        tryCompare(child("chatCopyToast"), "opacity", 0, 3000)
        screen.enterChatSelectionAt(1)
        compare(screen.chatSelectionCount, 1)
        keyClick(Qt.Key_Escape)
        compare(screen.chatSelectionMode, false)
    }
    // At the window's minimum size every control of the screen lies inside it.
    function test_everyControlInsideAtTheMinimumSize() {
        const id = testLibrary.add({ title: "A long meeting title that goes on for quite a while", folder: "Customer calls",
                                     summary: "## Notes\n- One", segments: [seg(0, 4, "Hello there.", "me"),
                                                                             seg(4, 8, "Hi.", "speaker_1")] })
        screen.loadRecording(id)
        screen.chatPanelVisible = true
        tc.width = 900
        tc.height = 640
        try {
            waitForRendering(screen)
            const names = ["backButton", "titleText", "folderChip", "exportChip", "aiChatToggle", "playButton",
                           "audioSlider", "transcriptTabRow", "searchToggle", "transcriptListView", "summaryTurn",
                           "scopeRow", "chatInput", "chatSendButton"]
            for (const name of names) {
                const item = child(name)
                verify(item && item.visible, name + " shown")
                const at = item.mapToItem(screen, 0, 0)
                verify(at.x >= 0 && at.y >= 0 && at.x + item.width <= screen.width + 0.5
                       && at.y + item.height <= screen.height + 0.5,
                       name + " at " + at.x + "," + at.y + " size " + item.width + "x" + item.height)
                verify(item.width > 0 && item.height > 0, name + " has a size")
            }
            shoot("7-minimum-window")
        } finally {
            tc.width = 1200
            tc.height = 800
        }
    }

    function shoot(name) {
        wait(100)
        const image = grabImage(screen)
        const path = testLibrary.screenshotPath(name)
        image.save(path)
        verify(!testLibrary.isBlank(path), name + " is blank")
    }

    // Pictures of the main states, for looking at; each must show something.
    function test_screenshots() {
        const live = testLibrary.add({ title: "Design review", status: "transcribing" })
        screen.loadRecording(live)
        queue.start(live)
        shoot("1-first-pass-preparing")
        queue.transcriptionProgress = 37
        queue.add([{ startTime: 0, endTime: 4, text: "Good morning, everyone." },
                   { startTime: 4, endTime: 9, text: "Let's go through the new layout first" },
                   { startTime: 9, endTime: 12, text: "and then the open questions." }])
        shoot("2-live-rows")
        queue.liveRecordingId = -1
        const done = testLibrary.add({ title: "Design review", summary: "## Decisions\n- Ship the new layout\n- **Owner:** Sam",
            segments: [seg(0, 4, "Good morning, everyone.", "me"), seg(4, 9, "Let's go through the new layout first", "speaker_1"),
                       seg(9, 12, "and then the open questions.", "speaker_1"), seg(12, 20, "Sounds good. <b> & all.", "me")] })
        screen.loadRecording(done)
        shoot("3-finished-transcript")
        screen.activeTab = 1
        shoot("4-document-view")
        verify(testLibrary.breakColumn("edited_transcription"))
        typeInDocument(" Edited.")
        screen.loadRecording(done)
        tryCompare(child("saveStatusText"), "text", "Changes not saved yet. Tolvan keeps trying.")
        shoot("5-edit-unsaved-warning")
        verify(testLibrary.repair("edited_transcription"))
        screen.flushTranscriptSave()
        screen.activeTab = 0
        const silent = testLibrary.add({ title: "Quiet room", status: "failed", failure: "no_speech" })
        screen.loadRecording(silent)
        shoot("6-no-speech")
    }
}
