pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The drop-down list. Models may be plain string lists, lists of objects or maps with a
// textRole field, or item models with a textRole role.
ComboBox {
    id: control

    readonly property int rowHeight: 32

    implicitHeight: 32
    // The style adds 6 px above and below the visible box; the height given is the height seen.
    topInset: 0
    bottomInset: 0

    font.family: Typography.fontFamily
    font.pixelSize: pixelSizeFor(displayText)

    // A name in Devanagari (Hindi among the spoken languages) at the size that matches
    // the names around it (Typography.devanagariScale).
    function pixelSizeFor(text) {
        return /[\u0900-\u097F]/.test(text ?? "") ? Math.round(Typography.bodySize * Typography.devanagariScale)
                                                   : Typography.bodySize
    }

    function entryText(entry) {
        if (!entry)
            return ""
        const data = entry.modelData
        // A row of an item model also offers itself as modelData; its text is the display role.
        if (textRole === "")
            return data !== undefined && (data === null || typeof data !== "object") ? data : entry.display
        if (data !== undefined && data !== null && typeof data === "object"
                && data[textRole] !== undefined)
            return data[textRole]
        return entry[textRole]
    }

    // Drawn whole where the window has no shaders.
    readonly property ShaderlessPopup shaderless: ShaderlessPopup {
        background: control.popup.background
    }

    delegate: ItemDelegate {
        id: row

        required property var model
        required property int index

        width: ListView.view ? ListView.view.width : control.width
        height: control.rowHeight
        highlighted: control.highlightedIndex === index
        // The style's ripple is drawn out of place on the software renderer (see ShaderlessPopup).
        readonly property bool shaderless: GraphicsInfo.api === GraphicsInfo.Software
        onShaderlessChanged: if (shaderless) control.shaderless.quietRipple(row)
        Component.onCompleted: if (shaderless) control.shaderless.quietRipple(row)

        contentItem: Text {
            text: control.entryText(row.model) ?? ""
            font.family: control.font.family
            font.pixelSize: control.pixelSizeFor(text)
            font.weight: row.index === control.currentIndex ? Font.DemiBold : Font.Normal
            color: Colors.textPrimary
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
