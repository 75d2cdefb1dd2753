import QtQuick
import QtQuick.Controls

// The program's menu: the style's menu, drawn whole on every renderer. Every menu of the
// screens, and every submenu, is one of these.
Menu {
    id: control

    readonly property ShaderlessPopup shaderless: ShaderlessPopup {
        background: control.background
    }
}
