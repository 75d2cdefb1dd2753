pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel 1.0
import "../UIKit"
import "../Dialogs"

// AI Models: the speech model, the other models with their updates, the processing
// device, the catalogue check and the question about a replaced model file.
SettingsSection {
    id: section

    property var modelSetupManager: null
    property var diagnosticsManager: null
    // {id, label} per compute device, in the diagnostics manager's order.
    property var deviceOptions: []
    // Why a GPU is not used; empty while none was stopped.
    property string crashText: ""

    readonly property var items: modelSetupManager?.items ?? []
    readonly property bool downloading: modelSetupManager?.isDownloading === true
    readonly property alias deletePreviousModelDialog: deletePreviousModelDialog
    readonly property alias computeDeviceCombo: computeDeviceCombo
    readonly property alias modelFileDialog: modelFileDialog
    // The model whose file is being chosen.
    property string pendingBrowseId: ""

    sectionTitle: qsTranslate("SettingsScreen", "AI Models")
    sectionIcon: "qrc:/Images/General/Processing.svg"

    // Selects the stored device, or the first entry when it is not listed; writes nothing.
    function syncDeviceSelection() {
        const stored = AppSettings.computeDevice
        const index = deviceOptions.findIndex(e => e.id === stored)
        computeDeviceCombo.currentIndex = index >= 0 ? index : (deviceOptions.length > 0 ? 0 : -1)
    }

    // A tile's status: the percentage while it downloads, else installed or its size; a
    // size not known yet (a version named without one) is not shown.
    function tileStatusText(variant) {
        if (variant.status === 1)
            return qsTranslate("SettingsScreen", "%1%").arg(Math.round(variant.progress * 100))
        if (variant.installed)
            return qsTranslate("SettingsScreen", "Installed")
        return variant.sizeMB > 0 ? qsTranslate("SettingsScreen", "%1 MB download").arg(Number(variant.sizeMB).toLocaleString(Qt.locale(), "f", 0))
                                  : qsTranslate("SettingsScreen", "Not installed")
    }

    // A model's name with the size of its file, or alone while that is not known.
    function nameWithSize(entry) {
        return entry.sizeMB > 0 ? qsTranslate("SettingsScreen", "%1 (%2 MB)").arg(entry.name).arg(Number(entry.sizeMB).toLocaleString(Qt.locale(), "f", 0))
                                : entry.name
    }

    // The update a model service offers: its name (the model's own when it gave none) and
    // its size when it gave one.
    function updateText(id) {
        const name = query("itemAvailableName", id, "") || (itemById(id)?.name ?? "")
        const size = query("itemAvailableSizeMB", id, 0)
        return size > 0 ? qsTranslate("SettingsScreen", "Update available: %1 (%2 MB)").arg(name).arg(Number(size).toLocaleString(Qt.locale(), "f", 0))
                        : qsTranslate("SettingsScreen", "Update available: %1").arg(name)
    }

    // One of the manager's per-item queries; they notify nothing, so callers re-read them
    // whenever `items` changes.
    function query(name, id, fallback) {
        const m = modelSetupManager
        return m && typeof m[name] === "function" ? m[name](id) : fallback
    }

    function itemById(id) {
        return items.find(e => e.id === id)
    }

    // The dialog opens in the home folder, never the program's working folder.
    function browse(id) {
        pendingBrowseId = id
        modelFileDialog.folder = StandardPaths.writableLocation(StandardPaths.HomeLocation)
        modelFileDialog.open()
        FileDialogFit.fitShown()
    }

    Connections {
        target: AppSettings
        function onComputeDeviceChanged() { section.syncDeviceSelection() }
    }

    Connections {
        target: section.modelSetupManager
        ignoreUnknownSignals: true
        function onModelListRefreshed(ok) {
            const failure = ok ? "" : section.modelSetupManager.modelListFailure()
            if (!ok && (failure === "no_service" || !section.modelSetupManager.hasModelService()))
                modelListStatus.text = qsTranslate("SettingsScreen", "No model service is configured.")
            else if (failure === "no_models")
                modelListStatus.text = qsTranslate("SettingsScreen", "The model service answered, but without a list of models. Your models stay as they are; try again later.")
            else if (!ok)
                modelListStatus.text = qsTranslate("SettingsScreen", "Could not reach the server. Check your connection and try again.")
            else if (section.modelSetupManager.anyModelStale)
                modelListStatus.text = qsTranslate("SettingsScreen", "Updates are available — see the models above.")
            else
                modelListStatus.text = qsTranslate("SettingsScreen", "Your models are up to date.")
        }
        function onUpdateApplied(id, previousFilePath, previousFileSizeBytes) {
            deletePreviousModelDialog.pendingModelId = id
            deletePreviousModelDialog.pendingSizeMB = previousFileSizeBytes / 1048576
            deletePreviousModelDialog.open()
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 16

        SettingRow {
            label: qsTranslate("SettingsScreen", "Speech-to-Text Model")
            labelIcon: "qrc:/Images/General/SpeechModel.svg"
            description: qsTranslate("SettingsScreen", "Larger models transcribe more accurately but take longer and need more memory.")

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 4

                Repeater {
                    // Read again after a language switch (Qt.uiLanguage): the names and
                    // descriptions are translated.
                    model: Qt.uiLanguage !== undefined ? section.modelSetupManager?.whisperVariants ?? [] : []

                    delegate: Rectangle {
                        id: tile
                        required property var modelData
                        readonly property bool selected: modelData.selected === true
                        readonly property bool downloadingThis: modelData.status === 1
                        readonly property bool failed: modelData.status === 4

                        objectName: "whisperTile_" + modelData.id
                        Layout.fillWidth: true
                        implicitHeight: tileContent.implicitHeight + 16
                        radius: 8
                        border.width: 1
                        border.color: selected ? Colors.blue : Colors.border
                        color: selected ? Colors.iconBackground : "transparent"

                        // Under the tile's content: the failure's buttons take their own clicks.
                        MouseArea {
                            objectName: "tileArea"
                            anchors.fill: parent
                            // One transfer at a time: switching mid-download would spoil it.
                            enabled: !tile.selected && !section.downloading
                            cursorShape: Qt.PointingHandCursor
                            onClicked: section.modelSetupManager.selectVariant("whisper", tile.modelData.id)
                        }

                        ColumnLayout {
                            id: tileContent
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            spacing: 8

                            RowLayout {
                                id: tileRow
                                Layout.fillWidth: true
                                spacing: 10

                                Rectangle {
                                    Layout.preferredWidth: 14
                                    Layout.preferredHeight: 14
                                    radius: 7
                                    color: "transparent"
                                    border.width: 2
                                    border.color: tile.selected ? Colors.blue : Colors.border
                                    Rectangle {
                                        anchors.centerIn: parent
                                        width: 6
                                        height: 6
                                        radius: 3
                                        color: Colors.blue
                                        visible: tile.selected
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    Text {
                                        objectName: "tileName"
                                        Layout.fillWidth: true
                                        text: tile.modelData.legacy ? qsTranslate("SettingsScreen", "%1 (legacy)").arg(tile.modelData.name)
                                                                    : tile.modelData.name
                                        font.family: Typography.fontFamily
                                        font.pixelSize: Typography.bodySize
                                        font.weight: tile.selected ? Font.DemiBold : Font.Normal
                                        color: Colors.textPrimary
                                    }
                                    Text {
                                        objectName: "tileDescription"
                                        Layout.fillWidth: true
                                        text: tile.modelData.description ?? ""
                                        font.family: Typography.fontFamily
                                        font.pixelSize: Typography.captionSize
                                        color: Colors.textSecondary
                                        wrapMode: Text.Wrap
                                    }
                                }
                                Text {
                                    objectName: "tileStatus"
                                    text: section.tileStatusText(tile.modelData)
                                    font.family: Typography.fontFamily
                                    font.pixelSize: Typography.captionSize
                                    color: Colors.textSecondary
                                }
                            }
                            // A speech model that failed (its download, or its file found
                            // damaged): why, and the ways out, as for the other models below.
                            ModelFailure {
                                Layout.fillWidth: true
                                Layout.leftMargin: 24
                                visible: tile.failed
                                itemId: tile.modelData.id
                                error: tile.modelData.error ?? ""
                                downloadHelps: section.itemById(tile.modelData.id)?.downloadHelps !== false
                            }
                        }
                        ProgressBar {
                            objectName: "tileProgress"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            from: 0
                            to: 1
                            value: tile.modelData.progress
                            visible: tile.downloadingThis
                        }
                    }
                }
            }
        }

        Repeater {
            model: [
                { id: "llama_model", label: qsTranslate("SettingsScreen", "Summarization Model") },
                { id: "diar_segmentation", label: qsTranslate("SettingsScreen", "Speaker Segmentation Model") },
                { id: "diar_embedding", label: qsTranslate("SettingsScreen", "Speaker Voice Model") },
                { id: "diar_embedding_call", label: qsTranslate("SettingsScreen", "Speaker Voice Model for Calls") }
            ]

            delegate: ColumnLayout {
                id: group
                required property var modelData
                readonly property string itemId: modelData.id
                readonly property var entry: section.itemById(itemId)
                // The per-item queries notify nothing: re-read them whenever the list changes.
                readonly property bool stale: section.items && section.query("itemStale", itemId, false)
                readonly property int status: section.items ? section.query("itemStatus", itemId, -1) : -1
                readonly property real progress: section.items ? section.query("itemProgress", itemId, 0) : 0

                objectName: "modelGroup_" + itemId
                Layout.fillWidth: true
                spacing: 8

                SettingRow {
                    label: group.modelData.label
                    description: group.entry ? section.nameWithSize(group.entry)
                                             : qsTranslate("SettingsScreen", "Not installed")
                }
                // A model that failed (its file damaged, or its chat template unusable): why,
                // and the ways out that can help.
                ModelFailure {
                    Layout.fillWidth: true
                    visible: group.entry !== undefined && group.entry.status === 4
                    itemId: group.itemId
                    error: group.entry?.error ?? ""
                    downloadHelps: group.entry?.downloadHelps !== false
                }
                RowLayout {
                    objectName: "updateRow"
                    Layout.fillWidth: true
                    spacing: 12
                    visible: group.stale
                    Text {
                        Layout.fillWidth: true
                        objectName: "updateText"
                        text: section.items && group.stale ? section.updateText(group.itemId) : ""
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        color: Colors.textSecondary
                        wrapMode: Text.Wrap
                    }
                    AppButton {
                        objectName: "applyUpdateButton"
                        buttonType: AppButton.ButtonType.Secondary
                        text: group.status === 1 || group.status === 2 ? qsTranslate("SettingsScreen", "Updating…")
                                                                       : qsTranslate("SettingsScreen", "Apply Update")
                        enabled: !section.downloading
                        onClicked: section.modelSetupManager.applyAvailableUpdate(group.itemId)
                    }
                }
                ProgressBar {
                    objectName: "itemProgress"
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    value: group.progress
                    visible: group.status === 1
                }
            }
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "Processing device")
            description: section.crashText !== "" ? section.crashText
                                                  : qsTranslate("SettingsScreen", "Where transcription and summaries run. A change applies from the next recording.")

            AppComboBox {
                id: computeDeviceCombo
                objectName: "computeDeviceCombo"
                Layout.preferredWidth: Math.max(parent.width / 2, 320)
                textRole: "label"
                valueRole: "id"
                model: section.deviceOptions
                onModelChanged: section.syncDeviceSelection()
                Component.onCompleted: section.syncDeviceSelection()
                onActivated: index => AppSettings.computeDevice = section.deviceOptions[index].id
            }
            AppButton {
                objectName: "deviceTryAgainButton"
                buttonType: AppButton.ButtonType.Tertiary
                text: qsTranslate("SettingsScreen", "Try again")
                visible: section.crashText !== ""
                onClicked: section.diagnosticsManager.resetCpuFallback()
            }
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "Model list")
            description: qsTranslate("SettingsScreen", "Check the server for newer versions of the AI models.")

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                AppButton {
                    objectName: "refreshModelListButton"
                    readonly property bool refreshing: section.modelSetupManager?.refreshingModelList === true
                    buttonType: AppButton.ButtonType.Secondary
                    text: refreshing ? qsTranslate("SettingsScreen", "Checking…") : qsTranslate("SettingsScreen", "Update model list")
                    enabled: !refreshing
                    onClicked: {
                        modelListStatus.text = ""
                        section.modelSetupManager.refreshModelList()
                    }
                }
                Text {
                    id: modelListStatus
                    objectName: "modelListStatus"
                    Layout.fillWidth: true
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    color: Colors.textSecondary
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    // A failed model's reason, "Choose File…", and "Download Again" where the same file
    // again can help.
    component ModelFailure: ColumnLayout {
        id: failure
        property string itemId
        property string error
        property bool downloadHelps: true

        objectName: "modelFailure"
        spacing: 8
        Text {
            objectName: "modelFailureText"
            Layout.fillWidth: true
            text: failure.error
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.error
            wrapMode: Text.Wrap
        }
        RowLayout {
            spacing: 12
            AppButton {
                objectName: "chooseModelFileButton"
                buttonType: AppButton.ButtonType.Secondary
                text: qsTranslate("SettingsScreen", "Choose File…")
                onClicked: section.browse(failure.itemId)
            }
            AppButton {
                objectName: "downloadAgainButton"
                buttonType: AppButton.ButtonType.Tertiary
                visible: failure.downloadHelps
                enabled: !section.downloading
                text: qsTranslate("SettingsScreen", "Download Again")
                onClicked: section.modelSetupManager.retryDownload(failure.itemId)
            }
        }
    }

    // The setup card's chooser, worded by the model's kind.
    ModelFileDialog {
        id: modelFileDialog
        objectName: "modelFileDialog"
        entry: section.itemById(section.pendingBrowseId) ?? null
        onAccepted: {
            if (section.pendingBrowseId !== "" && section.modelSetupManager)
                section.modelSetupManager.useLocalFile(section.pendingBrowseId, AppSettings.localPath(file))
        }
    }

    AppDialog {
        id: deletePreviousModelDialog
        objectName: "deletePreviousModelDialog"
        property string pendingModelId: ""
        property real pendingSizeMB: 0
        title: qsTranslate("SettingsScreen", "Update Installed")
        message: qsTranslate("SettingsScreen", "Delete the previous model? This frees about %1 MB.").arg(Number(Math.round(pendingSizeMB)).toLocaleString(Qt.locale(), "f", 0))
        confirmText: qsTranslate("SettingsScreen", "Delete")
        cancelText: qsTranslate("SettingsScreen", "Keep")
        destructive: true
        onConfirmed: section.modelSetupManager.confirmDeletePreviousModel(pendingModelId, true)
        onCancelled: section.modelSetupManager.confirmDeletePreviousModel(pendingModelId, false)
    }
}
