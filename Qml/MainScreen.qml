pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtMultimedia
import Havrel
import "UIKit"
import "Components"

// The one application window: top bar, strips and banners, the library or the settings
// screen, and the layers above them (review screen, onboarding, setup card, dialogs).
ApplicationWindow {
    id: mainWindow
    objectName: "mainWindow"
    width: 1200
    height: 800
    // The smallest size at which every control of every screen is in reach (the review
    // screen's tests check it at this size).
    minimumWidth: 900
    minimumHeight: 640
    x: (Screen.width - width) / 2
    y: (Screen.height - height) / 2
    visible: true
    title: qsTr("Tolvan - Local Transcription")
    Material.accent: Colors.blue

    // The core objects, handed over by the shell when it loads the window. Those typed
    // `var` may be absent (null) or stand-ins in tests.
    required property AudioManager audioManager
    required property RecordingManager recordingManager
    required property RecordingModel recordingModel
    property var macAudioSetupManager: null
    property var modelSetupManager: null
    property var processingQueueManager: null
    property var diarizationManager: null
    property var chatEngine: null
    property var analyticsManager: null
    property var diagnosticsManager: null
    property var notificationManager: null
    property var transcriptionManager: null
    property var summaryManager: null
    property var updateChecker: null
    property var textExporter: null
    property string appVersion: ""
    property string recordsDir: ""
    property bool crashUploadAvailable: false
    // The review screen the host builds (a file of this module).
    property url reviewScreenSource: Qt.resolvedUrl("RecordingReviewScreen.qml")

    property string currentScreen: "home"
    property bool setupDismissed: !AppSettings.offlineMode
    readonly property bool hasNoRecordings: recordingModel.count === 0
    property string lastRecordedFilePath: ""
    property string pendingRecordingIntent: ""
    // Takes whose finishing step waits for the next turn, oldest first: two takes may
    // finish within one turn.
    property var finishedTakes: []
    // A quit asked for while a take was being saved runs once it is in the library.
    property bool quitAfterSave: false
    readonly property alias mainProxyModel: mainProxyModel
    readonly property alias librarySettings: librarySettings
    readonly property alias permissionSettings: permissionSettings
    readonly property alias recordingToolbar: recordingToolbar
    readonly property alias reviewScreenLoader: reviewScreenLoader
    readonly property alias settingsScreenLoader: settingsScreenLoader
    readonly property alias onboardingScreen: onboardingScreen
    readonly property alias libraryView: libraryView
    readonly property alias sysTrayIcon: sysTrayIcon
    readonly property alias folderDialogs: folderDialogs
    readonly property alias importFlow: importFlow
    readonly property alias importBusy: importFlow.importBusy
    readonly property alias importDone: importFlow.importDone
    readonly property alias importTotal: importFlow.importTotal
    readonly property alias processingProxyModel: processingProxyModel
    readonly property alias consentQuestions: consentQuestions

    // Folder state (the folder dialogs fill in the rest).
    property var folderList: []
    property int libraryFolderId: -1

    // The shell ends the program on this: the window itself never quits.
    signal quitApproved()

    // ---- values of the optional managers ------------------------------------------
    readonly property bool modelsSetupRequired: modelSetupManager ? modelSetupManager.setupRequired : false
    readonly property bool transcriptionModelReady: modelSetupManager ? modelSetupManager.transcriptionModelReady : true
    readonly property bool modelsDownloading: modelSetupManager ? modelSetupManager.isDownloading : false
    readonly property real modelsProgress: modelSetupManager ? modelSetupManager.totalProgress : 0
    readonly property bool queueProcessing: processingQueueManager ? processingQueueManager.isProcessing : false
    readonly property string queueStage: processingQueueManager ? processingQueueManager.currentStage : "idle"
    readonly property bool speakersRunning: diarizationManager ? diarizationManager.running : false
    readonly property string micPermission: macAudioSetupManager ? macAudioSetupManager.micPermissionStatus : "authorized"
    readonly property string screenPermission: macAudioSetupManager ? macAudioSetupManager.screenCapturePermission
                                                                    : "authorized"

    function track(name, properties) {
        if (analyticsManager)
            analyticsManager.track(name, properties || {})
    }

    function bringToFront() {
        mainWindow.show()
        mainWindow.raise()
        mainWindow.requestActivate()
    }

    // ---- screens --------------------------------------------------------------------
    function showScreen(screenName) {
        currentScreen = screenName
    }

    function openRecording(recordingId) {
        reviewScreenLoader.openRecording(recordingId)
    }

    function transcribeRecording(recordingId) {
        openRecording(recordingId)
        if (reviewScreenLoader.status === Loader.Ready)
            reviewScreenLoader.screen.openTranscribeDialog()
        else
            reviewScreenLoader.pendingTranscribeDialog = true
    }

    // ---- library texts ----------------------------------------------------------------
    function pendingStatusText() {
        if (transcriptionModelReady)
            return qsTr("In queue…")
        // A file that can't be used is no failed download.
        if (modelSetupManager && modelSetupManager.speechModelFailed)
            return ModelFailureText.unusable(ModelFailureText.failedEntry(modelSetupManager))
                    ? qsTr("Waiting for the speech model, whose file can't be used")
                    : qsTr("Waiting for the speech model, whose download failed")
        const pct = Math.round(modelsProgress * 100)
        return modelsDownloading ? qsTr("Waiting for models (%1%)").arg(pct) : qsTr("Waiting for models")
    }

    // Why a summary waits on a summary model that failed: "unusable" for a file that can't
    // be used, "download" for a download that failed for good; empty while it can come.
    // `modelId` is the model a request names, else the selected one.
    function summaryModelFailure(modelId) {
        const setup = modelSetupManager
        if (!setup)
            return ""
        const items = setup.items ?? []
        const entry = (modelId ? items.find(e => e.id === modelId) : undefined)
                      ?? items.find(e => e.id === setup.selectedLlamaId)
        if (!entry || entry.status !== 4)
            return ""
        return ModelFailureText.unusable(entry) ? "unusable" : "download"
    }

    function summaryWaitText(failure) {
        return failure === "unusable" ? qsTr("Waiting for the summary model, whose file can't be used")
                                      : qsTr("Waiting for the summary model, whose download failed")
    }

    // A queued row that has its transcript and asks for a summary alone (not for a new
    // transcript) waits on the summary model, not on the speech model.
    function summaryOnlyWait(hasTranscription, recordingId) {
        // The library is asked only while a summary model has failed.
        const anyFailed = (modelSetupManager?.items ?? []).some(e => e.role === "llama" && e.status === 4)
        if (!anyFailed || !hasTranscription || recordingId === undefined || !recordingManager)
            return ""
        const request = recordingManager.peekRerunRequest(recordingId) ?? {}
        if (request.stage === "transcription")
            return ""
        const failure = summaryModelFailure(request.llama ?? "")
        return failure === "" ? "" : summaryWaitText(failure)
    }

    // Why one stage ("transcription" or "summary") of a queued recording waits on a model,
    // in its row's words; empty while it waits only for its turn. The processing queue
    // view shows it on the stage's row.
    function queueStageWaitText(stage, recordingId, hasTranscription) {
        const request = recordingManager && recordingId !== undefined ? (recordingManager.peekRerunRequest(recordingId) ?? {})
                                                                      : {}
        const transcribe = request.stage === "transcription" || !hasTranscription
        if (stage === "transcription")
            return transcribe && !transcriptionModelReady ? pendingStatusText() : ""
        // A summary after a new transcript is written only when summaries are on.
        if (stage !== "summary" || (transcribe && !AppSettings.autoSummarize))
            return ""
        const failure = summaryModelFailure(request.llama ?? "")
        return failure === "" ? "" : summaryWaitText(failure)
    }

    // A row's status; the recording the queue transcribes shows its percentage, as its
    // review screen does.
    function recordingStatusText(status, hasTranscription, recordingId) {
        switch (status) {
        case "transcribing": {
            const queue = processingQueueManager
            const progress = queue && recordingId !== undefined && queue.currentRecordingId === recordingId
                             ? queue.transcriptionProgress : 0
            return progress > 0 ? qsTranslate("RecordingReviewScreen", "Transcribing… %1%").arg(progress)
                                : qsTr("Transcribing…")
        }
        case "summarizing":
            return qsTr("Summarizing…")
        case "diarizing":
            return qsTr("Identifying speakers…")
        case "pending":
            return summaryOnlyWait(hasTranscription, recordingId) || pendingStatusText()
        case "failed":
            return hasTranscription ? qsTr("Summary failed") : qsTr("Transcription failed")
        case "suspect":
            return qsTr("Check transcript")
        case "summary_pending":
            if (!AppSettings.autoSummarize)
                return ""
            if (summaryModelFailure("") !== "")
                return summaryWaitText(summaryModelFailure(""))
            return modelsSetupRequired ? qsTr("Summary after download") : qsTr("In queue…")
        default:
            return hasTranscription ? "" : qsTr("Not transcribed")
        }
    }

    function filterModeLabel(mode) {
        switch (mode) {
        case 0:
            return qsTr("All")
        case 3:
            return qsTr("No Transcription")
        case 4:
            return qsTr("No Summary")
        case 5:
            return qsTr("Not Processed")
        case 6:
            return qsTr("Processed")
        default:
            return qsTr("Filter")
        }
    }

    function formatDuration(seconds) {
        if (seconds === undefined || seconds === null || !(seconds > 0))
            return "\u2014"
        if (seconds < 60)
            return qsTr("%1 s").arg(Math.round(seconds))
        const m = Math.round(seconds / 60)
        if (m < 60)
            return qsTr("%1 min").arg(m)
        return qsTr("%1 h %2 min").arg(Math.floor(m / 60)).arg(m % 60)
    }

    // ---- folders --------------------------------------------------------------------
    function refreshFolders() {
        folderList = recordingManager.folders()
    }

    function folderNameById(folderId) {
        const folder = folderList.find(f => f.id === folderId)
        return folder ? folder.name : ""
    }

    function setLibraryFolder(folderId) {
        let id = folderId
        if (id > 0 && folderNameById(id) === "")
            id = -1
        if (id === 0 || id < -2)
            id = -1
        libraryFolderId = id
        librarySettings.folderId = id
        mainProxyModel.folderFilter = id
        // New recordings and imports go into the folder on show.
        recordingManager.newRecordingFolderId = id > 0 ? id : 0
    }

    function libraryFolderLabel() {
        if (libraryFolderId === -2)
            return qsTr("No folder")
        const folder = folderList.find(f => f.id === libraryFolderId)
        return folder ? folder.name : qsTr("All recordings")
    }

    function openImportAudio() {
        importFlow.openImportAudio()
    }

    function requestRename(recordingId, title) {
        folderDialogs.renameDialog.pendingId = recordingId
        folderDialogs.renameDialog.inputValue = title
        folderDialogs.renameDialog.open()
    }

    function requestDelete(recordingId) {
        folderDialogs.deleteConfirmDialog.pendingId = recordingId
        folderDialogs.deleteConfirmDialog.open()
    }

    function requestNewFolder(recordingId) {
        folderDialogs.folderNameDialog.openForNew(recordingId)
    }

    function requestRenameFolder(folderId) {
        folderDialogs.folderNameDialog.openForRename(folderId)
    }

    function requestDeleteFolder(folderId) {
        folderDialogs.deleteFolderDialog.openFor(folderId)
    }

    function maybeAskAboutSummary() {
        consentQuestions.maybeAskAboutSummary()
    }

    function maybeAskAboutNotifications() {
        consentQuestions.maybeAskAboutNotifications()
    }

    // A notice clicked in the inbox or in the desktop's notification list.
    Connections {
        target: mainWindow.notificationManager
        ignoreUnknownSignals: true

        function onRecordingRequested(recordingId) {
            mainWindow.bringToFront()
            mainWindow.showScreen("home")
            mainWindow.openRecording(recordingId)
        }

        function onActionRequested(action, arg) {
            mainWindow.bringToFront()
            if (action !== "open_models")
                return
            reviewScreenLoader.visible = false
            mainWindow.showScreen("settings")
            Qt.callLater(() => {
                const settings = settingsScreenLoader.item as SettingsScreen
                if (settings)
                    settings.scrollToModels()
            })
        }
    }

    // ---- recording start ------------------------------------------------------------
    // The start buttons' paths through the microphone and other apps' sound permissions.
    function handleStartMicRecording() {
        recordStart.handleStartMicRecording()
    }

    function handleStartRecording() {
        recordStart.handleStartRecording()
    }

    function normalizeText(value) {
        if (value === undefined || value === null)
            return ""
        return String(value).trim()
    }

    function defaultRecordedTitle() {
        const base = normalizeText(audioManager.appName) || qsTr("Recording")
        return base + " - " + Qt.formatDateTime(new Date(), "yyyy-MM-dd HH:mm:ss")
    }

    Connections {
        target: mainWindow.audioManager

        function onMacValidationErrorChanged() {
            if (mainWindow.audioManager.macValidationError !== "")
                console.warn("[RecordStart] start failed: " + mainWindow.audioManager.macValidationError)
        }

        function onRecordingFinished(filePath, durationSeconds) {
            mainWindow.lastRecordedFilePath = filePath
            mainWindow.finishedTakes = mainWindow.finishedTakes.concat([{"path": filePath,
                                                                         "seconds": durationSeconds}])
            mainWindow.bringToFront()
            mainWindow.showScreen("home")
            Qt.callLater(mainWindow.finishTakes)
        }

        function onIsFinalizingChanged() {
            if (!mainWindow.audioManager.isFinalizing && mainWindow.quitAfterSave)
                Qt.callLater(mainWindow.quitAfterSaving)
        }
    }

    // The deferred finishing step of every take that finished since the last turn.
    function finishTakes() {
        const takes = finishedTakes
        finishedTakes = []
        for (const take of takes) {
            if (!take.path)
                continue
            const title = defaultRecordedTitle()
            const titleUpdated = recordingManager.updateRecordingTitleByFilePath(take.path, title, true)
            const queued = AppSettings.autoTranscribe && recordingManager.markForProcessingByFilePath(take.path)
            if (queued)
                maybeAskAboutSummary()
            track("recording_processing_queued", {"duration_seconds": take.seconds, "queued": queued,
                                                  "title_updated": titleUpdated})
        }
        lastRecordedFilePath = ""
    }

    // ---- quitting ---------------------------------------------------------------------
    function workInProgress() {
        return queueProcessing || speakersRunning
    }

    function pendingQuitNeeded() {
        return recordingManager.pendingProcessingCount() > 0 || modelsDownloading
    }

    function trackQuit(processing, confirmed) {
        track("quit_with_pending", {
                  "processing": processing,
                  "stage": queueProcessing ? queueStage : (speakersRunning ? "speakers" : ""),
                  "pending_count": recordingManager.pendingProcessingCount(),
                  "downloading": modelsDownloading,
                  "progress_pct": Math.round(modelsProgress * 100),
                  "confirmed": confirmed
              })
    }

    function quitNow() {
        console.log("[Quit] quitting")
        quitApproved()
    }

    function tryQuit() {
        // A take that finished this turn is titled and queued before anything else.
        if (finishedTakes.length > 0)
            finishTakes()
        if (audioManager.isFinalizing) {
            // The take reaches the library and its queue first.
            console.log("[Quit] waiting for the recording being saved")
            quitAfterSave = true
            return
        }
        if (audioManager.isActive) {
            windowDialogs.recordingQuit.open()
            return
        }
        if (workInProgress())
            windowDialogs.quitConfirm.open()
        else if (pendingQuitNeeded())
            windowDialogs.pendingQuit.open()
        else
            quitNow()
    }

    function quitAfterSaving() {
        if (!quitAfterSave || audioManager.isFinalizing)
            return
        quitAfterSave = false
        // The finishing steps of the saved takes run first.
        finishTakes()
        tryQuit()
    }

    function quitFromCommandLine() {
        if (workInProgress() || pendingQuitNeeded() || audioManager.isActive)
            bringToFront()
        tryQuit()
    }

    function trayStartRecording(mode) {
        if (audioManager.isActive || audioManager.isFinalizing)
            return
        bringToFront()
        if (!AppSettings.onboardingCompleted)
            return
        recordingToolbar.recordingSeconds = 0
        audioManager.captureMode = mode
        audioManager.startMonitoring()
        audioManager.isCanceled = false
        audioManager.isPause = false
        audioManager.isActive = true
    }

    onClosing: close => {
        close.accepted = false
        // Without a tray the hidden window could never come back.
        if (sysTrayIcon.available)
            mainWindow.hide()
        else
            mainWindow.tryQuit()
    }

    Shortcut {
        sequences: [StandardKey.Quit]
        context: Qt.ApplicationShortcut
        onActivated: mainWindow.tryQuit()
    }

    // ---- stored preferences ---------------------------------------------------------
    Settings {
        id: librarySettings
        category: "Library"
        // The program's own file only, never Qt's fallback files.
        location: AppSettings.nativeStoreLocation
        property bool listMode: true
        property int folderId: -1
    }

    Settings {
        id: permissionSettings
        category: "Permissions"
        // The program's own file only, never Qt's fallback files.
        location: AppSettings.nativeStoreLocation
        property bool screenRecordingExplained: false
    }

    RecordingProxyModel {
        id: mainProxyModel
        sourceModel: mainWindow.recordingModel
        recordingManager: mainWindow.recordingManager
    }

    // The queue view's model: titles and dates only, no full-text search.
    RecordingProxyModel {
        id: processingProxyModel
        sourceModel: mainWindow.recordingModel
    }

    Component.onCompleted: {
        mainProxyModel.filterMode = 0
        mainProxyModel.setSortByField("createdAt", false)
        refreshFolders()
        setLibraryFolder(librarySettings.folderId)
        const crashed = diagnosticsManager ? diagnosticsManager.previousSessionCrashed : false
        if (crashed && !(crashUploadAvailable && AppSettings.sendCrashReports))
            windowDialogs.crashReport.open()
    }

    Connections {
        target: mainWindow.recordingManager
        function onFoldersChanged() {
            mainWindow.refreshFolders()
            if (mainWindow.libraryFolderId > 0 && mainWindow.folderNameById(mainWindow.libraryFolderId) === "")
                mainWindow.setLibraryFolder(-1)
        }
    }

    // ---- layout -----------------------------------------------------------------------
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopBar {
            id: topBar
            window: mainWindow
            Layout.fillWidth: true
        }

        MiniAudioPlayer {
            id: miniAudioPlayer
            objectName: "miniAudioPlayer"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            readonly property var screen: reviewScreenLoader.screen
            player: screen ? screen.audioPlayer : null
            title: screen && screen.recordingData ? screen.recordingData.title : ""
            visible: player !== null && player !== undefined && !reviewScreenLoader.visible
                     && player.playbackState !== MediaPlayer.StoppedState
            onOpenRequested: reviewScreenLoader.visible = true
        }

        ModelDownloadBanner {
            window: mainWindow
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }

        Rectangle {
            id: mainArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Colors.surfaceLight

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                SystemAudioBanner {
                    window: mainWindow
                    Layout.fillWidth: true
                }

                RecordingFailureBanner {
                    window: mainWindow
                    Layout.fillWidth: true
                    Layout.margins: 12
                }

                ImportBanner {
                    objectName: "importBanner"
                    window: mainWindow
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                }

                SearchIndexBanner {
                    objectName: "searchIndexBanner"
                    window: mainWindow
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                }

                RecordingToolbar {
                    id: recordingToolbar
                    objectName: "recordingToolbar"
                    Layout.fillWidth: true
                    audioManager: mainWindow.audioManager
                    visible: mainWindow.currentScreen === "home"
                             && (mainWindow.audioManager.isActive || mainWindow.audioManager.isFinalizing)
                    onStartRecording: mainWindow.handleStartRecording()
                    onStartMicRecording: mainWindow.handleStartMicRecording()
                }

                LibraryView {
                    id: libraryView
                    objectName: "libraryView"
                    window: mainWindow
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: mainWindow.currentScreen === "home"
                }

                Loader {
                    id: settingsScreenLoader
                    objectName: "settingsScreenLoader"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: mainWindow.currentScreen === "settings"
                    active: false
                    onVisibleChanged: {
                        if (visible)
                            active = true
                    }
                    sourceComponent: SettingsScreen {
                        audioManager: mainWindow.audioManager
                        macAudioSetupManager: mainWindow.macAudioSetupManager
                        modelSetupManager: mainWindow.modelSetupManager
                        transcriptionManager: mainWindow.transcriptionManager
                        summaryManager: mainWindow.summaryManager
                        diagnosticsManager: mainWindow.diagnosticsManager
                        notificationManager: mainWindow.notificationManager
                        updateChecker: mainWindow.updateChecker
                        processingQueueManager: mainWindow.processingQueueManager
                        appVersion: mainWindow.appVersion
                    }
                }

                Connections {
                    target: settingsScreenLoader.item as SettingsScreen
                    function onCloseRequested() {
                        mainWindow.showScreen("home")
                    }
                }
            }
        }
    }

    // ---- layers -----------------------------------------------------------------------
    ReviewLayer {
        id: reviewScreenLoader
        anchors.fill: parent
        z: 50
        window: mainWindow
    }

    SetupScreen {
        id: setupScreen
        objectName: "setupScreen"
        anchors.fill: parent
        z: 100
        modelSetupManager: mainWindow.modelSetupManager
        analyticsManager: mainWindow.analyticsManager
        visible: AppSettings.onboardingCompleted && mainWindow.modelsSetupRequired && !mainWindow.setupDismissed
        onDismissed: mainWindow.setupDismissed = true
    }

    Connections {
        target: mainWindow.modelSetupManager
        ignoreUnknownSignals: true
        function onAllCompleteChanged() {
            if (mainWindow.modelSetupManager.allComplete)
                mainWindow.setupDismissed = true
        }
    }

    OnboardingScreen {
        id: onboardingScreen
        objectName: "onboardingScreen"
        anchors.fill: parent
        z: 150
        modelSetupManager: mainWindow.modelSetupManager
        analyticsManager: mainWindow.analyticsManager
        visible: !AppSettings.onboardingCompleted
    }

    // ---- dialogs ----------------------------------------------------------------------
    FolderDialogs {
        id: folderDialogs
        anchors.fill: parent
        window: mainWindow
    }

    // Above every layer: a drop anywhere on the window.
    ImportFlow {
        id: importFlow
        anchors.fill: parent
        z: 200
        window: mainWindow
    }

    RecordStart {
        id: recordStart
        anchors.fill: parent
        window: mainWindow
    }

    ConsentQuestions {
        id: consentQuestions
        anchors.fill: parent
        notificationManager: mainWindow.notificationManager
        modelSetupManager: mainWindow.modelSetupManager
    }

    WindowDialogs {
        id: windowDialogs
        anchors.fill: parent
        window: mainWindow
    }

    // ---- tray -------------------------------------------------------------------------
    TrayIcon {
        id: sysTrayIcon
        window: mainWindow
    }
}
