import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// The search field over the saved transcript, with its match counter and the previous,
// next and close buttons. It grows in when opened and vanishes at once when closed.
Item {
    id: bar
    objectName: "searchBar"

    property bool active: false
    property string query: ""
    property int matchCount: 0
    property int currentMatchIndex: -1
    readonly property alias input: searchInput

    signal queryEdited(string text)
    signal nextRequested()
    signal previousRequested()
    signal closeRequested()

    visible: active
    clip: true
    implicitHeight: active ? 56 : 0
    opacity: active ? 1 : 0
    Behavior on implicitHeight {
        NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
    }
    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }

    component NavButton: Rectangle {
        id: nav
        property string label: ""
        property alias hovered: navMouse.containsMouse
        signal clicked()
        implicitWidth: 36
        implicitHeight: 36
        radius: 8
        border.width: 1
        border.color: Colors.border
        color: navMouse.containsMouse ? Colors.blueBg : "transparent"
        opacity: enabled ? 1 : 0.3
        Text {
            anchors.centerIn: parent
            text: nav.label
            font.family: Typography.fontFamily
            font.pixelSize: Typography.subheadingSize
            color: Colors.textPrimary
        }
        MouseArea {
            id: navMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: nav.clicked()
        }
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 44
        spacing: 12

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            color: Colors.white
            radius: 8
            border.width: 1
            border.color: Colors.borderLight

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8
                Image {
                    source: "qrc:/Images/General/Search.png"
                    sourceSize.width: 16
                    sourceSize.height: 16
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                }
                AppTextField {
                    id: searchInput
                    objectName: "searchInput"
                    Layout.fillWidth: true
                    // The style's placeholder floats above typed text; this one stays inside
                    // and names the field for assistive technology.
                    Accessible.name: searchHint.text
                    Text {
                        id: searchHint
                        objectName: "searchHint"
                        anchors.fill: parent
                        leftPadding: searchInput.leftPadding
                        rightPadding: searchInput.rightPadding
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        visible: searchInput.text.length === 0
                        text: qsTr("Search transcript…")
                        font: searchInput.font
                        color: Colors.textSecondary
                        Accessible.ignored: true
                    }
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    color: Colors.textPrimary
                    background: null
                    text: bar.query
                    onTextEdited: bar.queryEdited(text)
                    Keys.onReturnPressed: bar.nextRequested()
                    Keys.onEnterPressed: bar.nextRequested()
                    Keys.onEscapePressed: bar.closeRequested()
                }
                Rectangle {
                    objectName: "searchClearButton"
                    visible: bar.query.length > 0
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    radius: 10
                    color: Colors.borderLight
                    Image {
                        anchors.centerIn: parent
                        source: "qrc:/Images/General/Close.png"
                        sourceSize.width: 10
                        sourceSize.height: 10
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: bar.closeRequested()
                    }
                }
            }
        }

        Text {
            objectName: "matchCounter"
            visible: bar.matchCount > 0
            Layout.preferredWidth: 45
            text: (bar.currentMatchIndex + 1) + "/" + bar.matchCount
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            font.weight: Font.DemiBold
            color: Colors.textSecondary
        }

        NavButton {
            objectName: "previousMatchButton"
            label: "<"
            enabled: bar.matchCount > 0
            onClicked: bar.previousRequested()
        }
        NavButton {
            objectName: "nextMatchButton"
            label: ">"
            enabled: bar.matchCount > 0
            onClicked: bar.nextRequested()
        }
        Rectangle {
            objectName: "searchCloseButton"
            implicitWidth: 36
            implicitHeight: 36
            radius: 8
            border.width: 1
            border.color: Colors.border
            color: closeMouse.containsMouse ? "#FFE8D8" : "transparent"
            Image {
                anchors.centerIn: parent
                source: "qrc:/Images/General/Close.png"
                sourceSize.width: 14
                sourceSize.height: 14
            }
            MouseArea {
                id: closeMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.closeRequested()
            }
        }
    }
}
