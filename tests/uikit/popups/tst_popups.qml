import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// Every kind of popup the screens open is drawn whole: under an open menu, submenu, folder
// menu, drop-down list, tool tip or dialog the window shows the popup's own background,
// not the page behind it. Runs once on Qt's software renderer (where the style's shadow,
// a layer effect, cannot be drawn) and once on OpenGL.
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
            {tag: "dialog", popup: () => dialog, open: () => dialog.open()}
        ]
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
}
