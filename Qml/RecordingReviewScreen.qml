pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import QtCore
import Qt.labs.platform as Platform
import Havrel
import "UIKit"
import "Dialogs"
import "Components"

// One recording of the library: header, transcript (timestamps, document, live text) and
// the "Summary & chat" side panel. Built once by the main window and then only shown and
// hidden. It reads through the managers' operations, follows their signals for the
// recording on screen, and never writes typed text to any recording but its own.
Rectangle {
    id: root
    objectName: "recordingReviewScreen"
    color: Colors.white

    // The managers, given by the host. The queue, chat and speaker identification are used
    // by their members only, so the screen also runs (and is tested) without them.
    property RecordingManager recordingManager: null
    property var processingQueueManager: null
    property var chatEngine: null
    property var diarizationManager: null
    property MacAudioSetupManager macAudioSetupManager: null
    // Models and devices for passes, the exporter, and capture (playback pauses while it
    // runs). Optional like the queue.
    property var modelSetupManager: null
    property var diagnosticsManager: null
    property var transcriptionManager: null
    property var textExporter: null
    property var audioManager: null

    signal closed()
    signal transcriptionQueued()
    signal newFolderRequested(int recordingId)

    // --- Recording and header ---
    property int currentRecordingId: -1
    property Recording recordingData: null
    property bool showCloseButton: true
    property alias audioPlayer: player
    property int audioRecordingId: -1
    property int recordingFolderId: 0
    property string recordingFolderName: ""
    property var folderList: []

    // --- Processing state ---
    property string processingStatus: ""
    readonly property bool transcriptionBusy: processingStatus === "pending" || processingStatus === "transcribing"
                                              || processingStatus === "diarizing"
    readonly property bool processingBusy: transcriptionBusy || processingStatus === "summarizing"
    property string failureReason: ""
    readonly property bool failedForNoSpeech: failureReason === "no_speech" || failureReason === "no_text"
    property bool importedRecording: false
    property string rerunError: ""
    // The pass being confirmed: always written together and cleared together.
    property string pendingRerunModelId: ""
    property string pendingRerunModelName: ""
    property string pendingRerunLanguage: ""
    property int pendingRerunDownloadMB: 0
    readonly property bool rerunInFlight: processingQueueManager !== null && currentRecordingId > 0
                                          && processingQueueManager.currentRecordingId === currentRecordingId
                                          && processingQueueManager.currentStage !== "idle"
    property string transcriptModelId: ""
    property var previousTranscripts: []
    property bool staleWhileHidden: false

    // --- Transcript ---
    property var transcriptSegmentsModel: []
    property bool currentRecordingHasEdits: false
    property bool documentTextChanging: false
    readonly property int pendingSaveRecordingId: autosave.pendingRecordingId
    readonly property bool currentEditUnsaved: autosave.unsavedRecordingIds.indexOf(currentRecordingId) >= 0
    property int activeTab: 0

    // --- Live text ---
    readonly property bool liveActive: currentRecordingId > 0 && processingQueueManager !== null
                                       && processingQueueManager.liveRecordingId === currentRecordingId
    readonly property bool liveShown: liveActive && liveModel.count > 0
    readonly property bool liveDocumentShown: liveActive && (liveShown || transcriptSegmentsModel.length === 0)
    readonly property bool liveOnScreen: liveShown && visible && activeTab <= 1
    readonly property int liveProgress: processingQueueManager ? processingQueueManager.transcriptionProgress : 0
    // Read from the queue in one binding: a step and its percent can change together.
    readonly property string liveStatusText: processingQueueManager
                                             ? liveStatusFor(processingQueueManager.transcriptionStep ?? "",
                                                             processingQueueManager.transcriptionProgress)
                                             : liveStatusFor("", 0)
    property string liveDocumentLast: ""
    property var liveAnchor: null

    // --- Summary and chat ---
    property string summaryContent: ""
    property bool summaryPending: false
    property bool summaryRewriting: false
    property bool summaryAfterTranscript: false
    readonly property bool canGenerateSummary: transcriptSegmentsModel.length > 0 && summaryContent.length === 0
                                               && !summaryPending && !processingBusy
    property var chatMessagesModel: []
    property bool chatSignalsEnabled: true
    property bool chatSelectionMode: false
    property var chatSelection: ({})
    readonly property int chatSummaryIndex: -1
    readonly property int chatNoAnchor: -2
    property int chatSelectionAnchor: chatNoAnchor
    readonly property int chatSelectionCount: Object.keys(chatSelection).length
    readonly property int selectableChatCount: chatMessagesModel.length + (summaryContent.length > 0 ? 1 : 0)
    readonly property int selectedChatTurnCount: Object.keys(chatSelection).filter(k => Number(k) >= 0).length
    property int manualDiarizationId: -1
    property string diarizationError: ""
    property bool summaryPredatesSpeakers: false
    property var summaryManager: null
    // A question was sent from the panel and its answer has not ended yet.
    property bool chatAnswerPending: false
    // The transcript changed under a running answer: the chat is handed it once that ends.
    property bool chatRebindPending: false

    // --- Search ---
    property bool searchActive: false
    property string searchQuery: ""
    property var searchMatches: []
    property int currentMatchIndex: -1
    // segmentIndex -> index in searchMatches, assigned with the matches.
    property var searchMatchIndexes: ({})

    // --- Export ---
    property string exportFormatRunning: ""
    property string exportRunningPath: ""
    // Playback waits while a take runs: the default output's monitor is being recorded.
    readonly property bool captureActive: audioManager !== null && audioManager.isActive === true

    // --- Stored preferences ---
    property alias chatPanelVisible: reviewSettings.chatPanelVisible
    property alias includeChatInExport: reviewSettings.includeChatInExport

    // The title edit belongs to the recording it was started on.
    property int titleEditRecordingId: -1

    // ===================== Loading =====================

    // Shows a recording. False, with nothing changed, when the library has no such row.
    function loadRecording(recordingId) {
        if (!recordingManager) {
            console.error("[RecordingReviewScreen] no library to open recording", recordingId)
            return false
        }
        const recording = recordingManager.getRecording(recordingId)
        if (!recording) {
            console.error("Recording not found:", recordingId)
            return false
        }
        rerunError = ""
        currentRecordingId = recordingId
        console.log("Loading recording:", recordingId)
        manualDiarizationId = -1
        diarizationError = ""
        summaryPredatesSpeakers = false
        staleWhileHidden = false
        liveAnchor = null
        applyRecordingHeader(recording, true)
        applyTranscriptState(recordingId, recording)
        applySummaryState(recording)
        applyDocumentState(recording)
        syncLive()
        bindChat(recording)
        if (searchActive)
            performSearch()
        chatInputText = ""
        chatStreamingContent = ""
        chatAnswerPending = false
        setChatMessages([])
        setChatMessages(storedChatTurns())
        scrollChatToEnd()
        return true
    }

    function bindChat(recording) {
        chatRebindPending = false
        if (chatEngine)
            chatEngine.setTranscriptionContext(recording.hasTranscription ? recording.transcription : "", recording.id)
    }

    function applyRecordingHeader(recording, updateAudioSource) {
        recordingData = recording
        processingStatus = recording.processingStatus
        const id = recording.id
        failureReason = processingStatus === "failed" ? recordingManager.failureReason(id) : ""
        importedRecording = recordingManager.isImported(id)
        transcriptModelId = recordingManager.resultModelId(id, "transcription")
        refreshPreviousTranscripts()
        // An edit under way stays; the recording's title shows once it ends.
        if (!titleContainer.editing)
            titleText.text = recording.title
        refreshRecordingFolder()
        if (updateAudioSource && id !== audioRecordingId) {
            player.source = localFileUrl(recording.filePath)
            audioRecordingId = id
        }
    }

    function applyTranscriptState(recordingId, recording) {
        const timecodes = recording.hasTranscription ? recordingManager.getTimecodes(recordingId) : []
        if (timecodes.length > 0)
            console.log("Loading", timecodes.length, "timecodes from DB")
        setTranscriptSegments(ReviewText.segmentsFromTimecodes(timecodes, recording.transcription))
        speakersModel.clear()
        if (recording.hasTranscription) {
            const speakers = recordingManager.getSpeakers(recordingId)
            for (let i = 0; i < speakers.length; ++i) {
                const s = speakers[i]
                speakersModel.append({ speakerId: s.id, label: s.label, name: s.name, segments: s.segments,
                                       talkTime: s.talkTime, colorIndex: s.colorIndex })
            }
        }
    }

    // What the transcription is doing now, in the queue's own steps.
    function liveStatusFor(step, progress) {
        switch (step) {
        case "loading_model":
            return qsTr("Loading the speech model…")
        case "detecting_language":
            return qsTr("Detecting the language…")
        case "second_pass":
            return qsTr("Transcribing again… %1%").arg(progress)
        case "transcribing":
            return progress > 0 ? qsTr("Transcribing… %1%").arg(progress) : qsTr("Transcribing…")
        default:
            return progress > 0 ? qsTr("Transcribing… %1%").arg(progress) : qsTr("Preparing the audio…")
        }
    }

    function passEndsInSummary(recording) {
        const status = recording.processingStatus
        if (status === "summarizing")
            return true
        if (status !== "pending" && status !== "transcribing" && status !== "diarizing")
            return false
        if (summaryOnlyRequest(recording))
            return true
        return AppSettings.autoSummarize
    }

    function summaryOnlyRequest(recording) {
        const request = recordingManager.peekRerunRequest(recording.id)
        return !!request && request.stage === "summary"
    }

    function applySummaryState(recording) {
        summaryContent = recording.hasSummary ? recording.summary.trim() : ""
        const coming = passEndsInSummary(recording)
        summaryPending = coming && !recording.hasSummary
        summaryRewriting = coming && recording.hasSummary
        // The summary comes after a transcript still being made: the turn says that, not
        // that the summary is being written.
        summaryAfterTranscript = coming && recording.processingStatus !== "summarizing" && !summaryOnlyRequest(recording)
    }

    function applyDocumentState(recording) {
        flushTranscriptSave()
        documentTextChanging = true
        if (autosave.hasUnsaved(recording.id)) {
            // Text that could not be stored yet is what the user last wrote.
            documentTextArea.text = autosave.unsavedText(recording.id)
            currentRecordingHasEdits = true
        } else if (recording.hasEditedTranscription) {
            documentTextArea.text = recording.editedTranscription
            currentRecordingHasEdits = true
        } else {
            documentTextArea.text = collectOriginalTranscriptText()
            currentRecordingHasEdits = false
        }
        documentTextChanging = false
    }

    function refreshRecordingFolder() {
        recordingFolderId = currentRecordingId !== -1 ? recordingManager.recordingFolder(currentRecordingId) : 0
        recordingFolderName = recordingFolderId > 0 ? recordingManager.folderName(recordingFolderId) : ""
    }

    function refreshPreviousTranscripts() {
        previousTranscripts = currentRecordingId > 0
                ? recordingManager.getArchivedResults(currentRecordingId, "transcription") : []
    }

    function withoutImages(md) {
        return ReviewText.withoutImages(md)
    }

    function localFileUrl(path) {
        return ReviewText.localFileUrl(path)
    }

    // ===================== Transcript text =====================

    function setTranscriptSegments(segments) {
        transcriptSegmentsModel = segments ? segments.slice() : []
    }

    function endsSentence(c) {
        return ReviewText.endsSentence(c)
    }

    function collectOriginalTranscriptText() {
        return ReviewText.originalText(transcriptSegmentsModel)
    }

    function escapeMarkdown(text) {
        return ReviewText.escapeMarkdown(text)
    }

    function collectTranscriptMarkdown() {
        return currentRecordingHasEdits ? ReviewText.editedMarkdown(documentTextArea.text)
                                        : ReviewText.transcriptMarkdown(transcriptSegmentsModel)
    }

    function hasSpeakerLabel(label) {
        for (let i = 0; i < speakersModel.count; ++i) {
            if (speakersModel.get(i).label === label)
                return true
        }
        return false
    }

    function speakerIdentificationRunsHere() {
        return diarizationManager !== null && diarizationManager.running
                && diarizationManager.currentRecordingId === currentRecordingId
    }

    function openSegmentSpeakerMenu(segment) {
        if (transcriptionBusy || !segment || !(segment.timecodeId > 0) || speakerIdentificationRunsHere())
            return
        segmentSpeakerMenu.timecodeId = segment.timecodeId
        segmentSpeakerMenu.speakerId = segment.speakerId ?? -1
        segmentSpeakerMenu.speakerName = segment.speakerName ?? ""
        segmentSpeakerMenu.popup()
    }

    // Through C++: the clipboard is set without taking the keyboard focus from anything.
    function copyTextToClipboard(text) {
        return ReviewText.copyText(text ?? "")
    }

    function copySummaryToClipboard() {
        if (summaryContent.length > 0)
            copyChatMessageToClipboard(summaryContent)
    }

    function segmentIndexAtTime(segments, t) {
        return ReviewText.segmentIndexAtTime(segments, t)
    }

    function takeListAnchor(list, startTimeAt) {
        if (list.count === 0)
            return null
        if (list.atYEnd)
            return { atEnd: true }
        const row = list.indexAt(1, list.contentY + 1)
        if (row < 0)
            return null
        const item = list.itemAtIndex(row)
        return { atEnd: false, time: startTimeAt(row), offset: item ? list.contentY - item.y : 0 }
    }

    // Puts a list view of the transcript back at an anchor once it has been rebuilt from its
    // new model, at the end of this turn of the event loop.
    function restoreListAnchor(list, anchor) {
        if (!anchor)
            return
        pendingAnchorList = list
        pendingAnchor = anchor
        Qt.callLater(root.applyPendingAnchor)
    }

    property ListView pendingAnchorList: null
    property var pendingAnchor: null

    function applyPendingAnchor() {
        const list = pendingAnchorList
        const anchor = pendingAnchor
        pendingAnchorList = null
        pendingAnchor = null
        if (!list || !anchor)
            return
        if (anchor.atEnd) {
            list.positionViewAtEnd()
            return
        }
        const i = segmentIndexAtTime(transcriptSegmentsModel, anchor.time)
        if (i < 0 || i >= list.count)
            return
        list.positionViewAtIndex(i, ListView.Beginning)
        list.contentY += anchor.offset
    }

    function formatTime(milliseconds) {
        return playerStrip.formatTime(milliseconds)
    }

    function segmentTimeText(segment) {
        return formatTime(Number(segment.startTime ?? 0) * 1000) + " - " + formatTime(Number(segment.endTime ?? 0) * 1000)
    }

    // ===================== Player =====================

    // A click on a segment ends in playback from its start; during playback it only jumps.
    function seekToTime(seconds) {
        player.position = Math.max(0, seconds * 1000)
        if (player.playbackState !== MediaPlayer.PlayingState)
            player.play()
    }

    function togglePlayPause() {
        if (player.playbackState === MediaPlayer.PlayingState)
            player.pause()
        else
            player.play()
    }

    onCaptureActiveChanged: {
        if (captureActive && player.playbackState === MediaPlayer.PlayingState)
            player.pause()
    }

    // ===================== Search =====================

    // The stored row's text as rich text that shows every character as written, with the
    // occurrences of the query marked while the row is one of the matches.
    function highlightText(text, segmentIndex) {
        if (text === undefined || text === null)
            return ""
        const match = searchActive && searchQuery.trim().length > 0 ? searchMatchIndexes[segmentIndex] : undefined
        if (match === undefined)
            return ReviewText.highlightedText(String(text), "", "")
        const color = match === currentMatchIndex ? Colors.highlightCurrent : Colors.highlightOther
        return ReviewText.highlightedText(String(text), searchQuery, color.toString().toUpperCase())
    }

    function performSearch() {
        if (searchQuery.trim().length === 0) {
            setSearchMatches([])
            currentMatchIndex = -1
            searchActive = false
            return
        }
        searchActive = true
        const matches = ReviewText.searchMatches(transcriptSegmentsModel, searchQuery)
        currentMatchIndex = matches.length > 0 ? 0 : -1
        setSearchMatches(matches)
        if (matches.length > 0)
            navigateToCurrentMatch()
    }

    function setSearchMatches(matches) {
        const indexes = {}
        for (let i = 0; i < matches.length; ++i)
            indexes[matches[i].segmentIndex] = i
        searchMatchIndexes = indexes
        searchMatches = matches
    }

    function navigateToCurrentMatch() {
        if (currentMatchIndex < 0 || currentMatchIndex >= searchMatches.length)
            return
        transcriptListView.positionViewAtIndex(searchMatches[currentMatchIndex].segmentIndex, ListView.Center)
    }

    function navigateToPreviousMatch() {
        if (searchMatches.length === 0)
            return
        currentMatchIndex = currentMatchIndex <= 0 ? searchMatches.length - 1 : currentMatchIndex - 1
        navigateToCurrentMatch()
    }

    function navigateToNextMatch() {
        if (searchMatches.length === 0)
            return
        currentMatchIndex = currentMatchIndex >= searchMatches.length - 1 ? 0 : currentMatchIndex + 1
        navigateToCurrentMatch()
    }

    function clearSearch() {
        searchDebounceTimer.stop()
        searchQuery = ""
        currentMatchIndex = -1
        setSearchMatches([])
        searchActive = false
    }

    function searchEdited(text) {
        searchQuery = text
        searchDebounceTimer.restart()
    }

    // ===================== Export =====================

    // The save dialog's first file: the title as a file name in the documents folder.
    function defaultExportUrl(ext) {
        return localFileUrl(ReviewText.exportFolder() + "/" + ReviewText.exportFileName(titleText.text, ext))
    }

    function exportDialogPath(selectedFile) {
        return ReviewText.localPath(selectedFile)
    }

    function chooseExportFile(suffix) {
        const dialog = exportDialogFor(suffix)
        dialog.folder = localFileUrl(ReviewText.exportFolder())
        dialog.currentFile = defaultExportUrl(suffix)
        dialog.open()
    }

    // The accepted dialog's file, with the format's extension when the typed name has
    // none. The dialog asked before replacing the name it gave, not the extended one: an
    // existing file of that name is never replaced unasked, the name stays as typed.
    function exportChosen(dialog, suffix) {
        const chosen = exportDialogPath(dialog.file)
        const path = ReviewText.exportPath(chosen, suffix)
        exportTo(suffix, path !== chosen && ReviewText.fileExists(path) ? chosen : path)
    }

    function exportDialogFor(suffix) {
        return { pdf: exportPdfDialog, docx: exportDocxDialog, txt: exportTxtDialog, md: exportMdDialog }[suffix]
    }

    // The six strings are read now, when the file was chosen.
    function exportTo(suffix, path) {
        if (!textExporter || path.length === 0)
            return
        const chat = includeChatInExport && chatMessagesModel.length > 0 && typeof root.exportChatMarkdown === "function"
                     ? root.exportChatMarkdown() : ""
        const args = [path, titleText.text, dateText.text, summaryContent, collectTranscriptMarkdown(), chat]
        exportFormatRunning = suffix.toUpperCase()
        exportRunningPath = path
        exportSavedNote.path = ""
        const operation = { pdf: "exportToPdf", docx: "exportToDocx", txt: "exportToTxt", md: "exportToMd" }[suffix]
        textExporter[operation](...args)
    }

    function toggleSearch() {
        if (searchActive) {
            clearSearch()
            return
        }
        searchActive = true
        searchBar.input.forceActiveFocus()
    }

    // ===================== Transcription passes =====================

    function openTranscribeDialog() {
        transcribeDialog.open()
    }

    // The first two words of a model name ("Whisper Large v3 Turbo" gives "Whisper Large").
    function shortModelName(name) {
        const words = String(name ?? "").trim().split(/\s+/).filter(w => w.length > 0)
        return words.length <= 2 ? String(name ?? "") : words[0] + " " + words[1]
    }

    // A model the catalogue no longer offers still shows its id.
    function modelDisplayName(modelId) {
        if (!modelId)
            return ""
        const name = modelSetupManager ? modelSetupManager.variantName(modelId) : ""
        return name.length > 0 ? name : modelId
    }

    function transcriptModelName() {
        return modelDisplayName(transcriptModelId)
    }

    function pendingDownloadNote() {
        if (pendingRerunDownloadMB <= 0)
            return ""
        return "\n\n" + qsTr("%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.")
                .arg(pendingRerunModelName).arg(pendingRerunDownloadMB)
    }

    function speakersRerunNote() {
        if (speakersModel.count === 0)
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
        if (currentRecordingHasEdits)
            rerunEditedDialog.open()
        else
            rerunDialog.open()
    }

    // A model that is not on disk downloads first; the download dialog then queues the pass.
    function startPendingRerun() {
        if (!modelSetupManager || !modelSetupManager.variantInstalled(pendingRerunModelId)) {
            modelDownloadDialog.start(currentRecordingId, pendingRerunModelId, pendingRerunModelName,
                                      pendingRerunLanguage)
            clearPendingRerun()
            return
        }
        queueRerunNow()
    }

    function queueRerunNow() {
        const recordingId = currentRecordingId
        const modelId = pendingRerunModelId
        const language = pendingRerunLanguage
        clearPendingRerun()
        queueRerunFor(recordingId, modelId, language)
    }

    function queueRerunFor(recordingId, modelId, language) {
        if (!processingQueueManager)
            return
        // Typing still waiting for its autosave belongs in the transcript the pass archives.
        flushTranscriptSave()
        if (!processingQueueManager.rerunTranscription(recordingId, modelId, language ?? "")) {
            console.warn("[RecordingReviewScreen] the queue refused a transcription of recording", recordingId)
            return
        }
        if (recordingId !== currentRecordingId)
            return
        processingStatus = "pending"
        rerunError = ""
        transcriptionQueued()
    }

    function transcribeFromDialog(variant, language) {
        setPendingRerun(variant.id, variant.name, language, variant.installed ? 0 : variant.sizeMB)
        if (transcriptSegmentsModel.length > 0 && currentRecordingHasEdits)
            rerunEditedDialog.open()
        else
            startPendingRerun()
    }

    function previousTranscriptEntries() {
        return previousTranscripts.map(e => Object.assign({}, e, { modelName: modelDisplayName(e.modelId) }))
    }

    // ===================== Passes =====================

    // A summary-only pass with the queue's defaults. A refusal (the recording is being
    // transcribed, or waits for a transcription) changes nothing.
    function generateSummary() {
        if (!processingQueueManager || currentRecordingId <= 0)
            return
        if (!processingQueueManager.rerunSummary(currentRecordingId))
            return
        const recording = recordingManager.getRecording(currentRecordingId)
        if (!recording)
            return
        processingStatus = recording.processingStatus
        applySummaryState(recording)
    }

    // ===================== Live text =====================

    function clearLive() {
        liveModel.clear()
        liveListView.following = true
        liveDocumentLast = ""
        liveDocumentText.text = ""
    }

    function syncLive() {
        clearLive()
        if (liveActive)
            appendLive(processingQueueManager.liveSegments(currentRecordingId))
    }

    function appendLive(segments) {
        if (!segments || segments.length === 0)
            return
        const first = liveModel.count === 0
        const listFollows = first || liveListView.following || liveListView.atYEnd
        const documentFollows = first || documentFlickable.atYEnd
        let batch = ""
        for (let i = 0; i < segments.length; ++i) {
            const segment = segments[i]
            const chunk = String(segment.text ?? "").trim()
            if (chunk.length === 0)
                continue
            liveModel.append({ startTime: Number(segment.startTime), endTime: Number(segment.endTime), text: chunk })
            if (batch.length === 0 && liveDocumentLast.length === 0) {
                batch = chunk
            } else {
                const last = batch.length > 0 ? batch.charAt(batch.length - 1) : liveDocumentLast
                batch += (endsSentence(last) ? "\n\n" : " ") + chunk
            }
        }
        if (batch.length === 0)
            return
        liveDocumentText.insert(liveDocumentText.length, batch)
        liveDocumentLast = batch.charAt(batch.length - 1)
        if (listFollows)
            Qt.callLater(root.positionLiveListAtEnd)
        if (documentFollows)
            Qt.callLater(scrollDocumentToEnd)
    }

    function positionLiveListAtEnd() {
        if (liveListView.autoPositioning)
            return
        liveListView.autoPositioning = true
        liveListView.following = true
        // Positioning creates the last rows, whose real heights move the end again.
        for (let i = 0; i < 4 && (i === 0 || !liveListView.atYEnd); ++i)
            liveListView.positionViewAtEnd()
        liveListView.autoPositioning = false
        // Rows laid out after this turn can move the end once more.
        liveFollowTimer.restart()
    }

    function scrollDocumentToEnd() {
        documentFlickable.contentY = Math.max(0, documentFlickable.contentHeight - documentFlickable.height)
    }

    onLiveActiveChanged: {
        if (liveActive) {
            if (searchActive)
                clearSearch()
            syncLive()
        } else {
            liveAnchor = takeListAnchor(liveListView, root.liveStartTime)
            Qt.callLater(root.dropLiveAnchor)
            clearLive()
        }
    }

    function segmentStartTime(row) {
        const segment = transcriptSegmentsModel[row]
        return segment ? segment.startTime : 0
    }

    function liveStartTime(row) {
        return row >= 0 && row < liveModel.count ? liveModel.get(row).startTime : 0
    }

    function dropLiveAnchor() {
        liveAnchor = null
    }

    onLiveOnScreenChanged: {
        if (liveOnScreen && processingQueueManager)
            processingQueueManager.noteLiveViewed(currentRecordingId)
    }

    onVisibleChanged: {
        if (!visible || currentRecordingId <= 0)
            return
        if (staleWhileHidden) {
            staleWhileHidden = false
            const recording = recordingManager.getRecording(currentRecordingId)
            if (recording) {
                applyRecordingHeader(recording, false)
                applyTranscriptState(currentRecordingId, recording)
                applySummaryState(recording)
                applyDocumentState(recording)
                bindChat(recording)
                if (searchActive)
                    performSearch()
            }
        }
        syncLive()
    }

    // ===================== Saving =====================

    function flushTranscriptSave() {
        autosave.flush()
    }

    function discardTranscriptSave() {
        autosave.discard(currentRecordingId)
    }

    function documentEdited() {
        if (documentTextChanging || currentRecordingId === -1)
            return
        currentRecordingHasEdits = true
        autosave.edited(currentRecordingId, documentTextArea.text)
    }

    function resetToOriginal() {
        const id = currentRecordingId
        const hadTyping = autosave.hasUnsaved(id)
        autosave.discard(id)
        if (!recordingManager.clearEditedTranscription(id)) {
            // The edit stays on screen and stays the recording's; typed text goes on waiting.
            console.warn("[RecordingReviewScreen] reset to the original failed for recording", id)
            if (hadTyping)
                autosave.edited(id, documentTextArea.text)
            return
        }
        documentTextChanging = true
        documentTextArea.text = collectOriginalTranscriptText()
        documentTextChanging = false
        currentRecordingHasEdits = false
    }

    // ===================== Title =====================

    function beginTitleEdit() {
        titleEditRecordingId = currentRecordingId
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
        if (id === currentRecordingId) {
            if (newTitle.length === 0 || newTitle === titleText.text)
                return
            // A failed store shows what the library holds.
            if (recordingManager.updateRecording(id, newTitle))
                titleText.text = newTitle
            else if (recordingData)
                titleText.text = recordingManager.getRecording(id)?.title ?? recordingData.title
            return
        }
        // Started on a recording that is no longer shown: stored there, never here.
        const original = id >= 0 ? recordingManager.getRecording(id) : null
        if (original && newTitle.length > 0 && newTitle !== original.title)
            recordingManager.updateRecording(id, newTitle)
        if (recordingData)
            titleText.text = recordingData.title
    }

    function cancelTitleEdit() {
        titleContainer.editing = false
        titleEditRecordingId = -1
        if (recordingData)
            titleText.text = recordingData.title
    }

    // ===================== Side panel services =====================

    // The side panel's streaming answer and composer text (the panel binds to them).
    property string chatStreamingContent: ""
    property string chatInputText: ""

    function reloadSpeakers() {
        if (currentRecordingId < 0)
            return
        const recording = recordingManager.getRecording(currentRecordingId)
        if (!recording)
            return
        const anchor = takeListAnchor(transcriptListView, root.segmentStartTime)
        applyTranscriptState(currentRecordingId, recording)
        restoreListAnchor(transcriptListView, anchor)
        if (!currentRecordingHasEdits)
            applyDocumentState(recording)
        // Binding now would stop the answer being written and leave its text on screen.
        if (chatEngine && chatEngine.generating)
            chatRebindPending = true
        else
            bindChat(recording)
    }

    // Speaker identification started by hand from the Speakers tab.
    function identifySpeakers(count) {
        diarizationError = ""
        if (diarizationManager && diarizationManager.diarize(currentRecordingId, count))
            manualDiarizationId = currentRecordingId
    }

    function openSpeakerRename(speakerId, name) {
        speakerRenameDialog.pendingSpeakerId = speakerId
        speakerRenameDialog.inputValue = name
        speakerRenameDialog.open()
    }

    function setChatMessages(messages) {
        exitChatSelection()
        chatMessagesModel = messages ? messages.slice() : []
    }

    function scrollChatToEnd() {
        chatPanel.scrollChatToEnd()
    }

    function appendChatMessage(role, content) {
        if (content === undefined || content === null || String(content).trim().length === 0)
            return
        const turns = chatMessagesModel.slice()
        turns.push({ role: role, content: content })
        chatMessagesModel = turns
    }

    // The stored conversation of the open recording, without blank entries.
    function storedChatTurns() {
        const history = chatEngine ? (chatEngine.loadChatHistory() || []) : []
        const turns = []
        for (let i = 0; i < history.length; ++i) {
            const entry = history[i]
            if (entry && String(entry.content ?? "").trim().length > 0)
                turns.push({ role: entry.role, content: entry.content })
        }
        return turns
    }

    function clearChatQuestions() {
        if (chatEngine)
            chatEngine.clearHistory()
        chatAnswerPending = false
        setChatMessages([])
        chatStreamingContent = ""
    }

    function rerunSummaryWithPreset(preset) {
        if (processingQueueManager)
            processingQueueManager.rerunSummary(currentRecordingId, "", preset)
    }

    function openChatMessageMenu(index) {
        chatMessageMenu.turnIndex = index
        chatMessageMenu.popup()
    }

    function isChatMessageSelected(index) {
        return chatSelection[index] === true
    }

    function toggleChatSelection(index, extend) {
        const picked = Object.assign({}, chatSelection)
        if (extend && chatSelectionAnchor !== chatNoAnchor) {
            const from = Math.min(chatSelectionAnchor, index)
            const to = Math.max(chatSelectionAnchor, index)
            for (let i = from; i <= to; ++i)
                picked[i] = true
        } else if (picked[index] === true) {
            delete picked[index]
            chatSelectionAnchor = index
        } else {
            picked[index] = true
            chatSelectionAnchor = index
        }
        chatSelection = picked
        if (Object.keys(picked).length === 0)
            exitChatSelection()
    }

    function selectAllChatMessages() {
        const picked = {}
        if (summaryContent.length > 0)
            picked[chatSummaryIndex] = true
        for (let i = 0; i < chatMessagesModel.length; ++i)
            picked[i] = true
        chatSelection = picked
        chatSelectionAnchor = chatMessagesModel.length > 0 ? chatMessagesModel.length - 1 : chatSummaryIndex
        chatSelectionMode = true
    }

    function sortedChatSelection() {
        return Object.keys(chatSelection).map(Number).sort((a, b) => a - b)
    }

    function copySelectedChatMessages() {
        if (chatSelectionCount === 0)
            return
        copyChatIndicesToClipboard(sortedChatSelection())
        exitChatSelection()
    }

    // The chat as a section of a document: the picked turns, or all of them.
    function collectChatMarkdown() {
        let indices = sortedChatSelection().filter(i => i >= 0)
        if (indices.length === 0)
            indices = chatMessagesModel.map((turn, i) => i)
        const parts = []
        for (const index of indices) {
            const turn = chatMessagesModel[index]
            const text = turn ? withoutImages(String(turn.content ?? "")).trim() : ""
            if (text.length === 0)
                continue
            if (turn.role !== "user") {
                parts.push(text)
                continue
            }
            // Each paragraph bold on its own: one pair across a blank line shows the asterisks.
            const paragraphs = text.split(/\n\s*\n/).map(p => p.trim()).filter(p => p.length > 0)
            parts.push(paragraphs.map(p => "**" + escapeMarkdown(p) + "**").join("\n\n"))
        }
        return parts.join("\n\n")
    }

    function exportChatMarkdown() {
        return includeChatInExport ? collectChatMarkdown() : ""
    }

    function enterChatSelection() {
        chatSelection = ({})
        chatSelectionAnchor = chatNoAnchor
        chatSelectionMode = true
    }

    function exitChatSelection() {
        chatSelectionMode = false
        chatSelection = ({})
        chatSelectionAnchor = chatNoAnchor
    }

    function enterChatSelectionAt(index) {
        const picked = {}
        picked[index] = true
        chatSelection = picked
        chatSelectionAnchor = index
        chatSelectionMode = true
    }

    function chatPairIndices(index) {
        const turns = chatMessagesModel
        if (index < 0 || index >= turns.length)
            return null
        if (turns[index].role === "user")
            return index + 1 < turns.length && turns[index + 1].role !== "user" ? [index, index + 1] : null
        return index > 0 && turns[index - 1].role === "user" ? [index - 1, index] : null
    }

    function chatMessagesAsText(indices) {
        const parts = []
        for (let i = 0; i < indices.length; ++i) {
            const index = indices[i]
            if (index === chatSummaryIndex) {
                const summary = withoutImages(summaryContent).trim()
                if (summary.length > 0)
                    parts.push(qsTr("Summary") + "\n\n" + summary)
                continue
            }
            const turn = chatMessagesModel[index]
            const text = turn ? withoutImages(String(turn.content ?? "")).trim() : ""
            if (text.length > 0)
                parts.push((turn.role === "user" ? qsTr("Q:") : qsTr("A:")) + " " + text)
        }
        return parts.join("\n\n")
    }

    function showCopyToast(count) {
        chatCopyToast.messageCount = count
        chatCopyToast.opacity = 1
        chatCopyToastTimer.restart()
    }

    function copyChatIndicesToClipboard(indices) {
        if (!indices || indices.length === 0)
            return
        if (copyTextToClipboard(chatMessagesAsText(indices)))
            showCopyToast(indices.length)
    }

    function copyChatMessageToClipboard(text) {
        if (copyTextToClipboard(text))
            showCopyToast(1)
    }

    // ===================== Keeping in step =====================

    Connections {
        target: root.recordingManager

        function onSummaryUpdated(recordingId) {
            if (!root.acts(recordingId))
                return
            const recording = root.recordingManager.getRecording(recordingId)
            if (!recording)
                return
            root.applyRecordingHeader(recording, false)
            root.applySummaryState(recording)
        }

        function onTranscriptionUpdated(recordingId) {
            if (!root.acts(recordingId))
                return
            const recording = root.recordingManager.getRecording(recordingId)
            if (!recording)
                return
            const anchor = root.liveAnchor
            root.liveAnchor = null
            root.discardTranscriptSave()
            root.applyRecordingHeader(recording, false)
            root.applyTranscriptState(recordingId, recording)
            root.applySummaryState(recording)
            root.applyDocumentState(recording)
            root.bindChat(recording)
            if (root.searchActive)
                root.performSearch()
            root.restoreListAnchor(transcriptListView, anchor)
            if (anchor && anchor.atEnd)
                Qt.callLater(root.scrollDocumentToEnd)
        }

        function onSpeakersUpdated(recordingId) {
            if (!root.acts(recordingId))
                return
            root.reloadSpeakers()
            if (root.searchActive)
                root.performSearch()
        }

        function onRecordingUpdated(recordingId) {
            if (!root.acts(recordingId))
                return
            const recording = root.recordingManager.getRecording(recordingId)
            if (!recording)
                return
            root.applyRecordingHeader(recording, false)
            root.applySummaryState(recording)
            // Typing that is not stored yet is still an edit.
            root.currentRecordingHasEdits = recording.hasEditedTranscription || root.autosaveHolds(recordingId)
        }

        function onFoldersChanged() {
            root.refreshRecordingFolder()
        }
    }

    function autosaveHolds(recordingId) {
        return autosave.hasUnsaved(recordingId)
    }

    // Whether a change signal of this recording acts now; while hidden it only marks the
    // recording for a reload when the screen shows again.
    function acts(recordingId) {
        if (recordingId !== currentRecordingId)
            return false
        if (!visible) {
            staleWhileHidden = true
            return false
        }
        return true
    }

    Connections {
        target: root.processingQueueManager
        ignoreUnknownSignals: true

        function onRecordingProcessingFailed(recordingId, error) {
            if (recordingId !== root.currentRecordingId || root.transcriptSegmentsModel.length === 0)
                return
            if (root.processingQueueManager.currentStage !== "transcription")
                return
            if (root.recordingManager.failureReason(recordingId) === "transcript_suspect")
                return
            root.rerunError = error
        }

        function onLiveSegmentsAdded(recordingId, segments) {
            if (root.visible && root.liveActive && recordingId === root.currentRecordingId)
                root.appendLive(segments)
        }
    }

    Connections {
        target: root.textExporter
        ignoreUnknownSignals: true

        function onExportFinished(success) {
            const format = root.exportFormatRunning
            root.exportFormatRunning = ""
            if (success) {
                exportSavedNote.path = root.exportRunningPath
                return
            }
            console.error("[RecordingReviewScreen] " + (format.length > 0 ? format : "PDF") + " export failed")
            exportFailedDialog.open()
        }
    }

    Connections {
        target: root.chatEngine
        ignoreUnknownSignals: true
        function onGenerationComplete() {
            if (!root.chatRebindPending || root.currentRecordingId < 0)
                return
            const recording = root.recordingManager.getRecording(root.currentRecordingId)
            if (recording)
                root.bindChat(recording)
        }
    }

    // Runs of the open recording, started here or by the queue, whether or not the screen
    // is on show.
    Connections {
        target: root.diarizationManager
        ignoreUnknownSignals: true

        function onFinished(recordingId, speakerCount) {
            if (recordingId !== root.currentRecordingId)
                return
            root.reloadSpeakers()
            if (recordingId === root.manualDiarizationId) {
                root.manualDiarizationId = -1
                root.summaryPredatesSpeakers = speakerCount > 0 && root.summaryContent.length > 0
            }
        }

        function onFailed(recordingId, error) {
            if (recordingId !== root.currentRecordingId)
                return
            root.diarizationError = error
            root.manualDiarizationId = -1
        }
    }

    Connections {
        target: AppSettings

        function onAutoSummarizeChanged() {
            if (!root.visible || root.currentRecordingId < 0)
                return
            const recording = root.recordingManager.getRecording(root.currentRecordingId)
            if (recording)
                root.applySummaryState(recording)
        }
    }

    Component.onDestruction: {
        flushTranscriptSave()
        chatSignalsEnabled = false
        if (chatEngine && (chatEngine.generating || chatEngine.loading))
            chatEngine.stopGeneration()
    }

    // ===================== Elements =====================

    // Lies under everything: a click on an empty place never reaches the library beneath.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => { wheel.accepted = true }
    }

    ListModel { id: liveModel }
    ListModel { id: speakersModel }

    Settings {
        id: reviewSettings
        category: "ReviewScreen"
        property bool chatPanelVisible: true
        property bool includeChatInExport: false
    }

    MediaPlayer {
        id: player
        objectName: "audioPlayer"
        audioOutput: AudioOutput {}
        // Every way to start playback (strip, mini player, a segment) ends here while a take runs.
        onPlaybackStateChanged: {
            if (root.captureActive && playbackState === MediaPlayer.PlayingState)
                pause()
        }
        onErrorOccurred: (error, errorString) => {
            console.error("audioPlayer failed to load: " + errorString + " source: " + source)
        }
    }

    Timer {
        id: searchDebounceTimer
        interval: 300
        onTriggered: root.performSearch()
    }

    AppDialog {
        id: exportFailedDialog
        objectName: "exportFailedDialog"
        title: qsTr("Export failed")
        message: qsTr("Tolvan could not write the file. Check that the folder exists and has free space, then export again.")
        confirmText: qsTr("OK")
        showCancel: false
    }

    // The desktop's own save dialog (its portal where there is one), as for an import.
    component ExportDialog: Platform.FileDialog {
        id: exportDialog
        required property string suffix
        fileMode: Platform.FileDialog.SaveFile
        defaultSuffix: suffix
        onAccepted: root.exportChosen(exportDialog, suffix)
    }

    ExportSaved {
        id: exportSavedNote
        z: 60
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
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

    Timer {
        id: liveFollowTimer
        interval: 30
        onTriggered: {
            if (liveListView.following && liveListView.count > 0 && !liveListView.atYEnd) {
                liveListView.autoPositioning = true
                liveListView.positionViewAtEnd()
                liveListView.autoPositioning = false
            }
        }
    }

    TranscriptAutosave {
        id: autosave
        store: root.recordingManager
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
                root.recordingManager.renameSpeaker(pendingSpeakerId, text)
            pendingSpeakerId = -1
        }
    }

    TranscribeDialog {
        id: transcribeDialog
        modelSetupManager: root.modelSetupManager
        diagnosticsManager: root.diagnosticsManager
        transcriptionManager: root.transcriptionManager
        hasTranscript: root.transcriptSegmentsModel.length > 0
        onAboutToShow: prepare(root.transcriptModelId, root.processingStatus === "suspect")
        onTranscribeRequested: (variant, language) => root.transcribeFromDialog(variant, language)
    }

    AppDialog {
        id: rerunDialog
        objectName: "rerunDialog"
        title: qsTr("Re-run transcription?")
        confirmText: qsTr("Re-run")
        message: (AppSettings.autoSummarize
                  ? qsTr("This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.")
                  : qsTr("This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models."))
                 .arg(root.pendingRerunModelName) + root.pendingDownloadNote() + root.speakersRerunNote()
        onConfirmed: root.startPendingRerun()
        onCancelled: root.clearPendingRerun()
    }

    AppDialog {
        id: rerunEditedDialog
        objectName: "rerunEditedDialog"
        title: qsTr("Replace your edited transcript?")
        confirmText: qsTr("Re-run and replace")
        destructive: true
        message: qsTr("You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.")
                 .arg(root.pendingRerunModelName) + root.pendingDownloadNote() + root.speakersRerunNote()
        onConfirmed: root.startPendingRerun()
        onCancelled: root.clearPendingRerun()
    }

    ModelDownloadDialog {
        id: modelDownloadDialog
        modelSetupManager: root.modelSetupManager
        onModelReady: (recordingId, modelId, language) => root.queueRerunFor(recordingId, modelId, language)
    }

    PreviousTranscriptsDialog {
        id: previousTranscriptsDialog
        entries: root.previousTranscriptEntries()
    }

    Menu {
        id: chatMessageMenu
        objectName: "chatMessageMenu"
        property int turnIndex: root.chatNoAnchor
        readonly property var pair: turnIndex >= 0 ? root.chatPairIndices(turnIndex) : null
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        width: Math.max(180, implicitContentWidth)

        MenuItem {
            text: qsTr("Copy")
            height: 32
            onTriggered: root.copyChatIndicesToClipboard([chatMessageMenu.turnIndex])
        }
        MenuItem {
            text: qsTr("Copy question and answer")
            visible: chatMessageMenu.pair !== null
            height: visible ? 32 : 0
            onTriggered: root.copyChatIndicesToClipboard(chatMessageMenu.pair)
        }
        MenuItem {
            text: qsTr("Select messages")
            height: 32
            onTriggered: root.enterChatSelectionAt(chatMessageMenu.turnIndex)
        }
    }

    Timer {
        id: chatCopyToastTimer
        interval: 1500
        onTriggered: chatCopyToast.opacity = 0
    }

    Shortcut {
        sequence: "Escape"
        enabled: root.chatSelectionMode && root.visible
        onActivated: root.exitChatSelection()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // ---------- Header ----------
        Rectangle {
            id: header
            objectName: "reviewHeader"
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
                    visible: root.showCloseButton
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
                        onClicked: root.closed()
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
                            onClicked: root.beginTitleEdit()
                        }
                        TextField {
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
                            onAccepted: root.commitTitleEdit()
                            onActiveFocusChanged: {
                                if (!activeFocus)
                                    root.commitTitleEdit()
                            }
                            Keys.onEscapePressed: root.cancelTitleEdit()
                        }
                    }

                    RowLayout {
                        spacing: 10
                        Text {
                            id: dateText
                            objectName: "dateText"
                            // A binding, so that a language switch rewrites it.
                            text: root.recordingData ? Dates.dayAndTime(root.recordingData.createdAt) : ""
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            color: Colors.textSecondary
                        }
                        Rectangle {
                            id: folderChip
                            objectName: "folderChip"
                            implicitWidth: Math.min(260, folderRow.implicitWidth + 14)
                            implicitHeight: folderRow.implicitHeight + 6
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
                                    text: root.recordingFolderId > 0 ? root.recordingFolderName : qsTr("Add to folder")
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.family: Typography.fontFamily
                                    font.pixelSize: Typography.captionSize
                                    color: root.recordingFolderId > 0 ? Colors.textPrimary : Colors.textSecondary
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
                                    root.folderList = root.recordingManager.folders()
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
                        enabled: root.transcriptSegmentsModel.length > 0 && !root.liveActive && !exporting
                        exporting: root.textExporter !== null && root.textExporter.exporting
                        chatTurnCount: root.chatMessagesModel.length
                        selectedChatTurnCount: root.selectedChatTurnCount
                        includeChat: root.includeChatInExport
                        onIncludeChatToggled: root.includeChatInExport = !root.includeChatInExport
                        onFormatChosen: suffix => root.chooseExportFile(suffix)
                    }

                    Rectangle {
                        id: aiChatToggle
                        objectName: "aiChatToggle"
                        implicitHeight: 34
                        implicitWidth: aiRow.implicitWidth + 20
                        Layout.minimumWidth: implicitWidth
                        radius: 8
                        border.width: 1
                        border.color: root.chatPanelVisible ? Colors.blue : Colors.border
                        color: root.chatPanelVisible ? Colors.blueBg
                                                     : (aiMouse.containsMouse ? Colors.surfaceLight : "transparent")
                        Row {
                            id: aiRow
                            anchors.centerIn: parent
                            spacing: 6
                            Image {
                                source: "qrc:/Images/General/AI.svg"
                                sourceSize.width: 14
                                sourceSize.height: 14
                                opacity: root.chatPanelVisible ? 1 : 0.6
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                text: qsTr("AI chat")
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.captionSize
                                font.weight: Font.DemiBold
                                color: root.chatPanelVisible ? Colors.blue : Colors.textSecondary
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                        MouseArea {
                            id: aiMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.chatPanelVisible = !root.chatPanelVisible
                        }
                        ToolTip.visible: aiMouse.containsMouse
                        ToolTip.delay: 600
                        ToolTip.text: root.chatPanelVisible ? qsTr("Hide summary & chat") : qsTr("Show summary & chat")
                    }
                }
            }

            FolderMenu {
                id: recordingFolderMenu
                folders: root.folderList
                currentFolderId: root.recordingFolderId > 0 ? root.recordingFolderId : -2
                onChosen: folderId => root.recordingManager.setRecordingFolder(root.currentRecordingId,
                                                                                folderId > 0 ? folderId : 0)
                onNewFolderRequested: root.newFolderRequested(root.currentRecordingId)
            }
        }

        // ---------- Main content ----------
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            ColumnLayout {
                id: transcriptColumn
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.margins: 20
                spacing: 12

                PlayerStrip {
                    id: playerStrip
                    Layout.fillWidth: true
                    player: root.audioPlayer
                    playbackBlocked: root.captureActive
                    onPlayPauseRequested: root.togglePlayPause()
                }

                TranscriptSearchBar {
                    id: searchBar
                    Layout.fillWidth: true
                    active: root.searchActive
                    query: root.searchQuery
                    matchCount: root.searchMatches.length
                    currentMatchIndex: root.currentMatchIndex
                    onQueryEdited: text => root.searchEdited(text)
                    onNextRequested: root.navigateToNextMatch()
                    onPreviousRequested: root.navigateToPreviousMatch()
                    onCloseRequested: root.clearSearch()
                }

                WarningBanner {
                    objectName: "suspectBanner"
                    Layout.fillWidth: true
                    visible: root.processingStatus === "suspect"
                    text: qsTr("This transcript doesn't look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.")
                    buttonText: qsTr("Transcribe again")
                    onButtonClicked: root.openTranscribeDialog()
                }

                WarningBanner {
                    objectName: "rerunFailedBanner"
                    Layout.fillWidth: true
                    visible: root.rerunError.length > 0
                    text: qsTr("Transcribing again failed, so the previous transcript was kept.") + "\n" + root.rerunError
                    buttonText: qsTr("Try again")
                    onButtonClicked: {
                        root.rerunError = ""
                        root.openTranscribeDialog()
                    }
                }

                TranscriptTabRow {
                    id: transcriptTabRow
                    Layout.fillWidth: true
                    activeTab: root.activeTab
                    processingBusy: root.processingBusy
                    transcriptModelId: root.transcriptModelId
                    transcriptModelName: root.transcriptModelName()
                    shortModelName: root.shortModelName(root.transcriptModelName())
                    captionEnabled: !root.rerunInFlight && root.processingStatus !== "pending"
                                    && root.transcriptSegmentsModel.length > 0
                    rerunInFlight: root.rerunInFlight
                    currentStage: root.processingQueueManager ? root.processingQueueManager.currentStage : "idle"
                    variants: root.modelSetupManager ? root.modelSetupManager.whisperVariants : []
                    previousCount: root.previousTranscripts.length
                    searchActive: root.searchActive
                    liveActive: root.liveActive
                    onTabChosen: index => root.activeTab = index
                    onCancelPassRequested: root.processingQueueManager.cancelRecording(root.currentRecordingId)
                    onPreviousTranscriptsRequested: previousTranscriptsDialog.open()
                    onTranscribeAgainRequested: root.openTranscribeDialog()
                    onModelChosen: variant => root.askRerunTranscription(variant.id, variant.name,
                                                                          variant.installed ? 0 : variant.sizeMB)
                    onSearchToggled: root.toggleSearch()
                }

                // Live status row.
                RowLayout {
                    objectName: "liveStatusRow"
                    visible: root.liveActive && root.activeTab <= 1
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        objectName: "liveStatusText"
                        text: root.liveStatusText
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        font.weight: Font.DemiBold
                        color: Colors.textPrimary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("The text appears as it's recognized. You can edit it when the transcript is ready.")
                        wrapMode: Text.WordWrap
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        color: Colors.textSecondary
                    }
                }

                // Timestamps view.
                Rectangle {
                    objectName: "timestampsView"
                    visible: root.activeTab === 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    color: Colors.surfaceLight
                    radius: 12
                    border.width: 1
                    border.color: Colors.borderLight
                    clip: true

                    Text {
                        objectName: "inProgressNote"
                        anchors.centerIn: parent
                        visible: root.transcriptSegmentsModel.length === 0 && !root.liveShown
                                 && (root.processingStatus === "transcribing" || root.processingStatus === "pending")
                        text: root.liveActive ? root.liveStatusText : qsTr("Transcribing is in progress...")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        font.italic: true
                        color: Colors.textSecondary
                    }

                    ColumnLayout {
                        objectName: "notTranscribedPanel"
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 48, 420)
                        spacing: 12
                        visible: root.transcriptSegmentsModel.length === 0
                                 && ["transcribing", "pending", "diarizing", "summarizing"].indexOf(root.processingStatus) < 0

                        Text {
                            objectName: "notTranscribedMessage"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.bodySize
                            color: Colors.textSecondary
                            text: {
                                if (root.processingStatus !== "failed")
                                    return qsTr("This recording has not been transcribed yet.")
                                if (root.failedForNoSpeech && root.importedRecording)
                                    return qsTr("No speech was found in this file. It may contain only music, noise or silence: play it to check.")
                                if (root.failedForNoSpeech)
                                    return qsTr("No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn't muted and is the input chosen in the sound settings.")
                                if (root.failureReason === "audio_convert")
                                    return qsTr("Tolvan couldn't read the audio in this file. It may be damaged, or in a format Tolvan can't decode.")
                                return qsTr("Transcription failed. You can try again, for example with another model or on the CPU.")
                            }
                        }
                        Row {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 8
                            AppButton {
                                objectName: "microphoneSettingsButton"
                                text: qsTr("Microphone settings")
                                buttonType: AppButton.ButtonType.Secondary
                                visible: root.failedForNoSpeech && !root.importedRecording
                                         && root.macAudioSetupManager !== null
                                         && root.macAudioSetupManager.canOpenSoundSettings
                                onClicked: root.macAudioSetupManager.openMicrophoneSettings()
                            }
                            AppButton {
                                objectName: "transcribeButton"
                                text: qsTr("Transcribe")
                                buttonType: AppButton.ButtonType.Primary
                                onClicked: root.openTranscribeDialog()
                            }
                        }
                    }

                    ListView {
                        id: transcriptListView
                        objectName: "transcriptListView"
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 8
                        clip: true
                        visible: !root.liveShown
                        model: root.transcriptSegmentsModel
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                        delegate: SegmentRow {
                            required property var modelData
                            required property int index
                            width: ListView.view.width
                            segment: modelData
                            segmentIndex: index
                            timeText: root.segmentTimeText(modelData)
                            richText: root.highlightText(modelData.text, index)
                            onSeekRequested: seconds => root.seekToTime(seconds)
                            onSpeakerMenuRequested: root.openSegmentSpeakerMenu(modelData)
                        }
                    }

                    ListView {
                        id: liveListView
                        objectName: "liveListView"
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 8
                        clip: true
                        visible: root.liveShown
                        model: liveModel
                        ScrollBar.vertical: ScrollBar {
                            id: liveScrollBar
                            policy: ScrollBar.AsNeeded
                        }
                        // Whether new rows keep the view at its end. Row heights are only
                        // estimated until the rows exist, so the end is followed as it moves,
                        // until the user scrolls up.
                        property bool following: true
                        property bool autoPositioning: false
                        property real lastContentY: 0
                        // Only the user's own scrolling up (drag, wheel, scroll bar) stops the
                        // following; re-estimated row heights move the content too, and they
                        // change its height or origin.
                        property real lastContentHeight: 0
                        property real lastOriginY: 0
                        onContentYChanged: {
                            const layoutMoved = contentHeight !== lastContentHeight || originY !== lastOriginY
                            if (!autoPositioning && contentY < lastContentY - 1 && !atYEnd
                                    && (movingVertically || liveScrollBar.pressed || !layoutMoved))
                                following = false
                            lastContentY = contentY
                            lastContentHeight = contentHeight
                            lastOriginY = originY
                        }
                        onAtYEndChanged: {
                            if (atYEnd)
                                following = true
                        }
                        onContentHeightChanged: keepFollowing()
                        onOriginYChanged: keepFollowing()
                        onHeightChanged: keepFollowing()
                        function keepFollowing() {
                            if (following && count > 0 && visible && !atYEnd)
                                root.positionLiveListAtEnd()
                        }
                        delegate: SegmentRow {
                            required property real startTime
                            required property real endTime
                            required property string text
                            required property int index
                            width: ListView.view.width
                            live: true
                            segmentIndex: index
                            segment: ({ startTime: startTime, endTime: endTime, text: text })
                            timeText: root.segmentTimeText(segment)
                            onSeekRequested: seconds => root.seekToTime(seconds)
                        }
                    }

                    Rectangle {
                        objectName: "jumpToLatest"
                        visible: root.liveShown && !liveListView.following && !liveListView.atYEnd
                                 && liveListView.contentHeight > liveListView.height
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 10
                        height: 26
                        width: latestLabel.implicitWidth + 24
                        radius: 13
                        color: Colors.white
                        border.width: 1
                        border.color: Colors.border
                        Text {
                            id: latestLabel
                            anchors.centerIn: parent
                            text: qsTr("↓ Latest")
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.smallSize
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.positionLiveListAtEnd()
                        }
                    }

                    Menu {
                        id: segmentSpeakerMenu
                        objectName: "segmentSpeakerMenu"
                        property int timecodeId: -1
                        property int speakerId: -1
                        property string speakerName: ""
                        readonly property int itemHeight: 32
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        width: Math.max(180, implicitContentWidth + 32)

                        Instantiator {
                            model: speakersModel
                            delegate: MenuItem {
                                id: speakerItem
                                required property int speakerId
                                required property string name
                                objectName: "speakerItem"
                                text: name.replace(/&/g, "&&")
                                height: segmentSpeakerMenu.itemHeight
                                font.weight: speakerId === segmentSpeakerMenu.speakerId ? Font.DemiBold : Font.Normal
                                onTriggered: {
                                    if (speakerId !== segmentSpeakerMenu.speakerId)
                                        root.recordingManager.setTimecodeSpeaker(root.currentRecordingId,
                                                                                 segmentSpeakerMenu.timecodeId, speakerId)
                                }
                            }
                            onObjectAdded: (index, object) => segmentSpeakerMenu.insertItem(index, object as MenuItem)
                            onObjectRemoved: (index, object) => segmentSpeakerMenu.removeItem(object as MenuItem)
                        }
                        MenuItem {
                            objectName: "meItem"
                            text: qsTr("Me")
                            visible: !root.hasSpeakerLabel("me")
                            height: visible ? segmentSpeakerMenu.itemHeight : 0
                            onTriggered: root.recordingManager.setTimecodeSpeaker(root.currentRecordingId,
                                                                                  segmentSpeakerMenu.timecodeId, -1, "me")
                        }
                        MenuItem {
                            objectName: "newSpeakerItem"
                            text: qsTr("New speaker")
                            height: segmentSpeakerMenu.itemHeight
                            onTriggered: root.recordingManager.setTimecodeSpeaker(root.currentRecordingId,
                                                                                  segmentSpeakerMenu.timecodeId, -1)
                        }
                        MenuSeparator {
                            visible: segmentSpeakerMenu.speakerId >= 0
                            height: visible ? implicitHeight : 0
                        }
                        MenuItem {
                            objectName: "renameSpeakerItem"
                            text: qsTr("Rename “%1”…").arg(segmentSpeakerMenu.speakerName.replace(/&/g, "&&"))
                            visible: segmentSpeakerMenu.speakerId >= 0
                            height: visible ? segmentSpeakerMenu.itemHeight : 0
                            onTriggered: root.openSpeakerRename(segmentSpeakerMenu.speakerId,
                                                                segmentSpeakerMenu.speakerName)
                        }
                    }
                }

                // Document status bar.
                RowLayout {
                    objectName: "documentStatusBar"
                    visible: root.activeTab === 1 && !root.liveActive
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    Text {
                        objectName: "saveStatusText"
                        Layout.fillWidth: true
                        text: root.currentEditUnsaved ? qsTr("Changes not saved yet. Tolvan keeps trying.")
                                                      : qsTr("All changes are saved automatically")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.captionSize
                        color: root.currentEditUnsaved ? Colors.warningText : Colors.textSecondary
                    }
                    AppButton {
                        objectName: "resetToOriginalButton"
                        text: qsTr("Reset to original")
                        buttonType: AppButton.ButtonType.Tertiary
                        visible: root.currentRecordingHasEdits
                        implicitHeight: 36
                        onClicked: root.resetToOriginal()
                    }
                }

                // Document view.
                Rectangle {
                    objectName: "documentView"
                    visible: root.activeTab === 1
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    color: Colors.surfaceLight
                    radius: 12
                    border.width: 1
                    border.color: Colors.borderLight
                    clip: true

                    Flickable {
                        id: documentFlickable
                        objectName: "documentFlickable"
                        anchors.fill: parent
                        contentWidth: width
                        contentHeight: (root.liveDocumentShown ? liveDocumentText.implicitHeight
                                                               : documentTextArea.implicitHeight) + 32
                        flickableDirection: Flickable.VerticalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                        TextArea {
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
                            readOnly: root.transcriptionBusy
                            visible: !root.liveDocumentShown
                            onTextChanged: root.documentEdited()
                        }

                        TextArea {
                            id: liveDocumentText
                            objectName: "liveDocumentText"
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
                            visible: root.liveDocumentShown
                        }
                    }
                }

                SpeakersView {
                    id: speakersSection
                    objectName: "speakersSection"
                    visible: root.activeTab === 2
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    diarizationManager: root.diarizationManager
                    recordingManager: root.recordingManager
                    speakersModel: speakersModel
                    currentRecordingId: root.currentRecordingId
                    processingStatus: root.processingStatus
                    hasTranscript: root.transcriptSegmentsModel.length > 0
                    diarizationError: root.diarizationError
                    summaryPredatesSpeakers: root.summaryPredatesSpeakers
                    formatTime: root.formatTime
                    onIdentifyRequested: count => root.identifySpeakers(count)
                    onRegenerateSummaryRequested: {
                        root.summaryPredatesSpeakers = false
                        root.generateSummary()
                    }
                    onRenameRequested: (speakerId, name) => root.openSpeakerRename(speakerId, name)
                }
            }

            // ---------- Side panel ----------
            Rectangle {
                id: chatSidebar
                objectName: "chatSidebar"
                visible: root.chatPanelVisible
                Layout.fillHeight: true
                Layout.preferredWidth: root.width * 0.35
                color: Colors.surfaceLight
                border.width: 1
                border.color: Colors.borderLight

                SummaryChatPanel {
                    id: chatPanel
                    objectName: "summaryChatPanel"
                    anchors.fill: parent
                    anchors.rightMargin: 40
                    anchors.topMargin: 30
                    anchors.bottomMargin: 4
                    anchors.leftMargin: 0
                    screen: root
                }

                // Over the bottom of the chat card, clear of the composer.
                Rectangle {
                    id: chatCopyToast
                    objectName: "chatCopyToast"
                    property int messageCount: 1
                    opacity: 0
                    visible: opacity > 0
                    z: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.horizontalCenterOffset: -chatPanel.anchors.rightMargin / 2
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: chatPanel.anchors.bottomMargin + 72
                    width: toastRow.implicitWidth + 24
                    height: toastRow.implicitHeight + 16
                    radius: 10
                    color: Colors.backgroundDark
                    Behavior on opacity { NumberAnimation { duration: 160 } }
                    Row {
                        id: toastRow
                        anchors.centerIn: parent
                        spacing: 8
                        Rectangle {
                            width: 8
                            height: 8
                            radius: 4
                            color: Colors.success
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            objectName: "chatCopyToastText"
                            text: qsTr("%n message(s) copied", "", chatCopyToast.messageCount)
                            color: Colors.white
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.smallSize
                        }
                    }
                }
            }
        }
    }
}
