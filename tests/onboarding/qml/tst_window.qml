import QtQuick
import QtTest
import Havrel

// The first-run overlays inside the real main window, on the real model manager: nothing
// beneath them takes a click, a right click or the wheel; skipping the onboarding offline
// brings the setup card up, and the card goes once every model is installed.
FirstRunCase {
    id: tc
    name: "Window"

    property var window: null
    property var events: null
    property Component windowComponent: MainScreen {}

    function init() {
        AppSettings.appLanguage = "system"
        fixture.clear()
    }

    function cleanup() {
        if (window) {
            window.destroy()
            window = null
            wait(0)
        }
        fixture.models.cancelDownloads()
        AppSettings.offlineMode = false
        AppSettings.onboardingCompleted = true
    }

    function makeWindow() {
        events = recorder()
        fixture.model.refresh()
        window = windowComponent.createObject(null, {
            "audioManager": fixture.audio,
            "recordingManager": fixture.store,
            "recordingModel": fixture.model,
            "macAudioSetupManager": fixture.permissions,
            "modelSetupManager": fixture.models,
            "analyticsManager": events,
            "recordsDir": fixture.recordsDir
        })
        verify(window !== null)
        window.librarySettings.listMode = true
        window.show()
        tryVerify(() => window.visible)
        waitForRendering(window.contentItem)
        return window
    }

    function inWindow(name) {
        const item = findChild(window.contentItem, name) || findChild(window, name)
        verify(item, "no item " + name)
        return item
    }

    function test_nothingBeneathTakesInput_data() {
        return [
            {tag: "onboarding", onboarded: false, offline: false, overlay: "onboardingScreen"},
            {tag: "setup card", onboarded: true, offline: true, overlay: "setupScreen"}
        ]
    }
    function test_nothingBeneathTakesInput(data) {
        fixture.resetModels()
        verify(fixture.seed(40))
        AppSettings.onboardingCompleted = data.onboarded
        AppSettings.offlineMode = data.offline
        makeWindow()
        verify(inWindow(data.overlay).visible)
        const list = inWindow("libraryList")
        tryVerify(() => findChild(list, "recordingRow") !== null)
        const row = findChild(list, "recordingRow")
        // The first row's menu button lies near the window's edge, outside both cards.
        const button = findChild(row, "menuButton")
        const at = button.mapToItem(window.contentItem, button.width / 2, button.height / 2)
        const rowAt = row.mapToItem(window.contentItem, 10, row.height / 2)
        const contentY = list.contentY
        for (const b of [Qt.LeftButton, Qt.RightButton, Qt.MiddleButton]) {
            mouseClick(window.contentItem, at.x, at.y, b)
            mouseClick(window.contentItem, rowAt.x, rowAt.y, b)
        }
        mouseDoubleClickSequence(window.contentItem, rowAt.x, rowAt.y)
        mouseWheel(window.contentItem, rowAt.x, rowAt.y, 0, -600)
        wait(200)
        compare(list.contentY, contentY, "the library did not scroll")
        const menu = findChild(row, "recordingRowMenu")
        verify(!menu || !menu.visible, "the row's menu stayed shut")
        verify(!window.reviewScreenLoader.visible, "no recording opened")
    }

    // Offline, skipping the onboarding brings the card up; it is counted once.
    function test_skipOfflineBringsTheCard() {
        fixture.resetModels()
        AppSettings.onboardingCompleted = false
        AppSettings.offlineMode = true
        makeWindow()
        const overlay = inWindow("onboardingScreen")
        const card = inWindow("setupScreen")
        verify(overlay.visible)
        verify(!card.visible)
        compare(events.named("setup_shown").length, 0)
        mouseClick(findChild(overlay, "forwardButton"))
        mouseClick(findChild(overlay, "skipButton"))
        verify(!overlay.visible)
        verify(card.visible)
        compare(events.named("onboarding_skipped").map(e => e.properties), [{"step": 2}])
        compare(events.named("setup_shown").length, 1)
        mouseClick(findChild(card, "setupLaterButton"))
        verify(!card.visible)
        compare(events.named("setup_dismissed").map(e => e.properties), [{"progress_pct": 0}])
    }

    // A hub that refuses the speech model: while a retry waits, the banner and the
    // onboarding say so and why; once the retries are spent, both say which model failed
    // and why, and offer a retry and a file of the user's own, while the others download.
    function test_refusedDownloadIsShown() {
        fixture.resetModels(false)
        fixture.offerModel("whisper_model", 40000, 3, "404")
        fixture.offerAll(3000)
        verify(fixture.checkOffers())
        fixture.setRetryPause(1500)
        AppSettings.onboardingCompleted = false
        makeWindow()
        const overlay = inWindow("onboardingScreen")
        const status = findChild(overlay, "downloadStatus")
        fixture.models.startDownloads("")
        const waiting = "Waiting to retry… (Download failed: HTTP 404)"
        tryCompare(status, "text", waiting, 20000)
        compare(findChild(overlay, "downloadStatusRow").opacity, 1)
        verify(testSupport.saveWindowPicture(window, "retry-wait-onboarding"))
        AppSettings.onboardingCompleted = true
        window.setupDismissed = true
        const banner = inWindow("modelDownloadBanner")
        tryVerify(() => banner.visible)
        tryCompare(findChild(banner, "bannerMessage"), "text", waiting, 20000)
        verify(testSupport.saveWindowPicture(window, "retry-wait-banner"))
        tryVerify(() => fixture.models.speechModelFailed, 30000)
        const failed = fixture.models.failedModelName + " could not be downloaded: HTTP 404. "
                     + "Recordings wait for it. Try again, or choose a model file you already have."
        verify(fixture.models.failedModelName.length > 0)
        compare(findChild(banner, "bannerMessage").text, failed)
        verify(findChild(banner, "chooseFileLink").visible)
        // The row of a take that waits for it says so.
        compare(window.pendingStatusText(), "Waiting for the speech model, whose download failed")
        // Once the run is over (the manager may start it again later), the failure stays
        // with a retry; the onboarding says the same.
        tryVerify(() => !fixture.models.isDownloading && fixture.models.speechModelFailed, 60000)
        compare(findChild(banner, "bannerMessage").text, failed)
        verify(findChild(banner, "retryLink").visible)
        AppSettings.onboardingCompleted = false
        compare(status.text, failed)
        verify(findChild(overlay, "stepBody").text.indexOf("Some AI models could not be downloaded") > 0)
        compare(findChild(overlay, "downloadStatusRow").opacity, 1)
        verify(testSupport.saveWindowPicture(window, "failed-download-onboarding"))
    }

    // The card brings every required model from the hub; once they are all there the
    // window puts the card away.
    function test_cardInstallsAndGoes() {
        fixture.resetModels(false)
        fixture.offerAll(5000)
        verify(fixture.checkOffers())
        AppSettings.onboardingCompleted = true
        AppSettings.offlineMode = true
        makeWindow()
        const card = inWindow("setupScreen")
        verify(card.visible)
        mouseClick(findChild(card, "startSetupButton"))
        tryVerify(() => fixture.models.allComplete, 20000)
        verify(!card.visible)
        verify(window.setupDismissed)
    }
}
