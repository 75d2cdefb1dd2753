pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Havrel
import "../UIKit"

// What a view of the transcript shows while the recording has none: why it has none yet
// (queued, a pass on its way, the speech model it waits for) or why it has none (never
// transcribed, a failed pass), with the way on from there. The Timestamps and Document
// views show the same notice, so a state reads alike on both tabs.
Item {
    id: notice

    // The review screen: the recording's state and the operations.
    required property var screen
    // Whether the view has nothing of its own to show in its place (the Document view's
    // editor may hold what the user typed).
    property bool viewEmpty: true
    // Put before the parts' names, so that each view's notice is found by its own.
    property string namePrefix: ""

    readonly property bool noTranscript: notice.viewEmpty && notice.screen.transcriptSegmentsModel.length === 0
    readonly property alias inProgressShown: inProgressNote.visible
    readonly property alias notTranscribedShown: notTranscribedPanel.visible

    function named(name) {
        return namePrefix.length === 0 ? name : namePrefix + name.charAt(0).toUpperCase() + name.slice(1)
    }

    anchors.fill: parent
    // Over the view's list or editor, which fill it even while empty: a press on the
    // panel's buttons is theirs; anywhere else it goes on to the view.
    z: 1

    Text {
        id: inProgressNote
        objectName: notice.named("inProgressNote")
        anchors.centerIn: parent
        visible: notice.noTranscript && !notice.screen.liveShown
                 && (notice.screen.processingStatus === "transcribing" || notice.screen.processingStatus === "pending")
        readonly property var models: notice.screen.modelSetupManager
        // A recording that waits in the queue for a speech model says so.
        readonly property bool waitsForModel: !notice.screen.liveActive && notice.screen.processingStatus === "pending"
                                              && models !== null && models.transcriptionModelReady === false
        width: Math.min(implicitWidth, parent.width - 48)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: notice.screen.liveActive ? notice.screen.liveStatusText
                                       : !waitsForModel ? qsTr("Transcribing is in progress…")
                                       : models.speechModelFailed
                                         ? (ModelFailureText.unusable(ModelFailureText.failedEntry(models))
                                            ? qsTr("This recording waits for the speech model, whose file can't be used. The notice in the library says what to do.")
                                            : qsTr("This recording waits for the speech model, whose download failed. Try the download again in the library, or choose a model file you already have."))
                                         : qsTr("This recording waits for the speech model to finish downloading.")
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.italic: true
        color: Colors.textSecondary
    }

    ColumnLayout {
        id: notTranscribedPanel
        objectName: notice.named("notTranscribedPanel")
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 12
        visible: notice.noTranscript
                 && ["transcribing", "pending", "diarizing", "summarizing"].indexOf(notice.screen.processingStatus) < 0

        Text {
            objectName: notice.named("notTranscribedMessage")
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
            text: {
                const screen = notice.screen
                if (screen.processingStatus !== "failed")
                    return qsTr("This recording has not been transcribed yet.")
                if (screen.failedForNoSpeech && screen.importedRecording)
                    return qsTr("No speech was found in this file. It may contain only music, noise or silence: play it to check.")
                if (screen.failedForNoSpeech)
                    return qsTr("No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn't muted and is the input chosen in the sound settings.")
                if (screen.failureReason === "audio_convert")
                    return qsTr("Tolvan couldn't read the audio in this file. It may be damaged, or in a format Tolvan can't decode.")
                if (screen.failureReason === "memory")
                    return qsTr("There wasn't enough memory to load the speech model. Close other programs or choose a smaller model, then transcribe again.")
                if (screen.failureReason === "storage")
                    return qsTr("The transcript could not be saved to your library. Free some disk space or check that the library folder can be written to, then transcribe again.")
                return qsTr("Transcription failed. You can try again, for example with another model or on the CPU.")
            }
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            AppButton {
                objectName: notice.named("microphoneSettingsButton")
                text: qsTr("Microphone settings")
                buttonType: AppButton.ButtonType.Secondary
                visible: notice.screen.failedForNoSpeech && !notice.screen.importedRecording
                         && notice.screen.macAudioSetupManager !== null
                         && notice.screen.macAudioSetupManager.canOpenSoundSettings
                onClicked: notice.screen.macAudioSetupManager.openMicrophoneSettings()
            }
            AppButton {
                objectName: notice.named("transcribeButton")
                text: qsTr("Transcribe")
                buttonType: AppButton.ButtonType.Primary
                onClicked: notice.screen.openTranscribeDialog()
            }
        }
    }
}
