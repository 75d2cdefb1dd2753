pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Havrel
import "../UIKit"
import "../Components"

// The review screen's transcript: the player, the search, the notes about passes, the tabs
// and their three views (timestamps, document, speakers), with the search over the rows
// and the live text while a transcription writes it.
ColumnLayout {
    id: pane

    // The review screen: the recording's transcript, state and operations.
    required property var screen
    readonly property alias timestamps: timestampsView
    readonly property alias documentView: documentTabView
    // The width the pane gets, given by the screen: the tab row's lines follow it, not the
    // pane's own width, which follows the rows.
    property real roomWidth: 0

    // --- Search ---
    property bool searchActive: false
    property string searchQuery: ""
    property var searchMatches: []
    property int currentMatchIndex: -1
    // segmentIndex -> index in searchMatches, assigned with the matches.
    property var searchMatchIndexes: ({})

    // The live text's last character, for where the next batch starts a paragraph.
    property string liveDocumentLast: ""

    function formatTime(milliseconds) {
        return playerStrip.formatTime(milliseconds)
    }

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
        const matches = ReviewText.searchMatches(screen.transcriptSegmentsModel, searchQuery)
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
        timestampsView.transcriptList.positionViewAtIndex(searchMatches[currentMatchIndex].segmentIndex, ListView.Center)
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

    function toggleSearch() {
        if (searchActive) {
            clearSearch()
            return
        }
        searchActive = true
        searchBar.input.forceActiveFocus()
    }

    function clearLive() {
        screen.liveModel.clear()
        timestampsView.liveList.following = true
        liveDocumentLast = ""
        // Emptied, not given an empty text: setting a text also decides whether the
        // area draws only its lines in view, by that text's length.
        documentTabView.liveText.clear()
    }

    function syncLive() {
        clearLive()
        if (screen.liveActive)
            appendLive(screen.processingQueueManager.liveSegments(screen.currentRecordingId))
    }

    function appendLive(segments) {
        if (!segments || segments.length === 0)
            return
        const first = screen.liveModel.count === 0
        const listFollows = first || timestampsView.liveList.following || timestampsView.liveList.atYEnd
        const documentFollows = first || documentTabView.flickable.atYEnd
        let batch = ""
        for (let i = 0; i < segments.length; ++i) {
            const segment = segments[i]
            const chunk = String(segment.text ?? "").trim()
            if (chunk.length === 0)
                continue
            screen.liveModel.append({ startTime: Number(segment.startTime), endTime: Number(segment.endTime), text: chunk })
            if (batch.length === 0 && liveDocumentLast.length === 0) {
                batch = chunk
            } else {
                const last = batch.length > 0 ? batch.charAt(batch.length - 1) : liveDocumentLast
                batch += (ReviewText.endsSentence(last) ? "\n\n" : " ") + chunk
            }
        }
        if (batch.length === 0)
            return
        const liveText = documentTabView.liveText
        liveText.insert(liveText.length, batch)
        liveDocumentLast = batch.charAt(batch.length - 1)
        if (listFollows)
            Qt.callLater(timestampsView.positionLiveListAtEnd)
        if (documentFollows)
            Qt.callLater(documentTabView.scrollToEnd)
    }


    Timer {
        id: searchDebounceTimer
        objectName: "searchDebounceTimer"
        interval: 300
        onTriggered: pane.performSearch()
    }

    spacing: 12

    PlayerStrip {
        id: playerStrip
        Layout.fillWidth: true
        player: pane.screen.audioPlayer
        playbackBlocked: pane.screen.captureActive
        onPlayPauseRequested: pane.screen.togglePlayPause()
    }

    TranscriptSearchBar {
        id: searchBar
        Layout.fillWidth: true
        active: pane.searchActive
        query: pane.searchQuery
        matchCount: pane.searchMatches.length
        currentMatchIndex: pane.currentMatchIndex
        onQueryEdited: text => pane.searchEdited(text)
        onNextRequested: pane.navigateToNextMatch()
        onPreviousRequested: pane.navigateToPreviousMatch()
        onCloseRequested: pane.clearSearch()
    }

    WarningBanner {
        objectName: "suspectBanner"
        Layout.fillWidth: true
        visible: pane.screen.processingStatus === "suspect"
        text: qsTr("This transcript doesn't look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.")
        buttonText: qsTr("Transcribe again")
        onButtonClicked: pane.screen.openTranscribeDialog()
    }

    WarningBanner {
        objectName: "rerunFailedBanner"
        Layout.fillWidth: true
        visible: pane.screen.rerunError.length > 0
        text: qsTr("Transcribing again failed, so the previous transcript was kept.") + "\n" + pane.screen.rerunError
        buttonText: qsTr("Try again")
        onButtonClicked: {
            pane.screen.rerunError = ""
            pane.screen.openTranscribeDialog()
        }
    }

    TranscriptTabRow {
        id: transcriptTabRow
        Layout.fillWidth: true
        roomWidth: pane.roomWidth
        activeTab: pane.screen.activeTab
        processingBusy: pane.screen.processingBusy
        transcriptModelId: pane.screen.transcriptModelId
        transcriptModelName: pane.screen.transcriptModelName()
        shortModelName: pane.screen.shortModelName(pane.screen.transcriptModelName())
        captionEnabled: !pane.screen.rerunInFlight && pane.screen.processingStatus !== "pending"
                        && pane.screen.transcriptSegmentsModel.length > 0
        rerunInFlight: pane.screen.rerunInFlight
        currentStage: pane.screen.processingQueueManager ? pane.screen.processingQueueManager.currentStage : "idle"
        variants: pane.screen.modelSetupManager ? pane.screen.modelSetupManager.whisperVariants : []
        previousCount: pane.screen.previousTranscripts.length
        searchActive: pane.searchActive
        liveActive: pane.screen.liveActive
        onTabChosen: index => pane.screen.activeTab = index
        onCancelPassRequested: pane.screen.processingQueueManager.cancelRecording(pane.screen.currentRecordingId)
        onPreviousTranscriptsRequested: pane.screen.openPreviousTranscripts()
        onTranscribeAgainRequested: pane.screen.openTranscribeDialog()
        onModelChosen: variant => pane.screen.askRerunTranscription(variant.id, variant.name,
                                                              variant.installed ? 0 : variant.sizeMB)
        onSearchToggled: pane.toggleSearch()
    }

    // Live status row.
    RowLayout {
        objectName: "liveStatusRow"
        visible: pane.screen.liveActive && pane.screen.activeTab <= 1
        Layout.fillWidth: true
        spacing: 8
        Text {
            objectName: "liveStatusText"
            text: pane.screen.liveStatusText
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
    TimestampsView {
        id: timestampsView
        screen: pane.screen
        highlightText: pane.highlightText
    }

    DocumentView {
        id: documentTabView
        Layout.fillWidth: true
        Layout.fillHeight: true
        screen: pane.screen
    }

    SpeakersView {
        id: speakersSection
        objectName: "speakersSection"
        visible: pane.screen.activeTab === 2
        Layout.fillWidth: true
        Layout.fillHeight: true
        diarizationManager: pane.screen.diarizationManager
        modelSetupManager: pane.screen.modelSetupManager
        recordingManager: pane.screen.recordingManager
        speakersModel: pane.screen.speakersModel
        currentRecordingId: pane.screen.currentRecordingId
        processingStatus: pane.screen.processingStatus
        hasTranscript: pane.screen.transcriptSegmentsModel.length > 0
        diarizationError: pane.screen.diarizationError
        diarizationNote: pane.screen.diarizationNote
        summaryPredatesSpeakers: pane.screen.summaryPredatesSpeakers
        summaryModelFault: pane.screen.summaryModelFault
        summaryDownloadHelps: pane.screen.summaryModelEntry !== undefined
                              && pane.screen.summaryModelEntry.downloadHelps !== false
        modelDownloading: pane.screen.modelSetupManager !== null && pane.screen.modelSetupManager.isDownloading === true
        formatTime: pane.formatTime
        onIdentifyRequested: count => pane.screen.identifySpeakers(count)
        onRegenerateSummaryRequested: {
            pane.screen.summaryPredatesSpeakers = false
            pane.screen.generateSummary()
        }
        onSummaryModelDownloadRequested: pane.screen.downloadSummaryModelAgain()
        onSummaryModelFileRequested: pane.screen.chooseSummaryModelFile()
        onRenameRequested: (speakerId, name) => pane.screen.openSpeakerRename(speakerId, name)
    }
}
