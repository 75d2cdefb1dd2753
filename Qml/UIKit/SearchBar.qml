import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Templates as T

// The library's search field. Escape clears the text first and leaves the field second,
// like a system search field.
Rectangle {
    id: root

    property alias placeholderText: field.placeholderText
    property alias text: field.text

    // The width at which the whole hint shows.
    readonly property real hintFitWidth: placeholder.implicitWidth + row.anchors.leftMargin + row.anchors.rightMargin + 40

    signal searchTextChanged(string text)

    implicitWidth: 320
    implicitHeight: 48
    color: Colors.white
    border.width: 1
    border.color: Colors.borderLight
    radius: 8

    Row {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            sourceSize: Qt.size(16, 16)
            source: "qrc:/Images/General/Search.png"
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }

        // A plain template field: the style's floating placeholder does not belong in a bar.
        T.TextField {
            id: field
            objectName: "searchField"
            ContextMenu.menu: TextEditMenu {
                editor: field
            }
            TextMenuTap {
                editor: field
            }
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 40
            implicitHeight: Math.max(contentHeight, placeholder.implicitHeight) + topPadding + bottomPadding
            padding: 0
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textPrimary
            placeholderTextColor: Colors.textSecondary
            selectionColor: Colors.blue
            selectedTextColor: Colors.white
            verticalAlignment: TextInput.AlignVCenter
            background: null

            PlaceholderText {
                id: placeholder
                width: field.width
                height: field.height
                text: field.placeholderText
                font: field.font
                color: field.placeholderTextColor
                verticalAlignment: field.verticalAlignment
                elide: Text.ElideRight
                visible: !field.length && !field.preeditText
            }

            onTextChanged: root.searchTextChanged(text)

            Keys.onEscapePressed: event => {
                if (field.length > 0)
                    field.clear()
                else
                    field.focus = false
                event.accepted = true
            }
        }
    }
}
