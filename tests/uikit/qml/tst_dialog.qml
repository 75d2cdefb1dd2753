import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

TestCase {
    id: tc
    name: "AppDialog"
    width: 600
    height: 500
    visible: true
    when: windowShown

    Item {
        id: host
        anchors.fill: parent

        AppDialog {
            id: dialog
            title: "Rename recording"
            // No open and close animations: the tests open the dialog often.
            enter: null
            exit: null
        }
    }

    SignalSpy { id: confirmedSpy; target: dialog; signalName: "confirmed" }
    SignalSpy { id: cancelledSpy; target: dialog; signalName: "cancelled" }

    function field() {
        return findChild(dialog.contentItem, "inputField")
    }

    function button(name) {
        return findChild(dialog.contentItem, name)
    }

    function openWith(props) {
        dialog.close()
        tryVerify(() => !dialog.visible)
        dialog.message = ""
        dialog.inputMode = false
        dialog.inputAllowEmpty = false
        dialog.inputValue = ""
        dialog.dismissable = true
        dialog.destructive = false
        dialog.showCancel = true
        for (const key in props)
            dialog[key] = props[key]
        confirmedSpy.clear()
        cancelledSpy.clear()
        dialog.open()
        tryVerify(() => dialog.opened)
        waitForItemPolished(dialog.contentItem)
        wait(0)
    }

    function cleanup() {
        dialog.close()
        tryVerify(() => !dialog.visible)
    }

    function test_layout() {
        openWith({ message: "" })
        compare(dialog.width, 400)
        compare(dialog.modal, true)
        compare(dialog.background.radius, 16)
        compare(dialog.background.color, Colors.white)
        compare(dialog.header.font.pixelSize, Typography.subheadingSize)
        compare(dialog.confirmText, "Confirm")
        compare(dialog.cancelText, "Cancel")
        verify(!findChild(dialog.contentItem, "messageText").visible)
        verify(!field().visible)
        // The two buttons share the row equally.
        compare(button("cancelButton").width, button("confirmButton").width)
        const heightWithoutMessage = dialog.height

        openWith({ message: "Give it a name." })
        verify(findChild(dialog.contentItem, "messageText").visible)
        verify(dialog.height > heightWithoutMessage)
    }

    function test_confirmWithoutInput() {
        openWith({})
        mouseClick(button("confirmButton"))
        compare(confirmedSpy.count, 1)
        compare(confirmedSpy.signalArguments[0][0], "")
        compare(cancelledSpy.count, 0)
        tryVerify(() => !dialog.visible)
    }

    function test_cancelButton() {
        openWith({ inputMode: true, inputValue: "x" })
        mouseClick(button("cancelButton"))
        compare(cancelledSpy.count, 1)
        compare(confirmedSpy.count, 0)
        tryVerify(() => !dialog.visible)
    }

    function test_inputRules_data() {
        return [
            { tag: "blank refused", typed: "   ", allowEmpty: false, emitted: false, text: "" },
            { tag: "blank allowed", typed: "   ", allowEmpty: true, emitted: true, text: "" },
            { tag: "trimmed", typed: "  Weekly sync \t", allowEmpty: false, emitted: true, text: "Weekly sync" },
        ]
    }

    function test_inputRules(data) {
        for (const viaReturn of [false, true]) {
            openWith({ inputMode: true, inputAllowEmpty: data.allowEmpty })
            field().text = data.typed
            if (viaReturn)
                keyClick(Qt.Key_Return)
            else
                mouseClick(button("confirmButton"))
            compare(confirmedSpy.count, data.emitted ? 1 : 0)
            compare(dialog.visible, !data.emitted)
            if (data.emitted)
                compare(confirmedSpy.signalArguments[0][0], data.text)
        }
    }

    function test_keypadEnterDoesNothing() {
        openWith({ inputMode: true, inputValue: "Name" })
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        compare(confirmedSpy.count, 0)
        verify(dialog.visible)
    }

    function test_reopenShowsProposedValueSelected() {
        openWith({ inputMode: true, inputValue: "Standup" })
        verify(field().activeFocus)
        compare(field().text, "Standup")
        compare(field().selectedText, "Standup")
        keyClick(Qt.Key_X)
        compare(field().text, "x")
        dialog.close()
        tryVerify(() => !dialog.visible)
        dialog.open()
        tryVerify(() => dialog.opened)
        compare(field().text, "Standup")
        compare(field().selectedText, "Standup")
    }

    // Escape in a dismissable dialog closes it like a press outside: neither signal.
    function test_dismissable() {
        openWith({ inputMode: true, inputValue: "typing" })
        verify(field().activeFocus)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
        compare(cancelledSpy.count, 0)
        compare(confirmedSpy.count, 0)

        openWith({})
        mouseClick(tc, 5, 5)
        tryVerify(() => !dialog.visible)
        compare(cancelledSpy.count, 0)
        compare(confirmedSpy.count, 0)
    }

    function test_notDismissable() {
        openWith({ dismissable: false })
        mouseClick(tc, 5, 5)
        wait(20)
        verify(dialog.visible, "closed by a press outside")
        keyClick(Qt.Key_Escape)
        wait(20)
        verify(dialog.visible, "closed by Escape")
        compare(cancelledSpy.count, 0)
        compare(cancelledSpy.count, 0)

        openWith({ dismissable: false, inputMode: true, inputValue: "typing" })
        verify(field().activeFocus)
        keyClick(Qt.Key_Escape)
        compare(cancelledSpy.count, 1)
        compare(confirmedSpy.count, 0)
        tryVerify(() => !dialog.visible)
    }

    function test_singleButton() {
        openWith({ showCancel: false })
        verify(!button("cancelButton").visible)
        const confirm = button("confirmButton")
        compare(confirm.width, dialog.width - 48)
    }

    function test_confirmColours_data() {
        return [
            { tag: "normal", destructive: false, rest: Colors.green, hover: Colors.green },
            { tag: "destructive", destructive: true, rest: Colors.destructive, hover: Colors.destructiveHover },
        ]
    }

    function test_confirmColours(data) {
        openWith({ destructive: data.destructive })
        const confirm = button("confirmButton")
        mouseMove(dialog.contentItem, 1, 1)
        tryVerify(() => !confirm.hovered)
        compare(confirm.background.color, data.rest)
        compare(String(Colors.destructive), "#dc2626")
        mouseMove(confirm, confirm.width / 2, confirm.height / 2)
        tryVerify(() => confirm.hovered)
        compare(confirm.background.color, data.hover)
        compare(confirm.contentItem.color, Colors.white)
    }

    function test_extraContent() {
        const extra = Qt.createQmlObject('import QtQuick; Rectangle { implicitHeight: 30; implicitWidth: 50 }', tc)
        openWith({})
        const before = dialog.height
        dialog.close()
        tryVerify(() => !dialog.visible)
        dialog.extraContent = [extra]
        openWith({})
        compare(dialog.height, before + 30 + 16)
        dialog.extraContent = []
        extra.destroy()
    }
}
