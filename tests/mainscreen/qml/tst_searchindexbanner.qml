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
        width: 1000
        height: 200
        color: "white"
    }
    Component {
        id: bannerComponent
        SearchIndexBanner {
            window: standInWindow
            width: 900
        }
    }

    function cleanup() {
        testSupport.setLanguage("en")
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

    // At the window's least width (900 px) each state's whole message shows in every
    // language: neither text is elided, each lies inside the banner, and nothing is drawn
    // beyond the banner's side margin or below it.
    function test_wholeAtLeastWidth() {
        const banner = createTemporaryObject(bannerComponent, host.contentItem)
        const title = findChild(banner, "searchIndexProgress")
        const note = findChild(banner, "searchIndexNote")
        banner.height = Qt.binding(() => banner.implicitHeight)
        const states = [
            {name: "repairing", progress: 100, failure: RecordingManager.NoFailure},
            {name: "disk full", progress: -1, failure: RecordingManager.DiskFull},
            {name: "not writable", progress: -1, failure: RecordingManager.NotWritable},
            {name: "disk error", progress: -1, failure: RecordingManager.DiskError},
            {name: "busy", progress: -1, failure: RecordingManager.Busy},
            {name: "other", progress: -1, failure: RecordingManager.OtherFailure},
        ]
        const problems = []
        // Anything but the white of the host or the banner's own tint.
        const inked = (image, x, y, banner) => {
            const c = image.pixel(x, y)
            return banner ? c.r < 0.85 || c.b < 0.85 : c.r < 0.98 || c.g < 0.98 || c.b < 0.98
        }
        for (const language of ["en", "da", "de", "es", "fi", "fr", "it", "ja", "ko", "nb", "nl", "pl", "pt",
                                "ru", "sv"]) {
            testSupport.setLanguage(language)
            for (const state of states) {
                store.searchIndexRepairProgress = state.progress
                store.searchIndexRepairFailure = state.failure
                // Laid out as the window lays it out: the banner as high as it asks.
                waitForRendering(banner)
                const where = language + " " + state.name + ": "
                for (const text of [title, note]) {
                    const box = text.mapToItem(banner, 0, 0, text.width, text.height)
                    if (text.truncated || text.contentWidth > text.width + 0.5 || text.contentHeight > text.height + 0.5)
                        problems.push(where + "cut: " + text.text)
                    if (box.x < 0 || box.y < 0 || box.x + box.width > banner.width - 24 + 0.5
                            || box.y + box.height > banner.height + 0.5)
                        problems.push(where + "outside the banner: " + text.text)
                }
                const image = grabImage(host.contentItem)
                let stray = 0
                for (let y = 0; y < image.height; y += 2) {
                    for (let x = banner.width - 22; x < image.width; x += 2)
                        stray += inked(image, x, y, x < banner.width && y < banner.height) ? 1 : 0
                    if (y >= banner.height) {
                        for (let x = 0; x < banner.width - 22; x += 4)
                            stray += inked(image, x, y, false) ? 1 : 0
                    }
                }
                if (stray > 0)
                    problems.push(where + stray + " pixels drawn outside the banner's text area")
            }
        }
        verify(problems.length === 0, problems.join("\n"))
    }
}
