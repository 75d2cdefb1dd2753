pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Havrel
import "../UIKit"

// The summary as the first turn of the conversation: offered, being written, shown, or
// being replaced; copied and written again with another preset from its hover row.
Item {
    id: summaryTurn

    // The review screen (its summary state, selection and operations).
    property var screen: null
    property int statusDots: 1

    readonly property string summaryContent: screen ? screen.summaryContent : ""
    readonly property bool summaryPending: screen ? screen.summaryPending : false
    readonly property bool summaryRewriting: screen ? screen.summaryRewriting : false
    readonly property bool afterTranscript: screen ? screen.summaryAfterTranscript : false
    readonly property bool canGenerateSummary: screen ? screen.canGenerateSummary : false
    // Why the last summary failed, while no new one is being written.
    readonly property string failure: screen && !summaryPending && !summaryRewriting ? screen.summaryFailure : ""
    // Why the summary model can write none ("template", "damaged", "download"), also after a
    // restart.
    readonly property string modelFault: screen ? screen.summaryModelFault : ""
    // Where a summary would be offered, or waits alone in the queue, but the model cannot
    // write one: the offer says why and what helps, without a button that would fail the
    // same way or a wait that would not end.
    readonly property bool blocked: modelFault.length > 0 && screen !== null
                                    && screen.transcriptSegmentsModel.length > 0 && summaryContent.length === 0
                                    && ((!summaryPending && !screen.processingBusy) || screen.summaryOnlyPending)
    // A new summary asked for alone that waits on a summary model that failed: the wait
    // says why, in the library row's words, and offers what helps, rather than "Writing a
    // new summary" with no end.
    readonly property bool rewriteBlocked: modelFault.length > 0 && summaryRewriting && screen !== null
                                           && screen.summaryOnlyPending
    // The model's ways back: its download again where that can help, and a file of the
    // user's; a chat template that can't be used names the setting instead, where the
    // summary is offered. Also under a summary that failed on such a model, the old one
    // kept above it.
    readonly property bool remedies: (blocked && modelFault !== "template") || rewriteBlocked
                                     || (failure.length > 0 && (modelFault === "damaged" || modelFault === "download"))
    readonly property bool downloadHelps: screen !== null && screen.summaryModelEntry !== undefined
                                          && screen.summaryModelEntry.downloadHelps !== false
    readonly property bool downloading: screen !== null && screen.modelSetupManager !== null
                                        && screen.modelSetupManager.isDownloading === true
    readonly property bool selectable: summaryContent.length > 0
    readonly property bool picking: screen !== null && screen.chatSelectionMode && selectable
    readonly property bool selected: picking && screen.chatSelection[screen.chatSummaryIndex] === true
    readonly property real gutter: picking ? 32 : 0
    readonly property alias presetMenu: summaryPresetMenu
    // The copy and "Summarize again as" row shows (on hover, or while its menu is open).
    readonly property bool hoverRowShown: selectable && (summaryHover.containsMouse || copyPill.hovered
                                                         || againPill.hovered || summaryPresetMenu.opened)

    visible: selectable || summaryPending || canGenerateSummary || blocked || failure.length > 0
    height: visible ? summaryBlock.implicitHeight : 0

    SelectionMark {
        anchors.fill: parent
        picking: summaryTurn.picking
        selected: summaryTurn.selected
        circleTop: 8
    }

    Column {
        id: summaryBlock
        objectName: "summaryBlock"
        x: summaryTurn.gutter
        width: summaryTurn.width - summaryTurn.gutter
        spacing: 6
        topPadding: 6

        Text {
            text: qsTranslate("RecordingReviewScreen", "Summary")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.smallSize
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            color: Colors.textSecondary
        }

        Text {
            objectName: "summaryFailedLine"
            visible: summaryTurn.failure.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            text: summaryTurn.failure === "template" || summaryTurn.modelFault === "template"
                  ? qsTranslate("RecordingReviewScreen", "Writing the summary failed: the AI model's chat template can't be used. Choose another model file for \"Summarization Model\" in Settings.")
                  : summaryTurn.modelFault === "damaged"
                  ? qsTranslate("RecordingReviewScreen", "Writing the summary failed: the AI model's file is damaged.")
                  : qsTranslate("RecordingReviewScreen", "Writing the summary failed.")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.error
        }

        Column {
            objectName: "summaryOffer"
            visible: summaryTurn.canGenerateSummary || summaryTurn.blocked
            width: parent.width
            spacing: 8
            Text {
                objectName: "summaryOfferText"
                visible: summaryTurn.failure.length === 0
                width: parent.width
                wrapMode: Text.Wrap
                text: summaryTurn.blocked && summaryTurn.modelFault === "template"
                      ? qsTranslate("RecordingReviewScreen", "No summary yet: the AI model's chat template can't be used. Choose another model file for \"Summarization Model\" in Settings.")
                      : summaryTurn.blocked && summaryTurn.modelFault === "damaged"
                      ? qsTranslate("RecordingReviewScreen", "No summary yet: the AI model's file is damaged.")
                      : summaryTurn.blocked
                      ? qsTranslate("RecordingReviewScreen", "No summary yet: the AI model could not be downloaded.")
                      : summaryTurn.screen && summaryTurn.screen.currentRecordingHasEdits
                      ? qsTranslate("RecordingReviewScreen", "No summary yet. It will be written from your edited transcript.")
                      : qsTranslate("RecordingReviewScreen", "No summary yet.")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                color: summaryTurn.blocked ? Colors.error : Colors.textSecondary
            }
            AppButton {
                objectName: "generateSummaryButton"
                visible: summaryTurn.canGenerateSummary
                buttonType: AppButton.ButtonType.Secondary
                text: qsTranslate("RecordingReviewScreen", "Generate summary")
                onClicked: summaryTurn.screen.generateSummary()
            }
        }

        Text {
            objectName: "summaryPendingLine"
            width: parent.width
            wrapMode: Text.Wrap
            visible: summaryTurn.summaryPending && !summaryTurn.blocked
            text: summaryTurn.afterTranscript
                  ? qsTranslate("RecordingReviewScreen", "A summary follows once the transcript is ready.")
                  : qsTranslate("RecordingReviewScreen", "Writing the summary") + ".".repeat(summaryTurn.statusDots)
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
        }

        Text {
            objectName: "summaryRewritingLine"
            width: parent.width
            wrapMode: Text.Wrap
            visible: summaryTurn.summaryRewriting && !summaryTurn.rewriteBlocked
            text: summaryTurn.afterTranscript
                  ? qsTranslate("RecordingReviewScreen", "A new summary follows once the transcript is ready.")
                  : qsTranslate("RecordingReviewScreen", "Writing a new summary") + ".".repeat(summaryTurn.statusDots)
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            font.weight: Font.DemiBold
            color: Colors.blue
        }

        Text {
            objectName: "summaryRewriteWaitLine"
            width: parent.width
            wrapMode: Text.Wrap
            visible: summaryTurn.rewriteBlocked
            text: summaryTurn.modelFault === "download"
                  ? qsTranslate("MainScreen", "Waiting for the summary model, whose download failed")
                  : qsTranslate("MainScreen", "Waiting for the summary model, whose file can't be used")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.error
        }

        Row {
            objectName: "summaryModelRemedies"
            visible: summaryTurn.remedies
            spacing: 8
            // 8 below the line above it, as the offer's own children are spaced.
            topPadding: 2
            AppButton {
                objectName: "summaryModelDownloadButton"
                visible: summaryTurn.downloadHelps
                enabled: !summaryTurn.downloading
                buttonType: AppButton.ButtonType.Secondary
                text: qsTranslate("SettingsScreen", "Download Again")
                onClicked: summaryTurn.screen.downloadSummaryModelAgain()
            }
            AppButton {
                objectName: "summaryModelFileButton"
                buttonType: AppButton.ButtonType.Tertiary
                text: qsTranslate("SettingsScreen", "Choose File…")
                onClicked: summaryTurn.screen.chooseSummaryModelFile()
            }
        }

        Item {
            objectName: "summaryBody"
            visible: summaryTurn.selectable
            width: parent.width
            height: summaryMessage.height + 4 + summaryCopyRow.height

            ModelMarkdownText {
                id: summaryMessage
                objectName: "summaryMessage"
                width: parent.width
                markdown: summaryTurn.summaryContent
                lineHeight: 1.5
                opacity: summaryTurn.summaryRewriting ? 0.45 : 1
                Behavior on opacity { NumberAnimation { duration: 160 } }
            }

            // The text keeps hover for its links; this area sees the pointer over it too.
            MouseArea {
                id: summaryHover
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: true
            }

            Row {
                id: summaryCopyRow
                objectName: "summaryCopyRow"
                y: summaryMessage.height + 4
                spacing: 6
                opacity: summaryTurn.hoverRowShown ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 120 } }

                ChatPill {
                    id: copyPill
                    objectName: "summaryCopyPill"
                    text: qsTranslate("RecordingReviewScreen", "Copy")
                    onClicked: summaryTurn.screen.copySummaryToClipboard()
                }
                ChatPill {
                    id: againPill
                    objectName: "summarizeAgainPill"
                    visible: summaryTurn.screen !== null && !summaryTurn.screen.processingBusy
                             && summaryTurn.modelFault.length === 0
                    text: qsTranslate("RecordingReviewScreen", "Summarize again as") + " ▾"
                    onClicked: summaryTurn.openPresetMenu()
                }
            }

            AppMenu {
                id: summaryPresetMenu
                objectName: "summaryPresetMenu"
                property string currentPreset: "meeting"
                // Bound, not read at creation: the host hands the screen its summary manager
                // after the screen is made, and the names follow a language switch
                // (Qt.uiLanguage).
                readonly property var presets: summaryTurn.screen && summaryTurn.screen.summaryManager
                                               && Qt.uiLanguage !== undefined
                                               ? summaryTurn.screen.summaryManager.presets() : []
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize

                Instantiator {
                    model: summaryPresetMenu.presets
                    delegate: MenuItem {
                        required property var modelData
                        objectName: "preset_" + modelData.id
                        text: String(modelData.name).replace(/&/g, "&&")
                        checkable: true
                        checked: modelData.id === summaryPresetMenu.currentPreset
                        height: 32
                        onTriggered: {
                            // A click toggles a checkable item: the tick follows the preset again.
                            checked = Qt.binding(() => modelData.id === summaryPresetMenu.currentPreset)
                            summaryTurn.screen.rerunSummaryWithPreset(modelData.id)
                        }
                    }
                    onObjectAdded: (index, object) => summaryPresetMenu.insertItem(index, object as MenuItem)
                    onObjectRemoved: (index, object) => summaryPresetMenu.removeItem(object as MenuItem)
                }
            }
        }
    }

    function openPresetMenu() {
        const stored = screen.recordingManager.summaryPreset(screen.currentRecordingId)
        summaryPresetMenu.currentPreset = stored.length > 0 ? stored : "meeting"
        summaryPresetMenu.popup(againPill, 0, againPill.height + 4)
    }

    // Over everything: in selection mode a click anywhere picks the summary.
    MouseArea {
        objectName: "summaryPickArea"
        anchors.fill: parent
        enabled: summaryTurn.picking
        acceptedButtons: Qt.LeftButton
        onClicked: mouse => summaryTurn.screen.toggleChatSelection(summaryTurn.screen.chatSummaryIndex,
                                                                   (mouse.modifiers & Qt.ShiftModifier) !== 0)
    }

    MouseArea {
        anchors.fill: parent
        enabled: summaryTurn.screen !== null && !summaryTurn.screen.chatSelectionMode && summaryTurn.selectable
        acceptedButtons: Qt.RightButton
        onClicked: summaryTurn.screen.openChatMessageMenu(summaryTurn.screen.chatSummaryIndex)
    }
}
