pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel
import "../UIKit"
import "../Components"

// The review screen's header: back button, the title (edited in place), date, the
// recording's folder, the Export chip and the side panel's toggle.
Rectangle {
    id: header
    objectName: "reviewHeader"

    property RecordingManager recordingManager: null
    property int recordingId: -1
    property Recording recording: null
    property bool showCloseButton: true
    property int folderId: 0
    property string folderName: ""
    // The library's folders, read when the folder menu opens.
    property var folders: []
    property bool exportEnabled: false
    property bool exporting: false
    property int chatTurnCount: 0
    property int selectedChatTurnCount: 0
    property bool includeChat: false
    property bool chatPanelVisible: true
    // What the header shows, for the exports.
    readonly property alias title: titleText.text
    readonly property alias dateLabel: dateText.text
    readonly property alias titleEditing: titleContainer.editing
    // The title edit belongs to the recording it was started on.
    property int titleEditRecordingId: -1

    signal closed()
    signal includeChatToggled()
    // "pdf", "docx", "txt" or "md".
    signal exportFormatChosen(string suffix)
    signal chatPanelToggled()
    signal newFolderRequested()
    // The library refused a title typed here; the title it holds is shown again.
    signal titleRefused()

    // The recording's title, unless an edit is under way: its title shows once that ends.
    function showTitle(title) {
        if (!titleContainer.editing)
            titleText.text = title
    }

    function beginTitleEdit() {
        titleEditRecordingId = recordingId
        titleField.text = titleText.text
        titleContainer.editing = true
        titleField.forceActiveFocus()
        titleField.selectAll()
    }

    function commitTitleEdit() {
        if (!titleContainer.editing)
            return
        titleContainer.editing = false
        const id = titleEditRecordingId
        titleEditRecordingId = -1
        const newTitle = titleField.text.trim()
        if (id === recordingId) {
            if (newTitle.length === 0 || newTitle === titleText.text)
                return
            // A failed store shows what the library holds, and says so.
            if (recordingManager.updateRecording(id, newTitle)) {
                titleText.text = newTitle
                return
            }
            if (recording)
                titleText.text = recordingManager.getRecording(id)?.title ?? recording.title
            titleRefused()
            return
        }
        // Started on a recording that is no longer shown: stored there, never here.
        const original = id >= 0 ? recordingManager.getRecording(id) : null
        const refused = original !== null && newTitle.length > 0 && newTitle !== original.title
                        && !recordingManager.updateRecording(id, newTitle)
        if (recording)
            titleText.text = recording.title
        if (refused)
            titleRefused()
    }

    function cancelTitleEdit() {
        titleContainer.editing = false
        titleEditRecordingId = -1
        if (recording)
            titleText.text = recording.title
    }
    Layout.fillWidth: true
    Layout.preferredHeight: Math.max(70, headerControls.implicitHeight + 16)
    color: Colors.white
    border.width: 1
    border.color: Colors.borderLight

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        spacing: 20

        Rectangle {
            objectName: "backButton"
            visible: header.showCloseButton
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: Colors.border
            Image {
                anchors.centerIn: parent
                source: "qrc:/Images/General/BackArrow.svg"
                sourceSize.width: 16
                sourceSize.height: 16
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: header.closed()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Item {
                id: titleContainer
                objectName: "titleContainer"
                property bool editing: false
                Layout.fillWidth: true
                Layout.preferredHeight: titleText.implicitHeight

                Rectangle {
                    visible: !titleContainer.editing && titleMouse.containsMouse
                    x: -4
                    y: -4
                    width: Math.min(titleText.implicitWidth, titleContainer.width) + 8
                    height: titleText.height + 8
                    radius: 4
                    color: "#0A000000"
                }
                Text {
                    id: titleText
                    objectName: "titleText"
                    width: parent.width
                    visible: !titleContainer.editing
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.sectionHeadingSize
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                }
                MouseArea {
                    id: titleMouse
                    anchors.fill: titleText
                    enabled: !titleContainer.editing
                    hoverEnabled: true
                    cursorShape: Qt.IBeamCursor
                    onClicked: header.beginTitleEdit()
                }
                AppTextField {
                    id: titleField
                    objectName: "titleField"
                    visible: titleContainer.editing
                    anchors.fill: parent
                    verticalAlignment: TextInput.AlignVCenter
                    leftPadding: 4
                    rightPadding: 4
                    topPadding: 0
                    bottomPadding: 0
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.sectionHeadingSize
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                    background: Rectangle {
                        color: "transparent"
                        border.width: 1
                        border.color: Colors.blue
                        radius: 4
                    }
                    onAccepted: header.commitTitleEdit()
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            header.commitTitleEdit()
                    }
                    Keys.onEscapePressed: header.cancelTitleEdit()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Text {
                    id: dateText
                    objectName: "dateText"
                    // A binding, so that a language switch rewrites it.
                    text: header.recording ? Dates.dayAndTime(header.recording.createdAt) : ""
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.captionSize
                    color: Colors.textSecondary
                }
                Rectangle {
                    id: folderChip
                    objectName: "folderChip"
                    implicitWidth: Math.min(260, folderRow.implicitWidth + 14)
                    implicitHeight: folderRow.implicitHeight + 6
                    // Narrower when the header is short of room; its name elides.
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    Layout.minimumWidth: Math.min(implicitWidth, 60)
                    radius: 6
                    border.width: 1
                    border.color: Colors.borderLight
                    color: folderMouse.containsMouse ? Colors.surfaceLight : "transparent"
                    RowLayout {
                        id: folderRow
                        anchors.fill: parent
                        anchors.leftMargin: 7
                        anchors.rightMargin: 7
                        spacing: 4
                        Text {
                            objectName: "folderChipText"
                            Layout.fillWidth: true
                            Layout.maximumWidth: 260 - 14 - 13
                            text: header.folderId > 0 ? header.folderName : qsTr("Add to folder")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            color: header.folderId > 0 ? Colors.textPrimary : Colors.textSecondary
                        }
                        Image {
                            source: "qrc:/Images/General/Chevron.svg"
                            sourceSize.width: 18
                            sourceSize.height: 18
                            Layout.preferredWidth: 9
                            Layout.preferredHeight: 9
                            opacity: 0.7
                        }
                    }
                    MouseArea {
                        id: folderMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            header.folders = header.recordingManager.folders()
                            recordingFolderMenu.popup(folderChip, 0, folderChip.height + 2)
                        }
                    }
                }
            }
        }

        RowLayout {
            id: headerControls
            spacing: 8

            ExportChip {
                id: exportChip
                Layout.minimumWidth: implicitWidth
                enabled: header.exportEnabled && !exporting
                exporting: header.exporting
                chatTurnCount: header.chatTurnCount
                selectedChatTurnCount: header.selectedChatTurnCount
                includeChat: header.includeChat
                onIncludeChatToggled: header.includeChatToggled()
                onFormatChosen: suffix => header.exportFormatChosen(suffix)
            }

            Rectangle {
                id: aiChatToggle
                objectName: "aiChatToggle"
                implicitHeight: 34
                implicitWidth: aiRow.implicitWidth + 20
                Layout.minimumWidth: implicitWidth
                radius: 8
                border.width: 1
                border.color: header.chatPanelVisible ? Colors.blue : Colors.border
                color: header.chatPanelVisible ? Colors.blueBg
                                             : (aiMouse.containsMouse ? Colors.surfaceLight : "transparent")
                Row {
                    id: aiRow
                    anchors.centerIn: parent
                    spacing: 6
                    Image {
                        source: "qrc:/Images/General/AI.svg"
                        sourceSize.width: 14
                        sourceSize.height: 14
                        opacity: header.chatPanelVisible ? 1 : 0.6
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        text: qsTr("AI chat")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        font.weight: Font.DemiBold
                        color: header.chatPanelVisible ? Colors.blue : Colors.textSecondary
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                MouseArea {
                    id: aiMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: header.chatPanelToggled()
                }
                ToolTip.visible: aiMouse.containsMouse
                ToolTip.delay: 600
                ToolTip.text: header.chatPanelVisible ? qsTr("Hide summary & chat") : qsTr("Show summary & chat")
            }
        }
    }

    FolderMenu {
        id: recordingFolderMenu
        folders: header.folders
        currentFolderId: header.folderId > 0 ? header.folderId : -2
        onChosen: folderId => header.recordingManager.setRecordingFolder(header.recordingId,
                                                                        folderId > 0 ? folderId : 0)
        onNewFolderRequested: header.newFolderRequested()
    }
}
