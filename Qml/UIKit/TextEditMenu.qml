import QtQuick
import QtQuick.Controls

// A text field's right-click menu: undo, redo, cut, copy, paste, delete and select all,
// each usable as the style's own menu has it. The style's menu is drawn with a layer
// effect that Qt's software renderer shows as a black box; this one is the kit's menu,
// drawn whole on every renderer, and speaks the interface's language.
AppMenu {
    id: menu

    // The TextField or TextArea the menu edits.
    required property Item editor

    readonly property bool _editable: !editor.readOnly
    readonly property bool _selected: editor.selectedText.length > 0

    Action {
        text: qsTr("Undo")
        shortcut: StandardKey.Undo
        enabled: menu.editor.canUndo
        onTriggered: menu.editor.undo()
    }
    Action {
        text: qsTr("Redo")
        shortcut: StandardKey.Redo
        enabled: menu.editor.canRedo
        onTriggered: menu.editor.redo()
    }
    MenuSeparator {}
    Action {
        text: qsTr("Cut")
        shortcut: StandardKey.Cut
        enabled: menu._editable && menu._selected
        onTriggered: menu.editor.cut()
    }
    Action {
        text: qsTr("Copy")
        shortcut: StandardKey.Copy
        enabled: menu._selected
        onTriggered: menu.editor.copy()
    }
    Action {
        text: qsTr("Paste")
        shortcut: StandardKey.Paste
        enabled: menu._editable
        onTriggered: menu.editor.paste()
    }
    Action {
        text: qsTr("Delete")
        shortcut: StandardKey.Delete
        enabled: menu._editable && menu._selected
        onTriggered: menu.editor.remove(menu.editor.selectionStart, menu.editor.selectionEnd)
    }
    MenuSeparator {}
    Action {
        text: qsTr("Select All")
        shortcut: StandardKey.SelectAll
        onTriggered: menu.editor.selectAll()
    }
}
