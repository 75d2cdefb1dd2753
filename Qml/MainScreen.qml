pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtMultimedia
import Qt.labs.platform as Platform
import Havrel
import "UIKit"
import "Components"
import "Dialogs"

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
            return qsTr("In queue...")
        const pct = Math.round(modelsProgress * 100)
        return modelsDownloading ? qsTr("Waiting for models (%1%)").arg(pct) : qsTr("Waiting for models")
    }

    function recordingStatusText(status, hasTranscription) {
        switch (status) {
        case "transcribing":
            return qsTr("Transcribing...")
        case "summarizing":
            return qsTr("Summarizing...")
        case "diarizing":
            return qsTr("Identifying speakers...")
        case "pending":
            return pendingStatusText()
        case "failed":
            return hasTranscription ? qsTr("Summary failed") : qsTr("Transcription failed")
        case "suspect":
            return qsTr("Check transcript")
        case "summary_pending":
            if (!AppSettings.autoSummarize)
                return ""
            return modelsSetupRequired ? qsTr("Summary after download") : qsTr("In queue...")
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
    function normalizeText(value) {
        if (value === undefined || value === null)
            return ""
        return String(value).trim()
    }

    function defaultRecordedTitle() {
        const base = normalizeText(audioManager.appName) || qsTr("Recording")
        return base + " - " + Qt.formatDateTime(new Date(), "yyyy-MM-dd HH:mm:ss")
    }

    function trackRecordBlocked(reason, source, status) {
        const properties = {"reason": reason, "source": source}
        if (status)
            properties.status = status
        track("record_blocked", properties)
    }

    function showPermissionSettings(target, message) {
        permissionSettingsDialog.settingsTarget = target
        permissionSettingsDialog.message = message
        permissionSettingsDialog.open()
    }

    readonly property string micExplanation: qsTr("Tolvan needs access to your microphone to record audio. When you click Allow, you will be asked for your permission.")
    readonly property string micRefused: qsTr("Tolvan needs a microphone to record audio. Connect or switch on an input in the sound settings, then return here and start again.")
    readonly property string screenRefused: qsTr("Tolvan needs access to the sound of other apps. Allow it in the sound settings, then return here and start again.")

    function startRecordingNow() {
        console.log("[RecordStart] startRecordingNow: isActive=" + audioManager.isActive
                    + " isFinalizing=" + audioManager.isFinalizing + " captureMode=" + audioManager.captureMode)
        if (audioManager.isActive || audioManager.isFinalizing) {
            console.warn("[RecordStart] startRecordingNow ignored: a recording is active or still finalizing")
            return
        }
        track("recording_started", {"source": "button", "models_ready": !modelsSetupRequired,
                                     "transcription_model_ready": transcriptionModelReady})
        recordingToolbar.recordingSeconds = 0
        audioManager.startMonitoring()
        audioManager.isCanceled = false
        audioManager.isPause = false
        audioManager.isActive = true
    }

    // Both start paths: the microphone must be granted first.
    function _micBlocked(intent, source) {
        const state = micPermission
        if (state === "authorized")
            return false
        pendingRecordingIntent = intent
        if (intent === "mic")
            console.warn("[RecordStart] mic permission not authorized (" + state
                         + "): showing permission dialog instead of recording")
        if (state === "unknown") {
            permissionExplanationDialog.message = micExplanation
            permissionExplanationDialog.open()
        } else {
            if (macAudioSetupManager)
                macAudioSetupManager.requestMicPermission()
            pendingRecordingIntent = ""
            showPermissionSettings("mic", micRefused)
            trackRecordBlocked("mic_permission", source, state)
        }
        return true
    }

    function _recheck() {
        if (macAudioSetupManager)
            macAudioSetupManager.recheckSetup()
    }

    function handleStartMicRecording() {
        console.log("[RecordStart] Record Microphone clicked: cachedMic=" + micPermission + " cachedScreen="
                    + screenPermission + " isActive=" + audioManager.isActive + " isFinalizing="
                    + audioManager.isFinalizing + " captureMode(before)=" + AppSettings.captureMode)
        _recheck()
        console.log("[RecordStart] after recheck: mic=" + micPermission + " screen=" + screenPermission)
        if (_micBlocked("mic", "mic_button"))
            return
        console.log("[RecordStart] mic ok, starting in MicOnly mode")
        audioManager.captureMode = AppSettings.MicOnly
        startRecordingNow()
    }

    function handleStartRecording() {
        console.log("[RecordStart] Record from App clicked: isActive=" + audioManager.isActive + " isFinalizing="
                    + audioManager.isFinalizing)
        audioManager.captureMode = AppSettings.ScreenCaptureAndMic
        _recheck()
        if (_micBlocked("app", "record_button"))
            return
        console.log("[RecordStart] screen recording permission=" + screenPermission + " explainedBefore="
                    + permissionSettings.screenRecordingExplained)
        if (screenPermission !== "authorized" && !permissionSettings.screenRecordingExplained) {
            permissionSettings.screenRecordingExplained = true
            permissionSettings.sync()
            screenRecordingDialog.open()
            return
        }
        startRecordingNow()
    }

    Connections {
        target: mainWindow.macAudioSetupManager
        ignoreUnknownSignals: true

        function onMicPermissionStatusChanged() {
            const state = mainWindow.micPermission
            console.log("[RecordStart] mic permission status changed: " + state + " pendingIntent="
                        + mainWindow.pendingRecordingIntent)
            const intent = mainWindow.pendingRecordingIntent
            if (intent === "")
                return
            if (state === "authorized") {
                mainWindow.pendingRecordingIntent = ""
                if (intent === "mic") {
                    mainWindow.audioManager.captureMode = AppSettings.MicOnly
                    mainWindow.startRecordingNow()
                } else {
                    mainWindow.handleStartRecording()
                }
            } else if (state === "denied" || state === "restricted") {
                mainWindow.pendingRecordingIntent = ""
                mainWindow.showPermissionSettings("mic", mainWindow.micRefused)
                mainWindow.trackRecordBlocked("mic_permission", "prompt_response", state)
            }
        }

        function onScreenCapturePermissionChanged() {
            const state = mainWindow.screenPermission
            if (mainWindow.pendingRecordingIntent === "")
                return
            if (state === "authorized") {
                mainWindow.pendingRecordingIntent = ""
                mainWindow.startRecordingNow()
            } else if (state === "denied") {
                mainWindow.pendingRecordingIntent = ""
                mainWindow.showPermissionSettings("screen", mainWindow.screenRefused)
                mainWindow.trackRecordBlocked("screen_permission", "prompt_response", state)
            }
        }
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
            recordingQuitDialog.open()
            return
        }
        if (workInProgress())
            quitConfirmDialog.open()
        else if (pendingQuitNeeded())
            pendingQuitDialog.open()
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
        property bool listMode: true
        property int folderId: -1
    }

    Settings {
        id: permissionSettings
        category: "Permissions"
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
            crashReportDialog.open()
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
    Loader {
        id: reviewScreenLoader
        objectName: "reviewScreenLoader"
        anchors.fill: parent
        z: 50
        asynchronous: true
        active: false
        visible: false
        source: mainWindow.reviewScreenSource

        property int pendingRecordingId: -1
        property bool pendingTranscribeDialog: false
        readonly property var screen: status === Loader.Ready ? item : null

        function openRecording(recordingId) {
            if (status === Loader.Ready) {
                screen.loadRecording(recordingId)
                visible = true
            } else {
                pendingRecordingId = recordingId
                active = true
            }
        }

        onLoaded: {
            // The review screen's managers, before anything opens a recording in it.
            const managers = ["recordingManager", "processingQueueManager", "diarizationManager", "chatEngine",
                              "macAudioSetupManager", "modelSetupManager", "diagnosticsManager",
                              "transcriptionManager", "textExporter", "audioManager", "summaryManager"]
            for (const name of managers) {
                if (name in screen)
                    screen[name] = mainWindow[name]
            }
            if (pendingRecordingId >= 0) {
                screen.loadRecording(pendingRecordingId)
                pendingRecordingId = -1
                visible = true
            }
            if (pendingTranscribeDialog) {
                pendingTranscribeDialog = false
                screen.openTranscribeDialog()
            }
        }

        Connections {
            target: reviewScreenLoader.screen
            ignoreUnknownSignals: true

            function onClosed() {
                reviewScreenLoader.visible = false
                mainWindow.maybeAskAboutNotifications()
            }
            function onTranscriptionQueued() {
                mainWindow.maybeAskAboutSummary()
            }
            function onNewFolderRequested(recordingId) {
                mainWindow.requestNewFolder(recordingId)
            }
        }
    }

    // Builds the review screen in the background once the window is up.
    Timer {
        id: reviewBuildTimer
        interval: 3000
        running: true
        onTriggered: reviewScreenLoader.active = true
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

    ConsentQuestions {
        id: consentQuestions
        anchors.fill: parent
        notificationManager: mainWindow.notificationManager
    }

    AppDialog {
        id: crashReportDialog
        objectName: "crashReportDialog"
        title: qsTr("Tolvan did not close properly")
        message: qsTr("The last session ended unexpectedly. You can export the app's logs, crash records, a description of this computer and your settings to a folder and send it to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.")
        confirmText: qsTr("Export diagnostics")
        cancelText: qsTr("Not now")
        onConfirmed: {
            const path = mainWindow.diagnosticsManager ? mainWindow.diagnosticsManager.exportDiagnostics() : ""
            if (path !== "")
                mainWindow.diagnosticsManager.revealLastExport()
        }
    }

    AppDialog {
        id: permissionExplanationDialog
        objectName: "permissionExplanationDialog"
        title: qsTr("Permission Required")
        confirmText: qsTr("Allow")
        cancelText: qsTr("Not Now")
        onConfirmed: {
            if (mainWindow.macAudioSetupManager)
                mainWindow.macAudioSetupManager.requestMicPermission()
        }
        onCancelled: mainWindow.pendingRecordingIntent = ""
    }

    AppDialog {
        id: permissionSettingsDialog
        objectName: "permissionSettingsDialog"
        property string settingsTarget: "screen"
        title: qsTr("Permission Required")
        confirmText: qsTr("Open Sound Settings")
        cancelText: qsTr("Not Now")
        onConfirmed: {
            if (!mainWindow.macAudioSetupManager)
                return
            if (settingsTarget === "mic")
                mainWindow.macAudioSetupManager.openMicrophoneSettings()
            else
                mainWindow.macAudioSetupManager.openScreenRecordingSettings()
        }
    }

    AppDialog {
        id: screenRecordingDialog
        objectName: "screenRecordingDialog"
        title: qsTr("Record the other side of your calls?")
        message: qsTr("Tolvan records the sound of other apps to hear the other side of your calls - it never captures your screen.")
                 + "\n\n" + qsTr("Without it, Tolvan records your microphone only, which is all you need for in-person meetings.")
        confirmText: qsTr("Enable system audio")
        cancelText: qsTr("Record my microphone only")
        onConfirmed: {
            if (mainWindow.macAudioSetupManager)
                mainWindow.macAudioSetupManager.requestScreenCapturePermission()
            screenRecordingRestartDialog.open()
        }
        onCancelled: {
            console.log("[RecordStart] user chose microphone only")
            mainWindow.startRecordingNow()
        }
    }

    AppDialog {
        id: screenRecordingRestartDialog
        objectName: "screenRecordingRestartDialog"
        title: qsTr("Restart Tolvan")
        message: qsTr("Allow Tolvan to record the sound of other apps. Tolvan then needs to restart before it can hear other apps.%1")
                 .arg(mainWindow.queueProcessing ? "\n\n" + qsTr("Recordings being processed continue after the restart.") : "")
        confirmText: qsTr("Restart Tolvan")
        cancelText: qsTr("Record my microphone only")
        onConfirmed: {
            console.log("[RecordStart] restarting to apply Screen Recording")
            if (mainWindow.macAudioSetupManager)
                mainWindow.macAudioSetupManager.relaunchApp()
        }
        onCancelled: mainWindow.startRecordingNow()
    }

    AppDialog {
        id: quitConfirmDialog
        objectName: "quitConfirmDialog"
        readonly property bool speakers: !mainWindow.queueProcessing || mainWindow.queueStage === "diarization"
        title: speakers ? qsTr("Identifying speakers") : qsTr("Processing in progress")
        message: !mainWindow.queueProcessing
                 ? qsTr("Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.")
                 : mainWindow.queueStage === "diarization"
                   ? qsTr("Tolvan is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Tolvan.")
                   : qsTr("Tolvan is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Tolvan.")
        confirmText: qsTr("Quit anyway")
        destructive: true
        onConfirmed: {
            mainWindow.trackQuit(true, true)
            mainWindow.quitNow()
        }
        onCancelled: mainWindow.trackQuit(true, false)
    }

    AppDialog {
        id: pendingQuitDialog
        objectName: "pendingQuitDialog"
        title: qsTr("Transcripts are waiting")
        message: mainWindow.modelsDownloading
                 ? qsTr("Tolvan is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Tolvan.")
                 : qsTr("Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Tolvan.")
        confirmText: qsTr("Quit")
        cancelText: qsTr("Keep Tolvan open")
        onConfirmed: {
            mainWindow.trackQuit(false, true)
            mainWindow.quitNow()
        }
        onCancelled: mainWindow.trackQuit(false, false)
    }

    AppDialog {
        id: recordingQuitDialog
        objectName: "recordingQuitDialog"
        title: qsTr("Recording in progress")
        message: qsTr("Tolvan is recording. If you quit now, the recording stops and is finished the next time you open Tolvan.")
        confirmText: qsTr("Quit anyway")
        destructive: true
        onConfirmed: mainWindow.quitNow()
    }

    // ---- tray -------------------------------------------------------------------------
    Platform.SystemTrayIcon {
        id: sysTrayIcon
        visible: available
        icon.source: "qrc:/Images/General/Tray.svg"
        tooltip: qsTr("Tolvan")

        menu: Platform.Menu {
            id: trayMenu
            Platform.MenuItem {
                text: qsTr("Record Voice Note")
                enabled: !mainWindow.audioManager.isActive
                onTriggered: mainWindow.trayStartRecording(AppSettings.MicOnly)
            }
            Platform.MenuItem {
                text: qsTr("Record Meeting")
                enabled: !mainWindow.audioManager.isActive
                onTriggered: mainWindow.trayStartRecording(AppSettings.ScreenCaptureOnly)
            }
            Platform.MenuItem {
                text: qsTr("Stop Recording")
                visible: mainWindow.audioManager.isActive
                onTriggered: mainWindow.audioManager.isActive = false
            }
            Platform.MenuSeparator {}
            Platform.MenuItem {
                text: qsTr("Quit")
                onTriggered: mainWindow.tryQuit()
            }
        }

        onActivated: reason => {
            if (reason !== Platform.SystemTrayIcon.Trigger)
                return
            if (mainWindow.visible)
                mainWindow.hide()
            else
                mainWindow.bringToFront()
        }
    }
}
