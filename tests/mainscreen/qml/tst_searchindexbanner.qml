import QtQuick
import QtQuick.Window
import QtTest
import Havrel

// The search index banner as the library shows it: the progress of a repair, and a
// repair that failed, with why and what happens next; nothing once the index is whole.
TestCase {
    name: "SearchIndexBanner"
    when: windowShown

    QtObject {
        id: store
        property int searchIndexRepairProgress: -1
        property int searchIndexRepairFailure: RecordingManager.NoFailure
    }
    QtObject {
        id: standInWindow
        property string currentScreen: "home"
        property var recordingManager: store
    }
    Window {
        id: host
        visible: true
        width: 900
        height: 120
    }
    Component {
        id: bannerComponent
        SearchIndexBanner {
            window: standInWindow
            width: 900
        }
    }

    function init() {
        store.searchIndexRepairProgress = -1
        store.searchIndexRepairFailure = RecordingManager.NoFailure
        standInWindow.currentScreen = "home"
    }

    function test_states_data() {
        return [
            {tag: "whole", progress: -1, failure: RecordingManager.NoFailure, shown: false, title: "", note: ""},
            {tag: "repairing", progress: 42, failure: RecordingManager.NoFailure, shown: true,
             title: "Repairing the search index\u2026 42%", note: "Search still finds every recording meanwhile, only more slowly."},
            {tag: "disk full", progress: -1, failure: RecordingManager.DiskFull, shown: true,
             title: "The search index could not be repaired. The disk is full.",
             note: "Search still finds every recording, only more slowly. Tolvan tries again at its next start."},
            {tag: "not writable", progress: -1, failure: RecordingManager.NotWritable, shown: true,
             title: "The search index could not be repaired. The library folder cannot be written to.",
             note: "Search still finds every recording, only more slowly. Tolvan tries again at its next start."},
            {tag: "disk error", progress: -1, failure: RecordingManager.DiskError, shown: true,
             title: "The search index could not be repaired. The library file could not be read or written.",
             note: "Search still finds every recording, only more slowly. Tolvan tries again at its next start."},
            {tag: "busy", progress: -1, failure: RecordingManager.Busy, shown: true,
             title: "The search index could not be repaired. Another program kept the library busy.",
             note: "Search still finds every recording, only more slowly. Tolvan tries again at its next start."},
            {tag: "other", progress: -1, failure: RecordingManager.OtherFailure, shown: true,
             title: "The search index could not be repaired. An unexpected error stopped it.",
             note: "Search still finds every recording, only more slowly. Tolvan tries again at its next start."},
        ]
    }

    function test_states(data) {
        const banner = createTemporaryObject(bannerComponent, host.contentItem)
        store.searchIndexRepairProgress = data.progress
        store.searchIndexRepairFailure = data.failure
        compare(banner.visible, data.shown)
        compare(banner.implicitHeight > 0, data.shown)
        if (!data.shown)
            return
        compare(findChild(banner, "searchIndexProgress").text, data.title)
        compare(findChild(banner, "searchIndexNote").text, data.note)
        // Only the library shows it.
        standInWindow.currentScreen = "settings"
        verify(!banner.visible)
    }
}
