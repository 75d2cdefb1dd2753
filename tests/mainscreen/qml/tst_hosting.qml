import QtQuick
import QtTest
import Havrel

// The window's frame: its screens, the review screen's host, the mini player and the
// layers that come and go with the settings.
WindowCase {
    name: "Hosting"

    function init() {
        fixture.clear()
        AppSettings.onboardingCompleted = true
        AppSettings.offlineMode = false
    }

    function test_settingsToggleTwiceReturnsToTheLibrary() {
        makeWindow()
        const toggle = find("settingsToggle")
        compare(window.currentScreen, "home")
        mouseClick(toggle)
        compare(window.currentScreen, "settings")
        const settings = window.settingsScreenLoader.item
        verify(settings !== null, "built on the first visit")
        verify(settings.visible)
        verify(!find("libraryView").visible)
        mouseClick(toggle)
        compare(window.currentScreen, "home")
        verify(find("libraryView").visible)
        // Kept, not built again.
        mouseClick(toggle)
        compare(window.settingsScreenLoader.item, settings)
        mouseClick(find("settingsBackButton"))
        compare(window.currentScreen, "home")
        mouseClick(toggle)
        mouseClick(find("brandImage"))
        compare(window.currentScreen, "home")
    }

    // Two opens and a transcription dialog before the background build: the last open
    // is shown once the screen is built, then its dialog.
    function test_opensBeforeTheBuildAreNotLost() {
        const a = fixture.store.addRecording("A", fixture.recordsDir + "/a.flac", 5, false)
        const b = fixture.store.addRecording("B", fixture.recordsDir + "/b.flac", 5, false)
        makeWindow()
        const host = window.reviewScreenLoader
        verify(!host.active)
        window.openRecording(a)
        window.transcribeRecording(b)
        verify(host.active)
        tryCompare(host, "status", Loader.Ready)
        compare(host.item.loaded, [b])
        compare(host.item.transcribeDialogs, 1)
        verify(host.visible)
        compare(host.pendingRecordingId, -1)
        compare(host.pendingTranscribeDialog, false)
        // Built: an open goes straight in.
        window.openRecording(a)
        compare(host.item.loaded, [b, a])
        host.item.closed()
        verify(!host.visible)
        verify(host.item !== null, "hidden, never destroyed")
    }

    function test_backgroundBuildEndsHidden() {
        makeWindow()
        const host = window.reviewScreenLoader
        tryCompare(host, "status", Loader.Ready, 6000)
        verify(!host.visible)
        compare(host.item.loaded, [])
    }

    // The strip shows while the hidden review screen's player plays or pauses.
    function test_miniPlayerFollowsThePlayer() {
        const id = fixture.store.addRecording("Weekly", fixture.recordsDir + "/w.flac", 5, false)
        makeWindow()
        const strip = find("miniAudioPlayer")
        verify(!strip.visible)
        window.openRecording(id)
        const host = window.reviewScreenLoader
        tryCompare(host, "status", Loader.Ready)
        const player = host.item.audioPlayer
        player.play()
        verify(!strip.visible, "hidden under the review screen")
        host.item.closed()
        verify(strip.visible)
        compare(strip.title, "Recording " + id)
        player.pause()
        verify(strip.visible)
        strip.openRequested()
        verify(host.visible)
        verify(!strip.visible)
        host.item.closed()
        player.stop()
        verify(!strip.visible)
    }

    property Component diagnosticsComponent: QtObject {
        property bool previousSessionCrashed: false
        property int exports: 0
        property int reveals: 0
        function exportDiagnostics() { exports += 1; return "/tmp/bundle.zip" }
        function revealLastExport() { reveals += 1 }
    }

    function test_crashDialog_data() {
        return [
            {tag: "clean run", crashed: false, upload: true, allowed: true, shown: false},
            {tag: "crash, uploads by itself", crashed: true, upload: true, allowed: true, shown: false},
            {tag: "crash, reports off", crashed: true, upload: true, allowed: false, shown: true},
            {tag: "crash, no service to take them", crashed: true, upload: false, allowed: true, shown: true}
        ]
    }

    function test_crashDialog(data) {
        AppSettings.sendCrashReports = data.allowed
        const diagnostics = createTemporaryObject(diagnosticsComponent, this,
                                                  {"previousSessionCrashed": data.crashed})
        makeWindow({"diagnosticsManager": diagnostics, "crashUploadAvailable": data.upload})
        const dialog = find("crashReportDialog")
        compare(dialog.visible, data.shown)
        if (data.shown) {
            dialog.confirmed("")
            compare(diagnostics.exports, 1)
            compare(diagnostics.reveals, 1)
        }
        AppSettings.sendCrashReports = true
    }

    function test_setupCard_data() {
        return [
            {tag: "online, model missing", onboarded: true, offline: false, required: true, shown: false},
            {tag: "offline, model missing", onboarded: true, offline: true, required: true, shown: true},
            {tag: "offline, nothing missing", onboarded: true, offline: true, required: false, shown: false},
            {tag: "offline, before onboarding", onboarded: false, offline: true, required: true, shown: false}
        ]
    }

    function test_setupCard(data) {
        AppSettings.onboardingCompleted = data.onboarded
        AppSettings.offlineMode = data.offline
        makeWindow()
        window.modelSetupManager.setupRequired = data.required
        const card = find("setupScreen")
        compare(card.visible, data.shown)
        compare(find("onboardingScreen").visible, !data.onboarded)
        if (data.shown) {
            mouseClick(find("setupLaterButton"))
            verify(!card.visible)
            window.setupDismissed = false
            verify(card.visible)
            window.modelSetupManager.allComplete = false
            window.modelSetupManager.allComplete = true
            verify(!card.visible, "hides itself once everything is downloaded")
        }
    }

    function test_offlineSwitchBringsTheCardUp() {
        makeWindow()
        window.modelSetupManager.setupRequired = true
        const card = find("setupScreen")
        verify(!card.visible)
        AppSettings.offlineMode = true
        verify(card.visible)
        AppSettings.offlineMode = false
    }
}
