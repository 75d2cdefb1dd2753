import QtQuick
import QtTest
import Havrel

// A test case for the first-run screens: a usage-event recorder, a model manager stand-in
// whose state a test sets by hand, and helpers to find and drive items like a user.
TestCase {
    id: firstRunCase
    width: 1000
    height: 800
    visible: true
    when: windowShown

    property Component recorderComponent: QtObject {
        property var events: []
        function track(name, properties) { events = events.concat([{"name": name, "properties": properties}]) }
        function named(name) { return events.filter(e => e.name === name) }
    }
    // The manager's members the screens read, with the operations they call counted.
    property Component standInComponent: QtObject {
        property var items: []
        property var whisperVariants: []
        property bool isDownloading: false
        property bool allComplete: false
        property real totalProgress: 0
        property string selectedWhisperId: "whisper_model"
        property int starts: 0
        property int cancels: 0
        property var chosen: []
        function startDownloads(token) { starts += 1 }
        function cancelDownloads() { cancels += 1 }
        function recommendedWhisperId() { return "whisper_large_v3_turbo" }
        function chooseWhisperDuringSetup(id) { chosen = chosen.concat([id]) }
        function useLocalFile(id, path) {}
    }

    function recorder() {
        return createTemporaryObject(recorderComponent, firstRunCase)
    }

    function standIn(properties) {
        return createTemporaryObject(standInComponent, firstRunCase, properties || {})
    }

    function find(name, from) {
        const item = findChild(from, name)
        verify(item, "no item " + name)
        return item
    }
}
