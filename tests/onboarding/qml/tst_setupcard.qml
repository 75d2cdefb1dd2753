import QtCore
import QtQuick
import QtTest
import Havrel

// The model setup card on its own: on a stand-in for the texts of every manager state, and
// on the real model manager downloading from a local hub.
FirstRunCase {
    id: tc
    name: "SetupCard"

    property var card: null
    property var events: null
    property bool switchedLanguage: false

    Component {
        id: cardComponent
        SetupScreen {
            anchors.fill: parent
        }
    }
    Component {
        id: overlayComponent
        OnboardingScreen {
            anchors.fill: parent
        }
    }
    Component {
        id: bannerComponent
        ModelDownloadBanner {
            width: 900
        }
    }
    // The library's window as the banner reads it, with the card put away.
    QtObject {
        id: bannerHost
        property var modelSetupManager: null
        property string currentScreen: "home"
        property var onboardingScreen: QtObject { property bool visible: false }
        property bool setupDismissed: true
    }
    // The main window at its least size.
    Item {
        id: smallestWindow
        width: 900
        height: 640
    }
    SignalSpy {
        id: dismissedSpy
        signalName: "dismissed"
    }

    function makeCard(manager, shown, parent) {
        events = recorder()
        card = createTemporaryObject(cardComponent, parent || tc, {
            modelSetupManager: manager,
            analyticsManager: events,
            visible: shown === undefined ? true : shown
        })
        verify(card)
        dismissedSpy.target = card
        dismissedSpy.clear()
        waitForRendering(card)
        return card
    }

    // The row of the id's model; null when the card lists no such row.
    function row(id) {
        return findChild(card, "modelRow_" + id)
    }

    function rowText(id, name) {
        return find(name, row(id)).text
    }

    function cleanup() {
        if (fixture.models)
            fixture.models.cancelDownloads()
        if (switchedLanguage) {
            testSupport.setLanguage("en")
            switchedLanguage = false
        }
    }

    function test_formatBytes_data() {
        return [
            {tag: "511", bytes: 511, text: "0 KB"},
            {tag: "512", bytes: 512, text: "1 KB"},
            {tag: "1 MiB less a byte", bytes: 1048575, text: "1,024 KB"},
            {tag: "1 MiB", bytes: 1048576, text: "1.0 MB"},
            {tag: "half of 466 MB", bytes: 0.5 * 466 * 1048576, text: "233.0 MB"}
        ]
    }
    function test_formatBytes(data) {
        makeCard(standIn())
        compare(card.formatBytes(data.bytes), data.text)
    }

    // Sizes are written as the language writes numbers: grouped, with its decimal sign.
    function test_sizesInTheLanguage() {
        testSupport.setLanguage("de")
        switchedLanguage = true
        const entry = {id: "whisper_model", name: "W", description: "", sizeMB: 1549, status: 0, progress: 0,
                       error: "", required: true}
        makeCard(standIn({items: [entry]}))
        compare(rowText("whisper_model", "rowStatus"), "1.549 MB")
        compare(card.formatBytes(0.5 * 466 * 1048576), "233,0 MB")
    }

    function test_row_data() {
        const base = {id: "whisper_model", name: "Whisper Small", description: "Fastest.", sizeMB: 466,
                      progress: 0, error: "", required: true}
        return [
            {tag: "pending", entry: Object.assign({}, base, {status: 0}), dot: "#555555", status: "466 MB",
             detail: "Fastest.", link: true, bar: false},
            {tag: "downloading, size unknown", entry: Object.assign({}, base, {status: 1, progress: 0}),
             dot: "#2196f3", status: "0 KB / 466 MB", detail: "Fastest.", link: false, bar: true},
            {tag: "downloading half", entry: Object.assign({}, base, {status: 1, progress: 0.5}),
             dot: "#2196f3", status: "233.0 MB / 466 MB", detail: "Fastest.", link: false, bar: true},
            {tag: "extracting", entry: Object.assign({}, base, {status: 2, progress: 1}), dot: "#ff9800",
             status: "Extracting…", detail: "Fastest.", link: false, bar: true},
            {tag: "done", entry: Object.assign({}, base, {status: 3, progress: 1}), dot: "#4caf50",
             status: "Done", detail: null, link: false, bar: false},
            {tag: "failed", entry: Object.assign({}, base, {status: 4, error: "Download failed: HTTP 404"}),
             dot: "#f44336", status: "Failed", detail: "Download failed: HTTP 404", link: true, bar: false}
        ]
    }
    function test_row(data) {
        makeCard(standIn({items: [data.entry]}))
        const r = row("whisper_model")
        compare(String(find("statusDot", r).color), data.dot)
        compare(rowText("whisper_model", "rowStatus"), data.status)
        compare(find("detailLine", r).visible, data.detail !== null)
        if (data.detail !== null)
            compare(rowText("whisper_model", "rowDetail"), data.detail)
        compare(find("browseLink", r).visible, data.link)
        compare(find("rowProgress", r).visible, data.bar)
    }

    // Rows alternate their fill and keep the manager's order, required or not.
    function test_rowsInOrder() {
        const entries = ["a", "b", "c"].map((id, i) => ({id: id, name: id.toUpperCase(), description: "", sizeMB: 1,
                                                          status: 0, progress: 0, error: "", required: i === 0}))
        makeCard(standIn({items: entries}))
        const rows = find("modelRows", card)
        const ys = entries.map(e => row(e.id).mapToItem(rows, 0, 0).y)
        verify(ys[0] < ys[1] && ys[1] < ys[2])
        compare(String(row("a").color), "#1e1e1e")
        compare(String(row("b").color), "#222222")
    }

    function test_buttons_data() {
        const failed = [{id: "x", name: "X", description: "", sizeMB: 5, status: 4, progress: 0, error: "e", required: true}]
        const pending = [{id: "x", name: "X", description: "", sizeMB: 5, status: 0, progress: 0, error: "", required: true}]
        return [
            {tag: "missing, idle", m: {items: pending}, start: "Start Setup", cancel: false, dismiss: "Later",
             overall: false, failure: false, done: false},
            {tag: "downloading", m: {items: pending, isDownloading: true, totalProgress: 0.456}, start: "Downloading…",
             cancel: true, dismiss: "Later", overall: true, failure: false, done: false},
            {tag: "ended with failures", m: {items: failed}, start: "Try again", cancel: false, dismiss: "Later",
             overall: false, failure: true, done: false},
            {tag: "failed, the others still downloading", m: {items: failed, isDownloading: true, totalProgress: 0.5},
             start: "Downloading…", cancel: true, dismiss: "Later", overall: true, failure: true, done: false},
            {tag: "all present", m: {items: failed, allComplete: true}, start: null, cancel: false, dismiss: "Close",
             overall: false, failure: false, done: true},
            {tag: "all present, another download runs", m: {items: failed, allComplete: true, isDownloading: true},
             start: null, cancel: true, dismiss: "Close", overall: true, failure: false, done: true}
        ]
    }
    function test_buttons(data) {
        const manager = standIn(data.m)
        makeCard(manager)
        const start = find("startSetupButton", card)
        compare(start.visible, data.start !== null)
        if (data.start !== null)
            compare(start.text, data.start)
        compare(find("cancelButton", card).visible, data.cancel)
        compare(find("setupLaterButton", card).text, data.dismiss)
        compare(find("overallProgress", card).visible, data.overall)
        compare(find("failureNote", card).visible, data.failure)
        compare(find("doneNote", card).visible, data.done)
        if (data.overall)
            compare(find("overallPercent", card).text, Math.round((data.m.totalProgress ?? 0) * 100) + "%")
        // The start button takes a click only while nothing downloads.
        if (start.visible) {
            mouseClick(start)
            compare(manager.starts, data.m.isDownloading ? 0 : 1)
        }
        if (data.cancel) {
            mouseClick(find("cancelButton", card))
            compare(manager.cancels, 1)
        }
    }

    // One "setup_shown" per appearance, none for list changes; an empty list counts 0 and 0.
    function test_shownOncePerAppearance_data() {
        return [
            {tag: "real catalogue", real: true, count: 5, mb: 466 + 1280 + 6 + 30 + 40},
            {tag: "empty list", real: false, count: 0, mb: 0}
        ]
    }
    function test_shownOncePerAppearance(data) {
        if (data.real)
            fixture.resetModels()
        const manager = data.real ? fixture.models : standIn()
        makeCard(manager)
        compare(events.named("setup_shown").map(e => e.properties), [{"item_count": data.count, "remaining_mb": data.mb}])
        if (!data.real) {
            compare(find("startSetupButton", card).text, "Start Setup")
            compare(find("setupLaterButton", card).text, "Later")
            verify(!find("failureNote", card).visible)
            verify(!find("doneNote", card).visible)
        } else {
            manager.checkStatus()
        }
        compare(events.named("setup_shown").length, 1)
        card.visible = false
        card.visible = true
        compare(events.named("setup_shown").length, 2)
        // Created hidden: nothing until it shows.
        makeCard(manager, false)
        compare(events.named("setup_shown").length, 0)
        card.visible = true
        compare(events.named("setup_shown").length, 1)
    }

    function test_dismiss_data() {
        return [
            {tag: "nothing yet", progress: 0, complete: false, pct: 0},
            {tag: "part way", progress: 0.456, complete: false, pct: 46},
            {tag: "complete", progress: 1, complete: true, pct: 100}
        ]
    }
    function test_dismiss(data) {
        makeCard(standIn({totalProgress: data.progress, allComplete: data.complete}))
        mouseClick(find("setupLaterButton", card))
        compare(events.named("setup_dismissed").map(e => e.properties), [{"progress_pct": data.pct}])
        compare(dismissedSpy.count, 1)
        verify(card.visible, "the host hides the card, not the card itself")
    }

    // At the window's least size, in every language and at its tallest (every model failed
    // while another downloads), the card is drawn whole: its title and buttons show inside
    // the window, the wheel scrolls the list to the failure note, and Escape does what
    // "Later" does.
    function test_fitsTheSmallestWindow_data() {
        return ["da", "de", "en", "es", "fi", "fr", "it", "ja", "ko", "nb", "nl", "pl", "pt", "ru", "sv"]
                .map(language => ({tag: language, language: language}))
    }
    function test_fitsTheSmallestWindow(data) {
        testSupport.setLanguage(data.language)
        switchedLanguage = true
        fixture.resetModels()
        const failed = fixture.models.items.map(entry => Object.assign({}, entry, {
            status: 4, error: "Not enough free disk space: 1280 MB needed, 20 MB free."}))
        makeCard(standIn({items: failed, isDownloading: true, totalProgress: 0.3}), true, smallestWindow)
        const box = find("setupCard", card)
        const boxAt = box.mapToItem(smallestWindow, 0, 0)
        verify(boxAt.y >= 0 && boxAt.y + box.height <= smallestWindow.height,
               "the card spans " + boxAt.y + " to " + (boxAt.y + box.height))

        // Whether any pixel of `item` drawn in the window is as light as the title's white.
        function lightPixelIn(image, item) {
            const at = item.mapToItem(smallestWindow, 0, 0)
            for (let x = Math.max(0, at.x); x < Math.min(smallestWindow.width, at.x + item.width); x += 2) {
                for (let y = Math.max(0, at.y); y < Math.min(smallestWindow.height, at.y + item.height); ++y) {
                    if (image.pixel(x, y).hslLightness > 0.8)
                        return true
                }
            }
            return false
        }
        function pixelAt(image, item, x, y) {
            const at = item.mapToItem(smallestWindow, x, y)
            return String(image.pixel(at.x, at.y))
        }
        waitForRendering(card)
        let image = grabImage(smallestWindow)
        verify(lightPixelIn(image, find("setupTitle", card)), "the title is drawn")
        const later = find("setupLaterButton", card)
        compare(pixelAt(image, later, 6, later.height / 2), "#222222", "Later is drawn")
        const start = find("startSetupButton", card)
        compare(pixelAt(image, start, 6, start.height / 2), "#1a3a5a", "the start button is drawn")

        const scroll = find("setupScroll", card)
        const note = find("failureNote", card)
        // Scrolled to its end (to the pixel: the content's height need not be whole).
        const atEnd = () => scroll.contentY + scroll.height >= scroll.contentHeight - 1
        if (!atEnd()) {
            const centre = box.mapToItem(smallestWindow, box.width / 2, box.height / 2)
            for (let i = 0; i < 20 && !atEnd(); ++i)
                mouseWheel(smallestWindow, centre.x, centre.y, 0, -120, Qt.NoButton, Qt.NoModifier, 30)
            tryVerify(atEnd, 5000, "the wheel scrolls the card to its end: " + scroll.contentY + " of "
                      + (scroll.contentHeight - scroll.height))
        }
        waitForRendering(card)
        image = grabImage(smallestWindow)
        compare(pixelAt(image, note, 4, note.height / 2), String(Colors.warningBg), "the failure note is drawn")

        keyClick(Qt.Key_Escape)
        compare(dismissedSpy.count, 1)
        compare(events.named("setup_dismissed").map(e => e.properties), [{"progress_pct": 30}])
    }

    // The dialog's wording and filter follow the kind of the row's model: the file its
    // engine loads.
    function test_dialogWording_data() {
        const speech = ["Whisper models (*.bin)", "All files (*)"]
        const speaker = ["Speaker models (*.onnx)", "All files (*)"]
        return [
            {tag: "whisper_model", id: "whisper_model", title: "Select Whisper model file", filters: speech},
            {tag: "another speech model, chosen", id: "whisper_large_v3_turbo", chosen: true,
             title: "Select Whisper model file", filters: speech},
            {tag: "summary model", id: "llama_model", title: "Select Llama/Qwen model file",
             filters: ["Llama/Qwen models (*.gguf)", "All files (*)"]},
            {tag: "speaker model", id: "diar_segmentation", title: "Select speaker model file: Speaker segmentation",
             filters: speaker},
            {tag: "speaker model for calls", id: "diar_embedding_call",
             title: "Select speaker model file: Speaker voices on calls", filters: speaker}
        ]
    }
    function test_dialogWording(data) {
        fixture.resetModels()
        // The card lists the chosen speech model alone: the catalogue as it reads once
        // that version is chosen.
        const chosen = entry => Object.assign({}, entry, {required: entry.id === data.id || entry.role !== "whisper"})
        makeCard(data.chosen ? standIn({items: fixture.models.items.map(chosen)}) : fixture.models)
        mouseClick(find("browseLink", row(data.id)))
        const dialog = card.fileDialog
        compare(card.pendingBrowseId, data.id)
        compare(dialog.title, data.title)
        compare(dialog.nameFilters, data.filters)
        closeDialog(dialog)
        compare(fixture.models.itemStatus(data.id), 0, "cancelling changes nothing")
    }

    // A failed row's reason is read whole in every language, beside its links, in the
    // smallest window: the line wraps where it is too long.
    function test_errorLineShownWhole_data() {
        return ["da", "de", "en", "es", "fi", "fr", "it", "ja", "ko", "nb", "nl", "pl", "pt", "ru", "sv"]
                .map(language => ({tag: language, language: language}))
    }
    function test_errorLineShownWhole(data) {
        testSupport.setLanguage(data.language)
        switchedLanguage = true
        const reason = "Download failed: Connection refused by the server at huggingface.example (port 443)"
        const entry = {id: "whisper_model", name: "Whisper Small", description: "Fastest.", sizeMB: 466,
                       progress: 0, status: 4, error: reason, required: true}
        makeCard(standIn({items: [entry]}), true, smallestWindow)
        const detail = find("rowDetail", row("whisper_model"))
        waitForRendering(card)
        verify(detail.text.endsWith(reason), detail.text)
        verify(!detail.truncated, "the reason is cut: " + detail.text)
        verify(detail.contentWidth <= detail.width + 1, "the text runs past its cell")
        // The row makes room for every line, and the links stay beside the text.
        const r = row("whisper_model")
        const bottom = detail.mapToItem(r, 0, detail.contentHeight).y
        verify(bottom <= r.height, "the reason's last line lies below its row")
        const browse = find("browseLink", r)
        verify(browse.mapToItem(r, browse.width, 0).x <= r.width, "the local file link is cut")
    }

    // "or choose local file" shows a whole file dialog (its list, name field and filter,
    // not a black box) in the home folder, not the program's working folder.
    function test_dialogDrawnWholeAtHome() {
        fixture.resetModels()
        makeCard(fixture.models)
        mouseClick(find("browseLink", row("whisper_model")))
        tryVerify(() => testSupport.shownFileDialog().title === "Select Whisper model file", 10000,
                  "no file dialog shows")
        const shown = testSupport.shownFileDialog("setup-card-file-dialog")
        verify(shown.list && shown.nameField && shown.filterBox, JSON.stringify(shown))
        compare(shown.filter, "Whisper models (*.bin)")
        verify(shown.blackShare < 0.2, "the dialog is " + Math.round(shown.blackShare * 100) + " % black")
        compare(shown.folder, AppSettings.localPath(StandardPaths.writableLocation(StandardPaths.HomeLocation)))
        closeDialog(card.fileDialog)
    }

    // The dialog is a window of its own: once it is closed keys go to the card's window again.
    function closeDialog(dialog) {
        dialog.reject()
        tryVerify(() => testSupport.shownFileDialog().title === undefined)
        const window = card.Window.window
        window.requestActivate()
        tryVerify(() => window.active)
    }

    // The chosen file's URL, decoded, names the file: the row reads "Done". A file that is
    // gone when the dialog closes changes nothing.
    function test_localFile_data() {
        return [
            {tag: "spaces, hash and umlaut", path: "My Models/ü#1.bin", removed: false, status: 3},
            {tag: "percent sign", path: "100% sure/model 2.bin", removed: false, status: 3},
            {tag: "deleted before accepting", path: "gone/model.bin", removed: true, status: 0}
        ]
    }
    function test_localFile(data) {
        fixture.resetModels()
        makeCard(fixture.models)
        const url = fixture.writeHomeFile(data.path, "model bytes")
        verify(String(url).length > 0)
        mouseClick(find("browseLink", row("whisper_model")))
        const dialog = card.fileDialog
        verify(dialog.visible)
        // The file the user picked; the dialog's own list is not driven here.
        dialog.file = url
        if (data.removed)
            verify(fixture.removeHomeFile(data.path))
        dialog.accepted()
        closeDialog(dialog)
        compare(fixture.models.itemStatus("whisper_model"), data.status)
        compare(rowText("whisper_model", "rowStatus"), data.status === 3 ? "Done" : "466 MB")
        compare(find("detailLine", row("whisper_model")).visible, data.status !== 3)
    }

    // "Start Setup" brings every required model from the hub; the rows follow and the card
    // ends with the done note and "Close".
    function test_startSetupFillsTheRows() {
        fixture.resetModels(false)
        fixture.offerAll(3000)
        verify(fixture.checkOffers())
        makeCard(fixture.models)
        compare(rowText("llama_model", "rowStatus"), "1 MB")
        mouseClick(find("startSetupButton", card))
        tryCompare(find("startSetupButton", card), "text", "Downloading…")
        verify(find("cancelButton", card).visible)
        tryVerify(() => find("doneNote", card).visible, 20000)
        for (const id of ["whisper_model", "llama_model", "diar_segmentation", "diar_embedding"])
            compare(rowText(id, "rowStatus"), "Done", id)
        // The speech models not chosen are not setup's: no row waits for them.
        compare(row("whisper_medium"), null)
        compare(row("whisper_large_v3_turbo"), null)
        compare(find("setupLaterButton", card).text, "Close")
        verify(!find("startSetupButton", card).visible)
        verify(!find("failureNote", card).visible)
    }

    // After the chosen speech model's download failed, the card lists that version with its
    // failure and its ways back, and not the versions the user did not choose: a file chosen
    // for one of those would not be the model the recordings wait for. Each speaker model
    // stays listed; another version shows while it downloads, then goes.
    function test_listsTheChosenSpeechModelAlone() {
        fixture.resetModels(false)
        fixture.offerModel("whisper_large_v3_turbo", 40000, 9, "404")
        fixture.offerModel("whisper_medium", 40000, 10, "slow")
        fixture.offerAll(3000)
        verify(fixture.checkOffers())
        fixture.withoutRunRetries()
        fixture.models.selectVariant("whisper", "whisper_large_v3_turbo")
        makeCard(fixture.models)
        // Settled: the run, the call voice model's own and the automatic one that follows it.
        tryVerify(() => !fixture.models.isDownloading && fixture.models.itemStatus("diar_embedding_call") === 3
                        && rowText("whisper_large_v3_turbo", "rowStatus") === "Failed", 30000)
        fixture.withoutAutomaticRuns()
        compare(row("whisper_model"), null)
        compare(row("whisper_medium"), null)
        for (const id of ["llama_model", "diar_segmentation", "diar_embedding", "diar_embedding_call"])
            verify(row(id), id + " is listed")
        verify(rowText("whisper_large_v3_turbo", "rowDetail").startsWith("Download failed: HTTP 404"))
        verify(find("retryLink", row("whisper_large_v3_turbo")).visible)
        verify(find("failureNote", card).visible)
        compare(find("startSetupButton", card).text, "Try again")
        verify(testSupport.saveWindowPicture(Window.window, "card-chosen-speech-model-failed"))
        // Its own file puts it in place: the card is done.
        const url = fixture.writeHomeFile("Models/turbo.bin", "model bytes")
        // The rows are made anew on each change: found again where they are clicked.
        mouseClick(find("browseLink", row("whisper_large_v3_turbo")))
        compare(card.fileDialog.title, "Select Whisper model file")
        card.fileDialog.file = url
        card.fileDialog.accepted()
        closeDialog(card.fileDialog)
        verify(fixture.removeHomeFile("Models/turbo.bin"))
        tryCompare(fixture.models, "transcriptionModelReady", true)
        compare(rowText("whisper_large_v3_turbo", "rowStatus"), "Done")
        verify(!find("failureNote", card).visible)
        verify(find("doneNote", card).visible)
        // A version fetched from Settings is shown while it comes.
        verify(fixture.models.downloadVariant("whisper_medium"))
        tryVerify(() => row("whisper_medium") !== null, 10000, "the download shows")
        tryCompare(fixture.models, "isDownloading", false, 30000)
        compare(row("whisper_medium"), null)
        compare(row("whisper_model"), null)
    }

    // A version the model service names by its checksum alone is another file than the one
    // the built-in size (6 MB) is of: its row shows no size and counts none in the models
    // still to come, until the download announces the length (8 MiB); then the received
    // part is of that length, and the whole run's progress stays short of 100 % while
    // bytes are still to come.
    function test_sizeOfAVersionNamedBySumAlone() {
        fixture.resetModels(false)
        fixture.offerVersion("diar_segmentation", 8 * 1048576, 12, true)
        fixture.offerAll(3000)
        verify(fixture.checkOffers(8000))
        makeCard(fixture.models)
        compare(rowText("diar_segmentation", "rowStatus"), "")
        compare(rowText("whisper_model", "rowStatus"), "1 MB")
        compare(events.named("setup_shown").map(e => e.properties), [{"item_count": 5, "remaining_mb": 4}])
        mouseClick(find("startSetupButton", card))
        // Part of it, up to half while the hub holds the rest back. The rows are made anew
        // on each change: each look finds them again.
        tryVerify(() => /^[0-4]\.[0-9] MB \/ 8 MB$/.test(rowText("diar_segmentation", "rowStatus")), 20000)
        verify(find("overallPercent", card).text !== "100%")
        verify(find("overallFill", card).width < find("overallFill", card).parent.width)
        tryVerify(() => rowText("diar_segmentation", "rowStatus") === "Done", 30000)
    }

    // Failures show the manager's message on the row and the note under the list.
    function test_failedDownload_data() {
        return [
            {tag: "wrong sum", kind: "badsum", error: "Downloaded file failed integrity check"},
            {tag: "not found", kind: "404", error: "Download failed: HTTP 404"},
            {tag: "dropped part way, then refused", kind: "drop", error: "Download failed: Connection closed"}
        ]
    }
    function test_failedDownload(data) {
        fixture.resetModels(false)
        fixture.offerModel("diar_segmentation", 40000, 9, data.kind)
        fixture.offerAll(3000)
        verify(fixture.checkOffers())
        fixture.withoutRunRetries()
        makeCard(fixture.models)
        mouseClick(find("startSetupButton", card))
        tryVerify(() => !fixture.models.isDownloading && rowText("diar_segmentation", "rowStatus") === "Failed", 30000)
        const detail = rowText("diar_segmentation", "rowDetail")
        verify(detail.startsWith(data.error), detail)
        compare(String(find("rowDetail", row("diar_segmentation")).color), "#f44336")
        const link = find("browseLink", row("diar_segmentation"))
        verify(link.visible)
        verify(find("failureNote", card).visible)
        compare(find("startSetupButton", card).text, "Try again")
        compare(rowText("whisper_model", "rowStatus"), "Done")
        if (data.kind === "404") {
            verify(testSupport.saveWindowPicture(Window.window, "card-failed-download-local-file-link"))
        }
    }

    // A language model whose chat template can't be used is failed as a damaged file is:
    // its row says why and offers another file. The same file again cannot help, so the
    // row offers no Retry and a run fetches every other model but not that one.
    function test_unusableTemplateOffersAnotherFile() {
        fixture.resetModels(false)
        fixture.offerAll(3000)
        verify(fixture.checkOffers())
        makeCard(fixture.models)
        verify(fixture.installUnusableTemplate("llama_model"))
        tryVerify(() => rowText("llama_model", "rowStatus") === "Failed")
        compare(rowText("llama_model", "rowDetail"),
                "The model file's chat template can't be used. Choose another model file.")
        verify(find("browseLink", row("llama_model")).visible)
        verify(!find("retryLink", row("llama_model")).visible)
        mouseClick(find("startSetupButton", card))
        tryVerify(() => !fixture.models.isDownloading && rowText("whisper_model", "rowStatus") === "Done", 30000)
        compare(fixture.requestsFor("llama_model"), 0)
        compare(rowText("llama_model", "rowStatus"), "Failed")
        verify(testSupport.saveWindowPicture(Window.window, "card-unusable-chat-template"))
    }

    // Only the language model failed, for a download that failed, a damaged file or a
    // file whose chat template can't be used. The card and the introduction say a
    // download failed only where one did, and the start button is offered where a
    // download mends the model: it fetches the file again. A file that a download cannot
    // mend is left to the row's own choice of another file.
    function test_failureWordsAndStartButton_data() {
        const unusable = "Some model files can't be used. Their rows say why and what to do."
        const unusableBody = "Recordings, transcripts and summaries are made and kept here. An AI model file can't be used; you can record now and replace it later."
        return [
            {tag: "download failed", fault: "404", start: true,
             note: "Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.",
             status: "Qwen 3.5 2B could not be downloaded: HTTP 404. Recordings wait for it. Try again, or choose a model file you already have.",
             body: "Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have."},
            {tag: "damaged file", fault: "damaged", start: true, note: unusable,
             status: "Qwen 3.5 2B: The model file is damaged. Download it again.", body: unusableBody},
            {tag: "chat template", fault: "template", start: false, note: unusable,
             status: "Qwen 3.5 2B: The model file's chat template can't be used. Choose another model file.",
             body: unusableBody}
        ]
    }
    function test_failureWordsAndStartButton(data) {
        fixture.resetModels(false)
        if (data.fault === "404")
            fixture.offerModel("llama_model", 3000, 5, "404")
        fixture.offerAll(3000)
        verify(fixture.checkOffers())
        fixture.withoutRunRetries()
        makeCard(fixture.models)
        mouseClick(find("startSetupButton", card))
        tryVerify(() => !fixture.models.isDownloading && rowText("whisper_model", "rowStatus") === "Done", 30000)
        // The failure stays until the user acts: no run of the program's own mends it meanwhile.
        fixture.withoutAutomaticRuns()
        if (data.fault !== "404")
            verify(fixture.installFaultyFile("llama_model", data.fault))
        tryCompare(fixture.models, "failedModelId", "llama_model")
        compare(rowText("llama_model", "rowStatus"), "Failed")
        compare(find("failureText", card).text, data.note)
        const start = find("startSetupButton", card)
        compare(start.visible, data.start)

        const overlay = createTemporaryObject(overlayComponent, smallestWindow, {modelSetupManager: fixture.models})
        verify(overlay)
        compare(find("downloadStatus", overlay).text, data.status)
        compare(find("stepBody", overlay).text, data.body)
        compare(find("downloadStatusRow", overlay).opacity, 1)
        verify(testSupport.saveWindowPicture(Window.window, "card-failure-" + data.fault))
        // The library's banner says the same, and offers Retry where the card offers its start.
        bannerHost.modelSetupManager = fixture.models
        const banner = createTemporaryObject(bannerComponent, smallestWindow, {window: bannerHost})
        verify(banner.visible)
        compare(find("bannerMessage", banner).text, data.status)
        compare(find("retryLink", banner).visible, data.start)
        verify(find("chooseFileLink", banner).visible)

        if (!data.start)
            return
        // What the offered button does: the language model is fetched again.
        compare(start.text, "Try again")
        const before = fixture.requestsFor("llama_model")
        mouseClick(start)
        tryVerify(() => fixture.requestsFor("llama_model") > before, 30000)
        tryVerify(() => !fixture.models.isDownloading, 30000)
        if (data.fault === "damaged")
            tryCompare(find("rowStatus", row("llama_model")), "text", "Done")
    }

    // A failed row offers Retry and its file at once, while the run goes on with the
    // other models; Retry puts it back in that run.
    function test_retryWhileTheRunGoesOn() {
        fixture.resetModels(false)
        fixture.offerModel("diar_segmentation", 40000, 9, "404")
        // The voice model, next after the failed one, stalls half way for the stall
        // limit, so Retry is pressed before the run moves on, however busy the machine.
        fixture.offerModel("diar_embedding", 400000, 5, "slow")
        fixture.offerModel("llama_model", 400000, 4, "slow")
        fixture.offerAll(3000)
        verify(fixture.checkOffers(5000))
        makeCard(fixture.models)
        mouseClick(find("startSetupButton", card))
        tryVerify(() => rowText("diar_segmentation", "rowStatus") === "Failed", 20000)
        verify(fixture.models.isDownloading, "the language model is still on its way")
        const retry = find("retryLink", row("diar_segmentation"))
        verify(retry.visible)
        verify(find("browseLink", row("diar_segmentation")).visible)
        const asked = fixture.requestsFor("diar_segmentation")
        mouseClick(retry)
        compare(rowText("diar_segmentation", "rowStatus"), "1 MB")
        verify(!retry.visible)
        // Taken again by the same run, with no new start, once the voice model is in: the
        // language model, last and slow, is still to come.
        tryVerify(() => fixture.requestsFor("diar_segmentation") > asked, 20000)
        verify(fixture.models.isDownloading)
        verify(rowText("llama_model", "rowStatus") !== "Done")
    }

    // "Cancel" leaves the entry Pending with its part file; starting again resumes it.
    function test_cancelThenResume() {
        fixture.resetModels(false)
        fixture.offerModel("whisper_model", 400000, 4, "slow")
        fixture.offerAll(3000)
        verify(fixture.checkOffers(60000))
        makeCard(fixture.models)
        mouseClick(find("startSetupButton", card))
        tryVerify(() => fixture.fileSize(fixture.partFile("whisper_model")) >= 200000, 10000)
        tryCompare(find("rowProgress", row("whisper_model")), "visible", true)
        mouseClick(find("cancelButton", card))
        verify(!fixture.models.isDownloading)
        compare(rowText("whisper_model", "rowStatus"), "1 MB")
        verify(!find("cancelButton", card).visible)
        compare(find("startSetupButton", card).text, "Start Setup")
        verify(fixture.fileSize(fixture.partFile("whisper_model")) >= 200000, "the part is kept")
        verify(!fixture.rangeRequestedFor("whisper_model"))
        mouseClick(find("startSetupButton", card))
        tryCompare(find("doneNote", card), "visible", true, 20000)
        verify(fixture.rangeRequestedFor("whisper_model"), "the second start resumes")
    }
}
