import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// The library: its texts, search, sort and header, and views that build only what is in
// sight and keep their place while the library changes.
WindowCase {
    id: libraryCase
    name: "Library"

    function init() {
        fixture.clear()
        AppSettings.onboardingCompleted = true
    }

    function add(title, daysAgo) {
        const when = new Date(2026, 2, 20 - (daysAgo || 0), 9, 0)
        return fixture.store.addRecording(title, fixture.recordsDir + "/" + title + ".flac", 60, false, when)
    }

    function test_formatDuration_data() {
        return [
            {tag: "none", seconds: undefined, text: "\u2014"},
            {tag: "0", seconds: 0, text: "\u2014"},
            {tag: "negative", seconds: -3, text: "\u2014"},
            {tag: "45", seconds: 45, text: "45 s"},
            {tag: "59.6", seconds: 59.6, text: "60 s"},
            {tag: "60", seconds: 60, text: "1 min"},
            {tag: "89", seconds: 89, text: "1 min"},
            {tag: "90", seconds: 90, text: "2 min"},
            {tag: "3569", seconds: 3569, text: "59 min"},
            {tag: "3570", seconds: 3570, text: "1 h 0 min"},
            {tag: "5400", seconds: 5400, text: "1 h 30 min"}
        ]
    }

    function test_formatDuration(data) {
        makeWindow()
        compare(window.formatDuration(data.seconds), data.text)
    }

    function test_statusText_data() {
        return [
            {tag: "transcribing", status: "transcribing", transcript: false, text: "Transcribing…"},
            {tag: "summarizing", status: "summarizing", transcript: true, text: "Summarizing…"},
            {tag: "diarizing", status: "diarizing", transcript: true, text: "Identifying speakers…"},
            {tag: "pending, downloading", status: "pending", transcript: false, ready: false, downloading: true,
             progress: 0.374, text: "Waiting for models (37%)"},
            {tag: "pending, halfway up", status: "pending", transcript: false, ready: false, downloading: true,
             progress: 0.375, text: "Waiting for models (38%)"},
            {tag: "pending, stopped", status: "pending", transcript: false, ready: false, downloading: false,
             progress: 0.374, text: "Waiting for models"},
            {tag: "pending, model there", status: "pending", transcript: false, ready: true, text: "In queue…"},
            {tag: "pending, speech model failed", status: "pending", transcript: false, ready: false, downloading: true,
             failed: true, text: "Waiting for the speech model, whose download failed"},
            // Its file is there but can't be used: no download failed.
            {tag: "pending, speech model's file damaged", status: "pending", transcript: false, ready: false,
             failed: true, reason: "damaged", text: "Waiting for the speech model, whose file can't be used"},
            {tag: "failed with transcript", status: "failed", transcript: true, text: "Summary failed"},
            {tag: "failed without", status: "failed", transcript: false, text: "Transcription failed"},
            {tag: "suspect", status: "suspect", transcript: true, text: "Check transcript"},
            {tag: "summary off", status: "summary_pending", transcript: true, autoSummarize: false, text: ""},
            {tag: "summary after download", status: "summary_pending", transcript: true, required: true,
             text: "Summary after download"},
            {tag: "summary queued", status: "summary_pending", transcript: true, text: "In queue…"},
            // A summary put off waits on a summary model that failed: the row says why.
            {tag: "summary waits, its model's file damaged", status: "summary_pending", transcript: true,
             required: true, summaryFailed: "damaged", text: "Waiting for the summary model, whose file can't be used"},
            {tag: "summary waits, its template refused", status: "summary_pending", transcript: true,
             required: true, summaryFailed: "template", text: "Waiting for the summary model, whose file can't be used"},
            {tag: "summary waits, its download failed", status: "summary_pending", transcript: true,
             required: true, summaryFailed: "network", text: "Waiting for the summary model, whose download failed"},
            {tag: "summary off, its model failed", status: "summary_pending", transcript: true, autoSummarize: false,
             summaryFailed: "damaged", text: ""},
            {tag: "none, untranscribed", status: "none", transcript: false, text: "Not transcribed"},
            {tag: "cancelled, transcribed", status: "cancelled", transcript: true, text: ""},
            {tag: "empty", status: "", transcript: false, text: "Not transcribed"}
        ]
    }

    function test_statusText(data) {
        makeWindow()
        const models = window.modelSetupManager
        models.transcriptionModelReady = data.ready === undefined ? true : data.ready
        models.isDownloading = !!data.downloading
        models.totalProgress = data.progress || 0
        models.setupRequired = !!data.required
        models.speechModelFailed = !!data.failed
        models.failedModelId = data.failed ? "whisper_model" : ""
        models.items = (data.failed ? [{id: "whisper_model", role: "whisper", status: 4, failureReason: data.reason ?? "network"}] : [])
                .concat(data.summaryFailed ? [{id: "llama_model", role: "llama", status: 4, failureReason: data.summaryFailed}] : [])
        models.selectedLlamaId = "llama_model"
        AppSettings.autoSummarize = data.autoSummarize === undefined ? true : data.autoSummarize
        compare(window.recordingStatusText(data.status, data.transcript), data.text)
        AppSettings.autoSummarize = true
    }

    // A recording queued for a summary alone, while the summary model has failed, says what
    // it waits for in its row, in the speech model's words, and reads as queued once the
    // model is in; a new transcript asked for waits on the speech model as before.
    function test_summaryAloneWaitsOnItsModel_data() {
        return [
            {tag: "a summary, the model's file damaged", stage: "summary", reason: "damaged",
             text: "Waiting for the summary model, whose file can't be used"},
            {tag: "a summary, the model's download failed", stage: "summary", reason: "network",
             text: "Waiting for the summary model, whose download failed"},
            {tag: "a summary with another model, which failed", stage: "summary", model: "llama_other",
             otherReason: "damaged", text: "Waiting for the summary model, whose file can't be used"},
            {tag: "a summary with another model, which is in", stage: "summary", model: "llama_other",
             reason: "damaged", text: "In queue…"},
            {tag: "an interrupted summary, no request", stage: "", reason: "damaged",
             text: "Waiting for the summary model, whose file can't be used"},
            {tag: "a new transcript", stage: "transcription", reason: "damaged", text: "In queue…"},
        ]
    }

    function test_summaryAloneWaitsOnItsModel(data) {
        const id = add("Notes")
        verify(fixture.store.updateTranscription(id, "we agreed on the budget"))
        if (data.stage !== "")
            verify(fixture.store.requestRerun(id, data.stage, "", data.model ?? "", ""))
        verify(fixture.store.markForProcessing(id))
        makeWindow()
        const models = window.modelSetupManager
        models.selectedLlamaId = "llama_model"
        const llama = {id: "llama_model", role: "llama", status: data.reason ? 4 : 3, failureReason: data.reason ?? ""}
        const other = {id: "llama_other", role: "llama", status: data.otherReason ? 4 : 3,
                       failureReason: data.otherReason ?? ""}
        models.items = [llama, other]
        const list = find("libraryList")
        tryVerify(() => list.itemAtIndex(0) !== null)
        const row = findChild(list.itemAtIndex(0), "recordingRow")
        compare(row.statusText, data.text)
        // The model in place: the row reads as queued.
        models.items = [Object.assign({}, llama, {status: 3, failureReason: ""}),
                        Object.assign({}, other, {status: 3, failureReason: ""})]
        compare(row.statusText, "In queue…")
    }

    // The text follows the download live in the row.
    function test_rowStatusFollowsTheDownload() {
        const id = add("Queued")
        fixture.store.markForProcessing(id)
        makeWindow()
        const models = window.modelSetupManager
        models.transcriptionModelReady = false
        models.isDownloading = true
        models.totalProgress = 0.1
        const list = find("libraryList")
        tryVerify(() => list.itemAtIndex(0) !== null)
        const row = findChild(list.itemAtIndex(0), "recordingRow")
        compare(row.statusText, "Waiting for models (10%)")
        models.totalProgress = 0.5
        compare(row.statusText, "Waiting for models (50%)")
    }

    function test_filterLabels_data() {
        return [
            {mode: 0, text: "All"}, {mode: 3, text: "No Transcription"}, {mode: 4, text: "No Summary"},
            {mode: 5, text: "Not Processed"}, {mode: 6, text: "Processed"}, {mode: 1, text: "Filter"},
            {mode: 2, text: "Filter"}, {mode: 9, text: "Filter"}
        ]
    }

    function test_filterLabels(data) {
        makeWindow()
        compare(window.filterModeLabel(data.mode), data.text)
    }

    function test_filterMenuSetsTheMode() {
        const a = add("Done", 1)
        add("Raw", 2)
        fixture.store.updateTranscription(a, "text")
        fixture.store.updateSummary(a, "sum")
        makeWindow()
        tryCompare(window.mainProxyModel, "count", 2)
        const button = find("filterButton")
        mouseClick(button)
        const menu = find("filterMenu")
        tryVerify(() => menu.visible)
        compare(menu.count, 5)
        menu.itemAt(4).triggered()
        compare(window.mainProxyModel.filterMode, 6)
        compare(button.text, "Processed")
        compare(window.mainProxyModel.count, 1)
    }

    // The debounce: the text reaches the model 200 ms after the last key, as typed; an
    // empty field at once.
    function test_searchDebounce() {
        add("Budget talk")
        makeWindow()
        const proxy = window.mainProxyModel
        const bar = find("searchBar")
        bar.searchTextChanged(" budget ")
        compare(proxy.searchText, "")
        wait(120)
        bar.searchTextChanged(" budget t")
        wait(120)
        compare(proxy.searchText, "", "restarted by the second key")
        tryCompare(proxy, "searchText", " budget t", 400)
        bar.searchTextChanged("")
        compare(proxy.searchText, "")
        verify(!window.libraryView.searchDebounce.running)
    }

    // The row of the recording being transcribed shows the queue's percentage, as its
    // review screen does; the other rows and a row before the first percent say only that.
    function test_rowShowsTranscriptionPercent() {
        const other = add("Waiting", 1)
        const id = add("Long import")
        verify(fixture.store.updateProcessingStatus(id, "transcribing"))
        verify(fixture.store.updateProcessingStatus(other, "transcribing"))
        const queue = createTemporaryObject(progressQueue, libraryCase, {currentRecordingId: id})
        makeWindow({processingQueueManager: queue})
        const list = find("libraryList")
        tryVerify(() => list.itemAtIndex(1) !== null)
        const statusOf = title => {
            const row = [0, 1].map(i => findChild(list.itemAtIndex(i), "recordingRow")).find(r => r.title === title)
            return findChild(row, "statusText")
        }
        compare(statusOf("Long import").text, "Transcribing…")
        queue.transcriptionProgress = 37
        const shown = statusOf("Long import")
        compare(shown.text, "Transcribing… 37%")
        waitForRendering(shown)
        tryVerify(() => shown.visible && !shown.truncated, 5000, "width " + shown.width + " of " + shown.implicitWidth)
        compare(statusOf("Waiting").text, "Transcribing…")
    }

    Component {
        id: progressQueue
        QtObject {
            property bool isProcessing: true
            property string currentStage: "transcription"
            property int currentRecordingId: -1
            property int transcriptionProgress: 0
        }
    }

    // While the index is repaired a search scans the texts off the window's thread: until
    // its hits come the header says it is searching, never "0 items".
    function test_searchWhileScanning() {
        add("Quarterly budget review")
        add("Standup")
        makeWindow()
        const count = find("itemCount")
        compare(count.text, "2 items")
        const shown = []
        const note = () => shown.push(count.text)
        count.textChanged.connect(note)
        fixture.searchByScan(true)
        try {
            window.mainProxyModel.searchText = "budget"
            verify(window.mainProxyModel.searching)
            compare(count.text, "Searching…")
            verify(count.visible)
            tryCompare(count, "text", "1 item", 30000)
            verify(!window.mainProxyModel.searching)
            compare(shown, ["Searching…", "1 item"])
            // Clearing the search counts the rows at once.
            window.mainProxyModel.searchText = ""
            compare(count.text, "2 items")
        } finally {
            count.textChanged.disconnect(note)
            fixture.searchByScan(false)
        }
    }

    // A long scan shows each hit as it finds it: the first rows are in the list while the
    // header still says it is searching, and the count follows when the scan ends.
    // "zeppelin" is in the summaries of recordings 997 and 1994 only, read in different
    // batches of the scan, and in no title.
    function test_searchWhileScanningShowsHitsSoFar() {
        verify(fixture.seed(2000))
        makeWindow()
        const proxy = window.mainProxyModel
        const list = find("libraryList")
        const count = find("itemCount")
        tryCompare(proxy, "count", 2000)
        const shownWhileSearching = []
        const note = () => {
            if (proxy.searching && proxy.count > 0)
                shownWhileSearching.push({count: proxy.count, header: count.text, row: list.itemAtIndex(0) !== null})
        }
        proxy.countChanged.connect(note)
        verify(fixture.searchByScan(true))
        try {
            proxy.searchText = "zeppelin"
            verify(proxy.searching)
            tryVerify(() => !proxy.searching, 60000)
            verify(shownWhileSearching.length > 0, "no hit shown before the scan ended")
            compare(shownWhileSearching[0].count, 1)
            compare(shownWhileSearching[0].header, "Searching…")
            compare(proxy.count, 2)
            compare(count.text, "2 items")
            waitForRendering(list)
            verify(list.itemAtIndex(0) !== null && list.itemAtIndex(1) !== null)
        } finally {
            proxy.countChanged.disconnect(note)
            proxy.searchText = ""
            fixture.searchByScan(false)
        }
    }

    // A scan that finds more recordings than the list asks for (500) shows the best of the
    // rows read so far while it reads on; no row it showed goes while the search text stays,
    // nor when it ends, beside the best 500 ranked over every row, and nothing else comes
    // but titles that hold the text. In the seeded library nearly every recording holds
    // "budget". Midway (at its first rows): the index becomes ready; a recording's
    // transcript is stored again, which searches anew; or the text is typed further, whose
    // own rows then stay.
    function test_searchWhileScanningKeepsRowsShown_data() {
        return [
            {tag: "newest first", sort: 0},
            {tag: "by title", sort: 2},
            {tag: "index ready midway", sort: 0, midway: ["index"]},
            {tag: "library changed midway", sort: 1, midway: ["change"]},
            {tag: "index ready, then library changed midway", sort: 0, midway: ["index", "change"]},
            {tag: "typed further midway", sort: 0, midway: ["type"], text: "budget rev"}
        ]
    }

    function test_searchWhileScanningKeepsRowsShown(data) {
        verify(fixture.seed(1500))
        makeWindow()
        const proxy = window.mainProxyModel
        tryCompare(proxy, "count", 1500)
        const sort = find("sortButton")
        mouseClick(sort)
        const menu = find("sortMenu")
        tryVerify(() => menu.visible)
        menu.itemAt(data.sort).triggered()
        tryVerify(() => !menu.visible)
        const text = data.text || "budget"
        const titles = new Map()
        const rowIds = () => {
            const ids = new Set()
            for (let row = 0; row < proxy.count; ++row) {
                const id = proxy.data(proxy.index(row, 0), 257)
                ids.add(id)
                titles.set(id, proxy.data(proxy.index(row, 0), 258))
            }
            return ids
        }
        verify(fixture.searchByScan(true))
        // The best 500 by the same scan, read at once.
        const best = new Set(fixture.store.searchRecordings(text, 500).map(hit => hit.id))
        compare(best.size, 500)
        const seen = new Set()
        const gone = []
        let acted = false
        const midway = data.midway || []
        let stored = !midway.includes("change")
        // After the list has shown the scan's first rows.
        const act = () => {
            if (acted)
                return
            acted = true
            if (midway.includes("index"))
                fixture.searchByScan(false)
            if (midway.includes("type"))
                proxy.searchText = text
            if (midway.includes("change")) {
                const index = proxy.index(0, 0)
                stored = fixture.store.updateTranscription(proxy.data(index, 257), proxy.data(index, 261))
            }
        }
        const note = () => {
            if (proxy.searchText !== text)
                return
            const now = rowIds()
            for (const id of seen) {
                if (!now.has(id))
                    gone.push(id)
            }
            if (proxy.searching)
                now.forEach(id => seen.add(id))
        }
        proxy.countChanged.connect(note)
        fixture.store.searchScannedSoFar.connect(act)
        try {
            proxy.searchText = "budget"
            verify(proxy.searching)
            tryVerify(() => acted && !proxy.searching, 60000)
            compare(proxy.searchText, text)
            verify(stored)
            note()
            compare(gone.length, 0, gone.length + " rows shown went, " + gone.slice(0, 10))
            verify(Array.from(seen).some(id => !best.has(id)), "every row shown is among the best")
            const shown = rowIds()
            const missing = Array.from(best).filter(id => !shown.has(id))
            compare(missing.length, 0, "of the best, missing " + missing.slice(0, 10))
            const named = id => titles.get(id).toLowerCase().includes(text)
            for (const id of shown)
                verify(best.has(id) || seen.has(id) || named(id), "recording " + id + " neither shown, among the best nor named so")
            // The scan showed at most 500 while it read, so its answer holds at most 1,000.
            verify(Array.from(seen).filter(id => !named(id)).length <= 500)
            verify(Array.from(shown).filter(id => !named(id)).length <= 1000)
        } finally {
            proxy.countChanged.disconnect(note)
            fixture.store.searchScannedSoFar.disconnect(act)
            proxy.searchText = ""
            fixture.searchByScan(false)
        }
    }

    // The scan shows no more than it asks for while it reads, keeps every row it showed
    // (and those a list showed of the scan it replaces) while they match, and answers the
    // best ranked over every row besides.
    SignalSpy {
        id: scanSoFar
        target: fixture.store
        signalName: "searchScannedSoFar"
    }

    SignalSpy {
        id: scanAnswer
        target: fixture.store
        signalName: "searchScanned"
    }

    function test_scanShowsNoMoreThanItKeeps() {
        verify(fixture.seed(1500))
        const all = []
        for (let row = 0; row < fixture.model.rowCount(); ++row)
            all.push(fixture.model.data(fixture.model.index(row, 0), 257))
        verify(fixture.searchByScan(true))
        try {
            const matching = fixture.store.searchRecordings("budget", 1500).map(hit => hit.id)
            verify(matching.length > 100 && matching.length < all.length)
            const best = matching.slice(0, 50)
            // Shown before: a hit below the best, a recording without the word, one since deleted.
            const kept = matching[matching.length - 1]
            const unmatched = all.find(id => !matching.includes(id))
            const shownBefore = [kept, unmatched, 999999]
            scanSoFar.clear()
            scanAnswer.clear()
            const request = fixture.scanSearch("budget", 50, shownBefore)
            scanAnswer.wait(30000)
            compare(scanAnswer.signalArguments[0][0], request)
            verify(scanSoFar.count > 0)
            const gone = [unmatched, 999999]
            let given = new Set(shownBefore)
            for (const report of scanSoFar.signalArguments) {
                compare(report[0], request)
                const ids = new Set(report[1])
                verify(ids.size <= 50, "a report of " + ids.size)
                for (const id of given)
                    verify(ids.has(id) || gone.includes(id), "recording " + id + " went from the reports")
                given = ids
            }
            compare(scanSoFar.signalArguments[0][1].length, 50)
            const answer = new Set(scanAnswer.signalArguments[0][1])
            for (const id of best)
                verify(answer.has(id), "recording " + id + " of the best is missing")
            for (const report of scanSoFar.signalArguments) {
                for (const id of report[1])
                    verify(answer.has(id) || gone.includes(id), "recording " + id + " shown went")
            }
            verify(answer.has(kept))
            verify(!answer.has(unmatched) && !answer.has(999999))
            verify(answer.size <= 100)
        } finally {
            fixture.searchByScan(false)
        }
    }

    // Search text with full-text syntax finds what it can and breaks nothing.
    function test_searchSyntax_data() {
        return [
            {tag: "quote", text: "\"budget"},
            {tag: "quotes", text: "\"budget\" \"\""},
            {tag: "star", text: "*"},
            {tag: "near", text: "NEAR(budget"},
            {tag: "minus", text: "-budget"},
            {tag: "colon", text: "title:budget"},
            {tag: "long", text: "budget ".repeat(300).slice(0, 2000)}
        ]
    }

    function test_searchSyntax(data) {
        const id = add("Budget talk")
        fixture.store.updateTranscription(id, "we agreed on the budget")
        makeWindow()
        const proxy = window.mainProxyModel
        proxy.searchText = data.text
        verify(proxy.count >= 0 && proxy.count <= 1)
        proxy.searchText = "budget"
        compare(proxy.count, 1)
    }

    function test_byTitlePutsCapitalsFirst() {
        add("alpha", 1)
        add("Zulu", 2)
        add("beta", 3)
        makeWindow()
        const sort = find("sortButton")
        compare(sort.text, "Newest First")
        mouseClick(sort)
        const menu = find("sortMenu")
        tryVerify(() => menu.visible)
        menu.itemAt(2).triggered()
        compare(sort.text, "By Title")
        const proxy = window.mainProxyModel
        const titles = []
        for (let row = 0; row < proxy.count; ++row)
            titles.push(proxy.data(proxy.index(row, 0), 258))
        compare(titles, ["Zulu", "alpha", "beta"])
        menu.itemAt(1).triggered()
        compare(sort.text, "Oldest First")
    }

    function test_headerAndEmptyState() {
        makeWindow()
        const header = find("libraryHeader")
        compare(header.height, 92)
        verify(find("emptyState").visible)
        verify(!find("controlRow").visible)
        verify(!find("itemCount").visible)
        verify(!find("libraryList").visible)
        add("First")
        tryCompare(header, "height", 140)
        verify(!find("emptyState").visible)
        verify(find("controlRow").visible)
        compare(find("itemCount").text, "1 item")
        verify(find("libraryList").visible)
    }

    function test_emptyFolderText() {
        const folder = fixture.store.createFolder("Work")
        add("Loose")
        makeWindow()
        window.refreshFolders()
        window.setLibraryFolder(folder)
        const list = find("libraryList")
        tryVerify(() => list.headerItem !== null)
        const text = findChild(list.headerItem, "emptyFolderText")
        const columns = findChild(list.headerItem, "titleHeader")
        verify(text.visible)
        verify(!columns.visible)
        window.mainProxyModel.searchText = "x"
        verify(!text.visible, "no text while searching")
        window.mainProxyModel.searchText = ""
        window.setLibraryFolder(-2)
        verify(!text.visible)
        verify(columns.visible)
        window.setLibraryFolder(-1)
    }

    // A search or filter without hits says that nothing matches, in either view, where the
    // page was blank beside "0 items"; a folder left empty by it is not called empty.
    function test_noMatchText() {
        const folder = fixture.store.createFolder("Work")
        const id = add("Budget talk")
        fixture.store.updateTranscription(id, "we agreed on the budget")
        fixture.store.setRecordingFolder(id, folder)
        makeWindow()
        window.refreshFolders()
        const proxy = window.mainProxyModel
        const list = find("libraryList")
        tryVerify(() => list.headerItem !== null)
        const text = findChild(list.headerItem, "noMatchText")
        verify(!text.visible)
        proxy.searchText = "zeppelin"
        tryVerify(() => !proxy.searching)
        compare(find("itemCount").text, "0 items")
        verify(text.visible)
        compare(text.text, "No recordings match your search.")
        waitForRendering(list)
        verify(text.height > 0 && text.mapToItem(list, 0, 0).y + text.height <= list.height, "in view")
        verify(!findChild(list, "rowsBox").visible, "no empty box of rows")
        window.setLibraryFolder(folder)
        verify(text.visible)
        verify(!findChild(list.headerItem, "emptyFolderText").visible)
        proxy.searchText = ""
        verify(!text.visible)
        proxy.filterMode = 6   // processed: none is
        compare(proxy.count, 0)
        verify(text.visible)
        compare(text.text, "No recordings match this filter.")
        verify(!findChild(list.headerItem, "emptyFolderText").visible)
        window.setLibraryFolder(-1)
        // The cards say it too.
        const listMode = window.librarySettings.listMode
        window.librarySettings.listMode = !listMode
        const grid = find("libraryGrid")
        tryVerify(() => grid.visible && grid.headerItem !== null)
        const cardsText = findChild(grid.headerItem, "noMatchText")
        verify(cardsText.visible)
        compare(cardsText.text, "No recordings match this filter.")
        window.librarySettings.listMode = listMode
        proxy.filterMode = 0
        verify(!text.visible)
        proxy.searchText = "budget"
        tryVerify(() => !proxy.searching && proxy.count === 1)
        verify(!text.visible)
        proxy.searchText = ""
    }

    // 2,000 recordings: each view builds the delegates in sight, the hidden view none.
    function test_bigLibraryBuildsWhatIsInSight() {
        verify(fixture.seed(2000))
        makeWindow()
        const list = find("libraryList")
        const grid = find("libraryGrid")
        tryCompare(window.mainProxyModel, "count", 2000)
        waitForRendering(list)
        const rows = list.contentItem.children.filter(item => item.durationSeconds !== undefined).length
        verify(rows > 0 && rows < 60, "rows built: " + rows)
        compare(grid.contentItem.children.filter(item => item.preview !== undefined).length, 0)
        mouseClick(findChild(window.contentItem, "gridSegment"))
        compare(window.librarySettings.listMode, false)
        waitForRendering(grid)
        const cards = grid.contentItem.children.filter(item => item.preview !== undefined).length
        verify(cards > 0 && cards < 60, "cards built: " + cards)
        tryCompare(list, "count", 0)
    }

    // A search that hides rows all over the list shows its rows in the delegates of the
    // rows it hid, the session's first search included: it makes none of its own, and
    // they show the rows the search found.
    function test_searchTakesTheHiddenRowsDelegates_data() {
        return [{tag: "list", list: true}, {tag: "grid", list: false}]
    }

    function test_searchTakesTheHiddenRowsDelegates(data) {
        verify(fixture.seed(300))
        // Every third row, so the search hides rows in more runs than it announces one by one.
        const ids = fixture.store.getAllRecordings().map(r => r.id)
        for (let i = 0; i < ids.length; i += 3)
            verify(fixture.store.updateRecording(ids[i], "Quokka " + ids[i]))
        makeWindow()
        if (!data.list)
            mouseClick(findChild(window.contentItem, "gridSegment"))
        const view = find(data.list ? "libraryList" : "libraryGrid")
        tryCompare(view, "count", 300)
        waitForRendering(view)
        // The delegates in sight and those made ahead of the scroll.
        const before = view.contentItem.children.filter(item => item.searchSnippet !== undefined)
        verify(before.length >= 8, "delegates: " + before.length)
        window.mainProxyModel.searchText = "quokka"
        tryCompare(view, "count", 100)
        waitForRendering(view)
        for (let i = 0; i < 8; ++i) {
            const item = view.itemAtIndex(i)
            verify(before.indexOf(item) >= 0, "row " + i + " has a delegate of its own")
            verify(item.title.startsWith("Quokka "), item.title)
        }
    }

    // A change of the library keeps the view where it is and an open row menu open.
    function test_placeAndMenuKeptAcrossAChange() {
        verify(fixture.seed(300))
        makeWindow()
        const list = find("libraryList")
        tryCompare(list, "count", 300)
        list.positionViewAtIndex(120, ListView.Beginning)
        waitForRendering(list)
        const topIndex = list.indexAt(100, list.contentY + 5)
        const topItem = list.itemAt(100, list.contentY + 5)
        const topId = topItem.id
        const moreButton = findChild(topItem, "menuButton")
        verify(moreButton !== null)
        mouseClick(moreButton)
        const rowMenu = findChild(topItem, "recordingRowMenu")
        // A new recording (newest: the top of the list), a title change and a delete far away.
        add("Brand new", -1)
        fixture.store.updateRecording(topId, "Renamed in place")
        fixture.store.deleteRecording(list.itemAtIndex(0) ? list.itemAtIndex(0).id : 1)
        tryCompare(list, "count", 300)
        waitForRendering(list)
        const nowTop = list.itemAt(100, list.contentY + 5)
        compare(nowTop.id, topId)
        compare(nowTop, topItem, "the same delegate")
        compare(nowTop.title, "Renamed in place")
        if (rowMenu)
            verify(rowMenu.visible, "the row's menu stayed open")
        verify(Math.abs(list.indexAt(100, list.contentY + 5) - topIndex) <= 1)
    }

    // A row follows every store change, also one made while the row was out of sight:
    // scrolled away, or behind another screen.
    function test_rowFollowsAChangeOutOfSight_data() {
        return [
            {tag: "scrolled away and back", away: "scroll"},
            {tag: "another screen and back", away: "screen"}
        ]
    }

    function test_rowFollowsAChangeOutOfSight(data) {
        verify(fixture.seed(300))
        makeWindow()
        const list = find("libraryList")
        tryCompare(list, "count", 300)
        waitForRendering(list)
        const id = list.itemAtIndex(2).id
        fixture.store.markForProcessing(id)
        tryCompare(findChild(list.itemAtIndex(2), "recordingRow"), "statusText",
                   window.recordingStatusText("pending", false))
        if (data.away === "scroll") {
            list.positionViewAtIndex(250, ListView.Beginning)
            tryVerify(() => list.itemAtIndex(2) === null)
        } else {
            window.showScreen("settings")
            tryVerify(() => !list.visible)
        }
        fixture.store.updateRecording(id, "Changed out of sight")
        fixture.store.updateProcessingStatus(id, "completed")
        fixture.store.updateTranscription(id, "Now transcribed.")
        wait(50)
        if (data.away === "scroll") {
            list.positionViewAtBeginning()
        } else {
            window.showScreen("home")
            tryVerify(() => list.visible)
        }
        waitForRendering(list)
        tryVerify(() => list.itemAtIndex(2) !== null)
        const row = list.itemAtIndex(2)
        compare(row.id, id)
        const shown = findChild(row, "recordingRow")
        compare(findChild(row, "titleText").text, "Changed out of sight")
        compare(shown.statusText, window.recordingStatusText("completed", true))
        verify(shown.hasTranscription)
    }

    // The path a user met: a take is started and the window made smaller (the rows that
    // leave the library's view wait in its delegate pool), then the view is left for the
    // settings or the other view while the take ends, is titled and queued and the queue
    // writes its stages and title; back in the view, every row in sight shows the store.
    function test_rowsFollowTheStoreAfterATake_data() {
        return [
            {tag: "list, settings", list: true, away: "settings"},
            {tag: "list, grid", list: true, away: "other view"},
            {tag: "grid, settings", list: false, away: "settings"},
            {tag: "grid, list", list: false, away: "other view"}
        ]
    }

    function test_rowsFollowTheStoreAfterATake(data) {
        if (!fixture.pulseRunning)
            skip("no PulseAudio server")
        verify(fixture.seed(40))
        makeWindow()
        window.librarySettings.listMode = data.list
        const view = find(data.list ? "libraryList" : "libraryGrid")
        tryCompare(view, "count", 40)
        waitForRendering(view)
        mouseClick(find("newRecordingButton"))
        const entry = find("recordMicrophoneEntry")
        tryVerify(() => entry.visible)
        mouseClick(entry)
        tryVerify(() => find("recordingToolbar").visible)
        waitForRendering(view)
        // The window made as small as it goes: the rows below leave the view.
        window.height = window.minimumHeight
        waitForRendering(view)

        if (data.away === "settings")
            window.showScreen("settings")
        else
            window.librarySettings.listMode = !data.list
        tryVerify(() => !view.visible)
        const older = fixture.store.getAllRecordings()[2].id
        fixture.store.updateRecording(older, "Renamed while away")
        fixture.audio.isActive = false
        tryVerify(() => !fixture.audio.isFinalizing, 10000)
        tryCompare(fixture.model, "count", 41)
        const take = fixture.store.getAllRecordings()[0].id
        tryVerify(() => fixture.store.getRecording(take).title.startsWith("Recording - "))
        // The queue: its stages, then a title of the model's.
        fixture.store.updateProcessingStatus(take, "transcribing")
        fixture.store.updateTranscription(take, "Good morning everyone.")
        fixture.store.updateProcessingStatus(take, "summarizing")
        fixture.store.updateRecording(take, "Weekly planning")
        fixture.store.updateSummary(take, "The release schedule.")
        fixture.store.updateProcessingStatus(take, "completed")
        fixture.store.unmarkForProcessing(take)

        window.showScreen("home")
        window.librarySettings.listMode = data.list
        tryVerify(() => view.visible)
        waitForRendering(view)
        window.height = 800
        waitForRendering(view)
        const stored = fixture.store.getAllRecordings()
        tryVerify(() => view.itemAtIndex(3) !== null)
        for (let i = 0; i < 4; ++i) {
            const item = view.itemAtIndex(i)
            const shown = findChild(item, data.list ? "recordingRow" : "recordingCard")
            compare(item.id + " " + shown.title, stored[i].id + " " + stored[i].title, "row " + i)
        }
        const top = findChild(view.itemAtIndex(0), data.list ? "recordingRow" : "recordingCard")
        compare(top.title, "Weekly planning")
        compare(top.statusText, window.recordingStatusText("completed", true))
        verify(top.hasTranscription && top.hasSummary)
        verify(testSupport.saveWindowPicture(window, "library-after-a-take-" + data.tag.replace(", ", "-")))
    }

    function test_listModeIsKept() {
        add("One")
        makeWindow()
        mouseClick(findChild(window.contentItem, "gridSegment"))
        verify(find("libraryGrid").visible)
        window.destroy()
        wait(50)
        makeWindow({}, true)
        compare(window.librarySettings.listMode, false)
        verify(find("libraryGrid").visible)
        verify(!find("libraryList").visible)
    }

    // A title the model wrote before its text was cleaned shows clean in the list and
    // the grid; the user's own title shows as typed.
    function test_storedTitleShown_data() {
        return fixture.titleCases().map(row => Object.assign({ tag: row.name }, row))
    }
    function test_storedTitleShown(data) {
        const id = fixture.store.addRecording(data.stored, fixture.recordsDir + "/titled.flac", 60, data.generated,
                                              new Date(2026, 2, 20, 9, 0))
        verify(id > 0)
        makeWindow()
        const list = find("libraryList")
        tryVerify(() => list.itemAtIndex(0) !== null)
        compare(findChild(list.itemAtIndex(0), "titleText").text, data.shown)
        mouseClick(findChild(window.contentItem, "gridSegment"))
        const grid = find("libraryGrid")
        tryVerify(() => grid.visible && grid.itemAtIndex(0) !== null)
        compare(findChild(grid.itemAtIndex(0), "titleText").text, data.shown)
    }

    // Titles and snippets are shown as written, never as markup.
    function test_titlesArePlainText() {
        const id = add("<b>bold</b> &amp; <img src='http://127.0.0.1:9/x.png'>")
        fixture.store.updateTranscription(id, "<i>preview</i>")
        makeWindow()
        const list = find("libraryList")
        tryVerify(() => list.itemAtIndex(0) !== null)
        const title = findChild(list.itemAtIndex(0), "titleText")
        compare(title.textFormat, Text.PlainText)
        compare(title.text, "<b>bold</b> &amp; <img src='http://127.0.0.1:9/x.png'>")
    }

    // The list opens at its top, as drawn: the column header just under the list's top
    // edge and the first row under it; with a few recordings or many, at the first and
    // the smallest window size, with a banner above the library from the start, one that
    // comes a moment later, or none.
    function test_listOpensAtItsTop_data() {
        const cases = []
        for (const rows of [3, 300]) {
            for (const size of [[1200, 800], [900, 640]]) {
                for (const banner of ["none", "at start", "later"]) {
                    cases.push({tag: rows + " rows, " + size[0] + "x" + size[1] + ", banner " + banner,
                                rows: rows, width: size[0], height: size[1], banner: banner})
                }
            }
        }
        cases.push({tag: "300 rows, after a search that found none", rows: 300, width: 1200, height: 800,
                    banner: "none", emptySearch: true})
        return cases
    }

    function test_listOpensAtItsTop(data) {
        if (data.rows > 3) {
            verify(fixture.seed(data.rows))
        } else {
            for (let i = 0; i < data.rows; ++i)
                add("Row " + i, i)
        }
        const models = createTemporaryObject(modelsComponent, libraryCase,
                                             {"setupRequired": data.banner === "at start",
                                              "isDownloading": data.banner === "at start",
                                              "transcriptionModelReady": data.banner !== "at start"})
        makeWindow({"modelSetupManager": models, "width": data.width, "height": data.height})
        const list = find("libraryList")
        tryCompare(list, "count", data.rows)
        if (data.banner === "later") {
            waitForRendering(list)
            models.setupRequired = true
            models.isDownloading = true
            models.transcriptionModelReady = false
        }
        if (data.emptySearch) {
            window.mainProxyModel.searchText = "nothing is called this"
            tryCompare(list, "count", 0)
            waitForRendering(list)
            window.mainProxyModel.searchText = ""
            tryCompare(list, "count", data.rows)
        }
        tryVerify(() => find("modelDownloadBanner").visible === (data.banner !== "none"))
        waitForRendering(list)
        const header = findChild(list.headerItem, "listColumnHeader")
        const row = list.itemAtIndex(0)
        verify(row !== null)
        const headerTop = header.mapToItem(list, 0, 0).y
        const rowTop = row.mapToItem(list, 0, 0).y
        verify(testSupport.saveWindowPicture(window, "list-at-open-" + data.rows + "-" + data.width + "-"
                                             + data.banner.replace(" ", "-")))
        compare(headerTop, 20, "the column header sits 20 px under the list's top")
        compare(rowTop, 60, "the first row sits under the column header")
    }
}
