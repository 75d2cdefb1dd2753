pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel
import "../UIKit"

// The Document tab: the transcript as editable text with its save state, or the live
// text while it is being written, or the notice in place of a transcript.
ColumnLayout {
    id: view

    // The review screen: the edit state and the operations on the text.
    required property var screen
    // The text on show and the live text, for the screen's loading and live rows.
    property alias text: documentTextArea.text
    readonly property alias liveText: liveDocumentText
    readonly property alias flickable: documentFlickable

    function scrollToEnd() {
        documentFlickable.contentY = Math.max(0, documentFlickable.contentHeight - documentFlickable.height)
    }

    visible: view.screen.activeTab === 1
    spacing: 12

    RowLayout {
        objectName: "documentStatusBar"
        visible: view.screen.activeTab === 1 && !view.screen.liveActive
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        Text {
            objectName: "saveStatusText"
            Layout.fillWidth: true
            text: view.screen.currentEditUnsaved ? qsTr("Changes not saved yet. Tolvan keeps trying.")
                                          : qsTr("All changes are saved automatically")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: view.screen.currentEditUnsaved ? Colors.warningText : Colors.textSecondary
        }
        AppButton {
            objectName: "resetToOriginalButton"
            text: qsTr("Reset to original")
            buttonType: AppButton.ButtonType.Tertiary
            visible: view.screen.currentRecordingHasEdits
            implicitHeight: 36
            onClicked: view.screen.resetToOriginal()
        }
    }

    // Document view.
    Rectangle {
        objectName: "documentView"
        visible: view.screen.activeTab === 1
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: Colors.surfaceLight
        radius: 12
        border.width: 1
        border.color: Colors.borderLight
        clip: true

        // Why there is no transcript to read or edit, as the Timestamps view says it.
        NoTranscriptNotice {
            screen: view.screen
            namePrefix: "document"
            viewEmpty: view.screen.liveDocumentShown || documentTextArea.length === 0
        }

        Flickable {
            id: documentFlickable
            objectName: "documentFlickable"
            anchors.fill: parent
            contentWidth: width
            contentHeight: (view.screen.liveDocumentShown ? liveDocumentText.implicitHeight
                                                   : documentTextArea.implicitHeight) + 32
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            // A reader at the end of the live text stays there as it grows: a long text
            // is laid out a part at a time, so its end moves again after the turn that
            // scrolled to it.
            property real previousContentHeight: 0
            onContentHeightChanged: {
                const wasAtEnd = contentY >= Math.max(0, previousContentHeight - height) - 1
                previousContentHeight = contentHeight
                if (view.screen.liveDocumentShown && wasAtEnd)
                    view.scrollToEnd()
            }

            AppTextArea {
                id: documentTextArea
                objectName: "documentTextArea"
                width: documentFlickable.width
                padding: 16
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                color: Colors.textPrimary
                background: null
                placeholderText: qsTr("No transcript available")
                readOnly: view.screen.transcriptionBusy
                visible: !view.screen.liveDocumentShown
                onTextChanged: view.screen.documentEdited()
            }

            AppTextArea {
                id: liveDocumentText
                objectName: "liveDocumentText"
                // Each batch of live text redraws only the lines in view, also while
                // the tab is hidden. (The editor gets this from its long text.)
                TextInView.enabled: true
                width: documentFlickable.width
                padding: 16
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                color: Colors.textPrimary
                background: null
                readOnly: true
                selectByMouse: true
                visible: view.screen.liveDocumentShown
            }
        }
    }
}
