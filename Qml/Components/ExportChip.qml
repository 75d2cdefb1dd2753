pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import "../UIKit"

// The header's Export chip and its menu: the four formats and, when there is a chat, the
// choice to include it.
Rectangle {
    id: chip
    objectName: "exportChip"

    property bool exporting: false
    property int chatTurnCount: 0
    property int selectedChatTurnCount: 0
    property bool includeChat: false

    signal includeChatToggled()
    // "pdf", "docx", "txt" or "md".
    signal formatChosen(string suffix)

    readonly property alias menu: exportMenu

    implicitHeight: 34
    implicitWidth: chipRow.implicitWidth + 20
    radius: 8
    border.width: 1
    border.color: Colors.border
    color: chipMouse.containsMouse && enabled ? Colors.surfaceLight : "transparent"
    opacity: enabled ? 1 : 0.5

    Row {
        id: chipRow
        anchors.centerIn: parent
        spacing: 6
        Image {
            source: "qrc:/Images/General/Export.svg"
            sourceSize.width: 28
            sourceSize.height: 28
            width: 14
            height: 14
            fillMode: Image.PreserveAspectFit
            opacity: 0.8
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "exportChipText"
            text: chip.exporting ? qsTr("Exporting…") : qsTr("Export")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.weight: Font.DemiBold
            color: Colors.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        id: chipMouse
        objectName: "exportChipMouse"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: exportMenu.popup(chip, 0, chip.height + 2)
    }
    // Not over the menu the click just opened.
    ToolTip.visible: chipMouse.containsMouse && enabled && !exportMenu.visible
    ToolTip.delay: 600
    ToolTip.text: qsTr("Export to TXT, PDF, MD")

    AppMenu {
        id: exportMenu
        objectName: "exportMenu"
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        width: Math.max(chip.width, widest)
        readonly property real widest: {
            let w = 0
            for (let i = 0; i < count; ++i) {
                const item = itemAt(i)
                if (item && item.visible)
                    w = Math.max(w, item.implicitWidth)
            }
            return w
        }

        // Not a menu item: a click on it leaves the menu open.
        CheckDelegate {
            id: includeChatItem
            objectName: "includeChatItem"
            width: exportMenu.width
            visible: chip.chatTurnCount > 0
            height: visible ? implicitHeight : 0
            font: exportMenu.font
            checked: chip.includeChat
            text: chip.selectedChatTurnCount > 0
                  ? qsTr("Include AI chat (%Ln selected)", "", chip.selectedChatTurnCount)
                  : qsTr("Include AI chat")
            // The mark always shows the stored choice; the box never flips itself.
            onToggled: {
                checked = Qt.binding(() => chip.includeChat)
                chip.includeChatToggled()
            }
        }
        MenuSeparator {
            visible: chip.chatTurnCount > 0
            height: visible ? implicitHeight : 0
        }
        MenuItem {
            objectName: "exportPdfItem"
            text: qsTr("PDF (.pdf)")
            onTriggered: chip.formatChosen("pdf")
        }
        MenuItem {
            objectName: "exportDocxItem"
            text: qsTr("Word (.docx)")
            onTriggered: chip.formatChosen("docx")
        }
        MenuItem {
            objectName: "exportTxtItem"
            text: qsTr("Plain text (.txt)")
            onTriggered: chip.formatChosen("txt")
        }
        MenuItem {
            objectName: "exportMdItem"
            text: qsTr("Markdown (.md)")
            onTriggered: chip.formatChosen("md")
        }
    }
}
