import QtQuick
import QtQuick.Layouts
import Havrel
import "../UIKit"

// The short note after an export was written: the file's name and "Show in Folder".
// It stays until the user closes it, opens the folder, or the next export starts, and
// shows only with the recording it was made of.
Rectangle {
    id: note
    objectName: "exportSavedNote"

    // The written file's local path; empty hides the note.
    property string path: ""
    // The recording the file was made of, and the one the screen shows.
    property int recordingId: -1
    property int shownRecordingId: -1

    function show(savedPath, savedRecordingId) {
        path = savedPath
        recordingId = savedRecordingId
    }

    visible: path.length > 0 && recordingId === shownRecordingId
    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 20
    radius: 10
    color: Colors.textPrimary

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 14

        Text {
            objectName: "exportSavedText"
            Layout.maximumWidth: 360
            text: qsTr("Saved “%1”").arg(note.path.substring(note.path.lastIndexOf("/") + 1))
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.white
        }
        TextLink {
            objectName: "showInFolderLink"
            text: qsTr("Show in Folder")
            color: Colors.white
            font.weight: Font.DemiBold
            onClicked: {
                ReviewText.showInFolder(note.path)
                note.path = ""
            }
        }
        TextLink {
            objectName: "exportSavedClose"
            text: "✕"
            color: Colors.white
            Accessible.name: qsTr("Close")
            onClicked: note.path = ""
        }
    }
}
