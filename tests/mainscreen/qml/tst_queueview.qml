import QtQuick
import QtTest
import Havrel

// The processing queue view over the window's queue model, with the queue's live state.
WindowCase {
    name: "QueueView"

    property Component queueState: QtObject {
        property int currentRecordingId: -1
        property string currentStage: "idle"
        property int transcriptionProgress: 0
        property int summaryProgress: 0
        property bool isProcessing: false
    }
    property Component speakerState: QtObject {
        property int progress: 0
        property bool running: false
    }
    property Component viewComponent: ProcessingQueueScreen {
        width: 900
        height: 700
    }

    function init() {
        fixture.clear()
        AppSettings.onboardingCompleted = true
    }

    function add(title, transcript, summary, queued) {
        const id = fixture.store.addRecording(title, fixture.recordsDir + "/" + title + ".flac", 60, false)
        if (transcript)
            fixture.store.updateTranscription(id, "text")
        if (summary)
            fixture.store.updateSummary(id, "sum")
        if (queued)
            fixture.store.markForProcessing(id)
        return id
    }

    function cards(view) {
        const repeater = findChild(view, "queueRepeater")
        const list = []
        for (let i = 0; i < repeater.count; ++i)
            list.push(repeater.itemAt(i))
        return list
    }

    function stageText(card, name) {
        return findChild(findChild(card, name), "stageStatusText").text
    }

    function test_stages_data() {
        return [
            {tag: "summary-only requeue", transcript: true, summary: false, current: false,
             first: "Done", second: "Waiting", pill: "Processing"},
            {tag: "speakers", transcript: true, summary: false, current: true, stage: "diarization", speakers: 42,
             first: "42%", second: "Waiting", pill: "Processing"},
            {tag: "new transcription", transcript: false, summary: false, current: true, stage: "transcription",
             progress: 30, first: "30%", second: "Waiting", pill: "Processing"},
            {tag: "re-run of the transcript", transcript: true, summary: true, current: true, stage: "transcription",
             progress: 30, first: "30%", second: "Done", pill: "Processing"},
            {tag: "re-run of the summary", transcript: true, summary: true, current: true, stage: "summary",
             summaryProgress: 55, first: "Done", second: "55%", pill: "Processing"},
            {tag: "both present, waiting", transcript: true, summary: true, current: false,
             first: "Done", second: "Done", pill: "Completed", badge: "OK"},
            {tag: "nothing yet", transcript: false, summary: false, current: false,
             first: "Waiting", second: "Waiting", pill: "Processing"}
        ]
    }

    function test_stages(data) {
        makeWindow()
        const id = add("Row", data.transcript, data.summary, true)
        const queue = createTemporaryObject(queueState, this)
        const speakers = createTemporaryObject(speakerState, this)
        const view = createTemporaryObject(viewComponent, this, {"recordingProxyModel": window.processingProxyModel,
                                                                  "processingQueueManager": queue,
                                                                  "diarizationManager": speakers})
        tryCompare(findChild(view, "queueRepeater"), "count", 1)
        if (data.current) {
            queue.currentRecordingId = id
            queue.currentStage = data.stage
            queue.transcriptionProgress = data.progress || 0
            queue.summaryProgress = data.summaryProgress || 0
            speakers.progress = data.speakers || 0
        }
        const card = cards(view)[0]
        compare(stageText(card, "transcriptionStage"), data.first)
        compare(stageText(card, "summaryStage"), data.second)
        compare(findChild(card, "statusPillText").text, data.pill)
        compare(findChild(card, "badgeText").text, data.badge || "...")
    }

    // Queued rows only, oldest queued first; the order and the search live in the model.
    function test_listAndHeader() {
        makeWindow()
        const first = add("First queued", false, false, true)
        add("Not queued", false, false, false)
        wait(1100)
        const second = add("Second queued", false, false, true)
        const view = createTemporaryObject(viewComponent, this, {"recordingProxyModel": window.processingProxyModel})
        tryCompare(findChild(view, "queueRepeater"), "count", 2)
        compare(findChild(view, "queueItemCount").text, "2 items")
        compare(cards(view).map(c => c.id), [first, second])
        const sort = findChild(view, "queueSortButton")
        compare(sort.text, "Oldest First")
        mouseClick(sort)
        compare(sort.text, "Newest First")
        tryVerify(() => cards(view)[0].id === second)
        findChild(view, "queueSearchBar").searchTextChanged("second")
        compare(window.processingProxyModel.searchText, "second")
        tryCompare(findChild(view, "queueRepeater"), "count", 1)
    }

    // A recording taken out of the queue, or queued, while the queue shows loses or gets
    // its card, where the change also moves it in the order (no time, then the latest).
    function test_cardsFollowTheQueue() {
        makeWindow()
        add("First queued", false, false, true)
        add("Second queued", false, false, true)
        const view = createTemporaryObject(viewComponent, this, {"recordingProxyModel": window.processingProxyModel})
        const proxy = window.processingProxyModel
        const repeater = findChild(view, "queueRepeater")
        tryCompare(repeater, "count", 2)
        const last = cards(view)[1].id
        const kept = cards(view)[0].id
        verify(fixture.store.cancelProcessing(last))
        tryCompare(proxy, "count", 1)
        compare(repeater.count, 1)
        compare(cards(view).map(c => c.id), [kept])
        compare(findChild(view, "queueItemCount").text, "1 item")
        // Queued in a later second than the other.
        wait(1100)
        verify(fixture.store.markForProcessing(last))
        tryCompare(proxy, "count", 2)
        compare(repeater.count, 2)
        compare(cards(view).map(c => c.id), [kept, last])
        compare(findChild(view, "queueItemCount").text, "2 items")
    }

    // A search without hits says that nothing matches, where the page was blank beside
    // "0 items"; a hit takes the text away.
    function test_noMatchText() {
        makeWindow()
        add("Budget talk", false, false, true)
        const view = createTemporaryObject(viewComponent, this, {"recordingProxyModel": window.processingProxyModel})
        const proxy = window.processingProxyModel
        tryCompare(findChild(view, "queueRepeater"), "count", 1)
        const text = findChild(view, "noMatchText")
        verify(text !== null, "no text for a search without hits")
        verify(!text.visible)
        findChild(view, "queueSearchBar").searchTextChanged("zeppelin")
        tryVerify(() => !proxy.searching && proxy.count === 0)
        compare(findChild(view, "queueItemCount").text, "0 items")
        verify(text.visible)
        compare(text.text, "No recordings match your search.")
        waitForRendering(view)
        verify(text.height > 0 && text.mapToItem(view, 0, 0).y + text.height <= view.height, "in view")
        findChild(view, "queueSearchBar").searchTextChanged("budget")
        tryVerify(() => !proxy.searching && proxy.count === 1)
        verify(!text.visible)
        findChild(view, "queueSearchBar").searchTextChanged("")
    }

    // A stage held up by a model says why, in the words of the library's row, where it read
    // a bare "Waiting"; it reads "Waiting" again once the model is in place.
    function test_stageSaysWhyItWaits_data() {
        return [
            {tag: "speech model's file damaged", speech: "damaged", transcript: false,
             first: "Waiting for the speech model, whose file can't be used", second: "Waiting"},
            {tag: "speech model's download failed", speech: "network", transcript: false,
             first: "Waiting for the speech model, whose download failed", second: "Waiting"},
            {tag: "queue paused, speech model coming", speech: "coming", transcript: false,
             first: "Waiting for models (40%)", second: "Waiting"},
            {tag: "a summary alone, its model's file damaged", summary: "damaged", transcript: true, stage: "summary",
             first: "Done", second: "Waiting for the summary model, whose file can't be used"},
            {tag: "a summary alone, its template refused", summary: "template", transcript: true, stage: "summary",
             first: "Done", second: "Waiting for the summary model, whose file can't be used"},
            {tag: "a new recording, summary model's download failed", summary: "network", transcript: false,
             first: "Waiting", second: "Waiting for the summary model, whose download failed"},
            {tag: "summaries off, summary model damaged", summary: "damaged", transcript: false, autoSummarize: false,
             first: "Waiting", second: "Waiting"},
            {tag: "both models in place", transcript: false, first: "Waiting", second: "Waiting"}
        ]
    }

    function test_stageSaysWhyItWaits(data) {
        const id = add("Standup", data.transcript, false, false)
        if (data.stage)
            verify(fixture.store.requestRerun(id, data.stage, "", "", ""))
        verify(fixture.store.markForProcessing(id))
        makeWindow()
        const models = window.modelSetupManager
        const whisper = {id: "whisper_model", role: "whisper", status: 3, failureReason: ""}
        const llama = {id: "llama_model", role: "llama", status: 3, failureReason: ""}
        if (data.speech === "coming") {
            models.isDownloading = true
            models.totalProgress = 0.4
            whisper.status = 1
        } else if (data.speech) {
            models.speechModelFailed = true
            models.failedModelId = whisper.id
            whisper.status = 4
            whisper.failureReason = data.speech
        }
        if (data.summary) {
            llama.status = 4
            llama.failureReason = data.summary
        }
        models.transcriptionModelReady = !data.speech
        models.selectedLlamaId = llama.id
        models.items = [whisper, llama]
        AppSettings.autoSummarize = data.autoSummarize ?? true
        const view = createTemporaryObject(viewComponent, this, {"recordingProxyModel": window.processingProxyModel,
                                                                  "mainWindow": window})
        tryCompare(findChild(view, "queueRepeater"), "count", 1)
        const card = cards(view)[0]
        compare(stageText(card, "transcriptionStage"), data.first)
        compare(stageText(card, "summaryStage"), data.second)
        // The reason wraps beside the stage's name, inside the card.
        waitForRendering(view)
        for (const name of ["transcriptionStage", "summaryStage"]) {
            const status = findChild(findChild(card, name), "stageStatusText")
            const left = status.mapToItem(card, 0, 0).x
            verify(left > 24 + 80 && left + status.width <= card.width - 24,
                   name + " at " + left + ", " + status.width + " wide in " + card.width)
            verify(status.lineCount <= 2)
        }
        // The model in place: the stages wait for their turn.
        models.speechModelFailed = false
        models.failedModelId = ""
        models.isDownloading = false
        models.transcriptionModelReady = true
        models.items = [Object.assign({}, whisper, {status: 3, failureReason: ""}),
                        Object.assign({}, llama, {status: 3, failureReason: ""})]
        compare(stageText(card, "transcriptionStage"), data.transcript ? "Done" : "Waiting")
        compare(stageText(card, "summaryStage"), "Waiting")
        AppSettings.autoSummarize = true
    }

    // An empty queue says that nothing waits, where it was a blank pane beside "0 items"; a
    // recording queued takes the text away, and a search without hits has its own.
    function test_emptyQueueSaysSo() {
        makeWindow()
        add("Not queued", false, false, false)
        const view = createTemporaryObject(viewComponent, this, {"recordingProxyModel": window.processingProxyModel,
                                                                  "mainWindow": window})
        const proxy = window.processingProxyModel
        const empty = findChild(view, "emptyQueueText")
        verify(empty !== null, "no text for an empty queue")
        tryCompare(proxy, "count", 0)
        compare(findChild(view, "queueItemCount").text, "0 items")
        verify(empty.visible)
        compare(empty.text, "No recordings are waiting to be processed.")
        // In the library's look.
        const libraryText = findChild(window.libraryView, "noMatchText")
        compare(empty.font.pixelSize, libraryText.font.pixelSize)
        compare(empty.color, libraryText.color)
        compare(empty.horizontalAlignment, Text.AlignHCenter)
        waitForRendering(view)
        verify(empty.height > 0 && empty.mapToItem(view, 0, 0).y + empty.height <= view.height, "in view")
        const id = add("Queued now", false, false, true)
        tryCompare(findChild(view, "queueRepeater"), "count", 1)
        verify(!empty.visible)
        findChild(view, "queueSearchBar").searchTextChanged("zeppelin")
        tryVerify(() => !proxy.searching && proxy.count === 0)
        verify(!empty.visible)
        verify(findChild(view, "noMatchText").visible)
        findChild(view, "queueSearchBar").searchTextChanged("")
        tryCompare(findChild(view, "queueRepeater"), "count", 1)
        fixture.store.cancelProcessing(id)
        tryVerify(() => proxy.count === 0 && empty.visible)
    }

    function test_noModel() {
        const view = createTemporaryObject(viewComponent, this)
        compare(findChild(view, "queueItemCount").text, "0 items")
        compare(findChild(view, "queueRepeater").count, 0)
    }
}
