pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Havrel
import "../UIKit"

// The Speakers tab: the open recording's speakers, a click renames one; speaker
// identification by hand for a recording without speakers (or again, to correct the
// count); after a hand-started run over an existing summary, the offer to write it again,
// or why it can't be and the summary model's ways back;
// speakers that wait for a speaker model, and why, in the words the review uses for the
// speech model. The state it shows lives on the screen; it asks the screen to act through
// its signals.
ColumnLayout {
    id: speakersSection

    property var diarizationManager: null
    property var modelSetupManager: null
    property RecordingManager recordingManager: null
    property var speakersModel: null
    property int currentRecordingId: -1
    property string processingStatus: ""
    property bool hasTranscript: false
    property string diarizationError: ""
    property string diarizationNote: ""
    property bool summaryPredatesSpeakers: false
    // Why the summary model can write none ("template", "damaged", "download"; the review
    // screen's summaryModelFault): the offer to write the summary again says so in place of
    // its button, with the model's ways back.
    property string summaryModelFault: ""
    property bool summaryDownloadHelps: true
    property bool modelDownloading: false
    // The screen's "m:ss" of a time in milliseconds.
    property var formatTime: ms => String(ms)

    signal identifyRequested(int speakerCount)
    signal regenerateSummaryRequested()
    signal summaryModelDownloadRequested()
    signal summaryModelFileRequested()
    signal renameRequested(int speakerId, string name)

    readonly property int speakerCount: speakersModel ? speakersModel.count : 0
    readonly property bool engineRunning: diarizationManager !== null && diarizationManager.running === true
    readonly property bool busy: engineRunning && diarizationManager.currentRecordingId === currentRecordingId
    readonly property bool beingProcessed: ["pending", "transcribing", "diarizing", "summarizing"].indexOf(processingStatus) >= 0
    readonly property bool canRun: !busy && hasTranscript && !beingProcessed
                                   && diarizationManager !== null && diarizationManager.ready === true
    readonly property bool canIdentify: canRun && speakerCount === 0
    readonly property alias speakerCountCombo: speakerCountCombo

    // The stored state of the recording's speaker identification ("waiting" while it waits
    // for a speaker model that can be used). It notifies nothing: read again whenever a run
    // starts or ends, the recording's processing moves on or the models change.
    property int statusReads: 0
    readonly property string speakerStatus: statusReads >= 0 && recordingManager && currentRecordingId > 0
                                            ? recordingManager.diarizationStatus(currentRecordingId) : ""
    readonly property bool waitsForModel: speakerStatus === "waiting" && speakerCount === 0 && !busy && !beingProcessed
    // The speaker model that failed, if one did: a file that can't be used is no failed download.
    readonly property var failedModel: {
        const models = modelSetupManager
        return models ? (models.items ?? []).find(e => e.group === "diarization" && e.required && e.status === 4)
                      : undefined
    }
    readonly property string waitText: failedModel === undefined
                                        ? qsTranslate("RecordingReviewScreen", "This recording's speakers wait for the speaker models.")
                                        : ModelFailureText.unusable(failedModel)
                                          ? qsTranslate("RecordingReviewScreen", "This recording's speakers wait for a speaker model whose file can't be used. The notice in the library says what to do.")
                                          : qsTranslate("RecordingReviewScreen", "This recording's speakers wait for a speaker model whose download failed. Try the download again in the library, or choose a model file you already have.")
    Connections {
        target: speakersSection.diarizationManager
        ignoreUnknownSignals: true
        function onRunningChanged() { ++speakersSection.statusReads }
        function onReadyChanged() { ++speakersSection.statusReads }
    }
    onProcessingStatusChanged: ++statusReads
    onSpeakerCountChanged: ++statusReads

    // The stored count, read again for every recording opened.
    function storedSpeakerCount() {
        if (currentRecordingId <= 0 || !recordingManager)
            return 0
        return Math.min(8, Math.max(0, recordingManager.speakerCount(currentRecordingId)))
    }
    onCurrentRecordingIdChanged: speakerCountCombo.currentIndex = storedSpeakerCount()

    spacing: 12

    Text {
        objectName: "speakersStatusText"
        Layout.fillWidth: true
        visible: speakersSection.busy || speakersSection.speakerCount === 0
        wrapMode: Text.Wrap
        font.family: Typography.fontFamily
        font.pixelSize: speakersSection.busy ? Typography.bodySize : Typography.captionSize
        color: Colors.textSecondary
        text: {
            if (speakersSection.busy)
                return qsTranslate("RecordingReviewScreen", "Identifying speakers %1%")
                        .arg(speakersSection.diarizationManager.progress)
            if (speakersSection.waitsForModel)
                return speakersSection.waitText
            if (speakersSection.canIdentify)
                return qsTranslate("RecordingReviewScreen", "This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.")
            return qsTranslate("RecordingReviewScreen", "Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.")
        }
    }

    RowLayout {
        objectName: "speakerControlRow"
        visible: speakersSection.canRun
        spacing: 12
        Text {
            text: qsTranslate("RecordingReviewScreen", "Number of speakers")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
        }
        AppComboBox {
            id: speakerCountCombo
            objectName: "speakerCountCombo"
            Layout.preferredWidth: 130
            model: [qsTranslate("RecordingReviewScreen", "Automatic"), "1", "2", "3", "4", "5", "6", "7", "8"]
            currentIndex: 0
            onActivated: index => {
                if (speakersSection.recordingManager && speakersSection.currentRecordingId > 0)
                    speakersSection.recordingManager.setSpeakerCount(speakersSection.currentRecordingId, index)
            }
        }
        AppButton {
            objectName: "identifySpeakersButton"
            buttonType: AppButton.ButtonType.Secondary
            text: speakersSection.speakerCount === 0 ? qsTranslate("RecordingReviewScreen", "Identify speakers")
                                                     : qsTranslate("RecordingReviewScreen", "Identify again")
            enabled: !speakersSection.engineRunning
            onClicked: speakersSection.identifyRequested(speakerCountCombo.currentIndex)
        }
        Text {
            objectName: "speakersBusyCaption"
            visible: speakersSection.engineRunning
            text: qsTranslate("RecordingReviewScreen", "Busy with another recording")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textSecondary
        }
    }

    Text {
        objectName: "speakersNoteText"
        Layout.fillWidth: true
        visible: speakersSection.diarizationNote.length > 0 && !speakersSection.busy
        wrapMode: Text.Wrap
        text: speakersSection.diarizationNote
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        color: Colors.textSecondary
    }

    Text {
        objectName: "speakersErrorText"
        Layout.fillWidth: true
        visible: speakersSection.diarizationError.length > 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTranslate("RecordingReviewScreen", "Speaker identification failed: %1").arg(speakersSection.diarizationError)
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        color: Colors.errorLight
    }

    RowLayout {
        objectName: "summaryOfferRow"
        Layout.fillWidth: true
        visible: speakersSection.summaryPredatesSpeakers && speakersSection.speakerCount > 0
        spacing: 12
        Text {
            objectName: "summaryOfferRowText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: speakersSection.summaryModelFault === "template"
                  ? qsTranslate("RecordingReviewScreen", "The summary was written without speaker names. It can't be written again now: the AI model's chat template can't be used. Choose another model file for \"Summarization Model\" in Settings.")
                  : speakersSection.summaryModelFault === "damaged"
                  ? qsTranslate("RecordingReviewScreen", "The summary was written without speaker names. It can't be written again now: the AI model's file is damaged.")
                  : speakersSection.summaryModelFault === "download"
                  ? qsTranslate("RecordingReviewScreen", "The summary was written without speaker names. It can't be written again now: the AI model could not be downloaded.")
                  : qsTranslate("RecordingReviewScreen", "The summary was written without speaker names.")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: speakersSection.summaryModelFault.length > 0 ? Colors.error : Colors.textSecondary
        }
        AppButton {
            objectName: "regenerateSummaryButton"
            visible: speakersSection.summaryModelFault.length === 0
            buttonType: AppButton.ButtonType.Tertiary
            text: qsTranslate("RecordingReviewScreen", "Regenerate summary")
            onClicked: speakersSection.regenerateSummaryRequested()
        }
        // The summary model's ways back, as the summary panel offers them: its download
        // again where that can help, and a file of the user's.
        AppButton {
            objectName: "speakersSummaryDownloadButton"
            visible: (speakersSection.summaryModelFault === "damaged" || speakersSection.summaryModelFault === "download")
                     && speakersSection.summaryDownloadHelps
            enabled: !speakersSection.modelDownloading
            buttonType: AppButton.ButtonType.Secondary
            text: qsTranslate("SettingsScreen", "Download Again")
            onClicked: speakersSection.summaryModelDownloadRequested()
        }
        AppButton {
            objectName: "speakersSummaryFileButton"
            visible: speakersSection.summaryModelFault === "damaged" || speakersSection.summaryModelFault === "download"
            buttonType: AppButton.ButtonType.Tertiary
            text: qsTranslate("SettingsScreen", "Choose File…")
            onClicked: speakersSection.summaryModelFileRequested()
        }
    }

    Column {
        objectName: "speakerList"
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: speakersSection.speakersModel
            delegate: Rectangle {
                id: speakerRow
                required property int speakerId
                required property string name
                required property int segments
                required property real talkTime
                required property int colorIndex
                objectName: "speakerRow"
                width: parent ? parent.width : 0
                height: 44
                radius: 8
                border.width: 1
                border.color: Colors.borderLight
                color: rowMouse.containsMouse ? Colors.blueBg : Colors.white

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8
                    Rectangle {
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                        radius: 14
                        color: speakerRow.colorIndex === 0 ? Colors.blueBg : Colors.tealBg
                        Text {
                            anchors.centerIn: parent
                            text: speakerRow.name.length > 0 ? String.fromCodePoint(speakerRow.name.codePointAt(0)) : ""
                            textFormat: Text.PlainText
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            font.weight: Font.DemiBold
                            color: speakerRow.colorIndex === 0 ? Colors.blue : Colors.teal
                        }
                    }
                    Text {
                        objectName: "speakerName"
                        Layout.fillWidth: true
                        text: speakerRow.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        color: Colors.textPrimary
                    }
                    Text {
                        objectName: "speakerStats"
                        text: qsTranslate("RecordingReviewScreen", "%Ln segment(s) · %1", "", speakerRow.segments)
                                .arg(speakersSection.formatTime(speakerRow.talkTime * 1000))
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.smallSize
                        color: Colors.textSecondary
                    }
                }
                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: speakersSection.renameRequested(speakerRow.speakerId, speakerRow.name)
                }
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
