import QtQuick
import QtTest
import Havrel

// Starting a recording: the permission flow (on a stand-in that answers like the system
// would), a real take through "New Recording", and what happens when it finishes.
WindowCase {
    name: "Start"

    property Component permissionsComponent: QtObject {
        property string micPermissionStatus: "authorized"
        property string screenCapturePermission: "authorized"
        property bool canOpenSoundSettings: true
        property var calls: []
        function note(name) { calls = calls.concat([name]) }
        function recheckSetup() { note("recheck") }
        function requestMicPermission() { note("requestMic") }
        function requestScreenCapturePermission() { note("requestScreen") }
        function openMicrophoneSettings() { note("openMic") }
        function openScreenRecordingSettings() { note("openScreen") }
        function relaunchApp() { note("relaunch") }
    }

    function init() {
        fixture.clear()
        AppSettings.onboardingCompleted = true
        AppSettings.autoTranscribe = true
    }

    function cleanup() {
        // Any take a case started goes without a trace.
        if (fixture.audio.isActive) {
            fixture.audio.isCanceled = true
            fixture.audio.isActive = false
        }
        tryVerify(() => !fixture.audio.isFinalizing, 10000)
    }

    function withPermissions(mic, screen, explained) {
        const permissions = createTemporaryObject(permissionsComponent, this,
                                                  {"micPermissionStatus": mic, "screenCapturePermission": screen})
        makeWindow({"macAudioSetupManager": permissions})
        window.permissionSettings.screenRecordingExplained = explained
        return permissions
    }

    function openDialogs() {
        return ["permissionExplanationDialog", "permissionSettingsDialog", "screenRecordingDialog",
                "screenRecordingRestartDialog"].filter(name => find(name).visible)
    }

    // Each row: the start, the states, then what the window did.
    function test_startFlow_data() {
        return [
            {tag: "mic granted", start: "mic", mic: "authorized", active: true, mode: 0, dialogs: []},
            {tag: "mic never asked", start: "mic", mic: "unknown", active: false, intent: "mic",
             dialogs: ["permissionExplanationDialog"]},
            {tag: "mic refused", start: "mic", mic: "denied", active: false, intent: "",
             dialogs: ["permissionSettingsDialog"], calls: ["recheck", "requestMic"],
             blocked: {reason: "mic_permission", source: "mic_button", status: "denied"}},
            {tag: "mic restricted", start: "mic", mic: "restricted", active: false, intent: "",
             dialogs: ["permissionSettingsDialog"],
             blocked: {reason: "mic_permission", source: "mic_button", status: "restricted"}},
            {tag: "app, mic never asked", start: "app", mic: "unknown", active: false, intent: "app",
             dialogs: ["permissionExplanationDialog"]},
            {tag: "app, mic refused", start: "app", mic: "denied", active: false, intent: "",
             dialogs: ["permissionSettingsDialog"],
             blocked: {reason: "mic_permission", source: "record_button", status: "denied"}},
            {tag: "app, both granted", start: "app", mic: "authorized", screen: "authorized", active: true,
             mode: 4, dialogs: []},
            {tag: "app, screen off, not explained", start: "app", mic: "authorized", screen: "denied",
             active: false, intent: "", dialogs: ["screenRecordingDialog"], explainedAfter: true},
            {tag: "app, screen off, explained", start: "app", mic: "authorized", screen: "denied",
             explained: true, active: true, mode: 4, dialogs: []}
        ]
    }

    function test_startFlow(data) {
        if (data.active && !fixture.pulseRunning)
            skip("no PulseAudio server")
        const permissions = withPermissions(data.mic, data.screen || "authorized", !!data.explained)
        fixture.audio.captureMode = 4
        if (data.start === "mic")
            window.handleStartMicRecording()
        else
            window.handleStartRecording()
        compare(fixture.audio.isActive, data.active)
        if (data.mode !== undefined)
            compare(fixture.audio.captureMode, data.mode)
        compare(window.pendingRecordingIntent, data.intent || "")
        compare(openDialogs(), data.dialogs)
        if (data.calls)
            compare(permissions.calls, data.calls)
        const blocked = window.analyticsManager.last("record_blocked")
        if (data.blocked) {
            compare(blocked, data.blocked)
            compare(find("permissionSettingsDialog").settingsTarget, "mic")
        } else {
            compare(blocked, null)
        }
        if (data.explainedAfter)
            compare(window.permissionSettings.screenRecordingExplained, true)
        const started = window.analyticsManager.last("recording_started")
        compare(started !== null, data.active)
        if (started)
            compare(started.source, "button")
        compare(AppSettings.captureMode, 4, "the stored mode is never written")
    }

    // The answers to the system's question, while a start waits for them.
    function test_answers_data() {
        return [
            {tag: "allow, mic start", start: "mic", answer: "authorized", active: true, mode: 0},
            {tag: "allow, app start", start: "app", answer: "authorized", active: true, mode: 4},
            {tag: "don't allow", start: "mic", answer: "denied", active: false,
             blocked: {reason: "mic_permission", source: "prompt_response", status: "denied"}}
        ]
    }

    function test_answers(data) {
        if (data.active && !fixture.pulseRunning)
            skip("no PulseAudio server")
        const permissions = withPermissions("unknown", "authorized", false)
        if (data.start === "mic")
            window.handleStartMicRecording()
        else
            window.handleStartRecording()
        const explanation = find("permissionExplanationDialog")
        explanation._commit()
        tryVerify(() => !explanation.visible)
        verify(permissions.calls.indexOf("requestMic") >= 0)
        permissions.micPermissionStatus = data.answer
        compare(fixture.audio.isActive, data.active)
        if (data.active)
            compare(fixture.audio.captureMode, data.mode)
        compare(window.pendingRecordingIntent, "")
        if (data.blocked) {
            compare(window.analyticsManager.last("record_blocked"), data.blocked)
            compare(openDialogs(), ["permissionSettingsDialog"])
        }
    }

    function test_notNowAndEscape() {
        if (!fixture.pulseRunning)
            skip("no PulseAudio server")
        const permissions = withPermissions("unknown", "authorized", false)
        window.handleStartMicRecording()
        find("permissionExplanationDialog")._cancel()
        compare(window.pendingRecordingIntent, "")
        window.handleStartMicRecording()
        const explanation = find("permissionExplanationDialog")
        tryVerify(() => explanation.visible)
        activate()
        keyClick(Qt.Key_Escape)
        tryVerify(() => !explanation.visible)
        compare(window.pendingRecordingIntent, "mic", "Escape keeps the waiting start")
        permissions.micPermissionStatus = "authorized"
        verify(fixture.audio.isActive)
    }

    // A refused microphone offers the sound settings only where a program can open them;
    // without one the dialog just closes.
    function test_refusalWithoutSettingsProgram_data() {
        return [
            {tag: "settings program", canOpen: true, confirm: "Open Sound Settings", cancel: true,
             calls: ["recheck", "requestMic", "openMic"]},
            {tag: "no settings program", canOpen: false, confirm: "OK", cancel: false,
             calls: ["recheck", "requestMic"]}
        ]
    }

    function test_refusalWithoutSettingsProgram(data) {
        const permissions = withPermissions("denied", "authorized", true)
        permissions.canOpenSoundSettings = data.canOpen
        window.handleStartMicRecording()
        const dialog = find("permissionSettingsDialog")
        verify(dialog.visible)
        const confirm = findChild(dialog.contentItem, "confirmButton")
        verify(confirm.visible)
        compare(confirm.text, data.confirm)
        compare(findChild(dialog.contentItem, "cancelButton").visible, data.cancel)
        mouseClick(confirm)
        tryVerify(() => !dialog.visible)
        compare(permissions.calls, data.calls)
    }

    // A take made like a user: the menu, the strip, the caption while it is saved, and its
    // row titled and queued.
    function test_takeThroughNewRecording_data() {
        return [{tag: "auto-transcribe on", auto: true}, {tag: "auto-transcribe off", auto: false}]
    }

    function test_takeThroughNewRecording(data) {
        if (!fixture.pulseRunning)
            skip("no PulseAudio server")
        AppSettings.autoTranscribe = data.auto
        makeWindow({"macAudioSetupManager": fixture.permissions})
        const strip = find("recordingToolbar")
        const caption = find("recordingCaptionText")
        verify(!strip.visible)
        compare(caption.text, "Ready to record")
        mouseClick(find("newRecordingButton"))
        const entry = find("recordMicrophoneEntry")
        tryVerify(() => entry.visible)
        mouseClick(entry)
        verify(fixture.audio.isActive)
        compare(fixture.audio.captureMode, 0)
        verify(strip.visible)
        verify(!find("newRecordingButton").enabled)
        wait(1500)
        let savingCaption = ""
        const onFinalizing = () => {
            if (fixture.audio.isFinalizing)
                savingCaption = caption.text
        }
        fixture.audio.isFinalizingChanged.connect(onFinalizing)
        fixture.audio.isActive = false
        tryVerify(() => !fixture.audio.isFinalizing, 10000)
        fixture.audio.isFinalizingChanged.disconnect(onFinalizing)
        compare(savingCaption, "Saving recording…")
        tryCompare(fixture.model, "count", 1)
        const row = fixture.store.getAllRecordings()[0]
        tryVerify(() => fixture.store.getRecording(row.id).title.startsWith("Recording - "))
        compare(fixture.store.getRecording(row.id).needsProcessing, data.auto)
        const event = window.analyticsManager.last("recording_processing_queued")
        compare(event.queued, data.auto)
        compare(event.title_updated, true)
        verify(!strip.visible)
        compare(caption.text, "Ready to record")
        AppSettings.autoTranscribe = true
    }

    // Two takes that finish within one turn are both titled and queued.
    function test_twoFinishesInOneTurn() {
        makeWindow()
        fixture.audio.recordingFinished(fixture.recordsDir + "/one_record.flac", 3)
        fixture.audio.recordingFinished(fixture.recordsDir + "/two_record.flac", 4)
        tryCompare(fixture.model, "count", 2)
        tryVerify(() => fixture.store.pendingProcessingCount() === 2)
        for (const recording of fixture.store.getAllRecordings())
            verify(recording.title.startsWith("Recording - "), recording.title)
        compare(window.analyticsManager.events.filter(e => e.name === "recording_processing_queued").length, 2)
    }

    // A failed take says what happened, where the recording is kept and what to do, until
    // dismissed.
    function test_recordingFailureBanner_data() {
        const records = "/home/u/Library/Records"
        return [
            {tag: "write failed", error: "Write failed for " + records + "/a_record.part: No space left on device",
             path: records + "/a_record.part",
             text: "Recording stopped: Tolvan could not write to the disk (No space left on device). What was recorded until then is kept in " + records + " and saved to your library. Free some disk space, then record again."},
            {tag: "saving failed", error: "Failed to create recording file", path: records + "/a_record.flac",
             text: "The recording could not be saved as an audio file. What was recorded is kept in " + records + ", and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to."},
            {tag: "no part file", error: "Failed to create recording file", path: records + "/a_record.part",
             text: "Tolvan could not start the recording: it cannot write to " + records + ". Free some disk space or check that the folder can be written to, then try again."},
            {tag: "no folder", error: "Failed to create storage directory", path: records,
             text: "Tolvan could not start the recording: the recordings folder " + records + " cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings."}
        ]
    }
    function test_recordingFailureBanner(data) {
        makeWindow()
        const banner = find("recordingFailureBanner")
        verify(!banner.visible)
        fixture.audio.storageAccessError(data.error, data.path)
        verify(banner.visible)
        compare(findChild(banner, "bannerText").text, data.text)
        mouseClick(findChild(banner, "bannerButton"))
        verify(!banner.visible)
    }

    // Shown before a language switch, the banner reads in the new language after it.
    function test_recordingFailureBannerFollowsTheLanguage() {
        makeWindow()
        const banner = find("recordingFailureBanner")
        fixture.audio.storageAccessError("Failed to create storage directory", "/home/u/Library/Records")
        const english = findChild(banner, "bannerText").text
        testSupport.setLanguage("de")
        const german = findChild(banner, "bannerText").text
        testSupport.setLanguage("en")
        verify(german !== english && german.indexOf("/home/u/Library/Records") >= 0, german)
        compare(findChild(banner, "bannerText").text, english)
    }

    // A real take whose part file cannot be written stops, and the window says why.
    function test_failedTakeShowsTheBanner() {
        if (!fixture.pulseRunning)
            skip("no PulseAudio server")
        makeWindow({"macAudioSetupManager": fixture.permissions})
        const banner = find("recordingFailureBanner")
        const saved = fixture.audio.storageDirectory
        fixture.audio.storageDirectory = "/proc/tolvan-no-such-folder"
        window.handleStartRecording()
        fixture.audio.storageDirectory = saved
        verify(!fixture.audio.isActive)
        verify(banner.visible)
        verify(findChild(banner, "bannerText").text.indexOf("/proc/tolvan-no-such-folder") >= 0)
        // The next take starts afresh.
        window.handleStartRecording()
        verify(fixture.audio.isActive)
        verify(!banner.visible)
    }

    // The other apps' sound goes away during a take: the banner says the microphone goes on.
    function test_lostSystemAudioBanner() {
        if (!fixture.pulseRunning)
            skip("no PulseAudio server")
        makeWindow({"macAudioSetupManager": fixture.permissions})
        const banner = find("systemAudioBanner")
        window.handleStartRecording()
        verify(fixture.audio.isActive)
        verify(!banner.visible)
        wait(1000)
        verify(fixture.removeSink())
        tryCompare(fixture.audio, "systemAudioNotice", "lost", 8000)
        verify(banner.visible)
        compare(find("systemAudioBannerText").text,
                "Computer audio stopped. Recording continues with your microphone.")
        verify(fixture.audio.isActive)
    }
}
