pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Havrel 1.0
import "UIKit"
import "Components"

// The window: the recording strip over the list of the library's recordings.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: 1200
    height: 800
    minimumWidth: 900
    minimumHeight: 600
    visible: true
    title: "Tolvan"
    Material.accent: "#166CCF"

    // Given by start-up when it loads the window.
    required property AudioManager audioManager
    required property RecordingProxyModel recordingProxyModel

    function startRecordingNow() {
        console.log("[RecordStart] startRecordingNow: isActive=" + window.audioManager.isActive
                    + " isFinalizing=" + window.audioManager.isFinalizing
                    + " captureMode=" + window.audioManager.captureMode)
        if (window.audioManager.isActive || window.audioManager.isFinalizing) {
            console.warn("[RecordStart] startRecordingNow ignored: a recording is active or still finalizing")
            return
        }
        recordingToolbar.recordingSeconds = 0
        window.audioManager.startMonitoring()
        window.audioManager.isCanceled = false
        window.audioManager.isPause = false
        window.audioManager.isActive = true
    }

    function handleStartRecording() {
        // Always both sources on this path; the stored capture mode is not read.
        window.audioManager.captureMode = AppSettings.ScreenCaptureAndMic
        startRecordingNow()
    }

    function handleStartMicRecording() {
        window.audioManager.captureMode = AppSettings.MicOnly
        startRecordingNow()
    }

    function durationText(seconds) {
        if (!(seconds > 0))
            return ""
        const h = Math.floor(seconds / 3600)
        const m = Math.floor((seconds % 3600) / 60)
        const s = seconds % 60
        const two = n => (n < 10 ? "0" : "") + n
        return h > 0 ? h + ":" + two(m) + ":" + two(s) : m + ":" + two(s)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RecordingToolbar {
            id: recordingToolbar
            objectName: "recordingToolbar"
            Layout.fillWidth: true
            onStartRecording: window.handleStartRecording()
            onStartMicRecording: window.handleStartMicRecording()
            audioManager: window.audioManager
        }

        ListView {
            id: recordingList
            objectName: "recordingList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: window.recordingProxyModel
            ScrollBar.vertical: ScrollBar {}

            delegate: RecordingRow {
                required property var model

                width: recordingList.width
                title: model.title
                dateText: Dates.dayAndTime(model.createdAt)
                durationText: window.durationText(model.durationSeconds)
                hasTranscription: model.hasTranscription
                hasSummary: model.hasSummary
            }
        }
    }
}
