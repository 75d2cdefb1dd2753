import QtQuick
import QtTest
import Havrel

// The one quit path: what it asks while work runs or waits, and what it reports.
WindowCase {
    name: "Quit"

    SignalSpy {
        id: quitSpy
        signalName: "quitApproved"
    }

    function init() {
        fixture.clear()
        AppSettings.onboardingCompleted = true
        AppSettings.autoTranscribe = true
    }

    function open() {
        makeWindow()
        quitSpy.clear()
        quitSpy.target = window
        return window
    }

    function dialogs() {
        return ["quitConfirmDialog", "pendingQuitDialog", "recordingQuitDialog"].filter(name => find(name).visible)
    }

    function test_tryQuit_data() {
        return [
            {tag: "idle", dialog: "", title: ""},
            {tag: "transcribing", processing: true, stage: "transcription", dialog: "quitConfirmDialog",
             title: "Processing in progress", message: "still transcribing or summarizing", event: true,
             eventStage: "transcription"},
            {tag: "summary", processing: true, stage: "summary", dialog: "quitConfirmDialog",
             title: "Processing in progress", message: "still transcribing or summarizing", event: true,
             eventStage: "summary"},
            {tag: "diarization", processing: true, stage: "diarization", dialog: "quitConfirmDialog",
             title: "Identifying speakers", message: "identified again the next time", event: true,
             eventStage: "diarization"},
            {tag: "speakers alone", speakers: true, dialog: "quitConfirmDialog", title: "Identifying speakers",
             message: "start it again from the recording.", event: true, eventStage: "speakers"},
            {tag: "pending", pending: true, dialog: "pendingQuitDialog", title: "Transcripts are waiting",
             message: "Some recordings are waiting", event: false, eventStage: ""},
            {tag: "download", downloading: true, dialog: "pendingQuitDialog", title: "AI models are downloading",
             message: "still downloading its AI models. If you quit now, the download pauses", event: false,
             eventStage: ""},
            {tag: "download and pending", downloading: true, pending: true, dialog: "pendingQuitDialog",
             title: "Transcripts are waiting", message: "Recordings waiting for them are transcribed", event: false,
             eventStage: ""}
        ]
    }

    function test_tryQuit(data) {
        for (const confirmed of [false, true]) {
            fixture.clear()
            if (data.pending)
                fixture.store.markForProcessing(fixture.store.addRecording("Waiting", fixture.recordsDir + "/w.flac", 5))
            open()
            window.processingQueueManager.isProcessing = !!data.processing
            window.processingQueueManager.currentStage = data.stage || "idle"
            window.diarizationManager.running = !!data.speakers
            window.modelSetupManager.isDownloading = !!data.downloading
            window.modelSetupManager.totalProgress = 0.426
            window.tryQuit()
            if (data.dialog === "") {
                compare(dialogs(), [])
                compare(quitSpy.count, 1)
                compare(window.analyticsManager.events, [], "a plain quit reports nothing")
                return
            }
            compare(dialogs(), [data.dialog])
            const dialog = find(data.dialog)
            // What the dialog draws says only what is so.
            tryVerify(() => dialog.opened)
            compare(dialog.header.text, data.title)
            const drawn = findChild(dialog.contentItem, "messageText")
            verify(drawn.visible && drawn.text.indexOf(data.message) >= 0, drawn.text)
            if (!data.pending)
                verify(drawn.text.indexOf("Recordings waiting") < 0, drawn.text)
            compare(quitSpy.count, 0)
            if (confirmed)
                dialog.confirmed("")
            else
                dialog.cancelled()
            compare(quitSpy.count, confirmed ? 1 : 0)
            const event = window.analyticsManager.last("quit_with_pending")
            verify(event !== null)
            compare(event.processing, data.event)
            compare(event.stage, data.eventStage)
            compare(event.confirmed, confirmed)
            compare(event.pending_count, data.pending ? 1 : 0)
            compare(event.downloading, !!data.downloading)
            compare(event.progress_pct, 43)
        }
    }

    function test_escapeClosesWithoutAnswer() {
        open()
        window.processingQueueManager.isProcessing = true
        window.processingQueueManager.currentStage = "transcription"
        window.tryQuit()
        const dialog = find("quitConfirmDialog")
        tryVerify(() => dialog.visible)
        activate()
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
        compare(quitSpy.count, 0)
        compare(window.analyticsManager.last("quit_with_pending"), null)
    }

    function test_commandLineRaisesOnlyWhenAsking() {
        open()
        window.hide()
        window.quitFromCommandLine()
        verify(!window.visible, "nothing to ask: the window stays hidden")
        compare(quitSpy.count, 1)
        window.processingQueueManager.isProcessing = true
        window.hide()
        window.quitFromCommandLine()
        verify(window.visible, "brought up with its question")
        compare(dialogs(), ["quitConfirmDialog"])
        compare(quitSpy.count, 1)
    }

    // Without a tray, closing the window is a quit: it never hides for good.
    function test_closeWithoutTrayQuits() {
        open()
        verify(!window.sysTrayIcon.available)
        window.close()
        verify(window.visible)
        compare(quitSpy.count, 1)
        window.processingQueueManager.isProcessing = true
        window.close()
        verify(window.visible)
        compare(dialogs(), ["quitConfirmDialog"])
    }

    // A quit during a recording asks; a quit while a take is saved waits until it is in
    // the library and queued, then asks about the waiting recording.
    function test_recordingAndSaving() {
        if (!fixture.pulseRunning)
            skip("no PulseAudio server")
        open()
        window.trayStartRecording(AppSettings.MicOnly)
        verify(fixture.audio.isActive)
        window.tryQuit()
        compare(dialogs(), ["recordingQuitDialog"])
        const dialog = find("recordingQuitDialog")
        compare(dialog.title, "Recording in progress")
        dialog.cancelled()
        wait(1500)
        fixture.audio.isActive = false
        verify(fixture.audio.isFinalizing || fixture.model.count === 1)
        window.tryQuit()
        compare(quitSpy.count, 0)
        tryVerify(() => !fixture.audio.isFinalizing, 10000)
        tryCompare(fixture.model, "count", 1)
        tryCompare(find("pendingQuitDialog"), "visible", true)
        compare(fixture.store.pendingProcessingCount(), 1)
        const row = fixture.store.getAllRecordings()[0]
        verify(row.title.startsWith("Recording - "), row.title)
        compare(quitSpy.count, 0)
    }
}
