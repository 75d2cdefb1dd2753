import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

TestCase {
    id: tc
    name: "Controls"
    width: 600
    height: 500
    visible: true
    when: windowShown

    Column {
        id: column
        width: 300
        spacing: 4

        AppButton { id: primary; text: "Save" }
        AppButton { id: secondary; text: "Later"; buttonType: AppButton.ButtonType.Secondary }
        AppButton { id: tertiary; text: "Dismiss"; buttonType: AppButton.ButtonType.Tertiary }
        AppButton { id: dark; text: "Dark"; buttonType: AppButton.ButtonType.Dark }
        AppButton { id: disabledPrimary; text: "Off"; enabled: false }
        AppButton { id: fullWidth; text: "Wide"; isFullWidth: true }
    }

    SignalSpy { id: disabledSpy; target: disabledPrimary; signalName: "clicked" }
    SignalSpy { id: primarySpy; target: primary; signalName: "clicked" }

    AppComboBox {
        id: combo
        x: 320
        width: 160
    }

    ListModel {
        id: devices
        ListElement { deviceName: "Built-in microphone"; display: "mic-0" }
        ListElement { deviceName: "USB headset"; display: "usb-1" }
    }

    SearchBar {
        id: search
        x: 0
        y: 300
        width: 400
        placeholderText: "Search recordings"
    }

    SignalSpy { id: searchSpy; target: search; signalName: "searchTextChanged" }

    StatusChip { id: emptyChip; x: 450; y: 300 }
    StatusChip { id: labelledChip; x: 450; y: 340; label: "Transcribed"; tint: Colors.green; background: Colors.greenBg }

    function hoverOff() {
        mouseMove(tc, tc.width - 1, tc.height - 1)
    }

    function test_buttonKinds_data() {
        return [
            { tag: "primary", button: primary, fill: Colors.green, borderWidth: 0, text: Colors.white, hoverText: Colors.white, shadow: true },
            { tag: "secondary", button: secondary, fill: Colors.white, borderWidth: 1, text: Colors.textSecondary, hoverText: Colors.textSecondary, shadow: false },
            { tag: "tertiary", button: tertiary, fill: "transparent", borderWidth: 0, text: Colors.textSecondary, hoverText: Colors.textPrimary, shadow: false },
            { tag: "dark", button: dark, fill: Colors.backgroundDark, borderWidth: 0, text: Colors.white, hoverText: Colors.white, shadow: true },
        ]
    }

    function test_buttonKinds(data) {
        const b = data.button
        hoverOff()
        verify(!b.hovered)
        compare(b.implicitHeight, 40)
        compare(b.background.radius, 8)
        compare(b.background.color, Qt.color(data.fill))
        compare(b.background.border.width, data.borderWidth)
        compare(b.contentItem.color, data.text)
        verify(!b.background.layer.enabled)
        compare(b.leftPadding, 32)
        compare(b.implicitWidth, b.contentItem.implicitWidth + 64)

        mouseMove(b, b.width / 2, b.height / 2)
        tryVerify(() => b.hovered)
        compare(b.contentItem.color, data.hoverText)
        // Drawn with shaders the shadow is a layer effect, without them plain rectangles.
        const shaders = b.background.GraphicsInfo.api !== GraphicsInfo.Software
        compare(b.background.layer.enabled, data.shadow && shaders)
        if (data.shadow)
            compare(b.background.layer.effect !== null, true)
        compare(findChild(b.background, "plainShadow").visible, data.shadow && !shaders)
        if (b === secondary)
            compare(b.background.border.color, Colors.green)
        hoverOff()
    }

    function test_disabledIgnoresClicks() {
        mouseClick(disabledPrimary)
        compare(disabledSpy.count, 0)
        mouseClick(primary)
        compare(primarySpy.count, 1)
    }

    // The contrast of the button as drawn: the spread of brightness over its pixels.
    function contrastOf(button) {
        const image = grabImage(tc)
        const at = button.mapToItem(tc, 0, 0)
        let low = 765
        let high = 0
        for (let y = Math.ceil(at.y); y < Math.floor(at.y + button.height); ++y) {
            for (let x = Math.ceil(at.x); x < Math.floor(at.x + button.width); ++x) {
                const brightness = image.red(x, y) + image.green(x, y) + image.blue(x, y)
                low = Math.min(low, brightness)
                high = Math.max(high, brightness)
            }
        }
        return high - low
    }

    // Every kind of button looks disabled while it is: its type's colours, faded.
    function test_disabledLooksDisabled_data() {
        return [
            { tag: "primary", button: primary },
            { tag: "secondary", button: secondary },
            { tag: "tertiary", button: tertiary },
            { tag: "dark", button: dark },
        ]
    }
    function test_disabledLooksDisabled(data) {
        const b = data.button
        hoverOff()
        waitForRendering(tc)
        const shown = contrastOf(b)
        b.enabled = false
        try {
            waitForRendering(tc)
            const faded = contrastOf(b)
            verify(faded > 0, "still drawn")
            verify(faded < shown * 0.6, "faded: " + faded + " of " + shown)
        } finally {
            b.enabled = true
        }
    }

    function test_fullWidth() {
        compare(fullWidth.implicitWidth, column.width)
        compare(fullWidth.leftPadding, 24)
        compare(fullWidth.rightPadding, 24)
        compare(fullWidth.topPadding, 2)
    }

    function openedRows() {
        combo.popup.open()
        tryVerify(() => combo.popup.opened)
        const view = combo.popup.contentItem
        const rows = []
        for (let i = 0; i < combo.count; ++i) {
            view.positionViewAtIndex(i, ListView.Contain)
            const item = view.itemAtIndex(i)
            rows.push({ text: item.contentItem.text, weight: item.contentItem.font.weight,
                        height: item.height, width: item.width, truncated: item.contentItem.truncated })
        }
        combo.popup.close()
        tryVerify(() => !combo.popup.visible)
        return rows
    }

    function test_comboModels_data() {
        const strings = ["Automatic", "1", "2", "3", "4", "5", "6", "7", "8"]
        const objects = [{ label: "English", code: "en" }, { label: "Deutsch", code: "de" }]
        return [
            { tag: "strings", model: strings, textRole: "", valueRole: "", expected: strings },
            { tag: "objects", model: objects, textRole: "label", valueRole: "code", expected: ["English", "Deutsch"] },
            { tag: "item model role", model: devices, textRole: "deviceName", valueRole: "", expected: ["Built-in microphone", "USB headset"] },
            { tag: "item model display", model: devices, textRole: "", valueRole: "", expected: ["mic-0", "usb-1"] },
        ]
    }

    function test_comboModels(data) {
        combo.textRole = data.textRole
        combo.valueRole = data.valueRole
        combo.model = data.model
        combo.currentIndex = 1
        compare(combo.height, 32)
        compare(combo.rowHeight, 32)
        const rows = openedRows()
        compare(rows.length, data.expected.length)
        for (let i = 0; i < rows.length; ++i) {
            compare(rows[i].text, data.expected[i])
            compare(rows[i].height, 32)
            // The current entry alone is demi-bold.
            compare(rows[i].weight, i === 1 ? Font.DemiBold : Font.Normal)
        }
        if (data.tag !== "item model display")
            compare(combo.displayText, data.expected[1])
        if (data.valueRole === "code") {
            combo.currentIndex = combo.indexOfValue("de")
            compare(combo.currentValue, "de")
        }
    }

    function test_comboLongEntryElided() {
        combo.textRole = ""
        combo.valueRole = ""
        combo.model = ["Short", "A very long device name that cannot possibly fit into the list"]
        const rows = openedRows()
        verify(!rows[0].truncated)
        verify(rows[1].truncated)
    }

    function test_searchBar() {
        compare(search.height, 48)
        searchSpy.clear()
        mouseClick(search, search.width / 2, search.height / 2)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(searchSpy.count, 2)
        compare(searchSpy.signalArguments[0][0], "a")
        compare(searchSpy.signalArguments[1][0], "ab")
        compare(search.text, "ab")

        keyClick(Qt.Key_Escape)
        compare(searchSpy.count, 3)
        compare(searchSpy.signalArguments[2][0], "")
        const field = search.children[0].children[1]
        verify(field.activeFocus)

        keyClick(Qt.Key_Escape)
        compare(searchSpy.count, 3)
        verify(!field.activeFocus)

        // A host setting the text is a change like any other.
        search.text = "meeting"
        compare(searchSpy.count, 4)
        compare(searchSpy.signalArguments[3][0], "meeting")
        search.text = ""
    }

    function test_statusChip() {
        compare(emptyChip.width, 18)
        compare(emptyChip.height, 24)
        compare(emptyChip.radius, 12)
        compare(emptyChip.color, Colors.surfaceLight)
        compare(labelledChip.color, Colors.greenBg)
        compare(labelledChip.children[0].color, Colors.green)
        compare(labelledChip.children[0].font.weight, Font.DemiBold)
        compare(labelledChip.width, labelledChip.children[0].implicitWidth + 18)
    }
}
