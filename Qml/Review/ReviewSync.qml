pragma ComponentBehavior: Bound
import QtQuick
import Havrel

// Keeps the review screen in step with the library, the queue, the chat and speaker
// identification: their signals for the recording on show reload what changed. While the
// screen is hidden a change only marks the recording, and it reloads when shown again.
Item {
    id: sync

    // The review screen.
    required property var screen

    Connections {
        target: sync.screen.recordingManager

        function onSummaryUpdated(recordingId) {
            if (!sync.acts(recordingId))
                return
            const recording = sync.screen.recordingManager.getRecording(recordingId)
            if (!recording)
                return
            sync.screen.applyRecordingHeader(recording, false)
            sync.screen.applySummaryState(recording)
        }

        function onTranscriptionUpdated(recordingId) {
            if (!sync.acts(recordingId))
                return
            const recording = sync.screen.recordingManager.getRecording(recordingId)
            if (!recording)
                return
            const anchor = sync.screen.liveAnchor
            sync.screen.liveAnchor = null
            sync.screen.discardTranscriptSave()
            sync.screen.applyRecordingHeader(recording, false)
            sync.screen.applyTranscriptState(recordingId, recording)
            sync.screen.applySummaryState(recording)
            sync.screen.applyDocumentState(recording)
            sync.screen.bindChat(recording)
            if (sync.screen.searchActive)
                sync.screen.performSearch()
            sync.screen.transcriptPane.timestamps.restoreTranscriptAnchor(anchor)
            if (anchor && anchor.atEnd)
                Qt.callLater(sync.screen.transcriptPane.documentView.scrollToEnd)
        }

        function onSpeakersUpdated(recordingId) {
            if (!sync.acts(recordingId))
                return
            sync.screen.reloadSpeakers()
            if (sync.screen.searchActive)
                sync.screen.performSearch()
        }

        function onRecordingUpdated(recordingId) {
            if (!sync.acts(recordingId))
                return
            const recording = sync.screen.recordingManager.getRecording(recordingId)
            if (!recording)
                return
            sync.screen.applyRecordingHeader(recording, false)
            sync.screen.applySummaryState(recording)
            // Typing that is not stored yet is still an edit.
            sync.screen.currentRecordingHasEdits = recording.hasEditedTranscription || sync.screen.autosaveHolds(recordingId)
        }

        function onFoldersChanged() {
            sync.screen.refreshRecordingFolder()
        }
    }

    // Whether a change signal of this recording acts now; while hidden it only marks the
    // recording for a reload when the screen shows again.
    function acts(recordingId) {
        if (recordingId !== screen.currentRecordingId)
            return false
        if (!screen.visible) {
            screen.staleWhileHidden = true
            return false
        }
        return true
    }

    Connections {
        target: sync.screen.processingQueueManager
        ignoreUnknownSignals: true

        function onRecordingProcessingFailed(recordingId, error) {
            if (recordingId !== sync.screen.currentRecordingId || sync.screen.transcriptSegmentsModel.length === 0)
                return
            if (sync.screen.processingQueueManager.currentStage !== "transcription")
                return
            if (sync.screen.recordingManager.failureReason(recordingId) === "transcript_suspect")
                return
            sync.screen.rerunError = error
        }

        function onLiveSegmentsAdded(recordingId, segments) {
            if (sync.screen.visible && sync.screen.liveActive && recordingId === sync.screen.currentRecordingId)
                sync.screen.transcriptPane.appendLive(segments)
        }
    }

    Connections {
        target: sync.screen.chatEngine
        ignoreUnknownSignals: true
        function onGenerationComplete() {
            if (!sync.screen.chatRebindPending || sync.screen.currentRecordingId < 0)
                return
            const recording = sync.screen.recordingManager.getRecording(sync.screen.currentRecordingId)
            if (recording)
                sync.screen.bindChat(recording)
        }
    }

    // Runs of the open recording, started here or by the queue, whether or not the screen
    // is on show.
    Connections {
        target: sync.screen.diarizationManager
        ignoreUnknownSignals: true

        function onFinished(recordingId, speakerCount) {
            if (recordingId !== sync.screen.currentRecordingId)
                return
            sync.screen.reloadSpeakers()
            if (recordingId === sync.screen.manualDiarizationId) {
                sync.screen.manualDiarizationId = -1
                sync.screen.diarizationNote = qsTranslate("RecordingReviewScreen", "Speaker identification finished: %Ln speaker(s) found.", "", speakerCount)
                sync.screen.summaryPredatesSpeakers = speakerCount > 0 && sync.screen.summaryContent.length > 0
            }
        }

        function onFailed(recordingId, error) {
            if (recordingId !== sync.screen.currentRecordingId)
                return
            sync.screen.diarizationError = error
            sync.screen.manualDiarizationId = -1
        }
    }

    Connections {
        target: AppSettings

        function onAutoSummarizeChanged() {
            if (!sync.screen.visible || sync.screen.currentRecordingId < 0)
                return
            const recording = sync.screen.recordingManager.getRecording(sync.screen.currentRecordingId)
            if (recording)
                sync.screen.applySummaryState(recording)
        }
    }
}
