pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Havrel
import "../UIKit"
import "../Dialogs"

// Import of outside audio and video files, by file dialog or by a drop anywhere on the
// window: a check in the background, the refused files with their reasons, the kind of
// recording, then the copies into the records folder, each added and queued as it comes.
// Files travel as the URLs the dialog or the drop gave; the store turns them into paths.
// One import at a time; the store's signals count only with the request id waited for.
Item {
    id: flow

    required property var window

    property bool importBusy: false
    property int importDone: 0
    property int importTotal: 0
    property int importCheckRequest: -1
    property var importCheckFiles: []
    property int importCopyRequest: -1
    property var importJob: null
    property var pendingImportFiles: []
    // A refused-files or kind dialog waits for its answer: no second import starts meanwhile.
    readonly property bool awaitingAnswer: importRefusedDialog.visible || importKindDialog.visible
    readonly property bool dropEnabled: !window.audioManager.isActive && AppSettings.onboardingCompleted
                                        && !importBusy && !awaitingAnswer

    readonly property var importExtensions: ["mp3", "m4a", "wav", "flac", "aac", "ogg", "opus", "wma", "aiff",
        "aif", "mp4", "mov", "m4v", "3gp", "amr", "webm", "mkv"]
    readonly property var importKinds: [
        {"id": "interview", "preset": "interview", "speakers": 2, "name": qsTr("Interview"),
         "detail": qsTr("Questions and answers, usually two people")},
        {"id": "lecture", "preset": "lecture", "speakers": 0, "name": qsTr("Lecture"),
         "detail": qsTr("A talk or class, mostly one speaker")},
        {"id": "voice_memo", "preset": "voice_memo", "speakers": 1, "name": qsTr("Voice memo"),
         "detail": qsTr("Your own notes, one speaker")},
        {"id": "meeting", "preset": "meeting", "speakers": 0, "name": qsTr("Meeting"),
         "detail": qsTr("Several people discussing")},
        {"id": "other", "preset": "", "speakers": 0, "name": qsTr("Something else"),
         "detail": qsTr("Uses your default summary type")}
    ]

    readonly property alias importSettings: importSettings
    // The open file dialog, made afresh for each opening: a dialog kept from one opening
    // to the next keeps the last name typed, and a path typed then is added to it.
    property var addFilesDialog: null
    readonly property alias importRefusedDialog: importRefusedDialog
    readonly property alias importKindDialog: importKindDialog
    readonly property alias filesCopiedNotification: filesCopiedNotification
    readonly property alias fileDropArea: fileDropArea

    function kindById(kindId) {
        return importKinds.find(k => k.id === kindId) || importKinds.find(k => k.id === "meeting")
    }

    function openImportAudio() {
        if (importBusy || awaitingAnswer)
            return
        if (addFilesDialog)
            addFilesDialog.destroy()
        addFilesDialog = addFilesDialogComponent.createObject(flow, { folder: importStartFolder() })
        addFilesDialog.open()
        FileDialogFit.fitShown()
    }

    // The folder of the last import, or the home folder: never the program's working folder.
    function importStartFolder() {
        const last = importSettings.lastFolder
        return last.length > 0 ? last : StandardPaths.writableLocation(StandardPaths.HomeLocation)
    }

    function addFilesChosen(dialog, files) {
        if (files.length > 0) {
            const first = String(files[0])
            importSettings.lastFolder = first.substring(0, first.lastIndexOf("/"))
        }
        beginImport(files)
        dropAddFilesDialog(dialog)
    }

    function dropAddFilesDialog(dialog) {
        if (addFilesDialog === dialog)
            addFilesDialog = null
        dialog.destroy()
    }

    function isImportable(path) {
        const text = String(path)
        const dot = text.lastIndexOf(".")
        if (dot < 0)
            return false
        return importExtensions.indexOf(text.slice(dot + 1).toLowerCase()) >= 0
    }

    // Only files on this computer: any other address is nothing to copy.
    function isLocalFile(url) {
        return String(url).toLowerCase().startsWith("file:")
    }

    function refuseDrop() {
        filesCopiedNotification.title = qsTr("Can't Import These Files")
        filesCopiedNotification.message = qsTr("These files can't be imported. Supported: %1")
                .arg(importExtensions.join(", "))
        filesCopiedNotification.open()
    }

    // A drop's URLs; true when the drop is taken.
    function dropFiles(urls) {
        const all = Array.from(urls || [])
        const importable = all.filter(url => isLocalFile(url) && isImportable(url))
        console.log("[Import] dropped " + all.length + " item(s), importable=" + importable.length)
        if (importable.length === 0) {
            refuseDrop()
            return false
        }
        beginImport(importable)
        return true
    }

    function beginImport(files) {
        const list = Array.from(files || [])
        if (list.length === 0 || importBusy || awaitingAnswer)
            return
        importDone = 0
        importTotal = list.length
        importBusy = true
        importCheckFiles = list
        importCheckRequest = window.recordingManager.checkImportsAsync(list)
    }

    function finishImportChecks(checks) {
        const files = importCheckFiles
        importCheckFiles = []
        importBusy = false
        const readable = []
        const refused = []
        const count = Math.min(files.length, checks.length)
        for (let i = 0; i < count; ++i) {
            const check = checks[i]
            if (!check.refuse) {
                if (check.problem)
                    console.log("[Import] could not check a file (" + check.problem + "), importing it anyway")
                readable.push(files[i])
            } else {
                console.log("[Import] refused: " + check.problem + (check.codec ? " (" + check.codec + ")" : ""))
                refused.push(check)
            }
        }
        if (refused.length > 0)
            importRefusedDialog.openFor(refused, readable)
        else
            continueImport(readable)
    }

    function continueImport(files) {
        if (!files || files.length === 0)
            return
        pendingImportFiles = files
        importKindDialog.openFor(files.length)
    }

    // A rate in whole hertz with the language's digit grouping ("4.096.000" in German).
    function hertz(rate) {
        return Number(rate).toLocaleString(Qt.locale(), "f", 0)
    }

    function importProblemText(check) {
        switch (check.problem) {
        case "no_audio":
            return qsTr("it has no sound track")
        case "no_decoder":
            return qsTr("its sound is in a format Tolvan can't decode (%1)").arg(check.codec || "")
        case "missing":
            return qsTr("the file is no longer there")
        case "too_many_channels":
            return qsTr("it has %1 sound channels; Tolvan reads at most %2").arg(check.channels).arg(check.maxChannels)
        case "bad_sample_rate":
            return qsTr("its sound is sampled at %1 Hz; Tolvan reads %2 to %3 Hz").arg(hertz(check.sampleRate))
                .arg(hertz(check.minSampleRate)).arg(hertz(check.maxSampleRate))
        default:
            return qsTr("it isn't an audio or video file Tolvan can read, or it is damaged")
        }
    }

    function importFiles(files, preset, speakerCount, kindName, folderId) {
        console.log("[Import] " + files.length + " file(s), preset=" + (preset || "default") + " speakers="
                    + (speakerCount > 0 ? speakerCount : "auto") + " folder=" + (folderId > 0 ? folderId : "none"))
        importJob = {"preset": preset, "speakerCount": speakerCount, "kindName": kindName, "folderId": folderId,
                     "copied": 0, "failed": 0, "queued": 0}
        importDone = 0
        importTotal = files.length
        importBusy = true
        importCopyRequest = window.recordingManager.copyFilesToRecordsDirAsync(files, window.recordsDir)
    }

    function addCopiedImport(sourcePath, copiedPath) {
        importDone += 1
        const job = importJob
        if (!job)
            return
        if (!copiedPath) {
            job.failed += 1
            return
        }
        const manager = window.recordingManager
        const id = manager.addImportedRecording(copiedPath, job.kindName, sourcePath)
        if (id <= 0) {
            job.failed += 1
            return
        }
        if (job.preset)
            manager.setSummaryPreset(id, job.preset)
        manager.setSpeakerCount(id, job.speakerCount)
        if (job.folderId !== manager.newRecordingFolderId)
            manager.setRecordingFolder(id, job.folderId)
        if (AppSettings.autoTranscribe && manager.markForProcessing(id))
            job.queued += 1
        window.track("recording_started", {"source": "import", "models_ready": !window.modelsSetupRequired,
                                           "transcription_model_ready": window.transcriptionModelReady})
        job.copied += 1
    }

    function finishImport() {
        const job = importJob
        importJob = null
        importBusy = false
        if (!job)
            return
        if (job.queued > 0)
            window.maybeAskAboutSummary()
        if (job.failed > 0) {
            window.track("import_failed", {"count": job.failed})
            // Every file that did not arrive is told, not only a wholly failed import.
            filesCopiedNotification.title = qsTr("Files Not Imported")
            filesCopiedNotification.message = qsTr("Failed to copy %Ln file(s)", "", job.failed)
            filesCopiedNotification.open()
        }
    }

    Connections {
        target: flow.window.recordingManager

        function onImportChecked(requestId, checks) {
            if (requestId !== flow.importCheckRequest || !flow.importBusy || flow.importJob)
                return
            flow.importCheckRequest = -1
            flow.finishImportChecks(checks)
        }

        function onImportFileCopied(requestId, index, sourcePath, copiedPath) {
            if (requestId === flow.importCopyRequest)
                flow.addCopiedImport(sourcePath, copiedPath)
        }

        function onImportCopiesFinished(requestId) {
            if (requestId !== flow.importCopyRequest)
                return
            flow.importCopyRequest = -1
            flow.finishImport()
        }
    }

    Settings {
        id: importSettings
        category: "Import"
        // The program's own file only, never Qt's fallback files.
        location: AppSettings.nativeStoreLocation
        property string lastKind: "meeting"
        property string lastFolder: ""
    }

    Component {
        id: addFilesDialogComponent
        Platform.FileDialog {
            id: chooser
            objectName: "addFilesDialog"
            title: qsTr("Select audio files to add")
            fileMode: Platform.FileDialog.OpenFiles
            nameFilters: [qsTr("Audio & video files (%1)").arg(flow.importExtensions.map(e => "*." + e).join(" ")),
                          qsTr("All files (*)")]
            onAccepted: flow.addFilesChosen(chooser, files)
            onRejected: flow.dropAddFilesDialog(chooser)
        }
    }

    DropArea {
        id: fileDropArea
        objectName: "fileDropArea"
        anchors.fill: parent
        keys: ["text/uri-list"]
        enabled: flow.dropEnabled
        onEntered: drag => {
            if (!drag.hasUrls)
                drag.accepted = false
        }
        onDropped: drop => {
            if (flow.dropFiles(drop.urls))
                drop.acceptProposedAction()
            else
                drop.accepted = false
        }

        Rectangle {
            objectName: "dropOverlay"
            anchors.fill: parent
            anchors.margins: 12
            visible: fileDropArea.containsDrag
            radius: 12
            color: Colors.blueBg
            border.width: 2
            border.color: Colors.blue

            Text {
                anchors.centerIn: parent
                text: qsTr("Drop audio or video files to transcribe them")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.subheadingSize
                font.weight: Font.DemiBold
                color: Colors.blue
            }
        }
    }

    AppDialog {
        id: importRefusedDialog
        objectName: "importRefusedDialog"
        property var readable: []
        showCancel: false

        function openFor(refused, readableFiles) {
            readable = readableFiles
            title = refused.length === 1 ? qsTr("Can't Import This File") : qsTr("Can't Import These Files")
            const lines = refused.slice(0, 8).map(check => "\u2022 " + check.name + ": " + flow.importProblemText(check))
            if (refused.length > 8)
                lines.push(qsTr("\u2026and %1 more").arg(Number(refused.length - 8).toLocaleString(Qt.locale(), "f", 0)))
            message = lines.join("\n")
            confirmText = readableFiles.length > 0 ? qsTr("Import the others") : qsTr("OK")
            open()
        }

        onConfirmed: {
            const files = readable
            readable = []
            flow.continueImport(files)
        }
        onClosed: readable = []
    }

    AppDialog {
        id: importKindDialog
        objectName: "importKindDialog"
        property int fileCount: 0
        property string kind: "meeting"
        property int speakerCount: 0
        property int folderId: 0
        width: 460
        title: fileCount > 1 ? qsTr("What are these %Ln recordings?", "", fileCount) : qsTr("What is this recording?")
        message: qsTr("This picks the kind of summary and how many speakers Tolvan looks for. You can change both later.")
        confirmText: qsTr("Import")
        cancelText: qsTr("Cancel")

        function selectKind(kindId) {
            const found = flow.kindById(kindId)
            kind = found.id
            speakerCount = found.speakers
        }

        function openFor(count) {
            fileCount = count
            selectKind(importSettings.lastKind)
            folderId = flow.window.libraryFolderId > 0 ? flow.window.libraryFolderId : 0
            open()
        }

        onConfirmed: {
            importSettings.lastKind = kind
            const files = flow.pendingImportFiles
            flow.pendingImportFiles = []
            const chosen = flow.kindById(kind)
            const kindName = chosen.id === "other" ? qsTr("Recording") : chosen.name
            flow.importFiles(files, chosen.preset, speakerCount, kindName, folderId)
        }
        onClosed: flow.pendingImportFiles = []

        extraContent: [
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6

                Repeater {
                    model: flow.importKinds

                    Rectangle {
                        id: tile
                        required property var modelData
                        readonly property bool selected: importKindDialog.kind === modelData.id
                        objectName: "kindTile_" + modelData.id
                        Layout.fillWidth: true
                        implicitHeight: tileText.implicitHeight + 16
                        radius: 8
                        color: selected ? Colors.iconBackground : "transparent"
                        border.width: 1
                        border.color: selected ? Colors.blue : Colors.border
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.name
                        Accessible.checked: selected

                        Column {
                            id: tileText
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            spacing: 2
                            Text {
                                width: parent.width
                                text: tile.modelData.name
                                textFormat: Text.PlainText
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.bodySize
                                font.weight: tile.selected ? Font.DemiBold : Font.Normal
                                color: Colors.textPrimary
                                elide: Text.ElideRight
                            }
                            Text {
                                width: parent.width
                                text: tile.modelData.detail
                                textFormat: Text.PlainText
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.captionSize
                                color: Colors.textSecondary
                                elide: Text.ElideRight
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: importKindDialog.selectKind(tile.modelData.id)
                        }
                    }
                }
            },
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                Text {
                    text: qsTr("Number of speakers")
                    Layout.fillWidth: true
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    color: Colors.textPrimary
                }
                AppComboBox {
                    objectName: "speakerCountCombo"
                    Layout.preferredWidth: 160
                    model: [qsTr("Automatic"), "1", "2", "3", "4", "5", "6", "7", "8"]
                    currentIndex: importKindDialog.speakerCount
                    onActivated: index => importKindDialog.speakerCount = index
                }
            },
            RowLayout {
                Layout.fillWidth: true
                visible: flow.window.folderList.length > 0
                Text {
                    text: qsTr("Folder")
                    Layout.fillWidth: true
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    color: Colors.textPrimary
                }
                AppComboBox {
                    id: folderCombo
                    objectName: "importFolderCombo"
                    Layout.preferredWidth: 160
                    readonly property var entries: [{"id": 0, "name": qsTr("No folder")}].concat(
                                                       flow.window.folderList.map(f => ({"id": f.id, "name": f.name})))
                    model: entries
                    textRole: "name"
                    valueRole: "id"
                    currentIndex: Math.max(0, entries.findIndex(e => e.id === importKindDialog.folderId))
                    onActivated: index => importKindDialog.folderId = entries[index].id
                }
            }
        ]
    }

    AppDialog {
        id: filesCopiedNotification
        objectName: "filesCopiedNotification"
        title: qsTr("Files Copied")
        showCancel: false
        confirmText: qsTr("OK")
    }
}
