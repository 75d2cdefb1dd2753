pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel
import "../UIKit"

// The window's top bar: brand, recording state, "New Recording" and the settings toggle.
Rectangle {
    id: bar

    required property var window

    implicitHeight: 72
    color: Colors.white
    border.width: 1
    border.color: Colors.borderLight

    readonly property bool _idle: !window.audioManager.isActive && !window.audioManager.isFinalizing

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 20
        spacing: 16

        Image {
            id: brand
            objectName: "brandImage"
            source: "qrc:/Logo"
            sourceSize: Qt.size(130, 34)
            Layout.preferredWidth: 130
            Layout.preferredHeight: 34
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            fillMode: Image.PreserveAspectFit

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.window.showScreen("home")
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Row {
            objectName: "recordingCaption"
            spacing: 8
            visible: !bar.window.audioManager.isActive
            Layout.alignment: Qt.AlignVCenter

            Rectangle {
                width: 8
                height: 8
                radius: 4
                anchors.verticalCenter: parent.verticalCenter
                color: bar.window.audioManager.isFinalizing ? Colors.warning : Colors.success
            }
            Text {
                objectName: "recordingCaptionText"
                text: bar.window.audioManager.isFinalizing ? qsTr("Saving recording…") : qsTr("Ready to record")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize
                color: Colors.textSecondary
            }
        }

        // Drawn by itself: the blue fill and the caret are not an AppButton style. Every
        // click opens the menu; there is no default start.
        Rectangle {
            id: newRecordingButton
            objectName: "newRecordingButton"
            Layout.preferredHeight: 42
            Layout.preferredWidth: content.implicitWidth + 32
            Layout.alignment: Qt.AlignVCenter
            radius: 10
            enabled: bar._idle
            opacity: enabled ? 1 : 0.5
            color: newRecordingArea.containsMouse ? Qt.darker(Colors.blue, 1.12) : Colors.blue
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("New Recording")

            RowLayout {
                id: content
                anchors.centerIn: parent
                spacing: 10
                Image {
                    source: "qrc:/Images/General/PlusLight.svg"
                    sourceSize: Qt.size(16, 16)
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                }
                Text {
                    text: qsTr("New Recording")
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    font.weight: Font.DemiBold
                    color: Colors.white
                }
                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22
                    color: Colors.white
                    opacity: 0.35
                }
                Image {
                    source: "qrc:/Images/General/ChevronLight.svg"
                    sourceSize: Qt.size(12, 12)
                    Layout.preferredWidth: 12
                    Layout.preferredHeight: 12
                }
            }

            MouseArea {
                id: newRecordingArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: newRecordingMenu.popup(newRecordingButton, 0, newRecordingButton.height + 6)
            }
        }

        NotificationsBell {
            notificationManager: bar.window.notificationManager
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            Layout.alignment: Qt.AlignVCenter
        }

        // Settings toggle: library and settings alternate.
        Rectangle {
            id: settingsToggle
            objectName: "settingsToggle"
            readonly property bool current: bar.window.currentScreen === "settings"
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            Layout.alignment: Qt.AlignVCenter
            radius: 8
            border.width: 1
            border.color: current ? Colors.blue : Colors.border
            color: current ? Colors.iconBackground : (settingsArea.containsMouse ? Colors.surfaceLight : "transparent")
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Settings")

            Image {
                anchors.centerIn: parent
                source: "qrc:/Images/General/Settings.svg"
                sourceSize: Qt.size(18, 18)
                width: 18
                height: 18
            }

            MouseArea {
                id: settingsArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.window.showScreen(settingsToggle.current ? "home" : "settings")
            }

            ToolTip.visible: settingsArea.containsMouse
            ToolTip.delay: 600
            ToolTip.text: qsTr("Settings")
        }
    }

    AppMenu {
        id: newRecordingMenu
        objectName: "newRecordingMenu"
        width: Math.max(320, implicitWidth)

        component Entry: MenuItem {
            id: entry
            required property string iconSource
            required property string title
            required property string line
            implicitHeight: 62
            text: title
            contentItem: RowLayout {
                spacing: 12
                Image {
                    source: entry.iconSource
                    sourceSize: Qt.size(20, 20)
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    Text {
                        objectName: "entryTitle"
                        text: entry.title
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        font.weight: Font.DemiBold
                        color: Colors.textPrimary
                    }
                    Text {
                        objectName: "entryLine"
                        text: entry.line
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        color: Colors.textSecondary
                    }
                }
            }
        }

        Entry {
            objectName: "recordMicrophoneEntry"
            iconSource: "qrc:/Images/General/MicrophoneRecording.png"
            title: qsTr("Record Microphone")
            line: qsTr("Capture from your microphone")
            onTriggered: bar.window.handleStartMicRecording()
        }
        Entry {
            objectName: "recordFromAppEntry"
            iconSource: "qrc:/Images/General/AppRecording.png"
            title: qsTr("Record from App")
            line: qsTr("Record audio from any app")
            onTriggered: bar.window.handleStartRecording()
        }
        Entry {
            objectName: "importFilesEntry"
            iconSource: "qrc:/Images/General/FolderSettings.svg"
            title: qsTr("Import Files")
            line: qsTr("Add audio or video files")
            onTriggered: bar.window.openImportAudio()
        }
    }
}
