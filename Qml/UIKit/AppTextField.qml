import QtQuick
import QtQuick.Controls

// The style's one-line text field with the kit's right-click menu.
TextField {
    id: control

    ContextMenu.menu: TextEditMenu {
        editor: control
    }
    TextMenuTap {
        editor: control
    }
}
