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

    RecordingReviewScreen {
        id: screen
        anchors.fill: parent
        recordingManager: rig.recordingManager
        processingQueueManager: rig.queue
        modelSetupManager: rig.models
        transcriptionManager: rig.transcription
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
    }

    function cleanup() {
        rig.resetEngines()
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

    function installModels() {
        for (const id of ["whisper_model", "llama_model"]) {
            if (!rig.models.variantInstalled(id))
                verify(rig.installModel(id), id)
        }
    }
}
