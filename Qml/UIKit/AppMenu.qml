import QtQuick
import QtQuick.Controls

// The program's menu: the style's menu, drawn whole on every renderer, and as wide as its
// widest entry (the style's menu is 200 px whatever its entries say, so a longer
// translation was cut), up to `maximumWidth`. Every menu of the screens, and every
// submenu, is one of these.
Menu {
    id: control

    property real maximumWidth: 440
    // Every entry: those declared, and those the menu makes for actions and submenus.
    readonly property var entries: {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(itemAt(i))
        return list
    }
    readonly property real widestEntry: {
        let widest = 0
        for (const entry of entries) {
            if (entry)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return widest
    }

    implicitWidth: Math.min(maximumWidth, Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                                   widestEntry + leftPadding + rightPadding))

    readonly property ShaderlessPopup shaderless: ShaderlessPopup {
        background: control.background
        entries: control.entries
    }
}
