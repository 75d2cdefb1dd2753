import QtQuick
import QtTest
import Havrel

// Starts that cannot record: no folder to write into, then no microphone at all. (Last:
// the microphone does not come back.)
WindowCase {
    name: "NoSource"

    function init() {
        fixture.clear()
        AppSettings.onboardingCompleted = true
    }

    function test_a_unwritableFolderLeavesTheWindowIdle() {
        if (!fixture.pulseRunning)
            skip("no PulseAudio server")
        makeWindow({"macAudioSetupManager": fixture.permissions})
        const folder = fixture.audio.storageDirectory
        // A folder below a file can never be made, not even by root.
        fixture.audio.storageDirectory = fixture.recordsDir + "/../.tolvan.sqlite3/Records"
        window.handleStartMicRecording()
        tryVerify(() => !fixture.audio.isActive, 5000)
        verify(fixture.audio.macValidationError !== "")
        compare(find("recordingCaptionText").text, "Ready to record")
        verify(!find("recordingToolbar").visible)
        verify(find("newRecordingButton").enabled)
        fixture.audio.storageDirectory = folder
    }

    function test_b_noMicrophoneIsARefusal() {
        if (!fixture.pulseRunning)
            skip("no PulseAudio server")
        makeWindow({"macAudioSetupManager": fixture.permissions})
        verify(fixture.removeSources())
        window.handleStartMicRecording()
        verify(!fixture.audio.isActive)
        const dialog = find("permissionSettingsDialog")
        verify(dialog.visible)
        compare(dialog.title, "Permission Required")
        compare(dialog.settingsTarget, "mic")
        compare(window.analyticsManager.last("record_blocked"),
                {"reason": "mic_permission", "source": "mic_button", "status": "denied"})
    }
}
