pragma ComponentBehavior: Bound
import QtQuick

// The review screen as a layer of the main window: built in the background once the window
// is up, handed the window's managers, and shown over the library for a recording.
Loader {
    id: layer
    objectName: "reviewScreenLoader"

    // The main window: the managers the screen is given, and what its signals ask for.
    required property var window

    asynchronous: true
    active: false
    visible: false
    source: layer.window.reviewScreenSource

    property int pendingRecordingId: -1
    property bool pendingTranscribeDialog: false
    readonly property var screen: status === Loader.Ready ? item : null

    function openRecording(recordingId) {
        if (status === Loader.Ready) {
            screen.loadRecording(recordingId)
            visible = true
        } else {
            pendingRecordingId = recordingId
            active = true
        }
    }

    onLoaded: {
        // The review screen's managers, before anything opens a recording in it.
        const managers = ["recordingManager", "processingQueueManager", "diarizationManager", "chatEngine",
                          "macAudioSetupManager", "modelSetupManager", "diagnosticsManager",
                          "transcriptionManager", "textExporter", "audioManager", "summaryManager"]
        for (const name of managers) {
            if (name in screen)
                screen[name] = layer.window[name]
        }
        if (pendingRecordingId >= 0) {
            screen.loadRecording(pendingRecordingId)
            pendingRecordingId = -1
            visible = true
        }
        if (pendingTranscribeDialog) {
            pendingTranscribeDialog = false
            screen.openTranscribeDialog()
        }
    }

    Connections {
        target: layer.screen
        ignoreUnknownSignals: true

        function onClosed() {
            layer.visible = false
            layer.window.maybeAskAboutNotifications()
        }
        function onTranscriptionQueued() {
            layer.window.maybeAskAboutSummary()
        }
        function onNewFolderRequested(recordingId) {
            layer.window.requestNewFolder(recordingId)
        }
    }

    // Builds the review screen in the background once the window is up.
    Timer {
        interval: 3000
        running: true
        onTriggered: layer.active = true
    }
}
