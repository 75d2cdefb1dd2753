import QtQuick
import QtMultimedia
import QtTest
import Havrel

// Without shaders every card, button and clip is still drawn: a card or a hovered button
// whose layer effect the renderer cannot draw would vanish, and a VideoOutput shows
// nothing. Popups are checked on both renderers by tst_popups.
TestCase {
    id: tc
    name: "SoftwareRenderer"
    width: 700
    height: 420
    visible: true
    when: windowShown

    Rectangle {
        id: page
        anchors.fill: parent
        color: "#EEF1F5"

        RecordingCard {
            id: card
            x: 20; y: 20; width: 320
            title: "Standup"; description: "Hello"; date: "12.11.2026 14:30"
            hasTranscription: true; hasSummary: true
        }
        AppButton {
            id: button
            x: 400; y: 40; width: 160
            text: "Add Files"
        }
        VideoFrameView {
            id: frames
            x: 360; y: 140; width: 320; height: 240
        }
    }

    MediaPlayer {
        id: player
        source: "qrc:/Images/Onboarding/en/record.mp4"
        videoOutput: frames.videoSink
    }

    function test_renderer() {
        compare(card.GraphicsInfo.api, GraphicsInfo.Software)
    }

    function test_cardDrawnWithItsShadow() {
        waitForRendering(page)
        const image = grabImage(page)
        // Inside the card: its own white, not the page behind it.
        compare(String(image.pixel(card.x + card.width / 2, card.y + 8)), String(Colors.white))
        // Just below its bottom edge the plain shadow darkens the page.
        const below = image.pixel(card.x + card.width / 2, card.y + card.height + 1)
        const page0 = image.pixel(card.x + card.width / 2, card.y + card.height + 30)
        verify(below.hslLightness < page0.hslLightness,
               "shadow " + below + " against the page " + page0)
    }

    function test_hoveredButtonStaysDrawn() {
        mouseMove(button, button.width / 2, button.height / 2)
        tryVerify(() => button.hovered)
        waitForRendering(page)
        const image = grabImage(page)
        const inside = image.pixel(button.x + 6, button.y + button.height / 2)
        compare(String(inside), String(Colors.green))
        mouseMove(page, 1, 1)
    }

    function test_videoFramesShown() {
        player.play()
        tryVerify(() => frames.hasFrame, 15000)
        waitForRendering(page)
        const image = grabImage(page)
        player.stop()
        // A frame of the clip, not the page's own colour throughout.
        let differs = 0
        for (let i = 1; i < 10; ++i) {
            for (let j = 1; j < 10; ++j) {
                const p = image.pixel(frames.x + frames.width * i / 10, frames.y + frames.height * j / 10)
                if (String(p) !== String(page.color))
                    ++differs
            }
        }
        verify(differs > 0, "the view shows no frame")
    }
}
