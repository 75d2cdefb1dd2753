pragma ComponentBehavior: Bound
import QtQuick
import "../Dialogs"

// The window's own questions: a session that did not end properly, and a quit while work
// is under way. Fills the window, which the dialogs centre on.
Item {
    id: dialogs

    // The main window: diagnostics, the work under way, and the quit itself.
    required property var window
    readonly property alias crashReport: crashReportDialog
    readonly property alias quitConfirm: quitConfirmDialog
    readonly property alias pendingQuit: pendingQuitDialog
    readonly property alias recordingQuit: recordingQuitDialog

    AppDialog {
        id: crashReportDialog
        objectName: "crashReportDialog"
        title: qsTr("Tolvan did not close properly")
        message: qsTr("The last session ended unexpectedly. You can export the app's logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.")
        confirmText: qsTr("Export diagnostics")
        cancelText: qsTr("Not now")
        onConfirmed: {
            const path = dialogs.window.diagnosticsManager ? dialogs.window.diagnosticsManager.exportDiagnostics() : ""
            if (path !== "")
                dialogs.window.diagnosticsManager.revealLastExport()
        }
    }

    AppDialog {
        id: quitConfirmDialog
        objectName: "quitConfirmDialog"
        readonly property bool speakers: !dialogs.window.queueProcessing || dialogs.window.queueStage === "diarization"
        title: speakers ? qsTr("Identifying speakers") : qsTr("Processing in progress")
        message: !dialogs.window.queueProcessing
                 ? qsTr("Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.")
                 : dialogs.window.queueStage === "diarization"
                   ? qsTr("Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.")
                   : qsTr("Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.")
        confirmText: qsTr("Quit anyway")
        destructive: true
        onConfirmed: {
            dialogs.window.trackQuit(true, true)
            dialogs.window.quitNow()
        }
        onCancelled: dialogs.window.trackQuit(true, false)
    }

    AppDialog {
        id: pendingQuitDialog
        objectName: "pendingQuitDialog"
        // Read as the dialog opens and as the download ends: a download with no recording
        // waiting for it speaks of the download alone.
        property bool recordingsWaiting: false
        function readWaiting() {
            recordingsWaiting = dialogs.window.recordingManager.pendingProcessingCount() > 0
        }
        onAboutToShow: readWaiting()
        Connections {
            target: dialogs.window
            function onModelsDownloadingChanged() {
                if (pendingQuitDialog.visible)
                    pendingQuitDialog.readWaiting()
            }
        }
        title: recordingsWaiting ? qsTr("Transcripts are waiting") : qsTr("AI models are downloading")
        message: !dialogs.window.modelsDownloading
                 ? qsTr("Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.")
                 : recordingsWaiting
                   ? qsTr("Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.")
                   : qsTr("Tolvan is still downloading its AI models. If you quit now, the download pauses and continues the next time you open Tolvan.")
        confirmText: qsTr("Quit")
        cancelText: qsTr("Keep Tolvan open")
        onConfirmed: {
            dialogs.window.trackQuit(false, true)
            dialogs.window.quitNow()
        }
        onCancelled: dialogs.window.trackQuit(false, false)
    }

    AppDialog {
        id: recordingQuitDialog
        objectName: "recordingQuitDialog"
        title: qsTr("Recording in progress")
        message: qsTr("Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.")
        confirmText: qsTr("Quit anyway")
        destructive: true
        onConfirmed: dialogs.window.quitNow()
    }
}
