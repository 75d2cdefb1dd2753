pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// The bell of the notifications inbox with its unread badge and list. Shown only while
// the inbox holds something. Items stay tinted while the list is open and count as read
// once it closes. Notices come from the network: every text shows as plain text.
Rectangle {
    id: bell

    property var notificationManager: null

    readonly property var items: notificationManager ? notificationManager.items : []
    readonly property int unreadCount: notificationManager ? notificationManager.unreadCount : 0
    readonly property alias popup: notificationsPopup

    // The server's UTC time "yyyy-MM-dd HH:mm:ss" as the local day, written like every other
    // date of the window; nothing when it cannot be read.
    function noticeDate(createdAt) {
        const text = String(createdAt ?? "").trim()
        if (text === "")
            return ""
        const when = new Date(text.replace(" ", "T") + "Z")
        if (isNaN(when.getTime()))
            return ""
        return Dates.day(when)
    }

    objectName: "bellButton"
    visible: items.length > 0
    implicitWidth: 38
    implicitHeight: 38
    radius: 8
    color: notificationsPopup.visible ? Colors.iconBackground : (bellArea.containsMouse ? Colors.surfaceLight : "transparent")
    border.width: 1
    border.color: notificationsPopup.visible ? Colors.blue : Colors.border
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Notifications")

    Image {
        anchors.centerIn: parent
        source: "qrc:/Images/General/Bell.svg"
        sourceSize: Qt.size(18, 18)
        width: 18
        height: 18
    }

    MouseArea {
        id: bellArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (notificationsPopup.visible)
                notificationsPopup.close()
            else
                notificationsPopup.open()
        }
    }

    ToolTip.visible: bellArea.containsMouse && !notificationsPopup.visible
    ToolTip.delay: 600
    ToolTip.text: qsTr("Notifications")

    Rectangle {
        objectName: "unreadBadge"
        visible: bell.unreadCount > 0
        height: 16
        width: Math.max(16, badgeText.implicitWidth + 8)
        radius: 8
        color: Colors.red
        x: bell.width + 4 - width
        y: -4
        Text {
            id: badgeText
            objectName: "unreadBadgeText"
            anchors.centerIn: parent
            text: bell.unreadCount > 9 ? "9+" : String(bell.unreadCount)
            font.family: Typography.fontFamily
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: Colors.white
        }
    }

    Popup {
        id: notificationsPopup
        objectName: "notificationsPopup"
        x: bell.width - width
        y: bell.height + 8
        width: 360
        height: Math.min(440, list.contentHeight + 2)
        padding: 1
        background: Rectangle {
            color: Colors.white
            radius: 12
            border.width: 1
            border.color: Colors.borderLight
        }
        onClosed: {
            if (bell.notificationManager)
                bell.notificationManager.markAllRead()
        }

        contentItem: ListView {
            id: list
            objectName: "notificationsList"
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: bell.items
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                objectName: "notificationRow"
                width: ListView.view.width
                height: texts.implicitHeight + 24
                color: rowArea.containsMouse ? Colors.surfaceLight : (!modelData.read ? Colors.blueBg : "transparent")

                Rectangle {
                    visible: row.index > 0
                    x: 16
                    width: parent.width - 32
                    height: 1
                    color: Colors.borderLight
                }

                ColumnLayout {
                    id: texts
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 4
                    Text {
                        objectName: "noticeTitle"
                        Layout.fillWidth: true
                        text: row.modelData.title ?? ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        font.weight: Font.DemiBold
                        color: Colors.textPrimary
                    }
                    Text {
                        objectName: "noticeBody"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: row.modelData.body ?? ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        color: Colors.textSecondary
                    }
                    Text {
                        objectName: "noticeDate"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: bell.noticeDate(row.modelData.createdAt)
                        textFormat: Text.PlainText
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        color: Colors.textSecondary
                    }
                }

                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        const id = row.modelData.id
                        notificationsPopup.close()
                        if (bell.notificationManager)
                            bell.notificationManager.activate(id)
                    }
                }
            }
        }
    }
}
