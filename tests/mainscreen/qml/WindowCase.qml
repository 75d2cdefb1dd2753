import QtQuick
import QtTest
import Havrel

// A test case that builds the main window on the fixture's real library and audio manager,
// with stand-ins for the managers a test drives by hand.
TestCase {
    id: windowCase
    when: windowShown
    visible: true

    property var window: null

    property Component queueComponent: QtObject {
        property bool isProcessing: false
        property string currentStage: "idle"
    }
    property Component speakersComponent: QtObject {
        property bool running: false
    }
    property Component modelsComponent: QtObject {
        property bool setupRequired: false
        property bool transcriptionModelReady: true
        property bool isDownloading: false
        property real totalProgress: 0
        property var comingAdditions: []
        property bool allComplete: true
        property bool speechModelFailed: false
        property string failedModelName: ""
        property string failedModelError: ""
        property string failedModelCause: ""
        property string failedModelId: ""
        property string selectedLlamaId: ""
        property var items: []
        property int downloadsStarted: 0
        property var retried: []
        function startDownloads(token) { downloadsStarted += 1 }
        function retryDownload(id) { retried = retried.concat([id]) }
    }
    property Component analyticsComponent: QtObject {
        property var events: []
        function track(name, properties) { events = events.concat([{"name": name, "properties": properties}]) }
        function last(name) {
            for (let i = events.length - 1; i >= 0; --i) {
                if (events[i].name === name)
                    return events[i].properties
            }
            return null
        }
    }
    property Component windowComponent: MainScreen {}

    // Builds a window; `extra` adds or overrides initial properties. The library starts as a
    // list unless `keepPreferences` is set.
    function makeWindow(extra, keepPreferences) {
        const properties = {
            "audioManager": fixture.audio,
            "recordingManager": fixture.store,
            "recordingModel": fixture.model,
            "macAudioSetupManager": fixture.permissions,
            "processingQueueManager": createTemporaryObject(queueComponent, windowCase),
            "diarizationManager": createTemporaryObject(speakersComponent, windowCase),
            "modelSetupManager": createTemporaryObject(modelsComponent, windowCase),
            "analyticsManager": createTemporaryObject(analyticsComponent, windowCase),
            "reviewScreenSource": Qt.resolvedUrl("StandInReviewScreen.qml"),
            "recordsDir": fixture.recordsDir
        }
        for (const key in extra || {})
            properties[key] = extra[key]
        // The library as the store holds it now.
        fixture.model.refresh()
        window = createTemporaryObject(windowComponent, null, properties)
        verify(window !== null, "the window was built")
        window.show()
        tryVerify(() => window.active || window.visible)
        if (!keepPreferences)
            window.librarySettings.listMode = true
        return window
    }

    // Keys go to the active window: this makes it the main window.
    function activate() {
        window.requestActivate()
        tryVerify(() => window.active)
    }

    function find(name) {
        return findChild(window.contentItem, name) || findChild(window, name)
    }
}
