import QtQuick
import QtQuick.Window
import Havrel

// Stands in for the main window: reads what start-up handed the interface, then ends
// the run with 0 when all is there, else 3 (the missing names go to the log).
Window {
    id: root
    property var audioManager: null
    property var recordingManager: null
    property var recordingModel: null
    property var macAudioSetupManager: null
    property var modelSetupManager: null
    property var processingQueueManager: null
    property var diarizationManager: null
    property var chatEngine: null
    property var analyticsManager: null
    property var diagnosticsManager: null
    property var notificationManager: null
    property var transcriptionManager: null
    property var summaryManager: null
    property var updateChecker: null
    property string appVersion: ""
    property string recordsDir: ""
    property bool crashUploadAvailable: true

    function missing() {
        const gaps = []
        const objects = {
            "audioManager": audioManager, "diagnosticsManager": diagnosticsManager,
            "diarizationManager": diarizationManager, "recordingManager": recordingManager,
            "recordingModel": recordingModel, "recordingProxyModel": recordingProxyModel,
            "transcriptionManager": transcriptionManager, "summaryManager": summaryManager,
            "processingQueueManager": processingQueueManager, "analyticsManager": analyticsManager,
            "notificationManager": notificationManager, "updateChecker": updateChecker,
            "modelSetupManager": modelSetupManager, "textExporter": textExporter, "chatEngine": chatEngine,
            "macAudioSetupManager": macAudioSetupManager, "appSettings": appSettings
        }
        for (const name in objects) {
            if (!objects[name])
                gaps.push("window or context: " + name)
        }
        // The context's own copies are the same objects as the window's.
        if (audioManager !== root.audioManager || chatEngine !== root.chatEngine)
            gaps.push("context differs")
        if (appVersion !== "1.1.8" || root.appVersion !== "1.1.8")
            gaps.push("appVersion")
        if (isDevBuild !== false)
            gaps.push("isDevBuild")
        if (typeof crashUploadAvailable !== "boolean")
            gaps.push("crashUploadAvailable")
        if (typeof recordsDir !== "string" || !recordsDir.endsWith("/Records") || root.recordsDir !== recordsDir)
            gaps.push("recordsDir")
        for (const type of ["AppInfoModel", "AudioDeviceModel", "RecordingProxyModel"]) {
            const made = Qt.createQmlObject("import Havrel; " + type + " {}", root)
            if (!made)
                gaps.push("type " + type)
            else
                made.destroy()
        }
        if (AppSettings.MicOnly !== 0 || AppSettings.ScreenCaptureAndMic !== 4 || AppSettings !== appSettings)
            gaps.push("AppSettings")
        return gaps
    }

    Timer {
        running: true
        interval: 0
        onTriggered: {
            const gaps = root.missing()
            for (const gap of gaps)
                console.warn("stage check: missing " + gap)
            Qt.exit(gaps.length === 0 ? 0 : 3)
        }
    }
}
