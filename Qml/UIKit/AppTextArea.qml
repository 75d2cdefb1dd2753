import QtQuick
import QtQuick.Controls

// The style's multi-line text field with the kit's right-click menu.
TextArea {
    id: control

    ContextMenu.menu: TextEditMenu {
        editor: control
    }
    TextMenuTap {
        editor: control
    }
}
