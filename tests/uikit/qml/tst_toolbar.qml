import QtQuick
import QtTest
import Havrel

TestCase {
    id: tc
    name: "RecordingToolbar"
    width: 1100
    height: 200
    visible: true
    when: windowShown

    // Stands in for the audio manager as the strip sees it: a stop discards a cancelled or
    // empty take and otherwise hands it to finishing, and sets pause and cancel back.
    QtObject {
        id: recorder
        property bool isActive: false
        property bool isPause: false
        property bool isCanceled: false
        property bool isFinalizing: false
        property bool micSilent: false
        property string appName: ""
        property bool hasSamples: true
        onIsActiveChanged: {
            micSilent = false
            if (isActive)
                return
            if (!isCanceled && hasSamples)
                isFinalizing = true
            isCanceled = false
            isPause = false
        }
    }

    RecordingToolbar {
        id: toolbar
        audioManager: recorder
        width: tc.width
    }

    SignalSpy { id: startSpy; target: toolbar; signalName: "startRecording" }
    SignalSpy { id: startMicSpy; target: toolbar; signalName: "startMicRecording" }
    SignalSpy { id: pauseSpy; target: toolbar; signalName: "pauseRecording" }
    SignalSpy { id: stopSpy; target: toolbar; signalName: "stopRecording" }
    SignalSpy { id: cancelSpy; target: toolbar; signalName: "cancelRecording" }

    function init() {
        recorder.isActive = false
        recorder.isFinalizing = false
        recorder.isPause = false
        recorder.micSilent = false
        recorder.appName = ""
        recorder.hasSamples = true
        toolbar.recordingSeconds = 0
        for (const spy of [startSpy, startMicSpy, pauseSpy, stopSpy, cancelSpy])
            spy.clear()
    }

    function item(name) {
        return findChild(toolbar, name)
    }

    // What the host does to start.
    function start() {
        toolbar.recordingSeconds = 0
        recorder.isCanceled = false
        recorder.isPause = false
        recorder.isActive = true
    }

    function look() {
        return {
            title: item("titleText").text,
            dot: String(item("statusDot").color),
            chip: item("timeChip").visible,
            launch: item("launchButtons").visible,
            controls: item("recordingControls").visible,
        }
    }

    function test_formatTime_data() {
        return [
            { tag: "0", s: 0, text: "00:00" },
            { tag: "59", s: 59, text: "00:59" },
            { tag: "60", s: 60, text: "01:00" },
            { tag: "3599", s: 3599, text: "59:59" },
            { tag: "3600", s: 3600, text: "1:00:00" },
            { tag: "3661", s: 3661, text: "1:01:01" },
            { tag: "36000", s: 36000, text: "10:00:00" },
            { tag: "360000", s: 360000, text: "100:00:00" },
        ]
    }

    function test_formatTime(data) {
        compare(toolbar.formatTime(data.s), data.text)
    }

    function test_looks() {
        compare(toolbar.height, 80)
        compare(look(), { title: "Ready to Record", dot: String(Colors.textSecondary), chip: false, launch: true, controls: false })
        start()
        compare(look(), { title: "Recording", dot: String(Colors.error), chip: true, launch: false, controls: true })
        mouseClick(item("pauseHalf"))
        compare(look(), { title: "Recording Paused", dot: String(Colors.error), chip: true, launch: false, controls: true })
        compare(item("pauseLabel").text, "resume")
        mouseClick(item("stopHalf"))
        compare(look(), { title: "Saving recording…", dot: String(Colors.textSecondary), chip: false, launch: true, controls: false })
        verify(!item("launchButtons").enabled)
        compare(item("launchButtons").opacity, 0.5)
        // Inert while saving.
        mouseClick(item("recordAppButton"))
        compare(startSpy.count, 0)
        recorder.isFinalizing = false
        compare(look().title, "Ready to Record")
        compare(item("launchButtons").opacity, 1.0)
        // The next recording shows "pause" again.
        start()
        compare(item("pauseLabel").text, "pause")
    }

    function test_stopWritesAndSignals() {
        start()
        toolbar.recordingSeconds = 12
        mouseClick(item("pauseHalf"))
        verify(recorder.isPause)
        compare(pauseSpy.count, 1)
        mouseClick(item("stopHalf"))
        verify(!recorder.isActive)
        verify(!recorder.isPause)
        compare(toolbar.recordingSeconds, 0)
        compare(stopSpy.count, 1)
        verify(recorder.isFinalizing)
    }

    function test_emptyTakeGoesStraightToReady() {
        recorder.hasSamples = false
        start()
        mouseClick(item("stopHalf"))
        compare(look().title, "Ready to Record")
        verify(item("launchButtons").enabled)
    }

    function test_cancel() {
        start()
        toolbar.recordingSeconds = 5
        mouseClick(item("cancelButton"))
        compare(cancelSpy.count, 1)
        verify(!recorder.isActive)
        verify(!recorder.isCanceled)
        verify(!recorder.isFinalizing)
        compare(toolbar.recordingSeconds, 0)
        compare(look().title, "Ready to Record")
    }

    function test_stopElsewhereKeepsCount() {
        start()
        toolbar.recordingSeconds = 42
        recorder.isActive = false
        compare(toolbar.recordingSeconds, 42)
    }

    function test_launchButtons_data() {
        return [
            { tag: "app", name: "recordAppButton", spy: startSpy, mode: RecordingToolbar.App },
            { tag: "mic", name: "recordMicButton", spy: startMicSpy, mode: RecordingToolbar.Mic },
        ]
    }

    function test_launchButtons(data) {
        toolbar.recordingSeconds = 9
        compare(item("recordAppButton").width, item("recordMicButton").width)
        compare(item(data.name).height, 44)
        mouseClick(item(data.name))
        compare(data.spy.count, 1)
        compare(toolbar.recordingSeconds, 0)
        compare(toolbar.recordingMode, data.mode)
        // The strip starts nothing itself.
        verify(!recorder.isActive)
    }

    function test_pauseHaltsCounter() {
        start()
        toolbar.recordingSeconds = 7
        mouseClick(item("pauseHalf"))
        wait(1300)
        compare(toolbar.recordingSeconds, 7)
        compare(item("timeText").text, "00:07")
        mouseClick(item("pauseHalf"))
        // A full second after the resume, not sooner.
        wait(800)
        compare(toolbar.recordingSeconds, 7)
        tryCompare(toolbar, "recordingSeconds", 8, 1000)
        compare(item("timeText").text, "00:08")
    }

    function test_silentMicNotice() {
        const notice = item("silentNotice")
        recorder.micSilent = true
        verify(!notice.visible)
        start()
        recorder.micSilent = true
        verify(notice.visible)
        verify(notice.width <= 420)
        recorder.micSilent = false
        verify(!notice.visible)
        recorder.micSilent = true
        recorder.isActive = false
        verify(!notice.visible)
    }

    function test_appNameLine() {
        verify(!item("appNameText").visible)
        recorder.appName = "Recovered recording"
        verify(item("appNameText").visible)
        compare(item("appNameText").text, "Recovered recording")
    }
}
