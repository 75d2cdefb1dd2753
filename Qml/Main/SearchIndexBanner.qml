pragma ComponentBehavior: Bound
import QtQuick
import Havrel
import "../UIKit"

// The strip that shows the search index being made anew after damage was found: how
// far it is, and that searching goes on meanwhile; or, when that failed, why search
// stays slower until the next start tries again. It takes no height while hidden.
Rectangle {
    id: banner

    required property var window

    readonly property var manager: window.recordingManager
    readonly property int progress: manager ? manager.searchIndexRepairProgress : -1
    readonly property int failure: manager ? manager.searchIndexRepairFailure : RecordingManager.NoFailure
    readonly property bool failed: progress < 0 && failure !== RecordingManager.NoFailure

    function failureText(failure: int): string {
        switch (failure) {
        case RecordingManager.DiskFull:
            return qsTr("The disk is full.")
        case RecordingManager.NotWritable:
            return qsTr("The library folder cannot be written to.")
        case RecordingManager.DiskError:
            return qsTr("The library file could not be read or written.")
        case RecordingManager.Busy:
            return qsTr("Another program kept the library busy.")
        default:
            return qsTr("An unexpected error stopped it.")
        }
    }

    visible: window.currentScreen === "home" && (progress >= 0 || failed)
    implicitHeight: visible ? texts.implicitHeight + 16 : 0
    color: failed ? Colors.orangeBg : Colors.blueBg

    // The bold first text and the note share a line where both fit; else each wraps on
    // lines of its own, so a longer language loses none of either at the window's least
    // width.
    Flow {
        id: texts
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 2

        Text {
            objectName: "searchIndexProgress"
            width: Math.min(implicitWidth, texts.width)
            rightPadding: 6
            text: banner.failed ? qsTr("The search index could not be repaired.") + " " + banner.failureText(banner.failure)
                                : qsTr("Repairing the search index\u2026 %1%").arg(banner.progress)
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.weight: Font.DemiBold
            color: banner.failed ? Colors.orange : Colors.blue
        }
        Text {
            objectName: "searchIndexNote"
            width: Math.min(implicitWidth, texts.width)
            text: banner.failed ? qsTr("Search still finds every recording, only more slowly. Tolvan tries again at its next start.")
                                : qsTr("Search still finds every recording meanwhile, only more slowly.")
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: banner.failed ? Colors.orange : Colors.blue
        }
    }
}
