import QtQuick
import QtMultimedia
import QtTest
import Havrel

// Without shaders every card, button and clip is still drawn: a card or a hovered button
// whose layer effect the renderer cannot draw would vanish, and a VideoOutput shows
// nothing. Popups are checked on both renderers by tst_popups. The clip's view draws each
// frame in its colours, once, and nothing while it is hidden.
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

    // The view's pixel at its middle, as [r, g, b] in 0-255; grabbing draws the window.
    function middleOfView() {
        const image = grabImage(page)
        const p = image.pixel(frames.x + frames.width / 2, frames.y + frames.height / 2)
        return [Math.round(p.r * 255), Math.round(p.g * 255), Math.round(p.b * 255)]
    }
    function near(colour, rgb) {
        const c = Qt.color(colour)
        return Math.abs(c.r * 255 - rgb[0]) <= 4 && Math.abs(c.g * 255 - rgb[1]) <= 4 && Math.abs(c.b * 255 - rgb[2]) <= 4
    }
    // A frame whose colour shows in the middle of the view.
    function showFrame(format, colour, space) {
        verify(videoFrames.send(frames.videoSink, format, colour, 640, 400, space ?? "bt709"))
        tryVerify(() => near(colour, middleOfView()), 5000, format + " " + colour + " drawn as " + middleOfView())
    }
    // Another frame of the window, with nothing new for the view.
    function redrawPage() {
        page.color = page.color == "#eef1f5" ? "#eef1f4" : "#eef1f5"
        waitForRendering(page)
    }

    function cleanup() {
        player.stop()
        frames.visible = true
        videoFrames.clear(frames.videoSink)
        tryCompare(frames, "hasFrame", false)
    }

    function test_frameColours_data() {
        return [
            { tag: "YUV 4:2:0, BT.709", format: "yuv420p", space: "bt709" },
            { tag: "YUV 4:2:0, BT.601", format: "yuv420p", space: "bt601" },
            { tag: "YUV 4:2:0, no space named", format: "yuv420p", space: "" },
            { tag: "YV12", format: "yv12", space: "bt709" },
            { tag: "NV12", format: "nv12", space: "bt601" },
            { tag: "NV21", format: "nv21", space: "bt709" },
            { tag: "RGBA", format: "rgba", space: "" },
        ]
    }
    function test_frameColours(data) {
        for (const colour of ["#c83c28", "#2850b4", "#f0f0f0", "#202020"])
            showFrame(data.format, colour, data.space)
    }

    // Frames that come while the view is hidden are not drawn; shown, it draws the latest
    // once, and no further window frame draws it again.
    function test_hiddenViewDrawsNothing() {
        showFrame("yuv420p", "#c83c28")
        frames.visible = false
        const before = frames.drawnFrames
        for (const colour of ["#2850b4", "#28a050", "#a028a0"])
            verify(videoFrames.send(frames.videoSink, "nv12", colour, 640, 400, "bt709"))
        redrawPage()
        redrawPage()
        compare(frames.drawnFrames, before, "drawn while hidden")
        frames.visible = true
        tryVerify(() => near("#a028a0", middleOfView()), 5000)
        compare(frames.drawnFrames, before + 1)
        redrawPage()
        compare(frames.drawnFrames, before + 1, "drawn again without a new frame")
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
