import QtQuick
import QtTest
import QtMultimedia
import Havrel

// The onboarding overlay on its own: media by language, clips, steps and their events,
// the speech-model choice on the real model manager, and a window too small for the card.
FirstRunCase {
    id: tc
    name: "Onboarding"

    property var overlay: null
    property var events: null

    Component {
        id: overlayComponent
        OnboardingScreen {
            anchors.fill: parent
        }
    }

    // What lies beneath the overlay in a window: it counts everything that reaches it.
    Component {
        id: beneathComponent
        MouseArea {
            property int presses: 0
            property int wheels: 0
            property int hovers: 0
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onPressed: presses += 1
            onWheel: wheels += 1
            onEntered: hovers += 1
            onPositionChanged: hovers += 1
        }
    }

    Item {
        id: host
        anchors.fill: parent
    }

    function init() {
        AppSettings.appLanguage = "system"
        AppSettings.onboardingCompleted = false
    }

    function cleanup() {
        if (fixture.models)
            fixture.models.cancelDownloads()
        AppSettings.onboardingCompleted = false
    }

    function makeOverlay(manager, extra, parentItem) {
        events = recorder()
        const properties = {modelSetupManager: manager, analyticsManager: events,
                            visible: Qt.binding(() => !AppSettings.onboardingCompleted)}
        for (const key in extra || {})
            properties[key] = extra[key]
        overlay = createTemporaryObject(overlayComponent, parentItem || host, properties)
        verify(overlay)
        waitForRendering(overlay)
        return overlay
    }

    function eventList() {
        return events.events.map(e => e.name === "onboarding_step_viewed" ? "step " + e.properties.step : e.name)
    }

    function forward() {
        mouseClick(find("forwardButton", overlay))
    }

    function back() {
        mouseClick(find("backButton", overlay))
    }

    function baseName(url) {
        const text = String(url)
        return text === "" ? "" : text.substring(text.lastIndexOf("/", text.lastIndexOf("/") - 1) + 1)
    }

    function test_mediaByLanguage_data() {
        const en = {stills: ["en/library.jpg", "en/record.jpg", "en/speakers.jpg", "en/chat.jpg"],
                    clips: ["", "en/record.mp4", "en/speakers.mp4", ""]}
        return [
            {tag: "system", language: "system", media: en},
            {tag: "empty", language: "", media: en},
            {tag: "ja", language: "ja", media: en},
            {tag: "de", language: "de", media: {stills: ["de/library.jpg", "de/record.jpg", "de/speakers.jpg", "de/chat.jpg"],
                                                clips: ["", "de/record.mp4", "de/speakers.mp4", ""]}},
            {tag: "DE-de", language: "DE-de", media: {stills: ["de/library.jpg", "de/record.jpg", "de/speakers.jpg", "de/chat.jpg"],
                                                      clips: ["", "de/record.mp4", "de/speakers.mp4", ""]}},
            {tag: "fr", language: "fr", media: {stills: ["fr/library.jpg", "fr/record.jpg", "fr/speakers.jpg", "fr/chat.jpg"],
                                                clips: ["", "fr/record.mp4", "", ""]}},
            {tag: "ru", language: "ru", media: {stills: ["ru/library.jpg", "ru/record.jpg", "ru/record.jpg", "ru/chat.jpg"],
                                                clips: ["", "", "", ""]}}
        ]
    }
    function test_mediaByLanguage(data) {
        AppSettings.appLanguage = data.language
        makeOverlay(standIn())
        const stills = []
        const clips = []
        for (let step = 0; step < 4; ++step) {
            stills.push(baseName(overlay.stillFor(step)))
            clips.push(baseName(overlay.clipFor(step)))
            verify(String(overlay.stillFor(step)).startsWith("qrc:/Images/Onboarding/"))
        }
        compare(stills, data.media.stills)
        compare(clips, data.media.clips)
        // Every still and clip named is in the program's resources, and the still shows.
        for (let step = 0; step < 4; ++step) {
            overlay.currentStep = step
            tryCompare(find("mediaStill", overlay), "status", Image.Ready, 5000)
        }
    }

    // A window whose introduction is done holds no decoded still; it is read when the
    // introduction shows again.
    function test_stillOnlyWhileShown() {
        AppSettings.onboardingCompleted = true
        makeOverlay(standIn())
        const still = find("mediaStill", overlay)
        compare(still.status, Image.Null)
        AppSettings.onboardingCompleted = false
        tryCompare(still, "status", Image.Ready, 5000)
        verify(String(still.source).endsWith("en/library.jpg"))
        AppSettings.onboardingCompleted = true
        compare(still.status, Image.Null)
    }

    // The English clip of step 2 plays over its still, step 3 plays the next, step 4 has none.
    function test_clipsPlayInTurn() {
        makeOverlay(standIn())
        const frame = overlay.mediaFrame
        const video = find("mediaVideo", overlay)
        verify(!frame.playing)
        forward()
        verify(frame.playing)
        tryCompare(overlay.player, "playbackState", MediaPlayer.PlayingState, 10000)
        tryCompare(video, "visible", true, 10000)
        verify(String(overlay.player.source).endsWith("en/record.mp4"))
        forward()
        verify(frame.playing)
        verify(String(overlay.player.source).endsWith("en/speakers.mp4"))
        tryCompare(overlay.player, "playbackState", MediaPlayer.PlayingState, 10000)
        tryCompare(video, "visible", true, 10000)
        forward()
        verify(!frame.playing)
        compare(overlay.player.playbackState, MediaPlayer.StoppedState)
        verify(!video.visible)
        verify(find("mediaStill", overlay).visible)
        // Hidden: nothing plays.
        back()
        tryCompare(overlay.player, "playbackState", MediaPlayer.PlayingState, 10000)
        AppSettings.onboardingCompleted = true
        verify(!frame.playing)
        compare(overlay.player.playbackState, MediaPlayer.StoppedState)
    }

    // A window closed to the tray or minimised shows nobody the clip: it does not play
    // there, and plays again when the window comes back.
    function test_noClipInAHiddenWindow() {
        makeOverlay(standIn())
        const frame = overlay.mediaFrame
        const window = overlay.Window.window
        forward()
        tryCompare(overlay.player, "playbackState", MediaPlayer.PlayingState, 10000)
        window.hide()
        tryVerify(() => !frame.playing)
        compare(overlay.player.playbackState, MediaPlayer.StoppedState)
        window.show()
        tryVerify(() => frame.playing, 5000)
        tryCompare(overlay.player, "playbackState", MediaPlayer.PlayingState, 10000)
        waitForRendering(overlay)
    }

    // A clip that cannot play keeps the still; it is tried again when the step is entered again.
    function test_brokenClipKeepsTheStill() {
        makeOverlay(standIn(), {mediaRoot: fixture.mediaWithBrokenClip("en", "record")})
        const frame = overlay.mediaFrame
        const errors = createTemporaryObject(spyComponent, tc, {target: overlay.player, signalName: "errorOccurred"})
        forward()
        tryCompare(frame, "clipFailed", true, 10000)
        verify(!frame.playing)
        verify(!find("mediaVideo", overlay).visible)
        tryCompare(find("mediaStill", overlay), "status", Image.Ready, 5000)
        const failures = errors.count
        verify(failures >= 1)
        back()
        verify(!frame.clipFailed)
        forward()
        tryVerify(() => errors.count > failures, 10000, "tried again on re-entry")
        tryCompare(frame, "clipFailed", true, 10000)
        // The next step's clip is fine and plays.
        forward()
        tryCompare(overlay.player, "playbackState", MediaPlayer.PlayingState, 10000)
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_stepEvents() {
        makeOverlay(standIn())
        compare(eventList(), ["onboarding_started", "step 1"])
        verify(!find("backButton", overlay).enabled)
        compare(find("forwardButton", overlay).text, "Continue")
        forward()
        back()
        compare(eventList(), ["onboarding_started", "step 1", "step 2", "step 1"])
        compare(overlay.currentStep, 0)
        back()
        compare(overlay.currentStep, 0, "never below the first step")
        forward()
        forward()
        forward()
        compare(find("stepCounter", overlay).text, "Step 4 of 4")
        compare(find("forwardButton", overlay).text, "Start")
        compare(find("stepTitle", overlay).text, "Ask, search, export")
    }

    // The contrast of an item as drawn: the spread of brightness over its pixels.
    function contrastOf(item) {
        waitForRendering(overlay)
        const image = grabImage(tc)
        const at = item.mapToItem(tc, 0, 0)
        let low = 765
        let high = 0
        for (let y = Math.ceil(at.y); y < Math.floor(at.y + item.height); ++y) {
            for (let x = Math.ceil(at.x); x < Math.floor(at.x + item.width); ++x) {
                const brightness = image.red(x, y) + image.green(x, y) + image.blue(x, y)
                low = Math.min(low, brightness)
                high = Math.max(high, brightness)
            }
        }
        return high - low
    }

    // "Back" on the first step takes no click, and looks it.
    function test_backLooksDisabledOnTheFirstStep() {
        makeOverlay(standIn())
        const button = find("backButton", overlay)
        verify(!button.enabled)
        const first = contrastOf(button)
        forward()
        verify(button.enabled)
        const second = contrastOf(button)
        verify(first > 0 && first < second * 0.6, "drawn faded: " + first + " of " + second)
        back()
        verify(contrastOf(button) < second * 0.6, "faded again")
    }

    // The setting is already true when the signal is heard; the step goes with the event.
    function test_closing_data() {
        return [
            {tag: "skip at 2", steps: 1, button: "skipButton", signal: "skipped", event: "onboarding_skipped", step: 2},
            {tag: "skip at 1", steps: 0, button: "skipButton", signal: "skipped", event: "onboarding_skipped", step: 1},
            {tag: "start at 4", steps: 3, button: "forwardButton", signal: "finished", event: "onboarding_completed", step: 4}
        ]
    }
    function test_closing(data) {
        makeOverlay(standIn())
        let settingWhenSignalled = null
        overlay[data.signal].connect(() => settingWhenSignalled = AppSettings.onboardingCompleted)
        for (let i = 0; i < data.steps; ++i)
            forward()
        mouseClick(find(data.button, overlay))
        compare(settingWhenSignalled, true)
        verify(!overlay.visible)
        const closing = events.events.filter(e => e.name === data.event)
        compare(closing.map(e => e.properties), [{"step": data.step}])
        compare(overlay.currentStep, data.steps, "the step stays where it was")
        // Shown again without a reset: the same step, no new start event.
        const before = events.events.length
        AppSettings.onboardingCompleted = false
        compare(overlay.currentStep, data.steps)
        compare(events.events.length, before)
        // A replay starts over with its start event.
        AppSettings.onboardingCompleted = true
        overlay.resetForReplay()
        AppSettings.onboardingCompleted = false
        compare(eventList().slice(-2), ["onboarding_started", "step 1"])
    }

    function test_stepOneByModelState_data() {
        const lead = "Recordings, transcripts and summaries are made and kept here."
        return [
            {tag: "downloading 0.456", m: {isDownloading: true, totalProgress: 0.456},
             body: lead + " The AI models are downloading now; you can record while they do.",
             status: "Downloading AI models, 46%", bar: true, fill: 0.456 * 160, opaque: true},
            {tag: "downloading 0.125", m: {isDownloading: true, totalProgress: 0.125},
             body: lead + " The AI models are downloading now; you can record while they do.",
             status: "Downloading AI models, 13%", bar: true, fill: 20, opaque: true},
            {tag: "ready", m: {allComplete: true, totalProgress: 1},
             body: lead, status: "AI models are ready", bar: false, fill: 160, opaque: true},
            {tag: "offline, nothing running", m: {},
             body: lead + " The AI models download when you start setup.",
             status: "Downloading AI models, 0%", bar: false, fill: 0, opaque: false}
        ]
    }
    function test_stepOneByModelState(data) {
        const manager = standIn(data.m)
        makeOverlay(manager)
        compare(find("stepBody", overlay).text, data.body)
        compare(find("downloadStatus", overlay).text, data.status)
        compare(find("downloadBar", overlay).visible, data.bar)
        fuzzyCompare(find("downloadBarFill", overlay).width, data.fill, 0.01)
        compare(find("downloadStatusRow", overlay).opacity, data.opaque ? 1 : 0)
        // The body follows the models while step 1 shows; other steps hide the row.
        manager.isDownloading = false
        manager.allComplete = true
        compare(find("stepBody", overlay).text, "Recordings, transcripts and summaries are made and kept here.")
        forward()
        compare(find("downloadStatusRow", overlay).opacity, 0)
        compare(find("choiceRow", overlay).opacity, 0)
    }

    // The cards on the real catalogue: names, sizes and the recommended mark.
    function test_choiceCards() {
        fixture.resetModels()
        makeOverlay(fixture.models)
        const recommended = fixture.models.recommendedWhisperId()
        const cards = [{id: "whisper_model", title: "Faster", line: "Whisper Small, 466 MB"},
                       {id: "whisper_large_v3_turbo", title: "More accurate", line: "Whisper Large v3 Turbo, 1,549 MB"}]
        for (const c of cards) {
            const card = find("choice_" + c.id, overlay)
            verify(card.visible)
            compare(find("choiceTitle", card).text,
                    c.id === recommended ? c.title + " (recommended for this computer)" : c.title)
            compare(find("choiceDetail", card).text, c.line)
            compare(card.Accessible.name, c.title + ", " + c.line.split(",")[0])
            compare(card.Accessible.checked, c.id === fixture.models.selectedWhisperId)
        }
        // An installed model reads so.
        fixture.models.useLocalFile("whisper_model", String(fixture.writeHomeFile("small.bin", "x")).substring(7))
        compare(find("choiceDetail", find("choice_whisper_model", overlay)).text, "Whisper Small, installed")
    }

    // The other card mid-download: one event, the running transfer is dropped and the
    // chosen model is fetched. The selected card and the cards of later steps are inert.
    function test_switchModelMidDownload() {
        fixture.resetModels(false)
        fixture.offerModel("whisper_model", 400000, 4, "slow")
        fixture.offerAll(3000)
        verify(fixture.checkOffers(60000))
        makeOverlay(fixture.models)
        fixture.models.startDownloads("")
        tryVerify(() => fixture.fileSize(fixture.partFile("whisper_model")) >= 200000, 10000)
        compare(fixture.models.selectedWhisperId, "whisper_model")
        mouseClick(find("choice_whisper_model", overlay))
        compare(events.named("onboarding_model_chosen").length, 0, "the selected card is inert")
        mouseClick(find("choice_whisper_large_v3_turbo", overlay))
        compare(events.named("onboarding_model_chosen").map(e => e.properties),
                [{"model": "whisper_large_v3_turbo",
                  "recommended": fixture.models.recommendedWhisperId() === "whisper_large_v3_turbo"}])
        compare(fixture.models.selectedWhisperId, "whisper_large_v3_turbo")
        tryCompare(find("choice_whisper_large_v3_turbo", overlay), "color", Colors.iconBackground)
        tryVerify(() => fixture.models.itemStatus("whisper_large_v3_turbo") === 3, 20000)
        compare(fixture.requestsFor("whisper_model"), 1, "the first file is not asked for again")
        verify(fixture.models.itemStatus("whisper_model") !== 3)
        mouseClick(find("choice_whisper_large_v3_turbo", overlay))
        compare(events.named("onboarding_model_chosen").length, 1)
        // Step 2: the transparent cards take no click.
        forward()
        mouseClick(find("choice_whisper_model", overlay))
        compare(events.named("onboarding_model_chosen").length, 1)
        compare(fixture.models.selectedWhisperId, "whisper_large_v3_turbo")
    }

    // A small window: the card is 48 px smaller, the media frame gives way first, down to 120.
    function test_smallWindow_data() {
        return [
            {tag: "roomy", w: 1000, h: 800, card: [760, 720], frameMin: 200},
            {tag: "under 808 x 768", w: 700, h: 600, card: [652, 552], frameMin: 120},
            {tag: "tiny", w: 600, h: 470, card: [552, 422], frameMin: 120}
        ]
    }
    function test_smallWindow(data) {
        const box = createTemporaryQmlObject("import QtQuick; Item {}", host)
        box.width = data.w
        box.height = data.h
        makeOverlay(standIn(), {}, box)
        const card = find("onboardingCard", overlay)
        compare([card.width, card.height], data.card)
        const frame = overlay.mediaFrame
        verify(frame.height >= data.frameMin, "frame " + frame.height)
        verify(frame.height <= frame.width * 10 / 16 + 0.5)
        for (let step = 0; step < 4; ++step) {
            overlay.currentStep = step
            waitForRendering(overlay)
            const forwardButton = find("forwardButton", overlay)
            const bottom = forwardButton.mapToItem(card, 0, forwardButton.height).y
            if (data.frameMin > 120 || frame.height > 120)
                verify(bottom <= card.height - 31, "the buttons fit on step " + (step + 1) + ": " + bottom)
        }
    }

    // Nothing under the overlay hears a press of any button, the wheel or the pointer.
    function test_nothingReachesBelow() {
        const beneath = createTemporaryObject(beneathComponent, host)
        makeOverlay(standIn())
        mouseMove(overlay, 10, 10)
        mouseClick(overlay, 10, 10, Qt.LeftButton)
        mouseClick(overlay, 10, 10, Qt.RightButton)
        mouseClick(overlay, 10, 10, Qt.MiddleButton)
        mouseWheel(overlay, 10, 10, 0, -120)
        mouseClick(overlay, overlay.width / 2, overlay.height / 2, Qt.RightButton)
        mouseWheel(overlay, overlay.width / 2, overlay.height / 2, 0, 120)
        compare([beneath.presses, beneath.wheels, beneath.hovers], [0, 0, 0])
    }
}
