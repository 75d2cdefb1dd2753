pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtMultimedia
import QtCore
import Havrel
import "UIKit"
import "Components"
import "Review"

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
    // Made with the first recording shown, then kept as long as the screen: a player
    // starts the media framework, whose probe of the video decoders starts the GPU
    // drivers, which a screen built in advance does not need yet. Null until then.
    readonly property MediaPlayer audioPlayer: playerHost.item as MediaPlayer
    readonly property alias transcriptPane: pane
    property int audioRecordingId: -1
    property int recordingFolderId: 0
    property string recordingFolderName: ""

    // --- Processing state ---
    property string processingStatus: ""
    readonly property bool transcriptionBusy: processingStatus === "pending" || processingStatus === "transcribing"
                                              || processingStatus === "diarizing"
    readonly property bool processingBusy: transcriptionBusy || processingStatus === "summarizing"
    property string failureReason: ""
    readonly property bool failedForNoSpeech: failureReason === "no_speech" || failureReason === "no_text"
    property bool importedRecording: false
    property string rerunError: ""
    // Why the recording's last summary failed: the queue's code ("template" for a model
    // whose chat template cannot be used), "engine" when this run did not see it fail;
    // empty when it did not fail.
    property string summaryFailure: ""
    // Why no summary can be written at all while the summary model stays failed: "template"
    // while its file is known to have a chat template that can't be used, "damaged" while
    // its file is found damaged (model setup keeps both across runs), "download" while its
    // download has failed for good; empty while it can write one, or is only missing and on
    // its way.
    readonly property var summaryModelEntry: {
        const setup = modelSetupManager
        return setup ? (setup.items ?? []).find(e => e.id === setup.selectedLlamaId) : undefined
    }
    readonly property string summaryModelFault: {
        const entry = summaryModelEntry
        if (!entry || entry.status !== 4)
            return ""
        return entry.failureReason === "template" || entry.failureReason === "damaged" ? entry.failureReason
                                                                                      : "download"
    }
    readonly property alias reviewDialogs: dialogs
    // The pass being confirmed (the dialogs keep it).
    property alias pendingRerunModelId: dialogs.pendingRerunModelId
    property alias pendingRerunModelName: dialogs.pendingRerunModelName
    property alias pendingRerunLanguage: dialogs.pendingRerunLanguage
    property alias pendingRerunDownloadMB: dialogs.pendingRerunDownloadMB
    readonly property bool rerunInFlight: processingQueueManager !== null && currentRecordingId > 0
                                          && processingQueueManager.currentRecordingId === currentRecordingId
                                          && processingQueueManager.currentStage !== "idle"
    property string transcriptModelId: ""
    property var previousTranscripts: []
    property bool staleWhileHidden: false

    // --- Transcript ---
    property var transcriptSegmentsModel: []
    readonly property ListModel speakersModel: ListModel {}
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
    readonly property ListModel liveModel: ListModel {}
    property var liveAnchor: null

    // --- Summary and chat ---
    property string summaryContent: ""
    property bool summaryPending: false
    property bool summaryRewriting: false
    property bool summaryAfterTranscript: false
    readonly property bool canGenerateSummary: transcriptSegmentsModel.length > 0 && summaryContent.length === 0
                                               && !summaryPending && !processingBusy && summaryModelFault === ""
    // Queued for a summary alone: the transcript is there, only the summary waits.
    readonly property bool summaryOnlyPending: processingStatus === "pending" && (summaryPending || summaryRewriting)
                                               && !summaryAfterTranscript
    property var chatMessagesModel: []
    property bool chatSignalsEnabled: true
    // The turns picked for copying or export (the side panel keeps them).
    property alias chatSelectionMode: chatSidebar.selectionMode
    property alias chatSelection: chatSidebar.selection
    property alias chatSelectionAnchor: chatSidebar.selectionAnchor
    readonly property int chatSummaryIndex: chatSidebar.summaryIndex
    readonly property int chatSelectionCount: chatSidebar.selectionCount
    readonly property int selectableChatCount: chatSidebar.selectableCount
    readonly property int selectedChatTurnCount: chatSidebar.selectedTurnCount
    property int manualDiarizationId: -1
    property string diarizationError: ""
    // What a run started by hand found, once it ends.
    property string diarizationNote: ""
    property bool summaryPredatesSpeakers: false
    property var summaryManager: null
    // A question was sent from the panel and its answer has not ended yet.
    property bool chatAnswerPending: false
    // The transcript changed under a running answer: the chat is handed it once that ends.
    property bool chatRebindPending: false

    // --- Search (the transcript pane keeps it) ---
    property alias searchActive: pane.searchActive
    property alias searchQuery: pane.searchQuery
    readonly property alias searchMatches: pane.searchMatches
    readonly property alias currentMatchIndex: pane.currentMatchIndex

    // Playback waits while a take runs: the default output's monitor is being recorded.
    readonly property bool captureActive: audioManager !== null && audioManager.isActive === true

    // --- Stored preferences ---
    property alias chatPanelVisible: reviewSettings.chatPanelVisible
    property alias includeChatInExport: reviewSettings.includeChatInExport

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
        chatSidebar.keepChat(currentRecordingId, chatInputText)
        currentRecordingId = recordingId
        console.log("Loading recording:", recordingId)
        manualDiarizationId = -1
        diarizationError = ""
        diarizationNote = ""
        summaryPredatesSpeakers = false
        staleWhileHidden = false
        liveAnchor = null
        applyRecordingHeader(recording, true)
        applyTranscriptState(recordingId, recording)
        applySummaryState(recording)
        applyDocumentState(recording)
        pane.syncLive()
        bindChat(recording)
        if (searchActive)
            performSearch()
        chatInputText = chatSidebar.keptDraft(recordingId)
        chatStreamingContent = ""
        chatAnswerPending = false
        setChatMessages([])
        setChatMessages(chatSidebar.turnsWithKept(recordingId))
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
        const queue = processingQueueManager
        summaryFailure = failureReason !== "summary_engine" ? ""
                       : (queue && typeof queue.summaryFailure === "function" && queue.summaryFailure(id)) || "engine"
        importedRecording = recordingManager.isImported(id)
        transcriptModelId = recordingManager.resultModelId(id, "transcription")
        refreshPreviousTranscripts()
        header.showTitle(recording.title)
        refreshRecordingFolder()
        if (updateAudioSource && id !== audioRecordingId) {
            playerHost.active = true
            audioPlayer.source = ReviewText.playbackUrl(recording.filePath)
            audioRecordingId = id
        }
    }

    // The speakers are read once and name the segments too: the Timestamps, Document and
    // Speakers views show one name for a speaker.
    function applyTranscriptState(recordingId, recording) {
        const timecodes = recording.hasTranscription ? recordingManager.getTimecodes(recordingId) : []
        if (timecodes.length > 0)
            console.log("Loading", timecodes.length, "timecodes from DB")
        const speakers = recording.hasTranscription ? recordingManager.getSpeakers(recordingId) : []
        setTranscriptSegments(ReviewText.segmentsFromTimecodes(timecodes, recording.transcription, speakers))
        speakersModel.clear()
        for (const s of speakers) {
            speakersModel.append({ speakerId: s.id, label: s.label, name: s.name, segments: s.segments,
                                   talkTime: s.talkTime, colorIndex: s.colorIndex })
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
            pane.documentView.text = autosave.unsavedText(recording.id)
            currentRecordingHasEdits = true
        } else if (recording.hasEditedTranscription) {
            pane.documentView.text = recording.editedTranscription
            currentRecordingHasEdits = true
        } else {
            pane.documentView.text = collectOriginalTranscriptText()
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

    // ===================== Transcript text =====================

    function setTranscriptSegments(segments) {
        transcriptSegmentsModel = segments ? segments.slice() : []
    }

    function collectOriginalTranscriptText() {
        return ReviewText.originalText(transcriptSegmentsModel)
    }

    function collectTranscriptMarkdown() {
        return currentRecordingHasEdits ? ReviewText.editedMarkdown(pane.documentView.text)
                                        : ReviewText.transcriptMarkdown(transcriptSegmentsModel)
    }

    function formatTime(milliseconds) {
        return pane.formatTime(milliseconds)
    }

    function segmentTimeText(segment) {
        return formatTime(Number(segment.startTime ?? 0) * 1000) + " - " + formatTime(Number(segment.endTime ?? 0) * 1000)
    }

    // ===================== Player =====================

    // A click on a segment ends in playback from its start; during playback it only jumps.
    function seekToTime(seconds) {
        const player = audioPlayer
        if (!player)
            return
        player.position = Math.max(0, seconds * 1000)
        if (player.playbackState !== MediaPlayer.PlayingState)
            player.play()
    }

    function togglePlayPause() {
        const player = audioPlayer
        if (!player)
            return
        if (player.playbackState === MediaPlayer.PlayingState)
            player.pause()
        else
            player.play()
    }

    onCaptureActiveChanged: {
        if (captureActive && audioPlayer && audioPlayer.playbackState === MediaPlayer.PlayingState)
            audioPlayer.pause()
    }

    function performSearch() {
        pane.performSearch()
    }

    function clearSearch() {
        pane.clearSearch()
    }

    // ===================== Transcription passes =====================

    function openTranscribeDialog() {
        dialogs.openTranscribeDialog()
    }

    function askRerunTranscription(modelId, modelName, downloadMB) {
        dialogs.askRerunTranscription(modelId, modelName, downloadMB)
    }

    function clearPendingRerun() {
        dialogs.clearPendingRerun()
    }

    function openPreviousTranscripts() {
        dialogs.openPreviousTranscripts()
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

    // ===================== Passes =====================

    // A summary-only pass with the queue's defaults. A refusal (the recording is being
    // transcribed, or waits for a transcription) changes nothing.
    // The summary model's ways back from its failure: its download again, or a file of
    // the user's.
    function downloadSummaryModelAgain() {
        if (modelSetupManager && summaryModelEntry)
            modelSetupManager.retryDownload(summaryModelEntry.id)
    }

    function chooseSummaryModelFile() {
        if (summaryModelEntry)
            dialogs.chooseModelFile(summaryModelEntry.id)
    }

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

    onLiveActiveChanged: {
        if (liveActive) {
            if (searchActive)
                clearSearch()
            pane.syncLive()
        } else {
            liveAnchor = pane.timestamps.takeLiveAnchor()
            Qt.callLater(root.dropLiveAnchor)
            pane.clearLive()
        }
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
        pane.syncLive()
    }

    // ===================== Saving =====================

    function flushTranscriptSave() {
        autosave.flush()
    }

    function discardTranscriptSave() {
        autosave.discard(currentRecordingId)
    }

    function autosaveHolds(recordingId) {
        return autosave.hasUnsaved(recordingId)
    }

    function documentEdited() {
        if (documentTextChanging || currentRecordingId === -1)
            return
        currentRecordingHasEdits = true
        autosave.edited(currentRecordingId, pane.documentView.text)
    }

    function resetToOriginal() {
        const id = currentRecordingId
        const hadTyping = autosave.hasUnsaved(id)
        autosave.discard(id)
        if (!recordingManager.clearEditedTranscription(id)) {
            // The edit stays on screen and stays the recording's; typed text goes on waiting.
            console.warn("[RecordingReviewScreen] reset to the original failed for recording", id)
            if (hadTyping)
                autosave.edited(id, pane.documentView.text)
            return
        }
        documentTextChanging = true
        pane.documentView.text = collectOriginalTranscriptText()
        documentTextChanging = false
        currentRecordingHasEdits = false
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
        const anchor = pane.timestamps.takeTranscriptAnchor()
        applyTranscriptState(currentRecordingId, recording)
        pane.timestamps.restoreTranscriptAnchor(anchor)
        if (!currentRecordingHasEdits)
            applyDocumentState(recording)
        // Binding now would stop the answer being written and leave its text on screen.
        if (chatEngine && chatEngine.generating)
            chatRebindPending = true
        else
            bindChat(recording)
    }

    // Speaker identification started by hand from the Speakers tab.
    // A run that cannot start says why.
    function identifySpeakers(count) {
        diarizationError = ""
        diarizationNote = ""
        if (!diarizationManager)
            return
        if (diarizationManager.diarize(currentRecordingId, count)) {
            manualDiarizationId = currentRecordingId
            return
        }
        if (diarizationManager.running)
            diarizationError = qsTr("Another recording's speakers are being identified. Try again when that is done.")
        else if (diarizationManager.ready === false)
            diarizationError = qsTr("The speaker models are not installed.")
        else if ((diarizationManager.lastError ?? "").length > 0)
            diarizationError = diarizationManager.lastError
        else
            diarizationError = qsTr("It could not be started.")
    }

    function openSpeakerRename(speakerId, name) {
        dialogs.openSpeakerRename(speakerId, name)
    }

    function setChatMessages(messages) {
        exitChatSelection()
        chatMessagesModel = messages ? messages.slice() : []
    }

    function scrollChatToEnd() {
        chatSidebar.panel.scrollChatToEnd()
    }

    // `extra` adds fields to the turn (an error's kind).
    function appendChatMessage(role, content, extra) {
        if (content === undefined || content === null || String(content).trim().length === 0)
            return
        const turns = chatMessagesModel.slice()
        turns.push(Object.assign({ role: role, content: content }, extra || {}))
        chatMessagesModel = turns
    }

    // The question that got no answer stays with its error while the program runs.
    function appendFailedAnswer(content, extra) { chatSidebar.appendFailedAnswer(content, extra) }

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

    // The side panel's turns: picked, copied, or handed to an export.
    function openChatMessageMenu(index) { chatSidebar.openMessageMenu(index) }
    function isChatMessageSelected(index) { return chatSidebar.isSelected(index) }
    function toggleChatSelection(index, extend) { chatSidebar.toggleSelection(index, extend) }
    function selectAllChatMessages() { chatSidebar.selectAll() }
    function sortedChatSelection() { return chatSidebar.sortedSelection() }
    function copySelectedChatMessages() { chatSidebar.copySelected() }
    function enterChatSelection() { chatSidebar.enterSelection() }
    function exitChatSelection() { chatSidebar.exitSelection() }
    function enterChatSelectionAt(index) { chatSidebar.enterSelectionAt(index) }
    function chatPairIndices(index) { return chatSidebar.pairIndices(index) }
    function chatMessagesAsText(indices) { return chatSidebar.messagesAsText(indices) }
    function copyChatIndicesToClipboard(indices) { chatSidebar.copyIndices(indices) }
    function copyChatMessageToClipboard(text) { chatSidebar.copyMessage(text) }

    function copySummaryToClipboard() {
        if (summaryContent.length > 0)
            copyChatMessageToClipboard(summaryContent)
    }

    function exportChatMarkdown() {
        return includeChatInExport ? chatSidebar.chatMarkdown() : ""
    }

    // ===================== Keeping in step =====================

    ReviewSync {
        screen: root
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

    Settings {
        id: reviewSettings
        category: "ReviewScreen"
        // The program's own file only, never Qt's fallback files.
        location: AppSettings.nativeStoreLocation
        property bool chatPanelVisible: true
        property bool includeChatInExport: false
    }

    Loader {
        id: playerHost
        active: false
        sourceComponent: MediaPlayer {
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
    }

    ReviewDialogs {
        id: dialogs
        anchors.fill: parent
        screen: root
        title: header.title
        dateLabel: header.dateLabel
        onExportStarted: exportSavedNote.path = ""
        onExportSaved: (path, recordingId) => exportSavedNote.show(path, recordingId)
    }

    ExportSaved {
        id: exportSavedNote
        shownRecordingId: root.currentRecordingId
        z: 60
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
    }

    TranscriptAutosave {
        id: autosave
        store: root.recordingManager
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ReviewHeader {
            id: header
            Layout.fillWidth: true
            recordingManager: root.recordingManager
            recordingId: root.currentRecordingId
            recording: root.recordingData
            showCloseButton: root.showCloseButton
            folderId: root.recordingFolderId
            folderName: root.recordingFolderName
            exportEnabled: root.transcriptSegmentsModel.length > 0 && !root.liveActive
            exporting: root.textExporter !== null && root.textExporter.exporting
            chatTurnCount: root.chatMessagesModel.length
            selectedChatTurnCount: root.selectedChatTurnCount
            includeChat: root.includeChatInExport
            chatPanelVisible: root.chatPanelVisible
            onClosed: root.closed()
            onIncludeChatToggled: root.includeChatInExport = !root.includeChatInExport
            onExportFormatChosen: suffix => dialogs.chooseExportFile(suffix)
            onChatPanelToggled: root.chatPanelVisible = !root.chatPanelVisible
            onNewFolderRequested: root.newFolderRequested(root.currentRecordingId)
            onTitleRefused: dialogs.tellTitleRefused()
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            TranscriptPane {
                id: pane
                // The room the column has, so that its rows choose their lines by it.
                roomWidth: root.width - 40 - (root.chatPanelVisible ? root.width * 0.35 : 0)
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.margins: 20
                screen: root
            }

            ChatSidebar {
                id: chatSidebar
                Layout.fillHeight: true
                Layout.preferredWidth: root.width * 0.35
                screen: root
            }
        }
    }
}
