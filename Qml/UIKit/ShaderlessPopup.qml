import QtQuick

// A kit popup's background where the window is drawn without shaders. The style gives
// menus and drop-down lists a shadow made by a layer effect, which Qt's software renderer
// cannot draw: it then leaves the whole background out, and the entries lie over the page.
// There the background has no layer, and an outline stands in for the shadow.
// The style's ripple on an entry (a disc under the pointer while it hovers or presses)
// loses its place on that renderer whenever it changes: it was drawn in the window's
// top-left corner. There the ripples are hidden; the entry's highlight still shows.
QtObject {
    id: fix

    // The popup's background, as the style made it.
    property Item background: null
    // The popup's entries (a menu's items).
    property var entries: []
    readonly property bool active: background !== null && background.GraphicsInfo.api === GraphicsInfo.Software

    function quietRipples() {
        if (!active)
            return
        for (let i = 0; i < entries.length; ++i)
            quietRipple(entries[i])
    }

    // The ripple is what the style puts inside an entry's background.
    function quietRipple(entry) {
        if (!entry || !entry.background)
            return
        for (const inside of entry.background.children)
            inside.visible = false
    }

    onActiveChanged: quietRipples()
    onEntriesChanged: quietRipples()

    readonly property list<Binding> bindings: [
        Binding {
            target: fix.background
            property: "layer.enabled"
            value: false
            when: fix.active
        },
        Binding {
            target: fix.background
            property: "border.width"
            value: 1
            when: fix.active
        },
        Binding {
            target: fix.background
            property: "border.color"
            value: Colors.border
            when: fix.active
        }
    ]
}
