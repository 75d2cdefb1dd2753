pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Effects
import QtQuick.Layouts
import Havrel
import "../UIKit"

// A full page of the recordings waiting in the processing queue, one card each with its
// two stages. It shows any model of recordings it is given, queued rows only, oldest
// first; the queue and the speaker engine give the live stage and progress.
Rectangle {
    id: view

    property var recordingProxyModel: null
    property var processingQueueManager: null
    property var diarizationManager: null
    // The main window: a stage that waits on a model says why in the words of the
    // library's rows (its queueStageWaitText).
    property var mainWindow: null

    readonly property int currentRecordingId: processingQueueManager ? processingQueueManager.currentRecordingId : -1
    readonly property string queueStage: processingQueueManager ? processingQueueManager.currentStage : "idle"

    color: Colors.white

    // The two stages and the card of one row: {first, firstProgress, second, secondProgress,
    // overall}. A stage that runs now shows its progress even when an earlier result exists
    // (a re-run).
    function stageStates(recordingId, hasTranscription, hasSummary) {
        const stage = recordingId === currentRecordingId ? queueStage : ""
        const queue = processingQueueManager
        let first = "waiting"
        let firstProgress = 0
        if (stage === "diarization") {
            first = "processing"
            firstProgress = diarizationManager ? diarizationManager.progress : 0
        } else if (stage === "transcription") {
            first = "processing"
            firstProgress = queue ? queue.transcriptionProgress : 0
        } else if (hasTranscription) {
            first = "completed"
            firstProgress = 100
        }
        let second = "waiting"
        let secondProgress = 0
        if (stage === "summary") {
            second = "processing"
            secondProgress = queue ? queue.summaryProgress : 0
        } else if (hasSummary) {
            second = "completed"
            secondProgress = 100
        }
        const running = first === "processing" || second === "processing"
        return {"first": first, "firstProgress": firstProgress, "second": second, "secondProgress": secondProgress,
                "overall": hasTranscription && hasSummary && !running ? "completed" : "processing"}
    }

    Component.onCompleted: {
        if (recordingProxyModel) {
            recordingProxyModel.filterMode = 1
            recordingProxyModel.setSortByField("queuedAt", true)
        }
    }

    component ProcessingStage: ColumnLayout {
        id: stageRow
        property string stageName: ""
        property string stageStatus: "waiting"
        property int stageProgress: 0
        // Why a waiting stage waits, when a model holds it up; empty while it waits its turn.
        property string waitText: ""
        // Three fifths of the card's inner width, which its contents do not change.
        property int reasonWidth: 300
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Text {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                text: stageRow.stageName
                elide: Text.ElideRight
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                font.weight: Font.DemiBold
                color: Colors.textPrimary
            }
            // A reason ("Waiting for the speech model, whose file can't be used") wraps
            // within three fifths of the row, beside the stage's name.
            Text {
                objectName: "stageStatusText"
                Layout.maximumWidth: stageRow.reasonWidth
                Layout.alignment: Qt.AlignTop
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: stageRow.stageStatus === "completed" ? qsTr("Done")
                      : stageRow.stageStatus === "processing" ? qsTr("%1%").arg(stageRow.stageProgress)
                      : stageRow.waitText !== "" ? stageRow.waitText : qsTr("Waiting")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize
                color: stageRow.stageStatus === "completed" ? Colors.green
                       : stageRow.stageStatus === "processing" ? Colors.blue : Colors.textSecondary
            }
        }
        Rectangle {
            id: track
            Layout.fillWidth: true
            implicitHeight: 6
            radius: 3
            color: Colors.borderLight
            // The share animates, not the width: a card that is laid out again does not
            // slide its bars.
            Rectangle {
                objectName: "stageFill"
                property real share: stageRow.stageStatus === "completed" ? 1
                                     : stageRow.stageStatus === "processing" ? Math.max(0, Math.min(100, stageRow.stageProgress)) / 100
                                                                             : 0
                height: parent.height
                radius: 3
                color: stageRow.stageStatus === "completed" ? Colors.green : Colors.blue
                width: track.width * share
                Behavior on share {
                    NumberAnimation {
                        duration: 300
                    }
                }
            }
        }
    }

    component ProcessingItem: Rectangle {
        id: card
        required property int id
        required property string title
        required property var createdAt
        required property bool hasTranscription
        required property bool hasSummary
        readonly property bool isCurrentlyProcessing: view.currentRecordingId === id
        readonly property string currentStage: isCurrentlyProcessing ? view.queueStage : ""
        readonly property var stageInfo: view.stageStates(id, hasTranscription, hasSummary)
        readonly property bool completed: stageInfo.overall === "completed"
        readonly property int reasonWidth: Math.round(Math.max(0, width - 48) * 0.6)

        function waitText(stage, status) {
            return status === "waiting" && view.mainWindow ? view.mainWindow.queueStageWaitText(stage, id, hasTranscription)
                                                           : ""
        }

        objectName: "processingItem"
        implicitHeight: 240
        radius: 16
        color: Colors.white
        border.width: 1
        border.color: Colors.borderLight
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: MultiEffect {
            shadowEnabled: true
            shadowColor: Colors.shadowBlack
            shadowBlur: 0.15
            shadowVerticalOffset: 4
        }
        PlainShadow {
            radius: 16
            color: Colors.shadowBlack
            verticalOffset: 4
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 20

            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                Rectangle {
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    radius: 12
                    color: card.completed ? Colors.greenBg : Colors.blueBg
                    Text {
                        objectName: "badgeText"
                        anchors.centerIn: parent
                        text: card.completed ? qsTr("OK") : "..."
                        font.family: Typography.fontFamily
                        font.pixelSize: 24
                        color: card.completed ? Colors.green : Colors.blue
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: card.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.subheadingSize
                        font.weight: Font.DemiBold
                        color: Colors.textPrimary
                    }
                    Text {
                        text: Dates.dayAndTime(card.createdAt)
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        color: Colors.textSecondary
                    }
                }
                Rectangle {
                    Layout.preferredWidth: 100
                    Layout.preferredHeight: 32
                    radius: 6
                    color: card.completed ? Colors.greenBg : Colors.blueBg
                    Text {
                        objectName: "statusPillText"
                        anchors.centerIn: parent
                        text: card.completed ? qsTr("Completed") : qsTr("Processing")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        font.weight: Font.DemiBold
                        color: card.completed ? Colors.green : Colors.blue
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 16
                ProcessingStage {
                    objectName: "transcriptionStage"
                    Layout.fillWidth: true
                    stageName: qsTr("Whisper Transcription")
                    stageStatus: card.stageInfo.first
                    stageProgress: card.stageInfo.firstProgress
                    waitText: card.waitText("transcription", stageStatus)
                    reasonWidth: card.reasonWidth
                }
                ProcessingStage {
                    objectName: "summaryStage"
                    Layout.fillWidth: true
                    stageName: qsTr("AI Summary")
                    stageStatus: card.stageInfo.second
                    stageProgress: card.stageInfo.secondProgress
                    waitText: card.waitText("summary", stageStatus)
                    reasonWidth: card.reasonWidth
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 140
            color: Colors.white
            border.width: 1
            border.color: Colors.borderLight

            ColumnLayout {
                anchors.fill: parent
                anchors.leftMargin: 40
                anchors.rightMargin: 40
                anchors.topMargin: 20
                anchors.bottomMargin: 20
                spacing: 16

                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Processing Queue")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.sectionHeadingSize
                        font.weight: Font.DemiBold
                        color: Colors.textPrimary
                    }
                    Text {
                        objectName: "queueItemCount"
                        text: qsTr("%Ln item(s)", "", view.recordingProxyModel ? view.recordingProxyModel.count : 0)
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        color: Colors.textSecondary
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16
                    SearchBar {
                        objectName: "queueSearchBar"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search by title or date…")
                        onSearchTextChanged: text => {
                            if (view.recordingProxyModel)
                                view.recordingProxyModel.searchText = text
                        }
                    }
                    AppButton {
                        id: sortButton
                        objectName: "queueSortButton"
                        property bool sortAscending: true
                        buttonType: AppButton.ButtonType.Secondary
                        text: sortAscending ? qsTr("Oldest First") : qsTr("Newest First")
                        onClicked: {
                            sortAscending = !sortAscending
                            if (view.recordingProxyModel)
                                view.recordingProxyModel.setSortByField("queuedAt", sortAscending)
                        }
                    }
                }
            }
        }

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth

            ColumnLayout {
                width: scroll.availableWidth
                spacing: 20

                Item {
                    Layout.preferredHeight: 20
                }
                // An empty queue says that nothing waits, and a search that leaves no
                // recording says so once it has ended, in the library's words and look.
                EmptyStateText {
                    objectName: "emptyQueueText"
                    Layout.fillWidth: true
                    visible: view.recordingProxyModel !== null && view.recordingProxyModel.count === 0
                             && view.recordingProxyModel.searchText === ""
                    text: qsTr("No recordings are waiting to be processed.")
                }
                EmptyStateText {
                    objectName: "noMatchText"
                    Layout.fillWidth: true
                    visible: view.recordingProxyModel !== null && view.recordingProxyModel.count === 0
                             && !view.recordingProxyModel.searching && view.recordingProxyModel.searchText !== ""
                    text: qsTranslate("LibraryView", "No recordings match your search.")
                }
                Repeater {
                    objectName: "queueRepeater"
                    model: view.recordingProxyModel

                    ProcessingItem {
                        Layout.fillWidth: true
                        Layout.leftMargin: 40
                        Layout.rightMargin: 40
                    }
                }
                Item {
                    Layout.preferredHeight: 40
                }
            }
        }
    }
}
