import QtQuick
import QtQuick.Controls

// Opens a text field's right-click menu where the pointer is. Qt opens a text item's
// context menu at its text cursor, which a right click does not move: in read-only text,
// or after a click elsewhere, the menu showed at the end of the line. A tap this handler
// takes gets no context-menu event of its own; the menu key still opens the menu at the
// cursor.
TapHandler {
    // The field whose ContextMenu.menu opens.
    required property Item editor

    acceptedButtons: Qt.RightButton
    onTapped: point => editor.ContextMenu.menu.popup(editor, point.position)
}
