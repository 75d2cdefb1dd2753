import QtQuick
import QtTest
import QtMultimedia
import Havrel

TestCase {
    id: tc
    name: "MiniAudioPlayer"
    width: 600
    height: 200
    visible: true
    when: windowShown

    // Stands in for the review screen's MediaPlayer: the same members, no media.
    QtObject {
        id: fakePlayer
        property int playbackState: MediaPlayer.StoppedState
        property real position: 0
        property real duration: 0
        property bool seekable: true
        property int playCalls: 0
        property int pauseCalls: 0
        property int stopCalls: 0
        function play() { ++playCalls; playbackState = MediaPlayer.PlayingState }
        function pause() { ++pauseCalls; playbackState = MediaPlayer.PausedState }
        function stop() { ++stopCalls; playbackState = MediaPlayer.StoppedState }
    }

    MiniAudioPlayer {
        id: strip
        width: 600
        title: "Weekly sync"
        player: fakePlayer
    }

    SignalSpy { id: openSpy; target: strip; signalName: "openRequested" }

    function init() {
        strip.player = fakePlayer
        fakePlayer.playbackState = MediaPlayer.PausedState
        fakePlayer.position = 0
        fakePlayer.duration = 120000
        fakePlayer.seekable = true
        fakePlayer.playCalls = fakePlayer.pauseCalls = fakePlayer.stopCalls = 0
        openSpy.clear()
        mouseMove(tc, 300, 150)
    }

    function item(name) {
        return findChild(strip, name)
    }

    function test_formatTime_data() {
        return [
            { tag: "zero", ms: 0, text: "0:00" },
            { tag: "seven seconds", ms: 7000, text: "0:07" },
            { tag: "just under ten minutes", ms: 599999, text: "9:59" },
            { tag: "an hour and more", ms: (61 * 60 + 5) * 1000, text: "61:05" },
            { tag: "75 minutes", ms: (75 * 60 + 3) * 1000 + 400, text: "75:03" },
        ]
    }

    function test_formatTime(data) {
        compare(strip.formatTime(data.ms), data.text)
    }

    function test_timeLabelAndProgress() {
        compare(strip.height, 40)
        fakePlayer.position = 30000
        compare(item("timeLabel").text, "0:30 / 2:00")
        compare(strip.progress, 0.25)
        compare(item("seekFill").width, strip.width * 0.25)
        // Past the end: both values as they are, the ratio unclamped, the fill within its track.
        fakePlayer.position = 150000
        compare(item("timeLabel").text, "2:30 / 2:00")
        compare(strip.progress, 1.25)
        compare(item("seekFill").width, item("seekTrack").width)
    }

    function test_unknownDuration() {
        fakePlayer.duration = 0
        compare(item("timeLabel").text, "0:00 / 0:00")
        compare(strip.progress, 0)
        compare(item("seekFill").width, 0)
        verify(!item("seekArea").enabled)
    }

    function test_noPlayer() {
        strip.player = null
        compare(item("timeLabel").text, "")
        verify(!strip.playing)
        compare(strip.progress, 0)
        verify(!item("seekArea").enabled)
        mouseClick(item("playButton"))
        mouseClick(item("closeButton"))
        compare(fakePlayer.playCalls + fakePlayer.pauseCalls + fakePlayer.stopCalls, 0)
    }

    function test_playPauseClose() {
        verify(!strip.playing)
        mouseClick(item("playButton"))
        compare(fakePlayer.playCalls, 1)
        verify(strip.playing)
        mouseClick(item("playButton"))
        compare(fakePlayer.pauseCalls, 1)
        verify(!strip.playing)
        mouseClick(item("closeButton"))
        compare(fakePlayer.stopCalls, 1)
    }

    TextMetrics { id: metrics }

    // A title holding markup (from the model, an imported file's name or the user) is
    // shown as the characters it is: nothing styled, no image loaded or laid out.
    function test_markupTitleShownAsText() {
        const title = "<b>Q3</b> plan <img src=\"file:///tmp/tolvan-title-image.png\" width=\"160\" height=\"160\">"
        strip.title = title
        const label = item("titleText")
        label.elide = Text.ElideNone
        metrics.font = label.font
        metrics.text = title
        fuzzyCompare(label.implicitWidth, metrics.advanceWidth, 1)
        verify(label.implicitHeight < 80, "height " + label.implicitHeight)
        label.elide = Text.ElideRight
        strip.title = "Weekly sync"
    }

    function test_titleOpens() {
        mouseClick(item("titleText"))
        compare(openSpy.count, 1)
    }

    function test_seek() {
        const area = item("seekArea")
        verify(area.enabled)
        mousePress(strip, strip.width / 4, strip.height - 2)
        compare(fakePlayer.position, 30000)
        verify(strip.seekHovered)
        compare(item("seekTrack").color, Qt.color("#D1D5DC"))
        // A drag past either end seeks to the start or to the end.
        mouseMove(strip, -50, strip.height - 2)
        compare(fakePlayer.position, 0)
        mouseMove(strip, strip.width + 80, strip.height - 2)
        compare(fakePlayer.position, 120000)
        mouseRelease(strip, strip.width + 80, strip.height - 2)
        compare(fakePlayer.position, 120000)
        mouseMove(tc, 300, 150)
        verify(!strip.seekHovered)
        tryCompare(item("seekTrack"), "height", 2)
    }

    function test_seekZoneOffWhenNotSeekable() {
        fakePlayer.seekable = false
        verify(!item("seekArea").enabled)
        mouseClick(strip, strip.width / 2, strip.height - 2)
        compare(fakePlayer.position, 0)
    }

    function test_longTitleGivesWay() {
        strip.title = "A very long title that will not fit in the strip at all, ".repeat(5)
        fakePlayer.position = 599000
        waitForItemPolished(item("titleText").parent)
        verify(item("titleText").truncated)
        const labelX = item("timeLabel").x
        fakePlayer.position = 600000
        waitForItemPolished(item("titleText").parent)
        verify(item("timeLabel").x < labelX)
        compare(item("closeButton").mapToItem(strip, 24, 0).x, strip.width - 20)
        strip.title = "Weekly sync"
    }
}
