pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import Qt.labs.platform as Platform
import Havrel
import "../UIKit"
import "../Dialogs"

// The review screen's dialogs and the steps they confirm: an export to a file the user
// picks, a transcription pass with another model (with its download first), a speaker's
// new name, and the earlier transcripts. Fills the screen, which the dialogs centre on.
Item {
    id: dialogs

    // The review screen: the recording on show and the managers.
    required property var screen
    // What an export writes above the transcript.
    property string title: ""
    property string dateLabel: ""

    // An export began; it ended with a file at path, made of the recording with that id.
    signal exportStarted()
    signal exportSaved(string path, int recordingId)

    // ===================== Export =====================

    property string exportFormatRunning: ""
    property string exportRunningPath: ""
    property int exportRunningRecordingId: -1

    // The save dialog's first file: the title as a file name in the documents folder.
    function defaultExportUrl(ext) {
        return ReviewText.localFileUrl(ReviewText.exportFolder() + "/" + ReviewText.exportFileName(title, ext))
    }

    function chooseExportFile(suffix) {
        const dialog = exportDialogFor(suffix)
        dialog.folder = ReviewText.localFileUrl(ReviewText.exportFolder())
        dialog.currentFile = defaultExportUrl(suffix)
        dialog.open()
        // Qt's widget dialog names no file at its first opening: it is named again once
        // the dialog is open.
        dialog.currentFile = defaultExportUrl(suffix)
        FileDialogFit.fitShown()
    }

    // The accepted dialog's file, with the format's extension when the typed name has
    // none. The dialog asked before replacing the name it gave, not the extended one: an
    // existing file of that name is never replaced unasked, the name stays as typed.
    function exportChosen(dialog, suffix) {
        const chosen = ReviewText.localPath(dialog.file)
        const path = ReviewText.exportPath(chosen, suffix)
        exportTo(suffix, path !== chosen && ReviewText.fileExists(path) ? chosen : path)
    }

    function exportDialogFor(suffix) {
        return { pdf: exportPdfDialog, docx: exportDocxDialog, txt: exportTxtDialog, md: exportMdDialog }[suffix]
    }

    // The six strings are read now, when the file was chosen.
    function exportTo(suffix, path) {
        const exporter = screen.textExporter
        if (!exporter || path.length === 0)
            return
        const chat = screen.includeChatInExport && screen.chatMessagesModel.length > 0 ? screen.exportChatMarkdown() : ""
        const args = [path, title, dateLabel, screen.summaryContent, screen.collectTranscriptMarkdown(), chat]
        exportFormatRunning = suffix.toUpperCase()
        exportRunningPath = path
        exportRunningRecordingId = screen.currentRecordingId
        exportStarted()
        const operation = { pdf: "exportToPdf", docx: "exportToDocx", txt: "exportToTxt", md: "exportToMd" }[suffix]
        exporter[operation](...args)
    }

    Connections {
        target: dialogs.screen.textExporter
        ignoreUnknownSignals: true

        function onExportFinished(success) {
            const format = dialogs.exportFormatRunning
            dialogs.exportFormatRunning = ""
            if (success) {
                dialogs.exportSaved(dialogs.exportRunningPath, dialogs.exportRunningRecordingId)
                return
            }
            console.error("[RecordingReviewScreen] " + (format.length > 0 ? format : "PDF") + " export failed")
            exportFailedDialog.open()
        }
    }

    // ===================== Transcription passes =====================

    // The pass being confirmed: always written together and cleared together.
    property string pendingRerunModelId: ""
    property string pendingRerunModelName: ""
    property string pendingRerunLanguage: ""
    property int pendingRerunDownloadMB: 0

    function openTranscribeDialog() {
        transcribeDialog.open()
    }

    function openPreviousTranscripts() {
        previousTranscriptsDialog.open()
    }

    // The download a pass waits for, with its size where that is known. A model whose file
    // would come again as it is gets none: the download window says why.
    function pendingDownloadNote() {
        const models = screen.modelSetupManager
        if (pendingRerunModelId.length === 0 || !models || models.variantInstalled(pendingRerunModelId))
            return ""
        const row = models.items.find(i => i.id === pendingRerunModelId)
        if (row && row.status === 4 && row.downloadHelps === false)
            return ""
        if (pendingRerunDownloadMB <= 0)
            return "\n\n" + qsTr("%1 has not been downloaded yet. It will be downloaded before transcription starts.")
                    .arg(pendingRerunModelName)
        return "\n\n" + qsTr("%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.")
                .arg(pendingRerunModelName).arg(Number(pendingRerunDownloadMB).toLocaleString(Qt.locale(), "f", 0))
    }

    function speakersRerunNote() {
        if (screen.speakersModel.count === 0)
            return ""
        return "\n\n" + qsTr("Speakers are identified again. Names you gave them are kept where the voices match.")
    }

    function setPendingRerun(modelId, modelName, language, downloadMB) {
        pendingRerunModelId = modelId
        pendingRerunModelName = modelName
        pendingRerunLanguage = language
        pendingRerunDownloadMB = downloadMB > 0 ? downloadMB : 0
    }

    function clearPendingRerun() {
        setPendingRerun("", "", "", 0)
    }

    // A model entry of the re-run menu: the pass uses the language set in Settings.
    function askRerunTranscription(modelId, modelName, downloadMB) {
        setPendingRerun(modelId, modelName, "", downloadMB ?? 0)
        if (screen.currentRecordingHasEdits)
            rerunEditedDialog.open()
        else
            rerunDialog.open()
    }

    // A model that is not on disk downloads first; the download dialog then queues the pass.
    function startPendingRerun() {
        const models = screen.modelSetupManager
        if (!models || !models.variantInstalled(pendingRerunModelId)) {
            modelDownloadDialog.start(screen.currentRecordingId, pendingRerunModelId, pendingRerunModelName,
                                      pendingRerunLanguage)
            clearPendingRerun()
            return
        }
        const recordingId = screen.currentRecordingId
        const modelId = pendingRerunModelId
        const language = pendingRerunLanguage
        clearPendingRerun()
        screen.queueRerunFor(recordingId, modelId, language)
    }

    function transcribeFromDialog(variant, language) {
        setPendingRerun(variant.id, variant.name, language, variant.installed ? 0 : variant.sizeMB)
        if (screen.transcriptSegmentsModel.length > 0 && screen.currentRecordingHasEdits)
            rerunEditedDialog.open()
        else
            startPendingRerun()
    }

    function previousTranscriptEntries() {
        return screen.previousTranscripts.map(e => Object.assign({}, e, { modelName: screen.modelDisplayName(e.modelId) }))
    }

    function openSpeakerRename(speakerId, name) {
        speakerRenameDialog.pendingSpeakerId = speakerId
        speakerRenameDialog.inputValue = name
        speakerRenameDialog.open()
    }

    // A title typed in the header that the library refused: the words of the library's
    // own rename.
    function tellTitleRefused() {
        titleRefusedDialog.open()
    }

    AppDialog {
        id: titleRefusedDialog
        objectName: "titleRefusedDialog"
        title: qsTranslate("FolderDialogs", "Recording Not Renamed")
        message: qsTranslate("FolderDialogs", "The recording could not be renamed. Check that the library folder can be written to, then try again.")
        confirmText: qsTr("OK")
        showCancel: false
    }

    AppDialog {
        id: exportFailedDialog
        objectName: "exportFailedDialog"
        title: qsTr("Export failed")
        message: qsTr("Tolvan could not write the file. Check that the folder exists and has free space, then export again.")
        confirmText: qsTr("OK")
        showCancel: false
    }

    // ===================== A model file of the user's =====================

    // The desktop's own chooser, worded as the setup card's; the file chosen is the model's
    // from then on.
    function chooseModelFile(modelId) {
        modelFileDialog.modelId = modelId
        modelFileDialog.folder = StandardPaths.writableLocation(StandardPaths.HomeLocation)
        modelFileDialog.open()
        FileDialogFit.fitShown()
    }

    function useModelFile(modelId, path) {
        if (dialogs.screen.modelSetupManager && modelId !== "" && path !== "")
            dialogs.screen.modelSetupManager.useLocalFile(modelId, path)
    }

    readonly property alias modelFileDialog: modelFileDialog

    ModelFileDialog {
        id: modelFileDialog
        objectName: "modelFileDialog"
        property string modelId: ""
        entry: (dialogs.screen.modelSetupManager?.items ?? []).find(e => e.id === modelId) ?? null
        onAccepted: dialogs.useModelFile(modelId, ReviewText.localPath(file))
    }

    // The desktop's own save dialog (its portal where there is one), as for an import.
    component ExportDialog: Platform.FileDialog {
        id: exportDialog
        required property string suffix
        fileMode: Platform.FileDialog.SaveFile
        defaultSuffix: suffix
        onAccepted: dialogs.exportChosen(exportDialog, suffix)
    }

    ExportDialog {
        id: exportPdfDialog
        objectName: "exportPdfDialog"
        suffix: "pdf"
        title: qsTr("Save as PDF")
        nameFilters: [qsTr("PDF files (*.pdf)")]
    }
    ExportDialog {
        id: exportDocxDialog
        objectName: "exportDocxDialog"
        suffix: "docx"
        title: qsTr("Save as Word Document")
        nameFilters: [qsTr("Word documents (*.docx)")]
    }
    ExportDialog {
        id: exportTxtDialog
        objectName: "exportTxtDialog"
        suffix: "txt"
        title: qsTr("Save as Plain Text")
        nameFilters: [qsTr("Text files (*.txt)")]
    }
    ExportDialog {
        id: exportMdDialog
        objectName: "exportMdDialog"
        suffix: "md"
        title: qsTr("Save as Markdown")
        nameFilters: [qsTr("Markdown files (*.md)")]
    }

    AppDialog {
        id: speakerRenameDialog
        objectName: "speakerRenameDialog"
        property int pendingSpeakerId: -1
        title: qsTr("Rename Speaker")
        confirmText: qsTr("Rename")
        inputMode: true
        inputPlaceholder: qsTr("Speaker name")
        onConfirmed: text => {
            if (pendingSpeakerId !== -1)
                dialogs.screen.recordingManager.renameSpeaker(pendingSpeakerId, text)
            pendingSpeakerId = -1
        }
    }

    TranscribeDialog {
        id: transcribeDialog
        modelSetupManager: dialogs.screen.modelSetupManager
        diagnosticsManager: dialogs.screen.diagnosticsManager
        transcriptionManager: dialogs.screen.transcriptionManager
        hasTranscript: dialogs.screen.transcriptSegmentsModel.length > 0
        onAboutToShow: prepare(dialogs.screen.transcriptModelId, dialogs.screen.processingStatus === "suspect")
        onTranscribeRequested: (variant, language) => dialogs.transcribeFromDialog(variant, language)
    }

    AppDialog {
        id: rerunDialog
        objectName: "rerunDialog"
        title: qsTr("Re-run transcription?")
        confirmText: qsTr("Re-run")
        message: (AppSettings.autoSummarize
                  ? qsTr("This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.")
                  : qsTr("This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models."))
                 .arg(dialogs.pendingRerunModelName) + dialogs.pendingDownloadNote() + dialogs.speakersRerunNote()
        onConfirmed: dialogs.startPendingRerun()
        onCancelled: dialogs.clearPendingRerun()
    }

    AppDialog {
        id: rerunEditedDialog
        objectName: "rerunEditedDialog"
        title: qsTr("Replace your edited transcript?")
        confirmText: qsTr("Re-run and replace")
        destructive: true
        message: qsTr("You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.")
                 .arg(dialogs.pendingRerunModelName) + dialogs.pendingDownloadNote() + dialogs.speakersRerunNote()
        onConfirmed: dialogs.startPendingRerun()
        onCancelled: dialogs.clearPendingRerun()
    }

    ModelDownloadDialog {
        id: modelDownloadDialog
        modelSetupManager: dialogs.screen.modelSetupManager
        onModelReady: (recordingId, modelId, language) => dialogs.screen.queueRerunFor(recordingId, modelId, language)
    }

    PreviousTranscriptsDialog {
        id: previousTranscriptsDialog
        entries: dialogs.previousTranscriptEntries()
    }
}
