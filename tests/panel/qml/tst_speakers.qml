import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// The Speakers tab on a real library: what it shows and offers in each state, the stored
// speaker count, renaming, a hand-started run on the real speaker engine with the summary
// offer that follows it, and results that arrive for another recording.
TestCase {
    id: tc
    name: "Speakers"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    // Speaker identification with its state and results set by the tests.
    QtObject {
        id: scripted
        property bool running: false
        property int currentRecordingId: -1
        property int progress: 0
        property bool ready: true
        property bool accepts: true
        property var asked: []
        signal finished(int recordingId, int speakerCount)
        signal failed(int recordingId, string error)
        function diarize(id, count) {
            asked = asked.concat([[id, count]])
            return accepts
        }
    }

    // The model manager's list as the tests set it: the speaker models' entries.
    QtObject {
        id: models
        property var items: []
        property bool transcriptionModelReady: true
        property string selectedLlamaId: "llama_model"
        property bool isDownloading: false
        property string activeDownloadName: ""
        property var whisperVariants: []
        property var retried: []
        function retryDownload(id) {
            retried = retried.concat([id])
        }
    }

    RecordingReviewScreen {
        id: screen
        anchors.fill: parent
        recordingManager: testLibrary.recordingManager
        processingQueueManager: panelRig.processingQueueManager
        summaryManager: panelRig.summaryManager
        diarizationManager: scripted
    }

    property var store: testLibrary.recordingManager

    function seg(start, end, text, speaker) {
        return { start: start, end: end, text: text, speaker: speaker ?? "" }
    }
    function child(name) {
        return findChild(screen, name)
    }
    function rows() {
        const list = child("speakerList")
        const found = []
        for (let i = 0; i < list.children.length; ++i) {
            if (list.children[i].objectName === "speakerRow")
                found.push(list.children[i])
        }
        return found
    }
    // Clicks a control once the layout has given it its place.
    // Test events carry made-up times, so two presses on one spot make a double click
    // (and a button then ignores the second): every other click lands 16 px further.
    property int clicks: 0
    function click(name) {
        const item = child(name)
        tryVerify(() => item.visible && item.width > 0)
        waitForRendering(screen)
        mouseClick(item, item.width / 2 + (++clicks % 2 === 0 ? 8 : -8), item.height / 2)
    }
    function shown(name) {
        const item = child(name)
        return item !== null && item.visible
    }

    function init() {
        screen.diarizationManager = scripted
        screen.modelSetupManager = null
        scripted.running = false
        scripted.currentRecordingId = -1
        scripted.progress = 0
        scripted.ready = true
        scripted.accepts = true
        scripted.asked = []
        screen.activeTab = 2
        screen.visible = true
    }

    function test_states_data() {
        const twoSpeakers = [seg(0, 4, "Hello there.", "me"), seg(4, 9, "Hi.", "speaker_1")]
        const offer = "This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background."
        const auto = "Speakers are identified automatically while a recording is transcribed. Click a speaker to name them."
        return [
            { tag: "offer", segments: [seg(0, 4, "Hello.")], status: offer, control: true, button: "Identify speakers",
              enabled: true, busyCaption: false, rows: 0 },
            { tag: "identifying this recording", segments: twoSpeakers, runningHere: true, progress: 40,
              status: "Identifying speakers 40%", control: false, rows: 2 },
            { tag: "another recording busy", segments: [seg(0, 4, "Hello.")], runningElsewhere: true, status: offer,
              control: true, button: "Identify speakers", enabled: false, busyCaption: true, rows: 0 },
            { tag: "speakers, may run again", segments: twoSpeakers, status: null, control: true, button: "Identify again",
              enabled: true, busyCaption: false, rows: 2 },
            { tag: "no transcript", segments: [], status: auto, control: false, rows: 0 },
            { tag: "queued", segments: [seg(0, 4, "Hello.")], recStatus: "pending", status: auto, control: false, rows: 0 },
            { tag: "no speaker models", segments: [seg(0, 4, "Hello.")], notReady: true, status: auto, control: false, rows: 0 },
            { tag: "speakers, summarizing", segments: twoSpeakers, recStatus: "summarizing", status: null, control: false, rows: 2 },
        ]
    }

    function test_states(data) {
        const spec = { title: "States", segments: data.segments }
        if (data.recStatus)
            spec.status = data.recStatus
        const id = testLibrary.add(spec)
        scripted.ready = !data.notReady
        screen.loadRecording(id)
        if (data.runningHere || data.runningElsewhere) {
            scripted.currentRecordingId = data.runningHere ? id : id + 1000
            scripted.progress = data.progress ?? 0
            scripted.running = true
        }
        compare(shown("speakersStatusText"), data.status !== null)
        if (data.status !== null)
            compare(child("speakersStatusText").text, data.status)
        compare(shown("speakerControlRow"), data.control)
        if (data.control) {
            compare(child("identifySpeakersButton").text, data.button)
            compare(child("identifySpeakersButton").enabled, data.enabled)
            compare(shown("speakersBusyCaption"), data.busyCaption)
        }
        compare(rows().length, data.rows)
        if (data.runningElsewhere) {
            // The other run ends: the button can be used.
            scripted.running = false
            compare(child("identifySpeakersButton").enabled, true)
        }
    }

    // A recording whose speakers wait for a speaker model says so and why, in the words the
    // review uses for the speech model, where it read as if speakers were identified; once a
    // run starts, and after it, the tab reads what it reads then.
    function test_speakersWaitForAModel_data() {
        const speaker = (status, reason) => [{ id: "diar_segmentation", group: "diarization", required: true, status: 3 },
                                             { id: "diar_embedding", group: "diarization", required: true, status: status,
                                               failureReason: reason }]
        return [
            { tag: "file can't be used", items: speaker(4, "damaged"),
              status: "This recording's speakers wait for a speaker model whose file can't be used. The notice in the library says what to do." },
            { tag: "download failed", items: speaker(4, ""),
              status: "This recording's speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have." },
            { tag: "downloading again", items: speaker(1, ""), status: "This recording's speakers wait for the speaker models." },
        ]
    }

    function test_speakersWaitForAModel(data) {
        const id = testLibrary.add({ title: "Waits", segments: [seg(0, 4, "Hello.")] })
        verify(store.setDiarizationStatus(id, "waiting"))
        scripted.ready = false
        models.items = data.items
        screen.modelSetupManager = models
        screen.loadRecording(id)
        compare(child("speakersStatusText").text, data.status)
        verify(shown("speakersStatusText"))
        compare(shown("speakerControlRow"), false)
        // A sound file in place: the waiting recording's run starts, and ends.
        models.items = data.items.map(e => Object.assign({}, e, { status: 3 }))
        scripted.ready = true
        verify(store.setDiarizationStatus(id, "running"))
        scripted.currentRecordingId = id
        scripted.running = true
        compare(child("speakersStatusText").text, "Identifying speakers 0%")
        verify(store.setDiarizationStatus(id, "none"))
        scripted.running = false
        compare(child("speakersStatusText").text, "This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.")
    }

    function test_rowsShowNameAndTalkTime() {
        const id = testLibrary.add({ title: "Rows", segments: [seg(0, 40, "a", "me"), seg(40, 125, "b", "speaker_1"),
                                                               seg(125, 130, "c", "speaker_1")] })
        screen.loadRecording(id)
        const r = rows()
        compare(r.length, 2)
        compare(findChild(r[0], "speakerName").text, "Me")
        compare(findChild(r[0], "speakerStats").text, "1 segment · 0:40")
        compare(findChild(r[1], "speakerName").text, "Speaker 1")
        compare(findChild(r[1], "speakerStats").text, "2 segments · 1:30")
    }

    function test_speakerCount_data() {
        return [
            { tag: "automatic", stored: 0, shown: "Automatic", asks: 0 },
            { tag: "three kept", stored: 3, shown: "3", asks: 3 },
            { tag: "twelve shows eight", stored: 12, shown: "8", asks: 8 },
        ]
    }

    function test_speakerCount(data) {
        const id = testLibrary.add({ title: "Count", segments: [seg(0, 4, "Hello.")], speakerCount: data.stored })
        screen.loadRecording(id)
        const combo = child("speakerCountCombo")
        compare(combo.displayText, data.shown)
        click("identifySpeakersButton")
        compare(scripted.asked, [[id, data.asks]])
        compare(screen.manualDiarizationId, id)
    }

    function test_choosingACountStoresIt() {
        const id = testLibrary.add({ title: "Choose", segments: [seg(0, 4, "Hello.")] })
        const other = testLibrary.add({ title: "Other", segments: [seg(0, 4, "Hello.")] })
        screen.loadRecording(id)
        const combo = child("speakerCountCombo")
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(store.speakerCount(id), 3)
        screen.loadRecording(other)
        compare(combo.displayText, "Automatic")
        screen.loadRecording(id)
        compare(combo.displayText, "3")
    }

    function test_refusedRunChangesNothing() {
        const id = testLibrary.add({ title: "Refused", segments: [seg(0, 4, "Hello.")] })
        screen.loadRecording(id)
        scripted.failed(id, "Model broke")
        compare(child("speakersErrorText").text, "Speaker identification failed: Model broke")
        scripted.accepts = false
        click("identifySpeakersButton")
        // The click clears the old error; the refusal says why it did not start.
        compare(child("speakersErrorText").text, "Speaker identification failed: It could not be started.")
        verify(shown("speakersErrorText"))
        compare(screen.manualDiarizationId, -1)
        scripted.accepts = true
    }

    // Which endings of a run raise the offer to write the summary again.
    function test_summaryOffer_data() {
        return [
            { tag: "hand run, summary, 2 speakers", summary: "Notes.", byHand: true, found: 2, offer: true },
            { tag: "hand run, 0 speakers", summary: "Notes.", byHand: true, found: 0, offer: false },
            { tag: "hand run, no summary", byHand: true, found: 2, offer: false },
            { tag: "queue run", summary: "Notes.", byHand: false, found: 2, offer: false },
        ]
    }

    function test_summaryOffer(data) {
        const spec = { title: "Offer", segments: [seg(0, 4, "Hello.", "me"), seg(4, 8, "Hi.", "speaker_1")] }
        if (data.summary)
            spec.summary = data.summary
        const id = testLibrary.add(spec)
        screen.loadRecording(id)
        if (data.byHand)
            click("identifySpeakersButton")
        scripted.finished(id, data.found)
        compare(shown("summaryOfferRow"), data.offer)
        // A run by hand says what it found, also when the list looks as before.
        compare(shown("speakersNoteText"), data.byHand)
        if (data.byHand)
            verify(/^Speaker identification finished: [0-9]+ speaker/.test(child("speakersNoteText").text)
                   && child("speakersNoteText").text.indexOf(String(data.found)) > 0, child("speakersNoteText").text)
        compare(screen.manualDiarizationId, -1)
    }

    // The offer to write the summary again while the summary model can write none: why, in
    // the summary panel's words, and its ways back in place of a button that would fail the
    // same way or wait for good; once the model is mended, the button again.
    function test_summaryOfferWhileTheSummaryModelFailed_data() {
        const offer = "The summary was written without speaker names."
        return [
            { tag: "damaged", reason: "damaged", helps: true,
              text: offer + " It can't be written again now: the AI model's file is damaged." },
            { tag: "damaged as published", reason: "damaged", helps: false,
              text: offer + " It can't be written again now: the AI model's file is damaged." },
            { tag: "download failed", reason: "", helps: true,
              text: offer + " It can't be written again now: the AI model could not be downloaded." },
            { tag: "chat template", reason: "template", helps: false, settings: true,
              text: offer + " It can't be written again now: the AI model's chat template can't be used. "
                    + "Choose another model file for \"Summarization Model\" in Settings." },
        ]
    }

    function test_summaryOfferWhileTheSummaryModelFailed(data) {
        const llama = { id: "llama_model", name: "Qwen", role: "llama", group: "llm", required: true, status: 4,
                        failureReason: data.reason, downloadHelps: data.helps }
        models.items = [llama]
        models.retried = []
        screen.modelSetupManager = models
        const id = testLibrary.add({ title: "Offer, model failed", summary: "Notes.",
                                     segments: [seg(0, 4, "Hello.", "me"), seg(4, 8, "Hi.", "speaker_1")] })
        screen.loadRecording(id)
        click("identifySpeakersButton")
        scripted.finished(id, 2)
        verify(shown("summaryOfferRow"))
        compare(child("summaryOfferRowText").text, data.text)
        compare(shown("regenerateSummaryButton"), false)
        compare(shown("speakersSummaryDownloadButton"), data.helps && !data.settings)
        compare(shown("speakersSummaryFileButton"), !data.settings)
        if (data.helps && !data.settings) {
            click("speakersSummaryDownloadButton")
            compare(models.retried, ["llama_model"])
            models.isDownloading = true
            compare(child("speakersSummaryDownloadButton").enabled, false)
            models.isDownloading = false
        }
        if (!data.settings) {
            // The review's chooser of the summary model's own file (the desktop's dialog,
            // which this test's platform does not draw).
            const chooser = screen.reviewDialogs.modelFileDialog
            chooser.modelId = ""
            click("speakersSummaryFileButton")
            compare(chooser.modelId, "llama_model")
            compare(chooser.title, "Select Llama/Qwen model file")
            chooser.reject()
        }
        compare(store.peekRerunRequest(id).stage, undefined)
        // Mended: the summary can be written again.
        models.items = [Object.assign({}, llama, { status: 3, failureReason: "" })]
        compare(child("summaryOfferRowText").text, "The summary was written without speaker names.")
        verify(shown("regenerateSummaryButton"))
        compare(shown("speakersSummaryFileButton"), false)
        compare(shown("speakersSummaryDownloadButton"), false)
    }

    // On the real queue and model setup, a summary model whose file is cut short and not yet
    // found so: "Regenerate summary" fails on it, and the summary panel says why under the
    // old summary with the model's ways back; the next offer says why in place of the button.
    function test_regenerateOnADamagedSummaryModel() {
        screen.modelSetupManager = panelRig.damagedModelSetup()
        screen.processingQueueManager = panelRig.unusableTemplateQueue()
        try {
            const id = testLibrary.add({ title: "Regenerate, damaged", summary: "Old notes.",
                                         segments: [seg(0, 4, "Hello.", "me"), seg(4, 8, "Hi.", "speaker_1")] })
            screen.loadRecording(id)
            click("identifySpeakersButton")
            scripted.finished(id, 2)
            click("regenerateSummaryButton")
            tryVerify(() => store.getRecording(id).processingStatus === "failed", 60000)
            tryCompare(child("summaryFailedLine"), "text", "Writing the summary failed: the AI model's file is damaged.")
            verify(shown("summaryFailedLine"))
            compare(child("summaryMessage").markdown, "Old notes.")
            verify(shown("summaryModelRemedies"))
            verify(shown("summaryModelFileButton"))

            click("identifySpeakersButton")
            scripted.finished(id, 2)
            verify(shown("summaryOfferRow"))
            compare(child("summaryOfferRowText").text, "The summary was written without speaker names. "
                                                        + "It can't be written again now: the AI model's file is damaged.")
            compare(shown("regenerateSummaryButton"), false)
            verify(shown("speakersSummaryFileButton"))
        } finally {
            screen.modelSetupManager = null
            screen.processingQueueManager = panelRig.processingQueueManager
            panelRig.releaseUnusableTemplateQueue()
        }
    }

    function test_failureAndAnotherRecording() {
        const a = testLibrary.add({ title: "A", segments: [seg(0, 4, "Hello.")], summary: "A notes." })
        const b = testLibrary.add({ title: "B", segments: [seg(0, 4, "Other.")], summary: "B notes." })
        screen.loadRecording(a)
        click("identifySpeakersButton")
        scripted.failed(a, "Cancelled")
        compare(child("speakersErrorText").text, "Speaker identification failed: Cancelled")
        click("identifySpeakersButton")
        compare(shown("speakersErrorText"), false)
        // Opening another recording mid-run: the run's end does not touch it.
        screen.loadRecording(b)
        compare(screen.manualDiarizationId, -1)
        scripted.finished(a, 2)
        scripted.failed(a, "late")
        compare(shown("summaryOfferRow"), false)
        compare(shown("speakersErrorText"), false)
        compare(screen.currentRecordingId, b)
    }

    function test_rename() {
        const id = testLibrary.add({ title: "Names", segments: [seg(0, 4, "Hello.", "me"), seg(4, 8, "Hi.", "speaker_1")] })
        screen.loadRecording(id)
        const dialog = child("speakerRenameDialog")
        mouseClick(rows()[1])
        tryCompare(dialog, "opened", true)
        compare(dialog.inputValue, "Speaker 1")
        // Only spaces: the dialog stays and nothing is stored.
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        compare(dialog.opened, true)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        for (const c of "  Ann  ")
            keyClick(c)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        compare(store.getSpeakers(id)[1].displayName, "Ann")
        // The library's signal brings the name to the list, the transcript and the chat.
        compare(findChild(rows()[1], "speakerName").text, "Ann")
        compare(screen.transcriptSegmentsModel[1].speakerName, "Ann")
    }

    // The real speaker engine on the generated models: a hand run over a summary offers to
    // write the summary again, and that queues a summary pass.
    function test_handRunOnTheRealEngine() {
        screen.diarizationManager = panelRig.diarizationManager
        const engine = panelRig.diarizationManager
        verify(engine.ready)
        const id = testLibrary.add({ title: "Voices", file: "voices.wav", voices: true, summary: "Old notes.",
                                     segments: [seg(0, 8, "First voice talks."), seg(11, 19, "Second voice answers.")] })
        screen.loadRecording(id)
        compare(child("identifySpeakersButton").text, "Identify speakers")
        const finished = signalSpy.createObject(tc, { target: engine, signalName: "finished" })
        click("identifySpeakersButton")
        compare(screen.manualDiarizationId, id)
        finished.wait(60000)
        verify(finished.signalArguments[0][1] > 0)
        verify(rows().length > 0)
        compare(shown("summaryOfferRow"), true)
        click("regenerateSummaryButton")
        compare(shown("summaryOfferRow"), false)
        compare(store.peekRerunRequest(id).stage, "summary")
        compare(screen.processingStatus, "pending")
        compare(screen.summaryRewriting, true)
        // Queued: the control row hides.
        compare(shown("speakerControlRow"), false)
        store.cancelProcessing(id)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

}
