import QtQuick
import QtQuick.Controls
import QtTest
import QtMultimedia
import Havrel

// The screen's one media player on a private sound server's null sink.
TestCase {
    id: tc
    name: "ReviewPlayer"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    // The capture manager's switch, as a take sets it.
    QtObject {
        id: capture
        property bool isActive: false
    }

    RecordingReviewScreen {
        id: screen
        anchors.fill: parent
        recordingManager: rig.recordingManager
        processingQueueManager: rig.queue
        audioManager: capture
    }

    property var player: screen.audioPlayer

    Component {
        id: screenComponent
        RecordingReviewScreen {
            anchors.fill: parent
            recordingManager: rig.recordingManager
            processingQueueManager: rig.queue
            audioManager: capture
        }
    }

    function seg(start, end, text) {
        return { start: start, end: end, text: text }
    }

    function initTestCase() {
        rig.routeConsoleToLog()
    }

    function child(name) {
        return findChild(screen, name)
    }

    function init() {
        if (!rig.pulseRunning)
            skip("no sound server")
        capture.isActive = false
    }

    function cleanup() {
        if (player)
            player.stop()
    }

    // No player, and so no media framework, until a recording is shown; then the same
    // one for every recording after it.
    function test_aPlayerComesWithTheFirstRecording() {
        const bare = createTemporaryObject(screenComponent, tc)
        compare(bare.audioPlayer, null)
        bare.seekToTime(1)
        bare.togglePlayPause()
        const a = rig.add({ title: "A", seconds: 2, segments: [seg(0, 1, "a")] })
        const b = rig.add({ title: "B", seconds: 2, segments: [seg(0, 1, "b")] })
        verify(bare.loadRecording(a))
        const made = bare.audioPlayer
        verify(made !== null)
        verify(String(made.source).startsWith("file://"))
        verify(bare.loadRecording(b))
        verify(bare.audioPlayer === made)
    }

    function test_formatTime_data() {
        return [
            { tag: "zero", ms: 0, text: "0:00" },
            { tag: "just under a minute", ms: 59999, text: "0:59" },
            { tag: "a minute", ms: 60000, text: "1:00" },
            { tag: "minutes not folded into hours", ms: 3725000, text: "62:05" },
        ]
    }

    function test_formatTime(data) {
        compare(screen.formatTime(data.ms), data.text)
    }

    function test_plays_data() {
        return [{ tag: "flac", file: "flac" }, { tag: "m4a", file: "m4a" }]
    }

    function test_plays(data) {
        const id = rig.add({ title: "Tone", file: data.file, seconds: 4, segments: [seg(0, 1, "One."), seg(2, 3, "Two.")] })
        verify(screen.loadRecording(id))
        compare(player.playbackState, MediaPlayer.StoppedState)
        mouseClick(child("playMouse"))
        tryCompare(player, "playbackState", MediaPlayer.PlayingState, 5000)
        tryVerify(() => player.duration > 3000, 5000)
        tryVerify(() => player.position > 200, 5000)
        compare(child("durationText").text, "0:04")
        compare(child("audioSlider").to, player.duration)
        tryVerify(() => child("audioSlider").value > 0, 5000)
        // A click on the button pauses.
        mouseClick(child("playMouse"))
        tryCompare(player, "playbackState", MediaPlayer.PausedState)
    }

    function test_segmentClick_data() {
        return [
            { tag: "while paused it plays", playing: false },
            { tag: "while playing it only jumps", playing: true },
        ]
    }

    function test_segmentClick(data) {
        const id = rig.add({ title: "Segments", seconds: 6, segments: [seg(0, 1, "One."), seg(4, 5, "Late words.")] })
        verify(screen.loadRecording(id))
        tryVerify(() => player.duration > 0, 5000)
        if (data.playing) {
            player.play()
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 5000)
        }
        const list = child("transcriptListView")
        tryCompare(list, "count", 2)
        const row = list.itemAtIndex(1)
        mouseClick(row, 20, 10)
        tryCompare(player, "playbackState", MediaPlayer.PlayingState, 5000)
        tryVerify(() => player.position >= 4000, 5000)
    }

    function test_reopenKeepsPlaybackAndAnotherLoadsStopped() {
        const a = rig.add({ title: "A", seconds: 6, segments: [seg(0, 1, "a")] })
        const b = rig.add({ title: "B", seconds: 2, segments: [seg(0, 1, "b")] })
        verify(screen.loadRecording(a))
        player.play()
        tryVerify(() => player.position > 300, 5000)
        const source = player.source
        verify(screen.loadRecording(a))
        compare(player.source, source)
        compare(player.playbackState, MediaPlayer.PlayingState)
        verify(player.position > 300)
        verify(screen.loadRecording(b))
        compare(screen.audioRecordingId, b)
        tryCompare(player, "playbackState", MediaPlayer.StoppedState)
        verify(player.source !== source)
    }

    function test_missingAudio() {
        const id = rig.add({ title: "Gone", file: "missing", segments: [seg(0, 1, "Words.")] })
        verify(screen.loadRecording(id))
        tryVerify(() => rig.logText().indexOf("audioPlayer failed to load:") >= 0, 5000)
        // One critical line, and the strip stays usable.
        const log = rig.logText()
        verify(log.indexOf("[CRITICAL] ") >= 0)
        verify(child("playMouse").enabled)
    }

    function test_takePausesPlayback() {
        const id = rig.add({ title: "While recording", seconds: 6, segments: [seg(0, 1, "Words.")] })
        verify(screen.loadRecording(id))
        player.play()
        tryCompare(player, "playbackState", MediaPlayer.PlayingState, 5000)
        capture.isActive = true
        tryCompare(player, "playbackState", MediaPlayer.PausedState)
        compare(child("playMouse").enabled, false)
        // Any start (a segment, the mini player) turns back to paused.
        screen.seekToTime(0)
        tryCompare(player, "playbackState", MediaPlayer.PausedState)
        player.play()
        tryCompare(player, "playbackState", MediaPlayer.PausedState)
        capture.isActive = false
        verify(child("playMouse").enabled)
        mouseClick(child("playMouse"))
        tryCompare(player, "playbackState", MediaPlayer.PlayingState, 5000)
    }
}
