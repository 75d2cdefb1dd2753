import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// Passes asked for from the review screen, on the real queue with scripted engines and the
// real model manager with its hub on a local server.
TestCase {
    id: tc
    name: "ReviewPasses"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    // The device list and crash policy of the diagnostics manager, as the tests set them.
    QtObject {
        id: diagnostics
        property string disabledBackend: ""
        property var computeDevices: [{ id: "auto", name: "Vulkan0", unavailable: false },
                                      { id: "cpu", name: "CPU", unavailable: false },
                                      { id: "vulkan:1", name: "Radeon", unavailable: true },
                                      { id: "vulkan:0", name: "Intel", unavailable: false }]
    }

    RecordingReviewScreen {
        id: screen
        anchors.fill: parent
        recordingManager: rig.recordingManager
        processingQueueManager: rig.queue
        modelSetupManager: rig.models
        transcriptionManager: rig.transcription
        diagnosticsManager: diagnostics
        textExporter: rig.exporter
    }

    SignalSpy {
        id: queuedSpy
        target: screen
        signalName: "transcriptionQueued"
    }

    function seg(start, end, text) {
        return { start: start, end: end, text: text }
    }

    function child(name) {
        return findChild(screen, name)
    }

    function init() {
        screen.visible = true
        AppSettings.autoSummarize = true
        AppSettings.transcriptionLanguage = "auto"
        AppSettings.computeDevice = "cpu"
        diagnostics.disabledBackend = ""
        queuedSpy.clear()
    }

    function closePopups() {
        for (const name of ["transcribeDialog", "rerunDialog", "rerunEditedDialog", "modelDownloadDialog",
                            "previousTranscriptsDialog"]) {
            const popup = child(name)
            if (popup && popup.visible)
                popup.close()
        }
        const menu = child("rerunMenu")
        if (menu.visible)
            menu.close()
        const dl = child("modelDownloadDialog")
        if (dl.armed)
            dl.disarm()
        screen.clearPendingRerun()
    }

    function cleanup() {
        closePopups()
        for (const name of ["transcribeDialog", "rerunDialog", "rerunEditedDialog", "modelDownloadDialog",
                            "previousTranscriptsDialog", "rerunMenu"])
            tryCompare(child(name), "visible", false)
        rig.holdSummaries(false)
        rig.resetEngines()
    }

    function popupOf(name) {
        const popup = child(name)
        verify(popup, name)
        return popup
    }

    // The transcription runs the queue made since `before`: [{input, model, language}].
    function runsSince(before, id) {
        const runs = rig.transcriptionsRun().slice(before)
        return id === undefined ? runs : runs.filter(r => r.input === rig.audioPath(id))
    }

    function openDialog() {
        screen.openTranscribeDialog()
        const dialog = popupOf("transcribeDialog")
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function test_dialogFirstPass() {
        installModels()
        AppSettings.transcriptionLanguage = "de"
        const id = rig.add({ title: "Never transcribed", status: "none" })
        verify(screen.loadRecording(id))
        const before = rig.transcriptionsRun().length
        const dialog = openDialog()
        compare(child("transcribeTitle").text, "Transcribe")
        compare(dialog.modelId, rig.models.selectedWhisperId)
        compare(child("transcribeLanguageCombo").currentValue, "de")
        mouseClick(child("transcribeConfirmButton"))
        // No confirmation: the dialog was it.
        verify(!popupOf("rerunDialog").visible)
        verify(!popupOf("rerunEditedDialog").visible)
        compare(queuedSpy.count, 1)
        tryVerify(() => runsSince(before, id).length === 1, 10000)
        compare(runsSince(before, id)[0].language, "de")
        compare(AppSettings.transcriptionLanguage, "de")
    }

    function variantRow(id) {
        const rows = child("variantRepeater")
        for (let i = 0; i < rows.count; ++i) {
            if (rows.itemAt(i).modelData.id === id)
                return rows.itemAt(i)
        }
        return null
    }

    function test_dialogStartModel_data() {
        const recommended = rig.models.recommendedWhisperId()
        const rank = id => rig.models.whisperRank(id)
        const better = (id) => rank(recommended) > rank(id) ? recommended : id
        return [
            { tag: "small, not suspect: keeps its model", model: "whisper_model", status: "none", expect: "whisper_model" },
            { tag: "small, suspect: the recommended when it ranks higher", model: "whisper_model", status: "suspect",
              expect: better("whisper_model") },
            { tag: "large, suspect: keeps its model", model: "whisper_large_v3_turbo", status: "suspect",
              expect: "whisper_large_v3_turbo" },
            { tag: "unknown model: no row chosen", model: "whisper_gone", status: "none", expect: "whisper_gone",
              disabled: true },
            { tag: "unknown model, suspect: the recommended", model: "whisper_gone", status: "suspect",
              expect: recommended.length > 0 ? recommended : "whisper_gone", disabled: recommended.length === 0 },
        ]
    }

    function test_dialogStartModel(data) {
        const id = rig.add({ title: "Start", segments: [seg(0, 1, "Words.")], model: data.model, status: data.status })
        verify(screen.loadRecording(id))
        const dialog = openDialog()
        compare(child("transcribeTitle").text, "Transcribe again")
        compare(dialog.modelId, data.expect)
        compare(child("transcribeConfirmButton").enabled, !data.disabled)
        // A row click chooses a model; the choice is not remembered at the next opening.
        mouseClick(variantRow("whisper_medium"))
        compare(dialog.modelId, "whisper_medium")
        verify(child("transcribeConfirmButton").enabled)
        dialog.close()
        tryCompare(dialog, "visible", false)
        openDialog()
        compare(dialog.modelId, data.expect)
    }

    function test_dialogDevices() {
        const id = rig.add({ title: "Devices", segments: [seg(0, 1, "Words.")], model: "whisper_model" })
        verify(screen.loadRecording(id))
        AppSettings.computeDevice = "vulkan:0"
        const dialog = openDialog()
        const combo = child("transcribeDeviceCombo")
        const labels = []
        for (let i = 0; i < combo.count; ++i)
            labels.push(combo.textAt(i))
        compare(labels, ["Automatic (Vulkan0)", "CPU", "GPU (Radeon) — stopped after a crash", "GPU (Intel)"])
        compare(combo.currentValue, "vulkan:0")
        compare(child("transcribeHint").text, "")
        diagnostics.disabledBackend = "vulkan"
        compare(child("transcribeHint").text,
                "A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.")
        // A choice is the setting at once, and stays when the dialog is cancelled.
        combo.currentIndex = 2
        combo.activated(2)
        mouseClick(child("transcribeCancelButton"))
        compare(AppSettings.computeDevice, "vulkan:1")
        tryCompare(dialog, "visible", false)
        // An unknown setting selects the first option.
        AppSettings.computeDevice = "metal"
        openDialog()
        compare(combo.currentIndex, 0)
        // With automatic summaries off, the hint says so.
        diagnostics.disabledBackend = ""
        AppSettings.autoSummarize = false
        compare(child("transcribeHint").text, "No summary is written. You can generate one afterwards.")
    }

    function test_dialogOnEditedTranscriptConfirms() {
        installModels()
        const id = rig.add({ title: "Edited", segments: [seg(0, 1, "Words.")], model: "whisper_model",
                             edited: "My words." })
        verify(screen.loadRecording(id))
        openDialog()
        mouseClick(child("transcribeConfirmButton"))
        const confirm = popupOf("rerunEditedDialog")
        tryCompare(confirm, "opened", true)
        compare(confirm.title, "Replace your edited transcript?")
        compare(screen.pendingRerunLanguage, "auto")
        compare(queuedSpy.count, 0)
    }

    function openRerunMenu() {
        const caption = child("modelCaption")
        tryCompare(caption, "enabled", true)
        mouseClick(child("captionMouse"))
        const menu = child("rerunMenu")
        tryCompare(menu, "opened", true)
        return menu
    }

    function visibleMenuTexts(menu) {
        const texts = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (!item.visible)
                continue
            texts.push(item.text !== undefined ? item.text : "—")
        }
        return texts
    }

    function test_rerunMenu_data() {
        return [
            { tag: "no earlier transcripts", archived: 0,
              head: ["Transcribe again…", "—"] },
            { tag: "two earlier transcripts", archived: 2,
              head: ["Previous transcripts (2)", "—", "Transcribe again…", "—"] },
        ]
    }

    function test_rerunMenu(data) {
        const id = rig.add({ title: "Menu", segments: [seg(0, 1, "Words.")], model: "whisper_large_v3_turbo" })
        for (let i = 0; i < data.archived; ++i) {
            verify(rig.archive(id))
        }
        verify(screen.loadRecording(id))
        compare(child("captionText").text, "Transcribed with Whisper Large")
        const menu = openRerunMenu()
        const texts = visibleMenuTexts(menu)
        compare(texts.slice(0, data.head.length), data.head)
        compare(texts.slice(data.head.length), ["Whisper Small", "Whisper Medium", "Whisper Large v3 Turbo"])
        compare(child("rerunModel_whisper_large_v3_turbo").font.weight, Font.DemiBold)
        compare(child("rerunModel_whisper_model").font.weight, Font.Normal)
        menu.close()
    }

    function test_rerunConfirmation_data() {
        return [
            { tag: "installed, no speakers", installed: true, speakers: [],
              note: "" },
            { tag: "to download, with speakers", installed: false, speakers: ["speaker_1"],
              note: "\n\nWhisper Medium has not been downloaded yet. About 1 MB will be fetched before transcription starts."
                    + "\n\nSpeakers are identified again. Names you gave them are kept where the voices match." },
            { tag: "to download, size not known", installed: false, sized: false, speakers: [],
              note: "\n\nWhisper Medium has not been downloaded yet. It will be downloaded before transcription starts." },
        ]
    }

    function test_rerunConfirmation(data) {
        rig.resetModels()
        installModels()
        if (data.installed)
            verify(rig.installModel("whisper_medium"))
        else
            rig.offerModel("whisper_medium", "stall", 200000, data.sized ?? true)
        tryVerify(() => rig.models.variantInstalled("whisper_medium") === data.installed)
        if (!data.installed)
            tryVerify(() => rig.models.whisperVariants.find(v => v.id === "whisper_medium").sizeMB === (data.sized ?? true ? 1 : 0))
        const id = rig.add({ title: "Confirm", segments: [seg(0, 1, "Words.")], model: "whisper_model",
                             speakers: data.speakers })
        verify(screen.loadRecording(id))
        openRerunMenu().close()
        const medium = rig.models.whisperVariants.find(v => v.id === "whisper_medium")
        screen.askRerunTranscription(medium.id, medium.name, medium.installed ? 0 : medium.sizeMB)
        const confirm = popupOf("rerunDialog")
        tryCompare(confirm, "opened", true)
        compare(confirm.title, "Re-run transcription?")
        compare(confirm.message, "This recording will be transcribed again with Whisper Medium, and a new summary written "
                + "from the result. The current transcript is kept and stays readable under Previous transcripts, so you "
                + "can compare the two models." + data.note)
        // Escape: nothing queued, the choice stays until the next one.
        keyClick(Qt.Key_Escape)
        tryCompare(confirm, "visible", false)
        compare(screen.pendingRerunModelId, "whisper_medium")
        compare(queuedSpy.count, 0)
        // Cancel clears it.
        screen.askRerunTranscription(medium.id, medium.name, 0)
        tryCompare(confirm, "opened", true)
        mouseClick(findChild(confirm, "cancelButton"))
        compare(screen.pendingRerunModelId, "")
        compare(queuedSpy.count, 0)
        compare(rig.status(id), "none")
    }

    function test_rerunFromMenuKeepsTypingAndUsesSettingsLanguage() {
        installModels()
        AppSettings.transcriptionLanguage = "sv"
        const id = rig.add({ title: "Typing", segments: [seg(0, 1, "Words.")], model: "whisper_model" })
        verify(screen.loadRecording(id))
        // A language chosen in the dialog earlier is not carried to a menu choice.
        screen.pendingRerunLanguage = "fr"
        screen.activeTab = 1
        const area = child("documentTextArea")
        area.forceActiveFocus()
        area.cursorPosition = area.length
        keyClick(Qt.Key_Z)
        const before = rig.transcriptionsRun().length
        screen.askRerunTranscription("whisper_model", "Whisper Small", 0)
        compare(screen.pendingRerunLanguage, "")
        const confirm = popupOf("rerunEditedDialog")
        tryCompare(confirm, "opened", true)
        mouseClick(findChild(confirm, "confirmButton"))
        compare(queuedSpy.count, 1)
        compare(screen.processingStatus, "pending")
        tryVerify(() => runsSince(before, id).length === 1, 10000)
        // The queue got no language of its own: the setting applies.
        compare(runsSince(before, id)[0].language, "")
        tryVerify(() => screen.previousTranscripts.length === 1, 10000)
        compare(screen.previousTranscripts[0].editedText, "Words.z")
        screen.activeTab = 0
    }

    function test_rerunRefused() {
        installModels()
        const id = rig.add({ title: "Gone", segments: [seg(0, 1, "Words.")], model: "whisper_model", status: "none" })
        verify(screen.loadRecording(id))
        screen.rerunError = "Transcription failed: earlier"
        verify(rig.recordingManager.deleteRecording(id))
        screen.askRerunTranscription("whisper_model", "Whisper Small", 0)
        tryCompare(popupOf("rerunDialog"), "opened", true)
        mouseClick(findChild(popupOf("rerunDialog"), "confirmButton"))
        compare(screen.processingStatus, "none")
        compare(screen.rerunError, "Transcription failed: earlier")
        compare(queuedSpy.count, 0)
        compare(screen.pendingRerunModelId, "")
        screen.rerunError = ""
    }

    function test_downloadThenQueue_data() {
        return [
            { tag: "dialog stays open", switchAway: false },
            { tag: "hidden, another recording opened", switchAway: true },
        ]
    }

    function test_downloadThenQueue(data) {
        rig.resetModels()
        installModels()
        rig.offerModel("whisper_medium", "ok")
        tryVerify(() => rig.models.whisperVariants.find(v => v.id === "whisper_medium").sizeMB === 1)
        const id = rig.add({ title: "Needs medium", segments: [seg(0, 1, "Words.")], model: "whisper_model" })
        const other = rig.add({ title: "Other", segments: [seg(0, 1, "More.")], model: "whisper_model", status: "none" })
        verify(screen.loadRecording(id))
        const before = rig.transcriptionsRun().length
        const dialog = popupOf("modelDownloadDialog")
        AppSettings.transcriptionLanguage = "auto"
        openDialog()
        mouseClick(variantRow("whisper_medium"))
        const combo = child("transcribeLanguageCombo")
        combo.currentIndex = combo.indexOfValue("nl")
        mouseClick(child("transcribeConfirmButton"))
        compare(dialog.armed, true)
        compare(dialog.recordingId, id)
        compare(dialog.language, "nl")
        compare(screen.pendingRerunModelId, "")
        if (data.switchAway) {
            dialog.close()
            verify(screen.loadRecording(other))
        }
        tryCompare(dialog, "armed", false, 20000)
        tryCompare(dialog, "visible", false)
        tryVerify(() => runsSince(before, id).length === 1, 10000)
        const run = runsSince(before, id)[0]
        verify(run.input.indexOf("take") >= 0)
        compare(run.language, "nl")
        verify(run.model.indexOf("medium") >= 0, run.model)
        compare(queuedSpy.count, data.switchAway ? 0 : 1)
        if (data.switchAway)
            compare(screen.processingStatus, "none")
    }

    function test_downloadFailsWhileHidden() {
        rig.resetModels()
        installModels()
        rig.offerModel("whisper_medium", "corrupt")
        tryVerify(() => rig.models.whisperVariants.find(v => v.id === "whisper_medium").sizeMB === 1)
        const id = rig.add({ title: "Drop", segments: [seg(0, 1, "Words.")], model: "whisper_model" })
        verify(screen.loadRecording(id))
        const before = rig.transcriptionsRun().length
        screen.askRerunTranscription("whisper_medium", "Whisper Medium", 1)
        tryCompare(popupOf("rerunDialog"), "opened", true)
        mouseClick(findChild(popupOf("rerunDialog"), "confirmButton"))
        const dialog = popupOf("modelDownloadDialog")
        verify(dialog.visible)
        compare(child("downloadTitle").text, "Downloading Whisper Medium")
        // Hidden (as by Hide or Escape) before the download's answers come.
        dialog.close()
        verify(dialog.armed)
        // Failed after its retries: it comes back in its failed form.
        tryCompare(dialog, "failed", true, 30000)
        tryCompare(dialog, "opened", true)
        compare(child("downloadTitle").text, "Could not download Whisper Medium")
        verify(child("downloadBody").text.length > 0)
        verify(!child("downloadProgress").visible)
        compare(child("downloadCancelButton").text, "Close")
        compare(child("downloadHideButton").text, "Try again")
        // Try again downloads anew; the hub now answers.
        rig.offerModel("whisper_medium", "ok")
        tryVerify(() => !rig.models.isDownloading, 10000)
        mouseClick(child("downloadHideButton"))
        compare(dialog.failed, false)
        tryCompare(dialog, "armed", false, 20000)
        tryVerify(() => runsSince(before, id).length === 1, 10000)
        compare(queuedSpy.count, 1)
    }

    // A speech model whose file is damaged in the very version the hub names: a pass asked
    // for with it says no download comes, fetches nothing and tells why, with nothing to
    // try again.
    function test_damagedModelNotFetchedAgain() {
        rig.resetModels()
        installModels()
        rig.offerModel("whisper_medium", "ok")
        tryVerify(() => rig.models.whisperVariants.find(v => v.id === "whisper_medium").sizeMB === 1)
        verify(rig.models.downloadVariant("whisper_medium"))
        tryVerify(() => rig.models.variantInstalled("whisper_medium") && !rig.models.isDownloading, 20000)
        rig.refuseModel("whisper_medium")
        tryVerify(() => rig.models.items.find(i => i.id === "whisper_medium").downloadHelps === false, 10000)
        const id = rig.add({ title: "Damaged", segments: [seg(0, 1, "Words.")], model: "whisper_model" })
        verify(screen.loadRecording(id))
        const before = rig.transcriptionsRun().length
        const medium = rig.models.whisperVariants.find(v => v.id === "whisper_medium")
        screen.askRerunTranscription(medium.id, medium.name, medium.installed ? 0 : medium.sizeMB)
        const confirm = popupOf("rerunDialog")
        tryCompare(confirm, "opened", true)
        verify(confirm.message.indexOf("downloaded") < 0, confirm.message)
        mouseClick(findChild(confirm, "confirmButton"))
        const dialog = popupOf("modelDownloadDialog")
        tryCompare(dialog, "opened", true)
        // Neither fetched nor waiting for its turn.
        compare(rig.models.itemStatus("whisper_medium"), 4)
        compare(child("downloadTitle").text, "Whisper Medium can't be used")
        compare(child("downloadBody").text, "The model file is damaged. Choose another model file.")
        verify(!child("downloadHideButton").visible)
        compare(child("downloadCancelButton").text, "Close")
        mouseClick(child("downloadCancelButton"))
        tryCompare(dialog, "visible", false)
        verify(!dialog.armed)
        compare(runsSince(before, id).length, 0)
        compare(queuedSpy.count, 0)
    }

    // An imported recording whose pass finds the speech model's file damaged waits for the
    // model, in the words of a file that can't be used, and is transcribed once a sound file
    // is in place: downloaded again (the banner's Retry) or chosen.
    function test_damagedSpeechModelWaitsForASoundFile_data() {
        return [
            { tag: "downloaded again", download: true },
            { tag: "a file chosen", download: false },
        ]
    }

    function test_damagedSpeechModelWaitsForASoundFile(data) {
        rig.resetModels()
        installModels()
        rig.offerModel("whisper_model", "ok")
        tryVerify(() => rig.models.whisperVariants.find(v => v.id === "whisper_model").sizeMB === 1)
        const id = rig.add({ title: "Imported" })
        verify(screen.loadRecording(id))
        rig.damageOnRun("take")
        const before = rig.transcriptionsRun().length
        verify(rig.recordingManager.markForProcessing(id))
        tryVerify(() => runsSince(before, id).length === 1, 10000)
        tryVerify(() => !rig.queue.isProcessing, 10000)
        // Waiting, not failed: the row and the review say why.
        compare(rig.status(id), "pending")
        compare(rig.recordingManager.failureReason(id), "")
        compare(rig.models.speechModelFailed, true)
        verify(ModelFailureText.unusable(ModelFailureText.failedEntry(rig.models)))
        compare(screen.processingStatus, "pending")
        verify(!child("notTranscribedPanel").visible)
        tryCompare(child("inProgressNote"), "visible", true)
        compare(child("inProgressNote").text, "This recording waits for the speech model, whose file can't be used. The notice in the library says what to do.")
        rig.resetEngines()
        if (data.download) {
            // Once the failed file's checksum is read, as the banner's Retry does.
            tryVerify(() => rig.models.itemInstalledSha256("whisper_model") !== "", 10000)
            rig.models.retryDownload("whisper_model")
        } else {
            rig.models.useLocalFile("whisper_model", rig.writeModelFile("chosen-whisper.bin"))
        }
        tryVerify(() => runsSince(before, id).length === 2, 20000)
        tryVerify(() => screen.transcriptSegmentsModel.length === 2, 10000)
        tryVerify(() => !rig.queue.isProcessing, 10000)
        verify(["none", "summary_pending"].indexOf(rig.status(id)) >= 0, rig.status(id))
        compare(rig.models.speechModelFailed, false)
    }

    // The summary model's file found damaged: the summary panel names it and offers what
    // helps, its download again or a file of the user's, in place of a request that would
    // wait for good; once one is in place a summary is asked for and written.
    function test_damagedSummaryModelOffersItsWayBack_data() {
        return [
            { tag: "downloaded again", download: true },
            { tag: "a file chosen", download: false },
        ]
    }

    function test_damagedSummaryModelOffersItsWayBack(data) {
        rig.resetModels()
        installModels()
        rig.offerModel("llama_model", "ok")
        tryVerify(() => rig.models.itemInstalledSha256("llama_model") !== "", 10000)
        rig.refuseModel("llama_model")
        const id = rig.add({ title: "No summary", segments: [seg(0, 2, "We agreed.")], status: "none" })
        verify(screen.loadRecording(id))
        const offer = child("summaryOfferText")
        tryCompare(offer, "text", "No summary yet: the AI model's file is damaged.", 10000)
        verify(offer.visible)
        verify(!child("generateSummaryButton").visible)
        verify(child("summaryModelFileButton").visible)
        if (data.download) {
            const button = child("summaryModelDownloadButton")
            tryVerify(() => button.visible && button.enabled)
            waitForRendering(screen)
            mouseClick(button)
        } else {
            waitForRendering(screen)
            mouseClick(child("summaryModelFileButton"))
            const dialog = screen.reviewDialogs.modelFileDialog
            tryVerify(() => testSupport.shownFileDialog().title === "Select Llama/Qwen model file")
            dialog.file = rig.fileUrl(rig.writeModelFile("Other models/qwen ü.gguf"))
            dialog.accepted()
            dialog.reject()
            tryVerify(() => testSupport.shownFileDialog().title === undefined)
            // The keys go to the window again, as when the user is back from the chooser.
            const window = screen.Window.window
            window.requestActivate()
            tryVerify(() => window.active)
        }
        tryVerify(() => rig.models.variantInstalled("llama_model"), 20000)
        tryVerify(() => child("generateSummaryButton").visible)
        verify(!child("summaryModelFileButton").visible)
        waitForRendering(screen)
        mouseClick(child("generateSummaryButton"))
        tryCompare(screen, "summaryContent", "## Notes\n- agreed", 10000)
    }

    // A new summary asked for while the summary model's file is damaged ("Regenerate
    // summary" of the speakers view asks so) waits with its reason and the model's ways back,
    // never "Writing a new summary" with no end, and is written once a sound file is in.
    function test_rewriteWaitsOnADamagedSummaryModel() {
        rig.resetModels()
        installModels()
        rig.offerModel("llama_model", "ok")
        tryVerify(() => rig.models.itemInstalledSha256("llama_model") !== "", 10000)
        rig.refuseModel("llama_model")
        const id = rig.add({ title: "Old summary", segments: [seg(0, 2, "We agreed.")], summary: "Old notes",
                             status: "none" })
        verify(screen.loadRecording(id))
        tryCompare(screen, "summaryModelFault", "damaged", 10000)
        screen.generateSummary()
        compare(screen.summaryRewriting, true)
        compare(rig.status(id), "pending")
        tryCompare(child("summaryRewritingLine"), "visible", false)
        const wait = child("summaryRewriteWaitLine")
        verify(wait.visible)
        compare(wait.text, "Waiting for the summary model, whose file can't be used")
        verify(child("summaryModelFileButton").visible)
        const button = child("summaryModelDownloadButton")
        tryVerify(() => button.visible && button.enabled)
        compare(child("summaryMessage").markdown, "Old notes")
        waitForRendering(screen)
        mouseClick(button)
        tryCompare(screen, "summaryContent", "## Notes\n- agreed", 20000)
        verify(!wait.visible)
        verify(!child("summaryModelFileButton").visible)
    }

    function test_downloadProgressText_data() {
        return [
            { tag: "no size: the percentage alone", progress: 0.5, size: 0, text: "50%" },
            { tag: "halves round up", progress: 0.125, size: 12, text: "13%  ·  2 of 12 MB" },
            { tag: "waiting behind another", progress: 0, size: 466, text: "0%  ·  0 of 466 MB" },
        ]
    }

    function test_downloadProgressText(data) {
        compare(popupOf("modelDownloadDialog").progressLabel(data.progress, data.size), data.text)
    }

    function test_downloadCancelQueuesNothing() {
        rig.resetModels()
        installModels()
        rig.offerModel("whisper_medium", "stall")
        tryVerify(() => rig.models.whisperVariants.find(v => v.id === "whisper_medium").sizeMB === 1)
        const id = rig.add({ title: "Cancelled", segments: [seg(0, 1, "Words.")], model: "whisper_model" })
        verify(screen.loadRecording(id))
        const before = rig.transcriptionsRun().length
        const dialog = popupOf("modelDownloadDialog")
        dialog.start(id, "whisper_medium", "Whisper Medium", "")
        tryCompare(dialog, "opened", true)
        tryVerify(() => dialog.status === 1, 10000)
        compare(child("downloadProgressText").text.indexOf("of 1 MB") > 0, true, child("downloadProgressText").text)
        compare(child("downloadBody").text, "Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.")
        mouseClick(child("downloadCancelButton"))
        verify(!dialog.armed)
        tryCompare(dialog, "visible", false)
        tryVerify(() => rig.models.itemStatus("whisper_medium") !== 1, 10000)
        compare(rig.models.variantInstalled("whisper_medium"), false)
        wait(200)
        compare(runsSince(before, id).length, 0)
        compare(queuedSpy.count, 0)
        compare(rig.status(id), "none")
    }

    function test_generateSummary_data() {
        return [
            { tag: "no summary yet: pending", summary: undefined, pending: true, rewriting: false },
            { tag: "summary on screen: being rewritten", summary: "Old notes", pending: false, rewriting: true },
        ]
    }

    function test_generateSummary(data) {
        const spec = { title: "Sync", segments: [seg(0, 2, "We agreed.")], status: "none" }
        if (data.summary !== undefined)
            spec.summary = data.summary
        installModels()
        const id = rig.add(spec)
        verify(screen.loadRecording(id))
        screen.generateSummary()
        compare(rig.rerunRequest(id).stage ?? "summary", "summary")
        compare(screen.summaryPending, data.pending)
        compare(screen.summaryRewriting, data.rewriting)
        verify(["pending", "summarizing"].indexOf(screen.processingStatus) >= 0, screen.processingStatus)
        // The queue writes it with its defaults and the panel shows it.
        tryCompare(screen, "summaryContent", "## Notes\n- agreed", 10000)
    }

    function test_generateSummaryRefusedWhileTranscribing() {
        installModels()
        const id = rig.add({ title: "Busy", segments: [seg(0, 2, "Old words.")], summary: "Old" })
        rig.hold("take")
        verify(screen.loadRecording(id))
        verify(rig.queue.rerunTranscription(id, "whisper_model", ""))
        tryVerify(() => rig.holding(), 10000)
        const status = screen.processingStatus
        const pending = screen.summaryPending
        const rewriting = screen.summaryRewriting
        screen.generateSummary()
        compare(screen.processingStatus, status)
        compare(screen.summaryPending, pending)
        compare(screen.summaryRewriting, rewriting)
        verify((rig.rerunRequest(id).stage ?? "") !== "summary")
    }

    // What the screen says of a pass, in the order the queue goes through it.
    property var statusTexts: []
    Connections {
        target: screen
        function onLiveStatusTextChanged() {
            if (tc.statusTexts[tc.statusTexts.length - 1] !== screen.liveStatusText)
                tc.statusTexts = tc.statusTexts.concat([screen.liveStatusText])
        }
    }

    function test_progressFollowsTheQueue() {
        installModels()
        const id = rig.add({ title: "Two passes", segments: [seg(0, 2, "Old words.")] })
        rig.holdTwoPasses("take")
        rig.holdSummaries(true)
        verify(screen.loadRecording(id))
        statusTexts = [screen.liveStatusText]
        verify(rig.queue.rerunTranscription(id, "whisper_model", ""))
        tryVerify(() => rig.holding(), 10000)
        tryVerify(() => statusTexts.indexOf("Transcribing again… 20%") >= 0, 5000)
        compare(statusTexts.slice(statusTexts.lastIndexOf("Preparing the audio…")),
                ["Preparing the audio…", "Loading the speech model…", "Transcribing…", "Transcribing… 10%", "Transcribing… 100%",
                 "Transcribing again… 0%", "Transcribing again… 20%"])
        // The summary waits for the transcript and says so.
        const line = child("summaryPendingLine")
        verify(line.visible)
        compare(line.text, "A summary follows once the transcript is ready.")
        shoot("22-second-pass-progress")
        rig.release()
        tryCompare(screen, "processingStatus", "summarizing", 10000)
        verify(line.text.startsWith("Writing the summary"), line.text)
        rig.holdSummaries(false)
        tryCompare(screen, "summaryContent", "## Notes\n- agreed", 10000)
    }

    function installModels() {
        for (const id of ["whisper_model", "llama_model"]) {
            if (!rig.models.variantInstalled(id))
                verify(rig.installModel(id), id)
        }
    }

    function shoot(name) {
        mouseMove(screen, screen.width - 5, screen.height - 5)
        wait(250)
        const image = grabImage(screen)
        const path = rig.screenshotPath(name)
        image.save(path)
        verify(!rig.isBlank(path), name + " is blank")
    }

    // Pictures of the dialogs, menus and banners, for looking at; each must show something.
    function test_screenshots() {
        rig.resetModels()
        installModels()
        rig.offerModel("whisper_large_v3_turbo", "stall", 4000000)
        const id = rig.add({ title: "Design review", model: "whisper_model", speakers: ["speaker_1"],
                             segments: [seg(0, 4, "Good morning, everyone."), seg(4, 9, "Let's go through the budget first"),
                                        seg(9, 12, "and then the budget questions.")] })
        verify(rig.archive(id))
        verify(screen.loadRecording(id))
        openDialog()
        shoot("10-transcribe-dialog")
        child("transcribeDialog").close()
        tryCompare(child("transcribeDialog"), "visible", false)
        openRerunMenu()
        shoot("11-rerun-menu")
        child("rerunMenu").close()
        tryCompare(child("rerunMenu"), "visible", false)
        screen.askRerunTranscription("whisper_large_v3_turbo", "Whisper Large v3 Turbo", 1)
        tryCompare(child("rerunDialog"), "opened", true)
        shoot("12-rerun-confirmation")
        child("rerunDialog").close()
        tryCompare(child("rerunDialog"), "visible", false)
        screen.currentRecordingHasEdits = true
        screen.askRerunTranscription("whisper_model", "Whisper Small", 0)
        tryCompare(child("rerunEditedDialog"), "opened", true)
        shoot("13-rerun-edited-confirmation")
        child("rerunEditedDialog").close()
        tryCompare(child("rerunEditedDialog"), "visible", false)
        screen.currentRecordingHasEdits = false
        screen.previousTranscripts[0] && child("previousTranscriptsDialog").open()
        tryCompare(child("previousTranscriptsDialog"), "opened", true)
        tryVerify(() => child("archiveList").itemAtIndex(0) !== null)
        child("archiveList").itemAtIndex(0).expanded = true
        shoot("14-previous-transcripts")
        child("previousTranscriptsDialog").close()
        tryCompare(child("previousTranscriptsDialog"), "visible", false)
        screen.processingStatus = "suspect"
        screen.rerunError = "Transcription failed: the model could not be loaded"
        shoot("17-banners")
        screen.processingStatus = "none"
        screen.rerunError = ""
        openExportMenu()
        shoot("18-export-menu")
        child("exportMenu").close()
        screen.searchActive = true
        screen.searchQuery = "budget"
        screen.performSearch()
        shoot("19-search-highlights")
        screen.clearSearch()
        const download = child("modelDownloadDialog")
        download.start(id, "whisper_large_v3_turbo", "Whisper Large v3 Turbo", "")
        tryVerify(() => download.progress > 0, 10000)
        shoot("15-download-progress")
        download.failed = true
        shoot("16-download-failed")
        rig.models.cancelVariant("whisper_large_v3_turbo")
        download.disarm()
        tryCompare(download, "visible", false)
    }

    function openExportMenu() {
        screen.setChatMessages([{ role: "user", content: "Who owns it?" }, { role: "assistant", content: "Sam." }])
        child("exportMenu").popup(child("exportChip"), 0, child("exportChip").height + 2)
        tryCompare(child("exportMenu"), "opened", true)
    }
}
