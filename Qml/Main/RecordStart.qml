pragma ComponentBehavior: Bound
import QtQuick
import Havrel
import "../Dialogs"

// Starting a take from the window's buttons: the microphone must be granted, and a
// meeting asks once about the sound of other apps; the permission dialogs on the way.
// Fills the window, which its dialogs centre on.
Item {
    id: start

    // The main window: capture, permissions and the start intent it keeps.
    required property var window

    function trackRecordBlocked(reason, source, status) {
        const properties = {"reason": reason, "source": source}
        if (status)
            properties.status = status
        window.track("record_blocked", properties)
    }

    function showPermissionSettings(target, message) {
        permissionSettingsDialog.settingsTarget = target
        permissionSettingsDialog.message = message
        permissionSettingsDialog.open()
    }

    readonly property string micExplanation: qsTr("Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.")
    readonly property string micRefused: qsTr("Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.")
    readonly property string screenRefused: qsTr("Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.")

    function startRecordingNow() {
        const audio = window.audioManager
        console.log("[RecordStart] startRecordingNow: isActive=" + audio.isActive
                    + " isFinalizing=" + audio.isFinalizing + " captureMode=" + audio.captureMode)
        if (window.audioManager.isActive || window.audioManager.isFinalizing) {
            console.warn("[RecordStart] startRecordingNow ignored: a recording is active or still finalizing")
            return
        }
        window.track("recording_started", {"source": "button", "models_ready": !window.modelsSetupRequired,
                                            "transcription_model_ready": window.transcriptionModelReady})
        window.recordingToolbar.recordingSeconds = 0
        window.audioManager.startMonitoring()
        window.audioManager.isCanceled = false
        window.audioManager.isPause = false
        window.audioManager.isActive = true
    }

    // Both start paths: the microphone must be granted first.
    function _micBlocked(intent, source) {
        const state = window.micPermission
        if (state === "authorized")
            return false
        window.pendingRecordingIntent = intent
        if (intent === "mic")
            console.warn("[RecordStart] mic permission not authorized (" + state
                         + "): showing permission dialog instead of recording")
        if (state === "unknown") {
            permissionExplanationDialog.message = micExplanation
            permissionExplanationDialog.open()
        } else {
            if (window.macAudioSetupManager)
                window.macAudioSetupManager.requestMicPermission()
            window.pendingRecordingIntent = ""
            showPermissionSettings("mic", micRefused)
            trackRecordBlocked("mic_permission", source, state)
        }
        return true
    }

    function _recheck() {
        if (window.macAudioSetupManager)
            window.macAudioSetupManager.recheckSetup()
    }

    function handleStartMicRecording() {
        console.log("[RecordStart] Record Microphone clicked: cachedMic=" + window.micPermission + " cachedScreen="
                    + window.screenPermission + " isActive=" + window.audioManager.isActive + " isFinalizing="
                    + window.audioManager.isFinalizing + " captureMode(before)=" + AppSettings.captureMode)
        _recheck()
        console.log("[RecordStart] after recheck: mic=" + window.micPermission + " screen=" + window.screenPermission)
        if (_micBlocked("mic", "mic_button"))
            return
        console.log("[RecordStart] mic ok, starting in MicOnly mode")
        window.audioManager.captureMode = AppSettings.MicOnly
        startRecordingNow()
    }

    function handleStartRecording() {
        console.log("[RecordStart] Record from App clicked: isActive=" + window.audioManager.isActive + " isFinalizing="
                    + window.audioManager.isFinalizing)
        window.audioManager.captureMode = AppSettings.ScreenCaptureAndMic
        _recheck()
        if (_micBlocked("app", "record_button"))
            return
        console.log("[RecordStart] screen recording permission=" + window.screenPermission + " explainedBefore="
                    + window.permissionSettings.screenRecordingExplained)
        if (window.screenPermission !== "authorized" && !window.permissionSettings.screenRecordingExplained) {
            window.permissionSettings.screenRecordingExplained = true
            window.permissionSettings.sync()
            screenRecordingDialog.open()
            return
        }
        startRecordingNow()
    }

    Connections {
        target: start.window.macAudioSetupManager
        ignoreUnknownSignals: true

        function onMicPermissionStatusChanged() {
            const state = start.window.micPermission
            console.log("[RecordStart] mic permission status changed: " + state + " pendingIntent="
                        + start.window.pendingRecordingIntent)
            const intent = start.window.pendingRecordingIntent
            if (intent === "")
                return
            if (state === "authorized") {
                start.window.pendingRecordingIntent = ""
                if (intent === "mic") {
                    start.window.audioManager.captureMode = AppSettings.MicOnly
                    start.startRecordingNow()
                } else {
                    start.handleStartRecording()
                }
            } else if (state === "denied" || state === "restricted") {
                start.window.pendingRecordingIntent = ""
                start.showPermissionSettings("mic", start.micRefused)
                start.trackRecordBlocked("mic_permission", "prompt_response", state)
            }
        }

        function onScreenCapturePermissionChanged() {
            const state = start.window.screenPermission
            if (start.window.pendingRecordingIntent === "")
                return
            if (state === "authorized") {
                start.window.pendingRecordingIntent = ""
                start.startRecordingNow()
            } else if (state === "denied") {
                start.window.pendingRecordingIntent = ""
                start.showPermissionSettings("screen", start.screenRefused)
                start.trackRecordBlocked("screen_permission", "prompt_response", state)
            }
        }
    }


    AppDialog {
        id: permissionExplanationDialog
        objectName: "permissionExplanationDialog"
        title: qsTr("Permission Required")
        confirmText: qsTr("Allow")
        cancelText: qsTr("Not Now")
        onConfirmed: {
            if (start.window.macAudioSetupManager)
                start.window.macAudioSetupManager.requestMicPermission()
        }
        onCancelled: start.window.pendingRecordingIntent = ""
    }

    AppDialog {
        id: permissionSettingsDialog
        objectName: "permissionSettingsDialog"
        property string settingsTarget: "screen"
        // Without a sound-settings program the message alone says where to look.
        readonly property bool canOpen: !!start.window.macAudioSetupManager
                                        && !!start.window.macAudioSetupManager.canOpenSoundSettings
        title: qsTr("Permission Required")
        confirmText: canOpen ? qsTr("Open Sound Settings") : qsTr("OK")
        cancelText: qsTr("Not Now")
        showCancel: canOpen
        onConfirmed: {
            if (!canOpen)
                return
            if (settingsTarget === "mic")
                start.window.macAudioSetupManager.openMicrophoneSettings()
            else
                start.window.macAudioSetupManager.openScreenRecordingSettings()
        }
    }

    AppDialog {
        id: screenRecordingDialog
        objectName: "screenRecordingDialog"
        title: qsTr("Record the other side of your calls?")
        message: qsTr("Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.")
                 + "\n\n" + qsTr("Without it, Tolvan records your microphone only, which is all you need for in-person meetings.")
        confirmText: qsTr("Enable system audio")
        cancelText: qsTr("Record my microphone only")
        onConfirmed: {
            if (start.window.macAudioSetupManager)
                start.window.macAudioSetupManager.requestScreenCapturePermission()
            screenRecordingRestartDialog.open()
        }
        onCancelled: {
            console.log("[RecordStart] user chose microphone only")
            start.startRecordingNow()
        }
    }

    AppDialog {
        id: screenRecordingRestartDialog
        objectName: "screenRecordingRestartDialog"
        title: qsTr("Restart Tolvan")
        message: qsTr("Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1")
                 .arg(start.window.queueProcessing ? "\n\n" + qsTr("Recordings being processed continue after the restart.") : "")
        confirmText: qsTr("Restart Tolvan")
        cancelText: qsTr("Record my microphone only")
        onConfirmed: {
            console.log("[RecordStart] restarting to apply Screen Recording")
            if (start.window.macAudioSetupManager)
                start.window.macAudioSetupManager.relaunchApp()
        }
        onCancelled: start.startRecordingNow()
    }
}
