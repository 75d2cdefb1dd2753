import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// A fresh settings page per test, on the fixture's real managers,
// with helpers to reach and drive its controls like a user.
TestCase {
    id: tc
    width: 1000
    height: 800
    visible: true
    when: windowShown

    property SettingsScreen page: null
    readonly property var diagnostics: fixture.diagnostics
    readonly property var notifications: fixture.notifications
    readonly property var updates: fixture.updates
    readonly property var queue: fixture.queue

    Component { id: pageComponent; SettingsScreen { anchors.fill: parent } }

    Item {
        id: host
        anchors.fill: parent
    }

    // The page on the fixture's managers; props replace any of them.
    function makePage(props) {
        destroyPage()
        const base = {
            audioManager: fixture.audio,
            macAudioSetupManager: fixture.permissions,
            modelSetupManager: fixture.models,
            transcriptionManager: fixture.transcription,
            summaryManager: fixture.summaries,
            diagnosticsManager: fixture.diagnostics,
            notificationManager: fixture.notifications,
            updateChecker: fixture.updates,
            processingQueueManager: fixture.queue,
            appVersion: "1.2.3"
        }
        for (const key in props)
            base[key] = props[key]
        page = pageComponent.createObject(host, base)
        verify(page)
        waitForRendering(page)
        return page
    }

    function destroyPage() {
        if (page) {
            page.destroy()
            page = null
            wait(0)
        }
    }

    function cleanup() {
        destroyPage()
    }

    function find(name, from) {
        const item = findChild(from ?? page, name)
        verify(item, "no item " + name)
        return item
    }

    function flick() {
        return page.settingsScroll.contentItem
    }

    // Scrolls the page so that the item is in view.
    function reveal(item) {
        const f = flick()
        const inContent = item.mapToItem(f.contentItem, 0, 0)
        const view = f.height
        if (inContent.y < f.contentY || inContent.y + item.height > f.contentY + view)
            f.contentY = Math.max(0, Math.min(inContent.y - 40, f.contentHeight - view))
        waitForRendering(page)
    }

    function click(item) {
        reveal(item)
        mouseClick(item)
        wait(0)
    }

    // Opens a combo box and clicks the row with the text.
    function pick(combo, text) {
        reveal(combo)
        mouseClick(combo)
        tryVerify(() => combo.popup.opened)
        const list = combo.popup.contentItem
        for (let i = 0; i < combo.count; ++i) {
            if (combo.textAt(i) === text) {
                list.positionViewAtIndex(i, ListView.Contain)
                wait(0)
                const row = list.itemAtIndex(i)
                verify(row, "row " + text)
                mouseClick(row)
                tryVerify(() => !combo.popup.visible)
                return
            }
        }
        fail("no entry " + text + " in " + combo.objectName)
    }

    function descriptionOf(row) {
        return findChild(row, "settingDescription").text
    }
}
