import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import QtQuick.Templates as T
import "../UIKit"

// The frame of every confirmation and one-line question. Commit: confirm button or Return
// in the field. Cancel: cancel button, or Escape in the field of a dialog that is not
// dismissable. A dismissable dialog's Escape is the popup's own shortcut and takes the key
// ahead of the field, so it closes the dialog like a press outside, with neither signal.
Dialog {
    id: dialog

    property string message: ""
    property string confirmText: qsTranslate("AppDialog", "Confirm")
    property string cancelText: qsTranslate("AppDialog", "Cancel")
    property bool showCancel: true
    property bool dismissable: true
    property bool destructive: false
    property bool inputMode: false
    property bool inputAllowEmpty: false
    property string inputPlaceholder: ""
    property string inputValue: ""
    property alias extraContent: extraColumn.children

    signal confirmed(string text)
    signal cancelled()

    modal: true
    anchors.centerIn: parent
    width: 400
    padding: 0
    topPadding: 0
    bottomPadding: 0
    closePolicy: dismissable ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose

    function _commit() {
        const text = inputMode ? inputField.text.trim() : ""
        if (inputMode && text === "" && !inputAllowEmpty)
            return
        confirmed(text)
        close()
    }

    function _cancel() {
        cancelled()
        close()
    }

    onOpened: {
        // The field keeps its focus flag from an earlier showing; a dialog without input must
        // not hand it Return or Escape.
        if (!inputMode) {
            inputField.focus = false
            return
        }
        inputField.text = inputValue
        inputField.forceActiveFocus()
        inputField.selectAll()
    }

    Overlay.modal: Rectangle {
        color: Colors.overlayDark
    }

    background: Rectangle {
        color: Colors.white
        radius: 16
        border.width: 1
        border.color: Colors.borderLight
    }

    // Titles and messages may quote names and notices as written: never markup.
    header: Text {
        text: dialog.title
        textFormat: Text.PlainText
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
        bottomPadding: 0
        font.family: Typography.fontFamily
        font.pixelSize: Typography.subheadingSize
        font.weight: Font.DemiBold
        color: Colors.textPrimary
        wrapMode: Text.Wrap
    }

    contentItem: ColumnLayout {
        spacing: 0

        Text {
            objectName: "messageText"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            visible: dialog.message !== ""
            text: dialog.message
            textFormat: Text.PlainText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
            wrapMode: Text.Wrap
        }

        // A plain template field: the style's floating placeholder would sit on the frame.
        T.TextField {
            id: inputField
            objectName: "inputField"
            ContextMenu.menu: TextEditMenu {
                editor: inputField
            }
            TextMenuTap {
                editor: inputField
            }
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 16
            visible: dialog.inputMode
            implicitHeight: 40
            leftPadding: 12
            rightPadding: 12
            placeholderText: dialog.inputPlaceholder
            placeholderTextColor: Colors.textSecondary
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textPrimary
            selectionColor: Colors.blue
            selectedTextColor: Colors.white
            verticalAlignment: TextInput.AlignVCenter

            PlaceholderText {
                x: inputField.leftPadding
                width: inputField.width - inputField.leftPadding - inputField.rightPadding
                height: inputField.height
                text: inputField.placeholderText
                font: inputField.font
                color: inputField.placeholderTextColor
                verticalAlignment: inputField.verticalAlignment
                elide: Text.ElideRight
                visible: !inputField.length && !inputField.preeditText
            }

            background: Rectangle {
                color: Colors.white
                radius: 8
                border.width: 1
                border.color: inputField.activeFocus ? Colors.green : Colors.border
            }

            // Return only: the keypad's Enter does not commit.
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Return && !(event.modifiers & Qt.KeypadModifier)) {
                    event.accepted = true
                    dialog._commit()
                } else if (event.key === Qt.Key_Escape && !dialog.dismissable && dialog.inputMode) {
                    event.accepted = true
                    dialog._cancel()
                }
            }
        }

        ColumnLayout {
            id: extraColumn
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 16
            spacing: 8
            visible: children.length > 0
        }

        GridLayout {
            id: buttonRow
            objectName: "buttonRow"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 20
            Layout.bottomMargin: 24
            columnSpacing: 8
            rowSpacing: 8
            // Side by side while both labels fit in half the row, else one above the other,
            // so that no answer is cut short.
            readonly property real widestButton: Math.max(cancelButton.visible ? cancelButton.implicitWidth : 0,
                                                          confirmButton.implicitWidth)
            columns: !cancelButton.visible || widestButton <= (width - columnSpacing) / 2 ? 2 : 1

            // Equal preferred widths: the two buttons share the row equally.
            AppButton {
                id: cancelButton
                objectName: "cancelButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                buttonType: AppButton.ButtonType.Secondary
                text: dialog.cancelText
                visible: dialog.showCancel
                onClicked: dialog._cancel()
            }

            AppButton {
                id: confirmButton
                objectName: "confirmButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: dialog.confirmText
                onClicked: dialog._commit()

                background: Rectangle {
                    implicitHeight: 40
                    radius: 8
                    color: !dialog.destructive ? Colors.green
                                               : confirmButton.hovered ? Colors.destructiveHover
                                                                       : Colors.destructive
                }
                contentItem: Text {
                    text: confirmButton.text
                    color: Colors.white
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    font.weight: Typography.bodyWeight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
