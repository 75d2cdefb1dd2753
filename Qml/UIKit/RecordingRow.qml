pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The list entry of one recording: icon, title cell, then fixed Date, Duration and Status
// columns and the "..." menu button. Column headers line up only if laid out the same way:
// 16 px insets and spacing, a 36 px icon cell, a title cell with preferred width 0, stretch 1
// and minimum 120, the three column widths, and a 28 px button cell.
Rectangle {
    id: row

    property string title: ""
    property string subtitle: ""
    property string dateText: ""
    property string durationText: ""
    property bool hasTranscription: false
    property bool hasSummary: false
    // Queued or being transcribed: a transcription cannot be asked for now.
    property bool transcribing: false
    property string statusText: ""
    property string recordingType: "transcription"
    property var folders: []
    property int folderId: 0
    property int dateWidth: 150
    // Where the list is narrow the Date column gives its width to the title: the second
    // line under the title already gives the date.
    property bool dateShown: true
    property int durationWidth: 110
    property int statusWidth: 230

    signal clicked()
    signal deleteClicked()
    signal renameClicked()
    signal transcribeClicked()
    signal moveToFolder(int folderId)
    signal newFolderForMove()

    implicitWidth: 800
    implicitHeight: 64
    color: rowArea.containsMouse ? Colors.surfaceLight : Colors.white

    MouseArea {
        id: rowArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }

    // A line along the bottom instead of a frame: a box around every row is noise at this density.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Colors.borderLight
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16

        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignVCenter
            radius: 8
            color: Colors.iconBackground

            Image {
                anchors.centerIn: parent
                width: 18
                height: 18
                // The pictures are 512 px: decoded at the size shown, not 1 MB each.
                sourceSize: Qt.size(18, 18)
                source: row.recordingType === "meeting" ? "qrc:/Images/General/AppRecording.png"
                                                        : "qrc:/Images/General/MicrophoneRecording.png"
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
        }

        // Preferred width 0 keeps a long title from widening the cell, so the columns after it
        // stay aligned from row to row; the stretch factor hands it the free width.
        ColumnLayout {
            objectName: "titleCell"
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.horizontalStretchFactor: 1
            Layout.minimumWidth: 120
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Text {
                objectName: "titleText"
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                font.weight: Font.DemiBold
                color: Colors.textPrimary
                elide: Text.ElideRight
            }

            Text {
                Layout.fillWidth: true
                text: row.subtitle
                textFormat: Text.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize
                color: Colors.textSecondary
                elide: Text.ElideRight
            }
        }

        Text {
            objectName: "dateCell"
            visible: row.dateShown
            Layout.preferredWidth: row.dateWidth
            Layout.alignment: Qt.AlignVCenter
            text: row.dateText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Text {
            objectName: "durationCell"
            Layout.preferredWidth: row.durationWidth
            Layout.alignment: Qt.AlignVCenter
            text: row.durationText
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        // A chip such as "Transcribed" beside "Summarizing…" would contradict it: the label
        // replaces the chips.
        RowLayout {
            objectName: "statusCell"
            Layout.preferredWidth: row.statusWidth
            Layout.maximumWidth: row.statusWidth
            Layout.alignment: Qt.AlignVCenter
            spacing: 6

            // Two lines where a language needs them, inside the column.
            Text {
                objectName: "statusText"
                visible: row.statusText !== ""
                Layout.fillWidth: true
                text: row.statusText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize
                color: Colors.info
            }

            StatusChip {
                objectName: "transcribedChip"
                visible: row.statusText === "" && row.hasTranscription
                label: qsTranslate("RecordingRow", "Transcribed")
                tint: Colors.green
                background: Colors.greenBg
            }

            StatusChip {
                objectName: "summarizedChip"
                visible: row.statusText === "" && row.hasSummary
                label: qsTranslate("RecordingRow", "Summarized")
                tint: Colors.blue
                background: Colors.blueBg
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.horizontalStretchFactor: 1
            }
        }

        Rectangle {
            id: menuButton
            objectName: "menuButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignVCenter
            radius: 6
            color: menuArea.containsMouse ? Colors.borderLight : "transparent"

            Text {
                anchors.centerIn: parent
                text: "..."
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                font.weight: Font.DemiBold
                color: Colors.textSecondary
            }

            MouseArea {
                id: menuArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    // Built on demand and destroyed on close: a long list holds no menus.
                    const menu = rowMenu.createObject(menuButton) as Menu
                    menu.closed.connect(menu.destroy)
                    menu.popup()
                }
            }

            Component {
                id: rowMenu

                AppMenu {
                    objectName: "recordingRowMenu"
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.captionSize

                    MenuItem {
                        objectName: "transcribeItem"
                        enabled: !row.transcribing
                        text: row.hasTranscription ? qsTranslate("RecordingRow", "Transcribe again…")
                                                   : qsTranslate("RecordingRow", "Transcribe…")
                        onTriggered: row.transcribeClicked()
                    }

                    MenuItem {
                        text: qsTranslate("RecordingRow", "Rename")
                        onTriggered: row.renameClicked()
                    }

                    FolderMenu {
                        title: qsTranslate("RecordingRow", "Move to folder")
                        folders: row.folders
                        currentFolderId: row.folderId > 0 ? row.folderId : -2
                        onChosen: id => row.moveToFolder(id > 0 ? id : 0)
                        onNewFolderRequested: row.newFolderForMove()
                    }

                    MenuItem {
                        text: qsTranslate("RecordingRow", "Delete")
                        onTriggered: row.deleteClicked()
                    }
                }
            }
        }
    }
}
