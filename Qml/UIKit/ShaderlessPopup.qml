import QtQuick

// A kit popup's background where the window is drawn without shaders. The style gives
// menus and drop-down lists a shadow made by a layer effect, which Qt's software renderer
// cannot draw: it then leaves the whole background out, and the entries lie over the page.
// There the background has no layer, and an outline stands in for the shadow.
QtObject {
    id: fix

    // The popup's background, as the style made it.
    property Item background: null
    readonly property bool active: background !== null && background.GraphicsInfo.api === GraphicsInfo.Software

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
