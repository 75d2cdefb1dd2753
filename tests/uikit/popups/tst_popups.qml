import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// Every kind of popup the screens open is drawn whole: under an open menu, submenu, folder
// menu, drop-down list, tool tip, dialog or a text field's right-click menu the window
// shows the popup's own background, not the page behind it. Runs once on Qt's software
// renderer (where the style's shadow, a layer effect, cannot be drawn) and once on OpenGL.
TestCase {
    id: tc
    name: "Popups"
    width: 700
    height: 500
    visible: true
    when: windowShown

    Rectangle {
        id: page
        anchors.fill: parent
        // A colour no popup has: any part of the page that shows through is seen.
        color: "#D04040"

        AppComboBox {
            id: combo
            x: 20; y: 20; width: 200
            model: ["One", "Two", "Three"]
        }
        AppButton {
            id: tipHost
            x: 400; y: 300
            text: "Export"
        }
        AppMenu {
            id: menu
            MenuItem { text: "Rename" }
            MenuItem { text: "Delete" }
            AppMenu {
                id: submenu
                title: "Move to"
                MenuItem { text: "Work" }
                MenuItem { text: "Home" }
            }
        }
        FolderMenu {
            id: folderMenu
            showAll: true
            showCounts: true
            folders: [{id: 1, name: "Work", count: 2}, {id: 2, name: "Home", count: 1}]
        }
        AppDialog {
            id: dialog
            title: "Delete the recording?"
            message: "Its audio, transcript and summary are deleted."
        }
        AppTextField {
            id: textField
            x: 20; y: 380; width: 200
            text: "Weekly sync"
        }
        AppTextArea {
            id: textArea
            x: 250; y: 380; width: 200; height: 80
            text: "First line\nSecond line"
        }
        SearchBar {
            id: searchBar
            x: 480; y: 380; width: 200
        }
        // A read-only path (its cursor at the end of the line) and text in a flickable
        // (its cursor at the start): a right click moves neither cursor.
        AppTextField {
            id: pathField
            x: 250; y: 20; width: 200
            readOnly: true
            text: "/home/someone/Tolvan/Recordings"
        }
        Flickable {
            x: 250; y: 80; width: 200; height: 60
            contentHeight: flickText.implicitHeight
            clip: true
            AppTextArea {
                id: flickText
                width: parent.width
                text: "First line of a long transcript\nSecond line"
            }
        }
    }

    function test_renderer() {
        compare(page.GraphicsInfo.api, expectedRenderer === "software" ? GraphicsInfo.Software : GraphicsInfo.OpenGL)
    }

    // One channel of `over` laid with `alpha` on `under`, as the window blends it.
    function blend(over, under, alpha) {
        return over * alpha + under * (1 - alpha)
    }

    function test_popupDrawnWhole_data() {
        return [
            {tag: "drop-down list", popup: () => combo.popup, open: () => combo.popup.open()},
            {tag: "menu", popup: () => menu, open: () => menu.popup(page, 20, 80)},
            {tag: "submenu", popup: () => submenu, open: () => {
                menu.popup(page, 20, 80)
                tryCompare(menu, "opened", true)
                mouseClick(menu.itemAt(2))
            }},
            {tag: "folder menu", popup: () => folderMenu, open: () => folderMenu.popup(page, 300, 40)},
            {tag: "tool tip", popup: () => tipHost.ToolTip.toolTip, open: () => tipHost.ToolTip.show("Export the recording")},
            {tag: "dialog", popup: () => dialog, open: () => dialog.open()},
            {tag: "text field menu", popup: () => textField.ContextMenu.menu, open: () => rightClick(textField)},
            {tag: "text area menu", popup: () => textArea.ContextMenu.menu, open: () => rightClick(textArea)},
            {tag: "search field menu", popup: () => findChild(searchBar, "searchField").ContextMenu.menu, open: () => rightClick(findChild(searchBar, "searchField"))}
        ]
    }

    function rightClick(field) {
        field.forceActiveFocus()
        mouseClick(field, 10, field.height / 2, Qt.RightButton)
    }

    function test_popupDrawnWhole(data) {
        data.open()
        const popup = data.popup()
        tryCompare(popup, "opened", true)
        waitForRendering(page)
        const window = Overlay.overlay.parent
        const image = grabImage(window)
        const background = popup.background
        // Near the background's left edge, where no entry's text is.
        const at = background.mapToItem(window, 4, background.height / 2)
        const seen = image.pixel(at.x, at.y)
        const own = background.color
        const alpha = background.opacity * own.a
        menu.close()
        popup.close()
        tryCompare(popup, "visible", false)
        for (const channel of ["r", "g", "b"]) {
            const expected = blend(own[channel], page.color[channel], alpha)
            verify(Math.abs(seen[channel] - expected) <= 3 / 255,
                   "at " + at.x + "," + at.y + " the window shows " + seen + ", the popup's background is "
                   + own + " (opacity " + alpha + ")")
        }
    }

    // A right click on a kit text field opens its menu where the pointer is, drawn there
    // (Qt opens a text item's menu at its text cursor, which the click does not move).
    function test_textMenuOpensAtThePointer_data() {
        return [
            {tag: "read-only field", field: () => pathField},
            {tag: "text in a flickable", field: () => flickText}
        ]
    }

    function test_textMenuOpensAtThePointer(data) {
        const field = data.field()
        const window = Overlay.overlay.parent
        // Near the top: the menu fits below the pointer in the window.
        const spot = Qt.point(Math.round(field.width * 0.4), Math.min(10, Math.round(field.height / 2)))
        mouseClick(field, spot.x, spot.y, Qt.RightButton)
        const popup = field.ContextMenu.menu
        tryCompare(popup, "opened", true)
        waitForRendering(page)
        const image = grabImage(window)
        const pointer = field.mapToItem(window, spot.x, spot.y)
        const corner = popup.background.mapToItem(window, 0, 0)
        const seen = image.pixel(pointer.x + 6, pointer.y + 6)
        const own = popup.background.color
        popup.close()
        tryCompare(popup, "visible", false)
        verify(Math.abs(corner.x - pointer.x) <= 2 && Math.abs(corner.y - pointer.y) <= 2,
               "the menu opens at " + corner.x + "," + corner.y + ", the pointer is at " + pointer.x + "," + pointer.y)
        verify(off(seen, own) <= 3, "beside the pointer the window shows " + seen + ", not the menu's " + own)
    }

    // A channel's distance from a colour, 0-255.
    function off(pixel, colour) {
        return Math.max(Math.abs(pixel.r - colour.r), Math.abs(pixel.g - colour.g), Math.abs(pixel.b - colour.b)) * 255
    }

    // The right-click menu of a text field shows its entries, written in the menu's own
    // colour on its own background, and they act on the field.
    function test_textMenuShowsItsEntries() {
        textField.forceActiveFocus()
        textField.selectAll()
        rightClick(textField)
        const menu = textField.ContextMenu.menu
        tryCompare(menu, "opened", true)
        waitForRendering(page)
        const window = Overlay.overlay.parent
        const image = grabImage(window)
        const texts = []
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i)
            if (!entry || entry.text === undefined)
                continue
            texts.push(entry.text)
            // Some of the entry's label is drawn: pixels well off the menu's background.
            const label = entry.contentItem
            const at = label.mapToItem(window, 0, 0)
            let inked = 0
            for (let x = 0; x < Math.min(label.width, 60); ++x) {
                for (let y = 0; y < label.height; ++y) {
                    if (off(image.pixel(at.x + x, at.y + y), menu.background.color) > 60)
                        ++inked
                }
            }
            verify(inked > 10, entry.text + " is not drawn (" + inked + " pixels of text)")
        }
        compare(texts, ["Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"])
        // Cut, copy and delete act on the selected text; undo is there after the cut.
        compare(menu.itemAt(0).enabled, false)
        compare(menu.itemAt(3).enabled, true)
        mouseClick(menu.itemAt(3))
        tryCompare(menu, "visible", false)
        compare(textField.text, "")
        rightClick(textField)
        tryCompare(menu, "opened", true)
        compare(menu.itemAt(0).enabled, true)
        mouseClick(menu.itemAt(0))
        tryCompare(menu, "visible", false)
        compare(textField.text, "Weekly sync")
    }

    // Pressing a submenu's or a drop-down list's entry grows the style's ripple on the
    // entry, never a disc in the window's corner. The ripple grows for about half a
    // second: the window is drawn and looked at throughout.
    function test_noDiscInTheCorner_data() {
        return [
            {tag: "submenu entry", entry: () => {
                menu.popup(page, 20, 80)
                tryCompare(menu, "opened", true)
                return menu.itemAt(2)
            }},
            {tag: "drop-down entry", entry: () => {
                combo.popup.open()
                tryCompare(combo.popup, "opened", true)
                tryVerify(() => combo.popup.contentItem.itemAtIndex(1) !== null)
                return combo.popup.contentItem.itemAtIndex(1)
            }}
        ]
    }

    function test_noDiscInTheCorner(data) {
        const entry = data.entry()
        waitForRendering(page)
        const window = Overlay.overlay.parent
        mousePress(entry, entry.width / 2, entry.height / 2)
        const until = Date.now() + 800
        let worst = 0
        // The strip along the window's top edge, above the drop-down box: only the page.
        while (Date.now() < until) {
            const image = grabImage(window)
            for (let x = 2; x < 200; x += 12)
                worst = Math.max(worst, off(image.pixel(x, 4), page.color), off(image.pixel(x, 14), page.color))
        }
        mouseRelease(entry, entry.width / 2, entry.height / 2)
        mouseMove(page, page.width - 5, page.height - 5)
        combo.currentIndex = 0
        menu.close()
        combo.popup.close()
        tryCompare(menu, "visible", false)
        tryCompare(combo.popup, "visible", false)
        verify(worst <= 3, "the window's corner was drawn over (off the page's colour by " + worst + ")")
    }
}
