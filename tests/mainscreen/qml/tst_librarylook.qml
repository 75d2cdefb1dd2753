import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// What the library shows in its corners: a long folder name cut inside its button, cards
// as tall as their content, a row menu that offers no transcription while one runs, and a
// first-use icon that shows on its tile.
WindowCase {
    name: "LibraryLook"

    function init() {
        fixture.clear()
        AppSettings.onboardingCompleted = true
    }

    function add(title) {
        return fixture.store.addRecording(title, fixture.recordsDir + "/" + title + ".flac", 60, false,
                                          new Date(2026, 2, 20, 9, 0))
    }

    // Pixels near one colour where the item is drawn in a picture of the window (sampled
    // every other pixel).
    function pixelsNear(item, colour) {
        const root = window.contentItem
        const image = grabImage(root)
        const at = item.mapToItem(root, 0, 0)
        const want = Qt.color(colour)
        let count = 0
        for (let y = Math.max(0, Math.floor(at.y)); y < Math.min(image.height, at.y + item.height); y += 2) {
            for (let x = Math.max(0, Math.floor(at.x)); x < Math.min(image.width, at.x + item.width); x += 2) {
                if (Math.abs(image.red(x, y) - want.r * 255) <= 24 && Math.abs(image.green(x, y) - want.g * 255) <= 24
                        && Math.abs(image.blue(x, y) - want.b * 255) <= 24)
                    ++count
            }
        }
        return count
    }

    // The white microphone on a full green tile: both colours drawn where the icon is.
    function test_emptyStateIconShows() {
        makeWindow()
        const icon = find("emptyStateIcon")
        tryCompare(icon, "status", Image.Ready)
        waitForRendering(icon)
        verify(testSupport.saveWindowPicture(window, "empty-state"))
        verify(pixelsNear(icon, "#FFFFFF") > 20, "the microphone is drawn")
        verify(pixelsNear(icon, Colors.green) > 20, "on green")
    }

    function test_longFolderNameIsCut() {
        add("In a folder")
        const folder = fixture.store.createFolder("A folder whose name goes on and on far beyond any button")
        makeWindow()
        window.refreshFolders()
        const search = find("searchBar")
        const button = find("folderButton")
        const before = search.width + button.width
        window.setLibraryFolder(folder)
        tryVerify(() => button.text.indexOf("goes on") >= 0)
        tryCompare(button, "width", 240)
        verify(button.contentItem.truncated, "the label is cut")
        // The search field gives up only what the button's 240 pixels take.
        fuzzyCompare(search.width + button.width, before, 1)
        verify(testSupport.saveWindowPicture(window, "long-folder-name"))
        window.setLibraryFolder(-1)
    }

    function test_cardsAreAsTallAsTheirContent() {
        add("Card")
        makeWindow()
        mouseClick(find("gridSegment"))
        const grid = find("libraryGrid")
        tryVerify(() => findChild(grid, "recordingCard") !== null)
        const card = findChild(grid, "recordingCard")
        compare(card.height, card.implicitHeight)
        compare(grid.cellHeight, card.implicitHeight + 20)
        verify(testSupport.saveWindowPicture(window, "grid-cards"))
    }

    function test_noTranscribeWhileTranscribing_data() {
        return [
            { tag: "being transcribed", status: "transcribing", enabled: false },
            { tag: "queued", status: "pending", enabled: false },
            { tag: "finished", status: "none", enabled: true },
        ]
    }

    function test_noTranscribeWhileTranscribing(data) {
        const id = add("Busy")
        fixture.store.updateProcessingStatus(id, data.status)
        makeWindow()
        const list = find("libraryList")
        tryVerify(() => list.itemAtIndex(0) !== null)
        const row = list.itemAtIndex(0)
        mouseClick(findChild(row, "menuButton"))
        const menu = findChild(row, "recordingRowMenu")
        tryCompare(menu, "opened", true)
        compare(findChild(menu, "transcribeItem").enabled, data.enabled)
        if (data.status === "transcribing")
            verify(testSupport.saveWindowPicture(window, "row-menu-while-transcribing"))
        menu.close()
    }

    property bool switchedLanguage: false
    function cleanup() {
        if (switchedLanguage) {
            testSupport.setLanguage("en")
            switchedLanguage = false
        }
    }

    // The New Recording menu is as wide as its entries say: no title or line is cut, in
    // the languages with the longest words.
    function test_newRecordingMenuShowsItsEntriesWhole_data() {
        return ["en", "de", "fr", "fi", "nl", "pl", "ru"].map(language => ({tag: language, language: language}))
    }
    function test_newRecordingMenuShowsItsEntriesWhole(data) {
        testSupport.setLanguage(data.language)
        switchedLanguage = true
        makeWindow()
        mouseClick(find("newRecordingButton"))
        const menu = find("newRecordingMenu")
        tryCompare(menu, "opened", true)
        waitForRendering(window.contentItem)
        for (const name of ["recordMicrophoneEntry", "recordFromAppEntry", "importFilesEntry"]) {
            const entry = findChild(menu.contentItem, name)
            verify(entry, name)
            for (const text of [findChild(entry, "entryTitle"), findChild(entry, "entryLine")]) {
                verify(!text.truncated, name + ": \"" + text.text + "\" is cut")
                verify(text.mapToItem(menu.contentItem, text.contentWidth, 0).x <= menu.width, name + " runs off the menu")
            }
        }
        if (data.language === "de")
            verify(testSupport.saveWindowPicture(window, "new-recording-menu-de"))
        menu.close()
        tryCompare(menu, "visible", false)
    }

    // At the window's least size the list gives its title the Date column's room (the
    // line under the title gives the date): a usual title shows whole. Wider, the column
    // is back.
    function test_narrowListGivesTheTitleRoom_data() {
        return [
            {tag: "900x640", width: 900, height: 640, dateShown: false},
            {tag: "1200x800", width: 1200, height: 800, dateShown: true}
        ]
    }
    function test_narrowListGivesTheTitleRoom(data) {
        add("Weekly planning with the design team")
        makeWindow({width: data.width, height: data.height})
        const list = find("libraryList")
        tryVerify(() => list.itemAtIndex(0) !== null)
        const row = findChild(list.itemAtIndex(0), "recordingRow")
        waitForRendering(window.contentItem)
        const title = findChild(row, "titleText")
        verify(!title.truncated, "the title is cut to " + title.width + " px")
        verify(title.width >= 280, "the title has " + title.width + " px")
        compare(findChild(row, "dateCell").visible, data.dateShown)
        verify(testSupport.saveWindowPicture(window, "library-list-" + data.tag))
    }

    // A long folder name gives way in the folder menu; its count shows whole beside it.
    function test_folderMenuKeepsTheCount() {
        const folder = fixture.store.createFolder("Quarterly planning meetings with the whole product organisation")
        fixture.store.setRecordingFolder(add("Planning"), folder)
        makeWindow({width: 900, height: 640})
        window.refreshFolders()
        mouseClick(find("folderButton"))
        const menu = find("libraryFolderMenu")
        tryCompare(menu, "opened", true)
        waitForRendering(window.contentItem)
        let entry = null
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).text && menu.itemAt(i).text.indexOf("Quarterly") === 0)
                entry = menu.itemAt(i)
        }
        verify(entry, "the folder is listed")
        const count = findChild(entry, "folderCount")
        verify(count, "the count is a text of its own")
        compare(count.text, "(1)")
        verify(count.visible && !count.truncated)
        const right = count.mapToItem(menu.contentItem, count.contentWidth, 0).x
        verify(right <= menu.width - entry.rightPadding + 1, "the count runs to " + right + " in a menu " + menu.width + " wide")
        verify(findChild(entry, "folderName").truncated, "the long name gives way")
        verify(testSupport.saveWindowPicture(window, "folder-menu-long-name"))
        menu.close()
        tryCompare(menu, "visible", false)
    }
}
